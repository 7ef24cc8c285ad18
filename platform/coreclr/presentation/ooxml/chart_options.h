// A chart's settings beyond its data, as chart part elements: the 3-D view
// and walls, manual layouts, the data table, a series' trend lines and error
// bars, a group's up-down bars.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

void write_view3d(XmlWriter& xml, const gen::GenObject& chart);  // c:view3D, then c:floor, c:sideWall, c:backWall
void read_view3d(const XmlNode& chart_element, gen::GenObject& chart);

// c:layout, manual when the part (the plot area, a title, the legend) has a place of its own.
void write_layout(XmlWriter& xml, const gen::GenObject* part);
void read_layout(const XmlNode& holder, gen::GenObject& part);

void write_data_table(XmlWriter& xml, const gen::GenObject& chart);
void read_data_table(const XmlNode& plot_area, gen::GenObject& chart);

// The custom values of a series' error bars: whether there are any in a
// direction (x or y), and their c:plus and c:minus.
struct CustomBars {
    std::function<bool(bool x)> any;
    std::function<void(XmlWriter& xml, bool x)> write;
};
// c:trendline and c:errBars of a series (`xy`: x and y error bars).
void write_series_extras(XmlWriter& xml, const gen::GenObject& series, bool trend_lines, bool error_bars, bool xy,
                         const CustomBars& custom);
void read_series_extras(const XmlNode& ser, gen::GenObject& series);

void write_up_down_bars(XmlWriter& xml, const gen::GenObject* group);
void read_up_down_bars(const XmlNode& element, gen::GenObject& group);

}  // namespace velmora::standin::ooxml::charts
