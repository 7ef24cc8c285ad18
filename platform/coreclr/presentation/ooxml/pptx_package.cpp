// The presentation's PresentationML package: the entry points of its writer
// (pptx_write.cpp) and reader (pptx_read.cpp).
#include "presentation/ooxml/package.h"
#include "presentation/ooxml/package_types.h"
#include "presentation/ooxml/pptx.h"

#include <algorithm>

#include "presentation/document/presentation_model.h"
#include "presentation/ooxml/pptx_dispatch.h"
#include "presentation/ooxml/pptx_parts.h"
#include "standin.h"

namespace velmora::standin::ooxml {

namespace {

// The .NET exceptions of a value the model refuses: read from a package, it is damaged.
constexpr const char* kRefusedValues[] = {
    "System.ArgumentException",         "System.ArgumentOutOfRangeException", "System.ArgumentNullException",
    "System.InvalidCastException",      "System.FormatException",             "System.OverflowException",
    "System.IndexOutOfRangeException",  "System.ComponentModel.InvalidEnumArgumentException",
};

}  // namespace

Bytes write_pptx(const gen::GenObject& presentation, const Warn& warn) {
    return write_package(presentation, ct::presentation_main, false, warn);
}

// What one load reads in all, the packages its charts embed included, and
// the objects the model makes of it: at most kLoadObjects, and beyond a
// floor, so many per byte of the package (real decks make a few; a package
// of a million empty shapes compresses to about 30 bytes a thousand).
constexpr uint64_t kLoadBytes = PackageLimits{}.max_total_bytes;
constexpr uint64_t kLoadElements = PackageLimits{}.max_load_elements;
constexpr uint64_t kLoadObjects = uint64_t{4} << 20;
constexpr uint64_t kObjectsFloor = uint64_t{1} << 16;
constexpr uint64_t kObjectsPerByte = 16;

LoadBudget::LoadBudget(std::size_t size)
    : ReadBudget(kLoadBytes, kLoadElements, std::min<uint64_t>(kLoadObjects, kObjectsFloor + kObjectsPerByte * size)) {}

namespace {

// What `read` returns; a value the model refuses, or a failure of the
// library's, read from a package: the package is damaged.
template <class Read>
std::shared_ptr<gen::GenObject> read_guarded(std::size_t size, const Read& read) {
    try {
        LoadBudget budget(size);
        SharedPictures pictures;
        return read();
    } catch (const DotNetException& e) {
        for (const char* refused : kRefusedValues)
            if (e.type == refused) corrupt_package(e.message);
        throw;  // the corrupt-file exception itself, a cancellation...
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        corrupt_package(e.what());
    }
}

}  // namespace

std::shared_ptr<gen::GenObject> read_pptx(const Bytes& package, const Warn& warn) {
    return read_guarded(package.size(), [&] { return parts::read_package(PackageReader(package, PackageReader::InPlace{}), warn); });
}

std::shared_ptr<gen::GenObject> read_pptx(const PackageReader& package, std::size_t size, const Warn& warn) {
    if (!package.opc()) corrupt_package("it has no content types");
    return read_guarded(size, [&] { return parts::read_package(package, warn); });
}

}  // namespace velmora::standin::ooxml
