// Registry of shim classes. Tables link themselves in while the library
// loads; the name index is built on the first lookup.
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "standin.h"

namespace velmora::standin {

namespace {

// Constant-initialised, so registrars of any translation unit can use it.
const ShimClass* g_first_class = nullptr;

[[noreturn]] void registry_fault(const char* what, const char* type, const char* method) {
    std::fprintf(stderr, "velmora stand-in: %s: %s%s%s\n", what, type, method ? "::" : "", method ? method : "");
    std::abort();
}

using ClassIndex = std::unordered_map<std::string_view, const ShimClass*>;

const ClassIndex& class_index() {
    static const ClassIndex* index = [] {
        auto* map = new ClassIndex;
        for (const ShimClass* c = g_first_class; c; c = c->next) {
            if (!map->emplace(c->type_name, c).second) registry_fault("shim class declared twice", c->type_name, nullptr);
        }
        return map;
    }();
    return *index;
}

}  // namespace

ShimClassRegistrar::ShimClassRegistrar(ShimClass& cls) noexcept {
    for (std::size_t i = 0; i < cls.method_count; ++i) {
        const ShimMethod& m = cls.methods[i];
        if (!m.bind(&cls, &m)) registry_fault("shim table entry registered twice", cls.type_name, m.name);
    }
    cls.next = g_first_class;
    g_first_class = &cls;
}

const ShimClass* find_shim_class(std::string_view type_name) {
    const ClassIndex& index = class_index();
    auto it = index.find(type_name);
    return it == index.end() ? nullptr : it->second;
}

const ShimMethod* find_shim_method(const ShimClass& cls, std::string_view method) {
    for (std::size_t i = 0; i < cls.method_count; ++i) {
        if (method == cls.methods[i].name) return &cls.methods[i];
    }
    return nullptr;
}

}  // namespace velmora::standin
