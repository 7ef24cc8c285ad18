"""Tables copied from the shape locks' and the ink types' own tables: the
types with their shim classes and marker sets, each lock's properties in
table order, and the stand-in's lock class for each kind of shape."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"
INK_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Ink.WrpCs_"

BASE_SHIM = SHIM + "BaseShap_DBD9866F"
IBASE_SHIM = SHIM + "IBaseSha_52DCB609"

# Lock class: (class shim, interface shim, its lock properties in table order
# as (Python name, .NET name)). The interface twin has the same rows.
LOCKS = {
    "AutoShapeLock": (SHIM + "AutoShap_B15831AB", SHIM + "IAutoSha_F845496F", [
        ("grouping_locked", "GroupingLocked"), ("select_locked", "SelectLocked"),
        ("rotate_locked", "RotateLocked"), ("aspect_ratio_locked", "AspectRatioLocked"),
        ("position_locked", "PositionLocked"), ("size_locked", "SizeLocked"),
        ("edit_points_locked", "EditPointsLocked"), ("adjust_handles_locked", "AdjustHandlesLocked"),
        ("arrowheads_locked", "ArrowheadsLocked"), ("shape_type_locked", "ShapeTypeLocked"),
        ("text_locked", "TextLocked")]),
    "ConnectorLock": (SHIM + "Connecto_322543B5", SHIM + "IConnect_4B8C24C0", [
        ("grouping_locked", "GroupingLocked"), ("select_locked", "SelectLocked"),
        ("rotate_locked", "RotateLocked"), ("aspect_ratio_locked", "AspectRatioLocked"),
        ("position_move", "PositionMove"), ("size_locked", "SizeLocked"),
        ("edit_points_locked", "EditPointsLocked"), ("adjust_handles_locked", "AdjustHandlesLocked"),
        ("arrowheads_locked", "ArrowheadsLocked"), ("shape_type_locked", "ShapeTypeLocked")]),
    "GraphicalObjectLock": (SHIM + "Graphica_2F9135F8", SHIM + "IGraphic_764B27D5", [
        ("grouping_locked", "GroupingLocked"), ("drilldown_locked", "DrilldownLocked"),
        ("select_locked", "SelectLocked"), ("aspect_ratio_locked", "AspectRatioLocked"),
        ("position_locked", "PositionLocked"), ("size_locked", "SizeLocked")]),
    "GroupShapeLock": (SHIM + "GroupSha_8169D7EE", SHIM + "IGroupSh_2098783B", [
        ("grouping_locked", "GroupingLocked"), ("ungrouping_locked", "UngroupingLocked"),
        ("select_locked", "SelectLocked"), ("rotation_locked", "RotationLocked"),
        ("aspect_ratio_locked", "AspectRatioLocked"), ("position_locked", "PositionLocked"),
        ("size_locked", "SizeLocked")]),
    "PictureFrameLock": (SHIM + "PictureF_48DDA291", SHIM + "IPicture_397A4780", [
        ("grouping_locked", "GroupingLocked"), ("select_locked", "SelectLocked"),
        ("rotation_locked", "RotationLocked"), ("aspect_ratio_locked", "AspectRatioLocked"),
        ("position_locked", "PositionLocked"), ("size_locked", "SizeLocked"),
        ("edit_points_locked", "EditPointsLocked"), ("adjust_handles_locked", "AdjustHandlesLocked"),
        ("arrowheads_locked", "ArrowheadsLocked"), ("shape_type_locked", "ShapeTypeLocked"),
        ("crop_locked", "CropLocked")]),
}

AS_BASE = "as_i_base_shape_lock"
AS_BASE_DELEGATE = "get_AsIBaseShapeLock"

# The lock class the stand-in gives each kind of shape.
SHAPE_LOCKS = [
    ("Velmora.Dudeze.AutoShape", "AutoShapeLock"),
    ("Velmora.Dudeze.Connector", "ConnectorLock"),
    ("Velmora.Dudeze.GroupShape", "GroupShapeLock"),
    ("Velmora.Dudeze.PictureFrame", "PictureFrameLock"),
    ("Velmora.Dudeze.AudioFrame", "PictureFrameLock"),
    ("Velmora.Dudeze.VideoFrame", "PictureFrameLock"),
    ("Velmora.Dudeze.GraphicalObject", "GraphicalObjectLock"),
    ("Velmora.Dudeze.OleObjectFrame", "GraphicalObjectLock"),
    ("Velmora.Dudeze.Ink.Ink", "GraphicalObjectLock"),
    ("Velmora.Dudeze.GeometryShape", "BaseShapeLock"),
]

# The ink types: marker sets, tables in order and the delegates their hosts bind.
IINK_SHIM = INK_SHIM + "IInk_1D75C513"
INK_CLASS_SHIM = INK_SHIM + "Ink_D40F6136"
IINK_MARKERS = ("IGraphicalObject", "IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer")
INK_MARKERS = ("IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer", "IGraphicalObject",
               "IInk")
IINK_METHODS = ["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder"]
IINK_PROPERTIES = [
    "as_i_graphical_object", "shape_lock", "graphical_object_lock", "as_i_shape", "is_text_holder", "placeholder",
    "custom_data", "raw_frame", "frame", "line_format", "three_d_format", "effect_format", "fill_format", "hidden",
    "z_order_position", "connection_site_count", "rotation", "x", "y", "width", "height", "alternative_text",
    "alternative_text_title", "name", "unique_id", "office_interop_shape_id", "is_grouped", "black_white_mode",
    "parent_group", "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component",
    "presentation", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]
INK_PROPERTIES = ["as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component",
                  "as_i_shape", "as_i_graphical_object"]
IINK_BINDING = ["get_AsIGraphicalObject"]
# The host and delegate each of Ink's own rows calls.
INK_ROWS = {
    "as_i_hyperlink_container": (SHIM + "IShape_E4915DEF", "get_AsIHyperlinkContainer"),
    "as_i_slide_component": (SHIM + "IShape_E4915DEF", "get_AsISlideComponent"),
    "as_i_presentation_component": (SHIM + "ISlideCo_432D516C", "get_AsIPresentationComponent"),
    "as_i_shape": (SHIM + "IGraphic_DD2836A9", "get_AsIShape"),
    "as_i_graphical_object": (IINK_SHIM, "get_AsIGraphicalObject"),
}
