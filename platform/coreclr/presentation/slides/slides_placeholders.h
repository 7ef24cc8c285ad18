// The placeholders a new master and its layouts carry, by layout type, and
// the ones a slide made on a layout takes from it.
#pragma once

#include <cstdint>
#include <memory>

#include "gen/shim_support.h"

namespace velmora::standin::slides {

// Puts a new master's placeholders (title, body, date, footer, slide number) in its shapes.
void add_master_placeholders(gen::GenObject& master);
// Puts the placeholders of a layout of SlideLayoutType `layout_type` in its shapes.
void add_layout_placeholders(gen::GenObject& layout, int64_t layout_type);
// Copies of the layout's placeholders a new slide on it holds (not its date,
// footer and slide number), filling the same slots; null when there are none.
std::shared_ptr<gen::GenObject> slide_placeholders(const gen::GenObject& layout);

}  // namespace velmora::standin::slides
