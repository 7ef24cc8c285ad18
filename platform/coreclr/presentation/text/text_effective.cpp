// Effective text formats resolved along the text's chain (text_effective.h),
// and the members that answer them: get_effective of the portion, paragraph
// and text frame formats, the text styles' levels.
#include "presentation/text/text_effective.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <variant>

#include "presentation/fill/fill_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/model/model.h"
#include "presentation/model/resolver.h"
#include "presentation/calls/calls.h"
#include "presentation/theme/theme_model.h"
#include "presentation/model/values.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_text_formats_links_delegates.h"
#include "gen_text_frames_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace velmora::standin::text {

namespace {

// Works out how text really looks. For a portion, paragraph or frame it builds a chain of formats,
// nearest first, that runs through the placeholders on the layout and master to the master's and
// the presentation's styles; first_defined then takes each setting from the first format that
// defines it. The snapshot functions write the results, with fallbacks for what nobody sets, into
// new effective-data objects. An effective style keeps its style and frame and resolves a level
// when asked. register_paragraph_parts must have run before a paragraph, frame or style is
// resolved.
ParagraphParts paragraph_parts{};

}  // namespace

// Hands in the functions that resolve tabs and bullets. They are called without a test for being
// set, so this has to come first.
void register_paragraph_parts(const ParagraphParts& parts) { paragraph_parts = parts; }

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;

// Depths run from 0 to 8 in this code, while the styles' level properties are numbered from 1 to
// 9.
constexpr int32_t kLevels = 9;

// The value that means "not defined" for the enumerated and counted settings.
const std::map<std::string, int64_t>& not_defined_values() {
    // Keyed by property name, because the marker differs from one setting to the next and is -1
    // for the counted ones. An integer setting missing from this table counts as defined whatever
    // its value. A new setting with a marker must be entered here, or its marker would end the
    // search along the chain too early.
    static const std::map<std::string, int64_t> values = {
        {prop::FontBold, en::NullableBool::NotDefined},        {prop::FontItalic, en::NullableBool::NotDefined},
        {prop::Kumimoji, en::NullableBool::NotDefined},        {prop::NormaliseHeight, en::NullableBool::NotDefined},
        {prop::ProofDisabled, en::NullableBool::NotDefined},   {prop::IsHardUnderlineLine, en::NullableBool::NotDefined},
        {prop::IsHardUnderlineFill, en::NullableBool::NotDefined}, {prop::FontUnderline, en::TextUnderlineType::NotDefined},
        {prop::TextCapType, en::TextCapType::NotDefined},      {prop::StrikethroughType, en::TextStrikethroughType::NotDefined},
        {prop::Alignment, of::ParagraphFormat::Alignment.unset}, {prop::EastAsianLineBreak, en::NullableBool::NotDefined},
        {prop::RightToLeft, en::NullableBool::NotDefined},     {prop::LatinLineBreak, en::NullableBool::NotDefined},
        {prop::HangingPunctuation, en::NullableBool::NotDefined}, {prop::FontAlignment, en::FontAlignment::Default},
        {prop::Depth, -1},                            {prop::WrapText, en::NullableBool::NotDefined},
        {prop::CenterText, en::NullableBool::NotDefined},      {prop::AnchoringType, en::TextAnchorType::NotDefined},
        {prop::TextVerticalType, en::TextVerticalType::NotDefined}, {prop::AutofitType, en::TextAutofitType::NotDefined},
        {prop::ColumnCount, -1},                      {prop::Transform, en::TextShapeType::NotDefined},
    };
    return values;
}

// Decides whether a value ends the search along a chain. An absent value, a NaN, a null object and
// an integer equal to its setting's marker do not. Other kinds, such as strings and byte arrays,
// count as defined once they are present.
bool defined(const std::string& name, const gen::Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return false;
    if (auto* number = std::get_if<double>(&value)) return !std::isnan(*number);
    if (auto* object = std::get_if<ObjectPtr>(&value)) return *object != nullptr;
    if (auto* integer = std::get_if<int64_t>(&value)) {
        const auto& values = not_defined_values();
        auto it = values.find(name);
        // A Depth of -1 is its marker and is passed over, while a Depth of 0 is a real value and
        // is used.
        return it == values.end() || *integer != it->second;
    }
    return true;
}

using model::float_of;
using model::int_of;

// Leaves nulls out, so the loops over a chain can dereference its entries without a test.
void push(std::vector<Gen>& chain, const Gen& object) {
    if (object) chain.push_back(object);
}

// The parent in the text tree: a paragraph's frame, a portion's paragraph.
gen::GenObject* parent_of(const gen::GenObject& object, const char* type) {
    // The search starts at the owner, so the object itself is no candidate, and the nearest match
    // wins.
    for (gen::GenObject* up = object.owner(); up; up = up->owner())
        if (up->type_name() == type) return up;
    return nullptr;
}

int32_t depth_of(const gen::GenObject* paragraph) {
    if (!paragraph) return 0;
    Gen format = model::get(*paragraph, field::ParagraphFormat);
    int64_t depth = format ? model::get_or(*format, of::IParagraphFormat::Depth, -1) : -1;
    // Brings the depth into the range of the levels: unset (-1) becomes 0, and 12 becomes 8.
    return depth < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(depth, kLevels - 1));
}

Gen level_of(const Gen& style, int32_t depth) {
    if (!style) return nullptr;
    // Depth 0 asks for level 1. A level the style does not hold is only read here, not made,
    // unlike in style_level.
    return model::property(*style, (prop::Level + std::to_string(depth + 1)).c_str());
}

const gen::GenObject* master_of_shape(const gen::GenObject& shape) {
    model::Page* page = model::page_of(shape);
    if (!page) return nullptr;
    const gen::GenObject* master = nullptr;
    for (const gen::GenObject* p : model::chain_of(*page, model::Chain::page))
        if (p->type_name() == "Velmora.Dudeze.MasterSlide") master = p;
    return master;
}

// A centred title follows the master's title, a subtitle the master's body
// text: when the chain reached no placeholder of the master, the master's
// placeholder of the kind the shape's type follows.
const gen::GenObject* master_placeholder(const gen::GenObject& shape, const std::vector<const gen::GenObject*>& chain) {
    Gen placeholder = model::get(shape, field::Placeholder);
    if (!placeholder) return nullptr;
    int64_t type = model::get_or(*placeholder, of::Placeholder::Type, 0), wanted;
    if (type == en::PlaceholderType::CenteredTitle)
        wanted = en::PlaceholderType::Title;
    else if (type == en::PlaceholderType::Subtitle)
        wanted = en::PlaceholderType::Body;
    else
        return nullptr;
    const gen::GenObject* master = master_of_shape(shape);
    if (!master) return nullptr;
    // If the chain already reached a placeholder on this master, adding another would let a second
    // master shape take part, so none is given.
    for (const gen::GenObject* found : chain)
        if (model::page_of(*found) == master) return nullptr;
    Gen shapes = model::get(*master, field::Shapes);
    if (!shapes) return nullptr;
    // The first shape of the wanted type in the master's order is taken.
    for (const Gen& candidate : items_of(*shapes))
        if (Gen other = model::get(*candidate, field::Placeholder); other && model::get_or(*other, of::Placeholder::Type, 0) == wanted)
            return candidate.get();
    return nullptr;
}

// The shapes whose text the frame's shape follows: itself, then the
// placeholder it fills on its layout and on its master.
std::vector<const gen::GenObject*> shapes_for(const gen::GenObject* frame) {
    // A frame without a shape gives an empty list. levels_for and frame_chain test for that and
    // then use the frame's own format.
    gen::GenObject* shape = frame ? frame->owner() : nullptr;
    if (!shape) return {};
    std::vector<const gen::GenObject*> shapes = model::chain_of(*shape, model::Chain::shape);
    // Added at the end because the master is the farthest of the shapes and must yield to the
    // nearer ones.
    if (const gen::GenObject* master = master_placeholder(*shape, shapes)) shapes.push_back(master);
    return shapes;
}

// The master's style for the shape: title placeholders take the title style,
// the date, footer, slide number and header the other style, other
// placeholders the body style, other shapes the other style.
Gen master_style(const gen::GenObject* frame) {
    gen::GenObject* shape = frame ? frame->owner() : nullptr;
    if (!shape) return nullptr;
    const gen::GenObject* master = master_of_shape(*shape);
    if (!master) return nullptr;
    // The style for a shape that is no placeholder; the block below replaces it for placeholders.
    const char* which = prop::OtherStyle;
    if (Gen placeholder = model::get(*shape, field::Placeholder)) {
        // A placeholder without a type is treated as body text.
        int64_t type = model::get_or(*placeholder, of::Placeholder::Type, en::PlaceholderType::Body);
        which = type == en::PlaceholderType::Title || type == en::PlaceholderType::CenteredTitle ? prop::TitleStyle : prop::BodyStyle;
        // Corrects the choice made just above: a footer, for example, first gets the body style
        // there and is set back to the other style here.
        for (int64_t other : {en::PlaceholderType::DateAndTime, en::PlaceholderType::SlideNumber,
                              en::PlaceholderType::Footer, en::PlaceholderType::Header})
            if (type == other) which = prop::OtherStyle;
    }
    return model::property(*master, which);
}

// Whether a frame is a title placeholder's (a title or centred title).
bool is_title(const gen::GenObject* frame) {
    gen::GenObject* shape = frame ? frame->owner() : nullptr;
    Gen placeholder = shape ? model::get(*shape, field::Placeholder) : nullptr;
    if (!placeholder) return false;
    // The same default as in master_style, so a placeholder without a type is body text and not a
    // title in both places.
    int64_t type = model::get_or(*placeholder, of::Placeholder::Type, en::PlaceholderType::Body);
    return type == en::PlaceholderType::Title || type == en::PlaceholderType::CenteredTitle;
}

Gen document_style(const gen::GenObject* frame) {
    if (!frame) return nullptr;
    model::Presentation* document = model::document_of(*frame);
    return document ? model::get(*document, field::DefaultTextStyle) : nullptr;
}

// A level of the chain: a paragraph format and the portion format it gives.
struct Level {
    // Kept in pairs so that the paragraph chain and the portion chain follow the same steps.
    // Either may be null, and push leaves it out when a chain is built.
    Gen paragraph;
    Gen portion;
};

void add_style(std::vector<Level>& levels, const Gen& style, int32_t depth) {
    if (!style) return;
    // The style's numbered level comes before its default format, so what the level sets wins and
    // the default fills in the rest.
    for (const Gen& format : {level_of(style, depth), model::get(*style, field::DefaultParagraphFormat)})
        if (format) levels.push_back({format, model::get(*format, field::DefaultPortionFormat)});
}

// A placeholder's paragraph of that depth (its first when none has it).
void add_placeholder_text(std::vector<Level>& levels, const gen::GenObject& frame, int32_t depth) {
    Gen paragraphs = model::get(frame, field::Paragraphs);
    if (!paragraphs) return;
    std::vector<Gen> all = items_of(*paragraphs);
    Gen chosen;
    for (const Gen& paragraph : all)
        if (depth_of(paragraph.get()) == depth) {
            // The first paragraph of that depth stands for the depth; later ones of the same depth
            // are not looked at.
            chosen = paragraph;
            break;
        }
    if (!chosen) return;
    Gen portion;
    if (Gen portions = model::get(*chosen, field::Portions)) {
        // The first portion speaks for the whole paragraph, so differing formats further on in it
        // have no effect. A paragraph without portions is represented by the format of its end
        // instead.
        std::vector<Gen> runs = items_of(*portions);
        if (!runs.empty()) portion = model::get(*runs.front(), field::PortionFormat);
    }
    if (!portion) portion = model::get(*chosen, field::EndParagraphPortionFormat);
    levels.push_back({model::get(*chosen, field::ParagraphFormat), portion});
}

// Set while text is drawn: the placeholders' own paragraphs are left out.
thread_local int g_drawn = 0;

// What a frame's paragraphs at `depth` follow, nearest first: the frame's
// own text style, then for each placeholder it fills (layout, master) that
// placeholder's text style and its paragraph of the same depth (not where
// the text is drawn), then the master's style for the shape and the
// presentation's default style.
std::vector<Level> levels_for(const gen::GenObject* frame, int32_t depth) {
    std::vector<Level> levels;
    // True for the first shape in the list, which is the frame's own. Its text style counts, but
    // its paragraphs must not be followed, or paragraphs of one frame would inherit from each
    // other.
    bool own = true;
    for (const gen::GenObject* shape : shapes_for(frame)) {
        Gen f = model::get(*shape, field::TextFrame);
        if (f) {
            if (Gen format = model::get(*f, field::TextFrameFormat)) add_style(levels, model::get(*format, field::TextStyle), depth);
            if (!own && !g_drawn) add_placeholder_text(levels, *f, depth);
        }
        // Outside the test for a frame, so a first shape without text still uses up its turn.
        own = false;
    }
    // A frame that belongs to no shape was not reached by the loop, so its own text style is added
    // here.
    if (shapes_for(frame).empty() && frame)
        if (Gen format = model::get(*frame, field::TextFrameFormat)) add_style(levels, model::get(*format, field::TextStyle), depth);
    // These two come last because the order of the list is the order of precedence: a placeholder
    // overrides the master's style, and that overrides the presentation's default.
    add_style(levels, master_style(frame), depth);
    add_style(levels, document_style(frame), depth);
    return levels;
}

// The order is the portion's own format, the paragraph's default portion format, then the levels
// the frame follows. `own` may be null and is then left out. Without a paragraph there is no frame
// either, and the chain is just `own`.
std::vector<Gen> portion_chain_from(const Gen& own, const gen::GenObject* paragraph) {
    std::vector<Gen> chain;
    push(chain, own);
    const gen::GenObject* frame = paragraph ? parent_of(*paragraph, kTextFrame) : nullptr;
    if (paragraph)
        if (Gen format = model::get(*paragraph, field::ParagraphFormat)) push(chain, model::get(*format, field::DefaultPortionFormat));
    for (const Level& level : levels_for(frame, depth_of(paragraph))) push(chain, level.portion);
    return chain;
}

}  // namespace

// A counter and not a flag, so that scopes can nest: when an inner one ends, the outer one still
// holds. It is per thread, like the drawing itself.
DrawnText::DrawnText() { ++g_drawn; }
DrawnText::~DrawnText() { --g_drawn; }

// Works setting by setting, so a single text can take its bold from the portion and its height
// from the master. An empty value means that nothing in the chain defines the setting, and the
// caller then supplies a fallback.
gen::Value first_defined(const std::vector<Gen>& chain, const char* name) {
    for (const Gen& object : chain) {
        gen::Value value = object->get(name);
        if (defined(name, value)) return value;
    }
    return {};
}

std::vector<Gen> portion_chain(gen::GenObject& portion) {
    return portion_chain_from(model::get(portion, field::PortionFormat), parent_of(portion, kParagraph));
}

// The paragraph counterpart of portion_chain. It takes the paragraph half of the same levels, so
// both inherit in the same order.
std::vector<Gen> paragraph_chain(gen::GenObject& paragraph) {
    std::vector<Gen> chain;
    push(chain, model::get(paragraph, field::ParagraphFormat));
    for (const Level& level : levels_for(parent_of(paragraph, kTextFrame), depth_of(&paragraph)))
        push(chain, level.paragraph);
    return chain;
}

std::vector<Gen> frame_chain(gen::GenObject& frame) {
    std::vector<Gen> chain;
    // Usually starts with the frame's own format, since its own shape is the first in the list,
    // and goes on with the placeholders that shape follows.
    for (const gen::GenObject* shape : shapes_for(&frame))
        if (Gen f = model::get(*shape, field::TextFrame)) push(chain, model::get(*f, field::TextFrameFormat));
    // For a frame outside any shape, where the loop found nothing.
    if (chain.empty()) push(chain, model::get(frame, field::TextFrameFormat));
    return chain;
}

// ---------------------------------------------------------------- snapshots

namespace {

struct Setting {
    const char* name;
    // How a value is read and written out. A tri setting is stored as a NullableBool and given out
    // as a plain bool, a number is given out as a double, and an enumerated one passes through
    // unchanged.
    enum { tri, enumerated, number, font, text } kind;
    // Its type must fit the kind: bool for tri, double for number, a string for font and text. The
    // snapshots read it with std::get, which throws if another type is held.
    gen::Value fallback;
};

// Chains of a format by what holds it.
// The frame whose text a portion format formats (null: none).
const gen::GenObject* frame_of_format(const gen::GenObject& format) {
    for (gen::GenObject* up = format.owner(); up; up = up->owner())
        if (up->type_name() == kTextFrame) return up;
    return nullptr;
}

// What text falls back to when nothing of its chain sets it: a new
// document's theme fonts (heading for titles, body for the rest) and its
// master's text styles' sizes (titles 44 points, the levels of body text
// 28, 24, 20 and then 18, other text 18).
struct Defaults {
    std::u16string font;
    double height;
};

Defaults defaults_for(const gen::GenObject* frame, int32_t depth) {
    const bool major = is_title(frame);
    std::u16string font = theme::theme_font(frame, major, major ? u"Calibri Light" : u"Calibri");
    // Returned before the depth is looked at, so a title falls back to 44 at whatever depth it
    // has.
    if (major) return {font, 44.0};
    gen::GenObject* shape = frame ? frame->owner() : nullptr;
    if (shape && model::get(*shape, field::Placeholder)) {
        static const double body[] = {28.0, 24.0, 20.0};
        // Depths 0, 1 and 2 give 28, 24 and 20, and deeper ones 18. Callers pass a depth that is
        // already 0 or more, so the upper end is the one to guard.
        return {font, depth < 3 ? body[depth] : 18.0};
    }
    return {font, 18.0};
}

int32_t depth_of_format(const gen::GenObject& format) { return depth_of(parent_of(format, kParagraph)); }

// The place of the format decides its chain. A portion's own format takes the portion's chain, one
// held directly by a paragraph takes that paragraph's, and so does one inside a paragraph's
// format. A format held anywhere else, such as in a style, resolves from itself alone.
std::vector<Gen> chain_of_portion_format(gen::GenObject& format) {
    gen::GenObject* holder = format.owner();
    Gen self = format.shared_from_this();
    // Comparing with the stored format makes sure this is the portion's own one, not another
    // portion format it may hold.
    if (holder && holder->type_name() == kPortion && model::get(*holder, field::PortionFormat) == self) return portion_chain(*holder);
    if (holder && holder->type_name() == kParagraph) return portion_chain_from(self, holder);
    // The paragraph's default portion format can enter the chain twice this way, as `self` and
    // again as the paragraph's default. That changes nothing, since the first defined value wins.
    if (holder && holder->type_name() == kParagraphFormat)
        if (gen::GenObject* paragraph = holder->owner(); paragraph && paragraph->type_name() == kParagraph)
            return portion_chain_from(self, paragraph);
    return {self};
}

// Fills are resolved outside first_defined, because a fill format can exist in the chain and still
// define no fill.
fill::Fill text_fill(const std::vector<Gen>& chain, const gen::GenObject* frame) {
    for (const Gen& format : chain)
        if (Gen fill_format = model::get(*format, field::FillFormat)) {
            fill::Fill own = fill::format_fill(*fill_format, fill::Context{format.get(), nullptr});
            // A fill that is not defined or that refers to a group does not settle the question,
            // so the search moves on to the next format.
            if (own.kind != fill::FillKind::not_defined && own.kind != fill::FillKind::group) return own;
        }
    // Else the style's font colour, or the master's text colour (text 1).
    fill::Fill shown;
    shown.kind = fill::FillKind::solid;
    const gen::GenObject* shape = frame ? frame->owner() : nullptr;
    const model::Node* node = shape ? model::node(shape) : nullptr;
    // The style's font colour is used for an auto shape that has a style. A frame without a shape,
    // or another kind of shape, gets the text 1 colour of the scheme.
    if (node && node->kind() == model::Kind::auto_shape && fill::has_style(*shape))
        shown.colour = fill::style_colour(*shape, prop::FontColor);
    else
        shown.colour = fill::scheme_colour(en::SchemeColor::Text1, fill::Context{frame ? frame : shape, nullptr});
    return shown;
}

Gen snapshot_portion(const std::vector<Gen>& chain, gen::GenObject* own, const Defaults& defaults,
                     const gen::GenObject* frame) {
    // Two fallbacks here are markers, not values: the font height of -1 and the unnamed fonts are
    // replaced below by what the caller's Defaults give for the place of the text.
    static const std::vector<Setting> settings = {
        {prop::FontBold, Setting::tri, false},          {prop::FontItalic, Setting::tri, false},
        {prop::Kumimoji, Setting::tri, false},          {prop::NormaliseHeight, Setting::tri, false},
        {prop::ProofDisabled, Setting::tri, false},     {prop::IsHardUnderlineLine, Setting::tri, false},
        {prop::IsHardUnderlineFill, Setting::tri, false},
        {prop::FontUnderline, Setting::enumerated, en::TextUnderlineType::None},
        {prop::TextCapType, Setting::enumerated, en::TextCapType::None},
        {prop::StrikethroughType, Setting::enumerated, en::TextStrikethroughType::None},
        {prop::FontHeight, Setting::number, -1.0},      {prop::Escapement, Setting::number, 0.0},
        {prop::KerningMinimalSize, Setting::number, 0.0}, {prop::Spacing, Setting::number, 0.0},
        {prop::LatinFont, Setting::font, std::u16string()},
        {prop::EastAsianFont, Setting::font, std::u16string()},
        {prop::ComplexScriptFont, Setting::font, std::u16string()},
        {prop::SymbolFont, Setting::font, std::u16string(u"Symbol")},
        {prop::LanguageId, Setting::text, std::u16string(u"en-US")},
        {prop::AlternativeLanguageId, Setting::text, std::u16string()},
    };
    Gen out = gen::make_object("Velmora.Dudeze.PortionFormatEffectiveData");
    for (const Setting& s : settings) {
        gen::Value value = first_defined(chain, s.name);
        // Told apart from the value itself, because a defined 0 or false must win over the
        // fallback.
        bool found = !std::holds_alternative<std::monostate>(value);
        switch (s.kind) {
            case Setting::tri: out->set(s.name, found ? int_of(value, 0) == en::NullableBool::True : std::get<bool>(s.fallback)); break;
            case Setting::enumerated: out->set(s.name, found ? value : s.fallback); break;
            case Setting::number: {
                double fallback = std::get<double>(s.fallback);
                // A negative fallback stands for the default height of the place. For a title with
                // no height set, -1 becomes 44, while the spacing's fallback of 0 is used as it
                // is.
                out->set(s.name, found ? float_of(value, 0) : fallback < 0 ? defaults.height : fallback);
                break;
            }
            case Setting::font: {
                std::u16string name = std::get<std::u16string>(s.fallback);
                // A setting without a fallback name takes the default font of the place; the
                // symbol font has a name of its own and keeps it.
                if (name.empty()) name = defaults.font;
                // A font found in the chain replaces the name chosen above, if a name can be read
                // from it. That name may be a reference into the theme, so it is resolved from the
                // format itself or, without one, from the nearest format in the chain.
                auto* font = std::get_if<ObjectPtr>(&value);
                if (font)
                    if (auto given = fonts::font_name_of(font->get()))
                        name = theme::resolve_font_reference(own ? own : (chain.empty() ? nullptr : chain.front().get()), *given);
                out->set(s.name, ObjectPtr(fonts::new_font_data(name)));
                break;
            }
            case Setting::text: {
                auto* text = std::get_if<std::u16string>(&value);
                // An empty text gives the fallback, just as an unset one does.
                out->set(s.name, text && !text->empty() ? *text : std::get<std::u16string>(s.fallback));
                break;
            }
        }
    }
    // Searched by hand because the colour lies one object deeper than first_defined looks. The
    // first highlight whose value is exactly eight bytes wins; otherwise the initial bytes remain.
    std::vector<uint8_t> colour(8, 0);
    for (const Gen& format : chain)
        if (Gen highlight = model::get(*format, of::PortionFormat::HighlightColor)) {
            gen::Value value = highlight->get(prop::Color);
            if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value); bytes && bytes->size() == 8) {
                colour = *bytes;
                break;
            }
        }
    out->set(prop::HighlightColor, colour);
    // Bookmarks and links are taken from the format itself and not from the chain, so a portion
    // does not inherit a link. Without an own format, as for a paragraph's default portion format,
    // they are left out.
    if (own) {
        for (const char* name : {prop::BookmarkId, prop::HyperlinkClick, prop::HyperlinkMouseOver, prop::SmartTagClean}) {
            gen::Value value = own->get(name);  // the format keeps what it holds
            if (!std::holds_alternative<std::monostate>(value)) out->set(name, value);
        }
    }
    // Has to come after the copying above, so that a value the format holds itself is kept.
    if (!out->has(prop::SmartTagClean)) model::set(*out, field::SmartTagClean, true);
    model::set(*out, field::FillFormat, ObjectPtr(fill::effective_data(text_fill(chain, frame))));
    return out;
}

Gen snapshot_paragraph(const std::vector<Gen>& chain, const std::vector<Gen>& portion_formats,
                       const gen::GenObject* frame, int32_t level = 0) {
    static const std::vector<Setting> settings = {
        {prop::Alignment, Setting::enumerated, of::ParagraphFormat::Alignment.effective},
        {prop::FontAlignment, Setting::enumerated, en::FontAlignment::Automatic},
        {prop::EastAsianLineBreak, Setting::tri, false}, {prop::RightToLeft, Setting::tri, false},
        {prop::LatinLineBreak, Setting::tri, false},     {prop::HangingPunctuation, Setting::tri, false},
        {prop::SpaceWithin, Setting::number, of::ParagraphFormat::SpaceWithin.effective}, {prop::SpaceBefore, Setting::number, 0.0},
        {prop::SpaceAfter, Setting::number, 0.0},        {prop::MarginLeft, Setting::number, 0.0},
        {prop::MarginRight, Setting::number, 0.0},       {prop::Indent, Setting::number, 0.0},
        {prop::DefaultTabSize, Setting::number, 72.0},
    };
    Gen out = gen::make_object("Velmora.Dudeze.ParagraphFormatEffectiveData");
    // The settings above use three of the kinds. A font or text setting added there would reach
    // the last branch and be copied without the name handling of snapshot_portion.
    for (const Setting& s : settings) {
        gen::Value value = first_defined(chain, s.name);
        bool found = !std::holds_alternative<std::monostate>(value);
        if (s.kind == Setting::tri)
            out->set(s.name, found ? int_of(value, 0) == en::NullableBool::True : std::get<bool>(s.fallback));
        else if (s.kind == Setting::number)
            out->set(s.name, found ? float_of(value, 0) : std::get<double>(s.fallback));
        else
            out->set(s.name, found ? value : s.fallback);
    }
    if (ObjectPtr tabs = paragraph_parts.tabs(chain)) out->set(prop::Tabs, tabs);
    gen::Value depth = first_defined(chain, prop::Depth);
    // `level` is used when nothing in the chain gives a depth. style_snapshot passes the level it
    // was asked for, and a paragraph's snapshot leaves it at 0.
    model::set(*out, of::IParagraphFormatEffectiveData::Depth,
               std::holds_alternative<std::monostate>(depth) ? int64_t{level} : int_of(depth, 0));
    // Read back from the result, so the depth must be set before this. The clamp affects the
    // choice of default sizes and not the reported depth: a stored depth of 12 is still reported
    // as 12 but is treated as 8 here.
    const int32_t level_used =
        std::clamp(static_cast<int32_t>(model::get(*out, of::IParagraphFormatEffectiveData::Depth)), 0, kLevels - 1);
    // The level matters for the fallback height. In a body placeholder at level 1 with no height
    // in the chain, the default portion format gets 24.
    model::set(*out, field::DefaultPortionFormat, ObjectPtr(snapshot_portion(portion_formats, nullptr, defaults_for(frame, level_used), frame)));
    return out;
}

}  // namespace

Gen effective_portion(gen::GenObject& format) {
    const gen::GenObject* frame = frame_of_format(format);
    // Passes the format itself as `own`, so the snapshot keeps its links and bookmark.
    return snapshot_portion(chain_of_portion_format(format), &format, defaults_for(frame, depth_of_format(format)),
                            frame);
}

Gen effective_paragraph(gen::GenObject& format) {
    gen::GenObject* holder = format.owner();
    Gen self = format.shared_from_this();
    // The starting point for a format that no paragraph holds, for instance a style's level: it
    // resolves from itself and its own default portion format.
    std::vector<Gen> chain{self};
    std::vector<Gen> portions;
    if (holder && holder->type_name() == kParagraph) {
        chain = paragraph_chain(*holder);
        // No own portion format is passed, so the chain starts with the paragraph's default
        // portion format, which is what this snapshot describes.
        portions = portion_chain_from(nullptr, holder);
    } else {
        push(portions, model::get(format, field::DefaultPortionFormat));
    }
    Gen out = snapshot_paragraph(chain, portions, frame_of_format(format));
    Gen bullet = model::get(format, field::Bullet);
    if (!bullet) {  // as a first read of the format's bullet makes it
        bullet = gen::make_object("Velmora.Dudeze.BulletFormat");
        // Reading the effective format thus changes the format it reads: a missing bullet is made
        // and stays. It is stored before paragraph_parts.bullet sees it, so that the bullet
        // already belongs to its format there.
        model::set(format, field::Bullet, ObjectPtr(bullet));
    }
    model::set(*out, field::Bullet, ObjectPtr(paragraph_parts.bullet(*bullet)));
    return out;
}

Gen effective_frame(gen::GenObject& format) {
    gen::GenObject* frame = format.owner();
    std::vector<Gen> chain{format.shared_from_this()};
    // Replaces the format alone by the whole chain once it is known to sit in a text frame.
    if (frame && frame->type_name() == kTextFrame) chain = frame_chain(*frame);
    // What a frame gets when neither it nor its placeholders set a value. The column count is
    // listed as enumerated because that kind passes the integer through, where a number would turn
    // it into a double.
    static const std::vector<Setting> settings = {
        {prop::MarginLeft, Setting::number, 7.2},   {prop::MarginRight, Setting::number, 7.2},
        {prop::MarginTop, Setting::number, 3.6},    {prop::MarginBottom, Setting::number, 3.6},
        {prop::ColumnSpacing, Setting::number, 0.0}, {prop::WrapText, Setting::tri, true},
        {prop::CenterText, Setting::tri, false},
        {prop::AnchoringType, Setting::enumerated, en::TextAnchorType::Top},
        {prop::TextVerticalType, Setting::enumerated, en::TextVerticalType::Horizontal},
        {prop::AutofitType, Setting::enumerated, en::TextAutofitType::None},
        {prop::ColumnCount, Setting::enumerated, int64_t{1}},
    };
    Gen out = gen::make_object("Velmora.Dudeze.TextFrameFormatEffectiveData");
    for (const Setting& s : settings) {
        gen::Value value = first_defined(chain, s.name);
        bool found = !std::holds_alternative<std::monostate>(value);
        if (s.kind == Setting::tri)
            out->set(s.name, found ? int_of(value, 0) == en::NullableBool::True : std::get<bool>(s.fallback));
        else if (s.kind == Setting::number)
            out->set(s.name, found ? float_of(value, 0) : std::get<double>(s.fallback));
        else
            out->set(s.name, found ? value : s.fallback);
    }
    bool in_frame = frame && frame->type_name() == kTextFrame;
    // The frame is passed on only if the owner really is a text frame. Otherwise the style
    // resolves from its own formats alone.
    model::set(*out, field::TextStyle, ObjectPtr(effective_style(model::get(format, field::TextStyle), in_frame ? frame : nullptr)));
    return out;
}

namespace {

// What an effective style's level resolves from: the style's own level and
// default formats, then what the frame's paragraphs of that depth follow.
Gen style_snapshot(const gen::GenObject& effective, int32_t depth, bool level) {
    // Two chains are filled side by side, one for the paragraph settings and one for the default
    // portion format. Either the style or the frame may be null, and with both missing the
    // snapshot consists of fallbacks.
    std::vector<Gen> chain, portions;
    Gen style = model::get(effective, field::ResolvedStyle);
    Gen frame = model::get(effective, field::ResolvedFrame);
    if (style) {
        // When the default is asked for and not a level, the first entry is null and is skipped,
        // so just the style's default format takes part.
        for (const Gen& format : {level ? level_of(style, depth) : nullptr, model::get(*style, field::DefaultParagraphFormat)})
            if (format) {
                chain.push_back(format);
                push(portions, model::get(*format, field::DefaultPortionFormat));
            }
    }
    if (frame)
        for (const Level& each : levels_for(frame.get(), depth)) {
            push(chain, each.paragraph);
            push(portions, each.portion);
        }
    // The default format reports depth 0 whatever depth it was resolved for.
    return snapshot_paragraph(chain, portions, frame.get(), level ? depth : 0);
}

}  // namespace

Gen effective_style(const Gen& style, gen::GenObject* frame) {
    Gen out = gen::make_object("Velmora.Dudeze.TextStyleEffectiveData");
    gen::OwnershipPause refers;  // the snapshot refers to the style and frame, it owns neither
    // The style and frame must be set before style_snapshot is called below, because it reads both
    // back from this object. A null style is allowed.
    model::set(*out, field::ResolvedStyle, ObjectPtr(style));
    model::set(*out, field::ResolvedFrame, ObjectPtr(frame ? frame->shared_from_this() : nullptr));
    model::set(*out, field::DefaultParagraphFormat, ObjectPtr(style_snapshot(*out, 0, false)));
    return out;
}

// Levels are resolved when asked for, from the style and frame the object refers to, so a change
// made to them after effective_style shows up here.
Gen effective_style_level(const gen::GenObject& effective, int32_t index) {
    // Valid indexes are 0 to 8.
    if (index < 0 || index >= kLevels) slides::index_out_of_range();
    return style_snapshot(effective, index, true);
}

Gen style_level(gen::GenObject& style, int32_t index) {
    if (index < 0 || index >= kLevels) slides::index_out_of_range();
    // Goes through sub_object and not through the plain read of level_of, since callers such as
    // add_master_text_styles write into the level they get.
    return sub_object(style, (prop::Level + std::to_string(index + 1)).c_str(), kParagraphFormat);
}

void add_master_text_styles(gen::GenObject& master) {
    for (bool title : {true, false}) {
        Gen style = sub_object(master, title ? prop::TitleStyle : prop::BodyStyle, kTextStyle);
        for (int32_t depth = 0; depth < kLevels; ++depth) {
            Gen level = style_level(*style, depth);
            // Body levels get 28, 24 and 20 for the first three depths and 18 from there on, the
            // same sizes that defaults_for falls back to. If one of the two is changed, the other
            // has to follow.
            model::set(*sub_object(*level, prop::DefaultPortionFormat, kPortionFormat), field::FontHeight,
                       title ? 44.0 : depth < 3 ? 28.0 - 4 * depth : 18.0);
            Gen bullet = sub_object(*level, prop::Bullet, "Velmora.Dudeze.BulletFormat");
            if (title) {
                // Set explicitly, and the loop goes on to the next level, so title levels get no
                // margin, indent or bullet character.
                model::set(*bullet, of::BulletFormat::Type, en::BulletType::None);
                continue;
            }
            // a hanging bullet: 18 points in at the first level, 36 more per level
            model::set(*level, field::MarginLeft, 18.0 + 36.0 * depth);
            // Relative to the margin, so the first line starts 18 points left of the text after
            // it: at 0 for the first level (18 - 18) and at 36 for the second (54 - 18).
            model::set(*level, field::Indent, -18.0);
            model::set(*bullet, of::BulletFormat::Type, en::BulletType::Symbol);
            // U+2022, the round bullet character.
            model::set(*bullet, field::Char, uint64_t{0x2022});
            model::set(*bullet, field::Font, ObjectPtr(fonts::new_font_data(u"Arial")));
            model::set(*bullet, of::BulletFormat::IsBulletHardFont, en::NullableBool::True);
        }
    }
}

// Writes into the shape's own text style, which levels_for puts ahead of the master's, so the
// shape's text loses its bullets while the master stays as it is.
void add_unbulleted_style(gen::GenObject& shape) {
    Gen format = sub_object(*ensure_frame(shape), prop::TextFrameFormat, kTextFrameFormat);
    Gen style = sub_object(*format, prop::TextStyle, kTextStyle);
    for (int32_t depth = 0; depth < kLevels; ++depth) {
        Gen level = style_level(*style, depth);
        // Zero is written and not left unset, because an unset margin or indent would let the
        // master's value through.
        model::set(*level, field::MarginLeft, 0.0);
        model::set(*level, field::Indent, 0.0);
        model::set(*sub_object(*level, prop::Bullet, "Velmora.Dudeze.BulletFormat"), of::BulletFormat::Type, en::BulletType::None);
    }
}

// Uses the same chain as the portion's snapshot but stops at the fill, so nothing else is
// resolved.
fill::Fill effective_text_fill(gen::GenObject& portion) {
    return text_fill(portion_chain(portion), frame_of_format(portion));
}

std::u16string effective_latin_font(gen::GenObject& portion) {
    // The same search as for the Latin font in snapshot_portion, without building the whole
    // snapshot.
    gen::Value value = first_defined(portion_chain(portion), prop::LatinFont);
    if (auto* object = std::get_if<ObjectPtr>(&value))
        if (auto name = fonts::font_name_of(object->get())) return theme::resolve_font_reference(&portion, *name);
    // Depth 0 is enough here, as the depth affects the default height and not the font.
    return defaults_for(frame_of_format(portion), 0).font;
}

}  // namespace velmora::standin::text

namespace {

namespace gs = velmora::standin::gen;
namespace tx = velmora::standin::text;
namespace sl = velmora::standin::slides;
using sl::guarded;
using sl::Out;

// Shared by the GetEffective members: resolves the handle and runs `make` inside guarded, so an
// exception from the resolving is handled there.
template <typename Make>
void effective(Call& call, void* handle, Out* out, Make make) {
    guarded(call, [&] { sl::set_result(out, make(*gs::self(handle))); });
}

}  // namespace

using Out = velmora::standin::gen::ObjectOutArg;

// A macro because the class and its interface each need the same function in their own namespace.
// The ones for paragraph and frame formats below work the same way.
#define VELMORA_PORTION_FORMAT_EFFECTIVE \
    void call_000_GetEffective(Call& c, void* h, Out* r) { effective(c, h, r, tx::effective_portion); }
namespace velmora::standin::delegates::Velmora::Dudeze::PortionFormat {
VELMORA_PORTION_FORMAT_EFFECTIVE
void get_HyperlinkClick(Call& c, void* h, Out* r) {
    // Reads the format itself, not its chain, in line with snapshot_portion, which does not
    // inherit links either.
    guarded(c, [&] { sl::set_result(r, model::get(*gs::self(h), field::HyperlinkClick)); });
}
void get_HyperlinkMouseOver(Call& c, void* h, Out* r) {
    guarded(c, [&] { sl::set_result(r, model::get(*gs::self(h), field::HyperlinkMouseOver)); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::PortionFormat
namespace velmora::standin::delegates::Velmora::Dudeze::IPortionFormat {
VELMORA_PORTION_FORMAT_EFFECTIVE
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IPortionFormat

#define VELMORA_PARAGRAPH_FORMAT_EFFECTIVE \
    void call_000_GetEffective(Call& c, void* h, Out* r) { effective(c, h, r, tx::effective_paragraph); }
namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphFormat {
VELMORA_PARAGRAPH_FORMAT_EFFECTIVE
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ParagraphFormat
namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphFormat {
VELMORA_PARAGRAPH_FORMAT_EFFECTIVE
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IParagraphFormat

#define VELMORA_FRAME_FORMAT_EFFECTIVE \
    void call_000_GetEffective(Call& c, void* h, Out* r) { effective(c, h, r, tx::effective_frame); }
namespace velmora::standin::delegates::Velmora::Dudeze::TextFrameFormat {
VELMORA_FRAME_FORMAT_EFFECTIVE
}  // namespace velmora::standin::delegates::Velmora::Dudeze::TextFrameFormat
namespace velmora::standin::delegates::Velmora::Dudeze::ITextFrameFormat {
VELMORA_FRAME_FORMAT_EFFECTIVE
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ITextFrameFormat

// GetLevel gives the style's own level, which can be changed. GetEffective passes no frame, so a
// style asked directly resolves from its own formats and the fallbacks, without placeholders or a
// master.
#define VELMORA_TEXT_STYLE_SHIMS                                                              \
    void call_000_GetLevel(Call& c, void* h, int32_t i, Out* r) {                              \
        guarded(c, [&] { sl::set_result(r, tx::style_level(*gs::self(h), i)); });               \
    }                                                                                          \
    void call_000_GetEffective(Call& c, void* h, Out* r) {                                     \
        guarded(c, [&] { sl::set_result(r, tx::effective_style(gs::self(h), nullptr)); });       \
    }
namespace velmora::standin::delegates::Velmora::Dudeze::TextStyle {
VELMORA_TEXT_STYLE_SHIMS
uint8_t getsa_MaxLevelCount(Call&) { return 9; }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::TextStyle
namespace velmora::standin::delegates::Velmora::Dudeze::ITextStyle {
VELMORA_TEXT_STYLE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ITextStyle
namespace velmora::standin::delegates::Velmora::Dudeze::ITextStyleEffectiveData {
void call_000_GetLevel(Call& c, void* h, int32_t i, Out* r) {
    // Here the handle is the effective object made by effective_style, not a text style, because
    // the level is resolved from the references stored in it.
    guarded(c, [&] { sl::set_result(r, tx::effective_style_level(*gs::self(h), i)); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ITextStyleEffectiveData
