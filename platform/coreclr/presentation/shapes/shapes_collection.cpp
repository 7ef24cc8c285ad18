// The shape list of a slide or group as .NET keeps it: new shapes of every
// kind go in at the end or at an index with their frame, clones copy their
// source (from any slide or presentation), shapes are removed and moved, and
// the list's order is the shapes' z-order. A new shape gets its identifiers
// as it goes in. A slide's list is a ShapeCollection.
#include <cmath>
#include <string>
#include <vector>

#include "runtime/generic.h"
#include "drawing/images/image_files.h"
#include "presentation/shapes/frames.h"
#include "presentation/shapes/shapes_adjustments.h"
#include "presentation/shapes/shapes_model.h"
#include "presentation/calls/call_rows.h"
#include "presentation/model/model.h"
#include "presentation/model/access.h"
#include "presentation/calls/calls.h"
#include "gen_shapes_base_delegates.h"
#include "gen_shapes_enums_delegates.h"
#include "gen_slides_base_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace model = velmora::standin::model;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;

using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;

namespace {

namespace gs = velmora::standin::gen;
namespace en = velmora::standin::enums::Velmora::Dudeze;
namespace generic = velmora::standin::generic;
namespace sh = velmora::standin::shapes;
using namespace velmora::standin::slides;
using velmora::standin::model::collection;
using velmora::standin::model::drop;
using velmora::standin::model::objects;
using velmora::standin::model::position_of;
using velmora::standin::model::set_objects;
using Shapes = Items;

// These two are filled in by register_table_grid and register_new_chart below. add_table and
// add_typed call through them without a test, so both have to be registered before the first table
// or chart is added.
sh::TableGrid table_grid = nullptr;
sh::NewChart new_chart = nullptr;

// Names the array type to generic::read_array and object_array when the elements are shapes.
// reorder_many and to_array must use the same tag, since one reads the kind of array the other
// hands out.
constexpr const char* kShapeArrayTag = "E4915DEF";
// The same for arrays of doubles, which add_table reads its column widths and row heights from.
constexpr const char* kDoubleArrayTag = "1BA766B5";
// Used both for a page's list and for the one a new group gets, so the members bound below work
// alike on either.
constexpr const char* kCollectionType = "Velmora.Dudeze.ShapeCollection";

// The frame as the calls pass it, in floats and without rotation or flips. Members left out of an
// initialiser are 0, which the clone calls that give only x and y make use of.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

// Where a new shape goes: at the end, or at a checked index.
struct At {
    // While this is false the index is ignored and the shape goes in at the end.
    bool insert = false;
    int32_t index = 0;
};
constexpr At kEnd{};
// Only records the index. It is checked in place, where the length of the list is known, so at(-1)
// can be built and is met by check_index there.
At at(int32_t index) { return {true, index}; }

// Puts `shape` into the list, gives it its identifiers and returns it as the
// result. The frame is checked before anything changes.
void place(void* handle, const At& where, const Gen& shape, const Box* box, Out* out) {
    // Every add, insert and clone ends here, so this is the one spot where a shape enters a list.
    // The callers finish what can fail on the shape first, so that a refused argument leaves the
    // list as it was.
    Gen list = gs::self(handle);
    // The three zeros are rotation, horizontal flip and vertical flip. A null box leaves the frame
    // as it is, which a clone relies on to keep its own rotation and flips, and a group added
    // without a frame too.
    if (box) sh::set_frame(*shape, {box->x, box->y, box->width, box->height, 0, 0, 0});
    // The count is taken before the insertion because it doubles as the end position. In a list of
    // 3, adding at the end uses position 3, while at(1) puts the shape at 1 and moves the former 1
    // and 2 up to 2 and 3.
    std::size_t count = list->item_count();
    // Has to come before the cast below, which would turn a negative index into a huge unsigned
    // one. The last argument marks an insertion, where remove_at and move_to name an existing
    // shape and pass false.
    if (where.insert) check_index(where.index, count, true);
    list->insert_item(where.insert ? static_cast<std::size_t>(where.index) : count, ObjectPtr(shape));
    // Done after the insertion, when the shape belongs to its list. A clone comes this way too and
    // gets a new shape identifier in place of the one it was copied with.
    velmora::standin::model::renew_shape_id(*shape);
    // The result is dropped; the call is made so that the shape has its unique identifier even
    // when it already has a name and the lines below are skipped.
    sh::unique_id(*shape);
    // A shape that already has a name keeps it. Otherwise the name is the last part of the type
    // name, a space and the unique identifier: Velmora.Dudeze.AutoShape with identifier 5 becomes
    // "AutoShape 5". For a type name without a dot, rfind gives npos, and adding 1 wraps to 0, so
    // the whole name is used.
    if (!shape->has(prop::Name))
        model::set(*shape, of::IShape::Name,
                   velmora::standin::utf8_to_utf16(std::string(shape->type_name().substr(shape->type_name().rfind('.') + 1)) +
                                                   " " + std::to_string(sh::unique_id(*shape))));
    set_result(out, shape);
}

Gen made(const char* type) { return gs::make_object(type); }

// A new shape of `type` in its frame.
void add(Call& call, void* handle, const At& where, const char* type, Box box, Out* out) {
    // For shapes that need nothing but a type and a frame; the other helpers set their content on
    // the shape before they call place.
    guarded(call, [&] { place(handle, where, made(type), &box, out); });
}

// A new auto shape or connector: its shape type, and an auto shape's
// adjustments for that type.
void add_geometry(Call& call, void* handle, const At& where, const char* type, int32_t shape_type, Box box, Out* out) {
    guarded(call, [&] {
        // The shape type is checked before anything is made, so an unknown number is reported
        // under shapeType and leaves no trace in the list.
        gs::check_member(gs::is_member(velmora::standin::enums::Velmora::Dudeze::ShapeType, shape_type), "shapeType",
                         shape_type, prop::ShapeType);
        Gen shape = made(type);
        // The type and its default adjustments are set before the shape goes in, so the list does
        // not hold a geometry without them.
        sh::set_shape_type(*shape, shape_type);
        place(handle, where, shape, &box, out);
    });
}

// A new frame that keeps what it shows under `name` (a null object or text is kept as none).
void add_showing(Call& call, void* handle, const At& where, const char* type, Box box, const char* name,
                 const gs::VariantArg* content, Out* out) {
    guarded(call, [&] {
        Gen shape = made(type);
        // The key is chosen by the caller at run time, so it is set by name and not through a
        // typed field. When argument gives null the key stays absent, and the frame is still
        // added.
        if (Gen object = argument(content)) shape->set(name, ObjectPtr(object));
        place(handle, where, shape, &box, out);
    });
}

// A picture frame of a shape type, holding its image.
void add_picture(Call& call, void* handle, const At& where, int32_t shape_type, Box box, const gs::VariantArg* image,
                 Out* out) {
    guarded(call, [&] {
        Gen shape = made("Velmora.Dudeze.PictureFrame");
        sh::set_shape_type(*shape, shape_type);
        // The image is optional: without one the picture frame is added with no image field set.
        if (Gen object = argument(image)) model::set(*shape, field::Image, ObjectPtr(object));
        place(handle, where, shape, &box, out);
    });
}

// A zoom of a slide or section, with the image it shows when one is given.
void add_zoom(Call& call, void* handle, const At& where, const char* type, Box box, const char* name,
              const gs::VariantArg* target, const gs::VariantArg* image, Out* out) {
    guarded(call, [&] {
        Gen shape = made(type);
        // The target and the image are tested separately, so a zoom can be added with either, both
        // or neither.
        if (Gen object = argument(target)) shape->set(name, ObjectPtr(object));
        if (Gen object = argument(image)) model::set(*shape, field::Image, ObjectPtr(object));
        place(handle, where, shape, &box, out);
    });
}

// A summary zoom showing the presentation's sections.
void add_summary(Call& call, void* handle, const At& where, Box box, Out* out) {
    guarded(call, [&] {
        Gen shape = made("Velmora.Dudeze.SummaryZoomFrame");
        place(handle, where, shape, &box, out);
        // Filled only after place, because fill_summary is handed nothing but the shape: the
        // presentation whose sections it shows can be reached only once the shape stands in a
        // list. The result already set by place is the same object, so the caller sees the filled
        // frame.
        sh::fill_summary(*shape);
    });
}

void add_naming(Call& call, void* handle, const At& where, const char* type, Box box, const char* name,
                const gs::StringArg* text, Out* out) {
    guarded(call, [&] {
        Gen shape = made(type);
        // A null text arrives as a null pointer or as a negative length. Length 0 passes the test,
        // so an empty text is stored while a null one leaves the key absent.
        if (text && text->length >= 0) shape->set(name, gs::text_of(text));
        place(handle, where, shape, &box, out);
    });
}

// An audio frame holding the medium read from the stream, from its position to its end.
void add_audio(Call& call, void* handle, const At& where, Box box, const gs::VariantArg* stream, Out* out) {
    guarded(call, [&] {
        Gen shape = made("Velmora.Dudeze.AudioFrame");
        // The stream is read before the frame goes into the list, so a missing or failing stream
        // adds nothing. The call is passed along because reading goes back through the caller's
        // stream.
        model::set(*shape, field::EmbeddedAudioData, velmora::standin::drawing::read_stream(call, stream, "audioStream"));
        place(handle, where, shape, &box, out);
        // The result is dropped; the call is made for what it sets up on the shape, and it comes
        // after place so that the frame already belongs to its presentation.
        sh::embedded_audio_of(*shape);
    });
}

// A table as wide as its columns and as high as its rows.
void add_table(Call& call, void* handle, const At& where, float x, float y, const gs::VariantArg* columns,
               const gs::VariantArg* rows, Out* out) {
    guarded(call, [&] {
        // Reads one array into sizes and returns its sum. Columns and rows share it, and the name
        // says which argument an error is reported under.
        auto total = [&](const gs::VariantArg* arg, const char* name, bool& failed, std::vector<double>& sizes) {
            if (!arg || !arg->value) null_argument(name);
            // The cast treats the two VariantArg types as one layout, so a change to either has to
            // be made in both.
            ObjectPtr array =
                generic::read_array(call.assembly, kDoubleArrayTag, *reinterpret_cast<const generic::VariantArg*>(arg));
            auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
            // Failure is passed out through a flag and not thrown, because the reader has already
            // left an error pending and a second one must not replace it.
            failed = !typed || !typed->numbers(sizes);
            double sum = 0;
            for (double size : sizes) {
                // Each size is checked by itself, since a sum could hide a bad one: 100 and -20
                // would still add up to a usable 80.
                sh::check_size(size, name);
                sum += size;
            }
            // Added up in double and rounded to float once at the end. Columns of 100, 50 and 50
            // give a width of 200; an empty array gives 0.
            return static_cast<float>(sum);
        };
        bool failed = false;
        std::vector<double> widths, heights;
        float width = total(columns, "columnWidths", failed, widths);
        // Returns before the rows are read, so that no further reading happens while the error is
        // pending. No table has been made at this point.
        if (failed) return;  // the reader's Python error is pending
        float height = total(rows, "rowHeights", failed, heights);
        if (failed) return;
        Box box{x, y, width, height};
        Gen table = made("Velmora.Dudeze.Table");
        // The grid gets the separate sizes in double, while the frame holds only their float sums.
        // It is built before place, so the table enters the list with its columns and rows.
        table_grid(*table, widths, heights);
        place(handle, where, table, &box, out);
    });
}

// A group: its own empty list of shapes.
void add_group(Call& call, void* handle, const At& where, const Box* box, Out* out) {
    guarded(call, [&] {
        Gen group = made("Velmora.Dudeze.GroupShape");
        // The list is made together with the group, so shapes can be added to it at once and place
        // already finds a group with a list, if an empty one.
        model::set(*group, field::Shapes, ObjectPtr(made(kCollectionType)));
        place(handle, where, group, box, out);
    });
}

// A copy of `source` in its frame, or moved to (x, y), or as it stands.
void clone(Call& call, void* handle, const At& where, const gs::VariantArg* source, const Box* box, bool moved,
           Out* out) {
    guarded(call, [&] {
        Gen original = required(source, "sourceShape");
        // Remembered for the comparison at the end. The copy's own presentation can be asked for
        // only after place, since the copy gets one by standing in a list. When the two are the
        // same, or either is missing, no pages are renamed.
        Gen from = model::document_holding(*original);
        Gen shape = sh::copy_shape(*original);
        Box frame;
        // Take a source at 10, 20 sized 30 by 40. A full box replaces all four values; a box of 5,
        // 6 with moved set gives 5, 6, 30, 40; a null box keeps 10, 20, 30, 40.
        if (box && !moved) {
            frame = *box;
        } else {
            sh::Frame f = sh::frame_of(*shape);
            frame = {static_cast<float>(f.x), static_cast<float>(f.y), static_cast<float>(f.width),
                     static_cast<float>(f.height)};
            if (box) frame.x = box->x, frame.y = box->y;
        }
        // Rotation and flips are taken from the copy in all three cases, so even a clone given a
        // full box stays turned as its source was.
        sh::Frame f = sh::frame_of(*shape);
        sh::set_frame(*shape, {frame.x, frame.y, frame.width, frame.height, f.rotation, f.flip_h, f.flip_v});
        // The box is null because place would otherwise write the frame again with rotation and
        // flips set to 0.
        place(handle, where, shape, nullptr, out);
        // from another presentation, the pages its kept parts and markup relate are not there
        if (Gen into = model::document_holding(*shape); from && into && from != into)
            model::rename_kept_pages(*shape, *from, [](const gs::GenObject&) { return Gen(); });
    });
}

// Shared by remove and move_to, so a shape from elsewhere is refused with the same error by both.
[[noreturn]] void not_in_list() { throw DotNetException{"System.ArgumentException", "The shape is not in the collection."}; }

// Moves `moved` (shapes of the list) to start at `index`, in their order.
void move_to(gs::GenObject& list, int32_t index, const std::vector<Gen>& moved) {
    // Works on a copy of the list and writes it back only at the end, so an error thrown on the
    // way leaves the order unchanged.
    std::vector<Gen> shapes = objects(list);
    // The index is checked against the full list, before the moved shapes are taken out, so the
    // last valid index is the length less one.
    check_index(index, shapes.size(), false);
    std::vector<Gen> rest;
    for (const Gen& shape : shapes) {
        bool is_moved = false;
        // Shapes are compared by identity: two shapes with equal content are still different
        // shapes.
        for (const Gen& m : moved) is_moved = is_moved || m == shape;
        if (!is_moved) rest.push_back(shape);
    }
    // Without this test a shape of another list would be inserted here by the code below, although
    // nothing was taken out for it.
    for (const Gen& m : moved)
        if (position_of(list, m.get()) < 0) not_in_list();
    // The index counts positions among the shapes left over. In A B C D, moving D to 1 leaves A B
    // C and gives A D B C. Moving B and C to 3 leaves only A D, so the index is cut to 2 and the
    // result is A D B C.
    std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(index), rest.size());
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
    // Replaces the whole order in one step, and with it the z-order, which is the order of this
    // list.
    set_objects(list, rest);
}

void reorder(Call& call, void* handle, int32_t index, const gs::VariantArg* shape) {
    // One shape is moved as a list of one, so both Reorder calls follow the same rules for index
    // and membership.
    guarded(call, [&] { move_to(*gs::self(handle), index, {required(shape, "shape")}); });
}

void reorder_many(Call& call, void* handle, int32_t index, const gs::VariantArg* shapes) {
    guarded(call, [&] {
        Gen list = gs::self(handle);
        // A null array is refused here, before the pointer is dereferenced for read_array.
        if (!shapes || !shapes->value) null_argument("shapes");
        ObjectPtr array =
            generic::read_array(call.assembly, kShapeArrayTag, *reinterpret_cast<const generic::VariantArg*>(shapes));
        auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
        std::vector<ObjectPtr> items;
        // Returns without throwing, which keeps the reader's error as the one the caller gets; the
        // list has not been touched.
        if (!typed || !typed->objects(items)) return;  // the reader's Python error is pending
        std::vector<Gen> moved;
        for (const ObjectPtr& item : items) {
            auto shape = std::dynamic_pointer_cast<gs::GenObject>(item);
            // A null element ends up here, as does an object of some other kind, and is reported
            // under the name of the array. All elements are converted before the first shape
            // moves.
            if (!shape) null_argument("shapes");
            moved.push_back(shape);
        }
        move_to(*list, index, moved);
    });
}

void* to_array(Call& call, void* handle, int32_t start, int32_t count, bool whole) {
    return guarded<void*>(call, nullptr, [&] {
        // The array is made from a copy of the list, so later changes to the list do not alter an
        // array already handed out.
        std::vector<Gen> shapes = objects(*gs::self(handle));
        // The overload without a range passes 0 and 0 and has its count replaced here, so it
        // always passes the checks below.
        if (whole) count = static_cast<int32_t>(shapes.size());
        if (start < 0 || count < 0)
            throw DotNetException{"System.ArgumentOutOfRangeException",
                                  "Non-negative number required. (Parameter 'startIndex')"};
        // The sum is formed in size_t because two large int32_t values could overflow. With 5
        // shapes, start 3 and count 2 reach exactly 5 and are allowed, count 3 is refused, and
        // start 5 with count 0 gives an empty array.
        if (static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > shapes.size())
            throw DotNetException{"System.ArgumentException",
                                  "Offset and length were out of bounds for the array or count is greater than the "
                                  "number of elements from index to the end of the source collection."};
        std::vector<Gen> range(shapes.begin() + start, shapes.begin() + start + count);
        return object_array(call, kShapeArrayTag, range);
    });
}

int32_t index_of(Call& call, void* handle, const gs::VariantArg* shape) {
    return guarded<int32_t>(call, 0, [&] {
        // A null shape is answered with -1, like one that is not in the list, and is not an error.
        // remove treats both cases as errors.
        Gen wanted = argument(shape);
        return static_cast<int32_t>(wanted ? position_of(*gs::self(handle), wanted.get()) : -1);
    });
}

void remove_at(Call& call, void* handle, int32_t index) {
    guarded(call, [&] {
        Gen list = gs::self(handle);
        // Checked before the cast below, so a negative index is refused and not turned into a
        // large unsigned position. In an empty list no index passes.
        check_index(index, list->item_count(), false);
        list->erase_item(static_cast<std::size_t>(index));
    });
}

void remove(Call& call, void* handle, const gs::VariantArg* shape) {
    guarded(call, [&] {
        Gen list = gs::self(handle);
        // The shape is found by identity, as in move_to. One that the list does not hold is an
        // error here and not a silent no-op.
        if (!drop(*list, required(shape, "shape").get())) not_in_list();
    });
}

void clear(Call& call, void* handle) {
    // All shapes go in one step; clearing an empty list changes nothing and is no error.
    guarded(call, [&] { gs::self(handle)->set_items({}); });
}

void parent_group(Call& call, void* handle, Out* out) {
    guarded(call, [&] {
        // The owner of a list is either a page or a group. Only a group is returned, so a slide's
        // own list, or a list with no owner, answers null.
        Gen owner = sh::owner_of_list(*gs::self(handle));
        set_result(out, owner && sh::is_group(*owner) ? owner : nullptr);
    });
}

// A slide's (layout's, master's) shapes: a ShapeCollection from the first read.
void slide_shapes(Call& call, void* handle, Out* out) {
    // The list is kept on the page after the first read, so later reads give the same list. A
    // group needs no such step, as add_group gives it its list when it is made.
    guarded(call, [&] { set_result(out, collection(*gs::self(handle), prop::Shapes, kCollectionType)); });
}

using VA = const gs::VariantArg*;
using SA = const gs::StringArg*;

// These names are what made builds the shapes from, and the part after the last dot begins the
// default name that place gives, such as "AudioFrame 7".
constexpr const char* kAudio = "Velmora.Dudeze.AudioFrame";
constexpr const char* kVideo = "Velmora.Dudeze.VideoFrame";
constexpr const char* kOle = "Velmora.Dudeze.OleObjectFrame";
constexpr const char* kZoom = "Velmora.Dudeze.ZoomFrame";
constexpr const char* kSectionZoom = "Velmora.Dudeze.SectionZoomFrame";
// add_typed also compares its type with this name to decide whether the chart hook has to run.
constexpr const char* kChart = "Velmora.Dudeze.Charts.Chart";
constexpr const char* kSmartArt = "Velmora.Dudeze.SmartArt.SmartArt";
constexpr const char* kAutoShape = "Velmora.Dudeze.AutoShape";
constexpr const char* kConnector = "Velmora.Dudeze.Connector";

// A new chart or SmartArt diagram: its type (or layout) kept with its frame.
void add_typed(Call& call, void* handle, const At& where, const char* type, const char* name, int32_t value, Box box,
               Out* out) {
    guarded(call, [&] {
        Gen shape = made(type);
        // Stored as a 64-bit integer under the key the caller names, which is the chart type for a
        // chart and the layout for SmartArt.
        shape->set(name, static_cast<int64_t>(value));
        // Compared as string_view, so the text decides and not the address of the constant. The
        // chart is filled before place, so it does not enter the list without its content.
        if (std::string_view(type) == kChart) new_chart(*shape, value);
        place(handle, where, shape, &box, out);
    });
}

// An OLE frame of a class and a file.
void add_ole_file(Call& call, void* handle, const At& where, Box box, SA class_name, SA path, Out* out) {
    guarded(call, [&] {
        Gen shape = made(kOle);
        // Class name and path are each kept only when given, by the same test as in add_naming: a
        // null pointer or a negative length leaves the field absent.
        if (class_name && class_name->length >= 0) model::set(*shape, field::ObjectProgId, gs::text_of(class_name));
        if (path && path->length >= 0) model::set(*shape, field::LinkPathLong, gs::text_of(path));
        place(handle, where, shape, &box, out);
    });
}

}  // namespace

// Keeps one function; registering again replaces the earlier one for every table added afterwards.
void velmora::standin::shapes::register_table_grid(TableGrid build) { table_grid = build; }
// The chart counterpart, called by add_typed for charts only.
void velmora::standin::shapes::register_new_chart(NewChart fill) { new_chart = fill; }

// The frame parameters most calls below share. Width and height are named wd and ht because h is
// the handle in each of these functions.
#define B4 float x, float y, float wd, float ht
// Works only where B4 has declared the parameters, since it picks them up by name.
#define BOX Box{x, y, wd, ht}

// The class binds these; its interface twin binds the class's.
namespace velmora::standin::delegates::Velmora::Dudeze::ShapeCollection {
void call_000_AddChart(Call& c, void* h, int32_t t, B4, Out* r) { add_typed(c, h, kEnd, kChart, prop::ChartType, t, BOX, r); }
void call_001_AddChart(Call& c, void* h, int32_t t, B4, bool, Out* r) {
    add_typed(c, h, kEnd, kChart, prop::ChartType, t, BOX, r);
}
// The chart's index comes after the frame, while the other Insert calls take it right after the
// handle. The parameter order follows the binding and must not be evened out: index and type are
// both int32_t, so a swap would still compile.
void call_000_InsertChart(Call& c, void* h, int32_t t, B4, int32_t i, Out* r) {
    add_typed(c, h, at(i), kChart, prop::ChartType, t, BOX, r);
}
void call_001_InsertChart(Call& c, void* h, int32_t t, B4, int32_t i, bool, Out* r) {
    add_typed(c, h, at(i), kChart, prop::ChartType, t, BOX, r);
}
// Without an image a zoom needs only its target and goes through add_showing; the overload with an
// image goes through add_zoom.
void call_000_AddZoomFrame(Call& c, void* h, B4, VA s, Out* r) { add_showing(c, h, kEnd, kZoom, BOX, prop::TargetSlide, s, r); }
void call_001_AddZoomFrame(Call& c, void* h, B4, VA s, VA m, Out* r) {
    add_zoom(c, h, kEnd, kZoom, BOX, prop::TargetSlide, s, m, r);
}
void call_000_InsertZoomFrame(Call& c, void* h, int32_t i, B4, VA s, Out* r) {
    add_showing(c, h, at(i), kZoom, BOX, prop::TargetSlide, s, r);
}
void call_001_InsertZoomFrame(Call& c, void* h, int32_t i, B4, VA s, VA m, Out* r) {
    add_zoom(c, h, at(i), kZoom, BOX, prop::TargetSlide, s, m, r);
}
void call_000_AddSectionZoomFrame(Call& c, void* h, B4, VA s, Out* r) {
    add_showing(c, h, kEnd, kSectionZoom, BOX, prop::TargetSection, s, r);
}
void call_001_AddSectionZoomFrame(Call& c, void* h, B4, VA s, VA m, Out* r) {
    add_zoom(c, h, kEnd, kSectionZoom, BOX, prop::TargetSection, s, m, r);
}
void call_000_InsertSectionZoomFrame(Call& c, void* h, int32_t i, B4, VA s, Out* r) {
    add_showing(c, h, at(i), kSectionZoom, BOX, prop::TargetSection, s, r);
}
void call_001_InsertSectionZoomFrame(Call& c, void* h, int32_t i, B4, VA s, VA m, Out* r) {
    add_zoom(c, h, at(i), kSectionZoom, BOX, prop::TargetSection, s, m, r);
}
void call_000_AddOleObjectFrame(Call& c, void* h, B4, VA d, Out* r) {
    add_showing(c, h, kEnd, kOle, BOX, prop::EmbeddedData, d, r);
}
// This overload takes texts where the one above takes an object, so class name and path are stored
// instead of embedded data.
void call_001_AddOleObjectFrame(Call& c, void* h, B4, SA n, SA p, Out* r) { add_ole_file(c, h, kEnd, BOX, n, p, r); }
void call_000_InsertOleObjectFrame(Call& c, void* h, int32_t i, B4, VA d, Out* r) {
    add_showing(c, h, at(i), kOle, BOX, prop::EmbeddedData, d, r);
}
void call_001_InsertOleObjectFrame(Call& c, void* h, int32_t i, B4, SA n, SA p, Out* r) {
    add_ole_file(c, h, at(i), BOX, n, p, r);
}
// The two video overloads differ in what they keep: this one a path as text, the next one a video
// object.
void call_000_AddVideoFrame(Call& c, void* h, B4, SA f, Out* r) { add_naming(c, h, kEnd, kVideo, BOX, prop::LinkPathLong, f, r); }
void call_001_AddVideoFrame(Call& c, void* h, B4, VA v, Out* r) { add_showing(c, h, kEnd, kVideo, BOX, prop::EmbeddedVideo, v, r); }
// Reads a stream into the frame, while the next overload stores an audio object that already
// exists.
void call_000_AddAudioFrameEmbedded(Call& c, void* h, B4, VA s, Out* r) { add_audio(c, h, kEnd, BOX, s, r); }
void call_001_AddAudioFrameEmbedded(Call& c, void* h, B4, VA a, Out* r) {
    add_showing(c, h, kEnd, kAudio, BOX, prop::EmbeddedAudio, a, r);
}
void call_000_InsertAudioFrameEmbedded(Call& c, void* h, int32_t i, B4, VA s, Out* r) { add_audio(c, h, at(i), BOX, s, r); }
void call_001_InsertAudioFrameEmbedded(Call& c, void* h, int32_t i, B4, VA a, Out* r) {
    add_showing(c, h, at(i), kAudio, BOX, prop::EmbeddedAudio, a, r);
}
void* call_000_ToArray(Call& c, void* h) { return to_array(c, h, 0, 0, true); }
void* call_001_ToArray(Call& c, void* h, int32_t s, int32_t n) { return to_array(c, h, s, n, false); }
void call_000_Reorder(Call& c, void* h, int32_t i, VA s) { reorder(c, h, i, s); }
void call_001_Reorder(Call& c, void* h, int32_t i, VA s) { reorder_many(c, h, i, s); }
void call_000_AddAutoShape(Call& c, void* h, int32_t t, B4, Out* r) { add_geometry(c, h, kEnd, kAutoShape, t, BOX, r); }
void call_001_AddAutoShape(Call& c, void* h, int32_t t, B4, bool, Out* r) {
    add_geometry(c, h, kEnd, kAutoShape, t, BOX, r);
}
void call_000_InsertAutoShape(Call& c, void* h, int32_t i, int32_t t, B4, Out* r) {
    add_geometry(c, h, at(i), kAutoShape, t, BOX, r);
}
void call_001_InsertAutoShape(Call& c, void* h, int32_t i, int32_t t, B4, bool, Out* r) {
    add_geometry(c, h, at(i), kAutoShape, t, BOX, r);
}
// A null box means that no frame is set for the group, which then follows the shapes put into it.
void call_000_AddGroupShape(Call& c, void* h, Out* r) { add_group(c, h, kEnd, nullptr, r); }
void call_001_AddGroupShape(Call& c, void* h, VA, B4, Out* r) {
    Box box = BOX;
    add_group(c, h, kEnd, &box, r);
}
void call_000_AddConnector(Call& c, void* h, int32_t t, B4, Out* r) { add_geometry(c, h, kEnd, kConnector, t, BOX, r); }
void call_001_AddConnector(Call& c, void* h, int32_t t, B4, bool, Out* r) {
    add_geometry(c, h, kEnd, kConnector, t, BOX, r);
}
void call_000_InsertConnector(Call& c, void* h, int32_t i, int32_t t, B4, Out* r) {
    add_geometry(c, h, at(i), kConnector, t, BOX, r);
}
void call_001_InsertConnector(Call& c, void* h, int32_t i, int32_t t, B4, bool, Out* r) {
    add_geometry(c, h, at(i), kConnector, t, BOX, r);
}
// The box is put into a variable because clone takes its address, which a temporary does not have.
void call_000_AddClone(Call& c, void* h, VA s, B4, Out* r) {
    Box box = BOX;
    clone(c, h, kEnd, s, &box, false, r);
}
// Only x and y are filled; the zero width and height are not read, because moved is true and clone
// takes the size from the copy.
void call_001_AddClone(Call& c, void* h, VA s, float x, float y, Out* r) {
    Box box{x, y};
    clone(c, h, kEnd, s, &box, true, r);
}
// With a null box the clone stays where its source was, size included.
void call_002_AddClone(Call& c, void* h, VA s, Out* r) { clone(c, h, kEnd, s, nullptr, false, r); }
void call_000_InsertClone(Call& c, void* h, int32_t i, VA s, B4, Out* r) {
    Box box = BOX;
    clone(c, h, at(i), s, &box, false, r);
}
void call_001_InsertClone(Call& c, void* h, int32_t i, VA s, float x, float y, Out* r) {
    Box box{x, y};
    clone(c, h, at(i), s, &box, true, r);
}
void call_002_InsertClone(Call& c, void* h, int32_t i, VA s, Out* r) { clone(c, h, at(i), s, nullptr, false, r); }
void call_000_AddSmartArt(Call& c, void* h, B4, int32_t l, Out* r) {
    add_typed(c, h, kEnd, kSmartArt, prop::Layout, l, BOX, r);
}
void call_000_AddSummaryZoomFrame(Call& c, void* h, B4, Out* r) { add_summary(c, h, kEnd, BOX, r); }
void call_000_InsertSummaryZoomFrame(Call& c, void* h, int32_t i, B4, Out* r) { add_summary(c, h, at(i), BOX, r); }
void call_000_InsertVideoFrame(Call& c, void* h, int32_t i, B4, SA f, Out* r) {
    add_naming(c, h, at(i), kVideo, BOX, prop::LinkPathLong, f, r);
}
// No medium and no path are stored, so this is a plain audio frame with nothing set but its frame,
// identifiers and default name.
void call_000_AddAudioFrameCD(Call& c, void* h, B4, Out* r) { add(c, h, kEnd, kAudio, BOX, r); }
void call_000_InsertAudioFrameCD(Call& c, void* h, int32_t i, B4, Out* r) { add(c, h, at(i), kAudio, BOX, r); }
void call_000_AddAudioFrameLinked(Call& c, void* h, B4, SA f, Out* r) {
    add_naming(c, h, kEnd, kAudio, BOX, prop::LinkPathLong, f, r);
}
void call_000_InsertAudioFrameLinked(Call& c, void* h, int32_t i, B4, SA f, Out* r) {
    add_naming(c, h, at(i), kAudio, BOX, prop::LinkPathLong, f, r);
}
int32_t call_000_IndexOf(Call& c, void* h, VA s) { return index_of(c, h, s); }
// Added as a rectangle through the same path as an auto shape, so its default name begins with
// AutoShape.
void call_000_AddMathShape(Call& c, void* h, B4, Out* r) {
    add_geometry(c, h, kEnd, kAutoShape, en::ShapeType::Rectangle, BOX, r);
}
void call_000_InsertGroupShape(Call& c, void* h, int32_t i, Out* r) { add_group(c, h, at(i), nullptr, r); }
void call_000_AddPictureFrame(Call& c, void* h, int32_t t, B4, VA p, Out* r) {
    add_picture(c, h, kEnd, t, BOX, p, r);
}
void call_000_InsertPictureFrame(Call& c, void* h, int32_t i, int32_t t, B4, VA p, Out* r) {
    add_picture(c, h, at(i), t, BOX, p, r);
}
// Takes a position but no size: width and height come from the sums of the two arrays.
void call_000_AddTable(Call& c, void* h, float x, float y, VA cw, VA rh, Out* r) {
    add_table(c, h, kEnd, x, y, cw, rh, r);
}
void call_000_InsertTable(Call& c, void* h, int32_t i, float x, float y, VA cw, VA rh, Out* r) {
    add_table(c, h, at(i), x, y, cw, rh, r);
}
void call_000_RemoveAt(Call& c, void* h, int32_t i) { remove_at(c, h, i); }
void call_000_Remove(Call& c, void* h, VA s) { remove(c, h, s); }
void call_000_Clear(Call& c, void* h) { clear(c, h); }
void get_ParentGroup(Call& c, void* h, Out* r) { parent_group(c, h, r); }
VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::ShapeCollection
namespace velmora::standin::delegates::Velmora::Dudeze::IShapeCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IShapeCollection

namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide {
// Bound on the base class, so slides, layouts and masters all get their list through this one
// function.
void get_Shapes(Call& c, void* h, Out* r) { slide_shapes(c, h, r); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::BaseSlide
