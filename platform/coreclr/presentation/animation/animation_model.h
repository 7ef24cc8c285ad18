// The animation model: a slide's timeline (its main sequence, its interactive
// sequences, one per trigger shape), the effects of a sequence in play order
// and what an effect animates, kept in the generated objects' properties and
// items under the .NET names, so that the document file round-trips them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::animation {

using Gen = std::shared_ptr<gen::GenObject>;
using Out = gen::ObjectOutArg;

inline constexpr const char* kSequence = "Velmora.Dudeze.Animation.Sequence";
inline constexpr const char* kSequences = "Velmora.Dudeze.Animation.SequenceCollection";
inline constexpr const char* kEffect = "Velmora.Dudeze.Animation.Effect";
inline constexpr const char* kTiming = "Velmora.Dudeze.Animation.Timing";
inline constexpr const char* kTextAnimation = "Velmora.Dudeze.Animation.TextAnimation";
inline constexpr const char* kBehaviors = "Velmora.Dudeze.Animation.BehaviorCollection";

// What an effect animates: a shape, one of its paragraphs, a chart's series,
// category or element (indices of -1 where they do not apply).
struct Target {
    Gen shape;
    Gen paragraph;
    int64_t grouping = -1;  // an EffectChartMajorGroupingType or MinorGroupingType value
    bool minor = false;
    int32_t series = -1;
    int32_t category = -1;
};

// The effects of a sequence (the sequences of a collection) without those
// whose shape left the slide. follow_effects drops those from the items (and
// walks the effects only when an object moved since it last did).
void follow_effects(gen::GenObject& sequence);
std::vector<Gen> effects_of(gen::GenObject& sequence);
std::vector<Gen> sequences_of(gen::GenObject& collection);

// A new effect at `index` of the sequence (at the end for -1), after its
// type, subtype and trigger are checked against their enumerations.
Gen add_effect(gen::GenObject& sequence, const Target& target, int32_t type, int32_t subtype, int32_t trigger,
               std::ptrdiff_t index = -1);
// The interactive sequence of `collection` that `trigger` starts, made when there is none.
Gen sequence_of_trigger(gen::GenObject& collection, const Gen& trigger);
// A copy of `effect`'s type, subtype, preset class and timing for another target.
Gen copy_effect(const gen::GenObject& effect, const Target& target, int64_t trigger);

Gen target_shape(const gen::GenObject& effect);
Gen target_paragraph(const gen::GenObject& effect);
// The shape whose text frame holds a paragraph (null when none does).
Gen shape_of_paragraph(const gen::GenObject& paragraph);
// The paragraphs of a shape's text frame (none without a frame).
std::vector<Gen> paragraphs_of_shape(gen::GenObject& shape);
// A paragraph's outline level, 0 for the first.
int32_t depth_of(const gen::GenObject& paragraph);

// The GenObject that holds `object` as its own, when it is of `type`.
Gen owner_of_type(const gen::GenObject& object, const char* type);

// An object-valued property that reads null until it is set (null: none).
void held_or_null(Call& call, void* handle, const char* name, Out* out);

// A behaviour property's value as the attribute name a time node's behaviour
// animates (a custom value is its own name), and back.
std::u16string attribute_of_property(const std::u16string& value);
std::u16string property_of_attribute(const std::u16string& attribute);
// A property of a behaviour's list for a value (a stock or custom one's copy).
Gen new_property(const std::u16string& value);

}  // namespace velmora::standin::animation
