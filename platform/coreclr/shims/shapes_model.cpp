// Where shapes stand in the documents, their identifiers and frames, and
// copies of shape lists.
#include "shapes_model.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "slides_model.h"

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
    // The set stops endless recursion where objects refer back to one another, for example a child
    // to its parent. An object met again answers false, so the search goes on elsewhere.
    if (!seen.insert(node.get()).second) return false;
    // A node's own list is visited before anything below it, so an outer list comes before the
    // lists of groups inside it.
    if (Gen list = property(*node, kShapes); list && visit(node, list)) return true;
    for (const auto& [name, value] : node->properties())
        if (Gen child = object_of(value); child && each_list(child, seen, visit)) return true;
    // Shapes are items of their list object, so this loop is what reaches the groups in a list
    // and, through them, the nested lists.
    for (const auto& value : node->items())
        if (Gen child = object_of(value); child && each_list(child, seen, visit)) return true;
    return false;
}

// Only a uint64_t counts as an id. A missing property or a value of another type reads as 0, which
// callers take as "no id yet".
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
        // Answering false keeps the walk going, so no list is left out.
        return false;
    });
    return out;
}

// The id `shape` keeps under `name`, or the next one after every id the
// shapes below `scope` keep (from `first`).
uint32_t kept_id(gen::GenObject& shape, const char* name, const Gen& scope, uint64_t first) {
    if (uint64_t id = stored_id(shape, name)) return static_cast<uint32_t>(id);
    // With `first` 1 and kept ids 3 and 7, `next` goes from 1 to 4 to 8. Shapes without an id
    // count as 0 and propose 1, which never lowers it. With no scope the shape simply gets
    // `first`.
    uint64_t next = first;
    if (scope)
        for (const Gen& other : all_shapes(scope)) next = std::max(next, stored_id(*other, name) + 1);
    // Stored as uint64_t, the one type `stored_id` recognises; stored as another type, the id
    // would be handed out anew on the next call.
    shape.set(name, next);
    return static_cast<uint32_t>(next);
}

// Accepts a double or an integer; a missing property or another type reads as 0.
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

// Finds the shape by searching its document from the top, as it keeps no link to its list here.
// The default Place comes back when no document holds it or no list contains it, so callers must
// expect a null owner.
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

// Climbs out of nested groups: for a shape in a group within a group, the owner goes from inner
// group to outer group to the slide. Each step searches the document again. Null when the shape
// has no place.
Gen slide_of(const gen::GenObject& shape) {
    Gen owner = place_of(shape).owner;
    while (owner && is_group(*owner)) owner = place_of(*owner).owner;
    return owner;
}

// Numbered across the whole document from 1, while `interop_shape_id` numbers within one slide
// from 2. Both store the id on first request, so the order of requests decides the numbers.
uint32_t unique_id(gen::GenObject& shape) { return kept_id(shape, kUniqueId, slides::document_holding(shape), 1); }

uint32_t interop_shape_id(gen::GenObject& shape) { return kept_id(shape, kInteropId, slide_of(shape), 2); }

Frame frame_of(const gen::GenObject& object) {
    return {number(object, "X"),        number(object, "Y"),     number(object, "Width"),
            number(object, "Height"),   number(object, "Rotation"), flip(object, "FlipH"),
            flip(object, "FlipV")};
}

void check_size(double value, const char* name) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with negative values.
    if (!(value >= 0) || std::isinf(value))
        throw DotNetException{"System.ArgumentException",
                              std::string(name) + " must be a finite, non-negative number. (Parameter 'value')"};
}

void set_frame(gen::GenObject& shape, const Frame& frame) {
    // Both sizes are checked before the first property is set, so a refused frame leaves the shape
    // unchanged.
    check_size(frame.width, "Width");
    check_size(frame.height, "Height");
    shape.set("X", frame.x);
    shape.set("Y", frame.y);
    shape.set("Width", frame.width);
    shape.set("Height", frame.height);
    shape.set("Rotation", frame.rotation);
    shape.set("FlipH", frame.flip_h);
    shape.set("FlipV", frame.flip_v);
}

Gen owner_of_list(const gen::GenObject& list) {
    Gen document = slides::document_holding(list);
    Gen found;
    std::set<const gen::GenObject*> seen;
    if (document)
        each_list(document, seen, [&](const Gen& owner, const Gen& candidate) {
            // Compared by address: an equal list elsewhere in the document does not match.
            if (candidate.get() == &list) found = owner;
            return found != nullptr;
        });
    return found;
}

Gen copy_shape(const gen::GenObject& shape) {
    auto twin = std::make_shared<gen::GenObject>(shape);
    // The twin must not share the original's id; without one, `unique_id` gives it a new number
    // when asked.
    twin->remove(kUniqueId);
    // `copy_shapes` calls back into `copy_shape`, so groups are copied to any depth and the twin's
    // children are separate objects.
    if (Gen inner = property(shape, kShapes)) twin->set(kShapes, ObjectPtr(copy_shapes(*inner)));
    if (Gen adjustments = property(shape, kAdjustments)) {
        auto copy = std::make_shared<gen::GenObject>(*adjustments);
        std::vector<Gen> values;
        // The adjustment values are copied one by one, so changing a value on the twin does not
        // alter the original.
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
    // Replaces the items that came with the copied list object by the new shapes, in the same
    // order.
    slides::set_objects(*copy, shapes);
    return copy;
}

}  // namespace velmora::standin::shapes
