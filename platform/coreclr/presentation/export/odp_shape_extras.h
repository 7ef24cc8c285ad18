// What OpenDocument gives a drawing shape or a table that the model holds
// no field for, noted by the reader for the renderer and the ODP writer: a
// shear (draw:transform's skewX), a custom shape's extrusion (the 3-D
// attributes of draw:enhanced-geometry), a table's template.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>
#include <string>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// A shape's skewX angle (radians, as draw:transform gives it) noted; none
// of a zero or non-finite angle. The renderer shears the shape's box by it
// as LibreOffice does: x' = x - tan(angle) * y before the frame turns it.
void note_shear(gen::GenObject& shape, double angle);
std::optional<double> noted_shear(const gen::GenObject& shape);

// A draw:enhanced-geometry's extrusion attributes (draw:extrusion*, dr3d:*)
// noted on the shape, each as its qualified name and value, once its 3-D
// format is read: they are written back while that format holds the same
// depth, material and camera.
void note_extrusion(const ooxml::XmlNode& geometry, gen::GenObject& shape);
// The noted attributes (qualified name, value) in their order.
std::vector<std::pair<std::string, std::string>> noted_extrusion(const gen::GenObject& shape);
// Writes them on the open draw:enhanced-geometry (declaring dr3d there)
// while the shape's 3-D format is as read.
void write_extrusion(ooxml::XmlWriter& xml, const gen::GenObject& shape);

// The skewX operation a draw:transform opens with for the shape's noted
// shear, followed by a space (empty: none noted).
std::string noted_skew(const gen::GenObject& shape);

// A table read of a table template: the table's template attributes
// (table:template-name, table:use-*), the markup of the template and of the
// common cell styles the table names, noted on the table; each row's and
// column's default cell style and each cell's own style (empty: none) noted
// with what the writer gave the cell as read (cell_style_properties), so
// that an ODP save names them again while the cell is as it was read.
void note_table_template(gen::GenObject& table, const std::vector<std::pair<std::string, std::string>>& attributes,
                         const std::string& styles);
std::vector<std::pair<std::string, std::string>> noted_table_template(const gen::GenObject& table);
std::string noted_table_styles(const gen::GenObject& table);
void note_default_cell_style(gen::GenObject& row_or_column, const std::string& style);
std::string noted_default_cell_style(const gen::GenObject& row_or_column);
// A table column's style:use-optimal-column-width or a row's style:use-optimal-row-height of `props` (its
// properties element) noted on it with its width or height `size` as read; written back (an attribute's
// markup, after a space; empty: none) while its size is the one read.
void note_optimal_size(gen::GenObject& row_or_column, const ooxml::XmlNode& props, double size);
std::string noted_optimal_size(const gen::GenObject& row_or_column, double size);
void note_cell_style(gen::GenObject& cell, const std::string& style, const std::string& written);
// The cell's noted style while `written` is what it was noted with: its
// name, kKeptNoStyle for none; empty: none kept.
inline constexpr const char* kKeptNoStyle = "\n";
std::string kept_cell_style(const gen::GenObject& cell, const std::string& written);

// A covered cell read with a table:style-name (LibreOffice gives one a style it names, which draws nothing of
// it): an ODP save names one for it again, the writer's own of the cell.
void note_covered_style(gen::GenObject& cell);
bool covered_style_noted(const gen::GenObject& cell);

// A table of no template: each cell's style name as read (its own, else its row's default; a covered cell's
// own), whether a common style (else an automatic one), with what the writer gave the cell as read; each row's
// default cell style as read (empty: none). An ODP save names them again while the cell is as it was read.
struct CellName {
    std::string name;
    bool common = false;
};
void note_cell_name(gen::GenObject& cell, const CellName& name, const std::string& written);
std::optional<CellName> kept_cell_name(const gen::GenObject& cell, const std::string& written);
void note_row_default(gen::GenObject& row, const CellName& name);
std::optional<CellName> noted_row_default(const gen::GenObject& row);

// The default cell style a table row is written with of its cells' style names `named` (empty: a cell of none,
// which then forbids one; a covered cell's after a line break, not counted): the one most cells name, where
// two or more do (empty: none).
std::string row_default_cell_style(const std::vector<std::string>& named);

// What the ODP writer gives a table's cell at row `r`, column `c` of a grid
// of `rows` x `columns` as its automatic style's properties (markup).
std::string cell_style_properties(gen::GenObject& table, std::size_t r, std::size_t c, std::size_t rows,
                                  std::size_t columns);

}  // namespace velmora::standin::presentation::odf
