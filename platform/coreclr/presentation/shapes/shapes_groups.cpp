// Group shapes, connectors and graphical objects as .NET gives them: a group
// holds its own shape list; a connector keeps the shapes at its two ends, their
// connection sites and its connector type, and rerouting lays it from the
// centre of its start shape to the centre of its end shape; each kind has one
// lock of its own kind, which its shape lock and its kind's lock both give.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "presentation/model/model.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_base_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace en = velmora::standin::enums::Velmora::Dudeze;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::property;


// The object a property holds, made of `type` when it holds none or one
// that cannot be used as `as`.
Gen kept(gs::GenObject& owner, const char* name, const char* type, const char* as) {
    Gen held = property(owner, name);
    if (!held || !gs::is_assignable(held->type_name(), as)) {
        held = gs::make_object(type);
        owner.set(name, ObjectPtr(held));
    }
    return held;
}

// The shape's one lock, of its kind's lock class (also what `shape_lock` answers).
void lock(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, sh::lock_of(*gs::self(handle))); });
}

void group_shapes(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        set_result(out, kept(*gs::self(handle), prop::Shapes, "Velmora.Dudeze.ShapeCollection",
                             "Velmora.Dudeze.IShapeCollection"));
    });
}

// A connector's end: the shape it is connected to (null: none).
void end(Call& call, void* handle, const char* name, Out* out) {
    guarded(call, [&] { set_result(out, property(*gs::self(handle), name)); });
}

// Connects an end to `value` (null: none), a shape of the connector's own
// presentation.
void join(Call& call, void* handle, const char* name, const gs::VariantArg* value) {
    guarded(call, [&] {
        auto connector = gs::self(handle);
        if (Gen shape = argument(value)) {
            const auto* mine = velmora::standin::model::document_of(*connector);
            const auto* theirs = velmora::standin::model::document_of(*shape);
            if (mine && theirs && mine != theirs)
                throw velmora::standin::DotNetException{
                    "System.ArgumentException", "The shape belongs to another presentation. (Parameter 'value')"};
        }
        gs::set_variant(handle, name, value);
    });
}

int32_t connector_type(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] {
        return static_cast<int32_t>(model::get_or(*gs::self(handle), field::ShapeType, en::ShapeType::StraightConnector1));
    });
}

// Where a joined end may sit: each connection site of the shape as it
// stands on its slide, or its centre when it has none (index: none).
struct Site {
    sh::Point at;
    std::optional<uint32_t> index;
};
std::vector<Site> sites_of(const gs::GenObject& shape) {
    constexpr uint32_t kMaxSites = 256;
    std::vector<Site> sites;
    std::vector<sh::Point> on_slide = sh::sites_on_slide(shape);
    for (uint32_t i = 0; i < kMaxSites && i < on_slide.size(); ++i) sites.push_back({on_slide[i], i});
    if (sites.empty()) {
        sh::Bounds b = sh::bounds_on_slide(shape);
        sites.push_back({{b.x + b.width / 2, b.y + b.height / 2}, std::nullopt});
    }
    return sites;
}

// Lays the connector along the shortest way between its shapes: from the
// start shape's site nearest the end shape's nearest site, each end taking
// that site's index; the flips say which way it runs. A connector with a
// free end keeps its frame.
void reroute(Call& call, void* handle) {
    guarded(call, [&] {
        auto connector = gs::self(handle);
        Gen start = model::get(*connector, field::StartShapeConnectedTo);
        Gen finish = model::get(*connector, field::EndShapeConnectedTo);
        if (!start || !finish) return;
        std::vector<Site> from = sites_of(*start), to = sites_of(*finish);
        const Site* best_from = &from.front();
        const Site* best_to = &to.front();
        double best = std::numeric_limits<double>::infinity();
        for (const Site& a : from)
            for (const Site& b : to) {
                double d = std::hypot(b.at.x - a.at.x, b.at.y - a.at.y);
                if (d < best) best = d, best_from = &a, best_to = &b;
            }
        if (best_from->index) model::set(*connector, field::StartShapeConnectionSiteIndex, uint64_t{*best_from->index});
        if (best_to->index) model::set(*connector, field::EndShapeConnectionSiteIndex, uint64_t{*best_to->index});
        double x0 = best_from->at.x, y0 = best_from->at.y, x1 = best_to->at.x, y1 = best_to->at.y;
        sh::Frame f = sh::frame_of(*connector);
        f.x = std::min(x0, x1);
        f.y = std::min(y0, y1);
        f.width = std::fabs(x1 - x0);
        f.height = std::fabs(y1 - y0);
        f.rotation = 0;
        f.flip_h = x1 < x0 ? en::NullableBool::True : en::NullableBool::False;
        f.flip_v = y1 < y0 ? en::NullableBool::True : en::NullableBool::False;
        sh::set_frame(*connector, f);
    });
}

}  // namespace

#define VELMORA_GROUP_SHIMS                                                                                   \
    void get_ShapeLock(Call& c, void* h, Out* r) { lock(c, h, r); }                                            \
    void get_GroupShapeLock(Call& c, void* h, Out* r) { get_ShapeLock(c, h, r); }                             \
    void get_Shapes(Call& c, void* h, Out* r) { group_shapes(c, h, r); }

#define VELMORA_CONNECTOR_SHIMS                                                                               \
    void call_000_Reroute(Call& c, void* h) { reroute(c, h); }                                                \
    void get_ShapeLock(Call& c, void* h, Out* r) { lock(c, h, r); }                                            \
    void get_ConnectorLock(Call& c, void* h, Out* r) { get_ShapeLock(c, h, r); }                              \
    void get_StartShapeConnectedTo(Call& c, void* h, Out* r) { end(c, h, prop::StartShapeConnectedTo, r); }       \
    void get_EndShapeConnectedTo(Call& c, void* h, Out* r) { end(c, h, prop::EndShapeConnectedTo, r); }         \
    void set_StartShapeConnectedTo(Call& c, void* h, const gs::VariantArg* v) { join(c, h, prop::StartShapeConnectedTo, v); } \
    void set_EndShapeConnectedTo(Call& c, void* h, const gs::VariantArg* v) { join(c, h, prop::EndShapeConnectedTo, v); }

#define VELMORA_GRAPHICAL_OBJECT_SHIMS                                                                        \
    void get_ShapeLock(Call& c, void* h, Out* r) { lock(c, h, r); }                                            \
    void get_GraphicalObjectLock(Call& c, void* h, Out* r) { get_ShapeLock(c, h, r); }

namespace velmora::standin::delegates::Velmora::Dudeze::GroupShape {
VELMORA_GROUP_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::GroupShape

namespace velmora::standin::delegates::Velmora::Dudeze::Connector {
VELMORA_CONNECTOR_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Connector

// Only the class binds ShapeType: the interface takes IGeometryShape's.
namespace velmora::standin::delegates::Velmora::Dudeze::Connector {
int32_t get_ShapeType(Call& c, void* h) { return connector_type(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Connector

namespace velmora::standin::delegates::Velmora::Dudeze::GraphicalObject {
VELMORA_GRAPHICAL_OBJECT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::GraphicalObject
