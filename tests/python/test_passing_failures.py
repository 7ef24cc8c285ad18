"""A failure that passes is not remembered: a host class whose binding ran out
of memory raises MemoryError and binds again on its next use, for this
object and for every later one. Host classes bind once per process, so each
case runs in a fresh interpreter."""
import json
import os
import unittest

import velmora_support

SHAPE = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_Shape_AD806D64"
AUTO_SHAPE = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_AutoShap_FA06C462"

# The child makes a shape while the runtime cannot make one delegate of
# `shim` (`times` times in a row), then twice more (in the same and in a new
# presentation) once it can.
CHILD = """
import json
import velmora_support
import velmora.dudeze as dudeze

def attempt(deck):
    try:
        shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1, 2, 30, 40)
        return [type(shape).__name__, shape.width]
    except Exception as e:
        return [type(e).__name__, str(e), repr(e.__cause__)]

deck = dudeze.Presentation()
for _ in range(%(times)d):
    velmora_support.standin().out_of_memory_next(%(shim)r.encode(), %(method)r.encode())
outcomes = [attempt(deck), attempt(deck), attempt(dudeze.Presentation())]
print(json.dumps(outcomes))
"""


# The same with the address space exhausted for the first attempt (a child
# under RLIMIT_AS): whatever the first attempt raises, it is no TypeError of a
# type kept broken, and the later ones succeed.
EXHAUSTED = """
import json, resource
import velmora.dudeze as dudeze

def size():
    with open("/proc/self/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize:"))

def attempt(deck):
    try:
        shape = deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1, 2, 30, 40)
        return [type(shape).__name__, shape.width]
    except Exception as e:
        return [type(e).__name__, str(e)]

deck = dudeze.Presentation()
hog = []
resource.setrlimit(resource.RLIMIT_AS, (size() + (8 << 20), resource.RLIM_INFINITY))
try:
    while True:
        hog.append(bytearray(1 << 16))
except MemoryError:
    pass
first = attempt(deck)
hog = None
resource.setrlimit(resource.RLIMIT_AS, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
print(json.dumps([first, attempt(deck), attempt(dudeze.Presentation())]))
"""


class BindingOutOfMemoryTest(unittest.TestCase):

    # The sanitizer's allocator aborts the process when the address space
    # runs out instead of failing the allocation.
    @unittest.skipIf("libasan" in os.environ.get("LD_PRELOAD", ""), "under the address sanitizer")
    def test_address_space_comes_back(self):
        result = velmora_support.run_python(EXHAUSTED)
        self.assertEqual(result.returncode, 0, result.stderr)
        first, *later = json.loads(result.stdout.splitlines()[-1])
        self.assertIn(first[0], ("AutoShape", "MemoryError", "RuntimeError"), first)
        if first[0] == "RuntimeError":
            self.assertTrue(first[1].startswith("Proxy error(System.OutOfMemoryException)"), first)
        self.assertEqual(later, [["AutoShape", 30.0]] * 2)

    def test_memory_comes_back(self):
        made = ["AutoShape", 30.0]
        refused = ["MemoryError", "", "None"]
        cases = [
            # A binding that ran short is made again on the host's next use,
            # which may come within the same call.
            ("the type's own host, once", AUTO_SHAPE, "get_IsTextBox", 1, [made, made, made]),
            ("the type's own host, twice", AUTO_SHAPE, "get_IsTextBox", 2, [refused, made, made]),
            ("a host it depends on, once", SHAPE, "get_Frame", 1, [made, made, made]),
            ("a host it depends on, twice", SHAPE, "get_Frame", 2, [refused, made, made]),
        ]
        for name, shim, method, times, expected in cases:
            with self.subTest(name):
                result = velmora_support.run_python(CHILD % {"shim": shim, "method": method, "times": times})
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(json.loads(result.stdout.splitlines()[-1]), expected)

if __name__ == "__main__":
    unittest.main()
