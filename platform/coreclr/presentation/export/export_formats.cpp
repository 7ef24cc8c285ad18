// The table of export formats the stand-in renders.
#include "presentation/export/export_formats.h"

#include <iterator>

namespace velmora::standin::presentation::exporting {

namespace {

struct ExportFormat {
    int32_t format;  // SaveFormat value of the stand-in's enumeration
    Writer write;
};

constexpr ExportFormat kFormats[] = {
    {8020, &write_pdf},  // PDF
};

}  // namespace

Writer writer_for(int32_t format) {
    for (const ExportFormat& entry : kFormats)
        if (entry.format == format) return entry.write;
    return nullptr;
}

}  // namespace velmora::standin::presentation::exporting
