// A PDF document's pages: poppler and qpdf are loaded with the plugin
// library on the first document read.
#include "presentation/document/pdf_pages.h"

#include "runtime/plugin_library.h"

namespace velmora::standin::pdf {

namespace {

const PageFunctions& functions() {
    static const PageFunctions& table = plugin_functions<PageFunctions>(kPagesPlugin);
    return table;
}

}  // namespace

std::size_t page_count(const std::vector<uint8_t>& data) { return functions().page_count(data); }

std::vector<PagePicture> page_pictures(const std::vector<uint8_t>& data, double slide_width, double slide_height) {
    return functions().page_pictures(data, slide_width, slide_height);
}

}  // namespace velmora::standin::pdf
