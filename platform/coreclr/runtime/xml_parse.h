// XML read with libxml2, for every reader of XML documents (packages,
// SVG images).
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmora::standin {

// The tree libxml2 reads from `data` with its `options` (an xmlDocPtr the
// caller frees; null when it is not well-formed); std::bad_alloc when the
// parser ran out of memory.
void* parse_xml(const uint8_t* data, std::size_t size, int options);

// `data` read with `options` by the callbacks of `handler` (a SAX2
// xmlSAXHandler) in place of the tree builder's, each given `user` (null:
// the parser's context; `*context` is the parser's context while they run):
// whether it is well-formed. `dict` is given the parser's name dictionary,
// whose names the callbacks get, referenced for the caller to free.
// std::bad_alloc when the parser ran out of memory.
bool parse_xml_events(const uint8_t* data, std::size_t size, int options, const void* handler, void** dict,
                      void* user = nullptr, void** context = nullptr);

// While a thread keeps its parser context (calls nest), the parses there
// with the options of the first reuse that one context, and so share its
// name dictionary, in place of a context of their own each; the context is
// let go once no caller keeps it, or when its dictionary has grown large.
void keep_xml_context(bool keep);

}  // namespace velmora::standin
