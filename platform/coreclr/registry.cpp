// Registry of shim classes. Tables link themselves in while the library
// loads; the name index is built on the first lookup, after the test
// libraries are loaded, so that the shim classes they bring link in too.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unordered_map>

#include "standin.h"

namespace velmora::standin {

namespace {

// Constant-initialised, so registrars of any translation unit can use it.
const ShimClass* g_first_class = nullptr;

// Ends the process, so callers need no path for a broken registry. Without a method the message
// names the type alone; with one it reads Type::Method.
[[noreturn]] void registry_fault(const char* what, const char* type, const char* method) {
    std::fprintf(stderr, "velmora stand-in: %s: %s%s%s\n", what, type, method ? "::" : "", method ? method : "");
    std::abort();
}

// Each library stays loaded: its shim tables stay registered.
void load_libraries(const char* list) {
    std::string_view rest(list);
    while (!rest.empty()) {
        // The list is split at colons and empty entries are skipped, so "a.so::b.so" loads two
        // libraries.
        std::size_t colon = rest.find(':');
        std::string path(rest.substr(0, colon));
        // The last entry needs its own case: npos + 1 wraps to 0, and taking the rest from there
        // would repeat the same entry for ever.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (path.empty()) continue;
        // The static constructors of a library run during dlopen, and that is when its registrars
        // link their classes in. RTLD_NOW makes an unresolved symbol fail here and not at a later
        // call.
        if (!dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            std::fprintf(stderr, "velmora stand-in: cannot load test library: %s\n", dlerror());
            std::abort();
        }
    }
}

// Keyed by name, or by "<assembly>|<name>" for a class of one assembly.
using ClassIndex = std::unordered_map<std::string, const ShimClass*>;

std::string class_key(std::string_view assembly, std::string_view type_name) {
    return std::string(assembly) + "|" + std::string(type_name);
}

const ClassIndex& class_index() {
    // Built once, by the first caller, while other threads wait on the static's initialisation.
    // The map is never freed, so lookups during process exit still find it. A class linked in
    // after this point is not in the index.
    static const ClassIndex* index = [] {
        load_test_libraries();
        auto* map = new ClassIndex;
        for (const ShimClass* c = g_first_class; c; c = c->next) {
            std::string key = c->assembly ? class_key(c->assembly, c->type_name) : std::string(c->type_name);
            // emplace refuses an existing key, which reveals a duplicate. A class of one assembly
            // and a general class of the same name have different keys and can stand side by side.
            if (!map->emplace(std::move(key), c).second)
                registry_fault("shim class declared twice", c->type_name, nullptr);
        }
        return map;
    }();
    return *index;
}

}  // namespace

void load_test_libraries() {
    static const bool loaded = [] {
        if (const char* list = std::getenv("VELMORA_STANDIN_TEST_LIBRARIES")) load_libraries(list);
        return true;
    }();
    (void)loaded;
}

// Puts the class at the head of the list with two assignments and no allocation. The list holds
// the address, so the class object must live as long as the registry is used.
ShimClassRegistrar::ShimClassRegistrar(ShimClass& cls) noexcept {
    cls.next = g_first_class;
    g_first_class = &cls;
}

void bind_shim(ShimBinding& binding, const ShimClass& owner, const ShimMethod& method) {
    // Once an entry is bound, later calls skip the mutex. The acquire pairs with the release
    // below, so a thread that sees the method also sees its owner.
    if (binding.method.load(std::memory_order_acquire) != &method) {
        static std::mutex mutex;
        std::lock_guard lock(mutex);
        const ShimMethod* bound = binding.method.load(std::memory_order_relaxed);
        if (!bound) {
            // The owner is stored before the method is released; in the other order a thread could
            // see the method and still read an empty owner.
            binding.owner.store(&owner, std::memory_order_relaxed);
            binding.method.store(&method, std::memory_order_release);
            return;
        }
        // Another thread may have bound the same method while this one waited for the mutex. That
        // is no conflict, so it goes on to the owner check.
        if (bound != &method) registry_fault("shim table entry registered twice", owner.type_name, method.name);
    }
    if (binding.owner.load(std::memory_order_relaxed) != &owner)
        registry_fault("shim table entry registered twice", owner.type_name, method.name);
}

// Finds classes registered without an assembly; one tied to an assembly is stored under its
// combined key and needs the overload below.
const ShimClass* find_shim_class(std::string_view type_name) {
    const ClassIndex& index = class_index();
    auto it = index.find(std::string(type_name));
    return it == index.end() ? nullptr : it->second;
}

const ShimClass* find_shim_class(std::string_view assembly, std::string_view type_name) {
    const ClassIndex& index = class_index();
    auto it = index.find(class_key(assembly, type_name));
    // The class of the given assembly wins; a general class of that name serves when there is
    // none.
    if (it == index.end()) it = index.find(std::string(type_name));
    return it == index.end() ? nullptr : it->second;
}

// Returns a pointer into the class's own table, the first entry if a name occurs twice, or null
// when none matches.
const ShimMethod* find_shim_method(const ShimClass& cls, std::string_view method) {
    for (std::size_t i = 0; i < cls.method_count; ++i) {
        if (method == cls.methods[i].name) return &cls.methods[i];
    }
    return nullptr;
}

}  // namespace velmora::standin
