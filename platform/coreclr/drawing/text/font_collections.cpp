// System.Drawing.Text.FontCollection and its two kinds: the installed fonts
// and the private collection that a program adds font files to.
#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "standin.h"
#include "drawing/text/font_model.h"

namespace gs = velmora::standin::gen;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using namespace velmora::standin::drawing;

namespace {

constexpr const char* kCollection = "System.Drawing.Text.FontCollection";
const gs::TypeInfo collection_type{kCollection, nullptr, {}};
const gs::TypeInfo private_type{"System.Drawing.Text.PrivateFontCollection", kCollection, {}};
const gs::TypeInfo installed_type{"System.Drawing.Text.InstalledFontCollection", kCollection, {}};

// Both kinds of collection are FontCollectionObject instances, so one cast serves them all. They
// differ in the type name and the installed flag passed to the constructor.
std::shared_ptr<FontCollectionObject> collection(void* h) {
    return velmora::standin::deref_as<FontCollectionObject>(h);
}

void* families(Call&, void* h) {
    std::vector<ObjectPtr> items;
    // families() returns a new vector by value, so moving its elements out does not empty the
    // collection, and each call hands out new family objects. If it returned a reference, these
    // moves would damage the collection.
    for (FamilyPtr& family : collection(h)->families()) items.push_back(std::move(family));
    return velmora::standin::make_handle(velmora::standin::generic::object_array("3D48B6B2", std::move(items)));
}

// Starts without any family; add_font_file is what fills it.
void* new_private(Call&) {
    return velmora::standin::make_handle(std::make_shared<FontCollectionObject>(private_type.name, false));
}

void add_font_file(Call&, void* h, const gs::StringArg* filename) {
    auto self = collection(h);
    // A null string can come as a null pointer or as a negative length. A string of length zero
    // passes this test and fails in add_file with FileNotFoundException.
    if (!filename || filename->length < 0)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'filename')"};
    self->add_file(velmora::standin::utf16_to_utf8(gs::text_of(filename)));
}

// The true flag makes the object read the process-wide list of installed names, so it stores none
// of its own.
void* new_installed(Call&) {
    return velmora::standin::make_handle(std::make_shared<FontCollectionObject>(installed_type.name, true));
}

// The type is a template argument, so each shim table gets a function of its own with the plain
// shim signature. That requires TypeInfo objects with static storage, like the three above.
template <const gs::TypeInfo& Type>
uint8_t assignable(Call&, void* h) {
    return gs::assignable(h, Type);
}

}  // namespace

VELMORA_SHIM_CLASS(shim_font_collection, "WrpNs_System.WrpNs_Drawing.WrpNs_Text.WrpCs_FontColl_CEEB5CC6",
    VELMORA_SHIM("get_Families", families),
    VELMORA_SHIM("btp_IsAssignableTo", assignable<collection_type>))

VELMORA_SHIM_CLASS(shim_private_font_collection, "WrpNs_System.WrpNs_Drawing.WrpNs_Text.WrpCs_PrivateF_B36E5C9A",
    VELMORA_SHIM("ctor_000_PrivateFontCollection", new_private),
    VELMORA_SHIM("call_000_AddFontFile", add_font_file),
    VELMORA_SHIM("btp_IsAssignableTo", assignable<private_type>))

VELMORA_SHIM_CLASS(shim_installed_font_collection, "WrpNs_System.WrpNs_Drawing.WrpNs_Text.WrpCs_Installe_6EFB964F",
    VELMORA_SHIM("ctor_000_InstalledFontCollection", new_installed),
    VELMORA_SHIM("btp_IsAssignableTo", assignable<installed_type>))
