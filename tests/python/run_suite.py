"""Runs unittest suites as `python -m unittest -v NAME...` does and writes
what became of each case to a JSON file, for the test command's summary.

    run_suite.py --result FILE NAME...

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
    parser.add_argument("names", nargs="+", help="test modules, classes or cases")
    args = parser.parse_args()
    try:
        os.remove(args.result)
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(args.result)), exist_ok=True)
    sys.path[0] = os.getcwd()  # the suites import from where they run, as with -m
    program = unittest.main(module=None, argv=[sys.argv[0], "-v"] + args.names,
                            testRunner=CountingRunner, exit=False)
    write_result(args.result, args.names, program.result.outcomes)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
