#pragma once

// _ColBaseWrapper (a .NET CollectionBase, a list through the IList shims) and
// _RoColBaseWrapper (a .NET ReadOnlyCollectionBase, a collection through the
// ICollection shims). Their own host classes serve the parameter converters
// and the validity chain only.

#include <Python.h>

#include <string>

#include "host_class.h"
#include "interop_args.h"

// The host class of a collection-base shim class (the two differ only in
// their shim). Delegates in slot order; bound as CreateInstanceFromPyList,
// CreateInstanceFromPySequence, IsAssignableTo.
template <const char* ShimTypeName>
class PyHost_ph_CollectionBase : public HostSingleton<PyHost_ph_CollectionBase<ShimTypeName>> {
public:
    static constexpr const char* shim_type_name = ShimTypeName;

    bool is_assignable_to(void* handle) const { return m_is_assignable_to(handle); }
    void* create_instance_from_py_list(void* pointer) const { return m_create_instance_from_py_list(pointer); }
    void* create_instance_from_py_sequence(void* pointer) const { return m_create_instance_from_py_sequence(pointer); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyHost_ph_CollectionBase<ShimTypeName>>;
    PyHost_ph_CollectionBase() {
        m_host.bind(shim_type_name, {
                                        {"CreateInstanceFromPyList", m_create_instance_from_py_list.slot()},
                                        {"CreateInstanceFromPySequence", m_create_instance_from_py_sequence.slot()},
                                        {"IsAssignableTo", m_is_assignable_to.slot()},
                                    });
    }

    HostDelegate<bool(void*)> m_is_assignable_to;
    HostDelegate<void*(void*)> m_create_instance_from_py_list;
    HostDelegate<void*(void*)> m_create_instance_from_py_sequence;
    HostClassState m_host;
};

inline constexpr char kColBaseShim[] = "Velmora.Tessfold.Interop.SiApiCollectionBase";
inline constexpr char kRoColBaseShim[] = "Velmora.Tessfold.Interop.SiApiReadOnlyCollectionBase";
using PyHost_ph_ColBase = PyHost_ph_CollectionBase<kColBaseShim>;
using PyHost_ph_RoColBase = PyHost_ph_CollectionBase<kRoColBaseShim>;

extern PyTypeObject wrpPye_tyds_ColBaseWrapper;
extern PyTypeObject wrpPye_tyds_RoColBaseWrapper;

// The cached aggregate validity: own host class, then (CollectionBase) ilist,
// icollection, iterable, or (ReadOnlyCollectionBase) icollection, iterable.
bool wrpPye_is_not_valid_colbase(std::string& error);
bool wrpPye_is_not_valid_rocolbase(std::string& error);

// "O&" converters of the class shape.
int wrpPye_conv_py_to_clr_colbase(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_rocolbase(PyObject* value, VariantArg* out);
