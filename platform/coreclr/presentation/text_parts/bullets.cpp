// Bullet formats as .NET keeps them: what is never set reads as not
// defined; the effective bullet resolves each value through the bullets of
// the paragraph's levels, then the defaults, and gives the text the bullet
// shows (its symbol, or the paragraph's number in its numbering style,
// counted over the paragraphs before it at its depth) and its colour;
// applying the default indents gives a bulleted paragraph a hanging indent.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <unordered_map>

#include "gen/member_table.h"
#include "gen_text_bullets_tabs_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/text/text_effective.h"
#include "presentation/text_parts/tabs.h"
#include "presentation/text_parts/text_parts.h"
#include "presentation/theme/theme_model.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace tp = velmora::standin::text_parts;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace fill = velmora::standin::fill;
using namespace velmora::standin::slides;
using velmora::standin::model::objects;
using velmora::standin::model::position_of;
using velmora::standin::model::property;

constexpr int64_t kDefaultChar = 0x2022;          // the bullet sign
constexpr double kDefaultHeight = 100.0;          // per cent of the text
constexpr double kIndentStep = 27.0;              // points per level of a hanging indent
constexpr const char16_t* kBodyFont = u"+mn-lt";  // the theme's minor Latin font

int64_t type_of(const gs::GenObject& bullet) {
    return model::get(bullet, of::BulletFormat::Type);
}

bool has_hard_colour(const gs::GenObject& bullet) {
    return model::get(bullet, of::BulletFormat::IsBulletHardColor) == en::NullableBool::True;
}

// ---------------------------------------------------------------- the levels

constexpr int64_t kUnset = std::numeric_limits<int64_t>::min();

// The bullet formats a bullet's values come from, nearest first: its own,
// then those of the paragraph formats its paragraph's settings come from
// (the text styles' levels of its depth and the placeholders it fills).
std::vector<Gen> chain_of(const gs::GenObject& bullet) {
    std::vector<Gen> chain{std::const_pointer_cast<gs::GenObject>(bullet.shared_from_this())};
    gs::GenObject* format = bullet.owner();
    gs::GenObject* paragraph = format ? format->owner() : nullptr;
    if (!paragraph || paragraph->type_name() != velmora::standin::text::kParagraph) return chain;
    for (const Gen& level : velmora::standin::text::paragraph_chain(*paragraph))
        if (level.get() != format)
            if (Gen other = model::get(*level, field::Bullet)) chain.push_back(other);
    return chain;
}

// The bullets of a paragraph's levels, nearest first (its own format's, if it has one).
std::vector<Gen> paragraph_bullets(gs::GenObject& paragraph) {
    std::vector<Gen> chain;
    for (const Gen& level : velmora::standin::text::paragraph_chain(paragraph))
        if (Gen bullet = model::get(*level, field::Bullet)) chain.push_back(bullet);
    return chain;
}

// The first value of `name` along the chain that is set and not `undefined`.
template <typename Field>
int64_t first_defined(const std::vector<Gen>& chain, Field field, int64_t undefined, int64_t fallback) {
    for (const Gen& b : chain)
        if (auto v = static_cast<int64_t>(model::get_or(*b, field, undefined)); v != undefined) return v;
    return fallback;
}

// The BulletType member of the nearest bullet that defines one (None: none does).
int64_t resolved_type(const std::vector<Gen>& chain) {
    const int64_t not_defined = en::BulletType::NotDefined;
    int64_t type = first_defined(chain, of::BulletFormat::Type, not_defined, not_defined);
    return type == not_defined || !gs::is_member(en::BulletType, type) ? en::BulletType::None : type;
}

// ---------------------------------------------------------------- numbering

std::u16string arabic(int64_t n) {
    std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string alpha(int64_t n, bool upper) {
    if (n < 1) return arabic(n);
    std::u16string out;  // a, b, ... z, aa, bb, ...
    char16_t letter = static_cast<char16_t>((upper ? u'A' : u'a') + (n - 1) % 26);
    out.assign(static_cast<std::size_t>((n - 1) / 26 + 1), letter);
    return out;
}

std::u16string roman(int64_t n, bool upper) {
    if (n < 1 || n > 3999) return arabic(n);
    static const struct {
        int value;
        const char* lower;
    } kDigits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
                   {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    std::u16string out;
    for (const auto& digit : kDigits)
        for (; n >= digit.value; n -= digit.value)
            for (const char* c = digit.lower; *c; ++c)
                out.push_back(static_cast<char16_t>(upper ? *c - 'a' + 'A' : *c));
    return out;
}

// How each numbering style writes a number: its digits, then what stands
// around them (by style position; the others write arabic digits and a period).
struct Numbering {
    char digits;  // '1' arabic, 'a' / 'A' letters, 'i' / 'I' roman
    const char16_t* before;
    const char16_t* after;
};
// The numbering of each NumberedBulletStyle member drawn (any other numbers as BulletArabicPeriod).
constexpr gs::MemberRow<Numbering> kNumberings[] = {
    {en::NumberedBulletStyle::BulletAlphaLCPeriod, {'a', u"", u"."}},
    {en::NumberedBulletStyle::BulletAlphaUCPeriod, {'A', u"", u"."}},
    {en::NumberedBulletStyle::BulletArabicParenRight, {'1', u"", u")"}},
    {en::NumberedBulletStyle::BulletArabicPeriod, {'1', u"", u"."}},
    {en::NumberedBulletStyle::BulletRomanLCParenBoth, {'i', u"(", u")"}},
    {en::NumberedBulletStyle::BulletRomanLCParenRight, {'i', u"", u")"}},
    {en::NumberedBulletStyle::BulletRomanLCPeriod, {'i', u"", u"."}},
    {en::NumberedBulletStyle::BulletRomanUCPeriod, {'I', u"", u"."}},
    {en::NumberedBulletStyle::BulletAlphaLCParenBoth, {'a', u"(", u")"}},
    {en::NumberedBulletStyle::BulletAlphaLCParenRight, {'a', u"", u")"}},
    {en::NumberedBulletStyle::BulletAlphaUCParenBoth, {'A', u"(", u")"}},
    {en::NumberedBulletStyle::BulletAlphaUCParenRight, {'A', u"", u")"}},
    {en::NumberedBulletStyle::BulletArabicParenBoth, {'1', u"(", u")"}},
    {en::NumberedBulletStyle::BulletArabicPlain, {'1', u"", u""}},
    {en::NumberedBulletStyle::BulletRomanUCParenBoth, {'I', u"(", u")"}},
    {en::NumberedBulletStyle::BulletRomanUCParenRight, {'I', u"", u")"}},
};

std::u16string numbered(int64_t style, int64_t n) {
    const Numbering* drawn = gs::member_row(kNumberings, style);
    const Numbering& form = drawn ? *drawn : *gs::member_row(kNumberings, en::NumberedBulletStyle::BulletArabicPeriod);
    std::u16string digits;
    switch (form.digits) {
        case 'a':
            digits = alpha(n, false);
            break;
        case 'A':
            digits = alpha(n, true);
            break;
        case 'i':
            digits = roman(n, false);
            break;
        case 'I':
            digits = roman(n, true);
            break;
        default:
            digits = arabic(n);
    }
    return form.before + digits + form.after;
}

// The paragraph format and paragraph a bullet format belongs to (null: none).
gs::GenObject* paragraph_format_of(const gs::GenObject& bullet) { return bullet.owner(); }

// A depth never set (or "not defined", below 0) is the first level.
int64_t depth_of(const gs::GenObject* format) {
    return format ? std::max<int64_t>(0, model::get(*format, of::IParagraphFormat::Depth)) : 0;
}

bool numbered_paragraph(const gs::GenObject* format) {
    Gen bullet = format ? model::get(*format, field::Bullet) : nullptr;
    return bullet && resolved_type(chain_of(*bullet)) == en::BulletType::Numbered;
}

// The numbering of a pass: for each collection numbered, each paragraph's
// count of numbered paragraphs before it.
struct NumberingMemo {
    std::unordered_map<const gs::GenObject*, std::unordered_map<const gs::GenObject*, int64_t>> counts;
};
thread_local NumberingMemo* g_numbering = nullptr;

// Every paragraph's count in one walk: the run of numbered paragraphs open
// at each depth; a paragraph ends the runs deeper than its own.
std::unordered_map<const gs::GenObject*, int64_t> number_all(const gs::GenObject& paragraphs) {
    std::unordered_map<const gs::GenObject*, int64_t> out;
    std::map<int64_t, int64_t> runs;
    for (const Gen& paragraph : objects(paragraphs)) {
        Gen format = model::get(*paragraph, field::ParagraphFormat);
        const int64_t depth = depth_of(format.get());
        runs.erase(runs.upper_bound(depth), runs.end());
        int64_t& run = runs[depth];
        out[paragraph.get()] = run;
        run = numbered_paragraph(format.get()) ? run + 1 : 0;
    }
    return out;
}

// How many numbered paragraphs at the same depth come right before this
// bullet's paragraph (deeper ones between them do not break the run).
int64_t numbered_before(const gs::GenObject& bullet) {
    gs::GenObject* format = paragraph_format_of(bullet);
    gs::GenObject* paragraph = format ? format->owner() : nullptr;
    gs::GenObject* paragraphs = paragraph ? paragraph->owner() : nullptr;
    if (!paragraphs) return 0;
    if (g_numbering) {
        auto held = g_numbering->counts.find(paragraphs);
        if (held == g_numbering->counts.end()) held = g_numbering->counts.emplace(paragraphs, number_all(*paragraphs)).first;
        auto found = held->second.find(paragraph);
        return found == held->second.end() ? 0 : found->second;
    }
    std::vector<Gen> all = objects(*paragraphs);
    std::ptrdiff_t at = position_of(*paragraphs, paragraph);
    int64_t depth = depth_of(format), count = 0;
    for (std::ptrdiff_t i = at - 1; i >= 0; --i) {
        Gen other = model::get(*all[static_cast<std::size_t>(i)], field::ParagraphFormat);
        int64_t other_depth = depth_of(other.get());
        if (other_depth > depth) continue;
        if (other_depth < depth || !numbered_paragraph(other.get())) break;
        ++count;
    }
    return count;
}

// The colour format of the nearest bullet whose colour is its own (null: none).
Gen hard_colour_of(const std::vector<Gen>& chain) {
    for (const Gen& b : chain)
        if (Gen format = model::get(*b, of::BulletFormat::Color); format && has_hard_colour(*b)) return format;
    return nullptr;
}

// The numbering style the chain gives (arabic with a period when none does).
int64_t numbering_style(const std::vector<Gen>& chain) {
    const int64_t undefined_style = en::NumberedBulletStyle::NotDefined;
    int64_t style = first_defined(chain, field::NumberedBulletStyle, undefined_style, undefined_style);
    return style == undefined_style || !gs::is_member(en::NumberedBulletStyle, style)
               ? en::NumberedBulletStyle::BulletArabicPeriod
               : style;
}

double height_of(const std::vector<Gen>& chain) {
    for (const Gen& b : chain)
        if (double h = model::get_or(*b, of::BulletFormat::Height, std::nan("")); !std::isnan(h)) return h;
    return kDefaultHeight;
}

// The nearest font of the chain that names a family (null: none).
Gen own_font(const std::vector<Gen>& chain) {
    for (const Gen& b : chain)
        if (Gen font = model::get(*b, field::Font))
            if (std::optional<std::u16string> name = velmora::standin::fonts::font_name_of(font.get()); name && !name->empty())
                return font;
    return nullptr;
}

// The font of the text a bullet stands before, as its paragraph's first
// portion is drawn in it (a standalone bullet's: the theme's body font).
Gen text_font(const gs::GenObject& bullet) {
    gs::GenObject* format = paragraph_format_of(bullet);
    gs::GenObject* paragraph = format ? format->owner() : nullptr;
    Gen portions = paragraph && paragraph->type_name() == velmora::standin::text::kParagraph
                       ? model::get(*paragraph, field::Portions)
                       : nullptr;
    std::vector<Gen> all = portions ? objects(*portions) : std::vector<Gen>{};
    return velmora::standin::fonts::new_font_data(
        all.empty() ? std::u16string(kBodyFont) : velmora::standin::text::effective_latin_font(*all.front()));
}

// The nearest picture of the chain that holds a stored picture (null: none).
Gen picture_of(const std::vector<Gen>& chain) {
    for (const Gen& b : chain)
        if (Gen picture = model::get(*b, field::Picture))
            if (model::get(*picture, field::Image)) return picture;
    return nullptr;
}

// The paragraph a bullet format's paragraph format belongs to (null: none).
gs::GenObject* paragraph_of(const gs::GenObject& bullet) {
    gs::GenObject* format = paragraph_format_of(bullet);
    gs::GenObject* paragraph = format ? format->owner() : nullptr;
    return paragraph && paragraph->type_name() == velmora::standin::text::kParagraph ? paragraph : nullptr;
}

// The bullet drawn from the bullets of `chain`, nearest first; a font
// reference resolves through `paragraph` (null: a standalone bullet).
tp::DrawnBullet drawn_of(const std::vector<Gen>& chain, gs::GenObject* paragraph) {
    tp::DrawnBullet drawn;
    drawn.type = resolved_type(chain);
    drawn.symbol = static_cast<char16_t>(first_defined(chain, field::Char, kUnset, kDefaultChar));
    drawn.style = numbering_style(chain);
    drawn.start = first_defined(chain, field::NumberedBulletStartWith, kUnset, 1);
    drawn.height = height_of(chain);
    const int64_t unset = en::NullableBool::NotDefined, yes = en::NullableBool::True;
    if (first_defined(chain, of::BulletFormat::IsBulletHardFont, unset, unset) == yes)
        if (Gen font = own_font(chain))
            drawn.font = velmora::standin::theme::resolve_font_reference(paragraph, *velmora::standin::fonts::font_name_of(font.get()));
    if (drawn.type == en::BulletType::Picture)
        if ((drawn.picture = picture_of(chain))) drawn.image = model::get(*drawn.picture, field::Image);
    if (first_defined(chain, of::BulletFormat::IsBulletHardColor, unset, unset) == yes)
        drawn.colour = hard_colour_of(chain);
    return drawn;
}

// The fill a bullet is drawn in: its own colour, else its paragraph's first
// run's text fill (black for a bullet with no text).
fill::Fill drawn_fill(const tp::DrawnBullet& drawn, gs::GenObject* paragraph) {
    fill::Fill shown;
    shown.kind = fill::FillKind::solid;
    if (drawn.colour) {
        shown.colour = fill::effective_colour(*drawn.colour);
        return shown;
    }
    Gen portions = paragraph ? model::get(*paragraph, field::Portions) : nullptr;
    std::vector<Gen> all = portions ? objects(*portions) : std::vector<Gen>{};
    return all.empty() ? shown : velmora::standin::text::effective_text_fill(*all.front());
}

Gen effective(const gs::GenObject& bullet) {
    const std::vector<Gen> chain = chain_of(bullet);
    auto data = std::make_shared<gs::GenObject>("Velmora.Dudeze.BulletFormatEffectiveData");
    const int64_t type = resolved_type(chain);
    const int64_t style = numbering_style(chain);
    int64_t start = first_defined(chain, field::NumberedBulletStartWith, kUnset, 1);
    int64_t symbol = first_defined(chain, field::Char, kUnset, kDefaultChar);
    const double height = height_of(chain);
    const int64_t not_defined = en::NullableBool::NotDefined, yes = en::NullableBool::True;
    const bool hard_colour = first_defined(chain, of::BulletFormat::IsBulletHardColor, not_defined, not_defined) == yes;
    bool hard_font = first_defined(chain, of::BulletFormat::IsBulletHardFont, not_defined, not_defined) == yes;
    const Gen font = hard_font ? own_font(chain) : nullptr;

    std::u16string shown;
    if (type == en::BulletType::Symbol) shown.push_back(static_cast<char16_t>(symbol));
    if (type == en::BulletType::Numbered) shown = numbered(style, start + numbered_before(bullet));

    model::set(*data, of::IBulletFormatEffectiveData::Type, type);
    model::set(*data, field::Char, static_cast<uint64_t>(symbol));
    model::set(*data, field::ActualBulletValue, shown);
    model::set(*data, field::Font, ObjectPtr(font ? font->copy_alone() : text_font(bullet)));
    model::set(*data, of::IBulletFormatEffectiveData::Height, height);
    model::set(*data, field::NumberedBulletStartWith, start);
    model::set(*data, field::NumberedBulletStyle, style);
    // What is drawn: the colour and fill of the bullet's own colour, else of
    // its text (black when the text's fill is not solid), and its picture.
    gs::GenObject* paragraph = paragraph_of(bullet);
    const tp::DrawnBullet drawn = paragraph ? tp::drawn_bullet(*paragraph) : drawn_of(chain, nullptr);
    const fill::Fill drawn_in = drawn_fill(drawn, paragraph);
    const fill::Argb colour = drawn_in.kind == fill::FillKind::solid ? drawn_in.colour : fill::Argb{};
    data->set(prop::Color, std::vector<uint8_t>{colour.a, colour.r, colour.g, colour.b, 0, 0, 0, 0});
    model::set(*data, field::FillFormat, ObjectPtr(fill::effective_data(drawn_in)));
    fill::Fill picture;
    picture.kind = drawn.picture ? fill::FillKind::picture : fill::FillKind::not_defined;
    picture.picture = drawn.picture;
    Gen picture_fill = model::get(*fill::effective_data(picture), field::PictureFillFormat);
    model::set(*data, field::Picture, ObjectPtr(model::get(*picture_fill, field::Picture)));
    model::set(*data, of::IBulletFormatEffectiveData::IsBulletHardColor, hard_colour);
    model::set(*data, of::IBulletFormatEffectiveData::IsBulletHardFont, hard_font);
    return data;
}

}  // namespace

namespace velmora::standin::text_parts {
Gen effective_bullet(const gen::GenObject& bullet) { return effective(bullet); }

DrawnBullet drawn_bullet(gen::GenObject& paragraph) { return drawn_of(paragraph_bullets(paragraph), &paragraph); }

std::u16string numbered_text(int64_t style, int64_t number) { return numbered(style, number); }

NumberingPass::NumberingPass() {
    if (g_numbering) return;
    g_numbering = new NumberingMemo;
    m_active = true;
}

NumberingPass::~NumberingPass() {
    if (!m_active) return;
    delete g_numbering;
    g_numbering = nullptr;
}

namespace {

ObjectPtr effective_tabs(const std::vector<Gen>& chain) { return tab_array(merged_tabs(chain)); }

const bool paragraph_parts_registered = (text::register_paragraph_parts({&effective_tabs, &effective_bullet}), true);

}  // namespace
}  // namespace velmora::standin::text_parts

namespace velmora::standin::delegates::Velmora::Dudeze::BulletFormat {

void call_000_ApplyDefaultParagraphIndentsShifts(Call& call, void* handle) {
    guarded(call, [&] {
        Gen bullet = gs::self(handle);
        gs::GenObject* format = paragraph_format_of(*bullet);
        const int64_t type = type_of(*bullet);
        if (!format || type == en::BulletType::NotDefined || type == en::BulletType::None) return;
        model::set(*format, field::MarginLeft, kIndentStep * static_cast<double>(depth_of(format) + 1));
        model::set(*format, field::Indent, -kIndentStep);
    });
}

void call_000_GetEffective(Call& call, void* handle, Out* result) {
    guarded(call, [&] { set_result(result, effective(*gs::self(handle))); });
}

int8_t get_Type(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] { return static_cast<int8_t>(type_of(*gs::self(handle))); });
}

uint16_t get_Char(Call& call, void* handle) {
    return guarded<uint16_t>(
        call, 0, [&] { return static_cast<uint16_t>(model::get_or(*gs::self(handle), field::Char, kDefaultChar)); });
}

void get_Font(Call& call, void* handle, Out* result) {
    guarded(call, [&] { set_result(result, model::get(*gs::self(handle), field::Font)); });
}

float get_Height(Call& call, void* handle) {
    return guarded<float>(call, 0.0f, [&] {
        return static_cast<float>(model::get_or(*gs::self(handle), of::BulletFormat::Height, std::numeric_limits<double>::quiet_NaN()));
    });
}

int16_t get_NumberedBulletStartWith(Call& call, void* handle) {
    return guarded<int16_t>(
        call, 0, [&] { return static_cast<int16_t>(model::get_or(*gs::self(handle), field::NumberedBulletStartWith, 1)); });
}

int8_t get_NumberedBulletStyle(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        return static_cast<int8_t>(model::get(*gs::self(handle), field::NumberedBulletStyle));
    });
}

int8_t get_IsBulletHardColor(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        return static_cast<int8_t>(
            model::get(*gs::self(handle), of::BulletFormat::IsBulletHardColor));
    });
}

int8_t get_IsBulletHardFont(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        return static_cast<int8_t>(
            model::get(*gs::self(handle), of::BulletFormat::IsBulletHardFont));
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::BulletFormat

namespace velmora::standin::delegates::Velmora::Dudeze::IBulletFormatEffectiveData {

// The effective colour's record: a, r, g, b, then the state word (0: made
// from components).
void get_Color(Call& call, void* handle, void* result) {
    guarded(call, [&] {
        gs::Value record = gs::self(handle)->get(prop::Color);
        auto* bytes = std::get_if<std::vector<uint8_t>>(&record);
        const uint8_t black[8] = {255, 0, 0, 0, 0, 0, 0, 0};
        std::memcpy(result, bytes && bytes->size() == 8 ? bytes->data() : black, 8);
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::IBulletFormatEffectiveData
