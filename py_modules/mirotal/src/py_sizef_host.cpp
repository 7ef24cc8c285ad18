/*
 * Fills the SizeF host's delegate slots by shim method name when the host is constructed, before
 * any forwarding method can run.
 */
#include "py_sizef_host.h"

PyHost_cs_3C9568BB_SizeF::PyHost_cs_3C9568BB_SizeF() {
    bind(shim_type_name, {
        {"call_000_Add", m_call_000_Add.slot()},
        {"call_000_Subtract", m_call_000_Subtract.slot()},
        {"call_000_ToPointF", m_call_000_ToPointF.slot()},
        {"call_000_ToSize", m_call_000_ToSize.slot()},
        {"get_IsEmpty", m_get_IsEmpty.slot()},
    });
}
