"""Tables copied from the tables of audio and video, the presentation's
images and their collection, the image wrappers and SVG images: each type's
shim class, marker sets, constructor, member tables in order and binding
order."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

ITER, ICOL, DISPOSABLE = "_IterableWrapper", "_IColWrapper", "_IDisposableWrapper"
COLLECTION_METHODS = ["contains", "count", "copy"]
COLLECTION_PROPERTIES = ["length", "as_i_collection", "as_i_enumerable"]
ENTER_EXIT = ["__enter__", "__exit__"]


def _adds(name, count):
    return ["call_%03d_%s" % (i, name) for i in range(count)]


ITEMS = ["btp_SqGetItem", "btp_SqGetItemNoCheck"]
VIEWS = ["get_AsICollection", "get_AsIEnumerable"]

# type: (shim, marker set or None, methods, properties, binding order)
TYPES = {
    "Audio": (SHIM + "Audio_3CBE4A18", {"IAudio"}, ["get_stream"], ["content_type", "binary_data"],
              ["call_000_GetStream", "get_ContentType", "set_ContentType", "get_BinaryData"]),
    "IAudio": (SHIM + "IAudio_C52BE723", None, ["get_stream"], ["content_type", "binary_data"],
               ["call_000_GetStream", "get_ContentType", "get_BinaryData", "btp_IsAssignableTo"]),
    "Video": (SHIM + "Video_837EA191", {"IVideo"}, ["get_stream"], ["content_type", "binary_data"],
              ["call_000_GetStream", "get_ContentType", "get_BinaryData"]),
    "IVideo": (SHIM + "IVideo_BAA808A4", None, ["get_stream"], ["content_type", "binary_data"],
               ["call_000_GetStream", "get_ContentType", "get_BinaryData", "btp_IsAssignableTo"]),
    "AudioCollection": (SHIM + "AudioCol_8202B05A", {"IAudioCollection", ITER, ICOL},
                        COLLECTION_METHODS + ["add_audio"], COLLECTION_PROPERTIES,
                        _adds("AddAudio", 4) + ITEMS),
    "IAudioCollection": (SHIM + "IAudioCo_AB76C44E", {ITER, ICOL}, COLLECTION_METHODS + ["add_audio"],
                         COLLECTION_PROPERTIES, _adds("AddAudio", 4) + VIEWS + ITEMS),
    "VideoCollection": (SHIM + "VideoCol_EDD46548", {"IVideoCollection", ITER, ICOL},
                        COLLECTION_METHODS + ["add_video"], COLLECTION_PROPERTIES,
                        _adds("AddVideo", 4) + ITEMS),
    "IVideoCollection": (SHIM + "IVideoCo_442BF566", {ITER, ICOL}, COLLECTION_METHODS + ["add_video"],
                         COLLECTION_PROPERTIES, _adds("AddVideo", 4) + VIEWS + ITEMS),
    "ImageCollection": (SHIM + "ImageCol_6B99ED88", {"IImageCollection", ITER, ICOL},
                        COLLECTION_METHODS + ["add_image"], COLLECTION_PROPERTIES,
                        _adds("AddImage", 6) + ITEMS),
    "IImageCollection": (SHIM + "IImageCo_A23C2B83", {ITER, ICOL}, COLLECTION_METHODS + ["add_image"],
                         COLLECTION_PROPERTIES, _adds("AddImage", 6) + VIEWS + ITEMS),
    "PPImage": (SHIM + "PPImage_45235614", {"IPPImage", DISPOSABLE}, ENTER_EXIT + ["replace_image"],
                ["binary_data", "system_image", "svg_image", "content_type", "width", "height", "x", "y"],
                _adds("ReplaceImage", 3) + ["get_BinaryData", "get_SystemImage", "get_SvgImage", "set_SvgImage",
                                            "get_ContentType", "get_Width", "get_Height", "get_X", "get_Y"]),
    "IPPImage": (SHIM + "IPPImage_4CF9EFCC", None, ["replace_image"],
                 ["binary_data", "system_image", "svg_image", "content_type", "width", "height", "x", "y"],
                 _adds("ReplaceImage", 3) + ["get_BinaryData", "get_SystemImage", "get_SvgImage", "set_SvgImage",
                                             "get_ContentType", "get_Width", "get_Height", "get_X", "get_Y",
                                             "btp_IsAssignableTo"]),
    "ImageWrapper": (SHIM + "ImageWra_AE572845", {"IImageWrapper", DISPOSABLE}, ENTER_EXIT + ["save"],
                     ["image", "size", "as_i_disposable"], _adds("Save", 3) + ["get_Image", "get_Size"]),
    "IImageWrapper": (SHIM + "IImageWr_AFD9C7C0", {DISPOSABLE}, ENTER_EXIT + ["save"],
                      ["image", "size", "as_i_disposable"],
                      _adds("Save", 3) + ["get_Image", "get_Size", "get_AsIDisposable"]),
    "ImageWrapperFactory": (SHIM + "ImageWra_32555D4E", {"IImageWrapperFactory"}, ["create_image_wrapper"], [],
                            ["ctor_000_ImageWrapperFactory"] + _adds("CreateImageWrapper", 3)),
    "IImageWrapperFactory": (SHIM + "IImageWr_1B92B87D", None, ["create_image_wrapper"], [],
                             _adds("CreateImageWrapper", 3)),
    "SvgImage": (SHIM + "SvgImage_57B19D0E", {"ISvgImage"}, [],
                 ["svg_data", "external_resource_resolver", "base_uri", "svg_content"],
                 ["ctor_%03d_SvgImage" % i for i in range(6)]
                 + ["get_SvgData", "get_ExternalResourceResolver", "get_BaseUri", "get_SvgContent"]),
    "ISvgImage": (SHIM + "ISvgImag_66E6DCD8", None, [],
                  ["svg_content", "svg_data", "external_resource_resolver", "base_uri"],
                  ["get_SvgContent", "get_SvgData", "get_ExternalResourceResolver", "get_BaseUri",
                   "btp_IsAssignableTo"]),
}

CONSTRUCTIBLE = {"SvgImage", "ImageWrapperFactory"}

ENUMS = {
    "AudioPlayModePreset": ["MIXED", "AUTO", "ON_CLICK", "ALL_DUDEZE", "IN_CLICK_SEQUENCE"],
    "AudioVolumeMode": ["MIXED", "MUTE", "LOW", "MEDIUM", "LOUD"],
    "VideoPlayModePreset": ["MIXED", "AUTO", "ON_CLICK", "ALL_DUDEZE", "IN_CLICK_SEQUENCE"],
    "LoadingStreamBehavior": ["READ_STREAM_AND_RELEASE", "KEEP_LOCKED"],
    "PPImageFormat": ["BMP", "EMF", "EXIF", "GIF", "ICON", "JPEG", "MEMORY_BMP", "PNG", "TIFF", "WMF"],
}

# add_image: the keyword of each overload in each twin's order, and the shim
# method it reaches.
ADD_IMAGE_ORDER = {
    "ImageCollection": ["image_source", "image", "stream", "stream+loading_stream_behavior", "buffer",
                        "svg_image"],
    "IImageCollection": ["image", "stream", "stream+loading_stream_behavior", "buffer", "image_source",
                         "svg_image"],
}

# The texts of every add_image overload refusing an int, in each twin's order.
ADD_IMAGE_INT_TEXTS = {
    "ImageCollection": ["can't build IPPImage value from 'int'", "can't build Image value from 'int'",
                        "can't build Stream from 'int'", "can't build Stream from 'int'",
                        "can't build byte[] from 'int'", "can't build ISvgImage value from 'int'"],
    "IImageCollection": ["can't build Image value from 'int'", "can't build Stream from 'int'",
                         "can't build Stream from 'int'", "can't build byte[] from 'int'",
                         "can't build IPPImage value from 'int'", "can't build ISvgImage value from 'int'"],
}

ADD_AUDIO_INT_TEXTS = ["can't build IAudio value from 'int'", "can't build Stream from 'int'",
                       "can't build Stream from 'int'", "can't build byte[] from 'int'"]

SVG_INT_TEXTS = ["can't build byte[] from 'int'", "can't build String from 'int'", "can't build Stream from 'int'"] * 2
