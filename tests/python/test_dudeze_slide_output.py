"""What a slide gives out: thumbnails as drawing bitmaps, its picture drawn
on a drawing Graphics, and SVG documents written into Python files and .NET
streams; each form through Slide and through an ISlide wrapper of the same
slide, the keyword that differs between the two, the refusals, and a slide
that was removed."""
import ctypes
import io
import os
import unittest
import xml.etree.ElementTree as ElementTree

import dudeze_generic_support as support
import velmora_support
from dudeze_slides_tables import (ASSEMBLY, LAYOUT, RENDER_FORMS, RENDERING, THUMBNAIL_FORMS,
                                  THUMBNAIL_KEYWORDS, TIFF, TYPES)
from test_dudeze_presentation import TempDir
from velmora import dudeze, mirotal
from velmora.strandel import BufferStream

standin = velmora_support.standin()
_lib = standin.lib
_lib.velmora_standin_gen_new_object.restype = ctypes.c_void_p
_lib.velmora_standin_gen_new_object.argtypes = [ctypes.c_char_p]

SHIMS = {"Slide": TYPES["Slide"][3], "ISlide": TYPES["ISlide"][3]}
WHITE = 0xFFFFFFFF
SVG = "{http://www.w3.org/2000/svg}svg"


def new_object(type_, dotnet_name):
    """A wrapper of `type_` over a new stand-in object of that .NET class."""
    return support.wrap(type_, _lib.velmora_standin_gen_new_object(dotnet_name.encode()))


def argb(bitmap, x, y):
    return bitmap.get_pixel(x, y).to_argb() & 0xFFFFFFFF


class Fixture(TempDir, velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation's first slide, seen as either twin."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]

    def tearDown(self):
        del self.deck, self.slide
        super().tearDown()

    def seen_as(self, name):
        return self.slide if name == "Slide" else support.same_object_as(dudeze.ISlide, self.slide)

    def arguments(self, shape, **more):
        values = {"tiff": new_object(dudeze.export.TiffOptions, TIFF),
                  "layout": new_object(dudeze.export.NotesCommentsLayoutingOptions, LAYOUT),
                  "rendering": new_object(dudeze.export.RenderingOptions, RENDERING),
                  "size": mirotal.Size(64, 48)}
        values.update(more)
        return eval("(lambda *a, **k: (a, k))(%s)" % shape, {}, values)

    def call(self, name, member, shape, **more):
        """Calls the member on the twin; returns the result and the delegates
        and pictures journaled."""
        args, kwargs = self.arguments(shape, **more)
        standin.journal_clear()
        result = getattr(self.seen_as(name), member)(*args, **kwargs)
        delegates = [c[2] for c in standin.calls(SHIMS[name]) if c[0] == ASSEMBLY and c[2].startswith("call_")]
        pictures = [e[1:] for e in standin.journal() if e[0] == "slide_output"]
        return result, delegates, pictures


class ThumbnailTest(Fixture):
    def test_forms(self):
        for name in SHIMS:
            for label, shape, delegate, options, size in THUMBNAIL_FORMS:
                with self.subTest(name=name, form=label):
                    image, delegates, pictures = self.call(name, "get_thumbnail", shape)
                    self.assertEqual(delegates, [delegate])
                    self.assertEqual(pictures, [[delegate, options or "null", "%dx%d" % size]])
                    self.assertIs(type(image), mirotal.Bitmap)
                    self.assertEqual((image.width, image.height), size)
                    for x, y in ((0, 0), (size[0] - 1, size[1] - 1), (size[0] // 2, size[1] // 2)):
                        self.assertEqual(argb(image, x, y), WHITE)

    def test_overload_7_keywords(self):
        for name, cases in THUMBNAIL_KEYWORDS.items():
            for shape, delegate in cases:
                with self.subTest(name=name, keywords=shape):
                    if delegate is None:
                        args, kwargs = self.arguments(shape)
                        texts = self.assertNoFormMatched(10, self.seen_as(name).get_thumbnail, *args, **kwargs)
                        self.assertEqual(texts[6], "function missing required argument 'options' (pos 1)")
                        continue
                    image, delegates, _ = self.call(name, "get_thumbnail", shape)
                    self.assertEqual(delegates, [delegate])
                    self.assertEqual(image.size, mirotal.Size(64, 48))

    def test_slide_size(self):
        self.deck.slide_size.set_size(400.0, 300.0, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
        self.assertEqual(self.slide.get_thumbnail(0.5, 0.5).size, mirotal.Size(200, 150))

    def test_refusals(self):
        slide = self.slide
        texts = self.assertNoFormMatched(10, slide.get_thumbnail, image_size=(64, 48))
        self.assertEqual(texts[2], "argument should be Size, not 'tuple'")
        texts = self.assertNoFormMatched(10, slide.get_thumbnail, object())
        self.assertEqual(texts[3], "can't build ITiffOptions value from 'object'")
        self.assertEqual(texts[4], "can't build INotesCommentsLayoutingOptions value from 'object'")
        self.assertEqual(texts[7], "can't build IRenderingOptions value from 'object'")
        too_large = [(6.0, 8.0), (mirotal.Size(4097, 4096),), (None, mirotal.Size(1, 32768))]
        for args in [(0, 1), (-1.0, 1.0), (mirotal.Size(0, 10),), (None, float("nan"), 1.0)] + too_large:
            with self.subTest(args=args):
                self.assertDotNetError("System.ArgumentException", slide.get_thumbnail, *args)
        self.assertEqual(slide.get_thumbnail(mirotal.Size(4096, 4096)).width, 4096)


class RenderTest(Fixture):
    def test_forms(self):
        for name in SHIMS:
            for label, shape, delegate, options, (width, height) in RENDER_FORMS:
                with self.subTest(name=name, form=label):
                    bitmap = mirotal.Bitmap(800, 600)
                    with mirotal.Graphics.from_image(bitmap) as g:
                        result, delegates, pictures = self.call(name, "render_to_graphics", shape, g=g)
                    self.assertIsNone(result)
                    self.assertEqual(delegates, [delegate])
                    self.assertEqual(pictures, [[delegate, options or "null", "%dx%d" % (width, height)]])
                    # the slide's white, and the bitmap's transparent black around it
                    for x, y in ((0, 0), (width - 1, height - 1), (width // 2, height // 2)):
                        self.assertEqual(argb(bitmap, x, y), WHITE)
                    for x, y in ((width, 0), (0, height), (799, 599)):
                        self.assertEqual(argb(bitmap, x, y), 0)

    def test_under_the_surface_transform(self):
        bitmap = mirotal.Bitmap(200, 200)
        with mirotal.Graphics.from_image(bitmap) as g:
            g.translate_transform(100.0, 50.0)
            self.slide.render_to_graphics(None, g, 20, 10)
        self.assertEqual([argb(bitmap, x, y) for x, y in ((100, 50), (119, 59), (99, 50), (120, 59), (0, 0))],
                         [WHITE, WHITE, 0, 0, 0])

    def test_refusals(self):
        slide = self.slide
        self.assertDotNetError("System.ArgumentNullException", slide.render_to_graphics, None, None, 10, 10)
        self.assertDotNetError("System.ArgumentNullException", slide.render_to_graphics, None, None)
        bitmap = mirotal.Bitmap(10, 10)
        g = mirotal.Graphics.from_image(bitmap)
        for args in ((None, g, 0, 10), (None, g, 10, -1), (None, g, 0.0), (None, g, mirotal.Size(0, 1))):
            with self.subTest(args=args):
                self.assertDotNetError("System.ArgumentException", slide.render_to_graphics, *args)
        with g:  # disposed on leaving
            pass
        self.assertDotNetError("System.ArgumentException", slide.render_to_graphics, None, g)
        self.assertEqual(argb(bitmap, 0, 0), 0)
        texts = self.assertNoFormMatched(6, slide.render_to_graphics, None, bitmap)
        self.assertEqual(texts[2], "can't build Graphics value from 'velmora.mirotal.Bitmap'")
        texts = self.assertNoFormMatched(6, slide.render_to_graphics, None, g, (1, 2))
        self.assertEqual(texts[5], "argument should be Size, not 'tuple'")


class SvgTest(Fixture):
    def check_document(self, data, width="720pt", height="540pt"):
        root = ElementTree.fromstring(data)
        self.assertEqual((root.tag, root.get("width"), root.get("height")), (SVG, width, height))
        self.assertEqual(root.get("viewBox").split()[2:], [width[:-2], height[:-2]])

    def test_into_python_files(self):
        for name in SHIMS:
            for label, shape, delegate, options in (
                    ("stream", "f", "call_000_WriteAsSvg", "null"),
                    ("stream and None", "f, None", "call_001_WriteAsSvg", "null"),
                    ("keywords", "stream=f, svg_options=svg", "call_001_WriteAsSvg", "Velmora.Dudeze.Export.SVGOptions")):
                for kind in ("file", "BytesIO", "BufferStream"):
                    with self.subTest(name=name, form=label, stream=kind):
                        f = open(self.path, "wb") if kind == "file" else io.BytesIO() if kind == "BytesIO" \
                            else BufferStream()
                        svg = new_object(dudeze.export.SVGOptions, "Velmora.Dudeze.Export.SVGOptions")
                        result, delegates, pictures = self.call(name, "write_as_svg", shape, f=f, svg=svg)
                        self.assertIsNone(result)
                        self.assertEqual(delegates, [delegate])
                        self.assertEqual(pictures, [[delegate, options, "720x540"]])
                        if kind == "file":
                            f.close()
                            with open(self.path, "rb") as written:
                                data = written.read()
                        else:
                            f.seek(0)
                            data = f.read()
                        self.check_document(data)

    def test_into_a_dotnet_stream(self):
        self.deck.slide_size.set_size(400.0, 300.0, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
        wrapper = dudeze.StreamWrapperFactory().create_memory_stream_wrapper()
        wrapper.write(b"<", 0, 1)
        self.slide.write_as_svg(wrapper.stream)
        wrapper.seek(0, 0)
        data = wrapper.stream.read()
        self.assertEqual(data[:1], b"<")
        self.check_document(data[1:], "400pt", "300pt")
        wrapper.close()

    def test_refusals(self):
        texts = self.assertNoFormMatched(2, self.slide.write_as_svg, self.path)
        self.assertEqual(len(set(texts)), 1, texts)
        self.assertNoFormMatched(2, self.slide.write_as_svg, io.StringIO())
        self.assertNoFormMatched(2, self.slide.write_as_svg, io.BytesIO(), 1)
        self.assertDotNetError("System.ArgumentNullException", self.slide.write_as_svg, None)
        self.assertFalse(os.path.exists(self.path))
        with open(self.path, "xb"):
            pass
        with open(self.path, "rb") as read_only:  # the file's own error comes through
            self.assertRaises(io.UnsupportedOperation, self.slide.write_as_svg, read_only)


class RemovedSlideTest(Fixture):
    def test_nothing_is_drawn(self):
        bitmap = mirotal.Bitmap(10, 10)
        g = mirotal.Graphics.from_image(bitmap)
        stream = io.BytesIO()
        self.slide.remove()
        for name in SHIMS:
            slide = self.seen_as(name)
            calls = [(slide.get_thumbnail,), (slide.get_thumbnail, mirotal.Size(5, 5)),
                     (slide.render_to_graphics, None, g, 5, 5), (slide.render_to_graphics, None, g),
                     (slide.write_as_svg, stream), (slide.write_as_svg, stream, None)]
            for call in calls:
                with self.subTest(name=name, call=call[0].__name__, args=len(call) - 1):
                    self.assertDotNetError("System.InvalidOperationException", *call)
        self.assertEqual((argb(bitmap, 0, 0), stream.getvalue()), (0, b""))


if __name__ == "__main__":
    unittest.main()
