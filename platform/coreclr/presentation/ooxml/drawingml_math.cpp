// Office Math markup for math portions: each element kind of the math tree
// as its OMML element, with its settings in the element's properties.
#include "presentation/ooxml/drawingml_math.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gen_ns_mathtext_members.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/text/text_model.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml {

namespace {

namespace mt = velmora::standin::mathtext;
namespace text = velmora::standin::text;
namespace en = velmora::standin::enums::Velmora::Dudeze::MathText;
using dml::Gen;

// Selects how a setting's value is converted, by a matching switch in Writer::settings and in
// Reader::settings: a flag is a bool written as "1" or "0", a character is one UTF-16 code unit, a
// number is a non-negative decimal, a token goes through an enumeration's token table, and a line
// break is an m:brk element whose value sits in alnAt instead of val. A new kind needs a case in
// both switches, or its settings are silently skipped in one direction.
enum class Kind { flag, character, number, token, line_break };

// One setting of an element: a model property and its OMML property element.
struct Setting {
    const char* property;
    const char* tag;  // local name in the math namespace
    Kind kind;
    // Must be set for every token setting, because both switches dereference it without a check.
    // The token() helper takes care of that.
    const gen::EnumTokens* tokens = nullptr;  // token: the enumeration's members' tokens
};
// Stores the address of the token table, so that table has to outlive the setting; those passed
// here are members of the generated enumerations.
Setting token(const char* property, const char* tag, const gen::EnumTokens& tokens) {
    return {property, tag, Kind::token, &tokens};
}

// Links a property holding a child element to the OMML container that wraps it, such as Numerator
// and "num".
struct Operand {
    const char* property;
    const char* tag;
};

// An element kind: its OMML element, properties element, settings and
// operand containers in schema order. Delimiters, equation arrays and
// matrices hold their arguments themselves.
struct Form {
    // The type name without its namespace, as short_name returns it and mt::make_element receives
    // it.
    const char* kind;
    const char* tag;
    const char* properties;
    // The order matters only for writing, where it becomes the order of the XML. The reader looks
    // each setting up by its tag.
    std::vector<Setting> settings;
    std::vector<Operand> operands;
};

// One table drives both directions, so an ordinary element kind is supported by adding a row. It
// is built on the first call and never changed afterwards, which keeps the pointers handed out by
// form_named and used in Reader::element valid.
const std::vector<Form>& forms() {
    static const std::vector<Form> table = {
        {"MathFraction",
         "f",
         "fPr",
         {token(prop::FractionType, "type", en::MathFractionTypes::xml)},
         {{prop::Numerator, "num"}, {prop::Denominator, "den"}}},
        {"MathFunction", "func", "funcPr", {}, {{prop::Name, "fName"}, {prop::Base, "e"}}},
        {"MathSubscriptElement", "sSub", "sSubPr", {}, {{prop::Base, "e"}, {prop::Subscript, "sub"}}},
        {"MathSuperscriptElement", "sSup", "sSupPr", {}, {{prop::Base, "e"}, {prop::Superscript, "sup"}}},
        {"MathRightSubSuperscriptElement",
         "sSubSup",
         "sSubSupPr",
         {{prop::AlignScripts, "alnScr", Kind::flag}},
         {{prop::Base, "e"}, {prop::Subscript, "sub"}, {prop::Superscript, "sup"}}},
        {"MathLeftSubSuperscriptElement",
         "sPre",
         "sPrePr",
         {},
         {{prop::Subscript, "sub"}, {prop::Superscript, "sup"}, {prop::Base, "e"}}},
        {"MathRadical", "rad", "radPr", {{prop::HideDegree, "degHide", Kind::flag}}, {{prop::Degree, "deg"}, {prop::Base, "e"}}},
        {"MathNaryOperator",
         "nary",
         "naryPr",
         {{prop::Operator, "chr", Kind::character},
          token(prop::LimitLocation, "limLoc", en::MathLimitLocations::xml),
          {prop::GrowToMatchOperandHeight, "grow", Kind::flag},
          {prop::HideSubscript, "subHide", Kind::flag},
          {prop::HideSuperscript, "supHide", Kind::flag}},
         {{prop::Subscript, "sub"}, {prop::Superscript, "sup"}, {prop::Base, "e"}}},
        {"MathAccent", "acc", "accPr", {{prop::Character, "chr", Kind::character}}, {{prop::Base, "e"}}},
        {"MathBar", "bar", "barPr", {token(prop::Position, "pos", en::MathTopBotPositions::xml)}, {{prop::Base, "e"}}},
        {"MathBorderBox",
         "borderBox",
         "borderBoxPr",
         {{prop::HideTop, "hideTop", Kind::flag},
          {prop::HideBottom, "hideBot", Kind::flag},
          {prop::HideLeft, "hideLeft", Kind::flag},
          {prop::HideRight, "hideRight", Kind::flag},
          {prop::StrikethroughHorizontal, "strikeH", Kind::flag},
          {prop::StrikethroughVertical, "strikeV", Kind::flag},
          {prop::StrikethroughBottomLeftToTopRight, "strikeBLTR", Kind::flag},
          {prop::StrikethroughTopLeftToBottomRight, "strikeTLBR", Kind::flag}},
         {{prop::Base, "e"}}},
        {"MathBox",
         "box",
         "boxPr",
         {{prop::OperatorEmulator, "opEmu", Kind::flag},
          {prop::NoBreak, "noBreak", Kind::flag},
          {prop::Differential, "diff", Kind::flag},
          {prop::ExplicitBreak, "brk", Kind::line_break},
          {prop::AlignmentPoint, "aln", Kind::flag}},
         {{prop::Base, "e"}}},
        {"MathGroupingCharacter",
         "groupChr",
         "groupChrPr",
         {{prop::Character, "chr", Kind::character},
          token(prop::Position, "pos", en::MathTopBotPositions::xml),
          token(prop::VerticalJustification, "vertJc", en::MathTopBotPositions::xml)},
         {{prop::Base, "e"}}},
        {"MathLimit", "limLow", "limLowPr", {}, {{prop::Base, "e"}, {prop::Limit, "lim"}}},
        {"MathDelimiter",
         "d",
         "dPr",
         {{prop::BeginningCharacter, "begChr", Kind::character},
          {prop::SeparatorCharacter, "sepChr", Kind::character},
          {prop::EndingCharacter, "endChr", Kind::character},
          {prop::GrowToMatchOperandHeight, "grow", Kind::flag},
          token(prop::DelimiterShape, "shp", en::MathDelimiterShape::xml)},
         {}},
        {"MathArray",
         "eqArr",
         "eqArrPr",
         {{prop::MaximumDistribution, "maxDist", Kind::flag},
          {prop::ObjectDistribution, "objDist", Kind::flag},
          token(prop::RowSpacingRule, "rSpRule", en::MathRowSpacingRule::xml),
          {prop::RowSpacing, "rSp", Kind::number}},
         {}},
        {"MathMatrix",
         "m",
         "mPr",
         {token(prop::BaseJustification, "baseJc", en::MathVerticalAlignment::xml),
          {prop::HidePlaceholders, "plcHide", Kind::flag},
          token(prop::RowGapRule, "rSpRule", en::MathSpacingRules::xml),
          token(prop::ColumnGapRule, "cGpRule", en::MathSpacingRules::xml),
          {prop::RowGap, "rSp", Kind::number},
          {prop::MinColumnWidth, "cSp", Kind::number},
          {prop::ColumnGap, "cGp", Kind::number}},
         {}},
    };
    return table;
}

// Cuts off the math namespace, giving the form used in the table and in the comparisons of
// Writer::content. A name from elsewhere is returned whole and so finds no row.
std::string_view short_name(const gen::GenObject& element) {
    std::string_view name = element.type_name();
    std::string_view ns = mt::kNs;
    if (name.substr(0, ns.size()) == ns) name.remove_prefix(ns.size());
    return name;
}

// Null for kinds without a row. MathBlock and MathematicalText are among them, which is why
// Writer::content deals with those two first.
const Form* form_named(std::string_view kind) {
    for (const Form& form : forms())
        if (kind == form.kind) return &form;
    return nullptr;
}

// Model values may be held signed or unsigned: the reader stores characters and numbers as
// uint64_t but enumeration members as int64_t. Both are accepted here, and anything else, a bool
// included, gives no number.
std::optional<int64_t> integer(const gen::GenObject& object, const char* name) {
    // Kept in a local because get_if returns a pointer into it.
    gen::Value value = object.get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return *v;
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*v);
    return std::nullopt;
}

// ---------------------------------------------------------------- writing

// Nesting deeper than this is written as the linear text of the element,
// so the part stays within the readers' depth.
constexpr int kMaxWrittenDepth = 48;

// Writes one math paragraph by recursion: content opens an element and passes each operand to
// container, which calls content again. The references are borrowed, so a Writer must not outlive
// the call that created it.
struct Writer {
    XmlWriter& xml;
    const WriteRunProperties& r_pr;
    const std::function<void(const std::string&)>& warn;
    // Counts open elements that have a row in the table. Blocks and text runs do not add to it.
    int depth = 0;

    void value(const char* tag, std::string_view text) {
        xml.open(std::string("m:") + tag).attr("m:val", text).close();
    }

    // Writes the properties element only if at least one setting is present. A matrix always gets
    // one, since its column descriptions live there even when no setting is given.
    void settings(const Form& form, const gen::GenObject& element) {
        bool any = form.kind == std::string_view("MathMatrix");
        for (const Setting& s : form.settings) any = any || element.has(s.property);
        if (!any) return;
        xml.open(std::string("m:") + form.properties);
        for (const Setting& s : form.settings) {
            // An unset property is left out, so a reader applies its own default for it.
            if (!element.has(s.property)) continue;
            std::optional<int64_t> number = integer(element, s.property);
            switch (s.kind) {
            case Kind::flag: {
                gen::Value v = element.get(s.property);
                if (auto* flag = std::get_if<bool>(&v)) value(s.tag, *flag ? "1" : "0");
                break;
            }
            case Kind::character:
                if (number && *number > 0 && *number <= 0xFFFF)
                    value(s.tag, utf16_to_utf8(std::u16string(1, static_cast<char16_t>(*number))));
                break;
            case Kind::number:
                if (number && *number >= 0) value(s.tag, std::to_string(*number));
                break;
            case Kind::line_break:
                if (number && *number > 0) xml.open("m:brk").attr("m:alnAt", std::to_string(*number)).close();
                break;
            case Kind::token: {
                // to_xml gives null when the value has no token, and the setting is then left out.
                if (const char* written = s.tokens->to_xml(number))
                    value(s.tag, written);
                else if (number && form.kind == std::string_view("MathMatrix"))
                    warn(
                        "a math matrix's base justification without a vertical "
                        "alignment dropped");
                break;
            }
            }
        }
        // The column list comes after all the other matrix settings, where the schema expects it.
        if (form.kind == std::string_view("MathMatrix")) columns(element);
        xml.close();
    }

    // Writes one m:mc for each column with a count of 1, without merging equal neighbours: three
    // centred columns give three entries. Reader::matrix accepts these as well as entries that
    // span several columns.
    void columns(const gen::GenObject& matrix) {
        int64_t count = model::find(matrix, field::ColumnCount).value_or(0);
        if (count <= 0) return;
        xml.open("m:mcs");
        for (int64_t c = 0; c < count; ++c) {
            xml.open("m:mc").open("m:mcPr");
            value("count", "1");
            // The alignments are stored under numbered names starting at 0, "ColumnAlignment.0"
            // for the first column. Reader::matrix builds the same names.
            std::optional<int64_t> alignment = integer(matrix, ("ColumnAlignment." + std::to_string(c)).c_str());
            if (const char* jc = en::MathHorizontalAlignment::to_xml(alignment)) value("mcJc", jc);
            xml.close().close();
        }
        xml.close();
    }

    // The format may be null, and r_pr is called all the same, so the callback has to accept null.
    // Its output must come before m:t.
    void run(const std::u16string& text, const gen::GenObject* format) {
        xml.open("m:r");
        r_pr(format);
        // Without xml:space a reader may drop spaces at either end of the text.
        xml.open("m:t").attr("xml:space", "preserve").text(utf16_to_utf8(text)).close();
        xml.close();
    }

    // An operand container holding `element` (empty for none).
    void container(const char* tag, const Gen& element) {
        xml.open(std::string("m:") + tag);
        // With no element the container is still written, empty, so a radical without a degree
        // keeps its m:deg in place.
        if (element) content(*element);
        xml.close();
    }

    // The element in place: a block as its items, any other as its element.
    void content(const gen::GenObject& element) {
        std::string_view kind = short_name(element);
        if (kind == "MathBlock") {
            // A block has no element of its own in OMML, so its items go straight into the parent.
            // Reader::operand builds a block again when a container holds several elements.
            for (const Gen& item : model::objects(element)) content(*item);
            return;
        }
        if (kind == "MathematicalText") {
            // Null when the text has no format of its own; Reader::text leaves it unset where it
            // equals the portion's.
            Gen format = model::get(element, field::Format);
            run(mt::linear_form(element), format.get());
            return;
        }
        const Form* form = form_named(kind);
        // A kind that is neither text, block nor in the table writes nothing.
        if (!form) return;
        // Depth starts at 0, so 48 nested elements are written as markup and a 49th inside them
        // becomes a plain run of its linear text.
        if (depth >= kMaxWrittenDepth) {
            run(mt::linear_form(element), nullptr);
            return;
        }
        // The table has no such setting for equation arrays, so the loss is reported here.
        if (kind == "MathArray" && element.has(prop::BaseJustification))
            warn("an equation array's base justification dropped");
        ++depth;
        // One model kind covers two OMML elements. Only a true UpperLimit gives limUpp; an unset
        // or false one gives the table's limLow.
        bool upper = kind == "MathLimit" && element.get(prop::UpperLimit) == gen::Value(true);
        std::string tag = std::string("m:") + (upper ? "limUpp" : form->tag);
        xml.open(tag);
        if (upper) {
            // Works on a copy because the table is shared and constant; only the name of the
            // properties element differs.
            Form upper_form = *form;
            upper_form.properties = "limUppPr";
            settings(upper_form, element);
        } else {
            settings(*form, element);
        }
        if (kind == "MathDelimiter" || kind == "MathArray") {
            std::vector<Gen> arguments = mt::children_of(element);
            // The schema wants at least one m:e, so an element without arguments gets an empty
            // one.
            if (arguments.empty()) container("e", nullptr);
            for (const Gen& argument : arguments) container("e", argument);
        } else if (kind == "MathMatrix") {
            // At least 1, because this is the step of the loop below, which would never advance
            // with 0.
            int64_t columns = std::max<int64_t>(1, model::find(element, field::ColumnCount).value_or(1));
            std::vector<Gen> cells = model::objects(element);
            // The cells are one flat list, row after row. Six cells in three columns start rows at
            // 0 and 3.
            for (std::size_t i = 0; i < cells.size(); i += static_cast<std::size_t>(columns)) {
                xml.open("m:mr");
                // The check against the size covers a short last row: five cells in three columns
                // give rows of three and two.
                for (std::size_t c = i; c < cells.size() && c < i + static_cast<std::size_t>(columns); ++c)
                    container("e", cells[c]);
                xml.close();
            }
        } else {
            for (const Operand& operand : form->operands)
                container(operand.tag, model::property(element, operand.property));
        }
        xml.close();
        // Pairs with the increment above. No return may be added between the two, or later
        // siblings would count as nested deeper than they are.
        --depth;
    }
};

// ---------------------------------------------------------------- reading

// An OMML property's value (m:val; a bare val read too).
std::optional<std::string> val(const XmlNode& node) {
    std::optional<std::string> v = node.attr("val", ns::math);
    return v ? v : node.attr("val");
}

bool on(const XmlNode& node) {
    std::optional<std::string> v = val(node);
    // A flag element without a value means on, so a bare m:degHide hides the degree. Values other
    // than the three listed mean off.
    return !v || *v == "1" || *v == "on" || *v == "true";
}

// Builds the model from OMML by recursion, the counterpart of Writer. One Reader serves a whole
// portion, because the format of the first run is the baseline for all the runs after it.
struct Reader {
    const ReadRunProperties& r_pr;
    Gen portion_format;  // the first run's

    void settings(const Form& form, const XmlNode& properties, gen::GenObject& element) {
        if (!properties) return;
        for (const Setting& s : form.settings) {
            XmlNode node = properties.child(ns::math, s.tag);
            // An absent setting leaves the property alone, which preserves the defaults that
            // element() set beforehand.
            if (!node) continue;
            std::string v = val(node).value_or("");
            switch (s.kind) {
            case Kind::flag:
                element.set(s.property, on(node));
                break;
            case Kind::character: {
                std::u16string c = utf8_to_utf16(v);
                // An empty value is stored as 0, since front() needs a non-empty string.
                element.set(s.property, static_cast<uint64_t>(c.empty() ? 0 : c.front()));
                break;
            }
            case Kind::line_break: {
                // Fewer than four digits are accepted, so the conversion cannot overflow, and the
                // result is held within 1 to 255: "300" becomes 255, "0" becomes 1, and a missing
                // or malformed value gives 1.
                std::optional<std::string> at = node.attr("alnAt", ns::math);
                int64_t n =
                    at && !at->empty() && at->size() < 4 && at->find_first_not_of("0123456789") == std::string::npos
                        ? std::stoll(*at)
                        : 1;
                element.set(s.property, std::clamp<int64_t>(n, 1, 255));
                break;
            }
            case Kind::number:
                // At most nine digits, so stoull cannot go out of range. Other text leaves the
                // property unset.
                if (!v.empty() && v.find_first_not_of("0123456789") == std::string::npos && v.size() < 10)
                    element.set(s.property, static_cast<uint64_t>(std::stoull(v)));
                break;
            case Kind::token: {
                std::optional<int64_t> member = s.tokens->from_xml(v);
                if (!member && v == "bot") member = s.tokens->from_xml("bottom");  // where that is the token
                // An unknown token is ignored, and the default or unset value stays.
                if (member) element.set(s.property, *member);
                break;
            }
            }
        }
    }

    Gen text(const XmlNode& r) {
        std::u16string content;
        // A run may hold several m:t elements; their texts are joined in order.
        for (const XmlNode& t : r.children(ns::math, "t")) content += utf8_to_utf16(t.text());
        Gen made = mt::make_text(content);
        XmlNode properties = r.child(ns::a, "rPr");
        // Made even when the run has no properties, so that a plain run can be compared with the
        // others.
        auto format = gen::make_object(text::kPortionFormat);
        if (properties) r_pr(properties, *format);
        // The first run gives its format to the portion and gets none itself. With runs in bold,
        // bold and plain, only the third receives a Format of its own. This depends on the runs
        // being read in document order.
        if (!portion_format)
            portion_format = format;
        else if (!text::same_format(portion_format.get(), format.get()))
            model::set(*made, field::Format, ObjectPtr(format));
        return made;
    }

    // The elements of a container, in order.
    std::vector<Gen> elements(const XmlNode& container) {
        std::vector<Gen> out;
        // Children that element() does not know, such as properties elements, give null and are
        // skipped.
        for (const XmlNode& child : container.children(ns::math))
            if (Gen element = this->element(child)) out.push_back(element);
        return out;
    }
    // A container as one element: its only element, a block of several, or null.
    Gen operand(const XmlNode& container) {
        // Accepts a missing container, so callers can pass the result of child() unchecked.
        if (!container) return nullptr;
        std::vector<Gen> items = elements(container);
        // A lone element is returned without a block around it.
        if (items.size() == 1) return items.front();
        if (items.empty()) return nullptr;
        return block(items);
    }
    // Wraps the items whatever their number, none included, where operand() avoids needless
    // blocks.
    static Gen block(const std::vector<Gen>& items) {
        Gen made = mt::make_element("MathBlock");
        for (const Gen& item : items) made->add_item(ObjectPtr(item));
        return made;
    }

    // Creates the element, sets the defaults, applies the settings found, then reads the operands.
    // The defaults must precede the settings, because settings() touches only what is present: an
    // m:nary without m:chr keeps the integral sign, and one with m:chr replaces it.
    Gen element(const XmlNode& node) {
        std::string_view tag = node.local_name();
        if (tag == "r") return text(node);
        bool upper = tag == "limUpp";
        const Form* form = nullptr;
        // limUpp has no row of its own and borrows the one for MathLimit.
        for (const Form& f : forms())
            if (tag == f.tag || (upper && std::string_view(f.kind) == "MathLimit")) form = &f;
        if (!form) return nullptr;
        std::string_view kind = form->kind;
        std::vector<Gen> arguments;
        if (kind == "MathDelimiter" || kind == "MathArray")
            for (const XmlNode& e : node.children(ns::math, "e"))
                if (Gen argument = operand(e)) arguments.push_back(argument);
        // The brackets and the bar are what absent begChr, endChr and sepChr stand for.
        Gen made = kind == "MathDelimiter" ? mt::delimiter(arguments, u'(', u')', u'|')
                   : kind == "MathArray"   ? mt::with_arguments("MathArray", arguments)
                                           : mt::make_element(form->kind);
        // what an absent setting means
        if (kind == "MathNaryOperator") made->set(prop::Operator, uint64_t{u'∫'});
        if (kind == "MathAccent") model::set(*made, field::Character, uint64_t{0x0302});
        if (kind == "MathBar") made->set(prop::Position, mt::kBottom);
        if (kind == "MathGroupingCharacter") {
            made->set(prop::Character, uint64_t{u'⏟'});
            made->set(prop::Position, mt::kBottom);
            model::set(*made, field::VerticalJustification, mt::kBottom);
        }
        // Set in both cases, as this is how the writer later tells limUpp from limLow.
        if (kind == "MathLimit") model::set(*made, field::UpperLimit, upper);
        settings(*form, node.child(ns::math, upper ? "limUppPr" : form->properties), *made);
        if (kind == "MathMatrix") {
            matrix(node, *made);
        } else {
            // An operand that is missing or empty leaves its property unset.
            for (const Operand& o : form->operands)
                if (Gen value = operand(node.child(ns::math, o.tag))) made->set(o.property, ObjectPtr(value));
        }
        return made;
    }

    // Pads every row to the width of the widest, because the model holds a flat list of cells plus
    // two counts. Rows of three and two cells give three columns and six cells, the last one
    // empty.
    void matrix(const XmlNode& node, gen::GenObject& made) {
        std::vector<std::vector<XmlNode>> rows;
        std::size_t columns = 0;
        for (const XmlNode& mr : node.children(ns::math, "mr")) {
            rows.push_back(mr.children(ns::math, "e"));
            columns = std::max(columns, rows.back().size());
        }
        // A matrix without cells becomes one row with one empty cell, so neither count is ever 0.
        if (rows.empty() || columns == 0) {
            rows.assign(1, {});
            columns = 1;
        }
        for (const auto& row : rows)
            for (std::size_t c = 0; c < columns; ++c) {
                // A cell is always a block, even for one element or none, unlike an operand.
                Gen cell = mt::make_element("MathBlock");
                if (c < row.size())
                    for (const Gen& item : elements(row[c])) cell->add_item(ObjectPtr(item));
                // Added row by row, the order in which Writer::content cuts the list into rows.
                made.add_item(ObjectPtr(cell));
            }
        model::set(made, field::RowCount, static_cast<int64_t>(rows.size()));
        model::set(made, field::ColumnCount, static_cast<int64_t>(columns));
        // Runs on across the m:mc entries, so each entry continues where the previous one stopped.
        // A count of 2 with "left" followed by a count of 1 with "right" gives left, left, right.
        std::size_t column = 0;
        XmlNode properties = node.child(ns::math, "mPr");
        std::vector<XmlNode> mcs =
            properties ? properties.child(ns::math, "mcs").children(ns::math, "mc") : std::vector<XmlNode>{};
        for (std::size_t c = 0; c < columns; ++c)
            made.set("ColumnAlignment." + std::to_string(c), en::MathHorizontalAlignment::Center);
        for (const XmlNode& mc : mcs) {
            XmlNode pr = mc.child(ns::math, "mcPr");
            std::optional<std::string> count = pr ? val(pr.child(ns::math, "count")) : std::nullopt;
            std::size_t span = count && count->size() < 4 && count->find_first_not_of("0123456789") == std::string::npos
                                   ? static_cast<std::size_t>(std::stoul(*count))
                                   : 1;
            std::string jc = pr ? val(pr.child(ns::math, "mcJc")).value_or("center") : "center";
            std::optional<int64_t> alignment = en::MathHorizontalAlignment::from_xml(jc);
            // The bound on columns ignores spans reaching past the matrix. An unknown alignment
            // still uses up its columns but leaves them centred.
            for (std::size_t n = 0; n < span && column < columns; ++n, ++column)
                if (alignment) made.set("ColumnAlignment." + std::to_string(column), *alignment);
        }
    }
};

}  // namespace

// Writes the paragraph's settings first, then each of its blocks as a separate m:oMath. A portion
// without a math paragraph still produces valid structure, with one empty m:oMath.
void write_math_paragraph(XmlWriter& xml, const gen::GenObject& portion, const WriteRunProperties& r_pr,
                          const std::function<void(const std::string&)>& warn) {
    Gen paragraph = model::get(portion, field::MathParagraph);
    // The math prefix is declared here, so the elements written inside can use it.
    xml.open("m:oMathPara").attr("xmlns:m", ns::math);
    if (paragraph) {
        // Null when the justification is unset or has no token, and then no properties element is
        // written.
        if (const char* jc = en::MathJustification::to_xml(model::find(*paragraph, field::Justification))) {
            xml.open("m:oMathParaPr");
            xml.open("m:jc").attr("m:val", jc).close();
            xml.close();
        }
    }
    Writer writer{xml, r_pr, warn};
    std::vector<Gen> blocks = paragraph ? model::objects(*paragraph) : std::vector<Gen>{};
    for (const Gen& block : blocks) {
        xml.open("m:oMath");
        writer.content(*block);
        xml.close();
    }
    if (blocks.empty()) xml.leaf("m:oMath");
    xml.close();
}

// Gathers every formula below the node into one math paragraph, whether it stands directly as
// m:oMath or inside m:oMathPara.
Gen read_math_portion(const XmlNode& math, const ReadRunProperties& r_pr) {
    // Shared by all formulas, so the portion's format comes from the first run of the whole
    // portion and not of each formula.
    Reader reader{r_pr, nullptr};
    Gen paragraph = mt::make_element(prop::MathParagraph);
    auto read_block = [&](const XmlNode& o_math) {
        // Each m:oMath becomes a block of its own even with one element or none, so the number of
        // formulas survives a round trip.
        paragraph->add_item(ObjectPtr(Reader::block(reader.elements(o_math))));
    };
    for (const XmlNode& child : math.children(ns::math)) {
        if (child.local_name() == "oMath") read_block(child);
        if (child.local_name() != "oMathPara") continue;
        if (XmlNode jc = child.child(ns::math, "oMathParaPr").child(ns::math, "jc")) {
            // With several m:oMathPara the last recognised justification wins, since there is one
            // paragraph to hold it.
            if (auto justification = en::MathJustification::from_xml(val(jc).value_or("")))
                model::set(*paragraph, field::Justification, *justification);
        }
        for (const XmlNode& o_math : child.children(ns::math, "oMath")) read_block(o_math);
    }
    Gen portion = gen::make_object(std::string(mt::kNs) + "MathPortion");
    model::set(*portion, field::MathParagraph, ObjectPtr(paragraph));
    // Stays unset when the formulas contain no run.
    if (reader.portion_format) model::set(*portion, field::PortionFormat, ObjectPtr(reader.portion_format));
    return portion;
}

}  // namespace velmora::standin::ooxml
