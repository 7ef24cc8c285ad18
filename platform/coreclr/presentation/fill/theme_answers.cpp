// What the theme shims ask of the colour and fill models, registered with
// theme/theme_model.h at load.
#include <vector>

#include "drawing/values/drawing_values.h"
#include "presentation/fill/colour_model.h"
#include "presentation/fill/fill_model.h"
#include "presentation/theme/theme_model.h"

namespace velmora::standin::fill {

namespace {

namespace dr = velmora::standin::drawing;

// Copies the raw bytes of a ColorRec, so whoever reads them must use the same struct layout.
std::vector<uint8_t> colour_record(const Argb& c) {
    dr::ColorRec record{c.a, c.r, c.g, c.b, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

std::vector<uint8_t> slot_colour(const char* slot, const gen::GenObject* anchor) {
    Context context{anchor, nullptr};
    return colour_record(theme_colour(slot, context));
}

// style_colour must point to a ColorRec and may not be null. The context points at the local copy,
// so nothing may keep that context after the call.
std::shared_ptr<gen::GenObject> effective_fill(const gen::GenObject& format, const void* style_colour) {
    const auto* rec = static_cast<const dr::ColorRec*>(style_colour);
    Argb style{rec->a, rec->r, rec->g, rec->b};
    return effective_data(format_fill(format, Context{&format, &style}));
}

// The comma expression runs the registration while this constant is initialised, then yields true
// as its value.
const bool registered = (theme::register_fill_answers({&slot_colour, &colour_type_of, &effective_fill}), true);

}  // namespace

}  // namespace velmora::standin::fill
