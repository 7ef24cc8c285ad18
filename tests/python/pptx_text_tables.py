"""What test_dudeze_pptx_text.py expects of a text body's DrawingML: rows of
(shape name, path below the shape's p:txBody, attribute, value); None as the
attribute checks that the element is there."""

NS = {
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "p": "http://schemas.openxmlformats.org/presentationml/2006/main",
}

TEXT_ROWS = [
    # the body's properties
    ("Body", "a:bodyPr", "lIns", "114300"),
    ("Body", "a:bodyPr", "tIns", "25400"),
    ("Body", "a:bodyPr", "rIns", "0"),
    ("Body", "a:bodyPr", "bIns", "63500"),
    ("Body", "a:bodyPr", "anchor", "b"),
    ("Body", "a:bodyPr", "anchorCtr", "1"),
    ("Body", "a:bodyPr", "wrap", "none"),
    ("Body", "a:bodyPr", "vert", "vert"),
    ("Body", "a:bodyPr", "rot", "600000"),
    ("Body", "a:bodyPr", "numCol", "2"),
    ("Body", "a:bodyPr", "spcCol", "127000"),
    ("Body", "a:bodyPr/a:normAutofit", None, None),
    ("Body", "a:bodyPr/a:prstTxWarp", "prst", "textArchUp"),
    ("Body", "a:bodyPr/a:prstTxWarp/a:avLst", None, None),
    ("Body", "a:lstStyle/a:lvl1pPr", "algn", "just"),
    ("Body", "a:lstStyle/a:lvl1pPr/a:defRPr", "sz", "2000"),
    # the first paragraph: its runs, a line break, a field
    ("Body", "a:p[1]/a:pPr", "algn", "ctr"),
    ("Body", "a:p[1]/a:pPr", "marL", "228600"),
    ("Body", "a:p[1]/a:pPr", "indent", "-114300"),
    ("Body", "a:p[1]/a:pPr", "rtl", "0"),
    ("Body", "a:p[1]/a:pPr", "defTabSz", "508000"),
    ("Body", "a:p[1]/a:pPr/a:lnSpc/a:spcPct", "val", "120000"),
    ("Body", "a:p[1]/a:pPr/a:spcBef/a:spcPts", "val", "1200"),
    ("Body", "a:p[1]/a:pPr/a:spcAft/a:spcPct", "val", "50000"),
    ("Body", "a:p[1]/a:pPr/a:buFont", "typeface", "Symbol"),
    ("Body", "a:p[1]/a:pPr/a:buChar", "char", "\u2022"),
    ("Body", "a:p[1]/a:pPr/a:buSzPct", "val", "75000"),
    ("Body", "a:p[1]/a:pPr/a:buClr/a:srgbClr", "val", "FF8000"),
    ("Body", "a:p[1]/a:pPr/a:tabLst/a:tab[1]", "pos", "457200"),
    ("Body", "a:p[1]/a:pPr/a:tabLst/a:tab[1]", "algn", "ctr"),
    ("Body", "a:p[1]/a:pPr/a:tabLst/a:tab[2]", "algn", "r"),
    ("Body", "a:p[1]/a:r[1]/a:t", "#text", "Bold "),
    ("Body", "a:p[1]/a:r[1]/a:rPr", "b", "1"),
    ("Body", "a:p[1]/a:r[1]/a:rPr", "sz", "2850"),
    ("Body", "a:p[1]/a:r[1]/a:rPr", "lang", "de-DE"),
    ("Body", "a:p[1]/a:r[1]/a:rPr/a:latin", "typeface", "DejaVu Serif"),
    ("Body", "a:p[1]/a:r[1]/a:rPr/a:ea", "typeface", "Noto Sans CJK"),
    ("Body", "a:p[1]/a:r[1]/a:rPr/a:cs", "typeface", "DejaVu Sans"),
    ("Body", "a:p[1]/a:r[1]/a:rPr/a:solidFill/a:schemeClr", "val", "accent3"),
    ("Body", "a:p[1]/a:r[2]/a:t", "#text", "and <italic> & underlined"),
    ("Body", "a:p[1]/a:r[2]/a:rPr", "i", "1"),
    ("Body", "a:p[1]/a:r[2]/a:rPr", "u", "dbl"),
    ("Body", "a:p[1]/a:r[2]/a:rPr", "strike", "dblStrike"),
    ("Body", "a:p[1]/a:r[2]/a:rPr", "baseline", "-25000"),
    ("Body", "a:p[1]/a:r[2]/a:rPr", "cap", "small"),
    ("Body", "a:p[1]/a:r[2]/a:rPr", "spc", "-150"),
    ("Body", "a:p[1]/a:r[2]/a:rPr", "kern", "1200"),
    ("Body", "a:p[1]/a:r[2]/a:rPr/a:highlight/a:srgbClr", "val", "FFFF00"),
    ("Body", "a:p[1]/a:r[2]/a:rPr/a:hlinkClick", "tooltip", "More"),
    ("Body", "a:p[1]/a:br/a:rPr", "i", "1"),
    ("Body", "a:p[1]/a:r[3]/a:t", "#text", "after the break"),
    ("Body", "a:p[1]/a:fld", "type", "slidenum"),
    # the second paragraph: a numbered level-1 item
    ("Body", "a:p[2]/a:pPr", "lvl", "1"),
    ("Body", "a:p[2]/a:pPr/a:buAutoNum", "type", "alphaUcParenR"),
    ("Body", "a:p[2]/a:pPr/a:buAutoNum", "startAt", "3"),
    ("Body", "a:p[2]/a:r/a:t", "#text", "Numbered"),
    ("Body", "a:p[2]/a:endParaRPr", "sz", "900"),
    # the third: no bullet
    ("Body", "a:p[3]/a:pPr/a:buNone", None, None),
    # the fourth: a picture bullet
    ("Body", "a:p[4]/a:pPr/a:buBlip/a:blip", None, None),
]

# The master's text styles under p:txStyles: (path, attribute, value).
STYLE_ROWS = [
    ("p:titleStyle/a:lvl1pPr", "algn", "r"),
    ("p:titleStyle/a:lvl1pPr/a:defRPr", "sz", "5000"),
    ("p:titleStyle/a:lvl1pPr/a:defRPr", "b", "1"),
    ("p:bodyStyle/a:lvl2pPr", "marL", "571500"),
    ("p:bodyStyle/a:lvl2pPr/a:buChar", "char", "-"),
    ("p:bodyStyle/a:lvl9pPr/a:defRPr/a:latin", "typeface", "DejaVu Sans Mono"),
    ("p:otherStyle/a:defPPr", "rtl", "1"),
]
