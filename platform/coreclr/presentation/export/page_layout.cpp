// What an exported page holds round its slide: a frame and the notes.
#include "presentation/export/page_layout.h"

#include <algorithm>
#include <memory>

#include "presentation/export/export_formats.h"
#include "presentation/text/text_extraction.h"
#include "gen_ns_export_delegates.h"

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze::Export;

// NotesPositions members: none, bottom full, bottom truncated.
constexpr int64_t kNotesBottomFull = en::NotesPositions[1], kNotesBottomTruncated = en::NotesPositions[2];
// In points: lines stand 15 apart, and 18 is left free on each side of the text as well as above
// and below it.
constexpr double kNotesFontSize = 12, kNotesLine = 15, kNotesMargin = 18;

// Null comes back when there is no object, the property holds no object or the cast fails; since
// null is also accepted, lookups can be chained without checks between them.
std::shared_ptr<gs::GenObject> held(const gs::GenObject* object, const char* name) {
    if (!object) return nullptr;
    gs::Value value = object->get(name);
    auto* set = std::get_if<ObjectPtr>(&value);
    return set ? std::dynamic_pointer_cast<gs::GenObject>(*set) : nullptr;
}

// Measuring and drawing both set the font here, so the widths the lines were wrapped to are those
// they are drawn with.
void notes_font(cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kNotesFontSize);
}

// The notes text of a slide in lines that fit `width` points in the notes font.
std::vector<std::string> notes_lines(cairo_t* cr, const gs::GenObject& slide, double width) {
    auto notes = held(held(&slide, "NotesSlideManager").get(), "NotesSlide");
    std::vector<std::string> lines;
    if (!notes) return lines;
    const std::string text = utf16_to_utf8(text::page_text(*notes, true));
    cairo_save(cr);
    notes_font(cr);
    std::size_t start = 0;
    // A "\r\n" gives an empty paragraph between its two characters; empty paragraphs add no line,
    // so blank lines of the notes take no room.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n\v", start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start), line;
        std::size_t word_start = 0;
        while (word_start <= paragraph.size()) {
            std::size_t word_end = paragraph.find(' ', word_start);
            if (word_end == std::string::npos) word_end = paragraph.size();
            std::string word = paragraph.substr(word_start, word_end - word_start);
            std::string candidate = line.empty() ? word : line + " " + word;
            cairo_text_extents_t extents;
            cairo_text_extents(cr, candidate.c_str(), &extents);
            // A word wider than `width` is not split: with `line` empty it is taken whole and
            // stands alone, running past the margin.
            if (!line.empty() && extents.x_advance > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            word_start = word_end + 1;
        }
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    cairo_restore(cr);
    return lines;
}

}  // namespace

NotesBlock notes_block(cairo_t* cr, const gs::GenObject& slide, const gs::GenObject* options, double width,
                       double height) {
    const int64_t position = option_integer(held(options, "NotesCommentsLayouting").get(), "NotesPosition", 0);
    NotesBlock block;
    if (position != kNotesBottomFull && position != kNotesBottomTruncated) return block;
    block.lines = notes_lines(cr, slide, width - 2 * kNotesMargin);
    if (block.lines.empty()) return block;
    // Three lines take 2 * 18 + 3 * 15 = 81 points.
    block.height = 2 * kNotesMargin + kNotesLine * static_cast<double>(block.lines.size());
    if (position == kNotesBottomTruncated) block.height = std::min(block.height, height);
    return block;
}

void draw_notes(cairo_t* cr, const NotesBlock& block, double height) {
    if (block.lines.empty()) return;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    notes_font(cr);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        // With the block cut to 100 points the limit is 82.5 below the slide: the fourth line ends
        // at 78 and is drawn, the fifth would end at 93 and stops the loop. The half point absorbs
        // rounding when the block is whole.
        const double bottom = height + kNotesMargin + kNotesLine * static_cast<double>(i + 1);
        if (bottom > height + block.height - kNotesMargin + 0.5) break;  // truncated: the lines that fit
        // The baseline lies 3 points above the line's bottom, which leaves room for descenders.
        cairo_move_to(cr, kNotesMargin, bottom - 3);
        cairo_show_text(cr, block.lines[i].c_str());
    }
    cairo_restore(cr);
}

void draw_slide_frame(cairo_t* cr, double width, double height) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    // A stroke is centred on its path, so the half-point inset puts the outer edge of the 1-point
    // line exactly on the slide's edge.
    cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace velmora::standin::presentation::exporting
