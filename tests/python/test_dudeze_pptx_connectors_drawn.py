"""Connectors glued to shapes, drawn by velmora where LibreOffice draws them:
laid anew between the sites their ends name, whatever geometry the file
stores (a bend's adjustment, a frame left behind when the shapes moved, its
flips), bent ones along LibreOffice's standard route (out of each shape the
way its site faces, round the shapes, turning midway between them), curved
ones along that route kept off the shapes, straight ones end to end; to
rectangles, ellipses, triangles and turned shapes, with an end left free,
in a group within a group (where LibreOffice glues none), glued at neither
end (bent ones of more than one corner and curved ones laid anew all the
same); and a flat ODP
document's connectors glued to its shapes' glue points, facing sides. Each slide is
compared with LibreOffice's PDF of it by the connectors' red."""
import os
import unittest
import xml.etree.ElementTree as ET

import fodp_support as fodp
import office_support
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import EMU, package, parts_of

A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"


def frame(at, rot=0, flip_h=False, flip_v=False):
    x, y, w, h = at
    turns = (' rot="%d"' % (rot * 60000) if rot else "") + (' flipH="1"' if flip_h else "") + \
        (' flipV="1"' if flip_v else "")
    return ('<a:xfrm%s><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            % (turns, x * EMU, y * EMU, w * EMU, h * EMU))


def box(shape_id, preset, at, rot=0, outline=True):
    """A shape outlined in blue (not at all unless `outline`), unfilled."""
    line = '<a:solidFill><a:srgbClr val="0000FF"/></a:solidFill>' if outline else "<a:noFill/>"
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="Box %d"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
            '<a:prstGeom prst="%s"><a:avLst/></a:prstGeom><a:noFill/><a:ln w="6350">%s</a:ln></p:spPr></p:sp>'
            % (shape_id, shape_id, frame(at, rot), preset, line))


def connector(preset, at, start, end, adjust="", flip_h=False, flip_v=False, shape_id=9):
    """A red connector of `preset` stored at `at`, glued at (shape id, site index) `start` and `end` (None: free)."""
    ends = "".join('<a:%s id="%d" idx="%d"/>' % (tag, *site) for tag, site in (("stCxn", start), ("endCxn", end))
                   if site)
    return ('<p:cxnSp><p:nvCxnSpPr><p:cNvPr id="%d" name="Connector"/><p:cNvCxnSpPr>%s</p:cNvCxnSpPr><p:nvPr/>'
            '</p:nvCxnSpPr><p:spPr>%s<a:prstGeom prst="%s"><a:avLst>%s</a:avLst></a:prstGeom><a:ln w="12700">'
            '<a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:ln></p:spPr></p:cxnSp>'
            % (shape_id, ends, frame(at, flip_h=flip_h, flip_v=flip_v), preset, adjust))


def group(shapes, at, shape_id):
    x, y, w, h = (v * EMU for v in at)
    return ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="%d" name="Group"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
            '<p:grpSpPr><a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/><a:chOff x="%d" y="%d"/>'
            '<a:chExt cx="%d" cy="%d"/></a:xfrm></p:grpSpPr>%s</p:grpSp>' % (shape_id, x, y, w, h, x, y, w, h, shapes))


LEFT, RIGHT = (100, 200, 100, 60), (300, 100, 100, 60)  # sites: right of LEFT (200, 230), left of RIGHT (300, 130)
PAIR = box(2, "rect", LEFT) + box(3, "rect", RIGHT)
STALE = (40, 40, 30, 30)  # a frame the connector kept when the shapes it joins moved
BEND = '<a:gd name="adj1" fmla="val 21737"/>'
ADJUSTED = ('<a:gd name="adj1" fmla="val 30000"/><a:gd name="adj2" fmla="val 150000"/>'
            '<a:gd name="adj3" fmla="val 80000"/>')
# name -> the slide's shapes
CASES = {
    # facing sides: the bend midway, the stored adjustment or frame not followed
    "bent-facing-adjusted": PAIR + connector("bentConnector3", (200, 130, 100, 100), (2, 3), (3, 1), BEND, flip_v=True),
    "bent-facing-moved": PAIR + connector("bentConnector3", STALE, (2, 3), (3, 1)),
    "bent-flipped": PAIR + connector("bentConnector3", (200, 130, 100, 100), (2, 3), (3, 1), flip_h=True),
    "bent-four-moved": PAIR + connector("bentConnector4", STALE, (2, 3), (3, 1)),
    # out of the same side of both, round both
    "bent-same-sides": PAIR + connector("bentConnector3", STALE, (2, 0), (3, 0)),
    # the other box in the way out: through the gap, round its nearer side
    "bent-box-in-the-way": box(2, "rect", (300, 250, 100, 60)) + box(3, "rect", (300, 100, 80, 50))
    + connector("bentConnector3", STALE, (2, 0), (3, 0)),
    # away from each other, round a box, across on the nearer side
    "bent-turned-away": PAIR + connector("bentConnector3", STALE, (2, 1), (3, 3)),
    "bent-overlapping": box(2, "rect", (300, 220, 100, 60)) + box(3, "rect", (360, 180, 80, 50))
    + connector("bentConnector3", STALE, (2, 3), (3, 1)),
    # at right angles: one corner, or round the box that is in the way
    "bent-corner": box(2, "rect", LEFT) + box(3, "rect", (300, 300, 100, 60))
    + connector("bentConnector2", STALE, (2, 3), (3, 0)),
    "bent-right-angle-round": PAIR + connector("bentConnector3", STALE, (2, 1), (3, 0)),
    # sites off the sides' middles: an ellipse's and a triangle's corners leave the cheaper way
    "bent-ellipse-sites": box(2, "ellipse", (100, 150, 160, 100)) + box(3, "rect", (420, 320, 80, 50))
    + connector("bentConnector3", STALE, (2, 5), (3, 1)),
    "bent-triangle-corner": box(2, "triangle", (289, 104, 84, 83)) + box(3, "rect", (391, 163, 130, 105))
    + connector("bentConnector3", STALE, (2, 4), (3, 1)),
    "bent-turned-box": box(2, "rect", LEFT, rot=90) + box(3, "rect", (400, 100, 100, 60))
    + connector("bentConnector3", STALE, (2, 3), (3, 1)),
    "bent-one-end-free": PAIR + connector("bentConnector3", (200, 130, 100, 100), (2, 3), None, flip_v=True),
    "bent-same-box": box(2, "rect", LEFT) + connector("bentConnector3", STALE, (2, 3), (2, 0)),
    # the route runs up the box's side: the boxes are not outlined, lest their blue hide its red
    "bent-nested-groups": group(group(box(2, "rect", (100, 200, 100, 60), outline=False)
                                      + box(3, "rect", (250, 50, 100, 60), outline=False)
                                      + connector("bentConnector3", (200, 80, 50, 150), (2, 3), (3, 1), flip_v=True),
                                      (100, 50, 250, 210), 20), (100, 50, 250, 210), 21),
    # curved: the standard route 5 mm off the shapes, its runs turned into curves
    "curved-facing": PAIR + connector("curvedConnector3", STALE, (2, 3), (3, 1)),
    "curved-corner": box(2, "rect", LEFT) + box(3, "rect", (300, 300, 100, 60))
    + connector("curvedConnector2", STALE, (2, 3), (3, 0)),
    "curved-round": PAIR + connector("curvedConnector3", STALE, (2, 1), (3, 3)),
    "curved-same-sides": PAIR + connector("curvedConnector3", STALE, (2, 3), (3, 3)),
    "curved-under": box(2, "rect", (300, 220, 100, 60)) + box(3, "rect", (300, 70, 80, 50))
    + connector("curvedConnector3", STALE, (2, 2), (3, 1)),
    # straight: site to site
    "straight-ellipse": box(2, "ellipse", (200, 200, 160, 100)) + box(3, "rect", (500, 400, 40, 40))
    + connector("straightConnector1", STALE, (2, 7), (3, 0)),
    # a tall ellipse's side sites, and boxes that overlap, left the other way
    "bent-tall-ellipse": box(2, "ellipse", (100, 80, 60, 260)) + box(3, "rect", (400, 300, 100, 60))
    + connector("bentConnector3", STALE, (2, 7), (3, 1)),
    "bent-overlapping-away": box(2, "rect", (300, 220, 100, 60)) + box(3, "rect", (360, 180, 80, 50))
    + connector("bentConnector3", STALE, (2, 1), (3, 3)),
    # glued at neither end: laid anew between the ends all the same, the adjustments not followed; a single
    # corner kept
    "unglued-bent-adjusted": connector("bentConnector3", (200, 130, 200, 100), None, None, BEND, flip_h=True),
    "unglued-bent-tall": connector("bentConnector3", (200, 130, 100, 250), None, None, BEND),
    "unglued-bent-five": connector("bentConnector5", (200, 130, 200, 100), None, None, ADJUSTED),
    "unglued-bent-corner": connector("bentConnector2", (200, 130, 200, 100), None, None, flip_v=True),
    "unglued-curved-corner": connector("curvedConnector2", (200, 130, 200, 100), None, None),
    "unglued-curved-adjusted": connector("curvedConnector4", (200, 130, 200, 100), None, None, ADJUSTED),
}


def red(picture):
    """The set of reddish pixels of a picture (x + y * 1j)."""
    width, _, data = picture
    return {i // 3 % width + i // 3 // width * 1j for i in range(0, len(data), 3)
            if data[i] - max(data[i + 1], data[i + 2]) > 50}


def unmatched(pixels, others, reach=2):
    """How many of `pixels` have none of `others` within `reach` pixels."""
    near = [dx + dy * 1j for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1)]
    return sum(1 for p in pixels if not any(p + d in others for d in near))


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class ConnectorsDrawnAsLibreOfficeTest(office_support.ConvertedDecksTestCase):
    DECKS = {"connectors": lambda: package([(1, tree) for tree in CASES.values()])}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(os.path.join(cls.folder, "connectors.pptx"), "rb") as source:
            deck = loaded(source.read())
        cls.pictures = [office_support.thumbnail_pixels(slide) for slide in deck.dudeze]
        del deck

    def test_each_connector_runs_where_libreoffice_draws_it(self):
        pages = office_support.pdf_pages(self.pdfs("connectors")[0], office_support.DPI)
        for (name, _), page, picture in zip(CASES.items(), pages, self.pictures):
            with self.subTest(name):
                theirs, ours = red(page), red(picture)
                self.assertGreater(len(theirs), 20)
                # a pixel or two either way where the shapes' outlines cross the line
                self.assertLessEqual(max(unmatched(theirs, ours), unmatched(ours, theirs)), 4)


def odp_connectors():
    """Two boxes outlined in blue, joined by a red connector at their glue points (0 to 3: the middles of the
    top, right, bottom and left sides), facing sides by a standard one and top to bottom by a line."""
    automatic = fodp.page_style(
        fodp.graphic_style("box", 'draw:fill="none" svg:stroke-color="#0000ff" svg:stroke-width="0.02cm"')
        + fodp.graphic_style("red", 'draw:fill="none" svg:stroke-color="#ff0000" svg:stroke-width="0.05cm"'))
    pair = "".join(fodp.glued(fodp.custom_shape("rectangle", at, "box"), shape_id)
                   for shape_id, at in (("a", (2, 8, 4, 2)), ("b", (10, 3, 4, 2))))
    pages = [pair + fodp.connector("red", "standard", ("a", 1), ("b", 3), ((6, 9), (10, 4))),
             pair + fodp.connector("red", "line", ("a", 0), ("b", 2), ((4, 8), (12, 5)))]
    return fodp.document([fodp.page(n, content) for n, content in enumerate(pages, 1)], automatic)


ODP_PAGES = ["standard-facing", "line"]


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class OdpConnectorsDrawnAsLibreOfficeTest(office_support.DrawnFlatDocumentTestCase):
    document = staticmethod(odp_connectors)

    def test_each_connector_runs_where_libreoffice_draws_it(self):
        for page, name in enumerate(ODP_PAGES, 1):
            with self.subTest(name):
                theirs = red(office_support.pdf_pages(self.pdf, office_support.DPI)[page - 1])
                ours = red(self.thumbnails[page - 1])
                self.assertGreater(len(theirs), 20)
                self.assertLessEqual(max(unmatched(theirs, ours), unmatched(ours, theirs)), 4)


class MovedShapeTest(velmora_support.LiveHandlesTestCase):
    def test_moving_a_glued_shape_keeps_the_connector_as_stored_and_draws_it_to_the_shape(self):
        original = package([(1, PAIR + connector("bentConnector3", (200, 130, 100, 100), (2, 3), (3, 1), BEND,
                                                  flip_v=True))])
        deck = loaded(original)
        slide = deck.dudeze[0]
        before = red(office_support.thumbnail_pixels(slide, 1))
        slide.shapes[1].y = 300  # its left site now at (300, 330), below the other box's right site
        after = red(office_support.thumbnail_pixels(slide, 1))
        again = parts_of(saved(deck))["ppt/slides/slide1.xml"]
        stored = ET.fromstring(again).find(".//{http://schemas.openxmlformats.org/presentationml/2006/main}cxnSp")
        self.assertEqual(stored.find(".//" + A + "off").attrib, {"x": str(200 * EMU), "y": str(130 * EMU)})
        self.assertEqual(stored.find(".//" + A + "xfrm").get("flipV"), "1")
        self.assertEqual(stored.find(".//" + A + "gd").get("fmla"), "val 21737")
        self.assertTrue(250 + 130j in before and 250 + 130j not in after)
        self.assertTrue(250 + 300j in after, "the bend runs down to the moved box's site")
        del slide, deck


if __name__ == "__main__":
    unittest.main()
