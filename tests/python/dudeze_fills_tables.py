"""The fill types' tables: their Python bases and marker sets, their member
tables in order, the settings each fill type keeps and the effective fills
shapes answer."""

TYPES = {
    # name: (Python base, marker sets)
    "FillFormat": ("PVIObject", ["ISlideComponent", "IPresentationComponent", "IFillFormat", "IFillParamSource"]),
    "IFillFormat": (None, ["IFillParamSource"]),
    "IFillFormatEffectiveData": (None, ["IFillParamSource"]),
    "GradientFormat": ("PVIObject", ["ISlideComponent", "IPresentationComponent", "IGradientFormat",
                                     "IFillParamSource"]),
    "IGradientFormat": (None, ["IFillParamSource"]),
    "IGradientFormatEffectiveData": (None, ["IFillParamSource"]),
    "GradientStop": ("PVIObject", ["ISlideComponent", "IPresentationComponent", "IGradientStop"]),
    "IGradientStop": (None, None),
    "GradientStopCollection": ("PVIObject", ["ISlideComponent", "IPresentationComponent", "IGradientStopCollection",
                                             "_IterableWrapper", "_IColWrapper"]),
    "IGradientStopCollection": (None, ["_IterableWrapper", "_IColWrapper"]),
    "GradientStopEffectiveData": (None, ["IGradientStopEffectiveData"]),
    "IGradientStopEffectiveData": (None, None),
    "GradientStopCollectionEffectiveData": (None, ["IGradientStopCollectionEffectiveData", "_IterableWrapper",
                                                   "_IColWrapper"]),
    "IGradientStopCollectionEffectiveData": (None, ["_IterableWrapper", "_IColWrapper"]),
    "PatternFormat": ("PVIObject", ["ISlideComponent", "IPresentationComponent", "IPatternFormat"]),
    "IPatternFormat": (None, None),
    "IPatternFormatEffectiveData": (None, None),
    "PictureFillFormat": ("PVIObject", ["ISlideComponent", "IPresentationComponent", "IPictureFillFormat",
                                        "IFillParamSource"]),
    "IPictureFillFormat": (None, ["IFillParamSource"]),
    "IPictureFillFormatEffectiveData": (None, ["IFillParamSource"]),
    "Picture": (None, ["IDudezePicture", "ISlideComponent", "IPresentationComponent"]),
    "IDudezePicture": (None, ["ISlideComponent", "IPresentationComponent"]),
    "IPictureEffectiveData": (None, None),
}

_FILL = ["fill_type", "solid_fill_color", "gradient_format", "pattern_format", "picture_fill_format",
         "rotate_with_shape"]
_GRADIENT = ["tile_flip", "gradient_direction", "linear_gradient_angle", "linear_gradient_scaled", "gradient_shape",
             "gradient_stops"]
_STOPS = ["contains", "count", "copy", "add", "insert", "remove_at", "clear"]
_VIEWS = ["as_i_collection", "as_i_enumerable"]
_PICTURE_FILL = ["dpi", "picture_fill_mode", "picture", "crop_left", "crop_top", "crop_right", "crop_bottom"]
_OFFSETS = ["stretch_offset_left", "stretch_offset_top", "stretch_offset_right", "stretch_offset_bottom"]
_COMPONENT = ["slide", "presentation"]
_SOURCE = ["as_i_fill_param_source"]

MEMBERS = {
    "FillFormat": (["get_effective"], _FILL + _COMPONENT + _SOURCE),
    "IFillFormat": (["get_effective"], _FILL + _SOURCE),
    "IFillFormatEffectiveData": ([], _FILL + _SOURCE),
    "GradientFormat": ([], _GRADIENT + _COMPONENT + _SOURCE),
    "IGradientFormat": ([], _GRADIENT + _SOURCE),
    "IGradientFormatEffectiveData": ([], _GRADIENT + _SOURCE),
    "GradientStop": ([], ["position", "color"] + _COMPONENT),
    "IGradientStop": ([], ["position", "color"]),
    "GradientStopCollection": (_STOPS, ["length"] + _COMPONENT + _VIEWS),
    "IGradientStopCollection": (_STOPS, ["length"] + _VIEWS),
    "GradientStopEffectiveData": ([], ["position", "color"]),
    "IGradientStopEffectiveData": ([], ["position", "color"]),
    "GradientStopCollectionEffectiveData": (["contains", "count", "copy"], ["length"] + _VIEWS),
    "IGradientStopCollectionEffectiveData": (["contains", "count", "copy"], ["length"] + _VIEWS),
    "PatternFormat": (["get_tile_image"], ["pattern_style", "fore_color", "back_color"] + _COMPONENT),
    "IPatternFormat": (["get_tile_image"], ["pattern_style", "fore_color", "back_color"]),
    "IPatternFormatEffectiveData": (["get_tile_image"], ["pattern_style", "fore_color", "back_color"]),
    "PictureFillFormat": ([], _PICTURE_FILL + _OFFSETS + _COMPONENT + _SOURCE),
    "IPictureFillFormat": ([], _PICTURE_FILL + _OFFSETS + _SOURCE),
    "IPictureFillFormatEffectiveData": ([], _PICTURE_FILL + _SOURCE),
    "Picture": ([], ["as_i_presentation_component", "image", "link_path_long", "image_transform", "presentation",
                     "slide", "as_i_slide_component"]),
    "IDudezePicture": ([], ["image", "link_path_long", "image_transform", "as_i_slide_component", "slide",
                            "as_i_presentation_component", "presentation"]),
    "IPictureEffectiveData": ([], ["image", "link_path_long", "image_transform"]),
}

# Settings each format keeps: (the format's path from a fill format,
# property, enumeration or None, values set one after the other); float32
# values are exact in single precision.
SETTINGS = [
    ("", "fill_type", "FillType", ["NO_FILL", "SOLID", "GRADIENT", "PATTERN", "PICTURE", "GROUP"]),
    ("", "rotate_with_shape", None, [1, 0, -1]),
    ("gradient_format", "tile_flip", "TileFlip", ["NO_FLIP", "FLIP_X", "FLIP_Y", "FLIP_BOTH"]),
    ("gradient_format", "gradient_direction", "GradientDirection",
     ["FROM_CORNER1", "FROM_CORNER2", "FROM_CORNER3", "FROM_CORNER4", "FROM_CENTER"]),
    ("gradient_format", "linear_gradient_angle", None, [45.0, 0.5, 359.75]),
    ("gradient_format", "linear_gradient_scaled", None, [1, 0]),
    ("gradient_format", "gradient_shape", "GradientShape", ["LINEAR", "RECTANGLE", "RADIAL", "PATH"]),
    ("pattern_format", "pattern_style", "PatternStyle", ["PERCENT05", "TRELLIS", "SPHERE", "DIAGONAL_CROSS"]),
    ("picture_fill_format", "dpi", None, [96, 300]),
    ("picture_fill_format", "picture_fill_mode", "PictureFillMode", ["TILE", "STRETCH"]),
    ("picture_fill_format", "crop_left", None, [12.5]),
    ("picture_fill_format", "crop_top", None, [0.25]),
    ("picture_fill_format", "crop_right", None, [50.0]),
    ("picture_fill_format", "crop_bottom", None, [-3.0]),
    ("picture_fill_format", "stretch_offset_left", None, [1.5]),
    ("picture_fill_format", "stretch_offset_top", None, [2.5]),
    ("picture_fill_format", "stretch_offset_right", None, [-4.0]),
    ("picture_fill_format", "stretch_offset_bottom", None, [8.0]),
]

# What a new format answers before anything is set.
DEFAULTS = [
    ("", "fill_type", "FillType", "NOT_DEFINED"),
    ("gradient_format", "gradient_shape", "GradientShape", "NOT_DEFINED"),
    ("gradient_format", "gradient_direction", "GradientDirection", "NOT_DEFINED"),
    ("gradient_format", "tile_flip", "TileFlip", "NOT_DEFINED"),
    ("pattern_format", "pattern_style", "PatternStyle", "NOT_DEFINED"),
    ("picture_fill_format", "picture_fill_mode", "PictureFillMode", "STRETCH"),
]

# The default scheme's accent 1, a shape style's default fill colour.
ACCENT1 = (255, 0x44, 0x72, 0xC4)
