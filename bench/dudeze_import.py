"""Import time of velmora.dudeze against the interpreter's own cost of the
same work: creating the module's enumerations as enum.IntEnum (same names,
members and values) and the same number of classes. Each side runs in a
fresh interpreter that has already imported velmora.kelvane and
velmora.mirotal, so that only the presentation module's own cost counts.

    dudeze_import.py [--quick]

Run by bench/run.py (or alone, in the environment bench/run.sh sets up)."""
import enum
import json
import statistics
import subprocess
import sys

TARGET = 1.5

IMPORT = ("import time, velmora.kelvane, velmora.mirotal\n"
          "t0 = time.perf_counter(); import velmora.dudeze\n"
          "print(time.perf_counter() - t0)\n")

PLAIN = ("import enum, json, sys, time\n"
         "shapes = json.loads(sys.stdin.read())\n"
         "import velmora.kelvane, velmora.mirotal\n"
         "t0 = time.perf_counter()\n"
         "made = [enum.IntEnum(name, members) for name, members in shapes['enums']]\n"
         "made += [type(name, (object,), {}) for name in shapes['classes']]\n"
         "print(time.perf_counter() - t0)\n")


def shapes():
    """The enumerations (name, [(member, value)]) and class names of the module tree."""
    import velmora.dudeze as dudeze
    enums, classes = [], []

    def walk(module):
        for name, value in vars(module).items():
            if name.startswith("_") or not isinstance(value, type):
                if type(value) is type(dudeze) and not name.startswith("_"):
                    walk(value)
                continue
            if issubclass(value, enum.IntEnum):
                enums.append((name, [(m.name, int(m)) for m in value]))
            else:
                classes.append(name)
    walk(dudeze)
    return {"enums": enums, "classes": classes}


def median_run(code, runs, stdin=None):
    samples = []
    for _ in range(runs):
        out = subprocess.run([sys.executable, "-c", code], input=stdin, stdout=subprocess.PIPE, check=True,
                             universal_newlines=True).stdout
        samples.append(float(out.split()[-1]))
    return statistics.median(samples)


def main(quick=False):
    runs = 3 if quick else 7
    tree = shapes()
    text = json.dumps(tree)
    imported = median_run(IMPORT, runs)
    plain = median_run(PLAIN, runs, stdin=text)
    members = sum(len(m) for _, m in tree["enums"])
    print("import velmora.dudeze                     %7.1f ms" % (imported * 1e3))
    print("the same %d IntEnums (%d members) and %d classes in Python  %7.1f ms"
          % (len(tree["enums"]), members, len(tree["classes"]), plain * 1e3))
    ratio = imported / plain
    print("import / interpreter's own cost: %.2f (target <= %.1f): %s"
          % (ratio, TARGET, "met" if ratio <= TARGET else "MISSED"))
    return ratio


if __name__ == "__main__":
    main("--quick" in sys.argv)
