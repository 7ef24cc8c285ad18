// Test-control interface of the interop wrappers (velmora_standin_interop.h).
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/interop.h"
#include "velmora_standin_interop.h"

using namespace velmora::standin;
using namespace velmora::standin::interop;

namespace {

struct LastError {
    bool pending = false;
    std::string text;
};

LastError& last_error() {
    static LastError error;
    return error;
}

// ---------------------------------------------------------------- direct calls

using O = PyObject*;
using P = void*;

long long widen(const void* pointer) { return static_cast<long long>(reinterpret_cast<intptr_t>(pointer)); }

// Calls `function` (of the exact type F) with the arguments converted to its
// parameter types.
template <typename F>
struct Invoke;

template <typename R, typename... A>
struct Invoke<R (*)(A...)> {
    template <typename T>
    static T convert(long long value) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<T>(static_cast<intptr_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            static_assert(sizeof(T) == sizeof(value));
            T number;
            std::memcpy(&number, &value, sizeof number);  // floating-point arguments come as their bits
            return number;
        } else {
            return static_cast<T>(value);
        }
    }

    template <std::size_t... I>
    static long long call(void* function, const long long* args, std::index_sequence<I...>) {
        auto typed = reinterpret_cast<R (*)(A...)>(function);
        if constexpr (std::is_void_v<R>) {
            typed(convert<A>(args[I])...);
            return 0;
        } else if constexpr (std::is_pointer_v<R>) {
            return widen(typed(convert<A>(args[I])...));
        } else {
            return static_cast<long long>(typed(convert<A>(args[I])...));
        }
    }

    static constexpr int arity = sizeof...(A);
    static long long run(void* function, const long long* args) {
        return call(function, args, std::index_sequence_for<A...>{});
    }
};

struct EntryCall {
    int arity;
    long long (*run)(void* function, const long long* args);
};

template <typename F>
constexpr EntryCall entry_call() {
    return {Invoke<F>::arity, &Invoke<F>::run};
}

// The exact signatures of sub-tables 0 to 7 (the raw I/O group has its own
// caller, velmora_standin_streams_rawio). Records go by address (P).
const EntryCall kReadCalls[] = {
    entry_call<int32_t (*)(O, PyStringArg*)>(),  // fn_read_py_string
    entry_call<uint8_t (*)(O)>(),                // fn_read_py_bool
    entry_call<int32_t (*)(O, int64_t*)>(),      // fn_read_py_vers_long
    entry_call<int32_t (*)(O, double*)>(),       // fn_read_py_double
    entry_call<int32_t (*)(O, P)>(),             // fn_read_py_decimal
    entry_call<int32_t (*)(O, P)>(),             // fn_read_py_decimal_tuple
    entry_call<int32_t (*)(O, int64_t*)>(),      // fn_read_py_vers_datetime (two words)
    entry_call<int32_t (*)(O, int64_t*)>(),      // fn_read_py_vers_date
    entry_call<int32_t (*)(O, int64_t*)>(),      // fn_read_py_vers_time (two words)
    entry_call<int32_t (*)(O, int64_t*)>(),      // fn_read_py_datetimedelta
    entry_call<int32_t (*)(O, P)>(),             // fn_read_py_guid
};
const EntryCall kWriteCalls[] = {
    entry_call<O (*)(P, int64_t)>(),  // fn_write_py_tpo
    entry_call<O (*)(uint8_t)>(),     // fn_write_py_bool
    entry_call<O (*)(int32_t)>(),     // fn_write_py_long
    entry_call<O (*)(uint32_t)>(),    // fn_write_py_ulong
    entry_call<O (*)(int64_t)>(),     // fn_write_py_longlong
    entry_call<O (*)(uint64_t)>(),    // fn_write_py_ulonglong
    entry_call<O (*)(double)>(),      // fn_write_py_double
    entry_call<O (*)(P)>(),           // fn_write_py_decimal
    entry_call<O (*)(P)>(),           // fn_write_py_date_time
    entry_call<O (*)(P)>(),           // fn_write_py_date_time_offset
    entry_call<O (*)(int64_t)>(),     // fn_write_py_datetimedelta
    entry_call<O (*)(P)>(),           // fn_write_py_guid
    entry_call<O (*)(uint16_t)>(),    // fn_write_py_char
};
const EntryCall kBufferCalls[] = {
    entry_call<int32_t (*)()>(),                      // fn_get_sizeof_py_byffer
    entry_call<void (*)(P)>(),                        // fn_create_py_byffer
    entry_call<int32_t (*)(O, P, P)>(),               // fn_read_py_buffer_view
    entry_call<void (*)(P)>(),                        // fn_release_py_buffer
};
const EntryCall kObjApiCalls[] = {
    entry_call<void (*)(O)>(),                   // fn_xinc_ref
    entry_call<void (*)(O)>(),                   // fn_xdec_ref
    entry_call<O (*)()>(),                       // fn_get_py_none
    entry_call<int32_t (*)(P, int64_t, O*)>(),   // fn_try_write_py_tpo
};
const EntryCall kIterCalls[] = {
    entry_call<int32_t (*)(O, O*, VariantArg*)>(),  // fn_clbk_iter_next
};
const EntryCall kUcolCalls[] = {
    entry_call<int32_t (*)(O)>(),                            // list_length
    entry_call<int64_t (*)(O)>(),                            // list_longlength
    entry_call<int32_t (*)(O, int32_t)>(),                   // remove_at
    entry_call<int32_t (*)(O)>(),                            // clear
    entry_call<int32_t (*)(O)>(),                            // sequence_length
    entry_call<int64_t (*)(O)>(),                            // sequence_longlength
    entry_call<O (*)(O)>(),                                  // get_enumerator
    entry_call<int64_t (*)(O)>(),                            // object_length
    entry_call<O* (*)(int32_t, O*)>(),                       // create_fast_list
    entry_call<O* (*)(int64_t, O*)>(),                       // create_fast_longlist
    entry_call<int32_t (*)(O, O*, int32_t*, const void**)>(),  // get_unicode_bytes
};
const EntryCall kOlistCalls[] = {
    entry_call<int32_t (*)(O, int32_t, VariantArg*)>(),  // get_item
    entry_call<int32_t (*)(O, int32_t, O)>(),            // set_item
    entry_call<int32_t (*)(O, O)>(),                     // add
    entry_call<int32_t (*)(O, int32_t, O)>(),            // insert
    entry_call<int32_t (*)(O, O)>(),                     // remove
    entry_call<int32_t (*)(O, O)>(),                     // contains
    entry_call<int32_t (*)(O, O)>(),                     // index_of
    entry_call<void (*)(O*, int32_t, O)>(),              // set_fast_item
    entry_call<O (*)(P)>(),                              // write_clr_ilist
    entry_call<O (*)(P)>(),                              // write_clr_arrlist
    entry_call<O (*)(P)>(),                              // write_clr_array
};
const EntryCall kOseqCalls[] = {
    entry_call<int32_t (*)(O, int32_t, VariantArg*)>(),  // get_item
    entry_call<int32_t (*)(O, O)>(),                         // contains
    entry_call<int32_t (*)(O, O)>(),                         // index_of
};

struct GroupCalls {
    const EntryCall* entries;
    int count;
};

GroupCalls group_calls(int group) {
    switch (group) {
        case kRead: return {kReadCalls, 11};
        case kWrite: return {kWriteCalls, 13};
        case kBuffer: return {kBufferCalls, 4};
        case kObjApi: return {kObjApiCalls, 4};
        case kIter: return {kIterCalls, 1};
        case kUcol: return {kUcolCalls, 11};
        case kOlist: return {kOlistCalls, 11};
        case kOseq: return {kOseqCalls, 3};
        default: return {nullptr, 0};
    }
}

// Takes the Python error the call left pending, as .NET collects it.
void collect_error(const Assembly& assembly, const PyApi& api) {
    LastError& error = last_error();
    auto catch_and_clear = reinterpret_cast<int32_t (*)(PyObject**, PyStringArg*)>(
        assembly.callback(Callback::catch_and_clear));
    if (!catch_and_clear) return;
    PyObject* holder = nullptr;
    PyStringArg text{-1, 0, nullptr};
    if (catch_and_clear(&holder, &text) != 0) return;
    error.pending = true;
    error.text = text.length >= 0 ? utf16_to_utf8(read_string(text)) : std::string();
    api.get<void (*)(PyObject*)>(kObjApi, 1)(holder);
}

long long bad_call(const std::string& text) noexcept {
    LastError& error = last_error();
    error.pending = true;
    try {
        error.text = "bad call: " + text;
    } catch (...) {
        error.text.clear();
    }
    return 0;
}

}  // namespace

extern "C" {

void* velmora_standin_interop_new_list(const char* assembly, const char* type_name, int interfaces, void* items) {
    return run_for_assembly<void*>(assembly, nullptr, [&](Assembly& a) {
        auto list = std::make_shared<ListObject>(type_name ? type_name : kObjectListType,
                                                 static_cast<unsigned>(interfaces));
        read_python_list(a, items, list->items());
        return make_handle(list);
    });
}

void* velmora_standin_interop_new_object(const char* type_name, int interfaces) {
    try {
        return make_handle(std::make_shared<InteropObject>(type_name ? type_name : "System.Object",
                                                           static_cast<unsigned>(interfaces)));
    } catch (...) {
        return nullptr;
    }
}

void* velmora_standin_interop_items(const char* assembly, void* handle) {
    return run_for_assembly<void*>(assembly, nullptr, [&](Assembly& a) -> void* {
        auto list = list_object(handle);
        PyApi api = py_api(a);
        auto create = api.get<PyObject** (*)(int32_t, PyObject**)>(kUcol, 8);
        auto set_fast_item = api.get<void (*)(PyObject**, int32_t, PyObject*)>(kOlist, 7);
        auto decref = api.get<void (*)(PyObject*)>(kObjApi, 1);
        std::vector<Value> items = list->items();
        PyObject* made = nullptr;
        PyObject** slots = create(static_cast<int32_t>(items.size()), &made);
        if (!made) throw PythonErrorPending{};
        try {
            for (std::size_t i = 0; i < items.size(); ++i) set_fast_item(slots, static_cast<int32_t>(i), value_to_python(a, items[i]));
        } catch (...) {
            decref(made);  // never handed out half filled
            throw;
        }
        return made;
    });
}

int velmora_standin_interop_count(void* handle) {
    auto list = std::dynamic_pointer_cast<ListObject>(try_deref(handle));
    return list ? static_cast<int>(list->items().size()) : -1;
}

int velmora_standin_interop_disposed(void* handle) {
    ObjectPtr object = try_deref(handle);
    return object ? (object->disposed() ? 1 : 0) : -1;
}

long long velmora_standin_interop_call(const char* assembly, int group, int entry, const long long* args, int count) {
    LastError& error = last_error();
    error.pending = false;
    error.text.clear();
    try {
        Assembly* a = assembly ? find_assembly(assembly) : nullptr;
        if (!a) return bad_call("unknown assembly");
        GroupCalls calls = group_calls(group);
        if (entry < 0 || entry >= calls.count)
            return bad_call("no entry " + std::to_string(group) + "." + std::to_string(entry));
        const EntryCall& call = calls.entries[entry];
        if (count != call.arity || (count > 0 && !args))
            return bad_call("entry takes " + std::to_string(call.arity) + " arguments");
        PyApi api = py_api(*a);
        long long result = call.run(api.entry(group, entry), args);
        collect_error(*a, api);
        return result;
    } catch (const DotNetException& e) {
        return bad_call(e.message);
    } catch (...) {
        return bad_call("unexpected failure");
    }
}

const char* velmora_standin_interop_last_error(void) {
    const LastError& error = last_error();
    return error.pending ? error.text.c_str() : nullptr;
}

}  // extern "C"
