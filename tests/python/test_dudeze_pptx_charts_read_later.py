"""Charts of a package read into their models on first use: a chart nothing
asks for is written back as it was read, whichever path first asks for one
(its properties, a thumbnail, another format, a copy) sees the chart read,
and one changed is written from its model."""
import io
import unittest

import velmora_support
from pptx_foreign_support import parts_of
from pptx_graphics_support import picture, repackaged, saved
from test_dudeze_pptx_charts import snapshot
from velmora import dudeze

CT = dudeze.charts.ChartType
CHART = "ppt/charts/chart1.xml"
CHART_RELS = "ppt/charts/_rels/chart1.xml.rels"
# Markup the model does not keep: only a part written as read holds it.
AS_READ = b"<!-- as read -->"


def source_deck():
    """A one-chart deck whose chart part carries a comment the model drops."""
    deck = dudeze.Presentation()
    deck.dudeze[0].shapes.clear()
    chart = deck.dudeze[0].shapes.add_chart(CT.CLUSTERED_COLUMN, 20, 20, 400, 300)
    chart.has_title = True
    chart.chart_title.add_text_frame_for_overriding("Sales")

    def edit(parts):
        parts[CHART] = parts[CHART].replace(b"<c:chart>", AS_READ + b"<c:chart>", 1)
    data = repackaged(deck, edit).getvalue()
    del chart, deck
    return data


def odp(deck):
    stream = io.BytesIO()
    deck.save(stream, dudeze.export.SaveFormat.ODP)
    return parts_of(stream.getvalue())["content.xml"]


def chart_of(deck, slide=0):
    return deck.dudeze[slide].shapes[0]


def cloned(deck):
    deck.dudeze.add_clone(deck.dudeze[0])
    return snapshot(chart_of(deck, 1))


def copied(deck):
    with dudeze.Presentation() as other:
        other.dudeze.add_clone(deck.dudeze[0])
        return snapshot(chart_of(other, 1))


def legend_cleared(deck):
    chart_of(deck).has_legend = False
    return chart_of(deck).has_legend, snapshot(chart_of(deck))


# The first use of a read chart: name -> what it gives.
FIRST_USES = {
    "property read": lambda deck: snapshot(chart_of(deck)),
    "property write": legend_cleared,
    "thumbnail": lambda deck: picture(deck.dudeze[0]),
    "ODP save": odp,
    "slide clone": cloned,
    "copy to another deck": copied,
}


class ChartsReadLaterTest(velmora_support.LiveHandlesTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = source_deck()
        cls.read = parts_of(cls.data)

    def load(self):
        return dudeze.Presentation(io.BytesIO(self.data))

    def test_an_untouched_chart_is_written_as_read(self):
        with self.load() as deck:
            written = parts_of(saved(deck).getvalue())
        self.assertIn(AS_READ, written[CHART])
        self.assertEqual(written[CHART], self.read[CHART])
        self.assertEqual(written[CHART_RELS], self.read[CHART_RELS])
        books = [name for name in self.read if name.startswith("ppt/embeddings/")]
        self.assertTrue(books)
        for name in books:
            self.assertEqual(written[name], self.read[name], name)

    def test_each_first_use_sees_the_read_chart(self):
        for name, use in FIRST_USES.items():
            with self.subTest(use=name):
                with self.load() as deck:
                    snapshot(chart_of(deck))  # read first through its properties
                    expected = use(deck)
                with self.load() as deck:
                    self.assertEqual(use(deck), expected)

    def test_a_chart_changed_after_load_is_written_from_its_model(self):
        with self.load() as deck:
            self.assertTrue(chart_of(deck).has_legend)
            chart_of(deck).has_legend = False
            written = saved(deck)
        self.assertNotIn(AS_READ, parts_of(written.getvalue())[CHART])
        with dudeze.Presentation(written) as back:
            self.assertFalse(chart_of(back).has_legend)


if __name__ == "__main__":
    unittest.main()
