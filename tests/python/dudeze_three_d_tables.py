"""Tables copied from the contract of the 3-D format, the camera and light
rig, the bevel and backdrop and their enumerations: the types, their members
in table order and their hosts' delegates in binding order."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"
COMPONENTS = ["ISlideComponent", "IPresentationComponent"]

# name: (kind, marker set or None, shim class); every class derives from PVIObject.
TYPES = {
    "ThreeDFormat": ("class", COMPONENTS + ["IThreeDFormat", "IThreeDParamSource"], SHIM + "ThreeDFo_1B494888"),
    "IThreeDFormat": ("interface", ["IThreeDParamSource"], SHIM + "IThreeDF_AA52CB09"),
    "IThreeDFormatEffectiveData": ("interface", ["IThreeDParamSource"], SHIM + "IThreeDF_D7B0BDE8"),
    "IThreeDParamSource": ("interface", None, SHIM + "IThreeDP_8BB7F11B"),
    "Camera": ("class", COMPONENTS + ["ICamera"], SHIM + "Camera_BB01C0D0"),
    "ICamera": ("interface", None, SHIM + "ICamera_4A5C0A43"),
    "ICameraEffectiveData": ("interface", None, SHIM + "ICameraE_378FDC2A"),
    "LightRig": ("class", COMPONENTS + ["ILightRig"], SHIM + "LightRig_F837175D"),
    "ILightRig": ("interface", None, SHIM + "ILightRi_8993EB34"),
    "ILightRigEffectiveData": ("interface", None, SHIM + "ILightRi_AC4DD6D4"),
    "ShapeBevel": ("class", COMPONENTS + ["IShapeBevel"], SHIM + "ShapeBev_8D6DE83F"),
    "IShapeBevel": ("interface", None, SHIM + "IShapeBe_0C3A591B"),
    "IShapeBevelEffectiveData": ("interface", None, SHIM + "IShapeBe_217D398B"),
    "Backdrop3DScene": ("class", COMPONENTS + ["IBackdrop3DScene"], SHIM + "Backdrop_A1B944D5"),
    "IBackdrop3DScene": ("interface", None, SHIM + "IBackdro_E855B0B2"),
}

THREE_D_PROPERTIES = ["contour_width", "extrusion_height", "depth", "bevel_top", "bevel_bottom", "contour_color",
                      "extrusion_color", "camera", "light_rig", "material"]
_SLIDE = ["slide", "presentation"]
MEMBERS = {
    "ThreeDFormat": (["get_effective"], THREE_D_PROPERTIES + _SLIDE + ["as_i_three_d_param_source"]),
    "IThreeDFormat": (["get_effective"], THREE_D_PROPERTIES + ["as_i_three_d_param_source"]),
    "IThreeDFormatEffectiveData": ([], THREE_D_PROPERTIES + ["as_i_three_d_param_source"]),
    "IThreeDParamSource": ([], []),
    "Camera": (["set_rotation", "get_rotation"], ["camera_type", "field_of_view_angle", "zoom"] + _SLIDE),
    "ICamera": (["set_rotation", "get_rotation"], ["camera_type", "field_of_view_angle", "zoom"]),
    "ICameraEffectiveData": (["get_rotation"], ["camera_type", "field_of_view_angle", "zoom"]),
    "LightRig": (["set_rotation", "get_rotation"], ["direction", "light_type"] + _SLIDE),
    "ILightRig": (["set_rotation", "get_rotation"], ["direction", "light_type"]),
    "ILightRigEffectiveData": (["get_rotation"], ["direction", "light_type"]),
    "ShapeBevel": ([], ["width", "height", "bevel_type"] + _SLIDE),
    "IShapeBevel": ([], ["width", "height", "bevel_type"]),
    "IShapeBevelEffectiveData": ([], ["width", "height", "bevel_type"]),
    "Backdrop3DScene": ([], ["normal_vector", "anchor_point", "up_vector"] + _SLIDE),
    "IBackdrop3DScene": ([], ["normal_vector", "anchor_point", "up_vector"]),
}

_THREE_D = ["call_000_GetEffective", "get_ContourWidth", "set_ContourWidth", "get_ExtrusionHeight",
            "set_ExtrusionHeight", "get_Depth", "set_Depth", "get_BevelTop", "get_BevelBottom", "get_ContourColor",
            "get_ExtrusionColor", "get_Camera", "get_LightRig", "get_Material", "set_Material"]
_CAMERA = ["call_000_SetRotation", "call_000_GetRotation", "get_CameraType", "set_CameraType",
           "get_FieldOfViewAngle", "set_FieldOfViewAngle", "get_Zoom", "set_Zoom"]
_RIG = ["call_000_SetRotation", "call_000_GetRotation", "get_Direction", "set_Direction", "get_LightType",
        "set_LightType"]
_BEVEL = ["get_Width", "set_Width", "get_Height", "set_Height", "get_BevelType", "set_BevelType"]
_BACKDROP = ["get_NormalVector", "set_NormalVector", "get_AnchorPoint", "set_AnchorPoint", "get_UpVector",
             "set_UpVector"]
BINDINGS = {
    "ThreeDFormat": _THREE_D,
    "IThreeDFormat": _THREE_D + ["get_AsIThreeDParamSource"],
    "IThreeDFormatEffectiveData": ["get_ContourWidth", "get_ExtrusionHeight", "get_Depth", "get_BevelTop",
                                   "get_BevelBottom", "get_ContourColor", "get_ExtrusionColor", "get_Camera",
                                   "get_LightRig", "get_Material", "get_AsIThreeDParamSource"],
    "IThreeDParamSource": [],
    "Camera": _CAMERA, "ICamera": _CAMERA,
    "ICameraEffectiveData": ["call_000_GetRotation", "get_CameraType", "get_FieldOfViewAngle", "get_Zoom"],
    "LightRig": _RIG, "ILightRig": _RIG,
    "ILightRigEffectiveData": ["call_000_GetRotation", "get_Direction", "get_LightType"],
    "ShapeBevel": ["ctor_000_ShapeBevel"] + _BEVEL, "IShapeBevel": _BEVEL,
    "IShapeBevelEffectiveData": ["get_Width", "get_Height", "get_BevelType"],
    "Backdrop3DScene": _BACKDROP, "IBackdrop3DScene": _BACKDROP,
}

# Settings and their value kinds: (type, property, kind).
SETTINGS = [
    ("ThreeDFormat", "contour_width", "float64"), ("ThreeDFormat", "extrusion_height", "float64"),
    ("ThreeDFormat", "depth", "float64"), ("ThreeDFormat", "material", "MaterialPresetType"),
    ("Camera", "camera_type", "CameraPresetType"), ("Camera", "field_of_view_angle", "float32"),
    ("Camera", "zoom", "float32"), ("LightRig", "direction", "LightingDirection"),
    ("LightRig", "light_type", "LightRigPresetType"), ("ShapeBevel", "width", "float64"),
    ("ShapeBevel", "height", "float64"), ("ShapeBevel", "bevel_type", "BevelPresetType"),
]

ENUMS = {
    "CameraPresetType": 63,
    "LightRigPresetType": 28,
    "LightingDirection": 9,
    "BevelPresetType": 13,
    "MaterialPresetType": 16,
}
LIGHT_RIG_MEMBERS = [
    "NOT_DEFINED", "BALANCED", "BRIGHT_ROOM", "CHILLY", "CONTRASTING", "FLAT", "FLOOD", "FREEZING", "GLOW", "HARSH",
    "LEGACY_FLAT1", "LEGACY_FLAT2", "LEGACY_FLAT3", "LEGACY_FLAT4", "LEGACY_HARSH1", "LEGACY_HARSH2",
    "LEGACY_HARSH3", "LEGACY_HARSH4", "LEGACY_NORMAL1", "LEGACY_NORMAL2", "LEGACY_NORMAL3", "LEGACY_NORMAL4",
    "MORNING", "SOFT", "SUNRISE", "SUNSET", "THREE_PT", "TWO_PT"]
MATERIAL_MEMBERS = ["NOT_DEFINED", "CLEAR", "DK_EDGE", "FLAT", "LEGACY_MATTE", "LEGACY_METAL", "LEGACY_PLASTIC",
                    "LEGACY_WIREFRAME", "MATTE", "METAL", "PLASTIC", "POWDER", "SOFT_EDGE", "SOFTMETAL",
                    "TRANSLUCENT_POWDER", "WARM_MATTE"]
BEVEL_MEMBERS = ["NOT_DEFINED", "ANGLE", "ART_DECO", "CIRCLE", "CONVEX", "COOL_SLANT", "CROSS", "DIVOT", "HARD_EDGE",
                 "RELAXED_INSET", "RIBLET", "SLOPE", "SOFT_ROUND"]
DIRECTION_MEMBERS = ["NOT_DEFINED", "TOP_LEFT", "TOP", "TOP_RIGHT", "RIGHT", "BOTTOM_RIGHT", "BOTTOM", "BOTTOM_LEFT",
                     "LEFT"]
