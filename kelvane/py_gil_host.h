#pragma once

#include <string>

#include "host_class.h"

// Delegates of "Velmora.Kelvane.PyGilHost": hands .NET the GIL callbacks
// through which its threads enter Python.
class VELMORA_HOST_LOCAL PyGilHost : public HostSingleton<PyGilHost> {
public:
    static constexpr const char* assembly_name = "Velmora.Kelvane";
    static constexpr const char* shim_type_name = "Velmora.Kelvane.PyGilHost";

    void set_py_gil_callbacks(void** table) const { m_set_py_gil_callbacks(table); }

    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<PyGilHost>;
    PyGilHost();

    HostDelegate<void(void**)> m_set_py_gil_callbacks;
    HostClassState m_host{assembly_name};
};
