"""Tables copied from the registration tables of six sub-namespaces of the
presentation module (ink, util, smartart, dom with dom.ole, vba,
spreadsheet): per namespace, its nested namespaces, its enumerations and its
types in the order the init adds them, with each type's kind, .NET full name
(the registry key), Python base, and its two marker sets in the order they
are passed ("-" for a set that is not made); the enumerations with their
builders' hashes, widths and members (Python name, .NET name) in .NET order;
the static members; the types each init readies ahead of its own."""

# name, kind, .NET full name, Python base ("-": none), _additional_interfaces,
# _implicit_interfaces (names comma-separated; "-": no set; "=": the same
# names in the same order).
INK = """
IInk interface Velmora.Dudeze.Ink.IInk - IGraphicalObject,IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer =
Ink class Velmora.Dudeze.Ink.Ink GraphicalObject IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer,IGraphicalObject,IInk =
"""
UTIL = """
ShapeUtil static Velmora.Dudeze.Util.ShapeUtil - - -
SlideUtil static Velmora.Dudeze.Util.SlideUtil - - -
"""
SMARTART = """
ISmartArt interface Velmora.Dudeze.SmartArt.ISmartArt - IGraphicalObject,IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer =
ISmartArtNode interface Velmora.Dudeze.SmartArt.ISmartArtNode - - -
ISmartArtNodeCollection interface Velmora.Dudeze.SmartArt.ISmartArtNodeCollection - _IterableWrapper,_IColWrapper _IColWrapper,_IterableWrapper
ISmartArtShape interface Velmora.Dudeze.SmartArt.ISmartArtShape - IGeometryShape,IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer =
ISmartArtShapeCollection interface Velmora.Dudeze.SmartArt.ISmartArtShapeCollection - _IterableWrapper,_IColWrapper _IColWrapper,_IterableWrapper
SmartArt class Velmora.Dudeze.SmartArt.SmartArt GraphicalObject IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer,IGraphicalObject,ISmartArt =
SmartArtNode class Velmora.Dudeze.SmartArt.SmartArtNode - ISmartArtNode =
SmartArtNodeCollection class Velmora.Dudeze.SmartArt.SmartArtNodeCollection - ISmartArtNodeCollection,_IterableWrapper,_IColWrapper ISmartArtNodeCollection,_IColWrapper,_IterableWrapper
SmartArtShape class Velmora.Dudeze.SmartArt.SmartArtShape GeometryShape IShape,ISlideComponent,IPresentationComponent,IHyperlinkContainer,IGeometryShape,ISmartArtShape =
SmartArtShapeCollection class Velmora.Dudeze.SmartArt.SmartArtShapeCollection - ISmartArtShapeCollection,_IterableWrapper,_IColWrapper ISmartArtShapeCollection,_IColWrapper,_IterableWrapper
"""
DOM = ""
DOM_OLE = """
OleEmbeddedDataInfo class Velmora.Dudeze.DOM.Ole.OleEmbeddedDataInfo - IOleEmbeddedDataInfo =
"""
VBA = """
IVbaModule interface Velmora.Dudeze.Vba.IVbaModule - - -
IVbaModuleCollection interface Velmora.Dudeze.Vba.IVbaModuleCollection - _IterableWrapper,_IColWrapper _IColWrapper,_IterableWrapper
IVbaProject interface Velmora.Dudeze.Vba.IVbaProject - - -
IVbaProjectFactory interface Velmora.Dudeze.Vba.IVbaProjectFactory - - -
IVbaReference interface Velmora.Dudeze.Vba.IVbaReference - - -
IVbaReferenceCollection interface Velmora.Dudeze.Vba.IVbaReferenceCollection - _IterableWrapper,_IColWrapper _IColWrapper,_IterableWrapper
IVbaReferenceFactory interface Velmora.Dudeze.Vba.IVbaReferenceFactory - - -
IVbaReferenceOleTwiddledTypeLib interface Velmora.Dudeze.Vba.IVbaReferenceOleTwiddledTypeLib - IVbaReference =
IVbaReferenceOleTypeLib interface Velmora.Dudeze.Vba.IVbaReferenceOleTypeLib - IVbaReference =
IVbaReferenceProject interface Velmora.Dudeze.Vba.IVbaReferenceProject - IVbaReference =
VbaModule class Velmora.Dudeze.Vba.VbaModule - IVbaModule =
VbaModuleCollection class Velmora.Dudeze.Vba.VbaModuleCollection - IVbaModuleCollection,_IterableWrapper,_IColWrapper IVbaModuleCollection,_IColWrapper,_IterableWrapper
VbaProject class Velmora.Dudeze.Vba.VbaProject - IVbaProject =
VbaProjectFactory class Velmora.Dudeze.Vba.VbaProjectFactory - IVbaProjectFactory =
VbaReferenceCollection class Velmora.Dudeze.Vba.VbaReferenceCollection - IVbaReferenceCollection,_IterableWrapper,_IColWrapper IVbaReferenceCollection,_IColWrapper,_IterableWrapper
VbaReferenceFactory class Velmora.Dudeze.Vba.VbaReferenceFactory - IVbaReferenceFactory =
VbaReferenceOleTypeLib class Velmora.Dudeze.Vba.VbaReferenceOleTypeLib - IVbaReferenceOleTypeLib,IVbaReference =
"""
SPREADSHEET = """
CellCircularReferenceException class Velmora.Dudeze.Spreadsheet.CellCircularReferenceException PptxEditException - -
CellInvalidFormulaException class Velmora.Dudeze.Spreadsheet.CellInvalidFormulaException PptxEditException - -
CellInvalidReferenceException class Velmora.Dudeze.Spreadsheet.CellInvalidReferenceException PptxEditException - -
CellUnsupportedDataException class Velmora.Dudeze.Spreadsheet.CellUnsupportedDataException PptxEditException - -
"""

# Namespace path (below velmora.dudeze): its nested namespaces, its
# enumerations in the order they are added, its type rows.
NAMESPACES = {
    "ink": ([], [], INK),
    "util": ([], [], UTIL),
    "smartart": ([], ["OrganizationChartLayoutType", "SmartArtColorType", "SmartArtLayoutType",
                      "SmartArtQuickStyleType"], SMARTART),
    "dom": (["ole"], [], DOM),
    "dom.ole": ([], [], DOM_OLE),
    "vba": ([], [], VBA),
    "spreadsheet": ([], [], SPREADSHEET),
}

# The types from outside a namespace that its init readies ahead of its own,
# in that order.
READY_FIRST = {
    "ink": ["IGraphicalObject", "IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer"],
    "smartart": ["IGraphicalObject", "IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer",
                 "_IterableWrapper", "_IColWrapper", "IGeometryShape"],
    "dom.ole": ["IOleEmbeddedDataInfo"],
    "vba": ["_IterableWrapper", "_IColWrapper"],
}

# Static members the namespace inits install, in their order.
STATICS = {"vba.VbaProjectFactory": ["instance"], "vba.VbaReferenceFactory": ["instance"]}

# The shim class of each type: its .NET namespace path as the shim spells it,
# then the class's own part.
SHIM_NAMESPACES = {"ink": "Ink", "util": "Util", "smartart": "SmartArt", "dom.ole": "DOM.WrpNs_Ole", "vba": "Vba",
                   "spreadsheet": "Spreadsheet"}
SHIMS = dict(line.split() for line in """
IInk WrpCs_IInk_1D75C513
Ink WrpCs_Ink_D40F6136
ShapeUtil WrpCs_ShapeUti_7369FECA
SlideUtil WrpCs_SlideUti_5BB33A85
ISmartArt WrpCs_ISmartAr_95B2C895
SmartArt WrpCs_SmartArt_149FBAC2
ISmartArtNode WrpCs_ISmartAr_2567C2BF
SmartArtNode WrpCs_SmartArt_141C3C63
ISmartArtNodeCollection WrpCs_ISmartAr_CBDA1E63
SmartArtNodeCollection WrpCs_SmartArt_BA4DF350
ISmartArtShape WrpCs_ISmartAr_BA584A3C
SmartArtShape WrpCs_SmartArt_B31B4876
ISmartArtShapeCollection WrpCs_ISmartAr_44DB2DDA
SmartArtShapeCollection WrpCs_SmartArt_BD8A35CA
OleEmbeddedDataInfo WrpCs_OleEmbed_5CFE914C
VbaModule WrpCs_VbaModul_165AA010
IVbaModule WrpCs_IVbaModu_275C4254
VbaModuleCollection WrpCs_VbaModul_F81D4E18
IVbaModuleCollection WrpCs_IVbaModu_898F103F
VbaProject WrpCs_VbaProje_11017903
IVbaProject WrpCs_IVbaProj_D84F935C
VbaProjectFactory WrpCs_VbaProje_3503A44A
IVbaProjectFactory WrpCs_IVbaProj_946A801C
IVbaReference WrpCs_IVbaRefe_BEC351F5
IVbaReferenceCollection WrpCs_IVbaRefe_80A3DFBC
VbaReferenceCollection WrpCs_VbaRefer_694BAAAB
IVbaReferenceFactory WrpCs_IVbaRefe_A2EC535D
VbaReferenceFactory WrpCs_VbaRefer_734E8F3F
IVbaReferenceOleTwiddledTypeLib WrpCs_IVbaRefe_90F356D2
IVbaReferenceOleTypeLib WrpCs_IVbaRefe_D7E2C606
VbaReferenceOleTypeLib WrpCs_VbaRefer_5E687A96
IVbaReferenceProject WrpCs_IVbaRefe_DB78A58B
CellCircularReferenceException WrpCs_CellCirc_B172978B
CellInvalidFormulaException WrpCs_CellInva_9C824091
CellInvalidReferenceException WrpCs_CellInva_B9DA3578
CellUnsupportedDataException WrpCs_CellUnsu_6E47EC9A
""".strip().splitlines())

# Hosts that bind no shim method (their shim classes have none this module uses).
BIND_NOTHING = {"Ink"}

# Types that the Parts give constructors (the later member tables add them).
CONSTRUCTIBLE = {"OleEmbeddedDataInfo", "VbaProject", "VbaProjectFactory", "VbaReferenceFactory",
                 "VbaReferenceOleTypeLib", "CellCircularReferenceException", "CellInvalidFormulaException",
                 "CellInvalidReferenceException", "CellUnsupportedDataException"}

# Enumerations: builder hash, width, shim class, members (Python name, .NET name).
ENUMS = {
    "smartart.OrganizationChartLayoutType": ("A7C1AC33", "int32",
                                             "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_SmartArt.WrpCs_Organiza_67780665", [
        ("INITIAL", "Initial"), ("STANDART", "Standart"), ("BOTH_HANGING", "BothHanging"),
        ("LEFT_HANGING", "LeftHanging"), ("RIGHT_HANGING", "RightHanging"),
    ]),
    "smartart.SmartArtColorType": ("497871DF", "int32",
                                   "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_SmartArt.WrpCs_SmartArt_09E170BD", [
        ("DARK_1_OUTLINE", "Dark1Outline"), ("DARK_2_OUTLINE", "Dark2Outline"), ("DARK_FILL", "DarkFill"),
        ("COLORFUL_ACCENT_COLORS", "ColorfulAccentColors"),
        ("COLORFUL_ACCENT_COLORS_2TO_3", "ColorfulAccentColors2to3"),
        ("COLORFUL_ACCENT_COLORS_3TO_4", "ColorfulAccentColors3to4"),
        ("COLORFUL_ACCENT_COLORS_4TO_5", "ColorfulAccentColors4to5"),
        ("COLORFUL_ACCENT_COLORS_5TO_6", "ColorfulAccentColors5to6"),
    ] + [pair for n in range(1, 7) for pair in [
        ("COLORED_OUTLINE_ACCENT%d" % n, "ColoredOutlineAccent%d" % n),
        ("COLORED_FILL_ACCENT%d" % n, "ColoredFillAccent%d" % n),
        ("GRADIENT_RANGE_ACCENT%d" % n, "GradientRangeAccent%d" % n),
        ("GRADIENT_LOOP_ACCENT%d" % n, "GradientLoopAccent%d" % n),
        ("TRANSPARENT_GRADIENT_RANGE_ACCENT%d" % n, "TransparentGradientRangeAccent%d" % n)]]),
    "smartart.SmartArtQuickStyleType": ("460FAE18", "int32",
                                        "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_SmartArt.WrpCs_SmartArt_86A2A02A", [
        ("SIMPLE_FILL", "SimpleFill"), ("WHITE_OUTLINE", "WhiteOutline"), ("SUBTLE_EFFECT", "SubtleEffect"),
        ("MODERATE_EFFECT", "ModerateEffect"), ("INTENCE_EFFECT", "IntenceEffect"), ("POLISHED", "Polished"),
        ("INSET", "Inset"), ("CARTOON", "Cartoon"), ("POWDER", "Powder"), ("BRICK_SCENE", "BrickScene"),
        ("FLAT_SCENE", "FlatScene"), ("METALLIC_SCENE", "MetallicScene"), ("SUNSET_SCENE", "SunsetScene"),
        ("BIRDS_EYE_SCENE", "BirdsEyeScene"),
    ]),
}

# SmartArtLayoutType: the Python names as listed; each .NET name is the
# Python name's words capitalised and joined (the rule stated for it has no
# exception: NAMEAND_TITLE_ORGANIZATION_CHART is NameandTitleOrganizationChart).
SMART_ART_LAYOUTS = """
ACCENT_PROCESS ACCENTED_PICTURE ALTERNATING_FLOW ALTERNATING_HEXAGONS ALTERNATING_PICTURE_BLOCKS
ALTERNATING_PICTURE_CIRCLES ARROW_RIBBON ASCENDING_PICTURE_ACCENT_PROCESS BALANCE BASIC_BENDING_PROCESS
BASIC_BLOCK_LIST BASIC_CHEVRON_PROCESS BASIC_CYCLE BASIC_MATRIX BASIC_PIE BASIC_PROCESS BASIC_PYRAMID
BASIC_RADIAL BASIC_TARGET BASIC_TIMELINE BASIC_VENN BENDING_PICTURE_ACCENT_LIST BENDING_PICTURE_BLOCKS
BENDING_PICTURE_CAPTION BENDING_PICTURE_CAPTION_LIST BENDING_PICTURE_SEMI_TRANSPARENT_TEXT BLOCK_CYCLE
BUBBLE_PICTURE_LIST CAPTIONED_PICTURES CHEVRON_LIST CIRCLE_ACCENT_TIMELINE CIRCLE_ARROW_PROCESS
CIRCLE_PICTURE_HIERARCHY CIRCLE_RELATIONSHIP CIRCULAR_BENDING_PROCESS CIRCULAR_PICTURE_CALLOUT
CLOSED_CHEVRON_PROCESS CONTINUOUS_ARROW_PROCESS CONTINUOUS_BLOCK_PROCESS CONTINUOUS_CYCLE
CONTINUOUS_PICTURE_LIST CONVERGING_ARROWS CONVERGING_RADIAL COUNTERBALANCE_ARROWS CYCLE_MATRIX
DESCENDING_BLOCK_LIST DESCENDING_PROCESS DETAILED_PROCESS DIVERGING_ARROWS DIVERGING_RADIAL EQUATION
FRAMED_TEXT_PICTURE FUNNEL GEAR GRID_MATRIX GROUPED_LIST HALF_CIRCLE_ORGANIZATION_CHART HEXAGON_CLUSTER
HIERARCHY HIERARCHY_LIST HORIZONTAL_BULLET_LIST HORIZONTAL_HIERARCHY HORIZONTAL_LABELED_HIERARCHY
HORIZONTAL_MULTI_LEVEL_HIERARCHY HORIZONTAL_ORGANIZATION_CHART HORIZONTAL_PICTURE_LIST
INCREASING_ARROWS_PROCESS INCREASING_CIRCLE_PROCESS INVERTED_PYRAMID LABELED_HIERARCHY LINEAR_VENN
LINED_LIST MULTIDIRECTIONAL_CYCLE NAMEAND_TITLE_ORGANIZATION_CHART NESTED_TARGET NONDIRECTIONAL_CYCLE
OPPOSING_ARROWS OPPOSING_IDEAS ORGANIZATION_CHART PHASED_PROCESS PICTURE_ACCENT_BLOCKS PICTURE_ACCENT_LIST
PICTURE_ACCENT_PROCESS PICTURE_CAPTION_LIST PICTURE_GRID PICTURE_LINEUP PICTURE_STRIPS PIE_PROCESS
PLUSAND_MINUS PROCESS_ARROWS PROCESS_LIST PYRAMID_LIST RADIAL_CLUSTER RADIAL_CYCLE RADIAL_LIST RADIAL_VENN
RANDOM_TO_RESULT_PROCESS REPEATING_BENDING_PROCESS REVERSE_LIST SEGMENTED_CYCLE SEGMENTED_PROCESS
SEGMENTED_PYRAMID SNAPSHOT_PICTURE_LIST SPIRAL_PICTURE SQUARE_ACCENT_LIST STACKED_LIST STACKED_VENN
STAGGERED_PROCESS STEP_DOWN_PROCESS STEP_UP_PROCESS SUB_STEP_PROCESS TABLE_HIERARCHY TABLE_LIST TARGET_LIST
TEXT_CYCLE TITLE_PICTURE_LINEUP TITLED_MATRIX TITLED_PICTURE_ACCENT_LIST TITLED_PICTURE_BLOCKS
TRAPEZOID_LIST UPWARD_ARROW VERTICAL_ACCENT_LIST VERTICAL_ARROW_LIST VERTICAL_BENDING_PROCESS
VERTICAL_BLOCK_LIST VERTICAL_BOX_LIST VERTICAL_BULLET_LIST VERTICAL_CHEVRON_LIST VERTICAL_CIRCLE_LIST
VERTICAL_CURVED_LIST VERTICAL_EQUATION VERTICAL_PICTURE_ACCENT_LIST VERTICAL_PICTURE_LIST VERTICAL_PROCESS
CUSTOM PICTURE_ORGANIZATION_CHART
""".split()
ENUMS["smartart.SmartArtLayoutType"] = (
    "A6A2D581", "int32", "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_SmartArt.WrpCs_SmartArt_E6D493E1",
    [(name, "".join(word.capitalize() for word in name.split("_"))) for name in SMART_ART_LAYOUTS])

# The util namespace's enumeration, which lives in the root namespace.
ENUMS["ShapesAlignmentType"] = ("41C772B4", "int32", "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_ShapesAl_4161FC93", [
    ("ALIGN_LEFT", "AlignLeft"), ("ALIGN_RIGHT", "AlignRight"), ("ALIGN_CENTER", "AlignCenter"),
    ("ALIGN_TOP", "AlignTop"), ("ALIGN_MIDDLE", "AlignMiddle"), ("ALIGN_BOTTOM", "AlignBottom"),
    ("DISTRIBUTE_HORIZONTALLY", "DistributeHorizontally"), ("DISTRIBUTE_VERTICALLY", "DistributeVertically"),
])

# Member counts as the enumerations' tables state them.
ENUM_COUNTS = {"smartart.OrganizationChartLayoutType": 5, "smartart.SmartArtColorType": 38,
               "smartart.SmartArtLayoutType": 136, "smartart.SmartArtQuickStyleType": 14, "ShapesAlignmentType": 8}


def rows(namespace):
    """The type rows of a namespace: (name, kind, registry key, base or None,
    additional names or None, implicit names or None)."""
    def names(field):
        return None if field == "-" else field.split(",")
    out = []
    for line in NAMESPACES[namespace][2].strip().splitlines():
        name, kind, key, base, additional, implicit = line.split(" ")
        implicit = additional if implicit == "=" else implicit
        out.append((name, kind, key, None if base == "-" else base, names(additional), names(implicit)))
    return out
