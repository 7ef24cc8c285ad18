/*
 * Collects the callbacks that .NET uses to work with Python objects into one table of tables.
 * Functions from the converter, collection and raw I/O headers are stored as untyped pointers in
 * sub-tables, and the outer array lists those in a fixed order. An entry is found by two positions
 * alone, so no names, signatures or lengths travel with the table.
 */
#include "py_static_callbacks.h"

#include <Python.h>

#include "py_array_wrappers.h"
#include "py_bool_convert.h"
#include "py_bytes_convert.h"
#include "py_callbacks_collections.h"
#include "py_callbacks_object.h"
#include "py_char_convert.h"
#include "py_datetime_convert.h"
#include "py_decimal_convert.h"
#include "py_float_convert.h"
#include "py_guid_convert.h"
#include "py_ilist_conv.h"
#include "py_int_convert.h"
#include "py_rawio_callbacks.h"
#include "py_str_convert.h"
#include "py_variant_convert.h"

namespace {

// The cast drops the signature: a callback whose parameters change still compiles here, so the
// .NET side has to be changed with it.
template <typename F>
void* entry(F* function) {
    return reinterpret_cast<void*>(function);
}

// Each sub-table keeps its exact size and order: .NET calls the entries by
// position.
void* m_py_read_callbacks[11] = {
    entry(fn_read_py_string),
    entry(fn_read_py_bool),
    entry(fn_read_py_vers_long),
    entry(fn_read_py_double),
    entry(fn_read_py_decimal),
    entry(fn_read_py_decimal_tuple),
    entry(fn_read_py_vers_datetime),
    entry(fn_read_py_vers_date),
    entry(fn_read_py_vers_time),
    entry(fn_read_py_datetimedelta),
    entry(fn_read_py_guid),
};

// The explicit size makes a surplus entry a compile error, but a missing one just leaves a null
// pointer at the end.
void* m_py_write_callbacks[13] = {
    entry(fn_write_py_tpo),
    entry(fn_write_py_bool),
    entry(fn_write_py_long),
    entry(fn_write_py_ulong),
    entry(fn_write_py_longlong),
    entry(fn_write_py_ulonglong),
    entry(fn_write_py_double),
    entry(fn_write_py_decimal),
    entry(fn_write_py_date_time),
    entry(fn_write_py_date_time_offset),
    entry(fn_write_py_datetimedelta),
    entry(fn_write_py_guid),
    entry(fn_write_py_char),
};

void* m_py_buffer_callbacks[4] = {
    entry(fn_get_sizeof_py_byffer),
    entry(fn_create_py_byffer),
    entry(fn_read_py_buffer_view),
    entry(fn_release_py_buffer),
};

void* m_py_obj_api_callbacks[4] = {
    entry(fn_xinc_ref),
    entry(fn_xdec_ref),
    entry(fn_get_py_none),
    entry(fn_try_write_py_tpo),
};

// Kept as an array despite its single entry, so that it is reached by two positions like the
// others.
void* m_py_iter_callbacks[1] = {
    entry(fn_clbk_iter_next),
};

void* m_py_ucol_callbacks[11] = {
    entry(fn_clbk_ucol_list_length),
    entry(fn_clbk_ucol_list_longlength),
    entry(fn_clbk_ucol_remove_at),
    entry(fn_clbk_ucol_clear),
    entry(fn_clbk_ucol_sequence_length),
    entry(fn_clbk_ucol_sequence_longlength),
    entry(fn_clbk_ucol_get_enumerator),
    entry(fn_clbk_ucol_object_length),
    entry(fn_clbk_ucol_create_fast_list),
    entry(fn_clbk_ucol_create_fast_longlist),
    entry(fn_clbk_ucol_get_unicode_bytes),
};

void* m_py_olist_callbacks[11] = {
    entry(fn_clbk_olist_get_item),
    entry(fn_clbk_olist_set_item),
    entry(fn_clbk_olist_add),
    entry(fn_clbk_olist_insert),
    entry(fn_clbk_olist_remove),
    entry(fn_clbk_olist_contains),
    entry(fn_clbk_olist_index_of),
    entry(fn_clbk_olist_set_fast_item),
    entry(fn_clbk_olist_write_clr_ilist),
    entry(fn_clbk_olist_write_clr_arrlist),
    entry(fn_clbk_olist_write_clr_array),
};

// Positions are not shared with the object list table: contains is entry 1 here and entry 5 there.
void* m_py_oseq_callbacks[3] = {
    entry(fn_clbk_oseq_get_item),
    entry(fn_clbk_oseq_contains),
    entry(fn_clbk_oseq_index_of),
};

void* m_py_rawio_callbacks[12] = {
    entry(fn_clbk_rawio_write),
    entry(fn_clbk_rawio_write_byte),
    entry(fn_clbk_rawio_read),
    entry(fn_clbk_rawio_readbyte),
    entry(fn_clbk_rawio_seek),
    entry(fn_clbk_rawio_flush),
    entry(fn_clbk_rawio_close),
    entry(fn_clbk_rawio_readable),
    entry(fn_clbk_rawio_writable),
    entry(fn_clbk_rawio_seekable),
    entry(fn_clbk_rawio_tell),
    entry(fn_clbk_rawio_length),
};

// The order is part of the contract too: [8][3], for example, is fn_clbk_rawio_readbyte.
void** m_all_py_wrapper_callbacks[9] = {
    m_py_read_callbacks,   m_py_write_callbacks, m_py_buffer_callbacks,
    m_py_obj_api_callbacks, m_py_iter_callbacks,  m_py_ucol_callbacks,
    m_py_olist_callbacks,  m_py_oseq_callbacks,  m_py_rawio_callbacks,
};

}  // namespace

// The arrays have static storage, so the pointer stays valid while the module is loaded and the
// caller must not free it.
void*** get_all_py_wrapper_callbacks() { return m_all_py_wrapper_callbacks; }
