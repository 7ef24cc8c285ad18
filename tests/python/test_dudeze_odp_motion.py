"""Slide show transitions and animations of OpenDocument presentations: a page's transition (its drawing-page
style's smil:type, subtype and direction, speed and advance) and its main and interactive sequences of effects
(anim:par of LibreOffice's presets aimed at shapes and paragraphs by id, motion paths) read into the slide's
transition and timeline, written back as read while they hold, written in LibreOffice's form once changed, and
carried into a PPTX save."""
import io
import re
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

import fodp_support as fodp
import office_support
import test_dudeze_libreoffice_decks as lodecks
import velmora_support
from fodp_support import NS, custom_shape, glued, graphic_style, page, page_style, title
from test_dudeze_export_odp import FORMATS, saved_with_callback

DRAW, PRESENTATION, SMIL, ANIM = (NS[p] for p in ("draw", "presentation", "smil", "anim"))


def saved(deck, save_format):
    from velmora.dudeze import export
    out = io.BytesIO()
    deck.save(out, getattr(export.SaveFormat, save_format))
    return out.getvalue()


def content(data):
    if not data.startswith(b"PK"):  # a flat document
        return ET.fromstring(data)
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        return ET.fromstring(package.read("content.xml"))


def page_properties(root):
    """Each page's drawing-page properties (its style's attributes), in order."""
    styles = {s.get("{%s}name" % NS["style"]): s for s in root.iter("{%s}style" % NS["style"])}
    return [dict(styles[p.get("{%s}style-name" % DRAW)].find("{%s}drawing-page-properties" % NS["style"]).attrib)
            for p in root.iter("{%s}page" % DRAW)]


def timing_roots(root):
    """Each page's timing root (None: none), in order."""
    return [next((par for par in p.findall("{%s}par" % ANIM)
                  if par.get("{%s}node-type" % PRESENTATION) == "timing-root"), None)
            for p in root.iter("{%s}page" % DRAW)]


def effect_nodes(root):
    """The effects of a timing root: (node-type, preset-class, preset-id, the shape it aims at)."""
    found = []
    for par in root.iter("{%s}par" % ANIM):
        if par.get("{%s}preset-id" % PRESENTATION):
            targets = [e.get("{%s}targetElement" % SMIL) for e in par.iter() if e.get("{%s}targetElement" % SMIL)]
            found.append((par.get("{%s}node-type" % PRESENTATION), par.get("{%s}preset-class" % PRESENTATION),
                          par.get("{%s}preset-id" % PRESENTATION), targets[0] if targets else None))
    return found


def shape_ids(root):
    """{xml:id: the text of the shape written with it} of every shape of the document."""
    ids = {}
    for element in root.iter():
        shape_id = element.get("{http://www.w3.org/XML/1998/namespace}id")
        if shape_id and element.tag != "{%s}page" % DRAW:
            ids[shape_id] = "".join(element.itertext())
    return ids


def transitions_deck():
    """One page of each transition: (smil attributes, speed, advance) -> the page's style."""
    kinds = [('smil:type="barWipe" smil:subtype="topToBottom" smil:direction="reverse"', "fast", ""),
             ('smil:type="slideWipe" smil:subtype="fromTopLeft"', "slow",
              'presentation:transition-type="automatic" presentation:duration="PT2.5S"'),
             ('smil:type="barnDoorWipe" smil:subtype="horizontal" smil:direction="reverse"', None, ""),
             ('smil:type="pinWheelWipe" smil:subtype="fourBlade"', "medium", ""),
             ('smil:type="fade" smil:subtype="crossfade"', "slow", ""),
             ('smil:type="clockWipe" smil:subtype="clockwiseTwelve"', None, "")]
    automatic = "".join(page_style(name="dp%d" % (n + 1), properties="%s%s %s" % (
        'presentation:transition-speed="%s" ' % speed if speed else "", kind, advance))
        for n, (kind, speed, advance) in enumerate(kinds))
    return fodp.document([page(n + 1, title("Page %d" % (n + 1)), style="dp%d" % (n + 1)) for n in range(len(kinds))],
                         automatic)


class TransitionsTest(velmora_support.LiveHandlesTestCase):
    """A page's transition read into the model, kept as read and written in LibreOffice's form when changed."""

    def test_transitions_read_into_the_model(self):
        from velmora import dudeze
        how = dudeze.dudezehow
        kind, side, speed = how.TransitionType, how.TransitionSideDirectionType, how.TransitionSpeed
        # type, the value's settings, speed, advances after (ms; None: on click only)
        cases = [(kind.WIPE, {"direction": int(side.UP)}, speed.FAST, None),
                 (kind.COVER, {"direction": int(how.TransitionEightDirectionType.RIGHT_DOWN)}, speed.SLOW, 2500),
                 (kind.SPLIT, {"orientation": int(dudeze.Orientation.HORIZONTAL),
                               "direction": int(how.TransitionInOutDirectionType.IN)}, speed.MEDIUM, None),
                 (kind.WHEEL, {"spokes": 4}, speed.MEDIUM, None),
                 (kind.FADE, {"from_black": False}, speed.SLOW, None),
                 (kind.NONE, {}, speed.FAST, None)]  # a clock wipe the model has no type for
        with dudeze.Presentation(io.BytesIO(transitions_deck().encode())) as deck:
            for slide, (want, settings, pace, after) in zip(deck.dudeze, cases):
                with self.subTest(int(want)):
                    transition = slide.slide_show_transition
                    self.assertEqual(transition.type, int(want))
                    self.assertEqual(transition.speed, int(pace))
                    self.assertEqual(transition.advance_after, after is not None)
                    if after is not None:
                        self.assertEqual(transition.advance_after_time, after)
                    for name, value in settings.items():
                        self.assertEqual(getattr(transition.value, name), value, name)
                    del transition
            pptx = saved(deck, "PPTX")
            del slide, deck
        with zipfile.ZipFile(io.BytesIO(pptx)) as package:
            second = package.read("ppt/slides/slide2.xml").decode()
        self.assertRegex(second, r'<p:transition spd="slow" advTm="2500"><p:cover dir="rd"/></p:transition>')

    def test_kept_as_read_and_written_anew_once_changed(self):
        from velmora import dudeze
        how = dudeze.dudezehow
        source = transitions_deck()
        with dudeze.Presentation(io.BytesIO(source.encode())) as deck:
            # asked for, a page's transition is still as read
            self.assertEqual(len([s.slide_show_transition.type for s in deck.dudeze]), 6)
            once = saved(deck, "ODP")
            deck.dudeze[0].slide_show_transition.type = int(how.TransitionType.PUSH)
            deck.dudeze[0].slide_show_transition.value.direction = int(how.TransitionSideDirectionType.LEFT)
            deck.dudeze[5].slide_show_transition.type = int(how.TransitionType.CIRCLE)
            changed = saved(deck, "ODP")
            del deck
        original = page_properties(ET.fromstring(source))
        kept = page_properties(content(once))
        transition = re.compile(r"\{(%s|%s)\}" % (SMIL, PRESENTATION))
        for n, (a, b) in enumerate(zip(original, kept)):
            with self.subTest(page=n + 1):
                own = {k: v for k, v in a.items() if re.match(transition, k) and "display" not in k
                       and "background" not in k}
                self.assertEqual({k: b.get(k) for k in own}, own)
        first, sixth = (page_properties(content(changed))[n] for n in (0, 5))
        self.assertEqual((first.get("{%s}type" % SMIL), first.get("{%s}subtype" % SMIL),
                          first.get("{%s}transition-speed" % PRESENTATION)), ("pushWipe", "fromRight", "fast"))
        self.assertNotIn("{%s}direction" % SMIL, first)
        self.assertEqual((sixth.get("{%s}type" % SMIL), sixth.get("{%s}subtype" % SMIL)), ("ellipseWipe", "circle"))
        # the page's timing root holds the transition too, from the page's own id
        root = content(changed)
        pages = list(root.iter("{%s}page" % DRAW))
        filters = timing_roots(root)[0].findall("{%s}par/{%s}transitionFilter" % (ANIM, ANIM))
        self.assertEqual([(f.get("{%s}type" % SMIL), f.get("{%s}dur" % SMIL)) for f in filters], [("pushWipe", "1s")])
        self.assertEqual(timing_roots(root)[0].find("{%s}par" % ANIM).get("{%s}begin" % SMIL),
                         pages[0].get("{http://www.w3.org/XML/1998/namespace}id") + ".begin")
        with dudeze.Presentation(io.BytesIO(changed)) as back:
            self.assertEqual([s.slide_show_transition.type for s in back.dudeze][::5],
                             [int(how.TransitionType.PUSH), int(how.TransitionType.CIRCLE)])
            del back


class EffectsTest(velmora_support.LiveHandlesTestCase):
    """The main sequence of LibreOffice's deck of effects: appear, fade and fly in on click and with the previous
    one, spin and disappear."""

    def setUp(self):
        super().setUp()
        self.source = lodecks.DECKS["lo-motion"]()

    def test_effects_read_into_the_main_sequence(self):
        from velmora import dudeze
        an = dudeze.animation
        with dudeze.Presentation(io.BytesIO(self.source.encode())) as deck:
            read = [[(e.type, e.preset_class_type, e.timing.trigger_type, round(e.timing.duration, 3),
                      e.target_shape.text_frame.text) for e in slide.timeline.main_sequence] for slide in deck.dudeze]
            pptx = saved(deck, "PPTX")
            del deck
        entrance, emphasis, exit_ = (int(c) for c in (an.EffectPresetClassType.ENTRANCE,
                                                      an.EffectPresetClassType.EMPHASIS, an.EffectPresetClassType.EXIT))
        click, withal = int(an.EffectTriggerType.ON_CLICK), int(an.EffectTriggerType.WITH_PREVIOUS)
        self.assertEqual(read, [
            [(int(an.EffectType.APPEAR), entrance, click, 0.5, "Appears"),
             (int(an.EffectType.FADE), entrance, click, 0.6, "Fades"),
             (int(an.EffectType.FLY), entrance, withal, 0.5, "")],
            [],
            [(int(an.EffectType.SPIN), emphasis, click, 2.0, "Spins"),
             (int(an.EffectType.APPEAR), exit_, click, 0.5, "Leaves")],
            []])
        with zipfile.ZipFile(io.BytesIO(pptx)) as package:
            third = package.read("ppt/slides/slide3.xml").decode()
        self.assertEqual(re.findall(r'presetID="(\d+)" presetClass="(\w+)"', third), [("8", "emph"), ("1", "exit")])

    def test_timing_tree_kept_while_its_shapes_stay(self):
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(self.source.encode())) as deck:
            once = saved(deck, "ODP")
            del deck
        original, written = ET.fromstring(self.source), content(once)

        def named(root):
            """Each page's effects, their targets by the text of the shape they aim at."""
            ids = shape_ids(root)
            return [[e[:3] + (ids.get(e[3]),) for e in effect_nodes(r)] if r is not None else []
                    for r in timing_roots(root)]
        self.assertEqual(named(written), named(original))
        self.assertEqual([len(list(r.iter())) if r is not None else 0 for r in timing_roots(written)][::2],
                         [len(list(r.iter())) for r in timing_roots(original)[::2]])

    def test_a_removed_shapes_effects_leave_the_tree(self):
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(self.source.encode())) as deck:
            shapes = deck.dudeze[0].shapes
            shapes.remove(next(s for s in shapes if s.text_frame and s.text_frame.text == "Fades"))
            once = saved(deck, "ODP")
            del shapes, deck
        root = content(once)
        ids = shape_ids(root)
        first = [e[:3] + (ids.get(e[3]),) for e in effect_nodes(timing_roots(root)[0])]
        self.assertEqual(first, [("on-click", "entrance", "ooo-entrance-appear", "Appears"),
                                 ("with-previous", "entrance", "ooo-entrance-fly-in", "")])
        # the fly-in joins the first click's step as its own behaviours were read
        steps = timing_roots(root)[0].findall("{%s}seq/{%s}par" % (ANIM, ANIM))
        self.assertEqual(len(steps), 1)
        self.assertEqual(len(list(steps[0].iter("{%s}animate" % ANIM))), 2)
        with dudeze.Presentation(io.BytesIO(once)) as back:
            self.assertEqual(back.dudeze[0].timeline.main_sequence.count, 2)
            self.assertEqual(back.dudeze[2].timeline.main_sequence.count, 2)
            del back


class ModelWrittenTest(velmora_support.LiveHandlesTestCase):
    """A transition and effects set through the API are written in LibreOffice's form, unwarned, and read back."""

    def test_api_transition_and_effects_written_and_read_back(self):
        from velmora import dudeze
        an, how = dudeze.animation, dudeze.dudezehow
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        shapes = slide.shapes
        first = shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 100)
        second = shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 200, 10, 100, 100)
        slide.slide_show_transition.type = int(how.TransitionType.FADE)
        slide.slide_show_transition.value.from_black = True
        sequence = slide.timeline.main_sequence
        sequence.add_effect(first, an.EffectType.FADE, an.EffectSubtype.NONE, an.EffectTriggerType.ON_CLICK)
        sequence.add_effect(second, an.EffectType.SPIN, an.EffectSubtype.NONE, an.EffectTriggerType.AFTER_PREVIOUS)
        for name in FORMATS:
            with self.subTest(name):
                data, texts = saved_with_callback(deck, name)
                self.assertFalse([t for t in texts if "transition" in t or "animation" in t], texts)
                root = content(data)
                self.assertEqual([e[:3] for e in effect_nodes(timing_roots(root)[0])],
                                 [("on-click", "entrance", "ooo-entrance-fade-in"),
                                  ("after-previous", "emphasis", "ooo-emphasis-spin")])
                targets = [e[3] for e in effect_nodes(timing_roots(root)[0])]
                self.assertEqual(len(set(targets)), 2)
                self.assertLessEqual(set(targets), set(shape_ids(root)))
                properties = page_properties(root)[0]
                self.assertEqual((properties["{%s}type" % SMIL], properties["{%s}subtype" % SMIL],
                                  properties["{%s}fadeColor" % SMIL]), ("fade", "fadeOverColor", "#000000"))
                with dudeze.Presentation(io.BytesIO(data)) as back:
                    transition = back.dudeze[0].slide_show_transition
                    self.assertEqual((transition.type, transition.value.from_black),
                                     (int(how.TransitionType.FADE), True))
                    self.assertEqual([(e.type, e.timing.trigger_type) for e in back.dudeze[0].timeline.main_sequence],
                                     [(int(an.EffectType.FADE), int(an.EffectTriggerType.ON_CLICK)),
                                      (int(an.EffectType.SPIN), int(an.EffectTriggerType.AFTER_PREVIOUS))])
                    del transition, back
        del sequence, first, second, shapes, slide, deck


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeReadsBackTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice's re-save of velmora's ODP re-save of its deck of effects holds the transitions and timing
    trees its re-save of its own deck holds."""

    def test_libreoffice_reads_the_resave_as_its_own(self):
        import os
        from velmora import dudeze
        with tempfile.TemporaryDirectory() as folder:
            original, = office_support.convert(*fodp.sources_written({"lo-motion": lodecks.DECKS["lo-motion"]}, folder),
                                               to="odp", folder=folder)
            with open(original, "rb") as source, dudeze.Presentation(io.BytesIO(source.read())) as deck:
                again = os.path.join(folder, "again", "lo-motion.odp")
                os.makedirs(os.path.dirname(again))
                with open(again, "wb") as out:
                    out.write(saved(deck, "ODP"))
                del deck
            os.rename(original, os.path.join(folder, "original.odp"))
            theirs, ours = office_support.convert(os.path.join(folder, "original.odp"), again, to="odp",
                                                  folder=os.path.join(folder, "back"))
            with open(theirs, "rb") as a, open(ours, "rb") as b:
                theirs, ours = content(a.read()), content(b.read())

        def shown(root):
            """Each page's transition attributes and timing root, ids by the text of their shapes."""
            ids = shape_ids(root)
            pages = []
            for properties, timing in zip(page_properties(root), timing_roots(root)):
                own = sorted((k, v) for k, v in properties.items() if k.startswith("{%s}" % SMIL) or "transition" in k
                             or k.endswith("}duration"))
                tree = []
                for element in (timing.iter() if timing is not None else ()):
                    attributes = sorted((k, ids.get(v, "page") if k.endswith("targetElement") else
                                         re.sub(r"^[\w-]+\.begin$", "page.begin", v)) for k, v in element.attrib.items())
                    tree.append((element.tag, attributes))
                pages.append((own, tree))
            return pages
        for n, (a, b) in enumerate(zip(shown(theirs), shown(ours))):
            with self.subTest(page=n + 1):
                self.assertEqual(b, a)


def aimed_deck():
    """A shape that moves along a path, an effect on the second paragraph of another, and a shape a click on
    which shows a third, in LibreOffice's form."""
    automatic = page_style() + graphic_style("gr1", 'draw:fill="solid" draw:fill-color="#ff8000"')

    def shape(shape_id, kind, at, words, paragraphs=""):
        made = custom_shape(kind, at, "gr1", text=words)
        made = made.replace("<draw:enhanced", paragraphs + "<draw:enhanced", 1)
        return glued(made, shape_id) if shape_id else made

    def effect(klass, preset, inner):
        return ('<anim:par smil:begin="0s" smil:fill="hold" presentation:node-type="on-click" presentation:preset-class='
                '"%s" presentation:preset-id="%s">%s</anim:par>' % (klass, preset, inner))

    def group(begin, inner):
        return '<anim:par smil:begin="%s"><anim:par smil:begin="0s">%s</anim:par></anim:par>' % (begin, inner)
    shown = ('<anim:set smil:begin="0s" smil:dur="0.001s" smil:fill="hold" smil:targetElement="%s" '
             'smil:attributeName="visibility" smil:to="visible"/>')
    motion = ('<anim:animateMotion smil:dur="2s" smil:fill="hold" smil:targetElement="id1" smil:additive="sum" '
              'svg:path="M 0 0 L 0.25 0.125"/>')
    timing = ('<anim:par presentation:node-type="timing-root"><anim:seq presentation:node-type="main-sequence">'
              + group("indefinite", effect("motion-path", "ooo-motionpath-custom", motion))
              + group("indefinite", effect("entrance", "ooo-entrance-appear", shown % "id2"))
              + '</anim:seq><anim:seq smil:begin="id3.click" smil:end="id3.click" '
              'presentation:node-type="interactive-sequence">'
              + group("0s", effect("entrance", "ooo-entrance-appear", shown % "id4")) + '</anim:seq></anim:par>')
    body = (title("Aimed") + shape("id1", "ellipse", (2, 5, 4, 3), "Moves")
            + shape(None, "rectangle", (12, 5, 8, 4), "", '<text:p>First</text:p>'
                    '<text:p xml:id="id2" text:id="id2">Second</text:p>')
            + shape("id3", "rectangle", (2, 12, 4, 2), "Click") + shape("id4", "star5", (12, 12, 3, 3), "Shown")
            + timing)
    return fodp.document([page(1, body)], automatic)


def aims(deck):
    """The first slide's effects: (sequence's trigger text, type, class, duration, target text, paragraph, path)."""
    slide = deck.dudeze[0]
    found = []
    sequences = [(None, slide.timeline.main_sequence)] + [(s.trigger_shape.text_frame.text, s)
                                                          for s in slide.timeline.interactive_sequences]
    for trigger, sequence in sequences:
        for effect in sequence:
            shape = effect.target_shape
            paragraphs = list(shape.text_frame.paragraphs)
            paragraph = next((n for n, p in enumerate(paragraphs) if effect in sequence.get_effects_by_paragraph(p)),
                             None)
            path = [(c.command_type, [(round(p.x, 3), round(p.y, 3)) for p in c.points])
                    for b in effect.behaviors if hasattr(b, "path") and b.path is not None for c in b.path]
            found.append((trigger, effect.type, effect.preset_class_type, round(effect.timing.duration, 3),
                          shape.text_frame.text, paragraph, path))
    return found


class AimedEffectsTest(velmora_support.LiveHandlesTestCase):
    """A motion path, an effect on one paragraph and an interactive sequence read into the model, written from it
    once another effect changes, and carried into a PPTX save."""

    def expected(self):
        """What aims() gives of the deck, beside the durations."""
        from velmora.dudeze import animation as an
        cmd = an.MotionCommandPathType
        entrance = int(an.EffectPresetClassType.ENTRANCE)
        return [(None, int(an.EffectType.PATH_USER), int(an.EffectPresetClassType.PATH), "Moves", None,
                 [(int(cmd.MOVE_TO), [(0, 0)]), (int(cmd.LINE_TO), [(0.25, 0.125)]), (int(cmd.END), [])]),
                (None, int(an.EffectType.APPEAR), entrance, "First\rSecond", 1, []),
                ("Click", int(an.EffectType.APPEAR), entrance, "Shown", None, [])]

    def test_read_kept_and_written_once_another_changes(self):
        from velmora import dudeze
        source = aimed_deck()
        with dudeze.Presentation(io.BytesIO(source.encode())) as deck:
            got = aims(deck)
            self.assertEqual([g[:3] + g[4:] for g in got], self.expected())
            self.assertEqual(got[0][3], 2.0)
            once = saved(deck, "ODP")
            deck.dudeze[0].timeline.main_sequence[0].timing.duration = 3
            changed = saved(deck, "ODP")
            pptx = saved(deck, "PPTX")
            del deck
        self.assertEqual(len(list(timing_roots(content(once))[0].iter())), len(list(timing_roots(ET.fromstring(
            source))[0].iter())))
        root = content(changed)
        kinds = [(s.get("{%s}node-type" % PRESENTATION), s.get("{%s}begin" % SMIL))
                 for s in timing_roots(root)[0].findall("{%s}seq" % ANIM)]
        ids = shape_ids(root)
        self.assertEqual([(k, ids.get((b or "").replace(".click", ""), b)) for k, b in kinds],
                         [("main-sequence", None), ("interactive-sequence", "Click")])
        paths = [m.get("{%s}path" % NS["svg"]) for m in root.iter("{%s}animateMotion" % ANIM)]
        self.assertEqual(paths, ["M 0 0 L 0.25 0.125"])
        with dudeze.Presentation(io.BytesIO(changed)) as back:
            self.assertEqual(aims(back), [got[0][:3] + (3.0,) + got[0][4:], got[1], got[2]])
            del back
        with zipfile.ZipFile(io.BytesIO(pptx)) as package:
            first = package.read("ppt/slides/slide1.xml").decode()
        self.assertIn('presetClass="path"', first)
        self.assertIn('path="M 0 0 L 0.25 0.125', first)
        self.assertIn('<p:pRg st="1" end="1"/>', first)
        self.assertIn('nodeType="interactiveSeq"', first)

    def test_paths_of_other_commands_read_as_lines_and_curves(self):
        """LibreOffice's shorter forms (horizontal and vertical lines, quadratic and smooth curves, relative
        commands, numbers without separators) read as the lines and cubic curves they draw; an arc is kept only."""
        from velmora import dudeze
        from velmora.dudeze import animation as an
        cmd = an.MotionCommandPathType
        m, l, c, z, e = (int(k) for k in (cmd.MOVE_TO, cmd.LINE_TO, cmd.CURVE_TO, cmd.CLOSE_LOOP, cmd.END))
        cases = [  # (svg:path, the model's commands before the end, the PPTX save's path)
            ("m0 0h0.25v0.125", [(m, [(0, 0)]), (l, [(0.25, 0)]), (l, [(0.25, 0.125)])],
             "M 0 0 L 0.25 0 L 0.25 0.125 E"),
            ("M0 0L0.25-0.1 0.5 0Z", [(m, [(0, 0)]), (l, [(0.25, -0.1)]), (l, [(0.5, 0)]), (z, [])],
             "M 0 0 L 0.25 -0.1 L 0.5 0 Z E"),
            ("M 0 0 Q 0.3 0 0.3 0.3", [(m, [(0, 0)]), (c, [(0.2, 0), (0.3, 0.1), (0.3, 0.3)])],
             "M 0 0 C 0.2 0 0.3 0.1 0.3 0.3 E"),
            ("M 0 0 Q 0.15 0.15 0.3 0 T 0.6 0",
             [(m, [(0, 0)]), (c, [(0.1, 0.1), (0.2, 0.1), (0.3, 0)]), (c, [(0.4, -0.1), (0.5, -0.1), (0.6, 0)])],
             "M 0 0 C 0.1 0.1 0.2 0.1 0.3 0 C 0.4 -0.1 0.5 -0.1 0.6 0 E"),
            ("M 0 0 C 0 0.1 0.1 0.2 0.2 0.2 s 0.2 0 0.2 0.2",
             [(m, [(0, 0)]), (c, [(0, 0.1), (0.1, 0.2), (0.2, 0.2)]), (c, [(0.3, 0.2), (0.4, 0.2), (0.4, 0.4)])],
             "M 0 0 C 0 0.1 0.1 0.2 0.2 0.2 C 0.3 0.2 0.4 0.2 0.4 0.4 E"),
            ("m 0.1 0.1 l 0.1 0 z h 0.2", [(m, [(0.1, 0.1)]), (l, [(0.2, 0.1)]), (z, []), (l, [(0.3, 0.1)])],
             "M 0.1 0.1 L 0.2 0.1 Z L 0.3 0.1 E"),
            ("M 0 0 A 0.1 0.1 0 0 1 0.2 0", None, None),
            ("M 0 0 H", None, None),
        ]
        for path, commands, pptx_path in cases:
            with self.subTest(path=path):
                source = aimed_deck().replace('svg:path="M 0 0 L 0.25 0.125"', 'svg:path="%s"' % path)
                with dudeze.Presentation(io.BytesIO(source.encode())) as deck:
                    got = aims(deck)[0][-1]
                    once = saved(deck, "ODP")
                    pptx = saved(deck, "PPTX")
                    del deck
                self.assertEqual(got, commands + [(e, [])] if commands else [])
                self.assertEqual([m.get("{%s}path" % NS["svg"]) for m in content(once).iter("{%s}animateMotion" % ANIM)],
                                 [path])
                self.assertEqual(pptx_effects(pptx)[0][4] if commands else None, pptx_path)


def pptx_effects(data):
    """The first slide's effects: (sequence's node type, presetClass, presetID, paragraph, motion path)."""
    p = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        root = ET.fromstring(package.read("ppt/slides/slide1.xml"))
    found = []
    for sequence in root.iter(p + "seq"):
        kind = sequence.find(p + "cTn").get("nodeType")
        for node in sequence.iter(p + "cTn"):
            if node.get("presetClass"):
                ranges = [r.get("st") for r in node.iter(p + "pRg")]
                paths = [m.get("path") for m in node.iter(p + "animMotion")]
                found.append((kind, node.get("presetClass"), node.get("presetID"), ranges[0] if ranges else None,
                              paths[0] if paths else None))
    return found


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeAimedEffectsTest(velmora_support.LiveHandlesTestCase):
    """LibreOffice carries velmora's ODP save of the aimed effects, two changed, to PPTX as it carries the deck
    itself; velmora's own PPTX save holds the same effects."""

    def test_libreoffice_reads_the_changed_save_as_the_deck(self):
        import os
        from velmora import dudeze
        with tempfile.TemporaryDirectory() as folder:
            source, = fodp.sources_written({"aimed": aimed_deck}, folder)
            with dudeze.Presentation(io.BytesIO(aimed_deck().encode())) as deck:
                # both written from the model
                deck.dudeze[0].timeline.main_sequence[0].timing.duration = 3
                deck.dudeze[0].timeline.main_sequence[1].timing.trigger_delay_time = 0.25
                os.makedirs(os.path.join(folder, "ours"))
                with open(os.path.join(folder, "ours", "ours.odp"), "wb") as out:
                    out.write(saved(deck, "ODP"))
                pptx = saved(deck, "PPTX")
                del deck
            theirs, = office_support.convert(source, to="pptx", folder=folder)
            ours, = office_support.convert(os.path.join(folder, "ours", "ours.odp"), to="pptx",
                                           folder=os.path.join(folder, "back"))
            with open(theirs, "rb") as a, open(ours, "rb") as b:
                theirs, ours = pptx_effects(a.read()), pptx_effects(b.read())
        self.assertEqual(len(theirs), 3)
        self.assertEqual(ours, theirs)
        self.assertEqual(pptx_effects(pptx), theirs)


# The page transitions of the model's types: (smil:type, subtype, reverse).
SWEPT = ([("barWipe", side, reverse) for side in ("leftToRight", "topToBottom") for reverse in (False, True)] +
         [("pushWipe", side, False) for side in ("fromTop", "fromBottom", "fromLeft", "fromRight", "combHorizontal",
                                                 "combVertical")] +
         [("slideWipe", side, reverse) for reverse in (False, True) for side in (
             "fromTop", "fromBottom", "fromLeft", "fromRight", "fromTopLeft", "fromTopRight", "fromBottomLeft",
             "fromBottomRight")] +
         [(kind, sub, False) for kind, subs in (("blindsWipe", "vertical horizontal"), ("checkerBoardWipe", "down across"),
                                                ("randomBarWipe", "vertical horizontal"))
          for sub in subs.split()] +
         [("barnDoorWipe", sub, reverse) for sub in ("vertical", "horizontal") for reverse in (False, True)] +
         [("pinWheelWipe", sub, False) for sub in ("oneBlade", "twoBladeVertical", "threeBlade", "fourBlade",
                                                   "eightBlade")] +
         [(kind, sub, False) for kind, sub in (
             ("fade", "crossfade"), ("fade", "fadeOverColor"), ("irisWipe", "diamond"), ("ellipseWipe", "circle"),
             ("fourBoxWipe", "cornersOut"), ("fanWipe", "centerTop"), ("dissolve", "default"), ("random", "default"),
             ("zoom", "rotateIn"), ("barWipe", "fadeOverColor"))])
# LibreOffice's other forms of the model's types (reversed, of other subtypes): read as the type LibreOffice
# writes in PPTX, kept as read in an ODP save.
READ_ONLY = ([("pushWipe", side, True) for side in ("fromTop", "fromBottom", "fromLeft", "fromRight", "combHorizontal",
                                                    "combVertical")] +
             [("pinWheelWipe", sub, True) for sub in ("oneBlade", "twoBladeVertical", "threeBlade", "fourBlade",
                                                      "eightBlade")] +
             [("irisWipe", "diamond", True), ("ellipseWipe", "circle", True), ("fourBoxWipe", "cornersOut", True),
              ("fanWipe", "centerTop", True)] +
             [("ellipseWipe", sub, reverse) for sub in ("horizontal", "vertical") for reverse in (False, True)] +
             [("fourBoxWipe", "cornersIn", reverse) for reverse in (False, True)] +
             # a zoom as LibreOffice's box (it reads a PPTX zoom back as a zoom of no subtype, of either way)
             [("irisWipe", "rectangle", reverse) for reverse in (False, True)])
# The older presentation:transition-style values a page without smil:type may hold: those LibreOffice reads as a
# transition velmora reads, and those kept only.
OLDER_STYLES = ["fade-from-left", "fade-from-bottom", "stretch-from-right", "move-from-top", "move-from-lowerright",
                "uncover-to-left", "uncover-to-upperright", "fade-to-center", "fade-from-center", "vertical-stripes",
                "clockwise", "open-vertical", "close-horizontal", "roll-from-bottom", "horizontal-lines", "dissolve",
                "random", "vertical-checkerboard"]
KEPT_OLDER_STYLES = ["none", "fade-from-upperleft", "counterclockwise", "wavyline-from-left", "spiralin-right", "melt"]
# What a transition element holds unless it says otherwise.
ELEMENT_DEFAULTS = {"wheel": {"spokes": "4"}}


def swept_deck(rows=SWEPT):
    automatic = "".join(page_style(name="dp%d" % (n + 1), properties='smil:type="%s"%s%s' % (
        kind, ' smil:subtype="%s"' % sub if sub else "", ' smil:direction="reverse"' if reverse else ""))
        for n, (kind, sub, reverse) in enumerate(rows))
    return fodp.document([page(n + 1, title("Page %d" % (n + 1)), style="dp%d" % (n + 1)) for n in range(len(rows))],
                         automatic)


def pptx_transitions(data):
    """Each slide's transition element (the older form where a newer one is offered), as (name, attributes)."""
    p = "{http://schemas.openxmlformats.org/presentationml/2006/main}"
    found = []
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        for n in range(1, len([m for m in package.namelist() if re.match(r"ppt/slides/slide\d+\.xml$", m)]) + 1):
            root = ET.fromstring(package.read("ppt/slides/slide%d.xml" % n))
            transitions = [t for t in root.iter(p + "transition")]
            kinds = [(k.tag.split("}")[1], dict(k.attrib)) for k in transitions[-1]] if transitions else []
            for name, attributes in kinds:
                if attributes.get("thruBlk") in ("1", "true"):
                    attributes["thruBlk"] = "1"
                for key, value in ELEMENT_DEFAULTS.get(name, {}).items():
                    attributes.setdefault(key, value)
            found.append(kinds)
    return found


def page_transitions(root):
    """Each page's smil: transition attributes."""
    return [sorted((k.split("}")[1], v) for k, v in props.items() if k.startswith("{%s}" % SMIL))
            for props in page_properties(root)]


@unittest.skipUnless(office_support.OFFICE, office_support.WHY)
class LibreOfficeTransitionTypesTest(velmora_support.LiveHandlesTestCase):
    """Each transition velmora maps, as LibreOffice carries it from ODP to PPTX and back."""

    def test_transitions_mapped_as_libreoffice_maps_them(self):
        import os
        from velmora import dudeze
        how = dudeze.dudezehow
        corners = [how.TransitionCornerDirectionType.LEFT_UP, how.TransitionCornerDirectionType.RIGHT_UP,
                   how.TransitionCornerDirectionType.LEFT_DOWN, how.TransitionCornerDirectionType.RIGHT_DOWN]
        with tempfile.TemporaryDirectory() as folder:
            source, = fodp.sources_written({"swept": swept_deck}, folder)
            with dudeze.Presentation(io.BytesIO(swept_deck().encode())) as deck:
                ours = pptx_transitions(saved(deck, "PPTX"))
                # strips, which no page transition reads into, set on pages of their own
                for corner in corners:
                    slide = deck.dudeze.add_empty_slide(deck.dudeze[0].layout_slide)
                    slide.slide_show_transition.type = int(how.TransitionType.STRIPS)
                    slide.slide_show_transition.value.direction = int(corner)
                    del slide
                pptx = saved(deck, "PPTX")
                del deck
            with dudeze.Presentation(io.BytesIO(pptx)) as deck:
                our_pages = page_transitions(content(saved(deck, "ODP")))
                del deck
            os.makedirs(os.path.join(folder, "ours"))
            with open(os.path.join(folder, "ours", "ours.pptx"), "wb") as out:
                out.write(pptx)
            theirs, = office_support.convert(source, to="pptx", folder=folder)
            with open(theirs, "rb") as data:
                theirs = pptx_transitions(data.read())
            their_pages, = office_support.convert(os.path.join(folder, "ours", "ours.pptx"), to="odp", folder=folder)
            with open(their_pages, "rb") as data:
                their_pages = page_transitions(content(data.read()))
        self.assertEqual(len(theirs), len(SWEPT))
        for row, a, b in zip(SWEPT, theirs, ours):
            with self.subTest(to="pptx", page=row):
                self.assertEqual(b, a)
        self.assertEqual(len(their_pages), len(SWEPT) + len(corners))
        for n, (a, b) in enumerate(zip(their_pages, our_pages)):
            row = (SWEPT + corners)[n]
            if row in [(kind, side, reverse) for kind in ("pushWipe", "slideWipe") for side in ("fromLeft", "fromRight")
                       for reverse in (False, True)]:
                # LibreOffice reads a push, cover or pull to the left or right back as the other side's, unlike the
                # up and down and corner ones it writes
                a = [(k, {"fromLeft": "fromRight", "fromRight": "fromLeft"}.get(v, v)) for k, v in a]
            with self.subTest(to="odp", page=row):
                self.assertEqual(b, a)

    def test_other_forms_read_as_libreoffice_maps_them(self):
        from velmora import dudeze
        with tempfile.TemporaryDirectory() as folder:
            source, = fodp.sources_written({"other": lambda: swept_deck(READ_ONLY)}, folder)
            with dudeze.Presentation(io.BytesIO(swept_deck(READ_ONLY).encode())) as deck:
                ours, again = pptx_transitions(saved(deck, "PPTX")), page_transitions(content(saved(deck, "ODP")))
                del deck
            theirs, = office_support.convert(source, to="pptx", folder=folder)
            with open(theirs, "rb") as data:
                theirs = pptx_transitions(data.read())
        self.assertEqual(len(theirs), len(READ_ONLY))
        for row, a, b, kept in zip(READ_ONLY, theirs, ours, again):
            with self.subTest(page=row):
                self.assertEqual((b, kept), (a, sorted([("direction", "reverse")] * row[2] + [
                    ("subtype", row[1]), ("type", row[0])])))

    def test_older_transition_styles_read_as_libreoffice_reads_them(self):
        from velmora import dudeze
        styles = OLDER_STYLES + KEPT_OLDER_STYLES

        def older_deck():
            automatic = "".join(page_style(name="dp%d" % (n + 1), properties='presentation:transition-style="%s"' % style)
                                for n, style in enumerate(styles))
            return fodp.document([page(n + 1, title(style), style="dp%d" % (n + 1)) for n, style in enumerate(styles)],
                                 automatic)
        with tempfile.TemporaryDirectory() as folder:
            source, = fodp.sources_written({"older": older_deck}, folder)
            with dudeze.Presentation(io.BytesIO(older_deck().encode())) as deck:
                ours = pptx_transitions(saved(deck, "PPTX"))
                again = [props.get("{%s}transition-style" % PRESENTATION) for props in page_properties(content(
                    saved(deck, "ODP")))]
                del deck
            theirs, = office_support.convert(source, to="pptx", folder=folder)
            with open(theirs, "rb") as data:
                theirs = pptx_transitions(data.read())
        self.assertEqual(again, styles)
        self.assertEqual(len(theirs), len(styles))
        for style, a, b in zip(styles, theirs, ours):
            with self.subTest(style=style):
                self.assertEqual(b, a if style in OLDER_STYLES else [])

    def test_libreoffices_zoom_of_no_subtype_read_as_a_zoom(self):
        from velmora import dudeze
        with dudeze.Presentation(io.BytesIO(swept_deck([("zoom", "", False)]).encode())) as deck:
            transition = deck.dudeze[0].slide_show_transition
            read = (transition.type, transition.value.direction)
            del transition
            pptx, again = pptx_transitions(saved(deck, "PPTX")), page_transitions(content(saved(deck, "ODP")))
            del deck
        how = dudeze.dudezehow
        self.assertEqual((read, pptx, again), ((int(how.TransitionType.ZOOM), int(how.TransitionInOutDirectionType.OUT)),
                                               [[("zoom", {"dir": "out"})]], [[("type", "zoom")]]))


if __name__ == "__main__":
    unittest.main()
