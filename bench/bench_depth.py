#!/usr/bin/env python3
"""Cost of what a slide's picture draws in depth or by its style, as ratios
measured in one run: a 10 x 10 table with a style preset (fills, lines and
header text from the style) against the same table of no style; 20
rectangles extruded by 40 points under an oblique camera against 20 flat
ones (the extrusion's sides are one face per edge of the outline), the
same under a turned camera (front, sides and text projected) and under a
front camera (nothing but the camera read); a 3-D
column, a 3-D pie and a 3-D surface chart against their flat types (the
surface's against its contour form). Each ratio is of one slide's thumbnail at
scale 1.

    tools/velmora.sh python 3.10 bench/bench_depth.py [--quick]
"""
import gc
import os
import sys

from model_support import cpu_cost
from velmora import dudeze

CT = dudeze.charts.ChartType


def blank():
    deck = dudeze.Presentation()
    slide = deck.dudeze[0]
    slide.shapes.clear()
    return deck, slide


def table(styled):
    deck, slide = blank()
    t = slide.shapes.add_table(20, 20, [60.0] * 10, [40.0] * 10)
    for r in range(10):
        for c in range(10):
            t.rows[r][c].text_frame.text = str(r * 10 + c)
    if styled:
        t.style_preset = dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1
        t.first_row, t.horizontal_banding, t.last_col = True, True, True
    del t
    return deck, slide


def rectangles(camera=None, rotation=None):
    deck, slide = blank()
    for i in range(20):
        shape = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 30 + (i % 5) * 130, 30 + (i // 5) * 120, 80, 60)
        shape.text_frame.text = "Side %d" % i
        if camera:
            shape.three_d_format.extrusion_height = 40
            shape.three_d_format.camera.camera_type = getattr(dudeze.CameraPresetType, camera)
        if rotation:
            shape.three_d_format.camera.set_rotation(*rotation)
        del shape
    return deck, slide


def chart(kind):
    def make():
        deck, slide = blank()
        slide.shapes.add_chart(kind, 20, 20, 680, 500)
        return deck, slide
    return make


PAIRS = (
    ("table", lambda: table(False), lambda: table(True)),
    ("extrusion", rectangles, lambda: rectangles("OBLIQUE_TOP_RIGHT")),
    ("turned", rectangles, lambda: rectangles("ORTHOGRAPHIC_FRONT", (20, 330, 10))),
    ("front", rectangles, lambda: rectangles("ORTHOGRAPHIC_FRONT")),
    ("3-D column", chart(CT.CLUSTERED_COLUMN), chart(CT.CLUSTERED_COLUMN_3D)),
    ("3-D pie", chart(CT.PIE), chart(CT.PIE_3D)),
    ("3-D surface", chart(CT.CONTOUR), chart(CT.SURFACE_3D)),
)


def main(quick):
    if os.environ.get("VELMORA_STANDIN_JOURNAL"):
        print("(the stand-in's journal is on: VELMORA_STANDIN_JOURNAL is set)")
    seconds = 0.1 if quick else 0.5
    gc.disable()
    print("%-12s%14s%14s%10s" % ("", "flat", "styled/deep", "ratio"))
    for label, flat, deep in PAIRS:
        costs = []
        for make in (flat, deep):
            deck, slide = make()
            costs.append(cpu_cost(lambda: slide.get_thumbnail(1, 1), seconds))
            del slide, deck
        print("%-12s%12.0fus%12.0fus%9.2fx" % (label, costs[0] * 1e6, costs[1] * 1e6, costs[1] / costs[0]))
    gc.enable()


if __name__ == "__main__":
    main("--quick" in sys.argv[1:])
