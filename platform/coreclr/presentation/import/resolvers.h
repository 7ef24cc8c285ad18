// What the stand-in's resource resolvers do, for the code that imports with
// one: a relative URI resolved against its base, an entity's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::standin::import {

// `relative` resolved against `base` as a browser resolves a link.
std::u16string resolve_uri(const std::u16string& base, const std::u16string& relative);

// The bytes of the local file an absolute URI (a path or a file: URI) names;
// System.NotSupportedException for another scheme, the file's IOException
// (also when it holds more than `max_bytes`).
// Only a regular file is read (a FIFO or a device never blocks the call).
std::vector<uint8_t> entity_bytes(const std::u16string& absolute_uri, std::size_t max_bytes = SIZE_MAX);

// The bytes of the file `source` names relative to `base`, a local folder's
// URI (a path or a file: URI, up to its last "/"), only when that file is a
// regular file inside the folder once links and dot segments are resolved;
// IOException otherwise (or with no base), so that a document read from
// elsewhere cannot bring in other files.
std::vector<uint8_t> entity_bytes_within(const std::u16string& base, const std::u16string& source,
                                         std::size_t max_bytes);

}  // namespace velmora::standin::import
