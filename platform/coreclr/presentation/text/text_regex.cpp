// A regular-expression matcher for highlighting (text_regex.h): a parser to
// a small tree, a compiler to a Pike VM program, and the VM, which runs the
// program's threads in lock step over the text (leftmost-first matches, as a
// backtracking engine finds them, in linear time and constant stack).
#include "presentation/text/text_regex.h"

#include <memory>

namespace velmora::standin::text {

namespace {

// Bounds the parser's recursion, and so the stack a deeply bracketed pattern can use.
constexpr std::size_t kMaxNesting = 256;
// Bounds the compiled program, as counted repeats copy their body: a short pattern such as
// "a{1000}" already takes 1000 instructions. It also keeps instruction indices well within an int.
constexpr std::size_t kMaxProgram = 100000;
// Negative, so it can't be mistaken for a count that read_number returns.
constexpr int kUnbounded = -1;

// Lower-cases ASCII and Latin-1 letters, whose two cases lie 32 apart: 0xC9 becomes 0xE9. 0xD7
// sits among the capitals but is the multiplication sign, so it is left out. Other characters come
// back unchanged.
char16_t fold(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
    return c;
}

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool is_space(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0xA0 || c == 0x2028 || c == 0x2029; }
bool is_word(char16_t c) {
    return is_digit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !is_space(c));
}

// A character class: ranges, built-in sets, negated or not.
struct Class {
    std::vector<std::pair<char16_t, char16_t>> ranges;
    bool digit = false, not_digit = false, word = false, not_word = false, space = false, not_space = false;
    bool negated = false;

    // The parts are joined by "or", and the negation is applied last to the whole. For "[^\D]" and
    // '5', not_digit gives false, and the negation turns that into true.
    bool holds(char16_t c) const {
        bool in = (digit && is_digit(c)) || (not_digit && !is_digit(c)) || (word && is_word(c)) ||
                  (not_word && !is_word(c)) || (space && is_space(c)) || (not_space && !is_space(c));
        for (const auto& [low, high] : ranges) in = in || (c >= low && c <= high);
        return in != negated;
    }
};

// One node type serves all kinds: `c` belongs to character, `cls` to set, and min, max and greedy
// to repeat, which has exactly one child. The class is shared because a repeated body is emitted
// several times, and each instruction then points to the same class.
struct Node {
    enum Kind { empty, character, any, set, concat, alternation, repeat, bol, eol, end, word_boundary, not_word_boundary } kind;
    char16_t c = 0;
    std::shared_ptr<Class> cls;
    std::vector<std::unique_ptr<Node>> children;
    int min = 0, max = 0;
    bool greedy = true;
};
using NodePtr = std::unique_ptr<Node>;

NodePtr node(Node::Kind kind) {
    auto n = std::make_unique<Node>();
    n->kind = kind;
    return n;
}

// A recursive descent parser: alternation splits at "|", sequence collects atoms, quantified wraps
// an atom in its repeat, and atom comes back to alternation for a group. All of them move the one
// cursor `at_`. The pattern is held by reference and must outlive the parser.
class Parser {
public:
    explicit Parser(const std::u16string& pattern) : p_(pattern) {}

    NodePtr parse() {
        NodePtr tree = alternation(0);
        // At the top level, parsing stops early only at a ")" that no group opened, so anything
        // left over means one too many.
        if (at_ < p_.size()) fail("Too many )'s.");
        return tree;
    }

private:
    // The error carries the cursor, so where `at_` stands at the moment of failing is part of what
    // the caller learns.
    [[noreturn]] void fail(const char* why) { throw PatternError(why, at_); }
    bool more() const { return at_ < p_.size(); }
    char16_t peek() const { return p_[at_]; }

    NodePtr alternation(std::size_t depth) {
        // Each group goes one level deeper, so this check catches excessive nesting before the
        // recursion goes on.
        if (depth > kMaxNesting) fail("Too many nested groups.");
        auto alt = node(Node::alternation);
        alt->children.push_back(sequence(depth));
        while (more() && peek() == u'|') {
            ++at_;
            alt->children.push_back(sequence(depth));
        }
        // A lone branch is returned without its wrapper, which keeps the tree, and the compiler's
        // recursion over it, shallower.
        if (alt->children.size() == 1) return std::move(alt->children.front());
        return alt;
    }

    NodePtr sequence(std::size_t depth) {
        auto seq = node(Node::concat);
        // Stops at "|" or ")" without consuming them; alternation and atom deal with those. An
        // empty branch, as in "a|", gives a concat without children, which matches the empty
        // string.
        while (more() && peek() != u'|' && peek() != u')') {
            NodePtr atom_node = atom(depth);
            if (!atom_node) continue;
            seq->children.push_back(quantified(std::move(atom_node)));
        }
        return seq;
    }

    bool read_number(int& out) {
        std::size_t start = at_;
        long value = 0;
        while (more() && is_digit(peek())) {
            value = value * 10 + (peek() - u'0');
            // Checked at each digit, so the value stops growing long before it could overflow.
            if (value > 100000) fail("Capture group numbers must be less than or equal to Int32.MaxValue.");
            ++at_;
        }
        out = static_cast<int>(value);
        return at_ > start;
    }

    // A "{m}", "{m,}" or "{m,n}" at the cursor (the cursor after it); else
    // the cursor stays and false.
    bool counted(int& min, int& max) {
        // The start is kept because "{" is literal text unless a whole count follows: "{2}",
        // "{2,}" and "{2,5}" are counts, while "{,5}" and "{2" put the cursor back.
        std::size_t start = at_;
        ++at_;
        if (!read_number(min)) {
            at_ = start;
            return false;
        }
        max = min;
        if (more() && peek() == u',') {
            ++at_;
            // With no number after the comma, the maximum that read_number set to 0 is replaced by
            // "unbounded".
            if (!read_number(max)) max = kUnbounded;
        }
        if (!more() || peek() != u'}') {
            at_ = start;
            return false;
        }
        ++at_;
        if (max != kUnbounded && max < min) fail("Illegal {x,y} with x > y.");
        return true;
    }

    NodePtr quantified(NodePtr atom_node) {
        bool quantified_once = false;
        while (more()) {
            int min, max;
            char16_t q = peek();
            if (q == u'*') {
                min = 0, max = kUnbounded, ++at_;
            } else if (q == u'+') {
                min = 1, max = kUnbounded, ++at_;
            } else if (q == u'?') {
                min = 0, max = 1, ++at_;
            } else if (q == u'{') {
                // Not a count: the loop ends, and the "{" is read as a literal by the next call of
                // atom.
                if (!counted(min, max)) break;
            } else {
                break;
            }
            if (quantified_once) fail("Nested quantifier.");
            // An assertion reads no character, so repeating it is refused.
            if (atom_node->kind == Node::bol || atom_node->kind == Node::eol || atom_node->kind == Node::end ||
                atom_node->kind == Node::word_boundary || atom_node->kind == Node::not_word_boundary)
                fail("Quantifier following nothing.");
            quantified_once = true;
            auto rep = node(Node::repeat);
            rep->min = min;
            rep->max = max;
            if (more() && peek() == u'?') {
                rep->greedy = false;
                ++at_;
            }
            rep->children.push_back(std::move(atom_node));
            atom_node = std::move(rep);
        }
        return atom_node;
    }

    // Takes exactly `digits` hexadecimal digits and fails on fewer: for "\x41" the value goes 4,
    // then 4 * 16 + 1 = 65, which is 'A'.
    char16_t hex(std::size_t digits) {
        unsigned value = 0;
        for (std::size_t i = 0; i < digits; ++i, ++at_) {
            if (!more()) fail("Insufficient hexadecimal digits.");
            char16_t c = peek();
            unsigned d = is_digit(c) ? c - u'0' : (fold(c) >= u'a' && fold(c) <= u'f') ? fold(c) - u'a' + 10 : 16;
            if (d > 15) fail("Insufficient hexadecimal digits.");
            value = value * 16 + d;
        }
        return static_cast<char16_t>(value);
    }

    // An escape after "\": a character (true, in `c`), or a class's built-in set.
    bool escape(char16_t& c, Class& cls, bool in_class) {
        // Precondition: the cursor stands just after the backslash. On a true return `c` is set
        // and `cls` untouched; on a false return `cls` has gained a set and `c` must not be used.
        if (!more()) fail("Illegal \\ at end of pattern.");
        char16_t e = p_[at_++];
        switch (e) {
            case u'd': cls.digit = true; return false;
            case u'D': cls.not_digit = true; return false;
            case u'w': cls.word = true; return false;
            case u'W': cls.not_word = true; return false;
            case u's': cls.space = true; return false;
            case u'S': cls.not_space = true; return false;
            case u'n': c = u'\n'; return true;
            case u't': c = u'\t'; return true;
            case u'r': c = u'\r'; return true;
            case u'f': c = u'\f'; return true;
            case u'v': c = u'\v'; return true;
            case u'e': c = 0x1B; return true;
            case u'a': c = 0x07; return true;
            case u'x': c = hex(2); return true;
            case u'u': c = hex(4); return true;
            case u'0': c = 0; return true;
            case u'b':
                // Inside brackets "\b" is the backspace character. Outside, atom has already taken
                // it as a word boundary before it calls here.
                if (in_class) {
                    c = u'\b';
                    return true;
                }
                break;
            default: break;
        }
        if (is_digit(e) || e == u'k') fail("Back references are not supported.");
        if (e == u'p' || e == u'P') fail("Unicode categories are not supported.");
        // An unknown letter is refused rather than taken literally; punctuation such as "\."
        // stands for itself.
        if (is_word(e)) fail("Unrecognized escape sequence.");
        c = e;
        return true;
    }

    NodePtr set() {
        auto cls = std::make_shared<Class>();
        ++at_;  // [
        if (more() && peek() == u'^') {
            cls->negated = true;
            ++at_;
        }
        // A "]" in first place is a member and doesn't close the set, so "[]a]" holds ']' and 'a'.
        // The flag is set after the "^", so the same goes for "[^]a]".
        bool first = true;
        while (true) {
            if (!more()) fail("Unterminated [] set.");
            char16_t c = peek();
            if (c == u']' && !first) {
                ++at_;
                break;
            }
            first = false;
            ++at_;
            // A built-in set such as "\d" is already in the class, so there is no character that
            // could start a range.
            if (c == u'\\' && !escape(c, *cls, true)) continue;
            if (c == u'[' && more() && peek() == u':') fail("Character class names are not supported.");
            char16_t high = c;
            // A "-" just before the closing "]" is literal: "[a-]" holds 'a' and '-'. Otherwise it
            // takes the next character as the upper end of the range.
            if (more() && peek() == u'-' && at_ + 1 < p_.size() && p_[at_ + 1] != u']') {
                ++at_;
                high = p_[at_++];
                if (high == u'[') fail("Character class subtraction is not supported.");
                if (high == u'\\') {
                    // Only a single character can end a range. An escape such as "\d" here would
                    // put a set into this throwaway class, and the pattern is refused instead.
                    Class ignored;
                    if (!escape(high, ignored, true)) fail("A subtraction must be the last element in a character class.");
                }
                if (high < c) fail("[x-y] range in reverse order.");
            }
            // A single character is stored as a range of one, so Class::holds needs only one test
            // for both.
            cls->ranges.emplace_back(c, high);
        }
        auto n = node(Node::set);
        n->cls = cls;
        return n;
    }

    NodePtr atom(std::size_t depth) {
        char16_t c = peek();
        switch (c) {
            case u'(': {
                ++at_;
                // Group names are checked and then dropped, and nothing is captured: "(a)",
                // "(?:a)" and "(?<n>a)" give the same tree. The group serves only to hold its
                // content together.
                if (more() && peek() == u'?') {
                    ++at_;
                    if (more() && peek() == u':') {
                        ++at_;
                    } else if (more() && (peek() == u'<' || peek() == u'\'')) {
                        char16_t close = peek() == u'<' ? u'>' : u'\'';
                        ++at_;
                        if (more() && (peek() == u'=' || peek() == u'!')) fail("Look-behind assertions are not supported.");
                        std::size_t start = at_;
                        while (more() && is_word(peek())) ++at_;
                        if (at_ == start || !more() || peek() != close) fail("Invalid group name.");
                        ++at_;
                    } else if (more() && (peek() == u'=' || peek() == u'!')) {
                        fail("Look-ahead assertions are not supported.");
                    } else {
                        fail("Unrecognized grouping construct.");
                    }
                }
                NodePtr inner = alternation(depth + 1);
                if (!more() || peek() != u')') fail("Not enough )'s.");
                ++at_;
                return inner;
            }
            case u'[': return set();
            case u'.': ++at_; return node(Node::any);
            case u'^': ++at_; return node(Node::bol);
            case u'$': ++at_; return node(Node::eol);
            case u'*': case u'+': case u'?': fail("Quantifier following nothing.");
            case u'{': {
                int min, max;
                std::size_t start = at_;
                if (counted(min, max)) {
                    // The cursor goes back so that the error points at the brace and not behind
                    // the count.
                    at_ = start;
                    fail("Quantifier following nothing.");
                }
                ++at_;
                auto n = node(Node::character);
                n->c = c;
                return n;
            }
            case u'\\': {
                ++at_;
                if (more()) {
                    char16_t e = peek();
                    // Anchors are recognised before escape is called, which would refuse these
                    // letters or, for "b", mean something else inside a class. "\A" shares a node
                    // kind with "^", and "\Z" with "$"; "\z" alone demands the very end.
                    Node::Kind anchor = e == u'b' ? Node::word_boundary : e == u'B' ? Node::not_word_boundary
                                      : e == u'A' ? Node::bol : e == u'Z' ? Node::eol : e == u'z' ? Node::end
                                      : Node::empty;
                    if (anchor != Node::empty) {
                        ++at_;
                        return node(anchor);
                    }
                }
                auto cls = std::make_shared<Class>();
                char16_t literal;
                if (!escape(literal, *cls, false)) {
                    auto n = node(Node::set);
                    n->cls = cls;
                    return n;
                }
                auto n = node(Node::character);
                n->c = literal;
                return n;
            }
            default: {
                ++at_;
                auto n = node(Node::character);
                n->c = c;
                return n;
            }
        }
    }

    const std::u16string& p_;
    std::size_t at_ = 0;
};

}  // namespace

// An instruction of the program. Those that read a character or assert something go on at the next
// index; split and jump name their targets.
struct Regex::Instruction {
    enum Op { character, any, set, split, jump, match, bol, eol, end, word_boundary, not_word_boundary } op;
    char16_t c = 0;
    std::shared_ptr<Class> cls;
    int x = 0, y = 0;  // split: x first (the preferred), then y; jump: x
};

namespace {

using Instruction = Regex::Instruction;

// Writes the tree as one flat run of instructions. Forward targets aren't known while a body is
// being emitted, so they are filled in afterwards, by index, because the vector may move its
// elements as it grows.
class Compiler {
public:
    explicit Compiler(std::vector<Instruction>& out) : out_(out) {}

    void emit(const Node& n, std::size_t depth) {
        // A group adds at most three levels here (alternation, concat, repeat), so four times the
        // parser's limit leaves room for each tree the parser accepts.
        if (depth > kMaxNesting * 4) throw PatternError("Too many nested groups.", 0);
        switch (n.kind) {
            case Node::empty: break;
            case Node::character: add({Instruction::character, n.c}); break;
            case Node::any: add({Instruction::any}); break;
            case Node::set: {
                Instruction i{Instruction::set};
                i.cls = n.cls;
                add(i);
                break;
            }
            case Node::bol: add({Instruction::bol}); break;
            case Node::eol: add({Instruction::eol}); break;
            case Node::end: add({Instruction::end}); break;
            case Node::word_boundary: add({Instruction::word_boundary}); break;
            case Node::not_word_boundary: add({Instruction::not_word_boundary}); break;
            case Node::concat:
                for (const auto& child : n.children) emit(*child, depth + 1);
                break;
            // For "a|b": 0 split to 1 or 3, 1 'a', 2 jump to 4, 3 'b'. The split prefers the left
            // branch, so the order of the branches is their priority.
            case Node::alternation: {
                std::vector<std::size_t> jumps;
                for (std::size_t k = 0; k < n.children.size(); ++k) {
                    if (k + 1 < n.children.size()) {
                        std::size_t split = add({Instruction::split});
                        out_[split].x = static_cast<int>(out_.size());
                        emit(*n.children[k], depth + 1);
                        jumps.push_back(add({Instruction::jump}));
                        out_[split].y = static_cast<int>(out_.size());
                    } else {
                        emit(*n.children[k], depth + 1);
                    }
                }
                for (std::size_t j : jumps) out_[j].x = static_cast<int>(out_.size());
                break;
            }
            // The required copies come first, the optional part after them. "a{2,}" becomes 0 'a',
            // 1 'a', 2 split to 3 or 5, 3 'a', 4 jump to 2.
            case Node::repeat: {
                const Node& body = *n.children.front();
                for (int k = 0; k < n.min; ++k) emit(body, depth + 1);
                if (n.max == kUnbounded) {
                    std::size_t split = add({Instruction::split});
                    emit(body, depth + 1);
                    std::size_t back = add({Instruction::jump});
                    out_[back].x = static_cast<int>(split);
                    branch(split, split + 1, out_.size(), n.greedy);
                } else {
                    std::vector<std::size_t> splits;
                    for (int k = n.min; k < n.max; ++k) {
                        splits.push_back(add({Instruction::split}));
                        emit(body, depth + 1);
                    }
                    // Done after the loop, since all the splits leave for the same end. "a{2,4}"
                    // becomes 'a', 'a', split, 'a', split, 'a', with both splits leaving to index
                    // 6. With equal bounds there are no splits.
                    for (std::size_t split : splits) branch(split, split + 1, out_.size(), n.greedy);
                }
                break;
            }
        }
    }

private:
    std::size_t add(Instruction i) {
        if (out_.size() >= kMaxProgram) throw PatternError("The pattern is too large.", 0);
        out_.push_back(std::move(i));
        return out_.size() - 1;
    }
    // Greedy and lazy differ only in which target is put first, as the matcher tries x before y.
    void branch(std::size_t split, std::size_t body, std::size_t after, bool greedy) {
        out_[split].x = static_cast<int>(greedy ? body : after);
        out_[split].y = static_cast<int>(greedy ? after : body);
    }

    std::vector<Instruction>& out_;
};

}  // namespace

Regex::Regex(const std::u16string& pattern, bool ignore_case) : ignore_case_(ignore_case) {
    NodePtr tree = Parser(pattern).parse();
    Compiler(program_).emit(*tree, 0);
    // The closing match instruction means that index pc + 1 exists for each instruction that moves
    // on by one.
    program_.push_back({Instruction::match});
}

// Defined here, where Instruction is complete, since destroying the program's vector needs the
// full type.
Regex::~Regex() = default;

// Finds the first match starting at or after `start`. The whole text stays visible, so "^" still
// means position 0 and a word boundary at `start` looks at the character before it. The two
// results are set only when true is returned.
bool Regex::match_at(const std::u16string& text, std::size_t start, std::size_t& found_end,
                     std::size_t& found_first) const {
    struct Thread {
        int pc;
        std::size_t first;
    };
    const std::size_t n = text.size();
    std::vector<Thread> current, next, stack;
    // A mark tells in which generation an instruction was last added. The starting value is no
    // generation in use, and raising the counter clears all the marks at once.
    std::vector<std::size_t> mark(program_.size(), static_cast<std::size_t>(-1));
    std::size_t generation = 0;
    bool matched = false;

    auto word_at = [&](std::size_t i) { return i < n && is_word(text[i]); };
    // Follows jumps, splits and assertions from `pc` at `pos`, in priority
    // order, adding the threads that read a character or match.
    auto add = [&](std::vector<Thread>& list, int pc, std::size_t first, std::size_t pos) {
        stack.push_back({pc, first});
        while (!stack.empty()) {
            // The budget belongs to the Regex and isn't refilled here or in find_all, so all the
            // matches of a search draw on the same amount.
            if (steps_left_ == 0) throw MatchTooCostly();
            --steps_left_;
            Thread t = stack.back();
            stack.pop_back();
            // The first arrival has the higher priority, so a later one at the same instruction is
            // dropped. This keeps a list no longer than the program and ends loops over an empty
            // body, as in "(a*)*".
            if (mark[t.pc] == generation) continue;
            mark[t.pc] = generation;
            const Instruction& i = program_[t.pc];
            bool pass = true;
            switch (i.op) {
                case Instruction::jump: stack.push_back({i.x, t.first}); continue;
                case Instruction::split:
                    // The stack gives back the last one pushed, so y goes first and the preferred
                    // x is followed to its end before y is looked at.
                    stack.push_back({i.y, t.first});
                    stack.push_back({i.x, t.first});
                    continue;
                case Instruction::bol: pass = pos == 0; break;
                // True at the end and also before a final line feed: in "ab\n" it holds at 2 and
                // at 3.
                case Instruction::eol: pass = pos == n || (pos + 1 == n && text[pos] == u'\n'); break;
                case Instruction::end: pass = pos == n; break;
                case Instruction::word_boundary: pass = (pos > 0 && word_at(pos - 1)) != word_at(pos); break;
                case Instruction::not_word_boundary: pass = (pos > 0 && word_at(pos - 1)) == word_at(pos); break;
                default: list.push_back(t); continue;
            }
            if (pass) stack.push_back({t.pc + 1, t.first});
        }
    };

    ++generation;
    add(current, 0, start, start);
    for (std::size_t pos = start;; ++pos) {
        ++generation;  // the marks of the next list
        if (current.size() > steps_left_) throw MatchTooCostly();
        steps_left_ -= current.size();
        for (const Thread& t : current) {
            const Instruction& i = program_[t.pc];
            if (i.op == Instruction::match) {
                matched = true;
                found_first = t.first;
                found_end = pos;
                // Threads ranked above this one have already moved to `next` and may still replace
                // the match with theirs. That makes "a*" on "aa" end at 2, while "a|ab" on "ab"
                // ends at 1.
                break;  // the threads after it rank lower
            }
            if (pos >= n) continue;
            char16_t c = text[pos];
            bool ok = false;
            switch (i.op) {
                case Instruction::character: ok = ignore_case_ ? fold(c) == fold(i.c) : c == i.c; break;
                case Instruction::any: ok = c != u'\n'; break;
                case Instruction::set:
                    ok = i.cls->holds(c) || (ignore_case_ && (i.cls->holds(fold(c)) ||
                                                              (c >= u'a' && c <= u'z' && i.cls->holds(c - 32))));
                    break;
                default: break;
            }
            if (ok) add(next, t.pc + 1, t.first, pos + 1);
        }
        // Runs for pos = n - 1 too, so an empty match at the very end can be found. Once there is
        // a match no new start is added, which keeps the match leftmost.
        if (!matched && pos < n) add(next, 0, pos + 1, pos + 1);  // a later start ranks below every earlier one
        std::swap(current, next);
        next.clear();
        // With a match in hand and no threads left, nothing can outrank it; without a match the
        // search goes on to the end of the text.
        if ((current.empty() && matched) || pos >= n) break;
    }
    return matched;
}

std::vector<std::pair<std::size_t, std::size_t>> Regex::find_all(const std::u16string& text) const {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t first = 0, end = 0;
        if (!match_at(text, from, end, first)) break;
        found.emplace_back(first, end);
        // An empty match moves on by one character, or the search would find it again for ever.
        // "a*" on "baa" gives (0,0), (1,3) and (3,3); the last start, 4, is past the text and ends
        // the loop.
        from = end > first ? end : end + 1;
    }
    return found;
}

}  // namespace velmora::standin::text
