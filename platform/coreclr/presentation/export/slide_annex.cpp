// The notes and comments an exported page shows beside its slide: the
// slide's notes under it (whole, or what one slide height holds), the
// comments written on it (by author, in order; those of authors without a
// name only when asked) under the notes or in an area on its right, that
// area filled with the layout's colour.
#include "presentation/export/slide_annex.h"

#include <algorithm>
#include <cstdint>

#include "presentation/export/export_formats.h"
#include "presentation/text/text_extraction.h"
#include "gen_ns_export_members.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;
namespace ex = velmora::standin::enums::Velmora::Dudeze::Export;
namespace model = velmora::standin::model;

constexpr int64_t kNotesBottomFull = ex::NotesPositions::BottomFull, kNotesBottomTruncated = ex::NotesPositions::BottomTruncated;
constexpr int64_t kCommentsBottom = ex::CommentsPositions::Bottom, kCommentsRight = ex::CommentsPositions::Right;
// Sizes in points. kLine is the step from one baseline to the next, and both block_height and
// show_lines build on it and kMargin, so measured and drawn heights agree.
constexpr double kFontSize = 12, kLine = 15, kMargin = 18, kDefaultCommentsWidth = 200;

// A null object, a value of another kind and an object of another type all give null, so calls can
// be nested without a check between them. The returned pointer shares ownership and keeps the
// object alive.
std::shared_ptr<gs::GenObject> held(const gs::GenObject* object, const char* name) {
    if (!object) return nullptr;
    gs::Value value = object->get(name);
    auto* set = std::get_if<ObjectPtr>(&value);
    return set ? std::dynamic_pointer_cast<gs::GenObject>(*set) : nullptr;
}

// Null gives an empty list, and items that cannot be read or are no GenObject are left out, so
// positions here may differ from those in the collection. The list owns its items and outlives a
// temporary collection.
std::vector<std::shared_ptr<gs::GenObject>> items(const gs::GenObject* collection) {
    std::vector<std::shared_ptr<gs::GenObject>> out;
    for (std::size_t i = 0, n = collection ? collection->item_count() : 0; i < n; ++i) {
        gs::Value item;
        if (!collection->item(i, item)) continue;
        auto* object = std::get_if<ObjectPtr>(&item);
        if (auto typed = object ? std::dynamic_pointer_cast<gs::GenObject>(*object) : nullptr) out.push_back(typed);
    }
    return out;
}

std::u16string text_of(const gs::GenObject& object, const char* name) {
    gs::Value value = object.get(name);
    auto* text = std::get_if<std::u16string>(&value);
    return text ? *text : std::u16string();
}

// Both measuring and drawing must go through this: lines wrapped in one font and shown in another
// would not fit their width.
void select_font(cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kFontSize);
}

// `text` in lines that fit `width` points in the annex font, appended to `lines`.
void wrap(cairo_t* cr, const std::string& text, double width, std::vector<std::string>& lines) {
    std::size_t start = 0;
    // With <= the end of the text still gets a pass, which adds nothing when the paragraph is
    // empty; start then moves past the size and the loop ends.
    while (start <= text.size()) {
        // The separators are ASCII bytes, which never occur inside a multi-byte UTF-8 character,
        // so no character is cut; the same holds for the space below.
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
            // The first word of a line is taken whatever its width, so a word wider than the room
            // stands uncut on its own line and runs over. Otherwise, with a width of 100, a word
            // of 60 followed by one of 50 breaks between them.
            if (!line.empty() && extents.x_advance > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            word_start = word_end + 1;
        }
        // Empty paragraphs add no line: "a\r\nb" gives two lines, not three, and blank lines in
        // the text disappear.
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
}

// "Author: text" of every comment written on `slide`.
std::vector<std::string> comment_texts(const gs::GenObject& presentation, const gs::GenObject& slide,
                                       bool without_author) {
    std::vector<std::string> out;
    for (const auto& author : items(held(&presentation, prop::CommentAuthors).get())) {
        const std::string name = utf16_to_utf8(text_of(*author, prop::Name));
        if (name.empty() && !without_author) continue;
        for (const auto& comment : items(held(author.get(), prop::Comments).get())) {
            // Compares addresses, not contents: `slide` must be the very object the comments refer
            // to, as a copy would match none.
            if (held(comment.get(), prop::Slide).get() != &slide) continue;
            const std::string text = utf16_to_utf8(model::get(*comment, field::Text));
            out.push_back(name.empty() ? text : name + ": " + text);
        }
    }
    return out;
}

void show_lines(cairo_t* cr, const std::vector<std::string>& lines, double x, double top, double bottom) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line with top 0 ends at 18 + 15 = 33, which is also the lowest place allowed
        // in a block of one line, 51 high: 51 - 18 = 33.
        const double baseline = top + kMargin + kLine * static_cast<double>(i + 1);
        // The half point keeps rounding from dropping the last line of a block that fits exactly.
        if (baseline > bottom - kMargin + 0.5) break;  // truncated: the lines that fit
        // Raised by 3 points, so that descenders stay within the line's own step.
        cairo_move_to(cr, x, baseline - 3);
        cairo_show_text(cr, lines[i].c_str());
    }
}

// No lines take no room at all, not even margins; three lines take 36 + 45 = 81.
double block_height(std::size_t lines) { return lines ? 2 * kMargin + kLine * static_cast<double>(lines) : 0; }

}  // namespace

// Measures and lays out only; draw_slide_annex draws the result and needs the same width and
// height. The context serves for text extents, and its font is put back at the end.
SlideAnnex slide_annex(cairo_t* cr, const gs::GenObject& presentation, const gs::GenObject& slide,
                       const gs::GenObject* options, double width, double height) {
    SlideAnnex annex;
    // Set before the early return, so that without a layout the page is just the slide.
    annex.page_height = height;
    auto layout = held(options, prop::NotesCommentsLayouting);
    if (!layout) return annex;
    cairo_save(cr);
    select_font(cr);
    const int64_t notes_position = option_integer(layout.get(), prop::NotesPosition, 0);
    double& notes_height = annex.notes_height;
    if (notes_position == kNotesBottomFull || notes_position == kNotesBottomTruncated) {
        if (auto notes = held(held(&slide, prop::NotesSlideManager).get(), prop::NotesSlide))
            wrap(cr, utf16_to_utf8(text::page_text(*notes, true)), width - 2 * kMargin, annex.notes);
        notes_height = block_height(annex.notes.size());
        // Only the height is capped; annex.notes keeps all its lines and show_lines stops at the
        // limit. Fifty lines would take 786 points; on a slide 540 high they get 540, and 33 of
        // them show.
        if (notes_position == kNotesBottomTruncated) notes_height = std::min(notes_height, height);
    }
    const int64_t comments_position = option_integer(layout.get(), prop::CommentsPosition, 0);
    double comments_height = 0;
    if (comments_position == kCommentsBottom || comments_position == kCommentsRight) {
        annex.comments_right = comments_position == kCommentsRight;
        if (annex.comments_right) {
            const int64_t asked = option_integer(layout.get(), prop::CommentsAreaWidth, 0);
            // Zero or less falls back to the default width; larger requests are capped while still
            // integers.
            annex.right_width = asked > 0 ? static_cast<double>(std::min<int64_t>(asked, 14400)) : kDefaultCommentsWidth;
        }
        const double room = (annex.comments_right ? annex.right_width : width) - 2 * kMargin;
        for (const std::string& text : comment_texts(presentation, slide, option_flag(layout.get(), prop::ShowCommentsByNoAuthor)))
            wrap(cr, text, room, annex.comments);
        comments_height = block_height(annex.comments.size());
        gs::Value colour = layout->get(prop::CommentsAreaColor);  // the Color record {a, r, g, b, state}
        // An alpha of 0 means no fill, as does a value that is no record or is shorter than four
        // bytes.
        if (auto* record = std::get_if<std::vector<uint8_t>>(&colour); record && record->size() >= 4 && (*record)[0]) {
            annex.fill_comments = true;
            // Turns {a, r, g, b} into the RGBA order cairo takes: i = 0 reads byte 1, i = 3 wraps
            // round to byte 0.
            for (int i = 0; i < 4; ++i) annex.fill[i] = (*record)[(i + 1) % 4] / 255.0;
        }
    }
    cairo_restore(cr);
    annex.bottom_height = notes_height + (annex.comments_right ? 0 : comments_height);
    // Comments on the right may outgrow the slide and its notes: a slide of 540 with notes of 81
    // makes 621, but 45 comment lines need 711, so the page becomes 711 high.
    annex.page_height = std::max(height + annex.bottom_height, annex.comments_right ? comments_height : 0);
    return annex;
}

void draw_slide_annex(cairo_t* cr, const SlideAnnex& annex, double width, double height) {
    // An area on the right is kept even without any text, since the page has been widened for it
    // and its colour still has to be drawn.
    if (annex.notes.empty() && annex.comments.empty() && !annex.comments_right) return;
    cairo_save(cr);
    select_font(cr);
    // Comments at the bottom are placed from the page's lower edge, which puts them right under
    // the notes: slide 540, notes 81 and two comment lines of 66 make a page of 687, and 687 - 66
    // = 621 = 540 + 81.
    const double comments_top = annex.comments_right ? 0 : annex.page_height - block_height(annex.comments.size());
    const double comments_left = annex.comments_right ? width : 0;
    const double comments_width = annex.comments_right ? annex.right_width : width;
    if (annex.fill_comments && (annex.comments_right || !annex.comments.empty())) {
        cairo_set_source_rgba(cr, annex.fill[0], annex.fill[1], annex.fill[2], annex.fill[3]);
        // On the right this spans the full page height, beside the notes too.
        cairo_rectangle(cr, comments_left, comments_top, comments_width, annex.page_height - comments_top);
        cairo_fill(cr);
    }
    // The fill leaves its colour as the source, so black is set again before the text.
    cairo_set_source_rgb(cr, 0, 0, 0);
    // notes_height is the limit that cuts truncated notes; with full notes it holds every line.
    show_lines(cr, annex.notes, kMargin, height, height + annex.notes_height);
    show_lines(cr, annex.comments, comments_left + kMargin, comments_top, annex.page_height);
    cairo_restore(cr);
}

}  // namespace velmora::standin::presentation::exporting
