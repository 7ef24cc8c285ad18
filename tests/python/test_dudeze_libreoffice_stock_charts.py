"""Stock charts as LibreOffice writes them: of highs, lows and closes; of
opens too, as candlesticks; of volumes' columns beside the prices, on their
own value axis; of both. A flat ODP document of them (LibreOffice's form)
and the PPTX LibreOffice converts it to are read into the model as their
chart types, series, up-down bars and second value axis, written back to
ODP and PPTX, and drawn as LibreOffice draws them."""
import os
import unittest
import xml.etree.ElementTree as ET

import fodp_support
import office_support
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import parts_of
from test_dudeze_libreoffice_charts import STOCK_PRICES, stocks_document
from velmora import dudeze
from velmora.dudeze import charts, export

TYPE = charts.ChartType
# Each page: its name, its chart's type, its series in the model's order (the high before the low).
PAGES = [("Prices", TYPE.HIGH_LOW_CLOSE, ["High", "Low", "Close"]),
         ("Candles", TYPE.OPEN_HIGH_LOW_CLOSE, ["Open", "High", "Low", "Close"]),
         ("Volumes", TYPE.VOLUME_HIGH_LOW_CLOSE, ["Volume", "High", "Low", "Close"]),
         ("Candles and volumes", TYPE.VOLUME_OPEN_HIGH_LOW_CLOSE, ["Volume", "Open", "High", "Low", "Close"])]
NAMES = [name for name, _, _ in PAGES]
VOLUME, BLACK = (0x00, 0x45, 0x86), (0, 0, 0)
C = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"


def chart_on(deck, page):
    return next(shape for shape in deck.dudeze[page].shapes if hasattr(shape, "chart_data"))


def runs(picture, y, colour, reach=40, shortest=1):
    """The (first x, last x) of each run of pixels of row `y` within `reach` of `colour`, `shortest` long at
    least."""
    width, _, data = picture
    near = [all(abs(a - b) < reach for a, b in zip(data[(y * width + x) * 3:(y * width + x) * 3 + 3], colour))
            for x in range(width)]
    found, start = [], None
    for x, on in enumerate(near + [False]):
        if on and start is None:
            start = x
        elif not on and start is not None:
            if x - start >= shortest:
                found.append((start, x - 1))
            start = None
    return found


def volume_row(picture):
    """A row just above the value axis' zero that crosses every volume's column: the lowest of the volumes'
    colour, three pixels up."""
    width, height, _ = picture
    return max(y for y in range(height) if runs(picture, y, VOLUME, shortest=4)) - 3


def falling_body(picture):
    """The rows (top, bottom) of the falling candlestick's black body and its (first x, last x) across its
    middle: the longest block of rows of black runs longer than a wick is wide (a rising body's outline takes
    a row or two)."""
    _, height, _ = picture
    rows = [y for y in range(height) if runs(picture, y, BLACK, reach=64, shortest=6)]
    blocks = [[rows[0]]]
    for y in rows[1:]:
        if y == blocks[-1][-1] + 1:
            blocks[-1].append(y)
        else:
            blocks.append([y])
    block = max(blocks, key=len)
    return block[0], block[-1], runs(picture, block[len(block) // 2], BLACK, reach=64, shortest=6)[0]


class StockChartsReadTest(velmora_support.LiveHandlesTestCase):
    """The model of each chart as read from the flat document, from LibreOffice's PPTX of it, and from
    velmora's ODP and PPTX re-saves of each."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = office_support.class_folder(cls, "velmora-stock-charts-")
        cls.document = os.path.join(cls.folder, "stocks.fodp")
        with open(cls.document, "w", encoding="utf-8") as out:
            out.write(stocks_document())
        cls.libreoffice = None
        if office_support.OFFICE:
            cls.libreoffice = fodp_support.converted({"stocks": stocks_document})["stocks"]

    def decks(self):
        """(what, deck) of each reading."""
        flat = dudeze.Presentation(self.document)
        yield "flat ODP", flat
        for fmt, suffix in ((export.SaveFormat.ODP, "odp"), (export.SaveFormat.PPTX, "pptx")):
            path = os.path.join(self.folder, "resaved." + suffix)
            flat.save(path, fmt)
            yield "flat ODP saved as " + suffix, dudeze.Presentation(path)
        if self.libreoffice:
            yield "LibreOffice's PPTX", loaded(self.libreoffice)
            yield "LibreOffice's PPTX saved back", loaded(saved(loaded(self.libreoffice)))

    def test_each_chart_holds_its_type_series_up_down_bars_and_second_axis(self):
        for what, deck in self.decks():
            for page, (name, chart_type, series) in enumerate(PAGES):
                with self.subTest(what, chart=name):
                    chart = chart_on(deck, page)
                    data = chart.chart_data
                    self.assertEqual(chart.type, chart_type)
                    self.assertEqual([s.name.data for s in data.series], series)
                    self.assertEqual([s.type for s in data.series], [chart_type] * len(series))
                    self.assertEqual([[p.value.data for p in s.data_points] for s in data.series],
                                     [STOCK_PRICES[n] for n in series])
                    candles, volumes = "Open" in series, "Volume" in series
                    bars = data.series_groups[0].up_down_bars
                    if candles:
                        # rising bodies white, falling ones black
                        self.assertTrue(bars.has_up_down_bars)
                        self.assertEqual([s.has_up_down_bars for s in data.series], [True] * len(series))
                        for held, colour in ((bars.up_bars_format, 0xFFFFFF), (bars.down_bars_format, 0)):
                            self.assertEqual(held.fill.fill_type, dudeze.FillType.SOLID)
                            self.assertEqual(held.fill.solid_fill_color.color.to_argb() & 0xFFFFFF, colour)
                    if candles:
                        # the bodies outlined by hairlines where their styles give no width
                        self.assertEqual((bars.up_bars_format.line.width, bars.down_bars_format.line.width), (0, 0))
                    if "ODP" in what and "pptx" not in what:
                        # the title of normal weight where its style gives none
                        self.assertEqual(chart.chart_title.text_format.portion_format.font_bold,
                                         dudeze.NullableBool.FALSE)
                    # the volumes' columns on the first value axis, the prices on the second by their type
                    if volumes:
                        self.assertIs(chart.axes.secondary_vertical_axis.is_visible, True)
                    self.assertFalse(any(s.plot_on_second_axis for s in data.series))
                    del chart, data, bars
            del deck


class NewStockChartsTest(velmora_support.LiveHandlesTestCase):
    def test_a_new_charts_opens_are_candlesticks_and_its_volumes_prices_on_the_second_axes_at_the_right(self):
        for _, chart_type, series in PAGES:
            with self.subTest(chart_type):
                p = dudeze.Presentation()
                p.dudeze[0].shapes.add_chart(chart_type, 10, 10, 400, 300)
                part = next(v for k, v in parts_of(saved(p)).items() if k.startswith("ppt/charts/chart"))
                plot = ET.fromstring(part).find(C + "chart/" + C + "plotArea")
                stock = plot.find(C + "stockChart")
                self.assertEqual(stock.find(C + "upDownBars") is not None, "Open" in series)
                columns = plot.find(C + "barChart")
                self.assertEqual(columns is not None, "Volume" in series)
                if columns is None:
                    continue
                self.assertEqual(len(columns.findall(C + "ser")), 1)
                ids = [int(a.get("val")) for a in stock.findall(C + "axId")]
                self.assertNotEqual(ids, [int(a.get("val")) for a in columns.findall(C + "axId")])
                prices = next(a for a in plot.findall(C + "valAx") if int(a.find(C + "axId").get("val")) == ids[1])
                self.assertEqual((prices.find(C + "axPos").get("val"), prices.find(C + "crosses").get("val")),
                                 ("r", "max"))
                del p


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class StockChartsDrawnTest(office_support.DrawnFlatDocumentTestCase):
    """LibreOffice's PDF of the document against velmora's thumbnails of it and LibreOffice's PDFs of velmora's
    ODP and PPTX saves of it."""
    PREFIX = "velmora-stock-charts-"
    document = staticmethod(stocks_document)

    def test_pages_drawn_alike(self):
        self.assert_pages_alike(NAMES)

    def test_resaves_drawn_as_the_original(self):
        for name, fmt in (("resaved.odp", export.SaveFormat.ODP), ("resaved.pptx", export.SaveFormat.PPTX)):
            with self.subTest(name):
                self.assert_resave_drawn_alike(NAMES, name, fmt)

    def test_closes_legend_keys_are_hairlines_as_libreoffice_draws_them(self):
        # at a pixel a point: right of the plot, the grey rows of a stretch as long as the key (the names' strokes
        # are shorter, the volumes' key blue), in the row of LibreOffice's and with as much ink across (a hairline
        # of black a pixel's worth wherever it falls)
        def key(picture):
            width, height, data = picture

            def grey(x, y):
                r, g, b = data[(y * width + x) * 3:(y * width + x) * 3 + 3]
                return 255 - r if r < 224 and max(r, g, b) - min(r, g, b) < 16 else 0

            def starts(y):
                return [a for a in range(600, width - 15) if all(grey(x, y) for x in range(a, a + 15))]
            rows = [y for y in range(height) if starts(y)]
            x = starts(rows[0])[0] + 7
            return sum(rows) / len(rows), sum(grey(x, y) for y in range(rows[0] - 2, rows[-1] + 3)) / 255
        deck = self.opened()
        for page, name in enumerate(NAMES):
            with self.subTest(name):
                (row, ink), (row2, ink2) = (key(office_support.pdf_pages(self.pdf, 72)[page]),
                                            key(office_support.thumbnail_pixels(deck.dudeze[page], 1)))
                self.assertLessEqual(abs(row - row2), 1)
                self.assertLessEqual(abs(ink - ink2), 0.25, (ink, ink2))
        del deck

    def test_volumes_and_candlesticks_stand_where_libreoffice_draws_them(self):
        # at a pixel a point: each volume's column across a row above zero, and the falling candlestick's black
        # body (its top, bottom and sides), within two pixels of LibreOffice's
        deck = self.opened()
        pictures = {page: (office_support.pdf_pages(self.pdf, 72)[page],
                           office_support.thumbnail_pixels(deck.dudeze[page], 1)) for page in (1, 2, 3)}
        del deck
        for page in (2, 3):
            with self.subTest(NAMES[page], part="volumes"):
                theirs, ours = pictures[page]
                columns = [runs(picture, volume_row(theirs), VOLUME, shortest=4) for picture in (theirs, ours)]
                self.assertEqual(len(columns[0]), 5)
                self.assertEqual(len(columns[1]), 5)
                for (a, b), (c, d) in zip(*columns):
                    self.assertLessEqual(max(abs(a - c), abs(b - d)), 2)
        for page in (1, 3):
            with self.subTest(NAMES[page], part="falling body"):
                (top, bottom, (left, right)), (top2, bottom2, (left2, right2)) = map(falling_body, pictures[page])
                for theirs, ours in ((top, top2), (bottom, bottom2), (left, left2), (right, right2)):
                    self.assertLessEqual(abs(theirs - ours), 2)


if __name__ == "__main__":
    unittest.main()
