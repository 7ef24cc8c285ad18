/* Test control of the stand-in's bitmaps (platform/coreclr/shims/
 * bitmap_model.h). Reached like velmora_standin.h; never used by the product. */
#ifndef VELMORA_STANDIN_SURFACE_H
#define VELMORA_STANDIN_SURFACE_H

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_STANDIN_SURFACE_API __attribute__((visibility("default")))

/* Writes the pixels of the bitmap behind `handle` to the PNG file `path`:
 * 0 when written, -1 for a handle of anything else, -2 when the file could
 * not be written. */
VELMORA_STANDIN_SURFACE_API int velmora_standin_surface_write_png(void* handle, const char* path);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_SURFACE_H */
