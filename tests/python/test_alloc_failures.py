"""Allocation-failure sweep: the interpreter's test hook makes the k-th
allocation fail while the modules are imported and used (alloc_sweep_child.py),
one child interpreter per k. Every run succeeds or raises; none crashes or
raises SystemError. A run takes the first allocations (in its first shard) and
its shard's part of a seeded sample of the rest, the presentation module's
import included (sweep.py); VELMORA_SWEEP=full (or VELMORA_ALLOC_SWEEP=full) takes
every k (see docs/failure-testing.md). The document steps (PPTX save and
load, a thumbnail, PDF export) run a second sweep over the C++ allocations,
counted and failed by the fault library (alloc_sweep_child.py --new)."""
import concurrent.futures
import json
import os
import subprocess
import sys
import unittest

import sweep
import velmora_support

HERE = os.path.dirname(os.path.abspath(__file__))
CHILD = os.path.join(HERE, "alloc_sweep_child.py")
STEPS = 12
ALL_OK = ["ok"] * STEPS
FIRST = 64  # every one of the first allocations
SAMPLE = 400  # drawn from the rest, over every shard
SAMPLE_SANITIZED = 160
NEW_FIRST = 16  # C++ allocations of each document step
NEW_SAMPLE = 96
EACH_SAMPLE = 300  # allocations failed per operation of --each
FAULT_LIBRARY = velmora_support.fault_library()

try:
    import _testcapi
    HAVE_HOOK = hasattr(_testcapi, "set_nomemory")
except ImportError:
    HAVE_HOOK = False


def run_child(start, stop, env=None):
    """(returncode, report or None, stderr) of one run."""
    args = ["--new", str(start)] if stop is None else [str(start), str(stop)]
    process = subprocess.run([sys.executable, CHILD] + args, env=env,
                             cwd=HERE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             universal_newlines=True, timeout=300)
    lines = process.stdout.strip().splitlines()
    report = json.loads(lines[-1]) if process.returncode == 0 and lines else None
    return process.returncode, report, process.stderr


def allocations(pool, width):
    """The number of allocations the steps make: the smallest k from which on
    every allocation may fail without any step noticing. Probes `width`
    points at a time."""
    def clean(k):
        code, report, _ = run_child(k, 0)
        return code == 0 and report["outcomes"] == ALL_OK and not report["faults"]

    def first_clean(probes):
        """(last unclean probe or None, first clean probe or None)."""
        last = None
        for k, ok in zip(probes, pool.map(clean, probes)):
            if ok:
                return last, k
            last = k
        return last, None

    lo, hi, base = 0, None, 1024
    while hi is None:
        probes = [base << i for i in range(width)]
        last, hi = first_clean(probes)
        lo = last if last is not None else lo
        base = probes[-1] << 1
    while hi - lo > 1:
        step = max(1, (hi - lo) // (width + 1))
        last, clean_k = first_clean(list(range(lo + step, hi, step))[:width])
        lo = last if last is not None else lo
        hi = clean_k if clean_k is not None else hi
        if clean_k is None and last is None:
            break
    return hi


def workers():
    return max(2, min(6, (os.cpu_count() or 2) // 4))


@unittest.skipUnless(HAVE_HOOK, "this CPython has no _testcapi.set_nomemory")
class AllocationFailureTest(unittest.TestCase):
    def test_every_allocation_may_fail(self):
        with concurrent.futures.ThreadPoolExecutor(workers()) as pool:
            total = allocations(pool, workers())
            if os.environ.get("VELMORA_ALLOC_SWEEP") == "full":
                os.environ["VELMORA_SWEEP"] = "full"
            sanitized = "libasan" in os.environ.get("LD_PRELOAD", "")
            sweep.announce("allocation sweep over %d allocations" % total)
            # The first allocations run whole in the first shard, the sample
            # of the rest shard by shard.
            index, _ = sweep.shard()
            drawn = sweep.sample(1, total + 1, SAMPLE_SANITIZED if sanitized else SAMPLE, salt="alloc", head=FIRST)
            ks = [k for k in drawn if (index == 0 if k <= FIRST else sweep.in_shard(k))]
            problems = []
            outcomes = set()
            for k, (code, report, stderr) in zip(ks, pool.map(lambda k: run_child(k, k + 1), ks)):
                if code != 0:
                    problems.append("k=%d: exit %d: %s" % (k, code, stderr[-1500:]))
                else:
                    problems.extend("k=%d: %s" % (k, f) for f in report["faults"])
                    outcomes.add(tuple(report["outcomes"][:2]))
        self.assertEqual(problems, [])
        # Some of the first runs got through whole, and the failures reached
        # both imports.
        if index == 0:
            self.assertIn(("ok", "ok"), outcomes)
        failed = {"MemoryError", "ImportError"}
        self.assertTrue({o for o, _ in outcomes} & failed, outcomes)
        self.assertTrue({p for o, p in outcomes if o == "ok"} & failed, outcomes)


@unittest.skipUnless(FAULT_LIBRARY, "the fault library is not built")
@unittest.skipIf("libasan" in os.environ.get("LD_PRELOAD", ""), "the sanitizer runtime owns operator new")
class CxxAllocationFailureTest(unittest.TestCase):
    def test_every_cxx_allocation_may_fail(self):
        env = dict(os.environ, **velmora_support.fault_preload_env(FAULT_LIBRARY))
        code, report, stderr = run_child(0, None, env)
        self.assertEqual((code, report and report["faults"]), (0, []), stderr[-3000:])
        self.assertEqual(report["outcomes"], ["ok"] * 4)
        counts = report["counts"]
        if os.environ.get("VELMORA_ALLOC_SWEEP") == "full":
            os.environ["VELMORA_SWEEP"] = "full"
        sweep.announce("C++ allocation sweep over %d allocations" % max(counts))
        index, _ = sweep.shard()
        drawn = sweep.sample(1, max(counts) + 1, NEW_SAMPLE, salt="new", head=NEW_FIRST)
        ks = [k for k in drawn if (index == 0 if k <= NEW_FIRST else sweep.in_shard(k))]
        problems, failed = [], set()
        with concurrent.futures.ThreadPoolExecutor(workers()) as pool:
            for k, (code, report, stderr) in zip(ks, pool.map(lambda k: run_child(k, None, env), ks)):
                if code != 0:
                    problems.append("k=%d: exit %d: %s" % (k, code, stderr[-1500:]))
                    continue
                problems.extend("k=%d: %s" % (k, f) for f in report["faults"])
                failed.update(i for i, outcome in enumerate(report["outcomes"]) if outcome != "ok")
        self.assertEqual(problems, [])
        # the failures reached every step
        if index == 0:
            self.assertEqual(failed, {0, 1, 2, 3})

    def test_each_operation_allocations_may_fail(self):
        """The PPT save, the raster codecs, qpdf's rewrite and a warned PDF
        export, their allocations failed in turn (alloc_sweep_child.py --each)."""
        if sweep.shard()[0] != 0:
            self.skipTest("the first shard's")
        env = dict(os.environ, **velmora_support.fault_preload_env(FAULT_LIBRARY))
        process = subprocess.run([sys.executable, CHILD, "--each", str(EACH_SAMPLE)], env=env, cwd=HERE,
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True,
                                 timeout=300)
        self.assertEqual(process.returncode, 0, process.stderr[-3000:])
        report = json.loads(process.stdout.strip().splitlines()[-1])
        self.assertEqual(report["faults"], [])
        for name, (total, failed) in report["operations"].items():
            with self.subTest(name):
                self.assertGreater(failed, min(total, EACH_SAMPLE) // 2)


if __name__ == "__main__":
    unittest.main()
