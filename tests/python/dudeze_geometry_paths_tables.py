"""Tables copied from the geometry path and shape element types' own tables
and from those of the util namespace: the types, their members in table
order, their hosts' delegates in binding order, the overload groups and the
enumerations' members."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"
UTIL_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Util.WrpCs_"

# name: (kind, marker set or None for no sets, full shim class)
TYPES = {
    "GeometryPath": ("class", ("IGeometryPath",), SHIM + "Geometry_CD2712C0"),
    "IGeometryPath": ("interface", None, SHIM + "IGeometr_CCD332E7"),
    "PathSegment": ("class", ("IPathSegment",), SHIM + "PathSegm_ACFBF5E9"),
    "IPathSegment": ("interface", None, SHIM + "IPathSeg_5568D16E"),
    "ShapeElement": ("class", ("IShapeElement",), SHIM + "ShapeEle_63A75AFF"),
    "IShapeElement": ("interface", None, SHIM + "IShapeEl_F2EC58A8"),
}

UTIL_TYPES = {
    "ShapeUtil": UTIL_SHIM + "ShapeUti_7369FECA",
    "SlideUtil": UTIL_SHIM + "SlideUti_5BB33A85",
}

ENUM_SHIMS = {
    "PathCommandType": SHIM + "PathComm_C05BAEA5",
    "PathFillModeType": SHIM + "PathFill_A3039476",
    "ShapeElementFillSource": SHIM + "ShapeEle_694F254B",
    "ShapeElementStrokeSource": SHIM + "ShapeEle_AA88C1D1",
    "ShapesAlignmentType": SHIM + "ShapesAl_4161FC93",
}

_PATH_METHODS = ["line_to", "cubic_bezier_to", "quadratic_bezier_to", "move_to", "remove_at", "close_figure", "arc_to"]
_PATH_PROPERTIES = ["path_data", "fill_mode", "stroke"]
_SEGMENT_PROPERTIES = ["segment_data", "path_command"]

# name: (methods, properties) in table order.
MEMBERS = {
    "GeometryPath": (_PATH_METHODS, _PATH_PROPERTIES),
    "IGeometryPath": (_PATH_METHODS, _PATH_PROPERTIES),
    "PathSegment": ([], _SEGMENT_PROPERTIES),
    "IPathSegment": ([], _SEGMENT_PROPERTIES),
    "ShapeElement": ([], ["parent_shape", "graphics_path", "fill_source", "stroke_source"]),
    "IShapeElement": ([], []),
    "ShapeUtil": (["graphics_path_to_geometry_path", "geometry_path_to_graphics_path"], []),
    "SlideUtil": (["find_shape", "align_shapes", "get_all_text_boxes", "get_all_text_frames"], []),
}

_PATH_CALLS = [
    "call_000_LineTo", "call_001_LineTo", "call_002_LineTo", "call_003_LineTo",
    "call_000_CubicBezierTo", "call_001_CubicBezierTo", "call_002_CubicBezierTo", "call_003_CubicBezierTo",
    "call_000_QuadraticBezierTo", "call_001_QuadraticBezierTo", "call_002_QuadraticBezierTo",
    "call_003_QuadraticBezierTo", "call_000_MoveTo", "call_001_MoveTo", "call_000_RemoveAt", "call_000_CloseFigure",
    "call_000_ArcTo", "get_PathData", "get_FillMode", "set_FillMode", "get_Stroke", "set_Stroke",
]

# Binding orders.
BINDINGS = {
    "GeometryPath": ["ctor_000_GeometryPath"] + _PATH_CALLS,
    "IGeometryPath": _PATH_CALLS + ["btp_IsAssignableTo"],
    "PathSegment": ["get_SegmentData", "get_PathCommand"],
    "IPathSegment": ["get_SegmentData", "get_PathCommand", "btp_IsAssignableTo"],
    "ShapeElement": ["get_ParentShape", "get_GraphicsPath", "get_FillSource", "get_StrokeSource"],
    "IShapeElement": ["btp_IsAssignableTo"],
    "ShapeUtil": ["call_000_GraphicsPathToGeometryPath", "call_000_GeometryPathToGraphicsPath"],
    "SlideUtil": ["call_000_FindShape", "call_001_FindShape", "call_000_AlignShapes", "call_001_AlignShapes",
                  "call_002_AlignShapes", "call_003_AlignShapes", "call_004_AlignShapes", "call_000_GetAllTextBoxes",
                  "call_000_GetAllTextFrames"],
    "PathCommandType": ["getsa_Close", "getsa_MoveTo", "getsa_LineTo", "getsa_ArcTo", "getsa_QuadBezierTo",
                        "getsa_CubicBezierTo"],
    "PathFillModeType": ["getsa_None", "getsa_Normal", "getsa_Lighten", "getsa_LightenLess", "getsa_Darken",
                         "getsa_DarkenLess"],
    "ShapeElementFillSource": ["getsa_NoFill", "getsa_Shape", "getsa_Lighten", "getsa_LightenLess", "getsa_Darken",
                               "getsa_DarkenLess"],
    "ShapeElementStrokeSource": ["getsa_NoStroke", "getsa_Shape", "getsa_OwnStroke"],
    "ShapesAlignmentType": ["getsa_AlignLeft", "getsa_AlignRight", "getsa_AlignCenter", "getsa_AlignTop",
                            "getsa_AlignMiddle", "getsa_AlignBottom", "getsa_DistributeHorizontally",
                            "getsa_DistributeVertically"],
}

# name: members in .NET order.
ENUMS = {
    "PathCommandType": ["CLOSE", "MOVE_TO", "LINE_TO", "ARC_TO", "QUAD_BEZIER_TO", "CUBIC_BEZIER_TO"],
    "PathFillModeType": ["NONE", "NORMAL", "LIGHTEN", "LIGHTEN_LESS", "DARKEN", "DARKEN_LESS"],
    "ShapeElementFillSource": ["NO_FILL", "SHAPE", "LIGHTEN", "LIGHTEN_LESS", "DARKEN", "DARKEN_LESS"],
    "ShapeElementStrokeSource": ["NO_STROKE", "SHAPE", "OWN_STROKE"],
    "ShapesAlignmentType": ["ALIGN_LEFT", "ALIGN_RIGHT", "ALIGN_CENTER", "ALIGN_TOP", "ALIGN_MIDDLE", "ALIGN_BOTTOM",
                            "DISTRIBUTE_HORIZONTALLY", "DISTRIBUTE_VERTICALLY"],
}
UINT8_ENUMS = ["PathCommandType", "PathFillModeType", "ShapeElementFillSource", "ShapeElementStrokeSource"]

# The path methods' keywords per overload, in trial order.
PATH_OVERLOADS = {
    "line_to": [["point"], ["x", "y"], ["point", "index"], ["x", "y", "index"]],
    "cubic_bezier_to": [["point1", "point2", "point3"], ["x1", "y1", "x2", "y2", "x3", "y3"],
                        ["point1", "point2", "point3", "index"], ["x1", "y1", "x2", "y2", "x3", "y3", "index"]],
    "quadratic_bezier_to": [["point1", "point2"], ["x1", "y1", "x2", "y2"], ["point1", "point2", "index"],
                            ["x1", "y1", "x2", "y2", "index"]],
    "move_to": [["point"], ["x", "y"]],
}
PATH_METHOD_DELEGATE = {"line_to": "LineTo", "cubic_bezier_to": "CubicBezierTo",
                        "quadratic_bezier_to": "QuadraticBezierTo", "move_to": "MoveTo"}
ARC_KEYWORDS = ["width", "heigth", "start_angle", "sweep_angle"]

# SlideUtil's keywords per overload, in trial order.
FIND_SHAPE_OVERLOADS = [["pres", "alt_text"], ["slide", "alt_text"]]
ALIGN_OVERLOADS = [
    ["alignment_type", "align_to_slide", "shapes"],
    ["alignment_type", "align_to_slide", "slide"],
    ["alignment_type", "align_to_slide", "slide", "shape_indexes"],
    ["alignment_type", "align_to_slide", "group_shape"],
    ["alignment_type", "align_to_slide", "group_shape", "shape_indexes"],
]
