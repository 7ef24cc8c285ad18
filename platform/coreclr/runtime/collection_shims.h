// Collection classes of the drawing module whose .NET type keeps an array
// of items (the collections nested in PrinterSettings, the design
// namespace's CategoryNameCollection): generated objects whose items are
// those of the array they were made from, with .NET's Add, CopyTo and
// IndexOf.
#pragma once

#include <optional>

#include "gen/shim_support.h"
#include "runtime/generic.h"
#include "runtime/interop.h"

namespace velmora::standin::collections {

namespace gs = velmora::standin::gen;

inline void check_copy(std::size_t count, int32_t index, std::size_t length) {
    if (index < 0)
        throw DotNetException{"System.ArgumentOutOfRangeException",
                              "Non-negative number required. (Parameter 'index')"};
    if (static_cast<std::size_t>(index) > length || length - static_cast<std::size_t>(index) < count)
        throw DotNetException{"System.ArgumentException",
                              "Destination array was not long enough. Check the destination index, length, and "
                              "the array's lower bounds. (Parameter 'destinationArray')"};
}

inline const generic::VariantArg& array_argument(const generic::VariantArg* arg) {
    if (!arg || ((arg->kind == interop::kParamObject || arg->kind == interop::kParamStruct) && !arg->value))
        throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'array')"};
    return *arg;
}

// One collection class: `Tag` names its element type's arrays; string
// elements are kept as text, the others as the objects they are.
template <const char* Type, const char* Tag, bool Strings>
struct Collection {
    static inline const gs::TypeInfo type{Type, nullptr, {"System.Collections.ICollection"}};

    static std::vector<gs::Value> items_of(const Call& call, const generic::VariantArg& arg) {
        auto array = std::dynamic_pointer_cast<generic::ArrayBase>(generic::read_array(call.assembly, Tag, arg));
        std::vector<gs::Value> values;
        if constexpr (Strings) {
            std::vector<generic::Text> texts;
            if (array) array->texts(texts);
            for (auto& text : texts) values.push_back(text ? gs::Value(*text) : gs::Value());
        } else {
            std::vector<ObjectPtr> objects;
            if (array) array->objects(objects);
            for (auto& object : objects) values.push_back(object);
        }
        return values;
    }

    static void* made_of(std::vector<gs::Value> values) {
        auto object = std::make_shared<gs::GenObject>(Type);
        for (auto& value : values) object->add_item(std::move(value));
        return make_handle(object);
    }
    static std::vector<gs::Value> items(void* handle) {
        auto self = gs::self(handle);
        std::vector<gs::Value> values;
        gs::Value item;
        for (std::size_t i = 0; self->item(i, item); ++i) values.push_back(item);
        return values;
    }

    static void* make(Call& call, const generic::VariantArg* array) {
        return made_of(items_of(call, array_argument(array)));
    }
    // A copy of another collection's items.
    static void* copy_of(Call&, void* other) {
        if (!other) throw DotNetException{"System.ArgumentNullException", "Value cannot be null. (Parameter 'c')"};
        return made_of(items(other));
    }

    static int32_t add_item(void* handle, gs::Value value) {
        auto self = gs::self(handle);
        self->add_item(std::move(value));
        return static_cast<int32_t>(self->item_count() - 1);
    }
    static int32_t add(Call&, void* handle, void* element) { return add_item(handle, element ? deref(element) : nullptr); }
    static int32_t add_text(Call&, void* handle, const gs::StringArg* text) {
        return add_item(handle, text && text->length >= 0 ? gs::Value(gs::text_of(text)) : gs::Value());
    }

    // Into a .NET array the items land there; a Python list or sequence is
    // read into a temporary array, as .NET marshals it, and not written back.
    static void copy_to(Call& call, void* handle, const generic::VariantArg* array, int32_t index) {
        std::vector<gs::Value> items = Collection::items(handle);
        const generic::VariantArg& arg = array_argument(array);
        auto target = arg.kind == interop::kParamObject ? generic::typed_array(arg.value, Tag) : nullptr;
        std::size_t length = target ? target->length() : items_of(call, arg).size();
        check_copy(items.size(), index, length);
        if constexpr (!Strings) {
            if (!target) return;
            std::vector<ObjectPtr> objects;
            target->objects(objects);
            for (std::size_t i = 0; i < items.size(); ++i)
                objects[static_cast<std::size_t>(index) + i] = std::get<ObjectPtr>(items[i]);
            target->assign_objects(std::move(objects));
        }
    }

    // The position of the first item equal to the text; -1 when none is.
    static int32_t index_of(Call&, void* handle, const gs::StringArg* text) {
        gs::Value wanted = text && text->length >= 0 ? gs::Value(gs::text_of(text)) : gs::Value();
        std::vector<gs::Value> values = items(handle);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == wanted) return static_cast<int32_t>(i);
        return -1;
    }

    static int32_t get_item(Call& call, void* handle, int32_t index, void** out) {
        if constexpr (Strings)
            return gs::get_item_str(call, handle, index, reinterpret_cast<PyObject**>(out));
        else
            return gs::get_item_handle(handle, index, out);
    }
    static void* item(Call& call, void* handle, int32_t index) {
        if constexpr (Strings)
            return gs::item_str(call, handle, index);
        else
            return gs::item_handle(handle, index);
    }
    static uint8_t assignable(Call&, void* handle) { return gs::assignable(handle, type); }
};

}  // namespace velmora::standin::collections
