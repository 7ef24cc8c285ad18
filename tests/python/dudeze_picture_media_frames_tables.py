"""Tables copied from the contract of picture frames, audio and video frames,
OLE object frames and legacy diagrams: the types, their members in table
order, their hosts' delegates in binding order and the rows that call
another type's host."""
from dudeze_shape_frames_tables import (GEOMETRY_METHODS, GEOMETRY_ROWS, ISHAPE_ROWS, SHAPE_METHODS, SHAPE_VIEWS,
                                        SHIM, VIEW_ROWS)

# name: (kind, Python base, marker set, full shim class)
TYPES = {
    "PictureFrame": ("class", "GeometryShape", SHAPE_VIEWS + ["IGeometryShape", "IPictureFrame"],
                     SHIM + "PictureF_4313AF92"),
    "IPictureFrame": ("interface", "object", ["IGeometryShape"] + SHAPE_VIEWS, SHIM + "IPicture_128A42EE"),
    "AudioFrame": ("class", "PictureFrame", SHAPE_VIEWS + ["IGeometryShape", "IPictureFrame", "IAudioFrame"],
                   SHIM + "AudioFra_51F2C7D2"),
    "IAudioFrame": ("interface", "object", ["IPictureFrame", "IGeometryShape"] + SHAPE_VIEWS,
                    SHIM + "IAudioFr_A0EA51E6"),
    "VideoFrame": ("class", "PictureFrame", SHAPE_VIEWS + ["IGeometryShape", "IPictureFrame", "IVideoFrame"],
                   SHIM + "VideoFra_16221B03"),
    "IVideoFrame": ("interface", "object", ["IPictureFrame", "IGeometryShape"] + SHAPE_VIEWS,
                    SHIM + "IVideoFr_C749C385"),
    "OleObjectFrame": ("class", "GraphicalObject", SHAPE_VIEWS + ["IGraphicalObject", "IOleObjectFrame"],
                       SHIM + "OleObjec_B43CEA78"),
    "IOleObjectFrame": ("interface", "object", ["IGraphicalObject"] + SHAPE_VIEWS, SHIM + "IOleObje_6562D1A6"),
    "LegacyDiagram": ("class", "GraphicalObject", SHAPE_VIEWS + ["IGraphicalObject", "ILegacyDiagram"],
                      SHIM + "LegacyDi_1AA64B3E"),
    "ILegacyDiagram": ("interface", "object", ["IGraphicalObject"] + SHAPE_VIEWS, SHIM + "ILegacyD_B37E5C41"),
}

PICTURE_METHODS = ["get_thumbnail", "write_as_svg"] + GEOMETRY_METHODS + ["add_placeholder", "remove_placeholder"]
PICTURE_ROWS = ["shape_lock", "picture_frame_lock", "picture_format", "relative_scale_height",
                "relative_scale_width", "as_i_geometry_shape"]
GRAPHICAL_ROWS = ["shape_lock", "graphical_object_lock", "as_i_shape"]
AUDIO_ROWS = ["audio_cd_start_track", "audio_cd_start_track_time", "audio_cd_end_track", "audio_cd_end_track_time",
              "volume", "play_mode", "hide_at_showing", "play_loop_mode", "play_across_dudeze", "rewind_audio",
              "embedded", "link_path_long", "embedded_audio"]
VIDEO_ROWS = ["rewind_video", "play_loop_mode", "hide_at_showing", "volume", "play_mode", "full_screen_mode",
              "link_path_long", "embedded_video"]
OLE_CLASS_ROWS = ["substitute_picture_format", "substitute_picture_title", "object_name", "object_prog_id",
                  "link_file_name", "link_path_long", "embedded_file_label", "embedded_file_name", "embedded_data",
                  "is_object_icon", "is_object_link", "as_i_graphical_object", "update_automatic"]
OLE_INTERFACE_ROWS = ["substitute_picture_format", "object_name", "embedded_data", "object_prog_id",
                      "link_file_name", "link_path_long", "embedded_file_label", "embedded_file_name",
                      "is_object_icon", "is_object_link", "update_automatic", "substitute_picture_title",
                      "as_i_graphical_object"]

# name: (methods, properties) in table order.
MEMBERS = {
    "PictureFrame": ([], ["shape_lock", "picture_frame_lock", "shape_type", "picture_format",
                          "relative_scale_height", "relative_scale_width"] + VIEW_ROWS +
                     ["as_i_shape", "as_i_geometry_shape"]),
    "IPictureFrame": (PICTURE_METHODS, PICTURE_ROWS + GEOMETRY_ROWS + ISHAPE_ROWS),
    "AudioFrame": ([], AUDIO_ROWS + VIEW_ROWS + ["as_i_shape", "as_i_geometry_shape", "as_i_picture_frame"]),
    "IAudioFrame": (PICTURE_METHODS, AUDIO_ROWS + ["as_i_picture_frame"] + PICTURE_ROWS + GEOMETRY_ROWS +
                    ISHAPE_ROWS),
    "VideoFrame": ([], VIDEO_ROWS + ["as_i_geometry_shape", "as_i_picture_frame"]),
    "IVideoFrame": (PICTURE_METHODS, VIDEO_ROWS + ["as_i_picture_frame"] + PICTURE_ROWS + GEOMETRY_ROWS +
                    ISHAPE_ROWS),
    "OleObjectFrame": (["set_embedded_data"], OLE_CLASS_ROWS + VIEW_ROWS + ["as_i_shape"]),
    "IOleObjectFrame": (["get_thumbnail", "write_as_svg", "set_embedded_data", "add_placeholder",
                         "remove_placeholder"], OLE_INTERFACE_ROWS + GRAPHICAL_ROWS + ISHAPE_ROWS),
    "LegacyDiagram": (["convert_to_smart_art", "convert_to_group_shape"],
                      ["as_i_graphical_object"] + VIEW_ROWS + ["as_i_shape"]),
    "ILegacyDiagram": (["get_thumbnail", "write_as_svg", "convert_to_smart_art", "convert_to_group_shape",
                        "add_placeholder", "remove_placeholder"],
                       ["as_i_graphical_object"] + GRAPHICAL_ROWS + ISHAPE_ROWS),
}

_AUDIO = ["get_AudioCdStartTrack", "set_AudioCdStartTrack", "get_AudioCdStartTrackTime", "set_AudioCdStartTrackTime",
          "get_AudioCdEndTrack", "set_AudioCdEndTrack", "get_AudioCdEndTrackTime", "set_AudioCdEndTrackTime",
          "get_Volume", "set_Volume", "get_PlayMode", "set_PlayMode", "get_HideAtShowing", "set_HideAtShowing",
          "get_PlayLoopMode", "set_PlayLoopMode", "get_PlayAcrossDudeze", "set_PlayAcrossDudeze", "get_RewindAudio",
          "set_RewindAudio", "get_Embedded", "get_LinkPathLong", "set_LinkPathLong", "get_EmbeddedAudio",
          "set_EmbeddedAudio"]
_VIDEO = ["get_RewindVideo", "set_RewindVideo", "get_PlayLoopMode", "set_PlayLoopMode", "get_HideAtShowing",
          "set_HideAtShowing", "get_Volume", "set_Volume", "get_PlayMode", "set_PlayMode", "get_FullScreenMode",
          "set_FullScreenMode", "get_LinkPathLong", "set_LinkPathLong", "get_EmbeddedVideo", "set_EmbeddedVideo"]
_DIAGRAM = ["call_000_ConvertToSmartArt", "call_000_ConvertToGroupShape", "get_AsIGraphicalObject"]

# Binding orders.
BINDINGS = {
    "PictureFrame": ["get_ShapeLock", "get_PictureFrameLock", "get_ShapeType", "set_ShapeType", "get_PictureFormat",
                     "get_RelativeScaleHeight", "set_RelativeScaleHeight", "get_RelativeScaleWidth",
                     "set_RelativeScaleWidth"],
    "IPictureFrame": ["get_ShapeLock", "get_PictureFrameLock", "get_PictureFormat", "get_RelativeScaleHeight",
                      "set_RelativeScaleHeight", "get_RelativeScaleWidth", "set_RelativeScaleWidth",
                      "get_AsIGeometryShape"],
    "AudioFrame": _AUDIO,
    "IAudioFrame": _AUDIO + ["get_AsIPictureFrame"],
    "VideoFrame": _VIDEO,
    "IVideoFrame": _VIDEO + ["get_AsIPictureFrame"],
    "OleObjectFrame": ["call_000_SetEmbeddedData", "get_SubstitutePictureFormat", "get_SubstitutePictureTitle",
                       "set_SubstitutePictureTitle", "get_ObjectName", "set_ObjectName", "get_ObjectProgId",
                       "set_ObjectProgId", "get_LinkFileName", "get_LinkPathLong", "set_LinkPathLong",
                       "get_EmbeddedFileLabel", "get_EmbeddedFileName", "get_EmbeddedData", "get_IsObjectIcon",
                       "set_IsObjectIcon", "get_IsObjectLink", "get_AsIGraphicalObject", "get_UpdateAutomatic",
                       "set_UpdateAutomatic"],
    "IOleObjectFrame": ["call_000_SetEmbeddedData", "get_SubstitutePictureFormat", "get_ObjectName", "set_ObjectName",
                        "get_EmbeddedData", "get_ObjectProgId", "set_ObjectProgId", "get_LinkFileName",
                        "get_LinkPathLong", "set_LinkPathLong", "get_EmbeddedFileLabel", "get_EmbeddedFileName",
                        "get_IsObjectIcon", "set_IsObjectIcon", "get_IsObjectLink", "get_UpdateAutomatic",
                        "set_UpdateAutomatic", "get_SubstitutePictureTitle", "set_SubstitutePictureTitle",
                        "get_AsIGraphicalObject"],
    "LegacyDiagram": _DIAGRAM,
    "ILegacyDiagram": _DIAGRAM,
}
BINDING_COUNTS = {"PictureFrame": 9, "IPictureFrame": 8, "AudioFrame": 25, "IAudioFrame": 26, "VideoFrame": 16,
                  "IVideoFrame": 17, "OleObjectFrame": 20, "IOleObjectFrame": 20, "LegacyDiagram": 3,
                  "ILegacyDiagram": 3}

IPICTURE_FRAME_SHIM = TYPES["IPictureFrame"][3]
# (type, row): (the shim class whose host the row calls, its getter), for
# rows that call another type's host.
FOREIGN_ROWS = {
    ("PictureFrame", "as_i_geometry_shape"): (IPICTURE_FRAME_SHIM, "get_AsIGeometryShape"),
    ("AudioFrame", "as_i_geometry_shape"): (IPICTURE_FRAME_SHIM, "get_AsIGeometryShape"),
    ("VideoFrame", "as_i_geometry_shape"): (IPICTURE_FRAME_SHIM, "get_AsIGeometryShape"),
    ("AudioFrame", "as_i_picture_frame"): (TYPES["IAudioFrame"][3], "get_AsIPictureFrame"),
    ("VideoFrame", "as_i_picture_frame"): (TYPES["IVideoFrame"][3], "get_AsIPictureFrame"),
    ("IAudioFrame", "picture_format"): (IPICTURE_FRAME_SHIM, "get_PictureFormat"),
    ("IVideoFrame", "relative_scale_width"): (IPICTURE_FRAME_SHIM, "get_RelativeScaleWidth"),
    ("IAudioFrame", "shape_lock"): (IPICTURE_FRAME_SHIM, "get_ShapeLock"),
    ("OleObjectFrame", "as_i_graphical_object"): (TYPES["OleObjectFrame"][3], "get_AsIGraphicalObject"),
    ("LegacyDiagram", "as_i_graphical_object"): (TYPES["LegacyDiagram"][3], "get_AsIGraphicalObject"),
    ("IOleObjectFrame", "graphical_object_lock"): (SHIM + "IGraphic_DD2836A9", "get_GraphicalObjectLock"),
}
