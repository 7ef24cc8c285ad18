#include "py_identifiers.h"

PyObject* PyWrpIdStr_Empty = nullptr;
PyObject* PyWrpIdRawIo_Write = nullptr;
PyObject* PyWrpIdRawIo_ReadInto = nullptr;
PyObject* PyWrpIdRawIo_Seek = nullptr;
PyObject* PyWrpIdRawIo_Flush = nullptr;
PyObject* PyWrpIdRawIo_Close = nullptr;
PyObject* PyWrpIdRawIo_Closed = nullptr;
PyObject* PyWrpIdRawIo_Readable = nullptr;
PyObject* PyWrpIdRawIo_Writable = nullptr;
PyObject* PyWrpIdRawIo_Seekable = nullptr;
PyObject* PyWrpIdRawIo_Tell = nullptr;
PyObject* PyWrpIdMarkattr_VelmoraClrHost = nullptr;
PyObject* PyWrpIdMarkattr_ExternalAncestor = nullptr;
PyObject* PyWrpIdMarkattr_AdditionalInterfaces = nullptr;
PyObject* PyWrpIdMarkattr_ImplicitInterfaces = nullptr;
PyObject* PyWrpIdTypeName_IntEnum = nullptr;
PyObject* PyWrpIdTypeName_Enum = nullptr;
PyObject* PyWrpIdTypeName_Uuid = nullptr;
PyObject* PyWrpIdTypeName_Decimal = nullptr;
PyObject* PyWrpIdTypeName_DecimalTuple = nullptr;
PyObject* PyWrpIdTypeName_RawIOBase = nullptr;
PyObject* PyWrpIdTypeName_BufferedIOBase = nullptr;
PyObject* PyWrpIdTypeName_BufferStream = nullptr;
PyObject* PyWrpIdTypeName_DateTime = nullptr;
PyObject* PyWrpIdTypeName_TimeZone = nullptr;
PyObject* PyWrpIdUuid_BytesLe = nullptr;
PyObject* PyWrpIdDecimal_Exponent = nullptr;
PyObject* PyWrpIdDecimal_Sign = nullptr;
PyObject* PyWrpIdDecimal_Digits = nullptr;
PyObject* PyWrpIdDecimal_AsTuple = nullptr;
PyObject* PyWrpIdDateTime_Tzinfo = nullptr;
PyObject* PyWrpIdDateTime_UtcOffset = nullptr;
PyObject* PyWrpIdDateTime_Utc = nullptr;
PyObject* PyWrpIdList_Extend = nullptr;
PyObject* PyWrpIdList_Pop = nullptr;
PyObject* PyWrpIdList_Clear = nullptr;
PyObject* PyWrpIdList_Remove = nullptr;
PyObject* PyWrpIdList_Index = nullptr;
PyObject* PyWrpIdTraceBack_FormatException = nullptr;
PyObject* PyWrpIdTraceBack_FormatExceptionOnly = nullptr;
PyObject* PyWrpIdTraceBack_FormatExceptionWarning = nullptr;
PyObject* PyWrpIdTraceBack_Unknown = nullptr;
PyObject* PyWrpIdType_Qualname = nullptr;
PyObject* PyWrpIdWeakref_Finalize = nullptr;
PyObject* PyWrpIdOwn_Version = nullptr;
PyObject* PyWrpIdOwn_BackwardCompatibilityThreshold = nullptr;

namespace {

struct Identifier {
    PyObject** global;
    const char* text;
};

const Identifier identifiers[] = {
    {&PyWrpIdStr_Empty, ""},
    {&PyWrpIdRawIo_Write, "write"},
    {&PyWrpIdRawIo_ReadInto, "readinto"},
    {&PyWrpIdRawIo_Seek, "seek"},
    {&PyWrpIdRawIo_Flush, "flush"},
    {&PyWrpIdRawIo_Close, "close"},
    {&PyWrpIdRawIo_Closed, "closed"},
    {&PyWrpIdRawIo_Readable, "readable"},
    {&PyWrpIdRawIo_Writable, "writable"},
    {&PyWrpIdRawIo_Seekable, "seekable"},
    {&PyWrpIdRawIo_Tell, "tell"},
    {&PyWrpIdMarkattr_VelmoraClrHost, "_velmora_clr_host"},
    {&PyWrpIdMarkattr_ExternalAncestor, "_external_ancestor"},
    {&PyWrpIdMarkattr_AdditionalInterfaces, "_additional_interfaces"},
    {&PyWrpIdMarkattr_ImplicitInterfaces, "_implicit_interfaces"},
    {&PyWrpIdTypeName_IntEnum, "IntEnum"},
    {&PyWrpIdTypeName_Enum, "Enum"},
    {&PyWrpIdTypeName_Uuid, "UUID"},
    {&PyWrpIdTypeName_Decimal, "Decimal"},
    {&PyWrpIdTypeName_DecimalTuple, "DecimalTuple"},
    {&PyWrpIdTypeName_RawIOBase, "RawIOBase"},
    {&PyWrpIdTypeName_BufferedIOBase, "BufferedIOBase"},
    {&PyWrpIdTypeName_BufferStream, "BufferStream"},
    {&PyWrpIdTypeName_DateTime, "datetime"},
    {&PyWrpIdTypeName_TimeZone, "timezone"},
    {&PyWrpIdUuid_BytesLe, "bytes_le"},
    {&PyWrpIdDecimal_Exponent, "exponent"},
    {&PyWrpIdDecimal_Sign, "sign"},
    {&PyWrpIdDecimal_Digits, "digits"},
    {&PyWrpIdDecimal_AsTuple, "as_tuple"},
    {&PyWrpIdDateTime_Tzinfo, "tzinfo"},
    {&PyWrpIdDateTime_UtcOffset, "utcoffset"},
    {&PyWrpIdDateTime_Utc, "utc"},
    {&PyWrpIdList_Extend, "extend"},
    {&PyWrpIdList_Pop, "pop"},
    {&PyWrpIdList_Clear, "clear"},
    {&PyWrpIdList_Remove, "remove"},
    {&PyWrpIdList_Index, "index"},
    {&PyWrpIdTraceBack_FormatException, "format_exception"},
    {&PyWrpIdTraceBack_FormatExceptionOnly, "format_exception_only"},
    {&PyWrpIdTraceBack_FormatExceptionWarning, "FormatCallbackException"},
    {&PyWrpIdTraceBack_Unknown, "<unknown>"},
    {&PyWrpIdType_Qualname, "__qualname__"},
    {&PyWrpIdWeakref_Finalize, "finalize"},
    {&PyWrpIdOwn_Version, "VERSION"},
    {&PyWrpIdOwn_BackwardCompatibilityThreshold, "_BACKWARD_COMPATIBILITY_THRESHOLD"},
};

}  // namespace

int fn_intern_identifiers() {
    for (const Identifier& id : identifiers) {
        if (*id.global) continue;
        *id.global = PyUnicode_InternFromString(id.text);
        if (!*id.global) return -1;
    }
    return 0;
}
