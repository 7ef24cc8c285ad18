/* Test control of the stand-in's printing (platform/coreclr/drawing/printing/
 * printing_jobs.h). Reached like velmora_standin.h; never used by the product. */
#ifndef VELMORA_STANDIN_PRINTING_H
#define VELMORA_STANDIN_PRINTING_H

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_STANDIN_PRINTING_API __attribute__((visibility("default")))

/* The handlers of the events of the PrintDocument behind `document`, as a
 * .NET program would attach them: PrintPage fills the page's margin bounds
 * with the colour `argb` (0xAARRGGBB; nothing when the alpha is 0) and asks
 * for another page until `pages` (at least 1) pages were printed;
 * QueryPageSettings turns page `landscape_page` (from 1; 0: none) to
 * landscape and the others back. 0, or -1 for another handle or a bad count. */
VELMORA_STANDIN_PRINTING_API int velmora_standin_printing_set_handlers(void* document, int pages, int landscape_page,
                                                                        unsigned argb);
/* The pages the stand-in printer received since the process started. */
VELMORA_STANDIN_PRINTING_API long long velmora_standin_printing_printed_pages(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_PRINTING_H */
