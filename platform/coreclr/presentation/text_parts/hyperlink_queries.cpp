// Hyperlink queries of a presentation, a slide (layout, master, notes) or a
// text frame: the hyperlink containers of that scope (shapes and the portion
// formats of their text) that hold a click, a mouse-over or either
// hyperlink, found in one walk of what the scope owns; and removing them all.
#include "gen_text_links_fields_delegates.h"
#include "presentation/text_parts/text_parts.h"
#include "runtime/generic.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace tp = velmora::standin::text_parts;
using namespace velmora::standin::slides;
using velmora::standin::model::property;

constexpr const char* kContainerTag = "0A61B97E";

enum class Which { click, mouse_over, any };

// The containers of the scope the queries belong to (none when they belong
// to nothing).
std::vector<Gen> containers(void* queries) {
    Gen self = gs::self(queries);
    gs::GenObject* scope = self->owner();
    return scope ? tp::hyperlink_containers(*scope) : std::vector<Gen>{};
}

void query(Call& call, void* handle, Which which, gs::CollectionOutArg* out) {
    guarded(call, [&] {
        std::vector<ObjectPtr> found;
        for (const Gen& container : containers(handle)) {
            bool click = model::get(*container, field::HyperlinkClick) != nullptr;
            bool over = model::get(*container, field::HyperlinkMouseOver) != nullptr;
            if ((which == Which::click && click) || (which == Which::mouse_over && over) ||
                (which == Which::any && (click || over)))
                found.push_back(container);
        }
        auto list = std::dynamic_pointer_cast<velmora::standin::generic::ArrayBase>(
            velmora::standin::generic::new_list(kContainerTag, 0, call.assembly.name().c_str()));
        if (!list)
            throw velmora::standin::DotNetException{"System.InvalidOperationException",
                                                    "No list of hyperlink containers."};
        list->assign_objects(std::move(found));
        out->kind = 0;
        out->type_key = list->type_key();
        out->value = make_handle(list);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::HyperlinkQueries {

void call_000_GetHyperlinkClicks(Call& call, void* handle, gs::CollectionOutArg* result) {
    query(call, handle, Which::click, result);
}
void call_000_GetHyperlinkMouseOvers(Call& call, void* handle, gs::CollectionOutArg* result) {
    query(call, handle, Which::mouse_over, result);
}
void call_000_GetAnyHyperlinks(Call& call, void* handle, gs::CollectionOutArg* result) {
    query(call, handle, Which::any, result);
}
void call_000_RemoveAllHyperlinks(Call& call, void* handle) {
    guarded(call, [&] {
        for (const Gen& container : containers(handle)) {
            container->remove(prop::HyperlinkClick);
            container->remove(prop::HyperlinkMouseOver);
        }
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::HyperlinkQueries
