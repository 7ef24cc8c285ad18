"""The theme namespace's types as the tables describe them: each type's
Python base and marker set, and its methods and properties in table order."""

NAMES = [
    "BaseOverrideThemeManager", "BaseThemeManager", "ChartThemeManager", "ColorScheme", "EffectStyle",
    "EffectStyleCollection", "ExtraColorScheme", "ExtraColorSchemeCollection", "FillFormatCollection",
    "FontScheme", "FormatScheme", "IColorScheme", "IColorSchemeEffectiveData", "IEffectStyle",
    "IEffectStyleCollection", "IEffectStyleCollectionEffectiveData", "IEffectStyleEffectiveData",
    "IExtraColorScheme", "IExtraColorSchemeCollection", "IFillFormatCollection",
    "IFillFormatCollectionEffectiveData", "IFontScheme", "IFontSchemeEffectiveData", "IFormatScheme",
    "IFormatSchemeEffectiveData", "ILineFormatCollection", "ILineFormatCollectionEffectiveData",
    "IMasterTheme", "IMasterThemeManager", "IMasterThemeable", "IOverrideTheme", "IOverrideThemeManager",
    "IOverrideThemeable", "ITheme", "IThemeEffectiveData", "IThemeManager", "IThemeable",
    "LayoutSlideThemeManager", "LineFormatCollection", "MasterTheme", "MasterThemeManager",
    "NotesSlideThemeManager", "OverrideTheme", "SlideThemeManager", "Theme",
]

_COMPONENTS = ["ISlideComponent", "IPresentationComponent"]
_LISTS = ["_IterableWrapper", "_IColWrapper"]
_OVERRIDE_MANAGER = ("BaseOverrideThemeManager", ["IOverrideThemeManager", "IThemeManager"])

# name -> (Python base or None, marker set or None for no marker attribute)
TYPES = {
    "BaseOverrideThemeManager": ("BaseThemeManager", ["IOverrideThemeManager", "IThemeManager"]),
    "BaseThemeManager": (None, None),
    "ChartThemeManager": _OVERRIDE_MANAGER,
    "ColorScheme": (None, ["IColorScheme"] + _COMPONENTS),
    "EffectStyle": (None, ["IEffectStyle"]),
    "EffectStyleCollection": (None, ["IEffectStyleCollection"] + _LISTS),
    "ExtraColorScheme": (None, ["IExtraColorScheme"]),
    "ExtraColorSchemeCollection": (None, ["IExtraColorSchemeCollection"] + _LISTS),
    "FillFormatCollection": (None, ["IFillFormatCollection"] + _LISTS),
    "FontScheme": (None, ["IFontScheme"]),
    "FormatScheme": (None, ["IFormatScheme"] + _COMPONENTS),
    "IColorScheme": (None, _COMPONENTS),
    "IColorSchemeEffectiveData": (None, None),
    "IEffectStyle": (None, None),
    "IEffectStyleCollection": (None, _LISTS),
    "IEffectStyleCollectionEffectiveData": (None, _LISTS),
    "IEffectStyleEffectiveData": (None, None),
    "IExtraColorScheme": (None, None),
    "IExtraColorSchemeCollection": (None, _LISTS),
    "IFillFormatCollection": (None, _LISTS),
    "IFillFormatCollectionEffectiveData": (None, _LISTS),
    "IFontScheme": (None, None),
    "IFontSchemeEffectiveData": (None, None),
    "IFormatScheme": (None, _COMPONENTS),
    "IFormatSchemeEffectiveData": (None, None),
    "ILineFormatCollection": (None, _LISTS),
    "ILineFormatCollectionEffectiveData": (None, _LISTS),
    "IMasterTheme": (None, ["ITheme", "IPresentationComponent"]),
    "IMasterThemeManager": (None, ["IThemeManager"]),
    "IMasterThemeable": (None, ["IThemeable"] + _COMPONENTS),
    "IOverrideTheme": (None, ["ITheme", "IPresentationComponent"]),
    "IOverrideThemeManager": (None, ["IThemeManager"]),
    "IOverrideThemeable": (None, ["IThemeable"] + _COMPONENTS),
    "ITheme": (None, ["IPresentationComponent"]),
    "IThemeEffectiveData": (None, None),
    "IThemeManager": (None, None),
    "IThemeable": (None, _COMPONENTS),
    "LayoutSlideThemeManager": _OVERRIDE_MANAGER,
    "LineFormatCollection": (None, ["ILineFormatCollection"] + _LISTS),
    "MasterTheme": ("Theme", ["ITheme", "IPresentationComponent", "IMasterTheme"]),
    "MasterThemeManager": ("BaseThemeManager", ["IMasterThemeManager", "IThemeManager"]),
    "NotesSlideThemeManager": _OVERRIDE_MANAGER,
    "OverrideTheme": ("Theme", ["ITheme", "IPresentationComponent", "IOverrideTheme"]),
    "SlideThemeManager": _OVERRIDE_MANAGER,
    "Theme": (None, ["ITheme", "IPresentationComponent"]),
}

_SCHEMES = ["color_scheme", "font_scheme", "format_scheme"]
_COLOURS = ["dark1", "light1", "dark2", "light2", "accent1", "accent2", "accent3", "accent4", "accent5",
            "accent6", "hyperlink", "followed_hyperlink"]
_INIT = ["init_color_scheme", "init_color_scheme_from", "init_color_scheme_from_inherited", "init_font_scheme",
         "init_font_scheme_from", "init_font_scheme_from_inherited", "init_format_scheme",
         "init_format_scheme_from", "init_format_scheme_from_inherited", "clear"]
_LIST_METHODS = ["contains", "count", "copy"]
_LIST_PROPERTIES = ["length", "as_i_collection", "as_i_enumerable"]
_STYLES = ["fill_styles", "line_styles", "effect_styles", "background_fill_styles"]
_MANAGER = ["create_theme_effective", "apply_color_scheme"]
_SUB_MANAGER = ([], ["as_i_theme_manager"])
_THEMEABLE = ["as_i_themeable", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
_LIST = (_LIST_METHODS, _LIST_PROPERTIES)

# name -> (methods, properties), each in table order
MEMBERS = {
    "Theme": (["get_effective"], _SCHEMES + ["presentation", "as_i_presentation_component"]),
    "MasterTheme": ([], _SCHEMES + ["extra_color_schemes", "name", "as_i_presentation_component", "as_i_theme"]),
    "OverrideTheme": (_INIT, _SCHEMES + ["is_empty", "as_i_presentation_component", "as_i_theme"]),
    "ITheme": (["get_effective"], _SCHEMES + ["as_i_presentation_component", "presentation"]),
    "IMasterTheme": (["get_effective"], ["extra_color_schemes", "name", "as_i_theme"] + _SCHEMES
                     + ["as_i_presentation_component", "presentation"]),
    "IOverrideTheme": (_INIT + ["get_effective"], ["is_empty", "as_i_theme"] + _SCHEMES
                       + ["as_i_presentation_component", "presentation"]),
    "IThemeEffectiveData": (["get_color_scheme"], ["font_scheme", "format_scheme"]),
    "IThemeable": (["create_theme_effective"], ["as_i_slide_component", "slide", "as_i_presentation_component",
                                                "presentation"]),
    "IMasterThemeable": (["create_theme_effective"], ["theme_manager"] + _THEMEABLE),
    "IOverrideThemeable": (["create_theme_effective"], ["theme_manager"] + _THEMEABLE),
    "ColorScheme": ([], _COLOURS + ["slide", "presentation", "as_i_slide_component",
                                    "as_i_presentation_component"]),
    "IColorScheme": ([], _COLOURS + ["as_i_slide_component", "slide", "as_i_presentation_component",
                                     "presentation"]),
    "IColorSchemeEffectiveData": ([], _COLOURS),
    "ExtraColorScheme": ([], ["name", "color_scheme"]),
    "IExtraColorScheme": ([], ["name", "color_scheme"]),
    "ExtraColorSchemeCollection": _LIST,
    "IExtraColorSchemeCollection": _LIST,
    "FontScheme": ([], ["minor", "major", "name"]),
    "IFontScheme": ([], ["minor", "major", "name"]),
    "IFontSchemeEffectiveData": ([], ["minor", "major", "name"]),
    "FormatScheme": ([], _STYLES + ["slide", "presentation", "as_i_slide_component",
                                    "as_i_presentation_component"]),
    "IFormatScheme": ([], _STYLES + ["as_i_slide_component", "slide", "as_i_presentation_component",
                                     "presentation"]),
    "IFormatSchemeEffectiveData": (["get_fill_styles", "get_line_styles", "get_effect_styles",
                                    "get_background_fill_styles"], []),
    "EffectStyle": ([], ["effect_format", "three_d_format"]),
    "IEffectStyle": ([], ["effect_format", "three_d_format"]),
    "IEffectStyleEffectiveData": ([], ["effect_format", "three_d_format"]),
    "EffectStyleCollection": _LIST,
    "IEffectStyleCollection": _LIST,
    "IEffectStyleCollectionEffectiveData": _LIST,
    "FillFormatCollection": _LIST,
    "IFillFormatCollection": _LIST,
    "IFillFormatCollectionEffectiveData": _LIST,
    "LineFormatCollection": _LIST,
    "ILineFormatCollection": _LIST,
    "ILineFormatCollectionEffectiveData": _LIST,
    "BaseThemeManager": ([], []),
    "MasterThemeManager": (_MANAGER, ["override_theme", "is_override_theme_enabled", "as_i_theme_manager"]),
    "BaseOverrideThemeManager": (_MANAGER, ["override_theme", "is_override_theme_enabled", "as_i_theme_manager"]),
    "ChartThemeManager": _SUB_MANAGER,
    "LayoutSlideThemeManager": _SUB_MANAGER,
    "NotesSlideThemeManager": _SUB_MANAGER,
    "SlideThemeManager": _SUB_MANAGER,
    "IThemeManager": (_MANAGER, []),
    "IMasterThemeManager": (_MANAGER, ["is_override_theme_enabled", "override_theme", "as_i_theme_manager"]),
    "IOverrideThemeManager": (_MANAGER, ["is_override_theme_enabled", "override_theme", "as_i_theme_manager"]),
}

# Properties that take a value; every other property of the tables is read-only.
WRITABLE = {
    "MasterTheme": ["name"], "IMasterTheme": ["name"], "FontScheme": ["name"], "IFontScheme": ["name"],
    "MasterThemeManager": ["override_theme", "is_override_theme_enabled"],
    "IMasterThemeManager": ["is_override_theme_enabled", "override_theme"],
    "BaseOverrideThemeManager": ["override_theme"], "IOverrideThemeManager": ["override_theme"],
}

# The twelve slots of a scheme and their SchemeColor members.
SLOTS = [("dark1", "TEXT1"), ("light1", "BACKGROUND1"), ("dark2", "TEXT2"), ("light2", "BACKGROUND2"),
         ("accent1", "ACCENT1"), ("accent2", "ACCENT2"), ("accent3", "ACCENT3"), ("accent4", "ACCENT4"),
         ("accent5", "ACCENT5"), ("accent6", "ACCENT6"), ("hyperlink", "HYPERLINK"),
         ("followed_hyperlink", "FOLLOWED_HYPERLINK")]

# The hosts of this namespace a type's validity chain binds besides its own,
# in chain order, and the classes whose hosts bind nothing (no stubs).
_OVERRIDE_CHAIN = ["BaseOverrideThemeManager", "IOverrideThemeManager"]
CHAINS = {
    "ColorScheme": ["IColorScheme"], "FormatScheme": ["IFormatScheme"],
    "ExtraColorSchemeCollection": ["IExtraColorSchemeCollection"],
    "EffectStyleCollection": ["IEffectStyleCollection"], "FillFormatCollection": ["IFillFormatCollection"],
    "LineFormatCollection": ["ILineFormatCollection"],
    "Theme": ["ITheme"], "MasterTheme": ["Theme", "ITheme", "IMasterTheme"],
    "OverrideTheme": ["Theme", "ITheme", "IOverrideTheme"],
    "IMasterTheme": ["ITheme"], "IOverrideTheme": ["ITheme"],
    "MasterThemeManager": ["BaseThemeManager", "IMasterThemeManager"],
    "BaseOverrideThemeManager": ["BaseThemeManager", "IOverrideThemeManager"],
    "ChartThemeManager": _OVERRIDE_CHAIN, "LayoutSlideThemeManager": _OVERRIDE_CHAIN,
    "NotesSlideThemeManager": _OVERRIDE_CHAIN, "SlideThemeManager": _OVERRIDE_CHAIN,
    "IMasterThemeManager": ["IThemeManager"], "IOverrideThemeManager": ["IThemeManager"],
    "IMasterThemeable": ["IThemeable"], "IOverrideThemeable": ["IThemeable"],
}
NO_STUBS = {"BaseThemeManager", "ChartThemeManager", "LayoutSlideThemeManager", "NotesSlideThemeManager",
            "SlideThemeManager"}
