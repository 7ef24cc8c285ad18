#!/usr/bin/env python3
"""Moves the callers of the model's generic helpers from the slides'
header to the model's own: object_of, property, collection, objects,
set_objects, position_of, drop, copy_of, slides_on_layout, slides_on_master
and master_of are declared by presentation/model/access.h, document_holding,
pages_of and slide_id_of by presentation/model/model.h, all in namespace
model; presentation/calls/calls.h keeps the call helpers (arguments,
results, items, .NET's errors) in namespace slides, where they were first.

A file that includes the call helpers' former headers (slides/slides_model.h,
slides/slides_rows.h) includes calls/calls.h and calls/call_rows.h instead.

In each hand-written file that includes calls.h, a moved name spelt
through the slides namespace (slides::property, sl::property, a
using-declaration) is spelt through model's, a moved name the file reaches
unqualified (using namespace slides, or code inside namespace slides) gets a
using-declaration, the file includes the header of each moved name it uses
and keeps calls.h only while it uses a call helper. In every file,
the using-declarations of model's names of one namespace scope are one
sorted block, where the scope's first stood. Idempotent: run it again after
a merge. Prints the files it changed."""

import glob
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCES = ("platform/coreclr", "tests/cpp", "tests/standin")

SLIDES_HEADER = "presentation/calls/calls.h"
# The call helpers' former headers, and theirs now.
FORMER_HEADERS = {
    '#include "presentation/slides/slides_model.h"': '#include "%s"' % SLIDES_HEADER,
    '#include "presentation/slides/slides_rows.h"': '#include "presentation/calls/call_rows.h"',
}
ACCESS_HEADER = "presentation/model/access.h"
MODEL_HEADER = "presentation/model/model.h"
HEADERS = {
    ACCESS_HEADER: ("object_of", "property", "collection", "objects", "set_objects", "position_of", "drop",
                    "copy_of", "slides_on_layout", "slides_on_master", "master_of"),
    MODEL_HEADER: ("document_holding", "pages_of", "slide_id_of"),
}
MOVED = {name: header for header, names in HEADERS.items() for name in names}
# Types both headers declare alike: a file that keeps calls.h may go on
# naming them through slides.
SHARED_TYPES = {"Gen": ACCESS_HEADER, "Items": ACCESS_HEADER}
# What calls.h declares.
CALL_HELPERS = ("Out", "kSlideArrayTag", "guarded", "null_argument", "index_out_of_range", "in_use",
                "check_index", "argument", "required", "set_result", "object_array", "copy_items",
                "slide_array", "add_master_copy", "owning_presentation", "item", "item_nocheck",
                "collection_view")

# The headers themselves and their sources are written by hand.
OWN_FILES = ("platform/coreclr/" + SLIDES_HEADER, "platform/coreclr/presentation/calls/calls.cpp",
             "platform/coreclr/" + ACCESS_HEADER, "platform/coreclr/presentation/model/access.cpp")

SLIDES_NS = r"(?:(?:::)?velmora::standin::|(?<![\w:])standin::|(?<![\w:]))slides"
ALIAS_RE = re.compile(r"^[ \t]*namespace\s+(\w+)\s*=\s*" + SLIDES_NS + r"\s*;[ \t]*\n", re.M)
USING_NS_RE = re.compile(r"^[ \t]*using\s+namespace\s+" + SLIDES_NS + r"\s*;[ \t]*\n", re.M)
INSIDE_RE = re.compile(r"^namespace\s+velmora::standin::slides\s*\{[ \t]*\n", re.M)
MODEL_ALIAS = "namespace model = velmora::standin::model;"


def _blank(text):
    """The text with its comments and string and character literals blanked
    (same length), for finding names."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^()\s]{0,16})\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(c)  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
        else:
            out.append(c)
            i += 1
            continue
        out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
        i = j
    return "".join(out)


def _qualifiers(text, aliases=()):
    """The spellings of the slides namespace before "::" in this file: its
    own aliases and those of the project's headers."""
    own = [m.group(1) for m in ALIAS_RE.finditer(text) if m.group(1) != "slides"]
    return ["velmora::standin::slides", "standin::slides", "slides"] + sorted(set(own) | set(aliases))


def _qualified_re(qualifier, name):
    return re.compile(r"(?<![\w:])" + r"(?:::)?" * (qualifier.startswith("velmora")) + re.escape(qualifier)
                      + r"::" + name + r"\b")


def _unqualified_use(code, name):
    return re.search(r"(?<![\w:.>~])" + name + r"\b(?!\s*::)", code) is not None


def _defines(code, name):
    """Whether the file declares a function of that name at namespace scope
    itself (its unqualified uses are then its own)."""
    for m in re.finditer(r"^([^\s;{}=][^\n;{}=]*?[\w>*&])[ \t]+[*&]?" + name + r"\s*\(", code, re.M):
        if not re.match(r"(?:return|else|throw|case|co_return|new|delete|using|goto)\b", m.group(1).strip()):
            return True
    return False


def _reaches_unqualified(text):
    return bool(USING_NS_RE.search(text) or INSIDE_RE.search(text))


def _aliases(texts):
    """The names the project's headers give the slides namespace."""
    return sorted({m.group(1) for text in texts for m in ALIAS_RE.finditer(text)} - {"slides"})


def _declares_slides_names(text):
    """A header whose includers may use slides' names through it: an alias,
    a using-directive or a using-declaration of slides."""
    return bool(ALIAS_RE.search(text) or USING_NS_RE.search(text) or
                re.search(r"^[ \t]*using\s+" + SLIDES_NS + r"::\w+\s*;", text, re.M))


def rewrite(text, aliases=(), header=False):
    for former, now in FORMER_HEADERS.items():
        text = text.replace(former, now)
    code = _blank(text)
    qualifiers = _qualifiers(text, aliases)
    includes = '#include "%s"' % SLIDES_HEADER in text
    if not includes and not (header and _declares_slides_names(text)) and not _reaches_unqualified(text) and not any(
            re.search(r"(?<![\w:])" + re.escape(q) + r"::\w", code) for q in qualifiers):
        return text
    needed = set()
    # qualified spellings of moved names: through model's namespace
    for name in MOVED:
        text, code = _requalify(text, code, qualifiers, name, needed)
    # unqualified uses where the slides namespace is reached: using-declarations
    if _reaches_unqualified(text):
        used = [name for name in MOVED
                if _unqualified_use(_without_declarations(code), name) and not _defines(code, name)]
        if used:
            text = _add_using_declarations(text, used)
            code = _blank(text)
            needed.update(MOVED[name] for name in used)
    for name, declared_in in MOVED.items():
        if re.search(r"(?<![\w:])(?:velmora::standin::|standin::)?model::" + name + r"\b", code):
            needed.add(declared_in)
    keep = _uses_call_helpers(text, code, qualifiers) or (header and _declares_slides_names(text))
    if not keep:
        # the types calls.h shares with the model's header
        for name in SHARED_TYPES:
            text, code = _requalify(text, code, qualifiers, name, needed)
        if _reaches_unqualified(text):
            used = [name for name in SHARED_TYPES if _unqualified_use(_without_declarations(code), name)]
            if used:
                text = _add_using_declarations(text, used)
                code = _blank(text)
                needed.update(SHARED_TYPES[name] for name in used)
    alias = MODEL_ALIAS in needed
    needed.discard(MODEL_ALIAS)
    if alias and not header:
        text = _ensure_model_alias(text)
    if keep and not includes:
        needed.add(SLIDES_HEADER)
    missing = ['#include "%s"' % name for name in sorted(needed) if '#include "%s"' % name not in text]
    lines = text.split("\n")
    if includes:
        at = next(k for k, line in enumerate(lines) if line.strip() == '#include "%s"' % SLIDES_HEADER)
        if keep:
            lines[at + 1:at + 1] = missing
        else:
            lines[at:at + 1] = missing
    elif missing:
        # after the project's own headers, before the generated ones
        own = [k for k, line in enumerate(lines) if re.match(r'#include\s+"(?!gen_)', line)]
        anywhere = [k for k, line in enumerate(lines) if line.startswith("#include")]
        at = (own or anywhere or [0])[-1] + 1
        lines[at:at] = missing
    text = "\n".join(lines)
    if not keep:
        text = _drop_slides_spellings(text)
        text = _keep_what_slides_brought(text, needed)
    return text


def _keep_what_slides_brought(text, needed):
    """A file that no longer includes calls.h includes what it used
    through it: the interop runtime, the generated objects' support."""
    code = _blank(text)
    wanted = []
    if re.search(r"(?<![\w])interop::", code) and '#include "runtime/interop.h"' not in text:
        wanted.append("runtime/interop.h")
    if (ACCESS_HEADER not in needed and MODEL_HEADER not in needed and re.search(r"\bgen::|GenObject\b", code)
            and '#include "gen/shim_support.h"' not in text):
        wanted.append("gen/shim_support.h")
    if not wanted:
        return text
    lines = text.split("\n")
    own = [k for k, line in enumerate(lines) if re.match(r'#include\s+"(?!gen_)', line)]
    anywhere = [k for k, line in enumerate(lines) if line.startswith("#include")]
    at = (own or anywhere or [0])[-1] + 1
    lines[at:at] = ['#include "%s"' % name for name in wanted]
    return "\n".join(lines)


def _requalify(text, code, qualifiers, name, needed):
    model_spelt = False
    for qualifier in qualifiers:
        pattern = _qualified_re(qualifier, name)
        if not pattern.search(code):
            continue
        replacement = "velmora::standin::model" if qualifier.startswith("velmora") else (
            "standin::model" if qualifier.startswith("standin") else "model")
        text = _sub_outside(text, pattern, replacement + "::" + name)
        if replacement == "model":
            model_spelt = True
        code = _blank(text)
        needed.add(MOVED.get(name) or SHARED_TYPES[name])
    if model_spelt:
        needed.add(MODEL_ALIAS)
    return text, code


def _sub_outside(text, pattern, replacement):
    """Replaces the pattern where it is code (not in a comment or a string)."""
    code = _blank(text)
    out, last = [], 0
    for m in pattern.finditer(code):
        out.append(text[last:m.start()])
        out.append(replacement)
        last = m.end()
    out.append(text[last:])
    return "".join(out)


def _ensure_model_alias(text):
    """`model::` names the model's namespace in code outside velmora::standin
    too: the alias at file scope, after the includes, unless the file has
    one."""
    if re.search(r"^[ \t]*namespace\s+model\s*=", text, re.M):
        return text
    lines = text.split("\n")
    aliases = [k for k, line in enumerate(lines) if re.match(r"namespace\s+\w+\s*=\s*velmora::standin::", line)]
    if aliases:
        lines[aliases[0] + 1:aliases[0] + 1] = [MODEL_ALIAS]
    else:
        at = max(k for k, line in enumerate(lines) if line.startswith("#include")) + 1
        lines[at:at] = ["", MODEL_ALIAS]
    return "\n".join(lines)


def _without_declarations(code):
    return re.sub(r"^[ \t]*using\s+[\w:]+;[ \t]*$", "", code, flags=re.M)


def _add_using_declarations(text, names):
    """After the using-directive of slides, or after the opening of namespace
    slides: using-declarations of the moved names the file uses, merged
    with those of model's names that scope already has."""
    m = USING_NS_RE.search(text)
    if m:
        prefix = "velmora::standin::model::"
        indent = re.match(r"[ \t]*", m.group(0)).group(0)
    else:
        m = INSIDE_RE.search(text)
        prefix = "model::"
        indent = ""
    add = [indent + "using " + prefix + name + ";" for name in names
           if not re.search(r"using\s+(?:velmora::standin::)?model::" + name + r"\s*;", text)]
    if not add:
        return text
    return merge_using_declarations(text[:m.end()] + "\n".join(add) + "\n" + text[m.end():])


USING_MODEL_RE = re.compile(r"^([ \t]*)using\s+((?:(?:::)?velmora::standin::|standin::)?model::)(\w+)\s*;[ \t]*$")
NAMESPACE_OPENING_RE = re.compile(r"(?:^|[\s;{}])(?:inline\s+)?namespace(?:\s+[\w:]+)?\s*$")
CONDITIONAL_RE = re.compile(r"^[ \t]*#\s*(?:if|ifdef|ifndef|elif|else|endif)\b")


def _namespace_scopes(code):
    """Per line of the (blanked) code, the namespace scope it starts in: the
    offsets of the namespace openings around it (() at file scope), or None
    inside a class, a function or any other braces."""
    scopes = []
    stack = []  # (offset, opens a namespace)
    segment = 0  # where the text before the next brace starts
    for k, c in enumerate(code):
        if k == 0 or code[k - 1] == "\n":
            scopes.append(tuple(at for at, _ in stack) if all(ns for _, ns in stack) else None)
        if c == "{":
            stack.append((k, bool(NAMESPACE_OPENING_RE.search(code[segment:k]))))
            segment = k + 1
        elif c == "}":
            if stack:
                stack.pop()
            segment = k + 1
        elif c == ";":
            segment = k + 1
    if not code or code.endswith("\n"):
        scopes.append(tuple(at for at, _ in stack) if all(ns for _, ns in stack) else None)
    return scopes


def merge_using_declarations(text):
    """One block of using-declarations of model's names per namespace scope:
    those the scope has, where its first stands, sorted, each name once,
    spelt as the first is (a scope whose declarations a preprocessor
    conditional separates stays as it is)."""
    lines = text.split("\n")
    scopes = _namespace_scopes(_blank(text))
    groups = {}
    for k, line in enumerate(lines):
        m = USING_MODEL_RE.match(line)
        if m and k < len(scopes) and scopes[k] is not None:
            groups.setdefault(scopes[k], []).append(k)
    drop, blocks = set(), {}
    for at in groups.values():
        if any(CONDITIONAL_RE.match(lines[k]) for k in range(at[0], at[-1])):
            continue
        first = USING_MODEL_RE.match(lines[at[0]])
        names = sorted({USING_MODEL_RE.match(lines[k]).group(3) for k in at}, key=lambda n: (n.lower(), n))
        block = ["%susing %s%s;" % (first.group(1), first.group(2), name) for name in names]
        if [lines[k] for k in range(at[0], at[0] + len(at))] == block and at[-1] == at[0] + len(at) - 1:
            continue
        drop.update(at)
        blocks[at[0]] = block
    if not blocks:
        return text
    out = []
    for k, line in enumerate(lines):
        if k in blocks:
            out.extend(blocks[k])
        elif k in drop:
            # a declaration that stood alone between blank lines leaves one of them
            if out and not out[-1].strip() and k + 1 < len(lines) and not lines[k + 1].strip():
                out.pop()
        else:
            out.append(line)
    return "\n".join(out)


def _uses_call_helpers(text, code, qualifiers):
    names = CALL_HELPERS
    # anything else slides' headers declare keeps the file on slides' names too
    for qualifier in qualifiers:
        for m in re.finditer(r"(?<![\w:])" + re.escape(qualifier) + r"::(\w+)", code):
            if m.group(1) in names or (m.group(1) not in MOVED and m.group(1) not in SHARED_TYPES):
                return True
    if _reaches_unqualified(text):
        body = _without_declarations(code)
        if any(_unqualified_use(body, name) for name in names):
            return True
    return False


def _drop_slides_spellings(text):
    """A file that no longer uses slides' call helpers: its using-directive,
    aliases and using-declarations of slides go when nothing names them."""
    code = _blank(text)
    for m in list(ALIAS_RE.finditer(text))[::-1]:
        alias = m.group(1)
        rest = code[:m.start()] + code[m.end():]
        if not re.search(r"(?<![\w:])" + alias + r"::", rest):
            text = text[:m.start()] + text[m.end():]
            code = _blank(text)
    for m in list(USING_NS_RE.finditer(text))[::-1]:
        if not INSIDE_RE.search(text) and not re.search(r"(?:slides_\w+|calls/\w+)\.h\"", text):
            text = text[:m.start()] + text[m.end():]
    return text


def aliases_of(texts):
    """The names the project's headers give the slides namespace, of the
    files' texts by path."""
    return _aliases(text for path, text in texts.items() if path.endswith(".h"))


def moved_spellings(text, aliases=()):
    """(line, spelling) per moved name spelt through the slides namespace."""
    code = _blank(text)
    found = []
    for qualifier in _qualifiers(text, aliases):
        for name in MOVED:
            for m in _qualified_re(qualifier, name).finditer(code):
                found.append((code.count("\n", 0, m.start()) + 1, m.group(0)))
    return sorted(found)


def sources():
    for folder in SOURCES:
        for path in sorted(glob.glob(os.path.join(ROOT, folder, "**", "*"), recursive=True)):
            if path.endswith((".cpp", ".h")):
                yield path


def main():
    texts = {}
    for path in sources():
        with open(path, encoding="utf-8") as f:
            texts[path] = f.read()
    aliases = aliases_of(texts)
    changed = 0
    for path, text in texts.items():
        new = text
        if os.path.relpath(path, ROOT).replace(os.sep, "/") not in OWN_FILES:
            new = rewrite(text, aliases, path.endswith(".h"))
        new = merge_using_declarations(new)
        if new != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            print(os.path.relpath(path, ROOT))
            changed += 1
    print("%d files changed" % changed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
