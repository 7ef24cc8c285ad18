// Tables keyed by enumeration member: a row per member, `{en::X::Member, value}`,
// found by the member's value, never by its position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace velmora::standin::gen {

template <typename T>
struct MemberRow {
    int64_t member;
    T value;
};

// The value of `member`'s row (null: no row).
template <typename T, std::size_t N>
constexpr const T* member_row(const MemberRow<T> (&rows)[N], std::optional<int64_t> member) {
    if (member)
        for (const MemberRow<T>& row : rows)
            if (row.member == *member) return &row.value;
    return nullptr;
}

// The value of `member`'s row, or `fallback` (which takes no part in deducing T).
template <typename T, std::size_t N>
constexpr T member_row_or(const MemberRow<T> (&rows)[N], std::optional<int64_t> member, std::common_type_t<T> fallback) {
    const T* found = member_row(rows, member);
    return found ? *found : fallback;
}

// The member of the first row holding `value` (nullopt: none); texts compare as texts.
template <typename T, std::size_t N, typename U>
constexpr std::optional<int64_t> row_member(const MemberRow<T> (&rows)[N], const U& value) {
    for (const MemberRow<T>& row : rows) {
        if constexpr (std::is_same_v<T, const char*>) {
            if (row.value && std::string_view(row.value) == value) return row.member;
        } else if (row.value == value) {
            return row.member;
        }
    }
    return std::nullopt;
}

// True when every member of the enumeration has exactly one row and every row a member.
template <typename T, std::size_t N, std::size_t M>
constexpr bool one_row_per_member(const MemberRow<T> (&rows)[N], const int64_t (&members)[M]) {
    if (N != M) return false;
    for (int64_t member : members) {
        std::size_t found = 0;
        for (const MemberRow<T>& row : rows) found += row.member == member;
        if (found != 1) return false;
    }
    return true;
}

}  // namespace velmora::standin::gen
