// Counts the process's C++ allocations (every operator new) and makes one
// of them fail: velmora_fault_new_arm(k) restarts the count, and the k-th
// allocation after it throws std::bad_alloc (returns null for the nothrow
// forms); k 0 fails none. velmora_fault_new_count() gives the count since.
//
// qpdf's writer pops its pipelines in destructors that allocate, and its
// cipher is used after a failed set-up; its document's destructor allocates
// too: a failed allocation inside QPDFWriter::write() or QPDF::~QPDF() ends
// the process whoever calls them. The allocations they make are counted but
// never failed (the two calls are interposed).
#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<long> counted{0};
std::atomic<long> failing{0};
thread_local int sheltered = 0;

bool allocation_fails() {
    long k = failing.load(std::memory_order_relaxed);
    long n = counted.fetch_add(1, std::memory_order_relaxed) + 1;
    return k > 0 && n == k && sheltered == 0;
}

void* allocate(std::size_t size) {
    if (allocation_fails()) return nullptr;
    return std::malloc(size ? size : 1);
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
    if (allocation_fails()) return nullptr;
    std::size_t alignment = static_cast<std::size_t>(align);
    if (alignment < sizeof(void*)) alignment = sizeof(void*);
    void* p = nullptr;
    return posix_memalign(&p, alignment, size ? size : 1) == 0 ? p : nullptr;
}

// A function of the loaded qpdf library by its symbol: the plugin that uses
// qpdf loads it into its own scope, where RTLD_NEXT does not look.
using ObjectCall = void (*)(void*);
ObjectCall qpdf_function(const char* symbol) {
    if (void* next = dlsym(RTLD_NEXT, symbol)) return reinterpret_cast<ObjectCall>(next);
    struct Search {
        const char* symbol;
        void* found;
    } search{symbol, nullptr};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libqpdf.so")) return 0;
            auto* search = static_cast<Search*>(out);
            if (void* library = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD)) {
                search->found = dlsym(library, search->symbol);
                dlclose(library);
            }
            return 1;
        },
        &search);
    if (!search.found) std::abort();
    return reinterpret_cast<ObjectCall>(search.found);
}

// Calls qpdf's own `symbol` on `object` with no allocation failed meanwhile.
template <const char* symbol>
void sheltered_call(void* object) {
    static const ObjectCall call = qpdf_function(symbol);
    struct Shelter {
        Shelter() { ++sheltered; }
        ~Shelter() { --sheltered; }
    } shelter;
    call(object);
}

constexpr char kWrite[] = "_ZN10QPDFWriter5writeEv";  // QPDFWriter::write()
constexpr char kDestroy[] = "_ZN4QPDFD1Ev";           // QPDF::~QPDF()

}  // namespace

extern "C" __attribute__((visibility("default"))) void velmora_fault_new_arm(long k) {
    failing.store(0);
    counted.store(0);
    failing.store(k);
}

extern "C" __attribute__((visibility("default"))) long velmora_fault_new_count() { return counted.load(); }

extern "C" __attribute__((visibility("default"))) void _ZN10QPDFWriter5writeEv(void* writer) {
    sheltered_call<kWrite>(writer);
}
extern "C" __attribute__((visibility("default"))) void _ZN4QPDFD1Ev(void* pdf) { sheltered_call<kDestroy>(pdf); }

void* operator new(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = allocate_aligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = allocate_aligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate_aligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate_aligned(size, align);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
