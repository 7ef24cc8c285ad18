#!/usr/bin/env python3
"""Cost of a PPTX package per slide against the size of its presentation,
as ratios measured in one run: saving and loading decks of 10, 100 and
1,000 slides, each with a titled shape and a notes page. Each part is
written and read once, so the cost per slide should be "flat" (its largest
deck at most 1.5x its smallest).

    tools/velmora.sh python 3.10 bench/bench_pptx_scale.py [--quick]
"""
import gc
import io
import os
import sys
import time

from velmora import dudeze

PPTX = dudeze.export.SaveFormat.PPTX


def deck_of(slides):
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze[6]
    for i in range(slides):
        slide = deck.dudeze[0] if i == 0 else deck.dudeze.add_empty_slide(layout)
        slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 20, 40, 200, 50).text_frame.text = "Slide %d" % i
        slide.notes_slide_manager.add_notes_slide().notes_text_frame.text = "Notes %d" % i
    return deck


def saved(deck):
    out = io.BytesIO()
    deck.save(out, PPTX)
    return out.getvalue()


def cost(statement, seconds):
    """CPU seconds per run of `statement`, the best of three passes of about `seconds` each."""
    statement()
    best = None
    for _ in range(3):
        runs, start = 0, time.process_time()
        while True:
            statement()
            runs += 1
            spent = time.process_time() - start
            if spent >= seconds:
                break
        each = spent / runs
        best = each if best is None else min(best, each)
    return best


def main(quick):
    if os.environ.get("VELMORA_STANDIN_JOURNAL"):
        print("(the stand-in's journal is on: VELMORA_STANDIN_JOURNAL is set)")
    sizes = (10, 100) if quick else (10, 100, 1000)
    seconds = 0.1 if quick else 0.5
    rows = {"save per slide": [], "load per slide": []}
    for size in sizes:
        deck = deck_of(size)
        data = saved(deck)
        gc.disable()
        rows["save per slide"].append(cost(lambda: saved(deck), seconds) / size)
        rows["load per slide"].append(cost(lambda: dudeze.Presentation(io.BytesIO(data)), seconds) / size)
        gc.enable()
        del deck
    print("%-16s" % "slides in deck" + "".join("%12d" % s for s in sizes) + "   largest/smallest")
    for name, costs in rows.items():
        ratio = costs[-1] / costs[0]
        print("%-16s" % name + "".join("%10.0fus" % (c * 1e6) for c in costs)
              + "   %.2fx %s" % (ratio, "flat" if ratio <= 1.5 else "grows"))


if __name__ == "__main__":
    main("--quick" in sys.argv[1:])
