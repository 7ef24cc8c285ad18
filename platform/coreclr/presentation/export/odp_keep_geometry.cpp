// Custom shapes' enhanced geometry and own glue points kept as read.
#include "presentation/export/odp_keep_geometry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "gen_model_keys.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/export/odp_write_kinds.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_placement.h"

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace sh = velmora::standin::shapes;
using ox::kept::kField;
using ox::kept::kRecord;

// Records: the guard, the children's markup, then each attribute kept as its qualified name and value.
constexpr const char* kNotedGeometry = "odf/enhanced-geometry";
// The markup of the glue points is held end to end with no guard before it, so it is handed back
// whatever the shape draws by then.
constexpr const char* kNotedGluePoints = "odf/glue-points";
// "h", "v" or both: the mirroring set to false as read.
constexpr const char* kNotedUnmirrored = "odf/unmirrored";
// The angle's text with the spaces around it trimmed.
constexpr const char* kNotedTurn = "odf/turn";
// Four numbers parted by spaces: left, top, right, bottom.
constexpr const char* kNotedTextInsets = "odf/text-insets";
// The glue point and the site read, of the start and of the end.
constexpr const char* kNotedStartPoint = "odf/start-glue-point";
// Both ends hold "point site": "4 9" is glue point 4 read as connection site 9.
constexpr const char* kNotedEndPoint = "odf/end-glue-point";

// What the shape draws: its type, adjustments and the outlines of its geometry in a box of 100 x 100 points.
std::string guard(const gen::GenObject& shape) {
    // Built the same way at reading and at saving and compared as text, so a change of type,
    // adjustment or outline ends the match. Place and size have no part in it, as the outlines are
    // taken in a fixed box.
    std::string out = std::to_string(sh::shape_type_of(shape));
    if (auto list = model::get(shape, field::Adjustments))
        for (const auto& value : model::objects(*list)) out += " " + std::to_string(model::get(*value, field::RawValue));
    return out + outlines_guard(shape);
}

// The attributes the writer writes of the model itself.
bool written_anew(const ox::XmlNode::Attribute& a) {
    // Outside draw: only svg: attributes, such as the view box, are kept. Within draw: all are
    // kept but the two mirrorings and the names beginning with "extrusion"; keeping those too
    // would write them twice.
    if (a.ns_uri != ns::draw) return a.ns_uri != ns::svg;  // dr3d: and others: the extrusion's
    const std::string_view local = a.local;
    return local == "mirror-horizontal" || local == "mirror-vertical" || local.rfind("extrusion", 0) == 0;
}

}  // namespace

// Call this once the shape's type, adjustments and outlines are set: the guard is taken here, and
// one taken earlier would not match at saving. Glue points are noted first because they are kept
// for fontwork and for shapes without an enhanced geometry too.
void note_geometry(const ooxml::XmlNode& node, gen::GenObject& shape) {
    std::string points;
    for (const ooxml::XmlNode& point : node.children(ns::draw, "glue-point")) points += keep::bare(point);
    ox::kept::note(shape, kNotedGluePoints, points);
    const ooxml::XmlNode geometry = node.child(ns::draw, "enhanced-geometry");
    // fontwork is written of its text's warp
    if (!geometry || geometry.bool_attr("text-path", ns::draw).value_or(false)) return;
    std::string children;
    for (const ooxml::XmlNode& child : geometry.children())
        if (child.namespace_uri() == ns::draw && (child.local_name() == "equation" || child.local_name() == "handle"))
            children += keep::bare(child);
    // The children's record is written even when empty, so that the attributes start at the third
    // record, where kept_geometry looks for them.
    std::string out = guard(shape) + kRecord + children;
    for (const ox::XmlNode::Attribute& a : geometry.attributes()) {
        // An attribute of a namespace prefix_of does not know has no qualified name to be written
        // under, so it is left out.
        const char* prefix = prefix_of(a.ns_uri);
        if (!prefix || written_anew(a)) continue;
        out += kRecord + ox::kept::record({std::string(prefix) + ":" + a.local, a.value});
    }
    ox::kept::note(shape, kNotedGeometry, out);
}

// A shape with nothing noted gives too few records and ends here as well, so callers need no
// separate test. One that was changed and then set back matches again, since the note itself
// stays.
std::optional<KeptGeometry> kept_geometry(const gen::GenObject& shape) {
    const std::vector<std::string> records = split(ox::kept::noted(shape, kNotedGeometry), kRecord);
    if (records.size() < 2 || records[0] != guard(shape)) return std::nullopt;
    KeptGeometry out;
    out.children = records[1];
    for (std::size_t i = 2; i < records.size(); ++i)
        if (std::size_t at = records[i].find(kField); at != std::string::npos)
            out.attributes.emplace_back(records[i].substr(0, at), records[i].substr(at + 1));
    return out;
}

std::string kept_glue_points(const gen::GenObject& shape) { return ox::kept::noted(shape, kNotedGluePoints); }

// Seventeen significant digits bring each double back exactly when the text is parsed.
void note_text_insets(gen::GenObject& shape, const double (&insets)[4]) {
    char text[160];
    std::snprintf(text, sizeof text, "%.17g %.17g %.17g %.17g", insets[0], insets[1], insets[2], insets[3]);
    ox::kept::note(shape, kNotedTextInsets, text);
}

// The insets count only while kept_geometry still matches and holds draw:text-areas. Without that
// attribute in the output nothing would give the inset back, and margins written less it would be
// too small.
std::array<double, 4> kept_text_insets(const gen::GenObject& shape) {
    const std::string noted = ox::kept::noted(shape, kNotedTextInsets);
    std::array<double, 4> insets{0, 0, 0, 0};
    if (noted.empty() || std::sscanf(noted.c_str(), "%lf %lf %lf %lf", &insets[0], &insets[1], &insets[2], &insets[3]) != 4)
        return {};
    const std::optional<KeptGeometry> kept = kept_geometry(shape);
    if (!kept) return {};
    bool area = false;
    for (const auto& attribute : kept->attributes) area = area || attribute.first == "draw:text-areas";
    if (!area) return {};
    // "%lf" also reads "inf" and "nan"; such an inset becomes 0, so it cannot spoil the margin it
    // is taken from.
    for (double& inset : insets)
        if (!std::isfinite(inset)) inset = 0;
    return insets;
}

void note_glue_point(gen::GenObject& connector, bool start, int64_t point, uint64_t site) {
    ox::kept::note(connector, start ? kNotedStartPoint : kNotedEndPoint, std::to_string(point) + " " + std::to_string(site));
}

// Both the connector and its target must still agree. With "4 9" noted, site 9 and a target whose
// markup holds draw:id="4" give 4; site 8, or a target without that id, gives nothing.
std::optional<int64_t> kept_glue_point(const gen::GenObject& connector, bool start, const gen::GenObject& target,
                                       uint64_t site) {
    const std::string noted = ox::kept::noted(connector, start ? kNotedStartPoint : kNotedEndPoint);
    char* end = nullptr;
    const long long point = std::strtoll(noted.c_str(), &end, 10);
    if (noted.empty() || *end != ' ' || std::strtoull(end + 1, nullptr, 10) != site) return std::nullopt;
    // The closing quote belongs to the search, so point 4 does not match an id of 42.
    if (kept_glue_points(target).find("draw:id=\"" + std::to_string(point) + "\"") == std::string::npos)
        return std::nullopt;
    return point;
}

// Takes the first "rotate" of the list: "rotate (0.5236) translate (2cm 3cm)" notes "0.5236". Text
// that is not wholly a finite number, such as "30deg", is not noted.
void note_turn(const ooxml::XmlNode& node, gen::GenObject& shape) {
    const std::string transform = node ? node.attr("transform", ns::draw).value_or("") : "";
    const std::size_t at = transform.find("rotate"), open = transform.find('(', at), close = transform.find(')', at);
    if (at == std::string::npos || open == std::string::npos || close == std::string::npos || close < open) return;
    std::string angle = transform.substr(open + 1, close - open - 1);
    angle.erase(0, angle.find_first_not_of(' '));
    angle.erase(angle.find_last_not_of(' ') + 1);
    char* end = nullptr;
    const double value = std::strtod(angle.c_str(), &end);
    if (angle.empty() || *end || !std::isfinite(value)) return;
    ox::kept::note(shape, kNotedTurn, angle);
}

// The difference is taken modulo a full turn, so a noted -1.5707963267949 still matches a turn of
// 4.71238898038469. The text as read is returned, which spares the angle the rounding of the
// model's float.
std::string kept_turn(const gen::GenObject& shape, double radians) {
    const std::string angle = ox::kept::noted(shape, kNotedTurn);
    if (angle.empty()) return {};
    // the model's turn in degrees, from a float: alike to a millionth of a degree
    return std::fabs(std::remainder(std::strtod(angle.c_str(), nullptr) - radians, 2 * M_PI)) < 2e-8 ? angle
                                                                                                       : std::string();
}

// An absent attribute is an empty optional, which does not equal false, so only a mirroring
// spelled out as false is noted.
void note_unmirrored(const ooxml::XmlNode& geometry, gen::GenObject& shape) {
    std::string sides;
    if (geometry.bool_attr("mirror-horizontal", ns::draw) == false) sides += 'h';
    if (geometry.bool_attr("mirror-vertical", ns::draw) == false) sides += 'v';
    if (!sides.empty()) ox::kept::note(shape, kNotedUnmirrored, sides);
}

// The flip is asked of the shape as it stands now: once it is flipped that way the note is passed
// over, and it holds again if the flip is undone.
bool kept_unmirrored(const gen::GenObject& shape, bool horizontal) {
    const sh::Frame f = sh::frame_of(shape);
    return !sh::flipped(horizontal ? f.flip_h : f.flip_v) &&
           ox::kept::noted(shape, kNotedUnmirrored).find(horizontal ? 'h' : 'v') != std::string::npos;
}

}  // namespace velmora::standin::presentation::odf
