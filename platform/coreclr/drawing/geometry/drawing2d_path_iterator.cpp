// System.Drawing.Drawing2D.GraphicsPathIterator: steps through a copy of a
// path's figures, marker sections and runs of one point type. Enumerate and
// CopyData hand the points back as a new PointF[] in the points slot and the
// types as a bytearray in slot 1 of the object buffer; the handle buffer
// stays empty (they make nothing else for the call).
#include "drawing/geometry/drawing2d_support.h"
#include "standin.h"

namespace {

namespace gs = velmora::standin::gen;
namespace geo = velmora::standin::geometry;
namespace pt = velmora::standin::geometry::point_type;
using namespace velmora::standin::drawing2d;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::Object;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;
using velmora::standin::deref_as;
using velmora::standin::make_handle;

const gs::TypeInfo type{kIteratorType, nullptr, {"System.IDisposable"}};

class IteratorObject : public Object {
public:
    IteratorObject() : Object(kIteratorType) {}
    ObjectPtr clone() const override { return std::make_shared<IteratorObject>(*this); }

    geo::Path path;
    std::size_t next_figure = 0;
    std::size_t next_marker = 0;
    bool in_subpath = false;
    std::size_t sub_first = 0, sub_last = 0, type_at = 0;
};

template <typename R, typename F>
R on(Call& call, void* h, F&& body) {
    return guard<R>(call, [&]() -> R { return body(*deref_as<IteratorObject>(h)); });
}

// The points [first, last] of the iterated path, as a path of their own.
void copy_range(const IteratorObject& it, std::size_t first, std::size_t last, void* target) {
    if (!target) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'path')"};
    geo::Path& out = path_of(target)->path;
    out = geo::Path{};
    out.fill_mode = it.path.fill_mode;
    for (std::size_t i = first; i <= last; ++i) {
        out.points.push_back(it.path.points[i]);
        out.types.push_back(i == first ? static_cast<uint8_t>(it.path.types[i] & ~pt::mask) : it.path.types[i]);
    }
    out.start_new = true;
}

void* ctor_000_GraphicsPathIterator(Call& call, void* path) {
    return guard<void*>(call, [&] {
        auto it = std::make_shared<IteratorObject>();
        if (path) it->path = path_of(path)->path;
        return make_handle(it);
    });
}

// The next figure: its range, or false at the end (all outs zero).
bool next_figure(IteratorObject& it, geo::Figure& f) {
    std::vector<geo::Figure> figures = it.path.figures();
    if (it.next_figure >= figures.size()) {
        it.in_subpath = false;
        return false;
    }
    f = figures[it.next_figure++];
    it.in_subpath = true;
    it.sub_first = it.type_at = f.first;
    it.sub_last = f.last;
    return true;
}

int32_t call_000_NextSubpath(Call& call, void* h, int32_t, int32_t* start, int32_t, int32_t* end, bool, uint8_t* closed) {
    return on<int32_t>(call, h, [&](IteratorObject& it) {
        geo::Figure f{0, 0, false};
        bool found = next_figure(it, f);
        *start = found ? int32_t(f.first) : 0;
        *end = found ? int32_t(f.last) : 0;
        *closed = f.closed ? 1 : 0;
        return found ? int32_t(f.last - f.first + 1) : 0;
    });
}

int32_t call_001_NextSubpath(Call& call, void* h, void* path, bool, uint8_t* closed) {
    return on<int32_t>(call, h, [&](IteratorObject& it) {
        geo::Figure f{0, 0, false};
        *closed = 0;
        if (!next_figure(it, f)) return 0;
        copy_range(it, f.first, f.last, path);
        *closed = f.closed ? 1 : 0;
        return int32_t(f.last - f.first + 1);
    });
}

// The next section ending at a marker (or at the last point).
bool next_section(IteratorObject& it, std::size_t& first, std::size_t& last) {
    std::size_t n = it.path.points.size();
    if (it.next_marker >= n) return false;
    first = last = it.next_marker;
    while (last + 1 < n && !(it.path.types[last] & pt::marker)) ++last;
    it.next_marker = last + 1;
    return true;
}

int32_t call_000_NextMarker(Call& call, void* h, int32_t, int32_t* start, int32_t, int32_t* end) {
    return on<int32_t>(call, h, [&](IteratorObject& it) {
        std::size_t first = 0, last = 0;
        bool found = next_section(it, first, last);
        *start = found ? int32_t(first) : 0;
        *end = found ? int32_t(last) : 0;
        return found ? int32_t(last - first + 1) : 0;
    });
}

int32_t call_001_NextMarker(Call& call, void* h, void* path) {
    return on<int32_t>(call, h, [&](IteratorObject& it) {
        std::size_t first = 0, last = 0;
        if (!next_section(it, first, last)) return 0;
        copy_range(it, first, last, path);
        return int32_t(last - first + 1);
    });
}

// The next run of one segment type in the current figure, from the point
// where the run's segments start.
int32_t call_000_NextPathType(Call& call, void* h, uint8_t, uint8_t* type, int32_t, int32_t* start, int32_t, int32_t* end) {
    return on<int32_t>(call, h, [&](IteratorObject& it) {
        *type = 0;
        *start = *end = 0;
        if (!it.in_subpath || it.type_at >= it.sub_last) return 0;
        std::size_t first = it.type_at, last = first + 1;
        uint8_t kind = it.path.types[last] & pt::mask;
        while (last + 1 <= it.sub_last && (it.path.types[last + 1] & pt::mask) == kind) ++last;
        it.type_at = last;
        *type = kind;
        *start = int32_t(first);
        *end = int32_t(last);
        return int32_t(last - first + 1);
    });
}

uint8_t call_000_HasCurve(Call& call, void* h) {
    return on<uint8_t>(call, h, [](IteratorObject& it) {
        for (uint8_t t : it.path.types)
            if ((t & pt::mask) == pt::bezier) return uint8_t(1);
        return uint8_t(0);
    });
}

void call_000_Rewind(Call& call, void* h) {
    on<void>(call, h, [](IteratorObject& it) {
        it.next_figure = it.next_marker = 0;
        it.in_subpath = false;
    });
}

// The points [first, last] into the protocol's slots: the count, or 0 for
// an empty or wrong range (empty arrays then).
int32_t hand_out(Call& call, const IteratorObject& it, std::size_t first, std::size_t last, bool ok, void** points_out,
                 PyObject** objects) {
    if (!points_out || !objects) throw DotNetException{"System.ArgumentNullException", "Value cannot be null."};
    std::vector<PointFRec> pts = single_points(it.path);
    std::vector<PointFRec> chosen;
    std::vector<uint8_t> types;
    if (ok)
        for (std::size_t i = first; i <= last; ++i) {
            chosen.push_back(pts[i]);
            types.push_back(it.path.types[i]);
        }
    PyObject* bytes = gs::make_bytes(call, types);
    if (!bytes) throw velmora::standin::interop::PythonErrorPending{};
    objects[1] = bytes;
    *points_out = new_records(kPointFTag, chosen);
    return int32_t(chosen.size());
}

int32_t call_000_Enumerate(Call& call, void* h, const gs::VariantArg*, void** points_out, const gs::BytesArg*,
                           PyObject** objects, void**) {
    return on<int32_t>(call, h, [&](IteratorObject& it) {
        std::size_t n = it.path.points.size();
        return hand_out(call, it, 0, n ? n - 1 : 0, n > 0, points_out, objects);
    });
}

int32_t call_000_CopyData(Call& call, void* h, const gs::VariantArg*, void** points_out, const gs::BytesArg*,
                          int32_t start, int32_t end, PyObject** objects, void**) {
    return on<int32_t>(call, h, [&](IteratorObject& it) {
        bool ok = start >= 0 && start <= end && std::size_t(end) < it.path.points.size();
        return hand_out(call, it, ok ? std::size_t(start) : 0, ok ? std::size_t(end) : 0, ok, points_out, objects);
    });
}

int32_t get_Count(Call& call, void* h) {
    return on<int32_t>(call, h, [](IteratorObject& it) { return int32_t(it.path.points.size()); });
}
int32_t get_SubpathCount(Call& call, void* h) {
    return on<int32_t>(call, h, [](IteratorObject& it) { return int32_t(it.path.figures().size()); });
}
uint8_t btp_IsAssignableTo(Call&, void* h) { return gs::assignable(h, type); }

}  // namespace

#define ITER_SHIM(name) VELMORA_SHIM(#name, name)

VELMORA_SHIM_CLASS(GraphicsPathIterator,
    "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_Graphics_0AD13766",
    ITER_SHIM(ctor_000_GraphicsPathIterator), ITER_SHIM(call_000_NextSubpath), ITER_SHIM(call_001_NextSubpath),
    ITER_SHIM(call_000_NextMarker), ITER_SHIM(call_001_NextMarker), ITER_SHIM(call_000_NextPathType),
    ITER_SHIM(call_000_HasCurve), ITER_SHIM(call_000_Rewind), ITER_SHIM(call_000_Enumerate),
    ITER_SHIM(call_000_CopyData), ITER_SHIM(get_Count), ITER_SHIM(get_SubpathCount), ITER_SHIM(btp_IsAssignableTo))
