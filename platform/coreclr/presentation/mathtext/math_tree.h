// The math element tree: elements are generated objects of the math classes,
// their operands kept under the .NET property names and a block's elements
// as its items, in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::mathtext {

using Gen = std::shared_ptr<gen::GenObject>;

inline constexpr const char* kNs = "Velmora.Dudeze.MathText.";
inline constexpr const char* kElementArrayTag = "2652F50E";
// MathTopBotPositions values.
inline constexpr int64_t kTop = 8020;
inline constexpr int64_t kBottom = 15939;

// A new element of the class `name` (short name, "MathFraction").
Gen make_element(const char* name);
// A MathematicalText holding `text`.
Gen make_text(const std::u16string& text);
// The element an argument gives: an element (null for None) or a text.
Gen operand(const gen::VariantArg* element);
Gen operand(const gen::StringArg* text);

// A block of `first`'s elements then `second`'s (a block gives its items,
// any other element itself; null adds nothing).
Gen joined(const Gen& first, const Gen& second);
// An element of `kind` whose "Arguments" block holds `items` (nulls left out).
Gen with_arguments(const char* kind, const std::vector<Gen>& items);
// A delimiter around `items` with its three characters.
Gen delimiter(const std::vector<Gen>& items, char16_t begin, char16_t end, char16_t separator);
// A block's items, or the element alone.
std::vector<Gen> items_or_self(const Gen& element);

// The element's operands in reading order (a block's items, a fraction's
// numerator then denominator, ...).
std::vector<Gen> children_of(const gen::GenObject& element);

// The linear form of an element: a/b, x_i, x^2, √(x), (a,b), ...
std::u16string linear_form(const gen::GenObject& element);

// A math portion's paragraph, made empty when first read.
Gen paragraph_of(gen::GenObject& portion);
// True for a math portion; its text is the linear form of its paragraph's
// blocks, one line each.
bool is_math_portion(const gen::GenObject& portion);
std::u16string portion_text(const gen::GenObject& portion);

}  // namespace velmora::standin::mathtext
