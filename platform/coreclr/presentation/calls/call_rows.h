// The delegate rows the collections' shim classes share: what collections
// add to their own (item access, the interface's ICollection and IEnumerable
// views, and the clone pair of collections that append by inserting at the
// end). An interface twin binds its class's rows (tools/gen).
#pragma once

#include "presentation/calls/calls.h"

// Checked item access (status 0, or 2 out of range) and unchecked (slices).
#define VELMORA_SLIDES_ITEM_ROWS                                                                              \
    int32_t btp_SqGetItem(velmora::standin::Call& c, void* h, int32_t i, velmora::standin::slides::Out* r) { \
        return velmora::standin::slides::item(c, h, i, r);                                                    \
    }                                                                                                         \
    int32_t btp_SqGetItemNoCheck(velmora::standin::Call& c, void* h, int32_t i,                               \
                                 velmora::standin::slides::Out* r) {                                          \
        return velmora::standin::slides::item_nocheck(c, h, i, r);                                            \
    }

// An interface twin's views: the collection itself.
#define VELMORA_SLIDES_VIEW_ROWS                                                                                  \
    void get_AsICollection(velmora::standin::Call& c, void* h, velmora::standin::gen::CollectionOutArg* r) {     \
        velmora::standin::slides::collection_view(c, h, r);                                                       \
    }                                                                                                             \
    void get_AsIEnumerable(velmora::standin::Call& c, void* h, velmora::standin::gen::CollectionOutArg* r) {     \
        velmora::standin::slides::collection_view(c, h, r);                                                       \
    }

// AddClone and InsertClone over one `clone(call, handle, index, at_index, source, out)`.
#define VELMORA_SLIDES_CLONE_ROWS(clone)                                                                       \
    void call_000_AddClone(velmora::standin::Call& c, void* h, const velmora::standin::gen::VariantArg* s,     \
                           velmora::standin::slides::Out* r) {                                                 \
        clone(c, h, 0, false, s, r);                                                                           \
    }                                                                                                          \
    void call_000_InsertClone(velmora::standin::Call& c, void* h, int32_t i,                                   \
                              const velmora::standin::gen::VariantArg* s, velmora::standin::slides::Out* r) {  \
        clone(c, h, i, true, s, r);                                                                            \
    }
