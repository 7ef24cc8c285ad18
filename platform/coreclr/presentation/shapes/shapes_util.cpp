// The util namespace's helpers as .NET runs them: geometry paths to drawing
// paths and back, a shape found by its alternative text, shapes aligned to
// one another or to the slide and distributed, and the text frames of a
// slide or a document; a slide's own search by alternative text.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "runtime/generic.h"
#include "drawing/geometry/drawing2d_support.h"
#include "presentation/shapes/geometry_paths.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "presentation/model/resolver.h"
#include "gen_ns_util_delegates.h"
#include "gen_slides_base_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::make_handle;

namespace {

namespace gs = velmora::standin::gen;
namespace gp = velmora::standin::geometry_paths;
namespace sh = velmora::standin::shapes;
namespace d2 = velmora::standin::drawing2d;
using namespace velmora::standin::slides;
using velmora::standin::model::object_of;
using velmora::standin::model::objects;
using velmora::standin::model::property;

// Backs the static shape and slide helpers, plus a slide's own search by alternative text. The
// exported functions at the end only choose argument names and modes; the work is done by the
// helpers above them, inside guarded calls. Searches and text frame listings share one walk that
// flattens a page with its nested groups. Alignment instead works on the direct shapes of one
// list: it copies their frames, computes the new positions on the copies and writes them back
// last, so an unknown alignment type changes no shape. Listing text frames can change the
// document, as an auto shape without one is given one.
constexpr const char* kIntTag = "A4A29720";
constexpr const char* kTextFrameArrayTag = "835FDF64";
constexpr const char* kAutoShapeType = "Velmora.Dudeze.AutoShape";
constexpr const char* kTextFrameType = "Velmora.Dudeze.TextFrame";

// ShapesAlignmentType values as the stand-in's enumeration gives them.
enum Alignment : int32_t {
    // The switch in align compares these directly with the number the caller passes, so they must
    // stay equal to the values of the managed enumeration.
    kLeft = 101,
    kRight = 8020,
    kCenter = 15939,
    kTop = 23858,
    kMiddle = 31777,
    kBottom = 39696,
    kDistributeHorizontally = 47615,
    kDistributeVertically = 55534,
};

// ---------------------------------------------------------------- ShapeUtil

void graphics_to_geometry(Call& call, void* graphics_path, Out* out) {
    guarded(call, [&] {
        if (!graphics_path) null_argument("graphicsPath");
        auto path = std::dynamic_pointer_cast<d2::PathObject>(velmora::standin::deref(graphics_path));
        // The dynamic cast gives null for an object of another kind, which ends here as a cast
        // error instead of a null dereference below.
        if (!path) throw DotNetException{"System.InvalidCastException", "Specified cast is not valid."};
        set_result(out, gp::new_geometry_path(gp::from_drawing_path(path->path)));
    });
}

// Goes through the neutral segment list: the geometry path is read into segments, and the drawing
// path is built from those in a new object whose handle the caller receives.
void* geometry_to_graphics(Call& call, const gs::VariantArg* geometry_path) {
    return guarded<void*>(call, nullptr, [&] {
        Gen path = required(geometry_path, "geometryPath");
        auto out = std::make_shared<d2::PathObject>();
        out->path = gp::to_drawing_path(gp::segments_of(*path));
        return make_handle(out);
    });
}

// ---------------------------------------------------------------- shapes of a page

// Every shape of a page in order, the shapes of each group right after the
// group (iteratively: groups may nest deeply).
std::vector<Gen> shapes_below(const Gen& page) {
    // The stack holds one entry per open list, with its shapes and the index of the next one to
    // visit. For a page with A, a group G of B and C, and then D, the result is A, G, B, C, D.
    std::vector<Gen> out;
    std::set<const gs::GenObject*> seen;
    std::vector<std::pair<std::vector<Gen>, std::size_t>> lists;
    auto enter = [&](const Gen& list) {
        // A list is entered once at most, so a group that somehow holds its own list cannot make
        // the walk endless. A missing list is skipped.
        if (list && seen.insert(list.get()).second) lists.emplace_back(objects(*list), 0);
    };
    enter(model::get(*page, field::Shapes));
    while (!lists.empty()) {
        auto& [shapes, next] = lists.back();
        if (next == shapes.size()) {
            lists.pop_back();
            continue;
        }
        // Takes a copy of the pointer and advances the index before enter is called. Entering a
        // group may grow the stack and move its entries, after which the references shapes and
        // next are no longer valid.
        Gen shape = shapes[next++];
        out.push_back(shape);
        if (sh::is_group(*shape)) enter(model::get(*shape, field::Shapes));
    }
    return out;
}

// The document's pages in search order: slides, layouts, masters.
std::vector<Gen> pages(const gs::GenObject& document, bool with_masters) {
    std::vector<Gen> out;
    if (Gen slides = model::get(document, field::Dudeze)) out = objects(*slides);
    // The flag governs layouts as well as masters: without it only the slides are returned.
    if (!with_masters) return out;
    if (Gen layouts = model::get(document, field::LayoutDudeze))
        for (const Gen& layout : objects(*layouts)) out.push_back(layout);
    if (Gen masters = model::get(document, field::Masters))
        for (const Gen& master : objects(*masters)) out.push_back(master);
    return out;
}

Gen find_on(const std::vector<Gen>& pages, const std::u16string& text) {
    for (const Gen& page : pages)
        for (const Gen& shape : shapes_below(page)) {
            // The texts must match exactly, and the first match in page and shape order wins when
            // several shapes share a text.
            if (model::find(*shape, field::AlternativeText) == text) return shape;
        }
    return nullptr;
}

// The flag picks both the argument name used in errors and the range: a whole presentation with
// its layouts and masters, or the one slide given.
void find_shape(Call& call, const gs::VariantArg* where, const gs::StringArg* alt_text, bool in_document, Out* out) {
    guarded(call, [&] {
        Gen holder = required(where, in_document ? "pres" : "slide");
        // A negative length marks a null string, which is an error here, while a slide's own
        // search answers null for it.
        if (!alt_text || alt_text->length < 0) null_argument("altText");
        std::u16string text = gs::text_of(alt_text);
        set_result(out, find_on(in_document ? pages(*holder, true) : std::vector<Gen>{holder}, text));
    });
}

// A slide's shape of that alternative text, groups searched too (null: none;
// no shape has the null text).
void find_on_slide(Call& call, void* slide, const gs::StringArg* alt_text, Out* out) {
    *out = Out{nullptr, 0};
    guarded(call, [&] {
        // Returns with the null result already stored in out, so a null text is no error.
        if (!alt_text || alt_text->length < 0) return;
        set_result(out, find_on({gs::self(slide)}, gs::text_of(alt_text)));
    });
}

// A shape's text frame: the one it holds, or an auto shape's own (made on
// first use); null for a shape without text.
Gen text_frame(gs::GenObject& shape) {
    if (Gen frame = model::get(shape, field::TextFrame)) return frame;
    // Compares the exact type name, so other kinds of shape, including types derived from the auto
    // shape, get no frame made for them.
    if (shape.type_name() != kAutoShapeType) return nullptr;
    auto frame = std::make_shared<gs::GenObject>(kTextFrameType);
    // Stored on the shape, so the next call finds this frame and returns the same object.
    model::set(shape, field::TextFrame, ObjectPtr(frame));
    return frame;
}

std::vector<Gen> text_frames(const std::vector<Gen>& pages) {
    std::vector<Gen> out;
    for (const Gen& page : pages)
        for (const Gen& shape : shapes_below(page))
            if (Gen frame = text_frame(*shape)) out.push_back(frame);
    return out;
}

void* all_text_boxes(Call& call, const gs::VariantArg* slide) {
    // The slide is the only page searched; text on its layout or master is not included.
    return guarded<void*>(call, nullptr,
                          [&] { return object_array(call, kTextFrameArrayTag, text_frames({required(slide, "slide")})); });
}

void* all_text_frames(Call& call, const gs::VariantArg* pres, bool with_masters) {
    return guarded<void*>(call, nullptr, [&] {
        return object_array(call, kTextFrameArrayTag, text_frames(pages(*required(pres, "pres"), with_masters)));
    });
}

// ---------------------------------------------------------------- alignment

struct Box {
    double left, top, right, bottom;
};

// The slide size of the document that holds `object` (720 x 540 points
// without one).
Box slide_box(const gs::GenObject& object) {
    Box box{0, 0, 720, 540};
    Gen size = object_of(velmora::standin::model::effective(object, prop::DudezEize));
    gs::Value record = size ? size->get(prop::Size) : gs::Value{};
    // The size record is taken only when it is exactly two doubles, width and then height.
    // Otherwise the default box stays. Since the origin is 0,0, the two values are also the right
    // and bottom edges, and they are copied out because the bytes need not be aligned for a
    // double.
    if (auto* bytes = std::get_if<std::vector<uint8_t>>(&record); bytes && bytes->size() == 2 * sizeof(double)) {
        std::memcpy(&box.right, bytes->data(), sizeof(double));
        std::memcpy(&box.bottom, bytes->data() + sizeof(double), sizeof(double));
    }
    return box;
}

// The shapes an index list names (all of them for a null list).
std::vector<Gen> chosen(Call& call, const std::vector<Gen>& all, const gs::VariantArg* indexes) {
    if (!indexes || !indexes->value) return all;
    ObjectPtr array = velmora::standin::generic::read_array(
        call.assembly, kIntTag, *reinterpret_cast<const velmora::standin::generic::VariantArg*>(indexes));
    auto typed = std::dynamic_pointer_cast<velmora::standin::generic::ArrayBase>(array);
    std::vector<double> numbers;
    // An argument that cannot be read as numbers is treated like a null list and selects all the
    // shapes.
    if (!typed || !typed->numbers(numbers)) return all;
    std::vector<Gen> out;
    for (double n : numbers) {
        // Indexes count from zero, so with three shapes 0 to 2 pass and 3 fails. The test comes
        // before the cast because converting a negative double to an unsigned index is undefined.
        // Order and repeats in the index list are kept.
        if (n < 0 || n >= static_cast<double>(all.size())) index_out_of_range();
        out.push_back(all[static_cast<std::size_t>(n)]);
    }
    return out;
}

// Spreads the shapes along one axis: the first at the start, the last at the
// end, equal gaps between them (a single shape centred).
void distribute(std::vector<sh::Frame>& frames, double start, double end, bool horizontal) {
    auto pos = [&](sh::Frame& f) -> double& { return horizontal ? f.x : f.y; };
    auto size = [&](const sh::Frame& f) { return horizontal ? f.width : f.height; };
    std::vector<std::size_t> order(frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indexes and leaves the frames in place, because align later writes frames[i] to
    // shapes[i]. The stable sort keeps list order for shapes that start at the same position.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pos(frames[a]) < pos(frames[b]); });
    double total = 0;
    for (const sh::Frame& f : frames) total += size(f);
    // A single shape has no gaps, and the formula below would divide by zero. A shape of size 20
    // between 0 and 100 goes to 40.
    if (frames.size() == 1) {
        pos(frames[0]) = start + (end - start - size(frames[0])) / 2;
        return;
    }
    // Sizes 10, 20 and 30 between 0 and 100 leave 40 for two gaps, so the gap is 20 and the
    // positions are 0, 30 and 70, the last shape ending at 100. When the shapes need more room
    // than there is, the gap is negative and they overlap evenly.
    double gap = (end - start - total) / static_cast<double>(frames.size() - 1), at = start;
    for (std::size_t i : order) {
        pos(frames[i]) = at;
        at += size(frames[i]) + gap;
    }
}

void align(const std::vector<Gen>& shapes, int32_t type, bool to_slide, const gs::GenObject& anchor) {
    std::vector<sh::Frame> frames;
    for (const Gen& shape : shapes) frames.push_back(sh::frame_of(*shape));
    // With no shapes the call ends before the alignment type is looked at, so even an unknown type
    // passes without an error.
    if (frames.empty()) return;
    Box box = slide_box(anchor);
    if (!to_slide) {
        // The box starts from the first frame, not from zeros, which would pull it towards the
        // slide's origin. Shapes spanning 50 to 100 and 200 to 260 give a box from 50 to 260.
        // Rotation is not considered.
        box = {frames[0].x, frames[0].y, frames[0].x + frames[0].width, frames[0].y + frames[0].height};
        for (const sh::Frame& f : frames) {
            box.left = std::min(box.left, f.x), box.top = std::min(box.top, f.y);
            box.right = std::max(box.right, f.x + f.width), box.bottom = std::max(box.bottom, f.y + f.height);
        }
    }
    for (sh::Frame& f : frames) {
        switch (type) {
        case kLeft: f.x = box.left; break;
        case kRight: f.x = box.right - f.width; break;
        // Halves what is left of the box beside the shape. On a slide 720 wide, a shape 120 wide
        // goes to (0 + 720 - 120) / 2 = 300.
        case kCenter: f.x = (box.left + box.right - f.width) / 2; break;
        case kTop: f.y = box.top; break;
        case kMiddle: f.y = (box.top + box.bottom - f.height) / 2; break;
        case kBottom: f.y = box.bottom - f.height; break;
        // Accepted here so that they do not reach the default error; their positions depend on all
        // the shapes together and are computed after the loop.
        case kDistributeHorizontally: case kDistributeVertically: break;
        default:
            throw DotNetException{"System.ArgumentOutOfRangeException",
                                  "Specified argument was out of the range of valid values. (Parameter 'alignmentType')"};
        }
    }
    if (type == kDistributeHorizontally) distribute(frames, box.left, box.right, true);
    if (type == kDistributeVertically) distribute(frames, box.top, box.bottom, false);
    // Writing goes through set_frame, so an aligned group takes the shapes inside it along.
    for (std::size_t i = 0; i < shapes.size(); ++i) sh::set_frame(*shapes[i], frames[i]);
}

// Aligns the shapes of a collection, or of a slide's or group's list.
void align_shapes(Call& call, int32_t type, bool to_slide, const gs::VariantArg* target, const char* name,
                  bool is_list, const gs::VariantArg* indexes) {
    guarded(call, [&] {
        Gen holder = required(target, name);
        // A collection is its own list, while a slide or group is asked for its Shapes. Only that
        // list's direct shapes are aligned, and a group among them moves as one. The holder is
        // passed on as well, since the slide size is looked up from it.
        Gen list = is_list ? holder : model::get(*holder, field::Shapes);
        std::vector<Gen> all = list ? objects(*list) : std::vector<Gen>{};
        align(chosen(call, all, indexes), type, to_slide, *holder);
    });
}

using V = const gs::VariantArg*;

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::Util::ShapeUtil {
void call_000_GraphicsPathToGeometryPath(Call& c, void* p, Out* r) { graphics_to_geometry(c, p, r); }
void* call_000_GeometryPathToGraphicsPath(Call& c, V p) { return geometry_to_graphics(c, p); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Util::ShapeUtil

namespace velmora::standin::delegates::Velmora::Dudeze::Util::SlideUtil {
void call_000_FindShape(Call& c, V p, const gs::StringArg* t, Out* r) { find_shape(c, p, t, true, r); }
void call_001_FindShape(Call& c, V s, const gs::StringArg* t, Out* r) { find_shape(c, s, t, false, r); }
void call_000_AlignShapes(Call& c, int32_t a, bool s, V l) { align_shapes(c, a, s, l, "shapes", true, nullptr); }
void call_001_AlignShapes(Call& c, int32_t a, bool s, V l) { align_shapes(c, a, s, l, "slide", false, nullptr); }
// A null index list selects all the shapes, which makes this the same as the overload without
// indexes.
void call_002_AlignShapes(Call& c, int32_t a, bool s, V l, V i) { align_shapes(c, a, s, l, "slide", false, i); }
void call_003_AlignShapes(Call& c, int32_t a, bool s, V g) { align_shapes(c, a, s, g, "groupShape", false, nullptr); }
void call_004_AlignShapes(Call& c, int32_t a, bool s, V g, V i) { align_shapes(c, a, s, g, "groupShape", false, i); }
void* call_000_GetAllTextBoxes(Call& c, V s) { return all_text_boxes(c, s); }
void* call_000_GetAllTextFrames(Call& c, V p, bool m) { return all_text_frames(c, p, m); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::Util::SlideUtil

namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide {
void call_000_FindShapeByAltText(Call& c, void* h, const gs::StringArg* t, Out* r) { find_on_slide(c, h, t, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide
