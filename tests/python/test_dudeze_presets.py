"""Every preset geometry drawn from its definition: pixels inside and
outside each preset's outline where the definitions' formulas (evaluated
here, independently) put them, at the default and at changed adjustments,
turned and flipped; text inside the preset's text rectangle; connection
sites and geometry paths as the definitions give them."""
import io
import math
import unittest

import velmora_support
import preset_definitions as defs
from image_support import read_png
from preset_tables import PRESET_NAMES
from velmora import dudeze, mirotal

T = dudeze.ShapeType
TRUE, FALSE = dudeze.NullableBool.TRUE, dudeze.NullableBool.FALSE
C = dudeze.PathCommandType
KINDS = [t for t in T if t not in (T.NOT_DEFINED, T.CUSTOM)]
WHITE = 0xFFFFFFFF
MARGIN = 2.5  # points kept clear of every edge: the outline's stroke and its smoothing
CELL, BOX = (80, 76), (60, 44)  # the grid a slide's shapes stand in, and each shape's box


def changed(name):
    """Other values of the preset's adjustments than its defaults."""
    return {adj: int(default * 0.6) if default else 20000 for adj, default in defs.adjustments(name)}


# (label, rotation, flip_h, flip_v, adjustments changed)
PLACINGS = [
    ("as defined", 0, FALSE, FALSE, False),
    ("adjusted", 0, FALSE, FALSE, True),
    ("turned and flipped across", 30, TRUE, FALSE, False),
    ("adjusted, flipped up and turned a quarter", 90, FALSE, TRUE, True),
]


def to_slide(frame, rotation, flip_h, flip_v, x, y):
    """A point of a shape's box on the slide: mirrored, then turned, about the box's centre."""
    left, top, width, height = frame
    dx, dy = x - width / 2, y - height / 2
    dx, dy = (-dx if flip_h == TRUE else dx), (-dy if flip_v == TRUE else dy)
    turn = math.radians(rotation)
    return (left + width / 2 + dx * math.cos(turn) - dy * math.sin(turn),
            top + height / 2 + dx * math.sin(turn) + dy * math.cos(turn))


def probes(name, values, steps=9):
    """Points of the box clearly inside the preset's filled paths and points
    clearly outside all its paths (a few of each)."""
    w, h = BOX
    paths = defs.paths(name, w, h, values)
    filled = [figures for fill, _, figures in paths if fill != "none" and figures]
    every = [f for _, _, figures in paths for f in figures]
    ins, outs = [], []
    for i in range(steps):
        for j in range(steps):
            x, y = w * (i + 0.5) / steps, h * (j + 0.5) / steps
            if defs.near(every, x, y, MARGIN):
                continue
            (ins if any(defs.inside(f, x, y) for f in filled) else outs).append((x, y))
    return ins[::max(1, len(ins) // 4)][:4], outs[::max(1, len(outs) // 4)][:4]


class PresetTestCase(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()

    def tearDown(self):
        del self.deck
        super().tearDown()

    def slides_of(self, kinds, per_slide):
        """Empty slides enough for the kinds, and each kind's slide and frame."""
        columns, rows = 720 // CELL[0], 540 // CELL[1]
        per_slide = min(per_slide, columns * rows)
        placed = []
        for i, kind in enumerate(kinds):
            at = i % per_slide
            if at == 0:
                slide = self.deck.dudeze[0] if i == 0 else self.deck.dudeze.add_empty_slide(
                    self.deck.dudeze[0].layout_slide)
                slide.shapes.clear()
            frame = (CELL[0] * (at % columns) + (CELL[0] - BOX[0]) / 2,
                     CELL[1] * (at // columns) + (CELL[1] - BOX[1]) / 2) + BOX
            placed.append((kind, slide, frame))
        return placed


class OutlinesTest(PresetTestCase):
    def test_every_preset_inside_and_outside_its_outline(self):
        self.assertEqual(len(KINDS), len(PRESET_NAMES))
        probed = {}
        for label, rotation, flip_h, flip_v, adjusted in PLACINGS:
            with self.subTest(label):
                placed = self.slides_of(KINDS, 63)
                expected = []
                for (kind, slide, frame), name in zip(placed, PRESET_NAMES):
                    shape = slide.shapes.add_auto_shape(kind, *frame)
                    shape.frame = dudeze.ShapeFrame(*frame, flip_h, flip_v, rotation)
                    values = changed(name) if adjusted else None
                    for adjust, (adj, _) in zip(shape.adjustments, defs.adjustments(name)):
                        self.assertEqual(adjust.name, adj)
                        if values:
                            adjust.raw_value = values[adj]
                    if (name, adjusted) not in probed:
                        probed[name, adjusted] = probes(name, values)
                    expected.append((name, slide, frame, probed[name, adjusted]))
                pictures = {}
                for name, slide, frame, (ins, outs) in expected:
                    if id(slide) not in pictures:
                        pictures[id(slide)] = (slide, slide.get_thumbnail())
                    picture = pictures[id(slide)][1]
                    for points, want_ink in ((ins, True), (outs, False)):
                        for x, y in points:
                            px, py = to_slide(frame, rotation, flip_h, flip_v, x, y)
                            got = picture.get_pixel(int(px), int(py)).to_argb() & 0xFFFFFFFF
                            self.assertEqual(got != WHITE, want_ink,
                                             "%s at (%.1f, %.1f) of its box: %08X" % (name, x, y, got))
                del pictures, picture
                while len(self.deck.dudeze) > 1:
                    self.deck.dudeze.remove_at(1)

    def test_an_arc_of_many_turns_is_one_turn(self):
        slide = self.deck.dudeze[0]
        slide.shapes.clear()
        arc = slide.shapes.add_auto_shape(T.BLOCK_ARC, 100, 100, 200, 200)
        arc.adjustments[1].raw_value = 2 ** 62  # its end angle, far beyond a turn
        arc.adjustments[0].raw_value = -2 ** 62
        picture = slide.get_thumbnail()
        self.assertEqual(picture.width, 720)
        paths = arc.get_geometry_paths()
        self.assertLess(sum(len(p.path_data) for p in paths), 40)


class TextRectangleTest(PresetTestCase):
    def test_text_sits_in_the_text_rectangle(self):
        placed = self.slides_of(KINDS, 63)
        for (kind, slide, frame), name in zip(placed, PRESET_NAMES):
            shape = slide.shapes.add_auto_shape(kind, *frame)
            shape.fill_format.fill_type = dudeze.FillType.NO_FILL
            shape.line_format.fill_format.fill_type = dudeze.FillType.NO_FILL
            text = shape.add_text_frame("x")
            f = text.text_frame_format
            f.margin_left = f.margin_right = f.margin_top = f.margin_bottom = 0
            f.anchoring_type = dudeze.TextAnchorType.TOP
            portion = text.paragraphs[0].portions[0].portion_format
            portion.font_height = 5
            # dark text: the shape style's font colour is the light one
            portion.fill_format.fill_type = dudeze.FillType.SOLID
            portion.fill_format.solid_fill_color.color = mirotal.Color.black
        rows_of = {}
        for kind, slide, frame in placed:
            if id(slide) not in rows_of:
                stream = io.BytesIO()
                slide.get_thumbnail().save(stream, mirotal.imaging.ImageFormat.png)
                rows_of[id(slide)] = read_png(stream.getvalue())[2]
        for (kind, slide, frame), name in zip(placed, PRESET_NAMES):
            with self.subTest(name):
                rows = rows_of[id(slide)]
                left, top, right, bottom = defs.text_rect(name, *BOX)
                x0, y0 = frame[0], frame[1]
                ink = [(x - x0, y - y0) for y in range(int(y0) - 4, int(y0 + BOX[1]) + 4)
                       for x in range(int(x0) - 4, int(x0 + BOX[0]) + 4) if min(rows[y][x][:3]) < 160]
                if right - left >= 6 and bottom - top >= 7:
                    self.assertTrue(ink, "no text")
                for x, y in ink:
                    self.assertTrue(left - 1 <= x <= right + 1 and top - 1 <= y <= bottom + 1,
                                    "ink at (%d, %d) outside %r" % (x, y, (left, top, right, bottom)))


class SitesAndPathsTest(PresetTestCase):
    def setUp(self):
        super().setUp()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()

    def tearDown(self):
        del self.slide
        super().tearDown()

    def test_connection_site_counts(self):
        for kind, name in zip(KINDS, PRESET_NAMES):
            with self.subTest(name):
                shape = self.slide.shapes.add_auto_shape(kind, 100, 100, 120, 80)
                self.assertEqual(shape.connection_site_count, len(defs.sites(name, 120, 80)))
                self.slide.shapes.remove(shape)

    def test_a_connector_attaches_where_the_site_is(self):
        for kind, name, index in ((T.TRIANGLE, "triangle", 1), (T.FIVE_POINTED_STAR, "star5", 3),
                                  (T.CLOUD, "cloud", 3), (T.PUNCHED_TAPE_FLOW, "flowChartPunchedTape", 2)):
            with self.subTest(name):
                self.slide.shapes.clear()
                target = self.slide.shapes.add_auto_shape(kind, 100, 100, 200, 120)
                target.fill_format.fill_type = dudeze.FillType.NO_FILL
                target.line_format.fill_format.fill_type = dudeze.FillType.NO_FILL
                connector = self.slide.shapes.add_connector(T.STRAIGHT_CONNECTOR1, 600, 500, 10, 10)
                connector.start_shape_connected_to = target
                connector.start_shape_connection_site_index = index
                connector.end_shape_connected_to = self.slide.shapes.add_auto_shape(T.RECTANGLE, 650, 480, 1, 1)
                connector.end_shape_connection_site_index = 0
                sx, sy = defs.sites(name, 200, 120)[index]
                x, y = 100 + sx, 100 + sy
                picture = self.slide.get_thumbnail()
                # the line leaves the site towards the far corner: ink next to it, none on its far side
                ex, ey = 650.5, 480
                length = math.hypot(ex - x, ey - y)
                ux, uy = (ex - x) / length, (ey - y) / length
                near = (x + 6 * ux, y + 6 * uy)
                behind = (x - 6 * ux, y - 6 * uy)
                self.assertNotEqual(picture.get_pixel(int(near[0]), int(near[1])).to_argb() & 0xFFFFFFFF, WHITE)
                self.assertEqual(picture.get_pixel(int(behind[0]), int(behind[1])).to_argb() & 0xFFFFFFFF, WHITE)

    def test_geometry_paths_of_presets(self):
        commands = {"moveTo": C.MOVE_TO, "lnTo": C.LINE_TO, "arcTo": C.ARC_TO, "quadBezTo": C.QUAD_BEZIER_TO,
                    "cubicBezTo": C.CUBIC_BEZIER_TO, "close": C.CLOSE}
        modes = {"norm": dudeze.PathFillModeType.NORMAL, "none": dudeze.PathFillModeType.NONE,
                 "darken": dudeze.PathFillModeType.DARKEN, "lighten": dudeze.PathFillModeType.LIGHTEN,
                 "darkenLess": dudeze.PathFillModeType.DARKEN_LESS,
                 "lightenLess": dudeze.PathFillModeType.LIGHTEN_LESS}
        for kind, name in ((T.RECTANGLE, "rect"), (T.CUBE, "cube"), (T.CAN, "can"), (T.HEART, "heart"),
                           (T.MANUAL_INPUT_FLOW, "flowChartManualInput"), (T.CURVED_ARC, "arc"),
                           (T.CURVED_CONNECTOR3, "curvedConnector3"), (T.WAVE, "wave")):
            with self.subTest(name):
                shape = self.slide.shapes.add_auto_shape(kind, 10, 20, 150, 90)
                got = shape.get_geometry_paths()
                definition = defs.PRESETS[name].find(defs.NS + "pathLst")
                self.assertEqual(len(got), len(definition))
                g, v = defs.guides(name, 150, 90)
                for path, want in zip(got, definition):
                    self.assertEqual(path.fill_mode, modes[want.get("fill", "norm")])
                    self.assertEqual(path.stroke, want.get("stroke", "true") not in ("0", "false"))
                    segments = list(path.path_data)
                    self.assertEqual([s.path_command for s in segments], [commands[c.tag[len(defs.NS):]] for c in want])
                    pw, ph = int(want.get("w", "0")), int(want.get("h", "0"))
                    for segment, command in zip(segments, want):
                        points = command.findall(defs.NS + "pt")
                        data = list(segment.segment_data)
                        for i, p in enumerate(points):
                            x = v(p.get("x")) * (150 * defs.EMU / pw if pw else 1) / defs.EMU
                            y = v(p.get("y")) * (90 * defs.EMU / ph if ph else 1) / defs.EMU
                            self.assertAlmostEqual(data[2 * i], x, delta=0.01)
                            self.assertAlmostEqual(data[2 * i + 1], y, delta=0.01)
                # the paths draw the preset as it is: set back as custom geometry, the same elements
                before = [e.graphics_path.point_count for e in shape.create_shape_elements()]
                shape.set_geometry_paths(got)
                self.assertEqual([e.graphics_path.point_count for e in shape.create_shape_elements()], before)
                self.slide.shapes.remove(shape)


if __name__ == "__main__":
    unittest.main()
