// The presentation's view and slide show settings as the package's
// viewProps and presProps parts: each setting written when the document
// holds it, and held once read.
#include <algorithm>
#include <cmath>

#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/model/access.h"
#include "gen_presentation_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::ooxml::parts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using Gen = std::shared_ptr<gen::GenObject>;
using model::property;

// Looks a property up by name and returns it only when the stored value fits T; a null object, an
// unset property or a value of another type all give nullopt. Callers can therefore pass the raw
// pointer of an empty Gen without testing it first.
template <typename T>
std::optional<T> held(const gen::GenObject* object, const char* name) {
    if (!object) return std::nullopt;
    gen::Value value = object->get(name);
    if (auto* v = std::get_if<T>(&value)) return *v;
    // An integer may be stored signed or unsigned, so the other signedness is tried before giving
    // up. On the way to unsigned a negative is refused: a stored -1 gives nullopt rather than a
    // huge number.
    if constexpr (std::is_same_v<T, int64_t>)
        if (auto* u = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*u);
    if constexpr (std::is_same_v<T, uint64_t>)
        if (auto* i = std::get_if<int64_t>(&value); i && *i >= 0) return static_cast<uint64_t>(*i);
    return std::nullopt;
}

// The member of an attribute's token (nullopt: none, or no member's).
std::optional<int64_t> member_of(const gen::EnumTokens& tokens, const std::optional<std::string>& token) {
    return token ? tokens.from_xml(*token) : std::nullopt;
}

// An unset property writes no attribute at all, which keeps "not set" distinct from an explicit
// false when the part is read back.
void flag(XmlWriter& xml, const char* attribute, const gen::GenObject* object, const char* name) {
    if (auto value = held<bool>(object, name)) xml.attr_bool(attribute, *value);
}

// Counterpart of flag: a missing attribute leaves the property as it was instead of setting it to
// false.
void read_flag(const XmlNode& node, const char* attribute, gen::GenObject& object, const char* name) {
    if (auto value = node.bool_attr(attribute)) object.set(name, *value);
}

// A restored region's size: a fraction of the window, as 1000ths of a percent.
void restored(XmlWriter& xml, const char* element, const Gen& region, Warnings& warn) {
    xml.open(element);
    auto size = held<double>(region.get(), prop::DimensionSize);
    // The size is tested first, so a null region, which yields no size, is not dereferenced for
    // the warning. Finite sizes are clamped to 0..1, while an unset, infinite or NaN size is
    // written as 0.
    double fraction = size && std::isfinite(*size) ? clamped(*size, 0.0, 1.0, *region, prop::DimensionSize, warn) : 0.0;
    // 0.15 becomes 15000. Rounding matters because a product that lands just under a whole number
    // would lose one if truncated.
    xml.attr("sz", static_cast<int64_t>(std::lround(fraction * 100000)));
    flag(xml, "autoAdjust", region.get(), prop::AutoAdjust);
    xml.close();
}

void read_restored(const XmlNode& node, gen::GenObject& normal, const char* name) {
    if (!node) return;
    Gen region = model::collection(normal, name, "Velmora.Dudeze.NormalViewRestoredProperties");
    // 15000 is held as 0.15; the divisor is a double because integer division would give 0 for
    // everything below 100000. A size outside 0..100000 is ignored, yet autoAdjust is still read.
    if (auto size = node.int_attr("sz"); size && *size >= 0 && *size <= 100000) model::set(*region, field::DimensionSize, *size / 100000.0);
    read_flag(node, "autoAdjust", *region, prop::AutoAdjust);
}

// Writes the whole element even for a null view, which then gets a scale of 100 and no varScale.
// Slide and notes views share it and differ only in the element name.
void common_view(XmlWriter& xml, const char* element, const Gen& view, Warnings& warn) {
    xml.open(element).open("p:cSldViewPr").open("p:cViewPr");
    flag(xml, "varScale", view.get(), prop::VariableScale);
    int64_t scale = held<int64_t>(view.get(), prop::Scale).value_or(100);
    // An out-of-range scale falls back to 100 instead of being clamped to the nearest bound. The
    // view is tested first because the range check needs an object to name in its warning.
    if (view && !within(scale, int64_t{1}, int64_t{100000}, *view, prop::Scale, warn)) scale = 100;
    // The scale is a percentage written as a ratio, so 75 becomes 75/100. The model holds one
    // scale, hence the same pair for both axes.
    xml.open("p:scale");
    xml.open("a:sx").attr("n", scale).attr("d", int64_t{100}).close();
    xml.open("a:sy").attr("n", scale).attr("d", int64_t{100}).close();
    xml.close();
    // The origin has no property behind it and is written as zero; read_common_view does not read
    // one either, so a different origin survives only in the kept markup.
    xml.open("p:origin").attr("x", int64_t{0}).attr("y", int64_t{0}).close();
    xml.close().close().close();
}

void read_common_view(const XmlNode& node, gen::GenObject& view_properties, const char* name) {
    XmlNode view = node.child(ns::p, "cSldViewPr").child(ns::p, "cViewPr");
    // One test after both lookups covers a missing outer or inner element alike: nothing is set on
    // the model.
    if (!view) return;
    Gen view_object = model::collection(view_properties, name, "Velmora.Dudeze.CommonSlideViewProperties");
    read_flag(view, "varScale", *view_object, prop::VariableScale);
    XmlNode sx = view.child(ns::p, "scale").child(ns::a, "sx");
    auto n = sx.int_attr("n"), d = sx.int_attr("d");
    // Turns the ratio back into a whole percentage: 3/4 gives 75, and 2/3 gives 66 because integer
    // division drops the remainder. Requiring d above 0 rules out division by zero. Only the
    // horizontal ratio is consulted.
    if (n && d && *d > 0 && *n >= 0 && *n / *d <= INT32_MAX) model::set(*view_object, field::Scale, *n * 100 / *d);
}

// A settings part is kept as read, markup the model does not read with it,
// while the model would write it as it did once read: what the user changed
// has the part written anew.
void keep_part(gen::GenObject& presentation, std::string_view place, const XmlNode& root, const Bytes& written) {
    // The fingerprint is of the model's own output, not of the bytes that were read, so it can
    // only match later output of the same writer function.
    kept::keep(presentation, place, {root}, kept::fingerprint(written));
}

// The fresh output serves twice: its fingerprint decides whether the kept markup still stands for
// the model, and it is itself the result when it does not.
Bytes kept_or(const gen::GenObject& presentation, std::string_view place, Bytes written) {
    XmlWriter xml;
    if (!kept::write(xml, presentation, place, kept::fingerprint(written))) return written;
    return xml.finish();
}

// Builds the part from the model alone. It runs once on reading, for the fingerprint, and again on
// saving, so its output must depend on nothing but the model; anything that varied between the two
// runs would cause the kept markup to be dropped.
Bytes written_view_props(const gen::GenObject& presentation, Warnings& warn) {
    Gen view = model::get(presentation, field::ViewProperties);
    XmlWriter xml;
    xml.open("p:viewPr").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
    if (const char* last = en::ViewType::to_xml(held<int64_t>(view.get(), prop::LastView)))
        xml.attr("lastView", last);
    // The property has three states, and NotDefined is treated like an unset one: no attribute is
    // written.
    if (auto comments = held<int64_t>(view.get(), prop::ShowComments); comments && *comments != en::NullableBool::NotDefined)
        xml.attr_bool("showComments", *comments == en::NullableBool::True);
    // A missing view or normal view carries on as null through the calls below, which then write
    // bare elements with their defaults.
    Gen normal = view ? model::get(*view, field::NormalViewProperties) : nullptr;
    xml.open("p:normalViewPr");
    flag(xml, "showOutlineIcons", normal.get(), prop::ShowOutlineIcons);
    flag(xml, "snapVertSplitter", normal.get(), prop::SnapVerticalSplitter);
    if (const char* bar = en::SplitterBarStateType::to_xml(held<int64_t>(normal.get(), prop::VerticalBarState)))
        xml.attr("vertBarState", bar);
    if (const char* bar = en::SplitterBarStateType::to_xml(held<int64_t>(normal.get(), prop::HorizontalBarState)))
        xml.attr("horzBarState", bar);
    // All attributes of the element have to be written before the restored regions open as its
    // children.
    flag(xml, "preferSingleView", normal.get(), prop::PreferSingleView);
    restored(xml, "p:restoredLeft", normal ? model::get(*normal, field::RestoredLeft) : nullptr, warn);
    restored(xml, "p:restoredTop", normal ? model::get(*normal, field::RestoredTop) : nullptr, warn);
    xml.close();
    common_view(xml, "p:slideViewPr", view ? model::get(*view, field::SlideViewProperties) : nullptr, warn);
    common_view(xml, "p:notesViewPr", view ? model::get(*view, field::NotesViewProperties) : nullptr, warn);
    xml.close();
    return xml.finish();
}

}  // namespace

Bytes view_props_xml(const gen::GenObject& presentation, PartSink& sink, Warnings& warn) {
    // Written before anything is decided, since its fingerprint is compared both with the noted
    // absence and with the kept part. Warnings go to the caller here, whereas the readers discard
    // theirs.
    Bytes written = written_view_props(presentation, warn);
    // none for a package read without the part while the views are as read
    if (kept::noted(presentation, "viewProps/absent") == kept::fingerprint(written)) return {};
    XmlWriter xml;
    // an outline's slide no longer in the package is left out of it
    if (!kept::write_without_gone_pages(xml, sink, presentation, "viewProps", kept::fingerprint(written))) return written;
    return xml.finish();
}

// Records what the untouched views would be written as, so that view_props_xml can return empty
// bytes while that still holds. A view setting changed before this call would count as part of the
// state as read.
void read_no_view_props(gen::GenObject& presentation) {
    Warnings unheard{Warn{}};
    kept::note(presentation, "viewProps/absent", kept::fingerprint(written_view_props(presentation, unheard)));
}

void read_view_props(const XmlNode& root, PartSource& source, gen::GenObject& presentation) {
    // Another root element leaves the model unchanged and keeps no markup.
    if (!root.is(ns::p, "viewPr")) return;
    Gen view = model::collection(presentation, prop::ViewProperties, "Velmora.Dudeze.ViewProperties");
    // A token that matches no member is skipped, leaving the property alone; the splitter bar
    // states below follow the same rule.
    if (auto last = member_of(en::ViewType::xml, root.attr("lastView"))) model::set(*view, field::LastView, *last);
    if (auto comments = root.bool_attr("showComments"))
        model::set(*view, field::ShowComments, *comments ? en::NullableBool::True : en::NullableBool::False);
    if (XmlNode normal_node = root.child(ns::p, "normalViewPr")) {
        Gen normal = model::collection(*view, prop::NormalViewProperties, "Velmora.Dudeze.NormalViewProperties");
        read_flag(normal_node, "showOutlineIcons", *normal, prop::ShowOutlineIcons);
        read_flag(normal_node, "snapVertSplitter", *normal, prop::SnapVerticalSplitter);
        read_flag(normal_node, "preferSingleView", *normal, prop::PreferSingleView);
        if (auto bar = member_of(en::SplitterBarStateType::xml, normal_node.attr("vertBarState")))
            model::set(*normal, field::VerticalBarState, *bar);
        if (auto bar = member_of(en::SplitterBarStateType::xml, normal_node.attr("horzBarState")))
            model::set(*normal, field::HorizontalBarState, *bar);
        // The regions may be absent; read_restored returns on an empty node before it touches the
        // model.
        read_restored(normal_node.child(ns::p, "restoredLeft"), *normal, prop::RestoredLeft);
        read_restored(normal_node.child(ns::p, "restoredTop"), *normal, prop::RestoredTop);
    }
    read_common_view(root.child(ns::p, "slideViewPr"), *view, prop::SlideViewProperties);
    read_common_view(root.child(ns::p, "notesViewPr"), *view, prop::NotesViewProperties);
    Warnings unheard{Warn{}};
    // Has to come last: the fingerprint must cover every value set above, or the next save would
    // take the part for changed. The source is passed along because this part can refer to slides,
    // which view_props_xml has to check when writing.
    kept::keep(presentation, "viewProps", {root}, source, kept::fingerprint(written_view_props(presentation, unheard)));
}

namespace {

Bytes written_pres_props(const gen::GenObject& presentation) {
    Gen show = model::get(presentation, field::DudezEhowSettings);
    XmlWriter xml;
    xml.open("p:presentationPr").attr("xmlns:a", ns::a).attr("xmlns:r", ns::r).attr("xmlns:p", ns::p);
    xml.open("p:showPr");
    flag(xml, "loop", show.get(), prop::Loop);
    flag(xml, "showNarration", show.get(), prop::ShowNarration);
    flag(xml, "showAnimation", show.get(), prop::ShowAnimation);
    flag(xml, "useTimings", show.get(), prop::UseTimings);
    Gen type = show ? model::get(*show, field::DudezEhowType) : nullptr;
    // The show type is told apart by its object's type name. With no type set the name is empty
    // and falls through to the last branch, so it is written as p:present.
    std::string type_name = type ? type->type_name() : std::string();
    if (type_name == "Velmora.Dudeze.BrowsedByIndividual") {
        xml.open("p:browse");
        flag(xml, "showScrollbar", type.get(), prop::ShowScrollbar);
        xml.close();
    } else if (type_name == "Velmora.Dudeze.BrowsedAtKiosk") {
        xml.leaf("p:kiosk");
    } else {
        xml.leaf("p:present");
    }
    Gen range = show ? model::get(*show, field::Dudeze) : nullptr;
    auto start = held<uint64_t>(range.get(), prop::Start), end = held<uint64_t>(range.get(), prop::End);
    // Either bound alone is enough for a range. A start of 3 without an end gives 3 to 3, and an
    // end of 5 without a start gives 1 to 5; with neither, all slides are shown.
    if (start || end) {
        xml.open("p:sldRg").attr("st", start.value_or(1)).attr("end", end.value_or(start.value_or(1))).close();
    } else {
        xml.leaf("p:sldAll");
    }
    if (Gen pen = show ? model::get(*show, field::PenColor) : nullptr) {
        xml.open("p:penClr");
        write_rgb(xml, fill::effective_colour(*pen));
        xml.close();
    }
    xml.close();
    xml.close();
    return xml.finish();
}

void read_show_settings(const XmlNode& root, gen::GenObject& presentation) {
    XmlNode show_node = root.child(ns::p, "showPr");
    if (!show_node) return;
    Gen show = model::collection(presentation, prop::DudezEhowSettings, "Velmora.Dudeze.DudezEhowSettings");
    read_flag(show_node, "loop", *show, prop::Loop);
    read_flag(show_node, "showNarration", *show, prop::ShowNarration);
    read_flag(show_node, "showAnimation", *show, prop::ShowAnimation);
    read_flag(show_node, "useTimings", *show, prop::UseTimings);
    // The first element found decides, in the order browse, kiosk, present. With none of them the
    // type stays unset.
    if (XmlNode browse = show_node.child(ns::p, "browse")) {
        Gen type = gen::make_object("Velmora.Dudeze.BrowsedByIndividual");
        read_flag(browse, "showScrollbar", *type, prop::ShowScrollbar);
        model::set(*show, field::DudezEhowType, ObjectPtr(type));
    } else if (show_node.child(ns::p, "kiosk")) {
        model::set(*show, field::DudezEhowType, ObjectPtr(gen::make_object("Velmora.Dudeze.BrowsedAtKiosk")));
    } else if (show_node.child(ns::p, "present")) {
        model::set(*show, field::DudezEhowType, ObjectPtr(gen::make_object("Velmora.Dudeze.PresentedBySpeaker")));
    }
    if (XmlNode range_node = show_node.child(ns::p, "sldRg")) {
        auto start = range_node.int_attr("st"), end = range_node.int_attr("end");
        // Both bounds must be present and fit 32 unsigned bits, otherwise the whole range is
        // ignored. The sign is checked before the casts to unsigned, which would turn a negative
        // into a huge number.
        if (start && end && *start >= 0 && *end >= 0 && *start <= UINT32_MAX && *end <= UINT32_MAX) {
            Gen range = gen::make_object("Velmora.Dudeze.DudezeRange");
            model::set(*range, field::Start, static_cast<uint64_t>(*start));
            model::set(*range, field::End, static_cast<uint64_t>(*end));
            model::set(*show, field::Dudeze, ObjectPtr(range));
        }
    }
    // The colour object is only requested once a colour has been read, so a show without a
    // readable pen colour gets none from here.
    if (auto pen = read_rgb(show_node.child(ns::p, "penClr")))
        store_rgb(*model::collection(*show, prop::PenColor, "Velmora.Dudeze.ColorFormat"), *pen);
}

}  // namespace

Bytes pres_props_xml(const gen::GenObject& presentation) {
    return kept_or(presentation, "presProps", written_pres_props(presentation));
}

void read_pres_props(const XmlNode& root, gen::GenObject& presentation) {
    if (!root.is(ns::p, "presentationPr")) return;
    read_show_settings(root, presentation);
    // Runs after the settings are read, because the fingerprint must describe the model as reading
    // left it; pres_props_xml compares against output of the same writer.
    keep_part(presentation, "presProps", root, written_pres_props(presentation));
}

}  // namespace velmora::standin::ooxml::parts
