"""The 3-D format, its camera, light rig, bevels and backdrop with their
interfaces and enumerations: the types' shapes and bindings, every setting's
conversions and round trips, rotations and vectors as float arrays, the
effective data and save and load."""
import struct
import unittest

import velmora_support
from dudeze_generic_support import wrap
from dudeze_three_d_tables import (BEVEL_MEMBERS, BINDINGS, DIRECTION_MEMBERS, ENUMS, LIGHT_RIG_MEMBERS,
                                   MATERIAL_MEMBERS, MEMBERS, SETTINGS, TYPES)
from test_dudeze_import_failures import FailureTestCase
from test_dudeze_lines import Deck as ShapeDeck, assert_tables, validity_cases
from velmora import dudeze
from velmora import mirotal

standin = velmora_support.standin()
SHIM_OF = {name: shim for name, (_, _, shim) in TYPES.items()}
T = dudeze.ShapeType
ARRAY = "_ArrayWrapper_FCB07591"


def f32(value):
    return struct.unpack("f", struct.pack("f", value))[0]



class Deck(ShapeDeck):
    def setUp(self):
        super().setUp()
        self.three_d = self.shape.three_d_format

    def tearDown(self):
        del self.three_d
        super().tearDown()

    def owner_of(self, type_name):
        """The object of the 3-D format a setting of `type_name` lives on."""
        return {"ThreeDFormat": self.three_d, "Camera": self.three_d.camera, "LightRig": self.three_d.light_rig,
                "ShapeBevel": self.three_d.bevel_top}[type_name]


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (kind, markers, _) in TYPES.items():
            with self.subTest(name):
                t = getattr(dudeze, name)
                self.assertIs(t.__base__, dudeze.PVIObject if kind == "class" else object)
                velmora_support.assert_wrapped_type(
                    self, t, "velmora.dudeze." + name, t.__base__,
                    None if markers is None else [getattr(dudeze, m) for m in markers],
                    refuses_construction=name != "ShapeBevel")

    def test_tables(self):
        deck = dudeze.Presentation()
        three_d = deck.dudeze[0].shapes.add_auto_shape(T.RECTANGLE, 0, 0, 10, 10).three_d_format
        effective = three_d.get_effective()
        made = [three_d, three_d.as_i_three_d_param_source, three_d.camera, three_d.light_rig, three_d.bevel_top,
                effective, effective.camera, effective.light_rig, effective.bevel_top, dudeze.ShapeBevel(True)]
        made += [t.__new__(t) for t in (dudeze.IThreeDFormat, dudeze.ICamera, dudeze.ILightRig, dudeze.IShapeBevel,
                                        dudeze.IThreeDParamSource, dudeze.Backdrop3DScene, dudeze.IBackdrop3DScene)]
        assert_tables(self, MEMBERS, BINDINGS, SHIM_OF)
        del made, effective, three_d, deck

    def test_shared_rows(self):
        self.assertIs(type(vars(dudeze.ThreeDFormat)["as_i_three_d_param_source"]),
                      type(vars(dudeze.IThreeDFormat)["as_i_three_d_param_source"]))
        for name in ("ThreeDFormat", "Camera", "LightRig", "ShapeBevel", "Backdrop3DScene"):
            self.assertIs(getattr(dudeze, name).as_i_presentation_component,
                          dudeze.PVIObject.as_i_presentation_component)

    def test_enumerations(self):
        for name, count in ENUMS.items():
            with self.subTest(name):
                self.assertEqual(len(getattr(dudeze, name)), count)
                self.assertEqual(len({int(m) for m in getattr(dudeze, name)}), count)
        for name, members in (("LightRigPresetType", LIGHT_RIG_MEMBERS), ("MaterialPresetType", MATERIAL_MEMBERS),
                              ("BevelPresetType", BEVEL_MEMBERS), ("LightingDirection", DIRECTION_MEMBERS)):
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)
        camera = [m.name for m in dudeze.CameraPresetType]
        self.assertEqual((camera[0], camera[5], camera[-1]),
                         ("NOT_DEFINED", "ISOMETRIC_OFF_AXIS_1_LEFT", "PERSPECTIVE_RIGHT"))


class ValidityTest(FailureTestCase):
    def test_checks_in_order(self):
        validity_cases(self, SHIM_OF, [
            ([("IThreeDFormat", "get_AsIThreeDParamSource")],
             [("ThreeDFormat", ("chained", "IThreeDFormat")), ("IThreeDFormat", "own")]),
            ([("ThreeDFormat", "get_Material")], [("ThreeDFormat", "own"), ("IThreeDFormat", None)]),
            ([("ICamera", "get_Zoom"), ("ILightRig", "get_LightType"), ("IShapeBevel", "get_BevelType"),
              ("IBackdrop3DScene", "get_UpVector")],
             [("Camera", None), ("LightRig", None), ("ShapeBevel", None), ("Backdrop3DScene", None),
              ("ICamera", "own"), ("IBackdrop3DScene", "own")]),
            ([("ShapeBevel", "ctor_000_ShapeBevel")], [("ShapeBevel", "own"), ("IShapeBevel", None),
                                                        ("IShapeBevelEffectiveData", None)]),
        ])


class RowsTest(Deck):
    def test_every_row_reads(self):
        effective = self.three_d.get_effective()
        objects = {"ThreeDFormat": self.three_d, "Camera": self.three_d.camera, "LightRig": self.three_d.light_rig,
                   "ShapeBevel": self.three_d.bevel_top, "IThreeDFormatEffectiveData": effective,
                   "ICameraEffectiveData": effective.camera, "ILightRigEffectiveData": effective.light_rig,
                   "IShapeBevelEffectiveData": effective.bevel_top}
        for name in ("ThreeDFormat", "Camera", "LightRig", "ShapeBevel", "Backdrop3DScene"):
            dotnet = ("Velmora.Dudeze." + name).encode()
            objects["I" + name] = wrap(getattr(dudeze, "I" + name), standin.gen_new_object(dotnet))
            objects.setdefault(name, wrap(getattr(dudeze, name), standin.gen_new_object(dotnet)))
        for name, (methods, properties) in MEMBERS.items():
            if name not in objects:
                continue
            obj = objects[name]
            for prop in properties:
                with self.subTest(name, prop=prop):
                    getattr(obj, prop)
            if "get_rotation" in methods:
                self.assertEqual(len(obj.get_rotation()), 3)
        camera = objects["ICamera"]
        camera.set_rotation(4, 5, 6)
        camera.zoom = 2
        self.assertEqual((list(camera.get_rotation()), camera.zoom), ([4.0, 5.0, 6.0], 2.0))
        self.assertIs(type(objects["IThreeDFormat"].camera), dudeze.Camera)
        del objects, camera, effective


class SettingsTest(Deck):
    def test_a_shape_keeps_its_format_and_parts(self):
        self.assertIs(type(self.three_d), dudeze.ThreeDFormat)
        self.assertEqual(self.shape.as_i_shape.three_d_format, self.three_d)
        # the colours are colour-format objects of whichever class the colour formats give
        colour = (dudeze.ColorFormat, dudeze.IColorFormat)
        for name, cls in (("camera", dudeze.Camera), ("light_rig", dudeze.LightRig), ("bevel_top", dudeze.ShapeBevel),
                          ("bevel_bottom", dudeze.ShapeBevel), ("contour_color", colour), ("extrusion_color", colour)):
            with self.subTest(name):
                part = getattr(self.three_d, name)
                self.assertIn(type(part), cls if isinstance(cls, tuple) else (cls,))
                self.assertEqual(getattr(self.three_d, name), part)
        self.assertNotEqual(self.three_d.bevel_top, self.three_d.bevel_bottom)
        self.assertIs(type(self.three_d.as_i_three_d_param_source), dudeze.ThreeDFormat)
        self.assertEqual(self.three_d.presentation, self.deck)

    def test_presets_start_not_defined(self):
        for type_name, name, kind in SETTINGS:
            if not kind.startswith("float"):
                with self.subTest(name):
                    self.assertEqual(getattr(self.owner_of(type_name), name), getattr(dudeze, kind).NOT_DEFINED)
        self.assertEqual(self.three_d.light_rig.direction, dudeze.LightingDirection.NOT_DEFINED)

    def test_every_setting_round_trips(self):
        samples = {"float64": [5, 0.1, -2.5], "float32": [0.1, 45, 100]}
        for type_name, name, kind in SETTINGS:
            values = samples.get(kind) or [int(m) for m in getattr(dudeze, kind)]
            for value in values:
                with self.subTest(type_name, name=name, value=value):
                    setattr(self.owner_of(type_name), name, value)
                    got = getattr(self.owner_of(type_name), name)
                    self.assertEqual(got, f32(value) if kind == "float32" else value)
                    self.assertIs(type(got), float if kind.startswith("float") else int)

    def test_conversions(self):
        cases = [("ThreeDFormat", "depth", True, "can't build 'Double' from 'bool'"),
                 ("ThreeDFormat", "contour_width", "1", "can't build 'Double' from 'str'"),
                 ("ThreeDFormat", "material", True, "can't build 'Int32' from 'bool'"),
                 ("Camera", "zoom", True, "can't build 'Single' from 'bool'"),
                 ("Camera", "camera_type", 3.7, "can't build 'Int32' from 'float'"),
                 ("LightRig", "direction", "2", "can't build 'Int32' from 'str'"),
                 ("ShapeBevel", "bevel_type", True, "can't build 'Int32' from 'bool'"),
                 ("ShapeBevel", "width", None, "can't build 'Double' from 'NoneType'")]
        for type_name, name, value, text in cases:
            with self.subTest(type_name, name=name, value=value):
                velmora_support.assert_set_refused(self, self.owner_of(type_name), name, value, TypeError, text)
        for owner, name in ((self.three_d, "depth"), (self.three_d.camera, "zoom"),
                            (self.three_d.bevel_top, "bevel_type")):
            with self.subTest(delete=name), self.assertRaises(TypeError) as caught:
                delattr(owner, name)
            self.assertEqual(str(caught.exception), "can't delete attribute")
        for name in ("bevel_top", "camera", "contour_color"):
            with self.assertRaises(AttributeError):
                setattr(self.three_d, name, None)

    def test_rotations(self):
        for part in (self.three_d.camera, self.three_d.light_rig):
            with self.subTest(type(part).__name__):
                first = part.get_rotation()
                self.assertEqual(type(first).__name__, ARRAY)
                self.assertEqual(list(first), [0.0, 0.0, 0.0])
                self.assertIsNone(part.set_rotation(1, 2, 3))
                self.assertEqual(list(part.get_rotation()), [1.0, 2.0, 3.0])
                part.set_rotation(revolution=0.1, latitude=10, longitude=-20.5)
                self.assertEqual(list(part.get_rotation()), [10.0, -20.5, f32(0.1)])
                self.assertIsNot(part.get_rotation(), part.get_rotation())
        with self.assertRaises(TypeError):
            self.three_d.camera.set_rotation(0.1, 0.2)
        with self.assertRaises(TypeError) as caught:
            self.three_d.light_rig.set_rotation(True, 0, 0)
        self.assertEqual(str(caught.exception), "can't build 'Single' from 'bool'")

    def test_bevels_are_made(self):
        for args, kwargs in (((True,), {}), ((), {"b_is_top_bevel": False})):
            with self.subTest(kwargs=kwargs):
                bevel = dudeze.ShapeBevel(*args, **kwargs)
                self.assertEqual(bevel.bevel_type, dudeze.BevelPresetType.NOT_DEFINED)
                bevel.width = 3
                self.assertEqual(bevel.width, 3.0)
        for args, text in (((1,), "can't build bool from 'int'"), ((), None), ((True, False), None)):
            with self.subTest(args=args), self.assertRaises(TypeError) as caught:
                dudeze.ShapeBevel(*args)
            if text:
                self.assertEqual(str(caught.exception), text)


class BackdropTest(velmora_support.LiveHandlesTestCase):
    def test_vectors(self):
        backdrop = wrap(dudeze.Backdrop3DScene, standin.gen_new_object(b"Velmora.Dudeze.Backdrop3DScene"))
        other = wrap(dudeze.Backdrop3DScene, standin.gen_new_object(b"Velmora.Dudeze.Backdrop3DScene"))
        for name in ("normal_vector", "anchor_point", "up_vector"):
            with self.subTest(name):
                self.assertIsNone(getattr(backdrop, name))
                for given, expected in (([0.0, 0.0, 1.0], [0.0, 0.0, 1.0]), ((1, 2, 3), [1.0, 2.0, 3.0])):
                    setattr(backdrop, name, given)
                    vector = getattr(backdrop, name)
                    self.assertEqual(type(vector).__name__, ARRAY)
                    self.assertEqual(list(vector), expected)
                setattr(other, name, getattr(backdrop, name))
                self.assertEqual(list(getattr(other, name)), [1.0, 2.0, 3.0])
                velmora_support.assert_set_refused(self, backdrop, name, 5, TypeError,
                                                   "can't build Array value from 'int'",
                                                   read=lambda o, p: list(getattr(o, p)))
                setattr(backdrop, name, None)
                self.assertIsNone(getattr(backdrop, name))
        del backdrop, other


class EffectiveTest(Deck):
    def test_effective_data_are_a_snapshot(self):
        self.three_d.depth = 4
        self.three_d.material = dudeze.MaterialPresetType.METAL
        self.three_d.bevel_top.bevel_type = dudeze.BevelPresetType.CIRCLE
        self.three_d.bevel_top.height = 2
        self.three_d.camera.camera_type = dudeze.CameraPresetType.PERSPECTIVE_FRONT
        self.three_d.camera.set_rotation(5, 6, 7)
        self.three_d.light_rig.light_type = dudeze.LightRigPresetType.TWO_PT
        self.three_d.light_rig.set_rotation(1, 2, 3)
        data = self.three_d.get_effective()
        self.assertIs(type(data), dudeze.IThreeDFormatEffectiveData)
        self.assertEqual((data.depth, data.material), (4.0, dudeze.MaterialPresetType.METAL))
        self.assertIs(type(data.bevel_top), dudeze.IShapeBevelEffectiveData)
        self.assertEqual((data.bevel_top.bevel_type, data.bevel_top.height),
                         (dudeze.BevelPresetType.CIRCLE, 2.0))
        self.assertEqual(data.bevel_bottom.bevel_type, dudeze.BevelPresetType.NOT_DEFINED)
        self.assertIs(type(data.camera), dudeze.ICameraEffectiveData)
        self.assertEqual(data.camera.camera_type, dudeze.CameraPresetType.PERSPECTIVE_FRONT)
        self.assertEqual(list(data.camera.get_rotation()), [5.0, 6.0, 7.0])
        self.assertIs(type(data.light_rig), dudeze.ILightRigEffectiveData)
        self.assertEqual(data.light_rig.light_type, dudeze.LightRigPresetType.TWO_PT)
        self.assertEqual(list(data.light_rig.get_rotation()), [1.0, 2.0, 3.0])
        for name in ("contour_color", "extrusion_color"):
            self.assertIs(type(getattr(data, name)), mirotal.Color)
        self.assertIs(type(data.as_i_three_d_param_source), dudeze.IThreeDParamSource)
        self.three_d.depth = 9
        self.assertEqual(data.depth, 4.0)
        with self.assertRaises(AttributeError):
            data.depth = 1


class SaveLoadTest(Deck):
    def test_every_setting_is_kept(self):
        self.three_d.extrusion_height = 12.5
        self.three_d.material = dudeze.MaterialPresetType.SOFTMETAL
        self.three_d.camera.zoom = 0.1
        self.three_d.camera.set_rotation(1, 2, 3)
        self.three_d.light_rig.direction = dudeze.LightingDirection.BOTTOM_LEFT
        self.three_d.bevel_bottom.width = 7
        back, shape = self.reloaded()
        kept = shape.three_d_format
        self.assertEqual((kept.extrusion_height, kept.material, kept.camera.zoom, list(kept.camera.get_rotation()),
                          kept.light_rig.direction, kept.bevel_bottom.width, kept.bevel_top.width),
                         (12.5, dudeze.MaterialPresetType.SOFTMETAL, f32(0.1), [1.0, 2.0, 3.0],
                          dudeze.LightingDirection.BOTTOM_LEFT, 7.0, 0.0))
        del kept, shape, back


if __name__ == "__main__":
    unittest.main()
