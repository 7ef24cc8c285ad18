#!/usr/bin/env python3
"""Start-up cost of velmora.dudeze in fresh processes, for one build or two
compared in one run (runs alternate between them, medians of each):

    import            wall time of `import velmora.dudeze`
    import cpu        CPU time of the import (less moved by other work on the machine)
    process           wall time of a whole process that imports it (beside `python -c pass`)
    rss import        resident memory after the import
    rss presentation  resident memory after creating a Presentation
    peak 10 slides    peak resident memory of a process that builds 10 slides and saves them
    libraries         shared libraries mapped after the import (/proc/self/maps)

    tools/velmora.sh python 3.10 bench/bench_startup.py [--before BUILD] [--runs N]

BUILD is a build folder (or a copy of its netcore/ and py3.X/ folders), e.g.
one made from another commit; without it only the current build is measured.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import time

CHILD = r"""
import io, json, os, time
t0, c0 = time.perf_counter(), time.process_time()
import velmora.dudeze as dudeze
imported, cpu = time.perf_counter() - t0, time.process_time() - c0


def status(key):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024.0


def libraries():
    with open("/proc/self/maps") as f:
        paths = {line.split()[-1] for line in f if "/" in line}
    return sorted(p for p in paths if ".so" in os.path.basename(p))


found = libraries()
result = {"import": imported, "import cpu": cpu, "rss import": status("VmRSS"), "libraries": len(found), "names": found}
deck = dudeze.Presentation()
result["rss presentation"] = status("VmRSS")
layout = deck.layout_dudeze[1]
for i in range(10):
    slide = deck.dudeze.add_empty_slide(layout)
    slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 200, 100).text_frame.text = "slide %d" % i
deck.save(io.BytesIO(), dudeze.export.SaveFormat.PPTX)
result["peak 10 slides"] = status("VmHWM")
print(json.dumps(result))
"""

ROWS = [("import", "ms", 1e3), ("import cpu", "ms", 1e3), ("process", "ms", 1e3), ("python -c pass", "ms", 1e3),
        ("rss import", "MB", 1), ("rss presentation", "MB", 1), ("peak 10 slides", "MB", 1), ("libraries", "", 1)]


def tree_env(build):
    """The environment that runs this interpreter against `build` (its test library not loaded)."""
    env = dict(os.environ)
    env.pop("VELMORA_STANDIN_TEST_LIBRARIES", None)
    env["PYTHONPATH"] = os.path.join(build, "py%d.%d" % sys.version_info[:2])
    env["NETCORE_WRAPPER_NETCORE_DIR_velmora"] = os.path.join(build, "netcore")
    env["VELMORA_STANDIN_LIB"] = os.path.join(build, "netcore", "netcore8.0", "libcoreclr.so")
    return env


def one_run(env):
    start = time.perf_counter()
    out = subprocess.run([sys.executable, "-c", CHILD], env=env, stdout=subprocess.PIPE, check=True,
                         universal_newlines=True).stdout
    whole = time.perf_counter() - start
    result = json.loads(out.splitlines()[-1])
    result["process"] = whole
    start = time.perf_counter()
    subprocess.run([sys.executable, "-c", "pass"], env=env, check=True)
    result["python -c pass"] = time.perf_counter() - start
    return result


def current_build():
    lib = os.environ.get("VELMORA_STANDIN_LIB")
    if not lib:
        sys.exit("bench_startup: run it through tools/velmora.sh python (VELMORA_STANDIN_LIB names the build)")
    return os.path.realpath(os.path.join(os.path.dirname(lib), os.pardir, os.pardir))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--before", help="a build folder to compare with")
    parser.add_argument("--runs", type=int, default=9)
    args = parser.parse_args()
    trees = [("after", current_build())]
    if args.before:
        trees.insert(0, ("before", os.path.realpath(args.before)))
    samples = {name: [] for name, _ in trees}
    for _ in range(args.runs):
        for name, build in trees:
            samples[name].append(one_run(tree_env(build)))
    for name, build in trees:
        print("%-7s %s" % (name, build))
    print("%-22s" % "" + "".join("%12s" % name for name, _ in trees) + ("%10s" % "ratio" if len(trees) > 1 else ""))
    for row, unit, scale in ROWS:
        medians = [statistics.median(s[row] for s in samples[name]) * scale for name, _ in trees]
        line = "%-22s" % ("%s (%s)" % (row, unit) if unit else row)
        line += "".join("%12.1f" % m if unit else "%12d" % m for m in medians)
        if len(trees) > 1:
            line += "%10.2f" % (medians[1] / medians[0])
        print(line)
    if len(trees) > 1:
        names = [set(os.path.basename(p) for p in samples[name][0]["names"]) for name, _ in trees]
        gone = sorted(names[0] - names[1])
        print("no longer mapped after the import (%d): %s" % (len(gone), " ".join(gone)))
        added = sorted(names[1] - names[0])
        if added:
            print("newly mapped after the import (%d): %s" % (len(added), " ".join(added)))


if __name__ == "__main__":
    main()
