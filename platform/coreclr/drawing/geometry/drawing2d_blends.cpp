// Blend and ColorBlend: two parallel arrays each, made with `count`
// elements (one without a count), as .NET makes them; the gradient brushes
// copy them in and out (drawing2d_brushes.cpp).
#include "drawing/geometry/drawing2d_support.h"
#include "standin.h"

namespace {

namespace gs = velmora::standin::gen;
namespace generic = velmora::standin::generic;
using namespace velmora::standin::drawing2d;
using velmora::standin::Call;
using velmora::standin::DotNetException;

// The arrays of a blend type: the first holds `First` elements.
template <const char* TypeName, const char* First, const char* FirstTag>
struct Blends {
    static const gs::TypeInfo type;

    // Both arrays get the same length, which the brushes require when they copy a blend in. A
    // count of 0 gives two empty arrays.
    static void* make(Call& call, int32_t count) {
        return guard<void*>(call, [&] {
            // Comes before the casts to size_t, where -1 would turn into a huge length.
            if (count < 0) throw DotNetException{"System.OverflowException", "Arithmetic operation resulted in an overflow."};
            auto object = std::make_shared<gs::GenObject>(TypeName);
            object->set(First, generic::new_array(FirstTag, std::size_t(count)));
            object->set("Positions", generic::new_array(kSingleTag, std::size_t(count)));
            return velmora::standin::make_handle(object);
        });
    }
    static void* ctor_000(Call& call) { return make(call, 1); }
    static void* ctor_001(Call& call, int32_t count) { return make(call, count); }
    static void* get_first(Call& call, void* h) { return generic::get_array(call, h, First, FirstTag); }
    static void set_first(Call& call, void* h, const gs::VariantArg* v) { generic::store_array(call, h, First, FirstTag, v); }
    static void* get_positions(Call& call, void* h) { return generic::get_array(call, h, "Positions", kSingleTag); }
    // Replaces Positions alone, and no lengths are compared here, so the two arrays may differ
    // until a brush takes the blend; blend_from and color_blend_from refuse unequal ones.
    static void set_positions(Call& call, void* h, const gs::VariantArg* v) {
        generic::store_array(call, h, "Positions", kSingleTag, v);
    }
    static uint8_t assignable(Call&, void* h) { return gs::assignable(h, type); }
};

// Names no base type and no interface, unlike the brushes, which list System.Drawing.Brush and
// System.IDisposable.
template <const char* T, const char* F, const char* FT>
const gs::TypeInfo Blends<T, F, FT>::type{T, nullptr, {}};

// Named arrays rather than literals, since template arguments need objects with static storage.
constexpr char kBlend[] = "System.Drawing.Drawing2D.Blend";
constexpr char kColorBlend[] = "System.Drawing.Drawing2D.ColorBlend";
// The property names are also spelled out in drawing2d_brushes.cpp, which reads and writes the
// same ones; a change here must be made there too.
constexpr char kFactors[] = "Factors";
constexpr char kColors[] = "Colors";
constexpr char kSingle[] = "FCB07591";
// Same tag text as kColorTag in drawing2d_brushes.cpp, so that colour arrays made on either side
// can be read on the other.
constexpr char kColor[] = "ADFCB9C9";

using Blend = Blends<kBlend, kFactors, kSingle>;
using ColorBlend = Blends<kColorBlend, kColors, kColor>;

}  // namespace

// get_Factors here and get_Colors below bind the same template function, get_first; the Blend or
// ColorBlend instance settles which property it reads.
VELMORA_SHIM_CLASS(Blend, "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_Blend_61DE8258",
    VELMORA_SHIM("ctor_000_Blend", Blend::ctor_000), VELMORA_SHIM("ctor_001_Blend", Blend::ctor_001),
    VELMORA_SHIM("get_Factors", Blend::get_first), VELMORA_SHIM("set_Factors", Blend::set_first),
    VELMORA_SHIM("get_Positions", Blend::get_positions), VELMORA_SHIM("set_Positions", Blend::set_positions),
    VELMORA_SHIM("btp_IsAssignableTo", Blend::assignable))

VELMORA_SHIM_CLASS(ColorBlend, "WrpNs_System.WrpNs_Drawing.WrpNs_Drawing2D.WrpCs_ColorBle_0CB0A6CE",
    VELMORA_SHIM("ctor_000_ColorBlend", ColorBlend::ctor_000), VELMORA_SHIM("ctor_001_ColorBlend", ColorBlend::ctor_001),
    VELMORA_SHIM("get_Colors", ColorBlend::get_first), VELMORA_SHIM("set_Colors", ColorBlend::set_first),
    VELMORA_SHIM("get_Positions", ColorBlend::get_positions), VELMORA_SHIM("set_Positions", ColorBlend::set_positions),
    VELMORA_SHIM("btp_IsAssignableTo", ColorBlend::assignable))
