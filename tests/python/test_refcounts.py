"""Reference counts, traced memory and .NET handles stay balanced across
thousands of calls of every kind of generated member, reached through
velmora.mirotal and the stand-in's controls: one table of calls, one loop
that measures each of them."""
import array
import collections
import contextlib
import ctypes
import gc
import io
import operator
import sys
import tracemalloc
import unittest
import uuid

import image_support
import velmora_support as support
import velmora.mirotal as mirotal
from velmora.mirotal import (Bitmap, Brushes, CharacterRange, Color, ColorTranslator, Font, FontFamily, Graphics,
                             KnownColor, Pen, Point, Rectangle, RectangleF, Region, Size, SolidBrush, StringFormat,
                             SystemColors)

DashStyle, Matrix, MatrixOrder = mirotal.drawing2d.DashStyle, mirotal.drawing2d.Matrix, mirotal.drawing2d.MatrixOrder
Encoder, Metafile = mirotal.imaging.Encoder, mirotal.imaging.Metafile
PrinterSettings = mirotal.printing.PrinterSettings

CALLS = 2000       # calls per measured round
WARM_UP = 200      # calls before measuring: caches and free lists fill here
# Growth of traced memory allowed over a round, per call: a leaked object
# keeps at least 16 bytes.
BYTES_PER_CALL = 4

PEN = b"WrpNs_System.WrpNs_Drawing.WrpCs_Pen_337548DB"
REGION = b"WrpNs_System.WrpNs_Drawing.WrpCs_Region_90ED2467"
STRING_FORMAT = b"WrpNs_System.WrpNs_Drawing.WrpCs_StringFo_FE6DFA8E"
BRUSHES = b"WrpNs_System.WrpNs_Drawing.WrpCs_Brushes_30B03D40"
METAFILE = b"WrpNs_System.WrpNs_Drawing.WrpNs_Imaging.WrpCs_Metafile_BFDACD80"

standin = support.standin()

FILES = image_support.TempFiles()
EMF = image_support.emf_bytes()
EMF_A, EMF_B = FILES.path("a.emf", EMF), FILES.path("b.emf", EMF)


class Replaying(io.RawIOBase):
    """A stream that gives its bytes again after each end of file, so that
    every call of a loop reads a whole file."""

    def __init__(self, data):
        super().__init__()
        self.data, self.position = data, 0

    def readable(self):
        return True

    def readinto(self, buffer):
        if self.position == len(self.data):
            self.position = 0
            return 0
        view = memoryview(buffer)
        n = min(view.nbytes, len(self.data) - self.position)
        view[:n] = self.data[self.position:self.position + n]
        view.release()
        self.position += n
        return n


def tearDownModule():
    FILES.close()


# ---------------------------------------------------------------------- the loop


def args(*positional, **keywords):
    return positional, keywords


def method(name):
    """Calls obj.<name>(...), looking the member up on every call (so that a
    descriptor's binding is measured too)."""
    def call(obj, *positional, **keywords):
        return getattr(obj, name)(*positional, **keywords)
    call.__name__ = name
    return call


def throwing(shim_class, shim_method, call):
    """`call`, with a .NET exception armed for its shim method first."""
    def armed(*positional, **keywords):
        standin.throw_next(shim_class, shim_method, b"System.InvalidOperationException", b"refused")
        return call(*positional, **keywords)
    return armed


# label: what the row measures; call and make: call(*positional, **keywords)
# with (positional, keywords) = make(), made once per row and reused by every
# call; raises: the exception every call raises; reaches: the shim method
# one call must reach (checked in the journal).
Row = collections.namedtuple("Row", "label call make raises reaches", defaults=(None, None))


SINGLETONS = (None, True, False)


def tracked_objects(positional, keywords, outcome):
    """The objects whose counts must not move, each with the container it
    was found in (None for the others): the arguments and keywords, the items
    of argument containers, a result kept from the warm-up (or the type of
    the exception raised) with its type, and the shared singletons."""
    objects = [(obj, None) for obj in list(positional) + list(keywords) + list(keywords.values())]
    for obj, _ in list(objects):
        if type(obj) in (list, tuple):
            objects += [(item, obj) for item in obj]
    objects += [(obj, None) for obj in (outcome, type(outcome)) if not any(obj is s for s in SINGLETONS)]
    return objects + [(obj, None) for obj in SINGLETONS]


def run_calls(call, positional, keywords, raises, count):
    """The last result, or the type of the last exception raised."""
    caught = raises or ()
    outcome = None
    for _ in range(count):
        try:
            outcome = call(*positional, **keywords)
        except caught as error:
            outcome = type(error)
    return outcome


def check_first_call(row, positional, keywords):
    """One call with the journal on: it raises what the row says it raises
    and reaches the shim method the row names."""
    standin.journal_clear()
    try:
        row.call(*positional, **keywords)
    except Exception as error:
        if row.raises is None or not isinstance(error, row.raises):
            raise
    else:
        if row.raises is not None:
            raise AssertionError("%s: the call did not raise %s" % (row.label, row.raises.__name__))
    if row.reaches is not None:
        reached = [entry[2] for entry in standin.calls()]
        if row.reaches not in reached:
            raise AssertionError("%s: the call reached %s, not %s" % (row.label, reached, row.reaches))


@contextlib.contextmanager
def measuring():
    """No journal (it grows with every call), no automatic collection, and
    Python's allocations traced."""
    standin.journal_set_enabled(0)
    gc.collect()
    gc.disable()
    tracemalloc.start()
    try:
        yield
    finally:
        tracemalloc.stop()
        gc.enable()
        standin.journal_set_enabled(1)


def measure(tracked):
    """Traced memory, live .NET handles and the reference count of each
    tracked object, once garbage is collected. The figures are raw numbers:
    an int object would be one more reference to a small int among the
    arguments."""
    # The interpreter's attribute cache keeps the names last looked up, one
    # per slot picked by the name's address: a fresh name per call (the
    # datetime capsule's import does that) fills new slots wherever freed
    # memory is not reused at once, as under AddressSanitizer.
    sys._clear_type_cache()
    gc.collect()
    figures = array.array("q", [tracemalloc.get_traced_memory()[0], standin.live_handles()])
    figures.extend(sys.getrefcount(obj) for obj, _ in tracked)
    return figures


def imbalances(row, calls=CALLS):
    """What grew over `calls` calls of the row (texts), after a warm-up that
    fills every cache."""
    positional, keywords = row.make()
    check_first_call(row, positional, keywords)
    with measuring():
        outcome = run_calls(row.call, positional, keywords, row.raises, WARM_UP)
        tracked = tracked_objects(positional, keywords, outcome)
        del outcome
        before = measure(tracked)
        run_calls(row.call, positional, keywords, row.raises, calls)
        after = measure(tracked)
    found = []
    for (obj, container), count, later in zip(tracked, before[2:], after[2:]):
        grown = later - count
        if container is not None and not any(obj is item for item in container):
            continue  # a by-reference list gets a new item on every call
        # Shared objects (singletons, interned names, small ints) move a
        # little with what the interpreter caches meanwhile: only a change
        # that comes with the calls counts.
        if abs(grown) >= calls // 10:
            found.append("%d reference(s) to %s" % (grown, describe(obj)))
    if after[0] - before[0] > BYTES_PER_CALL * calls:
        found.append("%d traced bytes" % (after[0] - before[0]))
    if after[1] != before[1]:
        found.append("%d .NET handle(s)" % (after[1] - before[1]))
    return found


def describe(obj):
    text = repr(obj)
    return text if len(text) <= 60 else text[:57] + "..."


class BalancedTestCase(support.LiveHandlesTestCase):

    def assert_balanced(self, rows, calls=CALLS):
        for row in rows:
            with self.subTest(row.label):
                found = imbalances(row, calls)
                if found:
                    self.fail("%s: over %d calls grew by %s" % (row.label, calls, ", ".join(found)))


# ---------------------------------------------------------------------- fixtures


def pen():
    return Pen(Color.red, 2.0)


def graphics():
    return Graphics.from_image(Bitmap(10, 10))


def string_format():
    return StringFormat()


def font():
    return Font(FontFamily("DejaVu Sans"), 10.0)


def region_data(data):
    result = Region().get_region_data()
    result.data = data
    return result


def dashed_pen():
    p = pen()
    p.dash_pattern = [1.0, 2.0, 3.0]
    return p


def typed_array():
    return dashed_pen().dash_pattern


def c_api(name, result, *params):
    """A function of the interpreter's C API, called with the GIL held."""
    return ctypes.PYFUNCTYPE(result, *params)((name, ctypes.pythonapi))


capsule_pointer = c_api("PyCapsule_GetPointer", ctypes.c_void_p, ctypes.py_object, ctypes.c_char_p)
# The sequence slot itself (Python's own [] goes through the mapping slot).
sequence_item = c_api("PySequence_GetItem", ctypes.py_object, ctypes.py_object, ctypes.c_ssize_t)


def string_collection(*texts):
    """A PrinterSettings.StringCollection holding `texts`, made by .NET and
    converted by the type's own result converter (its capsule's second
    entry)."""
    handle = standin.gen_new_object(b"System.Drawing.Printing.PrinterSettings+StringCollection")
    for text in texts:
        if standin.gen_add_text_item(handle, text.encode()) != 0:
            raise AssertionError("not a generated collection")
    name = "_C_APIT_PrinterSettings+StringCollection"
    table = capsule_pointer(getattr(mirotal.printing, name), ("velmora.mirotal.printing." + name).encode())
    clr_to_py = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p)(
        ctypes.c_void_p.from_address(table + ctypes.sizeof(ctypes.c_void_p)).value)
    return clr_to_py(handle)


# ---------------------------------------------------------------------- the table


class MethodTest(BalancedTestCase):

    def test_single_overload_methods(self):
        self.assert_balanced([
            Row("no arguments, object result", method("clone"), lambda: args(pen())),
            Row("positional argument, bool result", method("is_style_available"),
                lambda: args(FontFamily("DejaVu Sans"), 1)),
            Row("keyword argument", method("is_style_available"), lambda: args(FontFamily("DejaVu Sans"), style=1)),
            Row("str result", method("get_name"), lambda: args(FontFamily("DejaVu Sans"), 0)),
            Row("class argument, value-type result", method("get_bounds"), lambda: args(Region(), graphics())),
            Row("void", method("reset_transform"), lambda: args(pen())),
            Row("runtime __enter__", method("__enter__"), lambda: args(pen())),
            Row("runtime __exit__", method("__exit__"), lambda: args(pen(), None, None, None)),
            Row("stream argument", method("get_metafile_header"), lambda: args(Metafile, Replaying(EMF))),
            Row("static method, str result", method("to_html"), lambda: args(ColorTranslator, Color.red)),
            Row("static method, value-type result", method("from_html"), lambda: args(ColorTranslator, "#ff0000")),
            Row("static method, class result", method("from_image"), lambda: args(Graphics, Bitmap(4, 4))),
        ])

    def test_overload_groups(self):
        self.assert_balanced([
            Row("first overload", method("is_visible"), lambda: args(Region(), 1.0, 2.0),
                reaches="call_000_IsVisible"),
            Row("first overload by keyword", method("is_visible"), lambda: args(Region(), x=1.0, y=2.0),
                reaches="call_000_IsVisible"),
            Row("middle overload", method("is_visible"), lambda: args(Region(), RectangleF(1, 2, 3, 4)),
                reaches="call_005_IsVisible"),
            Row("last overload", method("is_visible"), lambda: args(Region(), Rectangle(1, 2, 3, 4), graphics()),
                reaches="call_014_IsVisible"),
            Row("enumeration argument", method("rotate_transform"), lambda: args(pen(), 30.0, MatrixOrder.APPEND),
                reaches="call_001_RotateTransform"),
            Row("class argument", method("multiply_transform"), lambda: args(pen(), Matrix()),
                reaches="call_000_MultiplyTransform"),
            Row("every overload fails", method("is_visible"), lambda: args(Region(), "x"), raises=TypeError),
            Row("every overload fails by keyword", method("is_visible"), lambda: args(Region(), z=1.0),
                raises=TypeError),
        ])

    def test_mixed_static_and_instance(self):
        self.assert_balanced([
            Row("instance overload", method("get_metafile_header"), lambda: args(Metafile(EMF_A)),
                reaches="call_000_GetMetafileHeader"),
            Row("static overload", method("get_metafile_header"), lambda: args(Metafile, EMF_B),
                reaches="call_002_GetMetafileHeader"),
        ])

    def test_by_reference_parameters(self):
        self.assert_balanced([
            Row("ref value in a list", method("get_tab_stops"), lambda: args(string_format(), [1.5]),
                reaches="call_000_GetTabStops"),
            Row("ref into an empty list", method("get_tab_stops"), lambda: args(string_format(), [])),
            Row("ref default [None]", method("get_tab_stops"), lambda: args(string_format(), [None])),
            Row("ref by keyword", method("get_tab_stops"), lambda: args(string_format(), first_tab_offset=[2.5])),
            Row("ref not a list", method("get_tab_stops"), lambda: args(string_format(), 1.5), raises=TypeError),
            Row("ref item that does not convert", method("get_tab_stops"), lambda: args(string_format(), ["x"]),
                raises=TypeError),
        ])


class CrossingKindTest(BalancedTestCase):
    """Arguments and results of the kinds that cross as records or by handle."""

    def test_kinds(self):
        self.assert_balanced([
            Row("struct constructor", CharacterRange, lambda: args(0, 1), reaches="ctor_000_CharacterRange"),
            Row("struct getter", getattr, lambda: args(CharacterRange(0, 1), "first")),
            Row("struct setter", setattr, lambda: args(CharacterRange(0, 1), "first", 7)),
            Row("array of structs", method("set_measurable_character_ranges"),
                lambda: args(string_format(), [CharacterRange(0, 1), CharacterRange()])),
            Row("guid argument", Encoder, lambda: args(uuid.UUID(int=5))),
            Row("guid result", getattr, lambda: args(Encoder(uuid.UUID(int=5)), "guid")),
            Row("bytes argument", method("play_record"), lambda: args(Metafile(EMF_A), 1, 0, 3, b"abc")),
            Row("bytearray argument", setattr, lambda: args(Region().get_region_data(), "data", bytearray(b"xyz"))),
            Row("bytes result", getattr, lambda: args(region_data(b"xyz"), "data")),
            Row("object argument: list", method("to_log_font"), lambda: args(font(), [1, "a"])),
            Row("object argument: wrapper", method("to_log_font"), lambda: args(font(), pen())),
            Row("object argument and class", method("to_log_font"), lambda: args(font(), "x", graphics())),
            Row("static, object argument", method("from_log_font"), lambda: args(Font, 3.5), raises=RuntimeError),
        ])


class ConstructorTest(BalancedTestCase):

    def test_constructors(self):
        brush = SolidBrush(Color.green)
        self.assert_balanced([
            Row("single constructor", SolidBrush, lambda: args(Color.red), reaches="ctor_000_SolidBrush"),
            Row("first of a group", Pen, lambda: args(Color.red), reaches="ctor_000_Pen"),
            Row("last of a group", Pen, lambda: args(brush, 2.0), reaches="ctor_003_Pen"),
            Row("by keyword", Pen, lambda: args(color=Color.red, width=2.0), reaches="ctor_001_Pen"),
            Row("class argument", StringFormat, lambda: args(string_format()), reaches="ctor_003_StringFormat"),
            Row("middle of a long group", Font, lambda: args("Arial", 10.0), reaches="ctor_008_Font"),
            Row("no constructor fits", Pen, lambda: args("x"), raises=TypeError),
            Row("single constructor refuses", SolidBrush, lambda: args(None), raises=TypeError),
            Row("no constructor at all", Graphics, lambda: args(), raises=TypeError),
            Row("init again on a live wrapper", method("__init__"), lambda: args(pen(), Color.blue, 3.0),
                reaches="ctor_001_Pen"),
            Row("single init again", method("__init__"), lambda: args(SolidBrush(Color.red), Color.blue)),
        ])


class PropertyTest(BalancedTestCase):

    def test_getters(self):
        self.assert_balanced([
            Row("float", getattr, lambda: args(pen(), "width"), reaches="get_Width"),
            Row("enumeration", getattr, lambda: args(pen(), "dash_style")),
            Row("value type", getattr, lambda: args(pen(), "color")),
            Row("class", getattr, lambda: args(pen(), "brush")),
            Row("class never set", getattr, lambda: args(pen(), "transform")),
            Row("string", getattr, lambda: args(FontFamily("DejaVu Sans"), "name")),
            Row("array", getattr, lambda: args(dashed_pen(), "dash_pattern")),
            Row("array never set", getattr, lambda: args(pen(), "compound_array")),
        ])

    def test_setters(self):
        self.assert_balanced([
            Row("float", setattr, lambda: args(pen(), "width", 3.5), reaches="set_Width"),
            Row("enumeration", setattr, lambda: args(pen(), "dash_style", DashStyle.DASH)),
            Row("value type", setattr, lambda: args(pen(), "color", Color.blue)),
            Row("class", setattr, lambda: args(pen(), "brush", SolidBrush(Color.red))),
            # .NET refuses a null transform: None crosses, the exception comes back
            Row("class None", setattr, lambda: args(pen(), "transform", None), RuntimeError),
            Row("string", setattr, lambda: args(PrinterSettings(), "printer_name", "printer")),
            Row("array from a list", setattr, lambda: args(pen(), "dash_pattern", [1.0, 2.0])),
            Row("array from an array", setattr, lambda: args(pen(), "dash_pattern", typed_array())),
            Row("wrong type", setattr, lambda: args(pen(), "width", "x"), raises=TypeError),
            Row("wrong class", setattr, lambda: args(pen(), "brush", Color.red), raises=TypeError),
            Row("delete", delattr, lambda: args(pen(), "width"), raises=TypeError),
        ])


class PresentationKindTest(BalancedTestCase):
    """The presentation module's kinds over the drawing module's capsules and
    its generic arrays."""

    def test_capsule_and_array_kinds(self):
        from velmora import dudeze
        deck = dudeze.Presentation()
        self.assert_balanced([
            Row("SizeF result", getattr, lambda: args(deck.notes_size, "size"), reaches="get_Size"),
            Row("SizeF argument", setattr, lambda: args(deck.notes_size, "size", mirotal.SizeF(1.5, 2.5)),
                reaches="set_Size"),
            Row("SizeF refused", setattr, lambda: args(deck.notes_size, "size", (1.0, 2.0)), raises=TypeError),
            Row("Size and Int32[] arguments, Bitmap[] result", method("get_thumbnails"),
                lambda: args(deck, None, [1], mirotal.Size(8, 6)), reaches="call_005_GetThumbnails"),
            Row("Int32[] refused", method("get_thumbnails"), lambda: args(deck, None, ["1"], mirotal.Size(8, 6)),
                raises=TypeError),
            Row("PrinterSettings argument", method("print"), lambda: args(deck, PrinterSettings()),
                reaches="call_001_Print"),
        ])


class StaticMemberTest(BalancedTestCase):

    def test_static_members(self):
        self.assert_balanced([
            Row("class result", getattr, lambda: args(Brushes, "red"), reaches="getsa_Red"),
            Row("static on a class with instances", getattr, lambda: args(FontFamily, "generic_serif")),
            Row("array result", getattr, lambda: args(FontFamily, "families")),
            Row("value-type result", getattr, lambda: args(SystemColors, "window")),
        ])


class ValueTypeTest(BalancedTestCase):

    def test_operators_and_methods(self):
        self.assert_balanced([
            Row("==", operator.eq, lambda: args(Point(1, 2), Point(1, 2))),
            Row("!=", operator.ne, lambda: args(Color.red, Color.blue)),
            Row("== with another type", operator.eq, lambda: args(Point(1, 2), 3)),
            Row("static operation", method("add"), lambda: args(Point, Point(1, 2), Size(3, 4))),
            Row("mutating method", method("offset"), lambda: args(Rectangle(1, 2, 3, 4), 1, 1)),
            Row("value-type result", method("union"), lambda: args(Rectangle, Rectangle(0, 0, 1, 1),
                                                                  Rectangle(1, 1, 2, 2))),
            Row("mixed, static", method("inflate"), lambda: args(Rectangle, Rectangle(1, 2, 3, 4), 1, 1)),
            Row("mixed, instance", method("inflate"), lambda: args(Rectangle(1, 2, 3, 4), 1, 1)),
            Row("constructor", Point, lambda: args(1, 2)),
            Row("from components", method("from_argb"), lambda: args(Color, 1, 2, 3, 4)),
            Row("named colour", getattr, lambda: args(Color, "red")),
            Row("field", getattr, lambda: args(Point(1, 2), "x")),
            Row("field set", setattr, lambda: args(Point(1, 2), "x", 5)),
            Row("constructor refuses", Point, lambda: args("x", 1), raises=TypeError),
        ])


class SlotTest(BalancedTestCase):

    def test_typed_array_slots(self):
        self.assert_balanced([
            Row("index", operator.getitem, lambda: args(typed_array(), 0)),
            Row("negative index", operator.getitem, lambda: args(typed_array(), -1)),
            Row("slice", operator.getitem, lambda: args(typed_array(), slice(0, 2))),
            Row("reversed slice", operator.getitem, lambda: args(typed_array(), slice(None, None, -1))),
            Row("index out of range", operator.getitem, lambda: args(typed_array(), 5), raises=IndexError),
            Row("index beyond Int32", operator.getitem, lambda: args(typed_array(), 2 ** 40), raises=IndexError),
            Row("index of a wrong type", operator.getitem, lambda: args(typed_array(), "0"), raises=TypeError),
            Row("iteration", list, lambda: args(typed_array())),
            Row("length", len, lambda: args(typed_array())),
            Row("contains", operator.contains, lambda: args(typed_array(), 2.0)),
        ])

    def test_generated_item_slot(self):
        self.assert_balanced([
            Row("sq_item", sequence_item, lambda: args(string_collection("a", "b"), 1), reaches="btp_SqGetItem"),
            Row("sq_item out of range", sequence_item, lambda: args(string_collection("a"), 3), raises=IndexError),
            Row("sq_item beyond Int32", sequence_item, lambda: args(string_collection("a"), 2 ** 40),
                raises=IndexError),
        ])


class EnumerationTest(BalancedTestCase):

    def test_enumeration_values(self):
        self.assert_balanced([
            Row("member", getattr, lambda: args(KnownColor, "RED")),
            Row("by value", DashStyle, lambda: args(1)),
            Row("as an argument", method("from_known_color"), lambda: args(Color, KnownColor.RED)),
            Row("as a result", method("to_known_color"), lambda: args(Color.red)),
        ])


class ErrorPathTest(BalancedTestCase):

    def test_dotnet_exceptions(self):
        self.assert_balanced([
            Row("method", throwing(PEN, b"call_000_Clone", method("clone")), lambda: args(pen()),
                raises=RuntimeError),
            Row("overload group", throwing(REGION, b"call_000_IsVisible", method("is_visible")),
                lambda: args(Region(), 1.0, 2.0), raises=RuntimeError),
            Row("constructor", throwing(PEN, b"ctor_001_Pen", Pen), lambda: args(Color.red, 2.0),
                raises=RuntimeError),
            Row("init again", throwing(PEN, b"ctor_000_Pen", method("__init__")), lambda: args(pen(), Color.red),
                raises=RuntimeError),
            Row("getter", throwing(PEN, b"get_Color", getattr), lambda: args(pen(), "color"), raises=RuntimeError),
            Row("setter", throwing(PEN, b"set_Width", setattr), lambda: args(pen(), "width", 1.0),
                raises=RuntimeError),
            Row("static member", throwing(BRUSHES, b"getsa_Red", getattr), lambda: args(Brushes, "red"),
                raises=RuntimeError),
            Row("static overload", throwing(METAFILE, b"call_002_GetMetafileHeader", method("get_metafile_header")),
                lambda: args(Metafile, EMF_B), raises=RuntimeError),
            Row("by reference", throwing(STRING_FORMAT, b"call_000_GetTabStops", method("get_tab_stops")),
                lambda: args(string_format(), [1.5]), raises=RuntimeError),
            Row("null handle", method("clone"), lambda: args(Pen.__new__(Pen)), raises=RuntimeError),
        ])

    def test_conversion_errors(self):
        self.assert_balanced([
            Row("argument of a wrong type", method("is_style_available"), lambda: args(FontFamily("DejaVu Sans"), "x"),
                raises=TypeError),
            Row("too many arguments", method("clone"), lambda: args(pen(), 1), raises=TypeError),
            Row("unknown keyword", method("is_style_available"), lambda: args(FontFamily("DejaVu Sans"), styl=1),
                raises=TypeError),
            Row("integer too big", method("is_style_available"), lambda: args(FontFamily("DejaVu Sans"), 2 ** 40),
                raises=OverflowError),
            Row("class argument of a wrong type", method("get_bounds"), lambda: args(Region(), pen()),
                raises=TypeError),
        ])


class HelperTest(unittest.TestCase):
    """The loop finds a leak of one reference per call."""

    def test_finds_a_leaked_reference(self):
        incref = c_api("Py_IncRef", None, ctypes.py_object)
        kept = object()

        def leak_argument(obj):
            incref(obj)

        def leak_result(value):
            result = float(value)
            incref(result)
            return result

        def leak_cached(_):
            incref(kept)
            return kept

        def leak_none(_):
            incref(None)

        cases = [(leak_argument, lambda: args(Point(1, 2)), "500 reference(s) to <velmora.mirotal.Point"),
                 (leak_result, lambda: args(1), " traced bytes"),
                 (leak_cached, lambda: args(1), "500 reference(s) to <object"),
                 (leak_none, lambda: args(1), "500 reference(s) to None")]
        for call, make, text in cases:
            with self.subTest(call.__name__):
                found = imbalances(Row(call.__name__, call, make), calls=500)
                self.assertTrue(any(text in f for f in found), found)

    def test_balanced_call_finds_nothing(self):
        self.assertEqual(imbalances(Row("float", float, lambda: args(1)), calls=500), [])


if __name__ == "__main__":
    unittest.main()
