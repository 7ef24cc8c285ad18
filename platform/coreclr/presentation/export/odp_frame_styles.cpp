// What a placeholder frame shows for its kept styles (odp_frame_styles.h).
#include "presentation/export/odp_frame_styles.h"

#include <cstdio>

#include "presentation/fill/fill_model.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/text/text_model.h"
#include "standin.h"

namespace velmora::standin::presentation::odf::keep {

namespace sh = velmora::standin::shapes;
namespace tx = velmora::standin::text;

std::string placeholder_shown(const gen::GenObject& shape) {
    const sh::Frame f = sh::frame_of(shape);
    const fill::Fill paint = fill::shape_fill(shape);
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%.2f %.2f %.2f %.2f %.2f %d %u,%u,%u,%u ", f.x, f.y, f.width, f.height,
                  f.rotation, static_cast<int>(paint.kind), paint.colour.a, paint.colour.r, paint.colour.g,
                  paint.colour.b);
    auto frame = tx::frame_of(shape);
    return numbers + (frame ? utf16_to_utf8(tx::frame_text(*frame)) : std::string());
}

}  // namespace velmora::standin::presentation::odf::keep
