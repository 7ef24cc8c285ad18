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
    ("THEMED_STYLE_1_ACCENT_2", "{284E427A-3D55-4303-BF80-6455036E1DE7}"),
    ("THEMED_STYLE_1_ACCENT_3", "{69C7853C-536D-4A76-A0AE-DD22124D55A5}"),
    ("THEMED_STYLE_1_ACCENT_4", "{775DCB02-9BB8-47FD-8907-85C794F793BA}"),
    ("THEMED_STYLE_1_ACCENT_5", "{35758FB7-9AC5-4552-8A53-C91805E547FA}"),
    ("THEMED_STYLE_1_ACCENT_6", "{08FB837D-C827-4EFA-A057-4D05807E0F7C}"),
    ("NO_STYLE_TABLE_GRID", "{5940675A-B579-460E-94D1-54222C63F5DA}"),
    ("THEMED_STYLE_2_ACCENT_1", "{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}"),
    ("THEMED_STYLE_2_ACCENT_2", "{18603FDC-E32A-4AB5-989C-0864C3EAD2B8}"),
    ("THEMED_STYLE_2_ACCENT_3", "{306799F8-075E-4A3A-A7F6-7FBC6576F1A4}"),
    ("THEMED_STYLE_2_ACCENT_4", "{E269D01E-BC32-4049-B463-5C60D7B0CCD2}"),
    ("THEMED_STYLE_2_ACCENT_5", "{327F97BB-C833-4FB7-BDE5-3F7075034690}"),
    ("THEMED_STYLE_2_ACCENT_6", "{638B1855-1B75-4FBE-930C-398BA8C253C6}"),
    ("LIGHT_STYLE1", "{9D7B26C5-4107-4FEC-AEDC-1716B250A1EF}"),
    ("LIGHT_STYLE_1_ACCENT_1", "{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}"),
    ("LIGHT_STYLE_1_ACCENT_2", "{0E3FDE45-AF77-4B5C-9715-49D594BDF05E}"),
    ("LIGHT_STYLE_1_ACCENT_3", "{C083E6E3-FA7D-4D7B-A595-EF9225AFEA82}"),
    ("LIGHT_STYLE_1_ACCENT_4", "{D27102A9-8310-4765-A935-A1911B00CA55}"),
    ("LIGHT_STYLE_2_ACCENT_5", "{5A111915-BE36-4E01-A7E5-04B1672EAD32}"),
    ("LIGHT_STYLE_1_ACCENT_6", "{68D230F3-CF80-4859-8CE7-A43EE81993B5}"),
    ("LIGHT_STYLE2", "{7E9639D4-E3E2-4D34-9284-5A2195B3D0D7}"),
    ("LIGHT_STYLE_2_ACCENT_1", "{69012ECD-51FC-41F1-AA8D-1B2483CD663E}"),
    ("LIGHT_STYLE_2_ACCENT_2", "{72833802-FEF1-4C79-8D5D-14CF1EAF98D9}"),
    ("LIGHT_STYLE_2_ACCENT_3", "{F2DE63D5-997A-4646-A377-4702673A728D}"),
    ("MEDIUM_STYLE_2_ACCENT_3", "{F5AB1C69-6EDB-4FF4-983F-18BD219EF322}"),
    ("MEDIUM_STYLE_2_ACCENT_4", "{00A15C55-8517-42AA-B614-E9B94910E393}"),
    ("MEDIUM_STYLE_2_ACCENT_5", "{7DF18680-E054-41AD-8BC1-D1AEF772440D}"),
    ("LIGHT_STYLE_2_ACCENT_6", "{912C8C85-51F0-491E-9774-3900AFEF0FD7}"),
    ("LIGHT_STYLE_2_ACCENT_4", "{17292A2E-F333-43FB-9621-5CBBE7FDCDCB}"),
    ("LIGHT_STYLE3", "{616DA210-FB5B-4158-B5E0-FEB733F419BA}"),
    ("LIGHT_STYLE_3_ACCENT_1", "{BC89EF96-8CEA-46FF-86C4-4CE0E7609802}"),
    ("MEDIUM_STYLE_2_ACCENT_2", "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE8}"),
    ("LIGHT_STYLE_3_ACCENT_2", "{5DA37D80-6434-44D0-A028-1B22A696006F}"),
    ("LIGHT_STYLE_3_ACCENT_3", "{8799B23B-EC83-4686-B30A-512413B5E67A}"),
    ("LIGHT_STYLE_3_ACCENT_4", "{ED083AE6-46FA-4A59-8FB0-9F97EB10719F}"),
    ("LIGHT_STYLE_3_ACCENT_5", "{BDBED569-4797-4DF1-A0F4-6AAB3CD982D8}"),
    ("LIGHT_STYLE_3_ACCENT_6", "{E8B1032C-EA38-4F05-BA0D-38AFFFC7BED3}"),
    ("MEDIUM_STYLE1", "{793D81CF-94F2-401A-BA57-92F5A7B2D0C5}"),
    ("MEDIUM_STYLE_1_ACCENT_1", "{B301B821-A1FF-4177-AEE7-76D212191A09}"),
    ("MEDIUM_STYLE_1_ACCENT_2", "{9DCAF9ED-07DC-4A11-8D7F-57B35C25682E}"),
    ("MEDIUM_STYLE_1_ACCENT_3", "{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}"),
    ("MEDIUM_STYLE_1_ACCENT_4", "{1E171933-4619-4E11-9A3F-F7608DF75F80}"),
    ("MEDIUM_STYLE_1_ACCENT_5", "{FABFCF23-3B69-468F-B69F-88F6DE6A72F2}"),
    ("MEDIUM_STYLE_1_ACCENT_6", "{10A1B5D5-9B99-4C35-A422-299274C87663}"),
    ("MEDIUM_STYLE_2_ACCENT_6", "{93296810-A885-4BE3-A3E7-6D5BEEA58F35}"),
    ("MEDIUM_STYLE3", "{8EC20E35-A176-4012-BC5E-935CFFF8708E}"),
    ("MEDIUM_STYLE_3_ACCENT_1", "{6E25E649-3F16-4E02-A733-19D2CDBF48F0}"),
    ("MEDIUM_STYLE_3_ACCENT_2", "{85BE263C-DBD7-4A20-BB59-AAB30ACAA65A}"),
    ("MEDIUM_STYLE_3_ACCENT_3", "{EB344D84-9AFB-497E-A393-DC336BA19D2E}"),
    ("MEDIUM_STYLE_3_ACCENT_4", "{EB9631B5-78F2-41C9-869B-9F39066F8104}"),
    ("MEDIUM_STYLE_3_ACCENT_5", "{74C1A8A3-306A-4EB7-A6B1-4F7E0EB9C5D6}"),
    ("MEDIUM_STYLE_3_ACCENT_6", "{2A488322-F2BA-4B5B-9748-0D474271808F}"),
    ("MEDIUM_STYLE4", "{D7AC3CCA-C797-4891-BE02-D94E43425B78}"),
    ("MEDIUM_STYLE_4_ACCENT_1", "{69CF1AB2-1976-4502-BF36-3FF5EA218861}"),
    ("MEDIUM_STYLE_4_ACCENT_2", "{8A107856-5554-42FB-B03E-39F5DBC370BA}"),
    ("MEDIUM_STYLE_4_ACCENT_3", "{0505E3EF-67EA-436B-97B2-0124C06EBD24}"),
    ("MEDIUM_STYLE_4_ACCENT_4", "{C4B1156A-380E-4F78-BDF5-A606A8083BF9}"),
    ("MEDIUM_STYLE_4_ACCENT_5", "{22838BEF-8BB2-4498-84A7-C5851F593DF1}"),
    ("MEDIUM_STYLE_4_ACCENT_6", "{16D9F66E-5EB9-4882-86FB-DCBF35E3C3E4}"),
    ("DARK_STYLE1", "{E8034E78-7F5D-4C2E-B375-FC64B27BC917}"),
    ("DARK_STYLE_1_ACCENT_1", "{125E5076-3810-47DD-B79F-674D7AD40C01}"),
    ("DARK_STYLE_1_ACCENT_2", "{37CE84F3-28C3-443E-9E96-99CF82512B78}"),
    ("DARK_STYLE_1_ACCENT_3", "{D03447BB-5D67-496B-8E87-E561075AD55C}"),
    ("DARK_STYLE_1_ACCENT_4", "{E929F9F4-4A8F-4326-A1B4-22849713DDAB}"),
    ("DARK_STYLE_1_ACCENT_5", "{8FD4443E-F989-4FC4-A0C8-D5A2AF1F390B}"),
    ("DARK_STYLE_1_ACCENT_6", "{AF606853-7671-496A-8E4F-DF71F8EC918B}"),
    ("DARK_STYLE2", "{5202B0CA-FC54-4496-8BCA-5EF66A818D29}"),
    ("DARK_STYLE_2_ACCENT_1_ACCENT_2", "{0660B408-B3CF-4A94-85FC-2B1E0A45F4A2}"),
    ("DARK_STYLE_2_ACCENT_3_ACCENT_4", "{91EBBBCC-DAD2-459C-BE2E-F6DE35CF9A28}"),
    ("DARK_STYLE_2_ACCENT_5_ACCENT_6", "{46F890A9-2807-4EBB-B81D-B2AA78EC7F39}"),
    ("LIGHT_STYLE_1_ACCENT_5", "{5FD0F851-EC5A-4D38-B0AD-8093EC10F338}"),
    ("NONE", None),
)
