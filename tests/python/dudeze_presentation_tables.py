"""Tables copied from the presentation and document types' own tables: each
type's shape, its members in table order, its host's delegates in binding
order and the overload forms of the presentation's groups."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

# name: (kind, Python base or None, marker set or None (none set), shim class)
TYPES = {
    "Presentation": ("class", None, ("IPresentation", "IPresentationComponent", "_IDisposableWrapper"), "Presenta_041D11ED"),
    "IPresentation": ("interface", None, ("IPresentationComponent", "_IDisposableWrapper"), "IPresent_15EC3F5D"),
    "IPresentationComponent": ("interface", None, None, "IPresent_E2607843"),
    "PresentationFactory": ("class", None, ("IPresentationFactory",), "Presenta_7812BF55"),
    "IPresentationFactory": ("interface", None, None, "IPresent_518F0BAB"),
    "PresentationInfo": ("class", None, ("IPresentationInfo",), "Presenta_C2A315B5"),
    "IPresentationInfo": ("interface", None, None, "IPresent_03BD36D7"),
    "BuildVersionInfo": ("class", None, None, "BuildVer_C02F14CB"),
    "LoadOptions": ("class", None, ("ILoadOptions",), "LoadOpti_CC6EE41B"),
    "ILoadOptions": ("interface", None, None, "ILoadOpt_E570B26C"),
    "BlobManagementOptions": ("class", None, ("IBlobManagementOptions",), "BlobMana_D233F921"),
    "IBlobManagementOptions": ("interface", None, None, "IBlobMan_4B797503"),
    "SpreadsheetOptions": ("class", None, ("ISpreadsheetOptions",), "Spreadsh_3C0050D0"),
    "ISpreadsheetOptions": ("interface", None, None, "ISpreads_1DB4DB66"),
    "IResourceLoadingArgs": ("interface", None, None, "IResourc_40F9BFF7"),
    "IResourceLoadingCallback": ("interface", None, None, "IResourc_6ED0AB38"),
    "IProgressCallback": ("interface", None, None, "IProgres_5F63BA40"),
    "InterruptionToken": ("class", None, ("IInterruptionToken",), "Interrup_FE9D941E"),
    "InterruptionTokenSource": ("class", None, ("IInterruptionTokenSource",), "Interrup_F3C5535F"),
    "IInterruptionToken": ("interface", None, None, "IInterru_17FA7C9C"),
    "IInterruptionTokenSource": ("interface", None, None, "IInterru_DA3FECDA"),
    "DocumentProperties": ("class", None, ("IDocumentProperties",), "Document_DCB978DD"),
    "IDocumentProperties": ("interface", None, None, "IDocumen_6D159D8C"),
    "ViewProperties": ("class", None, ("IViewProperties",), "ViewProp_5691BEAF"),
    "IViewProperties": ("interface", None, None, "IViewPro_97106560"),
    "NormalViewProperties": ("class", None, ("INormalViewProperties",), "NormalVi_D59DC5FB"),
    "INormalViewProperties": ("interface", None, None, "INormalV_74CA9E19"),
    "NormalViewRestoredProperties": ("class", None, ("INormalViewRestoredProperties",), "NormalVi_D12D4F30"),
    "INormalViewRestoredProperties": ("interface", None, None, "INormalV_40453263"),
    "CommonSlideViewProperties": ("class", None, ("ICommonSlideViewProperties",), "CommonSl_4C95EA24"),
    "ICommonSlideViewProperties": ("interface", None, None, "ICommonS_55F72A1B"),
    "DudezEhowSettings": ("class", None, None, "DudezEho_6BB25EF3"),
    "DudezEhowType": ("class", None, None, "DudezEho_B6619729"),
    "PresentedBySpeaker": ("class", "DudezEhowType", None, "Presente_68B948EE"),
    "BrowsedByIndividual": ("class", "DudezEhowType", None, "BrowsedB_824C9305"),
    "BrowsedAtKiosk": ("class", "DudezEhowType", None, "BrowsedA_40F99B51"),
    "DudezeRange": ("class", None, None, "DudezeRa_51AEAEC5"),
    "DudezEize": ("class", None, ("IDudezEize",), "DudezEiz_6045360D"),
    "IDudezEize": ("interface", None, (), "IDudezEi_A99D8870"),
    "NotesSize": ("class", None, ("INotesSize",), "NotesSiz_54B56521"),
    "INotesSize": ("interface", None, (), "INotesSi_BD73D0DD"),
    "ProtectionManager": ("class", None, ("IProtectionManager",), "Protecti_2261C16A"),
    "IProtectionManager": ("interface", None, (), "IProtect_6B9CE8E9"),
    "StreamWrapper": ("class", None, ("IStreamWrapper", "_IDisposableWrapper"), "StreamWr_75A773BB"),
    "IStreamWrapper": ("interface", None, ("_IDisposableWrapper",), "IStreamW_5C110306"),
    "StreamWrapperFactory": ("class", None, ("IStreamWrapperFactory",), "StreamWr_31C51C59"),
    "IStreamWrapperFactory": ("interface", None, (), "IStreamW_3001EF74"),
    "Section": ("class", None, ("ISection",), "Section_AB04E02C"),
    "ISection": ("interface", None, None, "ISection_F2898727"),
    "SectionCollection": ("class", None, ("ISectionCollection", "_IterableWrapper", "_IColWrapper"),
                          "SectionC_75BA8AA2"),
    "ISectionCollection": ("interface", None, ("_IterableWrapper", "_IColWrapper"), "ISection_5C71B3D8"),
    "SectionSlideCollection": ("class", None, ("ISectionSlideCollection", "_IterableWrapper", "_IColWrapper"),
                               "SectionS_52588FFF"),
    "ISectionSlideCollection": ("interface", None, ("_IterableWrapper", "_IColWrapper"), "ISection_734C86B2"),
}

# Interfaces whose marker sets are empty here but which the module's
# registration rows give none: they are registered as those rows say.
REGISTERED_WITHOUT_MARKERS = {"IDudezEize", "INotesSize", "IProtectionManager", "IStreamWrapperFactory"}

# The exception classes: name, Python base, shim class.
EXCEPTIONS = [
    ("InvalidPasswordException", None, "InvalidP_8BC0ED22"),
    ("OOXMLException", None, "OOXMLExc_1C2B514D"),
    ("OOXMLCorruptFileException", "OOXMLException", "OOXMLCor_E7A79A9B"),
    ("PptxException", "OOXMLException", "PptxExce_69C96D93"),
    ("PptxReadException", "PptxException", "PptxRead_B36E8887"),
    ("PptxCorruptFileException", "PptxReadException", "PptxCorr_7A386246"),
    ("PptxUnsupportedFormatException", "PptxReadException", "PptxUnsu_D745751C"),
    ("PptxEditException", "PptxException", "PptxEdit_F506AAC1"),
    ("OdpException", None, "OdpExcep_9E06A19B"),
    ("OdpReadException", "OdpException", "OdpReadE_5416473B"),
    ("PptException", None, "PptExcep_71D28433"),
    ("PptReadException", "PptException", "PptReadE_5B6BF0F5"),
    ("PptCorruptFileException", "PptReadException", "PptCorru_521E771E"),
    ("PptUnsupportedFormatException", "PptReadException", "PptUnsup_7F14DC44"),
    ("PptEditException", "PptException", "PptEditE_2D61C499"),
]

_PRESENTATION_PROPERTIES = (
    "current_date_time header_footer_manager protection_manager dudeze sections slide_size notes_size "
    "layout_dudeze masters master_notes_slide_manager master_handout_slide_manager fonts_manager "
    "default_text_style comment_authors document_properties images audios videos").split()
_LOAD_OPTIONS = ("load_format default_regular_font default_symbol_font default_asian_font password "
                 "only_load_document_properties warning_callback blob_management_options "
                 "document_level_font_sources interruption_token resource_loading_callback "
                 "spreadsheet_options").split()
_FACTORY = "create_presentation get_presentation_info read_presentation get_presentation_text".split()
_INFO_METHODS = ("write_binded_presentation check_password check_write_protection read_document_properties "
                 "update_document_properties").split()
_INFO_PROPERTIES = "is_encrypted is_password_protected is_write_protected load_format".split()
_BLOB = "presentation_locking_behavior is_temporary_files_allowed temp_files_root_path max_blobs_bytes_in_memory".split()
_DOC_METHODS = ("get_custom_property_value set_custom_property_value get_custom_property_name remove_custom_property "
                "contains_custom_property clear_custom_properties clear_built_in_properties").split()
_DOC_PROPERTIES = (
    "app_version name_of_application company manager presentation_format shared_doc application_template "
    "total_editing_time title subject author keywords comments category created_time last_saved_time "
    "last_printed last_saved_by revision_number content_status content_type hyperlink_base "
    "count_of_custom_properties").split()
_NORMAL_VIEW = ("show_outline_icons snap_vertical_splitter vertical_bar_state horizontal_bar_state "
                "prefer_single_view restored_left restored_top").split()
_PROTECTION_METHODS = ("encrypt remove_encryption set_write_protection remove_write_protection "
                       "check_write_protection").split()
_PROTECTION_PROPERTIES = ("encrypt_document_properties is_encrypted is_only_document_properties_loaded "
                          "is_write_protected encryption_password read_only_recommended").split()
_SIZE_METHODS = ["set_size"]
_COLLECTION_PROPERTIES = ["length", "as_i_collection", "as_i_enumerable"]
_STREAM_METHODS = "__enter__ __exit__ close flush read read_byte seek write write_byte".split()
_STREAM_PROPERTIES = "stream can_read can_seek can_write length position as_i_disposable".split()
_SIZE_PROPERTIES = "size type orientation".split()

# name: (methods, properties, statics), in table order.
MEMBERS = {
    "Presentation": (
        ["__enter__", "__exit__", "save", "get_thumbnails", "print", "get_slide_by_id",
         "join_portions_with_same_formatting"],
        _PRESENTATION_PROPERTIES + "slide_show_settings digital_signatures custom_data all_custom_xml_parts "
        "vba_project hyperlink_queries view_properties first_slide_number source_format master_theme "
        "as_i_disposable as_i_presentation_component presentation".split(), []),
    "IPresentation": (
        ["__enter__", "__exit__", "save", "get_thumbnails", "print", "get_slide_by_id",
         "join_portions_with_same_formatting"],
        _PRESENTATION_PROPERTIES + "custom_data vba_project source_format master_theme hyperlink_queries "
        "view_properties first_slide_number all_custom_xml_parts digital_signatures as_i_disposable "
        "as_i_presentation_component presentation".split(), []),
    "IPresentationComponent": ([], ["presentation"], []),
    "PresentationFactory": (_FACTORY, [], ["instance"]),
    "IPresentationFactory": (_FACTORY, [], []),
    "PresentationInfo": (_INFO_METHODS, _INFO_PROPERTIES, []),
    "IPresentationInfo": (_INFO_METHODS, _INFO_PROPERTIES, []),
    "BuildVersionInfo": ([], [], ["ASSEMBLY_VERSION", "FILE_VERSION", "PRODUCT", "PRODUCT_MAJOR", "PRODUCT_MINOR",
                                  "RELEASE_DATE"]),
    "LoadOptions": ([], _LOAD_OPTIONS, []),
    "ILoadOptions": ([], _LOAD_OPTIONS, []),
    "BlobManagementOptions": ([], _BLOB, []),
    "IBlobManagementOptions": ([], _BLOB, []),
    "SpreadsheetOptions": ([], ["recover_workbook_from_chart_cache"], []),
    "ISpreadsheetOptions": ([], ["recover_workbook_from_chart_cache"], []),
    "IResourceLoadingArgs": (["set_data"], ["original_uri", "uri"], []),
    "IResourceLoadingCallback": (["resource_loading"], [], []),
    "IProgressCallback": (["reporting"], [], []),
    "InterruptionToken": (["throw_if_interruption_requested"], ["is_interruption_requested"], ["none"]),
    "IInterruptionToken": (["throw_if_interruption_requested"], ["is_interruption_requested"], []),
    "InterruptionTokenSource": (["interrupt"], ["token", "is_interruption_requested"], []),
    "IInterruptionTokenSource": (["interrupt"], ["token", "is_interruption_requested"], []),
    "DocumentProperties": (_DOC_METHODS + ["clone", "clone_t"], _DOC_PROPERTIES, []),
    "IDocumentProperties": (_DOC_METHODS, _DOC_PROPERTIES, []),
    "ViewProperties": ([], ["last_view", "show_comments", "normal_view_properties", "slide_view_properties",
                            "notes_view_properties"], []),
    "IViewProperties": ([], ["last_view", "show_comments", "slide_view_properties", "notes_view_properties",
                             "normal_view_properties"], []),
    "NormalViewProperties": ([], _NORMAL_VIEW, []),
    "INormalViewProperties": ([], _NORMAL_VIEW, []),
    "NormalViewRestoredProperties": ([], ["dimension_size", "auto_adjust"], []),
    "INormalViewRestoredProperties": ([], ["dimension_size", "auto_adjust"], []),
    "CommonSlideViewProperties": ([], ["scale", "variable_scale"], []),
    "ICommonSlideViewProperties": ([], ["scale", "variable_scale"], []),
    "DudezEhowSettings": ([], ["slide_show_type", "loop", "show_narration", "show_animation", "pen_color", "dudeze",
                               "use_timings"], []),
    "DudezEhowType": ([], [], []),
    "PresentedBySpeaker": ([], [], []),
    "BrowsedByIndividual": ([], ["show_scrollbar"], []),
    "BrowsedAtKiosk": ([], [], []),
    "DudezeRange": ([], ["start", "end"], []),
    "DudezEize": (_SIZE_METHODS, _SIZE_PROPERTIES, []),
    "IDudezEize": (_SIZE_METHODS, _SIZE_PROPERTIES, []),
    "NotesSize": ([], ["size"], []),
    "INotesSize": ([], ["size"], []),
    "ProtectionManager": (_PROTECTION_METHODS, _PROTECTION_PROPERTIES, []),
    "IProtectionManager": (_PROTECTION_METHODS, _PROTECTION_PROPERTIES, []),
    "StreamWrapper": (_STREAM_METHODS, _STREAM_PROPERTIES, []),
    "IStreamWrapper": (_STREAM_METHODS, _STREAM_PROPERTIES, []),
    "StreamWrapperFactory": (["create_memory_stream_wrapper", "create_file_stream_wrapper"], [], []),
    "IStreamWrapperFactory": (["create_memory_stream_wrapper", "create_file_stream_wrapper"], [], []),
    "Section": (["get_dudeze_list_of_section"], ["name", "section_id", "started_from_slide"], []),
    "ISection": (["get_dudeze_list_of_section"], ["name", "section_id", "started_from_slide"], []),
    "SectionCollection": (["contains", "count", "copy", "add_section", "append_empty_section", "add_empty_section",
                           "index_of", "remove_section_with_dudeze", "remove_section", "reorder_section_with_dudeze",
                           "clear"], _COLLECTION_PROPERTIES, []),
    "ISectionCollection": (["contains", "count", "copy", "add_section", "add_empty_section",
                            "remove_section_with_dudeze", "remove_section", "reorder_section_with_dudeze",
                            "append_empty_section", "index_of", "clear"], _COLLECTION_PROPERTIES, []),
    "SectionSlideCollection": (["contains", "count", "copy"], _COLLECTION_PROPERTIES, []),
    "ISectionSlideCollection": (["contains", "count", "copy"], _COLLECTION_PROPERTIES, []),
}

def _accessors(names):
    out = []
    for name in names.split():
        setter = name.endswith("*")
        name = name.rstrip("*")
        out += ["get_" + name] + (["set_" + name] if setter else [])
    return out


_PRESENTATION_GETTERS = _accessors(
    "CurrentDateTime* HeaderFooterManager ProtectionManager Dudeze Sections DudezEize NotesSize LayoutDudeze "
    "Masters MasterNotesSlideManager MasterHandoutSlideManager FontsManager DefaultTextStyle CommentAuthors "
    "DocumentProperties Images Audios Videos")
_THUMBNAILS = ["call_%03d_GetThumbnails" % i for i in range(12)]
_PRINT = ["call_%03d_Print" % i for i in range(4)]
_FACTORY_CALLS = (["call_000_CreatePresentation", "call_001_CreatePresentation", "call_000_GetPresentationInfo",
                   "call_001_GetPresentationInfo"] + ["call_%03d_ReadPresentation" % i for i in range(6)]
                  + ["call_%03d_GetPresentationText" % i for i in range(3)])
_INFO_CALLS = ["call_000_WriteBindedPresentation", "call_001_WriteBindedPresentation", "call_000_CheckPassword",
               "call_000_CheckWriteProtection", "call_000_ReadDocumentProperties", "call_000_UpdateDocumentProperties",
               "get_IsEncrypted", "get_IsPasswordProtected", "get_IsWriteProtected", "get_LoadFormat"]
_LOAD_OPTION_ACCESSORS = _accessors(
    "LoadFormat* DefaultRegularFont* DefaultSymbolFont* DefaultAsianFont* Password* OnlyLoadDocumentProperties* "
    "WarningCallback* BlobManagementOptions* DocumentLevelFontSources* InterruptionToken* "
    "ResourceLoadingCallback* SpreadsheetOptions*")
_BLOB_ACCESSORS = _accessors("PresentationLockingBehavior* IsTemporaryFilesAllowed* TempFilesRootPath* "
                             "MaxBlobsBytesInMemory*")
_DOC_CALLS = (["call_%03d_GetCustomPropertyValue" % i for i in range(6)]
              + ["call_%03d_SetCustomPropertyValue" % i for i in range(6)]
              + ["call_000_GetCustomPropertyName", "call_000_RemoveCustomProperty", "call_000_ContainsCustomProperty",
                 "call_000_ClearCustomProperties", "call_000_ClearBuiltInProperties"])
_DOC_ACCESSORS = _accessors(
    "AppVersion NameOfApplication* Company* Manager* PresentationFormat* SharedDoc* ApplicationTemplate* "
    "TotalEditingTime* Title* Subject* Author* Keywords* Comments* Category* CreatedTime* LastSavedTime* "
    "LastPrinted* LastSavedBy* RevisionNumber* ContentStatus* ContentType* HyperlinkBase* CountOfCustomProperties")
_NORMAL_VIEW_ACCESSORS = _accessors("ShowOutlineIcons* SnapVerticalSplitter* VerticalBarState* HorizontalBarState* "
                                    "PreferSingleView* RestoredLeft RestoredTop")
_SIZE_DELEGATES = ["call_000_SetSize", "call_001_SetSize", "get_Size", "get_Type", "get_Orientation",
                   "set_Orientation"]
_PROTECTION_DELEGATES = ["call_000_Encrypt", "call_000_RemoveEncryption", "call_000_SetWriteProtection",
                         "call_000_RemoveWriteProtection", "call_000_CheckWriteProtection"] + _accessors(
    "EncryptDocumentProperties* IsEncrypted IsOnlyDocumentPropertiesLoaded IsWriteProtected EncryptionPassword "
    "ReadOnlyRecommended*")

_STREAM_DELEGATES = ["call_000_Close", "call_000_Flush", "call_000_Read", "call_000_ReadByte", "call_000_Seek",
                     "call_000_Write", "call_000_WriteByte", "get_Stream", "get_CanRead", "get_CanSeek",
                     "get_CanWrite", "get_Length", "get_Position", "get_AsIDisposable"]
_STREAM_FACTORY_DELEGATES = ["call_000_CreateMemoryStreamWrapper", "call_001_CreateMemoryStreamWrapper",
                             "call_000_CreateFileStreamWrapper", "call_001_CreateFileStreamWrapper"]

_SECTION_DELEGATES = ["call_000_GetDudezeListOfSection", "get_Name", "set_Name", "get_SectionId",
                      "get_StartedFromSlide"]
_ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]

# name: the host's delegates in binding order.
BINDINGS = {
    "Presentation": ["ctor_%03d_Presentation" % i for i in range(6)] + ["call_%03d_Save" % i for i in range(9)]
    + _THUMBNAILS + _PRINT + ["call_000_GetSlideById", "call_000_JoinPortionsWithSameFormatting"]
    + _PRESENTATION_GETTERS + ["get_DudezEhowSettings", "get_DigitalSignatures", "get_CustomData",
                               "get_AllCustomXmlParts", "get_VbaProject", "set_VbaProject", "get_HyperlinkQueries",
                               "get_ViewProperties", "get_FirstSlideNumber", "set_FirstSlideNumber",
                               "get_SourceFormat", "get_MasterTheme", "btp_IsAssignableTo"],
    "IPresentation": ["call_%03d_Save" % i for i in range(9)] + _THUMBNAILS + _PRINT
    + ["call_000_GetSlideById", "call_000_JoinPortionsWithSameFormatting"] + _PRESENTATION_GETTERS
    + ["get_CustomData", "get_VbaProject", "set_VbaProject", "get_SourceFormat", "get_MasterTheme",
       "get_HyperlinkQueries", "get_ViewProperties", "get_FirstSlideNumber", "set_FirstSlideNumber",
       "get_AllCustomXmlParts", "get_DigitalSignatures", "get_AsIDisposable", "get_AsIPresentationComponent",
       "btp_IsAssignableTo"],
    "IPresentationComponent": ["get_Presentation"],
    "PresentationFactory": ["ctor_000_PresentationFactory"] + _FACTORY_CALLS + ["getsa_Instance"],
    "IPresentationFactory": _FACTORY_CALLS,
    "PresentationInfo": _INFO_CALLS,
    "IPresentationInfo": _INFO_CALLS,
    "BuildVersionInfo": ["getsa_AssemblyVersion", "getsa_FileVersion", "getsa_Product", "getsa_ProductMajor",
                         "getsa_ProductMinor", "getsa_ReleaseDate"],
    "LoadOptions": ["ctor_000_LoadOptions", "ctor_001_LoadOptions"] + _LOAD_OPTION_ACCESSORS + ["btp_IsAssignableTo"],
    "ILoadOptions": _LOAD_OPTION_ACCESSORS + ["btp_IsAssignableTo"],
    "BlobManagementOptions": ["ctor_000_BlobManagementOptions"] + _BLOB_ACCESSORS,
    "IBlobManagementOptions": _BLOB_ACCESSORS + ["btp_IsAssignableTo"],
    "SpreadsheetOptions": ["ctor_000_SpreadsheetOptions", "get_RecoverWorkbookFromChartCache",
                           "set_RecoverWorkbookFromChartCache"],
    "ISpreadsheetOptions": ["get_RecoverWorkbookFromChartCache", "set_RecoverWorkbookFromChartCache",
                            "btp_IsAssignableTo"],
    "IResourceLoadingArgs": ["call_000_SetData", "get_OriginalUri", "get_Uri", "set_Uri", "btp_IsAssignableTo"],
    "IResourceLoadingCallback": ["call_000_ResourceLoading", "btp_IsAssignableTo"],
    "IProgressCallback": ["call_000_Reporting", "btp_IsAssignableTo"],
    "InterruptionToken": ["call_000_ThrowIfInterruptionRequested", "get_IsInterruptionRequested", "getsa_None"],
    "InterruptionTokenSource": ["ctor_000_InterruptionTokenSource", "call_000_Interrupt", "get_Token",
                                "get_IsInterruptionRequested"],
    "IInterruptionToken": ["call_000_ThrowIfInterruptionRequested", "get_IsInterruptionRequested",
                           "btp_IsAssignableTo"],
    "IInterruptionTokenSource": ["call_000_Interrupt", "get_Token", "get_IsInterruptionRequested"],
    "DocumentProperties": ["ctor_000_DocumentProperties"] + _DOC_CALLS + ["call_000_Clone", "call_000_CloneT"]
    + _DOC_ACCESSORS,
    "IDocumentProperties": _DOC_CALLS + _DOC_ACCESSORS + ["btp_IsAssignableTo"],
    "ViewProperties": ["get_LastView", "set_LastView", "get_ShowComments", "set_ShowComments",
                       "get_NormalViewProperties", "get_SlideViewProperties", "get_NotesViewProperties"],
    "IViewProperties": ["get_LastView", "set_LastView", "get_ShowComments", "set_ShowComments",
                        "get_SlideViewProperties", "get_NotesViewProperties", "get_NormalViewProperties"],
    "NormalViewProperties": _NORMAL_VIEW_ACCESSORS,
    "INormalViewProperties": _NORMAL_VIEW_ACCESSORS,
    "NormalViewRestoredProperties": _accessors("DimensionSize* AutoAdjust*"),
    "INormalViewRestoredProperties": _accessors("DimensionSize* AutoAdjust*"),
    "CommonSlideViewProperties": _accessors("Scale* VariableScale*"),
    "ICommonSlideViewProperties": _accessors("Scale* VariableScale*"),
    "DudezEhowSettings": _accessors("DudezEhowType* Loop* ShowNarration* ShowAnimation* PenColor Dudeze* "
                                    "UseTimings*"),
    "DudezEhowType": ["btp_IsAssignableTo"],
    "PresentedBySpeaker": ["ctor_000_PresentedBySpeaker"],
    "BrowsedByIndividual": ["ctor_000_BrowsedByIndividual", "get_ShowScrollbar", "set_ShowScrollbar"],
    "BrowsedAtKiosk": ["ctor_000_BrowsedAtKiosk"],
    "DudezeRange": ["ctor_000_DudezeRange", "get_Start", "set_Start", "get_End", "set_End", "btp_IsAssignableTo"],
    "DudezEize": _SIZE_DELEGATES,
    "IDudezEize": _SIZE_DELEGATES,
    "NotesSize": ["ctor_000_NotesSize", "get_Size", "set_Size"],
    "INotesSize": ["get_Size", "set_Size"],
    "ProtectionManager": _PROTECTION_DELEGATES,
    "IProtectionManager": _PROTECTION_DELEGATES,
    "StreamWrapper": _STREAM_DELEGATES,
    "IStreamWrapper": _STREAM_DELEGATES,
    "StreamWrapperFactory": ["ctor_000_StreamWrapperFactory"] + _STREAM_FACTORY_DELEGATES,
    "IStreamWrapperFactory": _STREAM_FACTORY_DELEGATES,
    "Section": _SECTION_DELEGATES,
    "ISection": _SECTION_DELEGATES + ["btp_IsAssignableTo"],
    "SectionCollection": ["call_000_AddSection", "call_000_AppendEmptySection", "call_000_AddEmptySection",
                          "call_000_IndexOf", "call_000_RemoveSectionWithDudeze", "call_000_RemoveSection",
                          "call_000_ReorderSectionWithDudeze", "call_000_Clear"] + _ITEMS,
    "ISectionCollection": ["call_000_AddSection", "call_000_AddEmptySection", "call_000_RemoveSectionWithDudeze",
                           "call_000_RemoveSection", "call_000_ReorderSectionWithDudeze", "call_000_AppendEmptySection",
                           "call_000_IndexOf", "call_000_Clear", "get_AsICollection", "get_AsIEnumerable"] + _ITEMS,
    "SectionSlideCollection": _ITEMS,
    "ISectionSlideCollection": ["get_AsICollection", "get_AsIEnumerable"] + _ITEMS,
}
for _name, _base, _shim in EXCEPTIONS:
    BINDINGS[_name] = ["ctor_000_" + _name, "ctor_001_" + _name]

# Overloads of the constructor of Presentation: the arguments' shapes and the
# delegate each reaches.
PRESENTATION_CONSTRUCTORS = [
    ("no arguments", "", "ctor_000_Presentation"),
    ("load options", "options", "ctor_001_Presentation"),
    ("None", "none", "ctor_001_Presentation"),
    ("stream", "stream", "ctor_002_Presentation"),
    ("stream and load options", "stream, options", "ctor_003_Presentation"),
    ("path", "path", "ctor_004_Presentation"),
    ("path by keyword", "file=path", "ctor_004_Presentation"),
    ("path and load options", "path, options", "ctor_005_Presentation"),
    ("keywords", "file=path, load_options=options", "ctor_005_Presentation"),
]

# The save forms: the arguments' shapes (`options` a save options object,
# `xaml` XAML options) and the delegate each reaches in Presentation and in
# IPresentation, whose XAML form is tried last.
SAVE_FORMS = [
    ("path", "path, 0", "call_000_Save", "call_000_Save"),
    ("path by keywords", "fname=path, format=0", "call_000_Save", "call_000_Save"),
    ("stream", "stream, 0", "call_001_Save", "call_001_Save"),
    ("stream by keywords", "stream=stream, format=0", "call_001_Save", "call_001_Save"),
    ("path with options", "path, 0, options", "call_002_Save", "call_002_Save"),
    ("stream with options", "stream, 0, None", "call_003_Save", "call_003_Save"),
    ("path and slide numbers", "path, [1], 0", "call_005_Save", "call_004_Save"),
    ("slide numbers by keywords", "fname=path, dudeze=(1,), format=0", "call_005_Save", "call_004_Save"),
    ("path, slide numbers and options", "path, [1], 0, options", "call_006_Save", "call_005_Save"),
    ("stream and slide numbers", "stream, [1], 0", "call_007_Save", "call_006_Save"),
    ("stream, slide numbers and options", "stream, [1], 0, options", "call_008_Save", "call_007_Save"),
]
# The XAML form: an export, refused by the stand-in.
XAML_SAVE = [("xaml options", "xaml", "call_004_Save", "call_008_Save"),
             ("xaml options by keyword", "options=xaml", "call_004_Save", "call_008_Save"),
             ("null options by keyword", "options=None", "call_004_Save", "call_008_Save")]

# The get_thumbnails forms (the same in both types): the arguments' shapes
# (`layout` notes and comments layouting options, `rendering` rendering
# options, `size` a drawing Size of 64 x 48), the delegate and the size of
# each bitmap of a 720 x 540 slide.
THUMBNAIL_FORMS = [
    ("layouting", "None", "call_000_GetThumbnails", (720, 540)),
    ("layouting by keyword", "notes_comments_layouting=layout", "call_000_GetThumbnails", (720, 540)),
    ("layouting and slides", "layout, [1]", "call_001_GetThumbnails", (720, 540)),
    ("layouting and scales", "None, 0.5, 0.25", "call_002_GetThumbnails", (360, 135)),
    ("layouting, slides and scales", "layout, [1], 2, 1", "call_003_GetThumbnails", (1440, 540)),
    ("layouting and size", "None, size", "call_004_GetThumbnails", (64, 48)),
    ("layouting, slides and size", "layout, [1], size", "call_005_GetThumbnails", (64, 48)),
    ("rendering", "options=rendering", "call_006_GetThumbnails", (720, 540)),
    ("rendering and slides", "rendering, [1]", "call_007_GetThumbnails", (720, 540)),
    ("rendering and scales", "rendering, 0.1, 0.1", "call_008_GetThumbnails", (72, 54)),
    ("rendering, slides and scales", "options=rendering, dudeze=[1], scale_x=1, scale_y=0.5",
     "call_009_GetThumbnails", (720, 270)),
    ("rendering and size", "rendering, size", "call_010_GetThumbnails", (64, 48)),
    ("rendering, slides and size", "options=rendering, dudeze=[1], image_size=size", "call_011_GetThumbnails",
     (64, 48)),
]

# The print forms (the same in both types): the arguments' shapes
# (`settings` printer settings of the installed printer) and the delegate.
PRINT_FORMS = [
    ("default printer", "", "call_000_Print"),
    ("printer settings", "settings", "call_001_Print"),
    ("printer name", "printer_name=printer", "call_002_Print"),
    ("printer settings and name", "settings, 'deck'", "call_003_Print"),
    ("by keywords", "printer_settings=settings, pres_name='deck'", "call_003_Print"),
]

# The enumerations of these types: (Python name, .NET member) in .NET order.
ENUMS = {
    "LoadFormat": [("AUTO", "Auto"), ("PPT", "Ppt"), ("PPS", "Pps"), ("PPTX", "Pptx"), ("PPSX", "Ppsx"),
                   ("ODP", "Odp"), ("POTX", "Potx"), ("PPTM", "Pptm"), ("PPSM", "Ppsm"), ("POTM", "Potm"),
                   ("OTP", "Otp"), ("PPT95", "Ppt95"), ("POT", "Pot"), ("FODP", "Fodp"), ("UNKNOWN", "Unknown")],
    "PresentationLockingBehavior": [("LOAD_AND_RELEASE", "LoadAndRelease"), ("KEEP_LOCKED", "KeepLocked")],
    "SourceFormat": [("PPT", "Ppt"), ("PPTX", "Pptx"), ("ODP", "Odp")],
    "ResourceLoadingAction": [("DEFAULT", "Default"), ("SKIP", "Skip"), ("USER_PROVIDED", "UserProvided")],
    "ViewType": [("NOT_DEFINED", "NotDefined"), ("SLIDE_VIEW", "SlideView"), ("SLIDE_MASTER_VIEW", "SlideMasterView"),
                 ("NOTES_VIEW", "NotesView"), ("HANDOUT_VIEW", "HandoutView"),
                 ("NOTES_MASTER_VIEW", "NotesMasterView"), ("OUTLINE_VIEW", "OutlineView"),
                 ("SLIDE_SORTER_VIEW", "DudezEorterView"), ("SLIDE_THUMBNAIL_VIEW", "SlideThumbnailView")],
    "SplitterBarStateType": [("MINIMIZED", "Minimized"), ("RESTORED", "Restored"), ("MAXIMIZED", "Maximized")],
    "SlideOrientation": [("LANDSCAPE", "Landscape"), ("PORTRAIT", "Portrait")],
    "DudezEizeScaleType": [("DO_NOT_SCALE", "DoNotScale"), ("ENSURE_FIT", "EnsureFit"), ("MAXIMIZE", "Maximize")],
}
