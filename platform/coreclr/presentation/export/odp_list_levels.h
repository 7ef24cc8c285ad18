// The levels of an OpenDocument list style beyond what the model holds or a
// save writes (LibreOffice defines ten, a text's paragraphs use a few), kept
// as read for an ODP save.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "presentation/ooxml/xml.h"
#include "standin.h"

namespace velmora::standin::presentation::odf {

// A paragraph format's note of its list style's levels (as kept_levels gives them).
inline constexpr const char* kNotedListLevels = "odf/list-levels";
// A master's body style's note of its outline list style's levels.
inline constexpr const char* kNotedOutlineLevels = "odf/outline-levels";

// The text:list-level-style-* levels of list style `list_style` as kept
// markup: a line each, its level's number, a tab and its markup (of the
// namespaces an ODP save declares); empty for none.
std::string kept_levels(const ooxml::XmlNode& list_style);
// The markup of the kept levels `kept` (as kept_levels gives them) above
// level `written`, in order.
std::string levels_above(const std::string& kept, int64_t written);
// The markup of kept level `level` (empty: none kept).
std::string kept_level(const std::string& kept, int64_t level);

// What kept level markup `level` (as kept_level gives it) sets of its bullet's font and colour that a save keeps
// while the bullet's character is still `symbol`: its style:text-properties' fo:font-family and
// style:font-charset (markup, after a space; empty: none), and whether it shows the bullet in the window's
// text colour (style:use-window-font-color).
struct KeptBulletText {
    std::string font;
    bool window_colour = false;
};
KeptBulletText kept_bullet_text(const std::string& level, char16_t symbol);

// A document's automatic list styles no text or style names (LibreOffice writes its outline's), noted on
// `presentation` with the part each stood in (`lists`: 'c' content.xml, 's' styles.xml, and the style), in
// order; `used` the names of those named.
void note_unused_lists(const std::vector<std::pair<char, ooxml::XmlNode>>& lists, const std::set<std::string>& used,
                       gen::GenObject& presentation);
// The noted unused list styles of part `part` ('c', 's') as markup of automatic styles, named `prefix` and
// their number in order.
std::string unused_lists(const gen::GenObject& presentation, char part, const std::string& prefix);

}  // namespace velmora::standin::presentation::odf
