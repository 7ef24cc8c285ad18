// A slide's sequences of effects as .NET keeps them: effects added for a
// shape, a paragraph or a part of a chart, removed one by one, by index, by
// shape or all at once, and the interactive sequences, one per trigger
// shape. The class and its interface are one .NET object: the interface
// shims are these functions.
#include <algorithm>

#include "gen_ns_animation_delegates.h"
#include "gen_ns_animation_enums_delegates.h"
#include "presentation/animation/animation_shims.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;


namespace en = velmora::standin::enums::Velmora::Dudeze::Animation;

namespace {

// Both calls that return an array of effects pass this tag to object_array, so the two results are
// built alike.
constexpr const char* kEffectArrayTag = "0CD08794";

an::Gen sequence_of(void* handle) { return gs::self(handle); }

// Collects, in play order, the effects whose shape or paragraph is the very object given; pointers
// are compared, not contents. A null argument switches its test off: without that guard a null
// paragraph would match every effect that animates no paragraph. Callers here pass one of the two
// and null for the other.
std::vector<an::Gen> effects_where(void* handle, const an::Gen& shape, const an::Gen& paragraph) {
    std::vector<an::Gen> found;
    for (const an::Gen& effect : an::effects_of(*sequence_of(handle)))
        if ((shape && an::target_shape(*effect) == shape) || (paragraph && an::target_paragraph(*effect) == paragraph))
            found.push_back(effect);
    return found;
}

// Removes the items that `gone` names from a sequence or a sequence collection.
template <typename Gone>
void remove_where(gs::GenObject& collection, const std::vector<an::Gen>& items, Gone gone) {
    // Rebuilds the list of items to keep rather than erasing in place, so the order of the rest is
    // unchanged.
    std::vector<an::Gen> kept;
    for (const an::Gen& item : items)
        if (!gone(item)) kept.push_back(item);
    // When nothing matched, the sizes are equal and the collection isn't written at all, so
    // removing an item that isn't there is a quiet no-op.
    if (kept.size() != items.size()) model::set_objects(collection, kept);
}


}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::Sequence {

void call_000_AddEffect(Call& call, void* handle, const gs::VariantArg* shape, int32_t effect_type, int32_t subtype,
                        int32_t trigger_type, gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        // Only the shape is given; paragraph stays null and grouping, series and category keep
        // their -1, which marks the effect as one for the whole shape. add_effect gets no index,
        // so the effect goes to the end.
        an::Target target{sl::required(shape, "shape")};
        sl::set_result(result, an::add_effect(*sequence_of(handle), target, effect_type, subtype, trigger_type));
    });
}

void call_001_AddEffect(Call& call, void* handle, const gs::VariantArg* paragraph, int32_t effect_type,
                        int32_t subtype, int32_t trigger_type, gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        an::Gen text = sl::required(paragraph, "paragraph");
        // The caller passes only the paragraph, so its shape is looked up first. A paragraph
        // outside any text frame ends here with an ArgumentException, before the sequence is
        // touched.
        an::Gen shape = an::shape_of_paragraph(*text);
        if (!shape)
            throw DotNetException{"System.ArgumentException", "The paragraph belongs to no shape's text frame."};
        // The target carries the shape beside the paragraph, since the by-shape calls compare
        // target_shape and the paragraph call compares target_paragraph.
        an::Target target{shape, text};
        sl::set_result(result, an::add_effect(*sequence_of(handle), target, effect_type, subtype, trigger_type));
    });
}

void call_002_AddEffect(Call& call, void* handle, const gs::VariantArg* chart, int32_t type, int32_t index,
                        int32_t effect_type, int32_t subtype, int32_t trigger_type, gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        // The grouping type is checked before the index and the chart, so a call with several bad
        // arguments reports the type first.
        gs::check_member(gs::is_member(en::EffectChartMajorGroupingType, type), "type", type,
                         "EffectChartMajorGroupingType");
        if (index < 0) sl::index_out_of_range();
        // The single index is kept in the series field whichever major type is given, and category
        // stays -1. Index 2 gives minor false, series 2, category -1; grouping tells what the 2
        // counts.
        an::Target target{sl::required(chart, "chart"), nullptr, type, false, index, -1};
        sl::set_result(result, an::add_effect(*sequence_of(handle), target, effect_type, subtype, trigger_type));
    });
}

void call_003_AddEffect(Call& call, void* handle, const gs::VariantArg* chart, int32_t type, int32_t series_index,
                        int32_t categories_index, int32_t effect_type, int32_t subtype, int32_t trigger_type,
                        gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        gs::check_member(gs::is_member(en::EffectChartMinorGroupingType, type), "type", type,
                         "EffectChartMinorGroupingType");
        // An element is named by both indices, so neither may be negative; -1 is what Target keeps
        // for an index that doesn't apply.
        if (series_index < 0 || categories_index < 0) sl::index_out_of_range();
        // The minor flag records which of the two enumerations the grouping value comes from, as
        // the number alone doesn't say. Series 1 and category 3 are kept as minor true, series 1,
        // category 3.
        an::Target target{sl::required(chart, "chart"), nullptr, type, true, series_index, categories_index};
        sl::set_result(result, an::add_effect(*sequence_of(handle), target, effect_type, subtype, trigger_type));
    });
}

void call_000_Remove(Call& call, void* handle, const gs::VariantArg* item) {
    sl::guarded(call, [&] {
        an::Gen effect = sl::required(item, "item");
        auto sequence = sequence_of(handle);
        // The effect is found by identity. Unlike RemoveAt, which checks its index, an effect of
        // another sequence raises nothing and changes nothing.
        remove_where(*sequence, an::effects_of(*sequence), [&](const an::Gen& e) { return e == effect; });
    });
}

void call_000_RemoveAt(Call& call, void* handle, int32_t index) {
    sl::guarded(call, [&] {
        auto sequence = sequence_of(handle);
        std::vector<an::Gen> effects = an::effects_of(*sequence);
        // The check must precede the erase, which needs an index from 0 to size - 1. The index
        // counts the effects that effects_of returns, so effects whose shape left the slide take
        // no position. With three effects, index 1 leaves the first and the third.
        sl::check_index(index, effects.size(), false);
        effects.erase(effects.begin() + index);
        model::set_objects(*sequence, effects);
    });
}

void call_000_Clear(Call& call, void* handle) {
    // Writing an empty list needs no look at the present effects.
    sl::guarded(call, [&] { model::set_objects(*sequence_of(handle), {}); });
}

void call_000_RemoveByShape(Call& call, void* handle, const gs::VariantArg* shape) {
    sl::guarded(call, [&] {
        an::Gen target = sl::required(shape, "shape");
        auto sequence = sequence_of(handle);
        // Takes out all effects of the shape in a single write, however many match, including
        // those whose target also names a paragraph or a chart part.
        remove_where(*sequence, an::effects_of(*sequence),
                     [&](const an::Gen& e) { return an::target_shape(*e) == target; });
    });
}

void* call_000_GetEffectsByShape(Call& call, void* handle, const gs::VariantArg* shape) {
    return sl::guarded<void*>(call, nullptr, [&] {
        // A null shape raises through required; a shape without effects gives an array made from
        // an empty list, not an error.
        return sl::object_array(call, kEffectArrayTag, effects_where(handle, sl::required(shape, "shape"), nullptr));
    });
}

void* call_000_GetEffectsByParagraph(Call& call, void* handle, const gs::VariantArg* paragraph) {
    return sl::guarded<void*>(call, nullptr, [&] {
        return sl::object_array(call, kEffectArrayTag,
                                effects_where(handle, nullptr, sl::required(paragraph, "paragraph")));
    });
}

int32_t call_000_GetCount(Call& call, void* handle, const gs::VariantArg* shape) {
    return sl::guarded<int32_t>(call, 0, [&] {
        // Uses the same filter as GetEffectsByShape, so the count equals the length of that array.
        return static_cast<int32_t>(effects_where(handle, sl::required(shape, "shape"), nullptr).size());
    });
}

void get_TriggerShape(Call& call, void* handle, gs::ObjectOutArg* result) {
    // Reads null for a sequence that has no trigger shape set.
    an::held_or_null(call, handle, prop::TriggerShape, result);
}

int32_t get_Count(Call& call, void* handle) {
    return sl::guarded<int32_t>(call, 0, [&] {
        an::Gen sequence = sequence_of(handle);
        // Must run before item_count, which counts the stored items as they are. With five items
        // and one whose shape was deleted, this drops that one and the count is 4.
        an::follow_effects(*sequence);
        return static_cast<int32_t>(sequence->item_count());
    });
}

// Status 0 means the item was set and 2 that the index is outside the sequence; 1 is the fallback
// guarded returns when the body fails.
int32_t btp_SqGetItem(Call& call, void* handle, int32_t index, gs::ObjectOutArg* item) {
    return sl::guarded<int32_t>(call, 1, [&] {
        an::Gen sequence = sequence_of(handle);
        // Brings the items up to date as get_Count does, so positions agree with the count. It
        // walks the effects only after an object moved, which keeps a loop over the items cheap.
        an::follow_effects(*sequence);
        gs::Value value;
        // The sign is tested before the cast, because a negative index would turn into a huge
        // unsigned one.
        if (index < 0 || !sequence->item(static_cast<std::size_t>(index), value)) return 2;
        sl::set_result(item, model::object_of(value));
        return 0;
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::Sequence

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::SequenceCollection {

void call_000_Add(Call& call, void* handle, const gs::VariantArg* shape_trigger, gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        an::Gen shape = sl::required(shape_trigger, "shapeTrigger");
        // Adding the same trigger shape twice returns the same sequence, as a new one is made only
        // when the collection has none for it.
        sl::set_result(result, an::sequence_of_trigger(*gs::self(handle), shape));
    });
}

void call_000_Remove(Call& call, void* handle, const gs::VariantArg* item) {
    sl::guarded(call, [&] {
        an::Gen sequence = sl::required(item, "item");
        auto collection = gs::self(handle);
        // Sequences are matched by identity, and one that isn't in the collection leaves it
        // unwritten.
        remove_where(*collection, an::sequences_of(*collection), [&](const an::Gen& s) { return s == sequence; });
    });
}

void call_000_RemoveAt(Call& call, void* handle, int32_t index) {
    sl::guarded(call, [&] {
        auto collection = gs::self(handle);
        // The index refers to this filtered list, the same one that the count and item reads below
        // use.
        std::vector<an::Gen> sequences = an::sequences_of(*collection);
        sl::check_index(index, sequences.size(), false);
        sequences.erase(sequences.begin() + index);
        model::set_objects(*collection, sequences);
    });
}

void call_000_Clear(Call& call, void* handle) {
    sl::guarded(call, [&] { model::set_objects(*gs::self(handle), {}); });
}

int32_t get_Count(Call& call, void* handle) {
    return sl::guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(an::sequences_of(*gs::self(handle)).size()); });
}

int32_t btp_SqGetItem(Call& call, void* handle, int32_t index, gs::ObjectOutArg* item) {
    // item_of gives status 0 or 2; status 1 comes only from guarded, when the body fails.
    return sl::guarded<int32_t>(call, 1, [&] { return an::item_of(an::sequences_of(*gs::self(handle)), index, item); });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::SequenceCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::Effect {

// The sequence that holds the effect (null once it left it).
void get_Sequence(Call& call, void* handle, gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        auto effect = gs::self(handle);
        // The owner alone doesn't prove membership, so the effect is also looked for among the
        // owner's current effects; when it isn't there, the property reads null.
        an::Gen sequence = an::owner_of_type(*effect, an::kSequence);
        if (sequence) {
            std::vector<an::Gen> effects = an::effects_of(*sequence);
            if (std::find(effects.begin(), effects.end(), effect) == effects.end()) sequence = nullptr;
        }
        sl::set_result(result, sequence);
    });
}

void get_Sound(Call& call, void* handle, gs::ObjectOutArg* result) { an::held_or_null(call, handle, prop::Sound, result); }

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::Effect

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::CommandEffect {

void get_ShapeTarget(Call& call, void* handle, gs::ObjectOutArg* result) {
    an::held_or_null(call, handle, prop::ShapeTarget, result);
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::CommandEffect
