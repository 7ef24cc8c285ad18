// The content types and relationship types of the packages the stand-in
// writes and reads (OOXML, its strict form, XPS, OpenDocument): the one
// table. Every string is the standard's, byte for byte.
#pragma once

#include "presentation/ooxml/xml.h"

namespace velmora::standin::ooxml {

// Content types of parts.
namespace ct {
// the package's own
inline constexpr const char* relationships = "application/vnd.openxmlformats-package.relationships+xml";
// Says only that a part is XML, not which vocabulary it holds, so code choosing a parser by
// content type learns nothing from it. ct::odf_xml is the other generic XML type here and a
// different string, "text/xml".
inline constexpr const char* xml = "application/xml";
inline constexpr const char* core = "application/vnd.openxmlformats-package.core-properties+xml";
// Paired with rel::extended_properties: the identifiers differ between the two namespaces, so the
// match can't be found by name.
inline constexpr const char* app = "application/vnd.openxmlformats-officedocument.extended-properties+xml";
inline constexpr const char* custom = "application/vnd.openxmlformats-officedocument.custom-properties+xml";
// The type of the part that describes a custom XML item, reached from that item through
// rel::custom_xml_props. The item itself is reached through rel::custom_xml.
inline constexpr const char* custom_xml_properties =
    "application/vnd.openxmlformats-officedocument.customXmlProperties+xml";

// the main part of each package format
inline constexpr const char* presentation_main =
    "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
// Slideshow, template and presentation share one main vocabulary and one relationship,
// rel::office_document. The content type of the main part is therefore what tells the formats
// apart.
inline constexpr const char* slideshow_main =
    "application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml";
inline constexpr const char* template_main =
    "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml";
// The macro-enabled names can't be built from the plain ones: the prefix is vnd.ms-powerpoint,
// "presentationml" is gone and "macroEnabled" stands before "main".
inline constexpr const char* macro_presentation_main =
    "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml";
inline constexpr const char* macro_slideshow_main = "application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml";
inline constexpr const char* macro_template_main = "application/vnd.ms-powerpoint.template.macroEnabled.main+xml";
// No "+xml" suffix, as the part is a binary project: it must not go to an XML parser. Its
// relationship is rel::vba_project.
inline constexpr const char* vba_project = "application/vnd.ms-office.vbaProject";

// presentation parts
inline constexpr const char* slide = "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";
inline constexpr const char* layout = "application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml";
inline constexpr const char* master = "application/vnd.openxmlformats-officedocument.presentationml.slideMaster+xml";
inline constexpr const char* notes_slide =
    "application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml";
inline constexpr const char* notes_master =
    "application/vnd.openxmlformats-officedocument.presentationml.notesMaster+xml";
inline constexpr const char* handout_master =
    "application/vnd.openxmlformats-officedocument.presentationml.handoutMaster+xml";
inline constexpr const char* theme = "application/vnd.openxmlformats-officedocument.theme+xml";
inline constexpr const char* theme_override = "application/vnd.openxmlformats-officedocument.themeOverride+xml";
inline constexpr const char* pres_props = "application/vnd.openxmlformats-officedocument.presentationml.presProps+xml";
inline constexpr const char* view_props = "application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml";
inline constexpr const char* comments = "application/vnd.openxmlformats-officedocument.presentationml.comments+xml";
// Goes with ct::comments, while ct::authors goes with ct::modern_comments. The two generations
// have separate content types and relationship types, so a comment part and its author part must
// come from the same one.
inline constexpr const char* comment_authors =
    "application/vnd.openxmlformats-officedocument.presentationml.commentAuthors+xml";
inline constexpr const char* table_styles =
    "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml";
inline constexpr const char* modern_comments = "application/vnd.ms-powerpoint.comments+xml";
inline constexpr const char* authors = "application/vnd.ms-powerpoint.authors+xml";
inline constexpr const char* tags = "application/vnd.openxmlformats-officedocument.presentationml.tags+xml";
// Embedded font bytes, reached through rel::font; not XML.
inline constexpr const char* font_data = "application/x-fontdata";

// graphic frames' parts
inline constexpr const char* chart = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
// The newer chart kinds use a vocabulary of their own, so this is no variant of ct::chart: both
// the type and its relationship, rel::chart_ex, have to be told from the ordinary chart's.
inline constexpr const char* chartex = "application/vnd.ms-office.chartex+xml";
inline constexpr const char* diagram_data = "application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml";
inline constexpr const char* diagram_layout =
    "application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml";
// Its relationship is rel::diagram_quick_style; the content type says "diagramStyle" where the
// relationship says "diagramQuickStyle".
inline constexpr const char* diagram_style = "application/vnd.openxmlformats-officedocument.drawingml.diagramStyle+xml";
inline constexpr const char* diagram_colors =
    "application/vnd.openxmlformats-officedocument.drawingml.diagramColors+xml";
// The shapes of a diagram as already laid out, an addition to the four standard diagram parts. It
// has a vendor name here and in rel::diagram_drawing.
inline constexpr const char* diagram_drawing = "application/vnd.ms-office.drawingml.diagramDrawing+xml";
inline constexpr const char* ole_object = "application/vnd.openxmlformats-officedocument.oleObject";
inline constexpr const char* active_x = "application/vnd.ms-office.activeX+xml";
// Exactly ct::active_x without "+xml", hence a prefix of it: a starts-with test for the binary
// would also accept the XML part. Compare whole strings.
inline constexpr const char* active_x_binary = "application/vnd.ms-office.activeX";
inline constexpr const char* ink = "application/inkml+xml";

// embedded packages
inline constexpr const char* xlsx = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
inline constexpr const char* docx = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
// The type of a whole presentation file embedded as one part, not of the main part inside it,
// which is ct::presentation_main. This string is a prefix of that one, so only a whole comparison
// separates them.
inline constexpr const char* pptx = "application/vnd.openxmlformats-officedocument.presentationml.presentation";

// a chart's workbook
inline constexpr const char* workbook_main =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
inline constexpr const char* worksheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
inline constexpr const char* workbook_styles = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

// XPS
inline constexpr const char* xps_sequence = "application/vnd.ms-package.xps-fixeddocumentsequence+xml";
// Middle of the XPS chain: the sequence lists documents, and each document lists its pages.
inline constexpr const char* xps_document = "application/vnd.ms-package.xps-fixeddocument+xml";
inline constexpr const char* xps_page = "application/vnd.ms-package.xps-fixedpage+xml";

// OpenDocument (the mimetype entry and the manifest's media types)
inline constexpr const char* odp = "application/vnd.oasis.opendocument.presentation";
// ct::odp followed by "-template", so a starts-with test for a presentation also takes a template.
inline constexpr const char* otp = "application/vnd.oasis.opendocument.presentation-template";
inline constexpr const char* odc = "application/vnd.oasis.opendocument.chart";
// The manifest's type for the XML streams of an OpenDocument package, such as content.xml. It
// isn't interchangeable with ct::xml, which is "application/xml".
inline constexpr const char* odf_xml = "text/xml";
// embedded documents' kinds, a binary OLE object's file and LibreOffice's metafile replacement pictures
inline constexpr const char* ods = "application/vnd.oasis.opendocument.spreadsheet";
inline constexpr const char* odt = "application/vnd.oasis.opendocument.text";
inline constexpr const char* odg = "application/vnd.oasis.opendocument.graphics";
inline constexpr const char* odf_formula = "application/vnd.oasis.opendocument.formula";
inline constexpr const char* odf_ole = "application/vnd.sun.star.oleobject";
// The parameter after the semicolon and its quotation marks belong to the value. Written into an
// XML attribute delimited by double quotes, those marks have to be escaped.
inline constexpr const char* gdi_metafile = "application/x-openoffice-gdimetafile;windows_formatname=\"GDIMetaFile\"";
}  // namespace ct

// Relationship types.
namespace rel {
inline constexpr const char* office_document =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
// Under package/2006, not officeDocument/2006, so the ns::r row of kStrictNames doesn't apply: the
// strict form keeps the packaging names as they are.
inline constexpr const char* core_properties =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
// Spelled with a hyphen here but "extendedProperties" in the strict form. Swapping the prefix
// alone would give "extended-properties", which is why kStrictNames has a row for it.
inline constexpr const char* extended_properties =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr const char* custom_properties =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
inline constexpr const char* custom_xml =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml";
inline constexpr const char* custom_xml_props =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXmlProps";
// Same identifier as ct::slide but another string. Both are const char*, so the compiler won't
// catch one passed for the other. It is also a prefix of rel::slide_layout and rel::slide_master,
// so types must be compared whole.
inline constexpr const char* slide = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
inline constexpr const char* slide_layout =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout";
inline constexpr const char* slide_master =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster";
inline constexpr const char* notes_slide =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide";
inline constexpr const char* notes_master =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster";
inline constexpr const char* handout_master =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/handoutMaster";
inline constexpr const char* theme = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr const char* theme_override =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/themeOverride";
inline constexpr const char* image = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* audio = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/audio";
inline constexpr const char* video = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/video";
// PowerPoint relates an embedded clip twice, once by this type and once by rel::audio or
// rel::video, both to the same part. Being a vendor name, it has no strict spelling.
inline constexpr const char* media = "http://schemas.microsoft.com/office/2007/relationships/media";
inline constexpr const char* chart = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart";
inline constexpr const char* chart_ex = "http://schemas.microsoft.com/office/2014/relationships/chartEx";
inline constexpr const char* ole_object =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/oleObject";
// For an embedded Office file that is itself a package, such as a chart's workbook (ct::xlsx).
// Binary OLE data goes through rel::ole_object instead.
inline constexpr const char* package = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/package";
inline constexpr const char* control = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/control";
// Starts at the control's XML part (ct::active_x), not at the slide: the slide reaches that part
// by rel::control, and this leads on to the binary state.
inline constexpr const char* active_x_binary =
    "http://schemas.microsoft.com/office/2006/relationships/activeXControlBinary";
// Web links are external relationships, whose target is a URI rather than a part name. A jump to
// another slide of the deck uses rel::slide with an internal target.
inline constexpr const char* hyperlink =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink";
inline constexpr const char* pres_props =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/presProps";
inline constexpr const char* view_props =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps";
inline constexpr const char* table_styles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles";
inline constexpr const char* comments = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";
inline constexpr const char* comment_authors =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/commentAuthors";
inline constexpr const char* modern_comments = "http://schemas.microsoft.com/office/2018/10/relationships/comments";
inline constexpr const char* authors = "http://schemas.microsoft.com/office/2018/10/relationships/authors";
inline constexpr const char* tags = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/tags";
inline constexpr const char* font = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/font";
inline constexpr const char* vml_drawing =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/vmlDrawing";
inline constexpr const char* vba_project = "http://schemas.microsoft.com/office/2006/relationships/vbaProject";
// Leads from the package root to the origin part, from which the signatures themselves are
// related. Like rel::core_properties it is a packaging name, the same in the strict form.
inline constexpr const char* signature_origin =
    "http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/origin";

// a diagram's parts
inline constexpr const char* diagram_data =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramData";
inline constexpr const char* diagram_layout =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramLayout";
inline constexpr const char* diagram_quick_style =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramQuickStyle";
inline constexpr const char* diagram_colors =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/diagramColors";
inline constexpr const char* diagram_drawing = "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing";

// a chart's workbook
inline constexpr const char* worksheet =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
// Cells may hold an index into this part instead of their text, so a worksheet using such cells
// can't be read without it.
inline constexpr const char* shared_strings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
inline constexpr const char* workbook_styles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";

// XPS
inline constexpr const char* xps_fixed_representation = "http://schemas.openxps.org/oxps/v1.0/fixedrepresentation";
// Relates a page to what it needs to render, such as fonts and images. These two names are OpenXPS
// ones, while the ct::xps_ types carry the ms-package prefix.
inline constexpr const char* xps_required_resource = "http://schemas.openxps.org/oxps/v1.0/required-resource";
}  // namespace rel

// The strict form: what its names start with, and its names for the
// transitional ones, prefix for prefix (the rest of a name is the same in
// both). The relationship types whose strict names differ beyond the prefix
// come first.
inline constexpr const char* kStrictPrefix = "http://purl.oclc.org/ooxml/";
// Both members point at string literals, so an entry owns nothing and can be copied freely.
struct StrictName {
    // Either a full name or only the start of one; what follows it is carried over unchanged.
    const char* transitional;
    const char* strict;
};
inline constexpr StrictName kStrictNames[] = {
    {rel::extended_properties, "http://purl.oclc.org/ooxml/officeDocument/relationships/extendedProperties"},
    {rel::custom_properties, "http://purl.oclc.org/ooxml/officeDocument/relationships/customProperties"},
    {ns::p, "http://purl.oclc.org/ooxml/presentationml/main"},
    {ns::a, "http://purl.oclc.org/ooxml/drawingml/main"},
    {ns::c, "http://purl.oclc.org/ooxml/drawingml/chart"},
    {ns::pic, "http://purl.oclc.org/ooxml/drawingml/picture"},
    {ns::r, "http://purl.oclc.org/ooxml/officeDocument/relationships"},
    {ns::ep, "http://purl.oclc.org/ooxml/officeDocument/extendedProperties"},
    {ns::custom, "http://purl.oclc.org/ooxml/officeDocument/customProperties"},
    {ns::vt, "http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes"},
};

}  // namespace velmora::standin::ooxml
