"""The string literals of a C++ source, found by a small lexer that passes
over comments, character literals, raw strings and prefixed literals."""

import re

_PREFIXED = re.compile(r'(?:u8|u|U|L)?R?"')


def literals(text):
    """Yields (start, end, content, plain) per string literal: `plain` is
    false for a prefixed or raw literal; start..end spans the quotes."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            continue
        if c == "'":
            # a digit separator (1'000) is not a character literal
            if i > 0 and (text[i - 1].isalnum()) and not re.match(r"(?:u8|u|U|L)$", _word_before(text, i)):
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == '"':
            prefix = _word_before(text, i)
            raw = prefix.endswith("R") and re.match(r"(?:u8|u|U|L)?R$", prefix)
            if raw:
                close = text.find("(", i)
                delim = ")" + text[i + 1:close] + '"'
                j = text.find(delim, close)
                j = n if j < 0 else j + len(delim)
                yield i, j, text[close + 1:j - len(delim)], False
                i = j
                continue
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            plain = not re.match(r"(?:u8|u|U|L)$", prefix)
            yield i, j + 1, text[i + 1:j], plain
            i = j + 1
            continue
        i += 1


def _word_before(text, i):
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
        j -= 1
    return text[j:i]


def adjacent(text, start, end):
    """True when the literal at start..end is part of a concatenation
    ("a" "b") or carries a user-defined suffix ("a"sv)."""
    after = text[end:end + 1]
    if after and (after.isalnum() or after == "_"):
        return True
    k = end
    while k < len(text) and text[k] in " \t\r\n":
        k += 1
    if text.startswith('"', k):
        return True
    k = start
    while k > 0 and text[k - 1] in " \t\r\n":
        k -= 1
    return k > 0 and text[k - 1] == '"'


def in_macro_call(text, start):
    """True when the literal at `start` is an argument of a call whose name is
    in capitals (a macro): the innermost open parenthesis before it."""
    depth, k = 0, start - 1
    line_limit = max(0, start - 2000)
    while k >= line_limit:
        c = text[k]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                name = _word_before(text, k)
                return bool(name) and name.upper() == name and not name[0].isdigit() and "_" in name
            depth -= 1
        elif c in ";{}":
            return False
        k -= 1
    return False
