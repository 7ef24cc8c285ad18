// Internal API of the stand-in runtime, used by the shim classes.
//
// A shim method is a plain function `R impl(Call& call, Args... args)`. The
// table macros below turn it into one C function pointer per assembly slot
// (`R (*)(Args...)`), which is what coreclr_create_delegate hands out. Each
// such thunk journals the call, honours an armed throw, runs the impl with
// the calling assembly's context, and turns any C++ exception into a .NET
// exception raised through that assembly's exception callback.
//
// The journal shows pointer arguments as addresses only. A shim that also
// journals what a pointer refers to must leave secrets (passwords) out.
//
//   namespace {
//   int32_t get_hash(Call& call, void* handle) { return deref(handle)->hash_code(); }
//   }
//   VELMORA_SHIM_CLASS(object_host, "Velmora.Tessfold.Interop.ObjectHost",
//                      VELMORA_SHIM("GetHashOfObj", get_hash));
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace velmora::standin {

// Python objects stay opaque: the stand-in never includes Python.h.
using PyObject = void;

constexpr int kAssemblySlots = 8;

// ---------------------------------------------------------------- text

std::u16string utf8_to_utf16(std::string_view text);
std::string utf16_to_utf8(std::u16string_view text);
// Appends one code point as UTF-8; a lone surrogate takes three bytes.
void append_utf8(std::string& out, uint32_t code_point);
// Appends UTF-16 text as UTF-8 (into room the caller may have reserved).
void append_utf8(std::string& out, std::u16string_view text);

// ---------------------------------------------------------------- journal

bool journal_enabled();
void journal(std::string entry);

// ---------------------------------------------------------------- objects

namespace gen {
class GenObject;
}

// A .NET object. Subclasses add payload and override the virtual behaviour;
// a value type (struct) overrides clone() so that boxing copies its payload.
class Object {
public:
    explicit Object(std::string_view type_name);
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::string& type_name() const { return *type_name_; }
    int64_t type_key() const { return type_key_; }
    bool disposed() const { return disposed_; }

    // .NET defaults: the type name, an identity hash, identity equality.
    virtual std::u16string to_string() const;
    virtual int32_t hash_code() const;
    virtual bool equals(const Object& other) const;
    virtual void dispose();
    virtual std::shared_ptr<Object> clone() const;
    // Called as a handle to this object is made, and as one is freed.
    virtual void handle_made() {}
    virtual void handle_freed() noexcept {}
    // ValueType.Equals and GetHashCode of a struct: by default those above.
    virtual bool value_equals(const Object& other) const { return equals(other); }
    virtual int32_t value_hash_code() const { return hash_code(); }
    // The object as a generated one (null: it is not), without a cast that searches the bases.
    virtual gen::GenObject* generated() noexcept { return nullptr; }
    const gen::GenObject* generated() const noexcept { return const_cast<Object*>(this)->generated(); }

private:
    const std::string* type_name_;  // one copy per type name, for the life of the process
    int64_t type_key_;
    int32_t identity_;
    bool disposed_ = false;
};

using ObjectPtr = std::shared_ptr<Object>;

// One distinct key per type name, stable for the life of the process.
int64_t type_key(std::string_view type_name);

// A fresh handle per call, even for the same object.
void* make_handle(ObjectPtr object);
// The object behind a live handle, or null for a null or unknown handle.
ObjectPtr try_deref(void* handle) noexcept;
// As try_deref, but a null or unknown handle throws NullReferenceException.
ObjectPtr deref(void* handle);
// Releases exactly that handle; false when it was not live.
bool free_handle(void* handle);
long long live_handles();

// While a shim call runs on a thread, objects given here are released when
// the outermost call returns (code may still use them through plain
// pointers); outside any call, at once.
void release_after_call(ObjectPtr object) noexcept;

class Assembly;
// The assembly whose shim call runs innermost on the thread (null: none).
Assembly* calling_assembly() noexcept;

namespace detail {
// Marks a shim call on the thread; the outermost releases what waits.
class CallScope {
public:
    explicit CallScope(Assembly& assembly) noexcept;
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    Assembly* outer_;
};
}  // namespace detail

template <typename T>
std::shared_ptr<T> deref_as(void* handle) {
    auto object = std::dynamic_pointer_cast<T>(deref(handle));
    if (!object) throw std::bad_cast();
    return object;
}

// ---------------------------------------------------------------- exceptions

// Thrown by shim code; the thunk raises it through the calling assembly's
// exception callback and returns a default result.
struct DotNetException {
    std::string type;
    std::string message;
};

[[noreturn]] void throw_null_reference();

// Thrown by shim code when a Python callback failed: its Python error is
// pending and the shim returns at once without raising a .NET exception.
struct PythonErrorPending {};

// ---------------------------------------------------------------- assemblies

// What a module handed over through its exchange host, indexed by setter.
enum class Callback : int {
    exception,            // SetExceptionCallback
    catch_and_clear,      // SetCatchAndClearErrorCallback
    u16_builder,          // SetU16StrBuilderCallback
    str_builder,          // SetPyStrBuilderCallback
    unraisable_builder,   // SetPyUnraisableStrBuilderCallback
    bytes_builder,        // SetPyBytesBuilderCallback
    static_table,         // SetPyStaticCallbacks
    generic_table,        // SetPyGenericCallbacks
    count
};

const char* callback_setter_name(Callback which);

using ExceptionCallback = void (*)(PyObject* type_name, PyObject* message);
using StrBuilder = PyObject* (*)(const uint16_t* units, int32_t count);
using U16Builder = void* (*)(const uint16_t* units, int32_t count);

class Assembly {
public:
    const std::string& name() const { return name_; }

    void set_callback(Callback which, void* value) { callbacks_[index(which)].store(value); }
    void* callback(Callback which) const { return callbacks_[index(which)].load(); }

    // A new str made by this assembly's str builder; null when it has none
    // or the builder failed (a Python error is then pending).
    PyObject* make_str(std::u16string_view text) const;
    // Hands a .NET exception to the module: both parts as str, references
    // taken over by the exception callback.
    void raise(std::string_view exception_type, std::string_view message) const;

    void count_init_services() { ++init_services_; }
    int init_services_count() const { return init_services_.load(); }

private:
    friend class AssemblyTable;
    static int index(Callback which) { return static_cast<int>(which); }

    std::string name_;
    std::atomic<void*> callbacks_[static_cast<int>(Callback::count)] = {};
    std::atomic<int> init_services_{0};
};

// The assembly bound to a slot, null when the slot is free.
Assembly* assembly_at(int slot) noexcept;
// The slot of an assembly, assigning a free one on first use; -1 when full.
int assembly_slot(std::string_view name);
Assembly* find_assembly(std::string_view name);

// ---------------------------------------------------------------- shim registry

struct ShimClass;

struct ShimMethod {
    const char* name;
    // The delegate for an assembly slot (null for a slot out of range); the
    // first call ties the shim to its table entry.
    void* (*thunk)(const ShimClass& owner, const ShimMethod& method, int slot);
};

// The table entry a shim serves, set when its first delegate is made (not
// while the library loads, which would run code of every shim).
struct ShimBinding {
    std::atomic<const ShimClass*> owner{nullptr};
    std::atomic<const ShimMethod*> method{nullptr};
};

// Ties `binding` to the entry `method` of `owner`, once; aborts when another
// entry already holds it (one shim registered in two places).
void bind_shim(ShimBinding& binding, const ShimClass& owner, const ShimMethod& method);

struct ShimClass {
    const char* type_name;
    const ShimMethod* methods;
    std::size_t method_count;
    const ShimClass* next = nullptr;
    // The interop assembly that alone holds the class (null: every assembly);
    // two assemblies may hold classes of the same name.
    const char* assembly = nullptr;
};

// Links a table into the registry at load time (no allocation).
class ShimClassRegistrar {
public:
    explicit ShimClassRegistrar(ShimClass& cls) noexcept;
};

// The class every assembly holds of that name; the class of `assembly` of
// that name, else the one every assembly holds.
const ShimClass* find_shim_class(std::string_view type_name);
const ShimClass* find_shim_class(std::string_view assembly, std::string_view type_name);
// Loads the libraries VELMORA_STANDIN_TEST_LIBRARIES names (paths separated
// by ':'), once, before the first lookup; their shim classes register too.
void load_test_libraries();
const ShimMethod* find_shim_method(const ShimClass& cls, std::string_view method);

// What a shim method sees of the call it serves.
struct Call {
    Assembly& assembly;
    const ShimClass& cls;
    const ShimMethod& method;

    PyObject* make_str(std::u16string_view text) const { return assembly.make_str(text); }
    void raise(std::string_view type, std::string_view message) const { assembly.raise(type, message); }
};

namespace detail {

std::string format_pointer(const void* p);
std::string format_float(double v);
// Journals the call and consumes an armed throw for it, raising it; true then.
bool enter_call(const Call& call, std::string args);
void raise_current_exception(const Call& call) noexcept;

template <typename T>
void append_arg(std::string& out, T value) {
    out += '|';
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_pointer_v<T>) {
        out += format_pointer(reinterpret_cast<const void*>(value));
    } else if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out += format_float(value);
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else {
        out += '?';
    }
}

// Distinct per table entry (and per translation unit), so that one impl can
// serve several methods and each entry still gets its own thunks.
namespace {
template <int N>
struct EntryTag {};
}  // namespace

template <auto Impl, typename Tag, typename Sig = decltype(Impl)>
struct Shim;

template <auto Impl, typename Tag, typename R, typename... A>
struct Shim<Impl, Tag, R (*)(Call&, A...)> {
    static inline ShimBinding binding;

    static R invoke(int slot, A... args) noexcept {
        Assembly* assembly = assembly_at(slot);
        const ShimMethod* method = binding.method.load(std::memory_order_acquire);
        if (!assembly || !method) return R();
        Call call{*assembly, *binding.owner.load(std::memory_order_relaxed), *method};
        CallScope scope(*assembly);
        try {
            std::string text;
            if (journal_enabled()) (append_arg(text, args), ...);
            if (enter_call(call, std::move(text))) return R();
            return Impl(call, args...);
        } catch (...) {
            raise_current_exception(call);
        }
        return R();
    }

    // One per assembly slot: only tells invoke which assembly is calling.
    template <int Slot>
    static R thunk(A... args) noexcept {
        return invoke(Slot, args...);
    }

    // Chosen in code, not read from a table of addresses: such a table per
    // shim would be relocated while the library loads.
    template <std::size_t... I>
    static void* pick(int slot, std::index_sequence<I...>) {
        using Fn = R (*)(A...);
        Fn chosen = nullptr;
        (void)((slot == static_cast<int>(I) ? (chosen = &thunk<static_cast<int>(I)>, true) : false) || ...);
        return reinterpret_cast<void*>(chosen);
    }

    static void* thunk_for(const ShimClass& cls, const ShimMethod& m, int slot) {
        if (slot < 0 || slot >= kAssemblySlots) return nullptr;
        bind_shim(binding, cls, m);
        return pick(slot, std::make_index_sequence<kAssemblySlots>{});
    }
};

}  // namespace detail

// Tag tells entries with the same impl apart (VELMORA_SHIM gives each its own).
template <auto Impl, typename Tag = void>
constexpr ShimMethod shim_method(const char* name) {
    using S = detail::Shim<Impl, Tag>;
    return ShimMethod{name, &S::thunk_for};
}

}  // namespace velmora::standin

#define VELMORA_SHIM(method_name, impl) \
    ::velmora::standin::shim_method<impl, ::velmora::standin::detail::EntryTag<__COUNTER__>>(method_name)

// Declares the shim class `type_full_name` with its methods and registers it.
#define VELMORA_SHIM_CLASS(id, type_full_name, ...) VELMORA_SHIM_CLASS_IN(id, nullptr, type_full_name, __VA_ARGS__)

// The same, for a class only the interop assembly `assembly_name` holds.
#define VELMORA_SHIM_CLASS_IN(id, assembly_name, type_full_name, ...)                        \
    namespace {                                                                              \
    const ::velmora::standin::ShimMethod id##_shim_methods[] = {__VA_ARGS__};                \
    ::velmora::standin::ShimClass id##_shim_class{type_full_name, id##_shim_methods,         \
                                                  sizeof(id##_shim_methods) / sizeof(id##_shim_methods[0]), \
                                                  nullptr, assembly_name};                   \
    const ::velmora::standin::ShimClassRegistrar id##_shim_registrar{id##_shim_class};       \
    }
