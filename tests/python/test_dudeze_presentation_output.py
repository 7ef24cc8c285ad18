"""What a presentation gives out: every save form (paths, streams, save
options, chosen slide numbers, the XAML export), thumbnails of its slides as
drawing bitmaps, print jobs, and the objects it keeps for its theme, its VBA
project and its custom XML parts; each form through Presentation and through
an IPresentation wrapper of the same document."""
import ctypes
import io
import os
import unittest

import dudeze_generic_support as support
import velmora_support
from test_dudeze_presentation import TempDir
from dudeze_presentation_tables import ASSEMBLY, PRINT_FORMS, SAVE_FORMS, SHIM, THUMBNAIL_FORMS, TYPES, XAML_SAVE
from velmora import dudeze, mirotal
from velmora.mirotal import printing

standin = velmora_support.standin()
_lib = standin.lib
_lib.velmora_standin_gen_new_object.restype = ctypes.c_void_p
_lib.velmora_standin_gen_new_object.argtypes = [ctypes.c_char_p]
_lib.velmora_standin_printing_printed_pages.restype = ctypes.c_longlong
_lib.velmora_standin_printing_printed_pages.argtypes = []

SHIMS = {"Presentation": SHIM + TYPES["Presentation"][3], "IPresentation": SHIM + TYPES["IPresentation"][3]}
# SaveFormat values of exports the stand-in does not write.
EXPORTS = ("SWF",)
WHITE = 0xFFFFFFFF


def new_object(type_, dotnet_name):
    """A wrapper of `type_` over a new stand-in object of that .NET class."""
    return support.wrap(type_, _lib.velmora_standin_gen_new_object(dotnet_name.encode()))


def calls(shim, prefix):
    return [c[2] for c in standin.calls(shim) if c[0] == ASSEMBLY and c[2].startswith(prefix)]


def seen_as(name, p):
    """`p` itself, or an IPresentation wrapper of the same document."""
    return p if name == "Presentation" else support.same_object_as(dudeze.IPresentation, p)


def slide_count(p):
    return len(p.get_thumbnails(None))


class Fixture(TempDir, velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A test class with a folder of its own for the files it writes."""

    def values(self, stream):
        return {"path": self.path, "stream": stream,
                "options": new_object(dudeze.export.PptxOptions, "Velmora.Dudeze.Export.PptxOptions"),
                "xaml": new_object(dudeze.export.xaml.XamlOptions, "Velmora.Dudeze.Export.Xaml.XamlOptions"),
                "layout": new_object(dudeze.export.NotesCommentsLayoutingOptions,
                                     "Velmora.Dudeze.Export.NotesCommentsLayoutingOptions"),
                "rendering": new_object(dudeze.export.RenderingOptions, "Velmora.Dudeze.Export.RenderingOptions"),
                "size": mirotal.Size(64, 48), "settings": printing.PrinterSettings(),
                "printer": printing.PrinterSettings().printer_name}

    def arguments(self, shape, stream=None):
        return eval("(lambda *a, **k: (a, k))(%s)" % shape, {}, self.values(stream))


class SaveTest(Fixture):
    def test_forms(self):
        for name in SHIMS:
            for label, shape, *delegates in SAVE_FORMS:
                delegate = delegates[0 if name == "Presentation" else 1]
                with self.subTest(name=name, form=label):
                    p = dudeze.Presentation()
                    p.first_slide_number = 7
                    stream = io.BytesIO()
                    args, kwargs = self.arguments(shape, stream)
                    standin.journal_clear()
                    self.assertIsNone(seen_as(name, p).save(*args, **kwargs))
                    self.assertEqual(calls(SHIMS[name], "call_"), [delegate])
                    saved = io.BytesIO(stream.getvalue()) if stream.getvalue() else self.path
                    self.assertEqual(dudeze.Presentation(saved).first_slide_number, 7)

    def test_xaml_is_an_export(self):
        for name in SHIMS:
            for label, shape, *delegates in XAML_SAVE:
                with self.subTest(name=name, form=label):
                    args, kwargs = self.arguments(shape)
                    standin.journal_clear()
                    self.assertDotNetError("System.NotSupportedException",
                                           seen_as(name, dudeze.Presentation()).save, *args, **kwargs)
                    self.assertEqual(calls(SHIMS[name], "call_"), [delegates[0 if name == "Presentation" else 1]])

    def test_export_formats_are_refused(self):
        p = dudeze.Presentation()
        for member in EXPORTS:
            with self.subTest(member):
                self.assertDotNetError("System.NotSupportedException", p.save, self.path,
                                       getattr(dudeze.export.SaveFormat, member))
                self.assertDotNetError("System.NotSupportedException", p.save, io.BytesIO(), [1],
                                       getattr(dudeze.export.SaveFormat, member), None)
        self.assertFalse(os.path.exists(self.path))
        p.save(self.path, dudeze.export.SaveFormat.PPTX)
        self.assertEqual(slide_count(dudeze.Presentation(self.path)), 1)

    def test_chosen_slides(self):
        p = dudeze.Presentation()
        for numbers, count in (([1], 1), ([1, 1], 2), ((1, 1, 1), 3), ([], 0)):
            with self.subTest(numbers=numbers):
                stream = io.BytesIO()
                p.save(stream, numbers, 0)
                self.assertEqual(slide_count(dudeze.Presentation(io.BytesIO(stream.getvalue()))), count)
        self.assertEqual(slide_count(p), 1)  # the document itself keeps its slides

    def test_chosen_slides_refused(self):
        p = dudeze.Presentation()
        for numbers in ([0], [2], [1, -1]):
            with self.subTest(numbers=numbers):
                self.assertDotNetError("System.ArgumentOutOfRangeException", p.save, self.path, numbers, 0)
        self.assertFalse(os.path.exists(self.path))
        # A str is not a sequence of numbers, nor is a list of str: no form
        # matches; the (fname, dudeze, format) form says why.
        for numbers, text in (("1", "can't build Array value from 'str'"), (["1"], "can't build 'Int32' from 'str'")):
            with self.subTest(numbers=numbers):
                texts = self.assertNoFormMatched(9, p.save, self.path, numbers, 0)
                self.assertEqual(texts[5], text)

    def test_interface_lists_its_xaml_form_last(self):
        p = dudeze.Presentation()
        first = self.assertNoFormMatched(9, p.save, options=1)
        last = self.assertNoFormMatched(9, seen_as("IPresentation", p).save, options=1)
        self.assertEqual(first[4], "can't build IXamlOptions value from 'int'")
        self.assertEqual(last[8], "can't build IXamlOptions value from 'int'")

    def test_encrypted_document_keeps_its_password(self):
        p = dudeze.Presentation()
        p.protection_manager.encrypt("s3cret")
        stream = io.BytesIO()
        p.save(stream, [1, 1], 0)
        self.assertDotNetError("Velmora.Dudeze.InvalidPasswordException", dudeze.Presentation,
                               io.BytesIO(stream.getvalue()))
        options = dudeze.LoadOptions()
        options.password = "s3cret"
        self.assertEqual(slide_count(dudeze.Presentation(io.BytesIO(stream.getvalue()), options)), 2)


class ThumbnailTest(Fixture):
    def test_forms(self):
        for name in SHIMS:
            for label, shape, delegate, size in THUMBNAIL_FORMS:
                with self.subTest(name=name, form=label):
                    args, kwargs = self.arguments(shape)
                    standin.journal_clear()
                    images = seen_as(name, dudeze.Presentation()).get_thumbnails(*args, **kwargs)
                    self.assertEqual(calls(SHIMS[name], "call_"), [delegate])
                    self.assertIs(type(images), support.generic_type("_ArrayWrapper_", "DB30973A"))
                    self.assertEqual(len(images), 1)
                    image = images[0]
                    self.assertIs(type(image), mirotal.Bitmap)
                    self.assertEqual((image.width, image.height), size)
                    for x, y in ((0, 0), (size[0] - 1, size[1] - 1), (size[0] // 2, size[1] // 2)):
                        self.assertEqual(image.get_pixel(x, y).to_argb() & 0xFFFFFFFF, WHITE)

    def test_slides_and_slide_size(self):
        p = dudeze.Presentation()
        p.slide_size.set_size(400.0, 300.0, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
        images = p.get_thumbnails(None, [1, 1, 1], 0.5, 0.5)
        self.assertEqual([(i.width, i.height) for i in images], [(200, 150)] * 3)
        self.assertEqual(len(p.get_thumbnails(None, [])), 0)

    def test_refusals(self):
        p = dudeze.Presentation()
        too_large = [(None, 1e6, 1.0), (None, 6.0, 8.0), (None, mirotal.Size(4097, 4096))]
        for args in [(None, 0.0, 1.0), (None, -1.0, 1.0), (None, mirotal.Size(0, 10))] + too_large:
            with self.subTest(args=args):
                self.assertDotNetError("System.ArgumentException", p.get_thumbnails, *args)
        self.assertEqual(len(p.get_thumbnails(None, mirotal.Size(4096, 4096))), 1)
        self.assertDotNetError("System.ArgumentOutOfRangeException", p.get_thumbnails, None, [2])
        texts = self.assertNoFormMatched(12, p.get_thumbnails, 1)
        self.assertEqual(texts[0], "can't build INotesCommentsLayoutingOptions value from 'int'")
        self.assertEqual(texts[6], "can't build IRenderingOptions value from 'int'")
        texts = self.assertNoFormMatched(12, p.get_thumbnails, None, object())
        self.assertEqual(texts[4], "argument should be Size, not 'object'")


class PrintTest(Fixture):
    def test_forms(self):
        for name in SHIMS:
            for label, shape, delegate in PRINT_FORMS:
                with self.subTest(name=name, form=label):
                    args, kwargs = self.arguments(shape)
                    before = _lib.velmora_standin_printing_printed_pages()
                    standin.journal_clear()
                    self.assertIsNone(seen_as(name, dudeze.Presentation()).print(*args, **kwargs))
                    self.assertEqual(calls(SHIMS[name], "call_"), [delegate])
                    self.assertEqual(_lib.velmora_standin_printing_printed_pages() - before, 1)

    def test_unknown_printer(self):
        p = dudeze.Presentation()
        settings = printing.PrinterSettings()
        settings.printer_name = "Elsewhere"
        before = _lib.velmora_standin_printing_printed_pages()
        for args in ((settings,), ("Elsewhere",), (settings, "deck")):
            with self.subTest(args=args):
                self.assertDotNetError("System.Drawing.Printing.InvalidPrinterException", p.print, *args)
        self.assertEqual(_lib.velmora_standin_printing_printed_pages(), before)
        self.assertDotNetError("System.NullReferenceException", p.print, None)
        texts = self.assertNoFormMatched(4, p.print, 1)
        self.assertEqual(texts[2], "can't build String from 'int'")


class KeptObjectsTest(Fixture):
    def test_theme_and_vba_project(self):
        for name in SHIMS:
            with self.subTest(name):
                p = seen_as(name, dudeze.Presentation())
                self.assertIs(type(p.master_theme), dudeze.theme.MasterTheme)
                self.assertIs(type(p.vba_project), dudeze.vba.VbaProject)
                self.assertEqual(p.master_theme, p.master_theme)  # the same .NET object each time
                p.vba_project = None
                self.assertIsNone(p.vba_project)
                with self.assertRaises(TypeError) as caught:
                    p.vba_project = p.master_theme
                self.assertEqual(str(caught.exception), "can't build IVbaProject value from 'velmora.dudeze.theme.MasterTheme'")
                with self.assertRaises(AttributeError):
                    p.master_theme = None

    def test_saved_with_the_document(self):
        p = dudeze.Presentation()
        project = new_object(dudeze.vba.VbaProject, "Velmora.Dudeze.Vba.VbaProject")
        p.vba_project = project
        self.assertEqual(p.vba_project, project)
        stream = io.BytesIO()
        p.save(stream, 0)
        loaded = dudeze.Presentation(io.BytesIO(stream.getvalue()))
        self.assertIs(type(loaded.vba_project), dudeze.vba.VbaProject)
        self.assertIs(type(loaded.master_theme), dudeze.theme.MasterTheme)
        p.vba_project = None
        stream = io.BytesIO()
        p.save(stream, 0)
        stream.seek(0)
        self.assertIsNone(dudeze.Presentation(stream).vba_project)

    def test_custom_xml_parts(self):
        for name in SHIMS:
            with self.subTest(name):
                p = seen_as(name, dudeze.Presentation())
                parts = p.all_custom_xml_parts
                self.assertIs(type(parts), support.generic_type("_ArrayWrapper_", "6EFC3F25"))
                self.assertEqual(len(parts), 0)
                self.assertIsNot(p.all_custom_xml_parts, parts)


class WarningCallbackTest(Fixture):
    def test_kept_and_refused(self):
        for type_ in (dudeze.LoadOptions, dudeze.ILoadOptions):
            with self.subTest(type_.__name__):
                options = dudeze.LoadOptions()
                if type_ is dudeze.ILoadOptions:
                    options = support.same_object_as(dudeze.ILoadOptions, options)
                callback = new_object(dudeze.warnings.IWarningCallback, "Velmora.Dudeze.Warnings.IWarningCallback")
                options.warning_callback = callback
                del callback
                self.assertIsInstance(options.warning_callback, dudeze.warnings.IWarningCallback)
                self.assertEqual(options.warning_callback, options.warning_callback)
                options.warning_callback = None
                self.assertIsNone(options.warning_callback)

                class Callback(object):
                    def warning(self, info):
                        return 0

                for value in (Callback(), 1):
                    with self.assertRaises(TypeError) as caught:
                        options.warning_callback = value
                    self.assertEqual(str(caught.exception),
                                     "can't build IWarningCallback value from '%s'" % type(value).__name__)
                self.assertIsNone(options.warning_callback)

    def test_loading_with_a_callback(self):
        stream = io.BytesIO()
        dudeze.Presentation().save(stream, 0)
        options = dudeze.LoadOptions()
        options.warning_callback = new_object(dudeze.warnings.IWarningCallback,
                                              "Velmora.Dudeze.Warnings.IWarningCallback")
        self.assertEqual(slide_count(dudeze.Presentation(io.BytesIO(stream.getvalue()), options)), 1)


if __name__ == "__main__":
    unittest.main()
