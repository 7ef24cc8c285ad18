#!/usr/bin/env python3
"""How the readers that hostile files once made quadratic scale: each
row times one operation at N and 4N and prints the ratio of the two times
(4x is linear, 16x quadratic) and the verdict "linear" (at most 6x) or
"grows":

    numbered paragraphs  a slide of N numbered paragraphs drawn, and
                         saved as OpenDocument
    SmartArt siblings    a diagram of N sibling nodes loaded and saved
    SmartArt chain       a diagram of one chain N deep loaded (N <= 256)
    WMF objects          a WMF whose full table of 65,535 objects takes N
                         more object records, drawn
    SVG uses             an SVG of N uses of one text checked and drawn

Costs are wall times (median of a few repetitions; the machine's load moves
them).

Run from the repository after a build:

    tools/velmora.sh python 3.10 bench/bench_hostile_scale.py [--repeat R] [--quick]

It needs the environment that command sets (the package on PYTHONPATH)."""
import argparse
import io
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "python"))

from velmora import dudeze  # noqa: E402
import velmora.mirotal as mirotal  # noqa: E402

import test_hostile_files as files  # noqa: E402
import test_hostile_inputs as inputs  # noqa: E402


def timed(action, repeat):
    costs = []
    for _ in range(repeat):
        started = time.perf_counter()
        action()
        costs.append(time.perf_counter() - started)
    return statistics.median(costs)


def numbered(n):
    data = files.numbered_deck(n)
    return lambda: dudeze.Presentation(io.BytesIO(data)).dudeze[0].get_thumbnail()


def numbered_odp(n):
    deck = dudeze.Presentation(io.BytesIO(files.numbered_deck(n)))
    return lambda: deck.save(io.BytesIO(), dudeze.export.SaveFormat.ODP)


def siblings(n):
    import test_dudeze_pptx_diagrams as diagrams
    data = diagrams.deck(nodes=[("{N%d}" % i, "{D0}", i, "n%d" % i) for i in range(n)])

    def run():
        out = io.BytesIO()
        dudeze.Presentation(io.BytesIO(data)).save(out, dudeze.export.SaveFormat.PPTX)
    return run


def chain(n):
    data = inputs.smart_art_chain(n)
    return lambda: dudeze.Presentation(io.BytesIO(data))


def wmf(n):
    data = files.crowded_wmf(n)
    return lambda: mirotal.Bitmap(mirotal.imaging.Metafile(io.BytesIO(data)))


def svg_uses(n):
    text = inputs.svg('<defs><text id="t" y="50">%s</text></defs>' % ("w" * 20) + '<use href="#t"/>' * n)

    def run():
        deck = dudeze.Presentation()
        image = deck.images.add_image(dudeze.SvgImage(text))
        deck.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 100, image)
        deck.dudeze[0].get_thumbnail()
    return run


ROWS = [("numbered paragraphs", numbered, 2000), ("numbered paragraphs ODP", numbered_odp, 2000), ("SmartArt siblings", siblings, 1000),
        ("SmartArt chain", chain, 64), ("WMF objects", wmf, 50000), ("SVG uses", svg_uses, 200)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--quick", action="store_true", help="one repetition, a quarter of the sizes")
    options = parser.parse_args()
    repeat = 1 if options.quick else options.repeat
    print("%-24s %8s %10s %8s %10s %7s" % ("operation", "N", "seconds", "4N", "seconds", "ratio"))
    for name, make, n in ROWS:
        n = max(4, n // 4) if options.quick and name != "SmartArt chain" else n
        small, large = timed(make(n), repeat), timed(make(4 * n), repeat)
        ratio = large / max(small, 1e-9)
        print("%-24s %8d %10.4f %8d %10.4f %6.1fx %s" % (name, n, small, 4 * n, large, ratio,
                                                       "linear" if ratio <= 6 else "grows"))


if __name__ == "__main__":
    main()
