#!/usr/bin/env python3
"""Cost per slide of saving a presentation as a PPTX package and loading it
back, as ratios measured in one run, in decks of 1, 10, 100 and 1,000 slides
of ten shapes with text each. Every part is written and read once, media
parts are shared by content and relationships are looked up by id, so the
cost per slide should be "flat" (its largest deck at most 1.5x its smallest).

    tools/velmora.sh python 3.10 bench/bench_pptx_scale.py [--quick]
"""
import gc
import io
import os
import sys

from model_support import cpu_cost, print_ratios
from velmora import dudeze

T = dudeze.ShapeType
KINDS = (T.RECTANGLE, T.ELLIPSE, T.TRIANGLE, T.FIVE_POINTED_STAR, T.RIGHT_ARROW, T.HEART, T.OCTAGON, T.PLUS)


def fill(slide, number):
    slide.shapes.clear()
    for i, kind in enumerate(KINDS):
        shape = slide.shapes.add_auto_shape(kind, 20 + 80 * i, 40, 70, 70)
        shape.text_frame.text = "slide %d shape %d" % (number, i)
    group = slide.shapes.add_group_shape()
    group.shapes.add_auto_shape(T.DIAMOND, 100, 300, 80, 80)
    group.shapes.add_auto_shape(T.ELLIPSE, 200, 300, 80, 80)


def deck_of(slides):
    deck = dudeze.Presentation()
    fill(deck.dudeze[0], 0)
    layout = deck.layout_dudeze[0]
    for number in range(1, slides):
        fill(deck.dudeze.add_empty_slide(layout), number)
    return deck


def saved(deck):
    out = io.BytesIO()
    deck.save(out, dudeze.export.SaveFormat.PPTX)
    return out.getvalue()



def loaded(package):
    with dudeze.Presentation(io.BytesIO(package)):
        pass


def main(quick):
    if os.environ.get("VELMORA_STANDIN_JOURNAL"):
        print("(the stand-in's journal is on: VELMORA_STANDIN_JOURNAL is set)")
    sizes = (1, 10, 100) if quick else (1, 10, 100, 1000)
    seconds = 0.1 if quick else 0.5
    rows = {"save per slide": [], "load per slide": []}
    gc.disable()
    for size in sizes:
        deck = deck_of(size)
        package = saved(deck)
        rows["save per slide"].append(cpu_cost(lambda: saved(deck), seconds, 3) / size)
        rows["load per slide"].append(cpu_cost(lambda: loaded(package), seconds, 3) / size)
        del deck
    gc.enable()
    print_ratios(sizes, rows)


if __name__ == "__main__":
    main("--quick" in sys.argv[1:])
