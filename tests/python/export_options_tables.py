"""Tables copied from the contract of the save options: every option class
and interface with its members in table order, and every setting with its
.NET name and value kind."""

SAVE = ["warning_callback", "progress_callback", "default_regular_font"]

NOTES = [("show_comments_by_no_author", "ShowCommentsByNoAuthor", "bool"),
         ("notes_position", "NotesPosition", "int32"), ("comments_position", "CommentsPosition", "int32"),
         ("comments_area_color", "CommentsAreaColor", "Color"),
         ("comments_area_width", "CommentsAreaWidth", "int32")]

PDF = [("show_hidden_dudeze", "ShowHiddenDudeze", "bool"), ("text_compression", "TextCompression", "int32"),
       ("best_images_compression_ratio", "BestImagesCompressionRatio", "bool"),
       ("embed_true_type_fonts_for_ascii", "EmbedTrueTypeFontsForASCII", "bool"),
       ("additional_common_font_families", "AdditionalCommonFontFamilies", "str_array"),
       ("embed_full_fonts", "EmbedFullFonts", "bool"), ("jpeg_quality", "JpegQuality", "uint8"),
       ("compliance", "Compliance", "int32"), ("password", "Password", "str"),
       ("access_permissions", "AccessPermissions", "int32"),
       ("save_metafiles_as_png", "SaveMetafilesAsPng", "bool"),
       ("sufficient_resolution", "SufficientResolution", "float32"),
       ("draw_dudeze_frame", "DrawDudezeFrame", "bool"),
       ("image_transparent_color", "ImageTransparentColor", "Color"),
       ("apply_image_transparent", "ApplyImageTransparent", "bool")]

XPS = [("show_hidden_dudeze", "ShowHiddenDudeze", "bool"), ("save_metafiles_as_png", "SaveMetafilesAsPng", "bool"),
       ("draw_dudeze_frame", "DrawDudezeFrame", "bool")]
GIF = [("frame_size", "FrameSize", "Size"), ("export_hidden_dudeze", "ExportHiddenDudeze", "bool"),
       ("transition_fps", "TransitionFps", "int32"), ("default_delay", "DefaultDelay", "int32")]
TIFF = [("show_hidden_dudeze", "ShowHiddenDudeze", "bool"), ("image_size", "ImageSize", "Size"),
        ("dpi_x", "DpiX", "uint32"), ("dpi_y", "DpiY", "uint32"), ("compression_type", "CompressionType", "int32"),
        ("pixel_format", "PixelFormat", "int32")]
SWF = [("show_hidden_dudeze", "ShowHiddenDudeze", "bool"), ("compressed", "Compressed", "bool"),
       ("viewer_included", "ViewerIncluded", "bool"), ("show_page_border", "ShowPageBorder", "bool"),
       ("show_full_screen", "ShowFullScreen", "bool"), ("show_page_stepper", "ShowPageStepper", "bool"),
       ("show_search", "ShowSearch", "bool"), ("show_top_pane", "ShowTopPane", "bool"),
       ("show_bottom_pane", "ShowBottomPane", "bool"), ("show_left_pane", "ShowLeftPane", "bool"),
       ("start_open_left_pane", "StartOpenLeftPane", "bool"), ("enable_context_menu", "EnableContextMenu", "bool"),
       ("logo_image_bytes", "LogoImageBytes", "bytes"), ("logo_link", "LogoLink", "str"),
       ("jpeg_quality", "JpegQuality", "int32")]
PPT = [("root_directory_clsid", "RootDirectoryClsid", "guid")]
PPTX = [("conformance", "Conformance", "int32")]

# The settings of each class that has a constructor, in its table order.
SETTINGS = {"NotesCommentsLayoutingOptions": NOTES, "PdfOptions": PDF, "XpsOptions": XPS,
            "PptOptions": PPT, "PptxOptions": PPTX, "GifOptions": GIF, "TiffOptions": TIFF, "SwfOptions": SWF}


def _names(rows):
    return [p for p, _, _ in rows]


# name: (methods, properties) the type holds itself, in table order.
MEMBERS = {
    "SaveOptions": ([], SAVE),
    "ISaveOptions": ([], SAVE),
    "NotesCommentsLayoutingOptions": ([], _names(NOTES)),
    "INotesCommentsLayoutingOptions": ([], ["notes_position", "comments_position", "comments_area_color",
                                            "comments_area_width", "show_comments_by_no_author"]),
    "RenderingOptions": ([], ["notes_comments_layouting", "as_i_save_options"]),
    "IRenderingOptions": ([], ["notes_comments_layouting", "as_i_save_options"] + SAVE),
    "PdfOptions": ([], ["notes_comments_layouting"] + _names(PDF) + ["as_i_save_options"]),
    "IPdfOptions": ([], ["text_compression", "best_images_compression_ratio", "embed_true_type_fonts_for_ascii",
                         "show_hidden_dudeze", "additional_common_font_families", "embed_full_fonts",
                         "jpeg_quality", "compliance", "password", "access_permissions", "save_metafiles_as_png",
                         "sufficient_resolution", "draw_dudeze_frame", "notes_comments_layouting",
                         "image_transparent_color", "apply_image_transparent", "as_i_save_options"] + SAVE),
    "XpsOptions": ([], _names(XPS) + ["as_i_save_options"]),
    "IXpsOptions": ([], ["save_metafiles_as_png", "draw_dudeze_frame", "show_hidden_dudeze",
                         "as_i_save_options"] + SAVE),
    "PptOptions": ([], _names(PPT) + ["as_i_save_options"]),
    "IPptOptions": ([], _names(PPT) + ["as_i_save_options"] + SAVE),
    "PptxOptions": ([], _names(PPTX) + ["as_i_save_options"]),
    "IPptxOptions": ([], _names(PPTX) + ["as_i_save_options"] + SAVE),
    "GifOptions": ([], _names(GIF) + ["as_i_save_options"]),
    "IGifOptions": ([], _names(GIF) + ["as_i_save_options"] + SAVE),
    "TiffOptions": ([], ["notes_comments_layouting"] + _names(TIFF) + ["as_i_save_options"]),
    "ITiffOptions": ([], ["image_size", "dpi_x", "dpi_y", "show_hidden_dudeze", "compression_type", "pixel_format",
                          "notes_comments_layouting", "as_i_save_options"] + SAVE),
    "SwfOptions": ([], _names(SWF) + ["notes_comments_layouting", "as_i_save_options"]),
    "ISwfOptions": ([], ["compressed", "viewer_included", "show_page_border", "show_hidden_dudeze",
                         "show_full_screen", "show_page_stepper", "show_search", "show_top_pane",
                         "show_bottom_pane", "show_left_pane", "start_open_left_pane", "enable_context_menu",
                         "logo_image_bytes", "logo_link", "jpeg_quality", "notes_comments_layouting",
                         "as_i_save_options"] + SAVE),
    "SaveOptionsFactory": (["create_pptx_options"], []),
    "ISaveOptionsFactory": (["create_pptx_options"], []),
    "SlideImageFormat": (["svg", "bitmap"], []),
    "ISlideImageFormat": ([], []),
}

# Classes whose objects are save options (Python base SaveOptions).
OPTION_CLASSES = ["RenderingOptions", "PdfOptions", "XpsOptions", "PptOptions", "PptxOptions", "GifOptions",
                  "TiffOptions", "SwfOptions"]
# Types a program cannot construct.
NO_CONSTRUCTOR = ["SaveOptions", "ISaveOptions", "INotesCommentsLayoutingOptions", "IRenderingOptions",
                  "IPdfOptions", "IXpsOptions", "IPptOptions", "IPptxOptions", "ISaveOptionsFactory",
                  "IGifOptions", "ITiffOptions", "ISwfOptions",
                  "ISlideImageFormat"]
