// System.Drawing.StringFormat as text layout reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "standin.h"

namespace velmora::standin::drawing {

// StringFormatFlags, StringAlignment and StringTrimming values.
enum : int32_t {
    kFormatRightToLeft = 1,
    kFormatVertical = 2,
    kFormatFitBlackBox = 4,
    kFormatDisplayControl = 32,
    kFormatNoFontFallback = 1024,
    kFormatMeasureTrailingSpaces = 2048,
    kFormatNoWrap = 4096,
    kFormatLineLimit = 8192,
    kFormatNoClip = 16384
};
enum : int32_t { kAlignNear = 0, kAlignCenter = 1, kAlignFar = 2 };
enum : int32_t { kTrimNone = 0, kTrimCharacter = 1, kTrimEllipsisPath = 5 };

class StringFormatObject : public Object {
public:
    StringFormatObject();

    int32_t flags = 0;
    int32_t language = 0;
    int32_t alignment = kAlignNear;
    int32_t line_alignment = kAlignNear;
    int32_t hotkey_prefix = 0;
    int32_t trimming = kTrimCharacter;
    int32_t digit_method = 0;
    int32_t digit_language = 0;
    // Typographic layout: no padding around the text.
    bool typographic = false;
    float first_tab_offset = 0;
    std::vector<float> tab_stops;
    std::vector<std::pair<int32_t, int32_t>> ranges;  // first, length

    std::u16string to_string() const override;
    ObjectPtr clone() const override;
};

using StringFormatPtr = std::shared_ptr<StringFormatObject>;

// The format behind a handle; a null handle is the default format.
StringFormatPtr string_format_or_default(void* handle);

}  // namespace velmora::standin::drawing
