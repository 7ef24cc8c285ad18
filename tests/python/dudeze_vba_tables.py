"""Tables copied from the vba namespace's registration table and its types'
tables: each type's shim class, marker sets in the order passed, member
tables in order, binding order and constructor."""

V = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Vba.WrpCs_"
ITER, ICOL = "_IterableWrapper", "_IColWrapper"
COLLECTION_METHODS = ["contains", "count", "copy"]
COLLECTION_PROPERTIES = ["length", "as_i_collection", "as_i_enumerable"]
VIEWS = ["get_AsICollection", "get_AsIEnumerable"]
ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]

# Registration order: (name, _additional_interfaces, _implicit_interfaces,
# shim, methods, properties, binding order, constructible)
TYPES = [
    ("IVbaModule", None, None, V + "IVbaModu_275C4254", [], ["name", "source_code"],
     ["get_Name", "get_SourceCode", "set_SourceCode", "btp_IsAssignableTo"], False),
    ("IVbaModuleCollection", [ITER, ICOL], [ICOL, ITER], V + "IVbaModu_898F103F",
     COLLECTION_METHODS + ["add_empty_module", "remove"], COLLECTION_PROPERTIES,
     ["call_000_AddEmptyModule", "call_000_Remove"] + VIEWS + ITEMS, False),
    ("IVbaProject", None, None, V + "IVbaProj_D84F935C", ["to_binary"], ["name", "modules", "references"],
     ["call_000_ToBinary", "get_Name", "get_Modules", "get_References", "btp_IsAssignableTo"], False),
    ("IVbaProjectFactory", None, None, V + "IVbaProj_946A801C", ["create_vba_project", "read_vba_project"], [],
     ["call_000_CreateVbaProject", "call_000_ReadVbaProject"], False),
    ("IVbaReference", None, None, V + "IVbaRefe_BEC351F5", [], ["name"],
     ["get_Name", "set_Name", "btp_IsAssignableTo"], False),
    ("IVbaReferenceCollection", [ITER, ICOL], [ICOL, ITER], V + "IVbaRefe_80A3DFBC",
     COLLECTION_METHODS + ["add"], COLLECTION_PROPERTIES, ["call_000_Add"] + VIEWS + ITEMS, False),
    ("IVbaReferenceFactory", None, None, V + "IVbaRefe_A2EC535D", ["create_ole_type_lib_reference"], [],
     ["call_000_CreateOleTypeLibReference"], False),
    ("IVbaReferenceOleTwiddledTypeLib", ["IVbaReference"], ["IVbaReference"], V + "IVbaRefe_90F356D2", [],
     ["as_i_vba_reference", "name"], ["get_AsIVbaReference"], False),
    ("IVbaReferenceOleTypeLib", ["IVbaReference"], ["IVbaReference"], V + "IVbaRefe_D7E2C606", [],
     ["libid", "as_i_vba_reference", "name"], ["get_Libid", "set_Libid", "get_AsIVbaReference"], False),
    ("IVbaReferenceProject", ["IVbaReference"], ["IVbaReference"], V + "IVbaRefe_DB78A58B", [],
     ["as_i_vba_reference", "name"], ["get_AsIVbaReference"], False),
    ("VbaModule", ["IVbaModule"], ["IVbaModule"], V + "VbaModul_165AA010", [], ["name", "source_code"],
     ["get_Name", "get_SourceCode", "set_SourceCode"], False),
    ("VbaModuleCollection", ["IVbaModuleCollection", ITER, ICOL], ["IVbaModuleCollection", ICOL, ITER],
     V + "VbaModul_F81D4E18", COLLECTION_METHODS + ["remove", "add_empty_module"], COLLECTION_PROPERTIES,
     ["call_000_Remove", "call_000_AddEmptyModule"] + ITEMS, False),
    ("VbaProject", ["IVbaProject"], ["IVbaProject"], V + "VbaProje_11017903", ["to_binary"],
     ["name", "modules", "references"],
     ["ctor_000_VbaProject", "ctor_001_VbaProject", "call_000_ToBinary", "get_Name", "get_Modules",
      "get_References"], True),
    ("VbaProjectFactory", ["IVbaProjectFactory"], ["IVbaProjectFactory"], V + "VbaProje_3503A44A",
     ["create_vba_project", "read_vba_project"], [],
     ["ctor_000_VbaProjectFactory", "call_000_CreateVbaProject", "call_000_ReadVbaProject", "getsa_Instance"], True),
    ("VbaReferenceCollection", ["IVbaReferenceCollection", ITER, ICOL], ["IVbaReferenceCollection", ICOL, ITER],
     V + "VbaRefer_694BAAAB", COLLECTION_METHODS + ["add"], COLLECTION_PROPERTIES, ["call_000_Add"] + ITEMS, False),
    ("VbaReferenceFactory", ["IVbaReferenceFactory"], ["IVbaReferenceFactory"], V + "VbaRefer_734E8F3F",
     ["create_ole_type_lib_reference"], [],
     ["ctor_000_VbaReferenceFactory", "call_000_CreateOleTypeLibReference", "getsa_Instance"], True),
    ("VbaReferenceOleTypeLib", ["IVbaReferenceOleTypeLib", "IVbaReference"],
     ["IVbaReferenceOleTypeLib", "IVbaReference"], V + "VbaRefer_5E687A96", [],
     ["name", "libid", "as_i_vba_reference"],
     ["ctor_000_VbaReferenceOleTypeLib", "get_Name", "set_Name", "get_Libid", "set_Libid"], True),
]
