"""LibreOffice as the independent reader of what velmora writes: a file
converted headless, with a profile of its own, out of the sanitizers' reach
(the suites run again under them, and LibreOffice is not what they test)."""
import atexit
import concurrent.futures
import functools
import html
import io
import operator
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

import velmora_support
from test_dudeze_export_pdf import ppm_pixels

SANITIZED = "libasan" in os.environ.get("LD_PRELOAD", "")
OFFICE = None if SANITIZED else shutil.which("soffice")
WHY = "LibreOffice is not installed" if not SANITIZED else "LibreOffice is not run under the sanitizers"
# LibreOffice and the poppler tools that read the words and pixels of its PDFs.
DRAWN = OFFICE and shutil.which("pdftotext") and shutil.which("pdftoppm")
DRAWN_WHY = WHY + " or poppler is not"
_CLEAN = ("LD_PRELOAD", "ASAN_OPTIONS", "UBSAN_OPTIONS", "PYTHONMALLOC")
# The pixels of a page (a point each at 72 dpi) compared at half that.
DPI, SCALE = 36, 0.5
# How far apart two pictures may be: a pixel differs when no pixel of the
# other within a pixel of it is within 64 of it in every channel.
RESAVE_SHARE, THUMBNAIL_SHARE = 0.002, 0.02
# What a re-save of a deck LibreOffice wrote changes on purpose (resave_support's `excepted` pairs): LibreOffice
# gives a master's first shape id 0 and its second the tree's id 1, and repeats ids on a layout; the re-save gives
# those free ids.
# The export filter of PDFs of the notes pages after the slides.
NOTES_PDF = 'pdf:impress_pdf_Export:{"ExportNotesPages":{"type":"boolean","value":"true"}}'
LIBREOFFICE_IDS = [("ppt/slideMasters/*.xml", "p:cNvPr@id"), ("ppt/slideLayouts/*.xml", "p:cNvPr@id")]


def convert(*paths, to="pdf", folder=None, timeout=240):
    """Converts the files at `paths` to `to` in `folder` (the first file's
    by default), in one run, and returns the paths of the results."""
    folder = folder or os.path.dirname(os.path.abspath(paths[0]))
    env = {k: v for k, v in os.environ.items() if k not in _CLEAN}
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run([OFFICE, "-env:UserInstallation=file://" + profile, "--headless", "--convert-to", to,
                        "--outdir", folder] + list(paths), check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=timeout, env=env)
    out = [os.path.join(folder, os.path.splitext(os.path.basename(p))[0] + "." + to.split(":")[0]) for p in paths]
    for path, made in zip(paths, out):
        if not os.path.exists(made):
            raise AssertionError("LibreOffice wrote no %s for %s" % (to, path))
    return out


def class_folder(cls, prefix):
    """A temporary folder for the test class `cls` (in its setUpClass),
    removed once the class is done unless VELMORA_KEEP_RESAVED is set."""
    folder = tempfile.mkdtemp(prefix=prefix)
    if not os.environ.get("VELMORA_KEEP_RESAVED"):
        if hasattr(cls, "addClassCleanup"):
            cls.addClassCleanup(shutil.rmtree, folder, True)
        else:  # CPython 3.7: no class cleanups; gone with the process
            atexit.register(shutil.rmtree, folder, True)
    return folder


def words_of(data, suffix=".pptx"):
    """The sorted words (letters and digits) of each page of the PDF that
    LibreOffice makes of a file's bytes."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "document" + suffix)
        with open(source, "wb") as out:
            out.write(data)
        pdf, = convert(source)
        return page_words(pdf)


def convert_decks(makers, folder, velmora_pdf=False):
    """Saves the deck each maker of `makers` (name: function) builds, or
    writes the package it gives as bytes, as `name`.pptx in `folder` (and as
    `name`-velmora.pdf by velmora when asked), then has LibreOffice convert
    them all to PDF in one run."""
    from velmora import dudeze
    from velmora.dudeze import export
    paths = []
    for name, make in makers.items():
        deck = make()
        path = os.path.join(folder, name + ".pptx")
        if isinstance(deck, (bytes, bytearray)):
            with open(path, "wb") as out:
                out.write(deck)
            deck = dudeze.Presentation(path) if velmora_pdf else None
        else:
            deck.save(path, export.SaveFormat.PPTX)
        if velmora_pdf:
            deck.save(os.path.join(folder, name + "-velmora.pdf"), export.SaveFormat.PDF)
        del deck
        paths.append(path)
    return convert(*paths, folder=folder)


def page_difference(first, second, page, dpi):
    """The mean difference per channel (0-255) and the share of pixels off by
    more than 64 in some channel of page `page` of two PDF files drawn by
    pdftoppm at `dpi`; None when the pages differ in size."""
    got = [page_pixels(pdf, page, dpi) for pdf in (first, second)]
    if got[0][:2] != got[1][:2]:
        return None
    a, b = got[0][2], got[1][2]
    mean = sum(abs(p - q) for p, q in zip(a, b)) / len(a)
    off = sum(1 for i in range(0, len(a), 3) if max(abs(a[i + k] - b[i + k]) for k in range(3)) > 64)
    return mean, off / (len(a) // 3)


class ConvertedDecksTestCase(velmora_support.LiveHandlesTestCase):
    """A suite over the decks of `DECKS` (name: maker of a deck or of a package's bytes), saved as PPTX into a
    folder of the class's own (`folder`) and converted to PDF by LibreOffice
    once for the class, with velmora's PDF beside each when `VELMORA_PDF`."""
    DECKS = {}
    VELMORA_PDF = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = class_folder(cls, "velmora-office-")
        convert_decks(cls.DECKS, cls.folder, velmora_pdf=cls.VELMORA_PDF)

    def pdfs(self, name):
        """LibreOffice's PDF of deck `name` and velmora's."""
        return os.path.join(self.folder, name + ".pdf"), os.path.join(self.folder, name + "-velmora.pdf")


class DrawnFlatDocumentTestCase(velmora_support.LiveHandlesTestCase):
    """A flat ODP document (the text `document()` returns) converted to PDF by
    LibreOffice once for the class, beside velmora's thumbnails of its pages
    (`thumbnails`, at `SCALE`); `page_share` compares a page of the two.
    With `VELMORA_PDF` velmora's PDF of it is `velmora_pdf`."""
    DPI, SCALE, SHARE = DPI, SCALE, THUMBNAIL_SHARE
    PREFIX = "velmora-fodp-"
    VELMORA_PDF = False

    @staticmethod
    def document():
        raise NotImplementedError

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from velmora import dudeze
        cls.folder = class_folder(cls, cls.PREFIX)
        path = os.path.join(cls.folder, "document.fodp")
        with open(path, "w", encoding="utf-8") as out:
            out.write(cls.document())
        cls.pdf, = convert(path)
        deck = dudeze.Presentation(path)
        cls.thumbnails = [thumbnail_pixels(slide, cls.SCALE) for slide in deck.dudeze]
        if cls.VELMORA_PDF:
            from velmora.dudeze import export
            cls.velmora_pdf = os.path.join(cls.folder, "velmora.pdf")
            deck.save(cls.velmora_pdf, export.SaveFormat.PDF)
        del deck

    def page_share(self, page):
        """The share of pixels off between LibreOffice's page `page` (from 1) and velmora's thumbnail of it."""
        return share_off(*cropped_alike(page_pixels(self.pdf, page, self.DPI), self.thumbnails[page - 1]))

    def assert_pages_alike(self, names):
        """Each page (named by `names`, in order) within the share of LibreOffice's."""
        for page, name in enumerate(names, 1):
            with self.subTest(name):
                self.assertLess(self.page_share(page), self.SHARE)

    def assert_resave_drawn_alike(self, names, name, save_format):
        """LibreOffice's PDF of velmora's save of the document (`name`, in `save_format`) holds its words, each
        page (named by `names`, in order) within the share of LibreOffice's PDF of the document."""
        resaved, = convert(self.saved_by_velmora(name, save_format))
        self.assertEqual(page_words(resaved), page_words(self.pdf))
        for page, each in enumerate(names, 1):
            with self.subTest(each):
                self.assertLess(share_off(*cropped_alike(page_pixels(self.pdf, page, self.DPI),
                                                         page_pixels(resaved, page, self.DPI))), self.SHARE)

    def opened(self):
        """The document as velmora reads it."""
        from velmora import dudeze
        return dudeze.Presentation(os.path.join(self.folder, "document.fodp"))

    def saved_by_velmora(self, name, save_format):
        """The path of the document as velmora reads and saves it in `save_format`, `name` in the folder."""
        from velmora import dudeze
        path = os.path.join(self.folder, name)
        deck = dudeze.Presentation(os.path.join(self.folder, "document.fodp"))
        deck.save(path, save_format)
        del deck
        return path


def page_words(pdf):
    """The sorted words (letters and digits) of each page of a PDF file."""
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True, timeout=60).stdout.decode()
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [sorted(re.findall(r"\w+", page)) for page in pages]


def page_boxes(pdf):
    """The words of each page of a PDF file with their boxes in points: (word, x0, y0, x1, y1) in reading order."""
    xml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, check=True, timeout=60).stdout.decode()
    pages = []
    for page in re.findall(r"<page\b.*?</page>", xml, re.S):
        pages.append([(html.unescape(word), float(x0), float(y0), float(x1), float(y1)) for x0, y0, x1, y1, word in
                      re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>',
                                 page)])
    return pages


def page_lines(pdf, page):
    """The lines of one straight segment stroked on page `page` of a PDF file, as pdftocairo reads them: [(colour
    "RRGGBB", (x0, y0), (x1, y1))] in points from the page's top left."""
    svg = subprocess.run(["pdftocairo", "-svg", "-f", str(page), "-l", str(page), pdf, "-"], capture_output=True,
                         check=True, timeout=60).stdout.decode()
    lines = []
    for style, path, matrix in re.findall(r'<path style="fill:none;([^"]*)" d="([^"]*)"(?: transform="matrix\(([^)]*)\)")?',
                                          svg.split("</defs>")[-1]):
        ends = re.fullmatch(r"\s*M ([-\d.]+) ([-\d.]+) L ([-\d.]+) ([-\d.]+)\s*", path)
        colour = re.search(r"stroke:rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\)", style)
        if not ends or not colour:
            continue
        a, b, c, d, e, f = map(float, matrix.split(",")) if matrix else (1, 0, 0, 1, 0, 0)
        x0, y0, x1, y1 = map(float, ends.groups())
        lines.append(("%02X%02X%02X" % tuple(round(float(v) * 2.55) for v in colour.groups()),
                      (a * x0 + c * y0 + e, b * x0 + d * y0 + f), (a * x1 + c * y1 + e, b * x1 + d * y1 + f)))
    return lines


def page_pixels(pdf, page, dpi):
    """(width, height, RGB bytes) of page `page` of a PDF file drawn by pdftoppm at `dpi`."""
    return ppm_pixels(subprocess.run(["pdftoppm", "-r", str(dpi), "-f", str(page), "-l", str(page), pdf],
                                     check=True, capture_output=True, timeout=240).stdout)


@functools.lru_cache(maxsize=4)
def pdf_pages(pdf, dpi):
    """(width, height, RGB bytes) of each page of a PDF file drawn by pdftoppm
    at `dpi`, in one run (the last few files' kept)."""
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", str(dpi), pdf, os.path.join(folder, "page")], check=True,
                       capture_output=True, timeout=240)
        names = sorted(os.listdir(folder), key=lambda name: int(re.findall(r"\d+", name)[-1]))
        pages = []
        for name in names:
            with open(os.path.join(folder, name), "rb") as page:
                pages.append(ppm_pixels(page.read()))
        return pages


def cropped_alike(first, second):
    """Two pictures (width, height, RGB bytes) cut to the size they share when
    they differ by a pixel at most each way, as a page whose size in pixels
    is fractional is rounded one way by one drawer and the other by another;
    as given otherwise."""
    width, height = min(first[0], second[0]), min(first[1], second[1])
    if abs(first[0] - second[0]) > 1 or abs(first[1] - second[1]) > 1:
        return first, second

    def cut(picture):
        row = picture[0] * 3
        return width, height, b"".join(picture[2][y * row:y * row + width * 3] for y in range(height))
    return cut(first), cut(second)


def cropped(picture, box):
    """The part `box` (x0, y0, x1, y1) of a picture, as a picture."""
    width, _, data = picture
    rows = [data[(y * width + box[0]) * 3:(y * width + box[2]) * 3] for y in range(box[1], box[3])]
    return box[2] - box[0], box[3] - box[1], b"".join(rows)


def share_off(first, second, by=64, reach=1):
    """The share of the pixels of either picture that no pixel of the other
    within `reach` pixels of it matches within `by` in every channel (an edge
    drawn a pixel off by anti-aliasing matches), the larger of the two; 1.0
    when the sizes differ. Each picture is (width, height, RGB bytes)."""
    if first[:2] != second[:2]:
        return 1.0
    width, height = first[:2]
    # the pixels off in some channel, found a whole row at a time (rows alike passed over), then each looked at
    far = bytes(255 if v > by else 0 for v in range(256))
    row, off = width * 3, []
    for y in range(height):
        a, b = first[2][y * row:(y + 1) * row], second[2][y * row:(y + 1) * row]
        if a != b:
            off += sorted({y * width + m.start() // 3 for m in re.finditer(
                rb"[^\x00]", bytes(map(abs, map(operator.sub, a, b))).translate(far))})

    def unmatched(a, b):
        def near(i, j):
            return abs(a[i] - b[j]) <= by and abs(a[i + 1] - b[j + 1]) <= by and abs(a[i + 2] - b[j + 2]) <= by

        count = 0
        for pixel in off:
            y, x = divmod(pixel, width)
            if not any(near(pixel * 3, (yy * width + xx) * 3)
                       for yy in range(max(0, y - reach), min(height, y + reach + 1))
                       for xx in range(max(0, x - reach), min(width, x + reach + 1))):
                count += 1
        return count

    return max(unmatched(first[2], second[2]), unmatched(second[2], first[2])) / (width * height)

def thumbnail_pixels(slide, scale=SCALE):
    """(width, height, RGB bytes) of velmora's thumbnail of `slide` at `scale`."""
    from velmora import mirotal
    stream = io.BytesIO()
    slide.get_thumbnail(scale, scale).save(stream, mirotal.imaging.ImageFormat.bmp)
    return bmp_pixels(stream.getvalue())


def bmp_pixels(data):
    """(width, height, RGB bytes, top row first) of a 32-bit BMP of opaque pixels (a thumbnail as velmora
    writes it: bottom-up BGRA rows), read by slices rather than pixel by pixel."""
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 32 and height > 0, (bits, height)
    stride, out = width * 4, bytearray(width * height * 3)
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride:offset + (height - y) * stride]
        at = y * width * 3
        out[at:at + width * 3:3], out[at + 1:at + width * 3:3], out[at + 2:at + width * 3:3] = \
            row[2::4], row[1::4], row[0::4]
    return width, height, bytes(out)


class ResaveChecks:
    """The checks of a deck loaded and saved back by velmora, for a suite
    that holds `packages` (name: (original, re-save)), `thumbnails` (name:
    velmora's picture of each slide of the original) and LibreOffice's PDF
    of each as `pdf(name)` and `pdf(name, "-again")` (or another re-save's
    `suffix`)."""

    def pdf(self, name, suffix=""):
        return os.path.join(self.folder, name + suffix + ".pdf")

    def kept_case(self, name, excepted=()):
        import resave_support
        resave_support.assert_kept(self, *self.packages[name], excepted=excepted)

    def words_case(self, name, suffix="-again"):
        self.assertEqual(page_words(self.pdf(name, suffix)), page_words(self.pdf(name)))

    def resave_page_case(self, name, page, suffix="-again"):
        share = share_off(pdf_pages(self.pdf(name), DPI)[page - 1], pdf_pages(self.pdf(name, suffix), DPI)[page - 1])
        self.assertLess(share, RESAVE_SHARE)

    def thumbnail_page_case(self, name, page):
        picture = self.thumbnails[name][page - 1]
        share = share_off(*cropped_alike(pdf_pages(self.pdf(name), DPI)[page - 1], picture))
        self.assertLess(share, THUMBNAIL_SHARE)


class ResavedDecksTestCase(ResaveChecks, velmora_support.LiveHandlesTestCase):
    """The resave checks over the decks another program wrote: `decks(folder)`
    puts them in the class's folder and gives {name: path of its PPTX};
    velmora loads and saves back each, and one LibreOffice run draws the
    originals and the re-saves while velmora draws the originals' slides.
    With VELMORA_KEEP_RESAVED set the folder stays for a look."""
    PREFIX = "velmora-resaved-"
    # The default `decks`' flat ODP documents: name -> maker of the document's text.
    DOCUMENTS = {}

    @classmethod
    def decks(cls, folder):
        """The PPTX LibreOffice writes of each of DOCUMENTS (in one run), in `folder`."""
        import fodp_support
        made, paths = fodp_support.converted(cls.DOCUMENTS), {}
        for name in cls.DOCUMENTS:
            paths[name] = os.path.join(folder, name + ".pptx")
            with open(paths[name], "wb") as out:
                out.write(made[name])
        return paths

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        from pptx_dml_support import loaded, saved
        cls.folder = class_folder(cls, cls.PREFIX)
        decks = cls.decks(cls.folder)
        cls.thumbnails, cls.packages = {}, {}
        paths = []
        for name, path in decks.items():
            with open(path, "rb") as source:
                data = source.read()
            cls.packages[name] = data, saved(loaded(data))
            paths.append(os.path.join(cls.folder, name + "-again.pptx"))
            with open(paths[-1], "wb") as out:
                out.write(cls.packages[name][1])
        # velmora draws the slides while LibreOffice draws the decks
        with concurrent.futures.ThreadPoolExecutor(1) as pool:
            drawn = pool.submit(convert, *decks.values(), *paths, folder=cls.folder)
            for name, (data, _) in cls.packages.items():
                deck = loaded(data)
                cls.thumbnails[name] = [thumbnail_pixels(slide) for slide in deck.dudeze]
                del deck
            drawn.result()


def written_decks(makers, folder):
    """Writes the package each of `makers` (name: (maker of its bytes, ...)) builds as `name`.pptx in `folder`;
    {name: its path}, as a ResavedDecksTestCase's `decks` gives it."""
    paths = {}
    for name, (make, *_) in makers.items():
        paths[name] = os.path.join(folder, name + ".pptx")
        with open(paths[name], "wb") as out:
            out.write(make())
    return paths


class WrittenDecksTestCase(ResavedDecksTestCase):
    """The resave checks over the packages of `CONSTRUCTS` (name: (maker of its bytes, ...)), written as made."""
    CONSTRUCTS = {}

    @classmethod
    def decks(cls, folder):
        return written_decks(cls.CONSTRUCTS, folder)


def add_kept_cases(suite, makers, kept_why=None):
    """Adds to `suite` a test for each of `makers` (name: maker of a package's bytes) that the package loaded and
    saved back with no change keeps its every part, element and attribute, part name and relationship id; those
    `kept_why` names (name -> why) expected failures."""
    from pptx_dml_support import loaded, saved

    def case(name, make):
        def test(self):
            import resave_support
            original = make()
            resave_support.assert_kept(self, original, saved(loaded(original)))
        test.__name__ = "test_%s_comes_back_whole" % name
        return unittest.expectedFailure(test) if name in (kept_why or {}) else test

    for name, make in makers.items():
        test = case(name, make)
        setattr(suite, test.__name__, test)


def add_resave_cases(suite, pages, kept_why=None, resave_apart=None, drawn_apart=None, excepted=LIBREOFFICE_IDS,
                     excepted_in=None, kept=True):
    """Adds to `suite` (a ResaveChecks) the checks of each deck of `pages`
    (name: its number of pages): kept whole (unless not `kept`: a suite of
    its own checks it), the same words, and each page's re-save and
    velmora's picture; those a dict of why (deck -> why, or (deck, page) ->
    why) names are expected failures. A re-save may change what `excepted`
    names and, in a deck of `excepted_in` (deck -> pairs), what that names
    too."""
    def case(name, check, why, *args, title):
        def test(self):
            getattr(self, check + "_case")(name, *args)
        test.__name__ = "test_%s_%s" % (re.sub(r"\W", "_", name), title)
        return unittest.expectedFailure(test) if why else test

    kept_why, resave_apart, drawn_apart = kept_why or {}, resave_apart or {}, drawn_apart or {}
    for name, count in pages.items():
        tests = [case(name, "kept", kept_why.get(name), list(excepted) + list((excepted_in or {}).get(name, ())),
                      title="resave_keeps_every_element_and_attribute")] if kept else []
        tests.append(case(name, "words", None, title="the_same_words_on_every_page_of_the_resave"))
        for page in range(1, count + 1):
            tests += [case(name, "resave_page", resave_apart.get((name, page)), page,
                           title="page_%d_libreoffice_draws_the_resave_alike" % page),
                      case(name, "thumbnail_page", drawn_apart.get((name, page)), page,
                           title="page_%d_velmora_draws_the_original_as_libreoffice" % page)]
        for test in tests:
            setattr(suite, test.__name__, test)


def add_written_suites(namespace, constructs, prefix, kept_why=None, resave_apart=None, drawn_apart=None):
    """Gives a suite module (its `namespace`) over written decks (`constructs`: name -> (maker of its package's
    bytes, its number of pages)) a case per deck in its KeptTest (a class made here unless the module has one)
    that the deck comes back whole, and a DrawnTest of LibreOffice's pictures of each original and its re-save
    beside velmora's thumbnails of the original, its folder named from `prefix`; the dicts of why as
    add_kept_cases and add_resave_cases take them."""
    def made(name, bases, body):
        body.update(__module__=namespace["__name__"], __qualname__=name)
        return type(name, bases, body)

    kept = namespace.get("KeptTest") or made("KeptTest", (velmora_support.LiveHandlesTestCase,), {
        "__doc__": "Each deck loaded and saved back with no change keeps its every part, element and attribute."})
    add_kept_cases(kept, {name: make for name, (make, _) in constructs.items()}, kept_why)
    drawn = made("DrawnTest", (WrittenDecksTestCase,), {
        "__doc__": "LibreOffice's pictures of each original and its re-save, beside velmora's thumbnails of the "
                   "original.", "PREFIX": prefix, "CONSTRUCTS": constructs})
    add_resave_cases(drawn, {name: pages for name, (_, pages) in constructs.items()}, resave_apart=resave_apart,
                     drawn_apart=drawn_apart, excepted=(), kept=False)
    namespace["KeptTest"] = kept
    namespace["DrawnTest"] = unittest.skipUnless(DRAWN, DRAWN_WHY)(drawn)
