#!/usr/bin/env python3
"""What a save costs beside the load it follows, for a deck of pictures and
media held as read: every slide an EMF, a BMP and a TIFF picture, a 0.9 MB
OLE object and a column chart. Measure a save as the instructions of a
load-and-save less those of a load (callgrind):

    tools/velmora.sh python 3.10 bench/bench_save_media.py --write N FILE   # the deck of N slides
    valgrind --tool=callgrind python bench/bench_save_media.py --load FILE
    valgrind --tool=callgrind python bench/bench_save_media.py --resave FILE [--saves S]   # S saves after the load
    tools/velmora.sh python 3.10 bench/bench_save_media.py [--slides N] [--passes P]   # CPU seconds
"""
import argparse
import io
import os
import random
import struct
import subprocess
import sys
import tempfile
import time

from velmora import dudeze

PPTX = dudeze.export.SaveFormat.PPTX
PIL_PYTHON = "/usr/bin/python3"  # Debian's interpreter, which has PIL
IMAGE = r"""
import io, sys
from PIL import Image
kind, i = sys.argv[1], int(sys.argv[2])
image = Image.new("RGB", (480, 360), (40 * i % 256, 120, 200 - 7 * i % 200))
for x in range(0, image.width, 3):
    image.putpixel((x, (x * 3 + i) % image.height), (255, 255, 255))
out = io.BytesIO()
image.save(out, kind)
sys.stdout.buffer.write(out.getvalue())
"""


def picture(kind, number):
    return subprocess.run([PIL_PYTHON, "-c", IMAGE, kind, str(number)], check=True, capture_output=True).stdout


def emf(number):
    # a header, polylines of 64 points and the end record
    records = []
    for line in range(400):
        points = b"".join(struct.pack("<2i", (line * 7 + k * 13 + number) % 800, (k * 29 + line) % 600)
                          for k in range(64))
        body = struct.pack("<4iI", 0, 0, 800, 600, 64) + points
        records.append(struct.pack("<2I", 4, 8 + len(body)) + body)  # EMR_POLYLINE
    eof = struct.pack("<5I", 14, 20, 0, 16, 20)
    body = b"".join(records) + eof
    header = struct.pack("<2I4i4i4s3I2H3I2i2i", 1, 88, 0, 0, 799, 599, 0, 0, 21167, 15875, b" EMF", 0x10000,
                         88 + len(body), len(records) + 2, 1, 0, 0, 0, 0, 1920, 1080, 508, 286)
    return header + body


def ole_data(number):
    rng = random.Random(number)
    text = b"".join(b"row %d;%d;%s\n" % (i, rng.randrange(10 ** 6), bytes(rng.choice(b"abcdefgh") for _ in range(12)))
                    for i in range(30000))
    return text[:900 * 1024]


def build(slides):
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze[6]
    for number in range(slides):
        slide = deck.dudeze.add_empty_slide(layout)
        for i, data in enumerate((emf(number), picture("BMP", number), picture("TIFF", number))):
            image = deck.images.add_image(data)
            slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 20 + 220 * i, 20, 200, 150, image)
        info = dudeze.dom.ole.OleEmbeddedDataInfo(ole_data(number), "csv")
        slide.shapes.add_ole_object_frame(20, 200, 200, 150, info)
        slide.shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 260, 200, 400, 240)
    out = io.BytesIO()
    deck.save(out, PPTX)
    return out.getvalue()


def load(data):
    deck = dudeze.Presentation(io.BytesIO(data))
    return deck


def resave(data, saves=1):
    deck = load(data)
    for _ in range(saves):
        out = io.BytesIO()
        deck.save(out, PPTX)
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--write", nargs=2, metavar=("N", "FILE"))
    parser.add_argument("--load")
    parser.add_argument("--resave")
    parser.add_argument("--saves", type=int, default=1)
    parser.add_argument("--slides", type=int, default=10)
    parser.add_argument("--passes", type=int, default=5)
    args = parser.parse_args()
    if args.write:
        with open(args.write[1], "wb") as f:
            f.write(build(int(args.write[0])))
        return
    if args.load or args.resave:
        with open(args.load or args.resave, "rb") as f:
            data = f.read()
        if args.load:
            load(data)
        else:
            resave(data, args.saves)
        return
    data = build(args.slides)
    best_load = best_resave = float("inf")
    for _ in range(args.passes):
        start = time.process_time()
        load(data)
        best_load = min(best_load, time.process_time() - start)
        start = time.process_time()
        resave(data)
        best_resave = min(best_resave, time.process_time() - start)
    print("deck of %d slides, %.1f MB: load %.3f s, save %.3f s (best of %d)"
          % (args.slides, len(data) / 1e6, best_load, best_resave - best_load, args.passes))


if __name__ == "__main__":
    main()
