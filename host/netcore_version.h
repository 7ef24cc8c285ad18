#pragma once

#include <cstdint>
#include <string>

// Version of a "netcoreM.m" folder.
struct NetcoreVersion {
    int32_t major = 0;
    int32_t minor = 0;

    bool operator<(const NetcoreVersion& other) const {
        return major != other.major ? major < other.major : minor < other.minor;
    }
    bool operator==(const NetcoreVersion& other) const {
        return major == other.major && minor == other.minor;
    }
};

// A version folder found in a .NET root folder.
struct NetcoreFolder {
    NetcoreVersion version;
    std::string name;
};
