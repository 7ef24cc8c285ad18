"""Import failures of velmora.kelvane, each in a fresh interpreter: the
ImportError, its code and the error chain below it, and what reached .NET."""
import os
import tempfile
import unittest

import velmora_support

MISSING = -2146233069  # COR_E_MISSINGMETHOD

# What the child reports after its imports: the stand-in's journal and the GC
# host's counts, and how many copies of the runtime it mapped.
REPORT = r'''
import velmora_support
try:
    standin = velmora_support.standin()
except OSError:
    result["journal"] = None
else:
    controls = velmora_support.kelvane_controls()
    result["journal"] = ["|".join(e) for e in standin.journal()]
    result["gc"] = [controls.gc_initialize_count(), controls.gc_join_count(),
                    controls.gc_running()]
# Copies of libcoreclr.so mapped (each maps its start once).
result["runtimes"] = sum(1 for line in open("/proc/self/maps")
                         if line.rstrip().endswith("/libcoreclr.so") and int(line.split()[2], 16) == 0)
'''


def import_error(code):
    return "One or more errors occurred while loading the module 'velmora.kelvane' (%d)" % code


def missing_method(type_name, method):
    return ("While initializing the host for the '%s (Assembly=Velmora.Kelvane)' type, an "
            "error occurred - Method '%s' not found (error=%d)" % (type_name, method, MISSING))


def calls(result, type_name, method=None):
    return [e for e in result["journal"]
            if e.startswith("call|Velmora.Kelvane|%s|%s" % (type_name, method or ""))]


class ImportFailureTest(unittest.TestCase):
    def run_child(self, env=None, prepare="", cleanup=""):
        return velmora_support.import_in_child(self, "velmora.kelvane", env, prepare, cleanup, report=REPORT)

    def test_host_start_up_failures(self):
        empty = tempfile.mkdtemp()
        self.addCleanup(os.rmdir, empty)
        cases = [
            ("wrapper missing", {"NETCORE_WRAPPER_NETCORE_DIR_velmora": empty},
             "DynamicLibrary::load"),
            ("runtime does not load", {"VELMORA_STANDIN_FAIL_LOAD": "1"}, "init coreclr wap"),
            ("domain refused", {"VELMORA_STANDIN_INIT_STATUS": "0x80004005"},
             "coreclr_initialize failed - status:0x80004005"),
            ("negative status", {"VELMORA_STANDIN_INIT_STATUS": "-5"},
             "coreclr_initialize failed - status:0xfffffffb"),
        ]
        for name, env, text in cases:
            with self.subTest(name):
                result = self.run_child(env)
                velmora_support.assert_import_chain(self, result, [["ImportError", import_error(-1007)],
                                           ["TypeError", text]])
                self.assertEqual(result["again"], import_error(-1007))
                if result["journal"] is not None:
                    self.assertEqual(calls(result, ""), [])

    def test_missing_shim_methods(self):
        exchange = "Velmora.Tessfold.Interop.ExchangeHost"
        object_host = "Velmora.Tessfold.Interop.ObjectHost"
        gil_host = "Velmora.Kelvane.PyGilHost"
        gc_host = "Velmora.Kelvane.GcHost"
        cases = [
            (exchange, "GetTypeName", -1007),
            (exchange, "SetPyGenericCallbacks", -1007),
            (object_host, "IsEqualsOfObj", -1007),
            (gil_host, "SetPyGilCallbacks", -1011),
            (gc_host, "Initialize", -1011),
            (gc_host, "Join", -1011),
        ]
        for type_name, method, code in cases:
            with self.subTest(method="%s::%s" % (type_name, method)):
                result = self.run_child(
                    {"VELMORA_STANDIN_MISSING_METHODS": "%s::%s" % (type_name, method)})
                velmora_support.assert_import_chain(self, result, [["ImportError", import_error(code)],
                                           ["TypeError", missing_method(type_name, method)]])
                self.assertEqual(result["again"], import_error(code))
                if type_name == exchange:  # nothing is handed over
                    self.assertEqual(calls(result, exchange), [])
                else:  # once per import attempt
                    self.assertEqual(len(calls(result, exchange, "InitServices")), 2)
                # The GC host is never started, so there is nothing to join.
                self.assertEqual(calls(result, gc_host), [])
                self.assertEqual(result["gc"], [0, 0, 0])

    def test_dotnet_exceptions_during_start_up(self):
        exchange = "Velmora.Tessfold.Interop.ExchangeHost"
        gil_host = "Velmora.Kelvane.PyGilHost"
        gc_host = "Velmora.Kelvane.GcHost"
        # The shim call that raises, the start-up calls that follow it, the
        # ImportError's code and the GC host counts [initialize, join, running]
        # once the second import has succeeded.
        cases = [
            (exchange, "SetPyBytesBuilderCallback", [], -1007, [1, 0, 1]),
            (exchange, "InitServices", [], -1007, [1, 0, 1]),
            (gil_host, "SetPyGilCallbacks", [], -1011, [1, 0, 1]),
            (gc_host, "Initialize", [[gc_host, "Join"]], -1011, [1, 1, 1]),
        ]
        arm = ("import velmora_support\n"
               "standin = velmora_support.control_library()\n"
               "standin.velmora_standin_throw_next(b'%s', b'%s', b'System.InvalidOperationException', "
               "b'refused')")
        for type_name, method, after, code, gc in cases:
            with self.subTest(method="%s::%s" % (type_name, method)):
                result = self.run_child(prepare=arm % (type_name, method))
                velmora_support.assert_import_chain(self, result, [
                    ["ImportError", import_error(code)],
                    ["RuntimeError", "Proxy error(System.InvalidOperationException): refused"]])
                # [kind, type, method] of the start-up's binds and calls; the
                # second import binds the exchange host again.
                steps = [[e[0]] + e[2:4] for e in (line.split("|") for line in result["journal"])
                         if e[0] in ("call", "coreclr_create_delegate")]
                first_bind = ["coreclr_create_delegate", exchange, "GetTypeName"]
                first_attempt = steps[:steps.index(first_bind, 1)]
                raised = first_attempt.index(["call", type_name, method])
                # Nothing of the start-up runs after the call that raised, but
                # the GC host is joined once it had been asked to start.
                self.assertEqual([s[1:] for s in first_attempt[raised + 1:]], after)
                self.assertIsNone(result["again"])
                self.assertEqual(result["gc"], gc)
                # The test library armed the throw before the import loaded
                # the runtime: its libcoreclr.so is the one the host loaded.
                self.assertEqual(result["runtimes"], 1)

    def test_shutdown_arrangement_failures_join_the_gc_host(self):
        unable = ("Unable to import the specified module weakref. The module not found "
                  "or errors occurred while initializing it.")
        cases = [
            ("weakref unavailable",
             "saved = sys.modules.get('weakref'); sys.modules['weakref'] = None",
             "sys.modules.pop('weakref'); saved and sys.modules.__setitem__('weakref', saved)",
             [["ImportError", import_error(-1011)], ["ImportError", unable],
              ["ModuleNotFoundError", "import of weakref halted; None in sys.modules"]]),
            ("finalize fails",
             "import weakref\n"
             "def broken(*args): raise RuntimeError('no finalizer')\n"
             "saved, weakref.finalize = weakref.finalize, broken",
             "weakref.finalize = saved",
             [["ImportError", import_error(-1011)],
              ["TypeError", "can't create weakref.finalizer for clr host shutdown"],
              ["RuntimeError", "no finalizer"]]),
        ]
        for name, prepare, cleanup, chain in cases:
            with self.subTest(name):
                result = self.run_child(prepare=prepare, cleanup=cleanup)
                velmora_support.assert_import_chain(self, result, chain)
                journal = result["journal"]
                join = journal.index("call|Velmora.Kelvane|Velmora.Kelvane.GcHost|Join")
                # The worker had the GIL again while the GC host was being joined.
                self.assertEqual(journal[join + 1:join + 3],
                                 ["gc_worker|gil_taken|join", "gc_worker|stopped"])
                self.assertEqual(len(calls(result, "Velmora.Kelvane.GcHost", "Join")), 1)
                # With the fault gone, importing again succeeds and starts the GC host anew.
                self.assertIsNone(result["again"])
                self.assertEqual(result["gc"], [2, 1, 1])


if __name__ == "__main__":
    unittest.main()
