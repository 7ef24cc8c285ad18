"""Tables copied from the contract of the effect, line, line fill and sketch
formats and the line enumerations: the types, their members in table order,
their hosts' delegates in binding order, and every setting with its value
kind."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"
COMPONENTS = ["ISlideComponent", "IPresentationComponent"]

# name: (kind, Python base, marker set or None, shim class)
TYPES = {
    "EffectFormat": ("class", "PVIObject", COMPONENTS + ["IEffectFormat", "IEffectParamSource"],
                     SHIM + "EffectFo_16C65711"),
    "IEffectFormat": ("interface", "object", ["IEffectParamSource"], SHIM + "IEffectF_9766A4E2"),
    "IEffectFormatEffectiveData": ("interface", "object", ["IEffectParamSource"], SHIM + "IEffectF_B2E58CC2"),
    "IEffectParamSource": ("interface", "object", None, SHIM + "IEffectP_BEEC7CF1"),
    "LineFormat": ("class", "PVIObject", COMPONENTS + ["ILineFormat", "ILineParamSource"], SHIM + "LineForm_17C29F85"),
    "ILineFormat": ("interface", "object", ["ILineParamSource"], SHIM + "ILineFor_C6DFF84E"),
    "ILineFormatEffectiveData": ("interface", "object", ["ILineParamSource"], SHIM + "ILineFor_BBD4848E"),
    "ILineParamSource": ("interface", "object", None, SHIM + "ILinePar_C778C692"),
    "LineFillFormat": ("class", "PVIObject", COMPONENTS + ["ILineFillFormat", "IFillParamSource"],
                       SHIM + "LineFill_908628A7"),
    "ILineFillFormat": ("interface", "object", ["IFillParamSource"], SHIM + "ILineFil_F1E76668"),
    "ILineFillFormatEffectiveData": ("interface", "object", ["IFillParamSource"], SHIM + "ILineFil_04CF5B5E"),
    "SketchFormat": ("class", "PVIObject", COMPONENTS + ["ISketchFormat"], SHIM + "SketchFo_03692786"),
    "ISketchFormat": ("interface", "object", None, SHIM + "ISketchF_4291BC29"),
    "ISketchFormatEffectiveData": ("interface", "object", None, SHIM + "ISketchF_9F0D9E66"),
}

EFFECT_KINDS = ["BlurEffect", "FillOverlayEffect", "GlowEffect", "InnerShadowEffect", "OuterShadowEffect",
                "PresetShadowEffect", "ReflectionEffect", "SoftEdgeEffect"]
# The effect kinds: property, effect interface, registered effect class.
EFFECTS = [("blur_effect", "IBlur", "Blur"), ("fill_overlay_effect", "IFillOverlay", "FillOverlay"),
           ("glow_effect", "IGlow", "Glow"), ("inner_shadow_effect", "IInnerShadow", "InnerShadow"),
           ("outer_shadow_effect", "IOuterShadow", "OuterShadow"),
           ("preset_shadow_effect", "IPresetShadow", "PresetShadow"),
           ("reflection_effect", "IReflection", "Reflection"), ("soft_edge_effect", "ISoftEdge", "SoftEdge")]
EFFECT_METHODS = (["set_blur_effect"] + ["enable_" + p for p, _, _ in EFFECTS[1:]] +
                  ["disable_" + p for p, _, _ in EFFECTS] + ["get_effective"])
EFFECT_PROPERTIES = ["is_no_effects"] + [p for p, _, _ in EFFECTS]
_EFFECT_DELEGATES = (["call_000_SetBlurEffect"] + ["call_000_Enable" + k for k in EFFECT_KINDS[1:]] +
                     ["call_000_Disable" + k for k in EFFECT_KINDS] + ["call_000_GetEffective", "get_IsNoEffects"] +
                     [d + k for k in EFFECT_KINDS for d in ("get_", "set_")])

# The line format's settings in table order: Python name, .NET name, value kind.
LINE_SETTINGS = [
    ("width", "Width", "float64"), ("dash_style", "DashStyle", "LineDashStyle"),
    ("custom_dash_pattern", "CustomDashPattern", "float_array"), ("cap_style", "CapStyle", "LineCapStyle"),
    ("style", "Style", "LineStyle"), ("alignment", "Alignment", "LineAlignment"),
    ("join_style", "JoinStyle", "LineJoinStyle"), ("miter_limit", "MiterLimit", "float32"),
    ("begin_arrowhead_style", "BeginArrowheadStyle", "LineArrowheadStyle"),
    ("end_arrowhead_style", "EndArrowheadStyle", "LineArrowheadStyle"),
    ("begin_arrowhead_width", "BeginArrowheadWidth", "LineArrowheadWidth"),
    ("end_arrowhead_width", "EndArrowheadWidth", "LineArrowheadWidth"),
    ("begin_arrowhead_length", "BeginArrowheadLength", "LineArrowheadLength"),
    ("end_arrowhead_length", "EndArrowheadLength", "LineArrowheadLength"),
]
LINE_PROPERTIES = ["is_format_not_defined", "fill_format", "sketch_format"] + [p for p, _, _ in LINE_SETTINGS]
_LINE_DELEGATES = (["call_000_Equals", "call_000_GetEffective", "get_IsFormatNotDefined", "get_FillFormat",
                    "get_SketchFormat"] + [d + n for _, n, _ in LINE_SETTINGS for d in ("get_", "set_")])
_LINE_EFFECTIVE = ["call_000_Equals", "get_FillFormat", "get_SketchFormat"] + ["get_" + n for _, n, _ in LINE_SETTINGS]

LINE_FILL_PROPERTIES = ["fill_type", "rotate_with_shape", "solid_fill_color", "gradient_format", "pattern_format"]
LINE_FILL_INTERFACE_PROPERTIES = ["fill_type", "solid_fill_color", "gradient_format", "pattern_format",
                                  "rotate_with_shape"]
_SLIDE = ["slide", "presentation"]

# name: (methods, properties) in table order.
MEMBERS = {
    "EffectFormat": (EFFECT_METHODS, EFFECT_PROPERTIES + _SLIDE + ["as_i_effect_param_source"]),
    "IEffectFormat": (EFFECT_METHODS, EFFECT_PROPERTIES + ["as_i_effect_param_source"]),
    "IEffectFormatEffectiveData": ([], EFFECT_PROPERTIES + ["as_i_effect_param_source"]),
    "IEffectParamSource": ([], []),
    "LineFormat": (["equals", "get_effective"], LINE_PROPERTIES + _SLIDE + ["as_i_line_param_source"]),
    "ILineFormat": (["equals", "get_effective"], LINE_PROPERTIES + ["as_i_line_param_source"]),
    "ILineFormatEffectiveData": (["equals"], ["fill_format", "sketch_format"] + [p for p, _, _ in LINE_SETTINGS] +
                                 ["as_i_line_param_source"]),
    "ILineParamSource": ([], []),
    "LineFillFormat": ([], LINE_FILL_PROPERTIES + _SLIDE + ["as_i_fill_param_source"]),
    "ILineFillFormat": ([], LINE_FILL_INTERFACE_PROPERTIES + ["as_i_fill_param_source"]),
    "ILineFillFormatEffectiveData": ([], LINE_FILL_INTERFACE_PROPERTIES + ["as_i_fill_param_source"]),
    "SketchFormat": ([], ["sketch_type"] + _SLIDE),
    "ISketchFormat": ([], ["sketch_type"]),
    "ISketchFormatEffectiveData": ([], ["sketch_type"]),
}

# Binding orders.
BINDINGS = {
    "EffectFormat": _EFFECT_DELEGATES,
    "IEffectFormat": _EFFECT_DELEGATES + ["get_AsIEffectParamSource"],
    "IEffectFormatEffectiveData": ["get_IsNoEffects"] + ["get_" + k for k in EFFECT_KINDS] +
                                  ["get_AsIEffectParamSource"],
    "IEffectParamSource": [],
    "LineFormat": _LINE_DELEGATES,
    "ILineFormat": _LINE_DELEGATES + ["get_AsILineParamSource", "btp_IsAssignableTo"],
    "ILineFormatEffectiveData": _LINE_EFFECTIVE + ["get_AsILineParamSource", "btp_IsAssignableTo"],
    "ILineParamSource": [],
    "LineFillFormat": ["get_FillType", "set_FillType", "get_RotateWithShape", "set_RotateWithShape",
                       "get_SolidFillColor", "get_GradientFormat", "get_PatternFormat"],
    "ILineFillFormat": ["get_FillType", "set_FillType", "get_SolidFillColor", "get_GradientFormat",
                        "get_PatternFormat", "get_RotateWithShape", "set_RotateWithShape", "get_AsIFillParamSource"],
    "ILineFillFormatEffectiveData": ["get_FillType", "get_SolidFillColor", "get_GradientFormat", "get_PatternFormat",
                                     "get_RotateWithShape", "get_AsIFillParamSource"],
    "SketchFormat": ["get_SketchType", "set_SketchType"],
    "ISketchFormat": ["get_SketchType", "set_SketchType"],
    "ISketchFormatEffectiveData": ["get_SketchType"],
}

# Rows that call another type's host: (type, row, host type).
FOREIGN_ROWS = [
    ("EffectFormat", "as_i_effect_param_source", "IEffectFormat"),
    ("LineFormat", "as_i_line_param_source", "ILineFormat"),
    ("LineFillFormat", "as_i_fill_param_source", "ILineFillFormat"),
]

# Enumerations: Python members in .NET order with their shim class.
ENUMS = {
    "PresetShadowType": ("WrpCs_PresetSh_3134A09F", [
        "TOP_LEFT_DROP_SHADOW", "TOP_LEFT_LARGE_DROP_SHADOW", "BACK_LEFT_LONG_PERSPECTIVE_SHADOW",
        "BACK_RIGHT_LONG_PERSPECTIVE_SHADOW", "TOP_LEFT_DOUBLE_DROP_SHADOW", "BOTTOM_RIGHT_SMALL_DROP_SHADOW",
        "FRONT_LEFT_LONG_PERSPECTIVE_SHADOW", "FRONT_RIGHT_LONG_PERSPECTIVE_SHADOW", "OUTER_BOX_SHADOW_3D",
        "INNER_BOX_SHADOW_3D", "BACK_CENTER_PERSPECTIVE_SHADOW", "TOP_RIGHT_DROP_SHADOW", "FRONT_BOTTOM_SHADOW",
        "BACK_LEFT_PERSPECTIVE_SHADOW", "BACK_RIGHT_PERSPECTIVE_SHADOW", "BOTTOM_LEFT_DROP_SHADOW",
        "BOTTOM_RIGHT_DROP_SHADOW", "FRONT_LEFT_PERSPECTIVE_SHADOW", "FRONT_RIGHT_PERSPECTIVE_SHADOW",
        "TOP_LEFT_SMALL_DROP_SHADOW"]),
    "LineSketchType": ("WrpCs_LineSket_8685D810", ["NOT_DEFINED", "NONE", "CURVED", "FREEHAND", "SCRIBBLE"]),
    "LineAlignment": ("WrpCs_LineAlig_F35AD271", ["NOT_DEFINED", "CENTER", "INSET"]),
    "LineArrowheadLength": ("WrpCs_LineArro_316B2FEF", ["NOT_DEFINED", "SHORT", "MEDIUM", "LONG"]),
    "LineArrowheadStyle": ("WrpCs_LineArro_3A7AEF09", ["NOT_DEFINED", "NONE", "TRIANGLE", "STEALTH", "DIAMOND",
                                                       "OVAL", "OPEN"]),
    "LineArrowheadWidth": ("WrpCs_LineArro_9B3B9BA1", ["NOT_DEFINED", "NARROW", "MEDIUM", "WIDE"]),
    "LineCapStyle": ("WrpCs_LineCapS_91EC9E94", ["NOT_DEFINED", "ROUND", "SQUARE", "FLAT"]),
    "LineDashStyle": ("WrpCs_LineDash_5DCE2925", [
        "NOT_DEFINED", "SOLID", "DOT", "DASH", "LARGE_DASH", "DASH_DOT", "LARGE_DASH_DOT", "LARGE_DASH_DOT_DOT",
        "SYSTEM_DASH", "SYSTEM_DOT", "SYSTEM_DASH_DOT", "SYSTEM_DASH_DOT_DOT", "CUSTOM"]),
    "LineJoinStyle": ("WrpCs_LineJoin_B1B54AAC", ["NOT_DEFINED", "ROUND", "BEVEL", "MITER"]),
    "LineStyle": ("WrpCs_LineStyl_5BC83C87", ["NOT_DEFINED", "SINGLE", "THIN_THIN", "THICK_THIN", "THIN_THICK",
                                              "THICK_BETWEEN_THIN"]),
}
