"""The runtime's module version protocol, imports, import-error family and
interned identifiers, through the test-only module _velmora_protocol_probe
(its own copy of the runtime, as every velmora module has)."""
import decimal
import sys
import types
import unittest

import _velmora_protocol_probe as probe
import velmora.kelvane as kelvane

DEPENDENCY = ("Unable to import module dependencies. Cannot import the %s module. ")


class FakeModule(object):
    """A module placed in sys.modules for the duration of a test."""

    def __init__(self, test, name, **attributes):
        module = types.ModuleType(name)
        for key, value in attributes.items():
            setattr(module, key, value)
        sys.modules[name] = module
        test.addCleanup(sys.modules.pop, name, None)
        self.module = module


def version(text):
    numbers = [int(n) for n in text.split(".")]
    return probe.version(*(numbers + [text]))


class VersionRuleTest(unittest.TestCase):
    def import_kelvane(self, reference):
        return probe.import_ref_module("velmora.mirotal", "velmora.kelvane", reference)

    def assert_refused(self, call, message):
        with self.assertRaises(ImportError) as cm:
            call()
        self.assertEqual(str(cm.exception), message)
        self.assertIsNone(cm.exception.__cause__)
        self.assertIsNone(cm.exception.__context__)

    def test_accepted_references(self):
        for reference in [(22, 6, 0, 0), (22, 8, 5, 1), (22, 9, 0, 0)]:
            with self.subTest(reference=reference):
                self.assertIs(self.import_kelvane(reference), kelvane)

    def test_reference_above_version(self):
        for reference in [(22, 9, 0, 1), (22, 10, 0, 0), (23, 0, 0, 0)]:
            with self.subTest(reference=reference):
                self.assert_refused(
                    lambda: self.import_kelvane(reference),
                    (DEPENDENCY + "The %s module found has a version ('22.9.0.0') that is lower "
                     "than the referenced version of that module ('%d.%d.%d.%d').")
                    % (("velmora.kelvane", "velmora.kelvane") + reference))

    def test_reference_below_threshold(self):
        for reference in [(22, 5, 9, 9), (21, 99, 0, 0)]:
            with self.subTest(reference=reference):
                self.assert_refused(
                    lambda: self.import_kelvane(reference),
                    (DEPENDENCY + "The installed version of the module ('22.9.0.0') is not "
                     "compatible with the referenced vesion of the module ('%d.%d.%d.%d'). The "
                     "installed version of the module is not compatible with the module versions "
                     "< '22.6.0.0'. Update dendend module 'velmora.mirotal' to a latest version.")
                    % (("velmora.kelvane",) + reference))

    def test_version_attributes_checked(self):
        class _ModuleVersionType(object):  # looks like one, is not one
            major, minor, patch, sub, view = 22, 9, 0, 0, "22.9.0.0"

        def failing_getattr(name):
            raise RuntimeError("no attributes today")

        missing_version = (DEPENDENCY + "The %s module found does not have 'VERSION' attribute "
                           "to check version compatibility.")
        wrong_version = DEPENDENCY + "The %s module found has a 'VERSION' attribute that is not a version object."
        missing_threshold = (DEPENDENCY + "The %s module found does not have "
                             "'BACKWARD_COMPATIBILITY_THRESHOLD' attribute to check version "
                             "compatibility.")
        wrong_threshold = (DEPENDENCY + "The %s module found has a 'BACKWARD_COMPATIBILITY_THRESHOLD' "
                           "attribute that is not a version object.")
        cases = [
            ("no VERSION", {}, missing_version),
            ("VERSION raises", {"__getattr__": failing_getattr}, missing_version),
            ("VERSION is a str", {"VERSION": "22.9.0.0"}, wrong_version),
            ("VERSION lookalike", {"VERSION": _ModuleVersionType()}, wrong_version),
            ("no threshold", {"VERSION": version("22.9.0.0")}, missing_threshold),
            ("threshold is a tuple", {"VERSION": version("22.9.0.0"),
                                      "_BACKWARD_COMPATIBILITY_THRESHOLD": (22, 6, 0, 0)},
             wrong_threshold),
        ]
        for name, attributes, message in cases:
            with self.subTest(name):
                FakeModule(self, "velmora_fake_dependency", **attributes)
                self.assert_refused(
                    lambda: probe.import_ref_module("velmora.mirotal", "velmora_fake_dependency",
                                                    (22, 9, 0, 0)),
                    message % ("velmora_fake_dependency", "velmora_fake_dependency"))

    def test_dependency_with_versions_of_its_own_copy(self):
        fake = FakeModule(self, "velmora_fake_dependency", VERSION=version("22.10.0.0"),
                          _BACKWARD_COMPATIBILITY_THRESHOLD=version("22.6.0.0"))
        self.assertIs(probe.import_ref_module("velmora.dudeze", "velmora_fake_dependency",
                                              (22, 9, 0, 0)), fake.module)

    def test_missing_dependency(self):
        with self.assertRaises(ImportError) as cm:
            probe.import_ref_module("velmora.mirotal", "velmora_no_such_module", (22, 9, 0, 0))
        self.assertEqual(str(cm.exception), DEPENDENCY % "velmora_no_such_module" +
                         "The module not found or errors occurred while initializing it.")
        self.assertIsInstance(cm.exception.__cause__, ModuleNotFoundError)
        self.assertIs(cm.exception.__context__, cm.exception.__cause__)


class VersionObjectTest(unittest.TestCase):
    def test_numbers_not_texts_decide(self):
        a, b = version("22.10.0.0"), version("22.9.0.0")
        self.assertTrue(a > b and b < a and a != b)
        same = probe.version(22, 9, 0, 0, "twenty-two nine")
        self.assertTrue(same == b and not same != b)
        self.assertEqual(hash(same), hash(b))
        self.assertEqual(str(same), "twenty-two nine")
        self.assertEqual(repr(b), "<_velmora_protocol_probe._ModuleVersionType: 22.9.0.0>")

    def test_compare_with_reference(self):
        v = version("22.9.0.0")
        for reference, result in [((22, 8, 9, 9), -1), ((22, 9, 0, 0), 0), ((22, 9, 0, 1), 1),
                                  ((-1, 0, 0, 0), -1), ((22, 9, 0, -1), -1)]:
            with self.subTest(reference=reference):
                self.assertEqual(probe.compare(reference, v), result)

    def test_versions_of_other_modules_are_not_comparable(self):
        mine, theirs = version("22.9.0.0"), kelvane.VERSION
        self.assertIsNot(type(mine), type(theirs))
        self.assertIs(mine.__eq__(theirs), NotImplemented)
        self.assertIs(theirs.__eq__(mine), NotImplemented)
        self.assertFalse(mine == theirs)
        with self.assertRaises(TypeError):
            mine < theirs
        with self.assertRaises(TypeError):
            theirs <= mine


class ImportTypeTest(unittest.TestCase):
    def test_import_type(self):
        self.assertIs(probe.import_type("decimal", "Decimal"), decimal.Decimal)

    def test_failures(self):
        cases = [
            ("decimal", "NoSuchType", AttributeError,
             "Unable to import the specified type NoSuchType from the module decimal. The type "
             "not found or errors occurred while initializing it."),
            ("velmora_no_such_module", "X", ModuleNotFoundError,
             "Unable to import the specified module velmora_no_such_module. The module not "
             "found or errors occurred while initializing it."),
        ]
        for module, name, cause, message in cases:
            with self.subTest(module=module), self.assertRaises(ImportError) as cm:
                probe.import_type(module, name)
            self.assertEqual(str(cm.exception), message)
            self.assertIsInstance(cm.exception.__cause__, cause)
            self.assertIs(cm.exception.__context__, cm.exception.__cause__)


class ModuleHelpersTest(unittest.TestCase):
    def test_add_type(self):
        module = types.ModuleType("velmora_target")
        probe.add_type(module, "Probe")
        self.assertEqual(module.Probe.__name__, "Probe")
        with self.assertRaises(ImportError) as cm:
            probe.add_type(5, "Probe")
        self.assertEqual(str(cm.exception),
                         "Type initialization internal error (-1014) <?,_velmora_protocol_probe.Probe>")
        self.assertIsInstance(cm.exception.__cause__, TypeError)

    def test_protocol_checks(self):
        class Sized(object):
            def __len__(self):
                return 0

        class Indexed(object):
            def __getitem__(self, index):
                raise IndexError(index)

        cases = [([], True, True), ((), True, True), ({}, True, True), ("", True, True),
                 (b"", True, True), (5, False, False), (iter([]), False, True),
                 ((x for x in ()), False, True), (Sized(), True, False), (Indexed(), False, True),
                 (None, False, False)]
        for obj, has_length, has_iter in cases:
            with self.subTest(obj=obj):
                self.assertIs(probe.has_length(obj), has_length)
                self.assertIs(probe.has_iter(obj), has_iter)


class ErrorFamilyTest(unittest.TestCase):
    CASES = [
        ("ModulePyInitError", ("velmora.mirotal", -1006),
         "One or more errors occurred while loading the module 'velmora.mirotal' (-1006)"),
        ("ModuleInternal", (-1003,), "Module initialization internal error (-1003)"),
        ("ModuleInternal", (-1003, "velmora.mirotal.text"),
         "Module initialization internal error (-1003) <velmora.mirotal.text>"),
        ("ModuleInternal", (-1002, "velmora.mirotal", "velmora.mirotal.text"),
         "Module initialization internal error (-1002) <velmora.mirotal,velmora.mirotal.text>"),
        ("TypeInternal", (-1015, "velmora.kelvane._PyFinalizeTriggerType"),
         "Type initialization internal error (-1015) <velmora.kelvane._PyFinalizeTriggerType>"),
        ("TypeInternal", (-1014, "velmora.kelvane", "velmora.kelvane._PyFinalizeTriggerType"),
         "Type initialization internal error (-1014) "
         "<velmora.kelvane,velmora.kelvane._PyFinalizeTriggerType>"),
        ("DependencyImportError", ("velmora.kelvane",),
         "Unable to import module dependencies. Cannot import the velmora.kelvane module. The "
         "module not found or errors occurred while initializing it."),
        ("UnableToImportModule", ("weakref",),
         "Unable to import the specified module weakref. The module not found or errors "
         "occurred while initializing it."),
        ("UnableToImportType", ("IntEnum", "enum"),
         "Unable to import the specified type IntEnum from the module enum. The type not found "
         "or errors occurred while initializing it."),
        ("CapsuleImportError", ("velmora.mirotal._C_API",),
         "can't import capsule 'velmora.mirotal._C_API'"),
    ]

    def raise_error(self, pending, name, *args):
        with self.assertRaises(Exception) as cm:
            probe.raise_error(pending, name, *args)
        return cm.exception

    def test_chained_to_the_pending_error(self):
        for name, args, message in self.CASES:
            with self.subTest(name=name, args=args):
                inner = ValueError("inner")
                error = self.raise_error(inner, name, *args)
                self.assertIs(type(error), ImportError)
                self.assertEqual(str(error), message)
                self.assertIs(error.__cause__, inner)
                self.assertIs(error.__context__, inner)

    def test_plain_without_a_pending_error(self):
        for name, args, message in self.CASES:
            with self.subTest(name=name, args=args):
                error = self.raise_error(None, name, *args)
                self.assertEqual((type(error), str(error)), (ImportError, message))
                self.assertIsNone(error.__cause__)
                self.assertIsNone(error.__context__)

    def test_chain_functions(self):
        inner = KeyError("k")
        error = self.raise_error(inner, "ChainFormat", "outer")
        self.assertEqual((type(error), str(error)), (ValueError, "outer!"))
        self.assertIs(error.__cause__, inner)
        error = self.raise_error(None, "ChainOrFormat", "100% plain")
        self.assertEqual((type(error), str(error)), (TypeError, "100% plain"))
        self.assertIsNone(error.__context__)
        error = self.raise_error(inner, "ChainOrFormat", "chained")
        self.assertIs(error.__cause__, inner)

    def test_enum_type_initialization(self):
        error = self.raise_error(None, "EnumTypeInitialization", "binding text", "KnownColor")
        self.assertEqual((type(error), str(error)), (ImportError,
                                                     "enum type 'KnownColor' is not initialized"))
        self.assertEqual((type(error.__cause__), str(error.__cause__)), (TypeError, "binding text"))
        self.assertIs(error.__context__, error.__cause__)


class IdentifiersTest(unittest.TestCase):
    TEXTS = [
        "", "write", "readinto", "seek", "flush", "close", "closed", "readable", "writable",
        "seekable", "tell", "_velmora_clr_host", "_external_ancestor", "_additional_interfaces",
        "_implicit_interfaces", "IntEnum", "Enum", "UUID", "Decimal", "DecimalTuple", "RawIOBase",
        "BufferedIOBase", "BufferStream", "datetime", "timezone", "bytes_le", "exponent", "sign",
        "digits", "as_tuple", "tzinfo", "utcoffset", "utc", "extend", "pop", "clear", "remove",
        "index", "format_exception", "format_exception_only", "FormatCallbackException",
        "<unknown>", "__qualname__", "finalize", "VERSION", "_BACKWARD_COMPATIBILITY_THRESHOLD",
    ]

    def test_interned_in_order(self):
        identifiers = probe.identifiers()
        self.assertEqual(len(identifiers), 46)
        self.assertEqual(identifiers, self.TEXTS)
        for identifier, text in zip(identifiers, self.TEXTS):
            with self.subTest(text=text):
                self.assertIs(type(identifier), str)
                self.assertIs(identifier, sys.intern(text))


if __name__ == "__main__":
    unittest.main()
