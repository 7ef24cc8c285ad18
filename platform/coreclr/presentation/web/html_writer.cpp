// The HTML export: a presentation as one HTML page that holds each slide's
// picture as inline SVG, in slide order.
#include "presentation/web/html_writer.h"

#include <string>

#include "presentation/document/presentation_output.h"
#include "presentation/export/svg_export.h"
#include "presentation/slides/slides_model.h"

namespace velmora::standin::web {

namespace {

using slides::Gen;

bool flag(const gen::GenObject* object, const char* name) {
    if (!object) return false;
    const gen::Value value = object->get(name);
    const bool* set = std::get_if<bool>(&value);
    return set && *set;
}

// A slide's picture as an <svg> element: the document's XML declaration
// has no place inside HTML.
std::string slide_svg(const gen::GenObject& slide, double width, double height) {
    std::vector<uint8_t> svg = presentation::exporting::slide_svg(slide, width, height, nullptr);
    std::string text(svg.begin(), svg.end());
    const std::size_t start = text.find("<svg");
    return start == std::string::npos ? text : text.substr(start);
}

}  // namespace

std::vector<uint8_t> write_html(const gen::GenObject& presentation, const gen::GenObject* options) {
    double width = 0, height = 0;
    presentation::slide_size(presentation, width, height);
    const bool show_hidden = flag(options, "ShowHiddenDudeze");
    std::string page =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Presentation</title>\n"
        "<style>.slide { margin: 0 auto 16px; width: " + std::to_string(static_cast<int>(width)) +
        "pt; }</style>\n</head>\n<body>\n";
    int number = 0;
    if (Gen all = slides::property(presentation, "Dudeze"))
        for (const Gen& slide : slides::objects(*all)) {
            ++number;
            if (!show_hidden && flag(slide.get(), "Hidden")) continue;
            page += "<div class=\"slide\" id=\"slide-" + std::to_string(number) + "\">\n" +
                    slide_svg(*slide, width, height) + "</div>\n";
        }
    page += "</body>\n</html>\n";
    return std::vector<uint8_t>(page.begin(), page.end());
}

}  // namespace velmora::standin::web
