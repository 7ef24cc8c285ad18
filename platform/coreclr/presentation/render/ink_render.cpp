// Ink shapes: the traces of an InkML document (W3C InkML 1.0: points of
// x and y channels, values explicit or as first or second differences, a
// trace's brush by reference) stroked inside the shape's box.
#include "presentation/render/ink_render.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "presentation/model/fields.h"
#include "runtime/xml_parse.h"

namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render {

namespace {

// Reads the trace and brush elements of an InkML part into point lists with pens, then strokes
// them on cairo scaled to the shape's box. draw_ink asks traces_of for the traces; it parses the
// XML, gathers the brushes with brush_of and decodes each trace's text with read_trace. One point
// budget is shared by the traces of a shape, so they are decoded in document order. No pointer
// into the XML tree outlives traces_of.
constexpr const char* kInkMl = "http://www.w3.org/2003/InkML";
// The most points drawn of one ink shape.
constexpr std::size_t kMaxPoints = 1 << 20;

// The defaults are what a trace gets when its reference finds no brush, or its brush gives no
// usable colour or width: black, 1 point wide.
struct Brush {
    double red = 0, green = 0, blue = 0;
    double width = 1;  // points
};

struct Trace {
    std::vector<double> xy;  // x, y, x, y ...
    Brush brush;
};

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

// Matches by namespace address, so the document's prefix is irrelevant and an element without a
// namespace never matches. The tests for null must stay ahead of the strcmp calls.
bool is_ink(const xmlNode* node, const char* local) {
    return node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
           std::strcmp(reinterpret_cast<const char*>(node->ns->href), kInkMl) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(node->name), local) == 0;
}

// An absent attribute and an empty one both come back as an empty string. xmlGetProp compares
// local names only, so "id" finds xml:id too; its result is a copy that must be freed.
std::string attribute(const xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return {};
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

std::string text_of(const xmlNode* node) {
    xmlChar* value = xmlNodeGetContent(node);
    if (!value) return {};
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

// A length of a brush in points; 0 for what is not one.
double points_of(const std::string& value, const std::string& units) {
    char* end = nullptr;
    double v = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || !std::isfinite(v) || v <= 0) return 0;
    if (units == "cm") return v * 72 / 2.54;
    if (units == "mm") return v * 72 / 25.4;
    if (units == "in") return v * 72;
    if (units == "pt" || units.empty()) return v;
    // 2540 himetric make an inch: 100 of them are 100 * 72 / 2540, about 2.83 points.
    if (units == "himetric") return v * 72 / 2540;
    return 0;
}

Brush brush_of(const xmlNode* node) {
    Brush brush;
    for (const xmlNode* p = node->children; p; p = p->next) {
        if (!is_ink(p, "brushProperty")) continue;
        std::string name = attribute(p, "name"), value = attribute(p, "value");
        if (name == "color" && value.size() == 7 && value[0] == '#') {
            char* end = nullptr;
            unsigned long rgb = std::strtoul(value.c_str() + 1, &end, 16);
            // strtoul stops at the first character that is no hex digit, so "#12345g" leaves the
            // brush black. "#FF8000" gives 1, 128 / 255 and 0.
            if (end == value.c_str() + 7) {
                brush.red = ((rgb >> 16) & 0xFF) / 255.0;
                brush.green = ((rgb >> 8) & 0xFF) / 255.0;
                brush.blue = (rgb & 0xFF) / 255.0;
            }
        } else if (name == "width") {
            if (double w = points_of(value, attribute(p, "units")); w > 0) brush.width = w;
        }
    }
    return brush;
}

// The x and y of a trace's points. Each value is explicit ("!" or none),
// a first difference ("'") or a second difference ("\""); the kind holds
// for the channel until another is given; "?" and "*" keep the value.
bool read_trace(const std::string& text, std::vector<double>& xy, std::size_t& budget) {
    // For the text 0 0, '1 '2, "1 "1 the velocities go from 0 and 0 to 1 and 2, then 2 and 3,
    // which gives the points (0, 0), (1, 2) and (3, 5).
    double value[2] = {0, 0}, velocity[2] = {0, 0};
    enum Mode { explicit_value, first, second } mode[2] = {explicit_value, explicit_value};
    const char* at = text.c_str();
    while (*at) {
        std::size_t channel = 0;
        // one point: values up to the next comma
        while (*at && *at != ',') {
            while (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n') ++at;
            if (!*at || *at == ',') break;
            // Channels past the second share index 2: their values must still parse, but are
            // dropped.
            std::size_t c = std::min<std::size_t>(channel, 2);
            Mode m = c < 2 ? mode[c] : explicit_value;
            if (*at == '!') m = explicit_value, ++at;
            else if (*at == '\'') m = first, ++at;
            else if (*at == '"') m = second, ++at;
            if (*at == '?' || *at == '*') {
                ++at;
            } else {
                char* end = nullptr;
                double v = std::strtod(at, &end);
                // strtod also accepts "inf" and "nan", which would spoil the bounds. It stops
                // where a number ends, so "1-2" reads as 1 and then -2 without a space.
                if (end == at || !std::isfinite(v)) return false;
                at = end;
                if (c < 2) {
                    mode[c] = m;
                    // The velocity is taken before the value is overwritten, so a second
                    // difference can follow explicit values: 10, 14, then "1 gives velocity 5 and
                    // value 19.
                    if (m == explicit_value) velocity[c] = v - value[c], value[c] = v;
                    else if (m == first) velocity[c] = v, value[c] += v;
                    else velocity[c] += v, value[c] += velocity[c];
                }
            }
            ++channel;
        }
        if (*at == ',') ++at;
        // A comma at the end leaves a point without channels, which adds nothing.
        if (channel < 2) continue;
        if (budget == 0) return false;
        --budget;
        xy.push_back(value[0]);
        xy.push_back(value[1]);
    }
    // Finite differences can still add up to infinity, so the sums are checked as well.
    return std::all_of(xy.begin(), xy.end(), [](double v) { return std::isfinite(v); });
}

std::vector<Trace> traces_of(const std::vector<uint8_t>& data) {
    std::vector<Trace> out;
    if (data.empty()) return out;
    std::unique_ptr<xmlDoc, DocFree> doc(static_cast<xmlDocPtr>(
        parse_xml(data.data(), data.size(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)));
    if (!doc || doc->intSubset) return out;  // no DTD, so no entities
    xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !is_ink(root, "ink")) return out;
    std::map<std::string, Brush> brushes;
    std::size_t budget = kMaxPoints;
    // Depth first: brushes live in definitions and contexts, traces in groups.
    std::vector<const xmlNode*> pending{root};
    // Traces are only collected during the walk, so that one may refer to a brush defined after
    // it.
    std::vector<const xmlNode*> traces;
    while (!pending.empty()) {
        const xmlNode* node = pending.back();
        pending.pop_back();
        if (is_ink(node, "brush")) {
            std::string id = attribute(node, "id");
            if (!id.empty()) brushes[id] = brush_of(node);
        } else if (is_ink(node, "trace")) {
            traces.push_back(node);
            continue;
        }
        std::vector<const xmlNode*> children;
        for (const xmlNode* c = node->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) children.push_back(c);
        // Pushed in reverse, the first child is popped first. This keeps document order, on which
        // depend both which stroke covers which and which traces the budget reaches.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    for (const xmlNode* node : traces) {
        Trace trace;
        std::string ref = attribute(node, "brushRef");
        if (!ref.empty() && ref[0] == '#') ref.erase(0, 1);
        if (auto found = brushes.find(ref); found != brushes.end()) trace.brush = found->second;
        // A trace that fails or exceeds the budget ends the reading; those before it are still
        // drawn.
        if (!read_trace(text_of(node), trace.xy, budget)) break;
        // With empty traces left out, a non-empty result always has a point to give draw_ink
        // finite bounds.
        if (!trace.xy.empty()) out.push_back(std::move(trace));
    }
    return out;
}

}  // namespace

void draw_ink(cairo_t* cr, const gen::GenObject& ink, const Box& box) {
    std::vector<Trace> traces = traces_of(model::get(ink, field::InkData));
    if (traces.empty()) return;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Trace& t : traces)
        for (std::size_t i = 0; i + 1 < t.xy.size(); i += 2) {
            left = std::min(left, t.xy[i]), right = std::max(right, t.xy[i]);
            top = std::min(top, t.xy[i + 1]), bottom = std::max(bottom, t.xy[i + 1]);
        }
    // the bounds to the box; a trace along one axis keeps the middle of the other
    double sx = right > left ? box.width / (right - left) : 0, sy = bottom > top ? box.height / (bottom - top) : 0;
    double ox = right > left ? 0 : box.width / 2, oy = bottom > top ? 0 : box.height / 2;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Trace& t : traces) {
        // cairo_save does not cover the path, so anything the caller left there would be stroked
        // too.
        cairo_new_path(cr);
        for (std::size_t i = 0; i + 1 < t.xy.size(); i += 2) {
            // The axes scale separately, so the ink's proportions follow the box. With bounds 100
            // to 300 and a box 50 wide, sx is 0.25 and an x of 200 lands 25 from the box's left.
            double x = box.x + ox + (t.xy[i] - left) * sx, y = box.y + oy + (t.xy[i + 1] - top) * sy;
            if (i == 0) {
                cairo_move_to(cr, x, y);
                // The segment of no length shows only because the caps are round.
                cairo_line_to(cr, x, y);  // a dot where the trace is one point
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_set_source_rgb(cr, t.brush.red, t.brush.green, t.brush.blue);
        // sx and sy are applied to the points and not to cairo's matrix, so fitting the ink to its
        // box leaves the pen's width alone.
        cairo_set_line_width(cr, t.brush.width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace velmora::standin::render
