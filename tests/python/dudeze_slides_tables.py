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
    "LayoutSlide": ("class", "BaseSlide", ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                           "ILayoutSlide", "IOverrideThemeable"), SHIM + "LayoutSl_BF47D500"),
    "ILayoutSlide": ("interface", None, ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                         "IOverrideThemeable"), SHIM + "ILayoutS_968026F7"),
    "LayoutSlideCollection": ("class", None, ("ILayoutSlideCollection", "_IterableWrapper", "_IColWrapper"),
                              SHIM + "LayoutSl_611D0BFD"),
    "ILayoutSlideCollection": ("interface", None, ("_IterableWrapper", "_IColWrapper"), SHIM + "ILayoutS_78CC1014"),
    "GlobalLayoutSlideCollection": ("class", "LayoutSlideCollection", ("ILayoutSlideCollection",
                                                                       "IGlobalLayoutSlideCollection",
                                                                       "_IterableWrapper", "_IColWrapper"),
                                    SHIM + "GlobalLa_329DA2C2"),
    "IGlobalLayoutSlideCollection": ("interface", None, ("ILayoutSlideCollection", "_IterableWrapper", "_IColWrapper"),
                                     SHIM + "IGlobalL_EB80B74E"),
    "MasterLayoutSlideCollection": ("class", "LayoutSlideCollection", ("ILayoutSlideCollection",
                                                                       "IMasterLayoutSlideCollection",
                                                                       "_IterableWrapper", "_IColWrapper"),
                                    SHIM + "MasterLa_D59CAFEB"),
    "IMasterLayoutSlideCollection": ("interface", None, ("ILayoutSlideCollection", "_IterableWrapper", "_IColWrapper"),
                                     SHIM + "IMasterL_6CED3B39"),
    "MasterSlide": ("class", "BaseSlide", ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                           "IMasterSlide", "IMasterThemeable"), SHIM + "MasterSl_F171C107"),
    "IMasterSlide": ("interface", None, ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                         "IMasterThemeable"), SHIM + "IMasterS_4822CA5F"),
    "MasterSlideCollection": ("class", None, ("IMasterSlideCollection", "_IterableWrapper", "_IColWrapper"),
                              SHIM + "MasterSl_FF987E05"),
    "IMasterSlideCollection": ("interface", None, ("_IterableWrapper", "_IColWrapper"), SHIM + "IMasterS_B6764F32"),
    "NotesSlide": ("class", "BaseSlide", ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                          "INotesSlide", "IOverrideThemeable"), SHIM + "NotesSli_26967DD1"),
    "INotesSlide": ("interface", None, ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                        "IOverrideThemeable"), SHIM + "INotesSl_B72B0ED8"),
    "MasterNotesSlide": ("class", "BaseSlide", ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                                "IMasterNotesSlide", "IMasterThemeable"), SHIM + "MasterNo_323B9D83"),
    "IMasterNotesSlide": ("interface", None, ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                              "IMasterThemeable"), SHIM + "IMasterN_C300669C"),
    "NotesSlideManager": ("class", None, ("INotesSlideManager",), SHIM + "NotesSli_E59B4DDE"),
    "INotesSlideManager": ("interface", None, (), SHIM + "INotesSl_2C26E0CC"),
    "IMasterNotesSlideManager": ("interface", None, (), SHIM + "IMasterN_B8398DC9"),
    "MasterHandoutSlide": ("class", "BaseSlide", ("IBaseSlide", "IThemeable", "ISlideComponent",
                                                  "IPresentationComponent", "IMasterHandoutSlide", "IMasterThemeable"),
                           SHIM + "MasterHa_8C88089D"),
    "IMasterHandoutSlide": ("interface", None, ("IBaseSlide", "IThemeable", "ISlideComponent", "IPresentationComponent",
                                                "IMasterThemeable"), SHIM + "IMasterH_7DC0C054"),
    "IMasterHandoutSlideManager": ("interface", None, (), SHIM + "IMasterH_2608B11F"),
    "Comment": ("class", None, ("IComment",), SHIM + "Comment_51F838E7"),
    "IComment": ("interface", None, (), SHIM + "IComment_B84FC619"),
    "ModernComment": ("class", "Comment", ("IComment", "IModernComment"), SHIM + "ModernCo_46174F24"),
    "IModernComment": ("interface", None, ("IComment",), SHIM + "IModernC_6F27944B"),
    "CommentCollection": ("class", None, ("ICommentCollection", "_IterableWrapper", "_IColWrapper"),
                          SHIM + "CommentC_9F9E3F3E"),
    "ICommentCollection": ("interface", None, ("_IterableWrapper", "_IColWrapper"), SHIM + "IComment_C67EDFFE"),
    "CommentAuthor": ("class", None, ("ICommentAuthor",), SHIM + "CommentA_7C642A00"),
    "ICommentAuthor": ("interface", None, (), SHIM + "IComment_35C513C9"),
    "CommentAuthorCollection": ("class", None, ("ICommentAuthorCollection", "_IterableWrapper", "_IColWrapper"),
                                SHIM + "CommentA_C2D8647F"),
    "ICommentAuthorCollection": ("interface", None, ("_IterableWrapper", "_IColWrapper"), SHIM + "IComment_7BB0FCC9"),
    "Placeholder": ("class", None, ("IPlaceholder",), SHIM + "Placehol_C1F10363"),
    "IPlaceholder": ("interface", None, (), SHIM + "IPlaceho_A8D56BDC"),
    "Background": ("class", "PVIObject", ("ISlideComponent", "IPresentationComponent", "IBackground",
                                          "IFillParamSource"), SHIM + "Backgrou_BCCB0A8A"),
    "IBackground": ("interface", None, ("ISlideComponent", "IPresentationComponent", "IFillParamSource"),
                    SHIM + "IBackgro_3D6E2C13"),
    "IBackgroundEffectiveData": ("interface", None, ("IFillParamSource",), SHIM + "IBackgro_D8EC0747"),
    "IDudezEhowTransition": ("interface", None, (), SHIM + "IDudezEh_882B8B06"),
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
_SHARED_METHODS = ["find_shape_by_alt_text", "join_portions_with_same_formatting", "equals", "create_theme_effective"]
_ICOL = ["contains", "count", "copy"]
_MASTER_LAYOUTS = ["add_clone", "insert_clone", "add", "insert", "remove_at", "reorder"]
_MASTER_OWN = ["header_footer_manager", "title_style", "body_style", "other_style", "layout_dudeze", "preserve",
               "has_depending_dudeze"]
_MASTERS = ["remove", "remove_at", "remove_unused", "add_clone", "insert_clone"]
_PLACEHOLDER = ["orientation", "size", "type", "index"]
_BACKGROUND = ["type", "fill_format", "effect_format", "style_color", "style_index"]
_COMMENT = ["text", "created_time", "slide", "author", "position", "parent_comment"]
_MODERN = ["shape", "text_selection_start", "text_selection_length", "status", "as_i_comment"]
_COMMENTS = ["to_array", "add_comment", "add_modern_comment", "insert_comment", "insert_modern_comment", "remove_at",
             "remove", "clear"]
_AUTHORS = ["add_author", "to_array", "find_by_name", "find_by_name_and_initials", "remove_at", "remove", "clear"]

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
    "LayoutSlide": (["remove", "get_depending_dudeze"],
                    ["header_footer_manager", "master_slide", "theme_manager", "layout_type", "has_depending_dudeze",
                     "show_master_shapes", "as_i_slide_component", "slide", "as_i_presentation_component",
                     "as_i_base_slide", "as_i_override_themeable"]),
    "ILayoutSlide": (["get_depending_dudeze", "remove"] + _SHARED_METHODS,
                     ["header_footer_manager", "master_slide", "layout_type", "has_depending_dudeze", "as_i_base_slide",
                      "as_i_override_themeable"] + _BASE_PROPERTIES
                     + ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation",
                        "theme_manager"]),
    "LayoutSlideCollection": (_ICOL + ["get_by_type", "remove", "remove_unused"],
                              ["length", "as_i_collection", "as_i_enumerable"]),
    "ILayoutSlideCollection": (_ICOL + ["get_by_type", "remove", "remove_unused"],
                               ["length", "as_i_collection", "as_i_enumerable"]),
    "GlobalLayoutSlideCollection": (_ICOL + ["add_clone", "add"],
                                    ["length", "as_i_collection", "as_i_enumerable", "as_i_layout_slide_collection"]),
    "IGlobalLayoutSlideCollection": (_ICOL + ["add_clone", "add", "get_by_type", "remove", "remove_unused"],
                                     ["length", "as_i_layout_slide_collection", "as_i_collection", "as_i_enumerable"]),
    "MasterLayoutSlideCollection": (_ICOL + _MASTER_LAYOUTS,
                                    ["length", "as_i_collection", "as_i_enumerable", "as_i_layout_slide_collection"]),
    "IMasterLayoutSlideCollection": (_ICOL + _MASTER_LAYOUTS + ["get_by_type", "remove", "remove_unused"],
                                     ["length", "as_i_layout_slide_collection", "as_i_collection", "as_i_enumerable"]),
    "MasterSlide": (["apply_external_theme_to_depending_dudeze", "get_depending_dudeze"],
                    _MASTER_OWN + ["theme_manager", "name", "show_master_shapes", "as_i_slide_component", "slide",
                                   "as_i_presentation_component", "as_i_base_slide", "as_i_master_themeable"]),
    "IMasterSlide": (["apply_external_theme_to_depending_dudeze", "get_depending_dudeze"] + _SHARED_METHODS,
                     _MASTER_OWN + ["as_i_base_slide", "as_i_master_themeable"] + _BASE_PROPERTIES
                     + ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation",
                        "theme_manager"]),
    "MasterSlideCollection": (_ICOL + _MASTERS, ["length", "as_i_collection", "as_i_enumerable"]),
    "IMasterSlideCollection": (_ICOL + _MASTERS, ["length", "as_i_collection", "as_i_enumerable"]),
    "NotesSlide": ([], ["header_footer_manager", "notes_text_frame", "theme_manager", "parent_slide",
                        "show_master_shapes", "as_i_slide_component", "slide", "as_i_presentation_component",
                        "as_i_base_slide", "as_i_override_themeable"]),
    "INotesSlide": (_SHARED_METHODS, ["header_footer_manager", "notes_text_frame", "parent_slide", "as_i_base_slide",
                                      "as_i_override_themeable"] + _BASE_PROPERTIES
                    + ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation", "theme_manager"]),
    "MasterNotesSlide": ([], ["show_master_shapes", "header_footer_manager", "theme_manager", "notes_style",
                              "as_i_slide_component", "slide", "as_i_presentation_component", "as_i_base_slide",
                              "as_i_master_themeable"]),
    "IMasterNotesSlide": (_SHARED_METHODS, ["header_footer_manager", "notes_style", "as_i_base_slide",
                                            "as_i_master_themeable"] + _BASE_PROPERTIES
                          + ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation",
                             "theme_manager"]),
    "NotesSlideManager": (["add_notes_slide", "remove_notes_slide"], ["notes_slide"]),
    "INotesSlideManager": (["add_notes_slide", "remove_notes_slide"], ["notes_slide"]),
    "IMasterNotesSlideManager": (["set_default_master_notes_slide", "remove_master_notes_slide"],
                                 ["master_notes_slide"]),
    "MasterHandoutSlide": ([], ["show_master_shapes", "header_footer_manager", "theme_manager", "as_i_slide_component",
                                "slide", "as_i_presentation_component", "as_i_base_slide", "as_i_master_themeable"]),
    "IMasterHandoutSlide": (_SHARED_METHODS, ["header_footer_manager", "as_i_base_slide", "as_i_master_themeable"]
                            + _BASE_PROPERTIES + ["as_i_slide_component", "slide", "as_i_presentation_component",
                                                  "presentation", "theme_manager"]),
    "IMasterHandoutSlideManager": (["set_default_master_handout_slide", "remove_master_handout_slide"],
                                   ["master_handout_slide"]),
    "Comment": (["remove"], _COMMENT),
    "IComment": (["remove"], _COMMENT),
    "ModernComment": ([], _MODERN),
    "IModernComment": (["remove"], _MODERN + _COMMENT),
    "CommentCollection": (_ICOL + _COMMENTS + ["find_comment_by_idx"], ["length", "as_i_collection", "as_i_enumerable"]),
    "ICommentCollection": (_ICOL + _COMMENTS, ["length", "as_i_collection", "as_i_enumerable"]),
    "CommentAuthor": (["remove"], ["name", "initials", "comments"]),
    "ICommentAuthor": (["remove"], ["name", "initials", "comments"]),
    "CommentAuthorCollection": (_ICOL + _AUTHORS, ["length", "as_i_collection", "as_i_enumerable"]),
    "ICommentAuthorCollection": (_ICOL + _AUTHORS, ["length", "as_i_collection", "as_i_enumerable"]),
    "Placeholder": ([], _PLACEHOLDER),
    "IPlaceholder": ([], _PLACEHOLDER),
    "Background": (["get_effective"], _BACKGROUND + ["slide", "presentation", "as_i_slide_component",
                                                     "as_i_fill_param_source"]),
    "IBackground": (["get_effective"], _BACKGROUND + ["as_i_slide_component", "as_i_fill_param_source", "slide",
                                                      "as_i_presentation_component", "presentation"]),
    "IBackgroundEffectiveData": ([], ["fill_format", "effect_format", "as_i_fill_param_source"]),
    "IDudezEhowTransition": ([], ["sound", "sound_mode", "sound_loop", "advance_on_click", "advance_after",
                                  "advance_after_time", "speed", "value", "type", "sound_is_built_in", "sound_name"]),
    "IThemeable": (["create_theme_effective"], _THEMEABLE_TAIL),
    "IMasterThemeable": (["create_theme_effective"], ["theme_manager", "as_i_themeable"] + _THEMEABLE_TAIL),
    "IOverrideThemeable": (["create_theme_effective"], ["theme_manager", "as_i_themeable"] + _THEMEABLE_TAIL),
}

_THUMBNAILS = ["call_%03d_GetThumbnail" % i for i in range(10)] + ["call_%03d_RenderToGraphics" % i for i in range(6)]
_COLLECTION_CALLS = (["call_%03d_AddClone" % i for i in range(4)] + ["call_%03d_InsertClone" % i for i in range(3)]
                     + ["call_000_ToArray", "call_001_ToArray", "call_000_Reorder", "call_001_Reorder",
                        "call_000_AddFromPdf", "call_001_AddFromPdf"]
                     + ["call_%03d_AddFromHtml" % i for i in range(4)]
                     + ["call_%03d_InsertFromHtml" % i for i in range(4)]
                     + ["call_000_AddEmptySlide", "call_000_InsertEmptySlide", "call_000_Remove", "call_000_RemoveAt",
                        "call_000_IndexOf"])

_MASTER_LAYOUT_CALLS = ["call_000_AddClone", "call_000_InsertClone", "call_000_Add", "call_000_Insert",
                        "call_000_RemoveAt", "call_000_Reorder"]
_MASTER_CALLS = ["call_000_ApplyExternalThemeToDependingDudeze", "call_000_GetDependingDudeze",
                 "get_HeaderFooterManager", "get_TitleStyle", "get_BodyStyle", "get_OtherStyle", "get_LayoutDudeze",
                 "get_Preserve", "set_Preserve", "get_HasDependingDudeze"]
_MASTER_COLLECTION_CALLS = ["call_000_Remove", "call_000_RemoveAt", "call_000_RemoveUnused", "call_000_AddClone",
                            "call_000_InsertClone"]

_COMMENT_CALLS = ["call_000_Remove", "get_Text", "set_Text", "get_CreatedTime", "set_CreatedTime", "get_Slide",
                  "get_Author", "get_Position", "set_Position", "get_ParentComment", "set_ParentComment"]
_MODERN_CALLS = ["get_Shape", "get_TextSelectionStart", "set_TextSelectionStart", "get_TextSelectionLength",
                 "set_TextSelectionLength", "get_Status", "set_Status"]
_COMMENT_COLLECTION_CALLS = ["call_000_ToArray", "call_001_ToArray", "call_000_AddComment",
                             "call_000_AddModernComment", "call_000_InsertComment", "call_000_InsertModernComment",
                             "call_000_RemoveAt", "call_000_Remove", "call_000_Clear"]
_AUTHOR_CALLS = ["call_000_Remove", "get_Name", "set_Name", "get_Initials", "set_Initials", "get_Comments"]
_AUTHOR_COLLECTION_CALLS = ["call_000_AddAuthor", "call_000_ToArray", "call_000_FindByName",
                            "call_000_FindByNameAndInitials", "call_000_RemoveAt", "call_000_Remove", "call_000_Clear"]

_PLACEHOLDER_CALLS = ["get_Orientation", "get_Size", "get_Type", "get_Index"]
_BACKGROUND_CALLS = ["call_000_GetEffective", "get_Type", "set_Type", "get_FillFormat", "get_EffectFormat",
                     "get_StyleColor", "get_StyleIndex", "set_StyleIndex"]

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
    "LayoutSlide": ["call_000_Remove", "call_000_GetDependingDudeze", "get_HeaderFooterManager", "get_MasterSlide",
                    "set_MasterSlide", "get_ThemeManager", "get_LayoutType", "get_HasDependingDudeze",
                    "get_ShowMasterShapes", "set_ShowMasterShapes"],
    "ILayoutSlide": ["call_000_GetDependingDudeze", "call_000_Remove", "get_HeaderFooterManager", "get_MasterSlide",
                     "set_MasterSlide", "get_LayoutType", "get_HasDependingDudeze", "get_AsIBaseSlide",
                     "get_AsIOverrideThemeable", "btp_IsAssignableTo"],
    "LayoutSlideCollection": ["call_000_GetByType", "call_000_Remove", "call_000_RemoveUnused", "btp_SqGetItem",
                              "btp_SqGetItemNoCheck"],
    "ILayoutSlideCollection": ["call_000_GetByType", "call_000_Remove", "call_000_RemoveUnused", "get_AsICollection",
                               "get_AsIEnumerable", "btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "GlobalLayoutSlideCollection": ["call_000_AddClone", "call_001_AddClone", "call_000_Add"],
    "IGlobalLayoutSlideCollection": ["call_000_AddClone", "call_001_AddClone", "call_000_Add",
                                     "get_AsILayoutSlideCollection"],
    "MasterLayoutSlideCollection": _MASTER_LAYOUT_CALLS,
    "IMasterLayoutSlideCollection": _MASTER_LAYOUT_CALLS + ["get_AsILayoutSlideCollection"],
    "MasterSlide": _MASTER_CALLS + ["get_ThemeManager", "get_Name", "set_Name", "get_ShowMasterShapes",
                                    "set_ShowMasterShapes"],
    "IMasterSlide": _MASTER_CALLS + ["get_AsIBaseSlide", "get_AsIMasterThemeable", "btp_IsAssignableTo"],
    "MasterSlideCollection": _MASTER_COLLECTION_CALLS + ["btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "IMasterSlideCollection": _MASTER_COLLECTION_CALLS + ["get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem",
                                                          "btp_SqGetItemNoCheck"],
    "NotesSlide": ["get_HeaderFooterManager", "get_NotesTextFrame", "get_ThemeManager", "get_ParentSlide",
                   "get_ShowMasterShapes", "set_ShowMasterShapes"],
    "INotesSlide": ["get_HeaderFooterManager", "get_NotesTextFrame", "get_ParentSlide", "get_AsIBaseSlide",
                    "get_AsIOverrideThemeable"],
    "MasterNotesSlide": ["get_ShowMasterShapes", "set_ShowMasterShapes", "get_HeaderFooterManager", "get_ThemeManager",
                         "get_NotesStyle"],
    "IMasterNotesSlide": ["get_HeaderFooterManager", "get_NotesStyle", "get_AsIBaseSlide", "get_AsIMasterThemeable"],
    "NotesSlideManager": ["call_000_AddNotesSlide", "call_000_RemoveNotesSlide", "get_NotesSlide"],
    "INotesSlideManager": ["call_000_AddNotesSlide", "call_000_RemoveNotesSlide", "get_NotesSlide"],
    "IMasterNotesSlideManager": ["call_000_SetDefaultMasterNotesSlide", "call_000_RemoveMasterNotesSlide",
                                 "get_MasterNotesSlide"],
    "MasterHandoutSlide": ["get_ShowMasterShapes", "set_ShowMasterShapes", "get_HeaderFooterManager",
                           "get_ThemeManager"],
    "IMasterHandoutSlide": ["get_HeaderFooterManager", "get_AsIBaseSlide", "get_AsIMasterThemeable"],
    "IMasterHandoutSlideManager": ["call_000_SetDefaultMasterHandoutSlide", "call_000_RemoveMasterHandoutSlide",
                                   "get_MasterHandoutSlide"],
    "Comment": _COMMENT_CALLS,
    "IComment": _COMMENT_CALLS + ["btp_IsAssignableTo"],
    "ModernComment": _MODERN_CALLS,
    "IModernComment": _MODERN_CALLS + ["get_AsIComment"],
    "CommentCollection": _COMMENT_COLLECTION_CALLS + ["call_000_FindCommentByIdx", "btp_SqGetItem",
                                                      "btp_SqGetItemNoCheck"],
    "ICommentCollection": _COMMENT_COLLECTION_CALLS + ["get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem",
                                                       "btp_SqGetItemNoCheck"],
    "CommentAuthor": _AUTHOR_CALLS,
    "ICommentAuthor": _AUTHOR_CALLS + ["btp_IsAssignableTo"],
    "CommentAuthorCollection": _AUTHOR_COLLECTION_CALLS + ["btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "ICommentAuthorCollection": _AUTHOR_COLLECTION_CALLS + ["get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem",
                                                            "btp_SqGetItemNoCheck"],
    "Placeholder": _PLACEHOLDER_CALLS,
    "IPlaceholder": _PLACEHOLDER_CALLS + ["btp_IsAssignableTo"],
    "Background": _BACKGROUND_CALLS + ["get_Slide", "get_Presentation"],
    "IBackground": _BACKGROUND_CALLS + ["get_AsISlideComponent", "get_AsIFillParamSource"],
    "IBackgroundEffectiveData": ["get_FillFormat", "get_EffectFormat", "get_AsIFillParamSource"],
    "IDudezEhowTransition": ["get_Sound", "set_Sound", "get_SoundMode", "set_SoundMode", "get_SoundLoop",
                             "set_SoundLoop", "get_AdvanceOnClick", "set_AdvanceOnClick", "get_AdvanceAfter",
                             "set_AdvanceAfter", "get_AdvanceAfterTime", "set_AdvanceAfterTime", "get_Speed",
                             "set_Speed", "get_Value", "get_Type", "set_Type", "get_SoundIsBuiltIn",
                             "set_SoundIsBuiltIn", "get_SoundName", "set_SoundName"],
    "IThemeable": ["call_000_CreateThemeEffective", "get_AsISlideComponent"],
    "IMasterThemeable": ["get_ThemeManager", "get_AsIThemeable"],
    "IOverrideThemeable": ["get_ThemeManager", "get_AsIThemeable"],
}

# The overload groups: member, number of forms (on both twins unless noted).
GROUPS = [
    ("SlideCollection", "add_clone", 4), ("SlideCollection", "insert_clone", 3), ("SlideCollection", "to_array", 2),
    ("SlideCollection", "reorder", 2), ("SlideCollection", "add_from_pdf", 2), ("SlideCollection", "add_from_html", 4),
    ("SlideCollection", "insert_from_html", 4), ("Slide", "get_thumbnail", 10), ("Slide", "render_to_graphics", 6),
    ("Slide", "write_as_svg", 2),
    ("Slide", "join_portions_with_same_formatting", 2), ("BaseSlide", "join_portions_with_same_formatting", 2),
]

# SlideLayoutType's members in .NET order.
SLIDE_LAYOUT_TYPE = (
    "CUSTOM TITLE TEXT TWO_COLUMN_TEXT TABLE TEXT_AND_CHART CHART_AND_TEXT DIAGRAM CHART TEXT_AND_CLIP_ART "
    "CLIP_ART_AND_TEXT TITLE_ONLY BLANK TEXT_AND_OBJECT OBJECT_AND_TEXT OBJECT TITLE_AND_OBJECT TEXT_AND_MEDIA "
    "MEDIA_AND_TEXT OBJECT_OVER_TEXT TEXT_OVER_OBJECT TEXT_AND_TWO_OBJECTS TWO_OBJECTS_AND_TEXT "
    "TWO_OBJECTS_OVER_TEXT FOUR_OBJECTS VERTICAL_TEXT CLIP_ART_AND_VERTICAL_TEXT VERTICAL_TITLE_AND_TEXT "
    "VERTICAL_TITLE_AND_TEXT_OVER_CHART TWO_OBJECTS OBJECT_AND_TWO_OBJECT TWO_OBJECTS_AND_OBJECT SECTION_HEADER "
    "TWO_TEXT_AND_TWO_OBJECTS TITLE_OBJECT_AND_CAPTION PICTURE_AND_CAPTION").split()

# ModernCommentStatus's members in .NET order.
MODERN_COMMENT_STATUS = ["NOT_DEFINED", "ACTIVE", "RESOLVED", "CLOSED"]

# The placeholder and background enumerations' members in .NET order.
ENUMS = {
    "Orientation": ["HORIZONTAL", "VERTICAL"],
    "PlaceholderSize": ["FULL", "HALF", "QUARTER"],
    "PlaceholderType": ["TITLE", "BODY", "CENTERED_TITLE", "SUBTITLE", "DATE_AND_TIME", "SLIDE_NUMBER", "FOOTER",
                        "HEADER", "OBJECT", "CHART", "TABLE", "CLIP_ART", "DIAGRAM", "MEDIA", "SLIDE_IMAGE", "PICTURE"],
    "BackgroundType": ["NOT_DEFINED", "THEMED", "OWN_BACKGROUND"],
    "SlideLayoutType": SLIDE_LAYOUT_TYPE,
    "ModernCommentStatus": MODERN_COMMENT_STATUS,
}

# The thumbnail forms (the same on both twins): the arguments' shapes
# (`tiff`, `layout`, `rendering` option objects, `size` a drawing Size of
# 64 x 48), the delegate, the options it is given and the bitmap's size (the
# slide is 720 x 540 points).
TIFF, LAYOUT, RENDERING = ("Velmora.Dudeze.Export." + n for n in ("TiffOptions", "NotesCommentsLayoutingOptions",
                                                                  "RenderingOptions"))
THUMBNAIL_FORMS = [
    ("no arguments", "", "call_001_GetThumbnail", None, (720, 540)),
    ("two ints", "2, 1", "call_000_GetThumbnail", None, (1440, 540)),
    ("scales by keyword", "scale_x=0.5, scale_y=0.25", "call_000_GetThumbnail", None, (360, 135)),
    ("size", "size", "call_002_GetThumbnail", None, (64, 48)),
    ("size by keyword", "image_size=size", "call_002_GetThumbnail", None, (64, 48)),
    ("None", "None", "call_003_GetThumbnail", None, (720, 540)),
    ("tiff options", "tiff", "call_003_GetThumbnail", TIFF, (720, 540)),
    ("None by keyword", "options=None", "call_003_GetThumbnail", None, (720, 540)),
    ("layouting", "layout", "call_004_GetThumbnail", LAYOUT, (720, 540)),
    ("layouting by keyword", "notes_comments_layouting=None", "call_004_GetThumbnail", None, (720, 540)),
    ("layouting and scales", "None, 0.5, 0.5", "call_005_GetThumbnail", None, (360, 270)),
    ("layouting and scales by keyword", "notes_comments_layouting=layout, scale_x=1, scale_y=0.5",
     "call_005_GetThumbnail", LAYOUT, (720, 270)),
    ("layouting and size", "layout, size", "call_006_GetThumbnail", LAYOUT, (64, 48)),
    ("rendering", "rendering", "call_007_GetThumbnail", RENDERING, (720, 540)),
    ("rendering by keyword", "options=rendering", "call_007_GetThumbnail", RENDERING, (720, 540)),
    ("rendering and scales", "rendering, 0.1, 0.1", "call_008_GetThumbnail", RENDERING, (72, 54)),
    ("rendering and size", "rendering, size", "call_009_GetThumbnail", RENDERING, (64, 48)),
    ("rendering and size by keyword", "options=rendering, image_size=size", "call_009_GetThumbnail", RENDERING,
     (64, 48)),
]

# Overload 7's keywords on each twin: the keywords, the delegate (None: no
# form fits).
THUMBNAIL_KEYWORDS = {
    "Slide": [("notes_comments_layouting=None, image_size=size", "call_006_GetThumbnail"),
              ("options=None, image_size=size", "call_009_GetThumbnail")],
    "ISlide": [("notes_comments_layouting=None, image_size=size", None),
               ("options=None, image_size=size", "call_006_GetThumbnail")],
}

# The surface forms (the same on both twins; `g` a Graphics of an 800 x 600
# bitmap): shape, delegate, options given, the size drawn.
RENDER_FORMS = [
    ("layouting and pixels", "None, g, 50, 40", "call_000_RenderToGraphics", None, (50, 40)),
    ("layouting object and pixels", "layout, g, 50, 40", "call_000_RenderToGraphics", LAYOUT, (50, 40)),
    ("layouting and scale", "layout, g, 0.1", "call_001_RenderToGraphics", LAYOUT, (72, 54)),
    ("layouting and int scale", "None, g, 1", "call_001_RenderToGraphics", None, (720, 540)),
    ("layouting", "None, g", "call_002_RenderToGraphics", None, (720, 540)),
    ("layouting by keyword", "notes_comments_layouting=layout, graphics=g", "call_002_RenderToGraphics", LAYOUT,
     (720, 540)),
    ("rendering", "rendering, g", "call_003_RenderToGraphics", RENDERING, (720, 540)),
    ("rendering and scales", "rendering, g, 0.5, 0.25", "call_004_RenderToGraphics", RENDERING, (360, 135)),
    ("rendering and size", "rendering, g, size", "call_005_RenderToGraphics", RENDERING, (64, 48)),
    ("rendering and size by keyword", "options=rendering, graphics=g, rendering_size=size",
     "call_005_RenderToGraphics", RENDERING, (64, 48)),
]
