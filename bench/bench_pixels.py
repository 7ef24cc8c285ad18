#!/usr/bin/env python3
"""Cost of pixel access on bitmaps, as ratios of a large bitmap to a small one
measured in one run: reading and writing a pixel, and drawing between pixel
writes, cost the same whatever the size of the bitmap (a 32bppArgb bitmap
keeps its straight colours beside the surface it draws on, with no pass over
the whole image between the two); rotating costs per pixel.

    PYTHONPATH=build/py3.10 NETCORE_WRAPPER_NETCORE_DIR_velmora=build/netcore \\
        python3.10 bench/bench_pixels.py
"""
import ctypes
import os
import timeit

import velmora.mirotal as m

SMALL, LARGE = 16, 1024


def main():
    lib = os.environ.get("VELMORA_STANDIN_LIB") or os.path.join(
        os.environ["NETCORE_WRAPPER_NETCORE_DIR_velmora"], "netcore8.0", "libcoreclr.so")
    ctypes.CDLL(lib, mode=ctypes.RTLD_GLOBAL | 4).velmora_standin_journal_set_enabled(0)  # keep memory flat
    colour = m.Color.from_argb(128, 250, 0, 7)
    brush = m.SolidBrush(m.Color.from_argb(255, 0, 0, 255))

    def cases(side):
        bitmap = m.Bitmap(side, side)
        graphics = m.Graphics.from_image(bitmap)

        def alternate():
            bitmap.set_pixel(3, 3, colour)
            graphics.fill_rectangle(brush, 0, 0, 2, 2)
            bitmap.get_pixel(3, 3)

        return [("set_pixel", lambda: bitmap.set_pixel(5, 5, colour)),
                ("get_pixel", lambda: bitmap.get_pixel(5, 5)),
                ("set_pixel, fill a 2x2 rectangle, get_pixel", alternate)]

    number = 20000
    small = [min(timeit.repeat(call, number=number, repeat=5)) for _, call in cases(SMALL)]
    large = [min(timeit.repeat(call, number=number, repeat=5)) for _, call in cases(LARGE)]
    print("%-48s %10s %10s %8s" % ("per call, %dx%d against %dx%d" % (LARGE, LARGE, SMALL, SMALL), "small ns",
                                   "large ns", "ratio"))
    for (name, _), s, l in zip(cases(SMALL), small, large):
        print("%-48s %10.0f %10.0f %8.2f" % (name, s / number * 1e9, l / number * 1e9, l / s))
    turns = []
    for side in (128, 512):
        bitmap = m.Bitmap(side, side)
        t = min(timeit.repeat(lambda: bitmap.rotate_flip(m.RotateFlipType.ROTATE_90_FLIP_NONE), number=3, repeat=3))
        turns.append(t / 3 / (side * side))
    print("%-48s %10.1f %10.1f %8.2f" % ("rotate_flip per pixel, 512x512 against 128x128", turns[0] * 1e9,
                                         turns[1] * 1e9, turns[1] / turns[0]))


if __name__ == "__main__":
    main()
