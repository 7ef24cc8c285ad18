"""A flat ODP document's text laid out and its filled rectangles drawn as
LibreOffice lays out and draws them: lines broken where LibreOffice's
advances (whole pixels of a 600 dpi device) break them; an outline that
shrinks its text to fit shrunk by LibreOffice's whole percentages, indents
and all, where a line wraps until it is shrunk; and polygons of four
corners filled on whole pixels, as poppler draws LibreOffice's PDF of
them. Each against LibreOffice's PDF of the document: the words of each
line of velmora's PDF, and velmora's thumbnails."""
import os
import re
import unittest

import fodp_support as fodp
import office_support
from velmora import dudeze

WORDS = ("Lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et dolore "
         "magna aliqua").split()
# Three items of three lines, the second's first wrapping at the outline's size, not once shrunk to fit.
CREDITS = (("Content by &lt;Put Your Name&gt;", "http://&lt;PutYourWebsite&gt;", "License: &lt;Put Your License&gt;"),
           ("OpenOffice.org template by Raphaël Hertzog", "http://raphaelhertzog.com/go/ooo-template",
            "License: GPL-2+"),
           ("Background image by Alexis Younes “ayo”", "http://www.73lab.com", "License: GPL-2+"))
# Rectangles filled at fractions of a pixel at 18 dpi (cm).
RECTANGLES = ((1.03, 1.07, 5.11, 3.13), (7.21, 0.93, 4.47, 5.29), (13.37, 1.51, 6.06, 2.22),
              (2.14, 6.62, 9.93, 4.41), (14.55, 6.18, 11.08, 7.77))


def polygon(style, at):
    """A filled polygon of the box `at`'s four corners, as LibreOffice's templates hold them."""
    width, height = round(at[2] * 1000), round(at[3] * 1000)
    return ('<draw:polygon draw:style-name="%s" draw:layer="layout" %s svg:viewBox="0 0 %d %d" '
            'draw:points="0,0 %d,0 %d,%d 0,%d"/>' % (style, fodp.box(*at), width, height, width, width, height,
                                                      height))


def document():
    automatic = fodp.page_style(
        fodp.graphic_style("plain", 'draw:fill="none" draw:stroke="none" draw:auto-grow-height="false"')
        + fodp.graphic_style("filled", 'draw:fill="solid" draw:fill-color="#f0c030" draw:stroke="none"')
        + '<style:style style:name="T1" style:family="text"><style:text-properties fo:font-size="13pt"/>'
          '</style:style>'
        + '<style:style style:name="pr1" style:family="presentation" style:parent-style-name="Default-outline1">'
          '<style:graphic-properties style:shrink-to-fit="true" draw:auto-grow-height="false" fo:min-height="0cm"/>'
          '</style:style>'
        + '<text:list-style style:name="L1"><text:list-level-style-bullet text:level="1" text:bullet-char="●">'
          '<style:list-level-properties text:space-before="0.3cm" text:min-label-width="0.9cm"/>'
          '<style:text-properties fo:font-family="OpenSymbol" style:use-window-font-color="true" '
          'fo:font-size="45%"/></text:list-level-style-bullet></text:list-style>')
    paragraphs = ["<text:p><text:span text:style-name=\"T1\">%s</text:span></text:p>"
                  % " ".join(WORDS[i % len(WORDS)] for i in range(count)) for count in (56, 92)]
    credits = ('<draw:frame presentation:style-name="pr1" draw:layer="layout" %s '
               'presentation:class="outline"><draw:text-box><text:list text:style-name="L1">%s</text:list></draw:text-box></draw:frame>'
               % (fodp.box(1, 0.9, 24, 13.86), "".join(
                   "<text:list-item><text:p>%s</text:p></text:list-item>" % "<text:line-break/>".join(lines)
                   for lines in CREDITS)))
    pages = [fodp.frame_text("plain", (2, 2, 17.3, 9), text) for text in paragraphs]
    pages += [credits, "".join(polygon("filled", at) for at in RECTANGLES)]
    return fodp.document([fodp.page(n, content) for n, content in enumerate(pages, 1)], automatic)


def page_lines(pdf):
    """The words of each line of each page of a PDF file, a line a string."""
    pages = []
    for words in office_support.page_boxes(pdf):
        rows = {}
        for word, _, y0, _, y1 in words:
            if re.search(r"\w", word):
                rows.setdefault(round((y0 + y1) / 2), []).append(word)
        pages.append([" ".join(row) for _, row in sorted(rows.items())])
    return pages


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class LaidOutAsLibreOfficeTest(office_support.DrawnFlatDocumentTestCase):
    PREFIX = "velmora-odp-layout-"
    VELMORA_PDF = True
    document = staticmethod(document)

    def test_lines_break_where_libreoffice_breaks_them(self):
        theirs, ours = page_lines(self.pdf), page_lines(self.velmora_pdf)
        for page, name in enumerate(("13pt", "13pt-longer", "shrunk-to-fit"), 1):
            with self.subTest(name):
                self.assertEqual(ours[page - 1], theirs[page - 1])

    def test_shrunk_outline_drawn_alike(self):
        self.assertLess(self.page_share(3), self.SHARE)

    def test_filled_rectangles_take_whole_pixels(self):
        # at 18 dpi every edge falls within a pixel: drawn across it, it differs all round
        drawn = office_support.page_pixels(self.pdf, 4, 18)
        deck = dudeze.Presentation(os.path.join(self.folder, "document.fodp"))
        picture = office_support.thumbnail_pixels(deck.dudeze[3], 0.25)
        del deck
        self.assertLess(office_support.share_off(*office_support.cropped_alike(drawn, picture)),
                        office_support.RESAVE_SHARE)


if __name__ == "__main__":
    unittest.main()
