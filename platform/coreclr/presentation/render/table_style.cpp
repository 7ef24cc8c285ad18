// Table styles: a package's own, as its presentation holds them, and
// presets from the theme's colours: each preset's whole-table,
// banded and first/last row and column fills (an accent colour, its tints
// and shades, or the dark and light theme colours), their text colour and
// weight, the table's outside and inside lines and the rules that set the
// first and last rows and columns apart. Parts apply in the order
// whole table, vertical bands, horizontal bands, last column, first column,
// last row, first row, the later over the earlier.
#include "presentation/render/table_style.h"

#include <iterator>
#include <string>

#include "gen/member_table.h"
#include "presentation/fill/fill_model.h"
#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_tables_media_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace velmora::standin::render {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace model = velmora::standin::model;
using model::Gen;
namespace of = velmora::standin::of;

// The look of a preset apart from its colour: presets that differ just in accent share one value
// here, and parts_of has one case for each.
enum class Style : uint8_t { none, grid, light1, light2, light3, medium1, medium2, medium3, medium4, dark1, dark2, themed1, themed2 };

// One row of the preset table. Both numbers go to Palette::slot, so 0 means the dark theme colour
// in either; parts_of reads the second one for dark2 alone.
struct Preset {
    Style style;
    uint8_t accent;  // 0: the dark theme colour, else Accent1..6
    uint8_t second;  // the first row's accent of a dark style 2
};

// The preset of each TableStylePreset member.
constexpr gen::MemberRow<Preset> kPresets[] = {
    {en::TableStylePreset::Custom, {Style::none, 0, 0}},
    {en::TableStylePreset::None, {Style::none, 0, 0}},
    {en::TableStylePreset::MediumStyle2Accent1, {Style::medium2, 1, 0}},
    {en::TableStylePreset::MediumStyle2, {Style::medium2, 0, 0}},
    {en::TableStylePreset::NoStyleNoGrid, {Style::none, 0, 0}},
    {en::TableStylePreset::ThemedStyle1Accent1, {Style::themed1, 1, 0}},
    {en::TableStylePreset::ThemedStyle1Accent2, {Style::themed1, 2, 0}},
    {en::TableStylePreset::ThemedStyle1Accent3, {Style::themed1, 3, 0}},
    {en::TableStylePreset::ThemedStyle1Accent4, {Style::themed1, 4, 0}},
    {en::TableStylePreset::ThemedStyle1Accent5, {Style::themed1, 5, 0}},
    {en::TableStylePreset::ThemedStyle1Accent6, {Style::themed1, 6, 0}},
    {en::TableStylePreset::NoStyleTableGrid, {Style::grid, 0, 0}},
    {en::TableStylePreset::ThemedStyle2Accent1, {Style::themed2, 1, 0}},
    {en::TableStylePreset::ThemedStyle2Accent2, {Style::themed2, 2, 0}},
    {en::TableStylePreset::ThemedStyle2Accent3, {Style::themed2, 3, 0}},
    {en::TableStylePreset::ThemedStyle2Accent4, {Style::themed2, 4, 0}},
    {en::TableStylePreset::ThemedStyle2Accent5, {Style::themed2, 5, 0}},
    {en::TableStylePreset::ThemedStyle2Accent6, {Style::themed2, 6, 0}},
    {en::TableStylePreset::LightStyle1, {Style::light1, 0, 0}},
    {en::TableStylePreset::LightStyle1Accent1, {Style::light1, 1, 0}},
    {en::TableStylePreset::LightStyle1Accent2, {Style::light1, 2, 0}},
    {en::TableStylePreset::LightStyle1Accent3, {Style::light1, 3, 0}},
    {en::TableStylePreset::LightStyle1Accent4, {Style::light1, 4, 0}},
    {en::TableStylePreset::LightStyle2Accent5, {Style::light2, 5, 0}},
    {en::TableStylePreset::LightStyle1Accent6, {Style::light1, 6, 0}},
    {en::TableStylePreset::LightStyle2, {Style::light2, 0, 0}},
    {en::TableStylePreset::LightStyle2Accent1, {Style::light2, 1, 0}},
    {en::TableStylePreset::LightStyle2Accent2, {Style::light2, 2, 0}},
    {en::TableStylePreset::LightStyle2Accent3, {Style::light2, 3, 0}},
    {en::TableStylePreset::MediumStyle2Accent3, {Style::medium2, 3, 0}},
    {en::TableStylePreset::MediumStyle2Accent4, {Style::medium2, 4, 0}},
    {en::TableStylePreset::MediumStyle2Accent5, {Style::medium2, 5, 0}},
    {en::TableStylePreset::LightStyle2Accent6, {Style::light2, 6, 0}},
    {en::TableStylePreset::LightStyle2Accent4, {Style::light2, 4, 0}},
    {en::TableStylePreset::LightStyle3, {Style::light3, 0, 0}},
    {en::TableStylePreset::LightStyle3Accent1, {Style::light3, 1, 0}},
    {en::TableStylePreset::MediumStyle2Accent2, {Style::medium2, 2, 0}},
    {en::TableStylePreset::LightStyle3Accent2, {Style::light3, 2, 0}},
    {en::TableStylePreset::LightStyle3Accent3, {Style::light3, 3, 0}},
    {en::TableStylePreset::LightStyle3Accent4, {Style::light3, 4, 0}},
    {en::TableStylePreset::LightStyle3Accent5, {Style::light3, 5, 0}},
    {en::TableStylePreset::LightStyle3Accent6, {Style::light3, 6, 0}},
    {en::TableStylePreset::MediumStyle1, {Style::medium1, 0, 0}},
    {en::TableStylePreset::MediumStyle1Accent1, {Style::medium1, 1, 0}},
    {en::TableStylePreset::MediumStyle1Accent2, {Style::medium1, 2, 0}},
    {en::TableStylePreset::MediumStyle1Accent3, {Style::medium1, 3, 0}},
    {en::TableStylePreset::MediumStyle1Accent4, {Style::medium1, 4, 0}},
    {en::TableStylePreset::MediumStyle1Accent5, {Style::medium1, 5, 0}},
    {en::TableStylePreset::MediumStyle1Accent6, {Style::medium1, 6, 0}},
    {en::TableStylePreset::MediumStyle2Accent6, {Style::medium2, 6, 0}},
    {en::TableStylePreset::MediumStyle3, {Style::medium3, 0, 0}},
    {en::TableStylePreset::MediumStyle3Accent1, {Style::medium3, 1, 0}},
    {en::TableStylePreset::MediumStyle3Accent2, {Style::medium3, 2, 0}},
    {en::TableStylePreset::MediumStyle3Accent3, {Style::medium3, 3, 0}},
    {en::TableStylePreset::MediumStyle3Accent4, {Style::medium3, 4, 0}},
    {en::TableStylePreset::MediumStyle3Accent5, {Style::medium3, 5, 0}},
    {en::TableStylePreset::MediumStyle3Accent6, {Style::medium3, 6, 0}},
    {en::TableStylePreset::MediumStyle4, {Style::medium4, 0, 0}},
    {en::TableStylePreset::MediumStyle4Accent1, {Style::medium4, 1, 0}},
    {en::TableStylePreset::MediumStyle4Accent2, {Style::medium4, 2, 0}},
    {en::TableStylePreset::MediumStyle4Accent3, {Style::medium4, 3, 0}},
    {en::TableStylePreset::MediumStyle4Accent4, {Style::medium4, 4, 0}},
    {en::TableStylePreset::MediumStyle4Accent5, {Style::medium4, 5, 0}},
    {en::TableStylePreset::MediumStyle4Accent6, {Style::medium4, 6, 0}},
    {en::TableStylePreset::DarkStyle1, {Style::dark1, 0, 0}},
    {en::TableStylePreset::DarkStyle1Accent1, {Style::dark1, 1, 0}},
    {en::TableStylePreset::DarkStyle1Accent2, {Style::dark1, 2, 0}},
    {en::TableStylePreset::DarkStyle1Accent3, {Style::dark1, 3, 0}},
    {en::TableStylePreset::DarkStyle1Accent4, {Style::dark1, 4, 0}},
    {en::TableStylePreset::DarkStyle1Accent5, {Style::dark1, 5, 0}},
    {en::TableStylePreset::DarkStyle1Accent6, {Style::dark1, 6, 0}},
    {en::TableStylePreset::DarkStyle2, {Style::dark2, 0, 0}},
    {en::TableStylePreset::DarkStyle2Accent1Accent2, {Style::dark2, 1, 2}},
    {en::TableStylePreset::DarkStyle2Accent3Accent4, {Style::dark2, 3, 4}},
    {en::TableStylePreset::DarkStyle2Accent5Accent6, {Style::dark2, 5, 6}},
    {en::TableStylePreset::LightStyle1Accent5, {Style::light1, 5, 0}},
};
// Stops the build when the table above and the enumeration no longer match, so a new preset needs
// its row here before it can be looked up.
static_assert(gen::one_row_per_member(kPresets, en::TableStylePreset), "one preset per member");

// Reads a property as a flag, taking a value that holds no bool as false. styled_cell uses it for
// the first row's flag.
bool flag(const gen::GenObject& table, const char* name) {
    gen::Value v = table.get(name);
    auto* b = std::get_if<bool>(&v);
    return b && *b;
}

// Turns the colour numbers of a Preset into colours, resolved in the context of the table being
// drawn, so the same preset follows each table's own theme.
struct Palette {
    fill::Context context;
    // An accent goes through the page's colour map; the dark and light theme
    // colours a style names (dk1, lt1) do not.
    fill::Argb slot(uint8_t accent) const {
        // Slot 0 leaves here, so the name built below has a number from the preset table: 3 gives
        // "Accent3". The temporary string lives until the call returns, which keeps its c_str()
        // valid.
        if (!accent) return fill::theme_colour(prop::Dark1, context);
        return fill::mapped_colour(("Accent" + std::to_string(accent)).c_str(), context);
    }
    fill::Argb light() const { return fill::theme_colour(prop::Light1, context); }
    // A tint keeps that share of the colour over white, a shade that share
    // over black, as the colour operations mix them.
    static fill::Argb mixed(const fill::Argb& c, double share, bool over_white) {
        // The two operations take the same share and differ in what fills the rest, so a smaller
        // share is paler as a tint and darker as a shade.
        const int64_t kind = over_white ? en::ColorTransformOperation::Tint : en::ColorTransformOperation::Shade;
        fill::Argb out = fill::to_argb(fill::apply(fill::to_rgba(c), fill::Operation{kind, share}));
        // The mix stands for an opaque colour, so an alpha carried in from the theme's colour is
        // dropped.
        out.a = 255;
        return out;
    }
};

using Parts = StyleParts;
// Short names for the StylePart values, so parts_of and styled_cell index the same slots of
// StyleParts that own_parts fills by position.
enum {
    whole = kWholeTable,
    band = kBand,
    first_row = kFirstRow,
    last_row = kLastRow,
    first_col = kFirstColumn,
    last_col = kLastColumn
};

// Builds a preset's parts from an empty StyleParts: what a case below does not set stays unset,
// and styled_cell then lets the earlier part show through. With accent 0 the main colour and the
// dark colour are the same, so one case serves both the accented and the plain preset.
Parts parts_of(const Preset& p, const Palette& palette) {
    Parts parts;
    fill::Argb a = palette.slot(p.accent), dark = palette.slot(0), light = palette.light();
    // Sets a part's fill and, on request, light text. Without the request an earlier text colour
    // stays as it was, since nothing here clears it.
    auto put = [&](int part, fill::Argb c, bool light_text = false) {
        parts.fills[part] = c, parts.set[part] = true;
        if (light_text) parts.light[part] = true, parts.texts[part] = light;
    };
    // The light array records that a part sets a text colour at all, whatever that colour is; dark
    // text is stored through it too.
    auto text = [&](int part, fill::Argb c) { parts.light[part] = true, parts.texts[part] = c; };
    auto rule = [&](int part, fill::Argb c, double width) { parts.rule[part] = GridLine{true, c, width}; };
    auto line = [](fill::Argb c, double width = 1.0) { return GridLine{true, c, width}; };
    auto all_lines = [&](GridLine l) { parts.outer_h = parts.outer_v = parts.inner_h = parts.inner_v = l; };
    // Leaves the inside lines undrawn, unlike all_lines.
    auto outside = [&](GridLine l) { parts.outer_h = parts.outer_v = l; };
    auto tint = [&](double share) { return Palette::mixed(a, share, true); };
    auto shade = [&](double share) { return Palette::mixed(a, share, false); };
    // Every style but the two plain ones sets the text of its first and last rows and columns bold.
    if (p.style != Style::none && p.style != Style::grid)
        for (int part : {first_row, last_row, first_col, last_col}) parts.bold[part] = true;
    // Each case states just what its style adds. Shares are of the main colour: a band at 0.4 over
    // a table at 0.2 comes out stronger than the rows around it.
    switch (p.style) {
        case Style::none: break;
        // Lines and nothing else: no fill, text colour or bold, so the flags for bands and first
        // or last parts change nothing in such a table.
        case Style::grid: all_lines(line(dark)); break;
        case Style::light1:
            // Only the lines across the top and bottom of the table are set, so the cells have no
            // vertical lines.
            parts.outer_h = line(a), put(band, tint(0.2));
            rule(first_row, a, 1.0), rule(last_row, a, 1.0);
            break;
        case Style::light2:
            // No band is set here, so the banding flags have no visible effect on this style.
            outside(line(a)), put(first_row, a, true), rule(last_row, a, 2.0);
            break;
        case Style::light3:
            // The first row gets coloured text without a fill of its own.
            all_lines(line(a)), put(band, tint(0.2)), text(first_row, a);
            rule(first_row, a, 2.0), rule(last_row, a, 2.0);
            break;
        case Style::medium1:
            outside(line(a)), parts.inner_h = line(a);
            put(whole, light), put(band, tint(0.2)), put(first_row, a, true), rule(last_row, a, 3.0);
            break;
        case Style::medium2:
            // The grid is in the light colour, so the filled cells look separated by gaps rather
            // than outlined.
            all_lines(line(light)), put(whole, tint(0.2)), put(band, tint(0.4));
            for (int part : {first_row, last_row, first_col, last_col}) put(part, a, true);
            rule(first_row, light, 3.0), rule(last_row, light, 3.0);
            break;
        case Style::medium3:
            parts.outer_h = line(dark, 2.0);
            // The bands are tinted from the dark colour, not the accent, so they look alike across
            // all accents of this style.
            put(whole, light), put(band, Palette::mixed(dark, 0.2, true)), put(first_row, a, true);
            put(first_col, a, true), put(last_col, a, true);
            rule(first_row, dark, 2.0), rule(last_row, dark, 2.0);
            break;
        case Style::medium4:
            // The first row repeats the whole table's tint because vertical bands reach into it:
            // without its own fill the row would show the columns' stripes.
            all_lines(line(a)), put(whole, tint(0.2)), put(band, tint(0.4)), put(first_row, tint(0.2));
            text(first_row, a), put(last_row, tint(0.2)), rule(last_row, a, 2.0);
            break;
        case Style::dark1: {
            // With an accent the parts are shades; with none they are tints, since a shade of a
            // black theme colour would still be black and the parts could not be told apart. The
            // braces are needed because a switch may not jump past an initialised variable into a
            // later case.
            fill::Argb side = p.accent ? shade(0.6) : tint(0.5);
            put(whole, p.accent ? shade(0.8) : tint(0.75), true), put(band, p.accent ? shade(0.6) : tint(0.6), true);
            put(first_row, dark, true), put(last_row, dark, true), put(first_col, side, true), put(last_col, side, true);
            for (int part : {first_row, last_row, first_col, last_col}) rule(part, light, 2.0);
            break;
        }
        case Style::dark2:
            // The first row can have an accent other than the body's: the row {dark2, 1, 2} tints
            // the body from Accent1 and fills the first row with Accent2. A second of 0 gives the
            // dark colour.
            put(whole, tint(0.2)), put(band, tint(0.4)), put(first_row, palette.slot(p.second ? p.second : 0), true);
            put(last_row, tint(0.5)), rule(last_row, dark, 2.0);
            break;
        case Style::themed1:
            all_lines(line(a)), put(band, tint(0.4)), put(first_row, a, true), rule(last_row, a, 2.0);
            break;
        case Style::themed2:
            // The body is the full accent with light text, so the bands are a tint at 0.8,
            // slightly paler than the rows between them. The first row has the body's fill and is
            // set apart by its rule and bold text.
            outside(line(tint(0.5))), put(whole, a, true), put(band, tint(0.8), true), put(first_row, a, true);
            rule(first_row, light, 2.0), rule(last_row, light, 2.0), rule(first_col, light, 1.0), rule(last_col, light, 1.0);
            break;
    }
    // the whole table's text is dark where the style sets it no other colour
    if (p.style != Style::none && p.style != Style::grid && !parts.light[whole]) text(whole, dark);
    // a preset bands its columns as its rows
    parts.set[kBandColumn] = parts.set[band], parts.fills[kBandColumn] = parts.fills[band];
    // Copied after the switch, once the band is final. Bold and rule are left out because no
    // preset sets either on a band.
    parts.light[kBandColumn] = parts.light[band], parts.texts[kBandColumn] = parts.texts[band];
    return parts;
}

// The parts of the style the package defines for the table's: its own one
// (of the Custom preset), or the built-in one the package holds a definition
// of (false: none, or its presentation holds no style of that identifier).
bool own_parts(const gen::GenObject& table, Parts& out) {
    // False leaves the output untouched, so parts_for can go on to the preset.
    if (!table.has(prop::StylePreset)) return false;
    int64_t preset = model::get(table, field::StylePreset);
    std::u16string id;
    // A custom style is named by the table itself, a built-in one by the identifier its preset
    // maps to. A preset without one leaves the id empty, which ends in false below.
    if (preset == en::TableStylePreset::Custom) id = model::get(table, field::TableStyleId);
    else if (const char* built_in = en::TableStylePreset::to_xml(preset)) id = utf8_to_utf16(built_in);
    // Each step passes a null on to the next: no id, no document or no style list all lead to an
    // empty loop and a null style. The loop does not stop at a match, so of two styles with the
    // same identifier the later is used.
    Gen document = id.empty() ? nullptr : model::document_holding(table);
    Gen styles = document ? model::get(*document, field::TableStyles) : nullptr;
    Gen style;
    for (const Gen& each : styles ? model::objects(*styles) : std::vector<Gen>{})
        if (model::get(*each, field::TableStyleId) == id) style = each;
    if (!style) return false;
    const fill::Context context{&table, nullptr};
    // Writes the colour and returns true for a solid fill only. A missing format or any other kind
    // of fill counts as unset, and the part then covers nothing beneath it.
    auto solid = [&](const Gen& fill_format, fill::Argb& colour) {
        if (!fill_format) return false;
        fill::Fill f = fill::format_fill(*fill_format, context);
        if (f.kind != fill::FillKind::solid) return false;
        colour = f.colour;
        return true;
    };
    // A line is drawn when its own fill is solid. A width that is missing, zero or negative
    // becomes 1 point.
    auto line = [&](const Gen& line_format) {
        GridLine l;
        if (line_format && solid(model::get(*line_format, field::FillFormat), l.colour)) {
            l.drawn = true;
            double width = model::get_or(*line_format, of::LineFormat::Width, 0.0);
            l.width = width > 0 ? width : 1.0;
        }
        return l;
    };
    // Cleared only once a style is found, so nothing from the caller's earlier contents mixes with
    // it.
    out = Parts{};
    std::vector<Gen> parts = model::objects(*style);
    // The style's parts are matched to StylePart by position: 0 is the whole table, 1 the banded
    // rows, up to 6 for the banded columns. Reordering that enum would read the wrong parts. A
    // shorter list leaves the rest unset, and entries past the last slot are ignored.
    for (std::size_t k = 0; k < parts.size() && k < kStyleParts; ++k) {
        const gen::GenObject& part = *parts[k];
        out.set[k] = solid(model::get(part, field::FillFormat), out.fills[k]);
        // Independent of the fill: a part may recolour its text and keep the fill below, or the
        // reverse.
        if (Gen text = model::get(part, field::TextColor)) out.light[k] = true, out.texts[k] = fill::effective_colour(*text, context);
        out.bold[k] = model::get(part, field::TextBold);
        switch (k) {
            case whole:
                // StyleParts has one outside line for each direction, so the top border stands for
                // top and bottom, and the left border for both sides.
                out.outer_h = line(model::get(part, field::BorderTop));
                out.outer_v = line(model::get(part, field::BorderLeft));
                out.inner_h = line(model::get(part, field::BorderInsideH));
                out.inner_v = line(model::get(part, field::BorderInsideV));
                break;
            case first_row: out.rule[k] = line(model::get(part, field::BorderBottom)); break;
            case last_row: out.rule[k] = line(model::get(part, field::BorderTop)); break;
            case first_col: out.rule[k] = line(model::get(part, field::BorderRight)); break;
            case last_col: out.rule[k] = line(model::get(part, field::BorderLeft)); break;
            default: break;
        }
    }
    return true;
}

// The preset of the table's StylePreset (null: none set, or no member).
const Preset* preset_of(const gen::GenObject& table) {
    // Yields null when the value is not an integer. The row returned points into the constant
    // table, so the caller owns nothing.
    gen::Value v = table.get(prop::StylePreset);
    auto* preset = std::get_if<int64_t>(&v);
    if (!preset) return nullptr;
    return gen::member_row(kPresets, *preset);
}

// The parts the table's style gives: its package's own, else its preset's.
bool parts_for(const gen::GenObject& table, Parts& out) {
    // A definition in the package wins even for a built-in preset. A Custom preset whose style is
    // not found falls through to its row in the table, which is Style::none: the result is then
    // true with empty parts, not false.
    if (own_parts(table, out)) return true;
    const Preset* p = preset_of(table);
    if (!p) return false;
    out = parts_of(*p, Palette{fill::Context{&table, nullptr}});
    return true;
}

}  // namespace

// Opens the lookup to callers outside this unit; styled_cell uses the same one, so both agree on a
// table's style.
bool style_parts(const gen::GenObject& table, StyleParts& out) { return parts_for(table, out); }

// Works in three passes that must keep their order: the grid lines by position, then the parts'
// fills and text, then the rules that replace some of the grid lines. Without a style the cell
// comes back unfilled and without lines.
StyledCell styled_cell(const gen::GenObject& table, std::size_t r0, std::size_t c0, std::size_t r1,
                       std::size_t c1, std::size_t rows, std::size_t columns) {
    Parts parts;
    if (!parts_for(table, parts)) return {};
    bool fr = flag(table, prop::FirstRow), lr = model::get(table, field::LastRow), fc = model::get(table, field::FirstCol), lc = model::get(table, field::LastCol);
    StyledCell out;
    // Listed in the order of Edge: top, bottom, left, right. In a table of 3 rows by 4 columns,
    // the cell at rows [0, 1) and columns [3, 4) gets the outside line at its top and right and
    // the inside line at its bottom and left. The ends r1 and c1 are tested, so a merged cell that
    // reaches the border counts as touching it.
    out.edges = {r0 == 0 ? parts.outer_h : parts.inner_h, r1 >= rows ? parts.outer_h : parts.inner_h,
                 c0 == 0 ? parts.outer_v : parts.inner_v, c1 >= columns ? parts.outer_v : parts.inner_v};
    // Lays one part over those before it. Fill and text colour are replaced where the part sets
    // them; bold adds up, so a later part cannot turn it off.
    auto apply = [&](int part) {
        if (parts.set[part]) out.filled = true, out.colour = parts.fills[part];
        if (parts.light[part]) out.light_text = parts.light[part], out.text = parts.texts[part];
        out.bold = out.bold || parts.bold[part];
    };
    // A part's rule lies on the line between it and the body, on the cells of both sides.
    auto rule = [&](int part, std::size_t at, bool across) {
        const GridLine& line = parts.rule[part];
        if (!line.drawn) return;
        if (across) {
            if (r1 == at) out.edges[kBottom] = line;
            if (r0 == at) out.edges[kTop] = line;
        } else {
            if (c1 == at) out.edges[kRight] = line;
            if (c0 == at) out.edges[kLeft] = line;
        }
    };
    apply(whole);
    // The odd bands, counted after a first row or column the flags set apart.
    std::size_t r = r0, c = c0;
    // With a first column set apart, columns 1, 3, 5 are banded; without one, 0, 2, 4. A merged
    // cell goes by its first column. The subtraction is unsigned and wraps at column 0, so the
    // last test rules that column out explicitly.
    if (model::get(table, field::VerticalBanding) && (c - (fc ? 1 : 0)) % 2 == 0 && !(fc && c == 0)) apply(kBandColumn);
    if (model::get(table, field::HorizontalBanding) && (r - (fr ? 1 : 0)) % 2 == 0 && !(fr && r == 0)) apply(band);
    // Rows come after columns, so a corner cell takes the fill of its row.
    if (lc && c1 >= columns) apply(last_col);
    if (fc && c == 0) apply(first_col);
    if (lr && r1 >= rows) apply(last_row);
    if (fr && r == 0) apply(first_row);
    if (lc && columns > 1) rule(last_col, columns - 1, false);
    if (fc) rule(first_col, 1, false);
    if (lr && rows > 1) rule(last_row, rows - 1, true);
    if (fr) rule(first_row, 1, true);
    return out;
}

}  // namespace velmora::standin::render
