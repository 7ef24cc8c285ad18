/*
 * Connects the Size host to its shim class: construction pairs each method name with the delegate
 * slot that the forwarding methods call through.
 */
#include "py_size_host.h"

PyHost_cs_9AEB81BC_Size::PyHost_cs_9AEB81BC_Size() {
    bind(shim_type_name, {
        {"call_000_Add", m_call_000_Add.slot()},
        {"call_000_Ceiling", m_call_000_Ceiling.slot()},
        {"call_000_Subtract", m_call_000_Subtract.slot()},
        {"call_000_Truncate", m_call_000_Truncate.slot()},
        {"call_000_Round", m_call_000_Round.slot()},
        {"get_IsEmpty", m_get_IsEmpty.slot()},
    });
}
