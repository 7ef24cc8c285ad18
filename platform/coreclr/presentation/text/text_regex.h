// Regular expressions for highlighting, matched in time linear in the text
// and without recursion (a Pike VM over a compiled program), so that no
// pattern and no length of text can exhaust the stack. The dialect is the
// common part of .NET's: literals and escapes, ".", classes ("[a-z]",
// "[^...]", "\d", "\w", "\s" and their negations), groups ("(...)", "(?:...)",
// "(?<name>...)"), alternation, the greedy and lazy quantifiers ("*", "+",
// "?", "{m}", "{m,}", "{m,n}"), and the anchors "^", "$", "\b", "\B".
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmora::standin::text {

// A pattern that does not parse, or uses what the matcher does not have
// (back references, look-arounds); what() says why.
struct PatternError : std::runtime_error {
    PatternError(const std::string& why, std::size_t offset) : std::runtime_error(why), offset(offset) {}
    std::size_t offset;
};

// The matcher's steps (a thread at a text position) one search may take:
// the VM is linear in the text, but its factor is the program's size, and a
// large program over a long text would run for minutes.
constexpr std::size_t kMaxMatchSteps = std::size_t{1} << 28;

// A search that would take more steps than it was given.
struct TooCostly : std::runtime_error {
    TooCostly() : std::runtime_error("The pattern is too costly to match against this text.") {}
};

class Regex {
public:
    // PatternError for a pattern it cannot match.
    Regex(const std::u16string& pattern, bool ignore_case);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;
    // The matches of the pattern in `text`, left to right, none overlapping
    // (an empty match moves on by one), as [first, last) ranges. Each step
    // is taken from `steps`; TooCostly, before matching when the text's
    // length times the program's size exceeds them, or when they run out.
    std::vector<std::pair<std::size_t, std::size_t>> find_all(const std::u16string& text, std::size_t& steps) const;

    struct Instruction;

private:
    bool match_at(const std::u16string& text, std::size_t start, std::size_t& end, std::size_t& first,
                  std::size_t& steps) const;
    std::vector<Instruction> program_;
    bool ignore_case_;
};

}  // namespace velmora::standin::text
