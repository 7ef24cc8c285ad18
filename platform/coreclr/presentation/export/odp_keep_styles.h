// What a LibreOffice deck's styles and pages hold that the model does not
// read, kept for an ODP save: the gradients, hatches, dashes, markers, fill
// images and opacity gradients of office:styles no shape read took (and,
// for the shapes holding what they gave, those taken), the
// presentation page layouts (but the handout's) with the one each page
// named, each master page's notes page, the footer, date and header
// declarations the pages show, and the default and named styles.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf::keep {

// Reading. `used`: the definitions the reader took, as "element\nname" ("gradient\nSky").
void styles_kept(const ooxml::XmlNode& styles_root, const std::set<std::string>& used, gen::GenObject& presentation);
// The presentation page layout page `slide` named (`layout_type`: the LayoutType of the layout it was read on).
void page_layout_named(gen::GenObject& slide, const std::string& name, std::optional<int64_t> layout_type);
// The declarations of office:presentation, on the presentation.
void declarations_kept(const ooxml::XmlNode& presentation_body, gen::GenObject& presentation);
// The declarations page `node` names, on `slide`, with what the footer and date shapes its master lent it for
// them show (`footer`, `date`; null where it shows none), and what the page number it lent shows (`number`).
void page_declarations(const ooxml::XmlNode& node, gen::GenObject& slide, const gen::GenObject* footer,
                       const gen::GenObject* date, const gen::GenObject* number);
// The place of the notes frame `frame` of notes page `notes`, kept while its text (`text`) and the slides'
// size stay as read; `notes_frames_sized` then notes the size, once the presentation's is read.
void notes_frame(const ooxml::XmlNode& frame, gen::GenObject& notes, const std::string& text);
void notes_frames_sized(gen::GenObject& presentation);
// The kept place of `notes`' frame for its text and the slides' size (`width`, `height`, points):
// [svg:x, svg:y, svg:width, svg:height] as read, else empty (the writer places it).
std::vector<std::string> notes_frame_place(const gen::GenObject& notes, const std::string& text, double width,
                                           double height);

// Writing.
class StylesWritten {
public:
    explicit StylesWritten(const gen::GenObject& presentation);
    // The names of the kept definitions (no definition the writer makes may take one).
    const std::set<std::string>& definition_names() const { return m_definition_names; }
    // The markup of a definition of `element` ("gradient") named `name` the model took, as read (empty: none).
    std::string taken(const std::string& element, const std::string& name) const {
        auto found = m_taken.find(element + '\n' + name);
        return found != m_taken.end() ? found->second : std::string();
    }
    // Whether a definition of `element` named `name` is among definitions().
    bool definition_kept(const std::string& element, const std::string& name) const {
        return m_kept_definitions.count(element + '\n' + name) > 0;
    }
    // The kept definitions and presentation page layouts, for office:styles.
    std::string definitions() const { return m_definitions; }
    std::string page_layouts() const { return m_layouts; }
    // The default styles and named styles of office:styles kept as read, but those `written` (the writer's
    // own office:styles markup) holds; the presentation styles of a master page read as those of each master
    // page written of it (`masters`: the name it was read under, the name written).
    using MasterNames = std::pair<std::string, std::string>;
    std::string named_styles(const std::string& written, const std::vector<MasterNames>& masters) const;
    // The name of the master page `master` was read of (empty: none, or no master).
    static std::string read_name(const gen::GenObject* master);
    // The names of the kept named styles (no style the writer makes may take one).
    const std::set<std::string>& style_names() const { return m_style_names; }
    // Whether a presentation page layout is kept under `name` (the writer gives its own no such name).
    bool layout_held(const std::string& name) const { return m_layout_names.count(name) > 0; }
    // The kept page layout page `slide` is written with while it stays on a layout of the kind it was read
    // on (`layout_type`: its layout's LayoutType), else empty.
    std::string page_layout_of(const gen::GenObject& slide, std::optional<int64_t> layout_type) const;

    // The names of an automatic style of a family ("graphic", "drawing-page") of properties markup.
    // (`parent`: the style it stands on, empty: none)
    using StyleNamer = std::function<std::string(const char* family, const std::string& body, const std::string& parent)>;
    // The notes page kept of the master page `master` was read of, for the master page written `name`; the
    // page layouts it takes go to `page_layouts()`. Empty: none.
    std::string master_notes(const gen::GenObject& master, const std::string& name, const StyleNamer& style);
    // The date, footer or number frame of class `cls` kept of the master page `master` was read of, for master
    // page `name`, while `placeholder` (the shape it is written of) shows what the master's did when read and
    // the master's footer settings are as read. Empty: none.
    std::string master_field(const gen::GenObject& master, const std::string& cls, const gen::GenObject& placeholder,
                             const std::string& name, const StyleNamer& style);
    // The master's title or outline placeholder (`cls` "title", "outline") while it stands where it stood and
    // shows what it showed when read (its master page's frame is then written where it was read), else null.
    static std::shared_ptr<gen::GenObject> master_frame(const gen::GenObject& master, const std::string& cls);
    // Whether a notes page is kept of the master page `master` was read of.
    static bool notes_kept(const gen::GenObject& master);
    // Master page `name`'s title and outline presentation styles: those of the master page `master` was read
    // of, renamed, while the model's title and body styles are as read; else the writer's of the model.
    static std::string master_styles(const gen::GenObject& master, const std::string& name);
    // Whether those are the master page's as read.
    static bool master_styles_as_read(const gen::GenObject& master);
    // The draw:background-size attribute of the page of master `master` as read (empty: none, or no master).
    static std::string background_size(const gen::GenObject* master);
    // The presentation style of master page `name`'s notes, for office:styles (empty: none kept), and
    // whether one is kept.
    static std::string notes_style(const gen::GenObject& master, const std::string& name);
    static bool notes_styled(const gen::GenObject& master);
    // The page layouts the kept notes pages take, for styles.xml's automatic styles.
    const std::string& notes_layouts() const { return m_notes_layouts; }

    // The declaration of `kind` ("footer", "date-time", "header") page `slide` is written naming, where
    // `shape` (its footer or date) still shows what it showed and stands where it stood when read, or (null)
    // where the page named it and showed nothing of it: its name, else empty (a shape is then written as
    // the page's own).
    std::string declared(const gen::GenObject& slide, const gen::GenObject* shape, const char* kind);
    // Whether `shape`, page `slide`'s number, is the one its master lent it, showing what it showed and
    // standing where it stood when read (the page then shows its master's).
    static bool master_number(const gen::GenObject& slide, const gen::GenObject& shape);
    // The declarations the pages written name, for office:presentation before its pages.
    std::string declarations() const;

private:
    // A kept pattern's markup for master page `name`, its tokens resolved.
    std::string resolved(const std::string& noted, const std::string& name, const StyleNamer& style);

    std::set<std::string> m_definition_names, m_layout_names, m_style_names;
    struct KeptStyle {
        std::string family, name, markup;
    };
    std::vector<KeptStyle> m_styles;
    std::string m_definitions, m_layouts, m_notes_layouts;
    std::map<std::string, std::string> m_notes_layout_names;  // page layout properties -> name
    std::map<std::string, std::string> m_declarations;        // kind and name -> markup
    std::set<std::string> m_kept_definitions;                 // element and name of each of m_definitions
    std::map<std::string, std::string> m_taken;               // the definitions taken: element and name -> markup
    std::set<std::string> m_used;                             // the declarations named
};

}  // namespace velmora::standin::presentation::odf::keep

namespace velmora::standin::presentation::odf {
// The writer's title and outline presentation styles of master page `name` of the model's master `master`
// (odp_write.cpp).
std::string master_presentation_styles(const std::string& name, const gen::GenObject* master);
// The writer's own presentation and paragraph styles of a master page's date, footer, number or header frame
// of `placeholder`, as one string (odp_write.cpp).
std::string master_field_form(const gen::GenObject& placeholder);
}  // namespace velmora::standin::presentation::odf
