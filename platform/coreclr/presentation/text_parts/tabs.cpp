// Tab stops as .NET keeps them: a tab is a position and an alignment,
// ordered by position; a tab collection holds its tabs sorted by position
// (a tab moved within it takes its new place) and adds, removes and clears
// them; the factory makes free tabs. A paragraph's effective tab stops are
// its own merged with those of the formats it follows, read as an array of
// tab effective data.
#include "presentation/text_parts/tabs.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "runtime/generic.h"
#include "gen_text_enums_delegates.h"
#include "gen_text_bullets_tabs_delegates.h"
#include "presentation/calls/call_rows.h"
#include "presentation/text_parts/text_parts.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace of = velmora::standin::of;

namespace velmora::standin::text_parts {

namespace {

constexpr const char* kTabArrayTag = "F9556718";
constexpr const char* kAssembly = "WrpInterop.Velmora.Dudeze";
constexpr double kSamePosition = 1e-6;

}  // namespace

std::vector<TabStop> merged_tabs(const std::vector<Gen>& chain) {
    std::vector<TabStop> out;
    for (const Gen& format : chain) {
        Gen tabs = format ? model::get(*format, of::ParagraphFormat::Tabs) : nullptr;
        if (!tabs) continue;
        for (const Gen& tab : text::items_of(*tabs)) {
            double position = model::get(*tab, of::Tab::Position);
            if (!std::isfinite(position)) continue;
            bool taken = std::any_of(out.begin(), out.end(), [&](const TabStop& stop) {
                return std::fabs(stop.position - position) < kSamePosition;
            });
            if (taken) continue;
            out.push_back({position, model::get(*tab, of::Tab::Alignment)});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const TabStop& a, const TabStop& b) { return a.position < b.position; });
    return out;
}

ObjectPtr tab_array(const std::vector<TabStop>& tabs) {
    auto array = std::dynamic_pointer_cast<generic::ArrayBase>(generic::new_array(kTabArrayTag, 0, kAssembly));
    if (!array) return nullptr;
    std::vector<ObjectPtr> items;
    for (const TabStop& stop : tabs) {
        Gen tab = gen::make_object("Velmora.Dudeze.ITabEffectiveData");
        model::set(*tab, of::ITabEffectiveData::Position, stop.position);
        model::set(*tab, of::ITabEffectiveData::Alignment, stop.alignment);
        items.push_back(tab);
    }
    array->assign_objects(std::move(items));
    return array;
}

}  // namespace velmora::standin::text_parts

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace tp = velmora::standin::text_parts;
namespace model = velmora::standin::model;
using namespace velmora::standin::slides;
using velmora::standin::model::objects;
using velmora::standin::model::position_of;
using velmora::standin::model::set_objects;

constexpr const char* kTabCollection = "Velmora.Dudeze.TabCollection";
using velmora::standin::interop::kObjectClass;
using velmora::standin::interop::kObjectNone;
using velmora::standin::interop::kObjectStruct;

double position_of_tab(const gs::GenObject& tab) { return model::get(tab, of::Tab::Position); }

Gen new_tab(double position, int32_t align) {
    Gen tab = gs::make_object(tp::kTabType);
    model::set(*tab, of::Tab::Position, position);
    model::set(*tab, of::Tab::Alignment, align);
    return tab;
}

// Where a tab at `position` goes: after the tabs at or before it.
std::size_t place_for(const std::vector<Gen>& tabs, double position) {
    auto at = std::upper_bound(tabs.begin(), tabs.end(), position,
                               [](double p, const Gen& tab) { return p < position_of_tab(*tab); });
    return static_cast<std::size_t>(at - tabs.begin());
}

std::size_t insert_sorted(gs::GenObject& tabs, const Gen& tab) {
    std::size_t index = place_for(objects(tabs), position_of_tab(*tab));
    tabs.insert_item(index, ObjectPtr(tab));
    return index;
}

// After a tab of a collection moved: the collection sorted again (stable).
void resort(gs::GenObject& tab) {
    gs::GenObject* owner = tab.owner();
    if (!owner || owner->type_name() != kTabCollection) return;
    std::vector<Gen> tabs = objects(*owner);
    std::stable_sort(tabs.begin(), tabs.end(),
                     [](const Gen& a, const Gen& b) { return position_of_tab(*a) < position_of_tab(*b); });
    set_objects(*owner, tabs);
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Tab {

void* ctor_000_Tab(Call& call, double position, int32_t align) {
    return guarded<void*>(call, nullptr, [&] { return make_handle(new_tab(position, align)); });
}

// Tabs order by position; every tab follows null; anything else is refused.
int32_t call_000_CompareTo(Call& call, void* handle, const gs::VariantArg* obj) {
    return guarded<int32_t>(call, 0, [&] {
        Gen self = gs::self(handle);
        bool object = obj && (obj->kind == kObjectClass || obj->kind == kObjectStruct);
        if (!obj || obj->kind == kObjectNone || (object && !obj->value)) return 1;
        Gen other = object ? std::dynamic_pointer_cast<gs::GenObject>(velmora::standin::deref(obj->value)) : nullptr;
        if (!other || !gs::is_assignable(other->type_name(), "Velmora.Dudeze.ITab"))
            throw DotNetException{"System.ArgumentException", "Object must be of type Tab. (Parameter 'obj')"};
        double a = position_of_tab(*self), b = position_of_tab(*other);
        return a < b ? -1 : (a > b ? 1 : 0);
    });
}

void set_Position(Call& call, void* handle, double value) {
    guarded(call, [&] {
        Gen self = gs::self(handle);
        model::set(*self, of::Tab::Position, value);
        resort(*self);
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Tab

namespace velmora::standin::delegates::Velmora::Dudeze::TabCollection {

VELMORA_SLIDES_ITEM_ROWS

void call_000_Add(Call& call, void* handle, double position, int32_t align, Out* result) {
    guarded(call, [&] {
        Gen tabs = gs::self(handle);
        Gen tab = new_tab(position, align);
        insert_sorted(*tabs, tab);
        set_result(result, tab);
    });
}

// A tab another collection holds is added as a copy; one this collection
// holds already stays where it is.
int32_t call_001_Add(Call& call, void* handle, const gs::VariantArg* value) {
    return guarded<int32_t>(call, -1, [&] {
        Gen tabs = gs::self(handle);
        Gen tab = required(value, "value");
        std::ptrdiff_t held = position_of(*tabs, tab.get());
        if (held >= 0) return static_cast<int32_t>(held);
        if (tab->owner()) tab = new_tab(position_of_tab(*tab), static_cast<int32_t>(model::get_or(*tab, of::Tab::Alignment, 0)));
        return static_cast<int32_t>(insert_sorted(*tabs, tab));
    });
}

void call_000_Clear(Call& call, void* handle) {
    guarded(call, [&] { gs::self(handle)->set_items({}); });
}

void call_000_RemoveAt(Call& call, void* handle, int32_t index) {
    guarded(call, [&] {
        Gen tabs = gs::self(handle);
        check_index(index, tabs->item_count(), false);
        tabs->erase_item(static_cast<std::size_t>(index));
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::TabCollection

namespace velmora::standin::delegates::Velmora::Dudeze::ITabCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ITabCollection

namespace velmora::standin::delegates::Velmora::Dudeze::TabFactory {

void call_000_CreateTab(Call& call, void* handle, double position, int32_t align, Out* result) {
    guarded(call, [&] {
        gs::touch(handle);
        set_result(result, new_tab(position, align));
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::TabFactory
