"""The header and footer managers: types, member tables and binding orders."""

SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

_HF = "IBaseHeaderFooterManager"
_SLIDE = "IBaseSlideHeaderFooterManager"
_NOTES = "IBaseHandoutNotesSlideHeaderFooterManag"

# name: (kind, Python base, marker set, shim class or None for a host that binds nothing)
TYPES = {
    "BaseHeaderFooterManager": ("class", None, (_HF,), None),
    "IBaseHeaderFooterManager": ("interface", None, None, None),
    "BaseSlideHeaderFooterManager": ("class", "BaseHeaderFooterManager", (_HF,), "BaseSlid_3191B50A"),
    "IBaseSlideHeaderFooterManager": ("interface", None, (_HF,), "IBaseSli_50D72603"),
    "SlideHeaderFooterManager": ("class", "BaseSlideHeaderFooterManager", (_HF, "ISlideHeaderFooterManager", _SLIDE),
                                 None),
    "ISlideHeaderFooterManager": ("interface", None, (_SLIDE, _HF), "ISlideHe_A5E0CB14"),
    "LayoutSlideHeaderFooterManager": ("class", "BaseSlideHeaderFooterManager",
                                       (_HF, "ILayoutSlideHeaderFooterManager", _SLIDE), "LayoutSl_BE962C45"),
    "ILayoutSlideHeaderFooterManager": ("interface", None, (_SLIDE, _HF), "ILayoutS_3F450A33"),
    "MasterSlideHeaderFooterManager": ("class", "BaseSlideHeaderFooterManager",
                                       (_HF, "IMasterSlideHeaderFooterManager", _SLIDE), "MasterSl_D02A1B24"),
    "IMasterSlideHeaderFooterManager": ("interface", None, (_SLIDE, _HF), "IMasterS_F170B757"),
    "BaseHandoutNotesSlideHeaderFooterManager": ("class", "BaseSlideHeaderFooterManager", (_HF, _NOTES, _SLIDE),
                                                 "BaseHand_F7E3E40A"),
    _NOTES: ("interface", None, (_SLIDE, _HF), "IBaseHan_D14A042F"),
    "NotesSlideHeaderFooterManager": ("class", "BaseHandoutNotesSlideHeaderFooterManager",
                                      (_HF, _NOTES, _SLIDE, "INotesSlideHeaderFooterManager"), None),
    "INotesSlideHeaderFooterManager": ("interface", None, (_NOTES, _SLIDE, _HF), "INotesSl_66B5363F"),
    "MasterNotesSlideHeaderFooterManager": ("class", "BaseHandoutNotesSlideHeaderFooterManager",
                                            (_HF, _NOTES, _SLIDE, "IMasterNotesSlideHeaderFooterManager"),
                                            "MasterNo_FB0560B8"),
    "IMasterNotesSlideHeaderFooterManager": ("interface", None, (_NOTES, _SLIDE, _HF), "IMasterN_12926A6A"),
    "MasterHandoutSlideHeaderFooterManager": ("class", "BaseHandoutNotesSlideHeaderFooterManager",
                                              (_HF, _NOTES, _SLIDE, "IMasterHandoutSlideHeaderFooterManager"), None),
    "IMasterHandoutSlideHeaderFooterManager": ("interface", None, (_NOTES, _SLIDE, _HF), "IMasterH_4C73CCBC"),
    "PresentationHeaderFooterManager": ("class", "BaseHeaderFooterManager", (_HF, "IPresentationHeaderFooterManager"),
                                        "Presenta_BD2842C7"),
    "IPresentationHeaderFooterManager": ("interface", None, (_HF,), "IPresent_54FB37A4"),
}

_SLIDE_METHODS = ["set_footer_visibility", "set_slide_number_visibility", "set_date_time_visibility",
                  "set_footer_text", "set_date_time_text"]
_SLIDE_GETTERS = ["is_footer_visible", "is_slide_number_visible", "is_date_time_visible"]
_CHILD = ["set_footer_and_child_footers_visibility", "set_slide_number_and_child_slide_numbers_visibility",
          "set_date_time_and_child_date_times_visibility", "set_footer_and_child_footers_text",
          "set_date_time_and_child_date_times_text"]
_HEADER = ["set_header_visibility", "set_header_text"]
_CHILD_HEADER = ["set_header_and_child_headers_visibility", "set_header_and_child_headers_text"]
_ALL = ["set_all_headers_visibility", "set_all_footers_visibility", "set_all_slide_numbers_visibility",
        "set_all_date_times_visibility", "set_all_headers_text", "set_all_footers_text", "set_all_date_times_text",
        "set_visibility_on_all_title_dudeze"]
_VIEW_HF = "as_i_base_header_footer_manager"
_VIEW_SLIDE = "as_i_base_slide_header_footer_manager"
_VIEW_NOTES = "as_i_base_handout_notes_slide_header_footer_manag"
_SLIDE_IFACE_PROPS = [_VIEW_SLIDE] + _SLIDE_GETTERS + [_VIEW_HF]
_NOTES_IFACE_PROPS = [_VIEW_NOTES, "is_header_visible", _VIEW_SLIDE] + _SLIDE_GETTERS + [_VIEW_HF]

# name: (methods, properties), each the type's own table in table order
MEMBERS = {
    "BaseHeaderFooterManager": ([], []),
    "IBaseHeaderFooterManager": ([], []),
    "BaseSlideHeaderFooterManager": (_SLIDE_METHODS, _SLIDE_GETTERS),
    "IBaseSlideHeaderFooterManager": (_SLIDE_METHODS, _SLIDE_GETTERS + [_VIEW_HF]),
    "SlideHeaderFooterManager": ([], [_VIEW_SLIDE, _VIEW_HF]),
    "ISlideHeaderFooterManager": (_SLIDE_METHODS, _SLIDE_IFACE_PROPS),
    "LayoutSlideHeaderFooterManager": (_CHILD, [_VIEW_SLIDE, _VIEW_HF]),
    "ILayoutSlideHeaderFooterManager": (_CHILD + _SLIDE_METHODS, _SLIDE_IFACE_PROPS),
    "MasterSlideHeaderFooterManager": (_CHILD, [_VIEW_SLIDE, _VIEW_HF]),
    "IMasterSlideHeaderFooterManager": (_CHILD + _SLIDE_METHODS, _SLIDE_IFACE_PROPS),
    "BaseHandoutNotesSlideHeaderFooterManager": (_HEADER, ["is_header_visible", _VIEW_SLIDE, _VIEW_HF]),
    _NOTES: (_HEADER + _SLIDE_METHODS, ["is_header_visible", _VIEW_SLIDE] + _SLIDE_GETTERS + [_VIEW_HF]),
    "NotesSlideHeaderFooterManager": ([], [_VIEW_SLIDE, _VIEW_HF, _VIEW_NOTES]),
    "INotesSlideHeaderFooterManager": (_HEADER + _SLIDE_METHODS, _NOTES_IFACE_PROPS),
    "MasterNotesSlideHeaderFooterManager": (_CHILD_HEADER + _CHILD, [_VIEW_SLIDE, _VIEW_HF, _VIEW_NOTES]),
    "IMasterNotesSlideHeaderFooterManager": (_CHILD_HEADER + _CHILD + _HEADER + _SLIDE_METHODS, _NOTES_IFACE_PROPS),
    "MasterHandoutSlideHeaderFooterManager": ([], [_VIEW_SLIDE, _VIEW_HF, _VIEW_NOTES]),
    "IMasterHandoutSlideHeaderFooterManager": (_HEADER + _SLIDE_METHODS, _NOTES_IFACE_PROPS),
    "PresentationHeaderFooterManager": (_ALL, [_VIEW_HF]),
    "IPresentationHeaderFooterManager": (_ALL, [_VIEW_HF]),
}

_SLIDE_CALLS = ["call_000_SetFooterVisibility", "call_000_SetSlideNumberVisibility", "call_000_SetDateTimeVisibility",
                "call_000_SetFooterText", "call_000_SetDateTimeText", "get_IsFooterVisible",
                "get_IsSlideNumberVisible", "get_IsDateTimeVisible"]
_CHILD_CALLS = ["call_000_SetFooterAndChildFootersVisibility",
                "call_000_SetSlideNumberAndChildSlideNumbersVisibility",
                "call_000_SetDateTimeAndChildDateTimesVisibility", "call_000_SetFooterAndChildFootersText",
                "call_000_SetDateTimeAndChildDateTimesText"]
_HEADER_CALLS = ["call_000_SetHeaderVisibility", "call_000_SetHeaderText", "get_IsHeaderVisible"]
_MASTER_NOTES_CALLS = ["call_000_SetHeaderAndChildHeadersVisibility", "call_000_SetHeaderAndChildHeadersText"] + \
    _CHILD_CALLS
_ALL_CALLS = ["call_000_SetAllHeadersVisibility", "call_000_SetAllFootersVisibility",
              "call_000_SetAllSlideNumbersVisibility", "call_000_SetAllDateTimesVisibility",
              "call_000_SetAllHeadersText", "call_000_SetAllFootersText", "call_000_SetAllDateTimesText",
              "call_000_SetVisibilityOnAllTitleDudeze"]

# name: the delegates its host binds, in binding order (hosts with a shim class only)
BINDINGS = {
    "BaseSlideHeaderFooterManager": _SLIDE_CALLS,
    "IBaseSlideHeaderFooterManager": _SLIDE_CALLS + ["get_AsIBaseHeaderFooterManager"],
    "ISlideHeaderFooterManager": ["get_AsIBaseSlideHeaderFooterManager"],
    "LayoutSlideHeaderFooterManager": _CHILD_CALLS,
    "ILayoutSlideHeaderFooterManager": _CHILD_CALLS + ["get_AsIBaseSlideHeaderFooterManager"],
    "MasterSlideHeaderFooterManager": _CHILD_CALLS,
    "IMasterSlideHeaderFooterManager": _CHILD_CALLS + ["get_AsIBaseSlideHeaderFooterManager"],
    "BaseHandoutNotesSlideHeaderFooterManager": _HEADER_CALLS,
    _NOTES: _HEADER_CALLS + ["get_AsIBaseSlideHeaderFooterManager"],
    "INotesSlideHeaderFooterManager": ["get_AsIBaseHandoutNotesSlideHeaderFooterManag"],
    "MasterNotesSlideHeaderFooterManager": _MASTER_NOTES_CALLS,
    "IMasterNotesSlideHeaderFooterManager": _MASTER_NOTES_CALLS + ["get_AsIBaseHandoutNotesSlideHeaderFooterManag"],
    "IMasterHandoutSlideHeaderFooterManager": ["get_AsIBaseHandoutNotesSlideHeaderFooterManag"],
    "PresentationHeaderFooterManager": _ALL_CALLS,
    "IPresentationHeaderFooterManager": _ALL_CALLS + ["get_AsIBaseHeaderFooterManager"],
}
