"""The presentation and its document: the types' shapes and bindings, making,
saving and loading presentations (files, bytes, Python streams and
BufferStream), passwords, damaged files, the factory, load options,
interruption, the build constants, the exception classes and the stand-in's
fault injections."""
import ctypes
import datetime
import io
import os
import subprocess
import sys
import tempfile
import unittest

import sweep
import velmora_support
from dudeze_presentation_tables import (ASSEMBLY, BINDINGS, ENUMS, EXCEPTIONS, MEMBERS, PRESENTATION_CONSTRUCTORS,
                                        REGISTERED_WITHOUT_MARKERS, SHIM, TYPES)
from velmora import dudeze
from velmora.strandel import BufferStream

standin = velmora_support.standin()
_gen = standin.lib
_gen.velmora_standin_gen_set_hash.restype = ctypes.c_int
_gen.velmora_standin_gen_set_hash.argtypes = [ctypes.c_void_p, ctypes.c_int]
_gen.velmora_standin_gen_set_property_object.restype = ctypes.c_void_p
_gen.velmora_standin_gen_set_property_object.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p]

PRESENTATION_SHIM = SHIM + TYPES["Presentation"][3]


def handle_of(wrapper):
    """The .NET handle a wrapper holds (PyClrObject: header, then the handle)."""
    return ctypes.c_void_p.from_address(id(wrapper) + object.__basicsize__).value


def shim_calls(shim, method=None):
    return [c[2] for c in standin.calls(shim, method) if c[0] == ASSEMBLY]


class TempDir(object):
    def setUp(self):
        super().setUp()
        self._dir = tempfile.TemporaryDirectory()
        self.path = os.path.join(self._dir.name, "deck.vlmp")

    def tearDown(self):
        self._dir.cleanup()
        super().tearDown()


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, base, markers, shim) in TYPES.items():
            with self.subTest(name):
                absent = markers is None or name in REGISTERED_WITHOUT_MARKERS
                velmora_support.assert_wrapped_type(
                    self, getattr(dudeze, name), "velmora.dudeze." + name, getattr(dudeze, base) if base else object,
                    None if absent else [getattr(dudeze, m, None) or getattr(dudeze._tessfold._interop, m)
                                         for m in markers],
                    refuses_construction=False)  # constructors: test_no_constructor and the suites of each type

    def test_members_in_table_order(self):
        for name, (methods, properties, statics) in MEMBERS.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                velmora_support.assert_members_in_order(self, t, methods, properties)
                for static in statics:
                    self.assertIn(static, t.__dict__)

    def test_exception_classes(self):
        for name, base, shim in EXCEPTIONS:
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertIs(t.__base__, getattr(dudeze, base) if base else object)
                self.assertFalse(issubclass(t, BaseException))
                self.assertNotIn("_additional_interfaces", t.__dict__)  # as the registration rows give them
        self.assertTrue(issubclass(dudeze.PptxCorruptFileException, dudeze.OOXMLException))

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), [py for py, net in members])

    def test_no_constructor(self):
        for name in ("IPresentation", "IPresentationComponent", "PresentationInfo", "BuildVersionInfo",
                     "IPresentationFactory", "ILoadOptions", "InterruptionToken", "DudezEhowSettings",
                     "DudezEhowType", "DudezEize", "ProtectionManager", "ViewProperties"):
            with self.subTest(name), self.assertRaises(TypeError) as caught:
                getattr(dudeze, name)()
            self.assertEqual(str(caught.exception), "type has no available constructor")


class BindingTest(unittest.TestCase):
    """Every host binds its delegates under their names, in its order."""

    def test_binding_order(self):
        types = [(n, TYPES[n][3]) for n in BINDINGS if n in TYPES] + [(n, s) for n, b, s in EXCEPTIONS]
        code = ["from velmora import dudeze"]
        for name, shim in types:
            code.append("try:\n    dudeze.%s.__new__(dudeze.%s)\nexcept TypeError:\n    pass" % (name, name))
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, [SHIM + s for n, s in types])
        for name, shim in types:
            with self.subTest(name):
                self.assertEqual(bound[SHIM + shim], BINDINGS[name])


class ConstructionTest(TempDir, velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def setUp(self):
        super().setUp()
        dudeze.Presentation().save(self.path, 0)
        with open(self.path, "rb") as f:
            self.data = f.read()

    def arguments(self, shape):
        values = {"options": dudeze.LoadOptions(), "none": None, "stream": io.BytesIO(self.data), "path": self.path}
        return eval("(lambda *a, **k: (a, k))(%s)" % shape, {}, values)

    def test_overloads(self):
        for label, shape, delegate in PRESENTATION_CONSTRUCTORS:
            with self.subTest(label):
                args, kwargs = self.arguments(shape)
                standin.journal_clear()
                with dudeze.Presentation(*args, **kwargs) as p:
                    self.assertEqual(p.first_slide_number, 1)
                self.assertEqual([c for c in shim_calls(PRESENTATION_SHIM) if c.startswith("ctor_")], [delegate])

    def test_no_overload_fits(self):
        texts = self.assertNoFormMatched(6, dudeze.Presentation, 3)
        self.assertIn("can't build LoadOptions value from 'int'", texts[1])

    def test_new_presentation(self):
        p = dudeze.Presentation()
        self.assertEqual(p.source_format, dudeze.SourceFormat.PPTX)
        self.assertIs(type(p.source_format), int)
        self.assertIs(type(p.slide_show_settings), dudeze.DudezEhowSettings)
        self.assertIs(type(p.document_properties), dudeze.DocumentProperties)
        self.assertIs(type(p.protection_manager), dudeze.ProtectionManager)
        self.assertIs(type(p.slide_size), dudeze.DudezEize)
        self.assertEqual(p.presentation, p)
        self.assertIs(type(p.presentation), dudeze.Presentation)
        self.assertIs(type(p.as_i_disposable), dudeze.Presentation)

    def test_missing_and_foreign_files(self):
        self.assertDotNetError("System.IO.FileNotFoundException", dudeze.Presentation, self.path + ".none")
        self.assertDotNetError("Velmora.Dudeze.PptxCorruptFileException", dudeze.Presentation,
                               io.BytesIO(b"PK\x03\x04 a zip archive"))
        self.assertDotNetError("System.ArgumentException", dudeze.Presentation, "")

    def test_with_block_disposes(self):
        p = dudeze.Presentation()
        with p as entered:
            self.assertIs(entered, p)
        self.assertIsNotNone(handle_of(p))
        self.assertDotNetError("System.ObjectDisposedException", getattr, p, "first_slide_number")

    def test_disposed_presentation_refuses_its_members(self):
        p = dudeze.Presentation()
        slides = p.dudeze
        p.__exit__(None, None, None)
        p.__exit__(None, None, None)  # disposing again is allowed
        cases = [(getattr, (p, "dudeze")), (getattr, (p, "first_slide_number")), (setattr, (p, "first_slide_number", 2)),
                 (p.save, (os.path.join(self._dir.name, "disposed.vlmp"), 0)), (p.save, (io.BytesIO(), 0))]
        for call, args in cases:
            with self.subTest(call.__name__, args=args[1:]):
                self.assertDotNetError("System.ObjectDisposedException", call, *args)
        self.assertFalse(os.path.exists(os.path.join(self._dir.name, "disposed.vlmp")))
        self.assertEqual(p, p)
        self.assertDotNetError("System.ObjectDisposedException", len, slides)  # so do its parts

    def test_save_refuses_a_format_that_is_none(self):
        p, path = dudeze.Presentation(), os.path.join(self._dir.name, "formats.vlmp")
        for value in (12345, -2, 2 ** 31 - 1):
            with self.subTest(value):
                self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", p.save, path, value)
                self.assertFalse(os.path.exists(path))
                self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", p.save, io.BytesIO(), value)
        p.save(path, dudeze.export.SaveFormat.PPTX)
        self.assertTrue(os.path.exists(path))

    def test_first_slide_number_refuses_str(self):
        with self.assertRaises(TypeError) as caught:
            dudeze.Presentation().first_slide_number = "1"
        self.assertEqual(str(caught.exception), "can't build 'Int32' from 'str'")


class RoundTripTest(TempDir, velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def filled(self):
        p = dudeze.Presentation()
        p.first_slide_number = 5
        p.current_date_time = datetime.datetime(2024, 5, 6, 7, 8, 9, tzinfo=datetime.timezone.utc)
        props = p.document_properties
        props.title = "Quarterly"
        props.author = "Ada"
        props.revision_number = 3
        props.total_editing_time = datetime.timedelta(minutes=90)
        props.set_custom_property_value("approved", True)
        props.set_custom_property_value("pages", 12)
        props.set_custom_property_value("owner", "ops")
        props.set_custom_property_value("ratio", 2.5)
        view = p.view_properties
        view.last_view = dudeze.ViewType.NOTES_VIEW
        view.normal_view_properties.restored_left.dimension_size = 0.25
        show = p.slide_show_settings
        show.loop = True
        show.dudeze.end = 9
        p.slide_size.orientation = dudeze.SlideOrientation.PORTRAIT
        return p

    def check(self, p):
        self.assertEqual(p.first_slide_number, 5)
        self.assertEqual(p.current_date_time, datetime.datetime(2024, 5, 6, 7, 8, 9, tzinfo=datetime.timezone.utc))
        props = p.document_properties
        self.assertEqual((props.title, props.author, props.revision_number), ("Quarterly", "Ada", 3))
        self.assertEqual(props.total_editing_time, datetime.timedelta(minutes=90))
        self.assertEqual([props.get_custom_property_name(i) for i in range(props.count_of_custom_properties)],
                         ["approved", "pages", "owner", "ratio"])
        value = []
        props.get_custom_property_value("approved", value)
        self.assertEqual(value, [True])
        value = [0]
        props.get_custom_property_value("pages", value)
        self.assertEqual(value, [12])
        value = [""]
        props.get_custom_property_value("owner", value)
        self.assertEqual(value, ["ops"])
        self.assertEqual(p.view_properties.last_view, dudeze.ViewType.NOTES_VIEW)
        self.assertEqual(p.view_properties.normal_view_properties.restored_left.dimension_size, 0.25)
        self.assertTrue(p.slide_show_settings.loop)
        self.assertEqual(p.slide_show_settings.dudeze.end, 9)
        self.assertEqual(p.slide_size.orientation, dudeze.SlideOrientation.PORTRAIT)

    def test_through_each_carrier(self):
        def through_file(p):
            p.save(self.path, 0)
            return dudeze.Presentation(self.path)

        def through_bytes(p):
            stream = io.BytesIO()
            p.save(stream, 0)
            return dudeze.PresentationFactory.instance.read_presentation(stream.getvalue())

        def through_bytesio(p):
            stream = io.BytesIO()
            p.save(stream=stream, format=0)
            stream.seek(0)
            return dudeze.Presentation(stream)

        def through_buffer_stream(p):
            stream = BufferStream()
            p.save(stream, 0)
            stream.seek(0)
            return dudeze.PresentationFactory().read_presentation(stream)

        for carry in (through_file, through_bytes, through_bytesio, through_buffer_stream):
            with self.subTest(carry.__name__):
                loaded = carry(self.filled())
                self.assertIs(type(loaded), dudeze.Presentation)
                self.check(loaded)

    def test_save_through_interface(self):
        p = dudeze.PresentationFactory.instance.create_presentation()
        stream = io.BytesIO()
        p.as_i_presentation_component.presentation.save(stream, 0)
        self.assertEqual(dudeze.Presentation(io.BytesIO(stream.getvalue())).first_slide_number, 1)

    def test_shared_objects_stay_shared(self):
        # A new document's layouts belong to its master and to its layout
        # collection at once: saved again after a load, the file is the same
        # (a layout copied on loading would be written twice).
        stream = io.BytesIO()
        self.filled().save(stream, 0)
        loaded = dudeze.Presentation(io.BytesIO(stream.getvalue()))
        again = io.BytesIO()
        loaded.save(again, 0)
        self.assertEqual(again.getvalue(), stream.getvalue())

    def test_save_errors(self):
        p = dudeze.Presentation()
        self.assertDotNetError("System.ArgumentNullException", p.save, None, 0)
        self.assertDotNetError("System.IO.IOException", p.save, os.path.join(self.path, "no", "such"), 0)
        self.assertNoFormMatched(9, p.save, 1, 0)
        with self.assertRaises(ValueError):
            closed = io.BytesIO()
            closed.close()
            p.save(closed, 0)


class DamageTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Truncated and corrupted files are refused with a .NET exception, never a crash:
    every length and offset of the file's head, and a seeded sample of the rest
    (sweep.py; VELMORA_SWEEP=full takes every one)."""

    HEAD = 64
    SAMPLE = 40

    REFUSALS = ("Velmora.Dudeze.PptxCorruptFileException", "Velmora.Dudeze.PptxUnsupportedFormatException",
                "Velmora.Dudeze.InvalidPasswordException")

    def document(self, password=None):
        p = dudeze.Presentation()
        p.document_properties.title = "t" * 40
        if password:
            p.protection_manager.encrypt(password)
        stream = io.BytesIO()
        p.save(stream, 0)
        return stream.getvalue()

    def refused(self, data, options=None):
        with self.assertRaises(RuntimeError) as caught:
            if options is None:
                dudeze.PresentationFactory.instance.read_presentation(data)
            else:
                dudeze.PresentationFactory.instance.read_presentation(data, options)
        self.assertTrue(str(caught.exception).startswith(tuple("Proxy error(%s)" % r for r in self.REFUSALS)),
                        str(caught.exception))

    def test_truncated(self):
        data = self.document()
        sweep.announce("truncated documents")
        for size in sweep.sample(0, len(data), self.SAMPLE, salt="truncated", head=self.HEAD):
            with self.subTest(size=size):
                self.refused(data[:size])

    def test_corrupted(self):
        for password in (None, "s3cret"):
            data = self.document(password)
            options = dudeze.LoadOptions()
            options.password = password
            sweep.announce("corrupted documents")
            for offset in sweep.sample(0, len(data), self.SAMPLE, salt="corrupted %s" % password,
                                       head=self.HEAD):
                with self.subTest(password=password, offset=offset):
                    damaged = bytearray(data)
                    damaged[offset] ^= 0x5A
                    self.refused(bytes(damaged), options)

    def test_other_versions(self):
        data = bytearray(self.document())
        data[8] = 2
        text = self.assertDotNetError("Velmora.Dudeze.PptxUnsupportedFormatException",
                                      dudeze.PresentationFactory.instance.read_presentation, bytes(data))
        self.assertIn("version 2", text)


class PasswordTest(TempDir, velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    PASSWORD = "correct horse"

    def setUp(self):
        super().setUp()
        p = dudeze.Presentation()
        p.document_properties.title = "Secret plans"
        p.protection_manager.encrypt(self.PASSWORD)
        self.assertTrue(p.protection_manager.is_encrypted)
        standin.journal_clear()
        p.save(self.path, 0)
        with open(self.path, "rb") as f:
            self.data = f.read()

    def options(self, password):
        options = dudeze.LoadOptions()
        options.password = password
        return options

    def test_needs_its_password(self):
        for password, error in ((None, "a password is needed"), ("wrong", "Invalid password.")):
            with self.subTest(password=password):
                text = self.assertDotNetError("Velmora.Dudeze.InvalidPasswordException", dudeze.Presentation,
                                              self.path, self.options(password))
                self.assertIn(error, text)
        loaded = dudeze.Presentation(self.path, self.options(self.PASSWORD))
        self.assertEqual(loaded.document_properties.title, "Secret plans")
        self.assertTrue(loaded.protection_manager.is_encrypted)

    def test_file_holds_no_secret(self):
        for secret in (self.PASSWORD.encode(), self.PASSWORD.encode("utf-16-le"), b"Secret plans",
                       "Secret plans".encode("utf-16-le")):
            self.assertNotIn(secret, self.data)

    def test_never_journaled_nor_in_errors(self):
        standin.journal_clear()
        dudeze.Presentation(self.path, self.options(self.PASSWORD))
        with self.assertRaises(RuntimeError) as caught:
            dudeze.Presentation(self.path, self.options(self.PASSWORD + "!"))
        self.assertNotIn(self.PASSWORD, str(caught.exception))
        self.assertFalse([e for e in standin.journal() if any(self.PASSWORD in field for field in e)])

    def test_information(self):
        info = dudeze.PresentationFactory.instance.get_presentation_info(self.path)
        self.assertIs(type(info), dudeze.PresentationInfo)
        self.assertTrue(info.is_encrypted)
        self.assertTrue(info.is_password_protected)
        self.assertIs(info.check_password(self.PASSWORD), True)
        self.assertIs(info.check_password("nope"), False)
        self.assertDotNetError("Velmora.Dudeze.InvalidPasswordException", info.read_document_properties)

    def test_removed_encryption(self):
        p = dudeze.Presentation(self.path, self.options(self.PASSWORD))
        p.protection_manager.remove_encryption()
        stream = io.BytesIO()
        p.save(stream, 0)
        self.assertEqual(dudeze.Presentation(io.BytesIO(stream.getvalue())).document_properties.title, "Secret plans")


class FactoryTest(TempDir, velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    FACTORY_SHIM = SHIM + TYPES["PresentationFactory"][3]

    def setUp(self):
        super().setUp()
        p = dudeze.Presentation()
        p.document_properties.author = "Grace"
        p.save(self.path, 0)
        with open(self.path, "rb") as f:
            self.data = f.read()

    def test_instance(self):
        a, b = dudeze.PresentationFactory.instance, dudeze.PresentationFactory().instance
        self.assertIs(type(a), dudeze.PresentationFactory)
        self.assertIsNot(a, b)
        self.assertEqual(a, b)
        with self.assertRaises(TypeError):
            dudeze.PresentationFactory(1)

    def test_read_forms(self):
        factory = dudeze.PresentationFactory.instance
        cases = [
            ((self.data,), "call_000_ReadPresentation"),
            ((bytearray(self.data), dudeze.LoadOptions()), "call_001_ReadPresentation"),
            ((io.BytesIO(self.data),), "call_002_ReadPresentation"),
            ((io.BytesIO(self.data), dudeze.LoadOptions()), "call_003_ReadPresentation"),
            ((self.path,), "call_004_ReadPresentation"),
            ((self.path, dudeze.LoadOptions()), "call_005_ReadPresentation"),
        ]
        for args, delegate in cases:
            with self.subTest(delegate):
                standin.journal_clear()
                p = factory.read_presentation(*args)
                self.assertIs(type(p), dudeze.Presentation)
                self.assertEqual(p.document_properties.author, "Grace")
                self.assertEqual(shim_calls(self.FACTORY_SHIM, delegate), [delegate])

    def test_refuses_other_bytes(self):
        factory = dudeze.PresentationFactory.instance
        for data in (b"", b"not a presentation", b"%PDF-1.7", b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"):
            with self.subTest(data=data):
                self.assertDotNetError("Velmora.Dudeze.PptxUnsupportedFormatException", factory.read_presentation,
                                       data)
                info = factory.get_presentation_info(io.BytesIO(data))
                self.assertEqual(info.load_format, dudeze.LoadFormat.UNKNOWN)
        self.assertDotNetError("System.ArgumentNullException", factory.read_presentation, None)

    def test_information(self):
        factory = dudeze.PresentationFactory.instance
        info = factory.get_presentation_info(io.BytesIO(self.data))
        self.assertEqual((info.is_encrypted, info.is_password_protected), (False, False))
        self.assertEqual(info.load_format, dudeze.LoadFormat.PPTX)
        self.assertIs(type(info.is_write_protected), int)
        self.assertEqual(info.is_write_protected, dudeze.NullableBool.FALSE)
        props = info.read_document_properties()
        self.assertIs(type(props), dudeze.DocumentProperties)
        self.assertEqual(props.author, "Grace")
        props.author = "Hopper"
        info.update_document_properties(props)
        copy = BufferStream()
        info.write_binded_presentation(copy)
        self.assertEqual(factory.read_presentation(copy.getvalue()).document_properties.author, "Hopper")
        info.write_binded_presentation(self.path)
        self.assertEqual(dudeze.Presentation(self.path).document_properties.author, "Hopper")

    def test_write_protection(self):
        p = dudeze.Presentation()
        p.protection_manager.set_write_protection("pen")
        stream = io.BytesIO()
        p.save(stream, 0)
        info = dudeze.PresentationFactory.instance.get_presentation_info(io.BytesIO(stream.getvalue()))
        self.assertEqual(info.is_write_protected, dudeze.NullableBool.TRUE)
        self.assertIs(info.check_write_protection("pen"), True)
        self.assertIs(info.check_write_protection("ink"), False)
        encrypted = PasswordTest.PASSWORD
        p.protection_manager.encrypt(encrypted)
        sealed = io.BytesIO()
        p.save(sealed, 0)
        info = dudeze.PresentationFactory.instance.get_presentation_info(io.BytesIO(sealed.getvalue()))
        self.assertEqual(info.is_write_protected, dudeze.NullableBool.NOT_DEFINED)

    def test_text_and_creation(self):
        factory = dudeze.PresentationFactory.instance
        self.assertIsNotNone(factory.get_presentation_text(self.path, 0))
        self.assertIsNotNone(factory.get_presentation_text(io.BytesIO(self.data), 0, dudeze.LoadOptions()))
        self.assertDotNetError("Velmora.Dudeze.PptxUnsupportedFormatException", factory.get_presentation_text,
                               io.BytesIO(b"junk"), 0)
        self.assertIs(type(factory.create_presentation()), dudeze.Presentation)
        self.assertIs(type(factory.create_presentation(dudeze.LoadOptions())), dudeze.Presentation)
        self.assertNoFormMatched(6, factory.read_presentation, 1)


class InterruptionTest(TempDir, velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_interrupted_load_raises(self):
        dudeze.Presentation().save(self.path, 0)
        source = dudeze.InterruptionTokenSource()
        options = dudeze.LoadOptions()
        options.interruption_token = source.token
        self.assertIs(type(options.interruption_token), dudeze.InterruptionToken)
        self.assertIsNotNone(dudeze.Presentation(self.path, options))
        self.assertIsNone(source.interrupt())
        self.assertIs(source.is_interruption_requested, True)
        self.assertIs(source.token.is_interruption_requested, True)
        for load in (lambda: dudeze.Presentation(self.path, options),
                     lambda: dudeze.PresentationFactory.instance.read_presentation(self.path, options),
                     source.token.throw_if_interruption_requested):
            self.assertDotNetError("System.OperationCanceledException", load)

    def test_none_token(self):
        none = dudeze.InterruptionToken.none
        self.assertIs(type(none), dudeze.InterruptionToken)
        self.assertIs(none.is_interruption_requested, False)
        self.assertIsNone(none.throw_if_interruption_requested())
        options = dudeze.LoadOptions()
        options.interruption_token = none
        self.assertEqual(options.interruption_token, none)
        with self.assertRaises(TypeError) as caught:
            options.interruption_token = dudeze.InterruptionTokenSource()
        self.assertEqual(str(caught.exception),
                         "can't build IInterruptionToken value from 'velmora.dudeze.InterruptionTokenSource'")
        with self.assertRaises(TypeError):
            dudeze.InterruptionTokenSource(1)


class LoadOptionsTest(velmora_support.LiveHandlesTestCase):
    def test_constructors(self):
        self.assertEqual(dudeze.LoadOptions(dudeze.LoadFormat.PPTX).load_format, dudeze.LoadFormat.PPTX)
        self.assertEqual(dudeze.LoadOptions(load_format=dudeze.LoadFormat.AUTO).load_format, dudeze.LoadFormat.AUTO)
        with self.assertRaises(TypeError) as caught:
            dudeze.LoadOptions(True)
        self.assertEqual(len(caught.exception.args[0]), 2)

    def test_values(self):
        options = dudeze.LoadOptions()
        options.password = None
        options.default_regular_font = "DejaVu Sans"
        self.assertEqual(options.default_regular_font, "DejaVu Sans")
        with self.assertRaises(TypeError) as caught:
            options.only_load_document_properties = 1
        self.assertEqual(str(caught.exception), "can't build bool from 'int'")
        blob = dudeze.BlobManagementOptions()
        blob.max_blobs_bytes_in_memory = 2 ** 63
        options.blob_management_options = blob
        held = options.blob_management_options
        self.assertIs(type(held), dudeze.BlobManagementOptions)
        self.assertEqual(held, blob)
        self.assertEqual(held.max_blobs_bytes_in_memory, 2 ** 63)
        with self.assertRaises(OverflowError):
            blob.max_blobs_bytes_in_memory = -1
        options.spreadsheet_options = dudeze.SpreadsheetOptions()
        self.assertIs(type(options.spreadsheet_options), dudeze.SpreadsheetOptions)
        options.spreadsheet_options = None
        self.assertIsNone(options.spreadsheet_options)

        class Callback(object):
            def resource_loading(self, args):
                return 0

        with self.assertRaises(TypeError) as caught:
            options.resource_loading_callback = Callback()
        self.assertEqual(str(caught.exception), "can't build IResourceLoadingCallback value from 'Callback'")
        with self.assertRaises(TypeError):
            type("Mine", (dudeze.IResourceLoadingCallback,), {})


class BuildVersionTest(velmora_support.LiveHandlesTestCase):
    def test_statics(self):
        info = dudeze.BuildVersionInfo
        self.assertEqual([type(info.ASSEMBLY_VERSION), type(info.FILE_VERSION), type(info.PRODUCT)], [str] * 3)
        self.assertEqual((info.PRODUCT_MAJOR, info.PRODUCT_MINOR), (22, 10))
        self.assertEqual(info.RELEASE_DATE, datetime.datetime(2022, 10, 20, tzinfo=datetime.timezone.utc))
        with self.assertRaises(TypeError):  # an immutable type
            info.ASSEMBLY_VERSION = "1"


class ExceptionClassTest(velmora_support.LiveHandlesTestCase):
    def test_constructors(self):
        for name, base, shim in EXCEPTIONS:
            cls = getattr(dudeze, name)
            for args, delegate in (((), "ctor_000_"), (("boom",), "ctor_001_"), ((None,), "ctor_001_")):
                with self.subTest(name=name, args=args):
                    standin.journal_clear()
                    cls(*args)
                    self.assertEqual(shim_calls(SHIM + shim), [delegate + name])
            with self.subTest(name=name, args="bad"):
                with self.assertRaises(TypeError) as caught:
                    cls(1)
                self.assertEqual(len(caught.exception.args[0]), 2)
                self.assertEqual(caught.exception.args[0][1], "can't build String from 'int'")
        error = dudeze.PptxReadException("x")
        with self.assertRaises(TypeError):
            raise error
        self.assertEqual(error, error)
        self.assertNotEqual(error, dudeze.PptxReadException("x"))


class FaultInjectionTest(velmora_support.LiveHandlesTestCase):
    def test_hash_minus_one(self):
        p = dudeze.Presentation()
        self.assertEqual(_gen.velmora_standin_gen_set_hash(handle_of(p), -1), 0)
        self.assertEqual(hash(p), -2)
        _gen.velmora_standin_gen_set_hash(handle_of(p), 41)
        self.assertEqual(hash(p), 41)

    def test_unregistered_result_falls_back_to_the_interface(self):
        p = dudeze.Presentation()
        held = _gen.velmora_standin_gen_set_property_object(handle_of(p), b"DocumentProperties",
                                                            b"Velmora.Dudeze.UnregisteredDocumentProperties")
        self.assertIs(type(p.document_properties), dudeze.IDocumentProperties)
        self._release(held)

    def test_subclass_result_is_the_declared_class(self):
        p = dudeze.Presentation()
        held = _gen.velmora_standin_gen_set_property_object(handle_of(p.slide_show_settings), b"DudezEhowType",
                                                            b"Velmora.Dudeze.BrowsedByIndividual")
        self.assertIs(type(p.slide_show_settings.slide_show_type), dudeze.DudezEhowType)
        self._release(held)

    @staticmethod
    def _release(handle):
        wrapper = dudeze.DudezEhowType.__new__(dudeze.DudezEhowType)
        ctypes.c_void_p.from_address(id(wrapper) + object.__basicsize__).value = handle


class ExampleTest(TempDir, velmora_support.LiveHandlesTestCase):
    """examples/presentation_roundtrip.py saves an encrypted presentation and
    loads it back; the file it leaves needs its password."""

    def test_round_trip(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples",
                              "presentation_roundtrip.py")
        done = subprocess.run([sys.executable, script, self.path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              universal_newlines=True, timeout=120)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("'Quarterly review' by Ada", done.stdout)
        with self.assertRaisesRegex(RuntimeError, r"^Proxy error\(Velmora.Dudeze.InvalidPasswordException\)"):
            dudeze.Presentation(self.path)


if __name__ == "__main__":
    unittest.main()
