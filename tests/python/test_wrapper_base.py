"""The wrapper base every wrapper type takes from the runtime: text form, hash
and equality through .NET, wrappers without a handle, construction and the
handle's life, recognition of wrappers, and types whose host did not bind."""
import operator
import re
import unittest

import probe_support as support
from probe_support import probe, peer, standin
from velmora_support import catch_unraisable


def journal_mark():
    return standin.journal_count()


def calls_since(mark, method=None, type_name=None):
    return [e for e in standin.journal()[mark:]
            if e[0] == "call" and method in (None, e[3]) and type_name in (None, e[2])]


def object_host_calls_since(mark):
    return calls_since(mark, type_name=support.OBJECT_HOST)


class TextHashEqualityTest(support.ProbeTestCase):

    def test_text_form_is_the_dotnet_text(self):
        for obj, text, method in [(probe.Widget(5), "Widget(5)", "ToStringOfObj"),
                                  (probe.Gadget(-3), "Gadget(-3)", "ToStringOfObj"),
                                  (probe.Span(1, 2), "Span(1, 2)", "ToStringOfStc")]:
            mark = journal_mark()
            self.assertEqual(repr(obj), text)
            self.assertEqual(str(obj), text)
            self.assertEqual(len(calls_since(mark, method)), 2)
        self.assertIs(probe.Widget.__str__, object.__str__)

    def test_hash_is_the_dotnet_hash_code(self):
        cases = [(5, 5), (0, 0), (-1, -2), (-2, -2), (2**31 - 1, 2**31 - 1), (-2**31, -2**31)]
        for value, expected in cases:
            self.assertEqual(hash(probe.Widget(value)), expected, value)
        mark = journal_mark()
        self.assertEqual(hash(probe.Span(1, 2)), 1 * 31 + 2)
        self.assertEqual(len(calls_since(mark, "GetHashOfStc")), 1)

    def test_equality_is_asked_of_dotnet(self):
        cases = [(probe.Widget(3), probe.Widget(3), True),
                 (probe.Widget(3), probe.Widget(4), False),
                 (probe.Widget(3), probe.Gadget(3), False),
                 (probe.Span(1, 2), probe.Span(1, 2), True),
                 (probe.Span(1, 2), probe.Span(2, 1), False)]
        for left, right, equal in cases:
            mark = journal_mark()
            self.assertIs(left == right, equal)
            self.assertIs(left != right, not equal)
            self.assertIs(right == left, equal)
            method = "IsEqualsOfStc" if isinstance(left, probe.Span) else "IsEqualsOfObj"
            self.assertEqual(len(calls_since(mark, method)), 3)

    def test_a_wrapper_equals_itself_without_dotnet(self):
        w = probe.Widget(7)
        mark = journal_mark()
        self.assertTrue(w == w)
        self.assertFalse(w != w)
        self.assertEqual(calls_since(mark, "IsEqualsOfObj"), [])

    def test_other_objects_fall_back_to_identity(self):
        w = probe.Widget(5)
        mark = journal_mark()
        for other in [5, "Widget(5)", None, probe.Span(5, 0), peer.Widget(5)]:
            self.assertFalse(w == other, other)
            self.assertTrue(w != other, other)
        self.assertEqual(calls_since(mark, "IsEqualsOfObj"), [])
        self.assertEqual(calls_since(mark, "IsEqualsOfStc"), [])

    def test_ordering_raises_type_error(self):
        for compare in (operator.lt, operator.le, operator.gt, operator.ge):
            with self.assertRaises(TypeError):
                compare(probe.Widget(1), probe.Widget(2))
            with self.assertRaises(TypeError):
                compare(probe.Span(1, 1), probe.Span(1, 1))

    def test_dotnet_failures_are_raised(self):
        w, other = probe.Widget(1), probe.Widget(1)
        cases = [("ToStringOfObj", repr), ("GetHashOfObj", hash),
                 ("IsEqualsOfObj", lambda x: x == other)]
        for method, use in cases:
            standin.throw_next(support.OBJECT_HOST.encode(), method.encode(),
                               b"System.InvalidOperationException", b"refused")
            with self.assertRaises(RuntimeError) as caught:
                use(w)
            self.assertEqual(str(caught.exception),
                             support.proxy_error("System.InvalidOperationException", "refused"))

    def test_text_form_keeps_an_error_pending_before_it(self):
        w = probe.Widget(4)
        text, pending = probe.text_form_while_error_pending(w)
        self.assertEqual(text, "Widget(4)")
        self.assertEqual((type(pending), str(pending)), (ValueError, "pending"))

        standin.throw_next(support.OBJECT_HOST.encode(), b"ToStringOfObj",
                           b"System.InvalidOperationException", b"refused")
        with catch_unraisable() as reports:
            text, pending = probe.text_form_while_error_pending(w)
        self.assertIsNone(text)
        self.assertEqual((type(pending), str(pending)), (ValueError, "pending"))
        self.assertEqual(len(reports), 1)
        exc_type, exc_value, obj = reports[0]
        if exc_type is None:  # 3.7: the report as written to stderr
            self.assertIn("FormatCallbackException", obj)
            self.assertIn("refused", obj)
        else:
            self.assertIs(exc_type, RuntimeError)
            self.assertEqual(obj, "FormatCallbackException")


class NullHandleTest(support.ProbeTestCase):
    """Wrappers made by T.__new__(T) hold no handle: their text, hash and
    equality are answered here, by identity; members pass the null on."""

    TYPES = [probe.Widget, probe.Gadget, probe.IShape, probe.Sprocket, probe.Span]

    def test_text_hash_and_equality_by_identity(self):
        for cls in self.TYPES:
            a, b = cls.__new__(cls), cls.__new__(cls)
            mark = journal_mark()
            self.assertIsNone(probe.handle_of(a))
            self.assertRegex(repr(a), "^<%s object at 0x[0-9a-f]+>$" % re.escape(cls.__module__ + "." + cls.__name__))
            self.assertEqual(int(repr(a).split(" at ")[1][:-1], 16), id(a))
            self.assertEqual(hash(a), object.__hash__(a))
            self.assertTrue(a == a)
            self.assertFalse(a == b)
            self.assertTrue(a != b)
            self.assertEqual(object_host_calls_since(mark), [], cls)

    def test_null_never_equals_a_live_wrapper(self):
        empty, live = probe.Widget.__new__(probe.Widget), probe.Widget(0)
        mark = journal_mark()
        self.assertFalse(empty == live)
        self.assertFalse(live == empty)
        self.assertEqual(calls_since(mark, "IsEqualsOfObj"), [])

    def test_members_pass_the_null_handle_on(self):
        cases = [(probe.Widget, lambda w: w.value), (probe.Widget, lambda w: w.make_widget("x", 1)),
                 (probe.Span, lambda s: s.length), (probe.IShape, lambda s: s.area())]
        for cls, use in cases:
            with self.assertRaises(RuntimeError) as caught:
                use(cls.__new__(cls))
            self.assertEqual(str(caught.exception), support.NULL_REFERENCE)

    def test_deallocation_releases_nothing(self):
        mark = journal_mark()
        live = standin.live_handles()
        for cls in self.TYPES:
            cls.__new__(cls)
        self.assertEqual(standin.live_handles(), live)
        self.assertEqual(calls_since(mark, "FreeInstance"), [])


class ConstructionTest(support.ProbeTestCase):

    def test_a_wrapper_owns_its_handle_until_it_dies(self):
        for make in (lambda: probe.Widget(1), lambda: probe.Span(1, 2)):
            live = standin.live_handles()
            obj = make()
            handle = probe.handle_of(obj)
            self.assertEqual(standin.live_handles(), live + 1)
            mark = journal_mark()
            del obj
            self.assertEqual(standin.live_handles(), live)
            freed = calls_since(mark, "FreeInstance")
            self.assertEqual([c[4] for c in freed], ["0x%x" % handle])

    def test_init_again_releases_the_previous_handle(self):
        w = probe.Widget(1)
        first = probe.handle_of(w)
        live = standin.live_handles()
        mark = journal_mark()
        w.__init__(2)
        self.assertNotEqual(probe.handle_of(w), first)
        self.assertEqual(w.value, 2)
        self.assertEqual(standin.live_handles(), live)
        self.assertEqual([c[4] for c in calls_since(mark, "FreeInstance")], ["0x%x" % first])

    def test_failed_init_keeps_the_wrapper_unchanged(self):
        w = probe.Widget(1)
        handle = probe.handle_of(w)
        with self.assertRaises(TypeError):
            w.__init__("two")
        self.assertEqual(probe.handle_of(w), handle)
        standin.throw_next(support.WIDGET_SHIM.encode(), b"ctor_000_Widget",
                           b"System.ArgumentException", b"bad value")
        with self.assertRaises(RuntimeError):
            w.__init__(3)
        self.assertEqual((probe.handle_of(w), w.value), (handle, 1))

    def test_types_without_a_constructor(self):
        for cls in (probe.IShape, probe.Sprocket):
            for args in [(), (1,), (1, 2)]:
                with self.assertRaises(TypeError) as caught:
                    cls(*args)
                self.assertEqual(str(caught.exception), "type has no available constructor")
            empty = cls.__new__(cls)
            with self.assertRaises(TypeError) as caught:
                empty.__init__()
            self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_wrapper_types_cannot_be_subclassed(self):
        for cls in (probe.Widget, probe.IShape, probe.Span):
            with self.assertRaises(TypeError):
                type("Derived", (cls,), {})

    def test_every_result_is_a_new_wrapper(self):
        w = probe.Widget(1)
        a, b = w.make_widget(support.WIDGET, 9), w.make_widget(support.WIDGET, 9)
        self.assertIsNot(a, b)
        self.assertNotEqual(probe.handle_of(a), probe.handle_of(b))
        self.assertEqual(a, b)
        self.assertEqual(hash(a), hash(b))


class RecognitionTest(support.ProbeTestCase):
    """This module's wrappers are known by their deallocation slot, every
    module's by the host marker; nothing else is read as a wrapper."""

    def test_this_module_by_its_slots(self):
        cases = [(probe.Widget(1), 0, True), (probe.Gadget(1), 0, True),
                 (probe.Widget.__new__(probe.Widget), 0, True), (probe.Span(1, 1), 1, False),
                 (peer.Widget(1), None, False), (peer.Span(1, 1), None, False), (5, None, False)]
        for obj, kind, is_object in cases:
            self.assertEqual(probe.this_module_instance_kind(obj), kind, obj)
            self.assertIs(probe.is_this_module_object(obj), is_object, obj)

    def test_any_module_by_the_host_marker(self):
        cases = [(probe.Widget(1), 0), (peer.Widget(1), 0), (peer.Gadget(1), 0),
                 (probe.Span(1, 1), 1), (peer.Span(1, 1), 1), (5, None), (probe.Widget, None)]
        for obj, kind in cases:
            self.assertEqual(probe.host_mark_kind(obj), kind, obj)
            self.assertIs(probe.has_host_mark(obj), kind is not None, obj)

    def test_another_modules_wrapper_is_accepted_when_dotnet_agrees(self):
        w = probe.Widget(5)
        mark = journal_mark()
        self.assertTrue(w.same_value(peer.Widget(5)))
        self.assertTrue(w.same_value(peer.Gadget(5)))
        self.assertEqual(len(calls_since(mark, "btp_IsAssignableTo")), 2)
        with self.assertRaises(TypeError) as caught:
            w.same_value(peer.Span(5, 0))
        self.assertEqual(str(caught.exception), "can't build Widget value from '_velmora_probe_peer.Span'")

    def test_own_wrappers_and_none_need_no_dotnet_test(self):
        w = probe.Widget(5)
        mark = journal_mark()
        self.assertTrue(w.same_value(probe.Gadget(5)))
        self.assertFalse(w.same_value(None))
        self.assertEqual(calls_since(mark, "btp_IsAssignableTo"), [])

    def test_look_alikes_are_refused(self):
        class Marked(object):
            _velmora_clr_host = None
            _additional_interfaces = {probe.IShape}

        class Liar(object):
            @property
            def __class__(self):
                return probe.Widget

        class MarkedInt(int):
            _velmora_clr_host = Ellipsis

        w = probe.Widget(5)
        self.assertIsInstance(Liar(), probe.Widget)
        mark = journal_mark()
        for fake in (Marked(), Liar(), MarkedInt(7)):
            name = type(fake).__name__
            self.assertIsNone(probe.host_mark_kind(fake), name)
            self.assertFalse(probe.has_host_mark(fake), name)
            self.assertFalse(probe.lists_additional(fake, probe.IShape), name)
            self.assertRaises(TypeError, probe.handle_of, fake)
            with self.assertRaises(TypeError) as caught:
                w.same_value(fake)
            self.assertEqual(str(caught.exception), "can't build Widget value from '%s'" % name)
            self.assertFalse(w == fake)
        self.assertEqual(object_host_calls_since(mark), [])
        self.assertEqual(calls_since(mark, "btp_IsAssignableTo"), [])


VALIDITY_CHILD = r'''
live = support.standin.live_handles()
h = support.new_object(support.SPROCKET, 1)
cases = {
    "widget": lambda: probe.Widget(1),
    "gadget": lambda: probe.Gadget(1),
    "widget_again": lambda: probe.Widget(2),
    "sprocket_result": lambda: probe.wrap_class(h, probe.Sprocket),
    "widget_new": lambda: probe.Widget.__new__(probe.Widget),
    "static_getter": lambda: probe.Widget.default_value,
    "static_method": lambda: probe.Widget.describe(1),
    "span": lambda: probe.Span(1, 2).length,
    "shape_result": lambda: type(probe.wrap_interface(support.new_object(support.GADGET, 3),
                                                      support.type_key(support.GADGET),
                                                      probe.IShape)).__name__,
    "other_shape_result": lambda: type(probe.wrap_interface(support.new_object("Velmora.Probe.Other", 3),
                                                            support.type_key("Velmora.Probe.Other"),
                                                            probe.IShape)).__name__,
    "marked_argument": lambda: probe.widget_handle(peer.Span(1, 2)),
    "fake_argument": lambda: probe.widget_handle(type("Fake", (), {"_velmora_clr_host": None})()),
}
for name, case in sorted(cases.items()):
    try:
        result[name] = ["ok", repr(case())]
    except Exception as e:
        result[name] = support.describe_error(e)
import gc
gc.collect()
result["leaked"] = support.standin.live_handles() - live
result["widget_binds"] = len([e for e in support.standin.journal()
                              if e[:4] == ["coreclr_create_delegate", support.ASSEMBLY,
                                           support.WIDGET_SHIM, "ctor_000_Widget"]])
'''


class ValidityTest(unittest.TestCase):
    """Types whose host class, or one they depend on, did not bind refuse
    every instance with the binding message (fresh interpreters)."""

    def binding_error(self, shim, method):
        return ["TypeError", support.missing_method(shim, method), None, True]

    def dependency_error(self, shim, method):
        return ["TypeError", "one or more refereced type is not initialized",
                self.binding_error(shim, method), True]

    def test_a_class_whose_host_failed(self):
        result = support.run_probe(VALIDITY_CHILD, missing=[support.WIDGET_SHIM + "::getsa_Origin"])
        own = self.binding_error(support.WIDGET_SHIM, "getsa_Origin")
        dependency = self.dependency_error(support.WIDGET_SHIM, "getsa_Origin")
        for name in ("widget", "widget_again", "widget_new", "static_getter", "static_method"):
            self.assertEqual(result[name], own, name)
        # A Gadget result is still typed Gadget, which refuses it.
        for name in ("gadget", "sprocket_result", "shape_result"):
            self.assertEqual(result[name], dependency, name)
        self.assertEqual(result["span"], ["ok", "2"])
        self.assertEqual(result["other_shape_result"], ["ok", "'IShape'"])
        # The converter cannot ask the unbound host: the binding message.
        self.assertEqual(result["marked_argument"], own)
        self.assertEqual(result["fake_argument"][:2],
                         ["TypeError", "can't build Widget value from 'Fake'"])
        self.assertEqual(result["leaked"], 0)
        self.assertEqual(result["widget_binds"], 1)

    def test_a_class_whose_interface_failed(self):
        result = support.run_probe(VALIDITY_CHILD, missing=[support.ISHAPE_SHIM + "::call_000_Area"])
        own = self.binding_error(support.ISHAPE_SHIM, "call_000_Area")
        dependency = self.dependency_error(support.ISHAPE_SHIM, "call_000_Area")
        # A Gadget result is still typed Gadget, which refuses it.
        for name in ("gadget", "shape_result"):
            self.assertEqual(result[name], dependency, name)
        self.assertEqual(result["other_shape_result"], own)
        for name in ("widget", "sprocket_result", "static_getter", "span"):
            self.assertEqual(result[name][0], "ok", name)
        self.assertEqual(result["marked_argument"][:2],
                         ["TypeError", "can't build Widget value from '_velmora_probe_peer.Span'"])
        self.assertEqual(result["leaked"], 0)


if __name__ == "__main__":
    unittest.main()
