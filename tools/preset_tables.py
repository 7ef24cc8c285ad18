#!/usr/bin/env python3
"""Turns the preset shape definitions (DrawingML's presetShapeDefinitions.xml)
and the preset text warps' (presetTextWarpDefinitions.xml) into the
stand-in's C++ tables: per preset its adjustments, guide formulas,
connection sites, text rectangle and paths, every operand resolved to a slot
of the preset's value list or a literal. The presets of all the files share
one table, by name.

    preset_tables.py DEFINITIONS.xml [MORE.xml ...] OUT.cpp
"""
import sys
import xml.etree.ElementTree as ET

NS = "{http://schemas.openxmlformats.org/drawingml/2006/main}"

# The built-in guides in the order preset_tables.h numbers their slots.
BUILTINS = [
    "w", "h", "l", "t", "r", "b", "hc", "vc", "ss", "ls",
    "wd2", "wd3", "wd4", "wd5", "wd6", "wd8", "wd10", "wd12", "wd32",
    "hd2", "hd3", "hd4", "hd5", "hd6", "hd8", "hd10", "hd12", "hd32",
    "ssd2", "ssd4", "ssd6", "ssd8", "ssd16", "ssd32",
    "cd2", "cd4", "cd8", "3cd4", "3cd8", "5cd8", "7cd8",
]

# Formula operators and their operand counts, in preset_tables.h's order.
OPERATORS = [
    ("val", 1), ("*/", 3), ("+-", 3), ("+/", 3), ("?:", 3), ("abs", 1), ("at2", 2), ("cat2", 3),
    ("cos", 2), ("max", 2), ("min", 2), ("mod", 3), ("pin", 3), ("sat2", 3), ("sin", 2), ("sqrt", 1),
    ("tan", 2),
]
OPERATOR_INDEX = {name: (i, count) for i, (name, count) in enumerate(OPERATORS)}

FILL_MODES = {None: "normal", "norm": "normal", "none": "none", "lighten": "lighten",
              "lightenLess": "lighten_less", "darken": "darken", "darkenLess": "darken_less"}
COMMANDS = {"moveTo": "move_to", "lnTo": "line_to", "arcTo": "arc_to", "quadBezTo": "quad_bezier_to",
            "cubicBezTo": "cubic_bezier_to", "close": "close"}


class Failure(Exception):
    pass


def flag(value, default):
    if value is None:
        return default
    if value in ("1", "true"):
        return True
    if value in ("0", "false"):
        return False
    raise Failure("not a boolean: %r" % value)


class Preset:
    def __init__(self, node):
        self.name = node.tag
        self.slots = {name: i for i, name in enumerate(BUILTINS)}
        self.adjustments = []
        self.guides = []
        self.sites = []
        self.rect = None
        self.paths = []
        av = node.find(NS + "avLst")
        for gd in av if av is not None else []:
            words = gd.get("fmla").split()
            if len(words) != 2 or words[0] != "val":
                raise Failure("%s: adjustment %s is not a value" % (self.name, gd.get("name")))
            self.adjustments.append((gd.get("name"), int(words[1])))
            self.define(gd.get("name"))
        gd_list = node.find(NS + "gdLst")
        for gd in gd_list if gd_list is not None else []:
            words = gd.get("fmla").split()
            if words[0] not in OPERATOR_INDEX:
                raise Failure("%s: unknown operator %s" % (self.name, words[0]))
            op, count = OPERATOR_INDEX[words[0]]
            # the published data has a few formulas with a trailing extra
            # operand ("+- xH 0 dxB 0"): an operator reads its own count
            if len(words) < count + 1:
                raise Failure("%s: %s takes %d operands" % (self.name, words[0], count))
            self.guides.append((op, [self.operand(w) for w in words[1:count + 1]]))
            self.define(gd.get("name"))
        cxn_list = node.find(NS + "cxnLst")
        for cxn in cxn_list if cxn_list is not None else []:
            pos = cxn.find(NS + "pos")
            self.sites.append([self.operand(pos.get("x")), self.operand(pos.get("y"))])
        rect = node.find(NS + "rect")
        if rect is not None:
            self.rect = [self.operand(rect.get(k)) for k in ("l", "t", "r", "b")]
        for path in node.find(NS + "pathLst"):
            commands = []
            for c in path:
                kind = c.tag[len(NS):]
                if kind not in COMMANDS:
                    raise Failure("%s: unknown path command %s" % (self.name, kind))
                if kind == "arcTo":
                    args = [self.operand(c.get(k)) for k in ("wR", "hR", "stAng", "swAng")]
                else:
                    args = []
                    for pt in c.findall(NS + "pt"):
                        args += [self.operand(pt.get("x")), self.operand(pt.get("y"))]
                commands.append((COMMANDS[kind], args))
            if path.get("fill") not in FILL_MODES:
                raise Failure("%s: unknown fill mode %s" % (self.name, path.get("fill")))
            self.paths.append({
                "w": int(path.get("w", "0")), "h": int(path.get("h", "0")),
                "fill": FILL_MODES[path.get("fill")],
                "stroke": flag(path.get("stroke"), True),
                "extrusion_ok": flag(path.get("extrusionOk"), True),
                "commands": commands,
            })

    def define(self, name):
        # a later definition of a name replaces the earlier one from there on
        self.slots[name] = len(BUILTINS) + len(self.adjustments) + len(self.guides) - 1

    def operand(self, word):
        if word is None:
            raise Failure("%s: an operand is missing" % self.name)
        if word in self.slots:
            return "{%d, 0}" % self.slots[word]
        try:
            return "{-1, %d}" % int(word)
        except ValueError:
            raise Failure("%s: %s is not a guide defined before it" % (self.name, word))


def write(presets, out):
    adjustments, guides, operands, sites, paths, commands, rows = [], [], [], [], [], [], []
    for p in presets:
        first_adjust, first_guide, first_site, first_path = len(adjustments), len(guides), len(sites), len(paths)
        for name, value in p.adjustments:
            adjustments.append('{"%s", %d}' % (name, value))
        for op, args in p.guides:
            guides.append("{Op(%d), %d}" % (op, len(operands)))
            operands.extend(args)
        for x, y in p.sites:
            sites.append("{%s, %s}" % (x, y))
        for path in p.paths:
            first_command = len(commands)
            for kind, args in path["commands"]:
                commands.append("{command::%s, %d, %d}" % (kind, len(operands), len(args)))
                operands.extend(args)
            paths.append("{%d, %d, fill_mode::%s, %s, %s, %d, %d}" % (
                path["w"], path["h"], path["fill"], str(path["stroke"]).lower(),
                str(path["extrusion_ok"]).lower(), first_command, len(commands) - first_command))
        rect = "{%s}" % ", ".join(p.rect) if p.rect else "{}"
        rows.append('{"%s", %d, %d, %d, %d, %d, %d, %d, %d, %s, %s}' % (
            p.name, first_adjust, len(p.adjustments), first_guide, len(p.guides), first_site, len(p.sites),
            first_path, len(p.paths), "true" if p.rect else "false", rect))

    def table(kind, name, items):
        out.append("const %s %s[] = {\n" % (kind, name))
        for i in range(0, len(items), 6):
            out.append("    " + ", ".join(items[i:i + 6]) + ",\n")
        out.append("};\n\n")

    out.append("// Generated by tools/preset_tables.py from the preset definitions; do not edit.\n")
    out.append('#include "presentation/shapes/preset_tables.h"\n\n')
    out.append("namespace velmora::standin::shapes::presets {\n\n")
    out.append("namespace command = geometry_paths::command;\n\n")
    table("Operand", "kOperands", operands)
    table("Adjustment", "kAdjustments", adjustments)
    table("Guide", "kGuides", guides)
    table("Site", "kSites", sites)
    table("Command", "kCommands", commands)
    table("PathDefinition", "kPaths", paths)
    out.append("const Definition kDefinitions[] = {\n")
    out.extend("    %s,\n" % row for row in rows)
    out.append("};\n\n")
    out.append("const Tables& tables() {\n")
    out.append("    static const Tables t{kOperands, kAdjustments, kGuides, kSites, kCommands, kPaths, kDefinitions,\n")
    out.append("                          std::size(kDefinitions)};\n")
    out.append("    return t;\n}\n\n")
    out.append("}  // namespace velmora::standin::shapes::presets\n")


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        presets = sorted((Preset(node) for source in argv[1:-1] for node in ET.parse(source).getroot()),
                         key=lambda p: p.name)
        if len(set(p.name for p in presets)) != len(presets):
            raise Failure("a preset is defined twice")
        out = []
        write(presets, out)
    except (Failure, ET.ParseError) as error:
        sys.stderr.write("preset_tables.py: %s\n" % error)
        return 1
    text = "".join(out)
    try:
        with open(argv[-1], encoding="utf-8") as old:
            if old.read() == text:
                return 0
    except OSError:
        pass
    with open(argv[-1], "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
