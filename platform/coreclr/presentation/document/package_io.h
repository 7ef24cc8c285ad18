// The packages a presentation is read from and saved as, as ooxml/ registers
// their reading and writing at load (ooxml/pptx_dispatch.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "presentation/document/presentation_model.h"

namespace velmora::standin::presentation {

// The LoadFormat of bytes a presentation may be read from, and whether they
// are one the stand-in reads (its own document or a package).
struct Sniffed {
    bool readable = false;
    bool package = false;
    bool encrypted = false;
    int64_t load_format = 0;
    std::string content_type;  // a package's main part's
};

// A presentation from its bytes; the bytes a save writes in SaveFormat
// `save_format` (`options` may be null); what bytes hold; the package with
// the given main content type. Warnings go to the running operation's
// warning callback.
struct PackageIo {
    std::shared_ptr<gen::GenObject> (*read)(const Bytes& data, const std::u16string& password);
    Bytes (*save)(const gen::GenObject& presentation, int32_t save_format, const gen::GenObject* options);
    Sniffed (*sniff)(const Bytes& data);
    Bytes (*write_package)(const gen::GenObject& presentation, const std::string& main_content_type);
};
void register_package_io(const PackageIo& io);
const PackageIo& package_io();

}  // namespace velmora::standin::presentation
