"""TIFF files through Image and Bitmap: files made here by a small writer
(pages, photometric interpretations, resolution tags, byte orders) and by the
stand-in's own encoder (compression and colour depth parameters) read back;
hostile files refused with the exception the other decoders raise."""
import io
import struct
import unittest

import test_images as images
from velmora.mirotal import Bitmap, Image, imaging

Encoder, EncoderParameter, EncoderParameters = imaging.Encoder, imaging.EncoderParameter, imaging.EncoderParameters
EncoderValue, FrameDimension, ImageCodecInfo = imaging.EncoderValue, imaging.FrameDimension, imaging.ImageCodecInfo
ImageFormat, PixelFormat = imaging.ImageFormat, imaging.PixelFormat

NOT_VALID = "Proxy error(System.ArgumentException): Parameter is not valid."

# TIFF field types.
SHORT, LONG, RATIONAL = 3, 4, 5


def tiff_bytes(pages, order="<"):
    """A baseline uncompressed TIFF file of one strip per page. Each page is
    a dict: width, height, data (the strip's bytes), photometric, bits
    (per sample), samples, and optionally extra (ExtraSamples value),
    colormap (3 x 2**bits shorts), resolution ((x, y), unit)."""
    magic = b"II*\0" if order == "<" else b"MM\0*"
    out = bytearray(magic + b"\0\0\0\0")
    link = 4  # where the offset of the next directory goes
    for page in pages:
        strip = len(out)
        out += page["data"]
        if len(out) % 2:
            out += b"\0"
        samples = page.get("samples", 1)
        entries = [(256, LONG, [page["width"]]), (257, LONG, [page["height"]]),
                   (258, SHORT, [page.get("bits", 8)] * samples), (259, SHORT, [1]),
                   (262, SHORT, [page["photometric"]]), (273, LONG, [strip]), (277, SHORT, [samples]),
                   (278, LONG, [page["height"]]), (279, LONG, [len(page["data"])])]
        if "resolution" in page:
            (x, y), unit = page["resolution"]
            entries += [(282, RATIONAL, [(x, 1)]), (283, RATIONAL, [(y, 1)]), (296, SHORT, [unit])]
        if "colormap" in page:
            entries.append((320, SHORT, page["colormap"]))
        if "extra" in page:
            entries.append((338, SHORT, [page["extra"]]))
        entries.sort()
        values = {}  # out-of-line values, written after the directory
        directory = len(out)
        size = 2 + 12 * len(entries) + 4
        tail = directory + size
        payload = bytearray()
        for tag, kind, items in entries:
            if kind == RATIONAL:
                raw = b"".join(struct.pack(order + "2I", *r) for r in items)
            else:
                raw = b"".join(struct.pack(order + ("H" if kind == SHORT else "I"), v) for v in items)
            if len(raw) <= 4:
                values[tag] = raw.ljust(4, b"\0")
            else:
                values[tag] = struct.pack(order + "I", tail + len(payload))
                payload += raw
        struct.pack_into(order + "I", out, link, directory)
        out += struct.pack(order + "H", len(entries))
        for tag, kind, items in entries:
            out += struct.pack(order + "HHI", tag, kind, len(items)) + values[tag]
        link = len(out)
        out += b"\0\0\0\0" + payload
    return bytes(out)


def rgb_page(pixels, **more):
    """An 8-bit RGB (or RGBA, with rows of four) page of rows of tuples."""
    samples = len(pixels[0][0])
    page = {"width": len(pixels[0]), "height": len(pixels), "photometric": 2, "samples": samples,
            "data": bytes(c for row in pixels for p in row for c in p)}
    if samples == 4:
        page["extra"] = 2  # unassociated alpha
    page.update(more)
    return page


RGB = [[(255, 0, 0), (0, 255, 0), (0, 0, 255)], [(255, 255, 255), (0, 0, 0), (10, 20, 30)]]
RGBA = [[(255, 0, 0, 255), (0, 255, 0, 0), (0, 0, 255, 255)], [(200, 100, 50, 128), (0, 0, 0, 255), (1, 2, 3, 255)]]
OPAQUE = [[p + (255,) for p in row] for row in RGB]
GREY = [[0, 64, 128, 255]]
GREY_PIXELS = [[(v, v, v, 255) for v in GREY[0]]]


def palette_page():
    colours = [(0, 0, 0), (255, 0, 0), (0, 128, 255)] + [(0, 0, 0)] * 253
    colormap = [c[i] * 257 for i in range(3) for c in colours]
    return {"width": 3, "height": 1, "photometric": 3, "data": bytes([2, 1, 0]), "colormap": colormap}


bitmap_of, pixels_of = images.bitmap_of, images.pixels_of
TiffTestCase = images.ImageTestCase  # a folder of files per suite, no handle left alive


class ReadTest(TiffTestCase):
    # name, pages, the first page's pixels, its pixel format
    FILES = [
        ("RGB", [rgb_page(RGB)], OPAQUE, PixelFormat.FORMAT_24BPP_RGB),
        ("RGB, big-endian", None, OPAQUE, PixelFormat.FORMAT_24BPP_RGB),
        ("RGBA", [rgb_page(RGBA)], RGBA, PixelFormat.FORMAT_32BPP_ARGB),
        ("grey", [{"width": 4, "height": 1, "photometric": 1, "data": bytes(GREY[0])}], GREY_PIXELS,
         PixelFormat.FORMAT_8BPP_INDEXED),
        ("bilevel, white is zero", [{"width": 8, "height": 1, "photometric": 0, "bits": 1, "data": bytes([0x0F])}],
         [[(255, 255, 255, 255)] * 4 + [(0, 0, 0, 255)] * 4], PixelFormat.FORMAT_1BPP_INDEXED),
        ("palette", [palette_page()], [[(0, 128, 255, 255), (255, 0, 0, 255), (0, 0, 0, 255)]],
         PixelFormat.FORMAT_8BPP_INDEXED),
    ]

    def test_files_made_here(self):
        for name, pages, pixels, pixel_format in self.FILES:
            data = tiff_bytes(pages) if pages else tiff_bytes([rgb_page(RGB)], order=">")
            with self.subTest(file=name):
                for image in (Bitmap(io.BytesIO(data)), Image.from_stream(io.BytesIO(data)),
                              Image.from_file(self.files.path("made.tif", data))):
                    self.assertEqual(image.raw_format.guid, ImageFormat.tiff.guid)
                    self.assertEqual((image.width, image.height), (len(pixels[0]), len(pixels)))
                    self.assertEqual(image.pixel_format, pixel_format)
                    self.assertEqual(image.get_frame_count(FrameDimension.page), 1)
                self.assertEqual(pixels_of(Bitmap(io.BytesIO(data))), pixels)

    def test_pages_are_frames(self):
        data = tiff_bytes([rgb_page(RGB), rgb_page([[(9, 8, 7)]], resolution=((300, 150), 2)), palette_page()])
        bitmap = Bitmap(io.BytesIO(data))
        self.assertEqual(bitmap.get_frame_count(FrameDimension.page), 3)
        self.assertEqual(pixels_of(bitmap), OPAQUE)
        self.assertEqual(bitmap.select_active_frame(FrameDimension.page, 1), 0)
        self.assertEqual(pixels_of(bitmap), [[(9, 8, 7, 255)]])
        self.assertEqual((bitmap.horizontal_resolution, bitmap.vertical_resolution), (300, 150))
        bitmap.select_active_frame(FrameDimension.page, 2)
        self.assertEqual((bitmap.width, bitmap.pixel_format), (3, PixelFormat.FORMAT_8BPP_INDEXED))
        for index in (3, -1):
            with self.subTest(frame=index):
                with self.assertRaises(RuntimeError) as caught:
                    bitmap.select_active_frame(FrameDimension.page, index)
                self.assertEqual(str(caught.exception), NOT_VALID)

    def test_resolution_units(self):
        # (x, y), unit (1 none, 2 inch, 3 centimetre), the resolution read
        for resolution, expected in [(((72, 200), 2), (72, 200)), (((100, 100), 3), (254, 254))]:
            with self.subTest(resolution=resolution):
                bitmap = Bitmap(io.BytesIO(tiff_bytes([rgb_page(RGB, resolution=resolution)])))
                self.assertAlmostEqual(bitmap.horizontal_resolution, expected[0], places=3)
                self.assertAlmostEqual(bitmap.vertical_resolution, expected[1], places=3)


class HostileTest(TiffTestCase):
    GOOD = tiff_bytes([rgb_page(RGB)])

    @staticmethod
    def patched(data, at, value, fmt="<I"):
        out = bytearray(data)
        struct.pack_into(fmt, out, at, value)
        return bytes(out)

    @classmethod
    def entry_value_at(cls, data, tag):
        count, = struct.unpack_from("<H", data, struct.unpack_from("<I", data, 4)[0])
        first = struct.unpack_from("<I", data, 4)[0] + 2
        for i in range(count):
            if struct.unpack_from("<H", data, first + 12 * i)[0] == tag:
                return first + 12 * i + 8
        raise AssertionError(tag)

    def cases(self):
        good = self.GOOD
        loop = bytearray(tiff_bytes([rgb_page(RGB), rgb_page(RGB)]))
        return [
            ("header only", b"II*\0"),
            ("big-endian header only", b"MM\0*\0\0\0\x08"),
            ("directory outside the file", self.patched(good, 4, 0x7FFFFFF0)),
            ("truncated strip", good[:12]),
            ("truncated directory", good[:len(good) - 20]),
            ("strip outside the file", self.patched(good, self.entry_value_at(good, 273), 0x7FFFFF00)),
            ("huge width", self.patched(good, self.entry_value_at(good, 256), 0x7FFFFFFF)),
            ("huge width and height", self.patched(self.patched(good, self.entry_value_at(good, 256), 100000),
                                                   self.entry_value_at(good, 257), 100000)),
            ("zero width", self.patched(good, self.entry_value_at(good, 256), 0)),
            ("pages past the pixel limit",
             tiff_bytes([{"width": 8192, "height": 4096, "photometric": 0, "bits": 1, "data": b"\0" * 16}] * 3)),
            ("too many pages", self.many_pages(4097)),
            ("a directory linking to itself, no image", self.self_link(loop)),
        ]

    @staticmethod
    def many_pages(count):
        return tiff_bytes([{"width": 1, "height": 1, "photometric": 1, "data": b"\0"}] * count)

    def self_link(self, data):
        # The second directory links back to the first; its strip is cut.
        return bytes(data[:len(data) - 4]) + b"\x08\0\0\0"

    def test_hostile_files_raise(self):
        for label, data in self.cases():
            with self.subTest(file=label):
                for load in (lambda: Bitmap(io.BytesIO(data)), lambda: Image.from_stream(io.BytesIO(data)),
                             lambda: Image.from_file(self.files.path("hostile.tif", data))):
                    try:
                        image = load()
                    except RuntimeError as caught:
                        self.assertEqual(str(caught), NOT_VALID)
                    else:  # what libtiff still reads: within the limits
                        self.assertIn(label, ("a directory linking to itself, no image",))
                        self.assertLessEqual(image.get_frame_count(FrameDimension.page), 4096)

    def test_many_pages_within_the_limit(self):
        bitmap = Bitmap(io.BytesIO(self.many_pages(300)))
        self.assertEqual(bitmap.get_frame_count(FrameDimension.page), 300)


class WriteTest(TiffTestCase):
    PIXELS = [[(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (255, 255, 255, 255)],
              [(0, 0, 0, 255), (10, 20, 30, 255), (255, 255, 0, 255), (0, 0, 0, 0)]]

    @staticmethod
    def encoder():
        return [c for c in ImageCodecInfo.get_image_encoders() if c.mime_type == "image/tiff"][0]

    def saved(self, bitmap, *values):
        stream = io.BytesIO()
        with EncoderParameters(len(values)) as params:
            for i, (category, value) in enumerate(values):
                params.param[i] = EncoderParameter(category, value)
            bitmap.save(stream, self.encoder(), params)
        return stream.getvalue()

    def test_round_trips(self):
        bitmap = bitmap_of(self.PIXELS)
        bitmap.set_resolution(150, 75)
        for target in ("file", "stream"):
            with self.subTest(target=target):
                if target == "file":
                    path = self.files.path("round.tif")
                    bitmap.save(path, ImageFormat.tiff)
                    with open(path, "rb") as f:
                        data = f.read()
                    again = Image.from_file(path)
                else:
                    stream = io.BytesIO()
                    bitmap.save(stream, ImageFormat.tiff)
                    data = stream.getvalue()
                    stream.seek(0)
                    again = Image.from_stream(stream)
                self.assertEqual(data[:4], b"II*\0")
                self.assertEqual(again.raw_format.guid, ImageFormat.tiff.guid)
                self.assertEqual(again.pixel_format, PixelFormat.FORMAT_32BPP_ARGB)
                self.assertEqual((again.horizontal_resolution, again.vertical_resolution), (150, 75))
                self.assertEqual(pixels_of(Bitmap(io.BytesIO(data))), self.PIXELS)
                kept = io.BytesIO()
                again.save(kept, ImageFormat.png)  # a TIFF read saves in other formats
                self.assertEqual(kept.getvalue()[:4], b"\x89PNG")

    def test_saved_in_its_own_format(self):
        path = self.files.path("kept.tif")
        bitmap_of(self.PIXELS).save(path, ImageFormat.tiff)
        again = self.files.path("again")
        Image.from_file(path).save(again)
        with open(again, "rb") as f:
            self.assertEqual(f.read(4), b"II*\0")

    def test_compressions(self):
        opaque = [[p[:3] + (255,) for p in row] for row in self.PIXELS]
        # white where the luminance is at least half
        bilevel = [[(255, 255, 255, 255) if 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2] >= 128 else (0, 0, 0, 255)
                    for p in row] for row in opaque]
        large = bitmap_of([[(x % 2 * 255, 0, 0, 255) for x in range(64)] for _ in range(64)])
        # compression, pixel format read back, pixels
        for compression, pixel_format, pixels in [
                (EncoderValue.COMPRESSION_LZW, PixelFormat.FORMAT_32BPP_ARGB, opaque),
                (EncoderValue.COMPRESSION_NONE, PixelFormat.FORMAT_32BPP_ARGB, opaque),
                (EncoderValue.COMPRESSION_CCITT3, PixelFormat.FORMAT_1BPP_INDEXED, bilevel),
                (EncoderValue.COMPRESSION_CCITT4, PixelFormat.FORMAT_1BPP_INDEXED, bilevel),
                (EncoderValue.COMPRESSION_RLE, PixelFormat.FORMAT_1BPP_INDEXED, bilevel)]:
            with self.subTest(compression=compression):
                data = self.saved(bitmap_of(opaque), (Encoder.COMPRESSION, int(compression)))
                read = Bitmap(io.BytesIO(data))
                self.assertEqual(read.pixel_format, pixel_format)
                self.assertEqual(pixels_of(read), pixels)
        lzw = self.saved(large, (Encoder.COMPRESSION, int(EncoderValue.COMPRESSION_LZW)))
        none = self.saved(large, (Encoder.COMPRESSION, int(EncoderValue.COMPRESSION_NONE)))
        self.assertLess(len(lzw) * 4, len(none))
        rgb = Bitmap(2, 1, PixelFormat.FORMAT_24BPP_RGB)  # no alpha: 24 bits unless told
        self.assertEqual(Bitmap(io.BytesIO(self.saved(rgb))).pixel_format, PixelFormat.FORMAT_24BPP_RGB)

    def test_colour_depths(self):
        few = [[(255, 0, 0, 255), (0, 128, 255, 255), (255, 255, 255, 255), (0, 0, 0, 255)]]
        # depth, pixel format read back
        for depth, pixel_format in [(1, PixelFormat.FORMAT_1BPP_INDEXED), (4, PixelFormat.FORMAT_4BPP_INDEXED),
                                    (8, PixelFormat.FORMAT_8BPP_INDEXED), (24, PixelFormat.FORMAT_24BPP_RGB),
                                    (32, PixelFormat.FORMAT_32BPP_ARGB)]:
            with self.subTest(depth=depth):
                read = Bitmap(io.BytesIO(self.saved(bitmap_of(few), (Encoder.COLOR_DEPTH, depth))))
                self.assertEqual(read.pixel_format, pixel_format)
                if depth == 1:
                    self.assertEqual(pixels_of(read), [[(0, 0, 0, 255), (0, 0, 0, 255), (255, 255, 255, 255),
                                                        (0, 0, 0, 255)]])
                else:
                    self.assertEqual(pixels_of(read), few)

    def test_bad_parameters_raise(self):
        for values in [((Encoder.COMPRESSION, 99),), ((Encoder.COLOR_DEPTH, 7),), ((Encoder.COLOR_DEPTH, 16),)]:
            with self.subTest(values=values):
                with self.assertRaises(RuntimeError) as caught:
                    self.saved(bitmap_of(self.PIXELS), *values)
                self.assertEqual(str(caught.exception), NOT_VALID)


class MultiFrameTest(TiffTestCase):
    PAGES = [[[(255, 0, 0, 255)] * 2], [[(0, 255, 0, 255)] * 3], [[(0, 0, 255, 255)] * 4]]

    @staticmethod
    def flag(value):
        params = EncoderParameters(1)
        params.param[0] = EncoderParameter(Encoder.SAVE_FLAG, int(value))
        return params

    @staticmethod
    def file_bytes(path):
        with open(path, "rb") as f:
            return f.read()

    def pages_of(self, data):
        bitmap = Bitmap(io.BytesIO(data))
        pages = []
        for i in range(bitmap.get_frame_count(FrameDimension.page)):
            bitmap.select_active_frame(FrameDimension.page, i)
            pages.append(pixels_of(bitmap))
        return pages

    def test_save_add_writes_pages(self):
        encoder = WriteTest.encoder()
        for target in ("file", "stream"):
            with self.subTest(target=target):
                first, second, third = (bitmap_of(p) for p in self.PAGES)
                where = self.files.path("pages.tif") if target == "file" else io.BytesIO(b"head")
                if target == "stream":
                    where.seek(4)
                first.save(where, encoder, self.flag(EncoderValue.MULTI_FRAME))
                read = (lambda: self.file_bytes(where)) if target == "file" else (lambda: where.getvalue()[4:])
                self.assertEqual(self.pages_of(read()), self.PAGES[:1])
                first.save_add(second, self.flag(EncoderValue.FRAME_DIMENSION_PAGE))
                self.assertEqual(self.pages_of(read()), self.PAGES[:2])  # a whole file after each page
                first.save_add(third, self.flag(EncoderValue.FRAME_DIMENSION_PAGE))
                first.save_add(self.flag(EncoderValue.FLUSH))
                self.assertEqual(self.pages_of(read()), self.PAGES)
                if target == "stream":
                    self.assertEqual(where.getvalue()[:4], b"head")
                with self.assertRaises(RuntimeError) as caught:  # the save has ended
                    first.save_add(second, self.flag(EncoderValue.FRAME_DIMENSION_PAGE))
                self.assertIn("ExternalException", str(caught.exception))

    def test_frames_of_a_read_file_saved_again(self):
        data = tiff_bytes([rgb_page([[p[:3] for p in page[0]]]) for page in self.PAGES])
        source = Bitmap(io.BytesIO(data))
        out = io.BytesIO()
        source.save(out, WriteTest.encoder(), self.flag(EncoderValue.MULTI_FRAME))
        for i in (1, 2):
            source.select_active_frame(FrameDimension.page, i)
            source.save_add(self.flag(EncoderValue.FRAME_DIMENSION_PAGE))
        source.save_add(self.flag(EncoderValue.FLUSH))
        self.assertEqual(self.pages_of(out.getvalue()), self.PAGES)

    def test_save_add_without_a_multi_frame_save(self):
        bitmap = bitmap_of(self.PAGES[0])
        with self.assertRaises(RuntimeError) as caught:
            bitmap.save_add(self.flag(EncoderValue.FRAME_DIMENSION_PAGE))
        self.assertIn("ExternalException", str(caught.exception))
        with self.assertRaises(RuntimeError) as caught:
            bitmap.save_add(None, self.flag(EncoderValue.FRAME_DIMENSION_PAGE))
        self.assertIn("ArgumentNullException", str(caught.exception))


def exif_block(entries, exif_entries, loop=False):
    """A big-endian EXIF block: IFD0 `entries` (tag, type, count, value
    bytes) and an EXIF directory of `exif_entries` it points to; `loop`
    points the EXIF directory back at IFD0."""
    def directory(at, items, link_tag=None, link=0):
        items = sorted(items + ([(link_tag, LONG, 1, struct.pack(">I", link))] if link_tag else []))
        tail = at + 2 + 12 * len(items) + 4
        head, extra = struct.pack(">H", len(items)), b""
        for tag, kind, count, value in items:
            if len(value) <= 4:
                head += struct.pack(">HHI", tag, kind, count) + value.ljust(4, b"\0")
            else:
                head += struct.pack(">HHII", tag, kind, count, tail + len(extra))
                extra += value
        return head + b"\0\0\0\0" + extra
    first = directory(8, entries, 0x8769, 0)
    second_at = 8 + len(first) + 64  # the pointer patched below
    first = directory(8, entries, 0x8769, second_at)
    second = directory(second_at, exif_entries, 0x8769 if loop else None, 8)
    body = b"MM\0*" + struct.pack(">I", 8) + first
    return body + b"\0" * (second_at - len(body)) + second


class PropertyItemTest(TiffTestCase):
    IFD0 = [(0x010F, 2, 6, b"Velmo\0"), (0x0112, SHORT, 1, struct.pack(">H", 6))]
    EXIF = [(0x829A, RATIONAL, 1, struct.pack(">2I", 1, 100)), (0x9000, 7, 4, b"0230")]

    def jpeg_with(self, block):
        stream = io.BytesIO()
        bitmap_of([[(10, 20, 30, 255)] * 8] * 8).save(stream, ImageFormat.jpeg)
        data = stream.getvalue()
        app1 = b"Exif\0\0" + block
        return data[:2] + b"\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1 + data[2:]

    def test_jpeg_exif_entries(self):
        for loop in (False, True):
            with self.subTest(loop=loop):
                image = Image.from_stream(io.BytesIO(self.jpeg_with(exif_block(self.IFD0, self.EXIF, loop))))
                self.assertEqual(image.raw_format.guid, ImageFormat.jpeg.guid)
                self.assertEqual(list(image.property_id_list), [0x010F, 0x0112, 0x829A, 0x9000])
                # id, type, len, value (numbers little-endian)
                for pid, kind, length, value in [(0x010F, 2, 6, b"Velmo\0"), (0x0112, 3, 2, b"\6\0"),
                                                 (0x829A, 5, 8, struct.pack("<2I", 1, 100)), (0x9000, 7, 4, b"0230")]:
                    item = image.get_property_item(pid)
                    self.assertEqual((item.id, item.type, item.len, item.value), (pid, kind, length, value))

    def test_bad_metadata_is_left_out(self):
        good = exif_block(self.IFD0, self.EXIF)
        # the first entry (Make) keeps its value at an offset: bytes 18 to 21
        outside = good[:18] + struct.pack(">I", 0x7FFFFFF0) + good[22:]
        # block, the ids read
        for label, block, ids in [("cut", good[:34], [0x0112]), ("no header", b"XX" + good[2:], []),
                                  ("value outside", outside, [0x0112, 0x829A, 0x9000])]:
            with self.subTest(block=label):
                image = Bitmap(io.BytesIO(self.jpeg_with(block)))
                self.assertEqual((image.width, image.height), (8, 8))
                self.assertEqual(list(image.property_id_list), ids)

    def test_entries_sharing_one_value_hold_no_more_than_the_block(self):
        count, size = 4000, 12000
        at = 8 + 2 + 12 * count + 4
        block = b"II*\0" + struct.pack("<IH", 8, count)
        block += b"".join(struct.pack("<HHII", 0x9000 + i, 7, size, at) for i in range(count))
        block += b"\0\0\0\0" + b"A" * size
        image = Image.from_stream(io.BytesIO(self.jpeg_with(block)))
        ids = list(image.property_id_list)
        self.assertGreater(len(ids), 0)
        self.assertLessEqual(sum(image.get_property_item(pid).len for pid in ids), len(block))

    def test_tiff_tags(self):
        image = Bitmap(io.BytesIO(tiff_bytes([rgb_page(RGB, resolution=((300, 300), 2))])))
        ids = list(image.property_id_list)
        self.assertIn(256, ids)
        width = image.get_property_item(256)
        self.assertEqual((width.type, width.value), (LONG, struct.pack("<I", 3)))
        self.assertEqual(image.get_property_item(282).value, struct.pack("<2I", 300, 1))


if __name__ == "__main__":
    unittest.main()
