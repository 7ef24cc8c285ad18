// Builder of the enumerations of generated namespaces.
#pragma once

#include <Python.h>

#include <string>

namespace pygen {

// An enumeration: enum.IntEnum(name, members, module=module_name), its
// members in order with the values that .NET reports now.
struct EnumSpec {
    const char* name;         // "KnownColor"
    const char* full_name;    // "velmora.mirotal.KnownColor"
    const char* module_name;  // "velmora.mirotal"
    const char* const* member_names;
    int count;
};

// The interpreter side of building an enumeration, one value at a time.
class EnumBuilder {
public:
    explicit EnumBuilder(const EnumSpec& spec) : m_spec(spec) {}
    ~EnumBuilder();
    EnumBuilder(const EnumBuilder&) = delete;
    EnumBuilder& operator=(const EnumBuilder&) = delete;

    // False with the error set: the host failed to bind (TypeError with its
    // message, chained ImportError "enum type '%s' is not initialized"), or
    // enum.IntEnum or the member tuple cannot be had.
    bool start(bool host_not_valid, const std::string& host_error);
    // Member `index` read from .NET; false when an error is pending after the
    // read or the pair cannot be made.
    bool add(int index, long long value);
    // The new enumeration type, or NULL with the error set.
    PyObject* finish();

private:
    const EnumSpec& m_spec;
    PyObject* m_int_enum = nullptr;
    PyObject* m_members = nullptr;
};

// The full name of the enumeration built here whose type this is (its
// members' type), or null: how an overload group recognises a member.
const char* enumeration_of(PyTypeObject* type);

// Builds the enumeration from the host's `getsa_` stubs, one per member in
// order; NULL with the error set.
template <class Host, typename Value>
PyObject* build_enum(const EnumSpec& spec, Value (Host::*const* readers)() const) {
    Host* host = Host::get_instance();
    if (Host::binding_interrupted()) return PyErr_NoMemory();
    EnumBuilder builder(spec);
    if (!builder.start(host->is_not_valid(), host->error_msg())) return nullptr;
    for (int k = 0; k < spec.count; ++k) {
        const Value value = (host->*readers[k])();
        if (!builder.add(k, static_cast<long long>(value))) return nullptr;
    }
    return builder.finish();
}

}  // namespace pygen
