// An effect's text animation as .NET keeps it: building the effect by
// paragraph puts one effect per paragraph of the shape's text into the
// sequence right after it (the effect itself takes the first paragraph);
// paragraphs above the level built by step with the effect's trigger, those
// below follow with the previous one. Building as one object takes them out
// again.
#include <algorithm>
#include <iterator>

#include "gen/member_table.h"
#include "gen_ns_animation_delegates.h"
#include "gen_ns_animation_enums_delegates.h"
#include "presentation/animation/animation_shims.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace en = velmora::standin::enums::Velmora::Dudeze::Animation;

namespace {

// The paragraph levels that step by themselves (0: all at once) of each
// BuildType member that builds by paragraph; one built as one object has none.
constexpr gs::MemberRow<int32_t> kLevels[] = {
    {en::BuildType::AllParagraphsAtOnce, 0}, {en::BuildType::ByLevelParagraphs1, 1},
    {en::BuildType::ByLevelParagraphs2, 2},  {en::BuildType::ByLevelParagraphs3, 3},
    {en::BuildType::ByLevelParagraphs4, 4},  {en::BuildType::ByLevelParagraphs5, 5},
};

int64_t trigger_of(const gs::GenObject& effect) {
    an::Gen timing = model::get(effect, field::Timing);
    return timing ? model::get_or(*timing, of::Animation::Timing::TriggerType, en::EffectTriggerType::OnClick)
                  : en::EffectTriggerType::OnClick;
}

// The effects built from `lead`, taken out of its sequence.
std::vector<an::Gen> without_built(gs::GenObject& sequence, const an::Gen& lead) {
    std::vector<an::Gen> kept;
    for (const an::Gen& effect : an::effects_of(sequence))
        if (model::get(*effect, field::BuiltFrom) != lead) kept.push_back(effect);
    return kept;
}

void build(gs::GenObject& animation, int64_t build_type) {
    an::Gen lead = an::owner_of_type(animation, an::kEffect);
    an::Gen sequence = lead ? an::owner_of_type(*lead, an::kSequence) : nullptr;
    an::Gen shape = lead ? an::target_shape(*lead) : nullptr;
    if (!sequence || !shape) return;
    std::vector<an::Gen> effects = without_built(*sequence, lead);
    const int32_t* by_paragraph = gs::member_row(kLevels, build_type);
    std::vector<an::Gen> paragraphs = by_paragraph ? an::paragraphs_of_shape(*shape) : std::vector<an::Gen>();
    if (paragraphs.empty()) {
        lead->remove(prop::Paragraph);
        model::set_objects(*sequence, effects);
        return;
    }
    model::set(*lead, field::Paragraph, ObjectPtr(paragraphs.front()));
    const int64_t trigger = trigger_of(*lead), with_previous = en::EffectTriggerType::WithPrevious;
    const int32_t levels = *by_paragraph;
    std::vector<an::Gen> built;
    for (std::size_t i = 1; i < paragraphs.size(); ++i) {
        bool step = an::depth_of(*paragraphs[i]) < levels;
        an::Gen effect = an::copy_effect(*lead, an::Target{shape, paragraphs[i]}, step ? trigger : with_previous);
        model::set(*effect, field::BuiltFrom, ObjectPtr(lead));
        built.push_back(effect);
    }
    auto at = std::find(effects.begin(), effects.end(), lead);
    effects.insert(at == effects.end() ? at : at + 1, built.begin(), built.end());
    model::set_objects(*sequence, effects);
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::TextAnimation {

void set_BuildType(Call& call, void* handle, int32_t value) {
    sl::guarded(call, [&] {
        gs::check_member(gs::is_member(en::BuildType, value), "value", value, prop::BuildType);
        auto animation = gs::self(handle);
        model::set(*animation, field::BuildType, int64_t{value});
        build(*animation, value);
    });
}

void get_EffectAnimateBackgroundShape(Call& call, void* handle, gs::ObjectOutArg* result) {
    an::held_or_null(call, handle, prop::EffectAnimateBackgroundShape, result);
}

// A new effect for the text of the shape, at the end of the effect's group
// (after the effects built from it).
void call_000_AddEffect(Call& call, void* handle, int32_t effect_type, int32_t subtype, int32_t trigger_type,
                        gs::ObjectOutArg* result) {
    sl::guarded(call, [&] {
        auto animation = gs::self(handle);
        an::Gen lead = an::owner_of_type(*animation, an::kEffect);
        an::Gen sequence = lead ? an::owner_of_type(*lead, an::kSequence) : nullptr;
        if (!sequence)
            throw DotNetException{"System.InvalidOperationException",
                                  "The text animation belongs to no effect of a sequence."};
        std::vector<an::Gen> effects = an::effects_of(*sequence);
        std::ptrdiff_t last = -1;
        for (std::size_t i = 0; i < effects.size(); ++i)
            if (effects[i] == lead || model::get(*effects[i], field::BuiltFrom) == lead) last = static_cast<std::ptrdiff_t>(i);
        an::Target target{an::target_shape(*lead)};
        sl::set_result(result, an::add_effect(*sequence, target, effect_type, subtype, trigger_type, last + 1));
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::TextAnimation

namespace velmora::standin::delegates::Velmora::Dudeze::Animation::TextAnimationCollection {

// A new text animation, the collection's last item.
void* call_000_Add(Call&, void* handle) {
    auto collection = gs::self(handle);
    auto animation = gs::make_object(an::kTextAnimation);
    collection->add_item(ObjectPtr(animation));
    return make_handle(animation);
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Animation::TextAnimationCollection
