"""The tables of the PPTX chart suite: each modelled chart type with the
element of the chart part that holds its series and the values that tell it
apart, as (ChartType member, element, ((child element, val), ...)) rows;
what the chart part of the formatted chart holds, as (what, path, attribute
or None for the text, expected value or None for "present") rows; the
chart types of the chartex part with the layout of their series and the
namespace their markup-compatibility choice requires."""

CHART_TYPES = (
    ("CLUSTERED_COLUMN", "barChart", (("barDir", "col"), ("grouping", "clustered"))),
    ("STACKED_COLUMN", "barChart", (("barDir", "col"), ("grouping", "stacked"), ("overlap", "100"))),
    ("PERCENTS_STACKED_BAR", "barChart", (("barDir", "bar"), ("grouping", "percentStacked"))),
    ("CLUSTERED_BAR", "barChart", (("barDir", "bar"), ("grouping", "clustered"))),
    ("CLUSTERED_COLUMN_3D", "bar3DChart", (("barDir", "col"), ("grouping", "clustered"), ("shape", "box"))),
    ("COLUMN_3D", "bar3DChart", (("barDir", "col"), ("grouping", "standard"))),
    ("STACKED_CYLINDER", "bar3DChart", (("grouping", "stacked"), ("shape", "cylinder"))),
    ("CLUSTERED_HORIZONTAL_CONE", "bar3DChart", (("barDir", "bar"), ("shape", "cone"))),
    ("PERCENTS_STACKED_PYRAMID", "bar3DChart", (("grouping", "percentStacked"), ("shape", "pyramid"))),
    ("LINE", "lineChart", (("grouping", "standard"),)),
    ("STACKED_LINE_WITH_MARKERS", "lineChart", (("grouping", "stacked"),)),
    ("PERCENTS_STACKED_LINE", "lineChart", (("grouping", "percentStacked"),)),
    ("LINE_3D", "line3DChart", (("grouping", "standard"),)),
    ("PIE", "pieChart", (("varyColors", "1"),)),
    ("PIE_3D", "pie3DChart", ()),
    ("EXPLODED_PIE", "pieChart", ()),
    ("PIE_OF_PIE", "ofPieChart", (("ofPieType", "pie"),)),
    ("BAR_OF_PIE", "ofPieChart", (("ofPieType", "bar"),)),
    ("AREA", "areaChart", (("grouping", "standard"),)),
    ("STACKED_AREA", "areaChart", (("grouping", "stacked"),)),
    ("PERCENTS_STACKED_AREA_3D", "area3DChart", (("grouping", "percentStacked"),)),
    ("SCATTER_WITH_MARKERS", "scatterChart", (("scatterStyle", "marker"),)),
    ("SCATTER_WITH_SMOOTH_LINES", "scatterChart", (("scatterStyle", "smooth"),)),
    ("SCATTER_WITH_STRAIGHT_LINES_AND_MARKERS", "scatterChart", (("scatterStyle", "lineMarker"),)),
    ("HIGH_LOW_CLOSE", "stockChart", ()),
    ("OPEN_HIGH_LOW_CLOSE", "stockChart", ()),
    ("VOLUME_HIGH_LOW_CLOSE", "stockChart", ()),
    ("VOLUME_OPEN_HIGH_LOW_CLOSE", "stockChart", ()),
    ("SURFACE_3D", "surface3DChart", (("wireframe", "0"),)),
    ("WIREFRAME_CONTOUR", "surfaceChart", (("wireframe", "1"),)),
    ("DOUGHNUT", "doughnutChart", (("holeSize", "50"),)),
    ("EXPLODED_DOUGHNUT", "doughnutChart", ()),
    ("BUBBLE", "bubbleChart", (("bubble3D", "0"),)),
    ("BUBBLE_WITH_3D", "bubbleChart", (("bubble3D", "1"),)),
    ("RADAR", "radarChart", (("radarStyle", "standard"),)),
    ("RADAR_WITH_MARKERS", "radarChart", (("radarStyle", "marker"),)),
    ("FILLED_RADAR", "radarChart", (("radarStyle", "filled"),)),
)

_PLOT = "c:chart/c:plotArea"
_SER = _PLOT + "/c:barChart/c:ser"

# The formatted clustered column chart of the suite.
CHART_XML = (
    ("title text", "c:chart/c:title/c:tx/c:rich/a:p/a:r/a:t", None, "Sales"),
    ("title kept", "c:chart/c:autoTitleDeleted", "val", "0"),
    ("legend position", "c:chart/c:legend/c:legendPos", "val", "b"),
    ("rounded corners", "c:roundedCorners", "val", "1"),
    ("series index", _SER + "[2]/c:idx", "val", "1"),
    ("series order", _SER + "[2]/c:order", "val", "1"),
    ("series name formula", _SER + "[1]/c:tx/c:strRef/c:f", None, "Sheet1!$B$1"),
    ("series name cache", _SER + "[1]/c:tx/c:strRef/c:strCache/c:pt/c:v", None, "Revenue"),
    ("category formula", _SER + "[1]/c:cat/c:strRef/c:f", None, "Sheet1!$A$2:$A$5"),
    ("category cache count", _SER + "[1]/c:cat/c:strRef/c:strCache/c:ptCount", "val", "4"),
    ("category point", _SER + "[1]/c:cat/c:strRef/c:strCache/c:pt[@idx='3']/c:v", None, "Q4"),
    ("value formula", _SER + "[1]/c:val/c:numRef/c:f", None, "Sheet1!$B$2:$B$5"),
    ("value point", _SER + "[1]/c:val/c:numRef/c:numCache/c:pt[@idx='0']/c:v", None, "10.5"),
    ("series fill", _SER + "[1]/c:spPr/a:solidFill", None, None),
    ("series line", _SER + "[2]/c:spPr/a:ln", "w", str(2 * 12700)),
    ("point fill", _SER + "[1]/c:dPt/c:spPr/a:solidFill", None, None),
    ("point index", _SER + "[1]/c:dPt/c:idx", "val", "2"),
    ("data labels", _SER + "[1]/c:dLbls/c:showVal", "val", "1"),
    ("label of one point", _SER + "[1]/c:dLbls/c:dLbl/c:idx", "val", "1"),
    ("its separator", _SER + "[1]/c:dLbls/c:dLbl/c:separator", None, "; "),
    ("its number format", _SER + "[1]/c:dLbls/c:dLbl/c:numFmt", "formatCode", "0.0"),
    ("category axis", _PLOT + "/c:catAx/c:axId", "val", None),
    ("category axis hidden", _PLOT + "/c:catAx/c:delete", "val", "1"),
    ("value axis maximum", _PLOT + "/c:valAx/c:scaling/c:max", "val", "40"),
    ("value axis minimum", _PLOT + "/c:valAx/c:scaling/c:min", "val", "-5"),
    ("value axis reversed", _PLOT + "/c:valAx/c:scaling/c:orientation", "val", "maxMin"),
    ("value axis title", _PLOT + "/c:valAx/c:title/c:tx/c:rich/a:p/a:r/a:t", None, "Revenue €"),
    ("literal series name", _SER + "[4]/c:tx/c:v", None, "Fixed"),
    ("literal values", _SER + "[4]/c:val/c:numLit/c:pt/c:v", None, "7"),
)

CHARTEX_TYPES = (
    ("TREEMAP", ("treemap",), "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"),
    ("SUNBURST", ("sunburst",), "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"),
    ("HISTOGRAM", ("clusteredColumn",), "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"),
    ("PARETO_LINE", ("clusteredColumn", "paretoLine"), "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"),
    ("BOX_AND_WHISKER", ("boxWhisker",), "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"),
    ("WATERFALL", ("waterfall",), "http://schemas.microsoft.com/office/drawing/2015/9/8/chartex"),
    ("FUNNEL", ("funnel",), "http://schemas.microsoft.com/office/drawing/2015/10/21/chartex"),
)
