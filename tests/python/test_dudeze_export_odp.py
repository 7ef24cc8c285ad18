"""OpenDocument saves (ODP, OTP, FODP): the package's structure, what
LibreOffice makes of each (pages and their words against velmora's own PDF),
and the deck loaded back: slides, shape kinds, frames, texts and notes."""
import io
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile
import zlib

import office_support
import velmora_support
from test_dudeze_warnings import received, recorder
from velmora import dudeze, mirotal

export = dudeze.export

OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
DRAW = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
MANIFEST = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"
MIME = {"ODP": "application/vnd.oasis.opendocument.presentation",
        "OTP": "application/vnd.oasis.opendocument.presentation-template",
        "FODP": "application/vnd.oasis.opendocument.presentation"}
FORMATS = ("ODP", "OTP", "FODP")
TEXTS = ["Quarterly review", "Prepared by Ada", "Agenda points", "Revenue grew", "Costs fell", "Hiring paused",
         "Oval", "Region", "Sales", "North", "Inner"]
NOTES = "Speaker notes here"


def png(width=8, height=8, rgb=(200, 40, 40)):
    raw = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def sample_deck():
    """A title slide, a slide of bullets and an oval, and a slide of shapes
    (a turned arrow, a star), a picture, a table, a group, a mirrored
    connector and notes."""
    deck = dudeze.Presentation()
    first = deck.dudeze[0]
    first.shapes[0].text_frame.text = "Quarterly review"
    first.shapes[1].text_frame.text = "Prepared by Ada"
    second = deck.dudeze.add_empty_slide(deck.layout_dudeze[1])
    second.shapes[0].text_frame.text = "Agenda points"
    second.shapes[1].text_frame.text = "Revenue grew\nCosts fell\nHiring paused"
    oval = second.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 500, 300, 120, 80)
    oval.text_frame.text = "Oval"
    portion = oval.text_frame.paragraphs[0].portions[0].portion_format
    portion.font_bold = dudeze.NullableBool.TRUE
    portion.font_italic = dudeze.NullableBool.TRUE
    portion.font_height = 20
    third = deck.dudeze.add_empty_slide(deck.layout_dudeze[6])
    arrow = third.shapes.add_auto_shape(dudeze.ShapeType.RIGHT_ARROW, 40, 40, 200, 80)
    arrow.rotation = 30
    third.shapes.add_auto_shape(dudeze.ShapeType.FIVE_POINTED_STAR, 300, 40, 100, 100)
    third.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 450, 40, 96, 96, deck.images.add_image(png()))
    table = third.shapes.add_table(40, 250, [100, 100, 100], [30, 30])
    table.rows[0][0].text_frame.text = "Region"
    table.rows[0][1].text_frame.text = "Sales"
    table.rows[1][0].text_frame.text = "North"
    group = third.shapes.add_group_shape()
    group.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 450, 300, 80, 50).text_frame.text = "Inner"
    group.shapes.add_auto_shape(dudeze.ShapeType.DIAMOND, 550, 300, 80, 50)
    line = third.shapes.add_connector(dudeze.ShapeType.STRAIGHT_CONNECTOR1, 40, 400, 200, 50)
    line.frame = dudeze.ShapeFrame(40, 400, 200, 50, dudeze.NullableBool.TRUE, dudeze.NullableBool.FALSE, 0)
    third.notes_slide_manager.add_notes_slide().notes_text_frame.text = NOTES
    return deck


def saved(deck, name, options=None):
    stream = io.BytesIO()
    if options is None:
        deck.save(stream, getattr(export.SaveFormat, name))
    else:
        deck.save(stream, getattr(export.SaveFormat, name), options)
    return stream.getvalue()


def saved_with_callback(deck, name):
    """The deck saved in the format `name`, and the texts of the warnings the save sent."""
    options = export.PptxOptions()
    callback = recorder()
    options.warning_callback = callback
    data = saved(deck, name, options)
    texts = [text for _, text in received(callback)]
    del callback, options
    return data, texts


def outline(shapes):
    """(kind, frame, text, children) of each shape, in order."""
    out = []
    for shape in shapes:
        frame = getattr(shape, "text_frame", None)
        children = outline(shape.shapes) if isinstance(shape, dudeze.GroupShape) else []
        flips = (shape.frame.flip_h == dudeze.NullableBool.TRUE, shape.frame.flip_v == dudeze.NullableBool.TRUE)
        out.append((type(shape).__name__, (shape.x, shape.y, shape.width, shape.height, shape.rotation) + flips,
                    frame.text if frame is not None else "", children))
    return out


def table_texts(shapes):
    return [[cell.text_frame.text for cell in row] for shape in shapes if isinstance(shape, dudeze.Table)
            for row in shape.rows]


def flat(items):
    for kind, frame, text, children in items:
        yield kind, frame, text
        yield from flat(children)


class SavedDocumentTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        deck = sample_deck()
        cls.data = {name: saved(deck, name) for name in FORMATS}
        cls.expected = [outline(slide.shapes) for slide in deck.dudeze]
        cls.expected_tables = [table_texts(slide.shapes) for slide in deck.dudeze]
        oval = deck.dudeze[1].shapes[2]
        effective = oval.text_frame.paragraphs[0].portions[0].portion_format.get_effective()
        cls.expected_colours = [oval.fill_format.get_effective().solid_fill_color.to_argb() & 0xFFFFFF,
                                oval.line_format.get_effective().fill_format.solid_fill_color.to_argb() & 0xFFFFFF,
                                effective.fill_format.solid_fill_color.to_argb() & 0xFFFFFF]
        del oval, effective
        del deck

    def parts(self, name):
        if name == "FODP":
            return None, ET.fromstring(self.data[name])
        archive = zipfile.ZipFile(io.BytesIO(self.data[name]))
        return archive, ET.fromstring(archive.read("content.xml"))

    def test_package_structure(self):
        for name in ("ODP", "OTP"):
            with self.subTest(name):
                archive, content = self.parts(name)
                entries = archive.infolist()
                first = entries[0]
                self.assertEqual(first.filename, "mimetype")
                self.assertEqual(first.compress_type, zipfile.ZIP_STORED)
                self.assertEqual(first.extra, b"")
                self.assertEqual(archive.read("mimetype").decode(), MIME[name])
                # the local header's name ends at byte 38, the mime type follows uncompressed
                self.assertEqual(self.data[name][30:38], b"mimetype")
                self.assertEqual(self.data[name][38:38 + len(MIME[name])].decode(), MIME[name])
                manifest = ET.fromstring(archive.read("META-INF/manifest.xml"))
                listed = {e.get("{%s}full-path" % MANIFEST): e.get("{%s}media-type" % MANIFEST)
                          for e in manifest.iter("{%s}file-entry" % MANIFEST)}
                self.assertEqual(listed.pop("/"), MIME[name])
                stored = {e.filename for e in entries} - {"mimetype", "META-INF/manifest.xml"}
                self.assertEqual(set(listed), stored)
                self.assertLessEqual({"content.xml", "styles.xml", "meta.xml", "settings.xml"}, stored)
                pictures = [n for n in stored if n.startswith("Pictures/")]
                self.assertEqual(len(pictures), 1)
                self.assertEqual(listed[pictures[0]], "image/png")
                self.assertEqual(archive.read(pictures[0]), png())
                for part in ("styles.xml", "meta.xml", "settings.xml"):
                    self.assertEqual(ET.fromstring(archive.read(part)).get("{%s}version" % OFFICE), "1.3")

    def test_content_holds_pages_shapes_and_texts(self):
        for name in FORMATS:
            with self.subTest(name):
                _, root = self.parts(name)
                if name == "FODP":
                    self.assertEqual(root.tag, "{%s}document" % OFFICE)
                    self.assertEqual(root.get("{%s}mimetype" % OFFICE), MIME[name])
                    images = list(root.iter("{%s}image" % DRAW))
                    self.assertEqual(len(images), 1)
                    self.assertIsNotNone(images[0].find("{%s}binary-data" % OFFICE))
                pages = list(root.iter("{%s}page" % DRAW))
                self.assertEqual(len(pages), 3)
                paragraphs = ["".join(p.itertext()) for p in root.iter("{%s}p" % TEXT)]
                for text in TEXTS + [NOTES]:
                    self.assertIn(text, paragraphs)
                types = [g.get("{%s}type" % DRAW) for g in pages[2].iter("{%s}enhanced-geometry" % DRAW)]
                self.assertEqual(types, ["ooxml-rightArrow", "ooxml-star5", "rectangle", "diamond"])
                self.assertEqual(len(list(pages[2].iter("{urn:oasis:names:tc:opendocument:xmlns:table:1.0}table"))), 1)
                self.assertEqual(len(list(pages[2].iter("{%s}g" % DRAW))), 1)
                turned = next(pages[2].iter("{%s}custom-shape" % DRAW))
                self.assertRegex(turned.get("{%s}transform" % DRAW), r"^rotate \(-0\.5236\) translate \(")

    def test_loaded_back(self):
        for name in FORMATS:
            with self.subTest(name):
                deck = dudeze.Presentation(io.BytesIO(self.data[name]))
                self.assertEqual(len(deck.dudeze), 3)
                self.assertEqual(deck.source_format, dudeze.SourceFormat.ODP)
                for slide, want, tables in zip(deck.dudeze, self.expected, self.expected_tables):
                    got = list(flat(outline(slide.shapes)))
                    expected = list(flat(want))
                    self.assertEqual([(k, t) for k, _, t in got], [(k, t) for k, _, t in expected])
                    for (_, frame, _), (_, wanted, _) in zip(got, expected):
                        for value, target in zip(frame, wanted):
                            self.assertAlmostEqual(value, target, delta=0.5)
                    self.assertEqual(table_texts(slide.shapes), tables)
                oval = deck.dudeze[1].shapes[2]
                self.assertEqual(oval.shape_type, dudeze.ShapeType.ELLIPSE)
                portion = oval.text_frame.paragraphs[0].portions[0].portion_format
                self.assertEqual((portion.font_bold, portion.font_italic, portion.font_height),
                                 (dudeze.NullableBool.TRUE, dudeze.NullableBool.TRUE, 20))
                # what the style gave becomes the shape's own: the same colours
                colours = [f.solid_fill_color.color.to_argb() & 0xFFFFFF
                           for f in (oval.fill_format, oval.line_format.fill_format, portion.fill_format)]
                self.assertEqual(colours, self.expected_colours)
                self.assertEqual([deck.dudeze[2].shapes[i].shape_type for i in (0, 1)],
                                 [dudeze.ShapeType.RIGHT_ARROW, dudeze.ShapeType.FIVE_POINTED_STAR])
                self.assertEqual(deck.dudeze[2].notes_slide_manager.notes_slide.notes_text_frame.text, NOTES)
                body = deck.dudeze[1].shapes[1].text_frame.paragraphs
                self.assertEqual([p.paragraph_format.bullet.type for p in body], [dudeze.BulletType.SYMBOL] * 3)
                del deck, oval, portion, body

    def test_load_format_known_by_content(self):
        cases = [("ODP", dudeze.LoadFormat.ODP), ("OTP", dudeze.LoadFormat.OTP), ("FODP", dudeze.LoadFormat.FODP)]
        factory = dudeze.PresentationFactory.instance
        with tempfile.TemporaryDirectory() as folder:
            for name, want in cases:
                with self.subTest(name):
                    # the file's name says nothing: the content decides
                    path = os.path.join(folder, name + ".bin")
                    with open(path, "wb") as out:
                        out.write(self.data[name])
                    self.assertEqual(factory.get_presentation_info(path).load_format, want)
                    self.assertEqual(factory.get_presentation_info(io.BytesIO(self.data[name])).load_format, want)
            self.assertEqual(factory.get_presentation_info(io.BytesIO(b"<?xml version='1.0'?><a/>")).load_format,
                             dudeze.LoadFormat.UNKNOWN)

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
    def test_libreoffice_shows_the_same_pages_and_words(self):
        deck = sample_deck()
        own = io.BytesIO()
        deck.save(own, export.SaveFormat.PDF)
        del deck
        with tempfile.TemporaryDirectory() as folder:
            own_path = os.path.join(folder, "own.pdf")
            with open(own_path, "wb") as out:
                out.write(own.getvalue())
            want = words_per_page(own_path)
            self.assertEqual(len(want), 3)
            sources = []
            for name in FORMATS:
                path = os.path.join(folder, "%s.%s" % (name.lower(), name.lower()))
                with open(path, "wb") as out:
                    out.write(self.data[name])
                sources.append(path)
            converted = os.path.join(folder, "out")
            office_support.convert(*sources, folder=converted)
            for name in FORMATS:
                with self.subTest(name):
                    got = words_per_page(os.path.join(converted, name.lower() + ".pdf"))
                    self.assertEqual(got, want)


def words_per_page(path):
    """The sorted words of each page (letters and digits only: bullets and
    layout differ between renderers)."""
    text = subprocess.run(["pdftotext", path, "-"], capture_output=True, check=True, timeout=60).stdout.decode()
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [sorted(re.findall(r"\w+", page)) for page in pages]


CHART = "urn:oasis:names:tc:opendocument:xmlns:chart:1.0"
CT = dudeze.charts.ChartType
# (chart type, chart:class) of the chart types an OpenDocument chart holds
ODF_CHARTS = [
    (CT.CLUSTERED_COLUMN, "chart:bar"), (CT.STACKED_COLUMN, "chart:bar"), (CT.PERCENTS_STACKED_COLUMN, "chart:bar"),
    (CT.CLUSTERED_COLUMN_3D, "chart:bar"), (CT.CLUSTERED_BAR, "chart:bar"), (CT.STACKED_BAR, "chart:bar"),
    (CT.LINE, "chart:line"), (CT.LINE_WITH_MARKERS, "chart:line"), (CT.PERCENTS_STACKED_LINE_WITH_MARKERS, "chart:line"),
    (CT.PIE, "chart:circle"), (CT.EXPLODED_PIE, "chart:circle"), (CT.PIE_3D, "chart:circle"),
    (CT.DOUGHNUT, "chart:ring"), (CT.AREA, "chart:area"), (CT.STACKED_AREA, "chart:area"),
    (CT.SCATTER_WITH_MARKERS, "chart:scatter"), (CT.SCATTER_WITH_STRAIGHT_LINES, "chart:scatter"),
    (CT.SCATTER_WITH_SMOOTH_LINES_AND_MARKERS, "chart:scatter"), (CT.RADAR, "chart:radar"),
    (CT.FILLED_RADAR, "chart:filled-radar"),
]
# the common kinds, one chart each, for LibreOffice
OFFICE_CHARTS = (CT.CLUSTERED_COLUMN, CT.CLUSTERED_BAR, CT.LINE_WITH_MARKERS, CT.PIE, CT.AREA, CT.SCATTER_WITH_MARKERS)


def chart_deck(types):
    """One chart of each type on one slide, each titled after its type, the
    first series of each renamed and a value and a category changed."""
    deck = dudeze.Presentation()
    shapes = deck.dudeze[0].shapes
    shapes.clear()
    for i, chart_type in enumerate(types):
        chart = shapes.add_chart(chart_type, (i % 3) * 240, (i // 3) * 270, 230, 260)
        chart.has_title = True
        chart.chart_title.add_text_frame_for_overriding("Kind%d" % i)
        book = chart.chart_data.chart_data_workbook
        book.get_cell(0, "B1").value = "Sales%d" % i
        book.get_cell(0, "A3").value = "Spring"
        book.get_cell(0, "B2").value = 7.5
        chart.legend.position = dudeze.charts.LegendPositionType.BOTTOM
        del chart, book
    del shapes
    return deck


def chart_snapshot(chart):
    data = chart.chart_data
    series = [(s.name.data, [(p.value.data, p.x_value.data, p.y_value.data) for p in s.data_points]) for s in data.series]
    return (chart.type, series, [c.value for c in data.categories], chart.chart_title.text_frame_for_overriding.text,
            chart.has_legend and chart.legend.position)


class OpenDocumentChartsTest(velmora_support.LiveHandlesTestCase):
    """Charts as embedded OpenDocument chart objects: the chart's class,
    series and the table of its data, its picture as the replacement; read
    back as charts of their type with their data."""

    def test_each_type_is_a_chart_object_and_comes_back(self):
        deck = chart_deck([t for t, _ in ODF_CHARTS])
        for name in FORMATS:
            with self.subTest(name):
                data, warnings = saved_with_callback(deck, name)
                self.assertEqual(warnings, [])
                if name == "FODP":
                    root = ET.fromstring(data)
                    documents = root.findall(".//{%s}object/{%s}document" % (DRAW, OFFICE))
                    self.assertEqual({d.get("{%s}mimetype" % OFFICE) for d in documents},
                                     {"application/vnd.oasis.opendocument.chart"})
                else:
                    with zipfile.ZipFile(io.BytesIO(data)) as package:
                        manifest = package.read("META-INF/manifest.xml").decode()
                        self.assertIn('manifest:full-path="Object 1/" manifest:version="1.3" '
                                      'manifest:media-type="application/vnd.oasis.opendocument.chart"', manifest)
                        documents = [ET.fromstring(package.read("Object %d/content.xml" % (i + 1)))
                                     for i in range(len(ODF_CHARTS))]
                charts = [d.find(".//{%s}chart" % CHART) for d in documents]
                self.assertEqual([c.get("{%s}class" % CHART) for c in charts], [cls for _, cls in ODF_CHARTS])
                for chart in charts:
                    self.assertIsNotNone(chart.find("{%s}table" % "urn:oasis:names:tc:opendocument:xmlns:table:1.0"))
                back = dudeze.Presentation(io.BytesIO(data))
                for (chart_type, _), before, after in zip(ODF_CHARTS, deck.dudeze[0].shapes, back.dudeze[0].shapes):
                    with self.subTest(name, type=chart_type.name):
                        self.assertEqual(chart_snapshot(after), chart_snapshot(before))
                        self.assertEqual((after.x, after.y, after.width, after.height),
                                         (before.x, before.y, before.width, before.height))
                del back
        del deck

    def test_axis_scales_and_labels_come_back(self):
        # (holder, property, value) set on a column chart
        vertical = lambda c: c.axes.vertical_axis
        label = lambda c: c.chart_data.series[1].labels.default_data_label_format
        cases = [(vertical, "max_value", 9.0), (vertical, "min_value", -1.0), (vertical, "major_unit", 2.0),
                 (vertical, "is_logarithmic", True), (vertical, "is_plot_order_reversed", True),
                 (lambda c: c.axes.horizontal_axis, "is_plot_order_reversed", True),
                 (label, "show_value", True), (label, "show_category_name", True), (label, "show_legend_key", True)]
        # where the category axis crosses the values and where its labels stand
        horizontal = lambda c: c.axes.horizontal_axis
        cases += [(horizontal, "cross_type", dudeze.charts.CrossesType.MAXIMUM)] + [
            (horizontal, "tick_label_position", at) for at in (dudeze.charts.TickLabelPositionType.LOW,
                                                               dudeze.charts.TickLabelPositionType.HIGH,
                                                               dudeze.charts.TickLabelPositionType.NONE)]
        for holder, name, value in cases:
            for form in FORMATS:
                with self.subTest(name, form=form):
                    deck = chart_deck([CT.CLUSTERED_COLUMN])
                    setattr(holder(deck.dudeze[0].shapes[0]), name, value)
                    data, warnings = saved_with_callback(deck, form)
                    self.assertEqual(warnings, [])
                    back = dudeze.Presentation(io.BytesIO(data))
                    self.assertEqual(getattr(holder(back.dudeze[0].shapes[0]), name), value)
                    del deck, back
        for form in FORMATS:
            with self.subTest("cross_at", form=form):
                deck = chart_deck([CT.CLUSTERED_COLUMN])
                axis = deck.dudeze[0].shapes[0].axes.horizontal_axis
                axis.cross_type, axis.cross_at = dudeze.charts.CrossesType.CUSTOM, 2.5
                data, warnings = saved_with_callback(deck, form)
                self.assertEqual(warnings, [])
                back = dudeze.Presentation(io.BytesIO(data))
                axis = back.dudeze[0].shapes[0].axes.horizontal_axis
                self.assertEqual((axis.cross_type, axis.cross_at), (dudeze.charts.CrossesType.CUSTOM, 2.5))
                del deck, back, axis

    def test_what_a_chart_object_leaves_out_is_warned(self):
        cases = [
            (lambda c: setattr(c.chart_data.series[0].labels.default_data_label_format, "position",
                               dudeze.charts.LegendDataLabelPosition.INSIDE_END), "a chart's data labels are not written"),
            (lambda c: setattr(c.axes.vertical_axis, "major_tick_mark", dudeze.charts.TickMarkType.CROSS),
             "a chart's axis settings are not written"),
            (lambda c: setattr(c.legend.text_format.portion_format, "font_height", 9.0), "a chart's text formats are not written"),
            (lambda c: c.chart_data.series[0].trend_lines.add(dudeze.charts.TrendlineType.LINEAR),
             "a chart's trend lines and error bars are not written"),
        ]
        for change, text in cases:
            with self.subTest(text):
                deck = chart_deck([CT.CLUSTERED_COLUMN])
                change(deck.dudeze[0].shapes[0])
                _data, warnings = saved_with_callback(deck, "ODP")
                self.assertEqual(warnings, [text])
                del deck

    def test_damaged_chart_objects(self):
        # a table repeated past the bounds is damaged; an object that is no chart is an OLE object of its folder
        deck = chart_deck([CT.CLUSTERED_COLUMN])
        archive = zipfile.ZipFile(io.BytesIO(saved(deck, "ODP")))
        parts = {i.filename: archive.read(i.filename) for i in archive.infolist()}
        del deck

        def repacked(name, data):
            out = io.BytesIO()
            with zipfile.ZipFile(out, "w") as z:
                z.writestr("mimetype", parts["mimetype"], compress_type=zipfile.ZIP_STORED)
                for n, held in {**parts, name: data}.items():
                    if n != "mimetype":
                        z.writestr(n, held)
            return io.BytesIO(out.getvalue())
        chart = parts["Object 1/content.xml"]
        repeated = chart.replace(b"<table:table-row>", b'<table:table-row table:number-rows-repeated="65536">')
        with self.assertRaisesRegex(RuntimeError, "CorruptFileException"):
            dudeze.Presentation(repacked("Object 1/content.xml", repeated))
        other = chart.replace(b"<office:chart>", b"<office:drawing>").replace(b"</office:chart>", b"</office:drawing>")
        with dudeze.Presentation(repacked("Object 1/content.xml", other)) as back:
            frame, = back.dudeze[0].shapes
            self.assertEqual((type(frame).__name__, frame.embedded_data.embedded_file_extension), ("OleObjectFrame", "odc"))
            with zipfile.ZipFile(io.BytesIO(bytes(frame.embedded_data.embedded_file_data))) as held:
                self.assertEqual(held.read("content.xml"), other)
            self.assertIsNotNone(frame.substitute_picture_format.picture.image)
            del frame

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext") and shutil.which("pdfimages"),
                         office_support.WHY + " or poppler is not")
    def test_libreoffice_draws_them_as_charts(self):
        # the words of titles, legends and axis labels come from LibreOffice's charts, not from pictures
        deck = chart_deck(OFFICE_CHARTS)
        column = deck.dudeze[0].shapes[0]
        column.axes.vertical_axis.max_value = 12.0
        column.chart_data.series[0].labels.default_data_label_format.show_value = True
        del column
        with tempfile.TemporaryDirectory() as folder:
            sources = []
            for name in FORMATS:
                path = os.path.join(folder, "charts-%s.%s" % (name.lower(), name.lower()))
                with open(path, "wb") as out:
                    out.write(saved(deck, name))
                sources.append(path)
            converted = os.path.join(folder, "out")
            office_support.convert(*sources, folder=converted)
            for name in FORMATS:
                with self.subTest(name):
                    pdf = os.path.join(converted, "charts-%s.pdf" % name.lower())
                    words = words_per_page(pdf)[0]
                    for i, chart_type in enumerate(OFFICE_CHARTS):
                        self.assertIn("Kind%d" % i, words)
                        if chart_type != CT.PIE:  # a pie's legend names its categories
                            self.assertIn("Sales%d" % i, words)
                    self.assertIn("Spring", words)
                    self.assertIn("8", words)  # the value axes reach past the 7.5 set
                    self.assertIn("12", words)  # the column chart's axis maximum
                    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True, timeout=60).stdout
                    self.assertIn(b"7.5", text)  # its first series' value label
                    images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, check=True,
                                            timeout=60).stdout.decode().splitlines()[2:]
                    self.assertEqual(images, [])
        del deck


STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
FO = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
GREEN = (0, 160, 0)
# Bullets in their own colour and size, one a frame: (the a:pPr content, the text's colour, the bullet's
# colour as LibreOffice draws it, the text properties its level is written with).
OWN_BULLETS = [
    ('<a:buClr><a:srgbClr val="FF0000"/></a:buClr><a:buSzPct val="150000"/>', "000000", (255, 0, 0),
     {"color": "#ff0000", "font-size": "150%"}),
    # 36 points before 24 point text: half as large again
    ('<a:buClr><a:srgbClr val="0000FF"/></a:buClr><a:buSzPts val="3600"/>', "000000", (0, 0, 255),
     {"color": "#0000ff", "font-size": "150%"}),
    # the text's colour and size (LibreOffice draws a level of no colour in the window's text colour)
    ("<a:buClrTx/><a:buSzTx/>", "00A000", GREEN, {"color": "#00a000", "font-size": "100%"}),
]


def own_bullets_deck():
    from pptx_foreign_support import package, xfrm
    boxes = []
    for n, (p_pr, text, _, _) in enumerate(OWN_BULLETS):
        boxes.append('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Box %d"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
                     '<p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr/>'
                     '<a:lstStyle/><a:p><a:pPr marL="457200" indent="-457200">%s<a:buFont typeface="Arial"/>'
                     '<a:buChar char="\u25a0"/></a:pPr><a:r><a:rPr lang="en-US" sz="2400"><a:solidFill><a:srgbClr '
                     'val="%s"/></a:solidFill></a:rPr><a:t>Bullet</a:t></a:r></a:p></p:txBody></p:sp>'
                     % (n + 2, n + 2, xfrm(20, 20 + 120 * n, 600, 100), p_pr, text))
    return package([(1, "".join(boxes))])


class BulletColourAndSizeTest(velmora_support.LiveHandlesTestCase):
    """A bullet's own colour and size (a percentage of its text's, or points)
    written on its list level, the text's where it takes them; LibreOffice
    draws the ODP's bullets as it draws the deck's."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from pptx_dml_support import loaded
        deck = loaded(own_bullets_deck())
        stream = io.BytesIO()
        deck.save(stream, export.SaveFormat.ODP)
        del deck
        cls.odp = stream.getvalue()

    def test_each_level_carries_its_bullets_colour_and_size(self):
        root = ET.fromstring(zipfile.ZipFile(io.BytesIO(self.odp)).read("content.xml"))
        levels = [style.find("{%s}list-level-style-bullet" % TEXT) for style in root.iter("{%s}list-style" % TEXT)]
        self.assertEqual(len(levels), len(OWN_BULLETS))
        for level, (_, _, _, want) in zip(levels, OWN_BULLETS):
            with self.subTest(want):
                shown = level.find("{%s}text-properties" % STYLE)
                got = {name: shown.get("{%s}%s" % (FO, name)) for name in want}
                self.assertEqual({k: v.lower() for k, v in got.items() if v}, want)
        # and they come back: the colour as the bullet's own, the size as a percentage
        deck = dudeze.Presentation(io.BytesIO(self.odp))
        for shape, (_, _, colour, want) in zip(deck.dudeze[0].shapes, OWN_BULLETS):
            with self.subTest(want, loaded=True):
                bullet = shape.text_frame.paragraphs[0].paragraph_format.bullet
                self.assertEqual(bullet.is_bullet_hard_color, dudeze.NullableBool.TRUE)
                self.assertEqual(bullet.color.color.to_argb() & 0xFFFFFF, int(want["color"][1:], 16))
                self.assertEqual(bullet.height, float(want["font-size"][:-1]))
                del bullet
        del deck, shape

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftoppm"), office_support.WHY + " or poppler is not")
    def test_libreoffice_draws_the_odp_bullets_as_the_decks(self):
        from test_dudeze_bullets_drawn import ink
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, "deck.pptx"), os.path.join(folder, "saved.odp")]
            for path, data in zip(paths, (own_bullets_deck(), self.odp)):
                with open(path, "wb") as out:
                    out.write(data)
            pdfs = office_support.convert(*paths, folder=folder)
            deck, saved = (office_support.page_pixels(pdf, 1, 72) for pdf in pdfs)
        shown = [[ink(picture, (20, 20 + 120 * n, 62, 120 + 120 * n), colour)[0]
                  for n, (_, _, colour, _) in enumerate(OWN_BULLETS)] for picture in (deck, saved)]
        for n in range(len(OWN_BULLETS)):
            with self.subTest(n):
                self.assertIsNotNone(shown[1][n])
        # LibreOffice reads a size in points as the text's; the ODP's is the first's, half as large again
        theirs = [shown[0][0], shown[0][0], shown[0][2]]
        for n, (box, want) in enumerate(zip(shown[1], theirs)):
            with self.subTest(n):
                self.assertLessEqual(abs((box[3] - box[1]) - (want[3] - want[1])), 1, (box, want))
                self.assertLessEqual(abs((box[2] - box[0]) - (want[2] - want[0])), 1, (box, want))


class WarningsAndRefusalsTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def test_what_has_no_form_is_warned(self):
        deck = dudeze.Presentation()
        shapes = deck.dudeze[0].shapes
        shapes.add_chart(dudeze.charts.ChartType.SURFACE_3D, 10, 10, 300, 200)
        shaded = shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 400, 10, 100, 100)
        shaded.fill_format.fill_type = dudeze.FillType.GRADIENT
        for position, colour in ((0.0, dudeze.PresetColor.RED), (0.5, dudeze.PresetColor.WHITE), (1.0, dudeze.PresetColor.BLUE)):
            shaded.fill_format.gradient_format.gradient_stops.add(position, colour)
        shaded.hyperlink_click = dudeze.Hyperlink("https://example.org/a")
        deck.dudeze[0].slide_show_transition.type = int(dudeze.dudezehow.TransitionType.HONEYCOMB)
        an = dudeze.animation
        deck.dudeze[0].timeline.main_sequence.add_effect(shaded, an.EffectType.BLAST, an.EffectSubtype.NONE,
                                                         an.EffectTriggerType.ON_CLICK)
        cases = [("chart", "a chart of a type OpenDocument charts do not hold written as its picture"),
                 ("gradient", "a gradient of more than two colours written as its first and last"),
                 ("hyperlink", "a shape's hyperlink is not written"),
                 ("transition", "slide transitions of types OpenDocument's transitions do not hold are not written"),
                 ("animation", "animation effects of types or targets OpenDocument's presets do not hold are not "
                               "written")]
        for name in FORMATS:
            data, texts = saved_with_callback(deck, name)
            for label, text in cases:
                with self.subTest(name=name, case=label):
                    self.assertIn(text, texts)
            with self.subTest(name=name, case="chart read back as its picture"):
                back = dudeze.Presentation(io.BytesIO(data))
                kinds = [type(s).__name__ for s in back.dudeze[0].shapes]
                self.assertEqual(kinds[-2:], ["PictureFrame", "AutoShape"])
                del back
        del shaded, shapes, deck

    def test_a_masters_and_layouts_shapes_are_written_unwarned(self):
        # a master's shapes go on the master page of each layout showing them
        deck = dudeze.Presentation()
        text = "a layout's or master's shapes are not written"
        master = deck.masters[0]
        master.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 40, 40)
        for hidden in (False, True):
            deck.dudeze[0].layout_slide.show_master_shapes = not hidden
            for name in FORMATS:
                with self.subTest(name=name, hidden=hidden):
                    data, texts = saved_with_callback(deck, name)
                    self.assertNotIn(text, texts)
                    back = dudeze.Presentation(io.BytesIO(data))
                    shown = [s for s in back.dudeze[0].layout_slide.master_slide.shapes if s.placeholder is None]
                    self.assertEqual(len(shown), 0 if hidden else 1)
                    del shown, back
        del master, deck

    def test_pages_chosen_hidden_and_backgrounds(self):
        deck = dudeze.Presentation()
        deck.slide_size.set_size(dudeze.DudezEizeType.ON_SCREEN_16X9, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
        size = (deck.slide_size.size.width, deck.slide_size.size.height)
        layout = deck.dudeze[0].layout_slide
        for label in ("Two", "Three"):
            deck.dudeze.add_empty_slide(layout).shapes.add_auto_shape(
                dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50).text_frame.text = label
        deck.dudeze[1].hidden = True
        third = deck.dudeze[2]
        third.background.type = dudeze.BackgroundType.OWN_BACKGROUND
        third.background.fill_format.fill_type = dudeze.FillType.SOLID
        third.background.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 10, 120, 200)
        cases = [("all", None, ["", "Two", "Three"], [False, True, False]),
                 ("chosen in their order", [3, 2], ["Three", "Two"], [False, True])]
        for name in FORMATS:
            for label, chosen, texts, hidden in cases:
                with self.subTest(name=name, case=label):
                    stream = io.BytesIO()
                    if chosen is None:
                        deck.save(stream, getattr(export.SaveFormat, name))
                    else:
                        deck.save(stream, chosen, getattr(export.SaveFormat, name))
                    back = dudeze.Presentation(io.BytesIO(stream.getvalue()))
                    self.assertEqual([s.shapes[len(s.shapes) - 1].text_frame.text if len(s.shapes) else ""
                                      for s in back.dudeze][1:], texts[1:])
                    self.assertEqual([s.hidden for s in back.dudeze], hidden)
                    self.assertEqual((back.slide_size.size.width, back.slide_size.size.height), size)
                    shown = back.dudeze[texts.index("Three")].background.fill_format
                    self.assertEqual(shown.fill_type, dudeze.FillType.SOLID)
                    self.assertEqual(shown.solid_fill_color.color.to_argb() & 0xFFFFFF, 0x0A78C8)
                    del back, shown
        del third, layout, deck

    def test_text_breaks_spaces_and_runs(self):
        deck = dudeze.Presentation()
        frame = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 400, 200).text_frame
        frame.text = "Line one\vline  two\tend"
        paragraph = frame.paragraphs[0]
        tail = dudeze.Portion(" bold tail")
        tail.portion_format.font_bold = dudeze.NullableBool.TRUE
        paragraph.portions.add(tail)
        for name in FORMATS:
            with self.subTest(name):
                back = dudeze.Presentation(io.BytesIO(saved(deck, name)))
                portions = back.dudeze[0].shapes[2].text_frame.paragraphs[0].portions
                self.assertEqual([p.text for p in portions], ["Line one\vline  two\tend", " bold tail"])
                self.assertEqual([p.portion_format.font_bold for p in portions],
                                 [dudeze.NullableBool.FALSE, dudeze.NullableBool.TRUE])
                del portions, back
        del tail, paragraph, frame, deck

    def test_encrypted_deck_is_refused(self):
        deck = dudeze.Presentation()
        deck.protection_manager.encrypt("s3cret")
        for name in FORMATS:
            with self.subTest(name):
                with self.assertRaisesRegex(RuntimeError, r"NotSupportedException.*encrypted"):
                    saved(deck, name)
        del deck

    def test_damaged_documents(self):
        good = saved(dudeze.Presentation(), "ODP")
        archive = zipfile.ZipFile(io.BytesIO(good))
        parts = {i.filename: archive.read(i.filename) for i in archive.infolist()}

        def repacked(**changes):
            out = io.BytesIO()
            with zipfile.ZipFile(out, "w") as z:
                z.writestr("mimetype", parts["mimetype"], compress_type=zipfile.ZIP_STORED)
                for n, data in {**parts, **changes}.items():
                    if n != "mimetype" and data is not None:
                        z.writestr(n, data)
            return out.getvalue()
        climbing = parts["content.xml"].replace(
            b"</draw:page>", b'<draw:frame svg:width="10pt" svg:height="10pt">'
            b'<draw:image xlink:href="../../etc/passwd"/></draw:frame></draw:page>', 1)
        cases = [("no content", repacked(**{"content.xml": None}), "CorruptFileException"),
                 ("content not XML", repacked(**{"content.xml": b"<office:document-content"}), "CorruptFileException"),
                 ("flat not closed", saved(dudeze.Presentation(), "FODP")[:-30], None),
                 ("picture outside", repacked(**{"content.xml": climbing}), "")]
        for label, data, error in cases:
            with self.subTest(label):
                if error:
                    with self.assertRaisesRegex(RuntimeError, error):
                        dudeze.Presentation(io.BytesIO(data))
                elif error is None:
                    # no longer an OpenDocument presentation by its content: not read as one
                    with self.assertRaises(RuntimeError):
                        dudeze.Presentation(io.BytesIO(data))
                else:
                    deck = dudeze.Presentation(io.BytesIO(data))
                    self.assertEqual([type(s).__name__ for s in deck.dudeze[0].shapes][-1:], ["AutoShape"])
                    del deck


if __name__ == "__main__":
    unittest.main()
