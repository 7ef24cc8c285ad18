"""DrawingML colour transforms as LibreOffice draws them: shapes filled by
a colour under each transform (tint, shade and the channel transforms in
linear RGB, the HSL ones in HSL, combinations as PowerPoint's themes write
them), their effective colours and velmora's picture of them against the
colours LibreOffice draws; a built-in table style's bands mixed the same
way; and, where LibreOffice is installed, its picture of the same decks."""
import os
import shutil
import unittest

import image_support
import office_support
import pptx_producer_support as producer
from pptx_dml_support import loaded, picture
from pptx_foreign_support import package, xfrm
import velmora_support

OFFICE = office_support.OFFICE and shutil.which("pdftoppm")
WHY = office_support.WHY + " or poppler is not"

# (colour: a scheme colour's name or a colour element's opening, its
# transforms, the colour LibreOffice draws of it over white). The theme's
# accents: 4F81BD, C0504D, F79646; text 1 black, background 1 white.
TRANSFORMS = [
    ("accent1", '<a:tint val="40000"/>', "D0D8E7"),
    ("accent1", '<a:tint val="20000"/>', "E9ECF3"),
    ("accent2", '<a:tint val="75000"/>', "D29796"),
    ("accent1", '<a:tint val="120000"/>', "4E80BC"),  # past 100%: as far as it goes
    ("accent1", '<a:shade val="50000"/>', "3A5F8B"),
    ("accent6", '<a:shade val="25000"/>', "875226"),
    ("accent1", '<a:lumMod val="75000"/>', "376092"),
    ("accent1", '<a:lumMod val="60000"/><a:lumOff val="40000"/>', "95B3D7"),
    ("accent2", '<a:lumMod val="40000"/><a:lumOff val="60000"/>', "E6B9B8"),
    ("tx1", '<a:lumMod val="65000"/><a:lumOff val="35000"/>', "595959"),
    ("bg1", '<a:lumMod val="85000"/>', "D9D9D9"),
    ("accent1", '<a:lumOff val="-20000"/>', "2D5079"),
    ("accent1", '<a:satMod val="150000"/>', "337ED9"),
    ("accent6", '<a:sat val="50000"/>', "CF9A6E"),
    ("accent1", '<a:satOff val="-30000"/>', "738499"),
    ("accent1", '<a:hueOff val="5400000"/>', "BD4FB8"),
    ("accent2", '<a:hueOff val="-1200000"/>', "C04D4D"),  # a shift stops at 0 degrees
    ("accent1", '<a:hueOff val="10800000"/>', "BD4F4F"),  # and at 360
    ("accent1", '<a:hue val="7200000"/>', "4FBD4F"),
    ("accent6", '<a:hueMod val="200000"/>', "F7E646"),
    ("accent1", '<a:comp/>', "BD8B4F"),
    ("accent1", '<a:inv/>', "F7E6BC"),
    ("accent2", '<a:gray/>', "686868"),
    ("accent1", '<a:alpha val="50000"/>', "A6BFDD"),
    ("accent1", '<a:red val="50000"/>', "BC80BC"),
    ("accent2", '<a:redMod val="50000"/>', "8E4F4C"),
    ("accent1", '<a:greenOff val="20000"/>', "4EACBC"),
    ("accent6", '<a:blueMod val="200000"/>', "F6955E"),
    ("accent1", '<a:gamma/>', "99BDDF"),
    ("accent2", '<a:invGamma/>', "841110"),
    ("accent1", '<a:tint val="40000"/><a:lumMod val="75000"/>', "879CC2"),
    ("accent1", '<a:lumMod val="75000"/><a:tint val="40000"/>', "CDD2DB"),
    ("accent1", '<a:tint val="50000"/><a:satMod val="300000"/>', "A4C1FF"),
    ("accent2", '<a:shade val="30000"/><a:satMod val="115000"/>', "762A28"),
    ("accent6", '<a:shade val="51000"/><a:satMod val="130000"/>', "CC6D20"),
    ("accent1", '<a:tint val="40000"/><a:tint val="40000"/>', "EDF0F5"),
    ("accent2", '<a:inv/><a:inv/>', "BF4F4C"),
    ("accent1", '<a:shade val="50000"/><a:comp/>', "8B663A"),
    ("accent6", '<a:gray/><a:tint val="50000"/>', "D8D8D8"),
    ("accent1", '<a:alpha val="50000"/><a:tint val="40000"/>', "E7EBF2"),
    ('<a:scrgbClr r="50000" g="20000" b="80000">', "", "BC7EE7"),
    ('<a:scrgbClr r="50000" g="20000" b="80000">', '<a:lumMod val="75000"/>', "9533D9"),
    ('<a:hslClr hue="7200000" sat="50000" lum="40000">', '<a:tint val="40000"/>', "CDDDCD"),
    ('<a:prstClr val="coral">', '<a:lumMod val="75000"/>', "FB4300"),
    ('<a:sysClr val="windowText" lastClr="000000">', '<a:tint val="50000"/>', "BCBCBC"),
]
COLUMNS, WIDTH, HEIGHT = 10, 66, 50  # points; a pixel each in a picture at 72 dpi


def colour_xml(colour, transforms):
    if colour.startswith("<"):
        tag = colour[1:].split()[0]
        return "%s%s</%s>" % (colour, transforms, tag)
    return '<a:schemeClr val="%s">%s</a:schemeClr>' % (colour, transforms)


def place(n):
    """The top left corner of the nth swatch, in points."""
    return 5 + (n % COLUMNS) * (WIDTH + 6), 5 + (n // COLUMNS) * (HEIGHT + 6)


def swatches_deck():
    tree = ""
    for n, (colour, transforms, _) in enumerate(TRANSFORMS):
        x, y = place(n)
        tree += ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Swatch %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
                 '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:solidFill>%s</a:solidFill><a:ln><a:noFill/>'
                 '</a:ln></p:spPr></p:sp>' % (n + 10, n, xfrm(x, y, WIDTH, HEIGHT), colour_xml(colour, transforms)))
    return package([(1, tree)])


# A built-in table style's parts at points of the table's first column (the
# style's definition left to the reader, python-pptx's form, or in the
# package, PowerPoint's): its first row in accent 1, its odd bands at a 40%
# tint of it, the rest at a 20% tint.
TABLE_POINTS = [((200, 134), "4F81BD"), ((200, 164), "D0D8E7"), ((200, 193), "E9ECF3"), ((200, 222), "D0D8E7")]
DECKS = {"swatches": swatches_deck, "table": producer.styled_table_deck,
         "table-defined": lambda: producer.styled_table_deck(defined=True)}


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def over_white(colour):
    a = colour.a / 255
    return tuple(int(v * a + 255 * (1 - a) + 0.5) for v in (colour.r, colour.g, colour.b))


def swatch_centres():
    for n, (colour, transforms, expected) in enumerate(TRANSFORMS):
        x, y = place(n)
        yield (x + WIDTH // 2, y + HEIGHT // 2), "%s %s" % (colour, transforms), expected


def drawn(rows, at):
    x, y = at
    return tuple(rows[y][x][:3])


class TransformsTest(velmora_support.LiveHandlesTestCase):
    def assertNear(self, got, expected, by=1):
        self.assertLessEqual(max(abs(a - b) for a, b in zip(got, expected)), by, (got, expected))

    def test_effective_colours_are_libreoffices(self):
        shapes = loaded(swatches_deck()).dudeze[0].shapes
        for n, (colour, transforms, expected) in enumerate(TRANSFORMS):
            with self.subTest(colour=colour, transforms=transforms):
                fill = shapes[n].fill_format.get_effective()
                self.assertNear(over_white(fill.solid_fill_color), hex_rgb(expected))

    def test_pictures_are_libreoffices(self):
        rows = image_support.rgb_rows(picture(loaded(swatches_deck()).dudeze[0]))
        for at, name, expected in swatch_centres():
            with self.subTest(name):
                self.assertNear(drawn(rows, at), hex_rgb(expected))

    def test_table_style_bands_mix_as_the_transforms(self):
        for name in ("table", "table-defined"):
            rows = image_support.rgb_rows(picture(loaded(DECKS[name]()).dudeze[0]))
            for at, expected in TABLE_POINTS:
                with self.subTest(name, at=at):
                    self.assertNear(drawn(rows, at), hex_rgb(expected))


@unittest.skipUnless(OFFICE, WHY)
class LibreOfficeDrawsTheSameTest(office_support.ConvertedDecksTestCase):
    DECKS = DECKS

    def test_velmoras_pictures_are_libreoffices(self):
        points = {"swatches": [(at, name) for at, name, _ in swatch_centres()],
                  "table": [(at, str(at)) for at, _ in TABLE_POINTS]}
        points["table-defined"] = points["table"]
        for deck, places in points.items():
            width, _, pixels = office_support.page_pixels(os.path.join(self.folder, deck + ".pdf"), 1, 72)
            rows = image_support.rgb_rows(picture(loaded(DECKS[deck]()).dudeze[0]))
            for (x, y), name in places:
                with self.subTest(deck, at=name):
                    i = (y * width + x) * 3
                    theirs = tuple(pixels[i:i + 3])
                    self.assertLessEqual(max(abs(a - b) for a, b in zip(drawn(rows, (x, y)), theirs)), 1,
                                         (drawn(rows, (x, y)), theirs))


if __name__ == "__main__":
    unittest.main()
