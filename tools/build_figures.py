#!/usr/bin/env python3
"""Build cost figures of a build tree, and their extrapolation to a larger module.

Reads <build>/.ninja_log (compile seconds of every object and link of the last
build), the object files' sizes, the generated sources (described types,
enumerations and host delegates of the drawing module) and, when present,
<build>/Testing/Temporary/LastTest.log (the wall time of the last test run).

    python3 tools/build_figures.py [--build build] [--asan build-asan]
        [--cores 8] [--types 1100] [--members 10000] [--json]

The extrapolation scales every generated source's cost by the larger of two
ratios, target types over described types and target members over host
delegates, keeps the rest of the build as measured, and divides the CPU
seconds by the cores (a lower bound of the wall time: ninja keeps every core
busy only while enough sources are left). The test runs are scaled by the
same ratio.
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
PRESENTATION_SET = "generated/presentation/"
TARGET_DIR = re.compile(r"CMakeFiles/([^/]+)\.dir/")
PER_VERSION = re.compile(r"_py(\d+)$")


def last_build(build):
    """{output: seconds} of the newest ninja log entry of each output."""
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
    return {out: (e[1] - e[0]) / 1000.0 for out, e in entries.items()}, entries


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
    if PRESENTATION_SET in output:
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


def described(build):
    """{stem: (types, enumerations, host delegates)} of the drawing module's
    description files, counted in their generated sources (the same for any
    description format)."""
    root = os.path.join(build, "generated", "drawing")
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


def per_file(seconds, counts, shims):
    """Rows (types + enumerations, delegates, seconds per build of the file)
    of the drawing set's generated module sources (or shim sources)."""
    rows = []
    for stem, (types, enums, delegates) in counts.items():
        suffix = "/generated/drawing/gen_%s%s.cpp.o" % (stem, "_shims" if shims else "")
        builds = [secs for out, secs in seconds.items() if out.endswith(suffix)]
        if builds:
            rows.append((types + enums, delegates, sum(builds) / len(builds)))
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


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--asan", default="build-asan")
    parser.add_argument("--cores", type=int, default=8)
    parser.add_argument("--types", type=int, default=1100, help="types of the target module")
    parser.add_argument("--members", type=int, default=10000, help="members (delegates) of the target module")
    parser.add_argument("--reference", help="a tree built on a quiet machine: this tree's seconds are divided "
                        "by its pace against that one (objects of the same command in both)")
    parser.add_argument("--json", action="store_true")
    args = parser.parse_args(argv)

    counts = described(args.build)
    if not counts:
        sys.exit("build_figures: no generated drawing sources under %s" % args.build)
    types = sum(c[0] for c in counts.values())
    enums = sum(c[1] for c in counts.values())
    delegates = sum(c[2] for c in counts.values())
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
    versions = max(len(main_tree["versions"]), 1)
    gen = main_tree["groups"].get("generated module sources", {"seconds": 0.0, "bytes": 0})
    module_fit = fit(per_file(main_tree["seconds"], counts, False))
    shim_fit = fit(per_file(main_tree["seconds"], counts, True))
    figures = {
        "described": {"types": types, "enumerations": enums, "delegates": delegates},
        "cpython_versions": versions,
        "pace": {"factor": round(factor, 2), "objects": common},
        "generated_per_version": {
            "seconds": round(gen["seconds"] / versions, 1),
            "bytes": gen["bytes"] // versions,
            "bytes_per_delegate": gen["bytes"] // versions // delegates,
        },
        # Compile seconds of one description file's generated sources.
        "module_seconds_per_type": round(module_fit[0], 4),
        "module_seconds_per_delegate": round(module_fit[1], 5),
        "shim_seconds_per_type": round(shim_fit[0], 4),
        "shim_seconds_per_delegate": round(shim_fit[1], 5),
        "trees": {},
    }
    # The generated code's growth: by the fit (the target's types and
    # members), and at worst by the larger ratio of the two counts.
    now_units = module_fit[0] * (types + enums) + module_fit[1] * delegates
    then_units = module_fit[0] * args.types + module_fit[1] * args.members
    fitted = then_units / now_units if now_units else 1.0
    worst = max(args.types / float(types), args.members / float(delegates))
    figures["scale_fitted"] = round(fitted, 2)
    figures["scale_worst"] = round(worst, 2)
    totals = {"now": 0.0, "fitted": 0.0, "worst": 0.0}
    for name, tree in trees.items():
        cpu = sum(g["seconds"] for g in tree["groups"].values())
        generated = sum(g["seconds"] for k, g in tree["groups"].items() if k.startswith("generated"))
        tests = tree["tests"] or 0.0
        minutes = {key: ((cpu + (scale - 1) * generated) + tests * scale) / args.cores / 60
                   for key, scale in (("now", 1.0), ("fitted", fitted), ("worst", worst))}
        for key in totals:
            totals[key] += minutes[key]
        figures["trees"][name] = {
            "cpu_seconds": round(cpu, 1),
            "generated_cpu_seconds": round(generated, 1),
            "wall_seconds_measured": round(tree["wall"], 1),
            "longest_compile": [tree["longest"][0], round(tree["longest"][1], 1)],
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
    d, g = figures["described"], figures["generated_per_version"]
    if args.reference:
        print("seconds divided by %.2f, the pace of %d objects against %s" % (factor, common, args.reference))
    print("described: %d types, %d enumerations, %d host delegates" % (d["types"], d["enumerations"], d["delegates"]))
    print("generated module sources per CPython: %.1f s, %.1f MB (%d B per delegate)"
          % (g["seconds"], g["bytes"] / 1e6, g["bytes_per_delegate"]))
    print("per file: module sources %.3f s per type or enumeration + %.4f s per delegate; "
          "stand-in shims %.3f s + %.4f s" % (figures["module_seconds_per_type"],
                                              figures["module_seconds_per_delegate"],
                                              figures["shim_seconds_per_type"], figures["shim_seconds_per_delegate"]))
    for name, t in figures["trees"].items():
        print("\n%s: %.0f CPU s (%.0f s generated), %.0f s wall as built, tests %.0f CPU s; longest compile %.1f s (%s)"
              % (name, t["cpu_seconds"], t["generated_cpu_seconds"], t["wall_seconds_measured"],
                 t["test_cpu_seconds"], t["longest_compile"][1], t["longest_compile"][0]))
        for group, v in t["groups"].items():
            print("  %-28s %7.1f s %8.1f MB %5d objects" % (group, v["seconds"], v["bytes"] / 1e6, v["objects"]))
    m = figures["minutes"]
    print("\nwhole test command, CPU seconds over %d cores: %.1f min now; at %d types and %d members "
          "%.1f min (generated code x%.2f by the fit), %.1f min at worst (x%.2f)"
          % (args.cores, m["now"], args.types, args.members, m["fitted"], figures["scale_fitted"], m["worst"],
             figures["scale_worst"]))

if __name__ == "__main__":
    main()
