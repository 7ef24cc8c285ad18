"""Tables copied from the tables of the OLE embedded data, the ActiveX
controls, the digital signatures, custom data, custom XML parts and tags:
each type's shim class, marker sets, member tables in order and binding
order."""

SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"
OLE_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_DOM.WrpNs_Ole.WrpCs_"
ITER, ICOL = "_IterableWrapper", "_IColWrapper"
COLLECTION_METHODS = ["contains", "count", "copy"]
VIEWS = ["get_AsICollection", "get_AsIEnumerable"]
ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
COMPONENT = ["as_i_slide_component", "slide", "as_i_presentation_component", "presentation"]
TAG_METHODS = COLLECTION_METHODS + ["add", "remove", "index_of_name", "remove_at", "clear", "get_value_by_index",
                                    "get_name_by_index", "get_names_of_tags"]
TAG_DELEGATES = ["call_000_Add", "call_000_Remove", "call_000_IndexOfName", "call_000_RemoveAt", "call_000_Clear",
                 "call_000_GetValueByIndex", "call_000_GetNameByIndex", "call_000_GetNamesOfTags"]

# type (a root type, or "dom.ole.<name>"): (shim, marker set or None,
# methods, properties, binding order)
TYPES = {
    "dom.ole.OleEmbeddedDataInfo": (OLE_SHIM + "OleEmbed_5CFE914C", {"IOleEmbeddedDataInfo"}, [],
                                    ["embedded_file_data", "embedded_file_extension"],
                                    ["ctor_000_OleEmbeddedDataInfo", "ctor_001_OleEmbeddedDataInfo",
                                     "get_EmbeddedFileData", "get_EmbeddedFileExtension"]),
    "IOleEmbeddedDataInfo": (SHIM + "IOleEmbe_0DF6AA8B", None, [], ["embedded_file_data", "embedded_file_extension"],
                             ["get_EmbeddedFileData", "get_EmbeddedFileExtension", "btp_IsAssignableTo"]),
    "Control": (SHIM + "Control_35BC81D9", {"IControl", "ISlideComponent", "IPresentationComponent"}, [],
                ["persistence", "name", "class_id", "substitute_picture_format", "frame", "properties",
                 "active_x_control_binary"] + COMPONENT,
                ["get_Persistence", "get_Name", "set_Name", "get_ClassId", "set_ClassId",
                 "get_SubstitutePictureFormat", "get_Frame", "set_Frame", "get_Properties",
                 "get_ActiveXControlBinary"]),
    "IControl": (SHIM + "IControl_0C134CC2", {"ISlideComponent", "IPresentationComponent"}, [],
                 ["name", "class_id", "substitute_picture_format", "frame", "properties", "persistence",
                  "active_x_control_binary"] + COMPONENT,
                 ["get_Name", "set_Name", "get_ClassId", "get_SubstitutePictureFormat", "get_Frame", "set_Frame",
                  "get_Properties", "get_Persistence", "get_ActiveXControlBinary", "get_AsISlideComponent",
                  "btp_IsAssignableTo"]),
    "ControlCollection": (SHIM + "ControlC_7BD7FA27", {"IControlCollection", ITER, ICOL},
                          COLLECTION_METHODS + ["add_control", "remove", "remove_at", "clear"],
                          ["length", "as_i_collection", "as_i_enumerable"],
                          ["call_000_AddControl", "call_000_Remove", "call_000_RemoveAt", "call_000_Clear"] + ITEMS),
    "IControlCollection": (SHIM + "IControl_B2E3E106", {ITER, ICOL},
                           COLLECTION_METHODS + ["remove", "remove_at", "clear", "add_control"],
                           ["length", "as_i_collection", "as_i_enumerable"],
                           ["call_000_Remove", "call_000_RemoveAt", "call_000_Clear", "call_000_AddControl"]
                           + VIEWS + ITEMS),
    "ControlPropertiesCollection": (SHIM + "ControlP_AA592F7D", {"IControlPropertiesCollection", ITER},
                                    ["add", "remove", "clear"], ["names_of_properties", "count", "as_i_enumerable"],
                                    ["call_000_Add", "call_000_Remove", "call_000_Clear", "get_NamesOfProperties",
                                     "get_Count"]),
    "IControlPropertiesCollection": (SHIM + "IControl_63193629", {ITER}, ["add", "remove", "clear"],
                                     ["count", "names_of_properties", "as_i_enumerable"],
                                     ["call_000_Add", "call_000_Remove", "call_000_Clear", "get_Count",
                                      "get_NamesOfProperties", "get_AsIEnumerable"]),
    "DigitalSignature": (SHIM + "DigitalS_84C4444D", {"IDigitalSignature"}, [], ["is_valid", "sign_time", "comments"],
                         ["ctor_000_DigitalSignature", "get_IsValid", "get_SignTime", "get_Comments", "set_Comments"]),
    "IDigitalSignature": (SHIM + "IDigital_152EE9E6", None, [], ["is_valid", "sign_time", "comments"],
                          ["get_IsValid", "get_SignTime", "get_Comments", "set_Comments", "btp_IsAssignableTo"]),
    "DigitalSignatureCollection": (SHIM + "DigitalS_4AE0626A", {"IDigitalSignatureCollection", ITER, ICOL},
                                   COLLECTION_METHODS + ["add", "remove_at", "clear"],
                                   ["length", "as_i_collection", "as_i_enumerable"],
                                   ["call_000_Add", "call_000_RemoveAt", "call_000_Clear"] + ITEMS),
    "IDigitalSignatureCollection": (SHIM + "IDigital_9BB2C41D", {ITER, ICOL},
                                    COLLECTION_METHODS + ["add", "remove_at", "clear"],
                                    ["length", "as_i_collection", "as_i_enumerable"],
                                    ["call_000_Add", "call_000_RemoveAt", "call_000_Clear"] + VIEWS + ITEMS),
    "CustomData": (SHIM + "CustomDa_59DBEE94", {"ICustomData"}, [], ["tags", "custom_xml_parts"],
                   ["get_Tags", "get_CustomXmlParts"]),
    "ICustomData": (SHIM + "ICustomD_289E49F5", None, [], ["tags", "custom_xml_parts"],
                    ["get_Tags", "get_CustomXmlParts"]),
    "CustomXmlPart": (SHIM + "CustomXm_D75B4C5B", {"ICustomXmlPart"}, ["remove"],
                      ["xml_data", "xml_as_string", "item_id", "namespace_schemas"],
                      ["call_000_Remove", "get_XmlData", "set_XmlData", "get_XmlAsString", "set_XmlAsString",
                       "get_ItemId", "set_ItemId", "get_NamespaceSchemas"]),
    "ICustomXmlPart": (SHIM + "ICustomX_6EFC3F25", None, ["remove"],
                       ["xml_as_string", "xml_data", "item_id", "namespace_schemas"],
                       ["call_000_Remove", "get_XmlAsString", "set_XmlAsString", "get_XmlData", "set_XmlData",
                        "get_ItemId", "set_ItemId", "get_NamespaceSchemas", "btp_IsAssignableTo"]),
    "CustomXmlPartCollection": (SHIM + "CustomXm_59489706", {"ICustomXmlPartCollection", ITER, ICOL},
                                COLLECTION_METHODS + ["add", "remove_at", "remove", "clear"],
                                ["length", "as_i_collection", "as_i_enumerable"],
                                ["call_000_Add", "call_001_Add", "call_002_Add", "call_000_RemoveAt",
                                 "call_000_Remove", "call_000_Clear"] + ITEMS),
    "ICustomXmlPartCollection": (SHIM + "ICustomX_1077937C", {ITER, ICOL},
                                 COLLECTION_METHODS + ["add", "remove_at", "remove", "clear"],
                                 ["length", "as_i_collection", "as_i_enumerable"],
                                 ["call_000_Add", "call_001_Add", "call_002_Add", "call_000_RemoveAt",
                                  "call_000_Remove", "call_000_Clear"] + VIEWS + ITEMS),
    "TagCollection": (SHIM + "TagColle_EE153EC9", {"ITagCollection", ITER, ICOL}, TAG_METHODS,
                      ["length", "as_i_collection", "as_i_enumerable"], TAG_DELEGATES),
    "ITagCollection": (SHIM + "ITagColl_C769A3EE", {ITER, ICOL}, TAG_METHODS,
                       ["length", "as_i_collection", "as_i_enumerable"], TAG_DELEGATES + VIEWS),
}

CONSTRUCTIBLE = {"dom.ole.OleEmbeddedDataInfo", "DigitalSignature"}

ENUMS = {"ControlType": ["WINDOWS_MEDIA_PLAYER"],
         "PersistenceType": ["NOT_DEFINED", "PERSIST_PROPERTY_BAG", "PERSIST_STREAM", "PERSIST_STREAM_INIT",
                             "PERSIST_STORAGE"]}

# The texts of each part collection's add overloads refusing an int, in its order.
ADD_PART_INT_TEXTS = {
    "CustomXmlPartCollection": ["can't build String from 'int'", "can't build byte[] from 'int'",
                                "can't build Stream from 'int'"],
    "ICustomXmlPartCollection": ["can't build byte[] from 'int'", "can't build String from 'int'",
                                 "can't build Stream from 'int'"],
}
