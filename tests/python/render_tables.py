"""Tables of the slide pictures: shapes placed on a 720 x 540 slide and the
points (slide points, one pixel each at scale 1) that show the shape's
colour or the slide's white."""
from velmora import dudeze

T = dudeze.ShapeType
TRUE, FALSE = dudeze.NullableBool.TRUE, dudeze.NullableBool.FALSE

WHITE = 0xFFFFFFFF
FILL = 0xFF4472C4  # the shape style's fill
INK = None  # a line: any colour but the background

BOX = (100, 100, 200, 100)  # x, y, width, height

# (label, shape type, frame, rotation, flip_h, flip_v, colour, points inside, points outside)
SHAPES = [
    ("rectangle", T.RECTANGLE, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (105, 105), (294, 194)],
     [(95, 150), (200, 95), (305, 150), (200, 205)]),
    ("round rectangle", T.ROUND_CORNER_RECTANGLE, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (110, 150)],
     [(103, 103), (296, 196)]),
    ("ellipse", T.ELLIPSE, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (110, 150)], [(106, 106), (294, 194)]),
    ("triangle", T.TRIANGLE, BOX, 0, FALSE, FALSE, FILL, [(200, 170), (200, 110)], [(110, 110), (290, 110)]),
    ("right triangle", T.RIGHT_TRIANGLE, BOX, 0, FALSE, FALSE, FILL, [(120, 180)], [(280, 110)]),
    ("right triangle flipped across", T.RIGHT_TRIANGLE, BOX, 0, TRUE, FALSE, FILL, [(280, 180)], [(120, 110)]),
    ("right triangle flipped up", T.RIGHT_TRIANGLE, BOX, 0, FALSE, TRUE, FILL, [(120, 110)], [(280, 190)]),
    ("right triangle turned", T.RIGHT_TRIANGLE, BOX, 180, FALSE, FALSE, FILL, [(280, 110)], [(120, 180)]),
    ("diamond", T.DIAMOND, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (130, 150)], [(110, 110), (290, 190)]),
    ("pentagon", T.PENTAGON, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (200, 105)], [(105, 105), (105, 195)]),
    ("hexagon", T.HEXAGON, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (103, 150)], [(105, 105), (295, 195)]),
    ("octagon", T.OCTAGON, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (103, 150)], [(104, 104), (296, 196)]),
    ("right arrow", T.RIGHT_ARROW, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (290, 150)], [(110, 110), (295, 110)]),
    ("left arrow", T.LEFT_ARROW, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (110, 150)], [(290, 110), (105, 110)]),
    ("up arrow", T.UP_ARROW, (100, 100, 100, 200), 0, FALSE, FALSE, FILL, [(150, 200), (150, 110)],
     [(110, 290), (110, 105)]),
    ("down arrow", T.DOWN_ARROW, (100, 100, 100, 200), 0, FALSE, FALSE, FILL, [(150, 200), (150, 290)],
     [(110, 110), (110, 295)]),
    ("left-right arrow", T.LEFT_RIGHT_ARROW, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (110, 150), (290, 150)],
     [(200, 110), (105, 110)]),
    ("chevron", T.CHEVRON, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (120, 110)], [(110, 150), (290, 110)]),
    ("five-pointed star", T.FIVE_POINTED_STAR, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (200, 110)],
     [(105, 105), (200, 195)]),
    ("donut", T.DONUT, BOX, 0, FALSE, FALSE, FILL, [(110, 150), (200, 105)], [(200, 150), (104, 104)]),
    ("plus", T.PLUS, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (200, 105), (105, 150)], [(105, 105), (295, 195)]),
    ("heart", T.HEART, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (150, 130)], [(105, 195), (200, 105)]),
    ("six-pointed star", T.SIX_POINTED_STAR, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (200, 104)],
     [(105, 105), (295, 195)]),
    ("up-down arrow", T.UP_DOWN_ARROW, (100, 100, 100, 200), 0, FALSE, FALSE, FILL,
     [(150, 200), (150, 105), (150, 295)], [(105, 200), (105, 110)]),
    ("dodecagon", T.DODECAGON, BOX, 0, FALSE, FALSE, FILL, [(200, 150), (103, 150)], [(102, 102), (298, 198)]),
    ("rectangle turned a quarter", T.RECTANGLE, BOX, 90, FALSE, FALSE, FILL, [(200, 60), (200, 240)],
     [(110, 150), (290, 150)]),
    ("line", T.LINE, BOX, 0, FALSE, FALSE, INK, [(200, 150), (150, 125)], [(200, 110), (200, 190)]),
    ("line flipped", T.LINE, BOX, 0, TRUE, FALSE, INK, [(200, 150), (250, 125)], [(150, 125), (250, 175)]),
]

# Two rectangles grouped, A (100, 100, 100, 50) and B (300, 200, 100, 50): the
# group covers (100, 100, 300, 150), its centre (250, 175).
# (label, group rotation, flip_h, flip_v, where A shows, where A no longer is)
GROUPS = [
    ("group as it is", 0, FALSE, FALSE, (150, 125), (350, 125)),
    ("group flipped across", 0, TRUE, FALSE, (350, 125), (150, 125)),
    ("group flipped up", 0, FALSE, TRUE, (150, 225), (150, 125)),
    ("group turned a quarter", 90, FALSE, FALSE, (300, 75), (150, 125)),
    ("group turned half", 180, FALSE, FALSE, (350, 225), (150, 225)),
]
