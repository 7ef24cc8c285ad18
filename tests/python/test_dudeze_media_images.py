"""The presentation's pictures and media: the tables, binding orders and
constructors of audio, video, the image collection and its pictures, the
image wrappers and SVG images; which overload each argument reaches; bytes
kept exactly whether they came as bytes, a file or a stream; sizes and
content types read from real PNG, JPEG and SVG data; bad and truncated data
refused with .NET's ArgumentException; pictures and media through save and
load."""
import io
import os
import tempfile
import unittest

import velmora_support
from dudeze_generic_support import same_object_as
from dudeze_media_images_tables import (ADD_AUDIO_INT_TEXTS, ADD_IMAGE_INT_TEXTS, ADD_IMAGE_ORDER, ASSEMBLY,
                                        CONSTRUCTIBLE, ENUMS, SVG_INT_TEXTS, TYPES)
from velmora import dudeze
import velmora.mirotal as mirotal
from velmora.strandel import BufferStream

standin = velmora_support.standin()
SVG = (b'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">'
       b'<rect width="40" height="30" fill="#ff0000"/></svg>')


def encoded(fmt, width=24, height=16):
    """Bytes of a real image file of the drawing module, in `fmt`."""
    bitmap = mirotal.Bitmap(width, height)
    with mirotal.Graphics.from_image(bitmap) as g:
        g.clear(mirotal.Color.orange)
    out = io.BytesIO()
    bitmap.save(out, fmt)
    return out.getvalue()


PNG = encoded(mirotal.imaging.ImageFormat.png)
JPEG = encoded(mirotal.imaging.ImageFormat.jpeg, 33, 21)


def marker_types(names):
    """The types a marker set of names stands for."""
    if names is None:
        return None
    return {getattr(dudeze, n) if hasattr(dudeze, n) else getattr(dudeze._tessfold._interop, n) for n in names}


def calls(action):
    """The shim methods `action` calls: (shim class, method) pairs."""
    standin.journal_clear()
    action()
    return [(c[1], c[2]) for c in standin.calls() if c[0] == ASSEMBLY]


def reached(action, stem):
    """The overload methods named `stem` that `action` calls."""
    return [m for _, m in calls(action) if m.endswith(stem)]


class StructureTest(unittest.TestCase):
    def test_types(self):
        for name, (_, markers, methods, properties, _) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                velmora_support.assert_wrapped_type(self, t, "velmora.dudeze." + name, object, marker_types(markers),
                                                    refuses_construction=name not in CONSTRUCTIBLE)
                public = [m for m in methods if not m.startswith("_")]
                velmora_support.assert_members_in_order(self, t, public, properties, only=True)
                self.assertEqual([m for m in ("__enter__", "__exit__") if m in vars(t)],
                                 [m for m in methods if m.startswith("_")])

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)

    def test_read_only_members(self):
        picture = dudeze.Presentation().images.add_image(PNG)
        for name in ("binary_data", "width", "height", "x", "y", "content_type", "system_image"):
            with self.subTest(name), self.assertRaises(AttributeError):
                setattr(picture, name, 1)
        svg = dudeze.SvgImage(SVG)
        for name in TYPES["SvgImage"][3]:
            with self.subTest(name), self.assertRaises(AttributeError):
                setattr(svg, name, None)

    def test_constructors(self):
        with self.assertRaises(TypeError):
            dudeze.ImageWrapperFactory(1)
        self.assertIsInstance(dudeze.ImageWrapperFactory(), dudeze.ImageWrapperFactory)


class BindingTest(unittest.TestCase):
    def test_binding_order(self):
        code = ["from velmora import dudeze"]
        code += ["dudeze.%s.__new__(dudeze.%s)" % (n, n) for n in TYPES]
        shims = [shim for shim, *_ in TYPES.values()]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, shims)
        for name, (shim, _, _, _, delegates) in TYPES.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], delegates)


class ImageCollectionTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def setUp(self):
        self.deck = dudeze.Presentation()
        self.images = self.deck.images

    def twins(self):
        return {"ImageCollection": self.images,
                "IImageCollection": same_object_as(dudeze.IImageCollection, self.images)}

    def test_sources_keep_bytes_and_give_sizes(self):
        path = os.path.join(tempfile.mkdtemp(), "picture.jpg")
        with open(path, "wb") as f:
            f.write(JPEG)
        with open(path, "rb") as f:
            from_file = self.images.add_image(f)
        cases = [("bytes", PNG, PNG, (24, 16), "image/png"),
                 ("bytearray", bytearray(JPEG), JPEG, (33, 21), "image/jpeg"),
                 ("memoryview", memoryview(PNG), PNG, (24, 16), "image/png"),
                 ("BytesIO", io.BytesIO(JPEG), JPEG, (33, 21), "image/jpeg"),
                 ("BufferStream", BufferStream(PNG), PNG, (24, 16), "image/png")]
        pictures = [(name, self.images.add_image(source), data, size, ctype)
                    for name, source, data, size, ctype in cases]
        pictures.insert(0, ("file", from_file, JPEG, (33, 21), "image/jpeg"))
        for name, picture, data, size, ctype in pictures:
            with self.subTest(name):
                self.assertIs(type(picture), dudeze.PPImage)
                self.assertEqual(type(picture.binary_data), bytearray)
                self.assertEqual(bytes(picture.binary_data), data)
                self.assertEqual((picture.width, picture.height), size)
                self.assertEqual(picture.content_type, ctype)
                self.assertEqual((picture.x, picture.y), (0, 0))
        self.assertEqual(len(self.images), 6)
        self.assertEqual([bytes(p.binary_data) for p in self.images], [p[2] for p in pictures])

    def test_drawing_image(self):
        bitmap = mirotal.Bitmap(12, 7)
        picture = self.images.add_image(bitmap)
        self.assertEqual((picture.width, picture.height, picture.content_type), (12, 7, "image/png"))
        first, second = picture.system_image, picture.system_image
        self.assertIs(type(first), mirotal.Image)
        self.assertIsNot(first, second)
        self.assertEqual((first.width, first.height), (12, 7))

    def test_overload_reached(self):
        picture = self.images.add_image(PNG)
        svg = dudeze.SvgImage(SVG)
        arguments = {"image_source": lambda: (picture,), "image": lambda: (mirotal.Bitmap(3, 3),),
                     "stream": lambda: (io.BytesIO(PNG),),
                     "stream+loading_stream_behavior": lambda: (io.BytesIO(PNG),
                                                                dudeze.LoadingStreamBehavior.KEEP_LOCKED),
                     "buffer": lambda: (PNG,), "svg_image": lambda: (svg,)}
        for twin, collection in self.twins().items():
            for index, form in enumerate(ADD_IMAGE_ORDER[twin]):
                with self.subTest(twin=twin, form=form):
                    got = reached(lambda: collection.add_image(*arguments[form]()), "_AddImage")
                    self.assertEqual(got, ["call_%03d_AddImage" % index])
                    keywords = dict(zip(form.split("+"), arguments[form]()))
                    got = reached(lambda: collection.add_image(**keywords), "_AddImage")
                    self.assertEqual(got, ["call_%03d_AddImage" % index])

    def test_none_reaches_each_twins_first_form(self):
        for twin, collection in self.twins().items():
            with self.subTest(twin):
                got = []
                standin.journal_clear()
                self.assertDotNetError("System.ArgumentNullException", collection.add_image, None)
                got = [c[2] for c in standin.calls() if c[2].endswith("_AddImage")]
                self.assertEqual(got, ["call_000_AddImage"])

    def test_no_form_matches(self):
        for twin, collection in self.twins().items():
            with self.subTest(twin):
                self.assertEqual(self.assertNoFormMatched(6, collection.add_image, 5), ADD_IMAGE_INT_TEXTS[twin])
                self.assertNoFormMatched(6, collection.add_image, "picture.png")
                with tempfile.TemporaryFile("w+") as text_file:
                    self.assertNoFormMatched(6, collection.add_image, text_file)

    def test_bad_data_refused(self):
        cases = {"not an image": b"hello, world", "empty": b"", "truncated png": PNG[:40],
                 "truncated jpeg": JPEG[:60], "png header only": PNG[:8],
                 "huge claimed size": PNG[:16] + b"\x00\x01\x00\x00\x00\x01\x00\x00" + PNG[24:]}
        for name, data in cases.items():
            for form in (lambda d: self.images.add_image(d), lambda d: self.images.add_image(io.BytesIO(d))):
                with self.subTest(name):
                    self.assertDotNetError("System.ArgumentException", form, data)
        self.assertEqual(len(self.images), 0)

    def test_endless_stream_read_within_limits(self):
        class Endless(io.RawIOBase):
            """A stream that never ends: zeros, then more zeros."""
            read_bytes = 0

            def readable(self):
                return True

            def readinto(self, buffer):
                buffer[:] = bytes(len(buffer))
                Endless.read_bytes += len(buffer)
                return len(buffer)

        self.assertDotNetError("System.ArgumentException", self.images.add_image, Endless())
        self.assertLess(Endless.read_bytes, 1 << 20)  # no image starts so: the rest is not read

    def test_replace_image(self):
        picture = self.images.add_image(PNG)
        other = self.images.add_image(JPEG)
        self.assertEqual(reached(lambda: picture.replace_image(JPEG), "_ReplaceImage"), ["call_000_ReplaceImage"])
        self.assertEqual((picture.width, picture.height, bytes(picture.binary_data)), (33, 21, JPEG))
        self.assertEqual(reached(lambda: picture.replace_image(mirotal.Bitmap(5, 4)), "_ReplaceImage"),
                         ["call_001_ReplaceImage"])
        self.assertEqual((picture.width, picture.height), (5, 4))
        self.assertEqual(reached(lambda: picture.replace_image(new_image=other), "_ReplaceImage"),
                         ["call_002_ReplaceImage"])
        self.assertEqual(bytes(picture.binary_data), JPEG)
        self.assertDotNetError("System.ArgumentNullException", picture.replace_image, None)
        self.assertDotNetError("System.ArgumentException", picture.replace_image, b"junk")
        self.assertEqual(bytes(picture.binary_data), JPEG)  # a refused replacement changes nothing

    def test_svg_image_property(self):
        picture = self.images.add_image(PNG)
        self.assertIsNone(picture.svg_image)
        with self.assertRaises(TypeError) as caught:
            picture.svg_image = 5
        self.assertEqual(str(caught.exception), "can't build ISvgImage value from 'int'")
        svg = dudeze.SvgImage(SVG)
        picture.svg_image = svg
        self.assertIs(type(picture.svg_image), dudeze.SvgImage)
        picture.svg_image = None
        self.assertIsNone(picture.svg_image)

    def test_picture_from_svg(self):
        picture = self.images.add_image(dudeze.SvgImage(SVG))
        self.assertEqual((picture.width, picture.height, picture.content_type), (40, 30, "image/png"))
        self.assertEqual(bytes(picture.svg_image.svg_data), SVG)
        drawn = mirotal.Bitmap(io.BytesIO(bytes(picture.binary_data)))
        self.assertEqual((drawn.get_pixel(5, 5).r, drawn.get_pixel(5, 5).g), (255, 0))

    def test_same_picture_not_copied(self):
        picture = self.images.add_image(PNG)
        again = self.images.add_image(picture)
        self.assertEqual(len(self.images), 1)
        self.assertEqual(again, picture)
        copied = dudeze.Presentation().images.add_image(picture)
        self.assertEqual(bytes(copied.binary_data), PNG)

    def test_sequence(self):
        self.assertEqual((len(self.images), self.images[:], self.images.copy()), (0, [], []))
        for index in (0, -1):
            with self.assertRaises(IndexError) as caught:
                self.images[index]
            self.assertEqual(str(caught.exception), "list index out of range")
        pictures = [self.images.add_image(d) for d in (PNG, JPEG, PNG)]
        self.assertEqual(self.images[-1], pictures[2])
        self.assertEqual(self.images[::-1], pictures[::-1])
        self.assertEqual(self.images[5:10], [])
        with self.assertRaises(TypeError):
            self.images[0] = pictures[0]

    def test_disposable(self):
        picture = self.images.add_image(PNG)
        with picture as bound:
            self.assertIs(bound, picture)
        self.assertFalse(hasattr(dudeze.IPPImage, "__enter__"))


class SvgImageTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_constructors_reached(self):
        text = SVG.decode()
        cases = [((SVG,), "ctor_000_SvgImage"), ((text,), "ctor_001_SvgImage"),
                 ((io.BytesIO(SVG),), "ctor_002_SvgImage"), ((SVG, None, None), "ctor_003_SvgImage"),
                 ((text, None, "file:///a/"), "ctor_004_SvgImage"),
                 ((io.BytesIO(SVG), None, None), "ctor_005_SvgImage")]
        for args, ctor in cases:
            with self.subTest(ctor):
                got = []
                standin.journal_clear()
                svg = dudeze.SvgImage(*args)
                got = [c[2] for c in standin.calls() if c[2].startswith("ctor_")]
                self.assertEqual(got, [ctor])
                self.assertEqual(svg.svg_content, text)
                self.assertEqual(type(svg.svg_data), bytearray)
                self.assertEqual(bytes(svg.svg_data), SVG)
                self.assertIsNone(svg.external_resource_resolver)
        self.assertEqual(dudeze.SvgImage(text, None, "file:///a/").base_uri, "file:///a/")

    def test_no_constructor_matches(self):
        self.assertEqual(self.assertNoFormMatched(6, dudeze.SvgImage, 7), SVG_INT_TEXTS)
        with tempfile.TemporaryFile("w+") as text_file:
            self.assertNoFormMatched(6, dudeze.SvgImage, text_file)
        self.assertNoFormMatched(6, dudeze.SvgImage, SVG, None)

    def test_not_svg_refused(self):
        for data in (b"", b"<html></html>", b"<svg", PNG):
            with self.subTest(data[:10]):
                self.assertDotNetError("System.ArgumentException", dudeze.SvgImage, data)

    def test_drawn_within_limits(self):
        huge = b'<svg xmlns="http://www.w3.org/2000/svg" width="100000" height="100000"/>'
        svg = dudeze.SvgImage(huge)  # kept as it is; refused when it would be drawn
        self.assertEqual(bytes(svg.svg_data), huge)
        self.assertDotNetError("System.ArgumentException", dudeze.Presentation().images.add_image, svg)
        path = os.path.join(tempfile.mkdtemp(), "outside.png")
        with open(path, "wb") as f:
            f.write(encoded(mirotal.imaging.ImageFormat.png, 8, 8))
        linked = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                  'width="8" height="8"><image width="8" height="8" xlink:href="file://%s"/></svg>' % path)
        picture = dudeze.Presentation().images.add_image(dudeze.SvgImage(linked))
        drawn = mirotal.Bitmap(io.BytesIO(bytes(picture.binary_data)))
        self.assertEqual(drawn.get_pixel(4, 4).a, 0)  # what the document refers to is not loaded

    def test_interface_views(self):
        svg = same_object_as(dudeze.ISvgImage, dudeze.SvgImage(SVG))
        self.assertEqual((svg.svg_content, bytes(svg.svg_data)), (SVG.decode(), SVG))


class ImageWrapperTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_wrapper_of_each_source(self):
        factory = dudeze.ImageWrapperFactory()
        path = os.path.join(tempfile.mkdtemp(), "w.png")
        with open(path, "wb") as f:
            f.write(PNG)
        sources = [(lambda: mirotal.Bitmap(9, 6), "call_000_CreateImageWrapper", (9, 6)),
                   (lambda: io.BytesIO(JPEG), "call_001_CreateImageWrapper", (33, 21)),
                   (lambda: path, "call_002_CreateImageWrapper", (24, 16))]
        for source, method, size in sources:
            with self.subTest(method):
                self.assertEqual(reached(lambda: factory.create_image_wrapper(source()), "_CreateImageWrapper"),
                                 [method])
                with factory.create_image_wrapper(source()) as wrapper:
                    self.assertIs(type(wrapper), dudeze.ImageWrapper)
                    first, second = wrapper.image, wrapper.image
                    self.assertIs(type(first), mirotal.Image)
                    self.assertIsNot(first, second)
                    self.assertIsInstance(wrapper.size, mirotal.Size)
                    self.assertEqual((wrapper.size.width, wrapper.size.height), size)

    def test_save(self):
        wrapper = dudeze.ImageWrapperFactory().create_image_wrapper(mirotal.Bitmap(8, 5))
        out = io.BytesIO()
        self.assertEqual(reached(lambda: wrapper.save(out, dudeze.PPImageFormat.JPEG), "_Save"), ["call_001_Save"])
        self.assertEqual(out.getvalue()[:2], b"\xff\xd8")
        path = os.path.join(tempfile.mkdtemp(), "saved.bmp")
        self.assertEqual(reached(lambda: wrapper.save(path, dudeze.PPImageFormat.BMP), "_Save"), ["call_002_Save"])
        with open(path, "rb") as f:
            self.assertEqual(f.read(2), b"BM")
        path = os.path.join(tempfile.mkdtemp(), "saved.png")
        wrapper.save(path)
        self.assertEqual(dudeze.Presentation().images.add_image(open(path, "rb").read()).width, 8)
        self.assertEqual(reached(lambda: self.assertRaises(RuntimeError, wrapper.save, None, 5), "_Save"),
                         ["call_001_Save"])
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", wrapper.save, io.BytesIO(), 3)
        texts = self.assertNoFormMatched(3, wrapper.save, io.BytesIO())
        self.assertEqual(texts[0], "can't build String from '_io.BytesIO'")


class MediaTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    WAV = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(range(40))
    MP4 = b"\x00\x00\x00\x18ftypmp42" + bytes(range(200))

    def test_bytes_kept_and_content_type(self):
        deck = dudeze.Presentation()
        cases = [(deck.audios.add_audio, self.WAV, "audio/wav", dudeze.Audio),
                 (deck.audios.add_audio, b"ID3\x03" + bytes(30), "audio/mpeg", dudeze.Audio),
                 (deck.videos.add_video, self.MP4, "video/mp4", dudeze.Video),
                 (deck.videos.add_video, b"\x00\x01\x02", "application/octet-stream", dudeze.Video)]
        for add, data, ctype, kind in cases:
            for source in (data, bytearray(data), io.BytesIO(data), BufferStream(data)):
                with self.subTest(ctype=ctype, source=type(source).__name__):
                    medium = add(source)
                    self.assertIs(type(medium), kind)
                    self.assertEqual(type(medium.binary_data), bytearray)
                    self.assertEqual(bytes(medium.binary_data), data)
                    self.assertEqual(medium.content_type, ctype)
                    self.assertEqual(medium.get_stream().read(), data)
        self.assertEqual((len(deck.audios), len(deck.videos)), (8, 8))

    def test_overloads_and_errors(self):
        deck = dudeze.Presentation()
        audio = deck.audios.add_audio(self.WAV)
        forms = [((audio,), "call_000_AddAudio"), ((io.BytesIO(self.WAV),), "call_001_AddAudio"),
                 ((io.BytesIO(self.WAV), 0), "call_002_AddAudio"), ((self.WAV,), "call_003_AddAudio")]
        for args, method in forms:
            with self.subTest(method):
                self.assertEqual(reached(lambda: deck.audios.add_audio(*args), "_AddAudio"), [method])
        self.assertEqual(self.assertNoFormMatched(4, deck.audios.add_audio, 3), ADD_AUDIO_INT_TEXTS)
        self.assertNoFormMatched(4, deck.audios.add_audio, "a.wav")
        self.assertDotNetError("System.ArgumentNullException", deck.audios.add_audio, None)

    def test_content_type_setter(self):
        audio = dudeze.Presentation().audios.add_audio(self.WAV)
        audio.content_type = "audio/x-custom"
        self.assertEqual(audio.content_type, "audio/x-custom")
        with self.assertRaises(TypeError) as caught:
            audio.content_type = 3
        self.assertEqual(str(caught.exception), "can't build String from 'int'")
        for medium in (same_object_as(dudeze.IAudio, audio),
                       dudeze.Presentation().videos.add_video(self.MP4)):
            with self.subTest(type(medium).__name__), self.assertRaises(AttributeError):
                medium.content_type = "x"


class SaveLoadTest(velmora_support.LiveHandlesTestCase):
    def test_round_trip(self):
        deck = dudeze.Presentation()
        deck.images.add_image(PNG)
        deck.images.add_image(dudeze.SvgImage(SVG))
        deck.audios.add_audio(MediaTest.WAV).content_type = "audio/x-kept"
        deck.videos.add_video(MediaTest.MP4)
        out = io.BytesIO()
        deck.save(out, dudeze.export.SaveFormat.PPT)  # media no slide uses: not in a package
        back = dudeze.Presentation(io.BytesIO(out.getvalue()))
        self.assertEqual([bytes(p.binary_data) for p in back.images][:1], [PNG])
        self.assertEqual([(p.width, p.height) for p in back.images], [(24, 16), (40, 30)])
        self.assertEqual(bytes(back.images[1].svg_image.svg_data), SVG)
        self.assertEqual([(bytes(a.binary_data), a.content_type) for a in back.audios],
                         [(MediaTest.WAV, "audio/x-kept")])
        self.assertEqual([bytes(v.binary_data) for v in back.videos], [MediaTest.MP4])


if __name__ == "__main__":
    unittest.main()
