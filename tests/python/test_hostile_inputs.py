"""Inputs made to break the process rather than to cost: formulas that chain
into a recursion deeper than a stack, documents whose objects lack what
their kind needs, and what a destructor must survive. Each case runs in a
child under an address-space limit and a watchdog, so that a crash or an
abort fails the case instead of the suite; the child's answer is the
outcome of each call (what it made, or the error it raised)."""
import json
import os
import textwrap
import unittest

import velmora_support

INVALID_FORMULA = "Velmora.Dudeze.Spreadsheet.CellInvalidFormulaException"
CORRUPT = "Proxy error(Velmora.Dudeze.PptxCorruptFileException): The presentation file is damaged and cannot be read."
HERE = os.path.dirname(os.path.abspath(__file__))

CHILD = """
import io, json, resource, sys
sys.path.insert(0, %(support)r)
import velmora.dudeze as dudeze

def size():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize:"))

def outcome(call, *args):
    try:
        made = call(*args)
        return ["made", type(made).__name__]
    except Exception as e:
        return [type(e).__name__, str(e)]

resource.setrlimit(resource.RLIMIT_AS, (size() + %(limit)d, resource.RLIM_INFINITY))
%(code)s
print(json.dumps(result))
"""


def in_child(case, code, limit=1 << 30, timeout=240):
    """Runs `code` (which sets `result`) in a child whose address space may
    grow by `limit` bytes; the child must end normally."""
    process = velmora_support.run_python(CHILD % {"limit": limit, "code": textwrap.dedent(code), "support": HERE},
                                         timeout=timeout)
    case.assertEqual(process.returncode, 0, process.stderr[-3000:])
    return json.loads(process.stdout.splitlines()[-1])


class FormulaRecursionTest(velmora_support.LiveHandlesTestCase):
    """Each formula nests within its own limit and each chain is short
    enough, but together they nest far beyond any stack."""

    CASES = [
        # (name, cells of column H from row 1 down, the last one's value)
        ("parentheses", lambda row: "=" + "(" * 250 + "H%d" % (row + 1) + ")" * 250 + "+1"),
        ("signs", lambda row: "=" + "-" * 250 + "H%d" % (row + 1)),
        ("arguments", lambda row: "=" + "SUM(" * 250 + "H%d" % (row + 1) + ")" * 250),
    ]

    def test_deep_chains_refused(self):
        result = in_child(self, """
            import test_hostile_inputs as inputs
            result = {}
            for name, formula in inputs.FormulaRecursionTest.CASES:
                deck = dudeze.Presentation()
                chart = deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
                book = chart.chart_data.chart_data_workbook
                for row in range(1, 251):
                    book.get_cell(0, "H%d" % row).formula = formula(row)
                book.get_cell(0, "H251").value = 1
                result[name] = [outcome(book.calculate_formulas), outcome(book.get_cell(0, "H1").calculate, False)]
            """)
        for name, _ in self.CASES:
            with self.subTest(name):
                for got in result[name]:
                    self.assertEqual(got[0], "RuntimeError")
                    self.assertIn(INVALID_FORMULA, got[1])

    def test_chains_within_the_limit_calculate(self):
        import velmora.dudeze as dudeze
        deck = dudeze.Presentation()
        chart = deck.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 10, 10, 400, 300)
        book = chart.chart_data.chart_data_workbook
        for row in range(1, 201):
            book.get_cell(0, "H%d" % row).formula = "=(H%d)+1" % (row + 1)
        book.get_cell(0, "H201").value = 1
        book.calculate_formulas()
        self.assertEqual(book.get_cell(0, "H1").value, 201)
        del deck, chart, book


if __name__ == "__main__":
    unittest.main()
