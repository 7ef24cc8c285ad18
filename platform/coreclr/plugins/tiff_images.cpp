// TIFF files through libtiff (drawing/images/tiff_plugin.h). A plugin
// library: the runtime loads it, and libtiff with its codecs, on the first
// TIFF file it reads or writes.
#include "drawing/images/tiff_plugin.h"

namespace velmora::standin::drawing {

namespace {

const TiffFunctions kFunctions{tiff_plugin::decode,       tiff_plugin::open_writer,  tiff_plugin::add_page,
                               tiff_plugin::bytes,        tiff_plugin::close_writer, tiff_plugin::write_slides};

}  // namespace

}  // namespace velmora::standin::drawing

extern "C" const velmora::standin::drawing::TiffFunctions* velmora_plugin_functions() {
    return &velmora::standin::drawing::kFunctions;
}
