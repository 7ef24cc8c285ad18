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

# enumeration: (builder hash, width, [(Python member, .NET member)])
ENUMS = {
    'LoadFormat': ('B7BB240E', 'int32', [('AUTO', 'Auto'), ('PPT', 'Ppt'), ('PPS', 'Pps'), ('PPTX', 'Pptx'), ('PPSX', 'Ppsx'), ('ODP', 'Odp'), ('POTX', 'Potx'), ('PPTM', 'Pptm'), ('PPSM', 'Ppsm'), ('POTM', 'Potm'), ('OTP', 'Otp'), ('PPT95', 'Ppt95'), ('POT', 'Pot'), ('FODP', 'Fodp'), ('UNKNOWN', 'Unknown')]),
    'PresentationLockingBehavior': ('E3EABDC6', 'int32', [('LOAD_AND_RELEASE', 'LoadAndRelease'), ('KEEP_LOCKED', 'KeepLocked')]),
    'ResourceLoadingAction': ('787A6ECD', 'int32', [('DEFAULT', 'Default'), ('SKIP', 'Skip'), ('USER_PROVIDED', 'UserProvided')]),
    'SlideOrientation': ('1B699C7E', 'int32', [('LANDSCAPE', 'Landscape'), ('PORTRAIT', 'Portrait')]),
    'DudezEizeScaleType': ('A8744493', 'int32', [('DO_NOT_SCALE', 'DoNotScale'), ('ENSURE_FIT', 'EnsureFit'), ('MAXIMIZE', 'Maximize')]),
    'SourceFormat': ('24E587A1', 'int32', [('PPT', 'Ppt'), ('PPTX', 'Pptx'), ('ODP', 'Odp')]),
    'SplitterBarStateType': ('8DFEBD27', 'int32', [('MINIMIZED', 'Minimized'), ('RESTORED', 'Restored'), ('MAXIMIZED', 'Maximized')]),
    'ViewType': ('5FFBC1B1', 'int32', [('NOT_DEFINED', 'NotDefined'), ('SLIDE_VIEW', 'SlideView'), ('SLIDE_MASTER_VIEW', 'SlideMasterView'), ('NOTES_VIEW', 'NotesView'), ('HANDOUT_VIEW', 'HandoutView'), ('NOTES_MASTER_VIEW', 'NotesMasterView'), ('OUTLINE_VIEW', 'OutlineView'), ('SLIDE_SORTER_VIEW', 'DudezEorterView'), ('SLIDE_THUMBNAIL_VIEW', 'SlideThumbnailView')]),
    'BackgroundType': ('B44653F4', 'int8', [('NOT_DEFINED', 'NotDefined'), ('THEMED', 'Themed'), ('OWN_BACKGROUND', 'OwnBackground')]),
    'Orientation': ('6C6A577E', 'int8', [('HORIZONTAL', 'Horizontal'), ('VERTICAL', 'Vertical')]),
    'PlaceholderSize': ('6480E598', 'int8', [('FULL', 'Full'), ('HALF', 'Half'), ('QUARTER', 'Quarter')]),
    'PlaceholderType': ('D9EA9E29', 'int8', [('TITLE', 'Title'), ('BODY', 'Body'), ('CENTERED_TITLE', 'CenteredTitle'), ('SUBTITLE', 'Subtitle'), ('DATE_AND_TIME', 'DateAndTime'), ('SLIDE_NUMBER', 'SlideNumber'), ('FOOTER', 'Footer'), ('HEADER', 'Header'), ('OBJECT', 'Object'), ('CHART', 'Chart'), ('TABLE', 'Table'), ('CLIP_ART', 'ClipArt'), ('DIAGRAM', 'Diagram'), ('MEDIA', 'Media'), ('SLIDE_IMAGE', 'SlideImage'), ('PICTURE', 'Picture')]),
    'BlackWhiteMode': ('899E034E', 'int8', [('NOT_DEFINED', 'NotDefined'), ('COLOR', 'Color'), ('AUTOMATIC', 'Automatic'), ('GRAY', 'Gray'), ('LIGHT_GRAY', 'LightGray'), ('INVERSE_GRAY', 'InverseGray'), ('GRAY_WHITE', 'GrayWhite'), ('BLACK_GRAY', 'BlackGray'), ('BLACK_WHITE', 'BlackWhite'), ('BLACK', 'Black'), ('WHITE', 'White'), ('HIDDEN', 'Hidden')]),
    'FontSubstCondition': ('09F66D67', 'int32', [('WHEN_INACCESSIBLE', 'WhenInaccessible'), ('ALWAYS', 'Always')]),
    'HyperlinkColorSource': ('E4C01794', 'int32', [('STYLES', 'Styles'), ('PORTION_FORMAT', 'PortionFormat')]),
    'BevelPresetType': ('F75D5DE6', 'int32', [('NOT_DEFINED', 'NotDefined'), ('ANGLE', 'Angle'), ('ART_DECO', 'ArtDeco'), ('CIRCLE', 'Circle'), ('CONVEX', 'Convex'), ('COOL_SLANT', 'CoolSlant'), ('CROSS', 'Cross'), ('DIVOT', 'Divot'), ('HARD_EDGE', 'HardEdge'), ('RELAXED_INSET', 'RelaxedInset'), ('RIBLET', 'Riblet'), ('SLOPE', 'Slope'), ('SOFT_ROUND', 'SoftRound')]),
    'CameraPresetType': ('1E6A92F8', 'int32', [('NOT_DEFINED', 'NotDefined'), ('BALANCED', 'Balanced'), ('BRIGHT_ROOM', 'BrightRoom'), ('CHILLY', 'Chilly'), ('CONTRASTING', 'Contrasting'), ('FLAT', 'Flat'), ('FLOOD', 'Flood'), ('FREEZING', 'Freezing'), ('GLOW', 'Glow'), ('HARSH', 'Harsh'), ('LEGACY_FLAT1', 'LegacyFlat1'), ('LEGACY_FLAT2', 'LegacyFlat2'), ('LEGACY_FLAT3', 'LegacyFlat3'), ('LEGACY_FLAT4', 'LegacyFlat4'), ('LEGACY_HARSH1', 'LegacyHarsh1'), ('LEGACY_HARSH2', 'LegacyHarsh2'), ('LEGACY_HARSH3', 'LegacyHarsh3'), ('LEGACY_HARSH4', 'LegacyHarsh4'), ('LEGACY_NORMAL1', 'LegacyNormal1'), ('LEGACY_NORMAL2', 'LegacyNormal2'), ('LEGACY_NORMAL3', 'LegacyNormal3'), ('LEGACY_NORMAL4', 'LegacyNormal4'), ('MORNING', 'Morning'), ('SOFT', 'Soft'), ('SUNRISE', 'Sunrise'), ('SUNSET', 'Sunset'), ('THREE_PT', 'ThreePt'), ('TWO_PT', 'TwoPt')]),
    'ColorSchemeIndex': ('B4DCF433', 'uint8', [('DARK1', 'Dark1'), ('LIGHT1', 'Light1'), ('DARK2', 'Dark2'), ('LIGHT2', 'Light2'), ('ACCENT1', 'Accent1'), ('ACCENT2', 'Accent2'), ('ACCENT3', 'Accent3'), ('ACCENT4', 'Accent4'), ('ACCENT5', 'Accent5'), ('ACCENT6', 'Accent6'), ('HYPERLINK', 'Hyperlink'), ('FOLLOWED_HYPERLINK', 'FollowedHyperlink')]),
    'ColorStringFormat': ('B9BFD2D3', 'int32', [('VML', 'Vml')]),
    'ColorTransformOperation': ('F6100AAA', 'int32', [('TINT', 'Tint'), ('SHADE', 'Shade'), ('COMPLEMENT', 'Complement'), ('INVERSE', 'Inverse'), ('GRAYSCALE', 'Grayscale'), ('SET_ALPHA', 'SetAlpha'), ('ADD_ALPHA', 'AddAlpha'), ('MULTIPLY_ALPHA', 'MultiplyAlpha'), ('SET_HUE', 'SetHue'), ('ADD_HUE', 'AddHue'), ('MULTIPLY_HUE', 'MultiplyHue'), ('SET_SATURATION', 'SetSaturation'), ('ADD_SATURATION', 'AddSaturation'), ('MULTIPLY_SATURATION', 'MultiplySaturation'), ('SET_LUMINANCE', 'SetLuminance'), ('ADD_LUMINANCE', 'AddLuminance'), ('MULTIPLY_LUMINANCE', 'MultiplyLuminance'), ('SET_RED', 'SetRed'), ('ADD_RED', 'AddRed'), ('MULTIPLY_RED', 'MultiplyRed'), ('SET_GREEN', 'SetGreen'), ('ADD_GREEN', 'AddGreen'), ('MULTIPLY_GREEN', 'MultiplyGreen'), ('SET_BLUE', 'SetBlue'), ('ADD_BLUE', 'AddBlue'), ('MULTIPLY_BLUE', 'MultiplyBlue'), ('GAMMA', 'Gamma'), ('INVERSE_GAMMA', 'InverseGamma')]),
    'ColorType': ('B7E0C2E5', 'int32', [('NOT_DEFINED', 'NotDefined'), ('RGB', 'RGB'), ('RGB_PERCENTAGE', 'RGBPercentage'), ('HSL', 'HSL'), ('SCHEME', 'Scheme'), ('SYSTEM', 'System'), ('PRESET', 'Preset')]),
    'FillBlendMode': ('6FDC8AC2', 'int32', [('DARKEN', 'Darken'), ('LIGHTEN', 'Lighten'), ('MULTIPLY', 'Multiply'), ('OVERLAY', 'Overlay'), ('SCREEN', 'Screen')]),
    'FillType': ('1588D9F9', 'int8', [('NOT_DEFINED', 'NotDefined'), ('NO_FILL', 'NoFill'), ('SOLID', 'Solid'), ('GRADIENT', 'Gradient'), ('PATTERN', 'Pattern'), ('PICTURE', 'Picture'), ('GROUP', 'Group')]),
    'GradientDirection': ('11C356C2', 'int32', [('NOT_DEFINED', 'NotDefined'), ('FROM_CORNER1', 'FromCorner1'), ('FROM_CORNER2', 'FromCorner2'), ('FROM_CORNER3', 'FromCorner3'), ('FROM_CORNER4', 'FromCorner4'), ('FROM_CENTER', 'FromCenter')]),
    'GradientShape': ('836EDF76', 'int8', [('NOT_DEFINED', 'NotDefined'), ('LINEAR', 'Linear'), ('RECTANGLE', 'Rectangle'), ('RADIAL', 'Radial'), ('PATH', 'Path')]),
    'LightRigPresetType': ('CDFA7F5F', 'int32', [('NOT_DEFINED', 'NotDefined'), ('BALANCED', 'Balanced'), ('BRIGHT_ROOM', 'BrightRoom'), ('CHILLY', 'Chilly'), ('CONTRASTING', 'Contrasting'), ('FLAT', 'Flat'), ('FLOOD', 'Flood'), ('FREEZING', 'Freezing'), ('GLOW', 'Glow'), ('HARSH', 'Harsh'), ('LEGACY_FLAT1', 'LegacyFlat1'), ('LEGACY_FLAT2', 'LegacyFlat2'), ('LEGACY_FLAT3', 'LegacyFlat3'), ('LEGACY_FLAT4', 'LegacyFlat4'), ('LEGACY_HARSH1', 'LegacyHarsh1'), ('LEGACY_HARSH2', 'LegacyHarsh2'), ('LEGACY_HARSH3', 'LegacyHarsh3'), ('LEGACY_HARSH4', 'LegacyHarsh4'), ('LEGACY_NORMAL1', 'LegacyNormal1'), ('LEGACY_NORMAL2', 'LegacyNormal2'), ('LEGACY_NORMAL3', 'LegacyNormal3'), ('LEGACY_NORMAL4', 'LegacyNormal4'), ('MORNING', 'Morning'), ('SOFT', 'Soft'), ('SUNRISE', 'Sunrise'), ('SUNSET', 'Sunset'), ('THREE_PT', 'ThreePt'), ('TWO_PT', 'TwoPt')]),
    'LightingDirection': ('29EC5954', 'int32', [('NOT_DEFINED', 'NotDefined'), ('TOP_LEFT', 'TopLeft'), ('TOP', 'Top'), ('TOP_RIGHT', 'TopRight'), ('RIGHT', 'Right'), ('BOTTOM_RIGHT', 'BottomRight'), ('BOTTOM', 'Bottom'), ('BOTTOM_LEFT', 'BottomLeft'), ('LEFT', 'Left')]),
    'MaterialPresetType': ('FCDE6B80', 'int32', [('NOT_DEFINED', 'NotDefined'), ('CLEAR', 'Clear'), ('DK_EDGE', 'DkEdge'), ('FLAT', 'Flat'), ('LEGACY_MATTE', 'LegacyMatte'), ('LEGACY_METAL', 'LegacyMetal'), ('LEGACY_PLASTIC', 'LegacyPlastic'), ('LEGACY_WIREFRAME', 'LegacyWireframe'), ('MATTE', 'Matte'), ('METAL', 'Metal'), ('PLASTIC', 'Plastic'), ('POWDER', 'Powder'), ('SOFT_EDGE', 'SoftEdge'), ('SOFTMETAL', 'Softmetal'), ('TRANSLUCENT_POWDER', 'TranslucentPowder'), ('WARM_MATTE', 'WarmMatte')]),
    'PictureFillMode': ('1AAA8897', 'int32', [('TILE', 'Tile'), ('STRETCH', 'Stretch')]),
    'PresetShadowType': ('314ABF85', 'int32', [('TOP_LEFT_DROP_SHADOW', 'TopLeftDropShadow'), ('TOP_LEFT_LARGE_DROP_SHADOW', 'TopLeftLargeDropShadow'), ('BACK_LEFT_LONG_PERSPECTIVE_SHADOW', 'BackLeftLongPerspectiveShadow'), ('BACK_RIGHT_LONG_PERSPECTIVE_SHADOW', 'BackRightLongPerspectiveShadow'), ('TOP_LEFT_DOUBLE_DROP_SHADOW', 'TopLeftDoubleDropShadow'), ('BOTTOM_RIGHT_SMALL_DROP_SHADOW', 'BottomRightSmallDropShadow'), ('FRONT_LEFT_LONG_PERSPECTIVE_SHADOW', 'FrontLeftLongPerspectiveShadow'), ('FRONT_RIGHT_LONG_PERSPECTIVE_SHADOW', 'FrontRightLongPerspectiveShadow'), ('OUTER_BOX_SHADOW_3D', 'OuterBoxShadow3D'), ('INNER_BOX_SHADOW_3D', 'InnerBoxShadow3D'), ('BACK_CENTER_PERSPECTIVE_SHADOW', 'BackCenterPerspectiveShadow'), ('TOP_RIGHT_DROP_SHADOW', 'TopRightDropShadow'), ('FRONT_BOTTOM_SHADOW', 'FrontBottomShadow'), ('BACK_LEFT_PERSPECTIVE_SHADOW', 'BackLeftPerspectiveShadow'), ('BACK_RIGHT_PERSPECTIVE_SHADOW', 'BackRightPerspectiveShadow'), ('BOTTOM_LEFT_DROP_SHADOW', 'BottomLeftDropShadow'), ('BOTTOM_RIGHT_DROP_SHADOW', 'BottomRightDropShadow'), ('FRONT_LEFT_PERSPECTIVE_SHADOW', 'FrontLeftPerspectiveShadow'), ('FRONT_RIGHT_PERSPECTIVE_SHADOW', 'FrontRightPerspectiveShadow'), ('TOP_LEFT_SMALL_DROP_SHADOW', 'TopLeftSmallDropShadow')]),
    'RectangleAlignment': ('949B5FFC', 'int8', [('NOT_DEFINED', 'NotDefined'), ('TOP_LEFT', 'TopLeft'), ('TOP', 'Top'), ('TOP_RIGHT', 'TopRight'), ('LEFT', 'Left'), ('CENTER', 'Center'), ('RIGHT', 'Right'), ('BOTTOM_LEFT', 'BottomLeft'), ('BOTTOM', 'Bottom'), ('BOTTOM_RIGHT', 'BottomRight')]),
    'SchemeColor': ('DAC5BCB4', 'int32', [('NOT_DEFINED', 'NotDefined'), ('BACKGROUND1', 'Background1'), ('TEXT1', 'Text1'), ('BACKGROUND2', 'Background2'), ('TEXT2', 'Text2'), ('ACCENT1', 'Accent1'), ('ACCENT2', 'Accent2'), ('ACCENT3', 'Accent3'), ('ACCENT4', 'Accent4'), ('ACCENT5', 'Accent5'), ('ACCENT6', 'Accent6'), ('HYPERLINK', 'Hyperlink'), ('FOLLOWED_HYPERLINK', 'FollowedHyperlink'), ('STYLE_COLOR', 'StyleColor'), ('DARK1', 'Dark1'), ('LIGHT1', 'Light1'), ('DARK2', 'Dark2'), ('LIGHT2', 'Light2')]),
    'SystemColor': ('624A2E95', 'int32', [('NOT_DEFINED', 'NotDefined'), ('SCROLL_BAR', 'ScrollBar'), ('BACKGROUND', 'Background'), ('ACTIVE_CAPTION', 'ActiveCaption'), ('INACTIVE_CAPTION', 'InactiveCaption'), ('MENU', 'Menu'), ('WINDOW', 'Window'), ('WINDOW_FRAME', 'WindowFrame'), ('MENU_TEXT', 'MenuText'), ('WINDOW_TEXT', 'WindowText'), ('CAPTION_TEXT', 'CaptionText'), ('ACTIVE_BORDER', 'ActiveBorder'), ('INACTIVE_BORDER', 'InactiveBorder'), ('APP_WORKSPACE', 'AppWorkspace'), ('HIGHLIGHT', 'Highlight'), ('HIGHLIGHT_TEXT', 'HighlightText'), ('BTN_FACE', 'BtnFace'), ('BTN_SHADOW', 'BtnShadow'), ('GRAY_TEXT', 'GrayText'), ('BTN_TEXT', 'BtnText'), ('INACTIVE_CAPTION_TEXT', 'InactiveCaptionText'), ('BTN_HIGHLIGHT', 'BtnHighlight'), ('THREE_D_DK_SHADOW', 'ThreeDDkShadow'), ('THREE_D_LIGHT', 'ThreeDLight'), ('INFO_TEXT', 'InfoText'), ('INFO_BK', 'InfoBk'), ('HOT_LIGHT', 'HotLight'), ('GRADIENT_ACTIVE_CAPTION', 'GradientActiveCaption'), ('GRADIENT_INACTIVE_CAPTION', 'GradientInactiveCaption'), ('MENU_HIGHLIGHT', 'MenuHighlight'), ('MENU_BAR', 'MenuBar')]),
    'TileFlip': ('7D5E5774', 'int32', [('NOT_DEFINED', 'NotDefined'), ('NO_FLIP', 'NoFlip'), ('FLIP_X', 'FlipX'), ('FLIP_Y', 'FlipY'), ('FLIP_BOTH', 'FlipBoth')]),
    'AudioPlayModePreset': ('DE794A36', 'int32', [('MIXED', 'Mixed'), ('AUTO', 'Auto'), ('ON_CLICK', 'OnClick'), ('ALL_DUDEZE', 'AllDudeze'), ('IN_CLICK_SEQUENCE', 'InClickSequence')]),
    'AudioVolumeMode': ('9FF4A8F7', 'int32', [('MIXED', 'Mixed'), ('MUTE', 'Mute'), ('LOW', 'Low'), ('MEDIUM', 'Medium'), ('LOUD', 'Loud')]),
    'ControlType': ('2DFEEED5', 'int32', [('WINDOWS_MEDIA_PLAYER', 'WindowsMediaPlayer')]),
    'LoadingStreamBehavior': ('CCA6B022', 'int32', [('READ_STREAM_AND_RELEASE', 'ReadStreamAndRelease'), ('KEEP_LOCKED', 'KeepLocked')]),
    'PPImageFormat': ('A689B4D2', 'int32', [('BMP', 'Bmp'), ('EMF', 'Emf'), ('EXIF', 'Exif'), ('GIF', 'Gif'), ('ICON', 'Icon'), ('JPEG', 'Jpeg'), ('MEMORY_BMP', 'MemoryBmp'), ('PNG', 'Png'), ('TIFF', 'Tiff'), ('WMF', 'Wmf')]),
    'PersistenceType': ('85BBE6BD', 'int32', [('NOT_DEFINED', 'NotDefined'), ('PERSIST_PROPERTY_BAG', 'PersistPropertyBag'), ('PERSIST_STREAM', 'PersistStream'), ('PERSIST_STREAM_INIT', 'PersistStreamInit'), ('PERSIST_STORAGE', 'PersistStorage')]),
    'VideoPlayModePreset': ('219940A9', 'int32', [('MIXED', 'Mixed'), ('AUTO', 'Auto'), ('ON_CLICK', 'OnClick'), ('ALL_DUDEZE', 'AllDudeze'), ('IN_CLICK_SEQUENCE', 'InClickSequence')]),
}
