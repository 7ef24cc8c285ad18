/*
 * Binds shim methods to native slots and sorts failures into two kinds. A method that .NET refuses
 * yields a message and marks the host class not valid; running out of memory also moves a counter.
 * HostSingleton compares that counter before and after construction to decide whether to build the
 * instance again on its next use.
 */
#include "host_class.h"

#include <exception>
#include <new>
#include <utility>

#include "exchange_host.h"
#include "host_environment.h"

namespace {

unsigned memory_failures = 0;

// E_OUTOFMEMORY: the runtime could not make the delegate, the method exists.
constexpr int k_status_out_of_memory = static_cast<int>(0x8007000E);

bool bind_method(HostEnvironment& environment, const char* assembly_name, const char* type_full_name,
                 const char* method_name, void** slot, std::string& error_text) {
    const int status = environment.try_create_delegate(assembly_name, type_full_name, method_name, slot);
    if (status == 0)
        return true;
    *slot = nullptr;
    // Thrown rather than reported as a missing method, so that bind_host_methods can count it as a
    // passing shortage.
    if (status == k_status_out_of_memory)
        throw std::bad_alloc();
    error_text = missing_method_error_message(assembly_name, type_full_name, method_name, status);
    return false;
}

// Used inside catch handlers, where copying the text may fail too; the target then keeps its old
// text.
void assign_quietly(std::string& target, const char* text) noexcept {
    try {
        target = text;
    } catch (...) {
    }
}

}  // namespace

unsigned host_binding_memory_failures() noexcept { return memory_failures; }

HostClassState::HostClassState() : m_assembly_name(ExchangeHost::get_instance()->get_assembly_name()) {}

// Unlike bind, this calls bind_method directly, so std::bad_alloc passes through to the caller.
bool HostClassState::set_method_ptr(HostEnvironment& environment, const char* type_full_name,
                                    const char* method_name, void** slot) {
    std::string error_text;
    if (bind_method(environment, m_assembly_name, type_full_name, method_name, slot, error_text))
        return true;
    set_not_valid(std::move(error_text));
    return false;
}

bool HostClassState::bind(const char* type_full_name, std::initializer_list<HostMethod> methods) {
    std::string error_text;
    if (bind_host_methods(m_assembly_name, type_full_name, methods, error_text))
        return true;
    set_not_valid(std::move(error_text));
    return false;
}

void HostClassState::set_not_valid(std::string error_text) {
    // The flag is never cleared, so a later successful binding does not make the host valid again.
    m_not_valid = true;
    m_error_text = std::move(error_text);
}

bool bind_host_methods(const char* assembly_name, const char* type_full_name,
                       std::initializer_list<HostMethod> methods, std::string& error_text) {
    // Starting the environment is inside the try as well, so its exceptions also become a false
    // result.
    try {
        if (!assembly_name) {
            error_text = std::string("While initializing the host for the '") + type_full_name +
                         "' type, an error occurred - the interop assembly is not set";
            return false;
        }
        HostEnvironment& environment = *HostEnvironment::instance();
        // Slots bound before a failure are left bound.
        for (const HostMethod& method : methods)
            if (!bind_method(environment, assembly_name, type_full_name, method.name, method.slot, error_text))
                return false;
        return true;
    } catch (const std::bad_alloc& failure) {
        // Reached only because this handler precedes the one for std::exception, the base of
        // std::bad_alloc.
        ++memory_failures;
        assign_quietly(error_text, failure.what());
    } catch (const std::exception& failure) {
        assign_quietly(error_text, failure.what());
    } catch (...) {
        assign_quietly(error_text, "unknown failure while binding host methods");
    }
    return false;
}
