#!/usr/bin/env python3
"""What a point of a line series costs as the series grows: drawing the
slide (a thumbnail at scale 1) and saving the deck as PPTX, by the series'
points, in CPU microseconds (the best of a few passes of at least 0.1 s),
for series of 100, 1,000 and 10,000 points of noisy values (a line that
crosses itself at every step). Each row ends with the ratio of its largest
size to 1,000 points (at 100 the slide's own cost is most of it) and the
verdict "flat" (at most 1.5x) or "grows".

    tools/velmora.sh python 3.10 bench/bench_chart_points.py [--passes N] [--max N]
"""
import argparse
import io

import velmora.kelvane  # noqa: F401  (starts the runtime the stand-in's controls belong to)
from velmora import dudeze

import model_support

SIZES = (100, 1000, 10000)
FLAT = 1.5


def deck_of(points):
    deck = dudeze.Presentation()
    chart = deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.LINE, 20, 20, 680, 500)
    data = chart.chart_data
    data.series.clear()
    series = data.series.add("noise", dudeze.charts.ChartType.LINE)
    state = 12345
    add = series.data_points.add_data_point_for_line_series
    for _ in range(points):
        state = (state * 1103515245 + 12345) % 2 ** 31
        add(float(state % 1000))
    del chart, data, series, add
    return deck


def costs_of(points, passes):
    deck = deck_of(points)
    slide = deck.dudeze[0]
    draw = model_support.cpu_cost(lambda: slide.get_thumbnail(1, 1), 0.1, passes)
    save = model_support.cpu_cost(lambda: deck.save(io.BytesIO(), dudeze.export.SaveFormat.PPTX), 0.1, passes)
    del slide
    with deck:
        pass
    return draw, save


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--passes", type=int, default=3)
    parser.add_argument("--max", type=int, default=SIZES[-1])
    args = parser.parse_args()
    model_support.Standin()  # the journal off
    sizes = [s for s in SIZES if s <= args.max]
    rows = {"draw": [], "save": []}
    for n in sizes:
        draw, save = costs_of(n, args.passes)
        rows["draw"].append(draw / n * 1e6)
        rows["save"].append(save / n * 1e6)
    print("line series, the chart's cost by its points, CPU microseconds a point")
    print("%-8s" % "points" + "".join("%10d" % s for s in sizes) + "     ratio (largest/%d)" % sizes[min(1, len(sizes) - 1)])
    for name, values in rows.items():
        # from 1,000 points on, the slide's and the chart's fixed costs are a small share
        ratio = values[-1] / values[min(1, len(values) - 1)]
        print("%-8s" % name + "".join("%10.2f" % v for v in values) +
              "  %7.2fx %s" % (ratio, "flat" if ratio <= FLAT else "grows"))


if __name__ == "__main__":
    main()
