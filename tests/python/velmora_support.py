"""Shared helpers for the Python suites: the stand-in's control API through
ctypes, and fresh interpreters for scenarios whose state is per process."""
import ctypes
import gc
import json
import os
import re
import subprocess
import sys
import textwrap
import unittest

STANDIN_LIB = os.environ.get("VELMORA_STANDIN_LIB", "")
# The suites read the stand-in's journal, which is off unless this is set
# when the runtime loads (or it is switched on): set for this process, when
# the runtime is not loaded yet, and for every child it starts.
os.environ.setdefault("VELMORA_STANDIN_JOURNAL", "1")
# The stand-in's test library (probe, echo and sink shims, and the whole
# test-control API), which libcoreclr.so loads when this variable names it;
# unnamed, the one of the build that holds STANDIN_LIB.
STANDIN_TEST_LIB = (os.environ.get("VELMORA_STANDIN_TEST_LIBRARIES", "").split(":")[0] or
                    STANDIN_LIB and os.path.join(os.path.dirname(STANDIN_LIB), os.pardir, os.pardir,
                                                 "testing", "libvelmora_standin_testing.so"))


def control_library(kind=ctypes.CDLL):
    """The test library, whose functions are the test-control API, as a
    ctypes library of `kind` (ctypes.PyDLL: calls keep the GIL, and an error
    they leave pending is raised). Loaded here when the runtime has not loaded
    it yet (controls used before the first import), RTLD_GLOBAL: it brings in
    libcoreclr.so as its dependency, the copy the product then finds loaded."""
    if not STANDIN_TEST_LIB:
        raise RuntimeError("no stand-in test library: set VELMORA_STANDIN_TEST_LIBRARIES")
    return kind(STANDIN_TEST_LIB, mode=ctypes.RTLD_GLOBAL)


class Standin(object):
    """The stand-in runtime's test-control functions (usable before the
    runtime starts: see control_library)."""

    _signatures = {
        "journal_count": (ctypes.c_int, []),
        "journal_entry": (ctypes.c_char_p, [ctypes.c_int]),
        "journal_clear": (None, []),
        "journal_set_enabled": (None, [ctypes.c_int]),
        "out_of_memory_next": (None, [ctypes.c_char_p, ctypes.c_char_p]),
        "domain_initialized": (ctypes.c_int, []),
        "domain_init_count": (ctypes.c_int, []),
        "domain_exe_path": (ctypes.c_char_p, []),
        "domain_name": (ctypes.c_char_p, []),
        "domain_property_count": (ctypes.c_int, []),
        "domain_property_key": (ctypes.c_char_p, [ctypes.c_int]),
        "domain_property_value": (ctypes.c_char_p, [ctypes.c_int]),
        "live_handles": (ctypes.c_longlong, []),
        "new_object": (ctypes.c_void_p, [ctypes.c_char_p]),
        "throw_next": (None, [ctypes.c_char_p, ctypes.c_char_p,
                              ctypes.c_char_p, ctypes.c_char_p]),
        "callback": (ctypes.c_void_p, [ctypes.c_char_p, ctypes.c_char_p]),
        "init_services_count": (ctypes.c_int, [ctypes.c_char_p]),
        "handle_type_name": (ctypes.c_char_p, [ctypes.c_void_p]),
        "type_key": (ctypes.c_longlong, [ctypes.c_char_p]),
        # velmora_standin_probe.h
        "probe_new_object": (ctypes.c_void_p, [ctypes.c_char_p, ctypes.c_int]),
        "probe_new_struct": (ctypes.c_void_p, [ctypes.c_char_p, ctypes.c_int, ctypes.c_int]),
        # velmora_standin_gen.h
        "gen_new_object": (ctypes.c_void_p, [ctypes.c_char_p]),
        "gen_add_text_item": (ctypes.c_int, [ctypes.c_void_p, ctypes.c_char_p]),
        "gen_live_model_objects": (ctypes.c_longlong, []),
        "gen_unheld_walks": (ctypes.c_longlong, []),
        "gen_unheld_values": (ctypes.c_longlong, []),
        "gen_font_walks": (ctypes.c_longlong, []),
        "gen_packed_inflations": (ctypes.c_longlong, []),
        "gen_stored_properties": (ctypes.c_longlong, [ctypes.c_void_p]),
        "gen_objects_made": (ctypes.c_longlong, []),
    }

    def __init__(self):
        self.lib = control_library()
        for name, (res, args) in self._signatures.items():
            fn = getattr(self.lib, "velmora_standin_" + name, None)
            if fn is None:
                continue
            fn.restype = res
            fn.argtypes = args
            setattr(self, name, fn)
        if os.environ.get("VELMORA_STANDIN_JOURNAL", "0") != "0":
            self.journal_set_enabled(1)

    def journal(self):
        """The journal as lists of fields."""
        entries = (self.journal_entry(i) for i in range(self.journal_count()))
        return [entry.decode("utf-8", "replace").split("|") for entry in entries if entry is not None]

    def calls(self, type_name=None, method=None):
        """Shim calls recorded in the journal: [assembly, type, method, args...]."""
        out = []
        for entry in self.journal():
            if entry[0] != "call":
                continue
            if type_name is not None and entry[2] != type_name:
                continue
            if method is not None and entry[3] != method:
                continue
            out.append(entry[1:])
        return out


_standin = None


def standin():
    global _standin
    if _standin is None:
        _standin = Standin()
    return _standin


def live_model():
    """(live model objects, live handles) once Python let go of what it dropped."""
    gc.collect()
    return standin().gen_live_model_objects(), standin().live_handles()


def write_object(assembly, type_name):
    """The wrapper the object writer of the module bound under `assembly`
    makes for a new .NET object of the .NET type `type_name`: an instance of
    the type the registry gives that name (TypeError when none)."""
    table = standin().callback(assembly, b"SetPyStaticCallbacks")
    groups = ctypes.cast(table, ctypes.POINTER(ctypes.c_void_p))
    write_group = ctypes.cast(groups[1], ctypes.POINTER(ctypes.c_void_p))
    write_tpo = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p, ctypes.c_int64)(write_group[0])
    name = type_name.encode()
    return write_tpo(standin().new_object(name), standin().type_key(name))


def run_python(code, env=None, unset=(), timeout=120, cwd=None):
    """Runs code in a fresh interpreter of the current version (in `cwd`
    when given); returns the CompletedProcess with text stdout and stderr."""
    full_env = dict(os.environ)
    for name in unset:
        full_env.pop(name, None)
    if env:
        full_env.update(env)
    return subprocess.run([sys.executable, "-c", textwrap.dedent(code)],
                          env=full_env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, universal_newlines=True,
                          timeout=timeout, cwd=cwd)


def fault_library():
    """The path of libvelmora_fault_inject.so (ext_faults/, beside the test
    modules on the path), or None when it is not built."""
    for entry in sys.path + os.environ.get("PYTHONPATH", "").split(os.pathsep):
        found = os.path.join(entry, "libvelmora_fault_inject.so")
        if entry and os.path.isfile(found):
            return found
    return None


def fault_preload_env(library):
    """The environment that preloads the fault library in a child, after what
    is preloaded already (the sanitizer runtime)."""
    return {"LD_PRELOAD": " ".join(filter(None, [os.environ.get("LD_PRELOAD"), library]))}


def bound_in_fresh_interpreter(code, assembly, shims):
    """Runs code in a fresh interpreter (a host class binds once per process)
    and returns {shim class: [its methods bound for `assembly`, in binding
    order]} for each of `shims`, from the stand-in's delegate-creation journal."""
    tail = """
        import json as _json
        import velmora_support as _support
        _bound = {_shim: [] for _shim in %r}
        for _entry in _support.standin().journal():
            if _entry[0] == "coreclr_create_delegate" and _entry[1] == %r and _entry[2] in _bound:
                _bound[_entry[2]].append(_entry[3])
        print(_json.dumps(_bound))
        """ % (list(shims), assembly)
    result = run_python(textwrap.dedent(code) + textwrap.dedent(tail))
    if result.returncode != 0:
        raise AssertionError(result.stderr)
    return json.loads(result.stdout.splitlines()[-1])


class KelvaneControls(object):
    """The stand-in's controls for velmora.kelvane (velmora_standin_kelvane.h).
    Functions that enter the interpreter are called with the GIL held (PyDLL),
    so an error they leave pending is raised here; the others release it."""

    _released = {
        "gc_initialize_count": (ctypes.c_int, []),
        "gc_join_count": (ctypes.c_int, []),
        "gc_running": (ctypes.c_int, []),
        "gil_taken_count": (ctypes.c_longlong, []),
        "gc_collect": (ctypes.c_int, [ctypes.c_int]),
        "gil_callback": (ctypes.c_void_p, [ctypes.c_int]),
    }
    _held = {
        "raise_": ("raise", ctypes.c_int, [ctypes.c_char_p, ctypes.c_char_p,
                                           ctypes.c_char_p, ctypes.c_void_p,
                                           ctypes.c_int]),
        "catch_and_clear_": ("catch_and_clear", ctypes.c_int,
                             [ctypes.c_char_p, ctypes.c_void_p, ctypes.c_int,
                              ctypes.POINTER(ctypes.c_int)]),
        "caught_text": ("caught_text", ctypes.c_char_p, []),
        "caught_kind": ("caught_kind", ctypes.c_int, []),
        "gc_collect_holding_gil": ("gc_collect", ctypes.c_int, [ctypes.c_int]),
    }

    def __init__(self):
        released = control_library()
        held = control_library(ctypes.PyDLL)
        for name, (res, args) in self._released.items():
            fn = getattr(released, "velmora_standin_kelvane_" + name)
            fn.restype, fn.argtypes = res, args
            setattr(self, name, fn)
        for attr, (name, res, args) in self._held.items():
            fn = getattr(held, "velmora_standin_kelvane_" + name)
            fn.restype, fn.argtypes = res, args
            setattr(self, attr, fn)

    def raise_clr_exception(self, type_name, message, pending=None,
                            assembly="Velmora.Kelvane"):
        """Hands a .NET exception to the module's exception callback, with
        `pending` (an exception instance) as the error pending before it."""
        enc = lambda s: None if s is None else s.encode("utf-8")
        self.raise_(assembly.encode(), enc(type_name), enc(message),
                    _address(pending), 0)

    def catch_and_clear(self, exception=None, with_traceback=True,
                        assembly="Velmora.Kelvane"):
        """Makes `exception` the pending error and lets the module's
        catch-and-clear callback take it: (result, text or None, holder set)."""
        holder_set = ctypes.c_int(-1)
        result = self.catch_and_clear_(assembly.encode(), _address(exception),
                                       1 if with_traceback else 0,
                                       ctypes.byref(holder_set))
        text = None
        if result == 0:
            text = self.caught_text().decode("utf-8", "surrogatepass")
        return result, text, holder_set.value


def _address(obj):
    """The object's address for a PyObject* parameter (None gives NULL); the
    caller keeps the object alive across the call."""
    return None if obj is None else id(obj)


_kelvane = None


def kelvane_controls():
    global _kelvane
    if _kelvane is None:
        _kelvane = KelvaneControls()
    return _kelvane


class catch_unraisable(object):
    """Collects what the interpreter reports as unraisable inside the block:
    a list of (exception type, exception value, object) on CPython 3.8 and
    later; on 3.7, (None, None, text) from what it wrote to sys.stderr."""

    def __enter__(self):
        self.reports = []
        if hasattr(sys, "unraisablehook"):
            self._saved = sys.unraisablehook
            sys.unraisablehook = lambda u: self.reports.append(
                (u.exc_type, u.exc_value, u.object))
        else:
            import io
            self._saved = sys.stderr
            sys.stderr = io.StringIO()
        return self.reports

    def __exit__(self, *exc):
        if hasattr(sys, "unraisablehook"):
            sys.unraisablehook = self._saved
        else:
            text = sys.stderr.getvalue()
            sys.stderr = self._saved
            if text:
                self.reports.append((None, None, text))
        return False


class LiveHandlesTestCase(unittest.TestCase):
    """A test class that ends with the stand-in holding exactly the .NET
    handles it held when the class started: every wrapper, result and failed
    conversion of its tests released what it was given."""

    @classmethod
    def setUpClass(cls):
        cls._live_at_start = live_model()

    @classmethod
    def tearDownClass(cls):
        (objects, handles), (objects_at_start, handles_at_start) = live_model(), cls._live_at_start
        if handles != handles_at_start:
            raise AssertionError("%s leaked %d .NET handle(s)" % (cls.__name__, handles - handles_at_start))
        if objects != objects_at_start:
            raise AssertionError("%s leaked %d model object(s)" % (cls.__name__, objects - objects_at_start))


# A child interpreter that imports `module` (after `prepare`), reports the
# ImportError chain of a failed import, runs `cleanup`, imports it once more
# (then runs `after`), runs `report` and prints the result as JSON.
_IMPORT_CHILD = r'''
import json, sys
sys.path.insert(0, %(support)r)
%(prepare)s
result = {"chain": None}
try:
    import %(module)s
except ImportError as e:
    chain, error = [], e
    while error is not None:
        chain.append([type(error).__name__, str(error), error.__context__ is error.__cause__])
        error = error.__cause__
    result["chain"] = chain
%(cleanup)s
try:
    import %(module)s as m
    result["again"] = None
    %(after)s
except ImportError as e:
    result["again"] = str(e)
%(report)s
print(json.dumps(result))
'''


def import_in_child(case, module, env=None, prepare="", cleanup="", after="pass", report=""):
    """The result of _IMPORT_CHILD: {"chain": [[type, text, cause is context], ...] or None,
    "again": None or the second import's error, and what `after` and `report` add}."""
    support = os.path.dirname(os.path.abspath(__file__))
    process = run_python(_IMPORT_CHILD % {"support": support, "module": module, "prepare": prepare,
                                          "cleanup": cleanup, "after": after, "report": report}, env=env)
    case.assertEqual(process.returncode, 0, process.stderr)
    return json.loads(process.stdout.strip().splitlines()[-1])


def assert_import_chain(case, result, expected):
    """Compares the chain's (type, text) pairs; every link is both cause and
    context of the one above it."""
    case.assertEqual([entry[:2] for entry in result["chain"]], expected)
    case.assertTrue(all(entry[2] for entry in result["chain"][:-1]))


def assert_marker_sets(case, cls, expected):
    """The host mark and the two interface marker sets a type holds itself:
    `expected` None for a type registered without sets, else the list of
    marker types (each once), equal in both sets, which are two objects."""
    own = vars(cls)
    case.assertIs(own["_velmora_clr_host"], None)
    if expected is None:
        case.assertNotIn("_additional_interfaces", own)
        case.assertNotIn("_implicit_interfaces", own)
        return
    case.assertEqual(len(set(expected)), len(expected))
    case.assertEqual(own["_additional_interfaces"], set(expected))
    case.assertEqual(own["_implicit_interfaces"], set(expected))
    case.assertIsNot(own["_additional_interfaces"], own["_implicit_interfaces"])


def assert_set_refused(case, obj, prop, given, error, text, read=getattr):
    """Setting the property to `given` raises `error` with `text` (any text
    when None) and leaves the value as it was (`read(obj, prop)`)."""
    before = read(obj, prop)
    with case.assertRaises(error) as caught:
        setattr(obj, prop, given)
    if text is not None:
        case.assertEqual(str(caught.exception), text)
    case.assertEqual(read(obj, prop), before)


def assert_unusable_keys_fail(case, array, values):
    """A zero slice step and an index beyond Py_ssize_t raise the interpreter's
    errors when `array` is read, written or deleted alike."""
    step = slice(None, None, 0)
    for operation in (lambda: array[step], lambda: array.__setitem__(step, values), lambda: array.__delitem__(step)):
        with case.assertRaisesRegex(ValueError, "^slice step cannot be zero$"):
            operation()
    with case.assertRaises(IndexError):
        del array[2 ** 70]


def assert_wrapped_type(case, cls, full_name, base, markers, refuses_construction=True):
    """A wrapper type's name, Python base, host mark and marker sets (as
    assert_marker_sets takes them) and, unless it has a constructor, the
    runtime's refusal to construct one."""
    case.assertEqual(cls.__module__ + "." + cls.__qualname__, full_name)
    case.assertIs(cls.__base__, base)
    assert_marker_sets(case, cls, markers)
    if refuses_construction:
        with case.assertRaises(TypeError) as caught:
            cls()
        case.assertEqual(str(caught.exception), "type has no available constructor")


def assert_members_in_order(case, cls, methods, properties, only=False):
    """The methods and properties a type holds itself, each group in table
    order (methods are functions, properties data descriptors); `only`: and
    no other public member."""
    own = list(vars(cls))
    for name in methods:
        case.assertTrue(callable(getattr(cls, name)) and not hasattr(type(vars(cls)[name]), "__set__"), name)
    for name in properties:
        case.assertTrue(hasattr(type(vars(cls)[name]), "__set__"), name)
    case.assertEqual([m for m in own if m in set(methods)], list(methods))
    case.assertEqual([p for p in own if p in set(properties)], list(properties))
    if only:
        case.assertEqual({m for m in own if not m.startswith("_")}, set(methods) | set(properties))


def assert_enum_members(case, enum_type, names):
    """An enumeration's member names in order, each with a value of its own."""
    case.assertEqual([m.name for m in enum_type], list(names))
    case.assertEqual(len({m.value for m in enum_type}), len(names))


class DotNetAssertions(object):
    """Assertions on what a call into .NET raised (a mixin of test cases)."""

    def assertDotNetError(self, exception_type, function, *args, **kwargs):
        """A .NET exception of that type surfaced as the runtime's RuntimeError;
        returns its text."""
        with self.assertRaises(RuntimeError) as caught:
            function(*args, **kwargs)
        self.assertRegex(str(caught.exception), r"^Proxy error\(%s\): " % re.escape(exception_type))
        return str(caught.exception)

    def assertNoFormMatched(self, count, function, *args, **kwargs):
        """TypeError whose one argument lists each form's text, in order;
        returns the list."""
        with self.assertRaises(TypeError) as caught:
            function(*args, **kwargs)
        texts = caught.exception.args[0]
        self.assertIsInstance(texts, list)
        self.assertEqual(len(texts), count, texts)
        return texts
