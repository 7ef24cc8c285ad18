// What a field shows where it is drawn: the number of the slide being drawn,
// the presentation's current date and time (the moment of drawing unless
// set) in the formats ECMA-376 names, the page's footer and header texts;
// any other portion shows its own text.
#pragma once

#include <ctime>
#include <string>

#include "gen/shim_support.h"
#include "presentation/fill/colour_map.h"

namespace velmora::standin::text {

// While alive on a thread, pictures drawn there are of `page` (a slide, its
// notes, a layout, a master): its fields show its number and texts, and its
// colour map holds for every shape drawn on it.
class DrawnPage {
public:
    explicit DrawnPage(const gen::GenObject& page);
    ~DrawnPage();
    DrawnPage(const DrawnPage&) = delete;
    DrawnPage& operator=(const DrawnPage&) = delete;

private:
    const gen::GenObject* m_previous;
    std::time_t m_previous_time;
    fill::MappedPage m_colours;
};

// The text the portion shows on the page being drawn (its own text off any).
std::u16string shown_text(const gen::GenObject& portion);

// A date and time field's text for `moment` (local time); false for a kind
// that is not a date or time ("slidenum", "footer", an unknown kind).
bool date_time_text(const std::u16string& kind, const std::tm& moment, std::u16string& out);

}  // namespace velmora::standin::text
