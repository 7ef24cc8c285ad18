// Shape and text effects as DrawingML: the a:effectLst of blur, glow, inner
// and outer shadows, reflection and soft edges.
#include <cmath>
#include <string>

#include "gen_formatting_enums_delegates.h"
#include "presentation/ooxml/drawingml_common.h"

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
    {"a:blur", "BlurEffect", "Velmora.Dudeze.Effects.Blur", nullptr,
     {{"rad", "Radius", Unit::points}, {"grow", "Grow", Unit::flag}}, false},
    {"a:glow", "GlowEffect", "Velmora.Dudeze.Effects.Glow", "Color", {{"rad", "Radius", Unit::points}}, false},
    {"a:innerShdw", "InnerShadowEffect", "Velmora.Dudeze.Effects.InnerShadow", "ShadowColor",
     {{"blurRad", "BlurRadius", Unit::points}, {"dist", "Distance", Unit::points}, {"dir", "Direction", Unit::angle}},
     false},
    {"a:outerShdw", "OuterShadowEffect", "Velmora.Dudeze.Effects.OuterShadow", "ShadowColor",
     {{"blurRad", "BlurRadius", Unit::points}, {"dist", "Distance", Unit::points}, {"dir", "Direction", Unit::angle},
      {"sx", "ScaleHorizontal", Unit::percent}, {"sy", "ScaleVertical", Unit::percent},
      {"kx", "SkewHorizontal", Unit::angle}, {"ky", "SkewVertical", Unit::angle},
      {"rotWithShape", "RotateShadowWithShape", Unit::flag}},
     true},
    {"a:reflection", "ReflectionEffect", "Velmora.Dudeze.Effects.Reflection", nullptr,
     {{"blurRad", "BlurRadius", Unit::points}, {"stA", "StartReflectionOpacity", Unit::percent},
      {"stPos", "StartPosAlpha", Unit::percent}, {"endA", "EndReflectionOpacity", Unit::percent},
      {"endPos", "EndPosAlpha", Unit::percent}, {"dist", "Distance", Unit::points}, {"dir", "Direction", Unit::angle},
      {"fadeDir", "FadeDirection", Unit::angle}, {"sx", "ScaleHorizontal", Unit::percent},
      {"sy", "ScaleVertical", Unit::percent}, {"kx", "SkewHorizontal", Unit::angle},
      {"ky", "SkewVertical", Unit::angle}, {"rotWithShape", "RotateShadowWithShape", Unit::flag}},
     true},
    {"a:softEdge", "SoftEdgeEffect", "Velmora.Dudeze.Effects.SoftEdge", nullptr, {{"rad", "Radius", Unit::points}},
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
    if (held(format, "FillOverlayEffect") || held(format, "PresetShadowEffect"))
        sink.warn("a fill overlay or preset shadow effect not written");
    xml.open("a:effectLst");
    for (const Effect& e : kEffects) {
        Gen effect = held(format, e.property);
        if (!effect) continue;
        xml.open(e.element);
        write_attributes(xml, *effect, e.attributes);
        if (e.aligned) enum_attr(xml, "algn", *effect, "RectangleAlign", en::RectangleAlignment::xml);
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
        if (e.aligned) read_enum(node, "algn", *effect, "RectangleAlign", en::RectangleAlignment::xml, source);
        if (e.colour) read_colour(node, *sub(*effect, e.colour, kColorFormat), source);
        format.set(e.property, ObjectPtr(effect));
    }
    for (const char* dropped : {"fillOverlay", "prstShdw"})
        if (list.child(ns::a, dropped)) source.warn(std::string("effect ") + dropped + " dropped");
}

}  // namespace velmora::standin::ooxml
