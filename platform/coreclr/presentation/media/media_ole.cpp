// OLE embedded data: the embedded file's bytes, copied, and its extension,
// kept as given. The bytes are data only: nothing is written to a file or run.
#include "presentation/media/media_shims.h"
#include "gen_ns_dom_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::delegates::Velmora::Dudeze::DOM::Ole::OleEmbeddedDataInfo {

namespace m = velmora::standin::media;

void* ctor_001_OleEmbeddedDataInfo(Call& call, const gen::BytesArg* data, const gen::StringArg* extension) {
    return m::guarded<void*>(call, nullptr, [&] {
        auto info = gen::make_object("Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo");
        // A null array or extension is kept as an empty one.
        model::set(*info, field::EmbeddedFileData, data && data->length >= 0 ? m::bytes_of(data, "embeddedFileData") : m::Bytes());
        model::set(*info, field::EmbeddedFileExtension, extension && extension->length >= 0 ? gen::text_of(extension) : u"");
        return make_handle(info);
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::DOM::Ole::OleEmbeddedDataInfo
