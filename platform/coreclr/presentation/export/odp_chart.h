// Charts in OpenDocument presentations: an embedded chart object's document
// (chart:chart with its plot area, axes, series and the table of its data)
// for the chart types OpenDocument charts hold, and a chart read back from one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/xml.h"
#include "gen/shim_support.h"

namespace velmora::standin::presentation::odf {

// Whether the chart's type (and every series') has a form as an OpenDocument chart.
bool chart_holdable(const gen::GenObject& chart);

// The fills of a chart object's parts as its document's own styles hold them.
struct ChartFills {
    // A part's fill as graphic properties (attribute markup: ` draw:fill="..." ...`), what it names (gradients,
    // hatches, fill images) added to the object's definitions.
    std::function<std::string(const gen::GenObject& fill_format)> properties;
    // The definitions added so far (office:styles content).
    std::function<std::string()> definitions;
};

// The chart object's document as `root` (office:document-content in a
// package, office:document inside a flat document's draw:object): its
// automatic styles and office:chart body, and inside a flat document its
// definitions. What it leaves out goes to `warn`.
void write_chart_document(ooxml::XmlWriter& xml, const gen::GenObject& chart, const char* root, const ChartFills& fills,
                          const std::function<void(const std::string&)>& warn);

// Reads a style's gradient, hatch or picture fill (draw:fill other than solid
// and none) into a fill format; false when it reads none.
using ChartFillReader = std::function<bool(const ooxml::XmlNode& graphic_properties, gen::GenObject& fill_format)>;

// The chart an object's document root holds (null: no chart of a type read).
std::shared_ptr<gen::GenObject> read_chart_document(const ooxml::XmlNode& root, const ChartFillReader& fills,
                                                    const std::function<void(const std::string&)>& warn);

}  // namespace velmora::standin::presentation::odf
