// float32[] arguments and results of the line, effect and 3-D shims.
#include "presentation/lines/float_arrays.h"

#include "runtime/generic.h"

namespace velmora::standin::lines {

// Moves float arrays between .NET arguments and the plain numbers an object keeps under a property
// name. Storing reads the argument into doubles, and reading builds an array from them. A null
// array is kept as "no numbers", which stays distinct from an empty array in both directions.
void store_numbers(const Call& call, gen::GenObject& object, const char* name, const gen::VariantArg* value) {
    if (!value) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'value')"};
    ObjectPtr read = generic::read_array(call.assembly, kFloatArrayTag,
                                         *reinterpret_cast<const interop::VariantArg*>(value));
    std::vector<double> numbers;
    auto array = std::dynamic_pointer_cast<generic::ArrayBase>(read);
    // Tested before the cast result, which is null in this case too: a null array clears the
    // property, while a value of another type is an error.
    if (!read) {
        set_numbers(object, name, std::nullopt);
        return;
    }
    if (!array || !array->numbers(numbers))
        throw DotNetException{"System.InvalidCastException", "Unable to cast the value to System.Single[]."};
    set_numbers(object, name, numbers);
}

void* new_float_array(const Call& call, const std::vector<double>& numbers) {
    ObjectPtr array = generic::new_array(kFloatArrayTag, 0, call.assembly.name().c_str());
    auto typed = std::dynamic_pointer_cast<generic::ArrayBase>(array);
    if (!typed || !typed->assign_numbers(numbers))
        throw DotNetException{"System.InvalidOperationException", "No System.Single[] in this assembly."};
    return make_handle(array);
}

// Each call builds a new array, so a caller that changes its elements does not change the kept
// numbers.
void* array_of(const Call& call, const gen::GenObject& object, const char* name) {
    auto numbers = numbers_of(object, name);
    return numbers ? new_float_array(call, *numbers) : nullptr;
}

}  // namespace velmora::standin::lines
