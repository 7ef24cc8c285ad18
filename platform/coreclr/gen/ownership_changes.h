// How often an object lost or changed its owner, in the whole process: what
// is cached about where objects stand in their tree (on which page a shape
// is) holds while the count has not moved. Becoming the owner of an object
// that had none does not count.
#pragma once

#include <cstdint>

namespace velmora::standin::gen {

uint64_t ownership_changes();

}  // namespace velmora::standin::gen
