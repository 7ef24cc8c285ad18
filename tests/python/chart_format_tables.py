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
)
