"""Cases of the chart picture tests: a chart filling a 720 x 540 slide
without its legend, its series' values, a set-up, the regions (x0, y0, x1,
y1) where a colour must appear and the regions no series colour reaches."""

ACCENT1, ACCENT2, ACCENT3, ACCENT5 = 0xFF4472C4, 0xFFED7D31, 0xFFA5A5A5, 0xFF5B9BD5
WHITE, GREEN, BLACK = 0xFFFFFFFF, 0xFF00C800, 0xFF000000
# A black hairline's colour where it must appear: some pixel of the region darker than a quarter grey (a line a
# pixel wide shares its pixels with the white beside it where it falls across them).
HAIRLINE = "hairline"
ACCENTS_OF_SERIES = {ACCENT1, ACCENT2, ACCENT3, 0xFFFFC000, ACCENT5, 0xFF70AD47}

# The plot area of a chart with axes and no legend spans y 16..511 and x from
# 14 plus its value labels' widest and 6.5 to 706 (from 51 for surface
# charts); one without axes (pie, treemap, radar, funnel) 14..706 by 11..529.
CASES = (
    # (name, chart type, values by series, set-up, [(region, colour)], [clean region])
    ("radar_outline", "RADAR", [[4, 4, 4, 4]], None,
     [((355, 41, 365, 69), ACCENT1), ((566, 266, 580, 274), ACCENT1)], [(330, 240, 390, 300)]),
    ("filled_radar", "FILLED_RADAR", [[4, 4, 4, 4]], None,
     [((330, 240, 390, 300), ACCENT1)], [(20, 20, 60, 60)]),
    ("radar_with_markers", "RADAR_WITH_MARKERS", [[4, 4, 4, 4]], None,
     [((355, 41, 365, 69), ACCENT1)], [(330, 240, 390, 300)]),
    # open, high, low, close: the first category closes up, the second down (white and black bodies where the
    # up-down bars set no fill, the high-low lines black hairlines, as LibreOffice draws them)
    ("open_high_low_close", "OPEN_HIGH_LOW_CLOSE", [[2, 6], [9, 8], [1, 1], [6, 3]], None,
     [((196, 300, 206, 320), WHITE), ((533, 281, 542, 300), BLACK), ((535, 142, 540, 162), HAIRLINE)], []),
    # high-low lines (and the closes' ticks) whose format sets no line: black hairlines, as LibreOffice draws them
    ("high_low_close", "HIGH_LOW_CLOSE", [[9, 8], [1, 1], [6, 3]], None,
     [((535, 142, 540, 162), HAIRLINE), ((205, 206, 252, 221), HAIRLINE)], [(95, 103, 183, 399)]),
    ("volume_high_low_close", "VOLUME_HIGH_LOW_CLOSE", [[5, 5], [9, 8], [1, 1], [6, 3]], None,
     [((120, 480, 180, 510), ACCENT1)], []),
    # two series of two values: the lowest band at the bottom, the highest at the top
    ("contour_bands", "CONTOUR", [[0, 0], [10, 10]], None,
     [((60, 480, 680, 510), ACCENT1), ((60, 20, 680, 50), ACCENT5)], []),
    # the wireframe: the grid's lines in their bands, nothing between them (right of the value labels, whose
    # anti-aliased ink may take any grey)
    ("wireframe_surface_3d_lines", "WIREFRAME_SURFACE_3D", [[0, 0], [10, 10]], None,
     [((255, 483, 481, 503), ACCENT1), ((285, 24, 501, 40), ACCENT5)], [(305, 202, 452, 300), (120, 419, 196, 503)]),
    # the first slice from three o'clock, clockwise: the bottom half, not the right one
    ("pie_first_slice_angle", "PIE", [[1, 1]], "first_slice_90",
     [((330, 410, 340, 430), ACCENT1), ((380, 110, 390, 130), ACCENT2)], []),
    # a hole of 80 % of the radius
    ("doughnut_hole_size", "DOUGHNUT", [[1, 1]], "hole_80",
     [((590, 265, 600, 275), ACCENT1)], [(520, 265, 530, 275)]),
    ("treemap_areas", "TREEMAP", [[3, 1]], None,
     [((250, 250, 290, 290), ACCENT1), ((600, 250, 640, 290), ACCENT2)], []),
    ("sunburst_ring", "SUNBURST", [[1, 1]], None,
     [((450, 200, 470, 210), ACCENT1), ((250, 330, 270, 340), ACCENT2)], [(350, 260, 370, 280)]),
    # categories 1 and 2 in group A, 3 and 4 in group B: each group's points in its colour
    ("treemap_groups", "TREEMAP", [[1, 1, 1, 1]], "two_groups",
     [((170, 90, 190, 110), ACCENT1), ((170, 430, 190, 450), ACCENT1), ((530, 90, 550, 110), ACCENT2)], []),
    ("sunburst_groups", "SUNBURST", [[1, 1, 1, 1]], "two_groups",
     [((445, 335, 455, 345), ACCENT1), ((265, 195, 275, 205), ACCENT2)], []),
    # bins of width 1 from 1: [1, 2] holds three values, (2, 3] one
    ("histogram_bins", "HISTOGRAM", [[1, 1, 1, 3]], "bin_width_1",
     [((80, 30, 120, 60), ACCENT1), ((560, 380, 640, 450), ACCENT1)], [(560, 100, 640, 300)]),
    # bins of width 0.5 from 1 up to an overflow bin of what exceeds 1.5: two columns, not four
    ("histogram_overflow", "HISTOGRAM", [[1, 1, 1, 3]], "overflow_above_1_5",
     [((250, 100, 300, 200), ACCENT1), ((560, 380, 640, 450), ACCENT1)], [(560, 100, 640, 300)]),
    # by category: a column of each category's value, not one bin of both
    ("histogram_by_category", "HISTOGRAM", [[4, 1]], "by_category",
     [((80, 30, 120, 60), ACCENT1), ((560, 400, 640, 500), ACCENT1)], [(560, 100, 640, 300)]),
    ("pareto_sorted", "PARETO_LINE", [[1, 3]], None,
     [((120, 40, 180, 80), ACCENT1), ((440, 380, 500, 420), ACCENT1)], [(440, 190, 500, 210)]),
    ("box_and_whisker", "BOX_AND_WHISKER", [[2, 4, 6, 8]], None,
     [((340, 240, 360, 260), ACCENT1)], [(300, 30, 330, 80), (300, 440, 330, 500)]),
    # 4 up, 2 down, a total of 2 from zero
    ("waterfall_floats", "WATERFALL", [[4, -2, 2]], "last_is_total",
     [((140, 300, 165, 400), ACCENT1), ((360, 130, 390, 145), ACCENT2), ((585, 380, 610, 400), ACCENT3)],
     [(360, 300, 390, 400)]),
    ("funnel_centred", "FUNNEL", [[4, 2]], None,
     [((380, 390, 400, 410), ACCENT1), ((140, 120, 160, 140), ACCENT1)], [(140, 390, 200, 410)]),
    # x values 0.7 and 1.4 of 0..1.6, y 0.5 of 0..0.6: the bubble of size 4 (reaching 60 points left of its
    # centre at x 622) twice as wide as the one of size 1 (at x 332, not reaching 40 points left)
    ("bubble_sizes", "BUBBLE", [[0.5, 0.5]], "sizes_1_and_4",
     [((565, 93, 575, 103), ACCENT1), ((325, 93, 340, 103), ACCENT1)], [(284, 93, 294, 103)]),
    # the same data on linear and logarithmic axes: 10 halfway up only on the latter
    ("logarithmic_axis", "LINE_WITH_MARKERS", [[1, 10, 100]], "logarithmic",
     [((370, 257, 380, 267), ACCENT1)], [(370, 450, 380, 475)]),
    ("logarithmic_base_2", "LINE_WITH_MARKERS", [[1, 4, 16]], "logarithmic_base_2",
     [((370, 257, 380, 267), ACCENT1)], [(370, 400, 380, 425)]),
    ("linear_axis", "LINE_WITH_MARKERS", [[1, 10, 100]], None,
     [((370, 452, 380, 472), ACCENT1)], [(370, 250, 380, 275)]),
    # columns on the primary axis, a line of large values on the secondary one
    ("combination_secondary", "CLUSTERED_COLUMN", [[1, 1], [100, 200]], "second_as_line_on_secondary",
     [((190, 80, 210, 120), ACCENT1), ((355, 120, 365, 155), ACCENT2)], []),
    ("combination_primary", "CLUSTERED_COLUMN", [[1, 1], [100, 200]], "second_as_line",
     [((355, 120, 365, 155), ACCENT2)], [(100, 80, 190, 240)]),
    # exploded slices leave the centre empty; the second plot of a pie of pie or bar of pie
    # (x 495..695, the last two points unless the split says) and the slice standing for it
    ("point_exploded", "PIE", [[1, 1, 1, 1]], "second_point_exploded_30",
     [((495, 405, 505, 415), ACCENT2), ((420, 120, 430, 130), ACCENT1)], [(364, 274, 372, 282)]),
    ("series_exploded", "PIE", [[1, 1, 1, 1]], "series_exploded_30",
     [((420, 120, 430, 130), ACCENT1)], [(352, 262, 368, 278)]),
    ("exploded_type", "EXPLODED_PIE", [[1, 1, 1, 1]], None,
     [((420, 120, 430, 130), ACCENT1)], [(352, 262, 368, 278)]),
    ("pie_of_pie", "PIE_OF_PIE", [[4, 4, 1, 1]], None,
     [((510, 265, 520, 275), ACCENT3), ((670, 265, 680, 275), 0xFFFFC000), ((250, 265, 260, 275), ACCENT5)],
     [(340, 250, 400, 290)]),
    ("pie_of_pie_last_three", "PIE_OF_PIE", [[4, 1, 1, 1]], "split_last_3",
     [((510, 265, 520, 275), ACCENT2)], [(340, 250, 400, 290)]),
    ("bar_of_pie", "BAR_OF_PIE", [[4, 4, 1, 1]], None,
     [((590, 330, 600, 340), ACCENT3), ((590, 200, 600, 210), 0xFFFFC000), ((250, 265, 260, 275), ACCENT5)],
     [(650, 250, 680, 290), (340, 250, 400, 290)]),
)

# (value, number format code, text)
NUMBER_FORMATS = (
    (3.14159, "0.00", "3.14"),
    (1234567.891, "#,##0", "1,234,568"),
    (1234.5, "#,##0.00", "1,234.50"),
    (-1234.5, "#,##0.0", "-1,234.5"),
    (0.256, "0%", "26%"),
    (0.2567, "0.0%", "25.7%"),
    (12345, "0.0E+00", "1.2E+04"),
    (0.00012, "0.00E+00", "1.20E-04"),
    (99999, "0.0E+00", "1.0E+05"),
    (1234.5, "$#,##0.00", "$1,234.50"),
    (-2.5, "0.00;(0.00)", "(2.50)"),
    (2.5, "0.00;(0.00)", "2.50"),
    (0, '0.0;-0.0;"zero"', "zero"),
    (12300000, '0.0,,"M"', "12.3M"),
    (0.5, "#.00", ".50"),
    (7, "000", "007"),
    (2.5, '0.0 "kg"', "2.5 kg"),
    (45000, "yyyy-mm-dd", "2023-03-15"),
    (45000, "d mmm yyyy", "15 Mar 2023"),
    (45000, "dddd, mmmm d", "Wednesday, March 15"),
    (45000.75, "h:mm", "18:00"),
    (45000.75, "h:mm AM/PM", "6:00 PM"),
    (45000.5, "m/d/yy h:mm:ss", "3/15/23 12:00:00"),
    (1.5, "General", "1.5"),
    (-5, "yyyy-mm-dd", "-5"),
    (1e300, "0.00", "1" + "0" * 300 + ".00"),
)
