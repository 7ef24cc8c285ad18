// XPS export: an XML Paper Specification package of fixed pages, one page
// per chosen slide at the slide size (hidden slides only when the options
// show them). Each page paints its slide as a PNG image brush drawn by the
// slide renderer at two pixels a point, so metafile pictures always reach
// the page as PNG; a frame round the slide, when asked, is a vector path.
#include <cairo.h>

#include <cstdio>
#include <string>

#include "presentation/document/presentation_output.h"
#include "presentation/model/model.h"
#include "presentation/export/export_formats.h"
#include "presentation/render/slide_raster.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/xml.h"
#include "runtime/byte_sink.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;
namespace ox = velmora::standin::ooxml;

constexpr const char* kXpsNamespace = "http://schemas.openxps.org/oxps/v1.0";
constexpr const char* kSequence = "/FixedDocumentSequence.fdseq";
constexpr const char* kDocument = "/Documents/1/FixedDocument.fdoc";

// XPS measures in 96ths of an inch; slides in points.
constexpr double kUnitsPerPoint = 96.0 / 72.0;
// Slide images: two pixels a point (144 pixels an inch).
constexpr double kPixelsPerPoint = 2;

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

Bytes png_of(cairo_surface_t* surface) {
    Bytes png;
    ByteSink sink(png);
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(surface, &sink_write<CAIRO_STATUS_SUCCESS, CAIRO_STATUS_WRITE_ERROR>, &sink);
    sink.rethrow(status == CAIRO_STATUS_NO_MEMORY);
    if (status != CAIRO_STATUS_SUCCESS)
        throw DotNetException{"System.InvalidOperationException", "The XPS document could not be written."};
    return png;
}

// The path data of a rectangle from (`left`, `top`) to (`right`, `bottom`).
std::string rectangle(double left, double top, double right, double bottom) {
    return "M " + number(left) + "," + number(top) + " L " + number(right) + "," + number(top) + " " + number(right) +
           "," + number(bottom) + " " + number(left) + "," + number(bottom) + " Z";
}

Bytes page_xml(double width, double height, const std::string& image, int32_t columns, int32_t rows, bool frame) {
    ox::XmlWriter page;
    page.open("FixedPage").attr("xmlns", kXpsNamespace).attr(prop::Width, number(width)).attr(prop::Height, number(height));
    page.attr("xml:lang", "und");
    page.open(prop::Path).attr(prop::Data, rectangle(0, 0, width, height));
    page.open("Path.Fill");
    // The image is taken at 96 pixels an inch: its view box is its pixel size.
    page.open("ImageBrush")
        .attr("ImageSource", image)
        .attr("Viewbox", "0,0," + std::to_string(columns) + "," + std::to_string(rows))
        .attr("ViewboxUnits", "Absolute")
        .attr("Viewport", "0,0," + number(width) + "," + number(height))
        .attr("ViewportUnits", "Absolute")
        .attr("TileMode", "None")
        .close();
    page.close().close();
    if (frame) {
        const double half = kUnitsPerPoint / 2;
        page.open(prop::Path)
            .attr(prop::Data, rectangle(half, half, width - half, height - half))
            .attr(prop::Stroke, "#FF000000")
            .attr("StrokeThickness", number(kUnitsPerPoint))
            .close();
    }
    page.close();
    return page.finish();
}

}  // namespace

Bytes write_xps(const gs::GenObject& presentation, const std::vector<int32_t>& slides, const gs::GenObject* options) {
    double width = 720, height = 540;
    model::slide_size(presentation, width, height);
    const double page_width = width * kUnitsPerPoint, page_height = height * kUnitsPerPoint;
    const int32_t columns = slide_pixels(width, kPixelsPerPoint), rows = slide_pixels(height, kPixelsPerPoint);
    const bool frame = option_flag(options, prop::DrawDudezeFrame);

    ox::PackageWriter package;
    package.add_default("png", "image/png");
    package.add_default("fdseq", ox::ct::xps_sequence);
    package.add_default("fdoc", ox::ct::xps_document);
    package.add_default("fpage", ox::ct::xps_page);

    ox::XmlWriter document;
    document.open("FixedDocument").attr("xmlns", kXpsNamespace);
    int32_t count = 0;
    for (const auto& slide : page_slides(presentation, slides, options)) {
        const std::string number_text = std::to_string(++count);
        const std::string page_name = "/Documents/1/Pages/" + number_text + ".fpage";
        const std::string image_name = "/Resources/Images/" + number_text + ".png";
        Surface image = raster_slide(*slide, width, height, columns, rows);
        package.add_part(image_name, "image/png", png_of(image.get()));
        package.add_part(page_name, ox::ct::xps_page,
                         page_xml(page_width, page_height, image_name, columns, rows, frame));
        package.relate(page_name, image_name, ox::rel::xps_required_resource);
        document.open("PageContent")
            .attr(prop::Source, page_name)
            .attr(prop::Width, number(page_width))
            .attr(prop::Height, number(page_height))
            .close();
    }
    document.close();
    package.add_part(kDocument, ox::ct::xps_document, document.finish());

    ox::XmlWriter sequence;
    sequence.open("FixedDocumentSequence").attr("xmlns", kXpsNamespace);
    sequence.open("DocumentReference").attr(prop::Source, kDocument).close();
    sequence.close();
    package.add_part(kSequence, ox::ct::xps_sequence, sequence.finish());
    package.relate("/", kSequence, ox::rel::xps_fixed_representation);
    return package.finish();
}

}  // namespace velmora::standin::presentation::exporting
