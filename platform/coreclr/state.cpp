#include "state.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "standin.h"

namespace velmora::standin {

namespace {

// The C++ runtime keeps its exception state in thread-local storage that a
// library loaded at run time gets on first use: the first exception thrown
// would ask for it, and the loader ends the process when memory has run out
// then (a std::bad_alloc in a full address space). Asking here gives the
// loading thread its block while memory is there.
volatile int g_exceptions_at_load = std::uncaught_exceptions();  // kept: the call is pure


std::string trim(std::string_view text) {
    const char* spaces = " \t\r\n";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(spaces);
    return std::string(text.substr(first, last - first + 1));
}

Config read_config() {
    Config config;
    if (const char* status = std::getenv("VELMORA_STANDIN_INIT_STATUS"); status && *status) {
        config.init_status_set = true;
        if (!parse_status(status, config.init_status)) {
            std::fprintf(stderr, "velmora stand-in: VELMORA_STANDIN_INIT_STATUS '%s' is not an integer, "
                                 "coreclr_initialize fails with E_FAIL\n", status);
            config.init_status = static_cast<int>(0x80004005u);
        }
    }
    if (const char* missing = std::getenv("VELMORA_STANDIN_MISSING_METHODS")) {
        std::string_view rest = missing;
        while (!rest.empty()) {
            auto comma = rest.find(',');
            std::string entry = trim(rest.substr(0, comma));
            if (!entry.empty()) config.missing_methods.insert(std::move(entry));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    if (const char* file = std::getenv("VELMORA_STANDIN_JOURNAL_FILE")) config.journal_file = file;
    const char* journal = std::getenv("VELMORA_STANDIN_JOURNAL");
    config.journal = !config.journal_file.empty() || (journal && *journal && std::strcmp(journal, "0") != 0);
    return config;
}

void append_line(const std::string& path, const std::string& entry) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    std::string line = entry + '\n';
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

State& state() {
    static State* instance = [] {
        auto* s = new State;
        s->config = read_config();
        s->journal_on.store(s->config.journal);
        return s;
    }();
    return *instance;
}

bool parse_status(const char* text, int& out) {
    // Decimal, or hexadecimal after "0x": a leading zero does not mean octal.
    const char* digits = text;
    while (*digits == ' ' || *digits == '\t') ++digits;
    if (*digits == '+' || *digits == '-') ++digits;
    const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text, &end, hex ? 16 : 10);
    if (end == text || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    out = static_cast<int>(static_cast<uint32_t>(static_cast<unsigned long long>(value)));
    return true;
}

// ---------------------------------------------------------------- journal

void State::arm(ArmedThrow armed_throw) {
    std::lock_guard lock(mutex);
    armed.push_back(std::move(armed_throw));
    armed_count.store(armed.size());
}

void State::disarm_all() {
    std::lock_guard lock(mutex);
    armed.clear();
    armed_count.store(0);
}

bool journal_enabled() { return state().journal_on.load(std::memory_order_relaxed); }

void journal(std::string entry) {
    State& s = state();
    if (!s.journal_on.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(s.mutex);
    if (!s.config.journal_file.empty()) append_line(s.config.journal_file, entry);
    s.journal.push_back(std::move(entry));
    if (s.journal.size() > kJournalLimit) {
        s.journal.pop_front();
        ++s.journal_dropped;
    }
}

// ---------------------------------------------------------------- text

std::u16string utf8_to_utf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        uint32_t c = *p;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || end - p <= extra) {
            out.push_back(u'\uFFFD');
            ++p;
            continue;
        }
        if (extra > 0) c &= 0x3Fu >> extra;
        bool valid = true;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (p[i] & 0x3F);
        }
        if (!valid || c > 0x10FFFF) {
            out.push_back(u'\uFFFD');
            ++p;
            continue;
        }
        p += extra + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

void append_utf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void append_utf8(std::string& out, std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        append_utf8(out, c);
    }
}

std::string utf16_to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    append_utf8(out, text);
    return out;
}

// ---------------------------------------------------------------- assemblies

const char* callback_setter_name(Callback which) {
    static const char* const names[] = {
        "SetExceptionCallback",     "SetCatchAndClearErrorCallback",     "SetU16StrBuilderCallback",
        "SetPyStrBuilderCallback",  "SetPyUnraisableStrBuilderCallback", "SetPyBytesBuilderCallback",
        "SetPyStaticCallbacks",     "SetPyGenericCallbacks",
    };
    static_assert(sizeof(names) / sizeof(names[0]) == static_cast<int>(Callback::count));
    return names[static_cast<int>(which)];
}

PyObject* Assembly::make_str(std::u16string_view text) const {
    auto builder = reinterpret_cast<StrBuilder>(callback(Callback::str_builder));
    if (!builder) return nullptr;
    return builder(reinterpret_cast<const uint16_t*>(text.data()), static_cast<int32_t>(text.size()));
}

void Assembly::raise(std::string_view exception_type, std::string_view message) const {
    journal("raise|" + name_ + "|" + std::string(exception_type) + "|" + std::string(message));
    auto callback_fn = reinterpret_cast<ExceptionCallback>(callback(Callback::exception));
    if (!callback_fn) {
        std::fprintf(stderr, "velmora stand-in: %s raised %.*s with no exception callback: %.*s\n", name_.c_str(),
                     static_cast<int>(exception_type.size()), exception_type.data(),
                     static_cast<int>(message.size()), message.data());
        return;
    }
    PyObject* type_str = make_str(utf8_to_utf16(exception_type));
    PyObject* message_str = make_str(utf8_to_utf16(message));
    callback_fn(type_str, message_str);
}

class AssemblyTable {
public:
    Assembly* at(int slot) const noexcept {
        return slot >= 0 && slot < kAssemblySlots ? bound_[slot].load(std::memory_order_acquire) : nullptr;
    }

    int slot_of(std::string_view name) {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < kAssemblySlots; ++i) {
            Assembly* a = bound_[i].load(std::memory_order_relaxed);
            if (!a) {
                storage_[i].name_ = std::string(name);
                bound_[i].store(&storage_[i], std::memory_order_release);
                return i;
            }
            if (a->name_ == name) return i;
        }
        return -1;
    }

    Assembly* find(std::string_view name) {
        std::lock_guard lock(mutex_);
        for (int i = 0; i < kAssemblySlots; ++i) {
            Assembly* a = bound_[i].load(std::memory_order_relaxed);
            if (a && a->name_ == name) return a;
        }
        return nullptr;
    }

private:
    std::mutex mutex_;
    Assembly storage_[kAssemblySlots];
    std::atomic<Assembly*> bound_[kAssemblySlots] = {};
};

namespace {
AssemblyTable& assemblies() {
    static auto* table = new AssemblyTable;
    return *table;
}
}  // namespace

Assembly* assembly_at(int slot) noexcept { return assemblies().at(slot); }
int assembly_slot(std::string_view name) { return assemblies().slot_of(name); }
Assembly* find_assembly(std::string_view name) { return assemblies().find(name); }

// ---------------------------------------------------------------- calls

[[noreturn]] void throw_null_reference() {
    throw DotNetException{"System.NullReferenceException", "Object reference not set to an instance of an object."};
}

namespace detail {

std::string format_pointer(const void* p) {
    if (!p) return "null";
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%" PRIxPTR, reinterpret_cast<uintptr_t>(p));
    return buffer;
}

std::string format_float(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

bool enter_call(const Call& call, std::string args) {
    State& s = state();
    if (s.journal_on.load(std::memory_order_relaxed))
        journal("call|" + call.assembly.name() + "|" + call.cls.type_name + "|" + call.method.name + args);
    if (s.armed_count.load() == 0) return false;
    ArmedThrow armed;
    {
        std::lock_guard lock(s.mutex);
        auto it = s.armed.begin();
        while (it != s.armed.end() && !(it->type == call.cls.type_name && it->method == call.method.name)) ++it;
        if (it == s.armed.end()) return false;
        armed = std::move(*it);
        s.armed.erase(it);
        s.armed_count.store(s.armed.size());
    }
    call.raise(armed.exception_type, armed.message);
    return true;
}

void raise_current_exception(const Call& call) noexcept {
    try {
        try {
            throw;
        } catch (const PythonErrorPending&) {
            // the Python error is what the caller sees
        } catch (const DotNetException& e) {
            call.raise(e.type, e.message);
        } catch (const std::bad_alloc&) {
            call.raise("System.OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
        } catch (const std::bad_cast&) {
            call.raise("System.InvalidCastException", "Specified cast is not valid.");
        } catch (const std::exception& e) {
            call.raise("System.Exception", e.what());
        } catch (...) {
            call.raise("System.Exception", "Unknown native error.");
        }
    } catch (...) {
        std::fprintf(stderr, "velmora stand-in: could not raise an exception in %s::%s\n", call.cls.type_name,
                     call.method.name);
    }
}

}  // namespace detail

}  // namespace velmora::standin
