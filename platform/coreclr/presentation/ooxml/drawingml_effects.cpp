// Shape and text effects as DrawingML: the a:effectLst of blur, glow, inner
// and outer shadows, reflection and soft edges.
#include <cmath>
#include <string>

#include "gen_formatting_enums_delegates.h"
#include "presentation/ooxml/drawingml_common.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::ooxml {

namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace dml;

namespace {

constexpr const char* kColorFormat = "Velmora.Dudeze.ColorFormat";

struct Effect {
    const char* element;
    const char* property;  // of the effect format
    const char* type;
    const char* colour;  // the effect's colour format (null: none)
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

bool any_effect(const gen::GenObject& format) {
    for (const Effect& e : kEffects)
        if (held(format, e.property)) return true;
    return false;
}

}  // namespace

bool dml::has_effects(const gen::GenObject& format) { return any_effect(format); }

void dml::write_effects(XmlWriter& xml, PartSink& sink, const gen::GenObject& format) {
    if (!any_effect(format)) return;
    if (held(format, prop::FillOverlayEffect) || held(format, prop::PresetShadowEffect))
        sink.warn("a fill overlay or preset shadow effect not written");
    xml.open("a:effectLst");
    for (const Effect& e : kEffects) {
        Gen effect = held(format, e.property);
        if (!effect) continue;
        xml.open(e.element);
        write_attributes(xml, *effect, e.attributes);
        if (e.aligned) enum_attr(xml, "algn", *effect, prop::RectangleAlign, en::RectangleAlignment::xml);
        if (e.colour) write_required_colour(xml, held(*effect, e.colour).get());
        xml.close();
    }
    xml.close();
}

void dml::read_effects(const XmlNode& list, PartSource& source, gen::GenObject& format) {
    if (!list) return;
    for (const Effect& e : kEffects) {
        XmlNode node = list.child(ns::a, e.element + 2);
        if (!node) continue;
        auto effect = gen::make_object(e.type);
        read_attributes(node, *effect, e.attributes);
        if (e.aligned) read_enum(node, "algn", *effect, prop::RectangleAlign, en::RectangleAlignment::xml, source);
        if (e.colour) read_colour(node, *sub(*effect, e.colour, kColorFormat), source);
        format.set(e.property, ObjectPtr(effect));
    }
    for (const char* dropped : {"fillOverlay", "prstShdw"})
        if (list.child(ns::a, dropped)) source.warn(std::string("effect ") + dropped + " dropped");
}

}  // namespace velmora::standin::ooxml
