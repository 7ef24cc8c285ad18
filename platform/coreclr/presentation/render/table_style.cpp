// Table style presets drawn in outline from the theme's colours: each
// preset's whole-table, banded and first/last row and column fills (an
// accent colour, its tints and shades, or the dark and light theme
// colours), and whether its text is light there. Parts apply in the order
// whole table, vertical bands, horizontal bands, last column, first column,
// last row, first row, the later over the earlier.
#include "presentation/render/table_style.h"

#include <iterator>
#include <string>

#include "gen_tables_media_enums_delegates.h"

namespace velmora::standin::render {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;

enum class Style : uint8_t { none, grid, light1, light2, light3, medium1, medium2, medium3, medium4, dark1, dark2, themed1, themed2 };

struct Preset {
    Style style;
    uint8_t accent;  // 0: the dark theme colour, else Accent1..6
    uint8_t second;  // the first row's accent of a dark style 2
};

// In the order of the TableStylePreset members.
constexpr Preset kPresets[] = {
    {Style::none, 0, 0},    {Style::none, 0, 0},    {Style::medium2, 1, 0}, {Style::medium2, 0, 0},
    {Style::none, 0, 0},    {Style::themed1, 1, 0}, {Style::themed1, 2, 0}, {Style::themed1, 3, 0},
    {Style::themed1, 4, 0}, {Style::themed1, 5, 0}, {Style::themed1, 6, 0}, {Style::grid, 0, 0},
    {Style::themed2, 1, 0}, {Style::themed2, 2, 0}, {Style::themed2, 3, 0}, {Style::themed2, 4, 0},
    {Style::themed2, 5, 0}, {Style::themed2, 6, 0}, {Style::light1, 0, 0},  {Style::light1, 1, 0},
    {Style::light1, 2, 0},  {Style::light1, 3, 0},  {Style::light1, 4, 0},  {Style::light2, 5, 0},
    {Style::light1, 6, 0},  {Style::light2, 0, 0},  {Style::light2, 1, 0},  {Style::light2, 2, 0},
    {Style::light2, 3, 0},  {Style::medium2, 3, 0}, {Style::medium2, 4, 0}, {Style::medium2, 5, 0},
    {Style::light2, 6, 0},  {Style::light2, 4, 0},  {Style::light3, 0, 0},  {Style::light3, 1, 0},
    {Style::medium2, 2, 0}, {Style::light3, 2, 0},  {Style::light3, 3, 0},  {Style::light3, 4, 0},
    {Style::light3, 5, 0},  {Style::light3, 6, 0},  {Style::medium1, 0, 0}, {Style::medium1, 1, 0},
    {Style::medium1, 2, 0}, {Style::medium1, 3, 0}, {Style::medium1, 4, 0}, {Style::medium1, 5, 0},
    {Style::medium1, 6, 0}, {Style::medium2, 6, 0}, {Style::medium3, 0, 0}, {Style::medium3, 1, 0},
    {Style::medium3, 2, 0}, {Style::medium3, 3, 0}, {Style::medium3, 4, 0}, {Style::medium3, 5, 0},
    {Style::medium3, 6, 0}, {Style::medium4, 0, 0}, {Style::medium4, 1, 0}, {Style::medium4, 2, 0},
    {Style::medium4, 3, 0}, {Style::medium4, 4, 0}, {Style::medium4, 5, 0}, {Style::medium4, 6, 0},
    {Style::dark1, 0, 0},   {Style::dark1, 1, 0},   {Style::dark1, 2, 0},   {Style::dark1, 3, 0},
    {Style::dark1, 4, 0},   {Style::dark1, 5, 0},   {Style::dark1, 6, 0},   {Style::dark2, 0, 0},
    {Style::dark2, 1, 2},   {Style::dark2, 3, 4},   {Style::dark2, 5, 6},   {Style::light1, 5, 0},
};
static_assert(std::size(kPresets) == std::size(en::TableStylePreset), "one preset per member");

bool flag(const gen::GenObject& table, const char* name) {
    gen::Value v = table.get(name);
    auto* b = std::get_if<bool>(&v);
    return b && *b;
}

struct Palette {
    fill::Context context;
    fill::Argb slot(uint8_t accent) const {
        std::string name = accent ? "Accent" + std::to_string(accent) : std::string("Dark1");
        return fill::theme_colour(name.c_str(), context);
    }
    fill::Argb light() const { return fill::theme_colour("Light1", context); }
    // A tint keeps that share of the colour over white; a shade that share over black.
    static fill::Argb mixed(const fill::Argb& c, double share, bool over_white) {
        auto part = [&](uint8_t v) {
            double x = over_white ? 255 - (255 - v) * share : v * share;
            return static_cast<uint8_t>(x + 0.5);
        };
        return fill::Argb{255, part(c.r), part(c.g), part(c.b)};
    }
};

using Parts = StyleParts;
enum {
    whole = kWholeTable,
    band = kBand,
    first_row = kFirstRow,
    last_row = kLastRow,
    first_col = kFirstColumn,
    last_col = kLastColumn
};

Parts parts_of(const Preset& p, const Palette& palette) {
    Parts out;
    fill::Argb a = palette.slot(p.accent);
    auto put = [&](int part, fill::Argb c, bool light_text = false) {
        out.fills[part] = c, out.set[part] = true, out.light[part] = light_text;
    };
    auto tint = [&](double share) { return Palette::mixed(a, share, true); };
    auto shade = [&](double share) { return Palette::mixed(a, share, false); };
    switch (p.style) {
        case Style::none: case Style::grid: break;
        case Style::light1: put(band, tint(0.2)); break;
        case Style::light2: put(first_row, a, true); break;
        case Style::light3: put(band, tint(0.2)); break;
        case Style::medium1:
            put(whole, palette.light()), put(band, tint(0.2)), put(first_row, a, true);
            break;
        case Style::medium2:
            put(whole, tint(0.2)), put(band, tint(0.4));
            for (int part : {first_row, last_row, first_col, last_col}) put(part, a, true);
            break;
        case Style::medium3:
            put(whole, palette.light()), put(band, Palette::mixed(palette.slot(0), 0.2, true)), put(first_row, a, true);
            put(first_col, a, true), put(last_col, a, true);
            break;
        case Style::medium4:
            put(whole, tint(0.2)), put(band, tint(0.4)), put(first_row, tint(0.2)), put(last_row, tint(0.2));
            break;
        case Style::dark1:
            put(whole, p.accent ? shade(0.8) : tint(0.75), true), put(band, p.accent ? shade(0.6) : tint(0.6), true);
            put(first_row, palette.slot(0), true), put(last_row, palette.slot(0), true);
            put(first_col, p.accent ? shade(0.6) : tint(0.5), true), put(last_col, p.accent ? shade(0.6) : tint(0.5), true);
            break;
        case Style::dark2:
            put(whole, tint(0.2)), put(band, tint(0.4)), put(first_row, palette.slot(p.second ? p.second : 0), true);
            put(last_row, tint(0.5));
            break;
        case Style::themed1: put(band, tint(0.4)), put(first_row, a, true); break;
        case Style::themed2:
            put(whole, a, true), put(band, tint(0.8), true), put(first_row, a, true);
            break;
    }
    return out;
}


// The preset of the table's StylePreset (null: none set, or no member).
const Preset* preset_of(const gen::GenObject& table) {
    gen::Value v = table.get("StylePreset");
    auto* preset = std::get_if<int64_t>(&v);
    if (!preset) return nullptr;
    for (std::size_t i = 0; i < std::size(en::TableStylePreset); ++i)
        if (en::TableStylePreset[i] == *preset) return &kPresets[i];
    return nullptr;
}

}  // namespace

GridLine style_grid(const gen::GenObject& table) {
    const Preset* p = preset_of(table);
    if (!p) return {};
    Palette palette{fill::Context{&table, nullptr}};
    switch (p->style) {
        case Style::grid: return {};
        case Style::light2: case Style::light3: case Style::medium1: case Style::medium4: case Style::themed1:
            return {true, palette.slot(p->accent)};
        case Style::medium2: case Style::themed2: return {true, palette.light()};
        default: return {false, {}};
    }
}

bool style_parts(const gen::GenObject& table, StyleParts& out) {
    const Preset* p = preset_of(table);
    if (!p) return false;
    Palette palette{fill::Context{&table, nullptr}};
    out = parts_of(*p, palette);
    out.text = palette.light();
    out.grid = style_grid(table);
    return true;
}

StyledCell styled_cell(const gen::GenObject& table, std::size_t r, std::size_t c, std::size_t rows,
                       std::size_t columns) {
    const Preset* p = preset_of(table);
    if (!p || p->style == Style::none || p->style == Style::grid) return {};
    Palette palette{fill::Context{&table, nullptr}};
    Parts parts = parts_of(*p, palette);
    bool fr = flag(table, "FirstRow"), lr = flag(table, "LastRow"), fc = flag(table, "FirstCol"), lc = flag(table, "LastCol");
    StyledCell out;
    auto apply = [&](int part) {
        if (!parts.set[part]) return;
        out.filled = true, out.colour = parts.fills[part], out.light_text = parts.light[part];
    };
    out.text = palette.light();
    apply(whole);
    // The odd bands, counted after a first row or column the flags set apart.
    if (flag(table, "VerticalBanding") && (c - (fc ? 1 : 0)) % 2 == 0 && !(fc && c == 0)) apply(band);
    if (flag(table, "HorizontalBanding") && (r - (fr ? 1 : 0)) % 2 == 0 && !(fr && r == 0)) apply(band);
    if (lc && c + 1 == columns) apply(last_col);
    if (fc && c == 0) apply(first_col);
    if (lr && r + 1 == rows) apply(last_row);
    if (fr && r == 0) apply(first_row);
    return out;
}

}  // namespace velmora::standin::render
