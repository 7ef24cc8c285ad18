// What an SVG document may ask of librsvg, checked on the document's XML
// (libxml2) before librsvg reads it: librsvg aborts the process on some
// extreme values and spends memory and time in proportion to others. What
// exceeds a limit is refused (ArgumentException "Parameter is not valid.").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::standin::media {

// Elements of a document, and text-content elements (text, tspan, textPath,
// tref). These and the characters below count what each `use` draws again,
// through the uses inside what it draws; a use that reaches itself is refused.
constexpr std::size_t kMaxSvgElements = 65536;
constexpr std::size_t kMaxSvgTextElements = 4096;
// Characters of one text element (its tspans included), and of the document.
constexpr std::size_t kMaxSvgTextRun = 8192;
constexpr std::size_t kMaxSvgText = 32768;
// A font size, in user units, as it inherits (relative sizes multiply).
constexpr double kMaxSvgFontSize = 16384;
// Filter primitives of a document; a convolution kernel's order per axis;
// octaves of turbulence.
constexpr std::size_t kMaxSvgFilterPrimitives = 4096;
constexpr double kMaxSvgConvolveOrder = 16;
constexpr double kMaxSvgOctaves = 24;
// The filters' work: per pixel of the canvas, each primitive counts 1, a
// blur 3, lighting 9, a convolution its kernel's cells, a morphology its
// window's cells, turbulence 4 per octave; every use of a filter counts it
// again. Work times pixels stays within this.
constexpr double kMaxSvgFilterWork = double(int64_t{1} << 30);

// What a document costs to draw, beyond its size.
struct SvgCost {
    // Filter work per canvas pixel, and the morphology windows, in user
    // units and in units of the element's bounding box (at most the canvas).
    double filter_work = 0;
    struct Window {
        double rx, ry, uses;
    };
    std::vector<Window> windows, box_windows;
    // The root's viewBox (user units to pixels), 0 when it names none.
    double viewbox_width = 0, viewbox_height = 0;
    // Refuses the document drawn on width x height pixels when its filters
    // would cost more than kMaxSvgFilterWork.
    void check_canvas(int64_t width, int64_t height) const;
};

// Checks `svg` against the limits (ArgumentException beyond one); nothing
// when it is not well-formed XML.
std::optional<SvgCost> check_svg(const std::vector<uint8_t>& svg);

}  // namespace velmora::standin::media
