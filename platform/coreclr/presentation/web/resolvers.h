// What the stand-in's resource resolvers do, for the code that imports with
// one: a relative URI resolved against its base, an entity's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::standin::web {

// `relative` resolved against `base` as a browser resolves a link.
std::u16string resolve_uri(const std::u16string& base, const std::u16string& relative);

// The bytes of the local file an absolute URI (a path or a file: URI) names;
// System.NotSupportedException for another scheme, the file's IOException
// (also when it holds more than `max_bytes`).
std::vector<uint8_t> entity_bytes(const std::u16string& absolute_uri, std::size_t max_bytes = SIZE_MAX);

// The same for `source` resolved against `base`, refused unless the file it
// names (links followed) is in the folder of `base` or below it (the
// working folder without a base): a document names only its own files.
std::vector<uint8_t> entity_bytes_within(const std::u16string& base, const std::u16string& source,
                                         std::size_t max_bytes = SIZE_MAX);

}  // namespace velmora::standin::web
