"""Tables copied from the shape base type's own tables: the types, their
members in table order, their hosts' delegates in binding order, the rows
that call another interface's host, and the enumerations' members."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

SHAPE_SHIM = SHIM + "Shape_AD806D64"
ISHAPE_SHIM = SHIM + "IShape_E4915DEF"
ISLIDE_COMPONENT_SHIM = SHIM + "ISlideCo_432D516C"
IPRESENTATION_COMPONENT_SHIM = SHIM + "IPresent_E2607843"
IHYPERLINK_CONTAINER_SHIM = SHIM + "IHyperli_0A61B97E"

# name: (kind, marker set or None for no sets, full shim class)
TYPES = {
    "Shape": ("class", ("IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer"), SHAPE_SHIM),
    "IShape": ("interface", ("ISlideComponent", "IPresentationComponent", "IHyperlinkContainer"), ISHAPE_SHIM),
    "IHyperlinkContainer": ("interface", None, IHYPERLINK_CONTAINER_SHIM),
}

# name: (methods, properties) in table order.
MEMBERS = {
    "Shape": (["get_thumbnail", "write_as_svg", "remove_placeholder", "add_placeholder"],
              ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format", "three_d_format",
               "effect_format", "fill_format", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager",
               "hidden", "z_order_position", "connection_site_count", "rotation", "x", "y", "width", "height",
               "black_white_mode", "unique_id", "office_interop_shape_id", "alternative_text",
               "alternative_text_title", "name", "shape_lock", "is_grouped", "parent_group", "slide", "presentation",
               "as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component"]),
    "IShape": (["get_thumbnail", "write_as_svg", "add_placeholder", "remove_placeholder"],
               ["is_text_holder", "placeholder", "custom_data", "raw_frame", "frame", "line_format",
                "three_d_format", "effect_format", "fill_format", "hidden", "z_order_position",
                "connection_site_count", "rotation", "x", "y", "width", "height", "alternative_text",
                "alternative_text_title", "name", "shape_lock", "unique_id", "office_interop_shape_id", "is_grouped",
                "black_white_mode", "parent_group", "as_i_hyperlink_container", "as_i_slide_component", "slide",
                "as_i_presentation_component", "presentation", "hyperlink_click", "hyperlink_mouse_over",
                "hyperlink_manager"]),
    "IHyperlinkContainer": ([], ["hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]),
}

# Binding orders.
BINDINGS = {
    "Shape": ["call_000_GetThumbnail", "call_001_GetThumbnail", "call_000_WriteAsSvg", "call_001_WriteAsSvg",
              "call_000_RemovePlaceholder", "call_000_AddPlaceholder", "get_IsTextHolder", "get_Placeholder",
              "get_CustomData", "get_RawFrame", "set_RawFrame", "get_Frame", "set_Frame", "get_LineFormat",
              "get_ThreeDFormat", "get_EffectFormat", "get_FillFormat", "get_HyperlinkClick", "set_HyperlinkClick",
              "get_HyperlinkMouseOver", "set_HyperlinkMouseOver", "get_HyperlinkManager", "get_Hidden", "set_Hidden",
              "get_ZOrderPosition", "get_ConnectionSiteCount", "get_Rotation", "set_Rotation", "get_X", "set_X",
              "get_Y", "set_Y", "get_Width", "set_Width", "get_Height", "set_Height", "get_BlackWhiteMode",
              "set_BlackWhiteMode", "get_UniqueId", "get_OfficeInteropShapeId", "get_AlternativeText",
              "set_AlternativeText", "get_AlternativeTextTitle", "set_AlternativeTextTitle", "get_Name", "set_Name",
              "get_ShapeLock", "get_IsGrouped", "get_ParentGroup", "get_Slide", "get_Presentation"],
    "IShape": ["call_000_GetThumbnail", "call_001_GetThumbnail", "call_000_WriteAsSvg", "call_001_WriteAsSvg",
               "call_000_AddPlaceholder", "call_000_RemovePlaceholder", "get_IsTextHolder", "get_Placeholder",
               "get_CustomData", "get_RawFrame", "set_RawFrame", "get_Frame", "set_Frame", "get_LineFormat",
               "get_ThreeDFormat", "get_EffectFormat", "get_FillFormat", "get_Hidden", "set_Hidden",
               "get_ZOrderPosition", "get_ConnectionSiteCount", "get_Rotation", "set_Rotation", "get_X", "set_X",
               "get_Y", "set_Y", "get_Width", "set_Width", "get_Height", "set_Height", "get_AlternativeText",
               "set_AlternativeText", "get_AlternativeTextTitle", "set_AlternativeTextTitle", "get_Name", "set_Name",
               "get_ShapeLock", "get_UniqueId", "get_OfficeInteropShapeId", "get_IsGrouped", "get_BlackWhiteMode",
               "set_BlackWhiteMode", "get_ParentGroup", "get_AsIHyperlinkContainer", "get_AsISlideComponent",
               "btp_IsAssignableTo"],
    "IHyperlinkContainer": ["get_HyperlinkClick", "set_HyperlinkClick", "get_HyperlinkMouseOver",
                            "set_HyperlinkMouseOver", "get_HyperlinkManager", "btp_IsAssignableTo"],
}

# The getter delegate of every property.
GETTERS = {
    "is_text_holder": "get_IsTextHolder", "placeholder": "get_Placeholder", "custom_data": "get_CustomData",
    "raw_frame": "get_RawFrame", "frame": "get_Frame", "line_format": "get_LineFormat",
    "three_d_format": "get_ThreeDFormat", "effect_format": "get_EffectFormat", "fill_format": "get_FillFormat",
    "hyperlink_click": "get_HyperlinkClick", "hyperlink_mouse_over": "get_HyperlinkMouseOver",
    "hyperlink_manager": "get_HyperlinkManager", "hidden": "get_Hidden", "z_order_position": "get_ZOrderPosition",
    "connection_site_count": "get_ConnectionSiteCount", "rotation": "get_Rotation", "x": "get_X", "y": "get_Y",
    "width": "get_Width", "height": "get_Height", "black_white_mode": "get_BlackWhiteMode",
    "unique_id": "get_UniqueId", "office_interop_shape_id": "get_OfficeInteropShapeId",
    "alternative_text": "get_AlternativeText", "alternative_text_title": "get_AlternativeTextTitle",
    "name": "get_Name", "shape_lock": "get_ShapeLock", "is_grouped": "get_IsGrouped",
    "parent_group": "get_ParentGroup", "slide": "get_Slide", "presentation": "get_Presentation",
    "as_i_hyperlink_container": "get_AsIHyperlinkContainer", "as_i_slide_component": "get_AsISlideComponent",
    "as_i_presentation_component": "get_AsIPresentationComponent",
}

# (type, property): the shim class whose host the row calls, where it is not
# the type's own.
FOREIGN_ROWS = {
    ("Shape", "as_i_hyperlink_container"): ISHAPE_SHIM,
    ("Shape", "as_i_slide_component"): ISHAPE_SHIM,
    ("Shape", "as_i_presentation_component"): ISLIDE_COMPONENT_SHIM,
    ("IShape", "slide"): ISLIDE_COMPONENT_SHIM,
    ("IShape", "as_i_presentation_component"): ISLIDE_COMPONENT_SHIM,
    ("IShape", "presentation"): IPRESENTATION_COMPONENT_SHIM,
    ("IShape", "hyperlink_click"): IHYPERLINK_CONTAINER_SHIM,
    ("IShape", "hyperlink_mouse_over"): IHYPERLINK_CONTAINER_SHIM,
    ("IShape", "hyperlink_manager"): IHYPERLINK_CONTAINER_SHIM,
}

# The read-write properties.
SETTABLE = ["raw_frame", "frame", "hyperlink_click", "hyperlink_mouse_over", "hidden", "rotation", "x", "y", "width",
            "height", "black_white_mode", "alternative_text", "alternative_text_title", "name"]

# The overload groups: member, the delegates of its forms in order.
GROUPS = {
    "get_thumbnail": ["call_000_GetThumbnail", "call_001_GetThumbnail"],
    "write_as_svg": ["call_000_WriteAsSvg", "call_001_WriteAsSvg"],
}

ENUMS = {
    "BlackWhiteMode": ["NOT_DEFINED", "COLOR", "AUTOMATIC", "GRAY", "LIGHT_GRAY", "INVERSE_GRAY", "GRAY_WHITE",
                       "BLACK_GRAY", "BLACK_WHITE", "BLACK", "WHITE", "HIDDEN"],
    "ShapeThumbnailBounds": ["SLIDE", "SHAPE", "APPEARANCE"],
}
