// What an HTML formatter asks of the HTML writer: the document or slide-show
// layout, its CSS and slide titles, and what the controllers it was built
// around choose (fonts embedded as TrueType, EOT or WOFF, fonts left out,
// a responsive layout, video players over video frames).
#pragma once

#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "gen_model_keys.h"

namespace velmora::standin::web {

// A formatter's class, what a wrapping controller keeps the controller it
// wraps under, and where EmbedAllFontsHtmlController keeps its fonts left out.
inline constexpr const char* kFormatter = "Velmora.Dudeze.Export.HtmlFormatter";
inline constexpr const char* kInner = prop::Controller;
inline constexpr const char* kExcluded = "FontNameExcludeList";

enum class FontPackage { none, truetype, eot, woff };

struct VideoPlayer {
    std::string path, file_name, base_uri;
};

struct HtmlChoices {
    bool slide_show = false;
    std::string css;
    bool show_slide_title = false;
    FontPackage fonts = FontPackage::none;
    std::vector<std::u16string> excluded_fonts;
    bool responsive = false;
    std::vector<VideoPlayer> video_players;
};

// The choices of `formatter` (an HtmlFormatter object; null: a document
// formatter without CSS or titles).
HtmlChoices choices_of(const gen::GenObject* formatter);

// A text setting of an object as UTF-8 (empty when unset).
std::string text_setting(const gen::GenObject& object, const char* name);

}  // namespace velmora::standin::web
