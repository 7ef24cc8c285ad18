// A shim class and its interface twin stamped with the same delegate rows
// (one definition each, in the two shim namespaces).
#pragma once

#define VELMORA_SHIM_TWINS(class_shims, interface_shims, ...) \
    namespace class_shims {                                   \
    __VA_ARGS__                                               \
    }                                                         \
    namespace interface_shims {                               \
    __VA_ARGS__                                               \
    }
