// The spreadsheet's cell exceptions as .NET objects: the cell reference one
// was made with, null when it was made without one.
#include "presentation/charts/chart_model.h"
#include "presentation/calls/calls.h"
#include "gen_ns_spreadsheet_delegates.h"
#include "presentation/model/fields.h"

namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace {

velmora::standin::PyObject* reference_of(velmora::standin::Call& call, void* handle) {
    return velmora::standin::slides::guarded<velmora::standin::PyObject*>(call, nullptr, [&] {
        auto exception = velmora::standin::gen::self(handle);
        if (std::optional<std::u16string> text = model::find(*exception, field::Reference))
            return velmora::standin::gen::make_str(call, *text);
        return velmora::standin::gen::py_none(call);
    });
}

}  // namespace

#define VELMORA_REFERENCE_ROW \
    PyObject* get_Reference(Call& c, void* h) { return reference_of(c, h); }
namespace velmora::standin::delegates::Velmora::Dudeze::Spreadsheet {
namespace CellCircularReferenceException {
VELMORA_REFERENCE_ROW
}
namespace CellInvalidFormulaException {
VELMORA_REFERENCE_ROW
}
namespace CellInvalidReferenceException {
VELMORA_REFERENCE_ROW
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Spreadsheet
