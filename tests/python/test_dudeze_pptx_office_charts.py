"""Charts saved as PPTX read by another program: LibreOffice converts them
to PDF and poppler reads its pages back. The text formats of a chart's
title, legend and axes come out at their sizes; the chart types of the
chartex part, which LibreOffice does not read, show as the pictures of their
fallback."""
import os
import unittest

import office_support
from test_dudeze_pptx_office import POPPLER, run, words
from velmora import dudeze as d

CT = d.charts.ChartType
NEWER = (CT.TREEMAP, CT.SUNBURST, CT.HISTOGRAM, CT.PARETO_LINE, CT.BOX_AND_WHISKER, CT.WATERFALL, CT.FUNNEL)
FRAME = (170, 240)  # each newer chart's frame, in points


def formatted_chart():
    """A column chart whose title, legend and axes have text sizes of their own."""
    deck = d.Presentation()
    deck.dudeze[0].shapes.clear()
    chart = deck.dudeze[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 20, 20, 600, 450)
    chart.has_title = True
    chart.chart_title.add_text_frame_for_overriding("Revenue")
    chart.chart_title.text_format.portion_format.font_height = 32
    chart.legend.text_format.portion_format.font_height = 8
    chart.axes.horizontal_axis.text_format.portion_format.font_height = 16
    chart.axes.vertical_axis.text_format.portion_format.font_height = 8
    del chart
    return deck


def newer_charts():
    deck = d.Presentation()
    shapes = deck.dudeze[0].shapes
    shapes.clear()
    for i, chart_type in enumerate(NEWER):
        shapes.add_chart(chart_type, (i % 4) * 180, (i // 4) * 260, *FRAME)
    del shapes
    return deck


@unittest.skipUnless(office_support.OFFICE and POPPLER, office_support.WHY + " or poppler-utils is not installed")
class OfficeReadsTheChartsTest(office_support.ConvertedDecksTestCase):
    DECKS = {"formats": formatted_chart, "newer": newer_charts}

    def test_title_legend_and_axes_at_their_sizes(self):
        # a word's box is about 1.3 times its font size: sizes against the legend's 8 points
        found = words(os.path.join(self.folder, "formats.pdf"))
        heights = {}
        for text, height, _x in found:
            heights.setdefault(text, height)
        legend = heights["Series"]
        for word, size in (("Revenue", 32), ("Category", 16), ("0", 8)):
            with self.subTest(word):
                self.assertAlmostEqual(heights[word] / legend * 8, size, delta=1.5)

    def test_newer_types_show_their_pictures(self):
        # the fallback pictures, two pixels a point, one per chart
        listed = run("pdfimages", "-list", os.path.join(self.folder, "newer.pdf")).decode().splitlines()[2:]
        sizes = [tuple(int(v) for v in line.split()[3:5]) for line in listed]
        self.assertEqual(sizes, [(FRAME[0] * 2, FRAME[1] * 2)] * len(NEWER))


if __name__ == "__main__":
    unittest.main()
