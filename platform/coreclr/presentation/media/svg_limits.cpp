// The limits of svg_limits.h, over the document's tree as libxml2 reads it
// (no network, no entity substitution): a document whose content refers to
// an entity is refused, since what it would expand to is not seen here.
#include "presentation/media/svg_limits.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/images/image_codecs.h"
#include "runtime/xml_parse.h"

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;

// Size the root element inherits when nothing declares one; every relative size below it
// multiplies up from here.
constexpr double kDefaultFontSize = 16;
// A viewport-relative length at the largest canvas drawn (2^20 pixels).
constexpr double kViewportPercent = double(1 << 20) / 100;

// Shared exit for every exceeded limit. It throws and never returns, so callers carry on after a
// check without handling a result.
[[noreturn]] void too_costly() { d::throw_invalid_parameter(); }

// libxml2 keeps a bound namespace prefix apart from the name, so svg:text matches "text" too. The
// type test comes first because other node kinds do not carry an element name.
bool named(const xmlNode* node, const char* name) {
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// An attribute's value; refused when it refers to an entity.
std::optional<std::string> attribute(const xmlNode* node, const char* name) {
    // Names compare without their namespace, so xlink:href answers to "href". An attribute that is
    // present but empty gives an empty string, while nullopt means it is absent.
    for (const xmlAttr* a = node->properties; a; a = a->next) {
        if (std::strcmp(reinterpret_cast<const char*>(a->name), name) != 0) continue;
        std::string value;
        for (const xmlNode* part = a->children; part; part = part->next) {
            // Entities are not substituted by the parser, so a reference stays as a node of its
            // own among the value's text nodes and shows up here as a different type.
            if (part->type != XML_TEXT_NODE) too_costly();
            if (part->content) value += reinterpret_cast<const char*>(part->content);
        }
        return value;
    }
    return std::nullopt;
}

// Quotes go along with the white space, so that url("#a") and url(#a) later read the same. The
// result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::strchr(" \t\r\n\"'", s.front())) s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r\n\"'", s.back())) s.remove_suffix(1);
    return s;
}

// The number at the start of `s` (nullopt: none), `s` moved past it.
std::optional<double> number(std::string_view& s) {
    s = trim(s);
    // from_chars takes a leading minus but no plus, so the plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc()) {
        // out of range is as large as it gets
        if (error == std::errc::result_out_of_range) too_costly();
        return std::nullopt;
    }
    // from_chars also reads "inf" and "nan" as numbers. Refusing them here keeps the later
    // comparisons and products meaningful.
    if (!std::isfinite(value)) too_costly();
    // What is left starts right after the number: "2em" gives 2 and leaves "em" for font_size to
    // read as the unit.
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return value;
}

// Every number of a list ("3", "3 5", "1,2").
std::vector<double> numbers(std::string_view s) {
    std::vector<double> out;
    for (;;) {
        while (!s.empty() && (s.front() == ',' || std::strchr(" \t\r\n", s.front()))) s.remove_prefix(1);
        if (s.empty()) return out;
        auto n = number(s);
        // Text that is not a number ends the list and keeps what was read: "3 x 5" gives only 3.
        // Each successful pass consumes at least one character, so the loop ends.
        if (!n) return out;
        out.push_back(*n);
    }
}

// A font size as it applies under `parent` (nullopt: not a size).
std::optional<double> font_size(std::string_view text, double parent) {
    std::string_view s = trim(text);
    // Relative to the inherited size: under 16 this gives 19.2, and nested uses multiply.
    if (s == "larger") return parent * 1.2;
    // The large keywords share one generous value instead of a table. Keywords not listed here
    // fall through to nullopt, and the caller keeps the inherited size.
    if (s == "xx-large" || s == "xxx-large" || s == "x-large" || s == "large") return 48.0;
    auto value = number(s);
    if (!value) return std::nullopt;
    // The sign is dropped, so a negative size is measured by its magnitude.
    double v = std::fabs(*value);
    std::string unit;
    for (char c : s) {
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '%') break;
        unit += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Both units scale the inherited size here: "2em" under 16 gives 32, and under that 32 another
    // "2em" gives 64.
    if (unit == "em" || unit == "rem") return v * parent;
    if (unit == "ex" || unit == "ch") return v * parent / 2;
    if (unit == "%") return v * parent / 100;
    // The canvas is not known yet, so the largest one stands in: 1vw counts as 10485.76 and passes
    // the size limit, 2vw counts as 20971.52 and does not.
    if (unit == "vw" || unit == "vh" || unit == "vmin" || unit == "vmax") return v * kViewportPercent;
    // Absolute units convert at 96 user units to the inch, so "12pt" gives 16.
    if (unit == "pt") return v * 4 / 3;
    if (unit == "pc") return v * 16;
    if (unit == "in") return v * 96;
    if (unit == "cm") return v * 96 / 2.54;
    if (unit == "mm") return v * 96 / 25.4;
    if (unit == "q") return v * 96 / 101.6;
    // No unit, px and units not listed above all count as user units.
    return v;
}

// The font sizes a CSS text declares ("font-size: ..." and the size of a
// "font: ..." shorthand), each as it applies under `parent`.
double largest_declared_size(std::string_view css, double parent, bool& declared) {
    // Selectors are not looked at, so the result is the largest size found in the text, or 0 when
    // there is none. `declared` is only ever set, never cleared, which lets the caller gather
    // several sources into one flag.
    double largest = 0;
    for (std::size_t at = css.find("font"); at != std::string_view::npos; at = css.find("font", at + 4)) {
        std::size_t colon = css.find(':', at);
        if (colon == std::string_view::npos) break;
        std::string_view name = trim(css.substr(at, colon - at));
        // The search stops at every "font", so font-family and font-weight arrive here as well and
        // are passed over.
        if (name != "font" && name != "font-size") continue;
        std::string_view value = css.substr(colon + 1);
        // A declaration ends at the semicolon or at the closing brace of its rule, whichever is
        // nearer. With neither, both finds give npos and the value runs to the end of the text.
        value = value.substr(0, std::min(value.find(';'), value.find('}')));
        if (name == "font-size") {
            if (auto size = font_size(value, parent)) {
                largest = std::max(largest, *size), declared = true;
            }
            continue;
        }
        // The shorthand: the first token that is a number is the size.
        while (!value.empty()) {
            value = trim(value);
            std::size_t end = value.find_first_of(" \t\r\n");
            std::string_view token = value.substr(0, end);
            if (!token.empty() && (std::isdigit(static_cast<unsigned char>(token.front())) || token.front() == '.')) {
                // A line height may follow the size after a slash: in "bold 12pt/1.5 serif" the
                // token is "12pt/1.5" and only "12pt" is measured, giving 16.
                if (auto size = font_size(token.substr(0, token.find('/')), parent)) {
                    largest = std::max(largest, *size), declared = true;
                }
                break;
            }
            if (end == std::string_view::npos) break;
            value.remove_prefix(end);
        }
    }
    return largest;
}

// The ids a text names as url(#id).
template <typename F>
void each_url(std::string_view text, F&& f) {
    for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 4)) {
        std::string_view rest = trim(text.substr(at + 4));
        // Only references into the same document count; a url that names anything else is skipped.
        if (rest.empty() || rest.front() != '#') continue;
        rest.remove_prefix(1);
        f(std::string(rest.substr(0, rest.find_first_of(")\"' \t"))));
    }
}

// Work that is fixed per pixel is summed at once. Morphology radii are kept apart, in user units
// or as fractions of the bounding box, because their cost depends on the canvas and is settled in
// check_canvas.
struct Filter {
    double work = 0;
    std::vector<std::pair<double, double>> windows, box_windows;  // morphology radii
};

// One filter element: its primitives' work per pixel.
Filter filter_of(const xmlNode* filter, std::size_t& primitives) {
    // `primitives` is the caller's running total, so the limit holds across the filters measured
    // and not for each one alone. Only direct children whose name starts with "fe" are counted, at
    // 1 unless a case below says otherwise.
    Filter out;
    bool box = attribute(filter, "primitiveUnits").value_or("") == "objectBoundingBox";
    for (const xmlNode* p = filter->children; p; p = p->next) {
        if (p->type != XML_ELEMENT_NODE || std::strncmp(reinterpret_cast<const char*>(p->name), "fe", 2) != 0) continue;
        if (++primitives > kMaxSvgFilterPrimitives) too_costly();
        double work = 1;
        if (named(p, "feGaussianBlur")) {
            work = 3;
        } else if (named(p, "feDropShadow")) {
            work = 4;
        } else if (named(p, "feDiffuseLighting") || named(p, "feSpecularLighting")) {
            work = 9;
        } else if (named(p, "feConvolveMatrix")) {
            std::vector<double> order = numbers(attribute(p, "order").value_or("3"));
            // A single order serves both axes and a missing one means 3: "3 5" costs 15, "5" costs
            // 25, none costs 9. With the limit of 16 per axis a kernel costs 256 at most.
            double x = order.empty() ? 3 : order[0], y = order.size() > 1 ? order[1] : x;
            if (x > kMaxSvgConvolveOrder || y > kMaxSvgConvolveOrder) too_costly();
            work = std::max(1.0, x) * std::max(1.0, y);
        } else if (named(p, "feMorphology")) {
            std::vector<double> r = numbers(attribute(p, "radius").value_or("0"));
            // One radius serves both axes. The primitive adds its plain 1 to the work here, and
            // its window is added once the canvas is known.
            double rx = r.empty() ? 0 : std::fabs(r[0]), ry = r.size() > 1 ? std::fabs(r[1]) : rx;
            (box ? out.box_windows : out.windows).emplace_back(rx, ry);
        } else if (named(p, "feTurbulence")) {
            std::vector<double> octaves = numbers(attribute(p, "numOctaves").value_or("1"));
            double n = octaves.empty() ? 1 : octaves[0];
            if (n > kMaxSvgOctaves) too_costly();
            // Four per octave and never less than one octave: the default costs 4 and the limit of
            // 24 costs 96.
            work = 4 * std::max(1.0, n);
        }
        out.work += work;
    }
    return out;
}

// What the pass over the document gathers: running totals held against the limits, the filters by
// id, and how often each id is referred to. Filters and uses are joined only at the end, since a
// reference may come before its filter.
struct Walk {
    std::size_t elements = 0, text_elements = 0, text = 0, primitives = 0;
    std::map<std::string, Filter> filters;
    std::map<std::string, double> uses;
    // The style sheets: the largest size they give and whether they give any.
    std::string sheets;
    bool sheet_sizes = false;
    double viewbox_width = 0, viewbox_height = 0;
};

void check_size(double size) {
    // Written as a negated comparison so that a NaN is refused too. A size equal to the limit
    // passes.
    if (!(size <= kMaxSvgFontSize)) too_costly();
}

bool text_content(const xmlNode* node) {
    return named(node, "text") || named(node, "tspan") || named(node, "textPath") || named(node, "tref");
}

// The elements under `root` (itself included), depth first, with whether
// each is inside a text-content element.
template <typename F>
void each_element(const xmlNode* root, F&& f) {
    // An explicit stack instead of recursion, so deeply nested elements do not use up the call
    // stack. Siblings are visited last to first, so callers must not count on document order.
    std::vector<std::pair<const xmlNode*, bool>> stack{{root, false}};
    while (!stack.empty()) {
        auto [node, in_text] = stack.back();
        stack.pop_back();
        in_text = in_text || text_content(node);
        f(node, in_text);
        for (const xmlNode* child = node->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE) stack.emplace_back(child, in_text);
    }
}

// The element a `use` draws again (its href "#id"; empty: none).
std::string use_target(const xmlNode* node) {
    if (!named(node, "use")) return {};
    std::string href = attribute(node, "href").value_or("");
    std::string_view id = trim(href);
    // The href has to be a "#id" of this document; anything else gives an empty string, which
    // callers take as nothing drawn again.
    return !id.empty() && id.front() == '#' ? std::string(id.substr(1)) : std::string();
}

// What drawing a part of the document costs in the units of the limits.
struct Drawn {
    // Doubles, because uses within uses multiply: ten levels that each use the next one ten times
    // reach 10^10. A double grows towards infinity and still exceeds the limit, where an integer
    // could wrap around to a small number.
    double elements = 0, text_elements = 0, text = 0;
    void add(const Drawn& other, double times = 1) {
        elements += other.elements * times, text_elements += other.text_elements * times, text += other.text * times;
    }
};

// What every `use` draws again, its target's elements and text with what
// the uses inside that target draw again in turn (a use that reaches
// itself is refused).
Drawn drawn_again(const xmlNode* root) {
    std::map<std::string, const xmlNode*> ids;
    std::vector<std::string> uses;
    // The ids must all be known before any use is followed, as a use may name an element that
    // comes later.
    each_element(root, [&](const xmlNode* node, bool) {
        if (auto id = attribute(node, "id")) ids.emplace(*id, node);
        if (std::string target = use_target(node); !target.empty()) uses.push_back(std::move(target));
    });
    // Each target's own cost and the uses under it, found once.
    struct Target {
        Drawn own, total;
        std::vector<const xmlNode*> uses;
        int state = 0;  // 0 not reached, 1 in progress, 2 done
    };
    // References to entries are held while others are added, which std::map allows: inserting does
    // not move existing entries.
    std::map<const xmlNode*, Target> targets;
    auto target_of = [&](const std::string& id) -> const xmlNode* {
        auto found = ids.find(id);
        return found == ids.end() ? nullptr : found->second;
    };
    // Measures a target's subtree on first request and returns the same entry afterwards, so many
    // uses of one target cost a single walk.
    auto read = [&](const xmlNode* node) -> Target& {
        auto [at, made] = targets.try_emplace(node);
        if (!made) return at->second;
        Target& t = at->second;
        each_element(node, [&](const xmlNode* element, bool in_text) {
            t.own.elements += 1;
            if (text_content(element)) t.own.text_elements += 1;
            if (in_text)
                for (const xmlNode* c = element->children; c; c = c->next)
                    if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
                        for (const xmlChar* ch = c->content; *ch; ++ch) t.own.text += (*ch & 0xC0) != 0x80;
            // A use whose id is not in the document draws nothing and is left out.
            if (std::string id = use_target(element); !id.empty())
                if (const xmlNode* used = target_of(id)) t.uses.push_back(used);
        });
        return t;
    };
    // Totals in an order where every target's uses come first.
    auto total_of = [&](const xmlNode* start) -> const Drawn& {
        std::vector<std::pair<const xmlNode*, std::size_t>> stack{{start, 0}};
        read(start).state = 1;
        while (!stack.empty()) {
            // `next` is advanced before a new entry is pushed, because emplace_back may move the
            // stack and leave these references dangling. Each round binds them anew.
            auto& [node, next] = stack.back();
            Target& t = targets.at(node);
            if (next < t.uses.size()) {
                const xmlNode* used = t.uses[next++];
                Target& u = read(used);
                // State 1 means the target is still on the stack, so it has been reached from
                // within itself, as when a group with id "a" holds a use of "#a". Without this
                // test the loop would not end.
                if (u.state == 1) too_costly();
                if (u.state == 0) u.state = 1, stack.emplace_back(used, 0);
                continue;
            }
            // Every target used here is in state 2 by now, so its total is final and can be added
            // once for each use.
            t.total = t.own;
            for (const xmlNode* used : t.uses) t.total.add(targets.at(used).total);
            t.state = 2;
            stack.pop_back();
        }
        return targets.at(start).total;
    };
    Drawn again;
    // Each use in the document adds its target's full total. The elements standing in their own
    // place are not included; check_svg adds those.
    for (const std::string& id : uses)
        if (const xmlNode* used = target_of(id)) {
            Target& t = read(used);
            if (t.state == 1) too_costly();
            again.add(t.state == 2 ? t.total : total_of(used));
        }
    return again;
}

}  // namespace

void SvgCost::check_canvas(int64_t width, int64_t height) const {
    double w = static_cast<double>(width), h = static_cast<double>(height);
    // User units to pixels by the larger ratio: a 100 x 50 viewBox on 400 x 400 pixels gives 8.
    // Without a usable viewBox one unit is one pixel.
    double scale = viewbox_width > 0 && viewbox_height > 0 ? std::max(w / viewbox_width, h / viewbox_height) : 1;
    double work = filter_work;
    auto window = [&](const Window& window, double unit) {
        // A radius reaches at most across the canvas. At scale 8 a radius of 2 becomes 16, a
        // window of 33 x 33, or 1089 cells per pixel for each use.
        double rx = std::min(window.rx * unit, w), ry = std::min(window.ry * unit, h);
        work += (2 * rx + 1) * (2 * ry + 1) * window.uses;
    };
    for (const Window& each : windows) window(each, scale);
    // Bounding box radii are fractions, and the longer canvas side stands for the box, which is
    // not known here.
    for (const Window& each : box_windows) window(each, std::max(w, h));
    // The limit is on work times pixels: a canvas of 1024 x 1024 leaves 1024 units of work per
    // pixel.
    if (work * w * h > kMaxSvgFilterWork) too_costly();
}

std::optional<SvgCost> check_svg(const std::vector<uint8_t>& svg) {
    // An unusable size gives nothing, just like XML that cannot be parsed; the exception is kept
    // for documents that exceed a limit.
    if (svg.empty() || svg.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    // Entity substitution and CDATA merging are not asked for. References thus stay visible as
    // nodes that can be refused, and CDATA sections have to be read next to plain text below.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    // Owns the tree, so it is freed on every return and also when a limit throws. The node
    // pointers below are borrowed from it, and the returned SvgCost holds none.
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        static_cast<xmlDocPtr>(parse_xml(svg.data(), svg.size(), options)), xmlFreeDoc);
    if (!doc) return std::nullopt;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root) return std::nullopt;

    Walk walk;
    // First the style sheets, which apply wherever their elements are.
    for (const xmlNode* node = root; node;) {
        if (named(node, "style"))
            for (const xmlNode* part = node->children; part; part = part->next)
                if ((part->type == XML_TEXT_NODE || part->type == XML_CDATA_SECTION_NODE) && part->content)
                    walk.sheets += reinterpret_cast<const char*>(part->content);
        if (node->type == XML_ELEMENT_NODE && node->children) {
            node = node->children;
            continue;
        }
        while (node && node != root && !node->next) node = node->parent;
        node = node == root ? nullptr : node->next;
    }
    if (auto box = attribute(root, "viewBox")) {
        std::vector<double> v = numbers(*box);
        // Anything but exactly four numbers leaves the sizes at 0, which check_canvas takes as no
        // viewBox.
        if (v.size() == 4) walk.viewbox_width = std::fabs(v[2]), walk.viewbox_height = std::fabs(v[3]);
    }

    // Then every element under its parent's font size; a text element's
    // characters counted to it.
    struct Frame {
        const xmlNode* node;
        double font_size;
        std::size_t* run;  // the characters of the text element it is in (null: none)
    };
    std::vector<Frame> stack{{root, kDefaultFontSize, nullptr}};
    std::vector<std::size_t> runs;
    // Frames point into this vector, so it must never reallocate. The reserve covers every run,
    // because the text element limit is checked before a run is added.
    runs.reserve(kMaxSvgTextElements + 1);
    std::size_t in_filter = 0;
    while (!stack.empty()) {
        Frame frame = stack.back();
        stack.pop_back();
        const xmlNode* node = frame.node;
        // A frame without a node is the marker pushed beneath a filter's children. It is popped
        // after all of them, so in_filter is above zero exactly while they are visited.
        if (!node) {  // the end of a filter
            --in_filter;
            continue;
        }
        if (++walk.elements > kMaxSvgElements) too_costly();
        double size = frame.font_size;
        bool declared = false;
        double largest = 0;
        if (auto given = attribute(node, "font-size"))
            if (auto applied = font_size(*given, frame.font_size)) largest = *applied, declared = true;
        auto style = attribute(node, "style");
        if (style) largest = std::max(largest, largest_declared_size(*style, frame.font_size, declared));
        // Sheet sizes are applied to every element, whatever their selectors say. A sheet with
        // "font-size: 2em" doubles the size at each level from 16, so the tenth level reaches
        // 16384 and the eleventh is refused.
        if (!walk.sheets.empty()) largest = std::max(largest, largest_declared_size(walk.sheets, frame.font_size, declared));
        // A declared size can raise the inherited one but not lower it: under 100, a "10" leaves
        // 100 for the children to multiply.
        if (declared) size = std::max(size, largest);
        check_size(size);

        std::size_t* run = frame.run;
        if (named(node, "text") || named(node, "tspan") || named(node, "textPath") || named(node, "tref")) {
            if (++walk.text_elements > kMaxSvgTextElements) too_costly();
            // Only the outermost text element opens a run, and those nested in it share it: "ab"
            // with a tspan "cde" inside counts 5 in one run.
            if (!run) run = &runs.emplace_back(0);
        }
        if (named(node, "filter")) {
            if (auto id = attribute(node, "id")) walk.filters[*id] = filter_of(node, walk.primitives);
            stack.push_back({nullptr, 0, nullptr});
            ++in_filter;
        } else if (!in_filter) {
            auto count_use = [&](const std::string& id) { walk.uses[id] += 1; };
            if (auto filter = attribute(node, "filter")) each_url(*filter, count_use);
            // Every url in such a style is counted, a gradient's as well. Ids that turn out not to
            // be filters are dropped when the cost is put together.
            if (style && style->find("filter") != std::string::npos) each_url(*style, count_use);
        }
        std::size_t first_child = stack.size();
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (child->type == XML_ENTITY_REF_NODE || child->type == XML_ENTITY_NODE) too_costly();
            if (child->type == XML_ELEMENT_NODE) {
                stack.push_back({child, size, run});
            } else if ((child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) && run && child->content) {
                std::size_t characters = 0;
                // Counts characters and not bytes by skipping UTF-8 continuation bytes, so a
                // two-byte letter counts once.
                for (const xmlChar* c = child->content; *c; ++c) characters += (*c & 0xC0) != 0x80;
                *run += characters;
                walk.text += characters;
                if (*run > kMaxSvgTextRun || walk.text > kMaxSvgText) too_costly();
            }
        }
        // The stack pops from its end, so the children are turned round to be visited in document
        // order. A filter's marker lies below first_child and keeps its place.
        std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(first_child), stack.end());
    }

    // What `use` elements draw again counts as drawn.
    const Drawn again = drawn_again(root);
    // The plain totals passed their limits during the walk; here they are tested together with the
    // repeats. Text of 20000 characters in one group passes alone, but using the group once makes
    // 40000 and is refused.
    if (walk.elements + again.elements > kMaxSvgElements ||
        walk.text_elements + again.text_elements > kMaxSvgTextElements || walk.text + again.text > kMaxSvgText)
        too_costly();

    // Filters named by a style sheet may apply to every element.
    std::vector<std::string> sheet_ids;
    each_url(walk.sheets, [&](const std::string& id) { sheet_ids.push_back(id); });
    // Which elements a rule selects is not worked out, so each mention counts once for every
    // element: two mentions among 100 elements add 200 uses.
    for (const std::string& id : sheet_ids) walk.uses[id] += static_cast<double>(walk.elements);
    SvgCost cost;
    cost.viewbox_width = walk.viewbox_width;
    cost.viewbox_height = walk.viewbox_height;
    for (const auto& [id, uses] : walk.uses) {
        auto found = walk.filters.find(id);
        if (found == walk.filters.end()) continue;
        const Filter& filter = found->second;
        // A filter costing 4 per pixel and used three times adds 12. One that nothing refers to
        // adds nothing, and an id without a filter was skipped above.
        cost.filter_work += filter.work * uses;
        for (auto [rx, ry] : filter.windows) cost.windows.push_back({rx, ry, uses});
        for (auto [rx, ry] : filter.box_windows) cost.box_windows.push_back({rx, ry, uses});
    }
    return cost;
}

}  // namespace velmora::standin::media
