"""One run of the allocation-failure sweep (test_alloc_failures.py):

    alloc_sweep_child.py START STOP

makes the allocations START to STOP-1 (counted from here; STOP 0: every one
from START on) fail while importing the modules and making representative
calls, each step on its own so that later steps run after a failed one. With
Unless VELMORA_ALLOC_RETRY=0, an import that failed is tried again at once, in the same
process, and a failed presentation import again after the hook is removed
(without it, the presentation module is not imported a second time). Prints one JSON line: the outcome of each step and the
faults (SystemError, an error escaping as anything but an Exception)."""
import json
import os
import sys

import _testcapi

# What the steps need of the standard library and the package's Python
# modules, loaded before the hook: the interpreter's own compiler does not
# survive every failed allocation.
import enum  # noqa: F401
import weakref  # noqa: F401
import ctypes  # noqa: F401
import velmora.strandel  # noqa: F401


def _steps():
    def imports():
        import velmora.kelvane  # noqa: F401
        import velmora.mirotal  # noqa: F401

    def presentation():
        import velmora.dudeze  # noqa: F401

    def mirotal():
        import velmora.mirotal
        return velmora.mirotal

    def values():
        m = mirotal()
        c = m.Color.from_argb(1, 2, 3, 4)
        return [c.r, m.Point(1, 2) == m.Point(1, 2), m.RectangleF(1, 2, 3, 4).contains(2.0, 3.0)]

    def pen():
        m = mirotal()
        p = m.Pen(m.Color.red, 2.0)
        p.width = 3.0
        return [p.width, p.color, m.Pens.blue]

    def path():
        m = mirotal()
        g = m.drawing2d.GraphicsPath()
        g.add_line(0, 0, 10, 10)
        pts = g.path_points
        return [g.point_count, pts[0:1], list(pts), len(pts)]

    def matrix():
        m = mirotal()
        x = m.drawing2d.Matrix()
        x.rotate(30.0)
        return [x.elements[1:3], x.is_identity]

    def disposal():
        m = mirotal()
        with m.SolidBrush(m.Color.from_argb(1, 2, 3, 4)) as brush:
            return [brush.color]

    def errors():
        m = mirotal()
        out = []
        for bad in (lambda: m.Pen(None), lambda: m.Color.from_argb(2 ** 40),
                    lambda: m.drawing2d.Matrix().rotate("x")):
            try:
                bad()
            except (TypeError, ValueError, OverflowError, RuntimeError) as e:
                out.append(type(e).__name__)
        return out

    return [imports, presentation, values, pen, path, matrix, disposal, errors]


IMPORTS = ("imports", "presentation")


def attempt(step, faults, when=""):
    """The outcome of one step: "ok" or the name of what it raised."""
    try:
        step()
        return "ok"
    except SystemError as e:
        faults.append("%s%s: SystemError: %s" % (step.__name__, when, e))
        return "SystemError"
    except Exception as e:
        return type(e).__name__
    except BaseException as e:
        faults.append("%s%s: %s escaped" % (step.__name__, when, type(e).__name__))
        return type(e).__name__


def main():
    start, stop = int(sys.argv[1]), int(sys.argv[2])
    retry = os.environ.get("VELMORA_ALLOC_RETRY", "1") != "0"
    outcomes, retries, faults = [], [], []
    steps = _steps()
    _testcapi.set_nomemory(start, stop)
    for step in steps:
        try:
            outcome = attempt(step, faults)
        except MemoryError:  # the call of attempt() itself failed
            outcome = "MemoryError"
        outcomes.append(outcome)
        if retry and outcome != "ok" and step.__name__ in IMPORTS:
            try:
                retries.append(attempt(step, faults, " tried again"))
            except MemoryError:
                retries.append("MemoryError")
    _testcapi.remove_mem_hooks()
    # A clean rerun: the state a failed attempt left works.
    for step in steps:
        if not retry and step.__name__ == "presentation" and outcomes[steps.index(step)] != "ok":
            continue  # not imported a second time
        try:
            step()
        except MemoryError:
            pass
        except Exception as e:
            faults.append("%s after the failure: %s: %s" % (step.__name__, type(e).__name__, e))
    print(json.dumps({"outcomes": outcomes, "retries": retries, "faults": faults}))


if __name__ == "__main__":
    main()
