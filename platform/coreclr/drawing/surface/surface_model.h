// The stand-in's System.Drawing surface objects: a Graphics that draws with
// cairo into the pixels of its bitmap, the Region it clips with, the states
// and containers it saves, and the buffers of buffered graphics.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "standin.h"
#include "drawing/images/bitmap_model.h"
#include "drawing/paint/drawing_paint.h"
#include "drawing/values/drawing_values.h"
#include "drawing/surface/surface_area.h"

namespace velmora::standin::drawing {

constexpr const char* kRegionType = "System.Drawing.Region";
constexpr const char* kGraphicsType = "System.Drawing.Graphics";

class RegionObject : public Object {
public:
    explicit RegionObject(Area a = Area::infinite()) : Object(kRegionType), area(std::move(a)) {}
    ObjectPtr clone() const override { return std::make_shared<RegionObject>(area); }
    Area area;
};

// The region behind a handle; ArgumentNullException naming `parameter` for null.
std::shared_ptr<RegionObject> region_of(void* handle, const char* parameter);
void* new_region(Area area);

// What Save and BeginContainer keep, and what the properties hold.
struct SurfaceState {
    cairo_matrix_t world;  // world to page
    Area clip = Area::infinite();  // in device pixels
    int32_t compositing_mode = 0, compositing_quality = 0, interpolation_mode = 0;
    int32_t pixel_offset_mode = 0, smoothing_mode = 0, text_contrast = 4, text_rendering_hint = 0;
    int32_t page_unit = 1;  // GraphicsUnit.Display
    float page_scale = 1;
    PointRec rendering_origin{0, 0};
    SurfaceState() { cairo_matrix_init_identity(&world); }
};

class GraphicsObject : public Object {
public:
    explicit GraphicsObject(std::shared_ptr<BitmapModel> target);
    ~GraphicsObject() override;
    ObjectPtr clone() const override;

    // Page to device: the page unit and scale at the bitmap's resolution.
    cairo_matrix_t page() const;
    // World to device.
    cairo_matrix_t device() const;
    // The clip in world coordinates.
    Area world_clip() const;
    // The clip within the bitmap, in device pixels.
    Area visible_clip() const;

    // Runs `build` (which adds a path in world coordinates to the context)
    // under the clip, transform, smoothing and compositing of the surface.
    void paint(const std::function<void(cairo_t*)>& build);

    // Save/Restore and BeginContainer/EndContainer: one stack of states.
    int32_t push();
    void pop(int32_t id);

    std::shared_ptr<BitmapModel> target;
    SurfaceState state;

private:
    cairo_t* cr_;
    std::vector<std::pair<int32_t, SurfaceState>> saved_;
    int32_t next_id_ = 1;
};

// The live graphics behind a handle: NullReferenceException for null,
// ArgumentException for a disposed one.
std::shared_ptr<GraphicsObject> graphics_of(void* handle);
// The graphics behind an optional handle (null: none).
std::shared_ptr<GraphicsObject> optional_graphics(void* handle);

// A saved state or a container: its number on the stack of its graphics.
class SavedStateObject : public Object {
public:
    SavedStateObject(const char* type_name, int32_t id_) : Object(type_name), id(id_) {}
    ObjectPtr clone() const override { return std::make_shared<SavedStateObject>(*this); }
    int32_t id;
};

}  // namespace velmora::standin::drawing
