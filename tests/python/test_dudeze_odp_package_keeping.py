"""What an ODP package holds beside its pages, as LibreOffice writes it: the
handout master with its page layouts, the layer set, font faces no text
names, office:scripts, the Configurations2 folder, pictures under their
package names, a table's preview picture and notes pages' thumbnails. An
ODP save writes each back where it stood, an FODP save what a flat document
holds of them; a table's preview goes once the table changes, a notes
page's thumbnail with its notes page, and a picture added takes a name no
picture read held."""
import base64
import hashlib
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import velmora_support
from fodp_support import NS, box, title
from test_dudeze_export_odp import png, saved
from velmora import dudeze

NS = dict(NS, manifest=fodp.MANIFEST)
PRESENTATION = "application/vnd.oasis.opendocument.presentation"
CONFIGURATION = "application/vnd.sun.xml.ui.configuration"
RED, BLUE, GREEN = png(4, 4, (200, 30, 30)), png(4, 4, (30, 30, 200)), png(4, 4, (30, 160, 40))
PREVIEW = b"VCLMTF preview of the table"
ACCELERATORS = b'<?xml version="1.0" encoding="UTF-8"?><accel:acceleratorlist xmlns:accel="http://openoffice.org/2001/accel"/>'
# Files beside the parts: path -> (bytes, the media type the manifest lists)
FILES = {"Configurations2/accelerator/current.xml": (ACCELERATORS, ""),
         "Pictures/10000000Red.png": (RED, "image/png"), "Pictures/1.png": (BLUE, "image/png"),
         "Pictures/TablePreview1.svm": (PREVIEW, ""), "Pictures/20000000Tile.png": (GREEN, "image/png")}
# A fill image of the package's picture no shape takes.
UNUSED_FILL = ('<draw:fill-image draw:name="Tile" xlink:href="Pictures/20000000Tile.png" xlink:type="simple" '
               'xlink:show="embed" xlink:actuate="onLoad"/>')
SCRIPTS = ('<office:scripts><office:event-listeners><script:event-listener script:language="ooo:script" '
           'script:event-name="dom:load" xlink:href="vnd.sun.star.script:Standard.Module1.Main?language=Basic&amp;'
           'location=document" xlink:type="simple"/></office:event-listeners></office:scripts>')
LAYERS = ('<draw:layer-set><draw:layer draw:name="layout"/><draw:layer draw:name="background"/>'
          '<draw:layer draw:name="backgroundobjects"/><draw:layer draw:name="controls"/>'
          '<draw:layer draw:name="measurelines"/><draw:layer draw:name="Locked" draw:protected="true"/>'
          '<draw:layer draw:name="Hidden" draw:display="none"/><draw:layer draw:name="Screen" draw:display="screen">'
          '<svg:title>Screen only</svg:title><svg:desc>Shown, not printed</svg:desc></draw:layer></draw:layer-set>')


def quarters(element):
    """Four of `element` (markup with a place for their box), two by two on an upright page."""
    return "".join(element % box(2 + 9 * (n % 2), 2 + 8 * (n // 2), 8, 4.5) for n in range(4))


HANDOUT = ('<style:handout-master presentation:presentation-page-layout-name="AL0T26" style:page-layout-name="PM0" '
           'draw:style-name="Mdp2">%s<draw:frame draw:style-name="Mgr1" draw:text-style-name="MP1" '
           'draw:layer="backgroundobjects" %s presentation:class="footer"><draw:text-box><text:p text:style-name="MP2">'
           '<presentation:footer/></text:p></draw:text-box></draw:frame></style:handout-master>'
           % (quarters('<draw:page-thumbnail draw:layer="backgroundobjects" %s/>'), box(0, 28.2, 9.1, 1.5)))
HANDOUT_STYLES = ('<style:page-layout style:name="PM0"><style:page-layout-properties fo:page-width="21cm" '
                  'fo:page-height="29.7cm" style:print-orientation="portrait"/></style:page-layout>'
                  '<style:style style:name="Mdp2" style:family="drawing-page"><style:drawing-page-properties '
                  'presentation:display-header="true" presentation:display-date-time="true"/></style:style>'
                  '<style:style style:name="Mgr1" style:family="graphic"><style:graphic-properties draw:stroke="none" '
                  'draw:fill="none" draw:textarea-vertical-align="bottom"/></style:style>'
                  '<style:style style:name="MP1" style:family="paragraph"><style:text-properties fo:font-size="14pt"/>'
                  '</style:style><style:style style:name="MP2" style:family="paragraph"><style:paragraph-properties '
                  'fo:text-align="end"/></style:style>')
HANDOUT_LAYOUT = ('<style:presentation-page-layout style:name="AL0T26">%s</style:presentation-page-layout>'
                  % quarters('<presentation:placeholder presentation:object="handout" %s/>'))
# A notes page as LibreOffice writes one for a page of no notes, and its styles.
NOTES_STYLES = ('<style:style style:name="dp2" style:family="drawing-page"><style:drawing-page-properties '
                'presentation:display-header="true" presentation:display-footer="true"/></style:style>'
                '<style:style style:name="gr9" style:family="graphic"><style:graphic-properties style:protect="size"/>'
                '</style:style>')
NOTES = ('<presentation:notes draw:style-name="dp2"><draw:page-thumbnail draw:style-name="gr9" draw:layer="layout" '
         '%s draw:page-number="%%d" presentation:class="page"/><draw:frame presentation:style-name="Default-notes" '
         'draw:layer="layout" %s presentation:class="notes" presentation:placeholder="true"><draw:text-box/>'
         '</draw:frame></presentation:notes>' % (box(0.6, 2.2, 19.8, 11.1), box(2.1, 14.1, 16.8, 13.4)))


def picture(href, at, layer="layout"):
    return ('<draw:frame draw:layer="%s" %s><draw:image xlink:href="%s" xlink:type="simple" xlink:show="embed" '
            'xlink:actuate="onLoad"/></draw:frame>' % (layer, box(*at), href))


TABLE = ('<draw:frame draw:layer="layout" %s><table:table><table:table-column table:number-columns-repeated="2"/>'
         '<table:table-row><table:table-cell><text:p>North</text:p></table:table-cell><table:table-cell><text:p>120'
         '</text:p></table:table-cell></table:table-row></table:table><draw:image xlink:href="Pictures/TablePreview1.svm" '
         'xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad"/></draw:frame>' % box(3, 9, 10, 1))


def pages():
    first = (title("Kept") + picture("Pictures/10000000Red.png", (2, 4, 4, 4), "Locked")
             + picture("Pictures/1.png", (8, 4, 4, 4)) + TABLE
             + fodp.custom_shape("ellipse", (14, 4, 4, 4), "gr1").replace('"layout"', '"Hidden"'))
    return [fodp.page(1, first).replace("</draw:page>", NOTES % 1 + "</draw:page>"),
            fodp.page(2, title("Second")).replace("</draw:page>", NOTES % 2 + "</draw:page>")]


def root(element, inner):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<office:%s %s office:version="1.3">%s</office:%s>'
            % (element, " ".join('xmlns:%s="%s"' % item for item in NS.items()), inner, element))


def package():
    """The package of a deck of two pages, their notes pages of no notes, and all it keeps."""
    masters = fodp.MASTER.replace("<office:master-styles>", "<office:master-styles>" + LAYERS + HANDOUT)
    styles = root("document-styles", fodp.FONTS + "<office:styles>%s%s%s</office:styles><office:automatic-styles>"
                  "%s%s%s</office:automatic-styles>%s" % (fodp.DEFINITIONS + UNUSED_FILL, fodp.STYLES, HANDOUT_LAYOUT,
                                                          fodp.PAGE_LAYOUTS, HANDOUT_STYLES, fodp.MASTER_PAGE_STYLE,
                                                          masters))
    content = root("document-content", SCRIPTS + fodp.FONTS + "<office:automatic-styles>%s%s</office:automatic-styles>"
                   "<office:body><office:presentation>%s</office:presentation></office:body>"
                   % (fodp.page_style(), NOTES_STYLES, "".join(pages())))
    listed = [("/", PRESENTATION), ("Configurations2/", CONFIGURATION), ("content.xml", "text/xml"),
              ("styles.xml", "text/xml")] + [(path, kind) for path, (_, kind) in FILES.items()]
    return fodp.odp_package(content, styles, {path: data for path, (data, _) in FILES.items()}, listed)


def parts(data):
    """{part: its root} of a package's XML parts, {path: bytes} of its other files, {path: media type} of its
    manifest."""
    with zipfile.ZipFile(io.BytesIO(data)) as held:
        roots = {name: ET.fromstring(held.read(name)) for name in ("content.xml", "styles.xml")}
        files = {name: held.read(name) for name in held.namelist() if not name.endswith(".xml") and name != "mimetype"}
        files.update({name: held.read(name) for name in held.namelist() if name.startswith("Configurations2/")})
        listed = {entry.get("{%s}full-path" % NS["manifest"]): entry.get("{%s}media-type" % NS["manifest"])
                  for entry in ET.fromstring(held.read("META-INF/manifest.xml"))}
    return roots, files, listed


def q(name):
    return fodp.q(name, NS)


def find(element, path):
    return element.findall(path, NS)


class PackageKeepingTest(velmora_support.LiveHandlesTestCase):

    def resaved(self, edit=None, form="ODP"):
        with dudeze.Presentation(io.BytesIO(package())) as deck:
            if edit:
                edit(deck)
            data = saved(deck, form)
            del deck
        return data

    def test_odp_save_writes_back_what_the_package_held(self):
        roots, files, listed = parts(self.resaved())
        content, styles = roots["content.xml"], roots["styles.xml"]
        layers = find(styles, "office:master-styles/draw:layer-set/draw:layer")
        self.assertEqual([(layer.get(q("draw:name")), layer.get(q("draw:display")), layer.get(q("draw:protected")),
                           layer.findtext("svg:title", None, NS), layer.findtext("svg:desc", None, NS))
                          for layer in layers][5:],
                         [("Locked", None, "true", None, None), ("Hidden", "none", None, None, None),
                          ("Screen", "screen", None, "Screen only", "Shown, not printed")])
        self.assertEqual(len(layers), 8)
        handout = find(styles, "office:master-styles/style:handout-master")
        self.assertEqual(len(handout), 1)
        self.assertEqual([t.get(q("svg:x")) for t in find(handout[0], "draw:page-thumbnail")], ["2cm", "11cm", "2cm", "11cm"])
        # what it names is there under the names it is written with
        layout = [s for s in find(styles, "office:automatic-styles/style:page-layout")
                  if s.get(q("style:name")) == handout[0].get(q("style:page-layout-name"))]
        self.assertEqual([s.find("style:page-layout-properties", NS).get(q("fo:page-height")) for s in layout], ["29.7cm"])
        page_style = [s for s in find(styles, "office:automatic-styles/style:style")
                      if s.get(q("style:name")) == handout[0].get(q("draw:style-name"))]
        self.assertEqual(len(page_style), 1)
        # and the styles its footer frame and text name
        named = {s.get(q("style:name")): s for s in find(styles, "office:automatic-styles/style:style")}
        frame = find(handout[0], "draw:frame")[0]
        self.assertEqual([named[frame.get(q("draw:style-name"))].find("style:graphic-properties", NS).get(
                              q("draw:textarea-vertical-align")),
                          named[frame.get(q("draw:text-style-name"))].find("style:text-properties", NS).get(q("fo:font-size")),
                          named[frame.find("draw:text-box/text:p", NS).get(q("text:style-name"))].find(
                              "style:paragraph-properties", NS).get(q("fo:text-align"))], ["bottom", "14pt", "end"])
        shown = [s for s in find(styles, "office:styles/style:presentation-page-layout")
                 if s.get(q("style:name")) == handout[0].get(q("presentation:presentation-page-layout-name"))]
        self.assertEqual([len(find(s, "presentation:placeholder")) for s in shown], [4])
        for root in (content, styles):
            self.assertEqual([face.get(q("style:name")) for face in find(root, "office:font-face-decls/style:font-face")],
                             ["DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "OpenSymbol"])
        listener = find(content, "office:scripts/office:event-listeners/script:event-listener")
        self.assertEqual([e.get(q("script:event-name")) for e in listener], ["dom:load"])
        self.assertEqual(list(content).index(content.find("office:scripts", NS)), 0)
        for path, (data, kind) in FILES.items():
            with self.subTest(path):
                self.assertEqual(files.get(path), data)
                self.assertEqual(listed.get(path), kind)
        self.assertEqual(listed.get("Configurations2/"), CONFIGURATION)
        fills = find(styles, "office:styles/draw:fill-image")
        self.assertEqual([(f.get(q("draw:name")), f.get(q("xlink:href"))) for f in fills], [("Tile", "Pictures/20000000Tile.png")])
        # each shape on the layer it was read on, a hidden layer's shape hidden
        shapes = list(find(content, ".//draw:page")[0])[:5]
        self.assertEqual([(s.get(q("draw:layer")), s.get(q("draw:display"))) for s in shapes],
                         [("layout", None), ("Locked", None), ("layout", None), ("layout", None), ("Hidden", "none")])
        self.assertEqual({s.get(q("draw:layer")) for s in find(styles, "office:master-styles/style:master-page/draw:frame")},
                         {"backgroundobjects"})
        frames = find(content, ".//draw:page/draw:frame/draw:image")
        self.assertEqual([f.get(q("xlink:href")) for f in frames],
                         ["Pictures/10000000Red.png", "Pictures/1.png", "Pictures/TablePreview1.svm"])
        thumbnails = find(content, ".//draw:page/presentation:notes/draw:page-thumbnail")
        self.assertEqual([(t.get(q("draw:page-number")), t.get(q("svg:width")), t.get(q("draw:layer"))) for t in thumbnails],
                         [("1", "19.8cm", "layout"), ("2", "19.8cm", "layout")])
        # the thumbnail's and the notes page's styles are written with them
        automatic = {s.get(q("style:name")): s for s in find(content, "office:automatic-styles/style:style")}
        style = automatic[thumbnails[0].get(q("draw:style-name"))]
        self.assertEqual(style.find("style:graphic-properties", NS).get(q("style:protect")), "size")
        notes = find(content, ".//draw:page/presentation:notes")
        page = automatic[notes[0].get(q("draw:style-name"))]
        self.assertEqual(page.find("style:drawing-page-properties", NS).get(q("presentation:display-footer")), "true")

    def test_flat_save_holds_the_documents_markup(self):
        document = ET.fromstring(self.resaved(form="FODP"))
        self.assertEqual(len(find(document, "office:master-styles/draw:layer-set/draw:layer")), 8)
        self.assertEqual(len(find(document, "office:master-styles/style:handout-master/draw:page-thumbnail")), 4)
        self.assertEqual(len(find(document, "office:font-face-decls/style:font-face")), 4)
        self.assertEqual(len(find(document, "office:scripts/office:event-listeners/script:event-listener")), 1)
        self.assertEqual([base64.b64decode(f.findtext("office:binary-data", None, NS))
                          for f in find(document, "office:styles/draw:fill-image")], [GREEN])
        self.assertEqual(len(find(document, "office:body/office:presentation/draw:page/presentation:notes/"
                                            "draw:page-thumbnail")), 2)

    def test_what_the_user_changed_or_removed_goes(self):
        def cell_changed(deck):
            table = [s for s in deck.dudeze[0].shapes if hasattr(s, "rows")][0]
            table.rows[0][0].text_frame.text = "South"

        def shown(deck):
            list(deck.dudeze[0].shapes)[4].hidden = False

        def notes_removed(deck):
            deck.dudeze[1].notes_slide_manager.remove_notes_slide()

        def picture_replaced(deck):
            # the blue picture's frame removed, another picture added: it takes neither read name
            shapes = deck.dudeze[0].shapes
            shapes.remove(list(shapes)[2])
            shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 40, 40, deck.images.add_image(png(5, 5)))
        _, files, listed = parts(self.resaved(cell_changed))
        self.assertNotIn("Pictures/TablePreview1.svm", files)
        self.assertNotIn("Pictures/TablePreview1.svm", listed)
        roots, _, _ = parts(self.resaved(shown))
        ellipse = list(find(roots["content.xml"], ".//draw:page")[0])[4]
        self.assertEqual((ellipse.get(q("draw:layer")), ellipse.get(q("draw:display"))), ("layout", None))
        roots, _, _ = parts(self.resaved(notes_removed))
        self.assertEqual([t.get(q("draw:page-number")) for t in find(roots["content.xml"],
                                                                     ".//presentation:notes/draw:page-thumbnail")], ["1"])
        roots, files, _ = parts(self.resaved(picture_replaced))
        names = [i.get(q("xlink:href")) for i in find(roots["content.xml"], ".//draw:page/draw:frame/draw:image")]
        self.assertEqual(names[:2], ["Pictures/10000000Red.png", "Pictures/TablePreview1.svm"])
        self.assertNotIn(names[2], ("Pictures/1.png", "Pictures/10000000Red.png", "Pictures/TablePreview1.svm"))
        self.assertEqual(files[names[2]], png(5, 5))
        self.assertNotIn("Pictures/1.png", files)


def digest_holding(byte, green):
    """A small picture of the green `green` whose SHA-256 digest holds the byte `byte`."""
    return next(data for data in (png(4, 4, (n, green, 160)) for n in range(256)) if byte in hashlib.sha256(data).digest())


class PictureNamesTest(velmora_support.LiveHandlesTestCase):
    """Pictures keep their package names whatever their content's digest holds (bytes a record or a field is
    told by among them), and a save read back saves again alike."""

    def test_read_names_kept_and_saved_again_alike(self):
        named = {"Pictures/Record.png": digest_holding(0x1E, 90), "Pictures/Field.png": digest_holding(0x1F, 120),
                 "Pictures/Plain.png": png(4, 4, (20, 200, 20))}
        body = fodp.page(1, title("Named") + "".join(picture(name, (2 + 6 * n, 4, 4, 4))
                                                      for n, name in enumerate(named)))
        content = root("document-content", "<office:automatic-styles>%s</office:automatic-styles><office:body>"
                       "<office:presentation>%s</office:presentation></office:body>" % (fodp.page_style(), body))
        styles = root("document-styles", "<office:styles>%s</office:styles><office:automatic-styles>%s%s"
                      "</office:automatic-styles>%s" % (fodp.STYLES, fodp.PAGE_LAYOUTS, fodp.MASTER_PAGE_STYLE,
                                                        fodp.MASTER))
        listed = [("/", PRESENTATION), ("content.xml", "text/xml"), ("styles.xml", "text/xml")] + [
            (name, "image/png") for name in named]
        once = fodp.saved_as_odp(fodp.odp_package(content, styles, named, listed))
        roots, files, _ = parts(once)
        self.assertEqual([i.get(q("xlink:href")) for i in find(roots["content.xml"], ".//draw:page/draw:frame/draw:image")],
                         list(named))
        self.assertEqual({name: files.get(name) for name in named}, named)
        fodp.assert_saved_again_alike(self, once, fodp.saved_as_odp(once))


if __name__ == "__main__":
    unittest.main()
