"""Runs the code generator (tools/gen) on fixture descriptions in a scratch
folder, for the generator's own suites."""
import contextlib
import io
import os
import sys
import tempfile
import textwrap

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "gen"))

import velmora_gen  # noqa: E402


def run_generator(files, emit, references=(), extra=None, check=False):
    """Writes `files` ({stem: description text}; a stem may name a folder) and runs the generator on the
    stems of `emit` with `references` as references (with `check`, only
    checks); returns (exit code, stderr, {output name: text})."""
    with tempfile.TemporaryDirectory() as tmp:
        paths = {}
        for stem, text in files.items():
            paths[stem] = os.path.join(tmp, stem + ".vidl")
            os.makedirs(os.path.dirname(paths[stem]), exist_ok=True)
            with open(paths[stem], "w") as f:
                f.write(textwrap.dedent(text))
        out = os.path.join(tmp, "out")
        args = ["--check"] if check else ["--out", out]
        for stem in references:
            args += ["--reference", paths[stem]]
        args += [paths[stem] for stem in emit]
        if not check:
            args += extra or []
        err = io.StringIO()
        with contextlib.redirect_stderr(err):
            code = velmora_gen.main(args)
        outputs = {}
        if os.path.isdir(out):
            for name in os.listdir(out):
                with open(os.path.join(out, name)) as f:
                    outputs[name] = f.read()
        return code, err.getvalue(), outputs


def replace(text, old, new):
    assert old in text, old
    return text.replace(old, new, 1)
