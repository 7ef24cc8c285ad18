// The callbacks load and save options hold: none until a program sets one,
// and then the object it set (a null callback read back as null).
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"

namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace {

namespace gen = velmora::standin::gen;
namespace sl = velmora::standin::slides;
using velmora::standin::Call;

// The one getter behind all the callback functions below. The caller picks the field, and the
// object held there is handed out through result as it is, so a program gets back the callback it
// set.
void held_callback(Call& call, void* handle, velmora::standin::ObjectField callback, gen::ObjectOutArg* result) {
    sl::guarded(call, [&] { sl::set_result(result, model::get(*gen::self(handle), callback)); });
}

}  // namespace

// Save options report warnings and progress. The functions are written once because the class and
// its interface need them under the same names in separate namespaces.
#define VELMORA_SAVE_OPTION_CALLBACKS                                                                   \
    void get_WarningCallback(Call& c, void* h, gen::ObjectOutArg* r) { held_callback(c, h, field::WarningCallback, r); } \
    void get_ProgressCallback(Call& c, void* h, gen::ObjectOutArg* r) { held_callback(c, h, field::ProgressCallback, r); }
// Load options share the warning callback's field with save options but have a resource loading
// callback in place of a progress one.
#define VELMORA_LOAD_OPTION_CALLBACKS                                                                   \
    void get_WarningCallback(Call& c, void* h, gen::ObjectOutArg* r) { held_callback(c, h, field::WarningCallback, r); } \
    void get_ResourceLoadingCallback(Call& c, void* h, gen::ObjectOutArg* r) {                          \
        held_callback(c, h, field::ResourceLoadingCallback, r);                                              \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::Export::SaveOptions {
VELMORA_SAVE_OPTION_CALLBACKS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::SaveOptions
namespace velmora::standin::delegates::Velmora::Dudeze::Export::ISaveOptions {
// These read the same fields as the SaveOptions functions, so a callback looks the same through
// the class and the interface.
VELMORA_SAVE_OPTION_CALLBACKS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::ISaveOptions
namespace velmora::standin::delegates::Velmora::Dudeze::LoadOptions {
VELMORA_LOAD_OPTION_CALLBACKS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LoadOptions
namespace velmora::standin::delegates::Velmora::Dudeze::ILoadOptions {
// As with save options, the interface reads the fields the class does.
VELMORA_LOAD_OPTION_CALLBACKS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ILoadOptions

#undef VELMORA_SAVE_OPTION_CALLBACKS
#undef VELMORA_LOAD_OPTION_CALLBACKS
