"""What the frame suites share: the bytes a .NET object's property holds, read
and written through the stand-in's controls, and the journal's calls of the
module's shim classes, and the structure and binding checks of the frame types."""
import ctypes

import velmora_support
from dudeze_generic_support import handle_of
from test_dudeze_import_failures import CHILD_MADE

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
standin = velmora_support.standin()


def _controls():
    lib = velmora_support.control_library(ctypes.PyDLL)
    read = lib.velmora_standin_gen_property_bytes
    read.restype = ctypes.c_longlong
    read.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p, ctypes.c_longlong]
    write = lib.velmora_standin_gen_set_property_bytes
    write.restype = ctypes.c_int
    write.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int]
    return read, write


_READ, _WRITE = _controls()


def property_bytes(wrapper, name):
    """The bytes the property holds (None: it holds no bytes)."""
    size = _READ(handle_of(wrapper), name.encode(), None, 0)
    if size < 0:
        return None
    buffer = ctypes.create_string_buffer(max(size, 1))
    _READ(handle_of(wrapper), name.encode(), buffer, size)
    return buffer.raw[:size]


def set_property_bytes(wrapper, name, data):
    assert _WRITE(handle_of(wrapper), name.encode(), data, len(data)) == 0


def shim_calls():
    return [(c[1], c[2]) for c in standin.calls() if c[0] == ASSEMBLY]


def _marker(name):
    from velmora import dudeze
    return getattr(dudeze._tessfold._interop if name.startswith("_") else dudeze, name)


def check_types(case, types):
    """Each type's name, Python base, marker sets and refused construction
    (`types`: name -> (kind, base, markers, shim class))."""
    from velmora import dudeze
    for name, (_, base, markers, _) in types.items():
        with case.subTest(name):
            velmora_support.assert_wrapped_type(case, getattr(dudeze, name), "velmora.dudeze." + name,
                                                getattr(dudeze, base, object), [_marker(m) for m in markers])


def check_members(case, members, only=False):
    """Each type's own methods and properties in table order."""
    from velmora import dudeze
    for name, (methods, properties) in members.items():
        with case.subTest(name):
            velmora_support.assert_members_in_order(case, getattr(dudeze, name), methods, properties, only=only)


def check_binding_order(case, types, bindings, counts):
    """Each host binds its delegates under their names, in its order (a host
    binds once per process: in a fresh interpreter)."""
    shims = {name: shim for name, (_, _, _, shim) in types.items()}
    code = ["from velmora import dudeze"] + ["dudeze.%s.__new__(dudeze.%s)" % (name, name) for name in shims]
    bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, list(shims.values()))
    for name, shim in shims.items():
        with case.subTest(name):
            case.assertEqual(bound[shim], bindings[name])
            case.assertEqual(len(bindings[name]), counts[name])


_CHILD = CHILD_MADE + """
import json
from velmora import dudeze
print(json.dumps({name: made(getattr(dudeze, name)) for name in %r}))
"""
OWN, REFERENCED = "own", "one or more refereced type is not initialized"


def check_missing_methods(case, types, cases):
    """A host missing one method refuses its type with the binding message,
    and the types whose validity includes it with the referenced-type error
    (`cases`: ((shim class, method), {type: OWN or REFERENCED}); the types
    not named are made)."""
    import json
    import re
    names = list(types)
    for (shim, method), expected in cases:
        with case.subTest(method=method, shim=shim):
            text = "^" + re.escape("While initializing the host for the '%s (Assembly=%s)' type, an error "
                                   "occurred - Method '%s' not found" % (shim, ASSEMBLY, method))
            env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::%s" % (ASSEMBLY, shim, method)}
            result = velmora_support.run_python(_CHILD % (names,), env=env)
            case.assertEqual(result.returncode, 0, result.stderr)
            answers = json.loads(result.stdout.splitlines()[-1])
            for name in names:
                answer, want = answers[name], expected.get(name)
                if want is None:
                    case.assertIsNone(answer, name)
                elif want == OWN:
                    case.assertRegex(answer[0], text)
                    case.assertIsNone(answer[1], name)
                else:
                    case.assertEqual(answer[0], REFERENCED, name)
                    case.assertRegex(answer[1], text)
