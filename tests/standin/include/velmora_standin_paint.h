/* Test control of the stand-in's brushes and pens (platform/coreclr/drawing/
 * paint/drawing_paint.h). Reached like velmora_standin.h; never used by the product. */
#ifndef VELMORA_STANDIN_PAINT_H
#define VELMORA_STANDIN_PAINT_H

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_STANDIN_PAINT_API __attribute__((visibility("default")))

/* What a renderer reads of the pen or brush behind `handle`, as a JSON
 * object; NULL for a handle of anything else. The text stays valid until the
 * next call. A Matrix handle gives its six elements. */
VELMORA_STANDIN_PAINT_API const char* velmora_standin_paint_describe(void* handle);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_PAINT_H */
