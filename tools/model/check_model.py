#!/usr/bin/env python3
"""Checks the hand-written stand-in code against its model's rules and
prints each place that breaks one (exit 1 when any does):

- a property is named by its generated key (prop::FillType), never by a
  string literal, and one that has a typed field of its own name
  (field::FillType) is read and written through it (model::get/set;
  tools/model/typed_fields.py rewrites them);
- the model's own files (presentation/model/) include only model headers,
  the generated objects' support, the keys and enumerations' members: no
  runtime, delegate or service header;
- a package's content types and relationship types are spelt once, in
  presentation/ooxml/package_types.h, and named from there;
- the model's generic helpers (property, objects, collection...) are named
  through the model's namespace, not the slides' (tools/model/move_helpers.py
  rewrites them);
- the files of the folders that only read the model (render/, ooxml/,
  export/, web/, import/) include no slides/ header, no shims header
  (*_shims.h), not the shims' call helpers (calls/), no delegates header
  but the member values of enumerations
  (gen_*_members.h, gen_*_enums_delegates.h) and no runtime header but the
  plain utilities (RUNTIME_UTILITIES), unless they are shim files
  (*_shims.cpp), except the files ROOM_FILES_LEFT lists (which only
  shrinks, as FOLDER_PAIRS_LEFT);
- no two folders of presentation/ include each other's headers both ways
  (a file of one folder including a header of the other, and back), except
  the pairs FOLDER_PAIRS_LEFT lists; a listed pair that no longer does is
  reported too, so that the list only shrinks."""

import functools
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from keys import ROOT, declared, sources  # noqa: E402
from cpp_literals import literals  # noqa: E402
from rewrite_keys import literal_keys  # noqa: E402
import move_helpers  # noqa: E402
import typed_fields  # noqa: E402

MODEL = os.path.join("platform", "coreclr", "presentation", "model")
# What model code may include: the model's own headers, the generated
# objects' support, the keys, and the member values of the descriptions of
# enumerations (gen_*_enums_delegates.h declare no delegates).
MODEL_INCLUDES = re.compile(r'^(presentation/model/[\w.]+\.h|gen/shim_support\.h|gen_model_(?:keys|fields)\.h|standin\.h|'
                            r'gen_\w*enums_delegates\.h|gen_\w+_members\.h)$')

# The one table of package content types and relationship types, and what
# spells one: a vendor content type of the packages written and read, the
# generic XML ones, a relationship type (OOXML, its strict form, XPS).
PACKAGE_TYPES = os.path.join("platform", "coreclr", "presentation", "ooxml", "package_types.h")
PACKAGE_TYPE = re.compile(r'application/vnd\.(?:openxmlformats|ms-powerpoint|ms-office|ms-package|oasis)\b'
                          r'|^(?:application|text)/xml$|^application/x-fontdata$'
                          r'|^http://[^"]*/relationships/'
                          r'|^http://schemas\.openxps\.org/oxps/v1\.0/.')
# Files still spelling their own until their rework lands.
def package_type_literals(text):
    """(start, content) per string literal of `text` that spells a package
    content type or relationship type."""
    for start, _end, content, _plain in literals(text):
        if PACKAGE_TYPE.search(content):
            yield start, content


@functools.lru_cache(maxsize=None)
def _texts():
    """{path: source} of the hand-written presentation code, read once for
    every check."""
    texts = {}
    for path in sources():
        with open(path, encoding="utf-8") as f:
            texts[path] = f.read()
    return texts


def package_types():
    found = []
    for path, text in _texts().items():
        relative = os.path.relpath(path, ROOT)
        if relative == PACKAGE_TYPES:
            continue
        for start, content in package_type_literals(text):
            line = text.count("\n", 0, start) + 1
            found.append('%s:%d: package type "%s" written out (name it from %s)'
                         % (relative, line, content, PACKAGE_TYPES))
    return found


def string_keys():
    keys = declared()
    found = []
    for path, text in _texts().items():
        for start, name in literal_keys(text, keys):
            line = text.count("\n", 0, start) + 1
            found.append('%s:%d: property key "%s" written as a string (prop::%s)'
                         % (os.path.relpath(path, ROOT), line, name, name))
    return found


def model_includes():
    found = []
    folder = os.path.join(ROOT, MODEL)
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                if m and not MODEL_INCLUDES.match(m.group(1)):
                    found.append("%s:%d: model code includes %s" % (os.path.join(MODEL, name), number, m.group(1)))
    return found


PRESENTATION = os.path.join("platform", "coreclr", "presentation")
FOLDER_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"presentation/(\w+)/[^"]+"', re.M)

# The folder pairs of presentation/ that still include each other both ways,
# each under the reason it is left (none is). The list only shrinks.
FOLDER_PAIRS_LEFT = set()


# The folders that read and write the model without serving .NET calls of
# their own but through shim files (named *_shims.cpp).
ROOMS = ("render", "ooxml", "export", "web", "import")
# The runtime headers those may include: utilities with no interop object.
RUNTIME_UTILITIES = ("runtime/byte_sink.h", "runtime/hex.h", "runtime/plugin_library.h", "runtime/xml_parse.h")
# Files of those folders that still include what they should not, each with
# why (path relative to presentation/). The list only shrinks.
ROOM_FILES_LEFT = {
}


def room_fault(include):
    """Why a file of ROOMS that is no shim file may not include `include`,
    or None when it may."""
    if include.startswith("presentation/slides/"):
        return "a slides/ header"
    if include.startswith("presentation/calls/"):
        return "the shims' call helpers"
    if include.endswith("_shims.h"):
        return "a shims header"
    if re.match(r"^gen_\w+_delegates\.h$", include) and not include.endswith("_enums_delegates.h"):
        return "a delegates header (the enumerations' members are in gen_*_members.h)"
    if include.startswith("runtime/") and include not in RUNTIME_UTILITIES:
        return "a runtime header"
    return None


def room_include_faults(texts, left):
    """Each include of `texts` ({path relative to presentation/: source})
    that breaks the rooms' rule in a file `left` does not list, and each
    file of `left` that no longer breaks it."""
    found, breaking = [], set()
    for relative, text in sorted(texts.items()):
        relative = relative.replace(os.sep, "/")
        if relative.split("/")[0] not in ROOMS or relative.endswith("_shims.cpp"):
            continue
        for number, line in enumerate(text.splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            why = m and room_fault(m.group(1))
            if not why:
                continue
            breaking.add(relative)
            if relative not in left:
                found.append("%s/%s:%d: includes %s, %s: move what it needs to model/ or the folder that owns it, "
                             "take it as an argument or a function registered at load, or name the file *_shims.cpp "
                             "when it defines shims' delegates" % (PRESENTATION, relative, number, m.group(1), why))
    for relative in sorted(set(left) - breaking):
        found.append("%s/%s keeps the rooms' rule: drop it from ROOM_FILES_LEFT (tools/model/check_model.py)"
                     % (PRESENTATION, relative))
    return found


def presentation_texts():
    folder = os.path.join(ROOT, PRESENTATION)
    return {os.path.relpath(path, folder): text for path, text in _texts().items()}


def room_includes():
    return room_include_faults(presentation_texts(), ROOM_FILES_LEFT)


def folder_edges(texts):
    """{(folder, folder it includes): the first file of the folder that does}
    of `texts`, {path relative to presentation/: source}."""
    edges = {}
    for relative, text in sorted(texts.items()):
        parts = relative.replace(os.sep, "/").split("/")
        if len(parts) < 2:
            continue
        for included in FOLDER_INCLUDE.findall(text):
            if included != parts[0]:
                edges.setdefault((parts[0], included), relative)
    return edges


def folder_pair_faults(edges, left):
    """Each pair of `edges` that includes both ways and is not in `left`, and
    each pair of `left` that no longer does."""
    both = {tuple(sorted(edge)) for edge in edges if edge[::-1] in edges}
    found = []
    for a, b in sorted(both - set(left)):
        found.append("%s/ and %s/ include each other (%s includes %s/, %s includes %s/): move what one needs to "
                     "the folder that owns it, or to model/" % (a, b, edges[(a, b)], b, edges[(b, a)], a))
    for a, b in sorted(set(left) - both):
        found.append("%s/ and %s/ no longer include each other both ways: drop the pair from FOLDER_PAIRS_LEFT "
                     "(tools/model/check_model.py)" % (a, b))
    return found


def folder_pairs():
    return folder_pair_faults(folder_edges(presentation_texts()), FOLDER_PAIRS_LEFT)


def helpers_through_slides():
    found = []
    texts = {}
    for path in move_helpers.sources():
        with open(path, encoding="utf-8") as f:
            texts[path] = f.read()
    aliases = move_helpers.aliases_of(texts)
    for path, text in sorted(texts.items()):
        for line, spelling in move_helpers.moved_spellings(text, aliases):
            found.append("%s:%d: %s is a model helper (presentation/model/): run tools/model/move_helpers.py"
                         % (os.path.relpath(path, ROOT), line, spelling))
    return found


def untyped_access():
    flat = typed_fields.flat_fields()
    found = []
    for path, text in _texts().items():
        relative = os.path.relpath(path, ROOT)
        if relative in typed_fields.OWN:
            continue
        for _start, _end, call, line in typed_fields.edits(text, flat, path=path):
            found.append("%s:%d: a typed field's property read or written by its key (%s; run "
                         "tools/model/typed_fields.py)" % (relative, line, call))
    return found


CHECKS = (string_keys, untyped_access, model_includes, package_types, helpers_through_slides, room_includes,
          folder_pairs)


def main():
    found = [line for check in CHECKS for line in check()]
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
