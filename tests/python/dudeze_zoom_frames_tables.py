"""Tables copied from the contract of zoom frames, section zoom frames,
summary zoom frames with their sections and section collection, and the two
zoom enumerations: the types, their members in table order, their hosts'
delegates in binding order and the rows that call another type's host."""
from dudeze_shape_frames_tables import ISHAPE_ROWS, SHAPE_METHODS, SHAPE_VIEWS, SHIM, VIEW_ROWS

GRAPHICAL = SHAPE_VIEWS + ["IGraphicalObject"]
ZOOM_VIEWS = ["IZoomObject", "IGraphicalObject"] + SHAPE_VIEWS

# name: (kind, Python base, marker set, full shim class)
TYPES = {
    "ZoomObject": ("class", "GraphicalObject", GRAPHICAL + ["IZoomObject"], SHIM + "ZoomObje_0074C93B"),
    "IZoomObject": ("interface", "object", ["IGraphicalObject"] + SHAPE_VIEWS, SHIM + "IZoomObj_3113693F"),
    "ZoomFrame": ("class", "ZoomObject", GRAPHICAL + ["IZoomObject", "IZoomFrame"], SHIM + "ZoomFram_A87608A5"),
    "IZoomFrame": ("interface", "object", ZOOM_VIEWS, SHIM + "IZoomFra_A1223FB1"),
    "SectionZoomFrame": ("class", "ZoomObject", GRAPHICAL + ["IZoomObject", "ISectionZoomFrame"],
                         SHIM + "SectionZ_118E5096"),
    "ISectionZoomFrame": ("interface", "object", ZOOM_VIEWS, SHIM + "ISection_00504FD8"),
    "SummaryZoomFrame": ("class", "GraphicalObject", GRAPHICAL + ["ISummaryZoomFrame"], SHIM + "SummaryZ_64786641"),
    "ISummaryZoomFrame": ("interface", "object", ["IGraphicalObject"] + SHAPE_VIEWS, SHIM + "ISummary_156A79B8"),
    "SummaryZoomSection": ("class", "SectionZoomFrame",
                           GRAPHICAL + ["IZoomObject", "ISectionZoomFrame", "ISummaryZoomSection"],
                           SHIM + "SummaryZ_F8899C68"),
    "ISummaryZoomSection": ("interface", "object", ["ISectionZoomFrame"] + ZOOM_VIEWS, SHIM + "ISummary_098BA409"),
    "SummaryZoomSectionCollection": ("class", "object", ["ISummaryZoomSectionCollection", "_IterableWrapper",
                                                         "_IColWrapper"], SHIM + "SummaryZ_0621D45D"),
    "ISummaryZoomSectionCollection": ("interface", "object", ["_IterableWrapper", "_IColWrapper"],
                                      SHIM + "ISummary_D7B47D45"),
}

ZOOM_ROWS = ["image_type", "return_to_parent", "show_background", "image", "transition_duration"]
GRAPHICAL_ROWS = ["shape_lock", "graphical_object_lock", "as_i_shape"]
ZOOM_TAIL = GRAPHICAL_ROWS + ISHAPE_ROWS
CLASS_VIEWS = VIEW_ROWS + ["as_i_shape", "as_i_graphical_object"]
COLLECTION_METHODS = ["contains", "count", "copy", "add_summary_zoom_section", "index_of",
                      "remove_summary_zoom_section", "get_summary_section", "clear"]

# name: (methods, properties) in table order.
MEMBERS = {
    "ZoomObject": ([], ZOOM_ROWS + CLASS_VIEWS),
    "IZoomObject": (SHAPE_METHODS, ZOOM_ROWS + ["as_i_graphical_object"] + ZOOM_TAIL),
    "ZoomFrame": ([], ["target_slide"] + CLASS_VIEWS + ["as_i_zoom_object"]),
    "IZoomFrame": (SHAPE_METHODS, ["target_slide", "as_i_zoom_object"] + ZOOM_ROWS + ["as_i_graphical_object"] +
                   ZOOM_TAIL),
    "SectionZoomFrame": ([], ["target_section"] + CLASS_VIEWS + ["as_i_zoom_object"]),
    "ISectionZoomFrame": (SHAPE_METHODS, ["target_section", "as_i_zoom_object"] + ZOOM_ROWS +
                          ["as_i_graphical_object"] + ZOOM_TAIL),
    "SummaryZoomFrame": ([], ["layout", "summary_zoom_collection"] + CLASS_VIEWS),
    "ISummaryZoomFrame": (SHAPE_METHODS, ["layout", "summary_zoom_collection", "as_i_graphical_object"] + ZOOM_TAIL),
    "SummaryZoomSection": ([], ["title", "description"] + CLASS_VIEWS + ["as_i_zoom_object",
                                                                         "as_i_section_zoom_frame"]),
    "ISummaryZoomSection": (SHAPE_METHODS, ["title", "description", "as_i_section_zoom_frame", "target_section",
                                            "as_i_zoom_object"] + ZOOM_ROWS + ["as_i_graphical_object"] + ZOOM_TAIL),
    "SummaryZoomSectionCollection": (COLLECTION_METHODS, ["length", "as_i_collection", "as_i_enumerable"]),
    "ISummaryZoomSectionCollection": (["contains", "count", "copy", "add_summary_zoom_section",
                                       "get_summary_section", "remove_summary_zoom_section", "index_of", "clear"],
                                      ["length", "as_i_collection", "as_i_enumerable"]),
}

_ZOOM = ["get_ImageType", "set_ImageType", "get_ReturnToParent", "set_ReturnToParent", "get_ShowBackground",
         "set_ShowBackground", "get_Image", "set_Image", "get_TransitionDuration", "set_TransitionDuration"]
_SECTION = ["get_Title", "set_Title", "get_Description", "set_Description"]

# Binding orders.
BINDINGS = {
    "ZoomObject": _ZOOM,
    "IZoomObject": _ZOOM + ["get_AsIGraphicalObject"],
    "ZoomFrame": ["get_TargetSlide", "set_TargetSlide"],
    "IZoomFrame": ["get_TargetSlide", "set_TargetSlide", "get_AsIZoomObject"],
    "SectionZoomFrame": ["get_TargetSection", "set_TargetSection"],
    "ISectionZoomFrame": ["get_TargetSection", "set_TargetSection", "get_AsIZoomObject"],
    "SummaryZoomFrame": ["get_Layout", "get_SummaryZoomCollection"],
    "ISummaryZoomFrame": ["get_Layout", "get_SummaryZoomCollection", "get_AsIGraphicalObject"],
    "SummaryZoomSection": _SECTION,
    "ISummaryZoomSection": _SECTION + ["get_AsISectionZoomFrame", "btp_IsAssignableTo"],
    "SummaryZoomSectionCollection": ["call_000_AddSummaryZoomSection", "call_000_IndexOf",
                                     "call_000_RemoveSummaryZoomSection", "call_000_GetSummarySection",
                                     "call_000_Clear", "btp_SqGetItem", "btp_SqGetItemNoCheck"],
    "ISummaryZoomSectionCollection": ["call_000_AddSummaryZoomSection", "call_000_GetSummarySection",
                                      "call_000_RemoveSummaryZoomSection", "call_000_IndexOf", "call_000_Clear",
                                      "get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem",
                                      "btp_SqGetItemNoCheck"],
}
BINDING_COUNTS = {"ZoomObject": 10, "IZoomObject": 11, "ZoomFrame": 2, "IZoomFrame": 3, "SectionZoomFrame": 2,
                  "ISectionZoomFrame": 3, "SummaryZoomFrame": 2, "ISummaryZoomFrame": 3, "SummaryZoomSection": 4,
                  "ISummaryZoomSection": 6, "SummaryZoomSectionCollection": 7, "ISummaryZoomSectionCollection": 9}

IZOOM_OBJECT = TYPES["IZoomObject"][3]
ISECTION_ZOOM = TYPES["ISectionZoomFrame"][3]
# (type, row): (the shim class whose host the row calls, its getter), for
# rows that call another type's host.
FOREIGN_ROWS = {
    ("ZoomObject", "as_i_graphical_object"): (IZOOM_OBJECT, "get_AsIGraphicalObject"),
    ("ZoomFrame", "as_i_graphical_object"): (IZOOM_OBJECT, "get_AsIGraphicalObject"),
    ("ZoomFrame", "as_i_zoom_object"): (TYPES["IZoomFrame"][3], "get_AsIZoomObject"),
    ("SectionZoomFrame", "as_i_zoom_object"): (ISECTION_ZOOM, "get_AsIZoomObject"),
    ("SummaryZoomSection", "as_i_zoom_object"): (ISECTION_ZOOM, "get_AsIZoomObject"),
    ("SummaryZoomSection", "as_i_graphical_object"): (IZOOM_OBJECT, "get_AsIGraphicalObject"),
    ("SummaryZoomSection", "as_i_section_zoom_frame"): (TYPES["ISummaryZoomSection"][3], "get_AsISectionZoomFrame"),
    ("SummaryZoomFrame", "as_i_graphical_object"): (TYPES["ISummaryZoomFrame"][3], "get_AsIGraphicalObject"),
    ("IZoomFrame", "image_type"): (IZOOM_OBJECT, "get_ImageType"),
    ("ISummaryZoomSection", "target_section"): (ISECTION_ZOOM, "get_TargetSection"),
    ("ISummaryZoomSection", "transition_duration"): (IZOOM_OBJECT, "get_TransitionDuration"),
    ("SummaryZoomSectionCollection", "as_i_collection"): (TYPES["ISummaryZoomSectionCollection"][3],
                                                          "get_AsICollection"),
}

# Enumerations: member names in .NET order.
ENUMS = {"ZoomImageType": ["PREVIEW", "COVER"], "ZoomLayout": ["GRID_LAYOUT", "FIXED_LAYOUT"]}
