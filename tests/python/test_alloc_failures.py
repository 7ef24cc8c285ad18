"""Allocation-failure sweep: the interpreter's test hook makes the k-th
allocation fail while the modules are imported and used (alloc_sweep_child.py),
one child interpreter per k. Every run succeeds or raises; none crashes or
raises SystemError. CI steps over the range with a stride;
VELMORA_ALLOC_SWEEP=full steps over every k (see the README)."""
import concurrent.futures
import json
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHILD = os.path.join(HERE, "alloc_sweep_child.py")
ALL_OK = ["ok"] * 7

try:
    import _testcapi
    HAVE_HOOK = hasattr(_testcapi, "set_nomemory")
except ImportError:
    HAVE_HOOK = False


def run_child(start, stop):
    """(returncode, report or None, stderr) of one run."""
    process = subprocess.run([sys.executable, CHILD, str(start), str(stop)],
                             cwd=HERE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             universal_newlines=True, timeout=300)
    lines = process.stdout.strip().splitlines()
    report = json.loads(lines[-1]) if process.returncode == 0 and lines else None
    return process.returncode, report, process.stderr


def allocations():
    """The number of allocations the steps make: the smallest k from which on
    every allocation may fail without any step noticing."""
    def clean(k):
        code, report, _ = run_child(k, 0)
        return code == 0 and report["outcomes"] == ALL_OK and not report["faults"]
    hi = 1024
    while not clean(hi):
        hi *= 2
    lo = hi // 2 if hi > 1024 else 0
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if clean(mid):
            hi = mid
        else:
            lo = mid
    return hi


@unittest.skipUnless(HAVE_HOOK, "this CPython has no _testcapi.set_nomemory")
class AllocationFailureTest(unittest.TestCase):
    def test_every_allocation_may_fail(self):
        total = allocations()
        if os.environ.get("VELMORA_ALLOC_SWEEP") == "full":
            ks = list(range(1, total + 1))
        else:  # every one of the first allocations, then a stride
            slow = "libasan" in os.environ.get("LD_PRELOAD", "")  # the sanitizer build
            stride = max(1, total // (80 if slow else 250))
            ks = list(range(1, 65)) + list(range(65, total + 1, stride))
        problems = []
        outcomes = set()
        workers = max(2, min(6, (os.cpu_count() or 2) // 4))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            for k, (code, report, stderr) in zip(ks, pool.map(lambda k: run_child(k, k + 1), ks)):
                if code != 0:
                    problems.append("k=%d: exit %d: %s" % (k, code, stderr[-1500:]))
                else:
                    problems.extend("k=%d: %s" % (k, f) for f in report["faults"])
                    outcomes.add(report["outcomes"][0])
        self.assertEqual(problems, [])
        # The failures reached the imports, and some runs got through whole.
        self.assertIn("ok", outcomes)
        self.assertTrue(outcomes & {"MemoryError", "ImportError"}, outcomes)


if __name__ == "__main__":
    unittest.main()
