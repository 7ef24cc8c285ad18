// The kinds of a typed property field (gen_model_fields.h): its key, and what
// the property answers when it was never set.
#pragma once

#include <cstdint>

namespace velmora::standin {

struct IntField {  // integers, date-times and enumerations (their member values)
    const char* name;
    int64_t unset = 0;
};
struct UintField {
    const char* name;
    uint64_t unset = 0;
};
struct FloatField {
    const char* name;
    double unset = 0;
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
