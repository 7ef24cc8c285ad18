#include "presentation/render/text_warp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/geometry/geometry.h"
#include "presentation/model/access.h"
#include "presentation/render/fill_source.h"
#include "presentation/shapes/geometry_paths.h"
#include "presentation/shapes/shape_geometry.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace velmora::standin::render::text_warp {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace model = velmora::standin::model;

// How finely a warp's curves are flattened (points).
constexpr double kFlatness = 0.05;

std::vector<Point> flattened(const shapes::Outline& outline) {
    geometry::Path path = geometry::flattened(geometry_paths::to_drawing_path(outline.segments), kFlatness);
    std::vector<Point> points;
    for (const auto& p : path.points) points.push_back({p.x, p.y});
    return points;
}

// A one-path warp's path by length: its point and direction at a length along it.
struct Track {
    std::vector<Point> points;
    std::vector<double> lengths;  // from the start to each point

    explicit Track(const std::vector<Point>& p) {
        for (const Point& q : p) {
            if (!points.empty() && std::hypot(q.x - points.back().x, q.y - points.back().y) < 1e-9) continue;
            lengths.push_back(points.empty() ? 0 : lengths.back() + std::hypot(q.x - points.back().x, q.y - points.back().y));
            points.push_back(q);
        }
    }
    double length() const { return lengths.empty() ? 0 : lengths.back(); }
    // The point `s` along (before the start or past the end: along its first or last segment), turned
    // `up` to the left of the way it runs.
    Point at(double s, double up) const {
        if (points.size() < 2) return points.empty() ? Point{} : Point{points[0].x, points[0].y - up};
        std::size_t i = static_cast<std::size_t>(std::upper_bound(lengths.begin(), lengths.end(), s) - lengths.begin());
        i = std::clamp<std::size_t>(i, 1, points.size() - 1);
        const Point& a = points[i - 1];
        const Point& b = points[i];
        const double span = lengths[i] - lengths[i - 1];
        const double tx = (b.x - a.x) / span, ty = (b.y - a.y) / span;
        const double along = s - lengths[i - 1];
        return {a.x + tx * along + ty * up, a.y + ty * along - tx * up};
    }
};

// The points of an outline's figures, each straight stretch cut into pieces at most `step` long so
// that it bends with the warp, mapped by `map` and added to `cr`'s path.
template <typename Map>
void add_mapped(cairo_t* cr, const text_runs::Outline& outline, double step, const Map& map) {
    double x = 0, y = 0;
    const std::vector<cairo_path_data_t>& data = outline.data;
    for (std::size_t i = 0; i < data.size(); i += static_cast<std::size_t>(data[i].header.length)) {
        const cairo_path_data_t& d = data[i];
        if (d.header.length < 1) break;
        if (d.header.type == CAIRO_PATH_MOVE_TO && d.header.length >= 2) {
            x = data[i + 1].point.x, y = data[i + 1].point.y;
            const Point p = map(x, y);
            cairo_move_to(cr, p.x, p.y);
        } else if (d.header.type == CAIRO_PATH_LINE_TO && d.header.length >= 2) {
            const double nx = data[i + 1].point.x, ny = data[i + 1].point.y;
            const int pieces = std::clamp(static_cast<int>(std::ceil(std::hypot(nx - x, ny - y) / step)), 1, 256);
            for (int k = 1; k <= pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                const Point p = map(x + (nx - x) * t, y + (ny - y) * t);
                cairo_line_to(cr, p.x, p.y);
            }
            x = nx, y = ny;
        } else if (d.header.type == CAIRO_PATH_CLOSE_PATH) {
            cairo_close_path(cr);
        }
    }
}

// Fills the path `cr` gathers in one colour or paint at a time: a line's glyphs of a colour fill as one (even-odd,
// where they overlap clear, as LibreOffice fills fontwork); glyphs of a paint (a gradient) in it over their warped
// ink's box.
struct Filler {
    cairo_t* cr;
    const text_runs::Outline* last = nullptr;
    explicit Filler(cairo_t* c) : cr(c) {}
    Filler(const Filler&) = delete;
    Filler& operator=(const Filler&) = delete;
    ~Filler() { flush(); }
    // before `outline`'s path is added
    void add(const text_runs::Outline& outline) {
        if (last && (last->colour.r != outline.colour.r || last->colour.g != outline.colour.g ||
                     last->colour.b != outline.colour.b || last->colour.a != outline.colour.a ||
                     last->paint != outline.paint))
            flush();
        last = &outline;
    }
    void flush() {
        if (!last) return;
        cairo_set_source_rgba(cr, last->colour.r, last->colour.g, last->colour.b, last->colour.a);
        cairo_pattern_t* painted = nullptr;
        if (last->paint) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
            if (x2 > x1 && y2 > y1 && (painted = fill_source(cr, *last->paint, Box{x1, y1, x2 - x1, y2 - y1})))
                cairo_set_source(cr, painted);
        }
        cairo_fill(cr);
        if (painted) cairo_pattern_destroy(painted);
        last = nullptr;
    }
};

struct Ink {
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    void add(const text_runs::Outline& o) {
        for (std::size_t i = 0; i < o.data.size(); i += static_cast<std::size_t>(o.data[i].header.length)) {
            if (o.data[i].header.length < 1) break;
            if (o.data[i].header.type == CAIRO_PATH_CLOSE_PATH || o.data[i].header.length < 2) continue;
            const auto& p = o.data[i + 1].point;
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
    void add(const std::vector<text_runs::Outline>& outlines) {
        for (const text_runs::Outline& o : outlines) add(o);
    }
    bool empty() const { return !(right > left) || !(bottom > top); }
};

// Where a line's text starts: its first glyph's pen origin (its ink's left without glyphs).
double origin_of(const Line& line) {
    for (const text_runs::Outline& o : line.outlines)
        if (o.size > 0) return o.x;
    Ink ink;
    ink.add(line.outlines);
    return ink.empty() ? 0 : ink.left;
}

// How far a line moves across its set's ink of `width` by its alignment, its own ink `own` wide.
double aligned(int64_t alignment, double width, double own) {
    return alignment == en::TextAlignment::Center  ? (width - own) / 2
           : alignment == en::TextAlignment::Right ? width - own
                                                    : 0;
}

// The lines with every glyph at the text's first glyph's size, as LibreOffice sets fontwork in one
// font (the shape's, of the text's first run): each glyph scaled about its pen origin, the glyphs
// after it along its line by its scaled advance, each line's middle and width with them.
std::vector<Line> at_one_size(const std::vector<Line>& lines) {
    double size = 0;
    for (const Line& line : lines) {
        for (const text_runs::Outline& o : line.outlines)
            if (o.size > 0) {
                size = o.size;
                break;
            }
        if (size > 0) break;
    }
    std::vector<Line> out = lines;
    if (!(size > 0)) return out;
    for (Line& line : out) {
        bool mixed = !(line.size == size);
        for (const text_runs::Outline& o : line.outlines) mixed = mixed || (o.size > 0 && o.size != size);
        if (!mixed) continue;
        double pen = 0, from = 0, last = 1;  // the pen's new and old x, the scale of the glyph before
        bool started = false;
        for (text_runs::Outline& o : line.outlines) {
            if (!(o.size > 0)) continue;
            pen = started ? pen + (o.x - from) * last : o.x;
            started = true;
            from = o.x, last = size / o.size;
            for (std::size_t i = 0; i < o.data.size(); i += static_cast<std::size_t>(o.data[i].header.length)) {
                if (o.data[i].header.length < 1) break;
                for (int k = 1; k < o.data[i].header.length; ++k) {
                    cairo_path_data_t& d = o.data[i + static_cast<std::size_t>(k)];
                    d.point.x = pen + (d.point.x - o.x) * last;
                    d.point.y = o.y + (d.point.y - o.y) * last;
                }
            }
            o.x = pen, o.size = size;
        }
        const double ratio = line.size > 0 ? size / line.size : 1;
        line.middle = line.baseline - (line.baseline - line.middle) * ratio;
        line.width *= ratio;
        line.size = size;
    }
    return out;
}

// Paths in pairs, each stretching the ink of its share of the lines, as one box, between them. A
// pair's lines are set as LibreOffice sets them: a font size apart (each line in its own size's
// units), from their starts, each then moved by its alignment across the ink of them all as set.
void draw_paired(cairo_t* cr, const Warp& warp, const std::vector<Line>& lines, double x0, double y0) {
    const std::size_t pairs = warp.paths.size() / 2;
    const std::size_t each = std::max<std::size_t>(1, (lines.size() + pairs - 1) / pairs);
    for (std::size_t pair = 0; pair < pairs && pair * each < lines.size(); ++pair) {
        const std::size_t first = pair * each, last = std::min(lines.size(), first + each);
        // each line's outlines in its own units: x from its start, y from its baseline plus its place
        struct Set {
            double origin, unit, shift = 0;
            Ink ink;
        };
        std::vector<Set> sets;
        Ink all;
        for (std::size_t n = first; n < last; ++n) {
            const Line& line = lines[n];
            Set set{origin_of(line), line.size > 0 ? line.size : 1};
            for (const text_runs::Outline& o : line.outlines) {
                Ink one;
                one.add(o);
                if (one.empty()) continue;
                set.ink.left = std::min(set.ink.left, (one.left - set.origin) / set.unit);
                set.ink.right = std::max(set.ink.right, (one.right - set.origin) / set.unit);
                set.ink.top = std::min(set.ink.top, (one.top - line.baseline) / set.unit + static_cast<double>(n - first));
                set.ink.bottom =
                    std::max(set.ink.bottom, (one.bottom - line.baseline) / set.unit + static_cast<double>(n - first));
            }
            if (!set.ink.empty()) {
                all.left = std::min(all.left, set.ink.left), all.right = std::max(all.right, set.ink.right);
                all.top = std::min(all.top, set.ink.top), all.bottom = std::max(all.bottom, set.ink.bottom);
            }
            sets.push_back(set);
        }
        if (all.empty()) continue;
        for (std::size_t n = first; n < last; ++n) {
            Set& set = sets[n - first];
            if (!set.ink.empty())
                set.shift = aligned(lines[n].alignment, all.right - all.left, set.ink.right - set.ink.left);
        }
        const Track top_track(warp.paths[2 * pair]), bottom_track(warp.paths[2 * pair + 1]);
        // at its own width (of its first line's size): its share of the paths' mean length, placed by its
        // alignment
        const double unit = sets[0].unit;
        const double width = (all.right - all.left) * unit, height = all.bottom - all.top;
        const double across = (top_track.length() + bottom_track.length()) / 2;
        const double span = warp.stretched || !(width < across) ? width : across;
        const double start = span == width ? 0 : aligned(lines[first].alignment, span, width);
        const double step = 1.0 / 200;
        for (std::size_t n = first; n < last; ++n) {
            const Set& set = sets[n - first];
            const double rise = static_cast<double>(n - first);
            auto map = [&](double x, double y) {
                const double X = (x - set.origin) / set.unit + set.shift, Y = (y - lines[n].baseline) / set.unit + rise;
                const double u = std::clamp((start + (X - all.left) * unit) / span, 0.0, 1.0), v = (Y - all.top) / height;
                const Point a = top_track.at(u * top_track.length(), 0), b = bottom_track.at(u * bottom_track.length(), 0);
                return Point{x0 + a.x + (b.x - a.x) * v, y0 + a.y + (b.y - a.y) * v};
            };
            Filler filler(cr);
            for (const text_runs::Outline& outline : lines[n].outlines) {
                filler.add(outline);
                add_mapped(cr, outline, step * std::max(all.right - all.left, height) * set.unit, map);
            }
        }
    }
}

// Each line's glyphs whole along a path (the last path for lines past the paths' count), as
// LibreOffice sets fontwork on single paths: a glyph's ink's ends at their places along the path,
// the glyph turned to the chord between them, its middle there; a line's ink placed by its
// alignment. The lines on each path spread to the share of its length the tightest line (the
// longest for its path) takes of its own; along the one path the lines stand out from it away
// from the box's middle a font size apart: the last on the path where its text stands up outwards
// (an arch up, a circle), the first where it stands up inwards (an arch down).
void draw_along(cairo_t* cr, const Warp& warp, const std::vector<Line>& lines, double x0, double y0) {
    std::vector<Track> tracks;
    for (const std::vector<Point>& path : warp.paths) tracks.emplace_back(path);
    bool last_on_path = false;
    if (tracks.size() == 1 && lines.size() > 1 && !warp.paths[0].empty()) {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const Point& p : warp.paths[0])
            left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        const Track& track = tracks[0];
        const Point at = track.at(track.length() / 2, 0), up = track.at(track.length() / 2, 1);
        const double outwards = (up.x - at.x) * (at.x - (left + right) / 2) + (up.y - at.y) * (at.y - (top + bottom) / 2);
        last_on_path = outwards > 0;
    }
    // how far each line's middle stands above the path's (one path)
    std::vector<double> raised(lines.size(), 0);
    for (std::size_t n = 1; n < lines.size() && tracks.size() == 1; ++n)
        raised[n] = raised[n - 1] - (lines[n - 1].size + lines[n].size) / 2;
    const double lift = last_on_path && !raised.empty() ? -raised.back() : 0;
    // each path's lines: their ink from their starts (the widest's span the path's set), the
    // widest's width, and the tightest share of a path's length a line takes
    struct Area {
        Ink ink;
        double widest = 0;
    };
    std::vector<Area> areas(tracks.size());
    std::vector<double> origins(lines.size()), widths(lines.size());
    std::vector<Ink> inks(lines.size());
    double tightest = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t a = std::min(n, tracks.size() - 1);
        origins[n] = origin_of(lines[n]);
        inks[n].add(lines[n].outlines);
        if (inks[n].empty()) continue;
        widths[n] = lines[n].width > 0 ? lines[n].width : inks[n].right - inks[n].left;
        Ink& ink = areas[a].ink;
        ink.left = std::min(ink.left, inks[n].left - origins[n]), ink.right = std::max(ink.right, inks[n].right - origins[n]);
        areas[a].widest = std::max(areas[a].widest, widths[n]);
        if (tracks[a].length() > 0) tightest = std::max(tightest, widths[n] / tracks[a].length());
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        if (inks[n].empty()) continue;
        const std::size_t a = std::min(n, tracks.size() - 1);
        const Track& track = tracks[a];
        const Area& area = areas[a];
        const double own = inks[n].right - inks[n].left;
        // stretched: the line scaled to the path's length; else its set spread to the tightest share
        const double spread = warp.stretched              ? track.length() / own
                              : area.widest > 0 && tightest > 0 ? track.length() * tightest / area.widest
                                                                : 1;
        const double glyphs = warp.stretched ? spread : 1;
        const double set_width = warp.stretched ? own : area.ink.right - area.ink.left;
        // from the path's start to the set's ink, and across the set to the line's
        const double start = aligned(line.alignment, track.length(), set_width * spread);
        const double shift = warp.stretched ? 0 : aligned(line.alignment, set_width, own);
        const double left = warp.stretched ? inks[n].left : origins[n] + area.ink.left;
        auto along = [&](double x) { return start + (x - left + shift) * spread; };
        const double middle = line.middle, off = (raised[n] + lift) * glyphs;
        Filler filler(cr);
        for (const text_runs::Outline& outline : line.outlines) {
            Ink ink;
            ink.add(outline);
            if (ink.empty()) continue;
            filler.add(outline);
            if (!(outline.size > 0)) {
                // an underline bent along the path
                auto map = [&](double x, double y) {
                    const Point p = track.at(along(x), (middle - y) * glyphs + off);
                    return Point{x0 + p.x, y0 + p.y};
                };
                add_mapped(cr, outline, std::max(1.0, ink.bottom - ink.top) / 4, map);
                continue;
            }
            const Point a = track.at(along(ink.left), 0), b = track.at(along(ink.right), 0);
            double dx = b.x - a.x, dy = b.y - a.y;
            const double chord = std::hypot(dx, dy);
            if (chord > 1e-9) {
                dx /= chord, dy /= chord;
            } else {
                const Point c = track.at(along(ink.left) + 1, 0);
                dx = c.x - a.x, dy = c.y - a.y;
                const double l = std::hypot(dx, dy);
                dx = l > 0 ? dx / l : 1, dy = l > 0 ? dy / l : 0;
            }
            const Point mid{(a.x + b.x) / 2 + dy * off, (a.y + b.y) / 2 - dx * off};
            const double cx = (ink.left + ink.right) / 2;
            auto map = [&](double x, double y) {
                const double u = (x - cx) * glyphs, v = (y - middle) * glyphs;
                return Point{x0 + mid.x + u * dx - v * dy, y0 + mid.y + u * dy + v * dx};
            };
            add_mapped(cr, outline, INFINITY, map);
        }
    }
}

}  // namespace

std::optional<Warp> warp_of(const gen::GenObject& effective, const gen::GenObject* own, double width, double height) {
    gen::Value value = own ? own->get(prop::Transform) : gen::Value{};
    if (!std::get_if<int64_t>(&value)) value = effective.get(prop::Transform);
    const int64_t* transform = std::get_if<int64_t>(&value);
    const char* name = transform ? en::TextShapeType::to_xml(*transform) : nullptr;
    if (!name || std::string(name) == "textNoShape" || !(width > 0) || !(height > 0)) return std::nullopt;
    std::optional<shapes::Geometry> geometry = shapes::named_geometry(
        name, width, height, own ? shapes::warp_adjustments(*own, name) : std::vector<shapes::AdjustmentValue>{});
    if (!geometry || geometry->outlines.empty()) return std::nullopt;
    Warp warp;
    for (const shapes::Outline& outline : geometry->outlines) {
        warp.paths.push_back(flattened(outline));
        if (warp.paths.back().size() < 2) return std::nullopt;
    }
    const std::optional<shapes::FontworkPath> path = own ? shapes::fontwork_path(*own, name) : std::nullopt;
    warp.stretched = path ? path->scale == "path" : warp.paths.size() % 2 == 0;
    return warp;
}

void draw(cairo_t* cr, const Warp& warp, const std::vector<Line>& lines, double x0, double y0) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (warp.mirror_h || warp.mirror_v) {
        cairo_translate(cr, warp.centre.x, warp.centre.y);
        cairo_scale(cr, warp.mirror_h ? -1 : 1, warp.mirror_v ? -1 : 1);
        cairo_translate(cr, -warp.centre.x, -warp.centre.y);
    }
    const std::vector<Line> set = at_one_size(lines);
    if (warp.paths.size() % 2 == 0)
        draw_paired(cr, warp, set, x0, y0);
    else
        draw_along(cr, warp, set, x0, y0);
    cairo_restore(cr);
}

}  // namespace velmora::standin::render::text_warp
