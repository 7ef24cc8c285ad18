"""velmora.mirotal.drawing2d against the stand-in's geometry: Matrix
arithmetic against a pure-Python affine reference, paths built, bounded,
flattened, widened, warped and walked (GraphicsPathIterator's by-ref lists),
the brushes' settings kept and read back, and every type's member tables in
their order."""
import math
import unittest

import velmora_support
import velmora.mirotal as mirotal

d2 = mirotal.drawing2d
Matrix, GraphicsPath = d2.Matrix, d2.GraphicsPath
PointF, Point, RectangleF, Rectangle = mirotal.PointF, mirotal.Point, mirotal.RectangleF, mirotal.Rectangle

START, LINE, BEZIER, CLOSE, MARKER = 0, 1, 3, 0x80, 0x20
INVALID = "Proxy error(System.ArgumentException): Parameter is not valid."


def argb(a, r, g, b):
    return mirotal.Color.from_argb(a, r, g, b)


def rgba(color):
    return (color.a, color.r, color.g, color.b)


def xy(points):
    return [(p.x, p.y) for p in points]


def rect(r):
    return (r.x, r.y, r.width, r.height)


class Affine(object):
    """3x2 affine matrix [m11 m12; m21 m22; dx dy], row vectors: (x, y) maps
    to (m11 x + m21 y + dx, m12 x + m22 y + dy)."""

    def __init__(self, *e):
        self.e = list(e) if e else [1.0, 0.0, 0.0, 1.0, 0.0, 0.0]

    @staticmethod
    def product(a, b):  # a first, then b
        a11, a12, a21, a22, ax, ay = a.e
        b11, b12, b21, b22, bx, by = b.e
        return Affine(a11 * b11 + a12 * b21, a11 * b12 + a12 * b22, a21 * b11 + a22 * b21, a21 * b12 + a22 * b22,
                      ax * b11 + ay * b21 + bx, ax * b12 + ay * b22 + by)

    def combine(self, other, order=0):
        self.e = (Affine.product(self, other) if order == 1 else Affine.product(other, self)).e

    def multiply(self, other, order=0):
        self.combine(Affine(*other.e), order)

    def translate(self, x, y, order=0):
        self.combine(Affine(1, 0, 0, 1, x, y), order)

    def scale(self, x, y, order=0):
        self.combine(Affine(x, 0, 0, y, 0, 0), order)

    def rotate(self, deg, order=0):
        t = math.radians(deg)
        self.combine(Affine(math.cos(t), math.sin(t), -math.sin(t), math.cos(t), 0, 0), order)

    def rotate_at(self, deg, p, order=0):
        m = Affine(1, 0, 0, 1, -p[0], -p[1])
        m.rotate(deg, 1)
        m.translate(p[0], p[1], 1)
        self.combine(m, order)

    def shear(self, x, y, order=0):
        self.combine(Affine(1, y, x, 1, 0, 0), order)

    def invert(self):
        m11, m12, m21, m22, dx, dy = self.e
        det = m11 * m22 - m12 * m21
        self.e = [m22 / det, -m12 / det, -m21 / det, m11 / det, (m21 * dy - m22 * dx) / det, (m12 * dx - m11 * dy) / det]

    def apply(self, x, y, vector=False):
        m11, m12, m21, m22, dx, dy = self.e
        if vector:
            dx = dy = 0
        return (m11 * x + m21 * y + dx, m12 * x + m22 * y + dy)


class Drawing2dCase(velmora_support.LiveHandlesTestCase):
    def assertClose(self, got, want, tol=1e-4):
        self.assertEqual(len(got), len(want), (got, want))
        for g, w in zip(got, want):
            if isinstance(w, (tuple, list)):
                self.assertClose(g, w, tol)
            else:
                self.assertLessEqual(abs(g - w), tol * max(1.0, abs(w)), (got, want))


class MatrixArithmetic(Drawing2dCase):
    # Operation sequences from a start matrix: (method, Matrix arguments).
    CASES = [
        ("translate then scale, prepend", (1, 2, 3, 4, 5, 6), [("translate", (10, 20)), ("scale", (2, 3))]),
        ("translate then scale, append", (1, 2, 3, 4, 5, 6), [("translate", (10, 20, 1)), ("scale", (2, 3, 1))]),
        ("rotate both orders", (2, 0, 0, 2, 7, -3), [("rotate", (30,)), ("rotate", (45, 1))]),
        ("rotate at a point", (1, 0, 0, 1, 0, 0), [("rotate_at", (90, (5, 5))), ("rotate_at", (-30, (1, 2), 1))]),
        ("shear", (1, 0, 0, 1, 4, 5), [("shear", (0.5, 0.25)), ("shear", (-1, 2, 1))]),
        ("multiply", (1, 2, 3, 4, 5, 6), [("multiply", ((0, 1, -1, 0, 3, 3),)), ("multiply", ((2, 0, 1, 2, 0, 1), 1))]),
        ("invert", (2, 1, 1, 3, 4, -2), [("invert", ())]),
        ("invert after rotate", (1, 0, 0, 1, 0, 0), [("rotate", (33,)), ("translate", (3, 4)), ("invert", ())]),
        ("reset", (9, 8, 7, 6, 5, 4), [("reset", ())]),
    ]

    def test_operations_against_the_reference(self):
        for name, start, ops in self.CASES:
            with self.subTest(name):
                m, ref = Matrix(*start), Affine(*start)
                for op, args in ops:
                    if op == "multiply":
                        other = Matrix(*args[0])
                        m.multiply(other, *args[1:])
                        ref.multiply(Affine(*args[0]), *args[1:])
                    elif op == "rotate_at":
                        m.rotate_at(args[0], PointF(*args[1]), *args[2:])
                        ref.rotate_at(*args)
                    elif op == "reset":
                        m.reset()
                        ref = Affine()
                    else:
                        getattr(m, op)(*args)
                        getattr(ref, op)(*args)
                self.assertClose(list(m.elements), ref.e)
                self.assertClose([m.offset_x, m.offset_y], ref.e[4:])

    def test_flags(self):
        for start, identity, invertible in [((1, 0, 0, 1, 0, 0), True, True), ((1, 0, 0, 1, 0.5, 0), False, True),
                                            ((1, 2, 2, 4, 0, 0), False, False), ((0, 0, 0, 0, 1, 1), False, False)]:
            with self.subTest(start):
                m = Matrix(*start)
                self.assertIs(m.is_identity, identity)
                self.assertIs(m.is_invertible, invertible)

    def test_a_singular_matrix_is_refused_and_kept(self):
        m = Matrix(1, 2, 2, 4, 5, 6)
        with self.assertRaises(RuntimeError) as caught:
            m.invert()
        self.assertEqual(str(caught.exception), INVALID)
        self.assertEqual(list(m.elements), [1, 2, 2, 4, 5, 6])

    def test_an_order_other_than_prepend_or_append_is_refused(self):
        m = Matrix()
        with self.assertRaises(RuntimeError):
            m.translate(1, 1, 2)
        self.assertTrue(m.is_identity)

    def test_parallelogram_constructors(self):
        ref = [2.0, 0.0, 1.0, 3.0, 10.0, 20.0]  # (0,0)->(10,20), (5,0)->(20,20), (0,2)->(12,26)
        got = Matrix(RectangleF(0, 0, 5, 2), [PointF(10, 20), PointF(20, 20), PointF(12, 26)])
        self.assertClose(list(got.elements), ref)
        got = Matrix(Rectangle(0, 0, 5, 2), [Point(10, 20), Point(20, 20), Point(12, 26)])
        self.assertClose(list(got.elements), ref)
        with self.assertRaises(RuntimeError):
            Matrix(RectangleF(0, 0, 5, 2), [PointF(0, 0)])

    def test_transform_points_and_vectors_change_a_net_array_in_place(self):
        m, ref = Matrix(), Affine()
        m.rotate(30)
        m.translate(5, -2, d2.MatrixOrder.APPEND)
        ref.rotate(30)
        ref.translate(5, -2, 1)
        path = GraphicsPath()
        path.add_lines([Point(1, 2), Point(-3, 4), Point(10, 0)])
        for method, vector in (("transform_points", False), ("transform_vectors", True)):
            with self.subTest(method):
                pts = path.path_points
                getattr(m, method)(pts)
                self.assertClose(xy(pts), [ref.apply(x, y, vector) for x, y in [(1, 2), (-3, 4), (10, 0)]])

    def test_a_list_is_read_but_not_written(self):
        m = Matrix(2, 0, 0, 2, 0, 0)
        pts = [PointF(1, 1)]
        m.transform_points(pts)
        self.assertEqual(xy(pts), [(1, 1)])
        with self.assertRaisesRegex(TypeError, "argument should be PointF, not 'velmora.mirotal.Point'"):
            m.transform_points([PointF(1, 1), Point(1, 1)])

    def test_clone_and_equality(self):
        m = Matrix(1, 2, 3, 4, 5, 6)
        c = m.clone()
        self.assertIsInstance(c, Matrix)
        self.assertIsNot(c, m)
        self.assertEqual(c, m)
        c.translate(1, 0)
        self.assertNotEqual(c, m)
        self.assertFalse(m == "matrix")


class PathBuilding(Drawing2dCase):
    def test_figures_and_point_types(self):
        # (what is added, points, types)
        cases = [
            ("connected lines", lambda p: (p.add_line(0, 0, 10, 0), p.add_line(10, 0, 10, 10)),
             [(0, 0), (10, 0), (10, 10)], [START, LINE, LINE]),
            ("lines in two figures", lambda p: (p.add_line(0, 0, 1, 1), p.start_figure(), p.add_line(5, 5, 6, 6)),
             [(0, 0), (1, 1), (5, 5), (6, 6)], [START, LINE, START, LINE]),
            ("closed figure", lambda p: (p.add_lines([Point(0, 0), Point(4, 0), Point(4, 4)]), p.close_figure()),
             [(0, 0), (4, 0), (4, 4)], [START, LINE, LINE | CLOSE]),
            ("rectangle", lambda p: p.add_rectangle(RectangleF(1, 2, 3, 4)),
             [(1, 2), (4, 2), (4, 6), (1, 6)], [START, LINE, LINE, LINE | CLOSE]),
            ("polygon", lambda p: p.add_polygon([PointF(0, 0), PointF(2, 0), PointF(1, 1)]),
             [(0, 0), (2, 0), (1, 1)], [START, LINE, LINE | CLOSE]),
            ("bezier", lambda p: p.add_bezier(PointF(0, 0), PointF(1, 2), PointF(3, 2), PointF(4, 0)),
             [(0, 0), (1, 2), (3, 2), (4, 0)], [START, BEZIER, BEZIER, BEZIER]),
            ("marker", lambda p: (p.add_line(0, 0, 1, 0), p.set_markers(), p.add_line(1, 0, 2, 0)),
             [(0, 0), (1, 0), (2, 0)], [START, LINE | MARKER, LINE]),
        ]
        for name, build, points, types in cases:
            with self.subTest(name):
                p = GraphicsPath()
                build(p)
                self.assertEqual(p.point_count, len(points))
                self.assertClose(xy(p.path_points), points)
                self.assertEqual(list(p.path_types), types)
                self.assertEqual(list(p.path_data.types), types)
                self.assertClose(xy(p.path_data.points), points)

    def test_ellipse_arc_and_pie_lie_on_their_ellipse(self):
        for name, build, closed in [("ellipse", lambda p: p.add_ellipse(0, 0, 20, 10), True),
                                    ("arc", lambda p: p.add_arc(RectangleF(0, 0, 20, 10), 30, 200), False),
                                    ("pie", lambda p: p.add_pie(0, 0, 20, 10, -45, 90), True)]:
            with self.subTest(name):
                p = GraphicsPath()
                build(p)
                types = list(p.path_types)
                self.assertEqual(bool(types[-1] & CLOSE), closed)
                p.flatten(None, 0.01)
                for x, y in xy(p.path_points)[1 if name == "pie" else 0:]:
                    self.assertAlmostEqual(((x - 10) / 10) ** 2 + ((y - 5) / 5) ** 2, 1.0, delta=0.01)

    def test_construction_from_points_and_types(self):
        p = GraphicsPath([PointF(0, 0), PointF(5, 5), PointF(5, 0)], bytes([START, LINE, LINE | CLOSE]), 1)
        self.assertEqual(p.fill_mode, d2.FillMode.WINDING)
        self.assertEqual(list(p.path_types), [0, 1, 0x81])
        copy = GraphicsPath(p.path_points, p.path_types)
        self.assertEqual(xy(copy.path_points), xy(p.path_points))
        with self.assertRaises(RuntimeError):
            GraphicsPath([Point(0, 0)], b"\x00\x01")

    def test_fractional_coordinates_reach_the_float_overload(self):
        p = GraphicsPath()
        p.add_line(0.5, 0.5, 10.75, 10.75)
        self.assertEqual(xy(p.path_points), [(0.5, 0.5), (10.75, 10.75)])

    def test_reverse_transform_add_path_reset(self):
        p = GraphicsPath()
        p.add_line(0, 0, 1, 0)
        p.add_bezier(1, 0, 2, 1, 3, 1, 4, 0)
        p.close_figure()
        p.reverse()
        self.assertEqual(xy(p.path_points), [(4, 0), (3, 1), (2, 1), (1, 0), (0, 0)])
        self.assertEqual(list(p.path_types), [START, BEZIER, BEZIER, BEZIER, LINE | CLOSE])
        m = Matrix()
        m.translate(10, 20)
        p.transform(m)
        self.assertEqual(xy(p.path_points)[0], (14, 20))
        q = GraphicsPath()
        q.add_line(100, 100, 101, 101)
        q.add_path(p, True)
        self.assertEqual(list(q.path_types)[2], LINE)
        self.assertEqual(q.point_count, 7)
        last = q.get_last_point()
        self.assertEqual((last.x, last.y), (10, 20))
        q.reset()
        self.assertEqual(q.point_count, 0)
        with self.assertRaises(RuntimeError):
            q.get_last_point()

    def test_clone_is_a_new_path(self):
        p = GraphicsPath()
        p.add_rectangle(Rectangle(0, 0, 2, 2))
        c = p.clone()
        self.assertIsInstance(c, GraphicsPath)
        c.add_line(5, 5, 6, 6)
        self.assertEqual((p.point_count, c.point_count), (4, 6))

    def test_text_outline(self):
        p = GraphicsPath()
        p.add_string("Hi", mirotal.FontFamily.generic_sans_serif, 0, 20.0, PointF(10, 10), None)
        self.assertGreater(p.point_count, 4)
        b = p.get_bounds()
        self.assertGreaterEqual(b.x, 10)
        self.assertGreater(b.height, 5)


class PathGeometry(Drawing2dCase):
    def square(self):
        p = GraphicsPath()
        p.add_rectangle(RectangleF(0, 0, 10, 10))
        return p

    def test_bounds(self):
        empty = GraphicsPath()
        self.assertEqual(rect(empty.get_bounds()), (0, 0, 0, 0))
        p = GraphicsPath()
        p.add_ellipse(10, 20, 30, 40)
        self.assertClose(rect(p.get_bounds()), (10, 20, 30, 40), 1e-3)
        m = Matrix()
        m.scale(2, 0.5)
        self.assertClose(rect(p.get_bounds(m)), (20, 10, 60, 20), 1e-3)
        pen = mirotal.Pen(argb(255, 0, 0, 0), 4.0)
        self.assertClose(rect(self.square().get_bounds(None, pen)), (-2, -2, 14, 14))
        self.assertClose(rect(self.square().get_bounds(None, None)), (0, 0, 10, 10))
        self.assertEqual(p.point_count, 13)  # bounds leave the path as it is

    def test_flatten_keeps_lines_and_gets_finer(self):
        counts = []
        for flatness in (1.0, 0.1, 0.01):
            p = GraphicsPath()
            p.add_ellipse(0, 0, 100, 100)
            p.flatten(Matrix(), flatness)
            self.assertEqual(set(p.path_types) - {START, LINE, LINE | CLOSE}, set())
            counts.append(p.point_count)
        self.assertLess(counts[0], counts[1])
        self.assertLess(counts[1], counts[2])

    def test_widen_outlines_the_stroke(self):
        p = GraphicsPath()
        p.add_line(0, 0, 10, 0)
        p.widen(mirotal.Pen(argb(255, 0, 0, 0), 4.0))
        self.assertEqual(p.fill_mode, d2.FillMode.WINDING)
        self.assertClose(rect(p.get_bounds()), (0, -2, 10, 4))
        for point, inside in [((5, 1), True), ((5, -1.5), True), ((5, 3), False), ((12, 0), False)]:
            with self.subTest(point):
                self.assertIs(p.is_visible(PointF(*point)), inside)

    def test_hit_tests(self):
        p = self.square()
        for point, inside in [((5, 5), True), ((11, 5), False), ((-1, -1), False)]:
            with self.subTest(point):
                self.assertIs(p.is_visible(PointF(*point)), inside)
        pen = mirotal.Pen(argb(255, 0, 0, 0), 2.0)
        self.assertTrue(p.is_outline_visible(PointF(10.5, 5), pen))
        self.assertFalse(p.is_outline_visible(PointF(5, 5), pen))
        self.assertTrue(p.is_outline_visible(0, 5, pen, None))

    def test_fill_mode_decides_the_overlap(self):
        p = GraphicsPath()
        p.add_rectangle(RectangleF(0, 0, 10, 10))
        p.add_rectangle(RectangleF(2, 2, 6, 6))
        self.assertFalse(p.is_visible(PointF(5, 5)))
        p.fill_mode = d2.FillMode.WINDING
        self.assertTrue(p.is_visible(PointF(5, 5)))
        with self.assertRaises(RuntimeError):
            p.fill_mode = 7
        self.assertEqual(p.fill_mode, 1)

    def test_warp(self):
        p = self.square()
        p.warp([PointF(0, 0), PointF(20, 0), PointF(5, 10)], RectangleF(0, 0, 10, 10))
        self.assertClose(xy(p.path_points), [(0, 0), (20, 0), (25, 10), (5, 10)])
        q = self.square()
        q.warp([PointF(0, 0), PointF(10, 0), PointF(0, 10), PointF(20, 20)], RectangleF(0, 0, 10, 10), None,
               d2.WarpMode.BILINEAR)
        self.assertClose(xy(q.path_points), [(0, 0), (10, 0), (20, 20), (0, 10)])
        with self.assertRaises(RuntimeError):
            self.square().warp([PointF(0, 0)], RectangleF(0, 0, 10, 10))


class IteratorByRef(Drawing2dCase):
    def path(self):
        p = GraphicsPath()
        p.add_line(0, 0, 1, 0)
        p.add_bezier(1, 0, 2, 1, 3, 1, 4, 0)
        p.set_markers()
        p.close_figure()
        p.add_rectangle(Rectangle(10, 10, 2, 2))
        return p

    def test_next_subpath_fills_and_replaces_element_0(self):
        it = d2.GraphicsPathIterator(self.path())
        self.assertEqual((it.count, it.subpath_count, it.has_curve()), (9, 2, True))
        s, e, c = [], [], [None, "kept"]
        self.assertEqual(it.next_subpath(s, e, c), 5)
        self.assertEqual((s, e, c), ([0], [4], [True, "kept"]))
        self.assertEqual(it.next_subpath(s, e, c), 4)
        self.assertEqual((s, e, c), ([5], [8], [True, "kept"]))
        self.assertEqual(it.next_subpath(s, e, c), 0)
        self.assertEqual((s, e, c), ([0], [0], [False, "kept"]))
        it.rewind()
        target = GraphicsPath()
        closed = []
        self.assertEqual(it.next_subpath(target, closed), 5)
        self.assertEqual((closed, target.point_count, list(target.path_types)[0]), ([True], 5, START))

    def test_markers_and_path_types(self):
        it = d2.GraphicsPathIterator(self.path())
        s, e = [], []
        self.assertEqual(it.next_marker(s, e), 5)
        self.assertEqual((s, e), ([0], [4]))
        self.assertEqual(it.next_marker(GraphicsPath()), 4)
        self.assertEqual(it.next_marker(s, e), 0)
        it.next_subpath([], [], [])
        kinds = []
        while True:
            t, s, e = [], [], []
            if not it.next_path_type(t, s, e):
                break
            kinds.append((t[0], s[0], e[0]))
        self.assertEqual(kinds, [(LINE, 0, 1), (BEZIER, 1, 4)])

    def test_enumerate_and_copy_data_hand_back_arrays(self):
        it = d2.GraphicsPathIterator(self.path())
        points, types = [], [b"old"]
        self.assertEqual(it.enumerate(points, types), 9)
        self.assertEqual(type(points[0]).__name__, "_ArrayWrapper_2A1D6ECF")
        self.assertEqual(len(points[0]), 9)
        self.assertEqual(types, [bytearray([0, 1, 3, 3, 0xA3, 0, 1, 1, 0x81])])
        self.assertEqual(it.copy_data(points, types, 1, 2), 2)
        self.assertEqual((xy(points[0]), types[0]), ([(1, 0), (2, 1)], bytearray([1, 3])))
        self.assertEqual(it.copy_data(points, types, 5, 99), 0)

    def test_by_ref_errors(self):
        it = d2.GraphicsPathIterator(self.path())
        for call, error, text in [
            (lambda: it.next_path_type([300], [], []), OverflowError, "too big to convert"),
            (lambda: it.enumerate((), []), TypeError,
             "argument should be empty list or list contains default value, not 'tuple'"),
            (lambda: it.copy_data([], [], 0), TypeError, ""),
            (lambda: d2.GraphicsPathIterator(5), TypeError, "can't build GraphicsPath value from 'int'"),
        ]:
            with self.subTest(text or error.__name__):
                with self.assertRaisesRegex(error, text):
                    call()
        with self.assertRaises(TypeError) as caught:
            it.next_subpath([], [], [1])
        self.assertEqual(len(caught.exception.args[0]), 2)

    def test_a_net_exception_writes_no_list(self):
        it = d2.GraphicsPathIterator(self.path())
        shim = b"WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_Graphics_0AD13766"
        for method, call in [(b"call_000_Enumerate", lambda p, t: it.enumerate(p, t)),
                             (b"call_000_CopyData", lambda p, t: it.copy_data(p, t, 0, 1))]:
            with self.subTest(method):
                points, types = [None], []
                velmora_support.standin().throw_next(shim, method, b"System.InvalidOperationException", b"bad")
                with self.assertRaisesRegex(RuntimeError, "InvalidOperationException"):
                    call(points, types)
                self.assertEqual((points, types), ([None], []))

    def test_an_empty_iterator(self):
        it = d2.GraphicsPathIterator(None)
        self.assertEqual((it.count, it.subpath_count, it.has_curve()), (0, 0, False))
        points, types = [], []
        self.assertEqual(it.enumerate(points, types), 0)
        self.assertEqual((len(points[0]), types), (0, [bytearray()]))


class BrushSettings(Drawing2dCase):
    def test_hatch_brush(self):
        h = d2.HatchBrush(d2.HatchStyle.DIAGONAL_CROSS, argb(255, 1, 2, 3))
        self.assertEqual((h.hatch_style, rgba(h.foreground_color), rgba(h.background_color)),
                         (d2.HatchStyle.DIAGONAL_CROSS, (255, 1, 2, 3), (255, 0, 0, 0)))
        h2 = d2.HatchBrush(d2.HatchStyle.LARGE_GRID, argb(255, 1, 2, 3), argb(128, 4, 5, 6))
        self.assertEqual((h2.hatch_style, rgba(h2.background_color)), (4, (128, 4, 5, 6)))
        c = h2.clone()
        self.assertIsInstance(c, d2.HatchBrush)
        self.assertIsInstance(c, mirotal.Brush)
        self.assertEqual(c.hatch_style, 4)
        with self.assertRaisesRegex(RuntimeError, "InvalidEnumArgumentException"):
            d2.HatchBrush(53, argb(255, 0, 0, 0))

    def test_linear_gradient_brush(self):
        c1, c2 = argb(255, 10, 0, 0), argb(255, 0, 20, 0)
        b = d2.LinearGradientBrush(RectangleF(1, 2, 30, 40), c1, c2, d2.LinearGradientMode.VERTICAL)
        self.assertEqual(rect(b.rectangle), (1, 2, 30, 40))
        self.assertEqual([rgba(c) for c in b.linear_colors], [rgba(c1), rgba(c2)])
        b.linear_colors = [c2, c1]
        self.assertEqual([rgba(c) for c in b.linear_colors], [rgba(c2), rgba(c1)])
        b.wrap_mode = d2.WrapMode.TILE_FLIP_XY
        b.gamma_correction = True
        self.assertEqual((b.wrap_mode, b.gamma_correction), (3, True))
        with self.assertRaises(RuntimeError):
            b.wrap_mode = d2.WrapMode.CLAMP
        self.assertEqual(b.wrap_mode, 3)
        p = d2.LinearGradientBrush(PointF(0, 0), PointF(10, 0), c1, c2)
        self.assertEqual(rect(p.rectangle), (0, -5, 10, 10))
        with self.assertRaisesRegex(RuntimeError, r"Rectangle '\{X=0,Y=0,Width=0,Height=5\}' cannot have a width"):
            d2.LinearGradientBrush(Rectangle(0, 0, 0, 5), c1, c2, 45.0, True)

    def test_gradient_blends_and_transforms(self):
        c1, c2 = argb(255, 0, 0, 0), argb(255, 255, 255, 255)
        brushes = [d2.LinearGradientBrush(RectangleF(0, 0, 10, 10), c1, c2, angle=30.0),
                   d2.PathGradientBrush([PointF(0, 0), PointF(10, 0), PointF(5, 10)])]
        for brush in brushes:
            with self.subTest(type(brush).__name__):
                blend = d2.Blend(3)
                blend.factors = [0.0, 0.25, 1.0]
                blend.positions = [0.0, 0.5, 1.0]
                brush.blend = blend
                self.assertEqual((list(brush.blend.factors), list(brush.blend.positions)),
                                 ([0.0, 0.25, 1.0], [0.0, 0.5, 1.0]))
                brush.set_blend_triangular_shape(0.5, 0.75)
                self.assertEqual((list(brush.blend.factors), list(brush.blend.positions)),
                                 ([0.0, 0.75, 0.0], [0.0, 0.5, 1.0]))
                brush.set_sigma_bell_shape(0.25)
                factors = list(brush.blend.factors)
                self.assertEqual(max(factors), factors[8])
                with self.assertRaises(RuntimeError):
                    brush.set_sigma_bell_shape(1.5)
                colors = d2.ColorBlend(2)
                colors.colors = [c1, c2]
                colors.positions = [0.0, 1.0]
                brush.interpolation_colors = colors
                self.assertEqual([rgba(c) for c in brush.interpolation_colors.colors], [rgba(c1), rgba(c2)])
                ref = Affine()
                brush.rotate_transform(90)
                brush.translate_transform(5, 6, d2.MatrixOrder.APPEND)
                ref.rotate(90)
                ref.translate(5, 6, 1)
                self.assertClose(list(brush.transform.elements), ref.e)
                m = Matrix(1, 0, 0, 1, 7, 8)
                brush.transform = m
                self.assertEqual(list(brush.transform.elements), [1, 0, 0, 1, 7, 8])
                brush.reset_transform()
                self.assertTrue(brush.transform.is_identity)
                self.assertIsInstance(brush.clone(), type(brush))

    def test_path_gradient_brush(self):
        pts = [PointF(0, 0), PointF(10, 0), PointF(10, 10), PointF(0, 10)]
        b = d2.PathGradientBrush(pts, d2.WrapMode.TILE)
        self.assertEqual((rect(b.rectangle), b.wrap_mode), ((0, 0, 10, 10), 0))
        self.assertEqual((b.center_point.x, b.center_point.y), (5, 5))
        b.center_color = argb(255, 9, 8, 7)
        b.center_point = PointF(2, 3)
        b.focus_scales = PointF(0.5, 0.25)
        b.surround_colors = [argb(255, 1, 1, 1), argb(255, 2, 2, 2)]
        self.assertEqual((rgba(b.center_color), (b.center_point.x, b.center_point.y),
                          (b.focus_scales.x, b.focus_scales.y), [rgba(c) for c in b.surround_colors]),
                         ((255, 9, 8, 7), (2, 3), (0.5, 0.25), [(255, 1, 1, 1), (255, 2, 2, 2)]))
        with self.assertRaises(RuntimeError):
            b.surround_colors = [argb(255, 1, 1, 1)] * 5
        path = GraphicsPath()
        path.add_ellipse(0, 0, 20, 10)
        from_path = d2.PathGradientBrush(path=path)
        self.assertClose(rect(from_path.rectangle), (0, 0, 20, 10), 1e-3)
        self.assertEqual(from_path.wrap_mode, d2.WrapMode.CLAMP)

    def test_caps(self):
        fill, stroke = GraphicsPath(), GraphicsPath()
        cap = d2.CustomLineCap(fill, stroke, d2.LineCap.ROUND, 0.5)
        cap.stroke_join = d2.LineJoin.BEVEL
        cap.width_scale = 2.0
        self.assertEqual((cap.base_cap, cap.base_inset, cap.stroke_join, cap.width_scale), (2, 0.5, 1, 2.0))
        start, end = [], [0, 7]
        self.assertIsNone(cap.get_stroke_caps(start, end))
        self.assertEqual((len(start), end[1]), (1, 7))
        arrow = d2.AdjustableArrowCap(3, 4, True)
        arrow.middle_inset = 1.5
        self.assertEqual((arrow.width, arrow.height, arrow.filled, arrow.middle_inset), (3, 4, True, 1.5))
        self.assertIsInstance(arrow.clone(), d2.AdjustableArrowCap)


# Member tables of the drawing2d types, in table order.
SINGLE_ROWS = ("clone add_path get_last_point reset reverse transform clear_markers close_all_figures close_figure "
               "set_markers start_figure")
BRUSH_METHODS = ("__enter__ __exit__ set_sigma_bell_shape set_blend_triangular_shape multiply_transform "
                 "translate_transform scale_transform rotate_transform clone reset_transform")
TABLES = {
    "GraphicsPath": ("__enter__ __exit__ add_arc add_bezier add_beziers add_ellipse add_line add_lines add_pie "
                     "add_polygon add_rectangle add_rectangles add_closed_curve add_curve add_string flatten "
                     "get_bounds is_outline_visible is_visible warp widen " + SINGLE_ROWS,
                     "fill_mode path_data path_points path_types point_count"),
    "GraphicsPathIterator": ("__enter__ __exit__ next_subpath next_marker next_path_type has_curve rewind enumerate "
                             "copy_data", "count subpath_count"),
    "Matrix": ("__enter__ __exit__ multiply translate scale rotate rotate_at shear transform_points transform_vectors "
               "clone reset invert vector_transform_points", "elements offset_x offset_y is_invertible is_identity"),
    "LinearGradientBrush": (BRUSH_METHODS, "linear_colors rectangle gamma_correction blend interpolation_colors "
                                           "wrap_mode transform"),
    "PathGradientBrush": (BRUSH_METHODS, "center_color surround_colors center_point rectangle blend "
                                         "interpolation_colors transform focus_scales wrap_mode"),
    "HatchBrush": ("__enter__ __exit__ clone", "hatch_style foreground_color background_color"),
    "Blend": ("", "factors positions"),
    "ColorBlend": ("", "colors positions"),
    "CustomLineCap": ("__enter__ __exit__ clone set_stroke_caps get_stroke_caps",
                      "stroke_join base_cap base_inset width_scale"),
    "AdjustableArrowCap": ("__enter__ __exit__", "height width middle_inset filled"),
    "PathData": ("", "points types"),
    "RegionData": ("", "data"),
    "GraphicsContainer": ("", ""),
    "GraphicsState": ("", ""),
}


class MemberTables(unittest.TestCase):
    def test_methods_and_properties_in_order(self):
        for name, (methods, properties) in TABLES.items():
            with self.subTest(name):
                own = getattr(d2, name).__dict__
                kinds = {"method_descriptor": [], "getset_descriptor": []}
                for key, value in own.items():
                    if type(value).__name__ in kinds and not key.startswith("_velmora"):
                        kinds[type(value).__name__].append(key)
                self.assertEqual(kinds["method_descriptor"], methods.split())
                self.assertEqual(kinds["getset_descriptor"], properties.split())

    def test_tokens_have_no_constructor(self):
        for name in ("GraphicsContainer", "GraphicsState", "RegionData"):
            with self.subTest(name):
                with self.assertRaisesRegex(TypeError, "type has no available constructor"):
                    getattr(d2, name)()


if __name__ == "__main__":
    unittest.main()
