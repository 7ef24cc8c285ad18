// Test-control interface of the generic collections (velmora_standin_generic.h).
#include <string>
#include <utility>
#include <vector>

#include "runtime/generic.h"
#include "runtime/interop.h"
#include "velmora_standin_generic.h"

using namespace velmora::standin;
using namespace velmora::standin::generic;

namespace {

struct Controls {
    std::string describe;
    std::string read;
    std::string last_item;
    std::string last_error;
    std::vector<std::pair<interop::PyApi, PyObject*>> kept;
};

Controls& controls() {
    static auto* instance = new Controls;
    return *instance;
}

// Runs `body` for the named module: a .NET exception is raised through its
// exception callback, a pending Python error is left as it is.
template <typename R, typename F>
R for_assembly(const char* name, R failed, F&& body) {
    Assembly* assembly = name ? find_assembly(name) : nullptr;
    if (!assembly) return failed;
    try {
        return body(*assembly);
    } catch (const interop::PythonErrorPending&) {
    } catch (const DotNetException& e) {
        assembly->raise(e.type, e.message);
    } catch (const std::bad_alloc&) {
        assembly->raise("System.OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    } catch (...) {
        assembly->raise("System.Exception", "Unknown native error.");
    }
    return failed;
}

// Takes the pending Python error through the module's catch-and-clear
// callback; its text, or "" when none was pending.
std::string take_error(const Assembly& assembly) {
    auto catch_and_clear = reinterpret_cast<int32_t (*)(PyObject**, interop::PyStringArg*)>(
        assembly.callback(Callback::catch_and_clear));
    if (!catch_and_clear) return "";
    PyObject* holder = nullptr;
    interop::PyStringArg text{-1, 0, nullptr};
    std::string result;
    if (catch_and_clear(&holder, &text) == 0) result = utf16_to_utf8(interop::read_string(text));
    TakenRef held(assembly);
    *held.slot() = holder;
    return result;
}

// The element types of the drawing module's generic table are registered
// for every assembly (under none).
const ElementType* reader_type(const Assembly& assembly, int position, ReaderFamily* family) {
    const ElementType* type = element_type_at(assembly.name().c_str(), position, family);
    return type ? type : element_type_at(nullptr, position, family);
}

int read_item(const Assembly& assembly, int position, PyObject* source, int index, bool keep) {
    ReaderFamily family;
    const ElementType* type = reader_type(assembly, position, &family);
    if (!type) return -100;
    TakenRef element(assembly);
    int32_t code = type->read_one(assembly, element_reader(assembly, position), family, source, index,
                                  element.slot(), controls().last_item);
    if (code != 0) {
        controls().last_error = take_error(assembly);
        return code;
    }
    if (keep && element.get()) {
        controls().kept.emplace_back(interop::py_api(assembly), element.get());
        *element.slot() = nullptr;
    }
    return 0;
}

}  // namespace

extern "C" {

void* velmora_standin_generic_new_array(const char* tag, int length) {
    return velmora_standin_generic_new_array_in(nullptr, tag, length);
}

void* velmora_standin_generic_new_array_in(const char* assembly, const char* tag, int length) {
    if (!tag || length < 0) return nullptr;
    try {
        return make_handle(new_array(tag, static_cast<std::size_t>(length), assembly));
    } catch (...) {
        return nullptr;
    }
}

void* velmora_standin_generic_new_list_in(const char* assembly, const char* tag, int length) {
    if (!tag || length < 0) return nullptr;
    try {
        return make_handle(new_list(tag, static_cast<std::size_t>(length), assembly));
    } catch (...) {
        return nullptr;
    }
}

const char* velmora_standin_generic_read_array(const char* assembly, const char* tag, int kind, void* value) {
    return for_assembly<const char*>(assembly, nullptr, [&](const Assembly& a) {
        ObjectPtr array = read_array(a, tag ? tag : "", VariantArg{kind, value});
        auto typed = std::dynamic_pointer_cast<ArrayBase>(array);
        controls().read = typed ? typed->describe() : "null";
        return controls().read.c_str();
    });
}

int velmora_standin_generic_put_object(void* array, int index, void* object) {
    auto typed = std::dynamic_pointer_cast<ArrayBase>(try_deref(array));
    if (!typed || index < 0) return 0;
    try {
        return typed->set_object_at(static_cast<std::size_t>(index), object ? try_deref(object) : nullptr) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void* velmora_standin_generic_new_handle(void* handle) {
    try {
        return make_handle(try_deref(handle));
    } catch (...) {
        return nullptr;
    }
}

const char* velmora_standin_generic_describe(void* array) {
    auto typed = std::dynamic_pointer_cast<ArrayBase>(try_deref(array));
    if (!typed) return nullptr;
    try {
        controls().describe = typed->describe();
    } catch (...) {
        return nullptr;
    }
    return controls().describe.c_str();
}

int velmora_standin_generic_read_item(const char* assembly, int position, void* source, int index, int keep) {
    if (position < 0) return -100;
    controls().last_item.clear();
    controls().last_error.clear();
    return for_assembly<int>(assembly, -100,
                             [&](const Assembly& a) { return read_item(a, position, source, index, keep != 0); });
}

const char* velmora_standin_generic_last_item(void) { return controls().last_item.c_str(); }

const char* velmora_standin_generic_last_error(void) { return controls().last_error.c_str(); }

int velmora_standin_generic_release_kept(void) {
    auto kept = std::move(controls().kept);
    controls().kept.clear();
    for (auto& [api, object] : kept) api.get<void (*)(PyObject*)>(interop::kObjApi, 1)(object);
    return static_cast<int>(kept.size());
}

}  // extern "C"
