"""Helpers of the colour, brush and pen suites: the journal of one shim
class, .NET errors, overload-group refusals and binding failures in a fresh
interpreter."""
import ctypes
import json

import paint_tables
import velmora_support as support

MISSING = -2146233069  # COR_E_MISSINGMETHOD


def binding_message(type_name, method, shim=None):
    return ("While initializing the host for the '%s (Assembly=WrpInterop.Velmora.Mirotal)' type, an error "
            "occurred - Method '%s' not found (error=%d)" % (shim or paint_tables.SHIMS[type_name], method, MISSING))


def handle_of(wrapper):
    """The .NET handle a wrapper holds (after the object header)."""
    return ctypes.c_void_p.from_address(id(wrapper) + 2 * ctypes.sizeof(ctypes.c_void_p)).value


def static_names(cls):
    """The static members of a type, in the order they were installed."""
    return [k for k, v in cls.__dict__.items() if type(v).__name__ == "_FieldDescrType"]


_describe = None


def model(wrapper):
    """What the stand-in holds for a pen, brush or matrix, as a dict."""
    global _describe
    if _describe is None:
        _describe = support.standin().lib.velmora_standin_paint_describe
        _describe.restype, _describe.argtypes = ctypes.c_char_p, [ctypes.c_void_p]
    text = _describe(handle_of(wrapper))
    return None if text is None else json.loads(text.decode("utf-8"))


class PaintTestCase(support.LiveHandlesTestCase, support.DotNetAssertions):
    """Each test starts with an empty journal; the class leaves the stand-in's
    live handles as it found them."""

    def setUp(self):
        self.standin = support.standin()
        self.standin.journal_clear()

    def reached(self, type_name):
        """The methods of the type's shim class called since the last clear."""
        methods = [entry[2] for entry in self.standin.calls(paint_tables.SHIMS[type_name])]
        self.standin.journal_clear()
        return methods



def run_with_missing(missing, code):
    """Runs `code` in a fresh interpreter with the shim methods `missing`
    hidden; `code` prints one JSON value, which is returned."""
    result = support.run_python(code, env={"VELMORA_STANDIN_MISSING_METHODS": ",".join(missing)})
    if result.returncode != 0:
        raise AssertionError(result.stderr)
    return json.loads(result.stdout.strip().splitlines()[-1])


# Reports each call as ["ok", type name] or [error type, text, cause text].
REPORT = """
import json
import velmora.mirotal as m
def report(f):
    try:
        return ["ok", type(f()).__name__]
    except Exception as e:
        return [type(e).__name__, str(e), str(e.__cause__) if e.__cause__ else None]
"""
