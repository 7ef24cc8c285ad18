// What the line, effect and 3-D shims and the line layer share: the
// enumeration members they compute with, float32 arrays kept as plain
// numbers, colour formats read as ARGB, and the effective line of a line
// format as its shape, the shape's style and the theme give it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/fill/fill_model.h"
#include "runtime/interop.h"

namespace velmora::standin::lines {

using Gen = std::shared_ptr<gen::GenObject>;
using Out = gen::ObjectOutArg;
using interop::guarded;

// A copy of the settings of `source` (none of the objects it holds) as a
// new object of `type`: what effective data hold of an object.
Gen settings_copy(const gen::GenObject& source, const char* type);

// The line format's enumeration-typed settings with each enumeration's
// "not defined" value, in the format's table order.
struct EnumSetting {
    const char* name;
    int64_t not_defined;
};
const std::vector<EnumSetting>& enum_settings();

// The dash and gap lengths, in line widths, of a preset LineDashStyle
// (empty for a solid line, a custom dash or no dash).
std::vector<double> preset_dashes(int64_t dash);

// ---------------------------------------------------------------- float arrays (kept as numbers: a
// document file holds no .NET array)

// The kept numbers of a float32[] property (nullopt: a null array).
std::optional<std::vector<double>> numbers_of(const gen::GenObject& object, const char* name);
void set_numbers(gen::GenObject& object, const char* name, const std::optional<std::vector<double>>& numbers);

// ---------------------------------------------------------------- colours

using fill::Argb;
// Stores a colour as the 8-byte record of the drawing module's Color.
void set_colour_record(gen::GenObject& object, const char* name, const Argb& colour);

// ---------------------------------------------------------------- the line

// A line's settings, resolved.
struct Line {
    double width = 0;
    int64_t dash_style = 0;
    std::optional<std::vector<double>> custom_dash;
    int64_t cap_style = 0, style = 0, alignment = 0, join_style = 0;
    float miter_limit = 0;
    int64_t begin_style = 0, end_style = 0, begin_width = 0, end_width = 0, begin_length = 0, end_length = 0;
    int64_t fill_type = 0;
    fill::Fill paint;               // what the line is drawn with (its kind matches fill_type)
    Argb colour;                    // the solid colour (a pattern's foreground, a gradient's first stop)
    int64_t rotate_with_shape = 0;  // NullableBool
    int64_t sketch_type = 0;
    // True when the shape's own line or its style's line reference defines the fill.
    bool defined = false;
};

// The line format's effective line: its own settings, then (a placeholder)
// those of the placeholders it fills on its layout and master, then the line style
// its shape's style refers to (the theme's, else the stand-in's three
// default styles), then the defaults. A style whose index was never set
// refers to line style 2 on an auto shape and 1 on a connector, as a new
// shape's style does (none on a placeholder); index 0 refers to none.
Line effective_line(const gen::GenObject& line_format);
// The line format a shape holds (null: it never made one).
Gen line_format_of(const gen::GenObject& shape);
// A shape's effective line, whether or not it made its line format.
Line shape_line(const gen::GenObject& shape);
// A new LineFormatEffectiveData object holding `line`.
Gen effective_object(const Line& line);

}  // namespace velmora::standin::lines
