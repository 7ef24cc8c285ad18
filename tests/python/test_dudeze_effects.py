"""Image transform operations, shape effects, the operation lists of a
picture fill and the two factories: the types' bases and member tables,
every value an operation or effect keeps (as it crosses, and in its
effective data), the operation list as a list in its order, and the
operations kept through save and load."""
import io
import unittest

import velmora_support
from dudeze_effects_tables import (ADDS, COLOURS, EFFECT_FACTORY, EFFECTIVE_LIST_METHODS, INTERFACE_ORDER, KINDS,
                                   LIST_METHODS, OPERATIONS, PROPERTIES, READ_ONLY, SHAPE_EFFECTS, VALUES)
from velmora import dudeze, mirotal

E = dudeze.effects


def new_list():
    deck = dudeze.Presentation()
    shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50)
    return deck, shape.fill_format.picture_fill_format.picture.image_transform


def new_effect(name):
    factory = E.EffectFactory()
    return getattr(factory, "create_" + "".join("_" + c.lower() if c.isupper() else c for c in name)[1:])()


def new_operation(name):
    _, _, _, arguments = next(row for row in ADDS if row[2] == name)
    _, create, _, _ = next(row for row in ADDS if row[2] == name)
    return getattr(E.ImageTransformOperationFactory(), create)(**arguments)


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_bases(self):
        for name in OPERATIONS:
            with self.subTest(name):
                self.assertIs(getattr(E, name).__base__, E.ImageTransformOperation)
        self.assertIs(E.ImageTransformOperation.__base__, dudeze.PVIObject)
        for name in SHAPE_EFFECTS:
            with self.subTest(name):
                self.assertIs(getattr(E, name).__base__, object)
                self.assertFalse(issubclass(getattr(E, name), getattr(E, "I" + name)))

    def test_members_in_table_order(self):
        for name, (own, effective) in PROPERTIES.items():
            operation = name in OPERATIONS
            with self.subTest(name):
                component = ["slide", "presentation"] if operation else []
                velmora_support.assert_members_in_order(
                    self, getattr(E, name), ["get_effective"],
                    own + component + ["as_i_image_transform_operation"], only=True)
                velmora_support.assert_members_in_order(
                    self, getattr(E, "I" + name), ["get_effective"],
                    INTERFACE_ORDER.get(name, own) + ["as_i_image_transform_operation"], only=True)
                velmora_support.assert_members_in_order(
                    self, getattr(E, "I%sEffectiveData" % name), [],
                    effective + ["as_i_effect_effective_data"], only=True)

    def test_list_and_factory_members(self):
        velmora_support.assert_members_in_order(
            self, E.ImageTransformOperationCollection, LIST_METHODS,
            ["length", "slide", "presentation", "as_i_enumerable"], only=True)
        velmora_support.assert_members_in_order(
            self, E.IImageTransformOperationCollection, LIST_METHODS, ["length", "as_i_enumerable"], only=True)
        for t in (E.ImageTransformOCollectionEffectiveData, E.IImageTransformOCollectionEffectiveData):
            velmora_support.assert_members_in_order(
                self, t, EFFECTIVE_LIST_METHODS, ["length", "as_i_collection", "as_i_enumerable"], only=True)
        creates = [create for _, create, _, _ in ADDS]
        for t in (E.ImageTransformOperationFactory, E.IImageTransformOperationFactory):
            velmora_support.assert_members_in_order(self, t, creates, [], only=True)
        for t in (E.EffectFactory, E.IEffectFactory):
            velmora_support.assert_members_in_order(self, t, EFFECT_FACTORY, ["image_transform_operation_factory"],
                                                    only=True)
        self.assertFalse(hasattr(E.ImageTransformOperationFactory, "create_alpha_ceiling"))
        self.assertFalse(hasattr(E.AlphaReplace, "alpha"))
        self.assertFalse(hasattr(E.BiLevel, "threshold"))

    def test_constructors(self):
        for t in (E.EffectFactory, E.ImageTransformOperationFactory, E.ImageTransformOCollectionEffectiveData):
            with self.subTest(t.__name__):
                self.assertIs(type(t()), t)
                with self.assertRaises(TypeError):
                    t(1)
                with self.assertRaises(TypeError):
                    t(value=1)
        for name in OPERATIONS + SHAPE_EFFECTS:
            for t in (getattr(E, name), getattr(E, "I" + name), getattr(E, "I%sEffectiveData" % name)):
                with self.subTest(t.__name__):
                    with self.assertRaisesRegex(TypeError, "^type has no available constructor$"):
                        t()
        self.assertEqual(len(E.ImageTransformOCollectionEffectiveData()), 0)


class EffectValuesTest(velmora_support.LiveHandlesTestCase):
    def writable(self, name):
        return [p for p in PROPERTIES[name][0] if p not in READ_ONLY]

    def test_factory_gives_the_classes(self):
        for name in SHAPE_EFFECTS:
            with self.subTest(name):
                first, second = new_effect(name), new_effect(name)
                self.assertIs(type(first), getattr(E, name))
                self.assertIsNot(first, second)
                self.assertIs(type(first.get_effective()), getattr(E, "I%sEffectiveData" % name))
                self.assertIs(type(first.as_i_image_transform_operation), getattr(E, name))
        factory = E.EffectFactory().image_transform_operation_factory
        self.assertIs(type(factory), E.ImageTransformOperationFactory)
        with self.assertRaises(AttributeError):
            E.EffectFactory().image_transform_operation_factory = factory

    def test_every_value_kept_and_effective(self):
        for name in SHAPE_EFFECTS + OPERATIONS:
            effect = new_effect(name) if name in SHAPE_EFFECTS else new_operation(name)
            for prop in self.writable(name):
                for given, read in VALUES[KINDS[prop]]:
                    with self.subTest(name=name, prop=prop, value=given):
                        setattr(effect, prop, given)
                        self.assertEqual(getattr(effect, prop), read)
                        self.assertIs(type(getattr(effect, prop)), type(read))
                        self.assertEqual(getattr(effect.get_effective(), prop), read)

    def test_wrong_kinds_refused_and_value_unchanged(self):
        outer = new_effect("OuterShadow")
        outer.rectangle_align = 4
        cases = [("direction", True, TypeError, r"^can't build 'Single' from 'bool'$"),
                 ("distance", "2", TypeError, r"^can't build 'Double' from 'str'$"),
                 ("rotate_shadow_with_shape", 1, TypeError, r"^can't build bool from 'int'$"),
                 ("rectangle_align", 3.9, TypeError, r"^can't build 'SByte' from 'float'$"),
                 ("rectangle_align", 200, OverflowError, r"too big to convert to 'SByte'"),
                 ("rectangle_align", -129, OverflowError, r"too small to convert to 'SByte'")]
        for prop, value, error, text in cases:
            with self.subTest(prop=prop, value=value):
                before = getattr(outer, prop)
                with self.assertRaisesRegex(error, text):
                    setattr(outer, prop, value)
                self.assertEqual(getattr(outer, prop), before)

    def test_colours_are_formats_and_effective_colours(self):
        for name in SHAPE_EFFECTS + OPERATIONS:
            effect = new_effect(name) if name in SHAPE_EFFECTS else new_operation(name)
            for prop in [p for p in PROPERTIES[name][0] if p in COLOURS]:
                with self.subTest(name=name, prop=prop):
                    with self.assertRaises(AttributeError):
                        setattr(effect, prop, getattr(effect, prop))
                    getattr(effect, prop).color = mirotal.Color.from_argb(255, 10, 20, 30)
                    self.assertIs(type(getattr(effect, prop)), dudeze.ColorFormat)
                    colour = getattr(effect.get_effective(), prop)
                    self.assertIsInstance(colour, mirotal.Color)
                    self.assertEqual((colour.r, colour.g, colour.b), (10, 20, 30))

    def test_effective_data_is_read_only(self):
        glow = new_effect("Glow")
        glow.radius = 4.0
        data = glow.get_effective()
        with self.assertRaises(AttributeError):
            data.radius = 1.0
        self.assertEqual(glow.radius, 4.0)
        with self.assertRaises(TypeError):
            glow.get_effective(1)


class EffectFormatTest(velmora_support.LiveHandlesTestCase):
    def test_effects_of_a_shape_effective_and_kept_through_save_and_load(self):
        deck = dudeze.Presentation()
        shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 100, 50)
        effects = shape.effect_format
        effects.enable_outer_shadow_effect()
        effects.enable_glow_effect()
        effects.enable_reflection_effect()
        shadow, glow, reflection = effects.outer_shadow_effect, effects.glow_effect, effects.reflection_effect
        self.assertEqual((type(shadow), type(glow), type(reflection)), (E.OuterShadow, E.Glow, E.Reflection))
        shadow.distance, shadow.direction, shadow.rotate_shadow_with_shape = 7.5, 30, True
        shadow.shadow_color.color = mirotal.Color.from_argb(255, 9, 8, 7)
        glow.radius = 3
        glow.color.color = mirotal.Color.from_argb(255, 200, 100, 50)
        reflection.end_pos_alpha, reflection.rectangle_align = 0.25, 2

        effective = effects.get_effective()
        colour = effective.outer_shadow_effect.shadow_color
        self.assertEqual((colour.r, colour.g, colour.b), (9, 8, 7))
        self.assertEqual((effective.glow_effect.color.r, effective.glow_effect.radius), (200, 3.0))
        self.assertEqual(effective.reflection_effect.rectangle_align, 2)

        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        kept = list(dudeze.Presentation(buffer).dudeze[0].shapes)[-1].effect_format
        self.assertEqual((kept.outer_shadow_effect.distance, kept.outer_shadow_effect.direction,
                          kept.outer_shadow_effect.rotate_shadow_with_shape), (7.5, 30.0, True))
        self.assertEqual(kept.outer_shadow_effect.shadow_color.color.to_argb() & 0xFFFFFF, 0x090807)
        self.assertEqual((kept.glow_effect.radius, kept.reflection_effect.end_pos_alpha), (3.0, 0.25))
        self.assertIsNone(kept.soft_edge_effect)


class OperationListTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_each_kind_added_in_order_with_its_values(self):
        deck, operations = new_list()
        for add, _, name, arguments in ADDS:
            with self.subTest(add):
                added = getattr(operations, add)(**arguments)
                self.assertIs(type(added), getattr(E, name))
                effective = added.get_effective()
                for key, value in arguments.items():
                    self.assertEqual(getattr(effective, key), value)
        self.assertEqual(len(operations), len(ADDS))
        self.assertEqual([type(op).__name__ for op in operations], [name for _, _, name, _ in ADDS])
        self.assertEqual(operations[-1].get_effective().hue, 120.0)
        self.assertEqual([type(op).__name__ for op in operations[1:4]], ["AlphaCeiling", "AlphaFloor", "AlphaInverse"])

    def test_positional_and_keyword_arguments(self):
        deck, operations = new_list()
        self.assertEqual(operations.add_blur_effect(2, False).radius, 2.0)
        self.assertEqual(operations.add_hsl_effect(luminance=3, hue=1, saturation=2).get_effective().saturation, 2.0)
        for call in (lambda: operations.add_blur_effect(2, 1), lambda: operations.add_tint_effect(1, saturation=2),
                     lambda: operations.add_alpha_bi_level_effect(), lambda: operations.add_gray_scale_effect(1)):
            with self.assertRaises(TypeError):
                call()
        self.assertEqual(len(operations), 2)

    def test_remove_clear_and_index_errors(self):
        deck, operations = new_list()
        first = operations.add_gray_scale_effect()
        second = operations.add_bi_level_effect(0.5)
        third = operations.add_tint_effect(1, 2)
        self.assertTrue(operations.contains(second) and second in operations)
        self.assertEqual(operations.count(second), 1)
        operations.remove(second)
        self.assertEqual([type(op) for op in operations], [E.GrayScale, E.Tint])
        with self.assertRaisesRegex(ValueError, r"^list.remove\(x\): x not in list$"):
            operations.remove(second)
        operations.remove_at(0)
        self.assertEqual([type(op) for op in operations], [E.Tint])
        self.assertDotNetError("System.ArgumentOutOfRangeException", operations.remove_at, 1)
        self.assertDotNetError("System.ArgumentOutOfRangeException", operations.remove_at, -1)
        for index in (1, -2, 2 ** 40):
            with self.subTest(index=index), self.assertRaisesRegex(IndexError, "^list index out of range$"):
                operations[index]
        with self.assertRaises(TypeError):
            operations[0] = first
        operations.clear()
        self.assertEqual((len(operations), operations.length, operations.copy()), (0, 0, []))
        del first, third

    def test_append_and_extend_take_operations_made_elsewhere(self):
        deck, operations = new_list()
        factory = E.ImageTransformOperationFactory()
        operations.append(factory.create_tint(hue=5, amount=1))
        operations.extend([factory.create_gray_scale(), factory.create_alpha_floor()])
        self.assertEqual([type(op) for op in operations], [E.Tint, E.GrayScale, E.AlphaFloor])
        with self.assertRaisesRegex(TypeError, r"^can't build IImageTransformOperation value from 'int'$"):
            operations.append(5)
        same = operations
        operations += [factory.create_bi_level(0.5)]
        operations *= 2
        self.assertIs(operations, same)
        self.assertEqual([type(op) for op in operations], [E.Tint, E.GrayScale, E.AlphaFloor, E.BiLevel] * 2)
        self.assertIs(type(operations + []), list)
        self.assertIs(type(operations.as_i_enumerable), E.ImageTransformOperationCollection)
        self.assertIs(type(operations.slide), dudeze.Slide)

    def test_effective_list_follows_the_operations(self):
        deck, operations = new_list()
        shape = list(deck.dudeze[0].shapes)[-1]
        shape.fill_format.fill_type = dudeze.FillType.PICTURE
        operations.add_tint_effect(hue=10, amount=0.5)
        operations.add_duotone_effect().color2.color = mirotal.Color.from_argb(255, 1, 2, 3)
        operations.add_bi_level_effect(0.75)
        effective = shape.fill_format.get_effective().picture_fill_format.picture.image_transform
        self.assertIs(type(effective), E.ImageTransformOCollectionEffectiveData)
        self.assertEqual([type(op) for op in effective],
                         [E.ITintEffectiveData, E.IDuotoneEffectiveData, E.IBiLevelEffectiveData])
        self.assertEqual((effective[0].hue, effective[0].amount, effective[2].threshold), (10.0, 0.5, 0.75))
        self.assertEqual((effective[1].color2.r, effective[1].color2.g, effective[1].color2.b), (1, 2, 3))
        with self.assertRaisesRegex(IndexError, "^list index out of range$"):
            effective[3]
        operations.remove_at(0)
        self.assertEqual(len(effective), 3)  # a snapshot
        self.assertEqual(len(shape.fill_format.get_effective().picture_fill_format.picture.image_transform), 2)

    def test_operations_kept_through_save_and_load(self):
        deck, operations = new_list()
        operations.add_alpha_bi_level_effect(0.25)
        operations.add_hsl_effect(10, 0.5, 0.25)
        operations.add_blur_effect(3, True).radius = 4.5
        buffer = io.BytesIO()
        deck.save(buffer, 0)
        buffer.seek(0)
        loaded = dudeze.Presentation(buffer)
        shape = list(loaded.dudeze[0].shapes)[-1]
        kept = shape.fill_format.picture_fill_format.picture.image_transform
        self.assertEqual([type(op) for op in kept], [E.AlphaBiLevel, E.HSL, E.Blur])
        self.assertEqual(kept[0].threshold, 0.25)
        self.assertEqual((kept[1].get_effective().hue, kept[1].get_effective().luminance), (10.0, 0.25))
        self.assertEqual((kept[2].radius, kept[2].grow), (4.5, True))


if __name__ == "__main__":
    unittest.main()
