// The ChartType members and the chart part elements that hold them.
#include "presentation/ooxml/chart_types.h"

#include <cstring>
#include <iterator>

#include "gen_ns_charts_enums_delegates.h"

namespace velmora::standin::ooxml::charts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;

constexpr const char *kCol = "col", *kBar = "bar";
constexpr const char *kCl = "clustered", *kSt = "stacked", *kPc = "percentStacked", *kStd = "standard";

TypeXml bar(const char* dir, const char* grouping) { return {"barChart", dir, grouping, nullptr, nullptr}; }
TypeXml bar3d(const char* dir, const char* grouping, const char* shape) {
    return {"bar3DChart", dir, grouping, shape, nullptr, false, false, false, grouping == kStd ? 3 : 2};
}
TypeXml line(const char* grouping, bool markers) { return {"lineChart", nullptr, grouping, nullptr, nullptr, markers}; }
TypeXml area(const char* element, const char* grouping) {
    return {element, nullptr, grouping, nullptr, nullptr, false, false, false, std::strcmp(element, "area3DChart") == 0 && grouping == kStd ? 3 : 2};
}
TypeXml pie(const char* element, const char* style, bool exploded) {
    return {element, nullptr, nullptr, nullptr, style, false, exploded, false, 0};
}
TypeXml styled(const char* element, const char* style, bool flag = false) {
    return {element, nullptr, nullptr, nullptr, style, false, false, flag};
}

// In the order of the ChartType members.
const TypeXml kTypes[] = {
    bar(kCol, kCl), bar(kCol, kSt), bar(kCol, kPc),
    bar3d(kCol, kCl, "box"), bar3d(kCol, kSt, "box"), bar3d(kCol, kPc, "box"), bar3d(kCol, kStd, "box"),
    bar3d(kCol, kCl, "cylinder"), bar3d(kCol, kSt, "cylinder"), bar3d(kCol, kPc, "cylinder"), bar3d(kCol, kStd, "cylinder"),
    bar3d(kCol, kCl, "cone"), bar3d(kCol, kSt, "cone"), bar3d(kCol, kPc, "cone"), bar3d(kCol, kStd, "cone"),
    bar3d(kCol, kCl, "pyramid"), bar3d(kCol, kSt, "pyramid"), bar3d(kCol, kPc, "pyramid"), bar3d(kCol, kStd, "pyramid"),
    line(kStd, false), line(kSt, false), line(kPc, false), line(kStd, true), line(kSt, true), line(kPc, true),
    {"line3DChart", nullptr, kStd, nullptr, nullptr, false, false, false, 3},
    pie("pieChart", nullptr, false), pie("pie3DChart", nullptr, false), pie("ofPieChart", "pie", false),
    pie("pieChart", nullptr, true), pie("pie3DChart", nullptr, true), pie("ofPieChart", "bar", false),
    bar(kBar, kPc), bar3d(kBar, kCl, "box"), bar(kBar, kCl), bar(kBar, kSt), bar3d(kBar, kSt, "box"),
    bar3d(kBar, kPc, "box"),
    bar3d(kBar, kCl, "cylinder"), bar3d(kBar, kSt, "cylinder"), bar3d(kBar, kPc, "cylinder"),
    bar3d(kBar, kCl, "cone"), bar3d(kBar, kSt, "cone"), bar3d(kBar, kPc, "cone"),
    bar3d(kBar, kCl, "pyramid"), bar3d(kBar, kSt, "pyramid"), bar3d(kBar, kPc, "pyramid"),
    area("areaChart", kStd), area("areaChart", kSt), area("areaChart", kPc),
    area("area3DChart", kStd), area("area3DChart", kSt), area("area3DChart", kPc),
    styled("scatterChart", "marker"), styled("scatterChart", "smoothMarker"), styled("scatterChart", "smooth"),
    styled("scatterChart", "lineMarker"), styled("scatterChart", "line"),
    styled("stockChart", nullptr), styled("stockChart", nullptr), styled("stockChart", nullptr),
    styled("stockChart", nullptr),
    {"surface3DChart", nullptr, nullptr, nullptr, nullptr, false, false, false, 3},
    {"surface3DChart", nullptr, nullptr, nullptr, nullptr, false, false, true, 3},
    {"surfaceChart", nullptr, nullptr, nullptr, nullptr, false, false, false, 3},
    {"surfaceChart", nullptr, nullptr, nullptr, nullptr, false, false, true, 3},
    pie("doughnutChart", nullptr, false), pie("doughnutChart", nullptr, true),
    styled("bubbleChart", nullptr), styled("bubbleChart", nullptr, true),
    styled("radarChart", "standard"), styled("radarChart", "marker"), styled("radarChart", "filled"),
};
std::ptrdiff_t index_of(int64_t chart_type) {
    for (std::size_t i = 0; i < std::size(en::ChartType); ++i)
        if (en::ChartType[i] == chart_type) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

bool same(const char* a, const char* b) { return (!a && !b) || (a && b && std::strcmp(a, b) == 0); }

}  // namespace

TypeXml type_xml(int64_t chart_type) {
    std::ptrdiff_t at = index_of(chart_type);
    if (at < 0 || static_cast<std::size_t>(at) >= std::size(kTypes)) return TypeXml{nullptr, nullptr, nullptr, nullptr, nullptr};
    return kTypes[at];
}

bool is_stock(int64_t chart_type) {
    return chart_type == en::ChartType::HighLowClose || chart_type == en::ChartType::OpenHighLowClose ||
           has_volume(chart_type);
}
bool has_volume(int64_t chart_type) {
    return chart_type == en::ChartType::VolumeHighLowClose || chart_type == en::ChartType::VolumeOpenHighLowClose;
}
int64_t stock_type(std::size_t series, bool volume) {
    bool open = (volume && series > 0 ? series - 1 : series) >= 4;
    if (volume) return open ? en::ChartType::VolumeOpenHighLowClose : en::ChartType::VolumeHighLowClose;
    return open ? en::ChartType::OpenHighLowClose : en::ChartType::HighLowClose;
}

int64_t type_of(const TypeXml& read) {
    if (!read.element) return -1;
    if (std::strcmp(read.element, "stockChart") == 0) return en::ChartType::HighLowClose;
    // The best match: the element first, then as many telling attributes as agree.
    std::ptrdiff_t best = -1;
    int best_score = -1;
    for (std::size_t i = 0; i < std::size(kTypes); ++i) {
        const TypeXml& t = kTypes[i];
        if (std::strcmp(t.element, read.element) != 0) continue;
        int score = same(t.bar_dir, read.bar_dir) * 8 + same(t.grouping, read.grouping) * 8 +
                    same(t.shape, read.shape) * 4 + same(t.style, read.style) * 4 + (t.markers == read.markers) * 2 +
                    (t.exploded == read.exploded) * 2 + (t.flag == read.flag) * 2;
        if (score > best_score) best_score = score, best = static_cast<std::ptrdiff_t>(i);
    }
    return best < 0 ? -1 : en::ChartType[best];
}

}  // namespace velmora::standin::ooxml::charts
