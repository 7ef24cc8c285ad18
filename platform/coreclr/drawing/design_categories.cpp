// Shim of System.Drawing.Design.CategoryNameCollection (collection_shims.h):
// made from another collection or from an array of names.
#include "runtime/collection_shims.h"

using namespace velmora::standin;

namespace {

// Both are arrays with static storage because they serve as template arguments, which a string
// literal can't be.
constexpr char kCategories[] = "System.Drawing.Design.CategoryNameCollection", kStringTag[] = "CBE911FC";
using Categories = velmora::standin::collections::Collection<kCategories, kStringTag, true>;

}  // namespace

// Binds entry names to functions of the Collection template, so this class has no code of its own.
// SqGetItem and SqGetItemNoCheck go to different functions, get_item and item, and must not be
// swapped.
VELMORA_SHIM_CLASS(category_names, "WrpNs_System.WrpNs_Drawing.WrpNs_Design.WrpCs_Category_1D6B641E",
    VELMORA_SHIM("ctor_000_CategoryNameCollection", Categories::copy_of),
    VELMORA_SHIM("ctor_001_CategoryNameCollection", Categories::make),
    VELMORA_SHIM("call_000_CopyTo", Categories::copy_to),
    VELMORA_SHIM("call_000_IndexOf", Categories::index_of),
    VELMORA_SHIM("btp_SqGetItem", Categories::get_item),
    VELMORA_SHIM("btp_SqGetItemNoCheck", Categories::item),
    VELMORA_SHIM("btp_IsAssignableTo", Categories::assignable))
