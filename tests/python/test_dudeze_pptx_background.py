"""Backgrounds in a PPTX package: a themed background as a reference to the
theme's background fill style with its colour, an own fill as its fill,
both read back and drawn as before."""
import io
import unittest
import zipfile

import velmora_support
from velmora import dudeze, mirotal
from velmora.dudeze import export


def saved(p):
    buffer = io.BytesIO()
    p.save(buffer, export.SaveFormat.PPTX)
    return buffer.getvalue()


def themed(index, colour=None, scheme=None):
    def make(background):
        background.type = dudeze.BackgroundType.THEMED
        background.style_index = index
        if colour is not None:
            background.style_color.color = mirotal.Color.from_argb(colour)
        if scheme is not None:
            background.style_color.scheme_color = scheme
    return make


def own(colour):
    def make(background):
        background.type = dudeze.BackgroundType.OWN_BACKGROUND
        background.fill_format.fill_type = dudeze.FillType.SOLID
        background.fill_format.solid_fill_color.color = mirotal.Color.from_argb(colour)
    return make


CASES = [
    ("themed, first style, RGB", themed(1001, colour=0xFF0AC81E), '<p:bgRef idx="1001"><a:srgbClr val="0AC81E"/>'),
    ("themed, third style, scheme", themed(1003, scheme=dudeze.SchemeColor.ACCENT2), '<p:bgRef idx="1003"><a:schemeClr'),
    ("own fill", own(0xFF204080), "<p:bgPr><a:solidFill>"),
]


class BackgroundTest(velmora_support.LiveHandlesTestCase):
    def test_written_read_and_drawn_the_same(self):
        for case, make, written in CASES:
            with self.subTest(case=case):
                p = dudeze.Presentation()
                make(p.dudeze[0].background)
                data = saved(p)
                with zipfile.ZipFile(io.BytesIO(data)) as package:
                    self.assertIn(written, package.read("ppt/slides/slide1.xml").decode())
                again = dudeze.Presentation(io.BytesIO(data))
                before, after = p.dudeze[0].background, again.dudeze[0].background
                self.assertEqual((after.type, after.style_index), (before.type, before.style_index))
                self.assertEqual(after.style_color.color.to_argb(), before.style_color.color.to_argb())
                image_before, image_after = p.dudeze[0].get_thumbnail(0.1, 0.1), again.dudeze[0].get_thumbnail(0.1, 0.1)
                self.assertEqual(image_after.get_pixel(5, 5).to_argb(), image_before.get_pixel(5, 5).to_argb())
                del p, again, before, after, image_before, image_after


if __name__ == "__main__":
    unittest.main()
