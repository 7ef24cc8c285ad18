"""Decks other programs write that velmora once refused or moved: a zip with
bytes after its end record, masters and layouts listed without an id, groups
whose child space differs from their frame, graphic frames with and without
flips. Read as the other readers read them, drawn where LibreOffice draws
them, written back as they were stored."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

import image_support
import office_support
import velmora_support
from pptx_dml_support import loaded, picture, saved
from pptx_foreign_support import zipped, EMU, package, parts_of, solid
from test_dudeze_export_pdf import ppm_pixels
from velmora import dudeze
from velmora.dudeze import smartart

CORRUPT = "Velmora.Dudeze.PptxCorruptFileException"
SLIDE = "ppt/slides/slide1.xml"


def edited(data, part, old, new, count=-1):
    parts = parts_of(data)
    assert old in parts[part], (part, old)
    parts[part] = parts[part].replace(old, new, count)
    return zipped(parts)


def rect(shape_id, name, off, ext, rotation, rgb):
    """A filled p:sp without an outline, its frame in points."""
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>'
            '<a:xfrm%s><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>%s<a:ln><a:noFill/></a:ln></p:spPr></p:sp>'
            % (shape_id, name, ' rot="%d"' % rotation if rotation else "", off[0] * EMU, off[1] * EMU, ext[0] * EMU, ext[1] * EMU, solid(rgb)))


# A group turned half round, its frame (100, 100, 200, 200) over a child space
# twice as large; a red child turned a quarter, a blue one in a corner. The
# children's unturned frames cover the group's frame's upper half only.
GROUP = ('<p:grpSp><p:nvGrpSpPr><p:cNvPr id="10" name="Group"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>'
         '<p:grpSpPr><a:xfrm rot="10800000"><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/><a:chOff x="0" y="0"/>'
         '<a:chExt cx="%d" cy="%d"/></a:xfrm></p:grpSpPr>%s%s</p:grpSp>'
         % (100 * EMU, 100 * EMU, 200 * EMU, 200 * EMU, 400 * EMU, 400 * EMU,
            rect(11, "Turned", (0, 0), (400, 200), 5400000, "FF0000"),
            rect(12, "Corner", (300, 0), (100, 100), 0, "0000FF")))
# (name, x, y, width, height, rotation) as the model answers them: the
# group's frame as stored, its shapes' on the slide before the group turns.
GROUP_FRAMES = [
    ("Group", 100, 100, 200, 200, 180),
    ("Turned", 100, 100, 200, 100, 90),
    ("Corner", 250, 100, 50, 50, 0),
]
# Points of the slide (in points) and what covers them once the group and
# the red child are turned about the centres of their stored frames.
GROUP_PIXELS = [
    ((200, 300), "red"),
    ((170, 170), "red"),
    ((200, 100), "white"),
    ((130, 280), "blue"),
    ((130, 130), "white"),
    ((280, 280), "white"),
]
COLOURS = {"red": (255, 0, 0), "blue": (0, 0, 255), "white": (255, 255, 255)}


def xfrms(part):
    return re.findall(rb"<a:xfrm\b.*?</a:xfrm>", part)


def close(rgb, name):
    return all(abs(a - b) <= 40 for a, b in zip(rgb, COLOURS[name]))


class PackageEndTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Bytes after the zip's end record are passed over, as other readers do;
    an archive cut short is still refused."""
    TAILS = [("one byte", b"\0"), ("a few bytes", b"\r\n\x1a"), ("a line of text", b"saved by a mailer\n"),
             ("an end record's signature", b"PK\x05\x06")]

    def test_bytes_after_the_end_record(self):
        data = package([(1, rect(5, "Box", (10, 10), (50, 50), 0, "00FF00"))])
        for name, tail in self.TAILS:
            with self.subTest(name):
                p = loaded(data + tail)
                self.assertEqual([s.name for s in p.dudeze[0].shapes], ["Box"])
                self.assertEqual([s.name for s in loaded(saved(p)).dudeze[0].shapes], ["Box"])
                del p

    def test_an_archive_cut_short_is_still_refused(self):
        data = package([(1, "")])
        for cut in (22, 40, 100):
            with self.subTest(cut=cut):
                self.assertDotNetError(CORRUPT, loaded, data[:-cut] + b"\0" * 3)


class UnnumberedPagesTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A master or layout listed without its optional id is given a fresh one,
    and listed without one again."""

    def deck(self, master=True, layout=True):
        data = package([(1, "")])
        if master:
            data = edited(data, "ppt/presentation.xml", b'<p:sldMasterId id="2147483648"', b"<p:sldMasterId")
        if layout:
            data = edited(data, "ppt/slideMasters/slideMaster1.xml", b'<p:sldLayoutId id="2147483649"',
                          b"<p:sldLayoutId")
        return data

    def test_pages_listed_without_an_id_load(self):
        for master, layout in ((True, False), (False, True), (True, True)):
            with self.subTest(master=master, layout=layout):
                p = loaded(self.deck(master, layout))
                ids = [m.slide_id for m in p.masters] + [l.slide_id for l in p.layout_dudeze]
                self.assertEqual(len(ids), 3)
                self.assertEqual(len(set(ids)), 3, ids)
                self.assertTrue(all(i >= 2 ** 31 for i in ids), ids)
                if not layout:
                    self.assertIn(2147483649, ids)
                # written back as listed
                back = parts_of(saved(p))
                self.assertEqual(re.findall(rb"<p:sldMasterId [^>]*>", back["ppt/presentation.xml"]),
                                 [b'<p:sldMasterId r:id="rId1"/>' if master else
                                  b'<p:sldMasterId id="2147483648" r:id="rId1"/>'])
                self.assertEqual(re.findall(rb"<p:sldLayoutId [^>]*>", back["ppt/slideMasters/slideMaster1.xml"])[0],
                                 b'<p:sldLayoutId r:id="rId1"/>' if layout else
                                 b'<p:sldLayoutId id="2147483649" r:id="rId1"/>')
                again = loaded(saved(p))
                self.assertEqual(len(again.layout_dudeze), 2)
                self.assertEqual(again.dudeze[0].layout_slide.name, "Layout 1")
                del p, again

    def test_an_id_out_of_range_is_still_refused(self):
        data = edited(package([(1, "")]), "ppt/presentation.xml", b'<p:sldMasterId id="2147483648"',
                      b'<p:sldMasterId id="12"')
        self.assertDotNetError(CORRUPT, loaded, data)


class GroupFramesTest(velmora_support.LiveHandlesTestCase):
    """A group's frame is the one it stores, its shapes' frames map from its
    child space, and both are written back as stored."""

    def setUp(self):
        self.data = package([(1, GROUP)])

    def test_the_model_answers_the_stored_frames(self):
        p = loaded(self.data)
        group = p.dudeze[0].shapes[0]
        got = [(s.name, s.x, s.y, s.width, s.height, s.rotation) for s in [group] + list(group.shapes)]
        self.assertEqual(got, GROUP_FRAMES)
        del p, group

    def test_a_save_writes_the_frames_as_stored(self):
        p = loaded(self.data)
        self.assertEqual(xfrms(parts_of(saved(p))[SLIDE])[1:], xfrms(parts_of(self.data)[SLIDE]))
        del p

    def test_a_moved_group_keeps_its_child_space(self):
        p = loaded(self.data)
        group = p.dudeze[0].shapes[0]
        group.x += 50
        root, moved, *children = xfrms(parts_of(saved(p))[SLIDE])
        self.assertIn(b'<a:off x="%d" y="%d"/>' % (150 * EMU, 100 * EMU), moved)
        self.assertEqual(children, xfrms(parts_of(self.data)[SLIDE])[1:])
        self.assertEqual((group.x, group.shapes[0].x, group.shapes[1].x), (150, 150, 300))
        del p, group

    def test_the_picture_turns_the_group_about_its_stored_frame(self):
        png = picture(loaded(self.data).dudeze[0])
        width, _, rows = image_support.read_png(png)
        for (x, y), colour in GROUP_PIXELS:
            with self.subTest(at=(x, y)):
                self.assertTrue(close(rows[y][x][:3], colour), (rows[y][x], colour))

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftoppm"), office_support.WHY + " or poppler is not")
    def test_libreoffice_draws_the_original_and_the_save_alike(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, name) for name in ("original.pptx", "saved.pptx")]
            for path, data in zip(paths, (self.data, saved(loaded(self.data)))):
                with open(path, "wb") as out:
                    out.write(data)
            for pdf in office_support.convert(*paths):
                width, _, pixels = ppm_pixels(subprocess.run(["pdftoppm", "-r", "72", pdf], check=True,
                                                             capture_output=True, timeout=120).stdout)
                for (x, y), colour in GROUP_PIXELS:
                    at = (y * width + x) * 3
                    with self.subTest(pdf=os.path.basename(pdf), at=(x, y)):
                        self.assertTrue(close(pixels[at:at + 3], colour), (pixels[at:at + 3], colour))


class GraphicFrameFlipsTest(velmora_support.LiveHandlesTestCase):
    """Flips are written where a frame is flipped, and nowhere else."""

    def test_new_frames_are_written_unflipped(self):
        p = dudeze.Presentation()
        shapes = p.dudeze[0].shapes
        shapes.add_smart_art(10, 10, 400, 300, smartart.SmartArtLayoutType.BASIC_BLOCK_LIST)
        shapes.add_table(10, 320, [50, 50], [20, 20])
        parts = parts_of(saved(p))
        drawing = next(data for name, data in parts.items() if name.startswith("ppt/diagrams/drawing"))
        for name, data in (("drawing", drawing), ("slide", parts[SLIDE])):
            with self.subTest(name):
                self.assertTrue(xfrms(data))
                self.assertNotIn(b"flipH", data)
                self.assertNotIn(b"flipV", data)
        del p, shapes

    def test_a_flipped_frame_is_read_and_written_flipped(self):
        p = dudeze.Presentation()
        p.dudeze[0].shapes.add_table(10, 20, [50, 50], [20, 20])
        p.dudeze[0].shapes.add_table(10, 120, [50, 50], [20, 20])
        data = edited(saved(p), SLIDE, b"<p:xfrm>", b'<p:xfrm flipH="1">', 1)
        back = loaded(data)
        flips = [(t.frame.flip_h, t.frame.flip_v) for t in back.dudeze[0].shapes if isinstance(t, dudeze.Table)]
        self.assertEqual(flips, [(dudeze.NullableBool.TRUE, dudeze.NullableBool.FALSE),
                                 (dudeze.NullableBool.FALSE, dudeze.NullableBool.FALSE)])
        self.assertEqual(re.findall(rb"<p:xfrm[^>]*>", parts_of(saved(back))[SLIDE]),
                         [b'<p:xfrm flipH="1">', b"<p:xfrm>"])
        del p, back


if __name__ == "__main__":
    unittest.main()
