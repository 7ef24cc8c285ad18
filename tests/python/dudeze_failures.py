"""Failures of the import of velmora.dudeze, each in a fresh interpreter: the
child reports the chain of errors of a first import and the outcome of a
second one in the same process."""
import json
import os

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


def inject(*faults):
    return {"VELMORA_INJECT_IMPORT_FAULTS": ",".join("%d@%s" % fault for fault in faults)}
