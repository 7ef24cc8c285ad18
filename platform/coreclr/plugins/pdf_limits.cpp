// The walk over a PDF document that bounds what drawing it costs: every
// page's content streams are decoded through a counting pipeline and
// tokenized, and each form XObject and image they draw is charged where it
// is drawn.
#include "presentation/document/pdf_limits.h"

// Has to stand above the first qpdf include, because the qpdf headers read it while they are being
// preprocessed.
#define POINTERHOLDER_TRANSITION 4  // qpdf: std::shared_ptr, no PointerHolder
#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_QPDFTokenizer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <map>
#include <new>
#include <string>

#include "standin.h"

namespace velmora::standin::pdf {

namespace {

// Ends the walk; qpdf swallows exceptions thrown inside its pipelines, so
// the reason is kept by the walk and checked again outside them.
struct Stop : std::exception {};

// What drawing has cost so far.
struct Cost {
    // The walk keeps one running total of this type, and differences between two copies give the
    // cost of a single form or pattern. Only paths is counted per page; the other fields add up
    // over the whole document.
    std::size_t content = 0, forms = 0, paths = 0;
    int64_t pixels = 0;
    double tiles = 0;
};

// Only operators that build a path count, not those that paint it: "0 0 m 9 9 l S" counts two.
bool is_path_operator(const std::string& word) {
    return word == "m" || word == "l" || word == "c" || word == "v" || word == "y" || word == "h" || word == "re";
}

// Operators that paint with the fill colour, and with the stroke colour.
bool fills(const std::string& word) {
    // The B and b operators stand in both lists, so one such painting is charged to the fill
    // pattern and to the stroke pattern.
    return word == "f" || word == "F" || word == "f*" || word == "B" || word == "B*" || word == "b" || word == "b*" ||
           word == "Tj" || word == "TJ" || word == "'" || word == "\"";
}
bool strokes(const std::string& word) { return word == "S" || word == "s" || word == "B" || word == "B*" || word == "b" || word == "b*"; }
// Operators that set a colour: the last name before scn or SCN is a pattern.
bool sets_fill(const std::string& word) {
    // Of these only scn can leave a pattern selected; after any of the others the scan forgets the
    // fill pattern.
    return word == "sc" || word == "scn" || word == "g" || word == "rg" || word == "k" || word == "cs";
}
bool sets_stroke(const std::string& word) {
    return word == "SC" || word == "SCN" || word == "G" || word == "RG" || word == "K" || word == "CS";
}

// The area of a rectangle array ([x1 y1 x2 y2]); `fallback` when it is none.
double area_of(QPDFObjectHandle box, double fallback) {
    // The corners may come in either order, as the sign of the product is dropped: [0 0 612 792]
    // and [612 792 0 0] both give 484704. One entry that is not a number makes the whole box
    // unusable.
    if (!box.isArray() || box.getArrayNItems() != 4) return fallback;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        QPDFObjectHandle item = box.getArrayItem(i);
        if (!item.isNumber()) return fallback;
        v[i] = item.getNumericValue();
    }
    return std::fabs((v[2] - v[0]) * (v[3] - v[1]));
}

double number_key(QPDFObjectHandle dict, const char* key, double fallback) {
    QPDFObjectHandle value = dict.getKey(key);
    return value.isNumber() ? value.getNumericValue() : fallback;
}

// Walks pages, forms and patterns recursively through content(), which scans one stream and then
// charges what the stream names. A form or pattern used several times in one stream is walked
// once, and the difference in m_cost is multiplied by repeat(). Every limit is checked before or
// as its cost is added, and refuse() ends the whole walk, so a Walk serves for one document.
class Walk {
public:
    explicit Walk(QPDF& pdf) : m_pdf(pdf) {}

    void document() {
        std::vector<QPDFObjectHandle> pages = m_pdf.getAllPages();
        if (pages.size() > kMaxPages) refuse("more than " + std::to_string(kMaxPages) + " pages");
        // Path operators and saved states start again with each page, while content, forms, pixels
        // and tiles carry on. Resources may be inherited from the page tree, hence the helper
        // instead of a plain key lookup.
        for (QPDFObjectHandle& page : pages) {
            m_cost.paths = 0;
            m_states = 0;
            QPDFPageObjectHelper helper(page);
            QPDFObjectHandle resources = helper.getAttribute("/Resources", false);
            const double area = area_of(helper.getMediaBox(), 612.0 * 792.0);
            for (QPDFObjectHandle& stream : helper.getPageContents())
                if (stream.isStream()) content(stream, resources, 0, 0, area);
        }
    }

    [[noreturn]] void refuse(const std::string& reason) {
        // Only the first reason is kept: qpdf may carry on after swallowing Stop, and a later
        // refusal must not replace the one that ended the walk.
        if (m_reason.empty()) m_reason = reason;
        throw Stop{};
    }
    const std::string& reason() const { return m_reason; }

    Cost m_cost;

private:
    // Counts the decoded bytes on their way to the tokenizer.
    class Counter : public Pipeline {
    public:
        Counter(Walk& walk, Pipeline* next) : Pipeline("content bytes", next), m_walk(walk) {}
        void write(unsigned char const* data, size_t length) override {
            // Compares with what is left instead of adding first, so a huge length cannot
            // overflow. The total never passes the limit, so the unsigned subtraction cannot wrap.
            // Refused bytes are neither counted nor handed on.
            if (length > kMaxContentBytes - m_walk.m_cost.content)
                m_walk.refuse("more than " + std::to_string(kMaxContentBytes >> 20) + " MiB of page content");
            m_walk.m_cost.content += length;
            getNext()->write(data, length);
        }
        // Must be passed on, or the tokenizer would not learn that the stream ended.
        void finish() override { getNext()->finish(); }

    private:
        Walk& m_walk;
    };

    // Counts path operators and inline images, and gathers the XObjects
    // drawn (by name, how often).
    class Scan : public QPDFObjectHandle::TokenFilter {
    public:
        explicit Scan(Walk& walk) : m_walk(walk), m_base(walk.m_states) {}
        void handleToken(QPDFTokenizer::Token const& token) override {
            switch (token.getType()) {
            case QPDFTokenizer::tt_name:
                // Remembers the operand for the operator that follows: "/Im1 Do" adds one to
                // drawn["/Im1"]. The value keeps its slash, which is also how the resource
                // dictionaries are looked up later.
                m_name = token.getValue();
                break;
            case QPDFTokenizer::tt_integer:
                // Sizes are read only between BI and ID, under their short or long names: "BI /W 8
                // /H 4 ID" is charged as 32 pixels when ID arrives.
                if (m_inline && (m_name == "/W" || m_name == "/Width")) m_width = integer(token.getValue());
                if (m_inline && (m_name == "/H" || m_name == "/Height")) m_height = integer(token.getValue());
                break;
            case QPDFTokenizer::tt_word: {
                const std::string& word = token.getValue();
                if (is_path_operator(word)) {
                    // Counted first and compared after, so a page with exactly the limit passes
                    // and the next operator is refused.
                    if (++m_walk.m_cost.paths > kMaxPathOperators)
                        m_walk.refuse("more than " + std::to_string(kMaxPathOperators) + " path operators on a page");
                } else if (word == "Do") {
                    // Only counted here; content() looks the name up once the stream has been read
                    // to its end.
                    if (!m_name.empty()) ++drawn[m_name];
                } else if (word == "q") {
                    if (++m_walk.m_states > kMaxSavedStates)
                        m_walk.refuse("graphics states saved more than " + std::to_string(kMaxSavedStates) + " deep");
                } else if (word == "Q") {
                    // A surplus Q stops at the level this content began with, so a form cannot
                    // give back states saved by the content that draws it, and the unsigned count
                    // cannot fall below zero.
                    if (m_walk.m_states > m_base) --m_walk.m_states;
                } else if (word == "BI") {
                    m_inline = true, m_width = m_height = 0;
                } else if (word == "ID") {
                    m_inline = false;
                    m_walk.image(m_width, m_height, 1);
                }
                // The colour checks need m_name and so come before it is cleared. In "/P1 scn 0 0
                // 9 9 re f" the scn selects /P1 and the f adds one to painted["/P1"]; a later "rg"
                // would deselect it.
                if (sets_fill(word)) m_fill = word == "scn" ? m_name : std::string();
                if (sets_stroke(word)) m_stroke = word == "SCN" ? m_name : std::string();
                if (fills(word) && !m_fill.empty()) ++painted[m_fill];
                if (strokes(word) && !m_stroke.empty()) ++painted[m_stroke];
                // An operator uses up its operands, so a name must not reach the next one.
                m_name.clear();
                break;
            }
            case QPDFTokenizer::tt_space:
            case QPDFTokenizer::tt_comment:
                break;
            default:
                if (!m_inline) m_name.clear();
            }
        }

        std::map<std::string, std::size_t> drawn;
        // Paintings with each pattern (by name) as the fill or stroke colour.
        std::map<std::string, std::size_t> painted;

    private:
        static int64_t integer(const std::string& text) {
            try {
                return std::stoll(text);
            } catch (const std::exception&) {
                return 0;
            }
        }

        Walk& m_walk;
        std::size_t m_base;  // the states saved when this content began
        std::string m_name, m_fill, m_stroke;
        bool m_inline = false;
        int64_t m_width = 0, m_height = 0;
    };

    static int64_t integer_key(QPDFObjectHandle dict, const char* key) {
        QPDFObjectHandle value = dict.getKey(key);
        return value.isInteger() ? value.getIntValue() : 0;
    }

    // An image `times` drawn: its size, and its pixels on the import's.
    void image(int64_t width, int64_t height, std::size_t times) {
        // Also keeps the divisions below from dividing by zero.
        if (width <= 0 || height <= 0) return;
        // The same test as width * height > kMaxImagePixels, but without a product that could
        // overflow; the multiplication below is then known to fit.
        if (width > kMaxImagePixels / height)
            refuse("an image of more than " + std::to_string(kMaxImagePixels) + " pixels");
        int64_t pixels = width * height;
        // Division again stands in for a product that could overflow. With 100 pixels left and an
        // image of 30, three drawings pass and a fourth is refused.
        if (static_cast<int64_t>(times) > (kMaxImportImagePixels - m_cost.pixels) / pixels)
            refuse("more than " + std::to_string(kMaxImportImagePixels) + " image pixels drawn");
        m_cost.pixels += pixels * static_cast<int64_t>(times);
    }

    // The cost of drawing `once` again `times` more times.
    void repeat(const Cost& once, std::size_t times) {
        // True if `times` more of `each` fit under the limit. An item that costs nothing always
        // fits, which also avoids dividing by zero; `used` never exceeds `limit`, so the
        // difference does not wrap.
        auto fits = [times](std::size_t used, std::size_t each, std::size_t limit) {
            return each == 0 || times <= (limit - used) / each;
        };
        if (!fits(m_cost.content, once.content, kMaxContentBytes))
            refuse("more than " + std::to_string(kMaxContentBytes >> 20) + " MiB of page content");
        if (!fits(m_cost.forms, once.forms, kMaxFormInvocations))
            refuse("more than " + std::to_string(kMaxFormInvocations) + " form XObjects drawn");
        if (!fits(m_cost.paths, once.paths, kMaxPathOperators))
            refuse("more than " + std::to_string(kMaxPathOperators) + " path operators on a page");
        if (once.pixels > 0 && static_cast<int64_t>(times) > (kMaxImportImagePixels - m_cost.pixels) / once.pixels)
            refuse("more than " + std::to_string(kMaxImportImagePixels) + " image pixels drawn");
        // Written as a negated comparison so that a NaN is refused too.
        if (!(once.tiles * static_cast<double>(times) <= kMaxPatternTiles - m_cost.tiles))
            refuse("more than " + std::to_string(static_cast<int64_t>(kMaxPatternTiles)) + " pattern tiles drawn");
        // Reached only when every check above passed, so none of these products or sums can
        // overflow or pass a limit.
        m_cost.content += once.content * times;
        m_cost.forms += once.forms * times;
        m_cost.paths += once.paths * times;
        m_cost.pixels += once.pixels * static_cast<int64_t>(times);
        m_cost.tiles += once.tiles * static_cast<double>(times);
    }

    // Tiles of `pattern` drawn `times`, each tile its content; `area` the
    // region each painting covers, in the space the pattern is used in.
    void tiling(QPDFObjectHandle pattern, std::size_t times, QPDFObjectHandle resources, int depth, int pattern_depth,
                double area) {
        QPDFObjectHandle dict = pattern.getDict();
        // Only type 1 is a tiling pattern; other patterns have no content stream to repeat and
        // cost nothing here.
        if (number_key(dict, "/PatternType", 0) != 1) return;
        // Checked before the content is walked, which is what ends the recursion for a pattern
        // that paints with itself.
        if (pattern_depth + 1 > kMaxPatternDepth)
            refuse("tiling patterns nested more than " + std::to_string(kMaxPatternDepth) + " deep");
        // Starts as the identity matrix, which stands for a missing matrix and for single entries
        // that are not numbers.
        double m[6] = {1, 0, 0, 1, 0, 0};
        QPDFObjectHandle matrix = dict.getKey("/Matrix");
        if (matrix.isArray() && matrix.getArrayNItems() == 6)
            for (int i = 0; i < 6; ++i)
                if (matrix.getArrayItem(i).isNumber()) m[i] = matrix.getArrayItem(i).getNumericValue();
        // The area one tile takes up once the matrix is applied: steps of 10 and 20 under a scale
        // of 2 give 10 * 20 * 4 = 800, so an area of 484704 needs 606 tiles.
        const double cell = std::fabs(number_key(dict, "/XStep", 0) * number_key(dict, "/YStep", 0) * (m[0] * m[3] - m[1] * m[2]));
        // a painting covers at least one tile; a step of nothing, without end
        const double tiles = cell > 0 ? std::max(1.0, std::ceil(area / cell)) : kMaxPatternTiles + 1;
        // Taken before the pattern's content is walked, so that the differences below are the cost
        // of that content alone.
        Cost before = m_cost;
        QPDFObjectHandle own = dict.getKey("/Resources");
        std::size_t states = m_states;
        // inside, each painting covers the pattern's cell (its BBox, in its own space)
        content(pattern, own.isDictionary() ? own : resources, depth, pattern_depth + 1, area_of(dict.getKey("/BBox"), 0));
        // States the pattern saved without restoring must not count against the content that uses
        // it.
        m_states = states;
        // Tiles are left at 0 because the formula below multiplies them already; repeat() would
        // otherwise charge them again.
        Cost once{m_cost.content - before.content, m_cost.forms - before.forms, m_cost.paths - before.paths,
                  m_cost.pixels - before.pixels, 0};
        const double inner = m_cost.tiles - before.tiles;
        m_cost.tiles = before.tiles;
        // Each tile counts itself and the tiles painted inside it: two paintings of 50 tiles, each
        // holding 3 inner ones, make 2 * 50 * (1 + 3) = 400.
        const double drawn = static_cast<double>(times) * tiles * (1 + inner);
        if (!(drawn <= kMaxPatternTiles - m_cost.tiles))
            refuse("more than " + std::to_string(static_cast<int64_t>(kMaxPatternTiles)) + " pattern tiles drawn");
        m_cost.tiles += drawn;
        // The walk above already charged the content once.
        if (times > 1) repeat(once, times - 1);
    }

    void content(QPDFObjectHandle stream, QPDFObjectHandle resources, int depth, int pattern_depth, double area) {
        // Each of these three refers to the one before it, so the order of declaration keeps them
        // alive long enough. Scan also notes the current m_states as its base.
        Scan scan(*this);
        Pl_QPDFTokenizer tokens("content tokens", &scan);
        Counter counter(*this, &tokens);
        stream.pipeStreamData(&counter, 0, qpdf_dl_specialized, true);
        // Raises the stop again outside qpdf's pipeline, which may have swallowed it. The scan's
        // counts are used only after this.
        if (!m_reason.empty()) throw Stop{};
        QPDFObjectHandle patterns = resources.isDictionary() ? resources.getKey("/Pattern") : QPDFObjectHandle();
        if (patterns.isDictionary())
            for (const auto& [name, times] : scan.painted) {
                QPDFObjectHandle pattern = patterns.getKey(name);
                if (pattern.isStream()) tiling(pattern, times, resources, depth, pattern_depth, area);
            }
        QPDFObjectHandle xobjects = resources.isDictionary() ? resources.getKey("/XObject") : QPDFObjectHandle();
        if (!xobjects.isDictionary()) return;
        for (const auto& [name, times] : scan.drawn) {
            QPDFObjectHandle xobject = xobjects.getKey(name);
            if (!xobject.isStream()) continue;
            QPDFObjectHandle dict = xobject.getDict();
            QPDFObjectHandle subtype = dict.getKey("/Subtype");
            if (subtype.isNameAndEquals("/Image")) {
                image(integer_key(dict, "/Width"), integer_key(dict, "/Height"), times);
                QPDFObjectHandle mask = dict.getKey("/SMask");
                if (mask.isStream())
                    image(integer_key(mask.getDict(), "/Width"), integer_key(mask.getDict(), "/Height"), times);
            } else if (subtype.isNameAndEquals("/Form")) {
                // Ends the recursion for a form that draws itself, directly or through others.
                if (depth + 1 > kMaxFormDepth)
                    refuse("form XObjects nested more than " + std::to_string(kMaxFormDepth) + " deep");
                Cost before = m_cost;
                // Charged after `before` is taken, so that `once` includes the form itself. A form
                // that draws two others counts 3; drawn five times, it is charged 3 here and 12 by
                // the repeat below.
                repeat(Cost{0, 1, 0, 0, 0}, 1);
                QPDFObjectHandle own = dict.getKey("/Resources");
                // drawing a form saves the state, and restores it after
                std::size_t states = m_states;
                if (++m_states > kMaxSavedStates)
                    refuse("graphics states saved more than " + std::to_string(kMaxSavedStates) + " deep");
                content(xobject, own.isDictionary() ? own : resources, depth + 1, pattern_depth, area);
                m_states = states;
                Cost once{m_cost.content - before.content, m_cost.forms - before.forms, m_cost.paths - before.paths,
                          m_cost.pixels - before.pixels, m_cost.tiles - before.tiles};
                if (times > 1) repeat(once, times - 1);
            }
        }
    }

    QPDF& m_pdf;
    std::string m_reason;

public:
    std::size_t m_states = 0;  // graphics states saved and not restored
};

}  // namespace

// Returns quietly if the walk reaches its end, and otherwise throws InvalidDataException with the
// limit that was passed.
void check_limits(const std::vector<uint8_t>& data) {
    std::string reason;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // qpdf reads from the caller's buffer without copying it, so `data` has to outlive `pdf`.
        pdf.processMemoryFile("PDF document", reinterpret_cast<const char*>(data.data()), data.size());
        Walk walk(pdf);
        try {
            walk.document();
        } catch (const Stop&) {
            // Stop is a std::exception too; caught any further out, it would be reported as data
            // that is not a PDF document.
            reason = walk.reason();
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the document, so it is kept apart from the
        // parse errors below.
        throw;
    } catch (const std::exception&) {
        throw DotNetException{"System.IO.InvalidDataException", "The data is not a PDF document."};
    }
    if (!reason.empty())
        throw DotNetException{"System.IO.InvalidDataException",
                              "The PDF document is too large to import: it holds " + reason + "."};
}

}  // namespace velmora::standin::pdf
