#!/usr/bin/env python3
"""Whether the presentation model keeps memory across documents: cycles of
building a presentation (3 slides of 4 named shapes beside the placeholders
of their layout), saving it into a
BytesIO, loading it back (from the stream and, every other cycle, from its
bytes through PresentationFactory.instance.read_presentation), checking its
slides and shapes, and disposing both presentations (their `with` blocks).
Prints the resident memory (from /proc/self/statm, after a garbage
collection) and the stand-in's live .NET handles at the start, after 10 % of
the cycles and at the end, the growth per 1,000 cycles after that first 10 %
(the warm-up) and the verdicts: memory "flat" when it grows by less than
1 MB per 1,000 cycles after the warm-up, handles "flat" when they do not
grow after it. The stand-in's journal of calls is switched off: it keeps
every call, by design, and would grow by about 25 MB per 1,000 cycles
(--journal keeps it on, to see its share).

Run from the repository after a build (`VELMORA_PYTHONS=3.10 tools/velmora.sh
build`, or through the same command, which builds what is missing):

    tools/velmora.sh python 3.10 bench/bench_model_memory.py [--cycles N] [--journal]

    --cycles N   cycles to run (default 2000; at least 100)
    --journal    keep the stand-in's journal of calls on (its default)

It needs the environment that command sets (the package on PYTHONPATH, the
build's .NET folder and VELMORA_STANDIN_LIB naming the stand-in)."""
import argparse
import gc
import io
import time

import velmora.kelvane  # noqa: F401  (starts the runtime the stand-in's controls belong to)
from velmora import dudeze

import model_support

SLIDES = 3
SHAPES = 4  # per slide
FLAT_BYTES = 1 << 20  # per 1,000 cycles
MB = float(1 << 20)


def cycle(index):
    """One document built, saved, loaded back, checked and disposed."""
    stream = io.BytesIO()
    with dudeze.Presentation() as p:
        for n, slide in enumerate(model_support.add_slides(p, SLIDES)):
            shapes = slide.shapes
            for i in range(SHAPES):
                model_support.add_shape(shapes, i).name = "s%d.%d" % (n, i)
        # what was saved, the placeholders each slide's layout gives it included
        saved = [[shape.name for shape in slide.shapes] for slide in p.dudeze]
        p.save(stream, dudeze.export.SaveFormat.PPTX)
    if index % 2:
        loaded = dudeze.PresentationFactory.instance.read_presentation(stream.getvalue())
    else:
        stream.seek(0)
        loaded = dudeze.Presentation(stream)
    with loaded:
        names = [[shape.name for shape in slide.shapes] for slide in loaded.dudeze]
    if names != saved or any(names[n][-SHAPES:] != ["s%d.%d" % (n, i) for i in range(SHAPES)] for n in range(SLIDES)):
        raise AssertionError("cycle %d loaded back %r" % (index, names))


def reading(standin):
    gc.collect()
    return model_support.rss_bytes(), standin.live_handles()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cycles", type=int, default=2000, help="cycles to run (default %(default)s)")
    parser.add_argument("--journal", action="store_true", help="keep the stand-in's journal of calls on")
    args = parser.parse_args()
    if args.cycles < 100:
        parser.error("--cycles must be at least 100")
    standin = model_support.Standin(journal=args.journal)
    warm = args.cycles // 10
    points = [("start", 0, reading(standin))]
    started = time.perf_counter()
    for index in range(args.cycles):
        cycle(index)
        if index + 1 == warm:
            points.append(("after %d (10 %%)" % warm, warm, reading(standin)))
    elapsed = time.perf_counter() - started
    points.append(("end, after %d" % args.cycles, args.cycles, reading(standin)))

    print("presentation model memory: %d cycles of build (%d slides x %d shapes), save, load, dispose; "
          "%.2f ms per cycle; the stand-in's journal %s" % (args.cycles, SLIDES, SHAPES, elapsed / args.cycles * 1e3,
                                                           "on" if args.journal else "off"))
    print("  %-22s %10s %14s" % ("", "RSS, MB", "live handles"))
    for label, _, (rss, handles) in points:
        print("  %-22s %10.1f %14d" % (label, rss / MB, handles))
    (_, at_warm, (rss_warm, handles_warm)), (_, at_end, (rss_end, handles_end)) = points[1], points[2]
    per_1000 = 1000.0 / (at_end - at_warm)
    rss_growth = (rss_end - rss_warm) * per_1000
    handle_growth = (handles_end - handles_warm) * per_1000
    print("  growth per 1,000 cycles after the warm-up: %.2f MB, %.1f handles" % (rss_growth / MB, handle_growth))
    print("  growth per 1,000 cycles from the start:    %.2f MB, %.1f handles" % (
        (rss_end - points[0][2][0]) * 1000.0 / at_end / MB, (handles_end - points[0][2][1]) * 1000.0 / at_end))
    print("  memory:  %s (limit: below 1 MB per 1,000 cycles after the warm-up)" %
          ("flat" if rss_growth < FLAT_BYTES else "grows"))
    print("  handles: %s" % ("flat" if handles_end <= handles_warm else "grows"))


if __name__ == "__main__":
    main()
