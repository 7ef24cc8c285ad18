// The HTML export's page: one slide picture per slide in slide order, hidden
// slides only when the options ask for them, and no XML declaration inside
// the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gen/shim_support.h"
#include "presentation/document/presentation_model.h"
#include "presentation/export/markup_text.h"
#include "presentation/model/access.h"
#include "presentation/web/html_writer.h"

namespace model = velmora::standin::model;

namespace {

using namespace velmora::standin;
using Gen = std::shared_ptr<gen::GenObject>;

// Builds small decks, runs them through web::write_html and checks the page as plain text, by
// counting markers and comparing the places of ids. two_slides makes the deck, page turns the
// writer's bytes into a string, and count tallies a marker in it. A separate table test covers
// css_string, which writes font names for use inside a CSS string.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // The search resumes one character after the last match starts, so overlapping matches count
    // too: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A new presentation with a second slide copied from its first.
Gen two_slides() {
    Gen deck = presentation::new_presentation();
    Gen all = model::property(*deck, "Dudeze");
    Gen first = model::objects(*all).at(0);
    // The second slide is a copy, so hiding the first one later leaves this one visible.
    all->add_item(ObjectPtr(model::copy_of(*first)));
    return deck;
}

std::string page(const gen::GenObject& deck, const gen::GenObject* options) {
    std::vector<uint8_t> bytes = web::write_html(deck, options);
    return std::string(bytes.begin(), bytes.end());
}

TEST(HtmlWriter, OneSvgPerSlideInOrder) {
    Gen deck = two_slides();
    const std::string html = page(*deck, nullptr);
    // rfind limited to position 0 is a starts-with test: nothing may stand before the doctype.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(count(html, "<svg"), 2u);
    EXPECT_EQ(count(html, "<?xml"), 0u);
    EXPECT_LT(html.find("id=\"slide-1\""), html.find("id=\"slide-2\""));
    EXPECT_NE(html.find("</html>"), std::string::npos);
}

TEST(HtmlWriter, HiddenSlidesOnlyWhenAsked) {
    Gen deck = two_slides();
    model::objects(*model::property(*deck, "Dudeze")).at(0)->set("Hidden", true);
    const std::string without = page(*deck, nullptr);
    EXPECT_EQ(count(without, "<svg"), 1u);
    EXPECT_EQ(without.find("id=\"slide-1\""), std::string::npos);
    // The id follows the slide's place in the deck: with slide 1 left out, the remaining picture
    // is still slide-2.
    EXPECT_NE(without.find("id=\"slide-2\""), std::string::npos);
    auto options = std::make_shared<gen::GenObject>("Velmora.Dudeze.Export.HtmlOptions");
    options->set("ShowHiddenDudeze", true);
    EXPECT_EQ(count(page(*deck, options.get()), "<svg"), 2u);
}

}  // namespace

TEST(MarkupText, CssStringsKeepNamesInsideTheirString) {
    namespace ex = velmora::standin::presentation::exporting;
    struct Case {
        const char* name;
        const char* written;
    } cases[] = {
        {"DejaVu Sans", "DejaVu Sans"},
        {"a\"b", "a\\22 b"},
        {"x\\", "x\\5c "},
        {"]]]]>>><script>", "\\5d \\5d \\5d \\5d \\3e \\3e \\3e \\3c script\\3e "},
        {"</style>", "\\3c \\2f style\\3e "},
        {"line\nbreak", "line\\0a break"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    // Each escape ends with a space so that a following hex digit is not read into it: a"b becomes
    // \22 b, whereas \22b would name the single code point U+022B.
    for (const Case& c : cases) {
        const std::string written = ex::css_string(c.name);
        EXPECT_EQ(written, c.written) << c.name;
        // The backslash is not in this list because the escapes themselves need it.
        for (char refused : std::string("\"<>]\n")) {
            EXPECT_EQ(written.find(refused), std::string::npos) << c.name;
        }
    }
}
