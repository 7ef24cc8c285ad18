// Test-control interface (velmora_standin.h).
#include <cstring>

#include "standin.h"
#include "state.h"
#include "velmora_standin.h"

using namespace velmora::standin;

namespace {

std::string str(const char* text) { return text ? text : ""; }

template <typename F>
auto locked(F f) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return f(s);
}

}  // namespace

extern "C" {

int velmora_standin_journal_count(void) {
    return locked([](State& s) { return static_cast<int>(s.journal.size()); });
}

const char* velmora_standin_journal_entry(int index) {
    return locked([index](State& s) -> const char* {
        return index >= 0 && static_cast<std::size_t>(index) < s.journal.size() ? s.journal[index].c_str() : nullptr;
    });
}

void velmora_standin_journal_clear(void) {
    locked([](State& s) { s.journal.clear(); });
}

void velmora_standin_journal_set_enabled(int enabled) { state().journal_on.store(enabled != 0); }

int velmora_standin_domain_initialized(void) {
    return locked([](State& s) { return s.domain.up ? 1 : 0; });
}

int velmora_standin_domain_init_count(void) {
    return locked([](State& s) { return s.domain.init_count; });
}

const char* velmora_standin_domain_exe_path(void) {
    return locked([](State& s) { return s.domain.exe_path.c_str(); });
}

const char* velmora_standin_domain_name(void) {
    return locked([](State& s) { return s.domain.name.c_str(); });
}

int velmora_standin_domain_property_count(void) {
    return locked([](State& s) { return static_cast<int>(s.domain.properties.size()); });
}

const char* velmora_standin_domain_property_key(int index) {
    return locked([index](State& s) -> const char* {
        auto& p = s.domain.properties;
        return index >= 0 && static_cast<std::size_t>(index) < p.size() ? p[index].first.c_str() : nullptr;
    });
}

const char* velmora_standin_domain_property_value(int index) {
    return locked([index](State& s) -> const char* {
        auto& p = s.domain.properties;
        return index >= 0 && static_cast<std::size_t>(index) < p.size() ? p[index].second.c_str() : nullptr;
    });
}

long long velmora_standin_live_handles(void) { return live_handles(); }

void* velmora_standin_new_object(const char* dotnet_type_name) {
    try {
        return make_handle(std::make_shared<Object>(str(dotnet_type_name)));
    } catch (...) {
        return nullptr;
    }
}

const char* velmora_standin_handle_type_name(void* handle) {
    ObjectPtr object = try_deref(handle);
    return object ? object->type_name().c_str() : nullptr;
}

long long velmora_standin_type_key(const char* dotnet_type_name) {
    try {
        return type_key(str(dotnet_type_name));
    } catch (...) {
        return 0;
    }
}

void velmora_standin_throw_next(const char* type_full_name, const char* method, const char* exception_type,
                                const char* message) {
    try {
        state().arm({str(type_full_name), str(method), str(exception_type), str(message)});
    } catch (...) {
    }
}

void* velmora_standin_callback(const char* assembly, const char* name) {
    Assembly* a = assembly ? find_assembly(assembly) : nullptr;
    if (!a || !name) return nullptr;
    for (int i = 0; i < static_cast<int>(Callback::count); ++i) {
        auto which = static_cast<Callback>(i);
        if (std::strcmp(name, callback_setter_name(which)) == 0) return a->callback(which);
    }
    return nullptr;
}

int velmora_standin_init_services_count(const char* assembly) {
    Assembly* a = assembly ? find_assembly(assembly) : nullptr;
    return a ? a->init_services_count() : 0;
}

}  // extern "C"
