// Faults injected into module start-up, so that a test can reach every
// failure code of an import, also those of steps no outside input can fail.
#pragma once

#include <Python.h>

namespace module_init {

// True, with RuntimeError "injected import fault (<code>) <<name>>" set,
// when VELMORA_INJECT_IMPORT_FAULTS lists "<code>@<name>" (entries separated
// by commas; <name> is the module, namespace, type or static member the step
// works on, as the step's own error names it). Each entry fails its step
// once, so that a later import of the module can succeed. Read once per
// process; false when the variable is unset, which is the case outside
// tests.
bool injected_fault(int code, const char* name);

}  // namespace module_init
