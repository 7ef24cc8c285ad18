"""The tables of the PPTX table suite: the namespaces, and what the slide's
XML holds for the table test_dudeze_pptx_tables builds, as (what, path from
the graphic frame, attribute or None for the text, expected value or None
for "present") rows."""

NS = {
    "p": "http://schemas.openxmlformats.org/presentationml/2006/main",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "c": "http://schemas.openxmlformats.org/drawingml/2006/chart",
}
EMU = 12700
TABLE_URI = "http://schemas.openxmlformats.org/drawingml/2006/table"

WIDTHS = [100.0, 80.0, 60.0]
HEIGHTS = [30.0, 40.0, 25.0]

_DATA = "a:graphic/a:graphicData"
_TBL = _DATA + "/a:tbl"


def _cell(row, column):
    return "%s/a:tr[%d]/a:tc[%d]" % (_TBL, row + 1, column + 1)


TABLE_XML = (
    ("frame name", "p:nvGraphicFramePr/p:cNvPr", "name", "Prices"),
    ("frame description", "p:nvGraphicFramePr/p:cNvPr", "descr", "price list"),
    ("frame lock", "p:nvGraphicFramePr/p:cNvGraphicFramePr/a:graphicFrameLocks", "noGrp", "1"),
    ("frame offset", "p:xfrm/a:off", "x", str(50 * EMU)),
    ("frame extent", "p:xfrm/a:ext", "cx", str(int(sum(WIDTHS)) * EMU)),
    ("graphic data", _DATA, "uri", TABLE_URI),
    ("first row flag", _TBL + "/a:tblPr", "firstRow", "1"),
    ("column banding", _TBL + "/a:tblPr", "bandCol", "1"),
    ("right to left", _TBL + "/a:tblPr", "rtl", "1"),
    ("style", _TBL + "/a:tblPr/a:tableStyleId", None, "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"),
    ("grid column", _TBL + "/a:tblGrid/a:gridCol[2]", "w", str(80 * EMU)),
    ("row height", _TBL + "/a:tr[2]", "h", str(40 * EMU)),
    ("horizontal merge", _cell(0, 0), "gridSpan", "2"),
    ("covered to the right", _cell(0, 1), "hMerge", "1"),
    ("vertical merge", _cell(1, 2), "rowSpan", "2"),
    ("covered below", _cell(2, 2), "vMerge", "1"),
    ("cell text", _cell(0, 0) + "/a:txBody/a:p/a:r/a:t", None, "Head"),
    ("left margin", _cell(1, 0) + "/a:tcPr", "marL", str(12 * EMU)),
    ("anchor", _cell(1, 0) + "/a:tcPr", "anchor", "ctr"),
    ("vertical text", _cell(1, 1) + "/a:tcPr", "vert", "vert270"),
    ("right border", _cell(1, 0) + "/a:tcPr/a:lnR", "w", str(3 * EMU)),
    ("bottom border paint", _cell(1, 0) + "/a:tcPr/a:lnB/a:solidFill", None, None),
    ("diagonal border", _cell(1, 1) + "/a:tcPr/a:lnTlToBr", "w", str(2 * EMU)),
    ("cell fill", _cell(1, 1) + "/a:tcPr/a:solidFill", None, None),
    ("no fill", _cell(2, 0) + "/a:tcPr/a:noFill", None, None),
)

# What the read table answers, as (path from the table, attribute) rows.
TABLE_VALUES = (
    ((), "first_row"), ((), "vertical_banding"), ((), "right_to_left"), ((), "last_row"), ((), "horizontal_banding"),
    ((), "style_preset"), ((), "name"), ((), "alternative_text"), ((), "x"), ((), "y"), ((), "width"), ((), "height"),
    (("rows", 0, 0), "col_span"), (("rows", 0, 0), "row_span"), (("rows", 1, 2), "row_span"),
    (("rows", 0, 1), "is_merged_cell"), (("rows", 2, 2), "is_merged_cell"),
    (("rows", 1, 0), "margin_left"), (("rows", 1, 0), "margin_top"), (("rows", 1, 0), "text_anchor_type"),
    (("rows", 1, 1), "text_vertical_type"), (("rows", 1, 1), "anchor_center"),
    (("rows", 0, 0, "text_frame"), "text"), (("rows", 2, 1, "text_frame"), "text"),
    (("rows", 1, 0, "cell_format", "border_right"), "width"),
    (("rows", 1, 1, "cell_format", "border_diagonal_down"), "width"),
    (("rows", 1, 1, "cell_format", "fill_format"), "fill_type"),
    (("rows", 2, 0, "cell_format", "fill_format"), "fill_type"),
    (("shape_lock",), "grouping_locked"),
)

# The table style presets written by their built-in style's identifier; others are written without a style.
STYLE_IDS = (
    ("MEDIUM_STYLE_2_ACCENT_1", "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"),
    ("MEDIUM_STYLE2", "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}"),
    ("NO_STYLE_NO_GRID", "{2D5ABB26-0587-4C30-8999-92F81FD0307C}"),
    ("THEMED_STYLE_1_ACCENT_1", "{3C2FFA5D-87B4-456A-9821-1D502468CF0F}"),
    ("NO_STYLE_TABLE_GRID", "{5940675A-B579-460E-94D1-54222C63F5DA}"),
    ("THEMED_STYLE_2_ACCENT_1", "{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}"),
    ("LIGHT_STYLE_2_ACCENT_1", "{69012ECD-51FC-41F1-AA8D-1B2483CD663E}"),
    ("MEDIUM_STYLE_2_ACCENT_2", "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE8}"),
    ("MEDIUM_STYLE_1_ACCENT_1", "{B301B821-A1FF-4177-AEE7-76D212191A09}"),
    ("DARK_STYLE1", None),
    ("NONE", None),
)
