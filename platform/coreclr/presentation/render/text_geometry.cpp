// The text layer's layout measured: a shape's text is drawn once more with
// output hooks that take its runs, each run's extent turned from the layer's
// user space to the shape's box.
#include "presentation/render/text_geometry.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "presentation/model/model.h"
#include "presentation/render/layers.h"
#include "presentation/render/output_hooks.h"
#include "presentation/shapes/shapes_model.h"

namespace velmora::standin::render {

namespace {

// A run's box, with the portion it shows (null for a bullet).
struct Measured {
    const gen::GenObject* portion;
    TextBox box;
};

TextBox box_of(const TextRun& run) {
    double xs[4] = {run.x, run.x + run.width, run.x, run.x + run.width};
    double ys[4] = {run.y - run.ascent, run.y - run.ascent, run.y + run.descent, run.y + run.descent};
    for (int i = 0; i < 4; ++i) cairo_matrix_transform_point(&run.matrix, &xs[i], &ys[i]);
    const auto [left, right] = std::minmax_element(xs, xs + 4);
    const auto [top, bottom] = std::minmax_element(ys, ys + 4);
    return {*left, *top, *right - *left, *bottom - *top};
}

// The shape whose text frame holds the paragraph (null: none, or not a shape).
const model::Shape* shape_of_paragraph(const gen::GenObject& paragraph) {
    gen::GenObject* paragraphs = paragraph.owner();
    gen::GenObject* frame = paragraphs ? paragraphs->owner() : nullptr;
    gen::GenObject* holder = frame ? frame->owner() : nullptr;
    return dynamic_cast<const model::Shape*>(holder);
}

const gen::GenObject* paragraph_of(const gen::GenObject& portion) {
    gen::GenObject* portions = portion.owner();
    return portions ? portions->owner() : nullptr;
}

// Every run of the shape's text as the layer draws it in the shape's box.
std::vector<Measured> runs_of(const model::Shape& shape) {
    std::vector<Measured> runs;
    const shapes::Frame frame = shapes::frame_of(shape);
    OutputHooks hooks;
    hooks.text = [&](const TextRun& run) { runs.push_back({run.portion, box_of(run)}); };
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), &cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), &cairo_destroy);
    ScopedOutputHooks scope(hooks);
    draw_text(cr.get(), shape, Box{0, 0, frame.width, frame.height});
    return runs;
}

}  // namespace

TextBox bounds_of(const std::vector<TextBox>& boxes) {
    if (boxes.empty()) return {};
    double left = boxes[0].x, top = boxes[0].y, right = left + boxes[0].width, bottom = top + boxes[0].height;
    for (const TextBox& b : boxes) {
        left = std::min(left, b.x), top = std::min(top, b.y);
        right = std::max(right, b.x + b.width), bottom = std::max(bottom, b.y + b.height);
    }
    return {left, top, right - left, bottom - top};
}

std::vector<TextBox> portion_boxes(const gen::GenObject& portion) {
    const gen::GenObject* paragraph = paragraph_of(portion);
    const model::Shape* shape = paragraph ? shape_of_paragraph(*paragraph) : nullptr;
    std::vector<TextBox> boxes;
    if (!shape) return boxes;
    for (const Measured& run : runs_of(*shape))
        if (run.portion == &portion) boxes.push_back(run.box);
    return boxes;
}

TextBox paragraph_box(const gen::GenObject& paragraph) {
    const model::Shape* shape = shape_of_paragraph(paragraph);
    if (!shape) return {};
    std::vector<TextBox> boxes, bullets;
    for (const Measured& run : runs_of(*shape)) {
        if (!run.portion) {  // a bullet: of the paragraph whose run comes next
            bullets.push_back(run.box);
            continue;
        }
        if (paragraph_of(*run.portion) == &paragraph) {
            boxes.insert(boxes.end(), bullets.begin(), bullets.end());
            boxes.push_back(run.box);
        }
        bullets.clear();
    }
    return bounds_of(boxes);
}

}  // namespace velmora::standin::render
