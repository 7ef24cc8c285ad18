// Shape effects and picture operations on a slide picture, drawn plainly:
// a shape's own effects, else those of the theme's effect style its style
// refers to. An outer or preset shadow or a glow is cast by
// what the shape draws (its fill, line, picture and text) as a mask, offset
// or grown by the glow's radius, a shadow scaled and skewed about its
// alignment point, blurred by a box filter and painted in its colour; an
// inner shadow is the outline's mask's inverse inside the outline; a fill
// overlay blends its fill over the shape's drawing, a blur blurs it (within
// its box unless it grows), a soft edge fades it towards its outline; a
// reflection is the drawing scaled (mirrored) and skewed about its
// alignment point and moved in its direction, fading from its start to its
// end opacity between its start and end positions, blurred by its radius; the operations (grey scale, bi-level, the alpha operations, tint,
// duotone, luminance, colour change and replace, HSL, fill overlay) are
// per-pixel arithmetic on straight colours, a blur operation blurs the image.
#include "presentation/render/effects_render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gen_formatting_enums_delegates.h"
#include "gen/member_table.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/render/effect_raster.h"
#include "presentation/render/output_hooks.h"
#include "presentation/model/access.h"
#include "presentation/theme/style_lists.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render {

namespace {

namespace fl = fill;
using Gen = std::shared_ptr<gen::GenObject>;

constexpr double kPi = 3.14159265358979323846;
// An offset farther than this many pixels shows nothing of a shadow.
constexpr double kMaxOffset = 1e6;

// A value as a finite number (NaN and infinities would leave cairo's
// context failing for good): the fallback for those and for none.
double number(const gen::GenObject& object, const char* name, double fallback = 0) {
    gen::Value value = object.get(name);
    double v = fallback;
    if (auto* d = std::get_if<double>(&value)) v = *d;
    if (auto* i = std::get_if<int64_t>(&value)) v = static_cast<double>(*i);
    return std::isfinite(v) ? v : fallback;
}

namespace en = velmora::standin::enums::Velmora::Dudeze;

constexpr const char* kEffects[] = {prop::BlurEffect,        prop::FillOverlayEffect, prop::GlowEffect,
                                    prop::InnerShadowEffect, prop::OuterShadowEffect, prop::PresetShadowEffect,
                                    prop::ReflectionEffect,  prop::SoftEdgeEffect};

bool has_effects(const gen::GenObject& format) {
    for (const char* name : kEffects)
        if (model::property(format, name)) return true;
    return false;
}

// The shape's effects: its own effect format's when it has any, else those
// of the theme's effect style its shape style refers to.
Gen effect_format_of(const gen::GenObject& shape) {
    Gen own = model::get(shape, field::EffectFormat);
    if (own && has_effects(*own)) return own;
    Gen style = fl::has_style(shape) ? model::get(shape, field::ShapeStyle) : nullptr;
    gen::Value index = style ? style->get(prop::EffectStyleIndex) : gen::Value{};
    uint64_t number = 0;
    if (auto* i = std::get_if<int64_t>(&index)) number = *i > 0 ? static_cast<uint64_t>(*i) : 0;
    if (auto* u = std::get_if<uint64_t>(&index)) number = *u;
    Gen themed = theme::style_of_list(shape, theme::kEffectStyles, number);
    return themed ? model::get(*themed, field::EffectFormat) : nullptr;
}

Gen effect_of(const gen::GenObject& shape, const char* name) {
    Gen format = effect_format_of(shape);
    return format ? model::property(*format, name) : nullptr;
}

fl::Argb colour_of(const gen::GenObject& effect, const char* name, fl::Argb fallback) {
    Gen format = model::property(effect, name);
    return format ? fl::effective_colour(*format) : fallback;
}

// The current path as an alpha mask in device pixels, blurred by `radius`
// device pixels, `extra` more each way; null when it would be empty or too
// large. `x`, `y`: its device origin.
cairo_surface_t* path_mask(cairo_t* cr, double radius, double& x, double& y, double extra = 0) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    double left, top, right, bottom;
    device_bounds(cr, x1, y1, x2, y2, left, top, right, bottom);
    double pad = std::ceil(2 * radius + extra) + 2;
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return nullptr;
    x = std::floor(left - pad), y = std::floor(top - pad);
    double w = std::ceil(right + pad) - x, h = std::ceil(bottom + pad) - y;
    if (!(w >= 1 && h >= 1 && w <= kMaxRasterSide && h <= kMaxRasterSide)) return nullptr;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(w), static_cast<int>(h));
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(mask);
        return nullptr;
    }
    cairo_t* m = cairo_create(mask);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    matrix.x0 -= x, matrix.y0 -= y;
    cairo_set_matrix(m, &matrix);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_append_path(m, path);
    cairo_path_destroy(path);
    cairo_set_fill_rule(m, cairo_get_fill_rule(cr));
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    blur_surface(mask, radius);
    return mask;
}

// The linear scale of a transform: how long a point is on the target.
double scale_of(const cairo_matrix_t& m) {
    return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
}

void paint_mask(cairo_t* cr, cairo_surface_t* mask, double x, double y, fl::Argb colour) {
    name_by_content(cr, mask);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
    cairo_mask_surface(cr, mask, x, y);
    cairo_restore(cr);
}

// The point of a box a RectangleAlignment names: its column and row in
// halves of the box (0 left or top, 1 the middle, 2 right or bottom).
struct Anchor {
    int column, row;
};
constexpr gen::MemberRow<Anchor> kAnchors[] = {
    {en::RectangleAlignment::TopLeft, {0, 0}},    {en::RectangleAlignment::Top, {1, 0}},
    {en::RectangleAlignment::TopRight, {2, 0}},   {en::RectangleAlignment::Left, {0, 1}},
    {en::RectangleAlignment::Center, {1, 1}},     {en::RectangleAlignment::Right, {2, 1}},
    {en::RectangleAlignment::BottomLeft, {0, 2}}, {en::RectangleAlignment::Bottom, {1, 2}},
    {en::RectangleAlignment::BottomRight, {2, 2}},
};

// The point an effect's RectangleAlign names (the bottom edge's middle when
// unset or not defined).
Anchor anchor_of(const gen::GenObject& effect) {
    gen::Value held = effect.get(prop::RectangleAlign);
    auto* value = std::get_if<int64_t>(&held);
    const Anchor* anchor = value ? gen::member_row(kAnchors, *value) : nullptr;
    return anchor ? *anchor : Anchor{1, 2};
}

// A shadow's scale (percentages) and skew (degrees) about the point of the
// path's extents its alignment names (the bottom edge's middle when unset).
cairo_matrix_t shadow_warp(cairo_t* cr, const gen::GenObject& shadow) {
    double sx = number(shadow, prop::ScaleHorizontal, 100) / 100, sy = number(shadow, prop::ScaleVertical, 100) / 100;
    double kx = std::clamp(number(shadow, prop::SkewHorizontal), -89.0, 89.0) * kPi / 180;
    double ky = std::clamp(number(shadow, prop::SkewVertical), -89.0, 89.0) * kPi / 180;
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    const Anchor anchor = anchor_of(shadow);
    double ax = x1 + (x2 - x1) * anchor.column / 2, ay = y1 + (y2 - y1) * anchor.row / 2;
    cairo_matrix_t warp, shape, back;
    cairo_matrix_init_translate(&warp, -ax, -ay);
    cairo_matrix_init(&shape, sx, std::tan(ky) * sy, std::tan(kx) * sx, sy, 0, 0);
    cairo_matrix_multiply(&warp, &warp, &shape);
    cairo_matrix_init_translate(&back, ax, ay);
    cairo_matrix_multiply(&warp, &warp, &back);
    return warp;
}

}  // namespace

void fill_shadow(cairo_t* cr, double dx, double dy, double radius, const fl::Argb& colour) {
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_matrix_transform_distance(&matrix, &dx, &dy);
    const double blur = std::max(0.0, radius) * scale_of(matrix);
    double x = 0, y = 0;
    cairo_surface_t* mask = std::fabs(dx) < kMaxOffset && std::fabs(dy) < kMaxOffset ? path_mask(cr, blur, x, y) : nullptr;
    cairo_new_path(cr);
    if (!mask) return;
    paint_mask(cr, mask, x + dx, y + dy, colour);
    cairo_surface_destroy(mask);
}

namespace {

// Inside the outline, where the outline moved by the offset does not reach:
// the inverse of the offset mask, clipped to the current path (kept).
void inner_shadow(cairo_t* cr, const gen::GenObject& shadow, const cairo_matrix_t& page) {
    double distance = number(shadow, prop::Distance), direction = number(shadow, prop::Direction) * kPi / 180;
    double dx = distance * std::cos(direction), dy = distance * std::sin(direction);
    cairo_matrix_transform_distance(&page, &dx, &dy);
    if (!(std::fabs(dx) < kMaxOffset && std::fabs(dy) < kMaxOffset)) return;
    double x, y;
    double blur_radius = std::max(0.0, number(shadow, prop::BlurRadius)) * scale_of(page);
    cairo_surface_t* mask = path_mask(cr, blur_radius, x, y, std::fabs(dx) + std::fabs(dy));
    if (!mask) return;
    cairo_surface_flush(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) data[row * stride + col] = static_cast<uint8_t>(255 - data[row * stride + col]);
    cairo_surface_mark_dirty(mask);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    paint_mask(cr, mask, x + dx, y + dy, colour_of(shadow, prop::ShadowColor, fl::Argb{}));
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// The offset of a shadow in device units.
bool shadow_offset(const gen::GenObject& shadow, const cairo_matrix_t& page, double& dx, double& dy) {
    double distance = number(shadow, prop::Distance), direction = number(shadow, prop::Direction) * kPi / 180;
    dx = distance * std::cos(direction), dy = distance * std::sin(direction);
    cairo_matrix_transform_distance(&page, &dx, &dy);
    return std::fabs(dx) < kMaxOffset && std::fabs(dy) < kMaxOffset;
}

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

// What a shape draws as an alpha mask: device pixels (`scale` pixels a
// device unit on a document) over the device extents of the current path
// and as much again each way (text may leave its box), grown by `grow`,
// within the clip grown so; null when empty or too large.
Surface drawn_mask(cairo_t* cr, double grow, const std::function<void(cairo_t*)>& draw, double& scale) {
    Surface none(nullptr, &cairo_surface_destroy);
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    double left, top, right, bottom;
    device_bounds(cr, x1, y1, x2, y2, left, top, right, bottom);
    const double extra = std::max(right - left, bottom - top) + grow;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    left = std::max(left - extra, x1 - grow), top = std::max(top - extra, y1 - grow);
    right = std::min(right + extra, x2 + grow), bottom = std::min(bottom + extra, y2 + grow);
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) return none;
    scale = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE ? 1 : 2;
    const double x = std::floor(left), y = std::floor(top);
    const double w = (std::ceil(right) - x) * scale, h = (std::ceil(bottom) - y) * scale;
    if (!(w >= 1 && h >= 1 && w <= kMaxRasterSide && h <= kMaxRasterSide)) return none;
    Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(w), static_cast<int>(h)),
                 &cairo_surface_destroy);
    if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) return none;
    // the mask's device space is the target's
    cairo_surface_set_device_scale(mask.get(), scale, scale);
    cairo_surface_set_device_offset(mask.get(), -x * scale, -y * scale);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m(cairo_create(mask.get()), &cairo_destroy);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    cairo_set_matrix(m.get(), &matrix);
    static const OutputHooks kPlain{};  // text drawn as glyphs, pictures as they are
    ScopedOutputHooks plain(kPlain);
    draw(m.get());
    m.reset();
    cairo_surface_flush(mask.get());
    return mask;
}

// A copy of a mask, in the same device space.
Surface mask_copy(cairo_surface_t* mask) {
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    Surface copy(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h), &cairo_surface_destroy);
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) return Surface(nullptr, &cairo_surface_destroy);
    cairo_surface_flush(copy.get());
    const int from = cairo_image_surface_get_stride(mask), to = cairo_image_surface_get_stride(copy.get());
    for (int row = 0; row < h; ++row)
        std::memcpy(cairo_image_surface_get_data(copy.get()) + row * to, cairo_image_surface_get_data(mask) + row * from,
                    static_cast<size_t>(w));
    cairo_surface_mark_dirty(copy.get());
    double sx, sy, ox, oy;
    cairo_surface_get_device_scale(mask, &sx, &sy);
    cairo_surface_get_device_offset(mask, &ox, &oy);
    cairo_surface_set_device_scale(copy.get(), sx, sy);
    cairo_surface_set_device_offset(copy.get(), ox, oy);
    return copy;
}

// Grows what a mask covers by `radius` pixels each way (a chamfer distance
// from its covered pixels), its edge anti-aliased.
void dilate(cairo_surface_t* mask, double radius) {
    if (!(radius > 0)) return;
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    constexpr int kFar = 1 << 28;
    std::vector<int> d(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) d[size_t(y) * w + x] = data[y * stride + x] >= 128 ? 0 : kFar;
    auto relax = [&](int x, int y, int nx, int ny, int step) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
        int& here = d[size_t(y) * w + x];
        here = std::min(here, d[size_t(ny) * w + nx] + step);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            relax(x, y, x - 1, y, 3), relax(x, y, x - 1, y - 1, 4), relax(x, y, x, y - 1, 3), relax(x, y, x + 1, y - 1, 4);
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x)
            relax(x, y, x + 1, y, 3), relax(x, y, x + 1, y + 1, 4), relax(x, y, x, y + 1, 3), relax(x, y, x - 1, y + 1, 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double cover = std::clamp(radius - d[size_t(y) * w + x] / 3.0 + 0.5, 0.0, 1.0);
            uint8_t& v = data[y * stride + x];
            v = std::max<uint8_t>(v, static_cast<uint8_t>(std::lround(cover * 255)));
        }
    cairo_surface_mark_dirty(mask);
}

// Paints a mask in device space through `device` (a transform of device
// space, the identity for none) in a colour.
void paint_cast(cairo_t* cr, cairo_surface_t* mask, const cairo_matrix_t& device, fl::Argb colour) {
    name_by_content(cr, mask);
    cairo_save(cr);
    cairo_set_matrix(cr, &device);
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
}

// A shadow of the drawing's mask: blurred, scaled and skewed about its
// alignment point of the current path's extents, moved by its offset.
void cast_shadow(cairo_t* cr, cairo_surface_t* drawn, double scale, const gen::GenObject& shadow,
                 const cairo_matrix_t& page, bool blurred) {
    double dx, dy;
    if (!shadow_offset(shadow, page, dx, dy)) return;
    Surface mask = mask_copy(drawn);
    if (!mask) return;
    if (blurred) blur_surface(mask.get(), std::max(0.0, number(shadow, prop::BlurRadius)) * scale_of(page) * scale);
    // the warp of user space as a warp of device space: back to user space, warped, to the device
    cairo_matrix_t warp = shadow_warp(cr, shadow), ctm, device;
    cairo_get_matrix(cr, &ctm);
    cairo_matrix_t inverse = ctm;
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return;
    cairo_matrix_multiply(&device, &inverse, &warp);
    cairo_matrix_multiply(&device, &device, &ctm);
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, dx, dy);
    cairo_matrix_multiply(&device, &device, &shift);
    paint_cast(cr, mask.get(), device, colour_of(shadow, prop::ShadowColor, fl::Argb{}));
}

// A glow of the drawing's mask: grown by its radius, blurred by half of it.
void cast_glow(cairo_t* cr, cairo_surface_t* drawn, double scale, const gen::GenObject& glow, const cairo_matrix_t& page) {
    double radius = number(glow, prop::Radius);
    if (!(radius > 0)) return;
    Surface mask = mask_copy(drawn);
    if (!mask) return;
    dilate(mask.get(), radius * scale_of(page) * scale);
    blur_surface(mask.get(), radius / 2 * scale_of(page) * scale);
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    paint_cast(cr, mask.get(), identity, colour_of(glow, prop::Color, fl::Argb{}));
}

// ---------------------------------------------------------------- picture operations

struct Pixel {
    double a, r, g, b;  // straight, 0..1
};

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double luma(const Pixel& p) {
    return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

// The colour of a hue (degrees) at full saturation and middle lightness.
Pixel hue_colour(double hue) {
    double h = std::fmod(std::fmod(hue, 360) + 360, 360) / 60;
    double x = 1 - std::fabs(std::fmod(h, 2) - 1);
    static const int kOrder[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
    const int* o = kOrder[std::min(5, static_cast<int>(h))];
    double parts[3] = {1, x, 0};
    return {1, parts[o[0]], parts[o[1]], parts[o[2]]};
}

Pixel to_pixel(fl::Argb c) {
    return {c.a / 255.0, c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

// One operation over a pixel; false when the operation changes no pixel here.
struct Operation {
    enum class Kind { gray, bi_level, alpha_bi_level, alpha_ceiling, alpha_floor, alpha_inverse, alpha_fixed,
                      alpha_replace, tint, duotone, luminance, colour_replace, colour_change, hsl, overlay,
                      blur } kind;
    double p = 0, q = 0, r = 0;
    Pixel c1{}, c2{};
    std::optional<int64_t> blend_mode;  // an overlay's FillBlendMode member

    // Hue turned by p degrees, saturation and lightness moved by q and r.
    void shift_hsl(Pixel& x) const {
        double hi = std::max({x.r, x.g, x.b}), lo = std::min({x.r, x.g, x.b});
        double l = (hi + lo) / 2, d = hi - lo, h = 0, s = 0;
        if (d > 0) {
            s = d / (1 - std::fabs(2 * l - 1));
            if (hi == x.r) h = std::fmod((x.g - x.b) / d + 6, 6);
            else if (hi == x.g) h = (x.b - x.r) / d + 2;
            else h = (x.r - x.g) / d + 4;
        }
        h = h * 60 + p, s = clamp01(s + q), l = clamp01(l + r);
        Pixel pure = hue_colour(h);
        double chroma = (1 - std::fabs(2 * l - 1)) * s, base = l - chroma / 2;
        x.r = base + chroma * pure.r, x.g = base + chroma * pure.g, x.b = base + chroma * pure.b;
    }

    // The colour c1 blended over the pixel by its blend mode (else plainly),
    // weighted by its opacity.
    void overlay(Pixel& x) const {
        auto blend = [&](double top, double base) {
            if (!blend_mode) return top;
            switch (*blend_mode) {
            case en::FillBlendMode::Darken: return std::min(top, base);
            case en::FillBlendMode::Lighten: return std::max(top, base);
            case en::FillBlendMode::Multiply: return top * base;
            case en::FillBlendMode::Overlay: return base < 0.5 ? 2 * top * base : 1 - 2 * (1 - top) * (1 - base);
            case en::FillBlendMode::Screen: return 1 - (1 - top) * (1 - base);
            default: return top;
            }
        };
        x.r += (blend(c1.r, x.r) - x.r) * c1.a, x.g += (blend(c1.g, x.g) - x.g) * c1.a;
        x.b += (blend(c1.b, x.b) - x.b) * c1.a;
    }

    void apply(Pixel& x) const {
        switch (kind) {
        case Kind::gray: x.r = x.g = x.b = luma(x); break;
        case Kind::bi_level: x.r = x.g = x.b = luma(x) >= p ? 1 : 0; break;
        case Kind::alpha_bi_level: x.a = x.a >= p ? 1 : 0; break;
        case Kind::alpha_ceiling: x.a = x.a > 0 ? 1 : 0; break;
        case Kind::alpha_floor: x.a = x.a < 1 ? 0 : 1; break;
        case Kind::alpha_inverse: x.a = 1 - x.a; break;
        case Kind::alpha_fixed: x.a = clamp01(x.a * p); break;
        case Kind::alpha_replace: x.a = clamp01(p); break;
        case Kind::tint: {
            double y = luma(x);
            Pixel h = hue_colour(p);
            x.r += (h.r * y - x.r) * q, x.g += (h.g * y - x.g) * q, x.b += (h.b * y - x.b) * q;
            break;
        }
        case Kind::duotone: {
            double y = luma(x);
            x.r = c1.r + (c2.r - c1.r) * y, x.g = c1.g + (c2.g - c1.g) * y, x.b = c1.b + (c2.b - c1.b) * y;
            break;
        }
        case Kind::luminance:
            for (double* v : {&x.r, &x.g, &x.b}) *v = clamp01((*v - 0.5) * (1 + q) + 0.5 + p);
            break;
        case Kind::colour_replace: x.r = c1.r, x.g = c1.g, x.b = c1.b; break;
        case Kind::colour_change:
            if (std::fabs(x.r - c1.r) < p && std::fabs(x.g - c1.g) < p && std::fabs(x.b - c1.b) < p)
                x.r = c2.r, x.g = c2.g, x.b = c2.b, x.a *= c2.a;
            break;
        case Kind::hsl: shift_hsl(x); break;
        case Kind::overlay: overlay(x); break;
        case Kind::blur: break;  // over the whole image, not a pixel
        }
        x.r = clamp01(x.r), x.g = clamp01(x.g), x.b = clamp01(x.b);
    }
};

// The operations of a picture (of a frame or a fill) stored as `format`, those that change pixels, in order;
// `context` the object whose theme colours a fill overlay takes.
std::vector<Operation> operations_of_picture(const gen::GenObject* picture, const gen::GenObject& context,
                                             drawing::RawFormat format) {
    std::vector<Operation> out;
    const gen::GenObject& shape = context;
    Gen list = picture ? model::get(*picture, field::ImageTransform) : nullptr;
    if (!list) return out;
    using K = Operation::Kind;
    for (const Gen& op : model::objects(*list)) {
        const std::string& type = op->type_name();
        std::string name = type.substr(type.rfind('.') + 1);
        Operation o{K::gray};
        if (name == "GrayScale") o.kind = K::gray;
        else if (name == "BiLevel") o = {K::bi_level, number(*op, prop::Threshold)};
        else if (name == "AlphaBiLevel") o = {K::alpha_bi_level, number(*op, prop::Threshold)};
        else if (name == "AlphaCeiling") o.kind = K::alpha_ceiling;
        else if (name == "AlphaFloor") o.kind = K::alpha_floor;
        else if (name == "AlphaInverse") o.kind = K::alpha_inverse;
        else if (name == "AlphaModulateFixed") o = {K::alpha_fixed, number(*op, prop::Amount, 1)};
        else if (name == "AlphaReplace") o = {K::alpha_replace, number(*op, prop::Alpha, 1)};
        else if (name == "Tint") o = {K::tint, number(*op, prop::Hue), number(*op, prop::Amount)};
        else if (name == prop::Luminance) o = {K::luminance, number(*op, prop::Brightness), number(*op, prop::Contrast)};
        else if (name == "Duotone") {
            o.kind = K::duotone;
            o.c1 = to_pixel(colour_of(*op, prop::Color1, fl::Argb{255, 0, 0, 0}));
            o.c2 = to_pixel(colour_of(*op, prop::Color2, fl::Argb{255, 255, 255, 255}));
        } else if (name == "ColorReplace") {
            o.kind = K::colour_replace;
            o.c1 = to_pixel(colour_of(*op, prop::Color, fl::Argb{}));
        } else if (name == "ColorChange") {
            o.kind = K::colour_change;
            // the colour's own pixels; a JPEG's within 15 of it in each channel, as LibreOffice changes them
            o.p = (format == drawing::RawFormat::jpeg ? 15.5 : 0.5) / 255;
            o.c1 = to_pixel(colour_of(*op, prop::FromColor, fl::Argb{}));
            o.c2 = to_pixel(colour_of(*op, prop::ToColor, fl::Argb{}));
        } else if (name == "Blur") {
            o = {K::blur, std::max(0.0, number(*op, prop::Radius))};
        } else if (name == "FillOverlay") {
            Gen format = model::get(*op, field::FillFormat);
            fl::Fill paint = format ? fl::format_fill(*format, fl::Context{&shape, nullptr}) : fl::Fill{};
            if (paint.kind == fl::FillKind::solid) o.c1 = to_pixel(paint.colour);
            else if (paint.kind == fl::FillKind::gradient && !paint.stops.empty()) o.c1 = to_pixel(paint.stops[0].colour);
            else if (paint.kind == fl::FillKind::pattern) o.c1 = to_pixel(paint.fore);
            else continue;  // draws nothing over the picture
            o.kind = K::overlay;
            gen::Value blend = op->get(prop::Blend);
            if (auto* mode = std::get_if<int64_t>(&blend)) o.blend_mode = *mode;
        } else if (name == "HSL") {
            o = {K::hsl, number(*op, prop::Hue), number(*op, prop::Saturation)};
            o.r = number(*op, prop::Luminance);
        } else continue;
        out.push_back(o);
    }
    return out;
}

// The operations of the picture a frame shows.
std::vector<Operation> operations_of(const gen::GenObject& shape, drawing::RawFormat stored) {
    Gen format = model::get(shape, field::PictureFormat);
    Gen picture = format ? model::get(*format, field::Picture) : nullptr;
    return operations_of_picture(picture.get(), shape, stored);
}

// The operations [first, last) applied to every pixel of an ARGB32 surface.
void per_pixel(cairo_surface_t* surface, const Operation* first, const Operation* last) {
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t v = row[x];
            double a = (v >> 24) / 255.0;
            Pixel p{a, 0, 0, 0};
            if (a > 0) p = {a, ((v >> 16) & 255) / 255.0 / a, ((v >> 8) & 255) / 255.0 / a, (v & 255) / 255.0 / a};
            for (const Operation* o = first; o != last; ++o) o->apply(p);
            auto channel = [&](double c) { return static_cast<uint32_t>(std::lround(clamp01(c) * p.a * 255)); };
            row[x] = static_cast<uint32_t>(std::lround(p.a * 255)) << 24 | channel(p.r) << 16 | channel(p.g) << 8 |
                     channel(p.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

bool has_effects(const gen::GenObject& shape) {
    Gen format = effect_format_of(shape);
    if (!format) return false;
    for (const char* name : {prop::OuterShadowEffect, prop::PresetShadowEffect, prop::GlowEffect, prop::InnerShadowEffect,
                             prop::SoftEdgeEffect, prop::ReflectionEffect, prop::BlurEffect, prop::FillOverlayEffect})
        if (model::property(*format, name)) return true;
    return false;
}

bool casts_effects(const gen::GenObject& shape) {
    for (const char* name : {prop::OuterShadowEffect, prop::PresetShadowEffect, prop::GlowEffect})
        if (effect_of(shape, name)) return true;
    return false;
}

void paint_effects_behind(cairo_t* cr, const gen::GenObject& shape, const cairo_matrix_t& page,
                          const std::function<void(cairo_t*)>& draw) {
    Gen shadow = effect_of(shape, prop::OuterShadowEffect), preset = effect_of(shape, prop::PresetShadowEffect);
    Gen g = effect_of(shape, prop::GlowEffect);
    // how far the effects reach beyond the drawing, in device units
    double grow = 2, dx, dy;
    for (const Gen& each : {shadow, preset})
        if (each && shadow_offset(*each, page, dx, dy))
            grow = std::max(grow, std::fabs(dx) + std::fabs(dy) + 2 * std::max(0.0, number(*each, prop::BlurRadius)) * scale_of(page) + 2);
    if (g) grow = std::max(grow, 2 * std::max(0.0, number(*g, prop::Radius)) * scale_of(page) + 2);
    if (!(grow < kMaxRasterSide)) return;
    double scale = 1;
    Surface drawn = drawn_mask(cr, grow, draw, scale);
    if (!drawn) return;
    if (shadow) cast_shadow(cr, drawn.get(), scale, *shadow, page, true);
    if (preset) cast_shadow(cr, drawn.get(), scale, *preset, page, false);  // unblurred
    if (g) cast_glow(cr, drawn.get(), scale, *g, page);
}

void paint_effects_inside(cairo_t* cr, const gen::GenObject& shape, const cairo_matrix_t& page) {
    if (Gen shadow = effect_of(shape, prop::InnerShadowEffect)) inner_shadow(cr, *shadow, page);
}

bool effects_over(const gen::GenObject& shape) {
    for (const char* name : {prop::SoftEdgeEffect, prop::ReflectionEffect, prop::BlurEffect, prop::FillOverlayEffect})
        if (effect_of(shape, name)) return true;
    return false;
}

namespace {

// The cairo operator of each FillBlendMode member.
constexpr gen::MemberRow<cairo_operator_t> kOperators[] = {
    {en::FillBlendMode::Darken, CAIRO_OPERATOR_DARKEN},     {en::FillBlendMode::Lighten, CAIRO_OPERATOR_LIGHTEN},
    {en::FillBlendMode::Multiply, CAIRO_OPERATOR_MULTIPLY}, {en::FillBlendMode::Overlay, CAIRO_OPERATOR_OVERLAY},
    {en::FillBlendMode::Screen, CAIRO_OPERATOR_SCREEN},
};
static_assert(gen::one_row_per_member(kOperators, en::FillBlendMode));

cairo_operator_t blend_operator(const gen::GenObject& overlay) {
    gen::Value held = overlay.get(prop::Blend);
    auto* value = std::get_if<int64_t>(&held);
    return value ? gen::member_row_or(kOperators, *value, CAIRO_OPERATOR_OVER) : CAIRO_OPERATOR_OVER;
}

// A new drawing in place of `drawing` (destroyed) when `changed` made one.
void replace(cairo_pattern_t*& drawing, cairo_pattern_t* changed) {
    if (!changed) return;
    cairo_pattern_destroy(drawing);
    drawing = changed;
}

}  // namespace

void finish_effects(cairo_t* cr, const gen::GenObject& shape, const Box& box) {
    cairo_pattern_t* drawing = cairo_pop_group(cr);
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    if (Gen overlay = effect_of(shape, prop::FillOverlayEffect)) {
        Gen format = model::get(*overlay, field::FillFormat);
        fl::Fill paint = format ? fl::format_fill(*format, fl::Context{&shape, nullptr}) : fl::Fill{};
        replace(drawing, overlaid_drawing(cr, drawing, paint, box, blend_operator(*overlay)));
    }
    if (Gen blur = effect_of(shape, prop::BlurEffect)) {
        gen::Value grow = blur->get(prop::Grow);
        bool grows = !std::holds_alternative<bool>(grow) || std::get<bool>(grow);
        replace(drawing, blurred_drawing(cr, drawing, box, number(*blur, prop::Radius) * scale_of(ctm), grows));
    }
    cairo_save(cr);
    Gen soft = effect_of(shape, prop::SoftEdgeEffect);
    double radius = soft ? number(*soft, prop::Radius) : 0;
    if (radius > 0) {
        // the box's outline as a mask, blurred inwards by the radius
        cairo_new_path(cr);
        double inset = std::min({radius / 2, box.width / 2, box.height / 2});
        cairo_rectangle(cr, box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        double x, y;
        cairo_surface_t* mask = path_mask(cr, radius * scale_of(m), x, y);
        cairo_new_path(cr);
        if (mask) {
            cairo_set_source(cr, drawing);  // locked to the drawing's user space
            cairo_identity_matrix(cr);
            name_by_content(cr, mask);
            cairo_mask_surface(cr, mask, x, y);
            cairo_surface_destroy(mask);
        }
    } else {
        cairo_set_source(cr, drawing);
        cairo_paint(cr);
    }
    cairo_restore(cr);
    if (Gen reflection = effect_of(shape, prop::ReflectionEffect)) {
        // The drawing scaled (a negative scale mirrors it) and skewed about the
        // point of its box its alignment names, then moved by the distance in
        // its direction; unset, it is mirrored about the box's bottom edge and
        // moved down. The opacity goes from its start to its end value between
        // the start and end positions (parts of the height, from the aligned
        // edge); nothing shows past the end.
        const gen::GenObject& r = *reflection;
        double start = clamp01(number(r, prop::StartReflectionOpacity, 50) / 100);
        double end = clamp01(number(r, prop::EndReflectionOpacity) / 100);
        double from = clamp01(number(r, prop::StartPosAlpha) / 100);
        double to = std::max(from, clamp01(number(r, prop::EndPosAlpha, 100) / 100));
        double gap = std::clamp(number(r, prop::Distance), -kMaxOffset, kMaxOffset);
        double direction = (r.has(prop::Direction) ? number(r, prop::Direction) : 90) * kPi / 180;
        double sx = (r.has(prop::ScaleHorizontal) ? number(r, prop::ScaleHorizontal, 100) : 100) / 100;
        double sy = (r.has(prop::ScaleVertical) ? number(r, prop::ScaleVertical, -100) : -100) / 100;
        double kx = std::clamp(number(r, prop::SkewHorizontal), -89.0, 89.0) * kPi / 180;
        double ky = std::clamp(number(r, prop::SkewVertical), -89.0, 89.0) * kPi / 180;
        const Anchor anchor = anchor_of(r);
        double ax = box.x + box.width * anchor.column / 2, ay = box.y + box.height * anchor.row / 2;
        cairo_matrix_t warp, shaped, back;
        cairo_matrix_init_translate(&warp, -ax, -ay);
        cairo_matrix_init(&shaped, sx, std::tan(ky) * sy, std::tan(kx) * sx, sy, 0, 0);
        cairo_matrix_multiply(&warp, &warp, &shaped);
        cairo_matrix_init_translate(&back, ax + gap * std::cos(direction), ay + gap * std::sin(direction));
        cairo_matrix_multiply(&warp, &warp, &back);
        bool usable_warp = std::fabs(warp.xx * warp.yy - warp.xy * warp.yx) > 1e-9;
        if (usable_warp) {
            cairo_save(cr);
            // the fade runs from the aligned edge across the drawing (from the bottom up when centred)
            double near_y = anchor.row == 0 ? box.y : box.y + box.height, far_y = anchor.row == 0 ? box.y + box.height : box.y;
            cairo_pattern_t* fade = cairo_pattern_create_linear(0, near_y, 0, far_y);
            cairo_pattern_add_color_stop_rgba(fade, from, 0, 0, 0, start);
            cairo_pattern_add_color_stop_rgba(fade, to, 0, 0, 0, end);
            if (to < 1) cairo_pattern_add_color_stop_rgba(fade, std::min(1.0, to + 1e-3), 0, 0, 0, 0);
            cairo_push_group(cr);
            cairo_transform(cr, &warp);
            cairo_set_source(cr, drawing);
            cairo_mask(cr, fade);
            cairo_pattern_t* reflected = cairo_pop_group(cr);
            // where the reflection lands: the warped box's extents
            double xs[4] = {box.x, box.x + box.width, box.x, box.x + box.width};
            double ys[4] = {box.y, box.y, box.y + box.height, box.y + box.height};
            double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (int i = 0; i < 4; ++i) {
                cairo_matrix_transform_point(&warp, &xs[i], &ys[i]);
                x0 = std::min(x0, xs[i]), x1 = std::max(x1, xs[i]), y0 = std::min(y0, ys[i]), y1 = std::max(y1, ys[i]);
            }
            double blur_radius = number(r, prop::BlurRadius) * scale_of(ctm);
            replace(reflected, blurred_drawing(cr, reflected, Box{x0, y0, x1 - x0, y1 - y0}, blur_radius, true));
            cairo_set_source(cr, reflected);
            cairo_paint(cr);
            cairo_pattern_destroy(reflected);
            cairo_pattern_destroy(fade);
            cairo_restore(cr);
        }
    }
    cairo_pattern_destroy(drawing);
}

namespace {

cairo_surface_t* transformed(const std::vector<Operation>& operations, cairo_surface_t* source, int w, int h) {
    if (operations.empty()) return nullptr;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    cairo_t* copy = cairo_create(out);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(copy, source, 0, 0);
    cairo_paint(copy);
    cairo_destroy(copy);
    // runs of per-pixel operations, and the blurs between them
    for (std::size_t i = 0; i < operations.size();) {
        if (operations[i].kind == Operation::Kind::blur) {
            blur_surface(out, operations[i++].p);
            continue;
        }
        std::size_t end = i;
        while (end < operations.size() && operations[end].kind != Operation::Kind::blur) ++end;
        per_pixel(out, operations.data() + i, operations.data() + end);
        i = end;
    }
    return out;
}

}  // namespace

cairo_surface_t* transformed_picture(const gen::GenObject& shape, const drawing::BitmapModel& image) {
    return transformed(operations_of(shape, image.raw_format), image.surface, image.width(), image.height());
}

cairo_surface_t* transformed_fill_picture(const gen::GenObject& picture, cairo_surface_t* pixels, int w, int h,
                                          drawing::RawFormat stored) {
    return transformed(operations_of_picture(&picture, picture, stored), pixels, w, h);
}

}  // namespace velmora::standin::render
