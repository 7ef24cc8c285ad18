// What the presentation keeps of pictures and media: a stored picture
// (PPImage) holds its encoded bytes in its property "BinaryData", a medium
// (Audio, Video) in its "BinaryData" too, an SVG image its source in
// "SvgData" and "SvgContent". Width, height and content type are computed
// from the bytes; the decoded picture is cached on the object for whoever
// draws it (the slide renderer).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gen/shim_support.h"
#include "drawing/images/bitmap_model.h"
#include "drawing/images/png_stream.h"

namespace velmora::standin::media {

using Bytes = std::vector<uint8_t>;

constexpr const char* kPictureType = "Velmora.Dudeze.PPImage";
constexpr const char* kSvgType = "Velmora.Dudeze.SvgImage";
constexpr const char* kAudioType = "Velmora.Dudeze.Audio";
constexpr const char* kVideoType = "Velmora.Dudeze.Video";

// The encoded bytes an object keeps under "BinaryData" (empty: none).
Bytes binary_data(const gen::GenObject& object);

// Data read from a package may stay as the package stores it (PackedData):
// a stored picture's "BinaryData", an OLE object's "EmbeddedFileData". Its
// first read inflates it into the property with the unpacker it was given
// (which raises where the part is damaged).
using Unpacker = Bytes (*)(const Bytes& packed);
// A new object of `type` holding `packed` for `property`.
std::shared_ptr<gen::GenObject> packed_object(std::string_view type, const char* property, Bytes packed,
                                              Unpacker unpack);
// The packed bytes held for `property` while it holds none of its own (empty: none).
Bytes packed_data(const gen::GenObject& object, const char* property);
// The bytes under `property`, inflated for the caller alone while held packed.
Bytes stored_bytes(const gen::GenObject& object, const char* property);

// The SHA-256 digest of `data` (32 bytes): the content's identity.
std::string content_digest(const Bytes& data);

// The decoded picture of a stored picture (PPImage), decoded on first use
// once per content and cached while the budget holds it; null when its bytes
// are no image the decoders read. The model is shared: draw from it, do not
// change it.
std::shared_ptr<const drawing::BitmapModel> decoded_picture(const gen::GenObject& picture);

// A decoded picture with what documents embed in its place: the JPEG file
// it was decoded from (null: it is none), the compressed samples of the PNG
// file it was decoded from where a PDF image holds them (png_stream.h;
// null: none), and the hex digest of its
// content, which names the picture once however often it is drawn. A
// metafile also keeps its records played onto a recording surface of the
// model's size (drawn in place of the pixels), and what ended playing them
// early (empty: nothing).
struct DrawnPicture {
    std::shared_ptr<const drawing::BitmapModel> model;
    std::shared_ptr<const Bytes> jpeg;
    std::shared_ptr<const drawing::PngStream> png;
    std::string id;
    std::shared_ptr<cairo_surface_t> vectors;
    std::string metafile_problem;
};
DrawnPicture drawn_picture(const gen::GenObject& picture);
// Warns the operation drawing a metafile picture that a malformed record
// ended it early.
void warn_if_cut(const DrawnPicture& picture);


// The MIME type of image bytes, by their signature ("image/png"...).
std::string image_content_type(const Bytes& data);

// A new stored picture of `data`, checked by its header (by decoding it
// where its format has none that is checked): ArgumentException "Parameter
// is not valid." when the bytes are no image the decoders read.
std::shared_ptr<gen::GenObject> new_picture(Bytes data);
// A picture a document's file holds: checked as new_picture checks, but a
// metafile by its header alone (its records are played when it is drawn).
std::shared_ptr<gen::GenObject> read_picture(Bytes data);
// A new stored picture of `data` as a file holds it, kept whatever the
// decoders make of it (one they cannot read has no size and draws nothing).
std::shared_ptr<gen::GenObject> kept_picture(Bytes data);
// Whether `data` passes read_picture()'s check.
bool readable_picture(const Bytes& data);

// A new medium (Audio, or Video when `video`) of `data`, its content type
// read from the bytes' signature.
std::shared_ptr<gen::GenObject> new_medium(Bytes data, bool video);

// A new shape frame at `x`, `y` of `width` x `height` points (a control's),
// as shapes/ makes one, registered at load: ArgumentException for a place
// or size it refuses.
using FrameMaker = std::shared_ptr<gen::GenObject> (*)(double x, double y, double width, double height);
void register_frame_maker(FrameMaker make);
std::shared_ptr<gen::GenObject> new_frame(double x, double y, double width, double height);

// SVG source drawn as PNG bytes; ArgumentException when it is not SVG.
Bytes svg_to_png(const Bytes& svg);

// The custom XML parts of a presentation's custom data, then those of each
// of its pages, in the document's order of pages.
std::vector<ObjectPtr> all_custom_xml_parts(const gen::GenObject& presentation);

}  // namespace velmora::standin::media
