// The stand-in's System.Drawing.ToolboxBitmapAttribute: the image file it
// names, read as a toolbox reads it (16 by 16, or 32 by 32 when large); no
// image (null) when there is no file or it cannot be read as an image.
#include <string>

#include "drawing/images/image_files.h"
#include "drawing/images/image_load.h"
#include "gen_images_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
namespace d = velmora::standin::drawing;
using velmora::standin::Call;
using velmora::standin::DotNetException;

constexpr const char* kToolboxBitmapType = "System.Drawing.ToolboxBitmapAttribute";
constexpr int32_t kSmall = 16, kLarge = 32;

void* image_of(void* handle, bool large) {
    gs::Value file = gs::self(handle)->get("ImageFile");
    const auto* path = std::get_if<std::u16string>(&file);
    if (!path) return nullptr;
    gs::StringArg arg{static_cast<int32_t>(path->size()), 2, path->data()};
    std::shared_ptr<d::BitmapModel> model;
    try {
        void* loaded = d::load_bitmap(d::read_file(&arg, "imageFile"));
        model = d::bitmap_model(loaded);
        velmora::standin::free_handle(loaded);
    } catch (const DotNetException&) {
        return nullptr;  // .NET hands out no image for a file it cannot read
    }
    int32_t side = large ? kLarge : kSmall;
    if (model->width() != side || model->height() != side) model = d::scaled(*model, side, side);
    return d::new_image(d::kBitmapType, model);
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::ToolboxBitmapAttribute {
void* ctor_000_ToolboxBitmapAttribute(Call&, const gs::StringArg* image_file) {
    void* object = gs::new_object(kToolboxBitmapType);
    if (image_file && image_file->length >= 0) gs::set_str(object, "ImageFile", image_file);
    return object;
}
void* call_000_GetImage(Call&, void* handle, const gs::VariantArg*) { return image_of(handle, false); }
void* call_001_GetImage(Call&, void* handle, const gs::VariantArg*, bool large) { return image_of(handle, large); }
}  // namespace velmora::standin::delegates::System::Drawing::ToolboxBitmapAttribute
