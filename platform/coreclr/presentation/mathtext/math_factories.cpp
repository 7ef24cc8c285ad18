// The math element factories: each create method makes the element its
// class's constructor makes from the same parts.
#include <cstdint>

#include "presentation/mathtext/math_tree.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_ns_mathtext_elements_delegates.h"
#include "gen_ns_mathtext_factories_delegates.h"

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace model = velmora::standin::model;
namespace sl = velmora::standin::slides;
namespace mt = velmora::standin::mathtext;
namespace el = velmora::standin::delegates::Velmora::Dudeze::MathText;
using Out = gs::ObjectOutArg;
using Str = const gs::StringArg*;
using Var = const gs::VariantArg*;

// Hands the element a constructor made to the caller, releasing the
// constructor's handle (nothing when it failed).
void hand_over(Call& call, void* factory, void* made, Out* out) {
    // The shared pointer is taken before the handle is freed, so the element outlives the handle.
    // In the other order there would be no valid handle left to look up.
    ObjectPtr object = velmora::standin::try_deref(made);
    // Freed before the guarded block begins, so a throw in there cannot leave the constructor's
    // handle behind.
    if (made) velmora::standin::free_handle(made);
    sl::guarded(call, [&] {
        gs::self(factory);
        // With no object the out argument stays as it was; a failed constructor therefore yields
        // no result here.
        if (object) sl::set_result(out, std::dynamic_pointer_cast<gs::GenObject>(object));
    });
}

// An element over the collection's elements, in order.
void from_collection(Call& call, void* factory, const char* kind, Var collection, Out* out) {
    // The other route into a factory result: it builds from a collection object here, without
    // calling a constructor, so there is no intermediate handle to release.
    sl::guarded(call, [&] {
        gs::self(factory);
        // A missing collection is refused under the parameter name mathElements. The items are
        // read straight from the collection object, where the matching constructors enumerate
        // their argument through elements_of.
        std::vector<mt::Gen> items = model::objects(*sl::required(collection, "mathElements"));
        std::string name = kind;
        // The kind picks the builder. MathDelimiter gets the same signs as its one-operand
        // constructor, '(' and ')' with '|' between operands; a kind that is neither of the two
        // named here goes through with_arguments.
        mt::Gen made = name == "MathBlock"       ? mt::make_element("MathBlock")
                       : name == "MathDelimiter" ? mt::delimiter(items, u'(', u')', u'|')
                                                 : mt::with_arguments(kind, items);
        // A block starts empty and takes the items one at a time, which keeps their order; the
        // other two builders received the items already.
        if (name == "MathBlock")
            for (const mt::Gen& item : items) made->add_item(ObjectPtr(item));
        sl::set_result(out, made);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::MathText {

namespace MathAccentFactory {
// The constructor runs while the arguments are evaluated, so the element exists before hand_over
// looks at the factory handle. The one-line methods below work the same way.
void call_000_CreateMathAccent(Call& c, void* h, Var e, Out* r) { hand_over(c, h, el::MathAccent::ctor_000_MathAccent(c, e), r); }
void call_001_CreateMathAccent(Call& c, void* h, Var e, uint16_t a, Out* r) {
    hand_over(c, h, el::MathAccent::ctor_001_MathAccent(c, e, a), r);
}
}  // namespace MathAccentFactory
namespace MathArrayFactory {
void call_000_CreateMathArray(Call& c, void* h, Var e, Out* r) { hand_over(c, h, el::MathArray::ctor_000_MathArray(c, e), r); }
// A collection goes to from_collection, so its elements become the array's arguments; the method
// above would treat its argument as one operand.
void call_001_CreateMathArray(Call& c, void* h, Var e, Out* r) { from_collection(c, h, "MathArray", e, r); }
}  // namespace MathArrayFactory
namespace MathBarFactory {
void call_000_CreateMathBar(Call& c, void* h, Var e, Out* r) { hand_over(c, h, el::MathBar::ctor_000_MathBar(c, e), r); }
void call_001_CreateMathBar(Call& c, void* h, Var e, int32_t p, Out* r) { hand_over(c, h, el::MathBar::ctor_001_MathBar(c, e, p), r); }
}  // namespace MathBarFactory
namespace MathBlockFactory {
void call_000_CreateMathBlock(Call& c, void* h, Out* r) { hand_over(c, h, el::MathBlock::ctor_000_MathBlock(c), r); }
void call_001_CreateMathBlock(Call& c, void* h, Var e, Out* r) { hand_over(c, h, el::MathBlock::ctor_001_MathBlock(c, e), r); }
// Shares its C++ signature with the method above, so the name alone tells them apart: that one
// adds a single element to a new block, this one adds the elements of a collection.
void call_002_CreateMathBlock(Call& c, void* h, Var e, Out* r) { from_collection(c, h, "MathBlock", e, r); }
}  // namespace MathBlockFactory
namespace MathBorderBoxFactory {
void call_000_CreateMathBorderBox(Call& c, void* h, Var e, Out* r) {
    hand_over(c, h, el::MathBorderBox::ctor_000_MathBorderBox(c, e), r);
}
// The flags go on by position: hide top, bottom, left, right, then strike through horizontally,
// vertically, from bottom left to top right, and from top left to bottom right. Their letters skip
// c, e and h, which name the call, the element and the handle.
void call_001_CreateMathBorderBox(Call& c, void* h, Var e, bool a, bool b, bool d, bool f, bool g, bool i, bool j, bool k,
                                  Out* r) {
    hand_over(c, h, el::MathBorderBox::ctor_001_MathBorderBox(c, e, a, b, d, f, g, i, j, k), r);
}
}  // namespace MathBorderBoxFactory
namespace MathBoxFactory {
void call_000_CreateMathBox(Call& c, void* h, Var e, Out* r) { hand_over(c, h, el::MathBox::ctor_000_MathBox(c, e), r); }
}  // namespace MathBoxFactory
namespace MathDelimiterFactory {
void call_000_CreateMathDelimiter(Call& c, void* h, Var e, Out* r) {
    hand_over(c, h, el::MathDelimiter::ctor_000_MathDelimiter(c, e), r);
}
// Several operands in one delimiter: a collection of a and b is later written as (a|b).
void call_001_CreateMathDelimiter(Call& c, void* h, Var e, Out* r) { from_collection(c, h, "MathDelimiter", e, r); }
}  // namespace MathDelimiterFactory
namespace MathFractionFactory {
void call_000_CreateMathFraction(Call& c, void* h, Var n, Var d, int32_t t, Out* r) {
    hand_over(c, h, el::MathFraction::ctor_000_MathFraction(c, n, d, t), r);
}
// The constructor fills in its own default fraction type, so that default lives in one place.
void call_001_CreateMathFraction(Call& c, void* h, Var n, Var d, Out* r) {
    hand_over(c, h, el::MathFraction::ctor_001_MathFraction(c, n, d), r);
}
}  // namespace MathFractionFactory
namespace MathFunctionFactory {
void call_000_CreateMathFunction(Call& c, void* h, Var n, Var b, Out* r) {
    hand_over(c, h, el::MathFunction::ctor_000_MathFunction(c, n, b), r);
}
// The name comes as text here; the constructor turns it into an element before storing it.
void call_001_CreateMathFunction(Call& c, void* h, Str n, Var b, Out* r) {
    hand_over(c, h, el::MathFunction::ctor_001_MathFunction(c, n, b), r);
}
}  // namespace MathFunctionFactory
namespace MathGroupingCharacterFactory {
// The numbering crosses over: this method 000 takes the full list and needs constructor 001, while
// method 001 below needs constructor 000. Pairing them by number would not compile.
void call_000_CreateMathGroupingCharacter(Call& c, void* h, Var e, uint16_t ch, int32_t p, int32_t v, Out* r) {
    hand_over(c, h, el::MathGroupingCharacter::ctor_001_MathGroupingCharacter(c, e, ch, p, v), r);
}
void call_001_CreateMathGroupingCharacter(Call& c, void* h, Var e, Out* r) {
    hand_over(c, h, el::MathGroupingCharacter::ctor_000_MathGroupingCharacter(c, e), r);
}
}  // namespace MathGroupingCharacterFactory
namespace MathLimitFactory {
// The flag places the limit: true above the base, false below it.
void call_000_CreateMathLimit(Call& c, void* h, Var b, Var l, bool u, Out* r) {
    hand_over(c, h, el::MathLimit::ctor_000_MathLimit(c, b, l, u), r);
}
// Without the flag the constructor takes false, so the limit sits below the base.
void call_001_CreateMathLimit(Call& c, void* h, Var b, Var l, Out* r) { hand_over(c, h, el::MathLimit::ctor_001_MathLimit(c, b, l), r); }
}  // namespace MathLimitFactory
namespace MathMatrixFactory {
// A count of zero or less makes the constructor fail with a null handle, and hand_over then sets
// no result.
void call_000_CreateMathMatrix(Call& c, void* h, int32_t rows, int32_t columns, Out* r) {
    hand_over(c, h, el::MathMatrix::ctor_000_MathMatrix(c, rows, columns), r);
}
}  // namespace MathMatrixFactory
namespace MathNaryOperatorFactory {
// The lower limit comes before the upper one, matching subscript and superscript in the
// constructor. Both are of the same type, so a swap would compile and draw the limits the wrong
// way round.
void call_000_CreateMathNaryOperator(Call& c, void* h, uint16_t o, Var b, Var lo, Var up, Out* r) {
    hand_over(c, h, el::MathNaryOperator::ctor_000_MathNaryOperator(c, o, b, lo, up), r);
}
// The upper limit is left out, and the constructor marks the superscript as hidden.
void call_001_CreateMathNaryOperator(Call& c, void* h, uint16_t o, Var b, Var lo, Out* r) {
    hand_over(c, h, el::MathNaryOperator::ctor_001_MathNaryOperator(c, o, b, lo), r);
}
// Neither limit is given, so both are marked as hidden and the sign is written bare.
void call_002_CreateMathNaryOperator(Call& c, void* h, uint16_t o, Var b, Out* r) {
    hand_over(c, h, el::MathNaryOperator::ctor_002_MathNaryOperator(c, o, b), r);
}
}  // namespace MathNaryOperatorFactory
namespace MathParagraphFactory {
void call_000_CreateMathParagraph(Call& c, void* h, Out* r) { hand_over(c, h, el::MathParagraph::ctor_000_MathParagraph(c), r); }
void call_001_CreateMathParagraph(Call& c, void* h, Var b, Out* r) {
    hand_over(c, h, el::MathParagraph::ctor_001_MathParagraph(c, b), r);
}
}  // namespace MathParagraphFactory
namespace MathRadicalFactory {
void call_000_CreateMathRadical(Call& c, void* h, Var b, Var d, Out* r) {
    hand_over(c, h, el::MathRadical::ctor_000_MathRadical(c, b, d), r);
}
}  // namespace MathRadicalFactory
namespace MathRightSubSuperscriptElementFactory {
// The order is base, subscript, superscript; all three share a type, so the compiler would not
// notice a swap.
void call_000_CreateMathRightSubSuperscriptElement(Call& c, void* h, Var b, Var s, Var p, Out* r) {
    hand_over(c, h, el::MathRightSubSuperscriptElement::ctor_000_MathRightSubSuperscriptElement(c, b, s, p), r);
}
}  // namespace MathRightSubSuperscriptElementFactory
namespace MathSubscriptElementFactory {
void call_000_CreateMathSubscriptElement(Call& c, void* h, Var b, Var s, Out* r) {
    hand_over(c, h, el::MathSubscriptElement::ctor_000_MathSubscriptElement(c, b, s), r);
}
}  // namespace MathSubscriptElementFactory
namespace MathSuperscriptElementFactory {
void call_000_CreateMathSuperscriptElement(Call& c, void* h, Var b, Var s, Out* r) {
    hand_over(c, h, el::MathSuperscriptElement::ctor_000_MathSuperscriptElement(c, b, s), r);
}
}  // namespace MathSuperscriptElementFactory
namespace MathematicalTextFactory {
void call_000_CreateMathematicalText(Call& c, void* h, Out* r) {
    hand_over(c, h, el::MathematicalText::ctor_000_MathematicalText(c), r);
}
// The symbol is one UTF-16 code unit; a character that needs a surrogate pair has to come through
// the string method below.
void call_001_CreateMathematicalText(Call& c, void* h, uint16_t s, Out* r) {
    hand_over(c, h, el::MathematicalText::ctor_001_MathematicalText(c, s), r);
}
void call_002_CreateMathematicalText(Call& c, void* h, Str t, Out* r) {
    hand_over(c, h, el::MathematicalText::ctor_002_MathematicalText(c, t), r);
}
// The constructor stores a clone of the format, not the caller's object.
void call_003_CreateMathematicalText(Call& c, void* h, Str t, Var f, Out* r) {
    hand_over(c, h, el::MathematicalText::ctor_003_MathematicalText(c, t, f), r);
}
}  // namespace MathematicalTextFactory

}  // namespace velmora::standin::delegates::Velmora::Dudeze::MathText
