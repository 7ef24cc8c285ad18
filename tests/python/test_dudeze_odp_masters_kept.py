"""What an ODP re-save keeps of a LibreOffice deck's masters and settings: the
masters' date, footer and number frames where they stand with their text's
styles, list styles' and the master's outline levels beyond those a text
uses (LibreOffice defines ten), and the slide show settings with the custom
shows, read into the show settings the model holds and written back in
place; a PPTX save takes what PPTX holds of them."""
import io
import re
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as F
import velmora_support
from velmora import dudeze
from velmora.dudeze import export

NS = dict(F.NS, p="http://schemas.openxmlformats.org/presentationml/2006/main",
          a="http://schemas.openxmlformats.org/drawingml/2006/main")
PRESENTATION = "{%s}" % NS["presentation"]


def saved(deck, form="ODP"):
    out = io.BytesIO()
    deck.save(out, getattr(export.SaveFormat, form))
    return out.getvalue()


def part(data, name):
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        return ET.fromstring(package.read(name))


def centimetres(value):
    number, unit = re.fullmatch(r"(-?[\d.]+)(cm|pt)", value).groups()
    return round(float(number) * (2.54 / 72 if unit == "pt" else 1), 2)


SETTINGS = ('<presentation:settings presentation:show="Short" presentation:endless="true" presentation:pause="PT10S" '
            'presentation:force-manual="true" presentation:mouse-visible="false"><presentation:show '
            'presentation:name="Short" presentation:pages="page1,page3"/><presentation:show presentation:name="Ending" '
            'presentation:pages="page3,page2"/></presentation:settings>')


def shows_document():
    pages = [F.page(n, F.title("Slide %d" % n)) for n in range(1, 4)]
    return F.document(pages, F.page_style()).replace("</office:presentation>", SETTINGS + "</office:presentation>")


def settings_of(data):
    node = part(data, "content.xml").find(".//presentation:settings", NS)
    if node is None:
        return None
    return ({key.split("}")[1]: value for key, value in node.attrib.items()},
            [(show.get(PRESENTATION + "name"), show.get(PRESENTATION + "pages"))
             for show in node.findall("presentation:show", NS)])


class ShowSettingsTest(velmora_support.LiveHandlesTestCase):
    """presentation:settings and its custom shows: looping and timings read into the show settings, the rest
    kept; a show keeps the pages still written, under their new names."""
    KEPT = {"show": "Short", "endless": "true", "pause": "PT10S", "force-manual": "true", "mouse-visible": "false"}

    def test_read_into_the_show_settings(self):
        with dudeze.Presentation(io.BytesIO(shows_document().encode())) as deck:
            self.assertIs(deck.slide_show_settings.loop, True)
            self.assertIs(deck.slide_show_settings.use_timings, False)

    def test_odp_saves_write_them_back(self):
        cases = [("as read", None, self.KEPT, [("Short", "page1,page3"), ("Ending", "page3,page2")]),
                 ("a page removed", lambda deck: deck.dudeze.remove_at(2), self.KEPT,
                  [("Short", "page1"), ("Ending", "page2")]),
                 ("the pages of the show shown removed",
                  lambda deck: (deck.dudeze.remove_at(2), deck.dudeze.remove_at(0)),
                  {k: v for k, v in self.KEPT.items() if k != "show"}, [("Ending", "page1")]),
                 ("looping changed", lambda deck: setattr(deck.slide_show_settings, "loop", False),
                  dict(self.KEPT, endless="false"), [("Short", "page1,page3"), ("Ending", "page3,page2")])]
        for name, change, attributes, shows in cases:
            with self.subTest(name), dudeze.Presentation(io.BytesIO(shows_document().encode())) as deck:
                if change:
                    change(deck)
                once = saved(deck)
                self.assertEqual(settings_of(once), (attributes, shows))
                with dudeze.Presentation(io.BytesIO(once)) as again:
                    self.assertEqual(settings_of(saved(again)), (attributes, shows))

    def test_pptx_save_shows_as_it_loops_and_times(self):
        with dudeze.Presentation(io.BytesIO(shows_document().encode())) as deck:
            show = part(saved(deck, "PPTX"), "ppt/presProps.xml").find("p:showPr", NS)
        self.assertEqual((show.get("loop"), show.get("useTimings")), ("1", "0"))

    def test_a_deck_without_settings_writes_none(self):
        with dudeze.Presentation(io.BytesIO(F.document([F.page(1, F.title("One"))], F.page_style()).encode())) as deck:
            self.assertIsNone(settings_of(saved(deck)))


# A master's footer, date and number frames as LibreOffice writes them: their text's look in paragraph styles.
FIELD_STYLES = "".join(
    '<style:style style:name="MP%d" style:family="paragraph"><style:paragraph-properties fo:text-align="%s"/>'
    '<style:text-properties fo:color="#808080" fo:font-size="14pt"/></style:style>' % (n, align)
    for n, align in ((1, "center"), (2, "start"), (3, "end")))
FIELDS = "".join(
    '<draw:frame presentation:style-name="Default-notes" draw:text-style-name="MP%d" draw:layer="backgroundobjects" '
    '%s presentation:class="%s"><draw:text-box><text:p text:style-name="MP%d">%s</text:p></draw:text-box>'
    '</draw:frame>' % (n, F.box(*at), cls, n, inner)
    for n, cls, at, inner in ((1, "footer", (9.5, 14.3, 9, 1.1), "<presentation:footer/>"),
                              (2, "date-time", (1.4, 14.3, 6.5, 1.1), "<presentation:date-time/>"),
                              (3, "page-number", (20.1, 14.3, 6.5, 1.1),
                               "<text:page-number>&lt;number&gt;</text:page-number>")))


# A title page's layout placing its title lower than its master's title frame stands.
TITLE_LAYOUT = ('<style:presentation-page-layout style:name="AL1T0"><presentation:placeholder presentation:object="title" '
                'svg:x="2cm" svg:y="4cm" svg:width="24cm" svg:height="3cm"/><presentation:placeholder '
                'presentation:object="subtitle" svg:x="2cm" svg:y="8cm" svg:width="24cm" svg:height="5cm"/>'
                '</style:presentation-page-layout>')


def footed_document(common=""):
    master = F.MASTER.replace("<presentation:notes", FIELDS + "<presentation:notes")
    return F.document([F.page(1, F.title("Footed"))], F.page_style(),
                      masters=(F.MASTER_PAGE_STYLE + FIELD_STYLES, master), common=common)


def move_dates(deck):
    """The date frames of the master and of the page's layout a centimetre to the right."""
    for page in (deck.masters[0], deck.dudeze[0].layout_slide):
        for shape in page.shapes:
            if shape.placeholder is not None and shape.placeholder.type == dudeze.PlaceholderType.DATE_AND_TIME:
                shape.x += 72 / 2.54


class MasterFieldFramesTest(velmora_support.LiveHandlesTestCase):
    """The master's footer, date and number frames: an ODP save writes them where they stand, on the
    master's layer, their text in the size, colour and alignment they had: as read (their styles too) while
    each shows what it showed and the master's footer settings are as read, else of the model; a PPTX save's
    layouts place their placeholders there."""
    PLACED = {"footer": (9.5, 14.3, 9.0, 1.1), "date-time": (1.4, 14.3, 6.5, 1.1), "page-number": (20.1, 14.3, 6.5, 1.1)}
    # as read; as the writer writes a frame of the model (the start, OpenDocument's default, as none)
    READ = {"footer": "center", "date-time": "start", "page-number": "end"}
    WRITTEN = {"footer": "center", "date-time": None, "page-number": "end"}

    def test_odp_save_writes_them_in_place(self):
        def settings(deck):
            deck.masters[0].header_footer_manager.set_footer_visibility(True)
        cases = [("as read", None, self.PLACED, self.READ),
                 ("the master's footer settings changed", settings, self.PLACED, self.WRITTEN),
                 ("the dates moved", move_dates, dict(self.PLACED, **{"date-time": (2.4, 14.3, 6.5, 1.1)}),
                  dict(self.READ, **{"date-time": None}))]
        for name, change, placed, aligned in cases:
            with dudeze.Presentation(io.BytesIO(footed_document().encode())) as deck:
                if change:
                    change(deck)
                styles = part(saved(deck), "styles.xml")
            self.frames_case(name, styles, placed, aligned)

    def frames_case(self, name, styles, placed, aligned):
        paragraph_styles = {s.get("{%s}name" % NS["style"]): s for s in styles.iter("{%s}style" % NS["style"])}
        masters = styles.findall(".//style:master-page", NS)
        self.assertTrue(masters)
        for master in masters:
            frames = {f.get(PRESENTATION + "class"): f for f in master.findall("draw:frame", NS)}
            for cls, at in placed.items():
                with self.subTest(name, master=master.get("{%s}name" % NS["style"]), frame=cls):
                    frame = frames[cls]
                    self.assertEqual(tuple(centimetres(frame.get("{%s}%s" % (NS["svg"], key)))
                                           for key in ("x", "y", "width", "height")), at)
                    self.assertEqual(frame.get("{%s}layer" % NS["draw"]), "backgroundobjects")
                    shown = paragraph_styles[frame.find("draw:text-box/text:p", NS).get("{%s}style-name" % NS["text"])]
                    props = shown.find("style:paragraph-properties", NS)
                    self.assertEqual(props.get("{%s}text-align" % NS["fo"]) if props is not None else None, aligned[cls])
                    text = shown.find("style:text-properties", NS)
                    self.assertEqual((text.get("{%s}font-size" % NS["fo"]), text.get("{%s}color" % NS["fo"])),
                                     ("14pt", "#808080"))

    def test_the_styles_they_stand_on_named_as_their_pages_show(self):
        # LibreOffice finds a parent style by its display name: a master page named "Title_20_Slide" shows
        # "Title Slide", its frames' styles stand on "Title_20_Slide-notes", displayed "Title Slide-notes"
        with dudeze.Presentation(io.BytesIO(footed_document(TITLE_LAYOUT).encode())) as deck:
            styles = part(saved(deck), "styles.xml")
        shown = {s.get("{%s}name" % NS["style"]): s.get("{%s}display-name" % NS["style"])
                 for s in styles.iterfind("office:styles/style:style", NS)}
        masters = styles.findall(".//style:master-page", NS)
        for master in masters:
            name, display = (master.get("{%s}%s" % (NS["style"], key)) for key in ("name", "display-name"))
            with self.subTest(master=name):
                self.assertNotEqual(name, display)
                self.assertEqual(shown[name + "-notes"], display + "-notes")
                self.assertEqual(shown[name + "-title"], display + "-title")

    def test_pptx_layouts_place_them_there(self):
        types = {"ftr": "footer", "dt": "date-time", "sldNum": "page-number"}
        with dudeze.Presentation(io.BytesIO(footed_document().encode())) as deck:
            data = saved(deck, "PPTX")
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            layouts = [n for n in package.namelist() if re.fullmatch(r"ppt/slideLayouts/slideLayout\d+\.xml", n)]
        self.assertTrue(layouts)
        for name in layouts:
            for shape in part(data, name).iter("{%s}sp" % NS["p"]):
                placeholder = shape.find("p:nvSpPr/p:nvPr/p:ph", NS)
                if placeholder is None or placeholder.get("type") not in types:
                    continue
                with self.subTest(layout=name, placeholder=placeholder.get("type")):
                    offset = shape.find("p:spPr/a:xfrm/a:off", NS)
                    self.assertIsNotNone(offset)
                    x, y = (round(int(offset.get(k)) / 360000, 2) for k in ("x", "y"))
                    self.assertEqual((x, y), self.PLACED[types[placeholder.get("type")]][:2])


# A layout of a title and a content, placing them apart from its master's title and outline frames.
CONTENT_LAYOUT = ('<style:presentation-page-layout style:name="AL1T0"><presentation:placeholder presentation:object="title" '
                  'svg:x="2cm" svg:y="4cm" svg:width="24cm" svg:height="3cm"/><presentation:placeholder '
                  'presentation:object="outline" svg:x="2cm" svg:y="8cm" svg:width="24cm" svg:height="5cm"/>'
                  '</style:presentation-page-layout>')


class MasterTitleFrameTest(velmora_support.LiveHandlesTestCase):
    """A master page's title and outline frames: an ODP save writes each where it was read while the master's
    placeholder stands there and shows what it showed, else where its pages' layout places it."""
    P = dudeze.PlaceholderType
    TITLE, OUTLINE = (1.4, 0.6, 25.2, 2.6), (1.4, 3.7, 25.2, 9.1)  # where the master's frames were read
    # (class, the master's placeholder type, the layout's, where the master's frame was read, the page layout)
    CASES = [("title", P.TITLE, P.CENTERED_TITLE, TITLE, TITLE_LAYOUT), ("title", P.TITLE, P.TITLE, TITLE, CONTENT_LAYOUT),
             ("outline", P.BODY, P.OBJECT, OUTLINE, CONTENT_LAYOUT)]

    def test_written_where_read_until_the_placeholder_changes(self):
        for case in self.CASES:
            self.frame_case(*case)

    def frame_case(self, cls, own, laid, read, layout):
        def moved(deck):
            for shape in deck.masters[0].shapes:
                if shape.placeholder is not None and shape.placeholder.type == own:
                    shape.y += 72 / 2.54

        def layouts(deck):
            return [tuple(round(value * 2.54 / 72, 2) for value in (s.x, s.y, s.width, s.height))
                    for s in deck.dudeze[0].layout_slide.shapes
                    if s.placeholder is not None and s.placeholder.type == laid][0]
        document = F.document([F.page(1, F.title("Titled"))], F.page_style(), common=layout)
        for name, change in (("as read", None), ("the master's placeholder moved", moved)):
            with self.subTest(cls, layout=layout[:80], change=name), \
                    dudeze.Presentation(io.BytesIO(document.encode())) as deck:
                if change:
                    change(deck)
                expected = layouts(deck) if change else read
                self.assertNotEqual(layouts(deck), read)
                styles = part(saved(deck), "styles.xml")
                frames = [frame for frame in styles.iterfind(".//style:master-page/draw:frame", NS)
                          if frame.get(PRESENTATION + "class") == cls]
                self.assertTrue(frames)
                for frame in frames:
                    at = [centimetres(frame.get("{%s}%s" % (NS["svg"], key))) for key in ("x", "y", "width", "height")]
                    for value, place in zip(at, expected):
                        self.assertAlmostEqual(value, place, delta=0.011)


# A master's two shapes of their own ids and a connector glued between them, on its background layer.
MASTER_SHAPES = (F.glued(F.custom_shape("rectangle", (2, 5, 3, 2), "Mgr1"), "m1")
                 + F.glued(F.custom_shape("ellipse", (12, 5, 3, 2), "Mgr1"), "m2")
                 + F.connector("Mgr1", "standard", ("m1", 1), ("m2", 3), points=((5, 6), (12, 6)))
                 ).replace('draw:layer="layout"', 'draw:layer="backgroundobjects"')


class MasterConnectorsTest(velmora_support.LiveHandlesTestCase):
    """A connector on a master is read glued to the master's shapes it names, and an ODP save writes it glued
    to them again, under the ids they were read with."""

    def test_read_and_written_glued(self):
        master = F.MASTER.replace("<presentation:notes", MASTER_SHAPES + "<presentation:notes")
        document = F.document([F.page(1, F.title("Glued"))], F.page_style(), masters=(
            F.MASTER_PAGE_STYLE + F.graphic_style("Mgr1", 'draw:fill="solid" draw:fill-color="#729fcf"'), master))
        with dudeze.Presentation(io.BytesIO(document.encode())) as deck:
            shapes = [shape for shape in deck.masters[0].shapes if shape.placeholder is None]
            connector = shapes[2]
            self.assertEqual((connector.start_shape_connected_to, connector.end_shape_connected_to), tuple(shapes[:2]))
            styles = part(saved(deck), "styles.xml")
            del shapes, connector
        for page in styles.iterfind(".//style:master-page", NS):
            ids = [shape.get("{%s}id" % NS["draw"]) for shape in page.iterfind("draw:custom-shape", NS)]
            ends = [(c.get("{%s}start-shape" % NS["draw"]), c.get("{%s}end-shape" % NS["draw"]))
                    for c in page.iterfind("draw:connector", NS)]
            with self.subTest(page.get("{%s}name" % NS["style"])):
                self.assertEqual(ids[0], "m1")
                self.assertEqual(ends, [tuple(ids)])


def ten_levels(name, first):
    """A list style of LibreOffice's ten levels, `first` the first level's bullet, each deeper level's its own."""
    return '<text:list-style style:name="%s">%s</text:list-style>' % (name, "".join(
        '<text:list-level-style-bullet text:level="%d" text:bullet-char="%s"><style:list-level-properties '
        'text:space-before="%.1fcm" text:min-label-width="0.6cm"/><style:text-properties fo:font-family="OpenSymbol" '
        'fo:font-size="45%%"/></text:list-level-style-bullet>' % (n, first if n == 1 else "➀➁➂➃➄➅➆➇➈➉"[n - 1], 0.6 * (n - 1))
        for n in range(1, 11)))


def levelled_document():
    outline = ten_levels("Default-outline1", "●")
    styles = F.STYLES.replace(F.STYLES[F.STYLES.index('<text:list-style style:name="Default-outline1">'):
                                       F.STYLES.index('</text:list-style>') + len('</text:list-style>')], outline)
    content = F.outline([("First", [("Second", None)])], list_style="L1")
    # L9: a list style no text names, as LibreOffice writes its outline's
    document = F.document([F.page(1, F.title("Levels") + content)],
                          F.page_style() + ten_levels("L1", "■") + ten_levels("L9", "◆"))
    return document.replace(F.STYLES, styles, 1)


def levels_of(list_style):
    return [(level.get("{%s}level" % NS["text"]), level.get("{%s}bullet-char" % NS["text"]),
             level.find("style:list-level-properties", NS).get("{%s}space-before" % NS["text"]))
            for level in list_style.findall("text:list-level-style-bullet", NS)]


class ListLevelsTest(velmora_support.LiveHandlesTestCase):
    """A list style's levels past those its paragraphs use, a list style no text uses, the master's outline
    level ten (past the model's nine) and its levels' space above and below, written back as read by an ODP
    save, and again alike after a read back."""

    def test_odp_save_keeps_the_levels(self):
        with dudeze.Presentation(io.BytesIO(levelled_document().encode())) as deck:
            once = saved(deck)
        with dudeze.Presentation(io.BytesIO(once)) as deck:
            twice = saved(deck)
        for name, data in (("once", once), ("twice", twice)):
            with self.subTest(name):
                lists = part(data, "content.xml").findall(".//office:automatic-styles/text:list-style", NS)
                deepest = max((levels_of(each) for each in lists), key=len)
                self.assertEqual([level[0] for level in deepest], [str(n) for n in range(1, 11)])
                self.assertEqual(deepest[2:], [(str(n), "➀➁➂➃➄➅➆➇➈➉"[n - 1], "%.1fcm" % (0.6 * (n - 1)))
                                               for n in range(3, 11)])
                unused = [levels_of(each) for each in lists if levels_of(each)[0][1] == "◆"]
                self.assertEqual([len(each) for each in unused], [10])
                styles = part(data, "styles.xml")
                outline = styles.find(".//style:style/style:graphic-properties/text:list-style", NS)
                self.assertEqual(levels_of(outline)[-1], ("10", "➉", "5.4cm"))
                # the outline levels' space above and below
                spaced = {}
                for style in styles.iter("{%s}style" % NS["style"]):
                    level = re.fullmatch(r".*-outline(\d)", style.get("{%s}name" % NS["style"]))
                    props = style.find("style:paragraph-properties", NS)
                    if level and props is not None:
                        spaced[int(level.group(1))] = tuple(
                            centimetres(props.get("{%s}%s" % (NS["fo"], side), "0cm")) for side in ("margin-top", "margin-bottom"))
                self.assertEqual([spaced.get(n) for n in (1, 2, 3)], [(0.3, 0.0), (0.2, 0.0), (0.1, 0.0)])


if __name__ == "__main__":
    unittest.main()
