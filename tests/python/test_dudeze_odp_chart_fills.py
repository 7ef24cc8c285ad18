"""Charts embedded in flat ODP documents as LibreOffice writes them, filled
with gradients, hatches and pictures named in the chart object's own common
styles (the chart area, the wall, series and points), and a 3-D chart with
its wall, floor and scene: read into the chart, kept by saves as ODP and
PPTX, and drawn as LibreOffice draws the document."""
import base64
import io
import unittest

import fodp_support as fodp
import image_support
import office_support
import velmora_support
from velmora import dudeze
from velmora.dudeze import export

from test_dudeze_odp_read_charts import LABELS, ROWS, axes, series

CHARTS = dudeze.charts
FillType = dudeze.FillType
# an 8 x 8 picture: a red square in the top left quarter on blue
TILE = image_support.png_bytes(8, 8, [[(200, 30, 30, 255) if x < 4 and y < 4 else (30, 60, 200, 255)
                                       for x in range(8)] for y in range(8)])
DEFINITIONS = (
    '<draw:gradient draw:name="Sky" draw:style="linear" draw:start-color="#729fcf" draw:end-color="#ffffff" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="0deg" draw:border="0%"/>'
    '<draw:gradient draw:name="Dusk" draw:style="linear" draw:start-color="#ffd320" draw:end-color="#c9211e" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="90deg" draw:border="0%"/>'
    '<draw:gradient draw:name="Glow" draw:style="radial" draw:cx="50%" draw:cy="50%" draw:start-color="#2a6099" '
    'draw:end-color="#ffffff" draw:start-intensity="100%" draw:end-intensity="100%" draw:border="0%"/>'
    '<draw:hatch draw:name="Slant" draw:style="single" draw:color="#000000" draw:distance="0.15cm" '
    'draw:rotation="450"/>'
    '<draw:hatch draw:name="Grid" draw:style="double" draw:color="#2a6099" draw:distance="0.2cm" '
    'draw:rotation="0"/>'
    '<draw:fill-image draw:name="Tile"><office:binary-data>' + base64.b64encode(TILE).decode()
    + '</office:binary-data></draw:fill-image>')
AREA = 'draw:stroke="none" '
TWO = series("first", "B", "bar") + series("second", "C", "bar")


def bars(styles, plot_extra="", kind="bar", area="area", wall="wall"):
    """A column chart of two series whose styles `styles` (markup) gives with its chart area's and wall's."""
    return fodp.chart_object(
        (1.5, 2, 24, 12), kind, fodp.chart_style("axis", chart=LABELS) + styles,
        axes("axis", "axis") + TWO + '<chart:wall chart:style-name="%s"/>' % wall, ROWS, style=area,
        definitions=DEFINITIONS, plot_extra=plot_extra)


GRADIENTS = bars(
    fodp.chart_style("area", graphic=AREA + 'draw:fill="gradient" draw:fill-gradient-name="Sky"')
    + fodp.chart_style("wall", graphic='draw:fill="gradient" draw:fill-gradient-name="Glow"')
    + fodp.chart_style("first", graphic='draw:fill="gradient" draw:fill-gradient-name="Dusk"')
    + fodp.chart_style("second", graphic='draw:fill="solid" draw:fill-color="#579d1c"'))
HATCHES = bars(
    fodp.chart_style("area", graphic=AREA + 'draw:fill="solid" draw:fill-color="#ffffcc"')
    + fodp.chart_style("wall", graphic='draw:fill="none"')
    + fodp.chart_style("first", graphic='draw:fill="hatch" draw:fill-hatch-name="Slant" '
                                        'draw:fill-hatch-solid="true" draw:fill-color="#ff8000"')
    + fodp.chart_style("second", graphic='draw:fill="solid" draw:fill-color="#579d1c"'))
PICTURES = bars(
    fodp.chart_style("area", graphic=AREA + 'draw:fill="bitmap" draw:fill-image-name="Tile" style:repeat="stretch"')
    + fodp.chart_style("wall", graphic='draw:fill="solid" draw:fill-color="#ffffff"')
    + fodp.chart_style("first", graphic='draw:fill="bitmap" draw:fill-image-name="Tile" style:repeat="stretch"')
    + fodp.chart_style("second", graphic='draw:fill="solid" draw:fill-color="#579d1c"'))
# (values whose scale LibreOffice's 3-D charts end at a round number above the largest, as its flat ones do)
ROWS_3D = [[None, "Free", "Paid"], ["2016", 27.0, 25.0], ["2017", 13.0, 15.0], ["2018", 10.0, 37.0],
           ["2019", 33.0, 20.0]]
# a 3-D column chart seen from 20 degrees up and turned 30 degrees, without perspective, its wall and floor filled
SCENE = (' dr3d:vrp="(15000 12000 26000)" dr3d:vpn="(0.469846310392954 0.342020143325669 0.813797681349374)" '
         'dr3d:vup="(-0.171010071662834 0.939692620785908 -0.296198132726024)" dr3d:projection="parallel" '
         'dr3d:shade-mode="flat" dr3d:lighting-mode="true"')
THREE_D = fodp.chart_object(
    (1.5, 2, 24, 12), "bar",
    fodp.chart_style("axis", chart=LABELS)
    + fodp.chart_style("plot", chart='chart:three-dimensional="true" chart:right-angled-axes="true"')
    + fodp.chart_style("wall", graphic='draw:fill="solid" draw:fill-color="#ffffcc"')
    + fodp.chart_style("floor", graphic='draw:fill="solid" draw:fill-color="#996633"')
    + fodp.chart_style("first", graphic='draw:fill="solid" draw:fill-color="#2a6099"')
    + fodp.chart_style("second", graphic='draw:fill="solid" draw:fill-color="#579d1c"'),
    axes("axis", "axis") + TWO + '<chart:wall chart:style-name="wall"/><chart:floor chart:style-name="floor"/>',
    ROWS_3D, plot_style="plot", plot_extra=SCENE)
PAGES = [("gradients", GRADIENTS), ("hatches", HATCHES), ("pictures", PICTURES), ("three-d", THREE_D)]


def document():
    return fodp.document([fodp.page(n, content) for n, (_, content) in enumerate(PAGES, 1)], fodp.page_style())


def chart_on(deck, name):
    return deck.dudeze[[page[0] for page in PAGES].index(name)].shapes[0]


def argb(held):
    return held.color.to_argb() & 0xFFFFFFFF


def gradient(fill):
    g = fill.gradient_format
    return (g.gradient_shape, [(round(s.position, 3), argb(s.color)) for s in g.gradient_stops])


def pattern(fill):
    p = fill.pattern_format
    return (p.pattern_style, argb(p.fore_color), argb(p.back_color))


def kind(fill):
    return fill.fill_type


# (page, what is looked at, what the file says it is)
CASES = [
    ("gradients", lambda c: kind(c.fill_format), FillType.GRADIENT),
    ("gradients", lambda c: gradient(c.fill_format), (dudeze.GradientShape.LINEAR, [(0, 0xFF729FCF), (1, 0xFFFFFFFF)])),
    ("gradients", lambda c: round(c.fill_format.gradient_format.linear_gradient_angle), 90),
    ("gradients", lambda c: gradient(c.plot_area.format.fill), (dudeze.GradientShape.RADIAL,
                                                                [(0, 0xFFFFFFFF), (1, 0xFF2A6099)])),
    ("gradients", lambda c: gradient(c.chart_data.series[0].format.fill),
     (dudeze.GradientShape.LINEAR, [(0, 0xFFFFD320), (1, 0xFFC9211E)])),
    ("gradients", lambda c: kind(c.chart_data.series[1].format.fill), FillType.SOLID),
    ("hatches", lambda c: pattern(c.chart_data.series[0].format.fill)[1:], (0xFF000000, 0xFFFF8000)),
    ("pictures", lambda c: kind(c.fill_format), FillType.PICTURE),
    ("pictures", lambda c: c.fill_format.picture_fill_format.picture_fill_mode, dudeze.PictureFillMode.STRETCH),
    ("pictures", lambda c: kind(c.chart_data.series[0].format.fill), FillType.PICTURE),
    ("pictures", lambda c: kind(c.chart_data.series[1].format.fill), FillType.SOLID),
    ("three-d", lambda c: c.type, CHARTS.ChartType.CLUSTERED_COLUMN_3D),
    ("three-d", lambda c: (c.rotation_3d.rotation_x, c.rotation_3d.rotation_y, c.rotation_3d.right_angle_axes),
     (20, 30, True)),
    ("three-d", lambda c: [argb(wall.format.fill.solid_fill_color) for wall in (c.back_wall, c.side_wall, c.floor)],
     [0xFFFFFFCC, 0xFFFFFFCC, 0xFF996633]),
]


class ReadTest(velmora_support.LiveHandlesTestCase):
    """The fills read, and kept by a save as PPTX, ODP and flat ODP read back."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.decks = {"read": dudeze.Presentation(io.BytesIO(document().encode()))}
        for name, save_format in (("pptx", export.SaveFormat.PPTX), ("odp", export.SaveFormat.ODP),
                                  ("fodp", export.SaveFormat.FODP)):
            stream = io.BytesIO()
            cls.decks["read"].save(stream, save_format)
            cls.decks[name] = dudeze.Presentation(io.BytesIO(stream.getvalue()))

    @classmethod
    def tearDownClass(cls):
        del cls.decks
        super().tearDownClass()

    def test_charts_hold_their_fills(self):
        for name, deck in self.decks.items():
            for n, (page, look, expected) in enumerate(CASES):
                with self.subTest(deck=name, n=n, page=page):
                    self.assertEqual(look(chart_on(deck, page)), expected)


def share_near(pixels, colour, by=24):
    """The share of a picture's pixels (width, height, RGB bytes) within `by` of `colour` (r, g, b) in every channel."""
    width, height, data = pixels
    near = sum(all(abs(data[at + c] - colour[c]) <= by for c in range(3)) for at in range(0, len(data), 3))
    return near / (width * height)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LibreOfficeDrawsItTest(office_support.DrawnFlatDocumentTestCase):
    """LibreOffice's PDF of the document against velmora's thumbnails of it.
    LibreOffice reads a chart's fill images from the object's folder of a
    package alone: the pictures are compared in velmora's ODP save."""
    PREFIX = "velmora-odp-chart-fills-"
    document = staticmethod(document)

    def test_pages_drawn_alike(self):
        self.assert_pages_alike(["gradients", "hatches"])

    def test_pictures_drawn_alike_in_the_odp_save(self):
        saved = self.saved_by_velmora("saved.odp", export.SaveFormat.ODP)
        pdf, = office_support.convert(saved)
        page = [name for name, _ in PAGES].index("pictures") + 1
        self.assertLess(office_support.share_off(*office_support.cropped_alike(
            office_support.page_pixels(pdf, page, self.DPI), self.thumbnails[page - 1])), self.SHARE)

    def test_three_d_walls_and_floor_drawn_in_their_fills(self):
        drawn = self.thumbnails[[name for name, _ in PAGES].index("three-d")]
        for colour in ((0xFF, 0xFF, 0xCC), (0x99, 0x66, 0x33)):
            with self.subTest(colour=colour):
                self.assertGreater(share_near(drawn, colour), 0.01)


if __name__ == "__main__":
    unittest.main()
