// A chart's settings beyond its data, as chart part elements: the 3-D view
// and walls, manual layouts, the data table, a series' trend lines and error
// bars, a group's drop and hi-low lines and up-down bars.
#pragma once

#include <functional>
#include <vector>
#include <optional>
#include <string>
#include <string_view>

#include "presentation/ooxml/pptx.h"
#include "presentation/ooxml/xml.h"
#include "gen/shim_support.h"

namespace velmora::standin::ooxml::charts {

// Numbers as chart and workbook parts write them (the shortest text that
// reads back the same) and read them (nullopt for no finite number).
std::string number_text(double v);
std::optional<double> parse_number(std::string_view text);

// A number, integer or bool property of any stored kind (`fallback` when unset).
double real_of(const gen::GenObject& object, const char* name, double fallback);
bool has_number(const gen::GenObject& object, const char* name);
// Whether a cell read from a chart's workbook holds what the part's cache gave (no cached value: any).
bool same_value(const gen::Value& cell, const gen::Value& cached);

// c:view3D, then c:floor, c:sideWall, c:backWall, each wall's c:spPr as
// `shape_properties` writes (reads) it; `warn` has a value beyond what its
// element holds (left out).
void write_view3d(XmlWriter& xml, const gen::GenObject& chart, const std::function<void(std::string_view)>& warn,
                  const std::function<void(const gen::GenObject& wall)>& shape_properties = {});
void read_view3d(const XmlNode& chart_element, gen::GenObject& chart,
                 const std::function<void(const XmlNode& wall_element, gen::GenObject& wall)>& shape_properties = {});

// c:layout, manual when the part (the plot area, a title, the legend) has a place of its own.
// A part's manual layout; a fraction beyond what the reader holds (1e6) is left out, warned.
void write_layout(XmlWriter& xml, PartSink& sink, const gen::GenObject* part);
void read_layout(const XmlNode& holder, gen::GenObject& part);

void write_data_table(XmlWriter& xml, const gen::GenObject& chart);
void read_data_table(const XmlNode& plot_area, gen::GenObject& chart);

// The custom values of a series' error bars: whether there are any in a
// direction (x or y), and their c:plus and c:minus.
struct CustomBars {
    std::function<bool(bool x)> any;
    std::function<void(XmlWriter& xml, bool x)> write;
};
// c:trendline and c:errBars of a series (`xy`: x and y error bars), each
// with the extension list it was read with while its settings stand.
void write_series_extras(XmlWriter& xml, PartSink& sink, const gen::GenObject& series, bool trend_lines,
                         bool error_bars, bool xy, const CustomBars& custom);
void read_series_extras(const XmlNode& ser, PartSource& source, gen::GenObject& series);

// The extensions of a chart element's extension list (c:extLst of `holder`),
// kept on the object read from it at `place` with `guard` (kept_xml.h), and
// written back in their list.
constexpr const char* kExtensions = "c:extLst";
void keep_ext(gen::GenObject& owner, const XmlNode& holder, PartSource& source, std::string guard = {},
              std::string_view place = kExtensions);
void write_ext(XmlWriter& xml, PartSink& sink, const gen::GenObject* owner, std::string_view guard = {},
               std::string_view place = kExtensions);

// Whether a part of a chart holds a setting a new part of its type does not:
// a value that differs, an item, or such a part it owns (names in `ignored` aside).
bool holds_settings(const gen::GenObject* part, const std::vector<std::string_view>& ignored = {});

// What a form of a chart that holds less than the chart part leaves out,
// each kind sent to `warn` once: the series' and the points' data labels,
// trend lines and error bars, the formats and the markers of points, series
// lines and markers, axis settings (but `axis_kept`), text formats, the
// chart area's and plot area's formats.
struct Unwritten {
    bool labels = true, point_labels = true, bars = true, point_formats = true, point_markers = true, series_lines = true,
         axes = true, text = true, areas = true;
    std::vector<std::string_view> axis_kept;
    // with `labels`: the settings of the series' label format a form keeps (none: it keeps no labels)
    std::vector<std::string_view> label_kept;
};
void warn_unwritten(const gen::GenObject& chart, const Unwritten& which, const std::function<void(const std::string&)>& warn);

// A chart element's lines and bars, after its series' labels: its drop lines
// (kept as read while the group is of `element`), a line or stock chart's
// hi-low lines (a stock chart's always; a line chart's where read, or
// where the model gives them a line), written as read while their format
// stands, and up-down bars with their formats.
void write_group_lines(XmlWriter& xml, PartSink& sink, const gen::GenObject* group, std::string_view element);
void read_group_lines(const XmlNode& element, PartSource& source, gen::GenObject& group);

}  // namespace velmora::standin::ooxml::charts
