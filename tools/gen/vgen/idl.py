"""Reader of type descriptions (.vidl files).

A description is a list of lines. `#` starts a comment. Indentation is two
spaces per level and says which block a line belongs to: a statement at the
left margin opens a block, its fields are indented once, and the items of a
field that holds a list (delegates, methods, ...) are indented twice.

The reader only builds the tree of lines (`Node`); `model` gives it meaning.
"""

import re


class IdlError(Exception):
    """A description that cannot be used; the text names the place."""


class Node:
    """One line: its first word, the rest of the line, and the lines under it."""

    __slots__ = ("key", "rest", "text", "words", "file", "line", "children")

    def __init__(self, key, rest, file, line, text):
        self.key = key
        self.rest = rest
        self.text = text
        self.words = rest.split()
        self.file = file
        self.line = line
        self.children = []

    def where(self):
        return "%s:%d" % (self.file, self.line)

    def error(self, text):
        return IdlError("%s: %s" % (self.where(), text))


_INDENT = 2
_KEY = re.compile(r"@?[A-Za-z_][A-Za-z0-9_]*")


def parse_text(text, file="<text>"):
    """Returns the top-level nodes of a description."""
    roots = []
    stack = []  # (depth, node)
    for number, raw in enumerate(text.splitlines(), 1):
        if "\t" in raw:
            raise IdlError("%s:%d: tab in indentation or text; use spaces" % (file, number))
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        spaces = len(line) - len(line.lstrip(" "))
        if spaces % _INDENT:
            raise IdlError("%s:%d: indentation of %d spaces is not a multiple of %d" % (file, number, spaces, _INDENT))
        depth = spaces // _INDENT
        body = line.strip()
        match = _KEY.match(body)
        if not match:
            raise IdlError("%s:%d: a line starts with a word, not %r" % (file, number, body))
        node = Node(match.group(0), body[match.end():].strip(), file, number, body)
        while stack and stack[-1][0] >= depth:
            stack.pop()
        if depth == 0:
            roots.append(node)
        elif not stack or stack[-1][0] != depth - 1:
            raise IdlError("%s:%d: line indented deeper than the block it belongs to" % (file, number))
        else:
            stack[-1][1].children.append(node)
        stack.append((depth, node))
    return roots


def parse_file(path):
    with open(path, encoding="utf-8") as handle:
        return parse_text(handle.read(), path)
