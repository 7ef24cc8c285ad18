// SVG documents under SVG options. cairo draws the page under the slide's
// own shapes and then each shape alone; each drawing's body goes into a
// group of the document, its ids made its own. Text taken as text comes
// back from the renderer as runs and is written as text elements, the
// fonts they name linked by name or embedded as data; pictures are drawn
// at the resolution the options ask, photos carrying a JPEG of their quality.
#include "presentation/export/svg_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "presentation/export/export_formats.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/svg_controllers.h"
#include "presentation/fonts/font_files.h"
#include "presentation/render/output_hooks.h"
#include "presentation/render/slide_renderer.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/model/access.h"
#include "gen/member_table.h"
#include "gen_ns_export_members.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::presentation::exporting {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Export;
using Gen = std::shared_ptr<gen::GenObject>;

// Turns a slide or a single shape into one SVG document. settings_of reads the options once into
// Settings; slide_svg then adds the page beneath and each visible shape to a Document, while
// shape_svg adds just one drawing. Document::add renders under output hooks that can divert text
// to TextRuns, and appends the result as a group. finish has to come last, because the font faces
// it writes depend on the families gathered by the earlier adds.
struct Settings {
    bool text_as_text = true;
    bool embed_fonts = false;
    double picture_dpi = 0;
    int jpeg_quality = 0;
    bool frame_size = true;
    bool frame_rotation = true;
    Gen controller;
};

Settings settings_of(const gen::GenObject* options) {
    Settings s;
    // The struct's defaults are for null options. With an options object frame_size is read from
    // it, so the default of true does not carry over.
    if (!options) return s;
    const int64_t fonts = option_integer(options, prop::ExternalFontsHandling, en::SvgExternalFontsHandling::AddLinksToFontFiles);
    // Either option is enough to turn text elements off.
    s.text_as_text = !option_flag(options, prop::VectorizeText) && fonts != en::SvgExternalFontsHandling::Vectorize;
    // Matters only while text is written as text, since otherwise no family is gathered to embed.
    s.embed_fonts = fonts == en::SvgExternalFontsHandling::Embed;
    // DocumentResolution keeps the pictures' own resolution
    static constexpr gen::MemberRow<double> kDpi[] = {
        {en::PicturesCompression::Dpi330, 330}, {en::PicturesCompression::Dpi220, 220},
        {en::PicturesCompression::Dpi150, 150}, {en::PicturesCompression::Dpi96, 96},
        {en::PicturesCompression::Dpi72, 72}};
    const int64_t compression = option_integer(options, prop::PicturesCompression, en::PicturesCompression::DocumentResolution);
    // A compression with no row in the table leaves picture_dpi at 0.
    if (const double* dpi = gen::member_row(kDpi, compression)) s.picture_dpi = *dpi;
    // an SVG option of int32, an HTML option of a byte
    const gen::Value quality = options->get(prop::JpegQuality);
    // The unsigned form is capped before the cast, so a huge value cannot turn negative: 250
    // becomes 100.
    const int64_t asked = std::holds_alternative<uint64_t>(quality)
                              ? static_cast<int64_t>(std::min<uint64_t>(std::get<uint64_t>(quality), 100))
                              : option_integer(options, prop::JpegQuality, 0);
    s.jpeg_quality = static_cast<int>(std::clamp<int64_t>(asked, 0, 100));
    s.frame_size = option_flag(options, prop::UseFrameSize);
    const gen::Value rotation = options->get(prop::UseFrameRotation);
    // Anything but a stored false counts as true, so an unset option keeps the shape turned.
    s.frame_rotation = !std::holds_alternative<bool>(rotation) || std::get<bool>(rotation);
    s.controller = model::get(*options, field::ShapeFormattingController);
    return s;
}

// Writes a number for an attribute with at most three decimals: 12.5 gives "12.5", 3 gives "3",
// and -0.0004 is printed as "-0.000", trimmed to "-0" and returned as "0". Infinities and NaN
// become 0, as SVG has no notation for them.
std::string number(double value) {
    if (!std::isfinite(value)) value = 0;
    char text[48];
    if (std::fabs(value) >= 1e15) {  // no place for fixed decimals
        std::snprintf(text, sizeof text, "%.6e", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    // The trimming of zeros stops at the point, so 100.000 ends as "100" and not "1".
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text. body_of's replacements contain what they
    // replace, so starting again at the same place would not end. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The body of a cairo SVG document, its ids and the references to them
// given `prefix`, so that bodies share one document.
std::string body_of(const std::vector<uint8_t>& svg, const std::string& prefix) {
    std::string text(svg.begin(), svg.end());
    std::size_t open = text.find("<svg");
    // Moves from the start of the svg tag to the bracket that closes it; the body begins after
    // that.
    open = open == std::string::npos ? std::string::npos : text.find('>', open);
    const std::size_t close = text.rfind("</svg>");
    // Without a complete svg element the body is empty, and the caller still writes its group.
    if (open == std::string::npos || close == std::string::npos || close < open) return std::string();
    std::string body = text.substr(open + 1, close - open - 1);
    // The three replacements belong together: with prefix "d2-", id="clip0" becomes id="d2-clip0"
    // and url(#clip0) becomes url(#d2-clip0). Changing ids alone would break the references. The
    // href form matches xlink:href too, and leaves embedded data alone because that has no # after
    // the quote.
    replace_all(body, "id=\"", "id=\"" + prefix);
    replace_all(body, "href=\"#", "href=\"#" + prefix);
    replace_all(body, "url(#", "url(#" + prefix);
    return body;
}

// A colour channel of 0 to 1 as a byte's number.
std::string channel(double c) { return std::to_string(static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255))); }

// A cairo linear or radial gradient as an SVG gradient of `id` in the user space of what it paints (empty:
// another kind of pattern).
std::string svg_gradient(cairo_pattern_t* pattern, const std::string& id) {
    const cairo_pattern_type_t type = cairo_pattern_get_type(pattern);
    std::string out;
    if (type == CAIRO_PATTERN_TYPE_LINEAR) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_pattern_get_linear_points(pattern, &x1, &y1, &x2, &y2);
        out = "<linearGradient id=\"" + id + "\" x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" +
              number(x2) + "\" y2=\"" + number(y2) + "\"";
    } else if (type == CAIRO_PATTERN_TYPE_RADIAL) {
        double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
        cairo_pattern_get_radial_circles(pattern, &x0, &y0, &r0, &x1, &y1, &r1);
        // Cairo's start circle becomes SVG's focal circle (fx, fy, fr), its end circle the outer
        // one (cx, cy, r).
        out = "<radialGradient id=\"" + id + "\" fx=\"" + number(x0) + "\" fy=\"" + number(y0) + "\" cx=\"" +
              number(x1) + "\" cy=\"" + number(y1) + "\" r=\"" + number(r1) + "\"";
        if (r0 > 0) out += " fr=\"" + number(r0) + "\"";
    } else {
        return std::string();
    }
    // the pattern's matrix takes user space to the gradient's
    cairo_matrix_t m;
    cairo_pattern_get_matrix(pattern, &m);
    // SVG's gradientTransform runs the other way, from gradient to user space, hence the inverse:
    // a pattern matrix that scales by 2 is written as 0.5. A matrix with no inverse gives an empty
    // string, and the text falls back to its plain colour.
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return std::string();
    out += " gradientUnits=\"userSpaceOnUse\" gradientTransform=\"matrix(" + number(m.xx) + " " + number(m.yx) + " " +
           number(m.xy) + " " + number(m.yy) + " " + number(m.x0) + " " + number(m.y0) + ")\"";
    const cairo_extend_t extend = cairo_pattern_get_extend(pattern);
    // Padding gets no attribute, as it is SVG's default spread.
    if (extend == CAIRO_EXTEND_REPEAT) out += " spreadMethod=\"repeat\"";
    if (extend == CAIRO_EXTEND_REFLECT) out += " spreadMethod=\"reflect\"";
    out += ">";
    int count = 0;
    cairo_pattern_get_color_stop_count(pattern, &count);
    for (int i = 0; i < count; ++i) {
        double offset = 0, r = 0, g = 0, b = 0, a = 1;
        cairo_pattern_get_color_stop_rgba(pattern, i, &offset, &r, &g, &b, &a);
        // Channels are rounded to the nearest byte: 0.5 is written as 128.
        out += "<stop offset=\"" + number(offset) + "\" stop-color=\"rgb(" + channel(r) + "," + channel(g) + "," +
               channel(b) + ")\"";
        if (a < 1) out += " stop-opacity=\"" + number(a) + "\"";
        out += "/>";
    }
    return out + (type == CAIRO_PATTERN_TYPE_LINEAR ? "</linearGradient>" : "</radialGradient>");
}

// The text elements of the runs a drawing handed over, their paints' ids given `prefix`.
struct TextRuns {
    // Both references belong to the Document, so a TextRuns must not outlive it.
    const Settings& settings;
    // Shared by all drawings of the document, so a family used in several shapes gets one font
    // face.
    std::set<std::string>& families;
    std::string prefix;
    std::string out;
    int spans = 0;

    void add(const render::TextRun& run) {
        families.insert(run.family);
        std::string id;
        // Only the options' own controller is asked about text; the page's controller in
        // SvgPageParts formats shapes alone.
        if (settings.controller && formats_text(*settings.controller)) {
            Gen span = new_svg_tspan();
            format_text(*settings.controller, *span, run.portion, run.frame);
            id = element_id(*span);
        }
        ++spans;
        // The second run of drawing 3 gets "t3-paint2". The leading t keeps these ids apart from
        // the drawing's own, which start with d.
        const std::string paint_id = prefix + "paint" + std::to_string(spans);
        // Empty for a run with no paint or one that is no linear or radial gradient; the fill is
        // then the run's rgb colour.
        const std::string gradient = run.paint ? svg_gradient(run.paint.get(), paint_id) : std::string();
        const cairo_matrix_t& m = run.matrix;
        out += "<text transform=\"matrix(" + number(m.xx) + " " + number(m.yx) + " " + number(m.xy) + " " +
               number(m.yy) + " " + number(m.x0) + " " + number(m.y0) + ")\" x=\"" + number(run.x) + "\" y=\"" +
               number(run.y) + "\" font-family=\"" + escaped(run.family) + "\" font-size=\"" + number(run.size) +
               "\"";
        if (run.bold) out += " font-weight=\"bold\"";
        if (run.italic) out += " font-style=\"italic\"";
        if (run.underline) out += " text-decoration=\"underline\"";
        if (!gradient.empty())
            out += " fill=\"url(#" + paint_id + ")\"";
        else
            out += " fill=\"rgb(" + channel(run.r) + "," + channel(run.g) + "," + channel(run.b) + ")\"";
        if (run.a < 1) out += " fill-opacity=\"" + number(run.a) + "\"";
        // Keeps leading and repeated spaces, which a viewer would otherwise collapse.
        out += " xml:space=\"preserve\"><tspan";
        if (!id.empty()) out += " id=\"" + escaped(id) + "\"";
        out += ">" + escaped(run.text) + "</tspan></text>\n";
        // Puts the gradient ahead of the element just appended, which the last "<text" finds as
        // long as escaped leaves no raw tag in the run's text.
        if (!gradient.empty()) out.insert(out.rfind("<text"), "<defs>" + gradient + "</defs>\n");
    }
};

}  // namespace

namespace {

// The font faces of the families the text names: by name, for the viewer's
// own fonts, or with the font file's data.
std::string font_faces(const std::set<std::string>& families, bool embed) {
    // No text, no style element.
    if (families.empty()) return std::string();
    std::string out = "<style type=\"text/css\"><![CDATA[\n";
    for (const std::string& family : families) {
        // Stays in use when embedding is off, or when the font file cannot be read or is empty.
        std::string source = "local(\"" + css_string(family) + "\")";
        if (embed) {
            std::ifstream in(fonts::font_file(family), std::ios::binary);
            std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!data.empty()) source = "url(\"data:font/ttf;base64," + base64(data) + "\")";
        }
        out += "@font-face { font-family: \"" + css_string(family) + "\"; src: " + source + "; }\n";
    }
    return out + "]]></style>\n";
}

// What one drawing adds to the document: its body in a group, the group's
// id as the controller sets it for `shape`.
struct Document {
    // Settings and parts are held by reference and must outlive the document. The callers fill the
    // first four members by position, so their order matters.
    const Settings& settings;
    double width, height;
    const SvgPageParts& parts;
    std::set<std::string> families;
    std::string groups;
    // Numbers the drawings from 0 for the id prefixes.
    int drawings = 0;

    void add(const std::function<void(cairo_t*)>& draw, const gen::GenObject* shape) {
        // Takes the number before it is advanced below, so a drawing's text and body share it:
        // "t0-" and "d0-" for the first.
        TextRuns runs{settings, families, "t" + std::to_string(drawings) + "-"};
        render::OutputHooks hooks;
        hooks.picture_dpi = settings.picture_dpi;
        hooks.jpeg_quality = settings.jpeg_quality;
        // Without this hook no runs arrive, so runs.out and the families stay empty. The lambda
        // refers to the local runs and must not be called after add returns.
        if (settings.text_as_text) hooks.text = [&](const render::TextRun& run) { runs.add(run); };
        std::vector<uint8_t> svg;
        {
            // The inner block ends the scope as soon as this drawing is rendered, before the group
            // is put together.
            render::ScopedOutputHooks scope(hooks);
            svg = render::svg_document(width, height, draw);
        }
        groups += "<g";
        // The options' controller wins over the page's.
        const gen::GenObject* controller = settings.controller ? settings.controller.get() : parts.controller;
        // The page beneath the shapes is added with a null shape, so its group has no id or
        // handlers.
        if (shape && controller) {
            Gen element = new_svg_shape();
            format_shape(*controller, *element, *shape);
            const std::string id = element_id(*element);
            if (!id.empty()) groups += " id=\"" + escaped(id) + "\"";
            for (const auto& [attribute, script] : event_handlers(*element))
                groups += " " + attribute + "=\"" + escaped(script) + "\"";
        }
        // The text elements follow the body, so they paint over the drawing's own graphics. The
        // counter advances here, once for each drawing.
        groups += ">" + body_of(svg, "d" + std::to_string(drawings++) + "-") + runs.out + "</g>\n";
    }

    std::vector<uint8_t> finish() const {
        // A page that passes a set receives the families and writes the font faces itself; the
        // style element is then left out below, whatever embed_fonts says.
        if (parts.families) parts.families->insert(families.begin(), families.end());
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
            number(width) + "pt\" height=\"" + number(height) + "pt\" viewBox=\"0 0 " + number(width) + " " +
            number(height) + "\">\n" + (parts.families ? std::string() : font_faces(families, settings.embed_fonts)) +
            groups + "</svg>\n";
        return std::vector<uint8_t>(text.begin(), text.end());
    }
};

bool hidden(const gen::GenObject& shape) { return option_flag(&shape, prop::Hidden); }

}  // namespace

std::vector<uint8_t> slide_svg(const gen::GenObject& slide, double width, double height,
                               const gen::GenObject* options, const SvgPageParts& parts) {
    const Settings settings = settings_of(options);
    Document document{settings, width, height, parts};
    // Added first so that it lies beneath the shapes, which follow in list order, later ones on
    // top. It is drawing 0, and the first visible shape is drawing 1.
    document.add([&](cairo_t* cr) { render::paint_page_under(cr, slide, width, height); }, nullptr);
    if (Gen list = model::get(slide, field::Shapes))
        for (const Gen& shape : model::objects(*list))
            if (!hidden(*shape))
                document.add([&](cairo_t* cr) { render::paint_shape(cr, *shape); }, shape.get());
    return document.finish();
}

std::vector<uint8_t> shape_svg(const gen::GenObject& shape, const gen::GenObject* options) {
    Settings settings = settings_of(options);
    shapes::Frame frame = shapes::frame_of(shape);
    double x = frame.x, y = frame.y, width = frame.width, height = frame.height;
    // The covered area is used only for a shape that stays turned: a plain 100 x 50 box turned by
    // 90 degrees covers 50 x 100. With rotation off the shape is drawn upright, so its frame is
    // the right box even when the frame's size was not asked for.
    if (options && !settings.frame_size && settings.frame_rotation) {
        shapes::Bounds covered = shapes::bounds_on_slide(shape);
        x = covered.x, y = covered.y, width = covered.width, height = covered.height;
    }
    // Empty parts: the font faces go into this document, and only the options can name a
    // controller.
    const SvgPageParts parts;
    Document document{settings, width, height, parts};
    document.add(
        [&](cairo_t* cr) {
            // Brings the chosen box's top left corner to the document's origin.
            cairo_translate(cr, -x, -y);
            if (!settings.frame_rotation && frame.rotation != 0) {  // drawn upright about its centre
                const double cx = frame.x + frame.width / 2, cy = frame.y + frame.height / 2;
                // Cairo applies these to the drawing in reverse order: the centre goes to the
                // origin, the turn is undone there, and the centre goes back. A frame turned by 30
                // degrees is rotated by -30. Rotating without the two moves would swing the shape
                // around the slide's origin and out of its box.
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, -frame.rotation * M_PI / 180);
                cairo_translate(cr, -cx, -cy);
            }
            render::paint_shape(cr, shape);
        },
        &shape);
    return document.finish();
}

}  // namespace velmora::standin::presentation::exporting
