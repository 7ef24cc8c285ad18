#pragma once

#include <Python.h>

#include <cstdint>

#include "datetime_arg_builder.h"

// Python datetime, date, time and timedelta to the .NET DateTime,
// DateTimeOffset and TimeSpan and back. Every conversion imports the datetime
// C API first; a failed import is raised as it is.

// "O&" converter to a DateTime value (ticks and kind): a naive datetime as it
// is (kind unspecified), an aware one in UTC (kind UTC), a date at midnight
// (unspecified), a time of day on 0001-01-01 (an aware one moved to UTC and
// wrapped into the day). 0 with OverflowError "value too large or too small
// for .Net DateTime", TypeError "can't build DateTime from '<type>'", or the
// error of the value's utcoffset().
int fn_conv_py_datetime_to_clr_datetime(PyObject* obj, int64_t* out);
int fn_conv_py_datetime_ex_to_clr_datetime(PyObject* datetime, int64_t* out);
int fn_conv_py_date_to_clr_datetime(PyObject* date, int64_t* out);
int fn_conv_py_time_to_clr_datetime(PyObject* time, int64_t* out);

// "O&" converter to a DateTimeOffset: aware values as wall-clock time (kind
// unspecified) with their offset, naive ones as local time with offset 0.
int fn_conv_py_datetime_to_clr_datetimeoffset(PyObject* obj, DateTimeOffset* out);
int fn_conv_py_datetime_ex_to_clr_datetimeoffset(PyObject* datetime, DateTimeOffset* out);
int fn_conv_py_date_to_clr_datetimeoffset(PyObject* date, DateTimeOffset* out);
int fn_conv_py_time_to_clr_datetimeoffset(PyObject* time, DateTimeOffset* out);

// "O&" converter to TimeSpan ticks: a timedelta (or subclass); 0 with
// TypeError "can't build TimeSpan from '<type>'" or OverflowError
// "value too large or too small for .Net TimeSpan".
int fn_conv_py_datetimedelta_to_clr_timespan(PyObject* obj, int64_t* out);
int fn_conv_py_datetimedelta_to_clr_timespan_value(PyObject* delta, int64_t* out);

// Results: a new datetime or timedelta, or NULL with the error set.
// A DateTime comes back naive (unspecified), with timezone.utc (UTC) or with
// the record's offset (local); a DateTimeOffset with its offset. The last
// 100 ns digit is dropped toward zero.
PyObject* fn_conv_clr_datetime_to_py_datetime(const DateTimeResult* record);
PyObject* fn_conv_clr_datetimeoffset_to_py_datetime(const DateTimeOffset* record);
PyObject* fn_conv_clr_timespan_to_py_datetimedelta(int64_t ticks);

// Static-table callbacks for .NET. The readers check the type they expect.
// datetime and time fill a record of two words: 1 a DateTime in the first
// (wall clock, kind unspecified), 2 an aware value with its offset in the
// second as well, 0 with an error.
int fn_read_py_vers_datetime(PyObject* obj, DateTimeOffset* words) noexcept;
int fn_read_py_vers_date(PyObject* obj, int64_t* value) noexcept;
int fn_read_py_vers_time(PyObject* obj, DateTimeOffset* words) noexcept;
int fn_read_py_datetimedelta(PyObject* obj, int64_t* ticks) noexcept;
PyObject* fn_write_py_date_time(const DateTimeResult* record) noexcept;
PyObject* fn_write_py_date_time_offset(const DateTimeOffset* record) noexcept;
PyObject* fn_write_py_datetimedelta(int64_t ticks) noexcept;

// The variant kind of a date-time value: 13 timedelta, 10 datetime, 11 date,
// 12 time, 0 none of them; -1 with the error when the datetime C API cannot
// be imported.
int fn_py_datetime_variant_kind(PyObject* obj);
