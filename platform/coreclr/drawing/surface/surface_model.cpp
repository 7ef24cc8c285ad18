// The surface objects' behaviour: state, device mapping and painting.
#include "drawing/surface/surface_model.h"

#include <new>
#include <string>

namespace velmora::standin::drawing {

// Resolves handles to live region and graphics objects and implements the Graphics state around a
// cairo context on the bitmap's surface. Drawing goes through paint, which applies the clip, the
// matrix from device() and the drawing modes of state around a callback, then puts the context
// back. Clips are kept in device pixels, and push and pop save and reinstate the whole state by
// number.
std::shared_ptr<RegionObject> region_of(void* handle, const char* parameter) {
    if (!handle) throw_argument_null(parameter);
    auto region = std::dynamic_pointer_cast<RegionObject>(deref(handle));
    if (!region) throw std::bad_cast();
    if (region->disposed()) throw_invalid_parameter();
    return region;
}

void* new_region(Area area) { return make_handle(std::make_shared<RegionObject>(std::move(area))); }

GraphicsObject::GraphicsObject(std::shared_ptr<BitmapModel> t) : Object(kGraphicsType), target(std::move(t)) {
    cr_ = cairo_create(target->surface);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        throw std::bad_alloc();
    }
    state.smoothing_mode = 3;  // SmoothingMode.None
}

GraphicsObject::~GraphicsObject() { cairo_destroy(cr_); }

// The copy draws into the same bitmap through a context of its own. It takes the current state but
// not the stack of saved ones.
ObjectPtr GraphicsObject::clone() const {
    auto copy = std::make_shared<GraphicsObject>(target);
    copy->state = state;
    return copy;
}

cairo_matrix_t GraphicsObject::page() const {
    double dpi = target->dpi_x;
    double unit = 1;
    switch (state.page_unit) {
        case 3: unit = dpi / 72; break;      // Point
        case 4: unit = dpi; break;           // Inch
        case 5: unit = dpi / 300; break;     // Document
        case 6: unit = dpi / 25.4; break;    // Millimeter
        default: break;                      // Display, Pixel
    }
    cairo_matrix_t m;
    // The horizontal resolution serves both axes. At 96 dpi an inch is 96 pixels and a point 1.33,
    // each multiplied by the page scale.
    cairo_matrix_init_scale(&m, unit * state.page_scale, unit * state.page_scale);
    return m;
}

cairo_matrix_t GraphicsObject::device() const {
    cairo_matrix_t p = page(), out;
    cairo_matrix_multiply(&out, &state.world, &p);  // world first, then page
    return out;
}

Area GraphicsObject::world_clip() const {
    if (state.clip.is_infinite()) return state.clip;
    cairo_matrix_t inverse = device();
    // A world transform that cannot be inverted, such as a zero scale, yields an empty clip.
    if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return Area();
    // The mapped clip snaps to whole world units: under a scale of 2, device pixels 0 to 5 become
    // 0 to 2.5 and are kept as 0 to 2.
    return state.clip.transformed(inverse);
}

Area GraphicsObject::visible_clip() const {
    Area area = Area::of_rect({0, 0, double(target->width()), double(target->height())});
    area.combine(state.clip, int32_t(Combine::intersect));
    return area;
}

void GraphicsObject::paint(const std::function<void(cairo_t*)>& build) {
    // Rotating or flipping the image gives it a new surface: draw on that one.
    if (cairo_get_target(cr_) != target->surface) {
        cairo_t* fresh = cairo_create(target->surface);
        if (cairo_status(fresh) != CAIRO_STATUS_SUCCESS) {
            cairo_destroy(fresh);
            throw std::bad_alloc();
        }
        cairo_destroy(cr_);
        cr_ = fresh;
    }
    // Undoes the save even when build throws. The path is cleared separately because cairo does
    // not count it as part of the saved state.
    struct Restore {
        cairo_t* cr;
        ~Restore() {
            cairo_new_path(cr);
            cairo_restore(cr);
        }
    } restore{cr_};
    cairo_save(cr_);
    if (!state.clip.is_infinite()) {
        // Must come before the world matrix is set, since the clip is already in device pixels;
        // cairo_clip also empties the path for build.
        state.clip.add_to(cr_);
        cairo_clip(cr_);
    }
    cairo_matrix_t m = device();
    cairo_set_matrix(cr_, &m);
    // SmoothingMode AntiAlias (4) and HighQuality (2) smooth edges; the
    // others (None, HighSpeed, Default) draw aliased, as GDI+ does.
    bool smooth = state.smoothing_mode == 2 || state.smoothing_mode >= 4;
    cairo_set_antialias(cr_, smooth ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr_, state.compositing_mode == 1 ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER);
    build(cr_);
    cairo_surface_mark_dirty(target->surface);
}

int32_t GraphicsObject::push() {
    int32_t id = next_id_++;
    saved_.emplace_back(id, state);
    return id;
}

// Searches from the newest entry and drops the match with everything saved after it: with 1, 2 and
// 3 saved, pop(2) leaves 1. A number no longer on the stack changes nothing.
void GraphicsObject::pop(int32_t id) {
    for (std::size_t i = saved_.size(); i-- > 0;) {
        if (saved_[i].first != id) continue;
        state = saved_[i].second;
        saved_.resize(i);
        return;
    }
}

std::shared_ptr<GraphicsObject> graphics_of(void* handle) {
    auto g = std::dynamic_pointer_cast<GraphicsObject>(deref(handle));
    if (!g) throw std::bad_cast();
    if (g->disposed()) throw_invalid_parameter();
    return g;
}

std::shared_ptr<GraphicsObject> optional_graphics(void* handle) { return handle ? graphics_of(handle) : nullptr; }

}  // namespace velmora::standin::drawing
