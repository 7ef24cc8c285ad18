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
#include "presentation/text/text_tabs.h"
#include "presentation/text_parts/text_parts.h"
#include "presentation/slides/slides_model.h"
#include "presentation/theme/theme_model.h"
#include "presentation/model/values.h"
#include "gen_slides_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_text_formats_links_delegates.h"
#include "gen_text_frames_delegates.h"

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace velmora::standin::text {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;

constexpr int32_t kLevels = 9;

// The value that means "not defined" for the enumerated and counted settings.
const std::map<std::string, int64_t>& not_defined_values() {
    static const std::map<std::string, int64_t> values = {
        {"FontBold", en::NullableBool::NotDefined},        {"FontItalic", en::NullableBool::NotDefined},
        {"Kumimoji", en::NullableBool::NotDefined},        {"NormaliseHeight", en::NullableBool::NotDefined},
        {"ProofDisabled", en::NullableBool::NotDefined},   {"IsHardUnderlineLine", en::NullableBool::NotDefined},
        {"IsHardUnderlineFill", en::NullableBool::NotDefined}, {"FontUnderline", en::TextUnderlineType::NotDefined},
        {"TextCapType", en::TextCapType::NotDefined},      {"StrikethroughType", en::TextStrikethroughType::NotDefined},
        {"Alignment", en::TextAlignment::NotDefined},      {"EastAsianLineBreak", en::NullableBool::NotDefined},
        {"RightToLeft", en::NullableBool::NotDefined},     {"LatinLineBreak", en::NullableBool::NotDefined},
        {"HangingPunctuation", en::NullableBool::NotDefined}, {"FontAlignment", en::FontAlignment::Default},
        {"Depth", -1},                            {"WrapText", en::NullableBool::NotDefined},
        {"CenterText", en::NullableBool::NotDefined},      {"AnchoringType", en::TextAnchorType::NotDefined},
        {"TextVerticalType", en::TextVerticalType::NotDefined}, {"AutofitType", en::TextAutofitType::NotDefined},
        {"ColumnCount", -1},                      {"Transform", en::TextShapeType::NotDefined},
    };
    return values;
}

bool defined(const std::string& name, const gen::Value& value) {
    if (std::holds_alternative<std::monostate>(value)) return false;
    if (auto* number = std::get_if<double>(&value)) return !std::isnan(*number);
    if (auto* object = std::get_if<ObjectPtr>(&value)) return *object != nullptr;
    if (auto* integer = std::get_if<int64_t>(&value)) {
        const auto& values = not_defined_values();
        auto it = values.find(name);
        return it == values.end() || *integer != it->second;
    }
    return true;
}

using model::float_of;
using model::int_of;

void push(std::vector<Gen>& chain, const Gen& object) {
    if (object) chain.push_back(object);
}

// The parent in the text tree: a paragraph's frame, a portion's paragraph.
gen::GenObject* parent_of(const gen::GenObject& object, const char* type) {
    for (gen::GenObject* up = object.owner(); up; up = up->owner())
        if (up->type_name() == type) return up;
    return nullptr;
}

int32_t depth_of(const gen::GenObject* paragraph) {
    if (!paragraph) return 0;
    Gen format = held(*paragraph, "ParagraphFormat");
    int64_t depth = format ? int_of(format->get("Depth"), -1) : -1;
    return depth < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(depth, kLevels - 1));
}

Gen level_of(const Gen& style, int32_t depth) {
    if (!style) return nullptr;
    return held(*style, ("Level" + std::to_string(depth + 1)).c_str());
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
    Gen placeholder = held(shape, "Placeholder");
    if (!placeholder) return nullptr;
    int64_t type = int_of(placeholder->get("Type"), 0), wanted;
    if (type == en::PlaceholderType::CenteredTitle)
        wanted = en::PlaceholderType::Title;
    else if (type == en::PlaceholderType::Subtitle)
        wanted = en::PlaceholderType::Body;
    else
        return nullptr;
    const gen::GenObject* master = master_of_shape(shape);
    if (!master) return nullptr;
    for (const gen::GenObject* found : chain)
        if (model::page_of(*found) == master) return nullptr;
    Gen shapes = held(*master, "Shapes");
    if (!shapes) return nullptr;
    for (const Gen& candidate : items_of(*shapes))
        if (Gen other = held(*candidate, "Placeholder"); other && int_of(other->get("Type"), 0) == wanted)
            return candidate.get();
    return nullptr;
}

// The shapes whose text the frame's shape follows: itself, then the
// placeholder it fills on its layout and on its master.
std::vector<const gen::GenObject*> shapes_for(const gen::GenObject* frame) {
    gen::GenObject* shape = frame ? frame->owner() : nullptr;
    if (!shape) return {};
    std::vector<const gen::GenObject*> shapes = model::chain_of(*shape, model::Chain::shape);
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
    const char* which = "OtherStyle";
    if (Gen placeholder = held(*shape, "Placeholder")) {
        int64_t type = int_of(placeholder->get("Type"), en::PlaceholderType::Body);
        which = type == en::PlaceholderType::Title || type == en::PlaceholderType::CenteredTitle ? "TitleStyle" : "BodyStyle";
        for (std::size_t i : {4, 5, 6, 7})  // date, slide number, footer, header
            if (type == en::PlaceholderType[i]) which = "OtherStyle";
    }
    return held(*master, which);
}

// Whether a frame is a title placeholder's (a title or centred title).
bool is_title(const gen::GenObject* frame) {
    gen::GenObject* shape = frame ? frame->owner() : nullptr;
    Gen placeholder = shape ? held(*shape, "Placeholder") : nullptr;
    if (!placeholder) return false;
    int64_t type = int_of(placeholder->get("Type"), en::PlaceholderType::Body);
    return type == en::PlaceholderType::Title || type == en::PlaceholderType::CenteredTitle;
}

Gen document_style(const gen::GenObject* frame) {
    if (!frame) return nullptr;
    model::Presentation* document = model::document_of(*frame);
    return document ? held(*document, "DefaultTextStyle") : nullptr;
}

// A level of the chain: a paragraph format and the portion format it gives.
struct Level {
    Gen paragraph;
    Gen portion;
};

void add_style(std::vector<Level>& levels, const Gen& style, int32_t depth) {
    if (!style) return;
    for (const Gen& format : {level_of(style, depth), held(*style, "DefaultParagraphFormat")})
        if (format) levels.push_back({format, held(*format, "DefaultPortionFormat")});
}

// A placeholder's paragraph of that depth (its first when none has it).
void add_placeholder_text(std::vector<Level>& levels, const gen::GenObject& frame, int32_t depth) {
    Gen paragraphs = held(frame, "Paragraphs");
    if (!paragraphs) return;
    std::vector<Gen> all = items_of(*paragraphs);
    Gen chosen;
    for (const Gen& paragraph : all)
        if (depth_of(paragraph.get()) == depth) {
            chosen = paragraph;
            break;
        }
    if (!chosen) return;
    Gen portion;
    if (Gen portions = held(*chosen, "Portions")) {
        std::vector<Gen> runs = items_of(*portions);
        if (!runs.empty()) portion = held(*runs.front(), "PortionFormat");
    }
    if (!portion) portion = held(*chosen, "EndParagraphPortionFormat");
    levels.push_back({held(*chosen, "ParagraphFormat"), portion});
}

// What a frame's paragraphs at `depth` follow, nearest first: the frame's
// own text style, then for each placeholder it fills (layout, master) that
// placeholder's text style and its paragraph of the same depth, then the
// master's style for the shape and the presentation's default style.
std::vector<Level> levels_for(const gen::GenObject* frame, int32_t depth) {
    std::vector<Level> levels;
    bool own = true;
    for (const gen::GenObject* shape : shapes_for(frame)) {
        Gen f = held(*shape, "TextFrame");
        if (f) {
            if (Gen format = held(*f, "TextFrameFormat")) add_style(levels, held(*format, "TextStyle"), depth);
            if (!own) add_placeholder_text(levels, *f, depth);
        }
        own = false;
    }
    if (shapes_for(frame).empty() && frame)
        if (Gen format = held(*frame, "TextFrameFormat")) add_style(levels, held(*format, "TextStyle"), depth);
    add_style(levels, master_style(frame), depth);
    add_style(levels, document_style(frame), depth);
    return levels;
}

std::vector<Gen> portion_chain_from(const Gen& own, const gen::GenObject* paragraph) {
    std::vector<Gen> chain;
    push(chain, own);
    const gen::GenObject* frame = paragraph ? parent_of(*paragraph, kTextFrame) : nullptr;
    if (paragraph)
        if (Gen format = held(*paragraph, "ParagraphFormat")) push(chain, held(*format, "DefaultPortionFormat"));
    for (const Level& level : levels_for(frame, depth_of(paragraph))) push(chain, level.portion);
    return chain;
}

}  // namespace

gen::Value first_defined(const std::vector<Gen>& chain, const char* name) {
    for (const Gen& object : chain) {
        gen::Value value = object->get(name);
        if (defined(name, value)) return value;
    }
    return {};
}

std::vector<Gen> portion_chain(gen::GenObject& portion) {
    return portion_chain_from(held(portion, "PortionFormat"), parent_of(portion, kParagraph));
}

std::vector<Gen> paragraph_chain(gen::GenObject& paragraph) {
    std::vector<Gen> chain;
    push(chain, held(paragraph, "ParagraphFormat"));
    for (const Level& level : levels_for(parent_of(paragraph, kTextFrame), depth_of(&paragraph)))
        push(chain, level.paragraph);
    return chain;
}

std::vector<Gen> frame_chain(gen::GenObject& frame) {
    std::vector<Gen> chain;
    for (const gen::GenObject* shape : shapes_for(&frame))
        if (Gen f = held(*shape, "TextFrame")) push(chain, held(*f, "TextFrameFormat"));
    if (chain.empty()) push(chain, held(frame, "TextFrameFormat"));
    return chain;
}

// ---------------------------------------------------------------- snapshots

namespace {

struct Setting {
    const char* name;
    enum { tri, enumerated, number, font, text } kind;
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
    if (major) return {font, 44.0};
    gen::GenObject* shape = frame ? frame->owner() : nullptr;
    if (shape && held(*shape, "Placeholder")) {
        static const double body[] = {28.0, 24.0, 20.0};
        return {font, depth < 3 ? body[depth] : 18.0};
    }
    return {font, 18.0};
}

int32_t depth_of_format(const gen::GenObject& format) { return depth_of(parent_of(format, kParagraph)); }

std::vector<Gen> chain_of_portion_format(gen::GenObject& format) {
    gen::GenObject* holder = format.owner();
    Gen self = format.shared_from_this();
    if (holder && holder->type_name() == kPortion && held(*holder, "PortionFormat") == self) return portion_chain(*holder);
    if (holder && holder->type_name() == kParagraph) return portion_chain_from(self, holder);
    if (holder && holder->type_name() == kParagraphFormat)
        if (gen::GenObject* paragraph = holder->owner(); paragraph && paragraph->type_name() == kParagraph)
            return portion_chain_from(self, paragraph);
    return {self};
}

fill::Fill text_fill(const std::vector<Gen>& chain, const gen::GenObject* frame) {
    for (const Gen& format : chain)
        if (Gen fill_format = held(*format, "FillFormat")) {
            fill::Fill own = fill::format_fill(*fill_format, fill::Context{format.get(), nullptr});
            if (own.kind != fill::FillKind::not_defined && own.kind != fill::FillKind::group) return own;
        }
    fill::Fill shown;
    shown.kind = fill::FillKind::solid;
    shown.colour = fill::Argb{255, 0, 0, 0};
    const gen::GenObject* shape = frame ? frame->owner() : nullptr;
    const model::Node* node = shape ? model::node(shape) : nullptr;
    if (node && node->kind() == model::Kind::auto_shape && !held(*shape, "Placeholder"))
        shown.colour = fill::style_colour(*shape, "FontColor");
    return shown;
}

Gen snapshot_portion(const std::vector<Gen>& chain, gen::GenObject* own, const Defaults& defaults,
                     const gen::GenObject* frame) {
    static const std::vector<Setting> settings = {
        {"FontBold", Setting::tri, false},          {"FontItalic", Setting::tri, false},
        {"Kumimoji", Setting::tri, false},          {"NormaliseHeight", Setting::tri, false},
        {"ProofDisabled", Setting::tri, false},     {"IsHardUnderlineLine", Setting::tri, false},
        {"IsHardUnderlineFill", Setting::tri, false},
        {"FontUnderline", Setting::enumerated, en::TextUnderlineType::None},
        {"TextCapType", Setting::enumerated, en::TextCapType::None},
        {"StrikethroughType", Setting::enumerated, en::TextStrikethroughType::None},
        {"FontHeight", Setting::number, -1.0},      {"Escapement", Setting::number, 0.0},
        {"KerningMinimalSize", Setting::number, 0.0}, {"Spacing", Setting::number, 0.0},
        {"LatinFont", Setting::font, std::u16string()},
        {"EastAsianFont", Setting::font, std::u16string()},
        {"ComplexScriptFont", Setting::font, std::u16string()},
        {"SymbolFont", Setting::font, std::u16string(u"Symbol")},
        {"LanguageId", Setting::text, std::u16string(u"en-US")},
        {"AlternativeLanguageId", Setting::text, std::u16string()},
    };
    Gen out = gen::make_object("Velmora.Dudeze.PortionFormatEffectiveData");
    for (const Setting& s : settings) {
        gen::Value value = first_defined(chain, s.name);
        bool found = !std::holds_alternative<std::monostate>(value);
        switch (s.kind) {
            case Setting::tri: out->set(s.name, found ? int_of(value, 0) == en::NullableBool::True : std::get<bool>(s.fallback)); break;
            case Setting::enumerated: out->set(s.name, found ? value : s.fallback); break;
            case Setting::number: {
                double fallback = std::get<double>(s.fallback);
                out->set(s.name, found ? float_of(value, 0) : fallback < 0 ? defaults.height : fallback);
                break;
            }
            case Setting::font: {
                std::u16string name = std::get<std::u16string>(s.fallback);
                if (name.empty()) name = defaults.font;
                auto* font = std::get_if<ObjectPtr>(&value);
                if (font)
                    if (auto given = fonts::font_name_of(font->get()))
                        name = theme::resolve_font_reference(own ? own : (chain.empty() ? nullptr : chain.front().get()), *given);
                out->set(s.name, ObjectPtr(fonts::new_font_data(name)));
                break;
            }
            case Setting::text: {
                auto* text = std::get_if<std::u16string>(&value);
                out->set(s.name, text && !text->empty() ? *text : std::get<std::u16string>(s.fallback));
                break;
            }
        }
    }
    std::vector<uint8_t> colour(8, 0);
    for (const Gen& format : chain)
        if (Gen highlight = held(*format, "HighlightColor")) {
            gen::Value value = highlight->get("Color");
            if (auto* bytes = std::get_if<std::vector<uint8_t>>(&value); bytes && bytes->size() == 8) {
                colour = *bytes;
                break;
            }
        }
    out->set("HighlightColor", colour);
    if (own) {
        for (const char* name : {"BookmarkId", "HyperlinkClick", "HyperlinkMouseOver", "SmartTagClean"}) {
            gen::Value value = own->get(name);  // the format keeps what it holds
            if (!std::holds_alternative<std::monostate>(value)) out->set(name, value);
        }
    }
    if (!out->has("SmartTagClean")) out->set("SmartTagClean", true);
    out->set("FillFormat", ObjectPtr(fill::effective_data(text_fill(chain, frame))));
    return out;
}

Gen snapshot_paragraph(const std::vector<Gen>& chain, const std::vector<Gen>& portion_formats,
                       const gen::GenObject* frame, int32_t level = 0) {
    static const std::vector<Setting> settings = {
        {"Alignment", Setting::enumerated, en::TextAlignment::Left},
        {"FontAlignment", Setting::enumerated, en::FontAlignment::Automatic},
        {"EastAsianLineBreak", Setting::tri, false}, {"RightToLeft", Setting::tri, false},
        {"LatinLineBreak", Setting::tri, false},     {"HangingPunctuation", Setting::tri, false},
        {"SpaceWithin", Setting::number, 100.0},     {"SpaceBefore", Setting::number, 0.0},
        {"SpaceAfter", Setting::number, 0.0},        {"MarginLeft", Setting::number, 0.0},
        {"MarginRight", Setting::number, 0.0},       {"Indent", Setting::number, 0.0},
        {"DefaultTabSize", Setting::number, 72.0},
    };
    Gen out = gen::make_object("Velmora.Dudeze.ParagraphFormatEffectiveData");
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
    if (ObjectPtr tabs = tab_array(merged_tabs(chain))) out->set("Tabs", tabs);
    gen::Value depth = first_defined(chain, "Depth");
    out->set("Depth", std::holds_alternative<std::monostate>(depth) ? int64_t{level} : depth);
    const int32_t level_used = std::clamp(static_cast<int32_t>(int_of(out->get("Depth"), 0)), 0, kLevels - 1);
    out->set("DefaultPortionFormat",
             ObjectPtr(snapshot_portion(portion_formats, nullptr, defaults_for(frame, level_used), frame)));
    return out;
}

}  // namespace

Gen effective_portion(gen::GenObject& format) {
    const gen::GenObject* frame = frame_of_format(format);
    return snapshot_portion(chain_of_portion_format(format), &format, defaults_for(frame, depth_of_format(format)),
                            frame);
}

Gen effective_paragraph(gen::GenObject& format) {
    gen::GenObject* holder = format.owner();
    Gen self = format.shared_from_this();
    std::vector<Gen> chain{self};
    std::vector<Gen> portions;
    if (holder && holder->type_name() == kParagraph) {
        chain = paragraph_chain(*holder);
        portions = portion_chain_from(nullptr, holder);
    } else {
        push(portions, held(format, "DefaultPortionFormat"));
    }
    Gen out = snapshot_paragraph(chain, portions, frame_of_format(format));
    Gen bullet = held(format, "Bullet");
    if (!bullet) {  // as a first read of the format's bullet makes it
        bullet = gen::make_object("Velmora.Dudeze.BulletFormat");
        format.set("Bullet", ObjectPtr(bullet));
    }
    out->set("Bullet", ObjectPtr(text_parts::effective_bullet(*bullet)));
    return out;
}

Gen effective_frame(gen::GenObject& format) {
    gen::GenObject* frame = format.owner();
    std::vector<Gen> chain{format.shared_from_this()};
    if (frame && frame->type_name() == kTextFrame) chain = frame_chain(*frame);
    static const std::vector<Setting> settings = {
        {"MarginLeft", Setting::number, 7.2},   {"MarginRight", Setting::number, 7.2},
        {"MarginTop", Setting::number, 3.6},    {"MarginBottom", Setting::number, 3.6},
        {"ColumnSpacing", Setting::number, 0.0}, {"WrapText", Setting::tri, true},
        {"CenterText", Setting::tri, false},
        {"AnchoringType", Setting::enumerated, en::TextAnchorType::Top},
        {"TextVerticalType", Setting::enumerated, en::TextVerticalType::Horizontal},
        {"AutofitType", Setting::enumerated, en::TextAutofitType::None},
        {"ColumnCount", Setting::enumerated, int64_t{1}},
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
    out->set("TextStyle", ObjectPtr(effective_style(held(format, "TextStyle"), in_frame ? frame : nullptr)));
    return out;
}

namespace {

// What an effective style's level resolves from: the style's own level and
// default formats, then what the frame's paragraphs of that depth follow.
Gen style_snapshot(const gen::GenObject& effective, int32_t depth, bool level) {
    std::vector<Gen> chain, portions;
    Gen style = held(effective, "ResolvedStyle");
    Gen frame = held(effective, "ResolvedFrame");
    if (style) {
        for (const Gen& format : {level ? level_of(style, depth) : nullptr, held(*style, "DefaultParagraphFormat")})
            if (format) {
                chain.push_back(format);
                push(portions, held(*format, "DefaultPortionFormat"));
            }
    }
    if (frame)
        for (const Level& each : levels_for(frame.get(), depth)) {
            push(chain, each.paragraph);
            push(portions, each.portion);
        }
    return snapshot_paragraph(chain, portions, frame.get(), level ? depth : 0);
}

}  // namespace

Gen effective_style(const Gen& style, gen::GenObject* frame) {
    Gen out = gen::make_object("Velmora.Dudeze.TextStyleEffectiveData");
    gen::OwnershipPause refers;  // the snapshot refers to the style and frame, it owns neither
    out->set("ResolvedStyle", ObjectPtr(style));
    out->set("ResolvedFrame", ObjectPtr(frame ? frame->shared_from_this() : nullptr));
    out->set("DefaultParagraphFormat", ObjectPtr(style_snapshot(*out, 0, false)));
    return out;
}

Gen effective_style_level(const gen::GenObject& effective, int32_t index) {
    if (index < 0 || index >= kLevels) slides::index_out_of_range();
    return style_snapshot(effective, index, true);
}

Gen style_level(gen::GenObject& style, int32_t index) {
    if (index < 0 || index >= kLevels) slides::index_out_of_range();
    return sub_object(style, ("Level" + std::to_string(index + 1)).c_str(), kParagraphFormat);
}

void add_master_text_styles(gen::GenObject& master) {
    for (bool title : {true, false}) {
        Gen style = sub_object(master, title ? "TitleStyle" : "BodyStyle", kTextStyle);
        for (int32_t depth = 0; depth < kLevels; ++depth) {
            Gen level = style_level(*style, depth);
            sub_object(*level, "DefaultPortionFormat", kPortionFormat)
                ->set("FontHeight", title ? 44.0 : depth < 3 ? 28.0 - 4 * depth : 18.0);
            Gen bullet = sub_object(*level, "Bullet", "Velmora.Dudeze.BulletFormat");
            if (title) {
                bullet->set("Type", en::BulletType::None);
                continue;
            }
            // a hanging bullet: 18 points in at the first level, 36 more per level
            level->set("MarginLeft", 18.0 + 36.0 * depth);
            level->set("Indent", -18.0);
            bullet->set("Type", en::BulletType::Symbol);
            bullet->set("Char", uint64_t{0x2022});
            bullet->set("Font", ObjectPtr(fonts::new_font_data(u"Arial")));
            bullet->set("IsBulletHardFont", en::NullableBool::True);
        }
    }
}

void add_unbulleted_style(gen::GenObject& shape) {
    Gen format = sub_object(*ensure_frame(shape), "TextFrameFormat", kTextFrameFormat);
    Gen style = sub_object(*format, "TextStyle", kTextStyle);
    for (int32_t depth = 0; depth < kLevels; ++depth) {
        Gen level = style_level(*style, depth);
        level->set("MarginLeft", 0.0);
        level->set("Indent", 0.0);
        sub_object(*level, "Bullet", "Velmora.Dudeze.BulletFormat")->set("Type", en::BulletType::None);
    }
}

fill::Fill effective_text_fill(gen::GenObject& portion) {
    return text_fill(portion_chain(portion), frame_of_format(portion));
}

std::u16string effective_latin_font(gen::GenObject& portion) {
    gen::Value value = first_defined(portion_chain(portion), "LatinFont");
    if (auto* object = std::get_if<ObjectPtr>(&value))
        if (auto name = fonts::font_name_of(object->get())) return theme::resolve_font_reference(&portion, *name);
    return defaults_for(frame_of_format(portion), 0).font;
}

}  // namespace velmora::standin::text

namespace {

namespace gs = velmora::standin::gen;
namespace tx = velmora::standin::text;
namespace sl = velmora::standin::slides;
using sl::guarded;
using sl::Out;

template <typename Make>
void effective(Call& call, void* handle, Out* out, Make make) {
    guarded(call, [&] { sl::set_result(out, make(*gs::self(handle))); });
}

}  // namespace

using Out = velmora::standin::gen::ObjectOutArg;

#define VELMORA_PORTION_FORMAT_EFFECTIVE \
    void call_000_GetEffective(Call& c, void* h, Out* r) { effective(c, h, r, tx::effective_portion); }
namespace velmora::standin::delegates::Velmora::Dudeze::PortionFormat {
VELMORA_PORTION_FORMAT_EFFECTIVE
void get_HyperlinkClick(Call& c, void* h, Out* r) {
    guarded(c, [&] { sl::set_result(r, tx::held(*gs::self(h), "HyperlinkClick")); });
}
void get_HyperlinkMouseOver(Call& c, void* h, Out* r) {
    guarded(c, [&] { sl::set_result(r, tx::held(*gs::self(h), "HyperlinkMouseOver")); });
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
    guarded(c, [&] { sl::set_result(r, tx::effective_style_level(*gs::self(h), i)); });
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ITextStyleEffectiveData
