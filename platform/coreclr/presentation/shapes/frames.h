// What the shape collection asks of the frames it adds: a summary zoom's
// first sections, an audio frame's embedded medium, a new table's grid and
// a new chart's first data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::shapes {

// Gives a summary zoom frame one section per section of the presentation that
// holds it (none outside a presentation), laid out in a grid over its frame.
void fill_summary(gen::GenObject& frame);

// The audio frame's embedded Audio: the one it holds, else one made from the
// bytes it was given (then held, and listed in the presentation's audios when
// the frame is in a presentation); null when it has neither.
std::shared_ptr<gen::GenObject> embedded_audio_of(gen::GenObject& frame);

// The video frame's embedded Video of these bytes: the presentation's video
// of them (one for every frame showing them), else a new one of
// `content_type` (empty: of the bytes' signature) listed in its videos.
void set_embedded_video(gen::GenObject& frame, std::vector<uint8_t> bytes, const std::string& content_type);

// What a new table and a new chart are filled with: the tables and charts,
// which stand on shapes, register them (presentation/tables/table_grid.h,
// presentation/charts/chart_model.h).
using TableGrid = void (*)(gen::GenObject& table, const std::vector<double>& widths, const std::vector<double>& heights);
using NewChart = void (*)(gen::GenObject& chart, int64_t chart_type);
void register_table_grid(TableGrid build);
void register_new_chart(NewChart fill);

}  // namespace velmora::standin::shapes
