"""The generator on descriptions of generic collections (`generics` and
`element` blocks): what it refuses, and the shapes of what it writes for the
module, for the stand-in, and for descriptions that use the T[] kinds."""
import unittest

from gen_support import replace, run_generator

# Types the elements name: a value type, a class and a struct held by handle.
TYPES = """
extern value Point
  record  ShlPointObject
  size    8
  to_clr  fn_conv_py_point_to_clr_point_v1
  to_py   fn_conv_clr_point_to_py_point
  header  py_point_convert.h
  type    wrpPye_tyds_FFFFFFFF_Point
  v0      fn_conv_py_point_to_clr_point_v0

module demo

class Thing
  dotnet  Demo.Thing
  hash    11111111
  shim    Demo.WrpCs_Thing_AAAAAAAA
  delegates
    get_Sizes(this) -> Single_array
    set_Sizes(this, value: Single_array)
    call_000_Take(this, things: Thing_array)
    btp_IsAssignableTo(this) -> bool
  methods
    take  call_000_Take
  properties
    sizes  get_Sizes set_Sizes

struct Span
  dotnet  Demo.Span
  hash    22222222
  shim    Demo.WrpCs_Span_BBBBBBBB
  delegates
    btp_IsAssignableTo(this) -> bool
"""

GENERICS = """
generics demo._tessfold._generic
  init        demo_generic_init
  definition  demo_generic_definition
  methods     demo_generic_methods
  table       demo_generic_table
  getter      demo_generic_getter
  types       Point_array Single_array Thing_array Guid_array
  readers     Single_array_array Single_array Point_array Thing_array Span_array String_array

element Single_array
  tag     00000001
  dotnet  System.Single
  shape   full
  of      float32

element Point_array
  tag     00000002
  dotnet  Demo.Point
  shape   full
  of      Point
  standin velmora::standin::drawing::PointRec

element Thing_array
  tag     00000003
  dotnet  Demo.Thing
  shape   full
  of      Thing

element Guid_array
  tag     00000007
  dotnet  System.Guid
  shape   result
  of      guid

element Single_array_array
  tag     00000004
  dotnet  System.Single[]
  shape   input
  of      Single_array

element Span_array
  tag     00000005
  dotnet  Demo.Span
  shape   input
  of      Span

element String_array
  tag     00000006
  dotnet  System.String
  shape   input
  of      str
"""

# The same elements in the older form: tags for names, the converters stated.
OLD_GENERICS = """
generics demo._tessfold._generic
  init        demo_generic_init
  definition  demo_generic_definition
  methods     demo_generic_methods
  table       demo_generic_table
  getter      demo_generic_getter
  types       00000002 00000001 00000003 00000007
  readers     00000004 00000001 00000002 00000003 00000005 00000006
element 00000001
  dotnet      System.Single
  shape       full
  kind        single
  to_clr      fn_conv_py_float_to_clr_float<float>
  reader      fn_conv_py_float_to_clr_float<float>  float
  array_kind  Single_array

element 00000002
  dotnet      Demo.Point
  shape       full
  kind        value
  type        Point
  to_clr      fn_conv_py_point_to_clr_point_v1
  to_py       fn_conv_clr_point_to_py_point
  reader      fn_conv_py_point_to_clr_point_v1  ShlPointObject
  standin     velmora::standin::drawing::PointRec
  array_kind  Point_array

element 00000003
  dotnet      Demo.Thing
  shape       full
  kind        class
  type        Thing
  to_clr      wrpPy_conv_py_to_clr_11111111_Thing
  to_py       wrpPy_conv_clr_to_py_11111111_Thing
  reader      wrpPy_conv_py_to_clr_11111111_Thing  void*
  array_kind  Thing_array

element 00000007
  dotnet      System.Guid
  shape       result
  kind        guid
  to_clr      fn_conv_py_uuid_to_clr_guid
  to_py       fn_conv_clr_guid_to_py_uuid
  array_kind  Guid_array

element 00000004
  dotnet      System.Single[]
  shape       input
  kind        array
  type        00000001
  reader      wrpPygn_conv_py_to_clr_array_00000001  VariantArg
  array_kind  Single_array_array

element 00000005
  dotnet      Demo.Span
  shape       input
  kind        struct
  type        Span
  reader      wrpPy_conv_py_to_clr_22222222_Span  VariantArg
  array_kind  Span_array

element 00000006
  dotnet      System.String
  shape       input
  kind        string
  reader      fn_conv_py_string_to_clr_string  PyStringArg
  array_kind  String_array
"""


def generate(types=TYPES, generics=GENERICS, emit="generics"):
    """Runs the generator on both descriptions, emitting one of them (the
    other is a reference); returns (exit code, stderr, {output: text})."""
    other = "types" if emit == "generics" else "generics"
    return run_generator({"types": types, "generics": generics}, [emit],
                         references=[other])


class RefusalTest(unittest.TestCase):
    CASES = [
        ("bad element name", ("element String_array", "element 0000006x"),
         "element takes the name of its T[] kind (or, in the older form, a tag of eight upper-case"),
        ("bad tag", ("tag     00000006", "tag     0000006x"),
         "element String_array: the tag is eight upper-case hexadecimal digits"),
        ("unknown shape", ("shape   input\n  of      str", "shape   both\n  of      str"),
         "element String_array: shape is one of full, result, input"),
        ("kind without that shape", ("shape   input\n  of      str", "shape   result\n  of      str"),
         "element String_array: a string element cannot be result"),
        ("unknown element kind", ("of      Point\n", "of      Pointe\n"),
         "element Point_array: 'Pointe' is not an element kind"),
        ("missing stand-in record", ("  standin velmora::standin::drawing::PointRec\n", ""),
         "element Point_array: 'standin' is missing"),
        ("type left out of the order", ("types       Point_array Single_array Thing_array",
                                        "types       Point_array Single_array"),
         "types leaves out Thing_array"),
        ("input-only element among the types", ("types       Point_array Single_array Thing_array",
                                                "types       Point_array Single_array Thing_array String_array"),
         "types lists String_array, which has no a Python type"),
        ("reader listed twice", ("Span_array String_array", "Span_array String_array Single_array"),
         "readers lists Single_array twice"),
        ("unknown element in an order", ("Span_array String_array", "Span_array String_array Bytes_array"),
         "readers lists 'Bytes_array', which is no element"),
        ("array of an input-only element", ("of      Single_array\n", "of      String_array\n"),
         "element Single_array_array: 'String_array' is not an element with a full array"),
        ("repeated kind name", ("element String_array", "element Span_array"),
         "the name 'Span_array' is used twice"),
        ("repeated tag", ("tag     00000006", "tag     00000005"), "element 00000005 is described twice"),
    ]
    # The older form states converters; they are checked against the kinds.
    OLD_CASES = [
        ("bad tag", ("element 00000006", "element 0000006x"), "element takes the name of its T[] kind"),
        ("missing reader", ("  reader      fn_conv_py_string_to_clr_string  PyStringArg\n", ""),
         "element 00000006: 'reader' is missing"),
        ("wrong reader records", ("fn_conv_py_string_to_clr_string  PyStringArg",
                                  "fn_conv_py_string_to_clr_string  float"),
         "element 00000006: the readers' out records are PyStringArg, not float"),
        ("converter of another class", ("to_clr      wrpPy_conv_py_to_clr_11111111_Thing",
                                        "to_clr      wrpPy_conv_py_to_clr_22222222_Span"),
         "element 00000003: to_clr is wrpPy_conv_py_to_clr_11111111_Thing, not wrpPy_conv_py_to_clr_22222222_Span"),
        ("unknown value type", ("type        Point", "type        Pointe"),
         "element 00000002: 'Pointe' is not an extern value with a type"),
        ("array of an input-only tag", ("type        00000001", "type        00000006"),
         "element 00000004: '00000006' is not the tag of an element with a full array"),
    ]

    def test_refusals(self):
        for fixture, cases in ((GENERICS, self.CASES), (OLD_GENERICS, self.OLD_CASES)):
            for label, (old, new), message in cases:
                with self.subTest(label, old_form=fixture is OLD_GENERICS):
                    code, err, outputs = generate(generics=replace(fixture, old, new))
                    self.assertEqual(code, 1, err)
                    self.assertIn(message, err)
                    self.assertEqual(outputs, {})

    def test_element_without_generics_block(self):
        text = GENERICS[GENERICS.index("element String_array"):]
        code, err, _ = generate(types=TYPES[:TYPES.index("module demo")], generics=text)
        self.assertEqual(code, 1)
        self.assertIn("element String_array: its description has no generics block", err)

    def test_older_form_generates_the_same(self):
        for emit in ("generics", "types"):
            with self.subTest(emit):
                code, err, before = generate(generics=OLD_GENERICS, emit=emit)
                self.assertEqual(code, 0, err)
                code, err, after = generate(emit=emit)
                self.assertEqual(code, 0, err)
                self.assertEqual(after, before)


class OutputTest(unittest.TestCase):
    def setUp(self):
        code, err, self.outputs = generate()
        self.assertEqual(code, 0, err)

    def test_outputs(self):
        self.assertEqual(sorted(self.outputs), ["gen_generics.cpp", "gen_generics.h", "gen_generics_hosts.h",
                                                "gen_generics_shims.cpp"])

    def test_header_declares_what_each_shape_exports(self):
        header = self.outputs["gen_generics.h"]
        for tag in ("00000001", "00000002", "00000003", "00000007"):
            self.assertIn("extern PyTypeObject wrpPygn_tyds_ArrayWrapper_%s;" % tag, header)
            self.assertIn("PyObject* wrpPygn_bltp_iter_%s_iternext(PyObject* self);" % tag, header)
        self.assertNotIn("wrpPygn_conv_py_to_clr_array_00000007", header)
        for tag in ("00000004", "00000005", "00000006"):
            self.assertNotIn("wrpPygn_tyds_ArrayWrapper_" + tag, header)
            self.assertIn("int wrpPygn_conv_py_to_clr_array_%s(PyObject* obj, VariantArg* out);" % tag, header)
        self.assertIn("int32_t fn_clbk_pyseq_00000002_get_item(PyObject* sequence, int32_t index, "
                      "PyObject** element, ShlPointObject* out) noexcept;", header)
        self.assertIn("PyObject* demo_generic_init();", header)

    def test_source_orders_and_traits(self):
        source = self.outputs["gen_generics.cpp"]
        self.assertIn("using element = pygn::InlineElement<ShlPointObject, fn_conv_py_point_to_clr_point_v1, "
                      "fn_conv_clr_point_to_py_point, &wrpPye_tyds_FFFFFFFF_Point>;", source)
        self.assertIn("using element = pygn::ArrayItem<pygn_tag_00000001>;", source)
        self.assertIn("using element = pygn::StructItem<&wrpPy_tyds_22222222_Span, "
                      "wrpPy_conv_py_to_clr_22222222_Span>;", source)
        self.assertLess(source.index("struct pygn_tag_00000001"), source.index("struct pygn_tag_00000004"))
        self.assertIn('#include "gen_types.h"', source)
        types = source[source.index("kGenericTypes[] = {"):]
        self.assertLess(types.index("ArrayWrapper_00000002"), types.index("ArrayWrapper_00000001"))
        self.assertLess(types.index("ArrayWrapper_00000001"), types.index("ArrayWrapper_00000003"))
        table = source[source.index("void** demo_generic_table[] = {"):].split("};")[0].split()[4:]
        readers = ["00000004", "00000001", "00000002", "00000003", "00000005", "00000006"]
        self.assertEqual(table, ["m_pygn_pylist_%s_callbacks," % t for t in readers] +
                         ["m_pygn_pyseq_%s_callbacks," % t for t in readers])
        self.assertIn('PyModuleDef_HEAD_INIT, "demo._tessfold._generic", nullptr, -1, demo_generic_methods,',
                      source)

    def test_standin_kinds_and_positions(self):
        shims = self.outputs["gen_generics_shims.cpp"]
        self.assertIn("struct gn_00000003 : gn::ObjectKind<gn_00000003> {", shims)
        self.assertIn("struct gn_00000004 : gn::NestedKind<gn_00000001> {", shims)
        self.assertIn("struct gn_00000002 : gn::RecordKind<velmora::standin::drawing::PointRec> {", shims)
        block = shims[shims.index("struct gn_00000002"):]
        self.assertIn("static constexpr int position = 2;", block[:block.index("};")])
        block = shims[shims.index("struct gn_00000007"):]
        self.assertIn("static constexpr int position = -1;", block[:block.index("};")])
        self.assertIn('VELMORA_GENERIC_ARRAY_SHIMS(gn_00000001, "00000001")', shims)
        self.assertIn('VELMORA_GENERIC_INPUT_ARRAY_SHIMS(gn_00000006, "00000006")', shims)

    def test_descriptions_use_the_array_kinds(self):
        code, err, outputs = generate(emit="types")
        self.assertEqual(code, 0, err)
        source, shims = outputs["gen_types.cpp"], outputs["gen_types_shims.cpp"]
        self.assertIn("pygen::class_result(host()->get_Sizes(pygen::handle_of(self)), "
                      "&wrpPygn_conv_clr_to_py_array_00000001)", source)
        self.assertIn("wrpPygn_conv_py_to_clr_array_00000003", source)
        self.assertIn('#include "gen_generics.h"', outputs["gen_types_hosts.h"])
        self.assertIn('#include "runtime/generic.h"', shims)
        self.assertIn('return velmora::standin::generic::get_array(call, handle, "Sizes", "00000001");', shims)
        self.assertIn('velmora::standin::generic::store_array(call, handle, "Sizes", "00000001", value);', shims)
        self.assertIn('velmora::standin::generic::read_argument(call, "00000003", things);', shims)


# The explicit form: the types in their own order and the callback table
# entry by entry, elements without arrays, and shim classes of one assembly.
EXPLICIT = """
generics demo._tessfold._generic
  init        demo_generic_init
  definition  demo_generic_definition
  methods     demo_generic_methods
  table       demo_generic_table
  getter      demo_generic_getter
  assembly    Demo.Interop
  order       _IterWrapper_00000010 _ArrayWrapper_00000001 _IterableWrapper_00000010 _IterWrapper_00000001
  order       _ArrayWrapper_00000003 _IterWrapper_00000003
  callbacks   pylist:00000001 pyiter:00000001 pyseq:00000001 pylist:00000003 pyseq:00000003

element Single_array
  tag     00000001
  dotnet  System.Single
  shape   full
  of      float32
  has     enumerable enumerator iterable_converter

element Thing_array
  tag     00000003
  dotnet  Demo.Thing
  shape   full
  of      Thing

element Thing_items
  tag     00000010
  dotnet  Demo.Thing
  shape   none
  of      Thing
  has     enumerable enumerator
"""


class ExplicitOrderTest(unittest.TestCase):
    def test_orders_as_written(self):
        code, err, outputs = generate(generics=EXPLICIT)
        self.assertEqual(code, 0, err)
        source = outputs["gen_generics.cpp"]
        names = [line.split('"')[1] for line in source.splitlines() if "pygn::Form::" in line]
        self.assertEqual(names, ["_IterWrapper_00000010", "_ArrayWrapper_00000001", "_IterableWrapper_00000010",
                                 "_IterWrapper_00000001", "_ArrayWrapper_00000003", "_IterWrapper_00000003"])
        table = source[source.index("void** demo_generic_table[]"):]
        self.assertEqual([line.strip() for line in table.splitlines()[1:4]],
                         ["m_pygn_pylist_00000001_callbacks,", "m_pygn_pyiter_00000001_callbacks,",
                          "m_pygn_pyseq_00000001_callbacks,"])
        self.assertIn("int wrpPygn_conv_py_to_clr_iterable_00000001(PyObject* obj, VariantArg* out)",
                      outputs["gen_generics.h"])
        shims = [line for line in outputs["gen_generics_shims.cpp"].splitlines()
                 if line.startswith("VELMORA_SHIM_CLASS_IN")]
        self.assertIn('VELMORA_SHIM_CLASS_IN(gn_00000010_enumerable, "Demo.Interop", '
                      '"Velmora.Tessfold.Generic.SiApiEnumerable_00000010", '
                      'VELMORA_GENERIC_ENUMERABLE_ENTRIES(gn_00000010))', shims)
        self.assertFalse(any("SiApiArray_00000010" in line for line in shims))

    CASES = [
        ("type left out", ("_IterWrapper_00000003\n", "\n"), "order leaves out _IterWrapper_00000003"),
        ("type of a kind the element lacks", ("_IterWrapper_00000003\n", "_IterWrapper_00000003 _IListWrapper_00000010\n"),
         "order lists _IListWrapper_00000010, but element Thing_items has no list"),
        ("reader the element lacks", ("pyseq:00000001", "pyseq:00000001 pyiter:00000003"),
         "callbacks lists pyiter:00000003, but element Thing_array has no such reader"),
        ("reader left out", (" pyseq:00000001", ""), "callbacks leaves out pyseq:00000001"),
        ("both forms", ("  callbacks", "  types       Thing_array\n  callbacks"),
         "give 'types' and 'readers', or 'order' and 'callbacks'"),
        ("unknown kind", ("has     enumerable enumerator\n", "has     enumerable enumerator tree\n"),
         "element Thing_items: has lists 'tree'"),
        ("list without its collection", ("has     enumerable enumerator\n", "has     enumerable enumerator list\n"),
         "element Thing_items: a list is a collection too"),
        ("array type that cannot iterate", ("shape   full\n  of      Thing\n",
                                            "shape   full\n  of      Thing\n  has     enumerable\n"),
         "element Thing_array: an array type iterates: it needs an enumerable and an enumerator"),
    ]

    def test_refusals(self):
        for label, (old, new), message in self.CASES:
            with self.subTest(label):
                code, err, outputs = generate(generics=replace(EXPLICIT, old, new))
                self.assertEqual(code, 1, err)
                self.assertIn(message, err)
                self.assertEqual(outputs, {})


if __name__ == "__main__":
    unittest.main()
