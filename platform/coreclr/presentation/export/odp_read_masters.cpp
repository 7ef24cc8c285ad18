// Master pages, backgrounds and presentation styles of an OpenDocument
// presentation read into the model: each style:master-page a master (a copy
// of the new document's, with its layouts) holding the page's shapes, its
// background and the text styles its presentation styles give.
#include "presentation/export/odp_read_masters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "gen_formatting_enums_delegates.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_slides_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep_graphic.h"
#include "presentation/export/odp_list_levels.h"
#include "presentation/export/odp_read_geometry.h"
#include "presentation/export/markup_text.h"
#include "presentation/lines/line_model.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/text_model.h"
#include "standin.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::presentation::odf {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace tx = velmora::standin::text;
namespace ox = velmora::standin::ooxml;
using ox::XmlNode;
using ox::dml::set_text;
using ox::dml::rgb_colour;
using ox::dml::sub;

// Caps the parent walks in properties and named, so styles that name each other as parents in a
// ring still end.
constexpr int kMaxChain = 16;
// Sizes the vector of list levels, the outline style names 1 to 9 and the loops that fill text
// style levels, so these have to change together.
constexpr int kLevels = 9;

// A style name as ODF encodes it ("Blue_5f_Curve") decoded ("Blue_Curve").
std::string decoded(const std::string& name) {
    // Copies the name and replaces escapes as it meets them. An underscore that opens no valid
    // escape is copied as it is, and the scan goes on with the next character, so a later
    // underscore can still open one.
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // For "Blue_5f_Curve", i is 4 and end is 7: the two digits between give 0x5F, an
        // underscore.
        std::size_t end = name[i] == '_' ? name.find('_', i + 1) : std::string::npos;
        // The distance between the underscores is one more than the digit count, so 3 to 7 admits
        // two to six hex digits. The closing underscore is itself no hex digit, so the search
        // gives exactly end when all between are digits, and something smaller when one is not.
        if (end != std::string::npos && end - i >= 3 && end - i <= 7 &&
            name.find_first_not_of("0123456789abcdefABCDEF", i + 1) >= end) {
            unsigned long code = std::strtoul(name.substr(i + 1, end - i - 1).c_str(), nullptr, 16);
            // Zero, the surrogate range and values past 0x10FFFF name no character that could be
            // encoded, so such an escape stays in the name as plain text.
            if (code > 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)) {
                // A code past 0xFFFF needs a surrogate pair; 0xD7C0 is 0xD800 less the 0x40 that
                // the shifted code has too much. 0x1F600 gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00
                // | 0x200 = 0xDE00.
                out += utf16_to_utf8(code < 0x10000 ? std::u16string(1, static_cast<char16_t>(code))
                                                    : std::u16string{static_cast<char16_t>(0xD7C0 + (code >> 10)),
                                                                     static_cast<char16_t>(0xDC00 | (code & 0x3FF))});
                // Stands on the closing underscore, which the loop's own step then passes; it
                // cannot open a further escape.
                i = end;
                continue;
            }
        }
        out += name[i];
    }
    return out;
}

// Depth counts from 0 here, while the ODF level numbers and style names count from 1.
Gen level_format(gen::GenObject& style, int depth) { return tx::style_level(style, depth); }

// A copy of a master with copies of its layouts, added to the document's.
Gen master_copy(gen::GenObject& document, const gen::GenObject& master) {
    // The copy's layouts are also put into the document's own layout collection, as the same
    // objects and not as further copies, so a change made through the master shows in both places.
    Gen copy = model::copy_of(master);
    model::collection(document, prop::Masters, "Velmora.Dudeze.MasterSlideCollection")->add_item(ObjectPtr(copy));
    Gen all = model::collection(document, prop::LayoutDudeze, "Velmora.Dudeze.GlobalLayoutSlideCollection");
    if (Gen layouts = model::get(*copy, field::LayoutDudeze))
        for (const Gen& layout : model::objects(*layouts)) all->add_item(ObjectPtr(layout));
    return copy;
}

}  // namespace

// Gives nine entries whatever the list style holds, level n at index n - 1, so callers can index
// by depth without a check. A null style, or a level not described, leaves the entry at its
// defaults.
std::vector<ListLevel> list_levels(const XmlNode& list_style) {
    std::vector<ListLevel> out(kLevels);
    for (const XmlNode& level : list_style ? list_style.children() : std::vector<XmlNode>{}) {
        const bool bullet = level.is(ns::text, "list-level-style-bullet");
        if (!bullet && !level.is(ns::text, "list-level-style-number") && !level.is(ns::text, "list-level-style-image"))
            continue;
        // A missing level number counts as 0 and falls out with the range check, which also guards
        // the index below.
        int64_t number = level.int_attr("level", ns::text).value_or(0);
        if (number < 1 || number > kLevels) continue;
        ListLevel& each = out[static_cast<std::size_t>(number - 1)];
        // Where a level is described twice the later one replaces the earlier whole, with nothing
        // of the first left over.
        each = ListLevel{};
        if (bullet) each.symbol = level.attr("bullet-char", ns::text).value_or("");
        if (XmlNode shown = level.child(ns::style, "text-properties")) {
            each.colour = colour_of(shown.attr("color", ns::fo).value_or(""));
            std::string size = shown.attr("font-size", ns::fo).value_or("");
            // Only a relative size is taken: "45%" gives 45, while "12pt" leaves the percent
            // unset. A lone "%" has no digits and is passed over.
            if (size.size() > 1 && size.back() == '%') {
                char* end = nullptr;
                std::string digits = size.substr(0, size.size() - 1);
                double percent = std::strtod(digits.c_str(), &end);
                // The number has to use up all the text before the percent sign and be finite and
                // above zero, so "4x5%" or "0%" sets nothing.
                if (end != digits.c_str() && *end == '\0' && std::isfinite(percent) && percent > 0) each.percent = percent;
            }
        }
        if (XmlNode place = level.child(ns::style, "list-level-properties")) {
            // Set even when neither length can be read, so a level with placing properties can be
            // told from one without.
            each.placed = true;
            each.space_before = odf_length(place.attr("space-before", ns::text).value_or(""));
            each.label_width = odf_length(place.attr("min-label-width", ns::text).value_or(""));
            // LibreOffice places a level in label-alignment mode at the paragraph's own indents
            if (place.attr("list-level-position-and-space-mode", ns::text).value_or("") == "label-alignment") {
                each.aligned = true;
                // The lengths read just above belong to the other placing mode, so they are
                // dropped and do not mix with the aligned values.
                each.space_before.reset();
                each.label_width.reset();
                const XmlNode aligned = place.child(ns::style, "list-level-label-alignment");
                const std::string followed = aligned ? aligned.attr("label-followed-by", ns::text).value_or("listtab") : "listtab";
                // A missing alignment element, a missing attribute and an unknown value all end as
                // "listtab".
                each.followed = followed == "space" || followed == "nothing" ? followed : "listtab";
                auto length = [&](const char* name, const char* uri) -> std::optional<double> {
                    std::optional<double> v = aligned ? odf_length(aligned.attr(name, uri).value_or("")) : std::nullopt;
                    // Negative lengths pass, as a hanging first line needs them; a size of 100000
                    // points or more is refused as if it were not given.
                    return v && std::isfinite(*v) && std::fabs(*v) < 1e5 ? v : std::nullopt;
                };
                // The tab stop stays unset when it is not given, whereas the indent and the margin
                // fall back to 0.
                each.tab = length("list-tab-stop-position", ns::text);
                each.aligned_indent = length("text-indent", ns::fo).value_or(0);
                each.aligned_margin = length("margin-left", ns::fo).value_or(0);
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- style chains

XmlNode StyleChains::properties(const std::string& name, const char* element, const std::set<std::string>* stop,
                                const char* ns_uri) {
    // Collects the named element from the style and its parents, nearest first, and lets merged
    // make one element of them. Answers are cached, empty ones too, and are not worked out again:
    // a name has to be in the stop set before the first lookup whose chain meets it.
    if (!ns_uri) ns_uri = ns::style;
    // a set of stops is the same set while the reader lives
    std::string key = name + '\n' + ns_uri + '\n' + element + '\n' + std::to_string(reinterpret_cast<std::uintptr_t>(stop));
    if (auto found = m_found.find(key); found != m_found.end()) return found->second;
    // the chain's elements, nearest first
    std::vector<XmlNode> chain;
    std::optional<std::string> at = name;
    for (int depth = 0; at && depth < kMaxChain; ++depth) {
        // Tested before the style is looked up, so a stop style adds nothing itself. When the
        // starting name is a stop, the result is empty.
        if (stop && stop->count(*at)) break;
        auto style = m_styles.find(*at);
        if (style == m_styles.end()) break;
        // A style without this element adds nothing, but the walk goes on to its parent.
        if (XmlNode props = style->second.child(ns_uri, element)) chain.push_back(props);
        at = style->second.attr("parent-style-name", ns::style);
        // Catches a ring that leads back to the starting style; one that closes further up is
        // ended by the depth limit.
        if (at && *at == name) break;
    }
    XmlNode out = merged(key, chain, element);
    m_found[key] = out;
    return out;
}

// Looks at the style alone, with no parents and no cache. An unknown style gives a null node, just
// as a style without the element does.
XmlNode StyleChains::own(const std::string& name, const char* element) const {
    auto style = m_styles.find(name);
    return style == m_styles.end() ? XmlNode() : style->second.child(ns::style, element);
}

// Climbs from the style to the nearest one that is not automatic, which can be the given name
// itself; that name is returned without a check that the style exists. The result is empty when
// the chain breaks off or the depth limit is reached first.
std::string StyleChains::named(const std::string& name) const {
    std::optional<std::string> at = name;
    for (int depth = 0; at && depth < kMaxChain; ++depth) {
        if (!automatic(*at)) return *at;
        auto style = m_styles.find(*at);
        if (style == m_styles.end()) break;
        at = style->second.attr("parent-style-name", ns::style);
    }
    return {};
}

// The properties of `chain` (nearest first) as one element `element`: the
// attributes, nearest set last; the children of the nearest holding any.
XmlNode StyleChains::merged(const std::string& key, const std::vector<XmlNode>& chain, const char* element) {
    if (chain.empty()) return XmlNode();
    // With one element there is nothing to merge, so the node of the source document is returned
    // as it is, without building markup.
    if (chain.size() == 1) return chain.front();
    if (auto found = m_merged.find(key); found != m_merged.end()) return found->second->root();
    // Keyed by namespace and local name, so the same attribute written with different prefixes is
    // one entry. The chain is walked from the farthest to the nearest, so a colour of the style
    // overwrites the colour of its parent.
    std::map<std::pair<std::string, std::string>, std::string> attributes;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const XmlNode::Attribute& a : it->attributes()) attributes[{a.ns_uri, a.local}] = a.value;
    std::map<std::string, std::string> prefixes;
    std::string declared, attribute_text;
    for (const auto& [id, value] : attributes) {
        std::string qualified = id.second;
        if (!id.first.empty()) {
            // The prefix number is the count of namespaces met so far: the first is n0, the next
            // n1. A namespace is declared only when it is new, as a repeated xmlns attribute would
            // make the markup ill-formed. The element's own prefix "s" cannot collide with these.
            auto [place, fresh] = prefixes.emplace(id.first, "n" + std::to_string(prefixes.size()));
            if (fresh) declared += " xmlns:" + place->second + "=\"" + exporting::escaped(id.first) + "\"";
            qualified = place->second + ":" + id.second;
        }
        attribute_text += " " + qualified + "=\"" + exporting::escaped(value) + "\"";
    }
    // Children are not merged across the chain: the nearest element that has any gives all of
    // them, so a list style comes whole from one style and is not mixed level by level.
    std::string inner;
    for (const XmlNode& props : chain)
        if (!props.children().empty()) {
            for (const XmlNode& child : props.children()) inner += child.markup();
            break;
        }
    std::string markup = "<s:" + std::string(element) + " xmlns:s=\"" + ns::style + "\"" + declared + attribute_text +
                         ">" + inner + "</s:" + element + ">";
    // The merged element is made by writing markup and parsing it, so callers get an ordinary node
    // and need not know whether it was merged.
    auto document = std::make_unique<ox::XmlDocument>(ox::Bytes(markup.begin(), markup.end()), "styles");
    XmlNode out = document->root();
    // The parsed document is held under its key, and the lookup near the top of this function then
    // answers the same request without parsing again.
    m_merged[key] = std::move(document);
    return out;
}

// Puts one element's attributes over another's, for two styles that are not parent and child. If
// one is null the other is returned untouched.
XmlNode StyleChains::layered(const XmlNode& under, const XmlNode& over) {
    if (!under) return over;
    if (!over) return under;
    std::string local(over.local_name());
    // No style name identifies this pair, so the key is the full markup of both. "over" goes first
    // because merged expects the nearest first.
    return merged("layered\n" + under.markup() + '\n' + over.markup(), {over, under}, local.c_str());
}

// An explicit fo:font-family wins. Otherwise style:font-name is looked up among the faces, and the
// face name itself serves when there is no table, no entry or an empty family. With neither
// attribute the result is empty.
std::string StyleChains::family_of(const XmlNode& props, const std::map<std::string, std::string>* faces) {
    auto unquoted = [](std::string name) {
        // Strips one pair of matching quotes, so 'Open Sans' in quotes becomes the bare name; the
        // length check keeps a single quote character from being taken as both ends.
        if (name.size() >= 2 && (name.front() == '\'' || name.front() == '"') && name.back() == name.front())
            name = name.substr(1, name.size() - 2);
        return name;
    };
    if (std::optional<std::string> family = props.attr("font-family", ns::fo)) return unquoted(*family);
    std::optional<std::string> face = props.attr("font-name", ns::style);
    if (!face) return "";
    // Without a table the iterator is only a placeholder; the next line tests the table first and
    // so does not compare or read it.
    auto found = faces ? faces->find(*face) : std::map<std::string, std::string>::const_iterator();
    return faces && found != faces->end() && !found->second.empty() ? unquoted(found->second) : *face;
}

// ---------------------------------------------------------------- placeholders

Gen placeholder_of_class(const std::string& cls) {
    // Maps a presentation class to a placeholder type and index by exact match. The outline, the
    // subtitle and the notes share index 1. A class not in the table gives nullptr, which callers
    // have to expect.
    struct Kind {
        const char* cls;
        int64_t type;
        uint64_t index;
    };
    static const Kind kKinds[] = {{"title", en::PlaceholderType::Title, 0},
                                  {"outline", en::PlaceholderType::Body, 1},
                                  {"subtitle", en::PlaceholderType::Subtitle, 1},
                                  {"date-time", en::PlaceholderType::DateAndTime, 10},
                                  {"footer", en::PlaceholderType::Footer, 11},
                                  {"page-number", en::PlaceholderType::SlideNumber, 12},
                                  {"header", en::PlaceholderType::Header, 13},
                                  {"notes", en::PlaceholderType::Body, 1}};
    for (const Kind& kind : kKinds) {
        if (cls != kind.cls) continue;
        auto placeholder = gen::make_object("Velmora.Dudeze.Placeholder");
        placeholder->set(prop::Type, kind.type);
        placeholder->set(prop::Size, en::PlaceholderSize::Full);
        placeholder->set(prop::Orientation, en::Orientation::Horizontal);
        placeholder->set(prop::Index, kind.index);
        return placeholder;
    }
    return nullptr;
}

// Makes the portion a field whose type is known by the given string; the portion's text is left
// alone.
void set_field(gen::GenObject& portion, const char* kind) {
    auto field = gen::make_object("Velmora.Dudeze.Field");
    auto type = gen::make_object("Velmora.Dudeze.FieldType");
    set_text(*type, prop::InternalString, kind);
    field->set(prop::Type, ObjectPtr(type));
    model::set(portion, field::Field, ObjectPtr(field));
}

// ---------------------------------------------------------------- masters

void Masters::read(const XmlNode& master_styles, gen::GenObject& document) {
    // Fills one master for each master page. All copies are made first and each page then goes
    // through the same steps: names and text styles, background, shapes, and last the layouts,
    // which need the shapes already read.
    Gen list = model::get(document, field::Masters);
    std::vector<Gen> held = list ? model::objects(*list) : std::vector<Gen>{};
    // With no master to start from there is nothing to copy, and the document is left as it is.
    if (held.empty()) return;
    const Gen pattern = held.front();
    std::vector<XmlNode> pages = master_styles ? master_styles.children(ns::style, "master-page") : std::vector<XmlNode>{};
    // the copies are made of the pattern as it was new
    std::vector<Gen> masters{pattern};
    // The first page reuses the document's own master, so three pages need two copies. With no
    // pages the master stays unchanged.
    for (std::size_t i = 1; i < pages.size(); ++i) masters.push_back(master_copy(document, *pattern));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const XmlNode& node = pages[i];
        gen::GenObject& master = *masters[i];
        std::string name = node.attr("name", ns::style).value_or("");
        // The display name is taken when present; the decoded style name stands in for it. The
        // style name as written still keys the maps and builds the names of the presentation
        // styles.
        set_text(master, prop::Name, node.attr("display-name", ns::style).value_or(decoded(name)));
        // frame_style ends a title's or outline's chain at these names, so what the master's text
        // styles already give is not written again on the shape. They are entered before this
        // page's shapes are read.
        m_titles.insert(name + "-title");
        for (int level = 1; level <= kLevels; ++level) m_outlines.insert(name + "-outline" + std::to_string(level));
        text_styles(name, master);
        // the master's background style, as LibreOffice holds it, else its drawing-page style
        XmlNode props = m_styles.properties(name + "-background", "graphic-properties");
        // A background style that sets no fill counts as absent, and the page's drawing-page style
        // is asked instead.
        if (!props || !props.attr("fill", ns::draw))
            props = m_styles.properties(node.attr("style-name", ns::draw).value_or(""), "drawing-page-properties");
        if (props) background(props, master), note_page_definitions(props, master);
        Gen shapes = model::collection(master, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
        // Drops the shapes that came with the starting master, so that only those of the page
        // remain.
        shapes->set_items({});
        m_lent.shapes(node, *shapes);
        Gen layouts = model::get(master, field::LayoutDudeze);
        place_fields(*shapes, layouts.get());
        Held held;
        for (const Gen& each : layouts ? model::objects(*layouts) : std::vector<Gen>{}) {
            // The first layout of a type is kept; further ones of that type are not found by kind.
            // A layout with no type goes under -1.
            held.layouts.emplace(ox::dml::int_value(*each, prop::LayoutType).value_or(-1), each);
            // Keyed by the layout object's address, by which page finds the master of a slide.
            // That works only for slides whose layout is one of these objects.
            m_master_of.emplace(each.get(), name);
        }
        // The layout to fall back on: the blank one, else the master's first, else none.
        if (auto blank = held.layouts.find(en::SlideLayoutType::Blank); blank != held.layouts.end())
            held.blank = blank->second;
        else if (layouts && layouts->item_count() > 0)
            held.blank = model::objects(*layouts).front();
        // For a second master page of the same name the entry and the field frames of the first
        // stay.
        auto [at, fresh] = m_layouts.emplace(name, std::move(held));
        if (fresh) {
            for (const XmlNode& frame : node.children(ns::draw, "frame"))
                m_fields.emplace(std::pair{name, frame.attr("class", ns::presentation).value_or("")}, frame);
            // The first master read stands in for an unknown name in layout_of.
            if (!m_first) m_first = &at->second;
        }
    }
}

namespace {

// The placeholder type of a shape's placeholder for a page's date, footer, number or header (none: another).
std::optional<int64_t> field_type(const gen::GenObject& shape) {
    // A missing placeholder or type leaves the optional empty, which equals none of the four types
    // and so ends as none.
    Gen placeholder = model::get(shape, field::Placeholder);
    std::optional<int64_t> type = placeholder ? ox::dml::int_value(*placeholder, prop::Type) : std::nullopt;
    if (type == en::PlaceholderType::DateAndTime || type == en::PlaceholderType::Footer ||
        type == en::PlaceholderType::SlideNumber || type == en::PlaceholderType::Header)
        return type;
    return std::nullopt;
}

}  // namespace

// The master page's date, footer, number and header frames (its shapes `shapes`) as its layouts'
// placeholders of their kinds, where they stand and with their text: a page of LibreOffice's shows them as
// its master does.
void Masters::place_fields(const gen::GenObject& shapes, const gen::GenObject* layouts) {
    // If the master has two shapes of one kind, the first is used. Layout placeholders are changed
    // only where the master has a counterpart, and none are added to a layout that lacks them.
    std::map<int64_t, Gen> placed;
    for (const Gen& shape : model::objects(shapes))
        if (std::optional<int64_t> type = field_type(*shape)) placed.emplace(*type, shape);
    for (const Gen& layout : layouts ? model::objects(*layouts) : std::vector<Gen>{})
        if (Gen list = model::get(*layout, field::Shapes))
            for (const Gen& shape : model::objects(*list))
                if (std::optional<int64_t> type = field_type(*shape))
                    if (auto found = placed.find(*type); found != placed.end()) {
                        shapes::set_frame(*shape, shapes::frame_of(*found->second));
                        // Each layout gets its own copy of the text frame, so editing one does not
                        // change the master or another layout. Without a text frame on the
                        // master's shape the layout keeps its own text.
                        if (Gen text = model::get(*found->second, field::TextFrame))
                            model::set(*shape, field::TextFrame, ObjectPtr(model::copy_of(*text)));
                    }
}

namespace {

// The kind of layout a presentation page layout's placeholders describe: a
// title with a subtitle the title slide, with one content the title and
// content, with more two contents, alone the title only; none the blank one.
std::optional<int64_t> layout_kind(const std::vector<std::string>& objects) {
    // Counts the placeholders by kind, then takes the first rule that fits, so the order of the
    // tests matters: a title and a subtitle give the title slide, but with an outline added the
    // single content decides first.
    int titles = 0, vertical_titles = 0, subtitles = 0, contents = 0, vertical_contents = 0;
    for (const std::string& object : objects) {
        if (object == "title") ++titles;
        else if (object == "vertical_title") ++vertical_titles;
        else if (object == "subtitle") ++subtitles;
        else if (object == "vertical_outline") ++vertical_contents;
        else if (object == "outline" || object == "object" || object == "chart" || object == "table" ||
                 object == "graphic" || object == "orgchart" || object == "text")
            ++contents;
    }
    if (vertical_titles && vertical_contents) return en::SlideLayoutType::VerticalTitleAndText;
    if (titles && vertical_contents) return en::SlideLayoutType::VerticalText;
    // Names that are not recognised are not counted, so a list made up only of them is blank too.
    if (titles + vertical_titles + subtitles + contents + vertical_contents == 0) return en::SlideLayoutType::Blank;
    if (contents >= 2) return en::SlideLayoutType::TwoObjects;
    if (contents == 1) return en::SlideLayoutType::Object;
    if (subtitles) return en::SlideLayoutType::Title;
    if (titles || vertical_titles) return en::SlideLayoutType::TitleOnly;
    // Reached by vertical contents alone, without a title; layout_in then falls back to the
    // master's blank layout.
    return std::nullopt;
}

}  // namespace

// No list of objects, no kind for it and no layout of that kind all lead to the fallback layout,
// which is null when the master has no layouts.
Gen Masters::layout_in(const Held& held, const std::vector<std::string>* objects) const {
    std::optional<int64_t> kind = objects ? layout_kind(*objects) : std::nullopt;
    auto found = kind ? held.layouts.find(*kind) : held.layouts.end();
    return found != held.layouts.end() ? found->second : held.blank;
}

// A page naming an unknown master takes the first one's layouts; the result is null if no master
// was read, so read has to come first.
Gen Masters::layout_of(const std::string& name, const std::vector<std::string>* objects) const {
    auto found = m_layouts.find(name);
    const Held* held = found != m_layouts.end() ? &found->second : m_first;
    return held ? layout_in(*held, objects) : nullptr;
}

void Masters::notes_master(const XmlNode& master_styles, gen::GenObject& document) {
    // Only one notes master is made, from the first master page that has notes; the others' notes
    // are not read.
    XmlNode notes;
    for (const XmlNode& node : master_styles ? master_styles.children(ns::style, "master-page") : std::vector<XmlNode>{})
        if ((notes = node.child(ns::presentation, "notes"))) break;
    if (!notes) return;
    Gen manager = model::collection(document, prop::MasterNotesSlideManager, "Velmora.Dudeze.MasterNotesSlideManager");
    // A new object takes the place of a notes master the document may already hold.
    Gen master = gen::make_object("Velmora.Dudeze.MasterNotesSlide");
    model::set(*manager, field::MasterNotesSlide, ObjectPtr(master));
    Gen shapes = model::collection(*master, prop::Shapes, "Velmora.Dudeze.ShapeCollection");
    m_lent.shapes(notes, *shapes);
    for (const Gen& shape : model::objects(*shapes))
        if (Gen placeholder = model::get(*shape, field::Placeholder))
            // a notes master's body and slide image take the indices PowerPoint gives them
            if (std::optional<int64_t> type = ox::dml::int_value(*placeholder, prop::Type);
                type == en::PlaceholderType::Body || type == en::PlaceholderType::SlideImage)
                placeholder->set(prop::Index, uint64_t{type == en::PlaceholderType::Body ? 3u : 2u});
    // the notes frame's presentation style, the notes style's at every level
    std::string style;
    // No break here: with several notes frames the last one names the style.
    for (const XmlNode& frame : notes.children(ns::draw, "frame"))
        if (frame.attr("class", ns::presentation).value_or("") == "notes")
            style = frame.attr("style-name", ns::presentation).value_or("");
    XmlNode text = style.empty() ? XmlNode() : m_styles.properties(style, "text-properties");
    XmlNode paragraph = style.empty() ? XmlNode() : m_styles.properties(style, "paragraph-properties");
    if (!text && !paragraph) return;
    Gen notes_style = model::collection(*master, prop::NotesStyle, tx::kTextStyle);
    // ODF gives one style for the notes text, so the same properties are written to all nine
    // levels.
    for (int depth = 0; depth < kLevels; ++depth) {
        Gen level = level_format(*notes_style, depth);
        if (paragraph) read_paragraph_properties(paragraph, *level);
        if (text) read_text_properties(text, *sub(*level, prop::DefaultPortionFormat, tx::kPortionFormat), &m_styles);
    }
}

// Leaves the page without a background object when no fill is given; page relies on that to tell
// whether the slide has got a background of its own.
void Masters::background(const XmlNode& props, gen::GenObject& page) {
    std::string fill = props.attr("fill", ns::draw).value_or("");
    // "none": a page shows its master's background, a master the paper
    if (fill.empty() || fill == "none") return;
    Gen background = model::collection(page, prop::Background, "Velmora.Dudeze.Background");
    background->set(prop::Type, en::BackgroundType::OwnBackground);
    Gen format = model::collection(*background, prop::FillFormat, "Velmora.Dudeze.FillFormat");
    shapes::Frame whole;
    m_lent.fill(props, *format, whole);
    // a hatch on no colour of its own shows the paper behind it
    if (fill == "hatch" && !props.bool_attr("fill-hatch-solid", ns::draw).value_or(false) &&
        model::find(*format, field::FillType) == std::optional<int64_t>(en::FillType::Pattern)) {
        rgb_colour(*sub(*format, prop::PatternFormat, "Velmora.Dudeze.PatternFormat"), prop::BackColor,
                   fill::Argb{255, 255, 255, 255});
    }
}

// Applies a drawing-page style to a slide. The slide needs its layout beforehand, since the
// master's fields are found through it; the two flags say whether a footer and a date may be shown
// at all.
void Masters::page(const XmlNode& props, gen::GenObject& slide, bool footer, bool date) {
    if (!props) return;
    background(props, slide);
    // An absent attribute is an empty optional and does not equal false, so only an explicit false
    // hides the master's background. A fill just read above takes precedence over the white.
    if (props.bool_attr("background-visible", ns::presentation) == false && !model::get(slide, field::Background)) {
        // without its master's background the page shows the paper: white
        Gen background = model::collection(slide, prop::Background, "Velmora.Dudeze.Background");
        background->set(prop::Type, en::BackgroundType::OwnBackground);
        Gen format = model::collection(*background, prop::FillFormat, "Velmora.Dudeze.FillFormat");
        model::set(*format, field::FillType, en::FillType::Solid);
        rgb_colour(*format, prop::SolidFillColor, fill::Argb{255, 255, 255, 255});
    }
    if (props.bool_attr("background-objects-visible", ns::presentation) == false)
        model::set(slide, field::ShowMasterShapes, false);
    // Noted only when the attribute is there, so that unset stays distinct from true and from
    // false.
    for (const auto& [attribute, place] : {std::pair{"background-visible", kNotedBackgroundVisible},
                                           std::pair{"background-objects-visible", kNotedMasterShapesVisible}})
        if (auto shown = props.bool_attr(attribute, ns::presentation)) ox::kept::note(slide, place, *shown ? "true" : "false");
    // the master's page number, date and footer shown: the page's own, under its shapes
    Gen layout = model::get(slide, field::LayoutSlide);
    auto master = layout ? m_master_of.find(layout.get()) : m_master_of.end();
    // The page number depends on its attribute alone, while the date and the footer also need
    // their flag. Unlike above, the attribute has to be present and true.
    for (const auto& [shown, cls, held] : {std::tuple{"display-page-number", "page-number", true},
                                           std::tuple{"display-date-time", "date-time", date},
                                           std::tuple{"display-footer", "footer", footer}})
        if (master != m_master_of.end() && held && props.bool_attr(shown, ns::presentation) == true)
            if (auto found = m_fields.find({master->second, cls}); found != m_fields.end())
                m_lent.shape(found->second, *model::collection(slide, prop::Shapes, "Velmora.Dudeze.ShapeCollection"));
}

// The master's title and body styles from its presentation styles: the
// title's at every level, each outline level's with its list level's bullet.
void Masters::text_styles(const std::string& name, gen::GenObject& master) {
    // Writes one presentation style to one level and tells whether the style gave anything, which
    // the title loop uses to stop.
    auto apply = [&](gen::GenObject& level, const std::string& style) {
        XmlNode text = m_styles.properties(style, "text-properties");
        XmlNode paragraph = m_styles.properties(style, "paragraph-properties");
        if (paragraph) read_paragraph_properties(paragraph, level);
        if (text) read_text_properties(text, *sub(level, prop::DefaultPortionFormat, tx::kPortionFormat), &m_styles);
        return text || paragraph;
    };
    // The same style serves every depth, so if it gives nothing at the first the rest are skipped.
    if (Gen title = model::get(master, field::TitleStyle))
        for (int depth = 0; depth < kLevels; ++depth)
            if (!apply(*level_format(*title, depth), name + "-title")) break;
    Gen body = model::get(master, field::BodyStyle);
    if (!body) return;
    // The list style for all nine levels is taken from the first outline style alone; the graphic
    // properties of the others are not asked.
    XmlNode outline = m_styles.properties(name + "-outline1", "graphic-properties");
    std::vector<ListLevel> bullets = list_levels(outline ? outline.child(ns::text, "list-style") : XmlNode());
    ox::kept::note(*body, kNotedOutlineLevels, kept_levels(outline ? outline.child(ns::text, "list-style") : XmlNode()));
    for (int depth = 0; depth < kLevels; ++depth) {
        Gen level = level_format(*body, depth);
        std::string style = name + "-outline" + std::to_string(depth + 1);
        // a level without its own style takes the one above it
        for (int up = depth; up > 0 && !m_styles.properties(style, "text-properties") &&
                             !m_styles.properties(style, "paragraph-properties");
             --up)
            style = name + "-outline" + std::to_string(up);
        // Comes before the bullet, whose margin and indent are meant to replace those of the
        // paragraph style.
        apply(*level, style);
        const ListLevel& bullet = bullets[static_cast<std::size_t>(depth)];
        // Numbered and image levels carry no symbol either, so they keep what the outline style
        // gave and get no bullet here.
        if (bullet.symbol.empty()) continue;
        Gen format = sub(*level, prop::Bullet, "Velmora.Dudeze.BulletFormat");
        model::set(*format, field::Char, static_cast<uint64_t>(utf8_to_utf16(bullet.symbol)[0]));
        if (bullet.colour) {
            rgb_colour(*format, prop::Color, *bullet.colour);
            ox::dml::set_nullable(*format, prop::IsBulletHardColor, true);
        }
        if (bullet.percent) format->set(prop::Height, *bullet.percent);
        // ODF counts the label from the space before it, while the model counts the text margin
        // and a first line relative to it. A space of 18 and a label of 20 points give a margin of
        // 38 and an indent of -20, so the bullet starts at 18 and the text at 38.
        double label = bullet.label_width.value_or(0);
        model::set(*level, field::MarginLeft, std::max(0.0, bullet.space_before.value_or(0) + label));
        model::set(*level, field::Indent, -label);
    }
}

// An automatic style's own paragraph and text properties, which its shape's text does not take, noted on
// the shape as markup for an ODP save: their attributes of the namespaces an ODP save declares.
void Masters::note_unapplied(const std::string& name, gen::GenObject& shape) {
    // Writes only attributes of the style itself, neither inherited ones nor child elements.
    // Prefixes are taken from the save's own table, not from the source, and an attribute of an
    // unlisted namespace is left out because its prefix would be undeclared.
    std::string out;
    for (const char* element : {"paragraph-properties", "text-properties"}) {
        XmlNode props = m_styles.own(name, element);
        if (!props) continue;
        std::string attributes;
        for (const XmlNode::Attribute& a : props.attributes())
            for (const Namespace& n : kNamespaces)
                if (a.ns_uri == n.uri)
                    attributes += std::string(" ") + n.prefix + ":" + a.local + "=\"" + exporting::escaped(a.value) + "\"";
        if (!attributes.empty()) out += std::string("<style:") + element + attributes + "/>";
    }
    ox::kept::note(shape, kNotedUnappliedText, out);
}

// Finds the style that governs a shape's text and writes it to all nine levels of the shape's own
// text style, but writes nothing when the master already supplies everything.
void Masters::frame_style(const XmlNode& node, const std::string& cls, gen::GenObject& shape, bool imported) {
    // a shape's text takes its presentation style, else its graphic style
    std::string name = node.attr("style-name", ns::presentation).value_or(node.attr("style-name", ns::draw).value_or(""));
    if (imported && m_styles.automatic(name)) {
        // The note is made while the name is still that of the automatic style; the next line
        // replaces it by the nearest named parent, or by an empty name that yields no properties.
        note_unapplied(name, shape);
        name = m_styles.named(name);
    }
    // a title and an outline take the rest from their master's styles
    const std::set<std::string>* stop = cls == "title" ? &m_titles : cls == "outline" ? &m_outlines : nullptr;
    XmlNode text = m_styles.properties(name, "text-properties", stop);
    XmlNode paragraph = m_styles.properties(name, "paragraph-properties", stop);
    // the paragraph style draw:text-style-name names (where LibreOffice writes what a shape's own style sets of
    // its text) over the shape's style, as LibreOffice applies it: to a drawing shape's text, not a frame's
    if (std::optional<std::string> own = node.attr("text-style-name", ns::draw);
        own && !own->empty() && !node.is(ns::draw, "frame")) {
        // The paragraph style's attributes win where both set one; the rest of the shape's style
        // stays.
        text = m_styles.layered(text, m_styles.properties(*own, "text-properties"));
        paragraph = m_styles.layered(paragraph, m_styles.properties(*own, "paragraph-properties"));
    }
    // text of no colour of its own is automatic: black (on the light pages LibreOffice's templates have)
    const bool automatic = !stop && (!text || !text.attr("color", ns::fo) ||
                                     text.bool_attr("use-window-font-color", ns::style) == true);
    // a subtitle of no named style takes its master's subtitle style, which lists nothing (as LibreOffice
    // gives it one): its paragraphs show no bullets of the master's outline
    const bool own = text || paragraph || cls == "subtitle";
    // A title or outline with nothing of its own leaves here, before a text frame is created for
    // it.
    if (!own && !automatic) return;
    Gen frame = tx::ensure_frame(shape);
    Gen style = sub(*sub(*frame, prop::TextFrameFormat, tx::kTextFrameFormat), prop::TextStyle, tx::kTextStyle);
    for (int depth = 0; depth < kLevels; ++depth) {
        Gen level = level_format(*style, depth);
        // These zeros come first and the paragraph properties after them, so a margin or spacing
        // the style does set still wins.
        if (!stop && own) {
            // its own style's paragraphs show no bullets, nor the outline's spacing
            model::set(*level, field::MarginLeft, 0.0);
            model::set(*level, field::Indent, 0.0);
            model::set(*level, field::SpaceBefore, 0.0);
            model::set(*level, field::SpaceAfter, 0.0);
            sub(*level, prop::Bullet, "Velmora.Dudeze.BulletFormat")->set(prop::Type, en::BulletType::None);
        }
        if (paragraph) read_paragraph_properties(paragraph, *level);
        Gen portion = sub(*level, prop::DefaultPortionFormat, tx::kPortionFormat);
        if (text) read_text_properties(text, *portion, &m_styles);
        // Comes after the text properties, so it also replaces a colour that was read when the
        // window font colour is asked for. A shape with no style properties at all gets only this
        // fill.
        if (automatic) {
            Gen format = sub(*portion, prop::FillFormat, "Velmora.Dudeze.FillFormat");
            model::set(*format, field::FillType, en::FillType::Solid);
            rgb_colour(*format, prop::SolidFillColor, fill::Argb{255, 0, 0, 0});
        }
    }
}

}  // namespace velmora::standin::presentation::odf
