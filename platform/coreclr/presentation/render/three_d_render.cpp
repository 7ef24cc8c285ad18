#include "presentation/render/three_d_render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "presentation/fill/fill_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/slides/slides_model.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::render {

namespace {

namespace en = enums::Velmora::Dudeze;
using Gen = std::shared_ptr<gen::GenObject>;
using Bevels = struct en::BevelPresetType;

struct Pt {
    double x, y;
};

double positive_number(const gen::GenObject& format, const char* name) {
    gen::Value value = format.get(name);
    auto* number = std::get_if<double>(&value);
    return number && std::isfinite(*number) && *number > 0 ? *number : 0;
}

std::optional<int64_t> member_of(const gen::GenObject* object, const char* name) {
    if (!object) return std::nullopt;
    gen::Value value = object->get(name);
    auto* member = std::get_if<int64_t>(&value);
    return member ? std::optional(*member) : std::nullopt;
}

// A rotation (latitude, longitude, revolution in degrees) a camera or light rig sets, unless all 0.
std::optional<std::array<double, 3>> rotation_of(const gen::GenObject* part) {
    auto numbers = part ? lines::numbers_of(*part, prop::Rotation) : std::nullopt;
    if (!numbers || numbers->size() < 3) return std::nullopt;
    std::array<double, 3> r{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    for (double& v : r) v = std::isfinite(v) ? std::fmod(v, 360.0) : 0;
    if (r[0] == 0 && r[1] == 0 && r[2] == 0) return std::nullopt;
    return r;
}

// Where a camera preset shows a shape's depth, as a page direction per point
// of depth, and whether it sees the shape in perspective.
struct Direction {
    double x, y;
    bool perspective;
};
std::optional<Direction> preset_direction(int64_t preset) {
    using C = struct en::CameraPresetType;
    constexpr double o = 0.5, i = 0.35;  // oblique and isometric foreshortening
    static const struct { int64_t preset; double x, y; bool perspective; } kDirections[] = {
        {C::ObliqueTopRight, o, -o, false}, {C::ObliqueTopLeft, -o, -o, false}, {C::ObliqueBottomRight, o, o, false},
        {C::ObliqueBottomLeft, -o, o, false}, {C::ObliqueTop, 0, -o, false}, {C::ObliqueBottom, 0, o, false},
        {C::ObliqueLeft, -o, 0, false}, {C::ObliqueRight, o, 0, false}, {C::LegacyObliqueTopRight, o, -o, false},
        {C::LegacyObliqueTopLeft, -o, -o, false}, {C::LegacyObliqueBottomRight, o, o, false},
        {C::LegacyObliqueBottomLeft, -o, o, false}, {C::LegacyObliqueTop, 0, -o, false},
        {C::LegacyObliqueBottom, 0, o, false}, {C::LegacyObliqueLeft, -o, 0, false},
        {C::LegacyObliqueRight, o, 0, false},
        {C::LegacyPerspectiveTopRight, o, -o, true}, {C::LegacyPerspectiveTopLeft, -o, -o, true},
        {C::LegacyPerspectiveBottomRight, o, o, true}, {C::LegacyPerspectiveBottomLeft, -o, o, true},
        {C::LegacyPerspectiveTop, 0, -o, true}, {C::LegacyPerspectiveBottom, 0, o, true},
        {C::LegacyPerspectiveLeft, -o, 0, true}, {C::LegacyPerspectiveRight, o, 0, true},
        {C::IsometricTopUp, i, -i, false}, {C::IsometricTopDown, -i, -i, false}, {C::IsometricBottomUp, i, i, false},
        {C::IsometricBottomDown, -i, i, false}, {C::IsometricLeftUp, -i, -i, false},
        {C::IsometricLeftDown, -i, i, false}, {C::IsometricRightUp, i, -i, false}, {C::IsometricRightDown, i, i, false},
        {C::PerspectiveAbove, 0, o, true}, {C::PerspectiveBelow, 0, -o, true}, {C::PerspectiveLeft, o, 0, true},
        {C::PerspectiveRight, -o, 0, true}, {C::PerspectiveAboveLeftFacing, o, o, true},
        {C::PerspectiveAboveRightFacing, -o, o, true}, {C::PerspectiveContrastingLeftFacing, o, i, true},
        {C::PerspectiveContrastingRightFacing, -o, i, true}, {C::PerspectiveHeroicLeftFacing, o, -i, true},
        {C::PerspectiveHeroicRightFacing, -o, -i, true}, {C::PerspectiveHeroicExtremeLeftFacing, o, -o, true},
        {C::PerspectiveHeroicExtremeRightFacing, -o, -o, true}, {C::PerspectiveRelaxed, 0, o, true},
        {C::PerspectiveRelaxedModerately, 0, i, true}, {C::PerspectiveFront, 0, 0, true},
        {C::LegacyPerspectiveFront, 0, 0, true},
    };
    for (const auto& d : kDirections)
        if (d.preset == preset) return Direction{d.x, d.y, d.perspective};
    return std::nullopt;  // the other front views, or no camera
}

// The camera's view: its rotation where it sets one (the shape turned by the
// longitude about the vertical, then by the latitude about the horizontal;
// the depth seen as far as the turn shows it), else its preset's.
std::optional<Direction> camera_direction(const gen::GenObject* camera) {
    std::optional<int64_t> preset = member_of(camera, prop::CameraType);
    std::optional<Direction> seen = preset ? preset_direction(*preset) : std::nullopt;
    if (auto r = rotation_of(camera)) {
        double lat = (*r)[0] * M_PI / 180, lon = (*r)[1] * M_PI / 180;
        return Direction{-std::sin(lon) * std::cos(lat), -std::sin(lat), seen && seen->perspective};
    }
    return seen;
}

// The light: the page direction it comes from (a unit vector) and how much
// the faces' shading differs with it.
struct Light {
    double x = 0, y = -1;
    double contrast = 0.7;
};
Light light_of(const gen::GenObject* format) {
    Light light;
    Gen rig = format ? slides::property(*format, prop::LightRig) : nullptr;
    using D = struct en::LightingDirection;
    static const struct { int64_t direction; double x, y; } kFrom[] = {
        {D::TopLeft, -1, -1}, {D::Top, 0, -1}, {D::TopRight, 1, -1}, {D::Right, 1, 0},
        {D::BottomRight, 1, 1}, {D::Bottom, 0, 1}, {D::BottomLeft, -1, 1}, {D::Left, -1, 0}};
    if (std::optional<int64_t> direction = member_of(rig.get(), prop::Direction))
        for (const auto& d : kFrom)
            if (d.direction == *direction) light.x = d.x, light.y = d.y;
    if (auto r = rotation_of(rig.get())) {  // the revolution turns it clockwise
        double a = (*r)[2] * M_PI / 180, x = light.x, y = light.y;
        light.x = x * std::cos(a) - y * std::sin(a), light.y = x * std::sin(a) + y * std::cos(a);
    }
    double length = std::hypot(light.x, light.y);
    light.x /= length, light.y /= length;
    using T = struct en::LightRigPresetType;
    switch (member_of(rig.get(), prop::LightType).value_or(T::NotDefined)) {
        case T::Flat: case T::LegacyFlat1: case T::LegacyFlat2: case T::LegacyFlat3: case T::LegacyFlat4:
            light.contrast = 0; break;
        case T::Harsh: case T::Contrasting: case T::LegacyHarsh1: case T::LegacyHarsh2: case T::LegacyHarsh3:
        case T::LegacyHarsh4: light.contrast = 1; break;
        case T::Soft: case T::Flood: case T::BrightRoom: case T::Balanced: case T::Glow: light.contrast = 0.45; break;
        default: break;
    }
    return light;
}

// A colour darkened (`light` under 1) or lightened toward white (over 1).
void set_shade(cairo_t* cr, const fill::Argb& c, double light) {
    auto part = [&](uint8_t v) {
        double x = v / 255.0;
        return light <= 1 ? x * std::max(light, 0.0) : x + (1 - x) * std::min(light - 1, 1.0);
    };
    cairo_set_source_rgb(cr, part(c.r), part(c.g), part(c.b));
}

// The current path flattened into polygons in device space.
std::vector<std::vector<Pt>> device_polygons(cairo_t* cr) {
    std::vector<std::vector<Pt>> out;
    cairo_path_t* path = cairo_copy_path_flat(cr);
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t& d = path->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO) out.emplace_back();
        if (d.header.type != CAIRO_PATH_MOVE_TO && d.header.type != CAIRO_PATH_LINE_TO) continue;
        if (out.empty()) out.emplace_back();
        Pt p{path->data[i + 1].point.x, path->data[i + 1].point.y};
        cairo_user_to_device(cr, &p.x, &p.y);
        if (out.back().empty() || std::hypot(p.x - out.back().back().x, p.y - out.back().back().y) > 1e-6)
            out.back().push_back(p);
    }
    cairo_path_destroy(path);
    out.erase(std::remove_if(out.begin(), out.end(), [](const auto& p) { return p.size() < 3; }), out.end());
    return out;
}

void trace(cairo_t* cr, const std::vector<Pt>& polygon) {
    cairo_move_to(cr, polygon.front().x, polygon.front().y);
    for (const Pt& p : polygon) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

}  // namespace

void paint_extrusion(cairo_t* cr, const gen::GenObject& shape) {
    Gen format = slides::property(shape, prop::ThreeDFormat);
    if (!format) return;
    Gen bottom = slides::property(*format, prop::BevelBottom);
    std::optional<int64_t> bottom_type = member_of(bottom.get(), prop::BevelType);
    double bottom_width = bottom_type && *bottom_type != Bevels::NotDefined ? positive_number(*bottom, prop::Width) : 0;
    double bottom_height = bottom_width > 0 ? positive_number(*bottom, prop::Height) : 0;
    double depth = std::max(positive_number(*format, prop::ExtrusionHeight), positive_number(*format, prop::Depth));
    depth += bottom_height;
    double contour = std::min(positive_number(*format, prop::ContourWidth), 1000.0);
    Gen camera = slides::property(*format, prop::Camera);
    std::optional<Direction> direction = camera_direction(camera.get());
    bool deep = depth > 0 && direction && (direction->x != 0 || direction->y != 0);
    if (!deep && !(contour > 0)) return;
    std::vector<std::vector<Pt>> polygons = device_polygons(cr);
    if (polygons.empty()) return;
    // lengths in device units: the page's scale without the shape's own turn
    double ux = 1, uy = 0;
    cairo_user_to_device_distance(cr, &ux, &uy);
    double scale = std::hypot(ux, uy);
    depth = std::min(depth, 4000.0) * scale;
    Pt d{deep ? direction->x * depth : 0, deep ? direction->y * depth : 0};
    // Under a perspective camera the back is smaller about the shape's centre, as its field of view says.
    double lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
    for (const auto& polygon : polygons)
        for (const Pt& p : polygon) {
            lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
            lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
        }
    Pt centre{(lo_x + hi_x) / 2, (lo_y + hi_y) / 2};
    double shrink = 1;
    if (deep && direction->perspective) {
        double fov = camera ? positive_number(*camera, prop::FieldOfViewAngle) : 0;
        fov = std::clamp(fov > 0 ? fov : 45.0, 1.0, 179.0) * M_PI / 180;
        double reach = std::max(std::hypot(hi_x - lo_x, hi_y - lo_y), 1.0);
        shrink = std::clamp(1 / (1 + depth * std::tan(fov / 2) / reach), 0.2, 1.0);
    }
    auto back = [&](const Pt& p) {
        return Pt{centre.x + (p.x - centre.x) * shrink + d.x, centre.y + (p.y - centre.y) * shrink + d.y};
    };
    auto trace_back = [&](const std::vector<Pt>& polygon) {
        std::vector<Pt> far;
        for (const Pt& p : polygon) far.push_back(back(p));
        trace(cr, far);
    };

    fill::Argb side{255, 0x44, 0x72, 0xC4};
    Gen colour = slides::property(*format, prop::ExtrusionColor);
    if (colour && colour->has(prop::ColorType)) side = fill::effective_colour(*colour);
    else if (fill::Fill f = fill::shape_fill(shape); f.kind == fill::FillKind::solid) side = f.colour;
    Light light = light_of(format.get());

    cairo_path_t* kept = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_new_path(cr);
    for (const auto& polygon : polygons) trace(cr, polygon);
    // Which way is out of an outline: the side of its longest edge the shape
    // does not fill (a hole's sides face into the hole).
    auto outward = [&](const std::vector<Pt>& polygon) {
        std::size_t longest = 0;
        double best = -1;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Pt &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
            if (double length = std::hypot(b.x - a.x, b.y - a.y); length > best) best = length, longest = i;
        }
        if (!(best > 0)) return 1.0;
        const Pt &a = polygon[longest], &b = polygon[(longest + 1) % polygon.size()];
        double ex = (b.x - a.x) / best, ey = (b.y - a.y) / best;
        return cairo_in_fill(cr, (a.x + b.x) / 2 + ey * 0.75, (a.y + b.y) / 2 - ex * 0.75) ? -1.0 : 1.0;
    };
    // The sides that face the viewer: where the back edge lies outside the front one.
    struct Face {
        std::array<Pt, 4> corners;
        double order, lit;
    };
    std::vector<Face> faces;
    if (deep)
        for (const auto& polygon : polygons) {
            double sense = outward(polygon);
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Pt &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
                double ex = b.x - a.x, ey = b.y - a.y, length = std::hypot(ex, ey);
                if (!(length > 1e-9)) continue;
                Pt n{sense * ey / length, -sense * ex / length};  // outward
                Pt a2 = back(a), b2 = back(b);
                double away = n.x * ((a2.x + b2.x) - (a.x + b.x)) / 2 + n.y * ((a2.y + b2.y) - (a.y + b.y)) / 2;
                if (!(away > 1e-9)) continue;
                faces.push_back({{a, b, b2, a2}, ((a.x + b.x) * d.x + (a.y + b.y) * d.y) / 2,
                                 0.55 + 0.35 * light.contrast * (n.x * light.x + n.y * light.y)});
            }
        }
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.order < b.order; });

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // the contour: a band around the front, the back and the sides between them
    if (contour > 0) {
        Gen contour_colour = slides::property(*format, prop::ContourColor);
        fill::Argb c = contour_colour && contour_colour->has(prop::ColorType) ? fill::effective_colour(*contour_colour)
                                                                             : fill::Argb{255, 0, 0, 0};
        cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        cairo_set_line_width(cr, 2 * contour * scale);
        cairo_new_path(cr);
        for (const auto& polygon : polygons) {
            trace(cr, polygon);
            if (deep) trace_back(polygon);
        }
        for (const Face& f : faces) trace(cr, {f.corners.begin(), f.corners.end()});
        cairo_stroke(cr);
    }
    if (deep) {
        // the back, then the sides from the farthest; seams closed by a hairline in the side's shade
        cairo_new_path(cr);
        for (const auto& polygon : polygons) trace_back(polygon);
        set_shade(cr, side, 0.4);
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.75);
        for (const Face& f : faces) {
            cairo_new_path(cr);
            trace(cr, {f.corners.begin(), f.corners.end()});
            set_shade(cr, side, f.lit);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
        }
        // the bottom bevel: a rim as wide as the bevel along the back's outline, outside the front
        if (bottom_width > 0) {
            cairo_save(cr);
            double x0, y0, x1, y1;
            cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
            cairo_new_path(cr);
            cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
            for (const auto& polygon : polygons) trace(cr, polygon);
            cairo_clip(cr);
            cairo_new_path(cr);
            for (const auto& polygon : polygons) trace_back(polygon);
            cairo_set_line_width(cr, 2 * std::min(bottom_width, 1000.0) * scale * shrink);
            set_shade(cr, side, 0.3);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, kept);
    cairo_path_destroy(kept);
}

void paint_bevel(cairo_t* cr, const gen::GenObject& shape) {
    Gen format = slides::property(shape, prop::ThreeDFormat);
    Gen bevel = format ? slides::property(*format, prop::BevelTop) : nullptr;
    std::optional<int64_t> type = member_of(bevel.get(), prop::BevelType);
    double width = bevel ? positive_number(*bevel, prop::Width) : 0;
    if (!type || *type == Bevels::NotDefined || !(width > 0)) return;
    width = std::min(width, 1000.0);
    // lit on the side the light comes from, shaded on the other: a gradient across the shape
    Light light = light_of(format.get());
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    double lx = light.x, ly = light.y;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_matrix_invert(&m);  // the light's page direction in shape units
    cairo_matrix_transform_distance(&m, &lx, &ly);
    double length = std::hypot(lx, ly);
    if (length > 0) lx /= length, ly /= length;
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, reach = std::hypot(x1 - x0, y1 - y0) / 2;
    cairo_pattern_t* rim =
        cairo_pattern_create_linear(cx + lx * reach, cy + ly * reach, cx - lx * reach, cy - ly * reach);
    double contrast = light.contrast;
    cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.35 + 0.2 * contrast);
    cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 1, 0.35 * (1 - 0.5 * contrast));
    cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0.3 * contrast);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 2 * width);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(rim);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

}  // namespace velmora::standin::render
