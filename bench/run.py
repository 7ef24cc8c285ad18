"""Benchmarks of velmora, measured side by side in one run and printed as
ratios. The same stand-in functions are bound three ways: the generated
members of velmora.mirotal, hand-written C-API functions (_velmora_bench,
where one exists) and pybind11 (_velmora_bench_pybind); the bare delegate
calls are run in a C++ loop. Each binding's own cost is its cost minus the
loop that runs the statement and minus the bare calls. Instruction counts
(callgrind: the statements run again under valgrind) are the primary figure;
times are printed beside them, and the targets are judged on the counts.
The import time of each module is measured too (velmora.dudeze against the
interpreter's own cost of the same enumerations and classes,
dudeze_import.py).

    run.py [--quick]      instructions and times per call, own costs, ratios
                          and targets; import times
    run.py --callgrind    instruction counts only
    run.py --alloc        allocations per successful generated call (needs
                          bench/run.sh's LD_PRELOAD of the counter)

Expects the environment that bench/run.sh sets up (PYTHONPATH with the
package and the benchmark modules, NETCORE_WRAPPER_NETCORE_DIR_velmora,
VELMORA_STANDIN_LIB); bench/run.sh installs Debian's valgrind and
pybind11-dev where they are missing. Without valgrind the counts are skipped
(said so) and the targets are judged on times."""
import ctypes
import glob
import itertools
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import timeit
import tracemalloc

import velmora.mirotal as m
import _velmora_bench as hand
import dudeze_import

try:
    import _velmora_bench_pybind as pb
except ImportError:  # built only where pybind11's headers are
    pb = None

QUICK = "--quick" in sys.argv
REPEAT = 5 if QUICK else 15
ITEMS = 10  # items of the collection indexed and iterated

# Targets on a binding's own cost: generated against pybind11 (against
# hand-written where there is no pybind11 column); a keyword call against the
# same call positional; the last overload of a group against its first.
PYBIND_TARGET = 1 / 4
HAND_TARGET = 1.2
KEYWORD_TARGET = 1.5
OVERLOAD_TARGET = 1.2


class Path(object):
    """One path: the statement of each binding (None: no such binding), the
    bare delegate calls (a path of _velmora_bench.bare and the wrapper they
    take; None: the path calls no delegate) and how many items one statement
    makes (per-item figures)."""

    def __init__(self, label, generated, written, pybind, bare=None, target="None", items=1):
        self.label, self.generated, self.written, self.pybind = label, generated, written, pybind
        self.bare, self.target, self.items = bare, target, items


# FontFamily.is_style_available is answered from the stand-in's face cache (a
# lookup), for the generic sans-serif family that any machine with fonts has.
PATHS = [
    Path("property getter  Pen.width", "pen.width", "pen_width(pen)", "ppen.width", "get_width", "pen"),
    Path("property setter  Pen.width = v", "pen.width = 2.0", "set_pen_width(pen, 2.0)", "ppen.width = 2.0",
         "set_width", "pen"),
    Path("one-argument method  is_style_available(1)", "family.is_style_available(1)",
         "is_style_available(family, 1)", "pfamily.is_style_available(1)", "is_style_available", "family"),
    Path("keyword call  is_style_available(style=1)", "family.is_style_available(style=1)",
         "is_style_available(family, style=1)", "pfamily.is_style_available(style=1)", "is_style_available",
         "family"),
    Path("method bound once  m(1)", "bound(1)", "is_style_available(family, 1)", "pbound(1)", "is_style_available",
         "family"),
    Path("keyword call, method bound once  m(style=1)", "bound(style=1)", "is_style_available(family, style=1)",
         "pbound(style=1)", "is_style_available", "family"),
    Path("first of 15  Region.is_visible(x, y)", "region.is_visible(1.0, 2.0)", "is_visible_xy(region, 1.0, 2.0)",
         "pregion.is_visible(1.0, 2.0)", "is_visible_xy", "region"),
    Path("last of 15  Region.is_visible(rect, g)", "region.is_visible(rect, None)",
         "is_visible_rect_g(region, rect, None)", "pregion.is_visible(prect, None)", "is_visible_rect_g", "region"),
    Path("value construction  Point(1, 2)", "Point(1, 2)", "point(1, 2)", "PPoint(1, 2)"),
    Path("value arithmetic  Point.add(pt, sz)", "Point.add(pt, sz)", "point_add(pt, sz)", "PPoint.add(ppt, psz)",
         "point_add"),
    Path("collection index  strings[3]", "strings[3]", "strings_item(strings, 3)", "pstrings[3]", "strings_item",
         "strings"),
    Path("collection iteration, per item", "for s in strings: pass", None, "for s in pstrings: pass", "iterate",
         "strings", ITEMS),
    Path("typed array slice  floats[1:5]", "floats[1:5]", "floats_slice(floats, 1, 5)", "pfloats[1:5]",
         "floats_slice", "floats"),
]

# Paths compared by the targets, by label prefix: (keyword call, the same call
# positional) and (last overload, first overload).
KEYWORD_PAIRS = [("keyword call  ", "one-argument method  "), ("keyword call, method bound once", "method bound once")]
OVERLOAD_PAIR = ("last of 15", "first of 15")

# The interpreter's own share: a hand-written METH_VARARGS | METH_KEYWORDS
# function that does nothing, called as the bound-once paths call theirs.
FLOORS = [("positional", "noop(1)"), ("keyword", "noop(style=1)")]


def handle_of(wrapper):
    """The .NET handle a wrapper holds (after the object header)."""
    return ctypes.c_void_p.from_address(id(wrapper) + 2 * ctypes.sizeof(ctypes.c_void_p)).value


def names():
    """The objects the statements use, made once."""
    # The stand-in's test-control API is its test library's (build/testing).
    standin = ctypes.CDLL(os.path.join(os.path.dirname(os.environ["VELMORA_STANDIN_LIB"]), os.pardir, os.pardir,
                                       "testing", "libvelmora_standin_testing.so"), mode=ctypes.RTLD_GLOBAL)
    standin.velmora_standin_journal_set_enabled(0)
    pen = m.Pen(m.Color())
    pen.dash_pattern = [1.0, 2.0, 3.0, 4.0, 5.0, 6.0]
    floats = pen.dash_pattern
    hand.setup(type(floats))
    strings = m.printing.PrinterSettings.StringCollection([])
    for k in range(ITEMS):
        if standin.velmora_standin_gen_add_text_item(ctypes.c_void_p(handle_of(strings)), b"item %d" % k) != 0:
            raise SystemExit("the stand-in's collection took no item")
    ns = dict(pen=pen, family=m.FontFamily(m.text.GenericFontFamilies.SANS_SERIF), region=m.Region(), rect=m.Rectangle(0, 0, 2, 2),
              Point=m.Point, pt=m.Point(1, 2), sz=m.Size(3, 4), strings=strings, floats=floats)
    ns["bound"] = ns["family"].is_style_available
    ns.update((name, getattr(hand, name)) for name in dir(hand) if not name.startswith("_"))
    if pb:
        ns.update(ppen=pb.Pen(pen), pfamily=pb.FontFamily(ns["family"]), pregion=pb.Region(ns["region"]),
                  prect=pb.Rectangle(0, 0, 2, 2), PPoint=pb.Point, ppt=pb.Point(1, 2), psz=pb.Size(3, 4),
                  pstrings=pb.StringCollection(strings), pfloats=pb.FloatArray(floats))
        ns["pbound"] = ns["pfamily"].is_style_available
    return ns


def bare_timer(path, ns):
    target = ns[path.target] if path.target != "None" else None
    return lambda number: hand.bare(path.bare, target, number)


def zero(number):
    return 0.0


def per_call(timers):
    """The best time of one execution of each timer (a function of a count
    returning seconds), in nanoseconds. The timers run in turns, round after
    round, so that a slow spell of the machine falls on all of them alike."""
    number = 20000 if QUICK else 100000
    best = [float("inf")] * len(timers)
    for _ in range(REPEAT):
        for k, timer in enumerate(timers):
            best[k] = min(best[k], timer(number))
    return [b / number * 1e9 for b in best]


def statement_timer(statement, ns):
    return timeit.Timer(statement, globals=ns).timeit if statement else zero


def timing(ns):
    """Own ns of each binding (generated, hand, pybind11; None where there is
    none) per path, and the bare calls' ns per path."""
    loop = statement_timer("pass", ns)
    own, bares = [], []
    for path in PATHS:
        statements = (path.generated, path.written, path.pybind if pb else None)
        timers = [loop, bare_timer(path, ns) if path.bare else zero] + [statement_timer(s, ns) for s in statements]
        t_loop, bare, *times = per_call(timers)
        bare /= path.items
        bares.append(bare)
        own.append([(t - t_loop) / path.items - bare if s else None for s, t in zip(statements, times)])
    t_loop, *floors = per_call([loop] + [statement_timer(statement, ns) for _, statement in FLOORS])
    return own, bares, {name: t - t_loop for (name, _), t in zip(FLOORS, floors)}


def import_times(runs):
    """Median seconds of importing velmora.kelvane (which starts the CLR) and
    then velmora.mirotal, each run in a fresh interpreter."""
    code = ("import time\n"
            "t0 = time.perf_counter(); import velmora.kelvane\n"
            "t1 = time.perf_counter(); import velmora.mirotal\n"
            "t2 = time.perf_counter(); print(t1 - t0, t2 - t1)\n")
    samples = []
    env = dict(os.environ)
    env.pop("LD_PRELOAD", None)
    for _ in range(runs):
        out = subprocess.run([sys.executable, "-c", code], stdout=subprocess.PIPE, check=True, env=env,
                             universal_newlines=True).stdout.split()
        samples.append([float(x) for x in out])
    return [statistics.median(column) for column in zip(*samples)]


def batch(statement, ns, keep=False):
    """A function running `statement` n times (no allocation of its own per
    round); with keep, an expression whose results it keeps in a list."""
    if keep:
        code = "def run(n, repeat=repeat):\n    return [%s for _ in repeat(None, n)]\n" % statement
    else:
        code = "def run(n, repeat=repeat):\n    for _ in repeat(None, n):\n        %s\n" % statement
    scope = dict(ns, repeat=itertools.repeat)
    exec(code, scope)
    return scope["run"]


def traced_blocks():
    return sum(stat.count for stat in tracemalloc.take_snapshot().statistics("filename"))


def allocations(ns):
    """Allocations per successful generated call: C heap calls (the preloaded
    counter: malloc, calloc, realloc, the aligned ones and operator new) of the
    call and of its bare delegate calls alone (what the stand-in allocates),
    calls of the interpreter's allocators (pymalloc included) by the generated
    call and by the hand-written one, and, with the results kept, the blocks
    tracemalloc sees added (the result objects themselves)."""
    counter = ctypes.CDLL(None)
    if not hasattr(counter, "velmora_alloc_count_start"):
        raise SystemExit("run.py --alloc needs the counter preloaded: bench/run.sh --alloc")
    counter.velmora_alloc_count_stop.restype = ctypes.c_long
    n = 2000 if QUICK else 20000

    def heap(run, count):
        counter.velmora_alloc_count_start()
        run(count)
        return counter.velmora_alloc_count_stop()

    def python(run, count):
        hand.count_py_allocations(True)
        run(count)
        return hand.count_py_allocations(False)

    print("velmora allocations per successful generated call, CPython %d.%d (%d calls)" % (sys.version_info[:2] + (n,)))
    print()
    print("%-46s %8s %8s %10s %10s %8s" % ("path", "C heap", "bare", "Py allocs", "(hand)", "kept"))
    for path in PATHS:
        run = batch(path.generated, ns)
        written = batch(path.written, ns) if path.written else None
        bare = bare_timer(path, ns) if path.bare else None
        for warm in (run, written, bare):
            if warm:
                warm(n)  # free lists, caches, the first call's bindings
        cells = [heap(run, n), heap(bare, n) if bare else 0, python(run, n),
                 python(written, n) if written else None]
        cells = ["%.3f" % (c / float(n * path.items)) if c is not None else "-" for c in cells]
        kept = "-"
        if " = " not in path.generated and not path.generated.startswith("for "):
            kept_run = batch(path.generated, ns, keep=True)
            kept_run(n)
            tracemalloc.start()
            before = traced_blocks()
            results = kept_run(n)
            kept = "%.3f" % ((traced_blocks() - before - 1) / n)  # the list itself is one block
            tracemalloc.stop()
            del results
        print("%-46s %8s %8s %10s %10s %8s" % ((path.label,) + tuple(cells) + (kept,)))


def callgrind_spans(ns):
    """Under callgrind: each span is zeroed, run and dumped under its label;
    the dumps are read back as instructions per run of its statement."""
    folder = os.environ["VELMORA_CALLGRIND_DIR"]
    n = 2000
    spans = [("loop", batch("pass", ns))]
    for k, path in enumerate(PATHS):
        if path.bare:
            target = ns[path.target] if path.target != "None" else None
            spans.append(("%d.bare" % k, lambda n, p=path.bare, t=target: hand.bare(p, t, n)))
        for binding, statement in (("generated", path.generated), ("hand", path.written),
                                   ("pybind", path.pybind if pb else None)):
            if statement:
                spans.append(("%d.%s" % (k, binding), batch(statement, ns)))
    spans.extend(("floor.%s" % name, batch(statement, ns)) for name, statement in FLOORS)
    for label, run in spans:
        run(50)
        hand.callgrind_zero()
        run(n)
        hand.callgrind_dump(label)
    counts = {}
    for name in glob.glob(os.path.join(folder, "callgrind.out*")):
        label = total = None
        with open(name) as dump:
            for line in dump:
                if line.startswith("desc: Trigger: Client Request: "):
                    label = line.split(": ", 3)[3].strip()
                elif line.startswith("summary:"):
                    total = int(line.split()[1])
        if label is not None and total is not None:
            counts[label] = total / n
    if "loop" not in counts:
        raise SystemExit("run.py: no callgrind dumps: _velmora_bench was built without valgrind's header "
                         "(bench/run.sh installs valgrind first, then builds it)")
    return counts


def instructions():
    """Own instructions of each binding per path and the bare calls' per path,
    from this script run again under callgrind; None, said so, without valgrind."""
    valgrind = shutil.which("valgrind")
    if not valgrind:
        print("valgrind is not installed (bench/run.sh installs it): no instruction counts")
        print()
        return None
    folder = tempfile.mkdtemp(prefix="velmora-callgrind-")
    try:
        env = dict(os.environ, VELMORA_CALLGRIND_DIR=folder)
        env.pop("LD_PRELOAD", None)
        result = os.path.join(folder, "counts.json")
        subprocess.run([valgrind, "--tool=callgrind", "--quiet",
                        "--callgrind-out-file=" + os.path.join(folder, "callgrind.out"),
                        sys.executable, os.path.abspath(__file__), "--callgrind-child", result], env=env, check=True)
        with open(result) as f:
            counts = json.load(f)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    own, bares = [], []
    for k, path in enumerate(PATHS):
        bare = counts.get("%d.bare" % k, 0.0) / path.items
        bares.append(bare)
        own.append([(counts[key] - counts["loop"]) / path.items - bare if key in counts else None
                    for key in ("%d.generated" % k, "%d.hand" % k, "%d.pybind" % k)])
    floors = {name: counts["floor." + name] - counts["loop"] for name, _ in FLOORS}
    return own, bares, floors


def ratio(a, b):
    return a / b if a is not None and b else None


def cell(value, width, digits=0):
    return "%*.*f" % (width, digits, value) if value is not None else "%*s" % (width, "-")


def table(title, own, bares, floors, digits):
    print(title)
    print()
    print("%-46s %7s %10s %10s %10s %6s %6s" % ("path", "bare", "generated", "hand", "pybind11", "/hand", "/pb11"))
    for path, (generated, written, pybind), bare in zip(PATHS, own, bares):
        print("%-46s %s %s %s %s %s %s" % (path.label, cell(bare, 7, digits), cell(generated, 10, digits),
                                           cell(written, 10, digits), cell(pybind, 10, digits),
                                           cell(ratio(generated, written), 6, 2), cell(ratio(generated, pybind), 6, 2)))
    print("%-46s %s" % ("interpreter alone: no-op C function, noop(1)", cell(floors["positional"], 18, digits)))
    print("%-46s %s" % ("interpreter alone: no-op C function, noop(style=1)", cell(floors["keyword"], 18, digits)))
    print()


def path_at(prefix):
    return next(k for k, path in enumerate(PATHS) if path.label.startswith(prefix))


def short(k):
    return PATHS[k].label.split("  ")[0]


def is_method_call(path):
    """A path whose statement calls a method (what the no-op floor measures)."""
    return path.generated.startswith("bound(") or "." in path.generated.split("(")[0]


def targets(own, floors, unit):
    """One line per target: met, or the numbers by which it is missed."""
    lines = []
    floor = floors["positional"]
    for path, (generated, written, pybind) in zip(PATHS, own):
        to_hand = ratio(generated, written)
        if pybind:
            r = generated / pybind
            verdict = "met" if r <= PYBIND_TARGET else "MISSED: %.0f against pybind11's %.0f %s" % (
                generated, pybind, unit)
            if r > PYBIND_TARGET and is_method_call(path):
                # both pay the interpreter's call of a METH_VARARGS | METH_KEYWORDS function
                verdict += ("; the interpreter's call of a no-op C function alone costs %.0f (%.0f%% of a quarter of "
                            "pybind11's); beyond it, %.2f of pybind11's" % (
                                floor, 100 * floor / (pybind * PYBIND_TARGET), (generated - floor) / (pybind - floor)))
            lines.append("%s: %.2f of pybind11 (<= %.2f) %s%s" % (
                path.label, r, PYBIND_TARGET, verdict, "; %.2f of hand-written" % to_hand if to_hand else ""))
        elif to_hand:
            verdict = "met" if to_hand <= HAND_TARGET else "MISSED: %.0f against hand-written's %.0f %s" % (
                generated, written, unit)
            lines.append("%s: %.2f of hand-written (<= %.2f, no pybind11 column) %s" % (
                path.label, to_hand, HAND_TARGET, verdict))
    bound_kw, bound_pos = own[path_at(KEYWORD_PAIRS[1][0])][0], own[path_at(KEYWORD_PAIRS[1][1])][0]
    for keyword, positional in KEYWORD_PAIRS:
        kw, pos = own[path_at(keyword)], own[path_at(positional)]
        r = kw[0] / pos[0]
        extra = floors["keyword"] - floors["positional"]
        verdict = "met" if r <= KEYWORD_TARGET else (
            "MISSED: %.0f against %.0f %s, %.0f more, of which the interpreter alone takes %.0f (a no-op "
            "METH_VARARGS | METH_KEYWORDS function: noop(style=1) %.0f against noop(1) %.0f, the keyword dictionary "
            "it builds)" % (kw[0], pos[0], unit, kw[0] - pos[0], extra, floors["keyword"], floors["positional"]))
        if r > KEYWORD_TARGET and keyword != KEYWORD_PAIRS[1][0]:
            # CPython 3.10 compiles obj.m(k=v) as LOAD_ATTR + CALL_FUNCTION_KW: a bound method object per call
            verdict += (" and %.0f the bound method object that the attribute load makes for a keyword call "
                        "(what the bound-once rows do not pay)" % ((kw[0] - bound_kw) - (pos[0] - bound_pos)))
        verdict += "; the hand-written C-API function pays %.0f more" % (kw[1] - pos[1]) if r > KEYWORD_TARGET else ""
        lines.append("%s against %s: %.2f times (<= %.2f) %s" % (short(path_at(keyword)), short(path_at(positional)),
                                                                 r, KEYWORD_TARGET, verdict))
    last, first = own[path_at(OVERLOAD_PAIR[0])][0], own[path_at(OVERLOAD_PAIR[1])][0]
    r = last / first
    lines.append("last of 15 overloads against the first: %.2f times (<= %.2f) %s" % (
        r, OVERLOAD_TARGET, "met" if r <= OVERLOAD_TARGET else "MISSED: %.0f against %.0f %s" % (last, first, unit)))
    return lines


def main():
    if "--callgrind-child" in sys.argv:  # run under valgrind by instructions()
        ns = names()
        with open(sys.argv[sys.argv.index("--callgrind-child") + 1], "w") as out:
            json.dump(callgrind_spans(ns), out)
        return
    if "--callgrind" in sys.argv:
        counts = instructions()
        if counts:
            table("velmora instructions per call (callgrind), CPython %d.%d; own = count - loop - bare"
                  % sys.version_info[:2], *counts, 0)
            print("targets, on instruction counts:")
            for line in targets(counts[0], counts[2], "instructions"):
                print("  " + line)
        return
    ns = names()
    if "--alloc" in sys.argv:
        return allocations(ns)
    counts = instructions()
    own_ns, bare_ns, floors_ns = timing(ns)
    if counts:
        table("velmora instructions per call (callgrind, the primary figure), CPython %d.%d; "
              "own = count - loop - bare" % sys.version_info[:2], *counts, 0)
    table("velmora ns per call, best of %d rounds, CPython %d.%d; own = time - timer loop - bare"
          % ((REPEAT,) + sys.version_info[:2]), own_ns, bare_ns, floors_ns, 1)
    kelvane, mirotal = import_times(3 if QUICK else 7)
    print("import velmora.kelvane (starts the CLR)  %7.1f ms" % (kelvane * 1e3))
    print("import velmora.mirotal                    %7.1f ms  (%.1f x kelvane)" % (mirotal * 1e3, mirotal / kelvane))
    print()
    dudeze_import.main(QUICK)
    print()
    print("targets, on %s:" % ("instruction counts" if counts else "times (no instruction counts)"))
    for line in (targets(counts[0], counts[2], "instructions") if counts else targets(own_ns, floors_ns, "ns")):
        print("  " + line)


if __name__ == "__main__":
    main()
