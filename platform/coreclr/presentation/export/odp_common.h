// What the OpenDocument writer and reader share: namespaces, the shape
// names of preset geometries, units and colours as attributes hold them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "presentation/model/list_label.h"

namespace velmora::standin::presentation::odf {

namespace ns {
inline constexpr const char* office = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
inline constexpr const char* style = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
inline constexpr const char* text = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
inline constexpr const char* table = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
inline constexpr const char* draw = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
inline constexpr const char* fo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
inline constexpr const char* xlink = "http://www.w3.org/1999/xlink";
inline constexpr const char* dc = "http://purl.org/dc/elements/1.1/";
inline constexpr const char* meta = "urn:oasis:names:tc:opendocument:xmlns:meta:1.0";
inline constexpr const char* presentation = "urn:oasis:names:tc:opendocument:xmlns:presentation:1.0";
inline constexpr const char* svg = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";
inline constexpr const char* config = "urn:oasis:names:tc:opendocument:xmlns:config:1.0";
inline constexpr const char* manifest = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";
inline constexpr const char* smil = "urn:oasis:names:tc:opendocument:xmlns:smil-compatible:1.0";
inline constexpr const char* anim = "urn:oasis:names:tc:opendocument:xmlns:animation:1.0";
inline constexpr const char* loext = "urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0";
}  // namespace ns

// The prefixes and namespaces a document's root declares.
struct Namespace {
    const char* prefix;
    const char* uri;
};
inline constexpr Namespace kNamespaces[] = {{"office", ns::office}, {"style", ns::style},
                                            {"text", ns::text},     {"table", ns::table},
                                            {"draw", ns::draw},     {"fo", ns::fo},
                                            {"xlink", ns::xlink},   {"dc", ns::dc},
                                            {"meta", ns::meta},     {"presentation", ns::presentation},
                                            {"svg", ns::svg},       {"config", ns::config},
                                            {"smil", ns::smil},     {"anim", ns::anim},
                                            {"loext", ns::loext}};

// The prefix the written documents declare for a namespace (null: none).
inline const char* prefix_of(std::string_view uri) {
    for (const Namespace& n : kNamespaces)
        if (uri == n.uri) return n.prefix;
    return nullptr;
}

// The pieces of `text` between the characters `by` (none of an empty text).
inline std::vector<std::string> split(std::string_view text, char by) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(by, at);
        out.emplace_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return out;
        at = next + 1;
    }
}

// `value` to `places` decimals without trailing zeros ("-0" as "0").
inline std::string decimal(double value, int places) {
    char out[64];
    std::snprintf(out, sizeof out, "%.*f", places, value);
    std::string text = out;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

// The draw:type of a preset geometry where OpenDocument names a shape of
// its own; every other preset is "ooxml-" and the preset's name.
struct DrawType {
    const char* preset;
    const char* draw_type;
};
inline constexpr DrawType kDrawTypes[] = {
    {"rect", "rectangle"},
    {"roundRect", "round-rectangle"},
    {"ellipse", "ellipse"},
    {"triangle", "isosceles-triangle"},
    {"rtTriangle", "right-triangle"},
    {"diamond", "diamond"},
    {"parallelogram", "parallelogram"},
    {"trapezoid", "trapezoid"},
    {"pentagon", "pentagon"},
    {"hexagon", "hexagon"},
    {"octagon", "octagon"},
    {"star4", "star4"},
    {"star5", "star5"},
    {"star8", "star8"},
    {"star24", "star24"},
    {"rightArrow", "right-arrow"},
    {"leftArrow", "left-arrow"},
    {"upArrow", "up-arrow"},
    {"downArrow", "down-arrow"},
    {"leftRightArrow", "left-right-arrow"},
    {"upDownArrow", "up-down-arrow"},
    {"smileyFace", "smiley"},
    {"heart", "heart"},
    {"moon", "moon"},
    {"sun", "sun"},
    {"plus", "cross"},
    {"can", "can"},
    {"cube", "cube"},
    {"cloud", "cloud"},
    {"donut", "ring"},
    {"blockArc", "block-arc"},
    {"chevron", "chevron"},
    {"homePlate", "pentagon-right"},
    {"frame", "frame"},
    {"flowChartProcess", "flowchart-process"},
    {"flowChartDecision", "flowchart-decision"},
    {"flowChartTerminator", "flowchart-terminator"},
};
inline constexpr const char* kOoxmlPrefix = "ooxml-";

// A preset dash as draw:stroke-dash holds it: its name, dashes and gaps in
// line widths (ODF's two kinds of dots, then the distance between them).
struct DashForm {
    const char* name;
    int dots1;
    double dots1_length;
    int dots2;
    double dots2_length;
    double distance;
};
// A dash pattern (dash and gap lengths in line widths) as draw:stroke-dash
// holds it: dashes of at most two lengths, the gap after the first dash after
// each; `whole` tells whether that form is all of the pattern.
inline DashForm dash_form(const std::vector<double>& d, const char* name, bool* whole = nullptr) {
    DashForm dash{name, 1, d.size() >= 2 ? d[0] : 0, 0, 0, d.size() >= 2 ? d[1] : 0};
    std::size_t i = 2;
    while (i + 1 < d.size() && d[i] == d[0] && d[i + 1] == d[1]) i += 2, ++dash.dots1;
    while (i + 1 < d.size() && (dash.dots2 == 0 || d[i] == dash.dots2_length) && d[i + 1] == d[1])
        dash.dots2_length = d[i], i += 2, ++dash.dots2;
    if (whole) *whole = d.size() >= 2 && d.size() % 2 == 0 && i == d.size();
    return dash;
}
// ODF's names of the preset dashes, by LineDashStyle xml token (their
// patterns are lines::preset_dashes').
struct PresetDash {
    const char* token;
    const char* name;
};
inline constexpr PresetDash kPresetDashes[] = {
    {"dot", "Dot"},
    {"dash", "Dash"},
    {"lgDash", "Long_Dash"},
    {"dashDot", "Dash_Dot"},
    {"lgDashDot", "Long_Dash_Dot"},
    {"lgDashDotDot", "Long_Dash_Dot_Dot"},
    {"sysDash", "System_Dash"},
    {"sysDot", "System_Dot"},
    {"sysDashDot", "System_Dash_Dot"},
    {"sysDashDotDot", "System_Dash_Dot_Dot"},
};

// An arrowhead as draw:marker holds it: its name, view box and path, the
// line's end at the middle of the box's top edge.
struct MarkerForm {
    const char* token;  // LineArrowheadStyle xml token
    const char* name;
    const char* path;
};
inline constexpr MarkerForm kMarkers[] = {
    {"triangle", "Arrowhead_Triangle", "M 50 0 L 100 100 L 0 100 Z"},
    {"stealth", "Arrowhead_Stealth", "M 50 0 L 100 100 L 50 70 L 0 100 Z"},
    {"diamond", "Arrowhead_Diamond", "M 50 0 L 100 50 L 50 100 L 0 50 Z"},
    {"oval", "Arrowhead_Oval",
     "M 50 0 C 77 0 100 23 100 50 C 100 77 77 100 50 100 C 23 100 0 77 0 50 C 0 23 23 0 50 0 Z"},
    {"arrow", "Arrowhead_Open", "M 50 0 L 100 85 L 88 100 L 50 35 L 12 100 L 0 85 Z"},
};
// An arrowhead's width and length in line widths, by LineArrowheadWidth and
// LineArrowheadLength xml token.
struct ArrowSize {
    const char* token;
    double factor;
};
inline constexpr ArrowSize kArrowSizes[] = {{"sm", 2}, {"med", 3}, {"lg", 5}};

inline std::string draw_type_of(std::string_view preset) {
    for (const DrawType& t : kDrawTypes)
        if (preset == t.preset) return t.draw_type;
    return std::string(kOoxmlPrefix) + std::string(preset);
}

// The preset a draw:type names (empty: none).
inline std::string preset_of(std::string_view draw_type) {
    for (const DrawType& t : kDrawTypes)
        if (draw_type == t.draw_type) return t.preset;
    if (draw_type.substr(0, 6) == kOoxmlPrefix) return std::string(draw_type.substr(6));
    return {};
}

// The fontwork kinds LibreOffice writes for the text warps, each warp's first adjustment its first
// modifier: an angle in degrees as 60000ths of a degree from 0 to 360, a length in 21600ths of the
// box as 100000ths.
struct FontworkKind {
    const char* type;
    const char* warp;
    const char* adjustment;
    bool angle;
    double modifier;  // LibreOffice's first modifier where the shape gives none
    bool along;       // its text set along one path at its size (text-path-scale "shape")
    // the adjustment its second modifier gives (the pours' inner ellipse, in 10800ths of the outer's
    // radius), none for a kind of one
    const char* second = nullptr;
    double second_modifier = 0;  // LibreOffice's where the shape gives none
};
inline constexpr FontworkKind kFontworkKinds[] = {
    {"fontwork-plain-text", "textPlain", "adj", false, 10800, false},
    {"fontwork-arch-up-curve", "textArchUp", "adj", true, 180, true},
    {"fontwork-arch-down-curve", "textArchDown", "adj", true, 0, true},
    {"fontwork-circle-curve", "textCircle", "adj", true, -179, true},
    {"fontwork-open-circle-curve", "textButton", "adj", true, 180, true},
    {"fontwork-arch-up-pour", "textArchUpPour", "adj1", true, 180, false, "adj2", 5400},
    {"fontwork-arch-down-pour", "textArchDownPour", "adj1", true, 0, false, "adj2", 5400},
    {"fontwork-circle-pour", "textCirclePour", "adj1", true, -179, false, "adj2", 5400},
    {"fontwork-open-circle-pour", "textButtonPour", "adj1", true, 180, false, "adj2", 5400},
    {"fontwork-wave", "textWave1", "adj1", false, 1400, false},
    {"mso-spt157", "textWave2", "adj1", false, 1400, false},
    {"mso-spt158", "textDoubleWave1", "adj1", false, 1400, false},
    {"mso-spt159", "textWave4", "adj1", false, 1400, false},
    {"fontwork-inflate", "textInflate", "adj", false, 2950, false},
    {"mso-spt161", "textDeflate", "adj", false, 8100, false},
    {"mso-spt162", "textInflateBottom", "adj", false, 14700, false},
    {"mso-spt163", "textDeflateBottom", "adj", false, 11500, false},
    {"mso-spt164", "textInflateTop", "adj", false, 6900, false},
    {"mso-spt165", "textDeflateTop", "adj", false, 10100, false},
    {"mso-spt166", "textDeflateInflate", "adj", false, 6500, false},
    {"mso-spt167", "textDeflateInflateDeflate", "adj", false, 6050, false},
    {"mso-spt142", "textRingInside", "adj", false, 13500, false},
    {"mso-spt143", "textRingOutside", "adj", false, 13500, false},
    {"mso-spt174", "textCanUp", "adj", false, 18500, false},
    {"mso-spt175", "textCanDown", "adj", false, 3100, false},
    {"fontwork-slant-up", "textSlantUp", "adj", false, 12000, false},
    {"fontwork-slant-down", "textSlantDown", "adj", false, 12000, false},
    {"fontwork-triangle-up", "textTriangle", "adj", false, 10800, false},
    {"fontwork-triangle-down", "textTriangleInverted", "adj", false, 10800, false},
    {"fontwork-chevron-up", "textChevron", "adj", false, 5400, false},
    {"fontwork-chevron-down", "textChevronInverted", "adj", false, 16200, false},
    {"fontwork-stop", "textStop", "adj", false, 2700, false},
    {"fontwork-curve-up", "textCurveUp", "adj", false, 9900, false},
    {"fontwork-curve-down", "textCurveDown", "adj", false, 9900, false},
    {"fontwork-fade-up-and-right", "textCascadeUp", "adj", false, 9600, false},
    {"fontwork-fade-up-and-left", "textCascadeDown", "adj", false, 9600, false},
    {"fontwork-fade-right", "textFadeRight", "adj", false, 7200, false},
    {"fontwork-fade-left", "textFadeLeft", "adj", false, 7200, false},
    {"fontwork-fade-up", "textFadeUp", "adj", false, 7200, false},
    {"fontwork-fade-down", "textFadeDown", "adj", false, 7200, false},
};
// The name a pattern's draw:hatch begins with, its PatternStyle xml token following.
inline constexpr const char* kPatternHatch = "Pattern_";

// A media frame's draw:param VolumeDB as read, noted on the frame as "<Volume> <decibels>" (written
// back while its volume is the one read).
inline constexpr const char* kNotedVolume = "odf/volume-db";
// The element (object, object-ole) a linked object was read from.
inline constexpr const char* kNotedLinkedElement = "odf/linked-element";

// A draw:measure's lines as LibreOffice draws them, each from (x1, y1) to (x2, y2): the dimension line
// `distance` to the left of the measured points' line (the right when `below`), broken at its middle for a
// gap `broken` wide where that is more than none (its two parts from either end, of no length where the gap
// is the whole line), then each point's guide from `gap` off the point (less its own extra length,
// `start_guide` and `end_guide`) out to `overhang` past the dimension line; then, where its arrowheads stand
// outside the guides, a stub from each end of the dimension line out along it, `stub1` long from its start
// and `stub2` from its end (the second drawn inwards, to end at the dimension line's end).
struct MeasureLine {
    double x1, y1, x2, y2;
};
inline std::vector<MeasureLine> measure_lines(double x1, double y1, double x2, double y2, double distance,
                                              double overhang, double gap, bool below, double start_guide = 0,
                                              double end_guide = 0, double broken = 0, double stub1 = 0,
                                              double stub2 = 0) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0)) return {};
    double nx = (y2 - y1) / length, ny = -(x2 - x1) / length;
    if (below) nx = -nx, ny = -ny;
    const double reach = distance + overhang, from1 = gap - start_guide, from2 = gap - end_guide;
    const double ax = x1 + nx * distance, ay = y1 + ny * distance, bx = x2 + nx * distance, by = y2 + ny * distance;
    std::vector<MeasureLine> out;
    if (broken > 0) {
        const double t = std::max(0.0, (1 - broken / length) / 2);
        out.push_back({ax, ay, ax + (bx - ax) * t, ay + (by - ay) * t});
        out.push_back({bx + (ax - bx) * t, by + (ay - by) * t, bx, by});
    } else {
        out.push_back({ax, ay, bx, by});
    }
    out.push_back({x1 + nx * from1, y1 + ny * from1, x1 + nx * reach, y1 + ny * reach});
    out.push_back({x2 + nx * from2, y2 + ny * from2, x2 + nx * reach, y2 + ny * reach});
    if (stub1 > 0 || stub2 > 0) {
        const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
        out.push_back({ax, ay, ax - ux * stub1, ay - uy * stub1});
        out.push_back({bx + ux * stub2, by + uy * stub2, bx, by});
    }
    return out;
}
// A group read of a draw:measure, noted on it as "x1 y1 x2 y2 distance overhang gap below start-guide
// end-guide broken stub1 stub2" (points; as measure_lines takes them), then where it shows its length "unit decimals
// shown-unit" (its draw:unit, draw:decimal-places, draw:show-unit); on a second line the markup of the
// attributes of its style it keeps as read (its text's alignments).
inline constexpr const char* kNotedMeasure = "odf/measure";

// A draw:unit LibreOffice measures in: its name, points a unit and the text it shows after the value.
struct MeasureUnit {
    const char* name;
    double points;
    const char* shown;
};
inline constexpr MeasureUnit kMeasureUnits[] = {{"mm", 72 / 25.4, "mm"}, {"cm", 72 / 2.54, "cm"}, {"m", 72 / 0.0254, "m"},
                                                {"km", 72 / 0.0000254, "km"}, {"pt", 1, "pt"}, {"pc", 12, "pc"},
                                                {"inch", 72, "\""}, {"ft", 864, "ft"}, {"mi", 4561920, "mi"}};
// A length of `points` as a measure shows it in `unit`: rounded to `decimals` places, without trailing
// zeros, the unit's text after it when `shown`.
inline std::string measured_text(double points, const MeasureUnit& unit, int decimals, bool shown) {
    const std::string text = decimal(points / unit.points, std::clamp(decimals, 0, 10));
    return shown ? text + unit.shown : text;
}

// A shape read of a draw:caption, noted on it as three lines: the guard (caption_guard: what it was read
// as), the caption's own attributes (draw: names and values, each after a space), its style's caption
// properties (markup of attributes).
inline constexpr const char* kNotedCaption = "odf/caption";

// A shape's automatic style's own paragraph and text properties, which LibreOffice leaves off the text it
// reads into the shape: markup of style:paragraph-properties and style:text-properties, for an ODP save.
inline constexpr const char* kNotedUnappliedText = "odf/unapplied-text";
// On a shape read with a draw:text-style-name: written with one, of its text style's first level.
inline constexpr const char* kNotedTextStyle = "odf/text-style";

// A document's office:settings (its view and configuration items) as read, markup that stands on its own,
// noted on the presentation for an ODP save to write back.
inline constexpr const char* kNotedSettings = "odf/settings";

// What a page's style said of its master's background and shapes (presentation:background-visible,
// presentation:background-objects-visible: "true", "false"), noted on the page for an ODP save to write back.
inline constexpr const char* kNotedBackgroundVisible = "odf/background-visible";
inline constexpr const char* kNotedMasterShapesVisible = "odf/background-objects-visible";

// A tiled fill image's reference points (draw:fill-image-ref-point) by row and column: the point of the box
// and of a tile laid on each other.
inline constexpr const char* kTileReferencePoints[3][3] = {
    {"top-left", "top", "top-right"}, {"left", "center", "right"}, {"bottom-left", "bottom", "bottom-right"}};
// The note of a picture fill format's tile placement, as the renderer takes it: the scale of the picture's
// own size (100000ths), the offset (EMUs), the reference point's column and row.
inline constexpr const char* kNotedTilePlacement = "tile/placement";
// The note of a fill image read neither tiled nor stretched, on its picture: its reference point, the stretch
// offsets it was read as (1000ths of a percent: left, top, right, bottom), its width and height in points.
inline constexpr const char* kNotedUntiled = "odf/untiled";

// A picture's width and height in points at its resolution, the lengths
// fo:clip measures; none when it does not decode.
std::optional<std::pair<double, double>> picture_points(const std::vector<uint8_t>& data);

}  // namespace velmora::standin::presentation::odf
