#!/usr/bin/env python3
"""What one chart data operation costs in a big workbook against a small
one: the cost per operation, in CPU microseconds (median of a few
repetitions), of

    write        workbook.get_cell(0, row, column, value) on a cell that exists
    read         workbook.get_cell(0, "B7").value
    new cell     workbook.get_cell(0, row, column, value) on a cell made anew
    series read  a data point's value, read through its cell
    series write a data point's value, written through to its cell

in a chart's workbook of 10 cells and of 10,000 cells (the chart's own
default data, then rows of numbers below it). Each row ends with the ratio
of the big workbook's cost to the small one's and the verdict "flat" (at
most 1.5x) or "grows". The stand-in's journal of calls is switched off and
Python's garbage collector is off while timing.

Run from the repository after a build:

    tools/velmora.sh python 3.10 bench/bench_chart_cells.py [--repeat R] [--ops N]"""
import argparse
import gc
import statistics
import time

import velmora.kelvane  # noqa: F401  (starts the runtime the stand-in's controls belong to)
from velmora import dudeze

import model_support

SIZES = (10, 10000)
COLUMNS = 10


def chart_of_size(cells):
    """A chart whose workbook holds about `cells` cells."""
    deck = dudeze.Presentation()
    chart = deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 400, 300)
    book = chart.chart_data.chart_data_workbook
    extra = max(0, cells - 20)  # the default data holds 20 cells
    for i in range(extra):
        book.get_cell(0, 10 + i // COLUMNS, i % COLUMNS, float(i))
    return deck, chart, book


def per_op(run, ops, repeat):
    times = []
    for _ in range(repeat):
        start = time.process_time()
        run(ops)
        times.append((time.process_time() - start) / ops * 1e6)
    return statistics.median(times)


def measures(chart, book):
    point = chart.chart_data.series[0].data_points[1]
    value = point.value
    fresh = [0]

    def write(n):
        for i in range(n):
            book.get_cell(0, 3, 1, float(i))

    def read(n):
        for _ in range(n):
            book.get_cell(0, "B7").value

    def new_cell(n):
        base = fresh[0]
        for i in range(n):
            book.get_cell(0, 5000 + (base + i) // COLUMNS, 20 + (base + i) % COLUMNS, 1.0)
        fresh[0] += n

    def series_read(n):
        for _ in range(n):
            value.data

    def series_write(n):
        for i in range(n):
            value.data = float(i)

    return [("write", write), ("read", read), ("new cell", new_cell), ("series read", series_read),
            ("series write", series_write)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--ops", type=int, default=2000)
    args = parser.parse_args()
    model_support.Standin(journal=False)
    results = {}
    for size in SIZES:
        deck, chart, book = chart_of_size(size)
        gc.disable()
        try:
            for name, run in measures(chart, book):
                results.setdefault(name, []).append(per_op(run, args.ops, args.repeat))
        finally:
            gc.enable()
        del deck, chart, book
    print("chart data: cost per operation, CPU microseconds, median of %d" % args.repeat)
    print("%-14s %12s %12s %8s" % ("operation", "10 cells", "10,000 cells", "ratio"))
    for name, (small, big) in results.items():
        ratio = big / small if small else float("inf")
        print("%-14s %12.2f %12.2f %7.2fx %s" % (name, small, big, ratio, "flat" if ratio <= 1.5 else "grows"))


if __name__ == "__main__":
    main()
