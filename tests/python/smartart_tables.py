"""Tables of the SmartArt diagram, node and shape types: each host's binding
order, each type's own property and method tables in order, its Python base."""

NS = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_SmartArt."

_DIAGRAM = ["get_AllNodes", "get_Nodes", "get_Layout", "set_Layout", "get_QuickStyle", "set_QuickStyle",
            "get_ColorStyle", "set_ColorStyle", "get_IsReversed", "set_IsReversed"]
_NODE = ["call_000_Remove", "get_ChildNodes", "get_Shapes", "get_TextFrame", "get_IsAssistant", "set_IsAssistant",
         "get_Level", "get_BulletFillFormat", "get_Position", "set_Position", "get_IsHidden",
         "get_OrganizationChartLayout", "set_OrganizationChartLayout"]
_NODES = ["call_000_RemoveNode", "call_001_RemoveNode", "call_000_AddNode", "call_000_AddNodeByPosition"]
_ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
_CASTS = ["get_AsICollection", "get_AsIEnumerable"]

# type: (shim class, binding order)
BINDINGS = {
    "ISmartArt": ("WrpCs_ISmartAr_95B2C895", _DIAGRAM + ["get_AsIGraphicalObject"]),
    "SmartArt": ("WrpCs_SmartArt_149FBAC2", _DIAGRAM),
    "ISmartArtNode": ("WrpCs_ISmartAr_2567C2BF", _NODE + ["btp_IsAssignableTo"]),
    "SmartArtNode": ("WrpCs_SmartArt_141C3C63", _NODE),
    "ISmartArtNodeCollection": ("WrpCs_ISmartAr_CBDA1E63", _NODES + _CASTS + _ITEMS),
    "SmartArtNodeCollection": ("WrpCs_SmartArt_BA4DF350", _NODES + _ITEMS),
    "ISmartArtShape": ("WrpCs_ISmartAr_BA584A3C", ["get_TextFrame", "get_AsIGeometryShape"]),
    "SmartArtShape": ("WrpCs_SmartArt_B31B4876", ["get_ShapeType", "set_ShapeType", "get_TextFrame"]),
    "ISmartArtShapeCollection": ("WrpCs_ISmartAr_44DB2DDA", _CASTS + _ITEMS),
    "SmartArtShapeCollection": ("WrpCs_SmartArt_BD8A35CA", _ITEMS),
}

_SHAPE_PROPS = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
                "effect_format", "fill_format", "hidden", "z_order_position", "connection_site_count", "rotation",
                "x", "y", "width", "height", "alternative_text", "alternative_text_title", "name"]
_TAIL = ["unique_id", "office_interop_shape_id", "is_grouped", "black_white_mode", "parent_group",
         "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation",
         "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]
_OWN_DIAGRAM = ["all_nodes", "nodes", "layout", "quick_style", "color_style", "is_reversed"]
_NODE_PROPS = ["child_nodes", "shapes", "text_frame", "is_assistant", "level", "bullet_fill_format", "position",
               "is_hidden", "organization_chart_layout"]
_COLLECTION_METHODS = ["contains", "count", "copy"]
_COLLECTION_PROPS = ["length", "as_i_collection", "as_i_enumerable"]
_GEOMETRY_METHODS = ["get_thumbnail", "write_as_svg", "get_geometry_paths", "set_geometry_path",
                     "set_geometry_paths", "create_shape_elements", "add_placeholder", "remove_placeholder"]

# type: (methods, properties, Python base or None)
TABLES = {
    "ISmartArt": (["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder"],
                  _OWN_DIAGRAM + ["as_i_graphical_object", "shape_lock", "graphical_object_lock", "as_i_shape"]
                  + _SHAPE_PROPS + _TAIL, None),
    "SmartArt": ([], _OWN_DIAGRAM + ["as_i_hyperlink_container", "as_i_slide_component",
                                     "as_i_presentation_component", "as_i_shape", "as_i_graphical_object"],
                 "GraphicalObject"),
    "ISmartArtNode": (["remove"], _NODE_PROPS, None),
    "SmartArtNode": (["remove"], _NODE_PROPS, None),
    "ISmartArtNodeCollection": (_COLLECTION_METHODS + ["remove_node", "add_node", "add_node_by_position"],
                                _COLLECTION_PROPS, None),
    "SmartArtNodeCollection": (_COLLECTION_METHODS + ["remove_node", "add_node", "add_node_by_position"],
                               _COLLECTION_PROPS, None),
    "ISmartArtShape": (_GEOMETRY_METHODS,
                       ["text_frame", "as_i_geometry_shape", "shape_style", "shape_type", "adjustments", "as_i_shape"]
                       + _SHAPE_PROPS + ["shape_lock"] + _TAIL, None),
    "SmartArtShape": ([], ["shape_type", "text_frame", "as_i_hyperlink_container", "as_i_slide_component",
                           "as_i_presentation_component", "as_i_shape", "as_i_geometry_shape"], "GeometryShape"),
    "ISmartArtShapeCollection": (_COLLECTION_METHODS, _COLLECTION_PROPS, None),
    "SmartArtShapeCollection": (_COLLECTION_METHODS, _COLLECTION_PROPS, None),
}

# The layouts that stack their nodes as a list, those that draw a tree level
# by level; every other one sets the root nodes in a row, each root's
# descendants under it.
LIST_LAYOUTS = ["VERTICAL_BULLET_LIST", "STACKED_LIST", "LINED_LIST", "HIERARCHY_LIST", "TABLE_LIST"]
TREE_LAYOUTS = ["ORGANIZATION_CHART", "HIERARCHY", "HORIZONTAL_HIERARCHY", "TABLE_HIERARCHY",
                "PICTURE_ORGANIZATION_CHART"]
ROW_LAYOUTS = ["BASIC_PROCESS", "BASIC_BLOCK_LIST", "HORIZONTAL_BULLET_LIST", "CUSTOM"]
