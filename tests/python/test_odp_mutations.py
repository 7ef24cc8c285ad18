"""Mutated ODP packages and flat ODP documents: LibreOffice's ODP of small
decks (fodp_support.py's and the ODP sweep's sources) and the flat sources,
with hostile attribute values, cut, repeated and deeply nested elements,
dangling names, styles of their own parent, garbage pictures, package names
leaving the package and a zip bomb (odp_mutate.py makes them). Each opens,
saves as ODP and PPTX, draws its slides and its saves read back, or it is
refused as damaged: in a child under an address-space limit, so that a
crash, a hang or a runaway allocation fails the case that caused it.
VELMORA_ODP_MUTATIONS=N runs N random cases (the seed is VELMORA_SWEEP_SEED,
see sweep.py)."""
import json
import os
import shutil
import sys
import tempfile
import unittest

import fodp_support as fodp
import odp_mutate
import office_support
import sweep
import test_dudeze_odp_libreoffice_sweep as odpsweep
import velmora_support

HERE = os.path.dirname(os.path.abspath(__file__))
# The decks mutated: small ones of what the reader keeps (layers, shows, masters, media, extrusions, table
# designs, pictures, tables, lists).
SOURCES = {name: fodp.FODP[name] for name in ("lo-text", "lo-shapes", "lo-table", "lo-picture")}
SOURCES.update({name: odpsweep.DECKS[name] for name in ("odp-layers", "odp-shows", "odp-masters", "odp-media",
                                                        "odp-extruded", "odp-table-design")})
LIMIT = (3072 if "libasan" in os.environ.get("LD_PRELOAD", "") else 1024) << 20
COUNT = int(os.environ.get("VELMORA_ODP_MUTATIONS", "60"))

# Mutations that showed a fault, kept: [deck, [mutation, ...]].
FIXED = [
    # Lengths beyond what a package holds, read in, then refused by the PPTX save.
    ["odp-extruded.fodp", [{"kind": "value", "part": "flat", "attr": "x", "n": 244, "value": "-2147483648"}]],
    ["lo-table.fodp", [{"kind": "value", "part": "flat", "attr": "min-label-width", "n": 46,
                        "value": "-99999999999cm"}]],
    ["lo-picture.fodp", [{"kind": "value", "part": "flat", "attr": "height", "n": 245,
                          "value": "99999999999999999999999"}]],
]


class OdpMutationsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="velmora-odpmut-")
        cls.decks = os.path.join(cls.root, "decks")
        os.makedirs(cls.decks)
        with open(os.path.join(cls.root, "outside.png"), "wb") as f:
            f.write(odp_mutate.outside_picture())
        for path in fodp.sources_written(SOURCES, cls.root):
            shutil.copy(path, os.path.join(cls.decks, os.path.basename(path)))
        if office_support.OFFICE:
            for path in office_support.convert(*fodp.sources_written(SOURCES, cls.root), to="odp",
                                               folder=cls.root):
                shutil.copy(path, cls.decks)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def run_cases(self, todo, what):
        cases = os.path.join(self.root, "cases.json")
        with open(cases, "w", encoding="utf-8") as f:
            json.dump(todo, f)
        log = os.path.join(self.root, "case.log")
        command = [sys.executable, os.path.join(HERE, "odp_mutate.py"), "--decks", self.decks, "--cases", cases,
                   "--log", log, "--limit", str(LIMIT)]
        env = dict(os.environ)
        env["PYTHONPATH"] = HERE + os.pathsep + env.get("PYTHONPATH", "")
        import subprocess
        try:
            process = subprocess.run(command, cwd=self.root, env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, universal_newlines=True, timeout=600)
        except subprocess.TimeoutExpired:
            self.fail("%s: hung at %s" % (what, self.last(log)))
        self.assertEqual(process.returncode, 0, "%s: the child died (%d) at %s\n%s"
                         % (what, process.returncode, self.last(log), process.stderr[-3000:]))
        report = json.loads(process.stdout.strip().splitlines()[-1])
        self.assertEqual(report["cases"], len(todo))
        self.assertEqual(report["faults"], [], "%s: %d fault(s)" % (what, len(report["faults"])))
        return report

    @staticmethod
    def last(log):
        with open(log, encoding="utf-8", errors="replace") as f:
            return f.read().strip()

    def test_decks_are_mutated(self):
        # Every deck is there and its mutations change it.
        names = sorted(os.listdir(self.decks))
        self.assertEqual(len(names), len(SOURCES) * (2 if office_support.OFFICE else 1))
        for name in names:
            with open(os.path.join(self.decks, name), "rb") as f:
                data = f.read()
            changed = odp_mutate.apply(data, name.endswith(".fodp"),
                                       {"kind": "drop", "part": "content.xml" if name.endswith(".odp") else "flat",
                                        "element": "draw:page", "n": 0})
            self.assertNotEqual(changed, data, name)

    def test_fixed_mutations(self):
        self.assertEqual(self.run_cases(FIXED, "the fixed mutations")["refused"], [])

    def test_random_mutations(self):
        sweep.announce("ODP mutations")
        seed = sweep.seed()
        todo = odp_mutate.cases(os.listdir(self.decks), seed, COUNT)
        report = self.run_cases(todo, "seed %d (VELMORA_SWEEP_SEED=%d repeats it)" % (seed, seed))
        # Most mutated decks still open: the mutations reach the reader, not only the parser.
        self.assertLess(len(report["refused"]), len(todo) // 2, report["refused"][:10])


if __name__ == "__main__":
    unittest.main()
