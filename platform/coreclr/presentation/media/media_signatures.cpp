// Digital signatures over what a presentation holds: a signature is made
// from a PKCS #12 file and its password (OpenSSL), signs a SHA-256 digest of
// the presentation's content when it is added to the presentation's
// signatures, and is valid while that content still verifies against the
// certificate it keeps. The private key stays in memory, never stored; the
// password is used once and wiped; no error text names either.
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>

#include "presentation/media/media_shims.h"
#include "drawing/images/image_files.h"
#include "presentation/model/model.h"
#include "gen_media_embedded_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;
namespace of = velmora::standin::of;
namespace model = velmora::standin::model;

namespace velmora::standin::media {

namespace {

namespace d = velmora::standin::drawing;
constexpr const char* kSignatureType = "Velmora.Dudeze.DigitalSignature";
constexpr const char* kCrypto = "System.Security.Cryptography.CryptographicException";
// The largest signing file read.
constexpr std::size_t kMaxSigningFile = 1 << 20;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// The key is a member, not a property, so code that walks properties(), such as the digest, does
// not meet it.
class SignatureObject : public gen::GenObject {
public:
    SignatureObject() : gen::GenObject(kSignatureType) {}
    SignatureObject(const SignatureObject& other) : gen::GenObject(other) {
        // A unique_ptr cannot be copied, so the copy takes its own reference to the same key, and
        // each object frees one. If the reference cannot be taken, the copy has no key and add()
        // refuses to sign with it.
        if (other.key && EVP_PKEY_up_ref(other.key.get())) key.reset(other.key.get());
    }
    std::shared_ptr<gen::GenObject> copy_alone() const override { return std::make_shared<SignatureObject>(*this); }

    Key key;  // from the signing file; none in a signature a document read
};

const bool registered = [] {
    // Objects made by type name must be of this class too, since add() finds the key through a
    // dynamic_cast. They start without a key.
    gen::register_object_maker(kSignatureType, [] { return std::shared_ptr<gen::GenObject>(std::make_shared<SignatureObject>()); });
    return true;
}();

// ---------------------------------------------------------------- the digest

// Feeds a canonical form of an object graph to `update`: each object's type,
// then its properties in name order and its items, objects reached again by
// their first number. Objects that hold nothing (what a getter makes on a
// first read) are left out, so that reading a document does not change it.
class Digest {
public:
    explicit Digest(EVP_MD_CTX* ctx) : m_ctx(ctx) {}

    void document(const gen::GenObject& presentation) { object(presentation, true); }

private:
    // Tells whether a value holds nothing: unset, or an object without items whose properties are
    // all blank in turn. An object whose one property is another empty object is therefore blank.
    static bool blank(const gen::Value& value, std::size_t depth = 0) {
        auto* held = std::get_if<ObjectPtr>(&value);
        if (!held) return std::holds_alternative<std::monostate>(value);
        auto* object = dynamic_cast<const gen::GenObject*>(held->get());
        // A null reference counts as content, as does an object of another kind. The depth limit
        // ends the walk when objects refer to each other; past 64 levels the value counts as
        // content.
        if (!object || object->item_count() != 0 || depth > 64) return false;
        for (const auto& [name, inner] : object->properties())
            if (!blank(inner, depth + 1)) return false;
        return true;
    }

    void put(const void* data, std::size_t size) {
        if (!EVP_DigestUpdate(m_ctx, data, size)) throw DotNetException{kCrypto, "The digest could not be computed."};
    }
    // Writes eight bytes in the machine's own byte order, so the digest depends on that order.
    void put_size(uint64_t n) { put(&n, sizeof n); }
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" feeds
    // 2ab1c, while "a" then "bc" feeds 1a2bc.
    void put_text(const std::string& text) {
        put_size(text.size());
        put(text.data(), text.size());
    }

    void value(const gen::Value& v) {
        // The tag is the alternative's position in the variant, so an integer and a boolean with
        // equal bytes differ. Reordering the alternatives of gen::Value would make signatures in
        // existing documents fail.
        uint8_t tag = static_cast<uint8_t>(v.index());
        put(&tag, 1);
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                } else if constexpr (std::is_same_v<T, std::u16string>) {
                    // The count is in UTF-16 units, the data in bytes: three units write 3 and
                    // then six bytes.
                    put_size(x.size());
                    put(x.data(), x.size() * sizeof(char16_t));
                } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
                    put_size(x.size());
                    put(x.data(), x.size());
                } else if constexpr (std::is_same_v<T, ObjectPtr>) {
                    reference(x);
                } else {
                    // The remaining alternatives go in as their raw memory, which requires types
                    // without padding or pointers.
                    put(&x, sizeof x);
                }
            },
            v);
    }

    // Zero stands for null, so numbering starts at 1. An object met twice writes its number and
    // content the first time and only the number the second, which also ends cycles.
    void reference(const ObjectPtr& target) {
        if (!target) return put_size(0);
        auto* held = dynamic_cast<const gen::GenObject*>(target.get());
        if (!held) return put_text(target->type_name());
        // The size is read before the insertion, so the first object gets 1, the next 2. If the
        // object is already there, its old number is kept.
        auto [at, fresh] = m_seen.emplace(held, m_seen.size() + 1);
        put_size(at->second);
        if (fresh) object(*held, false);
    }

    void object(const gen::GenObject& o, bool root) {
        // The walk is recursive, so the limit keeps a very deep document from exhausting the
        // stack. The counter is not restored on a throw; the Digest is discarded then.
        if (++m_depth > 4096) throw DotNetException{kCrypto, "The document is too deep to sign."};
        put_text(o.type_name());
        for (const auto& [name, v] : o.properties()) {
            // The signatures are left out at the root, since adding one or storing its value and
            // time would otherwise change the content it signs.
            if ((root && name == prop::DigitalSignatures) || blank(v)) continue;
            put_text(name);
            value(v);
        }
        std::vector<gen::Value> items = o.items();
        // Items are written even when blank, after their count, because their number and positions
        // are part of the content.
        put_size(items.size());
        for (const gen::Value& item : items) value(item);
        --m_depth;
    }

    EVP_MD_CTX* m_ctx;
    // Keyed by address, so it holds only for one walk over a document that does not change
    // meanwhile.
    std::map<const gen::GenObject*, uint64_t> m_seen;
    std::size_t m_depth = 0;
};

struct DigestContext {
    DigestContext() : ctx(EVP_MD_CTX_new()) {
        if (!ctx || !EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr)) throw DotNetException{kCrypto, "SHA-256 is not available."};
    }
    ~DigestContext() { EVP_MD_CTX_free(ctx); }
    EVP_MD_CTX* ctx;
};

Bytes digest_of(const gen::GenObject& presentation) {
    DigestContext c;
    Digest(c.ctx).document(presentation);
    // The buffer has room for the largest digest and is cut to the length written, 32 bytes for
    // SHA-256.
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    if (!EVP_DigestFinal_ex(c.ctx, out.data(), &size)) throw DotNetException{kCrypto, "The digest could not be computed."};
    out.resize(size);
    return out;
}

// ---------------------------------------------------------------- keys

struct Pkcs12Free {
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};
struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};

// The key and certificate of a PKCS #12 file.
void open_signing_file(SignatureObject& signature, const Bytes& data, std::string& password) {
    // d2i_PKCS12 moves the pointer it is given, so it gets a copy and the buffer's start is not
    // lost.
    const unsigned char* at = data.data();
    std::unique_ptr<PKCS12, Pkcs12Free> p12(d2i_PKCS12(nullptr, &at, static_cast<long>(data.size())));
    OPENSSL_cleanse(&at, sizeof at);
    if (!p12) throw DotNetException{"System.ArgumentException", "The signing file is not a PKCS #12 file. (Parameter 'filePath')"};
    // The MAC is checked before parsing so that a wrong password gets its own message instead of
    // the later one about a missing key.
    if (!PKCS12_verify_mac(p12.get(), password.c_str(), static_cast<int>(password.size())))
        throw DotNetException{kCrypto, "The specified network password is not correct."};
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    int parsed = PKCS12_parse(p12.get(), password.c_str(), &key, &cert, nullptr);
    // Both results get owners before the test below, so a file with a key but no certificate, or
    // the reverse, leaks nothing when it is refused.
    Key owned_key(key);
    std::unique_ptr<X509, X509Free> owned_cert(cert);
    if (!parsed || !key || !cert) throw DotNetException{kCrypto, "The signing file holds no key with its certificate."};
    // The first call only measures the DER form; the second writes it and must report the same
    // size. It advances the pointer it gets, hence the separate variable.
    int size = i2d_X509(cert, nullptr);
    Bytes der(static_cast<std::size_t>(std::max(size, 0)));
    unsigned char* out = der.data();
    if (size <= 0 || i2d_X509(cert, &out) != size) throw DotNetException{kCrypto, "The certificate cannot be read."};
    // The signature is changed only after everything has succeeded. The certificate becomes a
    // property, while the key goes to the member.
    model::set(signature, field::Certificate, std::move(der));
    signature.key = std::move(owned_key);
}

Key public_key(const Bytes& der) {
    const unsigned char* at = der.data();
    std::unique_ptr<X509, X509Free> cert(d2i_X509(nullptr, &at, static_cast<long>(der.size())));
    // The key carries its own reference, so it outlives the certificate freed on return.
    // Unreadable or empty DER gives a null key, which verifies() treats as not valid.
    return Key(cert ? X509_get_pubkey(cert.get()) : nullptr);
}

struct SignContext {
    SignContext() : ctx(EVP_MD_CTX_new()) {}
    ~SignContext() { EVP_MD_CTX_free(ctx); }
    EVP_MD_CTX* ctx;
};

// Signs the digest as a message, so it is hashed with SHA-256 once more inside the signature.
// verifies() does the same; changing one side alone would break every signature.
Bytes sign_digest(EVP_PKEY* key, const Bytes& digest) {
    SignContext c;
    std::size_t size = 0;
    if (!c.ctx || EVP_DigestSignInit(c.ctx, nullptr, EVP_sha256(), nullptr, key) != 1 ||
        EVP_DigestSign(c.ctx, nullptr, &size, digest.data(), digest.size()) != 1)
        throw DotNetException{kCrypto, "The presentation could not be signed."};
    Bytes out(size);
    if (EVP_DigestSign(c.ctx, out.data(), &size, digest.data(), digest.size()) != 1)
        throw DotNetException{kCrypto, "The presentation could not be signed."};
    // The first call gave an upper bound; some key types, such as elliptic curves, produce a
    // shorter signature.
    out.resize(size);
    return out;
}

bool verifies(const gen::GenObject& signature, const gen::GenObject& presentation) {
    Bytes value = model::get(signature, field::SignatureValue);
    Key key = public_key(model::get(signature, field::Certificate));
    // A signature that was never added has no value and is not valid. This is settled before the
    // costly walk over the whole document.
    if (value.empty() || !key) return false;
    Bytes digest = digest_of(presentation);
    SignContext c;
    // OpenSSL may return 0 or a negative number on failure, so only exactly 1 counts as verified.
    return c.ctx && EVP_DigestVerifyInit(c.ctx, nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(c.ctx, value.data(), value.size(), digest.data(), digest.size()) == 1;
}

// Now as a .NET DateTime value: UTC ticks with the UTC kind.
int64_t utc_now() {
    using namespace std::chrono;
    constexpr int64_t kUnixEpochTicks = 621355968000000000;
    // One microsecond is ten ticks of 100 ns: one second after the Unix epoch gives 1,000,000 * 10
    // = 10,000,000, added to the ticks .NET counts up to that epoch.
    int64_t ticks = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() * 10 + kUnixEpochTicks;
    // DateTime keeps its kind in the two bits above the 62 bits of ticks; bit 62 set alone means
    // UTC.
    return ticks | (int64_t{1} << 62);
}

}  // namespace

struct SignatureShims {
    static void* construct(Call& call, const gs::StringArg* path, const gs::StringArg* password) {
        return guarded<void*>(call, nullptr, [&] {
            // One byte more than the limit is requested so that a file of 1,048,577 bytes can be
            // told from one of exactly 1,048,576, which is still accepted.
            Bytes data = d::read_file(path, "filePath", kMaxSigningFile + 1);
            if (data.size() > kMaxSigningFile) throw DotNetException{kCrypto, "The signing file is too long."};
            // A null password is treated as an empty one.
            std::string secret = password && password->length >= 0 ? utf16_to_utf8(gs::text_of(password)) : "";
            auto signature = std::make_shared<SignatureObject>();
            try {
                open_signing_file(*signature, data, secret);
            } catch (...) {
                // Failure wipes the password and the file's bytes as success does below, before
                // the exception goes on.
                OPENSSL_cleanse(secret.data(), secret.size());
                OPENSSL_cleanse(data.data(), data.size());
                throw;
            }
            OPENSSL_cleanse(secret.data(), secret.size());
            OPENSSL_cleanse(data.data(), data.size());
            model::set(*signature, of::DigitalSignature::Comments, std::u16string());
            return make_handle(signature);
        });
    }
    static uint8_t is_valid(Call& call, void* handle) {
        return guarded<uint8_t>(call, 0, [&]() -> uint8_t {
            auto signature = gs::self(handle);
            Gen document = model::document_holding(*signature);
            // A signature held by no presentation is not valid. The digest is computed anew on
            // each call, so editing the document changes the answer at once.
            return document && verifies(*signature, *document);
        });
    }
    // Signs the collection's presentation as it is now, then adds the signature.
    static void add(Call& call, void* handle, const gs::VariantArg* value) {
        guarded(call, [&] {
            auto signatures = gs::self(handle);
            Gen given = required(value, "signature");
            auto* signature = dynamic_cast<SignatureObject*>(given.get());
            if (!signature) throw DotNetException{"System.InvalidCastException", "The object is not a digital signature."};
            Gen document = model::document_holding(*signatures);
            if (!document) throw DotNetException{"System.InvalidOperationException", "The signatures belong to no presentation."};
            if (!signature->key) throw DotNetException{kCrypto, "The signature holds no private key to sign with."};
            // The content is signed as it stands at this moment; an edit made after this call
            // makes the signature invalid.
            model::set(*signature, field::SignatureValue, sign_digest(signature->key.get(), digest_of(*document)));
            model::set(*signature, field::SignTime, utc_now());
            // Adding a signature the collection already holds signs it afresh but does not list it
            // twice.
            if (signatures->find_item(signature) < 0) signatures->add_item(ObjectPtr(given));
        });
    }
    static void clear(Call& call, void* handle) {
        guarded(call, [&] { gs::self(handle)->set_items({}); });
    }
};

}  // namespace velmora::standin::media

namespace m = velmora::standin::media;
namespace gsn = velmora::standin::gen;
using velmora::standin::Call;

namespace velmora::standin::delegates::Velmora::Dudeze::DigitalSignature {
void* ctor_000_DigitalSignature(Call& c, const gsn::StringArg* f, const gsn::StringArg* p) {
    return m::SignatureShims::construct(c, f, p);
}
uint8_t get_IsValid(Call& c, void* h) { return m::SignatureShims::is_valid(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::DigitalSignature

namespace velmora::standin::delegates::Velmora::Dudeze::DigitalSignatureCollection {
void call_000_Add(Call& c, void* h, const gsn::VariantArg* s) { m::SignatureShims::add(c, h, s); }
// An index outside the list is refused by the shared helper before anything is erased.
void call_000_RemoveAt(Call& c, void* h, int32_t i) { m::remove_at(c, h, i); }
void call_000_Clear(Call& c, void* h) { m::SignatureShims::clear(c, h); }
}  // namespace velmora::standin::delegates::Velmora::Dudeze::DigitalSignatureCollection
