// Test-control interface of the bitmap model (velmora_standin_surface.h).
#include <cairo.h>

#include "shims/bitmap_model.h"
#include "velmora_standin_surface.h"

// Returns 0 once the PNG is written, -1 for a handle without a bitmap model or a null path, -2
// when cairo fails.
int velmora_standin_surface_write_png(void* handle, const char* path) {
    auto model = velmora::standin::drawing::bitmap_model(handle);
    if (!model || !path) return -1;
    cairo_surface_flush(model->surface);
    return cairo_surface_write_to_png(model->surface, path) == CAIRO_STATUS_SUCCESS ? 0 : -2;
}
