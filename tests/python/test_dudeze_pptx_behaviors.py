"""What a PPTX timing tree holds of an effect beside its preset and timing:
its behaviours as time nodes (p:animMotion, p:animScale, p:animRot,
p:animClr, p:anim, p:animEffect, p:set, p:cmd) with their common data, its
sound, and the build list of texts built by paragraph and charts built by
part; effect types without a standard preset are kept through their
behaviours. Each case is built, saved without a warning, loaded back with
the same settings, and written in the schema's order."""
import re
import shutil
import unittest
import xml.etree.ElementTree as ET
import zipfile

import office_support
import velmora_support
from pptx_graphics_support import repackaged, saved
from test_dudeze_pptx_animation import loaded_with_warnings, saved_with_warnings
from velmora import dudeze, mirotal

an = dudeze.animation
P = "http://schemas.openxmlformats.org/presentationml/2006/main"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
WAV = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(range(40))
NS = {"p": P}
SLIDE = "ppt/slides/slide1.xml"


def path(*commands):
    made = an.MotionPath()
    for kind, points, points_type, relative in commands:
        made.add(kind, [mirotal.PointF(x, y) for x, y in points], points_type, relative)
    return made


def motion(deck):
    b = an.MotionEffect()
    C, T = an.MotionCommandPathType, an.MotionPathPointsType
    b.path = path((C.MOVE_TO, [(0, 0)], T.AUTO, False), (C.LINE_TO, [(0.25, -0.125)], T.CORNER, True),
                  (C.CURVE_TO, [(0.5, 0.5), (0.75, 0.25), (1, 1e-05)], T.CURVE_SMOOTH, False),
                  (C.CLOSE_LOOP, [], T.NONE, True), (C.END, [], T.NONE, False))
    b.from_address, b.to, b.by = mirotal.PointF(0.125, 0.5), mirotal.PointF(-0.25, 1), mirotal.PointF(0.5, 0.25)
    b.rotation_center = mirotal.PointF(0.5, 0.5)
    b.origin, b.path_edit_mode, b.angle = an.MotionOriginType.LAYOUT, an.MotionPathEditMode.FIXED, 45.5
    b.additive, b.accumulate = an.BehaviorAdditiveType.SUM, an.BehaviorAccumulateType.ALWAYS
    b.properties.add("ppt_x")
    b.properties.add("ppt_y")
    b.timing.duration, b.timing.accelerate, b.timing.trigger_delay_time = 2, 0.25, 0.5
    return b


def scale(deck):
    b = an.ScaleEffect()
    b.by, b.from_address, b.to = mirotal.PointF(150, 50), mirotal.PointF(100, 100), mirotal.PointF(0, 250)
    b.zoom_content = dudeze.NullableBool.TRUE
    b.timing.auto_reverse, b.timing.repeat_count = True, 2.5
    return b


def rotation(deck):
    b = an.RotationEffect()
    b.by, b.from_address, b.to = 360, -90.5, 30
    b.additive = an.BehaviorAdditiveType.REPLACE
    b.properties.add("r")
    b.timing.repeat_until_next_click, b.timing.speed = True, 2
    return b


def colour_rgb(deck):
    b = an.ColorEffect()
    b.color_space, b.direction = an.ColorSpace.RGB, an.ColorDirection.COUNTER_CLOCKWISE
    b.from_address.color = mirotal.Color.from_argb(-16776961)
    b.to.color = mirotal.Color.from_argb(-65536)
    b.properties.add("style_color")
    return b


def colour_hsl(deck):
    b = an.ColorEffect()
    b.color_space, b.direction = an.ColorSpace.HSL, an.ColorDirection.CLOCKWISE
    b.by = an.ColorOffset()
    b.by.value0, b.by.value1, b.by.value2 = 180, -25, 12.5
    b.properties.add("fill_color2")
    return b


def values(deck):
    b = an.PropertyEffect()
    b.from_address, b.to, b.by = "#ppt_x", "0.5", "1"
    b.value_type, b.calc_mode = an.PropertyValueType.NUMBER, an.PropertyCalcModeType.FORMULA
    return b


def filtered(deck):
    b = an.FilterEffect()
    b.reveal, b.type, b.subtype = an.FilterEffectRevealType.OUT, an.FilterEffectType.WHEEL, an.FilterEffectSubtype.SPOKES4
    b.timing.restart, b.timing.repeat_duration = an.EffectRestartType.WHEN_NOT_ACTIVE, 3
    return b


def filtered_plain(deck):
    b = an.FilterEffect()
    b.reveal, b.type = an.FilterEffectRevealType.IN, an.FilterEffectType.DISSOLVE
    return b


def set_text(deck):
    b = an.SetEffect()
    b.to = "hidden"
    b.properties.add("style_visibility")
    return b


def set_numbers(deck):
    b = an.SetEffect()
    b.to = 7
    b.properties.add("custom.attribute")
    b.timing.decelerate, b.timing.repeat_until_end_slide = 0.5, True
    return b


def set_flag(deck):
    b = an.SetEffect()
    b.to = True
    b.properties.add("fill_on")
    return b


def set_real(deck):
    b = an.SetEffect()
    b.to = 0.75
    return b


def command(deck):
    b = an.CommandEffect()
    b.type, b.command_string = an.CommandEffectType.CALL, "playFrom(0.0)"
    b.shape_target = named(deck, "Other")
    return b


CASES = [motion, scale, rotation, colour_rgb, colour_hsl, values, filtered, filtered_plain, set_text, set_numbers,
         set_flag, set_real, command]

# The children of each element, in the schema's sequence.
ORDER = {"animMotion": ["cBhvr", "by", "from", "to", "rCtr"], "animScale": ["cBhvr", "by", "from", "to"],
         "animClr": ["cBhvr", "by", "from", "to"], "anim": ["cBhvr", "tavLst"], "set": ["cBhvr", "to"],
         "animRot": ["cBhvr"], "animEffect": ["cBhvr", "progress"], "cmd": ["cBhvr"],
         "cBhvr": ["cTn", "tgtEl", "attrNameLst"], "cTn": ["stCondLst", "endCondLst", "childTnLst", "subTnLst"],
         "timing": ["tnLst", "bldLst"], "cMediaNode": ["cTn", "tgtEl"]}

TIMING = ("accelerate", "decelerate", "auto_reverse", "duration", "repeat_count", "repeat_until_end_slide",
          "repeat_until_next_click", "repeat_duration", "restart", "speed", "trigger_delay_time")
# Each class's own settings and how a value is compared.
FIELDS = {
    "MotionEffect": ("from_address", "to", "by", "rotation_center", "origin", "path", "path_edit_mode", "angle"),
    "ScaleEffect": ("zoom_content", "from_address", "to", "by"),
    "RotationEffect": ("from_address", "to", "by"),
    "ColorEffect": ("from_address", "to", "by", "color_space", "direction"),
    "PropertyEffect": ("from_address", "to", "by", "value_type", "calc_mode", "points"),
    "FilterEffect": ("reveal", "type", "subtype"),
    "SetEffect": ("to",),
    "CommandEffect": ("type", "command_string", "shape_target"),
}


def shown(value):
    if isinstance(value, mirotal.PointF):
        return (value.x, value.y)
    if isinstance(value, an.MotionPath):
        return [(c.command_type, [(p.x, p.y) for p in c.points], c.points_type, c.is_relative) for c in value]
    if isinstance(value, an.PointCollection) or type(value).__name__ in ("PointCollection", "IPointCollection"):
        return [(p.time, shown(p.value), p.formula) for p in value]
    if isinstance(value, an.ColorOffset):
        return (value.value0, value.value1, value.value2)
    if isinstance(value, mirotal.Color):
        return value.to_argb()
    if hasattr(value, "color_type"):
        return (value.color_type, value.color.to_argb())
    if hasattr(value, "shape_type") or hasattr(value, "frame"):
        return value.name
    if isinstance(value, float):
        return round(value, 5)
    return value


def settings(behaviour):
    kind = type(behaviour).__name__
    return (kind, behaviour.accumulate, behaviour.additive, [p.value for p in behaviour.properties],
            tuple(shown(getattr(behaviour.timing, f)) for f in TIMING),
            tuple((f, shown(getattr(behaviour, f))) for f in FIELDS[kind]))


def named(deck, name):
    return next(s for s in deck.dudeze[0].shapes if s.name == name)


def deck_with(cases):
    deck = dudeze.Presentation()
    shapes = deck.dudeze[0].shapes
    shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 80).name = "Box"
    shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 300, 10, 100, 80).name = "Other"
    named(deck, "Box").text_frame.text = "Behaviours here"
    main = deck.dudeze[0].timeline.main_sequence
    for case in cases:
        effect = main.add_effect(named(deck, "Box"), an.EffectType.FADE, an.EffectSubtype.NONE,
                                 an.EffectTriggerType.ON_CLICK)
        effect.behaviors.add(case(deck))
    return deck


def behaviours(deck):
    return [[settings(b) for b in effect.behaviors] for effect in deck.dudeze[0].timeline.main_sequence]


def local(element):
    return element.tag.rsplit("}", 1)[-1]


class BehaviorRoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_each_behaviour_loads_back_as_set(self):
        for case in CASES:
            with self.subTest(case.__name__):
                deck = deck_with([case])
                want = behaviours(deck)
                stream, texts = saved_with_warnings(deck)
                self.assertEqual(texts, [])
                again, texts = loaded_with_warnings(stream)
                self.assertEqual(texts, [])
                self.assertEqual(behaviours(again), want)
                del deck, again

    def test_children_follow_the_schema(self):
        deck = deck_with(CASES)
        first = deck.dudeze[0].timeline.main_sequence[0]
        first.sound = deck.audios.add_audio(WAV)
        first.text_animation.build_type = an.BuildType.ALL_PARAGRAPHS_AT_ONCE
        stream, _ = saved_with_warnings(deck)
        root = ET.fromstring(zipfile.ZipFile(stream).read(SLIDE))
        seen = set()
        for element in root.find("p:timing", NS).iter():
            order = ORDER.get(local(element))
            if order is None:
                continue
            seen.add(local(element))
            names = [local(child) for child in element]
            self.assertTrue(set(names) <= set(order), (local(element), names))
            self.assertEqual(names, sorted(names, key=order.index), local(element))
        self.assertEqual(set(ORDER) - seen, set())
        motion_node = root.find(".//p:animMotion", NS)
        self.assertEqual((motion_node.get("path"), motion_node.get("ptsTypes"), motion_node.get("rAng")),
                         ("M 0 0 l 0.25 -0.125 C 0.5 0.5 0.75 0.25 1 1e-05 z E", "AFsNN", "2730000"))
        self.assertEqual(root.find(".//p:animEffect", NS).get("filter"), "wheel(4)")
        del deck, first

    def test_an_effect_type_without_a_preset_keeps_its_behaviours(self):
        deck = deck_with([])
        main = deck.dudeze[0].timeline.main_sequence
        for kind, klass in ((an.EffectType.BLAST, None), (an.EffectType.MEDIA_PLAY, an.EffectPresetClassType.MEDIA_CALL),
                            (an.EffectType.OLE_OBJECT_OPEN, an.EffectPresetClassType.OLE_ACTION_VERBS)):
            effect = main.add_effect(named(deck, "Box"), kind, an.EffectSubtype.NONE, an.EffectTriggerType.ON_CLICK)
            if klass is not None:
                effect.preset_class_type = klass
            effect.behaviors.add(command(deck))
        want = [(e.type, e.preset_class_type, [settings(b) for b in e.behaviors]) for e in main]
        stream, texts = saved_with_warnings(deck)
        self.assertEqual(texts, [])
        nodes = [c for c in ET.fromstring(zipfile.ZipFile(stream).read(SLIDE)).iter("{%s}cTn" % P) if c.get("presetID")]
        # a type without a standard preset: 1000 and its position among the effect types
        self.assertEqual([(n.get("presetClass"), n.get("presetID")) for n in nodes],
                         [("emph", "1003"), ("mediacall", "1"), ("verb", "1154")])
        stream.seek(0)
        again, texts = loaded_with_warnings(stream)
        self.assertEqual(texts, [])
        self.assertEqual([(e.type, e.preset_class_type, [settings(b) for b in e.behaviors])
                          for e in again.dudeze[0].timeline.main_sequence], want)
        del deck, again, main

    maxDiff = None

    def test_animated_values_of_a_file_load_back(self):
        # A fly-in's values as other software writes them: times, formulas, values.
        anim = (b'<p:anim calcmode="lin" valueType="num"><p:cBhvr additive="base"><p:cTn id="90" dur="500" '
                b'fill="hold"/><p:tgtEl><p:spTgt spid="%s"/></p:tgtEl><p:attrNameLst><p:attrName>ppt_x</p:attrName>'
                b'</p:attrNameLst></p:cBhvr><p:tavLst><p:tav tm="0"><p:val><p:strVal val="0-#ppt_w/2"/></p:val>'
                b'</p:tav><p:tav tm="50000" fmla="#ppt_x+$"><p:val><p:fltVal val="0.5"/></p:val></p:tav>'
                b'<p:tav tm="100000"><p:val><p:intVal val="3"/></p:val></p:tav></p:tavLst></p:anim>')
        deck = deck_with([values])

        def change(parts):
            spid = re.search(rb'<p:spTgt spid="(\d+)"/>', parts[SLIDE]).group(1)
            parts[SLIDE] = re.sub(rb"<p:anim .*?</p:anim>", anim % spid, parts[SLIDE], flags=re.S)
        first, texts = loaded_with_warnings(repackaged(deck, change))
        self.assertEqual(texts, [])
        want = [[("PropertyEffect", an.BehaviorAccumulateType.NOT_DEFINED, an.BehaviorAdditiveType.BASE, ["ppt_x"],
                  (0.0, 0.0, False, 0.5, 0.0, False, False, 0.0, an.EffectRestartType.NOT_DEFINED, 0.0, 0.0),
                  (("from_address", ""), ("to", ""), ("by", ""), ("value_type", an.PropertyValueType.NUMBER),
                   ("calc_mode", an.PropertyCalcModeType.LINEAR),
                   ("points", [(0.0, "0-#ppt_w/2", ""), (0.5, 0.5, "#ppt_x+$"), (1.0, 3, "")])))]]
        self.assertEqual(behaviours(first), want)
        again, texts = loaded_with_warnings(saved(first))
        self.assertEqual((behaviours(again), texts), (want, []))
        del deck, first, again

    def test_sounds_and_builds(self):
        deck = deck_with([])
        shapes, main = deck.dudeze[0].shapes, deck.dudeze[0].timeline.main_sequence
        text = shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 200, 300, 150)
        text.name = "Text"
        text.text_frame.text = "One\rTwo\rThree\rFour"
        text.text_frame.paragraphs[1].paragraph_format.depth = 1
        chart = shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 400, 200, 200, 150)
        sounded = main.add_effect(named(deck, "Box"), an.EffectType.FADE, an.EffectSubtype.NONE,
                                  an.EffectTriggerType.ON_CLICK)
        sounded.sound = deck.audios.add_audio(WAV)
        by_level = main.add_effect(text, an.EffectType.FLY, an.EffectSubtype.BOTTOM, an.EffectTriggerType.ON_CLICK)
        by_level.text_animation.build_type = an.BuildType.BY_LEVEL_PARAGRAPHS2
        named(deck, "Other").text_frame.text = "Left\rRight"
        background = main.add_effect(named(deck, "Other"), an.EffectType.APPEAR, an.EffectSubtype.NONE,
                                     an.EffectTriggerType.ON_CLICK)
        at_once = main.add_effect(named(deck, "Other"), an.EffectType.WIPE, an.EffectSubtype.LEFT,
                                  an.EffectTriggerType.WITH_PREVIOUS)
        at_once.text_animation.build_type = an.BuildType.ALL_PARAGRAPHS_AT_ONCE
        at_once.text_animation.effect_animate_background_shape = background
        main.add_effect(chart, an.EffectChartMajorGroupingType.BY_SERIES, 0, an.EffectType.WIPE,
                        an.EffectSubtype.LEFT, an.EffectTriggerType.ON_CLICK)

        def described(deck):
            main = deck.dudeze[0].timeline.main_sequence
            effects = list(main)
            background = [e.text_animation.effect_animate_background_shape for e in effects]
            return [(e.target_shape.name, e.type, e.timing.trigger_type, e.text_animation.build_type,
                     effects.index(b) if b is not None else None,
                     e.sound.binary_data if e.sound is not None else None) for e, b in zip(effects, background)]
        want = described(deck)
        stream, texts = saved_with_warnings(deck)
        self.assertEqual(texts, [])
        root = ET.fromstring(zipfile.ZipFile(stream).read(SLIDE))
        ids = {c.get("name"): c.get("id") for c in root.iter("{%s}cNvPr" % P)}
        builds = root.find("p:timing/p:bldLst", NS)
        self.assertEqual([(local(b), b.attrib) for b in builds], [
            ("bldP", {"spid": ids["Text"], "grpId": "1", "build": "p", "bldLvl": "2"}),
            ("bldP", {"spid": ids["Other"], "grpId": "1", "build": "allAtOnce", "animBg": "1"}),
            ("bldGraphic", {"spid": ids[chart.name], "grpId": "1"})])
        self.assertEqual(builds.find("p:bldGraphic/p:bldSub/a:bldChart", {**NS, "a": A}).get("bld"), "series")
        self.assertEqual([c.get("grpId") for c in root.iter("{%s}cTn" % P) if c.get("presetClass")],
                         [None, "1", "1", "1", "1", "1", "1", "1", "1"])
        target = root.find(".//p:subTnLst/p:audio/p:cMediaNode/p:tgtEl/p:sndTgt", NS)
        rels = zipfile.ZipFile(stream).read("ppt/slides/_rels/slide1.xml.rels").decode()
        self.assertIn('Id="%s"' % target.get("{%s}embed" % R), rels)
        stream.seek(0)
        again, texts = loaded_with_warnings(stream)
        self.assertEqual((described(again), texts), (want, []))
        # The effects built from the text's lead go with its build.
        lead = again.dudeze[0].timeline.main_sequence[1]
        lead.text_animation.build_type = an.BuildType.AS_ONE_OBJECT
        self.assertEqual([e.target_shape.name for e in again.dudeze[0].timeline.main_sequence],
                         ["Box", "Text", "Other", "Other", "Other", chart.name])
        del deck, again, shapes, main, text, chart, sounded, by_level, at_once, lead, background

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
    def test_libreoffice_opens_the_deck(self):
        deck = deck_with(CASES)
        first = deck.dudeze[0].timeline.main_sequence[0]
        first.sound = deck.audios.add_audio(WAV)
        first.text_animation.build_type = an.BuildType.BY_LEVEL_PARAGRAPHS1
        stream, _ = saved_with_warnings(deck)
        del deck, first
        self.assertEqual(office_support.words_of(stream.getvalue()), [["Behaviours", "here"]])


def set_bytes(deck):
    b = an.SetEffect()
    b.to = b"no package form"
    return b


class WhatStaysWarnedTest(velmora_support.LiveHandlesTestCase):
    # (case, its save's warning)
    SAVE_CASES = [(set_bytes, "animated values of a kind a package cannot hold are not written")]
    # (what, the element written, what a file holds instead, the load's warning)
    LOAD_CASES = [
        ("a path that is not one", motion, (rb'path="[^"]*"', b'path="M 0 0 Q 1 1"'),
         "motion paths that are not a path are not read"),
        ("a filter not known", filtered, (rb'filter="[^"]*"', b'filter="ripple(4)"'),
         "animation filters not known are not read"),
        ("an additive not known", rotation, (rb'additive="[^"]*"', b'additive="xor"'),
         "animation behaviour settings of a value not known are not read"),
    ]

    def test_what_a_save_cannot_write(self):
        for case, warning in self.SAVE_CASES:
            with self.subTest(case.__name__):
                deck = deck_with([case])
                self.assertEqual(saved_with_warnings(deck)[1], [warning])
                del deck

    def test_what_a_load_cannot_read(self):
        for what, case, (pattern, replacement), warning in self.LOAD_CASES:
            with self.subTest(what):
                deck = deck_with([case])
                changed = repackaged(deck, lambda parts: parts.update(
                    {SLIDE: re.sub(pattern, replacement, parts[SLIDE], count=1)}))
                again, texts = loaded_with_warnings(changed)
                self.assertEqual(texts, [warning])
                self.assertEqual(again.dudeze[0].timeline.main_sequence[0].behaviors.count, 1)
                del deck, again


if __name__ == "__main__":
    unittest.main()
