"""Every settable property of every presentation type the descriptions
declare (the generated table dudeze_properties, in the build's testing
folder), on an object of that type: made by its constructor, or reached from
a deck that holds slides, shapes, text, charts, tables, SmartArt, media,
animations, comments, custom XML, a VBA project and a signature; an
interface or a base class on the object of a class reached that implements
or derives from it, wrapped as that type. A type no program can reach is
listed in UNREACHABLE with its reason; any other type not reached fails.

Per property: a never-set value is valid (a member where the property holds
an enumeration); a value set reads back as set (float32 rounding, enumeration
values as plain ints); and what a reached object holds survives a save and a
load of the stand-in's own document.

Then the PPTX column: per type reached, its properties set on one object of
a fresh deck, saved as PPTX and loaded back: each reads back as set, or is
declared as not held by a package (the table's NOT_HELD, from
idl/presentation/package.unheld), and then the value is lost and the save
warns of it, unless its line says a package holds it or not by its context
(the table's IN_CONTEXT). Under VELMORA_SWEEP=full each property goes on a
deck of its own.

VELMORA_TEST_SHARD=I/N takes the types of one shard (sweep.py)."""
import atexit
import datetime
import functools
import io
import math
import shutil
import struct
import tempfile
import types
import unittest
import zipfile

import sweep
import velmora_support
from dudeze_generic_support import same_object_as
from image_support import png_bytes
from pptx_package_tables import INK_PACKAGE
from dudeze_properties import IN_CONTEXT, NOT_HELD, PROPERTIES
from test_dudeze_embedded import make_signing_file
from test_dudeze_pptx_animation import saved_with_warnings
from velmora import dudeze, mirotal
import velmora

SCALARS = {"bool", "int8", "uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64",
           "float32", "float64", "str", "char"}
RANGES = {"int8": (-2 ** 7, 2 ** 7), "uint8": (0, 2 ** 8), "int16": (-2 ** 15, 2 ** 15), "uint16": (0, 2 ** 16),
          "int32": (-2 ** 31, 2 ** 31), "uint32": (0, 2 ** 32), "int64": (-2 ** 63, 2 ** 63),
          "uint64": (0, 2 ** 64)}

# The items of a collection walked (a deck's shapes hold one of each kind).
ITEMS = 32
# The objects of one type walked through from objects of one other type (the
# first may be an empty collection, or a shape without the effects of a later one).
VISITS = 24

# (type, property): why it does not read back as set, or does not survive the
# stand-in's document. Each is a fault another change mends.
EXPECTED = {}

# (type, property): why a PPTX round trip loses it, though a package holds it.
# Each is a fault another change mends.
EXPECTED_PPTX = {
    ("velmora.dudeze.Slide", "slide_number"): "a slide given another number keeps its place in the deck",
    ("velmora.dudeze.IBaseSlide", "name"): "a SmartArt shape's slide is a fresh object, not its slide",
    ("velmora.dudeze.IBaseSlide", "show_master_shapes"): "a SmartArt shape's slide is a fresh object, not its slide",
    ("velmora.dudeze.charts.ILegendEntryProperties", "hide"):
        "a point's related legend entry is a fresh object that never reaches the legend's entries",
}

# (type, property): why a negative or boundary value is lost without a warning.
# Each is a fault another change mends: refused by its setter, or written.
EXPECTED_BOUNDARY = {}

# Types whose boundary values the sweep leaves alone, and why.
BOUNDARY_UNSWEPT = {}

# (type, property): why None does not read back None, or is lost by a package.
_TEXT_OF_RUNS = "a text is its runs' text: None sets no text, which reads back empty"
_OWN_THEME = "a master's override theme is its own theme, which None does not take away"
EXPECTED_NULL = {
    ("velmora.dudeze.%s" % name, "text"): _TEXT_OF_RUNS
    for name in ("Paragraph", "IParagraph", "Portion", "IPortion", "TextFrame", "ITextFrame")}
EXPECTED_NULL.update({
    ("velmora.dudeze.theme.MasterThemeManager", "override_theme"): _OWN_THEME,
    ("velmora.dudeze.theme.IMasterThemeManager", "override_theme"): _OWN_THEME,
})

# (type, property): why it is lost from a chart part, in some chart type's
# context, without a warning; expected_chart() gives those of a kind of chart.
_LEFT_OUT = "left out of the chart types whose element does not hold it (a category axis' scale units, a bar setting of " \
            "another kind), without a warning"
EXPECTED_CHART = {key: _LEFT_OUT for key in [
    # held by a category axis alone (where the value axis crosses it)
    ("velmora.dudeze.charts.Axis", "axis_between_categories"),
    ("velmora.dudeze.charts.Axis", "base_unit_scale"),
    ("velmora.dudeze.charts.Axis", "category_axis_type"),
    ("velmora.dudeze.charts.Axis", "label_offset"),
    ("velmora.dudeze.charts.Axis", "major_unit_scale"),
    ("velmora.dudeze.charts.Axis", "minor_unit_scale"),
    ("velmora.dudeze.charts.Axis", "tick_label_spacing"),
    ("velmora.dudeze.charts.Axis", "tick_marks_spacing"),
    ("velmora.dudeze.charts.ChartDataPoint", "invert_if_negative"),
    ("velmora.dudeze.charts.ChartSeries", "invert_if_negative"),
    ("velmora.dudeze.charts.ChartSeriesGroup", "gap_width"),
    ("velmora.dudeze.charts.ChartSeriesGroup", "is_color_varied"),
    ("velmora.dudeze.charts.ChartSeriesGroup", "overlap"),
]}


def expected_chart(kind, name, prop):
    """Why a chart object's property is lost from the part of a chart of
    this type without a warning (None: it is a fault)."""
    if name == "velmora.dudeze.charts.Axis" and any(word in kind.name for word in ("PIE", "DOUGHNUT")):
        return "a chart type without axes writes none of its axes' settings, and does not warn of them"
    return EXPECTED_CHART.get((name, prop))

# Types no program can reach from Python, and why; every other type of the
# table is reached from the deck or made.
_SVG = "handed only to an SVG formatting controller, a .NET object Python cannot implement; no member returns one"
_VBA_READ = ("read only from a VBA project that references one; the stand-in's project form holds type-library "
             "references alone, and no member makes one")
UNREACHABLE = {
    "velmora.dudeze.Backdrop3DScene": "no member returns a backdrop, nor a result the type registry resolves to one",
    "velmora.dudeze.IBackdrop3DScene": "no member returns a backdrop, nor a result the type registry resolves to one",
    "velmora.dudeze.IResourceLoadingArgs":
        "handed only to a resource loading callback, a .NET object Python cannot implement",
    "velmora.dudeze.ILegacyDiagram": "read only from a legacy binary presentation, which the stand-in does not read",
    "velmora.dudeze.export.ISvgShape": _SVG,
    "velmora.dudeze.export.ISvgTSpan": _SVG,
    "velmora.dudeze.export.SvgShape": _SVG,
    "velmora.dudeze.export.SvgTSpan": _SVG,
    "velmora.dudeze.vba.IVbaReferenceOleTwiddledTypeLib": _VBA_READ,
    "velmora.dudeze.vba.IVbaReferenceProject": _VBA_READ,
}
# Reached only where the openssl program makes a signing file.
SIGNED = {"velmora.dudeze.DigitalSignature", "velmora.dudeze.IDigitalSignature"}

# Values a property holds exactly where the sweep's own would be rounded by
# what the property means (a colour's components are bytes: 0 and 1 are exact).
VALUES = {
    ("velmora.dudeze.%s" % colour, "float_%s" % part): (1.0, 0.0)
    for colour in ("ColorFormat", "IColorFormat") for part in "rgb"
}
VALUES.update({
    # kinds a package holds (a picture bullet needs its picture, a chart type of
    # its own part, a transition the standard lists)
    ("velmora.dudeze.BulletFormat", "type"): ("SYMBOL", "NUMBERED"),
    ("velmora.dudeze.Background", "type"): ("THEMED", "OWN_BACKGROUND"),
    ("velmora.dudeze.charts.Chart", "type"): ("LINE", "AREA"),
    ("velmora.dudeze.charts.ChartSeries", "type"): ("LINE", "AREA"),
    ("velmora.dudeze.dudezehow.DudezEhowTransition", "type"): ("FADE", "CUT"),
    # an effect a package has a preset for
    ("velmora.dudeze.animation.Effect", "type"): ("FLY", "APPEAR"),
    ("velmora.dudeze.animation.Effect", "subtype"): ("LEFT", "BOTTOM"),
    ("velmora.dudeze.animation.Effect", "preset_class_type"): ("EXIT", "ENTRANCE"),
    # a blend mode is a member of its enumeration (MULTIPLY, OVERLAY)
    ("velmora.dudeze.effects.FillOverlay", "blend"): (15939, 23858),
    # a custom XML part holds XML
    ("velmora.dudeze.CustomXmlPart", "xml_as_string"): ("<swept>1</swept>", "<swept>2</swept>"),
    ("velmora.dudeze.ICustomXmlPart", "xml_as_string"): ("<swept>3</swept>", "<swept>4</swept>"),
})


def resolve(name):
    """The Python object of a full dotted name (sub-namespaces are attributes,
    not modules)."""
    parts = name.split(".")
    obj = velmora
    for part in parts[1:]:
        obj = getattr(obj, part)
    return obj


def type_name(obj):
    return "%s.%s" % (type(obj).__module__, type(obj).__name__)


def f32(value):
    return struct.unpack("<f", struct.pack("<f", value))[0]


WAV = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(range(40))
STDOLE = "*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE Automation"


@functools.lru_cache(maxsize=None)
def ink_package():
    """A package another program wrote whose slide holds an ink shape."""
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w") as package:
        for name, data in INK_PACKAGE.items():
            package.writestr(name, data)
    return stream.getvalue()


def ink_shape():
    """The ink shape of a deck loaded from the ink package."""
    deck = dudeze.Presentation(io.BytesIO(ink_package()))
    return next(shape for shape in deck.dudeze[0].shapes if isinstance(shape, dudeze.ink.Ink))


@functools.lru_cache(maxsize=None)
def signing_file():
    """(PKCS #12 file, password) made once by the openssl program; None
    without it."""
    if not shutil.which("openssl"):
        return None
    folder = tempfile.mkdtemp()
    atexit.register(shutil.rmtree, folder, True)
    password = "sweep"
    return make_signing_file(folder, password)[0], password


def build_deck(only=None):
    """A deck holding one of most things a program makes; for a PPTX round
    trip of one type (`only`), without the costly things other types serve."""
    T, CT = dudeze.ShapeType, dudeze.charts.ChartType
    an, show = dudeze.animation, dudeze.dudezehow
    p = dudeze.Presentation()
    slide = p.dudeze[0]
    shapes = slide.shapes
    png = png_bytes(2, 2, [[(255, 0, 0, 255)] * 2] * 2)

    def chart():
        c = shapes.add_chart(CT.CLUSTERED_COLUMN, 0, 0, 300, 200)
        series = c.chart_data.series[0]
        series.trend_lines.add(dudeze.charts.TrendlineType.LINEAR)
        series.data_points[0].label.data_label_format.show_value = True
        return c

    def effects():
        effect = shapes.add_auto_shape(T.RECTANGLE, 0, 0, 10, 10).effect_format
        for name in dir(effect):
            if name.startswith("enable_"):
                getattr(effect, name)()

    def text():
        frame = shapes.add_auto_shape(T.RECTANGLE, 10, 10, 200, 100).add_text_frame("Some words")
        paragraph = frame.paragraphs[0]
        paragraph.paragraph_format.tabs.add(10, dudeze.TabAlignment.LEFT)
        paragraph.portions[0].add_field(dudeze.FieldType.slide_number)
        paragraph.portions[0].portion_format.hyperlink_click = dudeze.Hyperlink("https://example.org")

    def picture():
        # with the image transforms that take arguments
        frame = shapes.add_picture_frame(T.RECTANGLE, 0, 0, 10, 10, p.images.add_image(png))
        transforms = frame.picture_format.picture.image_transform
        transforms.add_alpha_bi_level_effect(0.25)
        transforms.add_alpha_modulate_fixed_effect(0.5)
        transforms.add_blur_effect(2, False)

    def motion():
        effect = an.MotionEffect()
        effect.path.add(an.MotionCommandPathType.LINE_TO, [mirotal.PointF(0.25, 0.5)],
                        an.MotionPathPointsType.CORNER, False)
        slide.timeline.main_sequence[0].behaviors.add(effect)

    def vba():
        p.vba_project = dudeze.vba.VbaProject()
        p.vba_project.modules.add_empty_module("Module1")
        p.vba_project.references.add(dudeze.vba.VbaReferenceOleTypeLib("stdole", STDOLE))

    def signature():
        if signing_file():
            p.digital_signatures.add(dudeze.DigitalSignature(*signing_file()))

    def transitions():
        # one slide per kind of transition value
        for member in ("COVER", "CUT", "FLYTHROUGH", "GLITTER", "MORPH", "PUSH", "REVEAL", "RIPPLE", "SHRED",
                       "SPLIT", "WHEEL", "ZOOM", "CIRCLE", "BLINDS", "FADE", "STRIPS", "FLIP"):
            extra = p.dudeze.add_empty_slide(slide.layout_slide)
            extra.slide_show_transition.type = getattr(show.TransitionType, member)

    steps = [
        text,
        lambda: shapes.add_auto_shape(T.ELLIPSE, 300, 10, 100, 100).fill_format.gradient_format.gradient_stops.add(
            0.5, dudeze.PresetColor.AZURE),
        lambda: shapes.add_connector(T.STRAIGHT_CONNECTOR1, 0, 0, 10, 10),
        lambda: shapes.add_group_shape().shapes.add_auto_shape(T.RECTANGLE, 0, 0, 10, 10),
        lambda: shapes.add_table(10, 200, [50, 60], [20, 30]),
        chart,
        lambda: shapes.add_chart(CT.PIE, 0, 0, 200, 200),
        lambda: shapes.add_chart(CT.SCATTER_WITH_MARKERS, 0, 0, 200, 200),
        lambda: shapes.add_smart_art(1, 2, 300, 200, dudeze.smartart.SmartArtLayoutType.ACCENT_PROCESS),
        lambda: shapes.add_video_frame(0, 0, 80, 60, "movie.mp4"),
        lambda: shapes.add_audio_frame_linked(100, 200, 40, 40, "sounds/ding.wav"),
        picture,
        lambda: shapes.add_ole_object_frame(0, 0, 80, 60, "Excel.Sheet", "book.xlsx"),
        lambda: shapes.add_math_shape(1, 2, 3, 4),
        effects,
        lambda: slide.notes_slide_manager.add_notes_slide(),
        lambda: slide.timeline.main_sequence.add_effect(shapes[0], an.EffectType.FADE, an.EffectSubtype.NONE,
                                                        an.EffectTriggerType.ON_CLICK).behaviors.add(an.SetEffect()),
        lambda: p.comment_authors.add_author("A", "a").comments.add_comment("c", slide, mirotal.PointF(1, 1),
                                                                          datetime.datetime(2024, 5, 6, 7, 8, 9)),
        lambda: shapes.add_auto_shape(T.ROUND_CORNER_RECTANGLE, 0, 0, 40, 20).adjustments[0],
        lambda: slide.controls.add_control(dudeze.ControlType.WINDOWS_MEDIA_PLAYER, 0, 0, 10, 10),
        lambda: p.master_notes_slide_manager.set_default_master_notes_slide(),
        lambda: p.master_handout_slide_manager.set_default_master_handout_slide(),
        lambda: shapes.add_audio_frame_embedded(0, 0, 20, 20, p.audios.add_audio(WAV)),
        lambda: slide.custom_data.custom_xml_parts.add("<swept/>"),
        lambda: p.comment_authors[0].comments.add_modern_comment("m", slide, shapes[2], mirotal.PointF(2, 2),
                                                                 datetime.datetime(2024, 5, 6, 7, 8, 9)),
        motion,
        vba,
        # last: shapes a package does not hold, so that the others keep their places
        lambda: shapes.add_zoom_frame(0, 0, 10, 10, slide),
        lambda: shapes.add_section_zoom_frame(0, 0, 10, 10, p.sections.add_section("A", slide)),
        lambda: shapes.add_summary_zoom_frame(0, 0, 10, 10),
        transitions,
    ]
    # Each for its own types alone; the ink last of the shapes, so that the others keep their places without it.
    served = [(SIGNED, signature), ({"velmora.dudeze.ink.IInk"}, lambda: shapes.add_clone(ink_shape()))]
    steps += [step for types_, step in served if only is None or only in types_]
    for step in steps:
        try:
            step()
        except Exception:  # a feature the deck cannot hold is walked without it
            pass
    return p


def makers():
    """Constructors of types that take arguments: {type name: maker}."""
    mt = dudeze.mathtext

    def text():
        return mt.MathematicalText("x")
    return {
        "velmora.dudeze.FontFallBackRule": lambda: dudeze.FontFallBackRule(0x400, 0x4FF, "DejaVu Sans"),
        # an interface of options a program makes (the class's own properties are all its bases')
        "velmora.dudeze.export.IRenderingOptions": lambda: same_object_as(dudeze.export.IRenderingOptions,
                                                                          dudeze.export.RenderingOptions()),
        "velmora.dudeze.mathtext.MathAccent": lambda: mt.MathAccent(text()),
        "velmora.dudeze.mathtext.MathBorderBox": lambda: mt.MathBorderBox(text()),
        "velmora.dudeze.mathtext.MathBox": lambda: mt.MathBox(text()),
        "velmora.dudeze.mathtext.MathLimit": lambda: mt.MathLimit(text(), text()),
        "velmora.dudeze.mathtext.MathRadical": lambda: mt.MathRadical(text(), text()),
        "velmora.dudeze.mathtext.MathRightSubSuperscriptElement": lambda: mt.MathRightSubSuperscriptElement(
            text(), text(), text()),
        "velmora.dudeze.mathtext.MathArray": lambda: mt.MathArray(text()),
        "velmora.dudeze.mathtext.MathBar": lambda: mt.MathBar(text()),
        "velmora.dudeze.mathtext.MathDelimiter": lambda: mt.MathDelimiter(text()),
        "velmora.dudeze.mathtext.MathFraction": lambda: mt.MathFraction(text(), text(), mt.MathFractionTypes.BAR),
        "velmora.dudeze.mathtext.MathGroupingCharacter": lambda: mt.MathGroupingCharacter(text()),
        "velmora.dudeze.mathtext.MathMatrix": lambda: mt.MathMatrix(2, 2),
        "velmora.dudeze.mathtext.MathNaryOperator": lambda: mt.MathNaryOperator("x", text(), text(), text()),
    }


def settable_names():
    names = {}
    for row in PROPERTIES:
        names.setdefault(row[0], []).append(row)
    return names


def walk(root, depth=10):
    """{type name: (object, path)}: the first object of each type reached
    through properties and items, breadth first from the first slide (which
    holds one of each kind of shape), then from the deck."""
    found = {}
    visits = {}
    seen = set()
    level = [(root.dudeze[0], ("dudeze", 0), None), (root, (), None)]
    for _ in range(depth):
        following = []
        for obj, path, parent in level:
            name = type_name(obj)
            try:
                identity = (name, hash(obj))  # .NET's hash: one object reached twice is walked once
            except TypeError:
                identity = (name, id(obj))
            if identity in seen or visits.get((name, parent), 0) >= VISITS:
                continue
            seen.add(identity)
            visits[(name, parent)] = visits.get((name, parent), 0) + 1
            found.setdefault(name, (obj, path))
            for attr in sorted(dir(type(obj))):
                if attr.startswith("_") or not isinstance(getattr(type(obj), attr, None), types.GetSetDescriptorType):
                    continue
                try:
                    value = getattr(obj, attr)
                except Exception:
                    continue
                if is_wrapper(value):
                    following.append((value, path + (attr,), name))
            count = 0
            for size in (len, lambda o: o.count):  # a collection without len() counts its items
                try:
                    count = min(size(obj), ITEMS)
                    break
                except Exception:
                    continue
            for index in range(count):
                try:
                    following.append((obj[index], path + (index,), name))
                except Exception:
                    break
        level = following
    return found


def is_wrapper(value):
    module = getattr(type(value), "__module__", "")
    return module.startswith("velmora.") and not isinstance(value, (int, float, str, bytes))


def follow(root, path):
    """The object at the end of a path of properties, items and views (a
    type's name: the same .NET object wrapped as that type)."""
    obj = root
    for step in path:
        if isinstance(step, int):
            obj = obj[step]
        elif "." in step:
            obj = same_object_as(resolve(step), obj)
        else:
            obj = getattr(obj, step)
    return obj


def viewed(found, names):
    """{type name: (object, path)}: found, and for each of `names` it lacks
    (an interface, a base class) the first object found whose class
    implements or derives from it, wrapped as that type."""
    out = dict(found)
    ordered = sorted(found.items(), key=lambda item: (len(item[1][1]), item[0]))
    for name in names:
        if name in out:
            continue
        try:
            wanted = resolve(name)
        except AttributeError:
            continue
        for _, (obj, path) in ordered:
            cls = type(obj)
            if (isinstance(wanted, type) and issubclass(cls, wanted)) or wanted in getattr(cls, "_implicit_interfaces", ()):
                out[name] = (same_object_as(wanted, obj), path + (name,))
                break
    return out


def valid(value, kind, enum):
    if enum is not None:
        return type(value) is int and value in {int(m) for m in resolve(enum)}
    if kind == "bool":
        return type(value) is bool
    if kind in RANGES:
        low, high = RANGES[kind]
        return type(value) is int and low <= value < high
    if kind in ("float32", "float64"):
        return type(value) is float
    if kind in ("str", "char"):
        return value is None or type(value) is str
    return True


def new_value(kind, enum, old):
    if enum is not None:
        members = [int(m) for m in resolve(enum)]
        return next(v for v in reversed(members) if v != old) if len(set(members)) > 1 else None
    if kind == "bool":
        return not old if type(old) is bool else True
    if kind in RANGES:
        return 1 if old != 1 else 2
    if kind in ("float32", "float64"):
        return 0.5 if old != 0.5 else 0.25
    if kind == "str":
        return "swept" if old != "swept" else "swept again"
    if kind == "char":
        return "x" if old != "x" else "y"
    return None


def same(got, want, kind, enum):
    if enum is not None or kind in RANGES:
        return type(got) is int and got == want
    if kind == "bool":
        return got is want
    if kind == "float32":
        return type(got) is float and got == f32(want)
    if kind == "float64":
        return type(got) is float and (got == want or (math.isnan(got) and math.isnan(want)))
    return got == want


def refused(error):
    """A .NET refusal of a value it cannot take: not a fault of the sweep."""
    return isinstance(error, (ValueError, OverflowError)) or (
        isinstance(error, RuntimeError) and ("Argument" in str(error) or "NotSupported" in str(error)
                                            or "InvalidOperation" in str(error)))


def _fill(kind, *rest, shape=None):
    """[A shape's fill of a kind, with its part in effect there]; a gradient
    of each shape."""
    def prepare(deck):
        fill = deck.dudeze[0].shapes[3].fill_format
        fill.fill_type = getattr(dudeze.FillType, kind)
        if shape:
            fill.gradient_format.gradient_shape = getattr(dudeze.GradientShape, shape)
    return [(("dudeze", 0, "shapes", 3, "fill_format") + rest, prepare)]


def _line_fill(deck):
    deck.dudeze[0].shapes[3].line_format.fill_format.fill_type = dudeze.FillType.GRADIENT


def _bullet(kind):
    """A paragraph's bullet of a kind, with a colour and a font of its own."""
    def prepare(deck):
        bullet = follow(deck, _TEXT).paragraph_format.bullet
        bullet.type = getattr(dudeze.BulletType, kind)
        bullet.color.color = mirotal.Color.red
        bullet.font = dudeze.FontData("Arial")
    return _TEXT + ("paragraph_format", "bullet"), prepare


def _connected(deck):
    shapes = deck.dudeze[0].shapes
    shapes[4].start_shape_connected_to = shapes[2]
    shapes[4].end_shape_connected_to = shapes[3]


_TEXT = ("dudeze", 0, "shapes", 2, "text_frame", "paragraphs", 0)
_SCATTER_POINT = ("dudeze", 0, "shapes", 9, "chart_data", "series", 0, "data_points", 0)

# The PPTX column's objects of a type where the walk's first is not in
# effect (a fill format of a fill of another kind, a background its slide
# does not use): [(path, what makes it in effect)], the first taken for all
# the type's properties, the others for those it loses. A package holds what
# is in effect only.
PLACES = {
    "velmora.dudeze.FillFormat": _fill("SOLID") + _fill("GRADIENT"),
    "velmora.dudeze.LineFillFormat": [(("dudeze", 0, "shapes", 3, "line_format", "fill_format"), _line_fill)],
    "velmora.dudeze.Connector": [(("dudeze", 0, "shapes", 4), _connected)],
    "velmora.dudeze.ColorFormat": _fill("SOLID", "solid_fill_color"),
    "velmora.dudeze.GradientFormat": _fill("GRADIENT", "gradient_format", shape="LINEAR") + _fill(
        "GRADIENT", "gradient_format", shape="RADIAL"),
    "velmora.dudeze.GradientStop": _fill("GRADIENT", "gradient_format", "gradient_stops", 0),
    "velmora.dudeze.PatternFormat": _fill("PATTERN", "pattern_format"),
    "velmora.dudeze.PictureFillFormat": _fill("PICTURE", "picture_fill_format"),
    "velmora.dudeze.BulletFormat": [_bullet("SYMBOL"), _bullet("NUMBERED")],
    "velmora.dudeze.PortionFormat": [(_TEXT + ("portions", 0, "portion_format"), None)],
    # a scatter chart's point: its x and y values
    "velmora.dudeze.charts.StringOrDoubleChartValue": [(_SCATTER_POINT + ("x_value",), None)],
    "velmora.dudeze.charts.DoubleChartValue": [(_SCATTER_POINT + ("y_value",), None)],
}


def values_of(key, enum):
    """The values VALUES gives a property, members named by their names."""
    return [int(getattr(resolve(enum), v)) if isinstance(v, str) and enum else v for v in VALUES[key]]


def not_held(name, cls, prop):
    """The warning of a property a package does not hold (None: it holds it),
    of a type or of the class of the object it views."""
    return NOT_HELD.get((name, prop)) or (NOT_HELD.get((cls, prop)) if cls else None)


_OWN = object()  # set_value: a value of the sweep's own


def set_value(obj, prop, kind, enum, key, given=_OWN):
    """Sets `given`, else a value other than the one read; True where it was
    set and reads back (the document column reports the others)."""
    try:
        want = given
        if given is _OWN:
            old = getattr(obj, prop)
            want = new_value(kind, enum, old)
            if key in VALUES:
                want = next(v for v in values_of(key, enum) if v != old)
            if want is None:
                return False
        setattr(obj, prop, want)
        return want is None and getattr(obj, prop) is None or same(getattr(obj, prop), want, kind, enum)
    except Exception:
        return False


F32_MAX = struct.unpack("<f", b"\xff\xff\x7f\x7f")[0]


def boundaries(kind):
    """A numeric kind's negative and boundary values, the one a default run
    takes first (none for another kind)."""
    if kind in RANGES:
        low, high = RANGES[kind]
        return list(dict.fromkeys(v for v in (-1, low, high - 1) if low <= v < high and v != 0))
    return {"float32": [-1.5, -F32_MAX, F32_MAX], "float64": [-1.5, -1e300, 1e300]}.get(kind, [])


def nullable(kind, enum):
    """Whether a property of this kind takes None: a string, an array of bytes, an object."""
    return enum is None and (kind in ("str", "bytes", "object") or (kind[:1] == "I" and kind[1:2].isupper()))


def same_or_absent(got, want, kind, enum):
    """As `same`; a null string also reads back empty (a package holds no null attribute)."""
    return same(got, want, kind, enum) or (want is None and (got is None or (kind == "str" and got == "")))


def saved_as_pptx(deck):
    """The bytes of a PPTX save and the warnings it sent."""
    stream, texts = saved_with_warnings(deck)
    return stream.getvalue(), set(texts)


def round_trip(name, place, batch, faults, wanted=None, alike=same, deck_of=None, loud=False):
    """{property: (read back, value held, value read, warnings)} of the batch's
    properties (those wanted, None: all) set on one object of a fresh deck
    (`deck_of()`, else the sweep's) saved as PPTX and loaded; a row is
    (property, kind, enumeration) or that and the value to set. A save that
    fails is tried again for each property alone; one that fails for one
    property alone is a fault. With `loud`, a save that refuses a value
    (ArgumentException) ends the batch: the refusal says what is lost."""
    path, prepare = place
    deck = deck_of() if deck_of else build_deck(name)
    if prepare:
        prepare(deck)
    try:
        obj = follow(deck, path)
    except (IndexError, AttributeError):  # a deck built for another type
        return {}
    changed = [row for row in batch if set_value(obj, *row[:3], (name, row[0]), *row[3:])]
    # What the object holds after all the writes (one may change another, or move the object).
    try:
        obj = follow(deck, path)
    except (IndexError, AttributeError):  # the writes took it away
        return {}
    held = [(prop, kind, enum, getattr(obj, prop)) for prop, kind, enum, *_ in changed]
    del obj
    if not held:
        return {}
    try:
        data, warnings = saved_as_pptx(deck)
    except Exception as error:
        del deck
        if loud and "ArgumentException" in str(error):
            return {}
        if len(batch) == 1:
            faults.append(((name, batch[0][0]), "save raises %r" % error))
            return {}
        found = {}
        for row in batch:
            if wanted is None or row[0] in wanted:
                found.update(round_trip(name, place, [row], faults, alike=alike, deck_of=deck_of))
        return found
    del deck
    try:
        loaded = dudeze.Presentation(io.BytesIO(data))
    except Exception as error:
        faults.append(((name, batch[0][0] if len(batch) == 1 else "*"), "the package saved does not load: %r" % error))
        return {}
    found = {}
    for prop, kind, enum, value in held:
        if wanted is not None and prop not in wanted:
            continue
        try:
            got = getattr(follow(loaded, path), prop)
            kept = alike(got, value, kind, enum)
        except Exception as error:
            got, kept = error, False
        found[prop] = (kept, value, got, warnings)
    del loaded
    return found


def lost_silently(name, place, rows, faults, alike=same, deck_of=None, loud=False):
    """Faults [(key, why)] of rows (property, kind, enumeration, value) set
    together on one object, saved as PPTX and loaded, that the package
    neither keeps nor warns of: each lost one goes again alone, and is a
    fault when it is lost alone and the save warned of nothing the deck's
    own save does not."""
    out = []
    # what the deck's save warns of before anything is set
    deck = deck_of() if deck_of else build_deck(name)
    if place[1]:
        place[1](deck)
    baseline = saved_as_pptx(deck)[1]
    del deck
    for prop, (kept, _, _, _) in sorted(round_trip(name, place, rows, faults, alike=alike, deck_of=deck_of,
                                                   loud=loud).items()):
        if kept:
            continue
        row = next(r for r in rows if r[0] == prop)
        alone = round_trip(name, place, [row], faults, alike=alike, deck_of=deck_of, loud=loud).get(prop)
        if alone and not alone[0] and not alone[3] - baseline:
            out.append(((name, prop), "set %r, held %r, read from the package %r; the save warns of nothing"
                        % (row[3], alone[1], alone[2])))
    return out


def chart_deck(kind):
    """A deck whose first slide's last shape is a chart of one type (a maker of it)."""
    def make():
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.add_chart(kind, 0, 0, 300, 200)
        return deck
    return make


def chart_path(deck_of, *rest):
    shapes = deck_of().dudeze[0].shapes
    return ("dudeze", 0, "shapes", len(shapes) - 1) + rest


# The chart types a default run sweeps: one of each kind of chart part element.
CHART_KINDS = {"CLUSTERED_COLUMN", "PIE", "LINE_WITH_MARKERS", "SCATTER_WITH_SMOOTH_LINES", "AREA", "DOUGHNUT",
               "BUBBLE", "RADAR", "STACKED_BAR_3D"}

# The chart objects swept in every chart type's context: a series, its
# group, the axes and a point.
CHART_OBJECTS = {
    "velmora.dudeze.charts.ChartSeries": [("chart_data", "series", 0)],
    "velmora.dudeze.charts.ChartSeriesGroup": [("chart_data", "series_groups", 0)],
    "velmora.dudeze.charts.Axis": [("axes", "horizontal_axis"), ("axes", "vertical_axis")],
    "velmora.dudeze.charts.ChartDataPoint": [("chart_data", "series", 0, "data_points", 0)],
}


class PropertySweepTest(velmora_support.LiveHandlesTestCase):
    maxDiff = None
    def setUp(self):
        self.by_type = {name: rows for name, rows in settable_names().items() if sweep.in_shard(name)}

    def objects(self, deck):
        reached = viewed(walk(deck), self.by_type)
        made = {}
        with_arguments = makers()
        # the classes of every shard: an interface of this one may be a class's of another
        for name in settable_names():
            if name in reached:
                continue
            try:
                made[name] = with_arguments.get(name, resolve(name))()
            except Exception:
                continue
        # the interfaces of what was made, on the objects made
        views = viewed({name: (obj, ()) for name, obj in made.items()}, [n for n in self.by_type if n not in reached])
        made.update((name, obj) for name, (obj, _) in views.items())
        return reached, {name: obj for name, obj in made.items() if name in self.by_type}

    def test_defaults_set_and_reload(self):
        deck = build_deck()
        reached, made = self.objects(deck)
        faults, kept, tested = [], [], set()
        for name in sorted(self.by_type):
            if name in reached:
                obj, path = reached[name]
            elif name in made:
                obj, path = made[name], None
            else:
                continue
            for _, prop, kind, enum, _default in self.by_type[name]:
                if kind not in SCALARS and enum is None:
                    continue
                key = (name, prop)
                tested.add(key)
                try:
                    old = getattr(obj, prop)
                except Exception as error:
                    faults.append((key, "get raises %r" % error))
                    continue
                if not valid(old, kind, enum):
                    faults.append((key, "default %r is no %s" % (old, enum or kind)))
                want = new_value(kind, enum, old)
                if key in VALUES:
                    want = next(v for v in values_of(key, enum) if v != old)
                if want is None:
                    continue
                try:
                    setattr(obj, prop, want)
                except Exception as error:
                    if not refused(error):
                        faults.append((key, "set %r raises %r" % (want, error)))
                    continue
                got = getattr(obj, prop)
                if not same(got, want, kind, enum):
                    faults.append((key, "set %r, read %r" % (want, got)))
                elif path is not None:
                    kept.append((key, path, prop, kind, enum))
        # What every reached object holds now, after all the writes, is what the document must bring back.
        held = []
        for key, path, prop, kind, enum in kept:
            try:
                held.append((key, path, prop, kind, enum, getattr(follow(deck, path), prop)))
            except Exception:
                continue
        buffer = io.BytesIO()
        deck.save(buffer, dudeze.export.SaveFormat.PPT)
        loaded = dudeze.Presentation(io.BytesIO(buffer.getvalue()))
        for key, path, prop, kind, enum, value in held:
            try:
                got = getattr(follow(loaded, path), prop)
            except Exception as error:
                faults.append((key, "after a reload, raises %r" % error))
                continue
            if not same(got, value, kind, enum):
                faults.append((key, "held %r, reloaded %r" % (value, got)))
        beyond = {name for name in self.by_type if name not in reached and name not in made}
        del reached, made, loaded, deck
        if sweep.shard() == (0, 1):  # the whole table: the sweep reaches most of it
            self.assertGreater(len(tested), 1400)
            self.assertGreater(len(held), 1250)
        unexpected = sorted((key, why) for key, why in faults if key not in EXPECTED)
        mended = sorted(key for key in EXPECTED if key in tested and key not in dict(faults))
        if not signing_file():
            beyond -= SIGNED
        self.assertEqual(sorted(beyond - set(UNREACHABLE)), [], "types the sweep does not reach")
        self.assertEqual(sorted(set(UNREACHABLE).intersection(self.by_type) - beyond), [],
                         "listed as unreachable, yet reached")
        self.assertEqual(unexpected, [], "%d fault(s)" % len(unexpected))
        self.assertEqual(mended, [], "listed as expected failures, yet they pass")

    def pptx_types(self, wanted=lambda kind, enum: kind in SCALARS or enum is not None):
        """(type, class it views or None, its places, its rows (property, kind,
        enumeration) that `wanted` takes, rows its class covers) of each type
        of the shard the PPTX column reaches."""
        found_objects = walk(build_deck())
        classes = {path: name for name, (_, path) in found_objects.items()}
        walked = {name: path for name, (_, path) in viewed(found_objects, self.by_type).items()}
        del found_objects
        every = settable_names()
        for name in sorted(self.by_type):
            if name not in walked and name not in PLACES:
                continue
            rows = [(prop, kind, enum) for _, prop, kind, enum, _ in self.by_type[name] if wanted(kind, enum)]
            path = walked.get(name, ())
            # A view (an interface or a base class of the object's class) reaches the properties of
            # its class's object: those its class has are that class's outcomes.
            cls = classes.get(path[:-1]) if path and "." in str(path[-1]) else None
            covered = 0
            if cls:
                own = {row[1] for row in every.get(cls, ())}
                covered = sum(1 for row in rows if row[0] in own)
                rows = [row for row in rows if row[0] not in own]
                places = [(where + (name,), prepare) for where, prepare in PLACES[cls]] if cls in PLACES else None
            else:
                places = PLACES.get(name)
            yield name, cls, places or [(path, None)], rows, covered

    def test_pptx_round_trip(self):
        faults, outcomes, covered = [], {}, 0
        for name, cls, places, rows, own in self.pptx_types():
            covered += own
            if not rows:
                continue
            # One deck for all of the type's properties (each alone under VELMORA_SWEEP=full); a property
            # that depends on another (a miter limit on a miter join, a stretch offset on a stretched
            # picture) or that another overrides is held when it reads back in either form, or on another
            # of its places, so one not declared and lost goes again.
            whole, alone = [rows], [[row] for row in rows]
            first, other = (alone, whole) if sweep.full() else (whole, alone)
            tries = [(places[0], first), (places[0], other)]
            tries += [(place, batches) for place in places[1:] for batches in (alone, whole)]
            found = {}
            for place, batches in tries:
                again = {prop for prop, (kept, _, _, _) in found.items()
                         if not kept and not_held(name, cls, prop) is None}
                retry = bool(found)
                if retry and not again:
                    break
                for batch in batches:
                    if retry and not again.intersection(prop for prop, _, _ in batch):
                        continue
                    for prop, outcome in round_trip(name, place, batch, faults, again if retry else None).items():
                        if not retry or outcome[0]:
                            found[prop] = outcome
            outcomes.update(((name, prop), outcome + (cls,)) for prop, outcome in found.items())
        for key, (kept, value, got, warnings, cls) in sorted(outcomes.items()):
            warning = not_held(key[0], cls, key[1])
            if warning is None:
                if not kept:
                    faults.append((key, "held %r, read from the package %r" % (value, got)))
            elif kept:
                faults.append((key, "declared as not held, yet it reads back"))
            elif warning not in warnings and warning not in IN_CONTEXT:
                faults.append((key, "declared as not held, and the save does not warn %r" % warning))
        if sweep.shard() == (0, 1):
            self.assertGreater(len(outcomes) + covered, 1250)
        unexpected = sorted((key, why) for key, why in faults if key not in EXPECTED_PPTX)
        mended = sorted(key for key in EXPECTED_PPTX if key in outcomes and key not in dict(faults))
        self.assertEqual(unexpected, [], "%d fault(s)" % len(unexpected))
        self.assertEqual(mended, [], "listed as expected failures, yet they pass")

    def test_pptx_boundary_values(self):
        """Negative and boundary values of every numeric property a package
        holds: each reads back, or is refused by its setter, or the save warns
        of it. A run takes each type's first value (-1, or an unsigned kind's
        largest), VELMORA_SWEEP=full all of them."""
        sweep.announce("boundary values")
        faults, saves, tried = [], [], 0
        for name, cls, places, rows, _ in self.pptx_types(lambda kind, enum: enum is None and bool(boundaries(kind))):
            if name in BOUNDARY_UNSWEPT or cls in BOUNDARY_UNSWEPT:
                continue
            rows = [row for row in rows if not_held(name, cls, row[0]) is None]
            count = max((len(boundaries(kind)) for _, kind, _ in rows), default=0)
            for k in range(count if sweep.full() else min(count, 1)):
                batch = [(prop, kind, enum, boundaries(kind)[k % len(boundaries(kind))]) for prop, kind, enum in rows]
                tried += len(batch)
                faults += lost_silently(name, places[0], batch, saves, loud=True)
        # a save that refuses a value the package cannot hold says so
        faults += [(key, why) for key, why in saves if "ArgumentException" not in why]
        if sweep.shard() == (0, 1):
            self.assertGreater(tried, 500)
        unexpected = sorted((key, why) for key, why in faults if key not in EXPECTED_BOUNDARY)
        self.assertEqual(unexpected, [], "%d fault(s)" % len(unexpected))

    def test_null_values(self):
        """None for every nullable string, array and object property: it reads
        back None (or is refused), and a PPTX save of it saves and loads."""
        deck = build_deck()
        reached, made = self.objects(deck)
        faults, tried = [], set()
        for name in sorted(self.by_type):
            obj = reached[name][0] if name in reached else made.get(name)
            if obj is None:
                continue
            for _, prop, kind, enum, _default in self.by_type[name]:
                if not nullable(kind, enum):
                    continue
                tried.add((name, prop))
                try:
                    setattr(obj, prop, None)
                except Exception as error:
                    if not refused(error):
                        faults.append(((name, prop), "set None raises %r" % error))
                    continue
                got = getattr(obj, prop)
                if got is not None:
                    faults.append(((name, prop), "set None, read %r" % got))
        del reached, made, deck, obj
        # A package saved with the nulls loads (what a null reads back as there is the package's form of none).
        for name, cls, places, rows, _ in self.pptx_types(nullable):
            rows = [row + (None,) for row in rows if not_held(name, cls, row[0]) is None]
            if rows:
                round_trip(name, places[0], rows, faults, alike=same_or_absent)
        if sweep.shard() == (0, 1):
            self.assertGreater(len(tried), 250)
        unexpected = sorted((key, why) for key, why in faults if key not in EXPECTED_NULL)
        mended = sorted(key for key in EXPECTED_NULL if key in tried and key not in dict(faults))
        self.assertEqual(unexpected, [], "%d fault(s)" % len(unexpected))
        self.assertEqual(mended, [], "listed as expected failures, yet they pass")

    def test_chart_contexts(self):
        """A chart's series, series group, axes and points in the context of
        each chart type: each property reads back from the package, or the
        save warns of it. A run takes the chart types of CHART_KINDS,
        VELMORA_SWEEP=full all of them."""
        sweep.announce("chart types")
        kinds = [kind for kind in dudeze.charts.ChartType if sweep.in_shard(kind.name)]
        faults = []
        for kind in kinds if sweep.full() else [k for k in kinds if k.name in CHART_KINDS]:
            deck_of = chart_deck(kind)
            for name, paths in CHART_OBJECTS.items():
                rows = [(prop, row_kind, enum) for _, prop, row_kind, enum, _ in settable_names()[name]
                        if row_kind in SCALARS or enum is not None]
                for path in paths:
                    place = (chart_path(deck_of, *path), None)
                    try:
                        obj = follow(deck_of(), place[0])
                    except Exception:
                        continue  # a chart of this type has no such object
                    batch = []
                    for prop, row_kind, enum in rows:
                        try:
                            old = getattr(obj, prop)
                        except Exception:
                            continue
                        want = (next(v for v in values_of((name, prop), enum) if v != old)
                                if (name, prop) in VALUES else new_value(row_kind, enum, old))
                        if want is not None:
                            batch.append((prop, row_kind, enum, want))
                    del obj
                    found = lost_silently(name, place, batch, faults, deck_of=deck_of)
                    # one a package holds by its context: by a context not this one, or warned of
                    faults += [((kind.name,) + key, why) for key, why in found if not_held(key[0], None, key[1]) is None]
        unexpected = sorted((key, why) for key, why in faults
                            if len(key) < 3 or expected_chart(getattr(dudeze.charts.ChartType, key[0]), *key[1:]) is None)
        self.assertEqual(unexpected, [], "%d fault(s)" % len(unexpected))


if __name__ == "__main__":
    unittest.main()
