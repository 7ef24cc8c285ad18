"""Result typing through the module's type registry and its two caches, the
result converters of every record kind, and the marker attributes."""
import unittest

import probe_support as support
from probe_support import probe, standin


def type_name_asks():
    return len(support.calls("GetTypeName", support.EXCHANGE_HOST))


class ClassResultTest(support.ProbeTestCase):

    def test_a_class_result_always_gets_the_declared_class(self):
        w = probe.Widget(1)
        asks = type_name_asks()
        for runtime_type in (support.WIDGET, support.GADGET, support.SUPER_GADGET, support.SPROCKET,
                             support.fresh_type_name()):
            result = w.make_widget(runtime_type, 4)
            self.assertIs(type(result), probe.Widget, runtime_type)
            self.assertEqual(result.value, 4)
        self.assertEqual(type_name_asks(), asks)

    def test_null_results_are_none(self):
        self.assertIsNone(probe.wrap_class(None, probe.Widget))
        self.assertIsNone(probe.wrap_interface(None, 0, probe.IShape))
        for kind in (0, 1, 2):
            self.assertIsNone(probe.wrap_collection(kind, None, 0, probe.IShape))
            self.assertIsNone(probe.wrap_abstract(kind, None, 0, probe.Widget))
            self.assertIsNone(probe.wrap_struct_or_object(kind, None, 0, probe.Widget))
        for kind in (0, 1, 2, 3):
            self.assertIsNone(probe.wrap_variant(kind, None, probe.Widget, probe.Span))


class InterfaceResultTest(support.ProbeTestCase):
    """An interface result gets the type registered for the object's exact
    .NET type when that type lists the interface in _implicit_interfaces."""

    def test_the_type_of_an_interface_result(self):
        w = probe.Widget(1)
        cases = [(support.GADGET, probe.Gadget),        # registered, lists IShape
                 (support.SPROCKET, probe.IShape),      # registered, does not list it
                 (support.WIDGET, probe.IShape),
                 (support.SUPER_GADGET, probe.IShape),  # derives from Gadget: no base is searched
                 (support.fresh_type_name(), probe.IShape)]
        for runtime_type, expected in cases:
            result = w.make_shape(runtime_type, 3)
            self.assertIs(type(result), expected, runtime_type)
            self.assertEqual(repr(result), "%s(3)" % runtime_type.rsplit(".", 1)[1])

    def test_dotnet_is_asked_once_per_type_key(self):
        w = probe.Widget(1)
        for runtime_type in (support.fresh_type_name(), support.GADGET):
            weak_before = probe.registry_sizes()[2]
            asks = type_name_asks()
            results = [w.make_shape(runtime_type, i) for i in range(3)]
            self.assertLessEqual(type_name_asks() - asks, 1, runtime_type)
            self.assertLessEqual(probe.registry_sizes()[2] - weak_before, 1)
            self.assertEqual(len(set(type(r) for r in results)), 1)
        # A type not seen before: asked exactly once, remembered as a miss.
        runtime_type = support.fresh_type_name()
        weak_before, asks = probe.registry_sizes()[2], type_name_asks()
        for i in range(3):
            self.assertIs(type(w.make_shape(runtime_type, i)), probe.IShape)
        self.assertEqual(type_name_asks(), asks + 1)
        self.assertEqual(probe.registry_sizes()[2], weak_before + 1)

    def test_a_dotnet_failure_is_raised_and_not_remembered(self):
        w = probe.Widget(1)
        runtime_type = support.fresh_type_name()
        weak_before, asks = probe.registry_sizes()[2], type_name_asks()
        live = standin.live_handles()
        standin.throw_next(support.EXCHANGE_HOST.encode(), b"GetTypeName",
                           b"System.OutOfMemoryException", b"no name today")
        with self.assertRaises(RuntimeError) as caught:
            w.make_shape(runtime_type, 1)
        self.assertEqual(str(caught.exception),
                         support.proxy_error("System.OutOfMemoryException", "no name today"))
        self.assertEqual(standin.live_handles(), live)
        self.assertEqual(probe.registry_sizes()[2], weak_before)
        self.assertIs(type(w.make_shape(runtime_type, 2)), probe.IShape)
        self.assertIs(type(w.make_shape(runtime_type, 3)), probe.IShape)
        self.assertEqual(type_name_asks(), asks + 2)
        self.assertEqual(probe.registry_sizes()[2], weak_before + 1)


class TypedObjectLookupTest(support.ProbeTestCase):
    """The registered type of an object whose declared type says nothing: hits
    are cached, misses are asked again."""

    def lookup(self, type_name):
        handle = support.new_object(type_name)
        try:
            return probe.registered_type(handle, support.type_key(type_name))
        finally:
            support.release(handle)

    def test_registered_types_are_cached(self):
        expected = {support.GADGET: probe.Gadget, support.SPROCKET: probe.Sprocket,
                    support.WIDGET: probe.Widget, support.SPAN: probe.Span}
        for type_name, cls in expected.items():
            self.assertIs(self.lookup(type_name), cls)
            asks = type_name_asks()
            self.assertIs(self.lookup(type_name), cls)
            self.assertEqual(type_name_asks(), asks)

    def test_misses_ask_every_time(self):
        type_name = support.fresh_type_name()
        strong_before, asks = probe.registry_sizes()[1], type_name_asks()
        for _ in range(3):
            self.assertIsNone(self.lookup(type_name))
        self.assertEqual(type_name_asks(), asks + 3)
        self.assertEqual(probe.registry_sizes()[1], strong_before)

    def test_a_dotnet_failure_is_raised(self):
        standin.throw_next(support.EXCHANGE_HOST.encode(), b"GetTypeName",
                           b"System.InvalidOperationException", b"busy")
        with self.assertRaises(RuntimeError):
            self.lookup(support.fresh_type_name())


class RecordResultTest(support.ProbeTestCase):
    """Collection, abstract-class, struct-or-object and variant records."""

    def test_a_python_object_comes_back_itself(self):
        items = [1, 2, 3]
        for convert in (probe.wrap_collection, probe.wrap_abstract, probe.wrap_struct_or_object):
            self.assertIs(convert(2, items, 0, probe.IShape), items)
        for kind in (2, 3):
            self.assertIs(probe.wrap_variant(kind, items, probe.Widget, probe.Span), items)

    def test_collection_results(self):
        gadget_key, span_key = support.type_key(support.GADGET), support.type_key(support.SPAN)
        # An object, and a struct handle given to a concrete type, are wrapped unchanged.
        for kind in (0, 1):
            handle = support.new_object(support.GADGET, 2)
            result = probe.wrap_collection(kind, handle, gadget_key, probe.IShape)
            self.assertIs(type(result), probe.Gadget)
            self.assertEqual(probe.handle_of(result), handle)
            del result
        # A struct with no concrete type that lists the interface is boxed; the
        # struct handle is released at once.
        struct = support.new_struct(support.SPAN, 1, 2)
        live = standin.live_handles()
        mark = standin.journal_count()
        result = probe.wrap_collection(1, struct, span_key, probe.IShape)
        self.assertIs(type(result), probe.IShape)
        self.assertEqual(repr(result), "Span(1, 2)")
        self.assertNotEqual(probe.handle_of(result), struct)
        self.assertEqual(standin.live_handles(), live)
        methods = [e[3] for e in standin.journal()[mark:] if e[0] == "call"]
        self.assertEqual(methods[methods.index("BoxStcTarget"):][:2], ["BoxStcTarget", "FreeInstance"])
        # An object handle of the same kind of value is not boxed.
        self.assertIs(type(probe.wrap_collection(0, support.new_struct(support.SPAN, 1, 2), span_key,
                                                 probe.IShape)), probe.IShape)

    def test_abstract_class_results_take_the_registered_type(self):
        cases = [(support.GADGET, probe.Gadget), (support.SPROCKET, probe.Sprocket),
                 (support.SUPER_GADGET, probe.Widget), (support.fresh_type_name(), probe.Widget)]
        for type_name, expected in cases:
            result = probe.wrap_abstract(0, support.new_object(type_name, 1), support.type_key(type_name),
                                         probe.Widget)
            self.assertIs(type(result), expected, type_name)

    def test_struct_or_object_results(self):
        span_key, gadget_key = support.type_key(support.SPAN), support.type_key(support.GADGET)
        obj = probe.wrap_struct_or_object(0, support.new_object(support.GADGET, 1), gadget_key, probe.Widget)
        self.assertIs(type(obj), probe.Widget)
        struct = probe.wrap_struct_or_object(1, support.new_struct(support.SPAN, 3, 4), span_key, probe.Widget)
        self.assertIs(type(struct), probe.Span)
        self.assertEqual(struct.length, 4)

    def test_variant_results(self):
        self.assertIs(type(probe.wrap_variant(0, support.new_object(support.WIDGET, 1), probe.Widget,
                                              probe.Span)), probe.Widget)
        self.assertIs(type(probe.wrap_variant(1, support.new_struct(support.SPAN, 1, 1), probe.Widget,
                                              probe.Span)), probe.Span)
        with self.assertRaises(SystemError):
            probe.wrap_variant(7, 1234, probe.Widget, probe.Span)

    def test_unknown_record_kinds_are_refused(self):
        for convert in (probe.wrap_collection, probe.wrap_abstract, probe.wrap_struct_or_object):
            with self.assertRaises(SystemError):
                convert(5, 1234, 0, probe.IShape)


class MarkerTest(support.ProbeTestCase):

    def test_marker_attributes(self):
        cases = [(probe.Widget, None, None), (probe.Sprocket, None, None), (probe.IShape, None, None),
                 (probe.Gadget, None, {probe.IShape}), (probe.Span, Ellipsis, None)]
        for cls, host, interfaces in cases:
            own = vars(cls)
            self.assertIs(own["_velmora_clr_host"], host, cls)
            for attribute in ("_additional_interfaces", "_implicit_interfaces"):
                self.assertEqual(own.get(attribute), interfaces, (cls, attribute))
                if interfaces is not None:
                    self.assertIs(type(own[attribute]), set)
            self.assertNotIn("_external_ancestor", own)

    def test_marker_tests_read_the_types_own_dictionary(self):
        self.assertTrue(probe.lists_implicit(probe.Gadget, probe.IShape))
        self.assertTrue(probe.lists_additional(probe.Gadget(1), probe.IShape))
        self.assertFalse(probe.lists_implicit(probe.Widget, probe.IShape))
        self.assertFalse(probe.lists_implicit(probe.Gadget, probe.Widget))
        self.assertFalse(probe.lists_additional(probe.Widget(1), probe.IShape))
        self.assertFalse(probe.lists_implicit(int, probe.IShape))
        self.assertFalse(probe.has_external_ancestor(probe.Gadget(1), probe.Widget))

    def test_the_registry_holds_the_namespace(self):
        self.assertGreaterEqual(probe.registry_sizes()[0], 5)


class RegistrationTest(unittest.TestCase):

    def test_the_last_registration_wins(self):
        result = support.run_probe("""
            w = probe.Widget(1)
            result["before"] = type(w.make_shape(support.SPROCKET, 1)).__name__
            sizes = probe.registry_sizes()
            probe.register_type(support.SUPER_GADGET, probe.Sprocket)
            probe.register_type(support.SUPER_GADGET, probe.Gadget)
            result["names_added"] = probe.registry_sizes()[0] - sizes[0]
            result["after"] = type(w.make_shape(support.SUPER_GADGET, 1)).__name__
        """)
        self.assertEqual(result, {"before": "IShape", "names_added": 1, "after": "Gadget"})


if __name__ == "__main__":
    unittest.main()
