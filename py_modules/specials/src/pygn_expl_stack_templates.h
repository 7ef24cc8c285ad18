#pragma once

// By-reference holders of generated methods whose one .NET call produces
// several new Python objects (the result and the out values of by-reference
// parameters) or a .NET handle that becomes a wrapper only later. The slots
// are filled in hand-over order; each hand-over advances the count, and the
// destructor releases exactly what was not handed over yet, so a method that
// fails half-way leaks nothing.

#include <Python.h>

#include <cstdint>

#include "py_clr_object.h"

template <int N>
class PyTrPyObjStack {
    static_assert(N > 0, "a holder has at least one slot");

public:
    PyTrPyObjStack() = default;
    PyTrPyObjStack(const PyTrPyObjStack&) = delete;
    PyTrPyObjStack& operator=(const PyTrPyObjStack&) = delete;

    ~PyTrPyObjStack() {
        for (int64_t i = m_handed; i < N; ++i) Py_XDECREF(m_slots[i]);
    }

    // Slot `index`: a new reference or null.
    PyObject*& operator[](int index) { return m_slots[index]; }
    // The next slot's reference has been handed on.
    PyTrPyObjStack& operator++() {
        if (m_handed < N) ++m_handed;
        return *this;
    }
    // The slots, for a .NET call that writes new references into them.
    PyObject** get_buffer() { return m_slots; }
    int64_t handed_over() const { return m_handed; }

private:
    PyObject* m_slots[N] = {};
    int64_t m_handed = 0;
};

template <int N>
class PyTrPinHandleStack {
    static_assert(N > 0, "a holder has at least one slot");

public:
    PyTrPinHandleStack() = default;
    PyTrPinHandleStack(const PyTrPinHandleStack&) = delete;
    PyTrPinHandleStack& operator=(const PyTrPinHandleStack&) = delete;

    // Frees the .NET object handles that no wrapper took over.
    ~PyTrPinHandleStack() {
        for (int64_t i = m_handed; i < N; ++i) fn_release_clr_handle(m_handles[i], kClrObjectHandle);
    }

    void*& operator[](int index) { return m_handles[index]; }
    // The next handle is owned by a wrapper now.
    PyTrPinHandleStack& operator++() {
        if (m_handed < N) ++m_handed;
        return *this;
    }
    void** get_buffer() { return m_handles; }
    int64_t handed_over() const { return m_handed; }

private:
    void* m_handles[N] = {};
    int64_t m_handed = 0;
};
