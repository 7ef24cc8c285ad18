"""Tables copied from the shape collection's, the geometry and auto shapes'
and the adjustments' own tables: the types, their members in table order,
their hosts' delegates in binding order, and the overload groups."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

_SHAPE = ("IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer")

# name: (kind, Python base or None, marker set, full shim class)
TYPES = {
    "ShapeCollection": ("class", None, ("IShapeCollection", "_IColWrapper", "_IterableWrapper"),
                        SHIM + "ShapeCol_7370CA72"),
    "IShapeCollection": ("interface", None, ("_IColWrapper", "_IterableWrapper"), SHIM + "IShapeCo_6AED9CCC"),
    "GeometryShape": ("class", "Shape", _SHAPE + ("IGeometryShape",), SHIM + "Geometry_6FD4D426"),
    "IGeometryShape": ("interface", None, _SHAPE, SHIM + "IGeometr_7639E79C"),
    "AutoShape": ("class", "GeometryShape", _SHAPE + ("IGeometryShape", "IAutoShape"), SHIM + "AutoShap_FA06C462"),
    "IAutoShape": ("interface", None, ("IGeometryShape",) + _SHAPE, SHIM + "IAutoSha_3349BE8D"),
    "AdjustValue": ("class", None, ("IAdjustValue",), SHIM + "AdjustVa_F4ACA503"),
    "IAdjustValue": ("interface", None, None, SHIM + "IAdjustV_ED284C43"),
    "AdjustValueCollection": ("class", None, ("IAdjustValueCollection", "_IColWrapper", "_IterableWrapper"),
                              SHIM + "AdjustVa_5AAD7459"),
    "IAdjustValueCollection": ("interface", None, ("_IColWrapper", "_IterableWrapper"), SHIM + "IAdjustV_B37DBAB7"),
}

# name: (methods, properties) in table order.
MEMBERS = {
    "ShapeCollection": (
        ["contains", "count", "copy", "add_chart", "insert_chart", "add_zoom_frame", "insert_zoom_frame",
         "add_section_zoom_frame", "insert_section_zoom_frame", "add_ole_object_frame", "insert_ole_object_frame",
         "add_video_frame", "add_audio_frame_embedded", "insert_audio_frame_embedded", "to_array", "reorder",
         "add_auto_shape", "insert_auto_shape", "add_group_shape", "add_connector", "insert_connector", "add_clone",
         "insert_clone", "add_smart_art", "add_summary_zoom_frame", "insert_summary_zoom_frame",
         "insert_video_frame", "add_audio_frame_cd", "insert_audio_frame_cd", "add_audio_frame_linked",
         "insert_audio_frame_linked", "index_of", "add_math_shape", "insert_group_shape", "add_picture_frame",
         "insert_picture_frame", "add_table", "insert_table", "remove_at", "remove", "clear"],
        ["length", "parent_group", "as_i_collection", "as_i_enumerable"]),
    "IShapeCollection": (
        ["contains", "count", "copy", "add_chart", "insert_chart", "add_ole_object_frame", "insert_ole_object_frame",
         "add_zoom_frame", "insert_zoom_frame", "add_section_zoom_frame", "insert_section_zoom_frame",
         "add_video_frame", "add_audio_frame_embedded", "insert_audio_frame_embedded", "to_array", "reorder",
         "add_auto_shape", "insert_auto_shape", "add_group_shape", "add_connector", "insert_connector", "add_clone",
         "insert_clone", "add_smart_art", "add_summary_zoom_frame", "insert_summary_zoom_frame",
         "insert_video_frame", "add_audio_frame_cd", "insert_audio_frame_cd", "add_audio_frame_linked",
         "insert_audio_frame_linked", "index_of", "add_math_shape", "insert_group_shape", "add_picture_frame",
         "insert_picture_frame", "add_table", "insert_table", "remove_at", "remove", "clear"],
        ["length", "parent_group", "as_i_collection", "as_i_enumerable"]),
    "GeometryShape": (
        ["get_geometry_paths", "set_geometry_path", "set_geometry_paths", "create_shape_elements"],
        ["shape_style", "shape_type", "adjustments", "as_i_hyperlink_container", "as_i_slide_component",
         "as_i_presentation_component", "as_i_shape"]),
    "IGeometryShape": (
        ["get_thumbnail", "write_as_svg", "get_geometry_paths", "set_geometry_path", "set_geometry_paths",
         "create_shape_elements", "add_placeholder", "remove_placeholder"],
        ["shape_style", "shape_type", "adjustments", "as_i_shape", "is_text_holder", "placeholder", "custom_data",
         "raw_frame", "frame", "line_format", "three_d_format", "effect_format", "fill_format", "hidden",
         "z_order_position", "connection_site_count", "rotation", "x", "y", "width", "height", "alternative_text",
         "alternative_text_title", "name", "shape_lock", "unique_id", "office_interop_shape_id", "is_grouped",
         "black_white_mode", "parent_group", "as_i_hyperlink_container", "as_i_slide_component", "slide",
         "as_i_presentation_component", "presentation", "hyperlink_click", "hyperlink_mouse_over",
         "hyperlink_manager"]),
    "AutoShape": (
        ["add_text_frame"],
        ["shape_lock", "auto_shape_lock", "text_frame", "use_background_fill", "is_text_box",
         "as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component", "as_i_shape",
         "as_i_geometry_shape"]),
    "IAutoShape": (
        ["get_thumbnail", "write_as_svg", "add_text_frame", "get_geometry_paths", "set_geometry_path",
         "set_geometry_paths", "create_shape_elements", "add_placeholder", "remove_placeholder"],
        ["shape_lock", "auto_shape_lock", "text_frame", "use_background_fill", "is_text_box", "as_i_geometry_shape",
         "shape_style", "shape_type", "adjustments", "as_i_shape", "is_text_holder", "placeholder", "custom_data",
         "raw_frame", "frame", "line_format", "three_d_format", "effect_format", "fill_format", "hidden",
         "z_order_position", "connection_site_count", "rotation", "x", "y", "width", "height", "alternative_text",
         "alternative_text_title", "name", "unique_id", "office_interop_shape_id", "is_grouped", "black_white_mode",
         "parent_group", "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component",
         "presentation", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]),
    "AdjustValue": (
        [],
        ["raw_value", "angle_value", "name"]),
    "IAdjustValue": (
        [],
        ["raw_value", "angle_value", "name"]),
    "AdjustValueCollection": (
        ["contains", "count", "copy"],
        ["length", "as_i_collection", "as_i_enumerable"]),
    "IAdjustValueCollection": (
        ["contains", "count", "copy"],
        ["length", "as_i_collection", "as_i_enumerable"]),
}

# Binding orders.
BINDINGS = {
    "ShapeCollection": [
        "call_000_AddChart", "call_001_AddChart", "call_000_InsertChart", "call_001_InsertChart",
        "call_000_AddZoomFrame", "call_001_AddZoomFrame", "call_000_InsertZoomFrame", "call_001_InsertZoomFrame",
        "call_000_AddSectionZoomFrame", "call_001_AddSectionZoomFrame", "call_000_InsertSectionZoomFrame",
        "call_001_InsertSectionZoomFrame", "call_000_AddOleObjectFrame", "call_001_AddOleObjectFrame",
        "call_000_InsertOleObjectFrame", "call_001_InsertOleObjectFrame", "call_000_AddVideoFrame",
        "call_001_AddVideoFrame", "call_000_AddAudioFrameEmbedded", "call_001_AddAudioFrameEmbedded",
        "call_000_InsertAudioFrameEmbedded", "call_001_InsertAudioFrameEmbedded", "call_000_ToArray",
        "call_001_ToArray", "call_000_Reorder", "call_001_Reorder", "call_000_AddAutoShape", "call_001_AddAutoShape",
        "call_000_InsertAutoShape", "call_001_InsertAutoShape", "call_000_AddGroupShape", "call_001_AddGroupShape",
        "call_000_AddConnector", "call_001_AddConnector", "call_000_InsertConnector", "call_001_InsertConnector",
        "call_000_AddClone", "call_001_AddClone", "call_002_AddClone", "call_000_InsertClone",
        "call_001_InsertClone", "call_002_InsertClone", "call_000_AddSmartArt", "call_000_AddSummaryZoomFrame",
        "call_000_InsertSummaryZoomFrame", "call_000_InsertVideoFrame", "call_000_AddAudioFrameCD",
        "call_000_InsertAudioFrameCD", "call_000_AddAudioFrameLinked", "call_000_InsertAudioFrameLinked",
        "call_000_IndexOf", "call_000_AddMathShape", "call_000_InsertGroupShape", "call_000_AddPictureFrame",
        "call_000_InsertPictureFrame", "call_000_AddTable", "call_000_InsertTable", "call_000_RemoveAt",
        "call_000_Remove", "call_000_Clear", "get_ParentGroup", "btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "IShapeCollection": [
        "call_000_AddChart", "call_001_AddChart", "call_000_InsertChart", "call_001_InsertChart",
        "call_000_AddOleObjectFrame", "call_001_AddOleObjectFrame", "call_000_InsertOleObjectFrame",
        "call_001_InsertOleObjectFrame", "call_000_AddZoomFrame", "call_001_AddZoomFrame",
        "call_000_InsertZoomFrame", "call_001_InsertZoomFrame", "call_000_AddSectionZoomFrame",
        "call_001_AddSectionZoomFrame", "call_000_InsertSectionZoomFrame", "call_001_InsertSectionZoomFrame",
        "call_000_AddVideoFrame", "call_001_AddVideoFrame", "call_000_AddAudioFrameEmbedded",
        "call_001_AddAudioFrameEmbedded", "call_000_InsertAudioFrameEmbedded", "call_001_InsertAudioFrameEmbedded",
        "call_000_ToArray", "call_001_ToArray", "call_000_Reorder", "call_001_Reorder", "call_000_AddAutoShape",
        "call_001_AddAutoShape", "call_000_InsertAutoShape", "call_001_InsertAutoShape", "call_000_AddGroupShape",
        "call_001_AddGroupShape", "call_000_AddConnector", "call_001_AddConnector", "call_000_InsertConnector",
        "call_001_InsertConnector", "call_000_AddClone", "call_001_AddClone", "call_002_AddClone",
        "call_000_InsertClone", "call_001_InsertClone", "call_002_InsertClone", "call_000_AddSmartArt",
        "call_000_AddSummaryZoomFrame", "call_000_InsertSummaryZoomFrame", "call_000_InsertVideoFrame",
        "call_000_AddAudioFrameCD", "call_000_InsertAudioFrameCD", "call_000_AddAudioFrameLinked",
        "call_000_InsertAudioFrameLinked", "call_000_IndexOf", "call_000_AddMathShape", "call_000_InsertGroupShape",
        "call_000_AddPictureFrame", "call_000_InsertPictureFrame", "call_000_AddTable", "call_000_InsertTable",
        "call_000_RemoveAt", "call_000_Remove", "call_000_Clear", "get_ParentGroup", "get_AsICollection",
        "get_AsIEnumerable", "btp_SqGetItem", "btp_SqGetItemNoCheck", "btp_IsAssignableTo"],
    "GeometryShape": [
        "call_000_GetGeometryPaths", "call_000_SetGeometryPath", "call_000_SetGeometryPaths",
        "call_000_CreateShapeElements", "get_ShapeStyle", "get_ShapeType", "set_ShapeType", "get_Adjustments"],
    "IGeometryShape": [
        "call_000_GetGeometryPaths", "call_000_SetGeometryPath", "call_000_SetGeometryPaths",
        "call_000_CreateShapeElements", "get_ShapeStyle", "get_ShapeType", "set_ShapeType", "get_Adjustments",
        "get_AsIShape"],
    "AutoShape": [
        "call_000_AddTextFrame", "get_ShapeLock", "get_AutoShapeLock", "get_TextFrame", "get_UseBackgroundFill",
        "set_UseBackgroundFill", "get_IsTextBox"],
    "IAutoShape": [
        "call_000_AddTextFrame", "get_ShapeLock", "get_AutoShapeLock", "get_TextFrame", "get_UseBackgroundFill",
        "set_UseBackgroundFill", "get_IsTextBox", "get_AsIGeometryShape"],
    "AdjustValue": [
        "get_RawValue", "set_RawValue", "get_AngleValue", "set_AngleValue", "get_Name"],
    "IAdjustValue": [
        "get_RawValue", "set_RawValue", "get_AngleValue", "set_AngleValue", "get_Name"],
    "AdjustValueCollection": [
        "btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "IAdjustValueCollection": [
        "get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem", "btp_SqGetItemNoCheck"],
}

# The collections' overload groups: (member, forms).
GROUPS = [("add_chart", 2), ("insert_chart", 2), ("add_zoom_frame", 2), ("insert_zoom_frame", 2),
          ("add_section_zoom_frame", 2), ("insert_section_zoom_frame", 2), ("add_ole_object_frame", 2),
          ("insert_ole_object_frame", 2), ("add_video_frame", 2), ("add_audio_frame_embedded", 2),
          ("insert_audio_frame_embedded", 2), ("to_array", 2), ("reorder", 2), ("add_auto_shape", 2),
          ("insert_auto_shape", 2), ("add_group_shape", 2), ("add_connector", 2), ("insert_connector", 2),
          ("add_clone", 3), ("insert_clone", 3)]

# The adjustments the stand-in gives an auto shape of each type: (name, raw value).
ADJUSTMENTS = {
    "RECTANGLE": [],
    "ELLIPSE": [],
    "TRIANGLE": [("adj", 50000)],
    "HEXAGON": [("adj", 25000), ("vf", 115470)],
    "FIVE_POINTED_STAR": [("adj", 19098), ("hf", 105146), ("vf", 110557)],
    "ROUND_CORNER_RECTANGLE": [("adj", 16667)],
    "RIGHT_ARROW": [("adj1", 50000), ("adj2", 50000)],
    "PLUS": [("adj", 25000)],
}
