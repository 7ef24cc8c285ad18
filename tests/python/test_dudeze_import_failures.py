"""The failure codes of the import of velmora.dudeze, each in a fresh
interpreter: the child reports the chain of errors of a first import and the
outcome of a second one in the same process, which runs every step again."""
import json
import os
import unittest

import velmora_support

SUPPORT_DIR = os.path.dirname(os.path.abspath(velmora_support.__file__))
MODULE = "velmora.dudeze"
ASSEMBLY = "WrpInterop.Velmora.Dudeze"
MISSING = -2146233069  # COR_E_MISSINGMETHOD

CHILD = r'''
import json, sys
sys.path.insert(0, %(support)r)
%(prepare)s
result = {"chain": None}
try:
    import velmora.dudeze
except ImportError as e:
    chain, error = [], e
    while error is not None:
        chain.append([type(error).__name__, str(error), error.__context__ is error.__cause__])
        error = error.__cause__
    result["chain"] = chain
%(cleanup)s
try:
    import velmora.dudeze as m
    result["again"] = None
    %(after)s
except ImportError as e:
    result["again"] = str(e)
print(json.dumps(result))
'''


def import_error(code, module=MODULE):
    return "One or more errors occurred while loading the module '%s' (%d)" % (module, code)


def type_error(code, *names):
    return "Type initialization internal error (%d) <%s>" % (code, ",".join(names))


def module_error(code, *names):
    return "Module initialization internal error (%d) <%s>" % (code, ",".join(names))


def injected(code, name):
    return ["RuntimeError", "injected import fault (%d) <%s>" % (code, name)]


def missing_method(shim, method):
    return ("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - Method '%s' "
            "not found (error=%d)" % (shim, ASSEMBLY, method, MISSING))


def run_child(case, env=None, prepare="", cleanup="", after="pass"):
    process = velmora_support.run_python(
        CHILD % {"support": SUPPORT_DIR, "prepare": prepare, "cleanup": cleanup, "after": after}, env=env)
    case.assertEqual(process.returncode, 0, process.stderr)
    return json.loads(process.stdout.strip().splitlines()[-1])


def assert_chain(case, result, expected):
    """Compares the chain's (type, text) pairs; every link is both cause and
    context of the one above it."""
    case.assertEqual([entry[:2] for entry in result["chain"]], expected)
    case.assertTrue(all(entry[2] for entry in result["chain"][:-1]))


class FailureTestCase(unittest.TestCase):
    """Leaves the stand-in's live handles of this process as it found them."""

    @classmethod
    def setUpClass(cls):
        import velmora.dudeze  # noqa: F401  (the stand-in of this process)
        cls.standin = velmora_support.standin()
        cls.handles_before = cls.standin.live_handles()

    @classmethod
    def tearDownClass(cls):
        assert cls.standin.live_handles() == cls.handles_before, "a handle leaked"


def inject(*faults):
    return {"VELMORA_INJECT_IMPORT_FAULTS": ",".join("%d@%s" % fault for fault in faults)}


PRINTER_SETTINGS = "velmora.mirotal.printing._C_APIT_PrinterSettings"
TAKE_CAPSULE = ("import velmora.mirotal as mi\n"
                "saved = mi.printing._C_APIT_PrinterSettings\n")
RESTORE_CAPSULE = "mi.printing._C_APIT_PrinterSettings = saved"


class EntryFailureTest(FailureTestCase):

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



class RootFailureTest(FailureTestCase):
    """Failures of the root namespace's stages, beneath code -1006."""

    def assert_root_failure(self, env, chain, again=None, after="pass"):
        result = run_child(self, env, after=after)
        assert_chain(self, result, [["ImportError", import_error(-1006)]] + chain)
        self.assertEqual(result["again"], again)
        return result

    def test_a_stage_fails(self):
        root = "velmora.dudeze"
        cases = [
            ((-1002, "velmora.dudeze.dudezehow"), [["ImportError", module_error(-1002, root, root + ".dudezehow")]]),
            ((-1015, "velmora.dudeze.theme.IThemeable"), [["ImportError", type_error(-1015, root + ".theme.IThemeable")]]),
            ((-1015, "velmora.dudeze.AdjustValue"), [["ImportError", type_error(-1015, root + ".AdjustValue")]]),
            ((-1013, "velmora.dudeze.ZoomLayout"), [["ImportError", type_error(-1013, root + ".ZoomLayout")]]),
            ((-1014, "velmora.dudeze.LoadFormat"), [["ImportError", type_error(-1014, root, root + ".LoadFormat")]]),
            ((-1017, "velmora.dudeze.Presentation"), [["ImportError", type_error(-1017, root + ".Presentation")]]),
            ((-1018, "velmora.dudeze.Presentation"), [["ImportError", type_error(-1018, root + ".Presentation")]]),
            ((-1016, "velmora.dudeze.PptException"), [["ImportError", type_error(-1016, root + ".PptException")]]),
            ((-1014, "velmora.dudeze.ZoomObject"), [["ImportError", type_error(-1014, root, root + ".ZoomObject")]]),
            ((-1020, "last_vieved_slide"),
             [["ImportError", type_error(-1020, root + ".Hyperlink", "last_vieved_slide")]]),
            # A sub-namespace's own error stands, with no code of the root's.
            ((-1003, "velmora.dudeze.theme"), [["ImportError", module_error(-1003, root + ".theme")]]),
        ]
        for fault, chain in cases:
            with self.subTest(fault):
                # The fault hits once: a second import in the process builds
                # the whole module.
                self.assert_root_failure(inject(fault), chain + [injected(*fault)],
                                         after="result['n'] = len(vars(m))")

    def test_an_enumeration_whose_host_cannot_bind(self):
        shim = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_LoadForm_B7C5D3BA"
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s::getsa_Pptx" % shim}
        self.assert_root_failure(env, [
            ["ImportError", type_error(-1013, "velmora.dudeze.LoadFormat")],
            ["ImportError", "enum type 'velmora.dudeze.LoadFormat' is not initialized"],
            ["TypeError", missing_method(shim, "getsa_Pptx")]], again=import_error(-1006))


if __name__ == "__main__":
    unittest.main()
