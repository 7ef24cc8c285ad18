#pragma once

#include <cstdint>
#include <string>

#include "host_class.h"
#include "interop_args.h"

// Delegates of the shim class "Velmora.Tessfold.Interop.ExchangeHost": type names, hand-over of
// the callbacks and callback tables, release of handles. Bound by initialize, not at construction.
class VELMORA_HOST_LOCAL ExchangeHost : public HostSingleton<ExchangeHost> {
public:
    static constexpr const char* shim_type_name = "Velmora.Tessfold.Interop.ExchangeHost";
    static constexpr int slot_count = 14;

    // Stores the assembly name (borrowed), starts the environment and binds the 14 methods,
    // stopping at the first failure: false with error_msg() set.
    bool initialize(const char* assembly_name);

    // New UTF-16 string with the .NET full type name of the object, made by the module's UTF-16
    // builder callback; the caller owns it.
    std::u16string* get_type_name(void* handle) const { return m_get_type_name(handle); }
    void set_exception_callback(void* callback) const { m_set_exception_callback(callback); }
    void set_catch_and_clear_error_callback(void* callback) const { m_set_catch_and_clear_error_callback(callback); }
    void set_u16_bytes_builder_callback(void* callback) const { m_set_u16_bytes_builder_callback(callback); }
    void set_py_str_builder_callback(void* callback) const { m_set_py_str_builder_callback(callback); }
    void set_py_unraisable_str_builder(void* callback) const { m_set_py_unraisable_str_builder(callback); }
    void set_py_bytes_builder_callback(void* callback) const { m_set_py_bytes_builder_callback(callback); }
    void set_py_static_callbacks(void*** table) const { m_set_py_static_callbacks(table); }
    void set_py_generic_callbacks(void*** table) const { m_set_py_generic_callbacks(table); }
    void free_pending_args(VariantArg* args, int32_t count) const { m_free_pending_args(args, count); }
    void free_instance(void* handle) const { m_free_instance(handle); }
    void free_struct(void* handle) const { m_free_struct(handle); }
    void init_services() const { m_init_services(); }
    void* box_stc_target(void* handle) const { return m_box_stc_target(handle); }

    const char* get_assembly_name() const { return m_assembly_name; }
    const std::string& error_msg() const { return m_error_text; }

    // Whether the slot at `index` (0-based, slot order) holds a delegate.
    bool is_slot_bound(int index) const;

private:
    friend class HostSingleton<ExchangeHost>;
    ExchangeHost() = default;

    HostDelegate<std::u16string*(void*)> m_get_type_name;
    HostDelegate<void(void*)> m_set_exception_callback;
    HostDelegate<void(void*)> m_set_catch_and_clear_error_callback;
    HostDelegate<void(void*)> m_set_u16_bytes_builder_callback;
    HostDelegate<void(void*)> m_set_py_str_builder_callback;
    HostDelegate<void(void*)> m_set_py_unraisable_str_builder;
    HostDelegate<void(void*)> m_set_py_bytes_builder_callback;
    HostDelegate<void(void***)> m_set_py_static_callbacks;
    HostDelegate<void(void***)> m_set_py_generic_callbacks;
    HostDelegate<void(VariantArg*, int32_t)> m_free_pending_args;
    HostDelegate<void(void*)> m_free_instance;
    HostDelegate<void(void*)> m_free_struct;
    HostDelegate<void()> m_init_services;
    HostDelegate<void*(void*)> m_box_stc_target;
    const char* m_assembly_name = nullptr;
    std::string m_error_text;
};
