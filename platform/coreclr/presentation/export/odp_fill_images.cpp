// Unused fill images of the package's pictures kept with their pictures.
#include "presentation/export/odp_fill_images.h"

#include "presentation/export/markup_text.h"
#include "presentation/export/odp_common.h"
#include "presentation/ooxml/kept_xml.h"

namespace velmora::standin::presentation::odf {

namespace {

namespace ox = velmora::standin::ooxml;
using ox::kept::kField;
using ox::kept::kRecord;

// Records: the name, the picture's base64, then each other attribute's qualified name and value.
constexpr const char* kNotedFillImages = "odf/package-fill-images";

}  // namespace

void note_package_fill_images(const ooxml::XmlNode& styles_root, const std::set<std::string>& used,
                              const ooxml::PackageReader& package, gen::GenObject& presentation,
                              const std::function<void(const std::string&, const std::vector<uint8_t>&)>& read) {
    std::string out;
    const ooxml::XmlNode list = styles_root.child(ns::office, "styles");
    for (const ooxml::XmlNode& image : list ? list.children(ns::draw, "fill-image") : std::vector<ooxml::XmlNode>{}) {
        const std::optional<std::string> name = image.attr("name", ns::draw), href = image.attr("href", ns::xlink);
        if (!name || !href || used.count("fill-image\n" + *name) || image.child(ns::office, "binary-data")) continue;
        const std::optional<std::string> part = ox::resolve_target("/styles.xml", *href);
        const std::optional<ox::Bytes> data = part ? package.find_part(*part) : std::nullopt;
        if (!data) continue;
        read(*part, *data);
        std::string entry = *name + kField + ox::base64(*data);
        for (const ox::XmlNode::Attribute& a : image.attributes()) {
            const char* prefix = prefix_of(a.ns_uri);
            if (!prefix || (a.ns_uri == ns::draw && a.local == "name") || (a.ns_uri == ns::xlink && a.local == "href"))
                continue;
            entry += kField + std::string(prefix) + ":" + a.local + kField + a.value;
        }
        ox::kept::add_record(out, entry);
    }
    ox::kept::note(presentation, kNotedFillImages, out);
}

std::vector<std::string> kept_fill_image_names(const gen::GenObject& presentation) {
    std::vector<std::string> out;
    for (const std::string& record : split(ox::kept::noted(presentation, kNotedFillImages), kRecord))
        out.push_back(split(record, kField)[0]);
    return out;
}

std::string kept_fill_images(const gen::GenObject& presentation,
                             const std::function<std::string(const std::vector<uint8_t>&)>& href) {
    std::string out;
    for (const std::string& record : split(ox::kept::noted(presentation, kNotedFillImages), kRecord)) {
        const std::vector<std::string> fields = split(record, kField);
        const std::optional<ox::Bytes> data = fields.size() >= 2 ? ox::from_base64(fields[1]) : std::nullopt;
        if (!data) continue;
        const std::string name = href(*data);
        out += "<draw:fill-image draw:name=\"" + exporting::escaped(fields[0]) + "\"";
        for (std::size_t i = 2; i + 1 < fields.size(); i += 2)
            if (!name.empty() || fields[i].rfind("xlink:", 0) != 0)
                out += " " + fields[i] + "=\"" + exporting::escaped(fields[i + 1]) + "\"";
        out += name.empty() ? "><office:binary-data>" + fields[1] + "</office:binary-data></draw:fill-image>"
                            : " xlink:href=\"" + exporting::escaped(name) + "\"/>";
    }
    return out;
}

}  // namespace velmora::standin::presentation::odf
