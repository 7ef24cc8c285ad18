"""Checks of a group of presentation types against tables copied from their
contract: each type's host binding order (from the stand-in's journal), its
own method and property tables in order, its Python base and marker sets;
the types without a constructor; enumerations' members in order."""
import velmora_support
from velmora import dudeze as d

METHODS = ("method_descriptor", "staticmethod", "classmethod_descriptor")


def members_of(t, kinds):
    return [k for k, v in vars(t).items() if type(v).__name__ in kinds and not k.startswith("__")]


def bound(assembly, shim):
    """The delegates the host of that shim class bound, in order."""
    return [e[3] for e in velmora_support.standin().journal() if e[:3] == ["coreclr_create_delegate", assembly, shim]]


def check_types(case, assembly, ns, types):
    """Rows of (name, shim, binding, methods, properties, base or None, marker sets or None)."""
    for name, shim, binding, methods, properties, base, markers in types:
        t = getattr(d, name)
        with case.subTest(name):
            case.assertIs(type(t.__new__(t)), t)
            case.assertEqual(bound(assembly, ns + shim), binding)
            case.assertEqual(members_of(t, METHODS), methods)
            case.assertEqual(members_of(t, ("getset_descriptor",)), properties)
            case.assertIs(t.__base__, getattr(d, base) if base else object)
            if markers is None:
                velmora_support.assert_marker_sets(case, t, None)
                continue
            own = vars(t)
            for attribute, expected in zip(("_additional_interfaces", "_implicit_interfaces"), markers):
                case.assertEqual({m.__name__ for m in own[attribute]}, set(expected))
                case.assertEqual(len(own[attribute]), len(expected))


def check_no_constructor(case, names):
    for name in names:
        with case.subTest(name), case.assertRaises(TypeError) as caught:
            getattr(d, name)()
        case.assertEqual(str(caught.exception), "type has no available constructor")


def check_enums(case, enums):
    for name, members in enums.items():
        with case.subTest(name):
            e = getattr(d, name)
            case.assertEqual([m.name for m in e], members)
            case.assertEqual(e.__module__, "velmora.dudeze")
