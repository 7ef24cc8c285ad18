"""Shapes on notes pages in a PPTX package: written beside the notes body
with ids of their own and read back; the page's placeholders (slide image,
header and footer) stay the page's layout."""
import io
import re
import unittest
import zipfile

import velmora_support
from test_dudeze_render import png_of
from velmora import dudeze
from velmora.dudeze import export

NOTES = "ppt/notesSlides/notesSlide1.xml"
SLIDE_IMAGE = ('<p:sp><p:nvSpPr><p:cNvPr id="40" name="Slide Image 1"/><p:cNvSpPr/><p:nvPr><p:ph type="sldImg"/>'
               '</p:nvPr></p:nvSpPr><p:spPr/></p:sp>')

SHAPES = [
    ("rectangle with text", lambda p, shapes: shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 20, 100, 50)
     .add_text_frame("boxed")),
    ("ellipse", lambda p, shapes: shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 200, 40, 60, 60)),
    ("picture", lambda p, shapes: shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 50, 300, 80, 40,
                                                            p.images.add_image(png_of(0xFF00FF00)))),
]


def notes_deck():
    p = dudeze.Presentation()
    notes = p.dudeze[0].notes_slide_manager.add_notes_slide()
    notes.notes_text_frame.text = "Speaker words"
    for _, add in SHAPES:
        add(p, notes.shapes)
    return p


def described(notes):
    return [(type(s).__name__, s.name, s.x, s.y, s.width, s.height,
             s.text_frame.text if type(s).__name__ == "AutoShape" and s.text_frame else None) for s in notes.shapes]


def saved(p):
    buffer = io.BytesIO()
    p.save(buffer, export.SaveFormat.PPTX)
    return buffer.getvalue()


def notes_of(p):
    return p.dudeze[0].notes_slide_manager.notes_slide


class NotesShapesTest(velmora_support.LiveHandlesTestCase):
    def test_round_trip(self):
        p = notes_deck()
        data = saved(p)
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            ids = re.findall(r'<p:cNvPr id="(\d+)"', package.read(NOTES).decode())
        self.assertEqual(len(ids), len(set(ids)), ids)
        again = dudeze.Presentation(io.BytesIO(data))
        self.assertEqual(notes_of(again).notes_text_frame.text, "Speaker words")
        self.assertEqual(described(notes_of(again)), described(notes_of(p)))
        self.assertEqual(len(described(notes_of(again))), len(SHAPES))
        del p, again

    def test_placeholders_are_not_the_pages_shapes(self):
        out = io.BytesIO()
        with zipfile.ZipFile(io.BytesIO(saved(notes_deck()))) as source, zipfile.ZipFile(out, "w") as target:
            for item in source.infolist():
                body = source.read(item.filename)
                if item.filename == NOTES:
                    body = body.replace(b"</p:grpSpPr>", b"</p:grpSpPr>" + SLIDE_IMAGE.encode(), 1)
                target.writestr(item, body)
        again = dudeze.Presentation(io.BytesIO(out.getvalue()))
        self.assertNotIn("Slide Image 1", [s.name for s in notes_of(again).shapes])
        self.assertEqual(len(notes_of(again).shapes), len(SHAPES))
        del again


if __name__ == "__main__":
    unittest.main()
