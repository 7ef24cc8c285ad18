"""Warped text (a text frame's preset text warp, as PowerPoint's WordArt and
LibreOffice's fontwork write it) on slide pictures: the words' ink fitted to
the warp, each warp's shape seen in where the ink stands across the text
(an arch's ends below its middle, a wave's top rising and falling, a slant's
foot climbing), and the words still found in a PDF; a spaced run (as
LibreOffice writes fontwork's) shows its ligatures whole."""
import io
import os
import re
import subprocess
import tempfile
import unittest
import zipfile

import fodp_support as fodp
import office_support
import velmora_support
from pptx_dml_support import loaded
from pptx_foreign_support import package, solid, xfrm
from test_dudeze_bullets_drawn import POPPLER, thumbnail
from velmora import dudeze
from velmora.dudeze import export

W, H = 200, 100  # each warped text's box, points (a pixel each in the pictures)
WORDS = "WARPEDTEXT"  # capitals without gaps: every band across the text holds ink from its top to its foot


def warped(shape_id, at, prst, adjustments="", align="ctr", words=WORDS, sp_pr="<a:noFill/>", turn=""):
    """A text box of `words` (a paragraph, or a tuple of paragraphs: each its words at 18 points or a tuple
    of runs, (words, size in points) pairs) warped by `prst`, its shape properties `sp_pr`, its a:xfrm's
    `turn` attributes."""
    gds = "".join('<a:gd name="%s" fmla="val %d"/>' % pair for pair in adjustments)
    paragraphs = "".join('<a:p><a:pPr algn="%s"/>%s</a:p>' % (align, "".join(
        '<a:r><a:rPr lang="en-US" sz="%d">%s<a:latin typeface="DejaVu Sans"/></a:rPr><a:t>%s</a:t></a:r>'
        % (size * 100, solid("000000"), text) for text, size in (((each, 18),) if isinstance(each, str) else each)))
        for each in ((words,) if isinstance(words, str) else words))
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Warp %d"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr>'
            '%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>%s</p:spPr><p:txBody><a:bodyPr wrap="none" '
            'lIns="0" tIns="0" rIns="0" bIns="0" anchor="ctr"><a:prstTxWarp prst="%s"><a:avLst>%s</a:avLst>'
            '</a:prstTxWarp><a:noAutofit/></a:bodyPr><a:lstStyle/>%s</p:txBody></p:sp>'
            % (shape_id, shape_id, xfrm(*at, W, H).replace("<a:xfrm", "<a:xfrm" + turn, 1), sp_pr, prst, gds,
               paragraphs))


class Ink:
    """The dark pixels of a picture about a box: their bounds and, across
    their width in ten bands, each band's top and foot."""

    def __init__(self, picture, box, around=25):
        width, height, data = picture
        x0, y0 = box
        self.points = [(x, y) for y in range(max(0, y0 - around), min(height, y0 + H + around))
                       for x in range(max(0, x0 - around), min(width, x0 + W + around))
                       if max(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) < 100]
        xs, ys = [p[0] for p in self.points] or [0], [p[1] for p in self.points] or [0]
        self.left, self.top, self.right, self.bottom = min(xs), min(ys), max(xs) + 1, max(ys) + 1
        self.width, self.height = self.right - self.left, self.bottom - self.top
        self.bands = [[] for _ in range(10)]
        for x, y in self.points:
            self.bands[min(9, (x - self.left) * 10 // max(1, self.width))].append(y)

    def top_of(self, band):
        return min(self.bands[band])

    def foot_of(self, band):
        return max(self.bands[band]) + 1

    def tall(self, band):
        return self.foot_of(band) - self.top_of(band)

    def middle_of(self, band):
        return (self.top_of(band) + self.foot_of(band)) / 2

    def share_about_ellipse(self, x, y, inner, outer):
        """The share of the ink between `inner` and `outer` times the box's ellipse."""
        def reach(p):
            return (((p[0] + 0.5 - x - W / 2) / (W / 2)) ** 2 + ((p[1] + 0.5 - y - H / 2) / (H / 2)) ** 2) ** 0.5
        return sum(inner <= reach(p) <= outer for p in self.points) / len(self.points)


# (preset, adjustments, what its ink shows: a check of the Ink against its box's corner)
CASES = [
    ("textNoShape", (), "drawn at its size",
     lambda i, x, y: i.height < 0.3 * H and i.width < 0.8 * W),
    ("textPlain", (("adj", 50000),), "stretched over its box",
     lambda i, x, y: abs(i.left - x) <= 3 and abs(i.right - x - W) <= 3 and abs(i.top - y) <= 3
     and abs(i.bottom - y - H) <= 3),
    ("textArchUp", (("adj", 10800000),), "at its size, its ends below its middle, across the box's ellipse",
     lambda i, x, y: i.middle_of(0) > i.middle_of(5) + 0.06 * H and i.middle_of(9) > i.middle_of(4) + 0.06 * H
     and i.top < y < i.top_of(5) + 0.1 * H < i.foot_of(5) and i.share_about_ellipse(x, y, 0.85, 1.2) > 0.95
     and i.height < 0.3 * H),
    ("textArchDown", (("adj", 0),), "at its size, its ends above its middle, across the box's ellipse",
     lambda i, x, y: i.middle_of(0) < i.middle_of(5) - 0.06 * H and i.middle_of(9) < i.middle_of(4) - 0.06 * H
     and i.top_of(5) < y + H < i.foot_of(5) and i.share_about_ellipse(x, y, 0.8, 1.2) > 0.95 and i.height < 0.3 * H),
    ("textCircle", (("adj", 10800000),), "round the box's ellipse, half its way on",
     lambda i, x, y: i.share_about_ellipse(x, y, 0.8, 1.6) > 0.95 and i.left > x + W / 2
     and i.top < y + H / 2 < i.bottom),
    ("textWave1", (("adj1", 20000), ("adj2", 0)), "its top high at a fifth of its width, low at four fifths",
     lambda i, x, y: i.top_of(8) - i.top_of(1) > 0.2 * H and i.foot_of(8) - i.foot_of(1) > 0.2 * H),
    ("textWave2", (("adj1", 20000), ("adj2", 0)), "its top low at a fifth of its width, high at four fifths",
     lambda i, x, y: i.top_of(1) - i.top_of(8) > 0.2 * H and i.foot_of(1) - i.foot_of(8) > 0.2 * H),
    ("textDoubleWave1", (("adj1", 10000), ("adj2", 0)), "its top rising and falling twice",
     lambda i, x, y: i.top_of(3) - i.top_of(1) > 0.08 * H and i.top_of(3) - i.top_of(6) > 0.08 * H),
    ("textInflate", (("adj", 18750),), "taller in its middle than at its ends",
     lambda i, x, y: i.tall(5) > 1.25 * i.tall(0) and i.tall(4) > 1.25 * i.tall(9)),
    ("textDeflate", (("adj", 30000),), "shorter in its middle than at its ends",
     lambda i, x, y: i.tall(5) < 0.7 * i.tall(0) and i.tall(4) < 0.7 * i.tall(9)),
    ("textSlantUp", (("adj", 40000),), "climbing: its foot and top higher on the right, as tall",
     lambda i, x, y: i.foot_of(0) - i.foot_of(9) > 0.3 * H and i.top_of(0) - i.top_of(9) > 0.3 * H
     and abs(i.tall(0) - i.tall(9)) < 0.15 * H),
    ("textSlantDown", (("adj", 40000),), "falling: its foot and top lower on the right, as tall",
     lambda i, x, y: i.foot_of(9) - i.foot_of(0) > 0.3 * H and i.top_of(9) - i.top_of(0) > 0.3 * H),
    ("textTriangle", (("adj", 50000),), "peaked in the middle, its foot flat",
     lambda i, x, y: i.top_of(0) - i.top_of(5) > 0.3 * H and abs(i.foot_of(0) - i.foot_of(5)) < 0.06 * H),
    ("textChevron", (("adj", 25000),), "top and foot peaked in the middle",
     lambda i, x, y: i.top_of(0) - i.top_of(5) > 0.15 * H and i.foot_of(0) - i.foot_of(5) > 0.15 * H),
    ("textFadeRight", (("adj", 33333),), "shrinking to its right",
     lambda i, x, y: i.tall(9) < 0.6 * i.tall(0) and i.middle_of(0) - i.middle_of(9) < 0.1 * H),
    ("textCanUp", (("adj", 80000),), "top and foot bowed up",
     lambda i, x, y: i.top_of(0) - i.top_of(5) > 0.05 * H and i.foot_of(0) - i.foot_of(5) > 0.1 * H),
    ("textCurveUp", (("adj", 45977),), "its top rising to its right, its foot bowed down",
     lambda i, x, y: i.top_of(0) - i.top_of(9) > 0.3 * H and i.foot_of(5) - i.foot_of(0) > 0.1 * H
     and i.foot_of(5) - i.foot_of(9) > 0.1 * H),
    ("textStop", (("adj", 25000),), "cut at its corners: shorter at its ends than in its middle",
     lambda i, x, y: i.tall(0) < 0.75 * i.tall(5) and i.tall(9) < 0.75 * i.tall(4)),
    ("textArchUpPour", (("adj1", 10800000), ("adj2", 50000)),
     "poured between the top halves of the box's ellipse and the ellipse half its size",
     lambda i, x, y: i.share_about_ellipse(x, y, 0.45, 1.04) > 0.97 and i.top_of(5) - y < 4
     and i.foot_of(5) > y + 0.2 * H and i.middle_of(0) > i.middle_of(5) + 0.15 * H and i.bottom < y + H / 2 + 3),
    ("textArchDownPour", (("adj1", 0), ("adj2", 50000)), "poured between the two ellipses' bottom halves",
     lambda i, x, y: i.share_about_ellipse(x, y, 0.45, 1.04) > 0.97 and i.foot_of(5) > y + H - 4
     and i.top_of(5) < y + 0.8 * H and i.middle_of(0) < i.middle_of(5) - 0.15 * H and i.top > y + H / 2 - 3),
    ("textCirclePour", (("adj1", 10800000), ("adj2", 50000)), "poured round the ring between the two ellipses",
     lambda i, x, y: i.share_about_ellipse(x, y, 0.45, 1.04) > 0.97 and i.left < x + 3 and i.right > x + W - 3
     and i.top < y + 3 and i.bottom > y + H - 3),
    ("textButtonPour", (("adj1", 10800000), ("adj2", 50000)), "one line: poured in the top arcs' band",
     lambda i, x, y: i.share_about_ellipse(x, y, 0.45, 1.04) > 0.97 and i.top_of(5) - y < 4
     and i.middle_of(0) > i.middle_of(5) + 0.15 * H and i.bottom < y + H / 2 + 3),
    ("textRingInside", (("adj", 60000),), "round a ring filling its box, front and back across its middle",
     lambda i, x, y: i.top_of(5) - y < 3 and i.foot_of(5) > y + H - 3 and i.left < x + 3 and i.right > x + W - 3),
    ("textRingOutside", (("adj", 60000),), "round a ring filling its box, front and back across its middle",
     lambda i, x, y: i.top_of(5) - y < 3 and i.foot_of(5) > y + H - 3 and i.left < x + 3 and i.right > x + W - 3),
    ("textDeflateInflate", (("adj", 35000),), "one line: in the upper band, its foot bowed up",
     lambda i, x, y: i.top_of(0) - y < 3 and i.foot_of(0) > y + 0.4 * H and i.foot_of(0) - i.foot_of(5) > 0.1 * H
     and i.bottom < y + H / 2),
    ("textDeflateInflateDeflate", (("adj", 25000),), "one line: in the top band, its foot bowed up",
     lambda i, x, y: i.top_of(0) - y < 3 and i.foot_of(0) > y + 0.27 * H and i.foot_of(0) - i.foot_of(5) > 0.03 * H
     and i.bottom < y + 0.32 * H),
]
PLACES = [(20 + 250 * (n % 3), 30 + 180 * (n // 3)) for n in range(9)]


def warp_deck():
    """The cases, nine a slide, in boxes at PLACES."""
    slides = []
    for first in range(0, len(CASES), len(PLACES)):
        slides.append((1, "".join(warped(2 + n, PLACES[n], prst, adjustments)
                                  for n, (prst, adjustments, _, _) in enumerate(CASES[first:first + len(PLACES)]))))
    return package(slides)


class WarpedTextDrawnTest(velmora_support.LiveHandlesTestCase):
    def test_each_warp_fits_the_ink_to_its_shape(self):
        deck = loaded(warp_deck())
        pictures = [thumbnail(slide) for slide in deck.dudeze]
        for n, (prst, adjustments, shows, check) in enumerate(CASES):
            at = PLACES[n % len(PLACES)]
            ink = Ink(pictures[n // len(PLACES)], at)
            with self.subTest(prst, shows=shows):
                self.assertTrue(ink.points)
                self.assertTrue(check(ink, *at), [(ink.top_of(b), ink.foot_of(b)) for b in range(10)
                                                  if ink.bands[b]] + [(ink.left, ink.top, ink.right, ink.bottom)])

    def test_a_warp_set_through_the_api_draws_with_its_defaults(self):
        deck = loaded(package([(1, warped(2, (20, 20), "textNoShape"))]))
        deck.dudeze[0].shapes[0].text_frame.text_frame_format.transform = dudeze.TextShapeType.SLANT_UP
        ink = Ink(thumbnail(deck.dudeze[0]), (20, 20))
        # the default climbs by more than half the box across the text (a tenth of its width in from each end)
        self.assertGreater(ink.foot_of(0) - ink.foot_of(9), 0.45 * H)

    @unittest.skipUnless(POPPLER, "poppler-utils is not installed")
    def test_warped_words_stay_text_in_a_pdf(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "deck.pdf")
            loaded(package([(1, warped(2, (20, 20), "textArchUp", words="Arched words")
                             + warped(3, (260, 20), "textWave1", words="Waved words"))])).save(path,
                                                                                              export.SaveFormat.PDF)
            self.assertEqual(office_support.page_words(path), [sorted(["Arched", "words", "Waved", "words"])])
            picture = office_support.page_pixels(path, 1, 72)
        # drawn warped: the wave's ink stretched over its box's height
        self.assertGreater(Ink(picture, (260, 20)).height, 0.8 * H)


# Warps away from their defaults: (preset, adjustments). LibreOffice draws each as the fontwork of its
# kind, the adjustment its modifier (unpinned), a one-path warp's line with its font's middle on the path.
ADJUSTED = [
    ("textDeflateInflate", (("adj", 20000),)), ("textDeflateInflate", (("adj", 80000),)),
    ("textDeflateInflateDeflate", (("adj", 40000),)), ("textInflate", (("adj", 40000),)),
    ("textDeflateBottom", (("adj", 70000),)), ("textSlantDown", (("adj", 20000),)),
    ("textTriangle", (("adj", 80000),)), ("textCascadeDown", (("adj", 70000),)), ("textPlain", (("adj", 25000),)),
    ("textArchUp", (("adj", 8100000),)), ("textArchUp", (("adj", 600000),)), ("textArchDown", (("adj", 2700000),)),
    ("textCircle", (("adj", 5400000),)), ("textButton", (("adj", 8100000),)),
    # the pours' angle taken on each ellipse as its parametric angle, the inner ellipse their second
    ("textArchUpPour", (("adj1", 8100000), ("adj2", 30000))), ("textArchUpPour", (("adj1", 13500000), ("adj2", 70000))),
    ("textArchDownPour", (("adj1", 2700000), ("adj2", 50000))),
    ("textArchDownPour", (("adj1", 18900000), ("adj2", 70000))),  # past a half turn: turning through the foot
    ("textCirclePour", (("adj1", 3600000), ("adj2", 40000))), ("textButtonPour", (("adj1", 8100000), ("adj2", 50000))),
    ("textRingInside", (("adj", 30000),)), ("textRingOutside", (("adj", 40000),)),
]


def adjusted_deck():
    return package([(1, "".join(warped(2 + n, PLACES[n], prst, adjustments)
                                for n, (prst, adjustments) in enumerate(ADJUSTED[first:first + len(PLACES)])))
                    for first in range(0, len(ADJUSTED), len(PLACES))])


def kept_warps(data):
    """Each shape's (warp preset, adjustments) in the slides of a PPTX's bytes, in order."""
    with zipfile.ZipFile(io.BytesIO(data)) as archive:
        slides = sorted((name for name in archive.namelist() if re.fullmatch(r"ppt/slides/slide\d+\.xml", name)),
                        key=lambda name: int(re.findall(r"\d+", name)[0]))
        return [(prst, tuple((name, int(value)) for name, value in
                             re.findall(r'<a:gd name="(\w+)" fmla="val (-?\d+)"/>', gds)))
                for name in slides for prst, gds in
                re.findall(r'<a:prstTxWarp prst="(\w+)"(?:/>|><a:avLst/>|><a:avLst>(.*?)</a:avLst>)',
                           archive.read(name).decode())]


def office_pages(data, pages=1):
    """LibreOffice's pictures (a pixel a point) of the first `pages` slides of a PPTX's bytes."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "deck.pptx")
        with open(path, "wb") as out:
            out.write(data)
        pdf, = office_support.convert(path)
        return [office_support.page_pixels(pdf, page + 1, 72) for page in range(pages)]


def apart(these, those):
    """How many of the pixels `these` have none of `those` within a pixel."""
    return sum(not any((px + dx, py + dy) in those for dx in (-1, 0, 1) for dy in (-1, 0, 1)) for px, py in these)


def band_offsets(mine, office):
    """How far apart two Inks' tops and feet stand in each of the ten bands both have."""
    return [max(abs(mine.top_of(b) - office.top_of(b)), abs(mine.foot_of(b) - office.foot_of(b)))
            for b in range(10) if office.bands[b] and mine.bands[b]]


def check_drawn_as_libreoffice(test, data, cases, places=PLACES, around=25):
    """For each of `cases`, at `places` on the one slide of a PPTX's bytes: across ten bands of its text's
    width, the ink's top and foot within 4 points of LibreOffice's."""
    theirs, = office_pages(data)
    ours = thumbnail(loaded(data).dudeze[0])
    for case, at in zip(cases, places):
        mine, office = Ink(ours, at, around), Ink(theirs, at, around)
        with test.subTest(case):
            test.assertTrue(office.points)
            off = band_offsets(mine, office)
            test.assertLessEqual(max(off), 4, off)


def check_ink_alike(test, cases, share):
    """For each of `cases` ((preset, adjustments, words[, a:xfrm attributes])), one a slide: the ink with none
    of LibreOffice's within a pixel and LibreOffice's with none of velmora's at most `share` of LibreOffice's."""
    data = package([(1, warped(2, (260, 220), *case[:2], words=case[2], turn=case[3] if len(case) > 3 else ""))
                    for case in cases])
    theirs = office_pages(data, len(cases))
    deck = loaded(data)
    ours = [thumbnail(slide) for slide in deck.dudeze]
    for case, mine, office in zip(cases, ours, theirs):
        mine, office = set(Ink(mine, (260, 220), 60).points), set(Ink(office, (260, 220), 60).points)
        with test.subTest(case):
            test.assertTrue(office)
            test.assertLessEqual(apart(mine, office) + apart(office, mine), share * len(office))


def check_kept(test, data):
    """A PPTX's bytes saved as PPTX and as ODP, read back and saved as PPTX: each warp and its values kept (a
    warp given none reads back from fontwork, which always has its modifiers, at its kind's)."""
    for kind in (export.SaveFormat.PPTX, export.SaveFormat.ODP):
        with test.subTest(kind=kind):
            stream = io.BytesIO()
            loaded(data).save(stream, kind)
            again = dudeze.Presentation(io.BytesIO(stream.getvalue()))
            pptx = io.BytesIO()
            again.save(pptx, export.SaveFormat.PPTX)
            kept = kept_warps(pptx.getvalue())
            test.assertEqual([prst for prst, _ in kept], [prst for prst, _ in kept_warps(data)])
            test.assertEqual([values for (_, values), (_, given) in zip(kept, kept_warps(data))
                              if given or kind == export.SaveFormat.PPTX],
                             [given for _, given in kept_warps(data) if given or kind == export.SaveFormat.PPTX])


class AdjustedWarpsTest(velmora_support.LiveHandlesTestCase):
    """Warps at adjustments other than their defaults drawn as LibreOffice draws the same deck, and kept."""

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_drawn_as_libreoffice_draws_them(self):
        # across ten bands of each text's width, the ink's top and foot within 4 points of LibreOffice's
        data = adjusted_deck()
        theirs = office_pages(data, (len(ADJUSTED) + len(PLACES) - 1) // len(PLACES))
        deck = loaded(data)
        ours = [thumbnail(slide) for slide in deck.dudeze]
        for n, (prst, adjustments) in enumerate(ADJUSTED):
            at = PLACES[n % len(PLACES)]
            mine, office = Ink(ours[n // len(PLACES)], at), Ink(theirs[n // len(PLACES)], at)
            with self.subTest(prst, adjustments=adjustments):
                self.assertTrue(office.points)
                self.assertTrue(all(mine.bands[b] for b in range(10) if office.bands[b]))
                off = band_offsets(mine, office)
                self.assertLessEqual(max(off), 4, off)

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_paired_paths_taken_by_length(self):
        # between paired paths a point at a share of the ink's width stands at that share of each path's
        # length, as LibreOffice maps fontwork: its glyphs within a pixel of LibreOffice's but for 2 %
        check_ink_alike(self, [("textInflate", (("adj", 40000),), WORDS), ("textDeflateBottom", (("adj", 70000),), WORDS),
                               ("textInflateBottom", (), WORDS), ("textInflateTop", (), WORDS),
                               ("textCurveUp", (), WORDS, ' flipV="1"'), ("textCurveUp", (), WORDS, ' flipH="1" flipV="1"')],
                        0.02)

    def test_a_resave_keeps_each_warp_and_its_values(self):
        data = adjusted_deck()
        self.assertEqual(kept_warps(data), [(prst, tuple(a)) for prst, a in ADJUSTED])
        check_kept(self, data)


# Warps read without adjustments (an empty a:avLst, as PowerPoint writes an untouched WordArt's), whose
# defaults LibreOffice's fontwork kinds draw otherwise than the standard's: drawn at LibreOffice's.
UNADJUSTED = ["textWave1", "textWave2", "textInflateBottom", "textInflateTop", "textSlantDown", "textStop",
              "textCirclePour", "textDeflateInflate"]


class UnadjustedWarpsTest(velmora_support.LiveHandlesTestCase):
    """Warps without adjustments drawn at LibreOffice's defaults for their kinds, and written without any."""

    @staticmethod
    def deck():
        return package([(1, "".join(warped(2 + n, at, prst) for n, (prst, at) in enumerate(zip(UNADJUSTED, PLACES))))])

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_drawn_as_libreoffice_draws_them(self):
        check_drawn_as_libreoffice(self, self.deck(), UNADJUSTED)

    def test_a_resave_gives_them_none(self):
        stream = io.BytesIO()
        loaded(self.deck()).save(stream, export.SaveFormat.PPTX)
        self.assertEqual(kept_warps(stream.getvalue()), [(prst, ()) for prst in UNADJUSTED])


# Fontwork of a flat ODP document: (its kind, its modifiers) for the case of the warp it reads as.
FONTWORK = {"textWave1": ("fontwork-wave", "4320"), "textInflate": ("fontwork-inflate", "4050"),
            "textTriangle": ("fontwork-triangle-up", "10800"), "textSlantUp": ("fontwork-slant-up", "8640"),
            "textArchUpPour": ("fontwork-arch-up-pour", "180"), "textRingInside": ("mso-spt142", "12960")}


def fontwork_document():
    """The FONTWORK cases in boxes at PLACES, their words black, as LibreOffice writes fontwork (its
    text scaled to its path)."""
    styles = fodp.page_style(fodp.graphic_style(
        "black", 'draw:fill="solid" draw:fill-color="#000000" draw:stroke="none" draw:textarea-vertical-align="middle"',
        'fo:text-align="center"', 'style:font-name="DejaVu Sans" fo:font-size="18pt"'))
    cm = 2.54 / 72
    shapes = "".join(fodp.fontwork(kind, (x * cm, y * cm, W * cm, H * cm), "black", WORDS, modifiers, scale="path")
                     for (kind, modifiers), (x, y) in zip(FONTWORK.values(), PLACES))
    return fodp.document([fodp.page(1, shapes)], styles)


class FontworkDrawnTest(velmora_support.LiveHandlesTestCase):
    """Fontwork read from OpenDocument drawn as its warp, and as LibreOffice draws the PPTX written of it."""

    def check(self, picture):
        cases = {prst: check for prst, _, _, check in CASES}
        for prst, at in zip(FONTWORK, PLACES):
            ink = Ink(picture, at)
            with self.subTest(prst):
                self.assertTrue(ink.points)
                self.assertTrue(cases[prst](ink, *at), [(ink.top_of(b), ink.foot_of(b)) for b in range(10)
                                                        if ink.bands[b]] + [(ink.left, ink.top, ink.right, ink.bottom)])

    def test_fontwork_drawn_warped(self):
        deck = dudeze.Presentation(io.BytesIO(fontwork_document().encode()))
        self.check(thumbnail(deck.dudeze[0]))

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_libreoffice_draws_the_pptx_and_odp_written_warped(self):
        deck = dudeze.Presentation(io.BytesIO(fontwork_document().encode()))
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, "fontwork." + suffix) for suffix in ("pptx", "odp")]
            for path, kind in zip(paths, (export.SaveFormat.PPTX, export.SaveFormat.ODP)):
                deck.save(path, kind)
            pdfs = [office_support.convert(path, folder=os.path.join(folder, suffix))[0]
                    for path, suffix in zip(paths, ("pptx", "odp"))]
            for pdf in pdfs:
                with self.subTest(os.path.basename(os.path.dirname(pdf))):
                    self.check(office_support.page_pixels(pdf, 1, 72))
            with self.subTest("the ODP read back"):
                self.check(thumbnail(dudeze.Presentation(paths[1]).dudeze[0]))


# Fontwork set on its paths otherwise than LibreOffice's defaults for its kind: (kind, modifiers, mode,
# scale, same letter heights). Scaled to its shape, text between two paths keeps its own width; scaled
# to its path, text on one path is scaled to the path's length.
TEXT_PATHS = [("fontwork-wave", "4320", "path", "shape", False), ("fontwork-inflate", "4050", "shape", "shape", True),
              ("fontwork-arch-up-curve", "180", "normal", "path", False),
              ("fontwork-arch-up-curve", "135", "path", "shape", True), ("fontwork-triangle-up", "16200", "normal", "path", False)]


def text_path_document():
    """The TEXT_PATHS cases in boxes at PLACES, their text areas centred, as LibreOffice writes fontwork."""
    styles = fodp.page_style(fodp.graphic_style(
        "black", 'draw:fill="solid" draw:fill-color="#000000" draw:stroke="none" draw:textarea-vertical-align="middle" '
        'draw:textarea-horizontal-align="center"', 'fo:text-align="center"',
        'style:font-name="DejaVu Sans" fo:font-size="18pt"'))
    cm = 2.54 / 72
    shapes = "".join(fodp.fontwork(kind, (x * cm, y * cm, W * cm, H * cm), "black", WORDS, modifiers, scale=scale,
                                   mode=mode, same_heights=same)
                     for (kind, modifiers, mode, scale, same), (x, y) in zip(TEXT_PATHS, PLACES))
    return fodp.document([fodp.page(1, shapes)], styles)


def text_paths(odp):
    """Each fontwork shape's (kind, modifiers, mode, scale, same letter heights) in an ODP's bytes."""
    with zipfile.ZipFile(io.BytesIO(odp)) as archive:
        content = archive.read("content.xml").decode()
    return [(kind, modifiers, attributes["text-path-mode"], attributes["text-path-scale"],
             attributes["text-path-same-letter-heights"] == "true")
            for kind, modifiers, attributes in
            ((re.search(r'draw:type="([^"]*)"', g).group(1), (re.search(r'draw:modifiers="([^"]*)"', g) or [0, ""])[1],
              dict(re.findall(r'draw:(text-path[\w-]*)="([^"]*)"', g)))
             for g in re.findall(r"<draw:enhanced-geometry [^>]*>", content)) if attributes.get("text-path") == "true"]


class FontworkTextPathTest(velmora_support.LiveHandlesTestCase):
    """Fontwork's text path mode, scale and same letter heights read, drawn as LibreOffice draws them and
    written back."""

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_drawn_as_libreoffice_draws_them(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "paths.fodp")
            with open(path, "w") as out:
                out.write(text_path_document())
            theirs = office_support.page_pixels(office_support.convert(path)[0], 1, 72)
        deck = dudeze.Presentation(io.BytesIO(text_path_document().encode()))
        ours = thumbnail(deck.dudeze[0])
        for case, at in zip(TEXT_PATHS, PLACES):
            mine, office = Ink(ours, at), Ink(theirs, at)
            with self.subTest(case):
                self.assertTrue(office.points)
                # its ink's bounds and, across ten bands of its width, its top and foot within 4 points
                self.assertLessEqual(max(abs(a - b) for a, b in zip((mine.left, mine.top, mine.right, mine.bottom),
                                                                    (office.left, office.top, office.right,
                                                                     office.bottom))), 4)
                off = band_offsets(mine, office)
                self.assertLessEqual(max(off), 4, off)

    def test_written_back(self):
        deck = dudeze.Presentation(io.BytesIO(text_path_document().encode()))
        stream = io.BytesIO()
        deck.save(stream, export.SaveFormat.ODP)
        self.assertEqual(text_paths(stream.getvalue()), TEXT_PATHS)


# Fontwork whose style aligns no text area: (kind, modifiers, text path scale, mode, its paragraphs' own
# alignment). LibreOffice sets its text at the paths' start whatever its paragraphs say.
UNALIGNED = [("fontwork-arch-up-curve", "180", "shape", "path", "center"),
             ("fontwork-arch-down-curve", "0", "shape", "path", "end"),
             ("fontwork-circle-curve", "-179", "shape", "path", None),
             ("fontwork-inflate", "4050", "shape", "shape", "end"),
             ("fontwork-slant-up", "8640", "shape", "shape", "center")]


def unaligned_document():
    """The UNALIGNED cases in boxes at PLACES, their words black, each its own style; "WARP" is short
    enough that a text at its own width shows where it is set."""
    cm = 2.54 / 72
    styles, shapes = "", ""
    for n, ((kind, modifiers, scale, mode, own), (x, y)) in enumerate(zip(UNALIGNED, PLACES)):
        styles += fodp.graphic_style(
            "u%d" % n, 'draw:fill="solid" draw:fill-color="#000000" draw:stroke="none" '
            'draw:textarea-vertical-align="middle"', 'fo:text-align="%s"' % own if own else "",
            'style:font-name="DejaVu Sans" fo:font-size="18pt"')
        shapes += fodp.fontwork(kind, (x * cm, y * cm, W * cm, H * cm), "u%d" % n, "WARP", modifiers, scale=scale,
                                mode=mode)
    return fodp.document([fodp.page(1, shapes)], fodp.page_style(styles))


def area_alignments(odp):
    """Each fontwork shape's text-area alignment (None: none) in an ODP's bytes, by its style."""
    with zipfile.ZipFile(io.BytesIO(odp)) as archive:
        content = archive.read("content.xml").decode()
    styles = dict(re.findall(r'<style:style style:name="([^"]*)"[^>]*><style:graphic-properties ([^>]*)>', content))
    return [(re.search(r'draw:textarea-horizontal-align="([^"]*)"', styles.get(name, "")) or [None, None])[1]
            for name, rest in re.findall(r'<draw:custom-shape draw:style-name="([^"]*)"(.*?)</draw:custom-shape>',
                                         content, re.S) if 'draw:text-path="true"' in rest]


class UnalignedFontworkTest(velmora_support.LiveHandlesTestCase):
    """Fontwork without a text-area alignment set at its paths' start as LibreOffice sets it, and written
    back without one."""

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_drawn_as_libreoffice_draws_it_and_its_resave(self):
        # the words' ink within 4 points of LibreOffice's, of the document and of the ODP written of it
        deck = dudeze.Presentation(io.BytesIO(unaligned_document().encode()))
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, name) for name in ("unaligned.fodp", "written.odp")]
            with open(paths[0], "w") as out:
                out.write(unaligned_document())
            deck.save(paths[1], export.SaveFormat.ODP)
            drawn = [office_support.page_pixels(pdf, 1, 72) for pdf in office_support.convert(*paths, folder=folder)]
        ours = thumbnail(deck.dudeze[0])
        for case, at in zip(UNALIGNED, PLACES):
            mine = Ink(ours, at)
            for name, theirs in zip(("document", "written"), drawn):
                office = Ink(theirs, at)
                with self.subTest(case, drawn=name):
                    self.assertTrue(office.points)
                    self.assertLessEqual(max(abs(a - b) for a, b in zip(
                        (mine.left, mine.top, mine.right, mine.bottom),
                        (office.left, office.top, office.right, office.bottom))), 4)

    def test_set_at_the_start_and_written_back_without_one(self):
        deck = dudeze.Presentation(io.BytesIO(unaligned_document().encode()))
        picture = thumbnail(deck.dudeze[0])
        for case, (x, y) in zip(UNALIGNED, PLACES):
            with self.subTest(case):
                # its own width (a quarter of the box) at the box's left
                ink = Ink(picture, (x, y))
                self.assertLess(ink.left - x, 3)
                self.assertLess(ink.right - x, 0.4 * W)
        stream = io.BytesIO()
        deck.save(stream, export.SaveFormat.ODP)
        self.assertEqual(area_alignments(stream.getvalue()), [None] * len(UNALIGNED))
        # aligned anew, the text area is written aligned
        deck.dudeze[0].shapes[0].text_frame.paragraphs[0].paragraph_format.alignment = dudeze.TextAlignment.CENTER
        stream = io.BytesIO()
        deck.save(stream, export.SaveFormat.ODP)
        self.assertEqual(area_alignments(stream.getvalue()), ["center"] + [None] * (len(UNALIGNED) - 1))


# Mirrored warps: (preset, a:xfrm attributes). LibreOffice mirrors the warped text with its shape.
MIRRORED = [("textArchUp", ' flipV="1"'), ("textSlantUp", ' flipH="1"'), ("textTriangle", ' flipV="1"'),
            ("textCircle", ' flipH="1"'), ("textArchUpPour", ' flipV="1"'), ("textCurveUp", ' flipH="1" flipV="1"'),
            ("textFadeRight", ' flipH="1"'), ("textCurveUp", ' flipV="1"')]


def mirrored_deck(turned=True):
    """The MIRRORED cases in boxes at PLACES, mirrored unless not `turned`."""
    return package([(1, "".join(warped(2 + n, PLACES[n], prst, turn=turn if turned else "")
                                for n, (prst, turn) in enumerate(MIRRORED)))])


class MirroredWarpTest(velmora_support.LiveHandlesTestCase):
    """A mirrored shape's warped text mirrored with it, as LibreOffice draws it."""

    def test_the_ink_mirrored(self):
        # the mirrored shape's ink is the plain one's mirrored across its box's middle, within a pixel (the
        # glyphs' edges rounded otherwise)
        mirrored, plain = (thumbnail(loaded(mirrored_deck(turned)).dudeze[0]) for turned in (True, False))
        for (prst, turn), (x, y) in zip(MIRRORED, PLACES):
            with self.subTest(prst, turn=turn):
                ink = set(Ink(mirrored, (x, y)).points)
                flip_h, flip_v = "flipH" in turn, "flipV" in turn
                expected = set(((2 * x + W - 1 - px) if flip_h else px, (2 * y + H - 1 - py) if flip_v else py)
                               for px, py in Ink(plain, (x, y)).points)
                self.assertTrue(expected)
                self.assertLessEqual(apart(ink, expected) + apart(expected, ink), 0.01 * len(expected))

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_drawn_as_libreoffice_draws_them(self):
        check_drawn_as_libreoffice(self, mirrored_deck(), MIRRORED)


# Warped shapes that fill, line, turn or mirror themselves: (preset, shape properties, a:xfrm attributes).
LINED = '<a:ln w="38100">%s</a:ln>' % solid("0000FF")
DRESSED = [("textWave1", solid("FFCC00") + LINED, ""), ("textWave1", "<a:noFill/>", ' rot="1800000"'),
           ("textArchUp", "<a:noFill/>" + LINED, ' flipH="1"'), ("textInflate", solid("FFCC00"), ' rot="1200000" flipV="1"')]


class DressedWarpTest(velmora_support.LiveHandlesTestCase):
    """A warped shape with a fill, a line, a turn or a mirror written to OpenDocument as fontwork keeping them
    (the fill its own beside its words' colour), and read back the same."""

    @staticmethod
    def looks(shape):
        def colour(fill_format):  # a solid fill's colour (none unless solid)
            if fill_format.fill_type == dudeze.FillType.SOLID:
                return fill_format.solid_fill_color.color.to_argb() & 0xFFFFFFFF
        return (colour(shape.fill_format), colour(shape.line_format.fill_format),
                round(shape.line_format.width, 1) if colour(shape.line_format.fill_format) else None,
                round(shape.rotation, 1), shape.frame.flip_h == dudeze.NullableBool.TRUE,
                shape.frame.flip_v == dudeze.NullableBool.TRUE, shape.text_frame.text_frame_format.transform,
                colour(shape.text_frame.paragraphs[0].portions[0].portion_format.fill_format))

    def test_written_as_fontwork_and_read_back(self):
        data = package([(1, "".join(warped(2 + n, PLACES[n], prst, sp_pr=sp_pr, turn=turn)
                                    for n, (prst, sp_pr, turn) in enumerate(DRESSED)))])
        deck = loaded(data)
        stream = io.BytesIO()
        deck.save(stream, export.SaveFormat.ODP)
        with zipfile.ZipFile(io.BytesIO(stream.getvalue())) as archive:
            content = archive.read("content.xml").decode()
        shapes = re.findall(r"<draw:custom-shape .*?</draw:custom-shape>", content, re.S)
        self.assertEqual([re.search(r'draw:type="([^"]*)"', s).group(1) for s in shapes],
                         ["fontwork-wave", "fontwork-wave", "fontwork-arch-up-curve", "fontwork-inflate"])
        self.assertTrue(all('draw:text-path="true"' in s for s in shapes))
        self.assertEqual([('draw:mirror-horizontal="true"' in s, 'draw:mirror-vertical="true"' in s,
                           "rotate" in s) for s in shapes],
                         [(False, False, False), (False, False, True), (True, False, False), (False, True, True)])
        again = dudeze.Presentation(io.BytesIO(stream.getvalue()))
        for n, (mine, read) in enumerate(zip(deck.dudeze[0].shapes, again.dudeze[0].shapes)):
            with self.subTest(DRESSED[n]):
                self.assertEqual(self.looks(read), self.looks(mine))

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_libreoffice_draws_the_fontwork_turned_and_mirrored(self):
        # LibreOffice draws the turned and mirrored fontwork written as it draws the deck: the words' ink
        # within 4 points of its bounds
        data = package([(1, "".join(warped(2 + n, PLACES[n], prst, sp_pr="<a:noFill/>", turn=turn)
                                    for n, (prst, _, turn) in enumerate(DRESSED)))])
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, name) for name in ("deck.pptx", "written.odp")]
            with open(paths[0], "wb") as out:
                out.write(data)
            loaded(data).save(paths[1], export.SaveFormat.ODP)
            drawn = [office_support.page_pixels(pdf, 1, 72)
                     for pdf in office_support.convert(*paths, folder=folder)]
        for n, at in enumerate(PLACES[:len(DRESSED)]):
            theirs, written = Ink(drawn[0], at), Ink(drawn[1], at)
            with self.subTest(DRESSED[n]):
                self.assertTrue(theirs.points)
                self.assertLessEqual(max(abs(a - b) for a, b in zip(
                    (theirs.left, theirs.top, theirs.right, theirs.bottom),
                    (written.left, written.top, written.right, written.bottom))), 4)


# Warped text of several paragraphs: (preset, adjustments, paragraphs). Along one path LibreOffice stacks the
# lines out from it, away from the box's middle, a font size apart.
SEVERAL = [("textArchUp", (), ("FIRST", "SECOND")), ("textArchUp", (), ("FIRST", "SECOND", "THIRD")),
           ("textArchDown", (), ("FIRST", "SECOND"))]
APART = [(60 + 250 * (n % 3), 80 + 250 * (n // 3)) for n in range(6)]  # room for lines stacked out of a box
# Several lines around closed paths, on a button's paths and between paired paths. Along a single path
# LibreOffice sets each glyph whole, turned to the path, and spreads a button's lines to the share of its
# path the tightest line takes of its own; between paired paths it sets the lines a font size apart, each
# moved by its alignment across the ink of them all set from their starts.
STACKED = [("textCircle", (), ("FIRST", "SECOND")), ("textCircle", (), ("FIRST", "SECOND", "THIRD")),
           ("textCircle", (("adj", 5400000),), ("FIRST", "SECOND")),
           ("textCirclePour", (), ("FIRST", "SECOND", "THIRD")),
           ("textCirclePour", (("adj1", 3600000), ("adj2", 40000)), ("FIRST", "SECOND", "THIRD")),
           ("textRingInside", (), ("FIRST", "SECOND", "THIRD")), ("textRingOutside", (), ("FIRST", "SECOND", "THIRD")),
           ("textButton", (), ("FIRST", "SECOND", "THIRD")), ("textButton", (), ("WARPEDTEXT", "SECOND", "THIRD")),
           ("textButton", (), ("SECOND", "FIRST", "THIRD")), ("textButton", (), ("FIRST", "SECOND")),
           ("textArchUp", (), ("FIRST", "SECOND", "THIRD")), ("textPlain", (), ("FIRST", "SECOND", "THIRD")),
           ("textInflate", (), ("FIRST", "SECOND", "THIRD")), ("textArchUpPour", (), ("FIRST", "SECOND", "THIRD"))]
# Runs of several sizes: LibreOffice sets fontwork in one font, all its text at its first run's size.
MIXED = [("textArchUp", (), ((("WARP", 12), ("ED", 24), ("TEXT", 18)),)),
         ("textPlain", (), ((("WARP", 12), ("ED", 24), ("TEXT", 18)),)),
         ("textWave1", (), ((("WARP", 12), ("ED", 28), ("TEXT", 18)),)),
         ("textInflate", (), ((("WARP", 12), ("ED", 24)), (("TEXT", 18),))),
         ("textArchUp", (), ((("FIRST", 12),), (("SECOND", 24),))),
         ("textCircle", (), ((("FIRST", 24),), (("SECOND", 12),))),
         ("textButton", (), ((("FIRST", 24),), (("SECOND", 12),), (("THIRD", 18),)))]


class SeveralLinesTest(velmora_support.LiveHandlesTestCase):
    """Warped text of several paragraphs set on its paths as LibreOffice sets it."""

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_drawn_as_libreoffice_draws_them(self):
        data = package([(1, "".join(warped(2 + n, at, prst, adjustments, words=words)
                                    for n, ((prst, adjustments, words), at) in enumerate(zip(SEVERAL, APART))))])
        check_drawn_as_libreoffice(self, data, SEVERAL, APART, around=50)

    def test_a_buttons_lines_each_along_its_path(self):
        # the first along the top arc, the second across the middle, the third along the foot's arc (in the
        # middle of the ink: its letters spread apart, a band may fall between two)
        ink = Ink(thumbnail(loaded(package([(1, warped(2, APART[0], "textButton", words=(
            "FIRST", "SECOND", "THIRD")))])).dudeze[0]), APART[0])
        x, y = APART[0]
        self.assertLess(min(ink.top_of(b) for b in range(3, 7)), y + 0.1 * H)
        self.assertGreater(max(ink.foot_of(b) for b in range(3, 7)), y + 0.9 * H)

    @unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
    def test_stacked_and_mixed_drawn_as_libreoffice_draws_them(self):
        # (the bands of a closed path or of letters spread apart hold parts of several)
        check_ink_alike(self, STACKED + MIXED, 0.05)

    def test_stacked_kept(self):
        check_kept(self, package([(1, "".join(warped(2 + n, APART[n % 3], *case[:2], words=case[2])
                                              for n, case in enumerate(STACKED[first:first + 3])))
                                  for first in range(0, len(STACKED), 3)]))


class SpacedLigatureTest(velmora_support.LiveHandlesTestCase):
    def test_a_spaced_run_draws_its_ligature_whole(self):
        # "fl" shapes as one glyph: spaced by a hundredth of a point the run's ink is the unspaced run's
        # (not an "f" alone with the "l" drawn over the letter after it)
        def shape(shape_id, at, spacing):
            return warped(shape_id, at, "textNoShape", words="flag").replace('sz="1800"', 'sz="1800"' + spacing)
        deck = loaded(package([(1, shape(2, (20, 20), "") + shape(3, (20, 200), ' spc="-1"'))]))
        plain, spaced = (set((x, y - top) for x, y in Ink(thumbnail(deck.dudeze[0]), (20, top)).points)
                         for top in (20, 200))
        self.assertTrue(plain)
        self.assertLessEqual(len(plain ^ spaced), 4, sorted(plain ^ spaced))


if __name__ == "__main__":
    unittest.main()
