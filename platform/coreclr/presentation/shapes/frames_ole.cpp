// OLE object frames and legacy diagrams as .NET keeps them: an OLE frame's
// embedded data (replaced as a whole), the names it derives from its data or
// its link, and its substitute picture's fill format; a legacy diagram turned
// into a SmartArt diagram or a group shape that takes its place.
#include <string>

#include "presentation/model/model.h"
#include "presentation/shapes/frames_common.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_frames_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;

constexpr const char* kData = prop::EmbeddedData;

PyObject* str_or_none(Call& call, bool present, const std::u16string& value) {
    return present ? gs::make_str(call, value) : gs::py_none(call);
}

void set_embedded_data(Call& call, void* handle, const gs::VariantArg* data) {
    guarded(call, [&] { model::set(*gs::self(handle), field::EmbeddedData, ObjectPtr(required(data, "embeddedData"))); });
}

void substitute_picture_format(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        set_result(out, collection(*gs::self(handle), prop::SubstitutePictureFormat, "Velmora.Dudeze.PictureFillFormat"));
    });
}

// The linked file's name: the last part of the link's path (None unlinked).
PyObject* link_file_name(Call& call, void* handle) {
    return guarded<PyObject*>(call, nullptr, [&] {
        std::u16string path = model::get(*gs::self(handle), field::LinkPathLong);
        std::size_t cut = path.find_last_of(u"/\\");
        return str_or_none(call, !path.empty(), cut == std::u16string::npos ? path : path.substr(cut + 1));
    });
}

// The embedded file's name: "oleObject" with the data's extension (None
// without embedded data).
std::u16string file_name(const gs::GenObject& data) {
    std::u16string extension = model::get(data, field::EmbeddedFileExtension);
    if (!extension.empty() && extension[0] != u'.') extension.insert(extension.begin(), u'.');
    return u"oleObject" + extension;
}

PyObject* embedded_file_name(Call& call, void* handle) {
    return guarded<PyObject*>(call, nullptr, [&] {
        Gen data = model::get(*gs::self(handle), field::EmbeddedData);
        return str_or_none(call, data != nullptr, data ? file_name(*data) : std::u16string());
    });
}

// The label shown under an icon: the object's name, else the embedded file's.
PyObject* embedded_file_label(Call& call, void* handle) {
    return guarded<PyObject*>(call, nullptr, [&] {
        Gen frame = gs::self(handle);
        Gen data = model::get(*frame, field::EmbeddedData);
        if (!data) return gs::py_none(call);
        std::u16string name = model::get(*frame, field::ObjectName);
        return gs::make_str(call, name.empty() ? file_name(*data) : name);
    });
}

uint8_t is_object_link(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] {
        Gen frame = gs::self(handle);
        return static_cast<uint8_t>(!model::get(*frame, field::EmbeddedData) && !model::get(*frame, field::LinkPathLong).empty());
    });
}

// A new shape of `type` in the diagram's frame, with its name, standing in
// the diagram's place in its list (the diagram leaves it).
void convert(Call& call, void* handle, const char* type, Out* out) {
    guarded(call, [&] {
        Gen diagram = gs::self(handle);
        Gen shape = gs::make_object(type);
        sh::set_frame(*shape, sh::frame_of(*diagram));
        model::copy(*shape, *diagram, of::LegacyDiagram::Name);
        sh::Place place = sh::place_of(*diagram);
        if (place.list) {
            place.list->erase_item(place.index);
            place.list->insert_item(place.index, ObjectPtr(shape));
            velmora::standin::model::renew_shape_id(*shape);
            sh::unique_id(*shape);
        }
        set_result(out, shape);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::OleObjectFrame {
void call_000_SetEmbeddedData(Call& c, void* h, const gs::VariantArg* d) { set_embedded_data(c, h, d); }
void get_SubstitutePictureFormat(Call& c, void* h, Out* r) { substitute_picture_format(c, h, r); }
PyObject* get_LinkFileName(Call& c, void* h) { return link_file_name(c, h); }
PyObject* get_EmbeddedFileLabel(Call& c, void* h) { return embedded_file_label(c, h); }
PyObject* get_EmbeddedFileName(Call& c, void* h) { return embedded_file_name(c, h); }
void get_EmbeddedData(Call& c, void* h, Out* r) { sh::held_object(c, h, kData, r); }
uint8_t get_IsObjectLink(Call& c, void* h) { return is_object_link(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::OleObjectFrame

namespace velmora::standin::delegates::Velmora::Dudeze::LegacyDiagram {
void call_000_ConvertToSmartArt(Call& c, void* h, Out* r) { convert(c, h, "Velmora.Dudeze.SmartArt.SmartArt", r); }
void call_000_ConvertToGroupShape(Call& c, void* h, Out* r) { convert(c, h, "Velmora.Dudeze.GroupShape", r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::LegacyDiagram
