"""Values a user sets or reads that must come back as set: across a PPTX
save and load (a shape style's font collection, a pie series' explosion,
negative document numbers, series on a second axis, a new theme's style
lists), and in memory, where .NET answers null (a comment with no parent, a
modern comment on no shape, a null array or math text)."""
import datetime
import io
import math
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from test_dudeze_pptx_animation import saved_with_warnings
from velmora import dudeze, mirotal

CT = dudeze.charts.ChartType
C = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
WHEN = datetime.datetime(2024, 5, 6, 7, 8, 9)


def reloaded(deck):
    """The deck saved as PPTX and loaded, the package's bytes and the save's warnings."""
    stream, warnings = saved_with_warnings(deck)
    data = stream.getvalue()
    return dudeze.Presentation(io.BytesIO(data)), data, warnings


def chart_xml(data):
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        name = next(n for n in package.namelist() if n.startswith("ppt/charts/chart") and n.endswith(".xml"))
        return ET.fromstring(package.read(name))


def last_shape(deck):
    return deck.dudeze[0].shapes[len(deck.dudeze[0].shapes) - 1]


def new_chart(deck, kind):
    return deck.dudeze[0].shapes.add_chart(kind, 0, 0, 300, 200)


class PackageRoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_a_shape_styles_font_collection_reads_back(self):
        for member in ("MAJOR", "MINOR", "NONE"):
            with self.subTest(member=member):
                deck = dudeze.Presentation()
                shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 50, 50)
                shape.shape_style.font_collection_index = getattr(dudeze.FontCollectionIndex, member)
                shape.shape_style.line_style_index = 3
                loaded, _, _ = reloaded(deck)
                style = last_shape(loaded).shape_style
                self.assertEqual(style.font_collection_index, int(getattr(dudeze.FontCollectionIndex, member)))
                self.assertEqual(style.line_style_index, 3)
                del shape, style, loaded, deck

    def test_a_pie_series_explosion_is_written_on_the_series(self):
        # (chart type, explosion set, explosion read back, warned)
        cases = [(CT.PIE, 12, 12, False), (CT.PIE_3D, 30, 30, False), (CT.DOUGHNUT, 5, 5, False),
                 (CT.PIE_OF_PIE, 40, 40, False), (CT.EXPLODED_PIE, 12, 12, False),
                 (CT.PIE, 401, 0, True), (CT.PIE, -1, 0, True), (CT.CLUSTERED_COLUMN, 12, 0, True)]
        for kind, explosion, expected, warned in cases:
            with self.subTest(kind=kind, explosion=explosion):
                deck = dudeze.Presentation()
                new_chart(deck, kind).chart_data.series[0].explosion = explosion
                loaded, data, warnings = reloaded(deck)
                self.assertEqual(last_shape(loaded).chart_data.series[0].explosion, expected)
                self.assertEqual(any("explosion" in text for text in warnings), warned, warnings)
                if expected:
                    written = chart_xml(data).find(".//%sser/%sexplosion" % (C, C))
                    self.assertEqual(written.get("val"), str(expected))
                del loaded, deck

    def test_negative_document_numbers_read_back(self):
        for revision, first in ((-5, -3), (-2 ** 31, -2 ** 31), (2 ** 31 - 1, 2 ** 31 - 1), (0, 0)):
            with self.subTest(revision=revision, first=first):
                deck = dudeze.Presentation()
                deck.document_properties.revision_number = revision
                deck.first_slide_number = first
                loaded, _, warnings = reloaded(deck)
                self.assertEqual(warnings, [])
                self.assertEqual(loaded.document_properties.revision_number, revision)
                self.assertEqual(loaded.first_slide_number, first)
                del loaded, deck

    def test_series_on_the_second_axis_get_a_group_and_axes_of_their_own(self):
        for kind in (CT.CLUSTERED_COLUMN, CT.LINE, CT.CLUSTERED_BAR, CT.SCATTER_WITH_MARKERS, CT.AREA):
            with self.subTest(kind=kind):
                deck = dudeze.Presentation()
                chart = new_chart(deck, kind)
                chart.chart_data.series[1].plot_on_second_axis = True
                chart.axes.secondary_vertical_axis.is_automatic_max_value = False
                chart.axes.secondary_vertical_axis.max_value = 70.0
                self.assertEqual(len(chart.chart_data.series_groups), 2)
                loaded, data, warnings = reloaded(deck)
                self.assertEqual(warnings, [])
                space = chart_xml(data)
                plot = space.find(".//%splotArea" % C)
                groups = [child for child in plot if child.tag.endswith("Chart")]
                self.assertEqual(len(groups), 2)
                ids = [[a.get("val") for a in group.findall(C + "axId")] for group in groups]
                self.assertNotEqual(ids[0], ids[1])
                axes = {a.find(C + "axId").get("val") for a in plot if a.tag in (C + "catAx", C + "valAx")}
                self.assertEqual(axes, set(ids[0] + ids[1]))
                again = last_shape(loaded)
                self.assertEqual([s.plot_on_second_axis for s in again.chart_data.series],
                                 [s.plot_on_second_axis for s in chart.chart_data.series])
                self.assertEqual(len(again.chart_data.series_groups), 2)
                self.assertEqual(again.axes.secondary_vertical_axis.max_value, 70.0)
                self.assertFalse(again.axes.secondary_vertical_axis.is_automatic_max_value)
                del chart, again, loaded, deck

    def test_a_second_axis_a_chart_type_cannot_hold_is_warned(self):
        for kind in (CT.PIE, CT.CLUSTERED_COLUMN_3D):
            with self.subTest(kind=kind):
                deck = dudeze.Presentation()
                new_chart(deck, kind).chart_data.series[0].plot_on_second_axis = True
                loaded, _, warnings = reloaded(deck)
                self.assertTrue(any("second axis" in text for text in warnings), warnings)
                self.assertFalse(last_shape(loaded).chart_data.series[0].plot_on_second_axis)
                del loaded, deck

    def test_a_new_themes_style_lists_hold_what_its_package_holds(self):
        deck = dudeze.Presentation()
        lists = ("fill_styles", "line_styles", "effect_styles", "background_fill_styles")
        scheme = deck.master_theme.format_scheme
        made = {name: len(getattr(scheme, name)) for name in lists}
        widths = [style.width for style in scheme.line_styles]
        kinds = [int(style.fill_type) for style in scheme.fill_styles]
        loaded, _, _ = reloaded(deck)
        again = loaded.master_theme.format_scheme
        self.assertEqual(made, {name: 3 for name in lists})
        self.assertEqual(made, {name: len(getattr(again, name)) for name in lists})
        self.assertEqual(widths, [0.5, 1.0, 1.5])
        self.assertEqual(widths, [style.width for style in again.line_styles])
        self.assertEqual(kinds, [int(dudeze.FillType.SOLID)] * 3)
        self.assertEqual(kinds, [int(style.fill_type) for style in again.fill_styles])
        del scheme, again, loaded, deck


class ParagraphDefaultsTest(velmora_support.LiveHandlesTestCase):
    """A paragraph's line spacing and alignment: never set, effective where
    nothing defines them, and as each format holds them."""

    def paragraph(self, deck):
        shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 200, 100)
        return shape.add_text_frame("Some words").paragraphs[0]

    def test_never_set_and_effective(self):
        deck = dudeze.Presentation()
        formats = [self.paragraph(deck).paragraph_format, dudeze.ParagraphFormat()]
        for format_ in formats:
            with self.subTest(type(format_).__name__):
                self.assertTrue(math.isnan(format_.space_within))
                self.assertEqual(format_.alignment, int(dudeze.TextAlignment.NOT_DEFINED))
        effective = formats[0].get_effective()
        self.assertEqual((effective.space_within, effective.alignment), (100.0, int(dudeze.TextAlignment.LEFT)))
        del formats, effective, deck

    def test_line_spacing_survives_each_format(self):
        for name in ("PPTX", "ODP"):
            for within in (150.0, 80.0, -12.0):
                with self.subTest(name, within=within):
                    deck = dudeze.Presentation()
                    self.paragraph(deck).paragraph_format.space_within = within
                    stream = io.BytesIO()
                    deck.save(stream, getattr(dudeze.export.SaveFormat, name))
                    back = dudeze.Presentation(io.BytesIO(stream.getvalue()))
                    shape = last_shape(back)
                    self.assertEqual(shape.text_frame.paragraphs[0].paragraph_format.space_within, within)
                    del shape, back, deck


class NullTest(velmora_support.LiveHandlesTestCase):
    def test_an_object_never_set_where_dotnet_holds_null_is_none(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        comments = deck.comment_authors.add_author("A", "a").comments
        comment = comments.add_comment("c", slide, mirotal.PointF(1, 1), WHEN)
        modern = comments.add_modern_comment("m", slide, None, mirotal.PointF(1, 1), WHEN)
        self.assertIsNone(comment.parent_comment)
        self.assertIsNone(modern.shape)
        reply = comments.add_comment("r", slide, mirotal.PointF(1, 1), WHEN)
        reply.parent_comment = comment
        self.assertEqual(reply.parent_comment.text, "c")
        reply.parent_comment = None
        self.assertIsNone(reply.parent_comment)
        del comment, modern, reply, comments, slide, deck

    def test_null_strings_and_arrays_read_back_none(self):
        options = dudeze.export.SwfOptions()
        self.assertEqual(bytes(options.logo_image_bytes), b"")
        options.logo_image_bytes = b"\x01\x02"
        self.assertEqual(bytes(options.logo_image_bytes), b"\x01\x02")
        options.logo_image_bytes = None
        self.assertIsNone(options.logo_image_bytes)
        options.logo_image_bytes = b""
        self.assertEqual(bytes(options.logo_image_bytes), b"")
        text = dudeze.mathtext.MathematicalText("x")
        text.value = None
        self.assertIsNone(text.value)
        text.value = "y"
        self.assertEqual(text.value, "y")
        del options, text


if __name__ == "__main__":
    unittest.main()
