// The math element tree: making elements, reading their operands back and
// writing an element in its linear form.
#include "presentation/mathtext/math_tree.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

#include <algorithm>
#include <string_view>

using velmora::standin::ObjectPtr;

namespace velmora::standin::mathtext {

namespace {

// Describes where one element kind keeps its operands: either as a fixed list of named properties,
// or as a run of items when items is set, in which case operands stays empty.
struct Layout {
    const char* name;
    std::vector<const char*> operands;  // property names, in reading order
    bool items = false;                 // the operands are items (of "Arguments" unless a block)
};

// The table is built on the first call and stays constant, so the pointers layout_of hands out
// remain valid. MathematicalText has no row because it is a leaf; children_of then gives an empty
// list for it.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> table = {
        {"MathBlock", {}, true},
        {"MathDelimiter", {}, true},
        {"MathArray", {}, true},
        {"MathMatrix", {}, true},
        {"MathFraction", {prop::Numerator, prop::Denominator}},
        {"MathFunction", {prop::Name, prop::Base}},
        {"MathSubscriptElement", {prop::Base, prop::Subscript}},
        {"MathSuperscriptElement", {prop::Base, prop::Superscript}},
        {"MathRightSubSuperscriptElement", {prop::Base, prop::Subscript, prop::Superscript}},
        {"MathLeftSubSuperscriptElement", {prop::Base, prop::Subscript, prop::Superscript}},
        {"MathRadical", {prop::Base, prop::Degree}},
        {"MathLimit", {prop::Base, prop::Limit}},
        {"MathNaryOperator", {prop::Base, prop::Subscript, prop::Superscript}},
        {"MathAccent", {prop::Base}},
        {"MathBar", {prop::Base}},
        {"MathBorderBox", {prop::Base}},
        {"MathBox", {prop::Base}},
        {"MathGroupingCharacter", {prop::Base}},
    };
    return table;
}

// Strips the kNs prefix when present; a name from elsewhere comes back whole. The comparisons in
// this code use this short form, while make_element adds the prefix back.
std::string_view short_name(const gen::GenObject& element) {
    std::string_view name = element.type_name();
    std::string_view ns = kNs;
    if (name.substr(0, ns.size()) == ns) name.remove_prefix(ns.size());
    return name;
}

const Layout* layout_of(const gen::GenObject& element) {
    std::string_view name = short_name(element);
    for (const Layout& layout : layouts())
        if (name == layout.name) return &layout;
    return nullptr;
}

// Accepts a character stored as either a signed or an unsigned integer and narrows it to one
// UTF-16 unit. The fallback applies only when neither is held, so a stored zero counts as a value.
char16_t char_value(const gen::GenObject& object, const char* name, char16_t fallback) {
    gen::Value value = object.get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return static_cast<char16_t>(*v);
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<char16_t>(*v);
    return fallback;
}

// An operand in its linear form, bracketed when it is more than one atom.
std::u16string atom(const Gen& element) {
    // A missing operand writes nothing, which lets linear_form pass properties here without
    // checking them first.
    if (!element) return u"";
    std::u16string text = linear_form(*element);
    std::string_view name = short_name(*element);
    // These kinds read as one unit without extra brackets. Anything else is bracketed once its
    // text exceeds one UTF-16 unit: a fraction 1/2 used as a numerator over 3 gives (1/2)/3, while
    // a block holding just x stays x.
    bool simple = name == "MathematicalText" || name == "MathDelimiter" || name == "MathRadical" ||
                  name == "MathFunction";
    if (simple || text.size() <= 1) return text;
    return u"(" + text + u")";
}

}  // namespace

Gen make_element(const char* name) { return gen::make_object(std::string(kNs) + name); }

Gen make_text(const std::u16string& text) {
    Gen made = make_element("MathematicalText");
    model::set(*made, of::MathText::MathematicalText::Value, text);
    return made;
}

Gen operand(const gen::VariantArg* element) { return slides::argument(element); }

Gen operand(const gen::StringArg* text) {
    // Null or a negative length means no operand. A length of zero passes and makes a text
    // element.
    if (!text || text->length < 0) return nullptr;
    return make_text(gen::text_of(text));
}

// Flattens one level only: a block yields its items, another element yields itself, and null
// yields nothing.
std::vector<Gen> items_or_self(const Gen& element) {
    if (!element) return {};
    if (short_name(*element) == "MathBlock") return model::objects(*element);
    return {element};
}

// Joining a block of a and b with c gives one block of a, b, c rather than a block inside a block.
// Two null operands still give an empty block.
Gen joined(const Gen& first, const Gen& second) {
    Gen block = make_element("MathBlock");
    for (const Gen& part : {first, second})
        for (const Gen& item : items_or_self(part)) block->add_item(ObjectPtr(item));
    return block;
}

Gen with_arguments(const char* kind, const std::vector<Gen>& items) {
    Gen made = make_element(kind);
    Gen arguments = make_element("MathBlock");
    // Null items are skipped, so the block can hold fewer entries than the list. Arguments is set
    // even when none remain.
    for (const Gen& item : items)
        if (item) arguments->add_item(ObjectPtr(item));
    model::set(*made, field::Arguments, ObjectPtr(arguments));
    return made;
}

Gen delimiter(const std::vector<Gen>& items, char16_t begin, char16_t end, char16_t separator) {
    Gen made = with_arguments("MathDelimiter", items);
    // The characters are stored as uint64_t, one of the two integer types char_value can read
    // back.
    model::set(*made, field::BeginningCharacter, uint64_t{begin});
    model::set(*made, field::EndingCharacter, uint64_t{end});
    model::set(*made, field::SeparatorCharacter, uint64_t{separator});
    return made;
}

std::vector<Gen> children_of(const gen::GenObject& element) {
    std::vector<Gen> children;
    const Layout* layout = layout_of(element);
    if (!layout) return children;
    if (layout->items) {
        // A block and a matrix hold their items directly; the other item kinds keep them in a
        // block under Arguments, and a missing one means no children.
        if (short_name(element) == "MathBlock" || short_name(element) == "MathMatrix") return model::objects(element);
        Gen arguments = model::get(element, field::Arguments);
        return arguments ? model::objects(*arguments) : children;
    }
    // Absent operands are left out, so a position in the result does not identify the property it
    // came from.
    for (const char* name : layout->operands)
        if (Gen child = model::property(element, name)) children.push_back(child);
    return children;
}

// Elements nest without limit; their linear form is written to this depth,
// a deeper operand as an ellipsis, so a deep tree cannot exhaust the stack.
constexpr int kMaxLinearDepth = 512;
// Counted per thread, so writing a tree on one thread does not use up the depth of another.
thread_local int g_linear_depth = 0;

std::u16string linear_form(const gen::GenObject& element) {
    // Tested before the guard below is built, so this early return leaves the count unchanged.
    // With 512 calls active, the next one writes the ellipsis.
    if (g_linear_depth >= kMaxLinearDepth) return u"\u2026";
    // The destructor lowers the count on every return below and also when an exception unwinds.
    struct Deeper {
        Deeper() { ++g_linear_depth; }
        ~Deeper() { --g_linear_depth; }
    } deeper;
    std::string_view name = short_name(element);
    auto at = [&](const char* property) { return atom(model::property(element, property)); };
    if (name == "MathematicalText") return model::get(element, of::MathText::MathematicalText::Value);
    if (name == "MathBlock") {
        std::u16string text;
        for (const Gen& child : model::objects(element)) text += linear_form(*child);
        return text;
    }
    // Both kinds share one loop and differ in their signs: items a and b give (a|b) for a
    // delimiter with the fallback characters, and ■(a@b) for an array.
    if (name == "MathDelimiter" || name == "MathArray") {
        bool array = name == "MathArray";
        std::u16string text(1, array ? u'■' : char_value(element, prop::BeginningCharacter, u'('));
        if (array) text += u'(';
        char16_t separator = array ? u'@' : char_value(element, prop::SeparatorCharacter, u'|');
        bool first = true;
        for (const Gen& child : children_of(element)) {
            if (!first) text += separator;
            first = false;
            text += linear_form(*child);
        }
        text += array ? u')' : char_value(element, prop::EndingCharacter, u')');
        return text;
    }
    if (name == "MathMatrix") {
        // Kept at one or more because the loop takes a remainder by this number, and zero would be
        // undefined.
        int64_t columns = std::max<int64_t>(1, model::get_or(element, of::MathText::MathMatrix::ColumnCount, 1));
        std::u16string text = u"■(";
        std::vector<Gen> cells = model::objects(element);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Cells are stored row by row. With two columns, a, b, c, d become ■(a&b@c&d): index 2
            // divides evenly and starts a new row.
            if (i) text += i % static_cast<std::size_t>(columns) ? u'&' : u'@';
            text += linear_form(*cells[i]);
        }
        return text + u")";
    }
    if (name == "MathFraction") {
        // Bar, skewed, linear, no bar.
        int64_t type = model::get(element, of::MathText::MathFraction::FractionType);
        const char16_t* sign = type == 8020 ? u"⁄" : type == 15939 ? u"∕" : type == 23858 ? u"¦" : u"/";
        return at(prop::Numerator) + sign + at(prop::Denominator);
    }
    // U+2061 is the invisible function application character, so it separates name from argument
    // without showing.
    if (name == "MathFunction") return at(prop::Name) + u"\u2061" + at(prop::Base);
    if (name == "MathSubscriptElement") return at(prop::Base) + u"_" + at(prop::Subscript);
    if (name == "MathSuperscriptElement") return at(prop::Base) + u"^" + at(prop::Superscript);
    if (name == "MathRightSubSuperscriptElement") return at(prop::Base) + u"_" + at(prop::Subscript) + u"^" + at(prop::Superscript);
    // The scripts come before the base here, giving _1^2x where the right-hand form gives x_1^2.
    // Both signs are written even if a script is missing.
    if (name == "MathLeftSubSuperscriptElement") return u"_" + at(prop::Subscript) + u"^" + at(prop::Superscript) + at(prop::Base);
    if (name == "MathRadical") {
        Gen degree = model::get(element, field::Degree);
        // The degree goes first, as in √(3&x), and is dropped with its separator when absent. Both
        // parts use linear_form rather than atom because the root's own brackets already enclose
        // them.
        std::u16string base = degree ? u"√(" + linear_form(*degree) + u"&" : u"√(";
        Gen inner = model::get(element, field::Base);
        return base + (inner ? linear_form(*inner) : u"") + u")";
    }
    if (name == "MathLimit")
        return at(prop::Base) + (model::get(element, field::UpperLimit) ? u"┴" : u"┬") + at(prop::Limit);
    if (name == "MathNaryOperator") {
        std::u16string text(1, char_value(element, prop::Operator, u'∑'));
        // Unlike the script elements above, a missing limit also drops its sign. A block reading
        // i=1 below and n above, over x, gives ∑_(i=1)^n▒x.
        if (Gen sub = model::get(element, field::Subscript)) text += u"_" + atom(sub);
        if (Gen sup = model::get(element, field::Superscript)) text += u"^" + atom(sup);
        return text + u"▒" + at(prop::Base);
    }
    // The fallback is a combining circumflex, which attaches to the character before it, so the
    // accent must follow the base.
    if (name == "MathAccent") return at(prop::Base) + std::u16string(1, char_value(element, prop::Character, u'\u0302'));
    if (name == "MathBar") return (model::get_or(element, of::MathText::MathBar::Position, 8020) == kBottom ? u"▁(" : u"¯(") + at(prop::Base) + u")";
    if (name == "MathBorderBox") return u"▭(" + at(prop::Base) + u")";
    if (name == "MathBox") return u"□(" + at(prop::Base) + u")";
    if (name == "MathGroupingCharacter")
        return std::u16string(1, char_value(element, prop::Character, u'⏟')) + u"(" + at(prop::Base) + u")";
    // A kind with no branch above contributes no text.
    return {};
}

// Creates and attaches an empty paragraph when the portion has none, so this call can change the
// portion; portion_text only reads it.
Gen paragraph_of(gen::GenObject& portion) {
    Gen paragraph = model::get(portion, field::MathParagraph);
    if (!paragraph) {
        paragraph = make_element(prop::MathParagraph);
        model::set(portion, field::MathParagraph, ObjectPtr(paragraph));
    }
    return paragraph;
}

bool is_math_portion(const gen::GenObject& portion) { return portion.type_name() == std::string(kNs) + "MathPortion"; }

std::u16string portion_text(const gen::GenObject& portion) {
    std::u16string text;
    Gen paragraph = model::get(portion, field::MathParagraph);
    if (!paragraph) return text;
    bool first = true;
    for (const Gen& block : model::objects(*paragraph)) {
        // The vertical tab goes between blocks only, so one block gets none and a and b give a\vb.
        if (!first) text += u'\v';
        first = false;
        text += linear_form(*block);
    }
    return text;
}

}  // namespace velmora::standin::mathtext
