"""Tables of test_dudeze_pptx_package.py: the parts, content types and
relationships of the deck the suite saves, the (part, path, attribute,
value) rows its parts hold, and a package of another producer."""

NS = {
    "p": "http://schemas.openxmlformats.org/presentationml/2006/main",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "ct": "http://schemas.openxmlformats.org/package/2006/content-types",
    "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
    "cp": "http://schemas.openxmlformats.org/package/2006/metadata/core-properties",
    "dc": "http://purl.org/dc/elements/1.1/",
    "dcterms": "http://purl.org/dc/terms/",
    "ep": "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties",
    "cu": "http://schemas.openxmlformats.org/officeDocument/2006/custom-properties",
    "vt": "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes",
}

_PML = "application/vnd.openxmlformats-officedocument.presentationml."
MAIN_TYPE = _PML + "presentation.main+xml"

# Every part of the deck and its content type (the stand-in's master has
# eleven layouts; the deck has three slides, the second with notes).
CONTENT_TYPES = [
    ("/ppt/presentation.xml", MAIN_TYPE),
    ("/ppt/slideMasters/slideMaster1.xml", _PML + "slideMaster+xml"),
    ("/ppt/slideLayouts/slideLayout1.xml", _PML + "slideLayout+xml"),
    ("/ppt/slideLayouts/slideLayout11.xml", _PML + "slideLayout+xml"),
    ("/ppt/slides/slide1.xml", _PML + "slide+xml"),
    ("/ppt/slides/slide3.xml", _PML + "slide+xml"),
    ("/ppt/notesSlides/notesSlide1.xml", _PML + "notesSlide+xml"),
    ("/ppt/notesMasters/notesMaster1.xml", _PML + "notesMaster+xml"),
    ("/ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml"),
    ("/ppt/theme/theme2.xml", "application/vnd.openxmlformats-officedocument.theme+xml"),
    ("/ppt/presProps.xml", _PML + "presProps+xml"),
    ("/ppt/viewProps.xml", _PML + "viewProps+xml"),
    ("/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"),
    ("/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"),
    ("/docProps/custom.xml", "application/vnd.openxmlformats-officedocument.custom-properties+xml"),
    ("/_rels/.rels", "application/vnd.openxmlformats-package.relationships+xml"),
]

_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
# (relationship part, type, target): each present once.
RELATIONSHIPS = [
    ("_rels/.rels", _R + "officeDocument", "ppt/presentation.xml"),
    ("_rels/.rels", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
     "docProps/core.xml"),
    ("_rels/.rels", _R + "extended-properties", "docProps/app.xml"),
    ("_rels/.rels", _R + "custom-properties", "docProps/custom.xml"),
    ("ppt/_rels/presentation.xml.rels", _R + "slideMaster", "slideMasters/slideMaster1.xml"),
    ("ppt/_rels/presentation.xml.rels", _R + "slide", "slides/slide1.xml"),
    ("ppt/_rels/presentation.xml.rels", _R + "slide", "slides/slide3.xml"),
    ("ppt/_rels/presentation.xml.rels", _R + "notesMaster", "notesMasters/notesMaster1.xml"),
    ("ppt/_rels/presentation.xml.rels", _R + "theme", "theme/theme1.xml"),
    ("ppt/_rels/presentation.xml.rels", _R + "presProps", "presProps.xml"),
    ("ppt/_rels/presentation.xml.rels", _R + "viewProps", "viewProps.xml"),
    ("ppt/slideMasters/_rels/slideMaster1.xml.rels", _R + "slideLayout", "../slideLayouts/slideLayout7.xml"),
    ("ppt/slideMasters/_rels/slideMaster1.xml.rels", _R + "theme", "../theme/theme1.xml"),
    ("ppt/slideLayouts/_rels/slideLayout7.xml.rels", _R + "slideMaster", "../slideMasters/slideMaster1.xml"),
    ("ppt/slides/_rels/slide1.xml.rels", _R + "slideLayout", "../slideLayouts/slideLayout1.xml"),
    ("ppt/slides/_rels/slide2.xml.rels", _R + "slideLayout", "../slideLayouts/slideLayout7.xml"),
    ("ppt/slides/_rels/slide2.xml.rels", _R + "notesSlide", "../notesSlides/notesSlide1.xml"),
    ("ppt/notesSlides/_rels/notesSlide1.xml.rels", _R + "notesMaster", "../notesMasters/notesMaster1.xml"),
    ("ppt/notesSlides/_rels/notesSlide1.xml.rels", _R + "slide", "../slides/slide2.xml"),
    ("ppt/notesMasters/_rels/notesMaster1.xml.rels", _R + "theme", "../theme/theme2.xml"),
]

# (part, path from the root, attribute or None for the text, value).
XML_VALUES = [
    ("ppt/presentation.xml", "p:sldMasterIdLst/p:sldMasterId", "id", "2147483648"),
    ("ppt/presentation.xml", "p:sldIdLst/p:sldId[1]", "id", "256"),
    ("ppt/presentation.xml", "p:sldIdLst/p:sldId[3]", "id", "258"),
    ("ppt/presentation.xml", "p:sldSz", "cx", "9144000"),
    ("ppt/presentation.xml", "p:sldSz", "cy", "5143500"),
    ("ppt/presentation.xml", "p:sldSz", "type", "screen16x9"),
    ("ppt/presentation.xml", "p:notesSz", "cx", "6858000"),
    ("ppt/presentation.xml", "p:notesSz", "cy", "9144000"),
    ("ppt/presentation.xml", ".", "firstSlideNum", "5"),
    ("ppt/slideMasters/slideMaster1.xml", "p:cSld/p:spTree/p:nvGrpSpPr/p:cNvPr", "id", "1"),
    ("ppt/slideMasters/slideMaster1.xml", "p:clrMap", "tx1", "dk1"),
    ("ppt/slideMasters/slideMaster1.xml", "p:clrMap", "folHlink", "folHlink"),
    ("ppt/slideMasters/slideMaster1.xml", "p:sldLayoutIdLst/p:sldLayoutId[1]", "id", "2147483659"),
    ("ppt/slideMasters/slideMaster1.xml", "p:sldLayoutIdLst/p:sldLayoutId[11]", "id", "2147483649"),
    ("ppt/slideLayouts/slideLayout1.xml", ".", "type", "title"),
    ("ppt/slideLayouts/slideLayout1.xml", "p:cSld", "name", "Title Slide"),
    ("ppt/slideLayouts/slideLayout2.xml", ".", "type", "obj"),
    ("ppt/slideLayouts/slideLayout7.xml", ".", "type", "blank"),
    ("ppt/slideLayouts/slideLayout7.xml", "p:clrMapOvr/a:masterClrMapping", None, None),
    ("ppt/slides/slide1.xml", "p:cSld", "name", "Intro"),
    ("ppt/slides/slide1.xml", ".", "show", None),
    ("ppt/slides/slide3.xml", ".", "show", "0"),
    ("ppt/slides/slide2.xml", "p:cSld/p:spTree/p:grpSpPr/a:xfrm/a:off", "x", "0"),
    ("ppt/notesSlides/notesSlide1.xml", "p:cSld/p:spTree/p:sp[1]/p:nvSpPr/p:nvPr/p:ph", "type", "sldImg"),
    ("ppt/notesSlides/notesSlide1.xml", "p:cSld/p:spTree/p:sp[2]/p:nvSpPr/p:nvPr/p:ph", "type", "body"),
    ("ppt/notesSlides/notesSlide1.xml", "p:cSld/p:spTree/p:sp[2]/p:nvSpPr/p:nvPr/p:ph", "idx", "1"),
    ("ppt/notesMasters/notesMaster1.xml", "p:clrMap", "bg1", "lt1"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:clrScheme/a:accent2/a:srgbClr", "val", "123456"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:clrScheme/a:accent1/a:srgbClr", "val", "4472C4"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:clrScheme/a:dk1/a:srgbClr", "val", "000000"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:fontScheme/a:majorFont/a:latin", "typeface", "Georgia"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:fontScheme/a:minorFont/a:latin", "typeface", "Calibri"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:fmtScheme/a:fillStyleLst/a:solidFill[3]/a:schemeClr", "val", "phClr"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:fmtScheme/a:lnStyleLst/a:ln[2]", "w", "12700"),
    ("ppt/theme/theme1.xml", "a:themeElements/a:fmtScheme/a:effectStyleLst/a:effectStyle[3]/a:effectLst", None, None),
    ("ppt/presProps.xml", "p:showPr", "loop", "1"),
    ("ppt/presProps.xml", "p:showPr/p:present", None, None),
    ("ppt/presProps.xml", "p:showPr/p:sldAll", None, None),
    ("ppt/viewProps.xml", ".", "lastView", "sldSorterView"),
    ("ppt/viewProps.xml", "p:normalViewPr/p:restoredLeft", "sz", "20000"),
    ("ppt/viewProps.xml", "p:slideViewPr/p:cSldViewPr/p:cViewPr/p:scale/a:sx", "n", "100"),
    ("docProps/core.xml", "dc:title", None, "Quarterly"),
    ("docProps/core.xml", "dc:subject", None, "Sales"),
    ("docProps/core.xml", "dc:creator", None, "Ada"),
    ("docProps/core.xml", "cp:keywords", None, "q3 sales"),
    ("docProps/core.xml", "dc:description", None, "Draft & notes <1>"),
    ("docProps/core.xml", "cp:category", None, "Reports"),
    ("docProps/core.xml", "cp:lastModifiedBy", None, "Grace"),
    ("docProps/core.xml", "cp:revision", None, "3"),
    ("docProps/core.xml", "dcterms:created", None, "2024-05-06T07:08:09Z"),
    ("docProps/core.xml", "dcterms:modified", None, "2024-06-01T00:00:00Z"),
    ("docProps/app.xml", "ep:Company", None, "Velmora Ltd"),
    ("docProps/app.xml", "ep:Manager", None, "Linus"),
    ("docProps/app.xml", "ep:Slides", None, "3"),
    ("docProps/app.xml", "ep:Notes", None, "1"),
    ("docProps/app.xml", "ep:HiddenSlides", None, "1"),
    ("docProps/app.xml", "ep:TotalTime", None, "90"),
    ("docProps/custom.xml", "cu:property[1]", "name", "approved"),
    ("docProps/custom.xml", "cu:property[1]", "pid", "2"),
    ("docProps/custom.xml", "cu:property[1]/vt:bool", None, "true"),
    ("docProps/custom.xml", "cu:property[2]/vt:i4", None, "12"),
    ("docProps/custom.xml", "cu:property[3]/vt:lpwstr", None, "ops"),
    ("docProps/custom.xml", "cu:property[4]/vt:r8", None, "2.5"),
    ("docProps/custom.xml", "cu:property[5]/vt:filetime", None, "2023-01-02T03:04:05Z"),
]

_CT = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
_P = ('xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
      'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
      'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
_TREE = ('<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>')


def _rels(*entries):
    body = "".join('<Relationship Id="%s" Type="%s%s" Target="%s"/>' % entry for entry in entries)
    return _CT + ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s'
                  '</Relationships>' % body)


# A minimal package as another program writes it: other prefixes, elements
# the reader does not know, one slide with one text shape.
FOREIGN_PACKAGE = {
    "[Content_Types].xml": _CT + (
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
        '<Default Extension="xml" ContentType="application/xml"/>'
        '<Override PartName="/ppt/presentation.xml" ContentType="%s"/>'
        '<Override PartName="/ppt/slides/slide1.xml" ContentType="%sslide+xml"/>'
        '<Override PartName="/ppt/slideLayouts/slideLayout1.xml" ContentType="%sslideLayout+xml"/>'
        '<Override PartName="/ppt/slideMasters/slideMaster1.xml" ContentType="%sslideMaster+xml"/>'
        '<Override PartName="/ppt/theme/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>'
        '</Types>' % (MAIN_TYPE, _PML, _PML, _PML)),
    "_rels/.rels": _rels(("rId1", _R, "officeDocument", "ppt/presentation.xml")),
    "ppt/presentation.xml": _CT + (
        '<pr:presentation xmlns:pr="http://schemas.openxmlformats.org/presentationml/2006/main" '
        'xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships" autoCompressPictures="0">'
        '<pr:sldMasterIdLst><pr:sldMasterId id="2147483700" rel:id="rId1"/></pr:sldMasterIdLst>'
        '<pr:sldIdLst><pr:sldId id="300" rel:id="rId2"/></pr:sldIdLst>'
        '<pr:sldSz cx="9144000" cy="5143500"/><pr:notesSz cx="6858000" cy="9144000"/>'
        '<pr:kinsoku lang="ja-JP" invalStChars="x"/><pr:laterList/>'  # kept; of no schema the reader knows
        '</pr:presentation>'),
    "ppt/_rels/presentation.xml.rels": _rels(("rId1", _R, "slideMaster", "slideMasters/slideMaster1.xml"),
                                             ("rId2", _R, "slide", "/ppt/slides/slide1.xml")),
    "ppt/slideMasters/slideMaster1.xml": _CT + (
        '<p:sldMaster %s><p:cSld><p:spTree>%s</p:spTree></p:cSld>'
        '<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" '
        'accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/>'
        '<p:sldLayoutIdLst><p:sldLayoutId id="2147483701" r:id="rId1"/></p:sldLayoutIdLst>'
        '</p:sldMaster>' % (_P, _TREE)),
    "ppt/slideMasters/_rels/slideMaster1.xml.rels": _rels(
        ("rId1", _R, "slideLayout", "../slideLayouts/slideLayout1.xml"), ("rId2", _R, "theme", "../theme/theme1.xml")),
    "ppt/slideLayouts/slideLayout1.xml": _CT + (
        '<p:sldLayout %s type="titleOnly"><p:cSld name="Only a title"><p:spTree>%s</p:spTree></p:cSld>'
        '</p:sldLayout>' % (_P, _TREE)),
    "ppt/slideLayouts/_rels/slideLayout1.xml.rels": _rels(("rId1", _R, "slideMaster", "../slideMasters/slideMaster1.xml")),
    "ppt/slides/slide1.xml": _CT + (
        '<p:sld %s><p:cSld><p:spTree>%s'
        '<p:sp><p:nvSpPr><p:cNvPr id="2" name="Text 1"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>'
        '<p:spPr><a:xfrm><a:off x="127000" y="254000"/><a:ext cx="2540000" cy="635000"/></a:xfrm>'
        '<a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>'
        '<p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US"/><a:t>Hello there</a:t></a:r></a:p></p:txBody>'
        '</p:sp></p:spTree></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr>'
        '<p:timing><p:tnLst/></p:timing></p:sld>' % (_P, _TREE)),
    "ppt/slides/_rels/slide1.xml.rels": _rels(("rId1", _R, "slideLayout", "../slideLayouts/slideLayout1.xml")),
    "ppt/theme/theme1.xml": _CT + (
        '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Other"><a:themeElements>'
        '<a:clrScheme name="Other"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>'
        '<a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="1F497D"/></a:dk2>'
        '<a:lt2><a:srgbClr val="EEECE1"/></a:lt2><a:accent1><a:srgbClr val="C0504D"/></a:accent1>'
        '<a:accent2><a:srgbClr val="9BBB59"/></a:accent2><a:accent3><a:srgbClr val="8064A2"/></a:accent3>'
        '<a:accent4><a:srgbClr val="4BACC6"/></a:accent4><a:accent5><a:srgbClr val="F79646"/></a:accent5>'
        '<a:accent6><a:srgbClr val="2C4D75"/></a:accent6><a:hlink><a:srgbClr val="0000FF"/></a:hlink>'
        '<a:folHlink><a:srgbClr val="800080"/></a:folHlink></a:clrScheme>'
        '<a:fontScheme name="Other"><a:majorFont><a:latin typeface="Cambria"/><a:ea typeface=""/><a:cs typeface=""/>'
        '</a:majorFont><a:minorFont><a:latin typeface="Arial"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont>'
        '</a:fontScheme><a:fmtScheme name="Other"/></a:themeElements></a:theme>'),
}


# An ink shape as PowerPoint 2010 writes it (in a choice requiring p14, with
# the picture older readers show), on the minimal package's slide after its
# text shape.
INK_PART = ('<inkml:ink xmlns:inkml="http://www.w3.org/2003/InkML"><inkml:definitions><inkml:brush xml:id="br0">'
            '<inkml:brushProperty name="width" value="0.1" units="cm"/>'
            '<inkml:brushProperty name="color" value="#FF0000"/></inkml:brush></inkml:definitions>'
            # a V: explicit values, then first differences
            '<inkml:trace brushRef="#br0">0 0,\'100 \'50,100 -50</inkml:trace></inkml:ink>')
INK_SHAPE = (
    '<mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">'
    '<mc:Choice xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" Requires="p14">'
    '<p:contentPart p14:bwMode="gray" r:id="rId2"><p14:nvContentPartPr><p14:cNvPr id="3" name="Ink 2"/>'
    '<p14:cNvContentPartPr/><p14:nvPr/></p14:nvContentPartPr><p14:xfrm><a:off x="12700" y="25400"/>'
    '<a:ext cx="254000" cy="127000"/></p14:xfrm></p:contentPart></mc:Choice>'
    '<mc:Fallback><p:pic><p:nvPicPr><p:cNvPr id="3" name="Ink 2"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>'
    '<p:blipFill/><p:spPr/></p:pic></mc:Fallback></mc:AlternateContent>')
INK_PACKAGE = dict(FOREIGN_PACKAGE)
INK_PACKAGE.update({
    "[Content_Types].xml": FOREIGN_PACKAGE["[Content_Types].xml"].replace(
        "</Types>", '<Override PartName="/ppt/ink/ink1.xml" ContentType="application/inkml+xml"/></Types>'),
    "ppt/slides/slide1.xml": FOREIGN_PACKAGE["ppt/slides/slide1.xml"].replace("</p:spTree>", INK_SHAPE + "</p:spTree>"),
    "ppt/slides/_rels/slide1.xml.rels": _rels(("rId1", _R, "slideLayout", "../slideLayouts/slideLayout1.xml"),
                                              ("rId2", _R, "customXml", "../ink/ink1.xml")),
    "ppt/ink/ink1.xml": _CT + INK_PART,
})
