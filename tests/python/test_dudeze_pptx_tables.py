"""Tables saved as PPTX: the table's frame, flags, style, grid, merged cells,
margins, anchoring, borders, fills and text as the slide's XML holds them,
and the same table read back; the slide looks the same after the trip."""
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
import velmora.mirotal as mirotal
from pptx_graphics_support import assert_xml_rows, picture, reach, repackaged, saved
from pptx_tables_tables import HEIGHTS, NS, STYLE_IDS, TABLE_VALUES, TABLE_XML, WIDTHS
from velmora import dudeze

RED = mirotal.Color.from_argb(255, 200, 30, 30)
BLUE = mirotal.Color.from_argb(255, 20, 40, 220)








def solid(fill, colour):
    fill.fill_type = dudeze.FillType.SOLID
    fill.solid_fill_color.color = colour


def build(deck):
    """The table the suite checks: merges across and down, flags, a style,
    margins, anchoring, vertical text, borders, fills and text."""
    shapes = deck.dudeze[0].shapes
    table = shapes.add_table(50, 60, WIDTHS, HEIGHTS)
    table.name, table.alternative_text = "Prices", "price list"
    table.first_row = table.vertical_banding = table.right_to_left = True
    table.style_preset = dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1
    table.shape_lock.grouping_locked = True
    rows = table.rows
    rows[0][0].text_frame.text = "Head"
    rows[2][1].text_frame.text = "x\ry"
    table.merge_cells(rows[0][0], rows[0][1], False)
    table.merge_cells(rows[1][2], rows[2][2], False)
    cell = rows[1][0]
    cell.margin_left, cell.margin_top = 12.0, 2.0
    cell.text_anchor_type = dudeze.TextAnchorType.CENTER
    right = cell.cell_format.border_right
    right.width = 3.0
    solid(right.fill_format, RED)
    bottom = cell.cell_format.border_bottom
    bottom.width = 1.0
    solid(bottom.fill_format, BLUE)
    other = rows[1][1]
    other.text_vertical_type = dudeze.TextVerticalType.VERTICAL270
    other.anchor_center = True
    diagonal = other.cell_format.border_diagonal_down
    diagonal.width = 2.0
    solid(diagonal.fill_format, BLUE)
    solid(other.cell_format.fill_format, RED)
    rows[2][0].cell_format.fill_format.fill_type = dudeze.FillType.NO_FILL
    return table


class TablePackageTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.deck.dudeze[0].shapes.clear()
        self.table = build(self.deck)

    def tearDown(self):
        del self.deck, self.table
        super().tearDown()

    def frame(self):
        with zipfile.ZipFile(saved(self.deck)) as package:
            root = ET.fromstring(package.read("ppt/slides/slide1.xml"))
        frames = root.findall(".//p:graphicFrame", NS)
        self.assertEqual(len(frames), 1)
        return frames[0]

    def test_the_slide_holds_the_table(self):
        frame = self.frame()
        assert_xml_rows(self, frame, TABLE_XML, NS)

    def test_cells_in_grid_order_with_their_parts_in_schema_order(self):
        frame = self.frame()
        rows = frame.findall("a:graphic/a:graphicData/a:tbl/a:tr", NS)
        self.assertEqual([len(r.findall("a:tc", NS)) for r in rows], [len(WIDTHS)] * len(HEIGHTS))
        for cell in frame.iter("{%s}tc" % NS["a"]):
            self.assertEqual([child.tag.split("}")[1] for child in cell], ["txBody", "tcPr"])
        order = ["lnL", "lnR", "lnT", "lnB", "lnTlToBr", "lnBlToTr", "noFill", "solidFill"]
        for properties in frame.iter("{%s}tcPr" % NS["a"]):
            tags = [child.tag.split("}")[1] for child in properties]
            self.assertEqual(tags, sorted(tags, key=order.index))

    def test_loaded_back_the_table_answers_the_same(self):
        before = picture(self.deck.dudeze[0])
        with dudeze.Presentation(saved(self.deck)) as back:
            shapes = back.dudeze[0].shapes
            self.assertEqual(len(shapes), 1)
            table = shapes[0]
            self.assertIsInstance(table, dudeze.Table)
            self.assertEqual([c.width for c in table.columns], WIDTHS)
            self.assertEqual([r.minimal_height for r in table.rows], HEIGHTS)
            for path, name in TABLE_VALUES:
                with self.subTest(path=path, name=name):
                    self.assertEqual(getattr(reach(table, path), name), getattr(reach(self.table, path), name))
            for path in (("rows", 1, 0, "cell_format", "border_right"), ("rows", 1, 1, "cell_format", "fill_format")):
                with self.subTest(path):
                    self.assertEqual(reach(table, path + ("solid_fill_color",) if path[-1] == "fill_format"
                                           else path + ("fill_format", "solid_fill_color")).color.to_argb(),
                                     reach(self.table, path + ("solid_fill_color",) if path[-1] == "fill_format"
                                           else path + ("fill_format", "solid_fill_color")).color.to_argb())
            self.assertEqual(picture(back.dudeze[0]), before)
            del table, shapes

    def test_a_table_read_back_saves_the_same_xml(self):
        first = saved(self.deck).getvalue()
        with dudeze.Presentation(io.BytesIO(first)) as back:
            second = saved(back).getvalue()
        with zipfile.ZipFile(io.BytesIO(first)) as a, zipfile.ZipFile(io.BytesIO(second)) as b:
            self.assertEqual(a.read("ppt/slides/slide1.xml"), b.read("ppt/slides/slide1.xml"))


class TableStyleTest(velmora_support.LiveHandlesTestCase):
    def test_presets_by_their_style_ids_defined_once_and_the_table_fill(self):
        deck = dudeze.Presentation()
        shapes = deck.dudeze[0].shapes
        shapes.clear()
        for i, (member, _id) in enumerate(STYLE_IDS):
            table = shapes.add_table(10, 10 + 30 * i, [40.0], [20.0])
            table.style_preset = getattr(dudeze.TableStylePreset, member)
        solid(shapes[0].table_format.fill_format, RED)
        shapes[1].style_preset = shapes[0].style_preset  # a style used twice is defined once
        with zipfile.ZipFile(saved(deck)) as package:
            root = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            styles = ET.fromstring(package.read("ppt/tableStyles.xml"))
        defined = [style.get("styleId") for style in styles.findall("a:tblStyle", NS)]
        self.assertEqual(sorted(defined), sorted(style_id for _, style_id in STYLE_IDS[:1] + STYLE_IDS[2:] if style_id))
        self.assertEqual(styles.get("def"), STYLE_IDS[0][1])
        shapes[1].style_preset = getattr(dudeze.TableStylePreset, STYLE_IDS[1][0])
        with zipfile.ZipFile(saved(deck)) as package:
            root = ET.fromstring(package.read("ppt/slides/slide1.xml"))
        properties = root.findall(".//a:tbl/a:tblPr", NS)
        self.assertIsNotNone(properties[0].find("a:solidFill", NS))
        for found, (member, style_id) in zip(properties, STYLE_IDS):
            with self.subTest(member):
                id_element = found.find("a:tableStyleId", NS)
                self.assertEqual(None if id_element is None else id_element.text, style_id)
        with dudeze.Presentation(saved(deck)) as back:
            read = back.dudeze[0].shapes
            for table, (member, style_id) in zip(read, STYLE_IDS):
                if style_id:
                    with self.subTest(member):
                        self.assertEqual(table.style_preset, getattr(dudeze.TableStylePreset, member))
            self.assertEqual(read[0].table_format.fill_format.fill_type, dudeze.FillType.SOLID)
            self.assertEqual(read[0].table_format.fill_format.solid_fill_color.color.to_argb(), RED.to_argb())
            del read, table
        del shapes

    # (member, the style's name in the package), names as the standard's
    # built-in styles spell them
    STYLE_NAMES = (
        ("MEDIUM_STYLE_2_ACCENT_1", "Medium Style 2 - Accent 1"),
        ("NO_STYLE_NO_GRID", "No Style, No Grid"),
        ("DARK_STYLE_2_ACCENT_1_ACCENT_2", "Dark Style 2 - Accent 1/Accent 2"),
        ("LIGHT_STYLE_1_ACCENT_5", "Light Style 1 - Accent 5"),
    )

    def test_styles_named_and_another_programs_identifier_read(self):
        deck = dudeze.Presentation()
        shapes = deck.dudeze[0].shapes
        shapes.clear()
        for i, (member, _name) in enumerate(self.STYLE_NAMES):
            shapes.add_table(10, 10 + 30 * i, [40.0], [20.0]).style_preset = getattr(dudeze.TableStylePreset, member)
        with zipfile.ZipFile(saved(deck)) as package:
            styles = ET.fromstring(package.read("ppt/tableStyles.xml"))
        named = {style.get("styleId"): style.get("styleName") for style in styles.findall("a:tblStyle", NS)}
        ids = dict(STYLE_IDS)
        self.assertEqual(named, {ids[member]: name for member, name in self.STYLE_NAMES})

        def other_identifier(parts):
            slide = parts["ppt/slides/slide1.xml"].decode()
            parts["ppt/slides/slide1.xml"] = slide.replace(ids["MEDIUM_STYLE_2_ACCENT_1"],
                                                           "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE0}").encode()

        with dudeze.Presentation(repackaged(deck, other_identifier)) as back:
            read = back.dudeze[0].shapes
            self.assertEqual(read[0].style_preset, dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_2)
            self.assertEqual(read[1].style_preset, dudeze.TableStylePreset.NO_STYLE_NO_GRID)
            del read
        del shapes


class DamagedTableTest(velmora_support.LiveHandlesTestCase):
    """A table whose rows lack cells, whose spans reach past the grid or whose
    sizes are missing reads as far as it makes sense, or fails as a damaged file."""

    def package_with(self, table_xml):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        deck.dudeze[0].shapes.add_table(0, 0, [10.0], [10.0])

        def edit(parts):
            slide = parts["ppt/slides/slide1.xml"].decode()
            start, end = slide.index("<a:tbl>"), slide.index("</a:tbl>") + len("</a:tbl>")
            parts["ppt/slides/slide1.xml"] = (slide[:start] + table_xml + slide[end:]).encode()

        return repackaged(deck, edit)

    def test_spans_past_the_grid_and_short_rows(self):
        xml = ('<a:tbl><a:tblGrid><a:gridCol w="127000"/><a:gridCol w="254000"/></a:tblGrid>'
               '<a:tr h="127000"><a:tc gridSpan="9" rowSpan="9"><a:txBody><a:bodyPr/><a:p><a:r><a:t>A</a:t></a:r>'
               '</a:p></a:txBody></a:tc></a:tr><a:tr h="254000"/></a:tbl>')
        with dudeze.Presentation(self.package_with(xml)) as back:
            table = back.dudeze[0].shapes[0]
            self.assertEqual((table.rows[0][0].col_span, table.rows[0][0].row_span), (2, 2))
            self.assertEqual([c.width for c in table.columns], [10.0, 20.0])
            self.assertEqual(table.rows[0][0].text_frame.text, "A")
            del table

    def test_a_grid_too_large_is_damaged(self):
        xml = ("<a:tbl><a:tblGrid>" + '<a:gridCol w="12700"/>' * 300 + "</a:tblGrid>"
               + '<a:tr h="12700"/>' * 300 + "</a:tbl>")
        with self.assertRaisesRegex(Exception, "damaged.*too large"):
            dudeze.Presentation(self.package_with(xml))

    def test_a_row_without_height_is_damaged(self):
        xml = '<a:tbl><a:tblGrid><a:gridCol w="127000"/></a:tblGrid><a:tr><a:tc/></a:tr></a:tbl>'
        with self.assertRaisesRegex(Exception, "damaged.*a table row has no valid height"):
            dudeze.Presentation(self.package_with(xml))


if __name__ == "__main__":
    unittest.main()
