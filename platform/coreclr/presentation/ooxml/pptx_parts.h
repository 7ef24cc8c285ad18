// What the package writer and reader share: the parts' content types, the
// relationship types package.h does not name, the namespaces of the strict
// form, the enumeration tables of the package's attributes, and value
// conversions (EMUs, dates, one warning per kind).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/model/units.h"
#include "presentation/fill/colour_model.h"
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/pptx.h"

namespace velmora::standin::ooxml::parts {

inline constexpr const char* kDcmiTypeNs = "http://purl.org/dc/dcmitype/";
// The format id of user-defined custom properties.
inline constexpr const char* kCustomFmtId = "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

// `xml` with every strict name that opens an attribute value written as its
// transitional one (to strict when `to_strict`); text is left as it is.
Bytes translate_names(const Bytes& xml, bool to_strict);
std::string translate_name(std::string_view name, bool to_strict);
// Whether `name` read is the transitional name `transitional`, itself or as its strict form.
bool same_type_name(std::string_view name, std::string_view transitional);

// The package's main part: the target of its office-document relationship.
std::optional<std::string> main_part(const PackageReader& reader);

using units::emu;
using units::kEmuPerPoint;
using units::points;

// A .NET DateTime value (ticks, kind in the top two bits) as W3CDTF, and back.
std::string date_text(int64_t datetime_value);
std::optional<int64_t> date_value(std::string_view text);
// A TimeSpan of ticks in whole minutes, and back.
int64_t minutes_of(int64_t ticks);
int64_t ticks_of_minutes(int64_t minutes);

// A colour as a:srgbClr (with its alpha below opaque); an a:srgbClr's or
// a:sysClr's colour (nullopt: neither, or no colour); a colour format made
// that RGB colour.
void write_rgb(XmlWriter& xml, const fill::Argb& colour);
std::optional<fill::Argb> read_rgb(const XmlNode& holder);
void store_rgb(gen::GenObject& format, const fill::Argb& colour);

// The sections of the presentation part's extension list (p14:sectionLst).
inline constexpr const char* kSectionListUri = "{521415D9-36F7-43E2-AB2F-B90AF26B5E84}";
// A .NET Guid's 16 bytes as "{XXXXXXXX-...}", and back.
std::string guid_text(const Bytes& guid);
std::optional<Bytes> guid_bytes(std::string_view text);
// A random (version 4) Guid in .NET's byte order.
Bytes new_guid();

// Write protection as p:modifyVerifier (nothing when the presentation keeps
// no verifier), and read back; false when the element is there but holds no
// SHA-512 verifier.
void write_modify_verifier(XmlWriter& xml, const gen::GenObject& presentation);
bool read_modify_verifier(const XmlNode& root, gen::GenObject& presentation);

class Warnings;

// The extended properties (docProps/app.xml): what the model holds, with the
// elements of the part read it does not read (statistics, the titles of
// parts, the state of links) while it holds what it held once read; those
// elements kept on the document properties `p` once they are read.
Bytes app_xml(const gen::GenObject& presentation, const gen::GenObject& p);
void keep_app(gen::GenObject& p, const gen::GenObject& presentation, const std::vector<XmlNode>& unread);
// Once the document is read: the fonts keep_app noted are those it uses
// until font_stamp() moves, and a save then looks for them anew.
void stamp_fonts_read(gen::GenObject& p);

// The view settings (viewProps; a value beyond what its attribute holds is
// warned of) and the slide show settings (presProps).
// Empty for a package read without the part while the views are as read.
// The part as read relates its outline's slides (`sink` the part's, `source`).
Bytes view_props_xml(const gen::GenObject& presentation, PartSink& sink, Warnings& warn);
void read_view_props(const XmlNode& root, PartSource& source, gen::GenObject& presentation);
// Notes that the package holds no view properties part.
void read_no_view_props(gen::GenObject& presentation);
Bytes pres_props_xml(const gen::GenObject& presentation);
void read_pres_props(const XmlNode& root, gen::GenObject& presentation);

// A macro-enabled package's VBA project as read (its bytes, in the form the
// model does not read), on the presentation: written back to macro-enabled
// packages while no other project is set.
inline constexpr const char* kReadVbaProject = "Velmora.Standin.ReadVbaProject";
// The media folder, and the note on a presentation read of the part each
// medium had there (a line of its fingerprint and part name each): a
// medium of the same bytes is written under that name where it is free.
inline constexpr const char* kMediaFolder = "/ppt/media/";
inline constexpr const char* kReadMediaNames = "media/names";
// The embeddings folder: an embedded package written as read (a chart's
// workbook) is, like a medium, written under the name it was read from.
inline constexpr const char* kEmbeddingsFolder = "/ppt/embeddings/";
// The charts folder: a chart is written under the part name it was read
// from where that is free; a new chart takes a name none was read from.
inline constexpr const char* kChartsFolder = "/ppt/charts/";
// The note on a slide read of its modern comments' part name, written back
// under that name where it is free.
inline constexpr const char* kModernCommentsName = "comments/modern/name";
// The notes on a page read of its theme override part's name, and on a
// slide of its comments part's name: each written back under that name
// where it is free, and a new one takes none of those names.
inline constexpr const char* kThemeOverrideName = "theme/override/name";
inline constexpr const char* kCommentsName = "comments/legacy/name";
// The note on a presentation read of every relationship its package held, a
// line each: source part, type, target, "E" for an external target else
// "I", and id, split by tabs. A re-save gives each the id it had.
inline constexpr const char* kReadRelationships = "relationships/read";
// The note on a notes or handout master read relating the theme part of
// another master: that master's page name (page_name()). Written back
// relating the part written for that master's theme while it has no theme
// of its own.
inline constexpr const char* kSharedTheme = "theme/shared";
// The notes on a presentation read of each page's part name and of each
// master's theme part name (notes and handout masters among them), a line
// each: the page as kept relationships name it (page_name()), a tab, the
// part. A re-save writes each under the name read where it is free and
// in the folder of its kind, and gives nothing new a name read.
inline constexpr const char* kReadPageParts = "pages/read";
inline constexpr const char* kReadThemeParts = "themes/read";

// The package read; a damaged one raises the corrupt-file exception.
std::shared_ptr<gen::GenObject> read_package(const PackageReader& package, const Warn& warn);

// Reports each kind of content once.
class Warnings {
public:
    explicit Warnings(Warn warn) : m_warn(std::move(warn)) {}
    void operator()(std::string_view what);

private:
    Warn m_warn;
    std::set<std::string, std::less<>> m_seen;
};

// The document's embedded fonts (pptx_fonts.cpp): whether only the characters
// a deck uses are embedded (the presentation's saveSubsetFonts); the
// p:embeddedFontLst of the presentation part, each font's file a font part;
// read back into the fonts manager.
bool embeds_fonts(const gen::GenObject& presentation);
bool subset_fonts(const gen::GenObject& presentation);
void write_embedded_fonts(XmlWriter& xml, PartSink& sink, const gen::GenObject& presentation);
void read_embedded_fonts(const XmlNode& root, PartSource& source, gen::GenObject& presentation);

// Warns of each property of the document's objects that a package does not
// hold and that is set away from its default (package_unheld.cpp).
void warn_unheld(const gen::GenObject& presentation, Warnings& warn);
// How many saves walked a document for them (a test's count).
uint64_t unheld_walks();
// Moves whenever the fonts any document uses may have changed: a font of
// text or of a theme set or removed, an object copied, or one that left its
// owner (package_unheld.cpp's watch counts the sets).
uint64_t font_stamp();
// While alive, notes the objects whose fonts are set on the thread (a
// document read).
class FontsRead {
public:
    FontsRead();
    ~FontsRead();
    FontsRead(const FontsRead&) = delete;
    FontsRead& operator=(const FontsRead&) = delete;

private:
    void* m_outer;
};
// The fonts those of the noted objects that `document` owns name now, each
// once (case-insensitive); nullopt where a walk must find them (no read
// noted them, or an object was copied meanwhile).
std::optional<std::vector<std::u16string>> fonts_read(const gen::GenObject& document);
// How many times a document was walked for the fonts it uses (counted one
// more when `walked`; a test's count).
uint64_t fonts_walked(bool walked = false);

// A page's ActiveX controls (pptx_controls.cpp) as p:controls, after its
// customer data, each control's ax:ocx a part of its own; read back.
void write_controls(XmlWriter& xml, PartSink& sink, const gen::GenObject& page);
void read_controls(const XmlNode& common, PartSource& source, gen::GenObject& page);

// A page's slide show transition (pptx_transitions.cpp): written after the
// page's colour mapping, read from its p:transition.
// The relationship of the part to a sound (an audio), its medium added to the
// package (empty: the sound has no bytes); the sound an element's r:embed
// names, a new medium (null: none in the package).
std::string sound_relationship(PartSink& sink, const gen::GenObject& sound);
std::shared_ptr<gen::GenObject> related_sound(PartSource& source, const XmlNode& node);
// A page's transition, its sound a medium of the page's part.
void write_transition(XmlWriter& xml, PartSink& sink, const gen::GenObject& page, Warnings& warn);
void read_transition(const XmlNode& node, PartSource& source, gen::GenObject& page, Warnings& warn);

// A page's timing (pptx_timing.cpp): a slide's animation timeline, and the
// playback settings of a page's media frames; written after its transition,
// read once its shapes are, `shapes` by their ids in the part.
void write_timing(XmlWriter& xml, PartSink& sink, const gen::GenObject& slide, Warnings& warn);
void read_timing(const XmlNode& node, PartSource& source, gen::GenObject& slide,
                 const std::map<int64_t, std::shared_ptr<gen::GenObject>>& shapes, Warnings& warn);

// A page's colour map (pptx_colour_maps.cpp): a master's p:clrMap, as read
// (the standard map when none was), a layout's or slide's p:clrMapOvr, an
// override where one was read or set, else a:masterClrMapping.
void write_colour_map(XmlWriter& xml, const gen::GenObject* master);
void write_colour_override(XmlWriter& xml, const gen::GenObject& page);
void read_colour_map(const XmlNode& root, gen::GenObject& page);

// A master's, layout's, notes or handout master's header and footer flags
// as p:hf, written when its manager holds any; read back into its manager.
void write_header_footer(XmlWriter& xml, const gen::GenObject& page);
void read_header_footer(const XmlNode& node, gen::GenObject& page);
// A slide's shown date, footer and slide number as the placeholders a slide
// holds for them (a slide has no p:hf), where the slide holds none of its
// own; read back into its manager, the placeholders kept as its shapes.
void write_slide_header_footer(XmlWriter& xml, const gen::GenObject& slide);
void read_slide_header_footer(gen::GenObject& slide);

// Comments (pptx_comments.cpp): the authors' part and a slide's comments
// part (empty: none); read back, the authors by their ids in the package,
// and the replies linked to their parents once every slide's are read.
Bytes comment_authors_xml(const gen::GenObject& presentation);
Bytes slide_comments_xml(const gen::GenObject& presentation, const gen::GenObject& slide, Warnings& warn);
using Replies = std::vector<std::pair<std::shared_ptr<gen::GenObject>, std::pair<int64_t, int64_t>>>;
void read_comment_authors(const XmlNode& root, gen::GenObject& presentation,
                          std::map<int64_t, std::shared_ptr<gen::GenObject>>& by_id);
void read_slide_comments(const XmlNode& root, const std::shared_ptr<gen::GenObject>& slide,
                         const std::map<int64_t, std::shared_ptr<gen::GenObject>>& authors, Replies& replies,
                         Warnings& warn);
void link_replies(const std::map<int64_t, std::shared_ptr<gen::GenObject>>& authors, const Replies& replies);

// Modern comments: the authors part (empty: no modern comment) and a slide's
// modern comments part (empty: none), the slide naming it through its
// extension list; read back, the authors by their ids (an author the
// legacy list holds too, by name and initials, is that author), a comment's
// shape among `shapes` by its id in the slide's part.
inline constexpr const char* kP188Ns = "http://schemas.microsoft.com/office/powerpoint/2018/8/main";
inline constexpr const char* kCommentRelUri = "{6950BFC3-D8DA-4A85-94F7-54DA5524770B}";
bool has_modern_comments(const gen::GenObject& presentation);
Bytes authors_xml(const gen::GenObject& presentation);
Bytes slide_modern_comments_xml(const gen::GenObject& presentation, const gen::GenObject& slide, Warnings& warn);
void read_authors(const XmlNode& root, gen::GenObject& presentation,
                  std::map<std::string, std::shared_ptr<gen::GenObject>>& by_id);
void read_slide_modern_comments(const XmlNode& root, const std::shared_ptr<gen::GenObject>& slide,
                                const std::map<std::string, std::shared_ptr<gen::GenObject>>& authors,
                                const std::map<int64_t, std::shared_ptr<gen::GenObject>>& shapes, Warnings& warn);
// Each author's comments in the order of their numbers, once all are read
// (authors with modern comments only).
void order_modern_comments(const std::map<std::string, std::shared_ptr<gen::GenObject>>& authors);

// A master or layout its package listed without an id (one was given on
// read) is listed without one again: its listed id is then 0.
void mark_listed_without_id(gen::GenObject& page);
uint64_t listed_id_of(const gen::GenObject& page);

}  // namespace velmora::standin::ooxml::parts
