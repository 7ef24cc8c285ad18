// The helpers the media shims share (media_shims.h).
#include "presentation/media/media_shims.h"
#include "drawing/images/image_files.h"
#include "presentation/calls/calls.h"

namespace velmora::standin::media {

namespace d = velmora::standin::drawing;

Bytes bytes_of(const gs::BytesArg* data, const char* parameter) {
    // A negative length marks a null array and raises. Zero is an empty array and gives empty
    // bytes, which the caller must judge.
    if (!data || data->length < 0) null_argument(parameter);
    const auto* bytes = static_cast<const uint8_t*>(data->data);
    return Bytes(bytes, bytes + data->length);
}

Bytes image_bytes(void* image) {
    if (!image) null_argument("image");
    std::shared_ptr<d::ImageObject> object = d::image_object(image);
    // The pixels are encoded from the model on each call, not copied from the original file.
    return d::encode(*object->model, object->model->raw_format, 75);
}

// Widens byte by byte, so anything beyond ASCII would come out wrong.
std::u16string utf16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

void set_object(gs::CollectionOutArg* out, const ObjectPtr& object) {
    out->kind = 0;
    out->type_key = object->type_key();
    out->value = make_handle(object);
}

void remove_at(Call& call, void* handle, int32_t index) {
    guarded(call, [&] {
        auto list = gs::self(handle);
        // Must precede the cast below, which would turn a negative index such as -1 into a huge
        // position.
        slides::check_index(index, list->item_count(), false);
        list->erase_item(static_cast<std::size_t>(index));
    });
}

}  // namespace velmora::standin::media
