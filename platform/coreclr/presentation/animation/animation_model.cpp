// The animation model: effects of a sequence, what they animate, and the
// sequences and effects that go when their shape leaves the slide.
#include "presentation/animation/animation_shims.h"

#include <algorithm>
#include <mutex>

#include "gen/object_counts.h"
#include "gen/member_table.h"
#include "gen_ns_animation_enums_delegates.h"
#include "presentation/model/model.h"
#include "presentation/text/text_model.h"
#include "presentation/model/values.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::animation {
namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Animation;

// The preset class of each effect type that is no entrance.
#define OF(klass, type) {en::EffectType::type, en::EffectPresetClassType::klass}
// An effect type without a row here counts as an entrance, so a new emphasis, path, media or OLE
// type needs its row or new effects get the wrong class.
constexpr gen::MemberRow<int64_t> kClasses[] = {
    OF(Emphasis, Blast), OF(Emphasis, Blink), OF(Emphasis, BoldFlash), OF(Emphasis, BoldReveal),
    OF(Emphasis, BrushOnColor), OF(Emphasis, BrushOnUnderline), OF(Emphasis, ChangeFillColor),
    OF(Emphasis, ChangeFont), OF(Emphasis, ChangeFontColor), OF(Emphasis, ChangeFontSize),
    OF(Emphasis, ChangeFontStyle), OF(Emphasis, ChangeLineColor), OF(Emphasis, ColorBlend), OF(Emphasis, ColorWave),
    OF(Emphasis, ComplementaryColor), OF(Emphasis, ComplementaryColor2), OF(Emphasis, ContrastingColor),
    OF(Emphasis, Darken), OF(Emphasis, Desaturate), OF(Emphasis, FlashBulb), OF(Emphasis, Flicker),
    OF(Emphasis, GrowShrink), OF(Emphasis, GrowWithColor), OF(Emphasis, Lighten), OF(Emphasis, Shimmer),
    OF(Emphasis, Spin), OF(Emphasis, StyleEmphasis), OF(Emphasis, Teeter), OF(Emphasis, Transparency),
    OF(Emphasis, VerticalGrow), OF(Emphasis, Wave),
    OF(MediaCall, MediaPause), OF(MediaCall, MediaPlay), OF(MediaCall, MediaStop),
    OF(Path, Path4PointStar), OF(Path, Path5PointStar), OF(Path, Path6PointStar), OF(Path, Path8PointStar),
    OF(Path, PathArcDown), OF(Path, PathArcLeft), OF(Path, PathArcRight), OF(Path, PathArcUp), OF(Path, PathBean),
    OF(Path, PathBounceLeft), OF(Path, PathBounceRight), OF(Path, PathBuzzsaw), OF(Path, PathCircle),
    OF(Path, PathCrescentMoon), OF(Path, PathCurvedSquare), OF(Path, PathCurvedX), OF(Path, PathCurvyLeft),
    OF(Path, PathCurvyRight), OF(Path, PathCurvyStar), OF(Path, PathDecayingWave), OF(Path, PathDiagonalDownRight),
    OF(Path, PathDiagonalUpRight), OF(Path, PathDiamond), OF(Path, PathDown), OF(Path, PathEqualTriangle),
    OF(Path, PathFigure8Four), OF(Path, PathFootball), OF(Path, PathFunnel), OF(Path, PathHeart),
    OF(Path, PathHeartbeat), OF(Path, PathHexagon), OF(Path, PathHorizontalFigure8), OF(Path, PathInvertedSquare),
    OF(Path, PathInvertedTriangle), OF(Path, PathLeft), OF(Path, PathLoopdeLoop), OF(Path, PathNeutron),
    OF(Path, PathOctagon), OF(Path, PathParallelogram), OF(Path, PathPeanut), OF(Path, PathPentagon),
    OF(Path, PathPlus), OF(Path, PathPointyStar), OF(Path, PathRight), OF(Path, PathRightTriangle),
    OF(Path, PathSCurve1), OF(Path, PathSCurve2), OF(Path, PathSineWave), OF(Path, PathSpiralLeft),
    OF(Path, PathSpiralRight), OF(Path, PathSpring), OF(Path, PathSquare), OF(Path, PathStairsDown),
    OF(Path, PathSwoosh), OF(Path, PathTeardrop), OF(Path, PathTrapezoid), OF(Path, PathTurnDown),
    OF(Path, PathTurnRight), OF(Path, PathTurnUp), OF(Path, PathTurnUpRight), OF(Path, PathUp), OF(Path, PathUser),
    OF(Path, PathVerticalFigure8), OF(Path, PathWave), OF(Path, PathZigzag),
    OF(OLEActionVerbs, OLEObjectShow), OF(OLEActionVerbs, OLEObjectEdit), OF(OLEActionVerbs, OLEObjectOpen),
};
#undef OF
// The EffectPresetClassType an effect type belongs to.
int64_t preset_class_of(int64_t type) {
    // Spin has a row and gives Emphasis; a type with no row gives Entrance. add_effect has already
    // refused values that are no EffectType, so an unknown number does not reach this default from
    // there.
    return gen::member_row_or(kClasses, type, en::EffectPresetClassType::Entrance);
}

// The timing for an effect that has none to copy: half a second, played once at normal speed,
// without delay. add_effect uses it for each new effect, copy_effect only when the source has no
// timing.
Gen new_timing(int64_t trigger) {
    auto timing = gen::make_object(kTiming);
    model::set(*timing, field::Accelerate, 0.0);
    model::set(*timing, field::Decelerate, 0.0);
    model::set(*timing, field::AutoReverse, false);
    model::set(*timing, field::Duration, 0.5);
    model::set(*timing, field::RepeatCount, 1.0);
    model::set(*timing, field::RepeatUntilEndSlide, false);
    model::set(*timing, field::RepeatUntilNextClick, false);
    model::set(*timing, field::RepeatDuration, 0.0);
    model::set(*timing, field::Restart, en::EffectRestartType::NotDefined);
    model::set(*timing, of::Animation::Timing::Speed, 1.0);
    model::set(*timing, field::TriggerDelayTime, 0.0);
    model::set(*timing, field::TriggerType, trigger);
    return timing;
}

Gen object_at(const gen::GenObject& object, const char* name) { return model::property(object, name); }

using model::int_of;

// The page a shape, sequence or collection is on (null: none).
const void* page_key(const gen::GenObject& object) { return model::page_of(object); }

// A null page is refused explicitly: a removed shape has a null page key too, and the two would
// otherwise compare equal.
bool on_page(const Gen& shape, const void* page) { return shape && page && page_key(*shape) == page; }

// Drops the items of `collection` that `gone` names; what stays keeps its order.
template <typename Gone>
std::vector<Gen> keep_items(gen::GenObject& collection, Gone gone) {
    // Works on a list taken beforehand, so `gone` may change the items it is shown, as
    // follow_shape does. Null entries are dropped along with the named ones.
    std::vector<Gen> all = model::objects(collection), kept;
    for (const Gen& item : all)
        if (item && !gone(*item)) kept.push_back(item);
    // Items are only left out, never added or reordered, so equal sizes mean nothing was dropped
    // and the collection need not be written.
    if (kept.size() != all.size()) model::set_objects(collection, kept);
    return kept;
}

// A sequence that remembers when its effects were last found on its page:
// while no object has moved since and its items are the same, they still are.
class SequenceObject : public gen::GenObject {
public:
    SequenceObject() : gen::GenObject(kSequence) {}
    // A mutex cannot be copied, so the memo members take their defaults. With m_page null,
    // followed is false for a real page, and the copy's effects are walked once it is on a slide.
    SequenceObject(const SequenceObject& other) : gen::GenObject(other) {}  // followed nowhere yet
    // Keeps the copy a SequenceObject. A plain GenObject would fail the dynamic_cast in
    // follow_effects and be walked on every read.
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<SequenceObject>(*this); }

    // True only while all three still hold: the same page, no ownership change anywhere since the
    // mark, and the same version of the items. Any difference costs a walk but does not leave
    // stale effects in place.
    bool followed(const void* page) const {
        std::lock_guard lock(m_mutex);
        return page == m_page && m_changes == gen::ownership_changes() && m_version == items_version();
    }
    // The caller passes the change count it read before its walk, while the items version is read
    // here, after it, because the walk itself may have dropped items.
    void mark(const void* page, uint64_t changes) {
        std::lock_guard lock(m_mutex);
        m_page = page;
        m_changes = changes;
        m_version = items_version();
    }

private:
    // Guards the three memo fields below; mutable so that the const followed can lock it.
    mutable std::mutex m_mutex;
    // Compared but not dereferenced, so it does not keep the page alive.
    const void* m_page = nullptr;
    // The version starts at the largest 64-bit value, which a counter rising from zero does not
    // meet in practice.
    uint64_t m_changes = 0, m_version = ~uint64_t{0};
};

// The constant exists for its initializer, which registers the maker when the library loads. From
// then on gen::make_object(kSequence) gives a SequenceObject with its memo.
[[maybe_unused]] const bool kSequenceMade = gen::register_object_maker(
    kSequence, [] { return std::shared_ptr<gen::GenObject>(std::make_shared<SequenceObject>()); });

// A slide's timeline is an AnimationTimeLine, though the slide declares the interface.
[[maybe_unused]] const bool kTimelineMade = gen::register_object_maker(
    "Velmora.Dudeze.IAnimationTimeLine", [] { return gen::make_object("Velmora.Dudeze.Animation.AnimationTimeLine"); });

// A behaviour's property list is the collection class.
[[maybe_unused]] const bool kPropertiesMade =
    gen::register_object_maker("Velmora.Dudeze.Animation.IBehaviorPropertyCollection",
                               [] { return gen::make_object("Velmora.Dudeze.Animation.BehaviorPropertyCollection"); });

// Ties both collection types to their clean-up, so a reader of the items does not have to call it
// first. The && means the second registration is made only if the first returns true.
[[maybe_unused]] const bool kSequencesFollow =
    gen::register_items_refresher(kSequence, [](gen::GenObject& sequence) { follow_effects(sequence); }) &&
    gen::register_items_refresher(kSequences, [](gen::GenObject& collection) { sequences_of(collection); });

}  // namespace

void held_or_null(Call& call, void* handle, const char* name, Out* out) {
    slides::guarded(call, [&] { slides::set_result(out, model::property(*gen::self(handle), name)); });
}

// Returns 0 with the item set, or 2 for an index out of range, in which case `out` is not written.
// Negative numbers are tested before the cast, which would make them large positive ones.
int32_t item_of(const std::vector<Gen>& items, int32_t index, Out* out) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return 2;
    slides::set_result(out, items[static_cast<std::size_t>(index)]);
    return 0;
}

int32_t count_of(Call& call, void* handle) {
    return slides::guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(gen::self(handle)->item_count()); });
}

// The range check and the read use one list, so they cannot disagree about its length. A failed
// call gives 1, apart from the 2 of a bad index.
int32_t item_at(Call& call, void* handle, int32_t index, Out* out) {
    return slides::guarded<int32_t>(call, 1, [&] { return item_of(model::objects(*gen::self(handle)), index, out); });
}

namespace {

// The shape of `page` that stands where `shape` of another page stood (a
// copied page's effects still name the source's shapes): the one with its
// id and type (null: none; a removed shape is on no page and stays gone).
Gen counterpart(model::Page& page, const Gen& shape) {
    if (!shape || !model::page_of(*shape)) return nullptr;
    uint32_t id = model::shape_id_of(*shape);
    // The objects still to visit, used as a stack in place of recursion. It starts with what the
    // page owns directly.
    std::vector<Gen> pending = page.owned_objects();
    while (!pending.empty()) {
        Gen object = std::move(pending.back());
        pending.pop_back();
        // Another page owned below this one is skipped with everything under it, since its shapes
        // may carry the same ids.
        if (dynamic_cast<model::Page*>(object.get())) continue;
        // The id alone is not enough: an object with the same id but another type name is passed
        // over.
        if (dynamic_cast<model::Shape*>(object.get()) && object->type_name() == shape->type_name() &&
            model::shape_id_of(*object) == id)
            return object;
        // Goes on into what the object owns, so shapes nested in other shapes are found too.
        for (const Gen& owned : object->owned_objects()) pending.push_back(owned);
    }
    return nullptr;
}

// Makes `holder`'s shape under `name` one of `page`; false when it has none there.
bool follow_shape(gen::GenObject& holder, const char* name, model::Page& page) {
    Gen shape = object_at(holder, name);
    // The usual case: the shape is already here, and its paragraph is left as it is.
    if (on_page(shape, &page)) return true;
    Gen here = counterpart(page, shape);
    // Also the way out for a holder with no shape at all and for a shape that was removed; the
    // callers then drop the holder.
    if (!here) return false;
    holder.set(name, ObjectPtr(here));
    if (Gen paragraph = model::get(holder, field::Paragraph)) {
        // Paragraphs have no id to match, so they are paired by position: the third of the source
        // shape becomes the third of its counterpart.
        std::vector<Gen> source = paragraphs_of_shape(*shape), copied = paragraphs_of_shape(*here);
        auto at = std::find(source.begin(), source.end(), paragraph);
        // The paragraph is no longer in the source shape, or the counterpart has fewer paragraphs.
        // Reporting false drops the effect rather than leaving it on a paragraph of another slide.
        if (at == source.end() || static_cast<std::size_t>(at - source.begin()) >= copied.size()) return false;
        model::set(holder, field::Paragraph, ObjectPtr(copied[static_cast<std::size_t>(at - source.begin())]));
    }
    return true;
}

}  // namespace

void follow_effects(gen::GenObject& sequence) {
    model::Page* page = model::page_of(sequence);
    // A sequence on no page, such as one just made, has nothing to follow and keeps its items.
    if (!page) return;
    auto* memo = dynamic_cast<SequenceObject*>(&sequence);
    if (memo && memo->followed(page)) return;
    uint64_t changes = gen::ownership_changes();  // before the walk: what moves during it is seen next time
    // The predicate does two jobs: it moves an effect's target to this page where it can, and
    // names as gone the effects for which it cannot.
    keep_items(sequence, [page](gen::GenObject& effect) { return !follow_shape(effect, prop::TargetShape, *page); });
    if (memo) memo->mark(page, changes);
}

// Following comes first, so the list returned holds no effect whose shape has left the page.
std::vector<Gen> effects_of(gen::GenObject& sequence) {
    follow_effects(sequence);
    return model::objects(sequence);
}

// Does for trigger shapes what follow_effects does for target shapes, but without a memo, so each
// call checks every sequence. On a page, a sequence without a trigger shape is dropped as well.
std::vector<Gen> sequences_of(gen::GenObject& collection) {
    model::Page* page = model::page_of(collection);
    if (!page) return model::objects(collection);
    return keep_items(collection,
                      [page](gen::GenObject& sequence) { return !follow_shape(sequence, prop::TriggerShape, *page); });
}

Gen target_shape(const gen::GenObject& effect) { return model::get(effect, of::Animation::Effect::TargetShape); }
Gen target_paragraph(const gen::GenObject& effect) { return model::get(effect, field::Paragraph); }

// Looks at the direct owner only and needs the exact type name; shape_of_paragraph below is the
// one that climbs.
Gen owner_of_type(const gen::GenObject& object, const char* type) {
    gen::GenObject* owner = object.owner();
    if (!owner || owner->type_name() != type) return nullptr;
    return owner->shared_from_this();
}

// Climbs the owners to the nearest text frame and returns what owns that frame. A paragraph
// outside any frame, or in a frame without an owner, gives null.
Gen shape_of_paragraph(const gen::GenObject& paragraph) {
    for (gen::GenObject* up = paragraph.owner(); up; up = up->owner())
        if (up->type_name() == text::kTextFrame) {
            gen::GenObject* shape = up->owner();
            return shape ? shape->shared_from_this() : nullptr;
        }
    return nullptr;
}

// The order of this list matters: follow_shape uses positions in it to find a paragraph's
// counterpart.
std::vector<Gen> paragraphs_of_shape(gen::GenObject& shape) {
    Gen frame = text::frame_of(shape);
    if (!frame) return {};
    return text::items_of(*text::paragraphs_of(*frame));
}

int32_t depth_of(const gen::GenObject& paragraph) {
    Gen format = model::get(paragraph, field::ParagraphFormat);
    const int64_t depth = format ? model::get(*format, of::IParagraphFormat::Depth) : 0;
    // Keeps the depth within 0 to 8: -3 gives 0, 5 stays 5 and 12 gives 8. The limit is applied in
    // 64 bits, before the cast could cut a large value short.
    return depth > 0 ? static_cast<int32_t>(std::min<int64_t>(depth, 8)) : 0;
}

namespace {

// Shared by add_effect and copy_effect. It stores the timing it is given without copying, so each
// caller passes one that no other effect holds.
Gen new_effect(const Target& target, int64_t type, int64_t subtype, int64_t preset, const Gen& timing) {
    auto effect = gen::make_object(kEffect);
    model::set(*effect, of::Animation::Effect::Type, type);
    model::set(*effect, of::Animation::Effect::Subtype, subtype);
    model::set(*effect, field::PresetClassType, preset);
    model::set(*effect, field::Timing, ObjectPtr(timing));
    model::set(*effect, field::TargetShape, ObjectPtr(target.shape));
    if (target.paragraph) model::set(*effect, field::Paragraph, ObjectPtr(target.paragraph));
    // A negative grouping means the target is no part of a chart; series and category are then
    // ignored, and no chart field is set. With a grouping, a negative series or category is simply
    // left out.
    if (target.grouping >= 0) {
        model::set(*effect, target.minor ? field::ChartMinorGrouping : field::ChartMajorGrouping, target.grouping);
        if (target.series >= 0) model::set(*effect, field::SeriesIndex, int64_t{target.series});
        if (target.category >= 0) model::set(*effect, field::CategoryIndex, int64_t{target.category});
    }
    return effect;
}

}  // namespace

Gen add_effect(gen::GenObject& sequence, const Target& target, int32_t type, int32_t subtype, int32_t trigger,
               std::ptrdiff_t index) {
    // All three enum values and the shape's page are checked before anything is made, so a refused
    // call leaves the sequence unchanged.
    gen::check_member(gen::is_member(en::EffectType, type), "effectType", type, "EffectType");
    gen::check_member(gen::is_member(en::EffectSubtype, subtype), "subtype", subtype, "EffectSubtype");
    gen::check_member(gen::is_member(en::EffectTriggerType, trigger), "triggerType", trigger, "EffectTriggerType");
    const void* page = page_key(sequence);
    // The test applies only when the sequence is on a page; a sequence on none accepts any shape.
    if (page && !on_page(target.shape, page))
        throw DotNetException{"System.ArgumentException", "The shape is not on the slide of this timeline."};
    Gen effect = new_effect(target, type, subtype, preset_class_of(type), new_timing(trigger));
    // Stale effects have to go before the index is used. If the first of four were dropped
    // afterwards, an effect inserted at 2 would end up at 1.
    follow_effects(sequence);
    auto* memo = dynamic_cast<SequenceObject*>(&sequence);
    bool followed = memo && page && memo->followed(page);
    // Read before the insertion, so a move that happens during it still leads to a new walk.
    uint64_t changes = gen::ownership_changes();
    // A negative index and one at or past the end both append: with three effects -1, 3 and 9
    // append, while 1 makes the new effect the second.
    if (index < 0 || static_cast<std::size_t>(index) >= sequence.item_count())
        sequence.add_item(ObjectPtr(effect));
    else
        sequence.insert_item(static_cast<std::size_t>(index), ObjectPtr(effect));
    // The new effect's shape is on the page: still followed unless something moved meanwhile.
    if (followed) memo->mark(page, changes);
    return effect;
}

// Finds the sequence by the identity of its trigger. sequences_of first moves the triggers of a
// copied slide onto that slide; without it the comparison would miss them and a second sequence
// would be made for the same shape.
Gen sequence_of_trigger(gen::GenObject& collection, const Gen& trigger) {
    for (const Gen& sequence : sequences_of(collection))
        if (model::get(*sequence, of::Animation::Sequence::TriggerShape) == trigger) return sequence;
    // None found: the new sequence gets its trigger before it joins the collection, since one
    // without a trigger would be dropped at the next read.
    auto sequence = gen::make_object(kSequence);
    model::set(*sequence, field::TriggerShape, ObjectPtr(trigger));
    collection.add_item(ObjectPtr(sequence));
    return sequence;
}

// Takes type, subtype, preset class and timing from the source, and shape, paragraph and chart
// part from `target`. The result is in no sequence yet; adding it is left to the caller.
Gen copy_effect(const gen::GenObject& effect, const Target& target, int64_t trigger) {
    Gen timing = model::get(effect, of::Animation::Effect::Timing);
    // A deep copy, so that changing the timing of one effect does not change the other.
    Gen copy = timing ? model::deep_copy(*timing) : new_timing(trigger);
    // Set after the copy because a copied timing still holds the source's trigger.
    model::set(*copy, field::TriggerType, trigger);
    return new_effect(target, model::get_or(effect, of::Animation::Effect::Type, 0), model::get_or(effect, of::Animation::Effect::Subtype, 0), model::get_or(effect, field::PresetClassType, 0), copy);
}

}  // namespace velmora::standin::animation
