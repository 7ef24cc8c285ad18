#include "py_rectangle_host.h"

PyHost_cs_56D518C3_Rectangle::PyHost_cs_56D518C3_Rectangle() {
    bind(shim_type_name, {
        {"call_000_Contains", m_call_000_Contains.slot()},
        {"call_001_Contains", m_call_001_Contains.slot()},
        {"call_002_Contains", m_call_002_Contains.slot()},
        {"call_000_Inflate", m_call_000_Inflate.slot()},
        {"call_001_Inflate", m_call_001_Inflate.slot()},
        {"call_002_Inflate", m_call_002_Inflate.slot()},
        {"call_000_Intersect", m_call_000_Intersect.slot()},
        {"call_001_Intersect", m_call_001_Intersect.slot()},
        {"call_000_Offset", m_call_000_Offset.slot()},
        {"call_001_Offset", m_call_001_Offset.slot()},
        {"call_000_FromLTRB", m_call_000_FromLTRB.slot()},
        {"call_000_Ceiling", m_call_000_Ceiling.slot()},
        {"call_000_Truncate", m_call_000_Truncate.slot()},
        {"call_000_Round", m_call_000_Round.slot()},
        {"call_000_IntersectsWith", m_call_000_IntersectsWith.slot()},
        {"call_000_Union", m_call_000_Union.slot()},
        {"get_IsEmpty", m_get_IsEmpty.slot()},
    });
}
