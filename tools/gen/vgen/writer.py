"""Small helpers for writing C++ text."""

import contextlib

_CPP_KEYWORDS = frozenset("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char16_t char32_t class compl
const constexpr const_cast continue decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq nullptr
operator or or_eq private protected public register reinterpret_cast return short signed sizeof static
static_assert static_cast struct switch template this thread_local throw true try typedef typeid typename
union unsigned using virtual void volatile wchar_t while xor xor_eq handle result self args kwargs
""".split())


class Writer:
    def __init__(self):
        self._lines = []
        self._depth = 0

    def line(self, text=""):
        self._lines.append(("    " * self._depth + text) if text else "")

    def blank(self):
        if self._lines and self._lines[-1] != "":
            self._lines.append("")

    @contextlib.contextmanager
    def indent(self, levels=1):
        self._depth += levels
        try:
            yield
        finally:
            self._depth -= levels

    def extend(self, other):
        self._lines.extend(other._lines)

    def text(self):
        lines = list(self._lines)
        while lines and lines[-1] == "":
            lines.pop()
        return "\n".join(lines) + "\n"


def c_name(name):
    """A C++ identifier for a parameter name (keywords get a trailing _)."""
    return name + "_" if name in _CPP_KEYWORDS else name


def c_string(text):
    """A C string literal of text, UTF-8, other bytes as three-digit octal."""
    out = ['"']
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= byte < 127:
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    out.append('"')
    return "".join(out)


def u16_string(text):
    """A char16_t literal of text (other characters as universal names)."""
    out = ['u"']
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 32 <= ord(ch) < 127:
            out.append(ch)
        else:
            out.append("\\u%04x" % ord(ch) if ord(ch) < 0x10000 else "\\U%08x" % ord(ch))
    out.append('"')
    return "".join(out)
