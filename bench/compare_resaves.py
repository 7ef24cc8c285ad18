#!/usr/bin/env python3
"""Re-saves of a fixed set of decks by one build, and a byte-for-byte
comparison of two builds' re-saves: the realistic deck of bench_pptx_deck.py
at 10 and 100 slides, LibreOffice's presentation templates as LibreOffice
converts them to PPTX and as ODP, and a deck of PNG and JPEG pictures. Each
deck is loaded and saved again in its own format.

    tools/velmora.sh python 3.10 bench/compare_resaves.py --inputs DIR          # the decks (once)
    tools/velmora.sh python 3.10 bench/compare_resaves.py --resave DIR OUT      # this build's re-saves
    python3 bench/compare_resaves.py --compare OUT_A OUT_B                      # "identical" or the files that differ
"""
import argparse
import glob
import io
import os
import shutil
import sys


# Debian's interpreter, which has PIL: a picture of a kind and a number on stdout.
PIL_PYTHON = "/usr/bin/python3"
IMAGE = r"""
import io, sys
from PIL import Image
kind, i = sys.argv[1], int(sys.argv[2])
image = Image.new("RGB", (160 + 40 * i, 120), (40 * i % 256, 120, 200 - 30 * i))
for x in range(0, image.width, 7):
    image.putpixel((x, (x * 3 + i) % image.height), (255, 255, 255))
out = io.BytesIO()
image.save(out, kind)
sys.stdout.buffer.write(out.getvalue())
"""


def make_inputs(folder):
    import bench_pptx_deck as deck_bench
    import bench_pptx_templates as templates
    import subprocess
    from velmora import dudeze
    os.makedirs(folder, exist_ok=True)
    for n in (10, 100):
        deck_bench.write(n, os.path.join(folder, "deck%d.pptx" % n))
    converted = os.path.join(folder, "converted")
    os.makedirs(converted, exist_ok=True)
    for path in templates.converted(converted):
        shutil.move(path, os.path.join(folder, "template-" + os.path.basename(path)))
    for path in glob.glob(os.path.join(converted, "*.odp")):
        shutil.move(path, os.path.join(folder, "template-" + os.path.basename(path)))
    shutil.rmtree(converted)
    with dudeze.Presentation() as deck:
        for i, kind in enumerate(("PNG", "JPEG") * 3):
            picture = deck.images.add_image(subprocess.run([PIL_PYTHON, "-c", IMAGE, kind, str(i)], check=True,
                                                           capture_output=True).stdout)
            deck.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10 + 100 * i, 40, 90, 70, picture)
            del picture
        deck.save(os.path.join(folder, "pictures.pptx"), dudeze.export.SaveFormat.PPTX)


def resave(folder, out):
    from velmora import dudeze
    formats = {".pptx": dudeze.export.SaveFormat.PPTX, ".odp": dudeze.export.SaveFormat.ODP}
    os.makedirs(out, exist_ok=True)
    for path in sorted(glob.glob(os.path.join(folder, "*"))):
        name = os.path.basename(path)
        fmt = formats.get(os.path.splitext(name)[1])
        if fmt is None:
            continue
        with dudeze.Presentation(path) as deck:
            deck.save(os.path.join(out, name), fmt)


def compare(a, b):
    names = sorted(set(os.listdir(a)) | set(os.listdir(b)))
    differ = []
    for name in names:
        pa, pb = os.path.join(a, name), os.path.join(b, name)
        if not (os.path.exists(pa) and os.path.exists(pb)):
            differ.append(name + " (in one only)")
            continue
        with open(pa, "rb") as fa, open(pb, "rb") as fb:
            if fa.read() != fb.read():
                differ.append(name)
    print("%d re-saves: %s" % (len(names), "identical" if not differ else "differ: " + ", ".join(differ)))
    return 0 if not differ else 1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--inputs")
    parser.add_argument("--resave", nargs=2, metavar=("DIR", "OUT"))
    parser.add_argument("--compare", nargs=2, metavar=("OUT_A", "OUT_B"))
    args = parser.parse_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    if args.inputs:
        make_inputs(args.inputs)
    if args.resave:
        resave(*args.resave)
    if args.compare:
        return compare(*args.compare)
    return 0


if __name__ == "__main__":
    sys.exit(main())
