// The stand-in's presentation file (platform/PRESENTATION_FORMAT.md): the
// graph of generated objects behind a presentation, each object once, with a
// checksum; an encrypted document's graph sealed with AES-256-GCM under a key
// derived from its password by PBKDF2-HMAC-SHA256.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "presentation/document/presentation_model.h"
#include "runtime/generic.h"
#include "presentation/model/model.h"
#include "gen/shim_support.h"
#include "gen_model_keys.h"

namespace prop = velmora::standin::prop;

namespace velmora::standin::presentation {

namespace {

// Turns a presentation's object graph into bytes and back, and checks passwords. write_document
// numbers the reachable objects, writes them as tagged values with a checksum, and seals the
// result behind the header when a password is set. read_document goes the other way: header, then
// seal, then a checking pass over the whole graph before an object is made. Writer and Reader fix
// the byte order for both directions, so a change to the layout on one side needs the same change
// on the other. The digest and verifier functions at the end serve write protection and stay apart
// from the file format.
constexpr uint8_t kMagic[8] = {'V', 'L', 'M', 'P', 'R', 'E', 'S', 0x1A};
// Stored low byte first after the magic. read_header takes this value alone, so raising it shuts
// out files already saved unless that check is widened too.
constexpr uint16_t kVersion = 1;
constexpr uint8_t kFlagEncrypted = 1;
// Eight bytes of magic, two of version and one of flags: 11. The graph, or the sealed part, starts
// at this offset.
constexpr std::size_t kHeaderSize = sizeof kMagic + 2 + 1;
static_assert(kHeaderSize == kDocumentHeaderBytes);
// The key derivation's iteration count, the only one a sealed document may
// name: a crafted count would make every failed open as slow as it says.
constexpr uint32_t kIterations = 100000;
// In bytes. The salt, nonce and tag sizes decide where unseal finds each piece, so changing one
// changes the file layout; salt and key together make the 48 bytes of a password_digest.
constexpr std::size_t kSaltSize = 16, kNonceSize = 12, kTagSize = 16, kKeySize = 32;
// The protection manager's password: kept in memory, never written.
constexpr const char* kPasswordProperty = prop::EncryptionPassword;

// The byte in front of each value. The numbers are part of the format, so a new tag belongs at the
// end. kNull is a null object and kNullText the empty variant, which keeps the two apart through a
// save.
enum Tag : uint8_t { kNull, kInt, kUInt, kFloat, kBool, kText, kObject, kBytes, kNullText, kArray };
// What a typed array holds.
enum ArrayKind : uint8_t { kObjects, kNumbers, kTexts };
// The assembly whose element types a presentation's arrays are of, first.
constexpr const char* kPresentationAssembly = "WrpInterop.Velmora.Dudeze";

// Being noreturn, it lets a reader carry on after a check without an else, and lets read_value end
// on its default case without returning a value.
[[noreturn]] void corrupt() {
    throw DotNetException{kCorruptFile, "The presentation file is damaged and cannot be read."};
}

// ---------------------------------------------------------------- writing

class Writer {
public:
    void u8(uint8_t v) { out_.push_back(v); }
    // Low byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void u64(uint64_t v) {
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void bytes(const uint8_t* data, std::size_t n) { out_.insert(out_.end(), data, data + n); }
    // A length in bytes, then the bytes with no terminator, so a text may itself hold zeros.
    void text(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    }
    // The buffer itself, not a copy: write_graph and write_document move it away at the end, and
    // seal reads the header through it.
    Bytes& out() { return out_; }

private:
    Bytes out_;
};

// The xor comes before the multiplication, which wraps modulo 2^64, so the order of the bytes
// counts as well as their values.
uint64_t checksum(const uint8_t* data, std::size_t n) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a: damage, not tampering (the seal covers that)
    for (std::size_t i = 0; i < n; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

[[noreturn]] void unsaved(const ObjectPtr& object) {
    throw DotNetException{"System.NotSupportedException",
                          "An object of type '" + object->type_name() + "' cannot be saved in a presentation."};
}

// A typed array a document stores (of objects, numbers or texts, not a
// List<T>): the one its tag makes anew is of its type; null otherwise.
const velmora::standin::generic::ArrayBase* stored_array(const ObjectPtr& object) {
    auto* array = dynamic_cast<const velmora::standin::generic::ArrayBase*>(object.get());
    if (!array) return nullptr;
    // Makes an empty array from the tag just as read_array will, first in the presentation
    // assembly and then without naming one, and compares type names. An array that would come back
    // as another type is thus refused at save instead of being taken for damage at load.
    ObjectPtr same = velmora::standin::generic::new_array(array->tag(), 0, kPresentationAssembly);
    if (!same || same->type_name() != array->type_name()) same = velmora::standin::generic::new_array(array->tag(), 0);
    if (!same || same->type_name() != array->type_name()) return nullptr;
    std::vector<ObjectPtr> objects;
    std::vector<double> numbers;
    std::vector<velmora::standin::generic::Text> texts;
    // The vectors are thrown away: the calls only ask whether the array gives its contents as one
    // of the three kinds.
    return array->objects(objects) || array->numbers(numbers) || array->texts(texts) ? array : nullptr;
}

// Numbers every object reachable from the root, root first.
class Graph {
public:
    explicit Graph(const gen::GenObject& root) { visit(&root); }

    // An object's place in this list is the number others refer to it by. The pointers are
    // borrowed, so the presentation must stay alive and unchanged while it is written.
    const std::vector<const gen::GenObject*>& objects() const { return order_; }
    // at() throws for an object that visit never reached; write_value goes through the same
    // properties and items, so it asks for numbered ones.
    uint32_t index(const Object* object) const { return index_.at(object); }

private:
    void visit(const gen::GenObject* root) {
        // A stack of its own instead of recursion, so a long chain of objects does not use up the
        // call stack.
        std::vector<const gen::GenObject*> pending{root};
        while (!pending.empty()) {
            const gen::GenObject* object = pending.back();
            pending.pop_back();
            // Two holders can both push an object before its turn comes, so it is tested again
            // here. The test also ends cycles.
            if (index_.count(object)) continue;
            // The size before the push is the object's own place. The root gets 0, which
            // read_graph relies on when it takes objects[0] as the presentation.
            index_[object] = static_cast<uint32_t>(order_.size());
            order_.push_back(object);
            // A std::function because the lambda calls itself for the elements of an array.
            std::function<void(const ObjectPtr&)> follow_object = [&](const ObjectPtr& held) {
                if (!held) return;
                if (auto* child = dynamic_cast<const gen::GenObject*>(held.get())) {
                    if (!index_.count(child)) pending.push_back(child);
                    return;
                }
                std::vector<ObjectPtr> elements;
                if (auto* array = stored_array(held); array && array->objects(elements)) {
                    // The elements of an object array may be generated objects or null; anything
                    // else stops the save before an element is followed.
                    for (const ObjectPtr& element : elements)
                        if (element && !dynamic_cast<const gen::GenObject*>(element.get())) unsaved(element);
                    for (const ObjectPtr& element : elements) follow_object(element);
                    return;
                }
                // Arrays of numbers or texts refer to no object, so there is nothing to follow;
                // write_array puts them in place.
                if (!stored_array(held)) unsaved(held);
            };
            auto follow = [&](const gen::Value& value) {
                if (auto* held = std::get_if<ObjectPtr>(&value)) follow_object(*held);
            };
            for (const auto& [name, value] : object->properties()) follow(value);
            for (const auto& item : object->items()) follow(item);
        }
    }

    std::vector<const gen::GenObject*> order_;
    std::unordered_map<const Object*, uint32_t> index_;
};

void write_value(Writer& w, const Graph& graph, const gen::Value& value);

// A typed array, in place: its tag and type, what it holds, its elements.
void write_array(Writer& w, const Graph& graph, const velmora::standin::generic::ArrayBase& array) {
    std::vector<ObjectPtr> objects;
    std::vector<double> numbers;
    std::vector<velmora::standin::generic::Text> texts;
    w.u8(kArray);
    // read_array needs both: the tag makes the array, and the type name confirms that the right
    // one came out.
    w.text(array.tag());
    w.text(array.type_name());
    if (array.objects(objects)) {
        w.u8(kObjects);
        w.u32(static_cast<uint32_t>(objects.size()));
        // Each element carries its own tag, so a null takes one byte and a reference five.
        for (const ObjectPtr& element : objects) write_value(w, graph, element);
    } else if (array.numbers(numbers)) {
        w.u8(kNumbers);
        w.u32(static_cast<uint32_t>(numbers.size()));
        for (double number : numbers) write_value(w, graph, number);
    } else {
        // No test is needed: stored_array accepted this array, and the other two kinds have just
        // said no.
        array.texts(texts);
        w.u8(kTexts);
        w.u32(static_cast<uint32_t>(texts.size()));
        for (const auto& text : texts) write_value(w, graph, text ? gen::Value(*text) : gen::Value());
    }
}

// Writes one tag byte, then a payload whose size follows from the tag or from a leading count. A
// generated object goes out as its number and not inline, so shared objects and cycles cost five
// bytes per mention.
void write_value(Writer& w, const Graph& graph, const gen::Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                w.u8(kNullText);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                w.u8(kInt);
                // The cast keeps the bit pattern: -1 goes out as eight 0xFF bytes, and the cast in
                // read_value makes it -1 again.
                w.u64(static_cast<uint64_t>(v));
            } else if constexpr (std::is_same_v<T, uint64_t>) {
                w.u8(kUInt);
                w.u64(v);
            } else if constexpr (std::is_same_v<T, double>) {
                uint64_t bits;
                // Copies the bits instead of converting, so negative zero, infinities and NaN come
                // back as they were.
                std::memcpy(&bits, &v, sizeof bits);
                w.u8(kFloat);
                w.u64(bits);
            } else if constexpr (std::is_same_v<T, bool>) {
                w.u8(kBool);
                w.u8(v ? 1 : 0);
            } else if constexpr (std::is_same_v<T, std::u16string>) {
                w.u8(kText);
                // Counts UTF-16 code units, so a surrogate pair counts as two.
                w.u32(static_cast<uint32_t>(v.size()));
                for (char16_t c : v) {
                    w.u8(static_cast<uint8_t>(c));
                    w.u8(static_cast<uint8_t>(c >> 8));
                }
            } else if constexpr (std::is_same_v<T, ObjectPtr>) {
                if (!v) {
                    w.u8(kNull);
                    return;
                }
                // Tested before the object branch, because the graph gives arrays no number and
                // graph.index would throw for one.
                if (const auto* array = stored_array(v)) {
                    write_array(w, graph, *array);
                    return;
                }
                w.u8(kObject);
                w.u32(graph.index(v.get()));
            } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
                w.u8(kBytes);
                w.u32(static_cast<uint32_t>(v.size()));
                w.bytes(v.data(), v.size());
            } else {
                w.u8(kNullText);  // never held
            }
        },
        value);
}

// Lays out the object count, then for each object its type name, its counted properties and its
// counted items, with the checksum last.
Bytes write_graph(const gen::GenObject& root) {
    Graph graph(root);
    Writer w;
    w.u32(static_cast<uint32_t>(graph.objects().size()));
    for (const gen::GenObject* object : graph.objects()) {
        w.text(object->type_name());
        auto properties = object->properties();
        // Taken out of the copy before the count is written, so the count matches what follows.
        // read_document puts the password back from the one the caller gave.
        properties.erase(kPasswordProperty);
        w.u32(static_cast<uint32_t>(properties.size()));
        for (const auto& [name, value] : properties) {
            w.text(name);
            write_value(w, graph, value);
        }
        auto items = object->items();
        w.u32(static_cast<uint32_t>(items.size()));
        for (const auto& item : items) write_value(w, graph, item);
    }
    // Computed before it is appended, so it does not cover itself.
    uint64_t sum = checksum(w.out().data(), w.out().size());
    w.u64(sum);
    // out() returns a reference, so without the move the whole buffer would be copied.
    return std::move(w.out());
}

// ---------------------------------------------------------------- reading

class Reader {
public:
    // The bytes are borrowed and must outlive the reader. A copy of a reader is a second,
    // independent position in the same bytes, which read_graph uses.
    Reader(const uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}

    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
    // Each read passes through here, so this one test keeps them all inside the data. Comparing n
    // with what is left, instead of adding it to the pointer first, cannot overflow.
    const uint8_t* take(std::size_t n) {
        if (n > left()) corrupt();
        const uint8_t* at = p_;
        p_ += n;
        return at;
    }
    uint8_t u8() { return *take(1); }
    uint32_t u32() {
        const uint8_t* b = take(4);
        // The top byte is cast before its shift, because a byte of 128 or more shifted by 24 does
        // not fit an int.
        return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    }
    uint64_t u64() {
        const uint8_t* b = take(8);
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | b[i];
        return v;
    }
    // A count of things of at least `unit` bytes each: never more than what is left.
    uint32_t count(std::size_t unit) {
        // With 100 bytes left and a unit of 12, a count of 8 passes and 9 is damage. This bounds
        // the loops and allocations that follow by the size of the data.
        uint32_t n = u32();
        if (n > left() / unit) corrupt();
        return n;
    }
    std::string text() {
        uint32_t n = count(1);
        const uint8_t* b = take(n);
        return std::string(reinterpret_cast<const char*>(b), n);
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// Declared ahead because read_value and read_array call each other.
gen::Value read_array(Reader& r, const std::vector<std::shared_ptr<gen::GenObject>>& objects, std::size_t count);

// `objects` is empty while the objects are only counted and checked: a
// reference then reads as null.
gen::Value read_value(Reader& r, const std::vector<std::shared_ptr<gen::GenObject>>& objects, std::size_t count) {
    // Mirrors write_value tag by tag. `count` is the number of objects in the file, passed apart
    // from the vector so that references can be checked while the vector is still empty.
    switch (r.u8()) {
    case kNull: return ObjectPtr();
    case kNullText: return std::monostate{};
    case kInt: return static_cast<int64_t>(r.u64());
    case kUInt: return r.u64();
    case kFloat: {
        uint64_t bits = r.u64();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    case kBool: {
        uint8_t b = r.u8();
        if (b > 1) corrupt();
        return b == 1;
    }
    case kText: {
        // The count is in units of two bytes. The cast before the doubling below keeps that
        // product out of 32-bit arithmetic.
        uint32_t n = r.count(2);
        const uint8_t* b = r.take(2 * static_cast<std::size_t>(n));
        std::u16string text(n, u'\0');
        for (uint32_t i = 0; i < n; ++i) text[i] = static_cast<char16_t>(b[2 * i] | (b[2 * i + 1] << 8));
        return text;
    }
    case kObject: {
        uint32_t index = r.u32();
        // Tested in both passes, so a bad reference is found before an object is made.
        if (index >= count) corrupt();
        return objects.empty() ? ObjectPtr() : ObjectPtr(objects[index]);
    }
    case kBytes: {
        uint32_t n = r.count(1);
        const uint8_t* b = r.take(n);
        return Bytes(b, b + n);
    }
    case kArray: return read_array(r, objects, count);
    default: corrupt();
    }
}

// A typed array written by write_array: of its tag and type, holding what it
// says it holds (any other element is damage); while the objects are only
// counted, a null object.
gen::Value read_array(Reader& r, const std::vector<std::shared_ptr<gen::GenObject>>& objects, std::size_t count) {
    namespace generic = velmora::standin::generic;
    // Declarators are evaluated in order, so the tag is read before the type name, as write_array
    // wrote them.
    std::string tag = r.text(), type = r.text();
    uint8_t kind = r.u8();
    // An element takes at least one byte: a null is its tag alone.
    uint32_t n = r.count(1);
    std::vector<ObjectPtr> elements;
    std::vector<double> numbers;
    std::vector<generic::Text> texts;
    for (uint32_t i = 0; i < n; ++i) {
        gen::Value element = read_value(r, objects, count);
        // An element must match the kind byte, so a number among texts ends in corrupt(). A null
        // text arrives as std::monostate and has a branch of its own, while a null object is an
        // empty ObjectPtr and takes the first branch.
        if (auto* object = std::get_if<ObjectPtr>(&element); kind == kObjects && object)
            elements.push_back(*object);
        else if (auto* number = std::get_if<double>(&element); kind == kNumbers && number)
            numbers.push_back(*number);
        else if (auto* text = std::get_if<std::u16string>(&element); kind == kTexts && text)
            texts.emplace_back(*text);
        else if (kind == kTexts && std::holds_alternative<std::monostate>(element))
            texts.emplace_back(std::nullopt);
        else
            corrupt();
    }
    // The same two tries as in stored_array, in the same order, so an array accepted at save is
    // made the same way here.
    ObjectPtr array = generic::new_array(tag, 0, kPresentationAssembly);
    if (!array || array->type_name() != type) array = generic::new_array(tag, 0);
    auto* typed = dynamic_cast<generic::ArrayBase*>(array.get());
    if (!typed || array->type_name() != type) corrupt();
    // Comes after the type check, so the counting pass already refuses an array that cannot be
    // made.
    if (objects.empty()) return ObjectPtr();
    // An unknown kind with no elements passes the loop above untested and is caught here, where
    // `filled` stays false.
    bool filled = kind == kObjects ? typed->assign_objects(std::move(elements))
                  : kind == kNumbers ? typed->assign_numbers(numbers)
                  : kind == kTexts   ? typed->assign_texts(std::move(texts))
                                     : false;
    if (!filled) corrupt();
    return array;
}

std::shared_ptr<gen::GenObject> read_graph(const uint8_t* data, std::size_t size) {
    constexpr std::size_t kSumSize = 8;
    // Room for the object count and the checksum, 12 bytes in all. The test also keeps the
    // subtraction below from wrapping.
    if (size < kSumSize + 4) corrupt();
    Reader tail(data + size - kSumSize, kSumSize);
    if (tail.u64() != checksum(data, size - kSumSize)) corrupt();
    Reader r(data, size - kSumSize);
    // An object takes at least 12 bytes: its type name's length and two counts.
    uint32_t n = r.count(12);
    // The root is objects[0], so an empty graph has nothing to return. It also means `objects` is
    // not empty in the second pass, where empty would tell read_value to count only.
    if (n == 0) corrupt();
    // Checked and made first, filled next: objects refer to one another in any order.
    const std::vector<std::shared_ptr<gen::GenObject>> none;
    std::vector<std::string> types;
    // scan runs ahead to the end while r stays at the first object, ready for the second pass.
    Reader scan = r;
    for (uint32_t i = 0; i < n; ++i) {
        types.push_back(scan.text());
        // A property takes at least 5 bytes: 4 for the length of its name and 1 for its value's
        // tag.
        uint32_t properties = scan.count(5);
        for (uint32_t k = 0; k < properties; ++k) {
            scan.text();
            read_value(scan, none, n);
        }
        uint32_t items = scan.count(1);
        for (uint32_t k = 0; k < items; ++k) read_value(scan, none, n);
    }
    // Bytes left over mean that the counts and the contents disagree.
    if (scan.left() != 0) corrupt();
    std::vector<std::shared_ptr<gen::GenObject>> objects;
    objects.reserve(n);
    for (auto& type : types) objects.push_back(gen::make_object(std::move(type)));
    gen::OwnershipPause filling;  // the owners are given once the whole graph is there
    for (uint32_t i = 0; i < n; ++i) {
        // The type name was used in the first pass; reading it again only moves past it.
        r.text();
        uint32_t properties = r.count(5);
        for (uint32_t k = 0; k < properties; ++k) {
            std::string name = r.text();
            objects[i]->set(name, read_value(r, objects, n));
        }
        uint32_t items = r.count(1);
        for (uint32_t k = 0; k < items; ++k) objects[i]->add_item(read_value(r, objects, n));
    }
    // Graph numbers the root first, so a file whose object 0 is of another type holds no
    // presentation.
    auto* document = dynamic_cast<model::Presentation*>(objects[0].get());
    if (!document) corrupt();
    model::attach_read_document(*document);
    return objects[0];
}

// ---------------------------------------------------------------- the seal

struct CipherContext {
    // Owns the OpenSSL context, so it is freed on early returns and exceptions too.
    CipherContext() : ctx(EVP_CIPHER_CTX_new()) {
        if (!ctx) throw std::bad_alloc();
    }
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
    EVP_CIPHER_CTX* ctx;
};

// Key bytes wiped when their scope ends, by an exception as well. OPENSSL_cleanse is used because
// a compiler may drop a memset on memory about to go away.
struct Key {
    uint8_t bytes[kKeySize];
    ~Key() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

void derive_key(const std::u16string& password, const uint8_t* salt, uint32_t iterations, Key& key) {
    // The UTF-8 form is part of the format: deriving from the UTF-16 bytes would give other keys
    // and leave saved files closed.
    std::string secret = utf16_to_utf8(password);
    int ok = PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt, kSaltSize, static_cast<int>(iterations),
                               EVP_sha256(), kKeySize, key.bytes);
    // Wiped before the result is looked at, so a failure does not leave this copy of the password
    // behind.
    OPENSSL_cleanse(secret.data(), secret.size());
    if (ok != 1) throw DotNetException{"System.Security.Cryptography.CryptographicException", "The key could not be derived."};
}

void crypto_failed() {
    throw DotNetException{"System.Security.Cryptography.CryptographicException", "The presentation could not be encrypted."};
}

// The sealed part: iterations, salt, nonce, the encrypted graph, its tag.
void seal(Writer& w, const Bytes& plain, const std::u16string& password) {
    uint8_t salt[kSaltSize], nonce[kNonceSize];
    // Drawn anew for each save. GCM must not see one nonce twice under the same key, and the new
    // salt changes the key as well.
    if (RAND_bytes(salt, sizeof salt) != 1 || RAND_bytes(nonce, sizeof nonce) != 1) crypto_failed();
    Key key;
    derive_key(password, salt, kIterations, key);
    // These go into the writer before the header is authenticated, because unseal authenticates
    // the same 11 + 4 + 16 + 12 = 43 bytes.
    w.u32(kIterations);
    w.bytes(salt, sizeof salt);
    w.bytes(nonce, sizeof nonce);
    CipherContext c;
    const Bytes& header = w.out();  // the header is authenticated too
    int n = 0;
    Bytes cipher(plain.size() + 16);
    int len = 0;
    // The order matters: cipher, nonce length, key and nonce, then the header, then the graph. The
    // null output buffer tells OpenSSL that the header is only to be authenticated, not encrypted.
    if (EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.bytes, nonce) != 1 ||
        EVP_EncryptUpdate(c.ctx, nullptr, &n, header.data(), static_cast<int>(header.size())) != 1 ||
        EVP_EncryptUpdate(c.ctx, cipher.data(), &len, plain.data(), static_cast<int>(plain.size())) != 1)
        crypto_failed();
    int last = 0;
    if (EVP_EncryptFinal_ex(c.ctx, cipher.data() + len, &last) != 1) crypto_failed();
    // GCM adds no padding, so this trims the 16 spare bytes and leaves the size of the plain
    // graph.
    cipher.resize(static_cast<std::size_t>(len + last));
    uint8_t tag[kTagSize];
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1) crypto_failed();
    // Appended only now, because `header` refers to this same buffer and had to stay unchanged
    // until it was authenticated.
    w.bytes(cipher.data(), cipher.size());
    w.bytes(tag, sizeof tag);
}

// The graph of a sealed document, or nothing when the password does not open it.
std::optional<Bytes> unseal(const uint8_t* data, std::size_t size, const std::u16string& password) {
    // Relies on read_header having accepted the data, which makes this subtraction sound.
    Reader r(data + kHeaderSize, size - kHeaderSize);
    uint32_t iterations = r.u32();
    if (iterations != kIterations) corrupt();
    const uint8_t* salt = r.take(kSaltSize);
    const uint8_t* nonce = r.take(kNonceSize);
    // Counted from the start of the file, so the magic, version and flags are authenticated too,
    // and changing one of them fails the tag.
    std::size_t header = kHeaderSize + 4 + kSaltSize + kNonceSize;
    if (r.left() < kTagSize) corrupt();
    std::size_t cipher_size = r.left() - kTagSize;
    const uint8_t* cipher = r.take(cipher_size);
    uint8_t tag[kTagSize];
    std::memcpy(tag, r.take(kTagSize), kTagSize);
    Key key;
    derive_key(password, salt, iterations, key);
    CipherContext c;
    Bytes plain(cipher_size + 16);
    int n = 0, len = 0, last = 0;
    // The mirror of seal: the same header first, then the encrypted bytes, with the tag set before
    // the final call compares it. Until that call succeeds, what is in `plain` is unverified.
    if (EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.bytes, nonce) != 1 ||
        EVP_DecryptUpdate(c.ctx, nullptr, &n, data, static_cast<int>(header)) != 1 ||
        EVP_DecryptUpdate(c.ctx, plain.data(), &len, cipher, static_cast<int>(cipher_size)) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1)
        return std::nullopt;
    // A wrong password and a damaged seal look alike: the tag does not match.
    if (EVP_DecryptFinal_ex(c.ctx, plain.data() + len, &last) != 1) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::nullopt;
    }
    plain.resize(static_cast<std::size_t>(len + last));
    return plain;
}

// The header, checked: true when the document is sealed.
bool read_header(const Bytes& data) {
    // A wrong magic is an unsupported format, while a right one followed by a short header or
    // unknown flags is a damaged file; callers get different exceptions.
    if (data.size() < sizeof kMagic || std::memcmp(data.data(), kMagic, sizeof kMagic) != 0)
        throw DotNetException{kUnsupportedFormat, "The data is not a presentation in a format the library reads."};
    if (data.size() < kHeaderSize) corrupt();
    uint16_t version = static_cast<uint16_t>(data[8] | (data[9] << 8));
    if (version != kVersion)
        throw DotNetException{kUnsupportedFormat, "The presentation file is of version " + std::to_string(version) +
                                                      ", which this library does not read."};
    uint8_t flags = data[10];
    // Flags of 0 and 1 pass; 2 or 3 carry an unknown bit and are refused.
    if (flags & ~kFlagEncrypted) corrupt();
    return (flags & kFlagEncrypted) != 0;
}

}  // namespace

// The salt followed by the derived key. The salt is new each time, so two digests of one password
// differ and can only be compared through digest_matches.
Bytes password_digest(const std::u16string& password) {
    Bytes digest(kSaltSize + kKeySize);
    if (RAND_bytes(digest.data(), kSaltSize) != 1) crypto_failed();
    Key key;
    derive_key(password, digest.data(), kIterations, key);
    std::memcpy(digest.data() + kSaltSize, key.bytes, kKeySize);
    return digest;
}

bool digest_matches(const Bytes& digest, const std::u16string& password) {
    // Another length cannot have come from password_digest, and the reads below count on this one.
    if (digest.size() != kSaltSize + kKeySize) return false;
    Key key;
    derive_key(password, digest.data(), kIterations, key);
    // CRYPTO_memcmp takes the same time wherever the first difference lies.
    return CRYPTO_memcmp(digest.data() + kSaltSize, key.bytes, kKeySize) == 0;
}

// Hashes the salt and the password's UTF-16 bytes with SHA-512, then runs `spins` more rounds over
// the last hash and the round number. A count outside 0 to kMaxVerifierSpins gives an empty
// result, which verifier_matches treats as no match.
Bytes verifier_hash(const std::u16string& password, const Bytes& salt, int64_t spins) {
    if (spins < 0 || spins > kMaxVerifierSpins) return {};
    Bytes hash(64);
    unsigned int length = 0;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context) crypto_failed();
    Bytes text;
    for (char16_t c : password) {
        text.push_back(static_cast<uint8_t>(c & 0xFF));
        text.push_back(static_cast<uint8_t>(c >> 8));
    }
    if (EVP_DigestInit_ex(context.get(), EVP_sha512(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), salt.data(), salt.size()) != 1 ||
        EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), hash.data(), &length) != 1)
        crypto_failed();
    for (int64_t round = 0; round < spins; ++round) {
        // Low byte first: round 258 goes in as 02 01 00 00, after the hash. Another order would
        // give other hashes.
        const uint8_t number[4] = {static_cast<uint8_t>(round), static_cast<uint8_t>(round >> 8),
                                   static_cast<uint8_t>(round >> 16), static_cast<uint8_t>(round >> 24)};
        if (EVP_DigestInit_ex(context.get(), EVP_sha512(), nullptr) != 1 ||
            EVP_DigestUpdate(context.get(), hash.data(), hash.size()) != 1 ||
            EVP_DigestUpdate(context.get(), number, sizeof number) != 1 ||
            EVP_DigestFinal_ex(context.get(), hash.data(), &length) != 1)
            crypto_failed();
    }
    return hash;
}

PasswordVerifier password_verifier(const std::u16string& password) {
    PasswordVerifier verifier;
    verifier.salt.resize(16);
    if (RAND_bytes(verifier.salt.data(), static_cast<int>(verifier.salt.size())) != 1) crypto_failed();
    verifier.hash = verifier_hash(password, verifier.salt, verifier.spins);
    return verifier;
}

// The three names must stay the same as those kept_verifier reads.
void keep_verifier(gen::GenObject& manager, const PasswordVerifier& verifier) {
    manager.set("WriteProtectionSalt", verifier.salt);
    manager.set("WriteProtectionHash", verifier.hash);
    manager.set("WriteProtectionSpins", verifier.spins);
}

std::optional<PasswordVerifier> kept_verifier(const gen::GenObject& manager) {
    gen::Value salt = manager.get("WriteProtectionSalt"), hash = manager.get("WriteProtectionHash"),
               spins = manager.get("WriteProtectionSpins");
    auto* s = std::get_if<Bytes>(&salt);
    auto* h = std::get_if<Bytes>(&hash);
    auto* n = std::get_if<int64_t>(&spins);
    // One missing value, or one of another type, means there is no verifier; it is not an error.
    if (!s || !h || !n) return std::nullopt;
    return PasswordVerifier{*s, *h, *n};
}

bool verifier_matches(const PasswordVerifier& verifier, const std::u16string& password) {
    Bytes hash = verifier_hash(password, verifier.salt, verifier.spins);
    // A refused spin count gives an empty hash. Without the first test, an empty stored hash would
    // then match any password.
    return !hash.empty() && hash.size() == verifier.hash.size() &&
           CRYPTO_memcmp(hash.data(), verifier.hash.data(), hash.size()) == 0;
}

// A digest from password_digest goes first, and the verifier is looked at only when that property
// holds no bytes. With neither, no password matches.
bool write_protection_matches(const gen::GenObject& manager, const std::u16string& password) {
    gen::Value digest = manager.get(prop::WriteProtection);
    if (auto* bytes = std::get_if<Bytes>(&digest)) return digest_matches(*bytes, password);
    std::optional<PasswordVerifier> verifier = kept_verifier(manager);
    return verifier && verifier_matches(*verifier, password);
}

Bytes write_document(const gen::GenObject& presentation) {
    // A document the reader would refuse as damaged is not written.
    if (model::deeper_than(presentation, model::kMaxDepth))
        throw DotNetException{"System.InvalidOperationException",
                              "The presentation holds objects nested more than " + std::to_string(model::kMaxDepth) +
                                  " deep and cannot be saved."};
    Bytes graph = write_graph(presentation);
    std::u16string password = encryption_password(presentation);
    Writer w;
    w.bytes(kMagic, sizeof kMagic);
    w.u8(static_cast<uint8_t>(kVersion));
    w.u8(static_cast<uint8_t>(kVersion >> 8));
    // An empty password means no protection: flag 0 and the graph written as it is.
    w.u8(password.empty() ? 0 : kFlagEncrypted);
    if (password.empty()) {
        w.bytes(graph.data(), graph.size());
    } else {
        seal(w, graph, password);
        OPENSSL_cleanse(graph.data(), graph.size());
    }
    return std::move(w.out());
}

std::shared_ptr<gen::GenObject> read_document(const Bytes& data, const std::u16string& password) {
    if (!read_header(data)) {
        return read_graph(data.data() + kHeaderSize, data.size() - kHeaderSize);
    }
    // An empty password is refused before the costly key derivation is run.
    if (password.empty()) throw DotNetException{kInvalidPassword, "The presentation is encrypted: a password is needed to open it."};
    std::optional<Bytes> graph = unseal(data.data(), data.size(), password);
    if (!graph) throw DotNetException{kInvalidPassword, "Invalid password."};
    auto presentation = read_graph(graph->data(), graph->size());
    OPENSSL_cleanse(graph->data(), graph->size());
    // The file does not carry the password. Without this, the next save of the presentation would
    // be written unsealed.
    set_encryption_password(*presentation, password);
    return presentation;
}

// Answers from the header alone, so damage further in goes unnoticed. Data that read_header
// refuses gives a default DocumentInfo instead of an exception.
DocumentInfo inspect_document(const Bytes& data) {
    DocumentInfo info;
    try {
        info.encrypted = read_header(data);
        info.ours = true;
    } catch (const DotNetException&) {
        info = DocumentInfo{};
    }
    return info;
}

// Any password passes for an unsealed document. A sealed one is decrypted in full to find out, so
// the check costs a whole key derivation, and bad data throws as in read_document.
bool check_password(const Bytes& data, const std::u16string& password) {
    if (!read_header(data)) return true;
    return unseal(data.data(), data.size(), password).has_value();
}

}  // namespace velmora::standin::presentation
