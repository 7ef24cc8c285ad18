"""Shape locks and the ink shape: the twelve lock types' tables and binding
orders, the host each row calls, the validity each type checks, every flag's
round trip through both twins and its conversion errors, the lock class each
kind of shape owns, and locks kept through slide copies, save and load; the
ink types' tables, bindings and rows.

No member lists a slide's shapes yet: the suite puts shapes on a slide
through the stand-in's controls (as the shape suite does) and reads each
shape's lock from its `shape_lock`."""
import io
import unittest

import velmora_support
from dudeze_generic_support import same_object_as
from dudeze_shape_locks_tables import (AS_BASE, AS_BASE_DELEGATE, ASSEMBLY, BASE_SHIM, IBASE_SHIM,
                                       IINK_BINDING, IINK_MARKERS, IINK_METHODS,
                                       IINK_PROPERTIES, IINK_SHIM, INK_CLASS_SHIM, INK_MARKERS, INK_PROPERTIES,
                                       INK_ROWS, LOCKS, SHAPE_LOCKS)
from test_dudeze_import_failures import CHILD_MADE, FailureTestCase, missing_method, run_child
from dudeze_shape_support import add_shape, items
from velmora import dudeze

standin = velmora_support.standin()
ink = dudeze.ink
NOT_INITIALIZED = "one or more refereced type is not initialized"
NO_CONSTRUCTOR = "type has no available constructor"


def own(t, kind):
    """The type's own descriptors of a kind, in table order."""
    return [k for k, v in vars(t).items() if type(v).__name__ == kind and not k.startswith("__")]


def calls(action):
    """The shim calls `action` makes: (shim class, method) pairs."""
    standin.journal_clear()
    action()
    return [(c[1], c[2]) for c in standin.calls() if c[0] == ASSEMBLY]


def lock_types():
    """(name, class or interface, its rows, shim) of the ten typed locks."""
    for name, (class_shim, interface_shim, props) in LOCKS.items():
        yield name, getattr(dudeze, name), props, class_shim
        yield "I" + name, getattr(dudeze, "I" + name), props, interface_shim


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_lock_types(self):
        base, ibase = dudeze.BaseShapeLock, dudeze.IBaseShapeLock
        cases = [("BaseShapeLock", object, {ibase}), ("IBaseShapeLock", object, None)]
        for name in LOCKS:
            cases += [(name, base, {ibase, getattr(dudeze, "I" + name)}), ("I" + name, object, {ibase})]
        for name, tp_base, markers in cases:
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze." + name)
                self.assertIs(t.__base__, tp_base)
                if markers is None:
                    self.assertNotIn("_additional_interfaces", vars(t))
                    self.assertNotIn("_implicit_interfaces", vars(t))
                else:
                    self.assertEqual(set(t._additional_interfaces), markers)
                    self.assertEqual(set(t._implicit_interfaces), markers)
                self.assertEqual(own(t, "method_descriptor"), [])
                with self.assertRaises(TypeError) as caught:
                    t()
                self.assertEqual(str(caught.exception), NO_CONSTRUCTOR)

    def test_tables_in_order(self):
        for t in (dudeze.BaseShapeLock, dudeze.IBaseShapeLock):
            self.assertEqual(own(t, "getset_descriptor"), ["no_locks"])
        for name, t, props, _ in lock_types():
            with self.subTest(name):
                rows = [p for p, _ in props] + [AS_BASE]
                if name.startswith("I"):
                    rows.append("no_locks")
                self.assertEqual(own(t, "getset_descriptor"), rows)
                if not name.startswith("I"):  # found through the base type
                    self.assertIs(t.no_locks, vars(dudeze.BaseShapeLock)["no_locks"])

    def test_ink_types(self):
        cases = [(ink.IInk, object, IINK_MARKERS, IINK_METHODS, IINK_PROPERTIES),
                 (ink.Ink, dudeze.GraphicalObject, INK_MARKERS, [], INK_PROPERTIES)]
        for t, tp_base, markers, methods, properties in cases:
            with self.subTest(t.__name__):
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze.ink." + t.__name__)
                self.assertIs(t.__base__, tp_base)
                expected = {getattr(ink, m, None) or getattr(dudeze, m) for m in markers}
                self.assertEqual((set(t._additional_interfaces), set(t._implicit_interfaces)), (expected, expected))
                self.assertEqual(own(t, "method_descriptor"), methods)
                self.assertEqual(own(t, "getset_descriptor"), properties)
                with self.assertRaises(TypeError) as caught:
                    t()
                self.assertEqual(str(caught.exception), NO_CONSTRUCTOR)
        self.assertTrue(issubclass(ink.Ink, dudeze.Shape))
        self.assertFalse(issubclass(ink.Ink, ink.IInk))
        self.assertIs(ink.Ink.x, vars(dudeze.Shape)["x"])


class BindingTest(unittest.TestCase):
    def test_binding_order(self):
        expected = {BASE_SHIM: ["get_NoLocks"], IBASE_SHIM: ["get_NoLocks"], IINK_SHIM: IINK_BINDING,
                    INK_CLASS_SHIM: []}
        for name, (class_shim, interface_shim, props) in LOCKS.items():
            pairs = [d for _, net in props for d in ("get_" + net, "set_" + net)]
            expected[class_shim], expected[interface_shim] = pairs, pairs + [AS_BASE_DELEGATE]
        code = ["from velmora import dudeze"]
        code += ["dudeze.%s.__new__(dudeze.%s)" % (n, n) for n in ["BaseShapeLock", "IBaseShapeLock"] + list(LOCKS)]
        code += ["dudeze.I%s.__new__(dudeze.I%s)" % (n, n) for n in LOCKS]
        code += ["dudeze.ink.%s.__new__(dudeze.ink.%s)" % (n, n) for n in ("IInk", "Ink")]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), ASSEMBLY, list(expected))
        for shim, delegates in expected.items():
            with self.subTest(shim):
                self.assertEqual(bound[shim], delegates)


CHILD = CHILD_MADE + """
from dudeze_shape_support import dotnet
def received():
    try:
        return type(dotnet("Velmora.Dudeze.AutoShape").shape_lock).__name__
    except TypeError as e:
        return [str(e), str(e.__cause__) if e.__cause__ is not None else None]
result['made'] = [made(t) for t in (m.BaseShapeLock, m.IBaseShapeLock, m.AutoShapeLock, m.IAutoShapeLock,
                                    m.ConnectorLock, m.IConnectorLock, m.ink.Ink, m.ink.IInk)]
result['received'] = received()
"""


class ValidityTest(FailureTestCase):
    """What each type's creation checks, in a child whose stand-in lacks one method."""

    def test_checks_in_order(self):
        auto, iauto = LOCKS["AutoShapeLock"][:2]
        base, ibase = missing_method(BASE_SHIM, "get_NoLocks"), missing_method(IBASE_SHIM, "get_NoLocks")
        as_base, text = missing_method(iauto, AS_BASE_DELEGATE), missing_method(auto, "get_TextLocked")
        iink = missing_method(IINK_SHIM, "get_AsIGraphicalObject")
        # missing method: what BaseShapeLock, IBaseShapeLock, AutoShapeLock,
        # IAutoShapeLock, ConnectorLock, IConnectorLock, Ink and IInk answer,
        # then what an auto shape's shape_lock gives.
        cases = [
            ((BASE_SHIM, "get_NoLocks"),
             [[base, None], None, [NOT_INITIALIZED, base], None, [NOT_INITIALIZED, base], None, None, None],
             [NOT_INITIALIZED, base]),
            ((IBASE_SHIM, "get_NoLocks"),
             [None, [ibase, None], None, [NOT_INITIALIZED, ibase], None, [NOT_INITIALIZED, ibase], None, None],
             "AutoShapeLock"),
            ((iauto, AS_BASE_DELEGATE),
             [None, None, [NOT_INITIALIZED, as_base], [as_base, None], None, None, None, None],
             [NOT_INITIALIZED, as_base]),
            ((auto, "get_TextLocked"), [None, None, [text, None], None, None, None, None, None], [text, None]),
            ((IINK_SHIM, "get_AsIGraphicalObject"),
             [None, None, None, None, None, None, [NOT_INITIALIZED, iink], [iink, None]], "AutoShapeLock"),
        ]
        for (shim, method), made, received in cases:
            with self.subTest(method=method, shim=shim):
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s/%s::%s" % (ASSEMBLY, shim, method)}
                result = run_child(self, env, after="exec(%r)" % CHILD)
                self.assertIsNone(result["chain"])  # the module still imports
                self.assertEqual(result["made"], made)
                self.assertEqual(result["received"], received)


class Deck(velmora_support.LiveHandlesTestCase):
    """A new presentation whose first slide holds one shape of each kind."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slides = self.deck.dudeze
        self.slide = self.slides[0]
        self.list = self.slide.shapes
        self.list.clear()  # the fixture starts without the title slide's placeholders
        self.shapes = [add_shape(self.list, type_name) for type_name, _ in SHAPE_LOCKS]

    def tearDown(self):
        del self.deck, self.slides, self.slide, self.list, self.shapes
        super().tearDown()

    def locks(self):
        """(lock class name, the lock of the first shape that has one of that class)."""
        seen = {}
        for (_, name), shape in zip(SHAPE_LOCKS, self.shapes):
            if name in LOCKS and name not in seen:
                seen[name] = shape.shape_lock
        return seen.items()


class LockTest(Deck):
    def test_each_kind_of_shape_has_its_lock(self):
        for (type_name, name), shape in zip(SHAPE_LOCKS, self.shapes):
            with self.subTest(type_name):
                lock = shape.shape_lock
                self.assertIs(type(lock), getattr(dudeze, name))
                self.assertIsInstance(lock, dudeze.BaseShapeLock)
                self.assertNotIsInstance(lock, dudeze.IBaseShapeLock)
                twin = same_object_as(dudeze.IShape, shape)
                self.assertIs(type(twin.shape_lock), type(lock))
                self.assertEqual(twin.shape_lock, lock)  # one lock, read twice
                self.assertIsNot(shape.shape_lock, lock)
                self.assertTrue(lock.no_locks)
        self.assertIs(type(self.shapes[SHAPE_LOCKS.index(("Velmora.Dudeze.Ink.Ink", "GraphicalObjectLock"))]),
                      ink.Ink)
        first, second = (add_shape(self.list).shape_lock for _ in range(2))
        self.assertNotEqual(first, second)

    def test_flags_round_trip(self):
        for name, lock in self.locks():
            twin = same_object_as(getattr(dudeze, "I" + name), lock)
            for prop, _ in LOCKS[name][2]:
                for setter, getter in ((lock, twin), (twin, lock)):
                    with self.subTest(lock=name, property=prop, via=type(setter).__name__):
                        self.assertIs(getattr(getter, prop), False)
                        setattr(setter, prop, True)
                        self.assertIs(getattr(getter, prop), True)
                        self.assertEqual((lock.no_locks, twin.no_locks), (False, False))
                        setattr(setter, prop, False)
                        self.assertIs(getattr(getter, prop), False)
                        self.assertIs(lock.no_locks, True)
            first, last = LOCKS[name][2][0][0], LOCKS[name][2][-1][0]
            setattr(lock, first, True)
            setattr(lock, last, True)
            setattr(twin, first, False)
            self.assertIs(twin.no_locks, False)  # one flag is still set

    def test_rows_call_their_hosts(self):
        for name, lock in self.locks():
            class_shim, interface_shim, props = LOCKS[name]
            twin = same_object_as(getattr(dudeze, "I" + name), lock)
            for view, shim in ((lock, class_shim), (twin, interface_shim)):
                for prop, net in props:
                    with self.subTest(lock=type(view).__name__, property=prop):
                        self.assertEqual(calls(lambda: getattr(view, prop))[0], (shim, "get_" + net))
                        self.assertEqual(calls(lambda: setattr(view, prop, True))[0], (shim, "set_" + net))
                with self.subTest(lock=type(view).__name__, property=AS_BASE):
                    self.assertEqual(calls(lambda: getattr(view, AS_BASE))[0], (interface_shim, AS_BASE_DELEGATE))
            self.assertEqual(calls(lambda: lock.no_locks)[0], (BASE_SHIM, "get_NoLocks"))
            self.assertEqual(calls(lambda: twin.no_locks)[0], (IBASE_SHIM, "get_NoLocks"))

    def test_the_base_view_is_the_lock(self):
        for name, lock in self.locks():
            twin = same_object_as(getattr(dudeze, "I" + name), lock)
            for view in (lock, twin):
                with self.subTest(lock=type(view).__name__):
                    base = view.as_i_base_shape_lock
                    self.assertIs(type(base), type(lock))  # the registered class of the .NET lock
                    self.assertEqual(base, lock)
                    self.assertIsNot(base, lock)

    # (value, type name in the message)
    NOT_BOOLS = [(1, "int"), (0, "int"), (None, "NoneType"), ("True", "str"), (1.0, "float")]

    def test_only_a_bool_is_taken(self):
        for name, lock in self.locks():
            twin = same_object_as(getattr(dudeze, "I" + name), lock)
            for view in (lock, twin):
                for prop, _ in LOCKS[name][2]:
                    setattr(lock, prop, True)
                    for value, type_name in self.NOT_BOOLS:
                        with self.subTest(lock=type(view).__name__, property=prop, value=value):
                            def assign():
                                with self.assertRaises(TypeError) as caught:
                                    setattr(view, prop, value)
                                self.assertEqual(str(caught.exception), "can't build bool from '%s'" % type_name)
                            self.assertEqual(calls(assign), [])  # .NET is not called
                            self.assertIs(getattr(view, prop), True)

    def test_read_only_rows_and_deletion(self):
        for name, lock in self.locks():
            twin = same_object_as(getattr(dudeze, "I" + name), lock)
            for view in (lock, twin):
                with self.subTest(lock=type(view).__name__):
                    for prop, value in (("no_locks", False), (AS_BASE, None)):
                        with self.assertRaises(AttributeError):
                            setattr(view, prop, value)
                    with self.assertRaises(TypeError) as caught:
                        delattr(view, "size_locked")
                    self.assertEqual(str(caught.exception), "can't delete attribute")
                    self.assertIs(view.size_locked, False)

    def test_a_dotnet_exception_fails_the_call(self):
        lock = dict(self.locks())["AutoShapeLock"]
        shim = LOCKS["AutoShapeLock"][0]
        cases = [(shim, b"get_SelectLocked", lambda: lock.select_locked),
                 (shim, b"set_SelectLocked", lambda: setattr(lock, "select_locked", True)),
                 (BASE_SHIM, b"get_NoLocks", lambda: lock.no_locks),
                 (LOCKS["AutoShapeLock"][1], AS_BASE_DELEGATE.encode(), lambda: lock.as_i_base_shape_lock)]
        for shim_name, method, action in cases:
            with self.subTest(method):
                standin.throw_next(shim_name.encode(), method, b"System.InvalidOperationException", b"refused")
                with self.assertRaises(RuntimeError) as caught:
                    action()
                self.assertEqual(str(caught.exception), "Proxy error(System.InvalidOperationException): refused")
        self.assertEqual((lock.select_locked, lock.no_locks), (False, True))


class KeptTest(Deck):
    def lock_some(self):
        """Sets the last flag of every typed lock; the others stay clear."""
        for name, lock in self.locks():
            setattr(lock, LOCKS[name][2][-1][0], True)

    def assert_locks_as_set(self, shapes):
        found = {}
        for (_, name), shape in zip(SHAPE_LOCKS, shapes):
            lock = shape.shape_lock
            self.assertIs(type(lock), getattr(dudeze, name))
            if name in LOCKS and name not in found:
                found[name] = lock
                self.assertEqual([getattr(lock, p) for p, _ in LOCKS[name][2]],
                                 [False] * (len(LOCKS[name][2]) - 1) + [True])
                self.assertIs(lock.no_locks, False)
            else:
                self.assertIs(lock.no_locks, True)
        self.assertEqual(sorted(found), sorted(LOCKS))

    def test_a_slide_copy_has_copies_of_the_locks(self):
        self.lock_some()
        other = dudeze.Presentation()
        for label, target in (("within", self.slides), ("across", other.dudeze)):
            with self.subTest(label):
                copy = target.add_clone(self.slide)
                copy_list = copy.shapes
                copies = items(copy_list)
                self.assertEqual(len(copies), len(SHAPE_LOCKS))
                self.assert_locks_as_set(copies)
                copied = copies[0].shape_lock
                self.assertNotEqual(copied, self.shapes[0].shape_lock)
                copied.grouping_locked = True
                self.assertIs(self.shapes[0].shape_lock.grouping_locked, False)

    def test_save_and_load(self):
        self.lock_some()
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        back_list = back.dudeze[0].shapes
        self.assert_locks_as_set(items(back_list))


class InkTest(Deck):
    def setUp(self):
        super().setUp()
        self.ink = self.shapes[SHAPE_LOCKS.index(("Velmora.Dudeze.Ink.Ink", "GraphicalObjectLock"))]

    def tearDown(self):
        del self.ink
        super().tearDown()

    def test_rows_call_their_hosts(self):
        for prop, call in INK_ROWS.items():
            with self.subTest(prop):
                self.assertEqual(calls(lambda: getattr(self.ink, prop))[0], call)
                result = getattr(self.ink, prop)
                self.assertIs(type(result), ink.Ink)  # registered as Ink, which lists every view's interface
                self.assertEqual(result, self.ink)

    def test_the_interface_view(self):
        view = same_object_as(ink.IInk, self.ink)
        self.assertEqual(calls(lambda: view.as_i_graphical_object)[0], INK_ROWS["as_i_graphical_object"])
        self.assertIs(type(view.as_i_graphical_object), ink.Ink)
        self.assertEqual(calls(lambda: view.name)[0], (INK_ROWS["as_i_slide_component"][0], "get_Name"))
        view.name = "Ink 1"
        self.assertEqual((self.ink.name, view.width), ("Ink 1", 100.0))
        self.assertEqual(view.get_thumbnail().size.width, 100)
        self.assertIs(type(self.ink.shape_lock), dudeze.GraphicalObjectLock)
        for prop, delegate in (("shape_lock", "get_ShapeLock"), ("graphical_object_lock", "get_GraphicalObjectLock")):
            with self.subTest(prop):
                self.assertEqual(calls(lambda: getattr(view, prop))[0], (INK_ROWS["as_i_shape"][0], delegate))
                self.assertEqual(getattr(view, prop), self.ink.shape_lock)


if __name__ == "__main__":
    unittest.main()
