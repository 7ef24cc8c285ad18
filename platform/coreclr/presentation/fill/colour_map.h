// Colour maps: the theme slot each mapped scheme colour (bg1, tx1, bg2, tx2,
// the accents, the hyperlinks) stands for on a page: its own override, else
// its layout's, else its master's map, else the standard map (bg1 = lt1,
// tx1 = dk1, the rest each its own slot). A page's map is kept as the twelve
// slot names a file gives (`ColorMapping`), in the order of kMappedColours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::fill {

// The mapped scheme colours in their file order: the attribute a map gives
// each ("bg1") and the slot it stands for in the standard map ("lt1").
struct MappedColour {
    int64_t scheme;          // its SchemeColor value
    const char* attribute;   // "bg1"
    const char* standard;    // "lt1"
};
const std::vector<MappedColour>& mapped_colours();

// A theme slot name as maps write it ("lt1") and as the model names it
// ("Light1"); null for a name that is no slot.
const char* slot_of_token(const std::string& token);

// The slot names a `ColorMapping` text holds; empty unless one per mapped colour.
std::vector<std::string> map_slots(const std::u16string& text);

// The map in effect for `anchor` (the page being drawn when a picture is
// made, else the page holding `anchor`): slot names, one per mapped colour;
// empty for the standard map.
std::vector<std::string> colour_map_for(const gen::GenObject* anchor);
// The model's slot ("Light1") a mapped scheme colour stands for; null for a
// scheme colour that no map changes (dk1, lt1, ...; the style colour).
const char* mapped_slot(int64_t scheme_value, const gen::GenObject* anchor);

// The page every colour of a picture is resolved for while it is made (a
// slide's map holds for its layout's and master's shapes drawn under it).
class MappedPage {
public:
    explicit MappedPage(const gen::GenObject* page);
    ~MappedPage();
    MappedPage(const MappedPage&) = delete;
    MappedPage& operator=(const MappedPage&) = delete;

private:
    const gen::GenObject* m_previous;
};

}  // namespace velmora::standin::fill
