"""Sums up the test command's CTest runs: cases run, passed, failed and
skipped for the C++ suites and per CPython, the five slowest tests of each
run, then one closing line "N passed, N failed".

    test_summary.py [--run LABEL BUILD_DIR JUNIT_FILE]... [--failed TEXT]...

JUNIT_FILE is what `ctest --output-junit` wrote for BUILD_DIR. A C++ test is
one GoogleTest case; a Python test (py<tag>.<suite>) is one unittest suite
whose cases run_suite.py wrote to BUILD_DIR/test-results/<test>.json. A suite
that left no result, or failed though its cases passed, counts as one failed
case; so does each --failed TEXT (a failure that is no case's, such as a
sanitizer report). Exits 1 when anything failed.
"""
import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

PYTHON_TEST = re.compile(r"^py(\d)(\d+)\.")
CTEST_OUTCOME = {"run": "passed", "fail": "failed", "notrun": "skipped", "disabled": "skipped"}
OUTCOMES = ("passed", "failed", "skipped")
SLOWEST = 5


class Row(object):
    def __init__(self, label):
        self.label = label
        self.counts = dict.fromkeys(OUTCOMES, 0)

    def add(self, outcome, n=1):
        self.counts[outcome] += n


def ctest_results(junit):
    """(name, outcome, seconds) of every test in a CTest JUnit file."""
    for case in ElementTree.parse(junit).getroot().iter("testcase"):
        try:
            seconds = float(case.get("time") or 0)
        except ValueError:
            seconds = 0.0
        yield case.get("name"), CTEST_OUTCOME.get(case.get("status"), "failed"), seconds


def python_suite(row, build, name, outcome, failures):
    try:
        with open(os.path.join(build, "test-results", name + ".json"), encoding="utf-8") as handle:
            record = json.load(handle)
    except (OSError, ValueError):
        row.add("failed")
        failures.append("%s: left no result (it ended before its cases did)" % name)
        return
    for key in OUTCOMES:
        row.add(key, record[key])
    tag = name.split(".", 1)[0]
    failures.extend("%s: %s" % (tag, case) for case in record["failed_cases"])
    if outcome == "failed" and not record["failed_cases"]:
        row.add("failed")
        failures.append("%s: failed after its cases had run (exit status or output)" % name)


def summarise(label, build, junit, failures, slowest):
    """The rows of one CTest run: the C++ suites, then one per CPython; its
    slowest tests are added to `slowest` as (label, [(seconds, name)])."""
    suffix = ", " + label if label else ""
    cpp = Row("C++ suites" + suffix)
    pythons = {}
    try:
        results = list(ctest_results(junit))
    except (OSError, ElementTree.ParseError) as error:
        cpp.add("failed")
        failures.append("%s: no CTest results (%s)" % (build, error))
        return [cpp]
    slowest.append((label, sorted(((secs, name) for name, _, secs in results), reverse=True)[:SLOWEST]))
    for name, outcome, _ in results:
        match = PYTHON_TEST.match(name)
        if match is None:
            cpp.add(outcome)
            if outcome == "failed":
                failures.append(name)
            continue
        version = "%s.%s" % match.groups()
        row = pythons.setdefault(version, Row("CPython %s%s" % (version, suffix)))
        python_suite(row, build, name, outcome, failures)
    rows = [cpp] if sum(cpp.counts.values()) else []
    return rows + [pythons[v] for v in sorted(pythons, key=lambda v: tuple(map(int, v.split("."))))]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--run", nargs=3, action="append", default=[], metavar=("LABEL", "BUILD_DIR", "JUNIT_FILE"),
                        help="one CTest run (LABEL may be empty)")
    parser.add_argument("--failed", action="append", default=[], metavar="TEXT",
                        help="a failure outside the runs' cases")
    args = parser.parse_args(argv)
    failures, rows, slowest = [], [], []
    for label, build, junit in args.run:
        rows += summarise(label, build, junit, failures, slowest)
    failures += args.failed
    width = max([len(row.label) for row in rows] + [10])
    print("velmora: test summary")
    if failures:
        print("failed:")
        for failure in failures:
            print("  " + failure)
    print("  %-*s %8s %8s %8s %8s" % (width, "", "cases", "passed", "failed", "skipped"))
    for row in rows:
        c = row.counts
        print("  %-*s %8d %8d %8d %8d" % (width, row.label, sum(c.values()), c["passed"], c["failed"], c["skipped"]))
    for label, tests in slowest:
        print("slowest tests%s:" % (", " + label if label else ""))
        for secs, name in tests:
            print("  %7.1f s  %s" % (secs, name))
    passed = sum(row.counts["passed"] for row in rows)
    failed = sum(row.counts["failed"] for row in rows) + len(args.failed)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
