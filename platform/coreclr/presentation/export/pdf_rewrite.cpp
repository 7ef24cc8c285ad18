// The second pass over a PDF document cairo wrote, through qpdf: AES-256
// encryption with the user password, a random owner password and the access
// permissions asked; page contents decompressed when text compression is off;
// the pictures rewritten as asked and the PNG pictures' images given their
// dictionaries (pdf_pictures.h). A plugin library: the
// runtime loads it, and qpdf with it, on the first document rewritten.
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
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <new>

#include "runtime/hex.h"

namespace velmora::standin::presentation::exporting {

namespace {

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
    try {
        password.text.reserve(2 * sizeof bytes);
    } catch (...) {
        OPENSSL_cleanse(bytes, sizeof bytes);
        throw;
    }
    append_hex(password.text, bytes, sizeof bytes);
    OPENSSL_cleanse(bytes, sizeof bytes);
    return password;
}

// qpdf reads an object it cannot resolve as null and only warns, whatever
// went wrong: a failed allocation among them.
void rethrow_failed_allocation(QPDF& pdf) {
    if (!pdf.anyWarnings()) return;
    for (const QPDFExc& warning : pdf.getWarnings())
        if (std::strstr(warning.what(), "bad_alloc")) throw std::bad_alloc();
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

Bytes rewrite_with_qpdf(const Bytes& document, const PdfRewrite& rewrite) {
    QPDF pdf;
    try {
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("slides.pdf", reinterpret_cast<const char*>(document.data()), document.size());
        if (!rewrite.pngs.empty()) pass_pngs(pdf, rewrite.pngs);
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
        Bytes out(begin, begin + buffer->getSize());
        rethrow_failed_allocation(pdf);
        return out;
    } catch (const DotNetException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        rethrow_failed_allocation(pdf);
        throw DotNetException{"System.InvalidOperationException",
                              std::string("The PDF document could not be written: ") + error.what()};
    }
}

const RewriteFunctions kFunctions{rewrite_with_qpdf};

}  // namespace

}  // namespace velmora::standin::presentation::exporting

extern "C" const velmora::standin::presentation::exporting::RewriteFunctions* velmora_plugin_functions() {
    return &velmora::standin::presentation::exporting::kFunctions;
}
