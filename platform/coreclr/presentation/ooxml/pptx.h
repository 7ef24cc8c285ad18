// A presentation as a PresentationML package: the package writer and reader
// (pptx_package.cpp), and the DrawingML of what pages hold, which the part
// writers and readers share: shapes (drawingml_shapes.cpp), fills and lines
// (drawingml_fill_line.cpp), text bodies and text styles (drawingml_text.cpp),
// and the graphic frames of tables and charts (graphic_frames.cpp).
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "gen/shim_support.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::ooxml {

namespace gen = velmora::standin::gen;

// The package of a presentation; content the package cannot hold is
// reported through `warn` (each call one warning).
using Warn = std::function<void(std::string_view)>;
Bytes write_pptx(const gen::GenObject& presentation, const Warn& warn = {});
// The corrupt-file exception for a damaged or hostile package; content not
// understood is dropped and reported through `warn`.
std::shared_ptr<gen::GenObject> read_pptx(const Bytes& package, const Warn& warn = {});
// The same of a package open already (`size`: its bytes, which the load's
// budget is of); one read `plain` is damaged.
class PackageReader;
std::shared_ptr<gen::GenObject> read_pptx(const PackageReader& package, std::size_t size, const Warn& warn = {});

// What the save warns of a property whose value lies beyond its attribute's
// range (the writer clamps it, or leaves it out, or the reader drops it):
// "<type>.<Property> (not kept as set: a package does not hold the value)",
// once per property and type.
std::string clamped_warning(const gen::GenObject& object, std::string_view key);

// Whether `value` lies in [low, high] (the range its attribute holds); the
// save warns through `warn` (a sink, or a function of the text) when not.
template <class T, class W>
bool within(T value, T low, T high, const gen::GenObject& object, std::string_view key, W&& warn) {
    if (!(value < low || high < value)) return true;  // a NaN too: the writer's "not set"
    if constexpr (std::is_invocable_v<W&, std::string>) warn(clamped_warning(object, key));
    else warn.warn(clamped_warning(object, key));
    return false;
}

// `value` held to [low, high], warning as `within` when that changes it.
template <class T, class W>
T clamped(T value, T low, T high, const gen::GenObject& object, std::string_view key, W&& warn) {
    within(value, low, high, object, key, warn);
    return std::clamp(value, low, high);
}

// One part being written (a slide, layout, master, notes page, chart) as the
// DrawingML writers see it: relationships from it, and parts it brings.
class PartSink {
public:
    virtual ~PartSink() = default;
    virtual std::string_view part_name() const = 0;
    // An image, audio or video: one media part per distinct content in the
    // package; the id of this part's relationship of `type` to it.
    virtual std::string add_media(const Bytes& data, std::string_view content_type, std::string_view type) = 0;
    // The same as the part read related it by `read_id`: the relationship
    // written for that id where it reaches the same medium (elements that
    // shared one relationship share one again), else a new one.
    virtual std::string add_media_as(const Bytes& data, std::string_view content_type, std::string_view type,
                                     std::string_view read_id) {
        (void)read_id;
        return add_media(data, content_type, type);
    }
    // The same of a medium held packed (find_packed_part()), whose bytes a
    // package writing it with its stream as read need not inflate.
    virtual std::string add_packed_media_as(const Bytes& packed, std::string_view content_type, std::string_view type,
                                            std::string_view read_id) {
        return add_media_as(unpack_part(packed), content_type, type, read_id);
    }
    // A new part related from this one, named `prefix` + a number +
    // `extension` ("/ppt/charts/chart", ".xml"); `fill` writes its bytes,
    // given the new part's own sink. The relationship's id.
    virtual std::string add_part(std::string_view prefix, std::string_view extension, std::string_view content_type,
                                 std::string_view type, const std::function<Bytes(PartSink&)>& fill) = 0;
    // The same for a part read as `read_name`: written under that name where
    // it is free and of the form `prefix` + a number + `extension`.
    virtual std::string add_part_as(std::string_view read_name, std::string_view prefix, std::string_view extension,
                                    std::string_view content_type, std::string_view type,
                                    const std::function<Bytes(PartSink&)>& fill) {
        (void)read_name;
        return add_part(prefix, extension, content_type, type, fill);
    }
    // A new part relating nothing of the bytes `packed` holds (add_packed_media_as()).
    virtual std::string add_packed_part(std::string_view prefix, std::string_view extension,
                                        std::string_view content_type, std::string_view type, const Bytes& packed) {
        return add_part(prefix, extension, content_type, type, [&](PartSink&) { return unpack_part(packed); });
    }
    virtual std::string add_external(std::string_view type, std::string_view target) = 0;
    // A relationship to a page of the document (a hyperlink's slide); empty
    // when the page is not in the package.
    virtual std::string relate_page(const gen::GenObject& page, std::string_view type) = 0;
    // The same as the part read related it by `read_id` (add_media_as()).
    virtual std::string relate_page_as(const gen::GenObject& page, std::string_view type, std::string_view read_id) {
        (void)read_id;
        return relate_page(page, type);
    }
    // The same for a page kept markup names (parts::page_name()); empty when
    // the package does not hold it.
    virtual std::string relate_named_page(std::string_view page, std::string_view type) {
        (void)page, (void)type;
        return {};
    }
    virtual void warn(std::string_view what) = 0;
    // A table whose built-in style the package's table styles part defines.
    virtual void use_table_style(const gen::GenObject& table) { (void)table; }
    // A relationship to a part kept as read (`relation`, kept_parts.h), the
    // part written with what it relates once per package; its id, empty
    // when this sink keeps no parts.
    virtual std::string add_kept(const gen::GenObject& relation) {
        (void)relation;
        return {};
    }
};

// One part being read. Every page object of the document exists before any
// page's shapes are read, so related_page() finds pages read later.
class PartSource {
public:
    virtual ~PartSource() = default;
    virtual std::string_view part_name() const = 0;
    // The part this one relates to by `id`: its bytes, and its content type
    // and name when asked; nullopt when there is none in the package.
    virtual std::optional<Bytes> related_part(std::string_view id, std::string* content_type = nullptr,
                                              std::string* part_name = nullptr) = 0;
    // The same part packed (unpack_part() reads it), for bytes kept unread.
    virtual std::optional<Bytes> related_packed_part(std::string_view id) {
        std::optional<Bytes> data = related_part(id);
        if (data) *data = pack_whole(std::move(*data));
        return data;
    }
    // A picture's or an embedding's part packed, its bytes noted as a medium
    // read; its name and content type when asked.
    virtual std::optional<Bytes> related_packed_medium(std::string_view id, std::string* part_name = nullptr,
                                                       std::string* content_type = nullptr) {
        std::optional<Bytes> data = related_part(id, content_type, part_name);
        if (data) *data = pack_whole(std::move(*data));
        return data;
    }
    // A source for the related part itself (a chart with its own relationships).
    virtual std::unique_ptr<PartSource> source_of(std::string_view id) = 0;
    virtual std::optional<std::string> external_target(std::string_view id) = 0;
    // The type of the relationship `id` (empty: none).
    virtual std::string relationship_type(std::string_view id) {
        (void)id;
        return {};
    }
    virtual std::shared_ptr<gen::GenObject> related_page(std::string_view id) = 0;
    // The slide of the package with this slide id (null: none).
    virtual std::shared_ptr<gen::GenObject> slide_with_id(int64_t id) {
        (void)id;
        return nullptr;
    }
    // The section of the presentation with this GUID ("{...}"; null: none).
    virtual std::shared_ptr<gen::GenObject> section_with_id(std::string_view guid) {
        (void)guid;
        return nullptr;
    }
    // The first part this one relates by `type`, looked into without being
    // followed (it stays kept as read): a source for it, its XML in `root`
    // (parsed once a load; valid while the load lasts); null when there is
    // none. A part that is no XML raises the corrupt-file exception.
    virtual std::unique_ptr<PartSource> look_into(std::string_view type, XmlNode& root) {
        (void)type, (void)root;
        return nullptr;
    }
    // Whether the part this one relates by `id` relates parts of its own.
    virtual bool relates_further(std::string_view id) {
        (void)id;
        return false;
    }
    // The relationship `id` kept with its part and what that part relates,
    // all the way down, as kept_parts.h keeps them; null when the part is
    // missing or one the model reads.
    virtual std::shared_ptr<gen::GenObject> kept_relationship(std::string_view id) {
        (void)id;
        return nullptr;
    }
    // The first relationship of `type` from this part (one no markup names:
    // a chart's theme override) kept so; null when there is none.
    virtual std::shared_ptr<gen::GenObject> kept_of_type(std::string_view type) {
        (void)type;
        return nullptr;
    }
    // The same for a part kept to be read later (a chart's), when all it
    // relates, all the way down, is kept so (no page, no part the writer
    // writes on its own); null otherwise.
    virtual std::shared_ptr<gen::GenObject> kept_for_later(std::string_view id) {
        (void)id;
        return nullptr;
    }
    virtual void warn(std::string_view what) = 0;
};

// ---------------------------------------------------------------- shapes

// The shapes of a shape list (a page's or a group's) as the children of a
// p:spTree or p:grpSp, after the nvGrpSpPr and grpSpPr the caller writes.
void write_shapes(XmlWriter& xml, PartSink& sink, const gen::GenObject& shapes);
// One shape; an auto shape with `text` (when not null) as its text body.
void write_shape_with_text(XmlWriter& xml, PartSink& sink, gen::GenObject& shape, const gen::GenObject* text);
// The shape children of a p:spTree or p:grpSp, appended to the shape list in
// order; an element not understood is warned about and skipped.
void read_shapes(const XmlNode& tree, PartSource& source, gen::GenObject& shapes);
// The same, keeping the shapes read by their ids in the part.
void read_shapes(const XmlNode& tree, PartSource& source, gen::GenObject& shapes,
                 std::map<int64_t, std::shared_ptr<gen::GenObject>>& by_id);

// While alive on a thread, the shape lists read there share one index of
// their document's stored pictures by content (one load reads many pages).
// Scopes do not nest: an inner one is ignored.
class SharedPictures {
public:
    SharedPictures();
    ~SharedPictures();
    SharedPictures(const SharedPictures&) = delete;
    SharedPictures& operator=(const SharedPictures&) = delete;

    struct Index;

private:
    Index* m_index = nullptr;
};

// Tables and charts as p:graphicFrame. Writing: false when `shape` is
// neither (nothing written). Reading: false when the frame holds neither.
bool write_graphic_frame(XmlWriter& xml, PartSink& sink, const gen::GenObject& shape);
bool read_graphic_frame(const XmlNode& frame, PartSource& source, gen::GenObject& shapes);
// An audio or video frame (a p:pic holding a:audioFile or a:videoFile),
// placed in `shapes`; false when the picture holds no medium. Audio and video
// frames are written by write_graphic_frame.
bool read_media_frame(const XmlNode& pic, PartSource& source, gen::GenObject& shapes);
// A shape's locks as `element` (a:spLocks, a:picLocks...): each set, or
// cleared as read or set (nothing when none is); read from the `element`
// child of `holder` (p:cNvSpPr...).
void write_locks(XmlWriter& xml, const gen::GenObject& shape, const char* element);
void read_locks(const XmlNode& holder, gen::GenObject& shape, const char* element);

// ---------------------------------------------------------------- formats

// A fill format as one of a:noFill, a:solidFill, a:gradFill, a:blipFill,
// a:pattFill, a:grpFill (nothing when its type is not defined); read from
// the element holding that choice (spPr, tcPr, bgPr...).
void write_fill(XmlWriter& xml, PartSink& sink, const gen::GenObject& fill_format);
void read_fill(const XmlNode& holder, PartSource& source, gen::GenObject& fill_format);
// One fill element (a:solidFill, a:gradFill...); false for any other element.
bool read_fill_element(const XmlNode& fill, PartSource& source, gen::GenObject& fill_format);
// A line format as a:ln, or the element named `element` (a:lnL... of table cells).
void write_line(XmlWriter& xml, PartSink& sink, const gen::GenObject& line_format, std::string_view element = "a:ln");
void read_line(const XmlNode& line, PartSource& source, gen::GenObject& line_format);

// A text frame as `element` ("p:txBody" in shapes, "a:txBody" in cells):
// a:bodyPr, a:lstStyle, paragraphs with their runs.
void write_text_body(XmlWriter& xml, PartSink& sink, const gen::GenObject& text_frame, std::string_view element);
void read_text_body(const XmlNode& body, PartSource& source, gen::GenObject& text_frame);
// A text format of block, paragraph and portion settings (a chart's) as
// `element` ("c:txPr"): body properties, one paragraph whose default run
// properties are the portion format's; read back into objects of these types.
void write_text_properties(XmlWriter& xml, PartSink& sink, const gen::GenObject& text_format, std::string_view element);
void read_text_properties(const XmlNode& element, PartSource& source, gen::GenObject& text_format, const char* block_type,
                          const char* paragraph_type, const char* portion_type);
// A text style (a frame's list style, a master's title, body or other
// style, the presentation's default text style) as `element`: its default
// paragraph properties and its nine levels, each with its default run
// properties; `style` null writes the element empty.
void write_text_style(XmlWriter& xml, PartSink& sink, const gen::GenObject* style, std::string_view element);
void read_text_style(const XmlNode& element, PartSource& source, gen::GenObject& style);
// A master's text styles as p:txStyles (title, body, other).
void write_text_styles(XmlWriter& xml, PartSink& sink, const gen::GenObject& master);
void read_text_styles(const XmlNode& styles, PartSource& source, gen::GenObject& master);
// The schemes an element holds (a theme's elements, a theme override) into `theme`.
void read_theme_schemes(const XmlNode& elements, PartSource& source, gen::GenObject& theme);

}  // namespace velmora::standin::ooxml
