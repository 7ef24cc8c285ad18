// What a shape's geometry gives out: its connection sites' count and its
// shape elements, one per path of its geometry, each with its outline and
// where its fill and stroke come from.
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "gen_shapes_base_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
namespace gp = velmora::standin::geometry_paths;
using namespace velmora::standin::slides;

constexpr const char* kElementType = "Velmora.Dudeze.ShapeElement";
constexpr const char* kElementArrayTag = "F2EC58A8";
// ShapeElementStrokeSource values as the stand-in's enumeration gives them.
constexpr uint64_t kNoStroke = 5;
constexpr uint64_t kStrokeShape = 78;

sh::Geometry geometry(const gs::GenObject& shape) {
    sh::Frame f = sh::frame_of(shape);
    return sh::geometry_of(shape, f.width, f.height);
}

int32_t connection_site_count(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(geometry(*gs::self(handle)).sites.size()); });
}

// The elements of the geometry as it is now; the fill source of an element
// is its path's fill mode (the same values), its stroke the shape's or none.
void* shape_elements(Call& call, void* handle) {
    return guarded<void*>(call, nullptr, [&] {
        auto shape = gs::self(handle);
        std::vector<Gen> elements;
        for (const sh::Outline& outline : geometry(*shape).outlines) {
            auto element = gs::make_object(kElementType);
            model::set(*element, field::ParentShape, ObjectPtr(shape));
            model::set(*element, field::Outline, ObjectPtr(gp::new_geometry_path(outline.segments)));
            model::set(*element, field::FillSource, uint64_t{outline.fill});
            model::set(*element, field::StrokeSource, outline.stroked ? kStrokeShape : kNoStroke);
            elements.push_back(element);
        }
        return object_array(call, kElementArrayTag, elements);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Shape {
int32_t get_ConnectionSiteCount(Call& c, void* h) { return connection_site_count(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Shape

namespace velmora::standin::delegates::Velmora::Dudeze::GeometryShape {
void* call_000_CreateShapeElements(Call& c, void* h) { return shape_elements(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::GeometryShape
