// The runtime module's .NET side: the GIL callbacks it handed over and the GC
// host's worker thread, shared by the GcHost and PyGilHost shims and the
// test-control functions.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace velmora::standin::kelvane {

// The GIL callback table, as handed over through SetPyGilCallbacks.
struct GilCallbacks {
    int32_t (*state_size)() = nullptr;
    void (*ensure)(void* state) = nullptr;
    void (*release)(void* state) = nullptr;
};

void set_gil_callbacks(void** table);
GilCallbacks gil_callbacks();
// The table pointer handed over, entry by entry (null when none was).
void* gil_callback_entry(int index);

// The GC host's worker. Initialize starts it; it takes the GIL for every
// request, and once more when asked to stop, so Join returns only after the
// worker has had the GIL again.
class GcWorker {
public:
    void initialize();
    void join();
    // Asks for one round under the GIL and waits up to timeout_ms for it:
    // true when done. The caller must not hold the GIL.
    bool collect(int timeout_ms);

    int initialize_count();
    int join_count();
    bool running();
    long long gil_taken();

private:
    void run();
    void take_gil(const char* phase);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::thread thread_;
    bool stop_ = false;
    long long requested_ = 0;
    long long served_ = 0;
    int initialize_count_ = 0;
    int join_count_ = 0;
    long long gil_taken_ = 0;
};

// Never destroyed: a worker still waiting at process exit must not be
// destroyed while joinable.
GcWorker& gc_worker();

}  // namespace velmora::standin::kelvane
