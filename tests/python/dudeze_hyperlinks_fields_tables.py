"""Hyperlinks and fields: each type's shim class, its host's delegates in
binding order, its method and property tables in order, its Python base and
marker sets, the static members, copied from their contract."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
NS = "WrpNs_Velmora.WrpNs_Dudeze."

_LINK_PROPERTIES = ["get_ActionType", "get_ExternalUrl", "get_TargetSlide", "get_TargetFrame", "set_TargetFrame",
                    "get_Tooltip", "set_Tooltip", "get_History", "set_History", "get_HighlightClick",
                    "set_HighlightClick", "get_StopSoundOnClick", "set_StopSoundOnClick", "get_ColorSource",
                    "set_ColorSource"]
_LINK_STATICS = ["getsa_NoAction", "getsa_Media", "getsa_NextSlide", "getsa_PreviousSlide", "getsa_FirstSlide",
                 "getsa_LastSlide", "getsa_LastVievedSlide", "getsa_EndShow"]
_LINK_MEMBERS = ["action_type", "external_url", "target_slide", "target_frame", "tooltip", "history",
                 "highlight_click", "stop_sound_on_click", "color_source"]
_MANAGER_CALLS = ["call_000_SetExternalHyperlinkClick", "call_000_SetInternalHyperlinkClick",
                  "call_000_RemoveHyperlinkClick", "call_000_SetExternalHyperlinkMouseOver",
                  "call_000_SetInternalHyperlinkMouseOver", "call_000_RemoveHyperlinkMouseOver",
                  "call_000_SetMacroHyperlinkClick"]
_MANAGER_METHODS = ["set_external_hyperlink_click", "set_internal_hyperlink_click", "remove_hyperlink_click",
                    "set_external_hyperlink_mouse_over", "set_internal_hyperlink_mouse_over",
                    "remove_hyperlink_mouse_over", "set_macro_hyperlink_click"]
_QUERY_CALLS = ["call_000_GetHyperlinkClicks", "call_000_GetHyperlinkMouseOvers", "call_000_GetAnyHyperlinks",
                "call_000_RemoveAllHyperlinks"]
_QUERY_METHODS = ["get_hyperlink_clicks", "get_hyperlink_mouse_overs", "get_any_hyperlinks", "remove_all_hyperlinks"]
_FIELD_PROPERTIES = ["type", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
_KIND_STATICS = ["SlideNumber", "Footer", "Header", "DateTime"] + ["DateTime%d" % n for n in range(1, 14)]
_COMPONENTS = ["ISlideComponent", "IPresentationComponent"]

# Python name, shim class, binding order, methods, properties (in table
# order), Python base (None: object), both marker sets (None: the host marker alone).
TYPES = [
    ("IHyperlinkContainer", "WrpCs_IHyperli_0A61B97E",
     ["get_HyperlinkClick", "set_HyperlinkClick", "get_HyperlinkMouseOver", "set_HyperlinkMouseOver",
      "get_HyperlinkManager", "btp_IsAssignableTo"], [], ["hyperlink_click", "hyperlink_mouse_over",
                                                          "hyperlink_manager"], None, None),
    ("Hyperlink", "WrpCs_Hyperlin_3C15586B",
     ["ctor_000_Hyperlink", "ctor_001_Hyperlink", "ctor_002_Hyperlink", "call_000_Equals"] + _LINK_PROPERTIES +
     _LINK_STATICS + ["btp_IsAssignableTo"], ["equals"], _LINK_MEMBERS + ["slide", "presentation"], "PVIObject",
     (_COMPONENTS + ["IHyperlink"], _COMPONENTS + ["IHyperlink"])),
    ("IHyperlink", "WrpCs_IHyperli_A5D1518A", ["call_000_Equals"] + _LINK_PROPERTIES + ["btp_IsAssignableTo"],
     ["equals"], _LINK_MEMBERS, None, None),
    ("HyperlinkManager", "WrpCs_Hyperlin_0FA2C737", _MANAGER_CALLS, _MANAGER_METHODS, [], None,
     (["IHyperlinkManager"], ["IHyperlinkManager"])),
    ("IHyperlinkManager", "WrpCs_IHyperli_EE7D3F45", _MANAGER_CALLS, _MANAGER_METHODS, [], None, None),
    ("HyperlinkQueries", "WrpCs_Hyperlin_501BAB67", _QUERY_CALLS, _QUERY_METHODS, [], None,
     (["IHyperlinkQueries"], ["IHyperlinkQueries"])),
    ("IHyperlinkQueries", "WrpCs_IHyperli_A1541D8C", _QUERY_CALLS, _QUERY_METHODS, [], None, None),
    ("Field", "WrpCs_Field_00A27E39", ["get_Type", "set_Type"], [], _FIELD_PROPERTIES, None,
     (["IField"] + _COMPONENTS, ["IField"] + _COMPONENTS)),
    ("IField", "WrpCs_IField_092B20C1", ["get_Type", "set_Type", "get_AsISlideComponent"], [], _FIELD_PROPERTIES,
     None, (_COMPONENTS, _COMPONENTS)),
    ("FieldType", "WrpCs_FieldTyp_8869C4E0",
     ["ctor_000_FieldType", "get_InternalString", "set_InternalString"] + ["getsa_" + s for s in _KIND_STATICS], [],
     ["internal_string"], None, (["IFieldType"], ["IFieldType"])),
    ("IFieldType", "WrpCs_IFieldTy_712FFE93", ["get_InternalString", "set_InternalString", "btp_IsAssignableTo"], [],
     ["internal_string"], None, None),
]

# The types that cannot be constructed.
NO_CONSTRUCTOR = ["IHyperlinkContainer", "IHyperlink", "HyperlinkManager", "IHyperlinkManager", "HyperlinkQueries",
                  "IHyperlinkQueries", "Field", "IField", "IFieldType"]

# Static members in installation order: Python name, the action type of the
# hyperlink (Hyperlink) or the internal string of the kind (FieldType).
HYPERLINK_STATICS = [
    ("no_action", "NO_ACTION"), ("media", "START_STOP_MEDIA"), ("next_slide", "JUMP_NEXT_SLIDE"),
    ("previous_slide", "JUMP_PREVIOUS_SLIDE"), ("first_slide", "JUMP_FIRST_SLIDE"), ("last_slide", "JUMP_LAST_SLIDE"),
    ("last_vieved_slide", "JUMP_LAST_VIEWED_SLIDE"), ("end_show", "JUMP_END_SHOW"),
]
FIELD_TYPE_STATICS = [("slide_number", "slidenum"), ("footer", "footer"), ("header", "header"),
                      ("date_time", "datetime")] + [("date_time%d" % n, "datetime%d" % n) for n in range(1, 14)]

# Enumerations: members in .NET order.
ENUMS = {
    "HyperlinkActionType": ["UNKNOWN", "NO_ACTION", "HYPERLINK", "JUMP_FIRST_SLIDE", "JUMP_PREVIOUS_SLIDE",
                            "JUMP_NEXT_SLIDE", "JUMP_LAST_SLIDE", "JUMP_END_SHOW", "JUMP_LAST_VIEWED_SLIDE",
                            "JUMP_SPECIFIC_SLIDE", "START_CUSTOM_SLIDE_SHOW", "OPEN_FILE", "OPEN_PRESENTATION",
                            "START_STOP_MEDIA", "START_MACRO", "START_PROGRAM"],
    "HyperlinkColorSource": ["STYLES", "PORTION_FORMAT"],
}
