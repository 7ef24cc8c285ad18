"""The effects and theme namespaces of velmora.dudeze as their inits build
them: the types in the order they are readied and registered, each with the
hash of its shim class, the Python bases and both marker sets (the same set
twice; a type missing from MARKERS has neither attribute)."""

# The types outside a namespace that it readies before its own, in order.
READY_FIRST = ["ISlideComponent", "IPresentationComponent", "_IterableWrapper", "_IColWrapper"]

# Registration order, each name with its shim class's hash (the shim class is
# WrpCs_ followed by the first eight characters of the name, an underscore
# and the hash).
EFFECTS_TYPES = """
AlphaBiLevel 318E2FB8 AlphaCeiling 7F01F2C2 AlphaFloor 7CF726C1 AlphaInverse 8CF76AF1
AlphaModulate 83AF8BF1 AlphaModulateFixed 4D6A3CFA AlphaReplace F0A67741 BiLevel 254A9710 Blur B1FA65CC
ColorChange 63E8837A ColorReplace 391C084B Duotone 8EC246F0 EffectFactory 73F56D6C FillOverlay B5A4FA85
Glow E300A2E3 GrayScale 95C30E2E HSL 0FE5AFF2 IAlphaBiLevel B0906F6F IAlphaBiLevelEffectiveData 7D7D091E
IAlphaCeiling 5E74BB0A IAlphaCeilingEffectiveData 43919B36 IAlphaFloor ED39A364
IAlphaFloorEffectiveData 6843C327 IAlphaInverse DDC8B789 IAlphaInverseEffectiveData B874F7D1
IAlphaModulate 6A7467E6 IAlphaModulateEffectiveData 173E1093 IAlphaModulateFixed 3C4A2A0A
IAlphaModulateFixedEffectiveData F12F8C49 IAlphaReplace 91A790B4 IAlphaReplaceEffectiveData E4A3F7F6
IBiLevel 8C0CC2A1 IBiLevelEffectiveData A1C303E6 IBlur A06915EB IBlurEffectiveData CD03DB77
IColorChange FA3C4DE0 IColorChangeEffectiveData 07686872 IColorReplace 98D4D114
IColorReplaceEffectiveData 755DC790 IDuotone 275E1891 IDuotoneEffectiveData 22F4DFC4
IEffectEffectiveData 9BC33311 IEffectFactory 2A77130B IFillOverlay 3C821515
IFillOverlayEffectiveData F1272B9F IGlow C2F84FDC IGlowEffectiveData 1F51B176 IGrayScale 2CB212FC
IGrayScaleEffectiveData 81EB519F IHSL 86A20F0D IHSLEffectiveData FB5ADCA1
IImageTransformOCollectionEffectiveData EEE68F33 IImageTransformOperation E74219A4
IImageTransformOperationCollection 497D3F9E IImageTransformOperationFactory 9324662D IInnerShadow 790A162C
IInnerShadowEffectiveData 7C4420F8 ILuminance 8B9BA720 ILuminanceEffectiveData 5E2CD234
IOuterShadow 4EC43F33 IOuterShadowEffectiveData D3AB3A93 IPresetShadow 6AC7E389
IPresetShadowEffectiveData 176923A7 IReflection 86D1FEB0 IReflectionEffectiveData FB411698
ISoftEdge 845DAA55 ISoftEdgeEffectiveData 89457098 ITint 86A8BE4C ITintEffectiveData FB10F497
ImageTransformOCollectionEffectiveData 8F66CBB5 ImageTransformOperation BEED0C1B
ImageTransformOperationCollection 80ED29F1 ImageTransformOperationFactory A20607A4 InnerShadow 80B4F332
Luminance 52A53960 OuterShadow 87389134 PresetShadow FB963D19 Reflection 374BEA95 SoftEdge B53BC1E3
Tint 878B9DD3
"""
THEME_TYPES = """
BaseOverrideThemeManager 36322C05 BaseThemeManager 02BE58FA ChartThemeManager B33C45FF ColorScheme 1DC7857B
EffectStyle 1D4C492F EffectStyleCollection 838DD75B ExtraColorScheme 3FCA3E37
ExtraColorSchemeCollection E1E70976 FillFormatCollection 17581DF3 FontScheme 9BDE0FB4 FormatScheme 73D15FBF
IColorScheme CCAD3EBE IColorSchemeEffectiveData 610A2DAF IEffectStyle BC17E3CD
IEffectStyleCollection 02D413ED IEffectStyleCollectionEffectiveData DF7DE290
IEffectStyleEffectiveData 718968CC IExtraColorScheme 168ABCE3 IExtraColorSchemeCollection F84D297F
IFillFormatCollection FE66BDB6 IFillFormatCollectionEffectiveData A3142C02 IFontScheme 32395DDE
IFontSchemeEffectiveData 6FD7CF66 IFormatScheme 9AB312B0 IFormatSchemeEffectiveData E72A0ED2
ILineFormatCollection C72382BC ILineFormatCollectionEffectiveData 829FC677 IMasterTheme 51D3F368
IMasterThemeManager 1AC57ED7 IMasterThemeable 93780D10 IOverrideTheme 412AC24A
IOverrideThemeManager AA8948C0 IOverrideThemeable 43B626EB ITheme 75BEE98D IThemeEffectiveData 203E2972
IThemeManager 9E0EF568 IThemeable F7A62E8F LayoutSlideThemeManager 8AEC15D2 LineFormatCollection 3EBA5821
MasterTheme 5056162D MasterThemeManager 034AE19F NotesSlideThemeManager 8B47CF11 OverrideTheme 60D4F227
SlideThemeManager 90F64844 Theme 04ECDD53
"""

OPERATIONS = ("AlphaBiLevel AlphaCeiling AlphaFloor AlphaInverse AlphaModulate AlphaModulateFixed AlphaReplace "
              "BiLevel Blur ColorChange ColorReplace Duotone FillOverlay GrayScale HSL Luminance Tint").split()
SHAPE_EFFECTS = "Glow InnerShadow OuterShadow PresetShadow Reflection SoftEdge".split()
COMPONENT = ["ISlideComponent", "IPresentationComponent"]

EFFECTS_BASES = dict({x: "ImageTransformOperation" for x in OPERATIONS},
                     ImageTransformOperation="PVIObject", ImageTransformOperationCollection="PVIObject")
THEME_BASES = {
    "MasterTheme": "Theme", "OverrideTheme": "Theme",
    "BaseOverrideThemeManager": "BaseThemeManager", "MasterThemeManager": "BaseThemeManager",
    "ChartThemeManager": "BaseOverrideThemeManager", "LayoutSlideThemeManager": "BaseOverrideThemeManager",
    "NotesSlideThemeManager": "BaseOverrideThemeManager", "SlideThemeManager": "BaseOverrideThemeManager",
}

EFFECTS_MARKERS = {}
for x in OPERATIONS:
    EFFECTS_MARKERS[x] = COMPONENT + ["IImageTransformOperation", "I" + x]
for x in SHAPE_EFFECTS:
    EFFECTS_MARKERS[x] = ["I" + x, "IImageTransformOperation"]
for x in OPERATIONS + SHAPE_EFFECTS:
    EFFECTS_MARKERS["I" + x] = ["IImageTransformOperation"]
    EFFECTS_MARKERS["I%sEffectiveData" % x] = ["IEffectEffectiveData"]
EFFECTS_MARKERS.update({
    "ImageTransformOperation": COMPONENT + ["IImageTransformOperation"],
    "ImageTransformOperationCollection": COMPONENT + ["IImageTransformOperationCollection", "_IterableWrapper"],
    "IImageTransformOperationCollection": ["_IterableWrapper"],
    "ImageTransformOCollectionEffectiveData": ["IImageTransformOCollectionEffectiveData", "_IterableWrapper",
                                               "_IColWrapper"],
    "IImageTransformOCollectionEffectiveData": ["_IterableWrapper", "_IColWrapper"],
    "EffectFactory": ["IEffectFactory"],
    "ImageTransformOperationFactory": ["IImageTransformOperationFactory"],
})

COLLECTIONS = ["_IterableWrapper", "_IColWrapper"]
THEME_MARKERS = {
    "Theme": ["ITheme", "IPresentationComponent"],
    "MasterTheme": ["ITheme", "IPresentationComponent", "IMasterTheme"],
    "OverrideTheme": ["ITheme", "IPresentationComponent", "IOverrideTheme"],
    "ITheme": ["IPresentationComponent"],
    "IMasterTheme": ["ITheme", "IPresentationComponent"],
    "IOverrideTheme": ["ITheme", "IPresentationComponent"],
    "MasterThemeManager": ["IMasterThemeManager", "IThemeManager"],
    "IMasterThemeManager": ["IThemeManager"],
    "IOverrideThemeManager": ["IThemeManager"],
    "IThemeable": COMPONENT,
    "IMasterThemeable": ["IThemeable"] + COMPONENT,
    "IOverrideThemeable": ["IThemeable"] + COMPONENT,
    "ColorScheme": ["IColorScheme"] + COMPONENT,
    "FormatScheme": ["IFormatScheme"] + COMPONENT,
    "IColorScheme": COMPONENT,
    "IFormatScheme": COMPONENT,
    "EffectStyle": ["IEffectStyle"],
    "ExtraColorScheme": ["IExtraColorScheme"],
    "FontScheme": ["IFontScheme"],
}
for x in ("BaseOverrideThemeManager ChartThemeManager LayoutSlideThemeManager NotesSlideThemeManager "
          "SlideThemeManager").split():
    THEME_MARKERS[x] = ["IOverrideThemeManager", "IThemeManager"]
for x in "EffectStyleCollection ExtraColorSchemeCollection FillFormatCollection LineFormatCollection".split():
    THEME_MARKERS[x] = ["I" + x] + COLLECTIONS
for x in ("IEffectStyleCollection IEffectStyleCollectionEffectiveData IExtraColorSchemeCollection "
          "IFillFormatCollection IFillFormatCollectionEffectiveData ILineFormatCollection "
          "ILineFormatCollectionEffectiveData").split():
    THEME_MARKERS[x] = COLLECTIONS
# The types without marker sets, as the inits list them.
EFFECTS_UNMARKED = ["IImageTransformOperation", "IEffectEffectiveData", "IEffectFactory",
                    "IImageTransformOperationFactory"]
THEME_UNMARKED = ["BaseThemeManager", "IColorSchemeEffectiveData", "IEffectStyle", "IEffectStyleEffectiveData",
                  "IExtraColorScheme", "IFontScheme", "IFontSchemeEffectiveData", "IFormatSchemeEffectiveData",
                  "IThemeEffectiveData", "IThemeManager"]


def pairs(text):
    words = text.split()
    return list(zip(words[0::2], words[1::2]))


# namespace: (.NET namespace word, types with shim hashes, bases, markers,
# types without markers, counts of types and of types with marker sets)
NAMESPACES = {
    "effects": ("Effects", pairs(EFFECTS_TYPES), EFFECTS_BASES, EFFECTS_MARKERS, EFFECTS_UNMARKED, 80, 76),
    "theme": ("Theme", pairs(THEME_TYPES), THEME_BASES, THEME_MARKERS, THEME_UNMARKED, 45, 35),
}
