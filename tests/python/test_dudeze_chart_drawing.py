"""How a chart's axes are drawn: major and minor gridlines in their line's
colour, width and dash (and a new chart's answering as it is drawn), axis
lines in their own colour or the default chart style's, bars
whose value axis is the vertical slot whichever way they lie, a date axis
that places its points by date and labels its major unit in its number
format, category labels turned where they do not fit side by side or
where the axis turns them, and bars as wide as their group's gap and overlap
leave them; checked against LibreOffice's pictures and words
of the same files."""
import collections
import io
import os
import tempfile
import unittest
import xml.etree.ElementTree as ET

import dudeze_colors_tables as colours
import image_support
import office_support
import pptx_producer_support as producer
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import chart_deck, parts_of
from velmora import dudeze, mirotal

C = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
CHART_NS = ('xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" '
            'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
ACCENT1 = (0x44, 0x72, 0xC4)
MAGENTA = (0xFF, 0x00, 0xFF)
SERIAL_2024 = 45292  # 2024-01-01


def cache(values, numeric, code="General"):
    points = "".join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % (i, v) for i, v in enumerate(values))
    if numeric:
        return '<c:numCache><c:formatCode>%s</c:formatCode><c:ptCount val="%d"/>%s</c:numCache>' % (
            code, len(values), points)
    return '<c:strCache><c:ptCount val="%d"/>%s</c:strCache>' % (len(values), points)


def chart_part(categories, values, bar_dir="col", date_code=None, category_axis="", value_axis="", title=None,
               date_units=""):
    """A chart part of one series of bars: its categories (date serials in
    `date_code` when given, on a c:dateAx with `date_units` after its
    c:crossAx), what the category and value axes hold after their c:axPos,
    and a title."""
    last = len(values) + 1
    cats = ('<c:numRef><c:f>Sheet1!$A$2:$A$%d</c:f>%s</c:numRef>' % (last, cache(categories, True, date_code))
            if date_code else '<c:strRef><c:f>Sheet1!$A$2:$A$%d</c:f>%s</c:strRef>' % (last, cache(categories, False)))
    series = ('<c:ser><c:idx val="0"/><c:order val="0"/><c:tx><c:strRef><c:f>Sheet1!$B$1</c:f>%s</c:strRef></c:tx>'
              '<c:spPr><a:solidFill><a:srgbClr val="4472C4"/></a:solidFill></c:spPr>'
              '<c:invertIfNegative val="0"/><c:cat>%s</c:cat><c:val><c:numRef><c:f>Sheet1!$B$2:$B$%d</c:f>%s'
              '</c:numRef></c:val></c:ser>' % (cache(["S1"], False), cats, last, cache(values, True)))
    kind = "c:dateAx" if date_code else "c:catAx"
    titled = ('<c:title><c:tx><c:rich><a:bodyPr/><a:p><a:r><a:t>%s</a:t></a:r></a:p></c:rich></c:tx>'
              '<c:overlay val="0"/></c:title><c:autoTitleDeleted val="0"/>' % title if title else
              '<c:autoTitleDeleted val="1"/>')
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<c:chartSpace %s><c:roundedCorners val="0"/>'
            '<c:chart>%s<c:plotArea><c:layout/><c:barChart><c:barDir val="%s"/><c:grouping val="clustered"/>'
            '<c:varyColors val="0"/>%s<c:gapWidth val="50"/><c:axId val="1"/><c:axId val="2"/></c:barChart>'
            '<%s><c:axId val="1"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="%s"/>%s<c:crossAx val="2"/>%s</%s><c:valAx><c:axId val="2"/><c:scaling>'
            '<c:orientation val="minMax"/><c:max val="5"/><c:min val="0"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="%s"/>%s<c:crossAx val="1"/><c:crossBetween val="between"/><c:majorUnit val="1"/>'
            '<c:minorUnit val="0.5"/></c:valAx></c:plotArea><c:plotVisOnly val="1"/></c:chart></c:chartSpace>'
            % (CHART_NS, titled, bar_dir, series, kind, "l" if bar_dir == "bar" else "b", category_axis, date_units, kind,
               "b" if bar_dir == "bar" else "l", value_axis))


def deck(part, frame=(0, 0, 720, 540)):
    """A one-slide package whose slide is a chart of that part in `frame` (points)."""
    return chart_deck(part, frame)


def drawn(data):
    return image_support.rgb_rows(picture(loaded(data).dudeze[0]))


def near(c, target, by=40):
    return all(abs(a - b) <= by for a, b in zip(c, target))


def magentaish(c):
    return c[0] - c[1] > 80 and c[2] - c[1] > 80  # the magenta lines, anti-aliased too


def inked(c):
    return max(c) < 200 and max(c) - min(c) < 40  # text: dark grey or black


def runs(flags):
    """The (start, end) of each run of true flags."""
    out, start = [], None
    for i, f in enumerate(list(flags) + [False]):
        if f and start is None:
            start = i
        elif not f and start is not None:
            out.append((start, i - 1))
            start = None
    return out


def bar_centres(rows, y):
    """The centres along row y of the runs of the first accent's colour."""
    return [(a + b) / 2 for a, b in runs(near(c, ACCENT1, 8) for c in rows[y]) if b - a >= 1]


THREE = (["A", "B", "C"], [2, 3, 4])
GREY_GRID = ('<c:majorGridlines><c:spPr><a:ln w="9525"><a:solidFill><a:srgbClr val="D9D9D9"/></a:solidFill></a:ln>'
             '</c:spPr></c:majorGridlines>')
MAGENTA_LINE = '<a:ln w="%d"><a:solidFill><a:srgbClr val="FF00FF"/></a:solidFill>%s</a:ln>'


def minor_lines_and_bars(rows, upright):
    """The magenta lines past the bars' ends (columns: in the plot's top tenth; bars: its right tenth) and the
    bars' centres across."""
    height, width = len(rows), len(rows[0])
    if upright:
        lines = runs(sum(magentaish(row[x]) for row in rows[20:60]) > 30 for x in range(width))
        return lines, bar_centres(rows, int(height * 0.89))
    lines = runs(sum(magentaish(c) for c in row[int(width * 0.85):int(width * 0.95)]) > 30 for row in rows)
    return lines, [(a + b) / 2 for a, b in runs(near(row[int(width * 0.3)], ACCENT1, 40) for row in rows)]


class GridlineTest(velmora_support.LiveHandlesTestCase):
    def grey_rows(self, rows, x):
        """The rows of the runs of gridline grey down column x above the axis."""
        return runs(max(c) - min(c) < 12 and 150 < c[0] < 250 for c in (row[x] for row in rows[:505]))

    def test_minor_gridlines_are_drawn_between_the_major_ones(self):
        cases = {  # value axis gridlines -> the lines drawn above the axis (0.5 to 5, every 0.5)
            "major": ("<c:majorGridlines/>", 5),
            "minor": ("<c:minorGridlines/>", 5),
            "both": ("<c:majorGridlines/><c:minorGridlines/>", 10),
            "none": ("", 0),
        }
        for name, (grid, count) in cases.items():
            with self.subTest(name):
                rows = drawn(deck(chart_part(*THREE, value_axis=grid)))
                # left of the first bar, inside the plot
                first = min(x for x in range(720) if near(rows[300][x], ACCENT1, 8))
                self.assertEqual(len(self.grey_rows(rows, first - 20)), count)

    def test_gridlines_in_their_lines_width_and_dash(self):
        for name, (line, thick, dashed) in {
                "thin solid": (MAGENTA_LINE % (9525, ""), (1, 2), False),
                "thick solid": (MAGENTA_LINE % (50800, ""), (3, 5), False),
                "thick dashed": (MAGENTA_LINE % (38100, '<a:prstDash val="dash"/>'), (2, 4), True)}.items():
            for kind in ("major", "minor"):
                with self.subTest(name, kind=kind):
                    grid = "<c:%sGridlines><c:spPr>%s</c:spPr></c:%sGridlines>" % (kind, line, kind)
                    rows = drawn(deck(chart_part(*THREE, value_axis=grid)))
                    first = min(x for x in range(720) if near(rows[300][x], ACCENT1, 8))
                    # the nearest column left of the first bar that a dash crosses
                    x = next(x for x in range(first - 2, 0, -1) if any(magentaish(row[x]) for row in rows[:505]))
                    down = runs(magentaish(row[x]) for row in rows[:505])
                    self.assertTrue(down)
                    self.assertTrue(all(thick[0] <= b - a + 1 <= thick[1] for a, b in down), down)
                    y = (down[0][0] + down[0][1]) // 2
                    along = runs(magentaish(c) for c in rows[y][:first - 2])
                    self.assertEqual(len(along) > 3, dashed, along)

    def test_category_axis_gridlines_between_the_categories(self):
        grid = "<c:majorGridlines><c:spPr>%s</c:spPr></c:majorGridlines>" % (MAGENTA_LINE % (19050, ""))
        for bar_dir in ("col", "bar"):
            with self.subTest(bar_dir):
                rows = drawn(deck(chart_part(*THREE, bar_dir=bar_dir, category_axis=grid)))
                if bar_dir == "col":
                    lines = runs(sum(magentaish(row[x]) for row in rows[60:480]) > 300 for x in range(720))
                    centres = bar_centres(rows, 480)
                else:
                    lines = runs(sum(magentaish(c) for c in row[60:700]) > 400 for row in rows)
                    centres = [(a + b) / 2 for a, b in runs(near(row[300], ACCENT1, 8) for row in rows)]
                # four lines: the plot's two edges and one between each two categories
                self.assertEqual(len(lines), 4, lines)
                middles = [(a + b) / 2 for a, b in lines]
                for i, centre in enumerate(sorted(centres)):
                    self.assertLess(middles[i], centre)
                    self.assertLess(centre, middles[i + 1])

    def test_category_axis_minor_gridlines_through_the_categories(self):
        # one through each category's middle, behind the bars, as LibreOffice draws them
        grid = "<c:minorGridlines><c:spPr>%s</c:spPr></c:minorGridlines>" % (MAGENTA_LINE % (19050, ""))
        for bar_dir in ("col", "bar"):
            with self.subTest(bar_dir):
                rows = drawn(deck(chart_part(*THREE, bar_dir=bar_dir, category_axis=grid)))
                lines, centres = minor_lines_and_bars(rows, bar_dir == "col")
                self.assertEqual(len(lines), 3, lines)
                for (a, b), centre in zip(lines, sorted(centres)):
                    self.assertLess(abs((a + b) / 2 - centre), 2, (lines, centres))

    def test_a_new_charts_gridlines_answer_as_drawn_and_saved(self):
        for type_name, across in (("CLUSTERED_COLUMN", True), ("CLUSTERED_BAR", False), ("LINE", True)):
            with self.subTest(type_name):
                p = dudeze.Presentation()
                chart = p.dudeze[0].shapes.add_chart(getattr(dudeze.charts.ChartType, type_name), 0, 0, 720, 540)
                chart.has_legend = False
                rows = image_support.rgb_rows(picture(p.dudeze[0]))
                axes = chart.axes
                answered = [(axis.show_major_grid_lines, axis.show_minor_grid_lines)
                            for axis in (axes.vertical_axis, axes.horizontal_axis)]
                self.assertEqual(answered, [(True, False), (False, False)])
                value_axis = ET.fromstring(next(v for k, v in parts_of(saved(p)).items()
                                                if k.startswith("ppt/charts/chart"))).find(
                    C + "chart/" + C + "plotArea/" + C + "valAx")
                self.assertIsNotNone(value_axis.find(C + "majorGridlines"))
                # the grey lines cross the value axis: rows across a column chart, columns across a bar chart (bare
                # gridlines, the default chart style's: text 1 at a 75% tint, half a point wide)
                grey = lambda c: max(c) - min(c) < 12 and 120 < c[0] < 230
                if across:
                    lines = runs(sum(grey(c) for c in row[100:600]) > 150 for row in rows)
                else:
                    lines = runs(sum(grey(row[x]) for row in rows[60:440]) > 150 for x in range(720))
                self.assertGreaterEqual(len(lines), 4)
                del axes, chart, p

    def test_every_new_charts_saved_gridlines_are_what_its_axes_answer(self):
        # written before the axes are asked: asking makes no axis the writer would not have
        grids = lambda axis: (axis.find(C + "majorGridlines") is not None, axis.find(C + "minorGridlines") is not None)
        types = [name for name in dir(dudeze.charts.ChartType) if name.isupper()]
        for type_name in types:
            p = dudeze.Presentation()
            chart = p.dudeze[0].shapes.add_chart(getattr(dudeze.charts.ChartType, type_name), 0, 0, 720, 540)
            part = next((v for k, v in parts_of(saved(p)).items() if k.startswith("ppt/charts/chart") and
                         "chartEx" not in k), None)
            plot = ET.fromstring(part).find(C + "chart/" + C + "plotArea") if part else None
            written = [grids(axis) for axis in plot if axis.tag.endswith("Ax")] if plot is not None else []
            if not written:
                continue  # a pie's or a chartex part's
            with self.subTest(type_name):
                axes = chart.axes
                # (a stock chart's prices beside its volumes on the second pair: its value axis, then its categories')
                third = [axes.series_axis] if len(written) == 3 else [axes.secondary_vertical_axis,
                                                                      axes.secondary_horizontal_axis]
                slots = ([axes.horizontal_axis, axes.vertical_axis] + third)[:len(written)]
                self.assertEqual(written, [(a.show_major_grid_lines, a.show_minor_grid_lines) for a in slots])
                self.assertEqual(written[:2], [(False, False), (True, False)])
                del axes, slots
            del chart, p

    def test_a_bar_charts_value_axis_is_its_vertical_slot(self):
        grid = "<c:majorGridlines><c:spPr>%s</c:spPr></c:majorGridlines>" % (MAGENTA_LINE % (19050, ""))
        data = deck(chart_part(*THREE, bar_dir="bar", value_axis=grid))
        for what, source in (("read", data), ("saved and read", saved(loaded(data)))):
            with self.subTest(what):
                p = loaded(source)
                self.assertTrue(p.dudeze[0].shapes[0].axes.vertical_axis.show_major_grid_lines)
                rows = image_support.rgb_rows(picture(p.dudeze[0]))
                # six magenta lines up the plot (0 to 5), the last bar's 4 reaching the fifth
                across = [x for x in range(720) if sum(magentaish(row[x]) for row in rows[100:440]) > 100]
                lines = runs(x in across for x in range(720))
                self.assertEqual(len(lines), 6, lines)
                top_bar = next(y for y in range(540) if near(rows[y][lines[0][1] + 3], ACCENT1, 8))
                end = max(x for x in range(720) if near(rows[top_bar + 2][x], ACCENT1, 8))
                self.assertLessEqual(abs(end - lines[4][0]), 2)
                del p


# Days: the first of January, its second, tenth and thirty-first; the major
# unit a week, the labels "d mmm". Months: the fifteenth of January, of
# February and of June, the labels "mmm yy" every month.
DAYS = [SERIAL_2024, SERIAL_2024 + 1, SERIAL_2024 + 9, SERIAL_2024 + 30]
MONTHS = [SERIAL_2024 + 14, SERIAL_2024 + 45, SERIAL_2024 + 166]
DATE_AXES = {
    "days": (DAYS, "d mmm", '<c:numFmt formatCode="d mmm" sourceLinked="0"/>',
             '<c:baseTimeUnit val="days"/><c:majorUnit val="7"/><c:majorTimeUnit val="days"/>',
             [0, 1, 9, 30], 31, ["1 Jan", "8 Jan", "15 Jan", "22 Jan", "29 Jan"]),
    "months": (MONTHS, "mmm yy", '<c:numFmt formatCode="mmm yy" sourceLinked="1"/>',
               '<c:baseTimeUnit val="months"/><c:majorUnit val="1"/><c:majorTimeUnit val="months"/>',
               [0, 1, 5], 6, ["Jan 24", "Feb 24", "Mar 24", "Apr 24", "May 24", "Jun 24"]),
}


def date_deck(name):
    dates, code, number_format, units, _, _, _ = DATE_AXES[name]
    axis = '%s<c:majorTickMark val="out"/><c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/>' % number_format
    return deck(chart_part(dates, [4] * len(dates), date_code=code, category_axis=axis, value_axis=GREY_GRID,
                           date_units='<c:auto val="0"/><c:lblOffset val="100"/>' + units))


LONG_NAMES = ["Northwesternmost%d" % i for i in range(1, 7)]
TURNS = {  # the category axis' text body -> the angle its labels are drawn at
    "automatic": ("", 45),
    "turned up a quarter": ('<c:txPr><a:bodyPr rot="-5400000" vert="horz"/><a:lstStyle/><a:p><a:pPr><a:defRPr/>'
                            '</a:pPr><a:endParaRPr lang="en-US"/></a:p></c:txPr>', 90),
    "level": ('<c:txPr><a:bodyPr rot="0" vert="horz"/><a:lstStyle/><a:p><a:pPr><a:defRPr/></a:pPr>'
              '<a:endParaRPr lang="en-US"/></a:p></c:txPr>', 0),
}
LONG_TITLE = "The quarterly figures of every northwestern region, set beside the targets each office agreed"


def label_deck(turn):
    return deck(chart_part(LONG_NAMES, [1, 2, 3, 4, 3, 2], category_axis=TURNS[turn][0], title=LONG_TITLE,
                           value_axis=GREY_GRID),
                frame=(0, 0, 480, 360))


class DateAxisTest(velmora_support.LiveHandlesTestCase):
    def test_points_are_placed_by_their_dates(self):
        for name, (_, _, _, _, slots, count, _) in DATE_AXES.items():
            data = date_deck(name)
            for what, source in (("read", data), ("saved and read", saved(loaded(data)))):
                with self.subTest(name, what=what):
                    p = loaded(source)
                    axis = p.dudeze[0].shapes[0].axes.horizontal_axis
                    self.assertEqual(axis.category_axis_type, dudeze.charts.CategoryAxisType.DATE)
                    self.assertEqual(axis.base_unit_scale, getattr(dudeze.charts.TimeUnitType, name.upper()))
                    del axis
                    centres = bar_centres(image_support.rgb_rows(picture(p.dudeze[0])), 400)
                    del p
                    self.assertEqual(len(centres), len(slots), centres)
                    # the gaps between the bars as between their dates, in the axis' base unit
                    pitch = (centres[-1] - centres[0]) / (slots[-1] - slots[0])
                    for centre, slot in zip(centres, slots):
                        self.assertLessEqual(abs(centre - centres[0] - pitch * slot), 1.5, (centres, slots))
                    # the plot holds every slot from the first date to the last
                    self.assertLess(pitch * count, 720)
                    self.assertGreater(pitch * count, 500)


def label_depth(rows, width=480):
    """How far the text under the bars reaches below their bottom (rows of a
    chart `width` wide at the page's top left)."""
    bottom = max(y for y, row in enumerate(rows) if any(near(c, ACCENT1, 30) for c in row[:width]))
    ink = [y for y in range(bottom + 2, len(rows)) if any(inked(c) for c in rows[y][:width])]
    return max(ink) - bottom if ink else 0


class TurnedLabelTest(velmora_support.LiveHandlesTestCase):
    def test_labels_that_do_not_fit_are_turned(self):
        # labels some 105 points long: turned, as deep as they lie across; level, a line or two
        for turn, (_, angle) in TURNS.items():
            with self.subTest(turn):
                depth = label_depth(drawn(label_deck(turn)))
                if angle == 90:
                    self.assertGreater(depth, 95)
                elif angle:
                    self.assertGreater(depth, 65)
                    self.assertLess(depth, 95)
                else:
                    self.assertLess(depth, 40)

    def test_a_long_title_wraps_within_the_chart(self):
        # wrapped to 80 % of the chart's width, centred: no ink in its outer tenths
        rows = drawn(label_deck("automatic"))
        title = [y for y in range(0, 80) if any(inked(c) for c in rows[y][:480])]
        lines = runs(y in title for y in range(80))
        self.assertEqual(len(lines), 3, lines)
        self.assertFalse(any(inked(c) for row in rows[:80] for c in row[:44] + row[436:480]))


# name -> (the group's c:gapWidth and c:overlap, none where the file leaves it out)
SPACINGS = {"default": (None, None), "narrow gap": (50, None), "overlapping": (300, 50), "apart": (100, -50)}


def spacing_deck(gap, overlap):
    """Columns of two series (the second magenta) over three categories, the group's gap and overlap as given."""
    second = ('<c:ser><c:idx val="1"/><c:order val="1"/><c:spPr><a:solidFill><a:srgbClr val="FF00FF"/></a:solidFill>'
              '</c:spPr><c:invertIfNegative val="0"/><c:val><c:numRef><c:f>Sheet1!$C$2:$C$4</c:f>%s</c:numRef>'
              '</c:val></c:ser>' % cache([4, 4, 4], True))
    part = chart_part(*THREE).replace("</c:ser>", "</c:ser>" + second, 1)
    spacing = "" if gap is None else '<c:gapWidth val="%d"/>' % gap
    spacing += "" if overlap is None else '<c:overlap val="%d"/>' % overlap
    return deck(part.replace('<c:gapWidth val="50"/>', spacing))


def cluster_shares(rows, y):
    """Along row y: the width of a category's two bars (first to second) and of the second, as shares of a
    category's width (measured from one category's first bar to the next's)."""
    first = runs(near(c, ACCENT1, 8) for c in rows[y])
    second = runs(near(c, MAGENTA, 8) for c in rows[y])
    band = first[1][0] - first[0][0]
    return (second[0][1] + 1 - first[0][0]) / band, (second[0][1] + 1 - second[0][0]) / band


def expected_shares(gap, overlap):
    gap, overlap = (150 if gap is None else gap) / 100, (overlap or 0) / 100
    slot = 2 - overlap + gap  # bar widths a category takes
    return (2 - overlap) / slot, 1 / slot


# the value axis' top (its major unit automatic) -> the labels LibreOffice draws: ten steps at the most
AUTOMATIC_UNITS = {5: ["0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"], 7: [str(v) for v in range(8)],
                   20: [str(v) for v in range(0, 21, 2)]}


def unit_deck(top):
    part = chart_part(*THREE).replace('<c:majorUnit val="1"/><c:minorUnit val="0.5"/>', "")
    return deck(part.replace('<c:max val="5"/>', '<c:max val="%d"/>' % top))


# the value axis' tick marks as the file holds them (None: left out) -> the ticks left and right
# of its line above its 0: (major ones, minor ones) on either side
TICKS = {"left out": (None, None, (5, 5), (5, 5)), "crossing": ("cross", "cross", (5, 5), (5, 5)),
         "inside": ("in", "in", (0, 0), (5, 5)), "none": ("none", "none", (0, 0), (0, 0))}


def tick_counts(rows, first):
    """The major and minor ticks left and right of the value axis' line (the greyest column left of the first
    bar): major ones reach 4 points from it, minor ones 2."""
    grey = lambda c: max(c) - min(c) < 12 and 150 < c[0] < 250
    line = max(range(first), key=lambda x: sum(grey(row[x]) for row in rows))
    def count(dx):
        return len(runs(grey(row[line + dx]) for row in rows[:505]))
    left, right = (count(-4), count(-2) - count(-4)), (count(4), count(2) - count(4))
    return left, right


class BarSpacingTest(velmora_support.LiveHandlesTestCase):
    def test_value_axis_ticks_as_the_file_holds_them(self):
        # those a file leaves out cross the axis, the schema's default, as LibreOffice draws them
        for name, (major, minor, left, right) in TICKS.items():
            with self.subTest(name):
                marks = "".join('<c:%sTickMark val="%s"/>' % (kind, mark)
                                for kind, mark in (("major", major), ("minor", minor)) if mark)
                rows = drawn(deck(chart_part(*THREE, value_axis=marks)))
                first = min(x for x in range(720) if near(rows[300][x], ACCENT1, 8))
                self.assertEqual(tick_counts(rows, first), (left, right))

    def test_bars_take_their_groups_gap_and_overlap(self):
        # each category: its bars and a gap of gapWidth % of a bar, neighbours overlapping by overlap %
        for name, (gap, overlap) in SPACINGS.items():
            with self.subTest(name):
                rows = drawn(spacing_deck(gap, overlap))
                got = cluster_shares(rows, 480)
                for a, b in zip(got, expected_shares(gap, overlap)):
                    self.assertAlmostEqual(a, b, delta=0.01, msg=got)


# Axis lines: (what both axes hold after their tick marks, the theme's text 1
# colour, the colour the lines are drawn in or None). A line a file leaves out
# is the default chart style's, text 1 at a 75% tint (as LibreOffice draws it,
# from the theme's first line).
_AXIS_MARKS = '<c:majorTickMark val="out"/><c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/>'
AXIS_LINES = {
    "none of its own": ("", "000000", (0x8B, 0x8B, 0x8B)),
    "a dark blue text 1": ("", "1F3864", None),  # the reference's tint
    "its own": ("<c:spPr>%s</c:spPr>" % (MAGENTA_LINE % (9525, "")), "000000", MAGENTA),
    "its width alone": ('<c:spPr><a:ln w="28575"/></c:spPr>', "000000", (0x8B, 0x8B, 0x8B)),
    "no line": ("<c:spPr><a:ln><a:noFill/></a:ln></c:spPr>", "000000", None),
}
AXIS_FRAME, AXIS_SCALE = (0, 0, 240, 180), 3
# The value axis' gridlines beside magenta axis lines: (its c:majorGridlines, the colour they are drawn in). Where
# their line sets no colour, the default chart style's (as for an axis line), in the theme's first line's width.
GRIDLINES = {
    "bare": ("<c:majorGridlines/>", (0x8B, 0x8B, 0x8B)),
    "its width alone": ('<c:majorGridlines><c:spPr><a:ln w="28575"/></c:spPr></c:majorGridlines>', (0x8B, 0x8B, 0x8B)),
    "its own colour": ('<c:majorGridlines><c:spPr><a:ln><a:solidFill><a:srgbClr val="00FF00"/></a:solidFill></a:ln>'
                       '</c:spPr></c:majorGridlines>', (0x00, 0xFF, 0x00)),
}


def gridline_deck(name):
    return axis_deck(AXIS_LINES["its own"][0], "000000", GRIDLINES[name][0])


def axis_deck(line, text1, grid=""):
    """The chart of three bars on a slide of its size, both axes' lines `line`, the value axis' gridlines
    `grid`, the theme's text 1 colour `text1`."""
    part = chart_part(*THREE, category_axis=_AXIS_MARKS + line, value_axis=grid + _AXIS_MARKS + line)
    # on a slide of the chart's size
    return producer.edited(chart_deck(part, AXIS_FRAME), [producer.FORMATTED_THEME, (
        producer.THEME, '<a:dk1><a:srgbClr val="000000"/></a:dk1>', '<a:dk1><a:srgbClr val="%s"/></a:dk1>' % text1), (
        producer.PRESENTATION, '<p:sldSz cx="9144000" cy="6858000" type="screen4x3"/>',
        '<p:sldSz cx="%d" cy="%d"/>' % (AXIS_FRAME[2] * 12700, AXIS_FRAME[3] * 12700))])


def axis_colour(name):
    line, text1, colour = AXIS_LINES[name]
    if colour or "noFill" in line:
        return colour
    rgb = int(text1, 16)
    return colours.to_argb(colours.transformed(colours.from_rgb(rgb), [("TINT", 0.75)]))[1:]


def colour_counts(data):
    """How many pixels of RGB bytes are of each colour."""
    return collections.Counter(zip(data[0::3], data[1::3], data[2::3]))


def scaled_picture(data):
    """The pixels of velmora's picture of the deck's slide at AXIS_SCALE, by colour."""
    stream = io.BytesIO()
    loaded(data).dudeze[0].get_thumbnail(AXIS_SCALE, AXIS_SCALE).save(stream, mirotal.imaging.ImageFormat.png)
    _, _, rows = image_support.read_png(stream.getvalue())
    return collections.Counter(tuple(pixel[:3]) for row in rows for pixel in row)


class AxisLineTest(velmora_support.LiveHandlesTestCase):
    def test_axis_lines_in_their_own_colour_else_the_chart_styles(self):
        others = {(0x8B, 0x8B, 0x8B), (0xD9, 0xD9, 0xD9), MAGENTA}
        for name in AXIS_LINES:
            with self.subTest(name):
                counts = scaled_picture(axis_deck(*AXIS_LINES[name][:2]))
                colour = axis_colour(name)
                if colour:
                    self.assertGreater(counts[colour], 300)
                for other in others - {colour}:
                    self.assertLess(counts[other], 20, other)

    def test_gridlines_in_their_own_colour_else_the_chart_styles(self):
        for name, (_, colour) in GRIDLINES.items():
            with self.subTest(name):
                self.assertGreater(scaled_picture(gridline_deck(name))[colour], 1000)

    @unittest.skipUnless(office_support.OFFICE, office_support.WHY)
    def test_libreoffice_draws_them_alike(self):
        decks = dict({"axis %s" % name: axis_deck(*AXIS_LINES[name][:2]) for name in AXIS_LINES},
                     **{"gridlines %s" % name: gridline_deck(name) for name in GRIDLINES})
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for n, data in enumerate(decks.values()):
                paths.append(os.path.join(folder, "axis%d.pptx" % n))
                with open(paths[-1], "wb") as out:
                    out.write(data)
            pdfs = office_support.convert(*paths, folder=folder)
            for name, pdf in zip(decks, pdfs):
                with self.subTest(name):
                    counts = colour_counts(office_support.page_pixels(pdf, 1, 72 * AXIS_SCALE)[2])
                    kind, own = name.split(" ", 1)
                    colour = axis_colour(own) if kind == "axis" else GRIDLINES[own][1]
                    if colour:
                        self.assertGreater(counts[colour], 300 if kind == "axis" else 1000)
                    else:
                        self.assertLess(counts[(0x8B, 0x8B, 0x8B)], 20)


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeComparisonTest(office_support.ConvertedDecksTestCase):
    """The same files as LibreOffice draws them: the same label words on the
    date axes (where velmora's PDF has them), the bars at the same places."""
    DECKS = {"days": lambda: loaded(date_deck("days")), "months": lambda: loaded(date_deck("months")),
             "automatic": lambda: loaded(label_deck("automatic")),
             **{"spacing " + name: (lambda gap=gap, overlap=overlap: loaded(spacing_deck(gap, overlap)))
                for name, (gap, overlap) in SPACINGS.items()},
             **{"unit %d" % top: (lambda top=top: loaded(unit_deck(top))) for top in AUTOMATIC_UNITS},
             **{"minor " + bar_dir: (lambda bar_dir=bar_dir: loaded(deck(chart_part(
                 *THREE, bar_dir=bar_dir, category_axis="<c:minorGridlines><c:spPr>%s</c:spPr></c:minorGridlines>"
                 % (MAGENTA_LINE % (19050, "")))))) for bar_dir in ("col", "bar")}}
    VELMORA_PDF = True

    def test_date_labels_are_libreoffices(self):
        for name, (_, _, _, _, _, _, labels) in DATE_AXES.items():
            with self.subTest(name):
                office, ours = self.pdfs(name)
                # the value axis' 0 to 5 and the date labels
                words = sorted([str(v) for v in range(6)] + [w for label in labels for w in label.split()])
                for pdf in (office, ours):
                    self.assertEqual(office_support.page_words(pdf)[0], words, pdf)

    def test_bars_stand_where_libreoffice_places_them(self):
        for name in DATE_AXES:
            with self.subTest(name):
                office, ours = self.pdfs(name)
                centres = []
                for pdf in (office, ours):
                    width, height, data = office_support.page_pixels(pdf, 1, 72)
                    y = int(height * 0.74)
                    row = [tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                    centres.append([(a + b) / 2 for a, b in runs(near(c, ACCENT1, 40) for c in row) if b - a >= 1])
                self.assertEqual(len(centres[0]), len(centres[1]), centres)
                # the same relative places: the gaps in the same proportions
                span = [c[-1] - c[0] for c in centres]
                for a, b in zip(centres[0], centres[1]):
                    self.assertLess(abs((a - centres[0][0]) / span[0] - (b - centres[1][0]) / span[1]), 0.03, centres)

    def test_an_automatic_major_unit_is_libreoffices(self):
        for top, labels in AUTOMATIC_UNITS.items():
            with self.subTest(top):
                for pdf in self.pdfs("unit %d" % top):
                    words = " ".join(labels + ["A", "B", "C"]).replace(".", " ").split()  # "0.5": "0", "5"
                    self.assertEqual(office_support.page_words(pdf)[0], sorted(words), pdf)

    def test_category_minor_gridlines_lie_where_libreoffices_do(self):
        for bar_dir in ("col", "bar"):
            with self.subTest(bar_dir):
                for pdf in self.pdfs("minor " + bar_dir):
                    width, height, data = office_support.page_pixels(pdf, 1, 72)
                    rows = [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                            for y in range(height)]
                    lines, centres = minor_lines_and_bars(rows, bar_dir == "col")
                    self.assertEqual(len(lines), 3, (pdf, lines))
                    for (a, b), centre in zip(lines, sorted(centres)):
                        self.assertLess(abs((a + b) / 2 - centre), 2, (pdf, lines, centres))

    def test_bars_are_as_wide_as_libreoffices(self):
        for name in SPACINGS:
            with self.subTest(name):
                shares = []
                for pdf in self.pdfs("spacing " + name):
                    width, height, data = office_support.page_pixels(pdf, 1, 72)
                    rows = [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                            for y in (480,)]
                    shares.append(cluster_shares(rows, 0))
                for a, b in zip(*shares):
                    self.assertAlmostEqual(a, b, delta=0.015, msg=shares)

    def test_turned_labels_reach_as_deep_as_libreoffices(self):
        depths = []
        for pdf in self.pdfs("automatic"):
            width, height, data = office_support.page_pixels(pdf, 1, 72)
            depths.append(label_depth([[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                                       for y in range(height)]))
        self.assertLess(abs(depths[0] - depths[1]), 0.2 * depths[0], depths)


if __name__ == "__main__":
    unittest.main()
