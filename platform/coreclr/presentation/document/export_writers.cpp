// The export writers a presentation saves through, as export/ registers them.
#include "presentation/document/export_writers.h"

#include "gen_ns_export_members.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation::exporting {

namespace {

namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze::Export;

using Format = struct en::SaveFormat;

// A SaveFormat member as the save's format argument.
constexpr int32_t save_format(int64_t member) { return static_cast<int32_t>(member); }

// Null until register_writers is called, and writer_for then answers null for every format. It is
// a plain global without a lock.
WriterLookup writers = nullptr;

}  // namespace

// One lookup is kept; a later registration replaces the earlier one.
void register_writers(WriterLookup lookup) { writers = lookup; }

std::vector<int32_t> all_slide_numbers(const gs::GenObject& presentation) {
    gs::Value held = presentation.get(prop::Dudeze);
    auto* object = std::get_if<ObjectPtr>(&held);
    auto collection = object ? std::dynamic_pointer_cast<gs::GenObject>(*object) : nullptr;
    std::vector<int32_t> numbers;
    // A presentation without a collection object under this property gives an empty list. Three
    // slides give 1, 2, 3.
    for (std::size_t i = 0, n = collection ? collection->item_count() : 0; i < n; ++i)
        numbers.push_back(static_cast<int32_t>(i + 1));
    return numbers;
}

// Only a stored bool counts; a setting held as an integer 1 reads as false.
bool option_flag(const gs::GenObject* options, const char* name) {
    if (!options) return false;
    gs::Value value = options->get(name);
    auto* set = std::get_if<bool>(&value);
    return set && *set;
}

int64_t option_integer(const gs::GenObject* options, const char* name, int64_t fallback) {
    if (!options) return fallback;
    gs::Value value = options->get(name);
    if (auto* set = std::get_if<int64_t>(&value)) return *set;
    // Unsigned settings are stored as a separate type and have to be asked for separately, or they
    // would read as the fallback.
    if (auto* set = std::get_if<uint64_t>(&value)) return static_cast<int64_t>(*set);
    return fallback;
}

// Null can mean no registration or no writer for this format, so callers check before calling it.
Writer writer_for(int32_t format) { return writers ? writers(format) : nullptr; }

// Answers from a fixed list and not from the lookup, so true does not promise that writer_for has
// a writer.
bool is_export_format(int32_t format) {
    for (int64_t member :
         {Format::Pdf, Format::Xps, Format::Tiff, Format::Html, Format::Swf, Format::Gif, Format::Html5})
        if (save_format(member) == format) return true;
    return false;
}

}  // namespace velmora::standin::presentation::exporting
