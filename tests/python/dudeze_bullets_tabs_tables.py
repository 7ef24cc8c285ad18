"""Bullets and tabs: each type's shim class, its host's delegates in binding
order, its method and property tables in order, its Python base and marker
sets, copied from their contract."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
NS = "WrpNs_Velmora.WrpNs_Dudeze."

_BULLET_CALLS = ["call_000_ApplyDefaultParagraphIndentsShifts", "call_000_GetEffective"]
_BULLET_HEAD = ["get_Type", "set_Type", "get_Char", "set_Char", "get_Font", "set_Font", "get_Height", "set_Height",
                "get_Color"]
_BULLET_TAIL = ["get_NumberedBulletStartWith", "set_NumberedBulletStartWith", "get_NumberedBulletStyle",
                "set_NumberedBulletStyle", "get_IsBulletHardColor", "set_IsBulletHardColor", "get_IsBulletHardFont",
                "set_IsBulletHardFont"]
_BULLET_METHODS = ["apply_default_paragraph_indents_shifts", "get_effective"]
_BULLET_PROPERTIES = ["type", "char", "font", "height", "color"]
_BULLET_LATER = ["numbered_bullet_start_with", "numbered_bullet_style", "is_bullet_hard_color",
                 "is_bullet_hard_font"]
_COMPONENT = ["slide", "presentation"]
_TAB_PROPERTIES = ["get_Position", "set_Position", "get_Alignment", "set_Alignment"]
_COLLECTION_CALLS = ["call_000_Add", "call_001_Add", "call_000_Clear", "call_000_RemoveAt"]
_ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
_COLLECTION_METHODS = ["contains", "count", "copy", "add", "clear", "remove_at"]
_COLLECTION_PROPERTIES = ["length", "as_i_collection", "as_i_enumerable"]
_COMPONENTS = ["ISlideComponent", "IPresentationComponent"]

# Python name, shim class, binding order, methods, properties (in table
# order), Python base (None: object), both marker sets (None: the host marker alone).
TYPES = [
    ("BulletFormat", "WrpCs_BulletFo_47D05D5D", _BULLET_CALLS + _BULLET_HEAD + _BULLET_TAIL + ["get_Picture"],
     _BULLET_METHODS, _BULLET_PROPERTIES + _BULLET_LATER + ["picture"] + _COMPONENT, "PVIObject",
     (_COMPONENTS + ["IBulletFormat"], _COMPONENTS + ["IBulletFormat"])),
    ("IBulletFormat", "WrpCs_IBulletF_16AAD77F", _BULLET_CALLS + _BULLET_HEAD + ["get_Picture"] + _BULLET_TAIL,
     _BULLET_METHODS, _BULLET_PROPERTIES + ["picture"] + _BULLET_LATER, None, None),
    ("IBulletFormatEffectiveData", "WrpCs_IBulletF_2B82FF09",
     ["get_Type", "get_Char", "get_ActualBulletValue", "get_Font", "get_Height", "get_NumberedBulletStartWith",
      "get_NumberedBulletStyle", "get_Color", "get_IsBulletHardColor", "get_IsBulletHardFont", "get_Picture",
      "get_FillFormat"], [],
     ["type", "char", "actual_bullet_value", "font", "height", "numbered_bullet_start_with", "numbered_bullet_style",
      "color", "is_bullet_hard_color", "is_bullet_hard_font", "picture", "fill_format"], None, None),
    ("Tab", "WrpCs_Tab_ADF16E46", ["ctor_000_Tab", "call_000_CompareTo"] + _TAB_PROPERTIES, ["compare_to"],
     ["position", "alignment"] + _COMPONENT, "PVIObject", (_COMPONENTS + ["ITab"], _COMPONENTS + ["ITab"])),
    ("ITab", "WrpCs_ITab_D47499A4", _TAB_PROPERTIES + ["btp_IsAssignableTo"], [], ["position", "alignment"], None,
     None),
    ("TabCollection", "WrpCs_TabColle_733114E0", _COLLECTION_CALLS + _ITEMS, _COLLECTION_METHODS,
     _COLLECTION_PROPERTIES, None,
     (["ITabCollection", "_IterableWrapper", "_IColWrapper"], ["ITabCollection", "_IColWrapper", "_IterableWrapper"])),
    ("ITabCollection", "WrpCs_ITabColl_7A36FE2D",
     _COLLECTION_CALLS + ["get_AsICollection", "get_AsIEnumerable"] + _ITEMS, _COLLECTION_METHODS,
     _COLLECTION_PROPERTIES, None, (["_IterableWrapper", "_IColWrapper"], ["_IColWrapper", "_IterableWrapper"])),
    ("TabFactory", "WrpCs_TabFacto_89653044", ["ctor_000_TabFactory", "call_000_CreateTab"], ["create_tab"], [], None,
     (["ITabFactory"], ["ITabFactory"])),
    ("ITabFactory", "WrpCs_ITabFact_6885C7FA", ["call_000_CreateTab"], ["create_tab"], [], None, None),
    ("ITabEffectiveData", "WrpCs_ITabEffe_F9556718", ["get_Position", "get_Alignment", "btp_IsAssignableTo"], [],
     ["position", "alignment"], None, None),
]

# The types that cannot be constructed.
NO_CONSTRUCTOR = ["BulletFormat", "IBulletFormat", "IBulletFormatEffectiveData", "ITab", "TabCollection",
                  "ITabCollection", "ITabFactory", "ITabEffectiveData"]

# Enumerations: members in .NET order.
ENUMS = {
    "BulletType": ["NOT_DEFINED", "NONE", "SYMBOL", "NUMBERED", "PICTURE"],
    "NumberedBulletStyle": [
        "NOT_DEFINED", "BULLET_ALPHA_LC_PERIOD", "BULLET_ALPHA_UC_PERIOD", "BULLET_ARABIC_PAREN_RIGHT",
        "BULLET_ARABIC_PERIOD", "BULLET_ROMAN_LC_PAREN_BOTH", "BULLET_ROMAN_LC_PAREN_RIGHT", "BULLET_ROMAN_LC_PERIOD",
        "BULLET_ROMAN_UC_PERIOD", "BULLET_ALPHA_LC_PAREN_BOTH", "BULLET_ALPHA_LC_PAREN_RIGHT",
        "BULLET_ALPHA_UC_PAREN_BOTH", "BULLET_ALPHA_UC_PAREN_RIGHT", "BULLET_ARABIC_PAREN_BOTH", "BULLET_ARABIC_PLAIN",
        "BULLET_ROMAN_UC_PAREN_BOTH", "BULLET_ROMAN_UC_PAREN_RIGHT", "BULLET_SIMP_CHIN_PLAIN",
        "BULLET_SIMP_CHIN_PERIOD", "BULLET_CIRCLE_NUM_DB_PLAIN", "BULLET_CIRCLE_NUM_WD_WHITE_PLAIN",
        "BULLET_CIRCLE_NUM_WD_BLACK_PLAIN", "BULLET_TRAD_CHIN_PLAIN", "BULLET_TRAD_CHIN_PERIOD",
        "BULLET_ARABIC_ALPHA_DASH", "BULLET_ARABIC_ABJAD_DASH", "BULLET_HEBREW_ALPHA_DASH",
        "BULLET_KANJI_KOREAN_PLAIN", "BULLET_KANJI_KOREAN_PERIOD", "BULLET_ARABIC_DB_PLAIN", "BULLET_ARABIC_DB_PERIOD",
        "BULLET_THAI_ALPHA_PERIOD", "BULLET_THAI_ALPHA_PAREN_RIGHT", "BULLET_THAI_ALPHA_PAREN_BOTH",
        "BULLET_THAI_NUM_PERIOD", "BULLET_THAI_NUM_PAREN_RIGHT", "BULLET_THAI_NUM_PAREN_BOTH",
        "BULLET_HINDI_ALPHA_PERIOD", "BULLET_HINDI_NUM_PERIOD", "BULLET_KANJI_SIMP_CHIN_DB_PERIOD",
        "BULLET_HINDI_NUM_PAREN_RIGHT", "BULLET_HINDI_ALPHA_1_PERIOD"],
    "TabAlignment": ["LEFT", "CENTER", "RIGHT", "DECIMAL"],
}

# What the stand-in answers for a numbered bullet: style, start, the number
# of numbered paragraphs at the depth before it, the text shown.
NUMBERING = [
    ("BULLET_ARABIC_PERIOD", 1, 0, "1."),
    ("BULLET_ARABIC_PERIOD", 1, 2, "3."),
    ("BULLET_ARABIC_PAREN_RIGHT", 4, 0, "4)"),
    ("BULLET_ARABIC_PAREN_BOTH", 9, 1, "(10)"),
    ("BULLET_ARABIC_PLAIN", 7, 0, "7"),
    ("BULLET_ALPHA_LC_PERIOD", 1, 1, "b."),
    ("BULLET_ALPHA_UC_PAREN_RIGHT", 26, 0, "Z)"),
    ("BULLET_ALPHA_LC_PAREN_BOTH", 27, 0, "(aa)"),
    ("BULLET_ROMAN_LC_PERIOD", 4, 0, "iv."),
    ("BULLET_ROMAN_UC_PAREN_BOTH", 1999, 0, "(MCMXCIX)"),
    ("BULLET_ROMAN_UC_PERIOD", 0, 0, "0."),
    ("NOT_DEFINED", 2, 0, "2."),
]
