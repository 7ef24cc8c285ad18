// The stand-in's System.Drawing.Imaging.ColorMatrix constructors: the
// identity without an argument, else the first five numbers of the first
// five rows given (its 25 elements are the generated properties).
#include <string>
#include <vector>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "gen_imaging_delegates.h"

namespace {

namespace gs = velmora::standin::gen;
namespace generic = velmora::standin::generic;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::interop::guarded;

constexpr const char* kColorMatrixType = "System.Drawing.Imaging.ColorMatrix";
constexpr const char* kRowsTag = "F25B175D";  // Single[][]
constexpr int kSide = 5;

void set_element(void* matrix, int row, int column, float value) {
    std::string name = "Matrix" + std::to_string(row) + std::to_string(column);
    gs::set_float(matrix, name.c_str(), value);
}

[[noreturn]] void outside_bounds() {
    throw DotNetException{"System.IndexOutOfRangeException", "Index was outside the bounds of the array."};
}

// The 5 x 5 numbers .NET reads from a Single[][] argument: a null array or
// row is a NullReferenceException, a short one an IndexOutOfRangeException;
// numbers beyond the fifth row or column are not read.
std::vector<float> read_rows(const Call& call, const void* arg) {
    if (!arg) velmora::standin::throw_null_reference();
    ObjectPtr array = generic::read_array(call.assembly, kRowsTag, *static_cast<const generic::VariantArg*>(arg));
    std::vector<ObjectPtr> rows;
    auto* typed = dynamic_cast<generic::ArrayBase*>(array.get());
    if (!typed) velmora::standin::throw_null_reference();
    if (!typed->objects(rows)) throw std::bad_cast();
    std::vector<float> elements;
    for (int r = 0; r < kSide; ++r) {
        if (static_cast<std::size_t>(r) >= rows.size()) outside_bounds();
        auto* row = dynamic_cast<generic::ArrayBase*>(rows[static_cast<std::size_t>(r)].get());
        std::vector<double> numbers;
        if (!row) velmora::standin::throw_null_reference();
        if (!row->numbers(numbers)) throw std::bad_cast();
        if (numbers.size() < kSide) outside_bounds();
        for (int c = 0; c < kSide; ++c) elements.push_back(static_cast<float>(numbers[static_cast<std::size_t>(c)]));
    }
    return elements;
}

}  // namespace

namespace velmora::standin::delegates::System::Drawing::Imaging::ColorMatrix {
void* ctor_000_ColorMatrix(Call&) {
    void* matrix = gs::new_object(kColorMatrixType);
    for (int d = 0; d < kSide; ++d) set_element(matrix, d, d, 1.0f);
    return matrix;
}
void* ctor_001_ColorMatrix(Call& call, const gs::VariantArg* new_color_matrix) {
    return guarded(call, static_cast<void*>(nullptr), [&] {
        std::vector<float> elements = read_rows(call, new_color_matrix);
        void* matrix = gs::new_object(kColorMatrixType);
        for (int k = 0; k < kSide * kSide; ++k) set_element(matrix, k / kSide, k % kSide, elements[static_cast<std::size_t>(k)]);
        return matrix;
    });
}
}  // namespace velmora::standin::delegates::System::Drawing::Imaging::ColorMatrix
