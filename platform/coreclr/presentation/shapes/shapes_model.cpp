// Where shapes stand in the documents, their identifiers and frames, and
// copies of shape lists.
#include "presentation/shapes/shapes_model.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "presentation/shapes/shape_locks.h"
#include "presentation/slides/slides_model.h"

namespace velmora::standin::shapes {

namespace {

constexpr const char* kShapes = "Shapes";
constexpr const char* kAdjustments = "Adjustments";
constexpr const char* kUniqueId = "UniqueId";
constexpr const char* kInteropId = "OfficeInteropShapeId";
// NullableBool.NotDefined as the stand-in's enumeration gives it: a frame
// that never flipped.
constexpr int64_t kNotDefined = -120;

using slides::object_of;
using slides::objects;
using slides::property;

// Calls `visit` with every shape list below `node` (each object once) and
// its owner, until `visit` answers true.
bool each_list(const Gen& node, std::set<const gen::GenObject*>& seen,
               const std::function<bool(const Gen& owner, const Gen& list)>& visit) {
    if (!seen.insert(node.get()).second) return false;
    if (Gen list = property(*node, kShapes); list && visit(node, list)) return true;
    for (const auto& [name, value] : node->properties())
        if (Gen child = object_of(value); child && each_list(child, seen, visit)) return true;
    for (const auto& value : node->items())
        if (Gen child = object_of(value); child && each_list(child, seen, visit)) return true;
    return false;
}

uint64_t stored_id(const gen::GenObject& shape, const char* name) {
    gen::Value value = shape.get(name);
    auto* id = std::get_if<uint64_t>(&value);
    return id ? *id : 0;
}

// Every shape in the lists below `root`, groups' shapes included.
std::vector<Gen> all_shapes(const Gen& root) {
    std::vector<Gen> out;
    std::set<const gen::GenObject*> seen;
    each_list(root, seen, [&](const Gen&, const Gen& list) {
        for (const Gen& shape : objects(*list)) out.push_back(shape);
        return false;
    });
    return out;
}

// The id `shape` keeps under `name`, or the next one after every id the
// shapes below `scope` keep (from `first`).
uint32_t kept_id(gen::GenObject& shape, const char* name, const Gen& scope, uint64_t first) {
    if (uint64_t id = stored_id(shape, name)) return static_cast<uint32_t>(id);
    uint64_t next = first;
    if (scope)
        for (const Gen& other : all_shapes(scope)) next = std::max(next, stored_id(*other, name) + 1);
    shape.set(name, next);
    return static_cast<uint32_t>(next);
}

double number(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    return 0;
}

int64_t flip(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    auto* i = std::get_if<int64_t>(&value);
    return i ? *i : kNotDefined;
}

}  // namespace

Place place_of(const gen::GenObject& shape) {
    Place place;
    Gen document = slides::document_holding(shape);
    if (!document) return place;
    std::set<const gen::GenObject*> seen;
    each_list(document, seen, [&](const Gen& owner, const Gen& list) {
        std::ptrdiff_t at = slides::position_of(*list, &shape);
        if (at < 0) return false;
        place = {owner, list, static_cast<std::size_t>(at)};
        return true;
    });
    return place;
}

bool is_group(const gen::GenObject& object) { return gen::is_assignable(object.type_name(), "Velmora.Dudeze.IGroupShape"); }

Gen parent_group(const gen::GenObject& shape) {
    Gen owner = place_of(shape).owner;
    return owner && is_group(*owner) ? owner : nullptr;
}

Gen slide_of(const gen::GenObject& shape) {
    Gen owner = place_of(shape).owner;
    while (owner && is_group(*owner)) owner = place_of(*owner).owner;
    return owner;
}

uint32_t unique_id(gen::GenObject& shape) { return kept_id(shape, kUniqueId, slides::document_holding(shape), 1); }

uint32_t interop_shape_id(gen::GenObject& shape) { return kept_id(shape, kInteropId, slide_of(shape), 2); }

namespace {

// Groups nest no deeper than this: a list that holds its own group (which
// only a fault can make) ends the walk there.
constexpr int kMaxNesting = 64;

std::vector<Gen> group_shapes(const gen::GenObject& object, int depth) {
    if (depth >= kMaxNesting || !is_group(object)) return {};
    Gen list = property(object, kShapes);
    return list ? objects(*list) : std::vector<Gen>{};
}

// A group with shapes covers them: its place and size are their bounds.
Frame frame_at(const gen::GenObject& object, int depth) {
    Frame f{number(object, "X"),        number(object, "Y"),        number(object, "Width"),
            number(object, "Height"),   number(object, "Rotation"), flip(object, "FlipH"),
            flip(object, "FlipV")};
    std::vector<Gen> inner = group_shapes(object, depth);
    if (inner.empty()) return f;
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
        double scale = new_size / old_size;
        at = new_at + (at - old_at) * scale;
        size *= scale;
    } else {
        at = new_at;
        size = new_size;
    }
}

void place_at(gen::GenObject& shape, const Frame& frame, int depth) {
    check_size(frame.width, "Width");
    check_size(frame.height, "Height");
    // a group moves and scales its shapes with it
    std::vector<Gen> inner = group_shapes(shape, depth);
    if (!inner.empty()) {
        Frame old = frame_at(shape, depth);
        for (const Gen& child : inner) {
            Frame k = frame_at(*child, depth + 1);
            carry(k.x, k.width, old.x, old.width, frame.x, frame.width);
            carry(k.y, k.height, old.y, old.height, frame.y, frame.height);
            place_at(*child, k, depth + 1);
        }
    }
    shape.set("X", frame.x);
    shape.set("Y", frame.y);
    shape.set("Width", frame.width);
    shape.set("Height", frame.height);
    shape.set("Rotation", frame.rotation);
    shape.set("FlipH", frame.flip_h);
    shape.set("FlipV", frame.flip_v);
}

}  // namespace

Frame frame_of(const gen::GenObject& object) { return frame_at(object, 0); }

void check_size(double value, const char* name) {
    if (!(value >= 0) || std::isinf(value))
        throw DotNetException{"System.ArgumentException",
                              std::string(name) + " must be a finite, non-negative number. (Parameter 'value')"};
}

void set_frame(gen::GenObject& shape, const Frame& frame) { place_at(shape, frame, 0); }

Gen owner_of_list(const gen::GenObject& list) {
    Gen document = slides::document_holding(list);
    Gen found;
    std::set<const gen::GenObject*> seen;
    if (document)
        each_list(document, seen, [&](const Gen& owner, const Gen& candidate) {
            if (candidate.get() == &list) found = owner;
            return found != nullptr;
        });
    return found;
}

Gen copy_shape(const gen::GenObject& shape) {
    auto twin = std::make_shared<gen::GenObject>(shape);
    twin->remove(kUniqueId);
    copy_lock(shape, *twin);
    if (Gen inner = property(shape, kShapes)) twin->set(kShapes, ObjectPtr(copy_shapes(*inner)));
    if (Gen adjustments = property(shape, kAdjustments)) {
        auto copy = std::make_shared<gen::GenObject>(*adjustments);
        std::vector<Gen> values;
        for (const Gen& value : objects(*adjustments)) values.push_back(std::make_shared<gen::GenObject>(*value));
        slides::set_objects(*copy, values);
        twin->set(kAdjustments, ObjectPtr(copy));
    }
    return twin;
}

Gen copy_shapes(const gen::GenObject& list) {
    auto copy = std::make_shared<gen::GenObject>(list);
    std::vector<Gen> shapes;
    for (const Gen& shape : objects(list)) shapes.push_back(copy_shape(*shape));
    slides::set_objects(*copy, shapes);
    return copy;
}

}  // namespace velmora::standin::shapes
