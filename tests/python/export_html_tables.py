"""Cases of the HTML export: the fonts each controller chain embeds, and
the notes and comments each notes layout writes."""
from velmora import dudeze

ex = dudeze.export
N = ex.NotesPositions
C = ex.CommentsPositions

# (controller chain as a function of the font family the slides name,
#  the data URI's media type (None: no font faces), the font data's first bytes)
FONTS = [
    (lambda family: None, None, None),
    (lambda family: ex.ResponsiveHtmlController(), None, None),
    (lambda family: ex.EmbedAllFontsHtmlController(), "font/ttf", (b"\x00\x01\x00\x00", b"true", b"OTTO")),
    (lambda family: ex.EmbedAllFontsHtmlController([family]), None, None),
    (lambda family: ex.EmbedAllFontsHtmlController(["Nothing Like It"]), "font/ttf",
     (b"\x00\x01\x00\x00", b"true", b"OTTO")),
    (lambda family: ex.EmbeddedWoffFontsHtmlController(), "font/woff", (b"wOFF",)),
    (lambda family: ex.EmbeddedWoffFontsHtmlController(ex.EmbedAllFontsHtmlController()), "font/woff", (b"wOFF",)),
    (lambda family: ex.EmbeddedEotFontsHtmlController(), "application/vnd.ms-fontobject", None),
    (lambda family: ex.ResponsiveHtmlController(ex.EmbeddedEotFontsHtmlController()),
     "application/vnd.ms-fontobject", None),
]

# (notes position, comments position, notes paragraphs written (None: no notes),
#  comments written, comments on the right)
LAYOUTS = [
    (None, None, None, False, False),
    (N.NONE, C.NONE, None, False, False),
    (N.BOTTOM_FULL, C.NONE, 40, False, False),
    (N.BOTTOM_TRUNCATED, C.NONE, 36, False, False),  # what one 540-point slide height holds
    (N.NONE, C.BOTTOM, None, True, False),
    (N.BOTTOM_FULL, C.RIGHT, 40, True, True),
]
