#!/usr/bin/env python3
"""Load and save of other producers' decks against the XML-tree baseline of
bench_pptx_deck.py (its runner and its interpreter): every .pptx of a folder,
LibreOffice's presentation templates converted to PPTX by LibreOffice itself
(`--convert`, when soffice and the templates are installed), or the decks the
office, sweep, forms, constructs, foreign and charts suites build (`--suites`,
written by a child process to a temporary folder). Per deck: CPU milliseconds
of a load and a save (best of the passes), each as a ratio to the baseline's,
and "met" when both are at most 1.0x; then the worst and the median ratio.
The realistic deck of 100 slides comes first, for reference.

    tools/velmora.sh python 3.10 bench/bench_pptx_templates.py (--convert | --suites | FOLDER) [--passes N]
        [--baseline-python EXE] [--keep DIR]
"""
import argparse
import glob
import hashlib
import io
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import zipfile

import bench_pptx_deck as deck_bench
from velmora import dudeze

PPTX = dudeze.export.SaveFormat.PPTX
TEMPLATES = ("/usr/lib/libreoffice/share/template/common/presnt/*.otp",
             "/usr/lib/libreoffice/share/template/*/presnt/*.otp")
SUITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "python")
# The suites' tables of decks: (prefix, module, the table's name); an entry is
# its maker (of a package's bytes or of a presentation) or (maker, pages).
WRITTEN = (("office", "test_dudeze_pptx_office", "DECKS"),
           ("charts", "test_dudeze_pptx_office_charts", "OfficeReadsTheChartsTest.DECKS"),
           ("drawn", "test_dudeze_pptx_office_drawn", "DECKS"),
           ("sweep", "test_dudeze_pptx_office_sweep", "CONSTRUCTS"),
           ("forms", "test_dudeze_pptx_office_forms", "FORMS"),
           ("constructs", "test_dudeze_pptx_office_constructs", "CONSTRUCTS"))
# Suites that build their decks in their cases: every package they zip is kept.
FOREIGN = ("test_dudeze_pptx_foreign", "test_dudeze_pptx_foreign_chart_content", "test_dudeze_pptx_foreign_charts",
           "test_dudeze_pptx_foreign_frames", "test_dudeze_pptx_foreign_notes")


def converted(folder):
    """LibreOffice's templates as LibreOffice converts them to PPTX, in `folder`."""
    office = shutil.which("soffice") or shutil.which("libreoffice")
    templates = sorted({p for pattern in TEMPLATES for p in glob.glob(pattern)})
    if not office or not templates:
        raise SystemExit("bench_pptx_templates.py: no soffice or no templates installed: give a folder of .pptx files")
    sources = []
    for template in templates:
        # the presentation the template is, as a file of its own
        source = os.path.join(folder, os.path.splitext(os.path.basename(template))[0] + ".odp")
        shutil.copyfile(template, source)
        sources.append(source)
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run([office, "-env:UserInstallation=file://" + profile, "--headless", "--convert-to",
                        "pptx:Impress MS PowerPoint 2007 XML", "--outdir", folder] + sources,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=900)
    return sorted(glob.glob(os.path.join(folder, "*.pptx")))


def write_suites(folder):
    """Writes the suites' decks to `folder`, each once (the first name it is built under). Run in a
    process of its own: the suites' support switches the stand-in's journal on, which a timed load
    does not run with."""
    import unittest
    sys.path.insert(0, os.path.abspath(SUITES))
    import office_support
    office_support.OFFICE = office_support.DRAWN = None  # the decks alone: LibreOffice's cases skipped
    import pptx_foreign_support
    written, recording = set(), []

    def keep(name, data):
        """Writes the deck `data` as `name` unless it is written already or is one velmora refuses (a
        suite's damaged package)."""
        digest = hashlib.sha1(data).digest()
        if digest in written:
            return
        written.add(digest)
        try:
            dudeze.Presentation(io.BytesIO(data)).__exit__(None, None, None)
        except RuntimeError:
            return
        with open(os.path.join(folder, name + ".pptx"), "wb") as out:
            out.write(data)

    plain_zipped = pptx_foreign_support.zipped

    def zipped(parts):
        data = plain_zipped(parts)
        if recording and "ppt/presentation.xml" in parts:
            recording.append(data)
        return data
    pptx_foreign_support.zipped = zipped  # before the suites import it by name

    for prefix, module, table in WRITTEN:
        decks = __import__(module)
        for attribute in table.split("."):
            decks = getattr(decks, attribute)
        for name, entry in decks.items():
            made = (entry[0] if isinstance(entry, tuple) else entry)()
            if not isinstance(made, bytes):
                stream = io.BytesIO()
                with made:
                    made.save(stream, PPTX)
                made = stream.getvalue()
            keep("%s-%s" % (prefix, name), made)

    counts = {}

    class Result(unittest.TestResult):
        def startTest(self, test):
            recording[:] = [None]
            super().startTest(test)

        def stopTest(self, test):
            super().stopTest(test)
            kind = type(test).__name__[:-len("Test")] if type(test).__name__.endswith("Test") else type(test).__name__
            for data in recording[1:]:
                counts[kind] = counts.get(kind, 0) + 1
                keep("foreign-%s-%d" % (kind, counts[kind]), data)
            del recording[:]

    for module in FOREIGN:
        unittest.defaultTestLoader.loadTestsFromModule(__import__(module)).run(Result())


def suite_decks(folder):
    subprocess.run([sys.executable, os.path.abspath(__file__), "--write-suites", folder], check=True)
    return sorted(glob.glob(os.path.join(folder, "*.pptx")))


def xml_bytes(path):
    with zipfile.ZipFile(path) as package:
        return sum(i.file_size for i in package.infolist() if i.filename.endswith((".xml", ".rels")))


def costs(path, passes):
    """(load, save) CPU seconds of the deck at `path`."""
    load = deck_bench.cpu(lambda: deck_bench.load(path), passes)
    with dudeze.Presentation(path) as deck:
        deck.save(io.BytesIO(), PPTX)  # what a first save sets up once a process (fonts for autofit text)
        save = deck_bench.cpu(lambda: deck.save(io.BytesIO(), PPTX), passes)
    return load, save


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?")
    parser.add_argument("--convert", action="store_true")
    parser.add_argument("--suites", action="store_true")
    parser.add_argument("--passes", type=int, default=3)
    parser.add_argument("--baseline-python")
    parser.add_argument("--keep", metavar="DIR", help="copy the decks timed (converted or the suites') to DIR")
    parser.add_argument("--write-suites", metavar="DIR", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.write_suites:
        return write_suites(args.write_suites)
    if sum((args.convert, args.suites, bool(args.folder))) != 1:
        parser.error("give one of a folder of .pptx files, --convert and --suites")
    lxml_python = deck_bench.baseline_python(args.baseline_python)
    if not lxml_python:
        raise SystemExit("bench_pptx_templates.py: no interpreter imports lxml (Debian's python3-lxml): "
                         "no XML-tree baseline")
    with tempfile.TemporaryDirectory() as folder:
        if args.convert:
            paths = converted(folder)
        elif args.suites:
            paths = suite_decks(folder)
        else:
            paths = sorted(glob.glob(os.path.join(args.folder, "*.pptx")))
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            for path in paths:
                shutil.copy(path, args.keep)
        reference = os.path.join(folder, "realistic100.pptx")
        deck_bench.write(100, reference)
        width = max(len(os.path.basename(p)) for p in [reference] + paths)
        print("CPU ms (best of %d) and the ratio to the XML-tree baseline (lxml, %s); target at most 1.0x"
              % (args.passes, lxml_python))
        print("%-*s %8s %9s %7s %9s %7s" % (width, "deck", "XML, KB", "load, ms", "ratio", "save, ms", "ratio"))
        ratios = []
        for path in [reference] + paths:
            load, save = costs(path, args.passes)
            base_load, base_save = deck_bench.baseline(lxml_python, path, args.passes, peak=False)[:2]
            pair = (load / base_load, save / base_save)
            name = os.path.basename(path)
            if path != reference:
                ratios.append((name, pair))
            print("%-*s %8.0f %9.1f %6.2fx %9.1f %6.2fx   %s"
                  % (width, name, xml_bytes(path) / 1024.0, load * 1e3, pair[0], save * 1e3, pair[1],
                     "met" if max(pair) <= 1.0 else "missed"), flush=True)
    if not ratios:
        return
    for n, what in enumerate(("load", "save")):
        worst = max(ratios, key=lambda item: item[1][n])
        print("%s: median %.2fx, worst %.2fx (%s); %d of %d decks past 1.0x"
              % (what, statistics.median(r[n] for _, r in ratios), worst[1][n], worst[0],
                 sum(r[n] > 1.0 for _, r in ratios), len(ratios)))


if __name__ == "__main__":
    main()
