// libvelmora_alloc_count.so: preloaded by the benchmark (LD_PRELOAD) to count
// the C heap allocations of a span of calls. It interposes malloc, calloc,
// realloc, the aligned allocators and operator new, forwards them to glibc,
// and counts them between velmora_alloc_count_start() and
// velmora_alloc_count_stop() (which returns the count). With
// VELMORA_ALLOC_BACKTRACE=N set, the first N allocations of each span print
// their call stack on standard error.
#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
}

namespace {

std::atomic<bool> active{false};
std::atomic<long> allocations{0};
std::atomic<long> traces_left{0};
thread_local bool inside = false;  // an allocation made while tracing one

void counted() {
    if (!active.load(std::memory_order_relaxed) || inside) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (traces_left.load(std::memory_order_relaxed) <= 0 || traces_left.fetch_sub(1) <= 0) return;
    inside = true;
    void* frames[32];
    const int n = backtrace(frames, 32);
    static const char rule[] = "---- allocation\n";
    (void)!write(2, rule, sizeof rule - 1);
    backtrace_symbols_fd(frames + 1, n - 1, 2);
    inside = false;
}

void* aligned(size_t alignment, size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

void* new_or_throw(size_t size) {
    counted();
    void* p = __libc_malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void velmora_alloc_count_start() {
    const char* limit = getenv("VELMORA_ALLOC_BACKTRACE");
    traces_left.store(limit ? atol(limit) : 0);
    allocations.store(0);
    active.store(true);
}

__attribute__((visibility("default"))) long velmora_alloc_count_stop() {
    active.store(false);
    return allocations.load();
}

__attribute__((visibility("default"))) void* malloc(size_t size) {
    counted();
    return __libc_malloc(size);
}

__attribute__((visibility("default"))) void* calloc(size_t n, size_t size) {
    counted();
    return __libc_calloc(n, size);
}

__attribute__((visibility("default"))) void* realloc(void* p, size_t size) {
    counted();
    return __libc_realloc(p, size);
}

__attribute__((visibility("default"))) void* memalign(size_t alignment, size_t size) { return aligned(alignment, size); }

__attribute__((visibility("default"))) void* aligned_alloc(size_t alignment, size_t size) {
    return aligned(alignment, size);
}

__attribute__((visibility("default"))) int posix_memalign(void** out, size_t alignment, size_t size) {
    void* p = aligned(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

}  // extern "C"

__attribute__((visibility("default"))) void* operator new(size_t size) { return new_or_throw(size); }
__attribute__((visibility("default"))) void* operator new[](size_t size) { return new_or_throw(size); }
__attribute__((visibility("default"))) void* operator new(size_t size, const std::nothrow_t&) noexcept {
    counted();
    return __libc_malloc(size ? size : 1);
}
__attribute__((visibility("default"))) void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    counted();
    return __libc_malloc(size ? size : 1);
}
__attribute__((visibility("default"))) void operator delete(void* p) noexcept { free(p); }
__attribute__((visibility("default"))) void operator delete[](void* p) noexcept { free(p); }
__attribute__((visibility("default"))) void operator delete(void* p, size_t) noexcept { free(p); }
__attribute__((visibility("default"))) void operator delete[](void* p, size_t) noexcept { free(p); }
