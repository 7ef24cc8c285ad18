// Libraries of the runtime that only some operations need (and the heavy
// libraries they link), loaded from the runtime's own directory on first use.
#pragma once

namespace velmora::standin {

// The entry point `symbol` of the library `file_name` beside libcoreclr.so,
// which is loaded once and stays loaded. Throws DotNetException
// (System.DllNotFoundException) when the library or its entry is missing.
void* plugin_entry(const char* file_name, const char* symbol);

}  // namespace velmora::standin
