"""The preset geometries evaluated straight from the project's copy of the
preset shape definitions, for the tests: guides from the formulas, paths as
polygons (curves and arcs flattened), connection sites and the text
rectangle, in points of a box of the size asked."""
import math
import os
import xml.etree.ElementTree as ElementTree

NS = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
DEFINITIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "coreclr",
                           "presentation", "shapes", "presetShapeDefinitions.xml")
EMU = 12700  # per point
ANGLE = 60000  # per degree
ARITY = {"val": 1, "*/": 3, "+-": 3, "+/": 3, "?:": 3, "abs": 1, "at2": 2, "cat2": 3, "cos": 2, "max": 2,
         "min": 2, "mod": 3, "pin": 3, "sat2": 3, "sin": 2, "sqrt": 1, "tan": 2}


def _load():
    return {node.tag: node for node in ElementTree.parse(DEFINITIONS).getroot()}


PRESETS = _load()


def adjustments(name):
    """[(name, default)] of a preset, in order."""
    av = PRESETS[name].find(NS + "avLst")
    return [(gd.get("name"), int(gd.get("fmla").split()[1])) for gd in (av if av is not None else [])]


def _rad(angle):
    return angle / ANGLE * math.pi / 180


def _formula(words, v):
    op, args = words[0], [v(w) for w in words[1:1 + ARITY[words[0]]]]
    x, y, z = (args + [0, 0, 0])[:3]
    div = (lambda n, d: n / d if d else 0)
    return {
        "val": lambda: x, "*/": lambda: div(x * y, z), "+-": lambda: x + y - z, "+/": lambda: div(x + y, z),
        "?:": lambda: y if x > 0 else z, "abs": lambda: abs(x),
        "at2": lambda: math.degrees(math.atan2(y, x)) * ANGLE, "cat2": lambda: x * math.cos(math.atan2(z, y)),
        "cos": lambda: x * math.cos(_rad(y)), "max": lambda: max(x, y), "min": lambda: min(x, y),
        "mod": lambda: math.sqrt(x * x + y * y + z * z), "pin": lambda: x if y < x else z if y > z else y,
        "sat2": lambda: x * math.sin(math.atan2(z, y)), "sin": lambda: x * math.sin(_rad(y)),
        "sqrt": lambda: math.sqrt(max(0, x)), "tan": lambda: x * math.tan(_rad(y)),
    }[op]()


def guides(name, width, height, values=None):
    """Every guide's value (EMUs, angles in 60000ths of a degree) of the
    preset in a box of width x height points, adjustments from `values`."""
    w, h = width * EMU, height * EMU
    ss = min(w, h)
    g = {"w": w, "h": h, "l": 0, "t": 0, "r": w, "b": h, "hc": w / 2, "vc": h / 2, "ss": ss, "ls": max(w, h),
         "cd2": 10800000, "cd4": 5400000, "cd8": 2700000, "3cd4": 16200000, "3cd8": 8100000, "5cd8": 13500000,
         "7cd8": 18900000}
    for n in (2, 3, 4, 5, 6, 8, 10, 12, 16, 32):
        g["wd%d" % n], g["hd%d" % n], g["ssd%d" % n] = w / n, h / n, ss / n
    for adj, default in adjustments(name):
        g[adj] = (values or {}).get(adj, default)
    v = (lambda word: g[word] if word in g else float(word))
    gd_list = PRESETS[name].find(NS + "gdLst")
    for gd in gd_list if gd_list is not None else []:
        g[gd.get("name")] = _formula(gd.get("fmla").split(), v)
    return g, v


def _bezier(points, steps=12):
    """Points along the Bezier curve of these control points, its start left out."""
    out = []
    for i in range(1, steps + 1):
        t, level = i / steps, list(points)
        while len(level) > 1:
            level = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(level, level[1:])]
        out.append(level[0])
    return out


def paths(name, width, height, values=None):
    """[(fill mode, stroked, [figure: [(x, y) points], ...])] of the preset,
    in points of the box."""
    g, v = guides(name, width, height, values)
    out = []
    for path in PRESETS[name].find(NS + "pathLst"):
        pw, ph = int(path.get("w", "0")), int(path.get("h", "0"))
        sx = width * EMU / pw if pw else 1
        sy = height * EMU / ph if ph else 1
        figures, figure, cur = [], [], (0, 0)

        def pt(p):
            return (v(p.get("x")) * sx / EMU, v(p.get("y")) * sy / EMU)
        for c in path:
            kind = c.tag[len(NS):]
            if kind == "moveTo":
                if len(figure) > 1:
                    figures.append(figure)
                cur = pt(c.find(NS + "pt"))
                figure = [cur]
            elif kind == "lnTo":
                cur = pt(c.find(NS + "pt"))
                figure.append(cur)
            elif kind in ("quadBezTo", "cubicBezTo"):
                pts = [cur] + [pt(p) for p in c.findall(NS + "pt")]
                figure += _bezier(pts)
                cur = pts[-1]
            elif kind == "arcTo":
                wr, hr = abs(v(c.get("wR"))), abs(v(c.get("hR")))
                start = _rad(v(c.get("stAng")))
                sweep = _rad(max(-21600000, min(21600000, v(c.get("swAng")))))
                # the polar angles of the definitions, as angles on the ellipse
                t0 = math.atan2(wr * math.sin(start), hr * math.cos(start))
                t1 = math.atan2(wr * math.sin(start + sweep), hr * math.cos(start + sweep))
                t0 += 2 * math.pi * round((start - t0) / (2 * math.pi))
                t1 += 2 * math.pi * round((start + sweep - t1) / (2 * math.pi))
                a, b = wr * sx / EMU, hr * sy / EMU
                cx, cy = cur[0] - a * math.cos(t0), cur[1] - b * math.sin(t0)
                steps = max(2, int(abs(t1 - t0) / 0.05))
                for i in range(1, steps + 1):
                    t = t0 + (t1 - t0) * i / steps
                    figure.append((cx + a * math.cos(t), cy + b * math.sin(t)))
                cur = figure[-1]
            elif kind == "close":
                if len(figure) > 1:
                    figures.append(figure + [figure[0]])
                cur = figure[0] if figure else cur
                figure = [cur]
        if len(figure) > 1:
            figures.append(figure)
        out.append((path.get("fill", "norm"), path.get("stroke", "true") not in ("0", "false"), figures))
    return out


def sites(name, width, height, values=None):
    g, v = guides(name, width, height, values)
    cxn = PRESETS[name].find(NS + "cxnLst")
    return [(v(c.find(NS + "pos").get("x")) / EMU, v(c.find(NS + "pos").get("y")) / EMU)
            for c in (cxn if cxn is not None else [])]


def text_rect(name, width, height, values=None):
    """(left, top, right, bottom) of the preset's text rectangle, in points."""
    g, v = guides(name, width, height, values)
    rect = PRESETS[name].find(NS + "rect")
    if rect is None:
        return 0, 0, width, height
    l, t, r, b = (v(rect.get(k)) / EMU for k in ("l", "t", "r", "b"))
    return min(l, r), min(t, b), max(l, r), max(t, b)


def inside(figures, x, y):
    """Whether (x, y) is inside the figures, even-odd (each figure closed)."""
    crossings = 0
    for figure in figures:
        pts = figure if figure[0] == figure[-1] else figure + [figure[0]]
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                crossings += 1
    return crossings % 2 == 1


def near(figures, x, y, margin):
    """Whether (x, y) lies within `margin` of an edge of the figures, closing ones included."""
    for figure in figures:
        pts = figure + [figure[0]]
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            if min(x1, x2) - margin > x or max(x1, x2) + margin < x or min(y1, y2) - margin > y or \
                    max(y1, y2) + margin < y:
                continue
            dx, dy = x2 - x1, y2 - y1
            length = dx * dx + dy * dy
            t = 0 if length == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / length))
            if math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) < margin:
                return True
    return False
