"""What test_dudeze_pptx_shapes.py expects of a slide's DrawingML: rows of
(shape name, path below the shape's element, attribute, value); None as the
attribute checks that the element is there, None as the value that the
attribute is absent."""

NS = {
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "p": "http://schemas.openxmlformats.org/presentationml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
}
R_ID = "{%s}id" % NS["r"]
R_EMBED = "{%s}embed" % NS["r"]

SHAPE_ROWS = [
    # an ellipse: frame, names, solid fill with alpha, a line of every option, an external link
    ("Oval", "p:nvSpPr/p:cNvPr", "descr", "An oval & more"),
    ("Oval", "p:nvSpPr/p:cNvPr", "title", "Oval title"),
    ("Oval", "p:nvSpPr/p:cNvPr", "hidden", "1"),
    ("Oval", "p:nvSpPr/p:cNvPr/a:hlinkClick", "tooltip", "Visit"),
    ("Oval", "p:nvSpPr/p:cNvSpPr/a:spLocks", "noMove", "1"),
    ("Oval", "p:spPr/a:xfrm", "rot", "2700000"),
    ("Oval", "p:spPr/a:xfrm", "flipH", "1"),
    ("Oval", "p:spPr/a:xfrm/a:off", "x", "127000"),
    ("Oval", "p:spPr/a:xfrm/a:off", "y", "254000"),
    ("Oval", "p:spPr/a:xfrm/a:ext", "cx", "2540000"),
    ("Oval", "p:spPr/a:xfrm/a:ext", "cy", "1270000"),
    ("Oval", "p:spPr/a:prstGeom", "prst", "ellipse"),
    ("Oval", "p:spPr/a:solidFill/a:srgbClr", "val", "123456"),
    ("Oval", "p:spPr/a:solidFill/a:srgbClr/a:alpha", "val", "50196"),
    ("Oval", "p:spPr/a:ln", "w", "50800"),
    ("Oval", "p:spPr/a:ln", "cap", "sq"),
    ("Oval", "p:spPr/a:ln", "cmpd", "dbl"),
    ("Oval", "p:spPr/a:ln/a:solidFill/a:schemeClr", "val", "accent2"),
    ("Oval", "p:spPr/a:ln/a:solidFill/a:schemeClr/a:lumMod", "val", "75000"),
    ("Oval", "p:spPr/a:ln/a:prstDash", "val", "sysDot"),
    ("Oval", "p:spPr/a:ln/a:bevel", None, None),
    ("Oval", "p:spPr/a:ln/a:headEnd", "type", "stealth"),
    ("Oval", "p:spPr/a:ln/a:tailEnd", "type", "diamond"),
    ("Oval", "p:spPr/a:ln/a:tailEnd", "w", "sm"),
    ("Oval", "p:spPr/a:ln/a:tailEnd", "len", "lg"),
    ("Oval", "p:style/a:lnRef", "idx", "2"),
    ("Oval", "p:style/a:fillRef/a:schemeClr", "val", "accent1"),
    # a right arrow: its adjustment, a gradient, a custom dash, a jump to the second slide
    ("Arrow", "p:spPr/a:prstGeom", "prst", "rightArrow"),
    ("Arrow", "p:spPr/a:prstGeom/a:avLst/a:gd[@name='adj1']", "fmla", "val 30000"),
    ("Arrow", "p:spPr/a:gradFill/a:gsLst/a:gs[1]", "pos", "0"),
    ("Arrow", "p:spPr/a:gradFill/a:gsLst/a:gs[1]/a:srgbClr", "val", "FF0000"),
    ("Arrow", "p:spPr/a:gradFill/a:gsLst/a:gs[2]", "pos", "100000"),
    ("Arrow", "p:spPr/a:gradFill/a:gsLst/a:gs[2]/a:schemeClr", "val", "accent6"),
    ("Arrow", "p:spPr/a:gradFill/a:gsLst/a:gs[3]", "pos", "50000"),
    ("Arrow", "p:spPr/a:gradFill/a:gsLst/a:gs[3]/a:prstClr", "val", "orange"),
    ("Arrow", "p:spPr/a:gradFill/a:lin", "ang", "5400000"),
    ("Arrow", "p:spPr/a:ln/a:custDash/a:ds[1]", "d", "400000"),
    ("Arrow", "p:spPr/a:ln/a:custDash/a:ds[1]", "sp", "200000"),
    ("Arrow", "p:spPr/a:ln/a:noFill", None, None),
    ("Arrow", "p:nvSpPr/p:cNvPr/a:hlinkClick", "action", "ppaction://hlinksldjump"),
    ("Radial", "p:spPr/a:gradFill/a:path", "path", "circle"),
    ("Radial", "p:spPr/a:gradFill/a:path/a:fillToRect", "l", "50000"),
    # a custom geometry with a pattern fill
    ("Path", "p:spPr/a:custGeom/a:pathLst/a:path", "w", "1270000"),
    ("Path", "p:spPr/a:custGeom/a:pathLst/a:path/a:moveTo/a:pt", "x", "0"),
    ("Path", "p:spPr/a:custGeom/a:pathLst/a:path/a:lnTo/a:pt", "x", "1270000"),
    ("Path", "p:spPr/a:custGeom/a:pathLst/a:path/a:cubicBezTo/a:pt[3]", "y", "1270000"),
    ("Path", "p:spPr/a:custGeom/a:pathLst/a:path/a:quadBezTo/a:pt[2]", "x", "254000"),
    ("Path", "p:spPr/a:custGeom/a:pathLst/a:path/a:close", None, None),
    ("Path", "p:spPr/a:pattFill", "prst", "dkDnDiag"),
    ("Path", "p:spPr/a:pattFill/a:fgClr/a:srgbClr", "val", "0000FF"),
    ("Path", "p:spPr/a:pattFill/a:bgClr/a:srgbClr", "val", "FFFF00"),
    # a shape with no fill and a picture-filled one
    ("Empty", "p:spPr/a:noFill", None, None),
    ("Tiled", "p:spPr/a:blipFill/a:tile", None, None),
    # effects
    ("Empty", "p:spPr/a:effectLst/a:glow", "rad", "76200"),
    ("Empty", "p:spPr/a:effectLst/a:glow/a:schemeClr", "val", "accent4"),
    ("Empty", "p:spPr/a:effectLst/a:outerShdw", "blurRad", "50800"),
    ("Empty", "p:spPr/a:effectLst/a:outerShdw", "dist", "38100"),
    ("Empty", "p:spPr/a:effectLst/a:outerShdw", "dir", "2700000"),
    ("Empty", "p:spPr/a:effectLst/a:outerShdw", "algn", "br"),
    ("Empty", "p:spPr/a:effectLst/a:outerShdw", "sx", "90000"),
    ("Empty", "p:spPr/a:effectLst/a:outerShdw", "ky", "600000"),
    ("Empty", "p:spPr/a:effectLst/a:outerShdw/a:srgbClr", "val", "282828"),
    ("Empty", "p:spPr/a:effectLst/a:softEdge", "rad", "25400"),
    ("Tiled", "p:spPr/a:effectLst/a:reflection", "stA", "60000"),
    ("Tiled", "p:spPr/a:effectLst/a:reflection", "endPos", "40000"),
    ("Tiled", "p:spPr/a:effectLst/a:reflection", "sy", "-100000"),
    # a group of two, a connector between two shapes, a cropped picture
    ("Group", "p:grpSpPr/a:xfrm/a:off", "x", "5080000"),
    ("Group", "p:grpSpPr/a:xfrm/a:chExt", "cx", "1270000"),
    ("Group", "p:sp[2]/p:nvSpPr/p:cNvPr", "name", "Inner 2"),
    ("Group", "p:sp[2]/p:spPr/a:xfrm/a:off", "x", "5715000"),
    ("Link", "p:nvCxnSpPr/p:cNvCxnSpPr/a:stCxn", "idx", "3"),
    ("Link", "p:nvCxnSpPr/p:cNvCxnSpPr/a:endCxn", "idx", "1"),
    ("Link", "p:spPr/a:prstGeom", "prst", "bentConnector3"),
    ("Link", "p:spPr/a:ln/a:tailEnd", "type", "triangle"),
    ("Photo", "p:blipFill/a:srcRect", "l", "10000"),
    ("Photo", "p:blipFill/a:srcRect", "t", "20000"),
    ("Photo", "p:blipFill/a:stretch/a:fillRect", None, None),
    ("Photo", "p:nvPicPr/p:cNvPicPr/a:picLocks", "noCrop", "1"),
    ("Photo", "p:spPr/a:prstGeom", "prst", "rect"),
    # a placeholder of the slide's layout
    ("Title 1", "p:nvSpPr/p:nvPr/p:ph", "type", "ctrTitle"),
    ("Subtitle 2", "p:nvSpPr/p:nvPr/p:ph", "idx", "1"),
    ("Title 1", "p:style", None, "absent"),
    ("Title 1", "p:spPr/a:prstGeom", None, "absent"),
]

# The ppaction URI of each predefined action: (hyperlink factory, action attribute).
ACTIONS = [
    ("first", "ppaction://hlinkshowjump?jump=firstslide"),
    ("previous", "ppaction://hlinkshowjump?jump=previousslide"),
    ("next", "ppaction://hlinkshowjump?jump=nextslide"),
    ("last", "ppaction://hlinkshowjump?jump=lastslide"),
    ("end show", "ppaction://hlinkshowjump?jump=endshow"),
]
