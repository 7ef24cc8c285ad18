"""Saving a presentation as TIFF: one page per shown slide at one pixel a
point unless the options ask another resolution, size, pixel format or
compression, notes under the slide as asked; read back by walking the
file's own directories."""
import datetime
import io
import struct
import unittest

import velmora_support
from velmora import dudeze, mirotal

export = dudeze.export
T = dudeze.ShapeType
WIDTH, LENGTH, BITS, COMPRESSION, PHOTOMETRIC, SAMPLES, X_DPI, Y_DPI = 256, 257, 258, 259, 262, 277, 282, 283


def tiff_pages(data):
    """Each directory's tags {tag: first value} of a little- or big-endian TIFF."""
    order = {b"II": "<", b"MM": ">"}[data[:2]]
    magic, offset = struct.unpack(order + "HI", data[2:8])
    assert magic == 42
    sizes = {1: 1, 3: 2, 4: 4, 5: 8}
    codes = {1: "B", 3: "H", 4: "I", 5: "II"}
    pages = []
    while offset:
        (count,) = struct.unpack(order + "H", data[offset:offset + 2])
        tags = {}
        for i in range(count):
            entry = data[offset + 2 + 12 * i:offset + 14 + 12 * i]
            tag, kind, n = struct.unpack(order + "HHI", entry[:8])
            if kind not in sizes:
                continue
            at = 8 if sizes[kind] * n <= 4 else None
            value = entry[8:8 + sizes[kind]] if at else data[struct.unpack(order + "I", entry[8:12])[0]:][:sizes[kind]]
            first = struct.unpack(order + codes[kind], value)
            tags[tag] = first[0] / first[1] if kind == 5 else first[0]
        pages.append(tags)
        (offset,) = struct.unpack(order + "I", data[offset + 2 + 12 * count:offset + 6 + 12 * count])
    return pages


def first_page_row(data, y):
    """Row `y` of the first page of an uncompressed little-endian TIFF, found through its strips."""
    (offset,) = struct.unpack("<I", data[4:8])
    (count,) = struct.unpack("<H", data[offset:offset + 2])
    fields = {}
    for i in range(count):
        tag, kind, n = struct.unpack("<HHI", data[offset + 2 + 12 * i:offset + 10 + 12 * i])
        code = {3: "H", 4: "I"}.get(kind)
        if code:
            size = struct.calcsize("<%d%s" % (n, code))
            at = offset + 10 + 12 * i if size <= 4 else struct.unpack("<I", data[offset + 10 + 12 * i:][:4])[0]
            fields[tag] = struct.unpack("<%d%s" % (n, code), data[at:at + size])
    width, rows_per_strip, offsets = fields[WIDTH][0], fields[278][0], fields[273]
    row_bytes = (width * fields[BITS][0] * fields.get(SAMPLES, (1,))[0] + 7) // 8
    start = offsets[y // rows_per_strip] + (y % rows_per_strip) * row_bytes
    return data[start:start + row_bytes]


class TiffExportTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def test_pages(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 10, 10, 100, 100)
        deck.dudeze.add_empty_slide(deck.dudeze[0].layout_slide)
        deck.dudeze.add_empty_slide(deck.dudeze[0].layout_slide).hidden = True
        # A TIFF holds a page at least: no slide shown is refused, nothing written.
        cases = [("all shown", None, 2), ("chosen", [2], 1), ("hidden chosen", [3], None)]
        for label, chosen, count in cases:
            with self.subTest(label):
                stream = io.BytesIO()
                if count is None:
                    self.assertDotNetError("System.InvalidOperationException", deck.save, stream, chosen,
                                           export.SaveFormat.TIFF)
                    self.assertEqual(stream.getvalue(), b"")
                    continue
                if chosen is None:
                    deck.save(stream, export.SaveFormat.TIFF)
                else:
                    deck.save(stream, chosen, export.SaveFormat.TIFF)
                pages = tiff_pages(stream.getvalue())
                self.assertEqual(len(pages), count)
                for tags in pages:
                    self.assertEqual((tags[WIDTH], tags[LENGTH], tags[SAMPLES]), (720, 540, 4))
                    self.assertEqual(tags[COMPRESSION], 5)  # LZW


class TiffOptionsTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = dudeze.Presentation()
        self.deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 10, 10, 100, 100)

    def tearDown(self):
        del self.deck

    def pages(self, **settings):
        options = export.TiffOptions()
        for name, value in settings.items():
            if name == "notes_position":
                options.notes_comments_layouting.notes_position = int(value)
            else:
                setattr(options, name, value)
        stream = io.BytesIO()
        self.deck.save(stream, export.SaveFormat.TIFF, options)
        return tiff_pages(stream.getvalue())

    def test_resolution_and_size(self):
        cases = [("defaults", {}, (720, 540, 72.0, 72.0)),
                 ("dpi", dict(dpi_x=144, dpi_y=36), (1440, 270, 144.0, 36.0)),
                 ("image size", dict(image_size=mirotal.Size(200, 100)), (200, 100, 72.0, 72.0)),
                 ("size and dpi", dict(image_size=mirotal.Size(300, 200), dpi_x=300, dpi_y=300), (300, 200, 300.0, 300.0)),
                 ("empty size", dict(image_size=mirotal.Size(0, 0)), (720, 540, 72.0, 72.0))]
        for label, settings, (width, length, x_dpi, y_dpi) in cases:
            with self.subTest(label):
                (tags,) = self.pages(**settings)
                self.assertEqual((tags[WIDTH], tags[LENGTH]), (width, length))
                self.assertAlmostEqual(tags[X_DPI], x_dpi)
                self.assertAlmostEqual(tags[Y_DPI], y_dpi)

    def test_pixel_formats_and_compressions(self):
        F, C = export.ImagePixelFormat, export.TiffCompressionTypes
        # (settings, bits per sample, samples, photometric, compression)
        cases = [(dict(pixel_format=F.FORMAT_1BPP_INDEXED), 1, 1, 1, 5),
                 (dict(pixel_format=F.FORMAT_4BPP_INDEXED), 4, 1, 3, 5),
                 (dict(pixel_format=F.FORMAT_8BPP_INDEXED), 8, 1, 3, 5),
                 (dict(pixel_format=F.FORMAT_24BPP_RGB), 8, 3, 2, 5),
                 (dict(pixel_format=F.FORMAT_32BPP_ARGB), 8, 4, 2, 5),
                 (dict(compression_type=C.DEFAULT), 8, 4, 2, 5),
                 (dict(compression_type=C.NONE, pixel_format=F.FORMAT_24BPP_RGB), 8, 3, 2, 1),
                 (dict(compression_type=C.LZW), 8, 4, 2, 5),
                 (dict(compression_type=C.CCITT3), 1, 1, 1, 3),
                 (dict(compression_type=C.CCITT4, pixel_format=F.FORMAT_24BPP_RGB), 1, 1, 1, 4),
                 (dict(compression_type=C.RLE), 1, 1, 1, 2)]
        for settings, bits, samples, photometric, compression in cases:
            with self.subTest(**{k: int(v) for k, v in settings.items()}):
                (tags,) = self.pages(**{k: int(v) for k, v in settings.items()})
                self.assertEqual((tags[BITS], tags.get(SAMPLES, 1), tags[PHOTOMETRIC], tags[COMPRESSION]),
                                 (bits, samples, photometric, compression))

    def test_uncompressed_indexed_pixels(self):
        # 8 bits indexed without compression: the rectangle's pixels take another
        # palette entry than the white page's.
        stream = io.BytesIO()
        options = export.TiffOptions()
        options.pixel_format = int(export.ImagePixelFormat.FORMAT_8BPP_INDEXED)
        options.compression_type = int(export.TiffCompressionTypes.NONE)
        self.deck.save(stream, export.SaveFormat.TIFF, options)
        data = stream.getvalue()
        first_row, row_50 = first_page_row(data, 0), first_page_row(data, 50)
        self.assertEqual(len(first_row), 720)
        self.assertEqual(len(set(first_row[200:700])), 1)
        self.assertNotEqual(row_50[50], row_50[400])

    def test_notes_under_the_slide(self):
        notes = self.deck.dudeze[0].notes_slide_manager.add_notes_slide()
        notes.notes_text_frame.text = " ".join("word%d" % i for i in range(900))
        del notes
        N = export.NotesPositions
        cases = [(N.NONE, 540), (N.BOTTOM_TRUNCATED, 1080)]
        for position, length in cases:
            with self.subTest(position=position):
                (tags,) = self.pages(notes_position=position)
                self.assertEqual((tags[WIDTH], tags[LENGTH]), (720, length))
        (tags,) = self.pages(notes_position=N.BOTTOM_FULL)
        self.assertGreater(tags[LENGTH], 1080)
        (tags,) = self.pages(notes_position=N.BOTTOM_TRUNCATED, dpi_x=36, dpi_y=36)
        self.assertEqual((tags[WIDTH], tags[LENGTH]), (360, 540))

    def test_comments_beside_the_slide(self):
        authors = self.deck.comment_authors
        ann = authors.add_author("Ann Lee", "AL")
        ann.comments.add_comment("Check the numbers", self.deck.dudeze[0], mirotal.PointF(1, 1),
                                 datetime.datetime(2026, 3, 1, 9, 30))
        del authors, ann
        C = export.CommentsPositions
        # (position, area width, dpi, page size, pixel near the right edge half way down)
        cases = [(C.NONE, 0, 72, (720, 540), None), (C.BOTTOM, 0, 72, (720, 591), None),
                 (C.RIGHT, 300, 72, (1020, 540), (255, 224, 128)), (C.RIGHT, 300, 144, (2040, 1080), (255, 224, 128))]
        for position, area_width, dpi, size, edge in cases:
            with self.subTest(position=position, dpi=dpi):
                options = export.TiffOptions()
                options.dpi_x = options.dpi_y = dpi
                options.pixel_format = int(export.ImagePixelFormat.FORMAT_24BPP_RGB)
                options.compression_type = int(export.TiffCompressionTypes.NONE)
                layout = options.notes_comments_layouting
                layout.comments_position = int(position)
                layout.comments_area_width = area_width
                layout.comments_area_color = mirotal.Color.from_argb(0xFFFFE080)
                del layout
                stream = io.BytesIO()
                self.deck.save(stream, export.SaveFormat.TIFF, options)
                data = stream.getvalue()
                (tags,) = tiff_pages(data)
                self.assertEqual((tags[WIDTH], tags[LENGTH]), size)
                if edge:
                    row, x = first_page_row(data, size[1] // 2), size[0] - 5
                    self.assertEqual(tuple(row[3 * x:3 * x + 3]), edge)

    def test_refused_settings(self):
        cases = [("pixel format", dict(pixel_format=7), "System.ArgumentOutOfRangeException"),
                 ("compression", dict(compression_type=0), "System.ArgumentOutOfRangeException"),
                 ("negative size", dict(image_size=mirotal.Size(-5, 10)), "System.ArgumentException"),
                 ("huge dpi", dict(dpi_x=100000, dpi_y=100000), "System.ArgumentException")]
        for label, settings, exception in cases:
            with self.subTest(label):
                self.assertDotNetError(exception, self.pages, **settings)


if __name__ == "__main__":
    unittest.main()
