"""The failure codes of the import of velmora.dudeze, each in a fresh
interpreter: the child reports the chain of errors of a first import and the
outcome of a second one in the same process, which runs every step again.
Steps that no outside input can fail are failed by making one call of the
interpreter's C API fail (ext_faults/fault_inject.c, preloaded in the child
and armed once the drawing module is imported, so that it strikes a call of
this module's import only)."""
import os
import types
import unittest

import velmora_support

MODULE = "velmora.dudeze"
ASSEMBLY = "WrpInterop.Velmora.Dudeze"
MISSING = -2146233069  # COR_E_MISSINGMETHOD

def import_error(code, module=MODULE):
    return "One or more errors occurred while loading the module '%s' (%d)" % (module, code)


def type_error(code, *names):
    return "Type initialization internal error (%d) <%s>" % (code, ",".join(names))


def module_error(code, *names):
    return "Module initialization internal error (%d) <%s>" % (code, ",".join(names))


FAULT_LIBRARY = velmora_support.fault_library()


def injected(spec):
    """The error the fault library raises for spec "<call>:<name>[:<n>]"."""
    call, name = spec.split(":")[:2]
    return ["RuntimeError", "injected failure of %s %s" % (call, name)]


def strike(case, spec):
    """The environment and the child's preparation that make the call spec
    names fail once during the import of this module."""
    case.assertIsNotNone(FAULT_LIBRARY, "libvelmora_fault_inject.so is not built")
    prepare = ("import ctypes, velmora.mirotal\n"
               "ctypes.CDLL(None).velmora_fault_arm(%r)" % spec.encode())
    return velmora_support.fault_preload_env(FAULT_LIBRARY), prepare


def marking_order(module):
    """The classes of a namespace in the order its import marks them: every
    sub-namespace's (in the order they are added) before the namespace's own
    (in the order they are added)."""
    order = []
    for value in list(vars(module).values()):
        if isinstance(value, types.ModuleType) and value.__name__.startswith(module.__name__ + ".") \
                and not value.__name__.endswith("._tessfold"):
            order += marking_order(value)
    return order + [value for value in vars(module).values()
                    if isinstance(value, type) and value.__module__ == module.__name__]


def nth_marked(key, full_name):
    """The fault setting that fails the store of attribute key into the class full_name
    (the n-th store of key of the import): "setitem:<key>:<n>"."""
    import velmora.dudeze
    marked = ["%s.%s" % (cls.__module__, cls.__name__) for cls in marking_order(velmora.dudeze) if key in vars(cls)]
    return "setitem:%s:%d" % (key, marked.index(full_name) + 1)


def missing_method(shim, method):
    return ("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - Method '%s' "
            "not found (error=%d)" % (shim, ASSEMBLY, method, MISSING))


# Code for a child's `after`: made(t) gives None when t.__new__(t) works,
# else the TypeError's text and that of its cause.
CHILD_MADE = """
def made(t):
    try:
        t.__new__(t)
        return None
    except TypeError as e:
        return [str(e), str(e.__cause__) if e.__cause__ is not None else None]
"""


def run_child(case, env=None, prepare="", cleanup="", after="pass"):
    return velmora_support.import_in_child(case, MODULE, env, prepare, cleanup, after)


def assert_chain(case, result, expected):
    velmora_support.assert_import_chain(case, result, expected)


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
        prepare = ("import velmora.mirotal, velmora_support\n"
                   "standin = velmora_support.control_library()\n"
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
        cases = [
            (-1005, "create:velmora.dudeze._tessfold", [["ImportError", module_error(-1003, MODULE + "._tessfold")]]),
            (-1004, "add:_ModuleVersionType",
             [["ImportError", type_error(-1014, MODULE, MODULE + "._ModuleVersionType")]]),
            (-1001, "add:VERSION", []),
            (-1019, "add:_BACKWARD_COMPATIBILITY_THRESHOLD", []),
        ]
        for code, spec, chain in cases:
            with self.subTest(code, spec=spec):
                env, prepare = strike(self, spec)
                result = run_child(self, env, prepare=prepare, after=after)
                assert_chain(self, result, [["ImportError", import_error(code)]] + chain + [injected(spec)])
                # A second import builds the module afresh and completes it.
                self.assertIsNone(result["again"])
                self.assertEqual(result["names"], ["_tessfold", "_ModuleVersionType", "VERSION",
                                                   "_BACKWARD_COMPATIBILITY_THRESHOLD"])

    def test_root_module_cannot_be_created(self):
        env, prepare = strike(self, "create:velmora.dudeze")
        result = run_child(self, env, prepare=prepare)
        assert_chain(self, result, [["ImportError", import_error(-1006)],
                                    ["ImportError", module_error(-1003, "velmora.dudeze")],
                                    injected("create:velmora.dudeze")])
        self.assertIsNone(result["again"])



class RootFailureTest(FailureTestCase):
    """Failures of the root namespace's stages, beneath code -1006."""

    def assert_root_failure(self, env, chain, again=None, after="pass", prepare=""):
        result = run_child(self, env, prepare=prepare, after=after)
        assert_chain(self, result, [["ImportError", import_error(-1006)]] + chain)
        self.assertEqual(result["again"], again)
        return result

    def test_a_stage_fails(self):
        root = "velmora.dudeze"
        cases = [
            ("add:dudezehow", [["ImportError", module_error(-1002, root, root + ".dudezehow")]]),
            ("ready:velmora.dudeze.theme.IThemeable",
             [["ImportError", type_error(-1015, root + ".theme.IThemeable")]]),
            ("ready:velmora.dudeze.AdjustValue", [["ImportError", type_error(-1015, root + ".AdjustValue")]]),
            # The enumeration's name, made into a str to build it.
            ("unicode:ZoomLayout", [["ImportError", type_error(-1013, root + ".ZoomLayout")]]),
            ("add:LoadFormat", [["ImportError", type_error(-1014, root, root + ".LoadFormat")]]),
            (nth_marked("_additional_interfaces", root + ".Presentation"),
             [["ImportError", type_error(-1017, root + ".Presentation")]]),
            (nth_marked("_implicit_interfaces", root + ".Presentation"),
             [["ImportError", type_error(-1018, root + ".Presentation")]]),
            (nth_marked("_velmora_clr_host", root + ".PptException"),
             [["ImportError", type_error(-1016, root + ".PptException")]]),
            ("add:ZoomObject", [["ImportError", type_error(-1014, root, root + ".ZoomObject")]]),
            ("setitemstring:last_vieved_slide",
             [["ImportError", type_error(-1020, root + ".Hyperlink", "last_vieved_slide")]]),
            # A sub-namespace's own error stands, with no code of the root's.
            ("create:velmora.dudeze.theme", [["ImportError", module_error(-1003, root + ".theme")]]),
        ]
        for spec, chain in cases:
            with self.subTest(spec):
                # The fault strikes once: a second import in the process
                # builds the whole module.
                env, prepare = strike(self, spec)
                self.assert_root_failure(env, chain + [injected(spec)], prepare=prepare,
                                         after="result['n'] = len(vars(m))")

    def test_an_enumeration_whose_host_cannot_bind(self):
        shim = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_LoadForm_B7C5D3BA"
        env = {"VELMORA_STANDIN_MISSING_METHODS": "%s::getsa_Pptx" % shim}
        self.assert_root_failure(env, [
            ["ImportError", type_error(-1013, "velmora.dudeze.LoadFormat")],
            ["ImportError", "enum type 'velmora.dudeze.LoadFormat' is not initialized"],
            ["TypeError", missing_method(shim, "getsa_Pptx")]], again=import_error(-1006))


class GenericNamespaceFailureTest(FailureTestCase):
    """Failures of the _generic namespace's init, beneath code -1005."""

    def test_a_stage_fails(self):
        ns = "velmora.dudeze._tessfold._generic"
        cases = [
            ("create:" + ns, ["ImportError", module_error(-1003, ns)]),
            # The fifth type in the readying order: the first four are readied.
            ("ready:%s._ArrayWrapper_CBE911FC" % ns, ["ImportError", type_error(-1015, ns + "._ArrayWrapper_CBE911FC")]),
            ("ready:%s._IterWrapper_F2EC58A8" % ns, ["ImportError", type_error(-1015, ns + "._IterWrapper_F2EC58A8")]),
            ("add:_IListWrapper_0A61B97E", ["ImportError", type_error(-1014, ns, ns + "._IListWrapper_0A61B97E")]),
        ]
        for spec, error in cases:
            with self.subTest(spec):
                env, prepare = strike(self, spec)
                result = run_child(self, env, prepare=prepare, after="result['n'] = len([k for k in vars(m._tessfold._generic) if k[:2] != '__'])")
                assert_chain(self, result, [["ImportError", import_error(-1005)], error, injected(spec)])
                self.assertIsNone(result["again"])
                self.assertEqual(result["n"], 94)


if __name__ == "__main__":
    unittest.main()
