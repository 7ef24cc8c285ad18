"""Styles and colour maps in the forms other producers write: a shape that
stood without a style draws no style fill, outline or font colour and is
saved without one; a placeholder's own style is drawn; a master's colour map
and a layout's or slide's override reach every scheme colour and are kept."""
import io
import os
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

import image_support
import office_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import zipped, package, parts_of, placeholder, xfrm
from velmora import dudeze

P = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
RECT = '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>'


def edited(data, edits):
    """The package with each (part, old, new) replacement made."""
    parts = parts_of(data)
    for name, old, new in edits:
        text = parts[name].decode()
        assert old in text, (name, old)
        parts[name] = text.replace(old, new, 1).encode()
    return zipped(parts)


def shape_xml(shape_id, name, frame, sp_pr="", text=None, nv="<p:cNvSpPr/>", style=""):
    body = ""
    if text is not None:
        body = ('<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" sz="4000" b="1"/><a:t>%s</a:t>'
                '</a:r></a:p></p:txBody>' % text)
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/>%s<p:nvPr/></p:nvSpPr><p:spPr>%s%s%s</p:spPr>%s%s</p:sp>'
            % (shape_id, name, nv, xfrm(*frame), RECT, sp_pr, style, body))


def scheme_fill(value):
    return '<a:solidFill><a:schemeClr val="%s"/></a:solidFill>' % value


def style_xml(fill_ref, line_idx=0):
    return ('<p:style><a:lnRef idx="%d"><a:schemeClr val="accent1"/></a:lnRef><a:fillRef idx="1">%s</a:fillRef>'
            '<a:effectRef idx="0"><a:schemeClr val="accent1"/></a:effectRef>'
            '<a:fontRef idx="minor"><a:schemeClr val="lt1"/></a:fontRef></p:style>' % (line_idx, fill_ref))


def rgb_of(png, x, y):
    _, _, rows = image_support.read_png(png)
    return tuple(rows[y][x][:3])


def ink(png, box, background):
    """The pixel of `box` (x, y, width, height) farthest from `background`."""
    _, _, rows = image_support.read_png(png)
    x0, y0, w, h = box
    pixels = [tuple(rows[y][x][:3]) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
    return max(pixels, key=lambda p: sum(abs(a - b) for a, b in zip(p, background)))


def near(got, want, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(got, want))


OFFICE, WHY = office_support.DRAWN, office_support.DRAWN_WHY


def assert_office_draws_alike(case, data, pages):
    """LibreOffice draws velmora's re-save of `data` as it draws `data`: the same words, the same pixels."""
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, content in (("original", data), ("again", saved(loaded(data)))):
            paths.append(os.path.join(folder, name + ".pptx"))
            with open(paths[-1], "wb") as f:
                f.write(content)
        first, second = office_support.convert(*paths)
        for page in range(1, pages + 1):
            with case.subTest(page=page):
                mean, off = office_support.page_difference(first, second, page, 30)
                case.assertLess(off, 0.002)
    case.assertEqual(office_support.words_of(saved(loaded(data))), office_support.words_of(data))


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def sp_named(part, name):
    root = ET.fromstring(part)
    return next(sp for sp in root.iter(P + "sp") if sp.find(P + "nvSpPr/" + P + "cNvPr").get("name") == name)


# Slide 1: a text box and a LibreOffice shape, neither with a fill nor a
# style; slide 2: a subtitle placeholder with a style of its own.
STYLELESS = [
    (1, shape_xml(2, "Box", (50, 50, 300, 60), text="Words", nv='<p:cNvSpPr txBox="1"/>')
     + shape_xml(3, "Shape", (400, 300, 200, 100))),
    (2, placeholder(2, "Subtitle", 'type="subTitle" idx="1"', xfrm(100, 300, 200, 100)).replace(
        "</p:spPr></p:sp>", "</p:spPr>" + style_xml('<a:srgbClr val="00FF00"/>') + "</p:sp>")),
]
WHITE = (255, 255, 255)


class StyleTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = package(STYLELESS)

    def check_drawn(self, p):
        first, second = picture(p.dudeze[0]), picture(p.dudeze[1])
        cases = [(first, (340, 100), WHITE, "inside the text box, off its text: no fill"),
                 (first, (50, 80), WHITE, "the text box's edge: no outline"),
                 (first, (500, 350), WHITE, "inside the shape: no fill"),
                 (first, (400, 350), WHITE, "the shape's edge: no outline"),
                 (second, (200, 350), (0, 255, 0), "the placeholder's own style fill")]
        for png, (x, y), rgb, why in cases:
            with self.subTest(why):
                self.assertEqual(rgb_of(png, x, y), rgb)
        with self.subTest("the text box's words in the master's text colour, not the style's light 1"):
            self.assertTrue(near(ink(first, (50, 50, 200, 60), WHITE), (0, 0, 0)))

    def test_drawn_as_they_stand(self):
        self.check_drawn(loaded(self.data))

    def test_a_save_writes_a_style_only_where_one_stood(self):
        p = loaded(self.data)
        self.assertEqual([s.is_text_box for s in p.dudeze[0].shapes], [True, False])
        again = saved(p)
        parts = parts_of(again)
        for name in ("Box", "Shape"):
            with self.subTest(name):
                self.assertIsNone(sp_named(parts["ppt/slides/slide1.xml"], name).find(P + "style"))
        self.assertEqual(sp_named(parts["ppt/slides/slide1.xml"], "Box").find(P + "nvSpPr/" + P + "cNvSpPr")
                         .get("txBox"), "1")
        self.assertIsNone(sp_named(parts["ppt/slides/slide1.xml"], "Shape").find(P + "nvSpPr/" + P + "cNvSpPr")
                          .get("txBox"))
        style = sp_named(parts["ppt/slides/slide2.xml"], "Subtitle").find(P + "style")
        self.assertEqual((style.find(A + "fillRef").get("idx"), style.find(A + "fillRef/" + A + "srgbClr").get("val")),
                         ("1", "00FF00"))
        reread = loaded(again)
        self.assertEqual([s.is_text_box for s in reread.dudeze[0].shapes], [True, False])
        self.check_drawn(reread)

    def test_a_style_set_or_made_new_is_drawn_and_written(self):
        p = loaded(self.data)
        shapes = p.dudeze[0].shapes
        shapes[1].shape_style.fill_style_index = 1  # set: the shape now has a style
        shapes[0].shape_style.fill_color  # only read: still none
        shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 400, 420, 100, 50)  # new: the default style
        again = saved(p)
        part = parts_of(again)["ppt/slides/slide1.xml"]
        self.assertIsNone(sp_named(part, "Box").find(P + "style"))
        self.assertEqual(sp_named(part, "Shape").find(P + "style/" + A + "fillRef").get("idx"), "1")
        self.assertEqual(len(list(ET.fromstring(part).iter(P + "style"))), 2)
        png = picture(loaded(again).dudeze[0])
        accent1 = (0x4F, 0x81, 0xBD)
        self.assertEqual(rgb_of(png, 500, 350), accent1)
        self.assertEqual(rgb_of(png, 450, 445), accent1)
        self.assertEqual(rgb_of(png, 340, 100), WHITE)
        del shapes

    @unittest.skipUnless(OFFICE, WHY)
    def test_libreoffice_draws_the_save_as_the_original(self):
        assert_office_draws_alike(self, self.data, pages=2)


STANDARD = dict(bg1="lt1", tx1="dk1", bg2="lt2", tx2="dk2", accent1="accent1", accent2="accent2",
                accent3="accent3", accent4="accent4", accent5="accent5", accent6="accent6", hlink="hlink",
                folHlink="folHlink")


def colour_map(element, **changes):
    slots = dict(STANDARD, **changes)
    return "<%s %s/>" % (element, " ".join('%s="%s"' % item for item in slots.items()))


def mapped_deck(master=None, layout=None, slide=None):
    """A slide on layout 1 with a text box and two shapes filled with tx2 and
    accent1, over the master's background of bg1; `master` the changes of
    the master's map, `layout` and `slide` their overrides (None: none)."""
    tree = (shape_xml(2, "Words", (40, 40, 400, 80), text="MMMM", nv='<p:cNvSpPr txBox="1"/>')
            + shape_xml(3, "Text 2", (100, 300, 100, 100), scheme_fill("tx2"))
            + shape_xml(4, "Accent 1", (300, 300, 100, 100), scheme_fill("accent1")))
    data = package([(1, tree)])
    master_part = "ppt/slideMasters/slideMaster1.xml"
    edits = [(master_part, "<p:cSld>", '<p:cSld><p:bg><p:bgPr>%s<a:effectLst/></p:bgPr></p:bg>' % scheme_fill("bg1"))]
    if master:
        edits.append((master_part, colour_map("p:clrMap"), colour_map("p:clrMap", **master)))
    for part, changes in (("ppt/slideLayouts/slideLayout1.xml", layout), ("ppt/slides/slide1.xml", slide)):
        if changes is not None:
            edits.append((part, "<a:masterClrMapping/>", colour_map("a:overrideClrMapping", **changes)))
    return edited(data, edits)


BLACK, DK2, LT2, ACCENT1, ACCENT2 = (0, 0, 0), hex_rgb("1F497D"), hex_rgb("EEECE1"), hex_rgb("4F81BD"), hex_rgb("C0504D")
SWAPPED = dict(bg1="dk1", tx1="lt1", bg2="dk2", tx2="lt2")
# (why, master's changes, layout's override, slide's override: background, tx2 fill, accent1 fill, text)
MAPS = [
    ("the standard map", None, None, None, (WHITE, DK2, ACCENT1, BLACK)),
    ("a master's swapped map", SWAPPED, None, None, (BLACK, LT2, ACCENT1, WHITE)),
    ("a layout's override", None, dict(bg1="dk2", tx1="lt1", accent1="accent2"), None, (DK2, DK2, ACCENT2, WHITE)),
    ("a slide's override over its layout's", SWAPPED, dict(bg1="dk2", tx1="lt1"), dict(bg1="lt2", tx1="dk2"),
     (LT2, DK2, ACCENT1, DK2)),
]


class ColourMapTest(velmora_support.LiveHandlesTestCase):
    def check_drawn(self, p, expected):
        background, text2, accent1, text = expected
        png = picture(p.dudeze[0])
        self.assertEqual(rgb_of(png, 700, 520), background)
        self.assertEqual(rgb_of(png, 150, 350), text2)
        self.assertEqual(rgb_of(png, 350, 350), accent1)
        self.assertTrue(near(ink(png, (40, 40, 300, 80), background), text), ink(png, (40, 40, 300, 80), background))

    def test_maps_reach_backgrounds_fills_and_text(self):
        for why, master, layout, slide, expected in MAPS:
            with self.subTest(why):
                self.check_drawn(loaded(mapped_deck(master, layout, slide)), expected)

    def test_a_save_keeps_the_maps(self):
        for why, master, layout, slide, expected in MAPS:
            with self.subTest(why):
                again = saved(loaded(mapped_deck(master, layout, slide)))
                parts = {name: ET.fromstring(data) for name, data in parts_of(again).items()
                         if name.endswith(".xml") and ("slide" in name)}
                got = parts["ppt/slideMasters/slideMaster1.xml"].find(P + "clrMap").attrib
                self.assertEqual(got, dict(STANDARD, **(master or {})))
                for name, changes in (("ppt/slideLayouts/slideLayout1.xml", layout), ("ppt/slides/slide1.xml", slide),
                                      ("ppt/slideLayouts/slideLayout2.xml", None)):
                    override = parts[name].find(P + "clrMapOvr/" + A + "overrideClrMapping")
                    if changes is None:
                        self.assertIsNotNone(parts[name].find(P + "clrMapOvr/" + A + "masterClrMapping"))
                    else:
                        self.assertEqual(override.attrib, dict(STANDARD, **changes))
                self.check_drawn(loaded(again), expected)

    @unittest.skipUnless(OFFICE, WHY)
    def test_libreoffice_draws_the_save_as_the_original(self):
        assert_office_draws_alike(self, mapped_deck(*MAPS[3][1:4]), pages=1)



def svg_texts(slide):
    """The texts of a slide's SVG, in order, each with its font family."""
    stream = io.BytesIO()
    slide.write_as_svg(stream)
    svg = ET.fromstring(stream.getvalue())
    return [("".join(t.itertext()), t.get("font-family")) for t in svg.iter("{http://www.w3.org/2000/svg}text")]


def paragraph(text, p_pr="", r_pr=""):
    run = '<a:r><a:rPr lang="en-US">%s</a:rPr><a:t>%s</a:t></a:r>' % (r_pr, text) if text else ""
    return '<a:p>%s%s<a:endParaRPr lang="en-US"/></a:p>' % ("<a:pPr %s</a:pPr>" % p_pr if p_pr else "", run)


def text_box(shape_id, paragraphs, frame=None):
    frame = frame or (20, 20 + 60 * (shape_id - 2), 600, 55)
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Box %d"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
            '<p:spPr>%s%s</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/>%s</p:txBody></p:sp>'
            % (shape_id, shape_id, xfrm(*frame), RECT, "".join(paragraphs)))


def bullet(font, char):
    return ('marL="342900" indent="-342900"><a:buFont typeface="%s" pitchFamily="2" charset="2"/>'
            '<a:buChar char="%s"/>' % (font, char))


FAMILIES = [("Times New Roman", "Serif"), ("Courier New", "Mono"), ("Georgia", "Serif"), ("Arial", "Sans")]
# (bullet font, the character as written, the character drawn)
BULLETS = [("Wingdings", "\u00a7", "\u25aa"), ("Wingdings", "\u00d8", "\u27a2"), ("Wingdings", "\u00fc", "\u2713"),
           ("Wingdings", "q", "\u2751"), ("Wingdings", "v", "\u2756"), ("Wingdings", "\uf0a7", "\u25aa"),
           ("Wingdings", "\uf0d8", "\u27a2"), ("Symbol", "\u00b7", "\u2022"), ("Arial", "\u2013", "\u2013")]


class FontTest(velmora_support.LiveHandlesTestCase):
    def test_a_family_not_installed_draws_in_one_of_its_kind(self):
        boxes = [text_box(2 + n, [paragraph("Family words", r_pr='<a:latin typeface="%s"/>' % family)])
                 for n, (family, _) in enumerate(FAMILIES)]
        p = loaded(package([(1, "".join(boxes))]))
        families = [f for t, f in svg_texts(p.dudeze[0]) if t == "Family words"]
        self.assertEqual(len(families), len(FAMILIES))
        for (family, kind), got in zip(FAMILIES, families):
            with self.subTest(family):
                self.assertIn(kind, got.split())
                if kind == "Sans":
                    self.assertNotIn("Mono", got)

    def test_symbol_font_bullets_draw_the_characters_they_show(self):
        boxes = [text_box(2 + n, [paragraph("Item", bullet(font, char))], (20, 10 + 40 * n, 600, 38))
                 for n, (font, char, _) in enumerate(BULLETS)]
        # a run in Wingdings; a symbol inserted in a run of another font
        boxes.append(text_box(2 + len(BULLETS), [paragraph("\u00fcq", r_pr='<a:latin typeface="Wingdings"/>')],
                              (20, 10 + 40 * len(BULLETS), 600, 38)))
        boxes.append(text_box(3 + len(BULLETS), [paragraph(
            "ok\uf0fc", r_pr='<a:latin typeface="Arial"/><a:sym typeface="Wingdings"/>')],
            (20, 50 + 40 * len(BULLETS), 600, 38)))
        p = loaded(package([(1, "".join(boxes))]))
        texts = [t for t, _ in svg_texts(p.dudeze[0]) if t != "Item"]
        self.assertEqual(texts, [shown for _, _, shown in BULLETS] + ["\u2713\u2751", "ok\u2713"])
        fc_list = shutil.which("fc-list")
        for text, family in svg_texts(p.dudeze[0]):
            if text in ("Item", "ok\u2713") or not fc_list:
                continue
            with self.subTest(text=text, family=family):
                having = subprocess.run([fc_list, ":charset=%x" % ord(text[0]), "family"], capture_output=True,
                                        check=True, timeout=60).stdout.decode()
                self.assertIn(family, having.replace(",", "\n").split("\n"))


class TextShownTest(velmora_support.LiveHandlesTestCase):
    def test_a_master_title_style_in_capitals(self):
        # small capitals are drawn as LibreOffice draws them: capitals at the text's size
        for cap, shown in (("all", "MIXED CASE TITLE"), ("small", "MIXED CASE TITLE"), ("none", "Mixed Case title")):
            with self.subTest(cap=cap):
                data = edited(package([(1, placeholder(2, "Title 1", 'type="title"', text="Mixed Case title"))]),
                              [("ppt/slideMasters/slideMaster1.xml", '<a:defRPr sz="4400"/>',
                                '<a:defRPr sz="4400" cap="%s"/>' % cap)])
                p = loaded(data)
                self.assertIn(shown, [t for t, _ in svg_texts(p.dudeze[0])])
                self.assertEqual(p.dudeze[0].shapes[0].text_frame.text, "Mixed Case title")
                self.assertIn(b"<a:t>Mixed Case title</a:t>", parts_of(saved(p))["ppt/slides/slide1.xml"])

    def test_an_empty_paragraph_shows_no_bullet(self):
        numbered = 'marL="342900" indent="-342900"><a:buFont typeface="Arial"/><a:buAutoNum type="arabicPeriod"/>'
        boxes = (text_box(2, [paragraph(t, bullet("Arial", "\u2022")) for t in ("One", "", "Two")], (20, 20, 600, 150))
                 + text_box(3, [paragraph(t, numbered) for t in ("One", "", "Two")], (20, 200, 600, 150)))
        p = loaded(package([(1, boxes)]))
        texts = [t for t, _ in svg_texts(p.dudeze[0])]
        self.assertEqual(texts, ["\u2022", "One", "\u2022", "Two", "1.", "One", "2.", "Two"])


if __name__ == "__main__":
    unittest.main()
