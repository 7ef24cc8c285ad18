// The text model: frames, paragraphs and portions in the generated objects'
// properties and items; splitting and joining text as .NET does.
#include "presentation/text/text_model.h"

#include <cmath>
#include <limits>
#include <utility>
#include <variant>

#include "gen_text_enums_delegates.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

namespace velmora::standin::text {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;

// ---------------------------------------------------------------- formats

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The "not defined" values (.NET's NotDefined, NaN) a format reads until set.
const gen::UnsetTable& portion_unset() {
    // Built on first use and kept for the program's life, because Format::unset hands out a
    // pointer to the table.
    static const gen::Value tri = en::NullableBool::NotDefined;
    static const gen::UnsetTable table{
        {prop::FontBold, tri}, {prop::FontItalic, tri}, {prop::Kumimoji, tri}, {prop::NormaliseHeight, tri},
        {prop::ProofDisabled, tri}, {prop::IsHardUnderlineLine, tri}, {prop::IsHardUnderlineFill, tri},
        {prop::FontUnderline, gen::Value(en::TextUnderlineType::NotDefined)}, {prop::TextCapType, gen::Value(en::TextCapType::NotDefined)},
        {prop::StrikethroughType, gen::Value(en::TextStrikethroughType::NotDefined)}, {prop::FontHeight, kNaN},
        {prop::Escapement, kNaN}, {prop::KerningMinimalSize, kNaN}, {prop::Spacing, kNaN},
        {prop::LatinFont, ObjectPtr()}, {prop::EastAsianFont, ObjectPtr()}, {prop::ComplexScriptFont, ObjectPtr()},
        {prop::SymbolFont, ObjectPtr()}};
    return table;
}

// Not each unset value here is NotDefined or NaN: font alignment reads Default, and depth reads -1
// so that it differs from the real top level 0. Alignment and SpaceWithin take theirs from the
// field definitions, so the two places can't drift apart.
const gen::UnsetTable& paragraph_unset() {
    static const gen::Value tri = en::NullableBool::NotDefined;
    static const gen::UnsetTable table{
        {prop::Alignment, of::ParagraphFormat::Alignment.unset}, {prop::SpaceWithin, of::ParagraphFormat::SpaceWithin.unset}, {prop::SpaceBefore, kNaN},
        {prop::SpaceAfter, kNaN}, {prop::EastAsianLineBreak, tri}, {prop::RightToLeft, tri}, {prop::LatinLineBreak, tri},
        {prop::HangingPunctuation, tri}, {prop::MarginLeft, kNaN}, {prop::MarginRight, kNaN}, {prop::Indent, kNaN},
        {prop::DefaultTabSize, kNaN}, {prop::FontAlignment, gen::Value(en::FontAlignment::Default)}, {prop::Depth, int64_t{-1}}};
    return table;
}

// The column count is an integer and can't hold NaN, so -1 marks it as not set.
const gen::UnsetTable& text_frame_unset() {
    static const gen::Value tri = en::NullableBool::NotDefined;
    static const gen::UnsetTable table{
        {prop::MarginLeft, kNaN}, {prop::MarginRight, kNaN}, {prop::MarginTop, kNaN}, {prop::MarginBottom, kNaN},
        {prop::WrapText, tri}, {prop::CenterText, tri}, {prop::AnchoringType, gen::Value(en::TextAnchorType::NotDefined)},
        {prop::TextVerticalType, gen::Value(en::TextVerticalType::NotDefined)}, {prop::AutofitType, gen::Value(en::TextAutofitType::NotDefined)},
        {prop::ColumnCount, int64_t{-1}}, {prop::ColumnSpacing, kNaN}, {prop::RotationAngle, kNaN},
        {prop::Transform, gen::Value(en::TextShapeType::NotDefined)}};
    return table;
}

// A format: what it was never given reads "not defined", without being stored.
template <const gen::UnsetTable& (*Unset)()>
class Format : public gen::GenObject {
public:
    using gen::GenObject::GenObject;
    // The copy must again be a Format of the same kind; as a plain GenObject it would lose its
    // table, and unset properties would no longer read "not defined".
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<Format>(*this); }
    const gen::UnsetTable* unset() const override { return &Unset(); }
};

// The three makers bind a type name to its table. They are reached through the registry, so
// make_object with one of these names yields a Format and not a plain object.
std::shared_ptr<gen::GenObject> portion_format() { return std::make_shared<Format<portion_unset>>(kPortionFormat); }
std::shared_ptr<gen::GenObject> paragraph_format() { return std::make_shared<Format<paragraph_unset>>(kParagraphFormat); }
std::shared_ptr<gen::GenObject> text_frame_format() { return std::make_shared<Format<text_frame_unset>>(kTextFrameFormat); }

std::shared_ptr<gen::GenObject> new_frame() {
    auto frame = std::make_shared<gen::GenObject>(kTextFrame);
    return frame;
}

bool is_break(char16_t c) { return c == u'\r' || c == u'\n'; }

}  // namespace

// The local static makes repeated calls harmless: the makers are registered once, however many
// callers ask and whichever comes first.
void register_text_types() {
    static const bool done = [] {
        gen::register_object_maker(kPortionFormat, &portion_format);
        gen::register_object_maker(kParagraphFormat, &paragraph_format);
        gen::register_object_maker(kTextFrameFormat, &text_frame_format);
        return true;
    }();
    (void)done;
}

namespace {
// Runs the registration while the program's static objects are set up, so the makers are there
// without an explicit call.
const bool registered = (register_text_types(), true);
}  // namespace

// ---------------------------------------------------------------- the tree

Gen sub_object(gen::GenObject& owner, const char* name, const char* type) {
    // The object returned is the one the owner holds, not a copy, so changes made through it
    // change the document.
    if (owner.has(name)) return model::property(owner, name);
    auto made = gen::make_object(type);
    owner.set(name, ObjectPtr(made));
    return made;
}

Gen effective_of(gen::GenObject& owner, const char* name, const char* type, Gen (*effective)(gen::GenObject&)) {
    if (owner.has(name)) return effective(*model::property(owner, name));
    // The temporary format hangs on the owner while `effective` runs, because `effective` is given
    // the format alone and can reach the owner only through that tie. The result must be a
    // snapshot that doesn't depend on the temporary, which is removed right after.
    auto made = gen::make_object(type);
    owner.set(name, ObjectPtr(made));
    Gen out = effective(*made);
    owner.remove(name);
    return out;
}

Gen frame_of(const gen::GenObject& shape) { return model::get(shape, field::TextFrame); }

Gen ensure_frame(gen::GenObject& shape) {
    if (Gen frame = frame_of(shape)) return frame;
    // The new frame is bare; its first paragraph appears when paragraphs_of is first called on it.
    auto frame = new_frame();
    model::set(shape, field::TextFrame, ObjectPtr(frame));
    return frame;
}

// Returns a separate list of shared pointers, so a caller may replace the collection's items while
// it walks the result. Values that hold no object are skipped, so the list can be shorter than the
// collection and its indices needn't match.
std::vector<Gen> items_of(const gen::GenObject& collection) {
    std::vector<Gen> out;
    for (const gen::Value& item : collection.items())
        if (Gen object = model::object_of(item)) out.push_back(std::move(object));
    return out;
}

Gen paragraphs_of(gen::GenObject& frame) {
    // Reading can write: a frame without a paragraph collection is given one, holding one empty
    // paragraph. As frame_text comes through here, it needs a mutable frame even though it only
    // gathers text.
    if (Gen kept = model::get(frame, field::Paragraphs)) return kept;
    auto paragraphs = gen::make_object(kParagraphs);
    paragraphs->add_item(ObjectPtr(gen::make_object(kParagraph)));
    model::set(frame, field::Paragraphs, ObjectPtr(paragraphs));
    return paragraphs;
}

// Unlike a new paragraph collection, a new portion collection starts empty.
Gen portions_of(gen::GenObject& paragraph) { return sub_object(paragraph, prop::Portions, kPortions); }

std::u16string portion_text(const gen::GenObject& portion) {
    // A math portion's text comes from its math content, so it is asked for before the Text
    // property is read.
    if (mathtext::is_math_portion(portion)) return mathtext::portion_text(portion);
    return model::get(portion, field::Text);
}

std::u16string paragraph_text(gen::GenObject& paragraph) {
    std::u16string text;
    // Reads the collection directly and not through portions_of, so a paragraph without portions
    // gives "" and is left unchanged.
    if (Gen portions = model::get(paragraph, field::Portions))
        for (const Gen& portion : items_of(*portions)) text += portion_text(*portion);
    return text;
}

std::u16string frame_text(gen::GenObject& frame) {
    std::u16string text;
    // A flag rather than a test for empty text, because a leading empty paragraph still needs its
    // separator: "" and "a" give "\ra".
    bool first = true;
    for (const Gen& paragraph : items_of(*paragraphs_of(frame))) {
        if (!first) text += u'\r';
        first = false;
        text += paragraph_text(*paragraph);
    }
    return text;
}

namespace {

// A paragraph holding `text` in one portion, formatted as the templates say.
Gen make_paragraph(const std::u16string& text, const Gen& paragraph_template, const Gen& portion_template) {
    auto paragraph = gen::make_object(kParagraph);
    // Each paragraph gets its own deep copy, so a later change to one paragraph's format doesn't
    // show in its neighbours.
    if (paragraph_template) model::set(*paragraph, field::ParagraphFormat, ObjectPtr(model::deep_copy(*paragraph_template)));
    auto portions = gen::make_object(kPortions);
    model::set(*paragraph, field::Portions, ObjectPtr(portions));
    // Empty text leaves the portion collection empty, and the portion template then goes unused.
    if (!text.empty()) {
        auto portion = gen::make_object(kPortion);
        model::set(*portion, field::Text, text);
        if (portion_template) model::set(*portion, field::PortionFormat, ObjectPtr(model::deep_copy(*portion_template)));
        portions->add_item(ObjectPtr(portion));
    }
    return paragraph;
}

}  // namespace

void set_frame_text(gen::GenObject& frame, const std::u16string& text) {
    Gen paragraphs = paragraphs_of(frame);
    // The templates are read before the items are replaced; the shared pointers keep them alive
    // until the new paragraphs are in place.
    Gen paragraph_template, portion_template;
    std::vector<Gen> old = items_of(*paragraphs);
    if (!old.empty()) {
        paragraph_template = model::get(*old.front(), field::ParagraphFormat);
        if (Gen portions = model::get(*old.front(), field::Portions)) {
            std::vector<Gen> first = items_of(*portions);
            if (!first.empty()) portion_template = model::get(*first.front(), field::PortionFormat);
        }
    }
    std::vector<gen::Value> fresh;
    std::size_t start = 0;
    // The loop runs one step past the last character so that the closing piece is always made: ""
    // gives one empty paragraph, and "a\r" gives "a" and "".
    for (std::size_t i = 0;; ++i) {
        if (i == text.size() || is_break(text[i])) {
            fresh.emplace_back(ObjectPtr(make_paragraph(text.substr(start, i - start), paragraph_template,
                                                        portion_template)));
            if (i == text.size()) break;
            // Takes "\r\n" as one break. For "a\r\nb" the break at 1 moves i to 2 and start to 3,
            // so the next piece is "b"; without the skip an empty paragraph would come between.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    paragraphs->set_items(std::move(fresh));
}

void set_paragraph_text(gen::GenObject& paragraph, const std::u16string& text) {
    Gen portions = portions_of(paragraph);
    std::vector<Gen> kept = items_of(*portions);
    Gen first = kept.empty() ? nullptr : kept.front();
    // Clearing the text drops the first portion too, and its format with it.
    if (text.empty()) {
        portions->set_items({});
        return;
    }
    if (!first) {
        first = gen::make_object(kPortion);
    }
    model::set(*first, field::Text, text);
    portions->set_items({ObjectPtr(first)});
}

// The caller must insert the returned object, which may not be the one passed in. Null comes back
// as null, and an item already in this collection is returned as it is, so moving it within the
// collection makes no copy.
Gen placeable(const Gen& item, const gen::GenObject& collection) {
    if (!item) return item;
    gen::GenObject* owner = item->owner();
    if (!owner || owner == &collection) return item;
    return model::deep_copy(*item);
}

// Two missing formats are equal, but a missing one differs from one that exists and holds nothing.
// Stored properties are what counts: a property stored as NaN on one side and absent on the other
// makes the formats differ.
bool same_format(const gen::GenObject* a, const gen::GenObject* b) {
    if (a == b) return true;
    if (!a || !b || a->type_name() != b->type_name()) return false;
    auto left = a->properties(), right = b->properties();
    if (left.size() != right.size()) return false;
    for (const auto& [name, value] : left) {
        auto other = right.find(name);
        if (other == right.end()) return false;
        Gen x = model::object_of(value), y = model::object_of(other->second);
        // Held objects, such as fonts or fills, are compared by content; comparing the values
        // directly would not see two separate but equal objects as the same.
        if (x || y) {
            if (!same_format(x.get(), y.get())) return false;
            continue;
        }
        const double* p = std::get_if<double>(&value);
        const double* q = std::get_if<double>(&other->second);
        if (p && q && std::isnan(*p) && std::isnan(*q)) continue;  // both not defined
        if (value != other->second) return false;
    }
    // Items are not compared, so two distinct formats count as different as soon as either has
    // items.
    return a->items().empty() && b->items().empty();
}

void join_portions(gen::GenObject& paragraph) {
    Gen portions = model::get(paragraph, field::Portions);
    if (!portions) return;
    std::vector<Gen> all = items_of(*portions);
    std::vector<gen::Value> joined;
    Gen last;
    for (const Gen& portion : all) {
        // Portions with a Field stay apart on both sides, since joining would fold the field into
        // plain text.
        if (last && !portion->has(prop::Field) && !last->has(prop::Field)) {
            if (same_format(model::get(*last, field::PortionFormat).get(), model::get(*portion, field::PortionFormat).get())) {
                // The text grows in the portion already kept, and the next one is compared with
                // that same portion, so a run collapses in one pass: "Hel", "lo" and a bold " x"
                // become "Hello" and " x".
                model::set(*last, field::Text, portion_text(*last) + portion_text(*portion));
                continue;
            }
        }
        joined.emplace_back(ObjectPtr(portion));
        last = portion;
    }
    // The collection is written only when something was joined; otherwise the paragraph is left
    // untouched.
    if (joined.size() != all.size()) portions->set_items(std::move(joined));
}

}  // namespace velmora::standin::text
