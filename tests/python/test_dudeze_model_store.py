"""What a loaded deck keeps in its objects: a text format keeps only what is
set away from "not defined" and reads the rest as before; a chart point makes
its value objects when each is first read, and reads them as a point that made
them up front did (one value object behind `value` and `y_value`, the same
object on every read)."""
import math
import unittest

import velmora_support
from dudeze_generic_support import handle_of
from pptx_dml_support import loaded, saved
from velmora import dudeze

charts = dudeze.charts
NB = dudeze.NullableBool
control = velmora_support.standin()


def last_shape(deck):
    shapes = deck.dudeze[0].shapes
    return shapes[len(shapes) - 1]


def stored(wrapper):
    """The values the object behind `wrapper` keeps itself."""
    return control.gen_stored_properties(handle_of(wrapper))


def text_deck():
    deck = dudeze.Presentation()
    shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 100)
    shape.text_frame.text = "plain\rbold"
    shape.text_frame.paragraphs[1].portions[0].portion_format.font_bold = NB.TRUE
    return deck


# (what, the format of the first shape's text frame, its "not defined" reads, a value set and one read back)
FORMATS = [
    ("portion", lambda frame: frame.paragraphs[0].portions[0].portion_format,
     {"font_bold": NB.NOT_DEFINED, "font_italic": NB.NOT_DEFINED, "kumimoji": NB.NOT_DEFINED,
      "font_underline": dudeze.TextUnderlineType.NOT_DEFINED, "font_height": math.nan, "spacing": math.nan,
      "latin_font": None, "symbol_font": None}, ("font_italic", NB.TRUE)),
    ("paragraph", lambda frame: frame.paragraphs[0].paragraph_format,
     {"right_to_left": NB.NOT_DEFINED, "space_before": math.nan, "indent": math.nan, "depth": -1,
      "font_alignment": dudeze.FontAlignment.DEFAULT}, ("space_before", 6.0)),
    ("text frame", lambda frame: frame.text_frame_format,
     {"wrap_text": NB.NOT_DEFINED, "margin_top": math.nan, "column_count": -1,
      "anchoring_type": dudeze.TextAnchorType.NOT_DEFINED}, ("margin_top", 3.0)),
]


class TextFormatStoreTest(unittest.TestCase):
    def same(self, got, want):
        if isinstance(want, float) and math.isnan(want):
            self.assertTrue(math.isnan(got), got)
        else:
            self.assertEqual(got, want)

    def test_a_format_keeps_only_what_is_defined(self):
        fresh = text_deck()
        back = loaded(saved(fresh))
        for deck in (fresh, back):
            frame = last_shape(deck).text_frame
            for what, format_of, reads, (name, value) in FORMATS:
                with self.subTest(what, loaded=deck is back):
                    target = format_of(frame)
                    self.assertEqual(stored(target), 0)
                    for attribute, want in reads.items():
                        self.same(getattr(target, attribute), want)
                    default = getattr(target, name)
                    setattr(target, name, value)
                    self.assertEqual((getattr(target, name), stored(target)), (value, 1))
                    setattr(target, name, default)  # set back: kept by nobody
                    self.same(getattr(target, name), default)
                    self.assertEqual(stored(target), 0)
                    del target
            bold = frame.paragraphs[1].portions[0].portion_format
            self.assertEqual((bold.font_bold, stored(bold)), (NB.TRUE, 1))
            del frame, bold
        # what was set away from "not defined" is saved, what was set back is not
        again = last_shape(loaded(saved(back))).text_frame
        self.assertEqual(again.paragraphs[1].portions[0].portion_format.font_bold, NB.TRUE)
        self.assertEqual(again.paragraphs[0].portions[0].portion_format.font_italic, NB.NOT_DEFINED)
        self.assertTrue(math.isnan(again.paragraphs[0].paragraph_format.space_before))


def chart_deck(points):
    """A deck of one column chart with a fourth series of `points` literal points."""
    deck = dudeze.Presentation()
    chart = deck.dudeze[0].shapes.add_chart(charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
    series = chart.chart_data.series.add("Fixed", charts.ChartType.CLUSTERED_COLUMN)
    for i in range(points):
        series.data_points.add_data_point_for_bar_series(float(i + 1))
    return saved(deck)


def made_loading(data):
    before = control.gen_objects_made()
    deck = loaded(data)
    return control.gen_objects_made() - before, deck


class ChartPointStoreTest(unittest.TestCase):
    def test_a_loaded_point_makes_only_the_values_it_reads(self):
        few, _ = made_loading(chart_deck(20))
        many, deck = made_loading(chart_deck(60))
        self.assertLessEqual((many - few) / 40.0, 2.0)  # the point and its value
        points = last_shape(deck).chart_data.series[3].data_points
        self.assertEqual(len(points), 60)
        point = points[4]
        self.assertEqual(point.value.data, 5.0)
        # one value behind both names: a change through one reads through the other
        point.y_value.data = 8.5
        self.assertEqual((point.value.data, point.y_value.data), (8.5, 8.5))
        self.assertEqual(saved_points(deck)[4], 8.5)

    def test_values_read_as_a_new_point_made_them(self):
        built = dudeze.Presentation()
        chart = built.dudeze[0].shapes.add_chart(charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
        new = chart.chart_data.series[0].data_points[0]
        old = last_shape(loaded(saved(built))).chart_data.series[0].data_points[0]

        def reads(point):
            values = [getattr(point, name) for name in ("x_value", "bubble_size", "size_value", "color_value")]
            bars = point.error_bars_custom_values
            values += [getattr(bars, side) for side in ("x_minus", "x_plus", "y_minus", "y_plus")]
            return [(type(v).__name__, v.data_source_type, v.data) for v in values]

        literal = charts.DataSourceType.DOUBLE_LITERALS
        self.assertEqual(reads(old), reads(new))
        self.assertEqual({r[1] for r in reads(new)}, {literal})
        for point in (new, old):
            with self.subTest(loaded=point is old):
                # each read gives the object the first one made
                point.x_value.data = 3.0
                point.error_bars_custom_values.y_plus.data = 2.0
                point.size_value.data = 4.0
                self.assertEqual((point.x_value.data, point.error_bars_custom_values.y_plus.data,
                                  point.size_value.data), (3.0, 2.0, 4.0))
                self.assertIsNotNone(point.data_point_levels)
                del point


def saved_points(deck):
    """The fourth series' values as the deck saves and loads them."""
    back = loaded(saved(deck))
    return [p.value.data for p in last_shape(back).chart_data.series[3].data_points]


if __name__ == "__main__":
    unittest.main()
