// CRC-32 through libdeflate, which folds with carry-less multiplication where
// the processor has it.
#include "presentation/ooxml/crc32.h"

#include <libdeflate.h>

namespace velmora::standin::ooxml {

uint32_t crc32_of(uint32_t crc, const uint8_t* data, std::size_t size) {
    return libdeflate_crc32(crc, data, size);
}

}  // namespace velmora::standin::ooxml
