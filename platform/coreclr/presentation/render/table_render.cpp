// A table frame drawn as its grid: each visible cell (a merged cell is one)
// is filled with its cell format's fill (else its table style's), outlined
// by its borders (the style's line where a border sets nothing of its own,
// none where the style sets none either; a device pixel wide at the least)
// and shows its text through the text layer, inside its margins and with
// its anchoring.
#include "presentation/render/table_render.h"
#include "presentation/render/table_style.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "presentation/fill/fill_model.h"
#include "presentation/lines/line_model.h"
#include "presentation/model/access.h"
#include "presentation/tables/table_grid.h"
#include "presentation/text/text_model.h"
#include "drawing/values/drawing_values.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::render {

namespace {

namespace fl = velmora::standin::fill;
namespace ln = velmora::standin::lines;
namespace tb = velmora::standin::tables;
namespace tx = velmora::standin::text;
namespace en = velmora::standin::enums::Velmora::Dudeze;
using Gen = std::shared_ptr<gen::GenObject>;

double number(const gen::GenObject& object, const char* name, double fallback) {
    gen::Value v = object.get(name);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    return fallback;
}

void set_source(cairo_t* cr, const fl::Argb& c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// The cell format's own solid fill, else the table style's fill of its place.
void paint_cell_fill(cairo_t* cr, const gen::GenObject* format, const StyledCell& styled, const Box& cell) {
    Gen fill = format ? model::get(*format, field::FillFormat) : nullptr;
    fl::Fill f = fill ? fl::effective_fill(*fill) : fl::Fill{};
    fl::Argb colour = f.colour;
    if (f.kind == fl::FillKind::not_defined && styled.filled) colour = styled.colour;
    else if (f.kind != fl::FillKind::solid) return;
    cairo_rectangle(cr, cell.x, cell.y, cell.width, cell.height);
    set_source(cr, colour);
    cairo_fill(cr);
}

// One border: its own width and paint where it sets them, else the style's
// line of that edge. The style's lines are drawn first (`own` false), a
// cell's own borders over them, so a neighbour's style line does not hide them.
void stroke_border(cairo_t* cr, const gen::GenObject* format, const char* name, double x0, double y0, double x1,
                   double y1, bool own, const GridLine& styled) {
    Gen line = format ? model::property(*format, name) : nullptr;
    double width = styled.width;
    fl::Argb colour = styled.colour;
    bool set = false;
    if (line) {
        double given = number(*line, prop::Width, std::nan(""));
        if (std::isfinite(given)) width = given;
        ln::Line effective = ln::effective_line(*line);
        set = std::isfinite(given) || effective.defined;
        if (own && effective.defined) {
            if (effective.paint.kind == fl::FillKind::none) return;
            colour = effective.colour;
        }
    }
    if (set != own || !(width > 0) || (!own && !styled.drawn)) return;
    // thinner than a device pixel: a device pixel wide along a row or column
    // of device pixels, as LibreOffice draws it
    const double pixel = device_pixel(cr);
    if (width < pixel) {
        width = pixel;
        cairo_user_to_device(cr, &x0, &y0);
        cairo_user_to_device(cr, &x1, &y1);
        auto centre = [](double v) { return std::floor(v) + 0.5; };
        if (std::fabs(y1 - y0) < 0.01) y0 = y1 = centre(y0);
        if (std::fabs(x1 - x0) < 0.01) x0 = x1 = centre(x0);
        cairo_device_to_user(cr, &x0, &y0);
        cairo_device_to_user(cr, &x1, &y1);
    }
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    set_source(cr, colour);
    cairo_stroke(cr);
}

// Text without a colour or weight of its own takes the style's: each
// paragraph's default portion format gets the colour as a solid fill and
// the weight as its boldness.
void style_text(gen::GenObject& frame, const StyledCell& styled) {
    const fl::Argb& colour = styled.text;
    drawing::ColorRec record{colour.a, colour.r, colour.g, colour.b, 0};
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    for (const Gen& paragraph : tx::items_of(*tx::paragraphs_of(frame))) {
        Gen format = tx::sub_object(*paragraph, prop::ParagraphFormat, tx::kParagraphFormat);
        Gen portion = tx::sub_object(*format, prop::DefaultPortionFormat, tx::kPortionFormat);
        if (styled.bold && number(*portion, prop::FontBold, static_cast<double>(en::NullableBool::NotDefined)) ==
                               static_cast<double>(en::NullableBool::NotDefined))
            portion->set(prop::FontBold, en::NullableBool::True);
        if (!styled.light_text) continue;
        Gen fill = tx::sub_object(*portion, prop::FillFormat, "Velmora.Dudeze.FillFormat");
        if (fill->has(prop::FillType) && number(*fill, prop::FillType, 0) != static_cast<double>(en::FillType::NotDefined)) continue;
        model::set(*fill, field::FillType, en::FillType::Solid);
        Gen solid = tx::sub_object(*fill, prop::SolidFillColor, "Velmora.Dudeze.ColorFormat");
        solid->set(prop::Color, std::vector<uint8_t>(bytes, bytes + sizeof record));
        model::set(*solid, field::ColorType, en::ColorType::RGB);  // RGB
    }
}

// The text layer draws a copy of the cell's frame that carries the cell's
// margins, anchoring and vertical text, held by a stand-in shape of the cell's size.
std::shared_ptr<model::Shape> text_holder(gen::GenObject& cell, const StyledCell& styled) {
    Gen frame = tx::frame_of(cell);
    if (!frame || !frame->has(prop::Paragraphs)) return nullptr;
    Gen copy = model::deep_copy(*frame);
    if (styled.light_text || styled.bold) style_text(*copy, styled);
    Gen format = tx::sub_object(*copy, prop::TextFrameFormat, tx::kTextFrameFormat);
    for (const char* name : {prop::MarginLeft, prop::MarginRight, prop::MarginTop, prop::MarginBottom})
        format->set(name, number(cell, name, 0));
    if (cell.has(prop::TextAnchorType)) model::set(*format, field::AnchoringType, model::get(cell, field::TextAnchorType));
    if (cell.has(prop::TextVerticalType)) model::set(*format, field::TextVerticalType, model::get(cell, field::TextVerticalType));
    auto holder = std::make_shared<model::Shape>(tb::kCell, model::Kind::graphic);
    model::set(*holder, field::TextFrame, ObjectPtr(copy));
    return holder;
}

void draw_cell_text(cairo_t* cr, gen::GenObject& cell, const Box& box, const StyledCell& styled) {
    auto holder = text_holder(cell, styled);
    if (!holder) return;
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_clip(cr);
    draw_text(cr, *holder, box);
    cairo_restore(cr);
}

}  // namespace

void draw_table(cairo_t* cr, const gen::GenObject& shape, const Box& box) {
    auto& table = const_cast<gen::GenObject&>(shape);
    std::vector<Gen> rows = tb::rows(table), columns = tb::columns(table);
    std::vector<double> xs{box.x}, ys{box.y};
    for (const Gen& column : columns) xs.push_back(xs.back() + tb::column_width(*column));
    // a row grows to fit the text of its cells (those within it)
    for (std::size_t r = 0; r < rows.size(); ++r) {
        double height = tb::row_height(*rows[r]);
        std::vector<Gen> cells = model::objects(*rows[r]);
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const Gen& cell = cells[c];
            if (tb::anchor_of(table, cell, r, c) != cell || tb::row_span(*cell) > 1) continue;
            std::size_t c1 = std::min(columns.size(), c + static_cast<std::size_t>(tb::col_span(*cell)));
            std::size_t r1 = r + static_cast<std::size_t>(tb::row_span(*cell));
            if (auto holder = text_holder(*cell, styled_cell(table, r, c, r1, c1, rows.size(), columns.size())))
                height = std::max(height, text_height(cr, *holder, xs[c1] - xs[c]));
        }
        ys.push_back(ys.back() + height);
    }
    struct Visible {
        Gen cell, format;
        Box area;
        StyledCell styled;
    };
    std::vector<Visible> visible;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<Gen> cells = model::objects(*rows[r]);
        for (std::size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
            const Gen& cell = cells[c];
            if (tb::anchor_of(table, cell, r, c) != cell) continue;  // inside a merge
            std::size_t r1 = std::min(rows.size(), r + static_cast<std::size_t>(tb::row_span(*cell)));
            std::size_t c1 = std::min(columns.size(), c + static_cast<std::size_t>(tb::col_span(*cell)));
            visible.push_back({cell, model::get(*cell, field::CellFormat), Box{xs[c], ys[r], xs[c1] - xs[c], ys[r1] - ys[r]},
                               styled_cell(table, r, c, r1, c1, rows.size(), columns.size())});
        }
    }
    for (const Visible& v : visible) {
        paint_cell_fill(cr, v.format.get(), v.styled, v.area);
        draw_cell_text(cr, *v.cell, v.area, v.styled);
    }
    for (bool own : {false, true})
        for (const Visible& v : visible) {
            const gen::GenObject* f = v.format.get();
            double x0 = v.area.x, y0 = v.area.y, x1 = v.area.x + v.area.width, y1 = v.area.y + v.area.height;
            const auto& edges = v.styled.edges;
            stroke_border(cr, f, prop::BorderTop, x0, y0, x1, y0, own, edges[kTop]);
            stroke_border(cr, f, prop::BorderBottom, x0, y1, x1, y1, own, edges[kBottom]);
            stroke_border(cr, f, prop::BorderLeft, x0, y0, x0, y1, own, edges[kLeft]);
            stroke_border(cr, f, prop::BorderRight, x1, y0, x1, y1, own, edges[kRight]);
        }
}

}  // namespace velmora::standin::render
