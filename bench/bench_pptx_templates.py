#!/usr/bin/env python3
"""Load and save of other producers' decks beside the realistic deck of
bench_pptx_deck.py: every .pptx of a folder, or LibreOffice's presentation
templates converted to PPTX by LibreOffice itself (`--convert`, when soffice
and the templates are installed). Per deck: CPU milliseconds of a load and a
save (best of the passes) and each per 100 KB of its XML parts, as a ratio
to the realistic deck's of 100 slides; "far slower" past 2x.

    tools/velmora.sh python 3.10 bench/bench_pptx_templates.py (--convert | FOLDER) [--passes N]
"""
import argparse
import glob
import io
import os
import shutil
import subprocess
import tempfile
import zipfile

import bench_pptx_deck as deck_bench
from velmora import dudeze

PPTX = dudeze.export.SaveFormat.PPTX
TEMPLATES = ("/usr/lib/libreoffice/share/template/common/presnt/*.otp",
             "/usr/lib/libreoffice/share/template/*/presnt/*.otp")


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
    parser.add_argument("--passes", type=int, default=3)
    args = parser.parse_args()
    if not args.convert and not args.folder:
        parser.error("give a folder of .pptx files or --convert")
    with tempfile.TemporaryDirectory() as folder:
        paths = converted(folder) if args.convert else sorted(glob.glob(os.path.join(args.folder, "*.pptx")))
        reference = os.path.join(folder, "realistic100.pptx")
        deck_bench.write(100, reference)
        ref_load, ref_save = (c / (xml_bytes(reference) / 102400.0) for c in costs(reference, args.passes))
        print("per 100 KB of XML parts: ms, and the ratio to the realistic deck of 100 slides "
              "(load %.2f ms, save %.2f ms)" % (ref_load * 1e3, ref_save * 1e3))
        print("%-28s %8s %8s %9s %7s %9s %7s" % ("deck", "XML, KB", "load, ms", "/100 KB", "ratio", "save, ms", "ratio"))
        far = []
        for path in paths:
            size = xml_bytes(path) / 102400.0
            load, save = costs(path, args.passes)
            ratios = (load / size / ref_load, save / size / ref_save)
            if max(ratios) > 2:
                far.append(os.path.basename(path))
            print("%-28s %8.0f %8.1f %9.2f %6.2fx %9.1f %6.2fx" % (os.path.basename(path), size * 100, load * 1e3,
                                                                  load / size * 1e3, ratios[0], save * 1e3, ratios[1]))
        print("far slower (past 2x the realistic deck's per XML byte): %s" % (", ".join(far) or "none"))


if __name__ == "__main__":
    main()
