#!/usr/bin/env python3
"""Rewrites property reads and writes of the hand-written stand-in code into
the typed fields' accessors (presentation/model/fields.h):

    int_of(x, prop::K)            model::get(x, field::K)     when K never set is 0
    int_of(x, prop::K, D)         model::get(x, field::K)     when D is what K never set answers,
                                  model::get_or(x, field::K, D) otherwise
    float_of(x, prop::K[, D])     the same, for a float field
    integer_of(x, prop::K)        model::find(x, field::K)    (an integer field)
    number_of(x, prop::K)         model::find(x, field::K)    (a float field)
    property(x, prop::K)          model::get(x, field::K)     (an object field)
    x.set(prop::K, v)             model::set(x, field::K, v)
    p->set(prop::K, v)            model::set(*p, field::K, v)

K must be a field of its own name (one kind and default wherever it is
declared). A write whose value is not of the field's kind does not compile;
a write is left as it is when LIST names it (a line `FILE<TAB>place`,
the place's text with its white space collapsed).

    typed_fields.py [--check] [--keep LIST] [FILE...]

With --check nothing is written: each rewritable place is printed and the
exit code is 1 when there is one. Without FILEs every hand-written file of
the presentation stand-in is read."""

import argparse
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "gen"))
sys.path.insert(0, HERE)

from keys import sources  # noqa: E402
from move_helpers import MODEL_ALIAS, _blank  # noqa: E402

FIELDS_INCLUDE = '#include "presentation/model/fields.h"'
FIELD_ALIAS = "namespace field = velmora::standin::field;"

# Reads by the model's helpers and by private helpers of the same meaning:
# name -> {number of arguments: (field kinds, what it becomes)}, where "get"
# keeps a third argument as the fallback.
_READS = {
    "int_of": {2: ("IntField", "get"), 3: ("IntField", "get")},
    "float_of": {2: ("FloatField", "get"), 3: ("FloatField", "get")},
    "integer_of": {2: ("IntField", "find")},
    "number_of": {2: ("FloatField", "find"), 3: ("FloatField", "get")},
    "property": {2: ("ObjectField", "get")},
    "held": {2: ("ObjectField", "get")},
    "int_value": {2: ("IntField", "find")},
    "number_value": {2: ("FloatField", "find")},
    "bool_value": {2: ("BoolField", "find")},
    "integer": {2: ("IntField", "find")},
    "number": {2: ("FloatField", "get"), 3: ("FloatField", "get")},
    "flag": {2: ("BoolField", "get"), 3: ("BoolField", "get")},
    "flag_of": {2: ("BoolField", "get"), 3: ("BoolField", "get")},
    "text_of": {2: ("TextField", "get")},
}
# Files whose private helper of one of those names means something else.
_OTHER_MEANING = {
    ("held", os.path.join("export", "slide_annex.cpp")), ("held", os.path.join("export", "pdf_export.cpp")),
    ("number", os.path.join("render", "effects_render.cpp")), ("held", os.path.join("model", "resolver.cpp")),
    ("held", os.path.join("ooxml", "pptx_view_props.cpp")), ("flag_of", os.path.join("ooxml", "pptx_timing.cpp")),
    ("number", os.path.join("ooxml", "pptx_transitions.cpp")), ("flag", os.path.join("ooxml", "pptx_transitions.cpp")),
}
# Helpers rewritten only where they mean the model's reading (elsewhere a
# text_of gives UTF-8).
_ONLY_IN = {"text_of": ("render" + os.sep, os.path.join("export", "slide_annex.cpp"),
                        os.path.join("ooxml", "pptx_write.cpp"))}
_CALL = re.compile(r"(?<![\w.>:])(?:(?:velmora::)?(?:standin::)?model::|(?:text|dml|ln|lines|sl)::)?(%s)\s*\("
                   % "|".join(_READS))
_SET = re.compile(r"(\.|->)set\s*\(\s*prop::(\w+)\s*,")
_KEY = re.compile(r"^prop::(\w+)$")
_OPEN = {"(": ")", "[": "]", "{": "}"}
# The accessors themselves, and the helpers they are written with.
OWN = {os.path.join("platform", "coreclr", "presentation", "model", name)
        for name in ("fields.h", "fields.cpp", "values.h", "values.cpp", "access.h", "access.cpp")}


def flat_fields():
    from velmora_gen import load, project_references
    from vgen.fields import fields
    files = sorted(glob.glob(os.path.join(ROOT, "idl", "presentation", "*.vidl")))
    return fields(load(files, project_references(files)), os.path.join(ROOT, "idl", "presentation", "model.keys"))[1]


def _arguments(code, start):
    """(end after the closing parenthesis, [(arg start, arg end)]) of the call
    whose opening parenthesis is at `start`, or None."""
    depth, args, begin = [], [], start + 1
    i = start + 1
    while i < len(code):
        c = code[i]
        if c in _OPEN:
            depth.append(_OPEN[c])
        elif c in ")]}":
            if not depth:
                if c != ")":
                    return None
                args.append((begin, i))
                return i + 1, args
            if depth.pop() != c:
                return None
        elif c == "," and not depth:
            args.append((begin, i))
            begin = i + 1
        i += 1
    return None


def _receiver(code, end):
    """The start of the postfix expression that ends at `end` (exclusive)."""
    i = end
    while True:
        while i > 0 and code[i - 1] in " \t":
            i -= 1
        if i > 0 and code[i - 1] in ")]":
            close, depth = code[i - 1], 0
            j = i - 1
            while j >= 0:
                if code[j] in ")]":
                    depth += 1
                elif code[j] in "([":
                    depth -= 1
                    if depth == 0:
                        break
                j -= 1
            if j < 0:
                return None
            i = j
            if close == "]" or (i > 0 and (code[i - 1].isalnum() or code[i - 1] == "_")):
                while i > 0 and (code[i - 1].isalnum() or code[i - 1] == "_"):
                    i -= 1
        else:
            j = i
            while i > 0 and (code[i - 1].isalnum() or code[i - 1] == "_"):
                i -= 1
            if i == j:
                return None
        if code[max(0, i - 2):i] in ("->", "::") or (i > 0 and code[i - 1] == "."):
            i -= 2 if code[i - 1] != "." else 1
            continue
        return i


def _same_default(fallback, field):
    struct, unset, member = field
    text = re.sub(r"\s+", "", fallback)
    if unset is None:
        return False
    if struct == "BoolField":
        return text == unset
    number = re.fullmatch(r"-?\d+(?:\.\d*)?(?:[eE]-?\d+)?", text)
    if number:
        return float(text) == float(unset)
    return member is not None and (text == member or text.endswith("::" + member))


def snippet(text):
    """A place's text with its white space collapsed (how --keep names it)."""
    return re.sub(r"\s+", " ", text).strip()


def _other_meaning(fn, path):
    if fn in _ONLY_IN and not any(os.sep + place in path for place in _ONLY_IN[fn]):
        return True
    return any(fn == name and path.endswith(os.sep + tail) for name, tail in _OTHER_MEANING)


def edits(text, flat, kept=(), path=""):
    """[(start, end, replacement, line)] of the rewritable places of `text`
    (the file at `path`), but those whose snippet is in `kept`."""
    code = _blank(text)
    found = []
    for m in _CALL.finditer(code):
        parsed = _arguments(code, m.end() - 1)
        if not parsed:
            continue
        end, args = parsed
        fn = m.group(1)
        form = _READS[fn].get(len(args))
        if not form or _other_meaning(fn, path):
            continue
        key = _KEY.match(code[args[1][0]:args[1][1]].strip())
        if not key or key.group(1) not in flat:
            continue
        name, field = key.group(1), flat[key.group(1)]
        if field[0] != form[0]:
            continue
        target = text[args[0][0]:args[0][1]].strip()
        if form[1] == "find":
            call = "model::find(%s, field::%s)" % (target, name)
        elif field[0] in ("ObjectField", "TextField"):
            call = "model::get(%s, field::%s)" % (target, name)
        else:
            fallback = text[args[2][0]:args[2][1]].strip() if len(args) == 3 else {"BoolField": "false"}.get(
                field[0], "0")
            if _same_default(fallback, field):
                call = "model::get(%s, field::%s)" % (target, name)
            else:
                call = "model::get_or(%s, field::%s, %s)" % (target, name, fallback)
        found.append((m.start(), end, call, text.count("\n", 0, m.start()) + 1))
    for m in _SET.finditer(code):
        name = m.group(2)
        if name not in flat:
            continue
        parsed = _arguments(code, code.index("(", m.start()))
        if not parsed or len(parsed[1]) != 2:
            continue
        end, args = parsed
        start = _receiver(code, m.start())
        if start is None:
            continue
        receiver = text[start:m.start()].strip()
        value = text[args[1][0]:args[1][1]].strip()
        target = receiver if m.group(1) == "." else "*" + receiver
        call = "model::set(%s, field::%s, %s)" % (target, name, value)
        found.append((start, end, call, text.count("\n", 0, start) + 1))
    found.sort()
    # nested places: the outer one is rewritten on a later run
    out, last = [], -1
    for e in found:
        if e[0] >= last and snippet(text[e[0]:e[1]]) not in kept:
            out.append(e)
            last = e[1]
    return out


def _alias_lines(lines):
    """The file-scope namespace aliases of velmora's namespaces, by line."""
    return [k for k, line in enumerate(lines) if re.match(r"namespace\s+\w+\s*=\s*velmora::standin::", line)]


def _add_include(text, header):
    lines = text.split("\n")
    if FIELDS_INCLUDE not in lines:
        quoted = [k for k, line in enumerate(lines) if re.match(r'#include\s+"', line)]
        any_include = [k for k, line in enumerate(lines) if line.startswith("#include")]
        at = (quoted or any_include or [0])[-1] + 1
        lines[at:at] = [FIELDS_INCLUDE]
    if not header and not re.search(r"^[ \t]*namespace\s+field\s*=", "\n".join(lines), re.M):
        aliases = _alias_lines(lines)
        if aliases:
            lines[aliases[0] + 1:aliases[0] + 1] = [FIELD_ALIAS]
    return "\n".join(lines)


def _ensure_model_alias(text):
    """`model::` at file scope too (a function's own alias does not reach the others)."""
    if re.search(r"^namespace\s+model\s*=", text, re.M):
        return text
    lines = text.split("\n")
    aliases = _alias_lines(lines)
    if aliases:
        at = aliases[-1] + 1
    else:
        at = max(k for k, line in enumerate(lines) if line.startswith("#include")) + 1
        lines[at:at] = [""]
        at += 1
    lines[at:at] = [MODEL_ALIAS]
    return "\n".join(lines)


def rewrite(text, flat, header=False, kept=(), path=""):
    """The text rewritten, and the number of places (a place inside another
    is rewritten on the next pass)."""
    total = 0
    while True:
        places = edits(text, flat, kept, path)
        if not places:
            break
        out, last = [], 0
        for start, end, call, _line in places:
            out.append(text[last:start])
            out.append(call)
            last = end
        out.append(text[last:])
        text = "".join(out)
        total += len(places)
    if total:
        text = _add_include(text, header)
        if not header:
            text = _ensure_model_alias(text)
    return text, total


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--keep")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    keep = {}
    if args.keep:
        with open(args.keep, encoding="utf-8") as f:
            for row in f:
                if row.strip():
                    path, place = row.rstrip("\n").split("\t", 1)
                    keep.setdefault(path, set()).add(place)
    flat = flat_fields()
    paths = [os.path.abspath(p) for p in args.files] or list(sources())
    count = 0
    for path in paths:
        relative = os.path.relpath(path, ROOT)
        if relative in OWN:
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        kept = keep.get(relative, ())
        if args.check:
            for _s, _e, call, line in edits(text, flat, kept, path):
                print("%s:%d: %s" % (relative, line, call))
                count += 1
            continue
        new, n = rewrite(text, flat, path.endswith(".h"), kept, path)
        if n:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            count += n
    print("%d places" % count, file=sys.stderr)
    return 1 if args.check and count else 0


if __name__ == "__main__":
    sys.exit(main())
