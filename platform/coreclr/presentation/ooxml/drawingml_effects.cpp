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
// RectangleAlignment in its order.
constexpr const char* kAlignments[] = {nullptr, "tl", "t", "tr", "l", "ctr", "r", "bl", "b", "br"};
static_assert(std::size(kAlignments) == std::size(en::RectangleAlignment));

// How an attribute is kept: points as EMUs, degrees as 60000ths, percentages as 1000ths.
enum class Unit { points, angle, percent, flag };
struct Attribute {
    const char* name;
    const char* property;
    Unit unit;
};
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

void dml::write_effects(XmlWriter& xml, PartSink& sink, const gen::GenObject& format) {
    if (!any_effect(format)) return;
    if (held(format, prop::FillOverlayEffect) || held(format, prop::PresetShadowEffect))
        sink.warn("a fill overlay or preset shadow effect not written");
    xml.open("a:effectLst");
    for (const Effect& e : kEffects) {
        Gen effect = held(format, e.property);
        if (!effect) continue;
        xml.open(e.element);
        for (const Attribute& a : e.attributes) {
            if (a.unit == Unit::flag) {
                if (std::optional<bool> flag = bool_value(*effect, a.property)) xml.attr_bool(a.name, *flag);
                continue;
            }
            std::optional<double> v = number_value(*effect, a.property);
            if (!v || !std::isfinite(*v)) continue;
            xml.attr(a.name, a.unit == Unit::points ? emu(*v) : a.unit == Unit::angle ? angle(*v)
                                                                : static_cast<int64_t>(std::llround(*v * 1000)));
        }
        if (e.aligned) enum_attr(xml, "algn", *effect, prop::RectangleAlign, en::RectangleAlignment, names(kAlignments));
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
        for (const Attribute& a : e.attributes) {
            if (a.unit == Unit::flag) {
                if (std::optional<bool> flag = node.bool_attr(a.name)) effect->set(a.property, *flag);
                continue;
            }
            std::optional<int64_t> v = node.int_attr(a.name);
            if (!v) continue;
            effect->set(a.property, a.unit == Unit::points ? points(*v) : a.unit == Unit::angle ? degrees(*v)
                                                                        : static_cast<double>(*v) / 1000.0);
        }
        if (e.aligned) read_enum(node, "algn", *effect, prop::RectangleAlign, en::RectangleAlignment, names(kAlignments), source);
        if (e.colour) read_colour(node, *sub(*effect, e.colour, kColorFormat), source);
        format.set(e.property, ObjectPtr(effect));
    }
    for (const char* dropped : {"fillOverlay", "prstShdw"})
        if (list.child(ns::a, dropped)) source.warn(std::string("effect ") + dropped + " dropped");
}

}  // namespace velmora::standin::ooxml
