/*
 * Keeps the state of generated objects, a sorted list of named properties and a list of items, and
 * serves the typed accessors that the shims call with handles. An accessor turns its handle into
 * an object with self(), which refuses closed objects, and then reads or stores through the
 * property functions. Storing a value interns its name, reads deferred contents first when needed,
 * adopts an incoming child, changes the list under the object's lock and lets the replaced child
 * go once that lock is free. Owner links, holds and the objects held up by handles change together
 * under one process-wide lock. Tables of types, names, makers and watch counts are shared by all
 * threads, so callbacks into other code mostly run after the table's lock is released.
 */
#include "gen/shim_support.h"
#include "gen/object_counts.h"
#include "gen_model_keys.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <shared_mutex>
#include <thread>
#include <utility>
#include <unordered_map>
#include <unordered_set>

namespace velmora::standin::gen {

namespace {

// The mutex guards the three fields below it. It is not recursive, so code that holds it must not
// call find_type or construct a TypeInfo.
struct TypeTable {
    std::mutex mutex;
    // Points at the registered TypeInfo objects without owning them; a later registration under
    // the same name replaces the earlier one.
    std::unordered_map<std::string, const TypeInfo*> types;
    // is_assignable's answers by "type\0target", forgotten when a type registers
    std::unordered_map<std::string, bool> assignable;
    // Goes up by one with each registration, so that is_assignable can tell whether the table
    // changed while it walked without the lock.
    uint64_t generation = 0;
};

TypeTable& type_table() {
    static auto* table = new TypeTable;  // never destroyed: shims may run at exit
    return *table;
}

// Takes the table's lock for this one lookup, which is why is_assignable gives the lock up before
// it walks the bases.
const TypeInfo* find_type(std::string_view name) {
    TypeTable& table = type_table();
    std::lock_guard lock(table.mutex);
    auto it = table.types.find(std::string(name));
    return it == table.types.end() ? nullptr : it->second;
}

// The callback-table entry `entry` of sub-table `group` that the calling
// module handed over, or null.
void* table_entry(const Call& call, int group, int entry) {
    // The table is an array of groups and each group an array of functions. A missing table or
    // group gives null, while the entry index itself is not checked, so it must lie within its
    // group.
    auto** table = static_cast<void***>(call.assembly.callback(Callback::static_table));
    if (!table || !table[group]) return nullptr;
    return table[group][entry];
}

// Positions in the callback table: group 1 entry 0 is called with a handle and a type key to write
// an object, group 3 entry 2 without arguments to get None.
constexpr int kWriteGroup = 1, kWriteObject = 0;
constexpr int kObjectGroup = 3, kGetNone = 2;

// Nothing is converted: a property that holds an int64_t and is read as a double gives the
// fallback, not the number.
template <typename T>
T value_as(const Value& value, T fallback) {
    if (auto* v = std::get_if<T>(&value)) return *v;
    return fallback;
}

// Turns text stored at one, two or four bytes per character, as `kind` says, into UTF-16. A null
// argument, a null buffer or a length of zero or less gives an empty text, so callers that must
// tell null from empty test the length first, as text_value does.
std::u16string copy_text(const StringArg* arg) {
    std::u16string text;
    if (!arg || arg->length <= 0 || !arg->data) return text;
    text.reserve(static_cast<std::size_t>(arg->length));
    for (int32_t i = 0; i < arg->length; ++i) {
        uint32_t c;
        switch (arg->kind) {
        case 1: c = static_cast<const uint8_t*>(arg->data)[i]; break;
        case 2: c = static_cast<const uint16_t*>(arg->data)[i]; break;
        default: c = static_cast<const uint32_t*>(arg->data)[i]; break;
        }
        // Characters beyond the 16-bit range become a surrogate pair. U+1F600 less 0x10000 is
        // 0xF600; its upper bits 0x3D give 0xD83D and its lower ten bits 0x200 give 0xDE00. The
        // text then has more units than `length`, so the reserved room is only a first estimate.
        if (c >= 0x10000) {
            c -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(c));
        }
    }
    return text;
}

// Copies the bytes, so the caller's buffer need not outlive the call.
Value record_value(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

Value handle_value(void* handle) { return deref(handle); }

Value variant_value(const VariantArg* arg) {
    // Objects (kind 0) and structs (kind 1) are kept; Python values are not.
    if (arg && (arg->kind == 0 || arg->kind == 1) && arg->value) return deref(arg->value);
    return std::monostate{};
}

}  // namespace

// Stores its own address in the table, so a TypeInfo has to stay where it is for as long as types
// are looked up. Cached answers are dropped because a "no" may have come from a base that was not
// registered yet.
TypeInfo::TypeInfo(const char* name_, const char* base_, std::initializer_list<const char*> interfaces_)
    : name(name_), base(base_), interfaces(interfaces_) {
    TypeTable& table = type_table();
    std::lock_guard lock(table.mutex);
    table.types[name] = this;
    table.assignable.clear();
    ++table.generation;
}

// Walks the names of bases and interfaces from `type_name` until `target` turns up. A name is
// compared before it is looked up, so a type is assignable to itself, and to a base it names, even
// when neither is registered. Names seen before are skipped, which ends the walk when interfaces
// are reached by several paths.
bool is_assignable(std::string_view type_name, std::string_view target) {
    TypeTable& table = type_table();
    std::string key;
    key.reserve(type_name.size() + 1 + target.size());
    // The zero character keeps the two names apart: without it "AB" with "C" and "A" with "BC"
    // would share one key.
    key.append(type_name).push_back('\0');
    key.append(target);
    uint64_t generation;
    {
        std::lock_guard lock(table.mutex);
        if (auto it = table.assignable.find(key); it != table.assignable.end()) return it->second;
        // Remembered under the same lock as the failed cache lookup, so any registration from here
        // on shows as a different number below.
        generation = table.generation;
    }
    bool found = false;
    std::vector<std::string> pending{std::string(type_name)};
    std::unordered_set<std::string> seen;
    while (!pending.empty() && !found) {
        std::string name = std::move(pending.back());
        pending.pop_back();
        if (name == target) found = true;
        else if (!seen.insert(name).second) continue;
        else if (const TypeInfo* info = find_type(name)) {
            if (info->base) pending.emplace_back(info->base);
            for (const char* interface : info->interfaces) pending.emplace_back(interface);
        }
    }
    std::lock_guard lock(table.mutex);
    // A type registered during the walk may have changed the answer, so this one is returned but
    // not cached.
    if (table.generation != generation) return found;
    if (table.assignable.size() >= (std::size_t{1} << 16)) table.assignable.clear();  // names are a fixed few
    // If another thread stored the same question meanwhile, emplace leaves that entry alone.
    table.assignable.emplace(std::move(key), found);
    return found;
}

namespace {

// Property names whose value an object only refers to: another object holds
// it (idl/presentation/model.refs).
bool refers_to_other(const std::string& name) {
    // Built once, at the first call. It is consulted when a name gets its table entry, and the
    // answer is kept there as the entry's `reference` flag.
    static const std::unordered_set<std::string> names(std::begin(prop::kReferences), std::end(prop::kReferences));
    return names.count(name) != 0;
}

// Entries live on the heap and are never removed, so a reference to a PropertyName stays good
// while the process runs, even when the map grows. A name has one entry, which is why other code
// may compare names by address.
struct PropertyNames {
    std::shared_mutex mutex;  // names are only added: most lookups find one under the shared lock
    std::unordered_map<std::string_view, std::unique_ptr<PropertyName>> names;  // keys view the entries' names
};

PropertyNames& property_names() {
    static auto* names = new PropertyNames;  // never destroyed: objects may die at exit
    return *names;
}

std::atomic<OwnershipHook> ownership_hook{nullptr};

// The lock of every object's holds and of the owners they change with: a
// byte, as an object's own (taken for a few instructions at each change of
// owner, a library call each way as a std::mutex). Constant-initialised and
// trivially destroyed: objects may die at exit.
ObjectLock hold_guard;
// Guards owner changes together with m_holds and m_held_owner. The lock is not recursive: a thread
// that takes it twice waits for itself, so hold() expects it taken while drop_hold() takes it
// itself.
ObjectLock& hold_lock() { return hold_guard; }
// Depth of the OwnershipPause objects alive on this thread. While it is above zero adopt() does
// nothing here; other threads, and let_go(), are not affected.
thread_local int ownership_paused = 0;
std::atomic<uint64_t> owners_changed{0};

// The child whose owner field is `child_owner` no longer has `owner` as its
// owner; counted unless the child goes too (`counted` false).
void release_owner(GenObject* owner, std::atomic<GenObject*>& child_owner, bool counted = true) {
    // Clears the field only if it still names `owner`, so a child that another object has taken
    // over meanwhile keeps its new owner and nothing is counted.
    if (child_owner.compare_exchange_strong(owner, nullptr) && counted)
        owners_changed.fetch_add(1, std::memory_order_acq_rel);
}

// Null for a value that is no object, for a null object and for an object that is not a generated
// one, so callers need a single test.
GenObject* as_gen(const Value& value) {
    auto* held = std::get_if<ObjectPtr>(&value);
    return held && *held ? (*held)->generated() : nullptr;
}

// Objects whose last reference a destructor let go wait in a list threaded
// through themselves until the outermost destructor on the thread releases
// them one by one: a chain of any length is freed without a recursion as
// deep as the chain, and without allocating (a destructor cannot fail).
thread_local GenObject* release_head = nullptr;
// True while an object's destructor is running on this thread; nested destructors see it and leave
// the queue to the outermost one.
thread_local bool releasing = false;

}  // namespace

namespace {

// Looks the name up under the shared lock and adds it under the exclusive one if it is new. The
// entry is filled in completely before it enters the map, so readers never meet it without its
// `reference` flag.
const PropertyName& property_name_in_table(std::string_view name) {
    PropertyNames& table = property_names();
    {
        std::shared_lock lock(table.mutex);
        if (auto it = table.names.find(name); it != table.names.end()) return *it->second;
    }
    std::unique_lock lock(table.mutex);
    // Looked up again because another thread may have added the name between the two locks.
    if (auto it = table.names.find(name); it != table.names.end()) return *it->second;
    std::unique_ptr<PropertyName> entry(new PropertyName{std::string(name), false});
    entry->reference = refers_to_other(entry->name);
    // The view is taken before the entry is moved into the map. It stays valid because moving the
    // unique_ptr does not move the PropertyName it points to.
    const std::string_view key = entry->name;
    return *table.names.emplace(key, std::move(entry)).first->second;  // nothing stored when it fails
}

}  // namespace

// A small cache per thread in front of the table, so that repeated names take no lock.
const PropertyName& property_name(std::string_view name) {
    // The entry a thread found last for text at the same address, when the
    // text is still its name: most callers name properties by literals.
    struct Seen {
        const char* text = nullptr;
        const PropertyName* name = nullptr;
    };
    constexpr int kBits = 7;
    thread_local Seen seen[1 << kBits];
    // The top seven bits of the product pick one of 128 slots. Two addresses that meet in a slot
    // simply push each other out.
    Seen& last = seen[(reinterpret_cast<uintptr_t>(name.data()) * 0x9E3779B97F4A7C15ull) >> (64 - kBits)];
    // The text is compared too, since a buffer at the same address may hold another name by now.
    // The test of last.name covers a fresh slot, whose null text would match a view without data.
    if (last.text == name.data() && last.name && last.name->name == name) return *last.name;
    const PropertyName& found = property_name_in_table(name);
    last = {name.data(), &found};
    return found;
}

// Finds a name by the address of its text alone and never compares the characters. It must
// therefore get text that stays in place unchanged while the process runs; a reused buffer would
// be answered with its old name. Equal literals at two addresses take two slots but lead to the
// same PropertyName.
const PropertyName& literal_name(const char* literal) {
    // Open addressing by the literal's address; a slot, once given a
    // literal, keeps it. A slot whose name is not yet filled in, or a full
    // run, is answered by the table of names.
    struct Slot {
        std::atomic<const char*> literal{nullptr};
        std::atomic<const PropertyName*> name{nullptr};
    };
    constexpr int kBits = 13;  // more slots than there are keys
    static Slot slots[1 << kBits];
    std::size_t at = static_cast<std::size_t>((reinterpret_cast<uintptr_t>(literal) * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    // Looks at no more than 16 neighbouring slots, wrapping from 8191 to 0, and then falls back to
    // the slower lookup.
    for (int probe = 0; probe < 16; ++probe, at = (at + 1) & ((1 << kBits) - 1)) {
        Slot& slot = slots[at];
        const char* held = slot.literal.load(std::memory_order_acquire);
        if (!held) {
            // Looked up before the slot is claimed, so that a claimed slot waits only for the
            // store below to get its name.
            const PropertyName& name = property_name(literal);
            // When another thread claims the slot first, the exchange puts that thread's literal
            // into `held`, and the comparison below decides between using this slot and moving on.
            if (slot.literal.compare_exchange_strong(held, literal, std::memory_order_acq_rel)) {
                slot.name.store(&name, std::memory_order_release);
                return name;
            }
        }
        if (held == literal) {
            if (const PropertyName* name = slot.name.load(std::memory_order_acquire)) return *name;
            // This literal's slot is claimed but its name is not stored yet; no later slot can
            // help.
            break;
        }
    }
    return property_name(literal);
}

// Sorts the rows once so that find() can search by halves, and notes whether any row makes its
// value on demand, which spares properties() a pass over tables that have no such row.
UnsetTable::UnsetTable(std::initializer_list<UnsetRow> rows) {
    m_rows.reserve(rows.size());
    for (const UnsetRow& row : rows) {
        m_rows.emplace_back(&property_name(row.name), row);
        m_makes = m_makes || row.make;
    }
    std::sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) { return shorter_first(a.first->name, b.first->name); });
}

// Sorting and searching must use this same order. It is not alphabetical: "Width" comes before
// "Height" because five characters are fewer than six.
bool UnsetTable::shorter_first(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a.compare(b) < 0;  // most names differ in length
}

const UnsetRow* UnsetTable::find(std::string_view name) const {
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), name,
                               [](const auto& row, std::string_view wanted) { return shorter_first(row.first->name, wanted); });
    return it != m_rows.end() && it->first->name == name ? &it->second : nullptr;
}

namespace {

// The class answers `value` itself: the very value (a not-defined NaN bit for bit).
bool same_as_unset(const Value& value, const Value& unset) {
    // Values of different kinds never match, so an integer 0 is not the same as a double 0.0.
    // Doubles are compared by their bits because a NaN is unequal to itself under ==, and because
    // 0.0 and -0.0 have to stay distinct.
    if (value.index() != unset.index()) return false;
    if (auto* number = std::get_if<double>(&value)) return std::memcmp(number, &std::get<double>(unset), sizeof(double)) == 0;
    return value == unset;
}

// Marks a property that was taken away although its class answers it. The entry stays in the list,
// so code that walks m_properties has to skip it.
bool removed(const Value& value) { return std::holds_alternative<Unheld>(value); }

// One maker at a time: the objects the first one sets are those every reader gets.
std::recursive_mutex& make_lock() {
    // Recursive because a maker, or the reading of deferred contents, may itself read another
    // property that has to be made on the same thread.
    static auto* lock = new std::recursive_mutex;  // never destroyed: objects may be read at exit
    return *lock;
}

}  // namespace

void set_ownership_hook(OwnershipHook hook) { ownership_hook.store(hook); }

namespace {
std::atomic<PropertyWatch> property_watch{nullptr};
std::atomic<PropertyWatchAsks> property_watch_asks{nullptr};
std::atomic<uint32_t> watch_generation{1};
// The sum of the counts of all live objects; zero lets any_watched_holder answer without taking a
// lock.
std::atomic<std::size_t> watched_count{0};
// The live objects that hold a watched value (few: most documents hold none).
std::mutex& holders_lock() {
    static auto* lock = new std::mutex;  // never destroyed: objects may be released at exit
    return *lock;
}
std::unordered_set<const GenObject*>& watched_holders() {
    static auto* holders = new std::unordered_set<const GenObject*>;
    return *holders;
}
std::atomic<uint64_t> copies_made{0};
std::atomic<OwnersMovedHook> owners_moved_hook{nullptr};
thread_local GenObject* watched = nullptr;

// Asks `watch` about a property of `object`, which watched_object() gives meanwhile.
int ask_watch(PropertyWatch watch, GenObject& object, const std::string& name, const Value& before, const Value& after) {
    // The outer object is put back afterwards, so a watch that causes a further question on this
    // thread finds its own object again.
    GenObject* outer = std::exchange(watched, &object);
    const int change = watch(object.type_name(), name, before, after);
    watched = outer;
    return change;
}

// The watch when it asks about properties of `key`, else null.
PropertyWatch watch_of(const PropertyName& key) {
    PropertyWatch watch = property_watch.load(std::memory_order_acquire);
    if (!watch) return nullptr;
    const uint32_t generation = watch_generation.load(std::memory_order_acquire);
    // One word holds the cached answer: the lowest bit says whether the watch asks about the name,
    // the bits above say for which generation. In generation 3 a yes is stored as 7, and 7 >> 1
    // gives 3 again. Threads that compute it at the same time store the same kind of answer, so
    // relaxed access is enough.
    uint32_t known = key.watch_asks.load(std::memory_order_relaxed);
    if (known >> 1 != generation) {
        PropertyWatchAsks asks = property_watch_asks.load(std::memory_order_acquire);
        // Without a function to ask, every name counts as watched.
        known = generation << 1 | (!asks || asks(key.name) ? 1 : 0);
        key.watch_asks.store(known, std::memory_order_relaxed);
    }
    return known & 1 ? watch : nullptr;
}
}  // namespace

GenObject* watched_object() { return watched; }
void set_owners_moved_hook(OwnersMovedHook hook) { owners_moved_hook.store(hook); }

// The generation moves last, after both functions are in place, so that answers cached for the
// previous watch are not taken for answers of the new one.
void set_property_watch(PropertyWatch watch, PropertyWatchAsks asks) {
    property_watch_asks.store(asks);
    property_watch.store(watch);
    watch_generation.fetch_add(1, std::memory_order_acq_rel);  // every name is asked anew
}
std::size_t watched_values() { return watched_count.load(std::memory_order_acquire); }

bool any_watched_holder(const std::function<bool(const GenObject&)>& test) {
    if (watched_values() == 0) return false;
    // The lock stays taken while `test` runs, so a test that stored or released a watched value
    // would wait for itself in count_watched.
    std::lock_guard lock(holders_lock());
    for (const GenObject* holder : watched_holders())
        if (test(*holder)) return true;
    return false;
}

// Adds `change` to this object's count and to the total, and keeps the object in the set of
// holders exactly while its own count is not zero. Count and set change under one lock so that
// they agree.
void GenObject::count_watched(std::size_t change) {
    if (change == 0) return;  // a change of -1 wraps, as the sums do
    std::lock_guard lock(holders_lock());
    // Reduced to 16 bits after the addition, as the stored count is: a count of 3 and a change of
    // -1 give 3 + 65535 = 65538, which becomes 2.
    const uint16_t now = static_cast<uint16_t>(m_watched.fetch_add(static_cast<uint16_t>(change), std::memory_order_acq_rel) +
                                               static_cast<uint16_t>(change));
    if (now) watched_holders().insert(this);
    else watched_holders().erase(this);
    watched_count.fetch_add(change, std::memory_order_acq_rel);
}

uint64_t ownership_changes() { return owners_changed.load(std::memory_order_acquire); }
uint64_t object_copies() { return copies_made.load(std::memory_order_acquire); }

// Pauses may be nested. Each has to end on the thread that began it, because the depth belongs to
// the thread.
OwnershipPause::OwnershipPause() { ++ownership_paused; }
OwnershipPause::~OwnershipPause() { --ownership_paused; }

// Copies the values, not the objects they point to: both copies refer to the same children, and
// those keep the owner they had. The copy starts without the source's owner.
GenObject::GenObject(const GenObject& other) : Object(other), std::enable_shared_from_this<GenObject>() {
    other.settle();  // a copy of the contents read
    std::lock_guard lock(other.m_lock);
    m_properties = other.m_properties;
    m_items = other.m_items;
    // The watch is not asked about copied values, so the source's count is taken over as it
    // stands.
    count_watched(other.m_watched.load(std::memory_order_relaxed));
    copies_made.fetch_add(1, std::memory_order_relaxed);
}

// Clears the owner of the children this object owns and releases what it holds. A child that would
// die now is queued instead of destroyed, so in a chain of 100000 objects each destructor only
// queues the next one and the outermost frees them in its loop.
GenObject::~GenObject() {
    count_watched(-static_cast<std::size_t>(m_watched.load(std::memory_order_acquire)));
    const bool outermost = !releasing;
    releasing = true;
    auto take = [this](Value& value) noexcept {
        auto* object = std::get_if<ObjectPtr>(&value);
        if (!object || !*object) return;
        GenObject* child = (*object)->generated();
        if (child && child->owner() == this) {
            // a child that holds its owner up keeps it alive: this one is not held
            std::lock_guard lock(hold_lock());
            // A use count of 1 means the child goes together with its owner. Only a child that
            // lives on without an owner is counted, as only then can cached positions in the tree
            // be wrong.
            release_owner(this, child->m_owner, object->use_count() > 1);
        }
        if (child && object->use_count() == 1 && !child->m_release_hold) {
            // The child now holds the last reference to itself, which keeps it alive until the
            // loop below takes it from the list.
            child->m_release_hold = std::move(*object);
            child->m_release_next = release_head;
            release_head = child;
        } else {
            object->reset();  // held elsewhere too (what it releases now waits in the list)
        }
    };
    for (auto& [name, value] : m_properties) take(value);
    for (Value& value : m_items) take(value);
    if (!outermost) return;
    while (GenObject* next = release_head) {
        // The link is read before the release, because the object that carries it may be destroyed
        // by it.
        release_head = next->m_release_next;
        ObjectPtr last = std::move(next->m_release_hold);
        // `releasing` is still true here, so the destructor this runs adds to the list and
        // returns.
        last.reset();  // may queue what it held
    }
    releasing = false;
}

// Makes this object the owner of `child` whoever owned it before. The walk up refuses a circle: if
// A owns B, then B asking for A meets A on the way up and gets false. It begins at this object, so
// an object cannot own itself either.
bool GenObject::take_ownership(GenObject& child, bool checked) {
    for (GenObject* up = checked ? this : nullptr; up; up = up->owner())
        if (up == &child) return false;  // it would own itself
    change_owner(child, true, nullptr, this);
    return true;
}

// Keeps the owners of an object with handles alive. The first hold on an object takes a reference
// to its owner and passes one hold up; later holds only count. If A owns B and B owns C, a first
// handle on C gives each of them one hold, and a handle on B then raises B to 2 and leaves A at 1.
// The caller must have taken hold_lock().
void GenObject::hold(GenObject* object) noexcept {
    while (object && object->m_holds++ == 0) {
        GenObject* up = object->owner();
        if (!up) return;
        std::shared_ptr<GenObject> held = up->weak_from_this().lock();
        if (!held) return;  // the owner is going away
        object->m_held_owner = std::move(held);
        object = up;
    }
}

// Takes back one hold, and with an object's last hold the one it had passed to its owner, level by
// level. References are moved out under the lock and given up after it, because a destructor takes
// the same lock.
void GenObject::drop_hold(GenObject* object) noexcept {
    std::shared_ptr<GenObject> up;
    {
        std::lock_guard lock(hold_lock());
        if (--object->m_holds == 0) up = std::move(object->m_held_owner);
    }
    while (up) {
        std::shared_ptr<GenObject> next;
        {
            std::lock_guard lock(hold_lock());
            if (--up->m_holds == 0) next = std::move(up->m_held_owner);
        }
        release_after_call(std::move(up));
        up = std::move(next);
    }
}

// The one place where an object gets an owner or passes from one to another. Besides the link it
// moves the hold a child with handles had passed upwards: the new owner gets one before the old
// one loses it, so setting the same owner again never drops its count to zero.
void GenObject::change_owner(GenObject& child, bool from_any, GenObject* from, GenObject* to) {
    std::shared_ptr<GenObject> old;
    {
        std::lock_guard lock(hold_lock());
        GenObject* before = child.owner();
        // With `from_any` false the change happens only if `from` is still the owner, so letting
        // go of a child that has moved elsewhere does nothing.
        if (!from_any && before != from) return;
        child.m_owner.store(to, std::memory_order_release);
        if (before && before != to) owners_changed.fetch_add(1, std::memory_order_acq_rel);
        if (before != to)
            if (OwnersMovedHook hook = owners_moved_hook.load(std::memory_order_acquire)) hook(before, to);
        if (child.m_holds > 0) {
            old = std::move(child.m_held_owner);
            if (to)
                if (std::shared_ptr<GenObject> held = to->weak_from_this().lock()) {
                    child.m_held_owner = std::move(held);
                    hold(to);
                }
        }
    }
    if (!old) return;
    // Done after the lock is released: drop_hold takes it itself, and the release may destroy the
    // old owner.
    drop_hold(old.get());
    release_after_call(std::move(old));
}

// Every call needs a matching handle_freed, or the owners above this object stay alive.
void GenObject::handle_made() {
    std::lock_guard lock(hold_lock());
    hold(this);
}

void GenObject::handle_freed() noexcept { drop_hold(this); }

// Swaps the contents with the caller's vectors, which have to come in empty for the object to end
// up empty. The caller releases them after the lock is gone.
void GenObject::take_all(std::vector<std::pair<const PropertyName*, Value>>& properties, std::vector<Value>& items) {
    std::lock_guard lock(m_lock);
    properties.swap(m_properties);
    count_watched(-static_cast<std::size_t>(m_watched.load(std::memory_order_acquire)));  // none held now
    items.swap(m_items);
    m_items_version.fetch_add(1, std::memory_order_acq_rel);
}

// Drops the objects this one only refers to and returns the children it owns, so that a caller can
// go on with those. Numbers and texts in properties stay, but a list that does not own its items
// is emptied completely.
std::vector<std::shared_ptr<GenObject>> GenObject::drop_references() {
    // Declared before the lock and therefore destroyed after it.
    std::vector<Value> references;  // released outside the lock
    std::vector<std::shared_ptr<GenObject>> owned;
    std::lock_guard lock(m_lock);
    for (auto it = m_properties.begin(); it != m_properties.end();) {
        GenObject* child = as_gen(it->second);
        if (owns_named(*it->first)) {
            if (child && child->owner() == this) owned.push_back(child->shared_from_this());
            ++it;
        } else if (std::holds_alternative<ObjectPtr>(it->second)) {
            references.push_back(std::move(it->second));
            it = m_properties.erase(it);
        } else {
            ++it;
        }
    }
    if (!owns_items()) {
        for (Value& item : m_items) references.push_back(std::move(item));
        m_items.clear();
        m_items_version.fetch_add(1, std::memory_order_acq_rel);
    } else {
        for (const Value& item : m_items)
            if (GenObject* child = as_gen(item); child && child->owner() == this) owned.push_back(child->shared_from_this());
    }
    return owned;
}

void GenObject::close_tree() {
    // Each object of the tree, once closed, lets go of what it holds, and
    // what it owned is closed in turn: nothing of the tree but the objects
    // still held from outside stays, and those stay empty. One pass; an
    // object goes as soon as it is emptied, unless held from outside.
    m_closed.store(true, std::memory_order_release);
    std::vector<std::shared_ptr<GenObject>> pending;
    auto empty = [&](GenObject& object) {
        std::vector<std::pair<const PropertyName*, Value>> properties;  // released outside the object's lock
        std::vector<Value> items;
        object.take_all(properties, items);
        auto owned = [&](Value& value) {
            GenObject* child = as_gen(value);
            if (!child || child->owner() != &object) return;
            change_owner(*child, false, &object, nullptr);
            // Only the first to mark the child closed queues it, so a child that is already being
            // closed is not emptied a second time.
            if (!child->m_closed.exchange(true, std::memory_order_acq_rel))
                pending.push_back(std::static_pointer_cast<GenObject>(std::move(std::get<ObjectPtr>(value))));
        };
        for (auto& [name, value] : properties)
            if (object.owns_named(*name)) owned(value);
        if (object.owns_items())
            for (Value& item : items) owned(item);
    };
    empty(*this);
    while (!pending.empty()) {
        std::shared_ptr<GenObject> object = std::move(pending.back());
        pending.pop_back();
        empty(*object);
    }
}

// Makes this object the owner of a generated object stored in it. Properties pass `take_over`
// false and leave a child with the owner it has; items pass true and take it from any owner. The
// hook runs only when the owner really changed.
void GenObject::adopt(const Value& value, bool take_over) {
    if (ownership_paused) return;
    GenObject* child = as_gen(value);
    if (!child) return;
    GenObject* now = child->owner();
    if (now == this || (now && !take_over)) return;
    if (!take_ownership(*child)) return;
    if (OwnershipHook hook = ownership_hook.load()) hook(*this, *child);
}

// Does nothing if this object is no longer the owner.
void GenObject::let_go(const Value& value) {
    if (GenObject* child = as_gen(value)) change_owner(*child, false, this, nullptr);
}

namespace {

// As std::string's <, without a call: names are short and most differ in
// their first bytes.
bool name_less(std::string_view a, std::string_view b) {
    // Bytes are compared as unsigned, which matches the order of std::string. properties() counts
    // on that when it adds entries at the end of a std::map. A name that begins another one comes
    // first.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

template <typename Properties>
auto find_named(Properties& properties, std::string_view name) {
    // Gives the place where the name is or would be inserted, so a caller has to compare the name
    // before it uses the entry. The list must be sorted and its lock taken.
    return std::lower_bound(properties.begin(), properties.end(), name, [](const auto& property, std::string_view wanted) {
        return name_less(property.first->name, wanted);
    });
}

}  // namespace

std::vector<std::pair<const PropertyName*, Value>>::iterator GenObject::find_property(std::string_view name) {
    return find_named(m_properties, name);
}

std::vector<std::pair<const PropertyName*, Value>>::const_iterator GenObject::find_property(std::string_view name) const {
    return find_named(m_properties, name);
}

// A property removed from an object whose class answers it is kept as an
// Unheld value: it reads as never set.

const UnsetRow* GenObject::unset_row(std::string_view name) const {
    const UnsetTable* table = unset();
    return table && !closed() ? table->find(name) : nullptr;  // emptied: nothing answers
}

namespace {
thread_local const GenObject* reading_contents = nullptr;  // the object whose deferred contents this thread reads
}  // namespace

bool GenObject::waits_for_contents(std::string_view name) const {
    // The thread that is reading the contents is excluded, so that the reader can use the object
    // while it fills it.
    return deferred() && reading_contents != this && !held_at_once(name);
}

void GenObject::settle_deferred() const {
    if (reading_contents == this) return;
    // Other threads wait here until the contents are read and then leave at the next test. Callers
    // come without the object's own lock, because reading the contents stores properties under it.
    std::lock_guard making(make_lock());
    if (!deferred()) return;
    struct Reading {
        const GenObject* outer;
        std::atomic<bool>& deferred;
        // Runs on an exception as well, so the contents are tried once. The release store lets a
        // thread that sees the flag cleared see the contents too.
        ~Reading() {
            reading_contents = outer;
            deferred.store(false, std::memory_order_release);  // read, or failed for good
        }
    } reading{std::exchange(reading_contents, this), const_cast<std::atomic<bool>&>(m_deferred)};
    const_cast<GenObject*>(this)->read_deferred();
}

void GenObject::settle_for(std::string_view name) const {
    // A name that is already stored needs no reading, so setting it again leaves the rest
    // deferred.
    if (waits_for_contents(name) && !stores(name)) settle_deferred();
}

// Answers in this order: the stored value, with a removed one read as null; the class's fixed
// answer; a value made on demand; null. The last two steps that store something, making a value
// and reading deferred contents, run after the block so that the object's lock is free.
Value GenObject::get_named(std::string_view name) const {
    const UnsetRow* row = nullptr;
    {
        std::lock_guard lock(m_lock);
        auto it = find_named(m_properties, name);
        if (it != m_properties.end() && it->first->name == name) return removed(it->second) ? Value{} : it->second;
        if (!waits_for_contents(name)) {
            row = unset_row(name);
            if (!row) return Value{};
            if (!row->make) return row->value;
        }
    }
    if (row) return const_cast<GenObject*>(this)->make_unset(*row);
    settle_deferred();
    // Asks again at most once, since the contents no longer count as deferred for this thread.
    return get_named(name);
}

Value GenObject::make_unset(const UnsetRow& row) {
    std::lock_guard making(make_lock());
    const std::string& name = literal_name(row.name).name;  // rows name their properties by literals
    // Another thread may have made the value while this one waited for the lock. The maker stores
    // its result in the object, from where it is read below; if it stores nothing the answer is
    // null.
    if (!stores(name)) row.make(*this);
    std::lock_guard lock(m_lock);
    auto it = find_property(name);
    return it == m_properties.end() || it->first->name != name || removed(it->second) ? Value{} : it->second;
}

bool GenObject::has_named(std::string_view name) const {
    {
        std::lock_guard lock(m_lock);
        auto it = find_named(m_properties, name);
        if (it != m_properties.end() && it->first->name == name) return !removed(it->second);
        // A row that makes its value counts as present, without making it here.
        if (!waits_for_contents(name)) return unset_row(name) != nullptr;
    }
    settle_deferred();
    return has_named(name);
}

// Unlike has_named this is also true for a removed property, which keeps make_unset from bringing
// a removed value back.
bool GenObject::stores(std::string_view name) const {
    std::lock_guard lock(m_lock);
    auto it = find_property(name);
    return it != m_properties.end() && it->first->name == name;
}

void ObjectLock::wait() noexcept {
    for (int spins = 0;; ++spins) {
        // Tests with a plain load before the exchange, so that waiting threads do not keep writing
        // to the same memory. After 64 rounds the thread yields between tries.
        if (!m_held.load(std::memory_order_relaxed) && !m_held.exchange(true, std::memory_order_acquire)) return;
        if (spins >= 64) std::this_thread::yield();
    }
}

namespace {

// How many properties objects of a type came to hold, as far as their
// growth told (at most kMostFirst): an object's first property makes room
// for that many. By the address of the type's one name; a slot, once given
// a type, keeps it, and types past a full run get no hint.
constexpr std::size_t kMostFirst = 24;
// Only a hint for how much room to reserve; a count that is too small or too large changes memory
// use, not results.
struct PropertyCountHint {
    std::atomic<const std::string*> type{nullptr};
    std::atomic<uint8_t> count{0};
};
PropertyCountHint* property_count_hint(const std::string* type) {
    constexpr int kBits = 10;
    static PropertyCountHint hints[1 << kBits];
    std::size_t at = static_cast<std::size_t>((reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    for (int probe = 0; probe < 8; ++probe, at = (at + 1) & ((1 << kBits) - 1)) {
        PropertyCountHint& hint = hints[at];
        const std::string* held = hint.type.load(std::memory_order_acquire);
        // If another thread takes the slot first, `held` becomes its type, and the next test
        // accepts the slot when that is the same type.
        if (!held && hint.type.compare_exchange_strong(held, type, std::memory_order_acq_rel)) return &hint;
        if (held == type) return &hint;
    }
    return nullptr;
}

}  // namespace

// Inserts at the place find_property gave. The name must not be in the list yet and the object's
// lock must be taken.
void GenObject::insert_property(std::vector<std::pair<const PropertyName*, Value>>::iterator at, const PropertyName& key,
                                Value value) {
    // a quarter more room, not twice: most objects hold a few, set once
    if (std::size_t size = m_properties.size(); size == m_properties.capacity()) {
        // Makes room for 2 entries from 0, 12 from 8 and 52 from 40.
        std::size_t room = size + size / 4 + 2;
        if (PropertyCountHint* hint = property_count_hint(&type_name())) {
            const std::size_t seen = hint->count.load(std::memory_order_relaxed);
            // The hint is learnt when a list has to grow: the first object of a type grows at
            // sizes 0, 2 and 4 and leaves a hint of 5, so the next one starts with room for 5
            // instead of 2. Staying below kMostFirst keeps the count within its byte.
            if (size == 0)
                room = std::max(room, seen);
            else if (size < kMostFirst && size + 1 > seen)
                hint->count.store(static_cast<uint8_t>(size + 1), std::memory_order_relaxed);
        }
        // reserve() may move the list and make `at` invalid, so the position is kept as an offset.
        std::ptrdiff_t offset = at - m_properties.begin();
        m_properties.reserve(room);
        at = m_properties.begin() + offset;
    }
    if (at == m_properties.end()) {
        m_properties.emplace_back(&key, std::move(value));
        return;
    }
    // moved up one in place (room is there), without the temporary an emplace makes
    m_properties.emplace_back(std::move(m_properties.back()));
    // To insert B at 1 in A, C, D, the line above has moved D to the new last place; this moves C
    // up one, and B then takes the place C left.
    std::move_backward(at, m_properties.end() - 2, m_properties.end() - 1);
    at->first = &key;
    at->second = std::move(value);
}

void GenObject::set(std::string_view name, Value value) { set(property_name(name), std::move(value)); }

// Stores a value and keeps the ownership, the watch count and the class's answers in step. The
// incoming child is adopted before the list changes and the outgoing one let go after it, both
// without the object's lock. An object that another one owns is stored but stays with its owner.
void GenObject::set(const PropertyName& key, Value value) {
    const std::string& name = key.name;
    if (deferred()) settle_for(name);  // what is read later would overwrite it
    Value previous;  // an object released here may run its destructor: outside the lock
    GenObject* incoming = as_gen(value);
    const bool owned = owns_named(key);
    if (incoming && owned) adopt(value, false);
    // Found before the lock is taken, as it may call the function that says which names are
    // watched.
    PropertyWatch watch = watch_of(key);
    {
        std::lock_guard lock(m_lock);
        auto it = find_property(name);
        // Names are interned, so equal addresses mean equal names.
        const bool held = it != m_properties.end() && it->first == &key;
        const UnsetRow* row = unset_row(name);
        const bool answered = row && !row->make;  // the class answers a value for it
        // what it read before: held, removed, or its class's answer
        const Value& before = held ? (removed(it->second) ? previous : it->second) : answered ? row->value : previous;
        // Asked before the value is moved away, and with the object's lock taken: a watch that
        // read this same object through get() would wait for ever.
        const int change = watch ? ask_watch(watch, *this, name, before, value) : 0;
        // A value the class would answer anyway is not stored, so an object set to it is the same
        // as one never touched. This also clears the mark of a removed property.
        if (answered && same_as_unset(value, row->value)) {
            if (held) {
                previous = std::move(it->second);
                m_properties.erase(it);
            }
        } else if (held) {
            previous = std::exchange(it->second, std::move(value));
        } else {
            insert_property(it, key, std::move(value));
        }
        count_watched(static_cast<std::size_t>(change));  // once stored
    }
    GenObject* outgoing = as_gen(previous);
    // Setting the same object again must not cost it its owner.
    if (outgoing && outgoing != incoming && owned) let_go(previous);
}

void GenObject::reserve_properties(std::size_t count) {
    std::lock_guard lock(m_lock);
    m_properties.reserve(count);
}

// Four cases: a property already removed, or neither held nor answered by the class, is left
// alone; one only the class answers gets an Unheld mark; a held one the class also answers is
// replaced by the mark; any other is erased.
void GenObject::remove(const std::string& name) {
    if (deferred()) settle_for(name);
    Value previous;
    bool owned = false;
    {
        std::lock_guard lock(m_lock);
        auto it = find_property(name);
        const bool held = it != m_properties.end() && it->first->name == name;
        const UnsetRow* row = unset_row(name);
        if (held ? removed(it->second) : !row) return;
        const Value none;
        // For a value made on demand and not made yet the watch is told null, since nothing was
        // ever stored.
        const Value& before = held ? it->second : row->make ? none : row->value;
        if (PropertyWatch watch = property_watch.load(std::memory_order_acquire))
            count_watched(static_cast<std::size_t>(ask_watch(watch, *this, name, before, Value{})));
        if (!held) {
            insert_property(it, property_name(name), Unheld{});  // its class would answer it
            return;
        }
        owned = owns_named(*it->first);
        previous = std::move(it->second);
        if (row)
            it->second = Unheld{};
        else
            m_properties.erase(it);
    }
    // Outside the lock, and only for a property that owns its object; a reference never made this
    // object the owner.
    if (owned && as_gen(previous)) let_go(previous);
}

ObjectPtr GenObject::clone() const { return copy_alone(); }
std::shared_ptr<GenObject> GenObject::copy_alone() const { return std::make_shared<GenObject>(*this); }

// Objects are equal when type, properties and items are. Child objects are compared by identity,
// not by their contents.
bool GenObject::value_equals(const Object& other) const {
    auto* that = other.generated();
    if (!that || that->type_name() != type_name()) return false;
    if (that == this) return true;
    settle();
    that->settle();
    // With class answers the properties are compared as they read, so a value the class answers
    // equals the same value stored in the other object.
    if (unset() || that->unset()) return properties() == that->properties() && items() == that->items();
    // Locks both without a fixed order between them, so comparing a with b and b with a on two
    // threads cannot block.
    std::scoped_lock lock(m_lock, that->m_lock);
    return m_properties == that->m_properties && m_items == that->m_items;
}

// Mixes in the type, the property names and the integer and text values. Items and other kinds of
// values are left out, so different objects may share a hash, while equal ones get the same. The
// order of the properties matters and is the sorted one in both branches.
int32_t GenObject::value_hash_code() const {
    settle();
    std::size_t hash = std::hash<std::string>{}(type_name());
    if (unset()) {
        for (const auto& [name, value] : properties()) {
            std::size_t part = std::hash<std::string>{}(name);
            if (auto* number = std::get_if<int64_t>(&value)) part ^= std::hash<int64_t>{}(*number) * 31;
            if (auto* text = std::get_if<std::u16string>(&value)) part ^= std::hash<std::u16string>{}(*text) * 31;
            hash = hash * 1000003 ^ part;
        }
        // Folds the upper half into the lower one, as the result keeps only 32 bits.
        return static_cast<int32_t>(hash ^ (hash >> 32));
    }
    std::lock_guard lock(m_lock);
    for (const auto& [name, value] : m_properties) {
        std::size_t part = std::hash<std::string>{}(name->name);
        if (auto* number = std::get_if<int64_t>(&value)) part ^= std::hash<int64_t>{}(*number) * 31;
        if (auto* text = std::get_if<std::u16string>(&value)) part ^= std::hash<std::u16string>{}(*text) * 31;
        hash = hash * 1000003 ^ part;
    }
    return static_cast<int32_t>(hash ^ (hash >> 32));
}

void GenObject::add_item(Value item) {
    // An item that had another owner is taken from it; the other object's own list is not touched
    // here.
    if (owns_items()) adopt(item, true);
    std::lock_guard lock(m_lock);
    m_items.push_back(std::move(item));
    m_items_version.fetch_add(1, std::memory_order_acq_rel);
}

void GenObject::insert_item(std::size_t index, Value item) {
    if (owns_items()) adopt(item, true);
    std::lock_guard lock(m_lock);
    // An index past the end appends: inserting at 10 in a list of 3 puts the item at 3.
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), std::move(item));
    m_items_version.fetch_add(1, std::memory_order_acq_rel);
}

bool GenObject::erase_item(std::size_t index) {
    Value previous;
    {
        std::lock_guard lock(m_lock);
        if (index >= m_items.size()) return false;
        previous = std::move(m_items[index]);
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
        m_items_version.fetch_add(1, std::memory_order_acq_rel);
    }
    // The same object may stand in the list more than once, so it is let go only when no entry of
    // it is left. find_item takes the lock itself, hence after the block.
    if (owns_items() && find_item(as_gen(previous)) < 0) let_go(previous);
    return true;
}

// Tries the hint first and then searches from the start. An outdated hint costs one comparison and
// does not change whether the object is found.
std::ptrdiff_t GenObject::find_item(const Object* object, std::size_t hint) const {
    if (!object) return -1;
    std::lock_guard lock(m_lock);
    auto is = [&](std::size_t i) {
        auto* held = std::get_if<ObjectPtr>(&m_items[i]);
        return held && held->get() == object;
    };
    if (hint < m_items.size() && is(hint)) return static_cast<std::ptrdiff_t>(hint);
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (is(i)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

std::size_t GenObject::item_count() const {
    settle();
    std::lock_guard lock(m_lock);
    return m_items.size();
}

bool GenObject::item(std::size_t index, Value& out) const {
    settle();
    std::lock_guard lock(m_lock);
    // `out` keeps its old value when the index is out of range.
    if (index >= m_items.size()) return false;
    out = m_items[index];
    return true;
}

// The properties as a reader would see them: the stored ones, those made on demand and the class's
// fixed answers, without the removed ones.
std::map<std::string, Value> GenObject::properties() const {
    settle();
    std::map<std::string, Value> out;
    const UnsetTable* table = closed() ? nullptr : unset();
    if (table && table->makes())
        for (const auto& [name, row] : table->rows())
            if (row.make && !stores(name->name)) get(name->name);  // made as a first read makes it
    std::lock_guard lock(m_lock);
    for (const auto& [name, value] : m_properties)
        if (!removed(value)) out.emplace_hint(out.end(), name->name, value);
    if (table)
        for (const auto& [name, row] : table->rows())
            if (!row.make) {
                auto it = find_property(name->name);
                // A removed property still has its entry here, so the class's answer is not added
                // for it.
                if (it == m_properties.end() || it->first != name) out.emplace(name->name, row.value);
            }
    return out;
}

// Only what the object itself stores: unlike properties() it leaves out the class's answers and
// makes nothing.
std::vector<std::pair<const PropertyName*, Value>> GenObject::held_properties() const {
    settle();
    std::vector<std::pair<const PropertyName*, Value>> out;
    std::lock_guard lock(m_lock);
    out.reserve(m_properties.size());
    for (const auto& property : m_properties)
        if (!removed(property.second)) out.push_back(property);
    return out;
}

std::vector<Value> GenObject::items() const {
    settle();
    std::lock_guard lock(m_lock);
    return m_items;
}

// Owned children and mere references alike. An object held in two places is listed twice.
std::vector<std::shared_ptr<GenObject>> GenObject::held_objects() const {
    settle();
    std::vector<std::shared_ptr<GenObject>> out;
    auto add = [&](const Value& value) {
        auto* held = std::get_if<ObjectPtr>(&value);
        if (!held || !*held) return;
        if (auto child = generated_ptr(*held)) out.push_back(std::move(child));
    };
    std::lock_guard lock(m_lock);
    for (const auto& [name, value] : m_properties) add(value);
    for (const Value& value : m_items) add(value);
    return out;
}

// With `read` false, deferred contents stay unread and only children already held are listed.
std::vector<std::shared_ptr<GenObject>> GenObject::owned_objects(bool read) const {
    std::vector<std::shared_ptr<GenObject>> out;
    add_owned_objects(out, read);
    return out;
}

void GenObject::add_owned_objects(std::vector<std::shared_ptr<GenObject>>& out, bool read) const {
    if (read) settle();
    // those held filtered as they are met: no reference taken to what another owns
    auto add = [&](const Value& value) {
        auto* held = std::get_if<ObjectPtr>(&value);
        GenObject* child = held && *held ? (*held)->generated() : nullptr;
        // Shares the reference count of the held pointer while pointing at the generated object,
        // so no cast is needed.
        if (child && child->owner() == this) out.emplace_back(*held, child);
    };
    std::lock_guard lock(m_lock);
    for (const auto& [name, value] : m_properties) add(value);
    for (const Value& value : m_items) add(value);
}

// The new items are adopted before the old ones are let go, and an item in both lists is not let
// go at all, so it never stands without an owner.
void GenObject::set_items(std::vector<Value> items) {
    std::vector<Value> previous;  // released outside the lock
    bool owned = owns_items();
    if (owned)
        for (const Value& item : items) adopt(item, true);
    {
        std::lock_guard lock(m_lock);
        previous = std::exchange(m_items, std::move(items));
        m_items_version.fetch_add(1, std::memory_order_acq_rel);
    }
    if (!owned || previous.empty()) return;
    std::unordered_set<const GenObject*> kept;
    {
        std::lock_guard lock(m_lock);
        // Read from the member because `items` was moved into it.
        for (const Value& item : m_items) kept.insert(as_gen(item));
    }
    for (const Value& item : previous)
        if (!kept.count(as_gen(item))) let_go(item);
}

void GenObject::set_hash_code(int32_t hash) {
    std::lock_guard lock(m_lock);
    m_hash_set = true;
    m_hash = hash;
}

int32_t GenObject::hash_code() const {
    {
        std::lock_guard lock(m_lock);
        // A hash set explicitly wins over the one of the base class.
        if (m_hash_set) return m_hash;
    }
    return Object::hash_code();
}

void check_open(const GenObject& object) {
    if (object.closed() || (object.disposed() && object.closes_on_dispose()))
        throw DotNetException{"System.ObjectDisposedException",
                              "Cannot access a disposed object. Object name: '" + object.type_name() + "'."};
}

// The entry point of the property and item accessors: it throws for a closed object, and for a
// disposed one whose class closes on disposal.
std::shared_ptr<GenObject> self(void* handle) {
    auto object = deref_as<GenObject>(handle);
    check_open(*object);
    return object;
}

void* new_object(const TypeInfo& type) { return new_object(type.name); }

namespace {
struct ObjectMakers {
    std::mutex mutex;
    // by name (a node's key stays where it is): the maker, or none for a
    // name asked for that has none
    std::map<std::string, ObjectMaker, std::less<>> makers;
    std::atomic<uint64_t> generation{1};  // one more for each maker registered
};
ObjectMakers& object_makers() {
    static ObjectMakers makers;
    return makers;
}
}  // namespace

bool register_object_maker(const char* type_name, ObjectMaker maker) {
    auto& registry = object_makers();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // The first maker registered for a name stays. A null entry left by make_object for an unknown
    // name is filled in rather than refused.
    auto [at, made] = registry.makers.emplace(type_name, maker);
    if (!made) {
        if (at->second) return false;
        at->second = maker;  // asked for before it was registered
    }
    // Makes every thread's cached makers out of date, including a cached "none" for this name.
    registry.generation.fetch_add(1, std::memory_order_acq_rel);
    return true;
}

// Makes an object with the maker registered for the type, or a plain GenObject when there is none.
std::shared_ptr<GenObject> make_object(std::string_view type_name) {
    auto& registry = object_makers();
    // The maker (or none) a thread found last for a name, while no maker
    // was registered since: most objects are of a few types. The name is
    // the registry's, which stays.
    struct Seen {
        const std::string* name = nullptr;
        ObjectMaker maker = nullptr;
        uint64_t generation = 0;
    };
    thread_local Seen seen[64];
    // Read before the lookup. If a maker is registered in between, the cached entry carries the
    // older number and is looked up again next time.
    const uint64_t generation = registry.generation.load(std::memory_order_acquire);
    const std::size_t n = type_name.size();
    auto at = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(type_name[i])); };
    // Picks a slot from the length and three characters. "Pen" gives 3*131 + 110*31 + 101*7 + 110
    // = 4620, and 4620 & 63 is slot 12. The full name is compared as well, so two names in one
    // slot cannot be mixed up.
    Seen& last = seen[n == 0 ? 0 : (n * 131 + at(n - 1) * 31 + at(n / 2) * 7 + at(n * 3 / 4)) & 63];
    ObjectMaker maker = nullptr;
    if (last.generation == generation && last.name && *last.name == type_name) {
        maker = last.maker;
    } else {
        std::lock_guard<std::mutex> lock(registry.mutex);
        auto found = registry.makers.find(type_name);
        // An unknown name is entered with a null maker, which gives the thread's cache a string
        // that stays in place to point to.
        if (found == registry.makers.end()) found = registry.makers.emplace(std::string(type_name), nullptr).first;
        maker = found->second;
        last = {&found->first, maker, generation};
    }
    return maker ? maker() : std::make_shared<GenObject>(type_name);
}

void* new_object(const char* type_name) { return make_handle(make_object(type_name)); }

namespace {

struct Refreshers {
    std::mutex mutex;
    std::unordered_map<std::string, ItemsRefresher> refreshers;
};

Refreshers& items_refreshers() {
    static Refreshers registry;
    return registry;
}

struct Enumerations {
    std::mutex mutex;
    std::unordered_map<std::string, ItemsEnumerated> enumerations;
};

Enumerations& items_enumerations() {
    static Enumerations registry;
    return registry;
}

}  // namespace

bool register_items_enumerated(const char* type_name, ItemsEnumerated enumerated) {
    auto& registry = items_enumerations();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // False if the type already has a function, which then stays.
    return registry.enumerations.emplace(type_name, enumerated).second;
}

std::vector<Value> enumerated_items(const GenObject& collection) {
    auto& registry = items_enumerations();
    ItemsEnumerated enumerated = nullptr;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        auto found = registry.enumerations.find(collection.type_name());
        if (found != registry.enumerations.end()) enumerated = found->second;
    }
    // Called after the registry's lock is released, so the function may use the registry itself.
    // Without one the items are given as they are stored.
    return enumerated ? enumerated(collection) : collection.items();
}

bool register_items_refresher(const char* type_name, ItemsRefresher refresher) {
    auto& registry = items_refreshers();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return registry.refreshers.emplace(type_name, refresher).second;
}

void refresh_items(GenObject& collection) {
    auto& registry = items_refreshers();
    ItemsRefresher refresher = nullptr;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        if (registry.refreshers.empty()) return;
        auto found = registry.refreshers.find(collection.type_name());
        if (found != registry.refreshers.end()) refresher = found->second;
    }
    // Also outside the lock, for the same reason.
    if (refresher) refresher(collection);
}

// One object per type and member, made at the first request and kept while the process runs. The
// key joins both names, such as "Pen::Red", so equal members of different types stay apart.
void* stock_object(const char* member, const char* type_name) {
    static std::mutex mutex;
    static auto* stock = new std::map<std::string, ObjectPtr>;
    std::lock_guard lock(mutex);
    ObjectPtr& object = (*stock)[std::string(type_name) + "::" + member];
    if (!object) object = std::make_shared<GenObject>(type_name);
    return make_handle(object);
}

std::u16string text_of(const StringArg* arg) { return copy_text(arg); }
Value text_value(const StringArg* arg) {
    // A negative length means null, a length of 0 an empty text; copy_text alone would make both
    // empty.
    if (!arg || arg->length < 0) return std::monostate{};  // None: a null .NET string
    return copy_text(arg);
}

PyObject* make_str(const Call& call, std::u16string_view text) { return call.make_str(text); }

PyObject* make_bytes(const Call& call, const std::vector<uint8_t>& data) {
    auto builder = reinterpret_cast<PyObject* (*)(const uint8_t*, int32_t)>(call.assembly.callback(Callback::bytes_builder));
    if (!builder) throw DotNetException{"System.InvalidOperationException", "no bytes builder was handed over"};
    return builder(data.data(), static_cast<int32_t>(data.size()));
}

PyObject* py_none(const Call& call) {
    auto none = reinterpret_cast<PyObject* (*)()>(table_entry(call, kObjectGroup, kGetNone));
    if (!none) throw DotNetException{"System.InvalidOperationException", "no object callbacks were handed over"};
    return none();
}

PyObject* write_object(const Call& call, const ObjectPtr& object) {
    if (!object) return py_none(call);
    auto write = reinterpret_cast<PyObject* (*)(void*, int64_t)>(table_entry(call, kWriteGroup, kWriteObject));
    if (!write) throw DotNetException{"System.InvalidOperationException", "no object writer was handed over"};
    return write(make_handle(object), object->type_key());
}

// A collection's Count that was never set is its number of items.
int64_t get_int(void* handle, const char* name, int64_t unset) {
    auto object = self(handle);
    if (!object->has(name))
        return std::strcmp(name, "Count") == 0 ? static_cast<int64_t>(object->item_count()) : unset;
    // `unset` is only for a property that is absent. One that holds another kind of value reads as
    // 0.
    return value_as<int64_t>(object->get(name), 0);
}
uint64_t get_uint(void* handle, const char* name, uint64_t unset) {
    auto object = self(handle);
    return object->has(name) ? value_as<uint64_t>(object->get(name), 0) : unset;
}
double get_float(void* handle, const char* name) { return value_as<double>(self(handle)->get(name), 0.0); }
uint8_t get_bool(void* handle, const char* name) { return value_as<bool>(self(handle)->get(name), false) ? 1 : 0; }

// A property never set reads as an empty text, while one set to null gives a null pointer.
PyObject* get_str(const Call& call, void* handle, const char* name) {
    auto object = self(handle);
    if (!object->has(name)) return make_str(call, u"");
    Value value = object->get(name);
    if (auto* text = std::get_if<std::u16string>(&value)) return make_str(call, *text);
    return nullptr;  // set to a null string
}

PyObject* get_bytes(const Call& call, void* handle, const char* name) {
    auto object = self(handle);
    if (!object->has(name)) return make_bytes(call, {});
    Value value = object->get(name);
    if (auto* data = std::get_if<std::vector<uint8_t>>(&value)) return make_bytes(call, *data);
    return nullptr;  // set to a null array
}

void get_record(void* handle, const char* name, void* out, std::size_t size) {
    Value value = self(handle)->get(name);
    // Cleared first, so a shorter stored record leaves the rest zero: 8 stored bytes read into 16
    // leave the last 8 at zero. A longer one is cut to `size`.
    std::memset(out, 0, size);
    if (auto* data = std::get_if<std::vector<uint8_t>>(&value))
        std::memcpy(out, data->data(), std::min(size, data->size()));
}

// Writes 16 bytes, the value followed by a zero, so `out` needs room for both.
void datetime_record(void* out, int64_t value) {
    const int64_t record[2] = {value, 0};
    std::memcpy(out, record, sizeof record);
}

void get_datetime(void* handle, const char* name, void* out) { datetime_record(out, get_int(handle, name)); }

// A property set to null stays null; only one that was never set gets a fresh object.
void* get_handle(void* handle, const char* name, const char* type_name) {
    auto object = self(handle);
    if (object->has(name)) {
        Value value = object->get(name);
        auto* held = std::get_if<ObjectPtr>(&value);
        return held && *held ? make_handle(*held) : nullptr;
    }
    // Never set: null for a type whose values only a caller supplies, else a
    // fresh object of the declared type, kept from now on.
    if (!type_name) return nullptr;
    auto fresh = make_object(type_name);
    // Stored through set(), which also makes this object the owner unless the property is a mere
    // reference. The next read then finds the same object.
    object->set(name, ObjectPtr(fresh));
    return make_handle(fresh);
}

void get_interface(void* handle, const char* name, const char* type_name, ObjectOutArg* out) {
    void* result = get_handle(handle, name, type_name);
    ObjectPtr object = try_deref(result);
    out->handle = result;
    // The key comes from the object itself, not from the declared type, and is 0 for null.
    out->type_key = object ? object->type_key() : 0;
}

void check_member(bool member, const char* parameter, int64_t value, const char* name) {
    if (member) return;
    throw DotNetException{"System.ComponentModel.InvalidEnumArgumentException",
                          std::string("The value of argument '") + parameter + "' (" + std::to_string(value) +
                              ") is invalid for Enum type '" + name + "'. (Parameter '" + parameter + "')"};
}

void set_int(void* handle, const char* name, int64_t value) { self(handle)->set(name, value); }
void set_uint(void* handle, const char* name, uint64_t value) { self(handle)->set(name, value); }
void set_float(void* handle, const char* name, double value) { self(handle)->set(name, value); }
void set_bool(void* handle, const char* name, bool value) { self(handle)->set(name, value); }
void set_str(void* handle, const char* name, const StringArg* value) { self(handle)->set(name, text_value(value)); }
// A null argument or a negative length stores null. A positive length without data stores an empty
// array, since there is nothing to copy from.
void set_bytes(void* handle, const char* name, const BytesArg* value) {
    if (!value || value->length < 0) {
        self(handle)->set(name, std::monostate{});  // None: a null .NET array
        return;
    }
    if (value->length > 0 && !value->data) {
        self(handle)->set(name, std::vector<uint8_t>());
        return;
    }
    self(handle)->set(name, record_value(value->data, static_cast<std::size_t>(value->length)));
}

void set_record(void* handle, const char* name, const void* value, std::size_t size) {
    self(handle)->set(name, record_value(value, size));
}
void set_handle(void* handle, const char* name, void* value) {
    auto object = self(handle);
    // The null object counts as set, so get_handle answers null afterwards instead of making a
    // fresh object.
    object->set(name, value ? handle_value(value) : Value(ObjectPtr()));  // null stays null
}
void set_variant(void* handle, const char* name, const VariantArg* value) {
    self(handle)->set(name, variant_value(value));
}

// The init functions go through their set counterparts, so `object` has to be a handle that self()
// accepts, and adoption, the watch and the class's answers apply as in any later set.
void init_int(void* object, const char* name, int64_t value) { set_int(object, name, value); }
void init_uint(void* object, const char* name, uint64_t value) { set_uint(object, name, value); }
void init_float(void* object, const char* name, double value) { set_float(object, name, value); }
void init_bool(void* object, const char* name, bool value) { set_bool(object, name, value); }
void init_str(void* object, const char* name, const StringArg* value) { set_str(object, name, value); }
void init_record(void* object, const char* name, const void* value, std::size_t size) {
    set_record(object, name, value, size);
}
void init_handle(void* object, const char* name, void* value) { set_handle(object, name, value); }
void init_variant(void* object, const char* name, const VariantArg* value) { set_variant(object, name, value); }

void zero_record(void* out, std::size_t size) { std::memset(out, 0, size); }

void* same_object(void* handle) { return handle ? make_handle(deref(handle)) : nullptr; }

void same_interface(void* handle, ObjectOutArg* out) {
    ObjectPtr object = deref(handle);
    // Read before the pointer is moved into the handle.
    out->type_key = object->type_key();
    out->handle = make_handle(std::move(object));
}
void same_collection(void* handle, CollectionOutArg* out) {
    ObjectPtr object = deref(handle);
    out->kind = 0;
    out->type_key = object->type_key();
    out->value = make_handle(std::move(object));
}
// A null source gives a record of zeros.
void copy_record(void* out, const void* in, std::size_t size) {
    if (in)
        std::memcpy(out, in, size);
    else
        std::memset(out, 0, size);
}

PyObject* clone_object(const Call& call, void* handle) { return write_object(call, deref(handle)->clone()); }

void fresh_interface(const char* type_name, ObjectOutArg* out) {
    auto object = make_object(type_name);
    out->type_key = object->type_key();
    out->handle = make_handle(object);
}

// Uses deref rather than self, so the type of a closed object can still be asked for.
uint8_t assignable(void* handle, const TypeInfo& type) {
    return is_assignable(deref(handle)->type_name(), type.name) ? 1 : 0;
}

uint8_t assignable(const VariantArg* candidate, const TypeInfo& type) {
    if (!candidate) throw_null_reference();
    return assignable(candidate->value, type);
}

void touch(void* handle) { deref(handle); }

namespace {

// Results of the get_item functions, which report a bad index by code; item_handle and item_str
// throw instead.
constexpr int32_t kItemFound = 0;
constexpr int32_t kItemOutOfRange = 2;

bool read_item(void* handle, int32_t index, Value& out) {
    // A negative index is refused before the cast, which would turn it into a huge position.
    return index >= 0 && self(handle)->item(static_cast<std::size_t>(index), out);
}

void* handle_of_item(const Value& item) {
    auto* object = std::get_if<ObjectPtr>(&item);
    return object && *object ? make_handle(*object) : nullptr;
}

// Null for an item that is not a text, a null one included.
PyObject* str_of_item(const Call& call, const Value& item) {
    auto* text = std::get_if<std::u16string>(&item);
    return text ? make_str(call, *text) : nullptr;
}

}  // namespace

int32_t get_item_handle(void* handle, int32_t index, void** out) {
    Value item;
    // `out` is left untouched in this case, so the caller has to look at the result first.
    if (!read_item(handle, index, item)) return kItemOutOfRange;
    *out = handle_of_item(item);
    return kItemFound;
}

int32_t get_item_str(const Call& call, void* handle, int32_t index, PyObject** out) {
    Value item;
    if (!read_item(handle, index, item)) return kItemOutOfRange;
    *out = str_of_item(call, item);
    return kItemFound;
}

int32_t get_item_interface(void* handle, int32_t index, ObjectOutArg* out) {
    // Cleared before the index is checked, so the caller reads null and 0 after a failure too.
    out->handle = nullptr;
    out->type_key = 0;
    Value item;
    if (!read_item(handle, index, item)) return kItemOutOfRange;
    out->handle = handle_of_item(item);
    if (ObjectPtr object = try_deref(out->handle)) out->type_key = object->type_key();
    return kItemFound;
}
void* item_handle(void* handle, int32_t index) {
    Value item;
    if (!read_item(handle, index, item)) throw DotNetException{"System.ArgumentOutOfRangeException", "Index was out of range."};
    return handle_of_item(item);
}

PyObject* item_str(const Call& call, void* handle, int32_t index) {
    Value item;
    if (!read_item(handle, index, item)) throw DotNetException{"System.ArgumentOutOfRangeException", "Index was out of range."};
    return str_of_item(call, item);
}

}  // namespace velmora::standin::gen
