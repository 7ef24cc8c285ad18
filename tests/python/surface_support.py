"""Shared pieces of the drawing-surface suites: bitmaps with a Graphics over
them, their pixels as ARGB ints, and the shim calls the journal recorded."""
import velmora_support
import velmora.mirotal as mirotal

GRAPHICS_SHIM = "WrpNs_System.WrpNs_Drawing.WrpCs_Graphics_8D427901"
REGION_SHIM = "WrpNs_System.WrpNs_Drawing.WrpCs_Region_90ED2467"

RED = 0xFFFF0000
BLUE = 0xFF0000FF
EMPTY = 0


def argb(color):
    return color.to_argb() & 0xFFFFFFFF


def colour(value):
    return mirotal.Color.from_argb(value - (1 << 32) if value >= 1 << 31 else value)


def pixels(bitmap, width, height):
    """Every pixel of the bitmap as {(x, y): argb}."""
    return {(x, y): argb(bitmap.get_pixel(x, y)) for y in range(height) for x in range(width)}


def painted(bitmap, width, height):
    """The set of pixels that are not transparent."""
    return {p for p, v in pixels(bitmap, width, height).items() if v}


class SurfaceTestCase(velmora_support.LiveHandlesTestCase):
    """A 20 x 20 bitmap with its Graphics, a red brush and a blue pen per test."""
    SIZE = 20

    def setUp(self):
        self.bitmap = mirotal.Bitmap(self.SIZE, self.SIZE)
        self.g = mirotal.Graphics.from_image(self.bitmap)
        self.brush = mirotal.SolidBrush(colour(RED))
        self.pen = mirotal.Pen(colour(BLUE), 1.0)
        velmora_support.standin().journal_clear()

    def tearDown(self):
        del self.bitmap, self.g, self.brush, self.pen

    def at(self, x, y):
        return argb(self.bitmap.get_pixel(x, y))

    def painted(self):
        return painted(self.bitmap, self.SIZE, self.SIZE)

    def delegates(self, shim=GRAPHICS_SHIM):
        """The delegates called since the last clear, in order, without the
        assignability tests of the class converters."""
        return [c[2] for c in velmora_support.standin().calls(shim) if c[2] != "btp_IsAssignableTo"]

    def last_delegate(self, shim=GRAPHICS_SHIM):
        names = self.delegates(shim)
        return names[-1] if names else None
