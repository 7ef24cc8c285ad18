"""Decks in the forms other producers write: placeholders that leave their
frame, geometry and fill to their layout and master, markup-compatibility
blocks, connectors to sites that are not there, tables whose rows grew,
core properties; read as written, drawn where they stand, and saved again
leaving inherited what was inherited."""
import io
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import image_support
import office_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_graphics_support import repackaged
from pptx_foreign_support import MC, package, parts_of, placeholder, solid, xfrm
from test_dudeze_warnings import received, recorder
from velmora import dudeze

P = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"

# Slide 1 on layout 1 (title and content), slide 2 on layout 2 (title slide);
# every placeholder with an empty p:spPr, as python-pptx and PowerPoint write them.
INHERITING = [
    (1, placeholder(2, "Title 1", 'type="title"', text="Inherited Title Words")
     + placeholder(3, "Content 2", 'idx="1"', text="Body words")
     + placeholder(4, "Date 3", 'type="dt" sz="half" idx="10"')),
    (2, placeholder(2, "Title 1", 'type="ctrTitle"', text="Centred")
     + placeholder(3, "Subtitle 2", 'type="subTitle" idx="1"', text="Sub")
     + placeholder(4, "Own 3", 'type="body" idx="7"', xfrm(10, 400, 100, 50))),
]

# (slide, shape, frame in points, shape type, where the frame comes from)
FRAMES = [
    (0, "Title 1", (36, 20, 648, 90), dudeze.ShapeType.RECTANGLE, "the master's title, by type through the layout"),
    (0, "Content 2", (100, 140, 500, 300), dudeze.ShapeType.ELLIPSE, "the layout's content placeholder, by index"),
    (0, "Date 3", (36, 500, 168, 28), dudeze.ShapeType.NOT_DEFINED, "the master's date: another index, by type"),
    (1, "Title 1", (36, 20, 648, 90), dudeze.ShapeType.RECTANGLE, "a centred title follows the master's title"),
    (1, "Subtitle 2", (36, 126, 648, 356), dudeze.ShapeType.RECTANGLE, "a subtitle follows the master's body"),
    (1, "Own 3", (10, 400, 100, 50), dudeze.ShapeType.RECTANGLE, "its own frame; geometry from the master's body"),
]


def frames(p):
    return {(n, s.name): (s.x, s.y, s.width, s.height) for n, slide in enumerate(p.dudeze) for s in slide.shapes}


def shape(slide, name):
    return next(s for s in slide.shapes if s.name == name)


def pixel(png, x, y):
    width, _, rows = image_support.read_png(png)
    return rows[y][x][:3]


class InheritedPlaceholderTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = package(INHERITING)

    def test_frames_and_geometry_come_from_the_matching_placeholder(self):
        p = loaded(self.data)
        got = frames(p)
        for slide, name, frame, shape_type, why in FRAMES:
            with self.subTest(why):
                self.assertEqual(got[slide, name], frame)
                self.assertEqual(shape(p.dudeze[slide], name).shape_type, shape_type)

    def test_fills_come_from_the_matching_placeholder(self):
        p = loaded(self.data)
        cases = [("Title 1", 0xFF0000), ("Content 2", 0x00FF00)]
        for name, rgb in cases:
            with self.subTest(name):
                effective = shape(p.dudeze[0], name).fill_format.get_effective()
                self.assertEqual(effective.fill_type, dudeze.FillType.SOLID)
                self.assertEqual(effective.solid_fill_color.to_argb() & 0xFFFFFF, rgb)

    def test_the_picture_draws_them_where_they_inherit_to_stand(self):
        p = loaded(self.data)
        png = picture(p.dudeze[0])
        cases = [((40, 24), (255, 0, 0), "the title's red box"),
                 ((350, 420), (0, 255, 0), "the content's green ellipse"),
                 ((106, 434), (255, 255, 255), "outside the ellipse, inside its box"),
                 ((360, 120), (255, 255, 255), "between them")]
        for (x, y), rgb, what in cases:
            with self.subTest(what):
                self.assertEqual(pixel(png, x, y), rgb)

    def test_svg_and_pdf_draw_the_inherited_title(self):
        p = loaded(self.data)
        stream = io.BytesIO()
        p.dudeze[0].write_as_svg(stream)
        svg = ET.fromstring(stream.getvalue())
        texts = {"".join(t.itertext()): t for t in svg.iter("{http://www.w3.org/2000/svg}text")}
        title = texts["Inherited Title Words"]
        # in the master's title frame, at the master's title size
        self.assertEqual((title.get("transform"), title.get("font-size")), ("matrix(1 0 0 1 36 20)", "44"))
        if shutil.which("pdftotext"):
            pdf = io.BytesIO()
            p.save(pdf, dudeze.export.SaveFormat.PDF)
            words = subprocess.run(["pdftotext", "-", "-"], input=pdf.getvalue(), stdout=subprocess.PIPE,
                                   check=True, timeout=60).stdout.decode().split()
            self.assertEqual(words, "Inherited Title Words Body words Centred Sub".split())

    def test_a_save_leaves_inherited_what_was_inherited(self):
        p = loaded(self.data)
        moved = shape(p.dudeze[1], "Subtitle 2")
        moved.y = 300  # set on the slide: the frame becomes the slide's own
        again = saved(p)
        slide1 = ET.fromstring(parts_of(again)["ppt/slides/slide1.xml"])
        for sp in slide1.iter(P + "sp"):
            with self.subTest(sp.find(P + "nvSpPr/" + P + "cNvPr").get("name")):
                self.assertEqual(list(sp.find(P + "spPr")), [])
        slide2 = ET.fromstring(parts_of(again)["ppt/slides/slide2.xml"])
        offsets = {sp.find(P + "nvSpPr/" + P + "cNvPr").get("name"): sp.find(P + "spPr/" + A + "xfrm/" + A + "off")
                   for sp in slide2.iter(P + "sp")}
        self.assertIsNone(offsets["Title 1"])
        self.assertEqual(offsets["Subtitle 2"].get("y"), str(300 * 12700))
        expected = frames(loaded(self.data))
        expected[1, "Subtitle 2"] = (36, 300, 648, 356)
        self.assertEqual(frames(loaded(again)), expected)
        del moved

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
    def test_libreoffice_reads_the_title_of_a_save(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "deck.pptx")
            with open(path, "wb") as f:
                f.write(saved(loaded(self.data)))
            office_support.convert(path)
            text = subprocess.run(["pdftotext", os.path.join(folder, "deck.pdf"), "-"], check=True,
                                  stdout=subprocess.PIPE, timeout=60).stdout.decode()
        for words in ("Inherited Title Words", "Body words", "Centred"):
            self.assertIn(words, text)


def text_box(shape_id, name, text="", extra=""):
    return ('<p:sp %s><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>'
            '<p:txBody><a:bodyPr/><a:lstStyle/><a:p>%s</a:p></p:txBody></p:sp>'
            % (extra, shape_id, name, xfrm(10, 10 * shape_id, 200, 30), text))


def alternate(*branches):
    """An mc:AlternateContent of (requires, content) choices; requires None: the fallback."""
    inner = "".join('<mc:Fallback>%s</mc:Fallback>' % content if requires is None else
                    '<mc:Choice Requires="%s">%s</mc:Choice>' % (requires, content) for requires, content in branches)
    return ('<mc:AlternateContent xmlns:mc="%s" xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" '
            'xmlns:a14="http://schemas.microsoft.com/office/drawing/2010/main">%s</mc:AlternateContent>' % (MC, inner))


RUN = '<a:r><a:rPr lang="en-US"/><a:t>%s</a:t></a:r>'
OLE_FRAME = (
    '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="20" name="Object 1"/><p:cNvGraphicFramePr>'
    '<a:graphicFrameLocks noChangeAspect="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
    '<p:xfrm><a:off x="1270000" y="2540000"/><a:ext cx="2540000" cy="1270000"/></p:xfrm>'
    '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/presentationml/2006/ole">'
    '<mc:AlternateContent xmlns:mc="%s"><mc:Choice xmlns:v="urn:schemas-microsoft-com:vml" Requires="v">'
    '<p:oleObj spid="_x0000_s1026" name="Worksheet" r:id="rId2" imgW="4000" imgH="2000" progId="Excel.Sheet.8">'
    '<p:embed/></p:oleObj></mc:Choice><mc:Fallback>'
    '<p:oleObj name="Worksheet" r:id="rId2" imgW="4000" imgH="2000" progId="Excel.Sheet.8"><p:embed/><p:pic>'
    '<p:nvPicPr><p:cNvPr id="0" name=""/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId3"/>'
    '<a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>'
    '<a:xfrm><a:off x="1270000" y="2540000"/><a:ext cx="2540000" cy="1270000"/></a:xfrm>'
    '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:pic></p:oleObj>'
    '</mc:Fallback></mc:AlternateContent></a:graphicData></a:graphic></p:graphicFrame>' % MC)
COMPATIBLE = [(1,
    alternate(("p14", text_box(2, "Newer")), (None, text_box(2, "Older")))
    + alternate(("zz", text_box(3, "Undeclared")), ("a", text_box(3, "Chosen")), (None, text_box(3, "Fallback")))
    + alternate(("p14", text_box(4, "Dropped")))
    + text_box(5, "Math", RUN % "Before " + alternate(("a14", '<a14:m>x</a14:m>'), (None, RUN % "y")) + RUN % " and "
               + alternate(("a14", '<a14:m><m:oMath xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math">'
                                   '<m:r><m:t>x+1</m:t></m:r></m:oMath></a14:m>'), (None, RUN % "x plus 1"))
               + RUN % " after")
    + '<p:grpSp xmlns:zz="urn:example:later" mc:Ignorable="zz"><p:nvGrpSpPr><p:cNvPr id="6" name="Group"/>'
      '<p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/><zz:later/>' + text_box(7, "Inner") + '</p:grpSp>'
    + OLE_FRAME)]
EMBEDDED = b"\xd0\xcf\x11\xe0 an OLE compound file"


class MarkupCompatibilityTest(velmora_support.LiveHandlesTestCase):
    def load(self, read=lambda data, options: dudeze.Presentation(io.BytesIO(data), options)):
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        data = package(COMPATIBLE, extra_parts={
            "ppt/embeddings/oleObject1.bin": EMBEDDED, "ppt/media/image1.png": RED,
            "slide rels": [(1, ("rId2", "oleObject", "../embeddings/oleObject1.bin")),
                           (1, ("rId3", "image", "../media/image1.png"))]})
        p = read(data, options)
        texts = [text for _, text in received(callback)]
        del callback, options
        return p, texts

    def test_the_factory_warns_as_a_load_does(self):
        _, warned = self.load()
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        path = os.path.join(folder, "deck.pptx")

        def from_file(data, options):
            with open(path, "wb") as f:
                f.write(data)
            return factory.read_presentation(path, options)

        factory = dudeze.PresentationFactory.instance
        readers = {"bytes": lambda data, options: factory.read_presentation(data, options),
                   "stream": lambda data, options: factory.read_presentation(io.BytesIO(data), options),
                   "file": from_file,
                   "text": lambda data, options: factory.get_presentation_text(
                       io.BytesIO(data), dudeze.TextExtractionArrangingMode.UNARRANGED, options)}
        self.assertTrue(warned)
        for name, read in readers.items():
            with self.subTest(name):
                result, warnings = self.load(read)
                self.assertEqual(warnings, warned)
                del result
        del factory

    def test_the_branch_read_is_the_first_understood_choice_else_the_fallback(self):
        p, warnings = self.load()
        shapes = p.dudeze[0].shapes
        self.assertEqual([s.name for s in shapes], ["Older", "Chosen", "Math", "Group", "Object 1"])
        # a14 math is read where it holds Office Math, else the fallback
        self.assertEqual(shapes[2].text_frame.text, "Before y and x+1 after")
        self.assertEqual([s.name for s in shapes[3].shapes], ["Inner"])
        self.assertIn("markup-compatibility content with no choice the reader understands and no fallback is not read",
                      warnings)
        self.assertFalse([w for w in warnings if "later" in w], warnings)

    def test_an_ole_object_reads_as_its_frame(self):
        p, _ = self.load()
        frame = p.dudeze[0].shapes[4]
        self.assertIsInstance(frame, dudeze.OleObjectFrame)
        self.assertEqual((frame.object_name, frame.object_prog_id), ("Worksheet", "Excel.Sheet.8"))
        self.assertEqual((frame.x, frame.y, frame.width, frame.height), (100, 200, 200, 100))
        self.assertEqual(bytes(frame.embedded_data.embedded_file_data), EMBEDDED)
        self.assertEqual(pixel(picture(p.dudeze[0]), 200, 250), (255, 0, 0))  # its substitute picture
        deck = loaded(saved(p))
        again = deck.dudeze[0].shapes[4]
        self.assertEqual(bytes(again.embedded_data.embedded_file_data), EMBEDDED)
        self.assertEqual(bytes(again.substitute_picture_format.picture.image.binary_data), RED)
        del again, deck, frame


def connector(shape_id, name, start, end):
    ends = "".join('<a:%s id="%d" idx="%d"/>' % (element, *site)
                   for element, site in (("stCxn", start), ("endCxn", end)) if site)
    return ('<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="%d" name="%s"/><p:cNvCxnSpPr>%s</p:cNvCxnSpPr><p:nvPr/>'
            '</p:nvCxnSpPr><p:spPr>%s<a:prstGeom prst="straightConnector1"><a:avLst/></a:prstGeom></p:spPr></p:cxnSp>'
            % (shape_id, name, ends, xfrm(100, 300, 200, 50)))


# (connector, start (shape id, site), end (shape id, site), what each end reads as)
CONNECTORS = [
    ("Site -1", (2, -1), (3, 2), (None, "B")),
    ("Out of range", (2, 1), (3, 99), ("A", None)),
    ("Both ends", (2, 3), (3, 0), ("A", "B")),
]


class ConnectorTest(velmora_support.LiveHandlesTestCase):
    def test_an_end_at_a_site_not_there_is_left_unconnected(self):
        tree = text_box(2, "A") + text_box(3, "B") + "".join(
            connector(n, name, start, end) for n, (name, start, end, _) in enumerate(CONNECTORS, 4))
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        p = dudeze.Presentation(io.BytesIO(package([(1, tree)])), options)
        self.assertIn("a connector's end at a connection site its shape does not have left unconnected",
                      [text for _, text in received(callback)])
        for deck in (p, loaded(saved(p))):
            shapes = list(deck.dudeze[0].shapes)
            self.assertEqual([s.name for s in shapes], ["A", "B"] + [c[0] for c in CONNECTORS])
            for shape, (name, _, _, ends) in zip(shapes[2:], CONNECTORS):
                with self.subTest(name):
                    connected = (shape.start_shape_connected_to, shape.end_shape_connected_to)
                    self.assertEqual(tuple(s and s.name for s in connected), ends)
        del callback, options


def grown_table(rows, frame_height):
    """A one-column table frame at (100, 100) of rows (height, paragraphs, fill) with the frame's height
    given apart, as PowerPoint stores a table whose rows grew to fit their text."""
    body = "".join(
        '<a:tr h="%d"><a:tc><a:txBody><a:bodyPr/><a:lstStyle/>%s</a:txBody><a:tcPr>%s</a:tcPr></a:tc></a:tr>'
        % (height * 12700, "".join('<a:p><a:r><a:rPr lang="en-US" sz="1800"/><a:t>%s</a:t></a:r></a:p>' % t
                                   for t in texts), solid(fill) if fill else "")
        for height, texts, fill in rows)
    return ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="2" name="Table 1"/><p:cNvGraphicFramePr>'
            '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
            '<p:xfrm><a:off x="1270000" y="1270000"/><a:ext cx="2540000" cy="%d"/></p:xfrm><a:graphic>'
            '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl>'
            '<a:tblPr firstRow="1"/><a:tblGrid><a:gridCol w="2540000"/></a:tblGrid>%s</a:tbl></a:graphicData>'
            '</a:graphic></p:graphicFrame>' % (frame_height * 12700, body))


GROWN = [(30, ["Head"], None), (30, ["Line %d" % n for n in range(6)], None), (30, ["Tail"], "0000FF")]


class GrownTableTest(velmora_support.LiveHandlesTestCase):
    def test_rows_keep_their_heights_and_the_frame_its_size(self):
        p = loaded(package([(1, grown_table(GROWN, 260))]))
        for deck in (p, loaded(saved(p))):
            table = deck.dudeze[0].shapes[0]
            self.assertEqual((table.x, table.y, table.width, table.height), (100, 100, 200, 260))
            self.assertEqual([row.minimal_height for row in table.rows], [30, 30, 30])

    def test_rows_are_drawn_grown_to_fit_their_text(self):
        p = loaded(package([(1, grown_table(GROWN, 260))]))
        width, height, rows = image_support.read_png(picture(p.dudeze[0]))
        column = [rows[y][150][:3] for y in range(height)]
        blue = [y for y, rgb in enumerate(column) if rgb == (0, 0, 255)]
        self.assertTrue(blue)
        self.assertGreater(blue[0], 100 + 90)  # past the three rows as stored
        dark = [y for y in range(100 + 60, blue[0]) if min(rows[y][x][0] for x in range(105, 160)) < 128]
        self.assertTrue(dark, "the second row's later lines are drawn")


PYTHON_PPTX_CORE = (
    '<dc:title>PowerPoint Presentation</dc:title><dc:creator>python-pptx</dc:creator>'
    '<cp:lastModifiedBy>Someone</cp:lastModifiedBy><cp:revision>%s</cp:revision>'
    '<dcterms:created xmlns:dcterms="http://purl.org/dc/terms/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
    'xsi:type="dcterms:W3CDTF">2013-01-27T09:14:16Z</dcterms:created>')
# (what the file holds, the revision read, whether a warning says it was not read)
REVISIONS = [("1", 1, False), ("42", 42, False), ("\n  12 ", 12, False), ("2147483647", 2147483647, False),
             ("2147483648", 0, True), ("-3", -3, False),
             ("-2147483648", -2147483648, False), ("-2147483649", 0, True), ("draft", 0, True)]


class CorePropertiesTest(velmora_support.LiveHandlesTestCase):
    def test_the_revision_is_read_and_written(self):
        for text, revision, warned in REVISIONS:
            with self.subTest(text=text):
                options = dudeze.LoadOptions()
                callback = recorder()
                options.warning_callback = callback
                p = dudeze.Presentation(io.BytesIO(package([], core=PYTHON_PPTX_CORE % text)), options)
                self.assertEqual((p.document_properties.revision_number, p.document_properties.author),
                                 (revision, "python-pptx"))
                self.assertEqual("a revision number that is no Int32 is not read" in
                                 [t for _, t in received(callback)], warned)
                again = loaded(saved(p))
                self.assertEqual(again.document_properties.revision_number, revision)
                del callback, options


_XL = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
_XL_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
# A workbook as spreadsheet programs write it: texts in the shared string
# table (one of rich runs with a phonetic reading), an inline text, a
# formula with its last value of each kind, a boolean and an error.
WORKBOOK = {
    "[Content_Types].xml": '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.'
        'spreadsheetml.sheet.main+xml"/></Types>',
    "_rels/.rels": '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="%sofficeDocument" Target="xl/workbook.xml"/></Relationships>' % _XL_R,
    "xl/workbook.xml": '<workbook xmlns="%s" xmlns:r="%s"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/>'
        '</sheets></workbook>' % (_XL, _XL_R[:-1]),
    "xl/_rels/workbook.xml.rels": '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="%sworksheet" Target="worksheets/sheet1.xml"/>'
        '<Relationship Id="rId2" Type="%ssharedStrings" Target="sharedStrings.xml"/></Relationships>' % (_XL_R, _XL_R),
    "xl/sharedStrings.xml": '<sst xmlns="%s" count="3" uniqueCount="3"><si><t>North</t></si>'
        '<si><r><t>So</t></r><r><rPr><b/></rPr><t>uth</t></r><rPh sb="0" eb="1"><t>sausu</t></rPh></si>'
        '<si><t xml:space="preserve">Sales </t></si></sst>' % _XL,
    "xl/worksheets/sheet1.xml": '<worksheet xmlns="%s"><sheetData>'
        '<row r="1"><c r="B1" t="s"><v>2</v></c></row>'
        '<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2"><v>10</v></c><c r="C2" t="e"><v>#DIV/0!</v></c></row>'
        '<row r="3"><c r="A3" t="s"><v>1</v></c><c r="B3"><f>B2*2</f><v>20</v></c>'
        '<c r="C3" t="str"><f>A2&amp;"!"</f><v>North!</v></c></row>'
        '<row r="4"><c r="A4" t="inlineStr"><is><t>East</t></is></c><c r="B4" t="b"><v>1</v></c>'
        '<c r="C4" t="s"><v>7</v></c></row>'
        '</sheetData></worksheet>' % _XL,
}
# (cell, value, formula)
CELLS = [("A2", "North", None), ("A3", "South", None), ("A4", "East", None), ("B1", "Sales ", None),
         ("B2", 10.0, None), ("B3", 20.0, "=B2*2"), ("B4", True, None), ("C2", "#DIV/0!", None),
         ("C3", "North!", '=A2&"!"'), ("C4", None, None)]


def workbook_of(package):
    """The embedded workbook of a saved deck's (only) chart."""
    return next(data for name, data in parts_of(package).items() if name.endswith(".xlsx"))


class ChartWorkbookTest(velmora_support.LiveHandlesTestCase):
    def foreign_deck(self, options=None):
        """A deck whose chart's workbook is WORKBOOK (shared strings, runs, errors: no writer of
        velmora's makes it), and that workbook's package."""
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 300, 200)
        stream = io.BytesIO()
        with zipfile.ZipFile(stream, "w") as z:
            for part, text in WORKBOOK.items():
                z.writestr(part, text)

        def edit(parts):
            parts[next(n for n in parts if n.endswith(".xlsx"))] = stream.getvalue()
        with deck:
            return dudeze.Presentation(repackaged(deck, edit), *([options] if options else [])), stream.getvalue()

    def test_cells_of_every_kind_are_read_and_saved_again(self):
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        p, _ = self.foreign_deck(options)
        # read when its chart's data is asked for, not by the load
        no_string = (int(dudeze.warnings.WarningType.DATA_LOSS), "chart workbook cells naming no shared string (not read)")
        self.assertNotIn(no_string, received(callback))
        for back in (p, loaded(saved(p))):
            book = back.dudeze[0].shapes[0].chart_data.chart_data_workbook
            for name, value, formula in CELLS:
                with self.subTest(name):
                    cell = book.get_cell(0, name)
                    self.assertEqual((cell.value, cell.formula or None), (value, formula))
        # then warned through the callback of the load that kept it, once
        self.assertEqual(received(callback).count(no_string), 1)
        del callback, options

    def test_an_untouched_workbook_is_saved_as_read(self):
        p, original = self.foreign_deck()
        slide = p.dudeze[0]
        slide.get_thumbnail(0.25, 0.25)  # drawn: the chart's values, not its cells
        again = saved(p)
        self.assertEqual(workbook_of(again), original)
        self.assertEqual(workbook_of(saved(loaded(again))), original)
        # asked for and changed, the workbook is written from its cells
        book = slide.shapes[0].chart_data.chart_data_workbook
        book.get_cell(0, "B2").value = 11.5
        changed = saved(p)
        self.assertNotEqual(workbook_of(changed), original)
        back = loaded(changed)
        cells = back.dudeze[0].shapes[0].chart_data.chart_data_workbook
        self.assertEqual([cells.get_cell(0, n).value for n in ("B2", "A3", "B3")], [11.5, "South", 20.0])
        self.assertEqual(cells.get_cell(0, "B3").formula, "=B2*2")
        del slide, book, back, cells

    def test_without_a_workbook_the_caches_are_read(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.clear()
        deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 300, 200)

        def edit(parts):
            del parts[next(n for n in parts if n.endswith(".xlsx"))]
            text = parts["ppt/charts/chart1.xml"].decode()
            text = re.sub(r"<c:externalData .*?</c:externalData>|<c:externalData [^>]*/>", "", text, flags=re.S)
            text = text.replace("<c:formatCode>General</c:formatCode>", "<c:formatCode>0.0%</c:formatCode>", 1)
            parts["ppt/charts/chart1.xml"] = text.encode()
        back = dudeze.Presentation(repackaged(deck, edit))
        for p in (back, loaded(saved(back))):
            data = p.dudeze[0].shapes[0].chart_data
            self.assertEqual([c.value for c in data.categories], ["Category %d" % n for n in range(1, 5)])
            self.assertEqual([pt.value.data for pt in data.series[0].data_points], [4.3, 2.5, 3.5, 4.5])
            self.assertEqual([s.number_format_of_values for s in data.series], ["0.0%", "General", "General"])
            self.assertEqual(data.chart_data_workbook.get_cell(0, "B1").value, "Series 1")
            del data
        del deck


def picture_frame(shape_id, name, rid, frame):
    return ('<p:pic><p:nvPicPr><p:cNvPr id="%d" name="%s"/><p:cNvPicPr><a:picLocks noChangeAspect="1"/></p:cNvPicPr>'
            '<p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="%s"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>'
            '<p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr></p:pic>'
            % (shape_id, name, rid, xfrm(*frame)))


RED = image_support.png_bytes(4, 4, [[(255, 0, 0, 255)] * 4] * 4)
# (name, the picture's bytes, its size as decoded (None: no decoder reads it), a pixel of it on the slide)
PICTURES = [
    ("Whole", RED, (4, 4), (255, 0, 0)),
    ("No end chunk", RED[:-12], (4, 4), (255, 0, 0)),
    ("No image", b"\x89PNG\r\n\x1a\n but nothing after", None, (255, 255, 255)),
]


class TolerantPictureTest(velmora_support.LiveHandlesTestCase):
    def test_pictures_keep_their_bytes_and_draw_when_readable(self):
        tree = "".join(picture_frame(n, name, "rId%d" % n, (20 + 120 * i, 20, 100, 100))
                       for i, (n, (name, _, _, _)) in enumerate(zip(range(2, 9), PICTURES)))
        extra = {"ppt/media/image%d.png" % n: data for n, (_, data, _, _) in zip(range(2, 9), PICTURES)}
        extra["slide rels"] = [(1, ("rId%d" % n, "image", "../media/image%d.png" % n)) for n in range(2, 2 + len(PICTURES))]
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        p = dudeze.Presentation(io.BytesIO(package([(1, tree)], extra_parts=extra)), options)
        self.assertIn("a picture no decoder reads kept as its file holds it", [t for _, t in received(callback)])
        png = picture(p.dudeze[0])
        again = saved(p)
        for n, (shape, (name, data, size, rgb)) in enumerate(zip(p.dudeze[0].shapes, PICTURES)):
            with self.subTest(name):
                image = shape.picture_format.picture.image
                self.assertEqual(bytes(image.binary_data), data)
                if size:
                    self.assertEqual((image.width, image.height), size)
                self.assertEqual(pixel(png, 70 + 120 * n, 70), rgb)
        slide = ET.fromstring(parts_of(again)["ppt/slides/slide1.xml"])
        self.assertEqual(len([blip for blip in slide.iter(A + "blip")]), len(PICTURES))
        back = loaded(again)
        self.assertEqual([bytes(s.picture_format.picture.image.binary_data) for s in back.dudeze[0].shapes],
                         [data for _, data, _, _ in PICTURES])
        del callback, options


    def test_a_frame_without_its_picture_is_reported_when_saved(self):
        p = dudeze.Presentation()
        frame = p.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 1, 1, 10, 10,
                                                      p.images.add_image(RED))
        frame.picture_format.picture.image = None
        options = dudeze.export.PptxOptions()
        callback = recorder()
        options.warning_callback = callback
        p.save(io.BytesIO(), dudeze.export.SaveFormat.PPTX, options)
        self.assertIn("a picture frame without a picture written without one", [t for _, t in received(callback)])
        del frame, callback, options


if __name__ == "__main__":
    unittest.main()
