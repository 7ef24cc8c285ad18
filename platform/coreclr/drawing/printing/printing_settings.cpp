// Shims of System.Drawing.Printing.PrinterSettings and PageSettings over
// the stand-in's one printer, and the settings model of printing.h.
#include <cmath>
#include <initializer_list>

#include "drawing/paint/drawing_paint.h"
#include "drawing/printing/printing.h"

using namespace velmora::standin;
using namespace velmora::standin::printing;
using velmora::standin::drawing::RectangleFRec;
using velmora::standin::drawing::RectangleRec;
using velmora::standin::drawing::record_at;

namespace velmora::standin::printing {

namespace {

// One row of the paper table. Width and height are hundredths of an inch with the sheet upright,
// so Letter's 850 by 1100 is 8.5 by 11 inches. Rows must stay upright, because page_bounds swaps
// the sides itself for a landscape page and a row entered sideways would be turned twice.
struct Paper {
    int32_t kind;  // PaperKind
    const char16_t* name;
    int32_t width, height;
};
// What the printer takes; the first is its default.
constexpr Paper kPapers[] = {
    {1, u"Letter", 850, 1100}, {2, u"Legal", 850, 1400}, {11, u"Executive", 725, 1050},
    {3, u"A4", 827, 1169},     {12, u"A3", 1169, 1654},  {14, u"A5", 583, 827},
};

struct Source {
    int32_t kind;  // PaperSourceKind
    const char16_t* name;
};
// Row order matters: new_page_settings takes the first row as a new page's source, and
// paper_sources lists the rows in this order.
constexpr Source kSources[] = {{7, u"Automatically Select"}, {1, u"Tray 1"}, {6, u"Manual Feed"}};

struct Resolution {
    int32_t kind;  // PrinterResolutionKind
    int32_t x, y;
};
// The negative kinds are the named qualities of PrinterResolutionKind, from High (-4) down to
// Draft (-1). The first row is what a new page gets, so the default is 600 by 600.
constexpr Resolution kResolutions[] = {{-4, 600, 600}, {-3, 300, 300}, {-2, 150, 150}, {-1, 75, 75}};

// Returns the concrete GenObject rather than an ObjectPtr, since the callers still have to call
// set or add_item on it before handing it on.
std::shared_ptr<gs::GenObject> make(const char* type) { return std::make_shared<gs::GenObject>(type); }

ObjectPtr paper_size(const Paper& paper) { return new_paper_size(paper.kind, paper.name, paper.width, paper.height); }
ObjectPtr paper_source(const Source& source) { return new_paper_source(source.kind, source.name); }

// The numbers are widened to int64_t on the way in because int_of looks for exactly that
// alternative of the value and reads anything else as 0.
ObjectPtr resolution(const Resolution& r) {
    auto object = make(kResolutionType);
    object->set("Kind", int64_t{r.kind});
    object->set("X", int64_t{r.x});
    object->set("Y", int64_t{r.y});
    return object;
}

// The sides come in the order left, right, top, bottom, not clockwise. A call with four equal
// values hides a mix-up, so check the order when passing different ones.
ObjectPtr margins(int64_t left, int64_t right, int64_t top, int64_t bottom) {
    auto object = make(kMarginsType);
    object->set("Left", left);
    object->set("Right", right);
    object->set("Top", top);
    object->set("Bottom", bottom);
    return object;
}

// Builds a new collection on each call, with one item per table row in table order, so a caller
// who changes the result leaves the tables alone. The item function is paper_size, paper_source or
// resolution. N is deduced from the array, so adding a row to a table needs no change here.
template <typename T, std::size_t N, typename F>
void* collection(const char* type, const T (&rows)[N], F item) {
    auto object = make(type);
    for (const T& row : rows) object->add_item(item(row));
    return make_handle(object);
}

// The shims below reach their properties through this. The shared pointer it returns keeps the
// object alive for the whole expression, as in held(h)->set(...).
std::shared_ptr<gs::GenObject> held(void* handle) { return gs::self(handle); }

}  // namespace

// A property that holds something other than an object gives null instead of throwing. What comes
// back is the stored pointer, not a clone, so changes made through it show in the owner.
ObjectPtr object_of(const gs::GenObject& object, const char* property) {
    gs::Value value = object.get(property);
    auto* held = std::get_if<ObjectPtr>(&value);
    return held ? *held : nullptr;
}

// Accepts only an int64_t; a bool, a string or an object under that name reads as 0. Callers
// narrow the result to the width that their .NET property has.
int64_t int_of(const gs::GenObject& object, const char* property) {
    gs::Value value = object.get(property);
    auto* v = std::get_if<int64_t>(&value);
    return v ? *v : 0;
}

// Anything but a stored true reads as false, a number included.
bool bool_of(const gs::GenObject& object, const char* property) {
    gs::Value value = object.get(property);
    auto* v = std::get_if<bool>(&value);
    return v && *v;
}

// Fetches a nested settings object that the caller cannot do without. A null property and an
// object that is no GenObject both end in the null reference exception, so callers use the result
// without a check of their own.
std::shared_ptr<gs::GenObject> part_of(const gs::GenObject& object, const char* property) {
    auto part = std::dynamic_pointer_cast<gs::GenObject>(object_of(object, property));
    if (!part) throw_null_reference();
    return part;
}

// The name set here has to equal kPrinterName: printer_is_valid compares the two, and the shims
// that go through device throw when they differ. Each call makes an independent object, so two
// settings never share state by way of this function.
std::shared_ptr<gs::GenObject> new_printer_settings() {
    auto printer = make(kPrinterSettingsType);
    printer->set("PrinterName", std::u16string(utf8_to_utf16(kPrinterName)));
    printer->set("PrintFileName", std::u16string());
    printer->set("Copies", int64_t{1});
    printer->set("Collate", false);
    printer->set("Duplex", int64_t{-1});  // Duplex.Default
    printer->set("FromPage", int64_t{0});
    printer->set("ToPage", int64_t{0});
    printer->set("MinimumPage", int64_t{0});
    // The page limits are stored and handed back. The FromPage and ToPage setters refuse negative
    // numbers but do not compare them with these limits.
    printer->set("MaximumPage", int64_t{9999});
    printer->set("PrintRange", int64_t{0});  // PrintRange.AllPages
    printer->set("PrintToFile", false);
    return printer;
}

// A page given a printer keeps that same object, so a later change of the printer's name is seen
// through the page too; with null it gets settings of its own. Paper, source and resolution come
// from the first row of their tables, built anew for each page so that pages do not share them.
std::shared_ptr<gs::GenObject> new_page_settings(const ObjectPtr& printer) {
    auto page = make(kPageSettingsType);
    page->set("PrinterSettings", printer ? printer : ObjectPtr(new_printer_settings()));
    page->set("Color", true);
    page->set("Landscape", false);
    // Hundredths of an inch again: 100 is a margin of one inch on each side.
    page->set("Margins", margins(100, 100, 100, 100));
    page->set("PaperSize", paper_size(kPapers[0]));
    page->set("PaperSource", paper_source(kSources[0]));
    page->set("PrinterResolution", resolution(kResolutions[0]));
    return page;
}

// The copy constructor carries the properties over, then Margins alone is replaced by a clone, so
// moving a margin of the copy leaves the first page as it was. The printer settings, paper, source
// and resolution are not cloned here. A page whose Margins is null stays that way in the copy.
ObjectPtr clone_page_settings(const gs::GenObject& page) {
    auto copy = std::make_shared<gs::GenObject>(page);
    if (ObjectPtr m = object_of(*copy, "Margins")) copy->set("Margins", m->clone());
    return copy;
}

std::u16string printer_name(const gs::GenObject& printer) {
    gs::Value value = printer.get("PrinterName");
    auto* text = std::get_if<std::u16string>(&value);
    return text ? *text : std::u16string();
}

// An exact comparison of UTF-16 text, so a name that differs from the printer's only in case
// counts as invalid. It answers without throwing; check_printer is the form that throws.
bool printer_is_valid(const gs::GenObject& printer) { return printer_name(printer) == utf8_to_utf16(kPrinterName); }

// The message quotes the name held by the settings, not the printer's real one, so that the caller
// sees which name failed.
void check_printer(const gs::GenObject& printer) {
    if (!printer_is_valid(printer))
        throw DotNetException{"System.Drawing.Printing.InvalidPrinterException",
                              "Settings to access printer '" + utf16_to_utf8(printer_name(printer)) +
                                  "' are not valid."};
}

// The paper size is stored upright, and Landscape turns it here: Letter gives 0, 0, 850, 1100, or
// 0, 0, 1100, 850 when landscape. margin_bounds and printable_area build on this, so they receive
// a sheet that is already turned and must not swap it again.
RectangleRec page_bounds(const gs::GenObject& page) {
    auto size = part_of(page, "PaperSize");
    auto width = static_cast<int32_t>(int_of(*size, "Width")), height = static_cast<int32_t>(int_of(*size, "Height"));
    if (bool_of(page, "Landscape")) std::swap(width, height);
    return {0, 0, width, height};
}

// A Letter page with the default margins gives 100, 100, 650, 900, since 850 - 100 - 100 is 650
// and 1100 - 100 - 100 is 900. The margins themselves do not turn with the sheet. Margins wider
// than the paper give a negative size, which is not clamped.
RectangleRec margin_bounds(const gs::GenObject& page) {
    RectangleRec bounds = page_bounds(page);
    auto m = part_of(page, "Margins");
    auto left = static_cast<int32_t>(int_of(*m, "Left")), right = static_cast<int32_t>(int_of(*m, "Right"));
    auto top = static_cast<int32_t>(int_of(*m, "Top")), bottom = static_cast<int32_t>(int_of(*m, "Bottom"));
    using drawing::wrap_sub;
    // The margins may be any int32_t, and a plain int subtraction that overflows is undefined in
    // C++, hence wrap_sub for each step.
    return {left, top, wrap_sub(wrap_sub(bounds.width, left), right), wrap_sub(wrap_sub(bounds.height, top), bottom)};
}

}  // namespace velmora::standin::printing

namespace {

// ---------------------------------------------------------------- PrinterSettings

const gs::TypeInfo kPrinterSettings{kPrinterSettingsType, nullptr};

// What only the printer itself can answer: InvalidPrinterException when the
// settings name no installed printer.
std::shared_ptr<gs::GenObject> device(void* handle) {
    auto printer = held(handle);
    check_printer(*printer);
    return printer;
}

// Takes int64_t so that the int16_t copies and the int32_t page numbers both widen without loss.
// It returns the value so that it can sit inside the call to set: a negative one throws before the
// property changes. Zero passes.
int64_t at_least_zero(int64_t value) {
    if (value < 0)
        throw DotNetException{"System.ArgumentException", "'" + std::to_string(value) +
                                                              "' is not a valid value for 'value'. 'value' must be "
                                                              "greater than or equal to 0. (Parameter 'value')"};
    return value;
}

// Used in the same way as at_least_zero, for enums whose values have gaps and so cannot be checked
// as a range. The name is the enum type's, for the message.
int32_t member_of(int32_t value, std::initializer_list<int32_t> members, const char* name) {
    for (int32_t m : members)
        if (m == value) return value;
    // Reached only when no member matched. This call must not return, since no value follows it.
    drawing::throw_invalid_enum("value", value, name);
}

void* new_printer(Call&) { return make_handle(new_printer_settings()); }
// The four CreateMeasurementGraphics overloads meet here, and the page and the origin flag that
// some of them take are not looked at. Each call gives a Graphics on a new 1 by 1 page image, so
// two callers never draw on the same one. The printer is checked first and nothing is allocated
// for an invalid name.
void* measurement_graphics(void* handle) {
    device(handle);
    return make_handle(graphics_on(new_page_image(1, 1)));
}
void* measure(Call&, void* h) { return measurement_graphics(h); }
void* measure_origin(Call&, void* h, bool) { return measurement_graphics(h); }
void* measure_page(Call&, void* h, void*) { return measurement_graphics(h); }
void* measure_page_origin(Call&, void* h, void*, bool) { return measurement_graphics(h); }
// The stand-in printer prints no image directly.
uint8_t direct_image(Call&, void* h, void*) { return (device(h), 0); }
uint8_t direct_format(Call&, void* h, void*) { return (device(h), 0); }
PyObject* clone_printer(Call& call, void* h) { return gs::clone_object(call, h); }

// The comma form runs device first and drops its result, so an invalid printer throws before the
// constant is returned. The other fixed answers about the printer below are written in the same
// way.
uint8_t can_duplex(Call&, void* h) { return (device(h), 1); }
uint8_t get_collate(Call&, void* h) { return bool_of(*held(h), "Collate"); }
void set_collate(Call&, void* h, bool v) { held(h)->set("Collate", v); }
int16_t get_copies(Call&, void* h) { return static_cast<int16_t>(int_of(*held(h), "Copies")); }
// Only negative counts are refused. A count above the 999 that maximum_copies reports is stored as
// given.
void set_copies(Call&, void* h, int16_t v) { held(h)->set("Copies", at_least_zero(v)); }
// Each read makes a new page tied to this same settings object, so changes to the returned page do
// not show in the next read. The printer's name is not checked here.
void* default_page(Call&, void* h) { return make_handle(new_page_settings(deref(h))); }
int32_t get_duplex(Call&, void* h) { return static_cast<int32_t>(int_of(*held(h), "Duplex")); }
// -1 is Default, 1 Simplex, 2 Vertical and 3 Horizontal. 0 lies between them but is no member, so
// it is refused.
void set_duplex(Call&, void* h, int32_t v) { held(h)->set("Duplex", int64_t{member_of(v, {-1, 1, 2, 3}, "Duplex")}); }
int32_t get_from_page(Call&, void* h) { return static_cast<int32_t>(int_of(*held(h), "FromPage")); }
void set_from_page(Call&, void* h, int32_t v) { held(h)->set("FromPage", at_least_zero(v)); }
// With a single printer, being the default and being valid are the same question. Neither this nor
// is_valid throws for an unknown name, so a caller can ask before using the shims that do.
uint8_t is_default(Call&, void* h) { return printer_is_valid(*held(h)); }
uint8_t is_plotter(Call&, void* h) { return (device(h), 0); }
uint8_t is_valid(Call&, void* h) { return printer_is_valid(*held(h)); }
int32_t landscape_angle(Call&, void* h) { return (device(h), 90); }
int32_t maximum_copies(Call&, void* h) { return (device(h), 999); }
int32_t get_maximum_page(Call&, void* h) { return static_cast<int32_t>(int_of(*held(h), "MaximumPage")); }
void set_maximum_page(Call&, void* h, int32_t v) { held(h)->set("MaximumPage", at_least_zero(v)); }
int32_t get_minimum_page(Call&, void* h) { return static_cast<int32_t>(int_of(*held(h), "MinimumPage")); }
void set_minimum_page(Call&, void* h, int32_t v) { held(h)->set("MinimumPage", at_least_zero(v)); }
void* paper_sizes(Call&, void* h) {
    device(h);
    return collection("System.Drawing.Printing.PrinterSettings+PaperSizeCollection", kPapers, paper_size);
}
void* paper_sources(Call&, void* h) {
    device(h);
    return collection("System.Drawing.Printing.PrinterSettings+PaperSourceCollection", kSources, paper_source);
}
PyObject* get_file_name(Call& call, void* h) { return gs::get_str(call, h, "PrintFileName"); }
void set_file_name(Call&, void* h, const gs::StringArg* v) { gs::set_str(h, "PrintFileName", v); }
PyObject* get_printer_name(Call& call, void* h) { return gs::get_str(call, h, "PrinterName"); }
// A null name chooses the default printer, as .NET does.
void set_printer_name(Call&, void* h, const gs::StringArg* v) {
    // Null can arrive as a null pointer or as a string of negative length, and both mean the
    // default printer. Any other name is stored without a test; an unknown one shows up later,
    // when printer_is_valid or device compares it.
    if (!v || v->length < 0)
        held(h)->set("PrinterName", utf8_to_utf16(kPrinterName));
    else
        gs::set_str(h, "PrinterName", v);
}
void* resolutions(Call&, void* h) {
    device(h);
    return collection("System.Drawing.Printing.PrinterSettings+PrinterResolutionCollection", kResolutions, resolution);
}
int32_t get_print_range(Call&, void* h) { return static_cast<int32_t>(int_of(*held(h), "PrintRange")); }
void set_print_range(Call&, void* h, int32_t v) {
    // The members are AllPages, Selection, SomePages and CurrentPage. The last sits far from the
    // others, so a range check would let undefined values through.
    held(h)->set("PrintRange", int64_t{member_of(v, {0, 1, 2, 4194304}, "PrintRange")});
}
uint8_t get_to_file(Call&, void* h) { return bool_of(*held(h), "PrintToFile"); }
void set_to_file(Call&, void* h, bool v) { held(h)->set("PrintToFile", v); }
uint8_t supports_color(Call&, void* h) { return (device(h), 1); }
int32_t get_to_page(Call&, void* h) { return static_cast<int32_t>(int_of(*held(h), "ToPage")); }
void set_to_page(Call&, void* h, int32_t v) { held(h)->set("ToPage", at_least_zero(v)); }
void* installed_printers(Call&) {
    // The list holds the very text that printer_is_valid compares with, so a name read from it and
    // set as PrinterName is valid.
    auto names = std::make_shared<gs::GenObject>("System.Drawing.Printing.PrinterSettings+StringCollection");
    names->add_item(utf8_to_utf16(kPrinterName));
    return make_handle(names);
}
uint8_t is_printer_settings(Call&, void* h) { return gs::assignable(h, kPrinterSettings); }

// ---------------------------------------------------------------- PageSettings

const gs::TypeInfo kPageSettings{kPageSettingsType, nullptr};

void* new_page(Call&) { return make_handle(new_page_settings(nullptr)); }
// A null printer is allowed and gives the same page as the constructor without arguments.
void* new_page_for(Call&, void* printer) { return make_handle(new_page_settings(printer ? deref(printer) : nullptr)); }
// Goes through clone_page_settings instead of gs::clone_object, which clone_printer uses, because
// a page's margins need a copy of their own.
PyObject* clone_page(Call& call, void* h) { return gs::write_object(call, clone_page_settings(*held(h))); }
void bounds(Call&, void* h, RectangleRec* out) { record_at(out) = page_bounds(*held(h)); }
uint8_t get_color(Call&, void* h) { return bool_of(*held(h), "Color"); }
void set_color(Call&, void* h, bool v) { held(h)->set("Color", v); }
uint8_t get_landscape(Call&, void* h) { return bool_of(*held(h), "Landscape"); }
void set_landscape(Call&, void* h, bool v) { held(h)->set("Landscape", v); }

// These names are arrays with static storage because a string literal cannot be a template
// argument. Each alias below pairs a property name with the type name of the object it holds, and
// HandleProperty supplies the get and set that the page_settings table binds.
constexpr char kMargins[] = "Margins", kPaperSize[] = "PaperSize", kPaperSource[] = "PaperSource",
               kResolution[] = "PrinterResolution", kPrinter[] = "PrinterSettings";
using MarginsProperty = HandleProperty<kMargins, kMarginsType>;
using PaperSizeProperty = HandleProperty<kPaperSize, kPaperSizeType>;
using PaperSourceProperty = HandleProperty<kPaperSource, kPaperSourceType>;
using ResolutionProperty = HandleProperty<kResolution, kResolutionType>;
using PrinterProperty = HandleProperty<kPrinter, kPrinterSettingsType>;

// The handle is still resolved, though the answer is the same constant for any page. Landscape
// does not swap the two values here, whereas printable_area does.
float hard_margin_x(Call&, void* h) { return (held(h), kHardMarginX); }
float hard_margin_y(Call&, void* h) { return (held(h), kHardMarginY); }
// The sheet less the hard margins.
void printable_area(Call&, void* h, RectangleFRec* out) {
    // The sheet comes back already turned for landscape, so the margins have to be exchanged to
    // match below.
    RectangleRec sheet = page_bounds(*held(h));
    bool turned = bool_of(*held(h), "Landscape");
    // On a turned sheet the paper's vertical margin lies along x. A landscape Letter page
    // therefore has a width of 1100 - 2 * kHardMarginY, with the margin taken off both ends.
    double mx = turned ? kHardMarginY : kHardMarginX, my = turned ? kHardMarginX : kHardMarginY;
    record_at(out) = {mx, my, sheet.width - 2 * mx, sheet.height - 2 * my};
}
uint8_t is_page_settings(Call&, void* h) { return gs::assignable(h, kPageSettings); }

}  // namespace

// Binds delegate names to the functions above. The number in a name tells overloads apart, as in
// the four CreateMeasurementGraphics entries, so each must stay paired with the function that has
// that overload's parameters.
VELMORA_SHIM_CLASS(printer_settings, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PrinterS_5C215277",
    VELMORA_SHIM("ctor_000_PrinterSettings", new_printer),
    VELMORA_SHIM("call_000_CreateMeasurementGraphics", measure),
    VELMORA_SHIM("call_001_CreateMeasurementGraphics", measure_origin),
    VELMORA_SHIM("call_002_CreateMeasurementGraphics", measure_page),
    VELMORA_SHIM("call_003_CreateMeasurementGraphics", measure_page_origin),
    VELMORA_SHIM("call_000_IsDirectPrintingSupported", direct_image),
    VELMORA_SHIM("call_001_IsDirectPrintingSupported", direct_format),
    VELMORA_SHIM("call_000_Clone", clone_printer),
    VELMORA_SHIM("get_CanDuplex", can_duplex),
    VELMORA_SHIM("get_Collate", get_collate),
    VELMORA_SHIM("set_Collate", set_collate),
    VELMORA_SHIM("get_Copies", get_copies),
    VELMORA_SHIM("set_Copies", set_copies),
    VELMORA_SHIM("get_DefaultPageSettings", default_page),
    VELMORA_SHIM("get_Duplex", get_duplex),
    VELMORA_SHIM("set_Duplex", set_duplex),
    VELMORA_SHIM("get_FromPage", get_from_page),
    VELMORA_SHIM("set_FromPage", set_from_page),
    VELMORA_SHIM("get_IsDefaultPrinter", is_default),
    VELMORA_SHIM("get_IsPlotter", is_plotter),
    VELMORA_SHIM("get_IsValid", is_valid),
    VELMORA_SHIM("get_LandscapeAngle", landscape_angle),
    VELMORA_SHIM("get_MaximumCopies", maximum_copies),
    VELMORA_SHIM("get_MaximumPage", get_maximum_page),
    VELMORA_SHIM("set_MaximumPage", set_maximum_page),
    VELMORA_SHIM("get_MinimumPage", get_minimum_page),
    VELMORA_SHIM("set_MinimumPage", set_minimum_page),
    VELMORA_SHIM("get_PaperSizes", paper_sizes),
    VELMORA_SHIM("get_PaperSources", paper_sources),
    VELMORA_SHIM("get_PrintFileName", get_file_name),
    VELMORA_SHIM("set_PrintFileName", set_file_name),
    VELMORA_SHIM("get_PrinterName", get_printer_name),
    VELMORA_SHIM("set_PrinterName", set_printer_name),
    VELMORA_SHIM("get_PrinterResolutions", resolutions),
    VELMORA_SHIM("get_PrintRange", get_print_range),
    VELMORA_SHIM("set_PrintRange", set_print_range),
    VELMORA_SHIM("get_PrintToFile", get_to_file),
    VELMORA_SHIM("set_PrintToFile", set_to_file),
    VELMORA_SHIM("get_SupportsColor", supports_color),
    VELMORA_SHIM("get_ToPage", get_to_page),
    VELMORA_SHIM("set_ToPage", set_to_page),
    VELMORA_SHIM("getsa_InstalledPrinters", installed_printers),
    VELMORA_SHIM("btp_IsAssignableTo", is_printer_settings))

VELMORA_SHIM_CLASS(page_settings, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PageSett_A9316D9D",
    VELMORA_SHIM("ctor_000_PageSettings", new_page),
    VELMORA_SHIM("ctor_001_PageSettings", new_page_for),
    VELMORA_SHIM("call_000_Clone", clone_page),
    VELMORA_SHIM("get_Bounds", bounds),
    VELMORA_SHIM("get_Color", get_color),
    VELMORA_SHIM("set_Color", set_color),
    VELMORA_SHIM("get_Landscape", get_landscape),
    VELMORA_SHIM("set_Landscape", set_landscape),
    VELMORA_SHIM("get_Margins", MarginsProperty::get),
    VELMORA_SHIM("set_Margins", MarginsProperty::set),
    VELMORA_SHIM("get_PaperSize", PaperSizeProperty::get),
    VELMORA_SHIM("set_PaperSize", PaperSizeProperty::set),
    VELMORA_SHIM("get_PaperSource", PaperSourceProperty::get),
    VELMORA_SHIM("set_PaperSource", PaperSourceProperty::set),
    VELMORA_SHIM("get_PrinterResolution", ResolutionProperty::get),
    VELMORA_SHIM("set_PrinterResolution", ResolutionProperty::set),
    VELMORA_SHIM("get_PrinterSettings", PrinterProperty::get),
    VELMORA_SHIM("set_PrinterSettings", PrinterProperty::set),
    VELMORA_SHIM("get_HardMarginX", hard_margin_x),
    VELMORA_SHIM("get_HardMarginY", hard_margin_y),
    VELMORA_SHIM("get_PrintableArea", printable_area),
    VELMORA_SHIM("btp_IsAssignableTo", is_page_settings))
