"""What a re-save kept of a package: each part of the original and of the
re-save read as a multiset of entries (an element by its namespace-qualified
name; each attribute with its value, and each run of text, under its
element's name), compared part by part, and what was lost or invented
reported as a readable diff.

Parts are paired by walking both packages' relationships from the package
root, so that a part the writer renamed (slide2.xml for slide5.xml, image1.png
for image7.png) is still compared with the part it was; relationship ids are
read through their relationships, so an r:embed holding rId3 in one package
and rId7 in the other compares equal when both reach the same part.
Content types are compared part by part, however the package declares them
(Default or Override). A colour's hexadecimal digits compare in either case
(the schema's hexBinary: "ff8000" and "FF8000" are one value)."""
import collections
import fnmatch
import functools
import io
import posixpath
import re
import xml.etree.ElementTree as ET
import zipfile

R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
RELS = "http://schemas.openxmlformats.org/package/2006/relationships"
TYPES = "http://schemas.openxmlformats.org/package/2006/content-types"
MC = "http://schemas.openxmlformats.org/markup-compatibility/2006"
CONTENT_TYPES = "[Content_Types].xml"

# Conventional prefixes, for the report only.
PREFIXES = {
    "http://schemas.openxmlformats.org/drawingml/2006/main": "a",
    "http://schemas.openxmlformats.org/presentationml/2006/main": "p",
    R: "r",
    "http://schemas.openxmlformats.org/drawingml/2006/chart": "c",
    "http://schemas.openxmlformats.org/drawingml/2006/picture": "pic",
    MC: "mc",
    "http://schemas.microsoft.com/office/drawing/2010/main": "a14",
    "http://schemas.microsoft.com/office/drawing/2016/SVG/main": "asvg",
    "http://schemas.microsoft.com/office/drawing/2014/main": "a16",
    "http://schemas.microsoft.com/office/powerpoint/2010/main": "p14",
    "http://schemas.microsoft.com/office/powerpoint/2012/main": "p15",
    "http://schemas.microsoft.com/office/powerpoint/2015/09/main": "p159",
    "http://schemas.microsoft.com/office/powerpoint/2016/slidezoom": "pslz",
    "http://schemas.microsoft.com/office/powerpoint/2016/sectionzoom": "psez",
    "http://schemas.microsoft.com/office/powerpoint/2016/6/main": "p166",
    "http://schemas.openxmlformats.org/package/2006/metadata/core-properties": "cp",
    "http://purl.org/dc/elements/1.1/": "dc",
    "http://purl.org/dc/terms/": "dcterms",
    "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties": "ep",
    "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes": "vt",
    "http://www.w3.org/2001/XMLSchema-instance": "xsi",
    "http://www.w3.org/XML/1998/namespace": "xml",
    RELS: "rel",
    TYPES: "ct",
}


def short(name):
    """A Clark name ({uri}local) as prefix:local."""
    if name.startswith("{"):
        uri, local = name[1:].split("}", 1)
        return "%s:%s" % (PREFIXES.get(uri, "{%s}" % uri), local)
    return name


_short = functools.lru_cache(maxsize=None)(short)


def _clark(name):
    """A prefixed name of a report or an exception (a:ext, @r:id) as Clark."""
    if ":" in name and not name.startswith("{"):
        prefix, local = name.split(":", 1)
        for uri, known in PREFIXES.items():
            if known == prefix:
                return "{%s}%s" % (uri, local)
    return name


def parts_of(data):
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        return {name: z.read(name) for name in z.namelist() if not name.endswith("/")}


def _rels_name(part):
    folder, base = posixpath.split(part)
    return posixpath.join(folder, "_rels", base + ".rels")


def _resolve(source, target):
    if target.startswith("/"):
        return target[1:]
    return posixpath.normpath(posixpath.join(posixpath.dirname(source), target)).lstrip("/")


class Package:
    """One package's parts, relationships and content types."""

    def __init__(self, data):
        self.parts = parts_of(data)
        self._rels = {}
        self._defaults, self._overrides = {}, {}
        if CONTENT_TYPES in self.parts:
            root = ET.fromstring(self.parts[CONTENT_TYPES])
            for item in root:
                if item.tag == "{%s}Default" % TYPES:
                    self._defaults[item.get("Extension", "").lower()] = item.get("ContentType")
                elif item.tag == "{%s}Override" % TYPES:
                    self._overrides[item.get("PartName", "").lstrip("/").lower()] = item.get("ContentType")

    def content_type(self, part):
        if part.lower() in self._overrides:
            return self._overrides[part.lower()]
        return self._defaults.get(posixpath.splitext(part)[1][1:].lower())

    def relationships(self, part):
        """{id: (type, resolved target or external URL, external)} of `part` ("" the package)."""
        if part not in self._rels:
            name = "_rels/.rels" if part == "" else _rels_name(part)
            found = {}
            if name in self.parts:
                for rel in ET.fromstring(self.parts[name]):
                    external = rel.get("TargetMode") == "External"
                    target = rel.get("Target", "")
                    found[rel.get("Id")] = (rel.get("Type"), target if external else _resolve(part or "/", target),
                                            external)
            self._rels[part] = found
        return self._rels[part]

    def referrers(self, part):
        """The parts that relate `part`."""
        found = []
        for name in self.parts:
            if name.endswith(".rels"):
                source = name.replace("_rels/", "")[:-len(".rels")]
                if any(target == part for _, target, external in self.relationships(source).values() if not external):
                    found.append(source)
        return found

    def referenced_ids(self, part):
        """The relationship ids `part` refers to (attributes of the r namespace), in document order."""
        order = []
        if part.endswith(".xml") and part in self.parts:
            try:
                root = ET.fromstring(self.parts[part])
            except ET.ParseError:
                return order
            for element in root.iter():
                for key, value in element.attrib.items():
                    if key.startswith("{%s}" % R) and value not in order:
                        order.append(value)
        return order


def _natural(text):
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", text or "")]


def pair_parts(original, resaved, part_names=None):
    """Pairs the re-save's parts with the original's: a dict re-save name ->
    original name, and per part a dict re-save relationship id -> original id.
    `part_names` pairs given by the caller (re-save name -> original name)."""
    names = dict(part_names or {})
    back = {v: k for k, v in names.items()}
    ids = collections.defaultdict(dict)
    queue = [("", "")]
    seen = set()
    while queue:
        mine, theirs = queue.pop(0)
        if (mine, theirs) in seen:
            continue
        seen.add((mine, theirs))
        old, new = original.relationships(theirs), resaved.relationships(mine)

        def ordered(package, part, rels):
            refs = package.referenced_ids(part)
            return sorted(rels, key=lambda rid: (rels[rid][0], refs.index(rid) if rid in refs else len(refs),
                                                 _natural(rid)))

        by_type = collections.defaultdict(lambda: ([], []))
        for rid in ordered(original, theirs, old):
            by_type[old[rid][0]][0].append(rid)
        for rid in ordered(resaved, mine, new):
            by_type[new[rid][0]][1].append(rid)
        for kind, (old_ids, new_ids) in by_type.items():
            rest = list(old_ids)
            for new_id in new_ids:
                _, target, external = new[new_id]
                free = [o for o in rest if old[o][2] == external and (external or old[o][1] not in back)]
                if not external and target in names:
                    match = next((o for o in rest if old[o][1] == names[target]), None)
                else:
                    match = next((o for o in free if old[o][1] == target), free[0] if free else None)
                if match is None:
                    continue
                rest.remove(match)
                ids[mine][new_id] = match
                if not external and target not in names:
                    names[target] = old[match][1]
                    back[old[match][1]] = target
                    queue.append((target, old[match][1]))
    # parts no relationship reaches pair by name
    for name in resaved.parts:
        if name not in names and name in original.parts and name not in back:
            names[name] = name
    return names, ids


class Diff:
    """Per part (original name), what the re-save lost and what it invented:
    Counters of entries."""

    def __init__(self):
        self.lost = collections.defaultdict(collections.Counter)
        self.invented = collections.defaultdict(collections.Counter)
        self.where = {}  # entry -> a path where it stood, for the report

    def __bool__(self):
        return any(self.lost.values()) or any(self.invented.values())

    def report(self, invented=True, limit=40):
        lines = []
        for kind, table in (("lost", self.lost), ("invented", self.invented)):
            if kind == "invented" and not invented:
                continue
            for part in sorted(table):
                for entry, count in sorted(table[part].items()):
                    if len(lines) >= limit:
                        lines.append("...")
                        return "\n".join(lines)
                    where = self.where.get((part, entry), "")
                    lines.append("%-8s %s: %s%s%s" % (kind, part, _show(entry), " x%d" % count if count > 1 else "",
                                                      "   (at %s)" % where if where else ""))
        return "\n".join(lines)


_WHOLE = {"(part)": "the whole part", "(bytes)": "its bytes (the re-save holds others)",
          "(well-formed XML)": "well-formed XML"}


def _show(entry):
    if entry[0] in _WHOLE:
        return _WHOLE[entry[0]]
    if entry[0] == "(name)":
        return "its part name (now %s)" % entry[1]
    if entry[0] == "(content type)":
        return "its content type %s (now %s)" % entry[1:]
    if len(entry) == 1:
        return "<%s>" % short(entry[0])
    element, key, value = entry
    if key == "#text":
        return "<%s> text %r" % (short(element), value)
    return "<%s %s=%r>" % (short(element), short(key), value)


_A = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
_HEX_COLOURS = {(_A + "srgbClr", "val"), (_A + "sysClr", "lastClr")}
# Relationship ids of the part that relates the part they stand in: a
# diagram's data names its drawing by the slide's relationship.
_RELATING_IDS = {("{http://schemas.microsoft.com/office/drawing/2008/diagram}dataModelExt", "relId")}


def short_type(kind):
    """A relationship type by its last segment ("slideLayout")."""
    return (kind or "").rstrip("/").rsplit("/", 1)[-1]


def _entries(package, part, names_back, where, ids=False):
    """The multiset of `part`'s entries; a relationship id given as the part
    it reaches, named as the original names it (through `names_back`); with
    `ids`, each relationship's id too."""
    data = package.parts[part]
    found = collections.Counter()
    rels = package.relationships(part)
    if part.endswith(".rels"):
        for rel in ET.fromstring(data):
            target = rel.get("Target", "")
            if rel.get("TargetMode") != "External":
                source = part.replace("_rels/", "")[:-len(".rels")]
                target = names_back(_resolve(source or "/", target))
            found[("rel:Relationship", "@Type", rel.get("Type"))] += 1
            found[("rel:Relationship", "@Target", target)] += 1
            if ids:
                found[("rel:Relationship", "@Id", "%s: %s -> %s" % (rel.get("Id"), short_type(rel.get("Type")), target))] += 1
            if rel.get("TargetMode"):
                found[("rel:Relationship", "@TargetMode", rel.get("TargetMode"))] += 1
        return found
    scopes = [{}]
    pending = {}
    paths = [""]  # each open element's path, for the report
    for event, item in ET.iterparse(io.BytesIO(data), events=("start-ns", "start", "end")):
        if event == "start-ns":
            pending[item[0]] = item[1]
            continue
        if event == "end":
            path = paths.pop()
            scopes.pop()
            text = (item.text or "").strip()
            if text:
                entry = (item.tag, "#text", text)
                found[entry] += 1
                where.setdefault(entry, path)
            continue
        scope = scopes[-1]
        if pending:
            scope = dict(scope)
            scope.update(pending)
            pending = {}
        scopes.append(scope)
        path = paths[-1] + "/" + _short(item.tag) if len(paths) > 1 else _short(item.tag)
        paths.append(path)
        entry = (item.tag,)
        found[entry] += 1
        where.setdefault(entry, path)
        for key, value in item.attrib.items():
            if key.startswith("{%s}" % R) and value in rels:
                kind, target, external = rels[value]
                value = "-> " + (target if external else names_back(target))
            elif (item.tag, key) in _RELATING_IDS and any(value in package.relationships(source)
                                                            for source in package.referrers(part)):
                kind, target, external = next(package.relationships(source)[value] for source in package.referrers(part)
                                              if value in package.relationships(source))
                value = "-> " + (target if external else names_back(target))
            elif (item.tag, key) in _HEX_COLOURS:
                value = value.upper()
            elif key in ("{%s}Ignorable" % MC, "{%s}MustUnderstand" % MC) or (
                    item.tag == "{%s}Choice" % MC and key == "Requires"):
                value = " ".join(sorted(scope.get(p, p) for p in value.split()))
            entry = (item.tag, key, value)
            found[entry] += 1
            where.setdefault(entry, path)
    return found


def compare(original_data, resaved_data, excepted=(), part_names=None, only=None, names=True):
    """The Diff of a re-save against its original. `excepted`: what a test
    changed, as (part pattern, entry pattern) pairs: the part a glob of the
    original's part names, the entry "a:ext" (an element), "a:ext@uri" (an
    attribute, any value), "a:ext@uri=value", "a:t#text" or "*" (anything);
    a pair also excepts the entries under an element it names.
    With `names` (unless cleared), a part's name ("(name)") and each
    relationship's id, type and target ("rel:Relationship@Id") are entries too.
    `part_names`: re-save part name -> original part name, for renamings the
    walk cannot see. `only`: pairs of the same form, the entries to compare
    (all when None)."""
    original, resaved = Package(original_data), Package(resaved_data)
    named = names
    names, ids = pair_parts(original, resaved, part_names)
    back = {v: k for k, v in names.items()}
    diff = Diff()

    def unchanged(name):
        return name

    def to_original(name):
        return names.get(name, name)

    rules = [(part, _rule(entry)) for part, entry in excepted]
    watched = None if only is None else [(part, _rule(entry)) for part, entry in only]

    def matches(table, part, entry, path):
        return any(fnmatch.fnmatch(part, pattern) and rule(entry, path) for pattern, rule in table)

    def allowed(part, entry, path):
        return matches(rules, part, entry, path) or (watched is not None and not matches(watched, part, entry, path))

    for part in sorted(original.parts):
        if part == CONTENT_TYPES:
            continue
        mine = back.get(part, part if part not in names.values() else None)
        if part.endswith(".rels"):
            source = part.replace("_rels/", "")[:-len(".rels")]
            source_mine = back.get(source, source) if source else ""
            mine = "_rels/.rels" if not source else _rels_name(source_mine)
        if mine is None or mine not in resaved.parts:
            if not allowed(part, ("(part)",), ""):
                diff.lost[part][("(part)",)] += 1
            continue
        if named and mine != part and not part.endswith(".rels") and not allowed(part, ("(name)",), ""):
            diff.lost[part][("(name)", mine)] += 1
        old_type, new_type = original.content_type(part), resaved.content_type(mine)
        if not part.endswith(".rels") and old_type != new_type and not allowed(part, ("(content type)",), ""):
            diff.lost[part][("(content type)", old_type, new_type)] += 1
        if not _is_xml(part, original):
            if original.parts[part] != resaved.parts[mine] and not allowed(part, ("(bytes)",), ""):
                diff.lost[part][("(bytes)",)] += 1
            continue
        where_old, where_new = {}, {}
        try:
            old = _entries(original, part, unchanged, where_old, named)
            new = _entries(resaved, mine, to_original, where_new, named)
        except ET.ParseError:
            diff.lost[part][("(well-formed XML)",)] += 1
            continue
        for entry, count in (old - new).items():
            if not allowed(part, entry, where_old.get(entry, "")):
                diff.lost[part][entry] = count
                diff.where[(part, entry)] = where_old.get(entry, "")
        for entry, count in (new - old).items():
            if not allowed(part, entry, where_new.get(entry, "")):
                diff.invented[part][entry] = count
                diff.where[(part, entry)] = where_new.get(entry, "")
    for part in sorted(resaved.parts):
        if part == CONTENT_TYPES or part.endswith(".rels"):
            continue
        if to_original(part) not in original.parts and not allowed(part, ("(part)",), ""):
            diff.invented[part][("(part)",)] += 1
    return diff


def _is_xml(part, package):
    kind = package.content_type(part) or ""
    return part.endswith((".xml", ".rels", ".vml")) or kind.endswith("xml")


def _rule(text):
    """A predicate over (entry, path) for an exception's entry pattern."""
    if text == "*":
        return lambda entry, path: True
    value = None
    if "=" in text:
        text, value = text.split("=", 1)
    key = None
    if "#" in text:
        text, key = text.split("#", 1)
        key = "#" + key
    elif "@" in text:
        text, key = text.split("@", 1)
        key = _clark(key)
    element = _clark(text)

    def rule(entry, path):
        if entry[0] == element or entry[0].startswith("(") and text == entry[0]:
            if key is None:
                return True
            return len(entry) == 3 and entry[1] == key and (value is None or entry[2] == value)
        # under an excepted element
        return key is None and ("/%s/" % short(element)) in "/%s" % path and not path.endswith("/" + short(element))
    return rule


def assert_kept(test, original, resaved, excepted=(), invented=False, part_names=None, only=None, names=True):
    """Fails `test` when the re-save lost an entry of the original (or, with
    `invented`, added one; with `names`, unless cleared, a part's name or a
    relationship's id), listing each."""
    diff = compare(original, resaved, excepted, part_names, only, names)
    bad = any(diff.lost.values()) or (invented and any(diff.invented.values()))
    if bad:
        test.fail("the re-save does not keep the original whole:\n" + diff.report(invented=invented))
