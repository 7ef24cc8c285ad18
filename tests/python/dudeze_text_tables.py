"""Tables copied from the text types' own tables: each type's shim class and
binding order, Python base and marker sets, and member tables in table order;
the portion, paragraph and frame settings with their "not defined" readings."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

# Type: (shim class, delegates in binding order).
BINDINGS = {
    'TextFrame': (SHIM + 'TextFram_DAB6F998', [
        'call_000_HighlightText', 'call_001_HighlightText', 'call_000_JoinPortionsWithSameFormatting',
        'call_000_HighlightRegex', 'get_Paragraphs', 'get_Text', 'set_Text', 'get_TextFrameFormat',
        'get_HyperlinkQueries', 'get_Slide', 'get_Presentation']),
    'ITextFrame': (SHIM + 'ITextFra_835FDF64', [
        'call_000_HighlightText', 'call_001_HighlightText', 'call_000_JoinPortionsWithSameFormatting',
        'call_000_HighlightRegex', 'get_Paragraphs', 'get_Text', 'set_Text', 'get_TextFrameFormat',
        'get_HyperlinkQueries', 'get_AsISlideComponent', 'btp_IsAssignableTo']),
    'TextHighlightingOptions': (SHIM + 'TextHigh_AFD764AB', [
        'ctor_000_TextHighlightingOptions', 'get_CaseSensitive', 'set_CaseSensitive', 'get_WholeWordsOnly',
        'set_WholeWordsOnly']),
    'ITextHighlightingOptions': (SHIM + 'ITextHig_16CE8417', [
        'get_CaseSensitive', 'set_CaseSensitive', 'get_WholeWordsOnly', 'set_WholeWordsOnly',
        'btp_IsAssignableTo']),
    'Paragraph': (SHIM + 'Paragrap_143EA17E', [
        'ctor_000_Paragraph', 'ctor_001_Paragraph', 'call_000_JoinPortionsWithSameFormatting',
        'call_000_GetRect', 'get_Portions', 'get_ParagraphFormat', 'get_Text', 'set_Text',
        'get_EndParagraphPortionFormat', 'set_EndParagraphPortionFormat', 'btp_IsAssignableTo']),
    'IParagraph': (SHIM + 'IParagra_4D3484D7', [
        'call_000_JoinPortionsWithSameFormatting', 'call_000_GetRect', 'get_Portions', 'get_ParagraphFormat',
        'get_Text', 'set_Text', 'get_EndParagraphPortionFormat', 'set_EndParagraphPortionFormat',
        'get_AsISlideComponent', 'btp_IsAssignableTo']),
    'ParagraphCollection': (SHIM + 'Paragrap_BA0FDD64', [
        'call_000_Add', 'call_001_Add', 'call_000_Insert', 'call_001_Insert', 'call_000_AddFromHtml',
        'call_001_AddFromHtml', 'call_000_IndexOf', 'call_000_Clear', 'call_000_Contains', 'call_000_CopyTo',
        'call_000_RemoveAt', 'call_000_Remove', 'call_000_ExportToHtml', 'get_Count', 'get_IsReadOnly',
        'btp_SqGetItem']),
    'IParagraphCollection': (SHIM + 'IParagra_537B3320', [
        'call_000_Add', 'call_001_Add', 'call_000_Insert', 'call_001_Insert', 'call_000_AddFromHtml',
        'call_001_AddFromHtml', 'call_000_Clear', 'call_000_RemoveAt', 'call_000_Remove',
        'call_000_ExportToHtml', 'get_Count', 'get_AsISlideComponent', 'get_AsIEnumerable', 'btp_SqGetItem',
        'btp_IsAssignableTo']),
    'ParagraphFactory': (SHIM + 'Paragrap_28B6E0D6', [
        'ctor_000_ParagraphFactory', 'call_000_CreateParagraph', 'call_001_CreateParagraph']),
    'IParagraphFactory': (SHIM + 'IParagra_A97E231C', [
        'call_000_CreateParagraph', 'call_001_CreateParagraph']),
    'Portion': (SHIM + 'Portion_D3AD78E7', [
        'ctor_000_Portion', 'ctor_001_Portion', 'ctor_002_Portion', 'call_000_AddField', 'call_001_AddField',
        'call_000_RemoveField', 'call_000_GetRect', 'call_000_GetCoordinates', 'get_PortionFormat',
        'get_Text', 'set_Text', 'get_Field', 'btp_IsAssignableTo']),
    'IPortion': (SHIM + 'IPortion_CA80CAA3', [
        'call_000_AddField', 'call_001_AddField', 'call_000_RemoveField', 'call_000_GetRect',
        'call_000_GetCoordinates', 'get_PortionFormat', 'get_Text', 'set_Text', 'get_Field',
        'get_AsISlideComponent', 'btp_IsAssignableTo']),
    'PortionCollection': (SHIM + 'PortionC_1D251D94', [
        'call_000_Add', 'call_000_IndexOf', 'call_000_Insert', 'call_000_Clear', 'call_000_Contains',
        'call_000_CopyTo', 'call_000_Remove', 'call_000_RemoveAt', 'get_Count', 'get_IsReadOnly',
        'btp_SqGetItem', 'btp_SqSetItem']),
    'IPortionCollection': (SHIM + 'IPortion_7498A33E', [
        'call_000_Add', 'call_000_IndexOf', 'call_000_Insert', 'call_000_Clear', 'call_000_Contains',
        'call_000_Remove', 'call_000_RemoveAt', 'get_Count', 'get_AsIEnumerable', 'btp_SqGetItem']),
    'PortionFactory': (SHIM + 'PortionF_07D63A7C', [
        'ctor_000_PortionFactory', 'call_000_CreatePortion', 'call_001_CreatePortion',
        'call_002_CreatePortion']),
    'IPortionFactory': (SHIM + 'IPortion_B6CDBA26', [
        'call_000_CreatePortion', 'call_001_CreatePortion', 'call_002_CreatePortion']),
    'BasePortionFormat': (SHIM + 'BasePort_2DC1E9C9', [
        'get_LineFormat', 'get_FillFormat', 'get_EffectFormat', 'get_HighlightColor',
        'get_UnderlineLineFormat', 'get_UnderlineFillFormat', 'get_FontBold', 'set_FontBold',
        'get_FontItalic', 'set_FontItalic', 'get_Kumimoji', 'set_Kumimoji', 'get_NormaliseHeight',
        'set_NormaliseHeight', 'get_ProofDisabled', 'set_ProofDisabled', 'get_FontUnderline',
        'set_FontUnderline', 'get_TextCapType', 'set_TextCapType', 'get_StrikethroughType',
        'set_StrikethroughType', 'get_IsHardUnderlineLine', 'set_IsHardUnderlineLine',
        'get_IsHardUnderlineFill', 'set_IsHardUnderlineFill', 'get_FontHeight', 'set_FontHeight',
        'get_LatinFont', 'set_LatinFont', 'get_EastAsianFont', 'set_EastAsianFont', 'get_ComplexScriptFont',
        'set_ComplexScriptFont', 'get_SymbolFont', 'set_SymbolFont', 'get_Escapement', 'set_Escapement',
        'get_KerningMinimalSize', 'set_KerningMinimalSize', 'get_LanguageId', 'set_LanguageId',
        'get_AlternativeLanguageId', 'set_AlternativeLanguageId', 'get_Spacing', 'set_Spacing']),
    'IBasePortionFormat': (SHIM + 'IBasePor_C455B6D0', [
        'get_LineFormat', 'get_FillFormat', 'get_EffectFormat', 'get_HighlightColor',
        'get_UnderlineLineFormat', 'get_UnderlineFillFormat', 'get_FontBold', 'set_FontBold',
        'get_FontItalic', 'set_FontItalic', 'get_Kumimoji', 'set_Kumimoji', 'get_NormaliseHeight',
        'set_NormaliseHeight', 'get_ProofDisabled', 'set_ProofDisabled', 'get_FontUnderline',
        'set_FontUnderline', 'get_TextCapType', 'set_TextCapType', 'get_StrikethroughType',
        'set_StrikethroughType', 'get_IsHardUnderlineLine', 'set_IsHardUnderlineLine',
        'get_IsHardUnderlineFill', 'set_IsHardUnderlineFill', 'get_FontHeight', 'set_FontHeight',
        'get_LatinFont', 'set_LatinFont', 'get_EastAsianFont', 'set_EastAsianFont', 'get_ComplexScriptFont',
        'set_ComplexScriptFont', 'get_SymbolFont', 'set_SymbolFont', 'get_Escapement', 'set_Escapement',
        'get_KerningMinimalSize', 'set_KerningMinimalSize', 'get_LanguageId', 'set_LanguageId',
        'get_AlternativeLanguageId', 'set_AlternativeLanguageId', 'get_Spacing', 'set_Spacing']),
    'IBasePortionFormatEffectiveData': (SHIM + 'IBasePor_49EC0E85', [
        'get_LineFormat', 'get_FillFormat', 'get_EffectFormat', 'get_HighlightColor',
        'get_UnderlineLineFormat', 'get_UnderlineFillFormat', 'get_FontBold', 'get_FontItalic',
        'get_Kumimoji', 'get_NormaliseHeight', 'get_ProofDisabled', 'get_FontUnderline', 'get_TextCapType',
        'get_StrikethroughType', 'get_SmartTagClean', 'get_IsHardUnderlineLine', 'get_IsHardUnderlineFill',
        'get_FontHeight', 'get_LatinFont', 'get_EastAsianFont', 'get_ComplexScriptFont', 'get_SymbolFont',
        'get_Escapement', 'get_KerningMinimalSize', 'get_LanguageId', 'get_AlternativeLanguageId',
        'get_Spacing']),
    'PortionFormat': (SHIM + 'PortionF_100C6842', [
        'ctor_000_PortionFormat', 'call_000_GetEffective', 'get_BookmarkId', 'set_BookmarkId',
        'get_SmartTagClean', 'set_SmartTagClean', 'get_HyperlinkClick', 'set_HyperlinkClick',
        'get_HyperlinkMouseOver', 'set_HyperlinkMouseOver', 'get_HyperlinkManager']),
    'IPortionFormat': (SHIM + 'IPortion_F9006F6C', [
        'call_000_GetEffective', 'get_BookmarkId', 'set_BookmarkId', 'get_SmartTagClean',
        'set_SmartTagClean', 'get_AsIBasePortionFormat', 'get_AsIHyperlinkContainer', 'btp_IsAssignableTo']),
    'IPortionFormatEffectiveData': (SHIM + 'IPortion_FCCE7E5E', [
        'get_BookmarkId', 'get_HyperlinkClick', 'get_HyperlinkMouseOver',
        'get_AsIBasePortionFormatEffectiveData']),
    'TextFrameFormat': (SHIM + 'TextFram_09C302D7', [
        'ctor_000_TextFrameFormat', 'call_000_GetEffective', 'get_ThreeDFormat', 'get_MarginLeft',
        'set_MarginLeft', 'get_MarginRight', 'set_MarginRight', 'get_MarginTop', 'set_MarginTop',
        'get_MarginBottom', 'set_MarginBottom', 'get_WrapText', 'set_WrapText', 'get_AnchoringType',
        'set_AnchoringType', 'get_CenterText', 'set_CenterText', 'get_TextVerticalType',
        'set_TextVerticalType', 'get_AutofitType', 'set_AutofitType', 'get_ColumnCount', 'set_ColumnCount',
        'get_ColumnSpacing', 'set_ColumnSpacing', 'get_RotationAngle', 'set_RotationAngle', 'get_Transform',
        'set_Transform', 'get_KeepTextFlat', 'set_KeepTextFlat']),
    'ITextFrameFormat': (SHIM + 'ITextFra_80E71040', [
        'call_000_GetEffective', 'get_TextStyle', 'get_MarginLeft', 'set_MarginLeft', 'get_MarginRight',
        'set_MarginRight', 'get_MarginTop', 'set_MarginTop', 'get_MarginBottom', 'set_MarginBottom',
        'get_WrapText', 'set_WrapText', 'get_AnchoringType', 'set_AnchoringType', 'get_CenterText',
        'set_CenterText', 'get_TextVerticalType', 'set_TextVerticalType', 'get_AutofitType',
        'set_AutofitType', 'get_ColumnCount', 'set_ColumnCount', 'get_ColumnSpacing', 'set_ColumnSpacing',
        'get_ThreeDFormat', 'get_KeepTextFlat', 'set_KeepTextFlat', 'get_RotationAngle', 'set_RotationAngle',
        'get_Transform', 'set_Transform', 'btp_IsAssignableTo']),
    'ITextFrameFormatEffectiveData': (SHIM + 'ITextFra_EDEC67A3', [
        'get_TextStyle', 'get_MarginLeft', 'get_MarginRight', 'get_MarginTop', 'get_MarginBottom',
        'get_WrapText', 'get_AnchoringType', 'get_CenterText', 'get_TextVerticalType', 'get_AutofitType',
        'get_ColumnCount', 'get_ColumnSpacing']),
    'ParagraphFormat': (SHIM + 'Paragrap_A72B0042', [
        'ctor_000_ParagraphFormat', 'call_000_GetEffective', 'get_Alignment', 'set_Alignment',
        'get_SpaceWithin', 'set_SpaceWithin', 'get_SpaceBefore', 'set_SpaceBefore', 'get_SpaceAfter',
        'set_SpaceAfter', 'get_EastAsianLineBreak', 'set_EastAsianLineBreak', 'get_RightToLeft',
        'set_RightToLeft', 'get_LatinLineBreak', 'set_LatinLineBreak', 'get_HangingPunctuation',
        'set_HangingPunctuation', 'get_MarginLeft', 'set_MarginLeft', 'get_MarginRight', 'set_MarginRight',
        'get_Indent', 'set_Indent', 'get_DefaultTabSize', 'set_DefaultTabSize', 'get_Tabs',
        'get_FontAlignment', 'set_FontAlignment']),
    'IParagraphFormat': (SHIM + 'IParagra_4E5F21C7', [
        'call_000_GetEffective', 'get_Bullet', 'get_Depth', 'set_Depth', 'get_Alignment', 'set_Alignment',
        'get_SpaceWithin', 'set_SpaceWithin', 'get_SpaceBefore', 'set_SpaceBefore', 'get_SpaceAfter',
        'set_SpaceAfter', 'get_EastAsianLineBreak', 'set_EastAsianLineBreak', 'get_RightToLeft',
        'set_RightToLeft', 'get_LatinLineBreak', 'set_LatinLineBreak', 'get_HangingPunctuation',
        'set_HangingPunctuation', 'get_MarginLeft', 'set_MarginLeft', 'get_MarginRight', 'set_MarginRight',
        'get_Indent', 'set_Indent', 'get_DefaultTabSize', 'set_DefaultTabSize', 'get_Tabs',
        'get_FontAlignment', 'set_FontAlignment', 'get_DefaultPortionFormat', 'btp_IsAssignableTo']),
    'IParagraphFormatEffectiveData': (SHIM + 'IParagra_D35EE33C', [
        'get_Bullet', 'get_Depth', 'get_Alignment', 'get_SpaceWithin', 'get_SpaceBefore', 'get_SpaceAfter',
        'get_EastAsianLineBreak', 'get_RightToLeft', 'get_LatinLineBreak', 'get_HangingPunctuation',
        'get_MarginLeft', 'get_MarginRight', 'get_Indent', 'get_DefaultTabSize', 'get_Tabs',
        'get_FontAlignment', 'get_DefaultPortionFormat']),
    'TextStyle': (SHIM + 'TextStyl_68FD2388', [
        'call_000_GetLevel', 'call_000_GetEffective', 'get_DefaultParagraphFormat', 'getsa_MaxLevelCount']),
    'ITextStyle': (SHIM + 'ITextSty_C13D60AB', [
        'call_000_GetLevel', 'call_000_GetEffective', 'get_DefaultParagraphFormat']),
    'ITextStyleEffectiveData': (SHIM + 'ITextSty_B434A3AC', [
        'call_000_GetLevel', 'get_DefaultParagraphFormat']),
    'FormatFactory': (SHIM + 'FormatFa_5DC56D1D', [
        'ctor_000_FormatFactory', 'call_000_CreatePortionFormat', 'call_000_CreateParagraphFormat',
        'call_000_CreateTextFrameFormat', 'getsa_Instance']),
    'IFormatFactory': (SHIM + 'IFormatF_14EE1409', [
        'call_000_CreatePortionFormat', 'call_000_CreateParagraphFormat', 'call_000_CreateTextFrameFormat']),
    'IBulkTextFormattable': (SHIM + 'IBulkTex_93193C5E', [
        'call_000_SetTextFormat', 'call_001_SetTextFormat', 'call_002_SetTextFormat']),
    'PresentationText': (SHIM + 'Presenta_61B88400', [
        'get_DudezeText']),
    'IPresentationText': (SHIM + 'IPresent_80DD15AD', [
        'get_DudezeText']),
    'ISlideText': (SHIM + 'ISlideTe_89C90871', [
        'get_Text', 'get_MasterText', 'get_LayoutText', 'get_NotesText', 'btp_IsAssignableTo']),
}

CHARACTER = [
    "line_format", "fill_format", "effect_format", "highlight_color", "underline_line_format",
    "underline_fill_format", "font_bold", "font_italic", "kumimoji", "normalise_height", "proof_disabled",
    "font_underline", "text_cap_type", "strikethrough_type", "is_hard_underline_line", "is_hard_underline_fill",
    "font_height", "latin_font", "east_asian_font", "complex_script_font", "symbol_font", "escapement",
    "kerning_minimal_size", "language_id", "alternative_language_id", "spacing"]
# The effective data adds smart_tag_clean after strikethrough_type.
CHARACTER_EFFECTIVE = CHARACTER[:14] + ["smart_tag_clean"] + CHARACTER[14:]
FRAME_SETTINGS = ["margin_left", "margin_right", "margin_top", "margin_bottom", "wrap_text", "anchoring_type",
                  "center_text", "text_vertical_type", "autofit_type", "column_count", "column_spacing"]
PARAGRAPH_SETTINGS = ["alignment", "space_within", "space_before", "space_after", "east_asian_line_break",
                      "right_to_left", "latin_line_break", "hanging_punctuation", "margin_left", "margin_right",
                      "indent", "default_tab_size"]
COMPONENT = ["ISlideComponent", "IPresentationComponent"]

# Type: (Python base or None, marker sets or None for none, constructible,
# methods in table order, properties in table order).
TYPES = {
    "TextFrame": (None, ["ITextFrame"] + COMPONENT, False,
                  ["highlight_text", "join_portions_with_same_formatting", "highlight_regex"],
                  ["paragraphs", "text", "text_frame_format", "hyperlink_queries", "slide", "presentation",
                   "as_i_slide_component", "as_i_presentation_component"]),
    "ITextFrame": (None, COMPONENT, False,
                   ["highlight_text", "join_portions_with_same_formatting", "highlight_regex"],
                   ["paragraphs", "text", "text_frame_format", "hyperlink_queries", "as_i_slide_component", "slide",
                    "as_i_presentation_component", "presentation"]),
    "TextHighlightingOptions": (None, ["ITextHighlightingOptions"], True, [], ["case_sensitive", "whole_words_only"]),
    "ITextHighlightingOptions": (None, None, False, [], ["case_sensitive", "whole_words_only"]),
    "Paragraph": (None, ["IParagraph"] + COMPONENT, True, ["join_portions_with_same_formatting", "get_rect"],
                  ["portions", "paragraph_format", "text", "end_paragraph_portion_format", "as_i_slide_component",
                   "slide", "as_i_presentation_component", "presentation"]),
    "IParagraph": (None, COMPONENT, False, ["join_portions_with_same_formatting", "get_rect"],
                   ["portions", "paragraph_format", "text", "end_paragraph_portion_format", "as_i_slide_component",
                    "slide", "as_i_presentation_component", "presentation"]),
    "ParagraphCollection": (None, ["IParagraphCollection"] + COMPONENT + ["_IterableWrapper"], False,
                            ["add", "insert", "add_from_html", "index_of", "clear", "contains", "copy_to",
                             "remove_at", "remove", "export_to_html"],
                            ["count", "is_read_only", "as_i_slide_component", "as_i_enumerable", "slide",
                             "as_i_presentation_component", "presentation"]),
    "IParagraphCollection": (None, COMPONENT + ["_IterableWrapper"], False,
                             ["add", "insert", "add_from_html", "clear", "remove_at", "remove", "export_to_html"],
                             ["count", "as_i_slide_component", "as_i_enumerable", "slide",
                              "as_i_presentation_component", "presentation"]),
    "ParagraphFactory": (None, ["IParagraphFactory"], True, ["create_paragraph"], []),
    "IParagraphFactory": (None, None, False, ["create_paragraph"], []),
    "Portion": (None, ["IPortion"] + COMPONENT, True, ["add_field", "remove_field", "get_rect", "get_coordinates"],
                ["portion_format", "text", "field", "as_i_slide_component", "slide", "as_i_presentation_component",
                 "presentation"]),
    "IPortion": (None, COMPONENT, False, ["add_field", "remove_field", "get_rect", "get_coordinates"],
                 ["portion_format", "text", "field", "as_i_slide_component", "slide", "as_i_presentation_component",
                  "presentation"]),
    "PortionCollection": (None, ["IPortionCollection", "_IterableWrapper"], False,
                          ["add", "index_of", "insert", "clear", "contains", "copy_to", "remove", "remove_at"],
                          ["count", "is_read_only", "as_i_enumerable"]),
    "IPortionCollection": (None, ["_IterableWrapper"], False,
                           ["add", "index_of", "insert", "clear", "contains", "remove", "remove_at"],
                           ["count", "as_i_enumerable"]),
    "PortionFactory": (None, ["IPortionFactory"], True, ["create_portion"], []),
    "IPortionFactory": (None, None, False, ["create_portion"], []),
    "BasePortionFormat": ("PVIObject", COMPONENT + ["IBasePortionFormat"], False, [],
                          CHARACTER + ["slide", "presentation"]),
    "IBasePortionFormat": (None, None, False, [], CHARACTER),
    "IBasePortionFormatEffectiveData": (None, None, False, [], CHARACTER_EFFECTIVE),
    "PortionFormat": ("BasePortionFormat", COMPONENT + ["IBasePortionFormat", "IPortionFormat", "IHyperlinkContainer"],
                      True, ["get_effective"],
                      ["bookmark_id", "smart_tag_clean", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager",
                       "slide", "presentation", "as_i_base_portion_format", "as_i_hyperlink_container"]),
    "IPortionFormat": (None, ["IBasePortionFormat", "IHyperlinkContainer"], False, ["get_effective"],
                       ["bookmark_id", "smart_tag_clean", "as_i_base_portion_format", "as_i_hyperlink_container"]
                       + CHARACTER + ["hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]),
    "IPortionFormatEffectiveData": (None, ["IBasePortionFormatEffectiveData"], False, [],
                                    ["bookmark_id", "hyperlink_click", "hyperlink_mouse_over",
                                     "as_i_base_portion_format_effective_data"] + CHARACTER_EFFECTIVE),
    "TextFrameFormat": ("PVIObject", COMPONENT + ["ITextFrameFormat", "IChartTextBlockFormat"], True, ["get_effective"],
                        ["three_d_format"] + FRAME_SETTINGS + ["rotation_angle", "transform", "keep_text_flat",
                                                              "slide", "presentation", "text_style"]),
    "ITextFrameFormat": (None, None, False, ["get_effective"],
                         ["text_style"] + FRAME_SETTINGS + ["three_d_format", "keep_text_flat", "rotation_angle",
                                                           "transform"]),
    "ITextFrameFormatEffectiveData": (None, None, False, [], ["text_style"] + FRAME_SETTINGS),
    "ParagraphFormat": ("PVIObject", COMPONENT + ["IParagraphFormat", "IChartParagraphFormat"], True, ["get_effective"],
                        PARAGRAPH_SETTINGS + ["tabs", "font_alignment", "slide", "presentation", "bullet", "depth",
                                              "default_portion_format"]),
    "IParagraphFormat": (None, None, False, ["get_effective"],
                         ["bullet", "depth"] + PARAGRAPH_SETTINGS + ["tabs", "font_alignment", "default_portion_format"]),
    "IParagraphFormatEffectiveData": (None, None, False, [],
                                      ["bullet", "depth"] + PARAGRAPH_SETTINGS + ["tabs", "font_alignment",
                                                                                 "default_portion_format"]),
    "TextStyle": ("PVIObject", COMPONENT + ["ITextStyle"], False, ["get_level", "get_effective"],
                  ["default_paragraph_format", "slide", "presentation"]),
    "ITextStyle": (None, None, False, ["get_level", "get_effective"], ["default_paragraph_format"]),
    "ITextStyleEffectiveData": (None, None, False, ["get_level"], ["default_paragraph_format"]),
    "FormatFactory": (None, ["IFormatFactory"], True,
                      ["create_portion_format", "create_paragraph_format", "create_text_frame_format"], []),
    "IFormatFactory": (None, None, False,
                       ["create_portion_format", "create_paragraph_format", "create_text_frame_format"], []),
    "IBulkTextFormattable": (None, None, False, ["set_text_format"], []),
    "PresentationText": (None, ["IPresentationText"], False, [], ["dudeze_text"]),
    "IPresentationText": (None, None, False, [], ["dudeze_text"]),
    "ISlideText": (None, None, False, [], ["text", "master_text", "layout_text", "notes_text"]),
}

ENUMS = {
    "NullableBool": ["NOT_DEFINED", "FALSE", "TRUE"],
    "TextCapType": ["NOT_DEFINED", "NONE", "SMALL", "ALL"],
    "TextStrikethroughType": ["NOT_DEFINED", "NONE", "SINGLE", "DOUBLE"],
    "TextAnchorType": ["NOT_DEFINED", "TOP", "CENTER", "BOTTOM", "JUSTIFIED", "DISTRIBUTED"],
    "TextAutofitType": ["NOT_DEFINED", "NONE", "NORMAL", "SHAPE"],
    "TextVerticalOverflowType": ["NOT_DEFINED", "OVERFLOW", "ELLIPSIS", "CLIP"],
    "TextAlignment": ["NOT_DEFINED", "LEFT", "CENTER", "RIGHT", "JUSTIFY", "JUSTIFY_LOW", "DISTRIBUTED"],
    "FontAlignment": ["DEFAULT", "AUTOMATIC", "TOP", "CENTER", "BOTTOM", "BASELINE"],
    "TextExtractionArrangingMode": ["UNARRANGED", "ARRANGED"],
}

STATICS = {"TextStyle": ["MAX_LEVEL_COUNT"], "FormatFactory": ["instance"]}
