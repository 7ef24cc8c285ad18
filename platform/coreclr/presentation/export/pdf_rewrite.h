// The second pass over a PDF document cairo wrote: qpdf encrypts it with a
// password and access permissions, writes its page contents uncompressed,
// rewrites its pictures, gives the PNG pictures cairo wrote as they are
// their images' dictionaries.
#pragma once

#include <cstdint>
#include <string>

#include "presentation/document/presentation_model.h"
#include "presentation/export/pdf_pictures.h"

namespace velmora::standin::presentation::exporting {

// What a reader may do with an encrypted document besides reading it.
struct PdfPermissions {
    bool print = true, print_high_quality = true, modify = true, copy = true, annotate_and_form = true,
         fill_forms = true, extract_for_accessibility = true, assemble = true;
};

// The permissions a PdfAccessPermissions value grants: the members OR-ed
// into it. A value with bits no member has raises System.ArgumentException.
PdfPermissions pdf_permissions(int64_t access_permissions);

struct PdfRewrite {
    bool encrypt = false;
    std::string user_password;  // UTF-8; empty: the document opens without one
    PdfPermissions permissions;
    bool compress_contents = true;
    PictureRewrite pictures;
    PngStreams pngs;  // numbered from 1 (pdf_pictures.h)
    ~PdfRewrite();  // wipes the password
};

// Whether `rewrite` changes anything.
bool rewrites(const PdfRewrite& rewrite);

// `document` rewritten as `rewrite` asks (AES-256 encryption, under a random
// owner password, when it asks to encrypt).
Bytes rewrite_pdf(const Bytes& document, const PdfRewrite& rewrite);

// The plugin library that rewrites (plugin_library.h), and the table it
// returns (plugin_functions).
inline constexpr char kRewritePlugin[] = "libcoreclr_pdfrewrite.so";
struct RewriteFunctions {
    Bytes (*rewrite_pdf)(const Bytes& document, const PdfRewrite& rewrite);
};

}  // namespace velmora::standin::presentation::exporting
