#pragma once

#include <cstdint>

// The interpreter's object, kept opaque here.
struct _object;
typedef struct _object PyObject;

// Argument record handed to the .NET shims: a kind number and a handle or object pointer.
struct VariantArg {
    int32_t kind;
    void* value;
};
