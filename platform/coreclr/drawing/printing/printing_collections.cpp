// Shims of the four collections nested in PrinterSettings (collection_shims.h).
#include "runtime/collection_shims.h"

using namespace velmora::standin;
using velmora::standin::collections::Collection;

namespace {

// Passed to Collection as template arguments, which is why they are named arrays: a template
// argument may refer to an array with static storage, but not to a string literal written in
// place.
constexpr char kSources[] = "System.Drawing.Printing.PrinterSettings+PaperSourceCollection",
               kSizes[] = "System.Drawing.Printing.PrinterSettings+PaperSizeCollection",
               kResolutions[] = "System.Drawing.Printing.PrinterSettings+PrinterResolutionCollection",
               kStrings[] = "System.Drawing.Printing.PrinterSettings+StringCollection";
// The first three tags match the endings of the element types' own shim names in
// printing_paper.cpp: PaperSource, PaperSize and PrinterResolution. A tag and its element's
// registration have to change together.
constexpr char kSourceTag[] = "AC7C9D35", kSizeTag[] = "64F1E5C1", kResolutionTag[] = "7758351C",
               kStringTag[] = "CBE911FC";
using Sources = Collection<kSources, kSourceTag, false>;
using Sizes = Collection<kSizes, kSizeTag, false>;
using Resolutions = Collection<kResolutions, kResolutionTag, false>;
using Strings = Collection<kStrings, kStringTag, true>;

}  // namespace

// Registers one collection, with C as its Collection alias. Only the constructor's name and the
// Add function vary: Strings passes add_text where the others pass their add. A member added here
// appears on all four collections.
#define VELMORA_PRINTING_COLLECTION(id, shim, C, ctor, add_impl)             \
    VELMORA_SHIM_CLASS(id, shim,                                             \
        VELMORA_SHIM(ctor, C::make),                                         \
        VELMORA_SHIM("call_000_Add", add_impl),                              \
        VELMORA_SHIM("call_000_CopyTo", C::copy_to),                         \
        VELMORA_SHIM("btp_SqGetItem", C::get_item),                          \
        VELMORA_SHIM("btp_SqGetItemNoCheck", C::item),                       \
        VELMORA_SHIM("btp_IsAssignableTo", C::assignable))

// The shortened stem WrpCs_PaperSou is shared with the PaperSource shim, so the suffix alone tells
// collection from element: C2539E82 here, AC7C9D35 there.
VELMORA_PRINTING_COLLECTION(paper_sources, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PaperSou_C2539E82",
                            Sources, "ctor_000_PaperSourceCollection", Sources::add)
VELMORA_PRINTING_COLLECTION(paper_sizes, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PaperSiz_FA590A4C",
                            Sizes, "ctor_000_PaperSizeCollection", Sizes::add)
VELMORA_PRINTING_COLLECTION(printer_resolutions,
                            "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PrinterR_29353478", Resolutions,
                            "ctor_000_PrinterResolutionCollection", Resolutions::add)
VELMORA_PRINTING_COLLECTION(strings, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_StringCo_D4AAC971", Strings,
                            "ctor_000_StringCollection", Strings::add_text)
