// What the bullet, tab, hyperlink and field shims share: the enumeration
// values the stand-in gives, the objects it makes for them, and the text
// tree they read (a shape's "TextFrame", its "Paragraphs" and "Portions",
// their "ParagraphFormat" and "PortionFormat").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "presentation/calls/calls.h"

namespace velmora::standin::text_parts {

using slides::Gen;

constexpr const char* kHyperlinkType = "Velmora.Dudeze.Hyperlink";
constexpr const char* kTabType = "Velmora.Dudeze.Tab";
constexpr const char* kFieldTypeType = "Velmora.Dudeze.FieldType";

// An integer property, or `fallback` when it was never set.
int64_t int_or(const gen::GenObject& object, const char* name, int64_t fallback);
double float_or(const gen::GenObject& object, const char* name, double fallback);

// A bullet format's effective data: each value from the nearest bullet of
// its paragraph's levels that sets it.
Gen effective_bullet(const gen::GenObject& bullet);

// A paragraph's bullet as it is drawn, each value from the nearest bullet of
// its levels that sets it.
struct DrawnBullet {
    int64_t type = 0;  // a BulletType member (None when no level defines one)
    char16_t symbol = 0x2022;
    int64_t style = 0;  // a NumberedBulletStyle member
    int64_t start = 1;
    std::u16string font;  // the bullet's own font (empty: the text's)
    double height = 100;  // per cent of the text's size; negative: points
    Gen colour;           // the bullet's own colour format (null: the text's)
    Gen picture;          // a picture bullet's picture (null: none)
    Gen image;            // its stored picture
};
DrawnBullet drawn_bullet(gen::GenObject& paragraph);
// How a numbering style writes number `number` ("3.", "c)", "(iv)").
std::u16string numbered_text(int64_t style, int64_t number);

// While a pass lives on a thread, the paragraphs of a collection are
// numbered once, in one walk, the first time an effective bullet of one of
// them is read (a layout of every paragraph costs the paragraphs, not their
// square). The model must not change while it lives.
class NumberingPass {
public:
    NumberingPass();
    ~NumberingPass();
    NumberingPass(const NumberingPass&) = delete;
    NumberingPass& operator=(const NumberingPass&) = delete;

private:
    bool m_active = false;
};

// A new hyperlink of an action (`url` for an external one).
Gen new_hyperlink(int64_t action, std::optional<std::u16string> url = std::nullopt);  // a HyperlinkActionType member; none: a null URL

// Every hyperlink container at or under `root` (the objects it owns, in
// their order: shapes, then the portion formats of their text), each once.
std::vector<Gen> hyperlink_containers(const gen::GenObject& root);

}  // namespace velmora::standin::text_parts
