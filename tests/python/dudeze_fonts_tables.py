"""Font data, the fonts manager, loader and sources, and the font fall-back
and substitution rules: each type's shim class, its host's delegates in
binding order and its method and property tables in order, copied from
their contract."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
NS = "WrpNs_Velmora.WrpNs_Dudeze."

_MANAGER_BINDING = [
    "call_000_AddEmbeddedFont", "call_001_AddEmbeddedFont", "call_000_ReplaceFont", "call_001_ReplaceFont",
    "call_002_ReplaceFont", "call_000_GetFonts", "call_000_GetSubstitutions", "call_000_GetEmbeddedFonts",
    "call_000_RemoveEmbeddedFont", "get_FontSubstRuleList", "set_FontSubstRuleList",
    "get_FontFallBackRulesCollection", "set_FontFallBackRulesCollection",
]
_MANAGER_METHODS = ["add_embedded_font", "replace_font", "get_fonts", "get_substitutions", "get_embedded_fonts",
                    "remove_embedded_font"]
_MANAGER_PROPERTIES = ["font_subst_rule_list", "font_fall_back_rules_collection"]
_FONTS_BINDING = ["get_LatinFont", "set_LatinFont", "get_EastAsianFont", "set_EastAsianFont",
                  "get_ComplexScriptFont", "set_ComplexScriptFont"]
_FONTS_PROPERTIES = ["latin_font", "east_asian_font", "complex_script_font"]
_RULE_CALLS = ["call_000_AddFallBackFonts", "call_001_AddFallBackFonts", "call_000_ToArray", "call_001_ToArray",
               "call_000_Clear", "call_000_Remove", "call_000_RemoveAt", "call_000_IndexOf"]
_RULE_METHODS = ["add_fall_back_fonts", "to_array", "clear", "remove", "remove_at", "index_of"]
_RULE_PROPERTIES = ["range_start_index", "range_end_index", "count"]
_COLLECTION_METHODS = ["contains", "count", "copy", "add", "remove"]
_COLLECTION_PROPERTIES = ["length", "as_i_collection", "as_i_enumerable"]
_COLLECTION_ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
_SUBST_PROPERTIES = ["source_font", "dest_font", "replace_font_condition"]

# Python name, shim class, binding order, methods, properties (in table order),
# both marker sets (None: the host marker alone).
TYPES = [
    ("FontData", "WrpCs_FontData_B174B4A9", ["ctor_000_FontData", "call_000_GetFontName", "get_FontName"],
     ["get_font_name"], ["font_name"], (["IFontData"], ["IFontData"])),
    ("IFontData", "WrpCs_IFontDat_C0C7FC3A", ["call_000_GetFontName", "get_FontName", "btp_IsAssignableTo"],
     ["get_font_name"], ["font_name"], None),
    ("FontDataFactory", "WrpCs_FontData_D567341C", ["ctor_000_FontDataFactory", "call_000_CreateFontData"],
     ["create_font_data"], [], (["IFontDataFactory"], ["IFontDataFactory"])),
    ("IFontDataFactory", "WrpCs_IFontDat_9CFC6C79", ["call_000_CreateFontData"], ["create_font_data"], [], None),
    ("Fonts", "WrpCs_Fonts_F28F973D", _FONTS_BINDING, [], _FONTS_PROPERTIES, (["IFonts"], ["IFonts"])),
    ("IFonts", "WrpCs_IFonts_AB8B9C40", _FONTS_BINDING, [], _FONTS_PROPERTIES, None),
    ("IFontsEffectiveData", "WrpCs_IFontsEf_3E62F3E2", ["get_LatinFont", "get_EastAsianFont", "get_ComplexScriptFont"],
     [], _FONTS_PROPERTIES, None),
    ("FontsManager", "WrpCs_FontsMan_713225E5", _MANAGER_BINDING, _MANAGER_METHODS, _MANAGER_PROPERTIES,
     (["IFontsManager"], ["IFontsManager"])),
    ("IFontsManager", "WrpCs_IFontsMa_60096FB6", _MANAGER_BINDING, _MANAGER_METHODS, _MANAGER_PROPERTIES, None),
    ("FontsLoader", "WrpCs_FontsLoa_1B7793EE",
     ["call_000_LoadExternalFonts", "call_000_LoadExternalFont", "call_000_GetFontFolders", "call_000_ClearCache"],
     ["load_external_fonts", "load_external_font", "get_font_folders", "clear_cache"], [],
     (["IFontsLoader"], ["IFontsLoader"])),
    ("IFontsLoader", "WrpCs_IFontsLo_A2A164BC", [], [], [], None),
    ("FontSources", "WrpCs_FontSour_4721E18A",
     ["ctor_000_FontSources", "get_FontFolders", "set_FontFolders", "get_MemoryFonts", "set_MemoryFonts"], [],
     ["font_folders", "memory_fonts"], (["IFontSources"], ["IFontSources"])),
    ("IFontSources", "WrpCs_IFontSou_8EB0D5FC",
     ["get_FontFolders", "set_FontFolders", "get_MemoryFonts", "set_MemoryFonts", "btp_IsAssignableTo"], [],
     ["font_folders", "memory_fonts"], None),
    ("FontFallBackRule", "WrpCs_FontFall_8BE3928D",
     ["ctor_000_FontFallBackRule", "ctor_001_FontFallBackRule"] + _RULE_CALLS +
     ["get_RangeStartIndex", "set_RangeStartIndex", "get_RangeEndIndex", "set_RangeEndIndex", "get_Count",
      "btp_SqGetItem"], _RULE_METHODS, _RULE_PROPERTIES, (["IFontFallBackRule"], ["IFontFallBackRule"])),
    ("IFontFallBackRule", "WrpCs_IFontFal_6A982ACC",
     _RULE_CALLS + ["get_RangeStartIndex", "get_RangeEndIndex", "get_Count", "btp_SqGetItem", "btp_IsAssignableTo"],
     _RULE_METHODS, _RULE_PROPERTIES, None),
    ("FontFallBackRulesCollection", "WrpCs_FontFall_C62FA05F",
     ["ctor_000_FontFallBackRulesCollection", "call_000_Add", "call_000_Remove"] + _COLLECTION_ITEMS,
     _COLLECTION_METHODS, _COLLECTION_PROPERTIES,
     (["IFontFallBackRulesCollection", "_IterableWrapper", "_IColWrapper"],
      ["IFontFallBackRulesCollection", "_IColWrapper", "_IterableWrapper"])),
    ("IFontFallBackRulesCollection", "WrpCs_IFontFal_EF4234D1",
     ["call_000_Add", "call_000_Remove", "get_AsICollection", "get_AsIEnumerable"] + _COLLECTION_ITEMS +
     ["btp_IsAssignableTo"], _COLLECTION_METHODS, _COLLECTION_PROPERTIES,
     (["_IterableWrapper", "_IColWrapper"], ["_IColWrapper", "_IterableWrapper"])),
    ("FontSubstRule", "WrpCs_FontSubs_6C25483D",
     ["ctor_000_FontSubstRule", "ctor_001_FontSubstRule", "get_SourceFont", "get_DestFont",
      "get_ReplaceFontCondition"], [], _SUBST_PROPERTIES, (["IFontSubstRule"], ["IFontSubstRule"])),
    ("IFontSubstRule", "WrpCs_IFontSub_95D6E395",
     ["get_SourceFont", "get_DestFont", "get_ReplaceFontCondition", "btp_IsAssignableTo"], [], _SUBST_PROPERTIES,
     None),
    ("FontSubstRuleCollection", "WrpCs_FontSubs_D2F55791",
     ["ctor_000_FontSubstRuleCollection", "call_000_Add", "call_000_Remove"] + _COLLECTION_ITEMS,
     _COLLECTION_METHODS, _COLLECTION_PROPERTIES,
     (["IFontSubstRuleCollection", "_IterableWrapper", "_IColWrapper"],
      ["IFontSubstRuleCollection", "_IColWrapper", "_IterableWrapper"])),
    ("IFontSubstRuleCollection", "WrpCs_IFontSub_1B832EB8",
     ["call_000_Add", "call_000_Remove", "get_AsICollection", "get_AsIEnumerable"] + _COLLECTION_ITEMS +
     ["btp_IsAssignableTo"], _COLLECTION_METHODS, _COLLECTION_PROPERTIES,
     (["_IterableWrapper", "_IColWrapper"], ["_IColWrapper", "_IterableWrapper"])),
    ("FontSubstitutionInfo", "WrpCs_FontSubs_58A30D0C",
     ["ctor_000_FontSubstitutionInfo", "get_OriginalFontName", "get_SubstitutedFontName"], [],
     ["original_font_name", "substituted_font_name"], None),
]

# The types that cannot be constructed.
NO_CONSTRUCTOR = ["IFontData", "IFontDataFactory", "Fonts", "IFonts", "IFontsEffectiveData", "FontsManager",
                  "IFontsManager", "FontsLoader", "IFontsLoader", "IFontSources", "IFontFallBackRule",
                  "IFontFallBackRulesCollection", "IFontSubstRule", "IFontSubstRuleCollection"]

# Enumerations: members in .NET order.
ENUMS = {"FontCollectionIndex": ["NONE", "MINOR", "MAJOR"], "FontSubstCondition": ["WHEN_INACCESSIBLE", "ALWAYS"]}

# The rule collections: class, interface, element class, the keywords of add and remove.
RULE_COLLECTIONS = [
    ("FontFallBackRulesCollection", "IFontFallBackRulesCollection", "FontFallBackRule", "source_rule", "target_rule"),
    ("FontSubstRuleCollection", "IFontSubstRuleCollection", "FontSubstRule", "value", "value"),
]
