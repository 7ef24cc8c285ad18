"""Files made to cost: images whose headers claim far more pixels than their
bytes hold or than a decoder accepts, icons of many entries, metafile
headers claiming a huge frame, metafile records that claim more than they
hold or repeat without end, endless inputs to a reader that needs a
header only, and sealed documents naming a costly key derivation. Each is
refused as .NET refuses it, without first taking the memory or the time it
asks for. The costly cases run in a child under an address-space limit, so
that a regression fails the case instead of exhausting the machine."""
import io
import json
import os
import struct
import textwrap
import unittest
import zlib

import velmora_support
from image_support import emf_file, emf_plus, emr, wmf_file, wmr
from pdf_fixtures import pdf_document, pdf_forms, pdf_image, pdf_page, pdf_patterns

NOT_VALID = "Proxy error(System.ArgumentException): Parameter is not valid."
CORRUPT = "Proxy error(Velmora.Dudeze.PptxCorruptFileException): The presentation file is damaged and cannot be read."


def png(width, height, depth=1, colour=0, data=None):
    """A PNG of zero pixels (or of the given compressed image data)."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    if data is None:
        channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
        row = b"\0" * (1 + (width * channels * depth + 7) // 8)
        data = zlib.compress(row * height, 9)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


def gif(screen, frames):
    """A GIF of `frames` (left, top, width, height) on a `screen` (width,
    height), each one pixel of LZW data over a two-colour table."""
    out = b"GIF89a" + struct.pack("<HHBBB", screen[0], screen[1], 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    for left, top, width, height in frames:
        out += b"\x2c" + struct.pack("<HHHHB", left, top, width, height, 0) + b"\x02\x02\x44\x01\x00"
    return out + b"\x3b"


def icon(entries, image):
    """An ICO of `entries` entries, every one pointing at the same image."""
    header = struct.pack("<HHH", 0, 1, entries)
    offset = 6 + 16 * entries
    table = b"".join(struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(image), offset) for _ in range(entries))
    return header + table + image


def emf(right, bottom):
    """The 88-byte header of an EMF file whose bounds reach (right, bottom)."""
    header = struct.pack("<II4i4i4sIIIHHIIIii ii", 1, 88, 0, 0, right, bottom, 0, 0, 100, 100, b" EMF",
                         0x10000, 88, 1, 1, 0, 0, 0, 0, 1024, 768, 320, 240)
    return header.ljust(88, b"\0")


# Runs `code` (which sets `result`) in a child whose address space may grow
# by LIMIT bytes at most beyond what the loaded modules take.
CHILD = """
import io, json, resource, sys
sys.path.insert(0, %(support)r)
import test_hostile_files as files
import velmora.mirotal as mirotal
import velmora.dudeze as dudeze
Bitmap, Image, Metafile = mirotal.Bitmap, mirotal.Image, mirotal.imaging.Metafile

def size():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize:"))

def outcome(load, *args):
    try:
        made = load(*args)
        return ["made", type(made).__name__]
    except Exception as e:
        return [type(e).__name__, str(e)]

class Endless(io.RawIOBase):
    \"\"\"A stream of zeros without end, counting what is read of it.\"\"\"
    read_bytes = 0
    def readable(self):
        return True
    def readinto(self, b):
        Endless.read_bytes += len(b)
        return len(b)

resource.setrlimit(resource.RLIMIT_AS, (size() + %(limit)d, resource.RLIM_INFINITY))
%(code)s
print(json.dumps(result))
"""

# Headroom of a child beyond what it holds at the start; the address
# sanitizer's allocator keeps freed memory in quarantine and pads every block.
LIMIT = (2048 if "libasan" in os.environ.get("LD_PRELOAD", "") else 768) << 20
HERE = os.path.dirname(os.path.abspath(__file__))


def in_child(case, code, timeout=240):
    process = velmora_support.run_python(CHILD % {"limit": LIMIT, "code": textwrap.dedent(code), "support": HERE},
                                         timeout=timeout)
    case.assertEqual(process.returncode, 0, process.stderr[-3000:])
    return json.loads(process.stdout.splitlines()[-1])


def jpeg_claiming(width, height):
    """A small JPEG made by the drawing module, its frame header patched to
    claim width x height."""
    import velmora.mirotal as mirotal
    stream = io.BytesIO()
    mirotal.Bitmap(8, 8).save(stream, mirotal.imaging.ImageFormat.jpeg)
    data = bytearray(stream.getvalue())
    at = data.index(b"\xff\xc0")
    data[at + 5:at + 9] = struct.pack(">HH", height, width)
    return bytes(data)


def bombs():
    return [
        ("a GIF screen beyond the budget", gif((16384, 16384), [(0, 0, 1, 1)])),
        ("GIF frames each composed on a large screen", gif((4000, 4000), [(0, 0, 1, 1)] * 6)),
        ("a GIF frame larger than its data", gif((9000, 7000), [(0, 0, 9000, 7000)])),
        ("GIF frames beyond the count", gif((2, 2), [(0, 0, 1, 1)] * 4097)),
        ("a PNG larger than its image data", png(30000, 30000, data=zlib.compress(b"\0" * 1000))),
        ("a PNG beyond the budget", png(9000, 9000)),
        ("a JPEG larger than its bytes", jpeg_claiming(20000, 20000)),
        ("a JPEG beyond the budget", jpeg_claiming(9000, 9000)),
        ("ICO entries beyond the count", icon(257, png(1, 1))),
        ("ICO entries beyond the budget together", icon(200, png(1000, 1000))),
        ("a metafile frame beyond the budget", emf(32000, 32000)),
    ]


def within_limits():
    # What stays inside the limits still decodes: they are not tight.
    return [
        ("GIF frames on a screen", gif((2000, 2000), [(0, 0, 1, 1)] * 3), (2000, 2000)),
        ("a large PNG", png(4000, 4000), (4000, 4000)),
        ("ICO entries", icon(16, png(64, 64)), (64, 64)),
    ]


class ImageBombTest(unittest.TestCase):

    def test_refused_before_decoding(self):
        result = in_child(self, """
            result = {}
            for name, data in files.bombs():
                loader = Metafile if data[40:44] == b" EMF" else Bitmap
                result[name] = [outcome(loader, io.BytesIO(data)), outcome(Image.from_stream, io.BytesIO(data))]
            """)
        for name, _ in bombs():
            with self.subTest(name):
                self.assertEqual(result[name], [["RuntimeError", NOT_VALID]] * 2)

    def test_within_the_limits(self):
        result = in_child(self, """
            result = {}
            for name, data, _ in files.within_limits():
                bitmap = Bitmap(io.BytesIO(data))
                result[name] = [bitmap.width, bitmap.height]
            """)
        for name, _, size in within_limits():
            with self.subTest(name):
                self.assertEqual(result[name], list(size))


def metafile_bombs():
    """(name, file): records that claim more than their bytes hold, or that
    cost without bound when played; each file's first record paints it red."""
    red = [emr(39, 1, 0, 0x0000FF, 0), emr(37, 1), emr(37, -(1 << 31) + 8), emr(43, 0, 0, 100, 50)]
    dib_header = struct.pack("<IiiHHIIiiII", 40, 30000, 30000, 1, 24, 0, 0, 0, 0, 0, 0)
    return [
        ("a bitmap larger than its bytes", emf_file(red + [
            emr(81, 0, 0, 0, 0, 0, 0, 0, 0, 30000, 30000, 80, 40, 120, 16, 0, 0xCC0020, 100, 50,
                payload=dib_header + b"\0" * 16)])),
        ("points past their record", emf_file(red + [emr(86, 0, 0, 0, 0, 0x3FFFFFFF, payload=b"\0" * 8)])),
        ("polygon counts past their points", emf_file(red + [emr(8, 0, 0, 0, 0, 0x3FFFFFF0, 2, payload=b"\0" * 24)])),
        ("EMF+ rectangles past their record", emf_file(red + [emf_plus(
            (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96)),
            (10, 0x8000, struct.pack("<2I4f", 0xFF000000, 0x10000000, 0, 0, 1, 1)))])),
        ("an EMF+ bitmap larger than its bytes", emf_file(red + [emf_plus(
            (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96)),
            (8, 0x0500, struct.pack("<7I", 0xDBC01002, 1, 30000, 30000, 120000, 0x0026200A, 0)))])),
        ("an EMF+ PNG claiming a huge frame", emf_file(red + [emf_plus(
            (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96)),
            (8, 0x0500, struct.pack("<7I", 0xDBC01002, 1, 1, 1, 4, 0x0026200A, 1) + png(30000, 30000, data=b"x" * 64)))])),
        ("EMF+ images past the budget together", emf_file(red + [emf_plus(
            (1, 0, struct.pack("<4I", 0xDBC01002, 0, 96, 96)),
            *[(8, 0x0500 | i, struct.pack("<7I", 0xDBC01002, 1, 2048, 2048, 8192, 0x0026200A, 1) + png(2048, 2048))
              for i in range(20)])])),
        ("a record of no size", emf_file(red + [struct.pack("<2I", 43, 0)])),
        ("objects past the table", emf_file(red + [emr(38, 0x7FFFFFFF, 0, 1, 0, 0), emr(37, 0x7FFFFFFF),
                                                   emr(40, 0x7FFFFFFF)])),
        ("shapes past cairo's coordinates", emf_file(red + [
            emr(35, struct.pack("<6f", 1e30, 0, 0, 1e30, 0, 0)), emr(42, -(1 << 31), -(1 << 31), (1 << 31) - 1, 1 << 30),
            emr(82, 2, payload=struct.pack("<5i", -(1 << 30), 0, 0, 0, 400).ljust(320, b"\0")), emr(37, 2),
            emr(84, 0, 0, 0, 0, 1, struct.pack("<2f", 1, 1), 0, 0, 2, 76, 0x100, 0, 0, 0, 0, 0, payload="HH".encode("utf-16-le"))])),
        ("a pen wider than cairo's coordinates", emf_file(red + [emr(38, 2, 0, 0x7FFFFFFF, 0, 0), emr(37, 2),
                                                              emr(27, 0, 0), emr(54, 10, 10)])),
        ("a picture drawn over without end", emf_file(red + [emr(43, 0, 0, 30000, 30000)] * 100000, size=(2000, 2000))),
        ("states saved without end", emf_file(red + [emr(33)] * 200000)),
        ("records past the count", emf_file(red + [emr(18, 1)] * ((1 << 20) + 8))),
        ("a WMF record of no size", wmf_file([wmr(0x02FC, 0, 0x00FF, 0, 0), wmr(0x012D, 0), wmr(0x041B, 500, 1000, 0, 0),
                                              struct.pack("<IH", 0, 0x041B)])),
        ("WMF points past their record", wmf_file([wmr(0x02FC, 0, 0x00FF, 0, 0), wmr(0x012D, 0), wmr(0x041B, 500, 1000, 0, 0),
                                                   wmr(0x0324, 30000, 0, 0)])),
    ]


class MetafileRecordsTest(unittest.TestCase):

    def test_played_within_bounds(self):
        # Each file loads, and shows what its records drew before the bad
        # one, in a Metafile's pixels and on a slide.
        result = in_child(self, """
            result = {}
            deck = dudeze.Presentation()
            slide = deck.dudeze[0]
            slide.shapes.clear()
            for name, data in files.metafile_bombs():
                image = Metafile(io.BytesIO(data))
                pixels = Bitmap(image)
                frame = slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 50,
                                                       deck.images.add_image(data))
                thumbnail = slide.get_thumbnail()
                result[name] = [pixels.get_pixel(5, 5).to_argb() & 0xFFFFFFFF,
                                thumbnail.get_pixel(50, 25).to_argb() & 0xFFFFFFFF]
                slide.shapes.remove(frame)
            """)
        for name, _ in metafile_bombs():
            with self.subTest(name):
                self.assertEqual(result[name], [0xFFFF0000] * 2)


def crowded_wmf(extra):
    """A WMF whose table of 65,535 objects is full: red fills the frame,
    `extra` pens find no slot, then object 7 is deleted and the blue brush
    made next takes its slot and fills the left half."""
    pen = wmr(0x02FA, 0, 1, 0, 0, 0)
    records = [wmr(0x02FC, 0, 0x00FF, 0, 0), wmr(0x012D, 0), wmr(0x041B, 500, 1000, 0, 0)]
    records += [pen] * (65534 + extra)
    records += [wmr(0x01F0, 7), wmr(0x02FC, 0, 0, 0x00FF, 0), wmr(0x012D, 7), wmr(0x041B, 500, 500, 0, 0)]
    return wmf_file(records, objects=65535)


class MetafileObjectTableTest(unittest.TestCase):

    def test_a_full_table_takes_each_record_at_once(self):
        # 900,000 objects made while the table is full (a scan of the table
        # for each would take minutes), and the lowest free slot still taken
        result = in_child(self, """
            image = Bitmap(Metafile(io.BytesIO(files.crowded_wmf(900000))))
            result = [image.get_pixel(5, 5).to_argb() & 0xFFFFFFFF,
                      image.get_pixel(image.width - 5, 5).to_argb() & 0xFFFFFFFF]
            """, timeout=120)
        self.assertEqual(result, [0xFF0000FF, 0xFFFF0000])


def numbered_deck(count):
    """A deck of one text box of `count` numbered paragraphs."""
    from pptx_foreign_support import package, xfrm
    paragraphs = ('<a:p><a:pPr marL="342900" indent="-342900"><a:buAutoNum type="arabicPeriod"/></a:pPr>'
                  '<a:r><a:rPr lang="en-US" sz="100"/><a:t>x</a:t></a:r></a:p>') * count
    box = ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="Numbers"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>%s'
           '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>%s'
           '</p:txBody></p:sp>' % (xfrm(10, 10, 600, 500), paragraphs))
    return package([(1, box)])


class NumberedParagraphsTest(unittest.TestCase):

    def test_numbered_in_one_pass(self):
        # 16,000 numbered paragraphs drawn (each counting those before it
        # would take minutes), the last one numbered 16000
        result = in_child(self, """
            deck = dudeze.Presentation(io.BytesIO(files.numbered_deck(16000)))
            slide = deck.dudeze[0]
            paragraphs = slide.shapes[0].text_frame.paragraphs
            result = [outcome(slide.get_thumbnail),
                      [paragraphs[i].paragraph_format.bullet.get_effective().actual_bullet_value for i in (0, 15999)]]
            del deck, slide, paragraphs
            """, timeout=120)
        self.assertEqual(result, [["made", "Bitmap"], ["1.", "16000."]])


def chart_odp(series, values="local-table.$B$2:.$B$5"):
    """An OpenDocument deck whose chart object holds `series` series, each
    of the values in `values`."""
    import re
    import zipfile
    import velmora.dudeze as module
    deck = module.Presentation()
    deck.dudeze[0].shapes.add_chart(module.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
    saved = io.BytesIO()
    deck.save(saved, module.export.SaveFormat.ODP)
    one = ('<chart:series chart:style-name="S0" chart:class="chart:bar" chart:values-cell-range-address="%s"/>'
           % values)
    out = io.BytesIO()
    with zipfile.ZipFile(saved) as source, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for item in source.infolist():
            body = source.read(item.filename)
            if item.filename == "Object 1/content.xml":
                body = re.sub(r"<chart:series .*</chart:series>", one * series, body.decode()).encode()
            target.writestr(item, body)
    return out.getvalue()


class ChartSeriesBudgetTest(unittest.TestCase):
    # An OpenDocument chart holds 4,096 series and 262,144 points at most,
    # counted before any is made (200,000 series took gigabytes).

    def test_refused_before_they_are_made(self):
        result = in_child(self, """
            result = {}
            for name, series, values in (("series at the count", 4096, "local-table.$B$2:.$B$5"),
                                         ("series past the count", 4097, "local-table.$B$2:.$B$5"),
                                         ("200,000 series", 200000, "local-table.$B$2:.$B$5"),
                                         ("points past the count", 100, "local-table.$B$1:.$B$65536")):
                try:
                    deck = dudeze.Presentation(io.BytesIO(files.chart_odp(series, values)))
                    charts = [s for s in deck.dudeze[0].shapes if hasattr(s, "chart_data")]
                    result[name] = ["made", len(charts[0].chart_data.series)]
                    del deck, charts
                except Exception as e:
                    result[name] = [type(e).__name__, str(e)]
            """)
        self.assertEqual(result, {
            "series at the count": ["made", 4096],
            "series past the count": ["RuntimeError", CORRUPT[:-1] + ": a chart holds too many series."],
            "200,000 series": ["RuntimeError", CORRUPT[:-1] + ": a chart holds too many series."],
            "points past the count": ["RuntimeError", CORRUPT[:-1] + ": a chart holds too many points."]})


def one_colour_bmp(width, height):
    """A 24-bit BMP of black pixels."""
    row = (3 * width + 3) // 4 * 4
    size = 54 + row * height
    return (b"BM" + struct.pack("<IHHI", size, 0, 0, 54) +
            struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, row * height, 2835, 2835, 0, 0) +
            bytes(row * height))


class WrittenThenReadTest(unittest.TestCase):
    # What a save writes, a load reads: a part deflate shrinks past the
    # ratio a reader takes is stored, and what no reader would take (a part
    # of too many elements, a diagram of too many nodes) is refused before
    # anything is written.
    UNSAVED = (r"Proxy error\(System.InvalidOperationException\): The package cannot be saved: the part "
               r"/ppt/slides/slide1.xml holds 5\d{6} elements, more than a package read may hold.")

    def test_saved_packages_load(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            import test_dudeze_pptx_diagrams as diagrams
            from velmora.dudeze import export
            def saved(deck):
                out = io.BytesIO()
                deck.save(out, export.SaveFormat.PPTX)
                return out.getvalue()
            result = {}
            deck = dudeze.Presentation()
            picture = files.one_colour_bmp(2400, 2400)
            deck.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 100,
                                                    deck.images.add_image(picture))
            again = dudeze.Presentation(io.BytesIO(saved(deck)))
            result["a picture of 17 MB in one colour"] = [len(again.images), len(again.images[0].binary_data) == len(picture)]
            del deck, again
            deck = dudeze.Presentation()
            deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 100).text_frame.text = "a\v" * 1000000
            result["a million line breaks"] = outcome(saved, deck)
            del deck
            siblings = lambda n: diagrams.deck(nodes=[("{N%d}" % i, "{D0}", i, "n%d" % i) for i in range(n)])
            deck = dudeze.Presentation(io.BytesIO(siblings(4096)))
            result["4096 nodes"] = len(dudeze.Presentation(io.BytesIO(saved(deck))).dudeze[0].shapes[1].nodes)
            del deck
            result["4097 nodes read"] = outcome(dudeze.Presentation, io.BytesIO(siblings(4097)))
            deck = dudeze.Presentation()
            nodes = deck.dudeze[0].shapes.add_smart_art(10, 10, 300, 200, dudeze.smartart.SmartArtLayoutType.BASIC_BLOCK_LIST).nodes
            for _ in range(4097 - len(nodes)):
                nodes.add_node()
            result["4097 nodes saved"] = outcome(saved, deck)
            del deck, nodes
            """)
        breaks = result.pop("a million line breaks")
        self.assertEqual(breaks[0], "RuntimeError")
        self.assertRegex(breaks[1], self.UNSAVED)
        self.assertEqual(result, {
            "a picture of 17 MB in one colour": [1, True],
            "4096 nodes": 4096,
            "4097 nodes read": ["RuntimeError", CORRUPT[:-1] + ": a SmartArt diagram holds more than 4096 nodes."],
            "4097 nodes saved": ["RuntimeError", "Proxy error(System.InvalidOperationException): A SmartArt "
                                                 "diagram's nodes number more than 4096 and cannot be saved."]})


class EndlessInputTest(unittest.TestCase):

    def test_images_read_the_signature_only(self):
        code = """
            result = {}
            for name, from_file, from_stream in (("Image", Image.from_file, Image.from_stream), ("Bitmap", Bitmap, Bitmap),
                                                 ("Metafile", Metafile, Metafile)):
                result[name] = [outcome(from_file, "/dev/zero"), outcome(from_stream, Endless())]
            result["icon"] = outcome(mirotal.Icon.extract_associated_icon, "/dev/zero")
            result["read"] = Endless.read_bytes
            """
        result = in_child(self, code)
        for name in ("Image", "Bitmap", "Metafile"):
            with self.subTest(name):
                self.assertEqual(result[name], [["RuntimeError", NOT_VALID]] * 2)
        self.assertEqual(result["icon"], ["made", "Icon"])
        self.assertLessEqual(result["read"], 3 * 64)

    def test_presentation_info_reads_the_header_only(self):
        # /dev/zero and a stream that never ends: no presentation, and
        # nothing read past the header.
        code = """
            factory = dudeze.PresentationFactory.instance
            result = {}
            for name, source in (("file", "/dev/zero"), ("stream", Endless())):
                info = factory.get_presentation_info(source)
                result[name] = [int(info.load_format), info.is_encrypted]
            result["read"] = Endless.read_bytes
            """
        result = in_child(self, code)
        import velmora.dudeze as dudeze
        unknown = int(dudeze.LoadFormat.UNKNOWN)
        self.assertEqual(result["file"], [unknown, False])
        self.assertEqual(result["stream"], [unknown, False])
        self.assertLessEqual(result["read"], 64)


class SealedDocumentTest(unittest.TestCase):

    def test_only_the_written_iteration_count_is_taken(self):
        import velmora.dudeze as dudeze
        deck = dudeze.Presentation()
        deck.protection_manager.encrypt("s3cret")
        stream = io.BytesIO()
        deck.save(stream, 0)
        sealed = stream.getvalue()
        written = struct.unpack_from("<I", sealed, 11)[0]
        options = dudeze.LoadOptions()
        options.password = "s3cret"
        factory = dudeze.PresentationFactory.instance
        factory.read_presentation(sealed, options)  # the document as written opens
        for count in (1, written - 1, written + 1, 1000000, 0xFFFFFFFF):
            with self.subTest(count=count):
                crafted = sealed[:11] + struct.pack("<I", count) + sealed[15:]
                with self.assertRaises(RuntimeError) as caught:
                    factory.read_presentation(crafted, options)
                self.assertEqual(str(caught.exception), CORRUPT)


TOO_LARGE = "Proxy error(System.IO.InvalidDataException): The PDF document is too large to import: it holds %s."


def painted(name="P"):
    """A fill of the page with the pattern of that name."""
    return b"/Pattern cs /%s scn 0 0 100 100 re f " % name.encode()


def pdf_bombs():
    """(name, a maker of the document, what it holds past the limits)."""
    return [
        ("pages past the count", lambda: pdf_document(*[(10, 10)] * 1001), "more than 1000 pages"),
        ("forms 4 wide and 30 deep", lambda: pdf_forms(4, 30), "form XObjects nested more than 12 deep"),
        ("forms one past the depth", lambda: pdf_forms(1, 13), "form XObjects nested more than 12 deep"),
        ("forms drawn past the count", lambda: pdf_forms(4, 8), "more than 50000 form XObjects drawn"),
        ("content past its bytes", lambda: pdf_page(b" " * ((128 << 20) + 1)), "more than 128 MiB of page content"),
        ("a form's content drawn past the bytes", lambda: pdf_page(
            b"/F Do " * 300, [("F", "/Type /XObject /Subtype /Form /BBox [0 0 1 1]", b" " * (1 << 19))]),
         "more than 128 MiB of page content"),
        ("an image past its pixels", lambda: pdf_image(100000, 100000), "an image of more than 268435456 pixels"),
        ("an image drawn past the import's pixels", lambda: pdf_image(16384, 16384, 9),
         "more than 2147483648 image pixels drawn"),
        ("path operators past the count", lambda: pdf_page(b"0 0 m " * 500001),
         "more than 500000 path operators on a page"),
        ("paths of forms past the count", lambda: pdf_page(b"/F Do " * 5001, [
            ("F", "/Type /XObject /Subtype /Form /BBox [0 0 1 1]", b"0 0 1 1 re f " * 100)]),
         "more than 500000 path operators on a page"),
        ("a pattern of a tiny step", lambda: pdf_patterns(painted(), [("P", 0.001, b"0 0 1 1 re f", [])]),
         "more than 4194304 pattern tiles drawn"),
        ("a pattern of no step", lambda: pdf_patterns(painted(), [("P", 0, b"0 0 1 1 re f", [])]),
         "more than 4194304 pattern tiles drawn"),
        ("a pattern that draws itself", lambda: pdf_patterns(painted(), [("P", 200, painted(), ["P"])]),
         "tiling patterns nested more than 8 deep"),
        ("patterns whose tiles multiply", lambda: pdf_patterns(painted(), [("P", 1, painted("Q"), ["Q"]),
                                                                        ("Q", 0.01, b"0 0 1 1 re f", [])]),
         "more than 4194304 pattern tiles drawn"),
        ("states saved without end", lambda: pdf_page(b"q " * 1000000), "graphics states saved more than 4096 deep"),
        ("states saved by forms", lambda: pdf_page(b"q " * 4000 + b"/F Do", [
            ("F", "/Type /XObject /Subtype /Form /BBox [0 0 1 1]", b"q " * 100)]),
         "graphics states saved more than 4096 deep"),
    ]


def pdf_within_limits():
    """(name, document, slides made): documents at the limits still import."""
    return [
        ("pages at the count", pdf_document(*[(10, 10)] * 1000), 1000),
        ("forms at the depth", pdf_forms(1, 12), 1),
        ("forms drawn many times", pdf_forms(4, 6), 1),
        ("path operators", pdf_page(b"0 0 m " * 500000), 1),
        ("images", pdf_image(1000, 1000, 4), 1),
        ("a pattern", pdf_patterns(painted() * 3, [("P", 10, b"1 0 0 rg 0 0 5 5 re f", [])]), 1),
        ("a pattern drawing a pattern", pdf_patterns(painted(), [("P", 10, painted("Q"), ["Q"]),
                                                               ("Q", 1, b"0 0 0.5 0.5 re f", [])]), 1),
        ("states at the depth", pdf_page(b"q " * 4096 + b"Q " * 4096), 1),
        ("states saved and restored", pdf_page(b"q 0 0 1 1 re f Q " * 100000), 1),
    ]


class PdfImportLimitsTest(unittest.TestCase):
    # A PDF document is walked before any page is drawn: what costs too much
    # is refused at once, as a bad document is.

    def test_refused_before_drawing(self):
        result = in_child(self, """
            result = {}
            for name, make, _ in files.pdf_bombs():
                deck = dudeze.Presentation()
                result[name] = [outcome(deck.dudeze.add_from_pdf, io.BytesIO(make())), len(deck.dudeze)]
                del deck
            """)
        for name, _, holds in pdf_bombs():
            with self.subTest(name):
                self.assertEqual(result[name], [["RuntimeError", TOO_LARGE % holds], 1])

    def test_within_the_limits(self):
        result = in_child(self, """
            result = {}
            for name, data, _ in files.pdf_within_limits():
                deck = dudeze.Presentation()
                deck.slide_size.set_size(36.0, 27.0, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
                made = deck.dudeze.add_from_pdf(io.BytesIO(data))
                result[name] = [len(made), len(made[0].shapes)]
                del made, deck
            """)
        for name, _, slides in pdf_within_limits():
            with self.subTest(name):
                self.assertEqual(result[name], [slides, 1])


class HtmlImageBudgetTest(unittest.TestCase):

    def test_one_pixel_budget_per_import(self):
        # 2^26 pixels for the import's images together: four of 2^24 fit,
        # and each further one is left out without being decoded
        result = in_child(self, """
            import os, shutil, tempfile
            folder = tempfile.mkdtemp()
            try:
                with open(os.path.join(folder, "large.png"), "wb") as f:
                    f.write(files.png(4096, 4096))
                with open(os.path.join(folder, "small.png"), "wb") as f:
                    f.write(files.png(8, 8))
                resolver = getattr(dudeze, "import").ExternalResourceResolver()
                result = {}
                for name, html in (("large ones", '<img src="large.png">' * 6),
                                   ("a small one after the budget", '<img src="large.png">' * 5 + '<img src="small.png">')):
                    deck = dudeze.Presentation()
                    deck.dudeze.add_from_html(html, resolver, "file://" + folder + "/")
                    result[name] = len(deck.images)
                    del deck
                del resolver
            finally:
                shutil.rmtree(folder)
            """)
        self.assertEqual(result, {"large ones": 4, "a small one after the budget": 4})


class WriteProtectionSpinTest(unittest.TestCase):
    # A verifier spun past what a check computes (10,000,000 spins) keeps
    # the deck write-protected, saved again as it was, and matches no
    # password: the check answers at once.

    SPINS = ("10000001", "20000000", "4294967295", "99999999999", "-1")

    def test_kept_and_never_matched(self):
        result = in_child(self, """
            import test_dudeze_pptx_protection as protection
            data = protection.saved(protection.protected())
            hash_value = protection.verifier_of(data)["hashValue"]
            result = {}
            for spins in %r:
                element = ('<p:modifyVerifier algorithmName="SHA-512" hashValue="%%s" saltValue="AAAAAAAAAAAAAAAAAAAAAA==" '
                           'spinValue="%%s"/>' %% (hash_value, spins))
                deck = dudeze.Presentation(io.BytesIO(protection.with_verifier(data, element)))
                manager = deck.protection_manager
                again = protection.verifier_of(protection.saved(deck))
                info = dudeze.PresentationFactory.instance.get_presentation_info(
                    io.BytesIO(protection.with_verifier(data, element)))
                result[spins] = [manager.is_write_protected, manager.check_write_protection(protection.PASSWORD),
                                 again and again["spinValue"], info.is_write_protected == dudeze.NullableBool.TRUE,
                                 info.check_write_protection(protection.PASSWORD)]
                del deck, manager, info
            """ % (self.SPINS,))
        for spins in self.SPINS:
            with self.subTest(spins):
                self.assertEqual(result[spins], [True, False, spins, True, False])


if __name__ == "__main__":
    unittest.main()
