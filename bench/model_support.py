"""What the presentation-model benchmarks share: the stand-in's controls
through ctypes (its journal switched off, its live-handle count), the
process's resident memory, and decks of shapes built as a user builds them.

Needs the environment of `tools/velmora.sh python 3.X` (VELMORA_STANDIN_LIB,
or NETCORE_WRAPPER_NETCORE_DIR_velmora, naming the build's stand-in)."""
import ctypes
import os
import subprocess
import time

from velmora import dudeze

_PAGE = os.sysconf("SC_PAGE_SIZE")


class Standin(object):
    """The stand-in runtime the module loaded, with its journal of calls
    switched off unless asked for: the journal is test scaffolding that keeps
    every call, not part of the model being measured."""

    def __init__(self, journal=False):
        # The controls are the stand-in's test library's (build/testing), which
        # uses the runtime the module loaded.
        path = os.environ.get("VELMORA_STANDIN_LIB") or os.path.join(
            os.environ["NETCORE_WRAPPER_NETCORE_DIR_velmora"], "netcore8.0", "libcoreclr.so")
        testing = os.environ.get("VELMORA_STANDIN_TEST_LIBRARIES", "").split(":")[0] or os.path.join(
            os.path.dirname(path), os.pardir, os.pardir, "testing", "libvelmora_standin_testing.so")
        self.lib = ctypes.CDLL(testing, mode=ctypes.RTLD_GLOBAL)
        self.lib.velmora_standin_journal_set_enabled.argtypes = [ctypes.c_int]
        self.lib.velmora_standin_journal_set_enabled.restype = None
        self.lib.velmora_standin_live_handles.argtypes = []
        self.lib.velmora_standin_live_handles.restype = ctypes.c_longlong
        self.lib.velmora_standin_journal_set_enabled(1 if journal else 0)

    def live_handles(self):
        """The .NET handles the stand-in holds for its callers."""
        return self.lib.velmora_standin_live_handles()


def rss_bytes():
    """The process's resident set size (the second field of /proc/self/statm, in pages)."""
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * _PAGE


def add_slides(presentation, count):
    """Empty slides on the first slide's layout until the deck has `count`; the deck's slide list."""
    slides = presentation.dudeze
    layout = slides[0].layout_slide
    for _ in range(count - len(slides)):
        slides.add_empty_slide(layout)
    return slides


def add_shape(shapes, index):
    """A rectangle appended to a shape collection, placed by its index on the slide."""
    return shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10 + index % 40 * 15, 20 + index // 40 % 30 * 15, 12, 12)


def cpu_cost(statement, seconds, passes=5):
    """CPU seconds per run of `statement`: the best of `passes` passes of
    about `seconds` each, after one run to warm up."""
    statement()
    best = None
    for _ in range(passes):
        runs, start = 0, time.process_time()
        while True:
            statement()
            runs += 1
            spent = time.process_time() - start
            if spent >= seconds:
                break
        each = spent / runs
        best = each if best is None else min(best, each)
    return best


def print_ratios(sizes, rows, label="slides in deck"):
    """Each row's costs by deck size, with its largest deck's cost over its
    smallest's: "flat" up to 1.5x."""
    print("%-16s" % label + "".join("%12d" % s for s in sizes) + "   largest/smallest")
    for name, costs in rows.items():
        ratio = costs[-1] / costs[0]
        print("%-16s" % name + "".join("%10.0fus" % (c * 1e6) for c in costs)
              + "   %.2fx %s" % (ratio, "flat" if ratio <= 1.5 else "grows"))


def soffice_pdf(package, folder):
    """(wall seconds, bytes) of LibreOffice converting the package to PDF in
    `folder` (None: it failed)."""
    path = os.path.join(folder, "deck.pptx")
    with open(path, "wb") as f:
        f.write(package)
    profile = "file://" + os.path.join(folder, "profile")
    start = time.perf_counter()
    done = subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", "pdf",
                           "--outdir", folder, path], capture_output=True, timeout=3600)
    seconds = time.perf_counter() - start
    pdf = os.path.join(folder, "deck.pdf")
    return (seconds, os.path.getsize(pdf)) if done.returncode == 0 and os.path.exists(pdf) else None
