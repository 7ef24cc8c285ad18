"""SmartArt diagrams: the types' binding and member tables; the node tree
under adding, inserting, removing and moving nodes, checked against a small
model of the tree; index errors; the node shapes following the nodes, with
their text; diagrams on the thumbnail; save and load."""
import io
import operator
import unittest

import velmora_support
from dudeze_structure_support import bound, members_of, METHODS
from smartart_tables import BINDINGS, LIST_LAYOUTS, NS, ROW_LAYOUTS, TABLES, TREE_LAYOUTS
from velmora import dudeze

sa = dudeze.smartart
L = sa.SmartArtLayoutType
ASSEMBLY = "WrpInterop.Velmora.Dudeze"
STYLE_FILL = 0xFF4472C4
WHITE = 0xFFFFFFFF


def new_diagram(layout=L.BASIC_PROCESS, frame=(40, 40, 600, 300)):
    p = dudeze.Presentation()
    slide = p.dudeze[0]
    slide.shapes.clear()
    return p, slide, slide.shapes.add_smart_art(*frame, layout)


def tree_of(collection):
    """The tree as nested [text, children] pairs."""
    return [[n.text_frame.text, tree_of(n.child_nodes)] for n in collection]


class SmartArtTablesTest(unittest.TestCase):
    def test_bindings(self):
        new_diagram()
        for name, (shim, binding) in BINDINGS.items():
            t = getattr(sa, name)
            t.__new__(t)  # its host bound
            with self.subTest(name):
                self.assertEqual(bound(ASSEMBLY, NS + shim), binding)

    def test_member_tables_and_bases(self):
        for name, (methods, properties, base) in TABLES.items():
            t = getattr(sa, name)
            with self.subTest(name):
                self.assertEqual(members_of(t, METHODS), methods)
                self.assertEqual(members_of(t, ("getset_descriptor",)), properties)
                self.assertIs(t.__base__, getattr(dudeze, base) if base else object)
                with self.assertRaises(TypeError) as caught:
                    t()
                self.assertEqual(str(caught.exception), "type has no available constructor")


class SmartArtDiagramTest(velmora_support.LiveHandlesTestCase):
    def test_results_are_the_registered_classes(self):
        _, _, art = new_diagram()
        node = art.nodes[0]
        cases = [(art, sa.SmartArt), (art.nodes, sa.SmartArtNodeCollection), (art.all_nodes, sa.SmartArtNodeCollection),
                 (node, sa.SmartArtNode), (node.child_nodes, sa.SmartArtNodeCollection),
                 (node.shapes, sa.SmartArtShapeCollection), (node.shapes[0], sa.SmartArtShape),
                 (next(iter(art.nodes)), sa.SmartArtNode), (next(iter(node.shapes)), sa.SmartArtShape)]
        for value, expected in cases:
            with self.subTest(expected.__name__):
                self.assertIs(type(value), expected)
        self.assertIsInstance(node.shapes[0], dudeze.GeometryShape)

    def test_shape_type_goes_through_the_smartart_shape_host(self):
        _, _, art = new_diagram()
        shape = art.nodes[0].shapes[0]
        journal = velmora_support.standin()
        before = len(journal.calls(NS + BINDINGS["SmartArtShape"][0], "set_ShapeType"))
        shape.shape_type = dudeze.ShapeType.ELLIPSE
        self.assertEqual(shape.shape_type, dudeze.ShapeType.ELLIPSE)
        self.assertEqual(len(journal.calls(NS + BINDINGS["SmartArtShape"][0], "set_ShapeType")), before + 1)

    def test_properties_keep_what_is_set(self):
        _, _, art = new_diagram()
        self.assertEqual((art.layout, art.quick_style, art.color_style, art.is_reversed),
                         (L.BASIC_PROCESS, sa.SmartArtQuickStyleType.SIMPLE_FILL,
                          sa.SmartArtColorType.COLORED_FILL_ACCENT1, False))
        cases = [("layout", L.BASIC_BLOCK_LIST), ("layout", 3.0, 3),
                 ("quick_style", sa.SmartArtQuickStyleType.CARTOON), ("color_style", sa.SmartArtColorType.DARK_FILL),
                 ("is_reversed", True)]
        for name, value, *stored in cases:
            with self.subTest(name=name, value=value):
                setattr(art, name, value)
                self.assertEqual(getattr(art, name), stored[0] if stored else value)
                self.assertIs(type(getattr(art, name)), bool if name == "is_reversed" else int)
        refused = [("layout", True, TypeError, "can't build 'Int32' from 'bool'"),
                   ("layout", 2.9, TypeError, "can't build 'Int32' from 'float'"),
                   ("quick_style", "1", TypeError, "can't build 'Int32' from 'str'"),
                   ("color_style", 2 ** 32 + 1, OverflowError, None),
                   ("is_reversed", 1, TypeError, "can't build bool from 'int'")]
        for name, value, error, message in refused:
            with self.subTest(refused=name, value=value), self.assertRaises(error) as caught:
                setattr(art, name, value)
            if message:
                self.assertEqual(str(caught.exception), message)
        with self.assertRaises(Exception):
            del art.layout
        self.assertEqual(art.layout, 3)
        node = art.nodes[0]
        self.assertEqual((node.is_assistant, node.is_hidden, node.organization_chart_layout),
                         (False, False, sa.OrganizationChartLayoutType.INITIAL))
        node.is_assistant = True
        node.organization_chart_layout = sa.OrganizationChartLayoutType.LEFT_HANGING
        self.assertEqual((node.is_assistant, node.organization_chart_layout),
                         (True, sa.OrganizationChartLayoutType.LEFT_HANGING))

    def test_node_tree_follows_a_model(self):
        # operations on the tree (a path is a list of positions from the roots)
        # and on a nested list of [text, children], side by side
        _, _, art = new_diagram()
        for i, node in enumerate(art.nodes):
            node.text_frame.text = "r%d" % i
        model = [["r%d" % i, []] for i in range(3)]
        counter = iter(range(100))

        def node_at(path):
            node = art.nodes[path[0]]
            for i in path[1:]:
                node = node.child_nodes[i]
            return node

        def list_at(path):
            return node_at(path).child_nodes if path else art.nodes

        def model_at(path):
            items = model
            for i in path:
                items = items[i][1]
            return items

        def add(path, position=None):
            text = "n%d" % next(counter)
            new = list_at(path).add_node() if position is None else list_at(path).add_node_by_position(position)
            new.text_frame.text = text
            model_at(path).insert(len(model_at(path)) if position is None else position, [text, []])

        def remove_index(path, i):
            list_at(path).remove_node(i)
            del model_at(path)[i]

        def remove_node(path):
            node = node_at(path)
            list_at(path[:-1]).remove_node(node=node)
            del model_at(path[:-1])[path[-1]]

        def remove_self(path):
            self.assertIs(node_at(path).remove(), True)
            del model_at(path[:-1])[path[-1]]

        def move(path, position):
            node_at(path).position = position
            siblings = model_at(path[:-1])
            siblings.insert(position, siblings.pop(path[-1]))

        steps = [(add, [1]), (add, [1]), (add, [1], 0), (add, [1, 0]), (add, [], 1), (move, [2, 2], 0),
                 (move, [0], 3), (remove_index, [1], 1), (remove_node, [1, 0]), (remove_self, [1]),
                 (add, [0]), (add, [0, 0]), (remove_index, [], 0), (add, [], 0)]
        for step, *arguments in steps:
            with self.subTest(step=step.__name__, arguments=arguments):
                step(*arguments)
                self.assertEqual(tree_of(art.nodes), model)

                def expected(items, level):
                    for position, (text, children) in enumerate(items):
                        yield text, level, position
                        yield from expected(children, level + 1)

                self.assertEqual([(n.text_frame.text, n.level, n.position) for n in art.all_nodes],
                                 list(expected(model, 1)))

    def test_removed_node_is_in_no_tree(self):
        _, _, art = new_diagram()
        node = art.nodes[0]
        self.assertIs(node.remove(), True)
        self.assertEqual((len(art.nodes), node.level, node.position), (2, 0, -1))
        self.assertIs(node.remove(), False)

    def test_all_nodes_edits_act_on_the_tree(self):
        _, _, art = new_diagram()
        art.nodes[1].child_nodes.add_node()
        every = art.all_nodes
        self.assertEqual(len(every), 4)
        every.remove_node(2)  # the child
        self.assertEqual((len(every), len(art.nodes[1].child_nodes)), (3, 0))
        every.add_node()
        self.assertEqual((len(every), len(art.nodes)), (4, 4))

    def test_index_errors(self):
        _, _, art = new_diagram()
        nodes = art.nodes
        shapes = nodes[0].shapes
        for what, index in [(nodes, 3), (nodes, -4), (nodes, 2 ** 32), (shapes, 1), (shapes, -2)]:
            with self.subTest(index=index), self.assertRaises(IndexError) as caught:
                what[index]
            self.assertEqual(str(caught.exception), "list index out of range")
        self.assertEqual([n.position for n in nodes[::-1]], [2, 1, 0])
        self.assertEqual(nodes[5:], [])
        self.assertEqual([type(s) for s in shapes[:]], [sa.SmartArtShape])
        self.assertEqual(shapes[-1].text_frame.text, shapes[0].text_frame.text)
        self.assertEqual((len(nodes.copy()), len(nodes + nodes), len(nodes * 2)), (3, 6, 6))
        dotnet = [(lambda: nodes.remove_node(3)), (lambda: nodes.remove_node(-1)),
                  (lambda: nodes.add_node_by_position(4)), (lambda: nodes.add_node_by_position(-1)),
                  (lambda: setattr(nodes[0], "position", 3)), (lambda: setattr(nodes[0], "position", -1)),
                  (lambda: nodes[0].child_nodes.remove_node(0))]
        for i, call in enumerate(dotnet):
            with self.subTest(dotnet=i), self.assertRaises(RuntimeError) as caught:
                call()
            self.assertIn("System.ArgumentOutOfRangeException", str(caught.exception))
        self.assertEqual(len(nodes), 3)
        with self.assertRaises(TypeError) as caught:
            nodes.remove_node(True)
        self.assertEqual(len(caught.exception.args[0]), 2)
        for action in [lambda: operator.setitem(nodes, 0, nodes[1]), lambda: operator.delitem(nodes, 0),
                       lambda: operator.setitem(shapes, 0, shapes[0])]:
            with self.assertRaises(TypeError):
                action()
        with self.assertRaises(TypeError):
            nodes.remove_node(node_obj=nodes[0])  # the interface's keyword, not the class's
        nodes.remove_node(index=2)
        nodes.add_node()
        with self.assertRaises(RuntimeError) as caught:
            nodes.remove_node(node=None)
        self.assertIn("System.ArgumentNullException", str(caught.exception))
        other = nodes[0].child_nodes.add_node()
        with self.assertRaises(RuntimeError) as caught:
            nodes.remove_node(node=other)
        self.assertIn("System.ArgumentException", str(caught.exception))

    def test_shapes_follow_the_nodes(self):
        _, _, art = new_diagram(frame=(40, 40, 600, 300))
        art.nodes[0].text_frame.text = "first"
        shape = art.nodes[0].shapes[0]
        self.assertEqual((shape.text_frame.text, shape.shape_type), ("first", dudeze.ShapeType.ROUND_CORNER_RECTANGLE))
        shape.text_frame.text = "changed"
        self.assertEqual(art.nodes[0].text_frame.text, "changed")

        def boxes():
            return [tuple(round(v, 3) for v in (s.x, s.y, s.width, s.height))
                    for s in (n.shapes[0] for n in art.all_nodes)]

        for layout in ROW_LAYOUTS + TREE_LAYOUTS:
            with self.subTest(layout):
                art.layout = getattr(L, layout)
                art.is_reversed = False
                row = boxes()
                self.assertEqual([b[1] for b in row], [row[0][1]] * 3)  # side by side
                self.assertEqual(sorted(b[0] for b in row), [b[0] for b in row])
                self.assertTrue(all(b[0] >= 0 and b[0] + b[2] <= 600 and b[3] > 0 for b in row))
                art.is_reversed = True
                self.assertEqual([b[0] for b in boxes()], [b[0] for b in reversed(row)])
        art.is_reversed = False
        art.nodes[0].child_nodes.add_node()
        for layout in LIST_LAYOUTS:
            with self.subTest(layout):
                art.layout = getattr(L, layout)
                listed = boxes()
                self.assertEqual(sorted(b[1] for b in listed), [b[1] for b in listed])  # one under the other
                self.assertGreater(listed[1][0], listed[0][0])  # the child is indented
                self.assertTrue(all(b[1] >= 0 and b[1] + b[3] <= 300 + 1e-6 for b in listed))
        art.layout = L.BASIC_PROCESS
        under = boxes()
        self.assertEqual(under[1][0], under[0][0])  # the child stands under its root
        self.assertGreater(under[1][1], under[0][1])
        # a tree: the root centred over its two children, a level a row
        art.nodes[0].child_nodes.add_node()
        for layout in TREE_LAYOUTS:
            for reversed_ in (False, True):
                with self.subTest(layout, reversed=reversed_):
                    art.layout = getattr(L, layout)
                    art.is_reversed = reversed_
                    root, left, right, second, third = boxes()
                    self.assertEqual(left[1], right[1])
                    self.assertGreater(left[1], root[1])
                    self.assertEqual(second[1], root[1])
                    self.assertAlmostEqual(root[0] + root[2] / 2, (left[0] + right[0] + right[2]) / 2, places=2)
                    self.assertEqual(left[0] < right[0] < second[0] < third[0], not reversed_)


class SmartArtPictureTest(velmora_support.LiveHandlesTestCase):
    def test_node_shapes_show_on_the_thumbnail(self):
        _, slide, art = new_diagram(frame=(60, 30, 600, 480))
        picture = slide.get_thumbnail()
        scale = picture.width / 720

        def argb(x, y):
            return picture.get_pixel(int(x * scale), int(y * scale)).to_argb() & 0xFFFFFFFF

        for node in art.nodes:
            s = node.shapes[0]
            with self.subTest(node.position):
                self.assertEqual(argb(art.x + s.x + 10, art.y + s.y + s.height / 2), STYLE_FILL)
        gap = art.nodes[0].shapes[0]
        self.assertEqual(argb(art.x + gap.x + gap.width + 2, 270), WHITE)  # between two boxes
        self.assertEqual(argb(art.x + gap.x - 2, 270), WHITE)  # left of the diagram's first box
        while len(art.nodes):
            art.nodes[0].remove()
        picture = slide.get_thumbnail()
        self.assertEqual(argb(art.x + 20, 270), WHITE)


class SmartArtFileTest(velmora_support.LiveHandlesTestCase):
    def test_save_and_load_keep_a_diagram(self):
        for form in (dudeze.export.SaveFormat.PPT, dudeze.export.SaveFormat.PPTX):
            with self.subTest(form):
                p, _, art = new_diagram(L.STACKED_LIST)
                art.quick_style = sa.SmartArtQuickStyleType.POLISHED
                art.color_style = sa.SmartArtColorType.GRADIENT_LOOP_ACCENT3
                art.is_reversed = True
                art.nodes[0].text_frame.text = "one"
                child = art.nodes[0].child_nodes.add_node()
                child.text_frame.text = "under"
                child.is_assistant = True
                art.nodes[2].remove()
                boxes = [(n.shapes[0].x, n.shapes[0].y) for n in art.all_nodes]
                buffer = io.BytesIO()
                p.save(buffer, form)
                buffer.seek(0)
                back = dudeze.Presentation(buffer).dudeze[0].shapes[0]
                self.assertIs(type(back), sa.SmartArt)
                self.assertEqual((back.layout, back.quick_style, back.color_style, back.is_reversed),
                                 (L.STACKED_LIST, sa.SmartArtQuickStyleType.POLISHED,
                                  sa.SmartArtColorType.GRADIENT_LOOP_ACCENT3, True))
                self.assertEqual(tree_of(back.nodes), [["one", [["under", []]]], ["", []]])
                self.assertIs(back.nodes[0].child_nodes[0].is_assistant, True)
                self.assertEqual([(n.shapes[0].x, n.shapes[0].y) for n in back.all_nodes], boxes)
                self.assertEqual(back.nodes[0].shapes[0].text_frame.text, "one")

    def test_copies_are_whole_and_apart(self):
        p, slide, art = new_diagram()
        art.nodes[0].text_frame.text = "orig"
        copies = [p.dudeze.add_clone(slide).shapes[0], slide.shapes.add_clone(art)]
        for copy in copies:
            with self.subTest(type(copy.slide).__name__):
                self.assertIs(type(copy), sa.SmartArt)
                self.assertEqual(tree_of(copy.nodes), [["orig", []], ["", []], ["", []]])
                copy.nodes[0].text_frame.text = "copy"
                self.assertEqual(copy.nodes[0].shapes[0].text_frame.text, "copy")
                self.assertEqual(art.nodes[0].shapes[0].text_frame.text, "orig")


if __name__ == "__main__":
    unittest.main()
