/*
 * Declares, for one array element type after another, the Python type objects and C++ functions
 * that carry .NET arrays across the Python boundary. The tag in each symbol is the only link
 * between a group's members; no template ties them together. On the way out, an array handle
 * becomes a Python object, and the group's iterator type then yields its elements. On the way in,
 * a Python object is put into a VariantArg, and the list and sequence callbacks supply elements by
 * index. Python.h stays ahead of the standard headers, as CPython requires.
 */
#pragma once

// The drawing module's generic instantiations, by tag: what generated code
// and the namespace and callback tables refer to. The table of element types
// is idl/generic/drawing_generics.vidl.

#include <Python.h>

#include <cstdint>
#include <string>

#include "interop_args.h"
#include "py_bytes_convert.h"
#include "py_color_convert.h"
#include "py_point_convert.h"
#include "py_pointf_convert.h"
#include "py_rectangle_convert.h"
#include "py_rectanglef_convert.h"
#include "py_str_convert.h"

// The namespace "velmora.mirotal._tessfold._generic" (the common-wrappers init adds it to _tessfold)
// and the generic callback table handed to .NET.
PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers();
void*** get_all_pygn_generic_callbacks();

// FCB07591: System.Single[], returned and taken
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_FCB07591;
// A separate iterator type lets the position live in the iterator instead of the array, so two
// nested loops over one array can each keep their own place. These type objects are not const
// because PyType_Ready fills in their slots before use.
extern PyTypeObject wrpPygn_tyds_IterWrapper_FCB07591;
// The handle is a plain void* and says nothing of its element type. Passing the handle of an
// Int32[] here would compile, so the caller has to pick the function whose tag matches the array.
PyObject* wrpPygn_conv_clr_to_py_array_FCB07591(void* handle);
// The three checks below are phrased in the negative, so read the result with care at the call
// site. The explanation travels in the string parameter, which needs no pending Python exception.
bool wrpPygn_is_not_valid_array_FCB07591(std::string& error);
bool wrpPygn_is_not_valid_iterable_FCB07591(std::string& error);
bool wrpPygn_is_not_valid_iter_FCB07591(std::string& error);
// Has the shape of CPython's getiterfunc, so it fits a tp_iter slot. Such a slot returns a new
// reference, or NULL with an exception set.
PyObject* wrpPygn_bltp_iterable_FCB07591_iter(PyObject* self);
// Python's protocol wants an iterator to be iterable too, so that a for loop accepts the result of
// iter() as well as the array itself. This is why the iterator type has its own iter function
// beside the array's.
PyObject* wrpPygn_bltp_iter_FCB07591_iter(PyObject* self);
// A tp_iternext function ends the loop by returning NULL with either no exception or StopIteration
// set. NULL with another exception is an error, so a stray pending exception at the end of the
// array would change the outcome.
PyObject* wrpPygn_bltp_iter_FCB07591_iternext(PyObject* self);
// VariantArg is the output type of this conversion under every tag that has one, so the element
// type is known from the function chosen and not from the parameter types.
int wrpPygn_conv_py_to_clr_array_FCB07591(PyObject* obj, VariantArg* out);
// Takes no output parameter, so a caller can ask about an object without having anywhere prepared
// for a converted value.
bool wrpPygn_maybe_array_FCB07591(PyObject* obj);
// An exception leaving a noexcept function ends the process, so failures have to be reported
// through the integer result. The index is 32 bits wide and reaches 2147483647 at most, although a
// Python list's own length type can be wider.
int32_t fn_clbk_pylist_FCB07591_get_item(PyObject* list, int32_t index, float* out) noexcept;
// The extra PyObject** lets the caller receive the element object along with its value. That
// matters for general sequences, where CPython's PySequence_GetItem gives a new reference that
// someone must release, whereas a list can lend its items.
int32_t fn_clbk_pyseq_FCB07591_get_item(PyObject* sequence, int32_t index, PyObject** element, float* out) noexcept;

// A4A29720: System.Int32[], returned and taken
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_A4A29720;
extern PyTypeObject wrpPygn_tyds_IterWrapper_A4A29720;
PyObject* wrpPygn_conv_clr_to_py_array_A4A29720(void* handle);
bool wrpPygn_is_not_valid_array_A4A29720(std::string& error);
bool wrpPygn_is_not_valid_iterable_A4A29720(std::string& error);
bool wrpPygn_is_not_valid_iter_A4A29720(std::string& error);
PyObject* wrpPygn_bltp_iterable_A4A29720_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_A4A29720_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_A4A29720_iternext(PyObject* self);
int wrpPygn_conv_py_to_clr_array_A4A29720(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_A4A29720(PyObject* obj);
// Python integers have no fixed width but the output does: 2147483647 is the largest value it can
// hold, and 2147483648 already needs another bit.
int32_t fn_clbk_pylist_A4A29720_get_item(PyObject* list, int32_t index, int32_t* out) noexcept;
int32_t fn_clbk_pyseq_A4A29720_get_item(PyObject* sequence, int32_t index, PyObject** element, int32_t* out) noexcept;

// ADFCB9C9: System.Drawing.Color[], returned and taken
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_ADFCB9C9;
extern PyTypeObject wrpPygn_tyds_IterWrapper_ADFCB9C9;
PyObject* wrpPygn_conv_clr_to_py_array_ADFCB9C9(void* handle);
bool wrpPygn_is_not_valid_array_ADFCB9C9(std::string& error);
bool wrpPygn_is_not_valid_iterable_ADFCB9C9(std::string& error);
bool wrpPygn_is_not_valid_iter_ADFCB9C9(std::string& error);
PyObject* wrpPygn_bltp_iterable_ADFCB9C9_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_ADFCB9C9_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_ADFCB9C9_iternext(PyObject* self);
int wrpPygn_conv_py_to_clr_array_ADFCB9C9(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_ADFCB9C9(PyObject* obj);
// Color is a value type, so the callback writes into a structure the caller provides instead of
// handing back a pointer. Both sides must agree on the layout of ShlColorObject.
int32_t fn_clbk_pylist_ADFCB9C9_get_item(PyObject* list, int32_t index, ShlColorObject* out) noexcept;
int32_t fn_clbk_pyseq_ADFCB9C9_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlColorObject* out) noexcept;

// 2A1D6ECF: System.Drawing.PointF[], returned and taken
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_2A1D6ECF;
extern PyTypeObject wrpPygn_tyds_IterWrapper_2A1D6ECF;
PyObject* wrpPygn_conv_clr_to_py_array_2A1D6ECF(void* handle);
bool wrpPygn_is_not_valid_array_2A1D6ECF(std::string& error);
bool wrpPygn_is_not_valid_iterable_2A1D6ECF(std::string& error);
bool wrpPygn_is_not_valid_iter_2A1D6ECF(std::string& error);
PyObject* wrpPygn_bltp_iterable_2A1D6ECF_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_2A1D6ECF_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_2A1D6ECF_iternext(PyObject* self);
int wrpPygn_conv_py_to_clr_array_2A1D6ECF(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_2A1D6ECF(PyObject* obj);
// ShlPointFObject is a different type from the ShlPointObject used for Point[] under DC6A195F, so
// mixing up the two callbacks in typed C++ code fails to compile.
int32_t fn_clbk_pylist_2A1D6ECF_get_item(PyObject* list, int32_t index, ShlPointFObject* out) noexcept;
int32_t fn_clbk_pyseq_2A1D6ECF_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlPointFObject* out) noexcept;

// 37056592: System.Drawing.RectangleF[], returned and taken
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_37056592;
extern PyTypeObject wrpPygn_tyds_IterWrapper_37056592;
PyObject* wrpPygn_conv_clr_to_py_array_37056592(void* handle);
bool wrpPygn_is_not_valid_array_37056592(std::string& error);
bool wrpPygn_is_not_valid_iterable_37056592(std::string& error);
bool wrpPygn_is_not_valid_iter_37056592(std::string& error);
PyObject* wrpPygn_bltp_iterable_37056592_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_37056592_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_37056592_iternext(PyObject* self);
int wrpPygn_conv_py_to_clr_array_37056592(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_37056592(PyObject* obj);
// The floating-point counterpart of the Rectangle[] callback under D94E3781; the two output
// structures are separate types.
int32_t fn_clbk_pylist_37056592_get_item(PyObject* list, int32_t index, ShlRectangleFObject* out) noexcept;
int32_t fn_clbk_pyseq_37056592_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlRectangleFObject* out) noexcept;

// 91E140D8: System.Drawing.Imaging.EncoderParameter[], returned and taken
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_91E140D8;
extern PyTypeObject wrpPygn_tyds_IterWrapper_91E140D8;
PyObject* wrpPygn_conv_clr_to_py_array_91E140D8(void* handle);
bool wrpPygn_is_not_valid_array_91E140D8(std::string& error);
bool wrpPygn_is_not_valid_iterable_91E140D8(std::string& error);
bool wrpPygn_is_not_valid_iter_91E140D8(std::string& error);
PyObject* wrpPygn_bltp_iterable_91E140D8_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_91E140D8_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_91E140D8_iternext(PyObject* self);
int wrpPygn_conv_py_to_clr_array_91E140D8(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_91E140D8(PyObject* obj);
// EncoderParameter is a .NET class, so its element crosses as an opaque pointer and not as a
// filled structure. The signature is the same as for other class elements, such as ColorMap, so
// the compiler would not notice one callback used in place of another.
int32_t fn_clbk_pylist_91E140D8_get_item(PyObject* list, int32_t index, void** out) noexcept;
int32_t fn_clbk_pyseq_91E140D8_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept;

// 8A028265: System.Byte[][], returned and taken
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_8A028265;
extern PyTypeObject wrpPygn_tyds_IterWrapper_8A028265;
// The handle stands for the outer array. Its elements are arrays themselves, so one step of
// iteration corresponds to a whole Byte[], not to a single byte.
PyObject* wrpPygn_conv_clr_to_py_array_8A028265(void* handle);
bool wrpPygn_is_not_valid_array_8A028265(std::string& error);
bool wrpPygn_is_not_valid_iterable_8A028265(std::string& error);
bool wrpPygn_is_not_valid_iter_8A028265(std::string& error);
PyObject* wrpPygn_bltp_iterable_8A028265_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_8A028265_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_8A028265_iternext(PyObject* self);
int wrpPygn_conv_py_to_clr_array_8A028265(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_8A028265(PyObject* obj);
// Each element needs two outputs. A Py_buffer filled by PyObject_GetBuffer keeps its exporter's
// memory held until PyBuffer_Release, so it must outlast any use of the bytes it describes and
// then be released once.
int32_t fn_clbk_pylist_8A028265_get_item(PyObject* list, int32_t index, Py_buffer* out0, PyBytesArg* out1) noexcept;
// Adds the element slot to the two byte outputs, so one call can leave three things for the caller
// to look after.
int32_t fn_clbk_pyseq_8A028265_get_item(PyObject* sequence, int32_t index, PyObject** element, Py_buffer* out0, PyBytesArg* out1) noexcept;

// 3D48B6B2: System.Drawing.FontFamily[], returned only
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_3D48B6B2;
extern PyTypeObject wrpPygn_tyds_IterWrapper_3D48B6B2;
// Accepting this array from Python as well would take four more declarations: the conversion, the
// maybe check and the two item callbacks, as in the groups marked taken.
PyObject* wrpPygn_conv_clr_to_py_array_3D48B6B2(void* handle);
bool wrpPygn_is_not_valid_array_3D48B6B2(std::string& error);
bool wrpPygn_is_not_valid_iterable_3D48B6B2(std::string& error);
bool wrpPygn_is_not_valid_iter_3D48B6B2(std::string& error);
PyObject* wrpPygn_bltp_iterable_3D48B6B2_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_3D48B6B2_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_3D48B6B2_iternext(PyObject* self);

// 0B12C88A: System.Drawing.Imaging.ImageCodecInfo[], returned only
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_0B12C88A;
extern PyTypeObject wrpPygn_tyds_IterWrapper_0B12C88A;
PyObject* wrpPygn_conv_clr_to_py_array_0B12C88A(void* handle);
bool wrpPygn_is_not_valid_array_0B12C88A(std::string& error);
bool wrpPygn_is_not_valid_iterable_0B12C88A(std::string& error);
bool wrpPygn_is_not_valid_iter_0B12C88A(std::string& error);
PyObject* wrpPygn_bltp_iterable_0B12C88A_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_0B12C88A_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_0B12C88A_iternext(PyObject* self);

// 59F49626: System.Guid[], returned only
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_59F49626;
extern PyTypeObject wrpPygn_tyds_IterWrapper_59F49626;
// Guid is a value type like Color, but no element structure appears in this group because nothing
// here reads a Guid out of a Python object.
PyObject* wrpPygn_conv_clr_to_py_array_59F49626(void* handle);
bool wrpPygn_is_not_valid_array_59F49626(std::string& error);
bool wrpPygn_is_not_valid_iterable_59F49626(std::string& error);
bool wrpPygn_is_not_valid_iter_59F49626(std::string& error);
PyObject* wrpPygn_bltp_iterable_59F49626_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_59F49626_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_59F49626_iternext(PyObject* self);

// 8606C0B8: System.Drawing.Imaging.PropertyItem[], returned only
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_8606C0B8;
extern PyTypeObject wrpPygn_tyds_IterWrapper_8606C0B8;
PyObject* wrpPygn_conv_clr_to_py_array_8606C0B8(void* handle);
bool wrpPygn_is_not_valid_array_8606C0B8(std::string& error);
bool wrpPygn_is_not_valid_iterable_8606C0B8(std::string& error);
bool wrpPygn_is_not_valid_iter_8606C0B8(std::string& error);
PyObject* wrpPygn_bltp_iterable_8606C0B8_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_8606C0B8_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_8606C0B8_iternext(PyObject* self);

// 90ED2467: System.Drawing.Region[], returned only
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_90ED2467;
extern PyTypeObject wrpPygn_tyds_IterWrapper_90ED2467;
// Region is disposable in .NET, so its elements hold resources with lifetimes of their own, apart
// from that of the array they came in.
PyObject* wrpPygn_conv_clr_to_py_array_90ED2467(void* handle);
bool wrpPygn_is_not_valid_array_90ED2467(std::string& error);
bool wrpPygn_is_not_valid_iterable_90ED2467(std::string& error);
bool wrpPygn_is_not_valid_iter_90ED2467(std::string& error);
PyObject* wrpPygn_bltp_iterable_90ED2467_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_90ED2467_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_90ED2467_iternext(PyObject* self);

// B0C6ACAA: System.Drawing.Printing.PreviewPageInfo[], returned only
extern PyTypeObject wrpPygn_tyds_ArrayWrapper_B0C6ACAA;
extern PyTypeObject wrpPygn_tyds_IterWrapper_B0C6ACAA;
PyObject* wrpPygn_conv_clr_to_py_array_B0C6ACAA(void* handle);
bool wrpPygn_is_not_valid_array_B0C6ACAA(std::string& error);
bool wrpPygn_is_not_valid_iterable_B0C6ACAA(std::string& error);
bool wrpPygn_is_not_valid_iter_B0C6ACAA(std::string& error);
PyObject* wrpPygn_bltp_iterable_B0C6ACAA_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_B0C6ACAA_iter(PyObject* self);
PyObject* wrpPygn_bltp_iter_B0C6ACAA_iternext(PyObject* self);

// F25B175D: System.Single[][], taken only
int wrpPygn_conv_py_to_clr_array_F25B175D(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_F25B175D(PyObject* obj);
// The element is itself a Single[], so the output is a VariantArg, the same type the FCB07591
// conversion writes for a whole array. For [[1.0, 2.0], [3.0]] the outer list has two elements,
// and index 1 selects [3.0].
int32_t fn_clbk_pylist_F25B175D_get_item(PyObject* list, int32_t index, VariantArg* out) noexcept;
// Here the element slot refers to an inner row, which is a container with contents of its own and
// not a single number.
int32_t fn_clbk_pyseq_F25B175D_get_item(PyObject* sequence, int32_t index, PyObject** element, VariantArg* out) noexcept;

// A2718E40: System.Int16[], taken only
int wrpPygn_conv_py_to_clr_array_A2718E40(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_A2718E40(PyObject* obj);
// The output holds -32768 to 32767, so an ordinary Python integer such as 40000 has no
// representation here.
int32_t fn_clbk_pylist_A2718E40_get_item(PyObject* list, int32_t index, int16_t* out) noexcept;
int32_t fn_clbk_pyseq_A2718E40_get_item(PyObject* sequence, int32_t index, PyObject** element, int16_t* out) noexcept;

// E7C32114: System.Int64[], taken only
int wrpPygn_conv_py_to_clr_array_E7C32114(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_E7C32114(PyObject* obj);
// Even this widest integer output is bounded, with 2**63 being one past its largest value.
int32_t fn_clbk_pylist_E7C32114_get_item(PyObject* list, int32_t index, int64_t* out) noexcept;
int32_t fn_clbk_pyseq_E7C32114_get_item(PyObject* sequence, int32_t index, PyObject** element, int64_t* out) noexcept;

// 8D7E2A03: System.Drawing.Imaging.ColorMap[], taken only
int wrpPygn_conv_py_to_clr_array_8D7E2A03(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_8D7E2A03(PyObject* obj);
// ColorMap is a class, so its element crosses as a pointer, unlike the Color values under
// ADFCB9C9.
int32_t fn_clbk_pylist_8D7E2A03_get_item(PyObject* list, int32_t index, void** out) noexcept;
int32_t fn_clbk_pyseq_8D7E2A03_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept;

// AC7C9D35: System.Drawing.Printing.PaperSource[], taken only
int wrpPygn_conv_py_to_clr_array_AC7C9D35(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_AC7C9D35(PyObject* obj);
int32_t fn_clbk_pylist_AC7C9D35_get_item(PyObject* list, int32_t index, void** out) noexcept;
int32_t fn_clbk_pyseq_AC7C9D35_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept;

// 64F1E5C1: System.Drawing.Printing.PaperSize[], taken only
int wrpPygn_conv_py_to_clr_array_64F1E5C1(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_64F1E5C1(PyObject* obj);
// PaperSize, PaperSource and PrinterResolution callbacks have identical signatures. Only the tag
// tells them apart, so a swapped pair in a table would go unnoticed at compile time.
int32_t fn_clbk_pylist_64F1E5C1_get_item(PyObject* list, int32_t index, void** out) noexcept;
int32_t fn_clbk_pyseq_64F1E5C1_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept;

// 7758351C: System.Drawing.Printing.PrinterResolution[], taken only
int wrpPygn_conv_py_to_clr_array_7758351C(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_7758351C(PyObject* obj);
int32_t fn_clbk_pylist_7758351C_get_item(PyObject* list, int32_t index, void** out) noexcept;
int32_t fn_clbk_pyseq_7758351C_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept;

// CBE911FC: System.String[], taken only
int wrpPygn_conv_py_to_clr_array_CBE911FC(PyObject* obj, VariantArg* out);
// A Python str is itself a sequence of strings: "abc" indexes to "a", "b" and "c" just as a list
// of those three would. A sequence test alone therefore cannot tell one string from a list of
// strings.
bool wrpPygn_maybe_array_CBE911FC(PyObject* obj);
int32_t fn_clbk_pylist_CBE911FC_get_item(PyObject* list, int32_t index, PyStringArg* out) noexcept;
int32_t fn_clbk_pyseq_CBE911FC_get_item(PyObject* sequence, int32_t index, PyObject** element, PyStringArg* out) noexcept;

// C678D6A4: System.Drawing.CharacterRange[], taken only
int wrpPygn_conv_py_to_clr_array_C678D6A4(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_C678D6A4(PyObject* obj);
// CharacterRange is a value type, yet it goes through the general VariantArg and not a dedicated
// structure as Rectangle and Point do.
int32_t fn_clbk_pylist_C678D6A4_get_item(PyObject* list, int32_t index, VariantArg* out) noexcept;
int32_t fn_clbk_pyseq_C678D6A4_get_item(PyObject* sequence, int32_t index, PyObject** element, VariantArg* out) noexcept;

// D94E3781: System.Drawing.Rectangle[], taken only
int wrpPygn_conv_py_to_clr_array_D94E3781(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_D94E3781(PyObject* obj);
// Fills a caller-provided structure, so no pointer to a .NET object is involved in passing an
// element.
int32_t fn_clbk_pylist_D94E3781_get_item(PyObject* list, int32_t index, ShlRectangleObject* out) noexcept;
int32_t fn_clbk_pyseq_D94E3781_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlRectangleObject* out) noexcept;

// DC6A195F: System.Drawing.Point[], taken only
int wrpPygn_conv_py_to_clr_array_DC6A195F(PyObject* obj, VariantArg* out);
bool wrpPygn_maybe_array_DC6A195F(PyObject* obj);
int32_t fn_clbk_pylist_DC6A195F_get_item(PyObject* list, int32_t index, ShlPointObject* out) noexcept;
// As with the other sequence callbacks, the value and the element object come back through
// separate outputs, and the integer result is left free to report the outcome.
int32_t fn_clbk_pyseq_DC6A195F_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlPointObject* out) noexcept;
