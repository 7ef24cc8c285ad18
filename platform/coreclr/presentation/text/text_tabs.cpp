// A paragraph's effective tab stops: its own merged with those of the
// formats it follows, and the array of tab effective data they are read as.
#include "presentation/text/text_tabs.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/generic.h"
#include "gen_text_enums_delegates.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::text {

namespace {

namespace en = velmora::standin::enums::Velmora::Dudeze;

// Gathers the tab stops of a chain of formats into one list sorted by position, then copies that
// list into new effective-data objects held in a runtime array. The chain's order settles which
// format wins a position, so merging has to finish before sorting.
constexpr const char* kTabArrayTag = "F9556718";
constexpr const char* kAssembly = "WrpInterop.Velmora.Dudeze";
constexpr double kSamePosition = 1e-6;

// Reads a double or an integer as a double; a value of another kind gives 0, so a tab without a
// numeric position lands at 0.
double number_of(const gen::GenObject& object, const char* name) {
    gen::Value value = object.get(name);
    if (auto* number = std::get_if<double>(&value)) return *number;
    if (auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    return 0;
}

}  // namespace

std::vector<TabStop> merged_tabs(const std::vector<Gen>& chain) {
    std::vector<TabStop> out;
    for (const Gen& format : chain) {
        Gen tabs = format ? held(*format, prop::Tabs) : nullptr;
        if (!tabs) continue;
        for (const Gen& tab : items_of(*tabs)) {
            double position = number_of(*tab, prop::Position);
            // A NaN would match no stop below and break the ordering the sort relies on.
            if (!std::isfinite(position)) continue;
            bool taken = std::any_of(out.begin(), out.end(), [&](const TabStop& stop) {
                return std::fabs(stop.position - position) < kSamePosition;
            });
            // The earlier format keeps its alignment: with a stop at 72.0, a later one at
            // 72.0000005 is dropped.
            if (taken) continue;
            gen::Value align = tab->get(prop::Alignment);
            auto* value = std::get_if<int64_t>(&align);
            out.push_back({position, value ? *value : en::TabAlignment::Left});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
    return out;
}

ObjectPtr tab_array(const std::vector<TabStop>& tabs) {
    // Starts at length 0 and is filled at the end, so no tabs gives an empty array, while null
    // means the array couldn't be made.
    auto array = std::dynamic_pointer_cast<generic::ArrayBase>(generic::new_array(kTabArrayTag, 0, kAssembly));
    if (!array) return nullptr;
    std::vector<ObjectPtr> items;
    for (const TabStop& stop : tabs) {
        Gen tab = gen::make_object("Velmora.Dudeze.ITabEffectiveData");
        tab->set(prop::Position, stop.position);
        tab->set(prop::Alignment, stop.alignment);
        items.push_back(tab);
    }
    array->assign_objects(std::move(items));
    return array;
}

}  // namespace velmora::standin::text
