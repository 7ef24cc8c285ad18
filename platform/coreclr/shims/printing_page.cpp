// The pages a print job draws on: a bitmap the size of the page, one pixel
// per hundredth of an inch, and a Graphics over it (printing.h).
#include "bitmap_model.h"
#include "printing.h"
#include "surface_model.h"

namespace velmora::standin::printing {

ObjectPtr new_page_image(int32_t width, int32_t height) {
    auto model = drawing::new_bitmap_model(width, height, drawing::kFormat32bppArgb);
    model->dpi_x = model->dpi_y = 100;
    return std::make_shared<drawing::BitmapObject>(std::move(model));
}

ObjectPtr graphics_on(const ObjectPtr& image) {
    auto bitmap = std::dynamic_pointer_cast<drawing::BitmapObject>(image);
    if (!bitmap) throw_null_reference();
    return std::make_shared<drawing::GraphicsObject>(bitmap->model);
}

}  // namespace velmora::standin::printing
