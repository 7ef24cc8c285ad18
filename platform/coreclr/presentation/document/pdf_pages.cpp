// How many pages a PDF document has (poppler reads it).
#include "presentation/document/pdf_pages.h"

#include <climits>
#include <memory>
#include <mutex>

#include <poppler-document.h>
#include <poppler-global.h>

#include "standin.h"

namespace velmora::standin::pdf {

namespace {

// poppler reports what it finds wrong in a document on standard error; the
// caller gets the .NET exception instead.
void quiet(const std::string&, void*) {}

[[noreturn]] void not_a_pdf() {
    throw DotNetException{"System.IO.InvalidDataException", "The data is not a PDF document."};
}

}  // namespace

std::size_t page_count(const std::vector<uint8_t>& data) {
    static std::once_flag silenced;
    std::call_once(silenced, [] { poppler::set_debug_error_function(quiet, nullptr); });
    if (data.empty() || data.size() > static_cast<std::size_t>(INT_MAX)) not_a_pdf();
    std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(
        reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size())));
    if (!document) not_a_pdf();
    if (document->is_locked())
        throw DotNetException{"Velmora.Dudeze.InvalidPasswordException", "The PDF document is protected by a password."};
    int pages = document->pages();
    return pages > 0 ? static_cast<std::size_t>(pages) : 0;
}

}  // namespace velmora::standin::pdf
