"""How a chart's labels are drawn: grouped categories a row per level under
the categories, each group's name centred under its own and the ticks
between groups reaching through the rows of the levels they part; labels
turned upright wrapped at two thirds of the chart's height; labels showing
their cells' texts; stock charts along a date axis' time scale. Checked
against LibreOffice's pictures and words of the same files."""
import os
import re
import tempfile
import unittest

import image_support
import office_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from test_dudeze_chart_drawing import ACCENT1, CHART_NS, SERIAL_2024, cache, chart_part, deck, runs
from velmora.dudeze import export

C15 = "http://schemas.microsoft.com/office/drawing/2012/chart"
RED_LINE = '<c:spPr><a:ln w="9525"><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln></c:spPr>'

# Months under quarters under years: the levels nearest first, each (first category, name) of its groups.
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"]
LEVELS = [list(enumerate(MONTHS)), [(0, "Q1"), (3, "Q2"), (6, "Q3")], [(0, "Y2023"), (6, "Y2024")]]
GROUPS = {name: (first, (LEVELS[level][k + 1][0] if k + 1 < len(LEVELS[level]) else len(MONTHS)) - 1, level)
          for level in (1, 2) for k, (first, name) in enumerate(LEVELS[level])}


def grouped_deck(mark=None, bar_dir="col"):
    """Columns (or bars) over the months, their categories of three levels; the category axis' major tick mark
    `mark` (none: left out) and a red line where a mark is given."""
    n = len(MONTHS)
    levels = "".join("<c:lvl>%s</c:lvl>" % "".join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % point for point in level)
                     for level in LEVELS)
    categories = ('<c:multiLvlStrRef><c:f>Sheet1!$A$2:$C$%d</c:f><c:multiLvlStrCache><c:ptCount val="%d"/>%s'
                  '</c:multiLvlStrCache></c:multiLvlStrRef>' % (n + 1, n, levels))
    axis = ('<c:majorTickMark val="%s"/><c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/>%s' % (mark, RED_LINE)
            if mark else "")
    part = chart_part(MONTHS, [1, 2, 3, 4, 3, 2, 1, 2], bar_dir=bar_dir, category_axis=axis).replace(
        "Sheet1!$B$", "Sheet1!$D$")
    return deck(re.sub("<c:cat>.*?</c:cat>", "<c:cat>%s</c:cat>" % categories, part))


def velmora_boxes(data):
    """The words of velmora's PDF of a deck with their boxes, as office_support.page_boxes gives them."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "deck.pdf")
        loaded(data).save(path, export.SaveFormat.PDF)
        return office_support.page_boxes(path)[0]


def centres(boxes):
    """Each word's centre, by word (the words here are told apart)."""
    return {w: ((x0 + x1) / 2, (y0 + y1) / 2) for w, x0, y0, x1, y1 in boxes}


def tick_lengths(rows, ticky):
    """Down each column from two pixels below the columns' bottom: the length of the run of tick-coloured
    pixels that starts within 6 pixels, for the columns that hold one 12 pixels long or more (one per tick, left
    to right; a letter's stroke is shorter)."""
    bottom = max(y for y, row in enumerate(rows) if any(abs(c[0] - ACCENT1[0]) + abs(c[2] - ACCENT1[2]) < 30 and
                                                        abs(c[1] - ACCENT1[1]) < 20 for c in row))
    found = []
    for x in range(len(rows[0])):
        down = [a for a in runs(ticky(rows[y][x]) for y in range(bottom + 2, len(rows))) if a[0] <= 6]
        length = max((b - a + 1 for a, b in down), default=0)
        if length >= 12:
            if found and found[-1][0] >= x - 2:
                found[-1] = (x, max(found[-1][1], length))  # an edge anti-aliased over two columns
            else:
                found.append((x, length))
    return [length for _, length in found]


def leftward(rows):
    """A picture turned so that what lies left of its bars lies below them (for tick_lengths)."""
    width = len(rows[0])
    return [[row[width - 1 - y] for row in rows] for y in range(width)]


def reddish(c):
    return c[0] > 200 and c[1] < 190 and abs(c[1] - c[2]) < 20


LONG_WORDS = ["The north western region of the country where the offices agreed every target of the year %d" % i
              for i in range(1, 7)]
TURNED = '<c:txPr><a:bodyPr rot="%d" vert="horz"/><a:lstStyle/><a:p><a:pPr><a:defRPr/></a:pPr><a:endParaRPr/></a:p></c:txPr>'


def upright_deck(rotation):
    """A chart 480 by 360 of six categories of long names, its labels turned as `rotation` (60000ths of a degree)."""
    return deck(chart_part(LONG_WORDS, [1, 2, 3, 4, 3, 2], category_axis=TURNED % rotation), frame=(0, 0, 480, 360))


def label_columns(boxes):
    """The words of the category labels (those not digits alone) gathered into columns of turned text: each
    column's words and its extent down the page, left to right."""
    columns = {}
    for w, x0, y0, x1, y1 in boxes:
        if w.isdigit() and len(w) == 1 and x1 - x0 < y1 - y0:
            continue  # a value axis' label
        key = round((x0 + x1) / 2 / 4)
        columns.setdefault(key, []).append((w, y0, y1))
    return [(" ".join(w for w, _, _ in sorted(col, key=lambda t: -t[1])), min(t[1] for t in col),
             max(t[2] for t in col)) for _, col in sorted(columns.items())]


CELL_TEXTS = ["Alpha", "Beta", "Gamma"]
FLAGS = ('<c:showLegendKey val="0"/><c:showVal val="%d"/><c:showCatName val="0"/><c:showSerName val="0"/>'
         '<c:showPercent val="0"/><c:showBubbleSize val="0"/>')
SHOW_CELLS = ('<c:extLst><c:ext uri="{CE6537A1-D6FC-4f65-9D91-7224C49458BB}" xmlns:c15="%s">'
              '<c15:showDataLabelsRange val="1"/></c:ext></c:extLst>' % C15)


def cells_deck(own_fields=False):
    """Columns over A, B and C whose labels show only the texts of their range's cells: the series' labels say
    so, or (`own_fields`) each point's label is a cell range field of its own, as LibreOffice draws them."""
    own = "".join('<c:dLbl><c:idx val="%d"/><c:tx><c:rich><a:bodyPr/><a:lstStyle/><a:p><a:fld id="{2C4E8F1A-0000-'
                  '4000-8000-00000000000%d}" type="CELLRANGE"><a:rPr lang="en-US"/><a:pPr/><a:t>[CELLRANGE]</a:t>'
                  '</a:fld></a:p></c:rich></c:tx>%s%s</c:dLbl>' % (i, i, FLAGS % 0, SHOW_CELLS) for i in range(3)
                  ) if own_fields else ""
    labels = "<c:dLbls>%s%s%s</c:dLbls>" % (own, FLAGS % 0, SHOW_CELLS)
    points = "".join('<c:pt idx="%d"><c:v>%s</c:v></c:pt>' % item for item in enumerate(CELL_TEXTS))
    cells = ('<c:extLst><c:ext uri="{02D57815-91ED-43cb-92C2-25804820EDAC}" xmlns:c15="%s"><c15:datalabelsRange>'
             '<c15:f>Sheet1!$E$2:$E$4</c15:f><c15:dlblRangeCache><c:ptCount val="3"/>%s</c15:dlblRangeCache>'
             '</c15:datalabelsRange></c:ext></c:extLst>' % (C15, points))
    part = chart_part(["A", "B", "C"], [1, 2, 3])
    part = part.replace('<c:invertIfNegative val="0"/>', '<c:invertIfNegative val="0"/>' + labels, 1)
    return deck(part.replace("</c:val></c:ser>", "</c:val>%s</c:ser>" % cells, 1))


# Points on the first, second, tenth and thirty-first of January.
STOCK_DAYS = [0, 1, 9, 30]


def dated_deck(kind):
    """A chart of points on those days along a date axis labelled every week: a stock chart's high-low lines
    (its highs 4, its lows 1), or a contour chart of two series."""
    def ser(i, values):
        dates = ('<c:numRef><c:f>Sheet1!$A$2:$A$5</c:f>%s</c:numRef>'
                 % cache([SERIAL_2024 + d for d in STOCK_DAYS], True, "d mmm"))
        return ('<c:ser><c:idx val="%d"/><c:order val="%d"/><c:tx><c:v>S%d</c:v></c:tx><c:spPr><a:ln w="19050">'
                '<a:noFill/></a:ln></c:spPr>%s<c:cat>%s</c:cat><c:val><c:numRef><c:f>Sheet1!$%s$2:$%s$5</c:f>%s'
                '</c:numRef></c:val></c:ser>' % (i, i, i + 1, '<c:marker><c:symbol val="none"/></c:marker>'
                                                 if kind == "stock" else "", dates, "BCD"[i], "BCD"[i],
                                                 cache(values, True)))
    axes = ('<c:dateAx><c:axId val="1"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="b"/><c:numFmt formatCode="d mmm" sourceLinked="0"/><c:majorTickMark val="out"/>'
            '<c:minorTickMark val="none"/><c:tickLblPos val="nextTo"/><c:crossAx val="2"/><c:auto val="0"/>'
            '<c:lblOffset val="100"/><c:baseTimeUnit val="days"/><c:majorUnit val="7"/><c:majorTimeUnit val="days"/>'
            '</c:dateAx><c:valAx><c:axId val="2"/><c:scaling><c:orientation val="minMax"/><c:max val="5"/>'
            '<c:min val="0"/></c:scaling><c:delete val="0"/><c:axPos val="l"/><c:crossAx val="1"/>'
            '<c:crossBetween val="between"/><c:majorUnit val="1"/></c:valAx>')
    if kind == "stock":
        group = ('<c:stockChart>%s<c:hiLowLines/><c:axId val="1"/><c:axId val="2"/></c:stockChart>'
                 % (ser(0, [4] * 4) + ser(1, [1] * 4) + ser(2, [2] * 4)))
    else:
        group = ('<c:surfaceChart><c:wireframe val="0"/>%s<c:axId val="1"/><c:axId val="2"/><c:axId val="3"/>'
                 '</c:surfaceChart>' % (ser(0, [1, 4, 4, 1]) + ser(1, [1, 4, 4, 1])))
        axes = axes.replace('"between"', '"midCat"') + (
            '<c:serAx><c:axId val="3"/><c:scaling><c:orientation val="minMax"/></c:scaling><c:delete val="0"/>'
            '<c:axPos val="b"/><c:crossAx val="2"/></c:serAx>')
    part = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<c:chartSpace %s><c:chart>'
            '<c:autoTitleDeleted val="1"/><c:plotArea><c:layout/>%s%s</c:plotArea><c:plotVisOnly val="1"/></c:chart>'
            '</c:chartSpace>' % (CHART_NS, group, axes))
    return deck(part)


def date_labels(boxes):
    """The date labels ("d Jan") of a page's words: each day and its label's centre across, left to right."""
    out = []
    for (w, x0, y0, x1, _), (month, _, _, mx1, _) in zip(boxes, boxes[1:]):
        if w.isdigit() and month == "Jan":
            out.append((int(w), (x0 + mx1) / 2))
    return sorted(out, key=lambda label: label[1])


def dark_columns(row):
    """The centres of the runs of dark pixels along a row (the high-low lines)."""
    return [(a + b) / 2 for a, b in runs(max(c) < 120 for c in row)]


class GroupedCategoryTest(velmora_support.LiveHandlesTestCase):
    def test_every_level_is_a_row_of_names_centred_under_their_groups(self):
        at = centres(velmora_boxes(grouped_deck()))
        for name, (first, last, level) in GROUPS.items():
            with self.subTest(name):
                self.assertIn(name, at)
                x, y = at[name]
                self.assertAlmostEqual(x, (at[MONTHS[first]][0] + at[MONTHS[last]][0]) / 2, delta=1.5)
                # a row a level, below the categories' row
                self.assertAlmostEqual(y - at["Jan"][1], 11.3 * level, delta=2)

    def test_bars_levels_are_columns_of_names_turned_up_beside_their_groups(self):
        boxes = velmora_boxes(grouped_deck(bar_dir="bar"))
        at, right = centres(boxes), {w: x1 for w, _, _, x1, _ in boxes}
        for name, (first, last, level) in GROUPS.items():
            with self.subTest(name):
                self.assertIn(name, at)
                x, y = at[name]
                self.assertAlmostEqual(y, (at[MONTHS[first]][1] + at[MONTHS[last]][1]) / 2, delta=1.5)
                # a column a level, left of the categories' labels (which end together)
                self.assertAlmostEqual(right["Jan"] - x, 33.5 + 18.4 * (level - 1), delta=2)

    def test_ticks_between_groups_reach_through_the_rows_of_their_levels(self):
        # the mark -> the ticks' lengths left to right as LibreOffice draws them: through the categories' row
        # (15), the quarters' (26) or the years' (37); the mark "none" only between groups, from below its place;
        # beside bars, top down, through the categories' labels (30) and the columns of the levels
        for mark, expected in (("out", [37, 15, 15, 26, 15, 15, 37, 15, 37]), ("none", [33, 22, 33, 33]),
                               ("bars out", [67, 30, 67, 30, 30, 49, 30, 30, 67])):
            with self.subTest(mark):
                bars = mark.startswith("bars")
                rows = image_support.rgb_rows(picture(loaded(grouped_deck(mark.split()[-1], "bar" if bars else "col"))
                                                      .dudeze[0]))
                lengths = tick_lengths(leftward(rows) if bars else rows, reddish)
                self.assertEqual(len(lengths), len(expected), lengths)
                for length, reach in zip(lengths, expected):
                    self.assertAlmostEqual(length, reach, delta=3.5, msg=lengths)


class UprightLabelTest(velmora_support.LiveHandlesTestCase):
    def test_labels_turned_upright_wrap_at_two_thirds_of_the_charts_height(self):
        for rotation in (-5400000, 5400000):
            with self.subTest(rotation=rotation):
                columns = label_columns(velmora_boxes(upright_deck(rotation)))
                self.assertEqual(len(columns), 12, columns)
                for words, top, bottom in columns:
                    self.assertLessEqual(bottom - top, 240, words)
                    self.assertLessEqual(bottom, 360, words)  # inside the chart
                self.assertEqual(sorted(" ".join(w for w, _, _ in columns).split()),
                                 sorted(" ".join(LONG_WORDS).split()))


class LabelCellsTest(velmora_support.LiveHandlesTestCase):
    def test_series_labels_of_cells_show_each_points_cell(self):
        data = cells_deck()
        for what, source in (("read", data), ("saved and read", saved(loaded(data)))):
            with self.subTest(what):
                at = centres(velmora_boxes(source))
                # each over its point's column, as high as a value's label
                for text, category in zip(CELL_TEXTS, "ABC"):
                    self.assertIn(text, at)
                    self.assertAlmostEqual(at[text][0], at[category][0], delta=1)
                self.assertGreater(at["Alpha"][1], at["Beta"][1])
                self.assertGreater(at["Beta"][1], at["Gamma"][1])


class DateAxisTest(velmora_support.LiveHandlesTestCase):
    def test_high_low_lines_stand_at_their_dates(self):
        rows = image_support.rgb_rows(picture(loaded(dated_deck("stock")).dudeze[0]))
        # halfway between the lows (1) and highs (4)
        found = dark_columns(rows[int(540 * 0.5)])
        self.assertEqual(len(found), len(STOCK_DAYS), found)
        pitch = (found[-1] - found[0]) / STOCK_DAYS[-1]
        for x, day in zip(found, STOCK_DAYS):
            self.assertLessEqual(abs(x - found[0] - pitch * day), 1.5, found)

    def test_a_surface_is_labelled_along_the_time_scale(self):
        labels = date_labels(velmora_boxes(dated_deck("contour")))
        self.assertEqual([day for day, _ in labels], [1, 8, 15, 22, 29])
        steps = [b - a for (_, a), (_, b) in zip(labels, labels[1:])]
        self.assertLess(max(steps) - min(steps), 1.5, labels)


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeComparisonTest(office_support.ConvertedDecksTestCase):
    DECKS = {"grouped": lambda: loaded(grouped_deck()), "grouped bars": lambda: loaded(grouped_deck(bar_dir="bar")),
             "grouped out": lambda: loaded(grouped_deck("out")),
             "grouped bars out": lambda: loaded(grouped_deck("out", "bar")),
             "grouped none": lambda: loaded(grouped_deck("none")),
             "upright": lambda: loaded(upright_deck(-5400000)), "cells": lambda: loaded(cells_deck()),
             "cell fields": lambda: loaded(cells_deck(True)), "stock": lambda: loaded(dated_deck("stock")),
             "contour": lambda: loaded(dated_deck("contour"))}
    VELMORA_PDF = True

    def test_grouped_categories_are_where_libreoffice_draws_them(self):
        office, ours = (centres(office_support.page_boxes(pdf)[0]) for pdf in self.pdfs("grouped"))
        self.assertEqual(sorted(office), sorted(ours))
        for name in GROUPS:
            with self.subTest(name):
                # across: as a share of the first category to the last; down: from the categories' row
                share = [(at[name][0] - at["Jan"][0]) / (at["Aug"][0] - at["Jan"][0]) for at in (office, ours)]
                self.assertAlmostEqual(share[0], share[1], delta=0.01)
                self.assertAlmostEqual(office[name][1] - office["Jan"][1], ours[name][1] - ours["Jan"][1], delta=2)

    def test_bars_grouped_categories_are_where_libreoffice_draws_them(self):
        (office, office_right), (ours, our_right) = (
            (centres(boxes), {w: x1 for w, _, _, x1, _ in boxes})
            for boxes in (office_support.page_boxes(pdf)[0] for pdf in self.pdfs("grouped bars")))
        self.assertEqual(sorted(office), sorted(ours))
        for name in GROUPS:
            with self.subTest(name):
                # along: as a share of the first category to the last; across: from the labels' end
                share = [(at[name][1] - at["Jan"][1]) / (at["Aug"][1] - at["Jan"][1]) for at in (office, ours)]
                self.assertAlmostEqual(share[0], share[1], delta=0.01)
                self.assertAlmostEqual(office_right["Jan"] - office[name][0], our_right["Jan"] - ours[name][0], delta=2)

    def test_ticks_between_groups_reach_as_libreoffices(self):
        for mark in ("out", "none", "bars out"):
            with self.subTest(mark):
                found = []
                for pdf in self.pdfs("grouped " + mark):
                    width, height, data = office_support.page_pixels(pdf, 1, 72)
                    rows = [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
                            for y in range(height)]
                    found.append(tick_lengths(leftward(rows) if mark.startswith("bars") else rows, reddish))
                theirs, mine = found
                self.assertEqual(len(theirs), len(mine), (theirs, mine))
                for a, b in zip(theirs, mine):
                    self.assertLessEqual(abs(a - b), 3.5, (theirs, mine))

    def test_upright_labels_wrap_as_libreoffices(self):
        office, ours = (label_columns(office_support.page_boxes(pdf)[0]) for pdf in self.pdfs("upright"))
        self.assertEqual([words for words, _, _ in office], [words for words, _, _ in ours])
        for (_, top, bottom), (_, our_top, our_bottom) in zip(office, ours):
            self.assertAlmostEqual(bottom - top, our_bottom - our_top, delta=0.05 * (bottom - top))
            # reaching as far down the chart, the plot shrunk to make them room
            self.assertAlmostEqual(bottom, our_bottom, delta=8)

    def test_cell_texts_stand_where_libreoffice_draws_its_cell_fields(self):
        office = centres(office_support.page_boxes(self.pdfs("cell fields")[0])[0])
        ours = centres(office_support.page_boxes(self.pdfs("cells")[1])[0])
        # LibreOffice draws the cells' texts of points' fields (and none of the series' labels alone)
        self.assertNotIn("Alpha", centres(office_support.page_boxes(self.pdfs("cells")[0])[0]))
        for text, category in zip(CELL_TEXTS, "ABC"):
            with self.subTest(text):
                self.assertIn(text, ours)
                self.assertAlmostEqual(office[text][0] - office[category][0], ours[text][0] - ours[category][0],
                                       delta=2)
                self.assertAlmostEqual(office[text][1], ours[text][1], delta=6)

    def test_a_surfaces_date_labels_are_libreoffices(self):
        office, ours = (date_labels(office_support.page_boxes(pdf)[0]) for pdf in self.pdfs("contour"))
        self.assertEqual([day for day, _ in office], [day for day, _ in ours])
        # at the same shares of the first label to the last
        for (_, a), (_, b) in zip(office, ours):
            self.assertAlmostEqual((a - office[0][1]) / (office[-1][1] - office[0][1]),
                                   (b - ours[0][1]) / (ours[-1][1] - ours[0][1]), delta=0.01)

    def test_stock_lines_stand_where_libreoffice_places_them(self):
        found = []
        for pdf in self.pdfs("stock"):
            width, height, data = office_support.page_pixels(pdf, 1, 72)
            y = height // 2
            found.append(dark_columns([tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]))
        self.assertEqual(len(found[0]), len(found[1]), found)
        span = [c[-1] - c[0] for c in found]
        for a, b in zip(*found):
            self.assertLess(abs((a - found[0][0]) / span[0] - (b - found[1][0]) / span[1]), 0.02, found)


if __name__ == "__main__":
    unittest.main()
