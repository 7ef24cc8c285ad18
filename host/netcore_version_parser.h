#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "netcore_version.h"

// Splits "major.minor" at its only '.'; false when the text holds no '.' or more than one.
bool split(const std::string& text, std::pair<std::string, std::string>& parts);

// Parses a non-empty run of ASCII digits that fits in int32.
bool try_parse_int(const std::string& text, int32_t& value);

// Parses a folder name of the form "netcore<major>.<minor>".
bool try_parse(const std::string& folder_name, NetcoreVersion& version);
