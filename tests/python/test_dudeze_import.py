"""The import of velmora.dudeze: the module's attributes in the order they
are added, its versions and runtime namespace, and the failure codes of the
start-up, each failure in a fresh interpreter followed by a second import in
the same process. The tables are the module's contract, written out
independently of the type descriptions that build it."""
import gc
import sys
import unittest

import velmora_support
import velmora.dudeze as dudeze
from dudeze_failures import (assert_chain, import_error, inject, injected, missing_method, module_error,
                             run_child, type_error)

# The drawing capsules the module imports, in their order.
CAPSULES = [
    "velmora.mirotal._C_APITV1_SizeF", "velmora.mirotal._C_APIT_Image", "velmora.mirotal._C_APIT_Bitmap",
    "velmora.mirotal._C_APITV1_Color", "velmora.mirotal._C_APITV1_PointF", "velmora.mirotal._C_APITV1_Size",
    "velmora.mirotal.imaging._C_APIT_ImageFormat", "velmora.mirotal.drawing2d._C_APIT_GraphicsPath",
    "velmora.mirotal.printing._C_APIT_PrinterSettings", "velmora.mirotal._C_APITV1_RectangleF",
    "velmora.mirotal._C_APIT_Graphics",
]
ENTRY_ATTRIBUTES = ["_tessfold", "_ModuleVersionType", "VERSION", "_BACKWARD_COMPATIBILITY_THRESHOLD"]


class DudezeTestCase(unittest.TestCase):
    """Leaves the stand-in's live handles as it found them."""

    @classmethod
    def setUpClass(cls):
        cls.standin = velmora_support.standin()
        gc.collect()
        cls.handles_before = cls.standin.live_handles()

    @classmethod
    def tearDownClass(cls):
        gc.collect()
        assert cls.standin.live_handles() == cls.handles_before, "a handle leaked"


class EntryTest(DudezeTestCase):

    def test_the_entry_point_adds_its_attributes_last(self):
        names = [k for k in vars(dudeze) if not k.startswith("__")]
        self.assertEqual(names[:2], ["_FieldDescrType", "_MixMethodDescrType"])
        self.assertEqual(names[-4:], ENTRY_ATTRIBUTES)

    def test_versions(self):
        for name, numbers, view in [("VERSION", (22, 10, 0, 0), "22.10.0.0"),
                                    ("_BACKWARD_COMPATIBILITY_THRESHOLD", (22, 6, 0, 0), "22.6.0.0")]:
            with self.subTest(name):
                version = getattr(dudeze, name)
                self.assertIs(type(version), dudeze._ModuleVersionType)
                self.assertEqual((version.major, version.minor, version.patch, version.sub), numbers)
                self.assertEqual(version.view, view)
        for t in (dudeze._ModuleVersionType, dudeze._FieldDescrType, dudeze._MixMethodDescrType):
            self.assertEqual(t.__module__, "velmora.dudeze")

    def test_runtime_namespace(self):
        self.assertEqual(dudeze._tessfold.__name__, "velmora.dudeze._tessfold")
        self.assertEqual(dudeze._tessfold._interop.__name__, "velmora.dudeze._tessfold._interop")
        self.assertEqual(dudeze._tessfold._generic.__name__, "velmora.dudeze._tessfold._generic")
        for name in ("_IDisposableWrapper", "_IColWrapper", "_IterableWrapper"):
            t = getattr(dudeze._tessfold._interop, name)
            self.assertEqual((t.__module__, t.__name__), ("velmora.dudeze._tessfold._interop", name))
        self.assertNotIn("velmora.dudeze._tessfold", sys.modules)

    def test_the_drawing_module_publishes_every_capsule_taken(self):
        import velmora.mirotal
        for name in CAPSULES:
            with self.subTest(name):
                owner, attribute = name.rsplit(".", 1)
                module = velmora.mirotal
                for part in owner.split(".")[2:]:
                    module = getattr(module, part)
                capsule = getattr(module, attribute)
                self.assertEqual(type(capsule).__name__, "PyCapsule")
                self.assertIn('"%s"' % name, repr(capsule))


PRINTER_SETTINGS = "velmora.mirotal.printing._C_APIT_PrinterSettings"
TAKE_CAPSULE = ("import velmora.mirotal as mi\n"
                "saved = mi.printing._C_APIT_PrinterSettings\n")
RESTORE_CAPSULE = "mi.printing._C_APIT_PrinterSettings = saved"


class EntryFailureTest(unittest.TestCase):

    def test_drawing_module_unavailable(self):
        result = run_child(self, prepare="import velmora.kelvane\nsys.modules['velmora.mirotal'] = None",
                           cleanup="sys.modules.pop('velmora.mirotal')")
        chain = result["chain"]
        self.assertEqual(chain[:2], [
            ["ImportError", import_error(-1009), True],
            ["ImportError", "Unable to import module dependencies. Cannot import the velmora.mirotal module. The "
                            "module not found or errors occurred while initializing it.", True]])
        self.assertEqual(chain[-1][0], "ModuleNotFoundError")
        self.assertIsNone(result["again"])

    def test_a_capsule_missing_or_misnamed(self):
        cases = [("missing", TAKE_CAPSULE + "del mi.printing._C_APIT_PrinterSettings", "AttributeError"),
                 ("another capsule's name", TAKE_CAPSULE + "mi.printing._C_APIT_PrinterSettings = mi._C_APIT_Image",
                  "AttributeError"),
                 ("not a capsule", TAKE_CAPSULE + "mi.printing._C_APIT_PrinterSettings = 7", "AttributeError")]
        for name, prepare, innermost in cases:
            with self.subTest(name):
                result = run_child(self, prepare=prepare, cleanup=RESTORE_CAPSULE)
                chain = result["chain"]
                self.assertEqual([entry[:2] for entry in chain[:2]], [
                    ["ImportError", import_error(-1009)],
                    ["ImportError", "can't import capsule '%s'" % PRINTER_SETTINGS]])
                self.assertEqual([entry[0] for entry in chain[2:]], [innermost])
                self.assertTrue(all(entry[2] for entry in chain[:-1]))
                self.assertIsNone(result["again"])

    def test_runtime_module_refused_by_this_module_only(self):
        # The drawing module accepted the runtime module when it was imported.
        prepare = ("import velmora.mirotal, types\n"
                   "saved = sys.modules['velmora.kelvane']\n"
                   "sys.modules['velmora.kelvane'] = types.ModuleType('velmora.kelvane')")
        result = run_child(self, prepare=prepare, cleanup="sys.modules['velmora.kelvane'] = saved")
        chain = result["chain"]
        self.assertEqual(chain[0], ["ImportError", import_error(-1008), True])
        self.assertIn("velmora.kelvane", chain[1][1])
        self.assertIsNone(result["again"])

    def test_clr_join_refused(self):
        exchange = "Velmora.Tessfold.Interop.ExchangeHost"
        objects = "Velmora.Tessfold.Interop.ObjectHost"
        for shim, method in [(exchange, "GetTypeName"), (objects, "GetHashOfObj")]:
            with self.subTest(shim):
                # Missing in the presentation assembly only: the drawing
                # module, bound under its own assembly, imports.
                env = {"VELMORA_STANDIN_MISSING_METHODS": "WrpInterop.Velmora.Dudeze/%s::%s" % (shim, method)}
                result = run_child(self, env, after="result['drawing'] = str(sys.modules['velmora.mirotal'].VERSION)")
                assert_chain(self, result, [["ImportError", import_error(-1007)],
                                            ["TypeError", missing_method(shim, method)]])
                self.assertEqual(result["again"], import_error(-1007))
        prepare = ("import ctypes, os, velmora.mirotal\n"
                   "standin = ctypes.CDLL(os.environ['VELMORA_STANDIN_LIB'], mode=ctypes.RTLD_GLOBAL)\n"
                   "standin.velmora_standin_throw_next(b'%s', b'InitServices', "
                   "b'System.InvalidOperationException', b'refused')" % exchange)
        result = run_child(self, prepare=prepare, after="result['view'] = m.VERSION.view")
        assert_chain(self, result, [["ImportError", import_error(-1007)],
                                    ["RuntimeError", "Proxy error(System.InvalidOperationException): refused"]])
        # The host is joined once the exception is gone.
        self.assertIsNone(result["again"])
        self.assertEqual(result["view"], "22.10.0.0")

    def test_steps_after_the_root_namespace(self):
        after = "result['names'] = [k for k in vars(m) if not k.startswith('__')][-4:]"
        for code in (-1005, -1004, -1001, -1019):
            with self.subTest(code):
                result = run_child(self, inject((code, "velmora.dudeze")), after=after)
                assert_chain(self, result, [["ImportError", import_error(code)], injected(code, "velmora.dudeze")])
                # A second import builds the module afresh and completes it.
                self.assertIsNone(result["again"])
                self.assertEqual(result["names"], ["_tessfold", "_ModuleVersionType", "VERSION",
                                                   "_BACKWARD_COMPATIBILITY_THRESHOLD"])

    def test_root_module_cannot_be_created(self):
        result = run_child(self, inject((-1003, "velmora.dudeze")))
        assert_chain(self, result, [["ImportError", import_error(-1006)],
                                    ["ImportError", module_error(-1003, "velmora.dudeze")],
                                    injected(-1003, "velmora.dudeze")])
        self.assertIsNone(result["again"])


if __name__ == "__main__":
    unittest.main()
