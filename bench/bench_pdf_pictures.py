#!/usr/bin/env python3
"""PDF export of decks of PNG pictures: 20 slides, each a distinct 640 x 480
picture of photo-like samples (smooth shades and noise), one deck a kind:

    RGB         8-bit RGB samples                 (embedded as they are)
    grey        8-bit grey samples                (embedded as they are)
    palette     8-bit palette indices, 256 colours (embedded as they are)
    RGBA        8-bit RGB and alpha               (decoded, compressed again)

Each row gives the export's CPU milliseconds a slide, first (the pictures
decoded too) and again (decoded pictures are cached), the PDF's bytes and
the pictures' bytes, and their ratio (1.0: the pictures' bytes as they are).
When LibreOffice is installed (`soffice`), its PDF's bytes of the same
package, and both wall times (velmora's load and export, LibreOffice's
conversion with its process start), are printed beside it.

    tools/velmora.sh python 3.10 bench/bench_pdf_pictures.py [--slides N] [--no-soffice]
"""
import argparse
import io
import math
import os
import shutil
import struct
import tempfile
import time
import zlib

from model_support import cpu_cost, soffice_pdf
from velmora import dudeze

W, H = 640, 480


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def photo_rows(channels, extra):
    """H + extra rows of samples, each led by the Sub filter: shades, waves and noise."""
    state, rows = 12345, []
    for y in range(H + extra):
        row, previous = bytearray([1]), [0] * channels
        for x in range(W):
            for c in range(channels):
                state = (state * 1103515245 + 12345) & 0x7FFFFFFF
                v = int(128 + 90 * math.sin(x / (37.0 + 11 * c) + y / 53.0) + (x + y * (c + 1)) / 16) + (state >> 27)
                v &= 0xFF
                row.append((v - previous[c]) & 0xFF)
                previous[c] = v
        rows.append(bytes(row))
    return rows


def pngs(kind, count):
    """`count` distinct PNG files of a kind (each its own window of the rows)."""
    channels, colour, extra = {"RGB": (3, 2, b""), "grey": (1, 0, b""), "palette": (1, 3, b""),
                               "RGBA": (4, 6, b"")}[kind]
    rows = photo_rows(channels, count)
    if kind == "palette":
        extra = chunk(b"PLTE", bytes(c for i in range(256) for c in (i, (i * 7) & 0xFF, 255 - i)))
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, colour, 0, 0, 0))
    return [b"\x89PNG\r\n\x1a\n" + header + extra + chunk(b"IDAT", zlib.compress(b"".join(rows[k:k + H]), 6))
            + chunk(b"IEND", b"") for k in range(count)]


def deck_of(files):
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze[0]
    for number, data in enumerate(files):
        slide = deck.dudeze[0] if number == 0 else deck.dudeze.add_empty_slide(layout)
        slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 120, 90, 480, 360, deck.images.add_image(data))
    return deck


def pdf_of(deck):
    out = io.BytesIO()
    deck.save(out, dudeze.export.SaveFormat.PDF)
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--slides", type=int, default=20)
    parser.add_argument("--no-soffice", action="store_true", help="leave LibreOffice out")
    args = parser.parse_args()
    soffice = shutil.which("soffice") and not args.no_soffice
    print("%-10s%12s%12s%14s%16s%8s" % ("PNG deck", "ms first", "ms again", "PDF bytes", "picture bytes", "ratio")
          + ("%18s%12s%12s" % ("LibreOffice bytes", "wall", "its wall") if soffice else ""))
    for kind in ("RGB", "grey", "palette", "RGBA"):
        files = pngs(kind, args.slides)
        deck = deck_of(files)
        start = time.process_time()
        size = len(pdf_of(deck))
        first = (time.process_time() - start) / args.slides
        again = cpu_cost(lambda: pdf_of(deck), 0.5, 3) / args.slides
        pictures = sum(len(f) for f in files)
        line = "%-10s%12.2f%12.2f%14d%16d%8.2f" % (kind, first * 1e3, again * 1e3, size, pictures, size / pictures)
        if soffice:
            out = io.BytesIO()
            deck.save(out, dudeze.export.SaveFormat.PPTX)
            start = time.perf_counter()
            with dudeze.Presentation(io.BytesIO(out.getvalue())) as back:
                pdf_of(back)
            ours = time.perf_counter() - start
            with tempfile.TemporaryDirectory() as folder:
                theirs = soffice_pdf(out.getvalue(), folder)
            line += "%18s%11.2fs%11s" % (theirs[1], ours, "%.2fs" % theirs[0]) if theirs else "%18s" % "failed"
        print(line)
        del deck


if __name__ == "__main__":
    main()
