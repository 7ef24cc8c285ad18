// The second pass over a PDF document cairo wrote, through qpdf: AES-256
// encryption with the user password, a random owner password and the access
// permissions asked; page contents decompressed when text compression is off;
// the pictures rewritten as asked (pdf_pictures.h).
#include "presentation/export/pdf_rewrite.h"

#define POINTERHOLDER_TRANSITION 4  // qpdf: std::shared_ptr, no PointerHolder
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>

#include "gen_ns_export_delegates.h"
#include "runtime/hex.h"

namespace velmora::standin::presentation::exporting {

namespace {

namespace access = velmora::standin::enums::Velmora::Dudeze::Export;

// Member positions of PdfAccessPermissions (0 is NONE).
enum Permission : std::size_t {
    kPrint = 1, kModify, kCopy, kAddOrModifyFields, kFillFields, kExtract, kAssemble, kHighQualityPrint
};

// A flags enumeration: NONE is no bit, every other member a bit of its own.
constexpr bool distinct_bits() {
    int64_t seen = 0;
    for (std::size_t i = 0; i < std::size(access::PdfAccessPermissions); ++i) {
        const int64_t member = access::PdfAccessPermissions[i];
        if ((i == 0) != (member == 0) || (member & (member - 1)) || (member & seen)) return false;
        seen |= member;
    }
    return true;
}
static_assert(distinct_bits(), "PdfAccessPermissions members must be single distinct bits");

// A secret string wiped when it goes.
struct Secret {
    std::string text;
    ~Secret() {
        if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    }
};

Secret random_owner_password() {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw DotNetException{"System.InvalidOperationException",
                              "The PDF document could not be encrypted: no random owner password."};
    Secret password;
    password.text.reserve(2 * sizeof bytes);
    append_hex(password.text, bytes, sizeof bytes);
    OPENSSL_cleanse(bytes, sizeof bytes);
    return password;
}

// Every content stream of every page, stored without a filter.
void decompress_contents(QPDF& pdf) {
    for (QPDFObjectHandle page : pdf.getAllPages()) {
        for (QPDFObjectHandle stream : QPDFPageObjectHelper(page).getPageContents()) {
            if (!stream.isStream()) continue;
            std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
            stream.replaceStreamData(data, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        }
    }
}

}  // namespace

bool rewrites(const PdfRewrite& rewrite) {
    return rewrite.encrypt || !rewrite.compress_contents || rewrites_pictures(rewrite.pictures);
}

PdfRewrite::~PdfRewrite() {
    if (!user_password.empty()) OPENSSL_cleanse(user_password.data(), user_password.size());
}

PdfPermissions pdf_permissions(int64_t access_permissions) {
    int64_t known = 0;
    for (int64_t member : access::PdfAccessPermissions) known |= member;
    if (access_permissions & ~known)
        throw DotNetException{"System.ArgumentException",
                              "The access permissions " + std::to_string(access_permissions) +
                                  " are no combination of PdfAccessPermissions values."};
    auto has = [access_permissions](Permission member) {
        return (access_permissions & access::PdfAccessPermissions[member]) != 0;
    };
    PdfPermissions out;
    out.print = has(kPrint);
    out.print_high_quality = has(kPrint) && has(kHighQualityPrint);
    out.modify = has(kModify);
    out.copy = has(kCopy);
    out.annotate_and_form = has(kAddOrModifyFields);
    out.fill_forms = has(kFillFields);
    out.extract_for_accessibility = has(kExtract);
    out.assemble = has(kAssemble);
    return out;
}

Bytes rewrite_pdf(const Bytes& document, const PdfRewrite& rewrite) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("slides.pdf", reinterpret_cast<const char*>(document.data()), document.size());
        if (!rewrite.compress_contents) decompress_contents(pdf);
        if (rewrites_pictures(rewrite.pictures)) rewrite_pictures(pdf, rewrite.pictures);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        if (!rewrite.compress_contents) {
            writer.setCompressStreams(false);
            writer.setDecodeLevel(qpdf_dl_none);
        }
        if (rewrite.encrypt) {
            const Secret owner = random_owner_password();
            const PdfPermissions& p = rewrite.permissions;
            const qpdf_r3_print_e print = !p.print ? qpdf_r3p_none : p.print_high_quality ? qpdf_r3p_full : qpdf_r3p_low;
            writer.setR6EncryptionParameters(rewrite.user_password.c_str(), owner.text.c_str(),
                                             p.extract_for_accessibility, p.copy, p.assemble, p.annotate_and_form,
                                             p.fill_forms, p.modify, print, true);
        }
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        const unsigned char* begin = buffer->getBuffer();
        return Bytes(begin, begin + buffer->getSize());
    } catch (const DotNetException&) {
        throw;
    } catch (const std::exception& error) {
        throw DotNetException{"System.InvalidOperationException",
                              std::string("The PDF document could not be written: ") + error.what()};
    }
}

}  // namespace velmora::standin::presentation::exporting
