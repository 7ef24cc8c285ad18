// The resource resolvers' delegates: a URI resolved against its base, an
// entity opened as a memory stream of its bytes (resolvers.h).
#include <string>

#include "presentation/import/resolvers.h"
#include "presentation/media/media_shims.h"
#include "runtime/interop_streams.h"
#include "gen_ns_import_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::PyObject;

// Forwards the two resolver calls that arrive from .NET to the import functions of resolvers.h.
// One macro writes the same pair of delegates into three namespaces, and each pair hands its
// arguments to the two helpers here. The helpers turn string arguments into text, and give the
// result back as a string object or through the out argument.
PyObject* resolve_uri(Call& call, const gs::StringArg* base_uri, const gs::StringArg* relative_uri) {
    return gs::make_str(call, velmora::standin::import::resolve_uri(gs::text_of(base_uri), gs::text_of(relative_uri)));
}

void get_entity(Call& call, const gs::StringArg* absolute_uri, gs::CollectionOutArg* out) {
    velmora::standin::interop::guarded(call, [&] {
        // A missing argument and a negative length both count as a null string. An empty string
        // has length 0 and goes on to the file lookup.
        if (!absolute_uri || absolute_uri->length < 0)
            throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'absoluteUri')"};
        // No limit is passed, so the file may be of any size. Its bytes are read before `out` is
        // touched, so a failed read sets no stream.
        auto stream = std::make_shared<velmora::standin::interop::MemoryStreamObject>(
            velmora::standin::import::entity_bytes(gs::text_of(absolute_uri)), true, false, true);
        velmora::standin::media::set_object(out, stream);
    });
}

}  // namespace

// The bodies call the helpers by unqualified name, which are found from inside each delegate
// namespace because they stand at global scope.
#define VELMORA_RESOLVE_URI                                                                              \
    PyObject* call_000_ResolveUri(Call& call, void*, const gs::StringArg* base, const gs::StringArg* relative) { \
        return resolve_uri(call, base, relative);                                                       \
    }                                                                                                   \
    void call_000_GetEntity(Call& call, void*, const gs::StringArg* uri, gs::CollectionOutArg* out) {  \
        get_entity(call, uri, out);                                                                     \
    }

namespace velmora::standin::delegates::Velmora::Dudeze::Import {
namespace ExternalResourceResolver {
VELMORA_RESOLVE_URI
}  // namespace ExternalResourceResolver
namespace HtmlExternalResolver {
VELMORA_RESOLVE_URI
}  // namespace HtmlExternalResolver
namespace IExternalResourceResolver {
VELMORA_RESOLVE_URI
}  // namespace IExternalResourceResolver
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Import

#undef VELMORA_RESOLVE_URI
