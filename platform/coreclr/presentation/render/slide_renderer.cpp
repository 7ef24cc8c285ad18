// The slide renderer: a page's background and shape tree drawn with cairo.
// Each shape is drawn under its frame's transform (its box to the page),
// a group's shapes under the group's turn and flips; the geometry comes from
// the shape's preset or custom paths, the picture of a picture or media frame
// from its image's bytes; fill, line, background and text are asked of their
// layers first, the shape style's colours drawn when they do not decide.
#include "presentation/render/slide_renderer.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "drawing/geometry/geometry.h"
#include "drawing/images/bitmap_model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/media/media_model.h"
#include "presentation/model/model.h"
#include "presentation/model/resolver.h"
#include "presentation/lines/line_model.h"
#include "presentation/render/chart_render.h"
#include "presentation/render/connector_route.h"
#include "presentation/render/effects_render.h"
#include "presentation/render/ink_render.h"
#include "presentation/render/layers.h"
#include "presentation/render/output_hooks.h"
#include "presentation/render/smartart_render.h"
#include "presentation/render/table_render.h"
#include "presentation/render/three_d_render.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/model/access.h"
#include "presentation/text/field_text.h"
#include "presentation/warnings/warnings.h"
#include "runtime/byte_sink.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_shapes_enums_members.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render {

namespace {

namespace sh = shapes;
namespace pt = geometry::point_type;
using Gen = std::shared_ptr<gen::GenObject>;

struct Rgb {
    double r, g, b;
};

// The colours of a shape style with no colours of its own: the theme's
// first accent for fills and lines, its half shade for outlines.
constexpr Rgb kStyleFill{0x44 / 255.0, 0x72 / 255.0, 0xC4 / 255.0};
const Rgb kStyleOutline = [] {
    fill::Rgba c = fill::apply(fill::Rgba{kStyleFill.r, kStyleFill.g, kStyleFill.b, 1},
                               fill::Operation{enums::Velmora::Dudeze::ColorTransformOperation::Shade, 0.5});
    return Rgb{c.r, c.g, c.b};
}();
constexpr double kOutlineWidth = 1;
constexpr double kLineWidth = 1.5;

// Groups nest no deeper than this (as the frames count them).
constexpr int kMaxNesting = 64;

bool is_kind(const gen::GenObject& object, const char* interface) {
    return gen::is_assignable(object.type_name(), interface);
}

// A fill mode's shade: how far towards white (1) or black (0).
struct Shade {
    double toward = 0, by = 0;
};
Shade shade_of(uint8_t mode) {
    switch (mode) {
    case sh::fill_mode::lighten: return {1, 0.4};
    case sh::fill_mode::lighten_less: return {1, 0.2};
    case sh::fill_mode::darken: return {0, 0.4};
    case sh::fill_mode::darken_less: return {0, 0.2};
    default: return {};
    }
}

Rgb shaded(Rgb c, uint8_t mode) {
    Shade s = shade_of(mode);
    return {c.r + (s.toward - c.r) * s.by, c.g + (s.toward - c.g) * s.by, c.b + (s.toward - c.b) * s.by};
}

void set_colour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

fill::Argb shaded(fill::Argb c, uint8_t mode) {
    Shade s = shade_of(mode);
    auto channel = [&](uint8_t v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v + (s.toward * 255 - v) * s.by, 0.0, 255.0)));
    };
    return {c.a, channel(c.r), channel(c.g), channel(c.b)};
}

// The shape's fill of the current path (kept) under the fill mode's shade.
// Solid, gradient and pattern fills are painted in their shaded colours, so
// that a document keeps them as vectors; a picture is painted as it is, the
// shade laid over it as a translucent path (a document keeps the picture
// once and the shade as a vector).
bool paint_shaded_fill(cairo_t* cr, const Look& look, const Box& box, uint8_t mode) {
    Shade s = shade_of(mode);
    if (s.by <= 0) return paint_fill(cr, look, box);
    const fill::FillKind kind = look.fill.kind;
    if (kind == fill::FillKind::solid || kind == fill::FillKind::gradient || kind == fill::FillKind::pattern) {
        Look shade = look;
        shade.fill.colour = shaded(shade.fill.colour, mode);
        for (fill::Stop& stop : shade.fill.stops) stop.colour = shaded(stop.colour, mode);
        shade.fill.fore = shaded(shade.fill.fore, mode);
        shade.fill.back = shaded(shade.fill.back, mode);
        // the renderer paints (and shades) the default style fill itself
        const fill::Argb style_fill = fill::to_argb({kStyleFill.r, kStyleFill.g, kStyleFill.b, 1});
        if (look.fill.from_style && kind == fill::FillKind::solid && look.fill.colour == style_fill)
            return paint_fill(cr, look, box);
        return paint_fill(cr, shade, box);
    }
    if (kind == fill::FillKind::picture) return paint_fill(cr, look, box, Overlay{s.toward, s.by});
    return paint_fill(cr, look, box);  // nothing of its own to shade
}

bool closed(const sh::Outline& outline) {
    for (const auto& segment : outline.segments)
        if (segment.command == geometry_paths::command::close) return true;
    return false;
}

// The outline's commands as cairo's current path (replacing it); a figure
// inside another (a donut's hole) is left out of the fill.
void build_path(cairo_t* cr, const sh::Outline& outline) {
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    geometry::Path path = geometry_paths::to_drawing_path(outline.segments);
    const auto& points = path.points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        uint8_t type = path.types[i];
        switch (type & pt::mask) {
        case pt::start: cairo_move_to(cr, points[i].x, points[i].y); break;
        case pt::bezier:
            if (i + 2 < points.size()) {
                cairo_curve_to(cr, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                               points[i + 2].y);
                i += 2;
                type = path.types[i];
            }
            break;
        default: cairo_line_to(cr, points[i].x, points[i].y); break;
        }
        if (type & pt::close) cairo_close_path(cr);
    }
}

// The image a picture, media or OLE object frame shows: the image it was
// made with, else its picture format's (an OLE frame's substitute picture
// format's) picture's image; decoded once from the image's bytes (none: no
// image, or bytes no codec reads).
media::DrawnPicture picture_of(const gen::GenObject& shape) {
    Gen image = model::get(shape, field::Image);
    if (!image) {
        Gen format = model::get(shape, field::PictureFormat);
        if (!format) format = model::get(shape, field::SubstitutePictureFormat);
        Gen picture = format ? model::get(*format, field::Picture) : nullptr;
        image = picture ? model::get(*picture, field::Image) : nullptr;
    }
    return image ? media::drawn_picture(*image) : media::DrawnPicture{};
}

// For a document's writer (PDF, SVG): the picture's pixels, unchanged and
// not copied, carrying the JPEG file it came from (embedded as it is), the
// PNG file's samples as a fax image under `fax` parameters when not empty
// (output_hooks.h) and its content's id (one image however many pages show
// it). The surface keeps the picture alive; the file and the id live as
// long as any snapshot the writer takes of them.
cairo_surface_t* embeddable(const media::DrawnPicture& picture, const std::string& fax) {
    const drawing::BitmapModel& image = *picture.model;
    cairo_surface_t* surface = shared_pixels(picture.model, 0, 0, image.width(), image.height());
    if (!surface) return nullptr;
    try {
        if (picture.jpeg)
            attach_mime(surface, CAIRO_MIME_TYPE_JPEG, picture.jpeg, picture.jpeg->data(), picture.jpeg->size());
        if (!fax.empty()) {
            auto parameters = std::make_shared<const std::string>(fax);
            attach_mime(surface, CAIRO_MIME_TYPE_CCITT_FAX, picture.png, picture.png->data.data(),
                        picture.png->data.size());
            attach_mime(surface, CAIRO_MIME_TYPE_CCITT_FAX_PARAMS, parameters, parameters->data(), parameters->size());
        }
        auto id = std::make_shared<const std::string>(picture.id);
        attach_mime(surface, CAIRO_MIME_TYPE_UNIQUE_ID, id, id->data(), id->size());
    } catch (...) {
        cairo_surface_destroy(surface);
        throw;
    }
    return surface;
}

struct Crops {
    double left = 0, top = 0, right = 0, bottom = 0;  // fractions of the image's size
};

Crops crops_of(const gen::GenObject& shape) {
    Gen format = model::get(shape, field::PictureFormat);
    if (!format) format = model::get(shape, field::SubstitutePictureFormat);
    if (!format) return {};
    return {model::get(*format, field::CropLeft) / 100.0, model::get(*format, field::CropTop) / 100.0,
            model::get(*format, field::CropRight) / 100.0, model::get(*format, field::CropBottom) / 100.0};
}

// The image's alpha, a byte a pixel (empty: every pixel opaque).
std::vector<uint8_t> alpha_of(const drawing::BitmapModel& image) {
    cairo_surface_flush(image.surface);
    const unsigned char* data = cairo_image_surface_get_data(image.surface);
    const std::size_t width = static_cast<std::size_t>(image.width()), height = static_cast<std::size_t>(image.height());
    std::vector<uint8_t> alpha(width * height);
    bool opaque = true;
    for (std::size_t y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * static_cast<std::size_t>(image.stride()));
        for (std::size_t x = 0; x < width; ++x) {
            const uint8_t a = static_cast<uint8_t>(row[x] >> 24);
            alpha[y * width + x] = a;
            opaque = opaque && a == 255;
        }
    }
    if (opaque) alpha.clear();
    return alpha;
}

// The fax image parameters under which a PDF writer takes the picture's PNG
// samples as they are (output_hooks.h), the picture numbered there; empty
// when it does not: the picture is cropped, or the writer passes none.
std::string passed_png(const gen::GenObject& shape, const media::DrawnPicture& picture) {
    const OutputHooks* hooks = output_hooks();
    const drawing::PngStream* png = picture.png.get();
    if (!hooks || !hooks->pngs || !png || png->width != static_cast<uint32_t>(picture.model->width()) ||
        png->height != static_cast<uint32_t>(picture.model->height()))
        return {};
    const Crops crops = crops_of(shape);
    if (crops.left != 0 || crops.top != 0 || crops.right != 0 || crops.bottom != 0) return {};
    PassedPngs& pngs = *hooks->pngs;
    std::size_t number = 0;
    if (auto known = pngs.numbers.find(picture.id); known != pngs.numbers.end()) {
        number = known->second;
    } else {
        drawing::PngPicture passed{picture.png, {}};
        if (!png->alpha.empty()) passed.alpha = alpha_of(*picture.model);
        pngs.pictures.push_back(std::move(passed));
        number = pngs.pictures.size();
        pngs.numbers.emplace(picture.id, number);
    }
    return "Columns=" + std::to_string(png->width) + " Rows=" + std::to_string(png->height) +
           " DamagedRowsBeforeError=" + std::to_string(number);
}

// Maps the part of a `width` x `height` image its frame's crops keep
// (percentages of its size) onto the box, one unit an image pixel; false
// when the crops keep nothing.
bool map_kept_part(cairo_t* cr, const gen::GenObject& shape, int32_t width, int32_t height, const Box& box) {
    const auto [left, top, right, bottom] = crops_of(shape);
    const double kept_w = width * (1.0 - left - right), kept_h = height * (1.0 - top - bottom);
    if (!(kept_w > 0) || !(kept_h > 0)) return false;
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / kept_w, box.height / kept_h);
    cairo_translate(cr, -width * left, -height * top);
    return true;
}

// The image stretched over the box less its crops, inside the current
// path, as the frame's image transform operations change it.
void paint_picture(cairo_t* cr, const gen::GenObject& shape, const media::DrawnPicture& picture, const Box& box) {
    const drawing::BitmapModel& image = *picture.model;
    int32_t width = image.width(), height = image.height();
    if (width <= 0 || height <= 0 || !(box.width > 0) || !(box.height > 0)) return;
    media::warn_if_cut(picture);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> owned(transformed_picture(shape, image),
                                                                      &cairo_surface_destroy);
    cairo_surface_t* transformed = owned.get();
    if (picture.vectors && !transformed) {
        // the metafile's records, as vectors wherever the target keeps them
        cairo_save(cr);
        cairo_clip_preserve(cr);
        if (!map_kept_part(cr, shape, width, height, box)) {
            cairo_restore(cr);
            return;
        }
        cairo_set_source_surface(cr, picture.vectors.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    const bool pixels = cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
    cairo_save(cr);
    cairo_clip_preserve(cr);
    if (!map_kept_part(cr, shape, width, height, box)) {
        cairo_restore(cr);
        return;
    }
    // A negative crop leaves part of the box to what is behind the picture
    // (its fill): the padded pixels stop at the picture's edges.
    const Crops crops = crops_of(shape);
    if (pixels && std::min({crops.left, crops.top, crops.right, crops.bottom}) < 0) {
        cairo_path_t* outline = cairo_copy_path(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_clip(cr);
        cairo_append_path(cr, outline);
        cairo_path_destroy(outline);
    }
    cairo_surface_flush(image.surface);
    cairo_surface_t* source = transformed ? transformed : image.surface;
    if (cairo_surface_t* prepared = prepared_picture(cr, source, width, height, width, height,
                                                     image.raw_format == drawing::RawFormat::jpeg)) {
        cairo_scale(cr, double(width) / cairo_image_surface_get_width(prepared),
                    double(height) / cairo_image_surface_get_height(prepared));
        cairo_set_source_surface(cr, prepared, 0, 0);
        cairo_surface_destroy(prepared);  // the source holds it
    } else if (cairo_surface_t* file = !transformed && !pixels ? embeddable(picture, passed_png(shape, picture)) : nullptr) {
        cairo_set_source_surface(cr, file, 0, 0);
        cairo_surface_destroy(file);  // the source holds it
    } else {
        cairo_set_source_surface(cr, source, 0, 0);
    }
    cairo_pattern_set_filter(cairo_get_source(cr), picture_filter(cr));
    // No fading edge where cairo samples the pixels; a document's reader
    // samples them itself (and takes an embedded file only unpadded).
    cairo_pattern_set_extend(cairo_get_source(cr), pixels ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The slide a zoom shows while its target stands in the zoom's own
// presentation: a zoom frame's slide, a section's first slide (null: none).
Gen zoom_target(const gen::GenObject& holder, const gen::GenObject& zoom, const char* name) {
    Gen target = model::property(zoom, name);
    if (target && target->type_name() == "Velmora.Dudeze.Section") target = model::get(*target, field::StartedFromSlide);
    if (!target) return nullptr;
    Gen document = model::document_holding(*target);
    return document && document == model::document_holding(holder) ? target : nullptr;
}

// Zooms nest no deeper than this: a zoom onto a slide that zooms back draws
// the inner picture once.
constexpr int kMaxZoomNesting = 2;
thread_local int g_zoom_depth = 0;
// cairo's device coordinates: 24.8 fixed point.
constexpr double kMaxZoomPixels = double(1 << 23);

// The target slide's picture scaled over the box, inside the current path.
void paint_zoomed(cairo_t* cr, const gen::GenObject& target, const Box& box) {
    if (g_zoom_depth >= kMaxZoomNesting || !(box.width > 0) || !(box.height > 0)) return;
    // A picture smaller than a pixel shows nothing (and a slide scaled that
    // far gives cairo gradients it cannot draw).
    double wx = box.width, wy = 0, hx = 0, hy = box.height;
    cairo_user_to_device_distance(cr, &wx, &wy);
    cairo_user_to_device_distance(cr, &hx, &hy);
    if (std::hypot(wx, wy) < 1 || std::hypot(hx, hy) < 1) return;
    // Nor does one past the pixels cairo can address (its arcs would be
    // flattened into countless segments).
    if (!(std::hypot(wx, wy) <= kMaxZoomPixels) || !(std::hypot(hx, hy) <= kMaxZoomPixels)) return;
    Gen document = model::document_holding(target);
    if (!document) return;
    double width = 0, height = 0;
    model::slide_size(*document, width, height);
    if (!(width > 0) || !(height > 0)) return;
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.width / width, box.height / height);
    ++g_zoom_depth;
    paint_page(cr, target, width, height);
    --g_zoom_depth;
    cairo_restore(cr);
}

// What a zoom frame shows without an image of its own: its target slide's
// picture, or each summary section's first slide in the section's cell.
void paint_zoom(cairo_t* cr, const gen::GenObject& shape, const sh::Frame& frame) {
    const std::string& type = shape.type_name();
    Box box{0, 0, frame.width, frame.height};
    if (type == "Velmora.Dudeze.ZoomFrame") {
        if (Gen target = zoom_target(shape, shape, prop::TargetSlide)) paint_zoomed(cr, *target, box);
    } else if (type == "Velmora.Dudeze.SectionZoomFrame") {
        if (Gen target = zoom_target(shape, shape, prop::TargetSection)) paint_zoomed(cr, *target, box);
    } else if (type == "Velmora.Dudeze.SummaryZoomFrame") {
        Gen sections = model::get(shape, field::SummaryZoomCollection);
        if (!sections) return;
        for (const Gen& item : model::objects(*sections)) {
            Gen target = zoom_target(shape, *item, prop::TargetSection);
            if (!target) continue;
            sh::Frame cell = sh::frame_of(*item);
            Box at{cell.x - frame.x, cell.y - frame.y, cell.width, cell.height};
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_rectangle(cr, at.x, at.y, at.width, at.height);
            paint_zoomed(cr, *target, at);
            cairo_restore(cr);
        }
    }
}

// The filled outlines as one current path.
void trace_filled(cairo_t* cr, const std::vector<sh::Outline>& outlines) {
    std::vector<cairo_path_t*> parts;
    for (const sh::Outline& outline : outlines) {
        if (outline.fill == sh::fill_mode::none) continue;
        build_path(cr, outline);
        parts.push_back(cairo_copy_path(cr));
    }
    cairo_new_path(cr);
    for (cairo_path_t* part : parts) {
        cairo_append_path(cr, part);
        cairo_path_destroy(part);
    }
}

// A transform cairo takes: finite and invertible (a refused one would leave
// the context failing for good).
bool usable(const cairo_matrix_t& m) {
    for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0})
        if (!std::isfinite(v)) return false;
    cairo_matrix_t inverse = m;
    return cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

// Where the geometry's open outline starts and ends (its first outline's
// first point, its last outline's last), in the shape's box; none for an
// outline closed or ending on an arc.
std::optional<std::pair<sh::Point, sh::Point>> outline_ends(const sh::Geometry& geometry) {
    namespace cmd = geometry_paths::command;
    const sh::Outline* first = nullptr;
    const sh::Outline* last = nullptr;
    for (const sh::Outline& outline : geometry.outlines) {
        if (outline.segments.empty()) continue;
        if (!first) first = &outline;
        last = &outline;
    }
    if (!first || first->segments.front().command != cmd::move_to || first->segments.front().data.size() < 2)
        return std::nullopt;
    const geometry_paths::Segment& end = last->segments.back();
    if (end.command == cmd::close || end.command == cmd::arc_to || end.data.size() < 2) return std::nullopt;
    return std::pair{sh::Point{first->segments.front().data[0], first->segments.front().data[1]},
                     sh::Point{end.data[end.data.size() - 2], end.data.back()}};
}

// How a glued connector of a shape type is laid between its ends: the
// connector presets by their kind; none for a geometry of its own.
std::optional<Routing> routing_of(int32_t type) {
    namespace en = enums::Velmora::Dudeze;
    switch (type) {
    case en::ShapeType::StraightConnector1:
    case en::ShapeType::Line: return Routing::straight;
    case en::ShapeType::BentConnector2:
    case en::ShapeType::BentConnector3:
    case en::ShapeType::BentConnector4:
    case en::ShapeType::BentConnector5: return Routing::standard;
    case en::ShapeType::CurvedConnector2:
    case en::ShapeType::CurvedConnector3:
    case en::ShapeType::CurvedConnector4:
    case en::ShapeType::CurvedConnector5: return Routing::curved;
    default: return std::nullopt;
    }
}

// Whether LibreOffice lays a connector of a shape type anew between its
// ends when neither end is glued: all but a bent one's single corner.
bool laid_anew_unglued(int32_t type) {
    namespace en = enums::Velmora::Dudeze;
    return type != en::ShapeType::BentConnector2 && routing_of(type).value_or(Routing::straight) != Routing::straight;
}

// What a page draw carries: the page's own transform (page points to the
// target), where connectors' ends are found.
struct Painter {
    cairo_t* cr;
    cairo_matrix_t page;

    void tree(const gen::GenObject& list, const cairo_matrix_t& base, bool placeholders, int depth) {
        for (const Gen& shape : model::objects(list)) {
            if (!placeholders && model::get(*shape, field::Placeholder)) continue;
            one(*shape, base, depth);
        }
    }

    void one(const gen::GenObject& shape, const cairo_matrix_t& base, int depth) {
        if (model::get(shape, field::Hidden)) return;
        if (sh::is_group(shape)) {
            if (depth >= kMaxNesting) return;
            Gen list = model::get(shape, field::Shapes);
            if (!list) return;
            // the group turns and mirrors its shapes about its centre
            sh::Frame g = sh::frame_of(shape);
            cairo_matrix_t turn = sh::frame_matrix(g), back, inner;
            cairo_matrix_init_translate(&back, -g.x, -g.y);
            cairo_matrix_multiply(&turn, &back, &turn);
            cairo_matrix_multiply(&inner, &turn, &base);
            if (usable(inner)) tree(*list, inner, true, depth + 1);
            return;
        }
        leaf(shape, base);
        draw_smart_art(shape, base, [&](const gen::GenObject& part, const cairo_matrix_t& m) {
            if (usable(m)) leaf(part, m);
        });
    }

    // A glued connector's ends on the slide: a glued end at the site of its
    // shape its index names (a site the shape does not have: the shape's
    // centre), with the shape's bounds grown by half its outline; a free end
    // where the connector's own outline starts or ends. A connector in a
    // group within a group has both ends free, as LibreOffice glues none
    // there; so has one glued at neither end that LibreOffice lays anew
    // between its ends all the same (a bent connector of more than one
    // corner, a curved one: their adjustments not followed). False for a
    // shape that is no connector or, glued at neither end, kept as it is.
    bool glued_ends(const gen::GenObject& shape, const sh::Geometry& geometry, ConnectorEnd& from,
                    ConnectorEnd& to) const {
        if (!is_kind(shape, "Velmora.Dudeze.IConnector")) return false;
        Gen start = model::get(shape, field::StartShapeConnectedTo);
        Gen end = model::get(shape, field::EndShapeConnectedTo);
        if (!start && !end && !laid_anew_unglued(sh::shape_type_of(shape))) return false;
        if (Gen group = sh::parent_group(shape); group && sh::parent_group(*group)) start = end = nullptr;
        auto glued = [&](const gen::GenObject& joined, const char* index, ConnectorEnd& out) {
            gen::Value value = shape.get(index);
            auto* at = std::get_if<uint64_t>(&value);
            sh::Bounds b = sh::bounds_on_slide(joined);
            if (!sh::site_on_slide(joined, at ? static_cast<uint32_t>(*at) : 0, out.at))
                out.at = {b.x + b.width / 2, b.y + b.height / 2};
            lines::Line line = lines::shape_line(joined);
            double half = line.fill_type == enums::Velmora::Dudeze::FillType::NoFill ? 0 : line.width / 2;
            out.shape = sh::Rect{b.x - half, b.y - half, b.width + 2 * half, b.height + 2 * half};
        };
        if (!start || !end) {
            std::optional<std::pair<sh::Point, sh::Point>> own = outline_ends(geometry);
            if (!own) return false;
            cairo_matrix_t m = sh::box_to_slide(shape);
            cairo_matrix_transform_point(&m, &own->first.x, &own->first.y);
            cairo_matrix_transform_point(&m, &own->second.x, &own->second.y);
            from = {own->first, std::nullopt};
            to = {own->second, std::nullopt};
        }
        if (start) glued(*start, prop::StartShapeConnectionSiteIndex, from);
        if (end) glued(*end, prop::EndShapeConnectionSiteIndex, to);
        return true;
    }

    // Whether the connector's own outline already runs from one joined end
    // to the other (within a point and a half), drawn through `m`: a bent or
    // curved connector as its producer routed it. An end may sit on another
    // site of its shape than the one its index names (LibreOffice numbers an
    // ellipse's sites as a box's).
    bool routed(const gen::GenObject& shape, const sh::Geometry& geometry, const cairo_matrix_t& m, sh::Point from,
                sh::Point to) const {
        std::optional<std::pair<sh::Point, sh::Point>> own = outline_ends(geometry);
        if (!own) return false;
        double ax = own->first.x, ay = own->first.y, bx = own->second.x, by = own->second.y;
        cairo_matrix_transform_point(&m, &ax, &ay);
        cairo_matrix_transform_point(&m, &bx, &by);
        double reach = 1.5, zero = 0;
        cairo_matrix_transform_distance(&page, &reach, &zero);
        // the named site first, then the shape's others
        auto places = [&](sh::Point named, const Gen& other) {
            std::vector<sh::Point> at{named};
            if (other) {
                std::vector<sh::Point> sites = sh::sites_on_slide(*other);
                at.insert(at.end(), sites.begin(), sites.end());
            }
            for (sh::Point& p : at) cairo_matrix_transform_point(&page, &p.x, &p.y);
            return at;
        };
        const std::vector<sh::Point> starts = places(from, model::get(shape, field::StartShapeConnectedTo)),
                                     ends = places(to, model::get(shape, field::EndShapeConnectedTo));
        auto near = [&](double x, double y, const std::vector<sh::Point>& at) {
            return std::any_of(at.begin(), at.end(),
                               [&](sh::Point p) { return std::hypot(x - p.x, y - p.y) <= std::fabs(reach); });
        };
        return (near(ax, ay, starts) && near(bx, by, ends)) || (near(ax, ay, ends) && near(bx, by, starts));
    }

    void leaf(const gen::GenObject& shape, const cairo_matrix_t& unturned) {
        cairo_matrix_t base = unturned;  // the camera may turn the shape on the page
        sh::Frame f = sh::frame_of(shape);
        const double shear = sh::shear_of(shape);
        cairo_matrix_t frame = sh::sheared_frame_matrix(f, shear), m;
        cairo_matrix_multiply(&m, &frame, &base);
        Box box{0, 0, f.width, f.height};
        sh::Geometry geometry = sh::geometry_of(shape, f.width, f.height);
        ConnectorEnd from, to;
        bool joined = glued_ends(shape, geometry, from, to);
        std::optional<Routing> routing = joined ? routing_of(sh::shape_type_of(shape)) : std::nullopt;
        // a connector of its own geometry is laid anew only when it misses a glued end
        if (joined && !routing) {
            joined = from.shape && to.shape && !routed(shape, geometry, m, from.at, to.at);
            routing = Routing::straight;
        }
        if (joined) {
            // laid between its ends on the page: the box runs from one to the other
            m = page;
            box = {std::min(from.at.x, to.at.x), std::min(from.at.y, to.at.y), std::fabs(to.at.x - from.at.x),
                   std::fabs(to.at.y - from.at.y)};
            geometry.outlines = {routed_outline(*routing, from, to)};
        }
        if (!usable(m)) return;
        cairo_save(cr);
        cairo_set_matrix(cr, &m);
        // a placeholder, or a shape read without a style, has no style to fall back to
        const bool placeholder = model::get(shape, field::Placeholder) != nullptr ||
                                 (model::get(shape, field::Unstyled) && !fill::has_style(shape));
        const bool frame_kind = model::node(&shape) && model::node(&shape)->kind() == model::Kind::frame;
        auto* typed = dynamic_cast<const model::Shape*>(&shape);
        const bool effects = has_effects(shape);
        if (typed && model::get(shape, field::ThreeDFormat)) {
            trace_filled(cr, geometry.outlines);
            paint_extrusion(cr, shape, box.width, box.height);
            std::optional<CameraTurn> turn = joined ? std::nullopt : camera_turn(cr, shape, f.width, f.height);
            if (turn) {
                cairo_matrix_multiply(&base, &unturned, &turn->map);
                cairo_matrix_multiply(&m, &frame, &base);
                if (!turn->shown || !usable(m)) {
                    cairo_restore(cr);
                    return;
                }
                cairo_set_matrix(cr, &m);
            }
        }
        std::optional<Look> look;  // resolved at the first outline that asks
        auto look_once = [&]() -> const Look& { return look ? *look : look.emplace(look_of(*typed)); };
        // What the shape draws: fill, picture, line, table, chart and text
        // (with the effects over them when `over`).
        auto draw = [&](cairo_t* cr, bool over) {
            if (over) cairo_push_group(cr);
            for (const sh::Outline& outline : geometry.outlines) {
                build_path(cr, outline);
                const bool filled = outline.fill != sh::fill_mode::none;
                bool decided = typed && filled && paint_shaded_fill(cr, look_once(), box, outline.fill);
                // the default style fill (behind a styled picture too)
                if (!decided && !placeholder && filled && (typed || !frame_kind)) {
                    set_colour(cr, shaded(kStyleFill, outline.fill));
                    cairo_fill_preserve(cr);
                }
                if (frame_kind) {
                    if (media::DrawnPicture picture = picture_of(shape); picture.model) paint_picture(cr, shape, picture, box);
                    else paint_zoom(cr, shape, f);
                }
                if (effects) paint_effects_inside(cr, shape, base);
                if (typed && filled && !frame_kind) paint_bevel(cr, shape);
                if (!outline.stroked) continue;
                if (typed && paint_line(cr, look_once(), box)) continue;
                if (placeholder || frame_kind) continue;
                bool open = outline.fill == sh::fill_mode::none || !closed(outline);
                set_colour(cr, open ? kStyleFill : kStyleOutline);
                cairo_set_line_width(cr, open ? kLineWidth : kOutlineWidth);
                cairo_stroke_preserve(cr);
            }
            cairo_new_path(cr);
            if (shape.type_name() == "Velmora.Dudeze.Table") draw_table(cr, shape, box);
            if (shape.type_name() == "Velmora.Dudeze.Ink.Ink") draw_ink(cr, shape, box);
            if (shape.type_name() == kChartShape) draw_chart(cr, shape, f.width, f.height);
            if (over) finish_effects(cr, shape, box);
            if (typed && !frame_kind) {
                cairo_save(cr);
                // text turns with the shape but is not mirrored
                sh::Frame upright = f;
                upright.flip_h = upright.flip_v = 0;
                cairo_matrix_t text = sh::sheared_frame_matrix(upright, shear), t;
                cairo_matrix_multiply(&t, &text, &base);
                cairo_set_matrix(cr, &t);  // as usable as m: the same but for its flips
                // the text rectangle goes where the flips take the geometry
                sh::Rect r = geometry.text;
                if (sh::flipped(f.flip_h)) r.x = f.width - r.x - r.width;
                if (sh::flipped(f.flip_v)) r.y = f.height - r.y - r.height;
                draw_text(cr, *typed, r);
                cairo_restore(cr);
            }
        };
        // shadows and glow cast by what the shape draws, about its outlines' extents
        if (effects && casts_effects(shape)) {
            cairo_new_path(cr);
            for (const sh::Outline& outline : geometry.outlines) build_path(cr, outline);
            paint_effects_behind(cr, shape, base, [&](cairo_t* mask) { draw(mask, false); });
            cairo_new_path(cr);
        }
        draw(cr, effects && effects_over(shape));
        cairo_restore(cr);
    }
};

// The pages a page's picture is made of, the farthest first: a slide's
// layout and master, a layout's master, while each shows what it follows.
std::vector<const gen::GenObject*> layers_of(const gen::GenObject& page) {
    std::vector<const gen::GenObject*> chain = model::chain_of(page, model::Chain::page), shown;
    for (const gen::GenObject* each : chain) {
        shown.push_back(each);
        if (!model::get_or(*each, field::ShowMasterShapes, true)) break;
    }
    std::reverse(shown.begin(), shown.end());
    return shown;
}

// A target whose transform flattens the page (a Graphics scaled by zero)
// shows nothing of it; cairo would refuse the matrices derived from it and
// keep failing on that context.
bool drawable(cairo_t* cr, cairo_matrix_t& page) {
    cairo_get_matrix(cr, &page);
    return usable(page);
}

}  // namespace

namespace {

void paint_layers(cairo_t* cr, const gen::GenObject& page, double width, double height, bool own) {
    text::DrawnPage drawn(page);
    cairo_save(cr);
    cairo_new_path(cr);
    auto* typed = dynamic_cast<const model::Page*>(&page);
    if (!typed || !paint_background(cr, *typed, width, height)) {
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    Painter painter{cr, {}};
    if (drawable(cr, painter.page))
        for (const gen::GenObject* layer : layers_of(page)) {
            if (layer == &page && !own) continue;
            if (Gen list = model::get(*layer, field::Shapes)) painter.tree(*list, painter.page, layer == &page, 0);
        }
    cairo_restore(cr);
}

}  // namespace

void paint_page(cairo_t* cr, const gen::GenObject& page, double width, double height) {
    paint_layers(cr, page, width, height, true);
}

void paint_page_under(cairo_t* cr, const gen::GenObject& page, double width, double height) {
    paint_layers(cr, page, width, height, false);
}

void paint_shape(cairo_t* cr, const gen::GenObject& shape) {
    std::optional<text::DrawnPage> drawn;
    if (const model::Page* page = model::page_of(shape)) drawn.emplace(*page);
    cairo_save(cr);
    Painter painter{cr, {}};
    if (!drawable(cr, painter.page)) return cairo_restore(cr);
    cairo_matrix_t groups = sh::groups_matrix(shape), base;
    cairo_matrix_multiply(&base, &groups, &painter.page);
    painter.one(shape, base, 0);
    cairo_restore(cr);
}

std::vector<uint8_t> svg_document(double width, double height, const std::function<void(cairo_t*)>& draw) {
    std::vector<uint8_t> data;
    ByteSink sink(data);
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(
        &sink_write<CAIRO_STATUS_SUCCESS, CAIRO_STATUS_WRITE_ERROR>, &sink, width, height);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
    cairo_t* cr = cairo_create(surface);
    struct Release {
        cairo_surface_t* surface;
        cairo_t* cr;
        ~Release() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    } release{surface, cr};
    draw(cr);
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    sink.rethrow(status == CAIRO_STATUS_NO_MEMORY);
    if (status != CAIRO_STATUS_SUCCESS)
        throw DotNetException{"System.InvalidOperationException", cairo_status_to_string(status)};
    return data;
}

}  // namespace velmora::standin::render
