// The fluent builder of math elements: each method makes a new element that
// holds its receiver and its operands; the receiver itself is left as it is.
#include <cstdint>
#include <iterator>

#include "gen/member_table.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/calls/calls.h"
#include "gen_ns_mathtext_delegates.h"
#include "gen_ns_mathtext_elements_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;

namespace {

namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;
namespace mt = velmora::standin::mathtext;
using mt::Gen;
using Out = gs::ObjectOutArg;
using Str = const gs::StringArg*;
using Var = const gs::VariantArg*;

namespace en = velmora::standin::enums::Velmora::Dudeze::MathText;

// The operator characters of MathIntegralTypes and MathNaryOperatorTypes
// members; a value outside the enumeration gives the simple integral's and the summation's.
constexpr gs::MemberRow<char16_t> kIntegralSigns[] = {
    {en::MathIntegralTypes::Simple, u'∫'}, {en::MathIntegralTypes::Double, u'∬'},
    {en::MathIntegralTypes::Triple, u'∭'}, {en::MathIntegralTypes::Contour, u'∮'},
    {en::MathIntegralTypes::Surface, u'∯'}, {en::MathIntegralTypes::Volume, u'∰'},
};
// Makes the build fail when the table and the enumeration drift apart. The fallback below depends
// on it, since it dereferences the row for Simple without a check.
static_assert(gs::one_row_per_member(kIntegralSigns, en::MathIntegralTypes));
constexpr gs::MemberRow<char16_t> kNarySigns[] = {
    {en::MathNaryOperatorTypes::Summation, u'∑'}, {en::MathNaryOperatorTypes::Product, u'∏'},
    {en::MathNaryOperatorTypes::CoProduct, u'∐'}, {en::MathNaryOperatorTypes::Intersection, u'⋂'},
    {en::MathNaryOperatorTypes::Union, u'⋃'}, {en::MathNaryOperatorTypes::LogicalAnd, u'⋀'},
    {en::MathNaryOperatorTypes::LogicalOr, u'⋁'},
};
// The same guard for the n-ary signs; `nary_sign` dereferences the Summation row on the strength
// of it.
static_assert(gs::one_row_per_member(kNarySigns, en::MathNaryOperatorTypes));
// The type arrives as a raw integer, so it may match no member. Triple gives ∭, while an unknown
// number gives ∫ and raises no error.
char16_t integral_sign(int32_t type) {
    return gs::member_row_or(kIntegralSigns, type, *gs::member_row(kIntegralSigns, en::MathIntegralTypes::Simple));
}
// Follows the same rule with ∑ as the fallback, so a bad operator type still makes a usable
// element, unlike a bad function type, which throws.
char16_t nary_sign(int32_t type) {
    return gs::member_row_or(kNarySigns, type, *gs::member_row(kNarySigns, en::MathNaryOperatorTypes::Summation));
}

// The names of MathFunctionsOfOneArgument and MathFunctionsOfTwoArguments
// members; null for a value outside the enumeration.
constexpr gs::MemberRow<const char*> kOneArgumentNames[] = {
    {en::MathFunctionsOfOneArgument::Sin, "sin"}, {en::MathFunctionsOfOneArgument::Cos, "cos"},
    {en::MathFunctionsOfOneArgument::Tan, "tan"}, {en::MathFunctionsOfOneArgument::Csc, "csc"},
    {en::MathFunctionsOfOneArgument::Sec, "sec"}, {en::MathFunctionsOfOneArgument::Cot, "cot"},
    {en::MathFunctionsOfOneArgument::HyperbolicSin, "sinh"}, {en::MathFunctionsOfOneArgument::HyperbolicCos, "cosh"},
    {en::MathFunctionsOfOneArgument::HyperbolicTan, "tanh"}, {en::MathFunctionsOfOneArgument::HyperbolicCsc, "csch"},
    {en::MathFunctionsOfOneArgument::HyperbolicSec, "sech"}, {en::MathFunctionsOfOneArgument::HyperbolicCot, "coth"},
    {en::MathFunctionsOfOneArgument::Lg, "lg"}, {en::MathFunctionsOfOneArgument::Ln, "ln"},
    {en::MathFunctionsOfOneArgument::ArcSin, "arcsin"}, {en::MathFunctionsOfOneArgument::ArcCos, "arccos"},
    {en::MathFunctionsOfOneArgument::ArcTan, "arctan"}, {en::MathFunctionsOfOneArgument::ArcCsc, "arccsc"},
    {en::MathFunctionsOfOneArgument::ArcSec, "arcsec"}, {en::MathFunctionsOfOneArgument::ArcCot, "arccot"},
    {en::MathFunctionsOfOneArgument::HyperbolicArcSin, "arsinh"},
    {en::MathFunctionsOfOneArgument::HyperbolicArcCos, "arcosh"},
    {en::MathFunctionsOfOneArgument::HyperbolicArcTan, "artanh"},
    {en::MathFunctionsOfOneArgument::HyperbolicArcCsc, "arcsch"},
    {en::MathFunctionsOfOneArgument::HyperbolicArcSec, "arsech"},
    {en::MathFunctionsOfOneArgument::HyperbolicArcCot, "arcoth"},
};
// Matters more here than for the signs: a member without a row would look like an invalid argument
// and throw at run time.
static_assert(gs::one_row_per_member(kOneArgumentNames, en::MathFunctionsOfOneArgument));
constexpr gs::MemberRow<const char*> kTwoArgumentNames[] = {
    {en::MathFunctionsOfTwoArguments::Log, "log"}, {en::MathFunctionsOfTwoArguments::Lim, "lim"},
    {en::MathFunctionsOfTwoArguments::Min, "min"}, {en::MathFunctionsOfTwoArguments::Max, "max"},
};
static_assert(gs::one_row_per_member(kTwoArgumentNames, en::MathFunctionsOfTwoArguments));
// Null is the "no such function" signal, and `function_named` turns it into the exception. Code
// that uses the name directly has to check for null first.
const char* one_argument_name(int32_t type) { return gs::member_row_or(kOneArgumentNames, type, nullptr); }
// A type is looked up in the table of its own overload, so a number valid for one-argument
// functions is not accepted here merely because the other table knows it.
const char* two_argument_name(int32_t type) { return gs::member_row_or(kTwoArgumentNames, type, nullptr); }
// Widens char by char, which is correct for ASCII text alone; a UTF-8 name would come out as one
// wrong character per byte. `text` must not be null, as its length is measured.
std::u16string ascii(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

// A missing operand leaves the property unset and does not store a null. The makers below can thus
// pass on optional operands without testing them.
void put(Gen& element, const char* name, const Gen& value) {
    if (value) element->set(name, velmora::standin::ObjectPtr(value));
}

// Runs `make` on the receiver and hands back what it made.
template <typename Make>
void build(Call& call, void* handle, Out* out, Make make) {
    // The operands are converted inside `make`, so errors from reading them, and the exception of
    // `function_named`, are raised within the guard and not across the call boundary.
    sl::guarded(call, [&] {
        Gen receiver = gs::self(handle);
        // Reached only when `make` has returned, so a call that throws sets no result.
        sl::set_result(out, make(receiver));
    });
}

// The receiver becomes the numerator: x divided by y gives x over y.
Gen fraction(const Gen& receiver, const Gen& denominator, int32_t type) {
    Gen made = mt::make_element("MathFraction");
    put(made, prop::Numerator, receiver);
    put(made, prop::Denominator, denominator);
    // The type is stored as the caller gave it, with no check against the enumeration; the
    // overloads without a type pass `kBarFraction`.
    model::set(*made, field::FractionType, int64_t{type});
    return made;
}
// The name is an element like the argument, not a plain string, so it can itself be a built
// expression. `Function` passes the receiver as the name, `AsArgumentOfFunction` passes it as the
// argument.
Gen function(const Gen& name, const Gen& argument) {
    Gen made = mt::make_element("MathFunction");
    put(made, prop::Name, name);
    put(made, prop::Base, argument);
    return made;
}
Gen function_named(const char* name, const Gen& argument) {
    // Checked before the name's text or the function element is made. The message names
    // `functionType`, the argument from which both lookups get their name.
    if (!name)
        throw velmora::standin::DotNetException{
            "System.ArgumentOutOfRangeException",
            "Specified argument was out of the range of valid values. (Parameter 'functionType')"};
    // A two-argument function has no second slot: its callers join receiver and argument into one
    // element first, so x with type Log and argument y gives the name "log" over the joined x and
    // y.
    return function(mt::make_text(ascii(name)), argument);
}
// The common first step of the makers that wrap their receiver in the Base property; they add
// their own settings to what this returns.
Gen with_base(const char* kind, const Gen& base) {
    Gen made = mt::make_element(kind);
    put(made, prop::Base, base);
    return made;
}
// One maker serves the four script kinds and the n-ary operator. Subscript comes before
// superscript, and either may be null: `SetSuperscript` passes null for the subscript, which then
// stays unset.
Gen scripts(const char* kind, const Gen& base, const Gen& subscript, const Gen& superscript) {
    Gen made = with_base(kind, base);
    put(made, prop::Subscript, subscript);
    put(made, prop::Superscript, superscript);
    return made;
}
// A null degree gives a plain square root. The degree is then unset as well as hidden, so the flag
// and the property agree.
Gen radical(const Gen& base, const Gen& degree) {
    Gen made = with_base("MathRadical", base);
    put(made, prop::Degree, degree);
    // `!degree` tests the pointer, not the content, so a degree that is present but empty is still
    // marked as shown.
    model::set(*made, field::HideDegree, !degree);
    return made;
}
Gen limit(const Gen& base, const Gen& limit, bool upper) {
    Gen made = with_base("MathLimit", base);
    put(made, prop::Limit, limit);
    // Upper and lower limits are the same kind of element; this flag is all that tells them apart.
    model::set(*made, field::UpperLimit, upper);
    return made;
}
// The limits are kept as scripts, the lower one as subscript and the upper one as superscript.
// Swapping the two arguments would turn a sum upside down without an error.
Gen nary(const Gen& base, char16_t sign, const Gen& lower, const Gen& upper, int64_t locations) {
    Gen made = scripts("MathNaryOperator", base, lower, upper);
    // Characters are stored widened to an unsigned 64-bit value; the grouping character and the
    // accent follow the same convention, so readers can treat them alike.
    model::set(*made, field::Operator, uint64_t{sign});
    model::set(*made, field::LimitLocation, locations);
    // The hide flags follow from which limits are there. An integral made without limits hides
    // both; one with just a lower limit has HideSubscript false and HideSuperscript true.
    model::set(*made, field::HideSubscript, !lower);
    model::set(*made, field::HideSuperscript, !upper);
    return made;
}
// The position places the character relative to the base, the justification is stored separately.
// `Group` without arguments uses ⏟ at the bottom with top justification; the other overload stores
// the caller's numbers unchecked.
Gen grouping(const Gen& base, char16_t character, int64_t position, int64_t justification) {
    Gen made = with_base("MathGroupingCharacter", base);
    model::set(*made, field::Character, uint64_t{character});
    model::set(*made, of::MathText::MathGroupingCharacter::Position, position);
    model::set(*made, field::VerticalJustification, justification);
    return made;
}
// Taking a reference to an array of exactly 8 lets callers write a braced list. More than 8 values
// do not compile, while fewer leave the rest false, so `{}` means a full border with no
// strikethrough.
Gen border_box(const Gen& base, const bool (&flags)[8]) {
    static const char* const names[] = {prop::HideTop, prop::HideBottom, prop::HideLeft, prop::HideRight, prop::StrikethroughHorizontal,
                                        prop::StrikethroughVertical, prop::StrikethroughBottomLeftToTopRight,
                                        prop::StrikethroughTopLeftToBottomRight};
    Gen made = with_base("MathBorderBox", base);
    // Flag and name are matched by index, and the flags come in the order of the method's
    // parameters. Reordering `names` would silently swap edges or strike lines: the third flag,
    // for example, is HideLeft.
    for (int i = 0; i < 8; ++i) made->set(names[i], flags[i]);
    return made;
}
// `Overbar` and `Underbar` share this maker and differ in the position they pass, top or bottom.
Gen bar(const Gen& base, int64_t position) {
    Gen made = with_base("MathBar", base);
    model::set(*made, of::MathText::MathBar::Position, position);
    return made;
}
// The character is stored as given, without a check that it is a combining mark.
Gen accent(const Gen& base, char16_t character) {
    Gen made = with_base("MathAccent", base);
    model::set(*made, field::Character, uint64_t{character});
    return made;
}

// The fraction type of the two `Divide` overloads that take none.
constexpr int32_t kBarFraction = 101;
// Used by both `Nary` overloads, which have no parameter for where the limits go.
constexpr int64_t kUnderOver = 8020;
// The limit location of the `Integral` overloads that take none, including the one without limits.
// The overloads with a location store the caller's value instead.
constexpr int64_t kSubSup = 15939;

}  // namespace

// One body for the class and its interface, which bind the same delegates.
#define VELMORA_MATH_BUILDER_SHIMS                                                                                     \
    void call_000_Join(Call& c, void* h, Var e, Out* r) { build(c, h, r, [&](const Gen& x) { return mt::joined(x, mt::operand(e)); }); } \
    void call_001_Join(Call& c, void* h, Str t, Out* r) { build(c, h, r, [&](const Gen& x) { return mt::joined(x, mt::operand(t)); }); } \
    void call_000_Divide(Call& c, void* h, Var d, Out* r) { build(c, h, r, [&](const Gen& x) { return fraction(x, mt::operand(d), kBarFraction); }); } \
    void call_001_Divide(Call& c, void* h, Str d, Out* r) { build(c, h, r, [&](const Gen& x) { return fraction(x, mt::operand(d), kBarFraction); }); } \
    void call_002_Divide(Call& c, void* h, Var d, int32_t t, Out* r) { build(c, h, r, [&](const Gen& x) { return fraction(x, mt::operand(d), t); }); } \
    void call_003_Divide(Call& c, void* h, Str d, int32_t t, Out* r) { build(c, h, r, [&](const Gen& x) { return fraction(x, mt::operand(d), t); }); } \
    void call_000_Enclose(Call& c, void* h, Out* r) { build(c, h, r, [&](const Gen& x) { return mt::delimiter({x}, u'(', u')', u'|'); }); } \
    void call_001_Enclose(Call& c, void* h, uint16_t b, uint16_t e, Out* r) { build(c, h, r, [&](const Gen& x) { return mt::delimiter({x}, b, e, u'|'); }); } \
    void call_000_Function(Call& c, void* h, Var a, Out* r) { build(c, h, r, [&](const Gen& x) { return function(x, mt::operand(a)); }); } \
    void call_001_Function(Call& c, void* h, Str a, Out* r) { build(c, h, r, [&](const Gen& x) { return function(x, mt::operand(a)); }); } \
    void call_000_AsArgumentOfFunction(Call& c, void* h, Var n, Out* r) { build(c, h, r, [&](const Gen& x) { return function(mt::operand(n), x); }); } \
    void call_001_AsArgumentOfFunction(Call& c, void* h, Str n, Out* r) { build(c, h, r, [&](const Gen& x) { return function(mt::operand(n), x); }); } \
    void call_002_AsArgumentOfFunction(Call& c, void* h, int32_t t, Out* r) { build(c, h, r, [&](const Gen& x) { return function_named(one_argument_name(t), x); }); } \
    void call_003_AsArgumentOfFunction(Call& c, void* h, int32_t t, Var a, Out* r) { build(c, h, r, [&](const Gen& x) { return function_named(two_argument_name(t), mt::joined(x, mt::operand(a))); }); } \
    void call_004_AsArgumentOfFunction(Call& c, void* h, int32_t t, Str a, Out* r) { build(c, h, r, [&](const Gen& x) { return function_named(two_argument_name(t), mt::joined(x, mt::operand(a))); }); } \
    void call_000_SetSubscript(Call& c, void* h, Var s, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathSubscriptElement", x, mt::operand(s), nullptr); }); } \
    void call_001_SetSubscript(Call& c, void* h, Str s, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathSubscriptElement", x, mt::operand(s), nullptr); }); } \
    void call_000_SetSuperscript(Call& c, void* h, Var s, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathSuperscriptElement", x, nullptr, mt::operand(s)); }); } \
    void call_001_SetSuperscript(Call& c, void* h, Str s, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathSuperscriptElement", x, nullptr, mt::operand(s)); }); } \
    void call_000_SetSubSuperscriptOnTheRight(Call& c, void* h, Var b, Var p, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathRightSubSuperscriptElement", x, mt::operand(b), mt::operand(p)); }); } \
    void call_001_SetSubSuperscriptOnTheRight(Call& c, void* h, Str b, Str p, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathRightSubSuperscriptElement", x, mt::operand(b), mt::operand(p)); }); } \
    void call_000_SetSubSuperscriptOnTheLeft(Call& c, void* h, Var b, Var p, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathLeftSubSuperscriptElement", x, mt::operand(b), mt::operand(p)); }); } \
    void call_001_SetSubSuperscriptOnTheLeft(Call& c, void* h, Str b, Str p, Out* r) { build(c, h, r, [&](const Gen& x) { return scripts("MathLeftSubSuperscriptElement", x, mt::operand(b), mt::operand(p)); }); } \
    void call_000_Radical(Call& c, void* h, Var d, Out* r) { build(c, h, r, [&](const Gen& x) { return radical(x, mt::operand(d)); }); } \
    void call_001_Radical(Call& c, void* h, Str d, Out* r) { build(c, h, r, [&](const Gen& x) { return radical(x, mt::operand(d)); }); } \
    void call_000_SetUpperLimit(Call& c, void* h, Var l, Out* r) { build(c, h, r, [&](const Gen& x) { return limit(x, mt::operand(l), true); }); } \
    void call_001_SetUpperLimit(Call& c, void* h, Str l, Out* r) { build(c, h, r, [&](const Gen& x) { return limit(x, mt::operand(l), true); }); } \
    void call_000_SetLowerLimit(Call& c, void* h, Var l, Out* r) { build(c, h, r, [&](const Gen& x) { return limit(x, mt::operand(l), false); }); } \
    void call_001_SetLowerLimit(Call& c, void* h, Str l, Out* r) { build(c, h, r, [&](const Gen& x) { return limit(x, mt::operand(l), false); }); } \
    void call_000_Nary(Call& c, void* h, int32_t t, Var lo, Var up, Out* r) { build(c, h, r, [&](const Gen& x) { return nary(x, nary_sign(t), mt::operand(lo), mt::operand(up), kUnderOver); }); } \
    void call_001_Nary(Call& c, void* h, int32_t t, Str lo, Str up, Out* r) { build(c, h, r, [&](const Gen& x) { return nary(x, nary_sign(t), mt::operand(lo), mt::operand(up), kUnderOver); }); } \
    void call_000_Integral(Call& c, void* h, int32_t t, Var lo, Var up, int32_t l, Out* r) { build(c, h, r, [&](const Gen& x) { return nary(x, integral_sign(t), mt::operand(lo), mt::operand(up), l); }); } \
    void call_001_Integral(Call& c, void* h, int32_t t, Var lo, Var up, Out* r) { build(c, h, r, [&](const Gen& x) { return nary(x, integral_sign(t), mt::operand(lo), mt::operand(up), kSubSup); }); } \
    void call_002_Integral(Call& c, void* h, int32_t t, Out* r) { build(c, h, r, [&](const Gen& x) { return nary(x, integral_sign(t), nullptr, nullptr, kSubSup); }); } \
    void call_003_Integral(Call& c, void* h, int32_t t, Str lo, Str up, int32_t l, Out* r) { build(c, h, r, [&](const Gen& x) { return nary(x, integral_sign(t), mt::operand(lo), mt::operand(up), l); }); } \
    void call_004_Integral(Call& c, void* h, int32_t t, Str lo, Str up, Out* r) { build(c, h, r, [&](const Gen& x) { return nary(x, integral_sign(t), mt::operand(lo), mt::operand(up), kSubSup); }); } \
    void call_000_Group(Call& c, void* h, Out* r) { build(c, h, r, [&](const Gen& x) { return grouping(x, u'⏟', mt::kBottom, mt::kTop); }); } \
    void call_001_Group(Call& c, void* h, uint16_t ch, int32_t p, int32_t v, Out* r) { build(c, h, r, [&](const Gen& x) { return grouping(x, ch, p, v); }); } \
    void call_000_ToBorderBox(Call& c, void* h, Out* r) { build(c, h, r, [&](const Gen& x) { return border_box(x, {}); }); } \
    void call_001_ToBorderBox(Call& c, void* h, bool a, bool b, bool d, bool e, bool f, bool g, bool i, bool j, Out* r) { \
        build(c, h, r, [&](const Gen& x) { return border_box(x, {a, b, d, e, f, g, i, j}); });                      \
    }                                                                                                                  \
    void call_000_ToMathArray(Call& c, void* h, Out* r) { build(c, h, r, [&](const Gen& x) { return mt::with_arguments("MathArray", {x}); }); } \
    void call_000_Accent(Call& c, void* h, uint16_t a, Out* r) { build(c, h, r, [&](const Gen& x) { return accent(x, a); }); } \
    void call_000_Overbar(Call& c, void* h, Out* r) { build(c, h, r, [&](const Gen& x) { return bar(x, mt::kTop); }); } \
    void call_000_Underbar(Call& c, void* h, Out* r) { build(c, h, r, [&](const Gen& x) { return bar(x, mt::kBottom); }); } \
    void call_000_ToBox(Call& c, void* h, Out* r) { build(c, h, r, [&](const Gen& x) { return with_base("MathBox", x); }); }

namespace velmora::standin::delegates::Velmora::Dudeze::MathText::MathElementBase {
// The shims have to exist in this namespace under their own names, hence a macro and not a shared
// function. The lambdas capture the arguments by reference, which holds because `build` runs them
// before it returns.
VELMORA_MATH_BUILDER_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MathText::MathElementBase
namespace velmora::standin::delegates::Velmora::Dudeze::MathText::IMathElement {
// Expands to the same bodies as for the class, so a call through the interface builds the same
// element. A change to the macro reaches both.
VELMORA_MATH_BUILDER_SHIMS
void* call_000_GetChildren(Call& c, void* h) {
    // A failure inside the guard gives a null pointer as the return value, since this call returns
    // its array directly and not through an out argument as the builders do.
    return sl::guarded<void*>(c, nullptr, [&] {
        // The tag gives the element type of the array handed back. The list is worked out anew on
        // each call, so the array reflects the element at the time of the call.
        return sl::object_array(c, mt::kElementArrayTag, mt::children_of(*gs::self(h)));
    });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::MathText::IMathElement
