#include "py_callbacks_collections.h"

#include <new>
#include <vector>

#include "py_fast_lists.h"
#include "py_identifiers.h"
#include "py_interop_wrapper_base.h"
#include "py_variant_convert.h"

namespace {

bool classify(PyObject* item, VariantArg* arg) { return fn_conv_py_variant_to_clr_variant(item, arg) == 1; }

int32_t count32(Py_ssize_t count) {
    if (count < 0) return -1;
    int32_t narrowed;
    return fn_count_to_int32(count, &narrowed) ? narrowed : -1;
}

int32_t index_error_or(int32_t other) { return PyErr_ExceptionMatches(PyExc_IndexError) ? -2 : other; }

// The result of a list method; 0, or -1 with its error.
int32_t call_method(PyObject* obj, PyObject* name, PyObject* arg) {
    PyObject* result = PyObject_CallMethodObjArgs(obj, name, arg, nullptr);
    if (!result) return -1;
    Py_DECREF(result);
    return 0;
}

// list.index(value): the index; -1 with ValueError cleared when absent; -2
// with the error pending on any other failure, an index beyond int32
// included.
int32_t list_index(PyObject* list, PyObject* value) {
    PyObject* result = PyObject_CallMethodObjArgs(list, PyWrpIdList_Index, value, nullptr);
    if (!result) {
        if (!PyErr_ExceptionMatches(PyExc_ValueError)) return -2;
        PyErr_Clear();
        return -1;
    }
    Py_ssize_t index = PyLong_AsSsize_t(result);
    Py_DECREF(result);
    if (index == -1 && PyErr_Occurred()) return -2;
    if (!fn_fits_int32(index)) {
        PyErr_Format(PyExc_IndexError, index < 0 ? "%s too small to convert to '%s'" : "%s too big to convert to '%s'",
                     "index", "Int32");
        return -2;
    }
    return static_cast<int32_t>(index);
}

// Searches a sequence for an item equal to `value`, reading its length again
// before every step: 1 found (at *index), 0 not found, -1 error.
int search(PyObject* sequence, PyObject* value, Py_ssize_t* index) {
    for (Py_ssize_t i = 0;; ++i) {
        Py_ssize_t length = PySequence_Size(sequence);
        if (length < 0) return -1;
        if (i >= length) return 0;
        PyObject* item = PySequence_GetItem(sequence, i);
        if (!item) {
            if (!PyErr_Occurred()) PyErr_SetString(PyExc_IndexError, "item is null");
            return -1;
        }
        int equal = PyObject_RichCompareBool(item, value, Py_EQ);
        Py_DECREF(item);
        if (equal < 0) return -1;
        if (equal) {
            *index = i;
            return 1;
        }
    }
}

// Wrapper items of a sequence lent to .NET by their handle (kinds 1 and 2),
// which .NET cannot release: the runtime keeps the ones nothing else holds
// until the interpreter runs Python code again (a pending call), by when .NET
// has taken the object behind the handle.
std::vector<PyObject*>& lent_items() {
    static std::vector<PyObject*> items;
    return items;
}

bool release_scheduled = false;

int release_lent_items(void*) {
    release_scheduled = false;
    std::vector<PyObject*> items;
    items.swap(lent_items());
    for (PyObject* item : items) Py_DECREF(item);
    return 0;
}

// Takes over the reference to a wrapper item lent by handle: 1, or 0 with
// MemoryError and the item released.
bool lend_by_handle(PyObject* item) {
    if (Py_REFCNT(item) > 1) {
        Py_DECREF(item);  // the sequence keeps it, as the caller keeps an argument
        return true;
    }
    try {
        lent_items().push_back(item);
    } catch (const std::bad_alloc&) {
        Py_DECREF(item);
        PyErr_NoMemory();
        return false;
    }
    if (!release_scheduled && Py_AddPendingCall(release_lent_items, nullptr) == 0) release_scheduled = true;
    return true;
}

}  // namespace

// ------------------------------------------------------------------ iterator

int32_t fn_clbk_iter_next(PyObject* iterator, PyObject** out, VariantArg* arg) noexcept {
    *out = nullptr;
    if (!PyIter_Check(iterator)) {
        PyErr_Format(PyExc_TypeError, "'%.200s' object is not an iterator", Py_TYPE(iterator)->tp_name);
        return 2;
    }
    PyObject* item = PyIter_Next(iterator);
    if (!item) return PyErr_Occurred() ? 2 : 1;
    if (!classify(item, arg)) {
        Py_DECREF(item);
        return 2;
    }
    *out = item;
    return 0;
}

// ------------------------------------------------------------------ untyped collection

int32_t fn_clbk_ucol_list_length(PyObject* list) noexcept { return count32(PyList_Size(list)); }

int64_t fn_clbk_ucol_list_longlength(PyObject* list) noexcept { return PyList_Size(list); }

int32_t fn_clbk_ucol_remove_at(PyObject* obj, int32_t index) noexcept {
    PyObject* position = PyLong_FromLong(index);
    if (!position) return -1;
    int32_t result = call_method(obj, PyWrpIdList_Pop, position);
    Py_DECREF(position);
    return result == 0 ? 0 : index_error_or(-1);
}

int32_t fn_clbk_ucol_clear(PyObject* obj) noexcept {
    PyObject* result = PyObject_CallMethodObjArgs(obj, PyWrpIdList_Clear, nullptr);
    if (!result) return -1;
    Py_DECREF(result);
    return 0;
}

int32_t fn_clbk_ucol_sequence_length(PyObject* obj) noexcept { return count32(PySequence_Size(obj)); }

int64_t fn_clbk_ucol_sequence_longlength(PyObject* obj) noexcept { return PySequence_Size(obj); }

PyObject* fn_clbk_ucol_get_enumerator(PyObject* obj) noexcept {
    getiterfunc open = Py_TYPE(obj)->tp_iter;
    if (!open) return PyObject_GetIter(obj);  // sequences; the interpreter's TypeError otherwise
    PyObject* iterator = open(obj);
    if (iterator && PyIter_Check(iterator)) return iterator;
    Py_XDECREF(iterator);
    if (!iterator && PyErr_Occurred()) return nullptr;
    PyErr_Format(PyExc_TypeError, "No iterator in '%s'", Py_TYPE(obj)->tp_name);
    return nullptr;
}

int64_t fn_clbk_ucol_object_length(PyObject* obj) noexcept { return PyObject_Size(obj); }

PyObject** fn_clbk_ucol_create_fast_list(int32_t count, PyObject** out) noexcept { return fast_list_make(count, out); }

PyObject** fn_clbk_ucol_create_fast_longlist(int64_t count, PyObject** out) noexcept {
    if (count > PY_SSIZE_T_MAX) {
        *out = nullptr;
        PyErr_NoMemory();
        return nullptr;
    }
    return fast_list_make(static_cast<Py_ssize_t>(count), out);
}

// ------------------------------------------------------------------ object list

int32_t fn_clbk_olist_get_item(PyObject* list, int32_t index, VariantArg* arg) noexcept {
    PyObject* item = PyList_GetItem(list, index);
    if (!item) return index_error_or(-1);
    return classify(item, arg) ? 0 : -1;
}

int32_t fn_clbk_olist_set_item(PyObject* list, int32_t index, PyObject* item) noexcept {
    if (PyList_SetItem(list, index, item) < 0) return index_error_or(-1);
    return 0;
}

int32_t fn_clbk_olist_add(PyObject* list, PyObject* item) noexcept {
    int appended = PyList_Append(list, item);
    Py_DECREF(item);
    if (appended < 0) return -1;
    return count32(PyList_GET_SIZE(list));
}

int32_t fn_clbk_olist_insert(PyObject* list, int32_t index, PyObject* item) noexcept {
    int inserted = PyList_Insert(list, index, item);
    Py_DECREF(item);
    return inserted < 0 ? index_error_or(-1) : 0;
}

int32_t fn_clbk_olist_remove(PyObject* list, PyObject* value) noexcept {
    int32_t result = call_method(list, PyWrpIdList_Remove, value);
    Py_DECREF(value);
    return result;
}

int32_t fn_clbk_olist_contains(PyObject* list, PyObject* value) noexcept {
    int32_t index = list_index(list, value);
    Py_DECREF(value);
    if (index == -2) return -1;
    return index >= 0 ? 1 : 0;
}

int32_t fn_clbk_olist_index_of(PyObject* list, PyObject* value) noexcept {
    int32_t index = list_index(list, value);
    Py_DECREF(value);
    return index;
}

void fn_clbk_olist_set_fast_item(PyObject** items, int32_t index, PyObject* item) noexcept {
    fast_list_fill(items, index, item);
}

// ------------------------------------------------------------------ object sequence

int32_t fn_clbk_oseq_get_item(PyObject* sequence, int32_t index, VariantArg* arg) noexcept {
    PyObject* item = PySequence_GetItem(sequence, index);
    if (!item) return index_error_or(-1);
    if (!classify(item, arg)) {
        Py_DECREF(item);
        return -1;
    }
    if (arg->kind == kObjectClrClass || arg->kind == kObjectClrStruct) return lend_by_handle(item) ? 0 : -1;
    return 0;  // the record's value is the item: its reference is .NET's
}

int32_t fn_clbk_oseq_contains(PyObject* sequence, PyObject* value) noexcept {
    Py_ssize_t index;
    int found = search(sequence, value, &index);
    Py_DECREF(value);
    return found;
}

int32_t fn_clbk_oseq_index_of(PyObject* sequence, PyObject* value) noexcept {
    Py_ssize_t length = PySequence_Size(sequence);
    int found = length < 0 ? -1 : 0;
    Py_ssize_t index = 0;
    if (length > 0) found = search(sequence, value, &index);
    Py_DECREF(value);
    if (found < 0) return -2;
    if (found == 0) return -1;
    if (index > kInt32Max) {
        PyErr_Format(PyExc_IndexError, "%s too big to convert to '%s'", "index", "Int32");
        return -2;
    }
    return static_cast<int32_t>(index);
}
