// Tables and charts as graphic frames: written into a slide's XML and a
// chart part through an in-memory part sink, read back into a shape list.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "presentation/charts/chart_model.h"
#include "presentation/ooxml/pptx.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/model/access.h"
#include "presentation/tables/table_grid.h"
#include "gen_ns_charts_enums_delegates.h"
#include "standin.h"

namespace {

using namespace velmora::standin;
namespace ox = velmora::standin::ooxml;
namespace model = velmora::standin::model;
namespace ch = velmora::standin::charts;
namespace tb = velmora::standin::tables;
namespace en = velmora::standin::enums::Velmora::Dudeze::Charts;
using Gen = std::shared_ptr<gen::GenObject>;

struct Part {
    ox::Bytes bytes;
    std::string content_type;
};

// Parts kept by name; relationships by id from the slide.
class Sink : public ox::PartSink {
public:
    std::map<std::string, Part>& parts;
    std::map<std::string, std::string>& rels;
    std::vector<std::string> warnings;
    explicit Sink(std::map<std::string, Part>& p, std::map<std::string, std::string>& r) : parts(p), rels(r) {}
    std::string_view part_name() const override { return "/ppt/slides/slide1.xml"; }
    std::string add_media(const ox::Bytes&, std::string_view, std::string_view) override { return "rIdMedia"; }
    std::string add_part(std::string_view prefix, std::string_view extension, std::string_view content_type,
                         std::string_view, const std::function<ox::Bytes(ox::PartSink&)>& fill) override {
        std::string name = std::string(prefix) + std::to_string(parts.size() + 1) + std::string(extension);
        std::string id = "rId" + std::to_string(rels.size() + 1);
        rels[id] = name;
        Sink inner(parts, rels);
        parts[name] = Part{fill(inner), std::string(content_type)};
        warnings.insert(warnings.end(), inner.warnings.begin(), inner.warnings.end());
        return id;
    }
    std::string add_external(std::string_view, std::string_view) override { return "rIdExt"; }
    std::string relate_page(const gen::GenObject&, std::string_view) override { return {}; }
    void warn(std::string_view what) override { warnings.emplace_back(what); }
};

class Source : public ox::PartSource {
public:
    std::map<std::string, Part>& parts;
    std::map<std::string, std::string>& rels;
    std::vector<std::string> warnings;
    Source(std::map<std::string, Part>& p, std::map<std::string, std::string>& r) : parts(p), rels(r) {}
    std::string_view part_name() const override { return "/ppt/slides/slide1.xml"; }
    std::optional<ox::Bytes> related_part(std::string_view id, std::string* type, std::string* name) override {
        auto rel = rels.find(std::string(id));
        if (rel == rels.end()) return std::nullopt;
        if (type) *type = parts[rel->second].content_type;
        if (name) *name = rel->second;
        return parts[rel->second].bytes;
    }
    std::unique_ptr<ox::PartSource> source_of(std::string_view) override { return std::make_unique<Source>(parts, rels); }
    std::optional<std::string> external_target(std::string_view) override { return std::nullopt; }
    std::shared_ptr<gen::GenObject> related_page(std::string_view) override { return nullptr; }
    void warn(std::string_view what) override { warnings.emplace_back(what); }
};

struct RoundTrip {
    std::map<std::string, Part> parts;
    std::map<std::string, std::string> rels;
    std::string slide;
    std::vector<std::string> warnings;  // the writer's
    Gen shapes = gen::make_object("Velmora.Dudeze.ShapeCollection");

    // Writes the shape as a frame of a slide's tree, then reads that tree.
    Gen run(const gen::GenObject& shape) {
        Sink sink(parts, rels);
        ox::XmlWriter xml;
        xml.open("p:spTree").attr("xmlns:p", ox::ns::p).attr("xmlns:a", ox::ns::a).attr("xmlns:r", ox::ns::r);
        EXPECT_TRUE(ox::write_graphic_frame(xml, sink, shape));
        xml.close();
        warnings = sink.warnings;
        ox::Bytes bytes = xml.finish();
        slide.assign(bytes.begin(), bytes.end());
        ox::XmlDocument doc(bytes, "/ppt/slides/slide1.xml");
        Source source(parts, rels);
        EXPECT_TRUE(ox::read_graphic_frame(doc.root().child(ox::ns::p, "graphicFrame"), source, *shapes));
        return model::objects(*shapes).back();
    }
};

Gen new_table() {
    Gen table = gen::make_object(tb::kTable);
    tb::build_grid(*table, {100, 50, 70}, {20, 30});
    shapes::set_frame(*table, {10, 20, 220, 50, 0, 0, 0});
    return table;
}

TEST(GraphicFrames, TableGridMergesAndCellProperties) {
    Gen table = new_table();
    tb::merge(*table, tb::cell_at(*table, 0, 0), tb::cell_at(*table, 1, 1), false);
    table->set("FirstRow", true);
    table->set("VerticalBanding", true);
    Gen cell = tb::cell_at(*table, 0, 2);
    cell->set("MarginLeft", 12.0);
    cell->set("TextAnchorType", int64_t{99});  // bottom
    RoundTrip trip;
    Gen back = trip.run(*table);
    EXPECT_NE(trip.slide.find("uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\""), std::string::npos);
    EXPECT_NE(trip.slide.find("<a:gridCol w=\"1270000\"/>"), std::string::npos);
    EXPECT_NE(trip.slide.find("<a:tc rowSpan=\"2\" gridSpan=\"2\">"), std::string::npos);
    EXPECT_NE(trip.slide.find("<a:tc hMerge=\"1\" vMerge=\"1\">"), std::string::npos);
    ASSERT_EQ(back->type_name(), tb::kTable);
    ASSERT_EQ(tb::columns(*back).size(), 3u);
    EXPECT_DOUBLE_EQ(tb::column_width(*tb::columns(*back)[2]), 70);
    EXPECT_DOUBLE_EQ(tb::row_height(*tb::rows(*back)[1]), 30);
    EXPECT_EQ(tb::row_span(*tb::cell_at(*back, 0, 0)), 2);
    EXPECT_EQ(tb::col_span(*tb::cell_at(*back, 0, 0)), 2);
    EXPECT_NE(tb::anchor_of(*back, tb::cell_at(*back, 1, 1), 1, 1), tb::cell_at(*back, 1, 1));
    Gen c = tb::cell_at(*back, 0, 2);
    EXPECT_EQ(std::get<double>(c->get("MarginLeft")), 12.0);
    EXPECT_EQ(std::get<int64_t>(c->get("TextAnchorType")), 99);
    EXPECT_EQ(std::get<bool>(back->get("FirstRow")), true);
    EXPECT_EQ(std::get<bool>(back->get("VerticalBanding")), true);
    shapes::Frame f = shapes::frame_of(*back);
    EXPECT_DOUBLE_EQ(f.x, 10);
    EXPECT_DOUBLE_EQ(f.width, 220);
}

TEST(GraphicFrames, ChartDataSeriesAndCategoriesRoundTrip) {
    for (std::size_t type : {std::size_t{0}, std::size_t{19}, std::size_t{26}, std::size_t{34}, std::size_t{53},
                             std::size_t{68}, std::size_t{66}, std::size_t{47}, std::size_t{70}}) {
        SCOPED_TRACE(type);
        Gen chart = gen::make_object("Velmora.Dudeze.Charts.Chart");
        chart->set("ChartType", en::ChartType[type]);
        ch::fill_new_chart(*chart, en::ChartType[type]);
        shapes::set_frame(*chart, {0, 0, 400, 300, 0, 0, 0});
        RoundTrip trip;
        Gen back = trip.run(*chart);
        ASSERT_EQ(trip.parts.size(), 2u);  // the chart and its workbook
        EXPECT_EQ(trip.parts["/ppt/charts/chart1.xml"].content_type,
                  "application/vnd.openxmlformats-officedocument.drawingml.chart+xml");
        EXPECT_EQ(std::get<int64_t>(back->get("Type")), en::ChartType[type]);
        Gen a = model::property(*chart, "ChartData"), b = model::property(*back, "ChartData");
        auto sa = model::objects(*model::collection(*a, "Series", ch::kSeriesList));
        auto sb = model::objects(*model::collection(*b, "Series", ch::kSeriesList));
        ASSERT_EQ(sa.size(), sb.size());
        for (std::size_t s = 0; s < sa.size(); ++s) {
            EXPECT_EQ(ch::text_of_value(ch::chart_value_now(*model::property(*sa[s], "Name"))),
                      ch::text_of_value(ch::chart_value_now(*model::property(*sb[s], "Name"))));
            auto pa = model::objects(*model::property(*sa[s], "DataPoints"));
            auto pb = model::objects(*model::property(*sb[s], "DataPoints"));
            ASSERT_EQ(pa.size(), pb.size());
            for (std::size_t p = 0; p < pa.size(); ++p)
                for (const char* slot : {"Value", "XValue", "BubbleSize"})
                    EXPECT_EQ(ch::number_of(ch::chart_value_now(*model::property(*pa[p], slot))),
                              ch::number_of(ch::chart_value_now(*model::property(*pb[p], slot))));
        }
        auto ca = model::objects(*model::collection(*a, "Categories", ch::kCategories));
        auto cb = model::objects(*model::collection(*b, "Categories", ch::kCategories));
        ASSERT_EQ(ca.size(), cb.size());
        for (std::size_t i = 0; i < ca.size(); ++i)
            EXPECT_EQ(ch::text_of_value(ch::category_value(*ca[i])), ch::text_of_value(ch::category_value(*cb[i])));
    }
}

TEST(GraphicFrames, WhatTheChartPartCannotHoldIsWarnedAbout) {
    Gen chart = gen::make_object("Velmora.Dudeze.Charts.Chart");
    // a map: no chart part or chartex form holds it
    const int64_t map = en::ChartType::Map;
    chart->set("ChartType", map);
    ch::fill_new_chart(*chart, map);
    Gen legend = gen::make_object("Velmora.Dudeze.Charts.Legend");
    legend->set("Overlay", true);
    chart->set("Legend", ObjectPtr(legend));
    chart->set("HasLegend", false);
    // the chart's text format is held, and read back
    Gen format = gen::make_object("Velmora.Dudeze.Charts.ChartTextFormat");
    Gen portion = gen::make_object("Velmora.Dudeze.Charts.ChartPortionFormat");
    portion->set("FontHeight", 18.0);
    format->set("PortionFormat", ObjectPtr(portion));
    chart->set("TextFormat", ObjectPtr(format));
    RoundTrip trip;
    Gen back = trip.run(*chart);
    auto warned = [&](const std::string& what) {
        for (const std::string& w : trip.warnings)
            if (w.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(warned("cannot hold")) << ::testing::PrintToString(trip.warnings);
    EXPECT_TRUE(warned("hidden legend's settings"));
    EXPECT_FALSE(warned("text format")) << ::testing::PrintToString(trip.warnings);
    EXPECT_EQ(std::get<int64_t>(back->get("Type")), en::ChartType[0]);
    Gen text = model::property(*back, "TextFormat");
    Gen read = text ? model::property(*text, "PortionFormat") : nullptr;
    ASSERT_TRUE(read);
    EXPECT_EQ(std::get<double>(read->get("FontHeight")), 18.0);
}

}  // namespace
