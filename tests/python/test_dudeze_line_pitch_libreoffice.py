"""Lines of text placed where LibreOffice places them: each line's baseline
below the top of its box, for fonts and the forms of line spacing, in a deck's
text boxes (spaced by their sizes: a line 1.2 of its largest size, the size
above the baseline), a table's cells and an OpenDocument presentation's frames
(spaced by their fonts' ascents and descents). The baselines LibreOffice draws
are held here; where LibreOffice is installed, its drawing of the same decks
is measured too. Each baseline is the foot of an "H" in a picture of the PDF
(velmora's and LibreOffice's drawn by poppler alike). Along a deck's line, a
run's characters stand apart by its character spacing (an OpenDocument
frame's by its letter spacing, kept when the document is written again), a
line aligned without the spacing after its last character: the left edges
of "I"s."""
import os
import shutil
import tempfile
import unittest

import fodp_support
import office_support
from pptx_foreign_support import EMU, package, xfrm

POPPLER = shutil.which("pdftoppm")
DPI = 288
# How far a baseline may stand from LibreOffice's, in points: a pixel's third at DPI, and LibreOffice's rounding
# of its lengths to hundredths of a millimetre.
HELD, LIVE = 0.3, 0.35
TOP = 60  # each box's top, in points

SINGLE, FONTS = "", ("DejaVu Sans", "Calibri", "Times New Roman", "Courier New")


def pct(percent):
    return '<a:lnSpc><a:spcPct val="%d"/></a:lnSpc>' % (percent * 1000)


def pts(points):
    return '<a:lnSpc><a:spcPts val="%d"/></a:lnSpc>' % (points * 100)


# name: (font, bold, each line's runs' sizes, line spacing, lines broken within one paragraph, in a table's cell,
#        LibreOffice's baselines in points below the box's top)
PPTX_CASES = {
    "single": ("DejaVu Sans", False, ((20,),) * 3, SINGLE, False, False, (20.0, 44.0, 68.0)),
    "single_calibri": ("Calibri", False, ((20,),) * 3, SINGLE, False, False, (20.0, 44.0, 68.0)),
    "single_times": ("Times New Roman", False, ((20,),) * 3, SINGLE, False, False, (20.0, 44.0, 68.0)),
    "single_serif_bold_40": ("DejaVu Serif", True, ((40,),) * 3, SINGLE, False, False, (40.0, 88.0, 136.0)),
    "percent_150": ("DejaVu Sans", False, ((20,),) * 3, pct(150), False, False, (32.0, 68.0, 104.0)),
    "percent_115_courier": ("Courier New", False, ((20,),) * 3, pct(115), False, False, (23.6, 51.2, 78.8)),
    "percent_100": ("Arial", False, ((20,),) * 3, pct(100), False, False, (20.0, 44.0, 68.0)),
    "percent_90": ("DejaVu Sans", False, ((20,),) * 3, pct(90), False, False, (17.3, 38.9, 60.5)),
    "percent_80": ("Calibri", False, ((20,),) * 3, pct(80), False, False, (15.3, 34.5, 53.7)),
    "percent_50": ("DejaVu Sans", False, ((20,),) * 3, pct(50), False, False, (9.6, 21.6, 33.6)),
    "points_30": ("DejaVu Sans", False, ((20,),) * 3, pts(30), False, False, (26.0, 56.0, 86.0)),
    "points_12": ("Times New Roman", False, ((20,),) * 3, pts(12), False, False, (8.0, 20.0, 32.0)),
    "points_30_at_40": ("DejaVu Sans", False, ((40,),) * 3, pts(30), False, False, (22.0, 52.0, 82.0)),
    "mixed_sizes": ("DejaVu Sans", False, ((20, 40), (20,), (20,)), SINGLE, False, False, (40.0, 68.0, 92.0)),
    "mixed_sizes_150": ("DejaVu Sans", False, ((20, 40), (20,), (20,)), pct(150), False, False, (64.0, 104.0, 140.0)),
    "sizes_at_70": ("DejaVu Sans", False, ((20,), (40,), (20,)), pct(70), False, False, (13.4, 43.7, 63.8)),
    "broken_150": ("DejaVu Sans", False, ((20,),) * 3, pct(150), True, False, (32.0, 68.0, 104.0)),
    "table_cell": ("DejaVu Sans", False, ((20,),) * 3, SINGLE, False, True, (18.6, 41.9, 65.1)),
    "table_cell_150": ("DejaVu Sans", False, ((20,),) * 3, pct(150), False, True, (30.2, 65.1, 100.0)),
}


def step_of(sizes):
    """How far each line's "H" stands right of the line before (none overlaps another's)."""
    return max(max(line) for line in sizes) + 4


def regions(case, left):
    """Where each line's first "H" stands across the page: (x0, x1) in points."""
    _, _, sizes, _, broken, _, _ = case
    step = step_of(sizes)
    if broken:
        return [(left + 1, left + 0.5 * sizes[0][0])]
    return [(left + j * step + 1, left + j * step + 0.5 * line[0]) for j, line in enumerate(sizes)]


def width_of(case):
    return step_of(case[2]) * len(case[2]) + 10


def runs(font, bold, sizes):
    return "".join('<a:r><a:rPr lang="en-US" sz="%d"%s><a:latin typeface="%s"/></a:rPr><a:t>H</a:t></a:r>'
                   % (size * 100, ' b="1"' if bold else "", font) for size in sizes)


def text_body(case, cell=False):
    font, bold, sizes, spacing, broken, _, _ = case
    step = step_of(sizes)
    if broken:
        paragraphs = "<a:p><a:pPr>%s</a:pPr>%s</a:p>" % (spacing, "<a:br/>".join(runs(font, bold, s) for s in sizes))
    else:
        paragraphs = "".join('<a:p><a:pPr marL="%d" indent="0">%s</a:pPr>%s</a:p>' % (j * step * EMU, spacing,
                                                                                     runs(font, bold, s))
                             for j, s in enumerate(sizes))
    body = "" if cell else '<a:bodyPr wrap="none" lIns="0" tIns="0" rIns="0" bIns="0" anchor="t"/>'
    return "<%s:txBody>%s%s<a:lstStyle/>%s</%s:txBody>" % ("a" if cell else "p", "<a:bodyPr/>" if cell else body,
                                                            "", paragraphs, "a" if cell else "p")


def shape(number, case, left):
    width = width_of(case)
    if case[5]:
        return ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="%d" name="Table %d"/><p:cNvGraphicFramePr>'
                '<a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/></p:nvGraphicFramePr>'
                '<p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic><a:graphicData '
                'uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/><a:tblGrid>'
                '<a:gridCol w="%d"/></a:tblGrid><a:tr h="%d"><a:tc>%s<a:tcPr marL="0" marR="0" marT="0" marB="0"/>'
                '</a:tc></a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame>'
                % (number, number, left * EMU, TOP * EMU, width * EMU, 400 * EMU, width * EMU, 400 * EMU,
                   text_body(case, cell=True)))
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Text %d"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>%s</p:sp>'
            % (number, number, xfrm(left, TOP, width, 400), text_body(case)))


# Runs of "I"s spaced apart: name -> (alignment, (character spacing in points, number of "I"s) per run,
#                                     LibreOffice's left edges of the "I"s in points right of the box's left)
SPACED_CASES = {
    "left_6": ("l", ((6, 4),), (2.0, 13.75, 25.5, 37.5)),
    "left_minus_2": ("l", ((-2, 4),), (2.0, 5.75, 9.5, 13.5)),
    "runs_6_and_none": ("l", ((6, 2), (0, 2)), (2.0, 13.75, 25.75, 31.5)),
    "centred_6": ("ctr", ((6, 4),), (81.0, 93.0, 104.75, 116.75)),
    "right_6": ("r", ((6, 4),), (160.25, 172.0, 184.0, 195.75)),
}
SPACED_WIDTH, SPACED_TOP, SPACED_STEP = 200, 40, 40  # the boxes' width, the first's top, from one's top to the next's


def spaced_deck():
    shapes = ""
    for n, (align, runs_of, _) in enumerate(SPACED_CASES.values()):
        text = "".join('<a:r><a:rPr lang="en-US" sz="2000" spc="%d"><a:latin typeface="DejaVu Sans"/></a:rPr>'
                       '<a:t>%s</a:t></a:r>' % (spacing * 100, "I" * count) for spacing, count in runs_of)
        shapes += ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Text %d"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
                   '<p:spPr>%s<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr '
                   'wrap="none" lIns="0" tIns="0" rIns="0" bIns="0" anchor="t"/><a:lstStyle/><a:p><a:pPr algn="%s"/>'
                   '%s</a:p></p:txBody></p:sp>' % (n + 2, n + 2, xfrm(TOP, SPACED_TOP + n * SPACED_STEP, SPACED_WIDTH,
                                                                      30), align, text))
    return package([(1, shapes)])


# The same runs in an OpenDocument frame: name -> (alignment, (fo:letter-spacing, number of "I"s) per run, whether
# the spacing is the paragraph's rather than each span's, the left edges held, the PPTX case's)
ODP_SPACED_CASES = {
    "left_6pt": ("start", (("6pt", 4),), False, SPACED_CASES["left_6"][2]),
    "left_minus_2pt_in_cm": ("start", (("-0.0706cm", 4),), False, SPACED_CASES["left_minus_2"][2]),
    "runs_6pt_and_normal": ("start", (("6pt", 2), ("normal", 2)), False, SPACED_CASES["runs_6_and_none"][2]),
    "centred_paragraphs_6pt_in_mm": ("center", (("2.117mm", 4),), True, SPACED_CASES["centred_6"][2]),
    "right_6pt": ("end", (("6pt", 4),), False, SPACED_CASES["right_6"][2]),
}


def odp_spaced_document():
    automatic = ('<style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties '
                 'presentation:background-visible="true" presentation:background-objects-visible="true"/>'
                 '</style:style>' + fodp_support.graphic_style(
                     "gr1", 'draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" fo:min-height="0cm" '
                     'fo:padding-top="0cm" fo:padding-bottom="0cm" fo:padding-left="0cm" fo:padding-right="0cm" '
                     'draw:textarea-vertical-align="top" fo:wrap-option="no-wrap"'))
    content = ""
    for n, (align, runs_of, in_paragraph, _) in enumerate(ODP_SPACED_CASES.values()):
        font = 'fo:font-size="20pt" fo:font-family="DejaVu Sans"'
        automatic += ('<style:style style:name="P%d" style:family="paragraph"><style:paragraph-properties '
                      'fo:text-align="%s"/>%s</style:style>'
                      % (n, align, '<style:text-properties %s fo:letter-spacing="%s"/>' % (font, runs_of[0][0])
                         if in_paragraph else ""))
        spans = ""
        for j, (spacing, count) in enumerate(runs_of):
            if in_paragraph:
                spans += "I" * count
                continue
            automatic += ('<style:style style:name="T%d_%d" style:family="text"><style:text-properties %s '
                          'fo:letter-spacing="%s"/></style:style>' % (n, j, font, spacing))
            spans += '<text:span text:style-name="T%d_%d">%s</text:span>' % (n, j, "I" * count)
        content += ('<draw:frame draw:style-name="gr1" draw:layer="layout" %s><draw:text-box><text:p '
                    'text:style-name="P%d">%s</text:p></draw:text-box></draw:frame>'
                    % (fodp_support.box(TOP / CM, (SPACED_TOP + n * SPACED_STEP) / CM, SPACED_WIDTH / CM, 30 / CM),
                       n, spans))
    return fodp_support.document([fodp_support.page(1, content)], automatic)


def stems(picture, top, dpi=DPI):
    """The left edges (points right of the spaced boxes' left) of the dark stretches across the rows of a line
    whose box stands `top` points down a picture (width, height, RGB bytes at `dpi`)."""
    width, _, pixels = picture
    k = dpi / 72
    rows = range(int((top + 5) * k), int((top + 18) * k))
    dark = [x for x in range(width) if any(pixels[(y * width + x) * 3] < 128 for y in rows)]
    return [x / k - TOP for i, x in enumerate(dark) if i == 0 or x - dark[i - 1] > 1]


def laid_out(cases, page_width):
    """The cases across pages: [[(name, left)...] per page], each page's boxes left to right."""
    pages, left = [[]], 10
    for name, case in cases.items():
        if left + width_of(case) > page_width - 10 and pages[-1]:
            pages.append([])
            left = 10
        pages[-1].append((name, left))
        left += width_of(case) + 10
    return pages


PPTX_PAGES = laid_out(PPTX_CASES, 720)


def pptx_deck():
    return package([(1, "".join(shape(n + 2, PPTX_CASES[name], left) for n, (name, left) in enumerate(page)))
                    for page in PPTX_PAGES])


# OpenDocument frames: name -> (font, bold, size, fo:line-height, LibreOffice's baselines below the frame's top)
ODP_CASES = {
    "single": ("DejaVu Sans", False, 20, None, (22.2, 45.5, 68.7)),
    "single_serif_bold": ("DejaVu Serif", True, 20, None, (22.4, 46.0, 69.5)),
    "percent_150": ("DejaVu Sans", False, 20, "150%", (33.8, 68.7, 103.6)),
    "percent_80": ("DejaVu Sans", False, 20, "80%", (18.4, 37.0, 55.6)),
    "length_1cm": ("DejaVu Sans", False, 20, "1cm", (27.3, 55.6, 84.0)),
}
CM = 72 / 2.54
ODP_TOP = 2  # cm
PADDING = (0.127, 0.254)  # each frame's, above and beside, in cm: velmora's default

def odp_left(n):
    return 1 + 4 * n  # cm


def odp_document():
    automatic = ('<style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties '
                 'presentation:background-visible="true" presentation:background-objects-visible="true"/>'
                 '</style:style>')
    content = ""
    for n, (font, bold, size, height, _) in enumerate(ODP_CASES.values()):
        automatic += fodp_support.graphic_style(
            "gr%d" % n, 'draw:stroke="none" draw:fill="none" draw:auto-grow-height="false" fo:min-height="0cm" '
            'fo:padding-top="{0}cm" fo:padding-bottom="{0}cm" fo:padding-left="{1}cm" fo:padding-right="{1}cm" '
            'draw:textarea-vertical-align="top"'.format(*PADDING))
        automatic += ('<style:style style:name="T%d" style:family="text"><style:text-properties fo:font-size="%dpt" '
                      'fo:font-family="%s"%s/></style:style>' % (n, size, font, ' fo:font-weight="bold"' if bold else ""))
        for j in range(3):
            automatic += ('<style:style style:name="P%d_%d" style:family="paragraph"><style:paragraph-properties '
                          'fo:margin-left="%.3fcm"%s/></style:style>'
                          % (n, j, j * (size + 4) / CM, ' fo:line-height="%s"' % height if height else ""))
        content += ('<draw:frame draw:style-name="gr%d" draw:layer="layout" %s><draw:text-box>%s</draw:text-box>'
                    '</draw:frame>' % (n, fodp_support.box(odp_left(n), ODP_TOP, 3.5, 10),
                                       "".join('<text:p text:style-name="P%d_%d"><text:span text:style-name="T%d">H'
                                               '</text:span></text:p>' % (n, j, n) for j in range(3))))
    return fodp_support.document([fodp_support.page(1, content)], automatic)


def odp_regions(n, case):
    size = case[2]
    left = (odp_left(n) + PADDING[1]) * CM
    return [(left + j * (size + 4) + 1, left + j * (size + 4) + 0.5 * size) for j in range(3)]


def baselines(picture, spans, top, dpi=DPI, join=8):
    """The baselines (points below `top`) of the "H"s in `spans` ((x0, x1) in points) of a picture (width, height,
    RGB bytes at `dpi`): the foot of each stretch of dark rows (those less than `join` points apart one stretch:
    a serif's letter's), to a share of a pixel by its partly dark last row."""
    width, height, pixels = picture
    k = dpi / 72
    found = []
    for x0, x1 in spans:
        a, b = int(x0 * k), int(x1 * k)
        ink = [sum(255 - pixels[(y * width + x) * 3] for x in range(a, b)) for y in range(height)]
        dark = [y for y in range(height) if ink[y]]
        stretches = []
        for y in dark:
            if stretches and y - stretches[-1][-1] <= join * k:
                stretches[-1].append(y)
            else:
                stretches.append([y])
        for rows in stretches:
            last = rows[-1]
            full = sorted(ink[y] for y in rows)[len(rows) // 2]  # a row of the stems alone
            found.append((last + min(1.0, ink[last] / full)) / k - top)
    return sorted(found)


@unittest.skipUnless(POPPLER, "poppler is not installed")
class LinePitchTest(unittest.TestCase):
    """velmora's PDF of each deck against the baselines held and, where LibreOffice is installed, against
    LibreOffice's PDF of it."""

    @classmethod
    def setUpClass(cls):
        from velmora import dudeze
        from velmora.dudeze import export
        cls.folder = tempfile.mkdtemp(prefix="velmora-pitch-")
        sources = {"deck": (os.path.join(cls.folder, "deck.pptx"), pptx_deck()),
                   "document": (os.path.join(cls.folder, "document.fodp"), odp_document().encode()),
                   "spaced": (os.path.join(cls.folder, "spaced.pptx"), spaced_deck()),
                   "spaced_odp": (os.path.join(cls.folder, "spaced.fodp"), odp_spaced_document().encode())}
        cls.ours, cls.theirs = {}, {}
        for name, (path, data) in sources.items():
            with open(path, "wb") as out:
                out.write(data)
            ours = os.path.join(cls.folder, name + "-velmora.pdf")
            deck = dudeze.Presentation(path)
            deck.save(ours, export.SaveFormat.PDF)
            del deck
            cls.ours[name] = office_support.pdf_pages(ours, DPI)
        if office_support.OFFICE:
            pdfs = office_support.convert(*(path for path, _ in sources.values()), folder=cls.folder)
            cls.theirs = {name: office_support.pdf_pages(pdf, DPI) for name, pdf in zip(sources, pdfs)}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def placed(self, pictures, page, spans, top):
        return baselines(pictures[page], spans, top)

    def check(self, name, ours, held, theirs):
        with self.subTest(case=name):
            self.assertEqual(len(ours), len(held), ours)
            for mine, expected in zip(ours, held):
                self.assertAlmostEqual(mine, expected, delta=HELD, msg="%s: %s, LibreOffice %s" % (name, ours, held))
            if theirs is not None:
                self.assertEqual(len(theirs), len(held), theirs)
                for mine, office in zip(ours, theirs):
                    self.assertAlmostEqual(mine, office, delta=LIVE,
                                           msg="%s: %s, LibreOffice drew %s" % (name, ours, theirs))

    def test_a_decks_lines_stand_where_libreoffice_places_them(self):
        for number, page in enumerate(PPTX_PAGES):
            for name, left in page:
                case = PPTX_CASES[name]
                spans = regions(case, left)
                theirs = baselines(self.theirs["deck"][number], spans, TOP) if self.theirs else None
                self.check(name, baselines(self.ours["deck"][number], spans, TOP), case[-1], theirs)

    def test_an_opendocument_frames_lines_stand_where_libreoffice_places_them(self):
        for n, (name, case) in enumerate(ODP_CASES.items()):
            spans, top = odp_regions(n, case), ODP_TOP * CM
            theirs = baselines(self.theirs["document"][0], spans, top) if self.theirs else None
            self.check(name, baselines(self.ours["document"][0], spans, top), case[-1], theirs)


    def test_a_runs_characters_stand_apart_by_its_spacing_as_libreoffice_places_them(self):
        for n, (name, (_, _, held)) in enumerate(SPACED_CASES.items()):
            top = SPACED_TOP + n * SPACED_STEP
            theirs = stems(self.theirs["spaced"][0], top) if self.theirs else None
            self.check(name, stems(self.ours["spaced"][0], top), held, theirs)

    def test_an_opendocument_runs_letter_spacing_stands_its_characters_apart_as_libreoffice_places_them(self):
        for n, (name, (_, _, _, held)) in enumerate(ODP_SPACED_CASES.items()):
            top = SPACED_TOP + n * SPACED_STEP
            theirs = stems(self.theirs["spaced_odp"][0], top) if self.theirs else None
            self.check(name, stems(self.ours["spaced_odp"][0], top), held, theirs)

    def test_an_opendocument_runs_letter_spacing_is_written_back_as_read(self):
        from velmora import dudeze
        from velmora.dudeze import export

        def spacings(path):
            deck = dudeze.Presentation(path)
            return [[round(portion.portion_format.spacing, 3) for portion in paragraph.portions]
                    for shape in deck.dudeze[0].shapes for paragraph in shape.text_frame.paragraphs]

        path, written = os.path.join(self.folder, "spaced.fodp"), os.path.join(self.folder, "spaced-written.odp")
        read = spacings(path)
        self.assertEqual(read, [[6.0], [-2.001], [6.0, 0.0], [6.001], [6.0]])
        deck = dudeze.Presentation(path)
        deck.save(written, export.SaveFormat.ODP)
        del deck
        self.assertEqual(spacings(written), read)


if __name__ == "__main__":
    unittest.main()
