// Shapes' graphic style properties kept in LibreOffice's form.
#include "presentation/export/odp_keep_graphic.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

#include "gen_model_keys.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/export/odp_keep.h"
#include "presentation/fill/fill_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/text/text_effective.h"
#include "presentation/text/text_model.h"

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;
namespace prop = velmora::standin::prop;
namespace sh = velmora::standin::shapes;
namespace tx = velmora::standin::text;
using ox::kept::kField;
using ox::kept::kRecord;

// Records: each kept attribute as its group, qualified name and value.
constexpr const char* kNotedGraphic = "odf/graphic-properties";
// Each group's guard, by group.
constexpr const char* kNotedGraphicGuards = "odf/graphic-guards";
// On a page: the fill-hatch-solid and fill-color of its hatch read on no colour of its own.
constexpr const char* kNotedBareHatch = "odf/bare-hatch";
// A shape's automatic style's parent (a named graphic style): its name, the attributes its own graphic
// properties set over the parent's chain (each after a space), and what the shape held.
constexpr const char* kNotedGraphicParent = "odf/graphic-parent";
// Records: the attributes of that style's own graphic properties, each as its name and value.
constexpr const char* kNotedGraphicOwn = "odf/graphic-own";
// Records: the definitions the style names, each as its group, the attribute naming it and its name.
constexpr const char* kNotedDefinitionNames = "odf/graphic-definitions";
// A placeholder's presentation style: its parent's suffix, its properties, the shape's guards and place.
constexpr const char* kNotedPresentationStyle = "odf/presentation-style";

// (the definitions' groups: a gradient or opacity turns with the shape; a dash is of the line's width)
// (kInsets: the text frame's margins, which a shape of no text, as a connector, is written without)
enum Group { kText, kLine, kFill, kFrame, kFillDefinitions, kStartMarker, kEndMarker, kDash, kInsets, kGroups };

// The name is qualified in kKept, but in kDefinitions it is the local name of a draw: attribute.
struct Kept {
    const char* name;
    Group group;
};
// The group decides which change of the shape gives an attribute up: a new fill drops
// draw:opacity, while fo:wrap-option stays until the size or the text frame's settings change. An
// attribute whose value hangs on something else needs a group whose guard covers it.
const Kept kKept[] = {
    {"fo:min-height", kText},           {"fo:min-width", kText},
    {"fo:max-height", kText},           {"fo:max-width", kText},
    {"draw:auto-grow-height", kText},   {"draw:auto-grow-width", kText},
    {"draw:fit-to-size", kText},        {"style:shrink-to-fit", kText},
    {"draw:textarea-horizontal-align", kText}, {"fo:wrap-option", kText},
    {"draw:marker-start-width", kLine}, {"draw:marker-end-width", kLine},
    {"draw:marker-start-center", kLine}, {"draw:marker-end-center", kLine},
    {"draw:opacity", kFill},            {"draw:tile-repeat-offset", kFill},
    {"draw:fill-image-ref-point", kFill}, {"draw:fill-image-ref-point-x", kFill},
    {"draw:fill-image-ref-point-y", kFill},
    {"style:mirror", kFrame},
    {"fo:padding-left", kInsets},       {"fo:padding-right", kInsets},
    {"fo:padding-top", kInsets},        {"fo:padding-bottom", kInsets},
};
// These values are names of definitions elsewhere in the document, not values that stand alone, so
// they are noted apart from kKept and given back by name through kept_definitions.
const Kept kDefinitions[] = {
    {"fill-gradient-name", kFillDefinitions}, {"opacity-name", kFillDefinitions}, {"fill-hatch-name", kFillDefinitions},
    {"stroke-dash", kDash},                   {"marker-start", kStartMarker},     {"marker-end", kEndMarker},
};

// Alpha comes first: opaque red is " ffff0000".
std::string colour(const fill::Argb& c) {
    char text[24];
    std::snprintf(text, sizeof text, " %02x%02x%02x%02x", c.a, c.r, c.g, c.b);
    return text;
}

// Four decimals, each number after a space: 1.5 gives " 1.5000". Differences too small to show in
// the fourth decimal therefore do not end a match.
std::string numbers(std::initializer_list<double> values) {
    std::string out;
    char text[32];
    for (double v : values) std::snprintf(text, sizeof text, " %.4f", v), out += text;
    return out;
}

// Takes in the fields of every kind of fill, whichever kind is set, so a change to any of them
// counts. No pattern is written as -1.
std::string fill_guard(const fill::Fill& f) {
    std::string out = std::to_string(static_cast<int>(f.kind)) + colour(f.colour);
    for (const fill::Stop& stop : f.stops) out += numbers({stop.position}) + colour(stop.colour);
    char picture[32];
    // A picture is told by the address of its object, not by its bytes, so the guard means
    // something only within the run that noted it.
    std::snprintf(picture, sizeof picture, " %p", static_cast<const void*>(f.picture.get()));
    return out + numbers({f.angle, f.crop_left, f.crop_top, f.crop_right, f.crop_bottom, f.stretch_left,
                          f.stretch_top, f.stretch_right, f.stretch_bottom, f.tile_sx, f.tile_sy, f.tile_tx, f.tile_ty,
                          f.tile_offset}) +
           " " + std::to_string(f.gradient_shape) + " " + std::to_string(f.pattern.value_or(-1)) + colour(f.fore) +
           colour(f.back) + picture + (f.tile ? " t" : " -") + std::to_string(f.tile_column) +
           std::to_string(f.tile_row) + (f.tile_offset_columns ? "c" : "r");
}

// What the shape holds of each group.
std::string guard(const gen::GenObject& shape, Group group) {
    // The text for a group must cover whatever the attributes of that group depend on. It is
    // compared only with text made here for the same group, so its layout is free to change as
    // long as reading and saving share it.
    const sh::Frame f = sh::frame_of(shape);
    switch (group) {
        // The size is part of it because the group holds the minimum and maximum sizes and the
        // growing of the shape. Margins are not: they have their own group, so a new margin leaves
        // these attributes kept.
        case kText: {
            std::string out = numbers({f.width, f.height});
            const auto frame = tx::frame_of(shape);
            if (!frame) return out + " none";
            // Effective values are compared, so a change the frame inherits counts like one made
            // on it. A value that is not there is written as -1.
            const auto effective = tx::effective_of(*frame, prop::TextFrameFormat, tx::kTextFrameFormat, tx::effective_frame);
            if (!effective) return out;
            for (const char* name : {prop::AutofitType, prop::AnchoringType, prop::TextVerticalType})
                out += " " + std::to_string(ox::dml::int_value(*effective, name).value_or(-1));
            return out + " " + std::to_string(ox::dml::int_value(*effective, prop::WrapText).value_or(-1));
        }
        // The line's colour and dash are left out, so recolouring a line keeps its marker widths
        // and centring.
        case kLine: {
            const lines::Line l = lines::shape_line(shape);
            return numbers({l.width}) + " " + std::to_string(l.fill_type) + " " + std::to_string(l.begin_style) + " " +
                   std::to_string(l.end_style) + " " + std::to_string(l.begin_width) + " " + std::to_string(l.end_width) +
                   " " + std::to_string(l.begin_length) + " " + std::to_string(l.end_length);
        }
        case kFill: return fill_guard(fill::shape_fill(shape));
        // Turn and flips are added to the fill here, so turning a shape gives up its gradient's
        // name while its draw:opacity, guarded by the fill alone, stays.
        case kFillDefinitions: return fill_guard(fill::shape_fill(shape)) + numbers({f.rotation}) + guard(shape, kFrame);
        case kStartMarker:
        // Each end looks at its own arrowhead only. A new line width or a change at the other end
        // leaves the marker's name kept, though it drops the marker widths in kLine.
        case kEndMarker: {
            const lines::Line l = lines::shape_line(shape);
            const bool start = group == kStartMarker;
            return std::to_string(start ? l.begin_style : l.end_style) + " " +
                   std::to_string(start ? l.begin_width : l.end_width) + " " +
                   std::to_string(start ? l.begin_length : l.end_length);
        }
        case kDash: {
            const lines::Line l = lines::shape_line(shape);
            std::string out = numbers({l.width}) + " " + std::to_string(l.dash_style);
            // A line without a custom dash adds nothing here, and its width and dash style alone
            // tell it.
            for (double d : l.custom_dash.value_or(std::vector<double>{})) out += numbers({d});
            return out;
        }
        // A shape without a text frame reads "none"; a margin without an effective value reads -1.
        case kInsets: {
            const auto frame = tx::frame_of(shape);
            if (!frame) return "none";
            const auto effective = tx::effective_of(*frame, prop::TextFrameFormat, tx::kTextFrameFormat, tx::effective_frame);
            std::string out;
            for (const char* name : {prop::MarginLeft, prop::MarginTop, prop::MarginRight, prop::MarginBottom})
                out += numbers({effective ? ox::dml::number_value(*effective, name).value_or(-1) : -1});
            return out;
        }
        // Serves kFrame: "--" for no flip, "h-" or "-v" for one, "hv" for both.
        default: return std::string(sh::flipped(f.flip_h) ? "h" : "-") + (sh::flipped(f.flip_v) ? "v" : "-");
    }
}

// What the shape holds that its graphic style gives: its size, turn and flips, fill, whole line, text frame,
// effects and 3-D.
std::string style_guard(const gen::GenObject& shape) {
    // Wider than any one group, since a style name stands for all its properties at once: one
    // change to any of them makes the name unusable. The position is left out, so a shape that was
    // only moved keeps its style.
    const sh::Frame f = sh::frame_of(shape);
    const lines::Line l = lines::shape_line(shape);
    std::string out = numbers({f.width, f.height, f.rotation}) + guard(shape, kFrame) + fill_guard(fill::shape_fill(shape)) +
                      guard(shape, kLine) + guard(shape, kText) + guard(shape, kDash) + colour(l.colour) + " " +
                      std::to_string(l.cap_style) + " " + std::to_string(l.join_style) + (l.defined ? " d" : " -");
    // Effects and 3-D are compared by the hash of their values, with "none" for a missing format.
    for (const std::shared_ptr<gen::GenObject>& format : {model::get(shape, field::EffectFormat), model::get(shape, field::ThreeDFormat)})
        out += " " + (format ? std::to_string(format->value_hash_code()) : std::string("none"));
    return out;
}

// One record for each group in the order of the enum, because readers take a group's guard by its
// number as the index. A group added to the enum must come before kGroups.
std::string guards(const gen::GenObject& shape) {
    std::string out;
    for (int group = 0; group < kGroups; ++group) ox::kept::add_record(out, guard(shape, static_cast<Group>(group)));
    return out;
}

// What the writer writes of a placeholder's frame: what it holds of every group (its dash and its text's
// insets among them), where it stands, its line's paint, caps and joins, and its effects.
std::string held(const gen::GenObject& shape) {
    // Unlike style_guard this takes in the position, so moving a placeholder ends the match too.
    const sh::Frame f = sh::frame_of(shape);
    const lines::Line l = lines::shape_line(shape);
    return guards(shape) + numbers({f.x, f.y, f.width, f.height, f.rotation}) + " " + fill_guard(l.paint) + " " +
           std::to_string(l.cap_style) + " " + std::to_string(l.join_style) + (l.defined ? " d" : " -") +
           effect_properties(shape);
}

}  // namespace

// Call it once the placeholder's frame, text, line, fill and effects are read, since what it holds
// is recorded here.
void note_presentation_style(const ooxml::XmlNode& style, gen::GenObject& shape) {
    const std::string parent = style.attr("parent-style-name", ns::style).value_or("");
    // The last dash counts, so "My-Design-outline1" gives "outline1". Besides the two titles only
    // "outline1" to "outline9" pass; a parent with another ending, or without a dash, notes
    // nothing.
    const std::size_t dash = parent.rfind('-');
    const std::string suffix = dash == std::string::npos ? std::string() : parent.substr(dash + 1);
    if (suffix != "title" && suffix != "subtitle" &&
        (suffix.rfind("outline", 0) != 0 || suffix.size() != 8 || suffix[7] < '1' || suffix[7] > '9'))
        return;
    const std::string body = keep::children_markup(style);
    // Properties naming a gradient, marker or the like are not noted, as the definition they need
    // might not be in the saved document.
    if (!keep::names_definition(body)) ox::kept::note(shape, kNotedPresentationStyle, ox::kept::record({suffix, body, held(shape)}));
}

KeptPresentationStyle kept_presentation_style(const gen::GenObject& shape) {
    // The guards inside the third field are parted by kRecord, so splitting at kField still gives
    // three fields.
    const std::vector<std::string> fields = split(ox::kept::noted(shape, kNotedPresentationStyle), kField);
    if (fields.size() != 3 || fields[2] != held(shape)) return {};
    return {fields[0], fields[1]};
}

// Null properties count as having no attributes, and then nothing is noted. The shape must already
// hold its frame, text, line and fill, because the guards for all groups are taken at the end.
void note_graphic_properties(const ooxml::XmlNode& props, gen::GenObject& shape) {
    std::string out, definitions;
    for (const ox::XmlNode::Attribute& a : props ? props.attributes() : std::vector<ox::XmlNode::Attribute>{}) {
        const char* prefix = prefix_of(a.ns_uri);
        if (!prefix) continue;
        const std::string name = std::string(prefix) + ":" + a.local;
        // The group's number is stored with each attribute and later picks its guard, so both
        // notes must come from the same reading.
        for (const Kept& kept : kKept)
            if (name == kept.name) ox::kept::add_record(out, ox::kept::record({std::to_string(kept.group), name, a.value}));
        for (const Kept& kept : kDefinitions)
            if (a.ns_uri == ns::draw && a.local == kept.name && !a.value.empty())
                ox::kept::add_record(definitions, ox::kept::record({std::to_string(kept.group), kept.name, a.value}));
    }
    if (out.empty() && definitions.empty()) return;
    ox::kept::note(shape, kNotedGraphic, out);
    ox::kept::note(shape, kNotedDefinitionNames, definitions);
    ox::kept::note(shape, kNotedGraphicGuards, guards(shape));
}

// Only the gradient, opacity and hatch names are looked at, as a page has a fill but no line. The
// records have two fields and the guard is a single fill_guard, unlike a shape's three fields and
// list of guards, so kept_page_definitions must read them and not kept_definitions.
void note_page_definitions(const ooxml::XmlNode& props, gen::GenObject& page) {
    std::string definitions;
    for (const Kept& kept : kDefinitions)
        if (std::optional<std::string> name = kept.group == kFillDefinitions ? props.attr(kept.name, ns::draw) : std::nullopt;
            name && !name->empty())
            ox::kept::add_record(definitions, ox::kept::record({kept.name, *name}));
    if (definitions.empty()) return;
    ox::kept::note(page, kNotedDefinitionNames, definitions);
    ox::kept::note(page, kNotedGraphicGuards, fill_guard(fill::page_background(page)));
    // a hatch on no colour of its own (read on the paper's white): the fill colour beside it
    if (props.attr("fill", ns::draw).value_or("") == "hatch" && !props.bool_attr("fill-hatch-solid", ns::draw).value_or(false))
        ox::kept::note(page, kNotedBareHatch, " draw:fill-hatch-solid=\"false\"" + [&] {
            std::optional<std::string> colour = props.attr("fill-color", ns::draw);
            return colour ? " draw:fill-color=\"" + exporting::escaped(*colour) + "\"" : std::string();
        }());
}

// The notes are read from `noted` and the background from `page`, which may be different objects.
// A changed background gives an empty map.
std::map<std::string, std::string> kept_page_definitions(const gen::GenObject& noted, const gen::GenObject& page) {
    std::map<std::string, std::string> out;
    if (ox::kept::noted(noted, kNotedGraphicGuards) != fill_guard(fill::page_background(page))) return out;
    for (const std::string& record : split(ox::kept::noted(noted, kNotedDefinitionNames), kRecord))
        if (const std::vector<std::string> fields = split(record, kField); fields.size() == 2) out.emplace(fields[0], fields[1]);
    return out;
}

// `paper` has to equal, character for character, what the writer puts in for a hatch on white; if
// the writer's text or attribute order changes, the search fails and the properties go out
// unchanged.
std::string kept_page_fill(const gen::GenObject& noted, const gen::GenObject& page, std::string props) {
    const std::string paper = " draw:fill-hatch-solid=\"true\" draw:fill-color=\"#ffffff\"";
    const std::string bare = ox::kept::noted(noted, kNotedBareHatch);
    if (bare.empty() || ox::kept::noted(noted, kNotedGraphicGuards) != fill_guard(fill::page_background(page))) return props;
    if (const std::size_t at = props.find(paper); at != std::string::npos) props.replace(at, paper.size(), bare);
    return props;
}

// Notes nothing when a style in the chain is missing or is not a graphic one, or when an attribute
// of the style itself has an unknown namespace, since the style could then not be rebuilt whole.
void note_graphic_parent(const ooxml::XmlNode& style, const NamedStyle& named, gen::GenObject& shape) {
    const std::string parent = style.attr("parent-style-name", ns::style).value_or("");
    ox::XmlNode own = style.child(ns::style, "graphic-properties");
    // (its own paragraph and text properties are written back as read: kNotedUnappliedText)
    if (parent.empty()) return;
    std::set<std::string> chain;
    std::string at = parent;
    // Collects the names of the attributes set anywhere up the chain; their values do not matter
    // here. The limit of 16 steps ends a chain of parents that loops.
    for (int depth = 0; !at.empty() && depth < 16; ++depth) {
        ox::XmlNode s = named(at);
        if (!s || s.attr("family", ns::style).value_or("") != "graphic") return;
        if (ox::XmlNode props = s.child(ns::style, "graphic-properties"))
            for (const ox::XmlNode::Attribute& a : props.attributes())
                if (const char* prefix = prefix_of(a.ns_uri)) chain.insert(std::string(prefix) + ":" + a.local);
        at = s.attr("parent-style-name", ns::style).value_or("");
    }
    std::string over, attributes;
    for (const ox::XmlNode::Attribute& a : own ? own.attributes() : std::vector<ox::XmlNode::Attribute>{}) {
        const char* prefix = prefix_of(a.ns_uri);
        if (!prefix) return;
        const std::string name = std::string(prefix) + ":" + a.local;
        // If a parent sets draw:stroke and the style sets draw:stroke and draw:fill, `over` is "
        // draw:stroke": the one attribute that must be written again to hide the parent's value.
        if (chain.count(name)) over += " " + name;
        ox::kept::add_record(attributes, ox::kept::record({name, a.value}));
    }
    ox::kept::note(shape, kNotedGraphicParent, ox::kept::record({parent, over, style_guard(shape)}));
    ox::kept::note(shape, kNotedGraphicOwn, attributes);
}

// Returns the parent's name, or an empty one when the shape has changed or the parent cannot be
// used. `body` is the writer's properties markup and is added to in place.
std::string kept_graphic_parent(const gen::GenObject& shape, std::string& body, const DefinitionWritten& written) {
    const std::vector<std::string> fields = split(ox::kept::noted(shape, kNotedGraphicParent), kField);
    if (fields.size() != 3 || fields[2] != style_guard(shape)) return {};
    // what the style set that the writer's properties lack, as read (a definition's name where it is written; no
    // fill image's, whose picture is the writer's; no protection, which the shape's lock holds)
    std::string added;
    for (const std::string& record : split(ox::kept::noted(shape, kNotedGraphicOwn), kRecord)) {
        const std::vector<std::string> attribute = split(record, kField);
        // An attribute the writer has already written stays with the writer's value; a second one
        // of the same name would make the markup ill-formed.
        if (attribute.size() != 2 || body.find(" " + attribute[0] + "=\"") != std::string::npos ||
            attribute[0] == "draw:fill-image-name" || attribute[0] == "style:protect")
            continue;
        const std::string local = attribute[0].substr(attribute[0].find(':') + 1);
        // Maps the attribute to the kind of definition it names, the word `written` is asked with.
        // Other attributes map to null and are added without asking.
        const char* element = local == "fill-gradient-name" ? "gradient" : local == "opacity-name" ? "opacity"
                              : local == "fill-hatch-name" ? "hatch" : local == "stroke-dash" ? "stroke-dash"
                              : local == "marker-start" || local == "marker-end" ? "marker" : nullptr;
        if (attribute[0].rfind("draw:", 0) == 0 && element && !written(element, attribute[1])) continue;
        added += " " + attribute[0] + "=\"" + exporting::escaped(attribute[1]) + "\"";
    }
    // They go in at the end of the first empty element in `body`. This comes before the check
    // below because the attributes just added count there; one left out above, such as the name of
    // a gradient that is not written, can still fail it.
    if (const std::size_t end = body.find("/>"); end != std::string::npos) body.insert(end, added);
    // each attribute the style set over its parent's set again
    for (const std::string& name : split(fields[1], ' '))
        if (!name.empty() && body.find(" " + name + "=\"") == std::string::npos) return {};
    return fields[0];
}

// Maps the attribute's local name to the definition's name, each judged by its own group: a line
// made wider loses its dash name but keeps its marker names.
std::map<std::string, std::string> kept_definitions(const gen::GenObject& shape) {
    std::map<std::string, std::string> out;
    const std::string noted = ox::kept::noted(shape, kNotedDefinitionNames);
    if (noted.empty()) return out;
    const std::vector<std::string> read = split(ox::kept::noted(shape, kNotedGraphicGuards), kRecord);
    for (const std::string& record : split(noted, kRecord)) {
        const std::vector<std::string> fields = split(record, kField);
        if (fields.size() != 3) continue;
        const int group = std::atoi(fields[0].c_str());
        // The number comes out of a note, so it is checked against both the enum and the count of
        // guards before it is used as an index.
        if (group >= kFillDefinitions && group < kGroups && static_cast<std::size_t>(group) < read.size() &&
            read[group] == guard(shape, static_cast<Group>(group)))
            out.emplace(fields[1], fields[2]);
    }
    return out;
}

// `attributes` is the writer's list, each after a space. For every group that still matches, the
// value read takes the place of the writer's: with fo:wrap-option="wrap" written and "no-wrap"
// noted, "no-wrap" goes out. With nothing noted the list is only wrapped in its element.
std::string kept_graphic_properties(const gen::GenObject& shape, const std::string& attributes) {
    std::string props = attributes;
    const std::string noted = ox::kept::noted(shape, kNotedGraphic);
    if (!noted.empty()) {
        const std::vector<std::string> read = split(ox::kept::noted(shape, kNotedGraphicGuards), kRecord);
        for (const std::string& record : split(noted, kRecord)) {
            const std::vector<std::string> fields = split(record, kField);
            if (fields.size() != 3) continue;
            const int group = std::atoi(fields[0].c_str());
            // A group that has changed is skipped on its own, so the writer's values stand for it
            // while the other groups still get theirs back.
            if (group < 0 || group >= kGroups || static_cast<std::size_t>(group) >= read.size() ||
                read[group] != guard(shape, static_cast<Group>(group)))
                continue;
            // the writer's value replaced, else the attribute added
            const std::string value = exporting::escaped(fields[2]);
            // The space before and the equals sign and quote after make this match whole names
            // only: draw:fill-image-ref-point is not found within draw:fill-image-ref-point-x.
            const std::string start = " " + fields[1] + "=\"";
            const std::size_t at = props.find(start);
            if (at == std::string::npos) {
                props += start + value + "\"";
                continue;
            }
            // Only the text between the quotes is replaced, so the attribute keeps its place in
            // the list.
            const std::size_t from = at + start.size(), end = props.find('"', from);
            if (end != std::string::npos) props.replace(from, end - from, value);
        }
    }
    return "<style:graphic-properties" + props + "/>";
}

}  // namespace velmora::standin::presentation::odf
