// Behaviours as .NET keeps them: an effect's behaviour collection in order,
// the behaviour factory's new behaviours of their concrete classes, and the
// motion paths that keep their commands.
#include <cstring>

#include "gen_ns_animation_delegates.h"
#include "gen_ns_animation_enums_delegates.h"
#include "presentation/animation/animation_shims.h"
#include "runtime/generic.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace en = velmora::standin::enums::Velmora::Dudeze::Animation;

namespace {

// Prefix for the class names given to gs::make_object: "ColorEffect" becomes
// "Velmora.Dudeze.Animation.ColorEffect". The callers in this file pass the short name, so a name
// that already holds the namespace would get it twice.
constexpr const char* kNamespace = "Velmora.Dudeze.Animation.";
// Used both to read the caller's array in store_points and to make the array get_Points returns,
// so the two directions agree on the element type.
constexpr const char* kPointArrayTag = "2A1D6ECF";

// A PointF element of a typed array.
struct PointRecord {
    // The order and width of these fields are the stored format: points are written and read back
    // as raw bytes, two doubles or 16 bytes to a point. Changing the layout would misread points
    // that are already stored.
    double x, y;
};

void created(Call& call, const char* kind, gs::ObjectOutArg* result) {
    sl::guarded(call, [&] { sl::set_result(result, gs::make_object(std::string(kNamespace) + kind)); });
}

an::Gen behavior_argument(const gs::VariantArg* item) { return sl::required(item, "item"); }


// A command's points, kept as their records' bytes (what a document stores).
void store_points(Call& call, gs::GenObject& path, const gs::VariantArg* pts) {
    // Stops a missing array here, because the lines below dereference pts.
    if (!pts || !pts->value) sl::null_argument("pts");
    // The cast changes no data, so both VariantArg types must keep the same layout.
    ObjectPtr array = velmora::standin::generic::read_array(
        call.assembly, kPointArrayTag, *reinterpret_cast<const velmora::standin::interop::VariantArg*>(pts));
    // The cast gives null for an object that is no ArrayBase. The count then stays 0 and an empty
    // byte list is stored.
    auto typed = std::dynamic_pointer_cast<velmora::standin::generic::ArrayBase>(array);
    std::size_t count = 0;
    const auto* records = typed ? static_cast<const uint8_t*>(typed->raw_items(sizeof(PointRecord), count)) : nullptr;
    // Three points give 3 * 16 = 48 bytes. An empty array still sets the property, to an empty
    // list, which get_Points tells apart from a property that is not there.
    path.set(prop::Points, std::vector<uint8_t>(records, records + count * sizeof(PointRecord)));
}

// Builds a whole command before any path holds it. Both enum values are checked before the object
// is made and the points are stored last, so Add and Insert receive a command only when every step
// has passed.
an::Gen command(Call& call, int32_t type, const gs::VariantArg* pts, int32_t pts_type, bool relative) {
    gs::check_member(gs::is_member(en::MotionCommandPathType, type), "type", type, "MotionCommandPathType");
    gs::check_member(gs::is_member(en::MotionPathPointsType, pts_type), "ptsType", pts_type, "MotionPathPointsType");
    auto path = gs::make_object(std::string(kNamespace) + "MotionCmdPath");
    // Enum values are held as int64_t in the model, so the int32_t arguments are widened on the
    // way in.
    model::set(*path, field::CommandType, int64_t{type});
    model::set(*path, field::PointsType, int64_t{pts_type});
    model::set(*path, field::IsRelative, relative);
    store_points(call, *path, pts);
    return path;
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorCollection {

void call_000_Add(Call& call, void* handle, const gs::VariantArg* item) {
    sl::guarded(call, [&] { gs::self(handle)->add_item(ObjectPtr(behavior_argument(item))); });
}

// A negative position means the item is not in the collection, which is also how Contains reads
// position_of; -1 is the result handed to the guard for a call that fails.
int32_t call_000_IndexOf(Call& call, void* handle, const gs::VariantArg* item) {
    return sl::guarded<int32_t>(call, -1, [&] {
        return static_cast<int32_t>(model::position_of(*gs::self(handle), sl::argument(item).get()));
    });
}

void call_000_Insert(Call& call, void* handle, int32_t index, const gs::VariantArg* item) {
    sl::guarded(call, [&] {
        auto collection = gs::self(handle);
        // The flag is true for an insertion, where the index may equal the count and so append;
        // RemoveAt passes false, as it needs an existing item. The check has to come before the
        // cast, which would turn -1 into a huge position.
        sl::check_index(index, collection->item_count(), true);
        collection->insert_item(static_cast<std::size_t>(index), ObjectPtr(behavior_argument(item)));
    });
}

void call_000_CopyTo(Call& call, void* handle, const gs::VariantArg* array, int32_t array_index) {
    sl::guarded(call, [&] { sl::copy_items(call, array, array_index, "D72F2413", model::objects(*gs::self(handle))); });
}

uint8_t call_000_Remove(Call& call, void* handle, const gs::VariantArg* item) {
    return sl::guarded<uint8_t>(call, 0, [&] {
        // A null item gives 0 without touching the collection; otherwise the result of drop tells
        // the caller whether something was removed.
        an::Gen behavior = sl::argument(item);
        return static_cast<uint8_t>(behavior && model::drop(*gs::self(handle), behavior.get()));
    });
}

void call_000_RemoveAt(Call& call, void* handle, int32_t index) {
    sl::guarded(call, [&] {
        auto collection = gs::self(handle);
        sl::check_index(index, collection->item_count(), false);
        collection->erase_item(static_cast<std::size_t>(index));
    });
}

void call_000_Clear(Call& call, void* handle) {
    sl::guarded(call, [&] { gs::self(handle)->set_items({}); });
}

uint8_t call_000_Contains(Call& call, void* handle, const gs::VariantArg* item) {
    return sl::guarded<uint8_t>(call, 0, [&] {
        an::Gen behavior = sl::argument(item);
        return static_cast<uint8_t>(behavior && model::position_of(*gs::self(handle), behavior.get()) >= 0);
    });
}

int32_t get_Count(Call& call, void* handle) { return an::count_of(call, handle); }

int32_t btp_SqGetItem(Call& call, void* handle, int32_t index, gs::ObjectOutArg* item) {
    return an::item_at(call, handle, index, item);
}

// Answers with a status: 0 when the item was replaced, 2 for an index out of range, and 1 as the
// guard's result for a failed call. item_at uses the same three numbers.
int32_t btp_SqSetItem(Call& call, void* handle, int32_t index, const gs::VariantArg* value) {
    return sl::guarded<int32_t>(call, 1, [&] {
        auto collection = gs::self(handle);
        if (index < 0 || static_cast<std::size_t>(index) >= collection->item_count()) return 2;
        // Checked before the erase, so a null value leaves the old behaviour in its place.
        an::Gen behavior = behavior_argument(value);
        // Replacing is an erase and an insert at one index: [A, B, C] with X at 1 becomes [A, C],
        // then [A, X, C]. For the last item the index equals the count after the erase, so the
        // insert appends.
        collection->erase_item(static_cast<std::size_t>(index));
        collection->insert_item(static_cast<std::size_t>(index), ObjectPtr(behavior));
        return 0;
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorFactory {

// The factory handle goes unnamed here and in the methods below because creation reads no state
// from it. A new behaviour joins no collection until the caller adds it.
void call_000_CreateColorEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "ColorEffect", r); }
void call_000_CreateCommandEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "CommandEffect", r); }
void call_000_CreateFilterEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "FilterEffect", r); }
void call_000_CreateMotionEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "MotionEffect", r); }
void call_000_CreatePropertyEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "PropertyEffect", r); }
void call_000_CreateRotationEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "RotationEffect", r); }
void call_000_CreateScaleEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "ScaleEffect", r); }
void call_000_CreateSetEffect(Call& c, void*, gs::ObjectOutArg* r) { created(c, "SetEffect", r); }

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::BehaviorFactory

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::MotionPath {

// The path and the caller get the same command object, not two copies.
void call_000_Add(Call& call, void* handle, int32_t type, const gs::VariantArg* pts, int32_t pts_type,
                  bool b_relative_coord, gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        an::Gen path = command(call, type, pts, pts_type, b_relative_coord);
        gs::self(handle)->add_item(ObjectPtr(path));
        sl::set_result(result, path);
    });
}

void call_000_Insert(Call& call, void* handle, int32_t index, int32_t type, const gs::VariantArg* pts,
                     int32_t pts_type, bool b_relative_coord) {
    sl::guarded(call, [&] {
        auto path = gs::self(handle);
        // The index is checked before the command is built, so a bad index is reported ahead of a
        // bad type or missing points.
        sl::check_index(index, path->item_count(), true);
        path->insert_item(static_cast<std::size_t>(index), ObjectPtr(command(call, type, pts, pts_type, b_relative_coord)));
    });
}

void call_000_Clear(Call& call, void* handle) {
    sl::guarded(call, [&] { gs::self(handle)->set_items({}); });
}

void call_000_Remove(Call& call, void* handle, const gs::VariantArg* item) {
    // A null item is refused here, unlike in BehaviorCollection's Remove, and the result of drop
    // is not passed on.
    sl::guarded(call, [&] { model::drop(*gs::self(handle), sl::required(item, "item").get()); });
}

void call_000_RemoveAt(Call& call, void* handle, int32_t index) {
    sl::guarded(call, [&] {
        auto path = gs::self(handle);
        sl::check_index(index, path->item_count(), false);
        path->erase_item(static_cast<std::size_t>(index));
    });
}

int32_t get_Count(Call& call, void* handle) { return an::count_of(call, handle); }

int32_t btp_SqGetItem(Call& call, void* handle, int32_t index, gs::ObjectOutArg* item) {
    return an::item_at(call, handle, index, item);
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::MotionPath

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::PointCollection {

int32_t get_Count(Call& call, void* handle) { return an::count_of(call, handle); }

int32_t btp_SqGetItem(Call& call, void* handle, int32_t index, gs::ObjectOutArg* item) {
    return an::item_at(call, handle, index, item);
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::PointCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::MotionCmdPath {

void* get_Points(Call& call, void* handle) {
    return sl::guarded<void*>(call, nullptr, [&]() -> void* {
        gs::Value value = gs::self(handle)->get(prop::Points);
        const auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
        // No stored points gives null, while a stored empty list gives an array of length 0.
        if (!bytes) return nullptr;
        // Whole records only: 48 bytes are 3 points, and 50 bytes would be 3 as well, with the
        // last 2 left out.
        std::size_t count = bytes->size() / sizeof(PointRecord);
        // A new array is made on each call, so changing its elements does not change the command;
        // the caller has to assign it through set_Points.
        ObjectPtr array = velmora::standin::generic::element_type_for(call.assembly, kPointArrayTag).new_array(count);
        auto typed = std::dynamic_pointer_cast<velmora::standin::generic::ArrayBase>(array);
        std::size_t length = 0;
        void* records = typed->raw_items(sizeof(PointRecord), length);
        // Copies only when the array has exactly the expected length, so the copy cannot run past
        // its end.
        if (records && length == count) std::memcpy(records, bytes->data(), count * sizeof(PointRecord));
        return make_handle(array);
    });
}

void set_Points(Call& call, void* handle, const gs::VariantArg* value) {
    sl::guarded(call, [&] {
        auto path = gs::self(handle);
        // Null removes the property, and get_Points then returns null. MotionPath's Add and Insert
        // refuse null points instead, since they go straight to store_points.
        if (!value || !value->value)
            path->remove(prop::Points);
        else
            store_points(call, *path, value);
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::MotionCmdPath
