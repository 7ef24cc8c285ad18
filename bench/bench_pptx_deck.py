#!/usr/bin/env python3
"""Load and save of a realistic 16:9 deck: every slide a title, a bulleted
body, a 4 x 4 table, a column chart and three shapes. Costs per slide at 10,
100 and 1,000 slides (CPU milliseconds, best of the passes; a load's read
and dispose apart, and its first pass, whose memory is new to the process),
the peak resident memory of a process that only loads the deck, and the
verdict "flat" when the largest deck's cost per slide is at most 1.5x the
smallest's, or above it by less than 0.02 ms (a dispose's hundredths of a
millisecond a slide move by more than that run to run with the caches).
Beside them the same for the XML-tree baseline: every XML part parsed into
an lxml tree and kept, every other part kept as its bytes (as python-pptx
holds a deck), and saved back as a deflated zip of the trees' markup, run by
an interpreter that imports lxml (`--baseline-python`; by default this one or
/usr/bin/python3 with Debian's python3-lxml; skipped when none does), with
velmora's cost as a ratio to it; the memory is each process's peak beyond
its start (the interpreter with velmora imported and an empty presentation,
or with lxml imported). Then what the load of a one-slide deck whose picture is an EMF of 100,000
records costs beyond one of an EMF of one record, beside what its thumbnail
(which plays it) costs beyond the other's: "not played at load" when the
load's extra is below a quarter of the play's.

    tools/velmora.sh python 3.10 bench/bench_pptx_deck.py [--sizes 10,100,1000] [--passes N] [--baseline-python EXE]
    tools/velmora.sh python 3.10 bench/bench_pptx_deck.py --write N FILE   # the deck alone
    tools/velmora.sh python 3.10 bench/bench_pptx_deck.py --load FILE      # load it once (for farm-bench)
    tools/velmora.sh python 3.10 bench/bench_pptx_deck.py --resave FILE    # load and save once
    tools/velmora.sh python 3.10 bench/bench_pptx_deck.py --empty          # an empty presentation alone
"""
import argparse
import io
import os
import subprocess
import sys
import tempfile
import struct
import time

from velmora import dudeze

T = dudeze.ShapeType
PPTX = dudeze.export.SaveFormat.PPTX

# A cost per slide this much above the smallest deck's is within run-to-run noise.
FLAT_MARGIN_S = 0.02e-3


def build(slides):
    deck = dudeze.Presentation()
    deck.slide_size.set_size(dudeze.DudezEizeType.ON_SCREEN_16X9, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
    layout = deck.layout_dudeze[1]                     # "Title and Content"
    first = deck.dudeze[0]
    for number in range(slides):
        slide = deck.dudeze.add_empty_slide(layout)
        for shape in list(slide.shapes):
            if shape.placeholder is not None and shape.placeholder.type == dudeze.PlaceholderType.TITLE:
                shape.text_frame.text = "Quarter %d review" % number
            elif shape.placeholder is not None:
                shape.text_frame.text = "Revenue up %d %%\rCosts flat\rHiring on plan\rNext: the launch" % number
        table = slide.shapes.add_table(480, 120, [100.0] * 4, [30.0] * 4)
        for r in range(4):
            for c in range(4):
                table.rows[r][c].text_frame.text = "%d.%d" % (r, c)
        slide.shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 480, 260, 400, 240)
        for i, kind in enumerate((T.RECTANGLE, T.ELLIPSE, T.RIGHT_ARROW)):
            slide.shapes.add_auto_shape(kind, 40 + 120 * i, 420, 100, 60).text_frame.text = "step %d" % (i + 1)
    deck.dudeze.remove(first)
    return deck


def emf(lines):
    """An EMF file of `lines` move-and-line records over a 100 x 50 frame."""
    def record(kind, *fields):
        return struct.pack("<2I%di" % len(fields), kind, 8 + 4 * len(fields), *fields)
    body = b"".join(record(27, i % 100, i * 7 % 50) + record(54, i * 13 % 100, i * 3 % 50) for i in range(lines))
    body += record(14, 0, 16, 20)
    header = struct.pack("<2I4i4i4s3I2H3I2i2i", 1, 88, 0, 0, 99, 49, 0, 0, 2646, 1323, b" EMF", 0x10000,
                         88 + len(body), 2 * lines + 2, 8, 0, 0, 0, 0, 1920, 1080, 508, 286)
    return header + body


def emf_deck(lines, path):
    with dudeze.Presentation() as deck:
        picture = deck.images.add_image(emf(lines))
        deck.dudeze[0].shapes.add_picture_frame(T.RECTANGLE, 10, 10, 200, 100, picture)
        deck.save(path, PPTX)
        del picture


def write(slides, path):
    with build(slides) as deck:
        deck.save(path, PPTX)


def load(path):
    with dudeze.Presentation(path):
        pass


def cpu(statement, passes):
    best = None
    for _ in range(passes):
        start = time.process_time()
        statement()
        spent = time.process_time() - start
        best = spent if best is None else min(best, spent)
    return best


def load_steps(path, passes):
    """CPU seconds of loading the deck at `path`: (the first pass's load, the best pass's
    load, the best read, the best dispose), a load being the read and the dispose."""
    loads, reads, disposes = [], [], []
    for _ in range(passes):
        start = time.process_time()
        deck = dudeze.Presentation(path)
        read = time.process_time()
        deck.__exit__(None, None, None)
        del deck
        end = time.process_time()
        loads.append(end - start)
        reads.append(read - start)
        disposes.append(end - read)
    return loads[0], min(loads), min(reads), min(disposes)


# The XML-tree baseline, run by an interpreter with lxml: `load`, `save` (CPU
# seconds, best of the passes) and `peak` (a load alone) of the deck at argv[2].
BASELINE = r"""
import io, sys, time, zipfile
from lxml import etree

def load(path):
    parts = {}
    with zipfile.ZipFile(path) as z:
        for info in z.infolist():
            data = z.read(info)
            parts[info.filename] = etree.fromstring(data) if info.filename.endswith((".xml", ".rels")) else data
    return parts

def save(parts):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, part in parts.items():
            z.writestr(name, part if isinstance(part, bytes)
                       else etree.tostring(part, xml_declaration=True, encoding="UTF-8", standalone=True))
    return out

def best(statement, passes):
    spent = []
    for _ in range(passes):
        start = time.process_time()
        statement()
        spent.append(time.process_time() - start)
    return min(spent)

mode, path = sys.argv[1], sys.argv[2]
def status_mb(field):
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024.0

if mode == "peak":
    start = status_mb("VmRSS")
    parts = load(path)
    print(start, status_mb("VmHWM"))
else:
    passes = int(sys.argv[3])
    start = time.process_time()
    parts = load(path)
    first = time.process_time() - start
    print(best(lambda: load(path), passes), best(lambda: save(parts), passes), first)
"""


def baseline_python(asked):
    """An interpreter that imports lxml: `asked`, else this one, else Debian's; None when none does."""
    for exe in ([asked] if asked else [sys.executable, "/usr/bin/python3"]):
        if exe and os.path.exists(exe) and subprocess.run([exe, "-c", "import lxml.etree"], stderr=subprocess.DEVNULL,
                                                          env={k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}).returncode == 0:
            return exe
    return None


def baseline(exe, path, passes, peak=True):
    """The baseline's (load s, save s, peak MB beyond its start (None unless `peak`), first load s)
    for the deck at `path`, run without velmora's search path (its test modules' start-up would
    raise the start's peak)."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("PYTHON")}
    def run(*args):
        return [float(x) for x in subprocess.run([exe, "-c", BASELINE] + list(args), env=env, check=True,
                                                 capture_output=True, text=True).stdout.split()]
    load_s, save_s, first_s = run("times", path, str(passes))
    if not peak:
        return load_s, save_s, None, first_s
    start, high = run("peak", path)
    return load_s, save_s, high - start, first_s


def status_mb(field):
    """A field of /proc/self/status in MB: VmHWM, the process's peak, is its own from its exec on,
    where ru_maxrss starts from the parent's peak at the fork."""
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024.0
    raise SystemExit("no %s in /proc/self/status" % field)


def peak_of(args):
    """Peak resident memory (MB) of a child process running this script with `args`."""
    out = subprocess.run([sys.executable, __file__] + args + ["--report-peak"], check=True,
                         capture_output=True, text=True).stdout
    return float(out.split()[-1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sizes", default="10,100,1000")
    parser.add_argument("--passes", type=int, default=3)
    parser.add_argument("--write", nargs=2, metavar=("N", "FILE"))
    parser.add_argument("--load")
    parser.add_argument("--resave")
    parser.add_argument("--empty", action="store_true")
    parser.add_argument("--report-peak", action="store_true")
    parser.add_argument("--baseline-python")
    args = parser.parse_args()
    if args.empty:
        with dudeze.Presentation():
            pass
        if args.report_peak:
            print(status_mb("VmHWM"))
        return
    if args.write:
        write(int(args.write[0]), args.write[1])
        return
    if args.load:
        load(args.load)
        if args.report_peak:
            print(status_mb("VmHWM"))
        return
    if args.resave:
        with dudeze.Presentation(args.resave) as deck:
            deck.save(io.BytesIO(), PPTX)
        return
    sizes = [int(s) for s in args.sizes.split(",")]
    rows = {"load": [], "  read": [], "  dispose": [], "first load": [], "save": [], "load peak MB": []}
    lxml_python = baseline_python(args.baseline_python)
    trees = {"load": [], "save": [], "load peak MB": [], "first load": []}
    empty_peak = peak_of(["--empty"])
    with tempfile.TemporaryDirectory() as folder:
        for n in sizes:
            path = os.path.join(folder, "deck%d.pptx" % n)
            write(n, path)
            steps = load_steps(path, args.passes)
            for name, spent in zip(("first load", "load", "  read", "  dispose"), steps):
                rows[name].append(spent / n)
            with dudeze.Presentation(path) as deck:
                rows["save"].append(cpu(lambda: deck.save(io.BytesIO(), PPTX), args.passes) / n)
            # a fresh process per size, which reports its own peak
            rows["load peak MB"].append(peak_of(["--load", path]))
            if lxml_python:
                load_s, save_s, peak_mb, first_s = baseline(lxml_python, path, args.passes)
                trees["load"].append(load_s / n)
                trees["save"].append(save_s / n)
                trees["load peak MB"].append(peak_mb)
                trees["first load"].append(first_s / n)
            print("  (%d slides: %.0f KB)" % (n, os.path.getsize(path) / 1024.0), flush=True)
    print("realistic 16:9 deck (title, bullets, 4x4 table, column chart, three shapes a slide)")
    print("%-14s" % "per slide" + "".join("%12d" % n for n in sizes) + "   largest/smallest")
    for name in ("load", "  read", "  dispose", "first load", "save"):
        costs = rows[name]
        ratio = costs[-1] / costs[0]
        flat = ratio <= 1.5 or costs[-1] - costs[0] < FLAT_MARGIN_S
        print("%-14s" % (name + ", ms") + "".join("%12.2f" % (c * 1e3) for c in costs)
              + "   %.2fx %s" % (ratio, "flat" if flat else "grows"))
    print("%-14s" % "load peak, MB" + "".join("%12.1f" % m for m in rows["load peak MB"]))
    if lxml_python:
        print("XML-tree baseline (lxml, %s); velmora / baseline, target at most 1.2x" % lxml_python)
        beyond = [m - empty_peak for m in rows["load peak MB"]]
        for name, ours in (("load", rows["load"]), ("first load", rows["first load"]), ("save", rows["save"]),
                           ("load peak MB", beyond)):
            theirs = trees[name]
            unit = "MB" if name.endswith("MB") else "ms"
            scale = 1.0 if unit == "MB" else 1e3
            label = "beyond start" if unit == "MB" else name + ", ms"
            print("%-14s" % label + "".join("%12.2f" % (c * scale) for c in theirs) + "   (baseline)")
            ratios = [a / b for a, b in zip(ours, theirs)]
            print("%-14s" % ("  " + ("peak" if unit == "MB" else name.split()[0]) + " ratio") + "".join("%11.2fx" % r for r in ratios)
                  + "   %s" % ("met" if max(ratios) <= 1.2 else "missed"))
        print("%-14s" % "velmora beyond" + "".join("%12.1f" % m for m in beyond)
              + "   MB (start: %.1f MB, an empty presentation)" % empty_peak)
    else:
        print("no interpreter imports lxml (Debian's python3-lxml): no XML-tree baseline")
    with tempfile.TemporaryDirectory() as folder:
        loads, draws = [], []
        for lines in (1, 100000):
            path = os.path.join(folder, "emf%d.pptx" % lines)
            emf_deck(lines, path)
            loads.append(cpu(lambda: load(path), args.passes))
            with dudeze.Presentation(path) as deck:
                slide = deck.dudeze[0]
                draws.append(cpu(lambda: slide.get_thumbnail(0.25, 0.25), args.passes))
                del slide
    extra, play = loads[1] - loads[0], draws[1] - draws[0]
    print("an EMF of 100,000 records beside one of one: load %.1f ms more, a thumbnail (which plays it) %.1f ms more: %s"
          % (extra * 1e3, play * 1e3, "not played at load" if extra < play / 4 else "played at load"))


if __name__ == "__main__":
    main()
