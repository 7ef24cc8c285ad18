// Saving and loading through PresentationML packages or the own document.
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx_dispatch.h"

#include <iterator>

#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/document/export_writers.h"
#include "presentation/warnings/warnings.h"
#include "gen_ns_export_members.h"
#include "gen_presentation_enums_delegates.h"
#include "standin.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::ooxml {

namespace {

namespace save = velmora::standin::enums::Velmora::Dudeze::Export;
namespace load = velmora::standin::enums::Velmora::Dudeze;

// A package format: its SaveFormat and LoadFormat members and its main
// part's content type.
struct PackageFormat {
    int64_t save_format;
    int64_t load_format;
    const char* content_type;
};

constexpr PackageFormat kPackageFormats[] = {
    {save::SaveFormat::Pptx, load::LoadFormat::Pptx, ct::presentation_main},
    {save::SaveFormat::Ppsx, load::LoadFormat::Ppsx, ct::slideshow_main},
    {save::SaveFormat::Potx, load::LoadFormat::Potx, ct::template_main},
    {save::SaveFormat::Pptm, load::LoadFormat::Pptm, ct::macro_presentation_main},
    {save::SaveFormat::Ppsm, load::LoadFormat::Ppsm, ct::macro_slideshow_main},
    {save::SaveFormat::Potm, load::LoadFormat::Potm, ct::macro_template_main},
};

OpenDocuments open_documents{};

// What a package does not hold or a reader does not take in, sent to the
// warning callback of the operation's options when no one else listens.
Warn or_callback(const Warn& warn) {
    if (warn) return warn;
    return [](std::string_view what) {
        warnings::warn(warnings::current(), warnings::Type::data_loss, what);
    };
}

}  // namespace

const char* package_content_type(int32_t save_format) {
    for (const PackageFormat& f : kPackageFormats)
        if (f.save_format == save_format) return f.content_type;
    return nullptr;
}

int64_t load_format_of(const std::string& content_type) {
    for (const PackageFormat& f : kPackageFormats)
        if (content_type == f.content_type) return f.load_format;
    return load::LoadFormat::Pptx;
}

Bytes saved_bytes(const gen::GenObject& presentation, int32_t save_format, const gen::GenObject* options,
                  const Warn& warn) {
    const char* content_type = package_content_type(save_format);
    // An encrypted presentation keeps its sealed form: a package would hold it in the clear.
    if (!content_type || !presentation::encryption_password(presentation).empty())
        return presentation::write_document(presentation);
    bool strict = presentation::exporting::option_integer(options, prop::Conformance, save::Conformance::Ecma376_2006) ==
                  save::Conformance::Iso29500_2008_Strict;
    return write_package(presentation, content_type, strict, or_callback(warn));
}

std::shared_ptr<gen::GenObject> read_presentation(const Bytes& data, const std::u16string& password,
                                                  const Warn& warn) {
    if (is_zip(data)) {
        // One opening of the zip tells an OpenDocument package from a PresentationML one and reads it.
        LoadBudget budget(data.size());
        PackageReader package(data, PackageReader::InPlace{}, {}, Packaging::either);
        if (!package.opc() && open_documents.sniff_package(package))
            return open_documents.read_package(package, data.size(), or_callback(warn));
        return read_pptx(package, data.size(), or_callback(warn));
    }
    if (open_documents.sniff(data)) return open_documents.read(data, or_callback(warn));
    return presentation::read_document(data, password);
}

void register_open_documents(const OpenDocuments& documents) { open_documents = documents; }

Sniffed sniff(const Bytes& data) {
    Sniffed out;
    if (is_zip(data)) {
        out.readable = out.package = true;
        out.load_format = load::LoadFormat::Pptx;
        out.content_type = kPackageFormats[0].content_type;
        try {
            PackageReader reader(data, {}, Packaging::either);
            if (!reader.opc()) return open_documents.sniff_package(reader).value_or(out);
            if (auto main = parts::main_part(reader)) {
                out.content_type = reader.content_type(*main);
                out.load_format = load_format_of(out.content_type);
            }
        } catch (const DotNetException&) {
            // a damaged package: it says nothing more of itself
        }
        return out;
    }
    if (std::optional<Sniffed> odf = open_documents.sniff(data)) return *odf;
    // a header alone that opens as XML may be a flat document: the whole file decides
    if (data.size() <= presentation::kDocumentHeaderBytes && open_documents.may_be_flat(data)) {
        out.readable = true;
        out.load_format = load::LoadFormat::Fodp;
        return out;
    }
    presentation::DocumentInfo own = presentation::inspect_document(data);
    out.readable = own.ours;
    out.encrypted = own.encrypted;
    out.load_format = own.ours ? load::LoadFormat::Pptx : load::LoadFormat::Unknown;
    return out;
}

namespace {

// Presentation.Save and the loads read and write through these.
const bool package_io_registered = (presentation::register_package_io({
    [](const Bytes& data, const std::u16string& password) { return read_presentation(data, password); },
    [](const gen::GenObject& presentation, int32_t save_format, const gen::GenObject* options) {
        return saved_bytes(presentation, save_format, options);
    },
    &sniff,
    [](const gen::GenObject& presentation, const std::string& main_content_type) {
        return write_package(presentation, main_content_type);
    },
}), true);

}  // namespace

}  // namespace velmora::standin::ooxml
