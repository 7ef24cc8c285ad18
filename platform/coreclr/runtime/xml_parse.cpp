// The trees libxml2 reads, with a failed allocation told apart from a
// document that is not well-formed.
#include "runtime/xml_parse.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/dict.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora::standin {

namespace {

thread_local bool parser_out_of_memory = false;

void note_error(void*, xmlErrorPtr error) {
    if (error && error->code == XML_ERR_NO_MEMORY) parser_out_of_memory = true;
}

using Context = std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)>;

Context new_context() {
    Context context(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!context) throw std::bad_alloc();
    // Every error the parse raises passes here, those the tree builder
    // raises without the parser's context too: a failed allocation is
    // noted, whatever error the parser goes on to report.
    context->sax->serror = note_error;
    return context;
}

// The context a thread keeps, the options it parses with, and how many keep it.
struct Kept {
    Context context{nullptr, xmlFreeParserCtxt};
    int options = 0;
    int keepers = 0;
};
thread_local Kept kept;

// A kept dictionary past this many names or bytes starts again: what one
// part may hold alone stays what it was.
constexpr int kKeptNames = 1 << 14;
constexpr std::size_t kKeptBytes = std::size_t{256} << 10;

}  // namespace

void keep_xml_context(bool keep) {
    if (keep) {
        ++kept.keepers;
    } else if (kept.keepers > 0 && --kept.keepers == 0) {
        kept.context.reset();
    }
}

namespace {

// Runs `parse` with the context a parse with `options` uses (the kept one
// when it may); a failed allocation in it raises std::bad_alloc, after
// `discard` lets go of what the parse made.
template <class Parse, class Discard>
auto with_context(int options, const Parse& parse, const Discard& discard) {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    const bool reuse = kept.keepers > 0 && (!kept.context || kept.options == options);
    Context own{nullptr, xmlFreeParserCtxt};
    if (reuse && !kept.context) {
        kept.context = new_context();
        kept.options = options;
    }
    if (!reuse) own = new_context();
    xmlParserCtxtPtr context = reuse ? kept.context.get() : own.get();
    xmlStructuredErrorFunc outer = xmlStructuredError;
    void* outer_context = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, note_error);
    parser_out_of_memory = false;
    auto result = parse(context);
    xmlSetStructuredErrorFunc(outer_context, outer);
    if (reuse && (parser_out_of_memory || xmlDictSize(context->dict) > kKeptNames ||
                  xmlDictGetUsage(context->dict) > kKeptBytes))
        kept.context.reset();
    if (parser_out_of_memory) {
        discard(result);
        throw std::bad_alloc();
    }
    return result;
}

}  // namespace

void* parse_xml(const uint8_t* data, std::size_t size, int options) {
    if (size > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    return with_context(
        options,
        [&](xmlParserCtxtPtr context) {
            return xmlCtxtReadMemory(context, reinterpret_cast<const char*>(data), static_cast<int>(size), nullptr,
                                     nullptr, options);
        },
        [](xmlDocPtr doc) {
            if (doc) xmlFreeDoc(doc);
        });
}

namespace {

// libxml2 asks its input to grow at each step within 250 bytes of its end
// (some 250 instructions a call, for nothing in memory). A document in an
// encoding where a space is the byte 0x20 is parsed with blanks after it,
// which XML allows after the root element and no event reports.
constexpr std::size_t kBlankTail = 256;

bool ascii_blanks(const uint8_t* data, std::size_t size) {
    std::size_t at = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;  // UTF-8's mark
    if (size < at + 2 || data[at] != '<' || data[at + 1] == 0) return false;  // UTF-16 and UCS-4 begin otherwise
    std::string_view text(reinterpret_cast<const char*>(data + at), std::min<std::size_t>(size - at, 1024));
    if (text.substr(0, 5) != "<?xml") return true;
    std::size_t end = text.find("?>");
    if (end == std::string_view::npos) return false;
    std::string_view declaration = text.substr(0, end);
    std::size_t named = declaration.find("encoding");
    if (named == std::string_view::npos) return true;
    std::size_t quote = declaration.find_first_of("\"'", named);
    if (quote == std::string_view::npos) return false;
    std::string_view value = declaration.substr(quote + 1, 5);
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const char* utf8 = "utf-8";
    for (std::size_t i = 0; i < 5; ++i)
        if (i >= value.size() || lower(value[i]) != utf8[i]) return false;
    return quote + 6 < declaration.size() && declaration[quote + 6] == declaration[quote];
}

// The document with its blank tail, in a buffer the thread keeps (up to a
// size) while no parse on it nests.
class Padded {
public:
    Padded(const uint8_t* data, std::size_t size) {
        constexpr std::size_t kKept = std::size_t{1} << 20;
        std::vector<uint8_t>& buffer = size <= kKept && !s_busy ? s_kept : m_own;
        m_kept = &buffer == &s_kept;
        if (m_kept) s_busy = true;
        buffer.assign(data, data + size);
        buffer.insert(buffer.end(), kBlankTail, ' ');
        m_buffer = &buffer;
    }
    ~Padded() {
        if (m_kept) s_busy = false;
    }
    Padded(const Padded&) = delete;
    Padded& operator=(const Padded&) = delete;
    const uint8_t* data() const { return m_buffer->data(); }
    std::size_t size() const { return m_buffer->size(); }

private:
    static thread_local std::vector<uint8_t> s_kept;
    static thread_local bool s_busy;
    std::vector<uint8_t> m_own;
    std::vector<uint8_t>* m_buffer = nullptr;
    bool m_kept = false;
};
thread_local std::vector<uint8_t> Padded::s_kept;
thread_local bool Padded::s_busy = false;

}  // namespace

bool parse_xml_events(const uint8_t* data, std::size_t size, int options, const void* handler, void** dict, void* user,
                      void** context_out) {
    *dict = nullptr;
    if (size > static_cast<std::size_t>(INT32_MAX)) return false;
    std::optional<Padded> padded;
    if (size <= static_cast<std::size_t>(INT32_MAX) - kBlankTail && ascii_blanks(data, size)) {
        padded.emplace(data, size);
        data = padded->data();
        size = padded->size();
    }
    xmlDictPtr names = nullptr;
    bool well_formed = with_context(
        options,
        [&](xmlParserCtxtPtr context) {
            xmlSAXHandler events = *static_cast<const xmlSAXHandler*>(handler);
            events.serror = note_error;
            xmlSAXHandlerPtr builder = context->sax;
            void* own = context->userData;
            context->sax = &events;
            if (user) {
                if (context_out) *context_out = context;
                context->userData = user;
            }
            context->wellFormed = 0;  // until a parse begins (none of no bytes)
            xmlDocPtr doc = xmlCtxtReadMemory(context, reinterpret_cast<const char*>(data), static_cast<int>(size),
                                              nullptr, nullptr, options);
            context->sax = builder;
            context->userData = own;
            if (doc) xmlFreeDoc(doc);
            names = context->dict;
            if (names) xmlDictReference(names);
            return context->wellFormed != 0;
        },
        [&](bool) {
            if (names) xmlDictFree(names);
        });
    *dict = names;
    return well_formed;
}

}  // namespace velmora::standin
