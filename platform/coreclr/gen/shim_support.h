// Default .NET behaviour behind the generated shim classes (tools/gen).
//
// A generated shim method names what it does with these helpers: a
// constructor makes a `GenObject` of its .NET type (constructor arguments
// that match a property initialise it), properties keep what was set (and a
// class-typed property that was never set holds a fresh object of its
// declared type), methods return fresh objects of their declared type,
// static members return one stock object each, enumeration members their
// distinct values, and `btp_IsAssignableTo` follows the described .NET base
// classes and interfaces.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "standin.h"

namespace velmora::standin::gen {

// A Python str lent for one call: its own PEP 393 storage (length -1: None).
struct StringArg {
    int32_t length;
    int32_t kind;  // bytes per code point
    const void* data;
};

// A byte[] argument lent for one call (length -1: None).
struct BytesArg {
    int32_t acquired;
    int32_t length;
    const void* data;
};

// A variant argument: a kind and a handle or object pointer.
struct VariantArg {
    int32_t kind;
    void* value;
};

// An interface-typed result: the handle and the key of its .NET type.
struct ObjectOutArg {
    void* handle;
    int64_t type_key;
};

// A stream, collection or abstract result: kind (0 object, 1 struct, 2
// Python object), the handle or object, and the key of its .NET type.
struct CollectionOutArg {
    int32_t kind;
    void* value;
    int64_t type_key;
};

// A described .NET type: its full name, base class and interfaces, known to
// the assignability test of every generated shim class.
struct TypeInfo {
    TypeInfo(const char* name, const char* base, std::initializer_list<const char*> interfaces = {});
    const char* name;
    const char* base;  // null: System.Object
    std::vector<const char*> interfaces;
};

// True when an object of .NET type `type_name` can be used as `target`.
bool is_assignable(std::string_view type_name, std::string_view target);

// Never held. libstdc++ 12 takes a variant whose alternatives can all be
// moved without throwing to be never valueless, and its copy constructor
// then destroys the storage it failed to build when the alternative's copy
// throws (an allocation that fails). One alternative that does not count as
// such keeps every copy and assignment of a Value on the exception-safe paths.
struct Unheld {
    Unheld() = default;
    Unheld(const Unheld&) {}
    Unheld& operator=(const Unheld&) { return *this; }
    bool operator==(const Unheld&) const { return true; }
    bool operator!=(const Unheld&) const { return false; }
    bool operator<(const Unheld&) const { return false; }
};

// What a property holds.
using Value = std::variant<std::monostate, int64_t, uint64_t, double, bool, std::u16string, ObjectPtr,
                           std::vector<uint8_t>, Unheld>;

// A property's name, one copy per name for the life of the process, with
// whether an object held under it is only referred to (another holds it).
struct PropertyName {
    std::string name;
    bool reference;
    // Whether the property watch asks about it, as (watch's generation << 1 | asks).
    mutable std::atomic<uint32_t> watch_asks{0};
};
const PropertyName& property_name(std::string_view name);
// The name of a literal of the program (a typed field's key: its address
// names it for the life of the process), found by its address once seen.
const PropertyName& literal_name(const char* literal);

class GenObject;

// An object's own lock: a byte, taken with one atomic exchange when free (a
// std::mutex is 40 bytes and a library call each way). Held for a few
// instructions only; a thread that finds it taken spins, then yields.
class ObjectLock {
public:
    void lock() noexcept {
        if (!m_held.exchange(true, std::memory_order_acquire)) return;
        wait();
    }
    bool try_lock() noexcept {
        return !m_held.load(std::memory_order_relaxed) && !m_held.exchange(true, std::memory_order_acquire);
    }
    void unlock() noexcept { m_held.store(false, std::memory_order_release); }

private:
    void wait() noexcept;
    std::atomic<bool> m_held{false};
};

// What objects of a class answer for a property they do not hold, one row a
// name: a value they never store (their "not set": a value set equal to it
// is not stored either), or a maker that sets the objects read under the
// name (and under the names that share them) when one is first read.
struct UnsetRow {
    const char* name;
    Value value;
    void (*make)(GenObject& object) = nullptr;
};
class UnsetTable {
public:
    explicit UnsetTable(std::initializer_list<UnsetRow> rows);
    const UnsetRow* find(std::string_view name) const;
    const std::vector<std::pair<const PropertyName*, UnsetRow>>& rows() const { return m_rows; }
    bool makes() const { return m_makes; }

private:
    static bool shorter_first(std::string_view a, std::string_view b);
    std::vector<std::pair<const PropertyName*, UnsetRow>> m_rows;  // by length, then name
    bool m_makes = false;
};

// The object the generated shims make: a .NET object with named properties.
//
// An object held by a property or an item is owned by its first holder
// (`owner()`), unless the property only refers to an object another holds
// (a slide's layout, a connector's ends...). A collection that owns its
// items takes over an item it is given. Owners know nothing of the objects
// that merely refer to them; an owner that goes away leaves its objects
// without one. Destruction is iterative: a long chain of objects does not
// deepen the stack.
//
// An owner holds what it owns; an object held from outside the tree (a
// handle, or an owned object that is itself held so) holds its owner in
// turn, so a document lives while any of its objects has a handle and goes
// with the last one. Closing a tree (a disposed document) makes each of its
// objects refuse its members and let go of what it holds.
class GenObject : public Object, public std::enable_shared_from_this<GenObject> {
public:
    explicit GenObject(std::string_view type_name) : Object(type_name) {}
    // The same properties and items; what the source owns stays the source's.
    GenObject(const GenObject& other);
    ~GenObject() override;

    bool has(const std::string& name) const { return has_named(name); }
    bool has(const char* name) const { return has_named(name); }  // no string made of a literal
    Value get(const std::string& name) const { return get_named(name); }  // empty when never set
    Value get(const char* name) const { return get_named(name); }
    Value get(const PropertyName& key) const { return get(key.name); }
    void set(std::string_view name, Value value);
    void set(const PropertyName& key, Value value);
    void remove(const std::string& name);  // back to never set
    // True when the object itself keeps a value or a removal under `name`
    // (not its class's unset answer).
    bool stores(std::string_view name) const;
    // What the class answers for properties the object does not hold (null: nothing).
    virtual const UnsetTable* unset() const { return nullptr; }
    // Room for `count` properties (an object about to be given that many).
    void reserve_properties(std::size_t count);
    ObjectPtr clone() const override;
    using Object::generated;
    GenObject* generated() noexcept final { return this; }
    // A copy of this object alone, of its own class (clone() of a model
    // object copies what it owns too).
    virtual std::shared_ptr<GenObject> copy_alone() const;
    // As a struct: equal to an object of its type with equal properties and items.
    bool value_equals(const Object& other) const override;
    int32_t value_hash_code() const override;

    // The items of a collection, in order.
    void add_item(Value item);
    std::size_t item_count() const;
    bool item(std::size_t index, Value& out) const;
    // In-place edits of the items (no copy of the others).
    void insert_item(std::size_t index, Value item);
    bool erase_item(std::size_t index);
    // The index of the item that is `object` (-1: none); `hint` is tried first.
    std::ptrdiff_t find_item(const Object* object, std::size_t hint = 0) const;

    // Copies of what the object holds (for a whole-graph walk), its class's
    // unset answers included (what it makes on first read is made).
    std::map<std::string, Value> properties() const;
    // The objects and values it holds now, nothing made (for walks that
    // follow objects: what is made on first read holds no other).
    std::vector<std::pair<const PropertyName*, Value>> held_properties() const;
    std::vector<Value> items() const;
    // Replaces the items (a collection that inserts, removes or reorders).
    void set_items(std::vector<Value> items);
    // Counts the changes of the items: an enumerator made before a change
    // refuses to go on.
    uint64_t items_version() const { return m_items_version.load(std::memory_order_acquire); }
    // The objects held (properties in name order, then items), without the values.
    std::vector<std::shared_ptr<GenObject>> held_objects() const;
    // Those this object owns (`read`: contents read on first use are read
    // first; false: what it holds now).
    std::vector<std::shared_ptr<GenObject>> owned_objects(bool read = true) const;
    // The same, appended to `out`.
    void add_owned_objects(std::vector<std::shared_ptr<GenObject>>& out, bool read = true) const;

    // Contents read on first use (a chart of a package read): once deferred,
    // a read or write of a name the object neither stores nor holds from the
    // start (held_at_once()), a walk of what it holds, a copy of it, first
    // read them (read_deferred(), once, one object at a time).
    bool deferred() const { return m_deferred.load(std::memory_order_acquire); }
    // Reads deferred contents now (nothing when there are none).
    void settle() const {
        if (deferred()) settle_deferred();
    }

    // GetHashCode answers `hash` from now on (a test's fault injection).
    void set_hash_code(int32_t hash);
    int32_t hash_code() const override;

    // The object that holds this one as its own (null: none).
    GenObject* owner() const { return m_owner.load(std::memory_order_acquire); }
    // True when a value under `name` is held as this object's own.
    bool owns_property(std::string_view name) const { return owns_named(property_name(name)); }
    virtual bool owns_named(const PropertyName& name) const { return !name.reference; }
    // True when the items are this object's own (a view's are another's).
    virtual bool owns_items() const { return true; }
    // True when, once disposed, the object refuses its members (self() gives
    // ObjectDisposedException).
    virtual bool closes_on_dispose() const { return false; }
    // True for a node of the document model (asked before a cast: a failed
    // dynamic_cast searches every base).
    virtual bool model_node() const { return false; }
    // Makes `child` this object's own; false when `child` is this object or
    // one of its owners. A document read, which gives owners as a tree from
    // its root, need not look (`checked` false).
    bool take_ownership(GenObject& child, bool checked = true);

    void handle_made() override;
    void handle_freed() noexcept override;
    // True once the tree that held this object was closed.
    bool closed() const { return m_closed.load(std::memory_order_acquire); }
    // Closes this object and all it owns, all the way down.
    void close_tree();
    // Lets go of what this object only refers to (a view its items); gives
    // what it owns.
    std::vector<std::shared_ptr<GenObject>> drop_references();

protected:
    void defer_contents() { m_deferred.store(true, std::memory_order_release); }
    // The names the object holds all there is of while its contents wait.
    virtual bool held_at_once(std::string_view name) const {
        (void)name;
        return false;
    }
    virtual void read_deferred() {}

private:
    // Whether a read of `name` waits for deferred contents (read here
    // meanwhile, or this thread reading them: no).
    bool waits_for_contents(std::string_view name) const;
    void settle_deferred() const;
    void settle_for(std::string_view name) const;
    void adopt(const Value& value, bool take_over);
    void let_go(const Value& value);
    // Gives `child` the owner `to` when its owner is `from` (any owner when
    // `from_any`); a held child holds its new owner instead of the old one.
    static void change_owner(GenObject& child, bool from_any, GenObject* from, GenObject* to);
    // One hold more on `object` (the hold lock taken), and up its owners.
    static void hold(GenObject* object) noexcept;
    // One hold less on `object`, and up its owners; those let go of are
    // released after the call.
    static void drop_hold(GenObject* object) noexcept;
    // Gives up what the object holds: its properties and items, taken out.
    void take_all(std::vector<std::pair<const PropertyName*, Value>>& properties, std::vector<Value>& items);
    // The class's row for `name` (null: none, or the object is closed).
    const UnsetRow* unset_row(std::string_view name) const;
    // Runs the row's maker once for the object; what it made under the row's name.
    Value make_unset(const UnsetRow& row);
    // Stores `value` under `key` at `at` (the object's lock taken).
    void insert_property(std::vector<std::pair<const PropertyName*, Value>>::iterator at, const PropertyName& key,
                         Value value);
    // has() and get() of a name however it is given.
    bool has_named(std::string_view name) const;
    Value get_named(std::string_view name) const;
    // The property named `name`, or where it would stand.
    std::vector<std::pair<const PropertyName*, Value>>::iterator find_property(std::string_view name);
    std::vector<std::pair<const PropertyName*, Value>>::const_iterator find_property(std::string_view name) const;
    // Adds `change` (-1 wrapped, 0 or 1) to this object's and the process's
    // counts of watched values.
    void count_watched(std::size_t change);

    // In name order; a few a object, so a sorted vector (no node per property).
    std::vector<std::pair<const PropertyName*, Value>> m_properties;
    std::vector<Value> m_items;
    mutable ObjectLock m_lock;
    bool m_hash_set = false;
    std::atomic<uint16_t> m_watched{0};  // the watched values it holds (at most its type's rows)
    int32_t m_hash = 0;
    std::atomic<GenObject*> m_owner{nullptr};
    std::atomic<uint64_t> m_items_version{0};
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_deferred{false};
    // Guarded by one lock for all objects: the handles to this object and its
    // owned objects that hold it, and while there are any, its owner. (Beside
    // m_closed in one word: an object of 184 bytes with its count of
    // references takes a block of 192, one of 192 a block of 208.)
    int32_t m_holds = 0;
    std::shared_ptr<GenObject> m_held_owner;
    // While it waits to be released by a destructor: its last reference and
    // the next object waiting.
    ObjectPtr m_release_hold;
    GenObject* m_release_next = nullptr;
};

// The generated object `object` is (null: none, or another kind of object).
inline std::shared_ptr<GenObject> generated_ptr(const ObjectPtr& object) {
    GenObject* generated = object ? object->generated() : nullptr;
    return generated ? std::shared_ptr<GenObject>(object, generated) : nullptr;
}

// Called after `owner` made `child` its own (the model gives ids to what
// enters a document). One hook; the last set wins.
using OwnershipHook = void (*)(GenObject& owner, GenObject& child);
void set_ownership_hook(OwnershipHook hook);

// Values that are counted as live objects hold them (copies too), so that a
// question about them over a document is answered without a walk while none
// is held: the watch answers how the count changes when the property `name`
// of an object of `type_name` goes from `before` to `after` (-1, 0 or 1; a
// never-set property's value is empty). One watch; the last set wins.
using PropertyWatch = int (*)(const std::string& type_name, const std::string& name, const Value& before,
                              const Value& after);
// `asks`: whether the watch may answer anything but 0, or do anything, for a
// property of `name` (null: for any); asked once a name.
using PropertyWatchAsks = bool (*)(std::string_view name);
void set_property_watch(PropertyWatch watch, PropertyWatchAsks asks = nullptr);
std::size_t watched_values();

// While alive on a thread, values stored there give no owners (a document
// read first fills every object, then gives the owners itself).
class OwnershipPause {
public:
    OwnershipPause();
    ~OwnershipPause();
    OwnershipPause(const OwnershipPause&) = delete;
    OwnershipPause& operator=(const OwnershipPause&) = delete;
};

std::shared_ptr<GenObject> self(void* handle);  // NullReferenceException / InvalidCastException / ObjectDisposedException
// ObjectDisposedException when the object refuses its members.
void check_open(const GenObject& object);

// True when `value` is one of an enumeration's member values (the generated
// tables of gen_<stem>_delegates.h).
template <std::size_t N>
bool is_member(const int64_t (&members)[N], int64_t value) {
    for (int64_t member : members)
        if (member == value) return true;
    return false;
}
// The file token of one member of an enumeration, and the generated table of
// them in one vocabulary (a member without a token has no row).
struct EnumToken {
    int64_t value;
    const char* token;
};
struct EnumTokens {
    const EnumToken* rows;
    std::size_t count;
    template <std::size_t N>
    constexpr EnumTokens(const EnumToken (&table)[N]) : rows(table), count(N) {}
    // The token of member `value` (null: unset, or a member without one).
    constexpr const char* to_xml(std::optional<int64_t> value) const {
        if (value)
            for (std::size_t i = 0; i < count; ++i)
                if (rows[i].value == *value) return rows[i].token;
        return nullptr;
    }
    // The member whose token is `token` (nullopt: none).
    constexpr std::optional<int64_t> from_xml(std::string_view token) const {
        for (std::size_t i = 0; i < count; ++i)
            if (token == rows[i].token) return rows[i].value;
        return std::nullopt;
    }
};
// InvalidEnumArgumentException unless `value` is a member of the enumeration `name`.
void check_member(bool member, const char* parameter, int64_t value, const char* name);
// A type whose objects do more than generated ones (an equality of their
// own) registers how one is made, empty; new objects of that type and those
// a document read makes come from it.
using ObjectMaker = std::shared_ptr<GenObject> (*)();
bool register_object_maker(const char* type_name, ObjectMaker maker);
std::shared_ptr<GenObject> make_object(std::string_view type_name);
// A collection whose items follow other objects registers how they are
// brought up to date; the runtime's views and enumerables of a collection of
// that type bring its items up to date before they read them.
using ItemsRefresher = void (*)(GenObject& collection);
bool register_items_refresher(const char* type_name, ItemsRefresher refresher);
void refresh_items(GenObject& collection);
// A collection whose enumeration gives other values than its items (a
// control's properties keep their names as items and enumerate their values)
// registers what it gives; the runtime's views of a collection of that type
// read that in place of its items.
using ItemsEnumerated = std::vector<Value> (*)(const GenObject& collection);
bool register_items_enumerated(const char* type_name, ItemsEnumerated enumerated);
// What the runtime's views read of `collection`: its items, or what its type registered.
std::vector<Value> enumerated_items(const GenObject& collection);
void* new_object(const TypeInfo& type);
void* new_object(const char* type_name);
// One stock object per static member, made on first read; a fresh handle each time.
void* stock_object(const char* member, const char* type_name);

std::u16string text_of(const StringArg* arg);  // None gives an empty text
Value text_value(const StringArg* arg);       // None gives a null string (no value)
PyObject* make_str(const Call& call, std::u16string_view text);
PyObject* make_bytes(const Call& call, const std::vector<uint8_t>& data);
// A Python object for a .NET object, made by the module's object writer
// (the wrapper of its registered type); null .NET objects give None.
PyObject* write_object(const Call& call, const ObjectPtr& object);
PyObject* py_none(const Call& call);
// The Python object of a value as .NET boxes it (bytes: None).
PyObject* boxed_to_python(const Call& call, const Value& value);

// Properties of a GenObject, by .NET property name. Getters of a property
// that was never set give the kind's default (an enumeration's: `unset`).
int64_t get_int(void* handle, const char* name, int64_t unset = 0);
uint64_t get_uint(void* handle, const char* name, uint64_t unset = 0);
double get_float(void* handle, const char* name);
uint8_t get_bool(void* handle, const char* name);
PyObject* get_str(const Call& call, void* handle, const char* name);
PyObject* get_bytes(const Call& call, void* handle, const char* name);
PyObject* get_object(const Call& call, void* handle, const char* name);
void get_record(void* handle, const char* name, void* out, std::size_t size);
// A DateTime result record {value, UTC offset}: the value that was set.
void get_datetime(void* handle, const char* name, void* out);
void datetime_record(void* out, int64_t value);
// A class-typed property: its object (a fresh one of `type_name` when unset,
// null when `type_name` is null).
void* get_handle(void* handle, const char* name, const char* type_name);
void get_interface(void* handle, const char* name, const char* type_name, ObjectOutArg* out);

void set_int(void* handle, const char* name, int64_t value);
void set_uint(void* handle, const char* name, uint64_t value);
void set_float(void* handle, const char* name, double value);
void set_bool(void* handle, const char* name, bool value);
void set_str(void* handle, const char* name, const StringArg* value);
void set_bytes(void* handle, const char* name, const BytesArg* value);
void set_record(void* handle, const char* name, const void* value, std::size_t size);
void set_handle(void* handle, const char* name, void* value);
void set_variant(void* handle, const char* name, const VariantArg* value);
// A System.Object value: None (null), a .NET object, or a str, bool, int or
// float boxed as .NET boxes it; other Python values are not kept (null).
void set_object(void* handle, const char* name, const VariantArg* value);

// Constructor arguments that initialise a property of the new object.
void init_int(void* object, const char* name, int64_t value);
void init_uint(void* object, const char* name, uint64_t value);
void init_float(void* object, const char* name, double value);
void init_bool(void* object, const char* name, bool value);
void init_str(void* object, const char* name, const StringArg* value);
void init_record(void* object, const char* name, const void* value, std::size_t size);
void init_handle(void* object, const char* name, void* value);
void init_variant(void* object, const char* name, const VariantArg* value);
void init_object(void* object, const char* name, const VariantArg* value);

// Method results: fresh values of the declared kind.
void zero_record(void* out, std::size_t size);
// A clone of the instance, as a Python object (instance methods typed Object);
// None for static methods.
PyObject* clone_object(const Call& call, void* handle);
void fresh_interface(const char* type_name, ObjectOutArg* out);

// A fresh handle to the object behind `handle` (null for null).
void* same_object(void* handle);
// An interface view of the object behind `handle`: the object itself.
void same_interface(void* handle, ObjectOutArg* out);
void same_collection(void* handle, CollectionOutArg* out);
void copy_record(void* out, const void* in, std::size_t size);

// Items of a collection (btp_SqGetItem: status 0 found, 2 out of range;
// btp_SqGetItemNoCheck: the item itself).
int32_t get_item_handle(void* handle, int32_t index, void** out);
int32_t get_item_str(const Call& call, void* handle, int32_t index, PyObject** out);
int32_t get_item_interface(void* handle, int32_t index, ObjectOutArg* out);  // both item delegates
void* item_handle(void* handle, int32_t index);
PyObject* item_str(const Call& call, void* handle, int32_t index);

// Assignability of the object behind a handle (or a variant record).
uint8_t assignable(void* handle, const TypeInfo& type);
uint8_t assignable(const VariantArg* candidate, const TypeInfo& type);

// Checks that the handle designates a live object (instance methods whose
// result says nothing of the object).
void touch(void* handle);

}  // namespace velmora::standin::gen
