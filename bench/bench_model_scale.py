#!/usr/bin/env python3
"""How the presentation model's costs scale with the number of shapes: the
cost per shape, in microseconds (median of a few repetitions), of

    add           slide.shapes.add_auto_shape(...)
    unique_id     shape.unique_id
    slide         shape.slide
    presentation  shape.presentation
    len(shapes)   len() of the shape's collection
    shapes[i]     the shape read back from its collection by index
    visit         every slide's shape collection iterated, each shape's name read

for 10, 100, 1,000 and 10,000 shapes, all on one slide and spread over 1,000
slides (10 and 100 shapes over as many slides as shapes, one each), first
with the deck alone, then with another open presentation of 400 slides (one
shape each) beside it. Each row ends with the ratio of its largest size to
its smallest and the verdict "flat" (at most 1.5x; below 1, a fixed cost
spread over more shapes, is flat too) or "grows"; beside the other
presentation, also its ratio to the deck alone at the smallest size, with
"slowed" above 1.5x, else "same".

Adding is timed over fresh decks (their empty slides made untimed), small
sizes over several decks so that each repetition adds at least 500 shapes;
the reads run on the last deck built, over at most 1,000 shapes evenly
chosen, in whole passes repeated for 50 ms at least. Costs are the process's
CPU time (steady on a loaded machine). Each measure at each size has a cap
on its wall time: no repetition starts that would pass it by the length of
the last one, and one that passes it is stopped; the measure shows the
repetitions done ("~" when fewer than asked, "stopped" when none) and is not
run at larger sizes. Where a later repetition of adding is stopped midway,
the deck is built again, untimed, for the reads; where the first one is,
nothing is read at that size. The stand-in's journal of calls is switched off and
Python's garbage collector is off while timing.

Run from the repository after a build (`VELMORA_PYTHONS=3.10 tools/velmora.sh
build`, or through the same command, which builds what is missing):

    tools/velmora.sh python 3.10 bench/bench_model_scale.py [--quick] [--max N] [--repeat R] [--cap SECONDS]

    --quick         sizes up to 1,000 (the same as --max 1000)
    --max N         the largest size (default 10000)
    --repeat R      repetitions per measure (default 5)
    --cap SECONDS   time cap per measure and size (default 60)

It needs the environment that command sets (the package on PYTHONPATH, the
build's .NET folder and VELMORA_STANDIN_LIB naming the stand-in)."""
import argparse
import gc
import math
import statistics
import sys
import time

import velmora.kelvane  # noqa: F401  (starts the runtime the stand-in's controls belong to)
from velmora import dudeze

import model_support

SIZES = (10, 100, 1000, 10000)
SPREAD_SLIDES = 1000
BESIDE_SLIDES = 400
SAMPLE = 1000  # shapes read per pass at most
MIN_ADDS = 500  # shapes added per repetition at least
MIN_READ_SECONDS = 0.05  # reading per repetition at least (whole passes)
FLAT = 1.5
CHUNK = 50  # operations between looks at the clock
# Costs are the process's CPU time, which other load on the machine barely moves.
cpu = time.process_time


class OverCap(Exception):
    pass


class Cell(object):
    """One measure at one size: microseconds per shape, or why there is none."""

    def __init__(self, value=None, note=""):
        self.value, self.note = value, note

    def text(self):
        if self.value is None:
            return self.note or "-"
        return "%.1f%s" % (self.value, "~" if self.note else "")


def layout_of(size, spread):
    """Shapes per slide: all on one slide, or spread over SPREAD_SLIDES slides
    (fewer shapes than that: one per slide), filled slide by slide."""
    slides = min(size, SPREAD_SLIDES) if spread else 1
    return [size // slides + (1 if i < size % slides else 0) for i in range(slides)]


def check(deadline):
    if time.perf_counter() > deadline:
        raise OverCap()


def build(counts, deadline):
    """A new presentation with len(counts) slides, counts[i] shapes added to
    slide i: (presentation, seconds spent adding, [(shape, collection, index)])."""
    p = dudeze.Presentation()
    slides = model_support.add_slides(p, len(counts))
    collections = [slide.shapes for slide in slides]
    made, spent = [], 0.0
    try:
        for shapes, count in zip(collections, counts):
            start = cpu()
            for index in range(count):
                made.append((model_support.add_shape(shapes, index), shapes, index))
                if index % CHUNK == CHUNK - 1:
                    check(deadline)
            spent += cpu() - start
            check(deadline)
    except OverCap:
        dispose(p)
        raise
    return p, spent, made


def dispose(p):
    p.__exit__(None, None, None)


def read_unique_id(chunk):
    for shape, _, _ in chunk:
        shape.unique_id


def read_slide(chunk):
    for shape, _, _ in chunk:
        shape.slide


def read_presentation(chunk):
    for shape, _, _ in chunk:
        shape.presentation


def read_len(chunk):
    for _, shapes, _ in chunk:
        len(shapes)


def read_item(chunk):
    for _, shapes, index in chunk:
        shapes[index]


READS = [("unique_id", read_unique_id), ("slide", read_slide), ("presentation", read_presentation),
         ("len(shapes)", read_len), ("shapes[i]", read_item)]
MEASURES = ["add"] + [name for name, _ in READS] + ["visit"]


def visit(p, deadline):
    for slide in p.dudeze:
        for shape in slide.shapes:
            shape.name
        check(deadline)


def repeated(repeat, cap, one):
    """Median of up to `repeat` runs of one(deadline) -> microseconds, all within
    `cap` seconds: a Cell, marked when the cap cut the repetitions short. A
    repetition that would not end in time by the last one's length is not
    started, so only the first can be cut off midway."""
    deadline = time.perf_counter() + cap
    samples = []
    try:
        for _ in range(repeat):
            gc.collect()
            started = time.perf_counter()
            if samples and started + last > deadline:
                break
            gc.disable()
            try:
                samples.append(one(deadline))
            finally:
                gc.enable()
            last = time.perf_counter() - started
    except OverCap:
        if not samples:
            return Cell(note="stopped")
    return Cell(statistics.median(samples), "" if len(samples) == repeat else "cut")


def per_op(deadline, ops_per_pass, one_pass):
    """Microseconds per operation of whole passes repeated for MIN_READ_SECONDS at least."""
    passes, start = 0, cpu()
    while True:
        one_pass(deadline)
        passes += 1
        elapsed = cpu() - start
        if elapsed >= MIN_READ_SECONDS:
            return elapsed / (passes * ops_per_pass) * 1e6


def measure_size(size, spread, repeat, cap, skip):
    """The cells of every measure at one size; measures named in `skip` are not run."""
    counts = layout_of(size, spread)
    cells = {}
    kept = []  # the last deck built, (presentation, shapes), released before the next is built

    def add(deadline):
        decks, spent = max(1, math.ceil(MIN_ADDS / size)), 0.0
        for _ in range(decks):
            if kept:
                dispose(kept.pop()[0])
            p, seconds, made = build(counts, deadline)
            spent += seconds
            kept.append((p, made))
        return spent / (decks * size) * 1e6

    if "add" in skip:
        return {name: Cell() for name in MEASURES}
    cells["add"] = repeated(repeat, cap, add)
    if not kept and cells["add"].value is not None:  # a later repetition stopped midway
        p, _, made = build(counts, float("inf"))
        kept.append((p, made))
    if not kept:
        return dict(cells, **{name: Cell() for name in MEASURES if name != "add"})
    p, made = kept.pop()
    step = max(1, len(made) // SAMPLE)
    sample = made[::step][:SAMPLE]
    chunks = [sample[i:i + CHUNK] for i in range(0, len(sample), CHUNK)]
    for name, read in READS:
        if name in skip:
            cells[name] = Cell()
            continue

        def one_pass(deadline, read=read):
            for chunk in chunks:
                read(chunk)
                check(deadline)
        cells[name] = repeated(repeat, cap, lambda deadline: per_op(deadline, len(sample), one_pass))
    if "visit" in skip:
        cells["visit"] = Cell()
    else:
        cells["visit"] = repeated(repeat, cap, lambda deadline: per_op(deadline, size, lambda d: visit(p, d)))
    del made, sample, chunks
    dispose(p)
    return cells


def verdict(cells, sizes):
    """Ratio of the largest measured size to the smallest, the sizes compared, the verdict."""
    measured = [(size, cell.value) for size, cell in zip(sizes, cells) if cell.value is not None]
    if len(measured) < 2 or measured[0][1] <= 0:
        return "-", "", ""
    ratio = measured[-1][1] / measured[0][1]
    return "%.2f" % ratio, "%d/%d" % (measured[-1][0], measured[0][0]), "flat" if ratio <= FLAT else "grows"


def beside_ratio(cells, alone):
    """Beside over alone at the smallest size both measured, and whether the other deck slowed it."""
    for cell, solo in zip(cells, alone):
        if cell.value is not None and solo.value:
            ratio = cell.value / solo.value
            return "%.2f" % ratio, "slowed" if ratio > FLAT else "same"
    return "-", ""


def table(title, sizes, results, alone=None):
    """One layout's rows; beside another deck, each row also compares itself with the deck alone."""
    print(title)
    print("  %-14s" % "per shape, us" + "".join("%11s" % ("{:,}".format(s)) for s in sizes)
          + ("%9s  %-11s %-8s" % ("ratio", "sizes", "verdict") + ("%13s" % "beside/alone" if alone else "")).rstrip())
    for name in MEASURES:
        cells = [results[size][name] for size in sizes]
        line = "  %-14s" % name + "".join("%11s" % c.text() for c in cells) + "%9s  %-11s %-8s" % verdict(cells, sizes)
        if alone:
            line += "%13s %s" % beside_ratio(cells, [alone[size][name] for size in sizes])
        print(line.rstrip())
    sys.stdout.flush()


def run_layouts(sizes, args, heading, alone=None):
    """Both layouts at every size: {spread: {size: {measure: Cell}}}, each printed as a table."""
    tables = {}
    for spread in (False, True):
        results, skip = {}, set()
        for size in sizes:
            started = time.perf_counter()
            results[size] = cells = measure_size(size, spread, args.repeat, args.cap, skip)
            skip |= {name for name, cell in cells.items() if cell.value is None or cell.note}
            print("  (%s, %s shapes: %.1f s)" % ("spread" if spread else "one slide", size,
                                               time.perf_counter() - started), file=sys.stderr, flush=True)
        if spread:
            where = "spread over {:,} slides (10 and 100 shapes: one shape per slide)".format(SPREAD_SLIDES)
        else:
            where = "all on one slide"
        table("%s, %s" % (heading, where), sizes, results, alone and alone[spread])
        print()
        tables[spread] = results
    return tables


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quick", action="store_true", help="sizes up to 1,000")
    parser.add_argument("--max", type=int, default=SIZES[-1], help="the largest size (default %(default)s)")
    parser.add_argument("--repeat", type=int, default=5, help="repetitions per measure (default %(default)s)")
    parser.add_argument("--cap", type=float, default=60.0, help="seconds per measure and size (default %(default)s)")
    args = parser.parse_args()
    largest = min(args.max, 1000) if args.quick else args.max
    sizes = [s for s in SIZES if s <= largest]
    if len(sizes) < 2 or args.repeat < 1 or args.cap <= 0:
        parser.error("--max must keep at least two of %s; --repeat and --cap must be positive" % (SIZES,))
    model_support.Standin()
    print("presentation model: cost per shape, CPU microseconds, median of %d (~: fewer within the %g s cap; "
          "stopped: none finished within it; -: not run)\n" % (args.repeat, args.cap))
    alone = run_layouts(sizes, args, "alone")
    started = time.perf_counter()
    beside = dudeze.Presentation()
    for index, slide in enumerate(model_support.add_slides(beside, BESIDE_SLIDES)):
        model_support.add_shape(slide.shapes, index)
    print("(another presentation of %d slides, one shape each, built in %.1f s)" %
          (BESIDE_SLIDES, time.perf_counter() - started))
    run_layouts(sizes, args, "beside another open presentation of %d slides" % BESIDE_SLIDES, alone)
    dispose(beside)


if __name__ == "__main__":
    main()
