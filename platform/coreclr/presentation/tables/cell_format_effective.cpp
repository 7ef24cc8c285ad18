// A cell format's effective view: the effective data of its own fill and of
// its six borders, as the fill and line formats give theirs.
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_formatting_effects_lines_delegates.h"
#include "gen_formatting_fill_delegates.h"
#include "gen_tables_formats_delegates.h"
#include "runtime/interop.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;
using sl::Gen;
using Effective = void (*)(Call&, void*, gs::ObjectOutArg*);

// The effective data a format's own getter gives (the format made when the cell never made it).
Gen effective_of(Call& call, const gs::GenObject& owner, const char* name, const char* type, Effective effective) {
    // The property is read without calling the cell format's own getter, so a format that was
    // never touched comes back null here.
    Gen format = model::property(owner, name);
    // The made format stays local and is not set on the owner, so reading effective data does not
    // add a format to the cell.
    if (!format) format = gs::make_object(type);
    gs::ObjectOutArg out{nullptr, 0};
    void* handle = velmora::standin::make_handle(ObjectPtr(format));
    // The getter is called as an outside caller would call it, with a handle in and a handle out;
    // the shared pointer in format keeps the object alive meanwhile.
    effective(call, handle, &out);
    velmora::standin::free_handle(handle);
    // An empty result handle means the getter gave no data; the throw leaves the lambda that
    // guarded() runs, so no half-filled result is handed out.
    if (!out.handle) throw velmora::standin::interop::PythonErrorPending{};
    auto data = std::dynamic_pointer_cast<gs::GenObject>(velmora::standin::deref(out.handle));
    // data already shares ownership of the object, so giving the handle back here does not end its
    // life.
    velmora::standin::free_handle(out.handle);
    return data;
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::CellFormat {
void call_000_GetEffective(Call& call, void* handle, gs::ObjectOutArg* out) {
    sl::guarded(call, [&] {
        Gen format = gs::self(handle);
        Gen data = gs::make_object("Velmora.Dudeze.ICellFormatEffectiveData");
        model::set(*data, field::FillFormat, ObjectPtr(effective_of(call, *format, prop::FillFormat, "Velmora.Dudeze.FillFormat",
                                                       FillFormat::call_000_GetEffective)));
        // One key serves for both sides: the border is read from the format and stored in the
        // effective data under the same name.
        for (const char* border : {prop::BorderLeft, prop::BorderTop, prop::BorderRight, prop::BorderBottom, prop::BorderDiagonalDown,
                                   prop::BorderDiagonalUp})
            data->set(border, ObjectPtr(effective_of(call, *format, border, "Velmora.Dudeze.LineFormat",
                                                     LineFormat::call_000_GetEffective)));
        sl::set_result(out, data);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::CellFormat
