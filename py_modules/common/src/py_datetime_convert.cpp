/*
 * Converts Python datetime, date, time and timedelta objects to .NET tick values and back. On the
 * way in, the object's fields and UTC offset are gathered in a PyMoment and a DateTimeArgBuilder
 * turns them into ticks; on the way out, a builder splits the ticks into fields, from which a
 * naive or zone-carrying datetime is made. Converters report failure as 0, or null for a result
 * object, with a Python exception set. The datetime C API must be loaded before its type checks
 * run, so the import comes first on each path.
 */
#include "py_datetime_convert.h"

#include <datetime.h>

#include "py_identifiers.h"
#include "py_module_protocol.h"
#include "py_named_types.h"
#include "timespan_arg_builder.h"

namespace {

const char kDateTimeRange[] = "value too large or too small for .Net DateTime";

// PyDateTimeAPI is a static pointer private to each translation unit, so an import done by another
// source file does not help here. The macro yields no status; a failed import leaves the pointer
// null and the Python error set.
bool import_datetime_api() {
    PyDateTime_IMPORT;
    return PyDateTimeAPI != nullptr;
}

// Returns the converters' failure value, so a caller can set the error and leave in one return
// statement.
int raise_overflow(const char* message) {
    PyErr_SetString(PyExc_OverflowError, message);
    return 0;
}

void copy_py_date(PyObject* date, DateTimeArgBuilder& builder) {
    builder.year = PyDateTime_GET_YEAR(date);
    builder.month = PyDateTime_GET_MONTH(date);
    builder.day = PyDateTime_GET_DAY(date);
}

// Leaves year, month and day untouched, so a bare time keeps the builder's initial date.
void copy_py_time(PyObject* time, DateTimeArgBuilder& builder) {
    builder.hour = PyDateTime_TIME_GET_HOUR(time);
    builder.minute = PyDateTime_TIME_GET_MINUTE(time);
    builder.second = PyDateTime_TIME_GET_SECOND(time);
    builder.microsecond = PyDateTime_TIME_GET_MICROSECOND(time);
}

// A datetime shares the leading layout of a date, so copy_py_date works on it. Its time of day
// sits elsewhere than in a time object and needs the DATE_GET macros; copy_py_time would read the
// wrong bytes.
void copy_py_datetime(PyObject* datetime, DateTimeArgBuilder& builder) {
    copy_py_date(datetime, builder);
    builder.hour = PyDateTime_DATE_GET_HOUR(datetime);
    builder.minute = PyDateTime_DATE_GET_MINUTE(datetime);
    builder.second = PyDateTime_DATE_GET_SECOND(datetime);
    builder.microsecond = PyDateTime_DATE_GET_MICROSECOND(datetime);
}

// Python keeps a timedelta normalised: only days can be negative, and seconds lie in 0 to 86399.
// Minus one hour therefore arrives as days -1, seconds 82800, microseconds 0.
TimeSpanArgBuilder copy_py_datetimedelta(PyObject* delta) {
    return TimeSpanArgBuilder(PyDateTime_DELTA_GET_DAYS(delta), PyDateTime_DELTA_GET_SECONDS(delta),
                              PyDateTime_DELTA_GET_MICROSECONDS(delta));
}

// The UTC offset of a datetime or time: 1 with *present and *offset (ticks)
// set, or 0 with the error set.
int get_utc_offset(PyObject* obj, bool* present, int64_t* offset) {
    *present = false;
    // Looking at tzinfo first spares naive values the call to utcoffset().
    PyObject* tzinfo = PyObject_GetAttr(obj, PyWrpIdDateTime_Tzinfo);
    if (!tzinfo)
        return 0;
    const bool naive = tzinfo == Py_None;
    Py_DECREF(tzinfo);
    if (naive)
        return 1;
    PyObject* delta = PyObject_CallMethodObjArgs(obj, PyWrpIdDateTime_UtcOffset, nullptr);
    if (!delta)
        return 0;
    int result = 1;
    // A value with a tzinfo may still answer None. Then neither branch runs, the result stays 1
    // and *present stays false, so the value is treated as naive, which is also Python's own rule.
    if (PyDelta_Check(delta)) {
        if (copy_py_datetimedelta(delta).to_ticks(*offset))
            *present = true;
        else
            result = raise_overflow("value too large or too small utc offset");
    } else if (delta != Py_None) {
        // The stock utcoffset() already rejects other return types, so this is reached when a
        // subclass overrides the method.
        PyErr_SetString(PyExc_TypeError, "instance utcoffset() return wrong value");
        result = 0;
    }
    Py_DECREF(delta);
    return result;
}

int raise_cant_build(const char* type_name, PyObject* obj) {
    PyErr_Format(PyExc_TypeError, "can't build %s from '%s'", type_name, Py_TYPE(obj)->tp_name);
    return 0;
}

// Calls the Python type because PyDateTime_FromDateAndTime has no tzinfo parameter. The O format
// takes its own reference to zone, so the caller still owns the one it passed and must release it.
PyObject* create_py_datetime_from_zone(const DateTimeArgBuilder& b, PyObject* zone) {
    return fn_call_named_type("datetime", PyWrpIdTypeName_DateTime,
                              Py_BuildValue("(iiiiiiiO)", b.year, b.month, b.day, b.hour, b.minute, b.second,
                                            b.microsecond, zone),
                              nullptr);
}

// Ticks are 100 ns units. An offset of 72000000000 becomes days 0, seconds 7200, microseconds 0,
// which gives a fixed zone of +02:00.
PyObject* create_py_datetime_from_tz_ticks(const DateTimeArgBuilder& b, int64_t offset) {
    const TimeSpanArgBuilder span(offset);
    // The N format hands the new timedelta over to the argument tuple, so it needs no release
    // here. If the timedelta could not be made, Py_BuildValue returns null and keeps the pending
    // error.
    PyObject* zone = fn_call_named_type(
        "datetime", PyWrpIdTypeName_TimeZone,
        Py_BuildValue("(N)", PyDelta_FromDSU(span.days, span.seconds, span.microseconds)), nullptr);
    if (!zone)
        return nullptr;
    PyObject* result = create_py_datetime_from_zone(b, zone);
    Py_DECREF(zone);
    return result;
}

// Uses the timezone.utc attribute, so no offset is needed for a UTC value.
PyObject* create_py_datetime_utc(const DateTimeArgBuilder& b) {
    PyObject* timezone_type = PyShImport_ImportType("datetime", PyWrpIdTypeName_TimeZone);
    if (!timezone_type)
        return nullptr;
    PyObject* utc = PyObject_GetAttr(timezone_type, PyWrpIdDateTime_Utc);
    Py_DECREF(timezone_type);
    if (!utc)
        return nullptr;
    PyObject* result = create_py_datetime_from_zone(b, utc);
    Py_DECREF(utc);
    return result;
}

// The fields of a datetime (date and time of day) or of a time (its time of
// day on 0001-01-01), and its UTC offset.
struct PyMoment {
    DateTimeArgBuilder fields;
    // Also false when a tzinfo is present but utcoffset() returned None; offset then stays 0.
    bool aware = false;
    int64_t offset = 0;
};

// 1 with `moment` filled, or 0 with the error set.
int read_moment(PyObject* obj, bool has_date, PyMoment* moment) {
    // The order of the operands matters: get_utc_offset uses PyDelta_Check, which reads the API
    // pointer that the import sets.
    if (!import_datetime_api() || !get_utc_offset(obj, &moment->aware, &moment->offset))
        return 0;
    if (has_date)
        copy_py_datetime(obj, moment->fields);
    else
        copy_py_time(obj, moment->fields);
    return 1;
}

// A DateTime: naive values as they are (kind unspecified), aware ones in UTC;
// an aware time of day is wrapped into one day.
int moment_to_datetime(PyObject* obj, bool has_date, int64_t* out) {
    PyMoment moment;
    if (!read_moment(obj, has_date, &moment))
        return 0;
    DateTimeArgBuilder& fields = moment.fields;
    bool fits;
    if (!moment.aware) {
        fits = fields.to_ticks(*out);
    } else {
        // The result holds the kind together with the ticks, so the kind must be set before the
        // builder encodes them.
        fields.kind = datetime_kind_utc;
        // A datetime of 12:00 at +02:00 becomes 10:00 UTC, and the shift may push a value near the
        // limits out of range. A time of 01:00 at +02:00 would fall on the previous day, so it
        // wraps round to 23:00.
        fits = has_date ? fields.to_utc_ticks(moment.offset, *out) : fields.to_time_ticks(moment.offset, *out);
    }
    return fits ? 1 : raise_overflow(kDateTimeRange);
}

// A DateTimeOffset: aware values as wall-clock time (kind unspecified) with
// their offset, naive ones as local time with offset 0.
int moment_to_datetimeoffset(PyObject* obj, bool has_date, DateTimeOffset* out) {
    PyMoment moment;
    if (!read_moment(obj, has_date, &moment))
        return 0;
    // The wall clock is not shifted: 12:00 at +02:00 stays 12:00, and the offset travels beside
    // it.
    moment.fields.kind = moment.aware ? datetime_kind_unspecified : datetime_kind_local;
    if (!moment.fields.to_ticks(out->value))
        return raise_overflow(kDateTimeRange);
    // A naive value and an aware one at UTC both end with offset 0; the kind set above is what
    // tells them apart.
    out->offset = moment.aware ? moment.offset : 0;
    return 1;
}

// Midnight of a date with the given kind.
int date_to_ticks(PyObject* date, int32_t kind, const char* range_message, int64_t* out) {
    if (!import_datetime_api())
        return 0;
    DateTimeArgBuilder fields;
    copy_py_date(date, fields);
    fields.kind = kind;
    return fields.to_ticks(*out) ? 1 : raise_overflow(range_message);
}

// What .NET reads of a datetime or time it holds: 1 with the wall clock (kind
// unspecified) in *value; 2 for an aware value, with its offset in *offset.
int read_vers_moment(PyObject* obj, bool has_date, int64_t* value, int64_t* offset) {
    PyMoment moment;
    if (!read_moment(obj, has_date, &moment))
        return 0;
    if (!moment.fields.to_ticks(*value))
        return raise_overflow(moment.aware ? "value too large or too small for .Net DateTimeOffSet" : kDateTimeRange);
    // For a naive value *offset is not written, so the caller must look at the return value before
    // reading it.
    if (!moment.aware)
        return 1;
    *offset = moment.offset;
    return 2;
}

// The converter of a datetime, a date or a time (subclasses included, tested
// in that order); else TypeError "can't build DateTime from '<type>'".
template <typename Out, int (*FromDatetime)(PyObject*, Out*), int (*FromDate)(PyObject*, Out*),
          int (*FromTime)(PyObject*, Out*)>
int dispatch_moment(PyObject* obj, Out* out) {
    // The Check macros below find their types through the API pointer, so the import has to
    // precede them.
    if (!import_datetime_api())
        return 0;
    // datetime is a subclass of date. With the date test first, a datetime at 13:30 would be
    // converted as a plain date and end up at midnight.
    if (PyDateTime_Check(obj))
        return FromDatetime(obj, out);
    if (PyDate_Check(obj))
        return FromDate(obj, out);
    if (PyTime_Check(obj))
        return FromTime(obj, out);
    return raise_cant_build("DateTime", obj);
}

}  // namespace

// ------------------------------------------------------------------ DateTime

int fn_conv_py_datetime_to_clr_datetime(PyObject* obj, int64_t* out) {
    return dispatch_moment<int64_t, fn_conv_py_datetime_ex_to_clr_datetime, fn_conv_py_date_to_clr_datetime,
                           fn_conv_py_time_to_clr_datetime>(obj, out);
}

// Makes no type check: the argument must already be a datetime, because the field macros cast
// without testing. dispatch_moment has made that check for the calls it forwards.
int fn_conv_py_datetime_ex_to_clr_datetime(PyObject* datetime, int64_t* out) {
    return moment_to_datetime(datetime, true, out);
}

int fn_conv_py_date_to_clr_datetime(PyObject* date, int64_t* out) {
    return date_to_ticks(date, datetime_kind_unspecified, kDateTimeRange, out);
}

// The false selects the macros for the layout of a time object, so the argument must be a time and
// not a datetime.
int fn_conv_py_time_to_clr_datetime(PyObject* time, int64_t* out) { return moment_to_datetime(time, false, out); }

// ------------------------------------------------------------------ DateTimeOffset

int fn_conv_py_datetime_to_clr_datetimeoffset(PyObject* obj, DateTimeOffset* out) {
    return dispatch_moment<DateTimeOffset, fn_conv_py_datetime_ex_to_clr_datetimeoffset,
                           fn_conv_py_date_to_clr_datetimeoffset, fn_conv_py_time_to_clr_datetimeoffset>(obj, out);
}

int fn_conv_py_datetime_ex_to_clr_datetimeoffset(PyObject* datetime, DateTimeOffset* out) {
    return moment_to_datetimeoffset(datetime, true, out);
}

// A date has no zone, so it takes the same form as a naive datetime: local kind and offset 0.
int fn_conv_py_date_to_clr_datetimeoffset(PyObject* date, DateTimeOffset* out) {
    if (!date_to_ticks(date, datetime_kind_local, "value too large or too small for .Net DateTimeOffset", &out->value))
        return 0;
    out->offset = 0;
    return 1;
}

int fn_conv_py_time_to_clr_datetimeoffset(PyObject* time, DateTimeOffset* out) {
    return moment_to_datetimeoffset(time, false, out);
}

// ------------------------------------------------------------------ TimeSpan

int fn_conv_py_datetimedelta_to_clr_timespan(PyObject* obj, int64_t* out) {
    if (!import_datetime_api())
        return 0;
    if (!PyDelta_Check(obj))
        return raise_cant_build("TimeSpan", obj);
    return fn_conv_py_datetimedelta_to_clr_timespan_value(obj, out);
}

// Entry for callers that have already checked the type; anything but a timedelta would be misread.
// It can be entered directly, so it imports the API itself.
int fn_conv_py_datetimedelta_to_clr_timespan_value(PyObject* delta, int64_t* out) {
    if (!import_datetime_api())
        return 0;
    if (!copy_py_datetimedelta(delta).to_ticks(*out))
        return raise_overflow("value too large or too small for .Net TimeSpan");
    return 1;
}

// ------------------------------------------------------------------ results

PyObject* fn_conv_clr_datetime_to_py_datetime(const DateTimeResult* record) {
    if (!import_datetime_api())
        return nullptr;
    const DateTimeArgBuilder b(record->value);
    switch (b.kind) {
    case datetime_kind_unspecified:
        return PyDateTime_FromDateAndTime(b.year, b.month, b.day, b.hour, b.minute, b.second, b.microsecond);
    case datetime_kind_utc:
        return create_py_datetime_utc(b);
    default:
        // Reached for the local kind. The result carries a fixed offset taken from the record, not
        // a named zone with daylight saving rules.
        return create_py_datetime_from_tz_ticks(b, record->offset);
    }
}

PyObject* fn_conv_clr_datetimeoffset_to_py_datetime(const DateTimeOffset* record) {
    if (!import_datetime_api())
        return nullptr;
    // The kind inside the value is not consulted, so the result is aware even when the offset is
    // 0.
    return create_py_datetime_from_tz_ticks(DateTimeArgBuilder(record->value), record->offset);
}

PyObject* fn_conv_clr_timespan_to_py_datetimedelta(int64_t ticks) {
    if (!import_datetime_api())
        return nullptr;
    const TimeSpanArgBuilder span(ticks);
    // PyDelta_FromDSU normalises its arguments, so negative parts are acceptable: seconds -90
    // would come out as days -1, seconds 86310.
    return PyDelta_FromDSU(span.days, span.seconds, span.microseconds);
}

// ------------------------------------------------------------------ callbacks

int fn_read_py_vers_datetime(PyObject* obj, DateTimeOffset* words) noexcept {
    if (!import_datetime_api())
        return 0;
    if (!PyDateTime_Check(obj))
        return raise_cant_build("DateTime", obj);
    return read_vers_moment(obj, true, &words->value, &words->offset);
}

int fn_read_py_vers_date(PyObject* obj, int64_t* value) noexcept {
    if (!import_datetime_api())
        return 0;
    // A datetime passes this check too, being a subclass of date. Its time of day and tzinfo are
    // then ignored and midnight is returned.
    if (!PyDate_Check(obj))
        return raise_cant_build("DateTime", obj);
    return fn_conv_py_date_to_clr_datetime(obj, value);
}

int fn_read_py_vers_time(PyObject* obj, DateTimeOffset* words) noexcept {
    if (!import_datetime_api())
        return 0;
    if (!PyTime_Check(obj))
        return raise_cant_build("DateTime", obj);
    return read_vers_moment(obj, false, &words->value, &words->offset);
}

int fn_read_py_datetimedelta(PyObject* obj, int64_t* ticks) noexcept {
    return fn_conv_py_datetimedelta_to_clr_timespan(obj, ticks);
}

// Declared noexcept because .NET calls it and a C++ exception must not unwind into managed frames.
// The converter dereferences the record without a test, so a null one is turned into a SystemError
// here.
PyObject* fn_write_py_date_time(const DateTimeResult* record) noexcept {
    if (!record) {
        PyErr_SetString(PyExc_SystemError, "null DateTime record passed from .NET");
        return nullptr;
    }
    return fn_conv_clr_datetime_to_py_datetime(record);
}

PyObject* fn_write_py_date_time_offset(const DateTimeOffset* record) noexcept {
    if (!record) {
        PyErr_SetString(PyExc_SystemError, "null DateTimeOffset record passed from .NET");
        return nullptr;
    }
    return fn_conv_clr_datetimeoffset_to_py_datetime(record);
}

PyObject* fn_write_py_datetimedelta(int64_t ticks) noexcept { return fn_conv_clr_timespan_to_py_datetimedelta(ticks); }

// Here 0 is an answer and not a failure, so no exception accompanies it. The datetime test must
// stay ahead of the date test, or a datetime would be reported as 11.
int fn_py_datetime_variant_kind(PyObject* obj) {
    if (!import_datetime_api())
        return -1;
    if (PyDelta_Check(obj))
        return 13;
    if (PyDateTime_Check(obj))
        return 10;
    if (PyDate_Check(obj))
        return 11;
    if (PyTime_Check(obj))
        return 12;
    return 0;
}
