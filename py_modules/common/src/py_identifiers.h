#pragma once

#include <Python.h>

// Names the runtime looks up on Python objects, each interned once when the
// module starts and kept for the life of the process.
extern PyObject* PyWrpIdStr_Empty;
extern PyObject* PyWrpIdRawIo_Write;
extern PyObject* PyWrpIdRawIo_ReadInto;
extern PyObject* PyWrpIdRawIo_Seek;
extern PyObject* PyWrpIdRawIo_Flush;
extern PyObject* PyWrpIdRawIo_Close;
extern PyObject* PyWrpIdRawIo_Closed;
extern PyObject* PyWrpIdRawIo_Readable;
extern PyObject* PyWrpIdRawIo_Writable;
extern PyObject* PyWrpIdRawIo_Seekable;
extern PyObject* PyWrpIdRawIo_Tell;
extern PyObject* PyWrpIdMarkattr_VelmoraClrHost;
extern PyObject* PyWrpIdMarkattr_ExternalAncestor;
extern PyObject* PyWrpIdMarkattr_AdditionalInterfaces;
extern PyObject* PyWrpIdMarkattr_ImplicitInterfaces;
extern PyObject* PyWrpIdTypeName_IntEnum;
extern PyObject* PyWrpIdTypeName_Enum;
extern PyObject* PyWrpIdTypeName_Uuid;
extern PyObject* PyWrpIdTypeName_Decimal;
extern PyObject* PyWrpIdTypeName_DecimalTuple;
extern PyObject* PyWrpIdTypeName_RawIOBase;
extern PyObject* PyWrpIdTypeName_BufferedIOBase;
extern PyObject* PyWrpIdTypeName_BufferStream;
extern PyObject* PyWrpIdTypeName_DateTime;
extern PyObject* PyWrpIdTypeName_TimeZone;
extern PyObject* PyWrpIdUuid_BytesLe;
extern PyObject* PyWrpIdDecimal_Exponent;
extern PyObject* PyWrpIdDecimal_Sign;
extern PyObject* PyWrpIdDecimal_Digits;
extern PyObject* PyWrpIdDecimal_AsTuple;
extern PyObject* PyWrpIdDateTime_Tzinfo;
extern PyObject* PyWrpIdDateTime_UtcOffset;
extern PyObject* PyWrpIdDateTime_Utc;
extern PyObject* PyWrpIdList_Extend;
extern PyObject* PyWrpIdList_Pop;
extern PyObject* PyWrpIdList_Clear;
extern PyObject* PyWrpIdList_Remove;
extern PyObject* PyWrpIdList_Index;
extern PyObject* PyWrpIdTraceBack_FormatException;
extern PyObject* PyWrpIdTraceBack_FormatExceptionOnly;
extern PyObject* PyWrpIdTraceBack_FormatExceptionWarning;  // "FormatCallbackException"
extern PyObject* PyWrpIdTraceBack_Unknown;                 // "<unknown>"
extern PyObject* PyWrpIdType_Qualname;
extern PyObject* PyWrpIdWeakref_Finalize;
extern PyObject* PyWrpIdOwn_Version;
extern PyObject* PyWrpIdOwn_BackwardCompatibilityThreshold;

// Interns all identifiers above, in order. The first step of every module's
// initialisation. Returns 0, or -1 with the interpreter's error set (no memory);
// the module's initialisation must then fail, as no runtime code may run with
// a missing identifier. Calling it again keeps the identifiers already made.
int fn_intern_identifiers();
