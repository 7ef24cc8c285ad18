// Velmora.Kelvane.GcHost: the runtime module's GC host. Initialize starts a
// worker thread that enters Python through the GIL callbacks whenever it has
// work, and once more when it is stopped; Join stops it and waits for it.
#include <chrono>
#include <memory>
#include <string>

#include "runtime/kelvane.h"
#include "standin.h"

using namespace velmora::standin;

namespace velmora::standin::kelvane {

namespace {

constexpr const char kAssembly[] = "Velmora.Kelvane";

// Something small under the GIL: takes None and releases it through the
// runtime module's object API, when the module handed its tables over.
void touch_python() {
    Assembly* assembly = find_assembly(kAssembly);
    auto table = assembly ? reinterpret_cast<void***>(assembly->callback(Callback::static_table)) : nullptr;
    if (!table || !table[3] || !table[3][1] || !table[3][2]) return;
    auto get_none = reinterpret_cast<PyObject* (*)()>(table[3][2]);
    auto release = reinterpret_cast<void (*)(PyObject*)>(table[3][1]);
    release(get_none());
}

}  // namespace

GcWorker& gc_worker() {
    static GcWorker* worker = new GcWorker();
    return *worker;
}

void GcWorker::initialize() {
    std::lock_guard lock(mutex_);
    ++initialize_count_;
    if (thread_.joinable()) return;
    stop_ = false;
    thread_ = std::thread(&GcWorker::run, this);
}

void GcWorker::join() {
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        ++join_count_;
        if (!thread_.joinable()) return;
        stop_ = true;
        worker = std::move(thread_);
    }
    wake_.notify_all();
    worker.join();
    journal("gc_worker|stopped");
}

bool GcWorker::collect(int timeout_ms) {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable() || stop_) return false;
    const long long target = ++requested_;
    wake_.notify_all();
    return done_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return served_ >= target; });
}

int GcWorker::initialize_count() {
    std::lock_guard lock(mutex_);
    return initialize_count_;
}

int GcWorker::join_count() {
    std::lock_guard lock(mutex_);
    return join_count_;
}

bool GcWorker::running() {
    std::lock_guard lock(mutex_);
    return thread_.joinable();
}

long long GcWorker::gil_taken() {
    std::lock_guard lock(mutex_);
    return gil_taken_;
}

void GcWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || served_ < requested_; });
        const bool stopping = served_ >= requested_;
        lock.unlock();
        try {
            take_gil(stopping ? "join" : "request");
        } catch (...) {
            // Out of memory while journaling: the round itself is done.
        }
        lock.lock();
        if (stopping) return;
        ++served_;
        done_.notify_all();
    }
}

void GcWorker::take_gil(const char* phase) {
    const GilCallbacks gil = gil_callbacks();
    if (!gil.state_size || !gil.ensure || !gil.release) {
        journal("gc_worker|no_gil_callbacks");
        return;
    }
    const int32_t size = gil.state_size();
    const std::size_t words = size > 0 ? (static_cast<std::size_t>(size) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) : 1;
    std::unique_ptr<std::max_align_t[]> state(new std::max_align_t[words]());
    gil.ensure(state.get());
    touch_python();
    gil.release(state.get());
    {
        std::lock_guard lock(mutex_);
        ++gil_taken_;
    }
    journal(std::string("gc_worker|gil_taken|") + phase);
}

}  // namespace velmora::standin::kelvane

namespace {

void gc_initialize(Call&) { kelvane::gc_worker().initialize(); }
void gc_join(Call&) { kelvane::gc_worker().join(); }

}  // namespace

VELMORA_SHIM_CLASS(kelvane_gc_host, "Velmora.Kelvane.GcHost",
    VELMORA_SHIM("Initialize", gc_initialize),
    VELMORA_SHIM("Join", gc_join))
