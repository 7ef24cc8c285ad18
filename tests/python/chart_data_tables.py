"""Tables copied from the chart data types' Parts: each host's delegates in
binding order (the charts namespace's and the spreadsheet namespace's),
each type's own methods and properties in table order."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SPREADSHEET_PREFIX = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Spreadsheet."

_GET_CELL = ["call_%03d_GetCell" % i for i in range(5)]
_CELL = ["call_000_Calculate", "get_Row", "get_Column", "get_Value", "set_Value", "get_Formula", "set_Formula",
         "get_R1C1Formula", "set_R1C1Formula", "get_ChartDataWorksheet", "get_IsHidden", "get_CustomNumberFormat",
         "set_CustomNumberFormat", "get_PresetNumberFormat", "set_PresetNumberFormat"]
_CELLS = ["call_000_Add", "call_001_Add", "call_000_GetCellsAddress", "call_000_GetConcatenatedValuesFromCells",
          "call_000_RemoveAt", "get_Count"]
_CATEGORY = ["call_000_Remove", "get_UseCell", "get_AsCell", "set_AsCell", "get_AsLiteral", "set_AsLiteral",
             "get_Value", "set_Value", "get_GroupingLevels"]
_CATEGORIES = ["call_000_Add", "call_001_Add", "call_000_IndexOf", "call_000_Remove", "call_000_RemoveAt",
               "call_000_Clear", "get_UseCells", "set_UseCells", "get_GroupingLevelCount"]
_ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
_VIEWS = ["get_AsICollection", "get_AsIEnumerable"]
_SERIES_LIST = ["call_000_Add", "call_001_Add", "call_002_Add", "call_003_Add", "call_000_Insert",
                "call_000_IndexOf", "call_000_Remove", "call_000_RemoveAt", "call_000_Clear"]
_ONE_VALUE = lambda kind: ["call_000_AddDataPointFor%sSeries" % kind, "call_001_AddDataPointFor%sSeries" % kind]
_POINTS_HEAD = (_ONE_VALUE("Stock") + _ONE_VALUE("Line") +
                ["call_%03d_AddDataPointForScatterSeries" % i for i in range(6)] +
                _ONE_VALUE("Radar") + _ONE_VALUE("Bar") + _ONE_VALUE("Area") + _ONE_VALUE("Pie") +
                _ONE_VALUE("Doughnut") + ["call_%03d_AddDataPointForBubbleSeries" % i for i in range(12)] +
                _ONE_VALUE("Surface") + ["call_000_GetOrCreateDataPointByIdx"])
_POINTS_TAIL = ["call_000_Clear", "call_000_Remove", "call_000_RemoveAt", "get_DataSourceTypeForXValues",
                "set_DataSourceTypeForXValues", "get_DataSourceTypeForYValues", "set_DataSourceTypeForYValues",
                "get_DataSourceTypeForBubbleSizes", "set_DataSourceTypeForBubbleSizes", "get_DataSourceTypeForValues",
                "set_DataSourceTypeForValues", "get_DataSourceTypeForErrorBarsCustomValues"]
_SINGLES = ["Sunburst", "Treemap", "BoxAndWhisker", "Waterfall", "Histogram", "Funnel", "Map"]
_SINGLES_I = ["Sunburst", "Waterfall", "BoxAndWhisker", "Treemap", "Histogram", "Funnel", "Map"]
_POINT_HEAD = ["call_000_Remove", "call_000_GetAutomaticDataPointColor", "get_XValue", "get_YValue", "get_BubbleSize",
               "get_Value", "get_SizeValue", "get_ColorValue", "get_ErrorBarsCustomValues", "get_Label",
               "get_IsBubble3D", "set_IsBubble3D", "get_Explosion", "set_Explosion", "get_Format", "set_Format",
               "get_Marker"]
_GROUP_CLASS = ["get_Type", "get_PlotOnSecondAxis", "get_Series", "get_UpDownBars", "get_GapWidth", "set_GapWidth",
                "get_GapDepth", "set_GapDepth", "get_FirstSliceAngle", "set_FirstSliceAngle", "get_DoughnutHoleSize",
                "set_DoughnutHoleSize", "get_Overlap", "set_Overlap", "get_SecondPieSize", "set_SecondPieSize",
                "get_BubbleSizeRepresentation", "set_BubbleSizeRepresentation", "get_PieSplitPosition",
                "set_PieSplitPosition", "get_PieSplitBy", "set_PieSplitBy", "get_IsColorVaried", "set_IsColorVaried",
                "get_HasSeriesLines", "set_HasSeriesLines", "get_HiLowLinesFormat", "get_BubbleSizeScale",
                "set_BubbleSizeScale", "get_PieSplitCustomPoints", "get_Chart", "btp_SqGetItem"]
_GROUP_IFACE = ["get_Type", "get_PlotOnSecondAxis", "get_Series", "get_UpDownBars", "get_GapWidth", "set_GapWidth",
                "get_GapDepth", "set_GapDepth", "get_FirstSliceAngle", "set_FirstSliceAngle", "get_IsColorVaried",
                "set_IsColorVaried", "get_HasSeriesLines", "set_HasSeriesLines", "get_Overlap", "set_Overlap",
                "get_SecondPieSize", "set_SecondPieSize", "get_PieSplitPosition", "set_PieSplitPosition",
                "get_PieSplitBy", "set_PieSplitBy", "get_PieSplitCustomPoints", "get_DoughnutHoleSize",
                "set_DoughnutHoleSize", "get_BubbleSizeScale", "set_BubbleSizeScale", "get_HiLowLinesFormat",
                "get_BubbleSizeRepresentation", "set_BubbleSizeRepresentation", "get_AsIChartComponent",
                "btp_SqGetItem"]
_SERIES_CLASS = ["call_000_GetAutomaticSeriesColor", "get_Chart", "get_Explosion", "set_Explosion", "get_Smooth",
                 "set_Smooth", "get_Name", "get_DataPoints", "get_Type", "set_Type", "get_PlotOnSecondAxis",
                 "set_PlotOnSecondAxis", "get_ParentSeriesGroup", "get_Format", "get_Order", "set_Order", "get_Labels",
                 "get_TrendLines", "get_ErrorBarsXFormat", "get_ErrorBarsYFormat", "get_RelatedLegendEntry",
                 "get_NumberFormatOfValues", "set_NumberFormatOfValues", "get_NumberFormatOfXValues",
                 "set_NumberFormatOfXValues", "get_NumberFormatOfYValues", "set_NumberFormatOfYValues",
                 "get_NumberFormatOfBubbleSizes", "set_NumberFormatOfBubbleSizes", "get_Marker", "get_Bar3DShape",
                 "set_Bar3DShape", "get_InvertIfNegative", "set_InvertIfNegative", "get_InvertedSolidFillColor",
                 "get_ShowInnerPoints", "set_ShowInnerPoints", "get_ShowOutlierPoints", "set_ShowOutlierPoints",
                 "get_ShowMeanMarkers", "set_ShowMeanMarkers", "get_ShowMeanLine", "set_ShowMeanLine",
                 "get_QuartileMethod", "set_QuartileMethod", "get_ShowConnectorLines", "set_ShowConnectorLines",
                 "get_ParentLabelLayout", "set_ParentLabelLayout", "get_HasUpDownBars", "get_GapWidth",
                 "get_GapDepth", "get_FirstSliceAngle", "get_DoughnutHoleSize", "get_Overlap", "get_SecondPieSize",
                 "get_HasSeriesLines", "get_BubbleSizeRepresentation", "get_PieSplitPosition", "get_PieSplitBy",
                 "get_PieSplitCustomPoints", "get_IsColorVaried", "get_BubbleSizeScale"]
_SERIES_IFACE = ["call_000_GetAutomaticSeriesColor", "get_Explosion", "set_Explosion", "get_Smooth", "set_Smooth",
                 "get_Marker", "get_Bar3DShape", "set_Bar3DShape", "get_Name", "get_DataPoints", "get_Type",
                 "set_Type", "get_ParentSeriesGroup", "get_Format", "get_Order", "set_Order", "get_Labels",
                 "get_TrendLines", "get_ErrorBarsXFormat", "get_ErrorBarsYFormat", "get_PlotOnSecondAxis",
                 "set_PlotOnSecondAxis", "get_NumberFormatOfValues", "set_NumberFormatOfValues",
                 "get_NumberFormatOfXValues", "set_NumberFormatOfXValues", "get_NumberFormatOfYValues",
                 "set_NumberFormatOfYValues", "get_NumberFormatOfBubbleSizes", "set_NumberFormatOfBubbleSizes",
                 "get_InvertIfNegative", "set_InvertIfNegative", "get_InvertedSolidFillColor",
                 "get_RelatedLegendEntry", "get_ShowInnerPoints", "set_ShowInnerPoints", "get_ShowOutlierPoints",
                 "set_ShowOutlierPoints", "get_ShowMeanMarkers", "set_ShowMeanMarkers", "get_ShowMeanLine",
                 "set_ShowMeanLine", "get_QuartileMethod", "set_QuartileMethod", "get_ShowConnectorLines",
                 "set_ShowConnectorLines", "get_ParentLabelLayout", "set_ParentLabelLayout", "get_BubbleSizeScale",
                 "get_HasUpDownBars", "get_GapWidth", "get_GapDepth", "get_IsColorVaried", "get_HasSeriesLines",
                 "get_Overlap", "get_SecondPieSize", "get_PieSplitPosition", "get_PieSplitBy",
                 "get_DoughnutHoleSize", "get_FirstSliceAngle", "get_PieSplitCustomPoints",
                 "get_BubbleSizeRepresentation", "get_AsIChartComponent", "btp_IsAssignableTo"]
_CHART_DATA = ["call_000_SetExternalWorkbook", "call_001_SetExternalWorkbook", "call_000_GetRange",
               "call_000_SetRange", "call_000_SwitchRowColumn", "get_ChartDataWorkbook", "get_Series",
               "get_SeriesGroups", "get_Categories", "get_UseSecondaryCategories", "set_UseSecondaryCategories",
               "get_SecondaryCategories", "get_DataSourceType", "get_ExternalWorkbookPath"]
_ERROR_SOURCES = ["get_DataSourceTypeForXMinusValues", "set_DataSourceTypeForXMinusValues",
                  "get_DataSourceTypeForXPlusValues", "set_DataSourceTypeForXPlusValues",
                  "get_DataSourceTypeForYMinusValues", "set_DataSourceTypeForYMinusValues",
                  "get_DataSourceTypeForYPlusValues", "set_DataSourceTypeForYPlusValues"]
_BASE_VALUE = ["get_DataSourceType", "set_DataSourceType", "get_Data", "set_Data"]

# Each host's delegates in binding order (charts namespace).
BINDINGS = {
    "ChartDataWorkbook": _GET_CELL + ["call_000_GetCellCollection", "call_000_Clear", "call_000_CalculateFormulas",
                                      "get_Worksheets"],
    "IChartDataWorkbook": _GET_CELL + ["call_000_CalculateFormulas", "call_000_GetCellCollection", "call_000_Clear",
                                       "get_Worksheets"],
    "ChartDataWorksheet": ["get_Name", "get_Index"],
    "IChartDataWorksheet": ["get_Name", "get_Index"],
    "ChartDataWorksheetCollection": _ITEMS,
    "IChartDataWorksheetCollection": _VIEWS + _ITEMS,
    "ChartDataCell": _CELL,
    "IChartDataCell": _CELL + ["btp_IsAssignableTo"],
    "ChartCellCollection": _CELLS + ["btp_SqGetItem"],
    "IChartCellCollection": _CELLS + ["get_AsIEnumerable", "btp_SqGetItem", "btp_IsAssignableTo"],
    "ChartCategory": _CATEGORY,
    "IChartCategory": _CATEGORY + ["btp_IsAssignableTo"],
    "ChartCategoryCollection": _CATEGORIES + _ITEMS,
    "IChartCategoryCollection": _CATEGORIES + _VIEWS + _ITEMS,
    "ChartCategoryLevelsManager": ["call_000_SetGroupingItem", "call_000_DeleteGroupingItem", "btp_SqGetItem"],
    "IChartCategoryLevelsManager": ["call_000_SetGroupingItem", "call_000_DeleteGroupingItem", "btp_SqGetItem"],
    "ChartSeries": _SERIES_CLASS,
    "IChartSeries": _SERIES_IFACE,
    "ChartSeriesCollection": _SERIES_LIST + _ITEMS,
    "IChartSeriesCollection": _SERIES_LIST + _VIEWS + _ITEMS,
    "IChartSeriesReadonlyCollection": _VIEWS + _ITEMS,
    "IChartSeriesGroupCollection": _VIEWS + _ITEMS,
    "ChartSeriesGroup": _GROUP_CLASS,
    "IChartSeriesGroup": _GROUP_IFACE,
    "ChartDataPoint": _POINT_HEAD + ["get_SetAsTotal", "set_SetAsTotal", "get_RelatedLegendEntry",
                                     "get_DataPointLevels", "get_InvertIfNegative", "set_InvertIfNegative",
                                     "get_ActualX", "get_ActualY", "get_ActualWidth", "get_ActualHeight"],
    "IChartDataPoint": _POINT_HEAD + ["get_RelatedLegendEntry", "get_SetAsTotal", "set_SetAsTotal",
                                      "get_InvertIfNegative", "set_InvertIfNegative", "get_DataPointLevels",
                                      "get_AsIActualLayout", "btp_IsAssignableTo"],
    "ChartDataPointLevel": ["get_Format", "get_Label"],
    "IChartDataPointLevel": ["get_Format", "get_Label"],
    "ChartDataPointLevelsManager": ["get_Count", "btp_SqGetItem"],
    "IChartDataPointLevelsManager": ["get_Count", "btp_SqGetItem"],
    "ChartDataPointCollection": (_POINTS_HEAD + ["call_000_AddDataPointFor%sSeries" % k for k in _SINGLES] +
                                 _POINTS_TAIL + _ITEMS),
    "IChartDataPointCollection": (_POINTS_HEAD + ["call_000_AddDataPointFor%sSeries" % k for k in _SINGLES_I] +
                                  _POINTS_TAIL + _VIEWS + _ITEMS),
    "BaseChartValue": _BASE_VALUE,
    "IBaseChartValue": _BASE_VALUE,
    "ISingleCellChartValue": ["get_AsCell", "set_AsCell", "get_AsIBaseChartValue"],
    "IMultipleCellChartValue": ["get_AsCells", "set_AsCells", "get_AsIBaseChartValue"],
    "DoubleChartValue": ["call_000_ToDouble", "get_AsCell", "set_AsCell", "get_AsLiteralDouble",
                         "set_AsLiteralDouble", "get_Data", "set_Data"],
    "IDoubleChartValue": ["call_000_ToDouble", "get_AsLiteralDouble", "set_AsLiteralDouble",
                          "get_AsISingleCellChartValue"],
    "StringChartValue": ["call_000_SetFromOneCell", "call_000_GetCellsAddressInWorkbook", "get_AsCells",
                         "set_AsCells", "get_AsLiteralString", "set_AsLiteralString", "get_Data", "set_Data"],
    "IStringChartValue": ["call_000_ToString", "call_000_SetFromOneCell", "call_000_GetCellsAddressInWorkbook",
                          "get_AsLiteralString", "set_AsLiteralString", "get_AsIMultipleCellChartValue"],
    "StringOrDoubleChartValue": ["call_000_ToDouble", "get_AsCell", "set_AsCell", "get_AsLiteralString",
                                 "set_AsLiteralString", "get_AsLiteralDouble", "set_AsLiteralDouble", "get_Data",
                                 "set_Data"],
    "IStringOrDoubleChartValue": ["call_000_ToDouble", "get_AsLiteralString", "set_AsLiteralString",
                                  "get_AsLiteralDouble", "set_AsLiteralDouble", "get_AsISingleCellChartValue"],
    "ErrorBarsCustomValues": ["get_XMinus", "get_YMinus", "get_XPlus", "get_YPlus"],
    "IErrorBarsCustomValues": ["get_XMinus", "get_YMinus", "get_XPlus", "get_YPlus"],
    "DataSourceTypeForErrorBarsCustomValues": ["ctor_000_DataSourceTypeForErrorBarsCustomValues"] + _ERROR_SOURCES,
    "IDataSourceTypeForErrorBarsCustomValues": _ERROR_SOURCES,
    "ChartData": _CHART_DATA,
    "IChartData": _CHART_DATA[:2] + ["call_000_SetRange", "call_000_GetRange"] + _CHART_DATA[4:],
    "PieSplitCustomPointCollection": ["call_000_Add", "get_IsSynchronized", "get_SyncRoot"] + _ITEMS,
    "IPieSplitCustomPointCollection": ["call_000_Add", "get_AsIEnumerable"] + _ITEMS,
}

# The spreadsheet namespace's hosts: (shim class, delegates in binding order).
_CTORS = lambda name, n: ["ctor_%03d_%s" % (i, name) for i in range(n)]
SPREADSHEET_BINDINGS = {
    "CellCircularReferenceException": ("WrpCs_CellCirc_B172978B",
                                       _CTORS("CellCircularReferenceException", 3) + ["get_Reference"]),
    "CellInvalidFormulaException": ("WrpCs_CellInva_9C824091",
                                    _CTORS("CellInvalidFormulaException", 3) + ["get_Reference"]),
    "CellInvalidReferenceException": ("WrpCs_CellInva_B9DA3578",
                                      _CTORS("CellInvalidReferenceException", 3) + ["get_Reference"]),
    "CellUnsupportedDataException": ("WrpCs_CellUnsu_6E47EC9A", _CTORS("CellUnsupportedDataException", 2)),
}

_COLLECTION_METHODS = ["contains", "count", "copy"]
_COLLECTION_VIEWS = ["length", "as_i_collection", "as_i_enumerable"]
_CELL_PROPERTIES = ["row", "column", "value", "formula", "r1c1_formula", "chart_data_worksheet", "is_hidden",
                    "custom_number_format", "preset_number_format"]
_CATEGORY_PROPERTIES = ["use_cell", "as_cell", "as_literal", "value", "grouping_levels"]
_CATEGORIES_METHODS = _COLLECTION_METHODS + ["add", "index_of", "remove", "remove_at", "clear"]
_CATEGORIES_PROPERTIES = ["length", "use_cells", "grouping_level_count", "as_i_collection", "as_i_enumerable"]
_SERIES_LIST_METHODS = _COLLECTION_METHODS + ["add", "insert", "index_of", "remove", "remove_at", "clear"]
_SERIES_SHARED = ["as_i_chart_component", "as_i_slide_component", "slide", "as_i_presentation_component",
                  "presentation"]
_SERIES_CLASS_PROPERTIES = [
    "chart", "explosion", "smooth", "name", "data_points", "type", "plot_on_second_axis", "parent_series_group",
    "format", "order", "labels", "trend_lines", "error_bars_x_format", "error_bars_y_format",
    "related_legend_entry", "number_format_of_values", "number_format_of_x_values", "number_format_of_y_values",
    "number_format_of_bubble_sizes", "marker", "bar_3d_shape", "invert_if_negative", "inverted_solid_fill_color",
    "show_inner_points", "show_outlier_points", "show_mean_markers", "show_mean_line", "quartile_method",
    "show_connector_lines", "parent_label_layout", "has_up_down_bars", "gap_width", "gap_depth",
    "first_slice_angle", "doughnut_hole_size", "overlap", "second_pie_size", "has_series_lines",
    "bubble_size_representation", "pie_split_position", "pie_split_by", "pie_split_custom_points",
    "is_color_varied", "bubble_size_scale"] + _SERIES_SHARED
_SERIES_IFACE_PROPERTIES = [
    "explosion", "smooth", "marker", "bar_3d_shape", "name", "data_points", "type", "parent_series_group", "format",
    "order", "labels", "trend_lines", "error_bars_x_format", "error_bars_y_format", "plot_on_second_axis",
    "number_format_of_values", "number_format_of_x_values", "number_format_of_y_values",
    "number_format_of_bubble_sizes", "invert_if_negative", "inverted_solid_fill_color", "related_legend_entry",
    "show_inner_points", "show_outlier_points", "show_mean_markers", "show_mean_line", "quartile_method",
    "show_connector_lines", "parent_label_layout", "bubble_size_scale", "has_up_down_bars", "gap_width",
    "gap_depth", "is_color_varied", "has_series_lines", "overlap", "second_pie_size", "pie_split_position",
    "pie_split_by", "doughnut_hole_size", "first_slice_angle", "pie_split_custom_points",
    "bubble_size_representation", "as_i_chart_component", "chart", "as_i_slide_component", "slide",
    "as_i_presentation_component", "presentation"]
_GROUP_CLASS_PROPERTIES = [
    "type", "plot_on_second_axis", "series", "up_down_bars", "gap_width", "gap_depth", "first_slice_angle",
    "doughnut_hole_size", "overlap", "second_pie_size", "bubble_size_representation", "pie_split_position",
    "pie_split_by", "is_color_varied", "has_series_lines", "hi_low_lines_format", "bubble_size_scale",
    "pie_split_custom_points", "chart"] + _SERIES_SHARED
_GROUP_IFACE_PROPERTIES = [
    "type", "plot_on_second_axis", "series", "up_down_bars", "gap_width", "gap_depth", "first_slice_angle",
    "is_color_varied", "has_series_lines", "overlap", "second_pie_size", "pie_split_position", "pie_split_by",
    "pie_split_custom_points", "doughnut_hole_size", "bubble_size_scale", "hi_low_lines_format",
    "bubble_size_representation", "as_i_chart_component", "chart", "as_i_slide_component", "slide",
    "as_i_presentation_component", "presentation"]
_POINT_VALUES = ["x_value", "y_value", "bubble_size", "value", "size_value", "color_value",
                 "error_bars_custom_values", "label", "is_bubble_3d", "explosion", "format", "marker"]
_ACTUAL = ["actual_x", "actual_y", "actual_width", "actual_height"]
_ADD_POINTS = (["add_data_point_for_%s_series" % k for k in ("stock", "line", "scatter", "radar", "bar", "area",
                                                              "pie", "doughnut", "bubble", "surface")] +
               ["get_or_create_data_point_by_idx"])
_ADD_SINGLES = ["add_data_point_for_%s_series" % k for k in ("sunburst", "treemap", "box_and_whisker", "waterfall",
                                                              "histogram", "funnel", "map")]
_ADD_SINGLES_I = ["add_data_point_for_%s_series" % k for k in ("sunburst", "waterfall", "box_and_whisker",
                                                                "treemap", "histogram", "funnel", "map")]
_POINTS_PROPERTIES = (["length"] + ["data_source_type_for_%s" % k for k in ("x_values", "y_values", "bubble_sizes",
                                                                             "values", "error_bars_custom_values")] +
                      ["as_i_collection", "as_i_enumerable"])
_ERROR_SOURCE_PROPERTIES = ["data_source_type_for_%s_values" % k for k in ("x_minus", "x_plus", "y_minus", "y_plus")]

# Each type's own methods and properties, in table order.
MEMBERS = {
    "ChartDataWorkbook": (["get_cell", "get_cell_collection", "clear", "calculate_formulas"], ["worksheets"]),
    "IChartDataWorkbook": (["get_cell", "calculate_formulas", "get_cell_collection", "clear"], ["worksheets"]),
    "ChartDataWorksheet": ([], ["name", "index"]),
    "IChartDataWorksheet": ([], ["name", "index"]),
    "ChartDataWorksheetCollection": (_COLLECTION_METHODS, _COLLECTION_VIEWS),
    "IChartDataWorksheetCollection": (_COLLECTION_METHODS, _COLLECTION_VIEWS),
    "ChartDataCell": (["calculate"], _CELL_PROPERTIES),
    "IChartDataCell": (["calculate"], _CELL_PROPERTIES),
    "ChartCellCollection": (["add", "get_cells_address", "get_concatenated_values_from_cells", "remove_at"],
                            ["count", "as_i_enumerable"]),
    "IChartCellCollection": (["add", "get_cells_address", "get_concatenated_values_from_cells", "remove_at"],
                             ["count", "as_i_enumerable"]),
    "ChartCategory": (["remove"], _CATEGORY_PROPERTIES),
    "IChartCategory": (["remove"], _CATEGORY_PROPERTIES),
    "ChartCategoryCollection": (_CATEGORIES_METHODS, _CATEGORIES_PROPERTIES),
    "IChartCategoryCollection": (_CATEGORIES_METHODS, _CATEGORIES_PROPERTIES),
    "ChartCategoryLevelsManager": (["set_grouping_item", "delete_grouping_item"], []),
    "IChartCategoryLevelsManager": (["set_grouping_item", "delete_grouping_item"], []),
    "ChartSeries": (["get_automatic_series_color"], _SERIES_CLASS_PROPERTIES),
    "IChartSeries": (["get_automatic_series_color"], _SERIES_IFACE_PROPERTIES),
    "ChartSeriesCollection": (_SERIES_LIST_METHODS, _COLLECTION_VIEWS),
    "IChartSeriesCollection": (_SERIES_LIST_METHODS, _COLLECTION_VIEWS),
    "IChartSeriesReadonlyCollection": (_COLLECTION_METHODS, _COLLECTION_VIEWS),
    "IChartSeriesGroupCollection": (_COLLECTION_METHODS, _COLLECTION_VIEWS),
    "ChartSeriesGroup": ([], _GROUP_CLASS_PROPERTIES),
    "IChartSeriesGroup": ([], _GROUP_IFACE_PROPERTIES),
    "ChartDataPoint": (["remove", "get_automatic_data_point_color"],
                       _POINT_VALUES + ["set_as_total", "related_legend_entry", "data_point_levels",
                                        "invert_if_negative"] + _ACTUAL + ["as_i_actual_layout"]),
    "IChartDataPoint": (["remove", "get_automatic_data_point_color"],
                        _POINT_VALUES + ["related_legend_entry", "set_as_total", "invert_if_negative",
                                         "data_point_levels", "as_i_actual_layout"] + _ACTUAL),
    "ChartDataPointLevel": ([], ["format", "label"]),
    "IChartDataPointLevel": ([], ["format", "label"]),
    "ChartDataPointLevelsManager": ([], ["count"]),
    "IChartDataPointLevelsManager": ([], ["count"]),
    "ChartDataPointCollection": (_COLLECTION_METHODS + _ADD_POINTS + _ADD_SINGLES + ["clear", "remove", "remove_at"],
                                 _POINTS_PROPERTIES),
    "IChartDataPointCollection": (_COLLECTION_METHODS + _ADD_POINTS + _ADD_SINGLES_I +
                                  ["clear", "remove", "remove_at"], _POINTS_PROPERTIES),
    "BaseChartValue": ([], ["data_source_type", "data"]),
    "IBaseChartValue": ([], ["data_source_type", "data"]),
    "ISingleCellChartValue": ([], ["as_cell", "as_i_base_chart_value", "data_source_type", "data"]),
    "IMultipleCellChartValue": ([], ["as_cells", "as_i_base_chart_value", "data_source_type", "data"]),
    "DoubleChartValue": (["to_double"], ["as_cell", "as_literal_double", "data", "as_i_single_cell_chart_value",
                                         "as_i_base_chart_value"]),
    "IDoubleChartValue": (["to_double"], ["as_literal_double", "as_i_single_cell_chart_value", "as_cell",
                                          "as_i_base_chart_value", "data_source_type", "data"]),
    "StringChartValue": (["set_from_one_cell", "get_cells_address_in_workbook"],
                         ["as_cells", "as_literal_string", "data", "as_i_multiple_cell_chart_value",
                          "as_i_base_chart_value"]),
    "IStringChartValue": (["to_string", "set_from_one_cell", "get_cells_address_in_workbook"],
                          ["as_literal_string", "as_i_multiple_cell_chart_value", "as_cells",
                           "as_i_base_chart_value", "data_source_type", "data"]),
    "StringOrDoubleChartValue": (["to_double"], ["as_cell", "as_literal_string", "as_literal_double", "data",
                                                 "as_i_single_cell_chart_value", "as_i_base_chart_value"]),
    "IStringOrDoubleChartValue": (["to_double"], ["as_literal_string", "as_literal_double",
                                                  "as_i_single_cell_chart_value", "as_cell", "as_i_base_chart_value",
                                                  "data_source_type", "data"]),
    "ErrorBarsCustomValues": ([], ["x_minus", "y_minus", "x_plus", "y_plus"]),
    "IErrorBarsCustomValues": ([], ["x_minus", "y_minus", "x_plus", "y_plus"]),
    "DataSourceTypeForErrorBarsCustomValues": ([], _ERROR_SOURCE_PROPERTIES),
    "IDataSourceTypeForErrorBarsCustomValues": ([], _ERROR_SOURCE_PROPERTIES),
    "ChartData": (["set_external_workbook", "get_range", "set_range", "switch_row_column"],
                  ["chart_data_workbook", "series", "series_groups", "categories", "use_secondary_categories",
                   "secondary_categories", "data_source_type", "external_workbook_path"]),
    "IChartData": (["set_external_workbook", "set_range", "get_range", "switch_row_column"],
                   ["chart_data_workbook", "series", "series_groups", "categories", "use_secondary_categories",
                    "secondary_categories", "data_source_type", "external_workbook_path"]),
    "PieSplitCustomPointCollection": (["add"], ["length", "is_synchronized", "sync_root", "as_i_enumerable"]),
    "IPieSplitCustomPointCollection": (["add"], ["length", "as_i_enumerable"]),
}

# The default data of a new clustered column chart, as .NET makes it:
# categories in A2:A5, series names in B1:D1, their values below.
DEFAULT_CATEGORIES = ["Category 1", "Category 2", "Category 3", "Category 4"]
DEFAULT_SERIES = ["Series 1", "Series 2", "Series 3"]
DEFAULT_VALUES = [[4.3, 2.5, 3.5, 4.5], [2.4, 4.4, 1.8, 2.8], [2, 2, 3, 5]]

# What the chart data types use of the chart formatting types: the rows of
# these hosts that reach a chart's data and that the data types share.
SERVICE_BINDINGS = {
    "Chart": ["get_ChartData", "get_Type", "set_Type", "btp_IsAssignableTo"],
    "IChart": ["get_ChartData", "get_Type", "set_Type", "btp_IsAssignableTo"],
    "IChartComponent": ["get_Chart", "get_AsISlideComponent", "btp_IsAssignableTo"],
    "IActualLayout": ["get_ActualX", "get_ActualY", "get_ActualWidth", "get_ActualHeight", "btp_IsAssignableTo"],
}
