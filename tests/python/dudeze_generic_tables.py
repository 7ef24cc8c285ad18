"""What the suites of velmora.dudeze._tessfold._generic check against: the
catalogue of its 73 element types, its 94 types in the order the namespace
readies and adds them, the 29 entries of the generic callback table handed to
.NET, and the shim methods each kind of generic delegate table binds, in
binding order."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
NAMESPACE = "velmora.dudeze._tessfold._generic"

# The element types: tag, element (a velmora.dudeze type, a drawing type or
# a primitive), array profile (- none, full, full+assign, assign) and the
# other kinds (E enumerable, I enumerator, L list, C collection, T the
# enumerable's Python type, Y the list's Python type, V the iterable
# converter), by the rows of the instantiation table.
ELEMENTS = """
098BA409 ISummaryZoomSection - EI
0A5049F0 charts.IChartSeriesGroup - EI
0C134CC2 IControl - EI
152EE9E6 IDigitalSignature - EI
168ABCE3 theme.IExtraColorScheme - EI
2567C2BF smartart.ISmartArtNode - EI
275C4254 vba.IVbaModule - EI
4822CA5F IMasterSlide - EI
482BE3D4 charts.IChartDataWorksheet - EI
4AAD4358 IFillFormatEffectiveData - EI
4CF9EFCC IPPImage - EI
4D237AEE charts.ITrendline - EI
4DEF136D IGradientStop - EI
6910A274 mathtext.IMathBlock - EI
6A982ACC IFontFallBackRule - EI
718968CC theme.IEffectStyleEffectiveData - EI
7F690FD2 IFillFormat - EI
8885314B IGradientStopEffectiveData - EI
95D6E395 IFontSubstRule - EI
968026F7 ILayoutSlide - EI
9BC33311 effects.IEffectEffectiveData - EI
9DADA0C8 charts.IChartSeries - EI
B365804E IColorOperation - EI
BA584A3C smartart.ISmartArtShape - EI
BAA808A4 IVideo - EI
BBD4848E ILineFormatEffectiveData - EI
BC17E3CD theme.IEffectStyle - EI
BEC351F5 vba.IVbaReference - EI
BEDF813C charts.IChartCategory - EI
C090B159 charts.IChartDataCell - EI
C2EBD71C animation.IMotionCmdPath - EI
C47C3DE4 animation.ISequence - EI
C52BE723 IAudio - EI
C6DFF84E ILineFormat - EI
D47499A4 ITab - EI
E03D0B90 animation.ITextAnimation - EI
E4FD3744 charts.IDataLabel - EI
E5308196 ICell - EI
F2898727 ISection - EI
FF549F02 animation.IPoint - EI
0CD08794 animation.IEffect full EI
35C513C9 ICommentAuthor full EI
5568D16E IPathSegment full EI
6EFC3F25 ICustomXmlPart full EI
81E9BF8B IRow full EI
835FDF64 ITextFrame full EI
89C90871 ISlideText full EI
B84FC619 IComment full EI
C0C7FC3A IFontData full EI
DB30973A mirotal.Bitmap full EI
ED2ECF23 IColumn full EI
F2EC58A8 IShapeElement full EI
F9556718 ITabEffectiveData full EI
2A1D6ECF mirotal.PointF full+assign EI
5CF41E59 ISlide full+assign EI
8A028265 byte[] full+assign EI
CBE911FC string full+assign EI
CCD332E7 IGeometryPath full+assign EI
E4915DEF IShape full+assign EI
FCB07591 float full+assign EI
2652F50E mathtext.IMathElement full+assign EIV
4D3484D7 IParagraph assign EI
CA80CAA3 IPortion assign EI
D72F2413 animation.IBehavior assign EI
1BA766B5 double assign -
A4A29720 int assign -
A6D8D2A5 char assign -
58A30D0C FontSubstitutionInfo - EIT
AD806D64 Shape - EIT
686AC273 animation.IBehaviorProperty - EILC
0A61B97E IHyperlinkContainer - EILCY
8A02FF04 charts.IChartDataPoint - EIC
E74219A4 effects.IImageTransformOperation - EIC
"""
ROWS = [line.split() for line in ELEMENTS.strip().splitlines()]
TAGS = [row[0] for row in ROWS]
ELEMENT = {row[0]: row[1] for row in ROWS}
PROFILE = {row[0]: row[2] for row in ROWS}
KINDS = {row[0]: row[3] for row in ROWS}

# The readying and adding order of the namespace's types.
ORDER = """
_ArrayWrapper_89C90871 _ArrayWrapper_F9556718 _ArrayWrapper_FCB07591 _ArrayWrapper_2652F50E _ArrayWrapper_CBE911FC
_ArrayWrapper_8A028265 _ArrayWrapper_5568D16E _ArrayWrapper_C0C7FC3A _IterableWrapper_58A30D0C _IListWrapper_0A61B97E
_ArrayWrapper_2A1D6ECF _ArrayWrapper_835FDF64 _IterableWrapper_AD806D64 _ArrayWrapper_DB30973A _ArrayWrapper_6EFC3F25
_ArrayWrapper_0CD08794 _IterWrapper_4D3484D7 _ArrayWrapper_CCD332E7 _ArrayWrapper_F2EC58A8 _IterWrapper_D72F2413
_IterWrapper_CA80CAA3 _IterWrapper_C2EBD71C _ArrayWrapper_81E9BF8B _IterWrapper_FF549F02 _IterWrapper_4D237AEE
_ArrayWrapper_5CF41E59 _ArrayWrapper_E4915DEF _ArrayWrapper_ED2ECF23 _IterWrapper_0CD08794 _IterWrapper_C47C3DE4
_ArrayWrapper_35C513C9 _ArrayWrapper_B84FC619 _IterWrapper_C090B159 _IterWrapper_BEC351F5 _IterWrapper_E03D0B90
_IterWrapper_BAA808A4 _IterWrapper_BA584A3C _IterWrapper_2567C2BF _IterWrapper_168ABCE3 _IterWrapper_098BA409
_IterWrapper_BC17E3CD _IterWrapper_C6DFF84E _IterWrapper_D47499A4 _IterWrapper_7F690FD2 _IterWrapper_275C4254
_IterWrapper_B84FC619 _IterWrapper_35C513C9 _IterWrapper_ED2ECF23 _IterWrapper_B365804E _IterWrapper_0C134CC2
_IterWrapper_8A02FF04 _IterWrapper_E4FD3744 _IterWrapper_C52BE723 _IterWrapper_6EFC3F25 _IterWrapper_E74219A4
_IterWrapper_9BC33311 _IterWrapper_6A982ACC _IterWrapper_95D6E395 _IterWrapper_968026F7 _IterWrapper_4DEF136D
_IterWrapper_8885314B _IterWrapper_152EE9E6 _IterWrapper_4CF9EFCC _IterWrapper_BEDF813C _IterWrapper_482BE3D4
_IterWrapper_4822CA5F _IterWrapper_81E9BF8B _IterWrapper_E5308196 _IterWrapper_5CF41E59 _IterWrapper_E4915DEF
_IterWrapper_9DADA0C8 _IterWrapper_F2898727 _IterWrapper_686AC273 _IterWrapper_0A5049F0 _IterWrapper_2652F50E
_IterWrapper_6910A274 _IterWrapper_718968CC _IterWrapper_4AAD4358 _IterWrapper_BBD4848E _IterWrapper_58A30D0C
_IterWrapper_AD806D64 _IterWrapper_89C90871 _IterWrapper_F9556718 _IterWrapper_FCB07591 _IterWrapper_CBE911FC
_IterWrapper_8A028265 _IterWrapper_5568D16E _IterWrapper_C0C7FC3A _IterWrapper_0A61B97E _IterWrapper_2A1D6ECF
_IterWrapper_835FDF64 _IterWrapper_DB30973A _IterWrapper_CCD332E7 _IterWrapper_F2EC58A8
""".split()

# The generic callback table, position by position: family and tag.
CALLBACKS = [tuple(entry.split(":")) for entry in """
pylist:D72F2413 pylist:CCD332E7 pylist:4D3484D7 pylist:CA80CAA3 pylist:E4915DEF pylist:5CF41E59 pyiter:2652F50E
pylist:2652F50E pylist:8A028265 pylist:A6D8D2A5 pylist:1BA766B5 pylist:2A1D6ECF pylist:A4A29720 pylist:FCB07591
pylist:CBE911FC pyseq:D72F2413 pyseq:CCD332E7 pyseq:4D3484D7 pyseq:CA80CAA3 pyseq:E4915DEF pyseq:5CF41E59
pyseq:2652F50E pyseq:8A028265 pyseq:A6D8D2A5 pyseq:1BA766B5 pyseq:2A1D6ECF pyseq:A4A29720 pyseq:FCB07591
pyseq:CBE911FC
""".split()]

# Shim methods per kind of delegate table, in binding order.
ARRAY_FULL = ["SqLength", "SqContains", "SqGetItem", "SqGetItemNoCheck", "SqSetItem", "SqSetItemNoChek",
              "MpSetItems", "Reverse", "Sort", "IndexBy", "CountOf"]
SHIM_METHODS = {
    "Array:full": ARRAY_FULL,
    "Array:full+assign": ARRAY_FULL + ["IsAssignableTo"],
    "Array:assign": ["IsAssignableTo"],
    "Enumerable": ["GetEnumerator"],
    "Enumerable:V": ["GetEnumerator", "IsAssignableTo"],
    "Enumerator": ["MoveNext"],
    "CntCollection": ["SqLength", "Add", "Remove", "Clear", "SqInplaceConcat", "SqInplaceRepeat", "SqContains",
                      "CountOf"],
    "CntList": ["SqGetItem", "SqGetItemNoCheck", "SqSetItem", "SqSetItemNoChek", "Insert", "RemoveAt", "Pop",
                "SqInplaceConcat", "SqInplaceRepeat", "MpSetItems", "MpRemoveItems", "Reverse", "Sort", "IndexBy",
                "CountOf"],
}


def shim_class(kind, tag):
    return "Velmora.Tessfold.Generic.SiApi%s_%s" % (kind, tag)


def tables():
    """Every generic delegate table: {shim class: its methods in binding order}."""
    out = {}
    for tag in TAGS:
        if PROFILE[tag] != "-":
            out[shim_class("Array", tag)] = SHIM_METHODS["Array:" + PROFILE[tag]]
        if "E" in KINDS[tag]:
            out[shim_class("Enumerable", tag)] = SHIM_METHODS["Enumerable:V" if "V" in KINDS[tag] else "Enumerable"]
        if "I" in KINDS[tag]:
            out[shim_class("Enumerator", tag)] = SHIM_METHODS["Enumerator"]
        if "C" in KINDS[tag]:
            out[shim_class("CntCollection", tag)] = SHIM_METHODS["CntCollection"]
        if "L" in KINDS[tag]:
            out[shim_class("CntList", tag)] = SHIM_METHODS["CntList"]
    return out


# Marker sets by kind of type.
MARKERS = {"_ArrayWrapper_": {"_IListWrapper", "_IColWrapper", "_IterableWrapper"},
           "_IterWrapper_": {"_IDisposableWrapper", "_IterWrapper"},
           "_IterableWrapper_": {"_IterableWrapper"},
           "_IListWrapper_": {"_IterableWrapper"}}
