"""Metafiles played: EMF, EMF+ and placeable WMF files built here from their
record layouts, drawn into a Metafile's pixels, onto a Graphics, saved as a
raster file, and shown by a slide's picture frame and picture fill in its
thumbnail and its PDF page; a malformed record ends the picture there."""
import io
import os
import shutil
import struct
import subprocess
import tempfile
import unittest

import image_support as files
import velmora_support
from image_support import emf_file, emf_plus, emr, wmf_file, wmr
from test_dudeze_warnings import export, received, recorder
from velmora import dudeze, mirotal

Bitmap, Graphics, Metafile = mirotal.Bitmap, mirotal.Graphics, mirotal.imaging.Metafile
ImageFormat = mirotal.imaging.ImageFormat

RED, GREEN, BLUE, BLACK, EMPTY = 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0
POPPLER = shutil.which("pdftoppm")

# EMF record types and the stock objects the records name.
(POLYBEZIER16, POLYPOLYGON16, ROUNDRECT, CHORD, EXTSELECTCLIPRGN, BITBLT, EXTCREATEPEN, SETTEXTALIGN) = (
    85, 91, 44, 46, 75, 76, 95, 22)
(POLYGON16, SETWINDOWEXTEX, SETVIEWPORTEXTEX, SETMAPMODE, SETPOLYFILLMODE, SETTEXTCOLOR, SETBKMODE, MOVETOEX,
 INTERSECTCLIPRECT, SAVEDC, RESTOREDC, SETWORLDTRANSFORM, SELECTOBJECT, CREATEPEN, CREATEBRUSHINDIRECT,
 DELETEOBJECT, ELLIPSE, RECTANGLE, PIE, LINETO, BEGINPATH, ENDPATH, STROKEANDFILLPATH, SELECTCLIPPATH,
 STRETCHDIBITS, EXTCREATEFONTINDIRECTW, EXTTEXTOUTW, POLYLINE16) = (86, 9, 11, 17, 19, 24, 18, 27, 30, 33, 34,
                                                                      35, 37, 38, 39, 40, 42, 43, 47, 54, 59, 60,
                                                                      63, 67, 81, 82, 84, 87)
WHITE_BRUSH, NULL_BRUSH, NULL_PEN = 0x80000000, 0x80000005, 0x80000008


def colorref(argb):
    return (argb & 0xFF) << 16 | (argb & 0xFF00) | (argb >> 16 & 0xFF)


def brush(index, argb):
    return emr(CREATEBRUSHINDIRECT, index, 0, colorref(argb), 0)


def pen(index, argb, width=0):
    return emr(CREATEPEN, index, 0, width, 0, colorref(argb))


def select(index):
    return emr(SELECTOBJECT, index - (1 << 32) if index >= 1 << 31 else index)


def filled_with(argb, index=1):
    """A solid brush of that colour selected, and no pen."""
    return [brush(index, argb), select(index), select(NULL_PEN)]


def polygon16(points, kind=POLYGON16):
    return emr(kind, 0, 0, 0, 0, len(points), payload=struct.pack("<%dh" % (2 * len(points)), *sum(points, ())))


def font(index, height, face="DejaVu Sans", underline=0):
    logfont = struct.pack("<5i8B", -height, 0, 0, 0, 400, 0, underline, 0, 0, 0, 0, 0, 0) + face.encode("utf-16-le").ljust(64, b"\0")
    return emr(EXTCREATEFONTINDIRECTW, index, payload=logfont.ljust(320, b"\0"))


def text_out(x, y, text):
    data = text.encode("utf-16-le")
    offset = 76
    return emr(EXTTEXTOUTW, 0, 0, 0, 0, 1, struct.pack("<2f", 1, 1), x, y, len(text), offset, 0x100,
               0, 0, 0, 0, 0, payload=data)


def dib(width, height, rows, top_down=False, depth=24):
    """A 24-bit (or 32-bit: ARGB) DIB's header and pixels (rows top first, of
    RGB ints), stored bottom-up unless asked."""
    header = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, depth, 0, 0, 0, 0, 0, 0)
    stride = (width * depth // 8 + 3) // 4 * 4
    pack = (lambda c: struct.pack("<I", c)) if depth == 32 else (lambda c: struct.pack("<3B", c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF))
    bits = b"".join(b"".join(pack(c) for c in row).ljust(stride, b"\0")
                    for row in (rows if top_down else reversed(rows)))
    return header, bits


def blended(kind, blend, rows, depth):
    """An AlphaBlend (blend: its four bytes) or TransparentBlt (blend: the key
    colour) of a 2 x 1 DIB onto (0, 0) - (40, 20)."""
    header, bits = dib(2, 1, rows, depth=depth)
    return emr(kind, 0, 0, 0, 0, 0, 0, 40, 20, blend, 0, 0, struct.pack("<6f", 1, 0, 0, 1, 0, 0), 0, 0,
               108, len(header), 108 + len(header), len(bits), 2, 1, payload=header + bits)


def stretch_dib(dest, dest_size, width, height, rows, top_down=False):
    header, bits = dib(width, height, rows, top_down)
    return emr(STRETCHDIBITS, 0, 0, 0, 0, *dest, 0, 0, width, height, 80, len(header), 80 + len(header), len(bits),
               0, 0xCC0020, *dest_size, payload=header + bits)


def pixel(image, x, y):
    return image.get_pixel(x, y).to_argb() & 0xFFFFFFFF


def assert_pixels(test, image, coloured, untouched):
    for (x, y), colour in coloured.items():
        test.assertEqual(pixel(image, x, y), colour, (x, y))
    for x, y in untouched:
        test.assertEqual(pixel(image, x, y), EMPTY, (x, y))


def played(data):
    """The pixels a metafile of these bytes holds (a Bitmap's copy of them)."""
    metafile = Metafile(io.BytesIO(data))
    return Bitmap(metafile)


# The records of a table of cases, each with the pixels it colours and
# those it leaves alone (on a 100 x 50 frame).
EMF_CASES = [
    ("a rectangle with a solid brush", filled_with(RED) + [emr(RECTANGLE, 10, 10, 40, 40)],
     {(25, 25): RED, (11, 11): RED}, [(5, 5), (45, 25), (25, 45)]),
    ("an ellipse under an anisotropic window", filled_with(BLUE) + [
        emr(SETMAPMODE, 8), emr(SETWINDOWEXTEX, 1000, 500), emr(SETVIEWPORTEXTEX, 100, 50),
        emr(ELLIPSE, 600, 100, 900, 400)], {(75, 25): BLUE, (62, 25): BLUE}, [(61, 11), (89, 39), (50, 25)]),
    ("a rectangle in tenths of a millimetre, y up", filled_with(RED) + [emr(SETMAPMODE, 2), emr(RECTANGLE, 0, 0, 100, -100)],
     {(20, 20): RED, (36, 36): RED}, [(45, 20), (20, 45)]),
    ("a geometric pen's line", [pen(1, GREEN, 4), select(1), emr(MOVETOEX, 0, 30), emr(LINETO, 100, 30)],
     {(50, 30): GREEN, (5, 29): GREEN}, [(50, 25), (50, 35)]),
    ("a 16-bit polygon", filled_with(RED) + [polygon16([(50, 0), (99, 0), (99, 49)])],
     {(90, 10): RED}, [(60, 40)]),
    ("a 16-bit polyline with the stock brush left out",
     [pen(1, BLUE, 2), select(1), select(NULL_BRUSH), polygon16([(0, 10), (99, 10)], POLYLINE16)],
     {(50, 10): BLUE}, [(50, 20)]),
    ("a pie", filled_with(GREEN) + [emr(PIE, 0, 0, 50, 50, 50, 25, 25, 0)],
     {(35, 15): GREEN}, [(15, 35), (35, 35)]),
    ("a world transform", filled_with(RED) + [emr(SETWORLDTRANSFORM, struct.pack("<6f", 1, 0, 0, 1, 50, 0)),
                                              emr(RECTANGLE, 0, 0, 20, 20)], {(60, 10): RED}, [(10, 10)]),
    ("a brush restored with its DC", filled_with(RED) + [emr(SAVEDC), brush(2, GREEN), select(2),
                                                         emr(RESTOREDC, -1), emr(RECTANGLE, 0, 0, 20, 20)],
     {(10, 10): RED}, [(30, 10)]),
    ("a deleted object leaves the selection", filled_with(BLUE) + [emr(DELETEOBJECT, 1), emr(RECTANGLE, 0, 0, 20, 20)],
     {(10, 10): BLUE}, [(30, 10)]),
    ("a clipping rectangle", filled_with(RED) + [emr(INTERSECTCLIPRECT, 0, 0, 30, 50), emr(RECTANGLE, 0, 0, 100, 50)],
     {(20, 20): RED}, [(40, 20), (90, 20)]),
    ("a path clip", filled_with(BLUE) + [emr(BEGINPATH), emr(ELLIPSE, 0, 0, 50, 50), emr(ENDPATH),
                                          emr(SELECTCLIPPATH, 5), emr(RECTANGLE, 0, 0, 100, 50)],
     {(25, 25): BLUE}, [(2, 2), (75, 25)]),
    ("a path stroked and filled", filled_with(GREEN) + [emr(BEGINPATH), emr(RECTANGLE, 60, 10, 90, 40), emr(ENDPATH),
                                                        emr(STROKEANDFILLPATH, 0, 0, 0, 0)],
     {(75, 25): GREEN}, [(50, 25)]),
    ("a rounded rectangle", filled_with(RED) + [emr(ROUNDRECT, 0, 0, 50, 50, 20, 20)],
     {(25, 25): RED, (25, 2): RED, (2, 25): RED}, [(1, 1), (48, 48)]),
    ("a chord", filled_with(BLUE) + [emr(CHORD, 0, 0, 50, 50, 50, 25, 0, 25)],  # the upper half
     {(25, 10): BLUE}, [(25, 40)]),
    ("a 16-bit bezier", [pen(1, RED, 2), select(1), polygon16([(0, 40), (30, 40), (70, 40), (99, 40)], POLYBEZIER16)],
     {(50, 40): RED}, [(50, 30)]),
    ("polygons with holes by the fill mode", filled_with(GREEN) + [
        emr(POLYPOLYGON16, 0, 0, 0, 0, 2, 8, 4, 4, payload=struct.pack(
            "<16h", 0, 0, 50, 0, 50, 50, 0, 50, 10, 10, 40, 10, 40, 40, 10, 40))],
     {(5, 25): GREEN}, [(25, 25), (75, 25)]),
    ("polygons filled whole when winding", filled_with(GREEN) + [emr(SETPOLYFILLMODE, 2),
        emr(POLYPOLYGON16, 0, 0, 0, 0, 2, 8, 4, 4, payload=struct.pack(
            "<16h", 0, 0, 50, 0, 50, 50, 0, 50, 10, 10, 40, 10, 40, 40, 10, 40))],
     {(5, 25): GREEN, (25, 25): GREEN}, [(75, 25)]),
    ("a region clip", filled_with(RED) + [
        emr(EXTSELECTCLIPRGN, 64, 5, 32, 1, 2, 32, 0, 0, 100, 50, 0, 0, 20, 50, 80, 0, 100, 50),
        emr(RECTANGLE, 0, 0, 100, 50)], {(10, 25): RED, (90, 25): RED}, [(50, 25)]),
    ("a region replacing the clip until its DC is restored", filled_with(RED) + [
        emr(INTERSECTCLIPRECT, 0, 0, 30, 50), emr(SAVEDC),
        emr(EXTSELECTCLIPRGN, 48, 5, 32, 1, 1, 16, 60, 0, 100, 50, 60, 0, 100, 50), emr(RECTANGLE, 0, 0, 100, 50),
        emr(RESTOREDC, -1)] + filled_with(BLUE, 2) + [emr(RECTANGLE, 0, 0, 100, 50)],
     {(80, 25): RED, (10, 25): BLUE}, [(45, 25)]),
    ("a pattern block transfer with the brush", filled_with(BLUE) + [
        emr(BITBLT, 0, 0, 0, 0, 10, 10, 30, 30, 0xF00021, 0, 0, struct.pack("<6f", 1, 0, 0, 1, 0, 0), 0, 0, 0, 0, 0, 0)],
     {(25, 25): BLUE}, [(5, 5), (45, 25)]),
    ("an extended geometric pen", [emr(EXTCREATEPEN, 1, 0, 0, 0, 0, 0x10000, 6, 0, colorref(RED), 0, 0),
                                   select(1), select(NULL_BRUSH), emr(MOVETOEX, 0, 25), emr(LINETO, 100, 25)],
     {(50, 23): RED, (50, 27): RED}, [(50, 20), (50, 30)]),
    ("a hatched brush over a transparent background",
     [emr(CREATEBRUSHINDIRECT, 1, 2, colorref(RED), 4), select(1), select(NULL_PEN), emr(SETBKMODE, 1),
      emr(RECTANGLE, 0, 0, 16, 16)], {(7, 0): RED, (0, 7): RED, (7, 3): RED}, [(3, 3), (0, 0), (20, 7)]),
    ("a bitmap pattern brush", [emr(94, 1, 0, 32, 40, 72, 16, payload=b"".join(dib(2, 2, [[0xFF0000, 0x0000FF],
                                                                                          [0x00FF00, 0]]))),
                                select(1), select(NULL_PEN), emr(RECTANGLE, 0, 0, 20, 20)],
     {(0, 0): RED, (1, 0): BLUE, (0, 1): GREEN, (1, 1): BLACK, (2, 2): RED}, [(30, 10)]),
    ("a bitmap blended by its alpha", [blended(114, struct.pack("<4B", 0, 0, 255, 1), [[0x80800000, 0xFF0000FF]], 32)],
     {(5, 10): 0x80FF0000, (35, 10): BLUE}, [(50, 10)]),
    ("a bitmap blended whole", [blended(114, struct.pack("<4B", 0, 0, 51, 0), [[0xFF0000, 0x0000FF]], 24)],
     {(5, 10): 0x33FF0000}, [(50, 10)]),
    ("a bitmap with a transparent colour", [blended(116, colorref(BLUE), [[0xFF0000, 0x0000FF]], 24)],
     {(5, 10): RED}, [(35, 10)]),
    ("a stock brush", [select(WHITE_BRUSH), select(NULL_PEN), emr(RECTANGLE, 0, 0, 20, 20)],
     {(10, 10): 0xFFFFFFFF}, [(30, 10)]),
    ("a stretched bitmap", [stretch_dib((10, 10), (40, 20), 2, 2, [[0xFF0000, 0x0000FF], [0x00FF00, 0]])],
     {(15, 12): RED, (45, 12): BLUE, (15, 27): GREEN, (45, 27): BLACK}, [(5, 20), (55, 20), (30, 5), (30, 35)]),
    ("a top-down bitmap", [stretch_dib((10, 10), (40, 20), 2, 2, [[0xFF0000, 0x0000FF], [0x00FF00, 0]], True)],
     {(15, 12): RED, (45, 12): BLUE, (15, 27): GREEN, (45, 27): BLACK}, [(5, 20)]),
]


FILL_ALL_RED = (10, 0x8000, struct.pack("<2I4f", 0xFFFF0000, 1, 0, 0, 100, 50))


class EmfTest(velmora_support.LiveHandlesTestCase):

    def test_records_colour_their_pixels(self):
        for label, records, coloured, untouched in EMF_CASES:
            with self.subTest(label):
                image = played(emf_file(records))
                self.assertEqual((image.width, image.height), (100, 50))
                assert_pixels(self, image, coloured, untouched)

    def test_text_in_its_colour_where_it_is_written(self):
        records = [font(1, 30), select(1), emr(SETTEXTCOLOR, colorref(BLUE)), emr(SETBKMODE, 1),
                   text_out(10, 5, "HH")]
        image = played(emf_file(records))
        inked = {(x, y) for y in range(50) for x in range(100) if pixel(image, x, y)}
        self.assertTrue(inked)
        self.assertIn(BLUE, {pixel(image, x, y) for x, y in inked})
        # top-aligned at (10, 5): two capitals of a 30-pixel em stay in the box
        self.assertTrue(all(8 <= x < 60 and 5 <= y < 35 for x, y in inked), sorted(inked)[:5])

    def test_underlined_text(self):
        # base line at y = 30: only the underline inks the rows below it
        def below(underline):
            image = played(emf_file([font(1, 20, underline=underline), select(1), emr(SETTEXTALIGN, 24),
                                     emr(SETBKMODE, 1), text_out(10, 30, "HH")]))
            return {x for y in range(32, 40) for x in range(100) if pixel(image, x, y)}
        self.assertEqual(below(0), set())
        self.assertTrue(set(range(12, 30)) <= below(1), sorted(below(1)))

    def test_text_alignment(self):
        # centred on x = 50 with its base line at y = 30: ink both sides of
        # the point, above the base line only
        records = [font(1, 20), select(1), emr(SETTEXTALIGN, 6 | 24), emr(SETBKMODE, 1), text_out(50, 30, "HHHH")]
        image = played(emf_file(records))
        inked = {(x, y) for y in range(50) for x in range(100) if pixel(image, x, y)}
        xs, ys = {x for x, _ in inked}, {y for _, y in inked}
        self.assertLess(min(xs), 40)
        self.assertGreater(max(xs), 60)
        self.assertLessEqual(max(ys), 30)
        self.assertGreater(min(ys), 10)

    def test_emf_plus_pens_paths_and_transforms(self):
        header = (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96))
        blue_pen = (8, 0x0200 | 1, struct.pack("<4If", 0xDBC01002, 0, 0, 0, 4) +
                    struct.pack("<3I", 0xDBC01002, 0, 0xFF0000FF))
        triangle = (8, 0x0300 | 2, struct.pack("<3I", 0xDBC01002, 3, 0) + struct.pack("<6f", 60, 0, 99, 0, 99, 49) +
                    bytes([0, 1, 0x81]) + b"\0")
        cases = [
            ("a path filled", [(20, 0x8000 | 2, struct.pack("<I", 0xFFFF0000))], {(90, 10): RED}, [(65, 40), (30, 25)]),
            ("a path drawn", [(21, 2, struct.pack("<I", 1))], {(80, 1): BLUE}, [(90, 10)]),
            ("lines drawn", [(13, 1, struct.pack("<I4f", 2, 0, 25, 50, 25))], {(25, 25): BLUE}, [(75, 25), (25, 20)]),
            ("rectangles drawn", [(11, 1, struct.pack("<I4f", 1, 10, 10, 20, 20))], {(10, 20): BLUE}, [(20, 20)]),
            ("an ellipse drawn", [(15, 1, struct.pack("<4f", 0, 0, 40, 40))], {(20, 1): BLUE}, [(20, 20)]),
            ("a pie filled", [(16, 0x8000, struct.pack("<I6f", 0xFFFF0000, 0, 90, 0, 0, 50, 50))],  # the lower right quarter
             {(35, 35): RED}, [(15, 15), (35, 15), (15, 35)]),
            ("an arc drawn", [(18, 1, struct.pack("<6f", 180, 90, 0, 0, 50, 50))], {(7, 7): BLUE}, [(43, 7), (25, 48), (25, 25)]),
            ("a dashed pen's lines", [(8, 0x0200 | 3, struct.pack("<4IfI", 0xDBC01002, 0, 0x20, 0, 4, 1) +
                                       struct.pack("<3I", 0xDBC01002, 0, 0xFF0000FF)),
                                      (13, 3, struct.pack("<I4f", 2, 0, 25, 100, 25))],
             {(5, 25): BLUE, (20, 25): BLUE}, [(14, 25), (30, 25)]),
            ("beziers drawn", [(25, 1, struct.pack("<I8f", 4, 0, 40, 30, 40, 70, 40, 100, 40))], {(50, 40): BLUE},
             [(50, 30)]),
            ("under a translation", [(45, 0, struct.pack("<2f", 50, 0)),
                                     (10, 0x8000, struct.pack("<2I4f", 0xFF00FF00, 1, 0, 0, 20, 20))],
             {(60, 10): GREEN}, [(10, 10)]),
            ("a clipping rectangle", [(50, 0, struct.pack("<4f", 0, 0, 30, 50)), FILL_ALL_RED],
             {(10, 25): RED}, [(50, 25)]),
            ("a clip reset", [(50, 0, struct.pack("<4f", 0, 0, 30, 50)), (49, 0, b""), FILL_ALL_RED],
             {(50, 25): RED}, []),
            ("a clip restored with its state", [(37, 0, struct.pack("<I", 1)), (50, 0, struct.pack("<4f", 0, 0, 30, 50)),
                                                (38, 0, struct.pack("<I", 1)), FILL_ALL_RED], {(50, 25): RED}, []),
            ("a clip intersected with a path", [(50, 0, struct.pack("<4f", 0, 0, 80, 50)), (51, 0x0100 | 2, b""),
                                                FILL_ALL_RED], {(78, 10): RED}, [(90, 10), (70, 40)]),
            ("a state restored", [(37, 0, struct.pack("<I", 1)), (45, 0, struct.pack("<2f", 50, 0)),
                                  (38, 0, struct.pack("<I", 1)),
                                  (10, 0x8000, struct.pack("<2I4f", 0xFF00FF00, 1, 0, 0, 20, 20))],
             {(10, 10): GREEN}, [(60, 10)]),
        ]
        for label, records, coloured, untouched in cases:
            with self.subTest(label):
                image = played(emf_file([emf_plus(header, blue_pen, triangle, *records)]))
                assert_pixels(self, image, coloured, untouched)

    def test_emf_plus_records_draw_and_their_emf_twins_do_not(self):
        header = (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96))
        brush_object = (8, 0x0100 | 3, struct.pack("<3I", 0xDBC01002, 0, 0xFF00FF00))  # object 3: a green brush
        fill_rect = (10, 0x8000, struct.pack("<2I4f", 0xFFFF0000, 1, 0, 0, 30, 50))  # red given directly
        fill_ellipse = (14, 0, struct.pack("<I4f", 3, 60, 0, 40, 50))
        records = [emf_plus(header, brush_object, fill_rect, fill_ellipse)] + filled_with(BLUE) + [
            emr(RECTANGLE, 0, 0, 100, 50)]  # the EMF twin of what EMF+ drew
        image = played(emf_file(records))
        self.assertEqual(pixel(image, 15, 25), RED)
        self.assertEqual(pixel(image, 80, 25), GREEN)
        self.assertEqual(pixel(image, 45, 25), EMPTY)
        self.assertEqual(pixel(image, 61, 2), EMPTY)

    def test_emf_plus_linear_gradient(self):
        header = (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96))
        gradient = (8, 0x0100 | 7, struct.pack("<4I4f4I", 0xDBC01002, 4, 0, 4, 0, 0, 100, 50,
                                                0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF))
        fill = (10, 0, struct.pack("<2I4f", 7, 1, 0, 0, 100, 50))
        image = played(emf_file([emf_plus(header, gradient, fill)]))
        left, middle, right = (pixel(image, x, 25) for x in (0, 50, 99))
        channels = lambda v: (v >> 16 & 255, v >> 8 & 255, v & 255)
        self.assertGreater(channels(left)[0], 245)
        self.assertGreater(channels(right)[2], 245)
        self.assertTrue(all(abs(c - w) < 8 for c, w in zip(channels(middle), (128, 0, 127))), hex(middle))

    def test_emf_plus_images(self):
        header = (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96))
        raw = (8, 0x0500 | 6, struct.pack("<7I", 0xDBC01002, 1, 2, 1, 8, 0x0026200A, 0) + struct.pack("<2I", RED, BLUE))
        png = files.png_bytes(2, 1, [[(255, 0, 0, 255), (0, 0, 255, 255)]])
        compressed = (8, 0x0500 | 6, struct.pack("<7I", 0xDBC01002, 1, 2, 1, 8, 0x0026200A, 1) + png.ljust(-(-len(png) // 4) * 4, b"\0"))
        draw = (26, 6, struct.pack("<2I4f4f", 0xFFFFFFFF, 2, 0, 0, 2, 1, 0, 0, 40, 20))
        turned = (27, 6, struct.pack("<2I4fI6f", 0xFFFFFFFF, 2, 0, 0, 2, 1, 3, 60, 0, 60, 40, 40, 0))  # a quarter turn
        for label, records, coloured, untouched in (
                ("pixels", [raw, draw], {(5, 10): RED, (35, 10): BLUE}, [(50, 10), (20, 30)]),
                ("a PNG file", [compressed, draw], {(5, 10): RED, (35, 10): BLUE}, [(50, 10)]),
                ("onto three points", [raw, turned], {(50, 5): RED, (50, 35): BLUE}, [(30, 20), (70, 20)])):
            with self.subTest(label):
                assert_pixels(self, played(emf_file([emf_plus(header, *records)])), coloured, untouched)

    def test_a_png_bitmap_record(self):
        png = files.png_bytes(2, 1, [[(255, 0, 0, 255), (0, 0, 255, 255)]])
        header = struct.pack("<IiiHHIIiiII", 40, 2, 1, 1, 0, 5, len(png), 0, 0, 0, 0)  # BI_PNG
        record = emr(STRETCHDIBITS, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 80, len(header), 80 + len(header), len(png), 0,
                     0xCC0020, 40, 20, payload=header + png)
        assert_pixels(self, played(emf_file([record])), {(5, 10): RED, (35, 10): BLUE}, [(50, 10)])

    def test_emf_plus_strings(self):
        header = (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96))
        name = "DejaVu Sans".encode("utf-16-le")
        font_object = (8, 0x0600 | 4, struct.pack("<If4I", 0xDBC01002, 20, 2, 0, 0, len(name) // 2) + name + b"\0\0")
        centred = (8, 0x0700 | 5, struct.pack("<5I", 0xDBC01002, 0, 0, 1, 1).ljust(60, b"\0"))
        for label, format_id, box in (("at the box's corner", 63, (10, 5, 0, 0)), ("centred in its box", 5, (0, 0, 100, 50))):
            with self.subTest(label):
                draw = (28, 0x8000 | 4, struct.pack("<3I4f", 0xFF0000FF, format_id, 2, *box) + "HH".encode("utf-16-le"))
                image = played(emf_file([emf_plus(header, font_object, centred, draw)]))
                inked = {(x, y) for y in range(50) for x in range(100) if pixel(image, x, y)}
                self.assertIn(BLUE, {pixel(image, x, y) for x, y in inked})
                xs, ys = {x for x, _ in inked}, {y for _, y in inked}
                if format_id == 5:
                    self.assertLess(abs((min(xs) + max(xs)) / 2 - 50), 3)
                    self.assertLess(abs((min(ys) + max(ys)) / 2 - 25), 6)
                else:
                    self.assertTrue(10 <= min(xs) and 5 <= min(ys) and max(ys) < 30, (min(xs), min(ys), max(ys)))

    def test_dual_files_fall_back_to_emf_for_emf_plus_not_played(self):
        dual = (1, 1, struct.pack("<4I", 0xDBC01002, 1, 96, 96))
        draw_curve = (24, 0, struct.pack("<f3I4f", 0.5, 0, 1, 2, 0, 0, 50, 50))
        twin = filled_with(BLUE) + [emr(RECTANGLE, 0, 0, 100, 50)]
        for label, plus, colour in (("played", [FILL_ALL_RED], RED), ("with a curve", [FILL_ALL_RED, draw_curve], BLUE)):
            with self.subTest(label):
                image = played(emf_file([emf_plus(dual, *plus)] + twin))
                self.assertEqual(pixel(image, 50, 25), colour)

    def test_header_kind_of_emf_plus(self):
        MetafileType = mirotal.imaging.MetafileType
        plus_header = (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96))
        dual_header = (1, 1, struct.pack("<4I", 0xDBC01002, 1, 96, 96))
        for label, records, kind, plus_size in (
                ("EMF", filled_with(RED), MetafileType.EMF, 0),
                ("EMF+ only", [emf_plus(plus_header)], MetafileType.EMF_PLUS_ONLY, 28),
                ("EMF+ dual", [emf_plus(dual_header)] + filled_with(RED), MetafileType.EMF_PLUS_DUAL, 28),
                ("EMF+ past the first record", filled_with(RED) + [emf_plus(dual_header)], MetafileType.EMF, 0)):
            with self.subTest(label):
                header = Metafile(io.BytesIO(emf_file(records))).get_metafile_header()
                self.assertEqual((header.type, header.emf_plus_header_size), (kind, plus_size))
                self.assertIs(header.is_emf_or_emf_plus(), True)
                self.assertIs(header.is_emf_plus(), kind != MetafileType.EMF)
                del header

    def test_malformed_records_end_the_picture_there(self):
        red = filled_with(RED) + [emr(RECTANGLE, 0, 0, 50, 50)]
        blue = filled_with(BLUE, 2) + [emr(RECTANGLE, 50, 0, 100, 50)]
        overrun = struct.pack("<2I", RECTANGLE, 4000) + b"\0" * 16
        too_many_points = emr(POLYGON16, 0, 0, 0, 0, 100000, payload=b"\0" * 8)
        for label, bad in (("a record larger than the file", overrun), ("points beyond the record", too_many_points),
                           ("a size that is not a whole record", struct.pack("<2I", RECTANGLE, 6))):
            with self.subTest(label):
                image = played(emf_file(red + [bad] + blue))
                self.assertEqual(pixel(image, 25, 25), RED)
                self.assertEqual(pixel(image, 75, 25), EMPTY)

    def test_unknown_records_are_skipped(self):
        records = [emr(0x7F, 1, 2, 3), emr(500, 0)] + filled_with(RED) + [emr(RECTANGLE, 0, 0, 100, 50)]
        self.assertEqual(pixel(played(emf_file(records)), 50, 25), RED)


class WmfTest(velmora_support.LiveHandlesTestCase):
    # 1000 x 500 logical units at 1000 a inch: 96 x 48 pixels.
    SOLID_RED = [wmr(0x02FC, 0, 0x00FF, 0, 0), wmr(0x012D, 0),  # brush (style, colour as two words, hatch) in slot 0
                 wmr(0x02FA, 5, 0, 0, 0, 0), wmr(0x012D, 1)]   # a null pen in slot 1

    def test_records_colour_their_pixels(self):
        cases = [
            ("a rectangle", self.SOLID_RED + [wmr(0x041B, 400, 400, 100, 100)], {(24, 24): RED}, [(5, 5), (60, 24)]),
            ("a window mapped on the box", self.SOLID_RED + [wmr(0x020C, 50, 100), wmr(0x020B, 0, 0),
                                                            wmr(0x041B, 25, 50, 0, 0)],  # y extent, x extent
             {(40, 20): RED}, [(60, 20), (40, 30)]),
            ("a polygon", self.SOLID_RED + [wmr(0x0324, 3, 500, 0, 1000, 0, 1000, 500)], {(90, 10): RED}, [(55, 40)]),
            ("an ellipse", self.SOLID_RED + [wmr(0x0418, 500, 1000, 0, 500)], {(72, 24): RED}, [(50, 2), (94, 2)]),
        ]
        for label, records, coloured, untouched in cases:
            with self.subTest(label):
                image = played(wmf_file(records))
                self.assertEqual((image.width, image.height), (96, 48))
                assert_pixels(self, image, coloured, untouched)

    def test_bitmaps_and_pattern_brushes(self):
        header, bits = dib(2, 2, [[0xFF0000, 0x0000FF], [0x00FF00, 0]])
        # StretchDIB: rop, colour use, the source's height, width, y, x, then the destination's
        stretched = wmr(0x0F43, 0x0020, 0x00CC, 0, 2, 2, 0, 0, 250, 500, 0, 0, payload=header + bits)
        pattern = wmr(0x0142, 6, 0, payload=header + bits)
        for label, records, coloured, untouched in (
                ("a stretched bitmap", [stretched], {(3, 3): RED, (45, 3): BLUE, (3, 21): GREEN, (45, 21): BLACK},
                 [(60, 12), (12, 30)]),
                ("a bitmap pattern brush", [pattern, wmr(0x012D, 0), wmr(0x02FA, 5, 0, 0, 0, 0), wmr(0x012D, 1),
                                            wmr(0x041B, 500, 1000, 0, 0)],
                 {(0, 0): RED, (1, 0): BLUE, (0, 1): GREEN, (1, 1): BLACK, (2, 2): RED}, [])):
            with self.subTest(label):
                assert_pixels(self, played(wmf_file(records)), coloured, untouched)

    def test_text_out(self):
        font = wmr(0x02FB, -200, 0, 0, 0, 400, 0, 0, 0, payload=b"DejaVu Sans\0")
        records = [font, wmr(0x012D, 0), wmr(0x0209, 0x00FF, 0), wmr(0x0102, 1),
                   wmr(0x0521, 2, payload=b"HH" + struct.pack("<2h", 100, 100))]  # at (100, 100), top-aligned
        image = played(wmf_file(records))
        inked = {(x, y) for y in range(48) for x in range(96) if pixel(image, x, y)}
        self.assertIn(RED, {pixel(image, x, y) for x, y in inked})
        self.assertTrue(all(8 <= x < 40 and 8 <= y < 32 for x, y in inked), sorted(inked)[:5])

    def test_a_malformed_record_ends_the_picture(self):
        records = self.SOLID_RED + [wmr(0x041B, 400, 400, 100, 100), struct.pack("<IH", 9000, 0x041B),
                                    wmr(0x041B, 400, 1000, 100, 600)]
        image = played(wmf_file(records))
        self.assertEqual(pixel(image, 24, 24), RED)
        self.assertEqual(pixel(image, 76, 24), EMPTY)


class DrawnElsewhereTest(velmora_support.LiveHandlesTestCase):
    RECORDS = filled_with(RED) + [emr(RECTANGLE, 0, 0, 50, 50)] + filled_with(BLUE, 2) + [emr(RECTANGLE, 50, 0, 100, 50)]

    def test_drawn_on_a_graphics_and_saved_as_pixels(self):
        metafile = Metafile(io.BytesIO(emf_file(self.RECORDS)))
        target = Bitmap(200, 100)
        with Graphics.from_image(target) as g:
            g.draw_image(metafile, mirotal.Rectangle(0, 0, 200, 100))
        self.assertEqual([pixel(target, x, 50) for x in (10, 90, 110, 190)], [RED, RED, BLUE, BLUE])
        with Graphics.from_image(metafile) as g:  # drawn into its pixels
            g.fill_rectangle(mirotal.SolidBrush(mirotal.Color.lime), 0, 0, 10, 10)
        stream = io.BytesIO()
        metafile.save(stream, ImageFormat.png)
        stream.seek(0)
        again = Bitmap(stream)
        self.assertEqual((pixel(again, 5, 5), pixel(again, 25, 25), pixel(again, 75, 25)), (GREEN, RED, BLUE))


T = dudeze.ShapeType


class SlideTest(velmora_support.LiveHandlesTestCase):
    WHITE = 0xFFFFFFFF

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.slide.shapes.clear()
        self.folder = tempfile.mkdtemp()

    def tearDown(self):
        del self.deck, self.slide
        shutil.rmtree(self.folder, ignore_errors=True)
        super().tearDown()

    def add(self, data, how):
        image = self.deck.images.add_image(data)
        if how == "frame":
            self.slide.shapes.add_picture_frame(T.RECTANGLE, 100, 100, 200, 100, image)
        else:
            box = self.slide.shapes.add_auto_shape(T.RECTANGLE, 100, 100, 200, 100)
            box.line_format.fill_format.fill_type = dudeze.FillType.NO_FILL
            box.fill_format.fill_type = dudeze.FillType.PICTURE
            box.fill_format.picture_fill_format.picture.image = image

    # Left half red, right half blue, scaled to the frame (100, 100)-(300, 200).
    INSIDE = {(110, 150): RED, (190, 110): RED, (210, 150): BLUE, (290, 190): BLUE}
    OUTSIDE = [(95, 150), (305, 150), (200, 95), (200, 205)]

    def test_thumbnail_shows_the_records_scaled_to_the_frame(self):
        wmf = wmf_file(WmfTest.SOLID_RED + [wmr(0x041B, 500, 500, 0, 0), wmr(0x02FC, 0, 0, 0x00FF, 0),
                                            wmr(0x012D, 2), wmr(0x041B, 500, 1000, 0, 500)])
        for kind, data in (("EMF", emf_file(DrawnElsewhereTest.RECORDS)), ("WMF", wmf)):
            for how in ("frame", "fill"):
                with self.subTest(kind=kind, how=how):
                    self.slide.shapes.clear()
                    self.add(data, how)
                    picture = self.slide.get_thumbnail()
                    for (x, y), colour in self.INSIDE.items():
                        self.assertEqual(pixel(picture, x, y), colour, (x, y))
                    for x, y in self.OUTSIDE:
                        self.assertEqual(pixel(picture, x, y), self.WHITE, (x, y))

    def test_a_malformed_picture_draws_what_it_holds_before_with_a_warning(self):
        overrun = struct.pack("<2I", RECTANGLE, 4000)
        for how in ("frame", "fill"):
            with self.subTest(how):
                self.slide.shapes.clear()
                self.add(emf_file(filled_with(RED) + [emr(RECTANGLE, 0, 0, 50, 50), overrun]), how)
                picture = self.slide.get_thumbnail()
                self.assertEqual((pixel(picture, 150, 150), pixel(picture, 250, 150)), (RED, self.WHITE))
                callback = recorder()
                options = export.PdfOptions()
                options.warning_callback = callback
                self.deck.save(io.BytesIO(), export.SaveFormat.PDF, options)
                self.assertEqual([w[1] for w in received(callback) if "metafile" in w[1]],
                                 ["A metafile picture is drawn only up to a malformed record (record 5 overruns the file)."])
                del callback, options, picture

    def test_svg_keeps_the_records_as_vectors(self):
        self.add(emf_file(DrawnElsewhereTest.RECORDS), "frame")
        stream = io.BytesIO()
        self.slide.write_as_svg(stream)
        svg = stream.getvalue().decode()
        self.assertNotIn("<image", svg)
        self.assertIn("fill:rgb(100%,0%,0%)", svg)
        self.assertIn("fill:rgb(0%,0%,100%)", svg)

    @unittest.skipUnless(POPPLER, "poppler-utils is not installed")
    def test_pdf_page_shows_the_records(self):
        self.add(emf_file(DrawnElsewhereTest.RECORDS), "frame")
        path = os.path.join(self.folder, "deck.pdf")
        self.deck.save(path, export.SaveFormat.PDF)
        ppm = subprocess.run(["pdftoppm", "-r", "72", "-f", "1", "-l", "1", path], check=True, capture_output=True,
                             timeout=60).stdout
        width, height = 720, 540
        body = ppm[-width * height * 3:]

        def at(x, y):
            r, g, b = body[(y * width + x) * 3:(y * width + x) * 3 + 3]
            return 0xFF000000 | r << 16 | g << 8 | b
        for (x, y), colour in self.INSIDE.items():
            self.assertEqual(at(x, y), colour, (x, y))
        for x, y in self.OUTSIDE:
            self.assertEqual(at(x, y), self.WHITE, (x, y))


if __name__ == "__main__":
    unittest.main()
