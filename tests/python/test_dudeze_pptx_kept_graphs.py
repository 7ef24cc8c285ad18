"""Parts reached through markup velmora keeps as read (an extension relating
a part that relates a picture, a legacy drawing relating a preview and the
embedding its object holds too) come back from a re-save with every part
they reach, each once: shared where they were shared, named as read where
the name is free, renamed alike for all that relate them where it is not.
A notes master's colour map and a notes page's override are read, drawn
and written back."""
import io
import re
import unittest

import pptx_producer_support as producer
import resave_support
import velmora_support
from pptx_dml_support import loaded, saved
from pptx_foreign_support import parts_of, rels, zipped
from test_dudeze_warnings import received, recorder
from velmora import dudeze

WEBEXTENSION_RELS = "ppt/webextensions/_rels/webextension1.xml.rels"
SLIDE_RELS = "ppt/slides/_rels/slide%d.xml.rels"


def resaved(data):
    """The re-save of `data`, as resave_support reads a package."""
    return resave_support.Package(saved(loaded(data)))


def reached(package, source, kind):
    """The parts `source` relates by `kind` (a type's last segment)."""
    return sorted(target for type_, target, _ in package.relationships(source).values()
                  if type_.rsplit("/", 1)[-1] == kind)


def cyclic_deck():
    """The add-in part relating a second part that relates it back."""
    return producer.edited(producer.extension_part_deck(), [
        (WEBEXTENSION_RELS, "</Relationships>",
         '<Relationship Id="rId2" Type="http://example.com/relationships/more" Target="more1.xml"/></Relationships>'),
        ("ppt/webextensions/more1.xml", None, '<?xml version="1.0"?>\n<more xmlns="urn:example:more"/>'),
        ("ppt/webextensions/_rels/more1.xml.rels", None,
         rels(("rId1", producer.WEBEXTENSION_REL, "webextension1.xml")))])


def taken_name_deck():
    """Two slides relating one add-in part named in a folder the writer names itself."""
    data = producer.extension_part_deck(2)
    parts = parts_of(data)
    parts["ppt/slides/webextension1.xml"] = parts.pop(producer.WEBEXTENSION)
    parts["ppt/slides/_rels/webextension1.xml.rels"] = parts.pop(WEBEXTENSION_RELS)
    for n in (1, 2):
        parts[SLIDE_RELS % n] = parts[SLIDE_RELS % n].replace(b"../webextensions/webextension1.xml",
                                                              b"webextension1.xml")
    parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace(
        b"/ppt/webextensions/webextension1.xml", b"/ppt/slides/webextension1.xml")
    return zipped(parts)


KEPT_WATCH = [(producer.SLIDE, "p:extLst"), ("ppt/slides/*.xml", "p:extLst"), ("ppt/webextensions/*", "*"),
              ("ppt/media/*", "*")]


class KeptGraphTest(velmora_support.LiveHandlesTestCase):
    """A part kept markup relates is kept with all it reaches."""

    def test_each_deck_comes_back_with_all_its_kept_parts(self):
        for name, make in (("one slide", producer.extension_part_deck), ("two slides", lambda: producer.extension_part_deck(2)),
                           ("a cycle", cyclic_deck), ("a taken name", taken_name_deck)):
            with self.subTest(name):
                original = make()
                again = saved(loaded(saved(loaded(original))))
                named = name != "a taken name"  # that part gives its name up
                resave_support.assert_kept(self, original, saved(loaded(original)), only=KEPT_WATCH + [
                    ("ppt/slides/webextension1.xml", "*")], names=named)
                resave_support.assert_kept(self, original, again, only=KEPT_WATCH + [
                    ("ppt/slides/webextension1.xml", "*")], names=named)

    def test_a_shared_part_stays_one_part_under_its_name(self):
        after = resaved(producer.extension_part_deck(2))
        self.assertEqual([reached(after, "ppt/slides/slide%d.xml" % n, "webextension") for n in (1, 2)],
                         [[producer.WEBEXTENSION]] * 2)
        self.assertEqual(reached(after, producer.WEBEXTENSION, "image"), ["ppt/media/image1.png"])
        self.assertEqual(after.parts["ppt/media/image1.png"], producer.SNAPSHOT_PNG)
        self.assertEqual(sorted(name for name in after.parts if name.startswith("ppt/webextensions/")),
                         [WEBEXTENSION_RELS, producer.WEBEXTENSION])

    def test_a_taken_name_is_given_up_alike_for_all_that_relate_it(self):
        after = resaved(taken_name_deck())
        targets = [reached(after, "ppt/slides/slide%d.xml" % n, "webextension") for n in (1, 2)]
        self.assertEqual(targets[0], targets[1])
        target, = targets[0]
        self.assertTrue(target.startswith("ppt/kept/"), target)
        self.assertEqual(reached(after, target, "image"), ["ppt/media/image1.png"])

    def test_a_cycle_is_kept_once_round(self):
        after = resaved(cyclic_deck())
        self.assertEqual(reached(after, "ppt/webextensions/more1.xml", "webextension"), [producer.WEBEXTENSION])
        self.assertEqual(reached(after, producer.WEBEXTENSION, "more"), ["ppt/webextensions/more1.xml"])

    def test_the_slide_keeps_the_extension_relating_the_part(self):
        after = resaved(producer.extension_part_deck())
        rid, = re.findall(r'<we:webextensionref [^>]*r:id="([^"]+)"', after.parts[producer.SLIDE].decode())
        kind, target, _ = after.relationships(producer.SLIDE)[rid]
        self.assertEqual((kind, target), (producer.WEBEXTENSION_REL, producer.WEBEXTENSION))

    def test_the_part_goes_with_the_slides_that_relate_it(self):
        # (what is done to the two slides, how many slides relate the part after)
        cases = [("the first removed", lambda p: p.dudeze.remove_at(0), 1),
                 ("both removed", lambda p: (p.dudeze.add_empty_slide(p.layout_dudeze[0]), p.dudeze.remove_at(0),
                                             p.dudeze.remove_at(0)), 0),
                 ("the first cloned", lambda p: p.dudeze.add_clone(p.dudeze[0]), 3)]
        for what, change, count in cases:
            with self.subTest(what):
                p = loaded(producer.extension_part_deck(2))
                change(p)
                after = resave_support.Package(saved(p))
                relating = [slide for slide in reached(after, "ppt/presentation.xml", "slide")
                            if reached(after, slide, "webextension")]
                self.assertEqual(len(relating), count)
                for slide in relating:
                    part, = reached(after, slide, "webextension")
                    self.assertEqual([after.parts[t] for t in reached(after, part, "image")], [producer.SNAPSHOT_PNG])
                if not count:
                    self.assertFalse([name for name in after.parts if "webextension" in name])

    def test_nothing_is_warned_of_what_is_kept(self):
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        dudeze.Presentation(io.BytesIO(producer.extension_part_deck(2)), options)
        self.assertFalse([text for _, text in received(callback) if "dropped" in text])

    def test_the_embedding_a_legacy_drawing_relates_stays_the_objects(self):
        # the slide's object and its legacy drawing relate one embedding
        after = resaved(producer.legacy_ole_deck())
        embeddings = [name for name in after.parts if name.startswith("ppt/embeddings/")]
        self.assertEqual(embeddings, ["ppt/embeddings/oleObject1.bin"])
        self.assertEqual(after.parts["ppt/embeddings/oleObject1.bin"], producer.OLE_BYTES)
        drawing, = reached(after, producer.SLIDE, "vmlDrawing")
        self.assertEqual(reached(after, drawing, "oleObject"), embeddings)
        self.assertEqual(reached(after, producer.SLIDE, "oleObject"), embeddings)
        self.assertEqual(reached(after, drawing, "image"), ["ppt/media/image1.png"])

    def test_an_embeddings_own_relationships_go_with_it(self):
        # the object's embedding relates a picture of its own; the legacy drawing relates the embedding too
        after = resaved(producer.ole_choice_deck())
        self.assertEqual(reached(after, producer.SLIDE, "package"), [producer.OLE_PACKAGE])
        drawing, = reached(after, producer.SLIDE, "vmlDrawing")
        self.assertEqual(reached(after, drawing, "package"), [producer.OLE_PACKAGE])
        self.assertEqual(after.parts[producer.OLE_PACKAGE], producer.OLE_PACKAGE_BYTES)
        self.assertEqual(after.content_type(producer.OLE_PACKAGE), producer.XLSX_CT)
        own, = reached(after, producer.OLE_PACKAGE, "image")
        self.assertEqual(after.parts[own], producer.OLE_OWN_PNG)
        # data of its own, set through the API, relates nothing
        p = loaded(producer.ole_choice_deck())
        p.dudeze[0].shapes[0].set_embedded_data(dudeze.dom.ole.OleEmbeddedDataInfo(b"other data", "xlsx"))
        after = resave_support.Package(saved(p))
        embedding, = reached(after, producer.SLIDE, "package")
        self.assertEqual((after.parts[embedding], after.relationships(embedding)), (b"other data", {}))

    def test_a_kept_parts_relationship_to_a_page_follows_the_page(self):
        # (what is done to the slides, the slide the add-in part relates after: its part's number, each
        # slide's part keeping the name read; None for none)
        cases = [("nothing", lambda p: None, 2), ("the first removed", lambda p: p.dudeze.remove_at(0), 2),
                 ("the second removed", lambda p: p.dudeze.remove_at(1), None)]
        for what, change, number in cases:
            with self.subTest(what):
                p = loaded(producer.page_relating_deck())
                change(p)
                options = dudeze.export.PptxOptions()
                callback = recorder()
                options.warning_callback = callback
                stream = io.BytesIO()
                p.save(stream, dudeze.export.SaveFormat.PPTX, options)
                warned = [text for _, text in received(callback) if "kept part" in text]
                after = resave_support.Package(stream.getvalue())
                slides = reached(after, producer.WEBEXTENSION, "slide")
                self.assertEqual(slides, ["ppt/slides/slide%d.xml" % number] if number else [])
                self.assertEqual(len(warned), 0 if number else 1, warned)
                self.assertEqual(reached(after, producer.WEBEXTENSION, "image"), ["ppt/media/image1.png"])
                del callback, options


# -------------------------------------------------------- cloned slides


def _cloned_here(p):
    p.dudeze.add_clone(p.dudeze[0])
    p.dudeze.insert_clone(0, p.dudeze[1])
    return p, [1, 2, 3]


def _cloned_into_another(p):
    # twice, and the source deck disposed before the save
    other = dudeze.Presentation()
    other.dudeze.add_clone(p.dudeze[0])
    other.dudeze.insert_clone(1, p.dudeze[0])
    p.__exit__(None, None, None)
    return other, [2, 3]


class ClonedKeptPartsTest(velmora_support.LiveHandlesTestCase):
    """A slide cloned with the parts it keeps: one part for all the deck's
    slides that relate it, a copy of its own in another deck."""

    def test_clones_relate_one_part_each_and_nothing_missing(self):
        # (what the part is, the slide's relationship type, its part's folder, what the part relates)
        kept = [("the add-in part", "webextension", "ppt/webextensions/", ("image", [producer.SNAPSHOT_PNG])),
                ("the object's embedding", "package", "ppt/embeddings/", ("image", [producer.OLE_OWN_PNG])),
                ("the legacy drawing", "vmlDrawing", "ppt/drawings/", ("package", None))]
        for how, clone in (("within the deck", _cloned_here), ("into another deck", _cloned_into_another)):
            with self.subTest(how):
                deck, slides = clone(loaded(producer.kept_parts_deck()))
                data = saved(deck)
                after = resave_support.Package(data)
                for what, kind, folder, (inner, inner_bytes) in kept:
                    related = {tuple(reached(after, "ppt/slides/slide%d.xml" % n, kind)) for n in slides}
                    self.assertEqual(len(related), 1, (what, related))
                    part, = related.pop()
                    self.assertEqual([n for n in after.parts if n.startswith(folder) and "_rels" not in n], [part],
                                     what)
                    targets = reached(after, part, inner)
                    if inner_bytes:
                        self.assertEqual([after.parts[t] for t in targets], inner_bytes, what)
                    else:
                        self.assertEqual(targets, reached(after, "ppt/slides/slide%d.xml" % slides[0], "package"), what)
                for source in after.parts:
                    for kind, target, external in after.relationships(source).values():
                        self.assertTrue(external or target in after.parts, (source, kind, target))
                back = loaded(data)
                self.assertEqual([list(back.dudeze[n - 1].custom_data.tags) for n in slides], [["REVIEWED"]] * len(slides))
                self.assertEqual({bytes(back.dudeze[n - 1].shapes[0].embedded_data.embedded_file_data) for n in slides},
                                 {producer.OLE_PACKAGE_BYTES})
                del back, deck

    def test_a_kept_parts_slide_is_the_clone_in_another_deck(self):
        # The add-in part relates the second slide. (what is cloned into a deck of three slides, the slide of
        # that deck relating the part after, the slide the part relates: None for none)
        def slide(n):
            return lambda source, other: other.dudeze.add_clone(source.dudeze[n])

        def shape(source, other):
            other.dudeze[0].shapes.add_clone(source.dudeze[0].shapes[0])
        cases = [("the second slide", slide(1), 4, 4), ("the first slide", slide(0), 4, None),
                 ("a shape relating the part", shape, 1, None)]
        for what, clone, relating, number in cases:
            with self.subTest(what):
                other = dudeze.Presentation()
                for _ in range(2):
                    other.dudeze.add_empty_slide(other.layout_dudeze[0])
                source = loaded(producer.edited(producer.page_relating_deck(), [(producer.SLIDE, SHAPE_NAME, (
                    SHAPE_NAME + '<a:extLst><a:ext uri="{D3B2A1C0-9E8F-4A7B-8C6D-5E4F3A2B1C0D}"><we:webextensionref'
                    ' xmlns:we="%s" r:id="rId7"/></a:ext></a:extLst>' % producer.WE))]))
                clone(source, other)
                source.__exit__(None, None, None)
                options = dudeze.export.PptxOptions()
                callback = recorder()
                options.warning_callback = callback
                stream = io.BytesIO()
                other.save(stream, dudeze.export.SaveFormat.PPTX, options)
                after = resave_support.Package(stream.getvalue())
                part, = set(reached(after, "ppt/slides/slide%d.xml" % relating, "webextension"))
                self.assertEqual(reached(after, part, "slide"), ["ppt/slides/slide%d.xml" % number] if number else [])
                self.assertEqual(reached(after, part, "image"), ["ppt/media/image1.png"])
                warned = [text for _, text in received(callback) if "kept part" in text]
                self.assertEqual(len(warned), 0 if number else 1, warned)
                del callback, options, other


    def test_a_copied_masters_kept_part_relates_the_copied_layout(self):
        # the master's extension relates the add-in part, which relates the master's first layout; a slide
        # cloned into a new deck brings a copy of the master
        data = producer.edited(producer.extension_part_deck(), [
            (producer.MASTER, "</p:sldMaster>", producer.ext_list("p", producer.webextension_ext("rId90"))
             + "</p:sldMaster>"),
            ("ppt/slideMasters/_rels/slideMaster1.xml.rels", "</Relationships>",
             '<Relationship Id="rId90" Type="%s" Target="../webextensions/webextension1.xml"/></Relationships>'
             % producer.WEBEXTENSION_REL),
            (WEBEXTENSION_RELS, "</Relationships>",
             '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
             'slideLayout" Target="../slideLayouts/slideLayout1.xml"/></Relationships>')])
        other = dudeze.Presentation()
        source = loaded(data)
        other.dudeze.add_clone(source.dudeze[0])
        source.__exit__(None, None, None)
        after = resave_support.Package(saved(other))
        layout, = reached(after, "ppt/slides/slide2.xml", "slideLayout")
        masters = [name for name in after.parts if name.startswith("ppt/slideMasters/slideMaster")
                   and reached(after, name, "webextension")]
        self.assertEqual(len(masters), 1, masters)
        part, = reached(after, masters[0], "webextension")
        self.assertEqual(reached(after, part, "slideLayout"), [layout])
        self.assertEqual(reached(after, layout, "slideMaster"), masters)
        del other


SHAPE_NAME = '<p:cNvPr id="2" name="Rectangle 1">'


# -------------------------------------------------------- notes colour maps


class NotesColourMapTest(velmora_support.LiveHandlesTestCase):
    def test_notes_pages_are_drawn_through_their_maps(self):
        # (whether the page overrides the map, bg1 as drawn): the master's map
        # sends it to the first dark colour, the page's override back
        for override, colour in ((False, 0xFF000000), (True, 0xFFFFFFFF)):
            with self.subTest(override=override):
                original = producer.swapped_notes_deck(override)
                for deck in (loaded(original), loaded(saved(loaded(original)))):
                    notes = deck.dudeze[0].notes_slide_manager.notes_slide
                    box = notes.shapes[0]
                    picture = box.get_thumbnail(dudeze.ShapeThumbnailBounds.SHAPE, 1, 1)
                    self.assertEqual(picture.get_pixel(20, 20).to_argb() & 0xFFFFFFFF, colour)

    def test_the_maps_are_written_back_as_read(self):
        original = producer.swapped_notes_deck()
        after = resaved(original)
        self.assertIn(producer.SWAPPED_MAP.encode(), after.parts[producer.NOTES_MASTER_PART])
        self.assertIn(producer.NOTES_OVERRIDE.encode(), after.parts[producer.NOTES_PART])
        resave_support.assert_kept(self, original, saved(loaded(original)),
                                   only=[("ppt/notes*", "p:clrMap"), ("ppt/notes*", "p:clrMapOvr")])


if __name__ == "__main__":
    unittest.main()
