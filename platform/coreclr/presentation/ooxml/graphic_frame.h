// What the graphic frame writers and readers share: the frame's non-visual
// properties and transform, EMU conversions, and the table, chart and OLE
// object bodies, SmartArt diagrams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/model/units.h"
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::frames {

using Gen = std::shared_ptr<gen::GenObject>;

inline constexpr const char* kTableUri = "http://schemas.openxmlformats.org/drawingml/2006/table";
inline constexpr const char* kChartUri = ns::c;
inline constexpr const char* kDiagramUri = "http://schemas.openxmlformats.org/drawingml/2006/diagram";
inline constexpr const char* kOleUri = "http://schemas.openxmlformats.org/presentationml/2006/ole";

using units::emu;
using units::points;
// A number property (`fallback` when unset), an integer, a bool, a text (as UTF-8).
double number(const gen::GenObject& object, const char* name, double fallback);
int64_t integer(const gen::GenObject& object, const char* name, int64_t fallback);
bool flag(const gen::GenObject& object, const char* name, bool fallback = false);
std::string text_of(const gen::GenObject& object, const char* name);

// A shape's frame as `element` (p:xfrm, a:xfrm): rotation, flips, offset, extent.
void write_xfrm(XmlWriter& xml, const gen::GenObject& shape, const char* element);

// p:cNvPr of a frame: its id, name, description, hidden flag and title,
// with its hyperlinks and kept extensions when given a sink.
void write_c_nv_pr(XmlWriter& xml, const gen::GenObject& shape, PartSink* sink);
// p:nvGraphicFramePr (with the frame's hyperlinks when given a sink), p:xfrm
// and the opening of a:graphic/a:graphicData of `uri`; the caller writes the
// data and closes the three elements.
void open_frame(XmlWriter& xml, const gen::GenObject& shape, const char* uri, PartSink* sink = nullptr);
void close_frame(XmlWriter& xml);
// The mc:Fallback of a markup-compatibility choice: `shape` as the picture
// velmora draws of it, a p:pic in its frame, for readers that know none of the
// choices before it. The caller closes the mc:AlternateContent.
// A fallback read with the choice (kKeptFallback, kept with shape_guard())
// is written as read while the shape is; a guard leaves the fallback out.
void write_picture_fallback(XmlWriter& xml, PartSink& sink, gen::GenObject& shape);
inline constexpr const char* kKeptFallback = "mc:Fallback";
// What the writer gives of a shape as its own markup, as a guard (kept_xml.h).
std::string shape_guard(gen::GenObject& shape);
// The frame's name, description, hyperlinks, locks and transform onto a shape placed in
// its list; the shape goes in at the end, gets its ids as the API gives them.
void place_shape(gen::GenObject& shapes, const Gen& shape, const XmlNode& frame, PartSource& source);

// The graphicData of a frame (null when the frame has none), and its uri.
XmlNode graphic_data(const XmlNode& frame, std::string* uri);

void write_table(XmlWriter& xml, PartSink& sink, const gen::GenObject& table);
// The table styles part: the styles the presentation keeps, as they were
// read, and its default; then the built-in styles of these tables the kept
// ones do not define (each style once: the caller gives one table per style).
// A table keeping the built-in style it was read with is not given.
Bytes table_styles_xml(const std::vector<const gen::GenObject*>& tables, const gen::GenObject& presentation);
// The table styles a package defines (a:tblStyleLst), built-in ones among
// them, and its default style, onto its presentation.
void read_table_styles(const XmlNode& list, PartSource& source, gen::GenObject& presentation);
// The table of a:tbl, placed in `shapes`.
void read_table(const XmlNode& frame, const XmlNode& tbl, PartSource& source, gen::GenObject& shapes);

void write_chart(XmlWriter& xml, PartSink& sink, const gen::GenObject& chart);
// False when the chart part is missing (the frame is dropped with a warning).
bool read_chart(const XmlNode& frame, const XmlNode& ref, PartSource& source, gen::GenObject& shapes);
// A chart of the chartex part (the types newer than the chart part).
bool read_chartex(const XmlNode& frame, const XmlNode& ref, PartSource& source, gen::GenObject& shapes);
// While alive on a thread, the charts read there are read into their models
// on first use only from its end on (what reads a page's shapes looks at
// them meanwhile); without one, from their reading on.
class ChartsReadLater {
public:
    ChartsReadLater();
    ~ChartsReadLater();
    ChartsReadLater(const ChartsReadLater&) = delete;
    ChartsReadLater& operator=(const ChartsReadLater&) = delete;
    void add(std::function<void()> defer) { m_pending.push_back(std::move(defer)); }
    static ChartsReadLater* current();

private:
    std::vector<std::function<void()>> m_pending;
    ChartsReadLater* m_outer;
};

bool is_media_frame(const gen::GenObject& shape);
void write_media(XmlWriter& xml, PartSink& sink, const gen::GenObject& frame);

void write_ole(XmlWriter& xml, PartSink& sink, const gen::GenObject& frame);
void read_ole(const XmlNode& frame, const XmlNode& ole, PartSource& source, gen::GenObject& shapes);

// Legacy drawings (graphic_legacy.cpp): a frame whose drawing is a shape of
// its page's VML drawing (DrawingML's compatibility form), read as a legacy
// diagram; the preview picture the VML drawing holds for a shape id (an OLE
// object's, such a frame's) as the shape's substitute picture, none when the
// drawing holds none.
inline constexpr const char* kCompatibilityUri = "http://schemas.openxmlformats.org/drawingml/2006/compatibility";
void write_legacy_frame(XmlWriter& xml, PartSink& sink, const gen::GenObject& diagram);
void read_legacy_frame(const XmlNode& frame, const XmlNode& drawing, PartSource& source, gen::GenObject& shapes);
void read_legacy_preview(PartSource& source, std::string_view spid, gen::GenObject& shape);

bool is_smart_art(const gen::GenObject& shape);
void write_smart_art(XmlWriter& xml, PartSink& sink, const gen::GenObject& diagram);
// False when the diagram's data model is missing (the frame is dropped with a warning).
bool read_smart_art(const XmlNode& frame, const XmlNode& rel_ids, PartSource& source, gen::GenObject& shapes);

}  // namespace velmora::standin::ooxml::frames
