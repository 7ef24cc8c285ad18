// A deck's embedded fonts as a package holds them: p:embeddedFontLst of the
// presentation part, each font's file a font part (the bytes it was embedded
// from, or the installed font's file), and whether only the characters used
// are embedded as the presentation's saveSubsetFonts.
#include <fstream>
#include <iterator>

#include "presentation/fonts/font_files.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/ooxml/kept_xml.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/ooxml/xml.h"
#include "presentation/model/access.h"
#include "gen_ns_export_members.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace velmora::standin::ooxml::parts {
namespace {

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace rules = velmora::standin::enums::Velmora::Dudeze::Export;
using Gen = std::shared_ptr<gen::GenObject>;

std::vector<Gen> embedded_fonts(const gen::GenObject& presentation) {
    Gen manager = model::get(presentation, field::FontsManager);
    Gen list = manager ? model::get(*manager, field::EmbeddedFonts) : nullptr;
    return list ? model::objects(*list) : std::vector<Gen>{};
}

// The font's file: the bytes it was embedded from, else the installed font's.
Bytes font_file(const gen::GenObject& font, const std::u16string& name) {
    gen::Value held = font.get(prop::FontFile);
    if (auto* bytes = std::get_if<Bytes>(&held); bytes && !bytes->empty()) return *bytes;
    std::ifstream in(fonts::font_file(utf16_to_utf8(name)), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A font read is written back as its file's entry stood (its other styles'
// files, its panose and family) while it keeps its name and file.
std::string font_guard(const std::u16string& name, const Bytes& file) {
    return utf16_to_utf8(name) + " " + kept::fingerprint(file);
}

// Entries whose files the model does not read, kept on the presentation.
constexpr const char* kUnreadFonts = "embeddedFontLst";

}  // namespace

bool embeds_fonts(const gen::GenObject& presentation) {
    return !embedded_fonts(presentation).empty() || kept::holds(presentation, kUnreadFonts);
}

bool subset_fonts(const gen::GenObject& presentation) {
    for (const Gen& font : embedded_fonts(presentation)) {
        gen::Value rule = font->get(prop::EmbedFontRule);
        if (auto* value = std::get_if<int64_t>(&rule); value && *value == rules::EmbedFontCharacters::All) return false;
    }
    return true;
}

void write_embedded_fonts(XmlWriter& xml, PartSink& sink, const gen::GenObject& presentation) {
    bool open = false;
    for (const Gen& font : embedded_fonts(presentation)) {
        std::optional<std::u16string> name = fonts::font_name_of(font.get());
        Bytes data = name ? font_file(*font, *name) : Bytes{};
        if (data.empty()) {
            sink.warn("an embedded font whose file is not at hand is not written");
            continue;
        }
        if (!open) xml.open("p:embeddedFontLst");
        open = true;
        if (kept::write(xml, sink, *font, "embeddedFont", font_guard(*name, data))) continue;
        std::string id = sink.add_part("/ppt/fonts/font", ".fntdata", ct::font_data, rel::font,
                                       [&](PartSink&) { return data; });
        xml.open("p:embeddedFont");
        xml.open("p:font").attr("typeface", utf16_to_utf8(*name)).close();
        xml.open("p:regular").attr("r:id", id).close();
        xml.close();
    }
    if (!open && kept::holds(presentation, kUnreadFonts)) {
        xml.open("p:embeddedFontLst");
        open = true;
    }
    kept::write(xml, sink, presentation, kUnreadFonts);
    if (open) xml.close();
}

void read_embedded_fonts(const XmlNode& root, PartSource& source, gen::GenObject& presentation) {
    XmlNode list = root.child(ns::p, "embeddedFontLst");
    if (!list) return;
    const int64_t rule = root.bool_attr("saveSubsetFonts").value_or(false) ? rules::EmbedFontCharacters::OnlyUsed
                                                                            : rules::EmbedFontCharacters::All;
    Gen manager = model::collection(presentation, prop::FontsManager, "Velmora.Dudeze.FontsManager");
    Gen fonts_list = model::collection(*manager, prop::EmbeddedFonts, fonts::kEmbeddedFontList);
    std::vector<XmlNode> unread;
    for (const XmlNode& embedded : list.children(ns::p, "embeddedFont")) {
        std::optional<std::string> name = embedded.child(ns::p, "font").attr("typeface");
        std::optional<std::string> id = embedded.child(ns::p, "regular").attr("id", ns::r);
        std::optional<Bytes> data = id ? source.related_part(*id) : std::nullopt;
        if (!name || name->empty() || !data || fonts::families_in_bytes(data->data(), data->size()).empty()) {
            source.warn("an embedded font without a font file it can read is not read");
            unread.push_back(embedded);
            continue;
        }
        Gen font = fonts::new_font_data(utf8_to_utf16(*name));
        model::set(*font, field::EmbedFontRule, rule);
        kept::keep(*font, "embeddedFont", {embedded}, source, font_guard(utf8_to_utf16(*name), *data));
        model::set(*font, field::FontFile, std::move(*data));
        fonts_list->add_item(ObjectPtr(font));
    }
    kept::keep(presentation, kUnreadFonts, unread, source);
}

}  // namespace velmora::standin::ooxml::parts
