#!/usr/bin/env python3
"""Cost of overload selection in generated groups, as ratios measured in one
run: a call that the first overload takes is the unit; calls taken by later
overloads after mismatches by type (prefilter) or by count (no conversion) cost
no exception, while one after a real conversion failure (an Int32 overflow)
does; a keyword call takes the tables' direct path.

The probe module _velmora_gen_probe runs against the stand-in's test
library, which VELMORA_STANDIN_TEST_LIBRARIES names (the tests set it; here
it defaults to <build>/testing/libvelmora_standin_testing.so, the build
being the folder above NETCORE_WRAPPER_NETCORE_DIR_velmora):

    tools/velmora.sh python 3.10 bench/bench_overloads.py

(tools/velmora.sh python sets PYTHONPATH with build/py3.10 and
build/py3.10/testing and NETCORE_WRAPPER_NETCORE_DIR_velmora), or in full:

    PYTHONPATH=build/py3.10:build/py3.10/testing NETCORE_WRAPPER_NETCORE_DIR_velmora=build/netcore \\
        VELMORA_STANDIN_TEST_LIBRARIES=build/testing/libvelmora_standin_testing.so python3.10 bench/bench_overloads.py
"""
import ctypes
import os
import sys
import timeit


def test_library():
    """The stand-in's test library: VELMORA_STANDIN_TEST_LIBRARIES, else the one of the build in use."""
    named = os.environ.get("VELMORA_STANDIN_TEST_LIBRARIES")
    if named:
        return named
    build = os.path.dirname(os.path.abspath(os.environ["NETCORE_WRAPPER_NETCORE_DIR_velmora"]))
    return os.path.join(build, "testing", "libvelmora_standin_testing.so")


os.environ["VELMORA_STANDIN_TEST_LIBRARIES"] = test_library()  # read when the CLR starts, at the first import
if not os.path.exists(os.environ["VELMORA_STANDIN_TEST_LIBRARIES"]):
    sys.exit("bench_overloads.py: no stand-in test library at %s (build the tests, or set "
             "VELMORA_STANDIN_TEST_LIBRARIES)" % os.environ["VELMORA_STANDIN_TEST_LIBRARIES"])

import _velmora_gen_probe as probe  # noqa: E402


def main():
    # The test library (the probe's shims and the controls), which the probe's import needs loaded.
    standin = ctypes.CDLL(os.environ["VELMORA_STANDIN_TEST_LIBRARIES"].split(":")[0], mode=ctypes.RTLD_GLOBAL)
    standin.velmora_standin_journal_set_enabled(0)  # keep memory flat
    g = probe.Gizmo()
    cases = [
        ("single method, no arguments: g.describe()", lambda: g.describe()),
        ("group, first overload: g.scale(2)", lambda: g.scale(2)),
        ("group, second overload after a type mismatch: g.scale(2.5)", lambda: g.scale(2.5)),
        ("group, third overload after two count mismatches: g.scale(1.0, 2.0)", lambda: g.scale(1.0, 2.0)),
        ("group, second overload after an Int32 overflow: g.scale(2 ** 40)", lambda: g.scale(2 ** 40)),
        ("group, third overload by keywords: g.scale(x=1.0, y=2.0)", lambda: g.scale(x=1.0, y=2.0)),
        ("group, second overload by the enumeration: g.paint(Shade.LIGHT, 2)", lambda: g.paint(probe.Shade.LIGHT, 2)),
    ]
    number = 200000
    times = [min(timeit.repeat(call, number=number, repeat=5)) for _, call in cases]
    unit = times[1]
    for (name, _), t in zip(cases, times):
        print("%-72s %6.2f  (%.0f ns)" % (name, t / unit, t / number * 1e9))


if __name__ == "__main__":
    main()
