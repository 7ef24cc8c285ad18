// HTML formatters and the ready-made controllers as .NET makes them: each
// keeps what it was made with, a wrapping controller the controller it
// wraps; the writer reads a formatter's choices along that chain.
#include "presentation/web/html_controllers.h"

#include <algorithm>
#include <memory>

#include "presentation/fonts/presentation_fonts.h"
#include "presentation/model/access.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace velmora::standin::web {

namespace {

namespace gs = velmora::standin::gen;
using Gen = std::shared_ptr<gs::GenObject>;

}  // namespace

// A value of any other type counts as unset, and a caller cannot tell a missing text from an empty
// one.
std::string text_setting(const gs::GenObject& object, const char* name) {
    gs::Value value = object.get(name);
    auto* set = std::get_if<std::u16string>(&value);
    return set ? utf16_to_utf8(*set) : std::string();
}

HtmlChoices choices_of(const gs::GenObject* formatter) {
    HtmlChoices choices;
    if (!formatter) return choices;
    // Only this exact kind selects the slide show; "Document" and "Custom" both leave the flag
    // false.
    choices.slide_show = text_setting(*formatter, prop::Kind) == "SlideShow";
    choices.css = text_setting(*formatter, "Css");
    gs::Value titles = formatter->get(prop::ShowSlideTitle);
    choices.show_slide_title = std::holds_alternative<bool>(titles) && std::get<bool>(titles);
    Gen controller = model::property(*formatter, kInner);
    // Goes from the outermost controller inwards; the bound of 64 steps ends the walk even if a
    // chain leads back to itself.
    for (int depth = 0; controller && depth < 64; ++depth, controller = model::property(*controller, kInner)) {
        const std::string type = controller->type_name();
        auto is = [&](const char* name) {
            return gs::is_assignable(type, std::string("Velmora.Dudeze.Export.") + name);
        };
        if (is("EmbedAllFontsHtmlController")) {
            // TrueType only fills a choice still open, while EOT and WOFF overwrite it. A WOFF
            // wrapper around this controller sets woff first, and this line then leaves it. With a
            // WOFF wrapper around an EOT one, the inner is read last and the result is eot.
            if (choices.fonts == FontPackage::none) choices.fonts = FontPackage::truetype;
            // The lists of several such controllers add up; none replaces an earlier one.
            if (Gen list = model::property(*controller, kExcluded))
                for (const std::u16string& name : fonts::texts_of(*list)) choices.excluded_fonts.push_back(name);
        } else if (is("IEmbeddedEotFontsHtmlController")) {
            choices.fonts = FontPackage::eot;
        } else if (is("IEmbeddedWoffFontsHtmlController")) {
            choices.fonts = FontPackage::woff;
        } else if (is("IResponsiveHtmlController")) {
            choices.responsive = true;
        } else if (is("IVideoPlayerHtmlController")) {
            // Appended in chain order, so the first entry is the outermost video controller, the
            // one whose base URI the writer uses.
            choices.video_players.push_back(
                {text_setting(*controller, prop::Path), text_setting(*controller, "FileName"),
                 text_setting(*controller, prop::BaseUri)});
        }
    }
    return choices;
}

}  // namespace velmora::standin::web
