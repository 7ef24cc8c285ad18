// CustomLineCap and AdjustableArrowCap over line_caps.h. An arrow cap is a
// custom cap whose paths follow its width, height and inset, so the custom
// cap's members serve it too.
#include "drawing/geometry/drawing2d_support.h"
#include "drawing/geometry/line_caps.h"
#include "standin.h"

namespace velmora::standin::geometry {

// Implements the custom and arrow line cap entry points. Each one runs its body inside guard,
// turns the handle into a cap object and reads or writes the record that object holds. The
// constructors build a shared object and return a handle to it. An arrow object carries a second
// record with its size, and each change to that record is followed by update(), which keeps the
// inherited cap in step. The outline made here is the arrow shape, with its tip at the origin and
// its body towards negative y.
Path arrow_outline(const ArrowCapRec& a) {
    Path p;
    double w = a.width / 2, h = a.height;
    // Width 4, height 6 and inset 2 give (-2,-6), (0,0), (2,-6), (0,-4): the inset moves the
    // middle of the back edge towards the tip. An inset of 0 leaves that edge straight. The final
    // true closes the figure.
    p.add({{-w, -h}, {0, 0}, {w, -h}, {0, -h + a.middle_inset}}, point_type::line, true);
    return p;
}

}  // namespace velmora::standin::geometry

namespace {

namespace gs = velmora::standin::gen;
namespace geo = velmora::standin::geometry;
using namespace velmora::standin::drawing2d;
using velmora::standin::Call;
using velmora::standin::Object;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;
using velmora::standin::deref_as;
using velmora::standin::make_handle;

const gs::TypeInfo cap_type{"System.Drawing.Drawing2D.CustomLineCap", nullptr, {"System.IDisposable"}};
// Names the custom cap as its base type, where cap_type has none.
const gs::TypeInfo arrow_type{"System.Drawing.Drawing2D.AdjustableArrowCap", "System.Drawing.Drawing2D.CustomLineCap",
                              {"System.IDisposable"}};

// Accepts 0 up to and including kLineCapTriangle. Callers store the value straight afterwards, so
// they rely on invalid_parameter not returning.
void check_base_cap(int32_t cap) {
    if (cap < 0 || cap > geo::kLineCapTriangle) invalid_parameter();
}

template <class O, typename R = void, typename F>
R on(Call& call, void* h, F&& body) {
    // The handle is resolved inside guard, so a bad handle is reported the same way as an error in
    // the body. The temporary pointer keeps the object alive until body returns.
    return guard<R>(call, [&]() -> R { return body(*deref_as<O>(h)); });
}

void* new_cap(void* fill, void* stroke, int32_t base_cap, float inset) {
    // Checked before the object exists, so a bad base cap produces no handle.
    check_base_cap(base_cap);
    auto object = std::make_shared<CapObject>();
    // A null fill or stroke is no error; that path just keeps its default.
    if (fill) object->cap.fill = path_of(fill)->path;
    if (stroke) object->cap.stroke = path_of(stroke)->path;
    object->cap.base_cap = base_cap;
    object->cap.base_inset = inset;
    return make_handle(object);
}
void* ctor_000_CustomLineCap(Call& call, void* fill, void* stroke) {
    return guard<void*>(call, [&] { return new_cap(fill, stroke, 0, 0); });
}
void* ctor_001_CustomLineCap(Call& call, void* fill, void* stroke, int32_t base_cap) {
    return guard<void*>(call, [&] { return new_cap(fill, stroke, base_cap, 0); });
}
void* ctor_002_CustomLineCap(Call& call, void* fill, void* stroke, int32_t base_cap, float inset) {
    return guard<void*>(call, [&] { return new_cap(fill, stroke, base_cap, inset); });
}
PyObject* call_000_Clone(Call& call, void* h) {
    // Goes through the object's own clone() and hands back a Python object, not a raw handle as
    // the constructors do.
    return guard<PyObject*>(call, [&] { return gs::write_object(call, deref_as<CapObject>(h)->clone()); });
}
void call_000_SetStrokeCaps(Call& call, void* h, int32_t start, int32_t end) {
    on<CapObject>(call, h, [&](CapObject& c) {
        // Both values are checked before either is stored, so a bad end cap leaves the start cap
        // as it was.
        check_base_cap(start);
        check_base_cap(end);
        c.cap.start_cap = start;
        c.cap.end_cap = end;
    });
}
// The unnamed integers that precede each output pointer are ignored. The outputs are written only
// once the handle has resolved.
void call_000_GetStrokeCaps(Call& call, void* h, int32_t, int32_t* start, int32_t, int32_t* end) {
    on<CapObject>(call, h, [&](CapObject& c) {
        *start = c.cap.start_cap;
        *end = c.cap.end_cap;
    });
}

// A property of the cap record (Field) or of the arrow record.
template <class O, auto Rec, auto Field, typename T>
struct Prop {
    // Two member pointers are applied in turn: Rec picks the record in the object, Field the value
    // in that record. The result is converted to T, so a bool field can be returned as uint8_t 0
    // or 1.
    static T get(Call& call, void* h) {
        return on<O, T>(call, h, [](O& o) { return T((o.*Rec).*Field); });
    }
};

int32_t get_StrokeJoin(Call& call, void* h) { return Prop<CapObject, &CapObject::cap, &geo::CustomCapRec::stroke_join, int32_t>::get(call, h); }
void set_StrokeJoin(Call& call, void* h, int32_t v) {
    on<CapObject>(call, h, [&](CapObject& c) {
        // 0 to 3 are accepted; -1 or 4 fails before the stored join changes.
        if (v < 0 || v > 3) invalid_parameter();
        c.cap.stroke_join = v;
    });
}
int32_t get_BaseCap(Call& call, void* h) { return Prop<CapObject, &CapObject::cap, &geo::CustomCapRec::base_cap, int32_t>::get(call, h); }
void set_BaseCap(Call& call, void* h, int32_t v) {
    on<CapObject>(call, h, [&](CapObject& c) {
        check_base_cap(v);
        c.cap.base_cap = v;
    });
}
float get_BaseInset(Call& call, void* h) { return Prop<CapObject, &CapObject::cap, &geo::CustomCapRec::base_inset, float>::get(call, h); }
void set_BaseInset(Call& call, void* h, float v) {
    on<CapObject>(call, h, [&](CapObject& c) { c.cap.base_inset = v; });
}
float get_WidthScale(Call& call, void* h) { return Prop<CapObject, &CapObject::cap, &geo::CustomCapRec::width_scale, float>::get(call, h); }
void set_WidthScale(Call& call, void* h, float v) {
    on<CapObject>(call, h, [&](CapObject& c) { c.cap.width_scale = v; });
}
uint8_t cap_assignable(Call&, void* h) { return gs::assignable(h, cap_type); }

void* new_arrow(float width, float height, bool filled) {
    auto object = std::make_shared<ArrowObject>();
    // Filled by position, so this line depends on the field order of ArrowCapRec. The 0 is the
    // starting middle inset.
    object->arrow = {width, height, 0, filled};
    object->cap.base_cap = geo::kLineCapTriangle;
    // Must follow the assignment of the arrow record, which it works from.
    object->update();
    return make_handle(object);
}
void* ctor_000_AdjustableArrowCap(Call& call, float width, float height) {
    return guard<void*>(call, [&] { return new_arrow(width, height, true); });
}
void* ctor_001_AdjustableArrowCap(Call& call, float width, float height, bool filled) {
    return guard<void*>(call, [&] { return new_arrow(width, height, filled); });
}

template <auto Field, typename T>
void set_arrow(Call& call, void* h, T v) {
    on<ArrowObject>(call, h, [&](ArrowObject& a) {
        a.arrow.*Field = v;
        // Without this call the cap would keep the shape of the old width, height, inset or fill
        // flag.
        a.update();
    });
}
template <auto Field, typename T>
T get_arrow(Call& call, void* h) {
    return Prop<ArrowObject, &ArrowObject::arrow, Field, T>::get(call, h);
}
// Takes bool like the record's field, while the getter registered below returns uint8_t.
void set_filled(Call& call, void* h, bool v) { set_arrow<&geo::ArrowCapRec::filled, bool>(call, h, v); }
uint8_t arrow_assignable(Call&, void* h) { return gs::assignable(h, arrow_type); }

}  // namespace

// The exported name is the function's own name as text, so renaming a function also renames its
// entry point.
#define CAP_SHIM(name) VELMORA_SHIM(#name, name)

// Accessors with two template arguments are put in extra parentheses in the arrow table, because
// the preprocessor would otherwise split them at the comma.
VELMORA_SHIM_CLASS(CustomLineCap, "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_CustomLi_D74B26F2",
    CAP_SHIM(ctor_000_CustomLineCap), CAP_SHIM(ctor_001_CustomLineCap), CAP_SHIM(ctor_002_CustomLineCap),
    CAP_SHIM(call_000_Clone), CAP_SHIM(call_000_SetStrokeCaps), CAP_SHIM(call_000_GetStrokeCaps),
    CAP_SHIM(get_StrokeJoin), CAP_SHIM(set_StrokeJoin), CAP_SHIM(get_BaseCap), CAP_SHIM(set_BaseCap),
    CAP_SHIM(get_BaseInset), CAP_SHIM(set_BaseInset), CAP_SHIM(get_WidthScale), CAP_SHIM(set_WidthScale),
    VELMORA_SHIM("btp_IsAssignableTo", cap_assignable))

VELMORA_SHIM_CLASS(AdjustableArrowCap,
    "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_Adjustab_E440CFAF",
    CAP_SHIM(ctor_000_AdjustableArrowCap), CAP_SHIM(ctor_001_AdjustableArrowCap),
    VELMORA_SHIM("get_Height", (get_arrow<&geo::ArrowCapRec::height, float>)),
    VELMORA_SHIM("set_Height", (set_arrow<&geo::ArrowCapRec::height, float>)),
    VELMORA_SHIM("get_Width", (get_arrow<&geo::ArrowCapRec::width, float>)),
    VELMORA_SHIM("set_Width", (set_arrow<&geo::ArrowCapRec::width, float>)),
    VELMORA_SHIM("get_MiddleInset", (get_arrow<&geo::ArrowCapRec::middle_inset, float>)),
    VELMORA_SHIM("set_MiddleInset", (set_arrow<&geo::ArrowCapRec::middle_inset, float>)),
    VELMORA_SHIM("get_Filled", (get_arrow<&geo::ArrowCapRec::filled, uint8_t>)),
    VELMORA_SHIM("set_Filled", set_filled),
    VELMORA_SHIM("btp_IsAssignableTo", arrow_assignable))
