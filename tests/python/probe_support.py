"""The test-only probe modules and their .NET side: names, handles of probe
objects made through the stand-in's controls, and journal queries."""
import gc
import itertools
import json
import os
import textwrap

import _velmora_probe as probe
import _velmora_probe_peer as peer
import velmora_support

ASSEMBLY = "WrpInterop.Velmora.Probe"
EXCHANGE_HOST = "Velmora.Tessfold.Interop.ExchangeHost"
OBJECT_HOST = "Velmora.Tessfold.Interop.ObjectHost"
WIDGET_SHIM = "WrpNs_Velmora.WrpNs_Probe.WrpCs_Widget_5E1D0A01"
ISHAPE_SHIM = "WrpNs_Velmora.WrpNs_Probe.WrpCs_IShape_0E52D7F9"
MISSING = -2146233069  # COR_E_MISSINGMETHOD

WIDGET = "Velmora.Probe.Widget"
GADGET = "Velmora.Probe.Gadget"
SUPER_GADGET = "Velmora.Probe.SuperGadget"
SPROCKET = "Velmora.Probe.Sprocket"
SPAN = "Velmora.Probe.Span"

standin = velmora_support.standin()
SUPPORT_DIR = os.path.dirname(os.path.abspath(__file__))

_fresh = itertools.count()


def fresh_type_name(stem="Velmora.Probe.Unregistered"):
    """A .NET type name no earlier test of the process used (so no cache
    knows its type key yet)."""
    return "%s%d" % (stem, next(_fresh))


def new_object(type_name, value=0):
    """A fresh handle (int) to a probe object of that .NET type."""
    return standin.probe_new_object(type_name.encode(), value)


def new_struct(type_name, first, second):
    return standin.probe_new_struct(type_name.encode(), first, second)


def type_key(type_name):
    return standin.type_key(type_name.encode())


def release(handle):
    """Releases a handle made by the controls: a wrapper takes it over and
    frees it when it dies."""
    probe.wrap_class(handle, probe.Widget)


def calls(method, type_name=None, assembly=ASSEMBLY):
    """Shim calls of `method` made through `assembly`'s delegates so far."""
    return [c for c in standin.calls(type_name, method) if c[0] == assembly]


def missing_method(type_name, method, assembly=ASSEMBLY):
    return ("While initializing the host for the '%s (Assembly=%s)' type, an error occurred - "
            "Method '%s' not found (error=%d)" % (type_name, assembly, method, MISSING))


def proxy_error(exception_type, message):
    return "Proxy error(%s): %s" % (exception_type, message)


NULL_REFERENCE = proxy_error("System.NullReferenceException",
                             "Object reference not set to an instance of an object.")


def describe_error(error):
    """[type name, text, cause (described) or None, context is cause]."""
    if error is None:
        return None
    return [type(error).__name__, str(error), describe_error(error.__cause__),
            error.__context__ is error.__cause__]


def run_probe(code, missing=()):
    """Runs `code` in a fresh interpreter with the probe imported (as `probe`,
    `peer` and `support`), the listed "Type::Method" shim methods missing;
    `code` fills the dict `result`, which comes back decoded from JSON."""
    child = "\n".join([
        "import json, sys",
        "sys.path.insert(0, %r)" % SUPPORT_DIR,
        "import probe_support as support",
        "probe, peer = support.probe, support.peer",
        "result = {}",
        textwrap.dedent(code),
        "print(json.dumps(result))",
    ])
    env = {"VELMORA_STANDIN_MISSING_METHODS": ",".join(missing)} if missing else None
    done = velmora_support.run_python(child, env=env)
    if done.returncode != 0:
        raise AssertionError("child failed (%d):\n%s" % (done.returncode, done.stderr))
    return json.loads(done.stdout.strip().splitlines()[-1])


class ProbeTestCase(velmora_support.LiveHandlesTestCase):
    """Tests that count handles and journal entries: garbage of earlier tests
    is collected first, and no automatic collection releases a handle while
    a test runs."""

    def setUp(self):
        gc.collect()
        gc.disable()
        self.addCleanup(gc.enable)
