// Text warps (a text frame's preset text warp, LibreOffice's fontwork): the
// warp's preset evaluated in the text's box, and a text's outlines, laid out
// unwarped, mapped through it and filled, as LibreOffice sets fontwork. A
// warp of paths in pairs stretches the text's ink between each pair, its top
// on the first and its foot on the second, each point at its share of the
// ink's width taken at that share of each path's length, the lines shared
// out evenly over the pairs in
// order, a pair's lines set a font size apart and each moved by its
// alignment across the ink of them all set from their starts. A warp of an
// odd count of paths (arches, circles; a button's three, a line to each)
// sets each glyph whole along its path at the text's own size, turned to
// the chord between its ink's ends, the middle of its font's height on the
// path, placed by the paragraph's alignment; the lines on each path spread
// to the share of its length the tightest line takes of its own; lines
// along one path stand out from it a font size apart, away from the box's
// middle. A mirrored shape mirrors its warped text about its box. Fontwork
// scaled to its shape keeps its text's width between paired paths;
// fontwork scaled to its path scales a line on one path to the path's
// length.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/render/text_runs.h"

namespace velmora::standin::render::text_warp {

struct Point {
    double x = 0, y = 0;
};

// A warp in its box: its paths flattened, in points from the box's corner.
struct Warp {
    std::vector<std::vector<Point>> paths;
    // the text stretched along its paths (paired paths: across their whole width; one path: scaled to
    // its length), else at its own width, placed by its alignment
    bool stretched = true;
    // the warped text mirrored across the vertical or horizontal through `centre` (user space)
    bool mirror_h = false, mirror_v = false;
    Point centre;
};

// The warp of a text frame: the preset its effective format's transform
// names, with the adjustments (and fontwork's scale) its own format was read
// with while it names the same one, in a box of `width` x `height` points;
// nullopt when the text is not warped (none, "no shape", or a preset without
// a definition).
std::optional<Warp> warp_of(const gen::GenObject& effective, const gen::GenObject* own, double width, double height);

// A line of the text laid out unwarped: its outlines, baseline and the
// middle between its font's ascent and descent (user space), its
// paragraph's alignment, its largest font size and its width.
struct Line {
    std::vector<text_runs::Outline> outlines;
    double baseline = 0;
    double middle = 0;
    int64_t alignment = 0;
    double size = 0;
    double width = 0;
};

// Fills the lines' outlines mapped through `warp`, whose box's corner is at
// (x0, y0) of user space.
void draw(cairo_t* cr, const Warp& warp, const std::vector<Line>& lines, double x0, double y0);

}  // namespace velmora::standin::render::text_warp
