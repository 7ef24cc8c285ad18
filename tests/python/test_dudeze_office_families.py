"""One deck per feature family (shapes, text, tables, charts by type,
pictures, effects, themes, math, animations), saved as PPTX and as PDF by
velmora; LibreOffice converts the PPTX to PDF, and poppler reads both: the
same pages of the same size, the same words on each, and pages whose pixels
are close."""
import io
import re
import shutil
import subprocess
import unittest

import office_support
from velmora import dudeze as d, mirotal
from velmora.dudeze import mathtext as mt

POPPLER = shutil.which("pdftotext") and shutil.which("pdftoppm") and shutil.which("pdfinfo")
C = d.charts.ChartType
WORD = re.compile(r"<word [^>]*>([^<]*)</word>")


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, timeout=240).stdout


def empty_deck(slides=1):
    deck = d.Presentation()
    for _ in range(slides - 1):
        deck.dudeze.add_empty_slide(deck.layout_dudeze[6])
    for slide in deck.dudeze:
        for shape in list(slide.shapes):
            slide.shapes.remove(shape)
    return deck


def labelled(slide, text, x=40, y=20):
    box = slide.shapes.add_auto_shape(d.ShapeType.RECTANGLE, x, y, 400, 40)
    box.fill_format.fill_type = d.FillType.NO_FILL
    box.line_format.fill_format.fill_type = d.FillType.NO_FILL
    box.text_frame.text = text
    portion = box.text_frame.paragraphs[0].portions[0]
    portion.portion_format.fill_format.fill_type = d.FillType.SOLID
    portion.portion_format.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 0, 0, 0)
    return box


def shapes():
    deck = empty_deck()
    slide = deck.dudeze[0]
    kinds = [d.ShapeType.RECTANGLE, d.ShapeType.ELLIPSE, d.ShapeType.TRIANGLE, d.ShapeType.RIGHT_ARROW,
             d.ShapeType.FIVE_POINTED_STAR, d.ShapeType.HEXAGON, d.ShapeType.HEART, d.ShapeType.CLOUD]
    for i, kind in enumerate(kinds):
        slide.shapes.add_auto_shape(kind, 40 + 160 * (i % 4), 80 + 200 * (i // 4), 130, 130)
    connector = slide.shapes.add_connector(d.ShapeType.STRAIGHT_CONNECTOR1, 0, 0, 10, 10)
    connector.start_shape_connected_to, connector.end_shape_connected_to = slide.shapes[0], slide.shapes[1]
    connector.reroute()
    labelled(slide, "Shapes")
    return deck


def text():
    deck = d.Presentation()
    slide = deck.dudeze.add_empty_slide(deck.layout_dudeze[1])
    deck.dudeze.remove_at(0)
    title, body = list(slide.shapes)[:2]
    title.text_frame.text = "Family of text"
    body.text_frame.text = "Plain words\rBold words here\rItalic level two"
    paragraphs = body.text_frame.paragraphs
    paragraphs[1].portions[0].portion_format.font_bold = d.NullableBool.TRUE
    paragraphs[2].portions[0].portion_format.font_italic = d.NullableBool.TRUE
    paragraphs[2].paragraph_format.depth = 1
    return deck


def tables():
    deck = empty_deck()
    table = deck.dudeze[0].shapes.add_table(60, 80, [150.0, 150.0, 150.0], [40.0] * 4)
    table.style_preset = d.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1
    table.first_row, table.horizontal_banding = True, True
    for r in range(4):
        for c in range(3):
            table.rows[r][c].text_frame.text = "Head" if r == 0 else "v%d%d" % (r, c)
    return deck


CHART_TYPES = [C.CLUSTERED_COLUMN, C.CLUSTERED_BAR, C.LINE, C.PIE, C.AREA, C.SCATTER_WITH_MARKERS]


def charts():
    deck = empty_deck(len(CHART_TYPES))
    for slide, kind in zip(deck.dudeze, CHART_TYPES):
        chart = slide.shapes.add_chart(kind, 60, 60, 600, 400)
        chart.has_title = True
        chart.chart_title.add_text_frame_for_overriding("Chart " + kind.name.replace("_", " ").title())
    return deck


def png_of(width, height):
    bitmap = mirotal.Bitmap(width, height)
    for y in range(height):
        for x in range(width):
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(255, x * 255 // width, y * 255 // height, 128))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


def pictures():
    deck = empty_deck()
    slide = deck.dudeze[0]
    picture = deck.images.add_image(io.BytesIO(png_of(64, 48)))
    slide.shapes.add_picture_frame(d.ShapeType.RECTANGLE, 60, 80, 320, 240, picture)
    slide.shapes.add_picture_frame(d.ShapeType.ELLIPSE, 420, 80, 240, 240, picture)
    labelled(slide, "Pictures")
    return deck


def effects():
    deck = empty_deck()
    slide = deck.dudeze[0]
    shadowed = slide.shapes.add_auto_shape(d.ShapeType.RECTANGLE, 60, 100, 200, 150)
    shadowed.effect_format.enable_outer_shadow_effect()
    glowing = slide.shapes.add_auto_shape(d.ShapeType.ELLIPSE, 360, 100, 200, 150)
    glowing.effect_format.enable_glow_effect()
    glowing.effect_format.glow_effect.radius = 10
    labelled(slide, "Effects")
    return deck


def themes():
    deck = empty_deck()
    slide = deck.dudeze[0]
    for i in range(6):
        shape = slide.shapes.add_auto_shape(d.ShapeType.RECTANGLE, 40 + 110 * i, 120, 100, 100)
        shape.fill_format.fill_type = d.FillType.SOLID
        shape.fill_format.solid_fill_color.scheme_color = getattr(d.SchemeColor, "ACCENT%d" % (i + 1))
    labelled(slide, "Themes")
    return deck


def math():
    deck = empty_deck()
    slide = deck.dudeze[0]
    labelled(slide, "Math beside")
    frame = slide.shapes.add_auto_shape(d.ShapeType.RECTANGLE, 60, 120, 400, 120)
    frame.fill_format.fill_type = d.FillType.NO_FILL
    frame.add_text_frame("")
    portion = mt.MathPortion()
    portion.math_paragraph.add(mt.MathBlock(mt.MathematicalText("x").divide("y")))
    frame.text_frame.paragraphs[0].portions.add(portion)
    return deck


def animations():
    deck = empty_deck()
    slide = deck.dudeze[0]
    shape = slide.shapes.add_auto_shape(d.ShapeType.RECTANGLE, 100, 120, 300, 150)
    shape.text_frame.text = "Animated"
    sequence = slide.timeline.main_sequence
    sequence.add_effect(shape, d.animation.EffectType.FADE, d.animation.EffectSubtype.NONE,
                        d.animation.EffectTriggerType.ON_CLICK)
    labelled(slide, "Animations")
    return deck


DECKS = {"shapes": shapes, "text": text, "tables": tables, "charts": charts, "pictures": pictures,
         "effects": effects, "themes": themes, "math": math, "animations": animations}

# Per page of each deck: the most the pages may differ (mean difference per
# channel, share of pixels off by more than 64), about 1.5 times what was
# measured; text antialiasing and hinting alone give a few tenths. Charts
# differ in the grid lines' grey, the axes' tick marks and the width of the
# lines; a scatter chart in its axes' steps and its markers' colours too.
CLOSE = {
    "shapes": [(1.2, 0.004)], "text": [(7.0, 0.035)], "tables": [(0.3, 0.002)],
    "charts": [(2.7, 0.025), (2.5, 0.02), (2.8, 0.027), (0.7, 0.005), (1.9, 0.016), (5.2, 0.044)],
    "pictures": [(1.0, 0.004)], "effects": [(2.5, 0.014)], "themes": [(1.0, 0.003)], "math": [(1.6, 0.009)],
    "animations": [(0.8, 0.004)],
}
NUMBER = re.compile(r"^[\d.]+$")


def pages(pdf):
    info = run("pdfinfo", pdf).decode()
    count = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    size = tuple(round(float(v)) for v in re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info).groups())
    return count, size


def words(pdf, page):
    """The sorted words of a page; a bullet read as part of its word stands apart."""
    out = run("pdftotext", "-f", str(page), "-l", str(page), "-bbox", pdf, "-").decode()
    found = []
    for word in WORD.findall(out):
        if word.startswith("\u2022") and len(word) > 1:
            found += ["\u2022", word[1:]]
        else:
            found.append(word)
    return sorted(found)


@unittest.skipUnless(office_support.OFFICE and POPPLER, office_support.WHY + " or poppler-utils is not installed")
class FamiliesLookAsOfficeDrawsThemTest(office_support.ConvertedDecksTestCase):
    DECKS = DECKS
    VELMORA_PDF = True

    def test_the_same_pages(self):
        for name in DECKS:
            with self.subTest(name):
                office, ours = self.pdfs(name)
                self.assertEqual(pages(office), pages(ours))
                self.assertEqual(pages(ours)[0], len(CLOSE[name]))

    def test_the_same_words_on_each_page(self):
        for name in DECKS:
            office, ours = self.pdfs(name)
            for page in range(1, len(CLOSE[name]) + 1):
                with self.subTest(name, page=page):
                    theirs, mine = words(office, page), words(ours, page)
                    if name == "math":  # LibreOffice draws no Office Math, only the text beside it
                        self.assertEqual(theirs, ["Math", "beside"])
                        self.assertEqual(mine, ["Math", "beside", "x", "y"])
                    elif name == "charts" and CHART_TYPES[page - 1] == C.SCATTER_WITH_MARKERS:
                        # LibreOffice ticks a scatter's axes in halves; their labels differ
                        self.assertEqual([w for w in theirs if not NUMBER.match(w)],
                                         [w for w in mine if not NUMBER.match(w)])
                    else:
                        self.assertEqual(theirs, mine)

    def test_pages_look_alike(self):
        for name in DECKS:
            office, ours = self.pdfs(name)
            for page, (mean, share) in enumerate(CLOSE[name], 1):
                with self.subTest(name, page=page):
                    found = office_support.page_difference(office, ours, page, 48)
                    self.assertIsNotNone(found, "the pages differ in size")
                    self.assertLess(found[0], mean, found)
                    self.assertLess(found[1], share, found)


if __name__ == "__main__":
    unittest.main()
