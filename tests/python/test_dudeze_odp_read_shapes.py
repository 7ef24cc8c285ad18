"""Drawing shapes as LibreOffice writes them, read from flat ODP documents:
custom shapes of ODF's own kinds and of enhanced paths (equations,
modifiers, stretch points, arcs and quadrants), SVG paths, polygons,
polylines, rounded rectangles and ellipse segments as custom geometry;
hatches, opacity, shadows, arrowheads by their form and cropped or
replaced pictures. The model holds what each says, and LibreOffice's PDF of
each document draws its pages as velmora draws them."""
import base64
import io
import math
import os
import re
import unittest
import zipfile

import fodp_support as fodp
import image_support
import office_support
import velmora_support
from test_dudeze_warnings import received, recorder
from velmora import dudeze
from velmora.dudeze import export

ST, FT, PS, AS = dudeze.ShapeType, dudeze.FillType, dudeze.PatternStyle, dudeze.LineArrowheadStyle
TST = dudeze.TextShapeType
DPI, SCALE = 36, 0.5

PAGE_STYLE = ('<style:style style:name="dp1" style:family="drawing-page"><style:drawing-page-properties '
              'presentation:background-visible="true" presentation:background-objects-visible="true" '
              'presentation:display-footer="false" presentation:display-page-number="false" '
              'presentation:display-date-time="false"/></style:style>')
STYLES = PAGE_STYLE + "".join(fodp.graphic_style(name, properties) for name, properties in (
    ("worded", 'draw:fill="solid" draw:fill-color="#c9211e" draw:stroke="none" fo:padding-left="0.5cm" '
               'fo:padding-top="0cm" fo:padding-right="0cm" fo:padding-bottom="0cm" '
               'draw:textarea-vertical-align="top"'),
    ("red", 'draw:fill="solid" draw:fill-color="#c9211e" draw:stroke="solid" svg:stroke-color="#000000" '
            'svg:stroke-width="0.05cm"'),
    ("blue", 'draw:fill="solid" draw:fill-color="#2a6099" draw:stroke="none"'),
    ("open", 'draw:fill="none" draw:stroke="solid" svg:stroke-color="#000000" svg:stroke-width="0.1cm"'),
    ("hatched", 'draw:fill="hatch" draw:fill-hatch-name="Slant" draw:fill-hatch-solid="true" '
                'draw:fill-color="#ffffd7" draw:stroke="none"'),
    ("fading", 'draw:fill="solid" draw:fill-color="#c9211e" draw:opacity-name="Fade" draw:stroke="none"'),
    ("see-through", 'draw:fill="solid" draw:fill-color="#2a6099" draw:opacity="40%" draw:stroke="none"'),
    ("shadowed", 'draw:fill="solid" draw:fill-color="#77bc65" draw:stroke="none" draw:shadow="visible" '
                 'draw:shadow-offset-x="0.4cm" draw:shadow-offset-y="0.3cm" draw:shadow-color="#000000" '
                 'draw:shadow-opacity="50%"'),
    ("arrowed", 'draw:fill="none" draw:stroke="solid" svg:stroke-color="#c9211e" svg:stroke-width="0.1cm" draw:marker-end="Arrow" '
                'draw:marker-end-width="0.5cm" draw:marker-start="Circle" draw:marker-start-width="0.5cm"'),
    ("plain", 'draw:fill="none" draw:stroke="none"'),
    # outlines thinner than a pixel of the pictures compared, dots shorter: a whole pixel in LibreOffice's
    ("thin", 'draw:fill="none" draw:stroke="solid" svg:stroke-color="#000000" svg:stroke-width="0.02cm"'),
    ("hairline", 'draw:fill="none" draw:stroke="solid" svg:stroke-color="#000000" svg:stroke-width="0cm"'),
    ("dotted", 'draw:fill="none" draw:stroke="dash" draw:stroke-dash="Dots" svg:stroke-color="#000000" '
               'svg:stroke-width="0.03cm"'),
    ("banded", 'draw:fill="gradient" draw:fill-gradient-name="Banded" draw:stroke="none"'),
    ("sunrise", 'draw:fill="gradient" draw:fill-gradient-name="Sunrise" draw:stroke="none"'),
    ("glowing", 'draw:fill="solid" draw:fill-color="#2a6099" draw:opacity-name="Glow" draw:stroke="none"'),
    ("oval", 'draw:fill="gradient" draw:fill-gradient-name="Oval" draw:stroke="none"'),
    ("tilted", 'draw:fill="gradient" draw:fill-gradient-name="Tilted" draw:stroke="none"'),
    ("cropped", 'draw:fill="none" draw:stroke="none" fo:clip="rect(0cm, 0.5292cm, 0cm, 0cm)"'),
    ("mirrored", 'draw:fill="none" draw:stroke="none" style:mirror="horizontal"'),
    # text frames: no padding where none is set, padding each side, middle and bottom anchors, shrinking
    ("topped", 'draw:fill="solid" draw:fill-color="#ffff99" draw:stroke="none" draw:textarea-vertical-align="top"'),
    ("padded", 'draw:fill="solid" draw:fill-color="#99ff99" draw:stroke="none" fo:padding-left="1cm" '
               'fo:padding-top="1cm" fo:padding-right="1cm" fo:padding-bottom="1cm" '
               'draw:textarea-vertical-align="bottom"'),
    ("centred", 'draw:fill="solid" draw:fill-color="#9999ff" draw:stroke="none" draw:textarea-vertical-align="middle"'),
    ("shrinking", 'draw:fill="none" draw:stroke="none" draw:fit-to-size="false" style:shrink-to-fit="true" '
                  'draw:textarea-vertical-align="top"'),
)) + ('<style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:margin-top="1cm" '
      'fo:margin-bottom="0.5cm"/></style:style>'
      '<style:style style:name="T1" style:family="text"><style:text-properties fo:background-color="#ffff00"/>'
      '</style:style><style:style style:name="T2" style:family="text"><style:text-properties '
      'fo:text-transform="uppercase"/></style:style>')


def enhanced(at, geometry, style="red", text=""):
    """A custom shape of `geometry` (draw:enhanced-geometry markup)."""
    return ('<draw:custom-shape draw:style-name="%s" draw:layer="layout" %s><text:p>%s</text:p>%s'
            '</draw:custom-shape>' % (style, fodp.box(*at), text, geometry))


def equations(*formulas):
    return "".join('<draw:equation draw:name="f%d" draw:formula="%s"/>' % (i, f) for i, f in enumerate(formulas))


# LibreOffice's own kinds as it writes them: a modifier each takes otherwise than the preset of its name.
ROUNDED = ('<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:path-stretchpoint-x="10800" '
           'draw:path-stretchpoint-y="10800" draw:text-areas="?f3 ?f4 ?f5 ?f6" draw:type="round-rectangle" '
           'draw:modifiers="10800" draw:enhanced-path="M ?f7 0 X 0 ?f8 L 0 ?f9 Y ?f7 21600 L ?f10 21600 X 21600 ?f9 '
           'L 21600 ?f8 Y ?f10 0 Z N">%s<draw:handle draw:handle-position="$0 top" draw:handle-switched="true" '
           'draw:handle-range-x-minimum="0" draw:handle-range-x-maximum="10800"/></draw:enhanced-geometry>'
           % equations("45", "$0 *sin(?f0 *(pi/180))", "?f1 *3163/7636", "left+?f2 ", "top+?f2 ", "right-?f2 ",
                       "bottom-?f2 ", "left+$0 ", "top+$0 ", "bottom-$0 ", "right-$0 "))
LEFT_ARROW = ('<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:text-areas="?f7 ?f0 21600 ?f2" '
              'draw:type="left-arrow" draw:modifiers="12000 7000" draw:enhanced-path="M 21600 ?f0 L ?f1 ?f0 ?f1 0 '
              '0 10800 ?f1 21600 ?f1 ?f2 21600 ?f2 Z N">%s</draw:enhanced-geometry>'
              % equations("$1 ", "$0 ", "21600-$1 ", "21600-?f1 ", "?f3 *?f0 /10800", "?f1 +?f4 ",
                          "?f1 *?f0 /10800", "?f1 -?f6 "))
PARALLELOGRAM = ('<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:mirror-horizontal="true" '
                 'draw:text-areas="?f3 ?f3 ?f4 ?f4" draw:type="parallelogram" draw:modifiers="10921.8577801102" '
                 'draw:enhanced-path="M ?f0 0 L 21600 0 ?f1 21600 0 21600 Z N">%s</draw:enhanced-geometry>'
                 % equations("$0 ", "21600-$0 ", "$0 *10/24", "?f2 +1750", "21600-?f3 "))
ALTERNATE = ('<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:text-areas="?f4 ?f6 ?f5 ?f7" '
             'draw:type="flowchart-alternate-process" draw:enhanced-path="M 0 ?f2 Y ?f0 0 L ?f1 0 X 21600 ?f2 '
             'L 21600 ?f3 Y ?f1 21600 L ?f0 21600 X 0 ?f3 Z N">%s</draw:enhanced-geometry>'
             % equations("left+2540", "right-2540", "top+2540", "bottom-2540", "left+800", "right-800", "top+800",
                         "bottom-800"))
# a shape of no kind: a pie of an angle ellipse, a chord of an arc, a clockwise arc and a line left unfilled
DRAWN = ('<draw:enhanced-geometry svg:viewBox="0 0 43200 21600" draw:type="non-primitive" '
         'draw:enhanced-path="M 10800 10800 L ?f0 10800 T 10800 10800 10800 10800 0 ?f1 Z N '
         'A 21600 0 43200 21600 43200 10800 32400 0 Z N W 21600 0 43200 21600 32400 21600 21600 10800 Z N '
         'M 0 21600 L 43200 0 F N">%s</draw:enhanced-geometry>' % equations("width/2", "max(90, $0 )"))
# LibreOffice's own drawing of a PowerPoint rectangle: a view box of none, its path in the shape's size
OOXML_RECT = ('<draw:enhanced-geometry svg:viewBox="0 0 0 0" draw:text-areas="0 0 ?f3 ?f2" draw:type="ooxml-rect" '
              'draw:enhanced-path="M 0 0 L ?f3 0 ?f3 ?f2 0 ?f2 Z N">%s</draw:enhanced-geometry>'
              % equations("logwidth/2", "logheight/2", "logheight", "logwidth"))
# LibreOffice's own drawing of a PowerPoint path with an arc: its path of
# its own namespace (ODF's draws the arc as a line), each path's size given
POWERPOINT_ARC = ('<draw:enhanced-geometry xmlns:drawooo="http://openoffice.org/2010/draw" '
                  'drawooo:sub-view-size="3810000 2540000" draw:text-areas="0 0 ?f0 ?f1" svg:viewBox="0 0 0 0" '
                  'draw:type="ooxml-non-primitive" draw:enhanced-path="M 0 1270000 L 3810000 2540000 Z N" '
                  'drawooo:enhanced-path="M 0 1270000 G 1905000 1270000 ?f2 ?f3 L 3810000 2540000 Z N">%s'
                  '</draw:enhanced-geometry>' % equations("logwidth", "logheight", "(10800000)/60000.0",
                                                          "(5400000)/60000.0"))

STAR = ("M1045 1229c-133-71-266-143-399-214-133 71-266 142-399 213 27-148 53-297 80-445-109-105-218-209-327-314 "
        "150-21 299-41 449-62 66-136 131-271 197-407 66 136 132 271 198 407 149 21 299 41 448 62-109 105-218 209-327 "
        "314 27 149 53 297 80 446z")


def picture(at, style, data, replacement=None):
    images = "".join('<draw:image><office:binary-data>%s</office:binary-data></draw:image>'
                     % base64.b64encode(d).decode() for d in ([data] + ([replacement] if replacement else [])))
    return '<draw:frame draw:style-name="%s" draw:layer="layout" %s>%s</draw:frame>' % (style, fodp.box(*at), images)


HALVES = image_support.png_bytes(40, 20, [[(201, 33, 30, 255)] * 20 + [(42, 96, 153, 255)] * 20] * 20)
SVG = (b'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" '
       b'fill="#2a6099"/></svg>')
BLUE = image_support.png_bytes(40, 20, [[(42, 96, 153, 255)] * 40] * 20)

PAGES = {
    "kinds": [enhanced((1, 1, 8, 3), ROUNDED), enhanced((10, 1, 8, 4), LEFT_ARROW, "worded", "Go"),
              enhanced((19, 1, 8, 4), PARALLELOGRAM), enhanced((1, 6, 8, 4), ALTERNATE, "blue"),
              enhanced((10, 6, 12, 6), DRAWN), enhanced((23, 6, 4, 3), OOXML_RECT, "blue"),
              enhanced((1, 11, 6, 4), POWERPOINT_ARC)],
    "drawn": [
        '<draw:path draw:style-name="red" draw:layer="layout" %s svg:viewBox="0 0 1292 1229" svg:d="%s"><text:p/>'
        '</draw:path>' % (fodp.box(1, 1, 6, 6), STAR),
        '<draw:polygon draw:style-name="blue" draw:layer="layout" %s svg:viewBox="0 0 2000 1000" '
        'draw:points="0,1000 1000,0 2000,1000 1000,600"><text:p/></draw:polygon>' % fodp.box(8, 1, 8, 4),
        '<draw:polyline draw:style-name="open" draw:layer="layout" %s svg:viewBox="0 0 3000 1000" '
        'draw:points="0,1000 1000,0 2000,1000 3000,0"><text:p/></draw:polyline>' % fodp.box(17, 1, 9, 3),
        '<draw:rect draw:style-name="blue" draw:layer="layout" draw:corner-radius="1cm" %s><text:p/></draw:rect>'
        % fodp.box(1, 9, 6, 4),
        '<draw:ellipse draw:style-name="red" draw:layer="layout" draw:kind="section" draw:start-angle="30" '
        'draw:end-angle="300" %s><text:p/></draw:ellipse>' % fodp.box(8, 8, 5, 5),
        '<draw:ellipse draw:style-name="blue" draw:layer="layout" draw:kind="cut" draw:start-angle="0" '
        'draw:end-angle="200" %s><text:p/></draw:ellipse>' % fodp.box(14, 8, 6, 5),
        '<draw:circle draw:style-name="open" draw:layer="layout" draw:kind="arc" draw:start-angle="90" '
        'draw:end-angle="0" %s><text:p/></draw:circle>' % fodp.box(21, 8, 5, 5)],
    "formats": [
        '<draw:rect draw:style-name="hatched" draw:layer="layout" %s><text:p/></draw:rect>' % fodp.box(1, 1, 7, 5),
        '<draw:rect draw:style-name="red" draw:layer="layout" %s><text:p/></draw:rect>' % fodp.box(10, 1, 4, 5),
        '<draw:rect draw:style-name="see-through" draw:layer="layout" %s><text:p/></draw:rect>'
        % fodp.box(9, 2, 8, 3),
        '<draw:rect draw:style-name="shadowed" draw:layer="layout" %s><text:p/></draw:rect>' % fodp.box(19, 1, 6, 4),
        '<draw:line draw:style-name="arrowed" draw:layer="layout" svg:x1="2cm" svg:y1="9cm" svg:x2="24cm" '
        'svg:y2="12cm"><text:p/></draw:line>',
        '<draw:rect draw:style-name="fading" draw:layer="layout" %s><text:p/></draw:rect>' % fodp.box(19, 6.5, 7, 2)],
    "pictures": [picture((1, 1, 10, 5), "cropped", HALVES), picture((13, 1, 10, 5), "plain", SVG, BLUE),
                 # mirrored in its frame, then turned a quarter counter-clockwise
                 picture((0, 0, 4, 8), "mirrored", HALVES).replace(
                     fodp.box(0, 0, 4, 8), 'svg:width="4cm" svg:height="8cm" '
                     'draw:transform="rotate (1.5707963267949) translate (1cm 11cm)"')],
    "gradients": ['<draw:rect draw:style-name="%s" draw:layer="layout" %s><text:p/></draw:rect>' % (style, fodp.box(*at))
                  for style, at in (("banded", (1, 1, 12, 6)), ("sunrise", (15, 1, 12, 6)),
                                    ("glowing", (1, 8, 7, 7)), ("oval", (9.5, 8, 8, 3)),
                                    ("tilted", (19, 8, 8, 3)), ("glowing", (9.5, 12, 17.5, 3)))],
    "thin lines": ['<draw:line draw:style-name="%s" draw:layer="layout" svg:x1="1cm" svg:y1="%scm" svg:x2="26cm" '
                   'svg:y2="%scm"><text:p/></draw:line>' % (style, y, y)
                   for style, y in (("thin", 1), ("hairline", 1.5), ("dotted", 2.2), ("thin", 3.1), ("hairline", 3.9),
                                    ("dotted", 4.4))]
                  + ['<draw:rect draw:style-name="%s" draw:layer="layout" %s><text:p/></draw:rect>'
                     % (style, fodp.box(1 + 6.5 * i, 6, 5.3, 8.2)) for i, style in enumerate(("thin", "hairline", "dotted"))],
    "texts": ['<draw:rect draw:style-name="%s" draw:layer="layout" %s>%s</draw:rect>' % (style, fodp.box(*at), text)
              for style, at, text in (
                  ("topped", (1, 1, 8, 4), "<text:p>Alpha</text:p>"),
                  ("padded", (10, 1, 8, 4), "<text:p>Beta</text:p>"),
                  ("centred", (19, 1, 8, 4), "<text:p>Gamma</text:p>"),
                  ("topped", (1, 6, 8, 8), '<text:p>Delta</text:p><text:p text:style-name="P1">Epsilon</text:p>'
                                           '<text:p>Zeta</text:p>'),
                  ("shrinking", (10, 6, 8, 4), "<text:p>Eta</text:p>"))]
             # a connector's words, which only OpenDocument holds
             + ['<draw:connector draw:style-name="thin" draw:layer="layout" draw:type="%s" svg:x1="%scm" svg:y1="%scm" '
                'svg:x2="%scm" svg:y2="%scm"><text:p>%s</text:p></draw:connector>' % row
                for row in (("line", 19, 7, 26, 9, "Lambda"), ("standard", 11, 11, 18, 14, "Mu"))],
    # a character background and upper-case letters
    "runs": ['<draw:rect draw:style-name="plain" draw:layer="layout" %s><text:p><text:span text:style-name="T1">'
             'Theta</text:span> <text:span text:style-name="T2">iota</text:span> kappa</text:p></draw:rect>'
             % fodp.box(1, 1, 20, 3)],
    # spans naming their fonts by a declared face, by a family, by both; weights in figures; a faded colour
    "fonts": ['<draw:rect draw:style-name="topped" draw:layer="layout" %s><text:p><text:span text:style-name="%s">'
              'Quick brown fox</text:span></text:p></draw:rect>' % (fodp.box(1, 0.5 + 2.1 * i, 24, 1.8), style)
              for i, style in enumerate(("face", "family", "both", "undeclared", "heavy", "medium", "faded"))],
}
# a face declared under a name of its own; a span's family before its face, as LibreOffice takes them
FACES = ('<style:font-face style:name="Body1" svg:font-family="&apos;DejaVu Serif&apos;" '
         'style:font-family-generic="roman" style:font-pitch="variable"/>')
FONT_STYLES = "".join(
    '<style:style style:name="%s" style:family="text"><style:text-properties %s fo:font-size="28pt"/></style:style>'
    % pair for pair in (("face", 'style:font-name="Body1"'), ("family", 'fo:font-family="&apos;DejaVu Sans Mono&apos;"'),
                        ("both", 'style:font-name="DejaVu Sans Mono" fo:font-family="&apos;DejaVu Serif&apos;"'),
                        ("undeclared", 'style:font-name="DejaVu Serif"'), ("heavy", 'fo:font-weight="900"'),
                        ("medium", 'fo:font-weight="500"'), ("faded", 'fo:color="#000000" loext:opacity="30%"')))
ORDER = list(PAGES)


# a transparency gradient: opaque at the left, clear at the right
FADE = ('<draw:opacity draw:name="Fade" draw:style="linear" draw:start="100%" draw:end="0%" draw:angle="90deg" '
        'draw:border="0%"/>')
# gradients as LibreOffice draws them: a linear one's border the start colour before it starts, a radial one
# about its centre out to its border, ellipsoid ones (of a box's proportions, turned) and an ellipsoid transparency
GRADIENTS = FADE + (
    '<draw:gradient draw:name="Banded" draw:style="linear" draw:start-color="#000032" draw:end-color="#f60063" '
    'draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="200" draw:border="40%"/>'
    '<draw:gradient draw:name="Sunrise" draw:style="radial" draw:cx="50%" draw:cy="90%" draw:start-color="#2a6099" '
    'draw:end-color="#ffff00" draw:start-intensity="100%" draw:end-intensity="100%" draw:border="30%"/>'
    '<draw:gradient draw:name="Oval" draw:style="ellipsoid" draw:cx="40%" draw:cy="50%" draw:start-color="#000032" '
    'draw:end-color="#ffff00" draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="0deg" '
    'draw:border="10%"/>'
    '<draw:gradient draw:name="Tilted" draw:style="ellipsoid" draw:cx="50%" draw:cy="50%" draw:start-color="#000032" '
    'draw:end-color="#ffffff" draw:start-intensity="100%" draw:end-intensity="100%" draw:angle="30deg" '
    'draw:border="0%"/>'
    '<draw:opacity draw:name="Glow" draw:style="ellipsoid" draw:cx="50%" draw:cy="85%" draw:start="20%" '
    'draw:end="100%" draw:angle="0" draw:border="25%"/>')


def document():
    return fodp.document([fodp.page(n, "".join(PAGES[name])) for n, name in enumerate(ORDER, 1)],
                         STYLES + FONT_STYLES).replace("</office:styles>", GRADIENTS + "</office:styles>", 1).replace(
        "</office:font-face-decls>", FACES + "</office:font-face-decls>", 1)


def loaded(data):
    options = dudeze.LoadOptions()
    callback = recorder()
    options.warning_callback = callback
    deck = dudeze.Presentation(io.BytesIO(data), options)
    texts = [text for _, text in received(callback)]
    del callback, options
    return deck, texts


class ReadTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.deck, cls.warnings = loaded(document().encode())

    @classmethod
    def tearDownClass(cls):
        del cls.deck
        super().tearDownClass()

    def shapes(self, name):
        return list(self.deck.dudeze[ORDER.index(name)].shapes)

    def test_geometries_read_as_custom_or_their_preset(self):
        kinds = [ST.CUSTOM] * 5 + [ST.RECTANGLE, ST.CUSTOM]
        drawn = [ST.CUSTOM] * 3 + [ST.ROUND_CORNER_RECTANGLE] + [ST.CUSTOM] * 3
        for name, expected in (("kinds", kinds), ("drawn", drawn)):
            with self.subTest(name):
                self.assertEqual([s.shape_type for s in self.shapes(name)], expected)
        self.assertNotIn("a shape of a geometry without a preset read as a rectangle", self.warnings)

    def test_enhanced_paths_evaluate_their_equations(self):
        rounded, arrow, _, alternate, drawn, _, arc = self.shapes("kinds")
        # a corner of half the height each side of the stretch points (the shape is 8 cm x 3 cm)
        first = rounded.get_geometry_paths()[0].path_data
        height = 3 / 2.54 * 72
        self.assertAlmostEqual(first[0].segment_data[0], height / 2, places=1)
        self.assertAlmostEqual(first[0].segment_data[1], 0, places=1)
        # the arrow's head ends 12000 / 21600 across, its shaft 7000 / 21600 down
        points = arrow.get_geometry_paths()[0].path_data
        width, height = 8 / 2.54 * 72, 4 / 2.54 * 72
        self.assertAlmostEqual(points[0].segment_data[1], height * 7000 / 21600, places=1)
        self.assertAlmostEqual(points[1].segment_data[0], width * 12000 / 21600, places=1)
        # four paths; the last a line left unfilled
        paths = drawn.get_geometry_paths()
        self.assertEqual(len(paths), 4)
        self.assertEqual([p.fill_mode for p in paths][-1], dudeze.PathFillModeType.NONE)
        self.assertEqual(len(alternate.get_geometry_paths()), 1)
        # the path of LibreOffice's own namespace, in the size it gives it: a half ellipse across the box
        commands = [s.path_command for s in arc.get_geometry_paths()[0].path_data]
        self.assertIn(dudeze.PathCommandType.ARC_TO, commands)
        self.assertAlmostEqual(arc.get_geometry_paths()[0].path_data[1].segment_data[0], 6 / 2.54 * 72, places=1)

    def test_text_area_and_padding_as_margins(self):
        frame = self.shapes("kinds")[1].text_frame.text_frame_format
        # the area starts ?f7 = 12000 - 12000 * 7000 / 10800 across, 7000 down; ends at the right
        width, height = 8 / 2.54 * 72, 4 / 2.54 * 72
        self.assertAlmostEqual(frame.margin_left, 0.5 / 2.54 * 72 + width * (12000 - 12000 * 7000 / 10800) / 21600,
                               places=1)
        self.assertAlmostEqual(frame.margin_top, height * 7000 / 21600, places=1)
        self.assertAlmostEqual(frame.margin_right, 0, places=1)

    def test_mirrored_kind_keeps_its_flip(self):
        self.assertTrue(self.shapes("kinds")[2].frame.flip_h)

    def test_mirroring_set_false_kept_as_read(self):
        # LibreOffice's explicit "false" reads as no mirroring does; an ODP save writes it again until a flip is
        # set through the API
        def mirrors(mirror, flip=False):
            shape = fodp.custom_shape("rectangle", (2, 2, 4, 3), "gr1", mirror=mirror)
            data = fodp.document([fodp.page(1, shape)], fodp.page_style() + fodp.graphic_style("gr1", "")).encode()
            out = io.BytesIO()
            with dudeze.Presentation(io.BytesIO(data)) as deck:
                frame = deck.dudeze[0].shapes[0].frame
                read = (frame.flip_h, frame.flip_v)
                if flip:
                    deck.dudeze[0].shapes[0].frame = dudeze.ShapeFrame(frame.x, frame.y, frame.width, frame.height,
                                                                      dudeze.NullableBool.TRUE, frame.flip_v, 0)
                deck.save(out, export.SaveFormat.ODP)
                del frame, deck
            with zipfile.ZipFile(out) as package:
                content = package.read("content.xml").decode()
            return read, re.findall(r'draw:mirror-(horizontal|vertical)="(\w+)"', content)

        unset = ' draw:mirror-horizontal="false" draw:mirror-vertical="false"'
        read, written = mirrors(unset)
        self.assertEqual((read, written), (mirrors("")[0], [("horizontal", "false"), ("vertical", "false")]))
        self.assertEqual(mirrors(unset, flip=True)[1], [("horizontal", "true"), ("vertical", "false")])

    def test_rounded_rectangle_takes_its_radius(self):
        rect = self.shapes("drawn")[3]
        self.assertEqual(rect.adjustments[0].raw_value, round(1 / 4 * 100000))

    def test_fills_and_lines_of_other_forms(self):
        hatched, _, see_through, shadowed, line, fading = self.shapes("formats")
        self.assertEqual(hatched.fill_format.fill_type, FT.PATTERN)
        self.assertEqual(hatched.fill_format.pattern_format.pattern_style, PS.UPWARD_DIAGONAL)
        self.assertEqual(see_through.fill_format.fill_type, FT.SOLID)
        self.assertEqual(see_through.fill_format.solid_fill_color.color.a, round(0.4 * 255))
        stops = fading.fill_format.gradient_format.gradient_stops
        self.assertEqual((fading.fill_format.fill_type, [stop.color.color.a for stop in stops]),
                         (FT.GRADIENT, [255, 0]))
        shadow = shadowed.effect_format.outer_shadow_effect
        self.assertAlmostEqual(shadow.distance, 0.5 / 2.54 * 72, places=2)
        self.assertEqual(shadow.shadow_color.color.a, round(0.5 * 255))
        self.assertEqual((line.line_format.begin_arrowhead_style, line.line_format.end_arrowhead_style),
                         (AS.OVAL, AS.TRIANGLE))
        for said in ("a hatch fill is not read", "an arrowhead of another form read as a triangle"):
            self.assertNotIn(said, self.warnings)

    def test_gradients_bordered_and_centred_as_drawn(self):
        banded, sunrise, glowing, oval, tilted, halo = self.shapes("gradients")
        def stops(shape):
            return [(round(s.position, 3), s.color.color.a) for s in shape.fill_format.gradient_format.gradient_stops]
        self.assertEqual(stops(banded), [(0, 255), (0.4, 255), (1, 255)])
        self.assertEqual(stops(sunrise), [(0, 255), (0.7, 255), (1, 255)])
        self.assertEqual(stops(glowing), [(0, 255), (0.75, 51), (1, 51)])
        self.assertEqual(stops(oval), [(0, 255), (0.9, 255), (1, 255)])
        for shape in (sunrise, glowing, oval, tilted, halo):
            gradient = shape.fill_format.gradient_format
            self.assertEqual((gradient.gradient_shape, gradient.gradient_direction),
                             (dudeze.GradientShape.RADIAL, dudeze.GradientDirection.FROM_CENTER if shape is tilted
                              else dudeze.GradientDirection.NOT_DEFINED))
        self.assertNotIn("a transparency gradient read as its mean opacity", self.warnings)

    def test_ellipsoid_gradients_saved_as_ellipsoid_and_as_libreoffice_writes_them(self):
        # an ODP keeps their style, centre and turn (as read, or in the writer's degrees); a PPTX a circle path about their centre, as LibreOffice's has
        page = ORDER.index("gradients") + 1
        saved = io.BytesIO()
        self.deck.save(saved, export.SaveFormat.ODP)
        with zipfile.ZipFile(saved) as package:
            written = package.read("styles.xml").decode() + package.read("content.xml").decode()
        ellipsoid = sorted((cx, cy, angle) for cx, cy, angle in re.findall(
            r'<draw:(?:gradient|opacity) [^>]*draw:style="ellipsoid" draw:cx="([\d.]+)%" draw:cy="([\d.]+)%"'
            r'[^>]*draw:angle="([\d.]+)(?:deg)?"', written))
        self.assertEqual(ellipsoid, [("40", "50", "0"), ("50", "50", "30"), ("50", "85", "0")])
        saved = io.BytesIO()
        self.deck.save(saved, export.SaveFormat.PPTX)
        with zipfile.ZipFile(saved) as package:
            slide = package.read("ppt/slides/slide%d.xml" % page).decode()
        paths = re.findall(r'<a:path path="(\w+)"><a:fillToRect[^>]* l="(\d+)" t="(\d+)" r="(\d+)" b="(\d+)"/>', slide)
        self.assertEqual(paths[-3:], [("circle", "40000", "50000", "60000", "50000"),
                                      ("circle", "50000", "50000", "50000", "50000"),
                                      ("circle", "50000", "85000", "50000", "15000")])

    def test_text_frames_and_paragraph_spacing(self):
        topped, padded, centred, spaced, shrinking = self.shapes("texts")[:5]
        AT = dudeze.TextAnchorType
        cm = 72 / 2.54
        for shape, anchor, margin in ((topped, AT.TOP, 0), (padded, AT.BOTTOM, cm), (centred, AT.CENTER, 0)):
            frame = shape.text_frame.text_frame_format
            with self.subTest(shape.text_frame.text):
                self.assertEqual(frame.anchoring_type, anchor)
                self.assertEqual([round(m, 2) for m in (frame.margin_left, frame.margin_top, frame.margin_right,
                                                        frame.margin_bottom)], [round(margin, 2)] * 4)
        # spacing in points, held negative
        spacing = [(round(p.paragraph_format.space_before, 2), round(p.paragraph_format.space_after, 2))
                   for p in spaced.text_frame.paragraphs]
        self.assertEqual(spacing[1], (round(-cm, 2), round(-cm / 2, 2)))
        self.assertEqual(shrinking.text_frame.text_frame_format.autofit_type, dudeze.TextAutofitType.NORMAL)
        self.assertNotEqual(topped.text_frame.text_frame_format.autofit_type, dudeze.TextAutofitType.NORMAL)

    def test_runs_highlighted_and_upper_case(self):
        portions = list(self.shapes("runs")[0].text_frame.paragraphs[0].portions)
        self.assertEqual([p.portion_format.highlight_color.color.to_argb() & 0xFFFFFF for p in portions[:1]],
                         [0xFFFF00])
        self.assertEqual([p.portion_format.text_cap_type for p in portions],
                         [dudeze.TextCapType.NOT_DEFINED, dudeze.TextCapType.NOT_DEFINED, dudeze.TextCapType.ALL,
                          dudeze.TextCapType.NOT_DEFINED])

    def test_spans_fonts_weights_and_opacity(self):
        formats = [shape.text_frame.paragraphs[0].portions[0].portion_format for shape in self.shapes("fonts")]
        self.assertEqual([f.latin_font.font_name for f in formats[:4]],
                         ["DejaVu Serif", "DejaVu Sans Mono", "DejaVu Serif", "DejaVu Serif"])
        NB = dudeze.NullableBool
        self.assertEqual([f.font_bold for f in formats[4:6]], [NB.TRUE, NB.FALSE])
        # black at 30 per cent
        self.assertEqual(formats[6].fill_format.solid_fill_color.color.to_argb() & 0xFFFFFFFF, 0x4D000000)

    def test_bare_gradient_angles_by_producer(self):
        # a bare angle in degrees, but in tenths where LibreOffice takes the producer to have written them so
        shape = '<draw:rect draw:style-name="banded" draw:layer="layout" %s><text:p/></draw:rect>' % fodp.box(1, 1, 8, 4)
        base = document().replace("".join(fodp.page(n, "".join(PAGES[name])) for n, name in enumerate(ORDER, 1)),
                                  fodp.page(1, shape))
        for version, generator, degrees in (("1.3", None, 200), ("1.2", None, 200), ("1.1", None, 20),
                                            ("1.2", "LibreOffice/5.4.2.2$Linux_X86_64 LibreOffice_project/22b09f6", 20),
                                            ("1.2", "LibreOffice/5.4.2.2$Linux_X86_64", 200),
                                            ("1.2", "LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2",
                                             200),
                                            ("1.3", "LibreOffice/5.4.2.2$Linux_X86_64 LibreOffice_project/22b09f6", 200),
                                            ("1.2", "OpenOffice.org/3.3$Win32 OpenOffice.org_project/330m20$Build-9567",
                                             20),
                                            ("1.2", "Apache_OpenOffice/4.1.13$Linux OpenOffice.org_project/4113m1$Build"
                                             "-9813", 20)):
            text = base.replace('office:version="1.3"', 'office:version="%s"' % version, 1)
            if generator:
                text = text.replace("<office:font-face-decls>", '<office:meta xmlns:meta="%s"><meta:generator>%s'
                                    '</meta:generator></office:meta><office:font-face-decls>'
                                    % ("urn:oasis:names:tc:opendocument:xmlns:meta:1.0", generator), 1)
            deck, _ = loaded(text.encode())
            with self.subTest(version=version, generator=generator):
                self.assertAlmostEqual(deck.dudeze[0].shapes[0].fill_format.gradient_format.linear_gradient_angle,
                                       (90 - degrees) % 360)
            del deck

    def test_connectors_words_kept_by_an_odp_save_only(self):
        def written(save_format):
            out = io.BytesIO()
            self.deck.save(out, save_format)
            return zipfile.ZipFile(out)
        with written(export.SaveFormat.ODP) as package:
            content = package.read("content.xml").decode()
        self.assertEqual([re.sub(r"<[^>]*>", "", c) for c in re.findall(r"<draw:connector .*?</draw:connector>", content)],
                         ["Lambda", "Mu"])
        with written(export.SaveFormat.PPTX) as package:
            slide = package.read("ppt/slides/slide%d.xml" % (ORDER.index("texts") + 1)).decode()
        self.assertEqual([("txBody" in c, "Lambda" in c) for c in re.findall(r"<p:cxnSp>.*?</p:cxnSp>", slide)],
                         [(False, False)] * 2)

    def test_pictures_cropped_replaced_and_mirrored(self):
        cropped, replaced, mirrored = self.shapes("pictures")
        self.assertAlmostEqual(cropped.picture_format.crop_right, 50, delta=0.1)
        self.assertEqual(cropped.picture_format.crop_left, 0)
        self.assertEqual(replaced.picture_format.picture.image.width, 40)
        self.assertEqual((mirrored.frame.flip_h == dudeze.NullableBool.TRUE,
                          mirrored.frame.flip_v == dudeze.NullableBool.TRUE, round(mirrored.rotation)), (True, False, 270))

    def test_whole_turns_and_hostile_numbers(self):
        def geometry(path, formula="0"):
            return ('<draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:type="non-primitive" '
                    'draw:enhanced-path="%s">%s</draw:enhanced-geometry>' % (path, equations(formula)))
        shapes = [enhanced((1, 1, 4, 4), geometry("U 10800 10800 10800 10800 0 360 Z N")),
                  enhanced((6, 1, 4, 4), geometry("M 0 0 L ?f0 21600 21600 0 Z N", "-" * 100000 + "1")),
                  enhanced((11, 1, 4, 4), geometry("M 0 0 T 10800 10800 10800 10800 1e300 0 Z N")),
                  '<draw:ellipse draw:style-name="red" draw:layer="layout" draw:kind="section" '
                  'draw:start-angle="1e300" draw:end-angle="0" %s><text:p/></draw:ellipse>' % fodp.box(16, 1, 4, 4)]
        deck, _ = loaded(fodp.document([fodp.page(1, "".join(shapes))], STYLES).encode())
        turn, nested, turned, section = deck.dudeze[0].shapes
        commands = [s.path_command for s in turn.get_geometry_paths()[0].path_data]
        self.assertEqual(commands.count(dudeze.PathCommandType.CUBIC_BEZIER_TO), 4)
        self.assertEqual(len(nested.get_geometry_paths()[0].path_data), 4)
        for shape in (turned, section):
            self.assertTrue(all(math.isfinite(v) for segment in shape.get_geometry_paths()[0].path_data
                                for v in segment.segment_data))

    def test_fontwork_reads_as_its_text_warp(self):
        # (kind, its modifiers, the warp, the warp and adjustments a PPTX writes of it: as LibreOffice converts them)
        cases = [("fontwork-plain-text", "5000", TST.PLAIN, "textPlain adj=23148"),
                 ("fontwork-arch-up-curve", "-150", TST.ARCH_UP, "textArchUp adj=12600000"),
                 ("fontwork-circle-curve", "", TST.CIRCLE, "textCircle adj=10860000"),
                 ("fontwork-wave", "2000 9000", TST.WAVE1, "textWave1 adj1=9259"),
                 ("mso-spt157", "", TST.WAVE2, "textWave2 adj1=6481"),
                 ("fontwork-inflate", "3000", TST.INFLATE, "textInflate adj=13889"),
                 ("fontwork-triangle-up", "9000", TST.TRIANGLE, "textTriangle adj=41667"),
                 ("fontwork-fade-up-and-right", "9000", TST.CASCADE_UP, "textCascadeUp adj=41667"),
                 ("fontwork-arch-up-pour", "-150 6000", TST.ARCH_UP_POUR, "textArchUpPour adj1=12600000 adj2=55556"),
                 ("fontwork-open-circle-pour", "160 6000", TST.BUTTON_POUR, "textButtonPour adj1=9600000 adj2=55556"),
                 ("mso-spt142", "14000", TST.RING_INSIDE, "textRingInside adj=64815"),
                 ("mso-spt166", "7000", TST.DEFLATE_INFLATE, "textDeflateInflate adj=32407"),
                 ("mso-spt174", "18000", TST.CAN_UP, "textCanUp adj=83333"),
                 ("mso-spt148", "-150 6000", TST.PLAIN, "textPlain")]  # a kind without a warp of its own
        shapes = "".join(fodp.fontwork(kind, (1 + 2 * n, 1, 2, 2), "blue", "Ipsum", modifiers)
                         for n, (kind, modifiers, _, _) in enumerate(cases))
        deck, warnings = loaded(fodp.document([fodp.page(1, shapes)], STYLES).encode())
        saved = io.BytesIO()
        deck.save(saved, export.SaveFormat.PPTX)
        with zipfile.ZipFile(saved) as package:
            slide = package.read("ppt/slides/slide1.xml").decode()
        written = [prst + "".join(" %s=%s" % gd for gd in re.findall(r'<a:gd name="(\w+)" fmla="val (-?\d+)"/>', body))
                   for prst, body in re.findall(r'<a:prstTxWarp prst="(\w+)"(?:/>|>(.*?)</a:prstTxWarp>)', slide)]
        self.assertEqual(len(written), len(cases))
        for shape, (kind, modifiers, warp, adjusted), pptx in zip(deck.dudeze[0].shapes, cases, written):
            with self.subTest(kind, modifiers=modifiers):
                self.assertEqual(shape.text_frame.text_frame_format.transform, warp)
                self.assertEqual(pptx, adjusted)
                # the shape's fill fills the glyphs, the shape itself unfilled and unlined
                self.assertEqual((shape.shape_type, shape.fill_format.fill_type, shape.line_format.fill_format.fill_type),
                                 (ST.RECTANGLE, FT.NO_FILL, FT.NO_FILL))
                portion = shape.text_frame.paragraphs[0].portions[0]
                self.assertEqual((portion.text, portion.portion_format.fill_format.fill_type), ("Ipsum", FT.SOLID))
        self.assertEqual(warnings.count("a fontwork shape read as its text"), 1)


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeDrawsItTest(office_support.DrawnFlatDocumentTestCase):
    """LibreOffice's PDF of the document against velmora's thumbnails of it."""
    PREFIX = "velmora-odp-shapes-"
    document = staticmethod(document)

    def test_pages_drawn_alike(self):
        self.assert_pages_alike(ORDER)

    def test_gradients_saved_again_drawn_alike(self):
        # ellipsoid and transparency gradients written back as the forms they were read as
        again, = office_support.convert(self.saved_by_velmora("again.odp", export.SaveFormat.ODP))
        page = ORDER.index("gradients") + 1
        self.assertLess(office_support.share_off(office_support.page_pixels(self.pdf, page, DPI),
                                                 office_support.page_pixels(again, page, DPI)),
                        office_support.RESAVE_SHARE)

    def test_text_placed_alike(self):
        # each word within a point of where LibreOffice sets it
        path = self.saved_by_velmora("velmora.pdf", export.SaveFormat.PDF)
        page = ORDER.index("texts")
        office, ours = (sorted(office_support.page_boxes(pdf)[page]) for pdf in (self.pdf, path))
        self.assertEqual([b[0] for b in office], [b[0] for b in ours])
        for theirs, mine in zip(office, ours):
            with self.subTest(theirs[0]):
                self.assertLess(max(abs(a - b) for a, b in zip(theirs[1:3], mine[1:3])), 1)


if __name__ == "__main__":
    unittest.main()
