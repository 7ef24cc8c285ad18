// An OpenDocument presentation's slide show settings (presentation:settings)
// and custom shows (presentation:show): read into the model's show settings
// where it holds them, the rest kept for an ODP save.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "presentation/ooxml/xml.h"
#include "standin.h"

namespace velmora::standin::presentation::odf {

// The presentation:settings `settings` (null: none) onto `presentation`'s
// show settings, the rest noted on it; `pages` the draw:page elements of
// `slides`, in order, whose names the custom shows list.
void read_show_settings(const ooxml::XmlNode& settings, const std::vector<ooxml::XmlNode>& pages,
                        const std::vector<std::shared_ptr<gen::GenObject>>& slides, gen::GenObject& presentation);

// The presentation:settings an ODP save writes of `presentation` (empty:
// none): what the model holds as it holds it now, what was kept as read, and
// the custom shows' pages among those written (`written`: a slide's page
// name in the save, empty where it is not written).
std::string show_settings_markup(const gen::GenObject& presentation,
                                 const std::function<std::string(const gen::GenObject&)>& written);

}  // namespace velmora::standin::presentation::odf
