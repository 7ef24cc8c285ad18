"""Saving a presentation as TIFF: one page per shown slide at one pixel a
point, read back by walking the file's own directories."""
import io
import struct
import unittest

import velmora_support
from velmora import dudeze

export = dudeze.export
T = dudeze.ShapeType
WIDTH, LENGTH, COMPRESSION, SAMPLES = 256, 257, 259, 277


def tiff_pages(data):
    """Each directory's tags {tag: first value} of a little- or big-endian TIFF."""
    order = {b"II": "<", b"MM": ">"}[data[:2]]
    magic, offset = struct.unpack(order + "HI", data[2:8])
    assert magic == 42
    sizes = {1: 1, 3: 2, 4: 4}
    codes = {1: "B", 3: "H", 4: "I"}
    pages = []
    while offset:
        (count,) = struct.unpack(order + "H", data[offset:offset + 2])
        tags = {}
        for i in range(count):
            entry = data[offset + 2 + 12 * i:offset + 14 + 12 * i]
            tag, kind, n = struct.unpack(order + "HHI", entry[:8])
            if kind in sizes and sizes[kind] * n <= 4:
                tags[tag] = struct.unpack(order + codes[kind], entry[8:8 + sizes[kind]])[0]
        pages.append(tags)
        (offset,) = struct.unpack(order + "I", data[offset + 2 + 12 * count:offset + 6 + 12 * count])
    return pages


class TiffExportTest(velmora_support.LiveHandlesTestCase):
    def test_pages(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 10, 10, 100, 100)
        deck.dudeze.add_empty_slide(deck.dudeze[0].layout_slide)
        deck.dudeze.add_empty_slide(deck.dudeze[0].layout_slide).hidden = True
        cases = [("all shown", None, 2), ("chosen", [2], 1), ("hidden chosen", [3], 0)]
        for label, chosen, count in cases:
            with self.subTest(label):
                stream = io.BytesIO()
                if chosen is None:
                    deck.save(stream, export.SaveFormat.TIFF)
                else:
                    deck.save(stream, chosen, export.SaveFormat.TIFF)
                pages = tiff_pages(stream.getvalue())
                self.assertEqual(len(pages), count)
                for tags in pages:
                    self.assertEqual((tags[WIDTH], tags[LENGTH], tags[SAMPLES]), (720, 540, 4))
                    self.assertEqual(tags[COMPRESSION], 5)  # LZW


if __name__ == "__main__":
    unittest.main()
