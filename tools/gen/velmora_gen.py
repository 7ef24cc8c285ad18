#!/usr/bin/env python3
"""Generates the wrapper code of described .NET types.

    velmora_gen.py --out DIR [--reference FILE]... FILE...
    velmora_gen.py --property-table OUT [--package-unheld LIST] [--reference FILE]... FILE...
    velmora_gen.py --unheld-header OUT --package-unheld LIST [--reference FILE]... FILE...
    velmora_gen.py --fields-header OUT [--model-keys FILE] [--reference FILE]... FILE...

Reads every FILE (and every --reference FILE, whose types FILEs may use but
whose code is generated elsewhere), checks them, and writes for each FILE
into DIR:

    gen_<stem>.h          exported functions of its types and namespace inits
    gen_<stem>_hosts.h    the host classes
    gen_<stem>.cpp        the Python side (compiled into the module)
    gen_<stem>_shims.cpp  the stand-in's shim classes (compiled into libcoreclr.so)
    gen_<stem>_delegates.h  the stand-in's own delegates those classes call
                          (descriptions under a presentation/ or drawing/ folder)
    gen_<stem>_members.h  the member values of its enumerations, which the
                          delegates header includes (the same descriptions)

With --property-table it writes only OUT: the settable properties of the
FILEs' types, for the tests' property sweep (given no --reference, the FILEs
are read with every other description of idl/). With --package-unheld the
table also holds NOT_HELD, the properties LIST declares a PPTX package does
not hold, and IN_CONTEXT, those it marks as held by context; --unheld-header
writes the same declarations as the stand-in's C++ table
(vgen/package_unheld.py). --fields-header writes only the typed property
fields of the FILEs' types, which the stand-in's code reads and writes
properties through (vgen/fields.py), with the model's own keys of
--model-keys FILE.

A file is rewritten only when its text changes. With --check nothing is
written; given no --reference, the FILEs are checked against every other
description of the project's idl/ folder. Errors name the file, line, type and
member and end with exit code 1.
"""

import argparse
import functools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vgen.emit_module import emit_hosts, emit_module_source, emit_types_header  # noqa: E402
from vgen.fields import emit_fields_header  # noqa: E402
from vgen.emit_shims import declares_delegates, emit_delegates_header, emit_members_header, emit_shims  # noqa: E402
from vgen.generics_emit import emit_generics_header, emit_generics_shims, emit_generics_source  # noqa: E402
from vgen.idl import IdlError  # noqa: E402
from vgen.model import load  # noqa: E402
from vgen.package_unheld import emit_not_held, emit_unheld_header  # noqa: E402
from vgen.property_table import emit_property_table  # noqa: E402

IDL_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "idl")


def outputs(desc, parts=1):
    if desc.generics is not None:
        # The generic collections of a module: their own texts, the sources
        # in `parts` parts that compile side by side (gen_<stem>.cpp holds the
        # namespace and the callback table), and a hosts header with no host
        # class.
        texts = {
            "gen_%s.h" % desc.stem: emit_generics_header,
            "gen_%s_hosts.h" % desc.stem: emit_hosts,
        }
        if declares_delegates(desc):
            texts["gen_%s_delegates.h" % desc.stem] = emit_delegates_header
        for part in range(parts):
            suffix = "" if part == 0 else "_%d" % (part + 1)
            texts["gen_%s%s.cpp" % (desc.stem, suffix)] = functools.partial(emit_generics_source, part=part,
                                                                             parts=parts)
            texts["gen_%s_shims%s.cpp" % (desc.stem, suffix)] = functools.partial(emit_generics_shims, part=part,
                                                                                  parts=parts)
        return texts
    texts = {
        "gen_%s.h" % desc.stem: emit_types_header,
        "gen_%s_hosts.h" % desc.stem: emit_hosts,
        "gen_%s.cpp" % desc.stem: emit_module_source,
        "gen_%s_shims.cpp" % desc.stem: emit_shims,
    }
    if declares_delegates(desc):
        texts["gen_%s_delegates.h" % desc.stem] = emit_delegates_header
        texts["gen_%s_members.h" % desc.stem] = emit_members_header
    return texts


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return False
    except FileNotFoundError:
        pass
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8") as handle:
        handle.write(text)
    os.replace(temporary, path)
    return True


def project_references(files):
    """Every description under IDL_ROOT that is not one of `files`, in a
    fixed order: what one description of a set is checked against."""
    checked = {os.path.realpath(path) for path in files}
    references = []
    for folder, subfolders, names in os.walk(IDL_ROOT):
        subfolders.sort()
        for name in sorted(names):
            path = os.path.join(folder, name)
            if name.endswith(".vidl") and os.path.realpath(path) not in checked:
                references.append(path)
    return references


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("files", nargs="+", help="descriptions to generate")
    parser.add_argument("--reference", action="append", default=[], help="descriptions only referred to")
    parser.add_argument("--out", help="output directory")
    parser.add_argument("--check", action="store_true", help="check the descriptions, write nothing")
    parser.add_argument("--parts", type=int, default=1,
                        help="the parts a generic collections' sources are written in")
    parser.add_argument("--property-table", help="write the table of settable properties to this file, and nothing else")
    parser.add_argument("--package-unheld", help="the properties a PPTX package does not hold")
    parser.add_argument("--unheld-header", help="write those properties as the stand-in's C++ table, and nothing else")
    parser.add_argument("--fields-header", help="write the typed property fields as the stand-in's C++ header, "
                        "and nothing else")
    parser.add_argument("--model-keys", help="the model's own keys (with --fields-header)")
    args = parser.parse_args(argv)
    table = args.property_table or args.unheld_header or args.fields_header
    if not args.check and not args.out and not table:
        parser.error("--out is required unless --check, --property-table, --unheld-header or --fields-header "
                     "is given")
    if args.unheld_header and not args.package_unheld:
        parser.error("--unheld-header needs --package-unheld")
    if (args.check or table) and not args.reference:
        args.reference = project_references(args.files)
    if table:
        try:
            model = load(args.files, args.reference)
            if args.fields_header:
                text = emit_fields_header(model, args.model_keys)
            elif args.unheld_header:
                text = emit_unheld_header(model, args.package_unheld)
            else:
                text = emit_property_table(model)
                if args.package_unheld:
                    text += emit_not_held(model, args.package_unheld)
        except IdlError as error:
            print("velmora_gen: error: %s" % error, file=sys.stderr)
            return 1
        os.makedirs(os.path.dirname(os.path.abspath(table)), exist_ok=True)
        write_if_changed(table, text)
        return 0
    try:
        model = load(args.files, args.reference)
        texts = {}
        for desc in model.files:
            if desc.emit:
                for name, emit in outputs(desc, max(args.parts, 1)).items():
                    texts[name] = emit(model, desc)
    except IdlError as error:
        print("velmora_gen: error: %s" % error, file=sys.stderr)
        return 1
    if args.check:
        return 0
    os.makedirs(args.out, exist_ok=True)
    for name, text in texts.items():
        write_if_changed(os.path.join(args.out, name), text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
