// Images drawn on a Graphics: the source bitmap's pixels mapped through the
// surface's transform onto the destination parallelogram.
#include <cmath>

#include "drawing/surface/surface_ops.h"

namespace velmora::standin::drawing {

namespace {

// Draws a bitmap, or a rectangle of it, onto a parallelogram given by three corners: top left, top
// right and bottom left. The entry points for a rectangle, a position or a corner list reduce
// their arguments to that form and end in draw_image, which builds the source-to-world matrix,
// inverts it and fills the parallelogram through GraphicsObject::paint.
void check_unit(int32_t unit) {
    if (unit < 0 || unit > 6) throw_invalid_enum("srcUnit", unit, "GraphicsUnit");
}

}  // namespace

void check_icon(void* icon) {
    if (!icon) throw_argument_null("icon");
    deref(icon);
}

void draw_image(void* graphics, void* image, const RectangleFRec* src, const PointFRec dest[3], int32_t src_unit) {
    auto g = graphics_of(graphics);
    if (!image) throw_argument_null("image");
    check_unit(src_unit);
    auto model = bitmap_model(image);  // a metafile draws its frame's pixels: its records are not played
    RectangleFRec s = src ? *src : RectangleFRec{0, 0, double(model->width()), double(model->height())};
    // The divisions below need non-zero sizes; negative ones pass and mirror the image.
    if (!(s.width != 0 && s.height != 0)) return;
    // Source pixels to destination: the unit square of the source rectangle
    // onto the parallelogram.
    cairo_matrix_t to_dest;
    // A 100 by 50 source at 0, 0 drawn to corners (10,20), (210,20), (10,70) scales by 2 and 1, so
    // pixel (50,25) lands on (110,45).
    cairo_matrix_init(&to_dest, (dest[1].x - dest[0].x) / s.width, (dest[1].y - dest[0].y) / s.width,
                      (dest[2].x - dest[0].x) / s.height, (dest[2].y - dest[0].y) / s.height, dest[0].x, dest[0].y);
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, -s.x, -s.y);
    cairo_matrix_t source_to_world;
    cairo_matrix_multiply(&source_to_world, &shift, &to_dest);
    cairo_matrix_t world_to_source = source_to_world;
    // A parallelogram collapsed to a line or point has no inverse, and nothing is drawn.
    if (cairo_matrix_invert(&world_to_source) != CAIRO_STATUS_SUCCESS) return;
    g->paint([&](cairo_t* cr) {
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(model->surface);
        // cairo looks pixels up from user space to pattern space, hence the inverse matrix.
        cairo_pattern_set_matrix(pattern, &world_to_source);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);  // edges keep the image's own colours
        cairo_pattern_set_filter(pattern, g->state.interpolation_mode == 5 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_set_source(cr, pattern);
        // The context holds its own reference, so the pattern lives on until the fill.
        cairo_pattern_destroy(pattern);
        cairo_move_to(cr, dest[0].x, dest[0].y);
        cairo_line_to(cr, dest[1].x, dest[1].y);
        cairo_line_to(cr, dest[1].x + dest[2].x - dest[0].x, dest[1].y + dest[2].y - dest[0].y);
        cairo_line_to(cr, dest[2].x, dest[2].y);
        cairo_close_path(cr);
        cairo_fill(cr);
    });
}

void draw_image_in(void* graphics, void* image, const RectangleFRec& d) {
    const PointFRec dest[3] = {{d.x, d.y}, {d.x + d.width, d.y}, {d.x, d.y + d.height}};
    draw_image(graphics, image, nullptr, dest);
}

void draw_image_at(void* graphics, void* image, double x, double y) {
    // A null image gets size zero here and is left for draw_image to refuse, after it has checked
    // the graphics.
    auto model = image ? bitmap_model(image) : nullptr;
    double w = model ? model->width() : 0, h = model ? model->height() : 0;
    draw_image_in(graphics, image, {x, y, w, h});
}

void draw_image_parallelogram(void* graphics, void* image, const std::vector<PointFRec>& dest, const RectangleFRec* src,
                              int32_t src_unit) {
    if (dest.size() != 3) throw_invalid_parameter();
    draw_image(graphics, image, src, dest.data(), src_unit);
}

}  // namespace velmora::standin::drawing
