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

#include "gen_text_bullets_tabs_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/text/text_effective.h"
#include "presentation/text_parts/tabs.h"
#include "presentation/text_parts/text_parts.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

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
constexpr std::size_t kArabicPeriod = 4;          // NumberedBulletStyle position
constexpr const char16_t* kBodyFont = u"+mn-lt";  // the theme's minor Latin font

int64_t type_of(const gs::GenObject& bullet) {
    return tp::int_or(bullet, prop::Type, tp::bullet_type(tp::kBulletNotDefined));
}

std::size_t position_of_type(int64_t value) {
    return tp::position_in(en::BulletType, std::size(en::BulletType), value);
}

bool hard(const gs::GenObject& bullet, const char* name) {
    return tp::int_or(bullet, name, tp::nullable_bool(tp::kNotDefined)) == tp::nullable_bool(tp::kTrue);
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
            if (Gen other = property(*level, prop::Bullet)) chain.push_back(other);
    return chain;
}

// The first value of `name` along the chain that is set and not `undefined`.
int64_t first_defined(const std::vector<Gen>& chain, const char* name, int64_t undefined, int64_t fallback) {
    for (const Gen& b : chain)
        if (int64_t v = tp::int_or(*b, name, undefined); v != undefined) return v;
    return fallback;
}

std::size_t position_of_type(int64_t value);

std::size_t resolved_type(const std::vector<Gen>& chain) {
    const int64_t not_defined = tp::bullet_type(tp::kBulletNotDefined);
    std::size_t type = position_of_type(first_defined(chain, prop::Type, not_defined, not_defined));
    return type == tp::kBulletNotDefined || type >= std::size(en::BulletType) ? tp::kBulletNone : type;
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
constexpr Numbering kNumberings[] = {
    {'1', u"", u"."}, {'a', u"", u"."},  {'A', u"", u"."}, {'1', u"", u")"},  {'1', u"", u"."}, {'i', u"(", u")"},
    {'i', u"", u")"}, {'i', u"", u"."},  {'I', u"", u"."}, {'a', u"(", u")"}, {'a', u"", u")"}, {'A', u"(", u")"},
    {'A', u"", u")"}, {'1', u"(", u")"}, {'1', u"", u""},  {'I', u"(", u")"}, {'I', u"", u")"}};

std::u16string numbered(std::size_t style, int64_t n) {
    const Numbering& form = kNumberings[style < std::size(kNumberings) ? style : kArabicPeriod];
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
    return format ? std::max<int64_t>(0, tp::int_or(*format, prop::Depth, 0)) : 0;
}

// How many numbered paragraphs at the same depth come right before this
// bullet's paragraph (deeper ones between them do not break the run).
int64_t numbered_before(const gs::GenObject& bullet) {
    gs::GenObject* format = paragraph_format_of(bullet);
    gs::GenObject* paragraph = format ? format->owner() : nullptr;
    gs::GenObject* paragraphs = paragraph ? paragraph->owner() : nullptr;
    if (!paragraphs) return 0;
    std::vector<Gen> all = objects(*paragraphs);
    std::ptrdiff_t at = position_of(*paragraphs, paragraph);
    int64_t depth = depth_of(format), count = 0;
    for (std::ptrdiff_t i = at - 1; i >= 0; --i) {
        Gen other = property(*all[static_cast<std::size_t>(i)], prop::ParagraphFormat);
        int64_t other_depth = depth_of(other.get());
        if (other_depth > depth) continue;
        Gen other_bullet = other ? property(*other, prop::Bullet) : nullptr;
        if (other_depth < depth || !other_bullet || resolved_type(chain_of(*other_bullet)) != tp::kBulletNumbered)
            break;
        ++count;
    }
    return count;
}

Gen effective(const gs::GenObject& bullet) {
    const std::vector<Gen> chain = chain_of(bullet);
    auto data = std::make_shared<gs::GenObject>("Velmora.Dudeze.BulletFormatEffectiveData");
    std::size_t type = resolved_type(chain);
    int64_t style = first_defined(chain, prop::NumberedBulletStyle, tp::numbered_style(0), tp::numbered_style(0));
    std::size_t style_at = tp::position_in(en::NumberedBulletStyle, std::size(en::NumberedBulletStyle), style);
    if (style_at == 0 || style_at >= std::size(en::NumberedBulletStyle)) style_at = kArabicPeriod;
    int64_t start = first_defined(chain, prop::NumberedBulletStartWith, kUnset, 1);
    int64_t symbol = first_defined(chain, prop::Char, kUnset, kDefaultChar);
    double height = kDefaultHeight;
    for (const Gen& b : chain)
        if (double h = tp::float_or(*b, prop::Height, std::nan("")); !std::isnan(h)) {
            height = h;
            break;
        }
    Gen font;
    for (const Gen& b : chain)
        if ((font = property(*b, prop::Font))) break;
    const int64_t not_defined = tp::nullable_bool(tp::kNotDefined), yes = tp::nullable_bool(tp::kTrue);
    bool hard_colour = first_defined(chain, prop::IsBulletHardColor, not_defined, not_defined) == yes;
    bool hard_font = first_defined(chain, prop::IsBulletHardFont, not_defined, not_defined) == yes;

    std::u16string shown;
    if (type == tp::kBulletSymbol) shown.push_back(static_cast<char16_t>(symbol));
    if (type == tp::kBulletNumbered) shown = numbered(style_at, start + numbered_before(bullet));

    data->set(prop::Type, tp::bullet_type(type));
    data->set(prop::Char, static_cast<uint64_t>(symbol));
    data->set(prop::ActualBulletValue, shown);
    data->set(prop::Font, ObjectPtr(font ? font->copy_alone() : velmora::standin::fonts::new_font_data(kBodyFont)));
    data->set(prop::Height, height);
    data->set(prop::NumberedBulletStartWith, start);
    data->set(prop::NumberedBulletStyle, tp::numbered_style(style_at));
    // A hard colour is the nearest bullet's with one; otherwise the text's default, black.
    fill::Argb colour;
    for (const Gen& b : chain)
        if (Gen format = property(*b, prop::Color); format && hard(*b, prop::IsBulletHardColor)) {
            colour = fill::effective_colour(*format);
            break;
        }
    data->set(prop::Color, std::vector<uint8_t>{colour.a, colour.r, colour.g, colour.b, 0, 0, 0, 0});
    data->set(prop::IsBulletHardColor, hard_colour);
    data->set(prop::IsBulletHardFont, hard_font);
    return data;
}

}  // namespace

namespace velmora::standin::text_parts {
Gen effective_bullet(const gen::GenObject& bullet) { return effective(bullet); }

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
        std::size_t type = position_of_type(type_of(*bullet));
        if (!format || type == tp::kBulletNotDefined || type == tp::kBulletNone) return;
        format->set(prop::MarginLeft, kIndentStep * static_cast<double>(depth_of(format) + 1));
        format->set(prop::Indent, -kIndentStep);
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
        call, 0, [&] { return static_cast<uint16_t>(tp::int_or(*gs::self(handle), prop::Char, kDefaultChar)); });
}

void get_Font(Call& call, void* handle, Out* result) {
    guarded(call, [&] { set_result(result, property(*gs::self(handle), prop::Font)); });
}

float get_Height(Call& call, void* handle) {
    return guarded<float>(call, 0.0f, [&] {
        return static_cast<float>(tp::float_or(*gs::self(handle), prop::Height, std::numeric_limits<double>::quiet_NaN()));
    });
}

int16_t get_NumberedBulletStartWith(Call& call, void* handle) {
    return guarded<int16_t>(
        call, 0, [&] { return static_cast<int16_t>(tp::int_or(*gs::self(handle), prop::NumberedBulletStartWith, 1)); });
}

int8_t get_NumberedBulletStyle(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        return static_cast<int8_t>(tp::int_or(*gs::self(handle), prop::NumberedBulletStyle, tp::numbered_style(0)));
    });
}

int8_t get_IsBulletHardColor(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        return static_cast<int8_t>(
            tp::int_or(*gs::self(handle), prop::IsBulletHardColor, tp::nullable_bool(tp::kNotDefined)));
    });
}

int8_t get_IsBulletHardFont(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        return static_cast<int8_t>(
            tp::int_or(*gs::self(handle), prop::IsBulletHardFont, tp::nullable_bool(tp::kNotDefined)));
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
