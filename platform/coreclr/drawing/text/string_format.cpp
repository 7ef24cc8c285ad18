/*
 * Gives string formats their type name, printed form and copies, and turns a handle into a format.
 * Copies own their tab stops and ranges. A null handle yields a new default format on each call,
 * so changing one affects no other caller.
 */
#include "drawing/text/string_format.h"

#include <string>

namespace velmora::standin::drawing {

StringFormatObject::StringFormatObject() : Object("System.Drawing.StringFormat") {}

std::u16string StringFormatObject::to_string() const {
    static const std::pair<int32_t, const char*> names[] = {
        {kFormatRightToLeft, "DirectionRightToLeft"}, {kFormatVertical, "DirectionVertical"},
        {kFormatFitBlackBox, "FitBlackBox"},          {kFormatDisplayControl, "DisplayFormatControl"},
        {kFormatNoFontFallback, "NoFontFallback"},    {kFormatMeasureTrailingSpaces, "MeasureTrailingSpaces"},
        {kFormatNoWrap, "NoWrap"},                    {kFormatLineLimit, "LineLimit"},
        {kFormatNoClip, "NoClip"}};
    std::string shown;
    int32_t named = 0;
    for (auto& [bit, name] : names) {
        if (!(flags & bit)) continue;
        named |= bit;
        if (!shown.empty()) shown += ", ";
        shown += name;
    }
    // Flags 20480 (4096 + 16384) print as NoWrap, NoClip. 4104 contains the unnamed bit 8, so the
    // number is printed, and 0 prints as 0.
    if (shown.empty() || named != flags) shown = std::to_string(flags);  // as Enum.ToString of unnamed bits
    return utf8_to_utf16("[StringFormat, FormatFlags=" + shown + "]");
}

ObjectPtr StringFormatObject::clone() const { return std::make_shared<StringFormatObject>(*this); }

StringFormatPtr string_format_or_default(void* handle) {
    return handle ? deref_as<StringFormatObject>(handle) : std::make_shared<StringFormatObject>();
}

}  // namespace velmora::standin::drawing

