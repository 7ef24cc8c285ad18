// A print job on .NET's side of the events: the handlers of a
// PrintDocument's events, which a .NET program attaches and the test control
// velmora_standin_printing_set_handlers chooses here, and the pages the
// stand-in printer received. Each event raised is journaled as
// "event|PrintDocument|<event>|<arguments>".
#pragma once

#include <mutex>

#include "drawing/printing/printing.h"

namespace velmora::standin::printing {

class Document : public gs::GenObject {
public:
    Document() : GenObject("System.Drawing.Printing.PrintDocument") {}

    // PrintPage fills the page's margin bounds with `argb` (none when its
    // alpha is 0) and asks for another page until `pages` pages were
    // printed; QueryPageSettings turns page `landscape_page` (from 1; 0:
    // none) to landscape. A document whose handlers were never set prints
    // one blank page.
    void set_handlers(int pages, int landscape_page, uint32_t argb);

    void begin_print(gs::GenObject& e);
    void query_page_settings(gs::GenObject& e, int page);
    void print_page(gs::GenObject& e, int page);
    void end_print(gs::GenObject& e);

private:
    std::mutex mutex_;
    int pages_ = 1;
    int landscape_page_ = 0;
    uint32_t argb_ = 0;
};

// Counts a page the stand-in printer received from a standard controller.
void count_printed_page();
long long printed_pages();

}  // namespace velmora::standin::printing
