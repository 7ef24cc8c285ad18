// The stand-in's raster images: one cairo image surface (ARGB32) per image,
// with what .NET keeps beside the pixels (pixel format, resolution, the
// format it was read from, frames). Images, bitmaps, icons and metafiles are
// .NET objects that hold such a model; drawing code reaches it from a handle.
//
// cairo keeps premultiplied pixels, .NET's 32bppArgb straight ones: beside
// the surface the model keeps the straight colour last set at each pixel,
// which is that pixel's colour for as long as the surface still holds its
// premultiplied form there (drawing that changes the pixel makes the
// surface's colour the pixel's). Reads and writes stay exact and O(1), and
// drawing works on the surface as it is.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "runtime/interop.h"
#include "drawing/paint/drawing_paint.h"
#include "drawing/values/drawing_values.h"

namespace velmora::standin::drawing {

// PixelFormat and RotateFlipType values as the stand-in's enumerations give
// them (their member positions).
namespace pixel_format {
constexpr int32_t kFormat24bppRgb = 15;
constexpr int32_t kFormat32bppRgb = 16;
constexpr int32_t kFormat32bppArgb = 17;
constexpr int32_t kFormat32bppPArgb = 18;
constexpr int32_t kMax = 22;
// Bits per pixel (0 for the flag members), alpha, premultiplied alpha,
// indexed, extended, canonical.
int32_t bits(int32_t format);
bool has_alpha(int32_t format);
bool is_indexed(int32_t format);
bool is_extended(int32_t format);
bool is_canonical(int32_t format);
bool is_pixel_format(int32_t format);  // a FORMAT_* member
}  // namespace pixel_format

// What an image was read from or is saved as: the ImageFormat members.
enum class RawFormat { memory_bmp, bmp, emf, wmf, gif, jpeg, png, tiff, exif, icon };

struct BitmapModel {
    // A transparent image; ArgumentException "Parameter is not valid." for a
    // size that is not positive or too large.
    BitmapModel(int32_t width, int32_t height);
    BitmapModel(const BitmapModel& other);  // a deep copy of the pixels
    BitmapModel& operator=(const BitmapModel&) = delete;
    ~BitmapModel();

    cairo_surface_t* surface;  // CAIRO_FORMAT_ARGB32, premultiplied
    int32_t pixel_format = pixel_format::kFormat32bppArgb;
    float dpi_x = 96.0f, dpi_y = 96.0f;
    RawFormat raw_format = RawFormat::memory_bmp;
    int32_t frames = 1;
    bool locked = false;

    int32_t width() const;
    int32_t height() const;
    // Straight (not premultiplied) ARGB; ArgumentOutOfRangeException outside.
    // A 32bppPArgb image keeps only the premultiplied colour, as .NET does.
    uint32_t get_pixel(int32_t x, int32_t y) const;
    void set_pixel(int32_t x, int32_t y, uint32_t argb);
    // The rows of the surface, after cairo_surface_flush.
    uint8_t* data() const;
    int32_t stride() const;
    void mark_dirty();

    // The straight ARGB last set at each pixel, row after row (width per
    // row); code that moves pixels of the surface moves these with them.
    std::vector<uint32_t> straight;
};

struct MultiFrameSave;  // image_tiff_pages.cpp

// A System.Drawing.Image of any class (Bitmap, Icon, Metafile): a .NET object
// with properties (tag, palette ...) and its current image.
class ImageObject : public gen::GenObject {
public:
    ImageObject(std::string type_name, std::shared_ptr<BitmapModel> model);
    ImageObject(const ImageObject& other);  // copies the pixels
    ObjectPtr clone() const override;

    std::shared_ptr<BitmapModel> model;
    // An icon's images or a GIF's frames, the current one among them.
    std::vector<std::shared_ptr<BitmapModel>> images;
    // Image.Tag, as .NET holds a System.Object; a clone starts without one.
    interop::Value tag;
    // The image's own copies of its PropertyItems, in the order set (a clone
    // copies them).
    std::vector<ObjectPtr> property_items;
    // The multi-frame file a save with SaveFlag MultiFrame began (a clone
    // starts without one).
    std::shared_ptr<MultiFrameSave> multi_frame_save;
};

constexpr const char* kBitmapType = "System.Drawing.Bitmap";
constexpr const char* kIconType = "System.Drawing.Icon";
constexpr const char* kMetafileType = "System.Drawing.Imaging.Metafile";

void* new_image(const char* type_name, std::shared_ptr<BitmapModel> model);
// An image of several frames, the first one current.
void* new_image(const char* type_name, std::vector<std::shared_ptr<BitmapModel>> frames);
// The image behind a handle (NullReferenceException, or InvalidCastException
// for another object).
std::shared_ptr<ImageObject> image_object(void* handle);
// The model of the Image, Bitmap, Icon or Metafile behind a handle.
std::shared_ptr<BitmapModel> bitmap_model(void* handle);

}  // namespace velmora::standin::drawing
