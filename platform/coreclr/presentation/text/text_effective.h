// Effective text formats: a value a portion, paragraph or frame does not set
// is taken from the next level that does: the paragraph, the frame's own
// text style, the placeholder it fills on its layout and master, the
// master's text style for its kind (title, body, other), the presentation's
// default text style, and last the built-in default.
#pragma once

#include <string>
#include <vector>

#include "presentation/fill/fill_model.h"
#include "presentation/text/text_model.h"

namespace velmora::standin::text {

// The formats to look in for a portion's character settings, nearest
// first (portion format, paragraph's default portion format, the styles' level
// formats of the paragraph's depth...).
std::vector<Gen> portion_chain(gen::GenObject& portion);
// The paragraph formats to look in for a paragraph's settings.
std::vector<Gen> paragraph_chain(gen::GenObject& paragraph);
// The text frame formats to look in for a frame's settings.
std::vector<Gen> frame_chain(gen::GenObject& frame);

// While one lives on a thread, the chains leave out the paragraphs of the
// placeholders a frame fills, as the text is drawn: those are the
// placeholders' sample text, and drawn text follows only their text styles
// and the master's (the effective data follows them too).
struct DrawnText {
    DrawnText();
    ~DrawnText();
    DrawnText(const DrawnText&) = delete;
    DrawnText& operator=(const DrawnText&) = delete;
};

// The first defined value of `name` along the chain (empty when none).
gen::Value first_defined(const std::vector<Gen>& chain, const char* name);

// Snapshots of effective values, as the effective-data interfaces read them.
Gen effective_portion(gen::GenObject& format);
Gen effective_paragraph(gen::GenObject& format);
Gen effective_frame(gen::GenObject& format);

// A text style's level (0 to 8), made when first asked.
Gen style_level(gen::GenObject& style, int32_t index);
// A style's effective data: its levels resolved from the style and, for a
// frame's style, from what the frame's paragraphs follow.
Gen effective_style(const Gen& style, gen::GenObject* frame);
Gen effective_style_level(const gen::GenObject& effective, int32_t index);

// A new master's title and body styles as the built-in defaults resolve
// them: sizes per level, body bullets with their hanging indents (fonts,
// alignment and spacing stay with the theme and the presentation's style).
void add_master_text_styles(gen::GenObject& master);
// A placeholder whose paragraphs show no bullets at any level (a subtitle).
void add_unbulleted_style(gen::GenObject& shape);

// What the effective paragraph takes of text_parts/, which registers it at
// load: the tab stops of a paragraph chain (nearest first) as the effective
// data hands them out (null: none), and a bullet format's effective data.
struct ParagraphParts {
    ObjectPtr (*tabs)(const std::vector<Gen>& chain);
    Gen (*bullet)(const gen::GenObject& bullet);
};
void register_paragraph_parts(const ParagraphParts& parts);

// Resolved values the renderer needs.
// The fill a portion's text shows: the first fill of its chain whose type is
// defined, else the font colour of its shape's style (an auto shape that is
// no placeholder), else solid black.
fill::Fill effective_text_fill(gen::GenObject& portion);
std::u16string effective_latin_font(gen::GenObject& portion);

}  // namespace velmora::standin::text
