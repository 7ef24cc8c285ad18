"""Tables copied from the root registration rows of the presentation module:
per group, every row as it is listed (name, kind, marker set or None,
static installer or None); the Python bases the types are given; the
enumerations with their builders' hashes, widths and members (Python name,
.NET name) in .NET order."""

# name, kind, marker set ("-" for none), static installer
PRESENTATION_ROWS = """
BlobManagementOptions class IBlobManagementOptions
BrowsedAtKiosk class -
BrowsedByIndividual class -
BuildVersionInfo class - wrpPy_eypi_C04533B1_BuildVersionInfo
CommonSlideViewProperties class ICommonSlideViewProperties
DocumentProperties class IDocumentProperties
IBlobManagementOptions interface -
ICommonSlideViewProperties interface -
IDocumentProperties interface -
IInterruptionToken interface -
IInterruptionTokenSource interface -
ILoadOptions interface -
INormalViewProperties interface -
INormalViewRestoredProperties interface -
INotesSize interface -
IPresentation interface IPresentationComponent,_IDisposableWrapper
IPresentationComponent interface -
IPresentationFactory interface -
IPresentationInfo interface -
IProgressCallback interface -
IProtectionManager interface -
IResourceLoadingArgs interface -
IResourceLoadingCallback interface -
ISection interface -
ISectionCollection interface _IColWrapper,_IterableWrapper
ISectionSlideCollection interface _IColWrapper,_IterableWrapper
IDudezEize interface -
ISpreadsheetOptions interface -
IStreamWrapper interface _IDisposableWrapper
IStreamWrapperFactory interface -
IViewProperties interface -
InterruptionToken class IInterruptionToken wrpPy_eypi_FEA3D07D_InterruptionToken
InterruptionTokenSource class IInterruptionTokenSource
InvalidPasswordException class -
LoadOptions class ILoadOptions
NormalViewProperties class INormalViewProperties
NormalViewRestoredProperties class INormalViewRestoredProperties
NotesSize class INotesSize
OOXMLCorruptFileException class -
OOXMLException class -
OdpException class -
OdpReadException class -
PptCorruptFileException class -
PptEditException class -
PptException class -
PptReadException class -
PptUnsupportedFormatException class -
PptxCorruptFileException class -
PptxEditException class -
PptxException class -
PptxReadException class -
PptxUnsupportedFormatException class -
Presentation class IPresentation,IPresentationComponent,_IDisposableWrapper
PresentationFactory class IPresentationFactory wrpPy_eypi_78783576_PresentationFactory
PresentationInfo class IPresentationInfo
PresentedBySpeaker class -
ProtectionManager class IProtectionManager
Section class ISection
SectionCollection class ISectionCollection,_IColWrapper,_IterableWrapper
SectionSlideCollection class ISectionSlideCollection,_IColWrapper,_IterableWrapper
DudezEhowSettings class -
DudezEhowType class -
DudezEize class IDudezEize
DudezeRange class -
SpreadsheetOptions class ISpreadsheetOptions
StreamWrapper class IStreamWrapper,_IDisposableWrapper
StreamWrapperFactory class IStreamWrapperFactory
ViewProperties class IViewProperties
"""
SLIDES_ROWS = """
Background class IBackground,IFillParamSource,IPresentationComponent,ISlideComponent
BaseHandoutNotesSlideHeaderFooterManager class IBaseHandoutNotesSlideHeaderFooterManag,IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
BaseHeaderFooterManager class IBaseHeaderFooterManager
BaseSlide class IBaseSlide,IPresentationComponent,ISlideComponent,IThemeable
BaseSlideHeaderFooterManager class IBaseHeaderFooterManager
Comment class IComment
CommentAuthor class ICommentAuthor
CommentAuthorCollection class ICommentAuthorCollection,_IColWrapper,_IterableWrapper
CommentCollection class ICommentCollection,_IColWrapper,_IterableWrapper
GlobalLayoutSlideCollection class IGlobalLayoutSlideCollection,ILayoutSlideCollection,_IColWrapper,_IterableWrapper
IBackground interface IFillParamSource,IPresentationComponent,ISlideComponent
IBackgroundEffectiveData interface IFillParamSource
IBaseHandoutNotesSlideHeaderFooterManag interface IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
IBaseHeaderFooterManager interface -
IBaseSlide interface IPresentationComponent,ISlideComponent,IThemeable
IBaseSlideHeaderFooterManager interface IBaseHeaderFooterManager
IComment interface -
ICommentAuthor interface -
ICommentAuthorCollection interface _IColWrapper,_IterableWrapper
ICommentCollection interface _IColWrapper,_IterableWrapper
IGlobalLayoutSlideCollection interface ILayoutSlideCollection,_IColWrapper,_IterableWrapper
ILayoutSlide interface IBaseSlide,IOverrideThemeable,IPresentationComponent,ISlideComponent,IThemeable
ILayoutSlideCollection interface _IColWrapper,_IterableWrapper
ILayoutSlideHeaderFooterManager interface IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
IMasterHandoutSlide interface IBaseSlide,IMasterThemeable,IPresentationComponent,ISlideComponent,IThemeable
IMasterHandoutSlideHeaderFooterManager interface IBaseHandoutNotesSlideHeaderFooterManag,IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
IMasterHandoutSlideManager interface -
IMasterLayoutSlideCollection interface ILayoutSlideCollection,_IColWrapper,_IterableWrapper
IMasterNotesSlide interface IBaseSlide,IMasterThemeable,IPresentationComponent,ISlideComponent,IThemeable
IMasterNotesSlideHeaderFooterManager interface IBaseHandoutNotesSlideHeaderFooterManag,IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
IMasterNotesSlideManager interface -
IMasterSlide interface IBaseSlide,IMasterThemeable,IPresentationComponent,ISlideComponent,IThemeable
IMasterSlideCollection interface _IColWrapper,_IterableWrapper
IMasterSlideHeaderFooterManager interface IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
IModernComment interface IComment
INotesSlide interface IBaseSlide,IOverrideThemeable,IPresentationComponent,ISlideComponent,IThemeable
INotesSlideHeaderFooterManager interface IBaseHandoutNotesSlideHeaderFooterManag,IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
INotesSlideManager interface -
IPlaceholder interface -
IPresentationHeaderFooterManager interface IBaseHeaderFooterManager
ISlide interface IBaseSlide,IOverrideThemeable,IPresentationComponent,ISlideComponent,IThemeable
ISlideCollection interface _IColWrapper,_IterableWrapper
ISlideComponent interface IPresentationComponent
ISlideHeaderFooterManager interface IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager
IDudezEhowTransition interface -
LayoutSlide class IBaseSlide,ILayoutSlide,IOverrideThemeable,IPresentationComponent,ISlideComponent,IThemeable
LayoutSlideCollection class ILayoutSlideCollection,_IColWrapper,_IterableWrapper
LayoutSlideHeaderFooterManager class IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager,ILayoutSlideHeaderFooterManager
MasterHandoutSlide class IBaseSlide,IMasterHandoutSlide,IMasterThemeable,IPresentationComponent,ISlideComponent,IThemeable
MasterHandoutSlideHeaderFooterManager class IBaseHandoutNotesSlideHeaderFooterManag,IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager,IMasterHandoutSlideHeaderFooterManager
MasterLayoutSlideCollection class ILayoutSlideCollection,IMasterLayoutSlideCollection,_IColWrapper,_IterableWrapper
MasterNotesSlide class IBaseSlide,IMasterNotesSlide,IMasterThemeable,IPresentationComponent,ISlideComponent,IThemeable
MasterNotesSlideHeaderFooterManager class IBaseHandoutNotesSlideHeaderFooterManag,IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager,IMasterNotesSlideHeaderFooterManager
MasterSlide class IBaseSlide,IMasterSlide,IMasterThemeable,IPresentationComponent,ISlideComponent,IThemeable
MasterSlideCollection class IMasterSlideCollection,_IColWrapper,_IterableWrapper
MasterSlideHeaderFooterManager class IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager,IMasterSlideHeaderFooterManager
ModernComment class IComment,IModernComment
NotesSlide class IBaseSlide,INotesSlide,IOverrideThemeable,IPresentationComponent,ISlideComponent,IThemeable
NotesSlideHeaderFooterManager class IBaseHandoutNotesSlideHeaderFooterManag,IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager,INotesSlideHeaderFooterManager
NotesSlideManager class INotesSlideManager
Placeholder class IPlaceholder
PresentationHeaderFooterManager class IBaseHeaderFooterManager,IPresentationHeaderFooterManager
Slide class IBaseSlide,IOverrideThemeable,IPresentationComponent,ISlide,ISlideComponent,IThemeable
SlideCollection class ISlideCollection,_IColWrapper,_IterableWrapper
SlideHeaderFooterManager class IBaseHeaderFooterManager,IBaseSlideHeaderFooterManager,ISlideHeaderFooterManager
"""
SHAPES_ROWS = """
AdjustValue class IAdjustValue
AdjustValueCollection class IAdjustValueCollection,_IColWrapper,_IterableWrapper
AudioFrame class IAudioFrame,IGeometryShape,IHyperlinkContainer,IPictureFrame,IPresentationComponent,IShape,ISlideComponent
AutoShape class IAutoShape,IGeometryShape,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
AutoShapeLock class IAutoShapeLock,IBaseShapeLock
BaseShapeLock class IBaseShapeLock
Connector class IConnector,IGeometryShape,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
ConnectorLock class IBaseShapeLock,IConnectorLock
GeometryPath class IGeometryPath
GeometryShape class IGeometryShape,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
GraphicalObject class IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
GraphicalObjectLock class IBaseShapeLock,IGraphicalObjectLock
GroupShape class IGroupShape,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
GroupShapeLock class IBaseShapeLock,IGroupShapeLock
IAdjustValue interface -
IAdjustValueCollection interface _IColWrapper,_IterableWrapper
IAudioFrame interface IGeometryShape,IHyperlinkContainer,IPictureFrame,IPresentationComponent,IShape,ISlideComponent
IAutoShape interface IGeometryShape,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IAutoShapeLock interface IBaseShapeLock
IBaseShapeLock interface -
IConnector interface IGeometryShape,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IConnectorLock interface IBaseShapeLock
IGeometryPath interface -
IGeometryShape interface IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IGraphicalObject interface IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IGraphicalObjectLock interface IBaseShapeLock
IGroupShape interface IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IGroupShapeLock interface IBaseShapeLock
ILegacyDiagram interface IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IOleObjectFrame interface IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IPathSegment interface -
IPictureFrame interface IGeometryShape,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
IPictureFrameLock interface IBaseShapeLock
ISectionZoomFrame interface IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent,IZoomObject
IShape interface IHyperlinkContainer,IPresentationComponent,ISlideComponent
IShapeCollection interface _IColWrapper,_IterableWrapper
IShapeElement interface -
IShapeFrame interface -
IShapeStyle interface -
ISummaryZoomFrame interface IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
ISummaryZoomSection interface IGraphicalObject,IHyperlinkContainer,IPresentationComponent,ISectionZoomFrame,IShape,ISlideComponent,IZoomObject
ISummaryZoomSectionCollection interface _IColWrapper,_IterableWrapper
IVideoFrame interface IGeometryShape,IHyperlinkContainer,IPictureFrame,IPresentationComponent,IShape,ISlideComponent
IZoomFrame interface IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent,IZoomObject
IZoomObject interface IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
LegacyDiagram class IGraphicalObject,IHyperlinkContainer,ILegacyDiagram,IPresentationComponent,IShape,ISlideComponent
OleObjectFrame class IGraphicalObject,IHyperlinkContainer,IOleObjectFrame,IPresentationComponent,IShape,ISlideComponent
PathSegment class IPathSegment
PictureFrame class IGeometryShape,IHyperlinkContainer,IPictureFrame,IPresentationComponent,IShape,ISlideComponent
PictureFrameLock class IBaseShapeLock,IPictureFrameLock
SectionZoomFrame class IGraphicalObject,IHyperlinkContainer,IPresentationComponent,ISectionZoomFrame,IShape,ISlideComponent,IZoomObject
Shape class IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
ShapeCollection class IShapeCollection,_IColWrapper,_IterableWrapper
ShapeElement class IShapeElement
ShapeFrame class IShapeFrame
ShapeStyle class IShapeStyle
SummaryZoomFrame class IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent,ISummaryZoomFrame
SummaryZoomSection class IGraphicalObject,IHyperlinkContainer,IPresentationComponent,ISectionZoomFrame,IShape,ISlideComponent,ISummaryZoomSection,IZoomObject
SummaryZoomSectionCollection class ISummaryZoomSectionCollection,_IColWrapper,_IterableWrapper
VideoFrame class IGeometryShape,IHyperlinkContainer,IPictureFrame,IPresentationComponent,IShape,ISlideComponent,IVideoFrame
ZoomFrame class IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent,IZoomFrame,IZoomObject
ZoomObject class IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent,IZoomObject
"""
TEXT_ROWS = """
BasePortionFormat class IBasePortionFormat,IPresentationComponent,ISlideComponent
BulletFormat class IBulletFormat,IPresentationComponent,ISlideComponent
Field class IField,IPresentationComponent,ISlideComponent
FieldType class IFieldType wrpPy_eypi_88EF52DA_FieldType
FontData class IFontData
FontDataFactory class IFontDataFactory
FontFallBackRule class IFontFallBackRule
FontFallBackRulesCollection class IFontFallBackRulesCollection,_IColWrapper,_IterableWrapper
FontSources class IFontSources
FontSubstRule class IFontSubstRule
FontSubstRuleCollection class IFontSubstRuleCollection,_IColWrapper,_IterableWrapper
FontSubstitutionInfo class -
Fonts class IFonts
FontsLoader class IFontsLoader
FontsManager class IFontsManager
FormatFactory class IFormatFactory wrpPy_eypi_5D0B87F2_FormatFactory
Hyperlink class IHyperlink,IPresentationComponent,ISlideComponent wrpPy_eypi_3C9BE664_Hyperlink
HyperlinkManager class IHyperlinkManager
HyperlinkQueries class IHyperlinkQueries
IBasePortionFormat interface -
IBasePortionFormatEffectiveData interface -
IBulkTextFormattable interface -
IBulletFormat interface -
IBulletFormatEffectiveData interface -
IField interface IPresentationComponent,ISlideComponent
IFieldType interface -
IFontData interface -
IFontDataFactory interface -
IFontFallBackRule interface -
IFontFallBackRulesCollection interface _IColWrapper,_IterableWrapper
IFontSources interface -
IFontSubstRule interface -
IFontSubstRuleCollection interface _IColWrapper,_IterableWrapper
IFonts interface -
IFontsEffectiveData interface -
IFontsLoader interface -
IFontsManager interface -
IFormatFactory interface -
IHyperlink interface -
IHyperlinkContainer interface -
IHyperlinkManager interface -
IHyperlinkQueries interface -
IParagraph interface IPresentationComponent,ISlideComponent
IParagraphCollection interface IPresentationComponent,ISlideComponent,_IterableWrapper
IParagraphFactory interface -
IParagraphFormat interface -
IParagraphFormatEffectiveData interface -
IPortion interface IPresentationComponent,ISlideComponent
IPortionCollection interface _IterableWrapper
IPortionFactory interface -
IPortionFormat interface IBasePortionFormat,IHyperlinkContainer
IPortionFormatEffectiveData interface IBasePortionFormatEffectiveData
IPresentationText interface -
ISlideText interface -
ITab interface -
ITabCollection interface _IColWrapper,_IterableWrapper
ITabEffectiveData interface -
ITabFactory interface -
ITextFrame interface IPresentationComponent,ISlideComponent
ITextFrameFormat interface -
ITextFrameFormatEffectiveData interface -
ITextHighlightingOptions interface -
ITextStyle interface -
ITextStyleEffectiveData interface -
Paragraph class IParagraph,IPresentationComponent,ISlideComponent
ParagraphCollection class IParagraphCollection,IPresentationComponent,ISlideComponent,_IterableWrapper
ParagraphFactory class IParagraphFactory
ParagraphFormat class IChartParagraphFormat,IParagraphFormat,IPresentationComponent,ISlideComponent
Portion class IPortion,IPresentationComponent,ISlideComponent
PortionCollection class IPortionCollection,_IterableWrapper
PortionFactory class IPortionFactory
PortionFormat class IBasePortionFormat,IHyperlinkContainer,IPortionFormat,IPresentationComponent,ISlideComponent
PresentationText class IPresentationText
Tab class IPresentationComponent,ISlideComponent,ITab
TabCollection class ITabCollection,_IColWrapper,_IterableWrapper
TabFactory class ITabFactory
TextFrame class IPresentationComponent,ISlideComponent,ITextFrame
TextFrameFormat class IChartTextBlockFormat,IPresentationComponent,ISlideComponent,ITextFrameFormat
TextHighlightingOptions class ITextHighlightingOptions
TextStyle class IPresentationComponent,ISlideComponent,ITextStyle wrpPy_eypi_6883B281_TextStyle
"""
FORMATTING_ROWS = """
Backdrop3DScene class IBackdrop3DScene,IPresentationComponent,ISlideComponent
Camera class ICamera,IPresentationComponent,ISlideComponent
ColorFormat class IColorFormat,IFillParamSource,IPresentationComponent,ISlideComponent
ColorOperation class IColorOperation
ColorOperationCollection class IColorOperationCollection,_IColWrapper,_IterableWrapper
EffectFormat class IEffectFormat,IEffectParamSource,IPresentationComponent,ISlideComponent
FillFormat class IFillFormat,IFillParamSource,IPresentationComponent,ISlideComponent
GradientFormat class IFillParamSource,IGradientFormat,IPresentationComponent,ISlideComponent
GradientStop class IGradientStop,IPresentationComponent,ISlideComponent
GradientStopCollection class IGradientStopCollection,IPresentationComponent,ISlideComponent,_IColWrapper,_IterableWrapper
GradientStopCollectionEffectiveData class IGradientStopCollectionEffectiveData,_IColWrapper,_IterableWrapper
GradientStopEffectiveData class IGradientStopEffectiveData
IBackdrop3DScene interface -
ICamera interface -
ICameraEffectiveData interface -
IColorFormat interface IFillParamSource
IColorOperation interface -
IColorOperationCollection interface _IColWrapper,_IterableWrapper
IEffectFormat interface IEffectParamSource
IEffectFormatEffectiveData interface IEffectParamSource
IEffectParamSource interface -
IFillFormat interface IFillParamSource
IFillFormatEffectiveData interface IFillParamSource
IFillParamSource interface -
IGradientFormat interface IFillParamSource
IGradientFormatEffectiveData interface IFillParamSource
IGradientStop interface -
IGradientStopCollection interface _IColWrapper,_IterableWrapper
IGradientStopCollectionEffectiveData interface _IColWrapper,_IterableWrapper
IGradientStopEffectiveData interface -
ILightRig interface -
ILightRigEffectiveData interface -
ILineFillFormat interface IFillParamSource
ILineFillFormatEffectiveData interface IFillParamSource
ILineFormat interface ILineParamSource
ILineFormatEffectiveData interface ILineParamSource
ILineParamSource interface -
IPatternFormat interface -
IPatternFormatEffectiveData interface -
IPictureEffectiveData interface -
IPictureFillFormat interface IFillParamSource
IPictureFillFormatEffectiveData interface IFillParamSource
IShapeBevel interface -
IShapeBevelEffectiveData interface -
ISketchFormat interface -
ISketchFormatEffectiveData interface -
IDudezePicture interface IPresentationComponent,ISlideComponent
IThreeDFormat interface IThreeDParamSource
IThreeDFormatEffectiveData interface IThreeDParamSource
IThreeDParamSource interface -
LightRig class ILightRig,IPresentationComponent,ISlideComponent
LineFillFormat class IFillParamSource,ILineFillFormat,IPresentationComponent,ISlideComponent
LineFormat class ILineFormat,ILineParamSource,IPresentationComponent,ISlideComponent
PVIObject class IPresentationComponent,ISlideComponent
PatternFormat class IPatternFormat,IPresentationComponent,ISlideComponent
Picture class IPresentationComponent,ISlideComponent,IDudezePicture
PictureFillFormat class IFillParamSource,IPictureFillFormat,IPresentationComponent,ISlideComponent
ShapeBevel class IPresentationComponent,IShapeBevel,ISlideComponent
SketchFormat class IPresentationComponent,ISketchFormat,ISlideComponent
ThreeDFormat class IPresentationComponent,ISlideComponent,IThreeDFormat,IThreeDParamSource
"""
TABLES_MEDIA_ROWS = """
Audio class IAudio
AudioCollection class IAudioCollection,_IColWrapper,_IterableWrapper
Cell class ICell,IPresentationComponent,ISlideComponent
CellCollection class ICellCollection,IPresentationComponent,ISlideComponent,_IColWrapper,_IterableWrapper
CellFormat class ICellFormat,IPresentationComponent,ISlideComponent
Column class IBulkTextFormattable,ICellCollection,IColumn,IPresentationComponent,ISlideComponent,_IColWrapper,_IterableWrapper
ColumnCollection class IColumnCollection,_IColWrapper,_IterableWrapper
ColumnFormat class IColumnFormat
Control class IControl,IPresentationComponent,ISlideComponent
ControlCollection class IControlCollection,_IColWrapper,_IterableWrapper
ControlPropertiesCollection class IControlPropertiesCollection,_IterableWrapper
CustomData class ICustomData
CustomXmlPart class ICustomXmlPart
CustomXmlPartCollection class ICustomXmlPartCollection,_IColWrapper,_IterableWrapper
DigitalSignature class IDigitalSignature
DigitalSignatureCollection class IDigitalSignatureCollection,_IColWrapper,_IterableWrapper
IAnimationTimeLine interface -
IAudio interface -
IAudioCollection interface _IColWrapper,_IterableWrapper
IBaseTableFormatEffectiveData interface -
ICell interface IPresentationComponent,ISlideComponent
ICellCollection interface IPresentationComponent,ISlideComponent,_IColWrapper,_IterableWrapper
ICellFormat interface -
ICellFormatEffectiveData interface IBaseTableFormatEffectiveData
IColumn interface IBulkTextFormattable,ICellCollection,IPresentationComponent,ISlideComponent,_IColWrapper,_IterableWrapper
IColumnCollection interface _IColWrapper,_IterableWrapper
IColumnFormat interface -
IColumnFormatEffectiveData interface IBaseTableFormatEffectiveData
IControl interface IPresentationComponent,ISlideComponent
IControlCollection interface _IColWrapper,_IterableWrapper
IControlPropertiesCollection interface _IterableWrapper
ICustomData interface -
ICustomXmlPart interface -
ICustomXmlPartCollection interface _IColWrapper,_IterableWrapper
IDigitalSignature interface -
IDigitalSignatureCollection interface _IColWrapper,_IterableWrapper
IImageCollection interface _IColWrapper,_IterableWrapper
IImageWrapper interface _IDisposableWrapper
IImageWrapperFactory interface -
IOleEmbeddedDataInfo interface -
IPPImage interface -
IRow interface IBulkTextFormattable,ICellCollection,IPresentationComponent,ISlideComponent,_IColWrapper,_IterableWrapper
IRowCollection interface _IColWrapper,_IterableWrapper
IRowFormat interface -
IRowFormatEffectiveData interface IBaseTableFormatEffectiveData
ISvgImage interface -
ITable interface IBulkTextFormattable,IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent
ITableFormat interface -
ITableFormatEffectiveData interface IBaseTableFormatEffectiveData
ITagCollection interface _IColWrapper,_IterableWrapper
IVideo interface -
IVideoCollection interface _IColWrapper,_IterableWrapper
ImageCollection class IImageCollection,_IColWrapper,_IterableWrapper
ImageWrapper class IImageWrapper,_IDisposableWrapper
ImageWrapperFactory class IImageWrapperFactory
PPImage class IPPImage,_IDisposableWrapper
Row class IBulkTextFormattable,ICellCollection,IPresentationComponent,IRow,ISlideComponent,_IColWrapper,_IterableWrapper
RowCollection class IRowCollection,_IColWrapper,_IterableWrapper
RowFormat class IRowFormat
SvgImage class ISvgImage
Table class IBulkTextFormattable,IGraphicalObject,IHyperlinkContainer,IPresentationComponent,IShape,ISlideComponent,ITable
TableFormat class ITableFormat
TagCollection class ITagCollection,_IColWrapper,_IterableWrapper
Video class IVideo
VideoCollection class IVideoCollection,_IColWrapper,_IterableWrapper
"""

ROWS = [tuple(line.split(" ")) for group in (PRESENTATION_ROWS, SLIDES_ROWS, SHAPES_ROWS, TEXT_ROWS, FORMATTING_ROWS, TABLES_MEDIA_ROWS)
        for line in group.strip().splitlines()]

# The enumerations of each group, as listed.
PRESENTATION_ENUMS = """
LoadFormat PresentationLockingBehavior ResourceLoadingAction SlideOrientation DudezEizeScaleType
DudezEizeType SourceFormat SplitterBarStateType ViewType
"""
SLIDES_ENUMS = """
BackgroundType ModernCommentStatus Orientation PlaceholderSize PlaceholderType SlideLayoutType
"""
SHAPES_ENUMS = """
BlackWhiteMode PathCommandType PathFillModeType ShapeElementFillSource ShapeElementStrokeSource
ShapeThumbnailBounds ShapeType ShapesAlignmentType ZoomImageType ZoomLayout
"""
TEXT_ENUMS = """
BulletType FontAlignment FontCollectionIndex FontSubstCondition HyperlinkActionType
HyperlinkColorSource NullableBool NumberedBulletStyle TabAlignment TextAlignment TextAnchorType
TextAutofitType TextCapType TextExtractionArrangingMode TextShapeType TextStrikethroughType
TextUnderlineType TextVerticalOverflowType TextVerticalType
"""
FORMATTING_ENUMS = """
BevelPresetType CameraPresetType ColorSchemeIndex ColorStringFormat ColorTransformOperation
ColorType FillBlendMode FillType GradientDirection GradientShape LightRigPresetType
LightingDirection LineAlignment LineArrowheadLength LineArrowheadStyle LineArrowheadWidth
LineCapStyle LineDashStyle LineJoinStyle LineSketchType LineStyle MaterialPresetType PatternStyle
PictureFillMode PresetColor PresetShadowType RectangleAlignment SchemeColor SystemColor TileFlip
"""
TABLES_MEDIA_ENUMS = """
AudioPlayModePreset AudioVolumeMode ControlType LoadingStreamBehavior PPImageFormat PersistenceType
TableStylePreset VideoPlayModePreset
"""
ENUM_NAMES = [name for group in (PRESENTATION_ENUMS, SLIDES_ENUMS, SHAPES_ENUMS, TEXT_ENUMS, FORMATTING_ENUMS, TABLES_MEDIA_ENUMS) for name in group.split()]

BASES = {
    'OOXMLCorruptFileException': 'OOXMLException',
    'PptxException': 'OOXMLException',
    'PptxReadException': 'PptxException',
    'PptxEditException': 'PptxException',
    'PptxCorruptFileException': 'PptxReadException',
    'PptxUnsupportedFormatException': 'PptxReadException',
    'OdpReadException': 'OdpException',
    'PptReadException': 'PptException',
    'PptEditException': 'PptException',
    'PptCorruptFileException': 'PptReadException',
    'PptUnsupportedFormatException': 'PptReadException',
    'BrowsedAtKiosk': 'DudezEhowType',
    'BrowsedByIndividual': 'DudezEhowType',
    'PresentedBySpeaker': 'DudezEhowType',
    'Slide': 'BaseSlide',
    'LayoutSlide': 'BaseSlide',
    'MasterSlide': 'BaseSlide',
    'NotesSlide': 'BaseSlide',
    'MasterNotesSlide': 'BaseSlide',
    'MasterHandoutSlide': 'BaseSlide',
    'BaseSlideHeaderFooterManager': 'BaseHeaderFooterManager',
    'PresentationHeaderFooterManager': 'BaseHeaderFooterManager',
    'BaseHandoutNotesSlideHeaderFooterManager': 'BaseSlideHeaderFooterManager',
    'LayoutSlideHeaderFooterManager': 'BaseSlideHeaderFooterManager',
    'MasterSlideHeaderFooterManager': 'BaseSlideHeaderFooterManager',
    'SlideHeaderFooterManager': 'BaseSlideHeaderFooterManager',
    'NotesSlideHeaderFooterManager': 'BaseHandoutNotesSlideHeaderFooterManager',
    'MasterNotesSlideHeaderFooterManager': 'BaseHandoutNotesSlideHeaderFooterManager',
    'MasterHandoutSlideHeaderFooterManager': 'BaseHandoutNotesSlideHeaderFooterManager',
    'GlobalLayoutSlideCollection': 'LayoutSlideCollection',
    'MasterLayoutSlideCollection': 'LayoutSlideCollection',
    'ModernComment': 'Comment',
    'Background': 'PVIObject',
    'GeometryShape': 'Shape',
    'GraphicalObject': 'Shape',
    'GroupShape': 'Shape',
    'AutoShape': 'GeometryShape',
    'Connector': 'GeometryShape',
    'PictureFrame': 'GeometryShape',
    'AudioFrame': 'PictureFrame',
    'VideoFrame': 'PictureFrame',
    'LegacyDiagram': 'GraphicalObject',
    'OleObjectFrame': 'GraphicalObject',
    'SummaryZoomFrame': 'GraphicalObject',
    'ZoomObject': 'GraphicalObject',
    'SectionZoomFrame': 'ZoomObject',
    'ZoomFrame': 'ZoomObject',
    'SummaryZoomSection': 'SectionZoomFrame',
    'AutoShapeLock': 'BaseShapeLock',
    'ConnectorLock': 'BaseShapeLock',
    'GraphicalObjectLock': 'BaseShapeLock',
    'GroupShapeLock': 'BaseShapeLock',
    'PictureFrameLock': 'BaseShapeLock',
    'BasePortionFormat': 'PVIObject',
    'BulletFormat': 'PVIObject',
    'Hyperlink': 'PVIObject',
    'ParagraphFormat': 'PVIObject',
    'Tab': 'PVIObject',
    'TextFrameFormat': 'PVIObject',
    'TextStyle': 'PVIObject',
    'PortionFormat': 'BasePortionFormat',
    'Backdrop3DScene': 'PVIObject',
    'Camera': 'PVIObject',
    'ColorFormat': 'PVIObject',
    'EffectFormat': 'PVIObject',
    'FillFormat': 'PVIObject',
    'GradientFormat': 'PVIObject',
    'GradientStop': 'PVIObject',
    'GradientStopCollection': 'PVIObject',
    'LightRig': 'PVIObject',
    'LineFillFormat': 'PVIObject',
    'LineFormat': 'PVIObject',
    'PatternFormat': 'PVIObject',
    'PictureFillFormat': 'PVIObject',
    'ShapeBevel': 'PVIObject',
    'SketchFormat': 'PVIObject',
    'ThreeDFormat': 'PVIObject',
    'Column': 'CellCollection',
    'Row': 'CellCollection',
    'Table': 'GraphicalObject',
    'CellFormat': 'PVIObject',
}

# enumeration: (builder hash, width, [(Python member, .NET member)]), in .NET order
ENUMS = {
    'LoadFormat': ('B7BB240E', 'int32', [
        ('AUTO', 'Auto'), ('PPT', 'Ppt'), ('PPS', 'Pps'), ('PPTX', 'Pptx'), ('PPSX', 'Ppsx'), ('ODP', 'Odp'),
        ('POTX', 'Potx'), ('PPTM', 'Pptm'), ('PPSM', 'Ppsm'), ('POTM', 'Potm'), ('OTP', 'Otp'),
        ('PPT95', 'Ppt95'), ('POT', 'Pot'), ('FODP', 'Fodp'), ('UNKNOWN', 'Unknown'),
    ]),
    'PresentationLockingBehavior': ('E3EABDC6', 'int32', [
        ('LOAD_AND_RELEASE', 'LoadAndRelease'), ('KEEP_LOCKED', 'KeepLocked'),
    ]),
    'ResourceLoadingAction': ('787A6ECD', 'int32', [
        ('DEFAULT', 'Default'), ('SKIP', 'Skip'), ('USER_PROVIDED', 'UserProvided'),
    ]),
    'SlideOrientation': ('1B699C7E', 'int32', [
        ('LANDSCAPE', 'Landscape'), ('PORTRAIT', 'Portrait'),
    ]),
    'DudezEizeScaleType': ('A8744493', 'int32', [
        ('DO_NOT_SCALE', 'DoNotScale'), ('ENSURE_FIT', 'EnsureFit'), ('MAXIMIZE', 'Maximize'),
    ]),
    'DudezEizeType': ('A8A2E7C7', 'int32', [
        ('ON_SCREEN', 'OnScreen'), ('LETTER_PAPER', 'LetterPaper'), ('A4_PAPER', 'A4Paper'),
        ('SLIDE_35MM', 'Slide35mm'), ('OVERHEAD', 'Overhead'), ('BANNER', 'Banner'), ('CUSTOM', 'Custom'),
        ('LEDGER', 'Ledger'), ('A3_PAPER', 'A3Paper'), ('B4_ISO_PAPER', 'B4IsoPaper'),
        ('B5_ISO_PAPER', 'B5IsoPaper'), ('B4_JIS_PAPER', 'B4JisPaper'), ('B5_JIS_PAPER', 'B5JisPaper'),
        ('HAGAKI_CARD', 'HagakiCard'), ('ON_SCREEN_16X9', 'OnScreen16x9'),
        ('ON_SCREEN_16X10', 'OnScreen16x10'), ('WIDESCREEN', 'Widescreen'),
    ]),
    'SourceFormat': ('24E587A1', 'int32', [
        ('PPT', 'Ppt'), ('PPTX', 'Pptx'), ('ODP', 'Odp'),
    ]),
    'SplitterBarStateType': ('8DFEBD27', 'int32', [
        ('MINIMIZED', 'Minimized'), ('RESTORED', 'Restored'), ('MAXIMIZED', 'Maximized'),
    ]),
    'ViewType': ('5FFBC1B1', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('SLIDE_VIEW', 'SlideView'), ('SLIDE_MASTER_VIEW', 'SlideMasterView'),
        ('NOTES_VIEW', 'NotesView'), ('HANDOUT_VIEW', 'HandoutView'),
        ('NOTES_MASTER_VIEW', 'NotesMasterView'), ('OUTLINE_VIEW', 'OutlineView'),
        ('SLIDE_SORTER_VIEW', 'DudezEorterView'), ('SLIDE_THUMBNAIL_VIEW', 'SlideThumbnailView'),
    ]),
    'BackgroundType': ('B44653F4', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('THEMED', 'Themed'), ('OWN_BACKGROUND', 'OwnBackground'),
    ]),
    'ModernCommentStatus': ('DA784AB5', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('ACTIVE', 'Active'), ('RESOLVED', 'Resolved'), ('CLOSED', 'Closed'),
    ]),
    'Orientation': ('6C6A577E', 'int8', [
        ('HORIZONTAL', 'Horizontal'), ('VERTICAL', 'Vertical'),
    ]),
    'PlaceholderSize': ('6480E598', 'int8', [
        ('FULL', 'Full'), ('HALF', 'Half'), ('QUARTER', 'Quarter'),
    ]),
    'PlaceholderType': ('D9EA9E29', 'int8', [
        ('TITLE', 'Title'), ('BODY', 'Body'), ('CENTERED_TITLE', 'CenteredTitle'), ('SUBTITLE', 'Subtitle'),
        ('DATE_AND_TIME', 'DateAndTime'), ('SLIDE_NUMBER', 'SlideNumber'), ('FOOTER', 'Footer'),
        ('HEADER', 'Header'), ('OBJECT', 'Object'), ('CHART', 'Chart'), ('TABLE', 'Table'),
        ('CLIP_ART', 'ClipArt'), ('DIAGRAM', 'Diagram'), ('MEDIA', 'Media'), ('SLIDE_IMAGE', 'SlideImage'),
        ('PICTURE', 'Picture'),
    ]),
    'SlideLayoutType': ('E7DC9B99', 'int8', [
        ('CUSTOM', 'Custom'), ('TITLE', 'Title'), ('TEXT', 'Text'), ('TWO_COLUMN_TEXT', 'TwoColumnText'),
        ('TABLE', 'Table'), ('TEXT_AND_CHART', 'TextAndChart'), ('CHART_AND_TEXT', 'ChartAndText'),
        ('DIAGRAM', 'Diagram'), ('CHART', 'Chart'), ('TEXT_AND_CLIP_ART', 'TextAndClipArt'),
        ('CLIP_ART_AND_TEXT', 'ClipArtAndText'), ('TITLE_ONLY', 'TitleOnly'), ('BLANK', 'Blank'),
        ('TEXT_AND_OBJECT', 'TextAndObject'), ('OBJECT_AND_TEXT', 'ObjectAndText'), ('OBJECT', 'Object'),
        ('TITLE_AND_OBJECT', 'TitleAndObject'), ('TEXT_AND_MEDIA', 'TextAndMedia'),
        ('MEDIA_AND_TEXT', 'MediaAndText'), ('OBJECT_OVER_TEXT', 'ObjectOverText'),
        ('TEXT_OVER_OBJECT', 'TextOverObject'), ('TEXT_AND_TWO_OBJECTS', 'TextAndTwoObjects'),
        ('TWO_OBJECTS_AND_TEXT', 'TwoObjectsAndText'), ('TWO_OBJECTS_OVER_TEXT', 'TwoObjectsOverText'),
        ('FOUR_OBJECTS', 'FourObjects'), ('VERTICAL_TEXT', 'VerticalText'),
        ('CLIP_ART_AND_VERTICAL_TEXT', 'ClipArtAndVerticalText'),
        ('VERTICAL_TITLE_AND_TEXT', 'VerticalTitleAndText'),
        ('VERTICAL_TITLE_AND_TEXT_OVER_CHART', 'VerticalTitleAndTextOverChart'),
        ('TWO_OBJECTS', 'TwoObjects'), ('OBJECT_AND_TWO_OBJECT', 'ObjectAndTwoObject'),
        ('TWO_OBJECTS_AND_OBJECT', 'TwoObjectsAndObject'), ('SECTION_HEADER', 'SectionHeader'),
        ('TWO_TEXT_AND_TWO_OBJECTS', 'TwoTextAndTwoObjects'),
        ('TITLE_OBJECT_AND_CAPTION', 'TitleObjectAndCaption'), ('PICTURE_AND_CAPTION', 'PictureAndCaption'),
    ]),
    'BlackWhiteMode': ('899E034E', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('COLOR', 'Color'), ('AUTOMATIC', 'Automatic'), ('GRAY', 'Gray'),
        ('LIGHT_GRAY', 'LightGray'), ('INVERSE_GRAY', 'InverseGray'), ('GRAY_WHITE', 'GrayWhite'),
        ('BLACK_GRAY', 'BlackGray'), ('BLACK_WHITE', 'BlackWhite'), ('BLACK', 'Black'), ('WHITE', 'White'),
        ('HIDDEN', 'Hidden'),
    ]),
    'PathCommandType': ('C001960C', 'uint8', [
        ('CLOSE', 'Close'), ('MOVE_TO', 'MoveTo'), ('LINE_TO', 'LineTo'), ('ARC_TO', 'ArcTo'),
        ('QUAD_BEZIER_TO', 'QuadBezierTo'), ('CUBIC_BEZIER_TO', 'CubicBezierTo'),
    ]),
    'PathFillModeType': ('A319B35C', 'uint8', [
        ('NONE', 'None'), ('NORMAL', 'Normal'), ('LIGHTEN', 'Lighten'), ('LIGHTEN_LESS', 'LightenLess'),
        ('DARKEN', 'Darken'), ('DARKEN_LESS', 'DarkenLess'),
    ]),
    'ShapeElementFillSource': ('6985B8F8', 'uint8', [
        ('NO_FILL', 'NoFill'), ('SHAPE', 'Shape'), ('LIGHTEN', 'Lighten'), ('LIGHTEN_LESS', 'LightenLess'),
        ('DARKEN', 'Darken'), ('DARKEN_LESS', 'DarkenLess'),
    ]),
    'ShapeElementStrokeSource': ('AA1ED2DA', 'uint8', [
        ('NO_STROKE', 'NoStroke'), ('SHAPE', 'Shape'), ('OWN_STROKE', 'OwnStroke'),
    ]),
    'ShapeThumbnailBounds': ('084EE0B6', 'int32', [
        ('SLIDE', 'Slide'), ('SHAPE', 'Shape'), ('APPEARANCE', 'Appearance'),
    ]),
    'ShapeType': ('153A89A4', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('CUSTOM', 'Custom'), ('LINE', 'Line'),
        ('LINE_INVERSE', 'LineInverse'), ('TRIANGLE', 'Triangle'), ('RIGHT_TRIANGLE', 'RightTriangle'),
        ('RECTANGLE', 'Rectangle'), ('DIAMOND', 'Diamond'), ('PARALLELOGRAM', 'Parallelogram'),
        ('TRAPEZOID', 'Trapezoid'), ('NON_ISOSCELES_TRAPEZOID', 'NonIsoscelesTrapezoid'),
        ('PENTAGON', 'Pentagon'), ('HEXAGON', 'Hexagon'), ('HEPTAGON', 'Heptagon'), ('OCTAGON', 'Octagon'),
        ('DECAGON', 'Decagon'), ('DODECAGON', 'Dodecagon'), ('FOUR_POINTED_STAR', 'FourPointedStar'),
        ('FIVE_POINTED_STAR', 'FivePointedStar'), ('SIX_POINTED_STAR', 'SixPointedStar'),
        ('SEVEN_POINTED_STAR', 'SevenPointedStar'), ('EIGHT_POINTED_STAR', 'EightPointedStar'),
        ('TEN_POINTED_STAR', 'TenPointedStar'), ('TWELVE_POINTED_STAR', 'TwelvePointedStar'),
        ('SIXTEEN_POINTED_STAR', 'SixteenPointedStar'),
        ('TWENTY_FOUR_POINTED_STAR', 'TwentyFourPointedStar'),
        ('THIRTY_TWO_POINTED_STAR', 'ThirtyTwoPointedStar'),
        ('ROUND_CORNER_RECTANGLE', 'RoundCornerRectangle'),
        ('ONE_ROUND_CORNER_RECTANGLE', 'OneRoundCornerRectangle'),
        ('TWO_SAMESIDE_ROUND_CORNER_RECTANGLE', 'TwoSamesideRoundCornerRectangle'),
        ('TWO_DIAGONAL_ROUND_CORNER_RECTANGLE', 'TwoDiagonalRoundCornerRectangle'),
        ('ONE_SNIP_ONE_ROUND_CORNER_RECTANGLE', 'OneSnipOneRoundCornerRectangle'),
        ('ONE_SNIP_CORNER_RECTANGLE', 'OneSnipCornerRectangle'),
        ('TWO_SAMESIDE_SNIP_CORNER_RECTANGLE', 'TwoSamesideSnipCornerRectangle'),
        ('TWO_DIAGONAL_SNIP_CORNER_RECTANGLE', 'TwoDiagonalSnipCornerRectangle'), ('PLAQUE', 'Plaque'),
        ('ELLIPSE', 'Ellipse'), ('TEARDROP', 'Teardrop'), ('HOME_PLATE', 'HomePlate'),
        ('CHEVRON', 'Chevron'), ('PIE_WEDGE', 'PieWedge'), ('PIE', 'Pie'), ('BLOCK_ARC', 'BlockArc'),
        ('DONUT', 'Donut'), ('NO_SMOKING', 'NoSmoking'), ('RIGHT_ARROW', 'RightArrow'),
        ('LEFT_ARROW', 'LeftArrow'), ('UP_ARROW', 'UpArrow'), ('DOWN_ARROW', 'DownArrow'),
        ('STRIPED_RIGHT_ARROW', 'StripedRightArrow'), ('NOTCHED_RIGHT_ARROW', 'NotchedRightArrow'),
        ('BENT_UP_ARROW', 'BentUpArrow'), ('LEFT_RIGHT_ARROW', 'LeftRightArrow'),
        ('UP_DOWN_ARROW', 'UpDownArrow'), ('LEFT_UP_ARROW', 'LeftUpArrow'),
        ('LEFT_RIGHT_UP_ARROW', 'LeftRightUpArrow'), ('QUAD_ARROW', 'QuadArrow'),
        ('CALLOUT_LEFT_ARROW', 'CalloutLeftArrow'), ('CALLOUT_RIGHT_ARROW', 'CalloutRightArrow'),
        ('CALLOUT_UP_ARROW', 'CalloutUpArrow'), ('CALLOUT_DOWN_ARROW', 'CalloutDownArrow'),
        ('CALLOUT_LEFT_RIGHT_ARROW', 'CalloutLeftRightArrow'),
        ('CALLOUT_UP_DOWN_ARROW', 'CalloutUpDownArrow'), ('CALLOUT_QUAD_ARROW', 'CalloutQuadArrow'),
        ('BENT_ARROW', 'BentArrow'), ('U_TURN_ARROW', 'UTurnArrow'), ('CIRCULAR_ARROW', 'CircularArrow'),
        ('LEFT_CIRCULAR_ARROW', 'LeftCircularArrow'),
        ('LEFT_RIGHT_CIRCULAR_ARROW', 'LeftRightCircularArrow'), ('CURVED_RIGHT_ARROW', 'CurvedRightArrow'),
        ('CURVED_LEFT_ARROW', 'CurvedLeftArrow'), ('CURVED_UP_ARROW', 'CurvedUpArrow'),
        ('CURVED_DOWN_ARROW', 'CurvedDownArrow'), ('SWOOSH_ARROW', 'SwooshArrow'), ('CUBE', 'Cube'),
        ('CAN', 'Can'), ('LIGHTNING_BOLT', 'LightningBolt'), ('HEART', 'Heart'), ('SUN', 'Sun'),
        ('MOON', 'Moon'), ('SMILEY_FACE', 'SmileyFace'), ('IRREGULAR_SEAL1', 'IrregularSeal1'),
        ('IRREGULAR_SEAL2', 'IrregularSeal2'), ('FOLDED_CORNER', 'FoldedCorner'), ('BEVEL', 'Bevel'),
        ('FRAME', 'Frame'), ('HALF_FRAME', 'HalfFrame'), ('CORNER', 'Corner'),
        ('DIAGONAL_STRIPE', 'DiagonalStripe'), ('CHORD', 'Chord'), ('CURVED_ARC', 'CurvedArc'),
        ('LEFT_BRACKET', 'LeftBracket'), ('RIGHT_BRACKET', 'RightBracket'), ('LEFT_BRACE', 'LeftBrace'),
        ('RIGHT_BRACE', 'RightBrace'), ('BRACKET_PAIR', 'BracketPair'), ('BRACE_PAIR', 'BracePair'),
        ('STRAIGHT_CONNECTOR1', 'StraightConnector1'), ('BENT_CONNECTOR2', 'BentConnector2'),
        ('BENT_CONNECTOR3', 'BentConnector3'), ('BENT_CONNECTOR4', 'BentConnector4'),
        ('BENT_CONNECTOR5', 'BentConnector5'), ('CURVED_CONNECTOR2', 'CurvedConnector2'),
        ('CURVED_CONNECTOR3', 'CurvedConnector3'), ('CURVED_CONNECTOR4', 'CurvedConnector4'),
        ('CURVED_CONNECTOR5', 'CurvedConnector5'), ('CALLOUT1', 'Callout1'), ('CALLOUT2', 'Callout2'),
        ('CALLOUT3', 'Callout3'), ('CALLOUT_1_WITH_ACCENT', 'Callout1WithAccent'),
        ('CALLOUT_2_WITH_ACCENT', 'Callout2WithAccent'), ('CALLOUT_3_WITH_ACCENT', 'Callout3WithAccent'),
        ('CALLOUT_1_WITH_BORDER', 'Callout1WithBorder'), ('CALLOUT_2_WITH_BORDER', 'Callout2WithBorder'),
        ('CALLOUT_3_WITH_BORDER', 'Callout3WithBorder'),
        ('CALLOUT_1_WITH_BORDER_AND_ACCENT', 'Callout1WithBorderAndAccent'),
        ('CALLOUT_2_WITH_BORDER_AND_ACCENT', 'Callout2WithBorderAndAccent'),
        ('CALLOUT_3_WITH_BORDER_AND_ACCENT', 'Callout3WithBorderAndAccent'),
        ('CALLOUT_WEDGE_RECTANGLE', 'CalloutWedgeRectangle'),
        ('CALLOUT_WEDGE_ROUND_RECTANGLE', 'CalloutWedgeRoundRectangle'),
        ('CALLOUT_WEDGE_ELLIPSE', 'CalloutWedgeEllipse'), ('CALLOUT_CLOUD', 'CalloutCloud'),
        ('CLOUD', 'Cloud'), ('RIBBON', 'Ribbon'), ('RIBBON2', 'Ribbon2'),
        ('ELLIPSE_RIBBON', 'EllipseRibbon'), ('ELLIPSE_RIBBON2', 'EllipseRibbon2'),
        ('LEFT_RIGHT_RIBBON', 'LeftRightRibbon'), ('VERTICAL_SCROLL', 'VerticalScroll'),
        ('HORIZONTAL_SCROLL', 'HorizontalScroll'), ('WAVE', 'Wave'), ('DOUBLE_WAVE', 'DoubleWave'),
        ('PLUS', 'Plus'), ('PROCESS_FLOW', 'ProcessFlow'), ('DECISION_FLOW', 'DecisionFlow'),
        ('INPUT_OUTPUT_FLOW', 'InputOutputFlow'), ('PREDEFINED_PROCESS_FLOW', 'PredefinedProcessFlow'),
        ('INTERNAL_STORAGE_FLOW', 'InternalStorageFlow'), ('DOCUMENT_FLOW', 'DocumentFlow'),
        ('MULTI_DOCUMENT_FLOW', 'MultiDocumentFlow'), ('TERMINATOR_FLOW', 'TerminatorFlow'),
        ('PREPARATION_FLOW', 'PreparationFlow'), ('MANUAL_INPUT_FLOW', 'ManualInputFlow'),
        ('MANUAL_OPERATION_FLOW', 'ManualOperationFlow'), ('CONNECTOR_FLOW', 'ConnectorFlow'),
        ('PUNCHED_CARD_FLOW', 'PunchedCardFlow'), ('PUNCHED_TAPE_FLOW', 'PunchedTapeFlow'),
        ('SUMMING_JUNCTION_FLOW', 'SummingJunctionFlow'), ('OR_FLOW', 'OrFlow'),
        ('COLLATE_FLOW', 'CollateFlow'), ('SORT_FLOW', 'SortFlow'), ('EXTRACT_FLOW', 'ExtractFlow'),
        ('MERGE_FLOW', 'MergeFlow'), ('OFFLINE_STORAGE_FLOW', 'OfflineStorageFlow'),
        ('ONLINE_STORAGE_FLOW', 'OnlineStorageFlow'), ('MAGNETIC_TAPE_FLOW', 'MagneticTapeFlow'),
        ('MAGNETIC_DISK_FLOW', 'MagneticDiskFlow'), ('MAGNETIC_DRUM_FLOW', 'MagneticDrumFlow'),
        ('DISPLAY_FLOW', 'DisplayFlow'), ('DELAY_FLOW', 'DelayFlow'),
        ('ALTERNATE_PROCESS_FLOW', 'AlternateProcessFlow'),
        ('OFF_PAGE_CONNECTOR_FLOW', 'OffPageConnectorFlow'), ('BLANK_BUTTON', 'BlankButton'),
        ('HOME_BUTTON', 'HomeButton'), ('HELP_BUTTON', 'HelpButton'),
        ('INFORMATION_BUTTON', 'InformationButton'), ('FORWARD_OR_NEXT_BUTTON', 'ForwardOrNextButton'),
        ('BACK_OR_PREVIOUS_BUTTON', 'BackOrPreviousButton'), ('END_BUTTON', 'EndButton'),
        ('BEGINNING_BUTTON', 'BeginningButton'), ('RETURN_BUTTON', 'ReturnButton'),
        ('DOCUMENT_BUTTON', 'DocumentButton'), ('SOUND_BUTTON', 'SoundButton'),
        ('MOVIE_BUTTON', 'MovieButton'), ('GEAR6', 'Gear6'), ('GEAR9', 'Gear9'), ('FUNNEL', 'Funnel'),
        ('PLUS_MATH', 'PlusMath'), ('MINUS_MATH', 'MinusMath'), ('MULTIPLY_MATH', 'MultiplyMath'),
        ('DIVIDE_MATH', 'DivideMath'), ('EQUAL_MATH', 'EqualMath'), ('NOT_EQUAL_MATH', 'NotEqualMath'),
        ('CORNER_TABS', 'CornerTabs'), ('SQUARE_TABS', 'SquareTabs'), ('PLAQUE_TABS', 'PlaqueTabs'),
        ('CHART_X', 'ChartX'), ('CHART_STAR', 'ChartStar'), ('CHART_PLUS', 'ChartPlus'),
    ]),
    'ShapesAlignmentType': ('41C772B4', 'int32', [
        ('ALIGN_LEFT', 'AlignLeft'), ('ALIGN_RIGHT', 'AlignRight'), ('ALIGN_CENTER', 'AlignCenter'),
        ('ALIGN_TOP', 'AlignTop'), ('ALIGN_MIDDLE', 'AlignMiddle'), ('ALIGN_BOTTOM', 'AlignBottom'),
        ('DISTRIBUTE_HORIZONTALLY', 'DistributeHorizontally'),
        ('DISTRIBUTE_VERTICALLY', 'DistributeVertically'),
    ]),
    'ZoomImageType': ('42E27EB0', 'int32', [
        ('PREVIEW', 'Preview'), ('COVER', 'Cover'),
    ]),
    'ZoomLayout': ('C7D7815A', 'int32', [
        ('GRID_LAYOUT', 'GridLayout'), ('FIXED_LAYOUT', 'FixedLayout'),
    ]),
    'BulletType': ('9CFC579A', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('SYMBOL', 'Symbol'), ('NUMBERED', 'Numbered'),
        ('PICTURE', 'Picture'),
    ]),
    'FontAlignment': ('CE962980', 'int32', [
        ('DEFAULT', 'Default'), ('AUTOMATIC', 'Automatic'), ('TOP', 'Top'), ('CENTER', 'Center'),
        ('BOTTOM', 'Bottom'), ('BASELINE', 'Baseline'),
    ]),
    'FontCollectionIndex': ('71434BF3', 'uint8', [
        ('NONE', 'None'), ('MINOR', 'Minor'), ('MAJOR', 'Major'),
    ]),
    'FontSubstCondition': ('09F66D67', 'int32', [
        ('WHEN_INACCESSIBLE', 'WhenInaccessible'), ('ALWAYS', 'Always'),
    ]),
    'HyperlinkActionType': ('6A79D533', 'int32', [
        ('UNKNOWN', 'Unknown'), ('NO_ACTION', 'NoAction'), ('HYPERLINK', 'Hyperlink'),
        ('JUMP_FIRST_SLIDE', 'JumpFirstSlide'), ('JUMP_PREVIOUS_SLIDE', 'JumpPreviousSlide'),
        ('JUMP_NEXT_SLIDE', 'JumpNextSlide'), ('JUMP_LAST_SLIDE', 'JumpLastSlide'),
        ('JUMP_END_SHOW', 'JumpEndShow'), ('JUMP_LAST_VIEWED_SLIDE', 'JumpLastViewedSlide'),
        ('JUMP_SPECIFIC_SLIDE', 'JumpSpecificSlide'), ('START_CUSTOM_SLIDE_SHOW', 'StartCustomSlideShow'),
        ('OPEN_FILE', 'OpenFile'), ('OPEN_PRESENTATION', 'OpenPresentation'),
        ('START_STOP_MEDIA', 'StartStopMedia'), ('START_MACRO', 'StartMacro'),
        ('START_PROGRAM', 'StartProgram'),
    ]),
    'HyperlinkColorSource': ('E4C01794', 'int32', [
        ('STYLES', 'Styles'), ('PORTION_FORMAT', 'PortionFormat'),
    ]),
    'NullableBool': ('2D10F2A2', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('FALSE', 'False'), ('TRUE', 'True'),
    ]),
    'NumberedBulletStyle': ('2131048C', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('BULLET_ALPHA_LC_PERIOD', 'BulletAlphaLCPeriod'),
        ('BULLET_ALPHA_UC_PERIOD', 'BulletAlphaUCPeriod'),
        ('BULLET_ARABIC_PAREN_RIGHT', 'BulletArabicParenRight'),
        ('BULLET_ARABIC_PERIOD', 'BulletArabicPeriod'),
        ('BULLET_ROMAN_LC_PAREN_BOTH', 'BulletRomanLCParenBoth'),
        ('BULLET_ROMAN_LC_PAREN_RIGHT', 'BulletRomanLCParenRight'),
        ('BULLET_ROMAN_LC_PERIOD', 'BulletRomanLCPeriod'), ('BULLET_ROMAN_UC_PERIOD', 'BulletRomanUCPeriod'),
        ('BULLET_ALPHA_LC_PAREN_BOTH', 'BulletAlphaLCParenBoth'),
        ('BULLET_ALPHA_LC_PAREN_RIGHT', 'BulletAlphaLCParenRight'),
        ('BULLET_ALPHA_UC_PAREN_BOTH', 'BulletAlphaUCParenBoth'),
        ('BULLET_ALPHA_UC_PAREN_RIGHT', 'BulletAlphaUCParenRight'),
        ('BULLET_ARABIC_PAREN_BOTH', 'BulletArabicParenBoth'), ('BULLET_ARABIC_PLAIN', 'BulletArabicPlain'),
        ('BULLET_ROMAN_UC_PAREN_BOTH', 'BulletRomanUCParenBoth'),
        ('BULLET_ROMAN_UC_PAREN_RIGHT', 'BulletRomanUCParenRight'),
        ('BULLET_SIMP_CHIN_PLAIN', 'BulletSimpChinPlain'),
        ('BULLET_SIMP_CHIN_PERIOD', 'BulletSimpChinPeriod'),
        ('BULLET_CIRCLE_NUM_DB_PLAIN', 'BulletCircleNumDBPlain'),
        ('BULLET_CIRCLE_NUM_WD_WHITE_PLAIN', 'BulletCircleNumWDWhitePlain'),
        ('BULLET_CIRCLE_NUM_WD_BLACK_PLAIN', 'BulletCircleNumWDBlackPlain'),
        ('BULLET_TRAD_CHIN_PLAIN', 'BulletTradChinPlain'),
        ('BULLET_TRAD_CHIN_PERIOD', 'BulletTradChinPeriod'),
        ('BULLET_ARABIC_ALPHA_DASH', 'BulletArabicAlphaDash'),
        ('BULLET_ARABIC_ABJAD_DASH', 'BulletArabicAbjadDash'),
        ('BULLET_HEBREW_ALPHA_DASH', 'BulletHebrewAlphaDash'),
        ('BULLET_KANJI_KOREAN_PLAIN', 'BulletKanjiKoreanPlain'),
        ('BULLET_KANJI_KOREAN_PERIOD', 'BulletKanjiKoreanPeriod'),
        ('BULLET_ARABIC_DB_PLAIN', 'BulletArabicDBPlain'),
        ('BULLET_ARABIC_DB_PERIOD', 'BulletArabicDBPeriod'),
        ('BULLET_THAI_ALPHA_PERIOD', 'BulletThaiAlphaPeriod'),
        ('BULLET_THAI_ALPHA_PAREN_RIGHT', 'BulletThaiAlphaParenRight'),
        ('BULLET_THAI_ALPHA_PAREN_BOTH', 'BulletThaiAlphaParenBoth'),
        ('BULLET_THAI_NUM_PERIOD', 'BulletThaiNumPeriod'),
        ('BULLET_THAI_NUM_PAREN_RIGHT', 'BulletThaiNumParenRight'),
        ('BULLET_THAI_NUM_PAREN_BOTH', 'BulletThaiNumParenBoth'),
        ('BULLET_HINDI_ALPHA_PERIOD', 'BulletHindiAlphaPeriod'),
        ('BULLET_HINDI_NUM_PERIOD', 'BulletHindiNumPeriod'),
        ('BULLET_KANJI_SIMP_CHIN_DB_PERIOD', 'BulletKanjiSimpChinDBPeriod'),
        ('BULLET_HINDI_NUM_PAREN_RIGHT', 'BulletHindiNumParenRight'),
        ('BULLET_HINDI_ALPHA_1_PERIOD', 'BulletHindiAlpha1Period'),
    ]),
    'TabAlignment': ('52249E65', 'int32', [
        ('LEFT', 'Left'), ('CENTER', 'Center'), ('RIGHT', 'Right'), ('DECIMAL', 'Decimal'),
    ]),
    'TextAlignment': ('7091721C', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('LEFT', 'Left'), ('CENTER', 'Center'), ('RIGHT', 'Right'),
        ('JUSTIFY', 'Justify'), ('JUSTIFY_LOW', 'JustifyLow'), ('DISTRIBUTED', 'Distributed'),
    ]),
    'TextAnchorType': ('6E70A9D9', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('TOP', 'Top'), ('CENTER', 'Center'), ('BOTTOM', 'Bottom'),
        ('JUSTIFIED', 'Justified'), ('DISTRIBUTED', 'Distributed'),
    ]),
    'TextAutofitType': ('53D0D798', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('NORMAL', 'Normal'), ('SHAPE', 'Shape'),
    ]),
    'TextCapType': ('45F3FC82', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('SMALL', 'Small'), ('ALL', 'All'),
    ]),
    'TextExtractionArrangingMode': ('183E879D', 'int32', [
        ('UNARRANGED', 'Unarranged'), ('ARRANGED', 'Arranged'),
    ]),
    'TextShapeType': ('8844D58F', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('PLAIN', 'Plain'), ('STOP', 'Stop'),
        ('TRIANGLE', 'Triangle'), ('TRIANGLE_INVERTED', 'TriangleInverted'), ('CHEVRON', 'Chevron'),
        ('CHEVRON_INVERTED', 'ChevronInverted'), ('RING_INSIDE', 'RingInside'),
        ('RING_OUTSIDE', 'RingOutside'), ('ARCH_UP', 'ArchUp'), ('ARCH_DOWN', 'ArchDown'),
        ('CIRCLE', 'Circle'), ('BUTTON', 'Button'), ('ARCH_UP_POUR', 'ArchUpPour'),
        ('ARCH_DOWN_POUR', 'ArchDownPour'), ('CIRCLE_POUR', 'CirclePour'), ('BUTTON_POUR', 'ButtonPour'),
        ('CURVE_UP', 'CurveUp'), ('CURVE_DOWN', 'CurveDown'), ('CAN_UP', 'CanUp'), ('CAN_DOWN', 'CanDown'),
        ('WAVE1', 'Wave1'), ('WAVE2', 'Wave2'), ('DOUBLE_WAVE1', 'DoubleWave1'), ('WAVE4', 'Wave4'),
        ('INFLATE', 'Inflate'), ('DEFLATE', 'Deflate'), ('INFLATE_BOTTOM', 'InflateBottom'),
        ('DEFLATE_BOTTOM', 'DeflateBottom'), ('INFLATE_TOP', 'InflateTop'), ('DEFLATE_TOP', 'DeflateTop'),
        ('DEFLATE_INFLATE', 'DeflateInflate'), ('DEFLATE_INFLATE_DEFLATE', 'DeflateInflateDeflate'),
        ('FADE_RIGHT', 'FadeRight'), ('FADE_LEFT', 'FadeLeft'), ('FADE_UP', 'FadeUp'),
        ('FADE_DOWN', 'FadeDown'), ('SLANT_UP', 'SlantUp'), ('SLANT_DOWN', 'SlantDown'),
        ('CASCADE_UP', 'CascadeUp'), ('CASCADE_DOWN', 'CascadeDown'), ('CUSTOM', 'Custom'),
    ]),
    'TextStrikethroughType': ('0EC22A62', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('SINGLE', 'Single'), ('DOUBLE', 'Double'),
    ]),
    'TextUnderlineType': ('41DC38A1', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('WORDS', 'Words'), ('SINGLE', 'Single'),
        ('DOUBLE', 'Double'), ('HEAVY', 'Heavy'), ('DOTTED', 'Dotted'), ('HEAVY_DOTTED', 'HeavyDotted'),
        ('DASHED', 'Dashed'), ('HEAVY_DASHED', 'HeavyDashed'), ('LONG_DASHED', 'LongDashed'),
        ('HEAVY_LONG_DASHED', 'HeavyLongDashed'), ('DOT_DASH', 'DotDash'),
        ('HEAVY_DOT_DASH', 'HeavyDotDash'), ('DOT_DOT_DASH', 'DotDotDash'),
        ('HEAVY_DOT_DOT_DASH', 'HeavyDotDotDash'), ('WAVY', 'Wavy'), ('HEAVY_WAVY', 'HeavyWavy'),
        ('DOUBLE_WAVY', 'DoubleWavy'),
    ]),
    'TextVerticalOverflowType': ('D17B5A9D', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('OVERFLOW', 'Overflow'), ('ELLIPSIS', 'Ellipsis'), ('CLIP', 'Clip'),
    ]),
    'TextVerticalType': ('A5B66CE9', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('HORIZONTAL', 'Horizontal'), ('VERTICAL', 'Vertical'),
        ('VERTICAL270', 'Vertical270'), ('WORD_ART_VERTICAL', 'WordArtVertical'),
        ('EAST_ASIAN_VERTICAL', 'EastAsianVertical'), ('MONGOLIAN_VERTICAL', 'MongolianVertical'),
        ('WORD_ART_VERTICAL_RIGHT_TO_LEFT', 'WordArtVerticalRightToLeft'),
    ]),
    'BevelPresetType': ('F75D5DE6', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('ANGLE', 'Angle'), ('ART_DECO', 'ArtDeco'), ('CIRCLE', 'Circle'),
        ('CONVEX', 'Convex'), ('COOL_SLANT', 'CoolSlant'), ('CROSS', 'Cross'), ('DIVOT', 'Divot'),
        ('HARD_EDGE', 'HardEdge'), ('RELAXED_INSET', 'RelaxedInset'), ('RIBLET', 'Riblet'),
        ('SLOPE', 'Slope'), ('SOFT_ROUND', 'SoftRound'),
    ]),
    'CameraPresetType': ('1E6A92F8', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('ISOMETRIC_BOTTOM_DOWN', 'IsometricBottomDown'),
        ('ISOMETRIC_BOTTOM_UP', 'IsometricBottomUp'), ('ISOMETRIC_LEFT_DOWN', 'IsometricLeftDown'),
        ('ISOMETRIC_LEFT_UP', 'IsometricLeftUp'), ('ISOMETRIC_OFF_AXIS_1_LEFT', 'IsometricOffAxis1Left'),
        ('ISOMETRIC_OFF_AXIS_1_RIGHT', 'IsometricOffAxis1Right'),
        ('ISOMETRIC_OFF_AXIS_1_TOP', 'IsometricOffAxis1Top'),
        ('ISOMETRIC_OFF_AXIS_2_LEFT', 'IsometricOffAxis2Left'),
        ('ISOMETRIC_OFF_AXIS_2_RIGHT', 'IsometricOffAxis2Right'),
        ('ISOMETRIC_OFF_AXIS_2_TOP', 'IsometricOffAxis2Top'),
        ('ISOMETRIC_OFF_AXIS_3_BOTTOM', 'IsometricOffAxis3Bottom'),
        ('ISOMETRIC_OFF_AXIS_3_LEFT', 'IsometricOffAxis3Left'),
        ('ISOMETRIC_OFF_AXIS_3_RIGHT', 'IsometricOffAxis3Right'),
        ('ISOMETRIC_OFF_AXIS_4_BOTTOM', 'IsometricOffAxis4Bottom'),
        ('ISOMETRIC_OFF_AXIS_4_LEFT', 'IsometricOffAxis4Left'),
        ('ISOMETRIC_OFF_AXIS_4_RIGHT', 'IsometricOffAxis4Right'),
        ('ISOMETRIC_RIGHT_DOWN', 'IsometricRightDown'), ('ISOMETRIC_RIGHT_UP', 'IsometricRightUp'),
        ('ISOMETRIC_TOP_DOWN', 'IsometricTopDown'), ('ISOMETRIC_TOP_UP', 'IsometricTopUp'),
        ('LEGACY_OBLIQUE_BOTTOM', 'LegacyObliqueBottom'),
        ('LEGACY_OBLIQUE_BOTTOM_LEFT', 'LegacyObliqueBottomLeft'),
        ('LEGACY_OBLIQUE_BOTTOM_RIGHT', 'LegacyObliqueBottomRight'),
        ('LEGACY_OBLIQUE_FRONT', 'LegacyObliqueFront'), ('LEGACY_OBLIQUE_LEFT', 'LegacyObliqueLeft'),
        ('LEGACY_OBLIQUE_RIGHT', 'LegacyObliqueRight'), ('LEGACY_OBLIQUE_TOP', 'LegacyObliqueTop'),
        ('LEGACY_OBLIQUE_TOP_LEFT', 'LegacyObliqueTopLeft'),
        ('LEGACY_OBLIQUE_TOP_RIGHT', 'LegacyObliqueTopRight'),
        ('LEGACY_PERSPECTIVE_BOTTOM', 'LegacyPerspectiveBottom'),
        ('LEGACY_PERSPECTIVE_BOTTOM_LEFT', 'LegacyPerspectiveBottomLeft'),
        ('LEGACY_PERSPECTIVE_BOTTOM_RIGHT', 'LegacyPerspectiveBottomRight'),
        ('LEGACY_PERSPECTIVE_FRONT', 'LegacyPerspectiveFront'),
        ('LEGACY_PERSPECTIVE_LEFT', 'LegacyPerspectiveLeft'),
        ('LEGACY_PERSPECTIVE_RIGHT', 'LegacyPerspectiveRight'),
        ('LEGACY_PERSPECTIVE_TOP', 'LegacyPerspectiveTop'),
        ('LEGACY_PERSPECTIVE_TOP_LEFT', 'LegacyPerspectiveTopLeft'),
        ('LEGACY_PERSPECTIVE_TOP_RIGHT', 'LegacyPerspectiveTopRight'), ('OBLIQUE_BOTTOM', 'ObliqueBottom'),
        ('OBLIQUE_BOTTOM_LEFT', 'ObliqueBottomLeft'), ('OBLIQUE_BOTTOM_RIGHT', 'ObliqueBottomRight'),
        ('OBLIQUE_LEFT', 'ObliqueLeft'), ('OBLIQUE_RIGHT', 'ObliqueRight'), ('OBLIQUE_TOP', 'ObliqueTop'),
        ('OBLIQUE_TOP_LEFT', 'ObliqueTopLeft'), ('OBLIQUE_TOP_RIGHT', 'ObliqueTopRight'),
        ('ORTHOGRAPHIC_FRONT', 'OrthographicFront'), ('PERSPECTIVE_ABOVE', 'PerspectiveAbove'),
        ('PERSPECTIVE_ABOVE_LEFT_FACING', 'PerspectiveAboveLeftFacing'),
        ('PERSPECTIVE_ABOVE_RIGHT_FACING', 'PerspectiveAboveRightFacing'),
        ('PERSPECTIVE_BELOW', 'PerspectiveBelow'),
        ('PERSPECTIVE_CONTRASTING_LEFT_FACING', 'PerspectiveContrastingLeftFacing'),
        ('PERSPECTIVE_CONTRASTING_RIGHT_FACING', 'PerspectiveContrastingRightFacing'),
        ('PERSPECTIVE_FRONT', 'PerspectiveFront'),
        ('PERSPECTIVE_HEROIC_EXTREME_LEFT_FACING', 'PerspectiveHeroicExtremeLeftFacing'),
        ('PERSPECTIVE_HEROIC_EXTREME_RIGHT_FACING', 'PerspectiveHeroicExtremeRightFacing'),
        ('PERSPECTIVE_HEROIC_LEFT_FACING', 'PerspectiveHeroicLeftFacing'),
        ('PERSPECTIVE_HEROIC_RIGHT_FACING', 'PerspectiveHeroicRightFacing'),
        ('PERSPECTIVE_LEFT', 'PerspectiveLeft'), ('PERSPECTIVE_RELAXED', 'PerspectiveRelaxed'),
        ('PERSPECTIVE_RELAXED_MODERATELY', 'PerspectiveRelaxedModerately'),
        ('PERSPECTIVE_RIGHT', 'PerspectiveRight'),
    ]),
    'ColorSchemeIndex': ('B4DCF433', 'uint8', [
        ('DARK1', 'Dark1'), ('LIGHT1', 'Light1'), ('DARK2', 'Dark2'), ('LIGHT2', 'Light2'),
        ('ACCENT1', 'Accent1'), ('ACCENT2', 'Accent2'), ('ACCENT3', 'Accent3'), ('ACCENT4', 'Accent4'),
        ('ACCENT5', 'Accent5'), ('ACCENT6', 'Accent6'), ('HYPERLINK', 'Hyperlink'),
        ('FOLLOWED_HYPERLINK', 'FollowedHyperlink'),
    ]),
    'ColorStringFormat': ('B9BFD2D3', 'int32', [
        ('VML', 'Vml'),
    ]),
    'ColorTransformOperation': ('F6100AAA', 'int32', [
        ('TINT', 'Tint'), ('SHADE', 'Shade'), ('COMPLEMENT', 'Complement'), ('INVERSE', 'Inverse'),
        ('GRAYSCALE', 'Grayscale'), ('SET_ALPHA', 'SetAlpha'), ('ADD_ALPHA', 'AddAlpha'),
        ('MULTIPLY_ALPHA', 'MultiplyAlpha'), ('SET_HUE', 'SetHue'), ('ADD_HUE', 'AddHue'),
        ('MULTIPLY_HUE', 'MultiplyHue'), ('SET_SATURATION', 'SetSaturation'),
        ('ADD_SATURATION', 'AddSaturation'), ('MULTIPLY_SATURATION', 'MultiplySaturation'),
        ('SET_LUMINANCE', 'SetLuminance'), ('ADD_LUMINANCE', 'AddLuminance'),
        ('MULTIPLY_LUMINANCE', 'MultiplyLuminance'), ('SET_RED', 'SetRed'), ('ADD_RED', 'AddRed'),
        ('MULTIPLY_RED', 'MultiplyRed'), ('SET_GREEN', 'SetGreen'), ('ADD_GREEN', 'AddGreen'),
        ('MULTIPLY_GREEN', 'MultiplyGreen'), ('SET_BLUE', 'SetBlue'), ('ADD_BLUE', 'AddBlue'),
        ('MULTIPLY_BLUE', 'MultiplyBlue'), ('GAMMA', 'Gamma'), ('INVERSE_GAMMA', 'InverseGamma'),
    ]),
    'ColorType': ('B7E0C2E5', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('RGB', 'RGB'), ('RGB_PERCENTAGE', 'RGBPercentage'), ('HSL', 'HSL'),
        ('SCHEME', 'Scheme'), ('SYSTEM', 'System'), ('PRESET', 'Preset'),
    ]),
    'FillBlendMode': ('6FDC8AC2', 'int32', [
        ('DARKEN', 'Darken'), ('LIGHTEN', 'Lighten'), ('MULTIPLY', 'Multiply'), ('OVERLAY', 'Overlay'),
        ('SCREEN', 'Screen'),
    ]),
    'FillType': ('1588D9F9', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NO_FILL', 'NoFill'), ('SOLID', 'Solid'), ('GRADIENT', 'Gradient'),
        ('PATTERN', 'Pattern'), ('PICTURE', 'Picture'), ('GROUP', 'Group'),
    ]),
    'GradientDirection': ('11C356C2', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('FROM_CORNER1', 'FromCorner1'), ('FROM_CORNER2', 'FromCorner2'),
        ('FROM_CORNER3', 'FromCorner3'), ('FROM_CORNER4', 'FromCorner4'), ('FROM_CENTER', 'FromCenter'),
    ]),
    'GradientShape': ('836EDF76', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('LINEAR', 'Linear'), ('RECTANGLE', 'Rectangle'),
        ('RADIAL', 'Radial'), ('PATH', 'Path'),
    ]),
    'LightRigPresetType': ('CDFA7F5F', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('BALANCED', 'Balanced'), ('BRIGHT_ROOM', 'BrightRoom'),
        ('CHILLY', 'Chilly'), ('CONTRASTING', 'Contrasting'), ('FLAT', 'Flat'), ('FLOOD', 'Flood'),
        ('FREEZING', 'Freezing'), ('GLOW', 'Glow'), ('HARSH', 'Harsh'), ('LEGACY_FLAT1', 'LegacyFlat1'),
        ('LEGACY_FLAT2', 'LegacyFlat2'), ('LEGACY_FLAT3', 'LegacyFlat3'), ('LEGACY_FLAT4', 'LegacyFlat4'),
        ('LEGACY_HARSH1', 'LegacyHarsh1'), ('LEGACY_HARSH2', 'LegacyHarsh2'),
        ('LEGACY_HARSH3', 'LegacyHarsh3'), ('LEGACY_HARSH4', 'LegacyHarsh4'),
        ('LEGACY_NORMAL1', 'LegacyNormal1'), ('LEGACY_NORMAL2', 'LegacyNormal2'),
        ('LEGACY_NORMAL3', 'LegacyNormal3'), ('LEGACY_NORMAL4', 'LegacyNormal4'), ('MORNING', 'Morning'),
        ('SOFT', 'Soft'), ('SUNRISE', 'Sunrise'), ('SUNSET', 'Sunset'), ('THREE_PT', 'ThreePt'),
        ('TWO_PT', 'TwoPt'),
    ]),
    'LightingDirection': ('29EC5954', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('TOP_LEFT', 'TopLeft'), ('TOP', 'Top'), ('TOP_RIGHT', 'TopRight'),
        ('RIGHT', 'Right'), ('BOTTOM_RIGHT', 'BottomRight'), ('BOTTOM', 'Bottom'),
        ('BOTTOM_LEFT', 'BottomLeft'), ('LEFT', 'Left'),
    ]),
    'LineAlignment': ('F3A0EB46', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('CENTER', 'Center'), ('INSET', 'Inset'),
    ]),
    'LineArrowheadLength': ('31D1A50F', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('SHORT', 'Short'), ('MEDIUM', 'Medium'), ('LONG', 'Long'),
    ]),
    'LineArrowheadStyle': ('3AF069C0', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('TRIANGLE', 'Triangle'), ('STEALTH', 'Stealth'),
        ('DIAMOND', 'Diamond'), ('OVAL', 'Oval'), ('OPEN', 'Open'),
    ]),
    'LineArrowheadWidth': ('9BB11558', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('NARROW', 'Narrow'), ('MEDIUM', 'Medium'), ('WIDE', 'Wide'),
    ]),
    'LineCapStyle': ('91428951', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('ROUND', 'Round'), ('SQUARE', 'Square'), ('FLAT', 'Flat'),
    ]),
    'LineDashStyle': ('5D1443FA', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('SOLID', 'Solid'), ('DOT', 'Dot'), ('DASH', 'Dash'),
        ('LARGE_DASH', 'LargeDash'), ('DASH_DOT', 'DashDot'), ('LARGE_DASH_DOT', 'LargeDashDot'),
        ('LARGE_DASH_DOT_DOT', 'LargeDashDotDot'), ('SYSTEM_DASH', 'SystemDash'),
        ('SYSTEM_DOT', 'SystemDot'), ('SYSTEM_DASH_DOT', 'SystemDashDot'),
        ('SYSTEM_DASH_DOT_DOT', 'SystemDashDotDot'), ('CUSTOM', 'Custom'),
    ]),
    'LineJoinStyle': ('B1FB6381', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('ROUND', 'Round'), ('BEVEL', 'Bevel'), ('MITER', 'Miter'),
    ]),
    'LineSketchType': ('863B920F', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('NONE', 'None'), ('CURVED', 'Curved'), ('FREEHAND', 'Freehand'),
        ('SCRIBBLE', 'Scribble'),
    ]),
    'LineStyle': ('5B4ECB80', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('SINGLE', 'Single'), ('THIN_THIN', 'ThinThin'),
        ('THICK_THIN', 'ThickThin'), ('THIN_THICK', 'ThinThick'), ('THICK_BETWEEN_THIN', 'ThickBetweenThin'),
    ]),
    'MaterialPresetType': ('FCDE6B80', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('CLEAR', 'Clear'), ('DK_EDGE', 'DkEdge'), ('FLAT', 'Flat'),
        ('LEGACY_MATTE', 'LegacyMatte'), ('LEGACY_METAL', 'LegacyMetal'),
        ('LEGACY_PLASTIC', 'LegacyPlastic'), ('LEGACY_WIREFRAME', 'LegacyWireframe'), ('MATTE', 'Matte'),
        ('METAL', 'Metal'), ('PLASTIC', 'Plastic'), ('POWDER', 'Powder'), ('SOFT_EDGE', 'SoftEdge'),
        ('SOFTMETAL', 'Softmetal'), ('TRANSLUCENT_POWDER', 'TranslucentPowder'), ('WARM_MATTE', 'WarmMatte'),
    ]),
    'PatternStyle': ('3569CAF6', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('UNKNOWN', 'Unknown'), ('PERCENT05', 'Percent05'),
        ('PERCENT10', 'Percent10'), ('PERCENT20', 'Percent20'), ('PERCENT25', 'Percent25'),
        ('PERCENT30', 'Percent30'), ('PERCENT40', 'Percent40'), ('PERCENT50', 'Percent50'),
        ('PERCENT60', 'Percent60'), ('PERCENT70', 'Percent70'), ('PERCENT75', 'Percent75'),
        ('PERCENT80', 'Percent80'), ('PERCENT90', 'Percent90'), ('DARK_HORIZONTAL', 'DarkHorizontal'),
        ('DARK_VERTICAL', 'DarkVertical'), ('DARK_DOWNWARD_DIAGONAL', 'DarkDownwardDiagonal'),
        ('DARK_UPWARD_DIAGONAL', 'DarkUpwardDiagonal'), ('SMALL_CHECKER_BOARD', 'SmallCheckerBoard'),
        ('TRELLIS', 'Trellis'), ('LIGHT_HORIZONTAL', 'LightHorizontal'), ('LIGHT_VERTICAL', 'LightVertical'),
        ('LIGHT_DOWNWARD_DIAGONAL', 'LightDownwardDiagonal'),
        ('LIGHT_UPWARD_DIAGONAL', 'LightUpwardDiagonal'), ('SMALL_GRID', 'SmallGrid'),
        ('DOTTED_DIAMOND', 'DottedDiamond'), ('WIDE_DOWNWARD_DIAGONAL', 'WideDownwardDiagonal'),
        ('WIDE_UPWARD_DIAGONAL', 'WideUpwardDiagonal'),
        ('DASHED_DOWNWARD_DIAGONAL', 'DashedDownwardDiagonal'),
        ('DASHED_UPWARD_DIAGONAL', 'DashedUpwardDiagonal'), ('NARROW_VERTICAL', 'NarrowVertical'),
        ('NARROW_HORIZONTAL', 'NarrowHorizontal'), ('DASHED_VERTICAL', 'DashedVertical'),
        ('DASHED_HORIZONTAL', 'DashedHorizontal'), ('LARGE_CONFETTI', 'LargeConfetti'),
        ('LARGE_GRID', 'LargeGrid'), ('HORIZONTAL_BRICK', 'HorizontalBrick'),
        ('LARGE_CHECKER_BOARD', 'LargeCheckerBoard'), ('SMALL_CONFETTI', 'SmallConfetti'),
        ('ZIGZAG', 'Zigzag'), ('SOLID_DIAMOND', 'SolidDiamond'), ('DIAGONAL_BRICK', 'DiagonalBrick'),
        ('OUTLINED_DIAMOND', 'OutlinedDiamond'), ('PLAID', 'Plaid'), ('SPHERE', 'Sphere'),
        ('WEAVE', 'Weave'), ('DOTTED_GRID', 'DottedGrid'), ('DIVOT', 'Divot'), ('SHINGLE', 'Shingle'),
        ('WAVE', 'Wave'), ('HORIZONTAL', 'Horizontal'), ('VERTICAL', 'Vertical'), ('CROSS', 'Cross'),
        ('DOWNWARD_DIAGONAL', 'DownwardDiagonal'), ('UPWARD_DIAGONAL', 'UpwardDiagonal'),
        ('DIAGONAL_CROSS', 'DiagonalCross'),
    ]),
    'PictureFillMode': ('1AAA8897', 'int32', [
        ('TILE', 'Tile'), ('STRETCH', 'Stretch'),
    ]),
    'PresetColor': ('0AFE376C', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('ALICE_BLUE', 'AliceBlue'), ('ANTIQUE_WHITE', 'AntiqueWhite'),
        ('AQUA', 'Aqua'), ('AQUAMARINE', 'Aquamarine'), ('AZURE', 'Azure'), ('BEIGE', 'Beige'),
        ('BISQUE', 'Bisque'), ('BLACK', 'Black'), ('BLANCHED_ALMOND', 'BlanchedAlmond'), ('BLUE', 'Blue'),
        ('BLUE_VIOLET', 'BlueViolet'), ('BROWN', 'Brown'), ('BURLY_WOOD', 'BurlyWood'),
        ('CADET_BLUE', 'CadetBlue'), ('CHARTREUSE', 'Chartreuse'), ('CHOCOLATE', 'Chocolate'),
        ('CORAL', 'Coral'), ('CORNFLOWER_BLUE', 'CornflowerBlue'), ('CORNSILK', 'Cornsilk'),
        ('CRIMSON', 'Crimson'), ('CYAN', 'Cyan'), ('DARK_BLUE', 'DarkBlue'), ('DARK_CYAN', 'DarkCyan'),
        ('DARK_GOLDENROD', 'DarkGoldenrod'), ('DARK_GRAY', 'DarkGray'), ('DARK_GREEN', 'DarkGreen'),
        ('DARK_KHAKI', 'DarkKhaki'), ('DARK_MAGENTA', 'DarkMagenta'), ('DARK_OLIVE_GREEN', 'DarkOliveGreen'),
        ('DARK_ORANGE', 'DarkOrange'), ('DARK_ORCHID', 'DarkOrchid'), ('DARK_RED', 'DarkRed'),
        ('DARK_SALMON', 'DarkSalmon'), ('DARK_SEA_GREEN', 'DarkSeaGreen'),
        ('DARK_SLATE_BLUE', 'DarkSlateBlue'), ('DARK_SLATE_GRAY', 'DarkSlateGray'),
        ('DARK_TURQUOISE', 'DarkTurquoise'), ('DARK_VIOLET', 'DarkViolet'), ('DEEP_PINK', 'DeepPink'),
        ('DEEP_SKY_BLUE', 'DeepSkyBlue'), ('DIM_GRAY', 'DimGray'), ('DODGER_BLUE', 'DodgerBlue'),
        ('FIREBRICK', 'Firebrick'), ('FLORAL_WHITE', 'FloralWhite'), ('FOREST_GREEN', 'ForestGreen'),
        ('FUCHSIA', 'Fuchsia'), ('GAINSBORO', 'Gainsboro'), ('GHOST_WHITE', 'GhostWhite'), ('GOLD', 'Gold'),
        ('GOLDENROD', 'Goldenrod'), ('GRAY', 'Gray'), ('GREEN', 'Green'), ('GREEN_YELLOW', 'GreenYellow'),
        ('HONEYDEW', 'Honeydew'), ('HOT_PINK', 'HotPink'), ('INDIAN_RED', 'IndianRed'), ('INDIGO', 'Indigo'),
        ('IVORY', 'Ivory'), ('KHAKI', 'Khaki'), ('LAVENDER', 'Lavender'),
        ('LAVENDER_BLUSH', 'LavenderBlush'), ('LAWN_GREEN', 'LawnGreen'), ('LEMON_CHIFFON', 'LemonChiffon'),
        ('LIGHT_BLUE', 'LightBlue'), ('LIGHT_CORAL', 'LightCoral'), ('LIGHT_CYAN', 'LightCyan'),
        ('LIGHT_GOLDENROD_YELLOW', 'LightGoldenrodYellow'), ('LIGHT_GRAY', 'LightGray'),
        ('LIGHT_GREEN', 'LightGreen'), ('LIGHT_PINK', 'LightPink'), ('LIGHT_SALMON', 'LightSalmon'),
        ('LIGHT_SEA_GREEN', 'LightSeaGreen'), ('LIGHT_SKY_BLUE', 'LightSkyBlue'),
        ('LIGHT_SLATE_GRAY', 'LightSlateGray'), ('LIGHT_STEEL_BLUE', 'LightSteelBlue'),
        ('LIGHT_YELLOW', 'LightYellow'), ('LIME', 'Lime'), ('LIME_GREEN', 'LimeGreen'), ('LINEN', 'Linen'),
        ('MAGENTA', 'Magenta'), ('MAROON', 'Maroon'), ('MEDIUM_AQUAMARINE', 'MediumAquamarine'),
        ('MEDIUM_BLUE', 'MediumBlue'), ('MEDIUM_ORCHID', 'MediumOrchid'), ('MEDIUM_PURPLE', 'MediumPurple'),
        ('MEDIUM_SEA_GREEN', 'MediumSeaGreen'), ('MEDIUM_SLATE_BLUE', 'MediumSlateBlue'),
        ('MEDIUM_SPRING_GREEN', 'MediumSpringGreen'), ('MEDIUM_TURQUOISE', 'MediumTurquoise'),
        ('MEDIUM_VIOLET_RED', 'MediumVioletRed'), ('MIDNIGHT_BLUE', 'MidnightBlue'),
        ('MINT_CREAM', 'MintCream'), ('MISTY_ROSE', 'MistyRose'), ('MOCCASIN', 'Moccasin'),
        ('NAVAJO_WHITE', 'NavajoWhite'), ('NAVY', 'Navy'), ('OLD_LACE', 'OldLace'), ('OLIVE', 'Olive'),
        ('OLIVE_DRAB', 'OliveDrab'), ('ORANGE', 'Orange'), ('ORANGE_RED', 'OrangeRed'), ('ORCHID', 'Orchid'),
        ('PALE_GOLDENROD', 'PaleGoldenrod'), ('PALE_GREEN', 'PaleGreen'),
        ('PALE_TURQUOISE', 'PaleTurquoise'), ('PALE_VIOLET_RED', 'PaleVioletRed'),
        ('PAPAYA_WHIP', 'PapayaWhip'), ('PEACH_PUFF', 'PeachPuff'), ('PERU', 'Peru'), ('PINK', 'Pink'),
        ('PLUM', 'Plum'), ('POWDER_BLUE', 'PowderBlue'), ('PURPLE', 'Purple'), ('RED', 'Red'),
        ('ROSY_BROWN', 'RosyBrown'), ('ROYAL_BLUE', 'RoyalBlue'), ('SADDLE_BROWN', 'SaddleBrown'),
        ('SALMON', 'Salmon'), ('SANDY_BROWN', 'SandyBrown'), ('SEA_GREEN', 'SeaGreen'),
        ('SEA_SHELL', 'SeaShell'), ('SIENNA', 'Sienna'), ('SILVER', 'Silver'), ('SKY_BLUE', 'SkyBlue'),
        ('SLATE_BLUE', 'SlateBlue'), ('SLATE_GRAY', 'SlateGray'), ('SNOW', 'Snow'),
        ('SPRING_GREEN', 'SpringGreen'), ('STEEL_BLUE', 'SteelBlue'), ('TAN', 'Tan'), ('TEAL', 'Teal'),
        ('THISTLE', 'Thistle'), ('TOMATO', 'Tomato'), ('TURQUOISE', 'Turquoise'), ('VIOLET', 'Violet'),
        ('WHEAT', 'Wheat'), ('WHITE', 'White'), ('WHITE_SMOKE', 'WhiteSmoke'), ('YELLOW', 'Yellow'),
        ('YELLOW_GREEN', 'YellowGreen'),
    ]),
    'PresetShadowType': ('314ABF85', 'int32', [
        ('TOP_LEFT_DROP_SHADOW', 'TopLeftDropShadow'),
        ('TOP_LEFT_LARGE_DROP_SHADOW', 'TopLeftLargeDropShadow'),
        ('BACK_LEFT_LONG_PERSPECTIVE_SHADOW', 'BackLeftLongPerspectiveShadow'),
        ('BACK_RIGHT_LONG_PERSPECTIVE_SHADOW', 'BackRightLongPerspectiveShadow'),
        ('TOP_LEFT_DOUBLE_DROP_SHADOW', 'TopLeftDoubleDropShadow'),
        ('BOTTOM_RIGHT_SMALL_DROP_SHADOW', 'BottomRightSmallDropShadow'),
        ('FRONT_LEFT_LONG_PERSPECTIVE_SHADOW', 'FrontLeftLongPerspectiveShadow'),
        ('FRONT_RIGHT_LONG_PERSPECTIVE_SHADOW', 'FrontRightLongPerspectiveShadow'),
        ('OUTER_BOX_SHADOW_3D', 'OuterBoxShadow3D'), ('INNER_BOX_SHADOW_3D', 'InnerBoxShadow3D'),
        ('BACK_CENTER_PERSPECTIVE_SHADOW', 'BackCenterPerspectiveShadow'),
        ('TOP_RIGHT_DROP_SHADOW', 'TopRightDropShadow'), ('FRONT_BOTTOM_SHADOW', 'FrontBottomShadow'),
        ('BACK_LEFT_PERSPECTIVE_SHADOW', 'BackLeftPerspectiveShadow'),
        ('BACK_RIGHT_PERSPECTIVE_SHADOW', 'BackRightPerspectiveShadow'),
        ('BOTTOM_LEFT_DROP_SHADOW', 'BottomLeftDropShadow'),
        ('BOTTOM_RIGHT_DROP_SHADOW', 'BottomRightDropShadow'),
        ('FRONT_LEFT_PERSPECTIVE_SHADOW', 'FrontLeftPerspectiveShadow'),
        ('FRONT_RIGHT_PERSPECTIVE_SHADOW', 'FrontRightPerspectiveShadow'),
        ('TOP_LEFT_SMALL_DROP_SHADOW', 'TopLeftSmallDropShadow'),
    ]),
    'RectangleAlignment': ('949B5FFC', 'int8', [
        ('NOT_DEFINED', 'NotDefined'), ('TOP_LEFT', 'TopLeft'), ('TOP', 'Top'), ('TOP_RIGHT', 'TopRight'),
        ('LEFT', 'Left'), ('CENTER', 'Center'), ('RIGHT', 'Right'), ('BOTTOM_LEFT', 'BottomLeft'),
        ('BOTTOM', 'Bottom'), ('BOTTOM_RIGHT', 'BottomRight'),
    ]),
    'SchemeColor': ('DAC5BCB4', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('BACKGROUND1', 'Background1'), ('TEXT1', 'Text1'),
        ('BACKGROUND2', 'Background2'), ('TEXT2', 'Text2'), ('ACCENT1', 'Accent1'), ('ACCENT2', 'Accent2'),
        ('ACCENT3', 'Accent3'), ('ACCENT4', 'Accent4'), ('ACCENT5', 'Accent5'), ('ACCENT6', 'Accent6'),
        ('HYPERLINK', 'Hyperlink'), ('FOLLOWED_HYPERLINK', 'FollowedHyperlink'),
        ('STYLE_COLOR', 'StyleColor'), ('DARK1', 'Dark1'), ('LIGHT1', 'Light1'), ('DARK2', 'Dark2'),
        ('LIGHT2', 'Light2'),
    ]),
    'SystemColor': ('624A2E95', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('SCROLL_BAR', 'ScrollBar'), ('BACKGROUND', 'Background'),
        ('ACTIVE_CAPTION', 'ActiveCaption'), ('INACTIVE_CAPTION', 'InactiveCaption'), ('MENU', 'Menu'),
        ('WINDOW', 'Window'), ('WINDOW_FRAME', 'WindowFrame'), ('MENU_TEXT', 'MenuText'),
        ('WINDOW_TEXT', 'WindowText'), ('CAPTION_TEXT', 'CaptionText'), ('ACTIVE_BORDER', 'ActiveBorder'),
        ('INACTIVE_BORDER', 'InactiveBorder'), ('APP_WORKSPACE', 'AppWorkspace'), ('HIGHLIGHT', 'Highlight'),
        ('HIGHLIGHT_TEXT', 'HighlightText'), ('BTN_FACE', 'BtnFace'), ('BTN_SHADOW', 'BtnShadow'),
        ('GRAY_TEXT', 'GrayText'), ('BTN_TEXT', 'BtnText'), ('INACTIVE_CAPTION_TEXT', 'InactiveCaptionText'),
        ('BTN_HIGHLIGHT', 'BtnHighlight'), ('THREE_D_DK_SHADOW', 'ThreeDDkShadow'),
        ('THREE_D_LIGHT', 'ThreeDLight'), ('INFO_TEXT', 'InfoText'), ('INFO_BK', 'InfoBk'),
        ('HOT_LIGHT', 'HotLight'), ('GRADIENT_ACTIVE_CAPTION', 'GradientActiveCaption'),
        ('GRADIENT_INACTIVE_CAPTION', 'GradientInactiveCaption'), ('MENU_HIGHLIGHT', 'MenuHighlight'),
        ('MENU_BAR', 'MenuBar'),
    ]),
    'TileFlip': ('7D5E5774', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('NO_FLIP', 'NoFlip'), ('FLIP_X', 'FlipX'), ('FLIP_Y', 'FlipY'),
        ('FLIP_BOTH', 'FlipBoth'),
    ]),
    'AudioPlayModePreset': ('DE794A36', 'int32', [
        ('MIXED', 'Mixed'), ('AUTO', 'Auto'), ('ON_CLICK', 'OnClick'), ('ALL_DUDEZE', 'AllDudeze'),
        ('IN_CLICK_SEQUENCE', 'InClickSequence'),
    ]),
    'AudioVolumeMode': ('9FF4A8F7', 'int32', [
        ('MIXED', 'Mixed'), ('MUTE', 'Mute'), ('LOW', 'Low'), ('MEDIUM', 'Medium'), ('LOUD', 'Loud'),
    ]),
    'ControlType': ('2DFEEED5', 'int32', [
        ('WINDOWS_MEDIA_PLAYER', 'WindowsMediaPlayer'),
    ]),
    'LoadingStreamBehavior': ('CCA6B022', 'int32', [
        ('READ_STREAM_AND_RELEASE', 'ReadStreamAndRelease'), ('KEEP_LOCKED', 'KeepLocked'),
    ]),
    'PPImageFormat': ('A689B4D2', 'int32', [
        ('BMP', 'Bmp'), ('EMF', 'Emf'), ('EXIF', 'Exif'), ('GIF', 'Gif'), ('ICON', 'Icon'), ('JPEG', 'Jpeg'),
        ('MEMORY_BMP', 'MemoryBmp'), ('PNG', 'Png'), ('TIFF', 'Tiff'), ('WMF', 'Wmf'),
    ]),
    'PersistenceType': ('85BBE6BD', 'int32', [
        ('NOT_DEFINED', 'NotDefined'), ('PERSIST_PROPERTY_BAG', 'PersistPropertyBag'),
        ('PERSIST_STREAM', 'PersistStream'), ('PERSIST_STREAM_INIT', 'PersistStreamInit'),
        ('PERSIST_STORAGE', 'PersistStorage'),
    ]),
    'TableStylePreset': ('BE81C019', 'int32', [
        ('CUSTOM', 'Custom'), ('NONE', 'None'), ('MEDIUM_STYLE_2_ACCENT_1', 'MediumStyle2Accent1'),
        ('MEDIUM_STYLE2', 'MediumStyle2'), ('NO_STYLE_NO_GRID', 'NoStyleNoGrid'),
        ('THEMED_STYLE_1_ACCENT_1', 'ThemedStyle1Accent1'),
        ('THEMED_STYLE_1_ACCENT_2', 'ThemedStyle1Accent2'),
        ('THEMED_STYLE_1_ACCENT_3', 'ThemedStyle1Accent3'),
        ('THEMED_STYLE_1_ACCENT_4', 'ThemedStyle1Accent4'),
        ('THEMED_STYLE_1_ACCENT_5', 'ThemedStyle1Accent5'),
        ('THEMED_STYLE_1_ACCENT_6', 'ThemedStyle1Accent6'), ('NO_STYLE_TABLE_GRID', 'NoStyleTableGrid'),
        ('THEMED_STYLE_2_ACCENT_1', 'ThemedStyle2Accent1'),
        ('THEMED_STYLE_2_ACCENT_2', 'ThemedStyle2Accent2'),
        ('THEMED_STYLE_2_ACCENT_3', 'ThemedStyle2Accent3'),
        ('THEMED_STYLE_2_ACCENT_4', 'ThemedStyle2Accent4'),
        ('THEMED_STYLE_2_ACCENT_5', 'ThemedStyle2Accent5'),
        ('THEMED_STYLE_2_ACCENT_6', 'ThemedStyle2Accent6'), ('LIGHT_STYLE1', 'LightStyle1'),
        ('LIGHT_STYLE_1_ACCENT_1', 'LightStyle1Accent1'), ('LIGHT_STYLE_1_ACCENT_2', 'LightStyle1Accent2'),
        ('LIGHT_STYLE_1_ACCENT_3', 'LightStyle1Accent3'), ('LIGHT_STYLE_1_ACCENT_4', 'LightStyle1Accent4'),
        ('LIGHT_STYLE_2_ACCENT_5', 'LightStyle2Accent5'), ('LIGHT_STYLE_1_ACCENT_6', 'LightStyle1Accent6'),
        ('LIGHT_STYLE2', 'LightStyle2'), ('LIGHT_STYLE_2_ACCENT_1', 'LightStyle2Accent1'),
        ('LIGHT_STYLE_2_ACCENT_2', 'LightStyle2Accent2'), ('LIGHT_STYLE_2_ACCENT_3', 'LightStyle2Accent3'),
        ('MEDIUM_STYLE_2_ACCENT_3', 'MediumStyle2Accent3'),
        ('MEDIUM_STYLE_2_ACCENT_4', 'MediumStyle2Accent4'),
        ('MEDIUM_STYLE_2_ACCENT_5', 'MediumStyle2Accent5'), ('LIGHT_STYLE_2_ACCENT_6', 'LightStyle2Accent6'),
        ('LIGHT_STYLE_2_ACCENT_4', 'LightStyle2Accent4'), ('LIGHT_STYLE3', 'LightStyle3'),
        ('LIGHT_STYLE_3_ACCENT_1', 'LightStyle3Accent1'), ('MEDIUM_STYLE_2_ACCENT_2', 'MediumStyle2Accent2'),
        ('LIGHT_STYLE_3_ACCENT_2', 'LightStyle3Accent2'), ('LIGHT_STYLE_3_ACCENT_3', 'LightStyle3Accent3'),
        ('LIGHT_STYLE_3_ACCENT_4', 'LightStyle3Accent4'), ('LIGHT_STYLE_3_ACCENT_5', 'LightStyle3Accent5'),
        ('LIGHT_STYLE_3_ACCENT_6', 'LightStyle3Accent6'), ('MEDIUM_STYLE1', 'MediumStyle1'),
        ('MEDIUM_STYLE_1_ACCENT_1', 'MediumStyle1Accent1'),
        ('MEDIUM_STYLE_1_ACCENT_2', 'MediumStyle1Accent2'),
        ('MEDIUM_STYLE_1_ACCENT_3', 'MediumStyle1Accent3'),
        ('MEDIUM_STYLE_1_ACCENT_4', 'MediumStyle1Accent4'),
        ('MEDIUM_STYLE_1_ACCENT_5', 'MediumStyle1Accent5'),
        ('MEDIUM_STYLE_1_ACCENT_6', 'MediumStyle1Accent6'),
        ('MEDIUM_STYLE_2_ACCENT_6', 'MediumStyle2Accent6'), ('MEDIUM_STYLE3', 'MediumStyle3'),
        ('MEDIUM_STYLE_3_ACCENT_1', 'MediumStyle3Accent1'),
        ('MEDIUM_STYLE_3_ACCENT_2', 'MediumStyle3Accent2'),
        ('MEDIUM_STYLE_3_ACCENT_3', 'MediumStyle3Accent3'),
        ('MEDIUM_STYLE_3_ACCENT_4', 'MediumStyle3Accent4'),
        ('MEDIUM_STYLE_3_ACCENT_5', 'MediumStyle3Accent5'),
        ('MEDIUM_STYLE_3_ACCENT_6', 'MediumStyle3Accent6'), ('MEDIUM_STYLE4', 'MediumStyle4'),
        ('MEDIUM_STYLE_4_ACCENT_1', 'MediumStyle4Accent1'),
        ('MEDIUM_STYLE_4_ACCENT_2', 'MediumStyle4Accent2'),
        ('MEDIUM_STYLE_4_ACCENT_3', 'MediumStyle4Accent3'),
        ('MEDIUM_STYLE_4_ACCENT_4', 'MediumStyle4Accent4'),
        ('MEDIUM_STYLE_4_ACCENT_5', 'MediumStyle4Accent5'),
        ('MEDIUM_STYLE_4_ACCENT_6', 'MediumStyle4Accent6'), ('DARK_STYLE1', 'DarkStyle1'),
        ('DARK_STYLE_1_ACCENT_1', 'DarkStyle1Accent1'), ('DARK_STYLE_1_ACCENT_2', 'DarkStyle1Accent2'),
        ('DARK_STYLE_1_ACCENT_3', 'DarkStyle1Accent3'), ('DARK_STYLE_1_ACCENT_4', 'DarkStyle1Accent4'),
        ('DARK_STYLE_1_ACCENT_5', 'DarkStyle1Accent5'), ('DARK_STYLE_1_ACCENT_6', 'DarkStyle1Accent6'),
        ('DARK_STYLE2', 'DarkStyle2'), ('DARK_STYLE_2_ACCENT_1_ACCENT_2', 'DarkStyle2Accent1Accent2'),
        ('DARK_STYLE_2_ACCENT_3_ACCENT_4', 'DarkStyle2Accent3Accent4'),
        ('DARK_STYLE_2_ACCENT_5_ACCENT_6', 'DarkStyle2Accent5Accent6'),
        ('LIGHT_STYLE_1_ACCENT_5', 'LightStyle1Accent5'),
    ]),
    'VideoPlayModePreset': ('219940A9', 'int32', [
        ('MIXED', 'Mixed'), ('AUTO', 'Auto'), ('ON_CLICK', 'OnClick'), ('ALL_DUDEZE', 'AllDudeze'),
        ('IN_CLICK_SEQUENCE', 'InClickSequence'),
    ]),
}
