"""Every failure code of the module and namespace inits, reached by making one
call of the interpreter's C API fail (ext_faults/fault_inject.c, preloaded in
a child interpreter per case): the ImportError chain, innermost the injected
error, and a later import that succeeds."""
import concurrent.futures
import json
import os
import sys
import unittest

import velmora_support

SUPPORT_DIR = os.path.dirname(os.path.abspath(velmora_support.__file__))


FAULT_LIBRARY = velmora_support.fault_library()

CHILD = r'''
import ctypes, json, sys
sys.path.insert(0, %(support)r)
if %(after_runtime)r:
    import velmora.kelvane
    ctypes.CDLL(None).velmora_fault_arm(%(spec)r.encode())
result = {"chain": None}
try:
    import %(module)s
except ImportError as e:
    chain, error = [], e
    while error is not None:
        chain.append([type(error).__name__, str(error), error.__context__ is error.__cause__])
        error = error.__cause__
    result["chain"] = chain
try:
    import %(module)s as m
    result["again"] = str(m.VERSION)
except ImportError as e:
    result["again"] = "ImportError: %%s" %% e
print(json.dumps(result))
'''

K, M = "velmora.kelvane", "velmora.mirotal"
TF = M + "._tessfold"


def load(module, code):
    return "One or more errors occurred while loading the module '%s' (%d)" % (module, code)


def mod(code, *names):
    return "Module initialization internal error (%d) <%s>" % (code, ",".join(names))


def typ(code, *names):
    return "Type initialization internal error (%d) <%s>" % (code, ",".join(names))


# (failing call, module imported, armed after the runtime module is imported,
#  the ImportErrors from the outermost in)
CASES = [
    # The runtime module's init.
    ("create:" + K, K, False, [load(K, -1010)]),
    ("ready:%s._PyFinalizeTriggerType" % K, K, False,
     [load(K, -1011), typ(-1015, K + "._PyFinalizeTriggerType")]),
    ("add:_PyFinalizeTriggerType", K, False,
     [load(K, -1011), typ(-1014, K, K + "._PyFinalizeTriggerType")]),
    ("ready:%s._ModuleVersionType" % K, K, False,
     [load(K, -1004), typ(-1015, K + "._ModuleVersionType")]),
    ("add:_ModuleVersionType", K, False, [load(K, -1004), typ(-1014, K, K + "._ModuleVersionType")]),
    ("add:VERSION", K, False, [load(K, -1001)]),
    ("add:_BACKWARD_COMPATIBILITY_THRESHOLD", K, False, [load(K, -1019)]),
    # The drawing module's init and its root namespace.
    ("create:" + M, M, True, [load(M, -1006), mod(-1003, M)]),
    ("ready:%s._FieldDescrType" % M, M, True, [load(M, -1006), typ(-1015, M + "._FieldDescrType")]),
    ("add:_MixMethodDescrType", M, True, [load(M, -1006), typ(-1014, M, M + "._MixMethodDescrType")]),
    ("add:text", M, True, [load(M, -1006), mod(-1002, M, M + ".text")]),
    ("ready:%s.Pen" % M, M, True, [load(M, -1006), typ(-1015, M + ".Pen")]),
    ("add:Pen", M, True, [load(M, -1006), typ(-1014, M, M + ".Pen")]),
    ("add:KnownColor", M, True, [load(M, -1006), typ(-1014, M, M + ".KnownColor")]),
    ("capsule:%s._C_APIT_Pen" % M, M, True, [load(M, -1006), mod(-1012, M, M + "._C_APIT_Pen")]),
    ("capsule:%s._C_APITV1_Color" % M, M, True, [load(M, -1006), mod(-1012, M, M + "._C_APITV1_Color")]),
    ("add:Color", M, True, [load(M, -1006), typ(-1014, M, M + ".Color")]),
    ("setitemstring:alice_blue", M, True, [load(M, -1006), typ(-1020, M + ".Brushes", "alice_blue")]),
    ("setitemstring:inflate", M, True, [load(M, -1006), typ(-1020, M + ".Rectangle", "inflate")]),
    ("add:_ModuleVersionType", M, True, [load(M, -1004), typ(-1014, M, M + "._ModuleVersionType")]),
    ("add:VERSION", M, True, [load(M, -1001)]),
    ("add:_BACKWARD_COMPATIBILITY_THRESHOLD", M, True, [load(M, -1019)]),
    # A sub-namespace: the first class it marks is PrivateFontCollection.
    ("create:%s.text" % M, M, True, [load(M, -1006), mod(-1003, M + ".text")]),
    ("setitem:_additional_interfaces", M, True,
     [load(M, -1006), typ(-1017, M + ".text.PrivateFontCollection")]),
    ("setitem:_implicit_interfaces", M, True,
     [load(M, -1006), typ(-1018, M + ".text.PrivateFontCollection")]),
    ("setitem:_velmora_clr_host", M, True, [load(M, -1006), typ(-1016, M + ".text.PrivateFontCollection")]),
    ("capsule:%s.drawing2d._C_APIT_Matrix" % M, M, True,
     [load(M, -1006), mod(-1012, M + ".drawing2d", M + ".drawing2d._C_APIT_Matrix")]),
    ("setitemstring:PaperSourceCollection", M, True,
     [load(M, -1006), typ(-1014, M + ".printing.PrinterSettings",
                          M + ".printing.PrinterSettings.PaperSourceCollection")]),
    # The runtime namespace _tessfold with _interop and _generic.
    ("create:" + TF, M, True, [load(M, -1005), mod(-1003, TF)]),
    ("add:_tessfold", M, True, [load(M, -1005), mod(-1002, M, TF)]),
    ("create:%s._interop" % TF, M, True, [load(M, -1005), mod(-1003, TF + "._interop")]),
    ("add:_interop", M, True, [load(M, -1005), mod(-1002, TF, TF + "._interop")]),
    ("ready:%s._interop._StreamWrapper" % TF, M, True, [load(M, -1005), typ(-1015, TF + "._interop._StreamWrapper")]),
    ("add:_IColWrapper", M, True, [load(M, -1005), typ(-1014, TF + "._interop", TF + "._interop._IColWrapper")]),
    ("create:%s._generic" % TF, M, True, [load(M, -1005), mod(-1003, TF + "._generic")]),
    ("add:_generic", M, True, [load(M, -1005), mod(-1002, TF, TF + "._generic")]),
    ("ready:%s._generic._ArrayWrapper_3D48B6B2" % TF, M, True,
     [load(M, -1005), typ(-1015, TF + "._generic._ArrayWrapper_3D48B6B2")]),
    ("add:_IterWrapper_3D48B6B2", M, True,
     [load(M, -1005), typ(-1014, TF + "._generic", TF + "._generic._IterWrapper_3D48B6B2")]),
]


def run_case(case):
    spec, module, after_runtime, _ = case
    env = velmora_support.fault_preload_env(FAULT_LIBRARY)
    if not after_runtime:
        env["VELMORA_FAULT_INJECT"] = spec
    process = velmora_support.run_python(
        CHILD % {"support": SUPPORT_DIR, "spec": spec, "module": module,
                 "after_runtime": after_runtime}, env=env)
    return process


@unittest.skipUnless(FAULT_LIBRARY, "the fault-injection library is not built")
class InitFailureCodeTest(unittest.TestCase):
    def test_every_code(self):
        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            processes = list(pool.map(run_case, CASES))
        for (spec, module, _, expected), process in zip(CASES, processes):
            with self.subTest(spec, module=module):
                self.assertEqual(process.returncode, 0, process.stderr)
                result = json.loads(process.stdout.strip().splitlines()[-1])
                call, name = spec.split(":")
                injected = ["RuntimeError", "injected failure of %s %s" % (call, name)]
                self.assertEqual([e[:2] for e in result["chain"]],
                                 [["ImportError", text] for text in expected] + [injected])
                # Every error raised on top of another has it as cause and context.
                self.assertTrue(all(e[2] for e in result["chain"][:-1]))
                # The fault struck once: importing again succeeds.
                self.assertEqual(result["again"], "22.9.0.0")


    def test_a_type_that_failed_midway_is_readied_again(self):
        # A store of one of PrintController's methods fails inside
        # PyType_Ready, which readies it as PreviewPrintController's base.
        # Before CPython 3.10 that left the base half-readied and every later
        # import failed ("Cannot extend an incomplete type"); 3.10 stores
        # methods otherwise, so nothing strikes there.
        process = run_case(("setitem+:on_end_page", M, True, None))
        self.assertEqual(process.returncode, 0, process.stderr)
        result = json.loads(process.stdout.strip().splitlines()[-1])
        if sys.version_info < (3, 10):
            self.assertEqual([e[:2] for e in result["chain"]], [
                ["ImportError", load(M, -1006)],
                ["ImportError", typ(-1015, M + ".printing.PreviewPrintController")],
                ["RuntimeError", "injected failure of setitem on_end_page"]])
        self.assertEqual(result["again"], "22.9.0.0")

if __name__ == "__main__":
    unittest.main()
