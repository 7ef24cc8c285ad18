// What the media shims share: the slide shims' call helpers (guarded bodies,
// interface arguments and results, .NET's argument errors) and the byte
// sources of pictures.
#pragma once

#include <string>
#include <string_view>

#include "presentation/media/media_model.h"
#include "presentation/calls/calls.h"

namespace velmora::standin::media {

namespace gs = velmora::standin::gen;
using Gen = std::shared_ptr<gen::GenObject>;
using Out = gen::ObjectOutArg;
using slides::argument;
using slides::guarded;
using slides::null_argument;
using slides::required;
using slides::set_result;

// A copy of a byte[] argument (the buffer is lent for the call only);
// ArgumentNullException naming `parameter` for null.
Bytes bytes_of(const gs::BytesArg* data, const char* parameter);
// The bytes a drawing image is stored as: its own format, PNG for one made
// in memory; ArgumentNullException for null.
Bytes image_bytes(void* image);
// The SVG source an SvgImage keeps.
Bytes svg_bytes(const gen::GenObject& svg);
// An ASCII text as .NET's UTF-16.
std::u16string utf16(std::string_view ascii);
// A stream or collection result: the object by a new handle.
void set_object(gs::CollectionOutArg* out, const ObjectPtr& object);
// RemoveAt of a list: ArgumentOutOfRangeException outside it.
void remove_at(Call& call, void* handle, int32_t index);

}  // namespace velmora::standin::media
