"""A deck's own table style (an a:tblStyle of ppt/tableStyles.xml that no
built-in style is) named by its tables: read as the Custom preset, drawn
with its parts' fills, lines and text colours, and kept on a re-save."""
import xml.etree.ElementTree as ET

import image_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import package, parts_of, rels, xfrm
from velmora import dudeze

A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
OWN_ID = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"
BUILT_IN_ID = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"  # Medium Style 2 - Accent 1
STYLES_PART = "ppt/tableStyles.xml"
HEAD, BAND, BODY, FIRST_COLUMN, LINE, TEXT = (0x80, 0, 0), (0xFF, 0xC0, 0xC0), (0xFF, 0xFF, 0), (0, 0x80, 0), \
    (0, 0xFF, 0), (0, 0, 0xFF)


def hex_of(rgb):
    return "%02X%02X%02X" % rgb


def solid(rgb):
    return '<a:solidFill><a:srgbClr val="%s"/></a:solidFill>' % hex_of(rgb)


def own_style():
    line = '<a:ln w="38100">%s</a:ln>' % solid(LINE)
    return ('<a:tblStyle styleId="%s" styleName="Deck Style">'
            '<a:wholeTbl><a:tcTxStyle><a:fontRef idx="minor"/>%s</a:tcTxStyle><a:tcStyle><a:tcBdr>'
            '<a:insideH>%s</a:insideH></a:tcBdr><a:fill>%s</a:fill></a:tcStyle></a:wholeTbl>'
            '<a:band1H><a:tcStyle><a:tcBdr/><a:fill>%s</a:fill></a:tcStyle></a:band1H>'
            '<a:firstCol><a:tcStyle><a:tcBdr/><a:fill>%s</a:fill></a:tcStyle></a:firstCol>'
            '<a:firstRow><a:tcTxStyle b="on"><a:fontRef idx="minor"/><a:srgbClr val="FFFFFF"/></a:tcTxStyle>'
            '<a:tcStyle><a:tcBdr/><a:fill>%s</a:fill></a:tcStyle></a:firstRow></a:tblStyle>'
            % (OWN_ID, solid(TEXT)[len("<a:solidFill>"):-len("</a:solidFill>")], line, solid(BODY), solid(BAND),
               solid(FIRST_COLUMN), solid(HEAD)))


# The table: 3 rows of 2 columns, 100 x 40 points each, at (100, 100); its flags.
FRAME = (100, 100, 200, 120)


def table(style_id, flags='firstRow="1" bandRow="1"'):
    cell = '<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="2400"/><a:t>%s</a:t></a:r>' \
           '</a:p></a:txBody><a:tcPr/></a:tc>'
    rows = "".join('<a:tr h="508000">%s%s</a:tr>' % (cell % "", cell % "WWW") for _ in range(3))
    x, y, w, h = FRAME
    return ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="4" name="Table 3"/><p:cNvGraphicFramePr>'
            '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
            '<p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic>'
            '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr %s>'
            '<a:tableStyleId>%s</a:tableStyleId></a:tblPr><a:tblGrid><a:gridCol w="1270000"/><a:gridCol w="1270000"/>'
            '</a:tblGrid>%s</a:tbl></a:graphicData></a:graphic></p:graphicFrame>'
            % (x * 12700, y * 12700, w * 12700, h * 12700, flags, style_id, rows))


def deck(style_id=OWN_ID, flags='firstRow="1" bandRow="1"'):
    styles = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<a:tblStyleLst '
              'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" def="%s">%s</a:tblStyleLst>'
              % (OWN_ID, own_style()))
    presentation_rels = rels(("rId1", "slideMaster", "slideMasters/slideMaster1.xml"),
                             ("rId2", "slide", "slides/slide1.xml"), ("rId3", "tableStyles", "tableStyles.xml"))
    return package([(1, table(style_id, flags))],
                   extra_parts={STYLES_PART: styles, "ppt/_rels/presentation.xml.rels": presentation_rels},
                   content_types={STYLES_PART: "application/vnd.openxmlformats-officedocument.presentationml."
                                               "tableStyles+xml"})


def cell_centre(row, column):
    """A point of a cell left of its text (the thumbnail draws a pixel a point)."""
    x, y, _, _ = FRAME
    return x + 100 * column + 8, y + 40 * row + 20


class OwnTableStyleTest(velmora_support.LiveHandlesTestCase):
    def test_the_table_names_the_decks_style(self):
        p = loaded(deck())
        for what, q in (("read", p), ("saved and read", loaded(saved(p)))):
            with self.subTest(what):
                frame = q.dudeze[0].shapes[0]
                self.assertEqual(frame.style_preset, dudeze.TableStylePreset.CUSTOM)
                del frame

    def test_the_parts_are_drawn(self):
        # (flags, the fill of each row's first and second cell, top down)
        cases = (('firstRow="1" bandRow="1"', [(HEAD, HEAD), (BAND, BAND), (BODY, BODY)]),
                 ('bandRow="1" firstCol="1"', [(FIRST_COLUMN, BAND), (FIRST_COLUMN, BODY), (FIRST_COLUMN, BAND)]),
                 ('', [(BODY, BODY)] * 3))
        for flags, expected in cases:
            for what, data in (("read", deck(flags=flags)), ("saved", saved(loaded(deck(flags=flags))))):
                with self.subTest(flags=flags, what=what):
                    rows = image_support.rgb_rows(picture(loaded(data).dudeze[0]))
                    got = [tuple(rows[cell_centre(r, c)[1]][cell_centre(r, c)[0]] for c in range(2)) for r in range(3)]
                    self.assertEqual(got, expected)

    def test_lines_and_text_colours_are_drawn(self):
        rows = image_support.rgb_rows(picture(loaded(deck()).dudeze[0]))
        x, y, w, h = FRAME
        # the inside line between the second and third rows, three points wide
        self.assertEqual(rows[y + 80][x + 50], LINE)
        # the body's text in the whole table's colour, the first row's white
        body = {rows[j][i] for j in range(y + 85, y + 115) for i in range(x + 110, x + 190)}
        head = {rows[j][i] for j in range(y + 5, y + 35) for i in range(x + 110, x + 190)}
        self.assertIn(TEXT, body)
        self.assertIn((255, 255, 255), head)
        self.assertNotIn(TEXT, head)

    def test_the_style_is_kept_on_a_resave(self):
        again = parts_of(saved(loaded(deck())))
        styles = ET.fromstring(again[STYLES_PART])
        self.assertEqual(styles.get("def"), OWN_ID)
        own = [s for s in styles.findall(A + "tblStyle") if s.get("styleId") == OWN_ID]
        self.assertEqual(len(own), 1)
        self.assertEqual(ET.tostring(own[0]), ET.tostring(ET.fromstring(
            '<a:tblStyle xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"%s'
            % own_style()[len("<a:tblStyle"):])))
        slide = ET.fromstring(again["ppt/slides/slide1.xml"])
        self.assertEqual(slide.find(".//" + A + "tableStyleId").text, OWN_ID)

    def test_a_built_in_style_beside_it_keeps_working(self):
        p = loaded(deck(BUILT_IN_ID))
        self.assertEqual(p.dudeze[0].shapes[0].style_preset, dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1)

        def ids():
            return [s.get("styleId") for s in ET.fromstring(parts_of(saved(p))[STYLES_PART]).findall(A + "tblStyle")]

        # the package left the built-in style to its readers: so does the re-save
        self.assertEqual(ids(), [OWN_ID])
        # a table set to it has its definition beside the package's own
        p.dudeze[0].shapes.add_table(10, 400, [40.0], [20.0]).style_preset = \
            dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1
        self.assertEqual(sorted(ids()), sorted([BUILT_IN_ID, OWN_ID]))


if __name__ == "__main__":
    import unittest
    unittest.main()
