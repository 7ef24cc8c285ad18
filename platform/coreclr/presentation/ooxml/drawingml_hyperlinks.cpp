// Hyperlinks of shapes and text as DrawingML: external URLs, slide jumps,
// the predefined show actions by their action URIs, and the macro, program,
// file, presentation, custom show and media actions; the sound a link plays
// is kept as read.
#include <cstring>
#include <iterator>

#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/text_parts/text_parts.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"
#include "presentation/model/access.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::ooxml {

namespace tp = velmora::standin::text_parts;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace dml;

namespace {

// Pairs an action with the one fixed URI that expresses it completely. write_hyperlink finds the
// row by action and read_hyperlink by comparing the whole URI, so a row added here works in both
// directions as long as neither column repeats a value. Actions that need a target or carry
// further parameters belong in the tables below, which are matched by prefix.
struct Action {
    int64_t action;  // a HyperlinkActionType member
    const char* uri;
};
constexpr Action kActions[] = {
    {en::HyperlinkActionType::JumpFirstSlide, "ppaction://hlinkshowjump?jump=firstslide"},
    {en::HyperlinkActionType::JumpPreviousSlide, "ppaction://hlinkshowjump?jump=previousslide"},
    {en::HyperlinkActionType::JumpNextSlide, "ppaction://hlinkshowjump?jump=nextslide"},
    {en::HyperlinkActionType::JumpLastSlide, "ppaction://hlinkshowjump?jump=lastslide"},
    {en::HyperlinkActionType::JumpEndShow, "ppaction://hlinkshowjump?jump=endshow"},
    {en::HyperlinkActionType::JumpLastViewedSlide, "ppaction://hlinkshowjump?jump=lastslideviewed"},
    {en::HyperlinkActionType::NoAction, "ppaction://noaction"},
};
// Compared whole when read. The URI does not say which slide is meant; that comes from the
// relationship named by r:id.
constexpr const char* kSlideJump = "ppaction://hlinksldjump";
constexpr const char* kMacro = "ppaction://macro?name=";

// The actions whose target is an external relationship (a file or a
// program), and those that name nothing: their action URIs, written and
// recognised by their start.
struct Targeted {
    int64_t action;  // a HyperlinkActionType member
    const char* uri;     // written
    // Can be shorter than the written URI, so a presentation link read with slideindex=3 is still
    // recognised although the default written here says slideindex=1.
    const char* prefix;  // recognised
};
constexpr Targeted kTargeted[] = {
    {en::HyperlinkActionType::OpenFile, "ppaction://hlinkfile", "ppaction://hlinkfile"},
    {en::HyperlinkActionType::OpenPresentation, "ppaction://hlinkpres?slideindex=1&slidetitle=", "ppaction://hlinkpres"},
    {en::HyperlinkActionType::StartProgram, "ppaction://program", "ppaction://program"},
};
constexpr Targeted kUntargeted[] = {
    {en::HyperlinkActionType::StartCustomSlideShow, "ppaction://customshow?id=0", "ppaction://customshow"},
    {en::HyperlinkActionType::StartStopMedia, "ppaction://media", "ppaction://media"},
};

// rfind with position 0 can match only at the very start, so the text is not searched any further.
bool starts(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The action URI a link recognised by its start was read with (the custom
// show, the slide of another presentation it names): written while the
// link's action is the one read.
constexpr const char* kKeptAction = "hlink/action";

std::string action_uri(const gen::GenObject& link, const Targeted& action) {
    std::string read = kept::noted(link, kKeptAction);
    return starts(read, action.prefix) ? read : action.uri;
}

// A link's flags: the attribute, the property and the schema's default.
struct LinkFlag {
    const char* attribute;
    const char* name;
    // The value a missing attribute stands for. The writer leaves out an attribute equal to it,
    // and the reader fills it in.
    bool fallback;
};
constexpr LinkFlag kLinkFlags[] = {
    {"history", prop::History, true}, {"highlightClick", prop::HighlightClick, false}, {"endSnd", prop::StopSoundOnClick, false}};

// The HyperlinkActionType member of a link's action (Unknown: none).
int64_t action_of(const gen::GenObject& link) {
    // A number outside the enumeration is treated like a missing one. Unknown is in none of the
    // tables, so write_hyperlink drops such a link with a warning.
    std::optional<int64_t> value = model::find(link, field::ActionType);
    return value && gen::is_member(en::HyperlinkActionType, *value) ? *value : en::HyperlinkActionType::Unknown;
}

}  // namespace

// Works out the relationship id and the action URI first and opens the element only when both are
// settled. Each return before that point therefore leaves the XML untouched, with no half-written
// element to close.
void dml::write_hyperlink(XmlWriter& xml, PartSink& sink, const gen::GenObject& container, const char* property,
                     const char* element) {
    Gen link = model::property(container, property);
    if (!link) return;
    const int64_t action = action_of(*link);
    std::string id, uri;
    if (action == en::HyperlinkActionType::Hyperlink) {
        std::string url = text_value(*link, prop::ExternalUrl).value_or("");
        // A plain link without a URL is left out without a warning, unlike the other dropped
        // links.
        if (url.empty()) return;
        id = sink.add_external(rel::hyperlink, url);
    } else if (action == en::HyperlinkActionType::JumpSpecificSlide) {
        Gen slide = model::get(*link, field::TargetSlide);
        // A missing target slide and a slide the sink cannot relate both end as an empty id and
        // are dropped alike.
        id = slide ? sink.relate_page(*slide, rel::slide) : std::string();
        if (id.empty()) {
            sink.warn("a hyperlink to a slide outside the document dropped");
            return;
        }
        uri = kSlideJump;
    } else if (action == en::HyperlinkActionType::StartMacro) {
        // A macro link has no relationship; the name held in ExternalUrl travels inside the URI,
        // and id stays empty.
        uri = kMacro + text_value(*link, prop::ExternalUrl).value_or("");
    } else {
        for (const Action& a : kActions)
            if (a.action == action) uri = a.uri;
        for (const Targeted& t : kUntargeted)
            if (t.action == action) uri = action_uri(*link, t);
        // These actions need both parts: the relationship says what to open, the URI says how.
        for (const Targeted& t : kTargeted)
            if (t.action == action) {
                std::string target = text_value(*link, prop::ExternalUrl).value_or("");
                if (target.empty()) {
                    sink.warn("a hyperlink to a file or program without its target dropped");
                    return;
                }
                id = sink.add_external(rel::hyperlink, target);
                uri = action_uri(*link, t);
            }
        // An empty URI here means that no table has a row for the action.
        if (uri.empty()) {
            sink.warn("a hyperlink of an unsupported action dropped");
            return;
        }
    }
    // The id is passed on even when empty, as it is for show jumps, macros, custom shows and
    // media.
    xml.open(element).attr("r:id", id);
    if (!uri.empty()) xml.attr("action", uri);
    if (std::optional<std::string> frame = text_value(*link, prop::TargetFrame); frame && !frame->empty())
        xml.attr("tgtFrame", *frame);
    if (std::optional<std::string> tip = text_value(*link, prop::Tooltip); tip && !tip->empty()) xml.attr("tooltip", *tip);
    // Only departures from the default are written: history set to false appears, while history
    // set to true is left out.
    for (const auto& [attribute, name, fallback] : kLinkFlags)
        if (std::optional<bool> v = bool_value(*link, name); v && *v != fallback) xml.attr_bool(attribute, *v);
    // Kept attributes have to come before the kept children, and the sound before the extension
    // list, as the schema orders them. The "hlink" keys must match those used in read_hyperlink.
    kept::write_attributes(xml, *link, "hlink");
    kept::write(xml, sink, *link, "hlink/snd");  // the sound it plays, with its part
    kept::write_extensions(xml, sink, *link, "hlink/extLst", "a:extLst");
    xml.close();
}

// Sorts the link by its action URI, builds it, then fills in what all kinds share. The container
// is set only on the last line, so a dropped link leaves its property as it was.
void dml::read_hyperlink(const XmlNode& node, PartSource& source, gen::GenObject& container, const char* property) {
    if (!node) return;
    std::string id = node.attr("id", ns::r).value_or("");
    std::string uri = node.attr("action").value_or("");
    Gen link;
    // No action at all means a plain URL link. Any other URI starts as Unknown and becomes
    // targeted only if a prefix in kTargeted fits.
    int64_t targeted = uri.empty() ? en::HyperlinkActionType::Hyperlink : en::HyperlinkActionType::Unknown;
    for (const Targeted& t : kTargeted)
        if (starts(uri, t.prefix)) targeted = t.action;
    if (targeted != en::HyperlinkActionType::Unknown) {
        // Links of this group are useless without their external target, so a missing id and an
        // unresolved one are handled the same way.
        std::optional<std::string> target = id.empty() ? std::nullopt : source.external_target(id);
        if (!target) {
            source.warn("a hyperlink without its target dropped");
            return;
        }
        link = tp::new_hyperlink(targeted, utf8_to_utf16(*target));
        // For a plain link the note is empty, which action_uri later treats as no note.
        kept::note(*link, kKeptAction, uri);
    } else if (starts(uri, kMacro)) {
        link = tp::new_hyperlink(en::HyperlinkActionType::StartMacro, utf8_to_utf16(uri.substr(std::strlen(kMacro))));
    } else if (uri == kSlideJump) {
        Gen slide = id.empty() ? nullptr : source.related_page(id);
        if (!slide) {
            source.warn("a hyperlink to a slide not in the package dropped");
            return;
        }
        link = tp::new_hyperlink(en::HyperlinkActionType::JumpSpecificSlide);
        model::set(*link, field::TargetSlide, ObjectPtr(slide));
    } else {
        for (const Action& a : kActions)
            if (uri == a.uri) link = tp::new_hyperlink(a.action);
        for (const Targeted& t : kUntargeted)
            if (starts(uri, t.prefix)) {
                link = tp::new_hyperlink(t.action);
                // Keeps parameters the model has no property for, such as the id of the custom
                // show.
                kept::note(*link, kKeptAction, uri);
            }
        if (!link) {
            source.warn("a hyperlink of an unsupported action dropped");
            return;
        }
    }
    // An empty tooltip or frame is stored as read, but the writer leaves it out.
    if (std::optional<std::string> tip = node.attr("tooltip")) set_text(*link, prop::Tooltip, *tip);
    if (std::optional<std::string> frame = node.attr("tgtFrame")) set_text(*link, prop::TargetFrame, *frame);
    // a flag the link leaves out has the schema's default, which need not be a new link's
    for (const auto& [attribute, name, fallback] : kLinkFlags)
        link->set(name, node.bool_attr(attribute).value_or(fallback));
    // The names listed are the attributes that write_hyperlink produces from the model itself.
    kept::keep_attributes(*link, "hlink", node, {"action", "tgtFrame", "tooltip", "history", "highlightClick", "endSnd"});
    if (XmlNode sound = node.child(ns::a, "snd")) kept::keep(*link, "hlink/snd", {sound}, source);
    kept::keep_extensions(*link, "hlink/extLst", node.child(ns::a, "extLst"), source);
    // the colour a newer version gives the link: its text's ("tx") or the theme's
    for (XmlNode ext : node.child(ns::a, "extLst").children(ns::a, "ext"))
        for (XmlNode colour : ext.children(nullptr, "hlinkClr"))
            if (colour.attr("val") == std::optional<std::string>("tx"))
                model::set(*link, field::ColorSource, en::HyperlinkColorSource::PortionFormat);
    container.set(property, ObjectPtr(link));
}

}  // namespace velmora::standin::ooxml
