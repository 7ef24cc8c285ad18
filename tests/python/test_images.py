"""Images and imaging: real image files through Image, Bitmap, Icon and
Metafile (PNG, JPEG, BMP, ICO, EMF and WMF), pixels and locked bits, clone
forms, codecs and encoder parameters, the imaging enumerations."""
import io
import os
import unittest
import uuid

import image_support as files
import velmora_support as support
from velmora.mirotal import (Bitmap, Color, Graphics, Icon, Image, Rectangle, RectangleF, RotateFlipType, Size, SolidBrush,
                             SystemIcons, ToolboxBitmapAttribute, imaging)

# The sub-namespaces are attributes of the module, not importable modules.
BitmapData, Encoder, EncoderParameter = imaging.BitmapData, imaging.Encoder, imaging.EncoderParameter
EncoderParameters, FrameDimension, ImageCodecInfo = imaging.EncoderParameters, imaging.FrameDimension, imaging.ImageCodecInfo
ImageFormat, ImageLockMode, Metafile, PixelFormat = imaging.ImageFormat, imaging.ImageLockMode, imaging.Metafile, imaging.PixelFormat

ENCODER_PARAMETER = "WrpNs_System.WrpNs_Drawing.WrpNs_Imaging.WrpCs_EncoderP_91E140D8"
NOT_VALID = "Proxy error(System.ArgumentException): Parameter is not valid."

# Three by two, opaque and fully transparent pixels (rows of (r, g, b, a)).
PIXELS = [[(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)],
          [(255, 255, 255, 255), (0, 0, 0, 0), (10, 20, 30, 255)]]


def bitmap_of(pixels):
    bitmap = Bitmap(len(pixels[0]), len(pixels))
    for y, row in enumerate(pixels):
        for x, (r, g, b, a) in enumerate(row):
            bitmap.set_pixel(x, y, Color.from_argb(a, r, g, b))
    return bitmap


def pixels_of(bitmap):
    return [[(c.r, c.g, c.b, c.a) for c in (bitmap.get_pixel(x, y) for x in range(bitmap.width))]
            for y in range(bitmap.height)]


def flat(width, height, rgba):
    return [[rgba] * width for _ in range(height)]


def near(a, b, tolerance):
    return all(abs(p - q) <= tolerance for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) for p, q in zip(pa, pb))


def proxy_error(exception_type, message):
    return "Proxy error(%s): %s" % (exception_type, message)


class ImageTestCase(support.LiveHandlesTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.files = files.TempFiles()

    @classmethod
    def tearDownClass(cls):
        cls.files.close()
        super().tearDownClass()


class SaveLoadTest(ImageTestCase):
    # format, the pixels saved, how far a pixel may move
    FORMATS = [("png", PIXELS, 0), ("bmp", PIXELS, 0), ("gif", PIXELS, 0), ("jpeg", flat(16, 8, (200, 40, 90, 255)), 6)]

    def saved(self, bitmap, name, target, fmt):
        if target == "file":
            path = self.files.path(name)
            bitmap.save(path, fmt)
            with open(path, "rb") as f:
                return path, f.read()
        stream = io.BytesIO()
        bitmap.save(stream, fmt)
        return stream, stream.getvalue()

    def test_round_trips(self):
        for name, pixels, tolerance in self.FORMATS:
            fmt = getattr(ImageFormat, name)
            for target in ("file", "stream"):
                with self.subTest(format=name, target=target):
                    where, data = self.saved(bitmap_of(pixels), "round." + name, target, fmt)
                    self.assertEqual(data[:2],
                                     {"png": b"\x89P", "bmp": b"BM", "gif": b"GI", "jpeg": b"\xff\xd8"}[name])
                    if target == "file":
                        image, bitmap = Image.from_file(where), Bitmap(where)
                    else:
                        where.seek(0)
                        image = Image.from_stream(where)
                        bitmap = Bitmap(io.BytesIO(data))
                    self.assertIs(type(image), Image)
                    self.assertEqual((image.width, image.height), (len(pixels[0]), len(pixels)))
                    self.assertEqual(image.raw_format.guid, fmt.guid)
                    self.assertTrue(near(pixels_of(bitmap), pixels, tolerance))
                    self.assertTrue(near(pixels_of(image.clone()), pixels, tolerance))

    def test_png_read_by_a_separate_decoder(self):
        gradient = [[(x * 7 % 256, y * 11 % 256, (x * y) % 256, 255) for x in range(40)] for y in range(30)]
        # name, pixels, the colour type written (RGB when every pixel is opaque), how far a pixel may move
        cases = [("some transparent", PIXELS, 6, 0), ("opaque", flat(3, 2, (10, 200, 30, 255)), 2, 0),
                 ("translucent", flat(2, 2, (200, 100, 50, 128)), 6, 1), ("varied and opaque", gradient, 2, 0)]
        for name, pixels, colour_type, tolerance in cases:
            with self.subTest(name):
                stream = io.BytesIO()
                bitmap_of(pixels).save(stream, ImageFormat.png)
                data = stream.getvalue()
                self.assertEqual(data[25], colour_type)
                width, height, rows = files.read_png(data)
                self.assertEqual((width, height), (len(pixels[0]), len(pixels)))
                self.assertTrue(near(rows, pixels, tolerance))

    def test_png_made_elsewhere_loads(self):
        pixels = [[(1, 2, 3, 255), (250, 128, 0, 255)], [(0, 0, 0, 0), (77, 66, 55, 255)]]
        data = files.png_bytes(2, 2, pixels)
        self.assertEqual(pixels_of(Bitmap(io.BytesIO(data))), pixels)
        self.assertEqual(pixels_of(Bitmap(self.files.path("elsewhere.png", data))), pixels)
        translucent = files.png_bytes(1, 1, [[(200, 100, 50, 128)]])
        self.assertTrue(near(pixels_of(Bitmap(io.BytesIO(translucent))), [[(200, 100, 50, 128)]], 1))

    def test_gif_frames(self):
        palette = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (0, 0, 255)]
        data = files.gif_bytes(3, 2, palette, [[[1, 2, 3], [0, 0, 1]], [[3, 3, 3], [2, 2, 0]]], transparent=0)
        bitmap = Bitmap(io.BytesIO(data))
        self.assertEqual(bitmap.get_frame_count(FrameDimension.time), 2)
        self.assertEqual(pixels_of(bitmap), [[(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)],
                                             [(0, 0, 0, 0), (0, 0, 0, 0), (255, 0, 0, 255)]])
        self.assertEqual(bitmap.select_active_frame(FrameDimension.time, 1), 0)
        self.assertEqual(pixels_of(bitmap)[1], [(0, 255, 0, 255), (0, 255, 0, 255), (255, 0, 0, 255)])
        with self.assertRaises(RuntimeError) as caught:
            bitmap.select_active_frame(FrameDimension.time, 2)
        self.assertEqual(str(caught.exception), NOT_VALID)
        many = bitmap_of([[(x * 8, y * 8, 100, 255) for x in range(32)] for y in range(16)])  # 512 colours
        stream = io.BytesIO()
        many.save(stream, ImageFormat.gif)
        self.assertTrue(near(pixels_of(Bitmap(io.BytesIO(stream.getvalue()))), pixels_of(many), 26))

    def test_save_keeps_the_format_read(self):
        path = self.files.path("kept.bmp")
        bitmap_of(PIXELS).save(path, ImageFormat.bmp)
        again = self.files.path("again")
        Image.from_file(path).save(again)
        with open(again, "rb") as f:
            self.assertEqual(f.read(2), b"BM")
        fresh = self.files.path("fresh")
        bitmap_of(PIXELS).save(fresh)  # a bitmap made in memory saves as PNG
        with open(fresh, "rb") as f:
            self.assertEqual(files.read_png(f.read())[2], PIXELS)

    def test_save_overloads(self):
        bitmap, stream = bitmap_of(PIXELS), io.BytesIO()
        with self.assertRaises(TypeError) as caught:
            bitmap.save(stream)
        self.assertEqual(len(caught.exception.args[0]), 5)
        bitmap.save(stream=stream, format=ImageFormat.png)
        self.assertEqual(stream.getvalue()[:4], b"\x89PNG")
        with self.assertRaises(RuntimeError) as caught:
            bitmap.save(None)
        self.assertEqual(str(caught.exception),
                         proxy_error("System.ArgumentNullException", "Value cannot be null. (Parameter 'filename')"))
        with self.assertRaises(RuntimeError) as caught:
            bitmap.save(io.BytesIO(), ImageFormat.exif)
        self.assertIn("ExternalException", str(caught.exception))

    def test_jpeg_quality_reaches_the_encoder(self):
        jpeg = [c for c in ImageCodecInfo.get_image_encoders() if c.mime_type == "image/jpeg"][0]
        bitmap = bitmap_of([[((x * 37) % 256, (y * 53) % 256, (x * y) % 256, 255) for x in range(32)]
                            for y in range(32)])
        sizes = []
        for quality in (5, 95):
            with EncoderParameters(1) as params:
                params.param[0] = EncoderParameter(Encoder.QUALITY, quality)
                stream = io.BytesIO()
                bitmap.save(stream, jpeg, params)
                sizes.append(len(stream.getvalue()))
                stream.seek(0)
                self.assertEqual(Image.from_stream(stream).raw_format.guid, ImageFormat.jpeg.guid)
        self.assertLess(sizes[0], sizes[1])
        with EncoderParameters(1) as params:
            params.param[0] = EncoderParameter(Encoder.QUALITY, 300)
            with self.assertRaises(RuntimeError):
                bitmap.save(io.BytesIO(), jpeg, params)


class BadDataTest(ImageTestCase):
    PNG = files.png_bytes(2, 2, flat(2, 2, (1, 2, 3, 255)))
    BAD = [
        ("empty", b""),
        ("no format", b"not an image at all"),
        ("truncated PNG", PNG[:30]),
        ("PNG with a broken chunk", PNG[:40] + b"\0" * 10 + PNG[50:]),
        ("truncated JPEG", b"\xff\xd8\xff\xe0\0\x10JFIF\0"),
        ("truncated BMP", b"BM" + b"\0" * 20),
        ("truncated GIF", files.gif_bytes(2, 1, [(0, 0, 0)] * 4, [[[1, 2]]])[:30]),
        ("BMP with a huge size", b"BM" + b"\0" * 8 + b"\x36\0\0\0" + b"\x28\0\0\0" + b"\xff\xff\xff\x7f" * 2 +
         b"\1\0\x18\0" + b"\0" * 24),
        ("ICO entry outside the file", files.ico_bytes([(2, 2, PNG)])[:22] + b"\0" * 4),
    ]
    # type, from a stream, from a file
    LOADERS = [("Image", Image.from_stream, Image.from_file), ("Bitmap", Bitmap, Bitmap), ("Metafile", Metafile, Metafile)]

    def test_bad_data_raises_and_leaks_nothing(self):
        for label, data in self.BAD:
            for loader, from_stream, from_file in self.LOADERS:
                with self.subTest(data=label, loader=loader):
                    for load, source in ((from_stream, io.BytesIO(data)), (from_file, self.files.path("bad", data))):
                        with self.assertRaises(RuntimeError) as caught:
                            load(source)
                        self.assertEqual(str(caught.exception), NOT_VALID)

    def test_icons_refuse_other_images(self):
        with self.assertRaises(RuntimeError) as caught:
            Icon(io.BytesIO(self.PNG))
        self.assertEqual(str(caught.exception), proxy_error(
            "System.ArgumentException", "Argument 'picture' must be a picture that can be used as a Icon."))

    def test_missing_file(self):
        path = self.files.path("missing.png")
        for load in (Image.from_file, Bitmap, Icon, Metafile):
            with self.subTest(load=load):
                with self.assertRaises(RuntimeError) as caught:
                    load(path)
                self.assertEqual(str(caught.exception),
                                 proxy_error("System.IO.FileNotFoundException", "Could not find file '%s'." % path))


class PixelTest(ImageTestCase):

    def test_pixels(self):
        bitmap = bitmap_of(PIXELS)
        self.assertEqual(pixels_of(bitmap), PIXELS)
        for x, y in ((3, 0), (0, 2), (-1, 0)):
            with self.subTest(x=x, y=y):
                with self.assertRaises(RuntimeError) as caught:
                    bitmap.get_pixel(x, y)
                self.assertIn("System.ArgumentOutOfRangeException", str(caught.exception))
        with self.assertRaises(TypeError):
            bitmap.set_pixel(0, 0, None)
        opaque = Bitmap(1, 1, PixelFormat.FORMAT_24BPP_RGB)
        opaque.set_pixel(0, 0, Color.from_argb(7, 1, 2, 3))
        self.assertEqual(opaque.get_pixel(0, 0).a, 255)

    def test_straight_alpha_reads_back_what_was_set(self):
        # 32bppArgb keeps straight colours (every alpha, 0 included); 32bppPArgb
        # keeps premultiplied ones, so partly transparent colours come back rounded.
        colours = [(128, 250, 0, 7), (1, 255, 254, 3), (0, 10, 20, 30), (254, 1, 2, 3), (255, 9, 8, 7)]
        for fmt, exact in ((PixelFormat.FORMAT_32BPP_ARGB, True), (PixelFormat.FORMAT_32BPP_P_ARGB, False)):
            with self.subTest(format=fmt):
                bitmap = Bitmap(len(colours), 1, fmt)
                for x, argb in enumerate(colours):
                    bitmap.set_pixel(x, 0, Color.from_argb(*argb))
                read = [tuple(getattr(bitmap.get_pixel(x, 0), n) for n in "argb") for x in range(len(colours))]
                self.assertEqual(read == colours, exact, read)
        bitmap = Bitmap(2, 1)
        bitmap.set_pixel(0, 0, Color.from_argb(128, 250, 0, 7))
        for copy in (bitmap.clone(), Bitmap(bitmap), Bitmap(bitmap, Size(2, 1)), Bitmap(bitmap, 2, 1)):
            self.assertEqual(copy.get_pixel(0, 0).to_argb(), Color.from_argb(128, 250, 0, 7).to_argb())
        bitmap.rotate_flip(RotateFlipType.ROTATE_180_FLIP_NONE)
        self.assertEqual(bitmap.get_pixel(1, 0).to_argb(), Color.from_argb(128, 250, 0, 7).to_argb())

    def test_drawing_on_straight_pixels(self):
        # Drawing changes the pixels it covers and leaves the others exactly as set.
        bitmap = Bitmap(3, 1)
        for x in range(3):
            bitmap.set_pixel(x, 0, Color.from_argb(128, 250, 0, 7))
        with Graphics.from_image(bitmap) as g:
            g.fill_rectangle(SolidBrush(Color.from_argb(255, 0, 0, 255)), 1, 0, 1, 1)
        self.assertEqual([bitmap.get_pixel(x, 0).to_argb() for x in range(3)],
                         [Color.from_argb(*argb).to_argb() for argb in ((128, 250, 0, 7), (255, 0, 0, 255),
                                                                        (128, 250, 0, 7))])
        bitmap.set_pixel(1, 0, Color.from_argb(3, 200, 100, 50))
        self.assertEqual(bitmap.get_pixel(1, 0).to_argb(), Color.from_argb(3, 200, 100, 50).to_argb())

    def test_lock_bits_over_the_pixel_buffer(self):
        bitmap = Bitmap(5, 3)
        # format, stride of five pixels (rows of whole 32-bit words)
        for fmt, stride in ((PixelFormat.FORMAT_24BPP_RGB, 16), (PixelFormat.FORMAT_32BPP_ARGB, 20),
                            (PixelFormat.FORMAT_1BPP_INDEXED, 4), (PixelFormat.FORMAT_64BPP_ARGB, 40)):
            with self.subTest(format=fmt):
                data = bitmap.lock_bits(Rectangle(0, 0, 5, 3), ImageLockMode.READ_WRITE, fmt)
                self.assertIsInstance(data, BitmapData)
                self.assertEqual((data.width, data.height, data.stride, data.pixel_format), (5, 3, stride, fmt))
                with self.assertRaises(RuntimeError) as caught:
                    bitmap.lock_bits(Rectangle(0, 0, 1, 1), ImageLockMode.READ_ONLY, fmt)
                self.assertEqual(str(caught.exception), proxy_error("System.InvalidOperationException",
                                                                    "Bitmap region is already locked."))
                bitmap.unlock_bits(data)
        given = BitmapData()
        self.assertEqual(bitmap.lock_bits(Rectangle(1, 1, 2, 2), ImageLockMode.READ_ONLY,
                                          PixelFormat.FORMAT_32BPP_ARGB, given), given)
        self.assertEqual((given.width, given.stride), (2, 8))
        bitmap.unlock_bits(given)
        with self.assertRaises(RuntimeError) as caught:
            bitmap.lock_bits(Rectangle(4, 0, 2, 1), ImageLockMode.READ_ONLY, PixelFormat.FORMAT_32BPP_ARGB)
        self.assertEqual(str(caught.exception), NOT_VALID)
        with self.assertRaises(RuntimeError):
            bitmap.unlock_bits(given)  # not locked

    def test_rotate_flip(self):
        # type, size afterwards, where the top-left pixel goes
        cases = [(RotateFlipType.ROTATE_NONE_FLIP_NONE, (3, 2), (0, 0)),
                 (RotateFlipType.ROTATE_90_FLIP_NONE, (2, 3), (1, 0)),
                 (RotateFlipType.ROTATE_180_FLIP_NONE, (3, 2), (2, 1)),
                 (RotateFlipType.ROTATE_270_FLIP_NONE, (2, 3), (0, 2)),
                 (RotateFlipType.ROTATE_NONE_FLIP_X, (3, 2), (2, 0)),
                 (RotateFlipType.ROTATE_NONE_FLIP_Y, (3, 2), (0, 1)),
                 (RotateFlipType.ROTATE_90_FLIP_X, (2, 3), (0, 0))]
        for kind, size, corner in cases:
            with self.subTest(kind=kind):
                bitmap = bitmap_of(PIXELS)
                bitmap.rotate_flip(kind)
                self.assertEqual((bitmap.width, bitmap.height), size)
                c = bitmap.get_pixel(*corner)
                self.assertEqual((c.r, c.g, c.b, c.a), PIXELS[0][0])

    def test_transparency_and_resolution(self):
        bitmap = bitmap_of(PIXELS)
        bitmap.make_transparent(Color.from_argb(255, 255, 0, 0))
        self.assertEqual(bitmap.get_pixel(0, 0).a, 0)
        bitmap.make_transparent()  # the colour of the bottom-left pixel
        self.assertEqual(bitmap.get_pixel(0, 1).a, 0)
        self.assertEqual(bitmap.horizontal_resolution, 96.0)
        bitmap.set_resolution(300, 150.5)
        self.assertEqual((bitmap.horizontal_resolution, bitmap.vertical_resolution), (300.0, 150.5))


class CloneAndConstructionTest(ImageTestCase):

    def test_clone_forms(self):
        bitmap = bitmap_of(PIXELS)
        copy = bitmap.clone()  # the inherited Image.clone attempt
        self.assertIs(type(copy), Bitmap)
        copy.set_pixel(0, 0, Color.from_argb(255, 1, 1, 1))
        self.assertEqual(pixels_of(bitmap), PIXELS)
        part = bitmap.clone(Rectangle(1, 0, 2, 2), PixelFormat.FORMAT_32BPP_ARGB)
        self.assertEqual(pixels_of(part), [row[1:] for row in PIXELS])
        part = bitmap.clone(RectangleF(0.0, 1.0, 3.0, 1.0), PixelFormat.FORMAT_24BPP_RGB)
        self.assertEqual((part.size.width, part.size.height, part.pixel_format), (3, 1, PixelFormat.FORMAT_24BPP_RGB))
        with self.assertRaises(TypeError) as caught:
            bitmap.clone("x")
        self.assertEqual(len(caught.exception.args[0]), 3)
        with self.assertRaises(RuntimeError) as caught:
            bitmap.clone(Rectangle(2, 0, 5, 1), PixelFormat.FORMAT_32BPP_ARGB)
        self.assertEqual(str(caught.exception), proxy_error("System.OutOfMemoryException", "Out of memory."))

    def test_constructors(self):
        original = bitmap_of(PIXELS)
        self.assertEqual(pixels_of(Bitmap(original)), PIXELS)
        scaled = Bitmap(original, Size(6, 4))
        self.assertEqual((scaled.width, scaled.height), (6, 4))
        self.assertEqual((Bitmap(original, 9, 1).width, Bitmap(original, 9, 1).height), (9, 1))
        self.assertEqual(Bitmap(4, 4, PixelFormat.FORMAT_24BPP_RGB).pixel_format, PixelFormat.FORMAT_24BPP_RGB)
        self.assertEqual(Bitmap(10.0, 2.0).width, 10)
        with self.assertRaises(RuntimeError) as caught:
            Bitmap(4, 4, None)  # the graphics overload with a null graphics
        self.assertIn("ArgumentNullException", str(caught.exception))
        for width, height in ((0, 4), (4, -1)):
            with self.assertRaises(RuntimeError) as caught:
                Bitmap(width, height)
            self.assertEqual(str(caught.exception), NOT_VALID)
        with self.assertRaises(TypeError) as caught:
            Bitmap(True, 1)
        self.assertEqual(len(caught.exception.args[0]), 10)


class PixelFormatTest(ImageTestCase):
    # format: size, alpha, canonical, extended
    FORMATS = [(PixelFormat.FORMAT_1BPP_INDEXED, 1, False, False, False),
               (PixelFormat.FORMAT_16BPP_ARGB_1555, 16, True, False, False),
               (PixelFormat.FORMAT_24BPP_RGB, 24, False, False, False),
               (PixelFormat.FORMAT_32BPP_ARGB, 32, True, True, False),
               (PixelFormat.FORMAT_32BPP_P_ARGB, 32, True, False, False),
               (PixelFormat.FORMAT_48BPP_RGB, 48, False, False, True),
               (PixelFormat.FORMAT_64BPP_ARGB, 64, True, True, True)]

    def test_static_members(self):
        image = Bitmap(1, 1)
        for fmt, size, alpha, canonical, extended in self.FORMATS:
            with self.subTest(format=fmt):
                self.assertEqual(Image.get_pixel_format_size(fmt), size)
                self.assertEqual(image.get_pixel_format_size(fmt), size)
                self.assertIs(Image.is_alpha_pixel_format(fmt), alpha)
                self.assertIs(Image.is_canonical_pixel_format(fmt), canonical)
                self.assertIs(Image.is_extended_pixel_format(fmt), extended)

    def test_image_facts(self):
        image = Bitmap(7, 5)
        self.assertEqual(image.pixel_format, PixelFormat.FORMAT_32BPP_ARGB)
        self.assertTrue(image.flags & imaging.ImageFlags.HAS_ALPHA)
        self.assertFalse(Bitmap(1, 1, PixelFormat.FORMAT_24BPP_RGB).flags & imaging.ImageFlags.HAS_ALPHA)
        unit = []
        bounds = image.get_bounds(unit)
        self.assertEqual((bounds.x, bounds.y, bounds.width, bounds.height), (0.0, 0.0, 7.0, 5.0))
        self.assertEqual(unit, [2])  # GraphicsUnit.PIXEL
        self.assertEqual((image.physical_dimension.width, image.size.height), (7.0, 5))
        self.assertEqual(image.get_frame_count(FrameDimension.page), 1)
        self.assertEqual(image.raw_format.guid, ImageFormat.memory_bmp.guid)


class IdentityTest(ImageTestCase):
    # Copied from .NET's documented identities.
    FORMATS = [("memory_bmp", "b96b3caa"), ("bmp", "b96b3cab"), ("emf", "b96b3cac"), ("wmf", "b96b3cad"),
               ("gif", "b96b3cb0"), ("jpeg", "b96b3cae"), ("png", "b96b3caf"), ("tiff", "b96b3cb1"),
               ("exif", "b96b3cb2"), ("icon", "b96b3cb5")]

    def test_image_formats(self):
        for name, first in self.FORMATS:
            with self.subTest(format=name):
                self.assertEqual(getattr(ImageFormat, name).guid, uuid.UUID(first + "-0728-11d3-9d7b-0000f81ef32e"))
        self.assertEqual(Encoder.QUALITY.guid, uuid.UUID("1d5be4b5-fa4a-452d-9cdd-5db35105e7eb"))
        self.assertEqual(FrameDimension.page.guid, uuid.UUID("7462dc86-6180-4c7e-8e3f-ee7333a7a483"))
        made = uuid.UUID("01234567-89ab-cdef-0123-456789abcdef")
        self.assertEqual(ImageFormat(made).guid, made)

    def test_codecs(self):
        formats = {f.guid: name for name, f in ((n, getattr(ImageFormat, n)) for n, _ in self.FORMATS)}
        encoders = ImageCodecInfo.get_image_encoders()
        self.assertEqual([(c.mime_type, formats[c.format_id]) for c in encoders],
                         [("image/bmp", "bmp"), ("image/jpeg", "jpeg"), ("image/gif", "gif"), ("image/tiff", "tiff"),
                          ("image/png", "png")])
        decoders = ImageCodecInfo.get_image_decoders()
        self.assertEqual([c.mime_type for c in decoders], ["image/bmp", "image/jpeg", "image/gif", "image/tiff", "image/png",
                                                       "image/x-icon"])
        for codec in encoders:
            with self.subTest(codec=codec.codec_name):
                self.assertTrue(codec.flags & imaging.ImageCodecFlags.ENCODER)
                self.assertIsInstance(codec.clsid, uuid.UUID)
                stream = io.BytesIO()
                with EncoderParameters() as params:
                    bitmap_of(PIXELS).save(stream, codec, params)
                stream.seek(0)
                self.assertEqual(Image.from_stream(stream).raw_format.guid, codec.format_id)


class EncoderParameterTest(ImageTestCase):
    Q = Encoder.QUALITY
    # arguments, constructor reached
    OVERLOADS = [((Q, 90), {}, 0), ((Q, 90.0), {}, 0), ((Q, 1, True), {}, 1), ((Q, 300), {}, 2),
                 ((Q, 100000), {}, 3), ((Q, 1, 2), {}, 4), ((Q,), {"rangebegin": 1, "rangeend": 2}, 5),
                 ((Q, 1, 2, 3, 4), {}, 6), ((Q, "x"), {}, 7), ((Q, None), {}, 7), ((Q, b"ab"), {}, 8),
                 ((Q, bytearray(b"ab"), True), {}, 9), ((Q, [1, 2, 3]), {}, 10), ((Q, [1], [2]), {}, 12),
                 ((), {"encoder": Q, "rangebegin": [1], "rangeend": [2]}, 13), ((Q, [1], [2], [3], [4]), {}, 14),
                 ((Q, 1, 2, 3), {}, 15)]

    def test_overloads(self):
        for positional, keywords, number in self.OVERLOADS:
            with self.subTest(args=positional, keywords=keywords):
                support.standin().journal_clear()
                with EncoderParameter(*positional, **keywords):
                    pass
                reached = [c[2] for c in support.standin().calls(ENCODER_PARAMETER) if c[2].startswith("ctor_")]
                self.assertEqual(reached, ["ctor_%03d_EncoderParameter" % number])
        with self.assertRaises(TypeError) as caught:
            EncoderParameter(self.Q, True)
        self.assertEqual(len(caught.exception.args[0]), 16)

    def test_values(self):
        byte = EncoderParameter(self.Q, 90)
        self.assertEqual((byte.value_type, byte.number_of_values),
                         (imaging.EncoderParameterValueType.VALUE_TYPE_BYTE, 1))
        self.assertEqual(byte.encoder.guid, self.Q.guid)
        self.assertEqual(EncoderParameter(self.Q, 300).value_type, imaging.EncoderParameterValueType.VALUE_TYPE_SHORT)
        params = EncoderParameters(2)
        self.assertEqual(len(params.param), 2)
        params.param = [byte]
        self.assertEqual(params.param[0].encoder.guid, self.Q.guid)


class IconTest(ImageTestCase):
    SMALL = flat(16, 16, (255, 0, 0, 255))
    LARGE = flat(32, 32, (0, 0, 255, 128))

    def icon_file(self, kind):
        small = files.png_bytes(16, 16, self.SMALL) if kind == "png" else files.bmp_dib(16, 16, self.SMALL)
        large = files.png_bytes(32, 32, self.LARGE) if kind == "png" else files.bmp_dib(32, 32, self.LARGE)
        return files.ico_bytes([(16, 16, small), (32, 32, large)])

    def test_icon_files(self):
        for kind in ("png", "bmp"):
            data = self.icon_file(kind)
            path = self.files.path("icon-%s.ico" % kind, data)
            for label, icon in (("file", Icon(path)), ("stream", Icon(io.BytesIO(data))),
                                ("file, size", Icon(path, 16, 16)), ("stream, size", Icon(io.BytesIO(data), Size(16, 16)))):
                with self.subTest(kind=kind, load=label):
                    expected = self.SMALL if "size" in label else self.LARGE
                    self.assertEqual((icon.width, icon.height), (len(expected), len(expected)))
                    self.assertTrue(near(pixels_of(icon.to_bitmap()), expected, 1))
            self.assertEqual(Icon(Icon(path), 16, 16).size.width, 16)
            self.assertEqual(Image.from_file(path).raw_format.guid, ImageFormat.icon.guid)

    def test_save_and_clone(self):
        icon = Icon(io.BytesIO(self.icon_file("png")))
        stream = io.BytesIO()
        icon.save(stream)
        again = Icon(io.BytesIO(stream.getvalue()), 16, 16)
        self.assertEqual(pixels_of(again.to_bitmap()), self.SMALL)
        self.assertIs(type(icon.clone()), Icon)
        self.assertIs(type(icon.to_bitmap()), Bitmap)
        self.assertEqual(Icon.extract_associated_icon(self.files.path("any", b"x")).width, 32)


    def test_system_icons_are_icons(self):
        # Every member is a working Icon, the same .NET object on every read.
        for name in ("application", "asterisk", "error", "exclamation", "hand", "information", "question", "warning",
                     "win_logo", "shield"):
            with self.subTest(name):
                icon = getattr(SystemIcons, name)
                self.assertIs(type(icon), Icon)
                self.assertEqual((icon.width, icon.height, icon.size.width), (32, 32, 32))
                self.assertEqual(icon.to_bitmap().width, 32)
                self.assertIs(type(icon.clone()), Icon)
                stream = io.BytesIO()
                icon.save(stream)
                self.assertEqual(Icon(io.BytesIO(stream.getvalue())).width, 32)
                again = getattr(SystemIcons, name)
                self.assertIsNot(again, icon)
                self.assertEqual(again, icon)
        self.assertNotEqual(SystemIcons.error, SystemIcons.warning)


class ToolboxBitmapTest(ImageTestCase):

    def test_the_named_file_as_a_toolbox_image(self):
        # A bitmap of 16 by 16, or 32 by 32 when large; None without a readable image file.
        pixels = flat(8, 8, (10, 20, 30, 255))
        path = self.files.path("toolbox.png", files.png_bytes(8, 8, pixels))
        attribute = ToolboxBitmapAttribute(path)
        for args, side in (((None,), 16), ((None, False), 16), ((None, True), 32)):
            with self.subTest(args=args):
                image = attribute.get_image(*args)
                self.assertIs(type(image), Image)  # the declared type
                self.assertEqual((image.width, image.height), (side, side))
                self.assertEqual(pixels_of(Bitmap(image))[side // 2][side // 2], (10, 20, 30, 255))
        same = self.files.path("toolbox16.png", files.png_bytes(16, 16, flat(16, 16, (1, 2, 3, 255))))
        self.assertEqual(pixels_of(Bitmap(ToolboxBitmapAttribute(same).get_image(None)))[0][0], (1, 2, 3, 255))
        for attribute in (ToolboxBitmapAttribute(None), ToolboxBitmapAttribute(self.files.path("none", b"not an image")),
                          ToolboxBitmapAttribute(os.path.join(self.files.path("dir", b""), "missing.png")),
                          ToolboxBitmapAttribute.DEFAULT):
            with self.subTest(attribute=attribute):
                self.assertIsNone(attribute.get_image(None))


class MetafileTest(ImageTestCase):

    def test_headers(self):
        emf = files.emf_bytes(bounds=(10, 20, 209, 119), device=(1920, 1080), millimeters=(508, 286))
        wmf = files.placeable_wmf_bytes(bbox=(0, 0, 2000, 1000), inch=1000)
        # data, type, is_emf, is_wmf_placeable, bounds, dpi_x, size (a WMF's without its placeable header)
        cases = [("EMF", emf, imaging.MetafileType.EMF, True, False, (10, 20, 200, 100), 96.0, len(emf)),
                 ("WMF", wmf, imaging.MetafileType.WMF_PLACEABLE, False, True, (0, 0, 2000, 1000), 1000.0,
                  len(wmf) - 22)]
        for label, data, kind, is_emf, placeable, bounds, dpi, size in cases:
            path = self.files.path("meta", data)
            for how, header in (("instance", Metafile(path).get_metafile_header()),
                                ("class, file", Metafile.get_metafile_header(path)),
                                ("class, stream", Metafile.get_metafile_header(io.BytesIO(data)))):
                with self.subTest(metafile=label, read=how):
                    self.assertEqual(header.type, kind)
                    self.assertIs(header.is_emf(), is_emf)
                    self.assertIs(header.is_wmf_placeable(), placeable)
                    self.assertIs(header.is_wmf(), placeable)
                    b = header.bounds
                    self.assertEqual((b.x, b.y, b.width, b.height), bounds)
                    self.assertAlmostEqual(header.dpi_x, dpi, delta=0.1)
                    self.assertEqual(header.metafile_size, size)
                    self.assertEqual(header.wmf_header is None, is_emf)
        header = Metafile(io.BytesIO(wmf)).get_metafile_header().wmf_header
        self.assertEqual((header.header_size, header.version, header.size * 2), (9, 0x300, len(wmf) - 22))
        image = Image.from_stream(io.BytesIO(emf))
        self.assertIs(type(image), Image)
        self.assertEqual(image.raw_format.guid, ImageFormat.emf.guid)
        self.assertIsInstance(Metafile(io.BytesIO(emf)), Image)


class EnumerationTest(unittest.TestCase):
    # Member names in .NET order, copied from the enumerations' tables.
    NAMES = {
        RotateFlipType: "ROTATE_NONE_FLIP_NONE ROTATE_90_FLIP_NONE ROTATE_180_FLIP_NONE ROTATE_270_FLIP_NONE "
                        "ROTATE_NONE_FLIP_X ROTATE_90_FLIP_X ROTATE_180_FLIP_X ROTATE_270_FLIP_X ROTATE_NONE_FLIP_Y "
                        "ROTATE_90_FLIP_Y ROTATE_180_FLIP_Y ROTATE_270_FLIP_Y ROTATE_NONE_FLIP_XY ROTATE_90_FLIP_XY "
                        "ROTATE_180_FLIP_XY ROTATE_270_FLIP_XY",
        imaging.ColorAdjustType: "DEFAULT BITMAP BRUSH PEN TEXT COUNT ANY",
        imaging.ColorChannelFlag: "COLOR_CHANNEL_C COLOR_CHANNEL_M COLOR_CHANNEL_Y COLOR_CHANNEL_K COLOR_CHANNEL_LAST",
        imaging.ColorMapType: "DEFAULT BRUSH",
        imaging.ColorMatrixFlag: "DEFAULT SKIP_GRAYS ALT_GRAYS",
        imaging.ColorMode: "ARGB_32_MODE ARGB_64_MODE",
        imaging.EmfType: "EMF_ONLY EMF_PLUS_ONLY EMF_PLUS_DUAL",
        imaging.EncoderParameterValueType: "VALUE_TYPE_BYTE VALUE_TYPE_ASCII VALUE_TYPE_SHORT VALUE_TYPE_LONG "
                                           "VALUE_TYPE_RATIONAL VALUE_TYPE_LONG_RANGE VALUE_TYPE_UNDEFINED "
                                           "VALUE_TYPE_RATIONAL_RANGE VALUE_TYPE_POINTER",
        imaging.ImageCodecFlags: "ENCODER DECODER SUPPORT_BITMAP SUPPORT_VECTOR SEEKABLE_ENCODE BLOCKING_DECODE "
                                 "BUILTIN SYSTEM USER",
        imaging.ImageFlags: "NONE SCALABLE HAS_ALPHA HAS_TRANSLUCENT PARTIALLY_SCALABLE COLOR_SPACE_RGB "
                            "COLOR_SPACE_CMYK COLOR_SPACE_GRAY COLOR_SPACE_YCBCR COLOR_SPACE_YCCK HAS_REAL_DPI "
                            "HAS_REAL_PIXEL_SIZE READ_ONLY CACHING",
        ImageLockMode: "READ_ONLY WRITE_ONLY READ_WRITE USER_INPUT_BUFFER",
        imaging.MetafileType: "INVALID WMF WMF_PLACEABLE EMF EMF_PLUS_ONLY EMF_PLUS_DUAL",
        imaging.PaletteFlags: "HAS_ALPHA GRAY_SCALE HALFTONE",
        PixelFormat: "INDEXED GDI ALPHA P_ALPHA EXTENDED CANONICAL UNDEFINED DONT_CARE FORMAT_1BPP_INDEXED "
                     "FORMAT_4BPP_INDEXED FORMAT_8BPP_INDEXED FORMAT_16BPP_GRAY_SCALE FORMAT_16BPP_RGB_555 "
                     "FORMAT_16BPP_RGB_565 FORMAT_16BPP_ARGB_1555 FORMAT_24BPP_RGB FORMAT_32BPP_RGB FORMAT_32BPP_ARGB "
                     "FORMAT_32BPP_P_ARGB FORMAT_48BPP_RGB FORMAT_64BPP_ARGB FORMAT_64BPP_P_ARGB MAX",
        imaging.MetafileFrameUnit: "PIXEL POINT INCH DOCUMENT MILLIMETER GDI_COMPATIBLE",
    }

    def test_literal_names(self):
        for enum_type, names in self.NAMES.items():
            with self.subTest(enum=enum_type.__name__):
                self.assertEqual(list(enum_type.__members__), names.split())

    def test_members_are_plain_ints_in_calls(self):
        self.assertEqual(Bitmap(1, 1).pixel_format, PixelFormat.FORMAT_32BPP_ARGB)
        self.assertIs(type(Bitmap(1, 1).pixel_format), int)
        combined = imaging.ImageFlags.HAS_ALPHA | imaging.ImageFlags.READ_ONLY
        self.assertIs(type(combined), int)


if __name__ == "__main__":
    unittest.main()
