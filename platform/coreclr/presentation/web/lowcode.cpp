// The low-code operations on a whole presentation: its shapes listed, its
// unused masters and layouts removed, and the conversions, which refuse the
// export formats the stand-in does not write.
#include "presentation/slides/slides_model.h"
#include "gen_ns_lowcode_delegates.h"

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
    Gen shapes = slides::property(holder, "Shapes");
    if (!shapes) return;
    for (const Gen& shape : slides::objects(*shapes)) {
        out.add_item(ObjectPtr(shape));
        add_shapes(*shape, out);
    }
}

void shapes(Call& call, void* pres, gs::CollectionOutArg* out) {
    guarded(call, [&] {
        const gs::GenObject& document = presentation_of(pres);
        auto list = std::make_shared<gs::GenObject>("System.Collections.Generic.List`1[Velmora.Dudeze.Shape]");
        if (Gen all = slides::property(document, "Dudeze"))
            for (const Gen& slide : slides::objects(*all)) add_shapes(*slide, *list);
        out->kind = 0;
        out->value = velmora::standin::make_handle(list);
        out->type_key = list->type_key();
    });
}

// A layout leaves its master's list and the presentation's.
void drop_layout(gs::GenObject& document, gs::GenObject& layouts, const Gen& layout) {
    slides::drop(layouts, layout.get());
    if (Gen all = slides::property(document, "LayoutDudeze")) slides::drop(*all, layout.get());
}

// Layouts no slide follows are dropped, master by master.
void remove_unused_layouts(Call& call, void* pres) {
    guarded(call, [&] {
        gs::GenObject& document = presentation_of(pres);
        Gen masters = slides::property(document, "Masters");
        if (!masters) return;
        for (const Gen& master : slides::objects(*masters)) {
            Gen layouts = slides::property(*master, "LayoutDudeze");
            if (!layouts) continue;
            for (const Gen& layout : slides::objects(*layouts))
                if (slides::slides_on_layout(document, *layout).empty()) drop_layout(document, *layouts, layout);
        }
    });
}

// Masters no slide follows are dropped with their layouts, but for those
// marked to be preserved.
void remove_unused_masters(Call& call, void* pres) {
    guarded(call, [&] {
        gs::GenObject& document = presentation_of(pres);
        Gen masters = slides::property(document, "Masters");
        if (!masters) return;
        std::vector<Gen> all = slides::objects(*masters), unused;
        for (const Gen& master : all) {
            const gs::Value preserve = master->get("Preserve");
            const bool preserved = std::holds_alternative<bool>(preserve) && std::get<bool>(preserve);
            if (!preserved && slides::slides_on_master(document, *master).empty()) unused.push_back(master);
        }
        for (const Gen& master : unused) {
            if (Gen layouts = slides::property(*master, "LayoutDudeze"))
                for (const Gen& layout : slides::objects(*layouts)) drop_layout(document, *layouts, layout);
            slides::drop(*masters, master.get());
        }
    });
}

void convert(Call& call, const char* format) {
    guarded(call, [&] {
        throw DotNetException{"System.NotSupportedException",
                              std::string("Converting to ") + format + " is not supported: no writer is available."};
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
void call_000_ToPdf(Call& call, const gs::StringArg*, const gs::StringArg*) { convert(call, "PDF"); }
void call_001_ToPdf(Call& call, const gs::StringArg*, const gs::StringArg*, const gs::VariantArg*) {
    convert(call, "PDF");
}
void call_002_ToPdf(Call& call, void*, const gs::StringArg*) { convert(call, "PDF"); }
void call_003_ToPdf(Call& call, void*, const gs::StringArg*, const gs::VariantArg*) { convert(call, "PDF"); }
void call_000_ToSvg(Call& call, const gs::StringArg*) { convert(call, "SVG"); }
void call_001_ToSvg(Call& call, void*, const gs::VariantArg*) { convert(call, "SVG"); }
void call_000_AutoByExtension(Call& call, const gs::StringArg*, const gs::StringArg*) {
    convert(call, "the output file's format");
}
}  // namespace Convert

}  // namespace velmora::standin::delegates::Velmora::Dudeze::LowCode
