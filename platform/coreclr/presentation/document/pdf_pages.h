// How many pages a PDF document has (poppler reads it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora::standin::pdf {

// System.IO.InvalidDataException when `data` is no PDF document,
// Velmora.Dudeze.InvalidPasswordException when it cannot be opened without
// a password.
std::size_t page_count(const std::vector<uint8_t>& data);

}  // namespace velmora::standin::pdf
