#!/usr/bin/env python3
"""Cost per slide of exporting a presentation, as ratios measured in one run,
in decks of 10, 100 and 1,000 slides of ten shapes with text, without and
with a distinct picture on every slide:

    pdf per slide     the whole deck saved as PDF
    png per slide     every slide drawn at 1280 pixels wide and encoded as PNG

Each row should be "flat" (its largest deck at most 1.5x its smallest). The
PDF's size is printed beside the bytes of the pictures it shows. When
LibreOffice is installed (`soffice`), its wall time converting the same
package to PDF is printed beside velmora's wall time loading and exporting
it, with the ratio (one run each: a process start is part of LibreOffice's).

    tools/velmora.sh python 3.10 bench/bench_export_scale.py [--quick] [--no-soffice] [--max N]
"""
import argparse
import gc
import io
import os
import shutil
import tempfile
import time

from bench_pptx_scale import deck_of, png, saved
from model_support import cpu_cost, print_ratios, soffice_pdf
from velmora import dudeze, mirotal

WIDTH = 1280


def pdf_of(deck):
    out = io.BytesIO()
    deck.save(out, dudeze.export.SaveFormat.PDF)
    return out.getvalue()


def pngs_of(deck):
    size = deck.slide_size.size
    scale = WIDTH / size.width
    total = 0
    for slide in deck.dudeze:
        out = io.BytesIO()
        slide.get_thumbnail(scale, scale).save(out, mirotal.imaging.ImageFormat.png)
        total += len(out.getvalue())
    return total


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--no-soffice", action="store_true", help="leave LibreOffice out")
    parser.add_argument("--max", type=int, default=None, help="leave out decks above N slides")
    args = parser.parse_args()
    sizes = tuple(s for s in ((10, 100) if args.quick else (10, 100, 1000)) if args.max is None or s <= args.max)
    seconds = 0.02 if args.quick else 0.2
    soffice = shutil.which("soffice") and not args.no_soffice
    rows, sizes_seen, peers = {}, [], []
    gc.disable()
    for pictures, label in ((None, ""), ("distinct", " pictures")):
        pdf_row, png_row = rows.setdefault("pdf" + label, []), rows.setdefault("png" + label, [])
        for size in sizes:
            deck = deck_of(size, pictures)
            pdf_row.append(cpu_cost(lambda: pdf_of(deck), seconds, 1) / size)
            png_row.append(cpu_cost(lambda: pngs_of(deck), seconds, 1) / size)
            picture_bytes = sum(len(png(n + 1)) for n in range(size)) if pictures else 0
            sizes_seen.append(("%d slides%s" % (size, label), len(pdf_of(deck)), picture_bytes))
            if soffice:
                package = saved(deck)
                start = time.perf_counter()
                with dudeze.Presentation(io.BytesIO(package)) as back:
                    pdf_of(back)
                ours = time.perf_counter() - start
                with tempfile.TemporaryDirectory() as folder:
                    theirs = soffice_pdf(package, folder)
                    theirs = theirs and theirs[0]
                peers.append(("%d slides%s" % (size, label), ours, theirs))
            del deck
    gc.enable()
    print("per slide (pictures: a distinct one on every slide)")
    print_ratios(sizes, rows)
    print("\n%-24s%14s%16s" % ("PDF size", "bytes", "picture bytes"))
    for name, pdf, pictures in sizes_seen:
        print("%-24s%14d%16d" % (name, pdf, pictures))
    if peers:
        print("\n%-24s%12s%14s%10s" % ("load + PDF, wall", "velmora", "LibreOffice", "ratio"))
        for name, ours, theirs in peers:
            if theirs is None:
                print("%-24s%11.2fs%14s" % (name, ours, "failed"))
            else:
                print("%-24s%11.2fs%13.2fs%10.2f" % (name, ours, theirs, ours / theirs))


if __name__ == "__main__":
    main()
