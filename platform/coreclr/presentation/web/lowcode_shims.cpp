// The low-code operations on a whole presentation: its shapes listed, its
// unused masters and layouts removed, and the conversions, through the
// export writers of `save` and the SVG writer of slides (one file a shown
// slide: "<input's name>_<number>.svg" beside a file converted,
// "slide_<number>.svg" in the working folder for a presentation object).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "drawing/images/image_files.h"
#include "presentation/document/presentation_model.h"
#include "presentation/document/presentation_output.h"
#include "presentation/model/model.h"
#include "presentation/export/export_formats.h"
#include "presentation/export/svg_export.h"
#include "presentation/ooxml/pptx_dispatch.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_ns_export_delegates.h"
#include "gen_ns_lowcode_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace model = velmora::standin::model;

namespace {

namespace gs = velmora::standin::gen;
namespace slides = velmora::standin::slides;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using slides::Gen;
using slides::guarded;

gs::GenObject& presentation_of(void* pres) {
    if (!pres) slides::null_argument("pres");
    return *gs::self(pres);
}

// A shape list's shapes, each group followed by its own, in z-order.
void add_shapes(const gs::GenObject& holder, gs::GenObject& out) {
    Gen shapes = model::get(holder, field::Shapes);
    if (!shapes) return;
    for (const Gen& shape : model::objects(*shapes)) {
        out.add_item(ObjectPtr(shape));
        add_shapes(*shape, out);
    }
}

void shapes(Call& call, void* pres, gs::CollectionOutArg* out) {
    guarded(call, [&] {
        const gs::GenObject& document = presentation_of(pres);
        auto list = std::make_shared<gs::GenObject>("System.Collections.Generic.List`1[Velmora.Dudeze.Shape]");
        if (Gen all = model::get(document, field::Dudeze))
            for (const Gen& slide : model::objects(*all)) add_shapes(*slide, *list);
        out->kind = 0;
        out->value = velmora::standin::make_handle(list);
        out->type_key = list->type_key();
    });
}

// A layout leaves its master's list and the presentation's.
void drop_layout(gs::GenObject& document, gs::GenObject& layouts, const Gen& layout) {
    model::drop(layouts, layout.get());
    if (Gen all = model::get(document, field::LayoutDudeze)) model::drop(*all, layout.get());
}

// Layouts no slide follows are dropped, master by master.
void remove_unused_layouts(Call& call, void* pres) {
    guarded(call, [&] {
        gs::GenObject& document = presentation_of(pres);
        Gen masters = model::get(document, field::Masters);
        if (!masters) return;
        for (const Gen& master : model::objects(*masters)) {
            Gen layouts = model::get(*master, field::LayoutDudeze);
            if (!layouts) continue;
            for (const Gen& layout : model::objects(*layouts))
                if (model::slides_on_layout(document, *layout).empty()) drop_layout(document, *layouts, layout);
        }
    });
}

// Masters no slide follows are dropped with their layouts, but for those
// marked to be preserved.
void remove_unused_masters(Call& call, void* pres) {
    guarded(call, [&] {
        gs::GenObject& document = presentation_of(pres);
        Gen masters = model::get(document, field::Masters);
        if (!masters) return;
        std::vector<Gen> all = model::objects(*masters), unused;
        for (const Gen& master : all) {
            const gs::Value preserve = master->get(prop::Preserve);
            const bool preserved = std::holds_alternative<bool>(preserve) && std::get<bool>(preserve);
            if (!preserved && model::slides_on_master(document, *master).empty()) unused.push_back(master);
        }
        for (const Gen& master : unused) {
            if (Gen layouts = model::get(*master, field::LayoutDudeze))
                for (const Gen& layout : model::objects(*layouts)) drop_layout(document, *layouts, layout);
            model::drop(*masters, master.get());
        }
    });
}

namespace ex = velmora::standin::presentation::exporting;
namespace en = velmora::standin::enums::Velmora::Dudeze::Export;

// The presentation a conversion reads: the object given, or the document of
// the file named (a package or its own format; an encrypted one asks for its password).
std::shared_ptr<gs::GenObject> input_of(void* pres, const gs::StringArg* pres_path, bool by_path) {
    if (!by_path) {
        if (!pres) slides::null_argument("pres");
        return gs::self(pres);
    }
    if (!pres_path || pres_path->length < 0) slides::null_argument("pres_path");
    auto document = velmora::standin::ooxml::read_presentation(
        velmora::standin::drawing::read_file(pres_path, "pres_path"), u"");
    return document;
}

// Every slide of `presentation` written in `format` into the file named, as
// a save in that format writes it: through an export writer, else as a
// package or the stand-in's own document.
void write_all(gs::GenObject& presentation, int64_t format, const gs::StringArg* out_path,
               const gs::VariantArg* options) {
    if (!out_path || out_path->length < 0)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'out_path')"};
    Gen chosen = slides::argument(options);
    const auto save_format = static_cast<int32_t>(format);
    if (ex::Writer write = ex::writer_for(save_format)) {
        velmora::standin::drawing::write_file(out_path,
                                              write(presentation, ex::all_slide_numbers(presentation), chosen.get()));
        return;
    }
    velmora::standin::presentation::check_save_format(save_format);
    velmora::standin::drawing::write_file(out_path,
                                          velmora::standin::ooxml::saved_bytes(presentation, save_format, chosen.get()));
}

// SaveFormat's members by their position in the enumeration.
constexpr std::size_t kPdf = 1;

// The SaveFormat member each file extension names: the formats a save
// writes as themselves (the export writers, the packages and the
// presentation document); the others have no writer.
struct Extension {
    const char* name;
    int64_t format;
};
using Format = struct en::SaveFormat;
constexpr Extension kExtensions[] = {
    {"ppt", Format::Ppt},   {"pdf", Format::Pdf},   {"xps", Format::Xps},   {"pptx", Format::Pptx},
    {"ppsx", Format::Ppsx}, {"tif", Format::Tiff},  {"tiff", Format::Tiff}, {"pptm", Format::Pptm},
    {"ppsm", Format::Ppsm}, {"potx", Format::Potx}, {"potm", Format::Potm}, {"html", Format::Html},
    {"htm", Format::Html},  {"gif", Format::Gif},
};

void to_pdf(Call& call, void* pres, const gs::StringArg* pres_path, bool by_path, const gs::StringArg* out_path,
            const gs::VariantArg* options) {
    guarded(call, [&] {
        write_all(*input_of(pres, pres_path, by_path), en::SaveFormat::Pdf, out_path, options);
    });
}

void write_named(const std::string& path, const std::vector<uint8_t>& data) {
    if (!velmora::standin::drawing::replace_file(path, data.data(), data.size()))
        throw DotNetException{"System.IO.IOException", "Could not write the file '" + path + "'."};
}

// Each shown slide as an SVG file named `stem` + "_<number>.svg".
void write_svgs(const gs::GenObject& presentation, const std::string& stem, const gs::VariantArg* options) {
    Gen chosen = slides::argument(options);
    double width = 0, height = 0;
    model::slide_size(presentation, width, height);
    const std::vector<int32_t> numbers = ex::all_slide_numbers(presentation);
    for (int32_t number : numbers) {
        auto shown = ex::exported_slides(presentation, {number}, nullptr);
        if (shown.empty()) continue;
        write_named(stem + "_" + std::to_string(number) + ".svg",
                    ex::slide_svg(*shown.front(), width, height, chosen.get()));
    }
}

void to_svg(Call& call, void* pres, const gs::StringArg* pres_path, bool by_path, const gs::VariantArg* options) {
    guarded(call, [&] {
        auto presentation = input_of(pres, pres_path, by_path);
        std::string stem = "slide";
        if (by_path) {
            stem = velmora::standin::utf16_to_utf8(gs::text_of(pres_path));
            const std::size_t dot = stem.rfind('.'), slash = stem.rfind('/');
            if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.erase(dot);
        }
        write_svgs(*presentation, stem, options);
    });
}

// The format the output path's extension names.
void auto_by_extension(Call& call, const gs::StringArg* pres_path, const gs::StringArg* out_path) {
    guarded(call, [&] {
        if (!out_path || out_path->length < 0) slides::null_argument("out_path");
        std::string name = velmora::standin::utf16_to_utf8(gs::text_of(out_path));
        std::string extension = name.substr(std::min(name.size(), name.rfind('.') == std::string::npos
                                                                      ? name.size() : name.rfind('.') + 1));
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const Extension* known = std::find_if(std::begin(kExtensions), std::end(kExtensions),
                                              [&](const Extension& e) { return extension == e.name; });
        if (known == std::end(kExtensions))
            throw DotNetException{"System.NotSupportedException",
                                  "Converting to '." + extension + "' files is not supported: no writer is available."};
        write_all(*input_of(nullptr, pres_path, true), known->format, out_path, nullptr);
    });
}

}  // namespace

namespace velmora::standin::delegates::Velmora::Dudeze::LowCode {

namespace Collect {
void call_000_Shapes(Call& call, void* pres, gs::CollectionOutArg* result) { shapes(call, pres, result); }
}  // namespace Collect

namespace Compress {
void call_000_RemoveUnusedMasterDudeze(Call& call, void* pres) { remove_unused_masters(call, pres); }
void call_000_RemoveUnusedLayoutDudeze(Call& call, void* pres) { remove_unused_layouts(call, pres); }
// Embedded fonts are kept whole: the stand-in holds no subsettable font data.
void call_000_CompressEmbeddedFonts(Call& call, void* pres) {
    guarded(call, [&] { presentation_of(pres); });
}
}  // namespace Compress

namespace Convert {
void call_000_ToPdf(Call& call, const gs::StringArg* p, const gs::StringArg* o) { to_pdf(call, nullptr, p, true, o, nullptr); }
void call_001_ToPdf(Call& call, const gs::StringArg* p, const gs::StringArg* o, const gs::VariantArg* options) {
    to_pdf(call, nullptr, p, true, o, options);
}
void call_002_ToPdf(Call& call, void* pres, const gs::StringArg* o) { to_pdf(call, pres, nullptr, false, o, nullptr); }
void call_003_ToPdf(Call& call, void* pres, const gs::StringArg* o, const gs::VariantArg* options) {
    to_pdf(call, pres, nullptr, false, o, options);
}
void call_000_ToSvg(Call& call, const gs::StringArg* p) { to_svg(call, nullptr, p, true, nullptr); }
void call_001_ToSvg(Call& call, void* pres, const gs::VariantArg* options) {
    to_svg(call, pres, nullptr, false, options);
}
void call_000_AutoByExtension(Call& call, const gs::StringArg* p, const gs::StringArg* o) { auto_by_extension(call, p, o); }
}  // namespace Convert

}  // namespace velmora::standin::delegates::Velmora::Dudeze::LowCode
