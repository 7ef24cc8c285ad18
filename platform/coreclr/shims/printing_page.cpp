// The pages a print job draws on: an image the size of the page and a
// Graphics over it (printing.h).
#include "printing.h"

namespace velmora::standin::printing {

ObjectPtr new_page_image(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) throw DotNetException{"System.ArgumentException", "Parameter is not valid."};
    auto image = std::make_shared<gs::GenObject>("System.Drawing.Bitmap");
    image->set("Width", int64_t{width});
    image->set("Height", int64_t{height});
    return image;
}

ObjectPtr graphics_on(const ObjectPtr& image) {
    auto graphics = std::make_shared<gs::GenObject>(kGraphicsType);
    graphics->set("Image", image);
    return graphics;
}

}  // namespace velmora::standin::printing
