// The math layout engine shared by the math_*.cpp drawing files: each
// element is measured as a box (width, ascent, descent) and drawn with its
// baseline starting at (x, y).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "presentation/mathtext/math_tree.h"
#include "presentation/render/math_render.h"
#include "presentation/model/values.h"
#include "gen_ns_mathtext_members.h"

namespace velmora::standin::render::math {

using Gen = mathtext::Gen;
namespace en = enums::Velmora::Dudeze::MathText;

// The enumeration members the layouts read.
inline constexpr int64_t kSkewed = en::MathFractionTypes::Skewed;
inline constexpr int64_t kLinear = en::MathFractionTypes::Linear;
inline constexpr int64_t kNoBar = en::MathFractionTypes::NoBar;
inline constexpr int64_t kTop = en::MathTopBotPositions::Top;
inline constexpr int64_t kBottom = en::MathTopBotPositions::Bottom;
inline constexpr int64_t kUnderOver = en::MathLimitLocations::UnderOver;
inline constexpr int64_t kSubSup = en::MathLimitLocations::SubscriptSuperscript;
inline constexpr int64_t kMatch = en::MathDelimiterShape::Match;
inline constexpr int64_t kAlignLeft = en::MathHorizontalAlignment::Left;
inline constexpr int64_t kAlignCenter = en::MathHorizontalAlignment::Center;
inline constexpr int64_t kAlignRight = en::MathHorizontalAlignment::Right;
inline constexpr int64_t kJustifyTop = en::MathVerticalAlignment::Top;
inline constexpr int64_t kJustifyBottom = en::MathVerticalAlignment::Bottom;
// The spacing rules (MathSpacingRules and MathRowSpacingRule list them alike).
inline constexpr int64_t kOneAndHalf = en::MathSpacingRules::OneAndHalfSpacingGap;
inline constexpr int64_t kDouble = en::MathSpacingRules::DoubleSpacingGap;
inline constexpr int64_t kExactly = en::MathSpacingRules::Exactly;
inline constexpr int64_t kMultiple = en::MathSpacingRules::Multiple;
static_assert(en::MathRowSpacingRule::Exactly == kExactly && en::MathRowSpacingRule::Multiple == kMultiple);

// Nesting deeper than this is not drawn (a hostile tree cannot exhaust the stack).
inline constexpr int kMaxDepth = 40;
inline constexpr double kScript = 0.65;  // size of scripts and limits against their base
inline constexpr double kAxis = 0.3;     // height of the math axis above the baseline, in ems

// The element's short class name ("MathFraction").
std::string kind_of(const gen::GenObject& element);
using model::int_of;
bool flag_of(const gen::GenObject& element, const char* name, bool fallback = false);
// A character property (0 for an empty one).
char16_t char_of(const gen::GenObject& element, const char* name, char16_t fallback);

class Layout {
public:
    // `px_per_point` converts distances given in points (exact gaps, widths).
    Layout(cairo_t* cr, double px_per_point) : cr_(cr), px_(px_per_point) {}

    // The width `element` (a line's only element) may take (0: unknown).
    void give_room(const gen::GenObject* element, double width) {
        roomy_ = element;
        room_ = width;
    }

    MathExtent run(const Gen& element, double size, double x, double y, bool draw);

    // Elements with a layout of their own, in math_render.cpp ...
    MathExtent text(const std::u16string& value, double size, double x, double y, bool draw);
    MathExtent row(const std::vector<Gen>& items, double size, double x, double y, bool draw);
    MathExtent fraction(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent skewed(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent scripts(const gen::GenObject& element, double size, double x, double y, bool draw, bool left);
    MathExtent radical(const gen::GenObject& element, double size, double x, double y, bool draw);
    // ... in math_grid.cpp ...
    MathExtent matrix(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent array(const gen::GenObject& element, double size, double x, double y, bool draw);
    // ... in math_operators.cpp ...
    MathExtent limit(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent function(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent nary(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent delimiter(const gen::GenObject& element, double size, double x, double y, bool draw);
    // ... and in math_marks.cpp.
    MathExtent accent(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent bar(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent grouping(const gen::GenObject& element, double size, double x, double y, bool draw);
    MathExtent border_box(const gen::GenObject& element, double size, double x, double y, bool draw);

    // The ink box of `ch` at `size`: false when the font gives it no ink.
    bool ink(char16_t ch, double size, cairo_text_extents_t& extents);
    // Draws `ch` with its ink stretched over the box whose top left is (x, top).
    void stretched(char16_t ch, double size, double x, double top, double width, double height);
    void line(double x0, double y0, double x1, double y1, double size);
    // A grouping character drawn as a path along `width`, from its edge at
    // `near` (by the base) `reach` away from it (negative: upwards).
    void brace(char16_t mark, double x, double near, double width, double reach, double size);

    cairo_t* cr() const { return cr_; }
    double px() const { return px_; }

private:
    cairo_t* cr_;
    double px_;
    const gen::GenObject* roomy_ = nullptr;
    double room_ = 0;
    int depth_ = 0;
};

}  // namespace velmora::standin::render::math
