#include "presentation/render/three_d_render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "presentation/fill/fill_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/model/access.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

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

// A turn in space: x to the right, y down, z toward the viewer.
struct Turn3 {
    std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    std::array<double, 3> operator()(double x, double y, double z) const {
        return {m[0][0] * x + m[0][1] * y + m[0][2] * z, m[1][0] * x + m[1][1] * y + m[1][2] * z,
                m[2][0] * x + m[2][1] * y + m[2][2] * z};
    }
};

// The turn of a rotation (latitude, longitude, revolution in degrees): the
// latitude about the horizontal (positive shows the top), then the longitude
// about the vertical (positive shows the left), then the revolution
// clockwise about the line of sight.
Turn3 turn_of(const std::array<double, 3>& r) {
    double b = -r[0] * M_PI / 180, a = -r[1] * M_PI / 180, c = r[2] * M_PI / 180;
    using M = std::array<std::array<double, 3>, 3>;
    M x{{{1, 0, 0}, {0, std::cos(b), -std::sin(b)}, {0, std::sin(b), std::cos(b)}}};
    M y{{{std::cos(a), 0, -std::sin(a)}, {0, 1, 0}, {std::sin(a), 0, std::cos(a)}}};
    M z{{{std::cos(c), -std::sin(c), 0}, {std::sin(c), std::cos(c), 0}, {0, 0, 1}}};
    auto times = [](const M& p, const M& q) {
        M out{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) out[i][j] += p[i][k] * q[k][j];
        return out;
    };
    return Turn3{times(z, times(y, x))};
}

// What a camera shows: an oblique view (the front as it is, the depth swept
// back along a page direction per point of depth, smaller at the back in
// perspective), else a turn of the whole shape, in perspective or not, and
// the camera's zoom.
struct View {
    double x = 0, y = 0;  // the oblique views' depth direction
    bool turned = false, perspective = false;
    Turn3 turn;
    double zoom = 1, fov = 45;
};

View view_of(const gen::GenObject* camera) {
    using C = struct en::CameraPresetType;
    constexpr double o = 0.5;  // oblique foreshortening
    static const struct { int64_t preset; double x, y; bool perspective; } kOblique[] = {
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
        {C::LegacyPerspectiveFront, 0, 0, true},
    };
    // the turned presets' rotation (latitude, longitude): isometric views turn
    // 35.26 degrees and 45 toward the sides they show, perspective views 30
    // (20 for the moderate ones)
    constexpr double il = 35.26, io = 45, p = 30, q = 20;
    static const struct { int64_t preset; double lat, lon; bool perspective; } kTurned[] = {
        {C::IsometricTopUp, il, -io, false}, {C::IsometricTopDown, il, io, false},
        {C::IsometricBottomUp, -il, -io, false}, {C::IsometricBottomDown, -il, io, false},
        {C::IsometricLeftUp, il, io, false}, {C::IsometricLeftDown, -il, io, false},
        {C::IsometricRightUp, il, -io, false}, {C::IsometricRightDown, -il, -io, false},
        {C::PerspectiveAbove, -p, 0, true}, {C::PerspectiveBelow, p, 0, true}, {C::PerspectiveLeft, 0, -p, true},
        {C::PerspectiveRight, 0, p, true}, {C::PerspectiveAboveLeftFacing, -p, -p, true},
        {C::PerspectiveAboveRightFacing, -p, p, true}, {C::PerspectiveContrastingLeftFacing, -q, -p, true},
        {C::PerspectiveContrastingRightFacing, -q, p, true}, {C::PerspectiveHeroicLeftFacing, q, -p, true},
        {C::PerspectiveHeroicRightFacing, q, p, true}, {C::PerspectiveHeroicExtremeLeftFacing, p, -p, true},
        {C::PerspectiveHeroicExtremeRightFacing, p, p, true}, {C::PerspectiveRelaxed, -p, 0, true},
        {C::PerspectiveRelaxedModerately, -q, 0, true}, {C::PerspectiveFront, 0, 0, true},
    };
    View view;
    std::optional<int64_t> preset = member_of(camera, prop::CameraType);
    std::optional<std::array<double, 3>> rotation;
    for (const auto& d : kOblique)
        if (preset && d.preset == *preset) view.x = d.x, view.y = d.y, view.perspective = d.perspective;
    for (const auto& d : kTurned)
        if (preset && d.preset == *preset) {
            view.perspective = d.perspective;
            if (d.lat != 0 || d.lon != 0) rotation = {d.lat, d.lon, 0};
        }
    if (auto r = rotation_of(camera)) rotation = r;  // the camera's own rotation in place of its preset's
    if (rotation) view.turned = true, view.turn = turn_of(*rotation), view.x = view.y = 0;
    if (double zoom = camera ? positive_number(*camera, prop::Zoom) : 0; zoom > 0 && zoom != 1)
        view.zoom = std::min(zoom, 100.0), view.turned = true;
    if (double fov = camera ? positive_number(*camera, prop::FieldOfViewAngle) : 0; fov > 0) view.fov = fov;
    view.fov = std::clamp(view.fov, 1.0, 179.0) * M_PI / 180;
    return view;
}

// Where a turned view puts a point of the page (in device space, z toward
// the viewer) about the shape's centre; in perspective from a distance at
// which the shape fills the field of view.
struct Projection {
    Pt centre{0, 0};
    Turn3 turn;
    double zoom = 1, distance = 0;  // 0: no perspective
    Pt operator()(const Pt& p, double z) const {
        auto q = turn(p.x - centre.x, p.y - centre.y, z);
        double f = distance > 0 ? distance / std::max(distance - q[2], 0.05 * distance) : 1;
        return {centre.x + zoom * f * q[0], centre.y + zoom * f * q[1]};
    }
};

// The corners of the shape's box in device space.
std::array<Pt, 4> device_box(cairo_t* cr, double width, double height) {
    std::array<Pt, 4> corners{Pt{0, 0}, Pt{width, 0}, Pt{width, height}, Pt{0, height}};
    for (Pt& p : corners) cairo_user_to_device(cr, &p.x, &p.y);
    return corners;
}

Projection projection_of(const View& view, const std::array<Pt, 4>& box) {
    Projection projection;
    projection.turn = view.turn;
    projection.zoom = view.zoom;
    projection.centre = {(box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2};
    if (view.perspective) {
        double reach = std::max(std::hypot(box[2].x - box[0].x, box[2].y - box[0].y), 1.0);
        projection.distance = reach / (2 * std::tan(view.fov / 2));
    }
    return projection;
}

// The page map that best fits (least squares over the box's corners) the
// projection of the plane at depth z: exact without perspective.
cairo_matrix_t plane_map(const Projection& projection, const std::array<Pt, 4>& box, double z) {
    Pt pm{0, 0}, qm{0, 0};
    std::array<Pt, 4> q;
    for (std::size_t k = 0; k < 4; ++k) {
        q[k] = projection(box[k], z);
        pm.x += box[k].x / 4, pm.y += box[k].y / 4, qm.x += q[k].x / 4, qm.y += q[k].y / 4;
    }
    double s00 = 0, s01 = 0, s11 = 0, t00 = 0, t01 = 0, t10 = 0, t11 = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        double px = box[k].x - pm.x, py = box[k].y - pm.y, qx = q[k].x - qm.x, qy = q[k].y - qm.y;
        s00 += px * px, s01 += px * py, s11 += py * py;
        t00 += qx * px, t01 += qx * py, t10 += qy * px, t11 += qy * py;
    }
    cairo_matrix_t m;
    double det = s00 * s11 - s01 * s01;
    if (!(std::fabs(det) > 1e-12)) {
        cairo_matrix_init_translate(&m, qm.x - pm.x, qm.y - pm.y);
        return m;
    }
    double i00 = s11 / det, i01 = -s01 / det, i11 = s00 / det;
    m.xx = t00 * i00 + t01 * i01, m.xy = t00 * i01 + t01 * i11;
    m.yx = t10 * i00 + t11 * i01, m.yy = t10 * i01 + t11 * i11;
    m.x0 = qm.x - (m.xx * pm.x + m.xy * pm.y), m.y0 = qm.y - (m.yx * pm.x + m.yy * pm.y);
    return m;
}

// The light: the direction it comes from (a unit vector, z toward the
// viewer) and how much the faces' shading differs with it.
struct Light {
    double x = 0, y = -1, z = 0;
    double contrast = 0.7;
};
Light light_of(const gen::GenObject* format) {
    Light light;
    Gen rig = format ? model::get(*format, field::LightRig) : nullptr;
    using D = struct en::LightingDirection;
    static const struct { int64_t direction; double x, y; } kFrom[] = {
        {D::TopLeft, -1, -1}, {D::Top, 0, -1}, {D::TopRight, 1, -1}, {D::Right, 1, 0},
        {D::BottomRight, 1, 1}, {D::Bottom, 0, 1}, {D::BottomLeft, -1, 1}, {D::Left, -1, 0}};
    if (std::optional<int64_t> direction = member_of(rig.get(), prop::Direction))
        for (const auto& d : kFrom)
            if (d.direction == *direction) light.x = d.x, light.y = d.y;
    if (auto r = rotation_of(rig.get())) {  // turned as a camera's rotation turns a shape
        auto turned = turn_of(*r)(light.x, light.y, light.z);
        light.x = turned[0], light.y = turned[1], light.z = turned[2];
    }
    double length = std::hypot(light.x, light.y, light.z);
    light.x /= length, light.y /= length, light.z /= length;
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

namespace {

// The extrusion's depth in points: the extrusion's or the depth, with the bottom bevel's height.
struct Depth {
    double depth = 0, bottom_width = 0;
};
Depth depth_of(const gen::GenObject& format) {
    Gen bottom = model::get(format, field::BevelBottom);
    std::optional<int64_t> bottom_type = member_of(bottom.get(), prop::BevelType);
    Depth d;
    d.bottom_width = bottom_type && *bottom_type != Bevels::NotDefined ? positive_number(*bottom, prop::Width) : 0;
    double bottom_height = d.bottom_width > 0 ? positive_number(*bottom, prop::Height) : 0;
    d.depth = std::max(positive_number(format, prop::ExtrusionHeight), positive_number(format, prop::Depth));
    d.depth = std::min(d.depth + bottom_height, 4000.0);
    return d;
}

double device_scale(cairo_t* cr) {  // the page's scale without the shape's own turn
    double ux = 1, uy = 0;
    cairo_user_to_device_distance(cr, &ux, &uy);
    return std::hypot(ux, uy);
}

Pt mapped(const cairo_matrix_t& m, Pt p) {
    cairo_matrix_transform_point(&m, &p.x, &p.y);
    return p;
}

}  // namespace

std::optional<CameraTurn> camera_turn(cairo_t* cr, const gen::GenObject& shape, double width, double height) {
    Gen format = model::get(shape, field::ThreeDFormat);
    if (!format) return std::nullopt;
    Gen camera = model::get(*format, field::Camera);
    View view = view_of(camera.get());
    if (!view.turned) return std::nullopt;
    std::array<Pt, 4> box = device_box(cr, width, height);
    CameraTurn turn;
    turn.map = plane_map(projection_of(view, box), box, 0);
    // a face seen edge-on shows nothing; seen from behind, a shape with depth shows its back
    double scale = device_scale(cr), det = turn.map.xx * turn.map.yy - turn.map.xy * turn.map.yx;
    turn.shown = std::fabs(det) > 1e-3 * scale * scale && !(view.turn.m[2][2] < 0 && depth_of(*format).depth > 0);
    return turn;
}

void paint_extrusion(cairo_t* cr, const gen::GenObject& shape, double width, double height) {
    Gen format = model::get(shape, field::ThreeDFormat);
    if (!format) return;
    auto [depth, bottom_width] = depth_of(*format);
    double contour = std::min(positive_number(*format, prop::ContourWidth), 1000.0);
    Gen camera = model::get(*format, field::Camera);
    View view = view_of(camera.get());
    const bool rotated = view.turned && view.turn.m[2][2] != 1;
    bool deep = depth > 0 && (rotated || view.x != 0 || view.y != 0);
    if (!deep && !(contour > 0)) return;
    std::vector<std::vector<Pt>> polygons = device_polygons(cr);
    if (polygons.empty()) return;
    const double scale = device_scale(cr);
    depth *= scale;
    // The front and the back as page maps: an oblique view keeps the front and
    // moves the back along its direction, smaller about the outline's centre in
    // perspective as the field of view says; a turned view projects both.
    cairo_matrix_t front, back;
    Pt d{view.x * depth, view.y * depth};
    double shrink = 1;
    if (view.turned) {
        std::array<Pt, 4> box = device_box(cr, width, height);
        Projection projection = projection_of(view, box);
        front = plane_map(projection, box, 0);
        back = plane_map(projection, box, -depth);
        Pt at = mapped(back, projection.centre), from = mapped(front, projection.centre);
        d = {at.x - from.x, at.y - from.y};
        shrink = std::sqrt(std::fabs(back.xx * back.yy - back.xy * back.yx) /
                           std::max(std::fabs(front.xx * front.yy - front.xy * front.yx), 1e-12));
    } else {
        double lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
        for (const auto& polygon : polygons)
            for (const Pt& p : polygon) {
                lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
                lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
            }
        Pt centre{(lo_x + hi_x) / 2, (lo_y + hi_y) / 2};
        if (deep && view.perspective) {
            double reach = std::max(std::hypot(hi_x - lo_x, hi_y - lo_y), 1.0);
            shrink = std::clamp(1 / (1 + depth * std::tan(view.fov / 2) / reach), 0.2, 1.0);
        }
        cairo_matrix_init_identity(&front);
        cairo_matrix_init(&back, shrink, 0, 0, shrink, centre.x * (1 - shrink) + d.x, centre.y * (1 - shrink) + d.y);
    }
    auto trace_mapped = [&](const cairo_matrix_t& m, const std::vector<Pt>& polygon) {
        std::vector<Pt> to;
        to.reserve(polygon.size());
        for (const Pt& p : polygon) to.push_back(mapped(m, p));
        trace(cr, to);
    };

    fill::Argb side{255, 0x44, 0x72, 0xC4};
    Gen colour = model::property(*format, prop::ExtrusionColor);
    if (colour && colour->has(prop::ColorType)) side = fill::effective_colour(*colour);
    else if (fill::Fill f = fill::shape_fill(shape); f.kind == fill::FillKind::solid) side = f.colour;
    Light light = light_of(format.get());
    auto lit = [&](double nx, double ny, double nz) {
        auto n = view.turn(nx, ny, nz);
        return 0.55 + 0.35 * light.contrast * (n[0] * light.x + n[1] * light.y + n[2] * light.z);
    };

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
    // The sides that face the viewer: where the back edge lies outside the
    // front one (the front's sense kept unless the view mirrors it).
    const double mirrored = view.turned && view.turn.m[2][2] < 0 ? -1 : 1;
    struct Face {
        std::array<Pt, 4> corners;
        double order, lit;
    };
    std::vector<Face> faces;
    if (deep)
        for (const auto& polygon : polygons) {
            double out = outward(polygon), sense = out * mirrored;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Pt &a0 = polygon[i], &b0 = polygon[(i + 1) % polygon.size()];
                Pt a = mapped(front, a0), b = mapped(front, b0);
                double ex = b.x - a.x, ey = b.y - a.y, length = std::hypot(ex, ey);
                if (!(length > 1e-9)) continue;  // seen end-on, its side edge-on
                Pt n{sense * ey / length, -sense * ex / length};  // outward on the page
                Pt a2 = mapped(back, a0), b2 = mapped(back, b0);
                double away = n.x * ((a2.x + b2.x) - (a.x + b.x)) / 2 + n.y * ((a2.y + b2.y) - (a.y + b.y)) / 2;
                if (!(away > 1e-9)) continue;
                double order = view.turned ? view.turn((a0.x + b0.x) / 2, (a0.y + b0.y) / 2, -depth / 2)[2]
                                           : ((a.x + b.x) * d.x + (a.y + b.y) * d.y) / 2;
                double e0x = b0.x - a0.x, e0y = b0.y - a0.y, l0 = std::hypot(e0x, e0y);
                faces.push_back({{a, b, b2, a2}, order, lit(out * e0y / l0, -out * e0x / l0, 0)});
            }
        }
    std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.order < b.order; });

    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // the contour: a band around the front, the back and the sides between them
    if (contour > 0) {
        Gen contour_colour = model::property(*format, prop::ContourColor);
        fill::Argb c = contour_colour && contour_colour->has(prop::ColorType) ? fill::effective_colour(*contour_colour)
                                                                             : fill::Argb{255, 0, 0, 0};
        cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        cairo_set_line_width(cr, 2 * contour * scale);
        cairo_new_path(cr);
        for (const auto& polygon : polygons) {
            trace_mapped(front, polygon);
            if (deep) trace_mapped(back, polygon);
        }
        for (const Face& f : faces) trace(cr, {f.corners.begin(), f.corners.end()});
        cairo_stroke(cr);
    }
    if (deep) {
        // the back, then the sides from the farthest; seams closed by a hairline in the side's shade.
        // Seen from behind, the back comes last, lit as it faces.
        const bool behind = view.turned && view.turn.m[2][2] < 0;
        auto paint_back = [&](double shade) {
            cairo_new_path(cr);
            for (const auto& polygon : polygons) trace_mapped(back, polygon);
            set_shade(cr, side, shade);
            cairo_fill(cr);
        };
        if (!behind) paint_back(0.4);
        cairo_set_line_width(cr, 0.75);
        for (const Face& f : faces) {
            cairo_new_path(cr);
            trace(cr, {f.corners.begin(), f.corners.end()});
            set_shade(cr, side, f.lit);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
        }
        if (behind) paint_back(lit(0, 0, -1));
        // the bottom bevel: a rim as wide as the bevel along the back's outline, outside the front
        if (bottom_width > 0) {
            cairo_save(cr);
            double x0, y0, x1, y1;
            cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
            cairo_new_path(cr);
            cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
            if (!behind)
                for (const auto& polygon : polygons) trace_mapped(front, polygon);
            cairo_clip(cr);
            cairo_new_path(cr);
            for (const auto& polygon : polygons) trace_mapped(back, polygon);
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
    Gen format = model::get(shape, field::ThreeDFormat);
    Gen bevel = format ? model::get(*format, field::BevelTop) : nullptr;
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
