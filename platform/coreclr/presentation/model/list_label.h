// A listed paragraph of an OpenDocument as LibreOffice places its label:
// what the reader notes on the paragraph's format for the renderer and the
// writers.
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace velmora::standin::presentation::odf {

// A listed paragraph's label as LibreOffice places it, noted on the paragraph's format as "<label> <margin>
// <indent>" (points): its list level's min-label-width, past the bullet where the first line's text starts,
// and the margin and indent read (the note holds while the format's are those); for a level in
// label-alignment mode, which LibreOffice places at the paragraph's own indents, then "<followed-by> <tab
// stop> <indent> <margin>" of its style:list-level-label-alignment (a tab stop below 0: none), for an ODP save.
inline constexpr const char* kNotedListLabel = "odf/list-label";
struct ListLabel {
    double label = 0, margin = 0, indent = 0;
    bool aligned = false;
    std::string followed;  // listtab, space, nothing
    double tab = -1, aligned_indent = 0, aligned_margin = 0;
};
inline std::string list_label_note(const ListLabel& l) {
    char out[200];
    std::snprintf(out, sizeof out, "%.17g %.17g %.17g", l.label, l.margin, l.indent);
    std::string note = out;
    if (l.aligned) {
        std::snprintf(out, sizeof out, " %s %.17g %.17g %.17g", l.followed.c_str(), l.tab, l.aligned_indent, l.aligned_margin);
        note += out;
    }
    return note;
}
// The label a note holds for a format of `margin` and `indent` (nullopt: none, or not for those).
inline std::optional<ListLabel> list_label_of(const std::string& note, double margin, double indent) {
    ListLabel l;
    char followed[16] = {0};
    const int got = std::sscanf(note.c_str(), "%lf %lf %lf %15s %lf %lf %lf", &l.label, &l.margin, &l.indent, followed,
                                &l.tab, &l.aligned_indent, &l.aligned_margin);
    if (got < 3 || !std::isfinite(l.label) || l.label < 0 || l.label > 1e5) return std::nullopt;
    if (!(std::fabs(l.margin - margin) <= 1e-6 && std::fabs(l.indent - indent) <= 1e-6)) return std::nullopt;
    if (got == 7) {
        l.followed = followed;
        if (l.followed != "listtab" && l.followed != "space" && l.followed != "nothing") return std::nullopt;
        for (double v : {l.tab, l.aligned_indent, l.aligned_margin})
            if (!std::isfinite(v) || std::fabs(v) > 1e5) return std::nullopt;
        l.aligned = true;
    }
    return l;
}

}  // namespace velmora::standin::presentation::odf
