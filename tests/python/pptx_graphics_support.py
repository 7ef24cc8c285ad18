"""What the PPTX graphic frame suites share: a deck saved as PPTX into a
stream, a slide's picture as PNG bytes, a path of attributes and indexes
followed from an object, a saved package with some of its parts changed, and
the check of (what, path, attribute, expected) rows against an element."""
import io
import zipfile

import velmora.mirotal as mirotal
from velmora import dudeze

PPTX = dudeze.export.SaveFormat.PPTX


def saved(deck):
    buffer = io.BytesIO()
    deck.save(buffer, PPTX)
    buffer.seek(0)
    return buffer


def picture(slide):
    stream = io.BytesIO()
    slide.get_thumbnail(1, 1).save(stream, mirotal.imaging.ImageFormat.png)
    return stream.getvalue()


def reach(root, path):
    for step in path:
        root = root[step] if isinstance(step, int) else getattr(root, step)
    return root


def repackaged(deck, edit):
    """The deck saved as PPTX, its parts (name -> bytes) passed through `edit`."""
    with zipfile.ZipFile(saved(deck)) as package:
        parts = {name: package.read(name) for name in package.namelist()}
    edit(parts)
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as package:
        for name, content in parts.items():
            package.writestr(name, content)
    out.seek(0)
    return out


def assert_xml_rows(test, root, rows, namespaces):
    """Each row's element found under `root`; its attribute (its text for
    None) the expected value, unless that is None."""
    for what, path, attribute, expected in rows:
        with test.subTest(what):
            found = root.find(path, namespaces)
            test.assertIsNotNone(found, path)
            if expected is not None:
                test.assertEqual(found.text if attribute is None else found.get(attribute), expected)
