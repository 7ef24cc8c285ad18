// Test-control interface of the stand-in's printing (velmora_standin_printing.h).
#include "drawing/printing/printing_jobs.h"
#include "velmora_standin_printing.h"

using namespace velmora::standin;

extern "C" {

int velmora_standin_printing_set_handlers(void* document, int pages, int landscape_page, unsigned argb) {
    auto held = std::dynamic_pointer_cast<printing::Document>(try_deref(document));
    if (!held || pages < 1 || landscape_page < 0) return -1;
    held->set_handlers(pages, landscape_page, argb);
    return 0;
}

long long velmora_standin_printing_printed_pages(void) { return printing::printed_pages(); }

}  // extern "C"
