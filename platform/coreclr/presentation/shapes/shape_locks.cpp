// Shape locks as .NET keeps them: every shape owns one lock of its kind's
// lock class, whose flags are plain booleans (all clear on a new shape).
#include "presentation/shapes/shape_locks.h"

#include <string>
#include <variant>

#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_base_delegates.h"
#include "gen_shapes_locks_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace velmora::standin::shapes {

namespace {


}  // namespace

const char* lock_type_for(const char* shape_type) {
    // Most specific first: a picture frame's subclasses (audio, video) and
    // every graphical object (OLE, zoom, ink, tables, charts) share their
    // family's lock.
    static const struct {
        const char* shape_interface;
        const char* lock;
    } kinds[] = {
        {"Velmora.Dudeze.IAutoShape", "Velmora.Dudeze.AutoShapeLock"},
        {"Velmora.Dudeze.IConnector", "Velmora.Dudeze.ConnectorLock"},
        {"Velmora.Dudeze.IPictureFrame", "Velmora.Dudeze.PictureFrameLock"},
        {"Velmora.Dudeze.IGroupShape", "Velmora.Dudeze.GroupShapeLock"},
        {"Velmora.Dudeze.IGraphicalObject", "Velmora.Dudeze.GraphicalObjectLock"},
    };
    for (const auto& kind : kinds)
        if (gen::is_assignable(shape_type, kind.shape_interface)) return kind.lock;
    return "Velmora.Dudeze.BaseShapeLock";
}

std::shared_ptr<gen::GenObject> lock_of(gen::GenObject& shape) {
    if (auto kept = model::get(shape, field::ShapeLock)) return kept;
    auto lock = std::make_shared<gen::GenObject>(lock_type_for(shape.type_name().c_str()));
    model::set(shape, field::ShapeLock, ObjectPtr(lock));
    return lock;
}

bool no_locks(const gen::GenObject& lock) {
    for (const auto& [name, value] : lock.properties())
        if (auto* flag = std::get_if<bool>(&value); flag && *flag) return false;
    return true;
}

PlaceFlags place_flags(const gen::GenObject& lock) {
    const std::string& type = lock.type_name();
    if (type == "Velmora.Dudeze.BaseShapeLock") return {};
    return {type == "Velmora.Dudeze.ConnectorLock" ? prop::PositionMove : prop::PositionLocked, prop::SizeLocked};
}

}  // namespace velmora::standin::shapes

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
using velmora::standin::slides::guarded;
using velmora::standin::slides::Out;
using velmora::standin::slides::set_result;

void shape_lock(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, sh::lock_of(*gs::self(handle))); });
}

uint8_t no_locks(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] { return static_cast<uint8_t>(sh::no_locks(*gs::self(handle))); });
}

}  // namespace

#define VELMORA_SHAPE_LOCK_SHIMS void get_ShapeLock(Call& c, void* h, Out* r) { shape_lock(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::Shape {
VELMORA_SHAPE_LOCK_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Shape

// An auto shape's two lock properties answer its one lock.
#define VELMORA_AUTO_SHAPE_LOCK_SHIMS \
    VELMORA_SHAPE_LOCK_SHIMS void get_AutoShapeLock(Call& c, void* h, Out* r) { shape_lock(c, h, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::AutoShape {
VELMORA_AUTO_SHAPE_LOCK_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::AutoShape

#define VELMORA_NO_LOCKS_SHIMS uint8_t get_NoLocks(Call& c, void* h) { return no_locks(c, h); }
namespace velmora::standin::delegates::Velmora::Dudeze::BaseShapeLock {
VELMORA_NO_LOCKS_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseShapeLock
