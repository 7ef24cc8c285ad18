// The HTML export. The formatter decides the layout (a document of slides,
// or a slide show whose slides link to their neighbours), its CSS and slide
// titles; its controllers decide the fonts embedded (TrueType, EOT or
// WOFF data URIs, all fonts the slides' text names but those excluded), a
// responsive layout and video players over video frames. Slides are
// inline SVG unless the slide image format asks a bitmap of a scale;
// notes and comments follow each slide as the notes layout asks.
#include "presentation/web/html_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "drawing/images/bitmap_model.h"
#include "drawing/images/image_files.h"
#include "drawing/images/image_identities.h"
#include "drawing/images/media_types.h"
#include "presentation/document/presentation_output.h"
#include "presentation/model/model.h"
#include "presentation/export/export_formats.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/svg_controllers.h"
#include "presentation/export/svg_export.h"
#include "presentation/fonts/font_files.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/text/text_extraction.h"
#include "presentation/text/text_model.h"
#include "presentation/web/font_packaging.h"
#include "presentation/web/html_controllers.h"
#include "gen_ns_export_members.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::web {

namespace {

namespace ex = presentation::exporting;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using model::Gen;
using ex::escaped;

// The truncated notes layout divides the slide's height by this to get its number of lines.
constexpr double kNotesLine = 15;  // points a line of notes takes

// Accepts a number stored as a double or as an integer; an unset value or one of another type
// gives the fallback.
double number_of(const gen::GenObject& object, const char* name, double fallback) {
    gen::Value value = object.get(name);
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    return fallback;
}

// Rounds to whole points, halves away from zero: 719.5 becomes "720pt".
std::string points(double value) { return std::to_string(static_cast<int>(std::lround(value))) + "pt"; }

// Lines of text as paragraphs.
std::string paragraphs(const std::string& text, std::size_t max_lines) {
    std::string out;
    std::size_t start = 0, lines = 0;
    // The test is <= so that an empty text, or the end of a text closing with a break, still gives
    // a paragraph. For "a\r" the first turn writes "a" and sets start to 2, equal to the size, and
    // the second writes an empty paragraph.
    while (start <= text.size() && lines < max_lines) {
        std::size_t end = text.find_first_of("\r\n\v", start);
        if (end == std::string::npos) end = text.size();
        out += "<p>" + escaped(text.substr(start, end - start)) + "</p>\n";
        ++lines;
        // When no break was left, end was the text's size, so start now lies past it and the loop
        // ends.
        start = end + 1;
    }
    return out;
}

// How the slides' pictures are made.
struct Images {
    bool bitmap = false;
    double scale = 1;
    drawing::RawFormat format = drawing::RawFormat::png;
    // Null unless an SVG slide format holds options of its own; write_html() then draws with the
    // save options themselves.
    Gen svg_options;
    bool responsive_svg = false;
};

Images images_of(const gen::GenObject* options) {
    Images images;
    Gen format = options ? model::get(*options, field::SlideImageFormat) : nullptr;
    // Read before the early return, because the flag makes the whole page responsive for bitmaps
    // as well as for SVG.
    images.responsive_svg = ex::option_flag(options, prop::SvgResponsiveLayout);
    // A missing format, or any kind other than "Bitmap", means inline SVG, and the scale and
    // picture format keep their defaults.
    if (!format || text_setting(*format, prop::Kind) != "Bitmap") {
        images.svg_options = format ? model::get(*format, field::SvgOptions) : nullptr;
        return images;
    }
    images.bitmap = true;
    images.scale = model::get_or(*format, field::BitmapScale, 1);
    gen::Value held = format->get(prop::ImageFormat);
    if (auto* object = std::get_if<ObjectPtr>(&held)) {
        // format_of() works on a handle, so one is made for this call alone and freed as soon as
        // the format is known.
        void* handle = make_handle(*object);
        drawing::RawFormat chosen = drawing::format_of(handle, false);
        free_handle(handle);
        // Any other format keeps the PNG default. The same field drives both the encoding and the
        // media type of the data URI, so the two agree.
        if (chosen == drawing::RawFormat::jpeg || chosen == drawing::RawFormat::gif ||
            chosen == drawing::RawFormat::bmp)
            images.format = chosen;
    }
    return images;
}

// The PNG type stands in when the lookup has no name for the format.
const char* media_type(drawing::RawFormat format) {
    const char* type = drawing::media_type_of(format);
    return type ? type : drawing::media_type_of(drawing::RawFormat::png);
}

// The slide drawn at the scale asked, as an <img> of a data URI.
std::string slide_bitmap(const gen::GenObject& slide, double width, double height, const Images& images,
                         int number) {
    // The size drawn and the size written into the <img> are the same w and h, so the picture is
    // shown one to one until a responsive style resizes it.
    const int32_t w = presentation::slide_pixels(width, images.scale);
    const int32_t h = presentation::slide_pixels(height, images.scale);
    auto image =
        std::dynamic_pointer_cast<drawing::ImageObject>(presentation::slide_thumbnail(slide, width, height, w, h));
    drawing::Bytes data = drawing::encode(*image->model, images.format, 90);
    return "<img class=\"slideImage\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" alt=\"Slide " + std::to_string(number) + "\" src=\"data:" + media_type(images.format) + ";base64," +
           ex::base64(data) + "\">\n";
}

// An inline SVG: no XML declaration; sized by its box when responsive.
std::string inline_svg(const std::vector<uint8_t>& svg, bool responsive) {
    std::string text(svg.begin(), svg.end());
    // Whatever comes before the element, such as an XML declaration, has no place in an HTML body.
    // Data without an <svg element gives an empty string.
    std::size_t start = text.find("<svg");
    if (start == std::string::npos) return std::string();
    text.erase(0, start);
    if (responsive) {
        // Matches past the first '>' are skipped, since widths and heights further in belong to
        // the shapes. The leading blank in each name keeps stroke-width from matching.
        const std::size_t end = text.find('>');
        for (const char* attribute : {" width=\"", " height=\""}) {
            std::size_t at = text.find(attribute);
            if (at == std::string::npos || at > end) continue;
            std::size_t close = text.find('"', at + std::char_traits<char>::length(attribute));
            // Removes the blank, the name and the quoted value: for ` width="960"` that is 12
            // characters, from `at` through the closing quote.
            text.erase(at, close + 1 - at);
        }
    }
    return text;
}

// The title placeholder's text (empty: none).
std::string title_of(const gen::GenObject& slide) {
    Gen list = model::get(slide, field::Shapes);
    if (!list) return std::string();
    // The first title or centered title placeholder with a text frame wins, even if its text is
    // empty; one without a frame is passed over and the search goes on.
    for (const Gen& shape : model::objects(*list)) {
        Gen placeholder = model::get(*shape, field::Placeholder);
        if (!placeholder) continue;
        const int64_t type = ex::option_integer(placeholder.get(), prop::Type, 0);
        if (type != en::PlaceholderType::Title && type != en::PlaceholderType::CenteredTitle) continue;
        if (Gen frame = text::frame_of(*shape)) return utf16_to_utf8(text::frame_text(*frame));
    }
    return std::string();
}

std::string notes_of(const gen::GenObject& slide, const gen::GenObject* layout, double height) {
    const int64_t position = ex::option_integer(layout, prop::NotesPosition, en::Export::NotesPositions::None);
    // Only the two Bottom positions write notes under the slide; any other value leaves them out.
    if (position != en::Export::NotesPositions::BottomFull && position != en::Export::NotesPositions::BottomTruncated) return std::string();
    Gen manager = model::get(slide, field::NotesSlideManager);
    Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr;
    if (!notes) return std::string();
    const std::string text = utf16_to_utf8(text::page_text(*notes, true));
    if (text.empty()) return std::string();
    // truncated: what one slide height under the slide holds
    const std::size_t lines = position == en::Export::NotesPositions::BottomTruncated
                                  ? static_cast<std::size_t>(std::max(1.0, height / kNotesLine))
                                  : std::string::npos;
    // For the full layout the limit is npos, which no line count reaches. For the truncated one a
    // 540-point slide allows 540 / 15 = 36 lines, and the max() keeps one line even for a slide
    // lower than 15 points.
    return "<div class=\"notes\">\n" + paragraphs(text, lines) + "</div>\n";
}

std::string comments_of(const gen::GenObject& presentation, const gen::GenObject& slide,
                        const gen::GenObject* layout) {
    const int64_t position = ex::option_integer(layout, prop::CommentsPosition, en::Export::CommentsPositions::None);
    if (position != en::Export::CommentsPositions::Bottom && position != en::Export::CommentsPositions::Right)
        return std::string();
    std::string items;
    if (Gen authors = model::get(presentation, field::CommentAuthors))
        for (const Gen& author : model::objects(*authors)) {
            Gen comments = model::property(*author, prop::Comments);
            if (!comments) continue;
            // Comments are kept under their authors, so each slide's pass goes through all of them
            // and picks those whose slide is this very object, by address. The result is grouped
            // by author.
            for (const Gen& comment : model::objects(*comments))
                if (model::get(*comment, field::Slide).get() == &slide)
                    items += "<p><span class=\"author\">" + escaped(text_setting(*author, prop::Name)) + "</span> " +
                             escaped(text_setting(*comment, prop::Text)) + "</p>\n";
        }
    // Without a comment on this slide no empty box is written.
    if (items.empty()) return std::string();
    std::string style;
    if (position == en::Export::CommentsPositions::Right)
        style = " style=\"float: right; width: " + points(number_of(*layout, prop::CommentsAreaWidth, 200)) + "\"";
    return "<div class=\"comments\"" + style + ">\n" + items + "</div>\n";
}

// A player over each video frame of the slide, where the frame lies.
std::string video_players(const gen::GenObject& slide, const HtmlChoices& choices, double width, double height) {
    if (choices.video_players.empty()) return std::string();
    std::string out;
    Gen list = model::get(slide, field::Shapes);
    for (const Gen& shape : list ? model::objects(*list) : std::vector<Gen>{}) {
        // Compares the exact type name, so only plain video frames get a player.
        if (shape->type_name() != "Velmora.Dudeze.VideoFrame") continue;
        std::string source = text_setting(*shape, prop::LinkPathLong);
        // The embedded bytes replace the link path read above, which makes the page play without
        // the file. "video/mp4" is assumed when the video names no content type.
        if (Gen video = model::get(*shape, field::EmbeddedVideo)) {
            gen::Value data = video->get(prop::BinaryData);
            if (auto* bytes = std::get_if<std::vector<uint8_t>>(&data)) {
                std::string type = text_setting(*video, prop::ContentType);
                source = "data:" + (type.empty() ? std::string("video/mp4") : type) + ";base64," + ex::base64(*bytes);
            }
        } else {
            // Only a linked source gets the base URI, joined as it stands: "media/" and "a.mp4"
            // give "media/a.mp4", so a separator must be part of the base.
            source = choices.video_players.front().base_uri + source;
        }
        // A frame with neither embedded data nor a link has nothing to play.
        if (source.empty()) continue;
        const shapes::Frame frame = shapes::frame_of(*shape);
        const double x = frame.x, y = frame.y, w = frame.width, h = frame.height;
        // Positions are shares of the slide, so the player stays on its frame when a responsive
        // page scales the picture: x = 240 on a width of 960 gives 25 percent. A slide size of
        // zero gives 0 instead of dividing by it.
        auto percent = [](double part, double whole) {
            return std::to_string(whole > 0 ? part / whole * 100 : 0) + "%";
        };
        out += "<video class=\"videoPlayer\" id=\"" + ex::player_id(*shape) + "\" controls src=\"" + escaped(source) +
               "\" style=\"position: absolute; left: " + percent(x, width) + "; top: " + percent(y, height) +
               "; width: " + percent(w, width) + "; height: " + percent(h, height) + "\"></video>\n";
    }
    return out;
}

// A font file's data in the package the controllers chose.
std::string font_face(const std::string& family, FontPackage package) {
    // A file that cannot be opened reads as no bytes, and the family then gets no rule, leaving
    // the browser to choose a font.
    std::ifstream in(velmora::standin::fonts::font_file(family), std::ios::binary);
    FontBytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty()) return std::string();
    const char* type = "font/ttf";
    const char* format = "truetype";
    if (package == FontPackage::woff) data = woff_of(data), type = "font/woff", format = "woff";
    if (package == FontPackage::eot)
        data = eot_of(data), type = "application/vnd.ms-fontobject", format = "embedded-opentype";
    // woff_of() and eot_of() return nothing for data that is not TrueType or OpenType, so
    // emptiness is tested again after packaging.
    if (data.empty()) return std::string();
    return "@font-face { font-family: \"" + ex::css_string(family) + "\"; src: url(data:" + type + ";base64," +
           ex::base64(data) +
           ") format(\"" + format + "\"); }\n";
}

// CSS given by the caller stays inside its style element.
std::string style_text(std::string css) {
    // "</style>" in the text becomes "<\/style>", which no longer reads as an end tag. Three
    // characters replace two, so the search goes on at at + 3, just past them.
    for (std::size_t at = css.find("</"); at != std::string::npos; at = css.find("</", at + 3))
        css.replace(at, 2, "<\\/");
    return css;
}

}  // namespace

// Works in two stages: the slide bodies first, then the head. The order matters because drawing
// the slides as SVG collects the font families from which the head's @font-face rules are made.
std::vector<uint8_t> write_html(const gen::GenObject& presentation, const gen::GenObject* options) {
    double width = 0, height = 0;
    model::slide_size(presentation, width, height);
    Gen formatter = options ? model::get(*options, field::HtmlFormatter) : nullptr;
    const HtmlChoices choices = choices_of(formatter.get());
    const Images images = images_of(options);
    Gen layout = options && options->has(prop::NotesCommentsLayouting)
                     ? model::get(*options, field::NotesCommentsLayouting)
                     : nullptr;
    // Either source is enough: a responsive controller in the formatter's chain, or the SVG option
    // in the save options.
    const bool responsive = choices.responsive || images.responsive_svg;
    // A bare pointer into `images` or the caller's options, both of which live until the page is
    // finished.
    const gen::GenObject* svg_settings = images.svg_options ? images.svg_options.get() : options;
    const gen::GenObject* player = nullptr;
    if (!choices.video_players.empty() && formatter) {
        // Takes the outermost video controller, the same one whose base URI video_players() uses.
        // One is known to be in the chain because video_players is not empty, so the loop ends
        // there. The pointer kept is bare and relies on the chain under `formatter` holding the
        // object.
        for (Gen c = model::get(*formatter, field::Controller); c; c = model::get(*c, field::Controller))
            if (gen::is_assignable(c->type_name(), "Velmora.Dudeze.Export.IVideoPlayerHtmlController")) {
                player = c.get();
                break;
            }
    }

    // A set, so a font named on many slides is embedded once. Only slide_svg() receives it, so a
    // page of bitmaps leaves it empty and embeds no fonts.
    std::set<std::string> families;
    ex::SvgPageParts parts{&families, player};
    // the shown slides, each by its number in the presentation
    std::vector<std::pair<int, Gen>> shown;
    // Asking for one number at a time pairs each exported slide with its own number. If slide 2 of
    // three is left out, `shown` holds 1 and 3, and the ids are slide-1 and slide-3.
    for (int32_t number : ex::all_slide_numbers(presentation))
        for (const Gen& slide : ex::exported_slides(presentation, {number}, options)) shown.emplace_back(number, slide);
    std::vector<std::string> bodies;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const gen::GenObject& slide = *shown[i].second;
        const int number = shown[i].first;
        std::string body = "<div class=\"slide\" id=\"slide-" + std::to_string(number) + "\">\n";
        if (choices.show_slide_title) {
            std::string title = title_of(slide);
            // A slide without a title, or with an empty one, is headed by its number instead.
            body += "<h1 class=\"slideTitle\">" + escaped(title.empty() ? "Slide " + std::to_string(number) : title) +
                    "</h1>\n";
        }
        body += "<div class=\"slideImage\">\n";
        body += images.bitmap ? slide_bitmap(slide, width, height, images, number)
                              : inline_svg(ex::slide_svg(slide, width, height, svg_settings, parts), responsive);
        // Written inside the slideImage box, after the picture, so the absolutely placed players
        // are measured from that box and lie on top of the picture.
        body += video_players(slide, choices, width, height) + "</div>\n";
        body += notes_of(slide, layout.get(), height) + comments_of(presentation, slide, layout.get());
        if (choices.slide_show) {
            body += "<nav>";
            // Neighbours come from `shown`, not from the number plus or minus one: with slide 2
            // left out, Next on slide 1 leads to #slide-3. The first slide has no Previous and the
            // last no Next.
            if (i > 0)
                body += "<a class=\"previous\" href=\"#slide-" + std::to_string(shown[i - 1].first) + "\">Previous</a>";
            if (i + 1 < shown.size())
                body += "<a class=\"next\" href=\"#slide-" + std::to_string(shown[i + 1].first) + "\">Next</a>";
            body += "</nav>\n";
        }
        bodies.push_back(body + "</div>\n");
    }

    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n";
    if (responsive) page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    // The relative position of .slideImage is what the players' left and top percentages refer to.
    // A responsive slide may shrink below the slide width, a fixed one always has it.
    page += "<title>Presentation</title>\n<style>\n.slide { margin: 0 auto 16px; " +
            std::string(responsive ? "max-width: " : "width: ") + points(width) + "; }\n"
            ".slideImage { position: relative; }\n"
            ".notes, .comments { font-family: sans-serif; font-size: 12pt; }\n";
    // inline_svg() has taken the size off the SVGs, so this rule sizes them by their box; for
    // bitmaps it overrides the width and height attributes.
    if (responsive) page += ".slideImage svg, .slideImage img { width: 100%; height: auto; display: block; }\n";
    // an HTML5 page animates its slides' entrances and their shapes' as the options ask
    if (ex::option_flag(options, prop::AnimateTransitions))
        page += "@keyframes slideIn { from { opacity: 0; } to { opacity: 1; } }\n"
                ".slide { animation: slideIn 1s ease-in; }\n";
    // A bitmap slide has no svg groups to animate, so the rule is left out there.
    if (ex::option_flag(options, prop::AnimateShapes) && !images.bitmap)
        page += "@keyframes shapeIn { from { opacity: 0; transform: translateY(8px); } to { opacity: 1; } }\n"
                ".slideImage svg > g { animation: shapeIn 0.6s ease-out both; }\n";
    page += "</style>\n";
    // Comes after the built-in rules, so the caller's CSS wins where both are equally specific.
    if (!choices.css.empty()) page += "<style>\n" + style_text(choices.css) + "\n</style>\n";
    if (choices.fonts != FontPackage::none) {
        std::string faces;
        for (const std::string& family : families) {
            const std::u16string name = utf8_to_utf16(family);
            // One matching entry in the exclusion list is enough to leave a family out;
            // fonts::same_name decides what matches.
            if (std::none_of(choices.excluded_fonts.begin(), choices.excluded_fonts.end(),
                             [&](const std::u16string& excluded) { return fonts::same_name(excluded, name); }))
                faces += font_face(family, choices.fonts);
        }
        // No style element is written when each family was excluded or had no usable file.
        if (!faces.empty()) page += "<style>\n" + faces + "</style>\n";
    }
    page += "</head>\n<body>\n";
    for (const std::string& body : bodies) page += body;
    page += "</body>\n</html>\n";
    // The text is copied byte for byte, so each piece put into the page must already be UTF-8, as
    // the charset in the head declares.
    return std::vector<uint8_t>(page.begin(), page.end());
}

namespace {
// The HTML and HTML5 save formats write here.
const bool registered = (ex::register_html_writer(&write_html), true);
}  // namespace

}  // namespace velmora::standin::web
