// System.Drawing's buffered graphics: a context allocates a buffer (a
// bitmap of the target area with its own Graphics) and the buffer renders
// its pixels onto the target surface or another one.
#include "gen/shim_support.h"
#include "drawing/surface/surface_model.h"

namespace velmora::standin::drawing {
namespace {

namespace gs = gen;

const gs::TypeInfo buffer_type{"System.Drawing.BufferedGraphics", nullptr, {}};
const gs::TypeInfo context_type{"System.Drawing.BufferedGraphicsContext", nullptr, {}};
const gs::TypeInfo manager_type{"System.Drawing.BufferedGraphicsManager", nullptr, {}};

// Ties together the surface to render to, the allocated area and a separate surface that callers
// draw on through get_Graphics. The drawing surface is as large as the area, and its pixel 0, 0
// stands for the area's top left corner; the constructor's translation and render both depend on
// that. The shared pointer keeps the target alive as long as the buffer.
class BufferObject : public Object {
public:
    BufferObject(std::shared_ptr<GraphicsObject> target_, const RectangleRec& area_)
        : Object(buffer_type.name), target(std::move(target_)), area(area_) {
        auto pixels = std::make_shared<BitmapModel>(area.width, area.height);
        // The buffer takes over the target's resolution, so that lengths that depend on it come
        // out the same in both. It is set before the pointer is moved into the surface, after
        // which pixels is empty.
        pixels->dpi_x = target->target->dpi_x;
        pixels->dpi_y = target->target->dpi_y;
        surface = std::make_shared<GraphicsObject>(std::move(pixels));
        // The buffer's surface draws in the target's coordinates.
        cairo_matrix_init_translate(&surface->state.world, -area.x, -area.y);
    }
    // The clone shares the target but gets a new bitmap of its own; what was drawn into this
    // buffer is not copied.
    ObjectPtr clone() const override { return std::make_shared<BufferObject>(target, area); }

    // The buffer's pixels onto a surface, at the allocated area in its device space.
    void render(GraphicsObject& onto) const {
        // The surface may have been disposed since the buffer was allocated, and live checks only
        // the buffer itself.
        if (onto.disposed()) throw_invalid_parameter();
        cairo_surface_t* pixels = surface->target->surface;
        // Drawing that cairo still holds back must reach the bitmap before it serves as a source.
        cairo_surface_flush(pixels);
        onto.paint([&](cairo_t* cr) {
            // The identity matrix keeps the surface's own transform from moving or scaling the
            // copy, since the area is in device pixels.
            cairo_identity_matrix(cr);
            // SOURCE replaces the pixels, alpha included, instead of blending over them. A
            // transparent spot in the buffer therefore erases what lay beneath it.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            // Places the buffer's pixel 0, 0 at the area's corner, which undoes the constructor's
            // translation: with an area at 30, 40, something drawn at 35, 45 sits at pixel 5, 5
            // and returns to 35, 45. The rectangle then limits the fill to the buffer's extent.
            cairo_set_source_surface(cr, pixels, area.x, area.y);
            cairo_rectangle(cr, area.x, area.y, area.width, area.height);
            cairo_fill(cr);
        });
    }

    std::shared_ptr<GraphicsObject> target;
    RectangleRec area;
    std::shared_ptr<GraphicsObject> surface;
};

class ContextObject : public Object {
public:
    ContextObject() : Object(context_type.name) {}
    ObjectPtr clone() const override { return std::make_shared<ContextObject>(*this); }
    // Set and read back through the property; call_000_Allocate does not compare a requested area
    // with it.
    SizeRec maximum{225, 96};  // .NET's default
};

// The shims resolve buffers and contexts through this, so a disposed object throws before any of
// its state is used. The returned pointer keeps the object alive during the call.
template <typename T>
std::shared_ptr<T> live(void* handle) {
    auto object = deref_as<T>(handle);
    if (object->disposed()) throw DotNetException{"System.ObjectDisposedException", "Cannot access a disposed object."};
    return object;
}

void call_000_Render(Call&, void* handle) {
    auto buffer = live<BufferObject>(handle);
    buffer->render(*buffer->target);
}
// A null target renders nowhere, as .NET does.
void call_001_Render(Call&, void* handle, void* target) {
    auto buffer = live<BufferObject>(handle);
    // The buffer was resolved first, so a disposed buffer throws even when the target is null.
    if (target) buffer->render(*graphics_of(target));
}
// Each read hands out the same surface, so drawings made through several reads add up in one
// buffer.
void* get_Graphics(Call&, void* handle) { return make_handle(live<BufferObject>(handle)->surface); }
uint8_t buffer_assignable(Call&, void* handle) { return gs::assignable(handle, buffer_type); }

void* ctor_000_BufferedGraphicsContext(Call&) { return make_handle(std::make_shared<ContextObject>()); }
void* call_000_Allocate(Call&, void* handle, void* target, const RectangleRec* rect) {
    // The context is resolved only for its checks; the new buffer keeps no link to it.
    live<ContextObject>(handle);
    const RectangleRec area = record_at(rect);
    if (!target) throw_argument_null("targetGraphics");
    return make_handle(std::make_shared<BufferObject>(graphics_of(target), area));
}
// A context here holds no cached buffer to drop, so only the checks remain.
void call_000_Invalidate(Call&, void* handle) { live<ContextObject>(handle); }
void get_MaximumBuffer(Call&, void* handle, SizeRec* out) { record_at(out) = live<ContextObject>(handle)->maximum; }
void set_MaximumBuffer(Call&, void* handle, const SizeRec* value) {
    auto context = live<ContextObject>(handle);
    const SizeRec size = record_at(value);
    // Both sides must be positive, and 0 is refused as well. The test precedes the assignment, so
    // a refused size leaves the old maximum in force.
    if (size.width <= 0 || size.height <= 0)
        throw DotNetException{"System.ArgumentException",
                              "Value of '{Width=" + std::to_string(size.width) + ", Height=" + std::to_string(size.height) +
                                  "}' is not valid for 'MaximumBuffer'."};
    context->maximum = size;
}
uint8_t context_assignable(Call&, void* handle) { return gs::assignable(handle, context_type); }

// One context for the application domain; a fresh handle per read.
void* getsa_Current(Call&) {
    // Created on the first call and kept until the process ends. The handles all lead to this one
    // object, so a MaximumBuffer set through one is seen through the others.
    static const ObjectPtr current = std::make_shared<ContextObject>();
    return make_handle(current);
}
uint8_t manager_assignable(Call&, void* handle) { return gs::assignable(handle, manager_type); }

}  // namespace
}  // namespace velmora::standin::drawing

namespace buffered_shims = velmora::standin::drawing;
VELMORA_SHIM_CLASS(buffered_graphics, "WrpNs_System.WrpNs_Drawing.WrpCs_Buffered_04F62F70",
                   VELMORA_SHIM("call_000_Render", buffered_shims::call_000_Render),
                   VELMORA_SHIM("call_001_Render", buffered_shims::call_001_Render),
                   VELMORA_SHIM("get_Graphics", buffered_shims::get_Graphics),
                   VELMORA_SHIM("btp_IsAssignableTo", buffered_shims::buffer_assignable));
VELMORA_SHIM_CLASS(buffered_context, "WrpNs_System.WrpNs_Drawing.WrpCs_Buffered_DB2A678C",
                   VELMORA_SHIM("ctor_000_BufferedGraphicsContext", buffered_shims::ctor_000_BufferedGraphicsContext),
                   VELMORA_SHIM("call_000_Allocate", buffered_shims::call_000_Allocate),
                   VELMORA_SHIM("call_000_Invalidate", buffered_shims::call_000_Invalidate),
                   VELMORA_SHIM("get_MaximumBuffer", buffered_shims::get_MaximumBuffer),
                   VELMORA_SHIM("set_MaximumBuffer", buffered_shims::set_MaximumBuffer),
                   VELMORA_SHIM("btp_IsAssignableTo", buffered_shims::context_assignable));
VELMORA_SHIM_CLASS(buffered_manager, "WrpNs_System.WrpNs_Drawing.WrpCs_Buffered_374BB03D",
                   VELMORA_SHIM("getsa_Current", buffered_shims::getsa_Current),
                   VELMORA_SHIM("btp_IsAssignableTo", buffered_shims::manager_assignable));
