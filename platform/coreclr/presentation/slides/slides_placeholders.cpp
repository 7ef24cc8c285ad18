// The placeholders of a new master and its layouts, one table row per layout
// type, and the copies a slide made on a layout takes.
#include "presentation/slides/slides_placeholders.h"

#include <initializer_list>
#include <string>

#include "standin.h"
#include "presentation/document/presentation_model.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/text/text_effective.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

namespace velmora::standin::slides {
using model::collection;
using model::Gen;
using model::objects;
using model::property;

namespace {

namespace enums = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;

// The placeholder types, sizes and layout types of the tables.
constexpr int64_t title = enums::PlaceholderType::Title, body = enums::PlaceholderType::Body,
                  centered_title = enums::PlaceholderType::CenteredTitle,
                  subtitle = enums::PlaceholderType::Subtitle, date = enums::PlaceholderType::DateAndTime,
                  slide_number = enums::PlaceholderType::SlideNumber, footer = enums::PlaceholderType::Footer,
                  header = enums::PlaceholderType::Header, object = enums::PlaceholderType::Object,
                  picture = enums::PlaceholderType::Picture;
constexpr int64_t full = enums::PlaceholderSize::Full, half = enums::PlaceholderSize::Half,
                  quarter = enums::PlaceholderSize::Quarter;
// Some short names differ from the member they stand for: kComparison is TwoTextAndTwoObjects and
// kContentWithCaption is TitleObjectAndCaption.
constexpr int64_t kTitleLayout = enums::SlideLayoutType::Title, kTitleOnly = enums::SlideLayoutType::TitleOnly,
                  kBlank = enums::SlideLayoutType::Blank, kObject = enums::SlideLayoutType::Object,
                  kTitleAndObject = enums::SlideLayoutType::TitleAndObject,
                  kVerticalText = enums::SlideLayoutType::VerticalText,
                  kVerticalTitleAndText = enums::SlideLayoutType::VerticalTitleAndText,
                  kTwoObjects = enums::SlideLayoutType::TwoObjects,
                  kSectionHeader = enums::SlideLayoutType::SectionHeader,
                  kComparison = enums::SlideLayoutType::TwoTextAndTwoObjects,
                  kContentWithCaption = enums::SlideLayoutType::TitleObjectAndCaption,
                  kPictureAndCaption = enums::SlideLayoutType::PictureAndCaption;

// One placeholder to be made. The index tells a page's slots apart: the tables use 0 for the
// title, 1 to 4 for content and 10 to 12 for date, footer and slide number, so the common slots
// never clash with a layout's own.
struct Slot {
    int64_t type;  // a PlaceholderType member
    uint32_t index;
    sh::Frame frame;
    int64_t size = full;  // a PlaceholderSize member
    bool vertical = false;
};

// Frames on the default 720x540 slide.
constexpr sh::Frame kTitle{36, 21.6, 648, 90}, kBody{36, 126, 648, 356.4};
// Frames are left, top, width, height. The left column ends at 36 + 318 = 354, the right one
// starts 12 further on at 366 and ends at 684, the same right edge as the title's 36 + 648.
constexpr sh::Frame kLeft{36, 126, 318, 356.4}, kRight{366, 126, 318, 356.4};
const Slot kDate{date, 10, {36, 500.5, 168, 28.75}, quarter};
const Slot kFooter{footer, 11, {246, 500.5, 228, 28.75}, quarter};
const Slot kNumber{slide_number, 12, {516, 500.5, 168, 28.75}, quarter};

// An initializer_list only views its elements. The table stands at namespace scope, so the arrays
// behind its rows last as long as the program, and a copied row still points at them.
struct LayoutRow {
    int64_t type;  // a SlideLayoutType member
    std::initializer_list<Slot> slots;  // besides the date, footer and slide number every layout has
};

// The order of the slots in a row is the order of the shapes on the page, and it also sets the
// numbers in their names. A blank layout keeps an empty row.
const LayoutRow kLayoutRows[] = {
    {kTitleLayout, {{centered_title, 0, {54, 167.8, 612, 115.8}}, {subtitle, 1, {108, 306, 504, 138}}}},
    {kObject, {{title, 0, kTitle}, {object, 1, kBody}}},
    {kTitleAndObject, {{title, 0, kTitle}, {object, 1, kBody}}},
    {kSectionHeader, {{title, 0, {56.9, 347, 612, 107.3}}, {body, 1, {56.9, 228.9, 612, 118.1}, quarter}}},
    {kTwoObjects, {{title, 0, kTitle}, {object, 1, kLeft, half}, {object, 2, kRight, half}}},
    {kComparison,
     {{title, 0, kTitle},
      {body, 1, {36, 120.9, 318, 50.4}, quarter},
      {object, 2, {36, 171.3, 318, 311.1}, half},
      {body, 3, {366, 120.9, 318, 50.4}, quarter},
      {object, 4, {366, 171.3, 318, 311.1}, half}}},
    {kTitleOnly, {{title, 0, kTitle}}},
    {kBlank, {}},
    {kContentWithCaption,
     {{title, 0, {36, 21.5, 237, 91.5}}, {object, 1, {281.6, 21.5, 402.4, 461.1}},
      {body, 2, {36, 113, 237, 369.6}, half}}},
    {kPictureAndCaption,
     {{title, 0, {141.1, 378, 432, 44.6}}, {picture, 1, {141.1, 48.3, 432, 324}},
      {body, 2, {141.1, 422.6, 432, 63.4}, quarter}}},
    {kVerticalText, {{title, 0, kTitle}, {body, 1, kBody, full, true}}},
    {kVerticalTitleAndText, {{title, 0, {522, 21.6, 162, 460.8}, full, true}, {body, 1, {36, 21.6, 474, 460.8}, full, true}}},
};

// Unlike the layout rows, this list includes the date, footer and slide number, because
// add_master_placeholders adds nothing after it.
const std::initializer_list<Slot> kMasterSlots = {{title, 0, kTitle}, {body, 1, kBody}, kDate, kFooter, kNumber};

// Makes the shape collection when the page has none, so the functions below can start from an
// empty page.
Gen shapes_of(gen::GenObject& page) { return collection(page, prop::Shapes, "Velmora.Dudeze.ShapeCollection"); }

void add_placeholder(gen::GenObject& page, const Slot& slot, const char* name) {
    auto placeholder = gen::make_object("Velmora.Dudeze.Placeholder");
    model::set(*placeholder, of::Placeholder::Type, slot.type);
    model::set(*placeholder, of::Placeholder::Index, slot.index);
    model::set(*placeholder, of::Placeholder::Size, slot.size);
    model::set(*placeholder, of::Placeholder::Orientation,
               slot.vertical ? enums::Orientation::Vertical : enums::Orientation::Horizontal);
    auto shape = gen::make_object("Velmora.Dudeze.AutoShape");
    model::set(*shape, field::Placeholder, ObjectPtr(placeholder));
    sh::set_frame(*shape, slot.frame);
    // The number is the count of shapes before this one plus one, so it has to be taken before
    // add_item. On a title layout the second slot becomes "Subtitle 2" and the date, added after
    // it, "Date Placeholder 3".
    model::set(*shape, of::AutoShape::Name, utf8_to_utf16(std::string(name) + " " + std::to_string(shapes_of(page)->item_count() + 1)));
    shapes_of(page)->add_item(ObjectPtr(shape));
}

// The object slots of the tables take the default name; a new slot type without a case here would
// be called a content placeholder too.
const char* name_of(int64_t type) {
    switch (type) {
    case title: case centered_title: return prop::Title;
    case subtitle: return "Subtitle";
    case date: return "Date Placeholder";
    case footer: return "Footer Placeholder";
    case slide_number: return "Slide Number Placeholder";
    case body: return "Text Placeholder";
    case picture: return "Picture Placeholder";
    default: return "Content Placeholder";
    }
}

void add_all(gen::GenObject& page, std::initializer_list<Slot> slots) {
    for (const Slot& slot : slots) add_placeholder(page, slot, name_of(slot.type));
}

// A layout's subtitle, headings and captions show their text without the
// master body style's bullets.
void unbullet_text_slots(gen::GenObject& layout) {
    for (const Gen& shape : objects(*shapes_of(layout)))
        if (Gen placeholder = model::get(*shape, field::Placeholder)) {
            std::optional<int64_t> type = model::find(*placeholder, of::Placeholder::Type);
            bool vertical = model::find(*placeholder, of::Placeholder::Orientation) == enums::Orientation::Vertical;
            // A vertical body keeps its bullets, being the main text of the vertical layouts. On a
            // comparison layout the two body headings lose theirs, while the object slots are left
            // alone. A placeholder without a type matches neither test.
            if (type == subtitle || (type == body && !vertical))
                text::add_unbulleted_style(*shape);
        }
}

// Date, footer and slide number stay on the layout: a slide shows them through its header and footer.
bool copied_to_slides(std::optional<int64_t> type) {
    // An empty optional equals none of these, so a placeholder with no type set is copied to
    // slides.
    for (int64_t kept : {date, footer, slide_number, header})
        if (type == kept) return false;
    return true;
}

}  // namespace

void add_master_placeholders(gen::GenObject& master) { add_all(master, kMasterSlots); }

// A layout type without a row gets just the date, footer and slide number. Nothing is cleared
// first, so a second call on the same layout would add its placeholders again.
void add_layout_placeholders(gen::GenObject& layout, int64_t layout_type) {
    // The loop does not stop at a match: two rows with the same type would both be added, so each
    // type should have one row.
    for (const LayoutRow& row : kLayoutRows)
        if (row.type == layout_type) add_all(layout, row.slots);
    unbullet_text_slots(layout);
    add_all(layout, {kDate, kFooter, kNumber});
}

// Null means there is nothing to take: the layout has no shapes, or none that qualifies. A new
// two-object layout has six shapes and yields three copies, its title and two objects; a new blank
// one yields null.
Gen slide_placeholders(const gen::GenObject& layout) {
    Gen shapes = model::get(layout, field::Shapes);
    if (!shapes) return nullptr;
    Gen copies;
    for (const Gen& shape : objects(*shapes)) {
        Gen placeholder = model::get(*shape, field::Placeholder);
        // Shapes that are not placeholders, such as decoration, stay on the layout as well.
        if (!placeholder || !copied_to_slides(model::find(*placeholder, of::Placeholder::Type))) continue;
        // Made only at the first shape that qualifies, so the caller gets null rather than an
        // empty collection.
        if (!copies) copies = gen::make_object("Velmora.Dudeze.ShapeCollection");
        Gen copy = sh::copy_shape(*shape);
        copy->remove(prop::TextFrame);  // a slide's placeholder starts with no text of its own
        copies->add_item(ObjectPtr(copy));
    }
    return copies;
}

namespace {

// The comma expression exists for its first half: the registration runs while this file's globals
// are initialised, and true merely gives the variable a value. The three functions are passed by
// position, master first, then layout, then slide. The tables they read are defined above and so
// are ready by then.
const bool registered = (presentation::register_new_page_placeholders(
                             {&add_master_placeholders, &add_layout_placeholders, &slide_placeholders}),
                         true);

}  // namespace

}  // namespace velmora::standin::slides
