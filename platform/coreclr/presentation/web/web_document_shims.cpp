// The web document of the export's web namespace: its output takes images,
// videos, fonts and text under paths, each an output file that writes its
// bytes to a stream; resources are bound to output files and found by
// them. Saving hands each output file to the options' output saver, which
// only .NET makes; without one, saving is refused.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/images/bitmap_model.h"
#include "drawing/images/image_codecs.h"
#include "drawing/images/image_files.h"
#include "drawing/text/font_model.h"
#include "presentation/export/svg_export.h"
#include "presentation/fonts/font_files.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_ns_export_web_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace {

namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using sl::Gen;
using sl::guarded;
using Bytes = std::vector<uint8_t>;
using velmora::standin::PyObject;

constexpr const char* kOutputFile = "Velmora.Dudeze.Export.Web.OutputFile";
// Names under which the output object itself keeps its two lists. Adding and binding create them
// through list_of when first needed.
constexpr const char* kFiles = "Files";
constexpr const char* kBindings = "Bindings";

// A value that is missing or of another type gives empty bytes instead of an error.
Bytes bytes_of(const gs::GenObject& object, const char* name) {
    gs::Value value = object.get(name);
    auto* data = std::get_if<Bytes>(&value);
    return data ? *data : Bytes{};
}

// A list made here is stored on the owner before it is returned, so later calls find the same one
// and additions are kept.
Gen list_of(gs::GenObject& owner, const char* name) {
    Gen list = model::property(owner, name);
    if (!list) {
        list = std::make_shared<gs::GenObject>("System.Collections.Generic.List`1[System.Object]");
        owner.set(name, ObjectPtr(list));
    }
    return list;
}

// A new output file of the output's under `path` holding `data`.
void add(Call& call, void* handle, const gs::StringArg* path, const std::function<Bytes()>& data,
         gs::ObjectOutArg* out) {
    // The content comes as a function so that it is produced inside guarded and after the path has
    // been checked. A null or duplicate path is therefore reported before any problem with the
    // image, video, font or text.
    guarded(call, [&] {
        if (!path || path->length < 0) sl::null_argument("path");
        const std::u16string name = gs::text_of(path);
        Gen files = list_of(*gs::self(handle), kFiles);
        // Paths are compared exactly, so "a.png" and "A.png" are two files while a second "a.png"
        // is refused.
        for (const Gen& file : model::objects(*files)) {
            gs::Value held = file->get(prop::OutputPath);
            if (std::get_if<std::u16string>(&held) && std::get<std::u16string>(held) == name)
                throw DotNetException{"System.ArgumentException",
                                      "An output file of the path '" + velmora::standin::utf16_to_utf8(name) +
                                          "' was added already. (Parameter 'path')"};
        }
        auto file = std::make_shared<gs::GenObject>(kOutputFile);
        model::set(*file, field::OutputPath, name);
        // If producing the content throws, the new file has not yet joined the list, so the output
        // keeps no half-made entry and the path stays free.
        file->set(prop::Data, data());
        files->add_item(ObjectPtr(file));
        sl::set_result(out, file);
    });
}

Gen required(const gs::VariantArg* arg, const char* parameter) {
    Gen object = sl::argument(arg);
    if (!object) sl::null_argument(parameter);
    return object;
}

Bytes font_bytes(const gs::VariantArg* font) {
    const std::u16string name = velmora::standin::fonts::required_font_name(font, "fontData");
    const std::optional<std::string> family = d::installed_family(name);
    // A family that is not installed gives an empty file name, which opens nothing. That case, a
    // file that cannot be opened and an empty file all end as empty data, so the one test below
    // covers them.
    std::ifstream in(family ? velmora::standin::fonts::font_file(*family) : std::string(),
                     std::ios::binary);
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.empty())
        throw DotNetException{"System.ArgumentException",
                              "Font '" + velmora::standin::utf16_to_utf8(name) + "' cannot be found."};
    return data;
}

// The stream is checked before the data is fetched. An output file without data hands write_stream
// an empty vector.
void write(Call& call, void* handle, const gs::VariantArg* stream) {
    guarded(call, [&] {
        if (!stream || !stream->value) sl::null_argument("stream");
        d::write_stream(call, stream, bytes_of(*gs::self(handle), prop::Data));
    });
}

// The resource a binding names: the .NET object itself.
const gs::GenObject* resource_of(const gs::VariantArg* obj) {
    // Another kind of argument gives null, which both callers report as a null "obj". They use the
    // returned pointer for a null test or an identity comparison and never read through it.
    if (!obj || !obj->value || (obj->kind != 0 && obj->kind != 1)) return nullptr;
    return sl::argument(obj).get();
}

void bind(Call& call, void* handle, const gs::VariantArg* output_file, const gs::VariantArg* obj) {
    guarded(call, [&] {
        // The output file is checked first, so when both arguments are null the error names
        // "outputFile".
        Gen file = required(output_file, "outputFile");
        const gs::GenObject* resource = resource_of(obj);
        if (!resource) sl::null_argument("obj");
        auto binding = std::make_shared<gs::GenObject>("Velmora.Dudeze.Export.Web.ResourceBinding");
        // The argument is fetched again because the binding stores an ObjectPtr, whereas
        // resource_of returns a bare pointer.
        model::set(*binding, field::Resource, ObjectPtr(sl::argument(obj)));
        model::set(*binding, field::File, ObjectPtr(file));
        // A resource bound before is not replaced: the new binding goes after the old one, and
        // resource_path searches from the end.
        list_of(*gs::self(handle), kBindings)->add_item(ObjectPtr(binding));
    });
}

// The path of the output file last bound to the resource; None when none is.
PyObject* resource_path(Call& call, void* handle, const gs::VariantArg* obj) {
    return guarded<PyObject*>(call, nullptr, [&]() -> PyObject* {
        const gs::GenObject* resource = resource_of(obj);
        if (!resource) sl::null_argument("obj");
        // Read directly and not through list_of, so that asking for a path does not create an
        // empty list.
        Gen bindings = model::property(*gs::self(handle), kBindings);
        std::vector<Gen> all = bindings ? model::objects(*bindings) : std::vector<Gen>{};
        // Goes from the newest binding to the oldest: a resource bound to "a.png" and then to
        // "b.png" gives "b.png". A matching binding whose file is missing or has no text path is
        // passed over in favour of an older one.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (model::get(**it, field::Resource).get() == resource)
                if (Gen file = model::get(**it, field::File)) {
                    gs::Value path = file->get(prop::OutputPath);
                    if (auto* text = std::get_if<std::u16string>(&path)) return gs::make_str(call, *text);
                }
        return gs::py_none(call);
    });
}

void save(Call& call, void* handle) {
    guarded(call, [&] {
        Gen options = model::get(*gs::self(handle), field::Options);
        // A document without options and one whose options hold no saver are refused with the same
        // exception.
        if (!options || !model::get(*options, field::OutputSaver))
            throw DotNetException{"System.InvalidOperationException",
                                  "The web document has no output saver to save its output with."};
        // a saver .NET made writes each file; the stand-in makes none
        throw DotNetException{"System.NotSupportedException", "The output saver cannot save here."};
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Export::Web {

namespace Output {
// The argument is unwrapped inside the lambda, so a null image is raised within add's guarded
// call. Capturing by reference works because add runs the lambda before it returns; the same holds
// for the other overloads.
void call_000_Add(Call& c, void* h, const gs::StringArg* path, const gs::VariantArg* image, gs::ObjectOutArg* r) {
    add(c, h, path, [&] { return bytes_of(*required(image, "image"), prop::BinaryData); }, r);
}
void call_001_Add(Call& c, void* h, const gs::StringArg* path, void* image, gs::ObjectOutArg* r) {
    // This image arrives as a bare handle, not a variant, so null is tested on the pointer. The
    // bytes stored are PNG whatever extension the path has.
    add(c, h, path,
        [&] {
            if (!image) sl::null_argument("image");
            return d::encode_png(*d::bitmap_model(image));
        },
        r);
}
void call_002_Add(Call& c, void* h, const gs::StringArg* path, const gs::VariantArg* video, gs::ObjectOutArg* r) {
    add(c, h, path, [&] { return bytes_of(*required(video, "video"), prop::BinaryData); }, r);
}
void call_003_Add(Call& c, void* h, const gs::StringArg* path, const gs::VariantArg* font_data, int32_t,
                  gs::ObjectOutArg* r) {
    add(c, h, path, [&] { return font_bytes(font_data); }, r);
}
// A negative length marks null text. Empty text is accepted and makes a file of no bytes; other
// text is stored as UTF-8 without a byte order mark added here.
void call_004_Add(Call& c, void* h, const gs::StringArg* path, const gs::StringArg* text, gs::ObjectOutArg* r) {
    add(c, h, path,
        [&] {
            if (!text || text->length < 0) sl::null_argument("textContent");
            const std::string utf8 = velmora::standin::utf16_to_utf8(gs::text_of(text));
            return Bytes(utf8.begin(), utf8.end());
        },
        r);
}
void call_000_BindResource(Call& c, void* h, const gs::VariantArg* output_file, const gs::VariantArg* obj) {
    bind(c, h, output_file, obj);
}
PyObject* call_000_GetResourcePath(Call& c, void* h, const gs::VariantArg* obj) { return resource_path(c, h, obj); }
}  // namespace Output

namespace OutputFile {
void call_000_Write(Call& c, void* h, const gs::VariantArg* stream) { write(c, h, stream); }
}  // namespace OutputFile
namespace IOutputFile {
void call_000_Write(Call& c, void* h, const gs::VariantArg* stream) { write(c, h, stream); }
}  // namespace IOutputFile

namespace WebDocument {
// Null options are accepted: the field is left unset, and it is Save that later refuses such a
// document.
void* ctor_000_WebDocument(Call& c, void* options) {
    return guarded(c, static_cast<void*>(nullptr), [&] {
        void* handle = gs::new_object("Velmora.Dudeze.Export.Web.WebDocument");
        if (options) model::set(*gs::self(handle), field::Options, velmora::standin::deref(options));
        return handle;
    });
}
void call_000_Save(Call& c, void* h) { save(c, h); }
}  // namespace WebDocument

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Export::Web
