// The slide show transition's delegates (the model in model/transition.h).
// The class and its interface are one .NET object, so both shim classes
// answer the same.
#include "presentation/model/transition.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "gen_ns_dudezehow_delegates.h"
#include "gen_slides_base_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;


using velmora::standin::Call;

namespace velmora::standin::slides {
namespace {

// What an object-valued property holds; null when it holds nothing.
void held(Call& call, void* handle, const char* name, Out* out) {
    guarded(call, [&] {
        gen::Value value = gen::self(handle)->get(name);
        auto* object = std::get_if<ObjectPtr>(&value);
        out->handle = object && *object ? make_handle(*object) : nullptr;
        out->type_key = object && *object ? (*object)->type_key() : 0;
    });
}

void set_type(Call& call, void* handle, int32_t type) {
    guarded(call, [&] { model::set_transition_type(*gen::self(handle), type); });
}

}  // namespace

}  // namespace velmora::standin::slides

namespace sl = velmora::standin::slides;

#define VELMORA_TRANSITION_SHIMS                                                   \
    void get_Sound(Call& c, void* h, sl::Out* r) { sl::held(c, h, prop::Sound, r); } \
    void get_Value(Call& c, void* h, sl::Out* r) { sl::held(c, h, prop::Value, r); } \
    void set_Type(Call& c, void* h, int32_t v) { sl::set_type(c, h, v); }
namespace velmora::standin::delegates::Velmora::Dudeze::DudezEhow::DudezEhowTransition {
VELMORA_TRANSITION_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::DudezEhow::DudezEhowTransition
namespace velmora::standin::delegates::Velmora::Dudeze::IDudezEhowTransition {
VELMORA_TRANSITION_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IDudezEhowTransition
