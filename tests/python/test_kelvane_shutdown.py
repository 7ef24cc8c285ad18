"""At interpreter exit velmora.kelvane joins the GC host once, with the GIL
released so that the .NET worker can still enter Python."""
import os
import subprocess
import tempfile
import unittest

import velmora_support

SUPPORT_DIR = os.path.dirname(os.path.abspath(velmora_support.__file__))
JOIN = "call|Velmora.Kelvane|Velmora.Kelvane.GcHost|Join"


class ShutdownTest(unittest.TestCase):
    def run_until_exit(self, code):
        fd, journal_file = tempfile.mkstemp(suffix=".journal")
        os.close(fd)
        self.addCleanup(os.remove, journal_file)
        try:
            process = velmora_support.run_python(
                "import sys\nsys.path.insert(0, %r)\n" % SUPPORT_DIR + code,
                env={"VELMORA_STANDIN_JOURNAL_FILE": journal_file}, timeout=60)
        except subprocess.TimeoutExpired:
            self.fail("the interpreter did not exit: the GC host join deadlocked")
        with open(journal_file) as f:
            return process, f.read().splitlines()

    def test_gc_host_joined_once_at_exit(self):
        cases = [
            ("normal exit", "import velmora.kelvane", 0),
            ("sys.exit", "import velmora.kelvane\nsys.exit(3)", 3),
            ("uncaught exception", "import velmora.kelvane\nraise KeyError('end')", 1),
            ("worker busy before exit",
             "import velmora.kelvane, velmora_support\n"
             "assert velmora_support.kelvane_controls().gc_collect(60000) == 1", 0),
        ]
        for name, code, returncode in cases:
            with self.subTest(name):
                process, journal = self.run_until_exit(code)
                self.assertEqual(process.returncode, returncode, process.stderr)
                self.assertEqual(journal.count(JOIN), 1, journal)
                join = journal.index(JOIN)
                # The worker took the GIL while _shutdown_ waited for it.
                self.assertEqual(journal[join + 1:join + 3],
                                 ["gc_worker|gil_taken|join", "gc_worker|stopped"])
                # The runtime is shut down after the interpreter, so after the join.
                self.assertEqual(journal[-1], "coreclr_shutdown_2")

    def test_no_join_without_the_runtime_module(self):
        process, journal = self.run_until_exit("import velmora")
        self.assertEqual(process.returncode, 0, process.stderr)
        self.assertEqual(journal, [])


if __name__ == "__main__":
    unittest.main()
