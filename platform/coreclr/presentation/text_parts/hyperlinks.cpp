// Hyperlinks as .NET keeps them: made to a URL, to a slide (which they only
// refer to) or as a changed copy of another; the eight predefined actions,
// each read a new hyperlink; equality by what they hold; and the manager of
// a shape or portion format, which sets and removes the container's own
// click and mouse-over hyperlinks.
#include "gen_text_enums_delegates.h"
#include "gen_text_links_fields_delegates.h"
#include "presentation/text_parts/text_parts.h"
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
namespace en = velmora::standin::enums::Velmora::Dudeze;
using namespace velmora::standin::slides;
using velmora::standin::model::property;


std::u16string required_text(const gs::StringArg* text, const char* name) {
    if (!text || text->length < 0) null_argument(name);
    return gs::text_of(text);
}

void* stock(Call& call, int64_t action) {
    return guarded<void*>(call, nullptr, [&] { return make_handle(tp::new_hyperlink(action)); });
}

// The container a manager works for (the shape or portion format holding it).
gs::GenObject& container_of(void* manager) {
    Gen self = gs::self(manager);
    gs::GenObject* container = self->owner();
    if (!container)
        throw velmora::standin::DotNetException{"System.InvalidOperationException",
                                                "The hyperlink manager belongs to no shape or portion."};
    return *container;
}

void put(void* manager, const char* property, const Gen& link, Out* out) {
    container_of(manager).set(property, ObjectPtr(link));
    set_result(out, link);
}

void set_external(Call& call, void* manager, const char* property, const gs::StringArg* url, Out* out) {
    guarded(call, [&] {
        Gen link = tp::new_hyperlink(en::HyperlinkActionType::Hyperlink, required_text(url, "url"));
        put(manager, property, link, out);
    });
}

void set_internal(Call& call, void* manager, const char* property, const gs::VariantArg* slide, Out* out) {
    guarded(call, [&] {
        Gen target = required(slide, "targetSlide");
        Gen link = tp::new_hyperlink(en::HyperlinkActionType::JumpSpecificSlide);
        model::set(*link, field::TargetSlide, ObjectPtr(target));
        put(manager, property, link, out);
    });
}

void remove(Call& call, void* manager, const char* property) {
    guarded(call, [&] { container_of(manager).remove(property); });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Hyperlink {

void* ctor_000_Hyperlink(Call& call, const gs::StringArg* url) {
    return guarded<void*>(
        call, nullptr, [&] { return make_handle(tp::new_hyperlink(en::HyperlinkActionType::Hyperlink, required_text(url, "url"))); });
}

void* ctor_001_Hyperlink(Call& call, const gs::VariantArg* slide) {
    return guarded<void*>(call, nullptr, [&] {
        Gen target = required(slide, "slide");
        Gen link = tp::new_hyperlink(en::HyperlinkActionType::JumpSpecificSlide);
        model::set(*link, field::TargetSlide, ObjectPtr(target));
        return make_handle(link);
    });
}

void* ctor_002_Hyperlink(Call& call, void* source, const gs::StringArg* target_frame, const gs::StringArg* tooltip,
                         bool history, bool highlight_click, bool stop_sounds_on_click) {
    return guarded<void*>(call, nullptr, [&] {
        if (!source) null_argument("source");
        Gen link = gs::self(source)->copy_alone();
        model::set(*link, field::TargetFrame, target_frame);
        model::set(*link, field::Tooltip, tooltip);
        model::set(*link, field::History, history);
        model::set(*link, field::HighlightClick, highlight_click);
        model::set(*link, field::StopSoundOnClick, stop_sounds_on_click);
        return make_handle(link);
    });
}

uint8_t call_000_Equals(Call& call, void* handle, const gs::VariantArg* hlink) {
    return guarded<uint8_t>(call, 0, [&] {
        Gen self = gs::self(handle);
        Gen other = argument(hlink);
        return static_cast<uint8_t>(other && self->equals(*other));
    });
}

int32_t get_ActionType(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] {
        return static_cast<int32_t>(model::get_or(*gs::self(handle), field::ActionType, en::HyperlinkActionType::NoAction));
    });
}

void get_TargetSlide(Call& call, void* handle, Out* result) {
    guarded(call, [&] { set_result(result, model::get(*gs::self(handle), field::TargetSlide)); });
}

int32_t get_ColorSource(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] {
        return static_cast<int32_t>(model::get(*gs::self(handle), field::ColorSource));
    });
}

void* getsa_NoAction(Call& call) { return stock(call, en::HyperlinkActionType::NoAction); }
void* getsa_Media(Call& call) { return stock(call, en::HyperlinkActionType::StartStopMedia); }
void* getsa_NextSlide(Call& call) { return stock(call, en::HyperlinkActionType::JumpNextSlide); }
void* getsa_PreviousSlide(Call& call) { return stock(call, en::HyperlinkActionType::JumpPreviousSlide); }
void* getsa_FirstSlide(Call& call) { return stock(call, en::HyperlinkActionType::JumpFirstSlide); }
void* getsa_LastSlide(Call& call) { return stock(call, en::HyperlinkActionType::JumpLastSlide); }
void* getsa_LastVievedSlide(Call& call) { return stock(call, en::HyperlinkActionType::JumpLastViewedSlide); }
void* getsa_EndShow(Call& call) { return stock(call, en::HyperlinkActionType::JumpEndShow); }

}  // namespace velmora::standin::delegates::Velmora::Dudeze::Hyperlink

namespace velmora::standin::delegates::Velmora::Dudeze::HyperlinkManager {

void call_000_SetExternalHyperlinkClick(Call& call, void* handle, const gs::StringArg* url, Out* result) {
    set_external(call, handle, prop::HyperlinkClick, url, result);
}
void call_000_SetInternalHyperlinkClick(Call& call, void* handle, const gs::VariantArg* target_slide, Out* result) {
    set_internal(call, handle, prop::HyperlinkClick, target_slide, result);
}
void call_000_RemoveHyperlinkClick(Call& call, void* handle) { remove(call, handle, prop::HyperlinkClick); }
void call_000_SetExternalHyperlinkMouseOver(Call& call, void* handle, const gs::StringArg* url, Out* result) {
    set_external(call, handle, prop::HyperlinkMouseOver, url, result);
}
void call_000_SetInternalHyperlinkMouseOver(Call& call, void* handle, const gs::VariantArg* target_slide, Out* result) {
    set_internal(call, handle, prop::HyperlinkMouseOver, target_slide, result);
}
void call_000_RemoveHyperlinkMouseOver(Call& call, void* handle) { remove(call, handle, prop::HyperlinkMouseOver); }

// A macro hyperlink names its macro where an external one has its URL.
void call_000_SetMacroHyperlinkClick(Call& call, void* handle, const gs::StringArg* macro_name, Out* result) {
    guarded(call, [&] {
        Gen link = tp::new_hyperlink(en::HyperlinkActionType::StartMacro, required_text(macro_name, "macroName"));
        put(handle, prop::HyperlinkClick, link, result);
    });
}

}  // namespace velmora::standin::delegates::Velmora::Dudeze::HyperlinkManager
