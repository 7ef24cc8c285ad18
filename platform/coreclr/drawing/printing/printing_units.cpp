// Shim of System.Drawing.Printing.PrinterUnitConvert: lengths from one
// printer unit to another, whole numbers rounded half to even.
#include <cmath>

#include "drawing/paint/drawing_paint.h"
#include "drawing/printing/printing.h"

using namespace velmora::standin;
using namespace velmora::standin::drawing;
namespace pr = velmora::standin::printing;
namespace gs = velmora::standin::gen;

namespace {

const gs::TypeInfo kUnitConvert{"System.Drawing.Printing.PrinterUnitConvert", nullptr};

// Units per hundredth of an inch (PrinterUnit.Display).
double units_per_display(int32_t unit, const char* parameter) {
    // The factors share one base, so any pair of units converts through it and a new unit needs
    // only one more case. An undefined unit throws, and the message names the argument at fault.
    switch (unit) {
    case 0: return 1.0;    // Display
    case 1: return 10.0;   // ThousandthsOfAnInch
    // A hundredth of an inch is 0.254 mm, which is 25.4 hundredths of a millimetre, or 2.54 tenths
    // for the next case.
    case 2: return 25.4;   // HundredthsOfAMillimeter
    case 3: return 2.54;   // TenthsOfAMillimeter
    default: throw_invalid_enum(parameter, unit, "PrinterUnit");
    }
}

// Dividing by the source factor gives hundredths of an inch, and the target factor scales those.
// 100 from Display to HundredthsOfAMillimeter is 100 * 25.4 / 1, or 2540. The source unit is
// checked before the target unit.
double scaled(double value, int32_t from, int32_t to) {
    double from_units = units_per_display(from, "fromUnit"), to_units = units_per_display(to, "toUnit");
    return value * to_units / from_units;
}

// A whole length: Math.Round of the scaled value; one beyond Int32 is an
// overflow here rather than .NET's unchecked wrap.
int32_t whole(int32_t value, int32_t from, int32_t to) {
    // Half to even means that 5 thousandths of an inch in Display units, 0.5, becomes 0, while 15,
    // or 1.5, becomes 2.
    double result = round_half_even(scaled(value, from, to));
    // This has to come before the cast, which is undefined for a double outside the int32_t range.
    // 2147483647 from Display to thousandths is ten times the limit and throws here.
    if (!(result >= -2147483648.0 && result <= 2147483647.0))
        throw DotNetException{"System.OverflowException", "Arithmetic operation resulted in an overflow."};
    return static_cast<int32_t>(result);
}

// The double overload neither rounds nor checks the range.
double convert_double(Call&, double value, int32_t from, int32_t to) { return scaled(value, from, to); }
int32_t convert_int(Call&, int32_t value, int32_t from, int32_t to) { return whole(value, from, to); }

void convert_point(Call&, const PointRec* value, int32_t from, int32_t to, PointRec* out) {
    const PointRec& v = record_at(value);
    // The result is complete before anything is written, so a coordinate that overflows leaves the
    // output untouched, and the output may be the same record as the input. The size and rectangle
    // versions follow suit.
    PointRec result{whole(v.x, from, to), whole(v.y, from, to)};
    record_at(out) = result;
}

void convert_size(Call&, const SizeRec* value, int32_t from, int32_t to, SizeRec* out) {
    const SizeRec& v = record_at(value);
    SizeRec result{whole(v.width, from, to), whole(v.height, from, to)};
    record_at(out) = result;
}

void convert_rectangle(Call&, const RectangleRec* value, int32_t from, int32_t to, RectangleRec* out) {
    const RectangleRec& v = record_at(value);
    RectangleRec result{whole(v.x, from, to), whole(v.y, from, to), whole(v.width, from, to),
                        whole(v.height, from, to)};
    record_at(out) = result;
}

void* convert_margins(Call&, void* value, int32_t from, int32_t to) {
    // The input margins are only read; the converted sides go into a new object. If one side
    // overflows, the exception leaves before a handle is made.
    auto margins = gs::self(value);
    auto result = std::make_shared<gs::GenObject>(pr::kMarginsType);
    for (const char* side : {"Left", "Right", "Top", "Bottom"})
        result->set(side, int64_t{whole(static_cast<int32_t>(pr::int_of(*margins, side)), from, to)});
    return make_handle(result);
}

uint8_t is_unit_convert(Call&, void* handle) { return gs::assignable(handle, kUnitConvert); }

}  // namespace

VELMORA_SHIM_CLASS(printer_unit_convert, "WrpNs_System.WrpNs_Drawing.WrpNs_Printing.WrpCs_PrinterU_A0C2CDC5",
    VELMORA_SHIM("call_000_Convert", convert_double),
    VELMORA_SHIM("call_001_Convert", convert_int),
    VELMORA_SHIM("call_002_Convert", convert_point),
    VELMORA_SHIM("call_003_Convert", convert_size),
    VELMORA_SHIM("call_004_Convert", convert_rectangle),
    VELMORA_SHIM("call_005_Convert", convert_margins),
    VELMORA_SHIM("btp_IsAssignableTo", is_unit_convert))
