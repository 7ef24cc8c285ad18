// The pixels of a System.Drawing.Bitmap as the stand-in's .NET side holds
// them: one cairo image surface (ARGB32, premultiplied) with the bitmap's
// pixel format and resolution. What renders into a bitmap draws on that
// surface; get_pixel and set_pixel speak .NET's unpremultiplied ARGB.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "../standin.h"

namespace velmora::standin::drawing {

constexpr int32_t kFormat32bppArgb = 2498570;  // PixelFormat.Format32bppArgb

struct BitmapModel {
    BitmapModel(int32_t width, int32_t height, int32_t pixel_format);
    BitmapModel(const BitmapModel&) = delete;
    BitmapModel& operator=(const BitmapModel&) = delete;
    ~BitmapModel();

    cairo_surface_t* surface = nullptr;
    int32_t width = 0, height = 0;
    int32_t pixel_format = kFormat32bppArgb;
    float dpi_x = 96, dpi_y = 96;

    // 0xAARRGGBB; the caller checks the coordinates.
    uint32_t get_pixel(int32_t x, int32_t y) const;
    void set_pixel(int32_t x, int32_t y, uint32_t argb);
};

// A Bitmap object of this side: its model, shared with what draws on it.
class BitmapObject : public Object {
public:
    explicit BitmapObject(std::shared_ptr<BitmapModel> model);
    ObjectPtr clone() const override;
    std::shared_ptr<BitmapModel> model;
};

// The model of the bitmap behind a handle; null for a null handle or an
// object that is not a bitmap.
std::shared_ptr<BitmapModel> bitmap_model(void* handle);

// A new bitmap of that size, as .NET checks it: ArgumentException
// "Parameter is not valid." for a size that is not positive or too large.
std::shared_ptr<BitmapModel> new_bitmap_model(int32_t width, int32_t height, int32_t pixel_format);

}  // namespace velmora::standin::drawing
