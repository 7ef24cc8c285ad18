"""Tables copied from the registration tables of the conversion namespaces
(export with web and xaml, import, lowcode, warnings): every type in the
order its namespace readies, registers and adds it, with its kind, Python
base and marker set; the enumerations in build order with their shim
classes and members (Python name, getsa_ delegate) in .NET order."""

# name, kind, Python base ("-": object), marker set ("-": none)
EXPORT_ROWS = """
EmbedAllFontsHtmlController class - IHtmlFormattingController
EmbeddedEotFontsHtmlController class - IEmbeddedEotFontsHtmlController,IHtmlFormattingController
EmbeddedWoffFontsHtmlController class - IEmbeddedWoffFontsHtmlController,IHtmlFormattingController
GifOptions class SaveOptions ISaveOptions,IGifOptions
Html5Options class SaveOptions ISaveOptions,IHtml5Options
HtmlFormatter class - IHtmlFormatter
HtmlGenerator class - IHtmlGenerator
HtmlOptions class SaveOptions ISaveOptions,IHtmlOptions
IEmbeddedEotFontsHtmlController interface - IHtmlFormattingController
IEmbeddedWoffFontsHtmlController interface - IHtmlFormattingController
IGifOptions interface - ISaveOptions
IHtml5Options interface - ISaveOptions
IHtmlFormatter interface - -
IHtmlFormattingController interface - -
IHtmlGenerator interface - -
IHtmlOptions interface - ISaveOptions
ILinkEmbedController interface - -
INotesCommentsLayoutingOptions interface - -
IPdfOptions interface - ISaveOptions
IPptOptions interface - ISaveOptions
IPptxOptions interface - ISaveOptions
IRenderingOptions interface - ISaveOptions
IResponsiveHtmlController interface - IHtmlFormattingController
ISVGOptions interface - ISaveOptions
ISaveOptions interface - -
ISaveOptionsFactory interface - -
ISlideImageFormat interface - -
ISvgShape interface - -
ISvgShapeAndTextFormattingController interface - ISvgShapeFormattingController
ISvgShapeFormattingController interface - -
ISvgTSpan interface - -
ISwfOptions interface - ISaveOptions
ITextToHtmlConversionOptions interface - -
ITiffOptions interface - ISaveOptions
IVideoPlayerHtmlController interface - IHtmlFormattingController,ISvgShapeFormattingController,ILinkEmbedController
IVideoPlayerHtmlControllerFactory interface - -
IXpsOptions interface - ISaveOptions
NotesCommentsLayoutingOptions class - INotesCommentsLayoutingOptions
PdfOptions class SaveOptions ISaveOptions,IPdfOptions
PptOptions class SaveOptions ISaveOptions,IPptOptions
PptxOptions class SaveOptions ISaveOptions,IPptxOptions
RenderingOptions class SaveOptions ISaveOptions,IRenderingOptions
ResponsiveHtmlController class - IResponsiveHtmlController,IHtmlFormattingController
SVGOptions class SaveOptions ISaveOptions,ISVGOptions
SaveOptions class - ISaveOptions
SaveOptionsFactory class - ISaveOptionsFactory
SlideImageFormat class - ISlideImageFormat
SvgShape class - ISvgShape
SvgTSpan class - ISvgTSpan
SwfOptions class SaveOptions ISaveOptions,ISwfOptions
TextToHtmlConversionOptions class - ITextToHtmlConversionOptions
TiffOptions class SaveOptions ISaveOptions,ITiffOptions
VideoPlayerHtmlController class - IVideoPlayerHtmlController,IHtmlFormattingController,ISvgShapeFormattingController,ILinkEmbedController
VideoPlayerHtmlControllerFactory class - IVideoPlayerHtmlControllerFactory
XpsOptions class SaveOptions ISaveOptions,IXpsOptions
"""

WEB_ROWS = """
IOutputFile interface - -
IOutputSaver interface - -
ITemplateEngine interface - -
Input class - -
Output class - -
OutputFile class - IOutputFile
Storage class - -
WebDocument class - -
WebDocumentOptions class - -
"""

XAML_ROWS = """
IXamlOptions interface - ISaveOptions
IXamlOutputSaver interface - -
XamlOptions class SaveOptions ISaveOptions,IXamlOptions
"""

IMPORT_ROWS = """
ExternalResourceResolver class - IExternalResourceResolver
HtmlExternalResolver class - IHtmlExternalResolver,IExternalResourceResolver
IExternalResourceResolver interface - -
IHtmlExternalResolver interface - IExternalResourceResolver
"""

LOWCODE_ROWS = """
Collect class - -
Compress class - -
Convert class - -
ForEach class - -
"""

WARNINGS_ROWS = """
IKnownIssueWarningInfo interface - IWarningInfo
INotImplementedWarningInfo interface - IWarningInfo
IObsoletePresLockingBehaviorWarningInfo interface - IWarningInfo
IPresentationSignedWarningInfo interface - IWarningInfo
IWarningCallback interface - -
IWarningInfo interface - -
"""

# enumeration: (shim class, [(Python name, .NET name of the getsa_ delegate)]), in build order
EXPORT_ENUMS = {
    'CommentsPositions': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_Comments_D216CAFF', [
        ('NONE', 'None'), ('BOTTOM', 'Bottom'), ('RIGHT', 'Right'),
    ]),
    'Conformance': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_Conforma_5581DFFE', [
        ('ECMA_376_2006', 'Ecma376_2006'), ('ISO_29500_2008_TRANSITIONAL', 'Iso29500_2008_Transitional'),
        ('ISO_29500_2008_STRICT', 'Iso29500_2008_Strict'),
    ]),
    'EmbedFontCharacters': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_EmbedFon_622FFB63', [
        ('ONLY_USED', 'OnlyUsed'), ('ALL', 'All'),
    ]),
    'ImagePixelFormat': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_ImagePix_74E373E0', [
        ('FORMAT_1BPP_INDEXED', 'Format1bppIndexed'), ('FORMAT_4BPP_INDEXED', 'Format4bppIndexed'),
        ('FORMAT_8BPP_INDEXED', 'Format8bppIndexed'), ('FORMAT_24BPP_RGB', 'Format24bppRgb'),
        ('FORMAT_32BPP_ARGB', 'Format32bppArgb'),
    ]),
    'LinkEmbedDecision': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_LinkEmbe_43E6DF09', [
        ('LINK', 'Link'), ('EMBED', 'Embed'), ('IGNORE', 'Ignore'),
    ]),
    'NotesPositions': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_NotesPos_6973CB68', [
        ('NONE', 'None'), ('BOTTOM_FULL', 'BottomFull'), ('BOTTOM_TRUNCATED', 'BottomTruncated'),
    ]),
    'PdfAccessPermissions': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_PdfAcces_BE005DFF', [
        ('NONE', 'None'), ('PRINT_DOCUMENT', 'PrintDocument'), ('MODIFY_CONTENT', 'ModifyContent'),
        ('COPY_TEXT_AND_GRAPHICS', 'CopyTextAndGraphics'), ('ADD_OR_MODIFY_FIELDS', 'AddOrModifyFields'),
        ('FILL_EXISTING_FIELDS', 'FillExistingFields'), ('EXTRACT_TEXT_AND_GRAPHICS', 'ExtractTextAndGraphics'),
        ('ASSEMBLE_DOCUMENT', 'AssembleDocument'), ('HIGH_QUALITY_PRINT', 'HighQualityPrint'),
    ]),
    'PdfCompliance': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_PdfCompl_9F702394', [
        ('PDF15', 'Pdf15'), ('PDF_A1B', 'PdfA1b'), ('PDF_A1A', 'PdfA1a'), ('PDF_UA', 'PdfUa'),
    ]),
    'PdfTextCompression': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_PdfTextC_09F19DE0', [
        ('NONE', 'None'), ('FLATE', 'Flate'),
    ]),
    'PicturesCompression': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_Pictures_71BF046A', [
        ('DPI330', 'Dpi330'), ('DPI220', 'Dpi220'), ('DPI150', 'Dpi150'), ('DPI96', 'Dpi96'), ('DPI72', 'Dpi72'),
        ('DOCUMENT_RESOLUTION', 'DocumentResolution'),
    ]),
    'SaveFormat': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_SaveForm_4A631DF7', [
        ('PPT', 'Ppt'), ('PDF', 'Pdf'), ('XPS', 'Xps'), ('PPTX', 'Pptx'), ('PPSX', 'Ppsx'), ('TIFF', 'Tiff'),
        ('ODP', 'Odp'), ('PPTM', 'Pptm'), ('PPSM', 'Ppsm'), ('POTX', 'Potx'), ('POTM', 'Potm'), ('HTML', 'Html'),
        ('SWF', 'Swf'), ('OTP', 'Otp'), ('PPS', 'Pps'), ('POT', 'Pot'), ('FODP', 'Fodp'), ('GIF', 'Gif'),
        ('HTML5', 'Html5'),
    ]),
    'SvgCoordinateUnit': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_SvgCoord_EEBB926A', [
        ('INCH', 'Inch'), ('CENTIMETER', 'Centimeter'), ('MILLIMETER', 'Millimeter'), ('POINT', 'Point'),
        ('PICA', 'Pica'), ('EM', 'Em'), ('EX', 'Ex'), ('PIXEL', 'Pixel'), ('PERCENT', 'Percent'),
    ]),
    'SvgEvent': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_SvgEvent_0699FDA7', [
        ('ON_FOCUS_IN', 'OnFocusIn'), ('ON_FOCUS_OUT', 'OnFocusOut'), ('ON_ACTIVATE', 'OnActivate'),
        ('ON_CLICK', 'OnClick'), ('ON_MOUSE_DOWN', 'OnMouseDown'), ('ON_MOUSE_UP', 'OnMouseUp'),
        ('ON_MOUSE_OVER', 'OnMouseOver'), ('ON_MOUSE_MOVE', 'OnMouseMove'), ('ON_MOUSE_OUT', 'OnMouseOut'),
        ('ON_LOAD', 'OnLoad'), ('ON_UNLOAD', 'OnUnload'), ('ON_ABORT', 'OnAbort'), ('ON_ERROR', 'OnError'),
        ('ON_RESIZE', 'OnResize'), ('ON_SCROLL', 'OnScroll'), ('ON_ZOOM', 'OnZoom'), ('ON_BEGIN', 'OnBegin'),
        ('ON_END', 'OnEnd'), ('ON_REPEAT', 'OnRepeat'),
    ]),
    'SvgExternalFontsHandling': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_SvgExter_C882EF21', [
        ('ADD_LINKS_TO_FONT_FILES', 'AddLinksToFontFiles'), ('EMBED', 'Embed'), ('VECTORIZE', 'Vectorize'),
    ]),
    'TextInheritanceLimit': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_TextInhe_1C702012', [
        ('ALL', 'All'), ('TEXT_BOX', 'TextBox'), ('PARAGRAPH_ONLY', 'ParagraphOnly'),
    ]),
    'TiffCompressionTypes': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_TiffComp_F09656EE', [
        ('DEFAULT', 'Default'), ('NONE', 'None'), ('CCITT3', 'CCITT3'), ('CCITT4', 'CCITT4'), ('LZW', 'LZW'),
        ('RLE', 'RLE'),
    ]),
}

WARNINGS_ENUMS = {
    'ReturnAction': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Warnings.WrpCs_ReturnAc_917CCA60', [
        ('CONTINUE', 'Continue'), ('ABORT', 'Abort'),
    ]),
    'WarningType': ('WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Warnings.WrpCs_WarningT_97C7E6C1', [
        ('SOURCE_FILE_CORRUPTION', 'SourceFileCorruption'), ('DATA_LOSS', 'DataLoss'),
        ('MAJOR_FORMATTING_LOSS', 'MajorFormattingLoss'), ('MINOR_FORMATTING_LOSS', 'MinorFormattingLoss'),
        ('COMPATIBILITY_ISSUE', 'CompatibilityIssue'), ('UNEXPECTED_CONTENT', 'UnexpectedContent'),
    ]),
}
