"""velmora.kelvane: its attributes, version protocol and start-up."""
import ctypes
import importlib
import os
import struct
import sys
import unittest

import velmora.kelvane as kelvane
import velmora_support

ASSEMBLY = "Velmora.Kelvane"
EXCHANGE = "Velmora.Tessfold.Interop.ExchangeHost"
OBJECT_HOST = "Velmora.Tessfold.Interop.ObjectHost"
GIL_HOST = "Velmora.Kelvane.PyGilHost"
GC_HOST = "Velmora.Kelvane.GcHost"

EXCHANGE_BINDINGS = [
    "GetTypeName", "SetExceptionCallback", "SetCatchAndClearErrorCallback",
    "SetU16StrBuilderCallback", "SetPyUnraisableStrBuilderCallback",
    "SetPyStrBuilderCallback", "SetPyBytesBuilderCallback",
    "SetPyStaticCallbacks", "SetPyGenericCallbacks", "FreePendingArgs",
    "FreeInstance", "FreeInstance", "InitServices", "BoxStcTarget",
]
HANDED_OVER = [
    "SetExceptionCallback", "SetCatchAndClearErrorCallback",
    "SetU16StrBuilderCallback", "SetPyStrBuilderCallback",
    "SetPyUnraisableStrBuilderCallback", "SetPyBytesBuilderCallback",
    "SetPyStaticCallbacks", "SetPyGenericCallbacks",
]
OBJECT_HOST_BINDINGS = [
    "ToStringOfObj", "ToStringOfStc", "GetHashOfObj", "GetHashOfStc",
    "IsEqualsOfObj", "IsEqualsOfStc", "Dispose",
]


def fnv1a_hash(numbers):
    h = 0x811c9dc5
    for byte in struct.pack("<4i", *numbers):
        h = ((h ^ byte) * 16777619) & 0xffffffff
    if h >= 1 << 31:
        h -= 1 << 32
    return -2 if h == -1 else h


class LiveHandles(velmora_support.LiveHandlesTestCase):
    standin = velmora_support.standin()


class ModuleContentsTest(LiveHandles):
    def test_exact_attribute_set(self):
        public = {n for n in dir(kelvane)
                  if not (n.startswith("__") and n.endswith("__"))}
        self.assertEqual(public, {"_PyFinalizeTriggerType", "_ModuleVersionType",
                                  "VERSION", "_BACKWARD_COMPATIBILITY_THRESHOLD"})
        self.assertIsNone(kelvane.__doc__)
        self.assertEqual(kelvane.__name__, "velmora.kelvane")

    def test_runtime_types(self):
        cases = [(kelvane._ModuleVersionType, "_ModuleVersionType"),
                 (kelvane._PyFinalizeTriggerType, "_PyFinalizeTriggerType")]
        for tp, name in cases:
            with self.subTest(type=name):
                self.assertEqual(tp.__name__, name)
                self.assertEqual(tp.__module__, "velmora.kelvane")
                self.assertIsNone(tp.__doc__)
                with self.assertRaises(TypeError):
                    tp()
                with self.assertRaises(TypeError):
                    tp.__new__(tp)
        self.assertIs(type(kelvane.VERSION), kelvane._ModuleVersionType)
        self.assertGreater(kelvane._PyFinalizeTriggerType.__weakrefoffset__, 0)

    def test_version_type_is_final(self):
        with self.assertRaises(TypeError):
            type("Sub", (kelvane._ModuleVersionType,), {})


class VersionTest(LiveHandles):
    VERSION = kelvane.VERSION
    THRESHOLD = kelvane._BACKWARD_COMPATIBILITY_THRESHOLD

    def test_values(self):
        for value, numbers, text in [(self.VERSION, (22, 9, 0, 0), "22.9.0.0"),
                                     (self.THRESHOLD, (22, 6, 0, 0), "22.6.0.0")]:
            with self.subTest(text=text):
                self.assertEqual((value.major, value.minor, value.patch, value.sub),
                                 numbers)
                self.assertEqual(value.view, text)
                self.assertIs(str(value), value.view)
                self.assertEqual(repr(value),
                                 "<velmora.kelvane._ModuleVersionType: %s>" % text)
                self.assertEqual(hash(value), fnv1a_hash(numbers))

    def test_attributes_are_read_only(self):
        for name in ("major", "minor", "patch", "sub", "view"):
            with self.subTest(name=name), self.assertRaises(AttributeError):
                setattr(self.VERSION, name, 1)

    def test_comparisons(self):
        v, t = self.VERSION, self.THRESHOLD
        self.assertTrue(v == v and v >= v and v <= v and not v != v)
        self.assertTrue(v > t and v >= t and v != t and not v == t)
        self.assertTrue(t < v and t <= v and not t > v and not t >= v)

    def test_other_operands_are_not_implemented(self):
        v = self.VERSION
        for other in (22, "22.9.0.0", (22, 9, 0, 0), None):
            with self.subTest(other=other):
                self.assertIs(v.__eq__(other), NotImplemented)
                self.assertIs(v.__lt__(other), NotImplemented)
                self.assertFalse(v == other)
                self.assertTrue(v != other)
                with self.assertRaises(TypeError):
                    v < other
                with self.assertRaises(TypeError):
                    other >= v


class StartUpTest(LiveHandles):
    def journal(self, kinds=("coreclr_initialize", "coreclr_create_delegate", "call")):
        return [e for e in self.standin.journal() if e[0] in kinds]

    def test_import_again_runs_nothing(self):
        before = self.journal()
        self.assertIs(importlib.import_module("velmora.kelvane"), kelvane)
        saved = sys.modules.pop("velmora.kelvane")
        try:
            again = importlib.import_module("velmora.kelvane")
            self.assertIs(again.VERSION, kelvane.VERSION)
        finally:
            sys.modules["velmora.kelvane"] = saved
        self.assertEqual(self.journal(), before)
        self.assertEqual(self.standin.domain_init_count(), 1)
        self.assertEqual(velmora_support.kelvane_controls().gc_initialize_count(), 1)

    def test_domain(self):
        exe = os.readlink("/proc/self/exe")
        netcore = os.path.join(os.environ["NETCORE_WRAPPER_NETCORE_DIR_velmora"],
                               "netcore8.0")
        product = os.path.dirname(exe) + ":" + netcore
        s = self.standin
        self.assertEqual(s.domain_initialized(), 1)
        self.assertEqual(s.domain_exe_path().decode(), exe)
        self.assertEqual(s.domain_name(), b"VelmoraCLRHostDomain")
        properties = [(s.domain_property_key(i).decode(), s.domain_property_value(i).decode())
                      for i in range(s.domain_property_count())]
        self.assertEqual(properties, [
            ("TRUSTED_PLATFORM_ASSEMBLIES", ""),
            ("APP_PATHS", product),
            ("APP_NI_PATHS", product),
            ("NATIVE_DLL_SEARCH_DIRECTORIES", product),
            ("AppDomainCompatSwitch", "UseLatestBehaviorWhenTFMNotSpecified"),
        ])

    def test_start_up_sequence(self):
        def bind(type_name, method):
            return ["coreclr_create_delegate", ASSEMBLY, type_name, method]

        expected = [["coreclr_initialize", os.readlink("/proc/self/exe"),
                     "VelmoraCLRHostDomain", "5"]]
        expected += [bind(EXCHANGE, m) for m in EXCHANGE_BINDINGS]
        expected += [["call", ASSEMBLY, EXCHANGE, m] for m in HANDED_OVER]
        expected += [["call", ASSEMBLY, EXCHANGE, "InitServices"]]
        expected += [bind(OBJECT_HOST, m) for m in OBJECT_HOST_BINDINGS]
        expected += [bind(GIL_HOST, "SetPyGilCallbacks"),
                     ["call", ASSEMBLY, GIL_HOST, "SetPyGilCallbacks"],
                     bind(GC_HOST, "Initialize"), bind(GC_HOST, "Join"),
                     ["call", ASSEMBLY, GC_HOST, "Initialize"]]
        journal = self.journal()
        self.assertEqual([e[:4] for e in journal], expected)
        self.assertEqual(self.standin.init_services_count(ASSEMBLY.encode()), 1)

        # Each setter received what the stand-in now holds for the module.
        setter_args = {e[3]: e[4:] for e in journal
                       if e[0] == "call" and e[2] == EXCHANGE and e[3] in HANDED_OVER}
        for name in HANDED_OVER:
            with self.subTest(setter=name):
                held = self.standin.callback(ASSEMBLY.encode(), name.encode())
                self.assertTrue(held)
                self.assertEqual([int(a, 16) for a in setter_args[name]], [held])


class GilCallbacksTest(LiveHandles):
    def setUp(self):
        self.controls = velmora_support.kelvane_controls()

    def test_state_size(self):
        size = ctypes.CFUNCTYPE(ctypes.c_int32)(self.controls.gil_callback(0))
        self.assertEqual(size(), 4)
        self.assertTrue(self.controls.gil_callback(1))
        self.assertTrue(self.controls.gil_callback(2))

    def test_worker_enters_python_through_the_callbacks(self):
        c = self.controls
        self.assertEqual(c.gc_running(), 1)
        taken = c.gil_taken_count()
        # While this thread holds the GIL the worker cannot take it; once the
        # GIL is released both rounds are served.
        self.assertEqual(c.gc_collect_holding_gil(200), 0)
        self.assertEqual(c.gc_collect(60000), 1)
        self.assertEqual(c.gil_taken_count(), taken + 2)


if __name__ == "__main__":
    unittest.main()
