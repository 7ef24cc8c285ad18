"""Tables: the table, cell, row, column and format types' tables, bindings
and markers; the grid as a grid (rows and columns added, inserted and
removed keep the other cells and their text, checked against a small model
of the grid), merges and splits, sizes that add up to the frame, each
cell's own borders, fills and margins, bulk text formatting, index errors,
and a table kept whole through save and load."""
import io
import unittest

import velmora_support
from dudeze_structure_support import bound, members_of, METHODS
from dudeze_table_grid_tables import ASSEMBLY, SHIM, TYPES
from velmora import dudeze

WIDTHS = [50.0, 60.0, 70.0]
HEIGHTS = [20.0, 30.0]


def texts(table):
    return [[cell.text_frame.text for cell in row] for row in table.rows]


def saved(deck):
    buffer = io.BytesIO()
    deck.save(buffer, 0)
    buffer.seek(0)
    return buffer


class StructureTest(velmora_support.LiveHandlesTestCase):
    def test_types(self):
        for name, (shim, base, markers, binding, methods, properties) in TYPES.items():
            t = getattr(dudeze, name)
            with self.subTest(name):
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze." + name)
                self.assertIs(t.__base__, getattr(dudeze, base) if base else object)
                self.assertEqual(members_of(t, METHODS), methods)
                self.assertEqual(members_of(t, ("getset_descriptor",)), properties)
                own = vars(t)
                if markers is None:
                    self.assertNotIn("_additional_interfaces", own)
                    continue
                for attribute, expected in zip(("_additional_interfaces", "_implicit_interfaces"), markers):
                    names = [m.__name__ for m in own[attribute]]
                    self.assertEqual((set(names), len(names)), (set(expected), len(expected)))

    def test_binding_orders(self):
        # The four format interfaces bind only when a wrapper of theirs is made:
        # results come back as their classes.
        lazy = {"ICellFormat", "ITableFormat", "IRowFormat", "IColumnFormat"}
        with dudeze.Presentation() as deck:
            table = deck.dudeze[0].shapes.add_table(0, 0, WIDTHS, HEIGHTS)
            effective = table.rows[0][0].cell_format.get_effective()
            effective.fill_format, effective.as_i_base_table_format_effective_data
            for view in (table.table_format, table.rows[0].row_format, table.columns[0].column_format):
                view.get_effective().fill_format
            table.rows[0].as_i_cell_collection[0], table.columns[0].as_i_cell_collection, table.rows.as_i_collection
            for name, (shim, _base, _markers, binding, _methods, _properties) in TYPES.items():
                with self.subTest(name):
                    found = bound(ASSEMBLY, SHIM + shim)
                    if name in lazy and not found:
                        continue
                    self.assertEqual(found, binding)
            del table, effective, view

    def test_no_constructor(self):
        for name in TYPES:
            with self.subTest(name), self.assertRaises(TypeError) as caught:
                getattr(dudeze, name)()
            self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_style_presets(self):
        preset = dudeze.TableStylePreset
        self.assertEqual(len(preset), 76)
        names = [m.name for m in preset]
        self.assertEqual(names[:4], ["CUSTOM", "NONE", "MEDIUM_STYLE_2_ACCENT_1", "MEDIUM_STYLE2"])
        self.assertEqual(names[-1], "LIGHT_STYLE_1_ACCENT_5")
        self.assertEqual(names[23], "LIGHT_STYLE_2_ACCENT_5")


class GridModel:
    """What the grid should hold: the cells' texts and the line sizes."""

    def __init__(self, widths, heights):
        self.widths, self.heights = list(widths), list(heights)
        self.cells = [["r%dc%d" % (r, c) for c in range(len(widths))] for r in range(len(heights))]

    def apply(self, op, index):
        if op == "insert_row":
            self.heights.insert(index, self.heights[0])
            self.cells.insert(index, [""] * len(self.widths))
        elif op == "add_row":
            self.heights.append(self.heights[index])
            self.cells.append([""] * len(self.widths))
        elif op == "remove_row":
            del self.heights[index], self.cells[index]
        elif op == "insert_column":
            self.widths.insert(index, self.widths[0])
            for row in self.cells:
                row.insert(index, "")
        elif op == "add_column":
            self.widths.append(self.widths[index])
            for row in self.cells:
                row.append("")
        elif op == "remove_column":
            del self.widths[index]
            for row in self.cells:
                del row[index]


def apply(table, op, index):
    rows, columns = table.rows, table.columns
    if op == "insert_row":
        rows.insert_clone(index, rows[0], False)
    elif op == "add_row":
        rows.add_clone(rows[index], False)
    elif op == "remove_row":
        rows.remove_at(index, False)
    elif op == "insert_column":
        columns.insert_clone(index, columns[0], False)
    elif op == "add_column":
        columns.add_clone(columns[index], False)
    elif op == "remove_column":
        columns.remove_at(index, False)


# Sequences of grid operations, each (operation, index).
GRID_CASES = [
    [("insert_row", 0)],
    [("insert_row", 2)],
    [("insert_row", 1), ("remove_row", 0)],
    [("add_row", 1), ("add_row", 0)],
    [("remove_row", 1)],
    [("insert_column", 0)],
    [("insert_column", 3), ("insert_column", 1)],
    [("add_column", 2)],
    [("remove_column", 1), ("remove_column", 0)],
    [("insert_row", 1), ("insert_column", 2), ("remove_row", 0), ("remove_column", 0)],
]


class TableCase(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A slide holding one table whose cells' texts name their places."""

    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]
        self.fresh()

    def fresh(self):
        self.slide.shapes.clear()
        self.table = self.slide.shapes.add_table(10, 20, WIDTHS, HEIGHTS)
        for r, row in enumerate(self.table.rows):
            for c, cell in enumerate(row):
                cell.text_frame.text = "r%dc%d" % (r, c)

    def tearDown(self):
        del self.table, self.slide, self.deck
        super().tearDown()

    def check_against(self, model):
        t = self.table
        self.assertEqual(texts(t), model.cells)
        self.assertEqual([c.width for c in t.columns], model.widths)
        self.assertEqual([r.height for r in t.rows], model.heights)
        self.assertEqual((t.width, t.height), (sum(model.widths), sum(model.heights)))
        for c, column in enumerate(t.columns):
            self.assertEqual([cell.text_frame.text for cell in column], [row[c] for row in model.cells])
        for r, row in enumerate(t.rows):
            for c, cell in enumerate(row):
                self.assertEqual((cell.first_row_index, cell.first_column_index), (r, c))
                self.assertEqual((cell.offset_x, cell.offset_y), (sum(model.widths[:c]), sum(model.heights[:r])))


class GridTest(TableCase):
    def test_grid_operations(self):
        for ops in GRID_CASES:
            with self.subTest(ops):
                self.fresh()
                model = GridModel(WIDTHS, HEIGHTS)
                for op, index in ops:
                    apply(self.table, op, index)
                    model.apply(op, index)
                self.check_against(model)

    def test_new_table(self):
        t = self.table
        self.assertIsInstance(t, dudeze.Table)
        self.assertEqual((len(t.rows), len(t.columns), t.width, t.height), (2, 3, 180.0, 50.0))
        row, column = t.rows[1], t.columns[2]
        self.assertIsInstance(row, dudeze.Row)
        self.assertIsInstance(row, dudeze.CellCollection)
        self.assertIsInstance(column, dudeze.Column)
        cell = row[-1]
        self.assertIsInstance(cell, dudeze.Cell)
        self.assertEqual((cell.width, cell.height, cell.col_span, cell.row_span, cell.is_merged_cell),
                         (70.0, 30.0, 1, 1, False))
        self.assertEqual(cell.first_row, row)
        self.assertEqual(cell.first_column, column)
        self.assertEqual(cell.table, t)
        self.assertEqual([c.text_frame.text for c in row[1:3]], ["r1c1", "r1c2"])
        self.assertEqual([c.text_frame.text for c in row[::-1]], ["r1c2", "r1c1", "r1c0"])
        self.assertEqual(row[5:2], [])
        self.assertEqual(list(row), row[:])

    def test_views_and_collection_protocol(self):
        t = self.table
        row, cell = t.rows[0], t.rows[0][0]
        for view, wanted in ((row.as_i_collection, dudeze.Row), (row.as_i_enumerable, dudeze.Row),
                             (t.rows.as_i_collection, dudeze.RowCollection),
                             (t.columns.as_i_enumerable, dudeze.ColumnCollection),
                             (t.columns[0].as_i_cell_collection, dudeze.Column),
                             (t.as_i_graphical_object, dudeze.Table)):
            with self.subTest(wanted.__name__):
                self.assertIsInstance(view, wanted)
        self.assertEqual((row.contains(cell), row.count(cell), len(row.copy()), row.length), (True, 1, 3, 3))
        self.assertIn(cell, t.columns[0])
        self.assertNotIn(cell, t.columns[1])
        with self.assertRaises(TypeError):
            row[0] = cell
        with self.assertRaises(TypeError):
            del row[0]
        with self.assertRaises(IndexError):
            row[2 ** 70]
        with self.assertRaises((TypeError, AttributeError)):
            del cell.margin_left
        self.assertEqual(cell.margin_left, 7.2)
        self.assertIsInstance(cell.slide, dudeze.Slide)
        effective = cell.cell_format.get_effective()
        self.assertIsInstance(effective.fill_format, dudeze.IFillFormatEffectiveData)
        self.assertIsInstance(effective.border_left, dudeze.ILineFormatEffectiveData)
        del row, cell, view, effective

    def test_sizes_follow_the_frame(self):
        t = self.table
        t.columns[0].width = 100.0
        t.rows[1].minimal_height = 45.0
        self.assertEqual((t.width, t.height), (230.0, 65.0))
        self.assertEqual((t.rows[0][1].offset_x, t.rows[1][0].offset_y), (100.0, 20.0))
        self.assertDotNetError("System.ArgumentOutOfRangeException", setattr, t.columns[0], "width", -1.0)

    def test_index_errors(self):
        t = self.table
        for sequence, length in ((t.rows, 2), (t.columns, 3), (t.rows[0], 3), (t.columns[0], 2)):
            with self.subTest(type(sequence).__name__):
                for index in (length, -(length + 1), 2 ** 40):
                    with self.assertRaises(IndexError) as caught:
                        sequence[index]
                    self.assertEqual(str(caught.exception), "list index out of range")
                with self.assertRaises(TypeError):
                    sequence["0"]
        for call in ((t.rows.remove_at, 2, False), (t.columns.remove_at, -1, False),
                     (t.rows.insert_clone, 3, t.rows[0], False), (t.columns.insert_clone, 4, t.columns[0], False)):
            with self.subTest(call[0].__name__):
                self.assertDotNetError("System.ArgumentOutOfRangeException", *call)
        self.assertDotNetError("System.ArgumentNullException", t.rows.add_clone, None, False)
        self.assertEqual(texts(t), [["r0c0", "r0c1", "r0c2"], ["r1c0", "r1c1", "r1c2"]])

    def test_flags_and_preset_are_kept(self):
        t = self.table
        for flag in ("right_to_left", "first_row", "first_col", "last_row", "last_col", "horizontal_banding",
                     "vertical_banding"):
            with self.subTest(flag):
                setattr(t, flag, True)
                self.assertIs(getattr(t, flag), True)
                with self.assertRaises(TypeError):
                    setattr(t, flag, 1)
        t.style_preset = dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1
        self.assertEqual(t.style_preset, int(dudeze.TableStylePreset.MEDIUM_STYLE_2_ACCENT_1))

    def test_cell_conversions(self):
        cell = self.table.rows[0][0]
        self.assertEqual((cell.margin_left, cell.margin_top), (7.2, 3.6))
        cell.margin_left = 10
        self.assertEqual(cell.margin_left, 10.0)
        with self.assertRaises(TypeError):
            cell.margin_left = "wide"
        with self.assertRaises(OverflowError):
            cell.text_anchor_type = 200
        with self.assertRaises(TypeError):
            cell.anchor_center = 1
        with self.assertRaises(TypeError):
            self.table.merge_cells(self.table.rows[0], cell, False)


class MergeTest(TableCase):
    def test_merge_reports_spans_and_covered_cells(self):
        t = self.table
        merged = t.merge_cells(t.rows[0][0], t.rows[1][1], False)
        self.assertEqual((merged.first_row_index, merged.first_column_index), (0, 0))
        self.assertEqual((merged.row_span, merged.col_span, merged.width, merged.height), (2, 2, 110.0, 50.0))
        covered = [(r, c) for r in range(2) for c in range(3) if t.rows[r][c].is_merged_cell]
        self.assertEqual(covered, [(0, 0), (0, 1), (1, 0), (1, 1)])
        self.assertEqual(t.rows[1][1].col_span, 2)
        self.assertEqual(texts(t)[0][0], "r0c0")

    def test_merge_that_cuts_a_merge(self):
        t = self.table
        t.merge_cells(t.rows[0][1], t.rows[0][2], False)
        self.assertDotNetError("System.ArgumentException", t.merge_cells, t.rows[0][0], t.rows[1][1], False)
        self.assertEqual((t.rows[0][1].col_span, t.rows[0][0].is_merged_cell), (2, False))
        t.merge_cells(t.rows[0][0], t.rows[1][1], True)  # splits the other merge
        self.assertEqual((t.rows[0][0].row_span, t.rows[0][0].col_span, t.rows[0][2].is_merged_cell), (2, 2, False))
        t.rows[0][0].split_by_col_span(1)
        t.rows[0][0].split_by_row_span(1)
        t.rows[0][1].split_by_row_span(1)
        t.merge_cells(t.rows[0][0], t.rows[0][1], False)
        t.merge_cells(t.rows[1][0], t.rows[1][1], False)
        widened = t.merge_cells(t.rows[0][1], t.rows[1][1], False)  # widens over both merges
        self.assertEqual((widened.row_span, widened.col_span), (2, 2))

    def test_clones_with_attached_lines(self):
        t = self.table
        t.rows.add_clone(t.rows[0], False)
        t.merge_cells(t.rows[1][0], t.rows[2][0], False)  # rows 1 and 2 attached
        t.merge_cells(t.rows[1][1], t.rows[1][2], False)
        made = t.rows.insert_clone(0, t.rows[2], True)
        self.assertEqual(len(made), 2)
        self.assertEqual(len(t.rows), 5)
        self.assertEqual([(t.rows[r][0].row_span, t.rows[r][1].col_span) for r in (0, 3)], [(2, 2), (2, 2)])
        self.assertTrue(t.rows[1][0].is_merged_cell)
        self.assertEqual([row[0].text_frame.text for row in t.rows], ["", "", "r0c0", "r1c0", ""])
        alone = t.rows.add_clone(t.rows[2], True)  # row 2 (first of the copy's source) is merged with nothing
        self.assertEqual(len(alone), 1)
        t.merge_cells(t.rows[2][0], t.rows[2][1], False)
        wide = t.columns.add_clone(t.columns[1], True)
        self.assertEqual((len(wide), len(t.columns), t.rows[2][3].col_span), (3, 6, 2))
        self.assertEqual(t.width, sum(c.width for c in t.columns))
        del made, alone, wide

    def test_removal_with_attached_lines(self):
        t = self.table
        t.rows.add_clone(t.rows[0], False)
        t.merge_cells(t.rows[1][0], t.rows[2][0], False)
        t.rows.remove_at(2, True)  # rows 1 and 2 go together
        self.assertEqual(texts(t), [["r0c0", "r0c1", "r0c2"]])
        self.assertEqual((t.height, len(t.columns[0])), (20.0, 1))
        t.merge_cells(t.rows[0][1], t.rows[0][2], False)
        t.columns.remove_at(1, False)  # the merge loses a column
        self.assertEqual((texts(t), t.rows[0][1].col_span, t.rows[0][1].is_merged_cell), ([["r0c0", "r0c2"]], 1, False))
        t.merge_cells(t.rows[0][0], t.rows[0][1], False)
        t.columns.remove_at(0, True)
        self.assertEqual((len(t.columns), t.width), (0, 0.0))

    def test_merge_refusals(self):
        t = self.table
        other = self.slide.shapes.add_table(300, 300, [10.0], [10.0])
        self.assertDotNetError("System.ArgumentException", t.merge_cells, t.rows[0][0], other.rows[0][0], False)
        self.assertDotNetError("System.ArgumentNullException", t.merge_cells, None, t.rows[0][0], False)
        gone = t.rows[1][0]
        t.rows.remove_at(1, False)
        self.assertDotNetError("System.ArgumentException", t.merge_cells, t.rows[0][0], gone, False)
        self.assertDotNetError("System.InvalidOperationException", getattr, gone, "offset_x")
        self.assertFalse(any(cell.is_merged_cell for cell in t.rows[0]))
        del other, gone

    def test_split_undoes_a_merge(self):
        t = self.table
        t.merge_cells(t.rows[0][0], t.rows[1][2], False)
        t.rows[0][0].split_by_col_span(1)
        self.assertEqual([(t.rows[0][c].row_span, t.rows[0][c].col_span) for c in (0, 1)], [(2, 1), (2, 2)])
        t.rows[0][0].split_by_row_span(1)
        self.assertEqual((t.rows[0][0].row_span, t.rows[0][0].is_merged_cell, t.rows[1][0].is_merged_cell),
                         (1, False, False))
        t.rows[0][1].split_by_width(60)
        t.rows[0][1].split_by_height(20)
        t.rows[0][2].split_by_row_span(1)
        self.assertFalse(any(cell.is_merged_cell for row in t.rows for cell in row))
        self.assertDotNetError("System.ArgumentOutOfRangeException", t.rows[0][0].split_by_col_span, 1)

    def test_split_by_size_cuts_a_line_through_the_cell(self):
        # cells merged first, the cell split, how, the size; then the widths, the heights and each
        # row's (text, row span, col span, merged) (a covered cell shows its merge's spans)
        cases = [
            ("width", None, (0, 1), "split_by_width", 20, [50.0, 20.0, 40.0, 70.0], [20.0, 30.0],
             [[("r0c0", 1, 1, False), ("r0c1", 1, 1, False), ("", 1, 1, False), ("r0c2", 1, 1, False)],
              [("r1c0", 1, 1, False), ("r1c1", 1, 2, True), ("", 1, 2, True), ("r1c2", 1, 1, False)]]),
            ("height", None, (1, 2), "split_by_height", 10, WIDTHS, [20.0, 10.0, 20.0],
             [[("r0c0", 1, 1, False), ("r0c1", 1, 1, False), ("r0c2", 1, 1, False)],
              [("r1c0", 2, 1, True), ("r1c1", 2, 1, True), ("r1c2", 1, 1, False)],
              [("", 2, 1, True), ("", 2, 1, True), ("", 1, 1, False)]]),
            ("through a merge", ((0, 0), (0, 1)), (0, 0), "split_by_width", 80, [50.0, 30.0, 30.0, 70.0],
             HEIGHTS,
             [[("r0c0", 1, 2, True), ("r0c1", 1, 2, True), ("", 1, 1, False), ("r0c2", 1, 1, False)],
              [("r1c0", 1, 1, False), ("r1c1", 1, 2, True), ("", 1, 2, True), ("r1c2", 1, 1, False)]]),
            ("at a line of a merge", ((0, 0), (0, 1)), (0, 0), "split_by_width", 50, WIDTHS, HEIGHTS,
             [[("r0c0", 1, 1, False), ("r0c1", 1, 1, False), ("r0c2", 1, 1, False)],
              [("r1c0", 1, 1, False), ("r1c1", 1, 1, False), ("r1c2", 1, 1, False)]]),
        ]
        for label, merged, (r, c), method, size, widths, heights, cells in cases:
            with self.subTest(label):
                self.fresh()
                t = self.table
                if merged:
                    t.merge_cells(t.rows[merged[0][0]][merged[0][1]], t.rows[merged[1][0]][merged[1][1]], False)
                getattr(t.rows[r][c], method)(size)
                self.assertEqual(([col.width for col in t.columns], [row.height for row in t.rows]), (widths, heights))
                self.assertEqual((t.width, t.height), (sum(WIDTHS), sum(HEIGHTS)))  # nothing else moves
                self.assertEqual([[(cell.text_frame.text, cell.row_span, cell.col_span, cell.is_merged_cell)
                                   for cell in row] for row in t.rows], cells)
        for method, size in (("split_by_width", 0), ("split_by_width", 60), ("split_by_height", 30.5),
                             ("split_by_width", -1), ("split_by_height", float("nan"))):
            with self.subTest(method, size=size):
                self.fresh()
                self.assertDotNetError("System.ArgumentOutOfRangeException", getattr(self.table.rows[1][1], method),
                                       size)
                self.assertEqual(([col.width for col in self.table.columns], texts(self.table)),
                                 (WIDTHS, [["r0c0", "r0c1", "r0c2"], ["r1c0", "r1c1", "r1c2"]]))

    def test_merges_follow_grid_changes(self):
        t = self.table
        t.merge_cells(t.rows[0][0], t.rows[1][1], False)
        t.columns.insert_clone(1, t.columns[0], False)
        self.assertEqual(t.rows[0][0].col_span, 3)
        t.rows.remove_at(0, False)
        self.assertEqual((t.rows[0][0].row_span, t.rows[0][0].col_span), (1, 3))


class FormatTest(TableCase):
    def test_each_cell_keeps_its_borders_and_fill(self):
        t = self.table
        solid = int(dudeze.FillType.SOLID)
        t.rows[0][0].cell_format.fill_format.fill_type = solid
        t.rows[1][2].cell_format.fill_format.fill_type = solid
        filled = [(r, c) for r in range(2) for c in range(3) if t.rows[r][c].cell_format.fill_format.fill_type == solid]
        self.assertEqual(filled, [(0, 0), (1, 2)])
        t.rows[0][0].cell_format.border_left.width = 3.0
        t.rows[1][2].cell_format.border_bottom.width = 5.0
        widths = [(r, c, side) for r in range(2) for c in range(3) for side in ("border_left", "border_bottom")
                  if getattr(t.rows[r][c].cell_format, side).width in (3.0, 5.0)]
        self.assertEqual(widths, [(0, 0, "border_left"), (1, 2, "border_bottom")])
        self.assertIsInstance(t.rows[0][0].cell_format.border_diagonal_up, dudeze.LineFormat)
        borders = [t.rows[0][0].cell_format.border_left, t.rows[0][0].cell_format.border_top,
                   t.rows[0][1].cell_format.border_left]
        self.assertEqual(borders[0], t.rows[0][0].cell_format.border_left)
        self.assertNotEqual(borders[0], borders[1])
        self.assertNotEqual(borders[0], borders[2])
        del borders
        self.assertIsInstance(t.rows[0][0].cell_format, dudeze.CellFormat)
        self.assertIsInstance(t.rows[0][0].cell_format, dudeze.PVIObject)

    def test_effective_view_of_a_cell_format(self):
        t = self.table
        own = t.rows[0][0].cell_format
        own.border_left.width = 4.0
        own.fill_format.fill_type = dudeze.FillType.SOLID
        effective, plain = own.get_effective(), t.rows[0][1].cell_format.get_effective()
        self.assertEqual((effective.border_left.width, effective.fill_format.fill_type),
                         (4.0, dudeze.FillType.SOLID))
        self.assertNotEqual(plain.border_left.width, 4.0)
        self.assertNotEqual(plain.fill_format.fill_type, dudeze.FillType.SOLID)
        base = effective.as_i_base_table_format_effective_data
        self.assertEqual(base.border_left.width, 4.0)
        with self.assertRaises(TypeError):
            own.get_effective(1)
        with self.assertRaises(AttributeError):
            own.fill_format = None
        del own, effective, plain, base

    def test_bulk_text_formatting(self):
        t = self.table
        cases = [(t, [(r, c) for r in range(2) for c in range(3)]), (t.rows[1], [(1, 0), (1, 1), (1, 2)]),
                 (t.columns[2], [(0, 2), (1, 2)])]
        for height, (target, expected) in zip((11.0, 13.0, 17.0), cases):
            with self.subTest(type(target).__name__):
                source = dudeze.PortionFormat()
                source.font_height = height
                target.set_text_format(source)
                got = [(r, c) for r in range(2) for c in range(3)
                       if t.rows[r][c].text_frame.paragraphs[0].portions[0].portion_format.font_height == height]
                self.assertEqual(got, expected)
        with self.assertRaises(TypeError):
            t.set_text_format(42)


class SaveLoadTest(TableCase):
    def test_copies_are_tables_of_their_own(self):
        slides = self.deck.dudeze
        copy = slides.add_clone(self.slide).shapes[0]
        clone = self.slide.shapes.add_clone(self.table)
        t = self.table
        t.rows[0][0].text_frame.text = "changed"
        t.columns[0].width = 10.0
        for other in (copy, clone):
            with self.subTest(type(other.slide).__name__):
                self.assertEqual(texts(other), [["r0c0", "r0c1", "r0c2"], ["r1c0", "r1c1", "r1c2"]])
                self.assertEqual([c.text_frame.text for c in other.columns[0]], ["r0c0", "r1c0"])
                self.assertEqual((other.width, other.rows[0][0].table), (180.0, other))
                other.rows.remove_at(0, False)
                self.assertEqual(len(t.rows), 2)
        self.assertEqual(t.columns[0][0].text_frame.text, "changed")
        del copy, clone, other


    def test_save_and_load_keep_the_table(self):
        t = self.table
        t.merge_cells(t.rows[0][1], t.rows[1][2], False)
        t.columns[0].width = 90.0
        t.first_row = True
        t.rows[0][0].margin_left = 12.0
        with dudeze.Presentation(saved(self.deck)) as back:
            table = back.dudeze[0].shapes[0]
            self.assertIsInstance(table, dudeze.Table)
            self.assertEqual(texts(table), texts(t))
            self.assertEqual((table.width, table.height, table.first_row), (t.width, t.height, True))
            self.assertEqual((table.rows[0][1].row_span, table.rows[0][1].col_span), (2, 2))
            self.assertTrue(table.rows[1][2].is_merged_cell)
            self.assertEqual(table.rows[0][0].margin_left, 12.0)
            self.assertEqual([c.text_frame.text for c in table.columns[1]], ["r0c1", "r1c1"])
            del table


if __name__ == "__main__":
    unittest.main()
