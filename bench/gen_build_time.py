#!/usr/bin/env python3
"""Build cost of generated code.

Generates a synthetic set of types of a typical shape (constructors in a
group, single methods, overload groups, properties, static members), then
compiles the generated module and shim sources with the flags the build uses
for generated code (read from <build>/compile_commands.json) and reports the
time per translation unit and per type, and what ~1200 types cost when built
for four CPython versions on eight cores.

    python3 bench/gen_build_time.py --build /work/main/build [--types 120] [--per-file 12]
"""

import argparse
import json
import os
import shlex
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def synthetic_type(index):
    h = "%08X" % (0x5A000000 + index)
    shim = "%08X" % (0x6B000000 + index)
    name = "Type%04d" % index
    return """
class {n}
  dotnet  Bench.{n}
  hash    {h}
  shim    Bench.WrpCs_{n8}_{s}
  additional_interfaces  _IDisposableWrapper
  implicit_interfaces    _IDisposableWrapper
  validity  _IDisposableWrapper
  delegates
    ctor_000_{n}() -> {n}
    ctor_001_{n}(name: str) -> {n}
    ctor_002_{n}(name: str, size: int32) -> {n}
    call_000_Clone(this) -> object
    call_000_Describe(this) -> str
    call_000_Resize(this, size: int32) -> int32
    call_001_Resize(this, size: float32) -> float32
    call_002_Resize(this, width: float32, height: float32)
    call_000_Link(this, other: {n}) -> {n}
    call_001_Link(this, other: {n}, name: str) -> {n}
    call_000_Tint(this, color: Color) -> Color
    get_Name(this) -> str
    set_Name(this, value: str)
    get_Size(this) -> int32
    set_Size(this, value: int32)
    get_Visible(this) -> bool
    set_Visible(this, value: bool)
    get_Color(this) -> Color
    set_Color(this, value: Color)
    get_Next(this) -> {n}
    getsa_Empty() -> {n}
    getsa_Count() -> int32
    btp_IsAssignableTo(this) -> bool
  init  ctor_000_{n} ctor_001_{n} ctor_002_{n}
  methods
    __enter__  _IDisposableWrapper.__enter__
    __exit__   _IDisposableWrapper.__exit__
    clone      call_000_Clone
    describe   call_000_Describe
    resize     call_000_Resize call_001_Resize call_002_Resize
    link       call_000_Link call_001_Link
    tint       call_000_Tint
  properties
    name     get_Name set_Name
    size     get_Size set_Size
    visible  get_Visible set_Visible
    color    get_Color set_Color
    next     get_Next
  statics
    empty  getsa_Empty
    count  getsa_Count
""".format(n=name, h=h, s=shim, n8=name[:8])


def compile_flags(build, pattern):
    with open(os.path.join(build, "compile_commands.json")) as handle:
        for entry in json.load(handle):
            if pattern in entry["file"]:
                words = shlex.split(entry["command"])
                # drop the output and the source; keep compiler, flags and include paths
                keep, skip = [], False
                for word in words:
                    if skip:
                        skip = False
                        continue
                    if word in ("-o", "-c", "-MF", "-MT"):
                        skip = True
                        continue
                    if word == "-MD":
                        continue
                    keep.append(word)
                return keep, entry["directory"]
    sys.exit("no compile command for %s in %s/compile_commands.json (build it first)" % (pattern, build))


def timed_compile(args):
    """Compiles one source; its compiler's CPU time (user and system), which a
    busy machine distorts less than wall time."""
    command, source, directory = args
    process = subprocess.Popen(command + ["-c", source, "-o", os.devnull], cwd=directory)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status) if hasattr(os, "waitstatus_to_exitcode") else status
    if process.returncode:
        sys.exit("compiling %s failed" % source)
    return source, usage.ru_utime + usage.ru_stime


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--types", type=int, default=120)
    parser.add_argument("--per-file", type=int, default=12)
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()

    module_cmd, module_dir = compile_flags(args.build, "gen_gen_probe_types.cpp")
    shim_cmd, shim_dir = compile_flags(args.build, "gen_gen_probe_types_shims.cpp")
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for first in range(0, args.types, args.per_file):
            path = os.path.join(tmp, "bench_%03d.vidl" % (first // args.per_file))
            with open(path, "w") as handle:
                handle.write("module bench\n")
                for index in range(first, min(first + args.per_file, args.types)):
                    handle.write(synthetic_type(index))
            files.append(path)
        out = os.path.join(tmp, "out")
        start = time.perf_counter()
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "gen", "velmora_gen.py"), "--out", out,
                        "--reference", os.path.join(ROOT, "idl", "common", "runtime.vidl"),
                        "--reference", os.path.join(ROOT, "idl", "drawing", "values.vidl")] + files, check=True)
        generate = time.perf_counter() - start
        module = [(module_cmd + ["-I" + out], os.path.join(out, f), module_dir)
                  for f in sorted(os.listdir(out)) if f.endswith(".cpp") and not f.endswith("_shims.cpp")]
        shims = [(shim_cmd, os.path.join(out, f), shim_dir) for f in sorted(os.listdir(out)) if f.endswith("_shims.cpp")]
        lines = sum(1 for f in os.listdir(out) for _ in open(os.path.join(out, f)))
        results = {}
        for what, jobs in (("module", module), ("shims", shims)):
            start = time.perf_counter()
            with ThreadPoolExecutor(args.jobs) as pool:
                times = [t for _, t in pool.map(timed_compile, jobs)]
            wall = time.perf_counter() - start
            results[what] = (sum(times), wall, len(times))

    per_type_module = results["module"][0] / args.types
    per_type_shims = results["shims"][0] / args.types
    print("%d types in %d files, %d generated lines; generator %.2f s" % (args.types, len(files), lines, generate))
    for what, (cpu, wall, count) in results.items():
        print("%-6s %d TUs: %.1f s of compiler CPU time (%.2f s per TU, %.3f s per type), %.1f s wall on %d jobs"
              % (what, count, cpu, cpu / count, cpu / args.types, wall, args.jobs))
    total = 1200 * (4 * per_type_module + per_type_shims)
    print("1200 types, module side for 4 CPythons plus the shims: %.0f s of compiler CPU time, about %.0f s on 8 cores"
          % (total, total / 8))


if __name__ == "__main__":
    main()
