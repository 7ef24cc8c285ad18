// Shim tables with one static member per known colour: "getsa_<Name>" for
// the 141 web colours (Brushes, Pens) or the 33 system colours
// (SystemBrushes, SystemPens, SystemColors), each a function of its own.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "gen/shim_support.h"
#include "standin.h"
#include "drawing/values/known_colors.h"

namespace velmora::standin::drawing {

struct WebColors {
    static constexpr std::size_t count = kWebColorCount;
    static constexpr int32_t at(std::size_t i) { return kFirstWebColor + static_cast<int32_t>(i); }
};

// KnownColor's system colours: the first 26 numbers and the last 7.
struct SystemColorNumbers {
    static constexpr std::size_t count = 33;
    static constexpr int32_t at(std::size_t i) {
        return i < 26 ? static_cast<int32_t>(i) + 1 : kLastWebColor + 1 + static_cast<int32_t>(i - 26);
    }
};

// One object per known colour, made by `Make` on first use and kept for the
// life of the process (the stock brushes and pens).
template <ObjectPtr (*Make)(int32_t)>
ObjectPtr stock(int32_t number) {
    static std::mutex mutex;
    static auto* objects = new std::map<int32_t, ObjectPtr>;  // never destroyed: used at process exit
    std::lock_guard lock(mutex);
    ObjectPtr& object = (*objects)[number];
    if (!object) object = Make(number);
    return object;
}

// The KnownColor number of a system colour; ArgumentException for another
// colour (FromSystemColor).
int32_t system_color_number(const ColorRec* color);

// "getsa_" and the .NET name of known colour `number`, kept for the process.
const char* static_getter_name(int32_t number);

namespace detail {
template <typename Numbers, template <int32_t> class Getter, typename Tag, std::size_t... I>
void add_getters(std::vector<ShimMethod>& out, std::index_sequence<I...>) {
    (out.push_back(shim_method<&Getter<Numbers::at(I)>::get, Tag>(static_getter_name(Numbers::at(I)))), ...);
}
}  // namespace detail

// Appends `Getter<number>::get` for every number of `Numbers`; `Tag` tells
// the tables apart.
template <typename Numbers, template <int32_t> class Getter, typename Tag>
void add_known_color_getters(std::vector<ShimMethod>& out) {
    detail::add_getters<Numbers, Getter, Tag>(out, std::make_index_sequence<Numbers::count>{});
}

// The stock objects `Make` makes, as static members and FromSystemColor.
template <ObjectPtr (*Make)(int32_t)>
struct StockShims {
    template <int32_t Number>
    struct Getter {
        static void* get(Call&) { return make_handle(stock<Make>(Number)); }
    };
    static void* from_system_color(Call&, const ColorRec* color) {
        return make_handle(stock<Make>(system_color_number(color)));
    }
};

// btp_IsAssignableTo of the static class that `Tag` names (Tag::dotnet).
template <class Tag>
uint8_t is_static_class(Call&, void* handle) {
    static const gen::TypeInfo type{Tag::dotnet, nullptr};
    return gen::assignable(handle, type);
}

// The shim class Tag::shim of a static class: `first`, then
// `Getter<number>::get` for every number of `Numbers`, then
// btp_IsAssignableTo.
template <typename Numbers, template <int32_t> class Getter, class Tag>
ShimClass& known_color_class(std::vector<ShimMethod> first) {
    static const std::vector<ShimMethod> methods = [&first] {
        add_known_color_getters<Numbers, Getter, Tag>(first);
        first.push_back(shim_method<is_static_class<Tag>, Tag>("btp_IsAssignableTo"));
        return first;
    }();
    static ShimClass cls{Tag::shim, methods.data(), methods.size()};
    return cls;
}

}  // namespace velmora::standin::drawing
