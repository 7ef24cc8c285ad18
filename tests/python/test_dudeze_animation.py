"""A slide's animation: the member tables and binding orders of the
animation types, the timeline's sequences and their effects (added,
reordered, removed, and gone with their shape), timing values and their
edges, behaviours, the behaviour factory's concrete results, behaviour
properties, motion paths, text built by paragraph level, and save and load."""
import io
import unittest

import velmora_support

standin = velmora_support.standin()  # journals the hosts' binding from here on

from animation_tables import ASSEMBLY, BEHAVIORS, CONSTRUCTIBLE, NS, TYPES  # noqa: E402
from dudeze_generic_support import same_object_as  # noqa: E402
from velmora import dudeze  # noqa: E402
from velmora.mirotal import PointF  # noqa: E402

an = dudeze.animation
ET, ES, TT, BT = an.EffectType, an.EffectSubtype, an.EffectTriggerType, an.BuildType


def bound(shim):
    return [e[3] for e in standin.journal() if e[:3] == ["coreclr_create_delegate", ASSEMBLY, shim]]


def animation_type(name):
    return getattr(an, name)


def members_of(t):
    """The type's own methods and properties, each in table order."""
    own = vars(t)
    methods = [k for k, v in own.items()
               if type(v).__name__ in ("method_descriptor", "staticmethod") and not k.startswith("__")]
    properties = [k for k, v in own.items() if type(v).__name__ == "getset_descriptor" and not k.startswith("__")]
    return methods, properties


def triggers(sequence):
    return [TT(e.timing.trigger_type).name for e in sequence]


class Deck(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def setUp(self):
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.shapes = self.slide.shapes
        self.box = self.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50)
        self.other = self.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 200, 10, 100, 50)
        self.timeline = self.slide.timeline
        self.main = self.timeline.main_sequence

    def tearDown(self):
        del self.main, self.timeline, self.box, self.other, self.shapes, self.slide, self.deck

    def fade(self, target=None, trigger=TT.ON_CLICK, sequence=None):
        return (sequence or self.main).add_effect(target or self.box, ET.FADE, ES.NONE, trigger)

    def text_box(self, depths):
        """The box with one paragraph per depth."""
        self.box.text_frame.text = "\r".join("p%d" % i for i in range(len(depths)))
        paragraphs = list(self.box.text_frame.paragraphs)
        for paragraph, depth in zip(paragraphs, depths):
            paragraph.paragraph_format.depth = depth
        return paragraphs


class StructureTest(Deck):
    """Member tables in order and each host's delegates in binding order."""

    def instances(self):
        """One object of every type of the tables, the interfaces as views of their classes."""
        effect = self.fade()
        factory = an.BehaviorFactory()
        motion = factory.create_motion_effect()
        path = an.MotionPath()
        objects = {
            "AnimationTimeLine": self.timeline, "Sequence": self.main,
            "SequenceCollection": self.timeline.interactive_sequences, "Effect": effect, "Timing": effect.timing,
            "TextAnimation": an.TextAnimation(), "TextAnimationCollection": an.TextAnimationCollection(),
            "Behavior": motion, "BehaviorCollection": effect.behaviors, "BehaviorFactory": factory,
            "BehaviorPropertyCollection": motion.properties, "ColorOffset": an.ColorOffset(), "MotionPath": path,
            "MotionCmdPath": path.add(an.MotionCommandPathType.MOVE_TO, [PointF(1, 2)],
                                      an.MotionPathPointsType.AUTO, False),
            "Point": an.Point(), "PointCollection": an.PointCollection(),
            "BehaviorProperty": an.BehaviorProperty.get_or_create_by_value("ppt_x"),
        }
        for cls, _, _, _, _, _ in BEHAVIORS:
            objects[cls] = getattr(factory, "create_%s_effect" % cls[:-len("Effect")].lower())()
        objects["Behavior"] = same_object_as(an.Behavior, motion)
        for name in TYPES:
            if name.startswith("I") and name not in objects:
                objects[name] = same_object_as(animation_type(name), objects[name[1:]])
        return objects

    def test_member_tables(self):
        for name, (_, methods, properties, _) in TYPES.items():
            with self.subTest(name):
                self.assertEqual(members_of(animation_type(name)), (methods, properties))

    def test_binding_orders(self):
        objects = self.instances()
        for name, (shim, _, _, binding) in TYPES.items():
            with self.subTest(name):
                self.assertEqual(type(objects[name]).__name__, name)
                self.assertEqual(bound(NS + shim), binding)
        del objects

    def test_root_timeline_interface(self):
        view = same_object_as(dudeze.IAnimationTimeLine, self.timeline)
        self.assertEqual(members_of(dudeze.IAnimationTimeLine)[1],
                         ["interactive_sequences", "main_sequence", "text_animation_collection"])
        self.assertEqual(bound("WrpNs_Velmora.WrpNs_Dudeze.WrpCs_IAnimati_2E8FB32D"),
                         ["get_InteractiveSequences", "get_MainSequence", "get_TextAnimationCollection"])
        self.fade()
        self.assertEqual(view.main_sequence.count, 1)
        del view

    def test_interfaces_reach_the_same_objects(self):
        sequence = same_object_as(an.ISequence, self.main)
        effect = sequence.add_effect(self.box, ET.FLY, ES.LEFT, TT.ON_CLICK)
        self.assertIs(type(effect), an.Effect)
        self.assertEqual((self.main.count, sequence.count, sequence[0].type), (1, 1, ET.FLY))
        view = same_object_as(an.IEffect, effect)
        view.timing.duration = 3.0
        self.assertEqual(self.main[0].timing.duration, 3.0)
        behaviors = same_object_as(an.IBehaviorCollection, effect.behaviors)
        behaviors.add(an.SetEffect())
        self.assertEqual([type(b) for b in self.main[0].behaviors], [an.SetEffect])
        collection = same_object_as(an.ISequenceCollection, self.timeline.interactive_sequences)
        self.assertEqual(collection.add(self.other).trigger_shape.name, self.other.name)
        self.assertEqual(self.timeline.interactive_sequences.count, 1)
        del sequence, effect, view, behaviors, collection

    def test_behavior_classes_derive_from_behavior(self):
        for cls, iface, _, _, _, _ in BEHAVIORS:
            with self.subTest(cls):
                self.assertIs(animation_type(cls).__base__, an.Behavior)
                self.assertIs(animation_type(iface).__base__, object)
                self.assertIn(animation_type(iface), animation_type(cls)._implicit_interfaces)

    def test_constructors(self):
        for name in CONSTRUCTIBLE:
            with self.subTest(name):
                t = animation_type(name)
                self.assertIs(type(t()), t)
                with self.assertRaises(TypeError):
                    t(1)
        point = an.Point(1.5, None, "$x")
        self.assertEqual((point.time, point.value, point.formula), (1.5, None, "$x"))
        for name in ("AnimationTimeLine", "Sequence", "SequenceCollection", "Effect", "Timing", "Behavior",
                     "BehaviorCollection", "ITextAnimationCollection", "IBehaviorFactory", "MotionCmdPath"):
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    animation_type(name)()
                self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_results_are_the_classes(self):
        effect = self.fade()
        for value, cls in [(self.timeline, an.AnimationTimeLine), (self.main, an.Sequence),
                           (self.timeline.interactive_sequences, an.SequenceCollection),
                           (self.timeline.text_animation_collection, an.TextAnimationCollection),
                           (effect, an.Effect), (self.main[0], an.Effect), (effect.sequence, an.Sequence),
                           (effect.timing, an.Timing), (effect.behaviors, an.BehaviorCollection),
                           (effect.text_animation, an.TextAnimation),
                           (an.TextAnimationCollection().add(), an.TextAnimation)]:
            with self.subTest(cls.__name__):
                self.assertIs(type(value), cls)


class SequenceTest(Deck):
    """Effects added, indexed, found, reordered and removed."""

    def test_add_effect_forms(self):
        paragraph = self.text_box([0])[0]
        cases = [
            ((self.box, ET.FLY, ES.LEFT, TT.AFTER_PREVIOUS), {}, self.box, None),
            ((paragraph, ET.FLY, ES.LEFT, TT.AFTER_PREVIOUS), {}, self.box, paragraph),
            ((), dict(shape=self.other, effect_type=ET.FLY, subtype=ES.LEFT, trigger_type=TT.AFTER_PREVIOUS),
             self.other, None),
            ((), dict(paragraph=paragraph, effect_type=ET.FLY, subtype=ES.LEFT, trigger_type=TT.AFTER_PREVIOUS),
             self.box, paragraph),
        ]
        for args, kwargs, shape, on_paragraph in cases:
            with self.subTest(args=len(args), kwargs=sorted(kwargs)):
                effect = self.main.add_effect(*args, **kwargs)
                self.assertEqual((effect.type, effect.subtype), (ET.FLY, ES.LEFT))
                self.assertEqual(effect.timing.trigger_type, TT.AFTER_PREVIOUS)
                self.assertEqual(self.main.get_count(shape), self.main.get_effects_by_shape(shape).__len__())
                self.assertIn(effect, list(self.main.get_effects_by_shape(shape)))
                if on_paragraph is not None:
                    self.assertIn(effect, list(self.main.get_effects_by_paragraph(on_paragraph)))

    def test_chart_forms(self):
        chart = self.shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 100, 100)
        major, minor = an.EffectChartMajorGroupingType, an.EffectChartMinorGroupingType
        self.main.add_effect(chart, ET.FADE, ES.NONE, TT.ON_CLICK)  # a chart is a shape
        self.main.add_effect(chart, major.BY_CATEGORY, 2, ET.WIPE, ES.LEFT, TT.ON_CLICK)
        self.main.add_effect(chart=chart, type=minor.BY_ELEMENT_IN_SERIES, series_index=1, categories_index=0,
                             effect_type=ET.WIPE, subtype=ES.UP, trigger_type=TT.AFTER_PREVIOUS)
        self.assertEqual([(e.type, e.subtype) for e in self.main], [(ET.FADE, ES.NONE), (ET.WIPE, ES.LEFT),
                                                                    (ET.WIPE, ES.UP)])
        self.assertEqual(self.main.get_count(chart), 3)
        for args in [(chart, major.BY_SERIES, -1, ET.WIPE, ES.LEFT, TT.ON_CLICK),
                     (chart, minor.BY_ELEMENT_IN_SERIES, 0, -2, ET.WIPE, ES.LEFT, TT.ON_CLICK)]:
            with self.subTest(args=len(args)):
                self.assertDotNetError("System.ArgumentOutOfRangeException", self.main.add_effect, *args)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", self.main.add_effect, chart,
                               12345, 0, ET.WIPE, ES.LEFT, TT.ON_CLICK)
        self.assertEqual(self.main.count, 3)
        self.shapes.remove(chart)
        self.assertEqual(self.main.count, 0)
        del chart

    def test_no_form_matches(self):
        for args, kwargs in [((self.box, 1, 2), {}), ((), dict(shape=self.box, effect_type=1, index=2,
                                                                subtype=3, trigger_type=4)),
                             ((self.box, True, 0, 0), {})]:
            with self.subTest(args=len(args), kwargs=sorted(kwargs)):
                self.assertNoFormMatched(4, self.main.add_effect, *args, **kwargs)
        self.assertEqual(self.main.count, 0)

    def test_values_dotnet_refuses(self):
        for args, exception in [((self.box, 123456, ES.NONE, TT.ON_CLICK), "System.ComponentModel.InvalidEnumArgumentException"),
                                ((self.box, ET.FADE, -1, TT.ON_CLICK), "System.ComponentModel.InvalidEnumArgumentException"),
                                ((self.box, ET.FADE, ES.NONE, 99), "System.ComponentModel.InvalidEnumArgumentException"),
                                ((None, ET.FADE, ES.NONE, TT.ON_CLICK), "System.ArgumentNullException")]:
            with self.subTest(args=args[1:]):
                self.assertDotNetError(exception, self.main.add_effect, *args)
        self.assertEqual(self.main.count, 0)

    def test_a_copied_slide_animates_its_own_shapes(self):
        paragraphs = self.text_box([0, 1])
        self.fade()
        self.main.add_effect(paragraphs[1], ET.FLY, ES.LEFT, TT.AFTER_PREVIOUS)
        self.fade(self.other, sequence=self.timeline.interactive_sequences.add(self.box))
        copy = self.deck.dudeze.add_clone(self.slide)
        copied = copy.timeline.main_sequence
        box = [s for s in copy.shapes if s.name == self.box.name][0]
        self.assertEqual((copied.count, copied.get_count(box), copied.get_count(self.box)), (2, 2, 0))
        self.assertEqual(len(copied.get_effects_by_paragraph(box.text_frame.paragraphs[1])), 1)
        self.assertEqual(copy.timeline.interactive_sequences[0].trigger_shape.name, self.box.name)
        self.shapes.remove(self.box)
        self.assertEqual((copied.count, self.main.count), (2, 0))
        self.assertEqual(copy.timeline.interactive_sequences.count, 1)
        del paragraphs, copy, copied, box

    def test_a_shape_of_another_slide_is_refused(self):
        second = self.deck.dudeze.add_empty_slide(self.slide.layout_slide)
        stranger = second.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 5, 5)
        self.assertDotNetError("System.ArgumentException", self.fade, stranger)
        self.assertEqual(self.main.count, 0)
        self.assertEqual(second.timeline.main_sequence.add_effect(stranger, ET.FADE, ES.NONE, TT.ON_CLICK).type,
                         ET.FADE)

    def test_effects_keep_what_they_were_given(self):
        effect = self.main.add_effect(self.box, ET.PATH_CIRCLE, ES.NONE, TT.WITH_PREVIOUS)
        self.assertEqual((effect.type, effect.subtype, effect.preset_class_type),
                         (ET.PATH_CIRCLE, ES.NONE, an.EffectPresetClassType.PATH))
        for effect_type, preset in [(ET.FADE, "ENTRANCE"), (ET.SPIN, "EMPHASIS"), (ET.MEDIA_PLAY, "MEDIA_CALL"),
                                    (ET.OLE_OBJECT_OPEN, "OLE_ACTION_VERBS"), (ET.PATH_USER, "PATH")]:
            with self.subTest(effect_type.name):
                added = self.main.add_effect(self.box, effect_type, ES.NONE, TT.ON_CLICK)
                self.assertEqual(an.EffectPresetClassType(added.preset_class_type).name, preset)
        effect.preset_class_type = an.EffectPresetClassType.EXIT
        effect.subtype = ES.BOTTOM
        self.assertEqual((self.main[0].preset_class_type, self.main[0].subtype),
                         (an.EffectPresetClassType.EXIT, ES.BOTTOM))
        self.assertTrue(self.main[0].target_shape.name, self.box.name)

    def test_add_and_remove(self):
        # operations on a sequence of effects A (box), B (other), C (box); the types left, in order
        cases = [
            ("remove_at 1", lambda s, e: s.remove_at(1), ["A", "C"]),
            ("remove_at 0 twice", lambda s, e: (s.remove_at(0), s.remove_at(0)), ["C"]),
            ("remove B", lambda s, e: s.remove(e["B"]), ["A", "C"]),
            ("remove an effect already gone", lambda s, e: (s.remove(e["A"]), s.remove(e["A"])), ["B", "C"]),
            ("remove_by_shape box", lambda s, e: s.remove_by_shape(self.box), ["B"]),
            ("remove_by_shape of a shape without effects", lambda s, e: s.remove_by_shape(self.shapes[0]),
             ["A", "B", "C"]),
            ("clear", lambda s, e: s.clear(), []),
        ]
        names = {ET.FADE: "A", ET.FLY: "B", ET.SPIN: "C"}
        for label, operation, left in cases:
            with self.subTest(label):
                self.main.clear()
                effects = {"A": self.main.add_effect(self.box, ET.FADE, ES.NONE, TT.ON_CLICK),
                           "B": self.main.add_effect(self.other, ET.FLY, ES.NONE, TT.ON_CLICK),
                           "C": self.main.add_effect(self.box, ET.SPIN, ES.NONE, TT.ON_CLICK)}
                operation(self.main, effects)
                self.assertEqual([names[e.type] for e in self.main], left)
                self.assertEqual(self.main.count, len(left))
                del effects

    def test_indices(self):
        for index in (2, -1, 3):
            with self.subTest(index=index):
                self.fade(), self.fade(self.other)
                self.assertDotNetError("System.ArgumentOutOfRangeException", self.main.remove_at, index)
                with self.assertRaises(IndexError):
                    self.main[index]
                self.main.clear()
        with self.assertRaises(TypeError):
            len(self.main)
        with self.assertRaises(TypeError):
            self.main.clear(1)

    def test_a_removed_effect_has_no_sequence(self):
        effect = self.fade()
        self.assertEqual(effect.sequence.count, 1)
        self.main.remove(effect)
        self.assertIsNone(effect.sequence)
        self.assertEqual(list(self.main.get_effects_by_shape(self.box)), [])

    def test_trigger_shape(self):
        self.assertIsNone(self.main.trigger_shape)
        sequence = self.timeline.interactive_sequences.add(self.other)
        self.assertEqual(sequence.trigger_shape.name, self.other.name)
        sequence.trigger_shape = None
        self.assertIsNone(sequence.trigger_shape)

    def test_interactive_sequences_one_per_trigger(self):
        sequences = self.timeline.interactive_sequences
        first = sequences.add(self.other)
        self.fade(sequence=first)
        again = sequences.add(self.other)
        self.assertEqual((sequences.count, again.count), (1, 1))
        sequences.add(self.box)
        self.assertEqual([s.trigger_shape.name for s in sequences], [self.other.name, self.box.name])
        sequences.remove_at(0)
        self.assertEqual(sequences[0].trigger_shape.name, self.box.name)
        sequences.remove(sequences[0])
        self.assertEqual(sequences.count, 0)
        with self.assertRaises(IndexError):
            sequences[0]
        self.assertDotNetError("System.ArgumentNullException", sequences.add, None)
        del first, again, sequences

    def test_a_removed_shape_takes_its_effects(self):
        self.fade()
        self.fade(self.other)
        self.fade(trigger=TT.AFTER_PREVIOUS)
        trigger = self.timeline.interactive_sequences.add(self.box)
        self.fade(self.other, sequence=trigger)
        held = self.timeline.interactive_sequences.add(self.other)
        self.fade(self.box, sequence=held)
        self.shapes.remove(self.box)
        self.assertEqual([e.type for e in self.main], [ET.FADE])
        self.assertEqual(self.main[0].target_shape.name, self.other.name)
        self.assertEqual(self.timeline.interactive_sequences.count, 1)
        self.assertEqual(list(held), [])
        self.assertEqual(len(list(iter(self.main))), 1)
        del trigger, held


    def test_effects_read_before_their_shape_leaves_go_with_it(self):
        def alone():
            return None, self.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 5, 5)

        def grouped():
            group = self.shapes.add_group_shape()
            return group, group.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 5, 5)
        cases = [  # (name, the shape animated, what makes it leave, effects left)
            ("removed", alone, lambda shape, group: self.shapes.remove(shape), 1),
            ("removed by index", alone, lambda shape, group: self.shapes.remove_at(self.shapes.index_of(shape)), 1),
            ("every shape cleared", alone, lambda shape, group: self.shapes.clear(), 0),
            ("removed from its group", grouped, lambda shape, group: group.shapes.remove(shape), 1),
            ("its group removed", grouped, lambda shape, group: self.shapes.remove(group), 1),
            ("its group kept", grouped, lambda shape, group: None, 2),
        ]
        for name, make, leave, left in cases:
            with self.subTest(name):
                self.main.clear()
                self.other = self.shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 200, 10, 100, 50)
                group, shape = make()
                self.fade(shape)
                self.fade(self.other)
                self.assertEqual((self.main.count, self.main[1].type), (2, ET.FADE))  # read: now followed
                leave(shape, group)
                self.assertEqual(self.main.count, left)
                self.assertEqual(len(list(self.main)), left)
                del group, shape

class TimingTest(Deck):
    """An effect's timing: every value kept, and the conversions' edges."""

    def test_values_round_trip(self):
        timing = self.fade().timing
        cases = [("accelerate", 0.25), ("decelerate", 0.75), ("auto_reverse", True), ("duration", 2.5),
                 ("repeat_count", 3.0), ("repeat_until_end_slide", True), ("repeat_until_next_click", True),
                 ("repeat_duration", 10.0), ("restart", an.EffectRestartType.WHEN_NOT_ACTIVE), ("speed", 0.5),
                 ("trigger_delay_time", 1.5), ("trigger_type", TT.WITH_PREVIOUS)]
        for name, value in cases:
            with self.subTest(name):
                setattr(timing, name, value)
                self.assertEqual(getattr(self.main[0].timing, name), value)

    def test_edges(self):
        timing = self.fade().timing
        cases = [("duration", 2, 2.0), ("duration", 0.1, 0.10000000149011612), ("speed", 0, 0.0),
                 ("repeat_count", float("inf"), float("inf")),
                 ("trigger_delay_time", -1.5, -1.5), ("auto_reverse", False, False)]
        for name, value, read in cases:
            with self.subTest(name=name, value=value):
                setattr(timing, name, value)
                self.assertEqual(getattr(timing, name), read)
        refused = [("auto_reverse", 1, "can't build bool from 'int'"), ("restart", True, None),
                   ("trigger_type", True, None), ("duration", "2", None), ("timing", 5, None)]
        for name, value, text in refused:
            with self.subTest(name=name, value=value):
                owner = self.main[0] if name == "timing" else timing
                with self.assertRaises(TypeError) as caught:
                    setattr(owner, name, value)
                if text:
                    self.assertEqual(str(caught.exception), text)
        self.assertEqual(timing.auto_reverse, False)

    def test_new_effects_trigger(self):
        for trigger in TT:
            with self.subTest(trigger.name):
                self.assertEqual(self.fade(trigger=trigger).timing.trigger_type, trigger)

    def test_an_effect_takes_another_timing(self):
        first, second = self.fade(), self.fade(self.other)
        first.timing.duration = 4.0
        second.timing = first.timing
        self.assertEqual(self.main[1].timing.duration, 4.0)
        del first, second


class BehaviorTest(Deck):
    """The factory's behaviours, an effect's behaviours in order, properties and paths."""

    def test_factory_results(self):
        factory = an.BehaviorFactory()
        for cls, iface, _, _, _, _ in BEHAVIORS:
            with self.subTest(cls):
                made = getattr(factory, "create_%s_effect" % cls[:-len("Effect")].lower())()
                self.assertIs(type(made), animation_type(cls))
                self.assertIsInstance(made, an.Behavior)
                self.assertIs(type(made.as_i_behavior), animation_type(cls))
                self.assertIsNot(made, getattr(factory, "create_%s_effect" % cls[:-len("Effect")].lower())())
                with self.assertRaises(TypeError):
                    factory.create_set_effect(1)

    def test_behaviors_in_order(self):
        factory = an.BehaviorFactory()
        kinds = {"S": factory.create_set_effect, "R": factory.create_rotation_effect,
                 "M": factory.create_motion_effect, "C": factory.create_color_effect}
        cases = [
            ("add", lambda b, x: (b.add(x["S"]), b.add(x["R"])), "SR"),
            ("insert first", lambda b, x: (b.add(x["S"]), b.insert(0, x["R"])), "RS"),
            ("insert at the end", lambda b, x: (b.add(x["S"]), b.insert(1, x["R"])), "SR"),
            ("remove_at", lambda b, x: (b.add(x["S"]), b.add(x["R"]), b.add(x["M"]), b.remove_at(1)), "SM"),
            ("remove", lambda b, x: (b.add(x["S"]), b.add(x["R"]), b.remove(x["S"])), "R"),
            ("item set", lambda b, x: (b.add(x["S"]), b.add(x["R"]), b.__setitem__(0, x["C"])), "CR"),
            ("clear", lambda b, x: (b.add(x["S"]), b.clear()), ""),
        ]
        letter = {an.SetEffect: "S", an.RotationEffect: "R", an.MotionEffect: "M", an.ColorEffect: "C"}
        for label, operation, left in cases:
            with self.subTest(label):
                effect = self.fade()
                made = {k: make() for k, make in kinds.items()}
                operation(effect.behaviors, made)
                behaviors = self.main[self.main.count - 1].behaviors
                self.assertEqual("".join(letter[type(b)] for b in behaviors), left)
                self.assertEqual(behaviors.count, len(left))
                for i, b in enumerate(behaviors):
                    self.assertEqual(behaviors.index_of(b), i)
                    self.assertTrue(behaviors.contains(b))
                del effect, made, behaviors

    def test_copy_to_takes_a_list(self):
        behaviors = self.fade().behaviors
        behaviors.add(an.SetEffect())
        behaviors.add(an.RotationEffect())
        # target, index, the .NET exception (None: copied)
        cases = [([None] * 2, 0, None), ((None,) * 3, 1, None), ([None] * 3, 2, "System.ArgumentException"),
                 ([None] * 2, -1, "System.ArgumentOutOfRangeException"), (None, 0, "System.ArgumentNullException")]
        for target, index, error in cases:
            with self.subTest(target=target, index=index):
                if error:
                    self.assertDotNetError(error, behaviors.copy_to, target, index)
                else:
                    self.assertIsNone(behaviors.copy_to(target, index))
                    self.assertEqual(list(target), [None] * len(target))  # read into an array of its own
        with self.assertRaisesRegex(TypeError, "^can't build IBehavior value from 'int'$"):
            behaviors.copy_to([1, 2], 0)

    def test_behavior_collection_refusals(self):
        behaviors = self.fade().behaviors
        self.assertDotNetError("System.ArgumentNullException", behaviors.add, None)
        self.assertDotNetError("System.ArgumentOutOfRangeException", behaviors.insert, 1, an.SetEffect())
        self.assertDotNetError("System.ArgumentOutOfRangeException", behaviors.remove_at, 0)
        with self.assertRaises(IndexError):
            behaviors[0]
        with self.assertRaises(IndexError):
            behaviors[0] = an.SetEffect()
        self.assertFalse(behaviors.remove(an.SetEffect()))
        self.assertEqual(behaviors.index_of(an.SetEffect()), -1)
        del behaviors

    def test_behavior_timing_and_accumulate(self):
        behavior = an.BehaviorFactory().create_scale_effect()
        behavior.timing.duration = 3.0
        behavior.accumulate = -128
        behavior.zoom_content = -1
        behavior.by = PointF(150, 50)
        self.assertEqual((behavior.timing.duration, behavior.accumulate, behavior.zoom_content),
                         (3.0, -128, -1))
        self.assertEqual((behavior.by.x, behavior.by.y), (150, 50))
        for value in (128, -129):
            with self.subTest(value=value):
                with self.assertRaises(OverflowError):
                    behavior.accumulate = value
        for member in an.BehaviorAccumulateType:
            behavior.accumulate = member
            self.assertEqual(behavior.accumulate, member)

    def test_behavior_properties(self):
        bp = an.BehaviorProperty
        self.assertEqual((bp.ppt_x.value, bp.ppt_x.is_custom), ("ppt_x", False))
        self.assertEqual(bp.style_rotation.value, "style_rotation")
        stock = bp.get_or_create_by_value("ppt_y")
        self.assertEqual((stock.value, stock.is_custom), ("ppt_y", False))
        custom = bp.get_or_create_by_value(property_value="my.value")
        self.assertEqual((custom.value, custom.is_custom), ("my.value", True))
        self.assertDotNetError("System.ArgumentNullException", bp.get_or_create_by_value, None)
        properties = an.BehaviorFactory().create_property_effect().properties
        properties.add("ppt_x")
        properties.add("my.value")
        properties.add("scale_y")
        self.assertEqual([p.value for p in properties], ["ppt_x", "my.value", "scale_y"])
        self.assertEqual([p.is_custom for p in properties], [False, True, False])
        self.assertEqual([properties.index_of(v) for v in ("ppt_x", "scale_y", "none")], [0, 2, -1])
        self.assertDotNetError("System.ArgumentNullException", properties.add, None)
        # a stock property in the lists of two presentations: each saves and reads its own
        for _ in range(2):
            deck = dudeze.Presentation()
            effect = deck.dudeze[0].timeline.main_sequence.add_effect(
                deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 0, 0, 5, 5), ET.FADE, ES.NONE,
                TT.ON_CLICK)
            behavior = an.BehaviorFactory().create_set_effect()
            behavior.properties.add("style_visibility")
            effect.behaviors.add(behavior)
            buffer = io.BytesIO()
            deck.save(buffer, 0)
            buffer.seek(0)
            back = dudeze.Presentation(buffer).dudeze[0].timeline.main_sequence[0].behaviors[0].properties
            self.assertEqual([(p.value, p.is_custom) for p in back], [("style_visibility", False)])
            del deck, effect, behavior, back
        self.assertEqual(bp.style_visibility.value, "style_visibility")
        del stock, custom, properties

    def test_behavior_properties_answer_the_list_protocol(self):
        bp = an.BehaviorProperty.get_or_create_by_value
        properties = an.BehaviorFactory().create_property_effect().properties
        properties.add("ppt_x")

        def values():
            return [p.value for p in properties]
        steps = [  # (operation, the values after it)
            (lambda: properties.append(bp("ppt_y")), ["ppt_x", "ppt_y"]),
            (lambda: properties.insert(0, bp("ppt_w")), ["ppt_w", "ppt_x", "ppt_y"]),
            (lambda: properties.pop(), ["ppt_w", "ppt_x"]),
            (lambda: properties.extend([bp("ppt_h"), bp("my.custom")]), ["ppt_w", "ppt_x", "ppt_h", "my.custom"]),
            (lambda: properties.reverse(), ["my.custom", "ppt_h", "ppt_x", "ppt_w"]),
            (lambda: properties.remove(properties[1]), ["my.custom", "ppt_x", "ppt_w"]),
            (lambda: properties.__setitem__(0, bp("ppt_y")), ["ppt_y", "ppt_x", "ppt_w"]),
            (lambda: properties.__delitem__(-1), ["ppt_y", "ppt_x"]),
        ]
        for operation, expected in steps:
            operation()
            self.assertEqual(values(), expected)
        self.assertEqual((properties.index(properties[1]), properties.count(properties[0])), (1, 1))
        self.assertEqual(properties.index_of("ppt_x"), 1)  # the collection's own view agrees
        with self.assertRaises(TypeError):
            properties.insert(0, 5)
        self.assertEqual(values(), ["ppt_y", "ppt_x"])
        del properties

    def test_motion_paths_keep_their_commands(self):
        path = an.MotionPath()
        cmd, pts = an.MotionCommandPathType, an.MotionPathPointsType
        path.add(cmd.MOVE_TO, [PointF(0, 0)], pts.AUTO, False)
        path.add(cmd.CURVE_TO, [PointF(1, 2), PointF(3, 4), PointF(5.5, 6)], pts.CURVE_SMOOTH, True)
        path.insert(1, cmd.LINE_TO, [PointF(7, 8)], pts.CORNER, True)
        path.add(cmd.CLOSE_LOOP, [], pts.NONE, False)
        expect = [(cmd.MOVE_TO, [(0, 0)], pts.AUTO, False), (cmd.LINE_TO, [(7, 8)], pts.CORNER, True),
                  (cmd.CURVE_TO, [(1, 2), (3, 4), (5.5, 6)], pts.CURVE_SMOOTH, True),
                  (cmd.CLOSE_LOOP, [], pts.NONE, False)]
        read = [(c.command_type, [(p.x, p.y) for p in c.points], c.points_type, c.is_relative) for c in path]
        self.assertEqual(read, expect)
        self.assertEqual(path.count, 4)
        path.remove(path[0])
        path.remove_at(2)
        self.assertEqual([c.command_type for c in path], [cmd.LINE_TO, cmd.CURVE_TO])
        path[0].points = [PointF(9, 9), PointF(10, 10)]
        self.assertEqual([(p.x, p.y) for p in path[0].points], [(9, 9), (10, 10)])
        for args in [(99, [PointF(0, 0)], pts.AUTO, False), (cmd.LINE_TO, None, pts.AUTO, False)]:
            with self.subTest(args=args[:2]):
                with self.assertRaises(RuntimeError):
                    path.add(*args)
        self.assertDotNetError("System.ArgumentOutOfRangeException", path.insert, 5, cmd.END, [], pts.NONE, False)
        path.clear()
        self.assertEqual(path.count, 0)
        with self.assertRaises(IndexError):
            path[0]


class TextAnimationTest(Deck):
    """Text built by paragraph level, and effects a text animation adds."""

    def test_build_by_level(self):
        depths = [0, 1, 2, 0, 1]
        cases = [
            (BT.AS_ONE_OBJECT, ["ON_CLICK"]),
            (BT.ALL_PARAGRAPHS_AT_ONCE, ["ON_CLICK"] + ["WITH_PREVIOUS"] * 4),
            (BT.BY_LEVEL_PARAGRAPHS1, ["ON_CLICK", "WITH_PREVIOUS", "WITH_PREVIOUS", "ON_CLICK", "WITH_PREVIOUS"]),
            (BT.BY_LEVEL_PARAGRAPHS2, ["ON_CLICK", "ON_CLICK", "WITH_PREVIOUS", "ON_CLICK", "ON_CLICK"]),
            (BT.BY_LEVEL_PARAGRAPHS3, ["ON_CLICK"] * 5),
            (BT.BY_LEVEL_PARAGRAPHS5, ["ON_CLICK"] * 5),
            (BT.AS_ONE_OBJECT, ["ON_CLICK"]),
        ]
        paragraphs = self.text_box(depths)
        lead = self.fade()
        self.fade(self.other, trigger=TT.AFTER_PREVIOUS)
        for build, expected in cases:
            with self.subTest(build.name):
                lead.text_animation.build_type = build
                self.assertEqual(lead.text_animation.build_type, build)
                self.assertEqual(triggers(self.main), expected + ["AFTER_PREVIOUS"])
                built = self.main.get_effects_by_shape(self.box)
                self.assertEqual(len(built), len(expected))
                if len(expected) > 1:
                    self.assertEqual([len(self.main.get_effects_by_paragraph(p)) for p in paragraphs], [1] * 5)
                    self.assertTrue(all(e.type == ET.FADE for e in built))
                del built
        del lead

    def test_build_without_text_or_sequence(self):
        lead = self.fade(self.other)
        lead.text_animation.build_type = BT.BY_LEVEL_PARAGRAPHS1
        self.assertEqual(self.main.count, 1)
        loose = an.TextAnimation()
        loose.build_type = BT.BY_LEVEL_PARAGRAPHS2
        self.assertEqual(loose.build_type, BT.BY_LEVEL_PARAGRAPHS2)
        self.assertDotNetError("System.InvalidOperationException", loose.add_effect, ET.FADE, ES.NONE, TT.ON_CLICK)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", setattr, loose, "build_type", 77)
        del lead, loose

    def test_collections_keep_what_they_add(self):
        for name, collection in (("new", an.TextAnimationCollection()),
                                 ("timeline's", self.timeline.text_animation_collection)):
            with self.subTest(name):
                added = [collection.add(), collection.add()]
                self.assertEqual([type(a) for a in added], [an.TextAnimation] * 2)
                self.assertEqual((len(collection), list(collection)), (2, added))
                added[1].build_type = BT.BY_LEVEL_PARAGRAPHS2
                self.assertEqual(collection[1].build_type, BT.BY_LEVEL_PARAGRAPHS2)
                self.assertNotEqual(collection[0], collection[1])
                del added
        del collection

    def test_add_effect_ends_the_group(self):
        self.text_box([0, 0])
        lead = self.fade()
        self.fade(self.other)
        lead.text_animation.build_type = BT.BY_LEVEL_PARAGRAPHS1
        added = lead.text_animation.add_effect(ET.SPIN, ES.NONE, TT.AFTER_PREVIOUS)
        self.assertEqual([e.type for e in self.main], [ET.FADE, ET.FADE, ET.SPIN, ET.FADE])
        self.assertEqual(added.target_shape.name, self.box.name)
        with self.assertRaises(TypeError):
            lead.text_animation.add_effect(ET.SPIN, ES.NONE)
        del lead, added


class ObjectValueTest(Deck):
    """Values of System.Object properties come back as they were set, in the
    object and through a saved document."""

    VALUES = [3, -2 ** 31, 2 ** 40, 2 ** 64 - 1, 1.5, "visible", "", True, False, None]

    def test_set_then_read(self):
        point = an.Point()
        owners = [("Point.value", an.Point(), "value"), ("IPoint.value", same_object_as(an.IPoint, point), "value"),
                  ("SetEffect.to", an.SetEffect(), "to"),
                  ("ISetEffect.to", same_object_as(an.ISetEffect, an.SetEffect()), "to")]
        for name, owner, prop in owners:
            for value in self.VALUES + [point]:
                with self.subTest(name, value=value):
                    setattr(owner, prop, value)
                    back = getattr(owner, prop)
                    self.assertEqual(back, value)
                    self.assertIs(type(back), type(value))
        del point, owners, owner, back

    def test_an_int_no_boxed_integer_holds_is_refused(self):
        point = an.Point()
        point.value = 5
        for value in (2 ** 64, -2 ** 63 - 1):
            with self.subTest(value=value):
                with self.assertRaisesRegex(TypeError, "can't build integer value from 'int'"):
                    point.value = value
                self.assertEqual(point.value, 5)
        del point

    def test_kept_by_a_saved_document(self):
        effect = self.fade()
        for value in self.VALUES:
            set_effect = an.SetEffect()
            set_effect.to = value
            effect.behaviors.add(set_effect)
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        self.assertEqual([b.to for b in back.dudeze[0].timeline.main_sequence[0].behaviors], self.VALUES)
        del effect, set_effect, back


class SaveLoadTest(Deck):
    """A saved and read presentation keeps its timelines, effects and behaviours."""

    def test_round_trip(self):
        paragraphs = self.text_box([0, 1])
        lead = self.fade()
        lead.timing.duration = 1.25
        lead.timing.repeat_count = 2.0
        lead.text_animation.build_type = BT.BY_LEVEL_PARAGRAPHS1
        flight = self.main.add_effect(self.other, ET.PATH_DOWN, ES.NONE, TT.AFTER_PREVIOUS)
        factory = an.BehaviorFactory()
        motion = factory.create_motion_effect()
        motion.path = an.MotionPath()
        motion.path.add(an.MotionCommandPathType.LINE_TO, [PointF(1, 2), PointF(3, 4)],
                        an.MotionPathPointsType.CORNER, True)
        flight.behaviors.add(factory.create_set_effect())
        flight.behaviors.add(motion)
        motion.properties.add("ppt_x")
        trigger = self.timeline.interactive_sequences.add(self.box)
        trigger.add_effect(self.other, ET.SPIN, ES.CLOCKWISE, TT.ON_CLICK)
        buffer = io.BytesIO()
        self.deck.save(buffer, 0)
        buffer.seek(0)
        back = dudeze.Presentation(buffer)
        timeline = back.dudeze[0].timeline
        main = timeline.main_sequence
        self.assertEqual([(e.type, TT(e.timing.trigger_type).name) for e in main],
                         [(ET.FADE, "ON_CLICK"), (ET.FADE, "WITH_PREVIOUS"), (ET.PATH_DOWN, "AFTER_PREVIOUS")])
        self.assertEqual((main[0].timing.duration, main[0].timing.repeat_count), (1.25, 2.0))
        self.assertEqual(main[0].text_animation.build_type, BT.BY_LEVEL_PARAGRAPHS1)
        self.assertEqual([type(b) for b in main[2].behaviors], [an.SetEffect, an.MotionEffect])
        path = main[2].behaviors[1].path
        self.assertEqual([(p.x, p.y) for p in path[0].points], [(1, 2), (3, 4)])
        self.assertEqual([p.value for p in main[2].behaviors[1].properties], ["ppt_x"])
        shapes = back.dudeze[0].shapes
        self.assertEqual(main.get_count(shapes[len(shapes) - 2]), 2)
        self.assertEqual(len(main.get_effects_by_paragraph(shapes[len(shapes) - 2].text_frame.paragraphs[1])), 1)
        sequences = timeline.interactive_sequences
        self.assertEqual((sequences.count, sequences[0].trigger_shape.name), (1, self.box.name))
        self.assertEqual((sequences[0][0].type, sequences[0][0].subtype), (ET.SPIN, ES.CLOCKWISE))
        shapes.remove(shapes[len(shapes) - 1])
        self.assertEqual([e.type for e in main], [ET.FADE, ET.FADE])
        del paragraphs, lead, flight, factory, motion, trigger, back, timeline, main, path, shapes, sequences


if __name__ == "__main__":
    unittest.main()
