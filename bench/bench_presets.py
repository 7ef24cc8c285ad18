#!/usr/bin/env python3
"""Cost of drawing the preset geometries from their definitions, as ratios
measured in one run: a slide's thumbnail with the 187 distinct presets
against the same slide with 187 rectangles (same boxes, same style), and the
geometry alone (each shape's guide formulas, paths and sites evaluated, as
its connection site count asks for them). The presets' guides are evaluated
per picture; the cost should stay of the rectangles' order ("about the
same": at most 1.5x). The presets hold 320 paths of 2,915 commands where the
rectangles hold 187 of 935: what a picture costs beyond that is their
drawing, not their evaluation.

    tools/velmora.sh python 3.10 bench/bench_presets.py [--quick]
"""
import gc
import os
import sys

from model_support import cpu_cost
from velmora import dudeze

T = dudeze.ShapeType
PRESETS = [t for t in T if t not in (T.NOT_DEFINED, T.CUSTOM)]


def slide_of(kinds):
    deck = dudeze.Presentation()
    slide = deck.dudeze[0]
    slide.shapes.clear()
    for i, kind in enumerate(kinds):
        slide.shapes.add_auto_shape(kind, 10 + (i % 16) * 44, 10 + (i // 16) * 44, 36, 30)
    return deck, slide


def main(quick):
    if os.environ.get("VELMORA_STANDIN_JOURNAL"):
        print("(the stand-in's journal is on: VELMORA_STANDIN_JOURNAL is set)")
    seconds = 0.1 if quick else 0.5
    costs = {}
    gc.disable()
    for label, kinds in (("187 rectangles", [T.RECTANGLE] * len(PRESETS)), ("187 presets", PRESETS)):
        deck, slide = slide_of(kinds)
        costs[label] = {scale: cpu_cost(lambda: slide.get_thumbnail(scale, scale), seconds) for scale in (0.25, 1)}
        shapes = list(slide.shapes)
        costs[label]["geometry"] = cpu_cost(lambda: [s.connection_site_count for s in shapes], seconds)
        del slide, deck, shapes
    gc.enable()
    columns = (0.25, 1, "geometry")
    print("%-16s%14s%14s%14s" % ("", "thumbnail 0.25", "thumbnail 1", "geometry"))
    for label, row in costs.items():
        print("%-16s" % label + "".join("%12.0fus" % (row[c] * 1e6) for c in columns))
    ratios = [costs["187 presets"][c] / costs["187 rectangles"][c] for c in columns]
    print("%-16s" % "presets/rects" + "".join("%13.2fx" % r for r in ratios))
    for column, ratio in zip(("thumbnail 0.25", "thumbnail 1", "geometry"), ratios):
        print("%s: %s" % (column, "about the same" if ratio <= 1.5 else "costlier"))


if __name__ == "__main__":
    main("--quick" in sys.argv[1:])
