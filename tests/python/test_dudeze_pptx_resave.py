"""Decks other producers write, loaded and saved through velmora with no
change: each part comes back whole, element by element and attribute by
attribute (resave_support), and what the model reads of the markup it keeps
answers as the file says."""
import io
import unittest
import zipfile

import pptx_producer_support as producer
import resave_support
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import package, xfrm

SLIDES = "ppt/slides/*.xml"

# What the re-save of each kind of content the model does not read must keep
# of it: (name, the deck, what to watch as resave_support's `only` pairs).
KINDS = [
    ("presentation extension lists", lambda: producer.deck(producer.PLAIN_TREE, producer.presentation_extensions()),
     [("ppt/presentation.xml", "p:extLst")]),
    ("page extension lists and creation ids", lambda: producer.deck(producer.PLAIN_TREE, producer.page_extensions()),
     [("ppt/*.xml", "p:extLst"), ("ppt/*/*.xml", "p:extLst")]),
    ("shape extension lists", lambda: producer.deck(producer.SHAPE_EXTENSIONS_TREE),
     [(SLIDES, "a:extLst")]),
    ("shape ids as read", lambda: producer.deck(producer.SHAPE_IDS_TREE), [(SLIDES, "p:cNvPr@id")]),
    ("system colours", lambda: producer.deck(producer.SYSTEM_COLOUR_TREE, producer.system_colour_theme()),
     [("ppt/*.xml", "a:sysClr"), ("ppt/*/*.xml", "a:sysClr")]),
    ("a theme's per-script fonts and object defaults",
     lambda: producer.deck(producer.PLAIN_TREE, producer.theme_script_fonts()),
     [("ppt/theme/*.xml", "a:font"), ("ppt/theme/*.xml", "a:objectDefaults")]),
    ("a transition's speed", lambda: producer.deck(producer.PLAIN_TREE, producer.transition("fast")),
     [(SLIDES, "p:transition")]),
    ("SVG pictures beside their PNG", producer.svg_deck,
     [(SLIDES, "a:blip"), ("ppt/media/*", "(part)"), ("ppt/media/*", "(bytes)"), ("ppt/media/*", "(content type)")]),
]
# Kinds the re-save does not keep yet: name -> why.
NOT_YET = {
    "presentation extension lists": "extension lists are not kept",
    "page extension lists and creation ids": "extension lists are not kept",
    "shape extension lists": "extension lists are not kept",
    "shape ids as read": "shapes are renumbered on read",
    "system colours": "system colours are written as RGB",
    "a theme's per-script fonts and object defaults": "a theme's per-script fonts are not kept",
    "a transition's speed": "the default speed is not written",
    "SVG pictures beside their PNG": "the SVG blip is not kept",
}

# Whole decks of each producer: name -> (the deck, why it is not kept whole yet or None).
PRODUCERS = [
    ("PowerPoint", producer.powerpoint_deck,
     "extension lists, system colours and theme fonts not kept"),
    ("LibreOffice", producer.libreoffice_deck, "a transition in a choice and some text attributes not kept"),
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
        diff = resave_support.compare(self.original, out.getvalue())
        self.assertFalse(diff, diff.report())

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
    if name in NOT_YET:
        test = unittest.expectedFailure(test)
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


if __name__ == "__main__":
    unittest.main()
