// The definitions, presentation page layouts, masters' notes pages and declarations kept for an ODP save
// (odp_keep_styles.h).
#include "presentation/export/odp_keep_styles.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>

#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/text/text_model.h"
#include "gen_model_keys.h"
#include "gen_slides_enums_delegates.h"
#include "standin.h"

namespace velmora::standin::presentation::odf::keep {

namespace {

namespace ox = velmora::standin::ooxml;
using ox::XmlNode;
using Gen = std::shared_ptr<gen::GenObject>;
namespace sh = velmora::standin::shapes;
namespace tx = velmora::standin::text;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace prop = velmora::standin::prop;

// Notes: records split by kRecord, their fields by kField (control characters XML never holds).
constexpr const char* kNotedDefinitions = "odf/definitions";    // name, markup
// The element is a field of its own here, unlike in kNotedDefinitions, because StylesWritten keys
// these by element and name together.
constexpr const char* kNotedTaken = "odf/taken-definitions";   // element, name, markup: those the model took
constexpr const char* kNotedPageLayouts = "odf/page-layouts";   // name, markup
constexpr const char* kNotedPageLayout = "odf/page-layout";     // on a slide: name, its layout's type
constexpr const char* kNotedMasterNotes = "odf/master-notes";   // on a master: its notes page as a pattern
constexpr const char* kNotedNotesStyle = "odf/notes-style";     // on a master: its notes presentation style
constexpr const char* kNotedDeclarations = "odf/declarations";  // kind, name, markup
constexpr const char* kNotedDeclared = "odf/declared";          // on a slide: kind, name, what the shape showed
// Split by kRecord, not kField: notes_frame writes the first five records and notes_frames_sized
// adds the sixth, the guard. notes_frame_place accepts the note only with all six.
constexpr const char* kNotedNotesFrame = "odf/notes-frame";  // on a notes slide: x, y, width, height, guard
constexpr const char* kNotedBackgroundSize = "odf/background-size";  // on a master: its page's
// Three fields. The second is what the writer made of the master just after reading, so a later
// comparison tells whether the model has changed since; the third is the markup to write while it
// has not.
constexpr const char* kNotedMasterStyles = "odf/master-styles";  // on a master: name, the writer's, as read
constexpr const char* kNotedMasterName = "odf/master-name";  // on a master: its master page's name
// On a master, of its master page's date, footer or number frame: what it showed, kField, its pattern.
constexpr const char* kNotedMasterField = "odf/master-field/";  // the frame's class follows
constexpr const char* kNotedMasterFrame = "odf/master-frame/";  // on a master: what its title or outline showed
// The writer's markup holds the master's name, so both sides of the comparison are made under this
// one fixed name. Otherwise a master written under another name would look changed.
constexpr const char* kGuardName = "guard";  // the master page name the writer's styles are compared under
constexpr const char* kNotedStyles = "odf/styles";  // family, name (empty: the family's default style), markup
using ox::kept::kField;
using ox::kept::kRecord;
using ox::kept::record;
// In a notes page's pattern: a style reference, kStart, its kind, kField, what it names, kEnd.
constexpr char kStart = '\x1c', kEnd = '\x1d';
// The definitions of office:styles kept when unused.
constexpr const char* kDefinitions[] = {"gradient", "hatch", "stroke-dash", "marker", "fill-image", "opacity"};

// Looks through the named styles by name alone and gives the first match, whatever its family, so
// a caller that depends on the family checks it itself. A null node comes back where there is no
// styles list or no match.
XmlNode common_style(const XmlNode& root, const std::string& name) {
    XmlNode list = root.child(ns::office, "styles");
    for (const XmlNode& s : list ? list.children(ns::style, "style") : std::vector<XmlNode>{})
        if (s.attr("name", ns::style).value_or("") == name) return s;
    return XmlNode();
}

// The body starts three characters after kStart (the start, the kind, the field mark), an offset
// resolved() relies on. The body may itself hold a kField, as an 'r' token does, so only the first
// one belongs to the token's head.
std::string token(char kind, const std::string& named) { return std::string(1, kStart) + kind + kField + named + kEnd; }

// A master page's element (its notes page, a frame) as a pattern: its markup with each style it names a
// token the writer resolves: 'l' the page layout's properties, 'd' and 'g' an automatic drawing-page or
// graphic style's, 'p' the master's presentation style of that suffix ("title", "notes"), 'r' an automatic
// presentation style's ('+' and its parent's suffix, where the master's style is its parent, else '=' and
// its parent; kField; its properties), 'P' and 'T' an automatic paragraph or text style's. A style
// reference of another kind is left out.
std::string pattern(const XmlNode& node, const XmlNode& root, const std::string& master) {
    // An element whose namespace has no prefix gives nothing, and its whole subtree goes with it.
    const char* prefix = prefix_of(node.namespace_uri());
    if (!prefix) return {};
    std::string name = std::string(prefix) + ":" + std::string(node.local_name());
    std::string out = "<" + name;
    for (const XmlNode::Attribute& a : node.attributes()) {
        const char* attribute_prefix = prefix_of(a.ns_uri);
        if (!attribute_prefix) continue;
        std::string value = exporting::escaped(a.value);
        if (a.ns_uri == ns::style && a.local == "page-layout-name") {
            // Where the layout is not found the attribute is dropped, so that no reference to an
            // absent style is written. The style lookups below do the same.
            XmlNode layout = automatic_style(root, nullptr, a.value);
            if (!layout) continue;
            // The token holds raw markup, quotes and brackets included, inside an attribute's
            // value. The pattern is therefore not XML until resolved() has replaced every token
            // with a name.
            value = token('l', children_markup(layout));
        } else if (a.ns_uri == ns::draw && a.local == "style-name") {
            // The first letter of the family doubles as the token's kind: 'd' for drawing-page,
            // 'g' for graphic.
            const char* family = node.is(ns::presentation, "notes") ? "drawing-page" : "graphic";
            XmlNode style = automatic_style(root, family, a.value);
            if (!style) continue;
            value = token(family[0], children_markup(style));
        } else if (a.ns_uri == ns::presentation && a.local == "style-name") {
            // With master "Default", the value "Default-title" becomes the token 'p' with "title".
            // Written for a master page named "Blue" it resolves to "Blue-title", so the reference
            // follows the new name.
            if (a.value.rfind(master + "-", 0) == 0) {
                value = token('p', a.value.substr(master.size() + 1));
            } else {
                XmlNode style = automatic_style(root, "presentation", a.value);
                if (!style) continue;
                const std::string parent = style.attr("parent-style-name", ns::style).value_or("");
                // With master "Default", a parent "Default-title" is stored as "+title" and a
                // parent "Other" as "=Other"; a style with no parent gives a bare "=". The sign is
                // thus present in each case, and resolved() refuses a body without it.
                value = token('r', (parent.rfind(master + "-", 0) == 0 ? "+" + parent.substr(master.size() + 1) : "=" + parent) +
                                       kField + children_markup(style));
            }
        } else if (a.local == "style-name" || a.local == "text-style-name") {
            XmlNode style;
            // Both families are tried because the attribute does not say which it means. Paragraph
            // comes first, and the text family is looked up only if that finds nothing.
            for (const char* family : {"paragraph", "text"})
                if (!style) style = automatic_style(root, family, a.value);
            if (!style) continue;
            const bool paragraph = style.attr("family", ns::style).value_or("") == "paragraph";
            value = token(paragraph ? 'P' : 'T', children_markup(style));
        }
        // The value goes in as it is: it was escaped when taken, or it is a token, which escaping
        // would spoil.
        out += " " + std::string(attribute_prefix) + ":" + a.local + "=\"" + value + "\"";
    }
    std::string inner;
    // Children and text are taken in document order, so mixed content keeps its sequence. Text is
    // escaped here because the pattern is markup; a child has escaped its own.
    for (const auto& [child, text] : node.content()) inner += child ? pattern(child, root, master) : exporting::escaped(text);
    return inner.empty() ? out + "/>" : out + ">" + inner + "</" + name + ">";
}

// Where a shape stands and what it shows.
std::string shown(const gen::GenObject& shape) {
    // The result serves as a fingerprint: it is noted at reading and compared as a whole string at
    // saving. A change in its format must therefore reach both sides, which it does while both
    // call this function.
    sh::Frame f = sh::frame_of(shape);
    char place[128];
    // Two decimals set how fine a move is noticed: 10.001 and 10.004 both print as 10.00 and count
    // as the same place. snprintf cuts an overlong text to the buffer instead of running past it.
    std::snprintf(place, sizeof place, "%.2f %.2f %.2f %.2f", f.x, f.y, f.width, f.height);
    Gen frame = tx::frame_of(shape);
    return std::string(place) + " " + (frame ? utf16_to_utf8(tx::frame_text(*frame)) : std::string());
}

// The spellings are those of the markup, since "-decl" and "use-...-name" are built around them.
// Their order is also the order in which declarations() writes the kinds.
const char* kKinds[] = {"header", "footer", "date-time"};

// The placeholder type of a master page's date, footer or number frame of class `cls` (none: another).
std::optional<int64_t> field_type(std::string_view cls) {
    if (cls == "date-time") return en::PlaceholderType::DateAndTime;
    if (cls == "footer") return en::PlaceholderType::Footer;
    if (cls == "page-number") return en::PlaceholderType::SlideNumber;
    return std::nullopt;
}

// A master's title or outline placeholder (`cls` "title" or "outline"; null: none).
Gen placeholder_of(const gen::GenObject& master, std::string_view cls) {
    Gen shapes = model::get(master, field::Shapes);
    for (const Gen& shape : shapes ? model::objects(*shapes) : std::vector<Gen>{})
        if (Gen placeholder = model::get(*shape, field::Placeholder)) {
            // A placeholder without a readable type gives an empty optional, which equals none of
            // the types below, so it is passed over. The first shape that matches wins.
            const std::optional<int64_t> type = ox::dml::int_value(*placeholder, prop::Type);
            if (cls == "title" ? type == en::PlaceholderType::Title || type == en::PlaceholderType::CenteredTitle
                               : type == en::PlaceholderType::Body || type == en::PlaceholderType::Object)
                return shape;
        }
    return nullptr;
}

// What master `master`'s date, footer or number frame `placeholder` (the shape it is written of) shows, as
// the writer would write it, and the master's footer settings.
std::string field_shown(const gen::GenObject& master, const gen::GenObject& placeholder) {
    // The footer settings are part of the fingerprint, so switching one of them on the master
    // makes master_field() refuse the kept frame, even if the frame itself has not moved.
    std::string out = master_field_form(placeholder) + '\n' + shown(placeholder);
    Gen manager = model::get(master, field::HeaderFooterManager);
    for (const char* name : {prop::IsFooterVisible, prop::IsSlideNumberVisible, prop::IsDateTimeVisible, "FooterText", "DateTimeText"}) {
        // Each setting adds one mark, so that unset differs from false and from empty text. With
        // the footer visible, the number hidden, no date setting, the footer text "Hi" and no date
        // text, the marks are: + - ~ "Hi ~
        const gen::Value value = manager ? manager->get(name) : gen::Value{};
        if (const bool* on = std::get_if<bool>(&value)) out += *on ? " +" : " -";
        else if (const std::u16string* text = std::get_if<std::u16string>(&value)) out += " \"" + utf16_to_utf8(*text);
        else out += " ~";
    }
    return out;
}

// The definitions a style's graphic properties name, by the attribute naming each.
struct Naming {
    const char* attribute;
    const char* element;
};
// Two attributes lead to the same element: a line's start and end both name a marker. A further
// attribute that names a definition needs its row here, or named_styles() will not see the
// dependency.
constexpr Naming kNaming[] = {{"fill-gradient-name", "gradient"}, {"fill-hatch-name", "hatch"},
                              {"stroke-dash", "stroke-dash"},     {"marker-start", "marker"},
                              {"marker-end", "marker"},           {"fill-image-name", "fill-image"},
                              {"opacity-name", "opacity"}};

// Whether a definition is kept as read: a fill image of the package's only where it holds its picture.
bool keepable(const XmlNode& definition, std::string_view element) {
    // Elements other than fill-image pass without being looked into.
    return element != "fill-image" || definition.child(ns::office, "binary-data");
}

// The office:styles styles kept as read: the default styles and the named styles, but those naming a
// definition that cannot be kept (a fill image of the package's pictures) and those deriving from them.
// Their definitions, as "element\nname", go to `named`.
std::string named_styles(const XmlNode& list, std::set<std::string>& named) {
    // Works in two steps: first it finds the styles that cannot be kept, directly or through a
    // parent, then it records the rest in document order.
    std::vector<XmlNode> all = list ? list.children() : std::vector<XmlNode>{};
    // `unkept` holds definitions as element, newline, name; `dropped` holds style names. The two
    // kinds of key are not interchangeable.
    std::set<std::string> unkept, dropped;
    for (const char* element : kDefinitions)
        for (const XmlNode& s : list ? list.children(ns::draw, element) : std::vector<XmlNode>{})
            if (!keepable(s, element)) unkept.insert(std::string(element) + '\n' + s.attr("name", ns::draw).value_or(""));
    // Gives the keys in the same form as `unkept`, so they can be looked up directly. An empty
    // attribute value names nothing and is skipped.
    auto names_of = [](const XmlNode& s) {
        std::vector<std::string> out;
        if (XmlNode props = s.child(ns::style, "graphic-properties"))
            for (const Naming& each : kNaming)
                if (std::optional<std::string> value = props.attr(each.attribute, ns::draw); value && !value->empty())
                    out.push_back(std::string(each.element) + '\n' + *value);
        return out;
    };
    // (a chain is at most as long as the list)
    for (std::size_t pass = 0, before = SIZE_MAX; pass <= all.size() && before != dropped.size(); ++pass) {
        // A style may stand before its parent in the list, so passes repeat until one adds
        // nothing. With C deriving from B, B from A, and A naming an unkept image, listed C, B, A,
        // the passes drop A, then B, then C, and a fourth finds no more.
        before = dropped.size();
        for (const XmlNode& s : all) {
            const std::string name = s.attr("name", ns::style).value_or("");
            if (!s.is(ns::style, "style") || dropped.count(name)) continue;
            std::vector<std::string> definitions = names_of(s);
            // The newline stands in for a missing parent and matches no style's name. An empty
            // string would not do, since a style without a name is entered in `dropped` as an
            // empty one.
            if (dropped.count(s.attr("parent-style-name", ns::style).value_or("\n")) ||
                std::any_of(definitions.begin(), definitions.end(), [&](const std::string& d) { return unkept.count(d) > 0; }))
                dropped.insert(name);
        }
    }
    std::string out;
    for (const XmlNode& s : all) {
        const bool default_style = s.is(ns::style, "default-style");
        if (!default_style && !s.is(ns::style, "style")) continue;
        const std::string family = s.attr("family", ns::style).value_or("");
        // The empty name is what marks a default style in the record; the StylesWritten
        // constructor reads it back the same way.
        const std::string name = default_style ? std::string() : s.attr("name", ns::style).value_or("");
        // A style without a family, or a named-style element without a name, could not be matched
        // against the writer's own later, so it is not recorded.
        if (family.empty() || (!default_style && (name.empty() || dropped.count(name)))) continue;
        // Reached only by styles that are kept, so a definition used by a dropped style alone is
        // not forced into the kept ones.
        for (const std::string& definition : names_of(s)) named.insert(definition);
        ox::kept::add_record(out, record({family, name, bare(s)}));
    }
    return out;
}

// Presentation styles' markup of master page `read` as master page `written`'s: the styles' names and those
// they name.
std::string renamed(std::string markup, const std::string& read, const std::string& written) {
    // The search starts at the equals sign and quote and ends at the hyphen, so it meets only
    // attribute values that begin with the master's name. From "Default" to "Blue",
    // "Default-outline1" turns into "Blue-outline1", both as a style's own name and as a parent's.
    const std::string from = "=\"" + exporting::escaped(read) + "-", to = "=\"" + exporting::escaped(written) + "-";
    // The search goes on after the replacement, not at it. Reading "A" and writing "A-B", the new
    // text begins with the old one again, and the loop would otherwise not end.
    for (std::size_t at = markup.find(from); at != std::string::npos; at = markup.find(from, at + to.size()))
        markup.replace(at, from.size(), to);
    return markup;
}

// The (family, name as escaped) of each style:style of markup the writer wrote.
std::set<std::pair<std::string, std::string>> styles_in(const std::string& markup) {
    std::set<std::pair<std::string, std::string>> out;
    auto value = [](const std::string& tag, const char* attribute) {
        // The leading space makes the match start at an attribute's beginning, so a longer name
        // that ends the same way is not taken for it.
        std::size_t at = tag.find(std::string(" ") + attribute + "=\"");
        if (at == std::string::npos) return std::string();
        // The three extra characters are the leading space, the equals sign and the opening quote.
        at += std::strlen(attribute) + 3;
        std::size_t end = tag.find('"', at);
        return end == std::string::npos ? std::string() : tag.substr(at, end - at);
    };
    // The space that ends the search text keeps out elements whose names merely start the same.
    for (std::size_t at = markup.find("<style:style "); at != std::string::npos; at = markup.find("<style:style ", at + 1)) {
        const std::string tag = markup.substr(at, markup.find('>', at) - at);
        out.emplace(value(tag, "style:family"), value(tag, "style:name"));
    }
    return out;
}

}  // namespace

// Runs once the model's masters have been read, since it notes on them and fingerprints their
// shapes. `used` holds the definitions the model took, as element, newline, name.
void styles_kept(const XmlNode& root, const std::set<std::string>& used, gen::GenObject& presentation) {
    std::string definitions, taken, layouts;
    XmlNode list = root.child(ns::office, "styles");
    // the definitions the kept styles name are kept with them, taken or not
    std::set<std::string> named;
    // Has to come before the loop below: it fills `named`, which decides the note each definition
    // goes to.
    ox::kept::note(presentation, kNotedStyles, named_styles(list, named));
    // Each keepable definition goes to exactly one note. A gradient that the model took and no
    // kept style names goes to `taken`, with three fields; one that a kept style names, or that
    // the model did not take, goes to `definitions`, with two.
    for (const char* element : kDefinitions)
        for (const XmlNode& s : list ? list.children(ns::draw, element) : std::vector<XmlNode>{}) {
            std::optional<std::string> name = s.attr("name", ns::draw);
            // a fill image of the package's is kept only where it holds its picture
            const std::string key = std::string(element) + '\n' + name.value_or("");
            if (!name || !keepable(s, element)) continue;
            // one the model took is written as read while what took it holds what it gave
            ox::kept::add_record(used.count(key) && !named.count(key) ? taken : definitions,
                                 used.count(key) && !named.count(key) ? record({element, *name, bare(s)})
                                                                      : record({*name, bare(s)}));
        }
    ox::kept::note(presentation, kNotedDefinitions, definitions);
    ox::kept::note(presentation, kNotedTaken, taken);
    // the handout's page layout is kept with the handout
    XmlNode masters = root.child(ns::office, "master-styles");
    XmlNode handout = masters ? masters.child(ns::style, "handout-master") : XmlNode();
    const std::string handouts = handout ? handout.attr("presentation-page-layout-name", ns::presentation).value_or("") : "";
    for (const XmlNode& s : list ? list.children(ns::style, "presentation-page-layout") : std::vector<XmlNode>{})
        if (std::string name = s.attr("name", ns::style).value_or(""); !name.empty() && name != handouts)
            ox::kept::add_record(layouts, record({name, bare(s)}));
    ox::kept::note(presentation, kNotedPageLayouts, layouts);
    // each master page's notes page on its master, with its notes style
    Gen held = model::get(presentation, field::Masters);
    std::vector<Gen> all = held ? model::objects(*held) : std::vector<Gen>{};
    std::vector<XmlNode> pages = masters ? masters.children(ns::style, "master-page") : std::vector<XmlNode>{};
    // Masters are paired with master pages by position alone, so the model must list them in the
    // document's order. The loop ends with the shorter of the two lists.
    for (std::size_t i = 0; i < pages.size() && i < all.size(); ++i) {
        const std::string name = pages[i].attr("name", ns::style).value_or("");
        XmlNode page_style = automatic_style(root, "drawing-page", pages[i].attr("style-name", ns::draw).value_or(""));
        XmlNode page_props = page_style ? page_style.child(ns::style, "drawing-page-properties") : XmlNode();
        if (std::optional<std::string> size = page_props ? page_props.attr("background-size", ns::draw) : std::nullopt)
            ox::kept::note(*all[i], kNotedBackgroundSize, *size);
        // The name is noted even when empty; read_name() then gives an empty string, which
        // named_styles() skips when it matches masters.
        ox::kept::note(*all[i], kNotedMasterName, name);
        std::string styles;
        // Zero stands for the title style, 1 to 9 for the outline levels. All ten must be there.
        for (int n = 0; n <= 9; ++n) {
            XmlNode style = common_style(root, name + (n ? "-outline" + std::to_string(n) : std::string("-title")));
            // One level missing or of another family empties the whole collection, so the master's
            // styles are kept complete or not at all, and the writer's own are used instead.
            if (!style || style.attr("family", ns::style).value_or("") != "presentation") {
                styles.clear();
                break;
            }
            styles += bare(style);
        }
        // The writer's version is generated now, while the model is as read.
        // master_styles_as_read() generates it again at saving and compares the two, so any model
        // change that the writer expresses in these styles ends the keeping.
        if (!styles.empty())
            ox::kept::note(*all[i], kNotedMasterStyles, record({name, master_presentation_styles(kGuardName, all[i].get()), styles}));
        Gen shapes = model::get(*all[i], field::Shapes);
        // master_frame() compares these fingerprints later; a master without such a placeholder
        // gets no note.
        for (const char* cls : {"title", "outline"})
            if (Gen frame = placeholder_of(*all[i], cls))
                ox::kept::note(*all[i], (std::string(kNotedMasterFrame) + cls).c_str(), shown(*frame));
        for (const XmlNode& frame : pages[i].children(ns::draw, "frame")) {
            const std::string cls = frame.attr("class", ns::presentation).value_or("");
            // For a class other than the three handled, the type is empty, the list below is empty
            // too, and the frame is passed over.
            const std::optional<int64_t> type = field_type(cls);
            for (const Gen& shape : type && shapes ? model::objects(*shapes) : std::vector<Gen>{})
                if (Gen placeholder = model::get(*shape, field::Placeholder);
                    placeholder && ox::dml::int_value(*placeholder, prop::Type) == type) {
                    // A pattern for which names_definition() holds is not noted, so master_field()
                    // finds nothing and returns an empty string for that frame.
                    if (const std::string kept = pattern(frame, root, name); !names_definition(kept))
                        ox::kept::note(*all[i], (kNotedMasterField + cls).c_str(), field_shown(*all[i], *shape) + kField + kept);
                    // The frame belongs to the first placeholder of its type. The search ends
                    // there even when its pattern was not noted.
                    break;
                }
        }
        XmlNode notes = pages[i].child(ns::presentation, "notes");
        if (!notes) continue;
        ox::kept::note(*all[i], kNotedMasterNotes, pattern(notes, root, name));
        // Just the style's content is kept; notes_style() writes the element around it afresh,
        // under the name the master then has. As a master without a notes page has been skipped by
        // now, this note comes only after that of a notes page.
        if (XmlNode style = common_style(root, name + "-notes"))
            ox::kept::note(*all[i], kNotedNotesStyle, children_markup(style));
    }
}

void page_layout_named(gen::GenObject& slide, const std::string& name, std::optional<int64_t> layout_type) {
    // A slide without a layout type is noted with an empty field, which keeps it apart from a type
    // of 0, noted as "0".
    if (!name.empty()) ox::kept::note(slide, kNotedPageLayout, record({name, layout_type ? std::to_string(*layout_type) : ""}));
}

void declarations_kept(const XmlNode& body, gen::GenObject& presentation) {
    std::string out;
    // Declarations are read kind by kind. Their names are unique only with the kind, so the record
    // carries both.
    for (const char* kind : kKinds)
        for (const XmlNode& decl : body.children(ns::presentation, (std::string(kind) + "-decl").c_str()))
            ox::kept::add_record(out, record({kind, decl.attr("name", ns::presentation).value_or(""), bare(decl)}));
    ox::kept::note(presentation, kNotedDeclarations, out);
}

void page_declarations(const XmlNode& node, gen::GenObject& slide, const gen::GenObject* footer,
                       const gen::GenObject* date, const gen::GenObject* number) {
    std::string out;
    for (const char* kind : kKinds) {
        std::optional<std::string> name = node.attr((std::string("use-") + kind + "-name").c_str(), ns::presentation);
        // The header has no shape to compare, so its record's last field stays empty, as does that
        // of a footer or date the caller passes as null.
        const gen::GenObject* lent = std::string_view(kind) == "footer" ? footer : std::string_view(kind) == "date-time" ? date : nullptr;
        // (a declaration the page does not show: nothing shown)
        if (name) ox::kept::add_record(out, record({kind, *name, lent ? shown(*lent) : ""}));
    }
    // The page number has no declaration to name, so its name field is empty; the record exists
    // for master_number() to compare.
    if (number) ox::kept::add_record(out, record({"page-number", "", shown(*number)}));
    ox::kept::note(slide, kNotedDeclared, out);
}

// Takes the notes of the presentation apart once, so the other methods work on sets and maps. An
// entry without the expected fields is passed over.
StylesWritten::StylesWritten(const gen::GenObject& presentation) {
    for (const std::string& entry : split(ox::kept::noted(presentation, kNotedDefinitions), kRecord))
        if (std::size_t at = entry.find(kField); at != std::string::npos) {
            m_definition_names.insert(entry.substr(0, at));
            // For a gradient named "Blue", six characters are skipped and the word up to the next
            // space, slash or closing bracket is taken. The key becomes "gradient", newline,
            // "Blue", the same form as in m_taken.
            const std::string markup = entry.substr(at + 1);
            // (its element from its markup's "<draw:element ")
            if (markup.rfind("<draw:", 0) == 0)
                m_kept_definitions.insert(markup.substr(6, markup.find_first_of(" />", 6) - 6) + '\n' + entry.substr(0, at));
            m_definitions += markup;
        }
    for (const std::string& entry : split(ox::kept::noted(presentation, kNotedTaken), kRecord))
        if (std::vector<std::string> fields = split(entry, kField); fields.size() == 3) {
            // A taken definition's name is counted as in use here too, though its markup stays out
            // of m_definitions and goes to m_taken under its own key.
            m_definition_names.insert(fields[1]);
            m_taken.emplace(fields[0] + '\n' + fields[1], fields[2]);
        }
    for (const std::string& entry : split(ox::kept::noted(presentation, kNotedPageLayouts), kRecord))
        if (std::size_t at = entry.find(kField); at != std::string::npos) {
            m_layout_names.insert(entry.substr(0, at));
            m_layouts += entry.substr(at + 1);
        }
    for (const std::string& entry : split(ox::kept::noted(presentation, kNotedDeclarations), kRecord)) {
        std::vector<std::string> fields = split(entry, kField);
        // The key joins kind and name, so a footer and a date of the same name stay apart.
        // declared() must build it the same way.
        if (fields.size() == 3) m_declarations.emplace(fields[0] + kField + fields[1], fields[2]);
    }
    for (const std::string& entry : split(ox::kept::noted(presentation, kNotedStyles), kRecord)) {
        std::vector<std::string> fields = split(entry, kField);
        if (fields.size() != 3) continue;
        // A default style has no name that could clash, so nothing is entered for it.
        if (!fields[1].empty()) m_style_names.insert(fields[1]);
        m_styles.push_back({fields[0], fields[1], fields[2]});
    }
}

std::string StylesWritten::named_styles(const std::string& written, const std::vector<MasterNames>& masters) const {
    // The names in `own` are as the markup spells them, escaped, so each kept name is escaped
    // before it is looked up.
    const std::set<std::pair<std::string, std::string>> own = styles_in(written);
    std::string out;
    for (const KeptStyle& s : m_styles) {
        // Outside the presentation family a kept style is written once, unless the writer already
        // wrote one of that family and name: two of the same name would clash.
        if (s.family != "presentation") {
            if (!own.count({s.family, exporting::escaped(s.name)})) out += s.markup;
            continue;
        }
        // a master's presentation styles go with each master page written of it, renamed
        for (const auto& [read, page] : masters)
            if (!read.empty() && s.name.rfind(read + "-", 0) == 0 &&
                !own.count({s.family, exporting::escaped(page + s.name.substr(read.size()))}))
                out += renamed(s.markup, read, page);
    }
    // If a master read as "Default" is written as both "Default" and "Copy", its title style has
    // come out twice here, as "Default-title" and "Copy-title", except where the writer wrote that
    // one itself. A presentation style that belongs to none of the written masters is left out.
    return out;
}

std::string StylesWritten::page_layout_of(const gen::GenObject& slide, std::optional<int64_t> layout_type) const {
    std::vector<std::string> fields = split(ox::kept::noted(slide, kNotedPageLayout), kField);
    // The layout named must be among those kept, or the slide would refer to one that is not
    // written.
    if (fields.size() != 2 || !m_layout_names.count(fields[0])) return {};
    // The name holds only while the slide's layout type is what it was: read as 2 and now 3, the
    // result is empty.
    return fields[1] == (layout_type ? std::to_string(*layout_type) : "") ? fields[0] : std::string();
}

std::string StylesWritten::master_notes(const gen::GenObject& master, const std::string& name, const StyleNamer& style) {
    // No fingerprint is compared here, unlike in master_field(): the notes page is given as read,
    // and an empty note gives an empty string.
    return resolved(ox::kept::noted(master, kNotedMasterNotes), name, style);
}

std::string StylesWritten::master_field(const gen::GenObject& master, const std::string& cls,
                                        const gen::GenObject& placeholder, const std::string& name, const StyleNamer& style) {
    const std::string noted = ox::kept::noted(master, (kNotedMasterField + cls).c_str());
    // Only the first kField divides the fingerprint from the pattern, as the pattern's tokens hold
    // more of them.
    const std::size_t at = noted.find(kField);
    // The comparison is against the whole of the present fingerprint, so one that is merely longer
    // or shorter counts as different.
    if (at == std::string::npos || noted.compare(0, at, field_shown(master, placeholder)) != 0) return {};
    return resolved(noted.substr(at + 1), name, style);
}

std::string StylesWritten::resolved(const std::string& noted, const std::string& name, const StyleNamer& style) {
    std::string out;
    // The loop has no step of its own: each round copies the plain text up to a token, then moves
    // `at` past the token's end.
    for (std::size_t at = 0; at < noted.size();) {
        std::size_t start = noted.find(kStart, at);
        out += noted.substr(at, start == std::string::npos ? std::string::npos : start - at);
        if (start == std::string::npos) break;
        std::size_t end = noted.find(kEnd, start);
        // The shortest token has an empty body and ends exactly three characters after its start.
        // Anything shorter or without an end makes the whole result empty, so no half-resolved
        // markup is written.
        if (end == std::string::npos || end < start + 3) return {};
        const char kind = noted[start + 1];
        const std::string body = noted.substr(start + 3, end - start - 3);
        at = end + 1;
        if (kind == 'p') {
            out += exporting::escaped(name + "-" + body);
        } else if (kind == 'l') {
            // Notes page layouts are shared by content: the same properties on two masters give
            // one layout. The first is named PMN1, the next different one PMN2; where the content
            // is already known, the name made here is discarded.
            auto [found, fresh] = m_notes_layout_names.emplace(body, "PMN" + std::to_string(m_notes_layout_names.size() + 1));
            // Only a new entry adds markup, so the caller has to write m_notes_layouts after all
            // the masters have been resolved.
            if (fresh)
                m_notes_layouts += "<style:page-layout style:name=\"" + found->second + "\">" + body + "</style:page-layout>";
            out += found->second;
        } else if (kind == 'r') {
            // A mark at position 0 would mean the sign is missing, and reading the parent from
            // position 1 would then go wrong.
            const std::size_t split = body.find(kField);
            if (split == std::string::npos || split == 0) return {};
            const std::string parent = body.substr(1, split - 1);
            // `style` takes the family, the properties and the parent, and gives the name to refer
            // to. A "+title" parent becomes the present master's name with "-title"; a "=" parent
            // is passed as it was read, possibly empty.
            out += exporting::escaped(style("presentation", body.substr(split + 1),
                                            body[0] == '+' ? name + "-" + parent : parent));
        } else {
            // Kind 'g' is the fallback of this chain, so a new kind in pattern() needs a branch
            // here or it will be resolved as a graphic style.
            const char* family = kind == 'd' ? "drawing-page" : kind == 'P' ? "paragraph" : kind == 'T' ? "text" : "graphic";
            out += exporting::escaped(style(family, body, {}));
        }
    }
    return out;
}

std::string StylesWritten::master_styles(const gen::GenObject& master, const std::string& name) {
    if (!master_styles_as_read(master)) return master_presentation_styles(name, &master);
    std::vector<std::string> fields = split(ox::kept::noted(master, kNotedMasterStyles), kField);
    // The fields can be indexed without a check because master_styles_as_read() has just confirmed
    // that there are three.
    return renamed(fields[2], fields[0], name);
}

bool StylesWritten::master_styles_as_read(const gen::GenObject& master) {
    std::vector<std::string> fields = split(ox::kept::noted(master, kNotedMasterStyles), kField);
    // The count is tested first, so a master without this note does not reach the second field and
    // counts as changed.
    return fields.size() == 3 && fields[1] == master_presentation_styles(kGuardName, &master);
}

Gen StylesWritten::master_frame(const gen::GenObject& master, const std::string& cls) {
    Gen frame = placeholder_of(master, cls);
    const std::string noted = ox::kept::noted(master, (kNotedMasterFrame + cls).c_str());
    // An empty note means nothing was recorded at reading; such a frame is not given even though
    // it exists.
    return frame && !noted.empty() && noted == shown(*frame) ? frame : nullptr;
}

std::string StylesWritten::read_name(const gen::GenObject* master) {
    return master ? ox::kept::noted(*master, kNotedMasterName) : std::string();
}

std::string StylesWritten::background_size(const gen::GenObject* master) {
    const std::string size = master ? ox::kept::noted(*master, kNotedBackgroundSize) : std::string();
    // The result begins with a space so that it can be appended straight to an element's
    // attributes; with no size noted it adds nothing.
    return size.empty() ? size : " draw:background-size=\"" + exporting::escaped(size) + "\"";
}

bool StylesWritten::notes_kept(const gen::GenObject& master) { return !ox::kept::noted(master, kNotedMasterNotes).empty(); }

bool StylesWritten::notes_styled(const gen::GenObject& master) {
    // The style counts only together with a kept notes page, whose pattern is what refers to it.
    return !ox::kept::noted(master, kNotedNotesStyle).empty() && notes_kept(master);
}

std::string StylesWritten::notes_style(const gen::GenObject& master, const std::string& name) {
    if (!notes_styled(master)) return {};
    const std::string body = ox::kept::noted(master, kNotedNotesStyle);
    return "<style:style style:name=\"" + exporting::escaped(name) + "-notes\" style:family=\"presentation\">" + body +
           "</style:style>";
}

// Gives the name of the declaration a slide can use for `kind`, and marks it used. An empty result
// means that none fits what the slide shows now.
std::string StylesWritten::declared(const gen::GenObject& slide, const gen::GenObject* shape, const char* kind) {
    for (const std::string& entry : split(ox::kept::noted(slide, kNotedDeclared), kRecord)) {
        std::vector<std::string> fields = split(entry, kField);
        // With a shape, it must show what it showed at reading. Without one, only an entry that
        // also had no shape matches, so a footer removed since then does not bring its declaration
        // back.
        if (fields.size() != 3 || fields[0] != kind || (shape ? fields[2] != shown(*shape) : !fields[2].empty()))
            continue;
        const std::string key = fields[0] + kField + fields[1];
        // A page may name a declaration the document does not hold; using it would leave the
        // reference without a target.
        if (!m_declarations.count(key)) continue;
        // declarations() writes only what is marked here, so it must be called after declared()
        // has been asked for all the slides.
        m_used.insert(key);
        return fields[1];
    }
    return {};
}

bool StylesWritten::master_number(const gen::GenObject& slide, const gen::GenObject& shape) {
    // True while the slide's number shape stands and reads as it did when the slide was read. No
    // name is involved, so nothing is marked as used.
    for (const std::string& entry : split(ox::kept::noted(slide, kNotedDeclared), kRecord))
        if (std::vector<std::string> fields = split(entry, kField);
            fields.size() == 3 && fields[0] == "page-number" && fields[2] == shown(shape))
            return true;
    return false;
}

std::string StylesWritten::declarations() const {
    std::string out;
    for (const char* kind : kKinds)
        for (const auto& [key, markup] : m_declarations)
            if (key.rfind(std::string(kind) + kField, 0) == 0 && m_used.count(key)) out += markup;
    return out;
}

namespace {

// Both the noting and the check format the size here, so equal sizes give equal strings: 720 by
// 540 is "720.000 540.000".
std::string size_of(double width, double height) {
    char size[64];
    std::snprintf(size, sizeof size, "%.3f %.3f", width, height);
    return size;
}

// This order is also that of the records, and so of the four values notes_frame_place() returns.
const char* const kPlaceAttributes[] = {"x", "y", "width", "height"};

}  // namespace

void notes_frame(const XmlNode& frame, gen::GenObject& notes, const std::string& text) {
    std::string out;
    for (const char* local : kPlaceAttributes) {
        auto value = frame.attr(local, ns::svg);
        // A frame with any of the four missing or empty is not noted at all, since a partial place
        // could not be written back.
        if (!value || value->empty()) return;
        // The lengths are stored as the text read, units included, so they can be written again
        // without rounding.
        out += *value + kRecord;
    }
    ox::kept::note(notes, kNotedNotesFrame, out + text);
}

// Completes each slide's note with the slide size. It has to run after notes_frame() and before
// any save, because a note without a size is refused by notes_frame_place().
void notes_frames_sized(gen::GenObject& presentation) {
    double width = 0, height = 0;
    model::slide_size(presentation, width, height);
    Gen slides = model::get(presentation, field::Dudeze);
    for (const Gen& slide : slides ? model::objects(*slides) : std::vector<Gen>{}) {
        Gen manager = model::get(*slide, field::NotesSlideManager);
        Gen notes = manager ? model::get(*manager, field::NotesSlide) : nullptr;
        const std::string noted = notes ? ox::kept::noted(*notes, kNotedNotesFrame) : std::string();
        // Five records mean the size is still to be added. A note that already has six is left
        // alone, so a second call does not add another.
        if (split(noted, kRecord).size() == 5) ox::kept::note(*notes, kNotedNotesFrame, noted + kRecord + size_of(width, height));
    }
}

std::vector<std::string> notes_frame_place(const gen::GenObject& notes, const std::string& text, double width,
                                           double height) {
    std::vector<std::string> records = split(ox::kept::noted(notes, kNotedNotesFrame), kRecord);
    // The place holds only while both the text and the slide size are as noted. On any difference
    // the result is empty, and the caller has to place the frame itself.
    if (records.size() != 6 || records[4] != text || records[5] != size_of(width, height)) return {};
    // Drops the text and the size, leaving x, y, width and height.
    records.resize(4);
    return records;
}

}  // namespace velmora::standin::presentation::odf::keep
