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

// While a thread keeps its parser context (calls nest), the parses there
// with the options of the first reuse that one context, and so share its
// name dictionary, in place of a context of their own each; the context is
// let go once no caller keeps it, or when its dictionary has grown large.
void keep_xml_context(bool keep);

}  // namespace velmora::standin
