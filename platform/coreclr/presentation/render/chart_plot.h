// What the chart drawing files share: the chart's data read once, the plot
// area, value mappings, axes, labels and the drawing of each chart family.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "presentation/charts/chart_axes.h"
#include "presentation/charts/chart_kinds.h"
#include "presentation/charts/chart_model.h"
#include "presentation/fill/fill_model.h"

namespace velmora::standin::render::chart {

using charts::ChartKind;
using charts::Family;
using charts::Gen;
using charts::Range;
using charts::Scale;
using charts::Stacking;
namespace gs = velmora::standin::gen;

struct Rgb {
    double r, g, b;
};
inline constexpr Rgb kGrid{0xD9 / 255.0, 0xD9 / 255.0, 0xD9 / 255.0};
inline constexpr Rgb kDark{0x40 / 255.0, 0x40 / 255.0, 0x40 / 255.0};
inline constexpr double kPad = 6;

// The default theme's accent colours, by place.
const Rgb& accent(std::size_t i);

// How a chart part's text looks: its size in points, weight, slant, colour
// and font family.
struct TextStyle {
    double size = 10;
    bool bold = false, italic = false;
    Rgb colour{0, 0, 0};
    std::string face = "sans";
};
// The defaults a part's text starts from: the labels' (axes, data labels),
// the chart title's, the legend's.
enum class TextRole { labels, title, legend };
// A part's text style while a ChartText made for its chart lives on the
// thread: the chart's text format over the defaults of a chart part without
// text properties (18 pt bold titles, 10 pt else, in the theme's text 1
// colour), the part's own text format over that.
const TextStyle& text_style(TextRole role);
// A style with what a text format (null: none) sets over `base`.
TextStyle style_over(const TextStyle& base, const gs::GenObject* text_format);
// The style of a chart part's text format over that of `role`.
TextStyle style_of_part(const gs::GenObject* part, TextRole role);
// The style of a title (a chart's or an axis'): its text format, then its own
// text's first paragraph and first run, over `base`.
TextStyle style_of_title(const TextStyle& base, const gs::GenObject* title);
double label_size();
class ChartText {
public:
    explicit ChartText(const gs::GenObject& chart);
    ~ChartText();
    ChartText(const ChartText&) = delete;
    ChartText& operator=(const ChartText&) = delete;

private:
    TextStyle m_saved[3];
};
void colour(cairo_t* cr, const Rgb& c);
// Fills the current path with `paint` (a gradient, pattern or picture over the path's extents), else with the
// source set; the path kept when `keep`.
void fill_with(cairo_t* cr, const fill::Fill* paint, bool keep = false);

struct Area {
    double x, y, w, h;
};

// A series' data label settings.
struct Labels {
    bool value = false, category = false, series = false, percent = false;
    bool cells = false;      // the texts of the series' label range's cells
    int64_t position = 0;    // a LegendDataLabelPosition value (0: the type's default)
    std::u16string format;   // its number format (empty: the values' own)
    std::string separator = ", ";
    TextStyle style;         // its text's look
    Gen box;                 // the format its text's box is filled and outlined with (null: none)
    // A label's own text (custom: set), in pieces: literal text, or the
    // value, series name, category name or percentage a field shows.
    enum class Piece { text, value, series, category, percent };
    bool custom = false;
    std::vector<std::pair<Piece, std::string>> pieces;
    bool any() const { return custom || value || category || series || percent || cells; }
};

// What the chart shows, read once.
struct Plot {
    ChartKind kind{};
    int64_t type = 0;  // the ChartType value the series group draws as
    std::vector<std::string> series_names, categories;
    std::vector<int> parents;  // each category's group of the first grouping level (-1: none)
    std::vector<std::string> parent_names;
    // The categories' groups at each grouping level, nearest first: each group's first category and name.
    std::vector<std::vector<std::pair<std::size_t, std::string>>> levels;
    std::vector<std::vector<double>> values, xs, sizes;  // by series, then point
    std::vector<Labels> labels;                          // by series
    std::vector<std::vector<Labels>> point_labels;       // a point's own, by series then point
    std::vector<std::vector<std::string>> label_cells;   // the texts of its label range's cells, by series then point
    std::vector<std::u16string> formats;                 // each series' number format of values
    std::vector<Rgb> colours;                            // by series (by point for one-series kinds)
    std::vector<std::vector<std::optional<Rgb>>> point_colours;  // a point's own fill, by series then point
    // a series' and a point's own gradient, pattern or picture fill, by series (then point)
    std::vector<std::optional<fill::Fill>> series_paints;
    std::vector<std::vector<std::optional<fill::Fill>>> point_paints;
    // A point's marker: its fill (the marker's, else the point's own, else the series' marker's)
    // and its size in points, by series then point (none: the series' colour, the default size).
    std::vector<std::vector<std::optional<Rgb>>> marker_colours;
    std::vector<std::vector<std::optional<double>>> marker_sizes;
    std::vector<std::vector<int64_t>> marker_symbols;  // a MarkerStyleType value (0: none set)
    std::vector<std::size_t> places;  // a group's series' places among the chart's (none: the plot is the chart)
    std::vector<Rgb> accents;                            // the chart's theme accents (empty: the default's)
    std::vector<int64_t> series_types;                   // each series' ChartType value
    std::vector<bool> secondary;                         // each series on the secondary axes
    // Each series' group's gap between categories and overlap of its bars, as shares of a bar's width.
    std::vector<double> gaps, overlaps;
    std::vector<std::vector<bool>> totals;               // waterfall points set as totals
    double first_slice = 0;  // a pie's first slice angle, degrees clockwise from the top
    double hole = 0.5;       // a doughnut's hole, a share of its radius
    bool leader_lines = true;  // a pie's labels moved off their slices joined to them (its first series')
    std::vector<double> explosion;  // each slice's distance from the centre, a share of the radius
    // the format whose line outlines a point: its own where it sets a line, else its series' (null: none),
    // by series then point
    std::vector<std::vector<Gen>> point_lines;
    std::vector<bool> smooth;       // each series' line drawn as a curve through its points
    std::vector<bool> unlined;      // each series whose line format fills nothing: its points alone
    std::vector<bool> rounded;      // each series whose line has round ends
    Gen hi_low_format;              // the format of a stock chart's high-low lines (null: none)
    Gen up_down_bars;               // a stock chart's up-down bars (null: none)
    // A pie of pie or bar of pie: how its points split (a PieSplitType value, 0: by position),
    // where (the count of last points, a percentage or a value; negative: the type's default),
    // the second plot's size as a share of the first's, the gap between them as a share of the radius.
    int64_t split_by = 0;
    double split_at = -1, second_size = 0.75, split_gap = 1.0;
    // A 3-D chart's view: its rotations about the x and y axes (degrees), its
    // perspective (0-240 as the file holds it) and depth (a share of the width).
    double rot_x = 15, rot_y = 20, perspective = 30, depth = 1;
    bool right_angled = false;  // the axes kept at right angles: seen without perspective
    bool wall_filled[3] = {};  // the floor, side wall and back wall where their formats fill them
    Rgb walls[3] = {};
    std::optional<fill::Fill> wall_paints[3];  // their gradient, pattern or picture fills
    std::vector<std::string> legend;                     // entries when not series or categories
    std::vector<Rgb> legend_colours;
    // A date axis' time scale (none: a category a slot): each category's slot
    // (its date in the axis' base unit, counted from the first date), the
    // count of slots from the first date to the last, and the labels at the
    // axis' major unit, each at its slot.
    struct TimeScale {
        std::vector<double> slots;
        double count = 1;
        std::vector<std::pair<double, std::string>> labels;
        bool fixed = false;  // the major unit is the axis' own: every label is shown
    };
    std::optional<TimeScale> time;
    // The categories on the axis' ticks (a line or area chart whose value axis crosses through them): the
    // first at the axis' start, the last at its end, a slot between neighbours.
    bool on_ticks = false;
    // The categories run from the far end: right to left, top down where bars lie across.
    bool reversed = false;
    Gen chart;
    double width = 0, height = 0;  // the chart's, which its labels stay inside (0: not known)
    // In perspective the aspect (width to height) of the area the box's picture is fitted in, its labels' room
    // taken in (0: the plot's)
    double scene_aspect = 0;
    // Where category i lies along its axis, in slots, and how many slots the axis has for `n` categories.
    double slot_of(std::size_t i) const {
        if (time && i < time->slots.size()) return time->slots[i];
        return static_cast<double>(i) - (on_ticks ? 0.5 : 0);
    }
    double slot_count(std::size_t n) const { return time ? time->count : static_cast<double>(n) - (on_ticks && n > 1 ? 1 : 0); }
    // The slot of a fractional category between two (before the first and after the last: a slot a category).
    double slot_between(double fi) const {
        if (!time || time->slots.empty()) return fi;
        double last = static_cast<double>(time->slots.size() - 1);
        if (!(fi > 0)) return time->slots.front() + fi;
        if (!(fi < last)) return time->slots.back() + (fi - last);
        std::size_t i = static_cast<std::size_t>(fi);
        return time->slots[i] + (time->slots[i + 1] - time->slots[i]) * (fi - static_cast<double>(i));
    }
    const Rgb& accent(std::size_t i) const { return accents.empty() ? chart::accent(i) : accents[i % accents.size()]; }
    bool lined(std::size_t i) const { return !(i < unlined.size() && unlined[i]); }
    const Rgb& colour_of(std::size_t i) const { return i < colours.size() ? colours[i] : accent(i); }
    // A point's own fill, else its series' colour.
    const Rgb& colour_at(std::size_t series, std::size_t point) const {
        if (series < point_colours.size() && point < point_colours[series].size() && point_colours[series][point])
            return *point_colours[series][point];
        return colour_of(series);
    }
    // A point's own gradient, pattern or picture fill, else its series' unless the point has a colour of its own
    // (null: its colour alone).
    const fill::Fill* paint_at(std::size_t series, std::size_t point) const {
        if (series < point_paints.size() && point < point_paints[series].size() && point_paints[series][point])
            return &*point_paints[series][point];
        if (series < point_colours.size() && point < point_colours[series].size() && point_colours[series][point])
            return nullptr;
        return series < series_paints.size() && series_paints[series] ? &*series_paints[series] : nullptr;
    }
    const gs::GenObject* line_at(std::size_t series, std::size_t point) const {
        return series < point_lines.size() && point < point_lines[series].size() ? point_lines[series][point].get() : nullptr;
    }
    const fill::Fill* series_paint(std::size_t series) const {
        return series < series_paints.size() && series_paints[series] ? &*series_paints[series] : nullptr;
    }
    const Rgb& marker_at(std::size_t series, std::size_t point) const {
        if (series < marker_colours.size() && point < marker_colours[series].size() && marker_colours[series][point])
            return *marker_colours[series][point];
        return colour_of(series);
    }
    // Half a marker's size, `fallback` where none is set.
    double marker_half(std::size_t series, std::size_t point, double fallback) const {
        if (series < marker_sizes.size() && point < marker_sizes[series].size() && marker_sizes[series][point])
            return *marker_sizes[series][point] / 2;
        return fallback;
    }
    // A series' place among the chart's series, which its automatic marker counts from.
    std::size_t place_of(std::size_t series) const { return series < places.size() ? places[series] : series; }
    int64_t marker_symbol(std::size_t series, std::size_t point) const {
        bool held = series < marker_symbols.size() && point < marker_symbols[series].size();
        return held ? marker_symbols[series][point] : 0;
    }
    // A point's labels: its own where it shows something, else its series'.
    const Labels& label_of(std::size_t series, std::size_t point) const;
};

std::string utf8(const std::u16string& text);
// A number or text property of an object (or of none), else the fallback.
double real_of(const gs::GenObject* object, const char* name, double fallback);
std::u16string text_of(const gs::GenObject& object, const char* name);
// Text whose ink is aligned at (x, y) as asked: in the labels' font at
// `size` in the current colour, or in a style's font, size and colour.
void text_at(cairo_t* cr, const std::string& text, double x, double y, double size, double align_x, double align_y);
void text_at(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, double align_x,
             double align_y);
// Selects a style's font, size and colour.
void use_style(cairo_t* cr, const TextStyle& style);
// The advance of a text in a style.
double text_width(cairo_t* cr, const std::string& text, const TextStyle& style);
// An axis by its slot: the horizontal one holds the categories (or x values),
// the vertical one the values, whichever way a bar chart lays them.
Gen axis_of(const Plot& p, const char* slot);
std::size_t point_count(const Plot& p);
// A marker of a point at (x, y), `half` its size across, in the current
// colour: the shape its symbol (a MarkerStyleType value) names, else the
// type's own (`automatic`: the shape of the `series`-th place in LibreOffice's
// cycle of symbols, whose scatter series take the places after the first); none for the symbol "none".
enum class MarkerShape { square, circle, automatic };
// Strokes the path a device pixel wide on a picture, as LibreOffice outlines a legend's keys (a PDF has no
// such width: the path is dropped).
void hairline_outline(cairo_t* cr);
// `hairline`: the filled symbols outlined so.
void draw_marker(cairo_t* cr, int64_t symbol, MarkerShape own, double x, double y, double half,
                 std::size_t series = 0, bool hairline = false);
// The size of a marker no size is set for: LibreOffice's, 5 points across.
inline constexpr double kMarkerHalf = 2.5;
// Whether a line chart's type draws markers at its points.
bool with_markers(const Plot& p);
// The width of a series' line in points.
inline constexpr double kSeriesLine = 2.25;
// What a series of a ChartType value shows of itself: a line, markers (neither: a fill).
struct SeriesKey {
    bool line = false, marker = false;
    double width = kSeriesLine;  // the line's (0: a device pixel, a hairline)
};
SeriesKey series_key(int64_t type);
// Values mapped onto the page along one direction.
struct Mapping {
    Scale s;
    double from, span;  // where min lies on the page and the extent to max (negative upward)
    bool reversed;
    bool log = false;
    double base = 10;
    double at(double v) const;
};
// The range of the plot's values (sums when stacked), the mapping of an
// axis for it (`length` the axis' length on the page where `span` is a unit's, before the plot is laid out;
// 0: unknown).
Range value_range(const Plot& p);
Mapping mapping_for(const Plot& p, const Range& r, const gs::GenObject* axis, double from, double span,
                    double length = 0);
// The outline of an area where a part's format (null: none) defines its line, as the line is.
void outline(cairo_t* cr, const gs::GenObject* format, const Area& a);
// Whether a part's format (null: none) sets a line of its own.
bool line_set(const gs::GenObject* format);
// Strokes the current path (kept) with the line a part's format (null: none) sets, where it sets one that fills
// (its colour lit as `lit` scales it).
void outline_path(cairo_t* cr, const gs::GenObject* format, double light = 1);
// Strokes (and clears) the current path with the line a part's format (null: none) sets; where it sets none, a
// hairline of `fallback`; none where its line fills nothing.
void stroke_own_line(cairo_t* cr, const gs::GenObject* format, const Rgb& fallback);
// The colour and width of the line a part's format (null: none) sets where it sets one that fills, else
// `fallback`; a width of 0 where the line is a hairline or set nowhere (as stroke_own_line draws it).
std::pair<Rgb, double> line_look(const gs::GenObject* format, const Rgb& fallback);
// An area filled as a part's format (null: none) fills it, whatever its fill's kind.
void fill_area(cairo_t* cr, const gs::GenObject* format, const Area& a);
// Whether a part's format (null: none) sets a line that fills nothing.
bool line_unfilled(const gs::GenObject* format);
// Whether a format's line has round ends.
bool line_rounded(const gs::GenObject* format);
// The room the tick labels of an axis take beside the plot: their widest
// advance (vertical) or height (horizontal), and the gap between them and the plot.
inline constexpr double kTickGap = 6.5;
// Upright value labels beside a 2-D plot stand off its edge as LibreOffice puts them where the axis draws no
// line: 1 mm from it less the glyphs' side bearing (beside a line they keep its ticks' room).
inline constexpr double kSideLabelGap = 2.5;
double side_label_gap(const gs::GenObject* axis);
// Grid lines where the axis shows them (major ones at the major unit, minor
// ones at the minor unit), labelled in the axis' number format unless the
// axis is hidden; `far` labels on the right (or top) without grid lines.
// `primary`: the primary value axis, whose major lines a new chart shows.
// `at`: the axis' line where it crosses the other axis, its labels beside it as that says; `gap`: an upright
// axis' labels' distance from its line.
struct Crossing;
void value_axis(cairo_t* cr, const Mapping& m, const Area& plot, bool vertical, const gs::GenObject* axis,
                const std::u16string& source, bool far = false, bool primary = true, const Crossing* at = nullptr,
                double gap = kTickGap);
// The number format the values of a plot's first series carry ("0%" for percent-stacked).
std::u16string source_format(const Plot& p);
// Where a category axis lies across the plot of a value mapping `m` (page y of a horizontal axis, x of a
// vertical one) and where its labels stand: at the value its crossing says (0 where automatic, the scale's
// minimum or maximum, or its own value), kept inside the scale; its labels beside it on the side of the scale's minimum
// (beyond it where the axis crosses at the maximum), at the plot's edge of the minimum or maximum (its label
// position low or high), or not shown.
struct Crossing {
    double value = 0;        // the value it crosses at
    double line = 0;         // its line's page position
    double labels = 0;       // where its labels hang from
    double out = 1;          // the page direction they lie in from there (1: down or right)
    double ticks = 1;        // the page direction its outside ticks point in
    bool shown = true;       // its labels shown
    bool inside = false;     // its labels inside the plot
};
// An axis (null: one of defaults) across the plot of the other axis' mapping `m`, its line vertical or not;
// `custom` the value of `m` its own crossing value stands for.
Crossing axis_crossing(const gs::GenObject* axis, const Mapping& m, const Area& plot, bool vertical, double custom);
// That of an axis whose own crossing value is a value of `m`.
Crossing value_axis_crossing(const gs::GenObject* axis, const Mapping& m, const Area& plot, bool vertical);
Crossing category_crossing(const Plot& p, const Mapping& m, const Area& plot, bool vertical);
// Where the value axis crosses the categories: at the first category's end of their axis (where automatic or
// at the minimum), at the far end (the maximum), or at the start of the category its value counts (from 1).
Crossing value_crossing(const Plot& p, const Area& plot, bool vertical);
// The value axis of a 3-D plot on the edge of its back wall `back` at the first category (the far edge where
// the categories run reversed).
Crossing back_wall_crossing(const Plot& p, const Area& back, bool vertical);
// The mappings of a scatter or bubble plot's x and y values.
struct PointMappings {
    Mapping x, y;
};
PointMappings point_mappings(const Plot& p, const Area& plot);
// The parts of a category axis: those under the series (gridlines, the axis' line and ticks), those over them
// (labels, groups), or all.
enum class AxisLayer { all, under, over };
// The category axis: its labels at their slots (on a horizontal axis wrapped
// at word breaks, or turned as the axis says or where they do not fit, and
// every so many shown, so that they stay apart) and, beyond them, a row of
// each grouping level's groups, each name centred on its group's
// categories and the ticks between groups reaching down through the rows of
// the levels they part.
// It lies `at` its crossing (null: along the plot's edge of the minimum).
void category_axis(cairo_t* cr, const Plot& p, std::size_t n, const Area& plot, bool vertical,
                   const Crossing* at = nullptr, AxisLayer layer = AxisLayer::all);
// The height a horizontal category axis `width` wide takes below its first
// row of labels: its labels' further lines (turned labels' depth, at most
// `most`) and its grouping levels' rows.
double category_rows_height(cairo_t* cr, const Plot& p, double width, double most);
// How far past the left (or right) end of a horizontal category axis `width` wide its labels reach where they
// are turned up (ending at their ticks) or down (starting there).
double category_reach(cairo_t* cr, const Plot& p, double width, bool right);
// A text broken at its spaces into lines no wider than `width` (where a word allows).
std::vector<std::string> wrapped(cairo_t* cr, const std::string& text, const TextStyle& style, double width);
// Where a horizontal axis' labels start below it.
double below_gap(const TextStyle& style);
double value_labels_width(cairo_t* cr, const Mapping& m, const gs::GenObject* axis, const std::u16string& source,
                          const TextStyle& style);
double category_labels_width(cairo_t* cr, const Plot& p, const TextStyle& style);
// The label text of a point of a series (empty when the series shows none).
std::string label_text(const Plot& p, std::size_t series, std::size_t point, double share = -1);
// Draws a label at (x, y) aligned as asked.
void label_at(cairo_t* cr, const Labels& labels, const std::string& text, double x, double y, double align_x,
              double align_y);

// Where a point of a 3-D plot's box lies on the page: (x, y) on its front
// plane, z from the front (0) to the back (1). The back plane lies up and
// aside as the rotations turn it, smaller about the plot's centre as the
// perspective shrinks it.
struct View {
    double dx = 0, dy = 0;
    double cx = 0, cy = 0, shrink = 0;
    struct Point {
        double x, y;
    };
    // In perspective (`camera`) the front plane `plane` is the front of a box of `size` (across, up, deep) about
    // the scene's centre, turned about the upright by the rotation about y, tilted by the one about x and seen
    // from `distance` before the centre (none: in parallel), `scale` page units to one of the scene's, about
    // (cx, cy).
    bool camera = false;
    Area plane{0, 0, 1, 1};
    double size[3] = {1, 1, 1};
    double sin_x = 0, cos_x = 1, sin_y = 0, cos_y = 1, distance = 0, scale = 1;
    Point at(double x, double y, double z) const;
    // Whether the viewer sees the outer side of the box's plane at `at` across (`axis` 0: x on the page), up
    // (1: y on the page) or deep (2: z), its outer side the one of larger x, smaller y or smaller z (`upper`)
    // or the other.
    bool sees(int axis, double at, bool upper) const;
    // In perspective, how bright a face is whose outward normal in the scene is (across, up, toward the front),
    // lit as LibreOffice's default light lights it: a share of the colour to multiply it by.
    double brightness(double across, double up, double toward) const;
    // The direction across the front plane from page point (x0, y0) to (x1, y1) in the scene's units.
    Point scene_step(double x0, double y0, double x1, double y1) const;
};
// A colour multiplied by `k`, each part at most 1.
Rgb scaled(const Rgb& c, double k);
// The view of a 3-D plot inside `plot` whose depth is `deep` points at the
// front; `front` gets the front plane's area (the plot less the depth's room).
// `exact`: the depth as given, seen without perspective (else scaled by the
// chart's depth, at most a share of the plot, shrinking as the perspective says).
View view_of(const Plot& p, const Area& plot, double deep, Area& front, bool exact = false);
// The view in perspective of a 3-D plot whose box is `deep` times as deep as it is wide, as LibreOffice sets
// it: a box as high as LibreOffice's automatic aspect makes it (of the plot's `scene_aspect`) turned as the
// rotations say, seen from the distance the perspective sets, its picture as large as fits the plot and
// centred in it; `front` gets the front plane (the plot).
View camera_view(const Plot& p, const Area& plot, double deep, Area& front);
// The value axis of a 3-D plot on the front edge of its side wall at x `edge` (`vertical`; else of its floor
// at y `edge`): the major gridlines carried across the wall from the back, and on along the back wall to its
// far side at `far` where given (in perspective), the labels (where `labelled`) beside the edge (a side
// wall's left of it where `before`, else right of it), the values mapped by `front` onto the front plane.
void side_wall_axis(cairo_t* cr, const View& v, const Mapping& front, double edge, const gs::GenObject* axis,
                    const std::u16string& source, bool vertical, bool labelled = true,
                    std::optional<double> far = std::nullopt, bool before = true);
// A colour scaled toward black (`light` under 1) or white (over 1).
Rgb lit(const Rgb& c, double light);
// A fill as LibreOffice draws it on a 3-D object: a hatch on white.
fill::Fill in_depth(const fill::Fill& paint);
// A flat face in a colour lit so, else in its own gradient, pattern or picture.
void face(cairo_t* cr, const Rgb& c, double light, const std::vector<View::Point>& corners,
          const fill::Fill* paint = nullptr);
// The floor, side and back walls of the view's box over `front`, filled
// where their formats say, outlined in the grid's colour.
void draw_walls(cairo_t* cr, const Plot& p, const View& v, const Area& front);
// A box over [x0, x1] by [y0, y1] of the front plane, from depth z0 to z1:
// its front, its top or bottom and its side as the view shows them (the
// top lighter, the side darker than the front).
void draw_box(cairo_t* cr, const View& v, const Rgb& c, double x0, double y0, double x1, double y1, double z0,
              double z1, const fill::Fill* paint = nullptr);

// Whether a 3-D column chart stands its series in rows, a series a row (the first in front).
bool in_rows(const Plot& p);
// How deep the box of 3-D bars is for the width of its front across the categories: a bar and its gap of the
// front's slots, a slot a row in rows (as LibreOffice sets it, whatever the chart's depth).
double bar_box_share(const Plot& p);
// How deep a 3-D box at right angles is whose depth is `share` of its front, the front and the room its depth
// takes aside (turned by `turn` degrees) together `length` long.
double oblique_depth(double share, double length, double turn);
// How deep the box of 3-D bars at right angles is whose front is `length` long across the categories, its share
// of the front taken with the room its depth takes aside.
double bar_box_depth(const Plot& p, double length);
void draw_bars(cairo_t* cr, const Plot& p, Area plot, const Mapping* shared = nullptr);
void draw_lines(cairo_t* cr, const Plot& p, Area plot, bool area, const Mapping* shared = nullptr);
void draw_pie(cairo_t* cr, const Plot& p, Area plot, bool doughnut);
void draw_scatter(cairo_t* cr, const Plot& p, Area plot);
void draw_radar(cairo_t* cr, const Plot& p, Area plot);
void draw_stock(cairo_t* cr, const Plot& p, Area plot);
// Whether a stock chart's first series is its volumes; the range of its volumes (on the first value axis, with
// room past them as columns have) or of its prices (on the second where it has volumes).
bool stock_volumes(const Plot& p);
Range stock_range(const Plot& p, bool volumes);
void draw_surface(cairo_t* cr, const Plot& p, Area plot);
// Several series groups of different types on one plot area.
void draw_combination(cairo_t* cr, const Plot& p, Area plot);
void draw_treemap(cairo_t* cr, const Plot& p, Area plot);
void draw_sunburst(cairo_t* cr, const Plot& p, Area plot);
void draw_histogram(cairo_t* cr, const Plot& p, Area plot, bool pareto);
void draw_box_whisker(cairo_t* cr, const Plot& p, Area plot);
void draw_waterfall(cairo_t* cr, const Plot& p, Area plot);
void draw_funnel(cairo_t* cr, const Plot& p, Area plot);
// The surface's value bands, for its legend.
void surface_legend(Plot& p);

}  // namespace velmora::standin::render::chart
