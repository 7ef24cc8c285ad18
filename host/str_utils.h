#pragma once

#include <cstddef>
#include <string>

// Up to `count` characters of `text` from `position` on (a negative count means up to the end);
// the copy stops at an embedded NUL. A position past the end gives an empty string.
std::string cxxaw_substr(const std::string& text, std::size_t position, std::ptrdiff_t count = -1);

// True when `text` is not empty and consists of ASCII digits only.
bool cxxaw_isdigitstr(const std::string& text);
