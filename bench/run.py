"""Benchmarks of velmora, measured side by side in one run and printed as
ratios: the per-call cost of generated members of velmora.mirotal against
hand-written C-API functions (_velmora_bench) that call the same stand-in
function pointer, the cost of the last overload of a group against its
first, and the import time of each module (velmora.dudeze against the
interpreter's own cost of the same enumerations and classes, dudeze_import.py).

    run.py [--quick]

Expects the environment that bench/run.sh sets up (PYTHONPATH with the
package and the benchmark module, NETCORE_WRAPPER_NETCORE_DIR_velmora,
VELMORA_STANDIN_LIB)."""
import ctypes
import os
import statistics
import subprocess
import sys
import timeit

import velmora.mirotal as m
import _velmora_bench as hand
import dudeze_import

QUICK = "--quick" in sys.argv
REPEAT = 5 if QUICK else 15

# Targets: generated / hand-written on the same path, last / first overload.
GENERATED_TARGET = 1.2
LAST_OVERLOAD_TARGET = 1.5


def per_call(statements, names):
    """The best time of one execution of each statement, in nanoseconds. The
    statements are timed in turns, round after round, so that a slow spell of
    the machine falls on all of them alike."""
    timers = [timeit.Timer(s, globals=names) for s in statements]
    number = max(max(t.autorange()[0] for t in timers), 20000 if QUICK else 100000)
    best = [float("inf")] * len(timers)
    for _ in range(REPEAT):
        for k, timer in enumerate(timers):
            best[k] = min(best[k], timer.timeit(number))
    return [b / number * 1e9 for b in best]


def import_times(runs):
    """Median seconds of importing velmora.kelvane (which starts the CLR) and
    then velmora.mirotal, each run in a fresh interpreter."""
    code = ("import time\n"
            "t0 = time.perf_counter(); import velmora.kelvane\n"
            "t1 = time.perf_counter(); import velmora.mirotal\n"
            "t2 = time.perf_counter(); print(t1 - t0, t2 - t1)\n")
    samples = []
    for _ in range(runs):
        out = subprocess.run([sys.executable, "-c", code], stdout=subprocess.PIPE, check=True,
                             universal_newlines=True).stdout.split()
        samples.append([float(x) for x in out])
    return [statistics.median(column) for column in zip(*samples)]


def main():
    standin = ctypes.CDLL(os.environ["VELMORA_STANDIN_LIB"], mode=ctypes.RTLD_GLOBAL | 4)  # RTLD_NOLOAD
    standin.velmora_standin_journal_set_enabled(0)

    pen = m.Pen(m.Color())
    family = m.FontFamily("Arial")
    region = m.Region()
    rect = m.Rectangle(0, 0, 2, 2)
    names = dict(pen=pen, family=family, region=region, rect=rect, hand=hand,
                 pen_width=hand.pen_width, is_style_available=hand.is_style_available,
                 is_visible_xy=hand.is_visible_xy)

    rows = [
        ("property getter      Pen.width", "pen.width", "pen_width(pen)"),
        ("one-argument method  FontFamily.is_style_available",
         "family.is_style_available(1)", "is_style_available(family, 1)"),
        ("overload group, first of 15  Region.is_visible(x, y)",
         "region.is_visible(1.0, 2.0)", "is_visible_xy(region, 1.0, 2.0)"),
    ]
    print("velmora benchmarks, CPython %d.%d (ns per call, best of %d)" % (sys.version_info[:2] + (REPEAT,)))
    print()
    print("%-56s %10s %12s %7s" % ("member", "generated", "hand-written", "ratio"))
    worst = 0.0
    for label, generated, written in rows:
        g, h = per_call([generated, written], names)
        worst = max(worst, g / h)
        print("%-56s %10.1f %12.1f %7.2f" % (label, g, h, g / h))

    first, last = per_call(["region.is_visible(1.0, 2.0)", "region.is_visible(rect, None)"], names)
    print()
    print("%-56s %10.1f" % ("overload group, first of 15  is_visible(x, y)", first))
    print("%-56s %10.1f %12s %7.2f" % ("overload group, last of 15   is_visible(rect, g)", last, "", last / first))

    kelvane, mirotal = import_times(3 if QUICK else 7)
    print()
    print("import velmora.kelvane (starts the CLR)  %7.1f ms" % (kelvane * 1e3))
    print("import velmora.mirotal                    %7.1f ms  (%.1f x kelvane)" % (mirotal * 1e3, mirotal / kelvane))
    print()
    dudeze_import.main(QUICK)
    print()
    print("generated / hand-written, worst: %.2f (target <= %.1f): %s"
          % (worst, GENERATED_TARGET, "met" if worst <= GENERATED_TARGET else "MISSED"))
    print("last / first overload: %.2f (target <= %.1f): %s"
          % (last / first, LAST_OVERLOAD_TARGET, "met" if last / first <= LAST_OVERLOAD_TARGET else "MISSED"))


if __name__ == "__main__":
    main()
