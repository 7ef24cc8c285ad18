#!/usr/bin/env python3
"""Cost of pixel access on bitmaps, as ratios of a large bitmap to a small one
measured in one run: reading and writing a pixel, and drawing between pixel
writes, cost the same whatever the size of the bitmap (a 32bppArgb bitmap
keeps its straight colours beside the surface it draws on, with no pass over
the whole image between the two); rotating costs per pixel.

    tools/velmora.sh python 3.10 bench/bench_pixels.py
"""
import timeit

import velmora.mirotal as m

import model_support

SMALL, LARGE = 16, 1024
FLAT = 1.5  # the large bitmap's cost at most this times the small one's


def verdict(ratio):
    return "flat" if ratio <= FLAT else "grows"


def main():
    model_support.Standin()  # the journal off: it keeps every call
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
        print("%-48s %10.0f %10.0f %8.2f %s" % (name, s / number * 1e9, l / number * 1e9, l / s, verdict(l / s)))
    turns = []
    for side in (128, 512):
        bitmap = m.Bitmap(side, side)
        t = min(timeit.repeat(lambda: bitmap.rotate_flip(m.RotateFlipType.ROTATE_90_FLIP_NONE), number=3, repeat=3))
        turns.append(t / 3 / (side * side))
    print("%-48s %10.1f %10.1f %8.2f %s" % ("rotate_flip per pixel, 512x512 against 128x128", turns[0] * 1e9,
                                            turns[1] * 1e9, turns[1] / turns[0], verdict(turns[1] / turns[0])))


if __name__ == "__main__":
    main()
