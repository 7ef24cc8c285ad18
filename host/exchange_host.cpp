/*
 * Fills the delegate slots through which native code calls the shim class, and reports which of
 * them are bound. It also holds the assembly name that default-constructed HostClassState objects
 * read, so initialize has to run before those host classes are first used.
 */
#include "exchange_host.h"

bool ExchangeHost::initialize(const char* assembly_name) {
    // Only the pointer is kept, so the string has to outlive its users.
    m_assembly_name = assembly_name;
    // Binding writes this text only on failure, so an old message would otherwise remain after a
    // success.
    m_error_text.clear();
    // The unraisable-str builder is bound before the str builder.
    return bind_host_methods(assembly_name, shim_type_name,
                             {
                                 {"GetTypeName", m_get_type_name.slot()},
                                 {"SetExceptionCallback", m_set_exception_callback.slot()},
                                 {"SetCatchAndClearErrorCallback", m_set_catch_and_clear_error_callback.slot()},
                                 {"SetU16StrBuilderCallback", m_set_u16_bytes_builder_callback.slot()},
                                 {"SetPyUnraisableStrBuilderCallback", m_set_py_unraisable_str_builder.slot()},
                                 {"SetPyStrBuilderCallback", m_set_py_str_builder_callback.slot()},
                                 {"SetPyBytesBuilderCallback", m_set_py_bytes_builder_callback.slot()},
                                 {"SetPyStaticCallbacks", m_set_py_static_callbacks.slot()},
                                 {"SetPyGenericCallbacks", m_set_py_generic_callbacks.slot()},
                                 {"FreePendingArgs", m_free_pending_args.slot()},
                                 {"FreeInstance", m_free_instance.slot()},
                                 {"FreeInstance", m_free_struct.slot()},
                                 {"InitServices", m_init_services.slot()},
                                 {"BoxStcTarget", m_box_stc_target.slot()},
                             },
                             m_error_text);
}

bool ExchangeHost::is_slot_bound(int index) const {
    // This follows the field order, not the binding order: if binding SetPyStrBuilderCallback
    // fails, index 5 is bound while index 4 is not.
    const HostDelegateSlot* const slots[slot_count] = {
        &m_get_type_name,
        &m_set_exception_callback,
        &m_set_catch_and_clear_error_callback,
        &m_set_u16_bytes_builder_callback,
        &m_set_py_str_builder_callback,
        &m_set_py_unraisable_str_builder,
        &m_set_py_bytes_builder_callback,
        &m_set_py_static_callbacks,
        &m_set_py_generic_callbacks,
        &m_free_pending_args,
        &m_free_instance,
        &m_free_struct,
        &m_init_services,
        &m_box_stc_target,
    };
    return is_bound_at(slots, index);
}
