// What the hand-written Drawing2D shims share: their .NET objects over the
// geometry model, typed-array arguments read as records, and the guard that
// turns a shim body's failure into what the calling module expects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "runtime/interop.h"
#include "drawing/geometry/geometry.h"
#include "drawing/paint/gradient_brushes.h"
#include "drawing/geometry/line_caps.h"

namespace velmora::standin::drawing2d {

namespace geo = geometry;
using drawing::PointFRec;
using drawing::PointRec;
using drawing::RectangleFRec;
using drawing::RectangleRec;

constexpr const char* kPointFTag = "2A1D6ECF";
constexpr const char* kPointTag = "DC6A195F";
constexpr const char* kRectangleFTag = "37056592";
constexpr const char* kRectangleTag = "D94E3781";
constexpr const char* kSingleTag = "FCB07591";

constexpr const char* kMatrixType = "System.Drawing.Drawing2D.Matrix";
constexpr const char* kPathType = "System.Drawing.Drawing2D.GraphicsPath";
constexpr const char* kPathDataType = "System.Drawing.Drawing2D.PathData";
constexpr const char* kIteratorType = "System.Drawing.Drawing2D.GraphicsPathIterator";

[[noreturn]] inline void invalid_parameter() {
    throw DotNetException{"System.ArgumentException", "Parameter is not valid."};
}

// A Matrix: its six elements.
class MatrixObject : public Object {
public:
    explicit MatrixObject(geo::MatrixRec m = {}) : Object(kMatrixType), m(m) {}
    ObjectPtr clone() const override { return std::make_shared<MatrixObject>(m); }
    bool equals(const Object& other) const override;
    int32_t hash_code() const override;
    geo::MatrixRec m;
};

// A GraphicsPath: its points, types, fill mode and open figure.
class PathObject : public Object {
public:
    PathObject() : Object(kPathType) {}
    ObjectPtr clone() const override { return std::make_shared<PathObject>(*this); }
    geo::Path path;
};

// A hatch or gradient brush: its record (`g`).
template <class Rec>
class BrushObject : public Object {
public:
    explicit BrushObject(const char* type_name) : Object(type_name) {}
    ObjectPtr clone() const override { return std::make_shared<BrushObject>(*this); }
    Rec g;
};

using HatchObject = BrushObject<geo::HatchRec>;
using LinearObject = BrushObject<geo::LinearGradientRec>;
using PathGradObject = BrushObject<geo::PathGradientRec>;

// A CustomLineCap; an AdjustableArrowCap is one whose paths follow its arrow.
class CapObject : public Object {
public:
    explicit CapObject(const char* type_name = "System.Drawing.Drawing2D.CustomLineCap") : Object(type_name) {}
    ObjectPtr clone() const override { return std::make_shared<CapObject>(*this); }
    geo::CustomCapRec cap;
};

class ArrowObject : public CapObject {
public:
    ArrowObject() : CapObject("System.Drawing.Drawing2D.AdjustableArrowCap") {}
    ObjectPtr clone() const override { return std::make_shared<ArrowObject>(*this); }
    void update() {
        cap.fill = arrow.filled ? geo::arrow_outline(arrow) : geo::Path{};
        cap.stroke = arrow.filled ? geo::Path{} : geo::arrow_outline(arrow);
    }
    geo::ArrowCapRec arrow;
};

// The matrix behind a handle; identity for a null handle when `null_ok`.
geo::MatrixRec matrix_of(void* handle, bool null_ok);
std::shared_ptr<PathObject> path_of(void* handle);
// The width of the pen behind a handle (1 for a zero width or an object that is not a pen).
double pen_width(void* pen);
void check_order(int32_t order);

// The typed array behind a handle when it has that tag and record size.
template <typename R>
R* array_records(const ObjectPtr& array, const char* tag, std::size_t& count) {
    auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
    if (!typed || std::string(typed->tag()) != tag) return nullptr;
    return static_cast<R*>(typed->raw_items(sizeof(R), count));
}

// What .NET reads from a T[] argument of records: ArgumentNullException for
// a null array; a reader's failure ends the call with its Python error.
template <typename R>
std::vector<R> read_records(const Call& call, const char* tag, const void* arg) {
    if (!arg) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'pts')"};
    ObjectPtr array = generic::read_array(call.assembly, tag, *static_cast<const interop::VariantArg*>(arg));
    if (!array) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'pts')"};
    std::size_t count = 0;
    R* items = array_records<R>(array, tag, count);
    return items ? std::vector<R>(items, items + count) : std::vector<R>{};
}

// The .NET array a T[] argument designates (kind 0), which .NET changes in
// place; null for a Python list or sequence, which .NET only reads.
template <typename R>
R* argument_array(const void* arg, const char* tag, std::size_t& count, ObjectPtr& keep) {
    auto* v = static_cast<const interop::VariantArg*>(arg);
    if (!v || (v->kind != interop::kParamObject && v->kind != interop::kParamStruct) || !v->value) return nullptr;
    keep = try_deref(v->value);
    return array_records<R>(keep, tag, count);
}

template <typename R>
ObjectPtr records_array(const char* tag, const std::vector<R>& items) {
    ObjectPtr array = generic::new_array(tag, items.size());
    std::size_t count = 0;
    R* slots = array_records<R>(array, tag, count);
    for (std::size_t i = 0; i < count && slots; ++i) slots[i] = items[i];
    return array;
}

template <typename R>
void* new_records(const char* tag, const std::vector<R>& items) {
    return make_handle(records_array(tag, items));
}

// A path's points as .NET hands them out (single precision).
std::vector<PointFRec> single_points(const geo::Path& path);

std::vector<PointFRec> widen_points(const std::vector<PointRec>& pts);
RectangleFRec widen_rect(const RectangleRec& r);
PointFRec widen_point(const PointRec& p);

// Runs a shim body: a pending Python error or a .NET exception ends it with
// the kind's default result.
template <typename R, typename F>
R guard(Call& call, F&& body) {
    try {
        return body();
    } catch (const interop::PythonErrorPending&) {
    } catch (const DotNetException& e) {
        call.raise(e.type, e.message);
    }
    if constexpr (!std::is_void_v<R>) return R{};
}

}  // namespace velmora::standin::drawing2d
