#!/usr/bin/env python3
"""How hyperlinks scale with the document: the cost, in CPU microseconds
(median of a few repetitions), of

    set           shape.hyperlink_manager.set_external_hyperlink_click(url), per call
    query/shape   presentation.hyperlink_queries.get_any_hyperlinks(), per shape of the deck
    slide query   the first slide's hyperlink_queries.get_any_hyperlinks(), per call

for decks of 10, 100, 1,000 and 10,000 shapes spread over slides of ten
shapes, each shape with a click hyperlink ("query/shape": the query's cost
above that of a deck of no shape, the masters' and layouts', per shape;
each figure the median of measures of at least 20 ms). A query walks its
scope once, so "query/shape" and "set" stay flat, and a slide's query (ten shapes) does not
grow with the deck. Each row ends with the ratio of its largest size to its
smallest and "flat" (at most 1.5x) or "grows".

    tools/velmora.sh python 3.10 bench/bench_hyperlink_queries.py [--max N] [--repeat R]
"""
import argparse
import gc
import statistics
import time

import velmora.kelvane  # noqa: F401  (starts the runtime the stand-in's controls belong to)
from velmora import dudeze

import model_support

SIZES = (10, 100, 1000, 10000)
PER_SLIDE = 10
FLAT = 1.5
cpu = time.process_time


def build(shapes):
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze[0]
    slides = [deck.dudeze[0]] + [deck.dudeze.add_empty_slide(layout) for _ in range((shapes - 1) // PER_SLIDE)]
    made = []
    for i in range(shapes):
        made.append(slides[i // PER_SLIDE].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 20))
    return deck, made


def per_call(fn, count, repeat, least=0.02):
    """Microseconds per unit of `count` of one run of `fn`: the median of
    `repeat` measures, each of as many runs as fill `least` CPU seconds."""
    costs = []
    for _ in range(repeat):
        runs, start = 0, cpu()
        while True:
            fn()
            runs += 1
            spent = cpu() - start
            if spent >= least:
                break
        costs.append(spent * 1e6 / runs / count)
    return statistics.median(costs)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--max", type=int, default=SIZES[-1])
    parser.add_argument("--repeat", type=int, default=5)
    args = parser.parse_args()
    model_support.Standin()  # the journal off
    sizes = [s for s in SIZES if s <= args.max]
    rows = {"set": [], "query/shape": [], "slide query": []}
    gc.disable()
    # the fixed cost of a query (the masters and layouts): a deck of no shape
    empty = dudeze.Presentation()
    fixed = per_call(lambda: empty.hyperlink_queries.get_any_hyperlinks(), 1, args.repeat)
    del empty
    for size in sizes:
        deck, shapes = build(size)
        managers = [s.hyperlink_manager for s in shapes]
        rows["set"].append(per_call(lambda: [m.set_external_hyperlink_click("https://example.org") for m in managers],
                                    size, args.repeat))
        queries = deck.hyperlink_queries
        whole = per_call(lambda: queries.get_any_hyperlinks(), 1, args.repeat)
        rows["query/shape"].append(max(whole - fixed, 0.0) / size)
        first = deck.dudeze[0].hyperlink_queries
        rows["slide query"].append(per_call(lambda: [first.get_any_hyperlinks() for _ in range(100)], 100, args.repeat))
        del deck, shapes, managers, queries, first
        gc.collect()
    gc.enable()
    print("%-12s" % "us" + "".join("%12d" % s for s in sizes) + "     ratio")
    for name, values in rows.items():
        ratio = values[-1] / values[0] if values[0] else float("inf")
        print("%-12s" % name + "".join("%12.2f" % v for v in values) +
              "  %7.2fx %s" % (ratio, "flat" if ratio <= FLAT else "grows"))


if __name__ == "__main__":
    main()
