"""The colour types' tables: their Python bases and marker sets, their
member tables in order, and a reference of the colour arithmetic (the
standard library's colorsys, tint, shade and the channel operations in
linear RGB) over every colour kind and operation."""
import colorsys
import math
import struct

TYPES = {
    # name: (Python base, marker sets)
    "PVIObject": (None, ["ISlideComponent", "IPresentationComponent"]),
    "IFillParamSource": (None, None),
    "ColorFormat": ("PVIObject", ["ISlideComponent", "IPresentationComponent", "IColorFormat", "IFillParamSource"]),
    "IColorFormat": (None, ["IFillParamSource"]),
    "ColorOperation": (None, ["IColorOperation"]),
    "IColorOperation": (None, None),
    "ColorOperationCollection": (None, ["IColorOperationCollection", "_IterableWrapper", "_IColWrapper"]),
    "IColorOperationCollection": (None, ["_IterableWrapper", "_IColWrapper"]),
}

_COLOR_PROPERTIES = ["color_type", "color", "preset_color", "system_color", "scheme_color", "r", "g", "b",
                     "float_r", "float_g", "float_b", "hue", "saturation", "luminance", "color_transform"]
_OPERATION_METHODS = ["contains", "count", "copy", "add", "insert", "remove_at", "clear", "clone", "clone_t"]

MEMBERS = {
    # name: (methods, properties), each in table order
    "PVIObject": ([], ["as_i_presentation_component", "slide", "presentation"]),
    "ColorFormat": (["to_string", "copy_from"], _COLOR_PROPERTIES + ["slide", "presentation", "as_i_fill_param_source"]),
    "IColorFormat": (["to_string", "copy_from"], _COLOR_PROPERTIES + ["as_i_fill_param_source"]),
    "ColorOperation": ([], ["operation_type", "parameter"]),
    "IColorOperation": ([], ["operation_type", "parameter"]),
    "ColorOperationCollection": (_OPERATION_METHODS, ["length", "as_i_collection", "as_i_enumerable"]),
    "IColorOperationCollection": ([m for m in _OPERATION_METHODS if m != "clone"],
                                  ["length", "as_i_collection", "as_i_enumerable"]),
}

# The default colour scheme (no theme colours set), as RGB.
DEFAULT_SCHEME = {
    "DARK1": 0x000000, "LIGHT1": 0xFFFFFF, "DARK2": 0x44546A, "LIGHT2": 0xE7E6E6, "ACCENT1": 0x4472C4,
    "ACCENT2": 0xED7D31, "ACCENT3": 0xA5A5A5, "ACCENT4": 0xFFC000, "ACCENT5": 0x5B9BD5, "ACCENT6": 0x70AD47,
    "HYPERLINK": 0x0563C1, "FOLLOWED_HYPERLINK": 0x954F72,
    # the colour map: backgrounds are the light colours, texts the dark ones
    "BACKGROUND1": 0xFFFFFF, "TEXT1": 0x000000, "BACKGROUND2": 0xE7E6E6, "TEXT2": 0x44546A,
}

# System colours and the drawing module's SystemColors member they equal.
SYSTEM_COLORS = {"WINDOW": "window", "WINDOW_TEXT": "window_text", "BTN_FACE": "control",
                 "HIGHLIGHT": "highlight", "THREE_D_DK_SHADOW": "control_dark_dark", "INFO_BK": "info",
                 "BACKGROUND": "desktop", "HOT_LIGHT": "hot_track"}

# Every colour operation with a parameter it is tried with (fractions; hue
# parameters in degrees).
OPERATIONS = [
    ("TINT", 0.25), ("SHADE", 0.5), ("COMPLEMENT", 0.0), ("INVERSE", 0.0), ("GRAYSCALE", 0.0),
    ("SET_ALPHA", 0.5), ("ADD_ALPHA", -0.25), ("MULTIPLY_ALPHA", 0.75), ("SET_HUE", 120.0), ("ADD_HUE", 90.0),
    ("MULTIPLY_HUE", 0.5), ("SET_SATURATION", 0.25), ("ADD_SATURATION", 0.5), ("MULTIPLY_SATURATION", 0.5),
    ("SET_LUMINANCE", 0.75), ("ADD_LUMINANCE", 0.125), ("MULTIPLY_LUMINANCE", 0.75), ("SET_RED", 0.5),
    ("ADD_RED", 0.25), ("MULTIPLY_RED", 0.5), ("SET_GREEN", 1.0), ("ADD_GREEN", -0.5), ("MULTIPLY_GREEN", 2.0),
    ("SET_BLUE", 0.0), ("ADD_BLUE", 0.75), ("MULTIPLY_BLUE", 0.25), ("GAMMA", 0.0), ("INVERSE_GAMMA", 0.0),
]


def f32(value):
    """A number as it crosses as a 32-bit float."""
    return struct.unpack("f", struct.pack("f", value))[0]


def _clamp(v):
    return 0.0 if v != v else min(1.0, max(0.0, v))


def _in_hls(rgba, change):
    r, g, b, a = rgba
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    h, l, s = change(h, l, s)
    r, g, b = colorsys.hls_to_rgb(h % 1.0, _clamp(l), _clamp(s))
    return r, g, b, a


# Linear RGB as the linear operations work on it (LibreOffice's drawing of
# them): a channel expanded by this gamma, compressed back to its 8-bit step
# at or below.
GAMMA = 2.3
LINEAR = {"TINT", "SHADE", "INVERSE", "GAMMA", "INVERSE_GAMMA"} | {
    how + "_" + channel for how in ("SET", "ADD", "MULTIPLY") for channel in ("RED", "GREEN", "BLUE")}


def to_linear(v):
    return _clamp(v) ** GAMMA


def from_linear(v):
    return math.floor(_clamp(v) ** (1 / GAMMA) * 255 + 1e-6) / 255


def _one(rgba, operation, p):
    """One operation on an (r, g, b, a) colour, its channels linear for the linear operations."""
    r, g, b, a = rgba
    hls = {
        "COMPLEMENT": lambda h, l, s: (h + 0.5, l, s),
        "SET_HUE": lambda h, l, s: (p / 360.0, l, s),
        "ADD_HUE": lambda h, l, s: (_clamp(h + p / 360.0), l, s),
        "MULTIPLY_HUE": lambda h, l, s: (_clamp(h * p), l, s),
        "SET_SATURATION": lambda h, l, s: (h, l, p),
        "ADD_SATURATION": lambda h, l, s: (h, l, s + p),
        "MULTIPLY_SATURATION": lambda h, l, s: (h, l, s * p),
        "SET_LUMINANCE": lambda h, l, s: (h, p, s),
        "ADD_LUMINANCE": lambda h, l, s: (h, l + p, s),
        "MULTIPLY_LUMINANCE": lambda h, l, s: (h, l * p, s),
    }
    if operation in hls:
        return _in_hls(rgba, hls[operation])
    if operation == "TINT":
        r, g, b = (1 - (1 - v) * _clamp(p) for v in (r, g, b))
    elif operation == "SHADE":
        r, g, b = (v * _clamp(p) for v in (r, g, b))
    elif operation == "INVERSE":
        r, g, b = (1 - v for v in (r, g, b))
    elif operation == "GRAYSCALE":
        r = g = b = 0.22 * r + 0.72 * g + 0.06 * b
    elif operation == "GAMMA":
        r, g, b = (_clamp(v) ** (1 / GAMMA) for v in (r, g, b))
    elif operation == "INVERSE_GAMMA":
        r, g, b = (_clamp(v) ** GAMMA for v in (r, g, b))
    else:
        how, channel = operation.split("_", 1)
        values = {"RED": r, "GREEN": g, "BLUE": b, "ALPHA": a}
        v = values[channel]
        v = p if how == "SET" else v + p if how == "ADD" else v * p
        values[channel] = _clamp(v)
        r, g, b, a = values["RED"], values["GREEN"], values["BLUE"], values["ALPHA"]
    return _clamp(r), _clamp(g), _clamp(b), a


def transformed(rgba, steps):
    """An (r, g, b, a) colour of 0..1 channels under (operation, parameter)
    steps in order: linear operations in a row share one expansion."""
    linear = False
    for operation, p in steps:
        if not operation.endswith("_ALPHA") and (operation in LINEAR) != linear:
            r, g, b, a = rgba
            r, g, b = (from_linear(v) if linear else to_linear(v) for v in (r, g, b))
            rgba, linear = (r, g, b, a), not linear
        rgba = _one(rgba, operation, p)
    if linear:
        r, g, b, a = rgba
        rgba = (from_linear(r), from_linear(g), from_linear(b), a)
    return rgba


def apply(rgba, operation, p):
    """One colour operation on an (r, g, b, a) colour of 0..1 channels."""
    return transformed(rgba, [(operation, p)])


def to_argb(rgba):
    """The 8-bit (a, r, g, b) of a colour of 0..1 channels, rounded half up."""
    r, g, b, a = rgba
    return tuple(int(math.floor(_clamp(v) * 255 + 0.5)) for v in (a, r, g, b))


def from_rgb(rgb, alpha=255):
    return ((rgb >> 16 & 255) / 255, (rgb >> 8 & 255) / 255, (rgb & 255) / 255, alpha / 255)


def from_hsl(hue_degrees, saturation, luminance):
    r, g, b = colorsys.hls_to_rgb((hue_degrees / 360.0) % 1.0, _clamp(luminance), _clamp(saturation))
    return r, g, b, 1.0
