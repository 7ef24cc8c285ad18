#!/usr/bin/env python3
"""Cost of a slide's pictures against the size of its presentation, as
ratios measured in one run: a thumbnail of the first slide (ten shapes, a
group among them) and its SVG, in decks of 1, 10, 100 and 1,000 slides of
ten shapes each. A picture draws its own page and the pages it follows,
never a walk of the other slides, so each row should be "flat" (its largest
deck at most 1.5x its smallest).

    tools/velmora.sh python 3.10 bench/bench_thumbnail_scale.py [--quick]
"""
import gc
import io
import os
import sys

from model_support import cpu_cost, print_ratios
from velmora import dudeze

T = dudeze.ShapeType
KINDS = (T.RECTANGLE, T.ELLIPSE, T.TRIANGLE, T.FIVE_POINTED_STAR, T.RIGHT_ARROW, T.HEART, T.OCTAGON, T.PLUS)


def fill(slide):
    slide.shapes.clear()
    for i, kind in enumerate(KINDS):
        slide.shapes.add_auto_shape(kind, 20 + 80 * i, 40, 70, 70).rotation = 10 * i
    group = slide.shapes.add_group_shape()
    group.shapes.add_auto_shape(T.DIAMOND, 100, 300, 80, 80)
    group.rotation = 30


def deck_of(slides):
    deck = dudeze.Presentation()
    fill(deck.dudeze[0])
    layout = deck.layout_dudeze[0]
    for _ in range(slides - 1):
        fill(deck.dudeze.add_empty_slide(layout))
    return deck



def main(quick):
    if os.environ.get("VELMORA_STANDIN_JOURNAL"):
        print("(the stand-in's journal is on: VELMORA_STANDIN_JOURNAL is set)")
    sizes = (1, 10, 100) if quick else (1, 10, 100, 1000)
    seconds = 0.05 if quick else 0.2
    rows = {"thumbnail 0.25": [], "write_as_svg": []}
    gc.disable()
    for size in sizes:
        deck = deck_of(size)
        slide = deck.dudeze[0]
        rows["thumbnail 0.25"].append(cpu_cost(lambda: slide.get_thumbnail(0.25, 0.25), seconds))
        rows["write_as_svg"].append(cpu_cost(lambda: slide.write_as_svg(io.BytesIO()), seconds))
        del slide
        del deck
    gc.enable()
    print_ratios(sizes, rows)


if __name__ == "__main__":
    main("--quick" in sys.argv[1:])
