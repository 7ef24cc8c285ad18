// Where LibreOffice shows a shape of an OpenDocument presentation: the
// draw:display of the layer it is on (draw:layer) and its own. A layer shown on screen only shows its shapes in pictures of
// the page, not in printed ones (a PDF); a shape shown in print only (of its
// own or by its layer) shows neither on screen nor in LibreOffice's PDF, and
// is read hidden. Kept as read and written back while the shape stays shown
// or hidden as read.
#pragma once

#include <map>
#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// Whether a layer of draw:display `display` hides its shapes on screen ("none", "printer").
bool hides_shapes(const std::string& display);

// A page's layers' draw:display ("screen", "printer", "none"), by name, of a draw:layer-set.
std::map<std::string, std::string> layer_displays(const ooxml::XmlNode& layer_set);

// Notes of `shape`, read of `node`, its and its layer's display (`displays` the layers'); true where it is
// not shown (its own or its layer's draw:display "none" or "printer").
bool note_display(const ooxml::XmlNode& node, const std::map<std::string, std::string>& displays,
                  gen::GenObject& shape);

// The draw:display to write of a shape, hidden or not (empty: none, shown always).
std::string display_of(const gen::GenObject& shape, bool hidden);
// Whether the shape is on a layer shown on screen only (left out of printed pictures).
bool screen_only(const gen::GenObject& shape);

}  // namespace velmora::standin::presentation::odf
