// Slide show settings and custom shows of an OpenDocument presentation. What
// the model's show settings hold (looping, timings, animations) is read into
// them and written from them; the other settings and the custom shows are
// noted on the presentation as read, each page a custom show lists noted on
// its slide by the name it had, so that a show keeps its pages where they
// are written and loses those that are not.
#include "presentation/export/odp_show.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>

#include "gen_model_keys.h"
#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/kept_xml.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;
using ox::XmlNode;
using Gen = std::shared_ptr<gen::GenObject>;

// The presentation's show settings and custom shows as read: records of the
// held settings' attributes as they stood (each '1', '0' or '-' for none, in
// kHeld's order), the other attributes (markup), the name of the show shown
// (escaped; empty: none), then each custom show: its name (escaped) and its
// pages' names (a comma between each).
constexpr const char* kNotedShows = "odf/show-settings";
// A slide's page name as read, where a custom show lists it.
constexpr const char* kNotedPageName = "odf/page-name";

// The settings of presentation:settings the model holds: the attribute, its
// true and false values, the model's property and whether it holds the
// attribute's opposite.
struct Held {
    const char* attribute;
    const char* on;
    const char* off;
    const char* property;
    bool inverted;
};
constexpr Held kHeld[] = {{"endless", "true", "false", prop::Loop, false},
                          {"force-manual", "true", "false", prop::UseTimings, true},
                          {"animations", "enabled", "disabled", prop::ShowAnimation, false}};

std::optional<bool> held(const gen::GenObject* show, const char* property) {
    if (!show) return std::nullopt;
    gen::Value value = show->get(property);
    if (const bool* v = std::get_if<bool>(&value)) return *v;
    return std::nullopt;
}

// Text escaped as an attribute's value, its line breaks and tabs as character references.
std::string escaped_line(const std::string& text) {
    std::string out;
    for (char c : exporting::escaped(text)) {
        if (c == '\n') out += "&#10;";
        else if (c == '\r') out += "&#13;";
        else if (c == '\t') out += "&#9;";
        else out += c;
    }
    return out;
}

}  // namespace

void read_show_settings(const XmlNode& settings, const std::vector<XmlNode>& pages, const std::vector<Gen>& slides,
                        gen::GenObject& presentation) {
    if (!settings) return;
    Gen show = model::collection(presentation, prop::DudezEhowSettings, "Velmora.Dudeze.DudezEhowSettings");
    std::string states, others;
    for (const Held& each : kHeld) {
        std::optional<std::string> value = settings.attr(each.attribute, ns::presentation);
        states += !value ? '-' : *value == each.on ? '1' : '0';
        if (value && (*value == each.on || *value == each.off)) show->set(each.property, (*value == each.on) != each.inverted);
    }
    for (const XmlNode::Attribute& a : settings.attributes()) {
        if (a.ns_uri == ns::presentation &&
            (a.local == "show" || std::any_of(std::begin(kHeld), std::end(kHeld),
                                              [&](const Held& each) { return a.local == each.attribute; })))
            continue;
        for (const Namespace& n : kNamespaces)
            if (a.ns_uri == n.uri) others += std::string(" ") + n.prefix + ":" + a.local + "=\"" + escaped_line(a.value) + "\"";
    }
    std::string note = states + ox::kept::kRecord + others + ox::kept::kRecord +
                       escaped_line(settings.attr("show", ns::presentation).value_or(""));
    bool listed = false;
    for (const XmlNode& custom : settings.children(ns::presentation, "show")) {
        std::string names = custom.attr("pages", ns::presentation).value_or("");
        ox::kept::add_record(note, ox::kept::record({escaped_line(custom.attr("name", ns::presentation).value_or("")),
                                                     escaped_line(names)}));
        listed = listed || !names.empty();
    }
    if (listed)
        for (std::size_t i = 0; i < pages.size() && i < slides.size(); ++i)
            if (std::optional<std::string> name = pages[i].attr("name", ns::draw))
                ox::kept::note(*slides[i], kNotedPageName, *name);
    ox::kept::note(presentation, kNotedShows, note);
}

std::string show_settings_markup(const gen::GenObject& presentation,
                                 const std::function<std::string(const gen::GenObject&)>& written) {
    const std::vector<std::string> records = split(ox::kept::noted(presentation, kNotedShows), ox::kept::kRecord);
    const std::string states = records.size() >= 3 ? records[0] : std::string();
    Gen show = model::get(presentation, field::DudezEhowSettings);
    std::string attributes;
    for (std::size_t i = 0; i < std::size(kHeld); ++i) {
        const Held& each = kHeld[i];
        std::optional<bool> value = held(show.get(), each.property);
        if (!value) continue;
        const bool on = *value != each.inverted;
        // a setting of its default value is written where the document had it
        const bool by_default = on == (std::string(each.attribute) == "animations");
        if (by_default && (i >= states.size() || states[i] == '-')) continue;
        attributes += std::string(" presentation:") + each.attribute + "=\"" + (on ? each.on : each.off) + "\"";
    }
    if (records.size() >= 3) attributes += records[1];
    // the custom shows with their pages that are written, under their new names
    std::map<std::string, std::string> renamed;
    if (Gen list = model::get(presentation, field::Dudeze))
        for (const Gen& slide : model::objects(*list))
            if (std::string name = ox::kept::noted(*slide, kNotedPageName); !name.empty())
                if (std::string now = written(*slide); !now.empty()) renamed.emplace(escaped_line(name), escaped_line(now));
    std::string shows;
    bool shown = false;
    for (std::size_t i = 3; i < records.size(); ++i) {
        const std::vector<std::string> custom = split(records[i], ox::kept::kField);
        if (custom.size() != 2) continue;
        std::string pages;
        for (const std::string& name : split(custom[1], ','))
            if (auto found = renamed.find(name); found != renamed.end())
                pages += (pages.empty() ? "" : ",") + found->second;
        if (pages.empty()) continue;
        const std::string& name = custom[0];
        shown = shown || name == records[2];
        shows += "<presentation:show presentation:name=\"" + name + "\" presentation:pages=\"" + pages + "\"/>";
    }
    if (shown && !records[2].empty()) attributes += " presentation:show=\"" + records[2] + "\"";
    if (attributes.empty() && shows.empty()) return {};
    return "<presentation:settings" + attributes + (shows.empty() ? "/>" : ">" + shows + "</presentation:settings>");
}

}  // namespace velmora::standin::presentation::odf
