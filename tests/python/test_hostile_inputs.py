"""Inputs made to break the process rather than to cost: formulas that chain
into a recursion deeper than a stack, documents whose objects lack what
their kind needs, and what a destructor must survive. Each case runs in a
child under an address-space limit and a watchdog, so that a crash or an
abort fails the case instead of the suite; the child's answer is the
outcome of each call (what it made, or the error it raised)."""
import io
import json
import os
import struct
import textwrap
import unittest

import velmora_support

INVALID_FORMULA = "Velmora.Dudeze.Spreadsheet.CellInvalidFormulaException"
CORRUPT = "Proxy error(Velmora.Dudeze.PptxCorruptFileException): The presentation file is damaged and cannot be read."
HERE = os.path.dirname(os.path.abspath(__file__))

CHILD = """
import io, json, resource, sys
sys.path.insert(0, %(support)r)
import velmora.dudeze as dudeze

def size():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize:"))

def outcome(call, *args):
    try:
        made = call(*args)
        return ["made", type(made).__name__]
    except Exception as e:
        return [type(e).__name__, str(e)]

resource.setrlimit(resource.RLIMIT_AS, (size() + %(limit)d, resource.RLIM_INFINITY))
%(code)s
print(json.dumps(result))
"""


def in_child(case, code, limit=1 << 30, timeout=240):
    """Runs `code` (which sets `result`) in a child whose address space may
    grow by `limit` bytes; the child must end normally. Two malloc arenas:
    librsvg's threads would otherwise reserve 64 MiB of address each."""
    process = velmora_support.run_python(CHILD % {"limit": limit, "code": textwrap.dedent(code), "support": HERE},
                                         env={"MALLOC_ARENA_MAX": "2"}, timeout=timeout)
    case.assertEqual(process.returncode, 0, process.stderr[-3000:])
    return json.loads(process.stdout.splitlines()[-1])


class FormulaRecursionTest(velmora_support.LiveHandlesTestCase):
    """Each formula nests within its own limit and each chain is short
    enough, but together they nest far beyond any stack."""

    CASES = [
        # (name, cells of column H from row 1 down, the last one's value)
        ("parentheses", lambda row: "=" + "(" * 250 + "H%d" % (row + 1) + ")" * 250 + "+1"),
        ("signs", lambda row: "=" + "-" * 250 + "H%d" % (row + 1)),
        ("arguments", lambda row: "=" + "SUM(" * 250 + "H%d" % (row + 1) + ")" * 250),
    ]

    def test_deep_chains_refused(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            result = {}
            for name, formula in inputs.FormulaRecursionTest.CASES:
                deck = dudeze.Presentation()
                chart = deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
                book = chart.chart_data.chart_data_workbook
                for row in range(1, 251):
                    book.get_cell(0, "H%d" % row).formula = formula(row)
                book.get_cell(0, "H251").value = 1
                result[name] = [outcome(book.calculate_formulas), outcome(book.get_cell(0, "H1").calculate, False)]
            """)
        for name, _ in self.CASES:
            with self.subTest(name):
                for got in result[name]:
                    self.assertEqual(got[0], "RuntimeError")
                    self.assertIn(INVALID_FORMULA, got[1])

    def test_chains_within_the_limit_calculate(self):
        import velmora.dudeze as dudeze
        deck = dudeze.Presentation()
        chart = deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
        book = chart.chart_data.chart_data_workbook
        for row in range(1, 201):
            book.get_cell(0, "H%d" % row).formula = "=(H%d)+1" % (row + 1)
        book.get_cell(0, "H201").value = 1
        book.calculate_formulas()
        self.assertEqual(book.get_cell(0, "H1").value, 201)
        del deck, chart, book


def _fnv(data):
    h = 1469598103934665603
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def read_document(document):
    """The objects of an open document, as [type, {name: (tag, payload)},
    [(tag, payload)]]; object 0 is the presentation."""
    data, at = document[11:-8], 0

    def u32():
        nonlocal at
        at += 4
        return struct.unpack_from("<I", data, at - 4)[0]

    def text():
        n = u32()
        return data[at:at + n].decode(), n

    def value():
        nonlocal at
        tag = data[at]
        at += 1
        size = {0: 0, 1: 8, 2: 8, 3: 8, 4: 1, 6: 4, 8: 0}.get(tag)
        if size is None:  # a length, then units of two bytes (texts) or one
            size = 4 + struct.unpack_from("<I", data, at)[0] * (2 if tag == 5 else 1)
        at += size
        return tag, data[at - size:at]

    def name():
        nonlocal at
        got, n = text()
        at += n
        return got

    objects = []
    for _ in range(u32()):
        kind = name()
        properties = {}
        for _ in range(u32()):
            key = name()
            properties[key] = value()
        objects.append([kind, properties, [value() for _ in range(u32())]])
    return objects


def write_document(objects):
    """An open document of `objects`, its checksum made anew."""
    def text(s):
        return struct.pack("<I", len(s.encode())) + s.encode()
    out = struct.pack("<I", len(objects))
    for kind, properties, items in objects:
        out += text(kind) + struct.pack("<I", len(properties))
        for key in sorted(properties):
            out += text(key) + bytes([properties[key][0]]) + properties[key][1]
        out += struct.pack("<I", len(items)) + b"".join(bytes([tag]) + payload for tag, payload in items)
    return b"VLMPRES\x1a\x01\x00\x00" + out + struct.pack("<Q", _fnv(out))


NULL = (0, b"")


def text_deck():
    """A document of one slide with a text box and a table, its objects."""
    import velmora.dudeze as dudeze
    deck = dudeze.Presentation()
    slide = deck.dudeze[0]
    box = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 300, 100)
    box.text_frame.text = "words"
    box.text_frame.text_frame_format.margin_left = 4
    paragraph = box.text_frame.paragraphs[0]
    paragraph.paragraph_format.indent = 2
    paragraph.portions[0].portion_format.latin_font = dudeze.FontData("Serif")
    table = slide.shapes.add_table(10, 200, [80, 80], [30, 30])
    table.rows[0][0].text_frame.text = "cell"
    stream = io.BytesIO()
    deck.save(stream, 0)
    return read_document(stream.getvalue())


def first(objects, kind):
    return next(o for o in objects if o[0] == kind)


def damaged_documents():
    """(name, document) of documents whose objects lack what their kind
    needs, or hold another kind of object in its place."""
    cases = []
    for name, kind, key, value in (
            ("a portion's format", "Velmora.Dudeze.Portion", "PortionFormat", NULL),
            ("a text frame's format", "Velmora.Dudeze.TextFrame", "TextFrameFormat", NULL),
            ("a paragraph's format", "Velmora.Dudeze.Paragraph", "ParagraphFormat", NULL),
            ("a paragraph's portions", "Velmora.Dudeze.Paragraph", "Portions", NULL),
            ("a cell's text frame", "Velmora.Dudeze.Cell", "TextFrame", NULL),
            ("a slide's shapes", "Velmora.Dudeze.Slide", "Shapes", NULL),
            ("the slides", "Velmora.Dudeze.Presentation", "Dudeze", NULL),
            ("the masters", "Velmora.Dudeze.Presentation", "Masters", NULL),
            ("a portion's format as a number", "Velmora.Dudeze.Portion", "PortionFormat", (1, bytes(8))),
            ("a portion's format as the presentation", "Velmora.Dudeze.Portion", "PortionFormat",
             (6, struct.pack("<I", 0)))):
        objects = text_deck()
        first(objects, kind)[1][key] = value
        cases.append((name, write_document(objects)))
    return cases


def odd_values():
    """(name, document) of documents whose settings hold values of another
    kind than the setting's: they load and draw as if unset."""
    cases = []
    for key in ("LatinFont", "EastAsianFont", "ComplexScriptFont", "SymbolFont"):
        for value in ((1, bytes(8)), (5, struct.pack("<I", 1) + b"A\0"), NULL):
            objects = text_deck()
            first(objects, "Velmora.Dudeze.PortionFormat")[1][key] = value
            cases.append(("%s as tag %d" % (key, value[0]), write_document(objects)))
    return cases


class DamagedDocumentTest(velmora_support.LiveHandlesTestCase):

    def test_refused_at_load(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            def load_and_draw(data):
                deck = dudeze.Presentation(io.BytesIO(data))
                return deck.dudeze[0].get_thumbnail()
            result = {name: outcome(load_and_draw, data) for name, data in inputs.damaged_documents()}
            """)
        for name, _ in damaged_documents():
            with self.subTest(name):
                self.assertEqual(result[name], ["RuntimeError", CORRUPT])

    def test_odd_values_draw(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            def load_and_draw(data):
                deck = dudeze.Presentation(io.BytesIO(data))
                return deck.dudeze[0].get_thumbnail()
            result = {name: outcome(load_and_draw, data) for name, data in inputs.odd_values()}
            """)
        for name, _ in odd_values():
            with self.subTest(name):
                self.assertEqual(result[name], ["made", "Bitmap"])

    def test_sound_documents_load(self):
        # The same deck untouched: written back as read, it loads and draws.
        import velmora.dudeze as dudeze
        deck = dudeze.Presentation(io.BytesIO(write_document(text_deck())))
        shapes = deck.dudeze[0].shapes
        self.assertEqual(shapes[len(shapes) - 2].text_frame.text, "words")
        deck.dudeze[0].get_thumbnail()
        del deck, shapes


def svg(body, width=1000, height=1000, extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"%s>%s</svg>'
            % (width, height, extra, body))


def filtered(primitives, width=1000, height=1000, extra=""):
    return svg('<filter id="f"%s>%s</filter><rect width="%d" height="%d" filter="url(#f)"/>'
               % (extra, primitives, width, height), width, height)


def costly_svgs():
    """(name, SVG text) of documents librsvg would abort on, or spend minutes
    or gigabytes drawing."""
    return [
        ("a convolution of order 100", filtered('<feConvolveMatrix order="100" kernelMatrix="%s"/>'
                                                % " ".join(["1"] * 10000), 4096, 4096)),
        ("a font size of 1e9", svg('<text y="50" font-size="1e9">Hi</text>')),
        ("a font size in a style", svg('<text y="50" style="fill:red; font-size: 2000000px">Hi</text>')),
        ("a font size in a style sheet", svg('<style>text { font: bold 1e9px serif }</style><text y="50">Hi</text>')),
        ("relative font sizes that multiply", svg('<g font-size="1000%">' * 5 + '<text>Hi</text>' + '</g>' * 5)),
        ("400,000 words of text", svg('<text y="50">%s</text>' % ("word " * 400000))),
        ("many text spans", svg('<text>%s</text>' % ('<tspan>w</tspan>' * 5000))),
        ("1,000 chained blurs", filtered('<feGaussianBlur stdDeviation="50"/>' * 1000)),
        ("a morphology radius of 1e6", filtered('<feMorphology radius="1e6"/>')),
        ("a morphology radius in bounding-box units", filtered('<feMorphology radius="0.5"/>', 2000, 2000,
                                                               ' primitiveUnits="objectBoundingBox"')),
        ("1e6 octaves of turbulence", filtered('<feTurbulence numOctaves="1000000"/>')),
        ("a blur used by 10,000 shapes", svg('<filter id="f"><feGaussianBlur stdDeviation="5"/></filter>' +
                                             '<rect width="1000" height="1000" filter="url(#f)"/>' * 10000)),
        ("a filter a style sheet gives every shape", svg('<style>rect { filter: url(#f) }</style>'
                                                         '<filter id="f"><feGaussianBlur stdDeviation="5"/></filter>' +
                                                         '<rect width="1000" height="1000"/>' * 400)),
        ("a number beyond a double", svg('<text y="50" font-size="1e999">Hi</text>')),
        ("a font size hidden in an entity", '<!DOCTYPE svg [<!ENTITY big "1e9">]>' +
         svg('<text y="50" font-size="&big;">Hi</text>')),
        ("text hidden in an entity", '<!DOCTYPE svg [<!ENTITY w "word word word word">]>' +
         svg('<text y="50">%s</text>' % ("&w;" * 10000))),
        ("one text drawn again by 10 uses", svg('<defs><text id="t" y="50">%s</text></defs>' % ("w" * 8000) +
                                                 '<use href="#t"/>' * 10)),
        ("uses of uses of a text", svg('<defs><text id="t" y="50">%s</text>' % ("w" * 1000) +
                                       '<g id="g">%s</g>' % ('<use xlink:href="#t"/>' * 6) + '</defs>' +
                                       '<use xlink:href="#g"/>' * 6, extra=' xmlns:xlink="http://www.w3.org/1999/xlink"')),
        ("shapes drawn again past the element count", svg('<g id="g">%s</g>' % ("<rect/>" * 1000) +
                                                          '<use href="#g"/>' * 70)),
        ("text spans drawn again past their count", svg('<text id="t">%s</text>' % ("<tspan>w</tspan>" * 1000) +
                                                        '<use href="#t"/>' * 5)),
        ("a use that draws itself", svg('<g id="g"><rect width="10" height="10"/><use href="#g"/></g>')),
        ("two uses that draw each other", svg('<g id="a"><use href="#b"/></g><g id="b"><use href="#a"/></g>')),
    ]


def modest_svgs():
    """SVG documents as drawings hold them: within every limit."""
    return [
        ("a blur, an offset and a merge", filtered('<feGaussianBlur stdDeviation="4"/><feOffset dx="2"/>'
                                                   '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')),
        ("a convolution of order 3", filtered('<feConvolveMatrix order="3" kernelMatrix="0 1 0 1 -4 1 0 1 0"/>')),
        ("turbulence", filtered('<feTurbulence baseFrequency="0.05" numOctaves="4"/>')),
        ("a small morphology", filtered('<feMorphology operator="dilate" radius="2"/>')),
        ("a paragraph of text", svg('<text y="50" font-size="12">%s</text>' % ("word " * 1000))),
        ("relative font sizes", svg('<style>.big { font-size: 1.2em }</style>' + '<g class="big">' * 10 +
                                    '<text y="50" font-size="150%">Hi</text>' + '</g>' * 10)),
        ("named sizes and a style", svg('<text y="50" style="font-size: large">Hi</text>'
                                        '<text y="90" font-size="36pt">Hi</text>')),
        ("a text drawn again by uses", svg('<defs><text id="t" y="50">%s</text></defs>' % ("word " * 200) +
                                           '<use href="#t" y="%d"/>' * 10 % tuple(range(0, 100, 10)))),
        ("uses of a group of uses", svg('<defs><rect id="r" width="5" height="5"/><g id="g">%s</g></defs>'
                                        % ('<use href="#r"/>' * 100) + '<use href="#g"/>' * 100)),
    ]


class CostlySvgTest(velmora_support.LiveHandlesTestCase):
    NOT_VALID = "Proxy error(System.ArgumentException): Parameter is not valid."

    def test_refused(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            def added(text):
                return dudeze.Presentation().images.add_image(dudeze.SvgImage(text))
            result = {name: outcome(added, text) for name, text in inputs.costly_svgs()}
            """)
        for name, _ in costly_svgs():
            with self.subTest(name):
                self.assertEqual(result[name], ["RuntimeError", self.NOT_VALID])

    def test_modest_documents_draw(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            def drawn(text):
                deck = dudeze.Presentation()
                image = deck.images.add_image(dudeze.SvgImage(text))
                deck.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 100, image)
                return deck.dudeze[0].get_thumbnail()
            result = {name: outcome(drawn, text) for name, text in inputs.modest_svgs()}
            """)
        for name, _ in modest_svgs():
            with self.subTest(name):
                self.assertEqual(result[name], ["made", "Bitmap"])


class OutOfMemoryTest(unittest.TestCase):
    """Memory running out while a large text is built and while what was
    built is let go: every child ends with the text made or an
    out-of-memory error, never with the process terminated."""
    LIMITS_MB = (120, 200, 280)
    OUT_OF_MEMORY = ("Proxy error(System.OutOfMemoryException): Insufficient memory to continue the execution of "
                     "the program.")

    def test_no_termination(self):
        for limit in self.LIMITS_MB:
            with self.subTest(limit=limit):
                result = in_child(self, """
                    deck = dudeze.Presentation()
                    box = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 100)
                    result = [outcome(box.text_frame.paragraphs.add_from_html, "<b>x</b>y" * 100000)]
                    del deck, box
                    result.append(outcome(dudeze.Presentation))
                    """, limit=limit << 20)
                self.assertIn(result[0], (["made", "NoneType"], ["RuntimeError", self.OUT_OF_MEMORY],
                                          ["MemoryError", ""]))


class FullDiskTest(unittest.TestCase):
    """Saving over a file when the disk takes no more than 1 KB (a file
    size limit): the save fails, the file keeps what it held, and no other
    file is left in its folder; without the limit the file is replaced."""
    FORMATS = ("PPTX", "PDF", "PPT", "TIFF", "GIF", "XPS", "HTML", "ODP")
    ORIGINAL = b"the original file\n" * 50

    def save_in_child(self, folder, limit):
        return in_child(self, """
            import os, resource
            import velmora.mirotal as mirotal
            deck = dudeze.Presentation()
            for _ in range(3):
                slide = deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
                slide.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 10, 10, 500, 300).text_frame.text = "words " * 400
            bitmap = mirotal.Bitmap(400, 400)
            for x in range(400):
                bitmap.set_pixel(x, x, mirotal.Color.from_argb(x % 256, 7 * x % 256, 3))
            folder, limit, formats = @FOLDER@, @LIMIT@, @FORMATS@
            if limit:
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))
            result = {}
            for name in formats:
                result[name] = outcome(deck.save, os.path.join(folder, name), getattr(dudeze.export.SaveFormat, name))
            result["bitmap"] = outcome(bitmap.save, os.path.join(folder, "bitmap"), mirotal.imaging.ImageFormat.png)
            """.replace("@FOLDER@", repr(folder)).replace("@LIMIT@", str(limit))
                        .replace("@FORMATS@", repr(self.FORMATS)))

    def test_original_kept_on_a_full_disk(self):
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            names = self.FORMATS + ("bitmap",)
            for name in names:
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(self.ORIGINAL)
            result = self.save_in_child(folder, 1 << 10)
            for name in names:
                with self.subTest(name):
                    self.assertEqual(result[name][0], "RuntimeError")
                    with open(os.path.join(folder, name), "rb") as f:
                        self.assertEqual(f.read(), self.ORIGINAL)
            self.assertEqual(sorted(os.listdir(folder)), sorted(names))
            # With room the files are replaced, their permissions kept.
            os.chmod(os.path.join(folder, "PDF"), 0o640)
            result = self.save_in_child(folder, 0)
            for name in names:
                with self.subTest(name):
                    self.assertEqual(result[name], ["made", "NoneType"])
                    with open(os.path.join(folder, name), "rb") as f:
                        self.assertNotEqual(f.read(), self.ORIGINAL)
            self.assertEqual(sorted(os.listdir(folder)), sorted(names))
            self.assertEqual(os.stat(os.path.join(folder, "PDF")).st_mode & 0o777, 0o640)

    def test_links_and_devices_written_through(self):
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "target.pptx")
            with open(target, "wb") as f:
                f.write(self.ORIGINAL)
            os.symlink("target.pptx", os.path.join(folder, "link.pptx"))
            import velmora.dudeze as module
            deck = module.Presentation()
            deck.save(os.path.join(folder, "link.pptx"), module.export.SaveFormat.PPTX)
            deck.save("/dev/null", module.export.SaveFormat.PPTX)
            self.assertTrue(os.path.islink(os.path.join(folder, "link.pptx")))
            with open(target, "rb") as f:
                self.assertEqual(f.read(2), b"PK")
            self.assertEqual(sorted(os.listdir(folder)), ["link.pptx", "target.pptx"])
            del deck


class InPlaceSaveTest(unittest.TestCase):
    """A writable file in a folder that takes no new file is written in
    place: under a 1 KB file size limit the save fails before a byte is
    written, and the file keeps what it held; with room it holds the new
    deck, longer or shorter than the old content."""
    NOBODY = 65534

    def saved_in_place(self, target, limit):
        # as root, the child writes as nobody in a folder only root may change
        return in_child(self, """
            import os, resource
            from velmora.dudeze import export
            target, limit, nobody = @TARGET@, @LIMIT@, @NOBODY@
            if nobody:
                os.setgid(nobody)
                os.setuid(nobody)
            deck = dudeze.Presentation()
            deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 10, 10, 500, 300).text_frame.text = "words " * 400
            if limit:
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, resource.RLIM_INFINITY))
            result = [outcome(deck.save, target, export.SaveFormat.PPTX)]
            if result[0][0] == "made":
                result.append(len(dudeze.Presentation(target).dudeze[0].shapes))
            """.replace("@TARGET@", repr(target)).replace("@LIMIT@", str(limit))
                        .replace("@NOBODY@", str(self.NOBODY if os.geteuid() == 0 else 0)))

    def test_nothing_written_unless_it_fits(self):
        import tempfile
        for name, original in (("shorter", FullDiskTest.ORIGINAL), ("longer", b"x" * (1 << 20))):
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                target = os.path.join(folder, "deck.pptx")
                with open(target, "wb") as f:
                    f.write(original)
                if os.geteuid() == 0:
                    os.chown(target, self.NOBODY, self.NOBODY)
                    os.chmod(folder, 0o755)
                else:
                    os.chmod(folder, 0o555)
                try:
                    self.assertEqual(self.saved_in_place(target, 1 << 10)[0][0], "RuntimeError")
                    with open(target, "rb") as f:
                        self.assertEqual(f.read(), original)
                    self.assertEqual(self.saved_in_place(target, 0), [["made", "NoneType"], 3])
                    self.assertEqual(os.listdir(folder), ["deck.pptx"])
                finally:
                    os.chmod(folder, 0o755)


class StaleTemporaryTest(unittest.TestCase):
    """A save removes the new files an earlier save of the same target left
    when its process died (".<name>.<pid>.<n>.tmp", the process gone):
    regular files only, never through a link, never another target's or a
    running process's, never a name of another form."""

    def test_removed_when_their_process_is_gone(self):
        import subprocess
        import tempfile
        from velmora import dudeze as module
        ended = subprocess.Popen(["true"])
        ended.wait()
        dead, alive = ended.pid, os.getpid()
        with tempfile.TemporaryDirectory() as folder:
            victim = os.path.join(folder, "victim")
            with open(victim, "wb") as f:
                f.write(b"kept")
            stale = [".deck.pptx.%d.0.tmp" % dead, ".deck.pptx.%d.17.tmp" % dead]
            kept = [".deck.pptx.%d.0.tmp" % alive, ".other.pptx.%d.0.tmp" % dead, ".deck.pptx.%d.x.tmp" % dead,
                    ".deck.pptx.%d.0.tmp.old" % dead, "deck.pptx.%d.0.tmp" % dead]
            for name in stale + kept:
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(b"left")
            os.symlink(victim, os.path.join(folder, ".deck.pptx.%d.1.tmp" % dead))
            os.mkdir(os.path.join(folder, ".deck.pptx.%d.2.tmp" % dead))
            kept += [".deck.pptx.%d.1.tmp" % dead, ".deck.pptx.%d.2.tmp" % dead]
            deck = module.Presentation()
            deck.save(os.path.join(folder, "deck.pptx"), module.export.SaveFormat.PPTX)
            self.assertEqual(sorted(os.listdir(folder)), sorted(kept + ["deck.pptx", "victim"]))
            with open(victim, "rb") as f:
                self.assertEqual(f.read(), b"kept")
            del deck


class CustomGeometryTest(velmora_support.LiveHandlesTestCase):
    """A deck whose shape has a custom geometry path saves as PPT, as the
    stand-in's own document and sealed with a password, and loads back with
    its paths."""

    def test_paths_kept(self):
        import velmora.dudeze as module
        export = module.export.SaveFormat
        for name, format_, password in (("PPT", export.PPT, None), ("own document", 0, None),
                                        ("encrypted PPTX", export.PPTX, "s3cret")):
            with self.subTest(name):
                deck = module.Presentation()
                shape = deck.dudeze[0].shapes.add_auto_shape(module.ShapeType.RECTANGLE, 10, 10, 200, 100)
                path = module.GeometryPath()
                path.move_to(0, 0)
                path.line_to(200, 0)
                path.line_to(100, 100)
                path.close_figure()
                shape.set_geometry_path(path)
                if password:
                    deck.protection_manager.encrypt(password)
                stream = io.BytesIO()
                deck.save(stream, format_)
                options = module.LoadOptions()
                if password:
                    options.password = password
                back = module.Presentation(io.BytesIO(stream.getvalue()), options)
                shapes = back.dudeze[0].shapes
                paths = shapes[len(shapes) - 1].get_geometry_paths()
                self.assertEqual(len(paths), 1)
                self.assertEqual([(s.path_command, list(s.segment_data)) for s in paths[0].path_data],
                                 [(s.path_command, list(s.segment_data)) for s in path.path_data])
                del deck, shape, path, stream, options, back, shapes, paths


def package_with_large_part(elements=2000000):
    """A PPTX whose slide holds an extension of many empty elements the
    reader passes over: its tree costs far more memory than its bytes."""
    import velmora.dudeze as module
    import zipfile
    stream = io.BytesIO()
    module.Presentation().save(stream, module.export.SaveFormat.PPTX)
    out = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(stream.getvalue())) as source, zipfile.ZipFile(out, "w") as target:
        for info in source.infolist():
            data = source.read(info.filename)
            if info.filename == "ppt/slides/slide1.xml":
                data = data.replace(b"</p:sld>", b'<p:extLst><p:ext uri="{0}">' + b"<q/>" * elements +
                                    b"</p:ext></p:extLst></p:sld>")
            target.writestr(info.filename, data, zipfile.ZIP_DEFLATED)
    return out.getvalue()


@unittest.skipIf("libasan" in os.environ.get("LD_PRELOAD", ""),
                 "the address sanitizer's shadow memory is no part of an address-space limit")
class XmlOutOfMemoryTest(unittest.TestCase):
    """A package whose parts need more memory than there is: loading fails
    as out of memory, never as a damaged file."""
    LIMITS_MB = (60, 140, 260)

    def test_reported_as_out_of_memory(self):
        data = package_with_large_part()
        outcomes = []
        for limit in self.LIMITS_MB + (2048,):
            result = in_child(self, """
                import base64
                data = base64.b64decode(%r)
                result = outcome(dudeze.Presentation, io.BytesIO(data))
                """ % __import__("base64").b64encode(data).decode(), limit=limit << 20)
            outcomes.append(result)
            with self.subTest(limit=limit):
                self.assertNotIn("PptxCorruptFileException", result[1])
        self.assertIn(["RuntimeError", OutOfMemoryTest.OUT_OF_MEMORY], outcomes)
        self.assertEqual(outcomes[-1], ["made", "Presentation"])


class CostlyPatternTest(unittest.TestCase):
    """Highlighting patterns whose program times the text is beyond what one
    call may spend: refused with ArgumentException, the text left as it was;
    ordinary patterns on long texts still highlight."""
    COSTLY = [
        ("(a{300}){300}", "a" * 100000),
        ("[ab]{1,45000}c", "ab" * 100000),
    ]
    ORDINARY = [(r"\bword\b", "a word and words " * 200), ("a{2,5}", "aaaaaaa" * 200),
                ("(" * 200 + "b" + ")" * 200, "a" * 100000 + "b")]

    def test_refused_within_the_budget(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            import velmora.mirotal as mirotal
            def highlighted(pattern, text):
                deck = dudeze.Presentation()
                box = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 100, 100)
                box.text_frame.text = text + "\\rsecond paragraph"
                made = outcome(box.text_frame.highlight_regex, pattern, mirotal.Color.yellow, None)
                portions = sum(p.portions.count for p in box.text_frame.paragraphs)
                return made + [portions]
            result = {"costly": [highlighted(*case) for case in inputs.CostlyPatternTest.COSTLY],
                      "ordinary": [highlighted(*case) for case in inputs.CostlyPatternTest.ORDINARY]}
            """)
        for case, got in zip(self.COSTLY, result["costly"]):
            with self.subTest(case[0][:20]):
                self.assertEqual(got, ["RuntimeError", "Proxy error(System.ArgumentException): The pattern takes too "
                                                       "long to match on this text.", 2])
        for case, got in zip(self.ORDINARY, result["ordinary"]):
            with self.subTest(case[0]):
                self.assertEqual(got[0], "made")
                self.assertGreater(got[2], 2)


class HtmlImageSourceTest(unittest.TestCase):
    """An HTML document imported with a resolver reads the images of its own
    folder only, and only regular files: a pipe, a link out, a parent
    folder, an absolute path or a file: URI elsewhere is left out, and the
    import never waits."""

    def test_only_the_documents_own_files(self):
        import tempfile
        with tempfile.TemporaryDirectory() as top:
            folder, outside = os.path.join(top, "doc"), os.path.join(top, "outside")
            os.makedirs(os.path.join(folder, "sub"))
            os.makedirs(outside)
            picture = write_png_via_drawing()
            for where in (os.path.join(folder, "in.png"), os.path.join(folder, "sub", "in.png"),
                          os.path.join(outside, "out.png")):
                with open(where, "wb") as f:
                    f.write(picture)
            os.symlink(os.path.join(outside, "out.png"), os.path.join(folder, "link.png"))
            os.mkfifo(os.path.join(folder, "pipe.png"))
            sources = {"own": ["in.png", "sub/in.png", "./sub/../in.png"],
                       "other": ["../outside/out.png", os.path.join(outside, "out.png"),
                                 "file://" + os.path.join(outside, "out.png"), "link.png", "pipe.png",
                                 "sub/../../outside/out.png"]}
            result = in_child(self, """
                resolver = getattr(dudeze, "import").ExternalResourceResolver()
                result = {}
                for kind, names in @SOURCES@.items():
                    for name in names:
                        deck = dudeze.Presentation()
                        deck.dudeze.add_from_html('<img src="%s">' % name, resolver, @BASE@)
                        result[name] = len(deck.images)
                """.replace("@SOURCES@", repr(sources)).replace("@BASE@", repr("file://" + folder + "/")),
                              timeout=60)
            for kind, expected in (("own", 1), ("other", 0)):
                for name in sources[kind]:
                    with self.subTest(name):
                        self.assertEqual(result[name], expected)


def smart_art_chain(depth):
    """A deck whose diagram's nodes form one chain `depth` deep."""
    import test_dudeze_pptx_diagrams as diagrams
    nodes = [("{N%d}" % n, "{N%d}" % (n - 1) if n else "{D0}", 0, "n%d" % n) for n in range(depth)]
    return diagrams.deck(nodes=nodes)


class SmartArtDepthTest(unittest.TestCase):
    """A diagram's nodes nest 256 levels at the most: a package deeper is
    damaged (read without recursion, so a thread of a small stack refuses
    it too), and a diagram built deeper is not saved."""
    DEEP = ": a SmartArt diagram's nodes nest more than 256 deep."
    UNSAVED = ("Proxy error(System.InvalidOperationException): A SmartArt diagram's nodes nest more than 256 deep "
               "and cannot be saved.")

    def test_refused_past_the_depth(self):
        result = in_child(self, """
            import threading
            import test_hostile_inputs as inputs
            from velmora.dudeze import export
            def depth_of(deck):
                node, depth = deck.dudeze[0].shapes[1].nodes[0], 1
                while len(node.child_nodes):
                    node, depth = node.child_nodes[0], depth + 1
                return depth
            def saved(deck):
                out = io.BytesIO()
                deck.save(out, export.SaveFormat.PPTX)
                return out.getvalue()
            result = {}
            deck = dudeze.Presentation(io.BytesIO(inputs.smart_art_chain(256)))
            again = dudeze.Presentation(io.BytesIO(saved(deck)))
            result["at the depth"] = [depth_of(deck), depth_of(again)]
            result["one past"] = outcome(dudeze.Presentation, io.BytesIO(inputs.smart_art_chain(257)))
            # on a thread of a 512 KiB stack
            deep = inputs.smart_art_chain(5000)
            threading.stack_size(512 << 10)
            done = []
            worker = threading.Thread(target=lambda: done.append(outcome(dudeze.Presentation, io.BytesIO(deep))))
            worker.start()
            worker.join()
            result["5000 deep"] = done[0]
            built = dudeze.Presentation()
            node = built.dudeze[0].shapes.add_smart_art(10, 10, 300, 200, dudeze.smartart.SmartArtLayoutType.HIERARCHY).nodes[0]
            for _ in range(256):
                node = node.child_nodes.add_node()
            result["built past"] = outcome(saved, built)
            del deck, again, built, node
            """)
        self.assertEqual(result["at the depth"], [256, 256])
        for case in ("one past", "5000 deep"):
            with self.subTest(case):
                self.assertEqual(result[case], ["RuntimeError", CORRUPT[:-1] + self.DEEP])
        self.assertEqual(result["built past"], ["RuntimeError", self.UNSAVED])


def write_png_via_drawing():
    import velmora.mirotal as mirotal
    stream = io.BytesIO()
    mirotal.Bitmap(8, 4).save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


class UnwritableTextTest(velmora_support.LiveHandlesTestCase):
    """Text XML 1.0 cannot hold, in every place a package writes text: the
    package still loads, each such character reads back as U+FFFD, and the
    save reports it; tabs and vertical tabs keep their own forms."""
    TEXT = "a\ufffeb\uffffc\ud800d\x01e\tf\udfffg\x1fh"
    READ = "a\ufffdb\ufffdc\ufffdd\ufffde\tf\ufffdg\ufffdh"

    @staticmethod
    def last_shape(deck):
        shapes = deck.dudeze[0].shapes
        return shapes[len(shapes) - 1]

    def places(self, deck):
        """(name, write the text there, read it back from a deck)."""
        import datetime
        import velmora.mirotal as mirotal
        slide = deck.dudeze[0]
        box = slide.shapes.add_auto_shape(dudeze().ShapeType.RECTANGLE, 0, 0, 100, 100)
        notes = slide.notes_slide_manager.add_notes_slide()
        author = deck.comment_authors.add_author("author", "au")
        text, last = self.TEXT, self.last_shape
        return [
            ("shape text", lambda: setattr(box.text_frame, "text", text), lambda d: last(d).text_frame.text),
            ("shape name", lambda: setattr(box, "name", text), lambda d: last(d).name),
            ("alternative text", lambda: setattr(box, "alternative_text", text), lambda d: last(d).alternative_text),
            ("slide name", lambda: setattr(slide, "name", text), lambda d: d.dudeze[0].name),
            ("title", lambda: setattr(deck.document_properties, "title", text), lambda d: d.document_properties.title),
            ("custom property", lambda: deck.document_properties.set_custom_property_value(text, "v"),
             lambda d: d.document_properties.get_custom_property_name(0)),
            ("notes", lambda: setattr(notes.notes_text_frame, "text", text),
             lambda d: d.dudeze[0].notes_slide_manager.notes_slide.notes_text_frame.text),
            ("section", lambda: deck.sections.add_section(text, slide), lambda d: d.sections[0].name),
            ("tag", lambda: slide.custom_data.tags.add("tag", text),
             lambda d: d.dudeze[0].custom_data.tags.get_value_by_index(0)),
            ("comment", lambda: author.comments.add_comment(text, slide, mirotal.PointF(1, 1),
                                                            datetime.datetime(2020, 1, 1)),
             lambda d: d.comment_authors[0].comments[0].text),
        ]

    def saved(self, deck):
        from test_dudeze_warnings import received, recorder
        options = dudeze().export.PptxOptions()
        options.warning_callback = callback = recorder()
        stream = io.BytesIO()
        deck.save(stream, dudeze().export.SaveFormat.PPTX, options)
        warnings = [text for _, text in received(callback)]
        del options, callback
        stream.seek(0)
        return dudeze().Presentation(stream), warnings

    PLACES = ("shape text", "shape name", "alternative text", "slide name", "title", "custom property", "notes",
              "section", "tag", "comment")

    def test_replaced_and_reported(self):
        for name in self.PLACES:
            with self.subTest(name):
                deck = dudeze().Presentation()
                _, write, read = next(place for place in self.places(deck) if place[0] == name)
                write()
                back, warnings = self.saved(deck)
                self.assertEqual(read(back), self.READ)
                self.assertIn("characters XML cannot hold are written as U+FFFD", warnings)
                del deck, back, write, read

    def test_tabs_and_line_breaks_kept(self):
        deck = dudeze().Presentation()
        box = deck.dudeze[0].shapes.add_auto_shape(dudeze().ShapeType.RECTANGLE, 0, 0, 100, 100)
        box.text_frame.text = "a\tb\vc"
        back, warnings = self.saved(deck)
        self.assertEqual(self.last_shape(back).text_frame.text, "a\tb\vc")
        self.assertNotIn("characters XML cannot hold are written as U+FFFD", warnings)
        del deck, box, back


def dudeze():
    import velmora.dudeze as module
    return module


if __name__ == "__main__":
    unittest.main()


class HugeZoomFrameTest(unittest.TestCase):
    """A zoom frame onto its own slide (which holds a pie) at the largest
    float32 size: its save ends, refusing the length as a rectangle's does."""

    def test_saved_as_a_rectangle_is(self):
        result = in_child(self, """
            HUGE = 3.4028235e38
            def saved(add):
                deck = dudeze.Presentation()
                slide = deck.dudeze[0]
                slide.shapes.add_chart(dudeze.charts.ChartType.PIE, 0, 0, 300, 200)
                frame = add(deck, slide)
                frame.width = frame.height = HUGE
                made = outcome(deck.save, io.BytesIO(), dudeze.export.SaveFormat.PPTX)
                return made + [frame.width == HUGE and frame.height == HUGE]
            result = [saved(add) for add in (
                lambda deck, slide: slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 10, 10),
                lambda deck, slide: slide.shapes.add_zoom_frame(0, 0, 10, 10, slide),
                lambda deck, slide: slide.shapes.add_section_zoom_frame(0, 0, 10, 10,
                                                                        deck.sections.add_section("A", slide)),
                lambda deck, slide: deck.sections.add_section("A", slide) and slide.shapes.add_summary_zoom_frame(
                    0, 0, 10, 10))]
            """, timeout=120)
        self.assertIn("ArgumentException", result[0][1])
        self.assertEqual(result[1:], [result[0]] * 3)
