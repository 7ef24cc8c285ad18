// The stand-in's handlers of a PrintDocument's events and its printer's
// page count (printing_jobs.h).
#include "drawing/printing/printing_jobs.h"

#include <cairo.h>

#include <atomic>
#include <cstring>
#include <string>

#include "drawing/surface/surface_model.h"

using namespace velmora::standin;

namespace velmora::standin::printing {

namespace {

// One count for all documents and controllers in the process, atomic so that jobs on several
// threads can add to it without a lock. Nothing here resets it, so a caller has to compare two
// readings.
std::atomic<long long> g_printed_pages{0};

void raised(const char* event, const std::string& arguments) {
    journal(std::string("event|PrintDocument|") + event + "|" + arguments);
}

// Gives "x,y,width,height", or "0,0,0,0" when the property holds no rectangle.
std::string rectangle(const gs::GenObject& e, const char* property) {
    drawing::RectangleRec r{};
    gs::Value value = e.get(property);
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value); bytes && bytes->size() == sizeof r)
        std::memcpy(&r, bytes->data(), sizeof r);
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

}  // namespace

// Set under one lock, so a handler reads values of the same call. Handlers read them anew at each
// event, so a change during a job takes effect from the next event on.
void Document::set_handlers(int pages, int landscape_page, uint32_t argb) {
    std::lock_guard lock(mutex_);
    pages_ = pages;
    landscape_page_ = landscape_page;
    argb_ = argb;
}

void Document::begin_print(gs::GenObject& e) { raised("BeginPrint", std::to_string(int_of(e, "PrintAction"))); }

void Document::query_page_settings(gs::GenObject& e, int page) {
    int landscape_page;
    {
        std::lock_guard lock(mutex_);
        landscape_page = landscape_page_;
    }
    // Writes false as well as true because print_pages reuses the same settings: with
    // landscape_page 2, pages 1 and 3 get false and page 2 gets true. With 0 the document's own
    // Landscape stays.
    if (landscape_page > 0) part_of(e, "PageSettings")->set("Landscape", page == landscape_page);
    raised("QueryPageSettings", std::to_string(page));
}

void Document::print_page(gs::GenObject& e, int page) {
    int pages;
    uint32_t argb;
    {
        std::lock_guard lock(mutex_);
        pages = pages_;
        argb = argb_;
    }
    auto graphics = std::dynamic_pointer_cast<drawing::GraphicsObject>(object_of(e, "Graphics"));
    // Alpha is the top byte, and 0 skips the fill. Cairo takes parts from 0 to 1: 0x80FF0000 gives
    // red 1, green 0, blue 0 and alpha 128/255, about 0.5.
    if (graphics && argb >> 24) {
        drawing::RectangleRec r{};
        gs::Value value = e.get("MarginBounds");
        if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value); bytes && bytes->size() == sizeof r)
            std::memcpy(&r, bytes->data(), sizeof r);
        graphics->paint([&](cairo_t* cr) {
            cairo_rectangle(cr, r.x, r.y, r.width, r.height);
            cairo_set_source_rgba(cr, (argb >> 16 & 0xFF) / 255.0, (argb >> 8 & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                                  (argb >> 24) / 255.0);
            cairo_fill(cr);
        });
    }
    // With pages 3, pages 1 and 2 ask for more and page 3 ends the job. The test comes after
    // printing, so pages 0 still prints one page.
    e.set("HasMorePages", page < pages);
    raised("PrintPage", std::to_string(page) + "|" + rectangle(e, "PageBounds") + "|" + rectangle(e, "MarginBounds"));
}

void Document::end_print(gs::GenObject& e) { raised("EndPrint", bool_of(e, "Cancel") ? "cancelled" : "done"); }

void count_printed_page() { ++g_printed_pages; }
long long printed_pages() { return g_printed_pages.load(); }

}  // namespace velmora::standin::printing
