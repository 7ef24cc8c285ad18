"""Slide pictures draw a table as its grid: a cell's fill inside its
rectangle only, borders between cells but none inside a merged cell, and a
cell's text inside its own cell."""
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from test_dudeze_render import argb
from velmora import dudeze

WHITE = 0xFFFFFFFF
RED = 0xFFFF0000


def dark(pixel):
    return all((pixel >> s & 255) < 128 for s in (0, 8, 16))


class TablePixelsTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()
        # cells of 100 x 50 from (100, 100): thumbnails at scale 1 are in points
        self.table = self.slide.shapes.add_table(100, 100, [100.0, 100.0], [50.0, 50.0])

    def tearDown(self):
        del self.deck, self.slide, self.table
        super().tearDown()

    def picture(self):
        return self.slide.get_thumbnail(1, 1)

    def grid(self):
        self.table.style_preset = int(dudeze.TableStylePreset.NO_STYLE_TABLE_GRID)

    def test_no_line_where_nothing_sets_one(self):
        # no style and no borders of their own: neither the grid nor the outline is drawn
        picture = self.picture()
        for x, y in ((200, 125), (200, 175), (150, 150), (150, 100), (100, 125), (300, 175), (250, 200)):
            with self.subTest((x, y)):
                self.assertEqual(argb(picture, x, y), WHITE)

    def test_cell_fill_stays_in_its_cell(self):
        fill = self.table.rows[0][1].cell_format.fill_format
        fill.fill_type = dudeze.FillType.SOLID
        fill.solid_fill_color.preset_color = dudeze.PresetColor.RED
        del fill
        picture = self.picture()
        for (x, y), wanted in (((250, 125), RED), ((210, 105), RED), ((290, 145), RED), ((150, 125), WHITE),
                               ((250, 175), WHITE), ((150, 175), WHITE)):
            with self.subTest((x, y)):
                self.assertEqual(argb(picture, x, y), wanted)

    def test_merged_cell_has_no_inner_border(self):
        t = self.table
        self.grid()
        self.assertTrue(dark(argb(self.picture(), 200, 125)))  # the border between the two top cells
        t.merge_cells(t.rows[0][0], t.rows[0][1], False)
        picture = self.picture()
        self.assertEqual(argb(picture, 200, 125), WHITE)
        self.assertTrue(dark(argb(picture, 200, 175)))  # the bottom row keeps its border
        self.assertTrue(dark(argb(picture, 150, 100)) or dark(argb(picture, 150, 101)))

    def test_cell_borders(self):
        t = self.table
        self.grid()
        right = t.rows[0][0].cell_format.border_right
        right.width = 6.0
        right.fill_format.fill_type = dudeze.FillType.SOLID
        right.fill_format.solid_fill_color.preset_color = dudeze.PresetColor.RED
        t.rows[0][1].cell_format.border_top.fill_format.fill_type = dudeze.FillType.NO_FILL
        del right
        picture = self.picture()
        for (x, y), wanted in (((198, 125), RED), ((202, 125), RED), ((196, 125), WHITE), ((250, 100), WHITE)):
            with self.subTest((x, y)):
                self.assertEqual(argb(picture, x, y), wanted)
        self.assertTrue(dark(argb(picture, 200, 175)))  # the row below keeps the style's line
        self.assertTrue(dark(argb(picture, 150, 100)) or dark(argb(picture, 150, 99)))

    def test_cell_text_appears_in_its_cell(self):
        t = self.table
        blank = self.picture()
        t.rows[1][0].text_frame.text = "WWWW"
        picture = self.picture()

        def inked(x0, y0, x1, y1):
            return sum(1 for x in range(x0, x1, 2) for y in range(y0, y1, 2)
                       if argb(picture, x, y) != argb(blank, x, y))

        self.assertGreater(inked(103, 153, 197, 197), 20)
        for area in ((103, 103, 197, 147), (203, 103, 297, 147), (203, 153, 297, 197)):
            with self.subTest(area):
                self.assertEqual(inked(*area), 0)

    def test_text_follows_the_cell_anchoring_and_margins(self):
        self.slide.shapes.clear()
        self.table = self.slide.shapes.add_table(100, 100, [200.0], [120.0])
        cell = self.table.rows[0][0]
        blank = self.picture()
        cell.text_frame.text = "WWWW"
        anchors = dudeze.TextAnchorType
        for anchor, margin_left, (y0, y1) in ((anchors.TOP, 7.2, (100, 150)), (anchors.BOTTOM, 7.2, (170, 220)),
                                             (anchors.BOTTOM, 120.0, (170, 220))):
            with self.subTest((anchor.name, margin_left)):
                cell.text_anchor_type = int(anchor)
                cell.margin_left = margin_left
                picture = self.picture()
                ink = [(x, y) for x in range(102, 298, 2) for y in range(102, 218, 2)
                       if argb(picture, x, y) != argb(blank, x, y)]
                self.assertTrue(ink)
                self.assertTrue(all(y0 <= y < y1 for _, y in ink), ink[:3])
                self.assertTrue(all(x >= 100 + margin_left for x, _ in ink))
        del cell


ACCENT1 = 0xFF4472C4
# accent 1 at a 20% and a 40% tint (mixed with white in linear RGB)
ACCENT1_TINT_20, ACCENT1_TINT_40 = 0xFFE8EBF4, 0xFFCFD5E9

# (preset, flags set, {(row, column): colour at the cell's centre})
STYLE_CASES = (
    ("MEDIUM_STYLE_2_ACCENT_1", ("first_row", "horizontal_banding"),
     {(0, 0): ACCENT1, (0, 1): ACCENT1, (1, 0): ACCENT1_TINT_40, (2, 1): ACCENT1_TINT_20}),
    ("MEDIUM_STYLE_2_ACCENT_1", (), {(0, 0): ACCENT1_TINT_20, (1, 1): ACCENT1_TINT_20, (2, 0): ACCENT1_TINT_20}),
    ("MEDIUM_STYLE_2_ACCENT_1", ("horizontal_banding",),
     {(0, 0): ACCENT1_TINT_40, (1, 0): ACCENT1_TINT_20, (2, 0): ACCENT1_TINT_40}),
    ("MEDIUM_STYLE_2_ACCENT_1", ("vertical_banding", "first_col"),
     {(0, 0): ACCENT1, (1, 0): ACCENT1, (0, 1): ACCENT1_TINT_40, (2, 1): ACCENT1_TINT_40}),
    ("MEDIUM_STYLE_2_ACCENT_1", ("last_row", "last_col"),
     {(2, 0): ACCENT1, (0, 1): ACCENT1, (0, 0): ACCENT1_TINT_20}),
    ("LIGHT_STYLE_2_ACCENT_1", ("first_row",), {(0, 0): ACCENT1, (1, 0): WHITE, (2, 1): WHITE}),
    ("LIGHT_STYLE_1_ACCENT_1", ("horizontal_banding",), {(0, 0): ACCENT1_TINT_20, (1, 0): WHITE}),
    ("NO_STYLE_NO_GRID", ("first_row", "horizontal_banding"), {(0, 0): WHITE, (1, 0): WHITE}),
    ("THEMED_STYLE_2_ACCENT_1", (), {(0, 0): ACCENT1, (2, 1): ACCENT1}),
)


class TableStylePixelsTest(velmora_support.LiveHandlesTestCase):
    """A table of three rows of 50 and two columns of 100 from (100, 100)."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()
        self.table = self.slide.shapes.add_table(100, 100, [100.0, 100.0], [50.0, 50.0, 50.0])

    def tearDown(self):
        del self.deck, self.slide, self.table
        super().tearDown()

    def test_presets_and_flags_fill_cells_without_a_fill(self):
        flags = ("first_row", "first_col", "last_row", "last_col", "horizontal_banding", "vertical_banding")
        for preset, on, cells in STYLE_CASES:
            with self.subTest((preset, on)):
                self.table.style_preset = int(getattr(dudeze.TableStylePreset, preset))
                for flag in flags:
                    setattr(self.table, flag, flag in on)
                picture = self.slide.get_thumbnail(1, 1)
                for (row, column), wanted in cells.items():
                    self.assertEqual(hex(argb(picture, 150 + 100 * column, 125 + 50 * row)), hex(wanted), (row, column))
                del picture

    def test_the_styles_grid_lines(self):
        # the line between the two top cells, x 200, in the style's grid colour or none
        for preset, check in (("NO_STYLE_NO_GRID", lambda c: c == WHITE), ("NO_STYLE_TABLE_GRID", dark),
                              ("MEDIUM_STYLE_2_ACCENT_1", lambda c: all((c >> s & 255) > 0xE0 for s in (0, 8, 16))),
                              ("LIGHT_STYLE_3_ACCENT_2", lambda c: c != WHITE and not dark(c))):
            with self.subTest(preset):
                self.table.style_preset = int(getattr(dudeze.TableStylePreset, preset))
                picture = self.slide.get_thumbnail(1, 1)
                colour = argb(picture, 200, 175)
                self.assertTrue(check(colour), hex(colour))
                del picture

    def test_a_cells_own_fill_wins_over_the_style(self):
        self.table.style_preset = int(dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1)
        self.table.first_row = True
        fill = self.table.rows[0][0].cell_format.fill_format
        fill.fill_type = dudeze.FillType.SOLID
        fill.solid_fill_color.preset_color = dudeze.PresetColor.RED
        del fill
        picture = self.slide.get_thumbnail(1, 1)
        self.assertEqual(argb(picture, 150, 125), RED)
        self.assertEqual(argb(picture, 250, 125), ACCENT1)
        self.table.rows[0][1].cell_format.fill_format.fill_type = dudeze.FillType.NO_FILL
        self.assertEqual(argb(self.slide.get_thumbnail(1, 1), 250, 125), WHITE)


    def test_text_is_light_on_the_header_and_dark_in_the_body(self):
        self.table.style_preset = int(dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1)
        self.table.first_row = True
        blank = self.slide.get_thumbnail(1, 1)
        for row in (0, 1):
            self.table.rows[row][0].text_frame.text = "WWWW"
        picture = self.slide.get_thumbnail(1, 1)

        def ink(y0):
            return [argb(picture, x, y) for x in range(103, 197) for y in range(y0 + 3, y0 + 47)
                    if argb(picture, x, y) != argb(blank, x, y)]

        header, body = ink(100), ink(150)
        self.assertTrue(header and body)
        self.assertTrue(any(dark(c) for c in body))
        self.assertFalse(any(dark(c) for c in header), [hex(c) for c in header[:5]])
        self.assertTrue(any(all((c >> s & 255) > 200 for s in (0, 8, 16)) for c in header))

    def test_the_styles_outline_and_rules(self):
        # (preset, flags, [(x, y), check]): the top and left edges at y 100 and x 100, the line
        # under the first row at y 150 (pixel 149 lies wholly inside a 3 pt line, half inside a 1 pt one)
        white = lambda c: c == WHITE  # noqa: E731
        cases = (
            ("MEDIUM_STYLE_2_ACCENT_1", ("first_row",), (((150, 149), white), ((150, 146), lambda c: c == ACCENT1))),
            ("MEDIUM_STYLE_2_ACCENT_1", (), (((150, 149), lambda c: c != WHITE), ((150, 146), lambda c: c != WHITE))),
            ("LIGHT_STYLE_1_ACCENT_1", (), (((150, 100), lambda c: c != WHITE and not dark(c)), ((100, 175), white),
                                           ((99, 175), white), ((200, 175), white), ((150, 150), white))),
            ("LIGHT_STYLE_1_ACCENT_1", ("first_row",), (((150, 150), lambda c: c != WHITE), ((150, 200), white))),
            ("LIGHT_STYLE_2_ACCENT_1", (), (((100, 175), lambda c: c != WHITE), ((200, 175), white))),
            ("DARK_STYLE1", ("first_row",), (((150, 149), lambda c: all((c >> s & 255) > 0xE0 for s in (0, 8, 16))),
                                              ((150, 120), dark))),
        )
        for preset, on, checks in cases:
            self.table.style_preset = int(getattr(dudeze.TableStylePreset, preset))
            for flag in ("first_row", "horizontal_banding"):
                setattr(self.table, flag, flag in on)
            picture = self.slide.get_thumbnail(1, 1)
            for (x, y), check in checks:
                with self.subTest((preset, on, x, y)):
                    colour = argb(picture, x, y)
                    self.assertTrue(check(colour), hex(colour))
            del picture

    def test_header_text_is_bold(self):
        # the same text in the header row and the row below, both dark on white: the header's is heavier
        self.table.style_preset = int(dudeze.TableStylePreset.LIGHT_STYLE_1_ACCENT_1)
        self.table.horizontal_banding = False
        for row in (0, 1):
            self.table.rows[row][0].text_frame.text = "WWWW"
        for first_row, heavier in ((True, True), (False, False)):
            with self.subTest(first_row=first_row):
                self.table.first_row = first_row
                picture = self.slide.get_thumbnail(1, 1)
                header, body = (sum(1 for x in range(103, 197) for y in range(y0 + 3, y0 + 47)
                                    if dark(argb(picture, x, y))) for y0 in (100, 150))
                self.assertTrue(header and body)
                self.assertEqual(header > 1.15 * body, heavier, (header, body))
                del picture

    def test_the_written_style_gives_what_is_drawn(self):
        # the package's table style: the header bold and light on its accent, a 3 pt light rule under it
        self.table.style_preset = int(dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1)
        buffer = io.BytesIO()
        self.deck.save(buffer, dudeze.export.SaveFormat.PPTX)
        with zipfile.ZipFile(buffer) as package:
            styles = ET.fromstring(package.read("ppt/tableStyles.xml"))
        ns = {"a": "http://schemas.openxmlformats.org/drawingml/2006/main"}
        first = styles.find("a:tblStyle/a:firstRow", ns)
        self.assertEqual(first.find("a:tcTxStyle", ns).get("b"), "on")
        self.assertEqual(first.find("a:tcTxStyle/a:srgbClr", ns).get("val"), "FFFFFF")
        self.assertEqual(first.find("a:tcStyle/a:fill/a:solidFill/a:srgbClr", ns).get("val"), "4472C4")
        self.assertEqual(first.find("a:tcStyle/a:tcBdr/a:bottom/a:ln", ns).get("w"), "38100")
        whole = styles.find("a:tblStyle/a:wholeTbl/a:tcStyle/a:tcBdr", ns)
        self.assertEqual([whole.find("a:%s/a:ln/a:solidFill/a:srgbClr" % side, ns).get("val")
                          for side in ("left", "top", "insideH", "insideV")], ["FFFFFF"] * 4)
        band = styles.find("a:tblStyle/a:band1H", ns)
        self.assertIsNone(band.find("a:tcTxStyle", ns))


if __name__ == "__main__":
    unittest.main()
