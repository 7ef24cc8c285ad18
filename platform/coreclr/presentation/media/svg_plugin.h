// SVG documents read and drawn by librsvg, in a plugin library
// (runtime/plugin_library.h) loaded with the first SVG document read, so
// that a process that reads none does not load librsvg and GLib.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

namespace velmora::standin::media {

// librsvg's handle of one document.
struct SvgDocument;

// The plugin library and the table it returns (plugin_functions).
inline constexpr char kSvgPlugin[] = "libcoreclr_svg.so";
struct SvgFunctions {
    // The document librsvg reads from the `size` bytes at `data`, loading
    // nothing it refers to; null when librsvg cannot read them.
    SvgDocument* (*open)(const uint8_t* data, std::size_t size);
    // Its intrinsic size in pixels; false when it has none.
    bool (*intrinsic_size)(SvgDocument* document, double* width, double* height);
    // Draws it onto `cr` in the viewport (0, 0, width, height); false when
    // librsvg fails.
    bool (*render)(SvgDocument* document, cairo_t* cr, double width, double height);
    void (*close)(SvgDocument* document);
};

}  // namespace velmora::standin::media
