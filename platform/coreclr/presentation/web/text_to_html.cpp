// Paragraphs as HTML under text-to-HTML conversion options. The inheritance
// limit picks the formats a portion's style is read from: all it inherits,
// those its text frame holds (its paragraphs' and the frame's own style),
// or those of its paragraph only. The clipboard fragment header counts
// its offsets in bytes of the options' encoding (UTF-8 unless named).
#include "presentation/web/text_to_html.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "presentation/export/export_formats.h"
#include "presentation/export/markup_text.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/text/text_effective.h"
#include "gen_formatting_enums_delegates.h"
#include "gen_ns_export_members.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::web {

namespace {

namespace tx = text;
namespace en = velmora::standin::enums::Velmora::Dudeze;

// Markup text of a portion's text, a vertical tab a line break.
std::u16string escaped_text(const std::u16string& text) {
    // Each piece between vertical tabs is escaped by itself and the break added afterwards, since
    // escaping the whole would also escape the tag.
    std::u16string out;
    std::size_t start = 0;
    for (std::size_t end = text.find(u'\v'); ; end = text.find(u'\v', start)) {
        // For the last piece end is npos and substr cuts the length at the end of the text. Empty
        // text therefore makes one empty piece and the loop ends.
        out += utf8_to_utf16(presentation::exporting::escaped(utf16_to_utf8(text.substr(start, end - start))));
        if (end == std::u16string::npos) break;
        out += u"<br/>";
        start = end + 1;
    }
    return out;
}

std::u16string u(const std::string& text) { return utf8_to_utf16(text); }

// What holds `object` of the type named (null: nothing).
const gen::GenObject* holder_of(const gen::GenObject& object, const char* type) {
    // Starts at the owner, so the object itself is never its own holder.
    for (const gen::GenObject* up = object.owner(); up; up = up->owner())
        if (up->type_name() == type) return up;
    return nullptr;
}

bool held_by(const gen::GenObject& format, const gen::GenObject* holder) {
    // Starts at the format itself, so a format that is the holder counts as held. A null holder
    // matches nothing, as the walk stops at the first null owner.
    for (const gen::GenObject* up = &format; up; up = up->owner())
        if (up == holder) return true;
    return false;
}

// A portion's span: the settings of the formats within `limit` (a holder
// type; null: every format it inherits).
std::u16string span_of(gen::GenObject& portion, const char* limit) {
    std::vector<tx::Gen> chain = tx::portion_chain(portion);
    if (limit) {
        // If no owner of the limit's type exists, every format is removed and the portion is
        // written as a span without a style. Removal keeps the remaining formats in their order,
        // on which the choice of the first defined value rests.
        const gen::GenObject* holder = holder_of(portion, limit);
        chain.erase(std::remove_if(chain.begin(), chain.end(),
                                   [&](const tx::Gen& format) { return !held_by(*format, holder); }),
                    chain.end());
    }
    std::u16string style;
    gen::Value font = tx::first_defined(chain, prop::LatinFont);
    if (auto* object = std::get_if<ObjectPtr>(&font))
        if (auto name = fonts::font_name_of(object->get()))
            style += u"font-family: '" + escaped_text(*name) + u"'; ";
    gen::Value height = tx::first_defined(chain, prop::FontHeight);
    if (auto* size = std::get_if<double>(&height)) {
        char text[32];
        // %g drops needless zeros: 18.0 is written as 18pt and 10.5 as 10.5pt.
        std::snprintf(text, sizeof text, "%g", *size);
        style += u"font-size: " + u(text) + u"pt; ";
    }
    // The value may be held as a NullableBool number or as a plain bool. False, undefined and
    // missing values all give false, so a setting that is explicitly off writes no style.
    auto flag = [&](const char* name) {
        gen::Value value = tx::first_defined(chain, name);
        if (auto* set = std::get_if<int64_t>(&value)) return *set == en::NullableBool::True;
        auto* set = std::get_if<bool>(&value);
        return set && *set;
    };
    if (flag(prop::FontBold)) style += u"font-weight: bold; ";
    if (flag(prop::FontItalic)) style += u"font-style: italic; ";
    gen::Value underline = tx::first_defined(chain, prop::FontUnderline);
    if (auto* kind = std::get_if<int64_t>(&underline))
        if (*kind != en::TextUnderlineType::NotDefined && *kind != en::TextUnderlineType::None)
            style += u"text-decoration: underline; ";
    while (!style.empty() && (style.back() == u' ' || style.back() == u';')) style.pop_back();
    std::u16string text = escaped_text(tx::portion_text(portion));
    // Each setting was written with a closing semicolon and space, and the loop above trimmed the
    // last pair: a bold portion gets "font-weight: bold". Without any setting the attribute is
    // left out.
    return style.empty() ? u"<span>" + text + u"</span>" : u"<span style=\"" + style + u"\">" + text + u"</span>";
}

// Bytes a text takes in the encoding named; -1 for a name not known.
long long encoded_size(const std::u16string& text, std::string name) {
    // The name is a copy, so it can be lowered in place; just the ASCII letters change, which is
    // enough for the names known here.
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (name.empty() || name == "utf-8" || name == "utf8") return static_cast<long long>(utf16_to_utf8(text).size());
    // Two bytes for each UTF-16 unit; a character made of a surrogate pair thus counts four.
    if (name == "utf-16" || name == "unicode" || name == "utf-16le" || name == "utf-16be")
        return static_cast<long long>(text.size()) * 2;
    if (name == "us-ascii" || name == "ascii" || name == "iso-8859-1" || name == "latin1")
        return static_cast<long long>(text.size());
    return -1;
}

// Offsets are counted from the first byte of the header. In UTF-8 the header takes 105 bytes and
// the opening markup 34, so the fragment starts at 139. The seven bytes of "<p></p>" end it at
// 146, and the 36 of the closing markup put the end of the HTML at 182.
std::u16string with_header(const std::u16string& fragment, const std::string& encoding) {
    const std::u16string before = u"<html><body>\r\n<!--StartFragment-->";
    const std::u16string after = u"<!--EndFragment-->\r\n</body>\r\n</html>";
    // Whether a name is known does not depend on the text, so this one test also covers the later
    // sizes, which would otherwise add -1 to the offsets.
    if (encoded_size(before, encoding) < 0)
        throw DotNetException{"System.ArgumentException",
                              "'" + encoding + "' is not a supported encoding name. (Parameter 'name')"};
    auto header = [](long long a, long long b, long long c, long long d) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Version:0.9\r\nStartHTML:%010lld\r\nEndHTML:%010lld\r\n"
                      "StartFragment:%010lld\r\nEndFragment:%010lld\r\n",
                      a, b, c, d);
        return utf8_to_utf16(text);
    };
    // The header holds its own length, so it is measured first with zeros. This works because each
    // number is padded to ten digits, which keeps the length the same once the real offsets are
    // filled in.
    const long long start_html = encoded_size(header(0, 0, 0, 0), encoding);
    const long long start_fragment = start_html + encoded_size(before, encoding);
    const long long end_fragment = start_fragment + encoded_size(fragment, encoding);
    const long long end_html = end_fragment + encoded_size(after, encoding);
    return header(start_html, end_html, start_fragment, end_fragment) + before + fragment + after;
}

}  // namespace

std::u16string paragraphs_html(const std::vector<tx::Gen>& paragraphs, const gen::GenObject* options,
                               const std::u16string& html) {
    if (!options) return html;
    const int64_t limit =
        presentation::exporting::option_integer(options, prop::TextInheritanceLimit, en::Export::TextInheritanceLimit::All);
    // A limit other than these two gives null, which span_of takes as no limit.
    const char* within = limit == en::Export::TextInheritanceLimit::ParagraphOnly   ? tx::kParagraph
                         : limit == en::Export::TextInheritanceLimit::TextBox ? tx::kTextFrame
                                                                        : nullptr;
    std::u16string out;
    for (const tx::Gen& paragraph : paragraphs) {
        out += u"<p>";
        for (const tx::Gen& portion : tx::items_of(*tx::portions_of(*paragraph))) out += span_of(*portion, within);
        out += u"</p>";
    }
    if (!presentation::exporting::option_flag(options, prop::AddClipboardFragmentHeader)) return out;
    // The encoding name is read once a header is asked for, so an unknown name raises nothing
    // without one. A value that is not a string becomes the empty name, counted as UTF-8. The name
    // changes the offsets alone; the markup is returned as UTF-16 either way.
    gen::Value name = options->get(prop::EncodingName);
    auto* encoding = std::get_if<std::u16string>(&name);
    return with_header(out, encoding ? utf16_to_utf8(*encoding) : std::string());
}

}  // namespace velmora::standin::web
