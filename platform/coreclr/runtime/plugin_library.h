// Libraries of the runtime that only some operations need (and the heavy
// libraries they link), loaded on first use and kept loaded.
#pragma once

namespace velmora::standin {

// The entry point `symbol` of the runtime's own library `file_name`, loaded
// from the directory libcoreclr.so was loaded from (never found through a
// search path). Throws DotNetException (System.DllNotFoundException) when
// the library or its entry is missing.
void* plugin_entry(const char* file_name, const char* symbol);

// The table of functions a plugin library's entry `velmora_plugin_functions`
// returns (`const Table* velmora_plugin_functions()`, extern "C").
template <typename Table>
const Table& plugin_functions(const char* file_name) {
    return *reinterpret_cast<const Table* (*)()>(plugin_entry(file_name, "velmora_plugin_functions"))();
}

}  // namespace velmora::standin
