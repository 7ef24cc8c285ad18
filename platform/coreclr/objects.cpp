// Object model: .NET objects behind opaque handles.
//
// A handle is an id, never reused, cast to a pointer: a stale or forged
// handle is always recognised as unknown instead of aliasing a newer object.
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "standin.h"
#include "gen/object_counts.h"

namespace velmora::standin {

namespace {

struct TypeEntry {
    const std::string* name;
    int64_t key;
};

struct Objects {
    std::mutex mutex;
    uintptr_t next_handle = 0x10000;
    std::unordered_map<uintptr_t, ObjectPtr> handles;
    // Keyed by views of the names they own: a known name is found without a copy.
    std::unordered_map<std::string_view, TypeEntry> type_keys;
    std::atomic<int32_t> next_identity{0x2a000};
};

thread_local uint64_t made_here = 0;

Objects& objects() {
    static auto* instance = new Objects;  // never destroyed: used at process exit
    return *instance;
}

// A slot of a thread's entries seen last, by a hash of the name's length
// and a few of its last letters (the names share long prefixes).
std::size_t seen_slot(std::string_view name) {
    const std::size_t n = name.size();
    if (n == 0) return 0;
    auto at = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(name[i])); };
    return (n * 131 + at(n - 1) * 31 + at(n / 2) * 7 + at(n * 3 / 4)) & 63;
}

// The process's one copy of a type name, with its key. The entries never
// go, so that those a thread saw last are found again there without the lock.
TypeEntry type_entry(std::string_view type_name) {
    thread_local TypeEntry seen[64] = {};
    TypeEntry& last = seen[seen_slot(type_name)];
    if (last.name && *last.name == type_name) return last;
    Objects& o = objects();
    std::lock_guard lock(o.mutex);
    if (auto it = o.type_keys.find(type_name); it != o.type_keys.end()) return last = it->second;
    auto name = std::make_unique<std::string>(type_name);  // never freed, as the entry
    TypeEntry entry{name.get(), 0x7e0000 + static_cast<int64_t>(o.type_keys.size()) + 1};
    o.type_keys.emplace(*name, entry);
    name.release();
    return last = entry;
}

int32_t new_identity() { return objects().next_identity.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

Object::Object(std::string_view type_name) : identity_(new_identity()) {
    TypeEntry entry = type_entry(type_name);
    type_name_ = entry.name;
    type_key_ = entry.key;
    ++made_here;
}

Object::Object(const Object& other)
    : type_name_(other.type_name_), type_key_(other.type_key_), identity_(new_identity()), disposed_(other.disposed_) {
    ++made_here;
}

uint64_t objects_made_on_this_thread() { return made_here; }

std::u16string Object::to_string() const { return utf8_to_utf16(*type_name_); }
int32_t Object::hash_code() const { return identity_; }
bool Object::equals(const Object& other) const { return this == &other; }
void Object::dispose() { disposed_ = true; }
std::shared_ptr<Object> Object::clone() const { return std::make_shared<Object>(*this); }

int64_t type_key(std::string_view type_name) { return type_entry(type_name).key; }

void* make_handle(ObjectPtr object) {
    if (!object) return nullptr;
    object->handle_made();
    try {
        Objects& o = objects();
        std::lock_guard lock(o.mutex);
        uintptr_t id = o.next_handle;
        o.handles.emplace(id, object);
        o.next_handle += 0x10;
        return reinterpret_cast<void*>(id);
    } catch (...) {
        object->handle_freed();
        throw;
    }
}

ObjectPtr try_deref(void* handle) noexcept {
    if (!handle) return nullptr;
    Objects& o = objects();
    std::lock_guard lock(o.mutex);
    auto it = o.handles.find(reinterpret_cast<uintptr_t>(handle));
    return it == o.handles.end() ? nullptr : it->second;
}

ObjectPtr deref(void* handle) {
    ObjectPtr object = try_deref(handle);
    if (!object) throw_null_reference();
    return object;
}

bool free_handle(void* handle) {
    ObjectPtr released;  // the object may die here: outside the lock
    {
        Objects& o = objects();
        std::lock_guard lock(o.mutex);
        auto it = o.handles.find(reinterpret_cast<uintptr_t>(handle));
        if (it == o.handles.end()) return false;
        released = std::move(it->second);
        o.handles.erase(it);
    }
    released->handle_freed();
    return true;
}

namespace {

thread_local int call_depth = 0;
thread_local Assembly* calling = nullptr;
thread_local std::vector<ObjectPtr>* waiting = nullptr;

}  // namespace

void release_after_call(ObjectPtr object) noexcept {
    if (!object) return;
    if (call_depth > 0) {
        try {
            if (!waiting) waiting = new std::vector<ObjectPtr>;
            waiting->push_back(std::move(object));
            return;
        } catch (...) {
            // no room to wait: released now
        }
    }
    object.reset();
}

Assembly* calling_assembly() noexcept { return calling; }

detail::CallScope::CallScope(Assembly& assembly) noexcept : outer_(calling) {
    ++call_depth;
    calling = &assembly;
}

detail::CallScope::~CallScope() {
    calling = outer_;
    if (call_depth > 1 || !waiting) {
        --call_depth;
        return;
    }
    // Releasing may queue more: the depth stays held until none is left.
    while (!waiting->empty()) {
        ObjectPtr last = std::move(waiting->back());
        waiting->pop_back();
        last.reset();
    }
    --call_depth;
}

long long live_handles() {
    Objects& o = objects();
    std::lock_guard lock(o.mutex);
    return static_cast<long long>(o.handles.size());
}

}  // namespace velmora::standin
