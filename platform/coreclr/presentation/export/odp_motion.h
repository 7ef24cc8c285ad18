// A page's slide show transition and animations as OpenDocument holds them: the transition in the page's
// drawing-page style (smil:type, smil:subtype, smil:direction, smil:fadeColor, presentation:transition-speed,
// presentation:transition-type and presentation:duration) and as an anim:transitionFilter of the page's
// anim:par timing root, the effects in the root's main sequence (anim:par of presentation:preset-class,
// preset-id and node-type, their behaviours aimed at shapes and paragraphs by xml:id: motion paths, effects of
// one paragraph) and its interactive sequences (an anim:seq a click on a shape begins). Read into the slide's transition and
// main sequence where the model's types map; the root is kept as read, with each shape's id, and written back
// while the transition, the effects and their shapes are as read.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "presentation/ooxml/xml.h"
#include "gen/shim_support.h"

namespace velmora::standin::presentation::odf::motion {

using Gen = std::shared_ptr<gen::GenObject>;

// A shape's or page's xml:id (else draw:id) as read, noted on it.
inline constexpr const char* kNotedId = "odf/id";

// The paragraphs of a page's shapes by their xml:id: the shape read and the paragraph's place in its text.
using Paragraphs = std::map<std::string, std::pair<Gen, std::size_t>>;
// The paragraphs of `node` (a shape's element, read into `shape`) that have ids, each of the innermost shape
// noted first.
void note_paragraphs(const ooxml::XmlNode& node, const Gen& shape, Paragraphs& paragraphs);

// The transition of a page's drawing-page properties (null: none) into `slide`'s transition.
void read_transition(const ooxml::XmlNode& props, gen::GenObject& slide);
// The timing root of `page` (a draw:page): its main and interactive sequences' effects into `slide`'s, their
// shapes found by id in `by_id`, their paragraphs in `paragraphs`; the root kept as read.
void read_timing(const ooxml::XmlNode& page, gen::GenObject& slide, const std::map<std::string, Gen>& by_id,
                 const Paragraphs& paragraphs, const std::function<void(const std::string&)>& warn);

// The attributes of `slide`'s transition for its drawing-page properties, each after a space.
std::string transition_attributes(const gen::GenObject& slide, const std::function<void(const std::string&)>& warn);
// Whether `slide` has a transition or effects to write (its page then needs an id).
bool has_timing(gen::GenObject& slide);
// The shapes and paragraphs `slide`'s effects animate and the shapes that start its interactive sequences:
// each is written with an id.
std::vector<Gen> animated(gen::GenObject& slide);
// The page's timing root: as read while it still holds, else from the model. `page_id`: the id the page is
// written with; `id_of`: the id a shape or paragraph is written with (empty: none).
void write_timing(ooxml::XmlWriter& xml, gen::GenObject& slide, const std::string& page_id,
                  const std::function<std::string(const gen::GenObject&)>& id_of,
                  const std::function<void(const std::string&)>& warn);

}  // namespace velmora::standin::presentation::odf::motion
