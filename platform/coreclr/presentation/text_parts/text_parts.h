// What the bullet, tab, hyperlink and field shims share: the enumeration
// values the stand-in gives, the objects it makes for them, and the text
// tree they read (a shape's "TextFrame", its "Paragraphs" and "Portions",
// their "ParagraphFormat" and "PortionFormat").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "presentation/calls/calls.h"

namespace velmora::standin::text_parts {

using slides::Gen;

constexpr const char* kHyperlinkType = "Velmora.Dudeze.Hyperlink";
constexpr const char* kTabType = "Velmora.Dudeze.Tab";
constexpr const char* kFieldTypeType = "Velmora.Dudeze.FieldType";

// The value of an enumeration's member at `position` (.NET order).
int64_t hyperlink_action(std::size_t position);
int64_t color_source(std::size_t position);
int64_t bullet_type(std::size_t position);
int64_t numbered_style(std::size_t position);
int64_t nullable_bool(std::size_t position);
// The position of `value` among an enumeration's `count` members (`count`: none).
std::size_t position_in(const int64_t* members, std::size_t count, int64_t value);
// Positions within their enumerations.
enum HyperlinkAction : std::size_t {
    kActionUnknown,
    kActionNone,
    kActionHyperlink,
    kActionFirstSlide,
    kActionPreviousSlide,
    kActionNextSlide,
    kActionLastSlide,
    kActionEndShow,
    kActionLastViewedSlide,
    kActionSpecificSlide,
    kActionCustomShow,
    kActionOpenFile,
    kActionOpenPresentation,
    kActionMedia,
    kActionMacro,
    kActionProgram
};
enum BulletKind : std::size_t { kBulletNotDefined, kBulletNone, kBulletSymbol, kBulletNumbered, kBulletPicture };
enum NullableBoolValue : std::size_t { kNotDefined, kFalse, kTrue };

// An integer property, or `fallback` when it was never set.
int64_t int_or(const gen::GenObject& object, const char* name, int64_t fallback);
double float_or(const gen::GenObject& object, const char* name, double fallback);

// A bullet format's effective data: each value from the nearest bullet of
// its paragraph's levels that sets it.
Gen effective_bullet(const gen::GenObject& bullet);

// A new hyperlink of an action (`url` for an external one).
Gen new_hyperlink(std::size_t action, gen::Value url = {});

// Every hyperlink container at or under `root` (the objects it owns, in
// their order: shapes, then the portion formats of their text), each once.
std::vector<Gen> hyperlink_containers(const gen::GenObject& root);

}  // namespace velmora::standin::text_parts
