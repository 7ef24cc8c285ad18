// Objects of the probe type family "Velmora.Probe".
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "../probe.h"

namespace velmora::standin::probe {

namespace {

struct TypeRelation {
    const char* type;
    std::initializer_list<const char*> bases;  // base class first, then interfaces
};

const TypeRelation kRelations[] = {
    {"Velmora.Probe.Widget", {}},
    {"Velmora.Probe.Gadget", {"Velmora.Probe.Widget", "Velmora.Probe.IShape"}},
    {"Velmora.Probe.SuperGadget", {"Velmora.Probe.Gadget"}},
    {"Velmora.Probe.Sprocket", {"Velmora.Probe.Widget"}},
};

std::string_view short_name(std::string_view type_name) {
    auto dot = type_name.find_last_of(".+");
    return dot == std::string_view::npos ? type_name : type_name.substr(dot + 1);
}

}  // namespace

ProbeObject::ProbeObject(std::string type_name, int32_t first) : Object(std::move(type_name)), first_(first) {}

ProbeObject::ProbeObject(std::string type_name, int32_t first, int32_t second)
    : Object(std::move(type_name)), first_(first), second_(second), pair_(true) {}

std::u16string ProbeObject::to_string() const {
    std::string text(short_name(type_name()));
    text += "(" + std::to_string(first_);
    if (pair_) text += ", " + std::to_string(second_);
    text += ")";
    return utf8_to_utf16(text);
}

int32_t ProbeObject::hash_code() const {
    if (!pair_) return first_;
    return static_cast<int32_t>(static_cast<uint32_t>(first_) * 31u + static_cast<uint32_t>(second_));
}

bool ProbeObject::equals(const Object& other) const {
    auto* that = dynamic_cast<const ProbeObject*>(&other);
    return that && that->type_name() == type_name() && that->first_ == first_ && that->second_ == second_ &&
           that->pair_ == pair_;
}

std::shared_ptr<Object> ProbeObject::clone() const { return std::make_shared<ProbeObject>(*this); }

std::shared_ptr<ProbeObject> probe_object(void* handle) {
    auto object = std::dynamic_pointer_cast<ProbeObject>(deref(handle));
    if (!object)
        throw DotNetException{"System.InvalidCastException",
                              "Unable to cast object to a type of the Velmora.Probe family."};
    return object;
}

bool is_assignable(std::string_view from, std::string_view to) {
    if (from == to || to == "System.Object") return true;
    for (const TypeRelation& relation : kRelations) {
        if (from != relation.type) continue;
        return std::any_of(relation.bases.begin(), relation.bases.end(),
                           [to](const char* base) { return is_assignable(base, to); });
    }
    return false;
}

std::string utf8_of(const PyStringArg* arg) {
    if (!arg || arg->length < 0)
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null."};
    std::u16string text;
    for (int32_t i = 0; i < arg->length; ++i) {
        uint32_t c;
        switch (arg->kind) {
        case 1: c = static_cast<const uint8_t*>(arg->data)[i]; break;
        case 2: c = static_cast<const uint16_t*>(arg->data)[i]; break;
        default: c = static_cast<const uint32_t*>(arg->data)[i]; break;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (c >> 10));
            text += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
    }
    return utf16_to_utf8(text);
}

}  // namespace velmora::standin::probe
