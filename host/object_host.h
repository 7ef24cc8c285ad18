#pragma once

#include <cstdint>
#include <string>

#include "host_class.h"
#include "interop_args.h"

// Delegates of the shim class "Velmora.Tessfold.Interop.ObjectHost": string form, hash,
// equality and disposal of .NET objects and structs.
class VELMORA_HOST_LOCAL ObjectHost : public HostSingleton<ObjectHost> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.ObjectHost";
    static constexpr int slot_count = 7;

    // 1 when `result` holds a new str; any other value: no string (an error may be pending).
    int32_t to_string_of_obj(void* handle, PyObject** result) const { return m_to_string_of_obj(handle, result); }
    int32_t to_string_of_stc(void* handle, PyObject** result) const { return m_to_string_of_stc(handle, result); }
    int32_t get_hash_code_of_obj(void* handle) const { return m_get_hash_of_obj(handle); }
    int32_t get_hash_code_of_stc(void* handle) const { return m_get_hash_of_stc(handle); }
    bool equals_of_obj(void* handle, void* other) const { return m_is_equals_of_obj(handle, other); }
    bool equals_of_stc(void* handle, void* other) const { return m_is_equals_of_stc(handle, other); }
    void dispose(void* handle) const { m_dispose(handle); }

    const char* get_assembly_name() const { return m_host.get_assembly_name(); }
    bool is_not_valid() const { return m_host.is_not_valid(); }
    const std::string& error_msg() const { return m_host.error_msg(); }

    // Whether the slot at `index` (0-based, slot order) holds a delegate.
    bool is_slot_bound(int index) const;

private:
    friend class HostSingleton<ObjectHost>;
    ObjectHost();

    HostDelegate<int32_t(void*, PyObject**)> m_to_string_of_obj;
    HostDelegate<int32_t(void*, PyObject**)> m_to_string_of_stc;
    HostDelegate<int32_t(void*)> m_get_hash_of_obj;
    HostDelegate<int32_t(void*)> m_get_hash_of_stc;
    HostDelegate<bool(void*, void*)> m_is_equals_of_obj;
    HostDelegate<bool(void*, void*)> m_is_equals_of_stc;
    HostDelegate<void(void*)> m_dispose;
    HostClassState m_host;
};
