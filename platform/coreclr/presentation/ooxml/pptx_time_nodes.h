// What the timing tree's writer and its behaviours' writer share: a time
// node's common data (p:cTn) from a Timing and back, and what a behaviour's
// common data (p:cBhvr) asks of the effect that holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "presentation/ooxml/pptx.h"
#include "presentation/ooxml/pptx_parts.h"

namespace velmora::standin::ooxml::parts::timing {

using Gen = std::shared_ptr<gen::GenObject>;

int64_t milliseconds(double seconds);

// The attributes of an open p:cTn for what a behaviour's Timing holds (each
// property only when set), then its conditions (p:stCondLst, p:endCondLst).
void behavior_timing(XmlWriter& xml, const gen::GenObject* timing);
// A p:cTn's attributes and start delay into `timing` (only what it says).
void read_time_node(const XmlNode& node, gen::GenObject& timing);

// A behaviour written inside an effect: the next time node's id, and the
// effect's target (p:tgtEl) for behaviours without their own.
struct BehaviorNodes {
    std::function<XmlWriter&()> common;  // opens p:cTn with the next id
    std::function<void()> target;
    PartSink& sink;
    Warnings& warn;
};

// The effect's behaviours (Behaviors) as the children of its p:childTnLst.
void write_behaviors(XmlWriter& xml, const gen::GenObject& effect, BehaviorNodes& nodes);

// A behaviour of a p:childTnLst child (p:anim ... p:cmd); null when it is
// none (warned when one of them cannot be read).
Gen read_behavior(const XmlNode& node, PartSource& source, const std::map<int64_t, Gen>& shapes, Warnings& warn);

// A motion path's commands as a path attribute ("M 0 0 L 0.25 0.5 E") and back (false: not one).
std::string motion_path_text(const gen::GenObject& path);
bool read_motion_path(std::string_view text, gen::GenObject& path);

// The slide's audio and video frames that hold playback settings, written
// as media time nodes of the timing root (pptx_media_nodes.cpp); a timing
// root's child read into its frame (false: not a media node).
bool holds_playback_settings(const gen::GenObject& frame);
std::vector<Gen> media_with_settings(const gen::GenObject& slide);
void write_media_nodes(XmlWriter& xml, const std::vector<Gen>& frames, const std::function<XmlWriter&()>& common,
                       Warnings& warn);
bool read_media_node(const XmlNode& node, const std::map<int64_t, Gen>& shapes, Warnings& warn);

}  // namespace velmora::standin::ooxml::parts::timing
