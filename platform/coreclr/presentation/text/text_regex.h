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

// A search that would take more steps than one Regex may spend on its
// texts (kMaxMatchSteps): the product of text and program bounds it.
struct MatchTooCostly : std::runtime_error {
    MatchTooCostly() : std::runtime_error("The pattern takes too long to match on this text.") {}
};

// The steps (a thread of the program at a character) one Regex may take over
// all the texts it searches.
constexpr unsigned long long kMaxMatchSteps = 1ull << 26;

class Regex {
public:
    // PatternError for a pattern it cannot match.
    Regex(const std::u16string& pattern, bool ignore_case);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;
    // The matches of the pattern in `text`, left to right, none overlapping
    // (an empty match moves on by one), as [first, last) ranges;
    // MatchTooCostly once the searches took kMaxMatchSteps.
    std::vector<std::pair<std::size_t, std::size_t>> find_all(const std::u16string& text) const;

    struct Instruction;

private:
    bool match_at(const std::u16string& text, std::size_t start, std::size_t& end, std::size_t& first) const;
    std::vector<Instruction> program_;
    bool ignore_case_;
    mutable unsigned long long steps_left_ = kMaxMatchSteps;
};

}  // namespace velmora::standin::text
