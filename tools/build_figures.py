#!/usr/bin/env python3
"""Build cost figures of a build tree, and their extrapolation to the whole
presentation module.

Reads <build>/.ninja_log (compile seconds of every object and link of the last
build; a command with several outputs, such as the generator's, counts once),
the object files' sizes, the generated sources (described types, enumerations
and host delegates of the drawing and the presentation module, per
description file) and, when present, CTest's records of the last test run.

    python3 tools/build_figures.py [--build build] [--asan build-asan]
        [--cores 8] [--scale 2] [--reference TREE] [--json]

Each module's generated sources are fitted, per description file, to its
types and enumerations and its delegates. The extrapolation keeps the drawing
module and the rest of the build as measured and gives the presentation
module's description files --scale times their delegates (the members still
to come; the types are all declared), divides the CPU seconds by the cores (a
lower bound of the wall time: ninja keeps every core busy only while enough
sources are left) and scales the test runs by the growth of the generated
code. It names the heaviest translation units and the description files whose
generated sources would be the longest compiles at full size.
"""

import argparse
import collections
import datetime
import glob
import json
import os
import re
import sys

GENERATED_SETS = ("generated/drawing/", "generated/drawing_generics/")
PRESENTATION_SETS = ("generated/presentation/", "generated/presentation_generics/")
# The description sets fitted per file: (module, folder under generated/).
FITTED = (("drawing", "drawing"), ("presentation", "presentation"))
HEAVIEST = 8
TARGET_DIR = re.compile(r"CMakeFiles/([^/]+)\.dir/")
PER_VERSION = re.compile(r"_py(\d+)$")


def last_build(build):
    """({output: seconds}, {output: (start, end, hash)}) of the newest ninja
    log entry of each output. A command with several outputs is logged once
    per output: it is kept under one of them (the first in name order)."""
    path = os.path.join(build, ".ninja_log")
    entries = {}
    with open(path) as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 5:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            entries[output] = (start, end, fields[4])
    commands = {}
    for output in sorted(entries):
        commands.setdefault(entries[output], output)
    kept = {output: key for key, output in commands.items()}
    return {out: (e[1] - e[0]) / 1000.0 for out, e in kept.items()}, kept


def pace(tree, reference):
    """How much slower this tree's objects compiled than the objects of the
    same path in the reference tree (of the same sources, when both trees are
    of one checkout or of two close ones): the load of the machine, which the
    ninja log's wall seconds include."""
    this, _ = last_build(tree)
    ref, _ = last_build(reference)
    common = [out for out in this if out.endswith(".o") and out in ref]
    ref_seconds = sum(ref[out] for out in common)
    return (sum(this[out] for out in common) / ref_seconds if ref_seconds else 1.0), len(common)


def group_of(output):
    """(group, per CPython version?) of one ninja output."""
    match = TARGET_DIR.search(output)
    if not output.endswith(".o") or not match:
        return ("link and generator", False)
    target = match.group(1)
    per_version = bool(PER_VERSION.search(target))
    base = PER_VERSION.sub("", target)
    if any(p in output for p in PRESENTATION_SETS):
        return ("presentation generated shims" if output.endswith("_shims.cpp.o")
                else "presentation generated sources", per_version)
    generated = any(s in output for s in GENERATED_SETS)
    if generated and output.endswith("_shims.cpp.o"):
        return ("generated stand-in shims", False)
    if generated:
        return ("generated module sources", per_version)
    if base.startswith("_velmora") or base.endswith("_tests") or base.startswith("host_") \
            or base == "velmora_standin_testing":
        return ("test modules and suites", per_version)
    if base in ("velmora_runtime", "kelvane"):
        return ("runtime and kelvane", per_version)
    if base in ("velmora_drawing", "mirotal"):
        return ("drawing hand-written", per_version)
    if base in ("velmora_presentation", "dudeze"):
        return ("presentation hand-written", per_version)
    if base.startswith("velmora_standin") or base == "velmora_coreclrwrap":
        return ("stand-in", False)
    if base == "velmora_host":
        return ("host", False)
    return ("other", per_version)


def described(build, folder):
    """{stem: (types, enumerations, host delegates)} of one module's
    description files, counted in their generated sources (the same for any
    description format)."""
    root = os.path.join(build, "generated", folder)
    counts = {}
    for path in glob.glob(os.path.join(root, "gen_*_hosts.h")):
        stem = os.path.basename(path)[len("gen_"):-len("_hosts.h")]
        with open(path) as f:
            delegates = f.read().count("HostDelegate<")
        with open(os.path.join(root, "gen_%s.cpp" % stem)) as f:
            text = f.read()
        counts[stem] = (len(re.findall(r"^PyTypeObject wrpPy", text, re.M)), text.count("pygen::EnumSpec spec"),
                        delegates)
    return counts


def fit(rows):
    """(a, b) of seconds = a * units + b * delegates, least squares without a
    constant, both at least 0: a per type or enumeration, b per delegate."""
    suu = sum(u * u for u, d, y in rows)
    sdd = sum(d * d for u, d, y in rows)
    sud = sum(u * d for u, d, y in rows)
    suy = sum(u * y for u, d, y in rows)
    sdy = sum(d * y for u, d, y in rows)
    det = suu * sdd - sud * sud
    if det:
        a, b = (suy * sdd - sdy * sud) / det, (sdy * suu - suy * sud) / det
        if a >= 0 and b >= 0:
            return a, b
    return 0.0, (sdy / sdd if sdd else 0.0)


def file_seconds(seconds, folder, stem, shims):
    """Seconds of one build of a description file's generated module source
    (the mean over the CPythons) or of its stand-in shims, or None."""
    suffix = "/generated/%s/gen_%s%s.cpp.o" % (folder, stem, "_shims" if shims else "")
    builds = [secs for out, secs in seconds.items() if out.endswith(suffix)]
    return sum(builds) / len(builds) if builds else None


def per_file(seconds, folder, counts, shims):
    """Rows (types + enumerations, delegates, seconds per build of the file)
    of one module's generated module sources (or shim sources)."""
    rows = []
    for stem, (types, enums, delegates) in counts.items():
        secs = file_seconds(seconds, folder, stem, shims)
        if secs is not None:
            rows.append((types + enums, delegates, secs))
    return rows


def test_wall_seconds(build):
    path = os.path.join(build, "Testing", "Temporary", "LastTest.log")
    if not os.path.exists(path):
        return None
    stamps = []
    with open(path, errors="replace") as f:
        for line in f:
            m = re.match(r"(Start|End) testing: (.+?)\s*$", line)
            if m:
                stamps.append(datetime.datetime.strptime(m.group(2), "%b %d %H:%M %Z"))
    # The log keeps minutes only; the per-test times give the finer figure.
    cost = os.path.join(build, "Testing", "Temporary", "CTestCostData.txt")
    if os.path.exists(cost):
        total = 0.0
        with open(cost) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3:
                    total += float(parts[2])
        return total
    if len(stamps) >= 2:
        return (stamps[-1] - stamps[0]).total_seconds()
    return None


def tree_figures(build):
    seconds, entries = last_build(build)
    groups = collections.defaultdict(lambda: {"seconds": 0.0, "bytes": 0, "objects": 0, "per_version": False})
    longest = ("", 0.0)
    for output, secs in seconds.items():
        name, per_version = group_of(output)
        g = groups[name]
        g["seconds"] += secs
        g["objects"] += output.endswith(".o")
        g["per_version"] = g["per_version"] or per_version
        path = output if os.path.isabs(output) else os.path.join(build, output)
        if output.endswith(".o") and os.path.exists(path):
            g["bytes"] += os.path.getsize(path)
        if output.endswith(".o") and secs > longest[1]:
            longest = (output, secs)
    spans = [v[:2] for v in entries.values()]
    wall = (max(e for _, e in spans) - min(s for s, _ in spans)) / 1000.0 if spans else 0.0
    versions = set()
    for output in seconds:
        target = TARGET_DIR.search(output)
        version = target and PER_VERSION.search(target.group(1))
        if version:
            versions.add(version.group(1))
    return {"groups": dict(groups), "seconds": seconds, "wall": wall, "longest": longest, "versions": sorted(versions),
            "tests": test_wall_seconds(build)}


def heaviest_units(tree):
    """The objects that cost most, (seconds, output), longest first."""
    objects = [(secs, out) for out, secs in tree["seconds"].items() if out.endswith(".o")]
    return sorted(objects, reverse=True)[:HEAVIEST]


def module_model(seconds, build, module, folder, scale):
    """One module's description files: counts, fits, and the seconds of each
    file's generated module source now and at `scale` times its delegates."""
    counts = described(build, folder)
    module_fit = fit(per_file(seconds, folder, counts, False))
    shim_fit = fit(per_file(seconds, folder, counts, True))
    files = []
    for stem, (types, enums, delegates) in counts.items():
        now = file_seconds(seconds, folder, stem, False)
        if now is None:
            continue
        grown = now + module_fit[1] * delegates * (scale - 1)
        files.append({"file": stem, "types": types + enums, "delegates": delegates,
                      "seconds": round(now, 1), "seconds_at_scale": round(grown, 1)})
    files.sort(key=lambda f: -f["seconds_at_scale"])
    return {
        "module": module,
        "types": sum(c[0] for c in counts.values()),
        "enumerations": sum(c[1] for c in counts.values()),
        "delegates": sum(c[2] for c in counts.values()),
        "files": files,
        "module_fit": module_fit,
        "shim_fit": shim_fit,
        "scale": scale,
    }


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--asan", default="build-asan")
    parser.add_argument("--cores", type=int, default=8)
    parser.add_argument("--scale", type=float, default=2.0,
                        help="the whole presentation module's delegates over today's (default 2: half described)")
    parser.add_argument("--reference", help="a tree built on a quiet machine: this tree's seconds are divided "
                        "by its pace against that one (objects of the same command in both)")
    parser.add_argument("--json", action="store_true")
    args = parser.parse_args(argv)

    trees = {"build": tree_figures(args.build)}
    if os.path.exists(os.path.join(args.asan, ".ninja_log")):
        trees["asan"] = tree_figures(args.asan)
    factor, common = pace(args.build, args.reference) if args.reference else (1.0, 0)
    for tree in trees.values():
        tree["seconds"] = {out: secs / factor for out, secs in tree["seconds"].items()}
        tree["longest"] = (tree["longest"][0], tree["longest"][1] / factor)
        for g in tree["groups"].values():
            g["seconds"] /= factor

    main_tree = trees["build"]
    models = [module_model(main_tree["seconds"], args.build, module, folder, 1.0 if module == "drawing" else args.scale)
              for module, folder in FITTED]
    if not models[0]["files"]:
        sys.exit("build_figures: no generated drawing sources under %s" % args.build)
    versions = max(len(main_tree["versions"]), 1)
    figures = {
        "cpython_versions": versions,
        "pace": {"factor": round(factor, 2), "objects": common},
        "modules": {},
        "trees": {},
    }
    growth = {}
    for m in models:
        group = "generated module sources" if m["module"] == "drawing" else "presentation generated sources"
        gen = main_tree["groups"].get(group, {"seconds": 0.0, "bytes": 0})
        a, b = m["module_fit"]
        now = a * (m["types"] + m["enumerations"]) + b * m["delegates"]
        then = a * (m["types"] + m["enumerations"]) + b * m["delegates"] * m["scale"]
        growth[m["module"]] = then / now if now else 1.0
        figures["modules"][m["module"]] = {
            "described": {"types": m["types"], "enumerations": m["enumerations"], "delegates": m["delegates"]},
            "generated_per_version": {"seconds": round(gen["seconds"] / versions, 1),
                                      "bytes": gen["bytes"] // versions,
                                      "bytes_per_delegate": gen["bytes"] // versions // max(m["delegates"], 1)},
            # Compile seconds of one description file's generated sources.
            "module_seconds_per_type": round(a, 4),
            "module_seconds_per_delegate": round(b, 5),
            "shim_seconds_per_type": round(m["shim_fit"][0], 4),
            "shim_seconds_per_delegate": round(m["shim_fit"][1], 5),
            "delegates_scale": m["scale"],
            "generated_scale": round(growth[m["module"]], 2),
            "heaviest_files": m["files"][:HEAVIEST],
        }
    totals = {"now": 0.0, "grown": 0.0}
    for name, tree in trees.items():
        cpu = sum(g["seconds"] for g in tree["groups"].values())
        drawing = sum(g["seconds"] for k, g in tree["groups"].items() if k.startswith("generated"))
        presentation = sum(g["seconds"] for k, g in tree["groups"].items() if k.startswith("presentation generated"))
        extra = (growth["drawing"] - 1) * drawing + (growth["presentation"] - 1) * presentation
        test_scale = (cpu + extra) / cpu if cpu else 1.0
        tests = tree["tests"] or 0.0
        minutes = {"now": (cpu + tests) / args.cores / 60,
                   "grown": (cpu + extra + tests * test_scale) / args.cores / 60}
        for key in totals:
            totals[key] += minutes[key]
        figures["trees"][name] = {
            "cpu_seconds": round(cpu, 1),
            "generated_cpu_seconds": round(drawing + presentation, 1),
            "wall_seconds_measured": round(tree["wall"], 1),
            "longest_compile": [tree["longest"][0], round(tree["longest"][1], 1)],
            "heaviest_units": [[out, round(secs, 1)] for secs, out in heaviest_units(tree)],
            "test_cpu_seconds": round(tests, 1),
            "groups": {k: {"seconds": round(g["seconds"], 1), "bytes": g["bytes"], "objects": g["objects"]}
                       for k, g in sorted(tree["groups"].items(), key=lambda kv: -kv[1]["seconds"])},
            "minutes": {k: round(v, 1) for k, v in minutes.items()},
        }
    figures["minutes"] = {k: round(v, 1) for k, v in totals.items()}

    if args.json:
        json.dump(figures, sys.stdout, indent=1)
        print()
        return
    if args.reference:
        print("seconds divided by %.2f, the pace of %d objects against %s" % (factor, common, args.reference))
    for module, f in figures["modules"].items():
        d, g = f["described"], f["generated_per_version"]
        print("%s: %d types, %d enumerations, %d host delegates; generated module sources per CPython "
              "%.1f s, %.1f MB (%d B per delegate)" % (module, d["types"], d["enumerations"], d["delegates"],
                                                       g["seconds"], g["bytes"] / 1e6, g["bytes_per_delegate"]))
        print("  per file: module sources %.3f s per type or enumeration + %.4f s per delegate; "
              "stand-in shims %.3f s + %.4f s" % (f["module_seconds_per_type"], f["module_seconds_per_delegate"],
                                                  f["shim_seconds_per_type"], f["shim_seconds_per_delegate"]))
        if f["delegates_scale"] != 1.0:
            print("  at %.1f times the delegates: generated code x%.2f; heaviest description files (s per "
                  "build, now -> then):" % (f["delegates_scale"], f["generated_scale"]))
        else:
            print("  heaviest description files (s per build):")
        for row in f["heaviest_files"]:
            print("    %-36s %5d types %6d delegates %6.1f s -> %6.1f s"
                  % (row["file"], row["types"], row["delegates"], row["seconds"], row["seconds_at_scale"]))
    for name, t in figures["trees"].items():
        print("\n%s: %.0f CPU s (%.0f s generated), %.0f s wall as built, tests %.0f CPU s; longest compile %.1f s (%s)"
              % (name, t["cpu_seconds"], t["generated_cpu_seconds"], t["wall_seconds_measured"],
                 t["test_cpu_seconds"], t["longest_compile"][1], t["longest_compile"][0]))
        for group, v in t["groups"].items():
            print("  %-32s %7.1f s %8.1f MB %5d objects" % (group, v["seconds"], v["bytes"] / 1e6, v["objects"]))
        print("  heaviest translation units:")
        for out, secs in t["heaviest_units"]:
            print("    %6.1f s  %s" % (secs, out))
    m = figures["minutes"]
    print("\nwhole test command, CPU seconds over %d cores: %.1f min now; %.1f min with the presentation module's "
          "delegates x%.1f" % (args.cores, m["now"], m["grown"], args.scale))


if __name__ == "__main__":
    main()
