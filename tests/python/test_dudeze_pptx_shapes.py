"""Shapes saved as PPTX: auto shapes of preset and custom geometry, groups,
connectors and pictures with their fills, lines, locks and hyperlinks are
written as DrawingML (pptx_shapes_tables.py), load back with the same
values, and draw the same slide picture."""
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import image_support
import velmora_support
from pptx_dml_support import loaded, picture, plain, saved
from pptx_shapes_tables import ACTIONS, NS, R_EMBED, R_ID, SHAPE_ROWS
from velmora import dudeze as d, mirotal as m

PNG = image_support.png_bytes(4, 2, [[(255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (9, 9, 9, 255)]] * 2)


def colour(a, r, g, b):
    return m.Color.from_argb(a, r, g, b)


def deck():
    """A slide with a shape of every kind, geometry, fill kind and line option."""
    p = d.Presentation()
    p.dudeze.add_empty_slide(p.layout_dudeze[6])
    slide, shapes = p.dudeze[0], p.dudeze[0].shapes
    image = p.images.add_image(PNG)

    oval = shapes.add_auto_shape(d.ShapeType.ELLIPSE, 10, 20, 200, 100)
    oval.name, oval.alternative_text, oval.alternative_text_title = "Oval", "An oval & more", "Oval title"
    oval.hidden, oval.rotation = True, 45
    oval.frame = d.ShapeFrame(10, 20, 200, 100, d.NullableBool.TRUE, d.NullableBool.FALSE, 45)
    oval.fill_format.fill_type = d.FillType.SOLID
    oval.fill_format.solid_fill_color.color = colour(128, 0x12, 0x34, 0x56)
    line = oval.line_format
    line.width, line.cap_style, line.style = 4, d.LineCapStyle.SQUARE, d.LineStyle.THIN_THIN
    line.dash_style, line.join_style = d.LineDashStyle.SYSTEM_DOT, d.LineJoinStyle.BEVEL
    line.begin_arrowhead_style, line.end_arrowhead_style = d.LineArrowheadStyle.STEALTH, d.LineArrowheadStyle.DIAMOND
    line.end_arrowhead_width, line.end_arrowhead_length = d.LineArrowheadWidth.NARROW, d.LineArrowheadLength.LONG
    line.fill_format.fill_type = d.FillType.SOLID
    line.fill_format.solid_fill_color.scheme_color = d.SchemeColor.ACCENT2
    line.fill_format.solid_fill_color.color_transform.add(d.ColorTransformOperation.MULTIPLY_LUMINANCE, 0.75)
    oval.hyperlink_manager.set_external_hyperlink_click("https://example.com/?a=1&b=2").tooltip = "Visit"
    oval.shape_lock.position_locked = True

    arrow = shapes.add_auto_shape(d.ShapeType.RIGHT_ARROW, 250, 20, 150, 80)
    arrow.name = "Arrow"
    arrow.adjustments[0].raw_value = 30000
    arrow.fill_format.fill_type = d.FillType.GRADIENT
    gradient = arrow.fill_format.gradient_format
    gradient.gradient_shape, gradient.linear_gradient_angle = d.GradientShape.LINEAR, 90
    gradient.gradient_stops.add(0, colour(255, 255, 0, 0))
    gradient.gradient_stops.add(1, colour(255, 0, 0, 0)).color.scheme_color = d.SchemeColor.ACCENT6
    gradient.gradient_stops.add(0.5, d.PresetColor.ORANGE)
    arrow.line_format.dash_style = d.LineDashStyle.CUSTOM
    arrow.line_format.custom_dash_pattern = [4, 2]
    arrow.line_format.fill_format.fill_type = d.FillType.NO_FILL
    arrow.hyperlink_manager.set_internal_hyperlink_click(p.dudeze[1])

    radial = shapes.add_auto_shape(d.ShapeType.ROUND_CORNER_RECTANGLE, 420, 20, 100, 80)
    radial.name = "Radial"
    radial.fill_format.fill_type = d.FillType.GRADIENT
    radial.fill_format.gradient_format.gradient_shape = d.GradientShape.RADIAL
    radial.fill_format.gradient_format.gradient_direction = d.GradientDirection.FROM_CENTER
    radial.fill_format.gradient_format.gradient_stops.add(0, colour(255, 255, 255, 255))
    radial.fill_format.gradient_format.gradient_stops.add(1, colour(255, 0, 0, 128))

    three_d = radial.three_d_format
    three_d.extrusion_height, three_d.contour_width, three_d.depth = 12.5, 1.5, 3
    three_d.material = d.MaterialPresetType.WARM_MATTE
    three_d.camera.camera_type = d.CameraPresetType.PERSPECTIVE_FRONT
    three_d.camera.zoom = 0.5
    three_d.camera.set_rotation(10, 20, 30)
    three_d.light_rig.light_type, three_d.light_rig.direction = d.LightRigPresetType.BALANCED, d.LightingDirection.BOTTOM_LEFT
    three_d.bevel_top.bevel_type, three_d.bevel_top.width, three_d.bevel_top.height = d.BevelPresetType.ART_DECO, 4, 2
    three_d.extrusion_color.color = colour(255, 1, 2, 3)

    path = shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 200, 100, 100)
    path.name = "Path"
    geometry = d.GeometryPath()
    geometry.move_to(0, 0)
    geometry.line_to(100, 0)
    geometry.cubic_bezier_to(100, 50, 50, 100, 0, 100)
    geometry.quadratic_bezier_to(0, 50, 20, 20)
    geometry.close_figure()
    path.set_geometry_path(geometry)
    path.fill_format.fill_type = d.FillType.PATTERN
    path.fill_format.pattern_format.pattern_style = d.PatternStyle.DARK_DOWNWARD_DIAGONAL
    path.fill_format.pattern_format.fore_color.color = colour(255, 0, 0, 255)
    path.fill_format.pattern_format.back_color.color = colour(255, 255, 255, 0)

    empty = shapes.add_auto_shape(d.ShapeType.FIVE_POINTED_STAR, 150, 200, 80, 80)
    empty.name = "Empty"
    empty.fill_format.fill_type = d.FillType.NO_FILL
    effects = empty.effect_format
    effects.enable_outer_shadow_effect()
    shadow = effects.outer_shadow_effect
    shadow.blur_radius, shadow.distance, shadow.direction = 4, 3, 45
    shadow.rectangle_align = d.RectangleAlignment.BOTTOM_RIGHT
    shadow.scale_horizontal, shadow.skew_vertical = 90, 10
    shadow.shadow_color.color = colour(255, 40, 40, 40)
    effects.enable_glow_effect()
    effects.glow_effect.radius = 6
    effects.glow_effect.color.scheme_color = d.SchemeColor.ACCENT4
    effects.enable_soft_edge_effect()
    effects.soft_edge_effect.radius = 2
    tiled = shapes.add_auto_shape(d.ShapeType.OCTAGON, 250, 200, 80, 80)
    tiled.name = "Tiled"
    tiled.fill_format.fill_type = d.FillType.PICTURE
    tiled.fill_format.picture_fill_format.picture.image = image
    tiled.fill_format.picture_fill_format.picture_fill_mode = d.PictureFillMode.TILE
    tiled.effect_format.enable_reflection_effect()
    reflection = tiled.effect_format.reflection_effect
    reflection.start_reflection_opacity, reflection.end_pos_alpha, reflection.distance = 60, 40, 2
    reflection.direction, reflection.scale_vertical = 90, -100

    group = shapes.add_group_shape()
    group.name = "Group"
    group.shapes.add_auto_shape(d.ShapeType.RECTANGLE, 400, 200, 50, 40).name = "Inner 1"
    group.shapes.add_auto_shape(d.ShapeType.ELLIPSE, 450, 240, 50, 40).name = "Inner 2"

    link = shapes.add_connector(d.ShapeType.BENT_CONNECTOR3, 210, 70, 40, 10)
    link.name = "Link"
    link.start_shape_connected_to, link.start_shape_connection_site_index = oval, 3
    link.end_shape_connected_to, link.end_shape_connection_site_index = arrow, 1
    link.line_format.end_arrowhead_style = d.LineArrowheadStyle.TRIANGLE

    photo = shapes.add_picture_frame(d.ShapeType.RECTANGLE, 550, 300, 80, 40, image)
    photo.name = "Photo"
    photo.picture_format.crop_left, photo.picture_format.crop_top = 10, 20
    photo.shape_lock.crop_locked = True
    return p


def shape_element(tree, name):
    for element in tree.iter():
        c_nv_pr = element.find("*/p:cNvPr", NS)
        if c_nv_pr is not None and c_nv_pr.get("name") == name and element.tag.endswith(("}sp", "}grpSp", "}cxnSp", "}pic")):
            return element
    raise AssertionError("no shape named %r" % name)


def values(shape):
    """What a shape holds, read through the API."""
    out = {"kind": type(shape).__name__, "name": shape.name, "frame": (shape.x, shape.y, shape.width, shape.height),
           "rotation": shape.rotation, "hidden": shape.hidden, "alt": (shape.alternative_text, shape.alternative_text_title),
           "fill": shape.fill_format.fill_type}
    if hasattr(shape, "shape_type") and shape.name != "Path":
        out["shape type"] = shape.shape_type
    if hasattr(shape, "adjustments"):
        out["adjustments"] = [a.raw_value for a in shape.adjustments]
    line = shape.line_format
    out["line"] = plain((line.width, line.dash_style, line.cap_style, line.style, line.join_style, line.begin_arrowhead_style,
                   line.end_arrowhead_style, line.end_arrowhead_width, line.end_arrowhead_length, line.fill_format.fill_type))
    fill = shape.fill_format
    if fill.fill_type == d.FillType.SOLID:
        out["colour"] = fill.solid_fill_color.color.to_argb()
    if fill.fill_type == d.FillType.GRADIENT:
        g = fill.gradient_format
        out["gradient"] = (g.gradient_shape, g.linear_gradient_angle, g.gradient_direction,
                           [(s.position, s.color.color.to_argb()) for s in g.gradient_stops])
    if fill.fill_type == d.FillType.PATTERN:
        f = fill.pattern_format
        out["pattern"] = (f.pattern_style, f.fore_color.color.to_argb(), f.back_color.color.to_argb())
    t = shape.three_d_format
    out["3-D"] = (t.extrusion_height, t.contour_width, t.depth, t.material, t.camera.camera_type, t.camera.zoom,
                  list(t.camera.get_rotation()), t.light_rig.light_type, t.light_rig.direction,
                  t.bevel_top.bevel_type, t.bevel_top.width, t.bevel_top.height, t.bevel_bottom.width)
    e = shape.effect_format
    if e.outer_shadow_effect is not None:
        o = e.outer_shadow_effect
        out["shadow"] = (o.blur_radius, o.distance, o.direction, o.rectangle_align, o.scale_horizontal,
                         o.skew_vertical, o.shadow_color.color.to_argb())
    if e.glow_effect is not None:
        out["glow"] = (e.glow_effect.radius, e.glow_effect.color.color.to_argb())
    if e.soft_edge_effect is not None:
        out["soft edge"] = e.soft_edge_effect.radius
    if e.reflection_effect is not None:
        r = e.reflection_effect
        out["reflection"] = (r.start_reflection_opacity, r.end_pos_alpha, r.distance, r.direction, r.scale_vertical)
    click = shape.hyperlink_click
    if click is not None:
        out["click"] = (click.action_type, click.external_url, click.tooltip,
                        click.target_slide.slide_id if click.target_slide is not None else None)
    if isinstance(shape, d.Connector):
        out["ends"] = (shape.start_shape_connected_to.name, shape.start_shape_connection_site_index,
                       shape.end_shape_connected_to.name, shape.end_shape_connection_site_index)
    if isinstance(shape, d.PictureFrame):
        f = shape.picture_format
        out["picture"] = (f.crop_left, f.crop_top, f.picture.image.binary_data == PNG, shape.shape_lock.crop_locked)
    if isinstance(shape, d.GroupShape):
        out["children"] = [values(child) for child in shape.shapes]
    return out


class ShapesXmlTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = saved(deck())
        with zipfile.ZipFile(io.BytesIO(cls.data)) as package:
            cls.slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            cls.rels = ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels"))
            cls.names = package.namelist()

    def test_shape_rows(self):
        for name, path, attribute, value in SHAPE_ROWS:
            with self.subTest(shape=name, path=path, attribute=attribute):
                node = shape_element(self.slide, name).find(path, NS)
                if value == "absent":
                    self.assertIsNone(node)
                    continue
                self.assertIsNotNone(node)
                if attribute is not None:
                    self.assertEqual(node.get(attribute), value)

    def test_relationships_of_links_and_pictures(self):
        rels = {r.get("Id"): (r.get("Type").rsplit("/", 1)[1], r.get("Target"), r.get("TargetMode"))
                for r in self.rels}
        click = shape_element(self.slide, "Oval").find("p:nvSpPr/p:cNvPr/a:hlinkClick", NS)
        self.assertEqual(rels[click.get(R_ID)], ("hyperlink", "https://example.com/?a=1&b=2", "External"))
        jump = shape_element(self.slide, "Arrow").find("p:nvSpPr/p:cNvPr/a:hlinkClick", NS)
        self.assertEqual(rels[jump.get(R_ID)][:2], ("slide", "slide2.xml"))
        photo = shape_element(self.slide, "Photo").find("p:blipFill/a:blip", NS).get(R_EMBED)
        tiled = shape_element(self.slide, "Tiled").find("p:spPr/a:blipFill/a:blip", NS).get(R_EMBED)
        self.assertEqual(rels[photo][0], "image")
        self.assertEqual(rels[photo][1], rels[tiled][1])  # one media part for one image
        self.assertIn("ppt/media/" + rels[photo][1].rsplit("/", 1)[1], self.names)

    def test_shape_ids_are_unique_on_the_slide(self):
        ids = [c.get("id") for c in self.slide.iter("{%s}cNvPr" % NS["p"])]
        self.assertEqual(len(ids), len(set(ids)))
        start = shape_element(self.slide, "Link").find("p:nvCxnSpPr/p:cNvCxnSpPr/a:stCxn", NS).get("id")
        self.assertEqual(start, shape_element(self.slide, "Oval").find("p:nvSpPr/p:cNvPr", NS).get("id"))

    def test_predefined_actions(self):
        for name, uri in ACTIONS:
            with self.subTest(name):
                p = d.Presentation()
                shape = p.dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 0, 0, 10, 10)
                shape.name = "Button"
                link = {"first": d.Hyperlink.first_slide, "previous": d.Hyperlink.previous_slide,
                        "next": d.Hyperlink.next_slide, "last": d.Hyperlink.last_slide,
                        "end show": d.Hyperlink.end_show}[name]
                shape.hyperlink_click = link
                data = saved(p)
                tree = ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("ppt/slides/slide1.xml"))
                click = shape_element(tree, "Button").find("p:nvSpPr/p:cNvPr/a:hlinkClick", NS)
                self.assertEqual(click.get("action"), uri)
                back = loaded(data).dudeze[0].shapes[-1].hyperlink_click
                self.assertEqual(back.action_type, link.action_type)


class ShapesRoundTripTest(velmora_support.LiveHandlesTestCase):
    def test_values_come_back(self):
        original = deck()
        back = loaded(saved(original))
        for before, after in zip(original.dudeze[0].shapes, back.dudeze[0].shapes):
            with self.subTest(before.name):
                self.assertEqual(values(after), values(before))
        self.assertEqual(len(back.dudeze[0].shapes), len(original.dudeze[0].shapes))

    def test_custom_geometry_comes_back(self):
        back = loaded(saved(deck()))
        path = [s for s in back.dudeze[0].shapes if s.name == "Path"][0]
        self.assertEqual(path.shape_type, d.ShapeType.CUSTOM)
        (geometry,) = path.get_geometry_paths()
        kinds = [s.path_command for s in geometry.path_data]
        C = d.PathCommandType
        self.assertEqual(kinds, [C.MOVE_TO, C.LINE_TO, C.CUBIC_BEZIER_TO, C.QUAD_BEZIER_TO, C.CLOSE])

    def test_custom_geometry_scales_with_its_frame(self):
        # a path set in a 100 x 100 frame, the shape then made 200 x 150, draws as the path scaled set in that frame
        def drawn(points, size, resized=None):
            p = d.Presentation()
            shape = p.dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 10, *size)
            geometry = d.GeometryPath()
            geometry.move_to(*points[0])
            for point in points[1:]:
                geometry.line_to(*point)
            geometry.close_figure()
            shape.set_geometry_path(geometry)
            if resized:
                shape.width, shape.height = resized
            set_points = [tuple(round(v, 3) for v in s.segment_data) for g in shape.get_geometry_paths()
                          for s in g.path_data if len(s.segment_data) == 2]
            del shape, geometry
            return p, set_points
        triangle = [(0, 100), (50, 0), (100, 100)]
        resized, kept = drawn(triangle, (100, 100), (200, 150))
        made, _ = drawn([(2 * x, 1.5 * y) for x, y in triangle], (200, 150))
        self.assertEqual(kept, [(float(x), float(y)) for x, y in triangle])  # the paths as set
        self.assertEqual(picture(resized.dudeze[0]), picture(made.dudeze[0]))
        data = saved(resized)
        path = ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("ppt/slides/slide1.xml")).find(".//a:path", NS)
        self.assertEqual((path.get("w"), path.get("h")), ("1270000", "1270000"))
        self.assertEqual(picture(loaded(data).dudeze[0]), picture(made.dudeze[0]))

    def test_a_gradient_angle_set_without_a_shape_is_saved(self):
        # (angle, scaled) set through the API on a gradient whose shape is left alone
        for angle, scaled in ((30, None), (135, d.NullableBool.TRUE), (0, d.NullableBool.FALSE)):
            with self.subTest(angle=angle, scaled=scaled):
                p = d.Presentation()
                shape = p.dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 10, 100, 50)
                shape.name = "Turned"
                shape.fill_format.fill_type = d.FillType.GRADIENT
                gradient = shape.fill_format.gradient_format
                gradient.gradient_stops.add(0, colour(255, 255, 0, 0))
                gradient.gradient_stops.add(1, colour(255, 0, 0, 255))
                gradient.linear_gradient_angle = angle
                if scaled is not None:
                    gradient.linear_gradient_scaled = scaled
                data = saved(p)
                tree = ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("ppt/slides/slide1.xml"))
                lin = shape_element(tree, "Turned").find("p:spPr/a:gradFill/a:lin", NS)
                self.assertIsNotNone(lin)
                self.assertEqual(lin.get("ang"), str(angle * 60000))
                self.assertEqual(lin.get("scaled"), None if scaled is None else ("1" if scaled == d.NullableBool.TRUE
                                                                                 else "0"))
                back = loaded(data)
                g = back.dudeze[0].shapes[-1].fill_format.gradient_format
                self.assertEqual(g.linear_gradient_angle, angle)
                if scaled is not None:
                    self.assertEqual(g.linear_gradient_scaled, scaled)
                self.assertEqual(picture(back.dudeze[0]), picture(p.dudeze[0]))
                del shape, gradient, g

    def test_a_second_round_writes_the_same_slide(self):
        once = saved(loaded(saved(deck())))
        twice = saved(loaded(once))
        read = lambda data: zipfile.ZipFile(io.BytesIO(data)).read("ppt/slides/slide1.xml")
        self.assertEqual(read(twice), read(once))

    def test_the_slide_draws_the_same(self):
        original = deck()
        back = loaded(saved(original))
        self.assertEqual(picture(back.dudeze[0]), picture(original.dudeze[0]))


class UnitsTest(velmora_support.LiveHandlesTestCase):
    """A length, angle or fraction a package cannot hold is refused at save,
    never wrapped; the largest it holds comes back."""

    def shape(self):
        p = d.Presentation()
        return p, p.dudeze[0].shapes.add_auto_shape(d.ShapeType.RECTANGLE, 10, 10, 100, 50)

    def test_beyond_the_range_is_refused(self):
        for name, value in [("x", 1e20), ("y", -1e20), ("width", 3e9), ("rotation", 1e9)]:
            with self.subTest(name):
                p, shape = self.shape()
                setattr(shape, name, value)
                with self.assertRaisesRegex(RuntimeError, r"System\.ArgumentException.*range a presentation package"):
                    saved(p)

    def test_within_the_range_comes_back(self):
        p, shape = self.shape()
        shape.x, shape.width = -2e9, 2e9
        back = loaded(saved(p)).dudeze[0].shapes[-1]
        self.assertEqual((back.x, back.width), (-2e9, 2e9))


if __name__ == "__main__":
    unittest.main()
