"""Draws shapes on a bitmap with velmora.mirotal and saves it as a PNG file.

    tools/velmora.sh python examples/draw_shapes.py shapes.png
"""
import ctypes
import os
import sys

import velmora.mirotal as mirotal

d2 = mirotal.drawing2d


def colour(a, r, g, b):
    return mirotal.Color.from_argb(a, r, g, b)


def draw(bitmap):
    with mirotal.Graphics.from_image(bitmap) as g:
        g.smoothing_mode = d2.SmoothingMode.ANTI_ALIAS
        g.clear(colour(255, 250, 250, 245))
        sky = d2.LinearGradientBrush(mirotal.PointF(0, 0), mirotal.PointF(0, 120),
                                     colour(255, 70, 130, 220), colour(255, 250, 250, 245))
        g.fill_rectangle(sky, 0, 0, 240, 120)
        g.fill_ellipse(mirotal.SolidBrush(colour(255, 255, 200, 40)), 170, 20, 40, 40)
        hills = [mirotal.PointF(0, 160), mirotal.PointF(60, 100), mirotal.PointF(120, 150),
                 mirotal.PointF(180, 90), mirotal.PointF(240, 150), mirotal.PointF(240, 160)]
        g.fill_polygon(mirotal.SolidBrush(colour(255, 60, 150, 70)), hills)
        g.fill_rectangle(d2.HatchBrush(d2.HatchStyle.CROSS, colour(255, 120, 80, 40), colour(255, 200, 160, 110)),
                         0, 160, 240, 40)
        with mirotal.Pen(colour(255, 30, 30, 30), 3.0) as pen:
            g.draw_rectangle(pen, 20, 110, 50, 50)
            g.draw_pie(pen, mirotal.RectangleF(15, 80, 60, 60), 200, 140)
            g.translate_transform(120, 40)
            g.rotate_transform(30)
            g.draw_ellipse(pen, -25, -10, 50, 20)


def save_png(bitmap, path):
    """Image.save when the module has it; until then the stand-in writes the
    bitmap's pixels itself."""
    if hasattr(bitmap, "save"):
        bitmap.save(path, mirotal.imaging.ImageFormat.png)
        return
    lib = ctypes.CDLL(os.environ["VELMORA_STANDIN_LIB"], mode=ctypes.RTLD_GLOBAL | 4)  # RTLD_NOLOAD
    write = lib.velmora_standin_surface_write_png
    write.restype, write.argtypes = ctypes.c_int, [ctypes.c_void_p, ctypes.c_char_p]
    handle = ctypes.c_void_p.from_address(id(bitmap) + 2 * ctypes.sizeof(ctypes.c_void_p)).value
    if write(handle, os.fsencode(path)) != 0:
        raise OSError("could not write %s" % path)


def main(path):
    bitmap = mirotal.Bitmap(240, 200)
    draw(bitmap)
    save_png(bitmap, path)
    sun = bitmap.get_pixel(190, 40)
    print("saved %s (240 x 200); the sun's centre is (a, r, g, b) = %s" % (path, (sun.a, sun.r, sun.g, sun.b)))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "shapes.png")
