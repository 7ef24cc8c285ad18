/*
 * Binds both GC host delegates by method name when the singleton is constructed.
 */
#include "py_gc_host.h"

KelvaneHost::KelvaneHost() {
    m_host.bind(shim_type_name, {
                                    {"Initialize", m_initialize.slot()},
                                    {"Join", m_join.slot()},
                                });
}
