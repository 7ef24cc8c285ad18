#!/usr/bin/env python3
"""How hyperlinks scale with the document: the cost, in CPU microseconds, of

    set           shape.hyperlink_manager.set_external_hyperlink_click(url), per call
    query/shape   presentation.hyperlink_queries.get_any_hyperlinks(), per shape of the deck
    slide query   the first slide's hyperlink_queries.get_any_hyperlinks(), per call

for decks of 10, 100, 1,000 and 10,000 shapes spread over slides of ten
shapes, each shape with a click hyperlink ("query/shape": the query's cost
above that of a deck of no shape, the masters' and layouts', measured beside
it, per shape). A query walks its scope once, so "query/shape" and "set"
stay flat, and a slide's query (ten shapes) does not grow with the deck.

The decks are measured in turn, round after round (11 rounds; each measure
at least 50 ms), so that a change of the machine's load falls on every size
alike: each figure is the median over the rounds, and each row ends with the
median over the rounds of its largest size's cost to its smallest's and
"flat" (at most 3x) or "grows".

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
# A cost per unit that grows with the deck grows by four or more over its
# three decades (ten a decade for a walk of the deck a unit, four in all for
# a logarithmic search); the caches a larger deck misses and the noise of a
# shared machine stay under 2.5x.
FLAT = 3.0
LEAST = 0.05  # CPU seconds a measure at least
cpu = time.process_time


def build(shapes):
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze[0]
    slides = [deck.dudeze[0]] + [deck.dudeze.add_empty_slide(layout) for _ in range((shapes - 1) // PER_SLIDE)]
    made = []
    for i in range(shapes):
        made.append(slides[i // PER_SLIDE].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 20))
    return deck, made


def measure(fn, count=1):
    """Microseconds per unit of `count` of one run of `fn`, over as many runs
    as fill LEAST CPU seconds."""
    runs, start = 0, cpu()
    while True:
        fn()
        runs += 1
        spent = cpu() - start
        if spent >= LEAST:
            return spent * 1e6 / runs / count


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--max", type=int, default=SIZES[-1])
    parser.add_argument("--repeat", type=int, default=11)
    args = parser.parse_args()
    model_support.Standin()  # the journal off
    sizes = [s for s in SIZES if s <= args.max]
    # the fixed cost of a query (the masters and layouts): a deck of no shape
    empty = dudeze.Presentation().hyperlink_queries
    measured = {}  # size -> (the deck, the row's measure of one round, by row)
    for size in sizes:
        deck, shapes = build(size)
        managers = [s.hyperlink_manager for s in shapes]
        queries, first = deck.hyperlink_queries, deck.dudeze[0].hyperlink_queries

        def set_all(managers=managers):
            for m in managers:
                m.set_external_hyperlink_click("https://example.org")

        measured[size] = (deck, {
            "set": lambda set_all=set_all, size=size: measure(set_all, size),
            "query/shape": lambda queries=queries, size=size:
                max(measure(queries.get_any_hyperlinks) - measure(empty.get_any_hyperlinks), 0.0) / size,
            "slide query": lambda first=first: measure(lambda: [first.get_any_hyperlinks() for _ in range(100)], 100),
        })
    names = ("set", "query/shape", "slide query")
    rounds = {name: {size: [] for size in sizes} for name in names}
    gc.collect()
    gc.disable()
    for _ in range(args.repeat):
        for name in names:
            for size in sizes:
                rounds[name][size].append(measured[size][1][name]())
    gc.enable()
    print("%-12s" % "us" + "".join("%12d" % s for s in sizes) + "     ratio")
    for name in names:
        by_size = rounds[name]
        ratios = [big / small if small else float("inf") for small, big in zip(by_size[sizes[0]], by_size[sizes[-1]])]
        ratio = statistics.median(ratios)
        print("%-12s" % name + "".join("%12.2f" % statistics.median(by_size[s]) for s in sizes) +
              "  %7.2fx %s" % (ratio, "flat" if ratio <= FLAT else "grows"))


if __name__ == "__main__":
    main()
