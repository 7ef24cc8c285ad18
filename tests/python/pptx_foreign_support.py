"""Packages in the forms other producers write, built part by part: a master
and layouts whose placeholders give frames their slides' placeholders leave
out, and the shapes and properties a test asks for on the slides."""
import io
import zipfile

_CT = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
_PML = "application/vnd.openxmlformats-officedocument.presentationml."
_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
NS_DECL = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
           'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
           'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
MC = "http://schemas.openxmlformats.org/markup-compatibility/2006"
_TREE_HEAD = '<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>'
EMU = 12700  # per point


# The theme's format scheme: three plain styles a list (the lines half a point, a point and a point and a half
# wide), what LibreOffice draws a chart's automatic fills and lines from, and velmora's own defaults.
def format_scheme(widths=(6350, 12700, 19050)):
    """A format scheme of three styles a list in the placeholder colour, its lines `widths` (EMU) wide."""
    ph = '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
    return ('<a:fmtScheme name="Office"><a:fillStyleLst>%s</a:fillStyleLst><a:lnStyleLst>%s</a:lnStyleLst>'
            '<a:effectStyleLst>%s</a:effectStyleLst><a:bgFillStyleLst>%s</a:bgFillStyleLst></a:fmtScheme>'
            % (ph * 3, "".join('<a:ln w="%d">%s</a:ln>' % (w, ph) for w in widths),
               "<a:effectStyle><a:effectLst/></a:effectStyle>" * 3, ph * 3))


FORMAT_SCHEME = format_scheme()


def rels(*entries):
    """A relationships part of (id, type, target) entries; a fourth item the target mode."""
    body = "".join('<Relationship Id="%s" Type="%s" Target="%s"%s/>'
                   % (rid, kind if kind.startswith("http") else _R + kind, target,
                      ' TargetMode="%s"' % mode[0] if mode else "") for rid, kind, target, *mode in entries)
    return _CT + ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s'
                  '</Relationships>' % body)


def xfrm(x, y, w, h):
    """An a:xfrm of a frame given in points."""
    return ('<a:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></a:xfrm>'
            % (x * EMU, y * EMU, w * EMU, h * EMU))


def placeholder(shape_id, name, ph, sp_pr="", text=None, tag="sp"):
    """A p:sp placeholder; `ph` the p:ph attributes, `sp_pr` what its p:spPr holds."""
    body = ""
    if text is not None:
        body = ('<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>%s</a:t></a:r></a:p>'
                '</p:txBody>' % text)
    return ('<p:sp><p:nvSpPr><p:cNvPr id="%d" name="%s"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr>'
            '<p:nvPr><p:ph %s/></p:nvPr></p:nvSpPr><p:spPr>%s</p:spPr>%s</p:sp>'
            % (shape_id, name, ph, sp_pr, body))


def solid(rgb):
    return '<a:solidFill><a:srgbClr val="%s"/></a:solidFill>' % rgb


# The master's placeholders: a red title, a body, a date.
MASTER_SHAPES = (
    placeholder(2, "Title Placeholder 1", 'type="title"',
                xfrm(36, 20, 648, 90) + '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>' + solid("FF0000"), ""),
    placeholder(3, "Text Placeholder 2", 'type="body" idx="1"',
                xfrm(36, 126, 648, 356) + '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom>', ""),
    placeholder(4, "Date Placeholder 3", 'type="dt" sz="half" idx="2"', xfrm(36, 500, 168, 28), ""),
)
# Layout 1, title and content: the title left to the master, its own
# content frame (a green ellipse), its date at an index of its own. Layout 2,
# title slide: a centred title and a subtitle, both left to the master.
LAYOUTS = (
    ("obj", (
        placeholder(2, "Title 1", 'type="title"'),
        placeholder(3, "Content Placeholder 2", 'idx="1"',
                    xfrm(100, 140, 500, 300) + '<a:prstGeom prst="ellipse"><a:avLst/></a:prstGeom>' + solid("00FF00")),
        placeholder(4, "Date Placeholder 3", 'type="dt" sz="half" idx="10"'),
    )),
    ("title", (
        placeholder(2, "Title 1", 'type="ctrTitle"'),
        placeholder(3, "Subtitle 2", 'type="subTitle" idx="1"'),
    )),
)


def package(slides, core=None, extra_parts=None, content_types=None):
    """A package of the master, the two layouts and `slides`: (layout number,
    shape tree XML) pairs; `core` the docProps/core.xml body; `extra_parts`
    part name -> bytes, and (slide number, relationship tuple) pairs under
    the key "slide rels"; `content_types` part name -> content type of the
    extra parts that need their own."""
    extra = dict(extra_parts or {})
    slide_rels = extra.pop("slide rels", [])
    overrides = ['<Override PartName="/ppt/presentation.xml" ContentType="%spresentation.main+xml"/>' % _PML,
                 '<Override PartName="/ppt/slideMasters/slideMaster1.xml" ContentType="%sslideMaster+xml"/>' % _PML,
                 '<Override PartName="/ppt/theme/theme1.xml" ContentType="application/vnd.openxmlformats-'
                 'officedocument.theme+xml"/>']
    overrides += ['<Override PartName="/%s" ContentType="%s"/>' % item for item in (content_types or {}).items()]
    parts = {}
    layout_ids = ""
    for n, (kind, shapes) in enumerate(LAYOUTS, 1):
        overrides.append('<Override PartName="/ppt/slideLayouts/slideLayout%d.xml" ContentType="%sslideLayout+xml"/>'
                         % (n, _PML))
        parts["ppt/slideLayouts/slideLayout%d.xml" % n] = _CT + (
            '<p:sldLayout %s type="%s" preserve="1"><p:cSld name="Layout %d"><p:spTree>%s%s</p:spTree></p:cSld>'
            '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>' % (NS_DECL, kind, n, _TREE_HEAD,
                                                                                 "".join(shapes)))
        parts["ppt/slideLayouts/_rels/slideLayout%d.xml.rels" % n] = rels(
            ("rId1", "slideMaster", "../slideMasters/slideMaster1.xml"))
        layout_ids += '<p:sldLayoutId id="%d" r:id="rId%d"/>' % (2147483648 + n, n)
    parts["ppt/slideMasters/slideMaster1.xml"] = _CT + (
        '<p:sldMaster %s><p:cSld><p:spTree>%s%s</p:spTree></p:cSld>'
        '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" '
        'accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
        '<p:sldLayoutIdLst>%s</p:sldLayoutIdLst>'
        '<p:txStyles><p:titleStyle><a:lvl1pPr><a:defRPr sz="4400"/></a:lvl1pPr></p:titleStyle>'
        '<p:bodyStyle><a:lvl1pPr><a:defRPr sz="2800"/></a:lvl1pPr></p:bodyStyle><p:otherStyle/></p:txStyles>'
        '</p:sldMaster>' % (NS_DECL, _TREE_HEAD, "".join(MASTER_SHAPES), layout_ids))
    parts["ppt/slideMasters/_rels/slideMaster1.xml.rels"] = rels(
        *[("rId%d" % n, "slideLayout", "../slideLayouts/slideLayout%d.xml" % n) for n in range(1, len(LAYOUTS) + 1)],
        ("rId%d" % (len(LAYOUTS) + 1), "theme", "../theme/theme1.xml"))
    slide_ids, presentation_rels = "", [("rId1", "slideMaster", "slideMasters/slideMaster1.xml")]
    for n, (layout, tree) in enumerate(slides, 1):
        overrides.append('<Override PartName="/ppt/slides/slide%d.xml" ContentType="%sslide+xml"/>' % (n, _PML))
        parts["ppt/slides/slide%d.xml" % n] = _CT + (
            '<p:sld %s xmlns:mc="%s"><p:cSld><p:spTree>%s%s</p:spTree></p:cSld>'
            '<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>' % (NS_DECL, MC, _TREE_HEAD, tree))
        parts["ppt/slides/_rels/slide%d.xml.rels" % n] = rels(
            ("rId1", "slideLayout", "../slideLayouts/slideLayout%d.xml" % layout),
            *[entry for number, entry in slide_rels if number == n])
        slide_ids += '<p:sldId id="%d" r:id="rId%d"/>' % (255 + n, n + 1)
        presentation_rels.append(("rId%d" % (n + 1), "slide", "slides/slide%d.xml" % n))
    parts["ppt/presentation.xml"] = _CT + (
        '<p:presentation %s><p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>'
        '<p:sldIdLst>%s</p:sldIdLst><p:sldSz cx="9144000" cy="6858000" type="screen4x3"/>'
        '<p:notesSz cx="6858000" cy="9144000"/></p:presentation>' % (NS_DECL, slide_ids))
    parts["ppt/_rels/presentation.xml.rels"] = rels(*presentation_rels)
    package_rels = [("rId1", "officeDocument", "ppt/presentation.xml")]
    if core is not None:
        overrides.append('<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-'
                         'package.core-properties+xml"/>')
        parts["docProps/core.xml"] = _CT + (
            '<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" '
            'xmlns:dc="http://purl.org/dc/elements/1.1/">%s</cp:coreProperties>' % core)
        package_rels.append(("rId2", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
                                     "core-properties", "docProps/core.xml"))
    parts["_rels/.rels"] = rels(*package_rels)
    parts["ppt/theme/theme1.xml"] = _CT + (
        '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Office"><a:themeElements>'
        '<a:clrScheme name="Office"><a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>'
        '<a:dk2><a:srgbClr val="1F497D"/></a:dk2><a:lt2><a:srgbClr val="EEECE1"/></a:lt2>'
        '<a:accent1><a:srgbClr val="4F81BD"/></a:accent1><a:accent2><a:srgbClr val="C0504D"/></a:accent2>'
        '<a:accent3><a:srgbClr val="9BBB59"/></a:accent3><a:accent4><a:srgbClr val="8064A2"/></a:accent4>'
        '<a:accent5><a:srgbClr val="4BACC6"/></a:accent5><a:accent6><a:srgbClr val="F79646"/></a:accent6>'
        '<a:hlink><a:srgbClr val="0000FF"/></a:hlink><a:folHlink><a:srgbClr val="800080"/></a:folHlink>'
        '</a:clrScheme><a:fontScheme name="Office"><a:majorFont><a:latin typeface="DejaVu Sans"/><a:ea typeface=""/>'
        '<a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="DejaVu Sans"/><a:ea typeface=""/>'
        '<a:cs typeface=""/></a:minorFont></a:fontScheme>%s</a:themeElements></a:theme>' % FORMAT_SCHEME)
    types = ('<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Default Extension="png" ContentType="image/png"/>'
             '<Default Extension="xlsx" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.'
             'sheet"/><Default Extension="bin" ContentType="application/vnd.openxmlformats-officedocument.'
             'oleObject"/>%s</Types>' % "".join(overrides))
    parts["[Content_Types].xml"] = _CT + types
    parts.update(extra)
    return zipped(parts)


CHART_PART = "ppt/charts/chart1.xml"
CHART_CONTENT = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"


def chart_deck(chart_xml, frame=(100, 100, 400, 300), behind="", extra_parts=None, content_types=None):
    """A one-slide package whose slide holds the shapes `behind`, then a chart
    frame at `frame` (points) of the chart part `chart_xml`, with
    `extra_parts` and `content_types` as `package` takes them."""
    x, y, w, h = (v * EMU for v in frame)
    shape = ('<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id="3" name="Chart 2"/><p:cNvGraphicFramePr/><p:nvPr/>'
             '</p:nvGraphicFramePr><p:xfrm><a:off x="%d" y="%d"/><a:ext cx="%d" cy="%d"/></p:xfrm><a:graphic>'
             '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart xmlns:c="http://'
             'schemas.openxmlformats.org/drawingml/2006/chart" r:id="rId2"/></a:graphicData></a:graphic>'
             '</p:graphicFrame>' % (x, y, w, h))
    parts = {CHART_PART: chart_xml, "slide rels": [(1, ("rId2", "chart", "../charts/chart1.xml"))]}
    parts.update(extra_parts or {})
    types = {CHART_PART: CHART_CONTENT}
    types.update(content_types or {})
    return package([(1, behind + shape)], extra_parts=parts, content_types=types)


def zipped(parts):
    """A zip of `parts` (name -> bytes or text), in their order."""
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in parts.items():
            z.writestr(name, data)
    return stream.getvalue()


def parts_of(data):
    with zipfile.ZipFile(io.BytesIO(data)) as z:
        return {name: z.read(name) for name in z.namelist()}
