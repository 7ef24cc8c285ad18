"""Member tables and binding orders of the SVG, HTML, XAML, web, import,
low-code and warning types, and the option values they keep."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"


def _w(text):
    return text.split()


_WRITES = _w("write_document_start write_document_end write_slide_start write_slide_end write_shape_start "
             "write_shape_end")
_WRITE_STUBS = _w("call_000_WriteDocumentStart call_000_WriteDocumentEnd call_000_WriteDudezEtart "
                  "call_000_WriteSlideEnd call_000_WriteShapeStart call_000_WriteShapeEnd")
_LINK = _w("get_object_storing_location get_url save_external")
_SVG_PROPS = _w("use_frame_size use_frame_rotation vectorize_text metafile_rasterization_dpi disable_3d_text "
                "disable_gradient_split disable_line_end_cropping jpeg_quality shape_formatting_controller "
                "pictures_compression delete_pictures_cropped_areas external_fonts_handling")
_SVG_STUBS = _w("UseFrameSize UseFrameRotation VectorizeText MetafileRasterizationDpi Disable3DText "
                "DisableGradientSplit DisableLineEndCropping JpegQuality ShapeFormattingController "
                "PicturesCompression DeletePicturesCroppedAreas ExternalFontsHandling")
_ISVG_ORDER = [2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 11]
# The rows of ISaveOptions the option interfaces list after their own.
_SAVE_ROWS = _w("warning_callback progress_callback default_regular_font")


def _pairs(names):
    return [s for n in names for s in ("get_" + n, "set_" + n)]


_HTML_STUBS = _w("ShowHiddenDudeze HtmlFormatter SlideImageFormat JpegQuality PicturesCompression "
                 "DeletePicturesCroppedAreas SvgResponsiveLayout")
_IHTML_STUBS = _w("HtmlFormatter SlideImageFormat ShowHiddenDudeze JpegQuality PicturesCompression "
                  "DeletePicturesCroppedAreas SvgResponsiveLayout")
_GEN_METHODS = _w("add_html add_text add_attribute_value")
_GEN_PROPS = _w("slide_image_size slide_image_size_unit slide_image_size_unit_code previous_slide_index "
                "slide_index next_slide_index")
_GEN_STUBS = ["call_00%d_%s" % (i, n) for n in ("AddHtml", "AddText", "AddAttributeValue") for i in range(3)] + \
    ["get_" + n for n in _w("SlideImageSize SlideImageSizeUnit SlideImageSizeUnitCode PreviousSlideIndex "
                            "SlideIndex NextSlideIndex")]
_WRAPPING = {
    "EmbeddedEotFontsHtmlController": "IEmbeddedEotFontsHtmlController",
    "EmbeddedWoffFontsHtmlController": "IEmbeddedWoffFontsHtmlController",
    "ResponsiveHtmlController": "IResponsiveHtmlController",
}
_RESOLVER = _w("resolve_uri get_entity")
_WARNING_INFO = ["send_warning"], _w("as_i_warning_info warning_type description")

# namespace path, type: (own methods, own properties, the delegates its host
# binds, in order)
TYPES = {
    ("export", "SVGOptions"): ([], _SVG_PROPS + ["as_i_save_options"],
                               ["ctor_000_SVGOptions", "ctor_001_SVGOptions"] + _pairs(_SVG_STUBS) +
                               ["getsa_Default", "getsa_Simple", "getsa_WYSIWYG", "btp_IsAssignableTo"]),
    ("export", "ISVGOptions"): ([], [_SVG_PROPS[i] for i in _ISVG_ORDER] + ["as_i_save_options"] + _SAVE_ROWS,
                                _pairs([_SVG_STUBS[i] for i in _ISVG_ORDER]) +
                                ["get_AsISaveOptions", "btp_IsAssignableTo"]),
    ("export", "SvgShape"): (["set_event_handler"], ["id"], _w("call_000_SetEventHandler get_Id set_Id")),
    ("export", "ISvgShape"): (["set_event_handler"], ["id"],
                              _w("call_000_SetEventHandler get_Id set_Id btp_IsAssignableTo")),
    ("export", "SvgTSpan"): ([], ["id"], _w("get_Id set_Id")),
    ("export", "ISvgTSpan"): ([], ["id"], _w("get_Id set_Id btp_IsAssignableTo")),
    ("export", "ISvgShapeFormattingController"): (["format_shape"], [],
                                                  _w("call_000_FormatShape btp_IsAssignableTo")),
    ("export", "ISvgShapeAndTextFormattingController"): (
        ["format_text", "format_shape"], ["as_i_svg_shape_formatting_controller"],
        _w("call_000_FormatText get_AsISvgShapeFormattingController")),
    ("export", "HtmlOptions"): ([], ["notes_comments_layouting"] + _w(
        "show_hidden_dudeze html_formatter slide_image_format jpeg_quality pictures_compression "
        "delete_pictures_cropped_areas svg_responsive_layout as_i_save_options"),
        ["ctor_000_HtmlOptions", "ctor_001_HtmlOptions", "get_NotesCommentsLayouting"] + _pairs(_HTML_STUBS)),
    ("export", "IHtmlOptions"): ([], _w("html_formatter slide_image_format show_hidden_dudeze jpeg_quality "
                                        "pictures_compression delete_pictures_cropped_areas svg_responsive_layout "
                                        "notes_comments_layouting as_i_save_options") + _SAVE_ROWS,
                                 _pairs(_IHTML_STUBS) + ["get_NotesCommentsLayouting", "get_AsISaveOptions"]),
    ("export", "Html5Options"): ([], _w("animate_transitions animate_shapes as_i_save_options"),
                                 ["ctor_000_Html5Options"] + _pairs(_w("AnimateTransitions AnimateShapes"))),
    ("export", "IHtml5Options"): ([], _w("animate_transitions animate_shapes as_i_save_options") + _SAVE_ROWS,
                                  _pairs(_w("AnimateTransitions AnimateShapes")) + ["get_AsISaveOptions"]),
    ("export", "HtmlFormatter"): (_w("create_document_formatter create_slide_show_formatter "
                                     "create_custom_formatter"), [],
                                  _w("call_000_CreateDocumentFormatter call_000_CreateDudezEhowFormatter "
                                     "call_000_CreateCustomFormatter")),
    ("export", "IHtmlFormatter"): ([], [], ["btp_IsAssignableTo"]),
    ("export", "IHtmlFormattingController"): (_WRITES, [], _WRITE_STUBS + ["btp_IsAssignableTo"]),
    ("export", "HtmlGenerator"): (_GEN_METHODS, _GEN_PROPS, _GEN_STUBS),
    ("export", "IHtmlGenerator"): (_GEN_METHODS, _GEN_PROPS, _GEN_STUBS + ["btp_IsAssignableTo"]),
    ("export", "EmbedAllFontsHtmlController"): (
        _WRITES + ["write_all_fonts", "write_font"], [],
        ["ctor_000_EmbedAllFontsHtmlController", "ctor_001_EmbedAllFontsHtmlController"] + _WRITE_STUBS +
        ["call_000_WriteAllFonts", "call_000_WriteFont"]),
    ("export", "ILinkEmbedController"): (_LINK, [], _w("call_000_GetObjectStoringLocation call_000_GetUrl "
                                                       "call_000_SaveExternal btp_IsAssignableTo")),
    ("export", "VideoPlayerHtmlController"): (
        _WRITES + ["format_shape"] + _LINK,
        _w("as_i_html_formatting_controller as_i_svg_shape_formatting_controller as_i_link_embed_controller"),
        ["ctor_000_VideoPlayerHtmlController"]),
    ("export", "IVideoPlayerHtmlController"): (
        _WRITES + ["format_shape"] + _LINK,
        _w("as_i_html_formatting_controller as_i_svg_shape_formatting_controller as_i_link_embed_controller"),
        _w("get_AsIHtmlFormattingController get_AsISvgShapeFormattingController get_AsILinkEmbedController")),
    ("export", "VideoPlayerHtmlControllerFactory"): (
        ["create_video_player_html_controller"], [],
        _w("ctor_000_VideoPlayerHtmlControllerFactory call_000_CreateVideoPlayerHtmlController")),
    ("export", "IVideoPlayerHtmlControllerFactory"): (["create_video_player_html_controller"], [],
                                                      ["call_000_CreateVideoPlayerHtmlController"]),
    ("export", "TextToHtmlConversionOptions"): (
        [], _w("add_clipboard_fragment_header text_inheritance_limit link_embed_controller encoding_name"),
        ["ctor_000_TextToHtmlConversionOptions"] + _pairs(_w("AddClipboardFragmentHeader TextInheritanceLimit "
                                                             "LinkEmbedController EncodingName"))),
    ("export", "ITextToHtmlConversionOptions"): (
        [], _w("add_clipboard_fragment_header text_inheritance_limit link_embed_controller encoding_name"),
        _pairs(_w("AddClipboardFragmentHeader TextInheritanceLimit LinkEmbedController EncodingName")) +
        ["btp_IsAssignableTo"]),
    ("export.xaml", "XamlOptions"): ([], _w("export_hidden_dudeze output_saver as_i_save_options"),
                                     ["ctor_000_XamlOptions"] + _pairs(_w("ExportHiddenDudeze OutputSaver")) +
                                     ["btp_IsAssignableTo"]),
    ("export.xaml", "IXamlOptions"): ([], _w("export_hidden_dudeze output_saver as_i_save_options") + _SAVE_ROWS,
                                      _pairs(_w("ExportHiddenDudeze OutputSaver")) +
                                      ["get_AsISaveOptions", "btp_IsAssignableTo"]),
    ("export.xaml", "IXamlOutputSaver"): (["save"], [], _w("call_000_Save btp_IsAssignableTo")),
    ("export.web", "IOutputFile"): (["write"], [], _w("call_000_Write btp_IsAssignableTo")),
    ("export.web", "IOutputSaver"): (["save"], [], _w("call_000_Save btp_IsAssignableTo")),
    ("export.web", "ITemplateEngine"): (["compile"], [], _w("call_000_Compile btp_IsAssignableTo")),
    ("export.web", "Output"): (_w("add bind_resource get_resource_path"), [],
                               ["call_00%d_Add" % i for i in range(5)] +
                               _w("call_000_BindResource call_000_GetResourcePath")),
    ("export.web", "OutputFile"): (["write"], [], ["call_000_Write"]),
    ("export.web", "Storage"): (["contains_key"], [], _w("ctor_000_Storage call_000_ContainsKey")),
    ("export.web", "WebDocument"): (["save"], ["input", "output"],
                                    _w("ctor_000_WebDocument call_000_Save get_Input get_Output")),
    ("export.web", "WebDocumentOptions"): (
        [], _w("template_engine output_saver embed_images animate_transitions animate_shapes"),
        ["ctor_000_WebDocumentOptions"] + _pairs(_w("TemplateEngine OutputSaver EmbedImages AnimateTransitions "
                                                    "AnimateShapes")) + ["btp_IsAssignableTo"]),
    ("import", "ExternalResourceResolver"): (_RESOLVER, [], _w("ctor_000_ExternalResourceResolver "
                                                               "call_000_ResolveUri call_000_GetEntity")),
    ("import", "HtmlExternalResolver"): (_RESOLVER, ["as_i_external_resource_resolver"],
                                         _w("ctor_000_HtmlExternalResolver call_000_ResolveUri "
                                            "call_000_GetEntity")),
    ("import", "IExternalResourceResolver"): (_RESOLVER, [], _w("call_000_ResolveUri call_000_GetEntity "
                                                                "btp_IsAssignableTo")),
    ("import", "IHtmlExternalResolver"): (_RESOLVER, ["as_i_external_resource_resolver"],
                                          ["get_AsIExternalResourceResolver"]),
    ("lowcode", "Collect"): (["shapes"], [], ["call_000_Shapes"]),
    ("lowcode", "Compress"): (_w("remove_unused_master_dudeze remove_unused_layout_dudeze compress_embedded_fonts"),
                              [], _w("call_000_RemoveUnusedMasterDudeze call_000_RemoveUnusedLayoutDudeze "
                                     "call_000_CompressEmbeddedFonts")),
    ("lowcode", "Convert"): (_w("to_pdf to_svg auto_by_extension"), [],
                             ["call_00%d_ToPdf" % i for i in range(4)] +
                             _w("call_000_ToSvg call_001_ToSvg call_000_AutoByExtension")),
    ("warnings", "IWarningCallback"): (["warning"], [], _w("call_000_Warning btp_IsAssignableTo")),
    ("warnings", "IWarningInfo"): (["send_warning"], ["warning_type", "description"],
                                   _w("call_000_SendWarning get_WarningType get_Description btp_IsAssignableTo")),
}
TYPES.update({("export", c): (_WRITES, ["as_i_html_formatting_controller"],
                              ["ctor_000_" + c, "ctor_001_" + c]) for c in _WRAPPING})
TYPES.update({("export", i): (_WRITES, ["as_i_html_formatting_controller"], ["get_AsIHtmlFormattingController"])
              for i in _WRAPPING.values()})
TYPES.update({("warnings", i): _WARNING_INFO + (["get_AsIWarningInfo"],)
              for i in _w("IKnownIssueWarningInfo INotImplementedWarningInfo IObsoletePresLockingBehaviorWarningInfo "
                          "IPresentationSignedWarningInfo")})

# Option values kept: type, property, values set and read back.
KEPT = [
    ("export", "SVGOptions", "vectorize_text", [True, False]),
    ("export", "SVGOptions", "metafile_rasterization_dpi", [96, 300]),
    ("export", "SVGOptions", "jpeg_quality", [10, 95]),
    ("export", "SVGOptions", "external_fonts_handling", [1, 2]),
    ("export", "SVGOptions", "use_frame_size", [True, False]),
    ("export", "HtmlOptions", "jpeg_quality", [0, 255, 80]),
    ("export", "HtmlOptions", "show_hidden_dudeze", [True, False]),
    ("export", "HtmlOptions", "svg_responsive_layout", [True, False]),
    ("export", "HtmlOptions", "pictures_compression", [1, 3]),
    ("export", "Html5Options", "animate_transitions", [True, False]),
    ("export", "Html5Options", "animate_shapes", [True, False]),
    ("export", "TextToHtmlConversionOptions", "add_clipboard_fragment_header", [True, False]),
    ("export", "TextToHtmlConversionOptions", "text_inheritance_limit", [1, 2]),
    ("export", "TextToHtmlConversionOptions", "encoding_name", ["utf-8", "ascii"]),
    ("export.xaml", "XamlOptions", "export_hidden_dudeze", [True, False]),
    ("export.web", "WebDocumentOptions", "embed_images", [True, False]),
    ("export.web", "WebDocumentOptions", "animate_shapes", [True, False]),
]

# Values refused by a setter: type, property, value, exception, message.
REFUSED = [
    ("export", "SVGOptions", "use_frame_size", 1, TypeError, "can't build bool from 'int'"),
    ("export", "SVGOptions", "shape_formatting_controller", object(), TypeError,
     "can't build ISvgShapeFormattingController value from 'object'"),
    ("export", "HtmlOptions", "show_hidden_dudeze", 1, TypeError, "can't build bool from 'int'"),
    ("export", "HtmlOptions", "jpeg_quality", 256, OverflowError, None),
    ("export", "HtmlOptions", "jpeg_quality", -1, OverflowError, None),
    ("export", "HtmlOptions", "html_formatter", object(), TypeError, "can't build IHtmlFormatter value from 'object'"),
    ("export", "TextToHtmlConversionOptions", "add_clipboard_fragment_header", 0, TypeError,
     "can't build bool from 'int'"),
    ("export", "TextToHtmlConversionOptions", "link_embed_controller", object(), TypeError,
     "can't build ILinkEmbedController value from 'object'"),
    ("export", "TextToHtmlConversionOptions", "encoding_name", 5, TypeError, "can't build String from 'int'"),
    ("export.xaml", "XamlOptions", "output_saver", object(), TypeError,
     "can't build IXamlOutputSaver value from 'object'"),
    ("export.web", "WebDocumentOptions", "embed_images", 1, TypeError, "can't build bool from 'int'"),
    ("export.web", "WebDocumentOptions", "template_engine", object(), TypeError,
     "can't build ITemplateEngine value from 'object'"),
]

# base URI, relative URI, the absolute URI a resolver makes of them
RESOLVED = [
    ("http://host/a/b.html", "c.png", "http://host/a/c.png"),
    ("http://host/a/b.html", "../c.png", "http://host/c.png"),
    ("http://host/a/b.html", "./d/./e.png", "http://host/a/d/e.png"),
    ("http://host/a/b.html", "/root.png", "http://host/root.png"),
    ("http://host", "x.png", "http://host/x.png"),
    ("http://host/a/", "//cdn/x.png", "http://cdn/x.png"),
    ("http://host/a/", "https://other/y.png", "https://other/y.png"),
    ("file:///d/page.html", "img/p.png", "file:///d/img/p.png"),
    ("/d/page.html", "p.png", "/d/p.png"),
    ("page.html", "p.png", "p.png"),
    (None, "p.png", "p.png"),
    ("http://host/a/b.html", "", "http://host/a/b.html"),
]
