// Where shapes stand in the documents, their identifiers and frames, and
// copies of shape lists.
#include "presentation/shapes/shapes_model.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "presentation/media/media_model.h"
#include "presentation/shapes/shape_locks.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/model/resolver.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace en = velmora::standin::enums::Velmora::Dudeze;

namespace velmora::standin::shapes {

namespace {

// Answers where a shape stands in a presentation and reads and writes its frame. Place lookups
// follow the owner links upward and check them against the owner's own shape list, so a detached
// shape gets an empty or null answer. Frames are read by one recursive walk and written by
// another, both stepping down through groups under the same depth limit. The write depends on the
// read, because a group's shapes are scaled from its old frame to its new one. Static
// initialization also hands a frame maker to the media code.
constexpr const char* kShapes = prop::Shapes;
// A read group's child space, kept as the package gives it.
constexpr const char* kChildSpace[] = {"ChildOffsetX", "ChildOffsetY", "ChildExtentWidth", "ChildExtentHeight"};

using model::object_of;
using model::objects;
using model::property;

}  // namespace

namespace {

// The slide or group whose shape list owns the shape (null: none in a presentation).
gen::GenObject* holder_of(const gen::GenObject& shape) {
    gen::GenObject* list = shape.owner();
    gen::GenObject* owner = list ? list->owner() : nullptr;
    // The owner links alone do not settle it: the owner must also belong to a document, and its
    // Shapes property must hold this very list. A list kept under another property therefore gives
    // null.
    if (!owner || !dynamic_cast<const model::Shape*>(&shape) || !model::document_of(*owner) ||
        property(*owner, kShapes).get() != list)
        return nullptr;
    return owner;
}

}  // namespace

Place place_of(const gen::GenObject& shape) {
    Place place;
    gen::GenObject* owner = holder_of(shape);
    if (!owner) return place;
    gen::GenObject* list = shape.owner();
    // The cast needs no check here, since holder_of gives null for anything that is not a
    // model::Shape.
    auto* listed = static_cast<const model::Shape*>(&shape);
    std::ptrdiff_t at = list->find_item(&shape, listed->index_hint);
    if (at < 0) return place;
    // The index found is kept on the shape, though the shape is const here, and goes to find_item
    // as the hint of the next lookup.
    listed->index_hint = static_cast<std::size_t>(at);
    place = {owner->shared_from_this(), list->shared_from_this(), static_cast<std::size_t>(at)};
    return place;
}

bool is_group(const gen::GenObject& object) { return gen::is_assignable(object.type_name(), "Velmora.Dudeze.IGroupShape"); }

Gen parent_group(const gen::GenObject& shape) {
    gen::GenObject* owner = holder_of(shape);
    return owner && is_group(*owner) ? owner->shared_from_this() : nullptr;
}

// Climbs holder by holder until one is not a group. If a group on the way is in no presentation's
// list, holder_of gives null and so does this.
Gen slide_of(const gen::GenObject& shape) {
    gen::GenObject* owner = holder_of(shape);
    while (owner && is_group(*owner)) owner = holder_of(*owner);
    return owner ? owner->shared_from_this() : nullptr;
}

uint32_t unique_id(gen::GenObject& shape) { return model::unique_id_of(shape); }

uint32_t interop_shape_id(gen::GenObject& shape) { return model::shape_id_of(shape); }

namespace {

// Groups nest no deeper than this: a list that holds its own group (which
// only a fault can make) ends the walk there.
constexpr int kMaxNesting = 64;

std::vector<Gen> group_shapes(const gen::GenObject& object, int depth) {
    // At the depth limit a group counts as having no shapes, so frame_at falls back to its stored
    // frame and place_at moves the group alone.
    if (depth >= kMaxNesting || !is_group(object)) return {};
    Gen list = property(object, kShapes);
    return list ? objects(*list) : std::vector<Gen>{};
}

// A group with shapes covers them: its place and size are their bounds. A
// placeholder with no frame of its own has the frame of the placeholder it
// fills on its layout, else on its master.
Frame frame_at(const gen::GenObject& object, int depth) {
    const gen::GenObject* holder = model::holder_of(object, prop::X);
    const gen::GenObject& from = holder ? *holder : object;
    Frame f{model::get(from, of::IShape::X),
            model::get(from, of::IShape::Y),
            model::get(from, of::IShape::Width),
            model::get(from, of::IShape::Height),
            model::get(from, field::Rotation),
            model::get_or(from, field::FlipH, en::NullableBool::NotDefined),
            model::get_or(from, field::FlipV, en::NullableBool::NotDefined)};
    std::vector<Gen> inner = group_shapes(object, depth);
    if (inner.empty() || child_space(object)) return f;
    // Opposite infinities let the first shape set all four edges. Shapes at 10,20 sized 30 x 40
    // and at 50,10 sized 20 x 20 give edges 10, 10, 70 and 60, so the group is 60 x 50 at 10,10.
    // Rotation and flips stay the group's own, and a rotated shape counts by its unrotated
    // rectangle.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Gen& shape : inner) {
        Frame k = frame_at(*shape, depth + 1);
        left = std::min(left, k.x);
        top = std::min(top, k.y);
        right = std::max(right, k.x + k.width);
        bottom = std::max(bottom, k.y + k.height);
    }
    f.x = left;
    f.y = top;
    f.width = right - left;
    f.height = bottom - top;
    return f;
}

// One axis of a group's shape carried from the group's old span to its new
// one (a span that was empty gives every shape the whole new span).
void carry(double& at, double& size, double old_at, double old_size, double new_at, double new_size) {
    if (old_size > 0) {
        // The offset from the span's start scales along with the size. Going from a span of 200 at
        // 100 to one of 100 at 0, the scale is 0.5, so a shape of size 40 at 150 lands at 25 with
        // size 20.
        double scale = new_size / old_size;
        at = new_at + (at - old_at) * scale;
        size *= scale;
    } else {
        at = new_at;
        size = new_size;
    }
}

void check_position(double value, const char* name) {
    if (!std::isfinite(value))
        throw DotNetException{"System.ArgumentException", std::string(name) + " must be a finite number. (Parameter 'value')"};
}

void place_at(gen::GenObject& shape, const Frame& frame, int depth) {
    // The four checks run before the first write, so a frame refused here leaves this shape and
    // the shapes inside it as they were.
    check_position(frame.x, prop::X);
    check_position(frame.y, prop::Y);
    check_size(frame.width, prop::Width);
    check_size(frame.height, prop::Height);
    // a group moves and scales its shapes with it
    std::vector<Gen> inner = group_shapes(shape, depth);
    if (!inner.empty()) {
        // Must be read before a child moves: the group's frame may be the bounds of its shapes,
        // and would shift during the loop.
        Frame old = frame_at(shape, depth);
        for (const Gen& child : inner) {
            Frame k = frame_at(*child, depth + 1);
            carry(k.x, k.width, old.x, old.width, frame.x, frame.width);
            carry(k.y, k.height, old.y, old.height, frame.y, frame.height);
            // A nested group repeats the same steps from its own old frame, so the change reaches
            // its shapes too. Each child keeps its rotation and flips, as only position and size
            // were carried.
            place_at(*child, k, depth + 1);
        }
    }
    model::set(shape, of::IShape::X, frame.x);
    model::set(shape, of::IShape::Y, frame.y);
    model::set(shape, of::IShape::Width, frame.width);
    model::set(shape, of::IShape::Height, frame.height);
    model::set(shape, field::Rotation, frame.rotation);
    model::set(shape, field::FlipH, frame.flip_h);
    model::set(shape, field::FlipV, frame.flip_v);
}

}  // namespace

Frame frame_of(const gen::GenObject& object) { return frame_at(object, 0); }

std::optional<ChildSpace> child_space(const gen::GenObject& group) {
    double v[4];
    for (int i = 0; i < 4; ++i) {
        gen::Value held = group.get(kChildSpace[i]);
        auto* d = std::get_if<double>(&held);
        // All four values must be present as doubles; a partly filled space counts as none, and
        // the group's frame then comes from its shapes' bounds.
        if (!d) return std::nullopt;
        v[i] = *d;
    }
    return ChildSpace{v[0], v[1], v[2], v[3]};
}

void set_child_space(gen::GenObject& group, const ChildSpace& space) {
    const double v[4] = {space.x, space.y, space.width, space.height};
    for (int i = 0; i < 4; ++i) group.set(kChildSpace[i], v[i]);
}

double child_scale(double group_span, double child_span) {
    // A group span of 200 over a child span of 100 gives 2. The test for an empty span also keeps
    // the division away from zero.
    return group_span > 0 && child_span > 0 ? group_span / child_span : 1;
}

void check_size(double value, const char* name) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with negative sizes. Zero passes.
    if (!(value >= 0) || std::isinf(value))
        throw DotNetException{"System.ArgumentException",
                              std::string(name) + " must be a finite, non-negative number. (Parameter 'value')"};
}

void set_frame(gen::GenObject& shape, const Frame& frame) { place_at(shape, frame, 0); }

Gen owner_of_list(const gen::GenObject& list) {
    gen::GenObject* owner = list.owner();
    if (!owner || !model::document_of(*owner) || property(*owner, kShapes).get() != &list) return nullptr;
    return owner->shared_from_this();
}

Gen copy_shape(const gen::GenObject& shape) { return object_of(shape.clone()); }

namespace {

Gen new_shape_frame(double x, double y, double width, double height) {
    auto frame = std::make_shared<gen::GenObject>("Velmora.Dudeze.ShapeFrame");
    Frame f;
    // Rotation and flips keep the zeros of a new Frame. The values go through set_frame, so a bad
    // position or size throws here as well.
    f.x = x, f.y = y, f.width = width, f.height = height;
    set_frame(*frame, f);
    return frame;
}

// The comma expression exists for its side effect: the maker is registered while this unit's
// statics are initialized, and the constant only gives that call a place to run.
const bool frame_maker_registered = (media::register_frame_maker(&new_shape_frame), true);

}  // namespace


}  // namespace velmora::standin::shapes
