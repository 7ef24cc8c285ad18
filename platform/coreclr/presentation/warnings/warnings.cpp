// Warnings sent to the warning callback of an operation's options, and the
// delegates of the callback and warning-record interfaces.
#include "presentation/warnings/warnings.h"

#include <new>

#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_ns_warnings_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::warnings {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Warnings;

constexpr std::size_t kMaxSent = 1024;  // distinct warnings one operation sends at most

// The context of the innermost open Scope on this thread, null when none is open; only Scope's
// constructor and destructor write it. Being thread-local, it is not seen by work an operation
// hands to another thread, which gets the silent context of current() instead.
thread_local Context* t_current = nullptr;

// Only the exact Abort value counts; any other integer a Receiver returns lets the operation go
// on.
bool is_abort(int64_t answer) { return answer == en::ReturnAction::Abort; }

// unexpected_content and a value outside the enumerators both reach the return after the switch,
// so a WarningType value comes back for every input.
int64_t member_of(Type type) {
    switch (type) {
        case Type::source_file_corruption: return en::WarningType::SourceFileCorruption;
        case Type::data_loss: return en::WarningType::DataLoss;
        case Type::major_formatting_loss: return en::WarningType::MajorFormattingLoss;
        case Type::minor_formatting_loss: return en::WarningType::MinorFormattingLoss;
        case Type::compatibility_issue: return en::WarningType::CompatibilityIssue;
        case Type::unexpected_content: break;
    }
    return en::WarningType::UnexpectedContent;
}

}  // namespace

int64_t return_action(bool abort) { return abort ? en::ReturnAction::Abort : en::ReturnAction::Continue; }

// An exception from the receiver passes through here: warn() turns it into an abort, while the
// delegates below leave it to guarded().
int64_t answer_of(gen::GenObject& callback, const gen::GenObject& info) {
    if (auto* receiver = dynamic_cast<Receiver*>(&callback)) return receiver->warning(info);
    return en::ReturnAction::Continue;
}

const char* record_type(Record record) {
    return record == Record::not_implemented ? "Velmora.Dudeze.Warnings.INotImplementedWarningInfo"
                                             : "Velmora.Dudeze.Warnings.IWarningInfo";
}

std::shared_ptr<gen::GenObject> new_info(Type type, std::u16string description, Record record) {
    auto info = gen::make_object(record_type(record));
    model::set(*info, field::WarningType, member_of(type));
    model::set(*info, field::Description, std::move(description));
    return info;
}

// Null options give a context without a callback, and warn() returns at its first test for such a
// context.
Context Context::of_options(const gen::GenObject* options) {
    if (!options) return Context{};
    return Context{model::get(*options, field::WarningCallback)};
}

void warn(Context& context, Type type, std::u16string_view description, Record record) {
    // At the cap the context is not marked: with 1024 pairs in the set, the next distinct warning
    // is dropped and the operation runs on.
    if (!context.m_callback || context.m_aborted || context.m_sent.size() >= kMaxSent) return;
    try {
        // The pair is recorded before the callback runs, so a callback that leads back here with
        // the same warning finds it present and does not recurse. Kind and text count together:
        // data_loss and compatibility_issue with the same text are two pairs, and both are sent.
        if (!context.m_sent.emplace(type, std::u16string(description)).second) return;
        auto info = new_info(type, std::u16string(description), record);
        if (is_abort(answer_of(*context.m_callback, *info))) context.m_aborted = true;
    } catch (const std::bad_alloc&) {
        // stops the operation too, as running out of memory
        context.m_aborted = true;
        // Set beside m_aborted so that finish() can tell this case from a callback's abort.
        context.m_out_of_memory = true;
    } catch (...) {
        // a failing callback stops the operation as an abort does
        context.m_aborted = true;
    }
}

void warn(Context& context, Type type, std::string_view description_utf8, Record record) {
    // Tested before the conversion, so an operation without a callback does not pay for it; the
    // cap and repeats are left to the UTF-16 overload.
    if (!context.m_callback || context.m_aborted) return;
    std::u16string description;
    try {
        description = utf8_to_utf16(description_utf8);
    } catch (const std::bad_alloc&) {
        // The conversion runs outside the try block of the other overload, so running out of
        // memory has to be recorded here with the same two flags.
        context.m_aborted = true;
        context.m_out_of_memory = true;
        return;
    }
    warn(context, type, std::u16string_view(description), record);
}

// The fallback is a thread-local object rather than a temporary, so the reference returned stays
// valid for the caller.
Context& current() {
    thread_local Context none;
    return t_current ? *t_current : none;
}

// Scopes nest like a stack: with B opened inside A, current() gives B until B's destructor puts A
// back. The context is held by reference and must outlive the scope, and scopes must close in
// reverse order on the thread that opened them.
Scope::Scope(Context& context) : m_context(context), m_outer(t_current) { t_current = &context; }

Scope::~Scope() { t_current = m_outer; }

// The operation has to call this itself, since the destructor only restores the outer context and
// reports nothing. Memory is tested first because warn() sets both flags in that case, and the
// cancellation would otherwise hide it.
void Scope::finish() const {
    if (m_context.out_of_memory()) throw std::bad_alloc();
    if (m_context.aborted())
        throw DotNetException{"System.OperationCanceledException", "The operation was aborted by the warning callback."};
}

}  // namespace velmora::standin::warnings

namespace velmora::standin::model {

// The copy is made before the lock is taken, and `kept` is declared before `lock`, so the context
// swapped out is released only after the lock is let go. A disposed presentation stores nothing.
void Presentation::keep_load_warnings(warnings::Context context) {
    auto kept = std::make_shared<warnings::Context>(std::move(context));
    std::lock_guard lock(m_load_warnings_lock);
    if (!disposed()) m_load_warnings.swap(kept);
}

// The lock is held while the callback runs, so warnings from several threads go out one at a time
// and share one set of sent pairs. False means no load context was kept; true is returned even
// when the warning was a repeat or came after an abort.
bool Presentation::warn_as_loaded(warnings::Type type, std::string_view description_utf8) {
    std::lock_guard lock(m_load_warnings_lock);
    if (!m_load_warnings) return false;
    warnings::warn(*m_load_warnings, type, description_utf8);
    return true;
}

}  // namespace velmora::standin::model

namespace w = velmora::standin::warnings;
namespace sl = velmora::standin::slides;
using velmora::standin::Call;

namespace velmora::standin::delegates::Velmora::Dudeze::Warnings::IWarningCallback {
// Asks the callback directly, without a Context: nothing is checked for repeats or marked aborted,
// and the answer goes straight back to the caller.
int32_t call_000_Warning(Call& call, void* handle, const gen::VariantArg* warning) {
    return sl::guarded<int32_t>(call, 0, [&] {
        auto callback = gen::self(handle);
        auto info = sl::required(warning, "warning");
        return static_cast<int32_t>(w::answer_of(*callback, *info));
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Warnings::IWarningCallback

namespace velmora::standin::delegates::Velmora::Dudeze::Warnings::IWarningInfo {
// The receiver's answer is dropped, so an Abort given here stops nothing by itself.
void call_000_SendWarning(Call& call, void* handle, const gen::VariantArg* receiver) {
    sl::guarded(call, [&] {
        auto info = gen::self(handle);
        auto callback = sl::required(receiver, "receiver");
        w::answer_of(*callback, *info);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Warnings::IWarningInfo
