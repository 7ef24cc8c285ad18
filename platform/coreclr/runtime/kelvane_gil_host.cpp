// Velmora.Kelvane.PyGilHost: keeps the GIL callbacks of the runtime module,
// through which .NET threads enter Python.
#include <atomic>

#include "runtime/kelvane.h"
#include "standin.h"

using namespace velmora::standin;

namespace velmora::standin::kelvane {

namespace {
// Keeps one process-wide pointer to a table of three GIL callbacks: the shim stores it, and
// gil_callbacks and gil_callback_entry read it back. Only the pointer is kept, so the table must
// outlive its use.
std::atomic<void**> g_gil_table{nullptr};
}

void set_gil_callbacks(void** table) { g_gil_table.store(table); }

void* gil_callback_entry(int index) {
    void** table = g_gil_table.load();
    return table && index >= 0 && index < 3 ? table[index] : nullptr;
}

GilCallbacks gil_callbacks() {
    GilCallbacks callbacks;
    // One load serves all three entries, so they come from the same table even if another is
    // stored meanwhile.
    void** table = g_gil_table.load();
    if (!table) return callbacks;
    callbacks.state_size = reinterpret_cast<int32_t (*)()>(table[0]);
    callbacks.ensure = reinterpret_cast<void (*)(void*)>(table[1]);
    callbacks.release = reinterpret_cast<void (*)(void*)>(table[2]);
    return callbacks;
}

}  // namespace velmora::standin::kelvane

namespace {

void set_py_gil_callbacks(Call&, void** table) { kelvane::set_gil_callbacks(table); }

}  // namespace

VELMORA_SHIM_CLASS(kelvane_gil_host, "Velmora.Kelvane.PyGilHost",
    VELMORA_SHIM("SetPyGilCallbacks", set_py_gil_callbacks))
