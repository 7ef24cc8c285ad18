// The CRC-32 of zip entries.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora::standin::ooxml {

// As zlib's crc32_z: `crc` carried on over `size` bytes at `data`.
uint32_t crc32_of(uint32_t crc, const uint8_t* data, std::size_t size);

}  // namespace velmora::standin::ooxml
