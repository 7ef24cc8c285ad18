"""The static-field and mixed-method descriptors, the runtime method type, the
argument-count check and the index converters."""
import gc
import operator
import unittest
import weakref

import probe_support as support
from probe_support import probe, standin

Widget = probe.Widget


def describe_calls():
    return len(support.calls("call_000_Describe", support.WIDGET_SHIM))


class StaticFieldTest(support.ProbeTestCase):

    def setUp(self):
        super(StaticFieldTest, self).setUp()
        self.descriptor = vars(Widget)["default_value"]

    def test_reads_the_same_through_the_class_and_an_instance(self):
        self.assertEqual(Widget.default_value, 42)
        self.assertEqual(Widget(1).default_value, 42)
        self.assertEqual(self.descriptor.__get__(None, Widget), 42)
        self.assertEqual(self.descriptor.__get__(Widget(1)), 42)  # no type argument
        self.assertEqual(self.descriptor.__get__(Widget(1), probe.Gadget), 42)
        origin = Widget.origin
        self.assertIs(type(origin), Widget)
        self.assertEqual((repr(origin), Widget(3).origin), ("Widget(0)", origin))

    def test_the_type_argument_must_be_a_type(self):
        with self.assertRaises(TypeError) as caught:
            self.descriptor.__get__(None, 5)
        self.assertEqual(str(caught.exception), "descriptor 'default_value' needs a type, not 'int', as arg 2")

    def test_a_getter_failure_passes_through(self):
        standin.throw_next(support.WIDGET_SHIM.encode(), b"getsa_Origin", b"System.InvalidOperationException",
                           b"no origin")
        with self.assertRaises(RuntimeError) as caught:
            Widget.origin
        self.assertEqual(str(caught.exception), support.proxy_error("System.InvalidOperationException", "no origin"))

    def test_read_only(self):
        with self.assertRaises(TypeError):
            Widget.default_value = 1
        with self.assertRaises(AttributeError):
            Widget(1).default_value = 1
        self.assertEqual(Widget.default_value, 42)

    def test_type_and_text(self):
        descriptor_type = type(self.descriptor)
        self.assertIs(descriptor_type, probe._FieldDescrType)
        self.assertEqual((descriptor_type.__module__, descriptor_type.__name__), ("_velmora_probe", "_FieldDescrType"))
        self.assertEqual(repr(self.descriptor), "<attribute 'default_value' of '_velmora_probe.Widget' objects>")
        self.assertIsNone(self.descriptor.__doc__)
        self.assertTrue(gc.is_tracked(self.descriptor))
        with self.assertRaises(TypeError):
            type("Derived", (descriptor_type,), {})


class MixedMethodTest(support.ProbeTestCase):

    def setUp(self):
        super(MixedMethodTest, self).setUp()
        self.descriptor = vars(Widget)["describe"]

    def test_static_on_the_class_bound_on_an_instance(self):
        w = Widget(5)
        self.assertEqual(Widget.describe(7), "Widget #7")
        self.assertEqual(Widget.describe(value=8), "Widget #8")
        self.assertEqual(w.describe(), "Widget #5")
        self.assertEqual(probe.Gadget(2).describe(), "Widget #2")  # an instance of a subtype
        self.assertEqual(repr(Widget.describe), "<extension function describe>")
        self.assertEqual(repr(w.describe), "<extension method describe of _velmora_probe.Widget object at 0x%x>"
                         % id(w))

    def test_lookups_and_comparison(self):
        w = Widget(5)
        self.assertIs(Widget.describe, Widget.describe)  # made once
        first, second = w.describe, w.describe
        self.assertIsNot(first, second)
        self.assertEqual(first, second)
        self.assertEqual(hash(first), hash(second))
        self.assertNotEqual(first, Widget.describe)
        self.assertNotEqual(first, Widget(5).describe)
        self.assertFalse(first == 5)
        for compare in (operator.lt, operator.ge):
            with self.assertRaises(TypeError):
                compare(first, second)

    def test_the_instance_form_takes_no_arguments(self):
        w = Widget(5)
        calls = describe_calls()
        for call, text in [(lambda: w.describe(1), "describe() takes no arguments (1 given)"),
                           (lambda: w.describe(1, 2), "describe() takes no arguments (2 given)"),
                           (lambda: w.describe(x=1), "describe() takes no keyword arguments")]:
            with self.assertRaises(TypeError) as caught:
                call()
            self.assertEqual(str(caught.exception), text)
        self.assertEqual(describe_calls(), calls)

    def test_get_checks_its_arguments(self):
        cases = [((probe.Span(1, 2),), "descriptor 'describe' for '_velmora_probe.Widget' objects doesn't apply "
                                       "to a '_velmora_probe.Span' object"),
                 ((None, 5), "descriptor 'describe' needs a type, not 'int', as arg 2")]
        for args, text in cases:
            with self.assertRaises(TypeError) as caught:
                self.descriptor.__get__(*args)
            self.assertEqual(str(caught.exception), text)
        self.assertIs(self.descriptor.__get__(None, Widget), Widget.describe)

    def test_type_and_text(self):
        descriptor_type = type(self.descriptor)
        self.assertIs(descriptor_type, probe._MixMethodDescrType)
        self.assertEqual(repr(self.descriptor), "<method 'describe' of '_velmora_probe.Widget' objects>")
        self.assertIsNone(self.descriptor.__doc__)
        mixed = probe.make_mixed(Widget)
        self.assertIsNone(mixed.__doc__)  # the instance form's doc is empty
        self.assertEqual(mixed.__get__(None, Widget).__doc__, "Echoes what the method received.")


class MethodObjectTest(support.ProbeTestCase):
    """Method objects over C functions that echo what they receive."""

    def test_with_arguments_the_function_gets_them_unchanged(self):
        w = Widget(1)
        bound = probe.make_method(Widget, w, "args")
        static = probe.make_method(Widget, None, "args")
        self.assertEqual(bound(1, a=2), (w, (1,), {"a": 2}))
        self.assertEqual(static(), (None, (), None))
        self.assertEqual(type(static).__call__(static, 3), (None, (3,), None))

    def test_without_arguments_the_function_gets_null(self):
        w = Widget(1)
        method = probe.make_method(Widget, w, "noargs")
        self.assertEqual(method(), (w, None))
        self.assertEqual(type(method).__call__(method), (w, None))
        for call, text in [(lambda: method(1), "echo_no_args() takes no arguments (1 given)"),
                           (lambda: method(k=1), "echo_no_args() takes no keyword arguments"),
                           (lambda: type(method).__call__(method, 1, 2),
                            "echo_no_args() takes no arguments (2 given)")]:
            with self.assertRaises(TypeError) as caught:
                call()
            self.assertEqual(str(caught.exception), text)

    def test_other_conventions_are_refused(self):
        with self.assertRaises(SystemError):
            probe.make_method(Widget, None, "o")

    def test_identity_hash_and_text(self):
        w, other = Widget(1), Widget(1)
        a, b = probe.make_method(Widget, None, "args"), probe.make_method(probe.Gadget, None, "args")
        self.assertEqual(a, b)  # the same function, no bound object: the owner does not count
        self.assertEqual(hash(a), hash(b))
        self.assertNotEqual(hash(a), -1)
        bound, bound_other = probe.make_method(Widget, w, "args"), probe.make_method(Widget, other, "args")
        self.assertNotEqual(bound, bound_other)
        self.assertNotEqual(bound, a)
        self.assertNotEqual(probe.make_method(Widget, w, "noargs"), bound)
        self.assertEqual(repr(bound), "<extension method echo_with_args of _velmora_probe.Widget object at 0x%x>"
                         % id(w))
        self.assertEqual(repr(a), "<extension function echo_with_args>")
        self.assertEqual(a.__doc__, "Echoes what the method received.")
        self.assertIsNone(probe.make_method(Widget, None, "noargs").__doc__)

    def test_life_of_a_method_object(self):
        w = Widget(1)
        method = probe.make_method(Widget, w, "args")
        method_type = type(method)
        self.assertEqual((method_type.__module__, method_type.__name__), ("_velmora_probe", "_MethodObjectType"))
        self.assertTrue(gc.is_tracked(method))
        ref = weakref.ref(method)
        self.assertIs(ref(), method)
        live = standin.live_handles()
        del w
        self.assertEqual(standin.live_handles(), live)  # the method keeps its instance
        del method
        self.assertIsNone(ref())
        self.assertEqual(standin.live_handles(), live - 1)
        with self.assertRaises(TypeError):
            type("Derived", (method_type,), {})


class ArgumentCountTest(unittest.TestCase):

    def test_counts_in_range_pass(self):
        for given, minimum, maximum in [(0, 0, 1), (1, 0, 1), (2, 2, 2), (3, 1, 5)]:
            self.assertFalse(probe.check_args_count(given, "f", minimum, maximum))

    def test_counts_out_of_range(self):
        cases = [(2, "pop", 0, 1, "pop() takes at most 1 argument (2 given)"),
                 (0, None, 1, 1, "function takes exactly 1 argument (0 given)"),
                 (3, None, 2, 2, "function takes exactly 2 arguments (3 given)"),
                 (1, "index", 2, 3, "index() takes at least 2 arguments (1 given)"),
                 (0, "insert", 1, 3, "insert() takes at least 1 argument (0 given)"),
                 (5, "seek", 1, 2, "seek() takes at most 2 arguments (5 given)")]
        for given, name, minimum, maximum, text in cases:
            with self.assertRaises(TypeError) as caught:
                probe.check_args_count(given, name, minimum, maximum)
            self.assertEqual(str(caught.exception), text)


class IndexTest(unittest.TestCase):

    class Index(object):
        def __index__(self):
            return 12

    def test_indices(self):
        for value, expected in [(5, 5), (-3, -3), (True, 1), (self.Index(), 12), (2**63 - 1, 2**63 - 1)]:
            self.assertEqual(probe.to_ssize_t(value), expected)
            self.assertEqual(probe.optional_ssize_t((value, "ignored"), 99), expected)
        self.assertEqual(probe.optional_ssize_t((None,), 99), 99)

    def test_not_indices(self):
        cases = [(2**70, OverflowError, None), (-2**70, OverflowError, None),
                 (1.5, TypeError, "argument should be integer or None, not 'float'"),
                 ("1", TypeError, "argument should be integer or None, not 'str'")]
        for value, error, text in cases:
            for convert in (probe.to_ssize_t, lambda v: probe.optional_ssize_t((v,), 0)):
                with self.assertRaises(error) as caught:
                    convert(value)
                if text:
                    self.assertEqual(str(caught.exception), text)


if __name__ == "__main__":
    unittest.main()
