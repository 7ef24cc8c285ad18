#pragma once

#include <string>

#include "host_class.h"

// Delegates of "Velmora.Kelvane.GcHost", the .NET side's GC host: started
// when velmora.kelvane is imported, joined when the interpreter exits.
class VELMORA_HOST_LOCAL KelvaneHost : public HostSingleton<KelvaneHost> {
public:
    static constexpr const char* assembly_name = "Velmora.Kelvane";
    static constexpr const char* shim_type_name = "Velmora.Kelvane.GcHost";

    void Initialize() const { m_initialize(); }
    // Returns once the .NET side has finished with Python; its threads may need
    // the GIL until then, so callers release it around the call.
    void Join() const { m_join(); }

    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

private:
    friend class HostSingleton<KelvaneHost>;
    KelvaneHost();

    HostDelegate<void()> m_initialize;
    HostDelegate<void()> m_join;
    HostClassState m_host{assembly_name};
};
