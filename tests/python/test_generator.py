"""The code generator (tools/gen) on small descriptions: what it refuses, and
the shapes of what it writes."""
import contextlib
import io
import os
import re
import sys
import tempfile
import textwrap
import time
import unittest
import unittest.mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "gen"))

import velmora_gen  # noqa: E402
from gen_support import replace, run_generator  # noqa: E402

RUNTIME = """
extern type _IDisposableWrapper
  symbol  wrpPye_tyds_IDisposableWrapper
  header  py_idisposable_wrapper.h
  probe   wrpPye_is_not_valid_idisposable
  method  __enter__  wrpPye_bltp_idisposable_enter  noargs
  method  __exit__   wrpPye_bltp_idisposable_exit   varargs

extern type _IColWrapper
  symbol    wrpPye_tyds_IColWrapper
  header    py_ilist_conv.h
  probe     wrpPye_is_not_valid_icollection
  method    count  wrpPye_bltp_icol_count  onearg
  function  sq_length  wrpPye_bltp_icol_sq_length

trait disposable
  markers   _IDisposableWrapper
  validity  _IDisposableWrapper
  methods
    __enter__  _IDisposableWrapper.__enter__
    __exit__   _IDisposableWrapper.__exit__

trait collection(element)
  markers   _IColWrapper
  validity  _IColWrapper
  methods
    count  _IColWrapper.count
  slots
    sq_length     _IColWrapper.sq_length
    mp_subscript  btp_SqGetItem(this, index: int32) -> element btp_SqGetItemNoCheck(this, index: int32) -> element

extern value Color
  record  ShlColorObject
  size    8
  to_clr  fn_conv_py_color_to_clr_color_v1
  to_py   fn_conv_clr_color_to_py_color
  header  py_color_convert.h
  type    wrpPye_tyds_FFFFFFFF_Color
  v0      fn_conv_py_color_to_clr_color_v0
"""

# A small but complete set: a base class, a derived class with a group, a
# static class and an enumeration, and their namespace.
FIXTURE = """
module demo.mod

class Base
  dotnet  Demo.Base
  hash    11111111
  shim    Demo.WrpCs_Base_AAAAAAAA
  additional_interfaces  _IDisposableWrapper
  implicit_interfaces    _IDisposableWrapper
  validity  _IDisposableWrapper
  delegates
    call_000_Clone(this) -> object
    call_000_Describe(this) -> str
    btp_IsAssignableTo(this) -> bool
  methods
    __enter__  _IDisposableWrapper.__enter__
    __exit__   _IDisposableWrapper.__exit__
    clone      call_000_Clone
    describe   call_000_Describe

class Derived
  dotnet  Demo.Derived
  hash    22222222
  shim    Demo.WrpCs_Derived_BBBBBBBB
  base    Base
  validity  Base _IDisposableWrapper
  delegates
    ctor_000_Derived(color: Color) -> Derived
    ctor_001_Derived(color: Color, width: float32) -> Derived
    call_001_Rotate(this, angle: float32, order: Mode)
    call_000_Rotate(this, angle: float32)
    call_000_Make(name: str) -> Derived
    get_Color(this) -> Color
    set_Color(this, value: Color)
    get_Width(this) -> float32
    btp_IsAssignableTo(this) -> bool
  init  ctor_000_Derived ctor_001_Derived
  methods
    rotate_transform  call_000_Rotate call_001_Rotate
    make              call_000_Make
    describe          Base.describe
  properties
    color  get_Color set_Color
    width  get_Width

class Names
  dotnet  Demo.Names
  hash    66666666
  shim    Demo.WrpCs_Names_EEEEEEEE
  delegates
    get_Count(this) -> int32
    btp_SqGetItem(this, index: int32) -> str
    btp_SqGetItemNoCheck(this, index: int32) -> str
    btp_IsAssignableTo(this) -> bool
  slots
    sq_length     get_Count
    mp_subscript  btp_SqGetItem btp_SqGetItemNoCheck
    tp_iter       @wrpPye_bltp_iterable_iter

# The host of the inline value type Color (its Python side is hand-written).
value Color
  hash    52DA2AC5
  shim    Demo.WrpCs_Color_ADFCB9C9
  standin handwritten
  delegates
    call_000_ToArgb(this) -> int32
    call_000_Offset(ref this, dx: int32)
    call_000_Blend(a: Color, b: Color) -> Color
    getsa_Red() -> Color

static class Stock
  dotnet  Demo.Stock
  hash    33333333
  shim    Demo.WrpCs_Stock_CCCCCCCC
  delegates
    getsa_Zebra() -> Base
    getsa_Apple() -> Base
    btp_IsAssignableTo(this) -> bool
  statics
    zebra  getsa_Zebra
    apple  getsa_Apple

enum Mode
  hash   44444444
  shim   Demo.WrpCs_Mode_DDDDDDDD
  width  int32
  members
    PREPEND      getsa_Prepend
    APPEND       getsa_Append = 7
    ROTATE_90_X  getsa_Rotate90X

namespace demo.mod
  init     wrpPy_mlit_55555555_mod
  ready    _IDisposableWrapper
  enums    Mode
  classes  Derived Base Stock Names
  values   Color
"""


# FIXTURE's facts with the delegates in the rows, the disposable trait, typed
# properties and static members; Derived keeps its delegates list, because its
# binding order (call_001_Rotate first) is not the order of its rows.
NEW_FIXTURE = FIXTURE
for _old, _new in (
        ("""  additional_interfaces  _IDisposableWrapper
  implicit_interfaces    _IDisposableWrapper
  validity  _IDisposableWrapper
  delegates
    call_000_Clone(this) -> object
    call_000_Describe(this) -> str
    btp_IsAssignableTo(this) -> bool
  methods
    __enter__  _IDisposableWrapper.__enter__
    __exit__   _IDisposableWrapper.__exit__
    clone      call_000_Clone
    describe   call_000_Describe
""", """  traits  disposable
  methods
    clone     call_000_Clone(this) -> object
    describe  call_000_Describe(this) -> str
"""),
        ("""  delegates
    get_Count(this) -> int32
    btp_SqGetItem(this, index: int32) -> str
    btp_SqGetItemNoCheck(this, index: int32) -> str
    btp_IsAssignableTo(this) -> bool
  slots
    sq_length     get_Count
    mp_subscript  btp_SqGetItem btp_SqGetItemNoCheck
""", """  slots
    sq_length  get_Count(this) -> int32
    mp_subscript
      btp_SqGetItem(this, index: int32) -> str
      btp_SqGetItemNoCheck(this, index: int32) -> str
"""),
        ("""  delegates
    getsa_Zebra() -> Base
    getsa_Apple() -> Base
    btp_IsAssignableTo(this) -> bool
  statics
    zebra  getsa_Zebra
    apple  getsa_Apple
""", """  statics
    zebra: Base  getsa_Zebra
    apple: Base  getsa_Apple
""")):
    NEW_FIXTURE = NEW_FIXTURE.replace(_old, _new, 1)

# A collection in the explicit form and with the collection trait; the
# trait's delegates follow the type's own, btp_IsAssignableTo comes last.
BAG_EXPLICIT = """
module demo.bag

include py_ilist_conv.h

class Bag
  dotnet  Demo.Bag
  hash    77777777
  shim    Demo.WrpCs_Bag_99999999
  additional_interfaces  _IColWrapper
  implicit_interfaces    _IColWrapper
  validity  _IColWrapper
  delegates
    ctor_000_Bag(size: int32) -> Bag
    call_000_Add(this, item: str) -> int32
    get_Size(this) -> int32
    set_Size(this, value: int32)
    btp_SqGetItem(this, index: int32) -> str
    btp_SqGetItemNoCheck(this, index: int32) -> str
    btp_IsAssignableTo(this) -> bool
  init  ctor_000_Bag
  methods
    count  _IColWrapper.count
    add    call_000_Add
  properties
    size  get_Size set_Size
  slots
    sq_length     @wrpPye_bltp_icol_sq_length
    mp_subscript  btp_SqGetItem btp_SqGetItemNoCheck
"""

BAG_TRAIT = """
module demo.bag

class Bag
  dotnet  Demo.Bag
  hash    77777777
  shim    Demo.WrpCs_Bag_99999999
  traits  collection(str)
  init  ctor_000_Bag(size: int32)
  methods
    add  call_000_Add(this, item: str) -> int32
  properties
    size: int32  get_Size set_Size
"""


# A class and its interface twin in full: the interface binds close, open
# (another keyword, first named by reopen) and shake, lacks label and adds
# owner; open and shake are hand-written in the stand-in; the class binds no
# btp_IsAssignableTo.
TWIN_EXPLICIT = """
module demo.box

class Box
  dotnet   Demo.Box
  hash     12121212
  shim     Demo.WrpCs_Box_34343434
  markers  IBox
  standin  handwritten call_000_Shake call_000_Open
  delegates
    call_000_Shake(this)
    call_000_Open(this, mode: int32) -> bool
    call_000_Close(this)
    get_Size(this) -> int32
    set_Size(this, value: int32)
    get_Label(this) -> str
  methods
    shake   call_000_Shake
    open    call_000_Open
    close   call_000_Close
    reopen  call_000_Open
  properties
    size   get_Size set_Size
    label  get_Label

interface IBox
  dotnet   Demo.IBox
  hash     56565656
  shim     Demo.WrpCs_IBox_78787878
  standin  handwritten call_000_Open call_000_Shake
  delegates
    call_000_Close(this)
    call_000_Open(this, how: int32) -> bool
    call_000_Shake(this)
    get_Size(this) -> int32
    set_Size(this, value: int32)
    get_Owner(this) -> str
    btp_IsAssignableTo(candidate: object) -> bool
  methods
    close   call_000_Close
    reopen  call_000_Open
    open    call_000_Open
    shake   call_000_Shake
  properties
    size   get_Size set_Size
    owner  get_Owner
"""

# The same facts stated once: hand-written marks at the declarations, no
# derived delegate for the class, the interface as its class plus what differs.
TWIN = """
module demo.box

class Box
  dotnet   Demo.Box
  hash     12121212
  shim     Demo.WrpCs_Box_34343434
  markers  IBox
  assignable  none
  methods
    shake   call_000_Shake!(this)
    open    call_000_Open!(this, mode: int32) -> bool
    close   call_000_Close(this)
    reopen  call_000_Open
  properties
    size: int32  get_Size set_Size
    label: str   get_Label

interface IBox
  twin     Box
  dotnet   Demo.IBox
  hash     56565656
  shim     Demo.WrpCs_IBox_78787878
  without  label open
  methods
    open  call_000_Open!(this, how: int32) -> bool
    shake
  properties
    owner: str  get_Owner
"""


def generate(text, extra=None, check=False):
    """Runs the generator on `text` (with RUNTIME as a reference); returns
    (exit code, stderr, {output name: text})."""
    return run_generator({"runtime": RUNTIME, "fixture": text}, ["fixture"],
                         references=["runtime"], extra=extra, check=check)


class RefusalTest(unittest.TestCase):
    """Descriptions that cannot be turned into sound code are refused with a
    message naming the place, the type and the member."""

    CASES = [
        ("unknown base type", ("base    Base", "base    Bsae"),
         "fixture.vidl:25: Derived: base 'Bsae' is not a described or extern type"),
        ("unknown kind", ("angle: float32, order: Mode", "angle: float32, order: Mood"),
         "Derived.call_001_Rotate: unknown kind 'Mood'"),
        ("unknown delegate", ("make              call_000_Make", "make              call_000_Mkae"),
         "Derived: unknown delegate 'call_000_Mkae'"),
        ("unknown exported function", ("describe          Base.describe", "describe          Base.descirbe"),
         "Derived: Base has no exported member or delegate 'descirbe'"),
        ("unknown extern method", ("__exit__   _IDisposableWrapper.__exit__", "__exit__   _IDisposableWrapper.exit"),
         "Base: _IDisposableWrapper has no method 'exit'"),
        ("repeated type", ("static class Stock", "static class Base"), "the name 'Base' is used twice"),
        ("repeated delegate", ("    call_000_Make(name: str) -> Derived",
                               "    call_000_Make(name: str) -> Derived\n    call_000_Make(name: str) -> Derived"),
         "Derived: delegate 'call_000_Make' is listed twice"),
        ("repeated member name", ("    make              call_000_Make", "    color             call_000_Make"),
         "Derived.color: the Python name is used twice"),
        # Overloads an enumeration argument could not tell apart: their integers' enumerations are named.
        ("overloads alike but for an enumeration",
         ("order: Mode)\n    call_000_Rotate(this, angle: float32)\n",
          "order: int32)\n    call_000_Rotate(this, angle: float32, order: int32)\n"),
         "Derived.rotate_transform: call_000_Rotate and call_001_Rotate take the same kinds at every position; "
         "name the enumeration of 'order'"),
        ("constructors alike but for an enumeration",
         ("    ctor_000_Derived(color: Color) -> Derived\n    ctor_001_Derived(color: Color, width: float32) -> Derived",
          "    ctor_000_Derived(color: Color, width: int32) -> Derived\n"
          "    ctor_001_Derived(color: Color, width: int32) -> Derived"),
         "Derived.__init__: ctor_000_Derived and ctor_001_Derived take the same kinds at every position"),
        ("enumeration carried by its own width", ("angle: float32, order: Mode", "angle: float32, order: int32/Mode"),
         "Derived.call_001_Rotate: 'int32/Mode': Mode is itself int32; name it alone"),
        ("enumeration carried by an unknown", ("angle: float32, order: Mode", "angle: float32, order: int8/Mood"),
         "Derived.call_001_Rotate: 'int8/Mood' reads width/Enum"),
        ("repeated keyword", ("angle: float32, order: Mode", "angle: float32, angle: Mode"),
         "Derived.call_001_Rotate: keyword 'angle' is used twice"),
        ("repeated enum member", ("    ROTATE_90_X  getsa_Rotate90X", "    APPEND  getsa_Rotate90X"),
         "Mode.APPEND: 'APPEND' is used twice"),
        ("file token given twice in one vocabulary",
         ("    APPEND       getsa_Append = 7", '    APPEND       getsa_Append = 7 xml "pre"\n    X  getsa_X xml "pre"'),
         'Mode.X: the file token "pre" is given twice'),
        ("second file token of a member in one vocabulary",
         ("    APPEND       getsa_Append = 7", '    APPEND       getsa_Append = 7 xml "app" xml "add"'),
         "Mode.APPEND: a second file token in one vocabulary"),
        ("file token not quoted", ("    APPEND       getsa_Append = 7", "    APPEND       getsa_Append = 7 xml app"),
         'Mode.APPEND: a file token is written in double quotes (xml "token")'),
        ("repeated namespace entry", ("classes  Derived Base Stock", "classes  Derived Base Derived"),
         "namespace demo.mod: Derived is listed twice"),
        ("bad hash", ("hash    33333333", "hash    3333333g"), "Stock: 'hash' must be eight upper-case hexadecimal digits"),
        ("shim hash equal to hash", ("shim    Demo.WrpCs_Stock_CCCCCCCC", "shim    Demo.WrpCs_Stock_33333333"),
         "Stock: the shim hash must differ from the type's hash 33333333"),
        ("setter of another kind", ("set_Color(this, value: Color)", "set_Color(this, value: int32)"),
         "Derived.color: setter set_Color takes int32 but the getter returns Color"),
        ("constructor of another type", ("ctor_000_Derived(color: Color) -> Derived",
                                         "ctor_000_Derived(color: Color) -> Base"),
         "Derived.ctor_000_Derived: a constructor has no 'this' and returns its own type Derived"),
        ("enumeration listed as class", ("classes  Derived Base Stock", "classes  Derived Base Mode"),
         "namespace demo.mod: 'Mode' is not a described class"),
        ("static member with arguments", ("getsa_Apple() -> Base", "getsa_Apple(this) -> Base"),
         "Stock.apple: getsa_Apple must take nothing and return a value"),
        ("unknown slot", ("    tp_iter       @wrpPye_bltp_iterable_iter", "    tp_next  @wrpPye_bltp_iterable_iter"),
         "Names: unknown slot 'tp_next'"),
        ("item slot from another delegate", ("    mp_subscript  btp_SqGetItem btp_SqGetItemNoCheck",
                                             "    mp_subscript  btp_SqGetItemNoCheck btp_SqGetItemNoCheck"),
         "Names.mp_subscript: btp_SqGetItemNoCheck is btp_SqGetItem(this, index: int32) -> element"),
        ("borrowed slot not generated", ("    tp_iter       @wrpPye_bltp_iterable_iter", "    sq_item  Base.sq_item"),
         "Names.sq_item: Base has no generated slot sq_item"),
        ("tab", ("  hash    33333333", "\thash    33333333"), "tab in indentation"),
        ("odd indentation", ("  hash    33333333", "   hash    33333333"), "indentation of 3 spaces"),
        # The forms that state a fact once (NEW_FIXTURE): an order given two
        # ways, a trait misused, a fact stated twice.
        ("binding order by list and rows", ("    get_Width(this) -> float32\n", "    get_Width(this) -> float32\n"
                                            "  statics\n    make2  call_009_Make(name: str) -> Derived\n"),
         "Derived: the binding order is given twice: by the 'delegates' list and by delegates declared in the rows"),
        ("trait declaring delegates with a list", ("  base    Base\n", "  base    Base\n  traits  collection(str)\n"),
         "Derived: trait collection declares delegates, which a type with a 'delegates' list cannot place"),
        ("unknown trait", ("  traits  disposable", "  traits  disposible"), "Base: unknown trait 'disposible'"),
        ("trait without its argument", ("  traits  disposable", "  traits  disposable collection"),
         "Base: trait collection takes one argument, (element)"),
        ("trait with an argument it lacks", ("  traits  disposable", "  traits  disposable(str)"),
         "Base: trait disposable takes no argument"),
        ("trait named twice", ("  traits  disposable", "  traits  disposable disposable"),
         "Base: trait disposable is named twice"),
        ("trait on an enumeration", ("  width  int32\n", "  width  int32\n  traits  disposable\n"),
         "Mode: only a class, interface or struct has traits"),
        ("trait row and own row", ("    clone     call_000_Clone(this) -> object",
                                   "    __exit__  call_000_Clone(this) -> object"),
         "Base.__exit__: the Python name is used twice"),
        ("markers and a marker set", ("  traits  disposable", "  markers  _IDisposableWrapper\n"
                                      "  additional_interfaces  _IDisposableWrapper"),
         "Base: 'markers' already gives both marker sets"),
        ("delegate declared twice", ("    describe  call_000_Describe(this) -> str",
                                     "    describe  call_000_Clone(this) -> object"),
         "Base: delegate 'call_000_Clone' is declared twice"),
        ("constructor result stated", ("  traits  disposable", "  traits  disposable\n  init  ctor_000_Base() -> Base"),
         "Base.ctor_000_Base: a constructor returns its own type; its declaration in 'init' names no result"),
        ("derived delegate declared", ("    describe  call_000_Describe(this) -> str",
                                       "    describe  btp_IsAssignableTo(this) -> bool"),
         "Base: btp_IsAssignableTo is derived from the type's kind; do not declare it"),
        ("unknown extern function", ("    tp_iter       @wrpPye_bltp_iterable_iter",
                                     "    tp_iter       _IColWrapper.tp_iter"),
         "Names: _IColWrapper has no function 'tp_iter'"),
        ("typed property without getter", ("    zebra: Base  getsa_Zebra", "    zebra: Base"),
         "Stock.zebra: a typed static member reads 'name: kind  getter'"),
        ("unknown hand-written delegate", ("  standin handwritten", "  standin handwritten getsa_Blue"),
         "Color: the hand-written delegate 'getsa_Blue' is not one of the type's"),
        ("hand-written delegate twice", ("  standin handwritten", "  standin handwritten getsa_Red getsa_Red"),
         "Color: a hand-written delegate is named twice"),
        ("generated with delegates", ("  standin handwritten", "  standin generated getsa_Red"),
         "Color: standin is 'generated' (default), 'handwritten' or 'handwritten' and the delegates"),
        # Hand-written marks, 'assignable none' and twins (TWIN).
        ("mark on a borrowed row", ("    owner: str  get_Owner", "    owner  Box.label!"),
         "IBox: 'Box.label!' is not a delegate of IBox; only a delegate the type declares is marked hand-written"),
        ("mark on a hand-written function", ("    owner: str  get_Owner", "    owner  @own_owner!"),
         "IBox: '@own_owner!' is not a delegate of IBox"),
        ("mark away from the declaration", ("    reopen  call_000_Open", "    reopen  call_000_Open!"),
         "Box: call_000_Open is marked hand-written where it is not declared; mark its declaration"),
        ("marks and a standin list", ("  assignable  none\n", "  assignable  none\n  standin  handwritten call_000_Open\n"),
         "Box: the hand-written delegates are marked where they are declared; a 'standin' line gives them again"),
        ("assignable other than none", ("  assignable  none", "  assignable  always"),
         "Box: 'assignable' takes only 'none'"),
        ("assignable none with a bound btp_IsAssignableTo", ("  hash    11111111\n", "  hash    11111111\n  assignable  none\n"),
         "Base: 'assignable none', yet its 'delegates' list binds btp_IsAssignableTo"),
        ("assignable none with a delegates list", ("  hash    52DA2AC5\n", "  hash    52DA2AC5\n  assignable  none\n"),
         "Color: a 'delegates' list binds only what it lists; 'assignable none' is for a type whose rows declare"),
        ("assignable none on an enumeration", ("  width  int32\n", "  width  int32\n  assignable  none\n"),
         "Mode: 'assignable none' is for a class, interface or struct with a shim class"),
        ("twin of an unknown class", ("  twin     Box", "  twin     Bxo"), "IBox: twin 'Bxo' is not a described class"),
        ("twin of an interface", ("  twin     Box", "  twin     IBox"), "IBox: twin 'IBox' is not a described class"),
        ("class described as a twin", ("class Box\n", "class Box\n  twin  IBox\n"),
         "Box: only an interface is described as the twin of its class"),
        ("twin with a delegates list", ("  twin     Box\n", "  twin     Box\n  delegates\n    get_Owner(this) -> str\n"),
         "IBox: a twin binds its delegates in its rows' order; a type with a 'delegates' list is described in full"),
        ("twin with static members", ("  twin     Box\n", "  twin     Box\n  statics\n    ZERO: IBox  getsa_Zero\n"),
         "IBox: an interface twin has no static members"),
        ("without and no twin", ("  assignable  none\n", "  assignable  none\n  without  label\n"),
         "Box: 'without' drops rows of the class a twin is described by; give 'twin'"),
        ("without a row the class lacks", ("  without  label open", "  without  lable open"),
         "IBox: 'without' names 'lable', a row that class Box lacks"),
        ("without a row twice", ("  without  label open", "  without  label open label"),
         "IBox: 'without' names 'label' twice"),
        ("twin takes a row the class lacks", ("    shake\n", "    shkae\n"),
         "IBox.shkae: class Box has no method row 'shkae' to take"),
        ("twin takes a dropped row", ("  without  label open", "  without  label open shake"),
         "IBox.shake: 'without' drops the row the twin takes here"),
        ("twin gives a row twice", ("    shake\n", "    shake\n    shake\n"), "IBox.shake: the twin gives the row twice"),
        ("twin row naming an unknown delegate", ("    owner: str  get_Owner", "    owner: str  get_Owner\n    size  get_Sise"),
         "IBox: unknown delegate 'get_Sise'"),
    ]

    def test_refusals(self):
        fixtures = (textwrap.dedent(FIXTURE), textwrap.dedent(NEW_FIXTURE), TWIN)
        for name, (old, new), message in self.CASES:
            with self.subTest(name):
                # A case edits the first of FIXTURE, NEW_FIXTURE and TWIN that holds the text.
                text = next((text for text in fixtures if old in text), fixtures[-1])
                code, err, outputs = generate(replace(text, old, new))
                self.assertEqual(code, 1)
                self.assertIn(message, err)
                self.assertTrue(err.startswith("velmora_gen: error: "), err)
                self.assertEqual(outputs, {})

    def test_cyclic_validity(self):
        text = textwrap.dedent(FIXTURE)
        text = replace(text, "  validity  _IDisposableWrapper\n", "  validity  Derived _IDisposableWrapper\n")
        code, err, _ = generate(text)
        self.assertEqual(code, 1)
        self.assertIn("is cyclic: Base -> Derived -> Base", err)

    def test_fixture_is_accepted(self):
        code, err, outputs = generate(FIXTURE, check=True)
        self.assertEqual((code, err, outputs), (0, "", {}))


class NewFormTest(unittest.TestCase):
    """The forms that state each fact once generate what the explicit forms do."""

    def test_rows_traits_and_typed_members_generate_the_explicit_output(self):
        for name, explicit, stated_once in (("fixture", FIXTURE, NEW_FIXTURE), ("bag", BAG_EXPLICIT, BAG_TRAIT),
                                            ("twin", TWIN_EXPLICIT, TWIN)):
            with self.subTest(name):
                code, err, before = generate(explicit)
                self.assertEqual(code, 0, err)
                code, err, after = generate(stated_once)
                self.assertEqual(code, 0, err)
                self.assertEqual(sorted(after), sorted(before))
                for output in before:
                    self.assertEqual(after[output], before[output], output)

    def test_trait_rows_open_the_tables_and_its_delegates_precede_the_derived_one(self):
        code, err, out = generate(BAG_TRAIT)
        self.assertEqual(code, 0, err)
        hosts, src = out["gen_fixture_hosts.h"], out["gen_fixture.cpp"]
        order = re.findall(r'\{"(\w+)", m_\w+\.slot\(\)\}', hosts)
        self.assertEqual(order, ["ctor_000_Bag", "call_000_Add", "get_Size", "set_Size", "btp_SqGetItem",
                                 "btp_SqGetItemNoCheck", "btp_IsAssignableTo"])
        table = src[src.index("PyMethodDef wrpPy_tymd_Bag[]"):]
        self.assertEqual(re.findall(r'\{"(\w+)", pygen::method', table[:table.index("}};")]), ["count", "add"])
        self.assertIn('#include "py_ilist_conv.h"', src)


# Delegates of a Mode property for Derived (derived_with).
MODE = "    get_Mode(this) -> Mode\n    set_Mode(this, value: Mode)\n"


def derived_with(delegates, properties=""):
    """FIXTURE with more delegates on Derived, and more rows of its properties."""
    text = replace(textwrap.dedent(FIXTURE), "    get_Width(this) -> float32\n", "    get_Width(this) -> float32\n" + delegates)
    return replace(text, "    width  get_Width\n", "    width  get_Width\n" + properties) if properties else text


class PropertyTableTest(unittest.TestCase):
    """The table of settable properties the property sweep walks, and what a
    never-set enumeration property answers."""

    def test_settable_properties_with_their_enumeration(self):
        text = derived_with(MODE, "    mode   get_Mode set_Mode\n")
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "table.py")
            code, err, _ = generate(text, extra=["--property-table", path])
            self.assertEqual(code, 0, err)
            table = {}
            with open(path) as f:
                exec(f.read(), table)
        rows = [row for row in table["PROPERTIES"] if row[0] == "demo.mod.Derived"]
        # width is read-only; the enumeration's value crosses as its width; its first member is the default
        self.assertEqual(rows, [("demo.mod.Derived", "color", "Color", None, None),
                                ("demo.mod.Derived", "mode", "int32", "demo.mod.Mode", "PREPEND")])
        code, err, out = generate(text)
        self.assertEqual(code, 0, err)
        self.assertIn('gs::get_int(handle, "Mode", 0 /* Mode::Prepend */)', out["gen_fixture_shims.cpp"])


class FieldsHeaderTest(unittest.TestCase):
    """The stand-in's typed property fields: one per property of each type,
    and one of the property's own name where every declaration agrees."""

    def test_fields(self):
        text = derived_with(MODE + "    get_Label(this) -> str\n")
        text = replace(text, "    get_Count(this) -> int32\n", "    get_Count(this) -> int32\n    get_Width(this) -> int32\n")
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "fields.h")
            code, err, _ = generate(text, extra=["--fields-header", path])
            self.assertEqual(code, 0, err)
            with open(path) as f:
                header = f.read()
        flat = header[header.index("namespace velmora::standin::field {"):header.index("}  // namespace velmora::standin::field")]
        derived = header[header.index("namespace velmora::standin::of::Demo::Derived {"):]
        derived = derived[:derived.index("}  // namespace")]
        # an enumeration's never-set value is its unset member; a string has none
        self.assertIn('inline constexpr IntField Mode{"Mode", 0};  // Mode::Prepend', flat)
        self.assertIn('inline constexpr TextField Label{"Label"};', flat)
        self.assertIn('inline constexpr IntField Count{"Count", 0};', flat)
        # Width is a float on one type and an integer on another: a field of each type only;
        # a struct-valued property is no field at all
        self.assertNotIn("Width", flat)
        self.assertNotIn("Color", header)
        self.assertIn('inline constexpr FloatField Width{"Width", 0.0};', derived)
        self.assertIn('inline constexpr IntField Width{"Width", 0};', header[header.index("of::Demo::Names {"):])

    def test_a_property_of_its_own_defaults(self):
        """model.defaults, beside the model keys: a never-set value and an
        effective default of the types a row lists, and an error naming a
        type that does not declare the property."""
        text = derived_with(MODE)
        cases = [
            # (rows, [(the type's field, its line)] or the error)
            (["Width  nan  100  Demo.Derived", "Mode  -  APPEND  Demo.Derived"],
             [("Derived", 'FloatField Width{"Width", std::numeric_limits<double>::quiet_NaN(), 100.0};'),
              ("Derived", 'IntField Mode{"Mode", 0, 7};  // Mode::Prepend; effective Mode::Append')]),
            (["Width  2.5  -1  Demo.Derived"], [("Derived", 'FloatField Width{"Width", 2.5, -1.0};')]),
            (["Width  nan  100  Demo.Stock"], "no described type declares Demo.Stock.Width"),
            (["Mode  -  SIDEWAYS  Demo.Derived"], "SIDEWAYS is no member of Mode"),
        ]
        for rows, expected in cases:
            with self.subTest(rows=rows), tempfile.TemporaryDirectory() as tmp:
                keys, path = os.path.join(tmp, "model.keys"), os.path.join(tmp, "fields.h")
                with open(keys, "w") as f:
                    f.write("# no keys\n")
                with open(os.path.join(tmp, "model.defaults"), "w") as f:
                    f.write("# a comment\n" + "".join(row + "\n" for row in rows))
                code, err, _ = generate(text, extra=["--fields-header", path, "--model-keys", keys])
                if isinstance(expected, str):
                    self.assertNotEqual(code, 0)
                    self.assertIn(expected, err)
                    continue
                self.assertEqual(code, 0, err)
                with open(path) as f:
                    header = f.read()
                for owner, line in expected:
                    part = header[header.index("of::Demo::%s {" % owner):]
                    self.assertIn("inline constexpr " + line, part[:part.index("}  // namespace")])


class PackageUnheldTest(unittest.TestCase):
    """The list of properties a package does not hold: checked against the
    descriptions, written as the stand-in's table and the sweep's."""

    def generate(self, lines, option):
        text = derived_with(MODE + "    get_Shown(this) -> bool\n    set_Shown(this, value: bool)\n",
                            "    mode   get_Mode set_Mode\n    shown  get_Shown set_Shown\n")
        with tempfile.TemporaryDirectory() as tmp:
            listed, out = os.path.join(tmp, "package.unheld"), os.path.join(tmp, "out")
            with open(listed, "w") as f:
                f.write("# a comment\n" + "".join(line + "\n" for line in lines))
            code, err, _ = generate(text, extra=[option, out, "--package-unheld", listed])
            if code:
                return code, err, None
            with open(out) as f:
                return code, err, f.read()

    def test_tables(self):
        lines = ["Demo.Derived.Mode = APPEND", "Demo.Derived.Shown = true [context]"]
        code, err, header = self.generate(lines, "--unheld-header")
        self.assertEqual(code, 0, err)
        self.assertIn('{"Demo.Derived", "Mode", Default::integer, 7LL, 0.0, '
                      '"Demo.Derived.Mode (not written: a package does not hold it)", false},', header)
        self.assertIn('{"Demo.Derived", "Shown", Default::boolean, 1LL, 0.0, '
                      '"Demo.Derived.Shown (not written: a package does not hold it)", true},', header)
        code, err, table = self.generate(lines, "--property-table")
        self.assertEqual(code, 0, err)
        values = {}
        exec(table, values)
        self.assertEqual(values["NOT_HELD"], {
            ("demo.mod.Derived", "mode"): "Demo.Derived.Mode (not written: a package does not hold it)",
            ("demo.mod.Derived", "shown"): "Demo.Derived.Shown (not written: a package does not hold it)"})
        self.assertEqual(values["IN_CONTEXT"], {"Demo.Derived.Shown (not written: a package does not hold it)"})

    def test_refusals(self):
        cases = [
            (["Demo.Nowhere.Mode"], "package.unheld:2: no described class Demo.Nowhere"),
            (["Demo.Derived.Width"], "package.unheld:2: Demo.Derived has no settable property Width"),
            (["Demo.Derived.Mode = NOPE"], "package.unheld:2: demo.mod.Mode has no member NOPE"),
            (["Demo.Derived.Shown = maybe"], "package.unheld:2: a bool default is true or false"),
            (["Demo.Derived.Mode", "Demo.Derived.Mode"], "package.unheld:3: Demo.Derived.Mode listed twice"),
            (["Demo.Derived.Shown", "Demo.Derived.Mode"], "package.unheld:3: Demo.Derived.Mode out of order"),
            (["Mode of Derived"], "package.unheld:2: `Type.Property [= VALUE] [[context]]` expected"),
            (["Demo.Derived.Mode [held]"], "package.unheld:2: `Type.Property [= VALUE] [[context]]` expected"),
        ]
        for lines, message in cases:
            with self.subTest(lines=lines):
                code, err, _ = self.generate(lines, "--unheld-header")
                self.assertEqual(code, 1)
                self.assertIn(message, err)


class OutputShapeTest(unittest.TestCase):
    """Key shapes of the generated code: every order the description lists
    is kept, names are the literal ones, nothing is derived or sorted."""

    @classmethod
    def setUpClass(cls):
        code, err, cls.out = generate(FIXTURE)
        assert code == 0, err
        cls.src = cls.out["gen_fixture.cpp"]
        cls.hosts = cls.out["gen_fixture_hosts.h"]
        cls.header = cls.out["gen_fixture.h"]
        cls.shims = cls.out["gen_fixture_shims.cpp"]

    def assertInOrder(self, text, *parts):
        position = 0
        for part in parts:
            found = text.find(part, position)
            self.assertGreaterEqual(found, 0, "%r not found after position %d" % (part, position))
            position = found + len(part)

    def test_outputs(self):
        self.assertEqual(sorted(self.out), ["gen_fixture.cpp", "gen_fixture.h", "gen_fixture_hosts.h",
                                            "gen_fixture_shims.cpp"])

    def test_host_binds_in_description_order(self):
        derived = self.hosts[self.hosts.index("class PyHost_cs_22222222_Derived"):]
        order = re.findall(r'\{"(\w+)", m_\w+\.slot\(\)\}', derived[:derived.index("};")])
        self.assertEqual(order, ["ctor_000_Derived", "ctor_001_Derived", "call_001_Rotate", "call_000_Rotate",
                                 "call_000_Make", "get_Color", "set_Color", "get_Width", "btp_IsAssignableTo"])
        self.assertIn('static constexpr const char* shim_class = "Demo.WrpCs_Derived_BBBBBBBB";', derived)
        self.assertInOrder(derived, "HostDelegate<void*(const ShlColorObject*)> m_ctor_000_Derived;",
                           "HostDelegate<void(void*, float, int32_t)> m_call_001_Rotate;",
                           "HostDelegate<void(void*, ShlColorObject*)> m_get_Color;",
                           "HostDelegate<uint8_t(void*)> m_btp_IsAssignableTo;")
        self.assertIn("bool is_assignable_to(void* handle) const { return m_btp_IsAssignableTo(handle) != 0; }",
                      derived)

    def test_validity_chain(self):
        self.assertIn("PyClrTypeValidity<PyHost_cs_22222222_Derived, &wrpPy_is_not_valid_11111111_Base, "
                      "&wrpPye_is_not_valid_idisposable>", self.src)
        self.assertIn("PyClrTypeValidity<PyHost_cs_33333333_Stock>;", self.src)

    def test_type_objects(self):
        self.assertInOrder(self.src, "PyTypeObject wrpPy_tyds_22222222_Derived = pygen::make_type(",
                           '"demo.mod.Derived", pygen::HandleKind::object, &wrpPy_tyds_11111111_Base,',
                           "PyT_Derived_22222222::wrpPy_tybm_tp_init")
        self.assertInOrder(self.src, "PyTypeObject wrpPy_tyds_33333333_Stock = pygen::make_type(",
                           "nullptr, nullptr,", "wrapClrObject_tp_init_fault")

    @staticmethod
    def method_rows(table):
        """(name, function, flags) of a method table; a no-argument row
        (PYGEN_NOARGS, PYGEN_NOARGS_STATIC) reads as METH_NOARGS."""
        rows = re.findall(r'\{"(\w+)", (?:pygen::method\(([\w:]+)\), ([A-Z_ |]+)|PYGEN_NOARGS(_STATIC)?\('
                          r'(?:wrpPy_mtnm_\w+, )?([\w:]+)\)), nullptr\}', table[:table.index("}};")])
        return [(name, function or noargs, flags or "METH_NOARGS" + (" | METH_STATIC" if static else ""))
                for name, function, flags, static, noargs in rows]

    def test_method_table_in_table_order(self):
        base = self.src[self.src.index("PyMethodDef wrpPy_tymd_Base[]"):]
        rows = self.method_rows(base)
        self.assertEqual(rows, [
            ("__enter__", "wrpPye_bltp_idisposable_enter", "METH_NOARGS"),
            ("__exit__", "wrpPye_bltp_idisposable_exit", "METH_VARARGS"),
            ("clone", "wrpPy_mtfn_000_clone", "METH_NOARGS"),
            # borrowed by Derived: exported under its exported name
            ("describe", "wrpPy_htfn_11111111_Base_000_describe", "METH_NOARGS"),
        ])
        derived = self.src[self.src.index("PyMethodDef wrpPy_tymd_Derived[]"):]
        rows = self.method_rows(derived)
        self.assertEqual(rows, [
            ("rotate_transform", "wrpPy_mgfn_000_rotate_transform", "METH_VARARGS | METH_KEYWORDS"),
            ("make", "wrpPy_mtfn_000_make", "METH_VARARGS | METH_KEYWORDS | METH_STATIC"),
            ("describe", "wrpPy_htfn_11111111_Base_000_describe", "METH_NOARGS"),
        ])
        self.assertIn("PyObject* wrpPy_htfn_11111111_Base_000_describe(PyObject* self, PyObject*);", self.header)

    def test_overload_group(self):
        self.assertInOrder(self.src, 'const char* const ov_Derived_call_000_Rotate_kw[] = {"angle", nullptr};',
                           'const char* const ov_Derived_call_001_Rotate_kw[] = {"angle", "order", nullptr};',
                           "const pygen::Param ov_Derived_call_001_Rotate_params[] = {kp_float32, kp_Mode};")
        group = self.src[self.src.index("PyObject* wrpPy_mgfn_000_rotate_transform"):]
        group = group[:group.index("\n}\n")]
        self.assertInOrder(group, "static const pygen::Overload overloads[] = {ov_Derived_call_000_Rotate, "
                                  "ov_Derived_call_001_Rotate};",
                           "switch (pygen::select(overloads, 2, args, kwargs, &f, offsets))",
                           "case 0:", "host()->call_000_Rotate(pygen::handle_of(self), f.a0_0);",
                           "case 1:", "host()->call_001_Rotate(pygen::handle_of(self), f.a0_0, f.a1_1);")
        # one frame of locals, where overloads share the local of one kind at one position
        self.assertInOrder(group, "struct Frame {", "float a0_0 = 0;", "int32_t a1_1 = 0;", "} f;",
                           "static const pygen::Offset o0[] = {offsetof(Frame, a0_0)};",
                           "static const pygen::Offset o1[] = {offsetof(Frame, a0_0), offsetof(Frame, a1_1)};",
                           "static const pygen::Offset* const offsets[] = {o0, o1};")
        self.assertNotIn("a1_0", group)
        self.assertIn('const pygen::Param kp_Mode = {pygen::convert_as<&fn_conv_py_long_to_clr_int32>, '
                      'pygen::maybe_signed<int32_t>, "demo.mod.Mode"};', self.src)
        self.assertIn("const pygen::Param kp_float32 = {pygen::convert_as<&fn_conv_py_float_to_clr_float<float>>, "
                      "pygen::maybe_real, nullptr, pygen::Real::single};", self.src)

    def test_constructor_group_and_static_method(self):
        init = self.src[self.src.index("int wrpPy_tybm_tp_init"):]
        self.assertIn("return pygen::init_result(self, host()->ctor_001_Derived(&f.a0_0, f.a1_1));", init)
        make = self.src[self.src.index("PyObject* wrpPy_mtfn_000_make"):]
        self.assertInOrder(make, "if (pygen::invalidate(wrpPy_tybm_get_aggregate_host_state())) return nullptr;",
                           "PyStringArg a0{-1, 0, nullptr};",
                           "return pygen::class_result(host()->call_000_Make(&a0), "
                           "&wrpPy_conv_clr_to_py_22222222_Derived);")

    def test_properties(self):
        self.assertInOrder(self.src, "PyGetSetDef wrpPy_typd_Derived[] = {",
                           '{"color", wrpPy_pafn_000_get_color, wrpPy_pafn_000_set_color, nullptr, nullptr},',
                           '{"width", wrpPy_pafn_000_get_width, nullptr, nullptr, nullptr},')
        setter = self.src[self.src.index("int wrpPy_pafn_000_set_color"):]
        self.assertIn("if (!pygen::setter_value(value) || !fn_conv_py_color_to_clr_color_v1(value, &a0)) return -1;",
                      setter)

    def test_static_members_and_enumeration(self):
        self.assertInOrder(self.src, "PyGetSetDef wrpPy_tysf_Stock[] = {", '{"zebra", wrpPy_spvg_000_get_zebra',
                           '{"apple", wrpPy_spvg_000_get_apple')
        self.assertIn("if (pygen::install_static_fields(&wrpPy_tyds_33333333_Stock, "
                      "PyT_Stock_33333333::wrpPy_tysf_Stock) < 0) return -1;", self.src)
        enum = self.src[self.src.index("PyObject* wrpPy_eypi_44444444_Mode()"):]
        self.assertInOrder(enum, '"PREPEND", "APPEND", "ROTATE_90_X",',
                           "&Host::getsa_Prepend, &Host::getsa_Append, &Host::getsa_Rotate90X,",
                           '{"Mode", "demo.mod.Mode", "demo.mod", names, 3};')

    def test_namespace_registration(self):
        init = self.src[self.src.index("PyObject* wrpPy_mlit_55555555_mod()"):]
        self.assertInOrder(init, '"demo.mod", nullptr, -1, wrpPy_mlmd_55555555_mod',
                           "static PyTypeObject* const ready_first[] = {&wrpPye_tyds_IDisposableWrapper};",
                           '{"Mode", "demo.mod.Mode", wrpPy_eypi_44444444_Mode},',
                           # classes in the listed order; absent marker sets stay absent
                           '{&wrpPy_tyds_22222222_Derived, u"Demo.Derived",', "nullptr, pygen::kAbsentMarkers",
                           '"demo.mod._C_APIT_Derived"',
                           '{&wrpPy_tyds_11111111_Base, u"Demo.Base",', "markers_0, 1, markers_0, 1,",
                           '{&wrpPy_tyds_33333333_Stock, u"Demo.Stock",', "wrpPy_eypi_33333333_Stock,",
                           '{&wrpPy_tyds_66666666_Names, u"Demo.Names",',
                           '{&wrpPye_tyds_FFFFFFFF_Color, "Color", nullptr,', '"demo.mod._C_APITV1_Color"',
                           '"demo.mod._C_APIT_Color"', "static void* capi_capsule_items[6][2];")

    def test_namespace_without_capsules(self):
        text = textwrap.dedent(FIXTURE).replace("  classes  Derived Base Stock Names\n  values   Color",
                                                "  capsules none\n  classes  Derived Base Stock Names")
        code, err, out = generate(text)
        self.assertEqual(code, 0, err)
        init = out["gen_fixture.cpp"][out["gen_fixture.cpp"].index("PyObject* wrpPy_mlit_55555555_mod()"):]
        self.assertInOrder(init, '{&wrpPy_tyds_22222222_Derived, u"Demo.Derived",', "nullptr, nullptr, nullptr},",
                           "nullptr, 0,", "nullptr};", "return pygen::build_namespace(ns);")
        self.assertNotIn("_C_APIT_", init)
        self.assertNotIn("capi_capsule_items", init)
        code, err, _ = generate(text.replace("capsules none", "capsules some"))
        self.assertNotEqual(code, 0)
        self.assertIn("'capsules' takes only 'none'", err)

    def test_item_slots(self):
        names = self.src[self.src.index("namespace PyT_Names_66666666"):]
        self.assertInOrder(names, "Py_ssize_t wrpPy_bltp_sq_length(PyObject* self) {",
                           "return pygen::length_result(host()->get_Count(pygen::handle_of(self)));",
                           "PyObject* wrpPy_bltp_mp_subscript_sizable_item(PyObject* self, Py_ssize_t index) {",
                           "if (!pygen::item_index_fits(index)) return nullptr;", "PyObject* item{};",
                           "host()->sq_item(pygen::handle_of(self), static_cast<int32_t>(index), &item);",
                           "return pygen::object_result(item);",
                           "return pygen::object_result(host()->sq_item_nocheck(pygen::handle_of(self), "
                           "static_cast<int32_t>(index)));",
                           "PySequenceMethods wrpPy_tysd_Names = {wrpPy_bltp_sq_length, nullptr, nullptr, nullptr,",
                           "PyMappingMethods wrpPy_tygd_Names = {nullptr, wrpPy_bltp_mp_subscript_sizable, nullptr};",
                           "PyTypeObject wrpPy_tyds_66666666_Names = pygen::with_slots(pygen::make_type(",
                           "&PyT_Names_66666666::wrpPy_tysd_Names, &PyT_Names_66666666::wrpPy_tygd_Names, "
                           "wrpPye_bltp_iterable_iter, nullptr);")
        self.assertIn("HostDelegate<int32_t(void*, int32_t, PyObject**)> m_btp_SqGetItem;", self.hosts)
        self.assertIn("int32_t btp_SqGetItem(Call& call, void* handle, int32_t index, PyObject** item) {", self.shims)

    def test_item_assignment_slots(self):
        # Items and slices stored through the set-item delegates; the slot
        # tables gain the assignment entries.
        text = replace(textwrap.dedent(FIXTURE), "    btp_IsAssignableTo(this) -> bool\n  slots\n",
                       "    btp_IsAssignableTo(this) -> bool\n"
                       "    btp_SqSetItem(this, index: int32, value: str) -> int32\n"
                       "    btp_SqSetItemNoChek(this, index: int32, value: str) -> int32\n"
                       "    btp_MpSetItemsSizable(this, source: object, start: int32, count: int32, step: int32, "
                       "length: int32) -> int32\n  slots\n")
        text = replace(text, "    tp_iter       @wrpPye_bltp_iterable_iter\n",
                       "    sq_ass_item   btp_SqSetItem\n"
                       "    mp_ass_subscript  btp_SqSetItem btp_SqSetItemNoChek btp_MpSetItemsSizable\n"
                       "    tp_iter       @wrpPye_bltp_iterable_iter\n")
        code, err, out = generate(text)
        self.assertEqual(code, 0, err)
        names = out["gen_fixture.cpp"][out["gen_fixture.cpp"].index("namespace PyT_Names_66666666"):]
        self.assertInOrder(names, "int wrpPy_bltp_sq_ssitem(PyObject* self, Py_ssize_t index, PyObject* value) {",
                           "if (!pygen::item_value(value)) return -1;", "if (!pygen::item_index_fits(index)) return -1;",
                           "host()->sq_ssitem(pygen::handle_of(self), static_cast<int32_t>(index), ",
                           "return pygen::item_found(status) ? 0 : -1;",
                           "return pygen::store_converted<PyStringArg>(items, start, step, count, "
                           "fn_conv_py_string_to_clr_string, ",
                           "host()->btp_SqSetItemNoChek(pygen::handle_of(self)",
                           "return host()->btp_MpSetItemsSizable(pygen::handle_of(self), source, start, count, step, "
                           "length);",
                           "return pygen::mp_ass_subscript(self, key, value, wrpPy_bltp_mp_ssubscript_sizable_store, "
                           "wrpPy_bltp_mp_ssubscript_sizable_store_items, wrpPy_bltp_mp_ssubscript_sizable_sizable);",
                           "nullptr, wrpPy_bltp_sq_ssitem, nullptr,",
                           "PyMappingMethods wrpPy_tygd_Names = {nullptr, wrpPy_bltp_mp_subscript_sizable, "
                           "wrpPy_bltp_mp_ssubscript_sizable};")
        wrong = replace(text, "btp_SqSetItem btp_SqSetItemNoChek btp_MpSetItemsSizable", "btp_SqSetItem btp_SqSetItemNoChek")
        code, err, _ = generate(wrong)
        self.assertNotEqual(code, 0)
        self.assertIn("this slot is generated from three delegates", err)

    def test_value_type_host(self):
        # `this` is the value's record, read only; `ref this` the record the call changes.
        self.assertInOrder(self.hosts, "class VELMORA_HOST_LOCAL PyHost_cs_52DA2AC5_Color : public HostClassState,",
                           "int32_t call_000_ToArgb(const ShlColorObject* self) const",
                           "void call_000_Offset(ShlColorObject* self, int32_t dx) const",
                           "void call_000_Blend(const ShlColorObject* a, const ShlColorObject* b, "
                           "ShlColorObject* result) const",
                           "void getsa_Red(ShlColorObject* result) const",
                           'bind(shim_class, {', '{"call_000_ToArgb", m_call_000_ToArgb.slot()},')
        self.assertNotIn("wrpPy_tyds_52DA2AC5_Color", self.src)
        self.assertNotIn("WrpCs_Color_ADFCB9C9", self.shims)  # its stand-in shim class is hand-written

    def test_shim_signatures(self):
        derived = self.shims[self.shims.index("namespace shim_22222222_Derived"):]
        self.assertInOrder(derived, 'const gs::TypeInfo type{"Demo.Derived", "Demo.Base", {}};',
                           "void* ctor_000_Derived(Call& call, const void* color) {",
                           'gs::init_record(object, "Color", color, 8);',
                           "void* ctor_001_Derived(Call& call, const void* color, float width) {",
                           "void call_001_Rotate(Call& call, void* handle, float angle, int32_t order) {",
                           "void* call_000_Make(Call& call, const velmora::standin::gen::StringArg* name) {",
                           'return gs::new_object("Demo.Derived");',
                           "void get_Color(Call& call, void* handle, void* result) {",
                           "float get_Width(Call& call, void* handle) {",
                           "uint8_t btp_IsAssignableTo(Call& call, void* handle) {")
        rows = re.findall(r'VELMORA_SHIM\("(\w+)", shim_22222222_Derived::\w+\)', derived)
        self.assertEqual(rows[:3], ["ctor_000_Derived", "ctor_001_Derived", "call_001_Rotate"])
        self.assertIn('return gs::stock_object("Zebra", "Demo.Base");', self.shims)
        self.assertInOrder(self.shims, "int32_t getsa_Prepend(Call& call) {", "return 0;",
                           "int32_t getsa_Append(Call& call) {", "return 7;",
                           "int32_t getsa_Rotate90X(Call& call) {", "return 2;")

    def test_a_type_that_binds_nothing_keeps_its_type_entry(self):
        # The stand-in still knows what its objects can be used as; there is
        # no shim class to register.
        plain = ("class Plain\n  dotnet  Demo.Plain\n  hash    77777777\n  shim    Demo.WrpCs_Plain_FFFFFFFF\n"
                 "  base    Base\n  delegates\n\n")
        text = replace(textwrap.dedent(FIXTURE), "enum Mode\n", plain + "enum Mode\n")
        text = replace(text, "  classes  Derived Base Stock Names\n", "  classes  Derived Base Stock Names Plain\n")
        code, err, out = generate(text)
        self.assertEqual(code, 0, err)
        shims = out["gen_fixture_shims.cpp"]
        self.assertIn('namespace shim_77777777_Plain {\nconst gs::TypeInfo type{"Demo.Plain", "Demo.Base", {}};\n}',
                      shims)
        self.assertNotIn("shim_77777777_Plain_class", shims)

    def test_hand_written_delegates(self):
        # The named delegates are declared for the stand-in's own code; the
        # others keep their generated bodies, and the table lists them all.
        text = replace(textwrap.dedent(FIXTURE), "  validity  _IDisposableWrapper\n",
                       "  validity  _IDisposableWrapper\n  standin  handwritten call_000_Clone call_000_Describe\n")
        code, err, out = generate(text)
        self.assertEqual(code, 0, err)
        shims = out["gen_fixture_shims.cpp"]
        base = shims[shims.index("namespace shim_11111111_Base"):shims.index("namespace shim_22222222_Derived")]
        self.assertIn("PyObject* call_000_Clone(Call& call, void* handle);", base)
        self.assertIn("PyObject* call_000_Describe(Call& call, void* handle);", base)
        self.assertNotIn("PyObject* call_000_Clone(Call& call, void* handle) {", base)
        self.assertIn("uint8_t btp_IsAssignableTo(Call& call, void* handle) {", base)
        self.assertIn('VELMORA_SHIM("call_000_Describe", shim_11111111_Base::call_000_Describe)', base)
        self.assertEqual(out["gen_fixture.cpp"], self.src)

    def test_hand_written_delegates_named_after_the_dotnet_type(self):
        # Under a presentation/ or drawing/ folder the stand-in's own delegates
        # are declared in a namespace named after the .NET type, which the
        # table calls; elsewhere they stay in the shim namespace.
        text = replace(textwrap.dedent(FIXTURE), "  validity  _IDisposableWrapper\n",
                       "  validity  _IDisposableWrapper\n  standin  handwritten call_000_Clone\n")
        named = "velmora::standin::delegates::Demo::Base"
        for folder, header in (("drawing", True), ("presentation", True), ("generic", False), ("", False)):
            with self.subTest(folder=folder):
                stem = os.path.join(folder, "fixture") if folder else "fixture"
                code, err, out = run_generator({"runtime": RUNTIME, stem: text}, [stem], references=["runtime"])
                self.assertEqual(code, 0, err)
                shims = out["gen_fixture_shims.cpp"]
                self.assertEqual("gen_fixture_delegates.h" in out, header)
                self.assertEqual("gen_fixture_members.h" in out, header)
                space = named if header else "shim_11111111_Base"
                self.assertIn('VELMORA_SHIM("call_000_Clone", %s::call_000_Clone)' % space, shims)
                self.assertIn('VELMORA_SHIM("call_000_Describe", shim_11111111_Base::call_000_Describe)', shims)
                if header:
                    self.assertIn("namespace %s {\nPyObject* call_000_Clone(Call& call, void* handle);\n}" % named,
                                  out["gen_fixture_delegates.h"])
                    self.assertNotIn("shim_11111111_Base::call_000_Clone", shims)

    def test_enumeration_file_tokens(self):
        # Tokens per vocabulary as (member, token) rows in member order; a
        # member without one has no row; one token may recur across vocabularies.
        text = replace(textwrap.dedent(FIXTURE), "    PREPEND      getsa_Prepend\n",
                       '    PREPEND      getsa_Prepend xml "pre" xml.chart "first"\n')
        text = replace(text, "    ROTATE_90_X  getsa_Rotate90X\n", '    ROTATE_90_X  getsa_Rotate90X xml.chart "pre"\n'
                       '    NONE  getsa_None = -1\n')
        text = replace(text, "    APPEND       getsa_Append = 7\n",
                       '    APPEND       getsa_Append = 7 xml "app" xml.name "Append, then 2/3"\n')
        code, err, out = run_generator({"runtime": RUNTIME, "presentation/fixture": text}, ["presentation/fixture"],
                                       references=["runtime"])
        self.assertEqual(code, 0, err)
        # The member values stand apart from the delegates, which include them.
        header = out["gen_fixture_members.h"]
        self.assertNotIn("velmora::standin::delegates", header)
        self.assertIn('#include "gen_fixture_members.h"', out["gen_fixture_delegates.h"])
        self.assertNotIn("struct Mode", out["gen_fixture_delegates.h"])
        self.assertIn('    static constexpr ::velmora::standin::gen::EnumToken xml_name_rows[] = {\n'
                      '        {Append, "Append, then 2/3"},\n    };\n', header)
        mode = header[header.index("struct Mode {"):header.index("};\ninline constexpr int64_t Mode[]")]
        self.assertIn(
            "    static constexpr ::velmora::standin::gen::EnumToken xml_rows[] = {\n"
            '        {Prepend, "pre"},\n        {Append, "app"},\n    };\n'
            "    static constexpr ::velmora::standin::gen::EnumTokens xml{xml_rows};\n"
            "    static constexpr const char* to_xml(std::optional<int64_t> value) { return xml.to_xml(value); }\n"
            "    static constexpr std::optional<int64_t> from_xml(std::string_view token) { return xml.from_xml(token); }\n",
            mode)
        self.assertIn(
            "    static constexpr ::velmora::standin::gen::EnumToken xml_chart_rows[] = {\n"
            '        {Prepend, "first"},\n        {Rotate90X, "pre"},\n    };\n', mode)
        self.assertIn("to_xml_chart(std::optional<int64_t> value) { return xml_chart.to_xml(value); }", mode)
        self.assertNotIn("None", mode[mode.index("xml_rows"):])
        # Without tokens an enumeration has its members only.
        code, err, out = run_generator({"runtime": RUNTIME, "presentation/fixture": textwrap.dedent(FIXTURE)},
                                       ["presentation/fixture"], references=["runtime"])
        self.assertEqual(code, 0, err)
        self.assertNotIn("xml", out["gen_fixture_members.h"])

    def test_continued_lists_read_as_one_line(self):
        text = replace(textwrap.dedent(FIXTURE), "    rotate_transform  call_000_Rotate call_001_Rotate\n",
                       "    rotate_transform\n      call_000_Rotate\n      call_001_Rotate\n")
        text = replace(text, "  init  ctor_000_Derived ctor_001_Derived\n",
                       "  init  ctor_000_Derived\n    ctor_001_Derived\n")
        code, err, out = generate(text)
        self.assertEqual(code, 0, err)
        self.assertEqual(out["gen_fixture.cpp"], self.src)

    def test_unchanged_outputs_are_not_rewritten(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "fixture.vidl")
            runtime = os.path.join(tmp, "runtime.vidl")
            for name, text in ((path, FIXTURE), (runtime, RUNTIME)):
                with open(name, "w") as f:
                    f.write(textwrap.dedent(text))
            out = os.path.join(tmp, "out")
            args = ["--out", out, "--reference", runtime, path]
            self.assertEqual(velmora_gen.main(args), 0)
            stamp = time.time() - 100
            for name in os.listdir(out):
                os.utime(os.path.join(out, name), (stamp, stamp))
            with open(path, "a") as f:
                f.write("# a comment changes no output\n")
            self.assertEqual(velmora_gen.main(args), 0)
            self.assertEqual({os.path.getmtime(os.path.join(out, n)) for n in os.listdir(out)}, {stamp})


class SingleFileCheckTest(unittest.TestCase):
    """--check without --reference checks a description against the other
    descriptions of the project's idl/ folder."""

    def check(self, *args):
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = velmora_gen.main(["--check"] + list(args))
        return code, err.getvalue()

    def test_project_descriptions_alone(self):
        root = os.path.join(HERE, "..", "..")
        for path in ("idl/drawing/pens.vidl", "idl/generic/drawing_generics.vidl", "idl/common/runtime.vidl",
                     "tests/python/ext_gen/gen_probe_types.vidl"):
            with self.subTest(path):
                self.assertEqual(self.check(os.path.join(root, path)), (0, ""))

    def test_the_references_are_the_idl_folder_unless_given(self):
        with tempfile.TemporaryDirectory() as tmp:
            idl = os.path.join(tmp, "idl", "common")
            os.makedirs(idl)
            paths = {}
            for path, text in ((os.path.join(idl, "runtime.vidl"), RUNTIME),
                               (os.path.join(tmp, "fixture.vidl"), FIXTURE),
                               (os.path.join(tmp, "broken.vidl"), replace(FIXTURE, "base    Base", "base    Bsae")),
                               (os.path.join(tmp, "empty.vidl"), "")):
                paths[os.path.basename(path)] = path
                with open(path, "w") as f:
                    f.write(textwrap.dedent(text))
            with unittest.mock.patch.object(velmora_gen, "IDL_ROOT", os.path.dirname(idl)):
                self.assertEqual(self.check(paths["fixture.vidl"]), (0, ""))
                code, err = self.check(paths["broken.vidl"])
                self.assertEqual(code, 1)
                self.assertIn("broken.vidl:25: Derived: base 'Bsae' is not a described or extern type", err)
                code, err = self.check("--reference", paths["empty.vidl"], paths["fixture.vidl"])
                self.assertEqual(code, 1)
                self.assertIn("'_IDisposableWrapper' is not a described or extern type", err)


class ReadmeExampleTest(unittest.TestCase):
    """The example of the page on descriptions (docs/) stays valid."""

    def test_example_is_accepted(self):
        root = os.path.join(HERE, "..", "..")
        with open(os.path.join(root, "docs", "descriptions-and-generator.md"), encoding="utf-8") as f:
            readme = f.read()
        section = readme[readme.index("# Type descriptions and the generator"):]
        example = section[section.index("## Example"):]
        example = example[example.index("```\n") + 4:]
        example = example[:example.index("```")]
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "example.vidl")
            with open(path, "w") as f:
                f.write(example)
            refs = ["--reference", os.path.join(root, "idl", "common", "runtime.vidl"),
                    "--reference", os.path.join(root, "idl", "drawing", "values.vidl")]
            err = io.StringIO()
            with contextlib.redirect_stderr(err):
                code = velmora_gen.main(["--check"] + refs + [path])
            self.assertEqual((code, err.getvalue()), (0, ""))


# The runtime's own host classes: named as written, members named apart from
# the shim methods, the state after the delegates.
HOST_FIXTURE = """
extern kind slot
  param  PyObject**

host PyHost_ph_Box
  shim     Demo.Interop.SiApiBox
  state    last
  standin  handwritten
  layout   length is_assignable_to
    get
  delegates
    length            SqLength(this) -> int32
    get               SqGetItem(this, index: int32, item: slot) -> int32
    is_assignable_to  IsAssignableTo(candidate: object) -> bool

host PyHost_ph_Lid
  shim     Demo.Interop.SiApiLid
  state    flag
  delegates
    is_assignable_to  IsAssignableTo(this) -> bool

host PyHost_ph_Jar
  shim      Demo.Services.Jar
  assembly  Demo.Services
  state     last
  delegates
    Open  Open()
"""


class HostBlockTest(unittest.TestCase):
    """`host` blocks: the runtime's host classes in its own shape."""

    def generate(self, text):
        return run_generator({"hosts": text}, ["hosts"])

    def test_shape(self):
        code, err, out = self.generate(HOST_FIXTURE)
        self.assertEqual(code, 0, err)
        hosts = out["gen_hosts_hosts.h"]
        box = hosts[hosts.index("class VELMORA_HOST_LOCAL PyHost_ph_Box : public HostSingleton<PyHost_ph_Box> {"):]
        box = box[:box.index("};")]
        self.assertEqual(re.findall(r'\{"(\w+)", m_\w+\.slot\(\)\}', box), ["SqLength", "SqGetItem", "IsAssignableTo"])
        self.assertIn('static constexpr const char* shim_class = "Demo.Interop.SiApiBox";', box)
        self.assertInOrder(box, "int32_t length(void* handle) const { return m_SqLength(handle); }",
                           "int32_t get(void* handle, int32_t index, PyObject** item) const",
                           "bool is_assignable_to(const VariantArg* candidate) const "
                           "{ return m_IsAssignableTo(candidate) != 0; }",
                           "const char* get_assembly_name() const { return m_host.get_assembly_name(); }",
                           "m_host.bind(shim_class, {",
                           "HostDelegate<int32_t(void*)> m_SqLength;",  # fields in the layout's order
                           "HostDelegate<uint8_t(const VariantArg*)> m_IsAssignableTo;",
                           "HostDelegate<int32_t(void*, int32_t, PyObject**)> m_SqGetItem;",
                           "HostClassState m_host;")
        lid = hosts[hosts.index("class VELMORA_HOST_LOCAL PyHost_ph_Lid"):]
        self.assertInOrder(lid, "bool is_not_valid() const { return m_not_valid; }",
                           "const char* assembly_name = ExchangeHost::get_instance()->get_assembly_name();",
                           "m_not_valid = !bind_host_methods(assembly_name, shim_class, {", "}, m_error);",
                           "bool m_not_valid = false;", "std::string m_error;")
        self.assertNotIn("get_assembly_name() const", lid[:lid.index("};")])
        # A fixed assembly in place of the module's interop assembly.
        jar = hosts[hosts.index("class VELMORA_HOST_LOCAL PyHost_ph_Jar"):]
        self.assertInOrder(jar, 'static constexpr const char* assembly_name = "Demo.Services";',
                           "void Open() const { m_Open(); }", "m_host.bind(shim_class, {",
                           "HostDelegate<void()> m_Open;", "HostClassState m_host{assembly_name};")
        self.assertIn('#include "exchange_host.h"', hosts)
        self.assertNotIn("Demo.", out["gen_hosts_shims.cpp"])  # their stand-in shims are hand-written
        self.assertNotIn("PyHost_ph", out["gen_hosts.cpp"] + out["gen_hosts.h"])

    assertInOrder = OutputShapeTest.assertInOrder

    def test_refusals(self):
        cases = [
            ("member twice", ("    get               SqGetItem", "    length            SqGetItem"),
             "host PyHost_ph_Box: member 'length' is used twice"),
            ("layout missing a member", ("    get\n", ""), "host PyHost_ph_Box: 'layout' names every delegate's member once"),
            ("no member name", ("    length            SqLength(this) -> int32", "    SqLength(this) -> int32"),
             "PyHost_ph_Box.SqLength: a host's delegate reads member  Name(params) -> result"),
            ("unknown state", ("state    flag", "state    middle"), "'state' belongs to a host block and is one of"),
            ("field of a type", ("  state    flag\n", "  state    flag\n  hash  12345678\n"),
             "host PyHost_ph_Lid: a host block has shim, assembly, state, layout, delegates and standin only"),
            ("no shim", ("  shim     Demo.Interop.SiApiLid\n", ""), "host PyHost_ph_Lid: 'shim' (the shim class name) is missing"),
            ("generated stand-in shim", ("  state    flag\n", "  state    flag\n  standin  generated\n"),
             "host PyHost_ph_Lid: the stand-in's shim class of a runtime host is hand-written"),
            ("ref this outside a value", ("IsAssignableTo(this) -> bool", "IsAssignableTo(ref this) -> bool"),
             "only a value type's record is passed as 'ref this'"),
        ]
        for name, (old, new), message in cases:
            with self.subTest(name):
                code, err, outputs = self.generate(replace(HOST_FIXTURE, old, new))
                self.assertEqual(code, 1)
                self.assertIn(message, err)
                self.assertEqual(outputs, {})


if __name__ == "__main__":
    unittest.main()
