// The 8 x 8 cells of the preset patterns by PatternStyle member (NotDefined
// and Unknown are the 50% pattern's): one byte a row, the high bit
// leftmost, a set bit in the foreground colour; and the hatches they are
// drawn as.
#include "presentation/fill/fill_model.h"
#include "gen/member_table.h"
#include "gen_formatting_enums_delegates.h"

namespace velmora::standin::fill {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;

using Tile = uint8_t[8];

// One row per PatternStyle member, searched by pattern_tile through gen::member_row. Each row
// carries its own member, so the lookup goes by that key and a row's bytes must stay beside the
// right name. NotDefined, Unknown and Percent50 hold the same eight bytes, and so do LargeGrid and
// Cross. They are separate copies, so a change to one of them has to be repeated in the others if
// they are to go on looking alike. The NotDefined row doubles as the fallback for styles that find
// no row.
constexpr gen::MemberRow<Tile> kTiles[] = {
    {en::PatternStyle::NotDefined, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
    {en::PatternStyle::Unknown, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
    {en::PatternStyle::Percent05, {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}},
    {en::PatternStyle::Percent10, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}},
    {en::PatternStyle::Percent20, {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
    {en::PatternStyle::Percent25, {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}},
    {en::PatternStyle::Percent30, {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11}},
    {en::PatternStyle::Percent40, {0xAA, 0x55, 0xAA, 0x15, 0xAA, 0x55, 0xAA, 0x51}},
    {en::PatternStyle::Percent50, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
    {en::PatternStyle::Percent60, {0x55, 0xAA, 0x55, 0xEA, 0x55, 0xAA, 0x55, 0xAE}},
    {en::PatternStyle::Percent70, {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE}},
    {en::PatternStyle::Percent75, {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}},
    {en::PatternStyle::Percent80, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
    {en::PatternStyle::Percent90, {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}},
    {en::PatternStyle::DarkHorizontal, {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}},
    {en::PatternStyle::DarkVertical, {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC}},
    {en::PatternStyle::DarkDownwardDiagonal, {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99}},
    {en::PatternStyle::DarkUpwardDiagonal, {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99}},
    {en::PatternStyle::SmallCheckerBoard, {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33}},
    {en::PatternStyle::Trellis, {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99}},
    {en::PatternStyle::LightHorizontal, {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}},
    {en::PatternStyle::LightVertical, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88}},
    {en::PatternStyle::LightDownwardDiagonal, {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}},
    {en::PatternStyle::LightUpwardDiagonal, {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88}},
    {en::PatternStyle::SmallGrid, {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88}},
    {en::PatternStyle::DottedDiamond, {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00}},
    {en::PatternStyle::WideDownwardDiagonal, {0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83}},
    {en::PatternStyle::WideUpwardDiagonal, {0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1}},
    {en::PatternStyle::DashedDownwardDiagonal, {0x00, 0x00, 0x88, 0x44, 0x22, 0x11, 0x00, 0x00}},
    {en::PatternStyle::DashedUpwardDiagonal, {0x00, 0x00, 0x11, 0x22, 0x44, 0x88, 0x00, 0x00}},
    {en::PatternStyle::NarrowVertical, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
    {en::PatternStyle::NarrowHorizontal, {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}},
    {en::PatternStyle::DashedVertical, {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08}},
    {en::PatternStyle::DashedHorizontal, {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00}},
    {en::PatternStyle::LargeConfetti, {0x4C, 0x0D, 0xC0, 0xC6, 0x34, 0x30, 0x03, 0x6B}},
    {en::PatternStyle::LargeGrid, {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {en::PatternStyle::HorizontalBrick, {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08}},
    {en::PatternStyle::LargeCheckerBoard, {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F}},
    {en::PatternStyle::SmallConfetti, {0x80, 0x04, 0x40, 0x02, 0x10, 0x01, 0x20, 0x08}},
    {en::PatternStyle::Zigzag, {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18}},
    {en::PatternStyle::SolidDiamond, {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00}},
    {en::PatternStyle::DiagonalBrick, {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81}},
    {en::PatternStyle::OutlinedDiamond, {0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41, 0x80}},
    {en::PatternStyle::Plaid, {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0}},
    {en::PatternStyle::Sphere, {0x77, 0x89, 0x8F, 0x8F, 0x77, 0x98, 0xF8, 0xF8}},
    {en::PatternStyle::Weave, {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51}},
    {en::PatternStyle::DottedGrid, {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00}},
    {en::PatternStyle::Divot, {0x00, 0x20, 0x40, 0x20, 0x00, 0x04, 0x02, 0x04}},
    {en::PatternStyle::Shingle, {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01}},
    {en::PatternStyle::Wave, {0x00, 0x18, 0xA4, 0x03, 0x00, 0x18, 0xA4, 0x03}},
    {en::PatternStyle::Horizontal, {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {en::PatternStyle::Vertical, {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {en::PatternStyle::Cross, {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}},
    {en::PatternStyle::DownwardDiagonal, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
    {en::PatternStyle::UpwardDiagonal, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
    {en::PatternStyle::DiagonalCross, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
};
// Checked at compile time, so a table that does not match the enum stops the build instead of
// drawing a wrong pattern at run time. A member added to PatternStyle needs a row here and another
// in kHatches, which has the same check. The check covers the members, not the bytes, so a
// mistyped byte still compiles.
static_assert(gen::one_row_per_member(kTiles, en::PatternStyle));

}  // namespace

// Gives the first of eight bytes, top row first, for a style as the model stores it: an optional
// integer, not the enum. The pointer leads into the constant table, so it stays valid for the
// whole run, the caller must not free it, and two calls with the same style give the same address.
// The length is not passed along; a caller has to know that it may read indices 0 to 7 and no
// further. The result is not null, whatever the argument.
const uint8_t* pattern_tile(std::optional<int64_t> pattern_style) {
    // The pointer is null when no row answers to the argument, so it must not be dereferenced
    // before the test in the next line. A pointer to the whole array is used because a null
    // pointer can say "no row", which a reference could not.
    const Tile* tile = gen::member_row(kTiles, pattern_style);
    // Falls back to the NotDefined row, so a style without a row is drawn as the 50% pattern
    // instead of failing. The second lookup is dereferenced without a test; that holds because the
    // table has a NotDefined row, which must therefore never be removed. Dereferencing gives the
    // array, which turns into a pointer to its first byte on return.
    return *(tile ? tile : gen::member_row(kTiles, en::PatternStyle::NotDefined));
}

namespace {

// A millimetre in points.
constexpr double kMm = 72 / 25.4;

// The hatches LibreOffice draws the presets as: the lines' distance (in
// millimetres) and angles.
constexpr gen::MemberRow<Hatch> kHatches[] = {
    {en::PatternStyle::NotDefined, {1.23 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Unknown, {1.23 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Percent05, {2.50 * kMm, 1, {45}}},
    {en::PatternStyle::Percent10, {2.01 * kMm, 1, {45}}},
    {en::PatternStyle::Percent20, {1.52 * kMm, 1, {45}}},
    {en::PatternStyle::Percent25, {2.01 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Percent30, {1.76 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Percent40, {1.52 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Percent50, {1.23 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Percent60, {1.52 * kMm, 3, {45, 90, 135}}},
    {en::PatternStyle::Percent70, {1.23 * kMm, 3, {45, 90, 135}}},
    {en::PatternStyle::Percent75, {0.99 * kMm, 3, {45, 90, 135}}},
    {en::PatternStyle::Percent80, {0.74 * kMm, 3, {45, 90, 135}}},
    {en::PatternStyle::Percent90, {0.49 * kMm, 3, {45, 90, 135}}},
    {en::PatternStyle::DarkHorizontal, {0.25 * kMm, 1, {0}}},
    {en::PatternStyle::DarkVertical, {0.25 * kMm, 1, {90}}},
    {en::PatternStyle::DarkDownwardDiagonal, {0.49 * kMm, 1, {135}}},
    {en::PatternStyle::DarkUpwardDiagonal, {0.49 * kMm, 1, {45}}},
    {en::PatternStyle::SmallCheckerBoard, {0.49 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Trellis, {0.74 * kMm, 2, {45, 135}}},
    {en::PatternStyle::LightHorizontal, {0.49 * kMm, 1, {0}}},
    {en::PatternStyle::LightVertical, {0.49 * kMm, 1, {90}}},
    {en::PatternStyle::LightDownwardDiagonal, {0.49 * kMm, 1, {135}}},
    {en::PatternStyle::LightUpwardDiagonal, {0.49 * kMm, 1, {45}}},
    {en::PatternStyle::SmallGrid, {0.49 * kMm, 2, {0, 90}}},
    {en::PatternStyle::DottedDiamond, {3.00 * kMm, 2, {45, 135}}},
    {en::PatternStyle::WideDownwardDiagonal, {0.99 * kMm, 1, {135}}},
    {en::PatternStyle::WideUpwardDiagonal, {0.99 * kMm, 1, {45}}},
    {en::PatternStyle::DashedDownwardDiagonal, {1.52 * kMm, 1, {135}}},
    {en::PatternStyle::DashedUpwardDiagonal, {1.52 * kMm, 1, {45}}},
    {en::PatternStyle::NarrowVertical, {0.49 * kMm, 1, {90}}},
    {en::PatternStyle::NarrowHorizontal, {0.49 * kMm, 1, {0}}},
    {en::PatternStyle::DashedVertical, {1.52 * kMm, 1, {90}}},
    {en::PatternStyle::DashedHorizontal, {1.52 * kMm, 1, {0}}},
    {en::PatternStyle::LargeConfetti, {0.99 * kMm, 1, {60}}},
    {en::PatternStyle::LargeGrid, {0.99 * kMm, 2, {0, 90}}},
    {en::PatternStyle::HorizontalBrick, {3.00 * kMm, 2, {0, 90}}},
    {en::PatternStyle::LargeCheckerBoard, {0.99 * kMm, 2, {45, 135}}},
    {en::PatternStyle::SmallConfetti, {2.01 * kMm, 1, {60}}},
    {en::PatternStyle::Zigzag, {0.74 * kMm, 1, {0}}},
    {en::PatternStyle::SolidDiamond, {0.99 * kMm, 2, {45, 135}}},
    {en::PatternStyle::DiagonalBrick, {3.00 * kMm, 2, {45, 135}}},
    {en::PatternStyle::OutlinedDiamond, {0.99 * kMm, 2, {45, 135}}},
    {en::PatternStyle::Plaid, {2.01 * kMm, 3, {0, 90, 135}}},
    {en::PatternStyle::Sphere, {0.99 * kMm, 3, {0, 45, 90}}},
    {en::PatternStyle::Weave, {1.52 * kMm, 2, {45, 135}}},
    {en::PatternStyle::DottedGrid, {3.99 * kMm, 2, {0, 90}}},
    {en::PatternStyle::Divot, {3.99 * kMm, 3, {45, 90, 135}}},
    {en::PatternStyle::Shingle, {2.01 * kMm, 1, {135}}},
    {en::PatternStyle::Wave, {0.99 * kMm, 1, {0}}},
    {en::PatternStyle::Horizontal, {0.99 * kMm, 1, {0}}},
    {en::PatternStyle::Vertical, {0.99 * kMm, 1, {90}}},
    {en::PatternStyle::Cross, {0.99 * kMm, 2, {0, 90}}},
    {en::PatternStyle::DownwardDiagonal, {0.99 * kMm, 1, {135}}},
    {en::PatternStyle::UpwardDiagonal, {0.99 * kMm, 1, {45}}},
    {en::PatternStyle::DiagonalCross, {0.99 * kMm, 2, {45, 135}}},
};
// Holds the hatch table to the same rule as the tiles. In the rows the distance is written in
// millimetres and multiplied into points: 1.23 mm becomes 1.23 * 72 / 25.4, about 3.49 points. The
// number after it equals the count of angles listed in that row, so an angle added or taken away
// means changing that number too. Angles are in degrees, with 0 for horizontal lines, 90 for
// vertical ones, 45 for upward and 135 for downward diagonals.
static_assert(gen::one_row_per_member(kHatches, en::PatternStyle));

}  // namespace

// The line-drawing counterpart of pattern_tile, with the same argument and the same fallback, for
// output that draws a preset as lines and not as a bitmap cell. The reference is to an entry of
// the constant table, so it can be kept without copying and must not be changed through a cast.
const Hatch& pattern_hatch(std::optional<int64_t> pattern_style) {
    // Null here means that no row matched, as in pattern_tile; the two functions should treat such
    // a style alike, or one shape would show different patterns in different outputs.
    const Hatch* hatch = gen::member_row(kHatches, pattern_style);
    // An unmatched style gets the crossed lines at 45 and 135 degrees, 1.23 mm apart, the same
    // values as the Percent50 row. As above, the NotDefined row has to exist for this to be valid.
    return *(hatch ? hatch : gen::member_row(kHatches, en::PatternStyle::NotDefined));
}

}  // namespace velmora::standin::fill
