"""Runs unittest suites as `python -m unittest -v NAME...` does and writes
what became of each case to a JSON file, for the test command's summary.

    run_suite.py --result FILE [--classes I/N] NAME...

--classes I/N runs only the test classes of shard I of N (by the CRC-32 of
their qualified name, see sweep.py), so that a long suite runs as several
tests side by side, each with its whole classes.

A case is failed when it or one of its subtests failed or raised, or when it
succeeded though expected to fail; an error outside any case (a class or
module fixture) counts as a failed case of its own. The exit code is
unittest's. The file is removed first, so a suite that dies leaves none.
"""
import argparse
import json
import os
import sys
import unittest

import sweep


class CountingResult(unittest.TextTestResult):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.outcomes = {}

    def _set(self, test, outcome):
        # A subtest counts towards its case; a failure is never overwritten.
        name = getattr(test, "test_case", test).id()
        if self.outcomes.get(name) != "failed":
            self.outcomes[name] = outcome

    def startTest(self, test):
        super().startTest(test)
        self._set(test, "passed")

    def addError(self, test, err):
        super().addError(test, err)
        self._set(test, "failed")

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._set(test, "failed")

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._set(test, "failed")

    def addSkip(self, test, reason):
        super().addSkip(test, reason)
        self._set(test, "skipped")

    def addUnexpectedSuccess(self, test):
        super().addUnexpectedSuccess(test)
        self._set(test, "failed")


class CountingRunner(unittest.TextTestRunner):
    resultclass = CountingResult


class ShardLoader(unittest.TestLoader):
    """Loads the test classes of one shard only, in the suites' own nesting."""

    shard = (0, 1)

    def loadTestsFromNames(self, names, module=None):
        suite = super().loadTestsFromNames(names, module)
        return suite if self.shard == (0, 1) else self.keep(suite)

    def keep(self, suite):
        kept = []
        for test in suite:
            if isinstance(test, unittest.TestSuite):
                test = self.keep(test)
                if test.countTestCases():
                    kept.append(test)
            elif self.wanted(test):
                kept.append(test)
        return type(suite)(kept)

    def wanted(self, test):
        cls = type(test)
        if cls.__module__.startswith("unittest."):
            return self.shard[0] == 0  # a module that failed to import: reported once
        return sweep.in_shard("%s.%s" % (cls.__module__, cls.__qualname__), self.shard)


def write_result(path, names, outcomes):
    counts = {outcome: sum(1 for o in outcomes.values() if o == outcome)
              for outcome in ("passed", "failed", "skipped")}
    record = dict(counts, suite=" ".join(names), python="%d.%d" % sys.version_info[:2],
                  failed_cases=[name for name, outcome in outcomes.items() if outcome == "failed"])
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as handle:
        json.dump(record, handle, indent=1)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--result", required=True, help="JSON file to write")
    parser.add_argument("--classes", default="0/1", metavar="I/N", help="run only the classes of shard I of N")
    parser.add_argument("names", nargs="+", help="test modules, classes or cases")
    args = parser.parse_args()
    try:
        os.remove(args.result)
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(args.result)), exist_ok=True)
    sys.path[0] = os.getcwd()  # the suites import from where they run, as with -m
    index, _, count = args.classes.partition("/")
    ShardLoader.shard = (int(index), int(count))
    program = unittest.main(module=None, argv=[sys.argv[0], "-v"] + args.names,
                            testRunner=CountingRunner, testLoader=ShardLoader(), exit=False)
    write_result(args.result, args.names, program.result.outcomes)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
