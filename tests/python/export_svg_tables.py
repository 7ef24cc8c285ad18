"""Cases of the SVG writer's options: what each setting makes of a slide's
text, fonts and pictures."""
from velmora import dudeze

ex = dudeze.export
F = ex.SvgExternalFontsHandling
P = ex.PicturesCompression

# (settings, text elements written, glyph outlines written, font faces "local" | "data" | None)
TEXT = [
    ({}, True, False, "local"),
    ({"vectorize_text": False}, True, False, "local"),
    ({"vectorize_text": True}, False, True, None),
    ({"external_fonts_handling": F.ADD_LINKS_TO_FONT_FILES}, True, False, "local"),
    ({"external_fonts_handling": F.EMBED}, True, False, "data"),
    ({"external_fonts_handling": F.VECTORIZE}, False, True, None),
    ({"external_fonts_handling": F.EMBED, "vectorize_text": True}, False, True, None),
]

# (pictures_compression or None, pixels across a 72-point picture of 400 pixels)
PICTURES = [
    (None, 400),
    (P.DOCUMENT_RESOLUTION, 400),
    (P.DPI330, 330),
    (P.DPI220, 220),
    (P.DPI150, 150),
    (P.DPI96, 96),
    (P.DPI72, 72),
]

# A 100 x 50 frame at (100, 100) turned by 30 degrees written alone:
# (settings, document size (None: what the turned frame covers), drawn turned)
SHAPE_FRAMES = [
    (None, (100, 50), True),
    ({}, None, True),
    ({"use_frame_size": True}, (100, 50), True),
    ({"use_frame_rotation": False}, (100, 50), False),
    ({"use_frame_size": True, "use_frame_rotation": False}, (100, 50), False),
]
