// Paragraphs as HTML under text-to-HTML conversion options: each portion a
// span styled with the formats it inherits within the options' limit, the
// whole wrapped in a clipboard fragment header when asked.
#pragma once

#include <string>
#include <vector>

#include "presentation/text/text_model.h"

namespace velmora::standin::web {

// `html` is the paragraphs' plain markup (<p> per paragraph), used when
// there are no options. ArgumentException for an encoding name the header
// cannot count in.
std::u16string paragraphs_html(const std::vector<text::Gen>& paragraphs, const gen::GenObject* options,
                               const std::u16string& html);

}  // namespace velmora::standin::web
