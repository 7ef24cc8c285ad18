"""A slide's animations saved as PPTX: the main sequence's click groups and
effects and the interactive sequences are written as time nodes
(pptx_animation_tables.py), load back with the same effects and timing, and
what cannot be written or read is dropped with a warning. A chart's frame
keeps its id in the part for the effects and connectors that name it."""
import io
import re
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from pptx_animation_tables import (INTERACTIVE_EFFECTS, MAIN_EFFECTS, MAIN_GROUPS, MAIN_NODES, NODE_ATTRIBUTES, NS, A,
                                   P, an)
from pptx_graphics_support import repackaged, saved
from test_dudeze_warnings import received, recorder
from velmora import dudeze

SLIDE = "ppt/slides/slide1.xml"
TIMING_FIELDS = ("duration", "trigger_delay_time", "accelerate", "decelerate", "repeat_count", "auto_reverse",
                 "restart", "repeat_until_end_slide", "repeat_until_next_click", "repeat_duration", "speed")


def deck():
    p = dudeze.Presentation()
    slide = p.dudeze[0]
    shapes = slide.shapes
    shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50).name = "Box"
    shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 200, 10, 100, 50).name = "Oval"
    text = shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 200, 300, 100)
    text.name = "Text"
    text.text_frame.text = "First\rSecond"
    timeline = slide.timeline
    fill(p, timeline.main_sequence, MAIN_EFFECTS)
    fill(p, timeline.interactive_sequences.add(named(slide, "Oval")), INTERACTIVE_EFFECTS)
    return p


def named(slide, name):
    return next(s for s in slide.shapes if s.name == name)


def fill(p, sequence, rows):
    slide = p.dudeze[0]
    for name, paragraph, kind, subtype, trigger, timing, exit in rows:
        shape = named(slide, name)
        target = shape if paragraph is None else shape.text_frame.paragraphs[paragraph]
        effect = sequence.add_effect(target, kind, subtype, trigger)
        for field, value in timing.items():
            setattr(effect.timing, field, value)
        if exit:
            effect.preset_class_type = an.EffectPresetClassType.EXIT


def described(sequence):
    """Each effect's target, type, subtype, class, trigger and timing."""
    by_paragraph = {}
    for effect in sequence:
        shape = effect.target_shape
        if shape.name == "Text":
            for index, paragraph in enumerate(shape.text_frame.paragraphs):
                for found in sequence.get_effects_by_paragraph(paragraph):
                    by_paragraph.setdefault(index, []).append(found)
    rows = []
    for effect in sequence:
        paragraph = next((i for i, found in by_paragraph.items() if effect in found), None)
        rows.append((effect.target_shape.name, paragraph, effect.type, effect.subtype, effect.preset_class_type,
                     effect.timing.trigger_type, tuple(getattr(effect.timing, f) for f in TIMING_FIELDS)))
    return rows


def timeline_of(p):
    timeline = p.dudeze[0].timeline
    return described(timeline.main_sequence), [
        (s.trigger_shape.name, described(s)) for s in timeline.interactive_sequences]


def package_parts(p):
    with zipfile.ZipFile(saved(p)) as package:
        return {name: package.read(name) for name in package.namelist()}


def loaded_with_warnings(stream):
    options = dudeze.LoadOptions()
    callback = recorder()
    options.warning_callback = callback
    p = dudeze.Presentation(stream, options)
    texts = [text for _, text in received(callback)]
    del callback, options
    return p, texts


class TimingXmlTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.deck = deck()
        self.root = ET.fromstring(package_parts(self.deck)[SLIDE])
        self.ids = {c.get("name"): c.get("id") for c in self.root.iter("{%s}cNvPr" % NS["p"])}

    def tearDown(self):
        del self.deck

    def test_main_sequence_nodes(self):
        root = self.root.find("p:timing/p:tnLst/p:par/p:cTn", NS)
        self.assertEqual((root.get("nodeType"), root.get("dur"), root.get("restart")), ("tmRoot", "indefinite", "never"))
        main, interactive = root.findall("p:childTnLst/p:seq", NS)
        self.assertEqual((main.get("concurrent"), main.get("nextAc")), ("1", "seek"))
        self.assertEqual(main.find("p:cTn", NS).get("nodeType"), "mainSeq")
        groups = main.findall("p:cTn/p:childTnLst/p:par", NS)
        self.assertEqual([g.find("p:cTn/p:stCondLst/p:cond", NS).get("delay") for g in groups], ["indefinite"] * 3)
        self.assertEqual([[s.find("p:cTn/p:stCondLst/p:cond", NS).get("delay")
                           for s in g.findall("p:cTn/p:childTnLst/p:par", NS)] for g in groups], MAIN_GROUPS)
        nodes = main.findall("p:cTn/p:childTnLst/p:par/p:cTn/p:childTnLst/p:par/p:cTn/p:childTnLst/p:par/p:cTn", NS)
        self.assertEqual([(n.get("presetID"), n.get("presetClass"),
                           None if n.get("presetClass") == "emph" else n.get("presetSubtype"), n.get("nodeType"),
                           n.get("dur"), n.find("p:stCondLst/p:cond", NS).get("delay")) for n in nodes], MAIN_NODES)
        for index, attributes in NODE_ATTRIBUTES:
            with self.subTest(node=index):
                self.assertEqual({k: nodes[index].get(k) for k in attributes}, attributes)
        self.assertIsNotNone(nodes[4].find("p:endCondLst/p:cond[@evt='onNext']", NS))
        targets = [n.find(".//p:spTgt", NS) for n in nodes]
        self.assertEqual([t.get("spid") for t in targets],
                         [self.ids[name] for name, *_ in MAIN_EFFECTS])
        self.assertEqual(targets[4].find("p:txEl/p:pRg", NS).attrib, {"st": "1", "end": "1"})
        shown = [n.find("p:childTnLst/p:set/p:to/p:strVal", NS).get("val") for n in nodes]
        self.assertEqual(shown, ["visible"] * 5 + ["hidden"])
        self.assertEqual([a.text for a in nodes[0].iter("{%s}attrName" % NS["p"])], ["style.visibility"])
        ids = [c.get("id") for c in self.root.iter("{%s}cTn" % NS["p"])]
        self.assertEqual(len(ids), len(set(ids)))

    def test_interactive_sequence_nodes(self):
        seq = self.root.findall("p:timing/p:tnLst/p:par/p:cTn/p:childTnLst/p:seq", NS)[1]
        common = seq.find("p:cTn", NS)
        self.assertEqual(common.get("nodeType"), "interactiveSeq")
        condition = common.find("p:stCondLst/p:cond", NS)
        self.assertEqual((condition.get("evt"), condition.find("p:tgtEl/p:spTgt", NS).get("spid")),
                         ("onClick", self.ids["Oval"]))
        after = seq.find("p:nextCondLst/p:cond", NS)
        self.assertEqual((after.get("evt"), after.find("p:tgtEl/p:spTgt", NS).get("spid")), ("onClick", self.ids["Oval"]))
        nodes = common.findall("p:childTnLst/p:par/p:cTn/p:childTnLst/p:par/p:cTn/p:childTnLst/p:par/p:cTn", NS)
        self.assertEqual([(n.get("presetID"), n.get("presetSubtype"), n.get("nodeType")) for n in nodes],
                         [("1", "0", "clickEffect"), ("16", "5", "withEffect")])


class TimingRoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_effects_load_back(self):
        p = deck()
        again, texts = loaded_with_warnings(saved(p))
        self.assertEqual(len(timeline_of(again)[0]), len(MAIN_EFFECTS))
        self.assertEqual(timeline_of(again), timeline_of(p))
        self.assertEqual(texts, [])
        del p, again

    def test_a_slide_without_effects_has_no_timing(self):
        p = dudeze.Presentation()
        self.assertNotIn(b"p:timing", package_parts(p)[SLIDE])
        del p


def saved_with_warnings(p):
    options = dudeze.export.PptxOptions()
    callback = recorder()
    options.warning_callback = callback
    stream = io.BytesIO()
    p.save(stream, dudeze.export.SaveFormat.PPTX, options)
    texts = [text for _, text in received(callback)]
    del callback, options
    stream.seek(0)
    return stream, texts


def chart_timing(slide_xml):
    """The slide's timing, the chart's id in the part (each target's) made a name."""
    frame = ET.fromstring(slide_xml).find(".//p:graphicFrame/p:nvGraphicFramePr/p:cNvPr", NS).get("id")
    timing = re.search(rb"<p:timing>.*</p:timing>", slide_xml, re.S).group(0)
    assert set(re.findall(rb'spid="(\d+)"', timing)) == {frame.encode()}, "a target other than the chart"
    return re.sub(rb'spid="\d+"', b'spid="chart"', timing)


class ChartTargetTest(velmora_support.LiveHandlesTestCase):
    def test_parts_of_a_chart(self):
        p = dudeze.Presentation()
        chart = p.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 300, 200)
        main = p.dudeze[0].timeline.main_sequence
        major, minor = an.EffectChartMajorGroupingType, an.EffectChartMinorGroupingType
        main.add_effect(chart, an.EffectType.FADE, an.EffectSubtype.NONE, an.EffectTriggerType.ON_CLICK)
        main.add_effect(chart, major.BY_CATEGORY, 2, an.EffectType.WIPE, an.EffectSubtype.LEFT,
                        an.EffectTriggerType.ON_CLICK)
        main.add_effect(chart, major.BY_SERIES, 1, an.EffectType.WIPE, an.EffectSubtype.LEFT,
                        an.EffectTriggerType.WITH_PREVIOUS)
        main.add_effect(chart, minor.BY_ELEMENT_IN_SERIES, 1, 0, an.EffectType.APPEAR, an.EffectSubtype.NONE,
                        an.EffectTriggerType.AFTER_PREVIOUS)
        first = package_parts(p)[SLIDE]
        targets = [t.find("p:graphicEl/a:chart", {**NS, "a": A}) for t in ET.fromstring(first).iter("{%s}spTgt" % P)
]
        self.assertEqual([None if t is None else (t.get("bldStep"), t.get("seriesIdx"), t.get("categoryIdx"))
                          for t in targets],
                         [None, ("category", "-1", "2"), ("series", "1", "-1"), ("ptInSeries", "1", "0")])
        again = dudeze.Presentation(saved(p))
        self.assertEqual(again.dudeze[0].timeline.main_sequence.count, 4)
        self.assertEqual(chart_timing(package_parts(again)[SLIDE]), chart_timing(first))
        del p, again, chart, main


    def test_a_connector_to_a_chart_keeps_its_end(self):
        p = dudeze.Presentation()
        shapes = p.dudeze[0].shapes
        chart = shapes.add_chart(dudeze.charts.ChartType.PIE, 0, 0, 200, 200)
        chart.name = "Pie"
        link = shapes.add_connector(dudeze.ShapeType.STRAIGHT_CONNECTOR1, 200, 100, 100, 0)
        link.end_shape_connected_to, link.end_shape_connection_site_index = chart, 1
        again = dudeze.Presentation(saved(p))
        back = [s for s in again.dudeze[0].shapes if s is not None][-1]
        self.assertEqual((back.end_shape_connected_to.name, back.end_shape_connection_site_index), ("Pie", 1))
        del p, again, shapes, chart, link, back


class DroppedEffectsTest(velmora_support.LiveHandlesTestCase):
    def test_the_deck_saves_without_a_word(self):
        p = deck()
        self.assertEqual(saved_with_warnings(p)[1], [])
        del p

    def test_an_effect_of_a_missing_shape_is_dropped_on_load(self):
        p = deck()
        ids = {c.get("name"): c.get("id").encode()
               for c in ET.fromstring(package_parts(p)[SLIDE]).iter("{%s}cNvPr" % NS["p"])}
        box, trigger = b'<p:spTgt spid="%s"/>' % ids["Box"], b'evt="onClick" delay="0"><p:tgtEl><p:spTgt spid="%s"/>'
        # (what, text replaced, by, targets of the main sequence, triggers of the interactive sequences)
        cases = [("target", box, b'<p:spTgt spid="999"/>', ["Oval", "Oval", "Text"], ["Oval"]),
                 ("not a number", box, b'<p:spTgt spid="x"/>', ["Oval", "Oval", "Text"], ["Oval"]),
                 ("trigger", trigger % ids["Oval"], trigger % b"999", [row[0] for row in MAIN_EFFECTS], [])]
        for what, old, new, main, interactive in cases:
            with self.subTest(what):
                changed = repackaged(p, lambda parts: parts.update({SLIDE: parts[SLIDE].replace(old, new)}))
                again, texts = loaded_with_warnings(changed)
                self.assertIn("animation effects of a shape not on their slide dropped", texts)
                sequence, sequences = timeline_of(again)
                self.assertEqual(([row[0] for row in sequence], [name for name, _ in sequences]), (main, interactive))
                del again
        del p


if __name__ == "__main__":
    unittest.main()
