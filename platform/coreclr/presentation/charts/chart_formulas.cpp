// Formulas of a chart's workbook cells: kept as their text, calculated on
// demand (a cell's calculate, the workbook's calculate_formulas) from
// numbers, texts, cell references and ranges, + - * / and parentheses, and
// SUM, AVERAGE, MIN, MAX and COUNT; a bad formula raises
// CellInvalidFormulaException, one that reaches itself CellCircularReferenceException.
#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "presentation/charts/chart_model.h"
#include "presentation/model/access.h"
#include "gen_ns_charts_data_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace {

using namespace velmora::standin::charts;

// A chain of formulas deeper than this is refused rather than followed.
constexpr std::size_t kMaxDepth = 256;
// The nesting of one calculation, every formula it follows together (signs,
// parentheses, arguments and references): beyond it the formula is refused,
// so the evaluator's stack stays bounded however the cells chain.
constexpr std::size_t kMaxNesting = 1024;
// What one calculation may read through ranges (cells looked up or walked),
// and the longest text a formula makes (a cell's limit in spreadsheets).
constexpr uint64_t kMaxRangeReads = uint64_t{1} << 26;
constexpr std::size_t kMaxText = 32767;

// A formula as an error names it: its first 64 characters.
std::string quoted(const std::u16string& text) {
    return velmora::standin::utf16_to_utf8(text.substr(0, 64)) + (text.size() > 64 ? "..." : "");
}

[[noreturn]] void invalid_formula(const std::u16string& formula) {
    throw DotNetException{"Velmora.Dudeze.Spreadsheet.CellInvalidFormulaException",
                          "Invalid formula: '" + quoted(formula) + "'."};
}

[[noreturn]] void circular(const std::u16string& where) {
    throw DotNetException{"Velmora.Dudeze.Spreadsheet.CellCircularReferenceException",
                          "Circular reference in cell " + velmora::standin::utf16_to_utf8(where) + "."};
}

class Calculator {
public:
    explicit Calculator(gs::GenObject& workbook) : workbook_(workbook) {}

    // The value of a cell: its formula's result (stored as its value), or its value.
    // Each cell's formula is calculated once per calculation.
    gs::Value value_of(gs::GenObject& cell) {
        std::optional<std::u16string> text = model::find(cell, of::Charts::ChartDataCell::Formula);
        if (!text) return cell_value(cell);
        if (auto done = done_.find(&cell); done != done_.end()) return done->second;
        if (!visiting_.insert(&cell).second || visiting_.size() > kMaxDepth) {
            CellRef ref = ref_of_cell(cell);
            circular(cell_name(ref.row, ref.column));
        }
        gs::Value result = Parser(*this, *text, sheet_index_of(cell)).run();
        visiting_.erase(&cell);
        cell.set(prop::Value, result);
        done_.emplace(&cell, result);
        return result;
    }

private:
    int32_t sheet_index_of(gs::GenObject& cell) { return ref_of_cell(cell).sheet; }

    // The cells of a range that exist (an empty cell adds nothing), row by
    // row; a range larger than its sheet's cells walks those instead.
    std::vector<Gen> range(int32_t sheet, const std::u16string& text, const std::u16string& formula) {
        RangeRef range = parse_range_ref(workbook_, text, sheet, true);
        CellRef first = range.first, last = range.last;
        auto ws = worksheet_at(workbook_, first.sheet);
        std::vector<Gen> cells;
        uint64_t area = (static_cast<uint64_t>(std::max(last.row - first.row + 1, 0)) *
                         static_cast<uint64_t>(std::max(last.column - first.column + 1, 0)));
        if (area <= ws->item_count()) {
            read(area, formula);
            for (int32_t r = first.row; r <= last.row; ++r)
                for (int32_t c = first.column; c <= last.column; ++c)
                    if (Gen cell = ws->cell(r, c, false)) cells.push_back(cell);
            return cells;
        }
        std::vector<std::pair<CellRef, Gen>> found;
        std::vector<Gen> all = velmora::standin::model::objects(*ws);
        read(all.size(), formula);
        for (const Gen& cell : all) {
            CellRef at = ref_of_cell(*cell);
            if (at.row >= first.row && at.row <= last.row && at.column >= first.column && at.column <= last.column)
                found.emplace_back(at, cell);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return a.first.row != b.first.row ? a.first.row < b.first.row : a.first.column < b.first.column;
        });
        for (auto& [at, cell] : found) cells.push_back(std::move(cell));
        return cells;
    }

    // Charges `cells` read to the calculation's budget.
    void read(uint64_t cells, const std::u16string& formula) {
        range_reads_ += cells;
        if (range_reads_ > kMaxRangeReads) invalid_formula(formula);
    }

    // A recursive-descent reading of one formula.
    class Parser {
    public:
        Parser(Calculator& calc, const std::u16string& text, int32_t sheet, std::size_t depth = 0)
            : calc_(calc), text_(text), sheet_(sheet), depth_(depth) {
            if (!text_.empty() && text_[0] == u'=') pos_ = 1;
        }
        gs::Value run() {
            gs::Value v = expression();
            skip();
            if (pos_ != text_.size()) invalid_formula(text_);
            return v;
        }

    private:
        std::u16string joined(std::u16string left, const std::u16string& right) {
            if (left.size() + right.size() > kMaxText) invalid_formula(text_);
            return left += right;
        }
        void skip() {
            while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
        }
        bool eat(char16_t c) {
            skip();
            if (pos_ < text_.size() && text_[pos_] == c) {
                ++pos_;
                return true;
            }
            return false;
        }
        gs::Value expression() {
            gs::Value left = term();
            for (;;) {
                if (eat(u'+')) left = number_of(left) + number_of(term());
                else if (eat(u'-')) left = number_of(left) - number_of(term());
                else if (eat(u'&')) left = joined(text_of_value(left), text_of_value(term()));
                else return left;
            }
        }
        gs::Value term() {
            gs::Value left = unary();
            for (;;) {
                if (eat(u'*')) left = number_of(left) * number_of(unary());
                else if (eat(u'/')) {
                    double divisor = number_of(unary());
                    if (divisor == 0) invalid_formula(text_);
                    left = number_of(left) / divisor;
                } else return left;
            }
        }
        // Every nesting (a sign, parentheses, a function's argument) passes
        // here: a formula nested deeper than kMaxDepth is refused, and so is
        // a calculation whose formulas, followed through their references,
        // nest deeper than kMaxNesting together.
        gs::Value unary() {
            struct Nesting {
                std::size_t& depth;
                std::size_t& total;
                Nesting(std::size_t& d, std::size_t& t) : depth(d), total(t) { ++depth, ++total; }
                ~Nesting() { --depth, --total; }
            } nesting(depth_, calc_.nesting_);
            if (depth_ > kMaxDepth || calc_.nesting_ > kMaxNesting) invalid_formula(text_);
            if (eat(u'-')) return -number_of(unary());
            if (eat(u'+')) return number_of(unary());
            return primary();
        }
        gs::Value primary() {
            skip();
            if (eat(u'(')) {
                gs::Value v = expression();
                if (!eat(u')')) invalid_formula(text_);
                return v;
            }
            if (pos_ < text_.size() && text_[pos_] == u'"') {
                std::size_t end = text_.find(u'"', pos_ + 1);
                if (end == std::u16string::npos) invalid_formula(text_);
                std::u16string s = text_.substr(pos_ + 1, end - pos_ - 1);
                pos_ = end + 1;
                return s;
            }
            std::size_t start = pos_;
            if (pos_ < text_.size() && ((text_[pos_] >= u'0' && text_[pos_] <= u'9') || text_[pos_] == u'.')) {
                while (pos_ < text_.size() && ((text_[pos_] >= u'0' && text_[pos_] <= u'9') || text_[pos_] == u'.' ||
                                               text_[pos_] == u'E' || text_[pos_] == u'e'))
                    ++pos_;
                gs::Value n = text_.substr(start, pos_ - start);
                return number_of(n);
            }
            // A name: a function, a reference or a range (letters, digits, $ ! : ' _ .).
            while (pos_ < text_.size()) {
                char16_t c = text_[pos_];
                bool part = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                            c == u'$' || c == u'!' || c == u':' || c == u'_' || c == u'.' || c == u'\'';
                if (!part) break;
                ++pos_;
            }
            std::u16string name = text_.substr(start, pos_ - start);
            if (name.empty()) invalid_formula(text_);
            if (eat(u'(')) return function(name);
            std::vector<Gen> cells = calc_.range(sheet_, name, text_);
            if (name.find(u':') != std::u16string::npos) invalid_formula(text_);  // a range outside a function
            return cells.empty() ? gs::Value(std::monostate{}) : calc_.value_of(*cells.front());
        }
        gs::Value function(std::u16string name) {
            for (auto& c : name)
                if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
            std::vector<double> numbers;
            if (!eat(u')')) {
                do {
                    skip();
                    std::size_t start = pos_;
                    // A range argument is read whole; anything else is an expression
                    // (its own parentheses and commas included).
                    int open = 0;
                    while (pos_ < text_.size() && (open > 0 || (text_[pos_] != u',' && text_[pos_] != u')'))) {
                        if (text_[pos_] == u'(') ++open;
                        else if (text_[pos_] == u')') --open;
                        else if (text_[pos_] == u'"') pos_ = std::min(text_.find(u'"', pos_ + 1), text_.size() - 1);
                        ++pos_;
                    }
                    std::u16string arg = text_.substr(start, pos_ - start);
                    while (!arg.empty() && arg.back() == u' ') arg.pop_back();
                    if (arg.find(u':') != std::u16string::npos && arg.find(u'(') == std::u16string::npos) {
                        for (const Gen& cell : calc_.range(sheet_, arg, text_)) {
                            gs::Value v = calc_.value_of(*cell);
                            if (!std::holds_alternative<std::monostate>(v) && !std::holds_alternative<std::u16string>(v))
                                numbers.push_back(number_of(v));
                        }
                    } else {
                        numbers.push_back(number_of(Parser(calc_, arg, sheet_, depth_ + 1).run()));
                    }
                } while (eat(u','));
                if (!eat(u')')) invalid_formula(text_);
            }
            double sum = 0;
            for (double n : numbers) sum += n;
            if (name == u"SUM") return sum;
            if (name == u"COUNT") return static_cast<double>(numbers.size());
            if (numbers.empty()) return 0.0;
            if (name == u"AVERAGE") return sum / static_cast<double>(numbers.size());
            if (name == u"MIN") return *std::min_element(numbers.begin(), numbers.end());
            if (name == u"MAX") return *std::max_element(numbers.begin(), numbers.end());
            invalid_formula(text_);
        }

        Calculator& calc_;
        std::u16string text_;
        int32_t sheet_;
        std::size_t depth_;
        std::size_t pos_ = 0;
    };

    gs::GenObject& workbook_;
    std::set<const gs::GenObject*> visiting_;
    std::size_t nesting_ = 0;
    std::unordered_map<const gs::GenObject*, gs::Value> done_;
    uint64_t range_reads_ = 0;
};

Gen workbook_holding(gs::GenObject& cell) {
    if (Gen data = chart_data_of(cell)) return workbook_of(*data);
    throw DotNetException{"System.InvalidOperationException", "The cell is not part of a chart's workbook."};
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataWorkbook {
void call_000_CalculateFormulas(Call& c, void* h) {
    guarded(c, [&] {
        auto workbook = gs::self(h);
        Calculator calc(*workbook);
        for (const Gen& sheet : worksheets_of(*workbook))
            for (const Gen& cell : model::objects(*sheet))
                if (model::find(*cell, of::Charts::ChartDataCell::Formula)) calc.value_of(*cell);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataWorkbook

namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataCell {
void call_000_Calculate(Call& c, void* h, bool) {
    guarded(c, [&] {
        auto cell = gs::self(h);
        if (!model::find(*cell, of::Charts::ChartDataCell::Formula)) return;
        Calculator calc(*workbook_holding(*cell));
        calc.value_of(*cell);
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Charts::ChartDataCell
