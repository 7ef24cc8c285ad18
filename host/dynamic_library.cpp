/*
 * Owns at most one module handle and releases it on destruction, reassignment or reloading.
 * Loading first asks the platform layer for a module already in the process and loads from the
 * path only if there is none, recording which case applied.
 */
#include "dynamic_library.h"

#include <stdexcept>

#include "host_trace.h"
#include "pal.h"

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(other.m_handle), m_first_load(other.m_first_load) {
    // Without this, both destructors would release the same handle.
    other.m_handle = nullptr;
}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    if (this != &other) {
        // The self-assignment test above matters, because this would otherwise release the handle
        // about to be taken.
        free();
        m_handle = other.m_handle;
        m_first_load = other.m_first_load;
        other.m_handle = nullptr;
    }
    return *this;
}

DynamicLibrary::~DynamicLibrary() { free(); }

bool DynamicLibrary::try_load(const std::string& path, DynamicLibrary& library) {
    // Reset first, so a failed attempt leaves the object empty rather than holding the previous
    // library.
    library.free();
    library.m_first_load = false;
    trace::info("Try get module...");
    void* handle = nullptr;
    if (pal::get_module(path, handle)) {
        trace::info("Using existed module...");
        library.m_handle = handle;
        return true;
    }
    trace::info("No existed module...");
    handle = pal::load_library(path);
    if (!handle) {
        trace::info("No module...");
        trace::verbose("No: '%s'", path.c_str());
        return false;
    }
    library.m_handle = handle;
    library.m_first_load = true;
    return true;
}

DynamicLibrary DynamicLibrary::load(const std::string& path) {
    DynamicLibrary library;
    if (!try_load(path, library))
        throw std::runtime_error("DynamicLibrary::load");
    return library;
}

bool DynamicLibrary::free() {
    if (!m_handle)
        return false;
    // When freeing is disallowed the module stays loaded, but the handle is still forgotten and
    // the result is true.
    if (m_can_free)
        pal::free_library(m_handle);
    m_handle = nullptr;
    return true;
}

void* DynamicLibrary::get_symbol(const char* name) const {
    if (!m_handle)
        throw std::logic_error("Library was not opened!");
    void* symbol = pal::get_symbol(m_handle, name);
    if (!symbol)
        throw std::runtime_error(std::string("No such symbol: ") + name);
    return symbol;
}
