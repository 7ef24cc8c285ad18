"""Slides and the slide collection: the types' shapes and bindings, the
collection's sequence behaviour and its changes (add, insert, clone within
and across presentations, reorder, remove), slides made from PDF and HTML
documents (the PDF and SVG plugin libraries loaded on first use), slide
ids and the presentation's lookup by id, overload choice, the class and
interface twins' differences, and slides kept through save and load."""
import ctypes
import datetime
import io
import json
import os
import shutil
import tempfile
import unittest

import dudeze_generic_support as support
import pdf_fixtures
import velmora_support
from test_dudeze_import_failures import CHILD_MADE, FailureTestCase, missing_method, run_child
from test_dudeze_presentation import TempDir
from dudeze_slides_tables import ASSEMBLY, BINDINGS, ENUMS, GROUPS, MEMBERS, THEME_TYPES, TYPES
from velmora import dudeze, mirotal

ISLIDE_ARRAY = "_ArrayWrapper_5CF41E59"
T = dudeze.SlideLayoutType
# The layouts of a new presentation's master, in order.
NEW_LAYOUTS = [("Title Slide", T.TITLE), ("Title and Content", T.OBJECT), ("Section Header", T.SECTION_HEADER),
               ("Two Content", T.TWO_OBJECTS), ("Comparison", T.TWO_TEXT_AND_TWO_OBJECTS),
               ("Title Only", T.TITLE_ONLY), ("Blank", T.BLANK), ("Content with Caption", T.TITLE_OBJECT_AND_CAPTION),
               ("Picture with Caption", T.PICTURE_AND_CAPTION), ("Title and Vertical Text", T.VERTICAL_TEXT),
               ("Vertical Title and Text", T.VERTICAL_TITLE_AND_TEXT)]


NOT_INITIALIZED = "one or more refereced type is not initialized"

standin = velmora_support.standin()
standin.lib.velmora_standin_gen_new_object.restype = ctypes.c_void_p
standin.lib.velmora_standin_gen_new_object.argtypes = [ctypes.c_char_p]


def new_object(type_, dotnet_name):
    """A wrapper of `type_` over a new stand-in object of that .NET class."""
    return support.wrap(type_, standin.lib.velmora_standin_gen_new_object(dotnet_name.encode()))


def pdf_document(pages):
    """A small PDF document of `pages` empty pages."""
    return pdf_fixtures.pdf_document(*[(200, 100)] * pages)


def runtime_type(name):
    return getattr(dudeze, name, None) or getattr(dudeze.theme, name, None) or getattr(dudeze._tessfold._interop, name)


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, base, markers, shim) in TYPES.items():
            with self.subTest(name):
                velmora_support.assert_wrapped_type(
                    self, getattr(dudeze, name), "velmora.dudeze." + name, getattr(dudeze, base) if base else object,
                    [runtime_type(m) for m in markers] if markers else None)  # None: registered without sets

    def test_members_in_table_order(self):
        for name, (methods, properties) in MEMBERS.items():
            with self.subTest(name):
                t = getattr(dudeze, name, None) or getattr(dudeze.theme, name)
                velmora_support.assert_members_in_order(self, t, methods, properties)

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)

    def test_derived_slide_uses_the_base_members(self):
        # Members Slide leaves to BaseSlide come through the Python base type.
        own = set(vars(dudeze.Slide))
        for name in ("equals", "create_theme_effective", "find_shape_by_alt_text", "shapes", "name", "slide_id",
                     "presentation", "as_i_themeable"):
            with self.subTest(name):
                self.assertNotIn(name, own)
                self.assertIs(getattr(dudeze.Slide, name), vars(dudeze.BaseSlide)[name])


class BindingTest(unittest.TestCase):
    """Every host binds its delegates under their names, in its order."""

    def test_binding_order(self):
        shims = {name: shim for name, (_, _, _, shim) in TYPES.items()}
        shims.update(THEME_TYPES)
        code = ["from velmora import dudeze"]
        for name in shims:
            owner = "dudeze.theme" if name in THEME_TYPES else "dudeze"
            code.append("try:\n    %s.%s.__new__(%s.%s)\nexcept TypeError:\n    pass" % (owner, name, owner, name))
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, list(shims.values()))
        for name, shim in shims.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], BINDINGS[name])


class BaseValidityTest(FailureTestCase):
    """A background is made only when its Python base's hosts bound."""

    CHILD = CHILD_MADE + """
def received():
    try:
        return type(m.Presentation().dudeze[0].background).__name__
    except TypeError as e:
        return [str(e), str(e.__cause__) if e.__cause__ is not None else None]
result['made'] = [made(m.PVIObject), made(m.Background)]
result['received'] = received()
"""

    def test_background_checks_its_base(self):
        shim = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_PVIObjec_40CEE1FE"
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::get_AsIPresentationComponent" % (ASSEMBLY, shim)}
        result = run_child(self, env, after="exec(%r)" % self.CHILD)
        self.assertIsNone(result["chain"])  # the module still imports
        own = missing_method(shim, "get_AsIPresentationComponent")
        self.assertEqual(result["made"], [[own, None], [NOT_INITIALIZED, own]])
        self.assertEqual(result["received"], [NOT_INITIALIZED, own])


class LoadedOnFirstUseTest(unittest.TestCase):
    """The plugin libraries that read PDF and SVG documents, encrypt PDF
    documents and read and write TIFF files load, from beside the runtime, with the first document that
    needs them; a missing one is a .NET error."""

    CHILD = """
        import io, json, sys
        sys.path.insert(0, %r)
        import pdf_fixtures
        from velmora import dudeze

        SVG = b'<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>'

        def loaded(name):
            with open("/proc/self/maps") as maps:
                return name in maps.read()

        def outcome(step):
            try:
                return step()
            except RuntimeError as error:
                return str(error).split(":")[0] + ": " + str(error).split("'")[1]

        deck = dudeze.Presentation()
        deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
        deck.save(io.BytesIO(), dudeze.export.SaveFormat.PPTX)
        options = dudeze.export.PdfOptions()
        options.password = "secret"

        def encrypted():
            out = io.BytesIO()
            deck.save(out, dudeze.export.SaveFormat.PDF, options)
            return b"/Encrypt" in out.getvalue()

        def tiff():
            out = io.BytesIO()
            deck.save(out, dudeze.export.SaveFormat.TIFF)
            return out.getvalue()[:4] in (b"II*\\0", b"MM\\0*")

        steps = [("tiff", tiff), ("rsvg", lambda: type(dudeze.SvgImage(SVG)).__name__), ("qpdf", encrypted),
                 ("poppler", lambda: len(deck.dudeze.add_from_pdf(io.BytesIO(pdf_fixtures.pdf_document((200, 100))))))]
        result = {}
        for name, step in steps:
            before = loaded("lib" + name)
            result[name] = [before, outcome(step), outcome(step), loaded("lib" + name)]
        print(json.dumps(result))
    """ % os.path.dirname(os.path.abspath(__file__))

    def test_loaded_on_first_document(self):
        process = velmora_support.run_python(self.CHILD)
        self.assertEqual(process.returncode, 0, process.stderr)
        self.assertEqual(json.loads(process.stdout.splitlines()[-1]),
                         {"tiff": [False, True, True, True], "rsvg": [False, "SvgImage", "SvgImage", True],
                          "qpdf": [False, True, True, True],
                          "poppler": [False, 1, 1, True]})

    def test_missing_plugin(self):
        # The runtime alone in a folder of its own, run from the folder that
        # holds the plugins: they are looked for beside the runtime only.
        runtime = os.path.dirname(velmora_support.STANDIN_LIB)
        with tempfile.TemporaryDirectory() as folder:
            alone = os.path.join(folder, "netcore", os.path.basename(runtime))
            os.makedirs(alone)
            for name in os.listdir(runtime):
                if not name.startswith("libcoreclr_"):
                    link_or_copy(os.path.join(runtime, name), os.path.join(alone, name))
            process = velmora_support.run_python(
                self.CHILD, cwd=runtime, unset=["VELMORA_STANDIN_TEST_LIBRARIES"],
                env={"NETCORE_WRAPPER_NETCORE_DIR_velmora": os.path.dirname(alone),
                     "VELMORA_STANDIN_LIB": os.path.join(alone, "libcoreclr.so")})
        self.assertEqual(process.returncode, 0, process.stderr)
        refused = {name: "Proxy error(System.DllNotFoundException): libcoreclr_%s.so" % name
                   for name in ("tiff", "svg", "pdfrewrite", "pdfpages")}
        self.assertEqual(json.loads(process.stdout.splitlines()[-1]),
                         {"tiff": [False, refused["tiff"], refused["tiff"], False],
                          "rsvg": [False, refused["svg"], refused["svg"], False],
                          "qpdf": [False, refused["pdfrewrite"], refused["pdfrewrite"], False],
                          "poppler": [False, refused["pdfpages"], refused["pdfpages"], False]})


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A new presentation with three slides on its first layout."""

    def setUp(self):
        super().setUp()
        self.fresh()

    def fresh(self):
        self.deck = dudeze.Presentation()
        self.slides = self.deck.dudeze
        self.layout = self.slides[0].layout_slide
        for name in ("b", "c"):
            self.slides.add_empty_slide(self.layout).name = name
        self.slides[0].name = "a"

    def tearDown(self):
        del self.deck, self.slides, self.layout
        super().tearDown()

    def names(self, slides=None):
        return [s.name for s in (self.slides if slides is None else slides)]


class SequenceTest(Deck):
    def test_indexing(self):
        s = self.slides
        self.assertEqual((len(s), s.length), (3, 3))
        cases = [(0, "a"), (2, "c"), (-1, "c"), (-3, "a")]
        for index, name in cases:
            with self.subTest(index=index):
                self.assertIs(type(s[index]), dudeze.Slide)
                self.assertEqual(s[index].name, name)
        for index in (3, -4, 2 ** 32):
            with self.subTest(index=index), self.assertRaises(IndexError) as caught:
                s[index]
            self.assertEqual(str(caught.exception), "list index out of range")
        with self.assertRaises(TypeError) as caught:
            s["0"]
        self.assertEqual(str(caught.exception), "list indices must be integers or slices, not str")

    def test_slices_iteration_and_contains(self):
        s = self.slides
        cases = [(slice(1, 3), ["b", "c"]), (slice(None, None, -1), ["c", "b", "a"]), (slice(5, 9), [])]
        for key, names in cases:
            with self.subTest(key=key):
                got = s[key]
                self.assertIs(type(got), list)
                self.assertEqual(self.names(got), names)
        self.assertEqual(self.names(iter(s)), ["a", "b", "c"])
        self.assertTrue(all(type(x) is dudeze.Slide for x in s))
        self.assertIn(s[1], s)
        self.assertEqual(s.count(s[1]), 1)
        self.assertEqual(self.names(s + []), ["a", "b", "c"])
        self.assertEqual(self.names(s.copy()), ["a", "b", "c"])

    def test_live_iterator_refuses_a_changed_collection(self):
        changes = [("add_clone", lambda s: s.add_clone(s[0])), ("insert_clone", lambda s: s.insert_clone(0, s[1])),
                   ("remove_at", lambda s: s.remove_at(2)), ("reorder", lambda s: s.reorder(0, s[2])),
                   ("add_empty_slide", lambda s: s.add_empty_slide(self.layout))]
        for name, change in changes:
            with self.subTest(name):
                self.fresh()
                it = iter(self.slides)
                self.assertEqual(next(it).name, "a")
                change(self.slides)
                text = self.assertDotNetError("System.InvalidOperationException", next, it)
                self.assertIn("Collection was modified; enumeration operation may not execute.", text)
        # a fresh iterator sees the changed collection; an exhausted one stays so
        it = iter(self.slides)
        self.assertEqual(len(list(it)), len(self.slides))
        self.slides.add_clone(self.slides[0])
        self.assertRaises(StopIteration, next, it)

    def test_no_item_assignment(self):
        with self.assertRaises(TypeError):
            self.slides[0] = self.slides[1]
        with self.assertRaises(TypeError):
            del self.slides[0]

    def test_views(self):
        for view in ("as_i_collection", "as_i_enumerable"):
            with self.subTest(view):
                got = getattr(self.slides, view)
                self.assertIs(type(got), dudeze.SlideCollection)  # registered, and lists the runtime wrapper
                self.assertEqual(len(got), 3)

    def test_to_array(self):
        whole = self.slides.to_array()
        self.assertEqual(type(whole).__name__, ISLIDE_ARRAY)
        self.assertEqual(self.names(whole), ["a", "b", "c"])
        self.assertTrue(all(type(x) is dudeze.Slide for x in whole))
        self.assertEqual(self.names(self.slides.to_array(1, 2)), ["b", "c"])
        self.assertDotNetError("System.ArgumentException", self.slides.to_array, 2, 2)
        self.assertEqual(len(self.assertNoFormMatched(2, self.slides.to_array, 1)), 2)


class ChangeTest(Deck):
    """Each change as a table: the call, then the names in collection order."""

    def test_changes(self):
        def add(s, d):
            d["new"] = s.add_empty_slide(self.layout)
            d["new"].name = "n"

        def insert(s, d):
            s.insert_empty_slide(1, self.layout).name = "n"

        def insert_at_end(s, d):
            s.insert_empty_slide(3, self.layout).name = "n"

        def clone(s, d):
            s.add_clone(s[0])

        def insert_clone(s, d):
            s.insert_clone(0, s[2])

        def reorder_one(s, d):
            s.reorder(0, s[2])

        def reorder_list(s, d):
            s.reorder(1, [s[2], s[0]])

        def reorder_tuple(s, d):
            s.reorder(0, (s[1], s[2]))

        def reorder_array(s, d):
            s.reorder(0, s.to_array(1, 2))

        def remove(s, d):
            s.remove(s[1])

        def remove_keyword(s, d):
            s.remove(value=s[0])

        def remove_at(s, d):
            s.remove_at(2)

        def slide_removes_itself(s, d):
            s[0].remove()

        cases = [
            (add, ["a", "b", "c", "n"]), (insert, ["a", "n", "b", "c"]), (insert_at_end, ["a", "b", "c", "n"]),
            (clone, ["a", "b", "c", "a"]), (insert_clone, ["c", "a", "b", "c"]), (reorder_one, ["c", "a", "b"]),
            (reorder_list, ["b", "c", "a"]), (reorder_tuple, ["b", "c", "a"]), (reorder_array, ["b", "c", "a"]),
            (remove, ["a", "c"]), (remove_keyword, ["b", "c"]), (remove_at, ["a", "b"]),
            (slide_removes_itself, ["b", "c"]),
        ]
        for change, names in cases:
            with self.subTest(change.__name__):
                self.fresh()
                change(self.slides, {})
                self.assertEqual(self.names(), names)
                self.assertEqual([s.slide_number for s in self.slides], list(range(1, len(names) + 1)))
                self.assertEqual([self.slides.index_of(s) for s in self.slides], list(range(len(names))))

    def test_index_errors(self):
        s, layout = self.slides, self.layout
        cases = [
            ("remove_at", lambda: s.remove_at(3)), ("remove_at negative", lambda: s.remove_at(-1)),
            ("insert_empty_slide", lambda: s.insert_empty_slide(4, layout)),
            ("insert_clone", lambda: s.insert_clone(-1, s[0])), ("reorder", lambda: s.reorder(3, s[0])),
        ]
        for name, call in cases:
            with self.subTest(name):
                self.assertDotNetError("System.ArgumentOutOfRangeException", call)
                self.assertEqual(self.names(), ["a", "b", "c"])
        self.assertDotNetError("System.ArgumentNullException", s.add_empty_slide, None)
        self.assertDotNetError("System.ArgumentException", s.reorder, 0, dudeze.Presentation().dudeze[0])
        self.assertEqual(self.names(), ["a", "b", "c"])

    def test_clone_from_another_presentation_takes_a_layout_of_its_own(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "deck.vlmp")
            source_deck = dudeze.Presentation()
            source = source_deck.dudeze[0]
            source_layout = source.layout_slide
            masters = len(self.deck.masters)
            # a matching layout: the target's own
            clone = self.slides.add_clone(source)
            self.assertEqual(clone.layout_slide.presentation, self.deck)
            self.assertEqual(clone.layout_slide.name, source_layout.name)
            self.assertEqual(len(self.deck.masters), masters)
            # no matching layout: a copy of the source's layout and master
            source_layout.name = "Imported"
            clone = self.slides.insert_clone(0, source)
            self.assertEqual(clone.layout_slide.presentation, self.deck)
            self.assertEqual(clone.layout_slide.name, "Imported")
            self.assertEqual(len(self.deck.masters), masters + 1)
            self.assertEqual(clone.layout_slide.master_slide, self.deck.masters[masters])
            # the source keeps its layout and dependents
            self.assertEqual(source_layout.presentation, source_deck)
            self.assertEqual([s.slide_id for s in source_layout.get_depending_dudeze()], [source.slide_id])
            self.deck.save(path, 0)
            back = dudeze.Presentation(path)
            first = back.dudeze[0]
            self.assertEqual(first.layout_slide.name, "Imported")
            self.assertIsNotNone(first.layout_slide.master_slide)
            self.assertEqual(first.layout_slide.presentation, back)

    def test_index_of(self):
        other = dudeze.Presentation().dudeze[0]
        self.assertEqual([self.slides.index_of(x) for x in (self.slides[2], other, None)], [2, -1, -1])

    def test_new_slide_takes_the_layout(self):
        new = self.slides.add_empty_slide(self.layout)
        self.assertIs(type(new.layout_slide), dudeze.LayoutSlide)
        self.assertEqual(new.layout_slide, self.layout)
        self.assertNotEqual(new.slide_id, self.slides[1].slide_id)

    def test_clones(self):
        source = self.slides[1]
        source.hidden = True
        other = dudeze.Presentation()
        cases = [
            ("within", lambda: self.slides.add_clone(source), self.slides, 4),
            ("across", lambda: other.dudeze.add_clone(source), other.dudeze, 2),
            ("at an index across", lambda: other.dudeze.insert_clone(0, source), other.dudeze, 3),
            ("onto a layout", lambda: other.dudeze.add_clone(source, other.dudeze[0].layout_slide), other.dudeze, 4),
        ]
        for name, make, target, length in cases:
            with self.subTest(name):
                clone = make()
                self.assertIs(type(clone), dudeze.Slide)
                self.assertEqual((clone.name, clone.hidden), ("b", True))
                self.assertNotEqual(clone, source)
                self.assertFalse(clone.equals(source))
                self.assertEqual(len(target), length)
                self.assertIn(clone, target)
        self.assertEqual(other.dudeze[3].layout_slide, other.dudeze[0].layout_slide)
        self.assertDotNetError("System.ArgumentNullException", self.slides.add_clone, None)

    def test_clone_copies_shapes_and_notes(self):
        source = self.slides[0]
        shapes, notes = source.shapes, source.notes_slide_manager
        clone = self.slides.add_clone(source)
        self.assertIsNotNone(clone.shapes)
        self.assertNotEqual(clone.shapes, shapes)  # a copy, not the source's own
        self.assertNotEqual(clone.notes_slide_manager, notes)
        self.assertEqual(source.shapes, shapes)


class ImportTest(TempDir, Deck):
    """Slides made from PDF and HTML documents: appended, or inserted at an index."""

    def blank(self):
        return self.deck.masters[0].layout_dudeze.get_by_type(dudeze.SlideLayoutType.BLANK)

    def file(self, name, data):
        path = os.path.join(self._dir.name, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def assertMade(self, made, count, at):
        """`made` is an ISlide[] of `count` new slides on the blank layout, standing from `at` on."""
        self.assertEqual(type(made).__name__, ISLIDE_ARRAY)
        self.assertEqual(len(made), count)
        self.assertEqual(len(self.slides), 3 + count)
        for i, slide in enumerate(made):
            self.assertIs(type(slide), dudeze.Slide)
            self.assertEqual(self.slides.index_of(slide), at + i)
            self.assertEqual(slide.layout_slide, self.blank())
        self.assertEqual([s.slide_number for s in self.slides], list(range(1, len(self.slides) + 1)))
        self.assertEqual(len({s.slide_id for s in self.slides}), len(self.slides))

    def test_pdf_pages_become_slides(self):
        path = self.file("three.pdf", pdf_document(3))
        binary = open(path, "rb")
        self.addCleanup(binary.close)
        cases = [
            ("path", lambda: self.slides.add_from_pdf(path), 3),
            ("path keyword", lambda: self.slides.add_from_pdf(path=path), 3),
            ("byte stream", lambda: self.slides.add_from_pdf(io.BytesIO(pdf_document(1))), 1),
            ("stream keyword", lambda: self.slides.add_from_pdf(pdf_stream=io.BytesIO(pdf_document(2))), 2),
            ("binary file", lambda: self.slides.add_from_pdf(binary), 3),
            ("from the stream's position", lambda: self.slides.add_from_pdf(self.positioned(pdf_document(2))), 2),
            (".NET stream", lambda: self.slides.add_from_pdf(
                dudeze.StreamWrapperFactory().create_memory_stream_wrapper(pdf_document(4)).stream), 4),
        ]
        for name, call, pages in cases:
            with self.subTest(name):
                self.fresh()
                self.assertMade(call(), pages, 3)

    def positioned(self, data):
        stream = io.BytesIO(b"not part of it" + data)
        stream.seek(len(b"not part of it"))
        return stream

    def test_pdf_refusals(self):
        text = self.file("notes.txt", b"plain text, no PDF")
        cases = [
            ("not a PDF file", lambda: self.slides.add_from_pdf(text), "System.IO.InvalidDataException"),
            ("not a PDF stream", lambda: self.slides.add_from_pdf(io.BytesIO(b"%PDF-1.4 cut")),
             "System.IO.InvalidDataException"),
            ("empty stream", lambda: self.slides.add_from_pdf(io.BytesIO()), "System.IO.InvalidDataException"),
            ("missing file", lambda: self.slides.add_from_pdf(text + ".missing"), "System.IO.FileNotFoundException"),
            ("empty path", lambda: self.slides.add_from_pdf(""), "System.ArgumentException"),
        ]
        for name, call, error in cases:
            with self.subTest(name):
                self.assertDotNetError(error, call)
                self.assertEqual(self.names(), ["a", "b", "c"])

    def test_html_documents_become_slides(self):
        resolver = new_object(getattr(dudeze, "import").ExternalResourceResolver,
                              "Velmora.Dudeze.Import.ExternalResourceResolver")
        uri = "http://example.com/base/"
        html = "<html><head><title>t</title></head><body><h1>One</h1><p>text</p></body></html>"
        s = self.slides
        taken = ["Velmora.Dudeze.Import.ExternalResourceResolver", uri]
        cases = [
            ("text", lambda: s.add_from_html(html), 3, ["null", "null"]),
            ("text, resolver, uri", lambda: s.add_from_html(html, resolver, uri), 3, taken),
            ("keywords", lambda: s.add_from_html(html_text=html, resolver=None, uri=None), 3, ["null", "null"]),
            ("stream", lambda: s.add_from_html(io.BytesIO(html.encode())), 3, ["null", "null"]),
            ("stream, resolver, uri", lambda: s.add_from_html(io.BytesIO(html.encode()), resolver, uri), 3, taken),
            ("empty text", lambda: s.add_from_html(""), 3, ["null", "null"]),
            ("insert text", lambda: s.insert_from_html(1, html), 1, ["null", "null"]),
            ("insert text, resolver, uri", lambda: s.insert_from_html(0, html, resolver, uri), 0, taken),
            ("insert stream", lambda: s.insert_from_html(3, io.BytesIO(html.encode())), 3, ["null", "null"]),
            ("insert stream, resolver, uri",
             lambda: s.insert_from_html(index=2, html_stream=io.BytesIO(b""), resolver=resolver, uri=uri), 2, taken),
        ]
        for name, call, at, journaled in cases:
            with self.subTest(name):
                self.fresh()
                s = self.slides
                standin.journal_clear()
                made = call()
                self.assertEqual([e[2:] for e in standin.journal() if e[:2] == ["import", "html"]], [journaled])
                self.assertMade(made, 1, at)

    def test_html_refusals(self):
        s = self.slides
        cases = [
            ("null text", lambda: s.add_from_html(None), "System.ArgumentNullException"),
            ("null text with a resolver", lambda: s.add_from_html(None, None, "x"), "System.ArgumentNullException"),
            ("null text at an index", lambda: s.insert_from_html(0, None), "System.ArgumentNullException"),
            ("index past the end", lambda: s.insert_from_html(4, "<p/>"), "System.ArgumentOutOfRangeException"),
            ("negative index", lambda: s.insert_from_html(-1, io.BytesIO(b"<p/>")),
             "System.ArgumentOutOfRangeException"),
        ]
        for name, call, error in cases:
            with self.subTest(name):
                self.assertDotNetError(error, call)
                self.assertEqual(self.names(), ["a", "b", "c"])


class SlideIdTest(TempDir, Deck):
    """Every page of a presentation has an id of its own, which finds it."""

    def pages(self, deck):
        slides = list(deck.dudeze)
        slides[0].notes_slide_manager.add_notes_slide()
        notes = [slides[0].notes_slide_manager.notes_slide]
        masters = [deck.master_notes_slide_manager.set_default_master_notes_slide(),
                   deck.master_handout_slide_manager.set_default_master_handout_slide()]
        return slides + notes + list(deck.layout_dudeze) + list(deck.masters) + masters

    def test_lookup_gives_the_page_itself(self):
        pages = self.pages(self.deck)
        ids = [page.slide_id for page in pages]
        self.assertEqual(len(set(ids)), len(ids))
        lookups = {"Presentation": self.deck, "IPresentation": support.same_object_as(dudeze.IPresentation, self.deck)}
        for owner, deck in lookups.items():
            for page in pages:
                with self.subTest(owner=owner, page=type(page).__name__, id=page.slide_id):
                    got = deck.get_slide_by_id(page.slide_id)
                    self.assertIs(type(got), type(page))
                    self.assertEqual(got, page)
            with self.subTest(owner=owner, id="none"):
                self.assertIsNone(deck.get_slide_by_id(0))
                self.assertIsNone(deck.get_slide_by_id(2 ** 32 - 1))
                self.assertIsNone(dudeze.Presentation().get_slide_by_id(self.slides[1].slide_id))
                with self.assertRaises(OverflowError):
                    deck.get_slide_by_id(-1)
                with self.assertRaises(OverflowError):
                    deck.get_slide_by_id(2 ** 32)
                with self.assertRaises(TypeError):
                    deck.get_slide_by_id("256")

    def test_masters_and_layouts_count_from_two_to_the_31(self):
        self.assertTrue(all(s.slide_id < 2 ** 31 for s in self.slides))
        for page in list(self.deck.masters) + list(self.deck.layout_dudeze):
            self.assertGreaterEqual(page.slide_id, 2 ** 31)

    def test_new_pages_get_fresh_ids(self):
        other = dudeze.Presentation()
        masters = self.deck.masters
        cases = [
            ("new slide", lambda: [self.slides.add_empty_slide(self.layout)]),
            ("clone", lambda: [self.slides.add_clone(self.slides[0])]),
            ("clone at an index", lambda: [self.slides.insert_clone(0, self.slides[1])]),
            ("clone from another presentation", lambda: [self.slides.add_clone(other.dudeze[0])]),
            ("slides from HTML", lambda: list(self.slides.add_from_html("<p/>"))),
            ("layout", lambda: [masters[0].layout_dudeze.add(dudeze.SlideLayoutType.CHART, "new")]),
            ("layout clone", lambda: [self.deck.layout_dudeze.add_clone(self.layout)]),
            ("master clone and its layouts", lambda: [masters.add_clone(masters[0])] + list(masters[-1].layout_dudeze)),
            ("notes slide", lambda: [self.slides[2].notes_slide_manager.add_notes_slide()]),
        ]
        for name, make in cases:
            with self.subTest(name):
                before = {page.slide_id for page in self.pages(self.deck)}
                made = make()
                ids = [page.slide_id for page in made]
                self.assertEqual(len(set(ids)), len(ids))
                self.assertFalse(before & set(ids))
                for page in made:
                    self.assertEqual(self.deck.get_slide_by_id(page.slide_id), page)

    def test_ids_stay_through_save_and_load(self):
        pages = self.pages(self.deck)
        self.deck.save(self.path, 0)
        back = dudeze.Presentation(self.path)
        for page in pages:
            with self.subTest(page=type(page).__name__, id=page.slide_id):
                got = back.get_slide_by_id(page.slide_id)
                self.assertIs(type(got), type(page))
                self.assertEqual(got.name, page.name)
        self.assertEqual([s.slide_id for s in back.dudeze], [s.slide_id for s in self.slides])
        # a document written by a fresh process holds the first ids; another
        # fresh process reading it gives new pages ids it does not hold
        written = velmora_support.run_python("""
            from velmora import dudeze
            deck = dudeze.Presentation()
            deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
            deck.save(%r, 0)
        """ % self.path)
        self.assertEqual(written.returncode, 0, written.stderr)
        result = velmora_support.run_python("""
            from velmora import dudeze
            deck = dudeze.Presentation(%r)
            held = {s.slide_id for s in list(deck.dudeze) + list(deck.layout_dudeze) + list(deck.masters)}
            new = [deck.dudeze.add_empty_slide(deck.layout_dudeze[0]), deck.masters[0].layout_dudeze.add(3, "x"),
                   deck.masters.add_clone(deck.masters[0])]
            print(sorted(held & {s.slide_id for s in new}))
        """ % self.path)
        self.assertEqual((result.stdout, result.returncode), ("[]\n", 0), result.stderr)


class OverloadTest(Deck):
    def test_no_form_matches(self):
        s, slide = self.slides, self.slides[0]
        owners = {"SlideCollection": s, "Slide": slide, "BaseSlide": slide}
        for owner, member, forms in GROUPS:
            with self.subTest("%s.%s" % (owner, member)):
                call = getattr(owners[owner], member)
                if owner == "BaseSlide":
                    call = dudeze.BaseSlide.join_portions_with_same_formatting.__get__(slide)
                args = (object(),) * (5 if member != "join_portions_with_same_formatting" else 1)
                self.assertEqual(len(self.assertNoFormMatched(forms, call, *args)), forms)

    def test_choice(self):
        s, slide = self.slides, self.slides[0]
        # bool only for the missing-layout flag: an int fails every form
        texts = self.assertNoFormMatched(4, s.add_clone, slide, self.deck.masters, 1)
        self.assertEqual(texts[3], "can't build IMasterSlide value from 'velmora.dudeze.MasterSlideCollection'")
        # a second None argument takes the section form
        self.assertEqual(s.add_clone(slide, None).name, "a")
        self.assertEqual(s.insert_clone(0, slide).name, "a")
        self.assertEqual(len(self.assertNoFormMatched(3, s.insert_clone, 0, slide, self.deck.sections, True)), 3)
        with self.assertRaises(TypeError):
            s.remove(slide=slide)
        self.assertEqual(type(s.add_from_html("<p/>")).__name__, ISLIDE_ARRAY)
        self.assertEqual(type(s.add_from_html(io.BytesIO(b"<p/>"))).__name__, ISLIDE_ARRAY)
        # None takes the path and text forms
        self.assertIn("(Parameter 'path')", self.assertDotNetError("System.ArgumentNullException", s.add_from_pdf, None))
        self.assertIn("(Parameter 'htmlText')",
                      self.assertDotNetError("System.ArgumentNullException", s.add_from_html, None))
        # a text-mode file is no stream
        text_file = io.StringIO("<p/>")
        strings, streams = "can't build String from '_io.StringIO'", "can't build Stream from '_io.StringIO'"
        cases = [(s.add_from_pdf, (), [strings, streams]), (s.add_from_html, (), [strings, strings, streams, streams]),
                 (s.insert_from_html, (0,), [strings, strings, streams, streams])]
        for call, first, texts in cases:
            with self.subTest(call.__name__):
                self.assertEqual(self.assertNoFormMatched(len(texts), call, *first, text_file), texts)

    def test_join_portions_twins(self):
        slide = self.slides[0]
        as_interface = slide.as_i_base_slide
        self.assertIs(type(as_interface), dudeze.Slide)  # the view is of the registered class
        self.assertIsNone(slide.join_portions_with_same_formatting())
        self.assertIsNone(slide.join_portions_with_same_formatting(None))
        self.assertIsNone(slide.join_portions_with_same_formatting(collection=slide.shapes))
        self.assertEqual(len(self.assertNoFormMatched(2, slide.join_portions_with_same_formatting, 1)), 2)
        bare = dudeze.IBaseSlide.join_portions_with_same_formatting
        with self.assertRaises(TypeError) as caught:
            bare(slide, 1)
        self.assertNotIsInstance(caught.exception.args[0], list)  # the interpreter's own message

    def test_converters(self):
        slide = self.slides[0]
        cases = [
            (lambda: slide.equals(1), "can't build IBaseSlide value from 'int'"),
            (lambda: self.slides.remove(self.layout), "can't build ISlide value from 'velmora.dudeze.LayoutSlide'"),
            (lambda: setattr(slide, "layout_slide", slide),
             "can't build ILayoutSlide value from 'velmora.dudeze.Slide'"),
            (lambda: slide.get_slide_comments(1), "can't build ICommentAuthor value from 'int'"),
        ]
        for call, text in cases:
            with self.subTest(text), self.assertRaises(TypeError) as caught:
                call()
            self.assertEqual(str(caught.exception), text)
        for prop, value in (("hidden", 1), ("show_master_shapes", "yes"), ("name", 3), ("slide_number", 1.5)):
            with self.subTest(prop), self.assertRaises(TypeError):
                setattr(slide, prop, value)
        with self.assertRaises(TypeError):
            del slide.name


class SlideTest(Deck):
    def test_properties_keep_what_is_set(self):
        slide = self.slides[1]
        cases = [("name", "title"), ("hidden", True), ("show_master_shapes", False), ("slide_number", 7)]
        for prop, value in cases:
            with self.subTest(prop):
                setattr(slide, prop, value)
                self.assertEqual(getattr(self.slides[1], prop), value)
        slide.layout_slide = None
        self.assertIsNone(slide.layout_slide)
        slide.layout_slide = self.layout
        self.assertEqual(slide.layout_slide, self.layout)

    def test_a_slide_is_its_own_slide(self):
        slide = self.slides[0]
        for view in ("slide", "as_i_base_slide", "as_i_themeable", "as_i_slide_component",
                     "as_i_presentation_component"):
            with self.subTest(view):
                got = getattr(slide, view)
                self.assertIs(type(got), dudeze.Slide)
                self.assertEqual(got, slide)
        self.assertTrue(slide.equals(slide.slide))
        self.assertFalse(slide.equals(None))

    def test_find_shape_by_alt_text(self):
        from dudeze_shape_support import add_shape
        slide = self.slides[1]
        logo = add_shape(slide.shapes, alt_text="logo")
        group = add_shape(slide.shapes, "Velmora.Dudeze.GroupShape", frame=(0, 300, 200, 100))
        inner = add_shape(group.shapes, alt_text="inner")
        add_shape(self.slides[0].shapes, alt_text="elsewhere")
        # (the slide as asked, alternative text, the shape found or None)
        cases = [(slide, "logo", logo), (support.same_object_as(dudeze.IBaseSlide, slide), "logo", logo),
                 (slide, "inner", inner), (slide, "elsewhere", None), (slide, "", None), (slide, None, None),
                 (self.layout, "logo", None)]
        for where, text, expected in cases:
            with self.subTest(type=type(where).__name__, text=text):
                found = where.find_shape_by_alt_text(text)
                if expected is None:
                    self.assertIsNone(found)
                else:
                    self.assertIs(type(found), dudeze.AutoShape)
                    self.assertEqual(found, expected)
        with self.assertRaises(TypeError):
            slide.find_shape_by_alt_text(1)

    def test_comments_of_an_author(self):
        got = self.slides[0].get_slide_comments(None)
        self.assertEqual((type(got).__name__, len(got)), ("_ArrayWrapper_B84FC619", 0))

    def test_write_as_svg_takes_a_stream(self):
        self.assertIsNone(self.slides[0].write_as_svg(io.BytesIO()))
        self.assertEqual(len(self.assertNoFormMatched(2, self.slides[0].write_as_svg, "deck.svg")), 2)


class LayoutTest(Deck):
    """Slides belong to layouts, which belong to masters."""

    def test_relations(self):
        masters, layouts = self.deck.masters, self.deck.layout_dudeze
        master = masters[0]
        self.assertIs(type(master), dudeze.MasterSlide)
        self.assertIsInstance(master, dudeze.BaseSlide)
        self.assertIs(type(layouts), dudeze.GlobalLayoutSlideCollection)
        self.assertIsInstance(layouts, dudeze.LayoutSlideCollection)
        self.assertIs(type(master.layout_dudeze), dudeze.MasterLayoutSlideCollection)
        self.assertEqual(list(layouts), list(master.layout_dudeze))
        self.assertTrue(all(type(x) is dudeze.LayoutSlide for x in layouts))
        self.assertEqual(self.layout.master_slide, master)
        self.assertIs(type(self.layout.master_slide), dudeze.MasterSlide)
        self.assertEqual(self.names(self.layout.get_depending_dudeze()), ["a", "b", "c"])
        self.assertEqual([x.has_depending_dudeze for x in layouts[:2]], [True, False])
        self.assertEqual(self.names(master.get_depending_dudeze()), ["a", "b", "c"])
        self.assertTrue(master.has_depending_dudeze)
        self.assertEqual(layouts[-1], layouts[len(layouts) - 1])
        self.assertIs(type(masters.as_i_collection), dudeze.MasterSlideCollection)
        self.assertIs(type(layouts.as_i_layout_slide_collection), dudeze.GlobalLayoutSlideCollection)

    def test_layouts_in_use_stay(self):
        layouts, master = self.deck.layout_dudeze, self.deck.masters[0]
        count = len(layouts)
        cases = [
            ("the layout itself", self.layout.remove), ("its collection", lambda: layouts.remove(self.layout)),
            ("its master's index", lambda: master.layout_dudeze.remove_at(0)),
            ("the master", lambda: self.deck.masters.remove(master)),
            ("the master's index", lambda: self.deck.masters.remove_at(0)),
        ]
        for name, call in cases:
            with self.subTest(name):
                self.assertIn("is used by slides", self.assertDotNetError("Velmora.Dudeze.PptxEditException", call))
                self.assertEqual((len(layouts), len(self.deck.masters)), (count, 1))
        layouts[1].remove()
        self.assertEqual(len(layouts), count - 1)
        self.assertEqual(len(master.layout_dudeze), count - 1)
        layouts.remove_unused()
        self.assertEqual(list(layouts), [self.layout])
        self.slides.remove_at(0)
        self.slides.remove_at(0)
        self.slides.remove_at(0)
        self.layout.remove()
        self.assertEqual(len(layouts), 0)

    def test_layout_changes(self):
        layouts, own = self.deck.layout_dudeze, self.deck.masters[0].layout_dudeze
        count = len(own)
        blank = own.add(dudeze.SlideLayoutType.TEXT_AND_CHART, "mine")
        self.assertEqual((blank.name, blank.layout_type), ("mine", dudeze.SlideLayoutType.TEXT_AND_CHART))
        self.assertIs(type(blank.layout_type), int)
        self.assertEqual(own.get_by_type(int(dudeze.SlideLayoutType.TEXT_AND_CHART)), blank)
        self.assertEqual(layouts.get_by_type(dudeze.SlideLayoutType.TEXT_AND_CHART), blank)  # through the base's tables
        self.assertIsNone(own.get_by_type(dudeze.SlideLayoutType.CHART))
        first = own.insert(0, dudeze.SlideLayoutType.TITLE, "first")
        clone = own.insert_clone(1, blank)
        self.assertEqual([x.name for x in own[:2]], ["first", "mine"])
        self.assertEqual(clone.name, "mine")
        own.reorder(0, clone)
        self.assertEqual(own[0], clone)
        self.assertEqual((len(own), len(layouts)), (count + 3, count + 3))
        self.assertEqual(layouts.add_clone(first).master_slide, first.master_slide)
        with self.assertRaises(OverflowError):
            own.get_by_type(128)
        with self.assertRaises(TypeError):
            own.add_clone(first, self.deck.masters[0])  # a single method: the parser's own error

    def test_masters(self):
        masters = self.deck.masters
        layouts = self.deck.layout_dudeze
        count = len(layouts)
        clone = masters.add_clone(masters[0])
        self.assertIs(type(clone), dudeze.MasterSlide)
        self.assertEqual((len(masters), len(layouts), len(clone.layout_dudeze)), (2, 2 * count, count))
        self.assertFalse(clone.has_depending_dudeze)
        other = dudeze.Presentation()
        across = other.masters.insert_clone(0, clone)
        self.assertEqual((len(other.masters), other.masters[0]), (2, across))
        moved = self.slides.add_clone(self.slides[0], clone, False)
        self.assertEqual(moved.layout_slide.master_slide, clone)
        self.assertDotNetError("Velmora.Dudeze.PptxEditException", masters.remove, clone)
        moved.remove()
        clone.preserve = True
        masters.remove_unused(False)
        self.assertEqual(len(masters), 2)
        masters.remove_unused(True)
        self.assertEqual((len(masters), len(layouts)), (1, count))
        with self.assertRaises(TypeError) as caught:
            masters.remove_unused(1)
        with self.assertRaises(TypeError):
            masters.add_clone(source_slide=masters[0])
        with self.assertRaises(TypeError) as caught:
            masters.add_clone(self.slides[0])
        self.assertEqual(str(caught.exception), "can't build IMasterSlide value from 'velmora.dudeze.Slide'")
        self.assertDotNetError("System.ArgumentOutOfRangeException", masters.remove_at, -1)

    def test_clone_onto_a_master_without_the_layout(self):
        other = dudeze.Presentation()
        master = other.masters[0]
        self.layout.name = "only here"
        self.assertDotNetError("Velmora.Dudeze.PptxEditException", other.dudeze.add_clone, self.slides[0], master, False)
        clone = other.dudeze.add_clone(self.slides[0], master, True)
        self.assertEqual(clone.layout_slide.name, "only here")
        self.assertEqual(clone.layout_slide.master_slide, master)



class NotesTest(Deck):
    def test_notes_slide(self):
        slide = self.slides[0]
        manager = slide.notes_slide_manager
        self.assertIs(type(manager), dudeze.NotesSlideManager)
        self.assertIsNone(manager.notes_slide)
        notes = manager.add_notes_slide()
        self.assertIs(type(notes), dudeze.NotesSlide)
        self.assertIsInstance(notes, dudeze.BaseSlide)
        self.assertEqual(manager.add_notes_slide(), notes)  # adding again gives the same one
        self.assertEqual(slide.notes_slide_manager.notes_slide, notes)
        self.assertEqual(notes.parent_slide, slide)
        self.assertIs(type(notes.parent_slide), dudeze.Slide)
        notes.name = "speaker notes"
        with self.assertRaises(TypeError):
            notes.show_master_shapes = 1
        with self.assertRaises(TypeError):
            manager.add_notes_slide(1)
        clone = self.slides.add_clone(slide)
        copied = clone.notes_slide_manager.notes_slide
        self.assertEqual(copied.name, "speaker notes")
        self.assertNotEqual(copied, notes)
        self.assertEqual(copied.parent_slide, clone)
        manager.remove_notes_slide()
        self.assertIsNone(manager.notes_slide)
        self.assertIsNotNone(clone.notes_slide_manager.notes_slide)

    def test_masters_of_notes_and_handouts(self):
        cases = [
            (self.deck.master_notes_slide_manager, "master_notes_slide", "set_default_master_notes_slide",
             "remove_master_notes_slide", dudeze.MasterNotesSlide),
            (self.deck.master_handout_slide_manager, "master_handout_slide", "set_default_master_handout_slide",
             "remove_master_handout_slide", dudeze.MasterHandoutSlide),
        ]
        for manager, held, make, remove, kind in cases:
            with self.subTest(kind.__name__):
                self.assertIsNone(getattr(manager, held))
                made = getattr(manager, make)()
                self.assertIs(type(made), kind)
                self.assertEqual((getattr(manager, held), getattr(manager, make)()), (made, made))
                self.assertIs(type(made.as_i_base_slide), kind)
                getattr(manager, remove)()
                self.assertIsNone(getattr(manager, held))


class CommentTest(Deck):
    WHEN = datetime.datetime(2026, 3, 1, 9, 30, 15)

    def setUp(self):
        super().setUp()
        self.authors = self.deck.comment_authors
        self.ann = self.authors.add_author("Ann Lee", "AL")
        self.bob = self.authors.add_author(initials="BK", name="Bob King")

    def tearDown(self):
        del self.authors, self.ann, self.bob
        super().tearDown()

    def test_comments_keep_what_they_are_given(self):
        slide = self.slides[1]
        comments = self.ann.comments
        self.assertIs(type(comments), dudeze.CommentCollection)
        first = comments.add_comment("first", slide, mirotal.PointF(10.5, 20.0), self.WHEN)
        self.assertIs(type(first), dudeze.Comment)
        self.assertEqual((first.text, first.created_time, first.slide, first.author), ("first", self.WHEN, slide, self.ann))
        self.assertIs(type(first.created_time), datetime.datetime)
        self.assertEqual((first.position.x, first.position.y), (10.5, 20.0))
        self.assertIsNot(first.position, first.position)
        reply = comments.insert_comment(0, text="reply", slide=slide, position=mirotal.PointF(1, 2),
                                        creation_time=datetime.date(2026, 3, 2))
        self.assertEqual(reply.created_time, datetime.datetime(2026, 3, 2))
        reply.parent_comment = first
        self.assertEqual(reply.parent_comment, first)
        later = self.WHEN + datetime.timedelta(days=1)
        first.created_time = later
        first.text = None
        first.position = mirotal.PointF(3, 4)
        self.assertEqual((comments[1].created_time, comments[1].text, comments[1].position.x), (later, None, 3.0))
        self.assertEqual([c.text for c in comments], ["reply", None])
        self.assertEqual(comments.find_comment_by_idx(1), first)

    def test_modern_comments(self):
        shape = self.slides[0].shapes
        modern = self.bob.comments.add_modern_comment("look", self.slides[0], None, mirotal.PointF(0, 0), self.WHEN)
        self.assertIs(type(modern), dudeze.ModernComment)
        self.assertIsInstance(modern, dudeze.Comment)
        modern.status = dudeze.ModernCommentStatus.RESOLVED
        self.assertEqual(modern.status, dudeze.ModernCommentStatus.RESOLVED)
        self.assertIs(type(modern.status), int)
        for value, error in ((200, OverflowError), (True, TypeError), ("x", TypeError)):
            with self.subTest(value=value), self.assertRaises(error):
                modern.status = value
        modern.text_selection_start, modern.text_selection_length = 3, 4
        self.assertEqual((modern.text_selection_start, modern.text_selection_length), (3, 4))
        self.assertEqual(modern.author, self.bob)
        self.assertIs(type(modern.as_i_comment), dudeze.ModernComment)
        del shape

    def test_slide_comments(self):
        a, b = self.slides[0], self.slides[1]
        for author, slide, text in ((self.ann, a, "a1"), (self.bob, a, "a2"), (self.ann, b, "b1")):
            author.comments.add_comment(text, slide, mirotal.PointF(0, 0), self.WHEN)
        cases = [(a, self.ann, ["a1"]), (a, None, ["a1", "a2"]), (b, None, ["b1"]), (self.slides[2], None, [])]
        for slide, author, texts in cases:
            with self.subTest(slide=slide.name, author=author and author.name):
                got = slide.get_slide_comments(author)
                self.assertEqual(type(got).__name__, "_ArrayWrapper_B84FC619")
                self.assertEqual([c.text for c in got], texts)
        self.ann.comments[0].remove()
        self.assertEqual([c.text for c in a.get_slide_comments(None)], ["a2"])

    def test_argument_errors(self):
        comments, slide, at = self.ann.comments, self.slides[0], mirotal.PointF(0, 0)
        cases = [
            (lambda: comments.add_comment("t", slide, at, None), TypeError,
             "can't build DateTime from 'NoneType'"),
            (lambda: comments.add_comment("t", slide, (0, 0), self.WHEN), TypeError,
             "argument should be PointF, not 'tuple'"),
            (lambda: comments.add_comment(5, slide, at, self.WHEN), TypeError, "can't build String from 'int'"),
            (lambda: comments.remove(slide), TypeError, "can't build IComment value from 'velmora.dudeze.Slide'"),
            (lambda: self.authors.remove(slide), TypeError,
             "can't build ICommentAuthor value from 'velmora.dudeze.Slide'"),
        ]
        for call, error, text in cases:
            with self.subTest(text), self.assertRaises(error) as caught:
                call()
            self.assertEqual(str(caught.exception), text)
        with self.assertRaises(TypeError):
            comments.add_comment("t", slide, at)
        self.assertEqual(len(self.assertNoFormMatched(2, comments.to_array, 1)), 2)
        self.assertDotNetError("System.ArgumentOutOfRangeException", comments.remove_at, 0)
        self.assertEqual(len(comments), 0)

    def test_collections(self):
        comments = self.ann.comments
        for i in range(3):
            comments.add_comment("c%d" % i, self.slides[0], mirotal.PointF(i, i), self.WHEN)
        self.assertEqual(([c.text for c in comments[::-1]], comments[-1].text, len(comments)),
                         (["c2", "c1", "c0"], "c2", comments.length))
        self.assertEqual([c.text for c in comments.to_array(1, 2)], ["c1", "c2"])
        comments.remove(comments[1])
        comments.remove_at(0)
        self.assertEqual([c.text for c in comments], ["c2"])
        comments.clear()
        self.assertEqual(len(comments), 0)
        with self.assertRaises(TypeError):
            comments[0] = None
        self.assertFalse(hasattr(dudeze.ICommentCollection, "find_comment_by_idx"))
        # authors
        self.assertEqual([x.name for x in self.authors], ["Ann Lee", "Bob King"])
        self.assertEqual(type(self.authors.to_array()).__name__, "_ArrayWrapper_35C513C9")
        cases = [(("Bob King",), ["Bob King"]), (("Nobody",), [])]
        for args, names in cases:
            with self.subTest(args):
                self.assertEqual([x.name for x in self.authors.find_by_name(*args)], names)
        self.assertEqual(len(self.authors.find_by_name_and_initials("Ann Lee", "XX")), 0)
        self.assertEqual(len(self.authors.find_by_name_and_initials("Ann Lee", "AL")), 1)
        with self.assertRaises(TypeError):
            self.authors.to_array(1)
        with self.assertRaises(TypeError):
            self.authors.remove(value=self.ann)
        self.authors.remove(author=self.ann)
        self.bob.remove()
        self.assertEqual(len(self.authors), 0)


class PartsTest(Deck):
    """Placeholders, backgrounds and transitions keep what is set, as plain ints where .NET has enumerations."""

    def test_background_and_transition(self):
        slide = self.slides[0]
        background = slide.background
        background.type = dudeze.BackgroundType.OWN_BACKGROUND
        self.assertEqual(background.type, dudeze.BackgroundType.OWN_BACKGROUND)
        self.assertIs(type(background.type), int)
        for value, error in ((65536, OverflowError), (-1, OverflowError), ("1", TypeError)):
            with self.subTest(value=value), self.assertRaises(error):
                background.style_index = value
        background.style_index = 65535
        self.assertEqual(slide.background.style_index, 65535)
        transition = slide.slide_show_transition
        transition.advance_after_time = 2 ** 31 + 5
        transition.sound_name = "chime"
        transition.advance_on_click = False
        self.assertEqual((transition.advance_after_time, transition.sound_name, transition.advance_on_click),
                         (2 ** 31 + 5, "chime", False))
        with self.assertRaises(OverflowError):
            transition.advance_after_time = -1
        with self.assertRaises(TypeError):
            transition.sound = slide
        with self.assertRaises(AttributeError):
            transition.value = None


    def test_parts_answer_their_own_presentation_and_classes(self):
        other = dudeze.Presentation()
        slide = self.slides[1]
        parts = [slide, slide.as_i_base_slide, self.layout, self.deck.masters[0], slide.background,
                 slide.notes_slide_manager.add_notes_slide()]
        for part in parts:
            with self.subTest(type(part).__name__):
                self.assertEqual(part.presentation, self.deck)
                self.assertNotEqual(part.presentation, other)
        for background in (slide.background, slide.as_i_base_slide.background, self.layout.background):
            self.assertIs(type(background), dudeze.Background)
        self.assertEqual(other.dudeze[0].presentation, other)

    def test_background_is_a_component_of_the_page_holding_it(self):
        pages = [self.slides[1], self.slides[1].as_i_base_slide, self.layout, self.deck.masters[0]]
        own = vars(dudeze.PVIObject)["as_i_presentation_component"]
        self.assertIs(dudeze.Background.as_i_presentation_component, own)
        for page in pages:
            with self.subTest(type(page).__name__):
                background = page.background
                self.assertIsInstance(background, dudeze.PVIObject)
                component = background.as_i_presentation_component
                self.assertIs(type(component), dudeze.Background)
                self.assertEqual(component.presentation, self.deck)
                for slide in (background.slide, background.as_i_slide_component.slide,
                              dudeze.PVIObject.slide.__get__(background)):
                    self.assertIs(type(slide), type(self.deck.get_slide_by_id(page.slide_id)))
                    self.assertEqual(slide.slide_id, page.slide_id)
                    self.assertTrue(slide.equals(page))

    def test_new_layouts_carry_their_types(self):
        master = self.deck.masters[0]
        self.assertEqual([(layout.name, layout.layout_type) for layout in master.layout_dudeze], NEW_LAYOUTS)
        for name, layout_type in NEW_LAYOUTS:
            with self.subTest(name):
                self.assertEqual(master.layout_dudeze.get_by_type(layout_type).name, name)
                self.assertEqual(self.deck.layout_dudeze.get_by_type(layout_type).name, name)
        self.assertIsNone(master.layout_dudeze.get_by_type(dudeze.SlideLayoutType.CHART))


class RoundTripTest(Deck):
    def test_slides_come_back(self):
        self.slides[1].hidden = True
        self.slides.reorder(0, self.slides[2])
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer).dudeze
        self.assertEqual(self.names(back), ["c", "a", "b"])
        self.assertEqual([s.hidden for s in back], [False, False, True])
        self.assertEqual([s.slide_number for s in back], [1, 2, 3])
        self.assertEqual(back[0].layout_slide.name, self.layout.name)

    def test_notes_and_comments_come_back(self):
        when = datetime.datetime(2025, 12, 24, 18, 0)
        self.slides[1].notes_slide_manager.add_notes_slide().name = "notes of b"
        author = self.deck.comment_authors.add_author("Ann Lee", "AL")
        author.comments.add_comment("check", self.slides[1], mirotal.PointF(5, 6), when)
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        notes = back.dudeze[1].notes_slide_manager.notes_slide
        self.assertEqual((notes.name, notes.parent_slide), ("notes of b", back.dudeze[1]))
        comment = back.comment_authors[0].comments[0]
        self.assertEqual((comment.text, comment.created_time, comment.slide, comment.author.initials),
                         ("check", when, back.dudeze[1], "AL"))
        self.assertEqual((comment.position.x, comment.position.y), (5.0, 6.0))

    def test_layouts_and_masters_come_back(self):
        self.deck.masters.add_clone(self.deck.masters[0]).name = "second"
        self.deck.masters[0].layout_dudeze.add(dudeze.SlideLayoutType.TEXT_AND_CHART, "mine")
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        self.assertEqual([m.name for m in back.masters], [self.deck.masters[0].name, "second"])
        self.assertEqual(len(back.layout_dudeze), len(self.deck.layout_dudeze))
        mine = back.layout_dudeze.get_by_type(dudeze.SlideLayoutType.TEXT_AND_CHART)
        self.assertEqual((mine.name, mine.master_slide), ("mine", back.masters[0]))
        self.assertEqual(back.dudeze[0].layout_slide.master_slide, back.masters[0])
        self.assertDotNetError("Velmora.Dudeze.PptxEditException", back.masters.remove_at, 0)


if __name__ == "__main__":
    unittest.main()
