#include "py_clr_host_init.h"

#include <Python.h>

#include <exception>
#include <new>

#include "exchange_host.h"
#include "host_environment.h"
#include "object_host.h"
#include "py_errors.h"
#include "py_generic_callbacks.h"
#include "py_static_callbacks.h"
#include "py_str_convert.h"

namespace {

template <typename F>
void* callback(F* function) {
    return reinterpret_cast<void*>(function);
}

int fail(const char* text) {
    PyErr_SetString(PyExc_TypeError, text);
    return -1;
}

// Calls one exchange-host operation; false when .NET raised through it.
template <typename... Args, typename... Values>
bool call_net(const ExchangeHost& exchange, void (ExchangeHost::*operation)(Args...) const, Values... values) {
    (exchange.*operation)(values...);
    return !PyErr_Occurred();
}

int start(const char* assembly_name, bool debug, const char* package) {
    try {
        HostEnvironment::instance(debug, package);
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
        return -1;
    } catch (const std::exception& failure) {
        return fail(failure.what());
    } catch (...) {
        return fail("unknown failure while starting the .NET Core host");
    }

    ExchangeHost* exchange = ExchangeHost::get_instance();
    if (!exchange->initialize(assembly_name)) return fail(exchange->error_msg().c_str());

    // The order is a contract with the exchange host's assembly; a .NET
    // exception stops the hand-over where it happened.
    const ExchangeHost& x = *exchange;
    const bool handed_over =
        call_net(x, &ExchangeHost::set_exception_callback, callback(on_clr_exception)) &&
        call_net(x, &ExchangeHost::set_catch_and_clear_error_callback, callback(fn_catch_and_clear_py_error)) &&
        call_net(x, &ExchangeHost::set_u16_bytes_builder_callback, callback(fn_create_u16_buffer)) &&
        call_net(x, &ExchangeHost::set_py_str_builder_callback, callback(fn_conv_clr_string_to_py_string)) &&
        call_net(x, &ExchangeHost::set_py_unraisable_str_builder, callback(fn_conv_clr_string_to_py_unraisable)) &&
        call_net(x, &ExchangeHost::set_py_bytes_builder_callback, callback(fn_conv_clr_bytes_to_py_bytes)) &&
        call_net(x, &ExchangeHost::set_py_static_callbacks, get_all_py_wrapper_callbacks()) &&
        call_net(x, &ExchangeHost::set_py_generic_callbacks, get_all_pygn_generic_callbacks()) &&
        call_net(x, &ExchangeHost::init_services);
    if (!handed_over) return -1;

    ObjectHost* object_host = ObjectHost::get_instance();
    if (object_host->is_not_valid()) return fail(object_host->error_msg().c_str());
    return 0;
}

}  // namespace

int initialize_clr_host(const char* assembly_name, bool debug, const char* package) {
    try {
        return start(assembly_name, debug, package);
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& failure) {
        fail(failure.what());
    } catch (...) {
        fail("unknown failure while starting the .NET Core host");
    }
    return -1;
}
