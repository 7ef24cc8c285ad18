"""Tables copied from the charts namespace's init and the Parts of its types:
the outside types readied first, the enumerations in build order with
their shim classes and members (Python name, .NET member), and the
registrations in order with their shim classes and marker sets."""

SHIM_PREFIX = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Charts."

# Types of other namespaces the marker sets name, readied first, in order.
READY_FIRST = [
    ('ISlideComponent', 'velmora.dudeze'),
    ('IPresentationComponent', 'velmora.dudeze'),
    ('IShape', 'velmora.dudeze'),
    ('IHyperlinkContainer', 'velmora.dudeze'),
    ('IGraphicalObject', 'velmora.dudeze'),
    ('IOverrideThemeable', 'velmora.dudeze.theme'),
    ('IThemeable', 'velmora.dudeze.theme'),
    ('_IterableWrapper', 'velmora.dudeze._tessfold._interop'),
    ('_IColWrapper', 'velmora.dudeze._tessfold._interop'),
    ('IBasePortionFormat', 'velmora.dudeze'),
]

# name, shim class (last component), marker set ("-" for none)
ROWS = [tuple(line.split(" ")) for line in """
AxesCompositionNotCombinableException WrpCs_AxesComp_00B75CB5 -
AxesManager WrpCs_AxesMana_4F404C4B IAxesManager
Axis WrpCs_Axis_E08F9108 IAxis,IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
AxisFormat WrpCs_AxisForm_F3883F33 IAxisFormat
BaseChartValue WrpCs_BaseChar_D1DAD2B4 IBaseChartValue
CannotCombine2DAnd3DChartsException WrpCs_CannotCo_4984FF7D -
Chart WrpCs_Chart_BF031123 IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer,IGraphicalObject,IChart,IFormattedTextContainer,IChartComponent,IOverrideThemeable,IThemeable
ChartCategory WrpCs_ChartCat_1F91D0F0 IChartCategory
ChartCategoryCollection WrpCs_ChartCat_01E9831A IChartCategoryCollection,_IterableWrapper,_IColWrapper
ChartCategoryLevelsManager WrpCs_ChartCat_81EDA29C IChartCategoryLevelsManager
ChartCellCollection WrpCs_ChartCel_CF41B571 IChartCellCollection,_IterableWrapper
ChartData WrpCs_ChartDat_BF5B0184 IChartData
ChartDataCell WrpCs_ChartDat_616340F5 IChartDataCell
ChartDataPoint WrpCs_ChartDat_E39234FE IChartDataPoint,IActualLayout
ChartDataPointCollection WrpCs_ChartDat_0D89ED31 IChartDataPointCollection,_IterableWrapper,_IColWrapper
ChartDataPointLevel WrpCs_ChartDat_4D9D8EE2 IChartDataPointLevel
ChartDataPointLevelsManager WrpCs_ChartDat_AD1BD801 IChartDataPointLevelsManager
ChartDataWorkbook WrpCs_ChartDat_D7CE0664 IChartDataWorkbook
ChartDataWorksheet WrpCs_ChartDat_B1CCAAC0 IChartDataWorksheet
ChartDataWorksheetCollection WrpCs_ChartDat_BFA2B959 IChartDataWorksheetCollection,_IterableWrapper,_IColWrapper
ChartLinesFormat WrpCs_ChartLin_9184A392 IChartLinesFormat
ChartPlotArea WrpCs_ChartPlo_775FA717 IChartPlotArea,ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IActualLayout
ChartPortionFormat WrpCs_ChartPor_DD2DCD99 ISlideComponent,IPresentationComponent,IBasePortionFormat,IChartPortionFormat
ChartSeries WrpCs_ChartSer_AC3DCB14 IChartSeries,IChartComponent,ISlideComponent,IPresentationComponent
ChartSeriesCollection WrpCs_ChartSer_12E744C8 IChartSeriesCollection,_IterableWrapper,_IColWrapper
ChartSeriesGroup WrpCs_ChartSer_D3FC832C IChartSeriesGroup,IChartComponent,ISlideComponent,IPresentationComponent
ChartTextFormat WrpCs_ChartTex_094B245B IChartTextFormat
ChartTitle WrpCs_ChartTit_7F968DDF IChartTitle,ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IOverridableText,IFormattedTextContainer
ChartTypeCharacterizer WrpCs_ChartTyp_0AC75B78 -
ChartWall WrpCs_ChartWal_B1E03828 IChartWall
DataLabel WrpCs_DataLabe_C55C28D7 IDataLabel,ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IOverridableText,IFormattedTextContainer,IActualLayout
DataLabelCollection WrpCs_DataLabe_ABF7F9C7 IDataLabelCollection,IChartComponent,ISlideComponent,IPresentationComponent,_IterableWrapper
DataLabelFormat WrpCs_DataLabe_26450033 ISlideComponent,IPresentationComponent,IDataLabelFormat,IFormattedTextContainer,IChartComponent
DataSourceTypeForErrorBarsCustomValues WrpCs_DataSour_2C600E8A IDataSourceTypeForErrorBarsCustomValues
DataTable WrpCs_DataTabl_75DF6F96 IDataTable,IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
DoubleChartValue WrpCs_DoubleCh_0105C84A IBaseChartValue,IDoubleChartValue,ISingleCellChartValue
ErrorBarsCustomValues WrpCs_ErrorBar_52BA8806 IErrorBarsCustomValues
ErrorBarsFormat WrpCs_ErrorBar_32798A4C IErrorBarsFormat,IChartComponent,ISlideComponent,IPresentationComponent
Format WrpCs_Format_28C44F63 ISlideComponent,IPresentationComponent,IFormat
IActualLayout WrpCs_IActualL_06994419 -
IAxesManager WrpCs_IAxesMan_FE1D3C39 -
IAxis WrpCs_IAxis_C9405FB6 IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
IAxisFormat WrpCs_IAxisFor_8A342C28 -
IBaseChartValue WrpCs_IBaseCha_581F8AC3 -
IChart WrpCs_IChart_BEFD2E74 IGraphicalObject,IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer,IFormattedTextContainer,IChartComponent,IOverrideThemeable,IThemeable
IChartCategory WrpCs_IChartCa_BEDF813C -
IChartCategoryCollection WrpCs_IChartCa_807F24B1 _IterableWrapper,_IColWrapper
IChartCategoryLevelsManager WrpCs_IChartCa_98308474 -
IChartCellCollection WrpCs_IChartCe_4EB0BE82 _IterableWrapper
IChartComponent WrpCs_IChartCo_91652B47 ISlideComponent,IPresentationComponent
IChartData WrpCs_IChartDa_BE5D88E0 -
IChartDataCell WrpCs_IChartDa_C090B159 -
IChartDataPoint WrpCs_IChartDa_8A02FF04 IActualLayout
IChartDataPointCollection WrpCs_IChartDa_34802EC6 _IterableWrapper,_IColWrapper
IChartDataPointLevel WrpCs_IChartDa_2C90495B -
IChartDataPointLevelsManager WrpCs_IChartDa_EC9584CF -
IChartDataWorkbook WrpCs_IChartDa_F6A1DE2E -
IChartDataWorksheet WrpCs_IChartDa_482BE3D4 -
IChartDataWorksheetCollection WrpCs_IChartDa_B64F0817 _IterableWrapper,_IColWrapper
IChartLinesFormat WrpCs_IChartLi_58221636 -
IChartParagraphFormat WrpCs_IChartPa_33490654 -
IChartPlotArea WrpCs_IChartPl_F6B1D81D ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IActualLayout
IChartPortionFormat WrpCs_IChartPo_44FFE2DC IBasePortionFormat
IChartSeries WrpCs_IChartSe_9DADA0C8 IChartComponent,ISlideComponent,IPresentationComponent
IChartSeriesCollection WrpCs_IChartSe_03E7D485 _IterableWrapper,_IColWrapper
IChartSeriesGroup WrpCs_IChartSe_0A5049F0 IChartComponent,ISlideComponent,IPresentationComponent
IChartSeriesGroupCollection WrpCs_IChartSe_B485246C _IterableWrapper,_IColWrapper
IChartSeriesReadonlyCollection WrpCs_IChartSe_B546ED87 _IterableWrapper,_IColWrapper
IChartTextBlockFormat WrpCs_IChartTe_49A61373 -
IChartTextFormat WrpCs_IChartTe_E8B0AC07 -
IChartTitle WrpCs_IChartTi_C67E4A6B ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IOverridableText,IFormattedTextContainer
IChartWall WrpCs_IChartWa_90E1E790 -
IDataLabel WrpCs_IDataLab_E4FD3744 ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IOverridableText,IFormattedTextContainer,IActualLayout
IDataLabelCollection WrpCs_IDataLab_6A1955E9 IChartComponent,ISlideComponent,IPresentationComponent,_IterableWrapper
IDataLabelFormat WrpCs_IDataLab_379DD680 IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
IDataSourceTypeForErrorBarsCustomValues WrpCs_IDataSou_C5A8EB5F -
IDataTable WrpCs_IDataTab_04BACE30 IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
IDoubleChartValue WrpCs_IDoubleC_28C04C7A ISingleCellChartValue,IBaseChartValue
IErrorBarsCustomValues WrpCs_IErrorBa_63527D49 -
IErrorBarsFormat WrpCs_IErrorBa_532BDDC4 IChartComponent,ISlideComponent,IPresentationComponent
IFormat WrpCs_IFormat_81090F21 -
IFormattedTextContainer WrpCs_IFormatt_76A0AA4A IChartComponent,ISlideComponent,IPresentationComponent
ILayoutable WrpCs_ILayouta_0A172C8B IChartComponent,ISlideComponent,IPresentationComponent
ILegend WrpCs_ILegend_73806B83 ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IFormattedTextContainer
ILegendEntryCollection WrpCs_ILegendE_219DA948 -
ILegendEntryProperties WrpCs_ILegendE_0EADFF6C IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
IMarker WrpCs_IMarker_30B0DD10 -
IMultipleCellChartValue WrpCs_IMultipl_03D486CB IBaseChartValue
IOverridableText WrpCs_IOverrid_844B16CA IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
IPieSplitCustomPointCollection WrpCs_IPieSpli_FD9C3E93 _IterableWrapper
IRotation3D WrpCs_IRotatio_39BD1BFD -
ISingleCellChartValue WrpCs_ISingleC_21BA023B IBaseChartValue
IStringChartValue WrpCs_IStringC_B8EC8D9A IMultipleCellChartValue,IBaseChartValue
IStringOrDoubleChartValue WrpCs_IStringO_D085DD0C ISingleCellChartValue,IBaseChartValue
ITrendline WrpCs_ITrendli_4D237AEE IOverridableText,IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
ITrendlineCollection WrpCs_ITrendli_531A0FCA _IterableWrapper
IUpDownBarsManager WrpCs_IUpDownB_F4FD95A6 -
Legend WrpCs_Legend_1A35C08D ILegend,ILayoutable,IChartComponent,ISlideComponent,IPresentationComponent,IFormattedTextContainer
LegendEntryCollection WrpCs_LegendEn_30278020 ILegendEntryCollection
LegendEntryProperties WrpCs_LegendEn_3FC0E7E1 ILegendEntryProperties,IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
Marker WrpCs_Marker_49A0B632 IMarker
PieSplitCustomPointCollection WrpCs_PieSplit_5CC74DCC IPieSplitCustomPointCollection,_IterableWrapper
Rotation3D WrpCs_Rotation_C0B796D6 IRotation3D
StringChartValue WrpCs_StringCh_D169F510 IBaseChartValue,IStringChartValue,IMultipleCellChartValue
StringOrDoubleChartValue WrpCs_StringOr_E9192EBD IBaseChartValue,IStringOrDoubleChartValue,ISingleCellChartValue
Trendline WrpCs_Trendlin_6CD6FFFF ITrendline,IOverridableText,IFormattedTextContainer,IChartComponent,ISlideComponent,IPresentationComponent
TrendlineCollection WrpCs_Trendlin_D2F68BCF ITrendlineCollection,_IterableWrapper
UpDownBarsManager WrpCs_UpDownBa_55F0EC53 IUpDownBarsManager
""".strip().splitlines()]

# Python bases (the others have none).
BASES = {
    'Chart': 'GraphicalObject',
    'ChartPortionFormat': 'BasePortionFormat',
    'DataLabelFormat': 'PVIObject',
    'Format': 'PVIObject',
    'DoubleChartValue': 'BaseChartValue',
    'StringChartValue': 'BaseChartValue',
    'StringOrDoubleChartValue': 'BaseChartValue',
}

# name: shim class (last component), members (Python name, .NET name) in .NET order
ENUMS = {
    'AxisAggregationType': ('WrpCs_AxisAggr_DCAC4652', [
        ('BY_CATEGORY', 'ByCategory'), ('AUTOMATIC', 'Automatic'), ('BY_BIN_WIDTH', 'ByBinWidth'),
        ('BY_NUMBER_OF_BINS', 'ByNumberOfBins'),
    ]),
    'AxisPositionType': ('WrpCs_AxisPosi_69E5D676', [
        ('BOTTOM', 'Bottom'), ('LEFT', 'Left'), ('RIGHT', 'Right'), ('TOP', 'Top'),
    ]),
    'BubbleSizeRepresentationType': ('WrpCs_BubbleSi_69B0436A', [
        ('AREA', 'Area'), ('WIDTH', 'Width'),
    ]),
    'CategoryAxisType': ('WrpCs_Category_2877648F', [
        ('TEXT', 'Text'), ('DATE', 'Date'),
    ]),
    'ChartDataSourceType': ('WrpCs_ChartDat_FAB5B171', [
        ('INTERNAL_WORKBOOK', 'InternalWorkbook'), ('EXTERNAL_WORKBOOK', 'ExternalWorkbook'),
    ]),
    'ChartShapeType': ('WrpCs_ChartSha_C8486BA2', [
        ('NOT_DEFINED', 'NotDefined'), ('BOX', 'Box'), ('CONE', 'Cone'), ('CONE_TO_MAX', 'ConeToMax'),
        ('CYLINDER', 'Cylinder'), ('PYRAMID', 'Pyramid'), ('PYRAMID_TO_MAXIMUM', 'PyramidToMaximum'),
    ]),
    'ChartType': ('WrpCs_ChartTyp_27509741', [
        ('CLUSTERED_COLUMN', 'ClusteredColumn'), ('STACKED_COLUMN', 'StackedColumn'),
        ('PERCENTS_STACKED_COLUMN', 'PercentsStackedColumn'), ('CLUSTERED_COLUMN_3D', 'ClusteredColumn3D'),
        ('STACKED_COLUMN_3D', 'StackedColumn3D'), ('PERCENTS_STACKED_COLUMN_3D', 'PercentsStackedColumn3D'),
        ('COLUMN_3D', 'Column3D'), ('CLUSTERED_CYLINDER', 'ClusteredCylinder'),
        ('STACKED_CYLINDER', 'StackedCylinder'), ('PERCENTS_STACKED_CYLINDER', 'PercentsStackedCylinder'),
        ('CYLINDER_3D', 'Cylinder3D'), ('CLUSTERED_CONE', 'ClusteredCone'), ('STACKED_CONE', 'StackedCone'),
        ('PERCENTS_STACKED_CONE', 'PercentsStackedCone'), ('CONE_3D', 'Cone3D'),
        ('CLUSTERED_PYRAMID', 'ClusteredPyramid'), ('STACKED_PYRAMID', 'StackedPyramid'),
        ('PERCENTS_STACKED_PYRAMID', 'PercentsStackedPyramid'), ('PYRAMID_3D', 'Pyramid3D'), ('LINE', 'Line'),
        ('STACKED_LINE', 'StackedLine'), ('PERCENTS_STACKED_LINE', 'PercentsStackedLine'),
        ('LINE_WITH_MARKERS', 'LineWithMarkers'), ('STACKED_LINE_WITH_MARKERS', 'StackedLineWithMarkers'),
        ('PERCENTS_STACKED_LINE_WITH_MARKERS', 'PercentsStackedLineWithMarkers'), ('LINE_3D', 'Line3D'),
        ('PIE', 'Pie'), ('PIE_3D', 'Pie3D'), ('PIE_OF_PIE', 'PieOfPie'), ('EXPLODED_PIE', 'ExplodedPie'),
        ('EXPLODED_PIE_3D', 'ExplodedPie3D'), ('BAR_OF_PIE', 'BarOfPie'),
        ('PERCENTS_STACKED_BAR', 'PercentsStackedBar'), ('CLUSTERED_BAR_3D', 'ClusteredBar3D'),
        ('CLUSTERED_BAR', 'ClusteredBar'), ('STACKED_BAR', 'StackedBar'), ('STACKED_BAR_3D', 'StackedBar3D'),
        ('PERCENTS_STACKED_BAR_3D', 'PercentsStackedBar3D'),
        ('CLUSTERED_HORIZONTAL_CYLINDER', 'ClusteredHorizontalCylinder'),
        ('STACKED_HORIZONTAL_CYLINDER', 'StackedHorizontalCylinder'),
        ('PERCENTS_STACKED_HORIZONTAL_CYLINDER', 'PercentsStackedHorizontalCylinder'),
        ('CLUSTERED_HORIZONTAL_CONE', 'ClusteredHorizontalCone'),
        ('STACKED_HORIZONTAL_CONE', 'StackedHorizontalCone'),
        ('PERCENTS_STACKED_HORIZONTAL_CONE', 'PercentsStackedHorizontalCone'),
        ('CLUSTERED_HORIZONTAL_PYRAMID', 'ClusteredHorizontalPyramid'),
        ('STACKED_HORIZONTAL_PYRAMID', 'StackedHorizontalPyramid'),
        ('PERCENTS_STACKED_HORIZONTAL_PYRAMID', 'PercentsStackedHorizontalPyramid'), ('AREA', 'Area'),
        ('STACKED_AREA', 'StackedArea'), ('PERCENTS_STACKED_AREA', 'PercentsStackedArea'), ('AREA_3D', 'Area3D'),
        ('STACKED_AREA_3D', 'StackedArea3D'), ('PERCENTS_STACKED_AREA_3D', 'PercentsStackedArea3D'),
        ('SCATTER_WITH_MARKERS', 'ScatterWithMarkers'),
        ('SCATTER_WITH_SMOOTH_LINES_AND_MARKERS', 'ScatterWithSmoothLinesAndMarkers'),
        ('SCATTER_WITH_SMOOTH_LINES', 'ScatterWithSmoothLines'),
        ('SCATTER_WITH_STRAIGHT_LINES_AND_MARKERS', 'ScatterWithStraightLinesAndMarkers'),
        ('SCATTER_WITH_STRAIGHT_LINES', 'ScatterWithStraightLines'), ('HIGH_LOW_CLOSE', 'HighLowClose'),
        ('OPEN_HIGH_LOW_CLOSE', 'OpenHighLowClose'), ('VOLUME_HIGH_LOW_CLOSE', 'VolumeHighLowClose'),
        ('VOLUME_OPEN_HIGH_LOW_CLOSE', 'VolumeOpenHighLowClose'), ('SURFACE_3D', 'Surface3D'),
        ('WIREFRAME_SURFACE_3D', 'WireframeSurface3D'), ('CONTOUR', 'Contour'),
        ('WIREFRAME_CONTOUR', 'WireframeContour'), ('DOUGHNUT', 'Doughnut'),
        ('EXPLODED_DOUGHNUT', 'ExplodedDoughnut'), ('BUBBLE', 'Bubble'), ('BUBBLE_WITH_3D', 'BubbleWith3D'),
        ('RADAR', 'Radar'), ('RADAR_WITH_MARKERS', 'RadarWithMarkers'), ('FILLED_RADAR', 'FilledRadar'),
        ('SERIES_OF_MIXED_TYPES', 'SeriesOfMixedTypes'), ('TREEMAP', 'Treemap'), ('SUNBURST', 'Sunburst'),
        ('HISTOGRAM', 'Histogram'), ('PARETO_LINE', 'ParetoLine'), ('BOX_AND_WHISKER', 'BoxAndWhisker'),
        ('WATERFALL', 'Waterfall'), ('FUNNEL', 'Funnel'), ('MAP', 'Map'),
    ]),
    'CombinableSeriesTypesGroup': ('WrpCs_Combinab_72FCF99D', [
        ('AREA_CHART_AREA', 'AreaChart_Area'),
        ('AREA_CHART_PERCENTS_STACKED_AREA', 'AreaChart_PercentsStackedArea'),
        ('AREA_CHART_STACKED_AREA', 'AreaChart_StackedArea'), ('AREA_CHART_AREA_3D', 'AreaChart_Area3D'),
        ('AREA_CHART_STACKED_AREA_3D', 'AreaChart_StackedArea3D'),
        ('AREA_CHART_PERCENTS_STACKED_AREA_3D', 'AreaChart_PercentsStackedArea3D'),
        ('LINE_CHART_LINE', 'LineChart_Line'), ('LINE_CHART_STACKED_LINE', 'LineChart_StackedLine'),
        ('LINE_CHART_PERCENTS_STACKED_LINE', 'LineChart_PercentsStackedLine'), ('LINE_3D_CHART', 'Line3DChart'),
        ('STOCK_HIGH_LOW_CLOSE', 'StockHighLowClose'), ('STOCK_OPEN_HIGH_LOW_CLOSE', 'StockOpenHighLowClose'),
        ('STOCK_VOLUME_HIGH_LOW_CLOSE', 'StockVolumeHighLowClose'),
        ('STOCK_VOLUME_OPEN_HIGH_LOW_CLOSE', 'StockVolumeOpenHighLowClose'), ('RADAR_CHART', 'RadarChart'),
        ('FILLED_RADAR_CHART', 'FilledRadarChart'), ('SCATTER_STRAIGHT_MARKER', 'ScatterStraightMarker'),
        ('SCATTER_SMOOTH_MARKER', 'ScatterSmoothMarker'), ('PIE_CHART', 'PieChart'), ('PIE_3D_CHART', 'Pie3DChart'),
        ('DOUGHNUT_CHART', 'DoughnutChart'), ('BAR_CHART_VERT_CLUSTERED', 'BarChart_VertClustered'),
        ('BAR_CHART_VERT_STACKED', 'BarChart_VertStacked'),
        ('BAR_CHART_VERT_PERCENTS_STACKED', 'BarChart_VertPercentsStacked'),
        ('BAR_CHART_HORIZ_CLUSTERED', 'BarChart_HorizClustered'),
        ('BAR_CHART_HORIZ_STACKED', 'BarChart_HorizStacked'),
        ('BAR_CHART_HORIZ_PERCENTS_STACKED', 'BarChart_HorizPercentsStacked'),
        ('BAR_3D_CHART_VERT', 'Bar3DChart_Vert'), ('BAR_3D_CHART_VERT_CLUSTERED', 'Bar3DChart_VertClustered'),
        ('BAR_3D_CHART_VERT_PERCENTS_STACKED_COLUMN_3D', 'Bar3DChart_VertPercentsStackedColumn3D'),
        ('BAR_3D_CHART_VERT_PERCENTS_STACKED_CONE', 'Bar3DChart_VertPercentsStackedCone'),
        ('BAR_3D_CHART_VERT_PERCENTS_STACKED_CYLINDER', 'Bar3DChart_VertPercentsStackedCylinder'),
        ('BAR_3D_CHART_VERT_PERCENTS_STACKED_PYRAMID', 'Bar3DChart_VertPercentsStackedPyramid'),
        ('BAR_3D_CHART_VERT_STACKED_COLUMN_3D', 'Bar3DChart_VertStackedColumn3D'),
        ('BAR_3D_CHART_VERT_STACKED_CONE', 'Bar3DChart_VertStackedCone'),
        ('BAR_3D_CHART_VERT_STACKED_CYLINDER', 'Bar3DChart_VertStackedCylinder'),
        ('BAR_3D_CHART_VERT_STACKED_PYRAMID', 'Bar3DChart_VertStackedPyramid'),
        ('BAR_3D_CHART_HORIZ_CLUSTERED', 'Bar3DChart_HorizClustered'),
        ('BAR_3D_CHART_HORIZ_STACKED_BAR_3D', 'Bar3DChart_HorizStackedBar3D'),
        ('BAR_3D_CHART_HORIZ_STACKED_CONE', 'Bar3DChart_HorizStackedCone'),
        ('BAR_3D_CHART_HORIZ_STACKED_CYLINDER', 'Bar3DChart_HorizStackedCylinder'),
        ('BAR_3D_CHART_HORIZ_STACKED_PYRAMID', 'Bar3DChart_HorizStackedPyramid'),
        ('BAR_3D_CHART_HORIZ_PERCENTS_STACKED_BAR_3D', 'Bar3DChart_HorizPercentsStackedBar3D'),
        ('BAR_3D_CHART_HORIZ_PERCENTS_STACKED_CONE', 'Bar3DChart_HorizPercentsStackedCone'),
        ('BAR_3D_CHART_HORIZ_PERCENTS_STACKED_CYLINDER', 'Bar3DChart_HorizPercentsStackedCylinder'),
        ('BAR_3D_CHART_HORIZ_PERCENTS_STACKED_PYRAMID', 'Bar3DChart_HorizPercentsStackedPyramid'),
        ('BAR_OF_PIE_CHART', 'BarOfPieChart'), ('PIE_OF_PIE_CHART', 'PieOfPieChart'),
        ('SURFACE_CHART_CONTOUR', 'SurfaceChart_Contour'),
        ('SURFACE_CHART_WIREFRAME_CONTOUR', 'SurfaceChart_WireframeContour'),
        ('SURFACE_CHART_SURFACE_3D', 'SurfaceChart_Surface3D'),
        ('SURFACE_CHART_WIREFRAME_SURFACE_3D', 'SurfaceChart_WireframeSurface3D'), ('BUBBLE_CHART', 'BubbleChart'),
        ('HISTOGRAM_CHART', 'HistogramChart'), ('PARETO_LINE_CHART', 'ParetoLineChart'),
        ('BOX_AND_WHISKER_CHART', 'BoxAndWhiskerChart'), ('WATERFALL_CHART', 'WaterfallChart'),
        ('FUNNEL_CHART', 'FunnelChart'), ('TREEMAP_CHART', 'TreemapChart'), ('MAP_CHART', 'MapChart'),
        ('SUNBURST_CHART', 'SunburstChart'),
    ]),
    'CrossesType': ('WrpCs_CrossesT_D3CCB924', [
        ('AXIS_CROSSES_AT_ZERO', 'AxisCrossesAtZero'), ('MAXIMUM', 'Maximum'), ('CUSTOM', 'Custom'),
    ]),
    'DataSourceType': ('WrpCs_DataSour_EE354E61', [
        ('WORKSHEET', 'Worksheet'), ('STRING_LITERALS', 'StringLiterals'), ('DOUBLE_LITERALS', 'DoubleLiterals'),
    ]),
    'DisplayBlanksAsType': ('WrpCs_DisplayB_7A391D71', [
        ('GAP', 'Gap'), ('SPAN', 'Span'), ('ZERO', 'Zero'),
    ]),
    'DisplayUnitType': ('WrpCs_DisplayU_870B54B7', [
        ('NONE', 'None'), ('HUNDREDS', 'Hundreds'), ('THOUSANDS', 'Thousands'), ('TEN_THOUSANDS', 'TenThousands'),
        ('HUNDRED_THOUSANDS', 'HundredThousands'), ('MILLIONS', 'Millions'), ('TEN_MILLIONS', 'TenMillions'),
        ('HUNDRED_MILLIONS', 'HundredMillions'), ('BILLIONS', 'Billions'), ('TRILLIONS', 'Trillions'),
        ('CUSTOM_VALUE', 'CustomValue'),
    ]),
    'ErrorBarType': ('WrpCs_ErrorBar_B2ACA0FD', [
        ('BOTH', 'Both'), ('MINUS', 'Minus'), ('PLUS', 'Plus'),
    ]),
    'ErrorBarValueType': ('WrpCs_ErrorBar_815D3E54', [
        ('CUSTOM', 'Custom'), ('FIXED', 'Fixed'), ('PERCENTAGE', 'Percentage'),
        ('STANDARD_DEVIATION', 'StandardDeviation'), ('STANDARD_ERROR', 'StandardError'),
    ]),
    'LayoutTargetType': ('WrpCs_LayoutTa_A8FE34FC', [
        ('INNER', 'Inner'), ('OUTER', 'Outer'),
    ]),
    'LegendDataLabelPosition': ('WrpCs_LegendDa_0D9F7D7C', [
        ('NOT_DEFINED', 'NotDefined'), ('BOTTOM', 'Bottom'), ('BEST_FIT', 'BestFit'), ('CENTER', 'Center'),
        ('INSIDE_BASE', 'InsideBase'), ('INSIDE_END', 'InsideEnd'), ('LEFT', 'Left'), ('OUTSIDE_END', 'OutsideEnd'),
        ('RIGHT', 'Right'), ('TOP', 'Top'),
    ]),
    'LegendPositionType': ('WrpCs_LegendPo_63250931', [
        ('BOTTOM', 'Bottom'), ('LEFT', 'Left'), ('RIGHT', 'Right'), ('TOP', 'Top'), ('TOP_RIGHT', 'TopRight'),
    ]),
    'MarkerStyleType': ('WrpCs_MarkerSt_E64351E9', [
        ('NOT_DEFINED', 'NotDefined'), ('CIRCLE', 'Circle'), ('DASH', 'Dash'), ('DIAMOND', 'Diamond'),
        ('DOT', 'Dot'), ('NONE', 'None'), ('PICTURE', 'Picture'), ('PLUS', 'Plus'), ('SQUARE', 'Square'),
        ('STAR', 'Star'), ('TRIANGLE', 'Triangle'), ('X', 'X'),
    ]),
    'ParentLabelLayoutType': ('WrpCs_ParentLa_4B90976E', [
        ('BANNER', 'Banner'), ('NONE', 'None'), ('OVERLAPPING', 'Overlapping'),
    ]),
    'PictureType': ('WrpCs_PictureT_CFB3EDA0', [
        ('NOT_DEFINED', 'NotDefined'), ('STACK', 'Stack'), ('STACK_SCALE', 'StackScale'), ('STRETCH', 'Stretch'),
    ]),
    'PieSplitType': ('WrpCs_PieSplit_1DEFAF99', [
        ('DEFAULT', 'Default'), ('CUSTOM', 'Custom'), ('BY_PERCENTAGE', 'ByPercentage'), ('BY_POS', 'ByPos'),
        ('BY_VALUE', 'ByValue'),
    ]),
    'QuartileMethodType': ('WrpCs_Quartile_4F3CF06C', [
        ('EXCLUSIVE', 'Exclusive'), ('INCLUSIVE', 'Inclusive'),
    ]),
    'StyleType': ('WrpCs_StyleTyp_3439F568', [
        ('STYLE1', 'Style1'), ('STYLE2', 'Style2'), ('STYLE3', 'Style3'), ('STYLE4', 'Style4'),
        ('STYLE5', 'Style5'), ('STYLE6', 'Style6'), ('STYLE7', 'Style7'), ('STYLE8', 'Style8'),
        ('STYLE9', 'Style9'), ('STYLE10', 'Style10'), ('STYLE11', 'Style11'), ('STYLE12', 'Style12'),
        ('STYLE13', 'Style13'), ('STYLE14', 'Style14'), ('STYLE15', 'Style15'), ('STYLE16', 'Style16'),
        ('STYLE17', 'Style17'), ('STYLE18', 'Style18'), ('STYLE19', 'Style19'), ('STYLE20', 'Style20'),
        ('STYLE21', 'Style21'), ('STYLE22', 'Style22'), ('STYLE23', 'Style23'), ('STYLE24', 'Style24'),
        ('STYLE25', 'Style25'), ('STYLE26', 'Style26'), ('STYLE27', 'Style27'), ('STYLE28', 'Style28'),
        ('STYLE29', 'Style29'), ('STYLE30', 'Style30'), ('STYLE31', 'Style31'), ('STYLE32', 'Style32'),
        ('STYLE33', 'Style33'), ('STYLE34', 'Style34'), ('STYLE35', 'Style35'), ('STYLE36', 'Style36'),
        ('STYLE37', 'Style37'), ('STYLE38', 'Style38'), ('STYLE39', 'Style39'), ('STYLE40', 'Style40'),
        ('STYLE41', 'Style41'), ('STYLE42', 'Style42'), ('STYLE43', 'Style43'), ('STYLE44', 'Style44'),
        ('STYLE45', 'Style45'), ('STYLE46', 'Style46'), ('STYLE47', 'Style47'), ('STYLE48', 'Style48'),
    ]),
    'TickLabelPositionType': ('WrpCs_TickLabe_010F29A6', [
        ('HIGH', 'High'), ('LOW', 'Low'), ('NEXT_TO', 'NextTo'), ('NONE', 'None'),
    ]),
    'TickMarkType': ('WrpCs_TickMark_B33AE835', [
        ('CROSS', 'Cross'), ('INSIDE', 'Inside'), ('NONE', 'None'), ('OUTSIDE', 'Outside'),
    ]),
    'TimeUnitType': ('WrpCs_TimeUnit_9024D006', [
        ('NONE', 'None'), ('DAYS', 'Days'), ('MONTHS', 'Months'), ('YEARS', 'Years'),
    ]),
    'TrendlineType': ('WrpCs_Trendlin_448D9FCB', [
        ('EXPONENTIAL', 'Exponential'), ('LINEAR', 'Linear'), ('LOGARITHMIC', 'Logarithmic'),
        ('MOVING_AVERAGE', 'MovingAverage'), ('POLYNOMIAL', 'Polynomial'), ('POWER', 'Power'),
    ]),
}
