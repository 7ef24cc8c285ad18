// Warnings an operation sends to the warning callback of its load or save
// options. The operation opens a Scope with its options' callback; code it
// runs (readers, writers, the renderer) calls warn() with the thread's
// current() context, or with a context it holds itself:
//
//     warnings::warn(warnings::current(), warnings::Type::data_loss, u"...");
//
// warn() never throws: a callback answering ReturnAction.Abort marks the
// context aborted (later warnings are not sent), and the operation's
// Scope::finish() then raises System.OperationCanceledException; a warning
// that cannot be made for want of memory stops the operation as well, and
// finish() throws std::bad_alloc. The same warning (kind and text) is sent
// once per operation.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "gen/shim_support.h"

namespace velmora::standin::warnings {

// The kinds of warning: WarningType's members.
enum class Type : std::size_t {
    source_file_corruption,
    data_loss,
    major_formatting_loss,
    minor_formatting_loss,
    compatibility_issue,
    unexpected_content,
};

constexpr const char* kCallbackType = "Velmora.Dudeze.Warnings.IWarningCallback";

// The record a warning travels in: a plain IWarningInfo, or one that says
// the library does not implement what it met.
enum class Record { plain, not_implemented };
const char* record_type(Record record);

// A warning callback the stand-in implements in C++ (.NET code's own
// callback class): its answer is a ReturnAction value. A callback object that
// is not one answers Continue.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual int64_t warning(const gen::GenObject& info) = 0;
};

// The ReturnAction value of Continue, or of Abort.
int64_t return_action(bool abort);

// The ReturnAction value a callback object answers to `info`.
int64_t answer_of(gen::GenObject& callback, const gen::GenObject& info);

// A new warning record of a kind and a text.
std::shared_ptr<gen::GenObject> new_info(Type type, std::u16string description, Record record = Record::plain);

class Context {
public:
    Context() = default;
    explicit Context(std::shared_ptr<gen::GenObject> callback) : m_callback(std::move(callback)) {}
    // The callback load or save options hold under "WarningCallback" (none: null options).
    static Context of_options(const gen::GenObject* options);

    bool aborted() const { return m_aborted; }
    // Whether a warning could not be sent for want of memory.
    bool out_of_memory() const { return m_out_of_memory; }
    // The operation left a part to be read later (a chart's workbook), whose
    // warnings are its own: the document it made keeps this context.
    void read_later() { m_read_later = true; }
    bool reads_later() const { return m_read_later && m_callback; }

private:
    friend void warn(Context& context, Type type, std::u16string_view description, Record record);
    friend void warn(Context& context, Type type, std::string_view description_utf8, Record record);
    std::shared_ptr<gen::GenObject> m_callback;
    std::set<std::pair<Type, std::u16string>> m_sent;
    bool m_aborted = false;
    bool m_out_of_memory = false;
    bool m_read_later = false;
};

// Sends a warning through the context's callback (nothing without one).
void warn(Context& context, Type type, std::u16string_view description, Record record = Record::plain);
void warn(Context& context, Type type, std::string_view description_utf8, Record record = Record::plain);

// The context of the operation running on this thread: the innermost open
// Scope's, else one without a callback.
Context& current();

// Makes `context` the thread's current one while the operation runs.
class Scope {
public:
    explicit Scope(Context& context);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    // System.OperationCanceledException when a callback asked to abort,
    // std::bad_alloc when a warning could not be made.
    void finish() const;

private:
    Context& m_context;
    Context* m_outer;
};

}  // namespace velmora::standin::warnings
