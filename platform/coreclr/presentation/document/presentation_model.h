// The stand-in's presentation documents: a new document's object graph, and
// the document file (presentation_file.cpp) that stores any graph of
// generated objects, sealed with a password when the document is encrypted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gen/shim_support.h"

namespace velmora::standin::presentation {

using Bytes = std::vector<uint8_t>;

constexpr const char* kPresentationType = "Velmora.Dudeze.Presentation";

// The .NET exceptions of a document that cannot be read.
constexpr const char* kCorruptFile = "Velmora.Dudeze.PptxCorruptFileException";
constexpr const char* kUnsupportedFormat = "Velmora.Dudeze.PptxUnsupportedFormatException";
constexpr const char* kInvalidPassword = "Velmora.Dudeze.InvalidPasswordException";

// What a new presentation holds: one master with its layouts, one empty
// slide on the first layout, the default slide and notes sizes, and the
// document's property holders. Without `pages` its master, layout and slide
// collections are there but empty (a reader that gives them its own pages).
std::shared_ptr<gen::GenObject> new_presentation(bool pages = true);

// The placeholders of a new presentation's pages, as slides/ registers them
// at load: a master's, a layout's of its SlideLayoutType, and a new slide's
// on a layout (null: none).
struct NewPagePlaceholders {
    void (*master)(gen::GenObject& master);
    void (*layout)(gen::GenObject& layout, int64_t layout_type);
    std::shared_ptr<gen::GenObject> (*slide)(const gen::GenObject& layout);
};
void register_new_page_placeholders(const NewPagePlaceholders& placeholders);

// The password a document is sealed with when saved (empty: not encrypted).
// It lives in the document's protection manager, in memory only: the file
// holds no password, only what it derives.
std::u16string encryption_password(const gen::GenObject& presentation);
void set_encryption_password(gen::GenObject& presentation, const std::u16string& password);

// The document file: the whole graph behind the presentation.
Bytes write_document(const gen::GenObject& presentation);
// Reads a document; a damaged file, another format, a missing or wrong
// password raise the .NET exceptions above.
std::shared_ptr<gen::GenObject> read_document(const Bytes& data, const std::u16string& password);

// What the file says of itself without its password.
struct DocumentInfo {
    bool ours = false;       // the stand-in's format
    bool encrypted = false;  // sealed with a password
};
// Reads the first kDocumentHeaderBytes only.
constexpr std::size_t kDocumentHeaderBytes = 11;
DocumentInfo inspect_document(const Bytes& data);
// True when `password` opens the sealed document (an open one needs none).
bool check_password(const Bytes& data, const std::u16string& password);

// A write-protection password as the document keeps it: a random salt and
// the PBKDF2-HMAC-SHA256 digest, never the password.
Bytes password_digest(const std::u16string& password);
bool digest_matches(const Bytes& digest, const std::u16string& password);

// The same password as a package's write protection verifier: SHA-512 of a
// random salt and the UTF-16LE password, spun kVerifierSpins times (each
// round hashing the last hash and the round's number).
inline constexpr int64_t kVerifierSpins = 100000;
// The most spins a check computes (MS-OFFCRYPTO bounds a spin count to ten
// million): a verifier of more, or fewer than none, matches no password.
inline constexpr int64_t kMaxVerifierSpins = 10000000;
struct PasswordVerifier {
    Bytes salt, hash;
    int64_t spins = kVerifierSpins;
};
PasswordVerifier password_verifier(const std::u16string& password);
// The hash of `password` under a verifier's salt and spin count (empty when
// the spin count is out of range, 0 to kMaxVerifierSpins).
Bytes verifier_hash(const std::u16string& password, const Bytes& salt, int64_t spins);
// The verifier a protection manager keeps ("WriteProtectionVerifier": salt,
// hash and spin count), and whether `password` matches it.
void keep_verifier(gen::GenObject& manager, const PasswordVerifier& verifier);
std::optional<PasswordVerifier> kept_verifier(const gen::GenObject& manager);
bool verifier_matches(const PasswordVerifier& verifier, const std::u16string& password);
// Whether `password` lifts a protection manager's write protection (its
// digest, else the verifier a package gave it).
bool write_protection_matches(const gen::GenObject& manager, const std::u16string& password);

// Load options as .NET reads them before a load: the password, and the
// interruption token, whose request cancels the load.
struct LoadSettings {
    std::u16string password;
    void check_interruption() const;
    std::shared_ptr<gen::GenObject> token;
};
LoadSettings load_settings(void* load_options);
LoadSettings load_settings(const gen::VariantArg* load_options);

// System.OperationCanceledException when the token's source was interrupted.
void throw_if_interrupted(const gen::GenObject& token);

// Where a slide added at the end of `section` goes among `slides`, the
// presentation's slide collection; none when the section is not one of that
// presentation's. `opens`: the section has no slide yet, the new one starts it.
struct SectionEnd {
    std::size_t at;
    bool opens;
};
std::optional<SectionEnd> section_end(const gen::GenObject& slides, const gen::GenObject& section);

}  // namespace velmora::standin::presentation
