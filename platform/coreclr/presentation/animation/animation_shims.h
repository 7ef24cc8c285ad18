// The names the animation shims share, and the count and item reads of the
// collections whose items are a generated object's own.
#pragma once

#include "presentation/animation/animation_model.h"
#include "presentation/calls/calls.h"

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::deref;
using velmora::standin::free_handle;
using velmora::standin::make_handle;
namespace an = velmora::standin::animation;
namespace gs = velmora::standin::gen;
namespace sl = velmora::standin::slides;

namespace velmora::standin::animation {

// Item `index` of `items` (status 0), or status 2 outside them.
int32_t item_of(const std::vector<Gen>& items, int32_t index, Out* out);
// Count and item reads of a collection's own items.
int32_t count_of(Call& call, void* handle);
int32_t item_at(Call& call, void* handle, int32_t index, Out* out);

}  // namespace velmora::standin::animation
