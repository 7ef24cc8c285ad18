// What a field shows where it is drawn (field_text.h).
#include "presentation/text/field_text.h"

#include <cstdio>

#include "presentation/model/datetime.h"
#include "presentation/model/model.h"
#include "presentation/model/access.h"
#include "presentation/text/text_model.h"
#include "standin.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace velmora::standin::text {
namespace {

// Turns a field into the text it shows on the page being drawn. A DrawnPage puts the page and one
// moment into the two thread-local variables here, and shown_text reads them to pick a slide
// number, a header or footer text, or a formatted date. When no page is set, or a field cannot be
// resolved, the portion's own text is shown. Because the state belongs to a thread, a DrawnPage
// must live on the thread that calls shown_text.
thread_local const gen::GenObject* t_page = nullptr;
thread_local std::time_t t_time = 0;  // one moment for every field of a picture

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The kind of a portion's field, such as "slidenum". It is empty for a portion without a field and
// for a field without a type, and shown_text treats both as plain text.
std::u16string internal_of(const gen::GenObject& portion) {
    Gen field = model::get(portion, field::Field);
    Gen kind = field ? model::get(*field, of::Field::Type) : nullptr;
    if (!kind) return {};
    return model::get(*kind, field::InternalString);
}

// The slide a page numbers as (a notes slide: its slide's); null: none.
const gen::GenObject* numbered_slide(const gen::GenObject& page) {
    if (page.type_name() == "Velmora.Dudeze.Slide") return &page;
    // A notes slide is owned by a manager that the slide owns, so its slide is two owners up. A
    // layout or master ends in null and has no number.
    if (page.type_name() == "Velmora.Dudeze.NotesSlide")
        if (const gen::GenObject* manager = page.owner())
            if (const gen::GenObject* slide = manager->owner())
                if (slide->type_name() == "Velmora.Dudeze.Slide") return slide;
    return nullptr;
}

bool slide_number(const gen::GenObject& page, std::u16string& out) {
    const gen::GenObject* slide = numbered_slide(page);
    const model::Presentation* document = slide ? model::document_of(*slide) : nullptr;
    Gen slides = document ? model::get(*document, field::Dudeze) : nullptr;
    // The position is looked up anew, so the number follows a reordering. The third slide has
    // index 2 and shows 3 when numbering starts at 1, or 2 when it starts at 0.
    std::ptrdiff_t index = slides ? slides->find_item(slide) : -1;
    if (index < 0) return false;
    int64_t number = static_cast<int64_t>(index) + model::get_or(*document, field::FirstSlideNumber, 1);
    out = utf8_to_utf16(std::to_string(number));
    return true;
}

// The moment date fields show: the presentation's current date and time as
// set (a DateTime's wall clock), else the local time of drawing.
bool moment_of(const gen::GenObject& page, std::tm& moment) {
    const gen::GenObject* slide = numbered_slide(page);
    const model::Presentation* document = model::document_of(slide ? *slide : page);
    // A set date is already a wall clock, so it is broken down with gmtime_r: localtime_r would
    // shift it by the machine's time zone. The moment of drawing is a real point in time and does
    // need that shift.
    if (auto value = document ? model::find(*document, field::CurrentDateTime) : std::nullopt) {
        std::time_t seconds = static_cast<std::time_t>(datetime::unix_seconds(*value));
        return gmtime_r(&seconds, &moment) != nullptr;
    }
    return localtime_r(&t_time, &moment) != nullptr;
}

bool page_text(const gen::GenObject& page, const char* name, std::u16string& out) {
    Gen manager = model::get(page, field::HeaderFooterManager);
    gen::Value value = manager ? manager->get(name) : gen::Value();
    // A text that is not set gives false and lets the portion's own text show. One that is set but
    // empty counts as found, and the field then draws nothing.
    if (auto* text = std::get_if<std::u16string>(&value)) {
        out = *text;
        return true;
    }
    return false;
}

}  // namespace

// The initialisers save the outer page and time before the body replaces them. The clock is read
// once here, so date fields of one picture cannot differ by a second.
DrawnPage::DrawnPage(const gen::GenObject& page) : m_previous(t_page), m_previous_time(t_time), m_colours(&page) {
    t_page = &page;
    t_time = std::time(nullptr);
}

// Puts back what was there before, so a page drawn while another is being drawn leaves the outer
// one intact. Scopes must therefore end in the reverse order of their start.
DrawnPage::~DrawnPage() {
    t_page = m_previous;
    t_time = m_previous_time;
}

bool date_time_text(const std::u16string& kind, const std::tm& t, std::u16string& out) {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    const char* half = t.tm_hour < 12 ? "AM" : "PM";
    // tm_mon and tm_wday index the name tables directly, so the caller must pass a filled tm with
    // months 0 to 11 and weekdays 0 to 6.
    const char* month = kMonths[t.tm_mon];
    const int year = t.tm_year + 1900;
    char text[96];
    // For 5 March 2024 at 14:07, datetime1 gives 03/05/2024, datetime5 gives 5-Mar-24 (%.3s cuts
    // the month to three letters) and datetime12 gives 2:07 PM.
    if (kind == u"datetime" || kind == u"datetime1" || kind == u"datetimeFigureOut")
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", t.tm_mon + 1, t.tm_mday, year);
    else if (kind == u"datetime2")
        std::snprintf(text, sizeof text, "%s, %s %d, %04d", kDays[t.tm_wday], month, t.tm_mday, year);
    else if (kind == u"datetime3")
        std::snprintf(text, sizeof text, "%d %s %04d", t.tm_mday, month, year);
    else if (kind == u"datetime4")
        std::snprintf(text, sizeof text, "%s %d, %04d", month, t.tm_mday, year);
    else if (kind == u"datetime5")
        std::snprintf(text, sizeof text, "%d-%.3s-%02d", t.tm_mday, month, year % 100);
    else if (kind == u"datetime6")
        std::snprintf(text, sizeof text, "%s %02d", month, year % 100);
    else if (kind == u"datetime7")
        std::snprintf(text, sizeof text, "%.3s-%02d", month, year % 100);
    else if (kind == u"datetime8")
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %d:%02d %s", t.tm_mon + 1, t.tm_mday, year, hour12, t.tm_min, half);
    else if (kind == u"datetime9")
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %d:%02d:%02d %s", t.tm_mon + 1, t.tm_mday, year, hour12, t.tm_min,
                      t.tm_sec, half);
    else if (kind == u"datetime10")
        std::snprintf(text, sizeof text, "%02d:%02d", t.tm_hour, t.tm_min);
    else if (kind == u"datetime11")
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    else if (kind == u"datetime12")
        std::snprintf(text, sizeof text, "%d:%02d %s", hour12, t.tm_min, half);
    else if (kind == u"datetime13")
        std::snprintf(text, sizeof text, "%d:%02d:%02d %s", hour12, t.tm_min, t.tm_sec, half);
    else
        return false;
    out = utf8_to_utf16(text);
    return true;
}

std::u16string shown_text(const gen::GenObject& portion) {
    std::u16string kind = t_page ? internal_of(portion) : std::u16string();
    std::u16string out;
    if (!kind.empty()) {
        std::tm moment{};
        // The chain of conditions yields whether `out` was filled. A kind that is none of the
        // first three is tried as a date, and an unknown one makes date_time_text give false,
        // which leads to the portion's own text below.
        if (kind == u"slidenum" ? slide_number(*t_page, out)
            : kind == u"footer"  ? page_text(*t_page, "FooterText", out)
            : kind == u"header"  ? page_text(*t_page, "HeaderText", out)
                                 : moment_of(*t_page, moment) && date_time_text(kind, moment, out))
            return out;
    }
    return portion_text(portion);
}

}  // namespace velmora::standin::text
