// The kinds of a typed property field (gen_model_fields.h): its key, what
// the property answers when it was never set and, for a number, its
// effective default: what the resolver, the writers and the renderer take
// where no level of the inheritance defines it (idl/presentation/
// model.defaults; else the never-set value). A field's name is a string
// literal: its address names the property for the life of the process.
#pragma once

#include <cstdint>
#include <limits>

namespace velmora::standin {

struct IntField {  // integers, date-times and enumerations (their member values)
    const char* name;
    int64_t unset = 0;
    int64_t effective = unset;
};
struct UintField {
    const char* name;
    uint64_t unset = 0;
};
struct FloatField {
    const char* name;
    double unset = 0;
    double effective = unset;
};
struct BoolField {
    const char* name;
    bool unset = false;
};
struct TextField {  // never set: the empty string
    const char* name;
};
struct BytesField {  // never set: no bytes
    const char* name;
};
struct ObjectField {  // never set: no object
    const char* name;
};

}  // namespace velmora::standin
