"""Decks other producers write, loaded and saved through velmora with no
change: each part comes back whole, element by element and attribute by
attribute (resave_support), and what the model reads of the markup it keeps
answers as the file says."""
import collections
import datetime
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import pptx_producer_support as producer
import test_dudeze_pptx_foreign_chart_content as chart_content
import resave_support
import image_support
import office_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import xfrm
from velmora import dudeze, mirotal

SLIDES = "ppt/slides/*.xml"
CHARTS = "ppt/charts/*.xml"
STYLES = "ppt/tableStyles.xml"
PRESENTATION = "ppt/presentation.xml"

# What the re-save of each kind of content the model does not read must keep
# of it: (name, the deck, what to watch as resave_support's `only` pairs).
KINDS = [
    ("presentation extension lists", lambda: producer.deck(producer.PLAIN_TREE, producer.presentation_extensions()),
     [("ppt/presentation.xml", "p:extLst")]),
    ("page extension lists and creation ids", lambda: producer.deck(producer.PLAIN_TREE, producer.page_extensions()),
     [("ppt/*.xml", "p:extLst"), ("ppt/*/*.xml", "p:extLst")]),
    ("shape extension lists", lambda: producer.deck(producer.SHAPE_EXTENSIONS_TREE + producer.TABLE_FRAME),
     [(SLIDES, "a:extLst")]),
    ("shape ids as read", lambda: producer.deck(producer.SHAPE_IDS_TREE), [(SLIDES, "p:cNvPr@id")]),
    ("non-visual properties and placeholders",
     lambda: producer.deck(producer.PLAIN_TREE, producer.non_visual_properties()),
     [("ppt/*/*.xml", "p:nvPr"), ("ppt/*/*.xml", "p:ph")]),
    ("attributes of text bodies and runs", lambda: producer.deck(producer.TEXT_ATTRIBUTES_TREE),
     [(SLIDES, "a:bodyPr"), (SLIDES, "a:rPr"), (SLIDES, "a:endParaRPr")]),
    ("system colours", lambda: producer.deck(producer.SYSTEM_COLOUR_TREE, producer.system_colour_theme()),
     [("ppt/*.xml", "a:sysClr"), ("ppt/*/*.xml", "a:sysClr")]),
    ("a theme's per-script fonts and object defaults",
     lambda: producer.deck(producer.PLAIN_TREE, producer.theme_script_fonts()),
     [("ppt/theme/*.xml", "a:font"), ("ppt/theme/*.xml", "a:objectDefaults")]),
    ("a transition's speed", lambda: producer.deck(producer.PLAIN_TREE, producer.transition("fast")),
     [(SLIDES, "p:transition")]),
    ("SVG pictures beside their PNG", producer.svg_deck,
     [(SLIDES, "a:blip"), ("ppt/media/*", "(part)"), ("ppt/media/*", "(bytes)"), ("ppt/media/*", "(content type)")]),
    ("line extension lists", lambda: producer.deck(producer.LINE_EXTENSIONS_TREE), [(SLIDES, "a:ln")]),
    ("hyperlinks' extension lists and attributes", producer.hyperlink_deck,
     [(SLIDES, "a:hlinkClick"), (SLIDES, "a:hlinkHover")]),
    ("extension lists of table cells, rows and columns", lambda: producer.deck(producer.TABLE_EXTENSIONS_FRAME),
     [(SLIDES, "a:tbl")]),
    ("notes pages' and the notes master's extension lists",
     lambda: producer.notes_package(edits=producer.notes_extensions()), [("ppt/notes*/*.xml", "p:extLst")]),
    ("a graphic frame's non-visual properties", producer.graphic_frame_deck,
     [(SLIDES, "p:nvGraphicFramePr")]),
    ("a shape tree's non-visual properties",
     lambda: producer.deck(producer.PLAIN_TREE, [(producer.SLIDE, producer.TREE_HEAD, producer.NAMED_TREE)]),
     [(SLIDES, "p:nvGrpSpPr")]),
    ("attributes of page roots", lambda: producer.notes_package(edits=producer.page_roots()),
     [(SLIDES, "p:sld@showMasterPhAnim"), (SLIDES, "p:sld@mc:Ignorable"),
      ("ppt/slideLayouts/*", "p:sldLayout@userDrawn"), ("ppt/slideLayouts/*", "p:sldLayout@matchingName"),
      ("ppt/slideLayouts/*", "p:sldLayout@showMasterSp"), ("ppt/slideMasters/*", "p:sldMaster@mc:Ignorable"),
      ("ppt/notesSlides/*", "p:notes@showMasterSp"), ("ppt/notesSlides/*", "p:notes@showMasterPhAnim")]),
    ("pictures' styles", producer.styled_picture_deck, [(SLIDES, "p:style")]),
    ("chart extension lists and chart space settings", lambda: chart_content.deck(chart_content.extended_chart()),
     [(CHARTS, "c:extLst"), (CHARTS, "c:date1904"), (CHARTS, "c:lang"), (CHARTS, "c:clrMapOvr"),
      (CHARTS, "c:printSettings"), (CHARTS, "c:dPt"), (CHARTS, "mc:AlternateContent")]),
    ("chart data labels of cell ranges and their field tables",
     lambda: chart_content.deck(chart_content.label_range_chart()), [(CHARTS, "c:dLbls"), (CHARTS, "c:extLst")]),
    ("a chart's drawing with the picture it relates",
     lambda: chart_content.user_shapes_deck(image_support.png_bytes(2, 2, [[(255, 0, 255, 255)] * 2] * 2)),
     [(CHARTS, "c:userShapes"), ("ppt/drawings/*", "*"), ("ppt/media/*", "*"), ("ppt/charts/_rels/*", "*")]),
    ("extension lists of chart trend lines and error bars and of a chart element's labels",
     lambda: chart_content.deck(chart_content.extras_chart()),
     [(CHARTS, "c:trendline"), (CHARTS, "c:errBars"), (CHARTS, "c:dLbls")]),
    ("chart axis settings the model does not read", lambda: chart_content.deck(chart_content.bare_axes_chart()),
     [(CHARTS, "c:catAx"), (CHARTS, "c:valAx")]),
    ("a built-in table style as the package defines it", lambda: producer.styled_table_deck(defined=True),
     [(STYLES, "*")]),
    ("a table's properties' extension list",
     lambda: producer.styled_table_deck(tbl_pr_ext=producer.TABLE_PROPERTIES_EXTENSIONS), [(SLIDES, "a:tblPr")]),
    ("the sound a link plays", producer.sound_link_deck,
     [(SLIDES, "a:hlinkClick"), ("ppt/media/*", "(part)"), ("ppt/media/*", "(bytes)"),
      ("ppt/media/*", "(content type)")]),
    ("locks given as not set, on every kind of shape", producer.cleared_locks_deck,
     [(SLIDES, "a:spLocks"), (SLIDES, "a:cxnSpLocks"), (SLIDES, "a:picLocks"), (SLIDES, "a:grpSpLocks")]),
    ("an extension's part with the picture it relates", producer.extension_part_deck,
     [(SLIDES, "p:extLst"), ("ppt/webextensions/*", "*"), ("ppt/media/*", "*")]),
    ("one such part two slides relate", lambda: producer.extension_part_deck(2),
     [(SLIDES, "p:extLst"), ("ppt/webextensions/*", "*"), ("ppt/media/*", "*")]),
    ("a legacy drawing relating a picture and the embedding its object holds", producer.legacy_ole_deck,
     [(SLIDES, "*"), ("ppt/drawings/*", "*"), ("ppt/embeddings/*", "*"), ("ppt/media/*", "*"),
      ("ppt/slides/_rels/*", "*")]),
    ("an object's choice of its legacy drawing's shape or its picture, its embedding relating a picture",
     producer.ole_choice_deck, [(SLIDES, "*"), ("ppt/drawings/*", "*"), ("ppt/embeddings/*", "*"),
                                ("ppt/media/*", "*"), ("ppt/slides/_rels/*", "*")]),
    ("a linked object shown as its icon", producer.linked_ole_deck, [(SLIDES, "*"), ("ppt/slides/_rels/*", "*")]),
    ("a tiled picture fill's scale, offset, alignment and flip", lambda: producer.deck(
        producer.shape(2, "Tiled", xfrm(50, 50, 200, 100) + producer.RECT + '<a:blipFill><a:blip r:embed='
                       '"rId2"/><a:tile tx="12700" ty="0" sx="74822" sy="74822" flip="x" algn="ctr"/></a:blipFill>'),
        slide_rels=[("rId2", "image", "../media/image1.png")], extra_parts={"ppt/media/image1.png": producer.PNG}),
     [(SLIDES, "a:tile")]),
    ("a picture's crop giving sides of 0, as LibreOffice writes it", lambda: producer.deck(
        '<p:pic><p:nvPicPr><p:cNvPr id="2" name="Cropped"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill><a:blip '
        'r:embed="rId2"/><a:srcRect l="0" t="12000" r="0" b="8000"/><a:stretch/></p:blipFill><p:spPr>%s%s</p:spPr>'
        '</p:pic>' % (xfrm(50, 50, 200, 100), producer.RECT),
        slide_rels=[("rId2", "image", "../media/image1.png")], extra_parts={"ppt/media/image1.png": producer.PNG}),
     [(SLIDES, "a:srcRect")]),
    ("a notes master's swapped colour map and a notes page's override", producer.swapped_notes_deck,
     [("ppt/notes*", "p:clrMap"), ("ppt/notes*", "p:clrMapOvr")]),
    ("bullets from the text and picture bullets", producer.text_bullets_deck,
     [(SLIDES, "a:pPr"), ("ppt/media/*", "(part)"), ("ppt/media/*", "(bytes)"), ("ppt/media/*", "(content type)")]),
    ("a picture bullet's SVG beside its picture", producer.svg_bullet_deck,
     [(SLIDES, "a:buBlip"), ("ppt/media/*", "(part)"), ("ppt/media/*", "(bytes)"), ("ppt/media/*", "(content type)")]),
    ("slide and section zoom frames' non-visual properties, their ids and their pictures' frames", producer.zoom_deck,
     [(SLIDES, "p:nvGraphicFramePr"), (SLIDES, "pslz:zmPr@id"), (SLIDES, "psez:zmPr@id"), (SLIDES, "p166:spPr")]),
    ("a video's locks and non-visual properties", producer.video_deck, [(SLIDES, "p:nvPicPr")]),
    ("a video's locks given as not set", lambda: producer.video_deck('<a:picLocks noChangeAspect="0"/>'),
     [(SLIDES, "a:picLocks")]),
    ("a video's trim, fades and bookmarks", lambda: producer.video_deck(media=producer.MEDIA_SETTINGS),
     [(SLIDES, "p14:media")]),
    ("a sound's trim, fades and bookmarks", lambda: producer.video_deck(media=producer.MEDIA_SETTINGS, audio=True),
     [(SLIDES, "p14:media")]),
    ("a linked video's trim, fades and bookmarks",
     lambda: producer.video_deck(media=producer.MEDIA_SETTINGS, linked=True),
     [(SLIDES, "p14:media"), ("ppt/slides/_rels/*", "*")]),
    ("the slide show's and the views' settings as PowerPoint writes them", producer.settings_deck,
     [("ppt/presProps.xml", "*"), ("ppt/viewProps.xml", "*")]),
    ("a photo album's settings and the breaking of East Asian lines", producer.presentation_settings_deck,
     [(PRESENTATION, "p:photoAlbum"), (PRESENTATION, "p:kinsoku")]),
    ("custom shows of the deck's slides", producer.custom_show_deck,
     [(PRESENTATION, "p:custShowLst"), ("ppt/_rels/presentation.xml.rels", "*")]),
    ("the presentation's settings on its root",
     lambda: producer.deck(producer.PLAIN_TREE, producer.presentation_root_attributes()),
     [(PRESENTATION, "p:presentation@" + name) for name in (
         "showSpecialPlsOnTitleSld", "removePersonalInfoOnSave", "strictFirstAndLastChars", "autoCompressPictures",
         "bookmarkIdSeed", "compatMode")]),
    ("animations as PowerPoint writes their time nodes, an effect's sound and the shapes' builds",
     producer.timing_deck, [(SLIDES, "p:timing"), ("ppt/media/*", "(part)"), ("ppt/media/*", "(bytes)")]),
    ("the application's statistics and the titles of the parts, and custom properties",
     producer.document_properties_deck, [("docProps/app.xml", "*"), ("docProps/custom.xml", "*")]),
    ("write protection in the form PowerPoint writes, its hash as read", producer.verifier_deck,
     [(PRESENTATION, "p:modifyVerifier")]),
    ("3-D scenes of shapes and of their text, flat text's depth and effect graphs", producer.three_d_deck,
     [(SLIDES, "a:scene3d"), (SLIDES, "a:sp3d"), (SLIDES, "a:flatTx"), (SLIDES, "a:effectDag")]),
    ("comments as PowerPoint 2013 writes them: their authors' ids and presence, their times, threads of replies",
     producer.legacy_comments_deck, [("ppt/commentAuthors.xml", "*"), ("ppt/comments/*", "*")]),
    ("transitions of PowerPoint 2010 and 2013 in their choices, with their durations",
     producer.modern_transitions_deck, [(SLIDES, "mc:Choice")]),
    ("the fallbacks PowerPoint wrote for the transitions of PowerPoint 2010 and 2013", producer.modern_transitions_deck,
     [(SLIDES, "mc:Fallback")]),
    ("fonts embedded in files the model does not read", producer.embedded_fonts_deck,
     [(PRESENTATION, "p:embeddedFontLst"), (PRESENTATION, "p:presentation@embedTrueTypeFonts"),
      ("ppt/fonts/*", "*")]),
    ("LibreOffice's habits", producer.libreoffice_habits_deck,
     [(SLIDES, "a:ln"), (SLIDES, "a:custGeom"), (SLIDES, "a:rPr"), (SLIDES, "a:buFont"), (SLIDES, "p:cNvPr@descr"),
      (SLIDES, "p:cNvPr@name"), (SLIDES, "mc:AlternateContent"), ("docProps/core.xml", "*"),
      ("ppt/theme/*.xml", "a:fillToRect"), ("ppt/theme/*.xml", "a:alpha")]),
    ("shrunk texts with the scale LibreOffice found, on a master's body and on a slide", producer.lo_autofit_deck,
     [("ppt/*/*.xml", "a:normAutofit")]),
    ("a text warp's adjustments as LibreOffice writes fontwork", producer.lo_text_warp_deck,
     [(SLIDES, "a:prstTxWarp")]),
    ("a picture tiled at a scale and alignment of its own with an empty source rectangle, grouped or not",
     producer.lo_tiled_deck, [(SLIDES, "a:blipFill")]),
    ("a connector's end glued at no site of its shape, as LibreOffice writes it", producer.lo_siteless_connector_deck,
     [(SLIDES, "p:cNvCxnSpPr")]),
]
# Whole decks of each producer: name -> (the deck, why it is not kept whole yet or None).
PRODUCERS = [
    ("PowerPoint", producer.powerpoint_deck, None),
    ("LibreOffice", producer.libreoffice_deck, None),
    ("python-pptx", producer.python_pptx_deck, None),
]


def resaved(data):
    return saved(loaded(data))


class HarnessTest(unittest.TestCase):
    """The comparison itself, on packages edited by hand."""

    @classmethod
    def setUpClass(cls):
        cls.original = producer.deck(producer.SHAPE_EXTENSIONS_TREE, producer.page_extensions())

    def test_the_same_package_compares_whole(self):
        self.assertFalse(resave_support.compare(self.original, self.original))

    def test_renamed_parts_and_renumbered_ids_compare_whole(self):
        # the slide and its layout renamed, the slide's relationship ids renumbered
        renamed = producer.edited(self.original, [])
        parts = resave_support.parts_of(renamed)
        moves = {"ppt/slides/slide1.xml": "ppt/slides/slide9.xml",
                 "ppt/slides/_rels/slide1.xml.rels": "ppt/slides/_rels/slide9.xml.rels",
                 "ppt/slideLayouts/slideLayout1.xml": "ppt/slideLayouts/slideLayout5.xml",
                 "ppt/slideLayouts/_rels/slideLayout1.xml.rels": "ppt/slideLayouts/_rels/slideLayout5.xml.rels"}
        edits = {"ppt/_rels/presentation.xml.rels": [("slides/slide1.xml", "slides/slide9.xml"), ('Id="rId2"', 'Id="rId8"')],
                 "ppt/presentation.xml": [('r:id="rId2"', 'r:id="rId8"')],
                 "ppt/slides/_rels/slide1.xml.rels": [("slideLayout1.xml", "slideLayout5.xml")],
                 "ppt/slideMasters/_rels/slideMaster1.xml.rels": [("slideLayout1.xml", "slideLayout5.xml")],
                 "[Content_Types].xml": [("slide1.xml", "slide9.xml"), ("slideLayout1.xml", "slideLayout5.xml")]}
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w") as z:
            for name, data in parts.items():
                for old, new in edits.get(name, []):
                    data = data.replace(old.encode(), new.encode())
                z.writestr(moves.get(name, name), data)
        diff = resave_support.compare(self.original, out.getvalue(), names=False)
        self.assertFalse(diff, diff.report())
        # the names check sees the renamings, and only them
        report = resave_support.compare(self.original, out.getvalue()).report()
        self.assertIn("ppt/slides/slide1.xml: its part name (now ppt/slides/slide9.xml)", report)
        self.assertIn("ppt/slideLayouts/slideLayout1.xml: its part name (now ppt/slideLayouts/slideLayout5.xml)", report)
        self.assertEqual(len(report.splitlines()), 4, report)

    def test_what_was_lost_or_invented_is_reported_where_it_stood(self):
        changed = producer.edited(self.original, [
            (producer.SLIDE, '<p14:creationId xmlns:p14="%s" val="3141592653"/>' % producer.P14, ""),
            (producer.SLIDE, 'rtlCol="0"', 'rtlCol="1"'),
            ("ppt/slideLayouts/slideLayout2.xml", "</p:sldLayout>", "<p:extLst/></p:sldLayout>")])
        diff = resave_support.compare(self.original, changed)
        self.assertEqual(dict(diff.lost[producer.SLIDE]), {
            ("{%s}creationId" % producer.P14,): 1, ("{%s}creationId" % producer.P14, "val", "3141592653"): 1,
            ("{http://schemas.openxmlformats.org/drawingml/2006/main}bodyPr", "rtlCol", "0"): 1})
        report = diff.report()
        self.assertIn("lost     %s: <p14:creationId val='3141592653'>   (at p:sld/p:extLst/p:ext/p14:creationId)"
                      % producer.SLIDE, report)
        self.assertIn("invented ppt/slideLayouts/slideLayout2.xml: <p:extLst>", report)
        # what a test changed is excepted
        self.assertFalse(resave_support.compare(self.original, changed, excepted=[
            (producer.SLIDE, "p:ext"), (producer.SLIDE, "a:bodyPr@rtlCol"), ("ppt/slideLayouts/*", "p:extLst")]))

    def test_a_lost_part_and_changed_bytes_are_reported(self):
        data = producer.svg_deck()
        parts = resave_support.parts_of(data)
        parts["ppt/media/image1.png"] = b"other"
        del parts["ppt/media/image2.svg"]
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w") as z:
            for name, content in parts.items():
                z.writestr(name, content)
        diff = resave_support.compare(data, out.getvalue())
        self.assertEqual(set(diff.lost), {"ppt/media/image1.png", "ppt/media/image2.svg"})
        self.assertIn("ppt/media/image2.svg: the whole part", diff.report())


class KeptKindsTest(velmora_support.LiveHandlesTestCase):
    """Each kind of content the model does not read, kept by a re-save."""


def _kind_case(name, make, only):
    def test(self):
        original = make()
        resave_support.assert_kept(self, original, resaved(original), only=only)
    test.__name__ = "test_" + name.replace(" ", "_").replace("'", "").replace("-", "_")
    test.__doc__ = name
    return test


for _name, _make, _only in KINDS:
    _case = _kind_case(_name, _make, _only)
    setattr(KeptKindsTest, _case.__name__, _case)


class ProducerDecksTest(velmora_support.LiveHandlesTestCase):
    """Whole decks of each producer, re-saved with no change: nothing lost."""


def _producer_case(name, make, why):
    def test(self):
        original = make()
        resave_support.assert_kept(self, original, resaved(original))
    test.__name__ = "test_a_%s_deck_comes_back_whole" % name.lower().replace("-", "_")
    return unittest.expectedFailure(test) if why else test


for _name, _make, _why in PRODUCERS:
    _case = _producer_case(_name, _make, _why)
    setattr(ProducerDecksTest, _case.__name__, _case)


def slide_shapes(data):
    p = loaded(data)
    return p, {s.name: s for s in p.dudeze[0].shapes}


def slide_xml(data):
    return resave_support.parts_of(data)[producer.SLIDE].decode()


class ReadAsWrittenTest(velmora_support.LiveHandlesTestCase):
    """What the model answers of the markup it now keeps."""

    def test_shapes_keep_their_ids_and_new_ones_take_free_ids(self):
        p, shapes = slide_shapes(producer.deck(producer.SHAPE_IDS_TREE))
        self.assertEqual({name: s.office_interop_shape_id for name, s in shapes.items()},
                         {"Rectangle 6": 7, "Rectangle 39": 40, "Rectangle 11": 12})
        added = p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 20, 20)
        self.assertEqual(added.office_interop_shape_id, 41)

    def test_ids_held_twice_or_by_the_tree_are_given_free_ones(self):
        tree = (producer.shape(1, "One", xfrm(0, 0, 10, 10) + producer.RECT)
                + producer.shape(5, "Five", xfrm(0, 20, 10, 10) + producer.RECT)
                + producer.shape(5, "Five again", xfrm(0, 40, 10, 10) + producer.RECT))
        _, shapes = slide_shapes(producer.deck(tree))
        ids = [s.office_interop_shape_id for s in shapes.values()]
        self.assertEqual(len(set(ids)), 3)
        self.assertNotIn(1, ids)  # the shape tree's

    def test_a_system_colour_answers_with_the_colour_its_file_gave_it(self):
        _, shapes = slide_shapes(producer.deck(producer.SYSTEM_COLOUR_TREE))
        colour = shapes["Rectangle 1"].fill_format.solid_fill_color
        self.assertEqual(colour.color_type, dudeze.ColorType.SYSTEM)
        self.assertEqual(colour.system_color, dudeze.SystemColor.WINDOW_TEXT)
        self.assertEqual(colour.color.to_argb() & 0xFFFFFF, 0x1F1F1F)
        png = picture(loaded(producer.deck(producer.SYSTEM_COLOUR_TREE)).dudeze[0])
        width, _, rows = image_support.read_png(png)
        self.assertEqual(rows[100][200][:3], (0x1F, 0x1F, 0x1F))  # the shape's middle, at 720 points wide

    def test_a_reply_powerpoint_threads_answers_its_comment(self):
        author = loaded(producer.legacy_comments_deck()).comment_authors[0]
        self.assertEqual([c.text for c in author.comments], ["First", "Reply"])
        self.assertIsNone(author.comments[0].parent_comment)
        self.assertEqual(author.comments[1].parent_comment.text, "First")
        del author

    def test_a_pictures_style_is_read_and_draws_its_outline(self):
        styled = producer.styled_picture_deck()
        plain = producer.edited(styled, [(producer.SLIDE, producer.SHAPE_STYLE, "")])
        self.assertEqual(loaded(styled).dudeze[0].shapes[0].shape_style.line_style_index, 2)
        edges = {}
        for name, data in (("styled", styled), ("plain", plain)):
            _, _, rows = image_support.read_png(picture(loaded(data).dudeze[0]))
            edges[name] = rows[200][99][:3], rows[200][100][:3]  # by the picture's left edge and on it
        self.assertEqual(edges["plain"][0], (255, 255, 255))
        r, g, b = edges["styled"][1]
        self.assertTrue(r < g < b < 255, edges)  # accent 1's shade
        self.assertNotEqual(edges["plain"][1], edges["styled"][1])


    def test_a_videos_locks_answer_and_are_written_as_read(self):
        # (its p:cNvPicPr's content, whether it answers as rotation-locked): none are invented
        for locks, rotation in (('<a:picLocks noRot="1" noChangeAspect="1"/>', True), ("", False)):
            with self.subTest(locks=locks):
                original = producer.video_deck(locks)
                p = loaded(original)
                self.assertEqual(p.dudeze[0].shapes[0].picture_frame_lock.rotation_locked, rotation)
                resave_support.assert_kept(self, original, saved(p), invented=True, only=[(SLIDES, "p:cNvPicPr")])
        # a new video's aspect stays locked
        p = dudeze.Presentation()
        p.dudeze[0].shapes.add_video_frame(10, 10, 100, 80, p.videos.add_video(producer.MP4))
        self.assertIn('<a:picLocks noChangeAspect="1"/>', slide_xml(saved(p)))

    def test_a_built_in_table_style_is_defined_by_the_resave_only_where_it_was_set(self):
        # python-pptx's form: the style left to the reader, the default named
        p = loaded(producer.styled_table_deck())
        self.assertEqual(p.dudeze[0].shapes[0].style_preset, dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1)
        styles = resave_support.parts_of(saved(p))[STYLES].decode()
        self.assertNotIn("<a:tblStyle ", styles)
        self.assertIn('def="%s"' % producer.MEDIUM_2_ACCENT_1, styles)
        # set to another style, the table has the style's definition written
        p.dudeze[0].shapes[0].style_preset = dudeze.TableStylePreset.LIGHT_STYLE_1_ACCENT_1
        styles = resave_support.parts_of(saved(p))[STYLES].decode()
        self.assertIn('styleName="Light Style 1 - Accent 1"', styles)
        self.assertIn('def="%s"' % producer.MEDIUM_2_ACCENT_1, styles)

    def test_a_built_in_style_the_package_defines_is_drawn_from_its_definition(self):
        # the definition's banded rows given red: the first body row takes it
        band = producer._style_part("band1H", fill=producer._style_fill(40000))
        red = producer.edited(producer.styled_table_deck(defined=True), [(STYLES, band, producer._style_part(
            "band1H", fill='<a:fill><a:solidFill><a:srgbClr val="FF0000"/></a:solidFill></a:fill>'))])
        _, _, rows = image_support.read_png(picture(loaded(red).dudeze[0]))
        self.assertEqual(rows[164][200][:3], (255, 0, 0))  # at 720 points wide, clear of the cell's text

    def test_a_built_in_styles_light_and_dark_stand_beside_a_dark_colour_map(self):
        # lt1 and dk1 are the theme's, not the map's: light lines and dark text on the light tint
        _, _, rows = image_support.read_png(picture(loaded(producer.styled_table_deck(
            edits=[producer.DARK_MAP])).dudeze[0]))
        row = rows[193]  # the second body row
        self.assertTrue(min(row[252][:3]) > 0xE0, row[252])  # the line between the first two columns
        self.assertTrue(any(max(pixel[:3]) < 100 for pixel in row[40:100]))  # its text


    def test_a_links_flags_left_out_read_as_the_schemas_defaults(self):
        # no history attribute means the link is recorded in the history: not history="0" on a re-save
        original = producer.hyperlink_deck()
        shape = slide_shapes(original)[1]["Rectangle 1"]
        self.assertEqual((shape.hyperlink_click.history, shape.hyperlink_click.highlight_click), (True, False))
        resave_support.assert_kept(self, original, resaved(original), invented=True,
                                   only=[(SLIDES, "a:hlinkClick"), (SLIDES, "a:hlinkHover")])

    def test_a_shrunk_text_read_with_no_scale_is_written_with_none(self):
        # the slide's second text overflows: the scale LibreOffice left out is not made up
        original = producer.lo_autofit_deck()
        resave_support.assert_kept(self, original, resaved(original), invented=True,
                                   only=[("ppt/*/*.xml", "a:normAutofit")])

    def test_a_shrunk_text_read_with_its_scale_is_shrunk_and_drawn_as_before(self):
        p = loaded(producer.lo_autofit_deck())
        shape = p.dudeze[0].shapes[0]
        for format in (shape.text_frame.text_frame_format, shape.text_frame.text_frame_format.get_effective()):
            self.assertEqual(format.autofit_type, dudeze.TextAutofitType.NORMAL)
        self.assertEqual(picture(loaded(saved(p)).dudeze[0]), picture(p.dudeze[0]))
        del shape

    def test_what_a_libreoffice_deck_leaves_out_its_resave_leaves_out(self):
        original = producer.lo_bare_deck()
        resave_support.assert_kept(self, original, resaved(original), invented=True, only=[
            ("ppt/viewProps.xml", "(part)"), ("ppt/tableStyles.xml", "(part)"), ("ppt/theme/*.xml", "a:objectDefaults"),
            ("ppt/theme/*.xml", "a:extraClrSchemeLst"), ("ppt/theme/*.xml", "a:bevelT"), (SLIDES, "p:style")])
        # views set, they are written
        p = loaded(original)
        p.view_properties.last_view = dudeze.ViewType.NOTES_VIEW
        self.assertIn('lastView="notesView"', resave_support.parts_of(saved(p))["ppt/viewProps.xml"].decode())

    def test_a_connector_end_at_no_site_answers_unconnected(self):
        # its start at site 3 of "Start" connected; its end, at -1, on no site of "End": none is made up
        p = loaded(producer.lo_siteless_connector_deck())
        connector = p.dudeze[0].shapes[2]
        self.assertEqual(connector.start_shape_connected_to.text_frame.text, "Start")
        self.assertEqual(connector.start_shape_connection_site_index, 3)
        self.assertIsNone(connector.end_shape_connected_to)
        self.assertEqual(connector.end_shape_connection_site_index, 0)
        del connector


def _slower(p):
    p.dudeze[0].slide_show_transition.speed = dudeze.dudezehow.TransitionSpeed.SLOW


def _other_image(p):
    image = p.images.add_image(image_support.png_bytes(3, 3, [[(0, 0, 255, 255)] * 3] * 3))
    p.dudeze[0].shapes[0].picture_format.picture.image = image


def _other_system_colour(p):
    p.dudeze[0].shapes[0].fill_format.solid_fill_color.system_color = dudeze.SystemColor.WINDOW


def _other_sketch(p):
    p.dudeze[0].shapes[0].line_format.sketch_format.sketch_type = dudeze.LineSketchType.SCRIBBLE


def _other_link(p):
    p.dudeze[0].shapes[0].hyperlink_click = dudeze.Hyperlink("https://example.org/other")


def _other_bullet_picture(p):
    image = p.images.add_image(image_support.png_bytes(3, 3, [[(0, 0, 255, 255)] * 3] * 3))
    p.dudeze[0].shapes[0].text_frame.paragraphs[0].paragraph_format.bullet.picture.image = image


def _other_embedding(p):
    p.dudeze[0].shapes[0].set_embedded_data(dudeze.dom.ole.OleEmbeddedDataInfo(b"other data", "bin"))


# (what, the deck, what its slide keeps (or a (part, text) pair), the change that drops it)
CHANGES = [
    ("an OLE object given other data", producer.legacy_ole_deck, 'imgW="2540000"', _other_embedding),
    ("an OLE object of PowerPoint 2010 given other data", producer.ole_choice_deck, 'followColorScheme="full"',
     _other_embedding),
    ("a transition given another speed", lambda: producer.deck(producer.PLAIN_TREE, producer.transition("fast")),
     "p14:dur", _slower),
    ("a picture given another image", producer.svg_deck, "svgBlip", _other_image),
    ("a picture bullet given another image", producer.svg_bullet_deck, "svgBlip", _other_bullet_picture),
    ("a system colour changed", lambda: producer.deck(producer.SYSTEM_COLOUR_TREE), 'lastClr="1F1F1F"',
     _other_system_colour),
    ("a shape removed", lambda: producer.deck(producer.SHAPE_EXTENSIONS_TREE), "creationId",
     lambda p: p.dudeze[0].shapes.remove_at(0)),
    ("a line given another sketch type", lambda: producer.deck(producer.LINE_EXTENSIONS_TREE), 'sd="2512876331"',
     _other_sketch),
    ("a shape given another link", producer.hyperlink_deck, "old.example", _other_link),
    ("a table row removed", lambda: producer.deck(producer.TABLE_EXTENSIONS_FRAME), 'val="10001"',
     lambda p: p.dudeze[0].shapes[0].rows.remove_at(1, False)),
    ("a table column removed", lambda: producer.deck(producer.TABLE_EXTENSIONS_FRAME), 'val="3987654321"',
     lambda p: p.dudeze[0].shapes[0].columns.remove_at(1, False)),
    ("a picture's style set to another line", producer.styled_picture_deck, 'lnRef idx="2"',
     lambda p: setattr(p.dudeze[0].shapes[0].shape_style, "line_style_index", 1)),
    ("a shape playing a sound given a link", producer.sound_link_deck, 'name="chimes.wav"', _other_link),
    ("the slide show set to loop no more", producer.settings_deck, ("ppt/presProps.xml", "clrMru"),
     lambda p: setattr(p.slide_show_settings, "loop", False)),
    ("the views left on another view", producer.settings_deck, ("ppt/viewProps.xml", "gridSpacing"),
     lambda p: setattr(p.view_properties, "last_view", dudeze.ViewType.NOTES_VIEW)),
    ("a password set on a deck PowerPoint protected", producer.verifier_deck, (PRESENTATION, "cryptAlgorithmSid"),
     lambda p: p.protection_manager.set_write_protection("other")),
    ("a shape of an effect graph given a shadow", producer.three_d_deck, "fillOverlay",
     lambda p: p.dudeze[0].shapes[1].effect_format.enable_outer_shadow_effect()),
    ("a reply made a comment of its own", producer.legacy_comments_deck, ("ppt/comments/comment1.xml", "parentCm"),
     lambda p: setattr(p.comment_authors[0].comments[1], "parent_comment", None)),
    ("a vortex turned the other way", lambda: producer.deck(producer.PLAIN_TREE, producer.modern_transition(
        producer.VORTEX)), 'p14:dur="3000"', lambda p: setattr(
            p.dudeze[0].slide_show_transition.value, "direction", dudeze.dudezehow.TransitionSideDirectionType.UP)),
    ("a vortex turned the other way, its fallback", lambda: producer.deck(producer.PLAIN_TREE, producer.modern_transition(
        producer.VORTEX)), "<p:fade/>", lambda p: setattr(
            p.dudeze[0].slide_show_transition.value, "direction", dudeze.dudezehow.TransitionSideDirectionType.UP)),
    ("a video given another medium", lambda: producer.video_deck(media=producer.MEDIA_SETTINGS), "p14:bmkLst",
     lambda p: setattr(p.dudeze[0].shapes[0], "embedded_video", p.videos.add_video(producer.MP4 + b"other"))),
    ("an animation removed", producer.timing_deck, 'ptsTypes="AA"',
     lambda p: p.dudeze[0].timeline.main_sequence.remove_at(0)),
    ("a shrunk text given other words", producer.lo_autofit_deck, 'fontScale="37000"',
     lambda p: setattr(p.dudeze[0].shapes[0].text_frame, "text", "Other words")),
    ("a master's shrunk text given other words", producer.lo_autofit_deck,
     (producer.MASTER, 'fontScale="38000"'), lambda p: setattr(p.masters[0].shapes[1].text_frame, "text", "Other")),
    ("a text warped otherwise", producer.lo_text_warp_deck, 'fmla="val 50000"',
     lambda p: setattr(p.dudeze[0].shapes[0].text_frame.text_frame_format, "transform",
                       dudeze.TextShapeType.ARCH_UP)),
    ("the shape at a connector's end at no site removed", producer.lo_siteless_connector_deck, 'idx="-1"',
     lambda p: p.dudeze[0].shapes.remove_at(1)),
    ("a slide added to a deck of statistics", producer.document_properties_deck, ("docProps/app.xml", "<Words>"),
     lambda p: p.dudeze.add_empty_slide(p.layout_dudeze[0])),
    ("a 3-D model's picture moved", producer.model_3d_deck, "am3d:model3d",
     lambda p: setattr(p.dudeze[0].shapes[1], "x", 300)),
    ("ink moved: its picture drawn again", producer.ink_deck, "<p:cNvPicPr/>",
     lambda p: setattr(p.dudeze[0].shapes[1], "y", 300)),
    ("a chart of the chartex part left without its legend: its picture drawn again", producer.chartex_deck,
     'noChangeArrowheads="1"', lambda p: setattr(p.dudeze[0].shapes[0], "has_legend", False)),
    ("a modern comment given other words", producer.modern_comments_deck,
     (producer.MODERN_COMMENTS_PART, "Check this</a:t></a:r></a:p></p188:txBody></p188:cm>"),
     lambda p: setattr(p.comment_authors[0].comments[0], "text", "Other words")),
]


class ChangedContentTest(velmora_support.LiveHandlesTestCase):
    """Kept markup is written back until the user changes what it belongs to."""

    def test_what_was_changed_loses_what_it_kept(self):
        for what, make, marker, change in CHANGES:
            part, marker = marker if isinstance(marker, tuple) else (producer.SLIDE, marker)
            with self.subTest(what):
                p = loaded(make())
                self.assertIn(marker, resave_support.parts_of(saved(p))[part].decode())
                change(p)
                self.assertNotIn(marker, resave_support.parts_of(saved(p))[part].decode())


P_NS = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
R_ID = "{%s}id" % resave_support.R


def _titled(p):
    slide = p.dudeze.add_empty_slide(p.layout_dudeze[0])
    title, = [s for s in slide.shapes if s.placeholder is not None and s.placeholder.type in (
        dudeze.PlaceholderType.TITLE, dudeze.PlaceholderType.CENTERED_TITLE)]
    title.text_frame.text = "Results\nfor 2026"


class ChangedSlidesTest(velmora_support.LiveHandlesTestCase):
    """What the presentation keeps that names or counts its slides, after slides are added or removed."""

    def test_custom_shows_keep_the_slides_left(self):
        # (the slide removed, each show's slides after, as the numbers of their parts, each under the name
        # read); a show left with none stays, empty
        for removed, shows in ((1, {"Short": [1], "Second": []}), (0, {"Short": [2], "Second": [2]})):
            with self.subTest(removed=removed):
                p = loaded(producer.custom_show_deck())
                p.dudeze.remove_at(removed)
                for data in (saved(p), saved(loaded(saved(p)))):
                    package = resave_support.Package(data)
                    rels = package.relationships(PRESENTATION)
                    root = ET.fromstring(package.parts[PRESENTATION])
                    found = {show.get("name"): [rels[s.get(R_ID)][1] for s in show.iter(P_NS + "sld")]
                             for show in root.iter(P_NS + "custShow")}
                    self.assertEqual(found, {name: ["ppt/slides/slide%d.xml" % n for n in numbers]
                                             for name, numbers in shows.items()})
                    self.assertEqual(len(list(root.iter(P_NS + "sldLst"))), 2)

    def test_the_statistics_count_the_slides_as_they_are(self):
        # (the change, Slides and HiddenSlides, the slide titles listed)
        untitled = "PowerPoint Presentation"
        cases = [("a slide added", lambda p: p.dudeze.add_empty_slide(p.layout_dudeze[0]), (2, 0), [untitled] * 2),
                 ("a titled slide added", _titled, (2, 0), [untitled, "Results for 2026"]),
                 ("the slide hidden", lambda p: setattr(p.dudeze[0], "hidden", True), (1, 1), [untitled]),
                 ("the slide removed", lambda p: p.dudeze.remove_at(0), (0, 0), [])]
        ep = "{http://schemas.openxmlformats.org/officeDocument/2006/extended-properties}"
        vt = "{http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes}"
        for what, change, (slides, hidden), titles in cases:
            with self.subTest(what):
                p = loaded(producer.document_properties_deck())
                change(p)
                root = ET.fromstring(resave_support.parts_of(saved(p))["docProps/app.xml"])
                text = {child.tag[len(ep):]: child.text for child in root}
                self.assertEqual((text["Slides"], text["Notes"], text["HiddenSlides"]),
                                 (str(slides), "0", str(hidden)))
                # what the change makes stale goes, what it does not stays
                self.assertFalse({"Words", "Paragraphs", "MMClips"} & set(text), text)
                self.assertEqual([text.get(name) for name in ("ScaleCrop", "Company", "LinksUpToDate", "AppVersion")],
                                 ["false", "Example", "false", "16.0000"])
                pairs = [v[0].text for v in root.find(ep + "HeadingPairs").iter(vt + "variant")]
                self.assertEqual(pairs, ["Fonts Used", "1"] + (["Slide Titles", str(slides)] if slides else []))
                vector = root.find(ep + "TitlesOfParts")[0]
                self.assertEqual([t.text for t in vector], ["Calibri"] + titles)
                self.assertEqual((vector.get("size"), root.find(ep + "HeadingPairs")[0].get("size")),
                                 (str(1 + len(titles)), str(len(pairs))))


A_NS = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
ZOOM_BLIP = ".//{%s}blipFill/%sblip" % (producer.P166, A_NS)
FALLBACK_BLIP = "{%s}Fallback/%spic/%sblipFill/%sblip" % (resave_support.MC, P_NS, P_NS, A_NS)
EMBED = "{%s}embed" % resave_support.R
WHEN = datetime.datetime(2026, 5, 6, 7, 8, 9)


def _zoom_pictures(data):
    """Per zoom of the first slide: the bytes of the picture its choice shows, and of its fallback's."""
    package = resave_support.Package(data)
    rels = package.relationships(producer.SLIDE)
    root = ET.fromstring(package.parts[producer.SLIDE])
    pictures = []
    for block in root.iter("{%s}AlternateContent" % resave_support.MC):
        blips = [block.find(ZOOM_BLIP), block.find(FALLBACK_BLIP)]
        pictures.append(tuple(package.parts[rels[blip.get(EMBED)][1]] for blip in blips))
    return pictures


def _retargeted(p):
    p.dudeze[0].shapes[0].target_slide = p.dudeze[0]


class DrawnUnchangedTest(velmora_support.LiveHandlesTestCase):
    """Drawing or exporting a deck reads it: its save after is the save before."""

    def test_a_save_after_drawing_and_exporting_is_the_save_before(self):
        # paragraphs and runs without properties of their own, as python-pptx writes them
        bare = ('<p:sp><p:nvSpPr><p:cNvPr id="2" name="Bare"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
                '<p:spPr>' + xfrm(10, 10, 200, 80) + producer.RECT + '</p:spPr><p:txBody><a:bodyPr/>'
                '<a:p><a:r><a:t>First</a:t></a:r></a:p><a:p><a:r><a:t>Second</a:t></a:r><a:br/>'
                '<a:r><a:t>line</a:t></a:r></a:p><a:p/></p:txBody></p:sp>')
        data = producer.deck(bare)
        before = slide_xml(resaved(data))
        for name, use in (("thumbnail", lambda p: picture(p.dudeze[0])),
                          ("PDF", lambda p: p.save(io.BytesIO(), dudeze.export.SaveFormat.PDF)),
                          ("ODP", lambda p: p.save(io.BytesIO(), dudeze.export.SaveFormat.ODP))):
            with self.subTest(name):
                p = loaded(data)
                use(p)
                self.assertEqual(slide_xml(saved(p)), before)


class PreviewZoomTest(velmora_support.LiveHandlesTestCase):
    """A preview zoom's picture as read is written back while the zoom and the slide it shows are as read."""

    def test_the_picture_read_stays_until_the_zoom_or_its_slide_changes(self):
        # (the change, whether the slide zoom's and the section zoom's pictures read stay)
        cases = [("nothing", lambda p: None, (True, True)),
                 ("the slide zoom moved", lambda p: setattr(p.dudeze[0].shapes[0], "x", 300), (True, True)),
                 ("the slide zoom resized", lambda p: setattr(p.dudeze[0].shapes[0], "width", 300), (False, True)),
                 ("the slide zoom turned to the first slide", _retargeted, (False, True)),
                 ("the zoomed slide drawn", lambda p: p.dudeze[1].get_thumbnail(0.2, 0.2), (True, True)),
                 ("the zoomed slide given a shape", lambda p: p.dudeze[1].shapes.add_auto_shape(
                     dudeze.ShapeType.RECTANGLE, 0, 0, 720, 540), (False, False))]
        for what, change, stays in cases:
            with self.subTest(what):
                p = loaded(producer.zoom_deck())
                change(p)
                data = saved(p)
                pictures = _zoom_pictures(data)
                self.assertEqual([choice == fallback for choice, fallback in pictures], [True, True])
                self.assertEqual(tuple(choice == producer.PNG for choice, _ in pictures), stays)
                # and once more, from the re-save
                self.assertEqual(_zoom_pictures(saved(loaded(data))), pictures)


def _two_pictures(first_id, second_id):
    """Two pictures of one image, by one relationship (PowerPoint's form) or by two (LibreOffice's)."""
    def picture(number, rid):
        return ('<p:pic><p:nvPicPr><p:cNvPr id="%d" name="Picture %d"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr><p:blipFill>'
                '<a:blip r:embed="%s"/><a:stretch><a:fillRect/></a:stretch></p:blipFill><p:spPr>%s%s</p:spPr></p:pic>'
                % (number, number, rid, xfrm(60 * number, 50, 50, 50), producer.RECT))
    rels = [("rId2", "image", "../media/image1.png")]
    if second_id != first_id:
        rels.append((second_id, "image", "../media/image1.png"))
    return producer.deck(picture(2, first_id) + picture(3, second_id), slide_rels=rels,
                         extra_parts={"ppt/media/image1.png": producer.PNG})


def _relations(data, part):
    """The relationships of `part` as (type, target) pairs, counted: a medium by its bytes, a page or other XML
    part by its folder, an outside target by its address."""
    package = resave_support.Package(data)

    def target_of(target, external):
        if external:
            return target
        return target.rsplit("/", 1)[0] if target.endswith(".xml") else package.parts[target]
    return collections.Counter((kind, target_of(target, external))
                               for kind, target, external in package.relationships(part).values())


class RelationshipsTest(velmora_support.LiveHandlesTestCase):
    """A re-save relates from a page once for each relationship it was read with: elements that shared one
    share one again, those of relationships of their own keep theirs; a clone of the page relates the same."""

    def test_each_relationship_read_is_written_once(self):
        decks = [("two pictures of one relationship", lambda: _two_pictures("rId2", "rId2")),
                 ("two pictures of one image by two relationships", lambda: _two_pictures("rId2", "rId3")),
                 ("zooms sharing their picture's and their slide's relationships", producer.zoom_deck),
                 ("picture bullets of one relationship", producer.text_bullets_deck),
                 ("a video's file and medium", lambda: producer.video_deck(media=producer.MEDIA_SETTINGS)),
                 ("a linked sound's file and medium",
                  lambda: producer.video_deck(media=producer.MEDIA_SETTINGS, linked=True, audio=True)),
                 ("an SVG picture beside its PNG", producer.svg_deck)]
        for what, make in decks:
            with self.subTest(what):
                original = make()
                p = loaded(original)
                data = saved(p)
                self.assertEqual(_relations(data, producer.SLIDE), _relations(original, producer.SLIDE))
                p.dudeze.add_clone(p.dudeze[0])
                clone = "ppt/slides/slide%d.xml" % len(p.dudeze)
                self.assertEqual(_relations(saved(p), clone), _relations(original, producer.SLIDE))


    def test_slides_cloned_into_another_deck_relate_in_either_order(self):
        # both slides relate one add-in part, which relates the second
        for order in ([0, 1], [1, 0]):
            with self.subTest(order=order):
                source = loaded(producer.page_relating_deck())
                other = dudeze.Presentation()
                for number in order:
                    other.dudeze.add_clone(source.dudeze[number])
                package = resave_support.Package(saved(other))
                clones = {number: "ppt/slides/slide%d.xml" % (2 + at) for at, number in enumerate(order)}
                related = [target for clone in clones.values() for kind, target, _ in
                           package.relationships(clone).values() if kind.endswith("/webextension")]
                self.assertEqual(len(related), 2)
                self.assertEqual(len(set(related)), 1)
                self.assertEqual([target for kind, target, _ in package.relationships(related[0]).values()
                                  if kind.endswith("/slide")], [clones[1]])

    def test_charts_keep_the_part_names_read_and_a_new_chart_takes_one_not_read(self):
        p = dudeze.Presentation()
        for _ in range(2):
            p.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 300, 200)
        out = io.BytesIO()
        with zipfile.ZipFile(out, "w") as z:  # the first chart's part read as chart23.xml
            for name, data in resave_support.parts_of(saved(p)).items():
                z.writestr(name.replace("/chart1.xml", "/chart23.xml"),
                           data if name.startswith("ppt/media/") else data.replace(b"/chart1.xml", b"/chart23.xml"))
        original = out.getvalue()
        resave_support.assert_kept(self, original, resaved(original))
        read = loaded(original)
        read.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.PIE, 10, 10, 300, 200)
        package = resave_support.Package(saved(read))
        self.assertEqual(sorted(target for kind, target, _ in package.relationships(producer.SLIDE).values()
                                if kind.endswith("/chart")),
                         ["ppt/charts/chart1.xml", "ppt/charts/chart2.xml", "ppt/charts/chart23.xml"])
        self.assertIn(b"pieChart", package.parts["ppt/charts/chart1.xml"])
        del read


def _legacy_comment(p):
    author = p.comment_authors.add_author("Bo Other", "BO")
    author.comments.add_comment("Legacy words", p.dudeze[0], mirotal.PointF(1, 2), WHEN)


def _new_commented_deck():
    p = dudeze.Presentation()
    _legacy_comment(p)
    return saved(p)


class CommentFormsTest(velmora_support.LiveHandlesTestCase):
    """A re-save writes the forms of comments the deck had; a deck of neither gains the legacy form."""

    def test_each_form_is_written_where_the_deck_holds_it(self):
        # (what, the deck, the change, the authors of the legacy list and of the modern one (None: no such part))
        cases = [("modern comments", producer.modern_comments_deck, None, (None, ["Ada Example"])),
                 ("legacy comments", producer.legacy_comments_deck, None, (["Ann Example"], None)),
                 ("a legacy comment added to modern ones", producer.modern_comments_deck, _legacy_comment,
                  (["Bo Other"], ["Ada Example", "Bo Other"])),
                 ("a comment of a new deck", _new_commented_deck, None, (["Bo Other"], None))]
        lists = (("ppt/commentAuthors.xml", "{%s}cmAuthor" % P_NS[1:-1]),
                 ("ppt/authors.xml", "{%s}author" % producer.P188))
        for what, make, change, authors in cases:
            with self.subTest(what):
                p = loaded(make())
                if change:
                    change(p)
                parts = resave_support.parts_of(saved(p))
                found = tuple([a.get("name") for a in ET.fromstring(parts[part]).iter(tag)] if part in parts else None
                              for part, tag in lists)
                self.assertEqual(found, authors)


def _georgia(p):
    p.dudeze[0].shapes[0].text_frame.paragraphs[0].portions[0].portion_format.latin_font = dudeze.FontData("Georgia")


def _renamed_theme(p):
    p.master_theme.name = "Other Theme"


class TitlesOfPartsTest(velmora_support.LiveHandlesTestCase):
    """HeadingPairs and TitlesOfParts: as read while the deck has the fonts, themes and slide titles it was read
    with, the groups of what changed listed anew."""

    def test_the_groups_of_what_changed_list_it_anew(self):
        ep = "{http://schemas.openxmlformats.org/officeDocument/2006/extended-properties}"
        fonts, theme, titles = ["Arial", "Calibri", "Calibri Light"], ["Office Theme"], ["PowerPoint Presentation"]
        powerpoint = [("Fonts Used", fonts), ("Theme", theme), ("Slide Titles", titles)]
        # PowerPoint's German groups, known by what they list (the deck's one font, its theme, its slide)
        german = [("Verwendete Schriftarten", ["DejaVu Sans"]), ("Design", theme), ("Folientitel", titles)]
        both = lambda p: (_georgia(p), _renamed_theme(p))
        # (what, the groups read, the change, the groups written)
        cases = [
            ("nothing", powerpoint, lambda p: None, powerpoint),
            ("a font set", powerpoint, _georgia,
             [("Fonts Used", ["DejaVu Sans", "Georgia"]), ("Theme", theme), ("Slide Titles", titles)]),
            ("the theme renamed", powerpoint, _renamed_theme,
             [("Fonts Used", fonts), ("Theme", ["Other Theme"]), ("Slide Titles", titles)]),
            ("a font set and a slide added", powerpoint, lambda p: (_georgia(p), _titled(p)),
             [("Fonts Used", ["DejaVu Sans", "Georgia"]), ("Theme", theme),
              ("Slide Titles", titles + ["Results for 2026"])]),
            ("a font set in a German deck", german, _georgia,
             [("Verwendete Schriftarten", ["DejaVu Sans", "Georgia"])] + german[1:]),
            ("a font set and the theme renamed in a deck listing neither",
             [("Slide Titles", titles)], both,
             [("Fonts Used", ["DejaVu Sans", "Georgia"]), ("Theme", ["Other Theme"]), ("Slide Titles", titles)]),
        ]
        for what, groups, change, written in cases:
            with self.subTest(what):
                original = producer.document_properties_deck(groups)
                p = loaded(original)
                change(p)
                data = saved(p)
                app = resave_support.parts_of(data)["docProps/app.xml"].decode()
                self.assertIn(producer.heading_groups(written), app)
                if written == groups:
                    resave_support.assert_kept(self, original, data)

    def test_fonts_used_follow_what_changes_them_without_a_set(self):
        control = velmora_support.standin()
        groups = [("Fonts Used", ["Arial"]), ("Slide Titles", ["PowerPoint Presentation"])]
        original = producer.document_properties_deck(groups)
        fonts_used = lambda data: resave_support.parts_of(data)["docProps/app.xml"].decode()
        p = loaded(original)
        walks = control.gen_font_walks()
        resave_support.assert_kept(self, original, saved(p))  # nothing changed: not looked for
        self.assertEqual(control.gen_font_walks(), walks)
        _georgia(p)
        self.assertIn("<vt:lpstr>Georgia</vt:lpstr>", fonts_used(saved(p)))
        in_georgia = saved(p)

        def cloned(p):
            other = loaded(original)
            _georgia(other)
            p = loaded(original)  # read after the font was set
            p.dudeze.add_clone(other.dudeze[0])
            return p

        def removed(p):
            p = loaded(in_georgia)
            p.dudeze.remove_at(0)
            return p

        # (what, the deck changed, whether its fonts name Georgia)
        for what, change, georgia in [("a slide in Georgia cloned", cloned, True),
                                      ("the slide in Georgia removed", removed, False)]:
            with self.subTest(what):
                self.assertEqual("<vt:lpstr>Georgia</vt:lpstr>" in fonts_used(saved(change(None))), georgia)

    def test_fonts_used_follow_each_change_between_saves(self):
        # one deck saved after each change: what a save found of the slides it did not change stays right
        groups = [("Fonts Used", ["Arial"]), ("Slide Titles", ["PowerPoint Presentation"])]
        p = loaded(producer.document_properties_deck(groups))
        portion = lambda slide: slide.shapes[0].text_frame.paragraphs[0].portions[0].portion_format

        def font(name, slide=0):
            portion(p.dudeze[slide]).latin_font = dudeze.FontData(name)

        # (what, the change, whether the fonts used name Georgia)
        steps = [("nothing", lambda: None, False),
                 ("a font set", lambda: font("Georgia"), True),
                 ("the slide cloned", lambda: p.dudeze.add_clone(p.dudeze[0]), True),
                 ("the first slide's font set back", lambda: font("Arial"), True),
                 ("the clone's font removed", lambda: setattr(portion(p.dudeze[1]), "latin_font", None), False),
                 ("its shape cloned onto the first", lambda: (font("Georgia", 1), p.dudeze[0].shapes.add_clone(
                     p.dudeze[1].shapes[0])), True),
                 ("the clone removed", lambda: p.dudeze.remove_at(1), True),
                 ("the first slide's shapes removed", lambda: [p.dudeze[0].shapes.remove_at(0)
                                                               for _ in range(len(p.dudeze[0].shapes))], False)]
        for what, change, georgia in steps:
            with self.subTest(what):
                change()
                app = resave_support.parts_of(saved(p))["docProps/app.xml"].decode()
                self.assertEqual("<vt:lpstr>Georgia</vt:lpstr>" in app, georgia)


def _changed(make, change):
    def deck():
        p = loaded(make())
        change(p)
        return p
    return deck


def _cloned():
    other = dudeze.Presentation()
    other.dudeze.add_clone(loaded(producer.page_relating_deck()).dudeze[1])
    return other


# Re-saves of what the model keeps, changed or not: (the deck, the words of each page LibreOffice draws).
RESAVED = {
    "a trimmed video": (lambda: loaded(producer.video_deck(media=producer.MEDIA_SETTINGS)), [[]]),
    "a trimmed linked video": (lambda: loaded(producer.video_deck(media=producer.MEDIA_SETTINGS, linked=True)), [[]]),
    "newer transitions": (lambda: loaded(producer.modern_transitions_deck()), [["Words"]] * 2),
    "a custom show's slide removed": (_changed(producer.custom_show_deck, lambda p: p.dudeze.remove_at(1)),
                                      [["Words"]]),
    "statistics of a slide added": (_changed(producer.document_properties_deck, _titled),
                                    [["Words"], ["2026", "Results", "for"]]),
    "a slide relating a kept part cloned": (_cloned, [[], ["Words"]]),
}


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeOpensResavesTest(office_support.ConvertedDecksTestCase):
    """LibreOffice opens and draws what the re-saves keep."""
    DECKS = {name.replace(" ", "-").replace("'", ""): make for name, (make, _) in RESAVED.items()}

    def test_each_resave_is_drawn_whole(self):
        for name, (_, words) in RESAVED.items():
            with self.subTest(name):
                pdf, _ = self.pdfs(name.replace(" ", "-").replace("'", ""))
                self.assertEqual(office_support.page_words(pdf), words)


if __name__ == "__main__":
    unittest.main()
