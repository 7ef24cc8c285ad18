// What every shape answers as .NET does: its frame (a negative size is
// refused; a group's covers its shapes and carries them along), its place
// among its slide's shapes, its identifiers, slide, group and presentation,
// its placeholder and hyperlinks (none until given). Its thumbnails are
// presentation/render/shape_thumbnail_shims.cpp's, its SVG presentation/export/svg_shims.cpp's.
#include <string>

#include "presentation/model/model.h"
#include "presentation/shapes/shape_placement.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_shapes_base_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_text_links_fields_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::property;


// A property that holds an object only once one was given (null before).
void held(Call& call, void* handle, velmora::standin::ObjectField field, Out* out) {
    // The caller passes the field key, so this one body answers for the placeholder and for both
    // hyperlinks.
    guarded(call, [&] { set_result(out, model::get(*gs::self(handle), field)); });
}

// The source is copied, and the one copy is both stored on the shape and returned, so the
// placeholder the shape copied from stays its own. The required argument is read before the field
// is set, so a refused call leaves any earlier placeholder in place.
void add_placeholder(Call& call, void* handle, const gs::VariantArg* source, Out* out) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        auto copy = std::make_shared<gs::GenObject>(*required(source, "placeholderToCopyFrom"));
        model::set(*shape, field::Placeholder, ObjectPtr(copy));
        set_result(out, copy);
    });
}

// Takes the key away instead of storing a null under it. is_text_holder tests for that same key,
// so it answers 0 from then on.
void remove_placeholder(Call& call, void* handle) {
    guarded(call, [&] { gs::self(handle)->remove(prop::Placeholder); });
}

// A frame object holding a copy of the shape's frame.
void frame(Call& call, void* handle, Out* out) {
    // The result is built afresh for each read. Changing it does not move the shape; the changed
    // frame has to be handed back through set_frame.
    guarded(call, [&] {
        sh::Frame f = sh::frame_of(*gs::self(handle));
        auto frame = std::make_shared<gs::GenObject>("Velmora.Dudeze.ShapeFrame");
        sh::set_frame(*frame, f);
        set_result(out, frame);
    });
}

// Takes over the whole frame of the given object at once, rotation and flips included. The value
// is read completely before the shape is touched, so a missing value changes nothing.
void set_frame(Call& call, void* handle, const gs::VariantArg* value) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        sh::set_frame(*shape, sh::frame_of(*required(value, "value")));
    });
}

// One value of the shape's frame, read and written through the whole frame
// (a group's follows its shapes).
float coordinate(Call& call, void* handle, double sh::Frame::*field) {
    // The frame is kept in doubles but the callers take a float, so the value is narrowed here and
    // may lose its last digits. The pointer to member picks the value, which lets one body serve
    // x, y, width and height.
    return guarded<float>(call, 0, [&] { return static_cast<float>(sh::frame_of(*gs::self(handle)).*field); });
}

// Reads the whole frame, changes one value and writes the whole frame back, so the others keep
// what they had. With a frame at 10, 20 sized 30 by 40, setting the width to 50 writes 10, 20, 50,
// 40 with the same rotation and flips. Going through sh::set_frame also applies its refusal of a
// negative size and its handling of groups to a single value.
void place(Call& call, void* handle, double sh::Frame::*field, float value) {
    guarded(call, [&] {
        auto shape = gs::self(handle);
        sh::Frame f = sh::frame_of(*shape);
        f.*field = value;
        sh::set_frame(*shape, f);
    });
}

// The position is looked up in the slide's shapes on each call and not stored on the shape, so it
// follows every insertion, removal and reorder.
int32_t z_order_position(Call& call, void* handle) {
    return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(sh::place_of(*gs::self(handle)).index); });
}

// The value is narrowed to the one signed byte that the binding returns for this enumeration.
int8_t black_white_mode(Call& call, void* handle) {
    return guarded<int8_t>(call, 0, [&] {
        return static_cast<int8_t>(model::get(*gs::self(handle), field::BlackWhiteMode));
    });
}

uint32_t unique_id(Call& call, void* handle) {
    return guarded<uint32_t>(call, 0, [&] { return sh::unique_id(*gs::self(handle)); });
}

uint32_t interop_shape_id(Call& call, void* handle) {
    return guarded<uint32_t>(call, 0, [&] { return sh::interop_shape_id(*gs::self(handle)); });
}

// A shape counts as grouped exactly when sh::parent_group finds a group, so this answer and the
// ParentGroup property cannot disagree.
uint8_t is_grouped(Call& call, void* handle) {
    return guarded<uint8_t>(call, 0, [&] { return static_cast<uint8_t>(sh::parent_group(*gs::self(handle)) != nullptr); });
}

// A text holder is a placeholder of a layout or master: the shape whose text
// the slides made on it take their place and formats from.
uint8_t is_text_holder(Call& call, void* handle) {
    // Both conditions are needed: a placeholder on an ordinary slide and a plain shape on a master
    // each give 0. The first return is written as uint8_t{0} because the lambda's return type is
    // deduced, and both returns must have the same type.
    return guarded<uint8_t>(call, 0, [&] {
        const gs::GenObject& shape = *gs::self(handle);
        if (!shape.has(prop::Placeholder)) return uint8_t{0};
        // The page can be null, for example for a shape that stands on none, and is tested before
        // it is asked anything. Such a shape is no text holder.
        const velmora::standin::model::Page* page = velmora::standin::model::page_of(shape);
        return static_cast<uint8_t>(page && page->counts_as_master());
    });
}

// Gives null for a shape that stands directly on its page. The call is qualified with sh:: because
// this function has the same name as the one it uses.
void parent_group(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, sh::parent_group(*gs::self(handle))); });
}

void slide(Call& call, void* handle, Out* out) {
    guarded(call, [&] { set_result(out, sh::slide_of(*gs::self(handle))); });
}

}  // namespace

// The members both the class and the interface bind.
#define VELMORA_SHAPE_SHIMS                                                                                        \
    void call_000_AddPlaceholder(Call& c, void* h, const gs::VariantArg* p, Out* r) { add_placeholder(c, h, p, r); } \
    void call_000_RemovePlaceholder(Call& c, void* h) { remove_placeholder(c, h); }                                \
    void get_Placeholder(Call& c, void* h, Out* r) { held(c, h, field::Placeholder, r); }                              \
    void get_RawFrame(Call& c, void* h, Out* r) { frame(c, h, r); }                                                \
    void set_RawFrame(Call& c, void* h, const gs::VariantArg* v) { set_frame(c, h, v); }                           \
    void get_Frame(Call& c, void* h, Out* r) { frame(c, h, r); }                                                   \
    void set_Frame(Call& c, void* h, const gs::VariantArg* v) { set_frame(c, h, v); }                              \
    int32_t get_ZOrderPosition(Call& c, void* h) { return z_order_position(c, h); }                                \
    float get_X(Call& c, void* h) { return coordinate(c, h, &sh::Frame::x); }                                      \
    float get_Y(Call& c, void* h) { return coordinate(c, h, &sh::Frame::y); }                                      \
    float get_Width(Call& c, void* h) { return coordinate(c, h, &sh::Frame::width); }                              \
    float get_Height(Call& c, void* h) { return coordinate(c, h, &sh::Frame::height); }                            \
    void set_X(Call& c, void* h, float v) { place(c, h, &sh::Frame::x, v); }                                       \
    void set_Y(Call& c, void* h, float v) { place(c, h, &sh::Frame::y, v); }                                       \
    void set_Width(Call& c, void* h, float v) { place(c, h, &sh::Frame::width, v); }                               \
    void set_Height(Call& c, void* h, float v) { place(c, h, &sh::Frame::height, v); }                             \
    int8_t get_BlackWhiteMode(Call& c, void* h) { return black_white_mode(c, h); }                                 \
    uint32_t get_UniqueId(Call& c, void* h) { return unique_id(c, h); }                                            \
    uint32_t get_OfficeInteropShapeId(Call& c, void* h) { return interop_shape_id(c, h); }                         \
    uint8_t get_IsGrouped(Call& c, void* h) { return is_grouped(c, h); }                                           \
    uint8_t get_IsTextHolder(Call& c, void* h) { return is_text_holder(c, h); }                                    \
    void get_ParentGroup(Call& c, void* h, Out* r) { parent_group(c, h, r); }

// Kept apart from the shape members because two namespaces expand it: Shape, and
// IHyperlinkContainer, which has no other member here.
#define VELMORA_HYPERLINK_CONTAINER_SHIMS                                                  \
    void get_HyperlinkClick(Call& c, void* h, Out* r) { held(c, h, field::HyperlinkClick, r); } \
    void get_HyperlinkMouseOver(Call& c, void* h, Out* r) { held(c, h, field::HyperlinkMouseOver, r); }

namespace velmora::standin::delegates::Velmora::Dudeze::Shape {
// RawFrame and Frame expand to the same pair of functions, so writing either one is seen through
// the other.
VELMORA_SHAPE_SHIMS
VELMORA_HYPERLINK_CONTAINER_SHIMS
void get_Slide(Call& c, void* h, Out* r) { slide(c, h, r); }
void get_Presentation(Call& c, void* h, Out* r) { owning_presentation(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Shape


namespace velmora::standin::delegates::Velmora::Dudeze::IHyperlinkContainer {
// The expansion defines separate functions in this namespace, but they read the same two fields as
// the ones in Shape, so a hyperlink looks the same through the class and the interface.
VELMORA_HYPERLINK_CONTAINER_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IHyperlinkContainer
