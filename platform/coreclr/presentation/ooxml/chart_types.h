// Chart types as chart part elements: the element of a ChartType member and
// the attributes that tell it apart, and the member an element names.
#pragma once

#include <cstdint>
#include <string>

namespace velmora::standin::ooxml::charts {

struct TypeXml {
    const char* element;   // "barChart"... (null: not expressible)
    const char* bar_dir;   // barDir (bar, col) or null
    const char* grouping;  // grouping or null
    const char* shape;     // bar3DChart's shape, or null
    const char* style;     // scatterStyle, radarStyle or ofPieType, or null
    bool markers = false;  // line series with markers
    bool exploded = false; // pie and doughnut series exploded
    bool flag = false;     // surface: wireframe; bubble: bubble3D
    int axes = 2;          // 0 (pie), 2, or 3 with a series axis
};

// The chart type's element; TypeXml::element null for a type this part
// cannot hold (mixed, the newer types).
TypeXml type_xml(int64_t chart_type);
// Stock types: how many series they have and whether the first is a volume.
bool is_stock(int64_t chart_type);
bool has_volume(int64_t chart_type);
int64_t stock_type(std::size_t series, bool volume);

// The ChartType value of an element with its attributes, as read (markers:
// whether any series shows markers; exploded: whether any is exploded); -1
// for an element of no chart type.
int64_t type_of(const TypeXml& read);

}  // namespace velmora::standin::ooxml::charts
