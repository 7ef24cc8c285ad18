"""Decks other producers write, edited the way a user edits a deck, then
saved back: the re-save changes what the edit touches and nothing else.
Each edit names what it may change (resave_support's `excepted` pairs, and
the elements it adds or removes, counted); every other entry of every part,
the edited slide's other shapes, the other slides, the layout, the master,
the notes and their relationships, comes back as the producer wrote it, and
nothing appears that the same deck re-saved without the edit does not hold."""
import collections
import io
import os
import re
import shutil
import unittest
import xml.etree.ElementTree as ET
import zipfile

import image_support
import office_support
import pptx_foreign_support as foreign
import pptx_producer_support as producer
import resave_support
import test_dudeze_libreoffice_templates as templates
import test_dudeze_pptx_chart_fills as chart_fills
import test_dudeze_pptx_foreign_chart_content as charts
import test_dudeze_pptx_libreoffice_charts as libreoffice_charts
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import _PML, CHART_PART, chart_deck, xfrm
from velmora import dudeze, mirotal

PRESENTATION_PART = producer.PRESENTATION
SLIDE1, SLIDE2 = producer.SLIDE, "ppt/slides/slide2.xml"
NOTES = producer.NOTES_PART
CHART = "ppt/charts/chart9.xml"
PICTURE = "ppt/media/image9.png"
BLUE = image_support.png_bytes(2, 2, [[(0, 0, 255, 255)] * 2] * 2)

# A second slide on the first layout: a table, a chart and a picture. The chart's values shown by its
# group's labels, as python-pptx writes a plot's labels.
_CHART_XML = charts.bar_chart(
    charts.series(0, "Sales", charts.str_ref("Sheet1!$A$2:$A$3", ["North", "South"]), [3, 5]),
    group_labels='<c:dLbls><c:numFmt formatCode="0.0" sourceLinked="0"/><c:showLegendKey val="0"/><c:showVal val="1"/>'
                 '<c:showCatName val="0"/><c:showSerName val="0"/><c:showPercent val="0"/><c:showBubbleSize val="0"/>'
                 '</c:dLbls>')
_FURNITURE = (
    producer.TABLE_FRAME.replace('id="3" name="Table 2"', 'id="2" name="Table 1"')
    + '<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Chart 2"/><p:cNvGraphicFramePr/><p:nvPr/>'
    '</p:nvGraphicFramePr><p:xfrm><a:off x="1270000" y="1270000"/><a:ext cx="3810000" cy="2540000"/></p:xfrm>'
    '<a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart xmlns:c="http://'
    'schemas.openxmlformats.org/drawingml/2006/chart" r:id="rId2"/></a:graphicData></a:graphic></p:graphicFrame>'
    '<p:pic><p:nvPicPr><p:cNvPr id="4" name="Picture 3"/><p:cNvPicPr><a:picLocks noChangeAspect="1"/></p:cNvPicPr>'
    '<p:nvPr/></p:nvPicPr><p:blipFill><a:blip r:embed="rId3"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>'
    '<p:spPr>%s%s</p:spPr></p:pic>' % (xfrm(400, 350, 100, 100), producer.RECT)
    # empty placeholders: python-pptx's (no text body) and PowerPoint's (an empty paragraph)
    + foreign.placeholder(5, "Title 4", 'type="title"')
    + foreign.placeholder(6, "Content Placeholder 5", 'idx="1"').replace(
        "</p:spPr>", '</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:endParaRPr lang="en-US" dirty="0"/></a:p>'
        '</p:txBody>'))


def furnished(make, chart=_CHART_XML):
    """The deck `make` builds with a second slide of a table, the chart part
    `chart` and a picture, and a notes page (on a notes master) for its first
    slide."""
    data = make()
    parts = foreign.parts_of(data)
    tree = parts[SLIDE1].decode()
    head = tree[:tree.index("<p:cSld>")]  # the first slide's root, namespaces and all
    slide = head + ('<p:cSld><p:spTree>%s%s</p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>'
                    '</p:sld>' % (foreign._TREE_HEAD, _FURNITURE))
    overrides = "".join('<Override PartName="/%s" ContentType="%s"/>' % item for item in (
        (SLIDE2, _PML + "slide+xml"), (CHART, foreign.CHART_CONTENT),
        (producer.NOTES_MASTER_PART, _PML + "notesMaster+xml"), (NOTES, _PML + "notesSlide+xml")))
    notes_words = "Speaker words of the first slide"
    return producer.edited(data, [
        (SLIDE2, None, slide),
        ("ppt/slides/_rels/slide2.xml.rels", None, foreign.rels(
            ("rId1", "slideLayout", "../slideLayouts/slideLayout1.xml"), ("rId2", "chart", "../charts/chart9.xml"),
            ("rId3", "image", "../media/image9.png"))),
        (CHART, None, chart),
        (PICTURE, None, producer.PNG),
        (producer.NOTES_MASTER_PART, None, producer.NOTES_MASTER),
        ("ppt/notesMasters/_rels/notesMaster1.xml.rels", None, foreign.rels(("rId1", "theme", "../theme/theme1.xml"))),
        (NOTES, None, producer.notes_slide(notes_words)),
        ("ppt/notesSlides/_rels/notesSlide1.xml.rels", None, foreign.rels(
            ("rId1", "notesMaster", "../notesMasters/notesMaster1.xml"), ("rId2", "slide", "../slides/slide1.xml"))),
        ("ppt/slides/_rels/slide1.xml.rels", "</Relationships>",
         '<Relationship Id="rId90" Type="%snotesSlide" Target="../notesSlides/notesSlide1.xml"/></Relationships>'
         % foreign._R),
        ("[Content_Types].xml", "</Types>", overrides + "</Types>"),
        (producer.PRESENTATION, "</p:sldIdLst>", '<p:sldId id="300" r:id="rId90"/></p:sldIdLst>'),
        (producer.PRESENTATION, "</p:sldMasterIdLst>",
         '</p:sldMasterIdLst><p:notesMasterIdLst><p:notesMasterId r:id="rId91"/></p:notesMasterIdLst>'),
        ("ppt/_rels/presentation.xml.rels", "</Relationships>",
         '<Relationship Id="rId90" Type="%sslide" Target="slides/slide2.xml"/><Relationship Id="rId91" '
         'Type="%snotesMaster" Target="notesMasters/notesMaster1.xml"/></Relationships>' % (foreign._R, foreign._R)),
    ])


# Each producer's deck, its chart as that producer writes one.
PRODUCERS = [
    ("PowerPoint", lambda: furnished(producer.powerpoint_deck, charts.extended_chart())),
    ("LibreOffice", lambda: furnished(producer.libreoffice_deck, libreoffice_charts.column_extras())),
    ("python-pptx", lambda: furnished(producer.python_pptx_deck)),
]
# What an edit changes of one producer's deck beside what it changes of any (excepted and counted entries): a
# changed point of LibreOffice's values (their formula names no cells) makes them literal points.
PRODUCER_EXCEPTED = {("LibreOffice", "a chart's value changed"): ([(CHART, "c:val")], [(CHART, "c:f")])}


def text_shape(slide):
    """The first shape of `slide` with words of its own, else the first that can hold some."""
    framed = [s for s in slide.shapes if getattr(s, "text_frame", None) is not None]
    return next((s for s in framed if s.text_frame.text), framed[0])


def of_kind(slide, kind):
    return next(s for s in slide.shapes if isinstance(s, kind))


def first_portion(p):
    return text_shape(p.dudeze[0]).text_frame.paragraphs[0].portions[0]


# ------------------------------------------------------------------ edits
# Each edit: what it does to the loaded deck, what the re-save shows of it,
# and what it may change: resave_support's `excepted` pairs, and entries
# ("a:p", "p:sldId@id=300") it may add or remove, each once.

def fix_typo(p):
    portion = first_portion(p)
    portion.text = portion.text + "s"


def add_paragraph(p):
    paragraph = dudeze.Paragraph()
    paragraph.text = "Added words"
    text_shape(p.dudeze[0]).text_frame.paragraphs.add(paragraph)


def move_and_resize(p):
    shape = text_shape(p.dudeze[0])
    shape.x, shape.y, shape.width, shape.height = 20, 30, 150, 60


def recolour(p):
    fill = text_shape(p.dudeze[0]).fill_format
    fill.fill_type = dudeze.FillType.SOLID
    fill.solid_fill_color.color = mirotal.Color.from_argb(255, 0x12, 0x34, 0x56)


def delete_shape(p):
    slide = p.dudeze[0]
    slide.shapes.remove(text_shape(slide))


def add_slide(p):
    p.dudeze.add_empty_slide(p.layout_dudeze[1]).shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 10, 10, 50, 50)


def table_cell(p):
    of_kind(p.dudeze[1], dudeze.Table).rows[0][0].text_frame.paragraphs[0].portions[0].text = "Celled"


def chart_value(p, slide=1):
    of_kind(p.dudeze[slide], dudeze.charts.Chart).chart_data.series[0].data_points[1].value.data = 7


def notes_text(p):
    p.dudeze[0].notes_slide_manager.notes_slide.notes_text_frame.paragraphs[0].portions[0].text = "Other words"


def replace_picture(p):
    of_kind(p.dudeze[1], dudeze.PictureFrame).picture_format.picture.image.replace_image(BLUE)


def add_hyperlink(p):
    first_portion(p).portion_format.hyperlink_manager.set_external_hyperlink_click("http://example.com/added")


def make_bold(p):
    first_portion(p).portion_format.font_bold = dudeze.NullableBool.TRUE


def restyle_run(p):
    portion_format = first_portion(p).portion_format
    portion_format.latin_font = dudeze.FontData("Liberation Serif")
    portion_format.font_height = 20
    portion_format.fill_format.fill_type = dudeze.FillType.SOLID
    portion_format.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 0x12, 0x34, 0x56)


def placeholders(slide):
    return [s for s in slide.shapes if s.name in ("Title 4", "Content Placeholder 5")]


def type_into_placeholders(p):
    for shape in placeholders(p.dudeze[1]):
        shape.text_frame.text = "Typed " + shape.name.split()[0]


def hide_slide(p):
    p.dudeze[0].hidden = True


def words(p, number):
    """The words of slide `number`'s shapes and table cells."""
    found = []
    for shape in p.dudeze[number].shapes:
        if isinstance(shape, dudeze.Table):
            found += [cell.text_frame.text for row in shape.rows for cell in row]
        elif getattr(shape, "text_frame", None) is not None:
            found.append(shape.text_frame.text)
    return " ".join(found)


SLIDE_RELS = "ppt/_rels/presentation.xml.rels"
SLIDE1_RELS = "ppt/slides/_rels/slide1.xml.rels"
# What adding or removing a slide changes beside the slide: its place in the
# list, its relationship (the presentation's relationships numbered anew).
_SLIDE_LISTED = [(PRESENTATION_PART, "p:sldId@id"), (PRESENTATION_PART, "p:sldId@r:id"), (SLIDE_RELS, "*"),
                 ("docProps/app.xml", "ep:Slides#text")]
_SLIDE_COUNTED = [(PRESENTATION_PART, "p:sldId")]

EDITS = [
    ("a typo fixed in a run", fix_typo, lambda p: first_portion(p).text.endswith("s"),
     [(SLIDE1, "a:t#text")], []),
    ("a paragraph added", add_paragraph, lambda p: "Added words" in words(p, 0),
     [(SLIDE1, "a:t#text=Added words")],
     [(SLIDE1, "a:p"), (SLIDE1, "a:r"), (SLIDE1, "a:rPr"), (SLIDE1, "a:t")]),
    # a placeholder that took its frame from its layout has one of its own
    ("a shape moved and resized", move_and_resize, lambda p: text_shape(p.dudeze[0]).x == 20,
     [(SLIDE1, "a:off@x"), (SLIDE1, "a:off@y"), (SLIDE1, "a:ext@cx"), (SLIDE1, "a:ext@cy")],
     [(SLIDE1, "a:xfrm"), (SLIDE1, "a:off"), (SLIDE1, "a:ext")]),
    ("a shape's fill recoloured", recolour,
     lambda p: text_shape(p.dudeze[0]).fill_format.solid_fill_color.color.to_argb() & 0xFFFFFF == 0x123456,
     [(SLIDE1, "a:srgbClr@val"), (SLIDE1, "a:sysClr"), (SLIDE1, "a:schemeClr")],
     [(SLIDE1, "a:solidFill"), (SLIDE1, "a:srgbClr"), (SLIDE1, "a:noFill")]),
    ("a shape deleted", delete_shape, None, "the deleted shape", []),
    ("a slide added from a layout", add_slide, lambda p: len(p.dudeze) == 3,
     [("ppt/slides/slide3.xml", "(part)")] + _SLIDE_LISTED, _SLIDE_COUNTED),
    ("a slide deleted", lambda p: p.dudeze.remove_at(1), lambda p: len(p.dudeze) == 1,
     [(SLIDE2, "(part)"), ("ppt/slides/_rels/slide2.xml.rels", "(part)"), (CHART, "(part)"), (PICTURE, "(part)")]
     + _SLIDE_LISTED, _SLIDE_COUNTED),
    ("the first slide and its notes deleted", lambda p: p.dudeze.remove_at(0), lambda p: len(p.dudeze) == 1,
     [(SLIDE1, "(part)"), (SLIDE1_RELS, "(part)"), (NOTES, "(part)"), ("ppt/notesSlides/_rels/*", "(part)")]
     + _SLIDE_LISTED, _SLIDE_COUNTED),
    ("a slide cloned", lambda p: p.dudeze.add_clone(p.dudeze[0]), lambda p: len(p.dudeze) == 3,
     [("ppt/slides/slide3.xml", "(part)"), ("ppt/notesSlides/notesSlide2.xml", "(part)")] + _SLIDE_LISTED,
     _SLIDE_COUNTED),
    # (each deck's slide ids grow along its list)
    ("slides reordered", lambda p: p.dudeze.reorder(0, p.dudeze[1]),
     lambda p: p.dudeze[0].slide_id > p.dudeze[1].slide_id, [], []),
    ("a table cell's text changed", table_cell, lambda p: "Celled" in words(p, 1),
     [(SLIDE2, "a:t#text=Cell"), (SLIDE2, "a:t#text=Celled")], []),
    # the chart's data then held by a workbook of its own
    ("a chart's value changed", chart_value,
     lambda p: of_kind(p.dudeze[1], dudeze.charts.Chart).chart_data.series[0].data_points[1].value.to_double() == 7,
     [(CHART, "c:v#text"), (CHART, "c:externalData"), ("ppt/embeddings/*", "(part)")], []),
    ("notes text changed", notes_text,
     lambda p: p.dudeze[0].notes_slide_manager.notes_slide.notes_text_frame.text == "Other words",
     [(NOTES, "a:t#text=Speaker words of the first slide"), (NOTES, "a:t#text=Other words")], []),
    # the new picture a part of its own
    ("a picture replaced", replace_picture,
     lambda p: bytes(of_kind(p.dudeze[1], dudeze.PictureFrame).picture_format.picture.image.binary_data) == BLUE,
     [(PICTURE, "(bytes)"), (PICTURE, "(name)")], []),
    ("a run made bold", make_bold, lambda p: first_portion(p).portion_format.font_bold == dudeze.NullableBool.TRUE,
     [(SLIDE1, "a:rPr@b=1")], []),
    ("a run's font, size and colour changed", restyle_run,
     lambda p: first_portion(p).portion_format.latin_font.font_name == "Liberation Serif",
     [(SLIDE1, "a:rPr@sz=2000"), (SLIDE1, "a:latin@typeface=Liberation Serif"), (SLIDE1, "a:srgbClr@val=123456")],
     [(SLIDE1, "a:latin"), (SLIDE1, "a:solidFill"), (SLIDE1, "a:srgbClr")]),
    # python-pptx's placeholder then has a text body of its own
    ("text typed into empty placeholders", type_into_placeholders,
     lambda p: [s.text_frame.text for s in placeholders(p.dudeze[1])] == ["Typed Title", "Typed Content"],
     [(SLIDE2, "a:t#text=Typed Title"), (SLIDE2, "a:t#text=Typed Content"), (SLIDE2, "a:endParaRPr"),
      (SLIDE2, "a:endParaRPr@lang"), (SLIDE2, "a:endParaRPr@dirty")],
     [(SLIDE2, "p:txBody"), (SLIDE2, "a:bodyPr"), (SLIDE2, "a:lstStyle"), (SLIDE2, "a:p"), (SLIDE2, "a:r"),
      (SLIDE2, "a:r"), (SLIDE2, "a:rPr"), (SLIDE2, "a:rPr"), (SLIDE2, "a:t"), (SLIDE2, "a:t")]),
    ("a slide hidden", hide_slide, lambda p: p.dudeze[0].hidden,
     [(SLIDE1, "p:sld@show=0"), ("docProps/app.xml", "ep:HiddenSlides#text")], []),
    ("a hyperlink added", add_hyperlink,
     lambda p: first_portion(p).portion_format.hyperlink_click.external_url == "http://example.com/added",
     [(SLIDE1, "a:hlinkClick@history=0"), (SLIDE1, "a:hlinkClick@r:id=-> http://example.com/added")],
     [(SLIDE1, "a:hlinkClick")] + [(SLIDE1_RELS, "rel:Relationship@" + entry) for entry in (
         "Target=http://example.com/added", "TargetMode=External", "Type=%shyperlink" % foreign._R, "Id")]),
]


def entry_of(text):
    """The entry "a:p" or "a:ext@cx=5" names, in resave_support's form (a
    relationship's "rel:Relationship@Target=..." as it names them); of no
    value: any value."""
    value = None
    if "=" in text:
        text, value = text.split("=", 1)
    if "@" not in text:
        return (resave_support._clark(text),)
    element, key = text.split("@", 1)
    if element == "rel:Relationship":
        return (element, "@" + key, value)
    return (resave_support._clark(element), resave_support._clark(key), value)


def shape_entries(data, part, name):
    """The entries of the shape `name` of `part`, counted as resave_support counts them."""
    package = resave_support.Package(data)
    rels = package.relationships(part)
    root = ET.fromstring(package.parts[part])
    shape = next(sp for sp in root.iter() if any(
        nv.tag.endswith("}cNvPr") and nv.get("name") == name for nv in sp.iter()) and sp.tag.endswith("}sp"))
    found = collections.Counter()
    for element in shape.iter():
        found[(element.tag,)] += 1
        for key, value in element.attrib.items():
            if key.startswith("{%s}" % resave_support.R) and value in rels:
                value = "-> " + rels[value][1]
            elif key == "val" and element.tag.endswith("}srgbClr"):
                value = value.upper()
            found[(element.tag, key, value)] += 1
        if (element.text or "").strip():
            found[(element.tag, "#text", element.text.strip())] += 1
    return {part: found}


def edit_diff(original, resaved, baseline, excepted, counted):
    """What the re-save `resaved` of `original` lost and invented beyond
    `excepted` and the `counted` entries (part -> Counter), less what the
    re-save with no edit (`baseline`, its Diff) invents too."""
    diff = resave_support.compare(original, resaved, excepted)
    for table in (diff.lost, diff.invented):
        for part, entries in counted.items():
            for entry, count in entries.items():
                for held in [held for held in table[part] if held == entry or (
                        len(entry) == 3 and entry[2] is None and held[:2] == entry[:2])]:
                    taken = min(count, table[part][held])
                    table[part][held] -= taken
                    count -= taken
            table[part] += collections.Counter()
    for part, entries in baseline.invented.items():
        diff.invented[part] -= entries
    return diff


class EditsTest(velmora_support.LiveHandlesTestCase):
    """Each edit on each producer's deck: the re-save changes what the edit
    touches, keeps the rest where it stood and invents nothing."""
    EDITS = None  # the edits that apply to the decks (None: all)
    EXCEPTED = []  # what any re-save of the decks changes

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.decks = cls.made()
        cls.baselines = {name: resave_support.compare(deck, saved(loaded(deck)))
                         for name, deck in cls.decks.items()}

    @classmethod
    def made(cls):
        return {name: make() for name, make in PRODUCERS}


def _edit_case(name, edit, shows, excepted, counted):
    def test(self):
        if self.EDITS is not None and name not in self.EDITS:
            self.skipTest("the deck holds nothing the edit applies to")
        for producer_name, original in self.decks.items():
            with self.subTest(producer=producer_name):
                p = loaded(original)
                also, also_counted = PRODUCER_EXCEPTED.get((producer_name, name), ([], []))
                may = (excepted if not isinstance(excepted, str) else []) + self.EXCEPTED + also
                counts = {}
                if isinstance(excepted, str):  # the deleted shape's every entry
                    counts = shape_entries(original, SLIDE1, text_shape(p.dudeze[0]).name)
                edit(p)
                resaved = saved(p)
                del p
                for part, entry in counted + also_counted:
                    counts.setdefault(part, collections.Counter())[entry_of(entry)] += 1
                diff = edit_diff(original, resaved, self.baselines[producer_name], may, counts)
                if diff:
                    self.fail("%s changed more than the edit:\n%s" % (name, diff.report()))
                if shows is not None:
                    self.assertTrue(shows(loaded(resaved)), "the re-save does not hold the edit")
    test.__name__ = "test_" + "_".join(w for w in name.replace("'s", "").split()).lower()
    return test


for _edit in EDITS:
    _case = _edit_case(*_edit)
    setattr(EditsTest, _case.__name__, _case)


# Charts of each kind as their producers write them, a value changed: (what, the deck, what the change may
# change beside the value and the data's workbook, as excepted pairs and counted entries).
_LIBREOFFICE_VALUES = ([(CHART_PART, "c:val")], [(CHART_PART, "c:f")])
# (the workbook's relationship beside those read)
_WORKBOOK_RELATED = ([], [("ppt/charts/_rels/chart1.xml.rels", "rel:Relationship@" + entry) for entry in (
    "Target=ppt/embeddings/chartWorkbook1.xlsx", "Type=%spackage" % foreign._R, "Id")])
CHART_KINDS = [
    ("points' labels of their own and of their series, each showing what it names alone",
     lambda: chart_deck(charts.labelled_chart()), ([], [])),
    ("3-D columns of the group's gap depth and shape", lambda: chart_deck(
        chart_fills.columns_3d().replace('<c:axId val="3"/>', "")), ([], [])),
    ("bubbles of the default scale", lambda: chart_deck(chart_fills.bubbles().replace('<c:bubbleScale val="100"/>', "")),
     ([], [])),
    ("bubbles showing the negative ones", lambda: chart_deck(chart_fills.bubbles().replace(
        '<c:bubbleScale val="100"/>', '<c:bubbleScale val="100"/><c:showNegBubbles val="1"/>')), ([], [])),
    ("a filled radar, its series of no markers", lambda: chart_deck(chart_fills.radar()), ([], [])),
    ("LibreOffice's stock chart, its series of no markers", lambda: chart_deck(libreoffice_charts.stock_chart()),
     _LIBREOFFICE_VALUES),
    # (the picture under the name it was read by)
    ("slices filled with a picture", lambda: chart_fills.package(chart_fills.pie()), _WORKBOOK_RELATED),
]


class ChartKindsEditTest(velmora_support.LiveHandlesTestCase):
    """A value changed in charts of each kind: the chart written again from
    the model leaves out what the file left out and keeps what it held."""

    def test_a_changed_value_changes_the_chart_no_further(self):
        excepted = [(CHART_PART, "c:v#text"), (CHART_PART, "c:externalData"), ("ppt/embeddings/*", "(part)")]
        for what, make, (also, also_counted) in CHART_KINDS:
            with self.subTest(what):
                original = make()
                baseline = resave_support.compare(original, saved(loaded(original)))
                p = loaded(original)
                chart_value(p, 0)
                resaved = saved(p)
                del p
                counted = {}
                for part, entry in also_counted:
                    counted.setdefault(part, collections.Counter())[entry_of(entry)] += 1
                diff = edit_diff(original, resaved, baseline, excepted + also, counted)
                if diff:
                    self.fail("the changed value changed more:\n%s" % diff.report())


# The edits made at once to each deck that LibreOffice then opens.
TEXT_EDITS = [fix_typo, add_paragraph]
FURNITURE_EDITS = [table_cell, notes_text]


@unittest.skipUnless(templates.TEMPLATES and office_support.OFFICE, "LibreOffice or its templates are not installed")
class TemplateEditsTest(EditsTest):
    """The edits of a slide's shapes and of the slide list on a template
    LibreOffice converted to PPTX."""
    EDITS = {"a paragraph added", "a shape moved and resized", "a shape's fill recoloured", "a shape deleted",
             "a slide added from a layout", "a slide deleted", "slides reordered", "a slide hidden"}
    EXCEPTED = office_support.LIBREOFFICE_IDS

    @classmethod
    def made(cls):
        name, (path, _) = next(iter(sorted(templates.TEMPLATES.items())))
        folder = office_support.class_folder(cls, "velmora-edits-")
        source = os.path.join(folder, name + ".odp")
        shutil.copyfile(path, source)
        converted, = office_support.convert(source, to="pptx", folder=folder)
        with open(converted, "rb") as data:
            return {name: data.read()}


# A freeform as PowerPoint writes one: its path in its own frame's units.
_FREEFORM = ('<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l="l" t="t" r="r" b="b"/><a:pathLst>'
             '<a:path w="1270000" h="1270000"><a:moveTo><a:pt x="0" y="1270000"/></a:moveTo><a:lnTo><a:pt x="635000" '
             'y="0"/></a:lnTo><a:cubicBezTo><a:pt x="1270000" y="0"/><a:pt x="1270000" y="635000"/><a:pt x="1270000" '
             'y="1270000"/></a:cubicBezTo><a:close/></a:path></a:pathLst></a:custGeom>')


def _freeform_deck(group=False):
    """A freeform of 100 pt; `group`: in a group drawn twice the size its children are stored in."""
    free = producer.shape(2, "Freeform 1", xfrm(40, 40, 100, 100) + _FREEFORM + foreign.solid("C0504D"), text="")
    if group:
        free = ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="3" name="Group 2"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
                '<p:grpSpPr>%s</p:grpSpPr>%s</p:grpSp>'
                % (xfrm(40, 40, 200, 200).replace("</a:xfrm>", '<a:chOff x="508000" y="508000"/><a:chExt cx="1270000" '
                                                               'cy="1270000"/></a:xfrm>'), free))
    return producer.deck(free)


def _first_leaf(slide):
    shape = slide.shapes[0]
    return shape.shapes[0] if isinstance(shape, dudeze.GroupShape) else shape


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class CustomGeometryResizedTest(velmora_support.LiveHandlesTestCase):
    """A custom geometry scales with its frame, as its producer draws it: a resized freeform's re-save holds its
    geometry as read (guides, the path's own units), and velmora's picture of the edited deck is LibreOffice's
    picture of the re-save; a freeform in a group stored at another scale is drawn at the group's."""
    CASES = [("LibreOffice's geometry resized", producer.libreoffice_habits_deck, (2, 1.5)),
             ("a freeform resized", _freeform_deck, (1.5, 2)),
             ("a freeform in a scaled group", lambda: _freeform_deck(group=True), None)]

    def test_drawn_as_libreoffice_draws_the_resave(self):
        folder = office_support.class_folder(type(self), "velmora-resized-")
        paths, thumbnails = [], []
        for n, (name, make, scale) in enumerate(self.CASES):
            data = make()
            p = loaded(data)
            shape = _first_leaf(p.dudeze[0])
            if scale:
                shape.width, shape.height = shape.width * scale[0], shape.height * scale[1]
            del shape
            thumbnails.append(office_support.thumbnail_pixels(p.dudeze[0]))
            resaved = saved(p)
            del p
            with self.subTest(name, kept=True):
                geometry = [re.findall(r"<a:custGeom>.*?</a:custGeom>", zipfile.ZipFile(io.BytesIO(d)).read(SLIDE1).decode())
                            for d in (data, resaved)]
                self.assertEqual(geometry[1][:1], geometry[0][:1])
            paths.append(os.path.join(folder, "resized%d.pptx" % n))
            with open(paths[-1], "wb") as out:
                out.write(resaved)
        for (name, _, _), pdf, mine in zip(self.CASES, office_support.convert(*paths, folder=folder), thumbnails):
            with self.subTest(name, drawn=True):
                self.assertLess(office_support.share_off(mine, office_support.page_pixels(pdf, 1, office_support.DPI)),
                                office_support.THUMBNAIL_SHARE)


def _words(text):
    return sorted(re.findall(r"\w+", text))


@unittest.skipUnless(office_support.DRAWN, office_support.DRAWN_WHY)
class EditedDecksOpenTest(velmora_support.LiveHandlesTestCase):
    """Each producer's deck edited (its words, a table cell, its notes) and
    re-saved: LibreOffice opens it with the words velmora holds of each slide."""

    def test_the_edited_resaves_open_with_their_words(self):
        folder = office_support.class_folder(type(self), "velmora-edited-")
        paths, expected = [], {}
        for name, make in PRODUCERS:
            p = loaded(make())
            for edit in TEXT_EDITS + FURNITURE_EDITS:
                edit(p)
            paths.append(os.path.join(folder, name + ".pptx"))
            with open(paths[-1], "wb") as out:
                out.write(saved(p))
            expected[name] = [_words(words(p, number)) for number in range(len(p.dudeze))]
            del p
        for name, pdf in zip(expected, office_support.convert(*paths, folder=folder)):
            with self.subTest(producer=name):
                # (as sets: of the same words drawn over each other, poppler reads one)
                pages = office_support.page_words(pdf)
                self.assertEqual(len(pages), len(expected[name]))
                self.assertEqual(set(pages[0]), set(expected[name][0]))
                # the second slide's chart shows its own words and numbers beside the table's
                self.assertLessEqual(set(expected[name][1]), set(pages[1]))
