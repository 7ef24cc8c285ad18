// Shape and text effects as DrawingML: the a:effectLst of blur, fill
// overlay, glow, inner, outer and preset shadows, reflection and soft edges.
#include <cmath>
#include <iterator>
#include <string>

#include "gen_formatting_enums_delegates.h"
#include "presentation/ooxml/drawingml_common.h"
#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::ooxml {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace dml;

namespace {

constexpr const char* kColorFormat = "Velmora.Dudeze.ColorFormat";

// One row describes an effect for both directions: write_effects() and read_effects() walk the
// same rows, so a change here alters what is written and what is read alike. An effect fits a row
// when it needs no more than plain attributes, an algn and one colour; the fill overlay and the
// preset shadow need more and have functions of their own.
struct Effect {
    // Carries the "a:" prefix, which the reader strips by skipping two characters.
    const char* element;
    // write_effects() compares this pointer with the prop constants by address, not by text, so a
    // row must use the constant itself.
    const char* property;  // of the effect format
    const char* type;
    const char* colour;  // the effect's colour format (null: none)
    // The list refers to its elements without owning them. Their array lasts as long as the table
    // because each row is initialised in place; a list assigned to an Effect later would be left
    // dangling.
    std::initializer_list<Attribute> attributes;
    bool aligned;  // has algn
};

// In the effect list's order.
const Effect kEffects[] = {
    {"a:blur", prop::BlurEffect, "Velmora.Dudeze.Effects.Blur", nullptr,
     {{"rad", prop::Radius, Unit::points}, {"grow", prop::Grow, Unit::flag}}, false},
    {"a:glow", prop::GlowEffect, "Velmora.Dudeze.Effects.Glow", prop::Color, {{"rad", prop::Radius, Unit::points}}, false},
    {"a:innerShdw", prop::InnerShadowEffect, "Velmora.Dudeze.Effects.InnerShadow", prop::ShadowColor,
     {{"blurRad", prop::BlurRadius, Unit::points}, {"dist", prop::Distance, Unit::points}, {"dir", prop::Direction, Unit::angle}},
     false},
    {"a:outerShdw", prop::OuterShadowEffect, "Velmora.Dudeze.Effects.OuterShadow", prop::ShadowColor,
     {{"blurRad", prop::BlurRadius, Unit::points}, {"dist", prop::Distance, Unit::points}, {"dir", prop::Direction, Unit::angle},
      {"sx", prop::ScaleHorizontal, Unit::percent}, {"sy", prop::ScaleVertical, Unit::percent},
      {"kx", prop::SkewHorizontal, Unit::angle}, {"ky", prop::SkewVertical, Unit::angle},
      {"rotWithShape", prop::RotateShadowWithShape, Unit::flag}},
     true},
    {"a:reflection", prop::ReflectionEffect, "Velmora.Dudeze.Effects.Reflection", nullptr,
     {{"blurRad", prop::BlurRadius, Unit::points}, {"stA", prop::StartReflectionOpacity, Unit::percent},
      {"stPos", prop::StartPosAlpha, Unit::percent}, {"endA", prop::EndReflectionOpacity, Unit::percent},
      {"endPos", prop::EndPosAlpha, Unit::percent}, {"dist", prop::Distance, Unit::points}, {"dir", prop::Direction, Unit::angle},
      {"fadeDir", prop::FadeDirection, Unit::angle}, {"sx", prop::ScaleHorizontal, Unit::percent},
      {"sy", prop::ScaleVertical, Unit::percent}, {"kx", prop::SkewHorizontal, Unit::angle},
      {"ky", prop::SkewVertical, Unit::angle}, {"rotWithShape", prop::RotateShadowWithShape, Unit::flag}},
     true},
    {"a:softEdge", prop::SoftEdgeEffect, "Velmora.Dudeze.Effects.SoftEdge", nullptr, {{"rad", prop::Radius, Unit::points}},
     false},
};

// Used by both the writer and the reader of the preset shadow, so the two stay in step.
const std::initializer_list<Attribute> kPresetShadowAttributes = {{"dist", prop::Distance, Unit::points},
                                                                  {"dir", prop::Direction, Unit::angle}};

// Presence alone counts: a blur object with no radius set still makes the format one that holds
// effects.
bool any_effect(const gen::GenObject& format) {
    for (const Effect& e : kEffects)
        if (model::property(format, e.property)) return true;
    // These two have no row in the table. Without this test a format holding just one of them
    // would be written as having no effects.
    return model::get(format, field::FillOverlayEffect) || model::get(format, field::PresetShadowEffect);
}

void write_fill_overlay(XmlWriter& xml, PartSink& sink, const gen::GenObject& overlay) {
    std::optional<int64_t> mode = model::find(overlay, field::Blend);
    const char* blend = en::FillBlendMode::to_xml(mode);
    // An unset mode falls back to Overlay silently; a mode that is set but has no token falls back
    // too, with a warning, because a value is lost.
    if (!blend) {
        if (mode) sink.warn(clamped_warning(overlay, prop::Blend));  // no blend mode: written as the default
        blend = en::FillBlendMode::to_xml(en::FillBlendMode::Overlay);
    }
    xml.open("a:fillOverlay").attr("blend", blend);
    Gen fill = model::get(overlay, field::FillFormat);
    std::optional<int64_t> kind = fill ? model::find(*fill, field::FillType) : std::nullopt;
    // The schema wants a fill inside the overlay, so a missing format, an unset type, a number
    // outside the enumeration and NotDefined all end as a:noFill.
    if (kind && gen::is_member(en::FillType, *kind) && *kind != en::FillType::NotDefined)
        write_fill(xml, sink, *fill);
    else
        xml.leaf("a:noFill");
    xml.close();
}

void read_fill_overlay(const XmlNode& node, PartSource& source, gen::GenObject& format) {
    auto overlay = gen::make_object("Velmora.Dudeze.Effects.FillOverlay");
    // An unrecognised token leaves Blend unset, which write_fill_overlay() later turns into
    // Overlay.
    if (auto blend = en::FillBlendMode::from_xml(node.attr("blend").value_or(""))) model::set(*overlay, field::Blend, *blend);
    read_fill(node, source, *sub(*overlay, prop::FillFormat, "Velmora.Dudeze.FillFormat"));
    model::set(format, field::FillOverlayEffect, ObjectPtr(overlay));
}

void write_preset_shadow(XmlWriter& xml, const gen::GenObject& shadow) {
    const char* preset = en::PresetShadowType::to_xml(model::find(shadow, field::Preset));
    if (!preset) preset = en::PresetShadowType::to_xml(en::PresetShadowType::TopLeftDropShadow);
    xml.open("a:prstShdw").attr("prst", preset);
    write_attributes(xml, shadow, kPresetShadowAttributes);
    // A shadow without a colour format passes null here and gets black.
    write_required_colour(xml, model::property(shadow, prop::ShadowColor).get());
    xml.close();
}

void read_preset_shadow(const XmlNode& node, PartSource& source, gen::GenObject& format) {
    auto shadow = gen::make_object("Velmora.Dudeze.Effects.PresetShadow");
    if (auto preset = en::PresetShadowType::from_xml(node.attr("prst").value_or("")))
        model::set(*shadow, field::Preset, *preset);
    read_attributes(node, *shadow, kPresetShadowAttributes);
    // The colour format is made even when the node holds no colour choice; read_colour() then
    // returns false and the format stays without a kind.
    read_colour(node, *sub(*shadow, prop::ShadowColor, kColorFormat), source);
    model::set(format, field::PresetShadowEffect, ObjectPtr(shadow));
}

}  // namespace

bool dml::has_effects(const gen::GenObject& format) { return any_effect(format); }

void dml::write_effects(XmlWriter& xml, PartSink& sink, const gen::GenObject& format) {
    // Leaves the element out altogether: in DrawingML an empty a:effectLst is itself a statement
    // that there are no effects, overriding inherited ones.
    if (!any_effect(format)) return;
    xml.open("a:effectLst");
    for (const Effect& e : kEffects) {
        // the schema's order: the fill overlay after the blur, the preset shadow after the outer one
        if (e.property == prop::GlowEffect)
            if (Gen overlay = model::get(format, field::FillOverlayEffect)) write_fill_overlay(xml, sink, *overlay);
        if (e.property == prop::ReflectionEffect)
            if (Gen shadow = model::get(format, field::PresetShadowEffect)) write_preset_shadow(xml, *shadow);
        Gen effect = model::property(format, e.property);
        if (!effect) continue;
        xml.open(e.element);
        // Attributes, algn included, have to precede the colour, which is a child element.
        write_attributes(xml, *effect, e.attributes);
        if (e.aligned) enum_attr(xml, "algn", *effect, prop::RectangleAlign, en::RectangleAlignment::xml);
        if (e.colour) write_required_colour(xml, model::property(*effect, e.colour).get());
        xml.close();
    }
    xml.close();
}

void dml::read_effects(const XmlNode& list, PartSource& source, gen::GenObject& format) {
    if (!list) return;
    for (const Effect& e : kEffects) {
        // "a:blur" + 2 is "blur"; the namespace is matched separately. Lookup is by name, so the
        // order of the children does not matter when reading.
        XmlNode node = list.child(ns::a, e.element + 2);
        if (!node) continue;
        auto effect = gen::make_object(e.type);
        read_attributes(node, *effect, e.attributes);
        if (e.aligned) read_enum(node, "algn", *effect, prop::RectangleAlign, en::RectangleAlignment::xml, source);
        if (e.colour) read_colour(node, *sub(*effect, e.colour, kColorFormat), source);
        format.set(e.property, ObjectPtr(effect));
    }
    if (XmlNode overlay = list.child(ns::a, "fillOverlay")) read_fill_overlay(overlay, source, format);
    if (XmlNode shadow = list.child(ns::a, "prstShdw")) read_preset_shadow(shadow, source, format);
}

}  // namespace velmora::standin::ooxml
