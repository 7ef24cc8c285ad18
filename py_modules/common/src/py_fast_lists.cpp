/*
 * Makes lists whose slots are filled from outside through the bare item array, and tracks each
 * non-empty one until it is full. Making a list records its array and takes a second reference to
 * the list. A fill finds the list by looking the array up in that shared record; the fill that
 * completes it, or an early release, drops both the record and the extra reference.
 */
#include "py_fast_lists.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

struct PendingList {
    PyObject** items;
    PyObject* list;  // a reference of the runtime's own while slots are empty
    Py_ssize_t length;
    Py_ssize_t filled;
};

std::vector<PendingList>& pending() {
    static std::vector<PendingList> lists;
    return lists;
}

std::vector<PendingList>::iterator find_items(PyObject** items) {
    auto& lists = pending();
    return std::find_if(lists.begin(), lists.end(), [items](const PendingList& p) { return p.items == items; });
}

}  // namespace

PyObject** fast_list_make(Py_ssize_t count, PyObject** out) noexcept {
    *out = nullptr;
    if (count < 0) {
        PyErr_SetString(PyExc_ValueError, "negative list size");
        return nullptr;
    }
    PyObject* list = PyList_New(count);
    if (!list) return nullptr;
    PyObject** items = reinterpret_cast<PyListObject*>(list)->ob_item;
    if (count > 0) {
        try {
            pending().push_back(PendingList{items, list, count, 0});
        } catch (const std::bad_alloc&) {
            Py_DECREF(list);
            PyErr_NoMemory();
            return nullptr;
        }
        // Keeps the list, and with it the recorded array, alive even if the caller's reference
        // goes first.
        Py_INCREF(list);
    }
    *out = list;
    return items;
}

void fast_list_fill(PyObject** items, int32_t index, PyObject* item) noexcept {
    auto found = items ? find_items(items) : pending().end();
    // A resize of the list can move its array, so the recorded address must still be the current
    // one.
    if (found == pending().end() || reinterpret_cast<PyListObject*>(found->list)->ob_item != items) {
        Py_XDECREF(item);
        PyErr_SetString(PyExc_SystemError, "the item array is not one of a list being filled");
        return;
    }
    if (index < 0 || index >= found->length) {
        Py_XDECREF(item);
        PyErr_SetString(PyExc_IndexError, "list assignment index out of range");
        return;
    }
    PyObject* old = items[index];
    items[index] = item;
    PyObject* done = nullptr;
    // Only an empty slot receiving an item counts: storing twice in slot 0 of a 2-item list leaves
    // filled at 1.
    if (!old && item && ++found->filled == found->length) {
        done = found->list;
        pending().erase(found);
    }
    // Releasing may run Python code: the bookkeeping is finished by now.
    Py_XDECREF(old);
    Py_XDECREF(done);
}

void fast_list_releasing(PyObject* obj) noexcept {
    auto& lists = pending();
    // A count of 2 means the caller's reference and the runtime's own.
    if (lists.empty() || !obj || Py_REFCNT(obj) != 2) return;
    auto found = std::find_if(lists.begin(), lists.end(), [obj](const PendingList& p) { return p.list == obj; });
    if (found == lists.end()) return;
    lists.erase(found);
    Py_DECREF(obj);  // the caller's reference is now the last
}
