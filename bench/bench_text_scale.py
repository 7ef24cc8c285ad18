#!/usr/bin/env python3
"""How text edits scale with the length of a frame's text: the cost per
operation, in microseconds (median of a few repetitions), of

    portion text   paragraphs[last].portions[0].text = ...
    paragraph text paragraphs[last].text = ...
    portion add    paragraphs[last].portions.add(Portion(...)) and remove_at
    paragraph[i]   paragraphs[last] read back

in frames of 10, 100, 1,000 and 10,000 paragraphs. Each row ends with the
ratio of its largest size to its smallest and the verdict "flat" (at most
1.5x) or "grows". Costs are the process's CPU time; the stand-in's journal
of calls is off and Python's garbage collector is off while timing.

Run from the repository after a build:

    tools/velmora.sh python 3.10 bench/bench_text_scale.py [--repeat R]

It needs the environment that command sets (the package on PYTHONPATH, the
build's .NET folder and VELMORA_STANDIN_LIB naming the stand-in)."""
import argparse
import gc
import statistics
import time

import velmora.kelvane  # noqa: F401  (starts the runtime the stand-in's controls belong to)
from velmora import dudeze

import model_support

SIZES = (10, 100, 1000, 10000)
PASSES = 200


def frame_of(paragraphs):
    p = dudeze.Presentation()
    shape = p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 400, 300)
    frame = shape.add_text_frame("\r".join("paragraph %d" % i for i in range(paragraphs)))
    return p, frame


def timed(action, repeat):
    costs = []
    for _ in range(repeat):
        started = time.process_time()
        for i in range(PASSES):
            action(i)
        costs.append((time.process_time() - started) / PASSES * 1e6)
    return statistics.median(costs)


def measures(frame):
    last = frame.paragraphs.count - 1

    def portion_text(i):
        frame.paragraphs[last].portions[0].text = "edit %d" % i

    def paragraph_text(i):
        frame.paragraphs[last].text = "whole %d" % i

    def portion_add(i):
        portions = frame.paragraphs[last].portions
        portions.add(dudeze.Portion("more"))
        portions.remove_at(portions.count - 1)

    def paragraph_read(i):
        frame.paragraphs[last]

    return [("portion text", portion_text), ("paragraph text", paragraph_text), ("portion add", portion_add),
            ("paragraph[i]", paragraph_read)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--repeat", type=int, default=5, help="repetitions per measure (default %(default)s)")
    args = parser.parse_args()
    model_support.Standin(journal=False)
    rows = {}
    for size in SIZES:
        p, frame = frame_of(size)
        with p:
            gc.disable()
            try:
                for name, action in measures(frame):
                    rows.setdefault(name, []).append(timed(action, args.repeat))
            finally:
                gc.enable()
    print("%-16s" % "us per op" + "".join("%12d" % s for s in SIZES) + "   ratio")
    for name, costs in rows.items():
        ratio = costs[-1] / costs[0]
        print("%-16s" % name + "".join("%12.1f" % c for c in costs) + "  %5.2fx %s" % (
            ratio, "flat" if ratio <= 1.5 else "grows"))


if __name__ == "__main__":
    main()
