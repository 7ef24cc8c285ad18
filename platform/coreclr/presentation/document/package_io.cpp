// The packages' reading and writing, as ooxml/ registers them.
#include "presentation/document/package_io.h"

namespace velmora::standin::presentation {

namespace {

PackageIo io{};

}  // namespace

void register_package_io(const PackageIo& given) { io = given; }

const PackageIo& package_io() { return io; }

}  // namespace velmora::standin::presentation
