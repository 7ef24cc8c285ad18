// OpenDocument drawing geometry read into custom geometry paths: the
// enhanced path language with its equations and modifiers, SVG path data,
// point lists and ellipse segments; arrowhead forms and hatches matched to
// the model's nearest.
#include "presentation/export/odp_read_geometry.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>

#include "gen_formatting_enums_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "presentation/export/odp_common.h"
#include "presentation/model/access.h"
#include "presentation/model/units.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/geometry_paths.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation::odf {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;
namespace gp = velmora::standin::geometry_paths;
using ooxml::XmlNode;

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kDrawOoo = "http://openoffice.org/2010/draw";
// 1/100 mm per point: the unit of logwidth and logheight
constexpr double kHundredthsMm = 2540.0 / 72.0;
// at most this many equations are evaluated deep, and this many path commands read
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxSegments = 200000;
// a regular polygon is drawn with at most this many corners
constexpr int kMaxPolygonCorners = 10000;

// Replaces infinities and NaN with the fallback, so that one bad number in a document does not
// spread through the sums that follow it.
double finite_or(double v, double fallback = 0) { return std::isfinite(v) ? v : fallback; }

// Reads numbers up to the first text that is none and keeps those before it: "10,20 x 30" gives 10
// and 20. Commas become blanks because strtod skips leading white space but not commas. The reader
// also takes "inf" and "nan" as numbers, so callers have to check for finite values.
std::vector<double> numbers_of(std::string_view text) {
    std::vector<double> out;
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', ' ');
    for (const char* at = s.c_str(); *at;) {
        char* end = nullptr;
        double v = std::strtod(at, &end);
        // No conversion means either stray text or trailing blanks; without this stop the pointer
        // would not move and the loop would not end.
        if (end == at) break;
        out.push_back(v);
        at = end;
    }
    return out;
}

// A width or height of 0 stands for a view box that is not given; the readers below then put the
// shape's own size in its place.
struct ViewBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// Takes exactly four finite numbers. With three, five or an infinite one the whole box stays at
// zero, so a half-read box is not used.
ViewBox view_box_of(std::string_view text) {
    std::vector<double> v = numbers_of(text);
    ViewBox box;
    if (v.size() == 4 && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3]))
        box = {v[0], v[1], v[2], v[3]};
    return box;
}

// The outline being built: points in the shape's box, with the figure open.
struct Builder {
    // Finished outlines, in the order drawn. The segments being read gather in the current outline
    // and move over here in end().
    std::vector<sh::Outline> outlines;
    sh::Outline current;
    // The pen and the begin of the open figure, both already mapped to the shape's box. Closing a
    // figure takes the pen back to its begin.
    sh::Point at, start;
    bool open = false;
    // Counts over the whole builder and is not reset by end(), so the bound holds for the outlines
    // of one shape together.
    std::size_t count = 0;

    // Past the bound a segment is dropped without a sign to the caller. The drawing methods still
    // move the pen, so reading goes on with consistent positions while the stored data stays
    // limited.
    void add(uint8_t command, std::vector<float> data) {
        if (++count > kMaxSegments) return;
        current.segments.push_back({command, std::move(data)});
    }
    void move(sh::Point p) {
        add(gp::command::move_to, {float(p.x), float(p.y)});
        at = start = p;
        open = true;
    }
    void line(sh::Point p) {
        // After a close, or before a first move, no figure is open. A line then needs its own
        // move_to, which goes to where the pen stands, the begin of the figure just closed.
        if (!open) move(at);
        add(gp::command::line_to, {float(p.x), float(p.y)});
        at = p;
    }
    void cubic(sh::Point a, sh::Point b, sh::Point p) {
        if (!open) move(at);
        add(gp::command::cubic_bezier_to, {float(a.x), float(a.y), float(b.x), float(b.y), float(p.x), float(p.y)});
        at = p;
    }
    void quad(sh::Point a, sh::Point p) {
        if (!open) move(at);
        add(gp::command::quad_bezier_to, {float(a.x), float(a.y), float(p.x), float(p.y)});
        at = p;
    }
    void close() {
        // A second close in a row adds nothing, as the first one already ended the figure.
        if (!open) return;
        add(gp::command::close, {});
        at = start;
        open = false;
    }
    // the path so far as one outline; the next starts filled and stroked
    void end() {
        // An outline made of moves alone draws nothing and is dropped, together with the fill and
        // stroke settings given for it.
        bool draws = std::any_of(current.segments.begin(), current.segments.end(),
                                 [](const gp::Segment& s) { return s.command != gp::command::move_to; });
        if (draws) outlines.push_back(std::move(current));
        // Moving the outline out leaves it in an unspecified state, so it is set anew; this also
        // brings fill and stroke back to their defaults. The pen is kept, and a following line
        // without a move starts from there.
        current = sh::Outline{};
        open = false;
    }
};

// An elliptic arc about (cx, cy) from parameter t0 to t1 (radians, y down),
// as cubic Béziers through `map`; the builder is at its start.
template <typename Map>
void arc(Builder& b, double cx, double cy, double rx, double ry, double t0, double t1, const Map& map) {
    // An angle that is not finite would make the count of parts below meaningless, and a sweep of
    // 0 has no curve to draw.
    double sweep = t1 - t0;
    if (!std::isfinite(sweep) || sweep == 0) return;
    // One cubic for each quarter turn begun, as a single cubic follows a longer arc poorly. The
    // small subtraction keeps rounding from adding a piece: a half turn divided by a quarter gives
    // 2 parts, even if the quotient comes out a hair above 2. The cast to int relies on callers
    // passing sweeps of moderate size.
    int parts = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 2) - 1e-9)), 1, 8);
    // The length of the control arms as a share of the radius, about 0.5523 for a quarter turn. A
    // negative step makes it negative, so the same formulas below also draw the other way round.
    double step = sweep / parts, k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < parts; ++i) {
        double a = t0 + step * i, e = a + step;
        sh::Point p0{cx + rx * std::cos(a), cy + ry * std::sin(a)};
        sh::Point p3{cx + rx * std::cos(e), cy + ry * std::sin(e)};
        // The control points lie on the tangents at the two ends: forwards from the first point,
        // backwards from the last.
        sh::Point c1{p0.x - k * rx * std::sin(a), p0.y + k * ry * std::cos(a)};
        sh::Point c2{p3.x + k * rx * std::sin(e), p3.y - k * ry * std::cos(e)};
        // Mapping the control points is enough, since scaling, moving and turning a Bézier's
        // points gives the same curve as doing so to the curve itself.
        b.cubic(map(c1), map(c2), map(p3));
    }
}

// ---------------------------------------------------------------- enhanced geometry

// How a shape with stretch points widens (heightens) its view box.
struct Stretch {
    // The factors by which the right and bottom edges move out; 1 leaves an axis as it is.
    double x = 1, y = 1;
    double width = 0, height = 0;  // the view box's
    double at_x = 0, at_y = 0;      // the stretch points
};

// Equations, modifiers and the named values of one enhanced geometry.
class Evaluator {
public:
    // Modifiers keep their order, as formulas name them by index from $0. Formulas are stored as
    // text and worked out when first asked for, so an equation may refer to one that stands after
    // it. Of two equations with one name the later replaces the earlier.
    Evaluator(const XmlNode& geometry, const ViewBox& box, double logwidth, double logheight, const Stretch& stretch)
        : m_box(box), m_logwidth(logwidth), m_logheight(logheight), m_stretch(stretch) {
        for (double v : numbers_of(geometry.attr("modifiers", ns::draw).value_or("")))
            m_modifiers.push_back(finite_or(v));
        for (const XmlNode& e : geometry.children(ns::draw, "equation"))
            if (auto name = e.attr("name", ns::draw)) m_formulas[*name] = e.attr("formula", ns::draw).value_or("0");
    }

    // A coordinate of the path: as a parameter, the view box's width (height) moved out by its stretch.
    double coordinate(std::string_view token, bool vertical) {
        // Only a number written out in the path is moved out with the edge. An equation's result
        // is left alone even if it equals the width, and the names right and bottom already carry
        // their stretch from named().
        double v = parameter(token);
        if (!token.empty() && (std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '-')) {
            // The comparison is exact, as both values come from parsed numbers. With a view box
            // 21600 wide on a shape of 200 by 100 points the stretch is 2: 21600 reads as 43200,
            // and the halved scale takes it to 200, while 10800 lands at 50 as it would on a
            // square shape.
            if (!vertical && m_stretch.x != 1 && v == m_stretch.width) return v * m_stretch.x;
            if (vertical && m_stretch.y != 1 && v == m_stretch.height) return v * m_stretch.y;
        }
        return v;
    }

    // A parameter of the path or of a formula: a number, ?equation, $modifier or a named value.
    double parameter(std::string_view token) {
        if (token.empty()) return 0;
        if (token[0] == '?') return equation(std::string(token.substr(1)));
        if (token[0] == '$') {
            // A modifier that the geometry does not give counts as 0, the same as an unknown
            // equation.
            std::size_t i = static_cast<std::size_t>(std::strtoul(std::string(token.substr(1)).c_str(), nullptr, 10));
            return i < m_modifiers.size() ? m_modifiers[i] : 0;
        }
        // Names are tried before numbers. A word that is neither falls through to strtod, which
        // converts nothing and gives 0.
        if (std::optional<double> v = named(token)) return *v;
        // The copy gives strtod the terminating zero that a string view does not promise.
        std::string s(token);
        return finite_or(std::strtod(s.c_str(), nullptr));
    }

private:
    std::optional<double> named(std::string_view name) const {
        if (name == "pi") return kPi;
        if (name == "left") return m_box.x;
        if (name == "top") return m_box.y;
        // The right and bottom edges are stretched, while width and height further down give the
        // plain view box, so formulas may get different values from right and width even when the
        // box starts at 0.
        if (name == "right") return (m_box.x + m_box.width) * m_stretch.x;
        if (name == "bottom") return (m_box.y + m_box.height) * m_stretch.y;
        if (name == "width") return m_box.width;
        if (name == "height") return m_box.height;
        if (name == "logwidth") return m_logwidth;
        if (name == "logheight") return m_logheight;
        if (name == "xstretch") return m_stretch.at_x;
        if (name == "ystretch") return m_stretch.at_y;
        if (name == "hasstroke" || name == "hasfill") return 1;
        return std::nullopt;
    }

    // Works an equation out once and keeps its value; later uses cost a lookup. Formulas refer to
    // each other through parameter(), so this recurses. With f0 as "?f1 + 1" and f1 as "?f0 * 2",
    // asking for f0 finds itself busy inside f1, which gives f1 = 0 and f0 = 1.
    double equation(const std::string& name) {
        if (auto done = m_values.find(name); done != m_values.end()) return done->second;
        auto found = m_formulas.find(name);
        // an unknown or circular reference is 0
        if (found == m_formulas.end() || m_busy.count(name) || m_busy.size() >= kMaxDepth) return 0;
        // Marked before the formula is read and unmarked after, so a reference back to this name
        // is seen as circular instead of recursing without end. The size of the set is also the
        // depth of nested equations.
        m_busy.insert(name);
        std::string text = found->second;
        std::size_t at = 0;
        // The value is made finite before it is kept, so an overflow in one formula does not reach
        // the others.
        double v = finite_or(sum(text, at, 0));
        m_busy.erase(name);
        m_values[name] = v;
        return v;
    }

    static void skip(const std::string& s, std::size_t& at) {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
    }
    // The lowest level of a recursive descent reader: sum calls product, product calls unary,
    // unary calls primary. They share the position, which each moves past what it has read.
    // Operators group from the left, so "10 - 4 - 3" is 3. Reading ends at the first other
    // character, which lets a bracket or comma go back to the caller.
    double sum(const std::string& s, std::size_t& at, int depth) {
        double v = product(s, at, depth);
        for (skip(s, at); at < s.size() && (s[at] == '+' || s[at] == '-'); skip(s, at)) {
            char op = s[at++];
            double r = product(s, at, depth);
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
    double product(const std::string& s, std::size_t& at, int depth) {
        double v = unary(s, at, depth);
        for (skip(s, at); at < s.size() && (s[at] == '*' || s[at] == '/'); skip(s, at)) {
            char op = s[at++];
            double r = unary(s, at, depth);
            // Division by zero gives 0 rather than infinity, so the rest of the formula still has
            // a number to work with.
            v = op == '*' ? v * r : (r == 0 ? 0 : v / r);
        }
        return v;
    }
    double unary(const std::string& s, std::size_t& at, int depth) {
        skip(s, at);
        // The depth grows with each sign, bracket and function call nested in another, which
        // bounds the recursion on a long run of signs or opening brackets.
        if (depth > kMaxDepth) {
            at = s.size();  // nested past the bound: the rest reads as nothing
            return 0;
        }
        // A sign binds tighter than a product: "-2*3" is read as (-2)*3. Repeated signs are
        // allowed, so "--2" is 2.
        if (at < s.size() && s[at] == '-') return -unary(s, ++at, depth + 1);
        if (at < s.size() && s[at] == '+') return unary(s, ++at, depth + 1);
        return primary(s, at, depth + 1);
    }
    double primary(const std::string& s, std::size_t& at, int depth) {
        skip(s, at);
        // A formula that ends where a value is due reads as 0 there: "3 +" gives 3.
        if (at >= s.size() || depth > kMaxDepth) return 0;
        char c = s[at];
        if (c == '(') {
            double v = sum(s, ++at, depth);
            skip(s, at);
            // A missing closing bracket is tolerated; the value read so far counts.
            if (at < s.size() && s[at] == ')') ++at;
            return v;
        }
        if (c == '?' || c == '$') {
            // The mark stays part of the token, since parameter() tells an equation from a
            // modifier by it. The name ends at the first character other than a letter, digit or
            // underscore, so "?f1*2" refers to f1.
            std::size_t from = at++;
            while (at < s.size() && (std::isalnum(static_cast<unsigned char>(s[at])) || s[at] == '_')) ++at;
            return parameter(std::string_view(s).substr(from, at - from));
        }
        // Signs are taken in unary(), so a number starts with a digit or a point here. strtod also
        // reads an exponent, as in "1e3".
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            char* end = nullptr;
            double v = std::strtod(s.c_str() + at, &end);
            at = static_cast<std::size_t>(end - s.c_str());
            return finite_or(v);
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            std::size_t from = at;
            while (at < s.size() && std::isalnum(static_cast<unsigned char>(s[at]))) ++at;
            std::string name = s.substr(from, at - from);
            skip(s, at);
            // The same spelling rules hold for functions and named values; an opening bracket
            // after the name decides which of them it is.
            if (at < s.size() && s[at] == '(') {
                std::vector<double> args;
                ++at;
                for (;;) {
                    // An argument is a full sum of its own, so calls may nest, as in
                    // "max(1,min(2,3))". Reading stops at the comma or bracket, which is handled
                    // here.
                    args.push_back(sum(s, at, depth));
                    skip(s, at);
                    if (at < s.size() && s[at] == ',') {
                        ++at;
                        continue;
                    }
                    if (at < s.size() && s[at] == ')') ++at;
                    break;
                }
                return function(name, args);
            }
            return named(name).value_or(0);
        }
        // Stepping over the character makes sure the position moves on.
        ++at;  // a character no formula holds
        return 0;
    }
    // Arguments that are missing count as 0 and surplus ones are ignored. An unknown function
    // gives 0. Angles are in radians here, unlike those in the path's commands, which are in
    // degrees.
    static double function(const std::string& name, const std::vector<double>& a) {
        double x = a.empty() ? 0 : a[0], y = a.size() > 1 ? a[1] : 0, z = a.size() > 2 ? a[2] : 0;
        if (name == "abs") return std::fabs(x);
        // A negative argument gives 0 instead of NaN.
        if (name == "sqrt") return x > 0 ? std::sqrt(x) : 0;
        if (name == "sin") return std::sin(x);
        if (name == "cos") return std::cos(x);
        if (name == "tan") return std::tan(x);
        if (name == "atan") return std::atan(x);
        if (name == "atan2") return std::atan2(x, y);
        if (name == "min") return std::min(x, y);
        if (name == "max") return std::max(x, y);
        // The condition holds when it is greater than 0: if(1,5,7) is 5, while if(0,5,7) and
        // if(-1,5,7) are 7. Both branches are worked out beforehand, as they are plain arguments.
        if (name == "if") return x > 0 ? y : z;
        return 0;
    }

    ViewBox m_box;
    double m_logwidth, m_logheight;
    Stretch m_stretch;
    std::vector<double> m_modifiers;
    std::map<std::string, std::string> m_formulas;
    // Results by equation name. They stay valid for the life of the evaluator, because modifiers,
    // box and stretch do not change after construction.
    std::map<std::string, double> m_values;
    // The equations being worked out at the moment, from the one asked for down to the innermost.
    std::set<std::string> m_busy;
};

// Upper case letters only, so names such as left or bottom are not mistaken for commands. A letter
// added here needs its case in enhanced_outlines(), and one left out is read there as a parameter.
bool is_command(char c) { return std::string_view("MLCZNFSTUABWVXYQGHIJK").find(c) != std::string_view::npos; }

// The path's tokens: single command letters and parameters.
std::vector<std::string> path_tokens(std::string_view path) {
    // Tokens are separated by blanks and commas, but also where a command touches its numbers: "M0
    // 0L10 5Z" gives M, 0, 0, L, 10, 5 and Z.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < path.size()) {
        char c = path[i];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
            ++i;
            continue;
        }
        std::size_t from = i;
        // A letter followed by another letter begins a name, so a command has to be followed by
        // something else or end the path.
        if (std::isalpha(static_cast<unsigned char>(c)) &&
            (i + 1 == path.size() || !std::isalpha(static_cast<unsigned char>(path[i + 1]))) && is_command(c)) {
            out.emplace_back(1, c);
            ++i;
            continue;
        }
        ++i;
        // The first character has been taken already, so looking one back is within the text.
        // References are exempt from the split, as an equation's name may itself hold a digit
        // followed by a capital: "?f1L" stays one token.
        while (i < path.size() && !std::isspace(static_cast<unsigned char>(path[i])) && path[i] != ',') {
            // a command letter right after a number starts a token of its own
            if (std::isalpha(static_cast<unsigned char>(path[i])) && is_command(path[i]) &&
                std::isdigit(static_cast<unsigned char>(path[i - 1])) && path[from] != '?' && path[from] != '$')
                break;
            ++i;
        }
        out.emplace_back(path.substr(from, i - from));
    }
    return out;
}

}  // namespace

// Turns the path into tokens, evaluates the parameters of each command in view box units and maps
// the points to the shape's box. The result has one outline per part between N commands. The text
// rectangle, if asked for, is written only when the geometry gives at least four values for it, so
// the caller should set it beforehand to something it can recognise.
std::vector<sh::Outline> enhanced_outlines(const XmlNode& geometry, double width, double height,
                                           const GeometryWarn& warn, sh::Rect* text) {
    // LibreOffice's own path (with commands ODF has not) before ODF's
    std::string path = geometry.attr("enhanced-path", kDrawOoo).value_or(geometry.attr("enhanced-path", ns::draw).value_or(""));
    // The negated comparisons refuse NaN as well as negative sizes. A width or height of 0 is
    // allowed, as a straight line has one.
    if (path.empty() || !(width >= 0) || !(height >= 0)) return {};
    double logwidth = width * kHundredthsMm, logheight = height * kHundredthsMm;
    ViewBox box = view_box_of(geometry.attr("viewBox", ns::svg).value_or(""));
    // Noted before the box is filled in below, since the sizes of the single paths count only when
    // the document gave no usable box.
    const bool no_box = !(box.width > 0) || !(box.height > 0);
    // an empty view box is the shape's own size in 1/100 mm
    if (!(box.width > 0)) box.x = 0, box.width = logwidth;
    if (!(box.height > 0)) box.y = 0, box.height = logheight;
    // a stretch point keeps a wide (or tall) shape's proportions: its scale is
    // the other side's, and its right (bottom) edge, named or as the view box's
    // width (height), moves out by the shape's proportion
    Stretch stretch;
    // Points per view box unit on each axis. An axis without extent gets 0, which puts its
    // coordinates at 0 instead of dividing by zero.
    double sx = box.width > 0 ? width / box.width : 0, sy = box.height > 0 ? height / box.height : 0;
    if (geometry.attr("path-stretchpoint-x", ns::draw) && height > 0 && width > height)
        stretch.x = width / height, sx /= stretch.x;
    if (geometry.attr("path-stretchpoint-y", ns::draw) && width > 0 && height > width)
        stretch.y = height / width, sy /= stretch.y;
    // Taken after the box has been filled in, so that a path written against the shape's own size
    // finds its right and bottom edges too.
    stretch.width = box.width, stretch.height = box.height;
    stretch.at_x = finite_or(std::strtod(geometry.attr("path-stretchpoint-x", ns::draw).value_or("0").c_str(), nullptr));
    stretch.at_y = finite_or(std::strtod(geometry.attr("path-stretchpoint-y", ns::draw).value_or("0").c_str(), nullptr));
    Evaluator values(geometry, box, logwidth, logheight, stretch);
    // with no view box, each path has the size LibreOffice gives it (PowerPoint's paths)
    std::vector<double> sizes = numbers_of(geometry.attr("sub-view-size", kDrawOoo).value_or(""));
    std::size_t path_index = 0;
    // The sizes stand as width and height pairs, one pair per path: path 1 uses the third and
    // fourth number. A pair that is missing or not positive leaves the scale of the path before in
    // force.
    auto path_size = [&] {
        std::size_t at = 2 * path_index;
        if (!no_box || at + 1 >= sizes.size() || !(sizes[at] > 0) || !(sizes[at + 1] > 0)) return;
        sx = width / sizes[at], sy = height / sizes[at + 1];
    };
    // Sets the scale for the first path; N does so for those that follow.
    path_size();
    // Holds the scales by reference, so a change made by path_size() applies to the points mapped
    // after it.
    auto map = [&](sh::Point p) { return sh::Point{finite_or((p.x - box.x) * sx), finite_or((p.y - box.y) * sy)}; };

    std::vector<std::string> tokens = path_tokens(path);
    Builder b;
    std::size_t i = 0;
    // Tells whether a parameter comes next, which is how commands repeat for as long as parameters
    // follow.
    auto more = [&] { return i < tokens.size() && !(tokens[i].size() == 1 && is_command(tokens[i][0])); };
    // parameters in x, y pairs (an angle ellipse's angles and G's are no coordinates)
    auto take = [&](std::size_t n, std::vector<double>& out, std::size_t coordinates = SIZE_MAX) {
        // Reads n parameters, of which the first ones are coordinates and may be moved out by the
        // stretch. When a command or the end comes too early, the incomplete group is used up and
        // false is returned, which ends the command's loop.
        out.clear();
        std::size_t from = i;
        while (out.size() < n && more()) {
            const std::string& token = tokens[i++];
            out.push_back(out.size() < coordinates ? values.coordinate(token, out.size() % 2 == 1)
                                                   : values.parameter(token));
        }
        if (out.size() == n) return true;
        i = std::max(i, from);
        return false;
    };
    // the current point in the view box (arcs and quadrants are drawn there)
    sh::Point view_at{0, 0}, view_start{0, 0};
    // an ellipse's arc from angle t0 to t1 (radians), begun with a move where `moves`
    // or no figure is open, else with a line to its start
    auto ellipse_arc = [&](double cx, double cy, double rx, double ry, double t0, double t1, bool moves) {
        sh::Point first{cx + rx * std::cos(t0), cy + ry * std::sin(t0)};
        if (moves || !b.open) {
            b.move(map(first));
            view_start = first;
        } else {
            b.line(map(first));
        }
        // arc() adds curves only, so the pen has to stand at the first point, which the move or
        // line above provides.
        arc(b, cx, cy, rx, ry, t0, t1, [&](sh::Point p) { return map(p); });
        view_at = {cx + rx * std::cos(t1), cy + ry * std::sin(t1)};
    };
    bool unknown = false;
    std::vector<double> a;
    while (i < tokens.size()) {
        const std::string& token = tokens[i];
        // Numbers left over, for instance after Z or F, which take none, are passed by until the
        // next command.
        if (!(token.size() == 1 && is_command(token[0]))) {
            ++i;  // a parameter with no command
            continue;
        }
        char command = token[0];
        ++i;
        switch (command) {
            case 'M':
                // The first pair moves and further pairs draw lines: "M 0 0 10 0 10 10" is one
                // move and two lines.
                for (bool first = true; take(2, a); first = false) {
                    view_at = sh::Point{a[0], a[1]};
                    if (first) {
                        b.move(map(view_at));
                        view_start = view_at;
                    } else {
                        b.line(map(view_at));
                    }
                }
                break;
            case 'L':
                while (take(2, a)) b.line(map(view_at = sh::Point{a[0], a[1]}));
                break;
            case 'C':
                // The curve's two control points come first and its end last; the end becomes the
                // current point for a quadrant that may follow.
                while (take(6, a)) {
                    view_at = sh::Point{a[4], a[5]};
                    b.cubic(map({a[0], a[1]}), map({a[2], a[3]}), map(view_at));
                }
                break;
            case 'Q':
                while (take(4, a)) {
                    view_at = sh::Point{a[2], a[3]};
                    b.quad(map({a[0], a[1]}), map(view_at));
                }
                break;
            case 'Z':
                b.close();
                // The builder's pen goes back to the figure's begin on its own; this keeps the
                // view box point in step with it.
                view_at = view_start;
                break;
            case 'N':
                // The order matters: the outline is finished with the settings and scale it was
                // drawn with, and then the scale of the next path is set.
                b.end();
                ++path_index;
                path_size();
                break;
            case 'F':
                // Fill and stroke settings belong to the whole outline, so they may stand anywhere
                // before N. Where several fill commands occur, the last one holds.
                b.current.fill = sh::fill_mode::none;
                break;
            case 'S':
                b.current.stroked = false;
                break;
            case 'H': b.current.fill = sh::fill_mode::darken; break;
            case 'I': b.current.fill = sh::fill_mode::darken_less; break;
            case 'J': b.current.fill = sh::fill_mode::lighten; break;
            case 'K': b.current.fill = sh::fill_mode::lighten_less; break;
            case 'T':
            case 'U':
                // centre, radii and angles in degrees, clockwise on the page
                while (take(6, a, 2)) {
                    double cx = a[0], cy = a[1], rx = std::fabs(a[2]), ry = std::fabs(a[3]);
                    // at most a turn, from the start on
                    double t0 = std::fmod(a[4], 360.0), sweep = a[5] - a[4];
                    // Also catches a sweep that is NaN. From 0 to 360 stays a whole turn.
                    if (!(sweep < 360)) sweep = 360;
                    // Angles that run past the full turn come out negative here: from 270 to 90 is
                    // -180, which becomes 180 degrees. Two equal angles keep a sweep of 0, so just
                    // the start point is reached and no curve is drawn.
                    if (sweep < 0) sweep = std::fmod(sweep, 360.0) + 360;
                    double t1 = t0 + sweep;
                    double r0 = t0 * kPi / 180, r1 = t1 * kPi / 180;
                    // U begins a figure of its own, while T joins the arc to the open figure with
                    // a line.
                    ellipse_arc(cx, cy, rx, ry, r0, r1, command == 'U');
                }
                break;
            case 'A':
            case 'B':
            case 'W':
            case 'V':
                // the ellipse in a box, from the ray through one point to the ray through another
                while (take(8, a)) {
                    // The first four values are two opposite corners of the box, in either order,
                    // as the radii are taken without sign.
                    double cx = (a[0] + a[2]) / 2, cy = (a[1] + a[3]) / 2;
                    double rx = std::fabs(a[2] - a[0]) / 2, ry = std::fabs(a[3] - a[1]) / 2;
                    // A box without area has no ellipse, and the angles below would divide by
                    // zero. Its parameters are used up already, so the next group is read as
                    // usual.
                    if (!(rx > 0) || !(ry > 0)) continue;
                    // Dividing by the radii turns the direction of the ray into the ellipse's
                    // parameter, so the given points need not lie on the ellipse.
                    double t0 = std::atan2((a[5] - cy) / ry, (a[4] - cx) / rx);
                    double t1 = std::atan2((a[7] - cy) / ry, (a[6] - cx) / rx);
                    bool clockwise = command == 'W' || command == 'V';
                    // With y pointing down a growing angle runs clockwise. From the right (0) to
                    // the bottom (a quarter turn), W draws a quarter, while A takes a whole turn
                    // off the end and draws the other three quarters. Two equal rays give a whole
                    // turn.
                    if (clockwise)
                        while (t1 <= t0) t1 += 2 * kPi;
                    else
                        while (t1 >= t0) t1 -= 2 * kPi;
                    // B and V begin a figure of their own; A and W join the open one with a line.
                    ellipse_arc(cx, cy, rx, ry, t0, t1, command == 'B' || command == 'V');
                }
                break;
            case 'X':
            case 'Y': {
                // quarter ellipses, leaving along x (X) or y (Y) first, alternating
                bool along_x = command == 'X';
                // The arm length for a quarter turn, the same value arc() arrives at for a step of
                // that size.
                constexpr double k = 0.5522847498307936;
                while (take(2, a)) {
                    sh::Point p0 = view_at, p1{a[0], a[1]};
                    // From (0, 0) to (10, 10) leaving along x, the controls are about (5.52, 0)
                    // and (10, 4.48), so the curve arrives along y.
                    sh::Point c1 = along_x ? sh::Point{p0.x + k * (p1.x - p0.x), p0.y}
                                           : sh::Point{p0.x, p0.y + k * (p1.y - p0.y)};
                    sh::Point c2 = along_x ? sh::Point{p1.x, p1.y + k * (p0.y - p1.y)}
                                           : sh::Point{p1.x + k * (p0.x - p1.x), p1.y};
                    b.cubic(map(c1), map(c2), map(p1));
                    view_at = p1;
                    // The next quarter leaves in the direction in which this one arrived, which
                    // keeps a run of them smooth.
                    along_x = !along_x;
                }
                break;
            }
            case 'G':
                // radii and start and sweep angles in degrees, as DrawingML's arcTo
                while (take(4, a, 0)) {
                    if (!b.open) b.move(b.at);
                    // The segment holds the full width and height of the ellipse, hence the
                    // doubled radii. Only these are scaled; the angles go through in degrees.
                    b.add(gp::command::arc_to, {float(finite_or(2 * a[0] * sx)), float(finite_or(2 * a[1] * sy)),
                                                float(finite_or(a[2])), float(finite_or(a[3]))});
                    // the end of the arc: the start point turned along the ellipse
                    double rx = a[0] * sx, ry = a[1] * sy;
                    // The point where the ray at this angle meets the ellipse, relative to its
                    // centre. This is not the parameter angle: with radii 20 and 10 at 45 degrees
                    // it is about (8.94, 8.94), on the diagonal. A zero radius can leave nothing
                    // to divide by, which gives the centre.
                    auto on = [&](double degrees) {
                        double t = degrees * kPi / 180;
                        double ux = ry * std::cos(t), uy = rx * std::sin(t), n = std::hypot(ux, uy);
                        return n > 0 ? sh::Point{rx * ry * std::cos(t) / n, rx * ry * std::sin(t) / n} : sh::Point{};
                    };
                    sh::Point s = on(a[2]), e = on(a[2] + a[3]);
                    // add() does not move the pen. The centre lies at the pen less the start's
                    // offset, and the arc's end at that centre plus the end's offset.
                    b.at = {b.at.x - s.x + e.x, b.at.y - s.y + e.y};
                    // The end is taken back to view box units for a following X or Y. An axis with
                    // no scale cannot be reversed and reads as 0.
                    view_at = {sx > 0 ? b.at.x / sx + box.x : 0, sy > 0 ? b.at.y / sy + box.y : 0};
                }
                break;
            default:
                unknown = true;
                while (more()) ++i;
        }
    }
    // The last path need not end with N, and finishing an empty outline adds nothing.
    b.end();
    if (unknown && warn) warn("a geometry's path command it does not know left out");
    if (text) {
        // The first four values are used, as left, top, right and bottom, so a geometry with
        // several areas gives its first one. They may be equations like the path's own parameters.
        std::vector<std::string> area = path_tokens(geometry.attr("text-areas", ns::draw).value_or(""));
        if (area.size() >= 4) {
            sh::Point p0 = map({values.coordinate(area[0], false), values.coordinate(area[1], true)});
            sh::Point p1 = map({values.coordinate(area[2], false), values.coordinate(area[3], true)});
            *text = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        }
    }
    return std::move(b.outlines);
}

// ---------------------------------------------------------------- SVG paths and points

std::vector<sh::Outline> svg_outlines(std::string_view d, std::string_view view_box, double width, double height,
                                      const GeometryWarn& warn) {
    ViewBox box = view_box_of(view_box);
    if (!(box.width > 0)) box.width = width * kHundredthsMm;
    if (!(box.height > 0)) box.height = height * kHundredthsMm;
    double sx = box.width > 0 ? width / box.width : 0, sy = box.height > 0 ? height / box.height : 0;
    auto map = [&](sh::Point p) { return sh::Point{finite_or((p.x - box.x) * sx), finite_or((p.y - box.y) * sy)}; };
    // The copy ends with a zero, which strtod needs; the position is an index into it.
    std::string s(d);
    std::size_t at = 0;
    auto skip = [&] {
        while (at < s.size() && (std::isspace(static_cast<unsigned char>(s[at])) || s[at] == ',')) ++at;
    };
    // Reads one number and moves past it, or returns false at a letter or the end. Numbers may
    // touch where a sign parts them, so "10-5" gives 10 and -5. The check of the first character
    // keeps strtod from taking words such as "inf".
    auto number = [&](double& out) {
        skip();
        if (at >= s.size()) return false;
        char c = s[at];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')) return false;
        char* end = nullptr;
        out = std::strtod(s.c_str() + at, &end);
        if (end == s.c_str() + at) return false;
        at = static_cast<std::size_t>(end - s.c_str());
        out = finite_or(out);
        return true;
    };
    // an arc's flag may stand with no space before the next number
    auto flag = [&](double& out) {
        skip();
        if (at < s.size() && (s[at] == '0' || s[at] == '1')) {
            // Takes a single digit, so "0110" in an arc reads as the flags 0 and 1 and then the
            // number 10.
            out = s[at++] - '0';
            return true;
        }
        return false;
    };
    Builder b;
    bool closed_any = false, unknown = false;
    // Kept in the path's own units, as relative commands and reflected control points are worked
    // out before mapping.
    sh::Point cur{0, 0}, start{0, 0}, last_control{0, 0};
    char previous = 0;
    char command = 0;
    while (true) {
        skip();
        if (at >= s.size()) break;
        // The letter e belongs to a number's exponent and is no command in path data.
        if (std::isalpha(static_cast<unsigned char>(s[at])) && s[at] != 'e' && s[at] != 'E') {
            // The command stays in force until another letter comes, so groups of numbers may
            // follow each other without repeating it.
            command = s[at++];
        } else if (!command) {
            // Numbers before a first command, or right after Z, belong to nothing and end the
            // reading; what has been drawn up to there is kept.
            break;
        }
        bool rel = std::islower(static_cast<unsigned char>(command));
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // A lower case command counts from the current point. That point is updated after the
        // whole command has been read, so the control points and end of one curve share the same
        // origin.
        auto point = [&](double x, double y) { return rel ? sh::Point{cur.x + x, cur.y + y} : sh::Point{x, y}; };
        double v[7];
        std::size_t before = at;
        switch (c) {
            case 'M':
                // Broken or missing numbers end the path here, as in the other commands, and the
                // segments before them are still returned.
                if (!number(v[0]) || !number(v[1])) goto done;
                cur = start = point(v[0], v[1]);
                b.move(map(cur));
                command = rel ? 'l' : 'L';  // further pairs are lines
                break;
            case 'L':
                if (!number(v[0]) || !number(v[1])) goto done;
                cur = point(v[0], v[1]);
                b.line(map(cur));
                break;
            case 'H':
                if (!number(v[0])) goto done;
                cur = {rel ? cur.x + v[0] : v[0], cur.y};
                b.line(map(cur));
                break;
            case 'V':
                if (!number(v[0])) goto done;
                cur = {cur.x, rel ? cur.y + v[0] : v[0]};
                b.line(map(cur));
                break;
            case 'C': {
                for (int k = 0; k < 6; ++k)
                    if (!number(v[k])) goto done;
                sh::Point c1 = point(v[0], v[1]), c2 = point(v[2], v[3]), e = point(v[4], v[5]);
                b.cubic(map(c1), map(c2), map(e));
                // Remembered for an S that may follow, which reflects it about the curve's end.
                last_control = c2, cur = e;
                break;
            }
            case 'S': {
                for (int k = 0; k < 4; ++k)
                    if (!number(v[k])) goto done;
                char p = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
                // The control point is reflected only after a cubic: with the current point (10,
                // 10) and the last control (8, 6) it is (12, 14). After another command it falls
                // together with the current point.
                sh::Point c1 = p == 'C' || p == 'S' ? sh::Point{2 * cur.x - last_control.x, 2 * cur.y - last_control.y} : cur;
                sh::Point c2 = point(v[0], v[1]), e = point(v[2], v[3]);
                b.cubic(map(c1), map(c2), map(e));
                last_control = c2, cur = e;
                break;
            }
            case 'Q': {
                for (int k = 0; k < 4; ++k)
                    if (!number(v[k])) goto done;
                sh::Point c1 = point(v[0], v[1]), e = point(v[2], v[3]);
                b.quad(map(c1), map(e));
                last_control = c1, cur = e;
                break;
            }
            case 'T': {
                for (int k = 0; k < 2; ++k)
                    if (!number(v[k])) goto done;
                char p = static_cast<char>(std::toupper(static_cast<unsigned char>(previous)));
                sh::Point c1 = p == 'Q' || p == 'T' ? sh::Point{2 * cur.x - last_control.x, 2 * cur.y - last_control.y} : cur;
                sh::Point e = point(v[0], v[1]);
                b.quad(map(c1), map(e));
                // Stores the reflected control, so that a run of T commands each continues from
                // the one before.
                last_control = c1, cur = e;
                break;
            }
            case 'A': {
                if (!number(v[0]) || !number(v[1]) || !number(v[2]) || !flag(v[3]) || !flag(v[4]) || !number(v[5]) ||
                    !number(v[6]))
                    goto done;
                sh::Point e = point(v[5], v[6]);
                double rx = std::fabs(v[0]), ry = std::fabs(v[1]), phi = v[2] * kPi / 180;
                // An ellipse without a radius has no curve, and the divisions below need both
                // radii to be above zero.
                if (rx == 0 || ry == 0) {
                    b.line(map(e));
                    cur = e;
                    break;
                }
                // the endpoint form as centre and angles (SVG's implementation notes)
                double cphi = std::cos(phi), sphi = std::sin(phi);
                // Half the chord from the end to the start, next turned into the ellipse's own
                // axes.
                double dx = (cur.x - e.x) / 2, dy = (cur.y - e.y) / 2;
                double x1 = cphi * dx + sphi * dy, y1 = -sphi * dx + cphi * dy;
                double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
                // Above 1 the ellipse is too small to reach both ends and is enlarged just enough.
                // From (0, 0) to (10, 0) with radii 4, lambda is 25/16, and a factor of 1.25 makes
                // the radii 5.
                if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
                double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
                double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
                // When the radii just fit, rounding can push the numerator slightly below zero,
                // which the square root would turn into NaN.
                double co = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
                // Two ellipses of this size pass through both ends. Whether the two flags agree
                // decides on which side of the chord the centre lies.
                if ((v[3] != 0) == (v[4] != 0)) co = -co;
                double cx1 = co * rx * y1 / ry, cy1 = -co * ry * x1 / rx;
                double cx = cphi * cx1 - sphi * cy1 + (cur.x + e.x) / 2, cy = sphi * cx1 + cphi * cy1 + (cur.y + e.y) / 2;
                double t0 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
                double t1 = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
                double sweep = t1 - t0;
                // The difference of two atan2 results may point the wrong way round, so a whole
                // turn is added or taken off. With the second flag set the angle grows, which is
                // clockwise on the page: -270 degrees becomes 90.
                if (v[4] == 0 && sweep > 0) sweep -= 2 * kPi;
                if (v[4] != 0 && sweep < 0) sweep += 2 * kPi;
                // arc() works on an ellipse along the axes; this turns its points about the centre
                // by the rotation and then maps them to the shape's box.
                auto turn = [&](sh::Point p) {
                    return map(sh::Point{cphi * (p.x - cx) - sphi * (p.y - cy) + cx, sphi * (p.x - cx) + cphi * (p.y - cy) + cy});
                };
                if (!b.open) b.move(map(cur));
                arc(b, cx, cy, rx, ry, t0, t0 + sweep, turn);
                // Takes the end as written in the path instead of the one worked out, so rounding
                // does not add up over a chain of relative commands.
                cur = e;
                break;
            }
            case 'Z':
                b.close();
                // One closed figure is enough for the whole path to keep its fill, as the figures
                // share one outline here.
                closed_any = true;
                cur = start;
                // Z takes no numbers, so it must not stay in force for numbers that follow.
                command = 0;
                break;
            default:
                unknown = true;
                goto done;
        }
        previous = c;
        // A round that read nothing would come back to the same position again and again. Z is
        // exempt, as it reads no numbers and has dropped its command.
        if (at == before && c != 'Z') break;
    }
done:
    // Reading ended at the unknown command, so what follows it in the path is missing too.
    if (unknown && warn) warn("a path's command it does not know left out");
    b.end();
    // A path such as "M0 0 L10 0 L10 10", without any Z, is a line and would otherwise be filled
    // as an area.
    if (!closed_any)
        for (sh::Outline& o : b.outlines) o.fill = sh::fill_mode::none;
    return std::move(b.outlines);
}

// Maps the pairs like the path readers above and joins them with lines in a single outline. A list
// with fewer than two points, if not closed, has nothing to draw and gives no outline.
std::vector<sh::Outline> point_outlines(std::string_view points, std::string_view view_box, double width,
                                        double height, bool closed) {
    ViewBox box = view_box_of(view_box);
    if (!(box.width > 0)) box.width = width * kHundredthsMm;
    if (!(box.height > 0)) box.height = height * kHundredthsMm;
    double sx = box.width > 0 ? width / box.width : 0, sy = box.height > 0 ? height / box.height : 0;
    std::vector<double> v = numbers_of(points);
    Builder b;
    // A last number without a partner is left out. The bound is on points, hence the halved index.
    for (std::size_t i = 0; i + 1 < v.size() && i / 2 < kMaxSegments; i += 2) {
        sh::Point p{finite_or((v[i] - box.x) * sx), finite_or((v[i + 1] - box.y) * sy)};
        if (i == 0)
            b.move(p);
        else
            b.line(p);
    }
    if (closed) b.close();
    // Set before end(), as that moves the current outline away and starts a new one with default
    // fill.
    if (!closed) b.current.fill = sh::fill_mode::none;
    b.end();
    return std::move(b.outlines);
}

std::vector<sh::Outline> ellipse_outlines(std::string_view kind, double start, double end, double width,
                                          double height) {
    double cx = width / 2, cy = height / 2, rx = width / 2, ry = height / 2;
    // from the start on to the end, a whole turn when they meet
    double sweep = std::fmod(finite_or(end) - finite_or(start), 360.0);
    // From 270 to 90 the difference is -180 and becomes 180; from 0 to 360 the remainder is 0 and
    // becomes a whole turn.
    if (!(sweep > 0)) sweep += 360;
    start = std::fmod(finite_or(start), 360.0), end = start + sweep;
    // counter-clockwise on the page: y grows downwards
    double t0 = -start * kPi / 180, t1 = -end * kPi / 180;
    // A start of 90 degrees gives a parameter of minus a quarter turn, which is the middle of the
    // top edge.
    sh::Point first{cx + rx * std::cos(t0), cy + ry * std::sin(t0)};
    Builder b;
    auto same = [](sh::Point p) { return p; };
    // A section begins in the centre, so closing it draws the second radius. For a cut the close
    // draws the chord between the arc's ends.
    if (kind == "section") {
        b.move({cx, cy});
        b.line(first);
    } else {
        b.move(first);
    }
    arc(b, cx, cy, rx, ry, t0, t1, same);
    if (kind == "arc")
        b.current.fill = sh::fill_mode::none;
    else
        b.close();
    b.end();
    return std::move(b.outlines);
}

std::vector<sh::Outline> regular_polygon_outlines(int corners, bool concave, double sharpness, double width,
                                                  double height) {
    // Fewer than three corners enclose no area, and the upper bound keeps a document's number from
    // making an outline of any length.
    corners = std::clamp(corners, 3, kMaxPolygonCorners);
    // inscribed in the box's ellipse, the first corner at its top; a star's inner corners between them
    double cx = width / 2, cy = height / 2, inner = concave ? 1 - std::clamp(finite_or(sharpness), 0.0, 1.0) : 1;
    Builder b;
    // A star has an inner corner after each outer one, so twice the points at half the angle.
    int steps = concave ? 2 * corners : corners;
    for (int i = 0; i < steps; ++i) {
        // Starts at the top and goes clockwise. A star of 5 corners with a sharpness of 0.4 has
        // ten points, those with an odd index at 0.6 of the way from the centre to the ellipse.
        double t = -kPi / 2 + 2 * kPi * i / steps, r = concave && i % 2 ? inner : 1;
        sh::Point p{cx + cx * r * std::cos(t), cy + cy * r * std::sin(t)};
        if (i == 0)
            b.move(p);
        else
            b.line(p);
    }
    b.close();
    b.end();
    return std::move(b.outlines);
}

// A caption's pointer as LibreOffice draws it, from the escape point to its point (x, y) (a straight line's
// taken level with the escape point, see below): the escape point
// on the side nearer the point the way it leaves (the left or right side when it leaves horizontally,
// the top or bottom vertically, the way the point lies farther out of the box when automatic), at its
// escape along that side, `gap` off it; an angled connector line runs out the way it leaves for its line
// length (half the way to the point where it fits its length) and on to the point, any other straight
// to the point.
std::vector<sh::Point> caption_pointer(double x, double y, const CaptionStyle& style, double width, double height) {
    bool across = style.direction == CaptionStyle::Direction::horizontal;
    if (style.direction == CaptionStyle::Direction::automatic) {
        // How far the point lies outside the box on each axis, 0 when within. For a box of 100 by
        // 50 and the point (150, 60) these are 50 and 10, so the line leaves horizontally. A tie,
        // such as a point inside the box, counts as horizontal too.
        const double out_x = x < 0 ? -x : x > width ? x - width : 0, out_y = y < 0 ? -y : y > height ? y - height : 0;
        across = out_x >= out_y;
    }
    if (style.type == CaptionStyle::Type::straight) {
        // a straight line runs the way it leaves from the middle (its escape) of the side it leaves from, the
        // top or bottom when horizontal, to the point taken level with it
        const double along = across ? width : height;
        // A share given in percent goes before a length, and without either the line leaves from
        // the middle of the side. The clamp keeps it on the side.
        double at = style.escape_share ? *style.escape_share * along : style.escape_length.value_or(along / 2);
        at = std::clamp(at, 0.0, along);
        if (across) {
            // The gap widens the distance on either side: it is added past the bottom edge and
            // taken off above the top.
            const double level = y >= height / 2 ? height + style.gap : -style.gap;
            return {{at, level}, {x, level}};
        }
        const double level = x >= width / 2 ? width + style.gap : -style.gap;
        return {{level, at}, {level, y}};
    }
    const double along = across ? height : width;
    double at = style.escape_share ? *style.escape_share * along : style.escape_length.value_or(along / 2);
    at = std::clamp(at, 0.0, along);
    sh::Point escape, bend;
    if (across) {
        const bool right = x >= width / 2;
        escape = {right ? width + style.gap : -style.gap, at};
        // Half the way to the point, or the fixed length outwards. On a box 100 wide with a gap of
        // 5 and x at 205, the line leaves at 105, runs 50 and bends at 155.
        const double run = style.fit ? (x - escape.x) / 2 : (right ? 1 : -1) * style.line_length;
        bend = {escape.x + run, at};
    } else {
        const bool below = y >= height / 2;
        escape = {at, below ? height + style.gap : -style.gap};
        const double run = style.fit ? (y - escape.y) / 2 : (below ? 1 : -1) * style.line_length;
        bend = {at, escape.y + run};
    }
    // The number of points carries the kind of line on: caption_geometry() picks its callout by
    // three points against two.
    if (style.type == CaptionStyle::Type::connector) return {escape, bend, {x, y}};
    return {escape, {x, y}};
}

namespace {

// A draw:caption: a callout of its pointer (caption_pointer), a rounded one as its outlines.
void caption_geometry(ShapeGeometry& out, double x, double y, double radius, const CaptionStyle& style, double width,
                      double height) {
    const std::vector<sh::Point> pointer = caption_pointer(x, y, style, width, height);
    // The adjustments are shares of width and height, so both must be above zero; a flat or
    // rounded caption is drawn as outlines instead.
    if (radius <= 0 && width > 0 && height > 0) {
        out.preset = pointer.size() == 3 ? "borderCallout2" : "borderCallout1";
        // Adjustments go point by point, y before x, as 100000ths of the size: (150, 25) on a box
        // of 100 by 50 gives 50000 and 150000. The clamp comes before rounding, so that a far
        // point on a tiny box still fits the integer.
        for (const sh::Point& p : pointer)
            for (double v : {p.y / height, p.x / width})
                out.adjustments.push_back(static_cast<int64_t>(std::llround(std::clamp(v, -1e4, 1e4) * 100000)));
        return;
    }
    // With more than half of the shorter side the corners would overlap.
    double r = std::min({radius, width / 2, height / 2});
    Builder b;
    auto same = [](sh::Point p) { return p; };
    // Clockwise from the top left. Each line ends where the next quarter begins, which arc()
    // relies on, as it draws from the pen's position.
    b.move({r, 0});
    b.line({width - r, 0});
    arc(b, width - r, r, r, r, -kPi / 2, 0, same);
    b.line({width, height - r});
    arc(b, width - r, height - r, r, r, 0, kPi / 2, same);
    b.line({r, height});
    arc(b, r, height - r, r, r, kPi / 2, kPi, same);
    b.line({0, r});
    arc(b, r, r, r, r, kPi, 3 * kPi / 2, same);
    b.close();
    // Ends the box's outline before the pointer begins, so that taking the fill off the pointer
    // leaves the box filled.
    b.end();
    b.move(pointer.front());
    for (std::size_t i = 1; i < pointer.size(); ++i) b.line(pointer[i]);
    b.current.fill = sh::fill_mode::none;
    b.end();
    out.outlines = std::move(b.outlines);
}

}  // namespace

namespace {

// A fontwork kind's text warp and its modifiers as the warp's adjustments, as LibreOffice writes the
// one as the other (the first, and a pour's second; LibreOffice keeps no other modifier).
std::string fontwork_warp(const std::string& type, const std::vector<double>& modifiers) {
    // Looks the type up in the table of kinds; a type not found there gives an empty text, which
    // is no warp.
    for (const FontworkKind& kind : kFontworkKinds) {
        if (type != kind.type) continue;
        std::string warp = kind.warp;
        double value = modifiers.empty() ? kind.modifier : modifiers[0];
        // A modifier that is not finite or is huge gives the bare warp without adjustments, which
        // also keeps the rounding below within range.
        if (!std::isfinite(value) || std::fabs(value) > 1e9) return warp;
        if (kind.angle) {
            // Brought into 0 to 360 degrees and then into 60000ths of a degree: -90 becomes 270
            // and then 16200000.
            value = std::fmod(value, 360.0);
            if (value < 0) value += 360;
            value *= 60000;
        } else {
            // From a scale of 21600 to one of 100000, so 10800 becomes 50000.
            value = value * 100000 / 21600;
        }
        std::vector<sh::AdjustmentValue> values{{kind.adjustment, std::llround(value)}};
        if (kind.second) {
            // The second modifier is measured against 10800 instead of 21600: 5400 gives 50000.
            // Out of range it is left out while the first one is kept.
            const double inner = modifiers.size() > 1 ? modifiers[1] : kind.second_modifier;
            if (std::isfinite(inner) && std::fabs(inner) <= 1e9)
                values.push_back({kind.second, std::llround(inner * 100000 / 10800)});
        }
        return sh::warp_adjustments_text(warp, values);
    }
    return {};
}

// Fontwork's text path settings as a text frame format keeps them (OpenDocument's defaults for those
// it does not give).
std::string fontwork_path(const std::string& mode, const std::string& scale, bool same_heights) {
    sh::FontworkPath path;
    // Other values, the empty text of a missing attribute among them, leave the default in place.
    if (mode == "path" || mode == "shape") path.mode = mode;
    if (scale == "shape") path.scale = scale;
    path.same_heights = same_heights;
    return sh::fontwork_path_text(path);
}

}  // namespace

// Picks the reading by the element's name. The result is either a preset with its adjustments or a
// list of outlines, and an element of no known kind gives neither. Outlines are in the same units
// as width and height, with the origin at the box's top left.
ShapeGeometry shape_geometry(const XmlNode& node, double width, double height, const GeometryWarn& warn,
                             const CaptionStyle& caption) {
    ShapeGeometry out;
    std::string_view name = node.local_name();
    auto angle = [&](const char* attribute, double fallback) {
        std::string text = node.attr(attribute, ns::draw).value_or("");
        // The fallback serves for a missing attribute and for a number that is not finite; text
        // that is no number reads as 0.
        return text.empty() ? fallback : finite_or(std::strtod(text.c_str(), nullptr), fallback);
    };
    if (name == "rect") {
        out.preset = "rect";
        // a corner radius as the rounded rectangle's share of the shorter side
        double radius = std::max(0.0, odf_length(node.attr("corner-radius", ns::draw).value_or("")).value_or(0));
        double shorter = std::min(width, height);
        if (radius > 0 && shorter > 0) {
            out.preset = "roundRect";
            // In 100000ths, at most half: a radius of 10 on a box of 100 by 40 is 0.25 of the
            // shorter side and gives 25000.
            out.adjustments = {static_cast<int64_t>(std::lround(std::min(0.5, radius / shorter) * 100000))};
        }
    } else if (name == "ellipse" || name == "circle") {
        // Without a kind, or with one not listed here, the ellipse is a full one and becomes the
        // preset.
        std::string kind = node.attr("kind", ns::draw).value_or("full");
        if (kind == "arc" || kind == "section" || kind == "cut")
            out.outlines = ellipse_outlines(kind, angle("start-angle", 0), angle("end-angle", 360), width, height);
        else
            out.preset = "ellipse";
    } else if (name == "path") {
        out.outlines = svg_outlines(node.attr("d", ns::svg).value_or(""), node.attr("viewBox", ns::svg).value_or(""),
                                    width, height, warn);
    } else if (name == "caption") {
        auto length = [&](const char* attribute) {
            return finite_or(odf_length(node.attr(attribute, ns::draw).value_or("")).value_or(0));
        };
        caption_geometry(out, length("caption-point-x"), length("caption-point-y"),
                         std::max(0.0, length("corner-radius")), caption, width, height);
    } else if (name == "regular-polygon") {
        // strtod stops at the percent sign, so "40%" reads as 40 and is divided by 100 below.
        std::string sharpness = node.attr("sharpness", ns::draw).value_or("0%");
        out.outlines = regular_polygon_outlines(
            static_cast<int>(std::clamp(angle("corners", 3), 0.0, double(kMaxPolygonCorners))),
            node.bool_attr("concave", ns::draw).value_or(false),
            finite_or(std::strtod(sharpness.c_str(), nullptr), 0) / 100, width, height);
    } else if (name == "polygon" || name == "polyline") {
        out.outlines = point_outlines(node.attr("points", ns::draw).value_or(""),
                                      node.attr("viewBox", ns::svg).value_or(""), width, height, name == "polygon");
    } else if (XmlNode geometry = node.child(ns::draw, "enhanced-geometry")) {
        // Text along a path is settled here and returns early: the text's warp carries the form,
        // while the shape itself is a plain rectangle.
        if (geometry.bool_attr("text-path", ns::draw).value_or(false)) {
            out.preset = "rect";
            out.fontwork = true;
            out.warp = fontwork_warp(geometry.attr("type", ns::draw).value_or(""),
                                     numbers_of(geometry.attr("modifiers", ns::draw).value_or("")));
            out.text_path = fontwork_path(geometry.attr("text-path-mode", ns::draw).value_or(""),
                                          geometry.attr("text-path-scale", ns::draw).value_or(""),
                                          geometry.bool_attr("text-path-same-letter-heights", ns::draw).value_or(false));
            return out;
        }
        std::string type = geometry.attr("type", ns::draw).value_or("");
        std::string preset = preset_of(type);
        // The preset's name must also be one of the model's shape types; a name without a type is
        // drawn from its path instead.
        bool known = !preset.empty() && en::ShapeType::from_xml(preset).has_value();
        auto modifiers = geometry.attr("modifiers", ns::draw);
        // Decides whether the modifiers can serve as the preset's adjustments. Only kinds with
        // this prefix count them the same way, so for the others a preset is taken just where
        // there are no modifiers or the form is a rectangle or ellipse.
        bool ooxml_kind = type.rfind(kOoxmlPrefix, 0) == 0;
        // ODF's own kinds take other adjustments than the presets: their path draws them
        if (known && (ooxml_kind || !modifiers || type == "rectangle" || type == "ellipse")) {
            out.preset = preset;
            if (ooxml_kind && modifiers)
                for (double v : numbers_of(*modifiers)) out.adjustments.push_back(static_cast<int64_t>(std::llround(finite_or(v))));
            return out;
        }
        // The negative origin marks that no text area was found, as enhanced_outlines() leaves the
        // rectangle alone then. An area that starts left of or above the box is taken for none as
        // well.
        sh::Rect area{-1, -1, 0, 0};
        out.outlines = enhanced_outlines(geometry, width, height, warn, &area);
        if (area.x >= 0 && area.y >= 0) out.text = area;
        // A path that is missing or draws nothing falls back on the preset, even though its
        // modifiers could not be carried over.
        if (out.outlines.empty() && known) out.preset = preset;
    }
    return out;
}

bool set_custom_geometry(gen::GenObject& shape, const std::vector<sh::Outline>& outlines, double width, double height) {
    std::vector<ObjectPtr> paths;
    for (const sh::Outline& o : outlines) {
        gp::Gen made = gp::new_geometry_path(o.segments);
        // Only what differs from a filled and stroked path is written, so an ordinary path carries
        // no extra fields.
        if (o.fill != sh::fill_mode::normal) model::set(*made, field::FillMode, uint64_t{o.fill});
        if (!o.stroked) model::set(*made, field::Stroke, false);
        paths.push_back(ObjectPtr(made));
    }
    ObjectPtr array = gp::path_array(std::move(paths));
    // Returns before the shape is touched, so on failure it keeps the geometry it had.
    if (!array) return false;
    model::set(shape, field::ShapeType, en::ShapeType::Custom);
    model::set(shape, field::GeometryPaths, array);
    // The paths' points are measured in this width and height, so the size goes along with them.
    gp::note_path_box(shape, width, height);
    return true;
}

// ---------------------------------------------------------------- arrowheads and hatches

namespace {

// A marker's path longer than this has no form of velmora's.
constexpr std::size_t kMaxMarkerPath = 16384;

// The cells of an n x n grid over a path's view box its closed figures cover.
std::vector<bool> coverage(std::string_view d, std::string_view view_box, int n) {
    // Lays the path over the grid and tests the middle of each cell. Cells are stored row by row
    // from the top. A path without a usable view box, or one that is too long, covers nothing.
    ViewBox box = view_box_of(view_box);
    std::vector<bool> out(static_cast<std::size_t>(n * n), false);
    if (!(box.width > 0) || !(box.height > 0) || d.size() > kMaxMarkerPath) return out;
    // Drawn at a size of n by n, so one cell is one unit wide and high. No warning is passed on,
    // as this is just a comparison.
    std::vector<sh::Outline> outlines = svg_outlines(d, view_box, n, n, nullptr);
    // the figures as polygons, curves flattened to their control polygons' points
    std::vector<std::vector<sh::Point>> polygons;
    for (const sh::Outline& o : outlines) {
        std::vector<sh::Point> poly;
        for (const gp::Segment& s : o.segments) {
            // Each move starts another polygon, which keeps holes apart from the figure around
            // them.
            if (s.command == gp::command::move_to && !poly.empty()) polygons.push_back(std::move(poly)), poly.clear();
            for (std::size_t i = 0; i + 1 < s.data.size(); i += 2) poly.push_back({s.data[i], s.data[i + 1]});
        }
        if (!poly.empty()) polygons.push_back(std::move(poly));
    }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            // Counts the edges to the right of the cell's middle over the polygons together; an
            // odd number is inside. So a figure within another makes a hole. The last point is
            // joined to the first, whether or not the path closes itself. Polygons without points
            // were not added, so the index of the last point is valid.
            for (const auto& poly : polygons)
                for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
                    if ((poly[i].y > py) != (poly[j].y > py) &&
                        px < (poly[j].x - poly[i].x) * (py - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
                        inside = !inside;
            out[static_cast<std::size_t>(y * n + x)] = inside;
        }
    return out;
}

}  // namespace

// Compares the marker's covered cells with those of each known form and returns the token of the
// nearest, or null when none is near enough. Both are scaled to the same grid by their view boxes,
// so size does not matter, but proportions within the box do.
const char* marker_token(std::string_view d, std::string_view view_box) {
    constexpr int kGrid = 24;
    std::vector<bool> mine = coverage(d, view_box, kGrid);
    const char* best = nullptr;
    double best_share = 0.8;  // cells alike in at least this share of those either covers
    // Worked out at the first call and shared by later ones, as the forms do not change.
    static const std::vector<std::vector<bool>> forms = [] {
        std::vector<std::vector<bool>> out;
        for (const MarkerForm& m : kMarkers) out.push_back(coverage(m.path, "0 0 100 100", kGrid));
        return out;
    }();
    for (std::size_t f = 0; f < std::size(kMarkers); ++f) {
        const MarkerForm& m = kMarkers[f];
        const std::vector<bool>& theirs = forms[f];
        int both = 0, either = 0;
        for (std::size_t i = 0; i < mine.size(); ++i) {
            both += mine[i] && theirs[i];
            either += mine[i] || theirs[i];
        }
        // The share of common cells among those covered by either: 100 in both of 120 in either is
        // 0.83 and passes. Two empty grids count as 0, so a marker that covers nothing matches no
        // form.
        double share = either ? double(both) / either : 0;
        // Raising the mark with each match leaves the best one at the end; of two equal shares the
        // earlier form stays.
        if (share > best_share) best_share = share, best = m.token;
    }
    return best;
}

namespace {

// draw:rotation in degrees counter-clockwise (bare: tenths, as LibreOffice writes it).
double hatch_rotation(const XmlNode& hatch) {
    const std::string text = hatch.attr("rotation", ns::draw).value_or("0");
    char* end = nullptr;
    const double value = finite_or(std::strtod(text.c_str(), &end));
    // The rest of the text must be exactly the unit. An empty or unknown one reads as tenths of a
    // degree: "450" is 45 degrees, as are "45deg" and "50grad".
    const std::string unit = end ? end : "";
    const double degrees = unit == "deg" ? value : unit == "rad" ? value * 180 / kPi : unit == "grad" ? value * 0.9 : value / 10;
    return std::isfinite(degrees) ? degrees : 0;
}

// A pattern format's hatch of its own, noted as "<PatternStyle> <distance> <count> <angle>\n<name>\n<display name>".
constexpr const char* kNotedHatch = "odf/hatch";

// Gives a fill back the hatch that keep_hatch() noted on its pattern. The fill is left as it was
// when there is no note or the note does not hold together.
void kept_hatch(const gen::GenObject& pattern, fill::Fill& fill) {
    const std::string noted = ooxml::kept::noted(pattern, kNotedHatch);
    long long style = 0;
    double distance = 0, angle = 0;
    int count = 0;
    if (std::sscanf(noted.c_str(), "%lld %lf %d %lf", &style, &distance, &count, &angle) != 4) return;
    // A style that differs from the pattern's own shows that the pattern was changed after the
    // note was made, so the note no longer applies. The count is limited to the three angles a
    // hatch has.
    if (style != model::get(pattern, field::PatternStyle) || count < 1 || count > 3 || !(distance > 0)) return;
    fill.hatch = hatch_lines(distance, count, angle);
    const std::size_t name = noted.find('\n'), display = name == std::string::npos ? name : noted.find('\n', name + 1);
    // The lines are set by now, so a note without its names still gives the hatch itself.
    if (display == std::string::npos) return;
    fill.hatch_name = noted.substr(name + 1, display - name - 1);
    fill.hatch_display_name = noted.substr(display + 1);
}
// The registration runs while the program's static objects are set up; the constant exists just to
// give it an initializer.
const bool hatch_registered = (fill::register_kept_hatch(&kept_hatch), true);

}  // namespace

// Fills in the three angles whatever the count, so readers have to go by the count. For 45 degrees
// they are 45, 135 and 90.
fill::Hatch hatch_lines(double distance, int count, double angle) {
    // a double hatch adds lines at right angles to the first, a triple those half way between (counter-clockwise)
    return fill::Hatch{distance, count, {angle, angle + 90, angle + 45}};
}

int64_t hatch_pattern(const XmlNode& hatch) {
    // Lines turned by half a turn look the same, so the angle is brought into 0 to 180.
    double degrees = std::fmod(hatch_rotation(hatch), 180.0);
    if (degrees < 0) degrees += 180;
    // Angles close to 180 round up to 4 and wrap to 0: 170 degrees is horizontal again.
    int nearest = static_cast<int>(std::lround(degrees / 45)) % 4;  // 0, 45, 90, 135
    std::string style = hatch.attr("style", ns::draw).value_or("single");
    // The patterns have no form with three directions, so a triple hatch takes the same crossed
    // one as a double.
    if (style == "double" || style == "triple")
        return nearest % 2 == 0 ? en::PatternStyle::Cross : en::PatternStyle::DiagonalCross;
    switch (nearest) {
        case 1: return en::PatternStyle::UpwardDiagonal;
        case 2: return en::PatternStyle::Vertical;
        case 3: return en::PatternStyle::DownwardDiagonal;
        default: return en::PatternStyle::Horizontal;
    }
}

namespace {

// A hatch's families of lines: their distance, count and first angle.
std::optional<fill::Hatch> lines_of(const XmlNode& hatch) {
    const std::string style = hatch.attr("style", ns::draw).value_or("single");
    const int count = style == "triple" ? 3 : style == "double" ? 2 : 1;
    const double distance = odf_length(hatch.attr("distance", ns::draw).value_or("")).value_or(0);
    // Without a positive distance there are no lines to draw, which callers see as no hatch.
    if (!(distance > 0) || !std::isfinite(distance)) return std::nullopt;
    return hatch_lines(distance, count, hatch_rotation(hatch));
}

}  // namespace

bool same_hatch(const XmlNode& hatch, const fill::Hatch& lines) {
    const std::optional<fill::Hatch> own = lines_of(hatch);
    // Distances are in points and may differ by 0.01, which allows for rounding when one of them
    // has been through text.
    if (!own || own->count != lines.count || std::fabs(own->distance - lines.distance) > 0.01) return false;
    auto turned = [](double a) {
        a = std::fmod(a, 180.0);
        return a < 0 ? a + 180 : a;
    };
    // The order of the angles does not count: each of this hatch's lines needs a counterpart at
    // the same direction among the others.
    for (int i = 0; i < own->count; ++i) {
        bool found = false;
        for (int j = 0; j < lines.count; ++j) {
            const double apart = std::fabs(turned(own->angles[i]) - turned(lines.angles[j]));
            // Directions meet again at 180 degrees: 179.95 and 0 are 0.05 apart, not 179.95.
            found = found || std::min(apart, 180 - apart) < 0.1;
        }
        if (!found) return false;
    }
    return true;
}

void keep_hatch(const XmlNode& hatch, gen::GenObject& pattern) {
    const std::optional<fill::Hatch> lines = lines_of(hatch);
    if (!lines) return;
    char noted[96];
    // The pattern's present style goes first, so that kept_hatch() can tell later whether it still
    // fits. One angle is enough, as hatch_lines() derives the other two. Six digits are kept: a
    // distance of 12.3456789 comes back as 12.3457, within what same_hatch() allows.
    std::snprintf(noted, sizeof noted, "%lld %.6g %d %.6g", static_cast<long long>(model::get(pattern, field::PatternStyle)),
                  lines->distance, lines->count, lines->angles[0]);
    ooxml::kept::note(pattern, kNotedHatch, std::string(noted) + '\n' + hatch.attr("name", ns::draw).value_or("") + '\n' +
                                                hatch.attr("display-name", ns::draw).value_or(""));
}

namespace {
cairo_text_extents_t text_extents(const std::string& text, const std::string& face, double size) {
    // Measuring needs a drawing context but no room to draw in, so a surface of a single pixel
    // serves.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, face.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    // Starts at zero, so that the callers read defined values.
    cairo_text_extents_t e{};
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    // Both have to be released: the context holds a reference of its own to the surface, and this
    // gives up the one from its creation.
    cairo_surface_destroy(surface);
    return e;
}
}  // namespace

// How far the pen moves on, trailing blanks included, which is the measure for setting text one
// after the other.
double text_advance(const std::string& text, const std::string& face, double size) {
    const cairo_text_extents_t e = text_extents(text, face, size);
    return std::isfinite(e.x_advance) ? e.x_advance : 0;
}

// The box around the marks actually drawn, width first. Blanks at the end do not widen it, so it
// can be narrower than the advance.
std::pair<double, double> text_ink(const std::string& text, const std::string& face, double size) {
    const cairo_text_extents_t e = text_extents(text, face, size);
    return {std::isfinite(e.width) ? e.width : 0, std::isfinite(e.height) ? e.height : 0};
}

// Sums up the form of a shape as text, so that two states can be compared: type, size to two
// decimals, flips and raw adjustments. For a shape with paths of its own just their presence is
// noted, so a change within the paths does not show.
std::string caption_guard(const gen::GenObject& shape) {
    const sh::Frame f = sh::frame_of(shape);
    char size[64];
    std::snprintf(size, sizeof size, "%.2f %.2f %d %d", f.width, f.height, sh::flipped(f.flip_h) ? 1 : 0, sh::flipped(f.flip_v) ? 1 : 0);
    std::string out = std::to_string(sh::shape_type_of(shape)) + " " + size;
    if (shape.has(prop::GeometryPaths)) return out + " paths";
    if (auto list = model::get(shape, field::Adjustments))
        for (const auto& value : model::objects(*list)) out += " " + std::to_string(model::get(*value, field::RawValue));
    return out;
}

CaptionStyle caption_style(const XmlNode& props) {
    CaptionStyle style;
    // Without properties the defaults of the style hold, as they do below for attribute values
    // that are not recognised.
    if (!props) return style;
    const std::string type = props.attr("caption-type", ns::draw).value_or("");
    if (type == "angled-line") style.type = CaptionStyle::Type::line;
    if (type == "straight-line") style.type = CaptionStyle::Type::straight;
    const std::string direction = props.attr("caption-escape-direction", ns::draw).value_or("");
    if (direction == "vertical") style.direction = CaptionStyle::Direction::vertical;
    if (direction == "auto") style.direction = CaptionStyle::Direction::automatic;
    // Drops lengths that are missing, not finite or 100000 and more, so that the pointer's sums
    // stay within reason.
    auto sound = [](std::optional<double> v) { return v && std::isfinite(*v) && std::fabs(*v) < 1e5 ? v : std::nullopt; };
    // A gap is an outward distance, so a negative one counts as 0.
    style.gap = std::max(0.0, sound(odf_length(props.attr("caption-gap", ns::draw).value_or(""))).value_or(0));
    const std::string escape = props.attr("caption-escape", ns::draw).value_or("");
    // The escape is either a share of the side or a length: "25%" sets the share to 0.25, held
    // within 0 to 1. Anything else is read as a length, and if that fails too both stay unset and
    // caption_pointer() takes the middle.
    if (!escape.empty() && escape.back() == '%') {
        if (auto share = sound(std::strtod(escape.c_str(), nullptr))) style.escape_share = std::clamp(*share / 100, 0.0, 1.0);
    } else if (auto length = sound(odf_length(escape))) {
        style.escape_length = *length;
    }
    // With the fitted length, which is the default, the line length read below is not used for the
    // pointer.
    style.fit = props.bool_attr("caption-fit-line-length", ns::draw).value_or(true);
    style.line_length = std::max(0.0, sound(odf_length(props.attr("caption-line-length", ns::draw).value_or(""))).value_or(0));
    return style;
}

// Reads a length into points and gives nothing for text without a number, with an unknown unit or
// beyond the largest coordinate, so that each caller chooses its own default.
std::optional<double> odf_length(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    double value = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !std::isfinite(value)) return std::nullopt;
    // The unit has to match to the letter and follow the number at once; "2 cm" with a blank is
    // refused, and so is "50%". A bare number counts as points.
    std::string unit(end);
    static const std::pair<const char*, double> kUnits[] = {
        {"pt", 1}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"in", 72}, {"pc", 12}, {"px", 0.75}, {"", 1}};
    // A length no presentation package holds is no length.
    constexpr double kMaxPoints = units::kMaxCoordinate / units::kEmuPerPoint;
    for (const auto& [name, factor] : kUnits)
        if (unit == name) {
            // Written as a negated comparison so that a product that overflows is refused as well.
            // As examples, "2.54cm" is 72 points and "96px" is 72 too.
            if (!(std::fabs(value * factor) <= kMaxPoints)) return std::nullopt;
            return value * factor;
        }
    return std::nullopt;
}

}  // namespace velmora::standin::presentation::odf
