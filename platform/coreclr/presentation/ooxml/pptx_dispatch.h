// Which bytes a presentation is saved as and read from: PresentationML
// packages for the Office Open XML presentation formats, the stand-in's own
// document for the others and for every encrypted presentation.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "presentation/document/package_io.h"
#include "presentation/document/presentation_model.h"
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml {

// The main part's content type of a SaveFormat value written as a package
// (null: not one).
const char* package_content_type(int32_t save_format);
// The LoadFormat value of a package whose main part has `content_type`.
int64_t load_format_of(const std::string& content_type);

// The package with the given main content type; `conformance` is a
// Conformance value of the save options (strict writes the strict namespaces).
Bytes write_package(const gen::GenObject& presentation, const std::string& main_content_type, bool strict = false,
                    const Warn& warn = {});

// What a save writes: a package for its formats unless the presentation is
// encrypted, else the stand-in's own document. `options` may be null.
// Without `warn`, warnings go to the running operation's warning callback.
Bytes saved_bytes(const gen::GenObject& presentation, int32_t save_format, const gen::GenObject* options,
                  const Warn& warn = {});

// A presentation from its bytes: a zip package as PresentationML, anything
// else as the stand-in's own document (warnings as for saved_bytes).
std::shared_ptr<gen::GenObject> read_presentation(const Bytes& data, const std::u16string& password,
                                                  const Warn& warn = {});

// The LoadFormat of bytes a presentation may be read from, and whether they
// are one the stand-in reads (its own document or a package).
using presentation::Sniffed;
Sniffed sniff(const Bytes& data);

// The OpenDocument presentations export/ reads (export/odp.h), registered
// at load: what bytes of one of their forms, or a zip open already, are
// (nullopt: none of them), whether bytes start as a flat document does, and
// the presentation read from them or from the zip (of `size` bytes).
class PackageReader;
struct OpenDocuments {
    std::optional<Sniffed> (*sniff)(const Bytes& data);
    std::optional<Sniffed> (*sniff_package)(const PackageReader& package);
    bool (*may_be_flat)(const Bytes& data);
    std::shared_ptr<gen::GenObject> (*read)(const Bytes& data, const Warn& warn);
    std::shared_ptr<gen::GenObject> (*read_package)(const PackageReader& package, std::size_t size, const Warn& warn);
};
void register_open_documents(const OpenDocuments& documents);

}  // namespace velmora::standin::ooxml
