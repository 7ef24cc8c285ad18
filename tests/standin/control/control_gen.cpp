// Test control of the objects behind the generated shim classes.
#include "velmora_standin_gen.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "gen/object_counts.h"
#include "gen/shim_support.h"

using namespace velmora::standin;

namespace {

std::shared_ptr<gen::GenObject> collection_at(void* handle) {
    return std::dynamic_pointer_cast<gen::GenObject>(try_deref(handle));
}

// A fresh handle to the object a value holds (null for none).
void* held_handle(const gen::Value& value) {
    auto* held = std::get_if<ObjectPtr>(&value);
    return held && *held ? make_handle(*held) : nullptr;
}

}  // namespace

extern "C" {

void* velmora_standin_gen_new_object(const char* dotnet_type_name) {
    try {
        return gen::new_object(dotnet_type_name);
    } catch (...) {
        return nullptr;
    }
}

int velmora_standin_gen_add_item(void* collection, void* item) {
    try {
        auto object = collection_at(collection);
        if (!object) return -1;
        object->add_item(item ? gen::Value(deref(item)) : gen::Value(ObjectPtr()));
        return 0;
    } catch (...) {
        return -1;
    }
}

int velmora_standin_gen_add_text_item(void* collection, const char* utf8) {
    try {
        auto object = collection_at(collection);
        if (!object || !utf8) return -1;
        object->add_item(utf8_to_utf16(utf8));
        return 0;
    } catch (...) {
        return -1;
    }
}

void* velmora_standin_gen_item(void* collection, int index) {
    try {
        auto object = collection_at(collection);
        gen::Value item;
        if (!object || index < 0 || !object->item(static_cast<std::size_t>(index), item)) return nullptr;
        return held_handle(item);
    } catch (...) {
        return nullptr;
    }
}

void* velmora_standin_gen_property_object(void* object, const char* property) {
    try {
        auto owner = collection_at(object);
        if (!owner || !property) return nullptr;
        return held_handle(owner->get(property));
    } catch (...) {
        return nullptr;
    }
}

int velmora_standin_gen_set_hash(void* object, int hash) {
    try {
        auto target = collection_at(object);
        if (!target) return -1;
        target->set_hash_code(hash);
        return 0;
    } catch (...) {
        return -1;
    }
}

void* velmora_standin_gen_set_property_object(void* object, const char* property, const char* dotnet_type_name) {
    try {
        auto target = collection_at(object);
        if (!target || !property || !dotnet_type_name) return nullptr;
        auto value = std::make_shared<gen::GenObject>(dotnet_type_name);
        target->set(property, ObjectPtr(value));
        return make_handle(value);
    } catch (...) {
        return nullptr;
    }
}

int velmora_standin_gen_set_property_bytes(void* object, const char* property, const unsigned char* data, int length) {
    try {
        auto target = collection_at(object);
        if (!target || !property || length < 0 || (!data && length > 0)) return -1;
        target->set(property, std::vector<uint8_t>(data, data + length));
        return 0;
    } catch (...) {
        return -1;
    }
}

long long velmora_standin_gen_property_bytes(void* object, const char* property, unsigned char* buffer,
                                             long long size) {
    try {
        auto owner = collection_at(object);
        if (!owner || !property) return -1;
        gen::Value value = owner->get(property);
        auto* bytes = std::get_if<std::vector<uint8_t>>(&value);
        if (!bytes) return -1;
        if (buffer && size > 0)
            std::memcpy(buffer, bytes->data(), std::min<std::size_t>(bytes->size(), static_cast<std::size_t>(size)));
        return static_cast<long long>(bytes->size());
    } catch (...) {
        return -1;
    }
}

long long velmora_standin_gen_stored_properties(void* object) {
    try {
        auto owner = collection_at(object);
        return owner ? static_cast<long long>(owner->held_properties().size()) : -1;
    } catch (...) {
        return -1;
    }
}

long long velmora_standin_gen_objects_made(void) {
    return static_cast<long long>(velmora::standin::objects_made_on_this_thread());
}

}  // extern "C"
