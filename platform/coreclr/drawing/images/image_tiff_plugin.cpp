// TIFF reading and writing through the plugin library (tiff_plugin.h).
#include "drawing/images/tiff_plugin.h"

#include "presentation/export/export_formats.h"
#include "runtime/plugin_library.h"

namespace velmora::standin::drawing {

// Forwards TIFF decoding, encoding and slide export to a plugin library through one table of
// functions. The table is fetched on the first call and kept in a static reference for the ones
// after. A TiffWriter owns the plugin's writer state from construction to destruction, and its
// pages and bytes pass through that state.
const TiffFunctions& tiff_functions() {
    static const TiffFunctions& table = plugin_functions<TiffFunctions>(kTiffPlugin);
    return table;
}

std::vector<std::shared_ptr<BitmapModel>> decode_tiff(const Bytes& data) { return tiff_functions().decode(data); }

struct TiffWriter::State {
    // Declared before `writer`, whose initialiser calls through it; members are initialised in
    // this order.
    const TiffFunctions& functions = tiff_functions();
    TiffWriterState* writer = functions.open_writer();
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { functions.close_writer(writer); }  // nothing that may throw
};

TiffWriter::TiffWriter() : m_state(std::make_unique<State>()) {}

TiffWriter::~TiffWriter() = default;

void TiffWriter::add_page(const BitmapModel& model, const TiffOptions& options) {
    tiff_functions().add_page(m_state->writer, model, options);
}

const Bytes& TiffWriter::bytes() const { return tiff_functions().bytes(m_state->writer); }

Bytes encode_tiff(const BitmapModel& model, const TiffOptions& options) {
    TiffWriter writer;
    writer.add_page(model, options);
    // The result is a copy, taken before the local writer and the buffer it owns are destroyed.
    return writer.bytes();
}

}  // namespace velmora::standin::drawing

namespace velmora::standin::presentation::exporting {

Bytes write_tiff(const gen::GenObject& presentation, const std::vector<int32_t>& slides, const gen::GenObject* options) {
    return drawing::tiff_functions().write_slides(presentation, slides, options);
}

}  // namespace velmora::standin::presentation::exporting
