"""LibreOffice as the independent reader of what velmora writes: a file
converted headless, with a profile of its own, out of the sanitizers' reach
(the suites run again under them, and LibreOffice is not what they test)."""
import os
import re
import shutil
import subprocess
import tempfile

SANITIZED = "libasan" in os.environ.get("LD_PRELOAD", "")
OFFICE = None if SANITIZED else shutil.which("soffice")
WHY = "LibreOffice is not installed" if not SANITIZED else "LibreOffice is not run under the sanitizers"
_CLEAN = ("LD_PRELOAD", "ASAN_OPTIONS", "UBSAN_OPTIONS", "PYTHONMALLOC")


def convert(*paths, to="pdf", folder=None, timeout=240):
    """Converts the files at `paths` to `to` in `folder` (the first file's
    by default), in one run, and returns the paths of the results."""
    folder = folder or os.path.dirname(os.path.abspath(paths[0]))
    env = {k: v for k, v in os.environ.items() if k not in _CLEAN}
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run([OFFICE, "-env:UserInstallation=file://" + profile, "--headless", "--convert-to", to,
                        "--outdir", folder] + list(paths), check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=timeout, env=env)
    out = [os.path.join(folder, os.path.splitext(os.path.basename(p))[0] + "." + to.split(":")[0]) for p in paths]
    for path, made in zip(paths, out):
        if not os.path.exists(made):
            raise AssertionError("LibreOffice wrote no %s for %s" % (to, path))
    return out


def words_of(data, suffix=".pptx"):
    """The sorted words (letters and digits) of each page of the PDF that
    LibreOffice makes of a file's bytes."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "document" + suffix)
        with open(source, "wb") as out:
            out.write(data)
        pdf, = convert(source)
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, check=True, timeout=60).stdout.decode()
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [sorted(re.findall(r"\w+", page)) for page in pages]


def convert_decks(makers, folder, velmora_pdf=False):
    """Saves the deck each maker of `makers` (name: function) builds as
    `name`.pptx in `folder` (and as `name`-velmora.pdf by velmora when asked),
    then has LibreOffice convert them all to PDF in one run."""
    from velmora.dudeze import export
    paths = []
    for name, make in makers.items():
        deck = make()
        path = os.path.join(folder, name + ".pptx")
        deck.save(path, export.SaveFormat.PPTX)
        if velmora_pdf:
            deck.save(os.path.join(folder, name + "-velmora.pdf"), export.SaveFormat.PDF)
        del deck
        paths.append(path)
    return convert(*paths, folder=folder)
