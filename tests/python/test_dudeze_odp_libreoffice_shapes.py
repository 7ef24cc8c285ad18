"""What LibreOffice gives its shapes and tables beyond their frames and fills: sheared custom shapes,
tiles whose rows or columns are offset, a bitmap placed once at its size, gradients of every form (turned,
off centre, bordered, in steps, dimmed, see-through), 3-D extrusions, table templates and cells' text anchors
and colours. Velmora draws the sheared and tiled ones and the gradients as LibreOffice does, and its ODP save
keeps what it read: LibreOffice draws the save alike, and the extrusion's and the template's markup stand as they were;
a PPTX save holds an extrusion as its 3-D scene."""
import io
import re
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import office_support
import test_dudeze_libreoffice_decks as lodecks
import test_dudeze_odp_libreoffice_sweep as sweep
import velmora_support
from fodp_support import custom_shape, graphic_style, page, page_style

DRAW, TABLE = fodp.NS["draw"], fodp.NS["table"]
DR3D = "urn:oasis:names:tc:opendocument:xmlns:dr3d:1.0"


def sheared_document():
    """Custom shapes sheared each way, one turned as well and one mirrored, with words in them."""
    automatic = page_style(
        graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#729fcf" svg:stroke-color="#3465a4" '
                      + lodecks.CENTRED[0], lodecks.CENTRED[1])
        + graphic_style("gr2", 'draw:fill="solid" draw:fill-color="#ffd320" svg:stroke-color="#000000"'))
    shapes = (custom_shape("rectangle", (0, 0, 8, 5), "gr1", text="Leaning",
                           transform="skewX (-0.6) translate (2cm 2cm)")
              + custom_shape("right-arrow", (0, 0, 8, 4), "gr2", text="Both",
                             transform="skewX (0.5) rotate (0.4) translate (15cm 5cm)")
              + custom_shape("round-rectangle", (0, 0, 7, 4), "gr1", mirror=' draw:mirror-horizontal="true"',
                             transform="skewX (0.45) translate (6cm 10cm)"))
    return fodp.document([page(1, shapes)], automatic)


def tiles_document():
    """Tiles of their own size whose every other row, then column, is offset, and a bitmap neither tiled
    nor stretched (placed once at its size by its reference point). Tiles and boxes fall on whole pixels at
    36 dpi (1.27 cm: 18 pixels)."""
    fills = ['style:repeat="repeat" draw:fill-image-ref-point="top-left" draw:tile-repeat-offset="50% horizontal"',
             'style:repeat="repeat" draw:fill-image-ref-point="top-left" draw:tile-repeat-offset="25% vertical"',
             'style:repeat="no-repeat" draw:fill-image-ref-point="bottom-right"',
             'style:repeat="no-repeat"']
    automatic = page_style() + "".join(
        graphic_style("gr%d" % (n + 1), 'draw:fill="bitmap" draw:fill-image-name="Big" draw:fill-image-width='
                      '"2.54cm" draw:fill-image-height="2.54cm" draw:stroke="none" ' + fill)
        for n, fill in enumerate(fills))
    shapes = "".join(custom_shape("rectangle", (1.27 + 6.35 * n, 5.08, 5.08, 7.62), "gr%d" % (n + 1))
                     for n in range(4))
    big = ('<draw:fill-image draw:name="Big"><office:binary-data>%s</office:binary-data></draw:fill-image>'
           % sweep.base64.b64encode(sweep.BIG_QUARTERS).decode())
    return fodp.document([page(1, shapes)], automatic, common=big)


def gradient(name, style, start="#000000", end="#ffffff", **more):
    """A draw:gradient (`more` its other attributes, underscores for hyphens)."""
    return ('<draw:gradient draw:name="%s" draw:style="%s" draw:start-color="%s" draw:end-color="%s"%s/>'
            % (name, style, start, end, "".join(' draw:%s="%s"' % (key.replace("_", "-"), value)
                                                for key, value in more.items())))


# One page a gradient, filling a wide shape over a green bar where it is see-through:
# (name, definitions, the fill's attributes). Each page is far apart from LibreOffice's where the form, centre,
# turn, border, steps, intensities or opacity are not drawn as LibreOffice draws them.
GRADIENT_PAGES = [
    ("axial", gradient("Axial", "axial", "#000080", "#ffff00", angle="30deg", border="20%"), ""),
    ("square turned", gradient("Square", "square", cx="25%", cy="75%", angle="90deg"), ""),
    ("rectangular turned", gradient("Rectangular", "rectangular", cx="30%", cy="30%", angle="20deg", border="15%"),
     ""),
    ("rectangular", gradient("Upright", "rectangular", cx="50%", cy="50%"), ""),
    ("radial without a centre", gradient("Cornered", "radial", "#ff0000", "#0000ff"), ""),
    ("linear in steps", gradient("Two", "linear", angle="0deg"), 'draw:gradient-step-count="2"'),
    ("radial in steps", gradient("Three", "radial", cx="50%", cy="50%"), 'draw:gradient-step-count="3"'),
    ("dimmed", gradient("Dimmed", "linear", "#ffffff", "#ffff00", start_intensity="40%", end_intensity="70%"), ""),
    ("see-through alike", gradient("Faded", "linear", "#000080", "#ff0000")
     + '<draw:opacity draw:name="Fade" draw:style="linear" draw:start="100%" draw:end="0%"/>', 'draw:opacity-name="Fade"'),
    ("see-through axial", '<draw:opacity draw:name="Middle" draw:style="axial" draw:start="100%" draw:end="0%" '
     'draw:angle="90deg"/>', 'draw:opacity-name="Middle"'),
]


def gradients_document():
    """GRADIENT_PAGES' pages."""
    styles, shapes = [], []
    for n, (name, definitions, more) in enumerate(GRADIENT_PAGES, 1):
        fill = ('draw:fill="gradient" draw:fill-gradient-name="%s"' % re.search(r'<draw:gradient draw:name="(\w+)"',
                                                                                 definitions).group(1)
                if "<draw:gradient " in definitions else 'draw:fill="solid" draw:fill-color="#c9211e"')
        styles.append(graphic_style("gr%d" % n, fill + ' draw:stroke="none" ' + more))
        bar = custom_shape("rectangle", (0, 6, 28, 3), "gr0") if "opacity" in definitions else ""
        shapes.append(bar + custom_shape("rectangle", (2, 2, 24, 11.75), "gr%d" % n))
    automatic = page_style("".join(styles) + graphic_style("gr0", 'draw:fill="solid" draw:fill-color="#00ff00" '
                                                                  'draw:stroke="none"'))
    return fodp.document([page(n, shape) for n, shape in enumerate(shapes, 1)], automatic,
                         common="".join(definitions for _, definitions, _ in GRADIENT_PAGES))


def parts(data, *names):
    """The parsed parts `names` of an ODP package's bytes."""
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        return [ET.fromstring(package.read(name)) for name in names]


def odp_save(document, change=None):
    """A flat document read by velmora (then `change`d) and saved as ODP."""
    from velmora import dudeze
    with dudeze.Presentation(io.BytesIO(document.encode())) as deck:
        if change:
            change(deck)
        data = sweep.saved(deck, "ODP")
        del deck
    return data


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class ShearedShapesDrawnTest(office_support.DrawnFlatDocumentTestCase):
    """Sheared custom shapes drawn as LibreOffice shears them (their words too), and an ODP save LibreOffice
    draws alike."""
    PREFIX = "velmora-odp-sheared-"
    document = staticmethod(sheared_document)

    def test_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike(["sheared"])

    def test_odp_save_drawn_alike(self):
        from velmora.dudeze import export
        self.assert_resave_drawn_alike(["sheared"], "sheared.odp", export.SaveFormat.ODP)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class OffsetTilesDrawnTest(office_support.DrawnFlatDocumentTestCase):
    """Tiles offset by rows and by columns and a bitmap placed once, drawn as LibreOffice draws them, and an
    ODP save LibreOffice draws alike."""
    PREFIX = "velmora-odp-offset-tiles-"
    document = staticmethod(tiles_document)

    def test_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike(["offset tiles"])

    def test_odp_save_drawn_alike(self):
        from velmora.dudeze import export
        self.assert_resave_drawn_alike(["offset tiles"], "tiles.odp", export.SaveFormat.ODP)


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class GradientsDrawnTest(office_support.DrawnFlatDocumentTestCase):
    """Gradients of each form drawn as LibreOffice draws them; their stops as the model holds them."""
    PREFIX = "velmora-odp-gradients-"
    document = staticmethod(gradients_document)

    def test_drawn_as_libreoffice_draws_them(self):
        self.assert_pages_alike([name for name, _, _ in GRADIENT_PAGES])

    def test_stops_as_drawn(self):
        def stops(slide):
            shape = slide.shapes[len(slide.shapes) - 1]
            return [(round(stop.position, 3), stop.color.color.to_argb() & 0xFFFFFFFF)
                    for stop in shape.fill_format.gradient_format.gradient_stops]
        names = [name for name, _, _ in GRADIENT_PAGES]
        slides = {name: slide for name, slide in zip(names, self.opened().dudeze)}
        navy, yellow = 0xFF000080, 0xFFFFFF00
        # an axial one from its end colour at both sides, its border the end colour too, to its start in the middle
        self.assertEqual(stops(slides["axial"]), [(0, yellow), (0.1, yellow), (0.5, navy), (0.9, yellow), (1, yellow)])
        # bands of one colour each: a linear one's three at least, its last the end colour; a radial one's a
        # third apart, its outermost the start colour
        self.assertEqual(stops(slides["linear in steps"]), [(0, 0xFF000000), (0.333, 0xFF000000), (0.333, 0xFF808080),
                                                            (0.667, 0xFF808080), (0.667, 0xFFFFFFFF), (1, 0xFFFFFFFF)])
        self.assertEqual(stops(slides["radial in steps"]),
                         [(0, 0xFFFFFFFF), (0.333, 0xFFFFFFFF), (0.333, 0xFF555555), (0.667, 0xFF555555),
                          (0.667, 0xFF000000), (1, 0xFF000000)])
        # each colour at its intensity
        self.assertEqual(stops(slides["dimmed"]), [(0, 0xFF666666), (1, 0xFFB2B200)])


class KeptMarkupTest(velmora_support.LiveHandlesTestCase):
    """What the model holds no field for, written back by an ODP save as it was read."""

    def test_shear_written_back(self):
        content, = parts(odp_save(sheared_document()), "content.xml")
        shapes = content.findall(".//{%s}custom-shape" % DRAW)
        self.assertEqual([shape.get("{%s}transform" % DRAW).split(")")[0].replace(" ", "") for shape in shapes],
                         ["skewX(-0.6", "skewX(0.5", "skewX(0.45"])

    def test_extrusion_written_back_while_its_depth_is_as_read(self):
        document = sweep.extruded_deck()

        def extrusions(root):
            return [{key: value for key, value in geometry.attrib.items()
                     if key.startswith("{%s}extrusion" % DRAW) or key.startswith("{%s}" % DR3D)}
                    for geometry in root.iter("{%s}enhanced-geometry" % DRAW)]
        original = extrusions(ET.fromstring(document))
        self.assertEqual(len(original), 3)

        def deeper(deck):
            list(deck.dudeze[0].shapes)[1].three_d_format.extrusion_height = 100
        for change, expected in ((None, original), (deeper, [{}] + original[1:])):
            with self.subTest(changed=bool(change)):
                content, = parts(odp_save(document, change), "content.xml")
                self.assertEqual(extrusions(content), expected)

    def test_extrusion_written_in_pptx_as_its_scene(self):
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(sweep.extruded_deck().encode())) as deck:
            data = sweep.saved(deck, "PPTX")
            del deck
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
        a = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
        scenes = [(camera.get("prst"), rot.get("lat"), rot.get("lon"), shape.get("extrusionH"), shape.get("prstMaterial"))
                  for props in slide.iter("{http://schemas.openxmlformats.org/presentationml/2006/main}spPr")
                  for camera in props.iter(a + "camera") for rot in camera.iter(a + "rot")
                  for shape in props.iter(a + "sp3d")]
        # depths of 1.5, 1 and 0.8 cm; the camera turned against the shape's angles
        self.assertEqual(scenes, [("perspectiveFront", "1200000", "19800000", "540000", None),
                                  ("orthographicFront", "19200000", "600000", "360000", "metal"),
                                  ("perspectiveFront", "20700000", "20700000", "288000", None)])

    def test_table_template_kept_while_the_cells_are_as_read(self):
        def turned_green(deck):
            from velmora import mirotal
            table = list(deck.dudeze[0].shapes)[1]
            table.rows[2][1].cell_format.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 20, 150, 40)

        for change, changed in ((None, set()), (turned_green, {(2, 1)})):
            with self.subTest(changed=sorted(changed)):
                content, styles = parts(odp_save(sweep.table_design_deck(), change), "content.xml", "styles.xml")
                template = styles.find(".//{%s}table-template" % TABLE)
                self.assertEqual(template.get("{%s}name" % TABLE), "blue")
                self.assertEqual(len(list(template)), 8)
                cell_styles = {s.get("{%s}name" % fodp.NS["style"]) for s in styles.iter("{%s}style" % fodp.NS["style"])
                               if s.get("{%s}family" % fodp.NS["style"]) == "table-cell"}
                self.assertEqual(cell_styles, {"blue1", "blue2", "blue3", "blue4"})
                table = content.find(".//{%s}table" % TABLE)
                self.assertEqual({key.split("}")[1]: value for key, value in table.attrib.items()},
                                 {"template-name": "blue", "use-first-row-styles": "true",
                                  "use-last-row-styles": "true", "use-first-column-styles": "true",
                                  "use-banding-rows-styles": "true"})
                # the cells name no style of their own (the template styles them) but the one changed
                own = {(r, c) for r, row in enumerate(table.iter("{%s}table-row" % TABLE))
                       for c, cell in enumerate(row.iter("{%s}table-cell" % TABLE))
                       if cell.get("{%s}style-name" % TABLE)}
                self.assertEqual(own, changed)

    def test_cells_text_anchored_and_its_colours_opacity_kept(self):
        """Cells' styles' text area anchor (LibreOffice's draw:textarea-vertical-align, else
        style:vertical-align) read as the cells' anchor and written in both forms; the header's words' colour
        keeps its opacity and luminance as read until it is set anew."""
        from velmora import dudeze, mirotal
        document = fodp.table_deck().replace(
            'draw:fill-color="#2a6099"/>', 'draw:fill-color="#2a6099" draw:textarea-vertical-align="middle"/>').replace(
            'fo:font-weight="bold"', 'fo:font-weight="bold" loext:opacity="60%" loext:color-lum-mod="75%" '
            'loext:color-lum-off="10%"').replace(
            'draw:fill-color="#ffbf00"/>', 'draw:fill-color="#ffbf00"/><style:table-cell-properties '
            'style:vertical-align="bottom"/>')
        anchors = [["middle"] * 3, [None] * 3, [None, None, "bottom"]]
        read = {"middle": dudeze.TextAnchorType.CENTER, "bottom": dudeze.TextAnchorType.BOTTOM}
        with dudeze.Presentation(io.BytesIO(document.encode())) as deck:
            table = list(deck.dudeze[0].shapes)[1]
            self.assertEqual([[table.rows[r][c].text_anchor_type for c in range(3)] for r in range(3)],
                             [[read.get(a, -47) for a in row] for row in anchors])
            pptx = sweep.saved(deck, "PPTX")
            del table
        with zipfile.ZipFile(io.BytesIO(pptx)) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
        a = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
        self.assertEqual([[cell.find(a + "tcPr").get("anchor") for cell in row.iter(a + "tc")]
                          for row in slide.iter(a + "tr")],
                         [[{"middle": "ctr", "bottom": "b"}.get(x, "t") for x in row] for row in anchors])

        def whiter(deck):
            level = list(deck.dudeze[0].shapes)[1].rows[0][0].text_frame.text_frame_format.text_style.get_level(0)
            level.default_portion_format.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 250, 250, 250)
        kept = {"opacity": "60%", "color-lum-mod": "75%", "color-lum-off": "10%"}
        for change, header in ((None, kept), (whiter, {})):
            with self.subTest(changed=bool(change)):
                content, = parts(odp_save(document, change), "content.xml")
                styles = {s.get("{%s}name" % fodp.NS["style"]): s for s in content.iter("{%s}style" % fodp.NS["style"])}
                cells = [[styles[cell.get("{%s}style-name" % TABLE) or row.get("{%s}default-cell-style-name" % TABLE)]
                          for cell in row.iter("{%s}table-cell" % TABLE)]
                         for row in content.iter("{%s}table-row" % TABLE)]
                self.assertEqual([[style.find("{%s}graphic-properties" % fodp.NS["loext"]).get(
                    "{%s}textarea-vertical-align" % DRAW) for style in row] for row in cells],
                    [[x or "top" for x in row] for row in anchors])
                loext = "{%s}" % fodp.NS["loext"]
                words = cells[0][0].find("{%s}text-properties" % fodp.NS["style"])
                self.assertEqual({key[len(loext):]: value for key, value in words.attrib.items()
                                  if key.startswith(loext)}, header)


if __name__ == "__main__":
    unittest.main()
