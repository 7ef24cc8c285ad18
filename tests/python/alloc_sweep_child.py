"""One run of the allocation-failure sweep (test_alloc_failures.py):

    alloc_sweep_child.py START STOP
    alloc_sweep_child.py --new K
    alloc_sweep_child.py --each N

makes the allocations START to STOP-1 (counted from here; STOP 0: every one
from START on) fail while importing the modules and making representative
calls, each step on its own so that later steps run after a failed one. With
Unless VELMORA_ALLOC_RETRY=0, an import that failed is tried again at once, in the same
process, and a failed presentation import again after the hook is removed
(without it, the presentation module is not imported a second time). Prints one JSON line: the outcome of each step and the
faults (SystemError, an error escaping as anything but an Exception).

With --new (the fault library preloaded), the document steps (PPTX save and
load, a thumbnail, PDF export) run on a deck made beforehand, each with the
K-th C++ allocation of the step failing (K 0: none); the report holds each
step's C++ allocations too. A failed allocation must surface as MemoryError
or a .NET OutOfMemoryException, and every step must work again after it.

With --each (the fault library preloaded), more operations run in one
process, each with N of its C++ allocations failed in turn (spread over
them; every one when it makes fewer): the PPT save, encoding and decoding
a small bitmap in each raster format, a PDF export that qpdf rewrites (a
password), and one that warns a callback. qpdf's writer and its document's
destructor allocate where a failure ends the process; the fault library
fails none of their allocations (ext_faults/fault_new.cpp). Each failure
must surface as above and the operation work again after it."""
import json
import os
import sys

import _testcapi

# What the steps need of the standard library and the package's Python
# modules, loaded before the hook: the interpreter's own compiler does not
# survive every failed allocation.
import enum  # noqa: F401
import weakref  # noqa: F401
import ctypes  # noqa: F401
import velmora.strandel  # noqa: F401


def _steps():
    def imports():
        import velmora.kelvane  # noqa: F401
        import velmora.mirotal  # noqa: F401

    def presentation():
        import velmora.dudeze  # noqa: F401

    def mirotal():
        import velmora.mirotal
        return velmora.mirotal

    def values():
        m = mirotal()
        c = m.Color.from_argb(1, 2, 3, 4)
        return [c.r, m.Point(1, 2) == m.Point(1, 2), m.RectangleF(1, 2, 3, 4).contains(2.0, 3.0)]

    def pen():
        m = mirotal()
        p = m.Pen(m.Color.red, 2.0)
        p.width = 3.0
        return [p.width, p.color, m.Pens.blue]

    def path():
        m = mirotal()
        g = m.drawing2d.GraphicsPath()
        g.add_line(0, 0, 10, 10)
        pts = g.path_points
        return [g.point_count, pts[0:1], list(pts), len(pts)]

    def matrix():
        m = mirotal()
        x = m.drawing2d.Matrix()
        x.rotate(30.0)
        return [x.elements[1:3], x.is_identity]

    def disposal():
        m = mirotal()
        with m.SolidBrush(m.Color.from_argb(1, 2, 3, 4)) as brush:
            return [brush.color]

    def errors():
        m = mirotal()
        out = []
        for bad in (lambda: m.Pen(None), lambda: m.Color.from_argb(2 ** 40),
                    lambda: m.drawing2d.Matrix().rotate("x")):
            try:
                bad()
            except (TypeError, ValueError, OverflowError, RuntimeError) as e:
                out.append(type(e).__name__)
        return out

    return [imports, presentation, values, pen, path, matrix, disposal, errors] + _document_steps(_deck)


def _deck():
    """A deck of text, a picture and a table, made once."""
    if not _made:
        import io
        import velmora.dudeze as dudeze
        import velmora.mirotal as mirotal
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        box = slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 20, 20, 300, 100)
        box.add_text_frame("Sweep")
        stream = io.BytesIO()
        mirotal.Bitmap(16, 16).save(stream, mirotal.imaging.ImageFormat.png)
        picture = deck.images.add_image(io.BytesIO(stream.getvalue()))
        slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 340, 20, 64, 64, picture)
        slide.shapes.add_table(20, 200, [80.0, 80.0], [30.0, 30.0])
        saved = io.BytesIO()
        deck.save(saved, dudeze.export.SaveFormat.PPTX)
        _made.extend([deck, saved.getvalue()])
    return _made


_made = []


def _document_steps(made):
    def save_pptx():
        import io
        import velmora.dudeze as dudeze
        made()[0].save(io.BytesIO(), dudeze.export.SaveFormat.PPTX)

    def load_pptx():
        import io
        import velmora.dudeze as dudeze
        return len(dudeze.Presentation(io.BytesIO(made()[1])).dudeze)

    def thumbnail():
        return made()[0].dudeze[0].get_thumbnail(0.25, 0.25).width

    def pdf_export():
        import io
        import velmora.dudeze as dudeze
        made()[0].save(io.BytesIO(), dudeze.export.SaveFormat.PDF)

    return [save_pptx, load_pptx, thumbnail, pdf_export]


DOCUMENT_STEPS = ("save_pptx", "load_pptx", "thumbnail", "pdf_export")


IMPORTS = ("imports", "presentation")


def attempt(step, faults, when=""):
    """The outcome of one step: "ok" or the name of what it raised."""
    try:
        step()
        return "ok"
    except SystemError as e:
        faults.append("%s%s: SystemError: %s" % (step.__name__, when, e))
        return "SystemError"
    except Exception as e:
        return type(e).__name__
    except BaseException as e:
        faults.append("%s%s: %s escaped" % (step.__name__, when, type(e).__name__))
        return type(e).__name__


def out_of_memory(error):
    """Whether a step's error reports running out of memory."""
    return isinstance(error, MemoryError) or "OutOfMemoryException" in str(error)


def main_new(k):
    import ctypes
    library = ctypes.CDLL(None)
    library.velmora_fault_new_count.restype = ctypes.c_long
    arm = library.velmora_fault_new_arm
    arm.argtypes = [ctypes.c_long]
    steps = [step for step in _steps() if step.__name__ in DOCUMENT_STEPS]
    import velmora.dudeze  # noqa: F401
    _deck()
    outcomes, counts, faults = [], [], []
    for step in steps:
        arm(k)
        try:
            step()
            outcome = "ok"
        except SystemError as e:
            faults.append("%s: SystemError: %s" % (step.__name__, e))
            outcome = "SystemError"
        except Exception as e:
            outcome = type(e).__name__
            if not out_of_memory(e):
                faults.append("%s: %s: %s" % (step.__name__, outcome, e))
        except BaseException as e:
            faults.append("%s: %s escaped" % (step.__name__, type(e).__name__))
            outcome = type(e).__name__
        counts.append(library.velmora_fault_new_count())
        arm(0)
        outcomes.append(outcome)
    for step in steps:
        try:
            step()
        except Exception as e:
            faults.append("%s after the failure: %s: %s" % (step.__name__, type(e).__name__, e))
    print(json.dumps({"outcomes": outcomes, "counts": counts, "faults": faults}))


def _each_operation():
    """(name, operation) of --each."""
    import io
    import velmora.dudeze as dudeze
    import velmora.mirotal as mirotal
    deck = _deck()[0]
    bitmap = mirotal.Bitmap(40, 30)
    for x in range(40):
        bitmap.set_pixel(x, x % 30, mirotal.Color.from_argb(255, x * 6, 10, 200))
    formats = ("png", "jpeg", "gif", "tiff", "bmp")

    def encoded(name):
        stream = io.BytesIO()
        bitmap.save(stream, getattr(mirotal.imaging.ImageFormat, name))
        return stream.getvalue()

    files = {name: encoded(name) for name in formats}
    options = dudeze.export.PdfOptions()
    options.password = "sweep"
    # a deck whose export warns of a font substitution, to a callback
    from test_dudeze_warnings import recorder
    warned = dudeze.Presentation()
    box = warned.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 20, 20, 300, 100)
    box.text_frame.text = "Substituted"
    box.text_frame.paragraphs[0].portions[0].portion_format.latin_font = dudeze.FontData("No Such Family")
    warned_options = dudeze.export.PdfOptions()
    warned_options.warning_callback = recorder()
    operations = [("save_ppt", lambda: deck.save(io.BytesIO(), dudeze.export.SaveFormat.PPT)),
                  ("pdf_rewrite", lambda: deck.save(io.BytesIO(), dudeze.export.SaveFormat.PDF, options)),
                  ("pdf_warned", lambda: warned.save(io.BytesIO(), dudeze.export.SaveFormat.PDF, warned_options))]
    for name in formats:
        operations.append(("encode_" + name, lambda name=name: encoded(name)))
        operations.append(("decode_" + name, lambda name=name: mirotal.Bitmap(io.BytesIO(files[name])).width))
    return operations


def main_each(n):
    import ctypes
    library = ctypes.CDLL(None)
    library.velmora_fault_new_count.restype = ctypes.c_long
    arm = library.velmora_fault_new_arm
    arm.argtypes = [ctypes.c_long]
    report = {}
    faults = []
    for name, operation in _each_operation():
        operation()  # loads what it needs: a library's static constructors cannot fail safely
        arm(0)
        operation()
        total = library.velmora_fault_new_count()
        count = max(1, min(n, total))
        failed = 0
        for k in (1 + i * total // count for i in range(count)):
            arm(k)
            try:
                operation()
            except Exception as e:
                failed += 1
                if not out_of_memory(e):
                    faults.append("%s k=%d: %s: %s" % (name, k, type(e).__name__, e))
            arm(0)
            try:
                operation()
            except Exception as e:
                faults.append("%s after k=%d: %s: %s" % (name, k, type(e).__name__, e))
        report[name] = [total, failed]
    print(json.dumps({"operations": report, "faults": faults}))


def main():
    if sys.argv[1] == "--new":
        return main_new(int(sys.argv[2]))
    if sys.argv[1] == "--each":
        return main_each(int(sys.argv[2]))
    start, stop = int(sys.argv[1]), int(sys.argv[2])
    retry = os.environ.get("VELMORA_ALLOC_RETRY", "1") != "0"
    steps = _steps()
    # Made before the hook: what the loop records takes no allocation.
    outcomes, retries, faults = [None] * len(steps), [None] * len(steps), []
    i = 0
    _testcapi.set_nomemory(start, stop)
    for step in steps:
        try:
            outcome = attempt(step, faults)
        except MemoryError:  # the call of attempt() itself failed
            outcome = "MemoryError"
        outcomes[i] = outcome
        if retry and outcome != "ok" and step.__name__ in IMPORTS:
            try:
                retries[i] = attempt(step, faults, " tried again")
            except MemoryError:
                retries[i] = "MemoryError"
        i += 1
    _testcapi.remove_mem_hooks()
    retries = [r for r in retries if r is not None]
    # A clean rerun: the state a failed attempt left works.
    for step in steps:
        if not retry and step.__name__ == "presentation" and outcomes[steps.index(step)] != "ok":
            continue  # not imported a second time
        try:
            step()
        except MemoryError:
            pass
        except Exception as e:
            faults.append("%s after the failure: %s: %s" % (step.__name__, type(e).__name__, e))
    print(json.dumps({"outcomes": outcomes, "retries": retries, "faults": faults}))


if __name__ == "__main__":
    main()
