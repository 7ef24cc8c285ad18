"""Literal names and orders of the colour, brush and pen types and of the
surface enumerations, copied from their tables; the suites check the module
and the stand-in's binding journal against them."""

# The 141 named colours of Brushes and Pens, in their order (Transparent
# first, LightGreen before LightGray).
STOCK_COLORS = [
    'Transparent', 'AliceBlue', 'AntiqueWhite', 'Aqua', 'Aquamarine', 'Azure',
    'Beige', 'Bisque', 'Black', 'BlanchedAlmond', 'Blue', 'BlueViolet',
    'Brown', 'BurlyWood', 'CadetBlue', 'Chartreuse', 'Chocolate', 'Coral',
    'CornflowerBlue', 'Cornsilk', 'Crimson', 'Cyan', 'DarkBlue', 'DarkCyan',
    'DarkGoldenrod', 'DarkGray', 'DarkGreen', 'DarkKhaki', 'DarkMagenta', 'DarkOliveGreen',
    'DarkOrange', 'DarkOrchid', 'DarkRed', 'DarkSalmon', 'DarkSeaGreen', 'DarkSlateBlue',
    'DarkSlateGray', 'DarkTurquoise', 'DarkViolet', 'DeepPink', 'DeepSkyBlue', 'DimGray',
    'DodgerBlue', 'Firebrick', 'FloralWhite', 'ForestGreen', 'Fuchsia', 'Gainsboro',
    'GhostWhite', 'Gold', 'Goldenrod', 'Gray', 'Green', 'GreenYellow',
    'Honeydew', 'HotPink', 'IndianRed', 'Indigo', 'Ivory', 'Khaki',
    'Lavender', 'LavenderBlush', 'LawnGreen', 'LemonChiffon', 'LightBlue', 'LightCoral',
    'LightCyan', 'LightGoldenrodYellow', 'LightGreen', 'LightGray', 'LightPink', 'LightSalmon',
    'LightSeaGreen', 'LightSkyBlue', 'LightSlateGray', 'LightSteelBlue', 'LightYellow', 'Lime',
    'LimeGreen', 'Linen', 'Magenta', 'Maroon', 'MediumAquamarine', 'MediumBlue',
    'MediumOrchid', 'MediumPurple', 'MediumSeaGreen', 'MediumSlateBlue', 'MediumSpringGreen', 'MediumTurquoise',
    'MediumVioletRed', 'MidnightBlue', 'MintCream', 'MistyRose', 'Moccasin', 'NavajoWhite',
    'Navy', 'OldLace', 'Olive', 'OliveDrab', 'Orange', 'OrangeRed',
    'Orchid', 'PaleGoldenrod', 'PaleGreen', 'PaleTurquoise', 'PaleVioletRed', 'PapayaWhip',
    'PeachPuff', 'Peru', 'Pink', 'Plum', 'PowderBlue', 'Purple',
    'Red', 'RosyBrown', 'RoyalBlue', 'SaddleBrown', 'Salmon', 'SandyBrown',
    'SeaGreen', 'SeaShell', 'Sienna', 'Silver', 'SkyBlue', 'SlateBlue',
    'SlateGray', 'Snow', 'SpringGreen', 'SteelBlue', 'Tan', 'Teal',
    'Thistle', 'Tomato', 'Turquoise', 'Violet', 'Wheat', 'White',
    'WhiteSmoke', 'Yellow', 'YellowGreen',
]

# The 33 system colours of SystemColors (alphabetical).
SYSTEM_COLORS = [
    'ActiveBorder', 'ActiveCaption', 'ActiveCaptionText', 'AppWorkspace', 'ButtonFace', 'ButtonHighlight',
    'ButtonShadow', 'Control', 'ControlDark', 'ControlDarkDark', 'ControlLight', 'ControlLightLight',
    'ControlText', 'Desktop', 'GradientActiveCaption', 'GradientInactiveCaption', 'GrayText', 'Highlight',
    'HighlightText', 'HotTrack', 'InactiveBorder', 'InactiveCaption', 'InactiveCaptionText', 'Info',
    'InfoText', 'Menu', 'MenuBar', 'MenuHighlight', 'MenuText', 'ScrollBar',
    'Window', 'WindowFrame', 'WindowText',
]

# SystemBrushes' own order.
SYSTEM_BRUSHES = [
    'ActiveBorder', 'ActiveCaption', 'ActiveCaptionText', 'AppWorkspace', 'ButtonFace', 'ButtonHighlight',
    'ButtonShadow', 'Control', 'ControlLightLight', 'ControlLight', 'ControlDark', 'ControlDarkDark',
    'ControlText', 'Desktop', 'GradientActiveCaption', 'GradientInactiveCaption', 'GrayText', 'Highlight',
    'HighlightText', 'HotTrack', 'InactiveCaption', 'InactiveBorder', 'InactiveCaptionText', 'Info',
    'InfoText', 'Menu', 'MenuBar', 'MenuHighlight', 'MenuText', 'ScrollBar',
    'Window', 'WindowFrame', 'WindowText',
]

# SystemPens' own order.
SYSTEM_PENS = [
    'ActiveBorder', 'ActiveCaption', 'ActiveCaptionText', 'AppWorkspace', 'ButtonFace', 'ButtonHighlight',
    'ButtonShadow', 'Control', 'ControlText', 'ControlDark', 'ControlDarkDark', 'ControlLight',
    'ControlLightLight', 'Desktop', 'GradientActiveCaption', 'GradientInactiveCaption', 'GrayText', 'Highlight',
    'HighlightText', 'HotTrack', 'InactiveBorder', 'InactiveCaption', 'InactiveCaptionText', 'Info',
    'InfoText', 'Menu', 'MenuBar', 'MenuHighlight', 'MenuText', 'ScrollBar',
    'Window', 'WindowFrame', 'WindowText',
]

# KnownColor's 174 members: 26 system colours, TRANSPARENT, 140 named
# colours, 7 further system colours.
KNOWN_COLOR = [
    'ACTIVE_BORDER', 'ACTIVE_CAPTION', 'ACTIVE_CAPTION_TEXT', 'APP_WORKSPACE',
    'CONTROL', 'CONTROL_DARK', 'CONTROL_DARK_DARK', 'CONTROL_LIGHT',
    'CONTROL_LIGHT_LIGHT', 'CONTROL_TEXT', 'DESKTOP', 'GRAY_TEXT',
    'HIGHLIGHT', 'HIGHLIGHT_TEXT', 'HOT_TRACK', 'INACTIVE_BORDER',
    'INACTIVE_CAPTION', 'INACTIVE_CAPTION_TEXT', 'INFO', 'INFO_TEXT',
    'MENU', 'MENU_TEXT', 'SCROLL_BAR', 'WINDOW',
    'WINDOW_FRAME', 'WINDOW_TEXT', 'TRANSPARENT', 'ALICE_BLUE',
    'ANTIQUE_WHITE', 'AQUA', 'AQUAMARINE', 'AZURE',
    'BEIGE', 'BISQUE', 'BLACK', 'BLANCHED_ALMOND',
    'BLUE', 'BLUE_VIOLET', 'BROWN', 'BURLY_WOOD',
    'CADET_BLUE', 'CHARTREUSE', 'CHOCOLATE', 'CORAL',
    'CORNFLOWER_BLUE', 'CORNSILK', 'CRIMSON', 'CYAN',
    'DARK_BLUE', 'DARK_CYAN', 'DARK_GOLDENROD', 'DARK_GRAY',
    'DARK_GREEN', 'DARK_KHAKI', 'DARK_MAGENTA', 'DARK_OLIVE_GREEN',
    'DARK_ORANGE', 'DARK_ORCHID', 'DARK_RED', 'DARK_SALMON',
    'DARK_SEA_GREEN', 'DARK_SLATE_BLUE', 'DARK_SLATE_GRAY', 'DARK_TURQUOISE',
    'DARK_VIOLET', 'DEEP_PINK', 'DEEP_SKY_BLUE', 'DIM_GRAY',
    'DODGER_BLUE', 'FIREBRICK', 'FLORAL_WHITE', 'FOREST_GREEN',
    'FUCHSIA', 'GAINSBORO', 'GHOST_WHITE', 'GOLD',
    'GOLDENROD', 'GRAY', 'GREEN', 'GREEN_YELLOW',
    'HONEYDEW', 'HOT_PINK', 'INDIAN_RED', 'INDIGO',
    'IVORY', 'KHAKI', 'LAVENDER', 'LAVENDER_BLUSH',
    'LAWN_GREEN', 'LEMON_CHIFFON', 'LIGHT_BLUE', 'LIGHT_CORAL',
    'LIGHT_CYAN', 'LIGHT_GOLDENROD_YELLOW', 'LIGHT_GRAY', 'LIGHT_GREEN',
    'LIGHT_PINK', 'LIGHT_SALMON', 'LIGHT_SEA_GREEN', 'LIGHT_SKY_BLUE',
    'LIGHT_SLATE_GRAY', 'LIGHT_STEEL_BLUE', 'LIGHT_YELLOW', 'LIME',
    'LIME_GREEN', 'LINEN', 'MAGENTA', 'MAROON',
    'MEDIUM_AQUAMARINE', 'MEDIUM_BLUE', 'MEDIUM_ORCHID', 'MEDIUM_PURPLE',
    'MEDIUM_SEA_GREEN', 'MEDIUM_SLATE_BLUE', 'MEDIUM_SPRING_GREEN', 'MEDIUM_TURQUOISE',
    'MEDIUM_VIOLET_RED', 'MIDNIGHT_BLUE', 'MINT_CREAM', 'MISTY_ROSE',
    'MOCCASIN', 'NAVAJO_WHITE', 'NAVY', 'OLD_LACE',
    'OLIVE', 'OLIVE_DRAB', 'ORANGE', 'ORANGE_RED',
    'ORCHID', 'PALE_GOLDENROD', 'PALE_GREEN', 'PALE_TURQUOISE',
    'PALE_VIOLET_RED', 'PAPAYA_WHIP', 'PEACH_PUFF', 'PERU',
    'PINK', 'PLUM', 'POWDER_BLUE', 'PURPLE',
    'RED', 'ROSY_BROWN', 'ROYAL_BLUE', 'SADDLE_BROWN',
    'SALMON', 'SANDY_BROWN', 'SEA_GREEN', 'SEA_SHELL',
    'SIENNA', 'SILVER', 'SKY_BLUE', 'SLATE_BLUE',
    'SLATE_GRAY', 'SNOW', 'SPRING_GREEN', 'STEEL_BLUE',
    'TAN', 'TEAL', 'THISTLE', 'TOMATO',
    'TURQUOISE', 'VIOLET', 'WHEAT', 'WHITE',
    'WHITE_SMOKE', 'YELLOW', 'YELLOW_GREEN', 'BUTTON_FACE',
    'BUTTON_HIGHLIGHT', 'BUTTON_SHADOW', 'GRADIENT_ACTIVE_CAPTION', 'GRADIENT_INACTIVE_CAPTION',
    'MENU_BAR', 'MENU_HIGHLIGHT',
]

# The surface and string enumerations in the order the root init builds
# them: (name, [(member, delegate), ...]).
SURFACE_ENUMS = [
    ('ContentAlignment', [
        ('TOP_LEFT', 'getsa_TopLeft'), ('TOP_CENTER', 'getsa_TopCenter'), ('TOP_RIGHT', 'getsa_TopRight'),
        ('MIDDLE_LEFT', 'getsa_MiddleLeft'), ('MIDDLE_CENTER', 'getsa_MiddleCenter'), ('MIDDLE_RIGHT', 'getsa_MiddleRight'),
        ('BOTTOM_LEFT', 'getsa_BottomLeft'), ('BOTTOM_CENTER', 'getsa_BottomCenter'), ('BOTTOM_RIGHT', 'getsa_BottomRight'),
    ]),
    ('GraphicsUnit', [
        ('WORLD', 'getsa_World'), ('DISPLAY', 'getsa_Display'), ('PIXEL', 'getsa_Pixel'),
        ('POINT', 'getsa_Point'), ('INCH', 'getsa_Inch'), ('DOCUMENT', 'getsa_Document'),
        ('MILLIMETER', 'getsa_Millimeter'),
    ]),
    ('CopyPixelOperation', [
        ('BLACKNESS', 'getsa_Blackness'), ('CAPTURE_BLT', 'getsa_CaptureBlt'), ('DESTINATION_INVERT', 'getsa_DestinationInvert'),
        ('MERGE_COPY', 'getsa_MergeCopy'), ('MERGE_PAINT', 'getsa_MergePaint'), ('NO_MIRROR_BITMAP', 'getsa_NoMirrorBitmap'),
        ('NOT_SOURCE_COPY', 'getsa_NotSourceCopy'), ('NOT_SOURCE_ERASE', 'getsa_NotSourceErase'), ('PAT_COPY', 'getsa_PatCopy'),
        ('PAT_INVERT', 'getsa_PatInvert'), ('PAT_PAINT', 'getsa_PatPaint'), ('SOURCE_AND', 'getsa_SourceAnd'),
        ('SOURCE_COPY', 'getsa_SourceCopy'), ('SOURCE_ERASE', 'getsa_SourceErase'), ('SOURCE_INVERT', 'getsa_SourceInvert'),
        ('SOURCE_PAINT', 'getsa_SourcePaint'), ('WHITENESS', 'getsa_Whiteness'),
    ]),
    ('FontStyle', [
        ('REGULAR', 'getsa_Regular'), ('BOLD', 'getsa_Bold'), ('ITALIC', 'getsa_Italic'),
        ('UNDERLINE', 'getsa_Underline'), ('STRIKEOUT', 'getsa_Strikeout'),
    ]),
    ('StringAlignment', [
        ('NEAR', 'getsa_Near'), ('CENTER', 'getsa_Center'), ('FAR', 'getsa_Far'),
    ]),
    ('StringDigitSubstitute', [
        ('USER', 'getsa_User'), ('NONE', 'getsa_None'), ('NATIONAL', 'getsa_National'),
        ('TRADITIONAL', 'getsa_Traditional'),
    ]),
    ('StringFormatFlags', [
        ('DIRECTION_RIGHT_TO_LEFT', 'getsa_DirectionRightToLeft'), ('DIRECTION_VERTICAL', 'getsa_DirectionVertical'), ('FIT_BLACK_BOX', 'getsa_FitBlackBox'),
        ('DISPLAY_FORMAT_CONTROL', 'getsa_DisplayFormatControl'), ('NO_FONT_FALLBACK', 'getsa_NoFontFallback'), ('MEASURE_TRAILING_SPACES', 'getsa_MeasureTrailingSpaces'),
        ('NO_WRAP', 'getsa_NoWrap'), ('LINE_LIMIT', 'getsa_LineLimit'), ('NO_CLIP', 'getsa_NoClip'),
    ]),
    ('StringTrimming', [
        ('NONE', 'getsa_None'), ('CHARACTER', 'getsa_Character'), ('WORD', 'getsa_Word'),
        ('ELLIPSIS_CHARACTER', 'getsa_EllipsisCharacter'), ('ELLIPSIS_WORD', 'getsa_EllipsisWord'), ('ELLIPSIS_PATH', 'getsa_EllipsisPath'),
    ]),
    ('StringUnit', [
        ('WORLD', 'getsa_World'), ('DISPLAY', 'getsa_Display'), ('PIXEL', 'getsa_Pixel'),
        ('POINT', 'getsa_Point'), ('INCH', 'getsa_Inch'), ('DOCUMENT', 'getsa_Document'),
        ('MILLIMETER', 'getsa_Millimeter'), ('EM', 'getsa_Em'),
    ]),
]

SHIMS = {
    "Brush": "WrpNs_System.WrpNs_Drawing.WrpCs_Brush_2E8C6935",
    "SolidBrush": "WrpNs_System.WrpNs_Drawing.WrpCs_SolidBru_43898902",
    "Brushes": "WrpNs_System.WrpNs_Drawing.WrpCs_Brushes_30B03D40",
    "KnownColor": "WrpNs_System.WrpNs_Drawing.WrpCs_KnownCol_564A99CD",
    "SystemColors": "WrpNs_System.WrpNs_Drawing.WrpCs_SystemCo_EB20FBC3",
    "ColorTranslator": "WrpNs_System.WrpNs_Drawing.WrpCs_ColorTra_634B8567",
    "Pen": "WrpNs_System.WrpNs_Drawing.WrpCs_Pen_337548DB",
    "Pens": "WrpNs_System.WrpNs_Drawing.WrpCs_Pens_409718E3",
    "TextureBrush": "WrpNs_System.WrpNs_Drawing.WrpCs_TextureB_F9278296",
    "SystemBrushes": "WrpNs_System.WrpNs_Drawing.WrpCs_SystemBr_2DC409C9",
    "SystemPens": "WrpNs_System.WrpNs_Drawing.WrpCs_SystemPe_2553E01F",
    "IDeviceContext": "WrpNs_System.WrpNs_Drawing.WrpCs_IDeviceC_0EF5A1E0",
    "ContentAlignment": "WrpNs_System.WrpNs_Drawing.WrpCs_ContentA_EE4AA52C",
    "GraphicsUnit": "WrpNs_System.WrpNs_Drawing.WrpCs_Graphics_8B6E3CED",
    "CopyPixelOperation": "WrpNs_System.WrpNs_Drawing.WrpCs_CopyPixe_30AB799F",
    "FontStyle": "WrpNs_System.WrpNs_Drawing.WrpCs_FontStyl_B4F15DAA",
    "StringAlignment": "WrpNs_System.WrpNs_Drawing.WrpCs_StringAl_C24DAA94",
    "StringDigitSubstitute": "WrpNs_System.WrpNs_Drawing.WrpCs_StringDi_28424B08",
    "StringFormatFlags": "WrpNs_System.WrpNs_Drawing.WrpCs_StringFo_6155500E",
    "StringTrimming": "WrpNs_System.WrpNs_Drawing.WrpCs_StringTr_DAFE7E6B",
    "StringUnit": "WrpNs_System.WrpNs_Drawing.WrpCs_StringUn_7B8A1127",
}

_TRANSFORMS = [
    "call_000_MultiplyTransform", "call_001_MultiplyTransform", "call_000_TranslateTransform",
    "call_001_TranslateTransform", "call_000_ScaleTransform", "call_001_ScaleTransform",
    "call_000_RotateTransform", "call_001_RotateTransform",
]

# Host-class delegates in binding order.
BINDING = {
    "Brush": ["call_000_Clone", "btp_IsAssignableTo"],
    "SolidBrush": ["ctor_000_SolidBrush", "call_000_Clone", "get_Color", "set_Color", "btp_IsAssignableTo"],
    "ColorTranslator": ["call_000_ToWin32", "call_000_ToOle", "call_000_FromOle", "call_000_FromWin32",
                        "call_000_FromHtml", "call_000_ToHtml", "btp_IsAssignableTo"],
    "Pen": ["ctor_000_Pen", "ctor_001_Pen", "ctor_002_Pen", "ctor_003_Pen"] + _TRANSFORMS + [
        "call_000_Clone", "call_000_SetLineCap", "call_000_ResetTransform",
        "get_Width", "set_Width", "get_StartCap", "set_StartCap", "get_EndCap", "set_EndCap",
        "get_DashCap", "set_DashCap", "get_LineJoin", "set_LineJoin", "get_MiterLimit", "set_MiterLimit",
        "get_Alignment", "set_Alignment", "get_Transform", "set_Transform", "get_PenType",
        "get_Color", "set_Color", "get_Brush", "set_Brush", "get_DashStyle", "set_DashStyle",
        "get_DashOffset", "set_DashOffset", "get_DashPattern", "set_DashPattern",
        "get_CompoundArray", "set_CompoundArray", "get_CustomStartCap", "set_CustomStartCap",
        "get_CustomEndCap", "set_CustomEndCap", "btp_IsAssignableTo"],
    "TextureBrush": ["ctor_%03d_TextureBrush" % i for i in range(8)] + _TRANSFORMS + [
        "call_000_Clone", "call_000_ResetTransform", "get_Transform", "set_Transform",
        "get_WrapMode", "set_WrapMode", "get_Image", "btp_IsAssignableTo"],
    "IDeviceContext": ["call_000_ReleaseHdc", "btp_IsAssignableTo"],
    "Brushes": ["getsa_" + n for n in STOCK_COLORS] + ["btp_IsAssignableTo"],
    "Pens": ["getsa_" + n for n in STOCK_COLORS] + ["btp_IsAssignableTo"],
    "SystemColors": ["getsa_" + n for n in SYSTEM_COLORS] + ["btp_IsAssignableTo"],
    "SystemBrushes": ["call_000_FromSystemColor"] + ["getsa_" + n for n in SYSTEM_BRUSHES] + ["btp_IsAssignableTo"],
    "SystemPens": ["call_000_FromSystemColor"] + ["getsa_" + n for n in SYSTEM_PENS] + ["btp_IsAssignableTo"],
}
BINDING.update((name, [d for _, d in members]) for name, members in SURFACE_ENUMS)


def snake(name):
    """The static members' Python names: an underscore before every capital
    but the first, then lower case."""
    return "".join(("_" + c if c.isupper() and i else c) for i, c in enumerate(name)).lower()

# KnownColor binds getsa_ and the member's words capitalised and joined.
BINDING["KnownColor"] = ["getsa_" + "".join(w.capitalize() for w in m.split("_")) for m in KNOWN_COLOR]
