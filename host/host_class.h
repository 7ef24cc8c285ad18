#pragma once

#include <initializer_list>
#include <new>
#include <string>

#include "utils.h"

class HostEnvironment;

// Storage of one delegate slot; null until bound.
class VELMORA_HOST_LOCAL HostDelegateSlot {
public:
    bool is_bound() const { return m_ptr != nullptr; }
    void** slot() { return &m_ptr; }

protected:
    void* m_ptr = nullptr;
};

// Whether slots[index] holds a delegate; false for an index out of range.
template <int N>
bool is_bound_at(const HostDelegateSlot* const (&slots)[N], int index) {
    return index >= 0 && index < N && slots[index]->is_bound();
}

template <typename Signature>
class HostDelegate;

// A delegate slot called with its exact native signature. Calls check nothing: a host class
// that is not valid must not be used.
template <typename R, typename... Args>
class VELMORA_HOST_LOCAL HostDelegate<R(Args...)> : public HostDelegateSlot {
public:
    R operator()(Args... args) const { return reinterpret_cast<R (*)(Args...)>(m_ptr)(args...); }
};

// One shim method to bind: its .NET name and the slot that receives the delegate.
struct HostMethod {
    const char* name;
    void** slot;
};

// Binding state shared by every host class: the interop assembly (borrowed), the not-valid flag
// and the binding error text. Host classes whose fields start with this state derive from it
// first; the others keep it after their slots and forward to it.
class VELMORA_HOST_LOCAL HostClassState {
public:
    // Takes the assembly name given to ExchangeHost::initialize.
    HostClassState();
    explicit HostClassState(const char* assembly_name) : m_assembly_name(assembly_name) {}

    const char* get_assembly_name() const { return m_assembly_name; }
    bool is_not_valid() const { return m_not_valid; }
    const std::string& error_msg() const { return m_error_text; }

    // Binds `slot` to `method_name` of the shim type; on failure records the missing-method
    // message, marks the host not valid and returns false.
    bool set_method_ptr(HostEnvironment& environment, const char* type_full_name, const char* method_name,
                        void** slot);

    // Binds `methods` in order and stops at the first that fails; the later slots stay null.
    bool bind(const char* type_full_name, std::initializer_list<HostMethod> methods);

private:
    void set_not_valid(std::string error_text);

    const char* m_assembly_name;
    bool m_not_valid = false;
    std::string m_error_text;
};

// How many bindings have run out of memory so far (per module): a binding
// that moved it was interrupted, not refused by .NET.
unsigned host_binding_memory_failures() noexcept;

// The process-wide (per module) singleton of a host class, bound on first use.
// A binding that ran out of memory is not kept: the instance stays in place
// and is bound again on every use until a binding completes (the first use
// tries twice), so that a passing shortage is never remembered as the type's
// failure.
template <typename Derived>
class VELMORA_HOST_LOCAL HostSingleton {
public:
    static Derived* get_instance() {
        Holder& holder = holder_of();
        if (__builtin_expect(holder.interrupted, false)) {
            holder.get()->~Derived();
            build(holder);
        }
        return holder.get();
    }

    // True when the instance get_instance() returned last is not bound for
    // want of memory (its error text is then no binding message).
    static bool binding_interrupted() { return holder_of().interrupted; }

private:
    struct Holder {
        alignas(Derived) unsigned char storage[sizeof(Derived)];
        bool interrupted = false;
        Holder() { build(*this); }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        Derived* get() { return std::launder(reinterpret_cast<Derived*>(storage)); }
        ~Holder() { get()->~Derived(); }
    };

    static void build(Holder& holder) {
        const unsigned before = host_binding_memory_failures();
        new (holder.storage) Derived();
        holder.interrupted = host_binding_memory_failures() != before;
    }

    static Holder& holder_of() {
        static Holder holder;
        return holder;
    }
};

// Binds `methods` of `type_full_name` in `assembly_name` in order, stopping at the first failure,
// whose message is stored in `error_text`. The environment is taken with HostEnvironment::instance;
// a failure to start it is reported the same way. Never throws.
bool bind_host_methods(const char* assembly_name, const char* type_full_name,
                       std::initializer_list<HostMethod> methods, std::string& error_text);
