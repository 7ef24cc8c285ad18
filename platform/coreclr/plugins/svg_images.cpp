// SVG documents through librsvg (presentation/media/svg_plugin.h). A plugin
// library: the runtime loads it, and librsvg and GLib with it, on the first
// SVG document it reads.
#include "presentation/media/svg_plugin.h"

#include <librsvg/rsvg.h>

namespace velmora::standin::media {

namespace {

RsvgHandle* handle_of(SvgDocument* document) { return reinterpret_cast<RsvgHandle*>(document); }

SvgDocument* open(const uint8_t* data, std::size_t size) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(data, size, &error);
    if (error) g_error_free(error);
    return reinterpret_cast<SvgDocument*>(handle);
}

bool intrinsic_size(SvgDocument* document, double* width, double* height) {
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_of(document), &w, &h)) return false;
    *width = w;
    *height = h;
    return true;
}

bool render(SvgDocument* document, cairo_t* cr, double width, double height) {
    RsvgRectangle viewport{0, 0, width, height};
    GError* error = nullptr;
    gboolean drawn = rsvg_handle_render_document(handle_of(document), cr, &viewport, &error);
    if (error) g_error_free(error);
    return drawn;
}

void close(SvgDocument* document) { g_object_unref(handle_of(document)); }

const SvgFunctions kFunctions{open, intrinsic_size, render, close};

}  // namespace

}  // namespace velmora::standin::media

extern "C" const velmora::standin::media::SvgFunctions* velmora_plugin_functions() {
    return &velmora::standin::media::kFunctions;
}
