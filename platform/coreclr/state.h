// Process-wide state of the stand-in runtime shared by its hosting entry
// points and its test-control API. Everything lives in one object that is
// never destroyed, so calls made from other libraries' static destructors at
// process exit (coreclr_shutdown_2) still find it intact.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::standin {

struct ArmedThrow {
    std::string type;
    std::string method;
    std::string exception_type;
    std::string message;
};

struct Domain {
    bool up = false;
    int init_count = 0;
    std::string exe_path;
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;
};

// Fault injection read from the environment when the runtime is first used.
struct Config {
    bool init_status_set = false;
    int init_status = 0;
    // "Type.Full.Name::Method", or "Assembly/Type.Full.Name::Method" for one
    // interop assembly only
    std::set<std::string, std::less<>> missing_methods;
    std::string journal_file;
    bool journal = false;  // VELMORA_STANDIN_JOURNAL (non-zero) or a journal file
};

// Entries the journal keeps: past it, the oldest are dropped (their indices
// stay taken, so an index read before still names the same entry).
constexpr std::size_t kJournalLimit = 100000;

struct State {
    std::mutex mutex;
    Config config;
    Domain domain;
    std::atomic<bool> journal_on{false};  // off unless configured or switched on
    std::deque<std::string> journal;  // deque: entry pointers stay valid on append
    std::size_t journal_dropped = 0;  // entries dropped from the front since the last clear
    std::multiset<std::string, std::less<>> out_of_memory_next;  // "Type::Method" of create_delegate
    std::vector<ArmedThrow> armed;
    std::atomic<std::size_t> armed_count{0};  // armed.size(), read without the lock

    void arm(ArmedThrow armed_throw);
    void disarm_all();
};

State& state();

// Parses an integer as VELMORA_STANDIN_INIT_STATUS takes it (decimal or 0x
// hex, optional sign), truncated to 32 bits; false when the text is not one.
bool parse_status(const char* text, int& out);

}  // namespace velmora::standin
