#!/usr/bin/env python3
"""Cost of saving a presentation as a PPTX package and loading it back, as
ratios measured in one run, each row per unit of what grows:

    save/load per slide      decks of 10 to 5,000 slides of ten shapes with text
    ... distinct pictures    the same with a picture of its own on every slide
    ... shared pictures      the same with one picture shown on every slide
    add/load/index per effect   n effects on one slide (10 to 10,000), every other one
                                with a motion behaviour and a build
    load per hyperlink       n shapes with a click hyperlink on one slide (100 to 40,000)

Every part is written and read once, pictures are stored once per content,
relationships and effects are looked up by index, so every row should be
"flat" (its largest size at most 1.5x its smallest). A load per effect
leaves out the load of the deck with one, a load per link that of an empty
deck.

    tools/velmora.sh python 3.10 bench/bench_pptx_scale.py [--quick] [--max N]
"""
import argparse
import gc
import io
import os
import struct
import zlib

from model_support import cpu_cost, print_ratios
from velmora import dudeze, mirotal

T = dudeze.ShapeType
KINDS = (T.RECTANGLE, T.ELLIPSE, T.TRIANGLE, T.FIVE_POINTED_STAR, T.RIGHT_ARROW, T.HEART, T.OCTAGON, T.PLUS)
ET, ES, TT = dudeze.animation.EffectType, dudeze.animation.EffectSubtype, dudeze.animation.EffectTriggerType


def png(seed, width=48, height=32):
    """A PNG of pseudo-random pixels (incompressible, distinct per seed)."""
    rows, state = bytearray(), seed * 2654435761 % 2 ** 32 or 1
    for _ in range(height):
        rows.append(0)
        for _ in range(width * 3):
            state = (state * 1103515245 + 12345) % 2 ** 31
            rows.append(state >> 16 & 0xFF)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


def fill(slide, number, picture=None):
    slide.shapes.clear()
    for i, kind in enumerate(KINDS):
        shape = slide.shapes.add_auto_shape(kind, 20 + 80 * i, 40, 70, 70)
        shape.text_frame.text = "slide %d shape %d" % (number, i)
    group = slide.shapes.add_group_shape()
    group.shapes.add_auto_shape(T.DIAMOND, 100, 300, 80, 80)
    group.shapes.add_auto_shape(T.ELLIPSE, 200, 300, 80, 80)
    if picture is not None:
        slide.shapes.add_picture_frame(T.RECTANGLE, 400, 300, 96, 64, picture)


def deck_of(slides, pictures=None):
    """`pictures`: None, "distinct" (one each) or "shared" (one for all)."""
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze[0]
    shared = deck.images.add_image(png(0)) if pictures == "shared" else None
    for number in range(slides):
        slide = deck.dudeze[0] if number == 0 else deck.dudeze.add_empty_slide(layout)
        picture = deck.images.add_image(png(number + 1)) if pictures == "distinct" else shared
        fill(slide, number, picture)
    return deck


def effects_deck(count):
    deck = dudeze.Presentation()
    slide = deck.dudeze[0]
    box = slide.shapes.add_auto_shape(T.RECTANGLE, 10, 10, 100, 50)
    sequence = slide.timeline.main_sequence
    for i in range(count):
        effect = sequence.add_effect(box, ET.FADE, ES.NONE, TT.ON_CLICK)
        if i % 2:  # every other one with a behaviour and a build of its own
            motion = dudeze.animation.MotionEffect()
            motion.path = dudeze.animation.MotionPath()
            motion.path.add(dudeze.animation.MotionCommandPathType.LINE_TO, [mirotal.PointF(0.25, 0.5)],
                            dudeze.animation.MotionPathPointsType.AUTO, True)
            motion.properties.add("ppt_x")
            effect.behaviors.add(motion)
            effect.text_animation.build_type = dudeze.animation.BuildType.ALL_PARAGRAPHS_AT_ONCE
    return deck, sequence, box


def links_deck(count):
    deck = dudeze.Presentation()
    shapes = deck.dudeze[0].shapes
    for i in range(count):
        shape = shapes.add_auto_shape(T.RECTANGLE, i % 100 * 7, i // 100 % 70 * 7, 6, 6)
        shape.hyperlink_manager.set_external_hyperlink_click("https://example.org/%d" % i)
    return deck


def saved(deck):
    out = io.BytesIO()
    deck.save(out, dudeze.export.SaveFormat.PPTX)
    return out.getvalue()


def loaded(package):
    with dudeze.Presentation(io.BytesIO(package)):
        pass


def refused_as_nan(cost):
    """A cost, or NaN when the package is refused."""
    try:
        return cost()
    except RuntimeError as e:
        print("(refused: %s)" % str(e)[:100])
        return float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--max", type=int, default=None, help="leave out sizes above N")
    parser.add_argument("--only", choices=("slides", "effects", "links"), help="one group of rows")
    args = parser.parse_args()
    if os.environ.get("VELMORA_STANDIN_JOURNAL"):
        print("(the stand-in's journal is on: VELMORA_STANDIN_JOURNAL is set)")
    seconds = 0.02 if args.quick else 0.2

    def upto(sizes):
        return tuple(s for s in sizes if args.max is None or s <= args.max)

    def once(statement):
        return cpu_cost(statement, seconds, 1 if args.quick else 2)

    def wanted(group, sizes):
        return upto(sizes) if args.only in (None, group) else ()

    slides = wanted("slides", (10, 100, 1000) if args.quick else (10, 100, 1000, 5000))
    rows = {}
    gc.disable()
    for kind, label in ((None, ""), ("distinct", " distinct"), ("shared", " shared")):
        save_row, load_row = rows.setdefault("save" + label, []), rows.setdefault("load" + label, [])
        for size in slides:
            deck = deck_of(size, kind)
            package = saved(deck)
            save_row.append(once(lambda: saved(deck)) / size)
            del deck
            load_row.append(refused_as_nan(lambda: once(lambda: loaded(package)) / size))
    gc.enable()
    if slides:
        print("per slide (pictures: distinct, one a slide; shared, one for all)")
        print_ratios(slides, rows)

    empty = saved(dudeze.Presentation())
    base = once(lambda: loaded(empty))
    one = saved(effects_deck(1)[0])
    effects = wanted("effects", (10, 100, 1000) if args.quick else (10, 100, 1000, 10000))
    rows = {"add effect": [], "load per effect": [], "seq[i]": []}
    gc.disable()
    for size in effects:
        deck, sequence, box = effects_deck(size)
        package = saved(deck)  # before adding: the measure adds effects
        first = once(lambda: loaded(one))  # beside it, for the machine's drift
        rows["load per effect"].append((once(lambda: loaded(package)) - first) / (size - 1))
        middle = sequence.count // 2
        rows["seq[i]"].append(once(lambda: sequence[middle]))
        rows["add effect"].append(once(lambda: sequence.add_effect(box, ET.FADE, ES.NONE, TT.ON_CLICK)))
        del deck, sequence, box
    gc.enable()
    if effects:
        print("\nper effect, n effects on a slide")
        print_ratios(effects, rows, "effects")

    links = wanted("links", (100, 1000, 10000) if args.quick else (100, 1000, 10000, 40000))
    rows = {"load per link": []}
    gc.disable()
    for size in links:
        package = saved(links_deck(size))
        rows["load per link"].append((once(lambda: loaded(package)) - base) / size)
    gc.enable()
    if links:
        print("\nper hyperlink, n hyperlinked shapes on a slide")
        print_ratios(links, rows, "hyperlinks")


if __name__ == "__main__":
    main()
