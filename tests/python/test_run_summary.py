"""The test command's counting: run_suite.py's outcome of each case and its
class shards, and tools/test_summary.py's rows, slowest tests and closing line
over CTest's JUnit file."""
import json
import os
import re
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = os.path.join(HERE, "run_suite.py")
SUMMARY = os.path.join(HERE, "..", "..", "tools", "test_summary.py")

# One case of each outcome; the class fixture's error is a failed case of its own.
SUITE = '''
import unittest

class Cases(unittest.TestCase):
    def test_pass(self):
        pass

    def test_fail(self):
        self.fail("no")

    def test_error(self):
        raise KeyError("x")

    @unittest.skip("not here")
    def test_skip(self):
        pass

    def test_subtests_one_fails(self):
        for i in range(3):
            with self.subTest(i=i):
                self.assertNotEqual(i, 1)

    def test_subtests_pass(self):
        for i in range(3):
            with self.subTest(i=i):
                pass

    @unittest.expectedFailure
    def test_expected_failure(self):
        self.fail("known")

    @unittest.expectedFailure
    def test_unexpected_success(self):
        pass

class BrokenFixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        raise RuntimeError("fixture")

    def test_never_runs(self):
        pass
'''

JUNIT = '''<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="7">
  <testcase name="Host.Works" classname="Host.Works" status="run"/>
  <testcase name="Host.Breaks" classname="Host.Breaks" status="fail"><failure message=""/></testcase>
  <testcase name="platform.Skips" classname="platform.Skips" status="notrun"><skipped message=""/></testcase>
  <testcase name="py37.test_a" classname="py37.test_a" status="fail"><failure message=""/></testcase>
  <testcase name="py310.test_a" classname="py310.test_a" status="run"/>
  <testcase name="py310.test_died" classname="py310.test_died" status="fail"><failure message=""/></testcase>
  <testcase name="py310.test_exit" classname="py310.test_exit" status="fail"><failure message=""/></testcase>
</testsuite>
'''


def run(args, cwd):
    return subprocess.run([sys.executable] + args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True)


class SuiteRunnerTest(unittest.TestCase):

    def test_outcomes_of_every_kind(self):
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "fixture_suite.py"), "w") as f:
                f.write(textwrap.dedent(SUITE))
            result = os.path.join(tmp, "out", "r.json")
            done = run([RUNNER, "--result", result, "fixture_suite"], tmp)
            self.assertEqual(done.returncode, 1, done.stdout)
            self.assertIn("test_pass (fixture_suite.Cases", done.stdout)  # verbose, as unittest -v
            with open(result) as f:
                record = json.load(f)
        self.assertEqual((record["passed"], record["failed"], record["skipped"]), (3, 5, 1))
        self.assertEqual(sorted(record["failed_cases"]), sorted([
            "fixture_suite.Cases.test_fail", "fixture_suite.Cases.test_error",
            "fixture_suite.Cases.test_subtests_one_fails", "fixture_suite.Cases.test_unexpected_success",
            "setUpClass (fixture_suite.BrokenFixture)"]))

    def test_one_case_and_an_unknown_name(self):
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "fixture_suite.py"), "w") as f:
                f.write(textwrap.dedent(SUITE))
            result = os.path.join(tmp, "r.json")
            done = run([RUNNER, "--result", result, "fixture_suite.Cases.test_pass"], tmp)
            self.assertEqual(done.returncode, 0, done.stdout)
            with open(result) as f:
                self.assertEqual(json.load(f)["passed"], 1)
            done = run([RUNNER, "--result", result, "no_such_suite"], tmp)
            self.assertEqual(done.returncode, 1, done.stdout)
            with open(result) as f:
                self.assertEqual(json.load(f)["failed"], 1)

    def test_class_shards_cover_the_suite_once(self):
        # Six classes of two cases: each shard runs whole classes, and the
        # shards together run every case once.
        suite = "import unittest\n" + "".join(
            "class C%d(unittest.TestCase):\n    def test_a(self): pass\n    def test_b(self): pass\n" % i
            for i in range(6))
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "sharded_suite.py"), "w") as f:
                f.write(suite)
            runs = []
            for i in range(3):
                result = os.path.join(tmp, "r%d.json" % i)
                done = run([RUNNER, "--result", result, "--classes", "%d/3" % i, "sharded_suite"], tmp)
                self.assertEqual(done.returncode, 0, done.stdout)
                runs.append(set(re.findall(r"^(test_\w) \(sharded_suite\.(C\d)", done.stdout, re.M)))
        every = [case for cases in runs for case in cases]
        self.assertEqual(sorted(every), sorted((t, "C%d" % i) for i in range(6) for t in ("test_a", "test_b")))
        for cases in runs:
            classes = {c for _, c in cases}
            self.assertEqual(cases, {(t, c) for c in classes for t in ("test_a", "test_b")})


class SummaryTest(unittest.TestCase):

    def write(self, path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def test_rows_failures_and_closing_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            junit = os.path.join(tmp, "ctest.xml")
            self.write(junit, JUNIT)
            results = {"py37.test_a": (4, 1, 0, ["test_a.T.test_x"]), "py310.test_a": (5, 0, 2, []),
                       "py310.test_exit": (3, 0, 0, [])}
            for name, (passed, failed, skipped, cases) in results.items():
                self.write(os.path.join(tmp, "test-results", name + ".json"), json.dumps(
                    {"passed": passed, "failed": failed, "skipped": skipped, "failed_cases": cases}))
            done = run([SUMMARY, "--run", "", tmp, junit, "--run", "sanitizers", tmp, os.path.join(tmp, "none.xml"),
                        "--failed", "the sanitizers reported errors"], tmp)
        self.assertEqual(done.returncode, 1, done.stdout)
        lines = done.stdout.splitlines()
        rows = {}
        for line in lines:
            cells = re.split(r"\s{2,}", line.strip())
            if len(cells) == 5 and cells[1].isdigit():
                rows[cells[0]] = cells[1:]
        self.assertEqual(rows, {
            "C++ suites": ["3", "1", "1", "1"],
            "CPython 3.7": ["5", "4", "1", "0"],
            "CPython 3.10": ["12", "8", "2", "2"],
            "C++ suites, sanitizers": ["1", "0", "1", "0"],
        })
        for failure in ("  Host.Breaks", "  py37: test_a.T.test_x", "  py310.test_died: left no result",
                        "  py310.test_exit: failed after its cases had run", "  the sanitizers reported errors"):
            self.assertTrue(any(line.startswith(failure) for line in lines), failure)
        self.assertEqual(lines[-1], "13 passed, 6 failed")

    def test_all_passed(self):
        with tempfile.TemporaryDirectory() as tmp:
            junit = os.path.join(tmp, "ctest.xml")
            self.write(junit, '<testsuite><testcase name="A.B" status="run"/></testsuite>')
            done = run([SUMMARY, "--run", "", tmp, junit], tmp)
        self.assertEqual((done.returncode, done.stdout.splitlines()[-1]), (0, "1 passed, 0 failed"))
        self.assertNotIn("failed:", done.stdout)

    def test_five_slowest_tests_of_each_run(self):
        times = {"A.one": 3.0, "A.two": 12.5, "A.three": "", "A.four": 7.25, "A.five": 0.5, "A.six": 99.0,
                 "A.seven": 1.0}
        with tempfile.TemporaryDirectory() as tmp:
            junit = os.path.join(tmp, "ctest.xml")
            self.write(junit, "<testsuite>%s</testsuite>" % "".join(
                '<testcase name="%s" status="run" time="%s"/>' % item for item in times.items()))
            done = run([SUMMARY, "--run", "", tmp, junit, "--run", "sanitizers", tmp, junit], tmp)
        lines = done.stdout.splitlines()
        for title in ("slowest tests:", "slowest tests, sanitizers:"):
            at = lines.index(title)
            self.assertEqual([line.split() for line in lines[at + 1:at + 6]],
                             [["99.0", "s", "A.six"], ["12.5", "s", "A.two"], ["7.2", "s", "A.four"],
                              ["3.0", "s", "A.one"], ["1.0", "s", "A.seven"]])


if __name__ == "__main__":
    unittest.main()
