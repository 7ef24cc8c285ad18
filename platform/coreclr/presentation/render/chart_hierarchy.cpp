// Treemap and sunburst charts of a series' points: a treemap as squarified
// rectangles whose areas follow the values, a sunburst as a ring of
// segments whose angles follow them; each point in its accent colour with
// its category name.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "presentation/render/chart_plot.h"

namespace velmora::standin::render::chart {

namespace {

// What `point` holds depends on the list: in an inner list it is a point's index, while
// draw_treemap's outer list packs group indices and shifted point indices into it.
struct Item {
    std::size_t point;
    double value;
};

// Returns the largest aspect ratio in a row laid along `side`, where 1 is a square. The row is sum
// / side thick, so a tile's length over its thickness is side² * area / sum², and only the largest
// and smallest tile can be the extreme. Two areas of 6 on a side of 4 give a thickness of 3 and
// lengths of 2, hence 1.5. An empty row or one with a zero area yields INFINITY.
double worst(const std::vector<Item>& row, double side, double scale) {
    double sum = 0, lo = INFINITY, hi = 0;
    for (const Item& i : row) sum += i.value * scale, lo = std::min(lo, i.value * scale), hi = std::max(hi, i.value * scale);
    if (sum <= 0 || lo <= 0) return INFINITY;
    return std::max(side * side * hi / (sum * sum), sum * sum / (side * side * lo));
}

// Lays out a row of items along the shorter side of `free`, returns their rectangles.
void lay_row(const std::vector<Item>& row, Area& free, double scale, std::vector<std::pair<std::size_t, Area>>& out) {
    double sum = 0;
    for (const Item& i : row) sum += i.value * scale;
    bool across = free.w >= free.h;  // a column at the left, else a row at the top
    // Thickness times the shorter side equals the row's area, so the lengths below add up to
    // exactly that side.
    double thick = across ? sum / free.h : sum / free.w, along = 0;
    // With no usable thickness the row's items get no rectangle and `free` stays as it was.
    if (!(thick > 0) || !std::isfinite(thick)) return;
    for (const Item& i : row) {
        double length = i.value * scale / thick;
        out.push_back({i.point, across ? Area{free.x, free.y + along, thick, length} : Area{free.x + along, free.y, length, thick}});
        along += length;
    }
    // The strip is cut off `free`, so the next row may run in the other direction.
    if (across) free.x += thick, free.w -= thick;
    else free.y += thick, free.h -= thick;
}

// Squarified rectangles of `items` inside `area`.
std::vector<std::pair<std::size_t, Area>> squarify(std::vector<Item> items, const Area& area) {
    std::vector<std::pair<std::size_t, Area>> placed;
    // Largest first keeps the tiles of a row similar in size; the stable sort leaves equal values
    // in point order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.value > b.value; });
    double total = 0;
    for (const Item& i : items) total += i.value;
    if (total <= 0 || !(area.w > 0) || !(area.h > 0)) return placed;
    double scale = area.w * area.h / total;
    Area free = area;
    std::vector<Item> row;
    // A row grows while its worst ratio does not get worse. For values 12, 6, 6 in a 6 by 4 area,
    // 12 alone gives 1.33 and 12 with 6 gives 3.38, so 12 becomes a column 3 wide and the next row
    // starts in the remaining 3 by 4.
    for (const Item& item : items) {
        double side = std::min(free.w, free.h);
        std::vector<Item> longer = row;
        longer.push_back(item);
        if (row.empty() || worst(longer, side, scale) <= worst(row, side, scale)) {
            row = std::move(longer);
        } else {
            lay_row(row, free, scale, placed);
            row = {item};
        }
    }
    // The loop places a row only when the next item is refused, so the last one is still pending
    // here.
    if (!row.empty()) lay_row(row, free, scale, placed);
    return placed;
}

// The points' groups: each point's group index, -1 for all when the categories name none.
int group_of(const Plot& p, std::size_t point) { return point < p.parents.size() ? p.parents[point] : -1; }

void tile(cairo_t* cr, const Area& a, const Rgb& fill) {
    colour(cr, fill);
    cairo_rectangle(cr, a.x, a.y, a.w, a.h);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

}  // namespace

void draw_treemap(cairo_t* cr, const Plot& p, Area plot) {
    if (p.values.empty()) return;
    const auto& vs = p.values[0];
    // Grouped points lie inside their group's rectangle, in the group's colour.
    std::size_t groups = p.parent_names.size();
    std::vector<Item> outer;
    std::vector<std::vector<Item>> inner(groups);
    for (std::size_t i = 0; i < vs.size(); ++i) {
        // Written as a negation so that NaN is skipped along with zero and negative values.
        if (!(vs[i] > 0)) continue;
        int g = group_of(p, i);
        // Keys below `groups` mean a group, the others a point: with 2 groups, ungrouped point 3
        // gets key 5. A group index must be below `groups`, as it indexes `inner` directly.
        if (g < 0) outer.push_back({groups + i, vs[i]});
        else inner[g].push_back({i, vs[i]});
    }
    for (std::size_t g = 0; g < groups; ++g) {
        double sum = 0;
        for (const Item& i : inner[g]) sum += i.value;
        if (sum > 0) outer.push_back({g, sum});
    }
    for (const auto& [key, area] : squarify(outer, plot)) {
        if (key >= groups) {  // a point of no group
            std::size_t point = key - groups;
            tile(cr, area, p.colour_of(point));
            cairo_set_source_rgb(cr, 1, 1, 1);
            if (point < p.categories.size()) text_at(cr, p.categories[point], area.x + 4, area.y + 4, label_size(), 0, 0);
            std::string text = label_text(p, 0, point);
            if (!text.empty()) text_at(cr, text, area.x + 4, area.y + 6 + label_size(), label_size(), 0, 0);
            continue;
        }
        // The group's rectangle is proportional to the sum of its points, so this second layout
        // ends up with the outer one's scale and areas stay comparable between groups.
        for (const auto& [point, a] : squarify(inner[key], area)) {
            tile(cr, a, p.accent(key));
            cairo_set_source_rgb(cr, 1, 1, 1);
            if (point < p.categories.size()) text_at(cr, p.categories[point], a.x + 4, a.y + 4, label_size(), 0, 0);
        }
        // The group's name is drawn after its tiles, which would otherwise paint over it.
        cairo_set_source_rgb(cr, 1, 1, 1);
        text_at(cr, p.parent_names[key], area.x + area.w - 4, area.y + 4, label_size(), 1, 0);
    }
}

void draw_sunburst(cairo_t* cr, const Plot& p, Area plot) {
    if (p.values.empty()) return;
    const auto& vs = p.values[0];
    double total = 0;
    // Negative values count as zero here and in the sweeps below, so the sweeps add up to one full
    // turn.
    for (double v : vs) total += std::max(v, 0.0);
    double r = std::min(plot.w, plot.h) / 2, cx = plot.x + plot.w / 2, cy = plot.y + plot.h / 2;
    if (total <= 0 || r <= 2) return;
    // Groups on the inner ring, their points on the outer one; a point of no group spans both.
    bool grouped = !p.parent_names.empty();
    double hole = r * 0.3, middle = grouped ? r * 0.65 : hole;
    auto segment = [&](double from, double sweep, double inner, double outer, const Rgb& fill, const std::string& text) {
        colour(cr, fill);
        // Clearing the path stops cairo_arc from joining a leftover current point to the arc. The
        // inner arc then runs backwards, so the outline closes as a ring segment.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, outer, from, from + sweep);
        cairo_arc_negative(cr, cx, cy, inner, from + sweep, from);
        cairo_close_path(cr);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        double mid = from + sweep / 2, d = (inner + outer) / 2;
        text_at(cr, text, cx + d * std::cos(mid), cy + d * std::sin(mid), label_size(), 0.5, 0.5);
    };
    // Starts at twelve o'clock; with cairo's y axis pointing down, growing angles run clockwise.
    // Values 1 and 3 put the first segment between twelve and three o'clock.
    double angle = -M_PI / 2;
    // The header does not advance `i`; both branches do, one by a single point and the other by a
    // run of neighbours in the same group. A group that resumes after other points gets a further
    // inner segment.
    for (std::size_t i = 0; i < vs.size();) {
        int g = group_of(p, i);
        if (g < 0) {
            double sweep = 2 * M_PI * (std::max(vs[i], 0.0) / total);
            std::string text = label_text(p, 0, i, std::max(vs[i], 0.0) / total);
            segment(angle, sweep, hole, r, p.colour_of(i), text.empty() && i < p.categories.size() ? p.categories[i] : text);
            angle += sweep, ++i;
            continue;
        }
        double start = angle;
        for (; i < vs.size() && group_of(p, i) == g; ++i) {
            double sweep = 2 * M_PI * (std::max(vs[i], 0.0) / total);
            segment(angle, sweep, middle, r, p.accent(g), i < p.categories.size() ? p.categories[i] : "");
            angle += sweep;
        }
        // The inner segment comes after its points because its sweep is the angle they have
        // covered together.
        segment(start, angle - start, hole, middle, p.accent(g), p.parent_names[g]);
    }
}

}  // namespace velmora::standin::render::chart
