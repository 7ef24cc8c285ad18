"""Tables copied from the table types' own tables: per type its shim class,
Python base, marker sets (additional, implicit), host binding order, and
its method and property tables in order."""

ASSEMBLY = "WrpInterop.Velmora.Dudeze"
SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpCs_"

SHAPE_PROPERTIES = [
    "shape_lock", "graphical_object_lock", "as_i_shape", "is_text_holder", "placeholder", "custom_data",
    "raw_frame", "frame", "line_format", "three_d_format", "effect_format", "fill_format", "hidden",
    "z_order_position", "connection_site_count", "rotation", "x", "y", "width", "height", "alternative_text",
    "alternative_text_title", "name", "unique_id", "office_interop_shape_id", "is_grouped", "black_white_mode",
    "parent_group", "as_i_hyperlink_container", "as_i_slide_component", "slide", "as_i_presentation_component",
    "presentation", "hyperlink_click", "hyperlink_mouse_over", "hyperlink_manager"]
FLAGS = ["right_to_left", "first_row", "first_col", "last_row", "last_col", "horizontal_banding",
         "vertical_banding"]
FLAG_DELEGATES = [f"{a}_{n}" for n in ("RightToLeft", "FirstRow", "FirstCol", "LastRow", "LastCol",
                                        "HorizontalBanding", "VerticalBanding") for a in ("get", "set")]
TEXT_FORMAT = ["call_000_SetTextFormat", "call_001_SetTextFormat", "call_002_SetTextFormat"]
CELL_DELEGATES = [
    "call_000_SplitByColSpan", "call_000_SplitByRowSpan", "call_000_SplitByHeight", "call_000_SplitByWidth",
    "get_OffsetX", "get_OffsetY", "get_FirstRowIndex", "get_FirstColumnIndex", "get_Width", "get_Height",
    "get_MinimalHeight", "get_MarginLeft", "set_MarginLeft", "get_MarginRight", "set_MarginRight",
    "get_MarginTop", "set_MarginTop", "get_MarginBottom", "set_MarginBottom", "get_TextVerticalType",
    "set_TextVerticalType", "get_TextAnchorType", "set_TextAnchorType", "get_AnchorCenter", "set_AnchorCenter"]
CELL_PROPERTIES = ["offset_x", "offset_y", "first_row_index", "first_column_index", "width", "height",
                   "minimal_height", "margin_left", "margin_right", "margin_top", "margin_bottom",
                   "text_vertical_type", "text_anchor_type", "anchor_center"]
SPLITS = ["split_by_col_span", "split_by_row_span", "split_by_height", "split_by_width"]
COL = ["contains", "count", "copy"]
COLLECTION = ["_IterableWrapper", "_IColWrapper"]
BORDERS = ["border_left", "border_top", "border_right", "border_bottom", "border_diagonal_down",
           "border_diagonal_up"]
BORDER_DELEGATES = ["get_BorderLeft", "get_BorderTop", "get_BorderRight", "get_BorderBottom",
                    "get_BorderDiagonalDown", "get_BorderDiagonalUp"]
SHAPE_MARKERS = ["IShape", "ISlideComponent", "IPresentationComponent", "IHyperlinkContainer"]


def _pair(markers):
    """Both marker sets: the runtime wrappers stand in the other order in the implicit one."""
    implicit = [m for m in markers if m not in COLLECTION] + ["_IColWrapper", "_IterableWrapper"] \
        if "_IColWrapper" in markers else list(markers)
    return list(markers), implicit


def _row_or_column(kind, size_properties, size_delegates, fmt):
    i = "I" + kind
    return {
        kind: (None, "CellCollection", _pair(["ICellCollection", "ISlideComponent", "IPresentationComponent", i,
                                              "IBulkTextFormattable"] + COLLECTION),
               TEXT_FORMAT + size_delegates + ["get_" + fmt.title().replace("_", "")],
               COL + ["set_text_format"],
               ["length"] + size_properties + [fmt, "as_i_slide_component", "as_i_presentation_component",
                                               "as_i_collection", "as_i_enumerable", "as_i_cell_collection",
                                               "as_i_bulk_text_formattable"]),
        i: (None, None, _pair(["ICellCollection", "ISlideComponent", "IPresentationComponent",
                               "IBulkTextFormattable"] + COLLECTION),
            size_delegates + ["get_" + fmt.title().replace("_", ""), "get_AsICellCollection",
                              "get_AsIBulkTextFormattable", "btp_IsAssignableTo"],
            COL + ["set_text_format"],
            ["length"] + size_properties + [fmt, "as_i_cell_collection", "as_i_bulk_text_formattable",
                                            "as_i_slide_component", "slide", "as_i_presentation_component",
                                            "presentation", "as_i_collection", "as_i_enumerable"]),
        kind + "Collection": (None, None, _pair([i + "Collection"] + COLLECTION),
                              ["call_000_AddClone", "call_000_InsertClone", "call_000_RemoveAt", "btp_SqGetItem",
                               "btp_SqGetItemNoCheck"],
                              COL + ["add_clone", "insert_clone", "remove_at"],
                              ["length", "as_i_collection", "as_i_enumerable"]),
        i + "Collection": (None, None, _pair(COLLECTION),
                           ["call_000_AddClone", "call_000_InsertClone", "call_000_RemoveAt", "get_AsICollection",
                            "get_AsIEnumerable", "btp_SqGetItem", "btp_SqGetItemNoCheck"],
                           COL + ["add_clone", "insert_clone", "remove_at"],
                           ["length", "as_i_collection", "as_i_enumerable"]),
    }


# name: (shim tail, Python base, (additional, implicit) or None, binding, methods, properties)
TYPES = {
    "Table": ("Table_2C495F0A", "GraphicalObject",
              _pair(SHAPE_MARKERS + ["IGraphicalObject", "ITable", "IBulkTextFormattable"]),
              TEXT_FORMAT + ["call_000_MergeCells", "get_Rows", "get_Columns", "get_TableFormat", "get_StylePreset",
                             "set_StylePreset"] + FLAG_DELEGATES + ["get_FillFormat"],
              ["set_text_format", "merge_cells"],
              ["rows", "columns", "table_format", "style_preset"] + FLAGS +
              ["fill_format", "as_i_hyperlink_container", "as_i_slide_component", "as_i_presentation_component",
               "as_i_shape", "as_i_graphical_object", "as_i_bulk_text_formattable"]),
    "ITable": ("ITable_E584A8BE", None,
               _pair(["IGraphicalObject"] + SHAPE_MARKERS + ["IBulkTextFormattable"]),
               ["call_000_MergeCells", "get_Rows", "get_Columns", "get_TableFormat", "get_StylePreset",
                "set_StylePreset"] + FLAG_DELEGATES + ["get_AsIGraphicalObject", "get_AsIBulkTextFormattable"],
               ["get_thumbnail", "write_as_svg", "set_text_format", "merge_cells", "add_placeholder",
                "remove_placeholder"],
               ["rows", "columns", "table_format", "style_preset"] + FLAGS +
               ["as_i_graphical_object", "as_i_bulk_text_formattable"] + SHAPE_PROPERTIES),
    "Cell": ("Cell_D431D536", None, _pair(["ICell", "ISlideComponent", "IPresentationComponent"]),
             CELL_DELEGATES + ["get_FirstRow", "get_FirstColumn", "get_ColSpan", "get_RowSpan", "get_TextFrame",
                               "get_Table", "get_IsMergedCell", "get_CellFormat", "get_Slide", "get_Presentation"],
             SPLITS,
             CELL_PROPERTIES + ["first_row", "first_column", "col_span", "row_span", "text_frame", "table",
                                "is_merged_cell", "cell_format", "slide", "presentation", "as_i_slide_component",
                                "as_i_presentation_component"]),
    "ICell": ("ICell_E5308196", None, _pair(["ISlideComponent", "IPresentationComponent"]),
              CELL_DELEGATES + ["get_FirstColumn", "get_FirstRow", "get_ColSpan", "get_RowSpan", "get_TextFrame",
                                "get_Table", "get_IsMergedCell", "get_CellFormat", "get_AsISlideComponent",
                                "btp_IsAssignableTo"],
              SPLITS,
              CELL_PROPERTIES + ["first_column", "first_row", "col_span", "row_span", "text_frame", "table",
                                 "is_merged_cell", "cell_format", "as_i_slide_component", "slide",
                                 "as_i_presentation_component", "presentation"]),
    "CellCollection": ("CellColl_7A03B6CC", None,
                       _pair(["ICellCollection", "ISlideComponent", "IPresentationComponent"] + COLLECTION),
                       ["get_Slide", "get_Presentation", "btp_SqGetItem", "btp_SqGetItemNoCheck"], COL,
                       ["length", "slide", "presentation", "as_i_slide_component", "as_i_presentation_component",
                        "as_i_collection", "as_i_enumerable"]),
    "ICellCollection": ("ICellCol_8B3559B3", None,
                        _pair(["ISlideComponent", "IPresentationComponent"] + COLLECTION),
                        ["get_AsISlideComponent", "get_AsICollection", "get_AsIEnumerable", "btp_SqGetItem",
                         "btp_SqGetItemNoCheck"], COL,
                        ["length", "as_i_slide_component", "slide", "as_i_presentation_component", "presentation",
                         "as_i_collection", "as_i_enumerable"]),
    "CellFormat": ("CellForm_6795F0D0", "PVIObject", _pair(["ISlideComponent", "IPresentationComponent", "ICellFormat"]),
                   ["call_000_GetEffective", "get_FillFormat"] + BORDER_DELEGATES, ["get_effective"],
                   ["fill_format"] + BORDERS + ["slide", "presentation"]),
    "ICellFormat": ("ICellFor_061963E6", None, None, ["call_000_GetEffective", "get_FillFormat"] + BORDER_DELEGATES,
                    ["get_effective"], ["fill_format"] + BORDERS),
    "TableFormat": ("TableFor_3F629979", None, _pair(["ITableFormat"]), ["call_000_GetEffective", "get_FillFormat"],
                    ["get_effective"], ["fill_format"]),
    "ITableFormat": ("ITableFo_062DAABA", None, None, ["call_000_GetEffective", "get_FillFormat"],
                     ["get_effective"], ["fill_format"]),
    "RowFormat": ("RowForma_8B4E4320", None, _pair(["IRowFormat"]), ["call_000_GetEffective"], ["get_effective"], []),
    "IRowFormat": ("IRowForm_A2B94AEF", None, None, ["call_000_GetEffective"], ["get_effective"], []),
    "ColumnFormat": ("ColumnFo_5F87D6DF", None, _pair(["IColumnFormat"]), ["call_000_GetEffective"],
                     ["get_effective"], []),
    "IColumnFormat": ("IColumnF_AE0B6F22", None, None, ["call_000_GetEffective"], ["get_effective"], []),
    "IBaseTableFormatEffectiveData": ("IBaseTab_3E8B413E", None, None, ["get_FillFormat"] + BORDER_DELEGATES, [],
                                      ["fill_format"] + BORDERS),
}
for _kind, _shim in (("Cell", "ICellFor_7B65E971"), ("Table", "ITableFo_7B19A0AA"), ("Row", "IRowForm_3F7B90E3"),
                     ("Column", "IColumnF_F3B65504")):
    TYPES[f"I{_kind}FormatEffectiveData"] = (_shim, None, _pair(["IBaseTableFormatEffectiveData"]),
                                             ["get_AsIBaseTableFormatEffectiveData"], [],
                                             ["as_i_base_table_format_effective_data", "fill_format"] + BORDERS)
for _name, _row in {**_row_or_column("Row", ["height", "minimal_height"],
                                     ["get_Height", "get_MinimalHeight", "set_MinimalHeight"], "row_format"),
                    **_row_or_column("Column", ["width"], ["get_Width", "set_Width"], "column_format")}.items():
    TYPES[_name] = _row[:0] or ({"Row": "Row_B81A6B5F", "IRow": "IRow_81E9BF8B", "RowCollection": "RowColle_C6B9DA4D",
                                 "IRowCollection": "IRowColl_2F39E8C8", "Column": "Column_0C77607D",
                                 "IColumn": "IColumn_ED2ECF23", "ColumnCollection": "ColumnCo_B287C970",
                                 "IColumnCollection": "IColumnC_B3630D02"}[_name],) + _row[1:]
