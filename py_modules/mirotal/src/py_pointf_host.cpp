#include "py_pointf_host.h"

PyHost_cs_EDE1485C_PointF::PyHost_cs_EDE1485C_PointF() {
    bind(shim_type_name, {
        {"call_000_Add", m_call_000_Add.slot()},
        {"call_001_Add", m_call_001_Add.slot()},
        {"call_000_Subtract", m_call_000_Subtract.slot()},
        {"call_001_Subtract", m_call_001_Subtract.slot()},
        {"get_IsEmpty", m_get_IsEmpty.slot()},
    });
}
