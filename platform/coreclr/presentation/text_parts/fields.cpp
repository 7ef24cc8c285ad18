// Fields and field kinds as .NET keeps them: a kind is its internal string
// (equal kinds hold equal strings); the seventeen predefined kinds, each
// read a new kind; a field holds a kind of its own, set from any kind.
#include "gen_text_links_fields_delegates.h"
#include "presentation/text_parts/text_parts.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace tp = velmora::standin::text_parts;
using namespace velmora::standin::slides;
using velmora::standin::model::property;

Gen new_kind(std::u16string internal) {
    Gen kind = gs::make_object(tp::kFieldTypeType);
    model::set(*kind, field::InternalString, std::move(internal));
    return kind;
}

void* stock(Call& call, const char16_t* internal) {
    return guarded<void*>(call, nullptr, [&] { return make_handle(new_kind(internal)); });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::FieldType {

void* ctor_000_FieldType(Call& call, const gs::StringArg* str) {
    return guarded<void*>(call, nullptr, [&] {
        if (!str || str->length < 0) null_argument("str");
        return make_handle(new_kind(gs::text_of(str)));
    });
}

void* getsa_SlideNumber(Call& call) { return stock(call, u"slidenum"); }
void* getsa_Footer(Call& call) { return stock(call, u"footer"); }
void* getsa_Header(Call& call) { return stock(call, u"header"); }
void* getsa_DateTime(Call& call) { return stock(call, u"datetime"); }
void* getsa_DateTime1(Call& call) { return stock(call, u"datetime1"); }
void* getsa_DateTime2(Call& call) { return stock(call, u"datetime2"); }
void* getsa_DateTime3(Call& call) { return stock(call, u"datetime3"); }
void* getsa_DateTime4(Call& call) { return stock(call, u"datetime4"); }
void* getsa_DateTime5(Call& call) { return stock(call, u"datetime5"); }
void* getsa_DateTime6(Call& call) { return stock(call, u"datetime6"); }
void* getsa_DateTime7(Call& call) { return stock(call, u"datetime7"); }
void* getsa_DateTime8(Call& call) { return stock(call, u"datetime8"); }
void* getsa_DateTime9(Call& call) { return stock(call, u"datetime9"); }
void* getsa_DateTime10(Call& call) { return stock(call, u"datetime10"); }
void* getsa_DateTime11(Call& call) { return stock(call, u"datetime11"); }
void* getsa_DateTime12(Call& call) { return stock(call, u"datetime12"); }
void* getsa_DateTime13(Call& call) { return stock(call, u"datetime13"); }

}  // namespace velmora::standin::delegates::Velmora::Dudeze::FieldType

namespace velmora::standin::delegates::Velmora::Dudeze::Field {

void get_Type(Call& call, void* handle, Out* result) {
    guarded(call, [&] { set_result(result, model::get(*gs::self(handle), of::Field::Type)); });
}

// The field keeps a kind of its own: changing the kind given later leaves
// the field as it is.
void set_Type(Call& call, void* handle, const gs::VariantArg* value) {
    guarded(call, [&] {
        Gen field = gs::self(handle);
        Gen kind = required(value, "value");
        model::set(*field, of::Field::Type, ObjectPtr(new_kind(model::get(*kind, field::InternalString))));
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Field
