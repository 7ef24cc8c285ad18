"""Mutations of ODP packages and flat ODP documents, and a child that opens
each mutated deck, saves it as ODP and PPTX, draws its slides and reads the
ODP and PPTX saves back (test_odp_mutations.py runs it):

    odp_mutate.py --decks FOLDER --cases FILE --log FILE

FOLDER holds the decks (name.odp, name.fodp); FILE is a JSON list of
[deck, mutations] pairs (see `apply`), the mutations made in turn. Before each case the case is written to
the log, so that a crash or a hang leaves it there. The script prints one
JSON line: the cases run, those refused as damaged and the faults found (an error that is not the
library's own, a save that does not read back, a file read from outside the
package).
"""
import argparse
import base64
import io
import json
import os
import random
import re
import struct
import sys
import zipfile
import zlib

MANIFEST = "META-INF/manifest.xml"
FLAT = "flat"
PARTS = ("content.xml", "styles.xml", "meta.xml", "settings.xml", MANIFEST)

# Attribute values a reader has to meet without failing.
VALUES = ("", "-1", "0", "NaN", "nancm", "inf", "-infcm", "1e308cm", "-99999999999cm", "99999999999999999999999",
          "12", "3.5", "bogus", "#zzzzzz", "#12", "100%", "-50%", "1e400%", "0cm 0cm", "\u202e\u0000"[:1],
          "a" * 4000, "9" * 400, "../../../etc/passwd", "/etc/passwd", "Pictures\\..\\..\\x.png", "x&#30;y",
          "x&#31;y&#8;z", "M0 0 L", "m 1e308 1e308 l -1e308 -1e308z", "0 0 -5 -5", "-2147483648", "4294967297",
          "true", "rotate(NaN) translate(1e308cm 0)", "\u00a0", "&lt;&gt;&amp;", "\ufffd" * 3)
# Attributes naming other objects: a dangling name for each.
NAMING = ("style-name", "parent-style-name", "text-style-name", "master-page-name", "presentation-page-layout-name",
          "page-layout-name", "layer", "start-shape", "end-shape", "list-style-name", "next-style-name",
          "fill-gradient-name", "fill-hatch-name", "fill-image-name", "stroke-dash", "marker-start", "marker-end",
          "opacity-name", "data-style-name", "id", "targetElement", "use-header-name", "use-footer-name",
          "use-date-time-name", "template-name", "pages")
# Elements cut out, repeated or nested deep.
ELEMENTS = ("draw:page", "draw:frame", "draw:custom-shape", "draw:g", "draw:image", "draw:text-box", "text:p",
            "text:span", "text:list", "text:list-item", "style:style", "style:master-page", "style:page-layout",
            "draw:layer-set", "draw:layer", "table:table", "table:table-row", "table:table-cell", "anim:par",
            "anim:seq", "draw:enhanced-geometry", "draw:equation", "office:binary-data", "presentation:notes",
            "style:graphic-properties", "style:text-properties", "text:list-style", "office:automatic-styles",
            "office:master-styles", "office:styles", "manifest:file-entry", "config:config-item", "dr3d:scene",
            "draw:plugin", "draw:object", "office:meta", "presentation:show", "presentation:settings")
# Wrappers a nesting repeats: (start, end).
WRAPPERS = (("<draw:g>", "</draw:g>"), ("<text:span>", "</text:span>"),
            ("<text:list><text:list-item>", "</text:list-item></text:list>"), ("<anim:par>", "</anim:par>"))
HREFS = ("../../../etc/passwd", "/etc/passwd", "..\\..\\secret.png", "Pictures/../../x.png", "C:\\x.png",
         "file:///etc/passwd", "Pictures/\x1e\x1f.png", "Pictures//", "", "./", "Object 1/../../..",
         "http://127.0.0.1:9/x.png", "Pictures/missing.png", "%2e%2e/%2e%2e/etc/passwd",
         "../outside.png", "$OUTSIDE", "file://$OUTSIDE")
ENTRY_NAMES = ("../evil.png", "/abs.png", "Pictures\\back.png", "Pictures/\x1e\x1f.png", "Pictures/a/../../up.png",
               "Pictures/", "content.xml", MANIFEST, "Pictures/" + "n" * 300 + ".png")


def png(width, height, data=None):
    """A one-bit PNG claiming width x height (of the given image data)."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    data = zlib.compress(b"\0" * 64) if data is None else data
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0))
            + chunk(b"IDAT", data) + chunk(b"IEND", b""))


# Picture bytes a reader has to meet.
PICTURES = {
    "huge-png": png(60000, 60000),
    "wide-png": png(2 ** 31 - 1, 1),
    "zero-png": png(0, 0),
    "garbage": bytes(range(256)) * 4,
    "separators": b"\x1e\x1f" * 200,
    "empty": b"",
    "svg-loop": b'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">'
                b'<use id="a" xlink:href="#a"/></svg>',
    "truncated-png": png(16, 16)[:40],
}


# What the picture outside the package holds: no save may hold it.
OUTSIDE_MARK = b"velmora: outside the package"


def outside_picture():
    text = b"Comment\0" + OUTSIDE_MARK
    chunk = struct.pack(">I", len(text)) + b"tEXt" + text + struct.pack(">I", zlib.crc32(b"tEXt" + text))
    return png(4, 4)[:-12] + chunk + png(4, 4)[-12:]


def spans(text, name):
    """(start, end) of each element `name` (a prefixed name) in the XML text."""
    out = []
    opening = re.compile(r"<%s(?=[\s/>])" % re.escape(name))
    tag = re.compile(r"<(/?)%s(?=[\s/>])[^>]*?(/?)>" % re.escape(name))
    for m in opening.finditer(text):
        close = text.find(">", m.start())
        if close < 0:
            break
        if text[close - 1] == "/":
            out.append((m.start(), close + 1))
            continue
        depth = 1
        for t in tag.finditer(text, close + 1):
            if t.group(2):
                continue
            depth += -1 if t.group(1) else 1
            if depth == 0:
                out.append((m.start(), t.end()))
                break
    return out


def attributes(text, local):
    """The value spans (start, end) of every attribute of local name `local` (any prefix)."""
    return [m.span(1) for m in re.finditer(r'\s[\w.-]+:%s="([^"]*)"' % re.escape(local), text)]


def pick(items, n):
    return items[n % len(items)] if items else None


def edit_xml(text, mutation):
    """The XML text with `mutation` made (it is left alone where it names nothing the text holds)."""
    kind = mutation["kind"]
    n = mutation.get("n", 0)
    if kind in ("value", "name"):
        at = pick(attributes(text, mutation["attr"]), n)
        return text if at is None else text[:at[0]] + mutation["value"] + text[at[1]:]
    if kind == "cut":
        return text[:int(len(text) * mutation["fraction"])]
    at = pick(spans(text, mutation.get("element", "")), n)
    if at is None:
        return text
    start, end = at
    element = text[start:end]
    if kind == "drop":
        return text[:start] + text[end:]
    if kind == "double":
        return text[:start] + element * mutation.get("times", 2) + text[end:]
    if kind == "nest":
        opening, closing = mutation["wrapper"]
        depth = mutation["depth"]
        return text[:start] + opening * depth + element + closing * depth + text[end:]
    if kind == "content":
        head = text.find(">", start) + 1
        if element.endswith("/>"):
            return text
        tail = element.rfind("</")
        return text[:head] + mutation["value"] + text[start + tail:]
    if kind == "self-parent":
        found = re.search(r'style:name="([^"]*)"', element)
        if not found:
            return text
        cleaned = re.sub(r'\sstyle:parent-style-name="[^"]*"', "", element, count=1)
        head = cleaned.find(" ")
        made = cleaned[:head] + ' style:parent-style-name="%s"' % found.group(1) + cleaned[head:]
        return text[:start] + made + text[end:]
    raise ValueError("no such mutation: %s" % kind)


_ZEROS = {}


def zeros_entry(size):
    """Raw deflate data of `size` zero bytes (a multiple of 1 MiB): one flushed block repeated."""
    if size not in _ZEROS:
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        block = packer.compress(b"\0" * (1 << 20)) + packer.flush(zlib.Z_FULL_FLUSH)
        _ZEROS[size] = block * (size >> 20) + zlib.compressobj(9, zlib.DEFLATED, -15).flush()
    return _ZEROS[size]


def bomb_zip(files, name, size, declared=None):
    """A zip of `files` (name: bytes) and an entry `name` of `size` zero bytes deflated, declaring `declared`
    bytes (`size` by default)."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as package:
        for path, data in files.items():
            package.writestr(zipfile.ZipInfo(path) if path == "mimetype" else path, data,
                             zipfile.ZIP_STORED if path == "mimetype" else zipfile.ZIP_DEFLATED)
    raw = zeros_entry(size)
    info = zipfile.ZipInfo(name)
    info.compress_type = zipfile.ZIP_DEFLATED
    data = out.getvalue()
    # Appended by hand: zipfile would inflate nothing, but writes the sizes it is told.
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        infos = z.infolist()
    end = data.rfind(b"PK\x05\x06")
    directory_at = struct.unpack("<I", data[end + 16:end + 20])[0]
    body, directory = data[:directory_at], data[directory_at:end]
    encoded = name.encode("utf-8")
    crc = _zeros_crc(size)
    declared = size if declared is None else declared
    local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0x800, 8, 0, 0, crc, len(raw), declared, len(encoded), 0)
    offset = len(body)
    body += local + encoded + raw
    central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0x800, 8, 0, 0, crc, len(raw), declared,
                          len(encoded), 0, 0, 0, 0, 0, offset) + encoded
    directory += central
    tail = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(infos) + 1, len(infos) + 1, len(directory), len(body), 0)
    return body + directory + tail


_CRC = {}


def _zeros_crc(size):
    if size not in _CRC:
        crc, block = 0, b"\0" * (1 << 20)
        for _ in range(size >> 20):
            crc = zlib.crc32(block, crc)
        _CRC[size] = crc & 0xFFFFFFFF
    return _CRC[size]


def package_files(data):
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        return {info.filename: z.read(info) for info in z.infolist()}


def zipped(files):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as package:
        for path, data in files.items():
            package.writestr(zipfile.ZipInfo(path) if path == "mimetype" else path, data,
                             zipfile.ZIP_STORED if path == "mimetype" else zipfile.ZIP_DEFLATED)
    return out.getvalue()


def apply(data, flat, mutation):
    """The bytes of the deck `data` (an ODP package, or a flat document when `flat`) with `mutation` made: a
    dict of "kind" and its arguments, made in "part" (content.xml, styles.xml, meta.xml, settings.xml, the
    manifest; "flat" for a flat document).
    XML kinds: "value" (the n-th attribute of local name "attr" set to "value"), "name" (the same for a
    naming attribute), "cut" (the text cut at "fraction"), "drop" and "double" (the n-th "element" removed,
    repeated "times"), "nest" (it wrapped "depth" times in "wrapper"), "content" (its content set to
    "value"), "self-parent" (the n-th style:style made its own parent).
    Package kinds: "picture" (each picture file's bytes set to PICTURES["picture"]), "entry" (a file "entry"
    added, and named by the n-th xlink:href), "bomb" (an entry of "size" zero bytes, named by the n-th
    xlink:href), "href" (the n-th xlink:href set to "value", also in the manifest)."""
    kind = mutation["kind"]
    if flat:
        text = data.decode("utf-8", "surrogateescape")
        if kind == "picture":
            made = base64.b64encode(PICTURES[mutation["picture"]]).decode("ascii")
            for start, end in reversed(spans(text, "office:binary-data")):
                head = text.find(">", start) + 1
                text = text[:head] + made + text[end - len("</office:binary-data>"):]
            return text.encode("utf-8", "surrogateescape")
        if kind == "href":
            kind, mutation = "value", dict(mutation, kind="value", attr="href")
        return edit_xml(text, dict(mutation, kind=kind)).encode("utf-8", "surrogateescape")
    files = package_files(data)
    if kind == "picture":
        for path in files:
            if path.startswith(("Pictures/", "Media/")) or path.startswith("Thumbnails/"):
                files[path] = PICTURES[mutation["picture"]]
        return zipped(files)
    if kind in ("entry", "bomb", "href"):
        name = mutation.get("entry") or mutation.get("value") or "Pictures/bomb.png"
        text = files["content.xml"].decode("utf-8", "surrogateescape")
        at = pick(attributes(text, "href"), mutation.get("n", 0))
        if at is not None:
            text = text[:at[0]] + name.replace("&", "&amp;").replace('"', "&quot;") + text[at[1]:]
        files["content.xml"] = text.encode("utf-8", "surrogateescape")
        manifest = files[MANIFEST].decode("utf-8", "surrogateescape")
        listed = pick(attributes(manifest, "full-path"), mutation.get("n", 0) + 1)
        if listed is not None and kind == "href":
            manifest = manifest[:listed[0]] + name.replace("&", "&amp;") + manifest[listed[1]:]
        files[MANIFEST] = manifest.encode("utf-8", "surrogateescape")
        if kind == "bomb":
            return bomb_zip(files, name, mutation["size"], mutation.get("declared"))
        if kind == "entry":
            files[name] = png(4, 4)
        return zipped(files)
    part = mutation["part"]
    if part in files:
        text = files[part].decode("utf-8", "surrogateescape")
        files[part] = edit_xml(text, mutation).encode("utf-8", "surrogateescape")
    return zipped(files)


def draw(rng, flat):
    """A random mutation of a deck (a flat document when `flat`)."""
    part = FLAT if flat else rng.choice(PARTS[:2] * 3 + PARTS[2:])
    n = rng.randrange(400)
    kind = rng.choice(("value", "value", "value", "name", "name", "cut", "drop", "drop", "double", "nest",
                       "content", "self-parent", "picture", "href", "entry", "bomb"))
    if kind == "value":
        attr = rng.choice(("width", "height", "x", "y", "transform", "viewBox", "d", "font-size", "stroke-width",
                           "fill-color", "opacity", "rotation", "angle", "margin-left", "start-indent", "level",
                           "name", "display-name", "family", "version", "mimetype", "media-type", "full-path",
                           "enhanced-path", "modifiers", "formula", "dur", "begin", "repeatCount", "column-width",
                           "number-columns-spanned", "number-rows-spanned", "start-value", "value", "type",
                           "shadow-offset-x", "gradient-step-count", "border", "cx", "distance", "text-indent",
                           "line-height", "bullet-char", "bullet-relative-size", "min-label-width", "zoom-type",
                           "protect", "z-index", "sound", "href"))
        return {"kind": kind, "part": part, "attr": attr, "n": n, "value": rng.choice(VALUES)}
    if kind == "name":
        value = rng.choice(("missing", "", "\u00e9\u00e9", "x" * 3000, "a b", "-", "Default", "0", "..", "/"))
        return {"kind": kind, "part": part, "attr": rng.choice(NAMING), "n": n, "value": value}
    if kind == "cut":
        return {"kind": kind, "part": part, "fraction": round(rng.random(), 3)}
    if kind in ("drop", "double", "content"):
        made = {"kind": kind, "part": part, "element": rng.choice(ELEMENTS), "n": n}
        if kind == "double":
            made["times"] = rng.choice((2, 3, 50))
        if kind == "content":
            made["value"] = rng.choice(("", "x", "@@@@", "A" * 3, "<text:p/>", "AAAA" * 2000, "&#xFFFD;"))
        return made
    if kind == "nest":
        return {"kind": kind, "part": part, "element": rng.choice(ELEMENTS), "n": n,
                "wrapper": list(rng.choice(WRAPPERS)), "depth": rng.choice((20, 120, 250, 3000))}
    if kind == "self-parent":
        return {"kind": kind, "part": part, "element": "style:style", "n": n}
    if kind == "picture":
        return {"kind": kind, "picture": rng.choice(sorted(PICTURES))}
    if kind == "href":
        return {"kind": kind, "part": part, "n": n, "value": rng.choice(HREFS)}
    if kind == "entry":
        return {"kind": "href" if flat else kind, "part": part, "n": n, "entry": rng.choice(ENTRY_NAMES),
                "value": rng.choice(HREFS)}
    return {"kind": "href" if flat else kind, "part": part, "n": n, "size": 200 << 20,
            "declared": rng.choice((None, 1000)), "entry": "Pictures/bomb.png", "value": "Pictures/bomb.png"}


def cases(decks, seed, count):
    """`count` [deck, mutations] pairs drawn with `seed`, each from a generator of its own: one mutation
    mostly, up to three."""
    out = []
    names = sorted(decks)
    for index in range(count):
        rng = random.Random("%d:%d" % (seed, index))
        name = rng.choice(names)
        made = [draw(rng, name.endswith(".fodp")) for _ in range(rng.choice((1, 1, 2, 3)))]
        # A bomb is the last: the package is not read again after it.
        bombs = [m for m in made if m["kind"] == "bomb"]
        out.append([name, [m for m in made if m["kind"] != "bomb"] + bombs[:1]])
    return out


# Errors of the library's own, naming the damage: what a damaged deck may raise.
CLEAR = re.compile(r"^Proxy error\((Velmora\.Dudeze\.PptxCorruptFileException|Velmora\.Dudeze\.PptxReadException"
                   r"|Velmora\.Dudeze\.PptxUnsupportedFormatException|System\.IO\.InvalidDataException)\)")


def clear(error):
    return isinstance(error, Exception) and not isinstance(error, SystemError) and bool(CLEAR.match(str(error)))


def run(folder, todo, log):
    from velmora import dudeze
    from velmora.dudeze import export
    from velmora import mirotal
    decks = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            decks[name] = f.read()
    root = os.path.dirname(os.path.abspath(folder))
    secret, work = os.path.join(root, "outside.png"), os.path.join(root, "work")
    os.makedirs(work, exist_ok=True)
    faults, refused = [], []

    def saved(deck, form):
        out = io.BytesIO()
        deck.save(out, getattr(export.SaveFormat, form))
        return out.getvalue()

    def outside(data):
        # The picture beside the decks' folder, which no package names, was read in.
        return OUTSIDE_MARK in data

    for number, (name, mutation) in enumerate(todo):
        case = "case %d: %s %s" % (number, name, json.dumps(mutation))
        log.write(case)
        data = decks[name]
        for made in json.loads(json.dumps(mutation).replace("$OUTSIDE", secret)):
            data = apply(data, name.endswith(".fodp"), made)
        stage = "open"
        # Half the decks are opened from a file beside the outside picture.
        path = os.path.join(work, "mutated" + os.path.splitext(name)[1])
        with open(path, "wb") as f:
            f.write(data)
        try:
            with dudeze.Presentation(path if number % 2 else io.BytesIO(data)) as deck:
                stage = "save as ODP"
                odp = saved(deck, "ODP")
                stage = "save as PPTX"
                pptx = saved(deck, "PPTX")
                stage = "thumbnail"
                for slide in deck.dudeze:
                    slide.get_thumbnail(0.1, 0.1).save(io.BytesIO(), mirotal.imaging.ImageFormat.png)
                del deck
        except Exception as error:
            if not clear(error) or stage != "open":
                faults.append("%s: %s: %s: %s" % (case, stage, type(error).__name__, str(error)[:300]))
            else:
                refused.append("%s: %s" % (case, str(error)[:200]))
            continue
        for form, again in (("ODP", odp), ("PPTX", pptx)):
            if outside(again):
                faults.append("%s: the %s save holds a file from outside the package" % (case, form))
            try:
                with dudeze.Presentation(io.BytesIO(again)) as deck:
                    saved(deck, form)
                    del deck
            except Exception as error:
                faults.append("%s: the %s save does not read back: %s: %s"
                              % (case, form, type(error).__name__, str(error)[:300]))
    return faults, refused


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--decks", required=True)
    parser.add_argument("--cases", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--limit", type=int, default=0, help="bytes the address space may grow by")
    args = parser.parse_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from fuzz_walk import _Log
    import velmora.dudeze  # noqa: F401 (loaded before the limit is set)
    if args.limit:
        import resource
        with open("/proc/self/status") as status:
            size = next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmSize:"))
        resource.setrlimit(resource.RLIMIT_AS, (size + args.limit, resource.RLIM_INFINITY))
    with open(args.cases, encoding="utf-8") as f:
        todo = json.load(f)
    faults, refused = run(args.decks, todo, _Log(args.log))
    print(json.dumps({"cases": len(todo), "faults": faults, "refused": refused}))


if __name__ == "__main__":
    main()
