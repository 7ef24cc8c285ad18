// Shims of System.Drawing.Printing.PaperSize, PaperSource and
// PrinterResolution: kinds derived from the raw kind, and a printer's paper
// sizes fixed unless they are custom, as .NET keeps them.
#include "drawing/paint/drawing_paint.h"
#include "drawing/printing/printing.h"

using namespace velmora::standin;
using namespace velmora::standin::printing;

namespace velmora::standin::printing {

// Leaves kDefaultMade unset, so a size made here with a kind from 1 to 116 refuses changes in
// changing().
std::shared_ptr<gs::GenObject> new_paper_size(int32_t raw_kind, std::u16string name, int32_t width, int32_t height) {
    auto size = std::make_shared<gs::GenObject>(kPaperSizeType);
    size->set("RawKind", int64_t{raw_kind});
    size->set("PaperName", std::move(name));
    size->set("Width", int64_t{width});
    size->set("Height", int64_t{height});
    return size;
}

std::shared_ptr<gs::GenObject> new_paper_source(int32_t raw_kind, std::u16string name) {
    auto source = std::make_shared<gs::GenObject>(kPaperSourceType);
    source->set("RawKind", int64_t{raw_kind});
    source->set("SourceName", std::move(name));
    return source;
}

}  // namespace velmora::standin::printing

namespace {

// Bounds of the raw kinds that paper_kind passes through unchanged.
constexpr int32_t kCustomPaper = 0, kLastPaperKind = 116;  // PaperKind.Custom, the last PaperKind
constexpr int32_t kCustomSource = 257, kFirstUserSource = 256;  // PaperSourceKind.Custom, DMBIN_USER
// A mark kept as an ordinary property on the size object. Only new_size sets it, and changing()
// reads it.
constexpr const char* kDefaultMade = "CreatedByDefaultConstructor";

const gs::TypeInfo kPaperSize{kPaperSizeType, nullptr};
const gs::TypeInfo kPaperSource{kPaperSourceType, nullptr};
const gs::TypeInfo kResolution{kResolutionType, nullptr};

std::shared_ptr<gs::GenObject> held(void* handle) { return gs::self(handle); }
// Narrows the stored int64_t; the setters in this file store int32_t values, which fit.
int32_t int32_of(void* handle, const char* property) { return static_cast<int32_t>(int_of(*held(handle), property)); }

// ---------------------------------------------------------------- PaperSize

int32_t paper_kind(const gs::GenObject& size) {
    // Kind is derived on each read and not stored: raw 9 gives 9 and 116 gives 116, while 117 and
    // -1 both give 0, custom. A size with a raw kind out of range therefore counts as custom and
    // can be changed.
    auto raw = int_of(size, "RawKind");
    return raw >= 0 && raw <= kLastPaperKind ? static_cast<int32_t>(raw) : kCustomPaper;
}

// Only a custom size, or one made by the default constructor, changes.
std::shared_ptr<gs::GenObject> changing(void* handle) {
    auto size = held(handle);
    // A size from the named constructor whose RawKind is then set to 9 is refused here; one from
    // the default constructor with the same RawKind still changes, because of its mark. The test
    // runs before the setter stores anything, so a refused change leaves the size as it was.
    if (paper_kind(*size) != kCustomPaper && !bool_of(*size, kDefaultMade))
        throw DotNetException{"System.ArgumentException",
                              "PaperSize cannot be changed unless the Kind property is set to Custom. (Parameter "
                              "'value')"};
    return size;
}

void* new_size(Call&) {
    auto size = new_paper_size(kCustomPaper, u"", 0, 0);
    size->set(kDefaultMade, true);
    return make_handle(size);
}
void* new_named_size(Call&, const gs::StringArg* name, int32_t width, int32_t height) {
    auto size = new_paper_size(kCustomPaper, gs::text_of(name), width, height);
    // A null name, or one with a negative length, is stored as an empty Value, which keeps it
    // apart from a name that is an empty string.
    if (!name || name->length < 0) size->set("PaperName", gs::Value());
    return make_handle(size);
}
int32_t get_height(Call&, void* h) { return int32_of(h, "Height"); }
void set_height(Call&, void* h, int32_t v) { changing(h)->set("Height", int64_t{v}); }
int32_t get_kind(Call&, void* h) { return paper_kind(*held(h)); }
PyObject* get_paper_name(Call& call, void* h) { return gs::get_str(call, h, "PaperName"); }
void set_paper_name(Call&, void* h, const gs::StringArg* v) {
    // Called only for its check, and it must come first: set_str would store the name whatever the
    // kind.
    changing(h);
    gs::set_str(h, "PaperName", v);
}
int32_t get_raw_kind(Call&, void* h) { return int32_of(h, "RawKind"); }
// Does not go through changing(), so RawKind can be set on any size. Setting it to 0 makes a fixed
// size custom, and its width, height and name can then be changed.
void set_raw_kind(Call&, void* h, int32_t v) { held(h)->set("RawKind", int64_t{v}); }
int32_t get_width(Call&, void* h) { return int32_of(h, "Width"); }
void set_width(Call&, void* h, int32_t v) { changing(h)->set("Width", int64_t{v}); }
uint8_t is_paper_size(Call&, void* h) { return gs::assignable(h, kPaperSize); }

// ---------------------------------------------------------------- PaperSource

void* new_source(Call&) { return make_handle(new_paper_source(kCustomSource, u"")); }
// Raw kinds from 256 up are all reported as custom: 256 and 300 both give 257, while 7 stays 7.
// RawKind itself still returns the number that was set.
int32_t get_source_kind(Call&, void* h) {
    int32_t raw = int32_of(h, "RawKind");
    return raw >= kFirstUserSource ? kCustomSource : raw;
}
PyObject* get_source_name(Call& call, void* h) { return gs::get_str(call, h, "SourceName"); }
void set_source_name(Call&, void* h, const gs::StringArg* v) { gs::set_str(h, "SourceName", v); }
uint8_t is_paper_source(Call&, void* h) { return gs::assignable(h, kPaperSource); }

// ---------------------------------------------------------------- PrinterResolution

void* new_resolution(Call&) {
    // X and Y are not set here; until they are, their getters return what int_of gives for a
    // property never set.
    auto resolution = std::make_shared<gs::GenObject>(kResolutionType);
    resolution->set("Kind", int64_t{0});  // PrinterResolutionKind.Custom
    return make_handle(resolution);
}
int32_t get_resolution_kind(Call&, void* h) { return int32_of(h, "Kind"); }
void set_resolution_kind(Call&, void* h, int32_t v) {
    // The kinds run from -4 (High) to 0 (Custom), so -5 and 1 are refused. The check comes before
    // the store, and a refused value leaves Kind as it was.
    if (v < -4 || v > 0) drawing::throw_invalid_enum("value", v, "PrinterResolutionKind");
    held(h)->set("Kind", int64_t{v});
}
int32_t get_x(Call&, void* h) { return int32_of(h, "X"); }
// Takes any value and leaves Kind alone: setting X or Y does not turn a resolution into a custom
// one.
void set_x(Call&, void* h, int32_t v) { held(h)->set("X", int64_t{v}); }
int32_t get_y(Call&, void* h) { return int32_of(h, "Y"); }
void set_y(Call&, void* h, int32_t v) { held(h)->set("Y", int64_t{v}); }
uint8_t is_resolution(Call&, void* h) { return gs::assignable(h, kResolution); }

}  // namespace

// Kind has a getter only, since it follows from RawKind. The RawKind functions are registered for
// PaperSource too, as both types keep the number under the same property name.
VELMORA_SHIM_CLASS(paper_size, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PaperSiz_64F1E5C1",
    VELMORA_SHIM("ctor_000_PaperSize", new_size),
    VELMORA_SHIM("ctor_001_PaperSize", new_named_size),
    VELMORA_SHIM("get_Height", get_height),
    VELMORA_SHIM("set_Height", set_height),
    VELMORA_SHIM("get_Kind", get_kind),
    VELMORA_SHIM("get_PaperName", get_paper_name),
    VELMORA_SHIM("set_PaperName", set_paper_name),
    VELMORA_SHIM("get_RawKind", get_raw_kind),
    VELMORA_SHIM("set_RawKind", set_raw_kind),
    VELMORA_SHIM("get_Width", get_width),
    VELMORA_SHIM("set_Width", set_width),
    VELMORA_SHIM("btp_IsAssignableTo", is_paper_size))

VELMORA_SHIM_CLASS(paper_source, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PaperSou_AC7C9D35",
    VELMORA_SHIM("ctor_000_PaperSource", new_source),
    VELMORA_SHIM("get_Kind", get_source_kind),
    VELMORA_SHIM("get_RawKind", get_raw_kind),
    VELMORA_SHIM("set_RawKind", set_raw_kind),
    VELMORA_SHIM("get_SourceName", get_source_name),
    VELMORA_SHIM("set_SourceName", set_source_name),
    VELMORA_SHIM("btp_IsAssignableTo", is_paper_source))

VELMORA_SHIM_CLASS(printer_resolution, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PrinterR_7758351C",
    VELMORA_SHIM("ctor_000_PrinterResolution", new_resolution),
    VELMORA_SHIM("get_Kind", get_resolution_kind),
    VELMORA_SHIM("set_Kind", set_resolution_kind),
    VELMORA_SHIM("get_X", get_x),
    VELMORA_SHIM("set_X", set_x),
    VELMORA_SHIM("get_Y", get_y),
    VELMORA_SHIM("set_Y", set_y),
    VELMORA_SHIM("btp_IsAssignableTo", is_resolution))
