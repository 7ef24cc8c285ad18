"""The SVG, HTML, XAML, web, import, low-code and warning types: member
tables and binding orders, option values kept and refused, constructor
overloads, the HTML formatter factories and controllers, and the low-code
operations on a deck."""
import io
import os
import re
import tempfile
import unittest
import zipfile

import velmora_support

standin = velmora_support.standin()  # journals the hosts' binding from here on

from export_web_tables import ASSEMBLY, KEPT, REFUSED, RESOLVED, TYPES  # noqa: E402
from dudeze_generic_support import same_object_as  # noqa: E402
from velmora import dudeze  # noqa: E402

ex = dudeze.export
lowcode = dudeze.lowcode
resolvers = getattr(dudeze, "import")


def namespace(path):
    module = dudeze
    for part in path.split("."):
        module = getattr(module, part)
    return module


def members_of(t):
    """The type's own methods and properties, each in table order."""
    own = vars(t)
    methods = [k for k, v in own.items()
               if type(v).__name__ in ("method_descriptor", "staticmethod", "builtin_function_or_method",
                                       "classmethod_descriptor") and not k.startswith("__")]
    properties = [k for k, v in own.items() if type(v).__name__ == "getset_descriptor" and not k.startswith("__")]
    return methods, properties


def bound(shim):
    return [e[3] for e in standin.journal() if e[:3] == ["coreclr_create_delegate", ASSEMBLY, shim]]


def shim_of(t):
    return t._velmora_shim if hasattr(t, "_velmora_shim") else None


class Case(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    pass


class MemberTablesTest(Case):

    def test_own_members_in_table_order(self):
        for (path, name), (methods, properties, _) in TYPES.items():
            with self.subTest(type=name):
                t = getattr(namespace(path), name)
                got_methods, got_properties = members_of(t)
                self.assertEqual(got_methods, methods)
                # statics are getset descriptors of their own kind: compare the table's rows only
                self.assertEqual([p for p in got_properties if p in properties], properties)

    def test_hosts_bind_their_delegates_in_order(self):
        for (path, name), (_, _, delegates) in TYPES.items():
            with self.subTest(type=name):
                t = getattr(namespace(path), name)
                try:
                    t()
                except (TypeError, RuntimeError):
                    pass
                journal = [e for e in standin.journal() if e[:2] == ["coreclr_create_delegate", ASSEMBLY]]
                shims = {e[2] for e in journal if e[3] == delegates[0]}
                self.assertTrue(shims, "no host bound %s" % delegates[0])
                self.assertIn(delegates, [bound(s) for s in shims])

    def test_interfaces_and_static_classes_are_not_constructible(self):
        for (path, name) in TYPES:
            t = getattr(namespace(path), name)
            if not name.startswith("I") and path != "lowcode" and name not in (
                    "SvgShape", "SvgTSpan", "HtmlFormatter", "HtmlGenerator", "Output", "OutputFile"):
                continue
            with self.subTest(type=name):
                with self.assertRaises(TypeError) as caught:
                    t()
                self.assertEqual(str(caught.exception), "type has no available constructor")


class OptionValuesTest(Case):

    def test_values_are_kept(self):
        for path, name, prop, values in KEPT:
            options = getattr(namespace(path), name)()
            for value in values:
                with self.subTest(type=name, property=prop, value=value):
                    setattr(options, prop, value)
                    self.assertEqual(getattr(options, prop), value)
                    self.assertIs(type(getattr(options, prop)), type(value))

    def test_refused_values_leave_the_option_unchanged(self):
        for path, name, prop, value, error, message in REFUSED:
            with self.subTest(type=name, property=prop, value=value):
                options = getattr(namespace(path), name)()
                before = getattr(options, prop)
                with self.assertRaises(error) as caught:
                    setattr(options, prop, value)
                if message:
                    self.assertEqual(str(caught.exception), message)
                after = getattr(options, prop)
                if isinstance(before, (bool, int, str)) or before is None:
                    self.assertEqual(after, before)

    def test_interface_properties_take_none(self):
        for options, prop in ((ex.SVGOptions(), "shape_formatting_controller"), (ex.HtmlOptions(), "html_formatter"),
                              (ex.TextToHtmlConversionOptions(), "link_embed_controller"),
                              (ex.xaml.XamlOptions(), "output_saver"),
                              (ex.web.WebDocumentOptions(), "template_engine")):
            with self.subTest(type=type(options).__name__):
                setattr(options, prop, None)
                self.assertIsNone(getattr(options, prop))

    def test_what_a_caller_supplies_is_none_until_set(self):
        def controller():
            return ex.VideoPlayerHtmlController("p", "movie.mp4", "u")

        rows = [
            (ex.SVGOptions, ex.ISVGOptions, "shape_formatting_controller", controller),
            (ex.HtmlOptions, ex.IHtmlOptions, "html_formatter",
             lambda: ex.HtmlFormatter.create_document_formatter("p {}", True)),
            (ex.HtmlOptions, ex.IHtmlOptions, "slide_image_format", lambda: ex.SlideImageFormat.svg(ex.SVGOptions())),
            (ex.TextToHtmlConversionOptions, ex.ITextToHtmlConversionOptions, "link_embed_controller", controller),
            (ex.xaml.XamlOptions, ex.xaml.IXamlOptions, "output_saver", None),
            (ex.web.WebDocumentOptions, None, "output_saver", None),
        ]
        for cls, interface, prop, make in rows:
            with self.subTest(type=cls.__name__, property=prop):
                options = cls()
                views = [options] + ([same_object_as(interface, options)] if interface else [])
                for view in views:
                    self.assertIsNone(getattr(view, prop))
                if make:
                    value = make()
                    setattr(options, prop, value)
                    for view in views:
                        self.assertEqual(getattr(view, prop), value)
                    setattr(views[-1], prop, None)
                    self.assertIsNone(getattr(options, prop))
                    del value
                del options, views, view

    def test_as_i_save_options_is_typed_most_derived(self):
        for options in (ex.SVGOptions(), ex.HtmlOptions(), ex.Html5Options(), ex.xaml.XamlOptions()):
            with self.subTest(type=type(options).__name__):
                self.assertIs(type(options.as_i_save_options), type(options))

    def test_a_formatter_set_is_read_back(self):
        options = ex.HtmlOptions()
        options.html_formatter = ex.HtmlFormatter.create_document_formatter("p {}", True)
        self.assertIsInstance(options.html_formatter, (ex.HtmlFormatter, ex.IHtmlFormatter))

    def test_bases_are_the_save_options(self):
        for t in (ex.SVGOptions, ex.HtmlOptions, ex.Html5Options, ex.xaml.XamlOptions):
            with self.subTest(type=t.__name__):
                self.assertIs(t.__base__, ex.SaveOptions)


class ConstructorsTest(Case):

    def test_overloads_with_a_controller(self):
        for t in (ex.SVGOptions, ex.HtmlOptions):
            with self.subTest(type=t.__name__):
                self.assertIs(type(t()), t)
                self.assertIs(type(t(None)), t)
                self.assertIs(type(t(link_embed_controller=None)), t)
                texts = self.assertNoFormMatched(2, t, 5)
                self.assertIn("can't build ILinkEmbedController value from 'int'", texts)

    def test_single_empty_overloads_raise_the_parser_error(self):
        for t in (ex.Html5Options, ex.TextToHtmlConversionOptions, ex.xaml.XamlOptions, ex.web.Storage,
                  ex.web.WebDocumentOptions, resolvers.ExternalResourceResolver):
            with self.subTest(type=t.__name__):
                with self.assertRaises(TypeError) as caught:
                    t(1)
                self.assertNotIsInstance(caught.exception.args[0], list)

    def test_wrapping_controllers_take_another_controller(self):
        inner = ex.EmbedAllFontsHtmlController()
        for t in (ex.EmbeddedEotFontsHtmlController, ex.EmbeddedWoffFontsHtmlController, ex.ResponsiveHtmlController):
            with self.subTest(type=t.__name__):
                outer = t(controller=inner)
                self.assertIs(type(outer.as_i_html_formatting_controller), t)
                texts = self.assertNoFormMatched(2, t, object())
                self.assertEqual(texts[1], "can't build IHtmlFormattingController value from 'object'")

    def test_embed_all_fonts_takes_an_exclude_list(self):
        for args in ((), (["Arial"],), (None,), (("Arial", "Verdana"),)):
            with self.subTest(args=args):
                self.assertIs(type(ex.EmbedAllFontsHtmlController(*args)), ex.EmbedAllFontsHtmlController)
        self.assertFalse(hasattr(ex.EmbedAllFontsHtmlController(), "as_i_html_formatting_controller"))

    def test_video_player_controller(self):
        video = ex.VideoPlayerHtmlController(path="p", file_name=None, base_uri="http://x/")
        self.assertIs(type(video.as_i_link_embed_controller), ex.VideoPlayerHtmlController)
        made = ex.VideoPlayerHtmlControllerFactory().create_video_player_html_controller("p", "f", "u")
        self.assertIsInstance(made, (ex.VideoPlayerHtmlController, ex.IVideoPlayerHtmlController))
        options = ex.TextToHtmlConversionOptions()
        options.link_embed_controller = video
        self.assertIsNotNone(options.link_embed_controller)
        with self.assertRaises(TypeError):
            ex.VideoPlayerHtmlController("p", "f")


class FormattersTest(Case):

    def test_factories(self):
        for factory in (ex.HtmlFormatter.create_document_formatter, ex.HtmlFormatter.create_slide_show_formatter):
            with self.subTest(factory=factory.__name__):
                self.assertIs(type(factory("p {}", True)), ex.HtmlFormatter)
                self.assertIs(type(factory(css=None, show_slide_title=False)), ex.HtmlFormatter)
                with self.assertRaises(TypeError) as caught:
                    factory("", 1)
                self.assertEqual(str(caught.exception), "can't build bool from 'int'")
        custom = ex.HtmlFormatter.create_custom_formatter(ex.ResponsiveHtmlController())
        self.assertIs(type(custom), ex.HtmlFormatter)
        with self.assertRaises(TypeError) as caught:
            ex.HtmlFormatter.create_custom_formatter(object())
        self.assertEqual(str(caught.exception), "can't build IHtmlFormattingController value from 'object'")

    def test_controller_writes_refuse_a_python_generator(self):
        controller = ex.EmbeddedWoffFontsHtmlController()
        controller.write_slide_start(None, None)
        with self.assertRaises(TypeError) as caught:
            controller.write_slide_start(object(), None)
        self.assertEqual(str(caught.exception), "can't build IHtmlGenerator value from 'object'")

    def test_link_controller_keywords(self):
        video = ex.VideoPlayerHtmlController("p", "f", "u")
        video.save_external(id=1, entity_data=bytearray(b"ab"))
        video.save_external(1, None)
        with self.assertRaises(TypeError) as caught:
            video.save_external(1, "ab")
        self.assertEqual(str(caught.exception), "can't build byte[] from 'str'")
        self.assertIsInstance(video.get_object_storing_location(1, b"", "n", "t", recomended_extension=".x"), int)


class ResolversTest(Case):

    def test_python_objects_are_no_resolvers(self):
        class Resolver:
            def resolve_uri(self, base, relative):
                return relative

            def get_entity(self, uri):
                return None

        deck = dudeze.Presentation()
        with self.assertRaises(TypeError) as caught:
            deck.dudeze.add_from_html("<p>x</p>", Resolver(), "")
        self.assertIn("can't build IExternalResourceResolver value from 'Resolver'", str(caught.exception))

    def test_relative_uris_resolve_against_their_base(self):
        for t in (resolvers.ExternalResourceResolver, resolvers.HtmlExternalResolver):
            resolver = t()
            for base, relative, absolute in RESOLVED:
                with self.subTest(type=t.__name__, base=base, relative=relative):
                    self.assertEqual(resolver.resolve_uri(base, relative), absolute)
                    self.assertEqual(getattr(resolver, "as_i_external_resource_resolver", resolver).resolve_uri(
                        base_uri=base, relative_uri=relative), absolute)

    def test_entities_are_local_files(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "p.bin")
            with open(path, "wb") as f:
                f.write(b"\x00entity")
            for t in (resolvers.ExternalResourceResolver, resolvers.HtmlExternalResolver):
                for uri in (path, "file://" + path):
                    with self.subTest(type=t.__name__, uri=uri):
                        self.assertEqual(t().get_entity(absolute_uri=uri).read(), b"\x00entity")
            resolver = resolvers.ExternalResourceResolver()
            for uri, error in ((os.path.join(folder, "none"), "System.IO.FileNotFoundException"),
                               ("http://host/p.png", "System.NotSupportedException"),
                               (None, "System.ArgumentNullException")):
                with self.subTest(uri=uri):
                    self.assertDotNetError(error, resolver.get_entity, uri)

    def test_html_resolver_view(self):
        resolver = resolvers.HtmlExternalResolver()
        self.assertIs(type(resolver.as_i_external_resource_resolver), resolvers.HtmlExternalResolver)


class WarningsTest(Case):

    def test_python_objects_are_no_callbacks(self):
        class Callback:
            def warning(self, info):
                return 0

        options = dudeze.LoadOptions()
        with self.assertRaises(TypeError) as caught:
            options.warning_callback = Callback()
        self.assertEqual(str(caught.exception), "can't build IWarningCallback value from 'Callback'")
        options.warning_callback = None
        self.assertIsNone(options.warning_callback)


class WebDocumentTest(Case):
    """A web document's output keeps files under paths that write their bytes."""

    def test_output_files_write_what_they_were_given(self):
        import io
        from test_dudeze_render import image_of, png_of
        from velmora import mirotal
        web = ex.web
        output = web.WebDocument(web.WebDocumentOptions()).output
        picture = image_of(png_of(0xFFFF0000))
        cases = [(("notes.txt", "caf\u00e9"), lambda data: data == "caf\u00e9".encode()),
                 (("img/p.png", picture), lambda data: data == png_of(0xFFFF0000)),
                 (("img/b.png", mirotal.Bitmap(3, 2)), lambda data: data[:4] == b"\x89PNG" and data[16:24] ==
                  b"\x00\x00\x00\x03\x00\x00\x00\x02"),
                 (("fonts/f.ttf", dudeze.FontData("DejaVu Sans"), 0), lambda data: data[:4] == b"\x00\x01\x00\x00")]
        files = {}
        for args, check in cases:
            with self.subTest(path=args[0]):
                files[args[0]] = output.add(*args)
                self.assertIs(type(files[args[0]]), web.OutputFile)
                stream = io.BytesIO()
                files[args[0]].write(stream)
                self.assertTrue(check(stream.getvalue()))
        output.bind_resource(files["img/p.png"], picture)
        self.assertEqual(output.get_resource_path(picture), "img/p.png")
        output.bind_resource(output_file=files["img/b.png"], obj=picture)
        self.assertEqual(output.get_resource_path(obj=picture), "img/b.png")
        self.assertIsNone(output.get_resource_path(dudeze.FontData("Other")))
        for call, error in ((lambda: output.add("notes.txt", "again"), "System.ArgumentException"),
                            (lambda: output.add(None, "x"), "System.ArgumentNullException"),
                            (lambda: output.add("none.png", None), "System.ArgumentNullException"),
                            (lambda: output.add("f.ttf", dudeze.FontData("No Such Font Anywhere"), 0),
                             "System.ArgumentException"),
                            (lambda: output.bind_resource(None, picture), "System.ArgumentNullException"),
                            (lambda: files["notes.txt"].write(None), "System.ArgumentNullException"),
                            (lambda: web.WebDocument(None).save(), "System.InvalidOperationException")):
            with self.subTest(error=error):
                self.assertDotNetError(error, call)


class LowCodeTest(Case):

    def deck(self):
        deck = dudeze.Presentation()
        shapes = deck.dudeze[0].shapes
        shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50)
        group = shapes.add_group_shape()
        group.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 0, 0, 5, 5)
        second = deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
        second.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 1, 1, 5, 5)
        return deck

    def test_collect_lists_every_shape_as_shape(self):
        deck = self.deck()
        shapes = list(lowcode.Collect.shapes(deck))
        own = [len(slide.shapes) for slide in deck.dudeze]
        self.assertEqual(len(shapes), sum(own) + 1)  # the group's ellipse too
        self.assertEqual({type(s) for s in shapes}, {dudeze.Shape})
        self.assertFalse(hasattr(lowcode.Collect.shapes(deck), "__len__"))
        self.assertDotNetError("System.ArgumentNullException", lowcode.Collect.shapes, None)

    def test_unused_layouts_and_masters_are_removed(self):
        deck = self.deck()
        used = {deck.dudeze[0].layout_slide.slide_id, deck.dudeze[1].layout_slide.slide_id}
        lowcode.Compress.remove_unused_layout_dudeze(deck)
        self.assertEqual({l.slide_id for l in deck.layout_dudeze}, used)
        extra = deck.masters.add_clone(deck.masters[0])
        self.assertEqual(len(deck.masters), 2)
        lowcode.Compress.remove_unused_master_dudeze(deck)
        self.assertEqual(len(deck.masters), 1)
        self.assertNotEqual(deck.masters[0].slide_id, extra.slide_id)
        lowcode.Compress.compress_embedded_fonts(deck)

    def test_conversions_write_what_the_writers_make(self):
        deck = self.deck()
        pages = re.compile(rb"/Type\s*/Page[^s]")
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "in.pptx")
            deck.save(source, dudeze.export.SaveFormat.PPTX)
            out = os.path.join(folder, "out")
            cases = [(lambda: lowcode.Convert.to_pdf(source, out + ".pdf"), ".pdf"),
                     (lambda: lowcode.Convert.to_pdf(source, out + ".pdf", None), ".pdf"),
                     (lambda: lowcode.Convert.to_pdf(deck, out + ".pdf"), ".pdf"),
                     (lambda: lowcode.Convert.to_pdf(deck, out + ".pdf", dudeze.export.PdfOptions()), ".pdf"),
                     (lambda: lowcode.Convert.auto_by_extension(source, out + ".PDF"), ".PDF"),
                     (lambda: lowcode.Convert.auto_by_extension(source, out + ".tiff"), ".tiff"),
                     (lambda: lowcode.Convert.auto_by_extension(source, out + ".html"), ".html"),
                     (lambda: lowcode.Convert.auto_by_extension(source, out + ".gif"), ".gif"),
                     (lambda: lowcode.Convert.auto_by_extension(source, out + ".xps"), ".xps")]
            # the packages a save writes, by the content type of their main part
            packages = {".pptx": "presentationml.presentation.main+xml", ".PPSX": "presentationml.slideshow.main+xml",
                        ".potm": "ms-powerpoint.template.macroEnabled.main+xml"}
            cases += [((lambda e=e: lowcode.Convert.auto_by_extension(source, out + e)), e)
                      for e in list(packages) + [".ppt"]]
            for call, extension in cases:
                with self.subTest(extension=extension):
                    call()
                    with open(out + extension, "rb") as written:
                        data = written.read()
                    os.remove(out + extension)
                    if extension.lower() == ".pdf":
                        self.assertTrue(data.startswith(b"%PDF"))
                        self.assertEqual(len(pages.findall(data)), 2)
                    elif extension == ".tiff":
                        self.assertIn(data[:4], (b"II*\x00", b"MM\x00*"))
                    elif extension == ".gif":
                        self.assertEqual(data[:6], b"GIF89a")
                    elif extension in packages:
                        with zipfile.ZipFile(io.BytesIO(data)) as package:
                            self.assertIn(packages[extension].encode(), package.read("[Content_Types].xml"))
                        self.assertEqual(len(dudeze.Presentation(io.BytesIO(data)).dudeze), 2)
                    elif extension == ".ppt":  # the presentation document, as a save in PPT writes it
                        self.assertEqual(len(dudeze.Presentation(io.BytesIO(data)).dudeze), 2)
                    elif extension == ".xps":
                        with zipfile.ZipFile(io.BytesIO(data)) as package:
                            fixed_pages = [n for n in package.namelist() if n.endswith(".fpage")]
                        self.assertEqual(len(fixed_pages), 2)
                    else:
                        self.assertEqual(data.count(b"<svg"), 2)
            for call, error in ((lambda: lowcode.Convert.auto_by_extension(source, out + ".odp"),
                                 "System.NotSupportedException"),
                                (lambda: lowcode.Convert.to_pdf(os.path.join(folder, "none.pptx"), out + ".pdf"),
                                 "System.IO.FileNotFoundException"),
                                (lambda: lowcode.Convert.to_pdf(None, out + ".pdf"), "System.ArgumentNullException"),
                                (lambda: lowcode.Convert.to_pdf(deck, None), "System.ArgumentNullException")):
                with self.subTest(error=error):
                    self.assertDotNetError(error, call)
            self.assertEqual(sorted(os.listdir(folder)), ["in.pptx"])

    def test_overloads(self):
        self.assertNoFormMatched(4, lowcode.Convert.to_pdf, 1, 2)
        self.assertNoFormMatched(2, lowcode.Convert.to_svg, dudeze.Presentation())


if __name__ == "__main__":
    unittest.main()


class HtmlSaveTest(velmora_support.LiveHandlesTestCase):
    """Saving as HTML or HTML5 writes one page with each shown slide as inline SVG."""

    def test_pages_hold_the_shown_slides(self):
        import html.parser
        import io

        class Counter(html.parser.HTMLParser):
            def __init__(self):
                super().__init__()
                self.svgs, self.text = 0, []

            def handle_starttag(self, tag, attrs):
                self.svgs += tag == "svg"

            def handle_data(self, data):
                self.text.append(data)  # the slides' text is drawn as glyphs

        deck = dudeze.Presentation()
        deck.dudeze.add_empty_slide(deck.dudeze[0].layout_slide)
        deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 60).text_frame.text = "Hello"
        third = deck.dudeze.add_empty_slide(deck.dudeze[0].layout_slide)
        third.hidden = True
        for member in ("HTML", "HTML5"):
            with self.subTest(member):
                stream = io.BytesIO()
                deck.save(stream, getattr(dudeze.export.SaveFormat, member))
                page = Counter()
                page.feed(stream.getvalue().decode("utf-8"))
                self.assertEqual(page.svgs, 2)  # the hidden slide is left out
                self.assertIn("Presentation", "".join(page.text))
