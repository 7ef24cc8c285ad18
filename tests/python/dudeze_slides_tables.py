"""Tables copied from the slide types' own tables: each type's shape, its
members in table order and its host's delegates in binding order, with the
members and delegates that are not built yet (their crossing kinds, the
drawing module's Size, Graphics and Bitmap, are still to come) listed apart."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"
THEME_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Theme.WrpCs_"

# name: (kind, Python base or None, marker set, full shim class)
TYPES = {
    "BaseSlide": ("class", None, ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent"),
                  SHIM + "BaseSlid_08766290"),
    "IBaseSlide": ("interface", None, ("IThemeable", "ISlideComponent", "IPresentationComponent"),
                   SHIM + "IBaseSli_7162D813"),
    "ISlideComponent": ("interface", None, ("IPresentationComponent",), SHIM + "ISlideCo_432D516C"),
    "Slide": ("class", "BaseSlide", ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent", "ISlide",
                                     "IOverrideThemeable"), SHIM + "Slide_052B1853"),
    "ISlide": ("interface", None, ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                   "IOverrideThemeable"), SHIM + "ISlide_5CF41E59"),
    "SlideCollection": ("class", None, ("ISlideCollection", "_IterableWrapper", "_IColWrapper"),
                        SHIM + "SlideCol_EBE8AC59"),
    "ISlideCollection": ("interface", None, ("_IterableWrapper", "_IColWrapper"), SHIM + "ISlideCo_E2D8C223"),
}

# The themeable interfaces of the theme namespace whose members the slides borrow.
THEME_TYPES = {
    "IThemeable": THEME_SHIM + "IThemeab_F7A62E8F",
    "IMasterThemeable": THEME_SHIM + "IMasterT_93780D10",
    "IOverrideThemeable": THEME_SHIM + "IOverrid_43B626EB",
}

_BASE_PROPERTIES = ["shapes", "controls", "name", "slide_id", "custom_data", "timeline", "slide_show_transition",
                    "background", "hyperlink_queries", "show_master_shapes"]
_COLLECTION_METHODS = ["contains", "count", "copy", "add_clone", "insert_clone", "to_array", "reorder", "add_from_pdf",
                       "add_from_html", "insert_from_html", "add_empty_slide", "insert_empty_slide", "remove",
                       "remove_at", "index_of"]
_COLLECTION_PROPERTIES = ["length", "as_i_collection", "as_i_enumerable"]
_THEMEABLE_TAIL = ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]

# name: (methods, properties), in table order.
MEMBERS = {
    "BaseSlide": (["join_portions_with_same_formatting", "equals", "create_theme_effective", "find_shape_by_alt_text"],
                  _BASE_PROPERTIES + ["presentation", "as_i_themeable", "as_i_slide_component", "slide",
                                      "as_i_presentation_component"]),
    "IBaseSlide": (["find_shape_by_alt_text", "join_portions_with_same_formatting", "equals", "create_theme_effective"],
                   _BASE_PROPERTIES + ["as_i_themeable", "as_i_slide_component", "slide",
                                       "as_i_presentation_component", "presentation"]),
    "ISlideComponent": ([], ["slide", "as_i_presentation_component", "presentation"]),
    "Slide": (["get_thumbnail", "render_to_graphics", "write_as_svg", "join_portions_with_same_formatting", "remove",
               "reset", "get_slide_comments"],
              ["header_footer_manager", "theme_manager", "slide_number", "hidden", "show_master_shapes",
               "layout_slide", "notes_slide_manager", "as_i_slide_component", "slide", "as_i_presentation_component",
               "as_i_base_slide", "as_i_override_themeable"]),
    "ISlide": (["get_thumbnail", "render_to_graphics", "write_as_svg", "get_slide_comments", "remove", "reset",
                "find_shape_by_alt_text", "join_portions_with_same_formatting", "equals", "create_theme_effective"],
               ["header_footer_manager", "slide_number", "hidden", "layout_slide", "notes_slide_manager",
                "as_i_base_slide", "as_i_override_themeable"] + _BASE_PROPERTIES
               + ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation", "theme_manager"]),
    "SlideCollection": (_COLLECTION_METHODS, _COLLECTION_PROPERTIES),
    "ISlideCollection": (_COLLECTION_METHODS, _COLLECTION_PROPERTIES),
    "IThemeable": (["create_theme_effective"], _THEMEABLE_TAIL),
    "IMasterThemeable": (["create_theme_effective"], ["theme_manager", "as_i_themeable"] + _THEMEABLE_TAIL),
    "IOverrideThemeable": (["create_theme_effective"], ["theme_manager", "as_i_themeable"] + _THEMEABLE_TAIL),
}

# Members whose crossing kinds are still to come.
NOT_YET = {"Slide": {"get_thumbnail", "render_to_graphics"}, "ISlide": {"get_thumbnail", "render_to_graphics"}}

_THUMBNAILS = ["call_%03d_GetThumbnail" % i for i in range(10)] + ["call_%03d_RenderToGraphics" % i for i in range(6)]
_COLLECTION_CALLS = (["call_%03d_AddClone" % i for i in range(4)] + ["call_%03d_InsertClone" % i for i in range(3)]
                     + ["call_000_ToArray", "call_001_ToArray", "call_000_Reorder", "call_001_Reorder",
                        "call_000_AddFromPdf", "call_001_AddFromPdf"]
                     + ["call_%03d_AddFromHtml" % i for i in range(4)]
                     + ["call_%03d_InsertFromHtml" % i for i in range(4)]
                     + ["call_000_AddEmptySlide", "call_000_InsertEmptySlide", "call_000_Remove", "call_000_RemoveAt",
                        "call_000_IndexOf"])

# name: the host's delegates in binding order.
BINDINGS = {
    "BaseSlide": ["call_000_JoinPortionsWithSameFormatting", "call_001_JoinPortionsWithSameFormatting",
                  "call_000_Equals", "call_000_CreateThemeEffective", "call_000_FindShapeByAltText", "get_Shapes",
                  "get_Controls", "get_Name", "set_Name", "get_SlideId", "get_CustomData", "get_Timeline",
                  "get_DudezEhowTransition", "get_Background", "get_HyperlinkQueries", "get_ShowMasterShapes",
                  "set_ShowMasterShapes", "get_Presentation"],
    "IBaseSlide": ["call_000_FindShapeByAltText", "call_000_JoinPortionsWithSameFormatting", "call_000_Equals",
                   "get_Shapes", "get_Controls", "get_Name", "set_Name", "get_SlideId", "get_CustomData",
                   "get_Timeline", "get_DudezEhowTransition", "get_Background", "get_HyperlinkQueries",
                   "get_ShowMasterShapes", "set_ShowMasterShapes", "get_AsIThemeable", "btp_IsAssignableTo"],
    "ISlideComponent": ["get_Slide", "get_AsIPresentationComponent"],
    "Slide": _THUMBNAILS + ["call_000_WriteAsSvg", "call_001_WriteAsSvg", "call_000_JoinPortionsWithSameFormatting",
                            "call_000_Remove", "call_000_Reset", "call_000_GetSlideComments",
                            "get_HeaderFooterManager", "get_ThemeManager", "get_SlideNumber", "set_SlideNumber",
                            "get_Hidden", "set_Hidden", "get_ShowMasterShapes", "set_ShowMasterShapes",
                            "get_LayoutSlide", "set_LayoutSlide", "get_NotesSlideManager"],
    "ISlide": _THUMBNAILS + ["call_000_WriteAsSvg", "call_001_WriteAsSvg", "call_000_GetSlideComments",
                             "call_000_Remove", "call_000_Reset", "get_HeaderFooterManager", "get_SlideNumber",
                             "set_SlideNumber", "get_Hidden", "set_Hidden", "get_LayoutSlide", "set_LayoutSlide",
                             "get_NotesSlideManager", "get_AsIBaseSlide", "get_AsIOverrideThemeable",
                             "btp_IsAssignableTo"],
    "SlideCollection": _COLLECTION_CALLS + ["btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "ISlideCollection": _COLLECTION_CALLS + ["get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem",
                                             "btp_SqGetItemNoCheck"],
    "IThemeable": ["call_000_CreateThemeEffective", "get_AsISlideComponent"],
    "IMasterThemeable": ["get_ThemeManager", "get_AsIThemeable"],
    "IOverrideThemeable": ["get_ThemeManager", "get_AsIThemeable"],
}

NOT_BOUND_YET = {"Slide": set(_THUMBNAILS), "ISlide": set(_THUMBNAILS)}

# The overload groups: member, number of forms (on both twins unless noted).
GROUPS = [
    ("SlideCollection", "add_clone", 4), ("SlideCollection", "insert_clone", 3), ("SlideCollection", "to_array", 2),
    ("SlideCollection", "reorder", 2), ("SlideCollection", "add_from_pdf", 2), ("SlideCollection", "add_from_html", 4),
    ("SlideCollection", "insert_from_html", 4), ("Slide", "write_as_svg", 2),
    ("Slide", "join_portions_with_same_formatting", 2), ("BaseSlide", "join_portions_with_same_formatting", 2),
]
