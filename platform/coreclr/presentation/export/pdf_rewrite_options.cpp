// What the second pass over a PDF document is asked to do (pdf_rewrite.h);
// the pass itself is in a plugin library, loaded with qpdf on first use.
#include "presentation/export/pdf_rewrite.h"

#include <openssl/crypto.h>

#include <cstddef>
#include <iterator>

#include "gen_ns_export_members.h"
#include "runtime/plugin_library.h"

namespace velmora::standin::presentation::exporting {

namespace {

namespace access = velmora::standin::enums::Velmora::Dudeze::Export;

using Permissions = struct access::PdfAccessPermissions;

// A flags enumeration: NONE is no bit, every other member a bit of its own.
constexpr bool distinct_bits() {
    // Collects the bits already taken, so that two members with the same bit are caught as well as
    // a member of several bits.
    int64_t seen = 0;
    for (int64_t member : access::PdfAccessPermissions) {
        if (member == access::PdfAccessPermissions::None) continue;
        // A power of two shares no bit with the number below it: 4 & 3 is 0 and passes, 6 & 5 is 4
        // and fails.
        if (member == 0 || (member & (member - 1)) || (member & seen)) return false;
        seen |= member;
    }
    return access::PdfAccessPermissions::None == 0;
}
// pdf_permissions counts a member as granted when any of its bits is set, so a member of two bits
// would be granted by half its value; the build stops instead.
static_assert(distinct_bits(), "PdfAccessPermissions members must be single distinct bits");

}  // namespace

bool rewrites(const PdfRewrite& rewrite) {
    // compress_contents counts inverted: true is the default and asks for no change.
    return rewrite.encrypt || !rewrite.compress_contents || rewrites_pictures(rewrite.pictures) || !rewrite.pngs.empty();
}

PdfRewrite::~PdfRewrite() {
    // OPENSSL_cleanse, since a compiler may drop a plain overwrite of memory about to be freed.
    if (!user_password.empty()) OPENSSL_cleanse(user_password.data(), user_password.size());
}

PdfPermissions pdf_permissions(int64_t access_permissions) {
    int64_t known = 0;
    for (int64_t member : access::PdfAccessPermissions) known |= member;
    // With known bits 0111, a value of 1001 leaves 1000 and raises; zero passes and grants
    // nothing.
    if (access_permissions & ~known)
        throw DotNetException{"System.ArgumentException",
                              "The access permissions " + std::to_string(access_permissions) +
                                  " are no combination of PdfAccessPermissions values."};
    auto has = [access_permissions](int64_t member) { return (access_permissions & member) != 0; };
    PdfPermissions out;
    out.print = has(Permissions::PrintDocument);
    // High quality counts only together with printing; its bit alone grants neither.
    out.print_high_quality = has(Permissions::PrintDocument) && has(Permissions::HighQualityPrint);
    out.modify = has(Permissions::ModifyContent);
    out.copy = has(Permissions::CopyTextAndGraphics);
    out.annotate_and_form = has(Permissions::AddOrModifyFields);
    out.fill_forms = has(Permissions::FillExistingFields);
    out.extract_for_accessibility = has(Permissions::ExtractTextAndGraphics);
    out.assemble = has(Permissions::AssembleDocument);
    return out;
}

Bytes rewrite_pdf(const Bytes& document, const PdfRewrite& rewrite) {
    // Initialised once, on the first call, even when threads race for it; if the lookup throws,
    // the next call tries again.
    static const RewriteFunctions& table = plugin_functions<RewriteFunctions>(kRewritePlugin);
    return table.rewrite_pdf(document, rewrite);
}

}  // namespace velmora::standin::presentation::exporting
