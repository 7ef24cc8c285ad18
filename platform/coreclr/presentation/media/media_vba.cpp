// VBA projects: a project keeps its name, its modules (name and source code,
// kept exactly and never run) and its references; its binary form is the
// stand-in's own: a signature, then the project's name, its modules and its
// references as length-prefixed UTF-8 texts, read back within its length.
#include <cstring>

#include "presentation/media/media_shims.h"
#include "presentation/model/access.h"
#include "gen_ns_vba_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace velmora::standin::media {

namespace {

constexpr const char* kProjectType = "Velmora.Dudeze.Vba.VbaProject";
constexpr const char* kModuleType = "Velmora.Dudeze.Vba.VbaModule";
constexpr const char* kOleTypeLibType = "Velmora.Dudeze.Vba.VbaReferenceOleTypeLib";
constexpr const char* kModulesType = "Velmora.Dudeze.Vba.VbaModuleCollection";
constexpr const char* kReferencesType = "Velmora.Dudeze.Vba.VbaReferenceCollection";
// Being brace-listed, the array gets no terminator, so sizeof kMagic is exactly 8. Writer puts out
// all 8 bytes, the final 1 and 0 included, and Reader compares all 8.
constexpr char kMagic[8] = {'V', 'L', 'M', 'V', 'B', 'A', 1, 0};

// A project's lists (made empty when a project has none yet).
Gen modules_of(gen::GenObject& project) { return model::collection(project, prop::Modules, kModulesType); }
// Like modules_of, this can add a list to the project, which is why both take it non-const, and
// why to_binary does too.
Gen references_of(gen::GenObject& project) { return model::collection(project, prop::References, kReferencesType); }

Gen new_project() {
    auto project = gen::make_object(kProjectType);
    model::set(*project, of::Vba::VbaProject::Name, std::u16string(u"VBAProject"));
    // The two calls are made for their effect alone: both lists exist from the start, though
    // empty.
    modules_of(*project);
    references_of(*project);
    return project;
}

// ---------------------------------------------------------------- the binary form

class Writer {
public:
    // The signature goes in on construction, so whatever is written next lands after it, where
    // Reader starts.
    Writer() { m_out.assign(kMagic, kMagic + sizeof kMagic); }
    // Lowest byte first, whatever the machine's own byte order: 300 becomes 2C 01 00 00.
    void size(uint32_t n) {
        for (int i = 0; i < 4; ++i) m_out.push_back(static_cast<uint8_t>(n >> (8 * i)));
    }
    // The length counts UTF-8 bytes, not UTF-16 units, so the conversion has to come first. "AB"
    // is written as 02 00 00 00 41 42, and an empty text as four zero bytes.
    void text(const std::u16string& t) {
        std::string utf8 = utf16_to_utf8(t);
        size(static_cast<uint32_t>(utf8.size()));
        m_out.insert(m_out.end(), utf8.begin(), utf8.end());
    }
    Bytes& out() { return m_out; }

private:
    Bytes m_out;
};

[[noreturn]] void not_a_project() {
    throw DotNetException{"System.ArgumentException", "The data is not a VBA project. (Parameter 'data')"};
}

// Reads back what Writer wrote, in the same order. After construction m_at never passes the end of
// the data: each read compares its need with m_data.size() - m_at before moving, so that unsigned
// subtraction cannot wrap. Data that falls short ends in not_a_project.
class Reader {
public:
    explicit Reader(const Bytes& data) : m_data(data) {
        // The length is tested first, so memcmp never reads past data shorter than the signature.
        if (data.size() < sizeof kMagic || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0) not_a_project();
        m_at = sizeof kMagic;
    }
    uint32_t size() {
        if (m_data.size() - m_at < 4) not_a_project();
        uint32_t n = 0;
        // Each byte is widened to uint32_t before the shift; as a plain int, a high byte of 0x80
        // or more shifted by 24 would reach the sign bit.
        for (int i = 0; i < 4; ++i) n |= uint32_t{m_data[m_at + i]} << (8 * i);
        m_at += 4;
        return n;
    }
    // A count of items that each take at least `least` more bytes.
    uint32_t count(std::size_t least) {
        // The count is held against the bytes after it, before a caller loops on it. With 20 bytes
        // left and least 8, 20 / 8 gives 2, so a count of 3 is refused at once.
        uint32_t n = size();
        if (n > (m_data.size() - m_at) / least) not_a_project();
        return n;
    }
    std::u16string text() {
        uint32_t n = size();
        if (n > m_data.size() - m_at) not_a_project();
        std::string utf8(m_data.begin() + m_at, m_data.begin() + m_at + n);
        m_at += n;
        return utf8_to_utf16(utf8);
    }
    // True only when everything was consumed; from_binary uses it to refuse trailing bytes.
    bool done() const { return m_at == m_data.size(); }

private:
    // A reference, not a copy: the bytes must outlive the Reader.
    const Bytes& m_data;
    std::size_t m_at = 0;
};

// Layout after the signature: project name, module count, name and source per module, reference
// count, then type name, name and libid per reference. from_binary reads in exactly this order, so
// the two must change together. A new project takes 30 bytes: 8 of signature, 4 + 10 for
// "VBAProject", and two zero counts of 4 each.
Bytes to_binary(gen::GenObject& project) {
    Writer w;
    w.text(model::get(project, of::Vba::VbaProject::Name));
    std::vector<Gen> modules = model::objects(*modules_of(project));
    w.size(static_cast<uint32_t>(modules.size()));
    for (const Gen& module : modules) {
        w.text(model::get(*module, of::Vba::VbaModule::Name));
        w.text(model::get(*module, field::SourceCode));
    }
    std::vector<Gen> references = model::objects(*references_of(project));
    w.size(static_cast<uint32_t>(references.size()));
    for (const Gen& reference : references) {
        // The type name goes first because from_binary must know which object to make before it
        // can set the name and libid on it.
        w.text(utf8_to_utf16(reference->type_name()));
        w.text(model::get(*reference, of::Vba::IVbaReference::Name));
        w.text(model::get(*reference, field::Libid));
    }
    // out() returns a reference, so without the move the whole buffer would be copied.
    return std::move(w.out());
}

Gen from_binary(const Bytes& data) {
    Reader r(data);
    // Starting from a new project gives both lists to fill; its default name is replaced by the
    // next text read. If any later read throws, this half-filled project is dropped and the caller
    // sees none of it.
    Gen project = new_project();
    model::set(*project, of::Vba::VbaProject::Name, r.text());
    Gen modules = modules_of(*project);
    // A module is two texts, each with at least a 4-byte length, hence 8. The count is read once,
    // in the loop's initialiser, before the first module.
    for (uint32_t i = 0, n = r.count(8); i < n; ++i) {
        auto module = gen::make_object(kModuleType);
        model::set(*module, of::Vba::VbaModule::Name, r.text());
        model::set(*module, field::SourceCode, r.text());
        modules->add_item(ObjectPtr(module));
    }
    Gen references = references_of(*project);
    // Three texts per reference make the least size 12.
    for (uint32_t i = 0, n = r.count(12); i < n; ++i) {
        std::string type = utf16_to_utf8(r.text());
        if (type.rfind("Velmora.Dudeze.Vba.", 0) != 0) not_a_project();
        auto reference = gen::make_object(type);
        model::set(*reference, of::Vba::IVbaReference::Name, r.text());
        model::set(*reference, field::Libid, r.text());
        references->add_item(ObjectPtr(reference));
    }
    if (!r.done()) not_a_project();
    return project;
}

// A null pointer or a negative length is a null string and raises the error for the named
// parameter; an empty string passes.
std::u16string required_text(const gs::StringArg* text, const char* parameter) {
    if (!text || text->length < 0) null_argument(parameter);
    return gs::text_of(text);
}

}  // namespace

// The bodies behind the delegates at the end, each run inside guarded. Those that hand back an
// object through `out` set it as their last step, after everything that can fail before it.
struct VbaShims {
    // A null pointer here means that no data was asked for and gives a new project; a caller's
    // null array must therefore arrive as a non-null BytesArg.
    static void* construct(Call& call, const gs::BytesArg* data) {
        return guarded<void*>(call, nullptr, [&] {
            return make_handle(data ? from_binary(bytes_of(data, "data")) : new_project());
        });
    }
    static PyObject* binary(Call& call, void* handle) {
        return guarded<PyObject*>(call, nullptr, [&] { return gs::make_bytes(call, to_binary(*gs::self(handle))); });
    }
    static void create(Call& call, const gs::BytesArg* data, Out* out) {
        guarded(call, [&] { set_result(out, data ? from_binary(bytes_of(data, "data")) : new_project()); });
    }
    static void add_module(Call& call, void* handle, const gs::StringArg* name, Out* out) {
        guarded(call, [&] {
            auto modules = gs::self(handle);
            // Taken before the search, so a null name is refused even when the collection is
            // empty.
            std::u16string key = required_text(name, "name");
            // Names are compared exactly, so "Main" and "main" count as different. The search ends
            // before a module is made, so a duplicate leaves the collection as it was.
            for (const Gen& module : model::objects(*modules))
                if (model::get(*module, of::Vba::VbaModule::Name) == key)
                    throw DotNetException{"System.ArgumentException",
                                          "A module named '" + utf16_to_utf8(key) + "' is already in the project."};
            auto module = gen::make_object(kModuleType);
            model::set(*module, of::Vba::VbaModule::Name, key);
            // The source is set to an empty text, which to_binary writes as a zero length.
            model::set(*module, field::SourceCode, std::u16string());
            modules->add_item(ObjectPtr(module));
            set_result(out, module);
        });
    }
    static void remove_module(Call& call, void* handle, const gs::VariantArg* module) {
        guarded(call, [&] { model::drop(*gs::self(handle), required(module, "value").get()); });
    }
    static void add_reference(Call& call, void* handle, const gs::VariantArg* reference) {
        guarded(call, [&] { gs::self(handle)->add_item(ObjectPtr(required(reference, "value"))); });
    }
    // The reference belongs to no project yet; it joins one through add_reference. The name is
    // checked before the libid, so with both null the error names "name".
    static void create_reference(Call& call, const gs::StringArg* name, const gs::StringArg* libid, Out* out) {
        guarded(call, [&] {
            auto reference = gen::make_object(kOleTypeLibType);
            model::set(*reference, of::Vba::VbaReferenceOleTypeLib::Name, required_text(name, "name"));
            model::set(*reference, field::Libid, required_text(libid, "libid"));
            set_result(out, reference);
        });
    }
};

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;
using MOut = gsn::ObjectOutArg;

namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaProject {
void* ctor_000_VbaProject(Call& c) { return m::VbaShims::construct(c, nullptr); }
void* ctor_001_VbaProject(Call& c, const gsn::BytesArg* d) {
    // Length -1 marks a null array. It stands in for a null pointer, which construct would take as
    // a request for a new project.
    static const gsn::BytesArg null_array{0, -1, nullptr};
    return m::VbaShims::construct(c, d ? d : &null_array);
}
PyObject* call_000_ToBinary(Call& c, void* h) { return m::VbaShims::binary(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaProject

namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaProjectFactory {
// The unnamed void* goes unused here and in the other factory calls: nothing they make depends on
// the factory object.
void call_000_CreateVbaProject(Call& c, void*, MOut* r) { m::VbaShims::create(c, nullptr, r); }
void call_000_ReadVbaProject(Call& c, void*, const gsn::BytesArg* d, MOut* r) {
    // As in the constructor above, a null argument must not reach create as a null pointer, or
    // reading would quietly yield a new project.
    static const gsn::BytesArg null_array{0, -1, nullptr};
    m::VbaShims::create(c, d ? d : &null_array, r);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaProjectFactory

namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaModuleCollection {
void call_000_Remove(Call& c, void* h, const gsn::VariantArg* v) { m::VbaShims::remove_module(c, h, v); }
void call_000_AddEmptyModule(Call& c, void* h, const gsn::StringArg* n, MOut* r) { m::VbaShims::add_module(c, h, n, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaModuleCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaReferenceCollection {
void call_000_Add(Call& c, void* h, const gsn::VariantArg* v) { m::VbaShims::add_reference(c, h, v); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaReferenceCollection

namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaReferenceFactory {
void call_000_CreateOleTypeLibReference(Call& c, void*, const gsn::StringArg* n, const gsn::StringArg* l, MOut* r) {
    m::VbaShims::create_reference(c, n, l, r);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Vba::VbaReferenceFactory

