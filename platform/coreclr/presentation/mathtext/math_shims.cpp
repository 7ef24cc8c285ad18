// What the math element classes, blocks, paragraphs and math portions answer:
// constructors, element lists and MathML over the tree of math_tree.h.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "drawing/images/image_files.h"
#include "presentation/mathtext/math_tree.h"
#include "runtime/generic.h"
#include "runtime/interop.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_mathtext_delegates.h"
#include "gen_ns_mathtext_elements_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;

namespace {

namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;
namespace mt = velmora::standin::mathtext;
using mt::Gen;
namespace en = velmora::standin::enums::Velmora::Dudeze::MathText;
using Out = gs::ObjectOutArg;
using Str = const gs::StringArg*;
using Var = const gs::VariantArg*;

// Each call makes a new handle over the shared element. Whoever receives it has to release it, as
// hand_over does in the factories.
void* handle_of(const Gen& object) { return velmora::standin::make_handle(ObjectPtr(object)); }
// A null operand leaves the property unset instead of storing null. Constructors rely on this when
// they ask has() whether a limit or a degree was given.
void put(const Gen& element, const char* name, const Gen& value) {
    if (value) element->set(name, ObjectPtr(value));
}

// A new element of `kind` with `operands` under their property names.
void* made(Call& call, const char* kind, std::initializer_list<std::pair<const char*, Var>> operands) {
    return sl::guarded<void*>(call, nullptr, [&] {
        Gen element = mt::make_element(kind);
        // The list pairs property names with arguments, so one function serves constructors with
        // one, two or three operands.
        for (const auto& [name, arg] : operands) put(element, name, mt::operand(arg));
        return handle_of(element);
    });
}
// An element of `kind` over `items`, as a new handle.
void* made_with_arguments(Call& call, const char* kind, const std::vector<Gen>& items) {
    return sl::guarded<void*>(call, nullptr, [&] { return handle_of(mt::with_arguments(kind, items)); });
}
void* children(Call& call, void* handle) {
    return sl::guarded<void*>(call, nullptr, [&] {
        return sl::object_array(call, mt::kElementArrayTag, mt::children_of(*gs::self(handle)));
    });
}
void operand_of(Call& call, void* handle, const char* name, Out* out) {
    sl::guarded(call, [&] { sl::set_result(out, model::property(*gs::self(handle), name)); });
}
// Lets a constructor finish an element that another one made. A null handle passes straight
// through, so a failed first step skips the setter and the caller still gets null.
template <typename F>
void* with(Call& call, void* object, F set) {
    if (object) sl::guarded(call, [&] { set(*gs::self(object)); });
    return object;
}

// The elements an IEnumerable<IMathElement> argument gives, in order (as
// .NET enumerates it: an item that is no element is refused).
std::vector<Gen> elements_of(Call& call, Var iterable) {
    namespace io = velmora::standin::interop;
    // A Python argument may arrive without a value pointer and still be valid, so the kind is
    // tested before the pointer.
    if (!iterable || (iterable->kind != io::kParamPython && !iterable->value)) sl::null_argument("mathElements");
    // The generated argument type and the interop one are treated as the same memory, so their
    // layouts must stay identical.
    auto list = io::collect(call.assembly, *reinterpret_cast<const io::VariantArg*>(iterable), io::ReadAs::enumerable);
    std::vector<Gen> items;
    for (const io::Value& value : list->items()) {
        const ObjectPtr* object = std::get_if<ObjectPtr>(&value);
        Gen element = object ? std::dynamic_pointer_cast<gs::GenObject>(*object) : nullptr;
        // Null entries are skipped, and this must come before the type test, which would otherwise
        // refuse them. A number or a string in the sequence holds no object at all, so it gets
        // past this line and is refused below.
        if (object && !*object) continue;
        if (!element || !gs::is_assignable(element->type_name(), "Velmora.Dudeze.MathText.IMathElement"))
            throw DotNetException{"System.InvalidCastException",
                                  "Unable to cast an item to type 'Velmora.Dudeze.MathText.IMathElement'."};
        items.push_back(element);
    }
    return items;
}

// ---------------------------------------------------------------- element lists

Gen list_of(void* handle) { return gs::self(handle); }
// The name is that of the parameter as the caller knows it, used in the null error; it differs
// between lists, for example item or mathBlock.
Gen required_item(Var item, const char* name) {
    Gen element = sl::argument(item);
    if (!element) sl::null_argument(name);
    return element;
}
void add(Call& c, void* h, Var item, const char* name) {
    sl::guarded(c, [&] { list_of(h)->add_item(ObjectPtr(required_item(item, name))); });
}
void insert(Call& c, void* h, int32_t index, Var item, const char* name) {
    sl::guarded(c, [&] {
        Gen list = list_of(h);
        // The index is tested before the item, so a call with both wrong is reported for its
        // index.
        sl::check_index(index, list->item_count(), true);
        list->insert_item(static_cast<std::size_t>(index), ObjectPtr(required_item(item, name)));
    });
}
// Looks for the same object, not for one with equal content. A null item gives -1, and so does a
// failed call.
int32_t index_of(Call& c, void* h, Var item) {
    return sl::guarded<int32_t>(c, -1, [&] {
        Gen wanted = sl::argument(item);
        return wanted ? static_cast<int32_t>(list_of(h)->find_item(wanted.get())) : -1;
    });
}
// Rests on index_of giving a negative number for a missing item, for null and for failure; all
// three read as not contained.
uint8_t contains(Call& c, void* h, Var item) { return static_cast<uint8_t>(index_of(c, h, item) >= 0); }
uint8_t remove(Call& c, void* h, Var item) {
    return sl::guarded<uint8_t>(c, 0, [&] {
        Gen wanted = sl::argument(item);
        // Identity decides here too, so a separate element with the same text is not removed. The
        // answer is 0 for null or when nothing was dropped.
        return static_cast<uint8_t>(wanted && model::drop(*list_of(h), wanted.get()));
    });
}
void remove_at(Call& c, void* h, int32_t index) {
    sl::guarded(c, [&] {
        Gen list = list_of(h);
        sl::check_index(index, list->item_count(), false);
        list->erase_item(static_cast<std::size_t>(index));
    });
}
void clear(Call& c, void* h) { sl::guarded(c, [&] { list_of(h)->set_items({}); }); }
int32_t count(Call& c, void* h) {
    return sl::guarded<int32_t>(c, 0, [&] { return static_cast<int32_t>(list_of(h)->item_count()); });
}
// Answers with a code: 0 when replaced, 1 when the body failed, 2 when the index is out of range.
// The range case is returned and not thrown, unlike in insert and remove_at.
int32_t set_item(Call& c, void* h, int32_t index, Var value, const char* name) {
    return sl::guarded<int32_t>(c, 1, [&]() -> int32_t {
        Gen list = list_of(h);
        if (index < 0 || static_cast<std::size_t>(index) >= list->item_count()) return 2;
        // The new item is resolved before the old one is erased, so a null value leaves the list
        // unchanged.
        Gen item = required_item(value, name);
        list->erase_item(static_cast<std::size_t>(index));
        // Inserting at the erased index puts the item in the same place, and its neighbours keep
        // their positions.
        list->insert_item(static_cast<std::size_t>(index), ObjectPtr(item));
        return 0;
    });
}
void copy_to(Call& c, void* h, Var array, int32_t index) {
    sl::guarded(c, [&] { sl::copy_items(c, array, index, mt::kElementArrayTag, model::objects(*list_of(h))); });
}

// ---------------------------------------------------------------- MathML

// The text as MathML character data.
std::string escaped(const std::u16string& text) {
    std::string out;
    // Going byte by byte is sound because UTF-8 uses no ASCII byte inside a longer sequence. Each
    // character is replaced once, so a<b&c becomes a&lt;b&amp;c. Quotes stay as they are, since
    // the result is used as element content and not in an attribute.
    for (char c : velmora::standin::utf16_to_utf8(text)) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// Declared ahead because row and math_ml call each other.
std::string math_ml(const gs::GenObject& element);

// A missing operand still gives an empty mrow. Elements such as mfrac and msubsup know their parts
// by position, so dropping one would shift the rest or make the markup invalid.
std::string row(const Gen& element) { return element ? "<mrow>" + math_ml(*element) + "</mrow>" : "<mrow/>"; }
std::string operator_of(char16_t sign) { return "<mo>" + escaped(std::u16string(1, sign)) + "</mo>"; }

// Accepts both integer types because both are stored: constructors write characters as unsigned
// and positions as signed values. A missing property or another type gives the fallback.
int64_t number_of(const gs::GenObject& element, const char* name, int64_t fallback) {
    gs::Value value = element.get(name);
    if (auto* v = std::get_if<int64_t>(&value)) return *v;
    if (auto* v = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*v);
    return fallback;
}
char16_t char_of(const gs::GenObject& element, const char* name, char16_t fallback) {
    return static_cast<char16_t>(number_of(element, name, fallback));
}
// A missing flag reads as false, because the comparison holds for a stored boolean true and
// nothing else.
bool flag_of(const gs::GenObject& element, const char* name) { return element.get(name) == gs::Value(true); }

// A text as a number, an operator (one sign that is no letter or digit) or an identifier.
std::string token_of(const std::u16string& text) {
    // A leading point or comma rules out a number, so 3.14 is an mn while .5 falls through to mi.
    // A lone point fails this test and becomes an operator.
    bool digits = !text.empty() && text.find_first_not_of(u"0123456789.,") == std::u16string::npos &&
                  text.front() != u'.' && text.front() != u',';
    if (digits) return "<mn>" + escaped(text) + "</mn>";
    // Greek letters from U+0370 to U+03FF count as letters: + is an mo, while x and α are mi.
    // Longer texts such as sin are identifiers, and an empty text gives an empty mi.
    bool sign = text.size() == 1 && !(text[0] >= u'0' && text[0] <= u'9') && !(text[0] >= u'a' && text[0] <= u'z') &&
                !(text[0] >= u'A' && text[0] <= u'Z') && !(text[0] >= 0x0370 && text[0] <= 0x03FF);
    if (sign) return "<mo>" + escaped(text) + "</mo>";
    return "<mi>" + escaped(text) + "</mi>";
}

// A table of rows, each a <mtr> of its cells.
std::string table_of(const std::vector<Gen>& cells, std::size_t columns) {
    std::string out = "<mtable>";
    // Each step starts a new row: 6 cells in 3 columns start rows at 0 and 3. If the cells run out
    // early, the last row is shorter.
    for (std::size_t i = 0; i < cells.size(); i += columns) {
        out += "<mtr>";
        for (std::size_t c = i; c < cells.size() && c < i + columns; ++c) out += "<mtd>" + row(cells[c]) + "</mtd>";
        out += "</mtr>";
    }
    return out + "</mtable>";
}

// An operand under or over a base: munder, mover or munderover.
std::string under_over(const std::string& base, const Gen& under, const Gen& over, const char* attributes = "") {
    if (under && over) return "<munderover" + std::string(attributes) + ">" + base + row(under) + row(over) + "</munderover>";
    if (under) return "<munder" + std::string(attributes) + ">" + base + row(under) + "</munder>";
    if (over) return "<mover" + std::string(attributes) + ">" + base + row(over) + "</mover>";
    return base;
}

// Elements nest without limit; MathML is written to this depth, a deeper
// operand as an ellipsis, so a deep tree cannot exhaust the stack.
constexpr int kMaxMathMlDepth = 512;
// Kept per thread, so trees written at the same time on different threads do not use up each
// other's depth.
thread_local int g_math_ml_depth = 0;

// Writes one element by its type name and recurses through row for its operands. The tests return
// early, so what reaches the end is a block, a box or a type with no form of its own.
std::string math_ml(const gs::GenObject& element) {
    // Tested before the depth is raised, so 512 nested calls are written and the next one gives
    // the ellipsis.
    if (g_math_ml_depth >= kMaxMathMlDepth) return "<mi>&#x2026;</mi>";
    // The destructor lowers the depth on each of the many returns below, and also when something
    // throws. A missed decrement would shorten the depth left to later writes on this thread.
    struct Deeper {
        Deeper() { ++g_math_ml_depth; }
        ~Deeper() { --g_math_ml_depth; }
    } deeper;
    // Cuts the namespace prefix by its length, so the names compared below are bare class names.
    std::string name = element.type_name().substr(std::string(mt::kNs).size());
    // Shorthand for an operand in its own mrow; an operand that was not given comes out as an
    // empty one.
    auto at = [&](const char* property) { return row(model::property(element, property)); };
    if (name == "MathematicalText") return token_of(mt::linear_form(element));
    if (name == "MathFraction") {
        // A linear fraction is written as a row with a slash. The others share mfrac: skewed adds
        // bevelled, no bar sets a line thickness of 0, and a type that is none of these three gets
        // the plain bar.
        int64_t type = model::get(element, of::MathText::MathFraction::FractionType);
        if (type == en::MathFractionTypes::Linear) return "<mrow>" + at(prop::Numerator) + "<mo>/</mo>" + at(prop::Denominator) + "</mrow>";
        const char* attributes = type == en::MathFractionTypes::Skewed ? " bevelled=\"true\""
                                 : type == en::MathFractionTypes::NoBar ? " linethickness=\"0\""
                                                                        : "";
        return std::string("<mfrac") + attributes + ">" + at(prop::Numerator) + at(prop::Denominator) + "</mfrac>";
    }
    // U+2061 is the invisible function application sign: it tells a reader of the markup that the
    // name applies to the base, without drawing anything.
    if (name == "MathFunction") return "<mrow>" + at(prop::Name) + "<mo>&#x2061;</mo>" + at(prop::Base) + "</mrow>";
    if (name == "MathSubscriptElement") return "<msub>" + at(prop::Base) + at(prop::Subscript) + "</msub>";
    if (name == "MathSuperscriptElement") return "<msup>" + at(prop::Base) + at(prop::Superscript) + "</msup>";
    if (name == "MathRightSubSuperscriptElement")
        return "<msubsup>" + at(prop::Base) + at(prop::Subscript) + at(prop::Superscript) + "</msubsup>";
    // Scripts that follow mprescripts are set to the left of the base, so the base comes first in
    // the markup although it is drawn last.
    if (name == "MathLeftSubSuperscriptElement")
        return "<mmultiscripts>" + at(prop::Base) + "<mprescripts/>" + at(prop::Subscript) + at(prop::Superscript) + "</mmultiscripts>";
    if (name == "MathRadical") {
        Gen degree = model::get(element, field::Degree);
        // The stored degree decides between the two forms. In mroot the base comes before the
        // degree, the reverse of the way it is read aloud.
        return degree ? "<mroot>" + at(prop::Base) + row(degree) + "</mroot>" : "<msqrt>" + at(prop::Base) + "</msqrt>";
    }
    if (name == "MathDelimiter") {
        // The fallbacks match the signs that the one-operand constructor uses.
        std::string inner = operator_of(char_of(element, prop::BeginningCharacter, u'('));
        bool first = true;
        for (const Gen& child : mt::children_of(element)) {
            // The separator goes before each operand except the first: a, b and c give (a|b|c),
            // one operand gives no separator, and none gives just the two brackets.
            if (!first) inner += operator_of(char_of(element, prop::SeparatorCharacter, u'|'));
            first = false;
            inner += row(child);
        }
        return "<mrow>" + inner + operator_of(char_of(element, prop::EndingCharacter, u')')) + "</mrow>";
    }
    if (name == "MathNaryOperator") {
        std::string sign = "<mo largeop=\"true\">" + escaped(std::u16string(1, char_of(element, prop::Operator, u'∑'))) + "</mo>";
        // A hide flag wins over a stored limit: the operand stays on the element but is left out
        // of the markup.
        Gen lower = model::get(element, field::HideSubscript) ? nullptr : model::get(element, field::Subscript);
        Gen upper = model::get(element, field::HideSuperscript) ? nullptr : model::get(element, field::Superscript);
        std::string limits;
        // Beside the sign, the limits use the script elements; otherwise they go under and over
        // it. With both limits hidden or missing, the second branch applies and under_over returns
        // the bare sign.
        if (model::get_or(element, of::MathText::MathNaryOperator::LimitLocation, 0) == en::MathLimitLocations::SubscriptSuperscript && (lower || upper)) {
            limits = lower && upper ? "<msubsup>" + sign + row(lower) + row(upper) + "</msubsup>"
                     : lower        ? "<msub>" + sign + row(lower) + "</msub>"
                                    : "<msup>" + sign + row(upper) + "</msup>";
        } else {
            limits = under_over(sign, lower, upper);
        }
        return "<mrow>" + limits + at(prop::Base) + "</mrow>";
    }
    if (name == "MathLimit") {
        Gen limit = model::get(element, field::Limit);
        bool upper = model::get(element, field::UpperLimit);
        // One of the two places is null, so the result is a munder or a mover; without a limit the
        // base stands alone.
        return under_over(at(prop::Base), upper ? nullptr : limit, upper ? limit : nullptr);
    }
    // The fallback U+0302, the combining circumflex, covers accents made by the constructor that
    // stores no character.
    if (name == "MathAccent")
        return "<mover accent=\"true\">" + at(prop::Base) + operator_of(char_of(element, prop::Character, 0x0302)) + "</mover>";
    if (name == "MathBar") {
        // A bar without a stored position is drawn below. The line itself is U+005F under the base
        // or U+00AF over it.
        bool bottom = model::get_or(element, of::MathText::MathBar::Position, en::MathTopBotPositions::Bottom) == en::MathTopBotPositions::Bottom;
        return bottom ? "<munder accentunder=\"true\">" + at(prop::Base) + "<mo>&#x005F;</mo></munder>"
                      : "<mover accent=\"true\">" + at(prop::Base) + "<mo>&#x00AF;</mo></mover>";
    }
    if (name == "MathGroupingCharacter") {
        // The fallback is the bottom brace, which fits the fallback position below the base.
        std::string sign = operator_of(char_of(element, prop::Character, u'⏟'));
        bool top = model::get_or(element, of::MathText::MathGroupingCharacter::Position, en::MathTopBotPositions::Bottom) ==
                   en::MathTopBotPositions::Top;
        return top ? "<mover>" + at(prop::Base) + sign + "</mover>" : "<munder>" + at(prop::Base) + sign + "</munder>";
    }
    if (name == "MathBorderBox") {
        // Sides are stored as hide flags and strikes as show flags, so the two tables are tested
        // in opposite senses.
        static const std::pair<const char*, const char*> sides[] = {
            {prop::HideTop, "top"}, {prop::HideBottom, "bottom"}, {prop::HideLeft, "left"}, {prop::HideRight, "right"}};
        static const std::pair<const char*, const char*> strikes[] = {
            {prop::StrikethroughHorizontal, "horizontalstrike"},
            {prop::StrikethroughVertical, "verticalstrike"},
            {prop::StrikethroughBottomLeftToTopRight, "updiagonalstrike"},
            {prop::StrikethroughTopLeftToBottomRight, "downdiagonalstrike"}};
        std::string notation;
        bool all_sides = true;
        for (const auto& [property, _] : sides) all_sides = all_sides && !flag_of(element, property);
        auto add = [&](const char* word) { notation += (notation.empty() ? "" : " ") + std::string(word); };
        // Four visible sides shorten to the single word box. With the top hidden and a horizontal
        // strike, the notation is "bottom left right horizontalstrike"; with every side hidden and
        // no strike it is empty.
        if (all_sides) add("box");
        else
            for (const auto& [property, word] : sides)
                if (!flag_of(element, property)) add(word);
        for (const auto& [property, word] : strikes)
            if (flag_of(element, property)) add(word);
        return "<menclose notation=\"" + notation + "\">" + at(prop::Base) + "</menclose>";
    }
    // The cells are the matrix's own items in row order, so the column count is enough to split
    // them. It is raised to at least 1 because table_of cannot advance by 0.
    if (name == "MathMatrix")
        return table_of(model::objects(element),
                        static_cast<std::size_t>(std::max<int64_t>(1, model::get_or(element, of::MathText::MathMatrix::ColumnCount, 1))));
    // An array is a table of one column, with each of its elements on a row of its own.
    if (name == "MathArray") return table_of(mt::children_of(element), 1);
    std::string inner;
    for (const Gen& child : mt::children_of(element)) inner += math_ml(*child);
    // A block adds no mrow because row, the paragraph writer and the math root already group what
    // they hold. Wrapping here would double the mrow for each block used as an operand.
    if (name == "MathBlock") return inner;
    return "<mrow>" + inner + "</mrow>";  // a box groups its base
}

// The body is finished before this is called, so a missing stream is reported after the
// conversion, with nothing written.
void write_math_ml(Call& call, const std::string& body, Var stream) {
    if (!stream || !stream->value) sl::null_argument("stream");
    std::string text = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">" + body + "</math>";
    // The text is written as its UTF-8 bytes, with no XML declaration in front.
    velmora::standin::drawing::write_stream(call, stream, velmora::standin::drawing::Bytes(text.begin(), text.end()));
}

// ---------------------------------------------------------------- block builders

void build_result(Call& call, Out* out, const std::function<Gen()>& make) {
    sl::guarded(call, [&] { sl::set_result(out, make()); });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::MathText {

// Every element class answers its operands (None where one was not given)
// and its children.
#define VELMORA_MATH_OPERAND(name) \
    void get_##name(Call& c, void* h, Out* r) { operand_of(c, h, #name, r); }
// Must be expanded inside a class's namespace, once, since it defines functions there. Each class
// gets the whole set, even getters for operands it has no use for, such as the numerator of a bar.
// The operand macro turns its argument into the property name, so the spelling must match the
// stored property.
#define VELMORA_MATH_CHILDREN                                                                \
    void* call_000_GetChildren(Call& c, void* h) { return children(c, h); }                  \
    VELMORA_MATH_OPERAND(Base) VELMORA_MATH_OPERAND(Numerator) VELMORA_MATH_OPERAND(Denominator) \
    VELMORA_MATH_OPERAND(Name) VELMORA_MATH_OPERAND(Limit) VELMORA_MATH_OPERAND(Degree)        \
    VELMORA_MATH_OPERAND(Subscript) VELMORA_MATH_OPERAND(Superscript)

namespace BaseScript {
VELMORA_MATH_OPERAND(Base)
}  // namespace BaseScript
namespace MathAccent {
void* ctor_000_MathAccent(Call& c, Var e) { return made(c, "MathAccent", {{prop::Base, e}}); }
void* ctor_001_MathAccent(Call& c, Var e, uint16_t a) {
    // Stored as an unsigned value, one of the two integer types number_of reads back for the
    // MathML.
    return with(c, made(c, "MathAccent", {{prop::Base, e}}), [&](gs::GenObject& o) { model::set(o, field::Character, uint64_t{a}); });
}
VELMORA_MATH_CHILDREN
}  // namespace MathAccent
namespace MathArray {
void* ctor_000_MathArray(Call& c, Var e) { return made_with_arguments(c, "MathArray", {mt::operand(e)}); }
void* ctor_001_MathArray(Call& c, Var e) {
    // The outer guard is for elements_of, which throws on a null argument or a wrong item before
    // made_with_arguments has started its own.
    return sl::guarded<void*>(c, nullptr, [&] { return made_with_arguments(c, "MathArray", elements_of(c, e)); });
}
VELMORA_MATH_CHILDREN
}  // namespace MathArray
namespace MathBar {
void* ctor_000_MathBar(Call& c, Var e) {
    // The bottom position is stored explicitly, although math_ml would also assume it when it is
    // missing.
    return with(c, made(c, "MathBar", {{prop::Base, e}}),
                [&](gs::GenObject& o) { model::set(o, of::MathText::MathBar::Position, mt::kBottom); });
}
void* ctor_001_MathBar(Call& c, Var e, int32_t p) {
    return with(c, made(c, "MathBar", {{prop::Base, e}}),
                [&](gs::GenObject& o) { model::set(o, of::MathText::MathBar::Position, int64_t{p}); });
}
VELMORA_MATH_CHILDREN
}  // namespace MathBar
namespace MathBorderBox {
void* ctor_000_MathBorderBox(Call& c, Var e) { return made(c, "MathBorderBox", {{prop::Base, e}}); }
void* ctor_001_MathBorderBox(Call& c, Var e, bool a, bool b, bool d, bool f, bool g, bool i, bool j, bool k) {
    // Names and flags are matched by index, so this order must follow the order of the parameters.
    // Swapping two entries would compile and quietly set the wrong side or strike.
    static const char* const names[] = {prop::HideTop, prop::HideBottom, prop::HideLeft, prop::HideRight, prop::StrikethroughHorizontal,
                                        prop::StrikethroughVertical, prop::StrikethroughBottomLeftToTopRight,
                                        prop::StrikethroughTopLeftToBottomRight};
    const bool flags[] = {a, b, d, f, g, i, j, k};
    return with(c, made(c, "MathBorderBox", {{prop::Base, e}}), [&](gs::GenObject& o) {
        for (int n = 0; n < 8; ++n) o.set(names[n], flags[n]);
    });
}
VELMORA_MATH_CHILDREN
}  // namespace MathBorderBox
namespace MathBox {
void* ctor_000_MathBox(Call& c, Var e) { return made(c, "MathBox", {{prop::Base, e}}); }
VELMORA_MATH_CHILDREN
}  // namespace MathBox
namespace MathDelimiter {
void* ctor_000_MathDelimiter(Call& c, Var e) {
    return sl::guarded<void*>(c, nullptr, [&] { return handle_of(mt::delimiter({mt::operand(e)}, u'(', u')', u'|')); });
}
void call_000_Enclose(Call& c, void* h, uint16_t b, uint16_t e, Out* r) {
    // The delimiter itself becomes the single operand of a new one, so enclosing (a) in [ and ]
    // gives [(a)]. The '|' is stored but does not show while there is one operand.
    build_result(c, r, [&] { return mt::delimiter({gs::self(h)}, b, e, u'|'); });
}
void call_000_Delimit(Call& c, void* h, uint16_t s, Out* r) {
    // Also wraps this delimiter as a single operand, in round brackets; the given separator
    // appears once the result has more than one.
    build_result(c, r, [&] { return mt::delimiter({gs::self(h)}, u'(', u')', s); });
}
VELMORA_MATH_CHILDREN
}  // namespace MathDelimiter
namespace MathFraction {
void* ctor_000_MathFraction(Call& c, Var n, Var d, int32_t t) {
    // The type is stored as given, without a range check.
    return with(c, made(c, "MathFraction", {{prop::Numerator, n}, {prop::Denominator, d}}),
                [&](gs::GenObject& o) { model::set(o, field::FractionType, int64_t{t}); });
}
void* ctor_001_MathFraction(Call& c, Var n, Var d) { return ctor_000_MathFraction(c, n, d, 101); }
VELMORA_MATH_CHILDREN
}  // namespace MathFraction
namespace MathFunction {
void* ctor_000_MathFunction(Call& c, Var n, Var b) { return made(c, "MathFunction", {{prop::Name, n}, {prop::Base, b}}); }
void* ctor_001_MathFunction(Call& c, Str n, Var b) {
    return with(c, made(c, "MathFunction", {{prop::Base, b}}), [&](gs::GenObject& o) {
        // A name that yields no element leaves the property unset, and the MathML then shows an
        // empty mrow before the application sign.
        if (Gen name = mt::operand(n)) model::set(o, of::MathText::MathFunction::Name, ObjectPtr(name));
    });
}
VELMORA_MATH_CHILDREN
}  // namespace MathFunction
namespace MathGroupingCharacter {
void* ctor_000_MathGroupingCharacter(Call& c, Var e) {
    // The defaults are a brace at the bottom with its vertical justification at the top.
    return ctor_001_MathGroupingCharacter(c, e, u'⏟', static_cast<int32_t>(mt::kBottom), static_cast<int32_t>(mt::kTop));
}
void* ctor_001_MathGroupingCharacter(Call& c, Var e, uint16_t ch, int32_t p, int32_t v) {
    return with(c, made(c, "MathGroupingCharacter", {{prop::Base, e}}), [&](gs::GenObject& o) {
        model::set(o, field::Character, uint64_t{ch});
        model::set(o, of::MathText::MathGroupingCharacter::Position, int64_t{p});
        model::set(o, field::VerticalJustification, int64_t{v});
    });
}
VELMORA_MATH_CHILDREN
}  // namespace MathGroupingCharacter
namespace MathLimit {
void* ctor_000_MathLimit(Call& c, Var b, Var l, bool upper) {
    return with(c, made(c, "MathLimit", {{prop::Base, b}, {prop::Limit, l}}), [&](gs::GenObject& o) { model::set(o, field::UpperLimit, upper); });
}
// False means a lower limit, which is written as a munder.
void* ctor_001_MathLimit(Call& c, Var b, Var l) { return ctor_000_MathLimit(c, b, l, false); }
VELMORA_MATH_CHILDREN
}  // namespace MathLimit
namespace MathNaryOperator {
void* ctor_000_MathNaryOperator(Call& c, uint16_t op, Var b, Var lo, Var up) {
    return with(c, made(c, "MathNaryOperator", {{prop::Base, b}, {prop::Subscript, lo}, {prop::Superscript, up}}),
                [&](gs::GenObject& o) {
                    model::set(o, field::Operator, uint64_t{op});
                    // The hide flags follow from what was actually stored. With a lower limit and
                    // no upper one, HideSubscript is false and HideSuperscript is true, so math_ml
                    // writes the lower limit alone. The operands have to be in place first, which
                    // made sees to.
                    model::set(o, field::HideSubscript, !o.has(prop::Subscript));
                    model::set(o, field::HideSuperscript, !o.has(prop::Superscript));
                });
}
// The null pointer stands for a limit that was not given and leads to the hide flag being set
// above.
void* ctor_001_MathNaryOperator(Call& c, uint16_t op, Var b, Var lo) { return ctor_000_MathNaryOperator(c, op, b, lo, nullptr); }
void* ctor_002_MathNaryOperator(Call& c, uint16_t op, Var b) { return ctor_000_MathNaryOperator(c, op, b, nullptr, nullptr); }
VELMORA_MATH_CHILDREN
}  // namespace MathNaryOperator
namespace MathRadical {
void* ctor_000_MathRadical(Call& c, Var b, Var d) {
    return with(c, made(c, "MathRadical", {{prop::Base, b}, {prop::Degree, d}}),
                [&](gs::GenObject& o) { model::set(o, field::HideDegree, !o.has(prop::Degree)); });
}
VELMORA_MATH_CHILDREN
}  // namespace MathRadical
namespace MathSubscriptElement {
void* ctor_000_MathSubscriptElement(Call& c, Var b, Var s) { return made(c, "MathSubscriptElement", {{prop::Base, b}, {prop::Subscript, s}}); }
VELMORA_MATH_CHILDREN
}  // namespace MathSubscriptElement
namespace MathSuperscriptElement {
void* ctor_000_MathSuperscriptElement(Call& c, Var b, Var s) {
    return made(c, "MathSuperscriptElement", {{prop::Base, b}, {prop::Superscript, s}});
}
VELMORA_MATH_CHILDREN
}  // namespace MathSuperscriptElement
namespace MathRightSubSuperscriptElement {
void* ctor_000_MathRightSubSuperscriptElement(Call& c, Var b, Var s, Var p) {
    return made(c, "MathRightSubSuperscriptElement", {{prop::Base, b}, {prop::Subscript, s}, {prop::Superscript, p}});
}
VELMORA_MATH_CHILDREN
}  // namespace MathRightSubSuperscriptElement
namespace MathLeftSubSuperscriptElement {
void* ctor_000_MathLeftSubSuperscriptElement(Call& c, Var b, Var s, Var p) {
    return made(c, "MathLeftSubSuperscriptElement", {{prop::Base, b}, {prop::Subscript, s}, {prop::Superscript, p}});
}
VELMORA_MATH_CHILDREN
}  // namespace MathLeftSubSuperscriptElement
namespace MathematicalText {
void* ctor_000_MathematicalText(Call& c) {
    return sl::guarded<void*>(c, nullptr, [&] { return handle_of(mt::make_text(u"")); });
}
void* ctor_001_MathematicalText(Call& c, uint16_t symbol) {
    // The string holds one UTF-16 code unit, so this constructor cannot take a character above
    // U+FFFF.
    return sl::guarded<void*>(c, nullptr, [&] { return handle_of(mt::make_text(std::u16string(1, symbol))); });
}
void* ctor_002_MathematicalText(Call& c, Str text) {
    return sl::guarded<void*>(c, nullptr, [&] { return handle_of(mt::make_text(gs::text_of(text))); });
}
void* ctor_003_MathematicalText(Call& c, Str text, Var format) {
    return with(c, ctor_002_MathematicalText(c, text), [&](gs::GenObject& o) {
        // Stores a clone, so the text does not hold the caller's own format object. A null format
        // leaves the property unset.
        if (Gen given = sl::argument(format)) model::set(o, field::Format, ObjectPtr(given->clone()));
    });
}
PyObject* get_Value(Call& c, void* h) {
    return sl::guarded<PyObject*>(c, nullptr, [&]() -> PyObject* {
        Gen text = gs::self(h);
        constexpr auto kValue = of::MathText::MathematicalText::Value;
        // Tells two cases apart: a value that was set to null gives a null string, while one that
        // was never set goes on to the linear form below.
        if (text->has(kValue.name) && !model::find(*text, kValue)) return nullptr;  // a null string
        return gs::make_str(c, mt::linear_form(*text));
    });
}
void set_Value(Call& c, void* h, Str value) { sl::guarded(c, [&] { model::set(*gs::self(h), of::MathText::MathematicalText::Value, value); }); }
}  // namespace MathematicalText

// The shared list methods for the collection classes. The name is the parameter reported when Add
// or Insert gets null; Remove, Contains and IndexOf need none, since they answer null with 0 or
// -1.
#define VELMORA_MATH_LIST(name)                                                                          \
    void call_000_Add(Call& c, void* h, Var i) { add(c, h, i, name); }                                   \
    int32_t call_000_IndexOf(Call& c, void* h, Var i) { return index_of(c, h, i); }                      \
    void call_000_Insert(Call& c, void* h, int32_t n, Var i) { insert(c, h, n, i, name); }               \
    void call_000_Clear(Call& c, void* h) { clear(c, h); }                                               \
    uint8_t call_000_Contains(Call& c, void* h, Var i) { return contains(c, h, i); }                     \
    uint8_t call_000_Remove(Call& c, void* h, Var i) { return remove(c, h, i); }                         \
    void call_000_RemoveAt(Call& c, void* h, int32_t n) { remove_at(c, h, n); }                          \
    int32_t get_Count(Call& c, void* h) { return count(c, h); }                                          \
    int32_t btp_SqGetItem(Call& c, void* h, int32_t n, Out* r) { return sl::item(c, h, n, r); }

namespace IMathElementCollection {
VELMORA_MATH_LIST("item")
void call_000_CopyTo(Call& c, void* h, Var a, int32_t n) { copy_to(c, h, a, n); }
}  // namespace IMathElementCollection
namespace IMathBlockCollection {
// Assignment by index is not part of the macro, so each class that allows it defines it separately
// and reports a null as value.
VELMORA_MATH_LIST("item")
int32_t btp_SqSetItem(Call& c, void* h, int32_t n, Var v) { return set_item(c, h, n, v, "value"); }
}  // namespace IMathBlockCollection
namespace MathParagraph {
VELMORA_MATH_LIST("mathBlock")
int32_t btp_SqSetItem(Call& c, void* h, int32_t n, Var v) { return set_item(c, h, n, v, "value"); }
void* ctor_000_MathParagraph(Call& c) {
    return sl::guarded<void*>(c, nullptr, [&] { return handle_of(mt::make_element(prop::MathParagraph)); });
}
void* ctor_001_MathParagraph(Call& c, Var block) {
    return with(c, ctor_000_MathParagraph(c), [&](gs::GenObject& o) {
        // A null block gives an empty paragraph and not an error, unlike Add on the finished
        // paragraph.
        if (Gen given = sl::argument(block)) o.add_item(ObjectPtr(given));
    });
}
void call_000_WriteAsMathMl(Call& c, void* h, Var s) {
    sl::guarded(c, [&] {
        std::string body;
        // Each block gets its own mrow here because math_ml writes a block without one; otherwise
        // neighbouring blocks would run together in the output.
        for (const Gen& block : model::objects(*gs::self(h))) body += "<mrow>" + math_ml(*block) + "</mrow>";
        write_math_ml(c, body, s);
    });
}
}  // namespace MathParagraph
namespace MathBlock {
VELMORA_MATH_LIST("item")
int32_t btp_SqSetItem(Call& c, void* h, int32_t n, Var v) { return set_item(c, h, n, v, "value"); }
void call_000_CopyTo(Call& c, void* h, Var a, int32_t n) { copy_to(c, h, a, n); }
// The answer is 0 in any case; the handle is still looked up, so a bad one is handled as in the
// other methods.
uint8_t get_IsReadOnly(Call& c, void* h) { return sl::guarded<uint8_t>(c, 0, [&] { gs::self(h); return uint8_t{0}; }); }
void* ctor_000_MathBlock(Call& c) {
    return sl::guarded<void*>(c, nullptr, [&] { return handle_of(mt::make_element("MathBlock")); });
}
void* ctor_001_MathBlock(Call& c, Var e) {
    return with(c, ctor_000_MathBlock(c), [&](gs::GenObject& o) {
        // Null gives an empty block, where the constructor below refuses a null sequence.
        if (Gen given = sl::argument(e)) o.add_item(ObjectPtr(given));
    });
}
void* ctor_002_MathBlock(Call& c, Var e) {
    return sl::guarded<void*>(c, nullptr, [&] {
        Gen block = mt::make_element("MathBlock");
        // The sequence is read completely before the first item is added, so a wrong item makes
        // the whole construction fail.
        for (const Gen& item : elements_of(c, e))
            if (item) block->add_item(ObjectPtr(item));
        return handle_of(block);
    });
}
void call_000_Join(Call& c, void* h, Var e, Out* r) { build_result(c, r, [&] { return mt::joined(gs::self(h), mt::operand(e)); }); }
void call_001_Join(Call& c, void* h, Str t, Out* r) { build_result(c, r, [&] { return mt::joined(gs::self(h), mt::operand(t)); }); }
void call_000_Enclose(Call& c, void* h, uint16_t b, uint16_t e, Out* r) {
    // The operands come from items_or_self and not from the block as one piece. If it gives a and
    // b, the result is written with a '|' between them.
    build_result(c, r, [&] { return mt::delimiter(mt::items_or_self(gs::self(h)), b, e, u'|'); });
}
void call_001_Enclose(Call& c, void* h, uint16_t b, uint16_t e, uint16_t s, Out* r) {
    // The same with a chosen separator: signs [ and ] with a semicolon give [a;b] for two
    // operands.
    build_result(c, r, [&] { return mt::delimiter(mt::items_or_self(gs::self(h)), b, e, s); });
}
VELMORA_MATH_CHILDREN
void call_000_JoinBlock(Call& c, void* h, Var other, Out* r) {
    // Takes the other block as the argument stands, while the Join methods above pass theirs
    // through operand first.
    build_result(c, r, [&] { return mt::joined(gs::self(h), sl::argument(other)); });
}
void call_000_Delimit(Call& c, void* h, uint16_t s, Out* r) {
    build_result(c, r, [&] { return mt::delimiter(mt::items_or_self(gs::self(h)), u'(', u')', s); });
}
void call_000_ToMathArray(Call& c, void* h, Out* r) {
    build_result(c, r, [&] {
        // The block's items become separate elements of the array, so the MathML shows them one
        // below the other.
        return mt::with_arguments("MathArray", model::objects(*gs::self(h)));
    });
}
void call_000_WriteAsMathMl(Call& c, void* h, Var s) {
    // The block's content goes directly into the math root, which groups its children as a row.
    sl::guarded(c, [&] { write_math_ml(c, math_ml(*gs::self(h)), s); });
}
}  // namespace MathBlock
namespace IMathBlock {
void call_000_Enclose(Call& c, void* h, uint16_t b, uint16_t e, uint16_t s, Out* r) {
    // Forwards to the class method with a chosen separator, although the numbers differ. The
    // MathBlock namespace has to stand above this one for the name to be found.
    MathBlock::call_001_Enclose(c, h, b, e, s, r);
}
}  // namespace IMathBlock
namespace MathPortion {
void* ctor_000_MathPortion(Call& c) {
    return sl::guarded<void*>(c, nullptr, [&] { return handle_of(gs::make_object(std::string(mt::kNs) + "MathPortion")); });
}
void get_MathParagraph(Call& c, void* h, Out* r) {
    // The paragraph is obtained through the portion on each call; no copy is kept here.
    sl::guarded(c, [&] { sl::set_result(r, mt::paragraph_of(*gs::self(h))); });
}
}  // namespace MathPortion

}  // namespace velmora::standin::delegates::Velmora::Dudeze::MathText
