// The pages a print job draws on: a bitmap the size of the page, one pixel
// per hundredth of an inch, and a Graphics over it (printing.h).
#include "drawing/images/bitmap_model.h"
#include "drawing/printing/printing.h"
#include "drawing/surface/surface_model.h"

namespace velmora::standin::printing {

ObjectPtr new_page_image(int32_t width, int32_t height) {
    auto model = std::make_shared<drawing::BitmapModel>(width, height);
    model->dpi_x = model->dpi_y = 100;
    return std::make_shared<drawing::ImageObject>(drawing::kBitmapType, std::move(model));
}

ObjectPtr graphics_on(const ObjectPtr& image) {
    auto bitmap = std::dynamic_pointer_cast<drawing::ImageObject>(image);
    if (!bitmap) throw_null_reference();
    return std::make_shared<drawing::GraphicsObject>(bitmap->model);
}

}  // namespace velmora::standin::printing
