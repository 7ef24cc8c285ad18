"""The whole-API fuzzer (fuzz_walk.py) in a child interpreter: a bounded,
seeded run over this test's shard of the types (VELMORA_TEST_SHARD, see
sweep.py). VELMORA_FUZZ_ROUNDS raises the random combinations per member and
VELMORA_FUZZ_SEED picks another seed (see docs/failure-testing.md)."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

import sweep

HERE = os.path.dirname(os.path.abspath(__file__))


def run_walk(seed, rounds, only="", shard=(0, 1)):
    """(returncode, report or None, last case, stderr) of one fuzzer run."""
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "case.log")
        command = [sys.executable, os.path.join(HERE, "fuzz_walk.py"),
                   "--seed", str(seed), "--rounds", str(rounds), "--log", log,
                   "--shard", "%d/%d" % shard]
        if only:
            command += ["--only", only]
        env = dict(os.environ)
        env["PYTHONPATH"] = HERE + os.pathsep + env.get("PYTHONPATH", "")
        # The working folder is the scratch folder: members that write files
        # write them there.
        process = subprocess.run(command, cwd=work, env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, universal_newlines=True,
                                 timeout=1800)
        last = ""
        if os.path.exists(log):
            with open(log, encoding="utf-8", errors="replace") as f:
                last = f.read().strip()
        report = None
        lines = process.stdout.strip().splitlines()
        if process.returncode == 0 and lines:
            report = json.loads(lines[-1])
        return process.returncode, report, last, process.stderr


class FuzzTest(unittest.TestCase):
    def test_every_member_with_hostile_arguments(self):
        seed = int(os.environ.get("VELMORA_FUZZ_SEED", "19"))
        rounds = int(os.environ.get("VELMORA_FUZZ_ROUNDS", "2"))
        shard = sweep.shard()
        code, report, last, stderr = run_walk(seed, rounds, shard=shard)
        self.assertEqual(code, 0, "the fuzzer died (%d) at case: %s\n%s"
                         % (code, last, stderr[-3000:]))
        self.assertEqual(report["faults"], [], "%d fault(s)" % report["fault_count"])
        start, end = report["live_handles"]
        self.assertEqual(end, start, "leaked %d .NET handle(s)" % (end - start))
        # It found the runtime's and the drawing module's types, and walked
        # its shard of them.
        found = report["discovered"]
        for path in ("velmora.mirotal.Pen", "velmora.mirotal.drawing2d.Matrix",
                     "velmora.mirotal._tessfold._interop._IColWrapper"):
            self.assertIn(path, found)
        self.assertEqual(report["types"], [p for p in found if sweep.in_shard(p, shard)])
        self.assertGreater(len(report["types"]), len(found) // shard[1] // 2)
        self.assertGreater(report["cases"], 10000)


if __name__ == "__main__":
    unittest.main()
