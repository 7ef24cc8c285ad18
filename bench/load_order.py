#!/usr/bin/env python3
"""Writes platform/coreclr/load_order.txt: the functions of libcoreclr.so that
a first load of the realistic deck (bench_pptx_deck.py, 10 slides) runs
beyond what importing velmora and making an empty presentation ran, then
those that these ran, as valgrind's callgrind sees them, with a function of
internal linkage that several sources define (each its own copy, callgrind
names them one) where the load runs it at all, and a constructor or destructor under the name of
the section that holds it (a complete-object one is an alias of the base
one's). The build places them together in that order (see
platform/coreclr/CMakeLists.txt), so that a process maps few pages of code
for its start and a load few more. Run it on a build configured with
-DVELMORA_LOAD_ORDER=OFF: callgrind names no function outside .text.

    tools/velmora.sh python 3.10 bench/load_order.py [--slides N] [OUT]
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "platform", "coreclr", "load_order.txt")
LIBRARY = "libcoreclr.so"

CHILD = r"""
import sys
from velmora import dudeze
with dudeze.Presentation():
    pass
if len(sys.argv) > 1:
    with dudeze.Presentation(sys.argv[1]):
        pass
"""

HEADER = """\
# Functions of libcoreclr.so that a first load of a deck runs beyond what a
# process's start and a new presentation run, then those these run, placed
# together in this order by the build; written by bench/load_order.py
# (callgrind), one mangled name a line.
"""


def functions(out_file):
    """Mangled names of the functions of LIBRARY that ran, from a callgrind output file."""
    objects, names, current, ran = {}, {}, None, set()
    pattern = re.compile(r"(c?)(ob|fn)=\((\d+)\)(?: (.*))?$")
    with open(out_file, errors="replace") as lines:
        for line in lines:
            match = pattern.match(line.rstrip("\n"))
            if not match:
                continue
            called, kind, number, name = match.groups()
            table = objects if kind == "ob" else names
            if name:
                table[number] = name
            if called:
                continue
            if kind == "ob":
                current = objects[number]
            elif current and current.endswith("/" + LIBRARY):
                ran.add(re.sub(r"'\d+$", "", names[number]))
    return ran


def defined_more_than_once(library):
    counts = {}
    for line in subprocess.run(["nm", "--defined-only", library], check=True, capture_output=True,
                               text=True).stdout.splitlines():
        name = line.split()[-1]
        counts[name] = counts.get(name, 0) + 1
    return {name for name, count in counts.items() if count > 1}


def section_names(name):
    """`name` and, for a complete-object constructor or destructor, its base-object one."""
    return {name, re.sub(r"([CD])1(?=E)", r"\g<1>2", name)}


def run(folder, label, args):
    out_file = os.path.join(folder, "callgrind." + label)
    subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no", "--dump-line=no",
                    "--callgrind-out-file=" + out_file, sys.executable, "-c", CHILD] + args,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return functions(out_file)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--slides", type=int, default=10)
    parser.add_argument("out", nargs="?", default=DEFAULT_OUT)
    args = parser.parse_args()
    library = os.path.join(os.environ["NETCORE_WRAPPER_NETCORE_DIR_velmora"], "netcore8.0", LIBRARY)
    sections = subprocess.run(["readelf", "-SW", library], check=True, capture_output=True, text=True).stdout
    if " .text.load " in sections:
        raise SystemExit("%s places the load's functions apart: configure a build with -DVELMORA_LOAD_ORDER=OFF"
                         % library)
    with tempfile.TemporaryDirectory() as folder:
        deck = os.path.join(folder, "deck.pptx")
        subprocess.run([sys.executable, os.path.join(HERE, "bench_pptx_deck.py"), "--write", str(args.slides), deck],
                       check=True)
        start = run(folder, "start", [])
        load = run(folder, "load", [deck])
    copies = defined_more_than_once(library)
    first = sorted(set().union(*(section_names(name) for name in load if name not in start or name in copies)))
    then = sorted(set().union(*(section_names(name) for name in start)) - set(first))
    with open(args.out, "w") as out:
        out.write(HEADER + "".join(name + "\n" for name in first + then))
    print("%d functions of the load, then %d of the start -> %s" % (len(first), len(then), os.path.normpath(args.out)))


if __name__ == "__main__":
    main()
