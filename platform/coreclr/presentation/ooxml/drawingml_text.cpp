// Text bodies and text styles as DrawingML.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "presentation/mathtext/math_tree.h"
#include "presentation/media/media_model.h"
#include "presentation/ooxml/drawingml_common.h"
#include "presentation/ooxml/drawingml_math.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/package.h"
#include "presentation/render/layers.h"
#include "presentation/shapes/shape_geometry.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/text/text_model.h"
#include "gen_model_keys.h"
#include "presentation/model/access.h"
#include "presentation/model/list_label.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

namespace velmora::standin::ooxml {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace text = velmora::standin::text;
using namespace dml;

namespace {


constexpr const char* kFontData = "Velmora.Dudeze.FontData";
// List styles are named from 1 to 9 (a:lvl1pPr to a:lvl9pPr), while a paragraph's depth and its
// lvl attribute count from 0 to 8, so depth 0 goes with Level1.
constexpr int kStyleLevels = 9;
// Pairs of model property and qualified element, in the order the elements are written. The reader
// drops the prefix with element + 2, so an entry needs a one-letter prefix and a colon.
constexpr const char* kMasterStyles[][2] = {
    {prop::TitleStyle, "p:titleStyle"}, {prop::BodyStyle, "p:bodyStyle"}, {prop::OtherStyle, "p:otherStyle"}};
// The order is the one the schema asks of these elements inside run properties. As with the master
// styles, the reader looks up tag + 2, so "a:latin" is searched for as "latin".
constexpr const char* kFonts[][2] = {{prop::LatinFont, "a:latin"}, {prop::EastAsianFont, "a:ea"},
                                     {prop::ComplexScriptFont, "a:cs"}, {prop::SymbolFont, "a:sym"}};

// Rounds to the nearest whole number, halves away from zero, where a plain cast would cut off
// binary error: 0.29 * 100 is 28.999999999999996 and has to be written as 29. The result has no
// defined value for NaN or a number beyond 64 bits, so callers filter those first.
int64_t round_int(double v) { return static_cast<int64_t>(std::llround(v)); }

// A font element (a:latin, a:buFont): its typeface, and its panose, pitch
// family and character set kept with the font as read.
ObjectPtr read_font(const XmlNode& node, const std::string& face) {
    auto data = gen::make_object(kFontData);
    set_text(*data, prop::FontName, face);
    // The typeface is left out of what is kept because FontName holds it. Were it kept too,
    // write_font would write the attribute twice on one element, which is not well-formed XML.
    kept::keep_attributes(*data, "font", node, {"typeface"});
    return ObjectPtr(data);
}
void write_font(XmlWriter& xml, std::string_view element, const gen::GenObject& font, const std::string& face) {
    xml.open(element).attr("typeface", face);
    // "font" has to be the key read_font keeps the attributes under. A font made in the model,
    // with nothing kept, comes out with its typeface alone.
    kept::write_attributes(xml, font, "font");
    xml.close();
}

// A number that is set (not the "not defined" NaN).
std::optional<double> defined(const gen::GenObject& object, const char* name) {
    std::optional<double> v = number_value(object, name);
    // Infinities are turned away together with NaN, since callers go on to scale and round the
    // number and neither survives a conversion to an integer.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

void points_attr(XmlWriter& xml, const char* attribute, const gen::GenObject& object, const char* name) {
    // An unset value leaves the attribute out instead of writing 0, so that the text goes on
    // inheriting it from its list style, layout or master.
    if (std::optional<double> v = defined(object, name)) xml.attr(attribute, emu(*v));
}
void read_points(const XmlNode& node, const char* attribute, gen::GenObject& object, const char* name) {
    if (std::optional<double> v = emu_attr(node, attribute)) object.set(name, *v);
}
// A scaled value of a 32-bit attribute; beyond it, left out and warned of.
bool held_int(double scaled, const gen::GenObject& object, const char* name, PartSink& sink) {
    return within(scaled, double{INT32_MIN}, double{INT32_MAX}, object, name, sink);
}
// A value in hundredths (font sizes and spacing in points).
void hundredths_attr(XmlWriter& xml, PartSink& sink, const char* attribute, const gen::GenObject& object, const char* name) {
    // The range is tested on the scaled number, before it is rounded. A size of 18 points gives
    // 1800; one of 30,000,000 points would give 3,000,000,000, over the 2,147,483,647 a 32-bit
    // attribute holds, and is left out with a warning.
    if (std::optional<double> v = defined(object, name); v && held_int(*v * 100, object, name, sink))
        xml.attr(attribute, round_int(*v * 100));
}
void read_hundredths(const XmlNode& node, const char* attribute, gen::GenObject& object, const char* name) {
    // The division is done in doubles so that half points live on: sz="1050" reads as 10.5. An
    // attribute that is absent leaves the property as it was.
    if (std::optional<int64_t> v = node.int_attr(attribute)) object.set(name, static_cast<double>(*v) / 100.0);
}

// ---------------------------------------------------------------- body properties

// Where a shrunk text's scale is kept as read: the note holds the fingerprint
// of the text it was read with, the attributes are kept under the same.
constexpr const char* kReadShrink = "bodyPr/normAutofit";

// `shrink`: how far the text is drawn shrunk (null: not asked); `read`: the
// fingerprint of the text as now written while its scale as read still holds.
// The save's warning of a value the package has no form for, where it holds the property's others.
void warn_unwritten(PartSink& sink, const gen::GenObject& object, const char* key) {
    sink.warn(object.type_name() + "." + key + " (not written: a package does not hold it)");
}

// Attributes are written first, because an element's start tag is closed once a child is opened.
// The children then follow the schema's sequence: warp, autofit, scene, flat text or extrusion,
// extensions. A null format still gives an empty a:bodyPr, which a text body must have. When both
// `read` and `shrink` are given, `read` wins.
void write_body_pr(XmlWriter& xml, PartSink& sink, const gen::GenObject* format,
                   const render::Shrink* shrink = nullptr, std::string_view read = {}) {
    xml.open("a:bodyPr");
    if (!format) {
        xml.close();
        return;
    }
    if (std::optional<double> rot = defined(*format, prop::RotationAngle)) xml.attr("rot", angle(*rot));
    if (std::optional<bool> wrap = nullable(*format, prop::WrapText)) xml.attr("wrap", *wrap ? "square" : "none");
    points_attr(xml, "lIns", *format, prop::MarginLeft);
    points_attr(xml, "tIns", *format, prop::MarginTop);
    points_attr(xml, "rIns", *format, prop::MarginRight);
    points_attr(xml, "bIns", *format, prop::MarginBottom);
    if (std::optional<int64_t> columns = model::find(*format, field::ColumnCount); columns && *columns > 0)
        xml.attr("numCol", *columns);
    points_attr(xml, "spcCol", *format, prop::ColumnSpacing);
    enum_attr(xml, "vert", *format, prop::TextVerticalType, en::TextVerticalType::xml);
    enum_attr(xml, "anchor", *format, prop::AnchoringType, en::TextAnchorType::xml);
    nullable_attr(xml, "anchorCtr", *format, prop::CenterText);
    // These are the attributes read_body_pr found no property for. They belong here, after the
    // known ones and before the first child element.
    kept::write_attributes(xml, *format, "bodyPr");
    if (const char* warp = en::TextShapeType::to_xml(model::find(*format, field::Transform))) {
        // the warp's adjustments as read while it is the warp they were read with
        xml.open("a:prstTxWarp").attr("prst", warp).open("a:avLst");
        // The warp's name is the guard of the kept list. Text read with textWave1 and since set to
        // another warp no longer matches, so nothing is written here and the branch below supplies
        // the adjustments; old guides would not fit the new warp.
        if (!kept::write(xml, *format, "bodyPr/prstTxWarp/avLst", warp)) {
            // else the adjustments it was given for this warp (read from fontwork)
            for (const shapes::AdjustmentValue& value : shapes::warp_adjustments(*format, warp))
                xml.open("a:gd").attr("name", value.name).attr("fmla", "val " + std::to_string(value.raw)).close();
        }
        xml.close().close();
    } else if (std::optional<int64_t> shape = model::find(*format, field::Transform);
               shape && *shape != en::TextShapeType::NotDefined) {
        warn_unwritten(sink, *format, prop::Transform);  // a warp of no preset
    }
    if (const char* autofit = en::TextAutofitType::to_xml(model::find(*format, field::AutofitType))) {
        xml.open(autofit);
        // a shrunk text's scale as read while its text is as read, else as the text layer draws it
        if (!read.empty()) {
            // The trailing "@" and the fingerprint must be the same ones read_text_body keeps the
            // attributes under, or the scale is not found.
            kept::write_attributes(xml, *format, std::string(kReadShrink) + "@", read);
        } else if (shrink && model::find(*format, field::AutofitType) == en::TextAutofitType::Normal) {
            // The attribute counts in thousandths of a percent: a scale of 0.925 is written as
            // 92500. A full scale of 1.0 gives 100000, which is what a missing attribute means, so
            // it is left out.
            if (int64_t scale = round_int(std::clamp(shrink->font_scale, 0.0, 1.0) * 100000); scale < 100000)
                xml.attr("fontScale", scale);
            // Here the default is no reduction, so 0 is left out and 0.1 is written as 10000.
            if (int64_t reduction = round_int(std::clamp(shrink->spacing_reduction, 0.0, 1.0) * 100000); reduction > 0)
                xml.attr("lnSpcReduction", reduction);
        }
        xml.close();
    }
    kept::write(xml, *format, "bodyPr/scene3d");
    // The schema allows either a:flatTx or a:sp3d, not both. A kept extrusion is passed over while
    // the text is flat but not removed, so clearing the flag brings it back. A value that is not a
    // bool counts as not flat.
    if (gen::Value flat = format->get(prop::KeepTextFlat); std::get_if<bool>(&flat) && std::get<bool>(flat)) {
        xml.open("a:flatTx");
        kept::write_attributes(xml, *format, "bodyPr/flatTx");
        xml.close();
    } else {
        kept::write(xml, *format, "bodyPr/sp3d");
    }
    kept::write_extensions(xml, sink, *format, "bodyPr/extLst", "a:extLst");
    xml.close();
}

// Fills the frame's TextFrameFormat from a:bodyPr. Properties take what the model knows, and the
// rest goes into kept XML under keys that write_body_pr looks up again, so a key changed here has
// to change there too. A null node does nothing.
void read_body_pr(const XmlNode& node, PartSource& source, gen::GenObject& frame) {
    if (!node) return;
    warn_unknown(source, node, {"prstTxWarp", "noAutofit", "normAutofit", "spAutoFit", "scene3d", "sp3d", "flatTx"});
    Gen format = sub(frame, prop::TextFrameFormat, text::kTextFrameFormat);
    // An element without content normally ends the work here. If the format already holds kept
    // XML, reading goes on so that the keep calls below are made for this element as well.
    if (node.bare() && !format->has(prop::KeptXml)) return;  // nothing to read or keep
    if (std::optional<int64_t> rot = node.int_attr("rot")) model::set(*format, field::RotationAngle, degrees(*rot));
    // Anything but "none" counts as wrapped, and is written back as "square".
    if (std::optional<std::string> wrap = node.attr("wrap")) set_nullable(*format, prop::WrapText, *wrap != "none");
    read_points(node, "lIns", *format, prop::MarginLeft);
    read_points(node, "tIns", *format, prop::MarginTop);
    read_points(node, "rIns", *format, prop::MarginRight);
    read_points(node, "bIns", *format, prop::MarginBottom);
    // The schema allows 1 to 16 columns. A number outside that range leaves the property
    // untouched, and numCol is also in the list of handled attributes below, so it is not kept
    // either.
    if (std::optional<int64_t> columns = node.int_attr("numCol"); columns && *columns > 0 && *columns <= 16)
        model::set(*format, field::ColumnCount, *columns);
    read_points(node, "spcCol", *format, prop::ColumnSpacing);
    read_enum(node, "vert", *format, prop::TextVerticalType, en::TextVerticalType::xml, source);
    read_enum(node, "anchor", *format, prop::AnchoringType, en::TextAnchorType::xml, source);
    read_nullable(node, "anchorCtr", *format, prop::CenterText);
    if (XmlNode warp = node.child(ns::a, "prstTxWarp")) {
        read_enum(warp, "prst", *format, prop::Transform, en::TextShapeType::xml, source);
        if (std::optional<std::string> prst = warp.attr("prst")) {
            kept::keep(*format, "bodyPr/prstTxWarp/avLst", warp.child(ns::a, "avLst").children(), *prst);
            // what the text layer warps the text with: the warp's name and the values its adjustments were given
            std::vector<shapes::AdjustmentValue> values;
            for (const XmlNode& gd : warp.child(ns::a, "avLst").children(ns::a, "gd")) {
                std::optional<std::string> name = gd.attr("name"), fmla = gd.attr("fmla");
                if (!name || !fmla || fmla->rfind("val ", 0) != 0 || name->find(' ') != std::string::npos) continue;
                char* end = nullptr;
                const long long value = std::strtoll(fmla->c_str() + 4, &end, 10);
                // strtoll stops at the first character it can't use, so both ends are checked.
                // "val " leaves `end` where it began, and "val 12x" leaves it on the x; neither is
                // taken as a number.
                if (end == fmla->c_str() + 4 || *end != '\0') continue;
                values.push_back({*name, value});
            }
            const std::string adjustments = shapes::warp_adjustments_text(*prst, values);
            model::set(*format, field::WarpAdjustments, std::u16string(adjustments.begin(), adjustments.end()));
        }
    }
    // The tokens carry the "a:" prefix that the writer needs, and + 2 skips it for the lookup by
    // namespace. If several autofit elements were present, the last one in the table's order would
    // stand.
    for (const gen::EnumToken& autofit : en::TextAutofitType::xml_rows)  // the a: element of each member
        if (node.child(ns::a, autofit.token + 2)) model::set(*format, field::AutofitType, autofit.value);
    // the scale it was shrunk to, the most the text layer draws it at
    if (XmlNode fit = node.child(ns::a, "normAutofit"))
        if (std::optional<int64_t> scale = fit.int_attr("fontScale"); scale && *scale > 0 && *scale < 100000)
            model::set(*format, field::ReadFontScale, static_cast<double>(*scale) / 100000);
    if (XmlNode flat = node.child(ns::a, "flatTx")) {
        model::set(*format, field::KeepTextFlat, true);
        // The empty list means no attribute is treated as handled, so whatever a:flatTx carries is
        // kept and written back by write_body_pr.
        kept::keep_attributes(*format, "bodyPr/flatTx", flat, {});  // its depth
    }
    // the text's own 3-D scene and extrusion, kept as read (an extrusion goes once the text is set flat)
    kept::keep(*format, "bodyPr/scene3d", {node.child(ns::a, "scene3d")});
    kept::keep(*format, "bodyPr/sp3d", {node.child(ns::a, "sp3d")});
    // The list must name the attributes read into properties above. One left out of it would be
    // kept and also written from its property, giving the same attribute twice. One listed but not
    // read would be lost on saving.
    kept::keep_attributes(*format, "bodyPr", node,
                          {"rot", "wrap", "lIns", "tIns", "rIns", "bIns", "numCol", "spcCol", "vert", "anchor", "anchorCtr"});
    kept::keep_extensions(*format, "bodyPr/extLst", node.child(ns::a, "extLst"), source);
}

// ---------------------------------------------------------------- runs

void write_r_pr(XmlWriter& xml, PartSink& sink, const gen::GenObject* format, const char* element) {
    // Serves a:rPr, a:defRPr and a:endParaRPr, which share one content model. Attributes come
    // first, then children in the schema's sequence: line, fill, effects, highlight, underline
    // line, underline fill, fonts, hyperlinks. A new child has to be put in at its place in that
    // sequence.
    xml.open(element);
    if (!format) {
        xml.close();
        return;
    }
    nullable_attr(xml, "kumimoji", *format, prop::Kumimoji);
    if (std::optional<std::string> lang = text_value(*format, prop::LanguageId); lang && !lang->empty())
        xml.attr("lang", *lang);
    if (std::optional<std::string> alt = text_value(*format, prop::AlternativeLanguageId); alt && !alt->empty())
        xml.attr("altLang", *alt);
    hundredths_attr(xml, sink, "sz", *format, prop::FontHeight);
    nullable_attr(xml, "b", *format, prop::FontBold);
    nullable_attr(xml, "i", *format, prop::FontItalic);
    enum_attr(xml, "u", *format, prop::FontUnderline, en::TextUnderlineType::xml);
    enum_attr(xml, "strike", *format, prop::StrikethroughType, en::TextStrikethroughType::xml);
    hundredths_attr(xml, sink, "kern", *format, prop::KerningMinimalSize);
    enum_attr(xml, "cap", *format, prop::TextCapType, en::TextCapType::xml);
    hundredths_attr(xml, sink, "spc", *format, prop::Spacing);
    nullable_attr(xml, "normalizeH", *format, prop::NormaliseHeight);
    // Escapement is a percentage, and the attribute counts thousandths of one: 30 for a
    // superscript is written as 30000 and -25 for a subscript as -25000.
    if (std::optional<double> esc = defined(*format, prop::Escapement); esc && held_int(*esc * 1000, *format, prop::Escapement, sink))
        xml.attr("baseline", round_int(*esc * 1000));
    nullable_attr(xml, "noProof", *format, prop::ProofDisabled);
    if (std::optional<std::string> mark = text_value(*format, prop::BookmarkId); mark && !mark->empty()) xml.attr("bmk", *mark);
    kept::write_attributes(xml, *format, "rPr");
    if (Gen line = model::get(*format, field::LineFormat)) {
        // A line format can exist without saying anything. Unless it holds a width or a fill, no
        // a:ln is written, and the text keeps the outline it inherits.
        if (line->has(prop::Width) || line->has(prop::FillFormat)) write_line(xml, sink, *line);
    }
    if (Gen fill = model::get(*format, field::FillFormat)) write_fill(xml, sink, *fill);
    if (Gen effects = model::get(*format, field::EffectFormat)) write_effects(xml, sink, *effects);
    // a:highlight must contain a colour, so a highlight object that exists but has no colour set
    // is left out altogether.
    if (Gen highlight = model::property(*format, prop::HighlightColor); highlight && has_colour(*highlight)) {
        xml.open("a:highlight");
        write_colour(xml, *highlight);
        xml.close();
    }
    // the underline's line and fill: the text's, or its own
    const std::optional<bool> hard_line = nullable(*format, prop::IsHardUnderlineLine);
    // The flag has three states. False says the underline follows the text's line, true says it
    // has a line of its own, and unset writes neither element, which leaves the choice to the
    // inherited format.
    if (hard_line == std::optional<bool>(false)) {
        xml.leaf("a:uLnTx");
    } else if (hard_line == std::optional<bool>(true)) {
        // An a:uLn may be empty, so an underline that has its own line but no line format still
        // gets its element. This differs from a:uFill below, which needs a fill inside.
        if (Gen line = model::get(*format, field::UnderlineLineFormat)) write_line(xml, sink, *line, "a:uLn");
        else xml.leaf("a:uLn");
    }
    // Same three states as the line. Once false has been dealt with, a flag that has any value can
    // only be true, which is why the branches below just test that it is set.
    const std::optional<bool> hard_fill = nullable(*format, prop::IsHardUnderlineFill);
    if (hard_fill == std::optional<bool>(false)) {
        xml.leaf("a:uFillTx");
    } else if (Gen fill = model::get(*format, field::UnderlineFillFormat); fill && hard_fill) {
        // a wrapper of exactly one fill: none while the fill is not defined
        std::optional<int64_t> kind = model::find(*fill, field::FillType);
        if (kind && *kind != en::FillType::NotDefined) {
            xml.open("a:uFill");
            write_fill(xml, sink, *fill);
            xml.close();
        } else {
            warn_unwritten(sink, *format, prop::IsHardUnderlineFill);
        }
    } else if (hard_fill) {
        warn_unwritten(sink, *format, prop::IsHardUnderlineFill);  // its own fill, of no fill
    }
    for (const auto& [property, tag] : kFonts) {
        Gen font = model::property(*format, property);
        std::optional<std::string> name = font ? text_value(*font, prop::FontName) : std::nullopt;
        // The test is whether a name is set, not whether it has text, so a font read with an empty
        // typeface is written back with typeface="".
        if (name) write_font(xml, tag, *font, *name);
    }
    write_hyperlink(xml, sink, *format, prop::HyperlinkClick, "a:hlinkClick");
    write_hyperlink(xml, sink, *format, prop::HyperlinkMouseOver, "a:hlinkMouseOver");
    xml.close();
}

void read_r_pr(const XmlNode& node, PartSource& source, gen::GenObject& format) {
    // Returning on a bare element leaves the format without properties. It goes on when kept XML
    // is already there, for the same reason as in read_body_pr.
    if (!node || (node.bare() && !format.has(prop::KeptXml))) return;  // nothing to read or keep
    // Names the children that the reads below deal with. A read added for another child needs its
    // name here too, or the child would be reported as unknown although it is read.
    warn_unknown(source, node, {"ln", "noFill", "solidFill", "gradFill", "pattFill", "blipFill", "grpFill", "effectLst", "highlight", "latin", "ea", "cs", "sym", "hlinkClick",
                                "hlinkMouseOver", "uLnTx", "uLn", "uFillTx", "uFill"});
    read_nullable(node, "kumimoji", format, prop::Kumimoji);
    read_nullable(node, "normalizeH", format, prop::NormaliseHeight);
    read_nullable(node, "noProof", format, prop::ProofDisabled);
    if (std::optional<std::string> mark = node.attr("bmk")) set_text(format, prop::BookmarkId, *mark);
    if (std::optional<std::string> lang = node.attr("lang")) set_text(format, prop::LanguageId, *lang);
    if (std::optional<std::string> alt = node.attr("altLang")) set_text(format, prop::AlternativeLanguageId, *alt);
    read_hundredths(node, "sz", format, prop::FontHeight);
    read_nullable(node, "b", format, prop::FontBold);
    read_nullable(node, "i", format, prop::FontItalic);
    read_enum(node, "u", format, prop::FontUnderline, en::TextUnderlineType::xml, source);
    read_enum(node, "strike", format, prop::StrikethroughType, en::TextStrikethroughType::xml, source);
    read_hundredths(node, "kern", format, prop::KerningMinimalSize);
    read_enum(node, "cap", format, prop::TextCapType, en::TextCapType::xml, source);
    read_hundredths(node, "spc", format, prop::Spacing);
    if (std::optional<int64_t> esc = node.int_attr("baseline")) model::set(format, field::Escapement, static_cast<double>(*esc) / 1000.0);
    // The same bargain as for body properties: these are the attributes held as properties, and
    // what is left is kept under "rPr" for write_r_pr. An attribute given a property of its own
    // must be added here.
    kept::keep_attributes(format, "rPr", node,
                          {"kumimoji", "normalizeH", "noProof", "bmk", "lang", "altLang", "sz", "b", "i", "u", "strike",
                           "kern", "cap", "spc", "baseline"});
    if (XmlNode ln = node.child(ns::a, "ln")) read_line(ln, source, *sub(format, prop::LineFormat, "Velmora.Dudeze.LineFormat"));
    // A run's fill element sits directly among the run's properties, so the node itself is passed
    // to read_fill. An underline's fill, further down, sits inside a:uFill, and there the wrapper
    // is passed.
    if (holds_fill(node)) read_fill(node, source, *sub(format, prop::FillFormat, "Velmora.Dudeze.FillFormat"));
    if (XmlNode effects = node.child(ns::a, "effectLst"))
        read_effects(effects, source, *sub(format, prop::EffectFormat, "Velmora.Dudeze.EffectFormat"));
    if (XmlNode highlight = node.child(ns::a, "highlight"))
        read_colour(highlight, *sub(format, prop::HighlightColor, "Velmora.Dudeze.ColorFormat"), source);
    // The "follows the text" element is looked for first and wins over a line of its own. With
    // neither present the flag stays unset, so the choice goes on being inherited.
    if (node.child(ns::a, "uLnTx")) {
        set_nullable(format, prop::IsHardUnderlineLine, false);
    } else if (XmlNode line = node.child(ns::a, "uLn")) {
        set_nullable(format, prop::IsHardUnderlineLine, true);
        read_line(line, source, *sub(format, prop::UnderlineLineFormat, "Velmora.Dudeze.LineFormat"));
    }
    if (node.child(ns::a, "uFillTx")) {
        set_nullable(format, prop::IsHardUnderlineFill, false);
    } else if (XmlNode fill = node.child(ns::a, "uFill")) {
        set_nullable(format, prop::IsHardUnderlineFill, true);
        read_fill(fill, source, *sub(format, prop::UnderlineFillFormat, "Velmora.Dudeze.FillFormat"));
    }
    for (const auto& [property, tag] : kFonts) {
        // An a:latin without a typeface sets nothing, whereas one with an empty typeface makes a
        // font with an empty name. The font object is set whole, in place of the one held before.
        XmlNode font = node.child(ns::a, tag + 2);
        if (std::optional<std::string> face = font ? font.attr("typeface") : std::nullopt) {
            format.set(property, read_font(font, *face));
        }
    }
    read_hyperlink(node.child(ns::a, "hlinkClick"), source, format, prop::HyperlinkClick);
    read_hyperlink(node.child(ns::a, "hlinkMouseOver"), source, format, prop::HyperlinkMouseOver);
}

// ---------------------------------------------------------------- bullets



// A bullet's colour and font are its own (buClr, buFont) or the text's
// (buClrTx, buFontTx); its height a percentage of the text's, or points
// when negative (buSzPts). The text's size (buSzTx) reads as 100 % and is
// written back as it stood while the height stays so.
constexpr double kTextSize = 100.0;
constexpr const char* kKeptSize = "buSzTx";
// read_bullet keeps the element under this guard and write_bullet asks for it with the same text.
// It stands for a Height of 100, so it belongs with kTextSize and the two have to change together.
constexpr const char* kTextSizeGuard = "100";

// Writes into the paragraph properties that write_p_pr has open, without an element of its own.
// The schema's sequence is colour, size, font, kind. A part that is not set is skipped, which
// leaves that part to the inherited bullet.
void write_bullet(XmlWriter& xml, PartSink& sink, const gen::GenObject& bullet) {
    const std::optional<bool> hard_colour = nullable(bullet, prop::IsBulletHardColor);
    if (hard_colour == std::optional<bool>(true)) {
        // A hard colour flag without a colour writes nothing, since a:buClr must hold one.
        if (Gen colour = model::property(bullet, prop::Color); colour && has_colour(*colour)) {
            xml.open("a:buClr");
            write_colour(xml, *colour);
            xml.close();
        }
    } else if (hard_colour == std::optional<bool>(false)) {
        xml.leaf("a:buClrTx");
    }
    if (std::optional<double> height = defined(bullet, prop::Height)) {
        // Three cases in turn. A height of 100 that came from a:buSzTx is written as that element
        // again; if nothing was kept, the write returns false and the next branch takes over. A
        // height of 75 gives a:buSzPct 75000. A height of -12 means 12 points and gives a:buSzPts
        // 1200.
        if (*height == kTextSize && kept::write(xml, bullet, kKeptSize, kTextSizeGuard)) {
            // the text's size, as it stood
        } else if (*height >= 0) {
            if (held_int(*height * 1000, bullet, prop::Height, sink))
                xml.open("a:buSzPct").attr("val", round_int(*height * 1000)).close();
        } else if (held_int(-*height * 100, bullet, prop::Height, sink)) {
            xml.open("a:buSzPts").attr("val", round_int(-*height * 100)).close();
        }
    }
    const std::optional<bool> hard_font = nullable(bullet, prop::IsBulletHardFont);
    if (hard_font == std::optional<bool>(true)) {
        if (Gen font = model::get(bullet, field::Font))
            if (std::optional<std::string> name = text_value(*font, prop::FontName)) write_font(xml, "a:buFont", *font, *name);
    } else if (hard_font == std::optional<bool>(false)) {
        xml.leaf("a:buFontTx");
    }
    std::optional<int64_t> kind = int_value(bullet, prop::Type);
    // a start number is held by a numbered bullet alone, from 1 to 32767
    int64_t start = model::find(bullet, field::NumberedBulletStartWith).value_or(1);
    bool numbered = kind == en::BulletType::Numbered;
    // For a bullet that is not numbered, both ends of the range are 1, so any other start number
    // is reported as not held. A start that fails the test goes back to 1, and 1 is the default
    // that leaves startAt out below.
    if (start != 1 &&
        !within(start, int64_t{1}, numbered ? int64_t{32767} : int64_t{1}, bullet, prop::NumberedBulletStartWith, sink))
        start = 1;
    // A kind that is not set matches none of these branches, so no kind element is written and the
    // inherited bullet stays. BulletType::None differs from that: it writes a:buNone, which turns
    // an inherited bullet off.
    if (kind == en::BulletType::None) {
        xml.leaf("a:buNone");
    } else if (kind == en::BulletType::Numbered) {
        xml.open("a:buAutoNum");
        const char* scheme = en::NumberedBulletStyle::to_xml(model::find(bullet, field::NumberedBulletStyle));
        // The type attribute is required on a:buAutoNum, so an unset style or one without a token
        // falls back to "arabicPeriod" (1., 2., 3.).
        xml.attr("type", scheme ? scheme : "arabicPeriod");
        if (start != 1) xml.attr("startAt", start);
        xml.close();
    } else if (kind == en::BulletType::Symbol) {
        // The model holds the symbol as one UTF-16 unit. Without one, U+2022, the round bullet, is
        // written, because a:buChar needs its char attribute.
        char16_t symbol = static_cast<char16_t>(int_value(bullet, prop::Char).value_or(0x2022));
        xml.open("a:buChar").attr("char", utf16_to_utf8(std::u16string(1, symbol))).close();
    } else if (kind == en::BulletType::Picture) {
        Gen picture = model::get(bullet, field::Picture);
        Gen image = picture ? model::get(*picture, field::Image) : nullptr;
        media::Bytes data = image ? media::binary_data(*image) : media::Bytes{};
        // A missing picture, a missing image and an image without bytes all arrive here as empty
        // data. Past this test the picture is known not to be null, which the dereference in the
        // next branch relies on.
        if (data.empty()) {
            sink.warn("a picture bullet without its image dropped");
        } else {
            std::string read_id = kept::noted(*picture, kReadBlipId);
            xml.open("a:buBlip").open("a:blip").attr(
                "r:embed", sink.add_media_as(data, media::image_content_type(data), rel::image, read_id));
            write_blip_extensions(xml, sink, picture.get(), data);
            xml.close().close();
        }
    }
}

// The bullet's elements are direct children of the paragraph properties, so `node` is the a:pPr
// itself, and `format` the paragraph format that gets the bullet.
void read_bullet(const XmlNode& node, PartSource& source, gen::GenObject& format) {
    const char* const kinds[] = {"buClrTx", "buClr",  "buSzTx",    "buSzPct", "buSzPts", "buFontTx",
                                 "buFont",  "buNone", "buAutoNum", "buChar",  "buBlip"};
    // Looks for any bullet element before the Bullet object is asked for, so a paragraph that says
    // nothing about its bullet gets nothing set and goes on inheriting.
    bool any = false;
    for (const char* k : kinds) any = any || node.child(ns::a, k);
    if (!any) return;
    Gen bullet = sub(format, prop::Bullet, "Velmora.Dudeze.BulletFormat");
    if (XmlNode colour = node.child(ns::a, "buClr")) {
        read_colour(colour, *sub(*bullet, prop::Color, "Velmora.Dudeze.ColorFormat"), source);
        set_nullable(*bullet, prop::IsBulletHardColor, true);
    }
    if (node.child(ns::a, "buClrTx")) set_nullable(*bullet, prop::IsBulletHardColor, false);
    // Percentages are stored as they are and points as negatives: a:buSzPct 75000 gives 75,
    // a:buSzPts 1200 gives -12. Points must be above 0, since a stored 0 would be taken for a
    // percentage on writing. A percentage without a value reads as 100.
    if (XmlNode size = node.child(ns::a, "buSzPct"))
        bullet->set(prop::Height, static_cast<double>(size.int_attr("val").value_or(100000)) / 1000.0);
    else if (XmlNode points = node.child(ns::a, "buSzPts"); points && points.int_attr("val").value_or(0) > 0)
        bullet->set(prop::Height, -static_cast<double>(*points.int_attr("val")) / 100.0);
    else if (XmlNode text = node.child(ns::a, "buSzTx")) {
        bullet->set(prop::Height, kTextSize);
        kept::keep(*bullet, kKeptSize, {text}, kTextSizeGuard);
    }
    if (node.child(ns::a, "buFontTx")) set_nullable(*bullet, prop::IsBulletHardFont, false);
    if (XmlNode font = node.child(ns::a, "buFont")) {
        // Unlike a run's font, a bullet font without a typeface is still taken, with an empty
        // name. The element alone says that the bullet has a font of its own, and write_bullet
        // needs a name that is set in order to write it.
        model::set(*bullet, field::Font, read_font(font, font.attr("typeface").value_or("")));
        set_nullable(*bullet, prop::IsBulletHardFont, true);
    }
    if (node.child(ns::a, "buNone")) {
        bullet->set(prop::Type, en::BulletType::None);
    } else if (XmlNode number = node.child(ns::a, "buAutoNum")) {
        bullet->set(prop::Type, en::BulletType::Numbered);
        read_enum(number, "type", *bullet, prop::NumberedBulletStyle, en::NumberedBulletStyle::xml, source);
        // The range matches the one the writer tests. A number outside it leaves the start unset,
        // which the writer treats as 1.
        if (std::optional<int64_t> start = number.int_attr("startAt"); start && *start >= 1 && *start <= 32767)
            model::set(*bullet, field::NumberedBulletStartWith, *start);
    } else if (XmlNode symbol = node.child(ns::a, "buChar")) {
        bullet->set(prop::Type, en::BulletType::Symbol);
        std::u16string c = utf8_to_utf16(symbol.attr("char").value_or(""));
        // An empty or missing char leaves Char unset, and the writer then falls back to U+2022.
        if (!c.empty()) model::set(*bullet, field::Char, static_cast<uint64_t>(c[0]));
    } else if (XmlNode blip = node.child(ns::a, "buBlip")) {
        bullet->set(prop::Type, en::BulletType::Picture);
        XmlNode picture = blip.child(ns::a, "blip");
        std::optional<std::string> id = picture.attr("embed", ns::r);
        std::optional<Bytes> packed = id ? source.related_packed_medium(*id) : std::nullopt;
        // A missing id, a medium that can't be found and an image that can't be read all end in
        // the one warning below. The type is already set to Picture by then, so the writer meets a
        // picture bullet without data and leaves it out with its own warning.
        Gen image = packed ? read_packed_image(std::move(*packed), source) : nullptr;
        if (image) {
            Gen held = sub(*bullet, prop::Picture, "Velmora.Dudeze.Picture");
            model::set(*held, field::Image, ObjectPtr(image));
            // The relationship id is noted on the picture, where write_bullet looks it up and
            // passes it along when it adds the image to the part.
            kept::note(*held, kReadBlipId, *id);
            keep_blip_extensions(picture, source, *held, *image);
        } else
            source.warn("a picture bullet without its image dropped");
    }
}

// ---------------------------------------------------------------- paragraphs

// Line spacing and paragraph spacing: a non-negative value is a percentage
// of the line, a negative one points.
void write_spacing(XmlWriter& xml, const char* element, const gen::GenObject& format, const char* name) {
    std::optional<double> v = defined(format, name);
    if (!v) return;
    xml.open(element);
    // The sign picks the unit: 90 is written as a:spcPct 90000 and -6 as a:spcPts 600. Zero goes
    // out as a percentage. NaN has been stopped above by defined().
    if (*v >= 0)
        xml.open("a:spcPct").attr("val", round_int(*v * 1000)).close();
    else
        xml.open("a:spcPts").attr("val", round_int(-*v * 100)).close();
    xml.close();
}

void read_spacing(const XmlNode& node, gen::GenObject& format, const char* name) {
    if (!node) return;
    // Reverses write_spacing: 90000 gives 90, and 600 points gives -6. An element with neither
    // child leaves the property unset.
    if (XmlNode pct = node.child(ns::a, "spcPct")) {
        format.set(name, static_cast<double>(pct.int_attr("val").value_or(0)) / 1000.0);
    } else if (XmlNode pts = node.child(ns::a, "spcPts")) {
        format.set(name, -static_cast<double>(pts.int_attr("val").value_or(0)) / 100.0);
    }
}

// Used for a:pPr, a:defPPr and the a:lvlNpPr levels alike, which share one content model. Children
// follow the schema's sequence: spacings, bullet, tabs, default run properties. A null format
// writes the bare element.
void write_p_pr(XmlWriter& xml, PartSink& sink, const gen::GenObject* format, const char* element) {
    xml.open(element);
    if (!format) {
        xml.close();
        return;
    }
    // an OpenDocument list's paragraph read with its first line indented past its label: its bullet and first
    // line's text where LibreOffice starts them (the text's other lines there too)
    const std::optional<double> margin = defined(*format, prop::MarginLeft), indent = defined(*format, prop::Indent);
    // Needs both margin and indent, as the label is worked out from the note together with their
    // present values. Without them, or without a label to be had, `listed` is empty and both are
    // written as they stand.
    const std::optional<presentation::odf::ListLabel> listed =
        margin && indent ? presentation::odf::list_label_of(kept::noted(*format, presentation::odf::kNotedListLabel),
                                                            *margin, *indent)
                         : std::nullopt;
    // Together with the indent below, this moves the margin but not the first line. With margin
    // 36, indent 10 and label 18, marL becomes 64 and indent -18: the first line still starts at
    // 46, and the other lines now start at 64. The two attributes must be changed together.
    if (listed) xml.attr("marL", emu(*margin + *indent + listed->label));
    else points_attr(xml, "marL", *format, prop::MarginLeft);
    points_attr(xml, "marR", *format, prop::MarginRight);
    // The schema knows levels 0 to 8. A depth outside them is left out, and a reader then takes
    // the paragraph as level 0.
    if (std::optional<int64_t> depth = int_value(*format, prop::Depth); depth && *depth >= 0 && *depth <= 8)
        xml.attr("lvl", *depth);
    if (listed) xml.attr("indent", emu(-listed->label));
    else points_attr(xml, "indent", *format, prop::Indent);
    enum_attr(xml, "algn", *format, prop::Alignment, en::TextAlignment::xml);
    points_attr(xml, "defTabSz", *format, prop::DefaultTabSize);
    nullable_attr(xml, "rtl", *format, prop::RightToLeft);
    enum_attr(xml, "fontAlgn", *format, prop::FontAlignment, en::FontAlignment::xml);
    nullable_attr(xml, "eaLnBrk", *format, prop::EastAsianLineBreak);
    nullable_attr(xml, "latinLnBrk", *format, prop::LatinLineBreak);
    nullable_attr(xml, "hangingPunct", *format, prop::HangingPunctuation);
    write_spacing(xml, "a:lnSpc", *format, prop::SpaceWithin);
    write_spacing(xml, "a:spcBef", *format, prop::SpaceBefore);
    write_spacing(xml, "a:spcAft", *format, prop::SpaceAfter);
    if (Gen bullet = model::get(*format, field::Bullet)) write_bullet(xml, sink, *bullet);
    // A collection with no tabs writes nothing at all, not an empty a:tabLst.
    if (Gen tabs = model::property(*format, prop::Tabs); tabs && tabs->item_count()) {
        xml.open("a:tabLst");
        for (const Gen& tab : text::items_of(*tabs)) {
            xml.open("a:tab").attr("pos", emu(number_value(*tab, prop::Position).value_or(0)));
            enum_attr(xml, "algn", *tab, prop::Alignment, en::TabAlignment::xml);
            xml.close();
        }
        xml.close();
    }
    if (Gen defaults = model::get(*format, field::DefaultPortionFormat)) write_r_pr(xml, sink, defaults.get(), "a:defRPr");
    xml.close();
}

void read_p_pr(const XmlNode& node, PartSource& source, gen::GenObject& format) {
    if (!node) return;
    warn_unknown(source, node, {"lnSpc", "spcBef", "spcAft", "buClrTx", "buClr", "buSzTx", "buSzPct", "buSzPts",
                                "buFontTx", "buFont", "buNone", "buAutoNum", "buChar", "buBlip", "tabLst", "defRPr"});
    read_points(node, "marL", format, prop::MarginLeft);
    read_points(node, "marR", format, prop::MarginRight);
    if (std::optional<int64_t> lvl = node.int_attr("lvl"); lvl && *lvl >= 0 && *lvl <= 8) format.set(prop::Depth, *lvl);
    read_points(node, "indent", format, prop::Indent);
    read_enum(node, "algn", format, prop::Alignment, en::TextAlignment::xml, source);
    read_points(node, "defTabSz", format, prop::DefaultTabSize);
    read_nullable(node, "rtl", format, prop::RightToLeft);
    read_enum(node, "fontAlgn", format, prop::FontAlignment, en::FontAlignment::xml, source);
    read_nullable(node, "eaLnBrk", format, prop::EastAsianLineBreak);
    read_nullable(node, "latinLnBrk", format, prop::LatinLineBreak);
    read_nullable(node, "hangingPunct", format, prop::HangingPunctuation);
    read_spacing(node.child(ns::a, "lnSpc"), format, prop::SpaceWithin);
    read_spacing(node.child(ns::a, "spcBef"), format, prop::SpaceBefore);
    read_spacing(node.child(ns::a, "spcAft"), format, prop::SpaceAfter);
    read_bullet(node, source, format);
    if (XmlNode list = node.child(ns::a, "tabLst")) {
        std::vector<gen::Value> items;
        for (const XmlNode& t : list.children(ns::a, "tab")) {
            auto tab = gen::make_object("Velmora.Dudeze.Tab");
            tab->set(prop::Position, emu_attr(t, "pos").value_or(0));
            // Set before the attribute is read, so that a tab without algn is a left tab, which is
            // the format's default.
            tab->set(prop::Alignment, en::TabAlignment::Left);
            read_enum(t, "algn", *tab, prop::Alignment, en::TabAlignment::xml, source);
            items.push_back(ObjectPtr(tab));
        }
        // Replaces the whole collection, so tabs from an earlier read are not mixed with these.
        sub(format, prop::Tabs, "Velmora.Dudeze.TabCollection")->set_items(std::move(items));
    }
    if (XmlNode defaults = node.child(ns::a, "defRPr"))
        read_r_pr(defaults, source, *sub(format, prop::DefaultPortionFormat, text::kPortionFormat));
}

// A portion's text as runs; a "\v" is a line break inside the paragraph.
void write_runs(XmlWriter& xml, PartSink& sink, const std::u16string& all, const gen::GenObject* format) {
    std::size_t start = 0;
    // The comparison is <= so that text ending in a break gets one last round. "a\vb" gives a run,
    // a break and a run; "a\v" gives a run and a break, and its last round finds an empty piece at
    // the very end and stops.
    while (start <= all.size()) {
        std::size_t end = all.find(u'\v', start);
        std::u16string piece = all.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
        // Empty pieces next to a break get no run. The exception is text that is empty as a whole,
        // where one empty run is written so that the portion and its format are not lost.
        if (!piece.empty() || (end == std::u16string::npos && start == 0)) {
            xml.open("a:r");
            write_r_pr(xml, sink, format, "a:rPr");
            xml.open("a:t").text(utf16_to_utf8(piece)).close();
            xml.close();
        }
        if (end == std::u16string::npos) break;
        xml.open("a:br");
        // The break carries the portion's format as well. On reading, that equality is what lets
        // read_paragraph join the pieces into one portion again.
        write_r_pr(xml, sink, format, "a:rPr");
        xml.close();
        start = end + 1;
    }
}

// A field's id and the paragraph properties it holds (a:fld/a:pPr), as read.
constexpr const char* kFieldId = "fld/id";
constexpr const char* kFieldParagraph = "fld/pPr";

// `field_count` belongs to the caller and runs on through all paragraphs of a body. It is counted
// up for each field, also for one whose id was read, so a new id depends only on the field's place
// in the text.
void write_paragraph(XmlWriter& xml, PartSink& sink, gen::GenObject& paragraph, uint64_t& field_count) {
    xml.open("a:p");
    Gen p_format = model::get(paragraph, field::ParagraphFormat);
    if (p_format) write_p_pr(xml, sink, p_format.get(), "a:pPr");
    if (Gen portions = model::get(paragraph, field::Portions)) {
        for (const Gen& portion : text::items_of(*portions)) {
            Gen format = model::get(*portion, field::PortionFormat);
            if (Gen field = model::get(*portion, field::Field)) {
                Gen kind = model::property(*field, prop::Type);
                // a field's id is a GUID of its own (as read, which other parts may name); its
                // place in the part makes a new one unique
                char id[48];
                // The count fills the last twelve hex digits, so the first field of a body ends in
                // 000000000001. The buffer has room for the 38 characters and the end mark, and
                // for a count that needs all sixteen digits.
                std::snprintf(id, sizeof id, "{5A3C1E2B-0000-4000-8000-%012llX}",
                              static_cast<unsigned long long>(++field_count));
                std::string read_id = kept::noted(*field, kFieldId);
                xml.open("a:fld").attr("id", read_id.empty() ? std::string(id) : read_id);
                if (std::optional<std::string> type = kind ? text_value(*kind, prop::InternalString) : std::nullopt;
                    type && !type->empty())
                    xml.attr("type", *type);
                write_r_pr(xml, sink, format.get(), "a:rPr");
                // The field's own paragraph properties have to stand between its run properties
                // and its text. The text after them is written in one piece, not split into runs,
                // because a field holds a single a:t.
                kept::write(xml, sink, *field, kFieldParagraph);
                xml.open("a:t").text(utf16_to_utf8(text::portion_text(*portion))).close();
                xml.close();
                continue;
            }
            if (!mathtext::is_math_portion(*portion)) {
                write_runs(xml, sink, text::portion_text(*portion), format.get());
                continue;
            }
            // Office Math where it is read, its linear text elsewhere
            xml.open("mc:AlternateContent").attr("xmlns:mc", ns::mc);
            xml.open("mc:Choice").attr("xmlns:a14", ns::a14).attr("Requires", "a14").open("a14:m");
            // The first callback writes run properties for pieces of the formula: a piece's own
            // format where it has one, else the portion's. The second passes warnings on to the
            // sink. Both hold references to locals here, so they may only be called during this
            // call.
            write_math_paragraph(
                xml, *portion,
                [&](const gen::GenObject* own) { write_r_pr(xml, sink, own ? own : format.get(), "a:rPr"); },
                [&](const std::string& what) { sink.warn(what); });
            xml.close().close().open("mc:Fallback");
            write_runs(xml, sink, text::portion_text(*portion), format.get());
            xml.close().close();
        }
    }
    // Must be the last child of a:p, after the runs, fields and formulas.
    if (Gen end = model::get(paragraph, field::EndParagraphPortionFormat)) write_r_pr(xml, sink, end.get(), "a:endParaRPr");
    xml.close();
}

Gen new_portion(const std::u16string& content, const XmlNode& r_pr, PartSource& source) {
    auto portion = gen::make_object(text::kPortion);
    model::set(*portion, field::Text, content);
    // The format is asked for even when there is no a:rPr, in which case read_r_pr returns at
    // once. It is filled before the portion is handed back, because read_paragraph compares
    // formats to decide whether to join.
    Gen format = sub(*portion, prop::PortionFormat, text::kPortionFormat);
    read_r_pr(r_pr, source, *format);
    return portion;
}

void read_paragraph(const XmlNode& node, PartSource& source, gen::GenObject& paragraph) {
    if (XmlNode p_pr = node.child(ns::a, "pPr"))
        read_p_pr(p_pr, source, *sub(paragraph, prop::ParagraphFormat, text::kParagraphFormat));
    // A line break and the run after it join the portion before them when
    // their formats are the same: the writer splits a portion at its "\v"s.
    std::vector<gen::Value> items;
    Gen previous;
    std::u16string joined;  // the previous portion's text while runs join it, written once
    bool grown = false;     // whether runs joined it (else it holds its text already)
    // Writes the gathered text to the portion it belongs to, once, instead of setting it at each
    // joined run. It has to run before `previous` changes and again after the last child, or the
    // text joined so far would be lost.
    auto settle = [&] {
        if (previous && grown) model::set(*previous, field::Text, joined);
        grown = false;
    };
    bool after_break = false;
    auto joins = [&](const Gen& portion) {
        return previous && text::same_format(model::get(*previous, field::PortionFormat).get(), model::get(*portion, field::PortionFormat).get());
    };
    for (const XmlNode& child : node.children()) {
        std::string_view n = child.local_name();
        // A formula is in another namespace than the rest, so it has to be tested before the
        // namespace filter below. It forms a portion of its own, and clearing `previous` keeps a
        // following break from being joined to it.
        if (child.is(ns::a14, "m")) {
            settle();
            items.push_back(ObjectPtr(read_math_portion(
                child, [&](const XmlNode& r_pr, gen::GenObject& format) { read_r_pr(r_pr, source, format); })));
            previous = nullptr;
            joined.clear();
            after_break = false;
            continue;
        }
        if (child.namespace_uri() != ns::a) continue;
        if (n == "r" || n == "br") {
            bool line_break = n == "br";
            std::u16string content = line_break ? std::u16string(u"\v") : utf8_to_utf16(child.child(ns::a, "t").text());
            Gen portion = new_portion(content, child.child(ns::a, "rPr"), source);
            // Two plain runs in a row stay separate portions even with equal formats; only a
            // break, or the run right after one, may join. For "a", break, "b", "c" in one format,
            // the result is two portions, "a\vb" and "c".
            if ((line_break || after_break) && joins(portion)) {
                joined += content;
                grown = true;
            } else {
                settle();
                items.push_back(ObjectPtr(portion));
                previous = portion;
                // `content` was already copied into the portion by new_portion, so it can be moved
                // here. It becomes the start of the joined text should a break follow.
                joined = std::move(content);
            }
            after_break = line_break;
        } else if (n == "fld") {
            settle();
            Gen portion = new_portion(utf8_to_utf16(child.child(ns::a, "t").text()), child.child(ns::a, "rPr"), source);
            auto field = gen::make_object("Velmora.Dudeze.Field");
            auto type = gen::make_object("Velmora.Dudeze.FieldType");
            set_text(*type, prop::InternalString, child.attr("type").value_or(""));
            field->set(prop::Type, ObjectPtr(type));
            kept::note(*field, kFieldId, child.attr("id").value_or(""));
            if (XmlNode own = child.child(ns::a, "pPr")) kept::keep(*field, kFieldParagraph, {own}, source);
            model::set(*portion, field::Field, ObjectPtr(field));
            items.push_back(ObjectPtr(portion));
            // Nothing may join a field, as its text stands for a computed value. A break after it
            // therefore starts a new portion.
            previous = nullptr;
            joined.clear();
            after_break = false;
        } else if (n == "endParaRPr") {
            // Belongs to the paragraph and not to a portion, so it is read without settling or
            // touching the join in progress.
            read_r_pr(child, source, *sub(paragraph, prop::EndParagraphPortionFormat, text::kPortionFormat));
        } else if (n != "pPr") {
            source.warn("unsupported text element " + std::string(n) + " dropped");
        }
    }
    settle();
    text::portions_of(paragraph)->set_items(std::move(items));
}

// The fingerprint of a frame's paragraphs as written.
std::string text_fingerprint(const gen::GenObject& frame) {
    // Runs the paragraphs through write_paragraph itself, with a field count of its own starting
    // at 0, so equal text gives equal markup. It describes the model and not the bytes of the
    // file: reading and saving both compute it from the frame, and the results can be compared
    // directly.
    std::string markup = kept::guard_markup([&](XmlWriter& xml, PartSink& sink) {
        Gen list = model::get(frame, field::Paragraphs);
        uint64_t fields = 0;
        for (const Gen& paragraph : list ? text::items_of(*list) : std::vector<Gen>{})
            write_paragraph(xml, sink, *paragraph, fields);
    });
    return kept::fingerprint(Bytes(markup.begin(), markup.end()));
}

}  // namespace

void write_text_body(XmlWriter& xml, PartSink& sink, const gen::GenObject& frame, std::string_view element) {
    xml.open(element);
    Gen format = model::get(frame, field::TextFrameFormat);
    // Only text set to shrink needs a scale. For other autofit types neither the fingerprint nor
    // the drawn scale is worked out, and write_body_pr gets neither.
    const bool shrunk = format && model::find(*format, field::AutofitType) == en::TextAutofitType::Normal;
    // the scale a shrunk text was read with, while its text is as read
    std::string read;
    // The note is tested first because the fingerprint costs a full writing of the text. The scale
    // as read is used again only if the text gives the same fingerprint and the render layer also
    // agrees; `read` stays empty otherwise, which sends the work to the branch below.
    if (shrunk && !kept::noted(*format, kReadShrink).empty())
        if (std::string now = text_fingerprint(frame);
            now == kept::noted(*format, kReadShrink) && render::shrink_frame_as_read(frame))
            read = now;
    // else the scale a slide's shape is drawn at (a master's or layout's text is a sample)
    std::optional<render::Shrink> shrink;
    if (shrunk && read.empty())
        if (const auto* shape = dynamic_cast<const model::Shape*>(frame.owner());
            shape && shapes::slide_of(*shape) && shapes::slide_of(*shape)->type_name() == "Velmora.Dudeze.Slide") {
            // Only the size of the shape's frame matters for how far the text shrinks, so the box
            // is placed at 0, 0. A frame that is not owned by a shape, or whose shape is not on a
            // slide proper, gets no computed scale.
            shapes::Frame box = shapes::frame_of(*shape);
            shrink = render::text_shrink(*shape, render::Box{0, 0, box.width, box.height});
        }
    write_body_pr(xml, sink, format.get(), shrink ? &*shrink : nullptr, read);
    // Written even without a style, as an empty a:lstStyle between the body properties and the
    // first paragraph.
    write_text_style(xml, sink, format ? model::get(*format, field::TextStyle).get() : nullptr, "a:lstStyle");
    // a frame whose paragraphs were never read holds one empty paragraph
    Gen list = model::get(frame, field::Paragraphs);
    std::vector<Gen> paragraphs = list ? text::items_of(*list) : std::vector<Gen>{};
    // The schema asks for at least one paragraph in a text body.
    if (paragraphs.empty()) xml.leaf("a:p");
    uint64_t fields = 0;
    for (const Gen& paragraph : paragraphs) write_paragraph(xml, sink, *paragraph, fields);
    xml.close();
}

void read_text_body(const XmlNode& body, PartSource& source, gen::GenObject& frame) {
    // a bare a:bodyPr sets nothing: a frame without a format keeps none
    if (XmlNode body_pr = body.child(ns::a, "bodyPr"); !body_pr.bare() || model::get(frame, field::TextFrameFormat))
        read_body_pr(body_pr, source, frame);
    if (XmlNode list = body.child(ns::a, "lstStyle"); list && !list.children().empty()) {
        Gen format = sub(frame, prop::TextFrameFormat, text::kTextFrameFormat);
        read_text_style(list, source, *sub(*format, prop::TextStyle, text::kTextStyle));
    }
    std::vector<gen::Value> items;
    for (const XmlNode& p : body.children(ns::a, "p")) {
        // Counted before the paragraph is made, so that a document with a huge number of them is
        // charged as it is read and not at the end.
        ReadBudget::charge_objects();
        auto paragraph = gen::make_object(text::kParagraph);
        read_paragraph(p, source, *paragraph);
        items.push_back(ObjectPtr(paragraph));
    }
    // Keeps the rule that a frame has at least one paragraph, also when the body has none.
    if (items.empty()) items.push_back(ObjectPtr(gen::make_object(text::kParagraph)));
    // a new list takes the read paragraphs in place of the one a new frame starts with
    Gen list = model::get(frame, field::Paragraphs);
    if (!list) {
        list = gen::make_object(text::kParagraphs);
        model::set(frame, field::Paragraphs, ObjectPtr(list));
    }
    list->set_items(std::move(items));
    // a shrunk text's scale (fontScale, lnSpcReduction) kept with the text it was read with
    if (XmlNode fit = body.child(ns::a, "bodyPr").child(ns::a, "normAutofit")) {
        Gen format = sub(frame, prop::TextFrameFormat, text::kTextFrameFormat);
        // Has to come after the paragraphs are set, since the fingerprint is taken from the
        // frame's list. Taken any earlier it would describe the old text, and write_text_body
        // would not find it equal on saving.
        std::string read = text_fingerprint(frame);
        kept::note(*format, kReadShrink, read);
        // The fingerprint serves twice: as the note that write_text_body compares, and as the
        // guard for the attributes. The empty list keeps all attributes of a:normAutofit, as none
        // of them is written back from a property.
        kept::keep_attributes(*format, std::string(kReadShrink) + "@", fit, {}, read);
        // and with the size of the frame it was read in
        if (const auto* shape = dynamic_cast<const model::Shape*>(frame.owner())) {
            const shapes::Frame box = shapes::frame_of(*shape);
            model::set(*format, field::ReadShrinkWidth, box.width);
            model::set(*format, field::ReadShrinkHeight, box.height);
        }
    }
}

// Writes formatting without any text: a body with one paragraph that has properties but no runs.
// The portion format has no run to sit on, so it travels as the paragraph's a:defRPr, where
// read_text_properties looks for it.
void write_text_properties(XmlWriter& xml, PartSink& sink, const gen::GenObject& text_format, std::string_view element) {
    Gen paragraph = model::get(text_format, field::ParagraphFormat);
    Gen portion = model::get(text_format, field::PortionFormat);
    xml.open(element);
    write_body_pr(xml, sink, model::get(text_format, field::TextBlockFormat).get());
    xml.leaf("a:lstStyle").open("a:p");
    // the portion format as the paragraph's default run properties
    Gen p_pr = paragraph ? paragraph->copy_alone() : gen::make_object(text::kParagraphFormat);
    {
        // The portion format stays the property of `text_format`; the temporary paragraph format
        // only refers to it for the length of this call. The pause covers just this one
        // assignment. Working on a copy also keeps the caller's paragraph format unchanged.
        gen::OwnershipPause refers;
        model::set(*p_pr, field::DefaultPortionFormat, ObjectPtr(portion));
    }
    write_p_pr(xml, sink, p_pr.get(), "a:pPr");
    xml.open("a:endParaRPr").attr("lang", "en-US").close();
    xml.close().close();
}

void read_text_properties(const XmlNode& element, PartSource& source, gen::GenObject& text_format, const char* block_type,
                          const char* paragraph_type, const char* portion_type) {
    // Sets each property of `from` on the target. A property that the target holds and `from`
    // doesn't is left alone, so this merges and does not replace.
    auto move_into = [](const gen::GenObject& from, gen::GenObject& into) {
        for (const auto& [name, value] : from.properties()) into.set(name, value);
    };
    if (XmlNode body = element.child(ns::a, "bodyPr")) {
        // read_body_pr stores into a frame's TextFrameFormat, but the target here is a block
        // format of the type the caller names. A throwaway frame takes the result, and its
        // properties are then moved across.
        auto frame = gen::make_object(text::kTextFrame);
        read_body_pr(body, source, *frame);
        if (Gen format = model::get(*frame, field::TextFrameFormat)) move_into(*format, *sub(text_format, prop::TextBlockFormat, block_type));
    }
    XmlNode p_pr = element.child(ns::a, "p") ? element.child(ns::a, "p").child(ns::a, "pPr") : XmlNode{};
    if (!p_pr) return;
    auto read = gen::make_object(text::kParagraphFormat);
    read_p_pr(p_pr, source, *read);
    Gen portion = model::get(*read, field::DefaultPortionFormat);
    // Taken out so that it doesn't travel with the paragraph's own properties: it is the portion
    // format of the text as a whole and gets its own place in `text_format`.
    read->remove(prop::DefaultPortionFormat);
    if (portion) move_into(*portion, *sub(text_format, prop::PortionFormat, portion_type));
    // A new paragraph format serves as the yardstick, as it may hold values from the start. Only
    // if something read differs from it is a ParagraphFormat set, so text with nothing but run
    // properties doesn't gain one.
    auto fresh = gen::make_object(text::kParagraphFormat);
    bool any = false;
    for (const auto& [name, value] : read->properties()) any = any || !(fresh->get(name) == value);
    if (any) move_into(*read, *sub(text_format, prop::ParagraphFormat, paragraph_type));
}

// A null style still writes the empty element, which a:lstStyle and the master's styles rely on.
// Levels that are not set are skipped, and their absence leaves them to be inherited.
void write_text_style(XmlWriter& xml, PartSink& sink, const gen::GenObject* style, std::string_view element) {
    xml.open(element);
    if (style) {
        if (Gen defaults = model::get(*style, field::DefaultParagraphFormat)) write_p_pr(xml, sink, defaults.get(), "a:defPPr");
        for (int level = 1; level <= kStyleLevels; ++level) {
            std::string name = prop::Level + std::to_string(level);
            // The built element name is a temporary whose characters live until the end of this
            // statement, long enough for the call. They must not be stored beyond it.
            if (Gen format = model::property(*style, name.c_str()))
                write_p_pr(xml, sink, format.get(), ("a:lvl" + std::to_string(level) + "pPr").c_str());
        }
    }
    xml.close();
}

void read_text_style(const XmlNode& element, PartSource& source, gen::GenObject& style) {
    if (XmlNode defaults = element.child(ns::a, "defPPr"))
        read_p_pr(defaults, source, *sub(style, prop::DefaultParagraphFormat, text::kParagraphFormat));
    // Mirrors the writer: the number in the element name picks the property, so a:lvl3pPr goes to
    // Level3. A level that is absent asks for no format, which leaves it unset.
    for (int level = 1; level <= kStyleLevels; ++level) {
        std::string tag = "lvl" + std::to_string(level) + "pPr";
        if (XmlNode node = element.child(ns::a, tag.c_str()))
            read_p_pr(node, source, *sub(style, (prop::Level + std::to_string(level)).c_str(), text::kParagraphFormat));
    }
}

void write_text_styles(XmlWriter& xml, PartSink& sink, const gen::GenObject& master) {
    xml.open("p:txStyles");
    // All elements of the table are written, empty for a style the master does not have. That
    // keeps p:txStyles in its fixed sequence of title, body and other.
    for (const auto& [property, element] : kMasterStyles)
        write_text_style(xml, sink, model::property(master, property).get(), element);
    xml.close();
}

void read_text_styles(const XmlNode& styles, PartSource& source, gen::GenObject& master) {
    // Only the styles present in the file are asked for on the master; + 2 skips the "p:" of the
    // name, as the lookup gives the namespace separately.
    for (const auto& [property, element] : kMasterStyles)
        if (XmlNode node = styles.child(ns::p, element + 2))
            read_text_style(node, source, *sub(master, property, text::kTextStyle));
}

}  // namespace velmora::standin::ooxml
