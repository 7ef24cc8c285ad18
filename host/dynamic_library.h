#pragma once

#include <string>

#include "utils.h"

// A handle to a shared library: either found already loaded in the process or loaded here.
class VELMORA_HOST_LOCAL DynamicLibrary {
public:
    DynamicLibrary() = default;
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();

    // Frees what `library` held, then takes the already loaded library at `path`, or loads it.
    static bool try_load(const std::string& path, DynamicLibrary& library);
    // As try_load; throws std::runtime_error("DynamicLibrary::load") when no handle was obtained.
    static DynamicLibrary load(const std::string& path);

    // Closes the handle (only when freeing is allowed) and clears it; reports whether there was one.
    bool free();
    void set_can_free(bool can_free) { m_can_free = can_free; }
    // True when this object loaded the library, false when it was found already loaded.
    bool is_first_load() const { return m_first_load; }
    bool is_loaded() const { return m_handle != nullptr; }

    // The address of `name`; throws std::logic_error("Library was not opened!") without a handle
    // and std::runtime_error("No such symbol: <name>") when the library lacks it.
    void* get_symbol(const char* name) const;

private:
    bool m_can_free = true;
    void* m_handle = nullptr;
    bool m_first_load = false;
};
