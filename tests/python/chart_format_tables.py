"""Tables of the chart formatting types: member tables in table order, the
characterizer's methods, and the settings a chart's parts keep."""

CHART_PROPERTIES = (
    "plot_visible_cells_only", "display_blanks_as", "chart_data", "has_title", "chart_title", "has_data_table",
    "has_legend", "legend", "chart_data_table", "style", "type", "plot_area", "rotation_3d", "back_wall",
    "side_wall", "floor", "text_format", "theme_manager", "user_shapes", "axes", "show_data_labels_over_maximum",
    "has_rounded_corners", "as_i_formatted_text_container", "as_i_themeable", "as_i_hyperlink_container",
    "as_i_presentation_component", "as_i_shape", "as_i_graphical_object", "as_i_override_themeable",
    "as_i_chart_component", "chart")

AXIS_SCALE = ("max_value", "minor_unit", "major_unit", "min_value")
AXIS_PROPERTIES = (
    "chart", "axis_between_categories", "category_axis_type", "cross_at", "display_unit", "actual_max_value",
    "actual_min_value", "actual_major_unit", "actual_minor_unit", "actual_major_unit_scale",
    "actual_minor_unit_scale", "is_automatic_max_value", "max_value", "minor_unit", "is_automatic_minor_unit",
    "major_unit", "is_automatic_major_unit", "is_automatic_min_value", "min_value", "is_logarithmic", "log_base",
    "is_plot_order_reversed", "is_visible", "major_tick_mark", "minor_tick_mark", "tick_label_position",
    "major_unit_scale", "minor_unit_scale", "base_unit_scale", "minor_grid_lines_format",
    "major_grid_lines_format", "show_minor_grid_lines", "show_major_grid_lines", "format", "text_format", "title",
    "cross_type", "position", "has_title", "number_format", "is_number_format_linked_to_source",
    "tick_label_rotation_angle", "tick_label_spacing", "is_automatic_tick_label_spacing", "tick_marks_spacing",
    "is_automatic_tick_marks_spacing", "label_offset", "aggregation_type", "bin_width", "number_of_bins",
    "is_overflow_bin", "is_automatic_overflow_bin", "overflow_bin", "is_underflow_bin",
    "is_automatic_underflow_bin", "underflow_bin", "as_i_formatted_text_container", "as_i_chart_component",
    "as_i_slide_component", "slide", "as_i_presentation_component", "presentation")

MEMBERS = {
    "Chart": (("validate_chart_layout", "create_theme_effective"), CHART_PROPERTIES),
    "ChartPlotArea": ((), ("format", "x", "y", "width", "height", "right", "bottom", "chart",
                           "is_location_autocalculated", "layout_target_type", "actual_x", "actual_y",
                           "actual_width", "actual_height", "as_i_layoutable", "as_i_actual_layout",
                           "as_i_chart_component", "as_i_slide_component", "slide",
                           "as_i_presentation_component", "presentation")),
    "ILayoutable": ((), ("x", "y", "width", "height", "right", "bottom", "as_i_chart_component", "chart",
                         "as_i_slide_component", "slide", "as_i_presentation_component", "presentation")),
    "IActualLayout": ((), ("actual_x", "actual_y", "actual_width", "actual_height")),
    "ChartWall": ((), ("thickness", "format", "picture_type")),
    "IChartWall": ((), ("thickness", "format", "picture_type")),
    "ChartLinesFormat": ((), ("line", "effect")),
    "Rotation3D": ((), ("rotation_x", "rotation_y", "perspective", "right_angle_axes", "depth_percents",
                        "height_percents")),
    "Format": ((), ("fill", "line", "effect", "effect_3d", "slide", "presentation")),
    "IFormat": ((), ("fill", "line", "effect", "effect_3d")),
    "Marker": ((), ("symbol", "format", "size")),
    "AxesManager": ((), ("horizontal_axis", "secondary_horizontal_axis", "vertical_axis",
                         "secondary_vertical_axis", "series_axis")),
    "Axis": (("set_category_axis_type_automatically",), AXIS_PROPERTIES),
    "AxisFormat": ((), ("fill", "line", "effect")),
    "IChartComponent": ((), ("chart", "as_i_slide_component", "slide", "as_i_presentation_component",
                             "presentation")),
    "IFormattedTextContainer": ((), ("text_format", "as_i_chart_component", "chart", "as_i_slide_component",
                                     "slide", "as_i_presentation_component", "presentation")),
}

CHARACTERIZER = (
    "is_bar_3d_chart", "is_2d_chart", "is_3d_chart", "is_chart_type_column", "is_chart_type_line",
    "is_chart_type_pie", "is_chart_type_bar", "is_chart_type_area", "is_chart_type_scatter",
    "is_chart_type_stock", "is_chart_type_surface", "is_chart_type_doughnut", "is_chart_type_bubble",
    "is_chart_type_radar", "is_series_uses_x_value_coordinate", "is_series_uses_y_value_coordinate",
    "is_series_uses_value_coordinate", "is_series_uses_bubble_size_coordinate", "has_series_trend_lines",
    "is_error_bars_x_allowed", "is_error_bars_y_allowed")

# (path from the chart, property, value set): each is read back as set.
SETTINGS = (
    ((), "has_title", True), ((), "has_legend", False), ((), "has_data_table", True), ((), "style", 12),
    ((), "display_blanks_as", 2), ((), "plot_visible_cells_only", True), ((), "has_rounded_corners", True),
    (("plot_area",), "x", 0.125), (("plot_area",), "width", 0.5), (("plot_area",), "layout_target_type", 1),
    (("back_wall",), "thickness", 3), (("floor",), "picture_type", 2),
    (("rotation_3d",), "rotation_x", -90), (("rotation_3d",), "perspective", 255),
    (("rotation_3d",), "depth_percents", 65535),
    (("axes", "vertical_axis"), "number_format", "0.00%"), (("axes", "vertical_axis"), "is_logarithmic", True),
    (("axes", "vertical_axis"), "is_plot_order_reversed", True), (("axes", "vertical_axis"), "cross_type", 2),
    (("axes", "vertical_axis"), "cross_at", 2.5), (("axes", "vertical_axis"), "major_tick_mark", 1),
    (("axes", "horizontal_axis"), "label_offset", 65535), (("axes", "horizontal_axis"), "tick_label_spacing", 3),
    (("axes", "horizontal_axis"), "is_visible", False), (("axes", "horizontal_axis"), "bin_width", 0.25),
    (("chart_data", "series", 0, "error_bars_y_format"), "value", 0.5),
    (("chart_data", "series", 0, "error_bars_y_format"), "has_end_cap", False),
    (("chart_data", "series", 0, "error_bars_y_format"), "type", 1),
    (("chart_data", "series", 0, "error_bars_x_format"), "is_visible", True),
    (("chart_data", "series_groups", 0, "up_down_bars"), "gap_width", 75),
    (("chart_data", "series_groups", 0, "up_down_bars"), "has_up_down_bars", True),
    (("chart_title",), "overlay", True), (("chart_title",), "y", 0.0625),
    (("legend",), "position", 0), (("legend",), "overlay", True), (("legend",), "height", 0.75),
    (("legend", "entries", 1), "hide", True),
    (("text_format", "portion_format"), "font_height", 14.0), (("text_format", "portion_format"), "font_bold", 1),
    (("text_format", "paragraph_format"), "space_before", 6.0),
    (("text_format", "text_block_format"), "margin_top", 3.5),
    (("axes", "vertical_axis", "title"), "overlay", True),
    (("chart_data_table",), "has_border_outline", False), (("chart_data_table",), "show_legend_key", False),
    (("chart_data", "series", 0, "labels", "default_data_label_format"), "show_value", True),
    (("chart_data", "series", 0, "labels", 2, "data_label_format"), "separator", "; "),
    (("chart_data", "series", 0, "labels", 2, "data_label_format"), "number_format", "0.0"),
    (("chart_data", "series", 0, "labels", 2), "x", 0.25),
)

# The delegates each host binds, in binding order, as (.NET member, access)
# rows: "m" a method, "g" a getter, "gs" a getter and a setter; "btp": the
# assignability test.
_CHART_SHARED = ("gs PlotVisibleCellsOnly, gs DisplayBlanksAs, g ChartData, gs HasTitle, g ChartTitle, gs HasDataTable, "
                 "gs HasLegend, g Legend, g ChartDataTable, gs Style, gs Type, g PlotArea, g Rotation3D, g BackWall, "
                 "g SideWall, g Floor")
_LAYOUT = "gs X, gs Y, gs Width, gs Height, g Right, g Bottom"
_ACTUAL = "g ActualX, g ActualY, g ActualWidth, g ActualHeight"
_AXIS_HEAD = ("m SetCategoryAxisTypeAutomatically, g Chart, gs AxisBetweenCategories, gs CategoryAxisType, gs CrossAt, "
              "gs DisplayUnit")
_AXIS_BODY = ("g ActualMaxValue, g ActualMinValue, g ActualMajorUnit, g ActualMinorUnit, g ActualMajorUnitScale, "
              "g ActualMinorUnitScale, gs IsAutomaticMaxValue, gs MaxValue, gs MinorUnit, gs IsAutomaticMinorUnit, "
              "gs MajorUnit, gs IsAutomaticMajorUnit, gs IsAutomaticMinValue, gs MinValue, gs IsLogarithmic, "
              "gs LogBase, gs IsPlotOrderReversed, gs IsVisible, gs MajorTickMark, gs MinorTickMark, "
              "gs TickLabelPosition, gs MajorUnitScale, gs MinorUnitScale, gs BaseUnitScale, g MinorGridLinesFormat, "
              "g MajorGridLinesFormat, g ShowMinorGridLines, g ShowMajorGridLines, g Format")
_AXIS_TAIL = ("gs CrossType, gs Position, gs HasTitle, gs NumberFormat, gs IsNumberFormatLinkedToSource, "
              "gs TickLabelRotationAngle, gs TickLabelSpacing, gs IsAutomaticTickLabelSpacing, gs TickMarksSpacing, "
              "gs IsAutomaticTickMarksSpacing, gs LabelOffset")
_AXIS_BINS = ("gs AggregationType, gs BinWidth, gs NumberOfBins, gs IsOverflowBin, gs IsAutomaticOverflowBin, "
              "gs OverflowBin, gs IsUnderflowBin, gs IsAutomaticUnderflowBin, gs UnderflowBin")
_ROTATION = ("gs RotationX, gs RotationY, gs Perspective, gs RightAngleAxes, gs DepthPercents, gs HeightPercents")
_TREND = ("gs TrendlineName, gs TrendlineType, gs Format, gs Backward, gs Forward, gs Intercept, gs DisplayEquation, "
          "gs Order, gs Period, gs DisplayRSquaredValue")
_LABEL_FORMAT = ("gs IsNumberFormatLinkedToSource, gs NumberFormat, g Format, gs Position, gs ShowLegendKey, "
                 "gs ShowValue, gs ShowCategoryName, gs ShowSeriesName, gs ShowPercentage, gs ShowBubbleSize, "
                 "gs ShowLeaderLines")
_BINDING_ROWS = {
    "Chart": ("m ValidateChartLayout, m CreateThemeEffective, " + _CHART_SHARED + ", g TextFormat, g ThemeManager, "
              "g UserShapes, g Axes, gs ShowDataLabelsOverMaximum, gs HasRoundedCorners, "
              "g AsIFormattedTextContainer, g AsIThemeable"),
    "IChart": ("m ValidateChartLayout, " + _CHART_SHARED + ", g UserShapes, g Axes, gs ShowDataLabelsOverMaximum, "
               "gs HasRoundedCorners, g AsIGraphicalObject, g AsIFormattedTextContainer, g AsIOverrideThemeable, btp"),
    "ChartPlotArea": ("g Format, " + _LAYOUT + ", g Chart, g IsLocationAutocalculated, gs LayoutTargetType, "
                      + _ACTUAL),
    "IChartPlotArea": "g Format, g AsILayoutable, g AsIActualLayout, gs LayoutTargetType",
    "ILayoutable": _LAYOUT + ", g AsIChartComponent",
    "IActualLayout": _ACTUAL,
    "ChartWall": "gs Thickness, g Format, gs PictureType",
    "IChartWall": "gs Thickness, g Format, gs PictureType",
    "ChartLinesFormat": "g Line, g Effect",
    "IChartLinesFormat": "g Line, g Effect",
    "Rotation3D": _ROTATION,
    "IRotation3D": _ROTATION,
    "Format": "g Fill, g Line, g Effect, g Effect3D",
    "IFormat": "g Fill, g Line, g Effect, g Effect3D, btp",
    "Marker": "gs Symbol, g Format, gs Size",
    "IMarker": "gs Symbol, g Format, gs Size",
    "AxesManager": "g HorizontalAxis, g SecondaryHorizontalAxis, g VerticalAxis, g SecondaryVerticalAxis, g SeriesAxis",
    "IAxesManager": "g HorizontalAxis, g SecondaryHorizontalAxis, g VerticalAxis, g SecondaryVerticalAxis, g SeriesAxis",
    "Axis": ", ".join((_AXIS_HEAD, _AXIS_BODY, "g TextFormat, g Title", _AXIS_TAIL, _AXIS_BINS)),
    "IAxis": ", ".join(("m SetCategoryAxisTypeAutomatically, gs AxisBetweenCategories, gs CrossAt, gs DisplayUnit",
                        _AXIS_BODY, "g Title", _AXIS_TAIL, "gs CategoryAxisType", _AXIS_BINS,
                        "g AsIFormattedTextContainer")),
    "AxisFormat": "g Fill, g Line, g Effect",
    "IAxisFormat": "g Fill, g Line, g Effect",
    "Trendline": "m AddTextFrameForOverriding, " + _TREND + ", g RelatedLegendEntry, g TextFrameForOverriding, "
                 "g TextFormat, g Chart",
    "ITrendline": _TREND + ", g RelatedLegendEntry, g AsIOverridableText, btp",
    "TrendlineCollection": "m Add, m Remove, g Count, g SqGetItem",
    "ITrendlineCollection": "m Add, m Remove, g Count, g AsIEnumerable, g SqGetItem",
    "ErrorBarsFormat": "gs Type, gs ValueType, gs HasEndCap, gs Value, gs Format, g Chart, gs IsVisible",
    "IErrorBarsFormat": "gs Type, gs ValueType, gs HasEndCap, gs Value, gs Format, gs IsVisible, g AsIChartComponent",
    "UpDownBarsManager": "g UpBarsFormat, g DownBarsFormat, gs HasUpDownBars, gs GapWidth",
    "IUpDownBarsManager": "g UpBarsFormat, g DownBarsFormat, gs HasUpDownBars, gs GapWidth",
    "ChartTitle": "m AddTextFrameForOverriding, " + _LAYOUT + ", gs Overlay, g Format, g TextFrameForOverriding, "
                  "g TextFormat, g Chart",
    "IChartTitle": "gs Overlay, g Format, g AsILayoutable, g AsIOverridableText",
    "Legend": _LAYOUT + ", gs Overlay, g TextFormat, gs Position, g Format, g Chart, g Entries",
    "ILegend": "gs Overlay, gs Position, g Format, g Entries, g AsILayoutable, g AsIFormattedTextContainer",
    "LegendEntryCollection": "g Count, g SqGetItem",
    "ILegendEntryCollection": "g Count, g SqGetItem",
    "LegendEntryProperties": "g TextFormat, gs Hide, g Chart",
    "ILegendEntryProperties": "gs Hide, g AsIFormattedTextContainer",
    "ChartTextFormat": "m CopyTo, m CopyFrom, g TextBlockFormat, g ParagraphFormat, g PortionFormat",
    "IChartTextFormat": "m CopyTo, m CopyFrom, g TextBlockFormat, g ParagraphFormat, g PortionFormat",
    "IChartPortionFormat": "g AsIBasePortionFormat",
    "IChartParagraphFormat": ("gs Alignment, gs SpaceWithin, gs SpaceBefore, gs SpaceAfter, gs EastAsianLineBreak, "
                              "gs RightToLeft, gs LatinLineBreak, gs HangingPunctuation, gs MarginLeft, gs MarginRight, "
                              "gs Indent, gs DefaultTabSize, g Tabs, gs FontAlignment"),
    "IChartTextBlockFormat": ("gs AnchoringType, gs CenterText, gs TextVerticalType, gs MarginLeft, gs MarginRight, "
                              "gs MarginTop, gs MarginBottom, gs WrapText, gs AutofitType, gs RotationAngle"),
    "DataLabel": ("ctor DataLabel, m Hide, m GetActualLabelText, m AddTextFrameForOverriding, g Chart, g IsVisible, "
                  "g TextFrameForOverriding, g TextFormat, " + _LAYOUT + ", g DataLabelFormat, gs ValueFromCell, "
                  + _ACTUAL),
    "IDataLabel": ("m Hide, m GetActualLabelText, g IsVisible, g DataLabelFormat, gs ValueFromCell, g AsILayoutable, "
                   "g AsIOverridableText, g AsIActualLayout, btp"),
    "DataLabelCollection": ("m Hide, m IndexOf, g Chart, g IsVisible, g CountOfVisibleDataLabels, g Count, "
                            "g DefaultDataLabelFormat, gs LeaderLinesColor, g ParentSeries, g SqGetItem"),
    "IDataLabelCollection": ("m Hide, m IndexOf, g DefaultDataLabelFormat, gs LeaderLinesColor, g IsVisible, "
                             "g CountOfVisibleDataLabels, g Count, g ParentSeries, g AsIChartComponent, "
                             "g AsIEnumerable, g SqGetItem"),
    "DataLabelFormat": _LABEL_FORMAT + ", gs ShowLabelValueFromCell, gs ShowLabelAsDataCallout, gs Separator, "
                       "g TextFormat, g Chart",
    "IDataLabelFormat": _LABEL_FORMAT + ", gs ShowLabelAsDataCallout, gs ShowLabelValueFromCell, gs Separator, "
                        "g AsIFormattedTextContainer",
    "DataTable": ("g Format, gs HasBorderHorizontal, gs HasBorderOutline, gs HasBorderVertical, gs ShowLegendKey, "
                  "g Chart, g TextFormat"),
    "IDataTable": ("g Format, gs HasBorderHorizontal, gs HasBorderOutline, gs HasBorderVertical, gs ShowLegendKey, "
                   "g AsIFormattedTextContainer"),
    "IChartComponent": "g Chart, g AsISlideComponent",
    "IFormattedTextContainer": "g TextFormat, g AsIChartComponent",
    "IOverridableText": "m AddTextFrameForOverriding, g TextFrameForOverriding, g AsIFormattedTextContainer",
}


def _expand(rows, type_name):
    out = []
    for row in rows.split(", "):
        if row == "btp":
            out.append("btp_IsAssignableTo")
            continue
        access, member = row.split()
        if member == "SqGetItem":
            out.append("btp_SqGetItem")
            continue
        out += {"m": ["call_000_" + member], "ctor": ["ctor_000_" + member], "g": ["get_" + member],
                "gs": ["get_" + member, "set_" + member]}[access]
    return out


BINDINGS = {name: _expand(rows, name) for name, rows in _BINDING_ROWS.items()}
BINDINGS["ChartTypeCharacterizer"] = ["call_000_" + m for m in (
    "IsBar3DChart Is2DChart Is3DChart IsChartTypeColumn IsChartTypeLine IsChartTypePie IsChartTypeBar "
    "IsChartTypeArea IsChartTypeScatter IsChartTypeStock IsChartTypeSurface IsChartTypeDoughnut IsChartTypeBubble "
    "IsChartTypeRadar IsSeriesUsesXValueCoordinate IsSeriesUsesYValueCoordinate IsSeriesUsesValueCoordinate "
    "IsSeriesUsesBubbleSizeCoordinate HasSeriesTrendLines IsErrorBarsXAllowed IsErrorBarsYAllowed").split()]
BINDINGS["ChartPortionFormat"] = []  # its members are its base's
for _name in ("AxesCompositionNotCombinableException", "CannotCombine2DAnd3DChartsException"):
    BINDINGS[_name] = ["ctor_000_" + _name, "ctor_001_" + _name]

# Hosts and their delegate counts.
DELEGATE_COUNTS = {"Chart": 35, "IChart": 34, "ChartPlotArea": 19, "IChartPlotArea": 5, "ILayoutable": 11,
                   "IActualLayout": 4, "ChartWall": 5, "ChartLinesFormat": 2, "Rotation3D": 12, "Format": 4,
                   "IFormat": 5, "Marker": 5, "Axis": 99, "IAxis": 98, "AxesManager": 5, "AxisFormat": 3,
                   "ChartTypeCharacterizer": 21, "IChartComponent": 2, "IFormattedTextContainer": 2,
                   "IOverridableText": 3, "Trendline": 25, "ITrendline": 23, "ErrorBarsFormat": 13,
                   "IErrorBarsFormat": 13, "UpDownBarsManager": 6, "ChartTitle": 17, "IChartTitle": 5, "Legend": 18,
                   "ILegend": 8, "LegendEntryCollection": 2, "LegendEntryProperties": 4, "ILegendEntryProperties": 3,
                   "ChartTextFormat": 5, "IChartPortionFormat": 1, "IChartParagraphFormat": 27,
                   "IChartTextBlockFormat": 20, "DataLabel": 25, "IDataLabel": 10, "DataLabelCollection": 11,
                   "IDataLabelCollection": 12, "DataLabelFormat": 29, "IDataLabelFormat": 28, "DataTable": 11,
                   "IDataTable": 10}
