"""SmartArt diagrams in the form PowerPoint writes them: a graphic frame naming
the data model, layout, quick style and colours parts, and the drawing of the
diagram's shapes PowerPoint stores beside them; read into the node tree,
drawn from the stored drawing while the diagram is as read, and saved again
with every part."""
import io
import os
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

import office_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import package, parts_of, rels, xfrm
from test_dudeze_pptx_foreign import RED
from test_dudeze_warnings import received, recorder
from test_dudeze_pptx_foreign import pixel
from velmora import dudeze

sa = dudeze.smartart
DGM = "http://schemas.openxmlformats.org/drawingml/2006/diagram"
DSP = "http://schemas.microsoft.com/office/drawing/2008/diagram"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
DRAWING_REL = "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing"
PRESET = "urn:microsoft.com/office/officeart/2005/8/"
DIAGRAM_NS = 'xmlns:dgm="%s" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" ' \
             'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"' % DGM
EMU = 12700

# The nodes: (model id, parent's model id, order, text); "Beta" has a child.
NODES = [("{A1}", "{D0}", 0, "Alpha"), ("{B2}", "{D0}", 1, "Beta"), ("{C3}", "{B2}", 0, "Gamma"),
         ("{E4}", "{D0}", 2, "Delta")]
# The drawing's boxes (points, relative to the frame) and fills.
BOXES = [((10, 10, 150, 80), "00A050"), ((170, 10, 150, 80), "00A050"), ((170, 100, 150, 80), "00A050"),
         ((330, 10, 150, 80), "00A050")]


def text_body(tag, text):
    return '<%s><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>%s</a:t></a:r></a:p></%s>' % (
        tag, text, tag)


def data_model(nodes=NODES):
    points = ['<dgm:pt modelId="{D0}" type="doc"><dgm:prSet loTypeId="%slayout/vList2" qsTypeId="%squickstyle/'
              'simple3" csTypeId="%scolors/colorful2"/><dgm:spPr/>%s</dgm:pt>'
              % (PRESET, PRESET, PRESET, text_body("dgm:t", ""))]
    links = []
    for n, (model, parent, order, text) in enumerate(nodes):
        points.append('<dgm:pt modelId="%s"><dgm:prSet phldrT="[Text]"/><dgm:spPr/>%s</dgm:pt>'
                      % (model, text_body("dgm:t", text)))
        points.append('<dgm:pt modelId="{P%d}" type="parTrans" cxnId="{X%d}"><dgm:prSet/><dgm:spPr/></dgm:pt>'
                      '<dgm:pt modelId="{S%d}" type="sibTrans" cxnId="{X%d}"><dgm:prSet/><dgm:spPr/></dgm:pt>'
                      % (n, n, n, n))
        # a presentation point and its links, which are no nodes
        points.append('<dgm:pt modelId="{R%d}" type="pres"><dgm:prSet presName="text"/><dgm:spPr/></dgm:pt>' % n)
        links.append('<dgm:cxn modelId="{X%d}" srcId="%s" destId="%s" srcOrd="%d" destOrd="0" parTransId="{P%d}" '
                     'sibTransId="{S%d}"/>' % (n, parent, model, order, n, n))
        links.append('<dgm:cxn modelId="{Y%d}" type="presOf" srcId="%s" destId="{R%d}" srcOrd="0" destOrd="0"/>'
                     % (n, model, n))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<dgm:dataModel %s><dgm:ptLst>%s</dgm:ptLst>'
            '<dgm:cxnLst>%s</dgm:cxnLst><dgm:bg/><dgm:whole/><dgm:extLst><a:ext uri="http://schemas.microsoft.com/'
            'office/drawing/2008/diagram"><dsp:dataModelExt xmlns:dsp="%s" relId="rId6" minVer="http://schemas.'
            'openxmlformats.org/drawingml/2006/diagram"/></a:ext></dgm:extLst></dgm:dataModel>'
            % (DIAGRAM_NS, "".join(points), "".join(reversed(links)), DSP))


def drawing(first_fill=None):
    fills = ['<a:solidFill><a:srgbClr val="%s"/></a:solidFill>' % fill for _, fill in BOXES]
    if first_fill:
        fills[0] = first_fill
    shapes = "".join(
        '<dsp:sp modelId="{Z%d}"><dsp:nvSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr>%s'
        '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>%s'
        '</dsp:spPr>%s<dsp:txXfrm>%s</dsp:txXfrm></dsp:sp>'
        % (n, xfrm(*box), fills[n], text_body("dsp:txBody", NODES[n][3]),
           xfrm(*box)[len("<a:xfrm>"):-len("</a:xfrm>")])
        for n, (box, _) in enumerate(BOXES))
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<dsp:drawing %s xmlns:dsp="%s"><dsp:spTree>'
            '<dsp:nvGrpSpPr><dsp:cNvPr id="0" name=""/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>%s'
            '</dsp:spTree></dsp:drawing>' % (DIAGRAM_NS, DSP, shapes))


def definition(element, kind, name):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<dgm:%s %s uniqueId="%s%s/%s">'
            '<dgm:title val=""/><dgm:desc val=""/></dgm:%s>' % (element, DIAGRAM_NS, PRESET, kind, name, element))


FRAME = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="5" name="Diagram 4"/><p:cNvGraphicFramePr/><p:nvPr/>'
         '</p:nvGraphicFramePr><p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic>'
         '<a:graphicData uri="%s"><dgm:relIds xmlns:dgm="%s" r:dm="rId2" r:lo="rId3" r:qs="rId4" r:cs="rId5"/>'
         '</a:graphicData></a:graphic></p:graphicFrame>' % (100 * EMU, 150 * EMU, 500 * EMU, 200 * EMU, DGM, DGM))
TITLE = ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="Title 1"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>%s'
         '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>%s</p:sp>' % (xfrm(36, 20, 648, 90),
                                                                               text_body("p:txBody", "Heading")))
CT = "application/vnd.openxmlformats-officedocument.drawingml."
DIAGRAM_PARTS = {  # part name -> (relationship id, type, content type, bytes)
    "ppt/diagrams/data1.xml": ("rId2", R + "diagramData", CT + "diagramData+xml", data_model()),
    "ppt/diagrams/layout1.xml": ("rId3", R + "diagramLayout", CT + "diagramLayout+xml",
                                 definition("layoutDef", "layout", "vList2")),
    "ppt/diagrams/quickStyle1.xml": ("rId4", R + "diagramQuickStyle", CT + "diagramStyle+xml",
                                     definition("styleDef", "quickstyle", "simple3")),
    "ppt/diagrams/colors1.xml": ("rId5", R + "diagramColors", CT + "diagramColors+xml",
                                 definition("colorsDef", "colors", "colorful2")),
    "ppt/diagrams/drawing1.xml": ("rId6", DRAWING_REL, "application/vnd.ms-office.drawingml.diagramDrawing+xml",
                                  drawing()),
}


def deck(drawing_part=None, more_parts=None, nodes=None):
    """The deck of a title and the diagram; `drawing_part` in place of the
    drawing, `more_parts` (name -> bytes) besides, the data model of `nodes`."""
    extra = {name: content for name, (_, _, _, content) in DIAGRAM_PARTS.items()}
    if nodes:
        extra["ppt/diagrams/data1.xml"] = data_model(nodes)
    if drawing_part:
        extra["ppt/diagrams/drawing1.xml"] = drawing_part
    extra.update(more_parts or {})
    extra["slide rels"] = [(1, (rid, kind, "../" + name[len("ppt/"):]))
                           for name, (rid, kind, _, _) in DIAGRAM_PARTS.items()]
    return package([(1, TITLE + FRAME)], extra_parts=extra,
                   content_types={name: ct for name, (_, _, ct, _) in DIAGRAM_PARTS.items()})

def tree_of(collection):
    return [[n.text_frame.text, tree_of(n.child_nodes)] for n in collection]


EXPECTED_TREE = [["Alpha", []], ["Beta", [["Gamma", []]]], ["Delta", []]]


def diagram_parts(data):
    """The slide's diagram relationships as type -> (part name, bytes), and the content types."""
    parts = parts_of(data)
    rels = ET.fromstring(parts["ppt/slides/_rels/slide1.xml.rels"])
    found = {}
    for rel in rels:
        kind = rel.get("Type")
        if "diagram" in kind:
            name = os.path.normpath(os.path.join("ppt/slides", rel.get("Target")))
            found[kind.rsplit("/", 1)[1]] = (name, parts.get(name), rel.get("Id"))
    types = {o.get("PartName").lstrip("/"): o.get("ContentType") for o in ET.fromstring(parts["[Content_Types].xml"])
             if o.get("PartName")}
    return found, types, parts


class DiagramIdentifierTest(velmora_support.LiveHandlesTestCase):
    # (layout, quick style, colours, the last segments of their unique ids)
    CASES = [
        ("BASIC_CYCLE", "SIMPLE_FILL", "DARK_1_OUTLINE", ("cycle2", "simple1", "accent0_1")),
        ("BASIC_MATRIX", "INTENCE_EFFECT", "DARK_FILL", ("matrix3", "simple5", "accent0_3")),
        ("ORGANIZATION_CHART", "POLISHED", "COLORFUL_ACCENT_COLORS", ("orgChart1", "3d1", "colorful1")),
        ("BASIC_BLOCK_LIST", "BIRDS_EYE_SCENE", "COLORFUL_ACCENT_COLORS_5TO_6", ("default", "3d9", "colorful5")),
        ("BASIC_PROCESS", "CARTOON", "COLORED_OUTLINE_ACCENT1", ("process1", "3d3", "accent1_1")),
        ("BASIC_VENN", "WHITE_OUTLINE", "TRANSPARENT_GRADIENT_RANGE_ACCENT6", ("venn1", "simple2", "accent6_5")),
    ]

    def test_layouts_styles_and_colours_by_their_ids_and_back(self):
        for layout, style, colours, expected in self.CASES:
            with self.subTest(layout=layout, style=style, colours=colours):
                p = dudeze.Presentation()
                art = p.dudeze[0].shapes.add_smart_art(10, 10, 300, 200, getattr(sa.SmartArtLayoutType, layout))
                art.quick_style = getattr(sa.SmartArtQuickStyleType, style)
                art.color_style = getattr(sa.SmartArtColorType, colours)
                data = saved(p)
                found, _, _ = diagram_parts(data)
                ids = tuple(ET.fromstring(found[kind][1]).get("uniqueId")
                            for kind in ("diagramLayout", "diagramQuickStyle", "diagramColors"))
                self.assertEqual(ids, tuple(PRESET + folder + "/" + segment
                                            for folder, segment in zip(("layout", "quickstyle", "colors"), expected)))
                back = loaded(data).dudeze[0].shapes[-1]
                self.assertEqual((back.layout, back.quick_style, back.color_style),
                                 (art.layout, art.quick_style, art.color_style))
                del art, back, p


class DiagramReadTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = deck()

    def test_the_diagram_reads_as_smart_art_with_its_nodes(self):
        p = loaded(self.data)
        shapes = list(p.dudeze[0].shapes)
        self.assertEqual([s.name for s in shapes], ["Title 1", "Diagram 4"])
        art = shapes[1]
        self.assertIs(type(art), sa.SmartArt)
        self.assertEqual((art.x, art.y, art.width, art.height), (100, 150, 500, 200))
        self.assertEqual(tree_of(art.nodes), EXPECTED_TREE)
        self.assertEqual((art.layout, art.quick_style, art.color_style),
                         (sa.SmartArtLayoutType.VERTICAL_BULLET_LIST, sa.SmartArtQuickStyleType.SUBTLE_EFFECT,
                          sa.SmartArtColorType.COLORFUL_ACCENT_COLORS_2TO_3))
        self.assertEqual([n.level for n in art.all_nodes], [1, 1, 2, 1])

    def test_connections_that_loop_or_name_no_point_read_each_node_once(self):
        cases = [
            ("a loop without the document", [("{A1}", "{B2}", 0, "Alpha"), ("{B2}", "{A1}", 0, "Beta")],
             [["Alpha", [["Beta", []]]]]),
            ("a parent that is no point", [("{A1}", "{D0}", 0, "Alpha"), ("{B2}", "{Q9}", 0, "Beta")],
             [["Alpha", []], ["Beta", []]]),
            ("a node its own parent", [("{A1}", "{A1}", 0, "Alpha"), ("{B2}", "{A1}", 0, "Beta")],
             [["Alpha", [["Beta", []]]]]),
        ]
        for what, nodes, tree in cases:
            with self.subTest(what):
                self.assertEqual(tree_of(loaded(deck(nodes=nodes)).dudeze[0].shapes[1].nodes), tree)

    def test_the_picture_shows_the_stored_drawing_until_the_diagram_changes(self):
        p = loaded(self.data)
        art = p.dudeze[0].shapes[1]
        # inside the stored drawing's first box, and in its gap between two boxes
        inside, gap = (100 + 20, 150 + 70), (100 + 165, 150 + 70)
        png = picture(p.dudeze[0])
        self.assertEqual(pixel(png, *inside), (0x00, 0xA0, 0x50))
        self.assertEqual(pixel(png, *gap), (255, 255, 255))
        art.nodes[0].text_frame.text = "Changed"
        png = picture(p.dudeze[0])
        self.assertNotEqual(pixel(png, *inside), (0x00, 0xA0, 0x50))  # the model's own shapes now

    def test_a_save_keeps_every_part_and_loads_back_the_same(self):
        again = saved(loaded(self.data))
        found, types, _ = diagram_parts(again)
        self.assertEqual(sorted(found), ["diagramColors", "diagramData", "diagramDrawing", "diagramLayout",
                                         "diagramQuickStyle"])
        originals = {kind.rsplit("/", 1)[1]: content.encode() for _, kind, _, content in DIAGRAM_PARTS.values()}
        content_types = {kind.rsplit("/", 1)[1]: ct for _, kind, ct, _ in DIAGRAM_PARTS.values()}
        for kind, (name, content, rid) in found.items():
            with self.subTest(kind):
                self.assertEqual(types.get(name), content_types[kind])
                expected = originals[kind]
                if kind == "diagramData":  # the drawing's relationship renamed as the slide now names it
                    expected = expected.replace(b'relId="rId6"', ('relId="%s"' % found["diagramDrawing"][2]).encode())
                self.assertEqual(content, expected)
        art = loaded(again).dudeze[0].shapes[1]
        self.assertEqual(tree_of(art.nodes), EXPECTED_TREE)
        self.assertEqual(pixel(picture(loaded(again).dudeze[0]), 120, 220), (0x00, 0xA0, 0x50))

    def test_a_changed_diagram_is_saved_from_its_model(self):
        p = loaded(self.data)
        art = p.dudeze[0].shapes[1]
        art.nodes[1].child_nodes[0].text_frame.text = "Epsilon"
        art.nodes[2].remove()
        again = saved(p)
        found, _, _ = diagram_parts(again)
        data = ET.fromstring(found["diagramData"][1])
        texts = ["".join(t.itertext()) for t in data.iter("{%s}t" % DGM)]
        self.assertEqual([t for t in texts if t], ["Alpha", "Beta", "Epsilon"])
        ext = data.find(".//{%s}dataModelExt" % DSP)
        self.assertEqual(ext.get("relId"), found["diagramDrawing"][2])
        shapes = ET.fromstring(found["diagramDrawing"][1]).findall(".//{%s}sp" % DSP)
        self.assertEqual(["".join(s.find("{%s}txBody" % DSP).itertext()) for s in shapes], ["Alpha", "Beta", "Epsilon"])
        back = loaded(again).dudeze[0].shapes[1]
        self.assertEqual(tree_of(back.nodes), [["Alpha", []], ["Beta", [["Epsilon", []]]]])
        self.assertEqual(back.layout, sa.SmartArtLayoutType.VERTICAL_BULLET_LIST)

    def test_parts_naming_relationships_of_their_own_are_written_from_the_model(self):
        picture_fill = '<a:blipFill><a:blip r:embed="rId1"/><a:stretch><a:fillRect/></a:stretch></a:blipFill>'
        data = deck(drawing(picture_fill), {"ppt/diagrams/_rels/drawing1.xml.rels":
                                            rels(("rId1", "image", "../media/image1.png")),
                                            "ppt/media/image1.png": RED})
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        p = dudeze.Presentation(io.BytesIO(data), options)
        self.assertIn("pictures and links inside a SmartArt diagram's parts not kept",
                      [text for _, text in received(callback)])
        found, _, _ = diagram_parts(saved(p))
        for kind in ("diagramData", "diagramDrawing"):
            with self.subTest(kind):
                self.assertNotIn(b"r:embed", found[kind][1])
                self.assertIn(b"Delta", found[kind][1])
        self.assertEqual(tree_of(loaded(saved(p)).dudeze[0].shapes[1].nodes), EXPECTED_TREE)
        del callback, options

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
    def test_libreoffice_reads_the_nodes_of_a_save(self):
        changed = loaded(self.data)
        changed.dudeze[0].shapes[1].nodes[0].text_frame.text = "Omega"
        cases = [("as read", saved(loaded(self.data)), ["Alpha", "Beta", "Gamma", "Delta"]),
                 ("changed", saved(changed), ["Omega", "Beta", "Gamma", "Delta"])]
        for what, data, words in cases:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                path = os.path.join(folder, "deck.pptx")
                with open(path, "wb") as f:
                    f.write(data)
                office_support.convert(path)
                text = subprocess.run(["pdftotext", os.path.join(folder, "deck.pdf"), "-"], check=True,
                                      stdout=subprocess.PIPE, timeout=60).stdout.decode().split()
                for word in words:
                    self.assertIn(word, text)


if __name__ == "__main__":
    unittest.main()
