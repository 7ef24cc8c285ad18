"""Tables copied from the contract of shape frames and styles, group shapes,
connectors and graphical objects: the types, their members in table order,
their hosts' delegates in binding order and the rows that call another
type's host."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

ISHAPE_SHIM = SHIM + "IShape_E4915DEF"
ISLIDE_COMPONENT_SHIM = SHIM + "ISlideCo_432D516C"
IPRESENTATION_COMPONENT_SHIM = SHIM + "IPresent_E2607843"
IHYPERLINK_CONTAINER_SHIM = SHIM + "IHyperli_0A61B97E"

SHAPE_VIEWS = ["IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer"]

# name: (kind, Python base, marker set, full shim class)
TYPES = {
    "ShapeFrame": ("class", "object", ["IShapeFrame"], SHIM + "ShapeFra_9843A84E"),
    "IShapeFrame": ("interface", "object", None, SHIM + "IShapeFr_89EA1146"),
    "ShapeStyle": ("class", "object", ["IShapeStyle"], SHIM + "ShapeSty_2A769A60"),
    "IShapeStyle": ("interface", "object", None, SHIM + "IShapeSt_3B8D7C4D"),
    "GroupShape": ("class", "Shape", SHAPE_VIEWS + ["IGroupShape"], SHIM + "GroupSha_0A745748"),
    "IGroupShape": ("interface", "object", SHAPE_VIEWS, SHIM + "IGroupSh_0B199722"),
    "Connector": ("class", "GeometryShape", SHAPE_VIEWS + ["IGeometryShape", "IConnector"],
                  SHIM + "Connecto_D9841650"),
    "IConnector": ("interface", "object", ["IGeometryShape"] + SHAPE_VIEWS, SHIM + "IConnect_208C16AD"),
    "GraphicalObject": ("class", "Shape", SHAPE_VIEWS + ["IGraphicalObject"], SHIM + "Graphica_84AC8CF7"),
    "IGraphicalObject": ("interface", "object", SHAPE_VIEWS, SHIM + "IGraphic_DD2836A9"),
}

FRAME_PROPERTIES = ["x", "y", "width", "height", "rotation", "center_x", "center_y", "flip_h", "flip_v", "rectangle"]
STYLE_PROPERTIES = ["line_color", "line_style_index", "fill_color", "fill_style_index", "effect_color",
                    "effect_style_index", "font_color", "font_collection_index"]
# IShape's property rows other than shape_lock, then those of the component
# and hyperlink container interfaces.
ISHAPE_ROWS = ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format",
               "three_d_format", "effect_format", "fill_format", "hidden", "z_order_position",
               "connection_site_count", "rotation", "x", "y", "width", "height", "alternative_text",
               "alternative_text_title", "name", "unique_id", "office_interop_shape_id", "is_grouped",
               "black_white_mode", "parent_group", "as_i_hyperlink_container", "as_i_slide_component", "slide",
               "as_i_presentation_component", "presentation", "hyperlink_click", "hyperlink_mouse_over",
               "hyperlink_manager"]
SHAPE_METHODS = ["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder"]
VIEW_ROWS = ["as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component"]
IGEOMETRY_SHAPE_SHIM = SHIM + "IGeometr_7639E79C"
GEOMETRY_METHODS = ["get_geometry_paths", "set_geometry_path", "set_geometry_paths", "create_shape_elements"]
GEOMETRY_ROWS = ["shape_style", "shape_type", "adjustments", "as_i_shape"]
CONNECTOR_ENDS = ["start_shape_connected_to", "end_shape_connected_to", "start_shape_connection_site_index",
                  "end_shape_connection_site_index"]

# name: (methods, properties) in table order.
MEMBERS = {
    "ShapeFrame": (["clone", "clone_t", "equals"], FRAME_PROPERTIES),
    "IShapeFrame": (["clone_t"], FRAME_PROPERTIES),
    "ShapeStyle": ([], STYLE_PROPERTIES),
    "IShapeStyle": ([], STYLE_PROPERTIES),
    "GroupShape": ([], ["line_format", "shape_lock", "group_shape_lock", "shapes", "as_i_shape"] + VIEW_ROWS),
    "IGroupShape": (SHAPE_METHODS, ["shape_lock", "group_shape_lock", "shapes", "as_i_shape"] + ISHAPE_ROWS),
    "Connector": (["reroute"], ["shape_lock", "connector_lock", "shape_type"] + CONNECTOR_ENDS + VIEW_ROWS +
                  ["as_i_shape", "as_i_geometry_shape"]),
    "IConnector": (["get_thumbnail", "write_as_svg", "reroute"] + GEOMETRY_METHODS +
                   ["add_placeholder", "remove_placeholder"],
                   ["shape_lock", "connector_lock"] + CONNECTOR_ENDS + ["as_i_geometry_shape"] + GEOMETRY_ROWS +
                   ISHAPE_ROWS),
    "GraphicalObject": ([], ["shape_lock", "graphical_object_lock"] + VIEW_ROWS + ["as_i_shape"]),
    "IGraphicalObject": (SHAPE_METHODS, ["shape_lock", "graphical_object_lock", "as_i_shape"] + ISHAPE_ROWS),
}

_FRAME_GETTERS = ["get_X", "get_Y", "get_Width", "get_Height", "get_Rotation", "get_CenterX", "get_CenterY",
                  "get_FlipH", "get_FlipV", "get_Rectangle"]
_STYLE = ["get_LineColor", "get_LineStyleIndex", "set_LineStyleIndex", "get_FillColor", "get_FillStyleIndex",
          "set_FillStyleIndex", "get_EffectColor", "get_EffectStyleIndex", "set_EffectStyleIndex", "get_FontColor",
          "get_FontCollectionIndex", "set_FontCollectionIndex"]
_ENDS = ["get_StartShapeConnectedTo", "set_StartShapeConnectedTo", "get_EndShapeConnectedTo",
         "set_EndShapeConnectedTo", "get_StartShapeConnectionSiteIndex", "set_StartShapeConnectionSiteIndex",
         "get_EndShapeConnectionSiteIndex", "set_EndShapeConnectionSiteIndex"]

# Binding orders.
BINDINGS = {
    "ShapeFrame": ["ctor_000_ShapeFrame", "call_000_Clone", "call_000_CloneT", "call_000_Equals"] + _FRAME_GETTERS +
                  ["btp_IsAssignableTo"],
    "IShapeFrame": ["call_000_CloneT"] + _FRAME_GETTERS + ["btp_IsAssignableTo"],
    "ShapeStyle": _STYLE,
    "IShapeStyle": _STYLE,
    "GroupShape": ["get_LineFormat", "get_ShapeLock", "get_GroupShapeLock", "get_Shapes", "get_AsIShape"],
    "IGroupShape": ["get_ShapeLock", "get_GroupShapeLock", "get_Shapes", "get_AsIShape", "btp_IsAssignableTo"],
    "Connector": ["call_000_Reroute", "get_ShapeLock", "get_ConnectorLock", "get_ShapeType", "set_ShapeType"] + _ENDS,
    "IConnector": ["call_000_Reroute", "get_ShapeLock", "get_ConnectorLock"] + _ENDS + ["get_AsIGeometryShape"],
    "GraphicalObject": ["get_ShapeLock", "get_GraphicalObjectLock"],
    "IGraphicalObject": ["get_ShapeLock", "get_GraphicalObjectLock", "get_AsIShape"],
}
BINDING_COUNTS = {"ShapeFrame": 15, "IShapeFrame": 12, "ShapeStyle": 12, "IShapeStyle": 12, "GroupShape": 5,
                  "IGroupShape": 5, "Connector": 13, "IConnector": 12, "GraphicalObject": 2, "IGraphicalObject": 3}

# The getter delegate of the properties of these types (IShape's rows: the
# shape suite's table).
GETTERS = {
    "group_shape_lock": "get_GroupShapeLock", "shapes": "get_Shapes", "as_i_shape": "get_AsIShape",
    "connector_lock": "get_ConnectorLock", "shape_type": "get_ShapeType",
    "start_shape_connected_to": "get_StartShapeConnectedTo", "end_shape_connected_to": "get_EndShapeConnectedTo",
    "start_shape_connection_site_index": "get_StartShapeConnectionSiteIndex",
    "end_shape_connection_site_index": "get_EndShapeConnectionSiteIndex",
    "as_i_geometry_shape": "get_AsIGeometryShape", "graphical_object_lock": "get_GraphicalObjectLock",
    "shape_style": "get_ShapeStyle", "adjustments": "get_Adjustments",
}

# The rows of the group, connector and graphical object tables that call
# another type's host: property -> shim class (the interfaces' IShape rows
# call IShape's host unless named here).
_COMPONENT_ROWS = {"slide": ISLIDE_COMPONENT_SHIM, "as_i_presentation_component": ISLIDE_COMPONENT_SHIM,
                   "presentation": IPRESENTATION_COMPONENT_SHIM, "hyperlink_click": IHYPERLINK_CONTAINER_SHIM,
                   "hyperlink_mouse_over": IHYPERLINK_CONTAINER_SHIM, "hyperlink_manager": IHYPERLINK_CONTAINER_SHIM}
_CLASS_VIEWS = {"as_i_hyperlink_container": ISHAPE_SHIM, "as_i_slide_component": ISHAPE_SHIM,
                "as_i_presentation_component": ISLIDE_COMPONENT_SHIM}
FOREIGN_ROWS = {
    "GroupShape": _CLASS_VIEWS,
    "Connector": dict(_CLASS_VIEWS, as_i_shape=IGEOMETRY_SHAPE_SHIM, as_i_geometry_shape=TYPES["IConnector"][3]),
    "GraphicalObject": dict(_CLASS_VIEWS, as_i_shape=TYPES["IGraphicalObject"][3]),
    "IGroupShape": dict(dict.fromkeys(ISHAPE_ROWS, ISHAPE_SHIM), **_COMPONENT_ROWS),
    "IConnector": dict(dict.fromkeys(ISHAPE_ROWS, ISHAPE_SHIM), **dict.fromkeys(GEOMETRY_ROWS, IGEOMETRY_SHAPE_SHIM),
                       **_COMPONENT_ROWS),
    "IGraphicalObject": dict(dict.fromkeys(ISHAPE_ROWS, ISHAPE_SHIM), **_COMPONENT_ROWS),
}

# The classes whose Python base is GraphicalObject (those of this module's
# root and namespaces built so far).
GRAPHICAL_OBJECT_CLASSES = ["OleObjectFrame", "LegacyDiagram", "ZoomObject", "SummaryZoomFrame", "ink.Ink",
                            "charts.Chart", "Table", "smartart.SmartArt"]
