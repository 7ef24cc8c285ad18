// TIFF files read and written by libtiff, in a plugin library
// (runtime/plugin_library.h) loaded with the first TIFF file read or
// written, so that a process that touches none does not load libtiff and the
// codecs it links.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/images/image_codecs.h"
#include "gen/shim_support.h"

namespace velmora::standin::drawing {

// A TIFF file being written, page after page (TiffWriter).
struct TiffWriterState;

// The plugin library and the table it returns (plugin_functions).
inline constexpr char kTiffPlugin[] = "libcoreclr_tiff.so";
struct TiffFunctions {
    std::vector<std::shared_ptr<BitmapModel>> (*decode)(const Bytes& data);
    TiffWriterState* (*open_writer)();
    void (*add_page)(TiffWriterState* writer, const BitmapModel& model, const TiffOptions& options);
    // The file so far: a whole TIFF file after each page.
    const Bytes& (*bytes)(TiffWriterState* writer);
    void (*close_writer)(TiffWriterState* writer);
    // The presentation's chosen slides as TIFF pages (presentation::exporting::write_tiff).
    Bytes (*write_slides)(const gen::GenObject& presentation, const std::vector<int32_t>& slides,
                          const gen::GenObject* options);
};

// The plugin's table, loading it on first use (System.DllNotFoundException
// when it is missing).
const TiffFunctions& tiff_functions();

// What the plugin's table holds, defined in the plugin only.
namespace tiff_plugin {
std::vector<std::shared_ptr<BitmapModel>> decode(const Bytes& data);
TiffWriterState* open_writer();
void add_page(TiffWriterState* writer, const BitmapModel& model, const TiffOptions& options);
const Bytes& bytes(TiffWriterState* writer);
void close_writer(TiffWriterState* writer);
Bytes write_slides(const gen::GenObject& presentation, const std::vector<int32_t>& slides,
                   const gen::GenObject* options);
}  // namespace tiff_plugin

}  // namespace velmora::standin::drawing
