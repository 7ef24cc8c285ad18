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

// The chart object's document as `root` (office:document-content in a
// package, office:document inside a flat document's draw:object): its
// automatic styles and office:chart body. What it leaves out goes to `warn`.
void write_chart_document(ooxml::XmlWriter& xml, const gen::GenObject& chart, const char* root,
                          const std::function<void(const std::string&)>& warn);

// The chart an object's document root holds (null: no chart of a type read).
std::shared_ptr<gen::GenObject> read_chart_document(const ooxml::XmlNode& root,
                                                    const std::function<void(const std::string&)>& warn);

}  // namespace velmora::standin::presentation::odf
