// Notes pages and the notes master: kept placeholders, new pages' and new
// masters' placeholders, the notes style.
#include "presentation/ooxml/pptx_notes.h"

#include <algorithm>
#include <string>

#include "presentation/model/access.h"
#include "presentation/model/model.h"
#include "presentation/ooxml/pptx_parts.h"
#include "presentation/shapes/shapes_model.h"
#include "gen_slides_enums_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;
namespace of = velmora::standin::of;

namespace velmora::standin::ooxml::parts {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace sh = velmora::standin::shapes;
using Gen = std::shared_ptr<gen::GenObject>;

// The placeholders a notes page was read with, and the mark of its body among them.
constexpr const char* kKept = "NotesPlaceholders";
constexpr const char* kBody = "NotesBody";

struct Box {
    double x, y, width, height;
};

// A placeholder of the standard notes layout: its p:ph and its box.
struct Standard {
    int64_t kind;      // its PlaceholderType
    const char* size;  // null: full
    int64_t index;     // -1: none
    const char* name;
};
enum Slot { kHeader, kDate, kSlideImage, kNotesBody, kFooter, kNumber, kSlots };
const Standard kStandard[kSlots] = {
    {en::PlaceholderType::Header, "quarter", -1, "Header Placeholder"},
    {en::PlaceholderType::DateAndTime, nullptr, 1, "Date Placeholder"},
    {en::PlaceholderType::SlideImage, nullptr, 2, "Slide Image Placeholder"},
    {en::PlaceholderType::Body, "quarter", 3, "Notes Placeholder"},
    {en::PlaceholderType::Footer, "quarter", 4, "Footer Placeholder"},
    {en::PlaceholderType::SlideNumber, "quarter", 5, "Slide Number Placeholder"},
};

// The standard layout of a notes page: the corners' text boxes, the slide's
// picture fitted into the upper half, the notes below it.
Box standard_box(Slot slot, const NotesSizes& s) {
    const double w = s.notes_width, h = s.notes_height, corner_w = w * 0.4333, corner_h = h * 0.05;
    switch (slot) {
        case kHeader: return {0, 0, corner_w, corner_h};
        case kDate: return {w - corner_w, 0, corner_w, corner_h};
        case kFooter: return {0, h - corner_h, corner_w, corner_h};
        case kNumber: return {w - corner_w, h - corner_h, corner_w, corner_h};
        case kNotesBody: return {w * 0.1, h * 0.48125, w * 0.8, h * 0.39375};
        default: break;
    }
    Box area{w * 0.1, h * 0.075, w * 0.8, h * 0.375};
    double aspect = s.slide_width > 0 && s.slide_height > 0 ? s.slide_width / s.slide_height : 4.0 / 3;
    double width = std::min(area.width, area.height * aspect), height = width / aspect;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

int64_t placeholder_type(const gen::GenObject& shape) {
    Gen placeholder = model::get(shape, field::Placeholder);
    return placeholder ? model::get(*placeholder, of::IPlaceholder::Type) : int64_t{0};
}

// The first placeholder of `kind` among `shapes`.
Gen placeholder_of(const std::vector<Gen>& shapes, int64_t kind) {
    for (const Gen& shape : shapes)
        if (model::get(*shape, field::Placeholder) && placeholder_type(*shape) == kind) return shape;
    return nullptr;
}

std::vector<Gen> shapes_of(const gen::GenObject* page, const char* name) {
    Gen list = page ? model::property(*page, name) : nullptr;
    return list ? model::objects(*list) : std::vector<Gen>{};
}

uint32_t next_id(const std::vector<Gen>& shapes) {
    uint32_t id = 2;
    for (const Gen& shape : shapes) id = std::max(id, model::shape_id_of(*shape) + 1);
    return id;
}

// A p:sp placeholder of the standard kind `slot` with its frame; `text`
// its body (null: an empty paragraph, or none for the slide image).
void write_placeholder(XmlWriter& xml, PartSink* sink, Slot slot, uint32_t id, int64_t index, const Box& box,
                       const gen::GenObject* text) {
    const Standard& kind = kStandard[slot];
    xml.open("p:sp").open("p:nvSpPr");
    xml.open("p:cNvPr").attr("id", id).attr("name", std::string(kind.name) + " " + std::to_string(id - 1)).close();
    xml.open("p:cNvSpPr").open("a:spLocks").attr("noGrp", "1");
    if (slot == kSlideImage) xml.attr("noRot", "1").attr("noChangeAspect", "1");
    xml.close().close();
    xml.open("p:nvPr").open("p:ph").attr("type", en::PlaceholderType::to_xml(kind.kind));
    if (kind.size) xml.attr("sz", kind.size);
    if (index >= 0) xml.attr("idx", index);
    xml.close().close();
    xml.close();  // nvSpPr
    xml.open("p:spPr").open("a:xfrm");
    xml.open("a:off").attr("x", emu(box.x)).attr("y", emu(box.y)).close();
    xml.open("a:ext").attr("cx", emu(box.width)).attr("cy", emu(box.height)).close();
    xml.close();
    xml.open("a:prstGeom").attr("prst", "rect").leaf("a:avLst").close();
    if (slot == kSlideImage) {
        xml.leaf("a:noFill");
        xml.open("a:ln").attr("w", int64_t{12700}).open("a:solidFill").open("a:prstClr").attr("val", "black");
        xml.close().close().close();
    }
    xml.close();  // spPr
    if (text && sink) {
        write_text_body(xml, *sink, *text, "p:txBody");
    } else if (slot != kSlideImage) {
        xml.open("p:txBody").leaf("a:bodyPr").leaf("a:lstStyle");
        xml.open("a:p").open("a:endParaRPr").attr("lang", "en-US").close().close();
        xml.close();
    }
    xml.close();  // sp
}

// A new notes page's placeholder of `slot` with the frame its notes master
// gives it, indexed as PowerPoint indexes a notes page's (the slide image
// none, the body 1).
void write_from_master(XmlWriter& xml, PartSink& sink, Slot slot, const std::vector<Gen>& master_shapes, uint32_t id,
                       const NotesSizes& sizes, const gen::GenObject* text) {
    Box box = standard_box(slot, sizes);
    if (Gen defined = placeholder_of(master_shapes, kStandard[slot].kind)) {
        sh::Frame f = sh::frame_of(*defined);
        if (f.width > 0 && f.height > 0) box = {f.x, f.y, f.width, f.height};
    }
    write_placeholder(xml, &sink, slot, id, slot == kNotesBody ? 1 : -1, box, text);
}

}  // namespace

void keep_notes_placeholders(gen::GenObject& notes, const std::vector<Gen>& placeholders) {
    if (placeholders.empty()) return;
    Gen kept = model::collection(notes, kKept, "Velmora.Dudeze.ShapeCollection");
    model::set_objects(*kept, placeholders);
    if (!model::get(notes, field::NotesTextFrame)) return;
    for (const Gen& shape : placeholders)
        if (placeholder_type(*shape) == en::PlaceholderType::Body && model::get(*shape, field::TextFrame)) {
            // its text is the notes text frame's
            shape->set(kBody, true);
            shape->remove(prop::TextFrame);
            return;
        }
}

void write_notes_placeholders(XmlWriter& xml, PartSink& sink, const gen::GenObject& notes,
                              const gen::GenObject* notes_master, const NotesSizes& sizes) {
    Gen text = model::get(notes, field::NotesTextFrame);
    std::vector<Gen> kept = shapes_of(&notes, kKept), own = shapes_of(&notes, prop::Shapes);
    bool body_written = false;
    for (const Gen& shape : kept) {
        const bool body = shape->has(kBody);
        write_shape_with_text(xml, sink, *shape, body ? text.get() : nullptr);
        body_written = body_written || body;
    }
    if (!kept.empty() && (body_written || !text)) return;
    std::vector<Gen> all = own;
    all.insert(all.end(), kept.begin(), kept.end());
    uint32_t id = next_id(all);
    std::vector<Gen> master_shapes = shapes_of(notes_master, prop::Shapes);
    if (kept.empty()) write_from_master(xml, sink, kSlideImage, master_shapes, id++, sizes, nullptr);
    write_from_master(xml, sink, kNotesBody, master_shapes, id, sizes, text.get());
}

void write_notes_master_placeholders(XmlWriter& xml, const gen::GenObject* notes_master, const NotesSizes& sizes) {
    std::vector<Gen> shapes = shapes_of(notes_master, prop::Shapes);
    if (std::any_of(shapes.begin(), shapes.end(), [](const Gen& s) { return model::get(*s, field::Placeholder) != nullptr; }))
        return;
    uint32_t id = next_id(shapes);
    for (int slot = 0; slot < kSlots; ++slot)
        write_placeholder(xml, nullptr, static_cast<Slot>(slot), id++, kStandard[slot].index,
                          standard_box(static_cast<Slot>(slot), sizes), nullptr);
}

void write_notes_style(XmlWriter& xml, PartSink& sink, const gen::GenObject& notes_master) {
    if (Gen style = model::get(notes_master, field::NotesStyle)) write_text_style(xml, sink, style.get(), "p:notesStyle");
}

void read_notes_style(const XmlNode& root, PartSource& source, gen::GenObject& notes_master) {
    if (XmlNode style = root.child(ns::p, "notesStyle"))
        read_text_style(style, source, *model::collection(notes_master, prop::NotesStyle, "Velmora.Dudeze.TextStyle"));
}

}  // namespace velmora::standin::ooxml::parts
