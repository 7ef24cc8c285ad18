// Finding text in a frame: highlighting a text or a regular expression
// (text_regex.h) by splitting the portions at the matches.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "presentation/fill/colour_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "presentation/text/text_regex.h"
#include "gen_text_frames_delegates.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace model = velmora::standin::model;

namespace {

namespace gs = velmora::standin::gen;
namespace tx = velmora::standin::text;
namespace sl = velmora::standin::slides;
namespace fill = velmora::standin::fill;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using sl::guarded;
using tx::Gen;
using Range = std::pair<std::size_t, std::size_t>;  // [first, last)

// When there is no options object the answer is false, so a search without options ignores case
// and also matches inside longer words.
bool option(const gs::VariantArg* options, velmora::standin::BoolField name) {
    Gen held = sl::argument(options);
    return held && model::get(*held, name);
}

// Folds A to Z and leaves other characters as they are, so "Ä" and "ä" stay different even when
// case is ignored.
char16_t lower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
    return c;
}
// Every unit above 0x7F counts as part of a word, so "caf" is not a whole word in "café".
bool word_char(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c > 0x7f;
}
// Looks at the neighbours just outside [first, last), not at the match itself; the start and end
// of the text count as boundaries. "cat" is whole in "a cat, b" because a space and a comma
// surround it, but not in "cats".
bool whole_word(const std::u16string& text, std::size_t first, std::size_t last) {
    return (first == 0 || !word_char(text[first - 1])) && (last >= text.size() || !word_char(text[last]));
}

std::vector<Range> find_text(const std::u16string& text, const std::u16string& wanted, bool case_sensitive,
                             bool whole_words) {
    std::vector<Range> found;
    // An empty wanted text must leave here: it would match at every position and advance by zero,
    // so the loop below would not end.
    if (wanted.empty() || wanted.size() > text.size()) return found;
    for (std::size_t at = 0; at + wanted.size() <= text.size();) {
        bool match = true;
        for (std::size_t i = 0; i < wanted.size() && match; ++i)
            match = case_sensitive ? text[at + i] == wanted[i] : lower(text[at + i]) == lower(wanted[i]);
        if (match && (!whole_words || whole_word(text, at, at + wanted.size()))) {
            found.emplace_back(at, at + wanted.size());
            // Jumping past the match keeps the ranges from overlapping, which highlight() relies
            // on: "aa" in "aaa" gives just [0, 2). A match refused by the whole-word test moves on
            // by one instead, so a later start can still succeed.
            at += wanted.size();
        } else {
            ++at;
        }
    }
    return found;
}

// The filters run after the matching: a match that is not a whole word is dropped and no shorter
// one is tried in its place. Empty matches go too, since they hold no characters to colour.
std::vector<Range> find_regex(const std::u16string& text, const tx::Regex& pattern, bool whole_words) {
    std::vector<Range> found;
    for (const Range& r : pattern.find_all(text))
        if (r.second > r.first && (!whole_words || whole_word(text, r.first, r.second))) found.push_back(r);
    return found;
}

// Error messages are byte strings, so a pattern is written as UTF-8: "é" (0xE9) takes the two-byte
// branch and becomes C3 A9, and "€" (0x20AC) the three-byte one and becomes E2 82 AC.
std::string narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Splits the paragraph's portions at the ranges' ends and sets the
// highlight colour of the portions inside them.
void highlight(gs::GenObject& paragraph, std::vector<Range> ranges, const void* color) {
    if (ranges.empty()) return;
    // In order, so that the ranges a portion or piece meets are found by halving.
    std::sort(ranges.begin(), ranges.end());
    // Halving on the range ends works because the ranges do not overlap, so sorting them by start
    // also sorts them by end.
    auto from = [&](std::size_t at) {  // the first range that ends after `at`
        return std::upper_bound(ranges.begin(), ranges.end(), at,
                                [](std::size_t v, const Range& r) { return v < r.second; });
    };
    Gen portions = tx::portions_of(paragraph);
    std::vector<gs::Value> result;
    // Where the current portion starts when the portions' texts are laid end to end; the ranges
    // must be measured in the same way.
    std::size_t offset = 0;
    for (const Gen& portion : tx::items_of(*portions)) {
        std::u16string text = tx::portion_text(*portion);
        std::size_t start = offset, end = offset + text.size();
        offset = end;
        // Cuts are the portion's own ends plus each range end strictly inside it. With portions
        // "Hello " and "world" and the range [4, 8), the first gets cuts 0, 4, 6 ("Hell", "o ")
        // and the second 6, 8, 11 ("wo", "rld"), so "o " and "wo" are coloured.
        std::vector<std::size_t> cuts{start};
        for (auto r = from(start); r != ranges.end() && r->first < end; ++r) {
            if (r->first > start) cuts.push_back(r->first);
            if (r->second < end) cuts.push_back(r->second);
        }
        cuts.push_back(end);
        std::sort(cuts.begin(), cuts.end());
        // Ranges that touch, such as [0, 2) and [2, 4), give the same cut twice; without this an
        // empty piece would appear between them.
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        // An empty portion has a single cut once duplicates are gone; the second half of the
        // condition still runs the body once, so the portion is kept rather than lost.
        for (std::size_t i = 0; i + 1 < cuts.size() || (i == 0 && cuts.size() == 1); ++i) {
            std::size_t a = cuts[i], b = cuts.size() == 1 ? end : cuts[i + 1];
            // An unsplit portion stays the same object in the paragraph; a split one is replaced
            // by deep copies, each of which carries its formatting and then gets its own part of
            // the text.
            Gen piece = cuts.size() <= 2 ? portion : model::deep_copy(*portion);
            model::set(*piece, field::Text, text.substr(a - start, b - a));
            auto r = from(a);
            // No range starts or ends within a piece, so a piece lies wholly inside a range or
            // wholly outside; testing the one range found by from(a) is enough.
            bool inside = b > a && r != ranges.end() && a >= r->first && b <= r->second;
            if (inside) {
                Gen format = tx::sub_object(*piece, prop::PortionFormat, tx::kPortionFormat);
                Gen colour = tx::sub_object(*format, prop::HighlightColor, "Velmora.Dudeze.ColorFormat");
                // The colour is read as four bytes in the order alpha, red, green, blue, so the
                // pointer must lead to at least that many.
                const auto* argb = static_cast<const uint8_t*>(color);
                const uint8_t record[8] = {argb[0], argb[1], argb[2], argb[3], 0, 0, 0, 0};  // state 0: from components
                colour->set(prop::Color, std::vector<uint8_t>(record, record + 8));
                model::set(*colour, field::ColorType, en::ColorType::RGB);
            }
            result.emplace_back(ObjectPtr(piece));
            if (cuts.size() == 1) break;
        }
    }
    // The list is replaced once, after the last portion is done, so the loop above works from the
    // original portions.
    portions->set_items(std::move(result));
}

// Each paragraph is searched on its own, so a match cannot run from one into the next. found[i]
// holds the ranges of paragraphs[i], and the two vectors must stay in step.
template <typename Find>
void highlight_frame(void* handle, const void* color, Find find) {
    // Every paragraph searched first: a search that fails changes nothing.
    std::vector<Gen> paragraphs = tx::items_of(*tx::paragraphs_of(*gs::self(handle)));
    std::vector<decltype(find(std::u16string()))> found;
    found.reserve(paragraphs.size());
    for (const Gen& paragraph : paragraphs) found.push_back(find(tx::paragraph_text(*paragraph)));
    for (std::size_t i = 0; i < paragraphs.size(); ++i) highlight(*paragraphs[i], found[i], color);
}

void highlight_text(Call& call, void* handle, const gs::StringArg* text, const void* color,
                    const gs::VariantArg* options) {
    // A missing string or a negative length is reported as a null argument, while an empty string
    // is accepted and highlights nothing, as find_text returns no ranges for it.
    guarded(call, [&] {
        if (!text || text->length < 0) sl::null_argument("text");
        std::u16string wanted = gs::text_of(text);
        bool case_sensitive = option(options, field::CaseSensitive), whole = option(options, field::WholeWordsOnly);
        highlight_frame(handle, color, [&](const std::u16string& t) { return find_text(t, wanted, case_sensitive, whole); });
    });
}

void highlight_regex(Call& call, void* handle, const gs::StringArg* regex, const void* color,
                     const gs::VariantArg* options) {
    guarded(call, [&] {
        if (!regex || regex->length < 0) sl::null_argument("pattern");
        std::u16string source = gs::text_of(regex);
        // Held by pointer because a Regex can be neither copied nor default-constructed, yet must
        // be built inside the try and outlive it. The one object serves all paragraphs, so they
        // share its budget of steps.
        std::unique_ptr<tx::Regex> pattern;
        try {
            // The option says case-sensitive while the constructor asks whether to ignore case,
            // hence the negation.
            pattern = std::make_unique<tx::Regex>(source, !option(options, field::CaseSensitive));
        } catch (const tx::PatternError& error) {
            throw DotNetException{"System.ArgumentException", "Invalid pattern '" + narrow(source) + "' at offset " +
                                                                  std::to_string(error.offset) + ". " + error.what()};
        }
        bool whole = option(options, field::WholeWordsOnly);
        // The budget can run out only during the searches, which all come before the first change,
        // so this error leaves the frame as it was.
        try {
            highlight_frame(handle, color, [&](const std::u16string& t) { return find_regex(t, *pattern, whole); });
        } catch (const tx::MatchTooCostly& error) {
            throw DotNetException{"System.ArgumentException", error.what()};
        }
    });
}

}  // namespace

using Str = const velmora::standin::gen::StringArg*;
using Var = const velmora::standin::gen::VariantArg*;

// The class and its interface each need functions of the same names, so the macro is expanded in
// both namespaces. The text overload without options passes nullptr for them and otherwise takes
// the same path.
#define VELMORA_HIGHLIGHT_SHIMS                                                                                     \
    void call_000_HighlightText(Call& c, void* h, Str t, const void* col) { highlight_text(c, h, t, col, nullptr); } \
    void call_001_HighlightText(Call& c, void* h, Str t, const void* col, Var o) { highlight_text(c, h, t, col, o); } \
    void call_000_HighlightRegex(Call& c, void* h, Str t, const void* col, Var o) { highlight_regex(c, h, t, col, o); }
namespace velmora::standin::delegates::Velmora::Dudeze::TextFrame {
VELMORA_HIGHLIGHT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::TextFrame
namespace velmora::standin::delegates::Velmora::Dudeze::ITextFrame {
VELMORA_HIGHLIGHT_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ITextFrame
