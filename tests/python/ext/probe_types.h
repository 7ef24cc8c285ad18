// Wrapper types of the probe module, written the way the code generator
// emits a namespace: per type a host class bound to its shim class, a static
// type object, the class converters, the validity query and, for types with
// static members, an installer. This header is what other sources of the
// module see of them.
#pragma once

#include <Python.h>

#include <cstdint>
#include <string>

#include "host_class.h"
#include "py_str_convert.h"
#include "py_types_map.h"

// The module's name as a token (its PyInit_ function) and as text.
#ifndef VELMORA_PROBE_NAME
#define VELMORA_PROBE_NAME _velmora_probe
#endif
#define VELMORA_PROBE_STR2(x) #x
#define VELMORA_PROBE_STR(x) VELMORA_PROBE_STR2(x)
#define VELMORA_PROBE_MODULE VELMORA_PROBE_STR(VELMORA_PROBE_NAME)

// ------------------------------------------------------------------ Velmora.Probe.Widget

class PyHost_cs_3F2A9C11_Widget : public HostClassState, public HostSingleton<PyHost_cs_3F2A9C11_Widget> {
public:
    static constexpr const char* shim_type_name = "WrpNs_Velmora.WrpNs_Probe.WrpCs_Widget_5E1D0A01";

    void* ctor_000_Widget(int32_t value) const { return m_ctor_000_Widget(value); }
    void* call_000_MakeWidget(void* self, const PyStringArg* type_name, int32_t value) const {
        return m_call_000_MakeWidget(self, type_name, value);
    }
    void call_000_MakeShape(void* self, const PyStringArg* type_name, int32_t value, PyObjectOutArg* result) const {
        m_call_000_MakeShape(self, type_name, value, result);
    }
    bool call_000_SameValue(void* self, void* other) const { return m_call_000_SameValue(self, other); }
    PyObject* call_000_Describe(void* self) const { return m_call_000_Describe(self); }
    PyObject* call_001_Describe(int32_t value) const { return m_call_001_Describe(value); }
    int32_t get_Value(void* self) const { return m_get_Value(self); }
    int32_t getsa_DefaultValue() const { return m_getsa_DefaultValue(); }
    void* getsa_Origin() const { return m_getsa_Origin(); }
    bool is_assignable_to(void* handle) const { return m_btp_IsAssignableTo(handle); }

private:
    friend class HostSingleton<PyHost_cs_3F2A9C11_Widget>;
    PyHost_cs_3F2A9C11_Widget();

    HostDelegate<void*(int32_t)> m_ctor_000_Widget;
    HostDelegate<void*(void*, const PyStringArg*, int32_t)> m_call_000_MakeWidget;
    HostDelegate<void(void*, const PyStringArg*, int32_t, PyObjectOutArg*)> m_call_000_MakeShape;
    HostDelegate<bool(void*, void*)> m_call_000_SameValue;
    HostDelegate<PyObject*(void*)> m_call_000_Describe;
    HostDelegate<PyObject*(int32_t)> m_call_001_Describe;
    HostDelegate<int32_t(void*)> m_get_Value;
    HostDelegate<int32_t()> m_getsa_DefaultValue;
    HostDelegate<void*()> m_getsa_Origin;
    HostDelegate<bool(void*)> m_btp_IsAssignableTo;
};

extern PyTypeObject wrpPy_tyds_3F2A9C11_Widget;
int wrpPy_conv_py_to_clr_3F2A9C11_Widget(PyObject* obj, void* handle);
PyObject* wrpPy_conv_clr_to_py_3F2A9C11_Widget(void* handle);
bool wrpPy_is_not_valid_3F2A9C11_Widget(std::string& message);
int wrpPy_eypi_3F2A9C11_Widget();

// ------------------------------------------------------------------ Velmora.Probe.Gadget : Widget, IShape

class PyHost_cs_8B41D207_Gadget : public HostClassState, public HostSingleton<PyHost_cs_8B41D207_Gadget> {
public:
    static constexpr const char* shim_type_name = "WrpNs_Velmora.WrpNs_Probe.WrpCs_Gadget_C7730B52";

    void* ctor_000_Gadget(int32_t value) const { return m_ctor_000_Gadget(value); }
    bool is_assignable_to(void* handle) const { return m_btp_IsAssignableTo(handle); }

private:
    friend class HostSingleton<PyHost_cs_8B41D207_Gadget>;
    PyHost_cs_8B41D207_Gadget();

    HostDelegate<void*(int32_t)> m_ctor_000_Gadget;
    HostDelegate<bool(void*)> m_btp_IsAssignableTo;
};

extern PyTypeObject wrpPy_tyds_8B41D207_Gadget;
int wrpPy_conv_py_to_clr_8B41D207_Gadget(PyObject* obj, void* handle);
PyObject* wrpPy_conv_clr_to_py_8B41D207_Gadget(void* handle);
bool wrpPy_is_not_valid_8B41D207_Gadget(std::string& message);

// ------------------------------------------------------------------ Velmora.Probe.Sprocket : Widget (no public constructor)

class PyHost_cs_4D0E6F33_Sprocket : public HostClassState, public HostSingleton<PyHost_cs_4D0E6F33_Sprocket> {
public:
    static constexpr const char* shim_type_name = "WrpNs_Velmora.WrpNs_Probe.WrpCs_Sprocket_9A15E3C8";

    bool is_assignable_to(void* handle) const { return m_btp_IsAssignableTo(handle); }

private:
    friend class HostSingleton<PyHost_cs_4D0E6F33_Sprocket>;
    PyHost_cs_4D0E6F33_Sprocket();

    HostDelegate<bool(void*)> m_btp_IsAssignableTo;
};

extern PyTypeObject wrpPy_tyds_4D0E6F33_Sprocket;
PyObject* wrpPy_conv_clr_to_py_4D0E6F33_Sprocket(void* handle);
bool wrpPy_is_not_valid_4D0E6F33_Sprocket(std::string& message);

// ------------------------------------------------------------------ Velmora.Probe.IShape (interface)

class PyHost_cs_61C0B2A4_IShape : public HostClassState, public HostSingleton<PyHost_cs_61C0B2A4_IShape> {
public:
    static constexpr const char* shim_type_name = "WrpNs_Velmora.WrpNs_Probe.WrpCs_IShape_0E52D7F9";

    int32_t call_000_Area(void* self) const { return m_call_000_Area(self); }
    bool is_assignable_to(void* handle) const { return m_btp_IsAssignableTo(handle); }

private:
    friend class HostSingleton<PyHost_cs_61C0B2A4_IShape>;
    PyHost_cs_61C0B2A4_IShape();

    HostDelegate<int32_t(void*)> m_call_000_Area;
    HostDelegate<bool(void*)> m_btp_IsAssignableTo;
};

extern PyTypeObject wrpPy_tyds_61C0B2A4_IShape;
PyObject* wrpPy_conv_clr_to_py_61C0B2A4_IShape(PyObjectOutArg* result);
bool wrpPy_is_not_valid_61C0B2A4_IShape(std::string& message);

// ------------------------------------------------------------------ Velmora.Probe.Span (struct held by handle)

class PyHost_cs_27F4E9B6_Span : public HostClassState, public HostSingleton<PyHost_cs_27F4E9B6_Span> {
public:
    static constexpr const char* shim_type_name = "WrpNs_Velmora.WrpNs_Probe.WrpCs_Span_B3A8410D";

    void* ctor_000_Span(int32_t start, int32_t length) const { return m_ctor_000_Span(start, length); }
    int32_t get_Length(void* self) const { return m_get_Length(self); }
    bool is_assignable_to(void* handle) const { return m_btp_IsAssignableTo(handle); }

private:
    friend class HostSingleton<PyHost_cs_27F4E9B6_Span>;
    PyHost_cs_27F4E9B6_Span();

    HostDelegate<void*(int32_t, int32_t)> m_ctor_000_Span;
    HostDelegate<int32_t(void*)> m_get_Length;
    HostDelegate<bool(void*)> m_btp_IsAssignableTo;
};

extern PyTypeObject wrpPy_tyds_27F4E9B6_Span;
PyObject* wrpPy_conv_clr_to_py_27F4E9B6_Span(void* handle);
bool wrpPy_is_not_valid_27F4E9B6_Span(std::string& message);

// ------------------------------------------------------------------ shared by the probe's sources

// "O&" converter of a str argument (None refused) into the PyStringArg that
// the shims read.
int probe_conv_py_string(PyObject* obj, void* arg);
// After a shim call: true when it raised, with the handle it returned (if
// any) released.
bool probe_failed(void* handle = nullptr, int kind = kClrObjectHandle);
// After a shim call that returned a Python object: the result, None for null,
// or NULL when it raised.
PyObject* probe_object_result(PyObject* result);
