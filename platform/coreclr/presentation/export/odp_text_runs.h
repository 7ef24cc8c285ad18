// Runs of a paragraph written bare, as LibreOffice writes them: a
// paragraph's style then holds its runs' text properties too.
#pragma once

#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "presentation/ooxml/xml.h"

namespace velmora::standin::presentation::odf {

// The text properties (markup) a paragraph's style takes of its runs', each
// given as its span's style:text-properties: the first run's, where each
// other run's sets every property that one sets (its span then overrides
// them whole, so each run reads back as it was); empty: none, every run in
// a span. The runs of exactly those properties are written bare.
std::string paragraph_text_properties(const std::vector<std::string>& runs);

// A paragraph style's style:writing-mode, which the model holds no field for, of its paragraph properties
// `props`, noted on the paragraph's format; the noted one as markup (after a space; empty: none).
void note_writing_mode(const ooxml::XmlNode& props, gen::GenObject& format);
std::string noted_writing_mode(const gen::GenObject* format);
// Of paragraph properties `props` alone (null: none).
std::string writing_mode_of(const ooxml::XmlNode& props);

// A paragraph's automatic style and its runs' span styles written as read while the paragraph holds what it
// held. As read: a style's markup is kSpanStyle and its content; a run's is that, or empty where the run stood
// bare in the paragraph; kUnkept where it is not kept (a named style, a style of a parent, a nested span).
inline constexpr char kSpanStyle = '\x02', kUnkept = '\x01';
// Notes them on `paragraph` (false: one is not kept, nothing noted).
bool note_paragraph_styles(gen::GenObject& paragraph, const std::string& style, const std::vector<std::string>& runs);
// Once the document is read: what the noted paragraph holds (paragraph_state) noted beside them.
void paragraph_styles_read(gen::GenObject& paragraph);
// The paragraph style's content and each run's span style as read (empty: bare) while the paragraph's state is
// `state` and its runs as many, else false.
bool kept_paragraph_styles(const gen::GenObject& paragraph, const std::string& state, std::string& style,
                           std::vector<std::string>& runs);
// The writer's style:text-properties `written` (markup; empty: none) with the attributes the style content
// `read` set that the writer writes no value of and that draw nothing but in the scripts LibreOffice sets apart
// (the Asian and complex sizes, weights, slants, fonts and languages) or that the writer writes only when they
// draw (the text's opacity), as read.
std::string with_kept_text(const std::string& written, const std::string& read);
// What the writer writes of a paragraph's styles, its level's and its runs' (the writer's own).
std::string paragraph_state(gen::GenObject& paragraph);

}  // namespace velmora::standin::presentation::odf
