"""The effects namespace's operation and effect types: their Python bases,
member tables in order and the values each keeps, with the kinds of the
values as they cross (Single, Double, Int32, SByte, Boolean)."""

OPERATIONS = ["AlphaBiLevel", "AlphaCeiling", "AlphaFloor", "AlphaInverse", "AlphaModulate", "AlphaModulateFixed",
              "AlphaReplace", "BiLevel", "Blur", "ColorChange", "ColorReplace", "Duotone", "FillOverlay",
              "GrayScale", "HSL", "Luminance", "Tint"]
SHAPE_EFFECTS = ["Glow", "InnerShadow", "OuterShadow", "PresetShadow", "Reflection", "SoftEdge"]

# Properties of the class and its interface (read and write unless listed in
# READ_ONLY), then those of its effective data, each in table order.
_SHADOW = ["blur_radius", "direction", "distance", "shadow_color"]
_ALIGN = ["rectangle_align", "skew_horizontal", "skew_vertical", "rotate_shadow_with_shape", "scale_horizontal",
          "scale_vertical"]
_REFLECTION = ["start_pos_alpha", "end_pos_alpha", "fade_direction", "start_reflection_opacity",
               "end_reflection_opacity", "blur_radius", "direction", "distance"] + _ALIGN
PROPERTIES = {
    # name: (class and interface properties, effective-data properties)
    "AlphaBiLevel": (["threshold"], ["threshold"]),
    "AlphaCeiling": ([], []),
    "AlphaFloor": ([], []),
    "AlphaInverse": ([], []),
    "AlphaModulate": ([], []),
    "AlphaModulateFixed": (["amount"], ["amount"]),
    "AlphaReplace": ([], ["alpha"]),
    "BiLevel": ([], ["threshold"]),
    "Blur": (["radius", "grow"], ["radius", "grow"]),
    "ColorChange": (["from_color", "to_color"], ["from_color", "to_color", "use_alpha"]),
    "ColorReplace": (["color"], ["color"]),
    "Duotone": (["color1", "color2"], ["color1", "color2"]),
    "FillOverlay": (["fill_format", "blend"], ["blend", "fill_format"]),
    "GrayScale": ([], []),
    "HSL": ([], ["hue", "saturation", "luminance"]),
    "Luminance": ([], ["brightness", "contrast"]),
    "Tint": ([], ["hue", "amount"]),
    "Glow": (["radius", "color"], ["radius", "color"]),
    "InnerShadow": (_SHADOW, _SHADOW),
    "OuterShadow": (_SHADOW + _ALIGN, _SHADOW + _ALIGN),
    "PresetShadow": (["direction", "distance", "shadow_color", "preset"],
                     ["direction", "distance", "shadow_color", "preset"]),
    "Reflection": (_REFLECTION, _REFLECTION),
    "SoftEdge": (["radius"], ["radius"]),
}
# The fill overlay's interface lists its two properties the other way round.
INTERFACE_ORDER = {"FillOverlay": ["blend", "fill_format"]}
READ_ONLY = {"from_color", "to_color", "color", "color1", "color2", "shadow_color", "fill_format"}
COLOURS = READ_ONLY - {"fill_format"}

# Writable values by kind: what each kind reads back for a value given.
SINGLE = [(0.1, 0.10000000149011612), (1, 1.0), (-2.5, -2.5), (1e39, float("inf")), (-1e39, float("-inf"))]
DOUBLE = [(0.1, 0.1), (2, 2.0), (-3.25, -3.25)]
INT32 = [(5, 5), (-7, -7)]
SBYTE = [(3, 3), (127, 127), (-128, -128), (3.0, 3)]
BOOLEAN = [(True, True), (False, False)]
KINDS = {
    "threshold": "Single", "amount": "Single", "radius": "Double", "grow": "Boolean", "blend": "Int32",
    "blur_radius": "Double", "direction": "Single", "distance": "Double", "rectangle_align": "SByte",
    "skew_horizontal": "Double", "skew_vertical": "Double", "rotate_shadow_with_shape": "Boolean",
    "scale_horizontal": "Double", "scale_vertical": "Double", "preset": "Int32", "start_pos_alpha": "Single",
    "end_pos_alpha": "Single", "fade_direction": "Single", "start_reflection_opacity": "Single",
    "end_reflection_opacity": "Single",
}
VALUES = {"Single": SINGLE, "Double": DOUBLE, "Int32": INT32, "SByte": SBYTE, "Boolean": BOOLEAN}

# The add methods of an operation list and the create methods of the
# operation factory: the class made, the arguments given by keyword and what
# the effective data reads back.
ADDS = [
    ("add_alpha_bi_level_effect", "create_alpha_bi_level", "AlphaBiLevel", {"threshold": 0.25}),
    ("add_alpha_ceiling_effect", "create_alph_ceiling", "AlphaCeiling", {}),
    ("add_alpha_floor_effect", "create_alpha_floor", "AlphaFloor", {}),
    ("add_alpha_inverse_effect", "create_alpha_inverse", "AlphaInverse", {}),
    ("add_alpha_modulate_effect", "create_alpha_modulate", "AlphaModulate", {}),
    ("add_alpha_modulate_fixed_effect", "create_alpha_modulate_fixed", "AlphaModulateFixed", {"amount": 0.75}),
    ("add_alpha_replace_effect", "create_alpha_replace", "AlphaReplace", {"alpha": 0.5}),
    ("add_bi_level_effect", "create_bi_level", "BiLevel", {"threshold": 0.125}),
    ("add_blur_effect", "create_blur", "Blur", {"radius": 3.0, "grow": True}),
    ("add_color_change_effect", "create_color_change", "ColorChange", {}),
    ("add_color_replace_effect", "create_color_replace", "ColorReplace", {}),
    ("add_duotone_effect", "create_duotone", "Duotone", {}),
    ("add_fill_overlay_effect", "create_fill_overlay", "FillOverlay", {}),
    ("add_gray_scale_effect", "create_gray_scale", "GrayScale", {}),
    ("add_hsl_effect", "create_hsl", "HSL", {"hue": 30.0, "saturation": 0.5, "luminance": 0.25}),
    ("add_luminance_effect", "create_luminance", "Luminance", {"brightness": 0.5, "contrast": -0.25}),
    ("add_tint_effect", "create_tint", "Tint", {"hue": 120.0, "amount": 0.5}),
]

EFFECT_FACTORY = ["create_glow", "create_inner_shadow", "create_outer_shadow", "create_preset_shadow",
                  "create_reflection", "create_soft_edge"]

LIST_METHODS = ["append", "remove", "clear", "extend", "contains", "count", "copy", "remove_at"] + \
    [add for add, _, _, _ in ADDS]
EFFECTIVE_LIST_METHODS = ["contains", "count", "copy"]

# The stubs each host binds, in its binding order (a class binds neither
# its interface's view nor an assignability test).
_OUTER = ["get_BlurRadius", "set_BlurRadius", "get_Direction", "set_Direction", "get_Distance", "set_Distance",
          "get_ShadowColor", "get_RectangleAlign", "set_RectangleAlign", "get_SkewHorizontal", "set_SkewHorizontal",
          "get_SkewVertical", "set_SkewVertical", "get_RotateShadowWithShape", "set_RotateShadowWithShape",
          "get_ScaleHorizontal", "set_ScaleHorizontal", "get_ScaleVertical", "set_ScaleVertical"]
_ADDS = ["call_000_Add%sEffect" % kind for kind in
         ("AlphaBiLevel AlphaCeiling AlphaFloor AlphaInverse AlphaModulate AlphaModulateFixed AlphaReplace BiLevel "
          "Blur ColorChange ColorReplace Duotone FillOverlay GrayScale HSL Luminance Tint").split()]
_CREATES = ["call_000_Create%s" % kind for kind in
            ("AlphaBiLevel AlphCeiling AlphaFloor AlphaInverse AlphaModulate AlphaModulateFixed AlphaReplace "
             "BiLevel Blur ColorChange ColorReplace Duotone FillOverlay GrayScale HSL Luminance Tint").split()]
_EFFECTS = ["call_000_Create%s" % kind for kind in SHAPE_EFFECTS]
BINDINGS = {
    "AlphaBiLevel": ["call_000_GetEffective", "get_Threshold", "set_Threshold"],
    "IAlphaBiLevel": ["call_000_GetEffective", "get_Threshold", "set_Threshold", "get_AsIImageTransformOperation"],
    "IAlphaBiLevelEffectiveData": ["get_Threshold", "get_AsIEffectEffectiveData"],
    "IAlphaReplaceEffectiveData": ["get_Alpha", "get_AsIEffectEffectiveData"],
    "AlphaCeiling": ["call_000_GetEffective"],
    "Blur": ["call_000_GetEffective", "get_Radius", "set_Radius", "get_Grow", "set_Grow"],
    "IBlur": ["call_000_GetEffective", "get_Radius", "set_Radius", "get_Grow", "set_Grow",
              "get_AsIImageTransformOperation", "btp_IsAssignableTo"],
    "IColorChangeEffectiveData": ["get_FromColor", "get_ToColor", "get_UseAlpha", "get_AsIEffectEffectiveData"],
    "FillOverlay": ["call_000_GetEffective", "get_FillFormat", "get_Blend", "set_Blend"],
    "IFillOverlay": ["call_000_GetEffective", "get_Blend", "set_Blend", "get_FillFormat",
                     "get_AsIImageTransformOperation", "btp_IsAssignableTo"],
    "IFillOverlayEffectiveData": ["get_Blend", "get_FillFormat", "get_AsIEffectEffectiveData"],
    "ITint": ["call_000_GetEffective", "get_AsIImageTransformOperation"],
    "IHSLEffectiveData": ["get_Hue", "get_Saturation", "get_Luminance", "get_AsIEffectEffectiveData"],
    "Glow": ["call_000_GetEffective", "get_Radius", "set_Radius", "get_Color"],
    "IGlow": ["call_000_GetEffective", "get_Radius", "set_Radius", "get_Color", "get_AsIImageTransformOperation",
              "btp_IsAssignableTo"],
    "IGlowEffectiveData": ["get_Radius", "get_Color", "get_AsIEffectEffectiveData"],
    "OuterShadow": ["call_000_GetEffective"] + _OUTER,
    "IOuterShadow": ["call_000_GetEffective"] + _OUTER + ["get_AsIImageTransformOperation", "btp_IsAssignableTo"],
    "IOuterShadowEffectiveData": [s for s in _OUTER if s.startswith("get_")] + ["get_AsIEffectEffectiveData"],
    "ISoftEdge": ["call_000_GetEffective", "get_Radius", "set_Radius", "get_AsIImageTransformOperation",
                  "btp_IsAssignableTo"],
    "IImageTransformOperation": ["btp_IsAssignableTo"],
    "ImageTransformOperation": [],
    "IEffectEffectiveData": [],
    "IImageTransformOperationCollection": ["call_000_RemoveAt"] + _ADDS + ["get_AsIEnumerable", "btp_SqGetItem",
                                                                          "btp_SqGetItemNoCheck"],
    "ImageTransformOperationCollection": ["call_000_RemoveAt"] + _ADDS + ["btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "IImageTransformOCollectionEffectiveData": ["get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem",
                                                "btp_SqGetItemNoCheck"],
    "ImageTransformOCollectionEffectiveData": ["ctor_000_ImageTransformOCollectionEffectiveData", "btp_SqGetItem",
                                               "btp_SqGetItemNoCheck"],
    "ImageTransformOperationFactory": ["ctor_000_ImageTransformOperationFactory"] + _CREATES,
    "IImageTransformOperationFactory": _CREATES,
    "EffectFactory": ["ctor_000_EffectFactory"] + _EFFECTS + ["get_ImageTransformOperationFactory"],
    "IEffectFactory": _EFFECTS + ["get_ImageTransformOperationFactory"],
}
