// The trees libxml2 reads, with a failed allocation told apart from a
// document that is not well-formed.
#include "runtime/xml_parse.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <mutex>
#include <new>

namespace velmora::standin {

namespace {

thread_local bool parser_out_of_memory = false;

void note_error(void*, xmlErrorPtr error) {
    if (error && error->code == XML_ERR_NO_MEMORY) parser_out_of_memory = true;
}

}  // namespace

void* parse_xml(const uint8_t* data, std::size_t size, int options) {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    if (size > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> context(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!context) throw std::bad_alloc();
    // Every error the parse raises passes here, those the tree builder
    // raises without the parser's context too: a failed allocation is
    // noted, whatever error the parser goes on to report.
    context->sax->serror = note_error;
    xmlStructuredErrorFunc outer = xmlStructuredError;
    void* outer_context = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, note_error);
    parser_out_of_memory = false;
    xmlDocPtr doc = xmlCtxtReadMemory(context.get(), reinterpret_cast<const char*>(data), static_cast<int>(size),
                                      nullptr, nullptr, options);
    xmlSetStructuredErrorFunc(outer_context, outer);
    if (parser_out_of_memory) {
        if (doc) xmlFreeDoc(doc);
        throw std::bad_alloc();
    }
    return doc;
}

}  // namespace velmora::standin
