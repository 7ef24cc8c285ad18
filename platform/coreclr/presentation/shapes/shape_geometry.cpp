// The preset geometries evaluated from their definitions' tables: the guide
// formulas over the box and the adjustments, then the paths, connection
// sites and text rectangle from the guides; and custom geometry from a
// shape's paths.
#include "presentation/shapes/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "gen_shapes_enums_delegates.h"
#include "presentation/shapes/preset_tables.h"
#include "presentation/model/resolver.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "runtime/generic.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace velmora::standin::shapes {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace cmd = geometry_paths::command;
namespace ps = presets;
using geometry_paths::Segment;

// Guides are evaluated in EMUs, the definitions' own unit, so that their
// literal lengths mean what they say; angles in 60000ths of a degree.
constexpr double kEmuPerPoint = 12700;
constexpr double kAngleUnit = 60000;
// 21600000 units. Sweeps are clamped to this exact double, which is why a full turn can be tested
// with == in outline_of.
constexpr double kTurn = 360 * kAngleUnit;
constexpr double kPi = M_PI;

// Converts definition units to radians: 5400000 / 60000 is 90 degrees, which gives pi / 2.
// angle_of is the inverse.
double radians(double angle) { return angle / kAngleUnit * kPi / 180; }
double angle_of(double rad) { return rad * 180 / kPi * kAngleUnit; }
// Turns NaN and infinities into 0, so one bad operand cannot spread through later guides or into
// the coordinates.
double finite(double v) { return std::isfinite(v) ? v : 0; }

// Binary search, which relies on the definitions being sorted in strcmp order. The name must not
// be null.
const ps::Definition* definition_named(const char* name) {
    const ps::Tables& t = ps::tables();
    const ps::Definition* end = t.definitions + t.definition_count;
    const ps::Definition* at = std::lower_bound(
        t.definitions, end, name, [](const ps::Definition& d, const char* n) { return std::strcmp(d.name, n) < 0; });
    // lower_bound stops at the first name not less than the wanted one, so a missing name lands on
    // its successor or the end; both are ruled out here.
    return at != end && std::strcmp(at->name, name) == 0 ? at : nullptr;
}

// Null in two cases: the type has no preset name, or the tables hold no definition of that name.
// Callers choose their own fallback.
const ps::Definition* definition_of(int32_t shape_type) {
    const char* name = en::ShapeType::to_xml(shape_type);
    return name ? definition_named(name) : nullptr;
}

// The fallback of preset_geometry, looked up on first use and then kept. The tables must hold
// "rect", since the pointer is dereferenced as it is.
const ps::Definition& rectangle() {
    static const ps::Definition* rect = definition_named("rect");
    return *rect;
}

// One preset's values (built-in guides, adjustments, guides) in one box.
class Evaluation {
public:
    // Takes the box in points and works in EMUs, so 72 points become 914400. The order is fixed:
    // built-ins, then adjustments, then guides, because each stage may read the slots filled
    // before it.
    Evaluation(const ps::Definition& d, double width, double height, const std::vector<AdjustmentValue>& values)
        : d_(d), t_(ps::tables()), w_(width * kEmuPerPoint), h_(height * kEmuPerPoint) {
        // There are 41 built-ins, so adjustments start at slot 41; with two adjustments the guides
        // start at 43. This layout must agree with the slot numbers in the operand table.
        slots_.resize(ps::builtin_count + d.adjustment_count + d.guide_count);
        builtins();
        for (uint32_t i = 0; i < d.adjustment_count; ++i) {
            const ps::Adjustment& a = t_.adjustments[d.first_adjustment + i];
            double value = a.value;
            // Matches by name: a value whose name the preset lacks is ignored, and of two with the
            // same name the later one wins.
            for (const AdjustmentValue& v : values)
                if (v.name == a.name) value = static_cast<double>(v.raw);
            slots_[ps::builtin_count + i] = value;
        }
        // Guides run in table order, so a guide can use the results of earlier ones; a slot not
        // yet reached would still read 0.
        for (uint32_t i = 0; i < d.guide_count; ++i) {
            const ps::Guide& g = t_.guides[d.first_guide + i];
            slots_[ps::builtin_count + d.adjustment_count + i] = finite(formula(g.op, t_.operands + g.first_operand));
        }
    }

    double operator()(const ps::Operand& o) const { return o.slot < 0 ? o.value : slots_[o.slot]; }
    // For values already in the box's own EMUs, such as sites and the text rectangle; no path
    // scale is applied. 914400 gives 72.
    double point(const ps::Operand& o) const { return (*this)(o) / kEmuPerPoint; }
    // In EMUs, unlike the width passed to the constructor.
    double width() const { return w_; }
    double height() const { return h_; }

private:
    void builtins() {
        // The shorter and longer side: a box of 100 by 50 points has ss = 635000 and ls = 1270000.
        double ss = std::min(w_, h_), ls = std::max(w_, h_);
        const std::pair<ps::Builtin, double> values[] = {
            {ps::w, w_}, {ps::h, h_}, {ps::l, 0}, {ps::t, 0}, {ps::r, w_}, {ps::b, h_}, {ps::hc, w_ / 2},
            {ps::vc, h_ / 2}, {ps::ss, ss}, {ps::ls, ls}, {ps::wd2, w_ / 2}, {ps::wd3, w_ / 3}, {ps::wd4, w_ / 4},
            {ps::wd5, w_ / 5}, {ps::wd6, w_ / 6}, {ps::wd8, w_ / 8}, {ps::wd10, w_ / 10}, {ps::wd12, w_ / 12},
            {ps::wd32, w_ / 32}, {ps::hd2, h_ / 2}, {ps::hd3, h_ / 3}, {ps::hd4, h_ / 4}, {ps::hd5, h_ / 5},
            {ps::hd6, h_ / 6}, {ps::hd8, h_ / 8}, {ps::hd10, h_ / 10}, {ps::hd12, h_ / 12}, {ps::hd32, h_ / 32},
            {ps::ssd2, ss / 2}, {ps::ssd4, ss / 4}, {ps::ssd6, ss / 6}, {ps::ssd8, ss / 8}, {ps::ssd16, ss / 16},
            {ps::ssd32, ss / 32}, {ps::cd2, 10800000}, {ps::cd4, 5400000}, {ps::cd8, 2700000},
            {ps::three_cd4, 16200000}, {ps::three_cd8, 8100000}, {ps::five_cd8, 13500000},
            {ps::seven_cd8, 18900000},
        };
        for (const auto& [slot, value] : values) slots_[slot] = value;
    }

    // A guide's formula; a division by zero gives 0.
    double formula(ps::Op op, const ps::Operand* o) const {
        // Operands are read only when a case asks for them. A guide stores just its first
        // operand's index, so reading past the operator's own count would pick up operands that
        // are not its own.
        auto arg = [&](int i) { return (*this)(o[i]); };
        auto divided = [](double n, double d) { return d == 0 ? 0 : n / d; };
        switch (op) {
            case ps::Op::val: return arg(0);
            // Multiplies before dividing, in doubles: 914400 * 50000 / 100000 is 457200.
            case ps::Op::mul_div: return divided(arg(0) * arg(1), arg(2));
            case ps::Op::add_sub: return arg(0) + arg(1) - arg(2);
            case ps::Op::add_div: return divided(arg(0) + arg(1), arg(2));
            // Only a value above 0 takes the second operand; 0 itself takes the third.
            case ps::Op::if_else: return arg(0) > 0 ? arg(1) : arg(2);
            case ps::Op::abs: return std::fabs(arg(0));
            // The operands come as x, then y, the reverse of std::atan2. Equal positive operands
            // give 45 degrees, or 2700000.
            case ps::Op::at2: return angle_of(std::atan2(arg(1), arg(0)));
            // The first operand times the cosine of the angle of the point (x, y) in the other
            // two: 10, 3, 4 gives 6, and sat2 of the same operands gives 8.
            case ps::Op::cat2: return arg(0) * std::cos(std::atan2(arg(2), arg(1)));
            case ps::Op::cos: return arg(0) * std::cos(radians(arg(1)));
            case ps::Op::max: return std::max(arg(0), arg(1));
            case ps::Op::min: return std::min(arg(0), arg(1));
            // The length of a three-part vector, not a remainder: 3, 4, 0 gives 5.
            case ps::Op::mod: return std::sqrt(arg(0) * arg(0) + arg(1) * arg(1) + arg(2) * arg(2));
            // Operands are low, value, high: 0, 60000, 50000 gives 50000. The low bound is tested
            // first.
            case ps::Op::pin: return arg(1) < arg(0) ? arg(0) : arg(1) > arg(2) ? arg(2) : arg(1);
            case ps::Op::sat2: return arg(0) * std::sin(std::atan2(arg(2), arg(1)));
            case ps::Op::sin: return arg(0) * std::sin(radians(arg(1)));
            // A negative operand counts as 0 instead of giving NaN.
            case ps::Op::sqrt: return std::sqrt(std::max(0.0, arg(0)));
            case ps::Op::tan: return arg(0) * std::tan(radians(arg(1)));
        }
        return 0;
    }

    const ps::Definition& d_;
    const ps::Tables& t_;
    double w_, h_;
    std::vector<double> slots_;
};

// The angle on the ellipse of radii (a, b) of the point at polar angle
// `polar` (radians), on the same turn; and back.
double parametric(double polar, double a, double b) {
    // With x = a cos u and y = b sin u, the tangent of u is a sin(polar) / (b cos(polar)). For
    // radii 2 and 1, a polar angle of 45 degrees gives u of about 63.4.
    double u = std::atan2(a * std::sin(polar), b * std::cos(polar));
    // atan2 answers within half a turn of 0, so whole turns are added back: 270 degrees comes out
    // as -90 and is raised to 270. Without this the difference of two angles could be off by a
    // turn.
    return u + 2 * kPi * std::round((polar - u) / (2 * kPi));
}
double polar(double param, double a, double b) {
    double v = std::atan2(b * std::sin(param), a * std::cos(param));
    return v + 2 * kPi * std::round((param - v) / (2 * kPi));
}

// A path's commands in the box (points). Its coordinates scale from the
// path's own space to the box; an arc starts at the current point on an
// ellipse of radii wR, hR at the polar angle stAng of that space, turns by
// swAng (at most one turn either way) and is given in the box's terms.
Outline outline_of(const Evaluation& e, const ps::PathDefinition& p) {
    const ps::Tables& t = ps::tables();
    // A path space 21600 wide in a box of 914400 EMUs scales by about 42.33, so x = 10800 lands at
    // 36 points. With no space of its own the path's coordinates are already EMUs.
    double sx = p.w > 0 ? e.width() / static_cast<double>(p.w) : 1;
    double sy = p.h > 0 ? e.height() / static_cast<double>(p.h) : 1;
    Outline out;
    out.fill = p.fill;
    out.stroked = p.stroke;
    out.extrusion_ok = p.extrusion_ok;
    // The current point, and the start of the open figure that a close returns to. Arcs carry no
    // start point of their own, so each command must leave these right for the next.
    double x = 0, y = 0, start_x = 0, start_y = 0;  // points
    auto px = [&](const ps::Operand& o) { return finite(e(o) * sx / kEmuPerPoint); };
    auto py = [&](const ps::Operand& o) { return finite(e(o) * sy / kEmuPerPoint); };
    for (uint32_t i = 0; i < p.command_count; ++i) {
        const ps::Command& c = t.commands[p.first_command + i];
        const ps::Operand* o = t.operands + c.first_operand;
        Segment s{c.kind, {}};
        switch (c.kind) {
            case cmd::arc_to: {
                double wr = std::fabs(e(o[0])), hr = std::fabs(e(o[1]));
                // The radii in the box, in points. The unscaled wr and hr are still needed below,
                // as the start angle is measured on the ellipse before scaling.
                double a = wr * sx / kEmuPerPoint, b = hr * sy / kEmuPerPoint;
                double sweep = std::clamp(e(o[3]), -kTurn, kTurn);
                // The ellipse parameter does not change when the axes are stretched separately,
                // while the polar angle does. So angles become parameters on the unscaled ellipse
                // here and return to polar angles on the scaled one below.
                double t0 = parametric(radians(e(o[2])), wr, hr);
                double t1 = parametric(radians(e(o[2]) + sweep), wr, hr);
                // A full turn is set directly, so that rounding in the two conversions cannot
                // leave it slightly short or long.
                if (std::fabs(sweep) == kTurn) t1 = t0 + (sweep > 0 ? 2 * kPi : -2 * kPi);
                // The centre is found backwards from the current point. With radii of 10, the
                // point (20, 10) and start angle 0, the centre is (10, 10), and a quarter-turn
                // sweep ends at (10, 20).
                double cx = x - a * std::cos(t0), cy = y - b * std::sin(t0);
                double ex = finite(cx + a * std::cos(t1)), ey = finite(cy + b * std::sin(t1));
                if (a > 0 && b > 0 && sweep != 0) {
                    double v0 = polar(t0, a, b), v1 = polar(t1, a, b);
                    if (std::fabs(sweep) == kTurn) v1 = v0 + (t1 - t0);
                    // The segment takes full width and height, not radii, and angles in degrees:
                    // the quarter turn above gives 20, 20, 0, 90.
                    s.data = {float(2 * a), float(2 * b), float(v0 * 180 / kPi), float((v1 - v0) * 180 / kPi)};
                } else {  // a flat ellipse: its chord
                    // A sweep of 0 also comes here and yields a line to the current point.
                    s = {cmd::line_to, {float(ex), float(ey)}};
                }
                x = ex, y = ey;
                break;
            }
            case cmd::close:
                // Adds no numbers, but moves the current point, so an arc straight after a close
                // starts from the figure's start.
                x = start_x, y = start_y;
                break;
            default:
                // Reads whole x, y pairs only, and the last pair becomes the current point: a
                // cubic curve's six operands give three points and end at the third.
                for (uint8_t k = 0; k + 1 < c.operand_count; k += 2) {
                    x = px(o[k]), y = py(o[k + 1]);
                    s.data.push_back(float(x));
                    s.data.push_back(float(y));
                }
                if (c.kind == cmd::move_to) start_x = x, start_y = y;
                break;
        }
        out.segments.push_back(std::move(s));
    }
    return out;
}

// One Evaluation serves the paths, sites and text rectangle, so all of them see the same guide
// values.
Geometry evaluate(const ps::Definition& d, double width, double height, const std::vector<AdjustmentValue>& values) {
    const ps::Tables& t = ps::tables();
    Evaluation e(d, width, height, values);
    Geometry g;
    for (uint32_t i = 0; i < d.path_count; ++i) g.outlines.push_back(outline_of(e, t.paths[d.first_path + i]));
    for (uint32_t i = 0; i < d.site_count; ++i) {
        const ps::Site& s = t.sites[d.first_site + i];
        g.sites.push_back({finite(e.point(s.x)), finite(e.point(s.y))});
    }
    // The whole box holds the text unless the definition gives a rectangle.
    g.text = {0, 0, width, height};
    if (d.has_text_rect) {
        double l = finite(e.point(d.text_rect[0])), top = finite(e.point(d.text_rect[1]));
        double r = finite(e.point(d.text_rect[2])), b = finite(e.point(d.text_rect[3]));
        // Puts crossed edges in order: left 70 and right 30 give x = 30 and width 40.
        g.text = {std::min(l, r), std::min(top, b), std::fabs(r - l), std::fabs(b - top)};
    }
    return g;
}

// The shape's adjustment values as Evaluation wants them. Entries without a name are dropped, as
// matching goes by name. Names are narrowed one character at a time, so only those within char's
// range survive unchanged.
std::vector<AdjustmentValue> adjustments(const gen::GenObject& shape) {
    std::vector<AdjustmentValue> values;
    Gen list = model::get(shape, field::Adjustments);
    if (!list) return values;
    for (const Gen& value : model::objects(*list)) {
        auto text = model::find(*value, of::AdjustValue::Name);
        if (!text) continue;
        values.push_back({std::string(text->begin(), text->end()), model::get(*value, field::RawValue)});
    }
    return values;
}

bool is_connector(const gen::GenObject& shape) {
    return gen::is_assignable(shape.type_name(), "Velmora.Dudeze.IConnector");
}

// The custom geometry set on the shape: its paths (none: the preset draws), scaled from the box they were
// read or set in to `width` by `height`.
std::vector<Outline> custom_outlines(const gen::GenObject& shape, double width, double height) {
    std::vector<Outline> outlines;
    gen::Value value = shape.get(prop::GeometryPaths);
    auto* held = std::get_if<ObjectPtr>(&value);
    auto array = held ? std::dynamic_pointer_cast<generic::ArrayBase>(*held) : nullptr;
    std::vector<ObjectPtr> paths;
    // No array, or one that does not give out its objects, means no custom outlines, and
    // geometry_of then turns to the preset.
    if (!array || !array->objects(paths)) return outlines;
    const geometry_paths::PathBox box = geometry_paths::path_box(shape, width, height);
    const float sx = static_cast<float>(width / box.width), sy = static_cast<float>(height / box.height);
    // A box side of 0 makes a factor infinite or NaN; the numbers are then left as stored. A box
    // of 100 by 50 drawn at 200 by 50 has factors 2 and 1, moving (10, 20) to (20, 20).
    const bool scaled = std::isfinite(sx) && std::isfinite(sy) && (sx != 1 || sy != 1);
    for (const ObjectPtr& item : paths) {
        auto path = std::dynamic_pointer_cast<gen::GenObject>(item);
        if (!path) continue;
        Outline outline;
        outline.segments = geometry_paths::segments_of(*path);
        if (scaled)
            for (geometry_paths::Segment& s : outline.segments) {
                // an arc's width and height scale, its angles stay; points scale
                const std::size_t n = s.command == geometry_paths::command::arc_to ? std::min<std::size_t>(2, s.data.size())
                                                                                  : s.data.size();
                // Even positions are x or an arc's width, odd ones y or an arc's height.
                for (std::size_t i = 0; i < n; ++i) s.data[i] *= i % 2 ? sy : sx;
            }
        // Where the path has no fill mode or stroke set, the Outline's own initial value stays.
        if (auto m = model::find(*path, field::FillMode)) outline.fill = static_cast<uint8_t>(*m);
        if (auto s = model::find(*path, field::Stroke)) outline.stroked = *s;
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

}  // namespace

int32_t shape_type_of(const gen::GenObject& shape) {
    // a placeholder of no geometry of its own has the geometry of the one it fills
    gen::Value value = shape.has(prop::GeometryPaths) ? shape.get(prop::ShapeType) : model::effective(shape, prop::ShapeType);
    // With no type held as a number, a connector counts as a straight line and other shapes as a
    // rectangle.
    if (auto* type = std::get_if<int64_t>(&value)) return static_cast<int32_t>(*type);
    return is_connector(shape) ? shape_type::straight_connector : shape_type::rectangle;
}

// Empty for a type without a definition, even though preset_geometry draws such a type as a
// rectangle.
std::vector<AdjustmentDefault> preset_adjustments(int32_t shape_type) {
    std::vector<AdjustmentDefault> out;
    const ps::Definition* d = definition_of(shape_type);
    if (!d) return out;
    for (uint32_t i = 0; i < d->adjustment_count; ++i) {
        const ps::Adjustment& a = ps::tables().adjustments[d->first_adjustment + i];
        out.push_back({std::u16string(a.name, a.name + std::strlen(a.name)), a.value});
    }
    return out;
}

Geometry preset_geometry(int32_t shape_type, double width, double height, const std::vector<AdjustmentValue>& values) {
    const ps::Definition* d = definition_of(shape_type);
    return evaluate(d ? *d : rectangle(), width, height, values);
}

// Unlike preset_geometry, an unknown name gives nullopt and no rectangle, so the caller can tell.
std::optional<Geometry> named_geometry(const std::string& name, double width, double height,
                                       const std::vector<AdjustmentValue>& values) {
    const ps::Definition* d = definition_named(name.c_str());
    if (!d) return std::nullopt;
    return evaluate(*d, width, height, values);
}

// Writes the warp's name, then name and value pairs, all split by single spaces: "warp adj1 12500
// adj2 0". warp_adjustments splits on spaces, so names must not contain any.
std::string warp_adjustments_text(const std::string& warp, const std::vector<AdjustmentValue>& values) {
    std::string text = warp;
    for (const AdjustmentValue& value : values) text += " " + value.name + " " + std::to_string(value.raw);
    return text;
}

std::vector<AdjustmentValue> warp_adjustments(const gen::GenObject& format, const std::string& warp) {
    std::vector<AdjustmentValue> values;
    std::optional<std::u16string> text = model::find(format, field::WarpAdjustments);
    if (!text) return values;
    std::istringstream words(std::string(text->begin(), text->end()));
    std::string read, adjustment;
    // The first word says which warp the values belong to; values kept for another warp are not
    // applied to this one.
    if (!(words >> read) || read != warp) return values;
    // Reading ends at the first pair that is not a word and an integer; the pairs before it are
    // kept.
    int64_t value = 0;
    while (words >> adjustment >> value) values.push_back({adjustment, value});
    return values;
}

// The last word is written only when the area is not aligned, for example "path shape true
// unaligned". fontwork_path reads the words in this same order.
std::string fontwork_path_text(const FontworkPath& path) {
    return path.mode + " " + path.scale + " " + (path.same_heights ? "true" : "false") +
           (path.area_aligned ? "" : " unaligned");
}

// Needs both fields: the path text names no warp, so the first word of the kept adjustments shows
// whether it belongs to this one.
std::optional<FontworkPath> fontwork_path(const gen::GenObject& format, const std::string& warp) {
    std::optional<std::u16string> kept = model::find(format, field::WarpAdjustments);
    std::optional<std::u16string> text = model::find(format, field::FontworkPath);
    if (!kept || !text) return std::nullopt;
    std::istringstream kept_words(std::string(kept->begin(), kept->end()));
    std::string name;
    if (!(kept_words >> name) || name != warp) return std::nullopt;
    std::istringstream words(std::string(text->begin(), text->end()));
    FontworkPath path;
    std::string same, aligned;
    if (!(words >> path.mode >> path.scale >> same)) return std::nullopt;
    // A missing fourth word means aligned, which matches the text that fontwork_path_text writes.
    path.area_aligned = !(words >> aligned) || aligned != "unaligned";
    // Unknown words fall back to "normal" for the mode and "path" for the scale, so callers meet
    // only the known values.
    if (path.mode != "normal" && path.mode != "path" && path.mode != "shape") path.mode = "normal";
    if (path.scale != "shape") path.scale = "path";
    path.same_heights = same == "true";
    return path;
}

// Custom paths come before the preset. A group has no outlines, sites or text area of its own
// here.
Geometry geometry_of(const gen::GenObject& shape, double width, double height) {
    if (is_group(shape)) return {};
    std::vector<Outline> custom = custom_outlines(shape, width, height);
    // Custom geometry has no connection sites, and its text area is the whole box.
    if (!custom.empty()) return {std::move(custom), {}, {0, 0, width, height}};
    return preset_geometry(shape_type_of(shape), width, height, adjustments(shape));
}

}  // namespace velmora::standin::shapes
