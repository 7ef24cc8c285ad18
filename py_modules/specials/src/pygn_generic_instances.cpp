// The drawing module's generic instantiations: per tag its traits, the
// template instances that serve them under their exported names, then the
// generic namespace and the generic callback table in their orders. The
// table of element types is idl/generic/drawing_generics.vidl.
#include "pygn_generic_instances.h"

#include "pygn_generic_callbacks.h"
#include "pygn_generic_elements.h"
#include "pygn_generic_namespace.h"
#include "pygn_generic_wrappers.h"

// Converters and type objects of the element classes (generated with the
// drawing types).
extern PyTypeObject wrpPy_tyds_C6B2A7B1_EncoderParameter;
// ClassElement takes this function as its ToClr argument, so the signature has to stay
// int(PyObject*, void**) and 1 has to mean success: the element readers treat every other return
// as a failed item. The handle it writes is borrowed from the Python wrapper, so the receiver does
// not release it and may use it only while that wrapper is alive.
int wrpPy_conv_py_to_clr_C6B2A7B1_EncoderParameter(PyObject* obj, void** handle);
// ClassElement::make clears its slot before it calls this converter, so a later discard finds
// nothing to release. From the call on, the handle is in the hands of this function, on its
// failure paths too.
PyObject* wrpPy_conv_clr_to_py_C6B2A7B1_EncoderParameter(void* handle);
// The type object is declared at global scope with external linkage because its address is a
// template argument of the element kind below. fits_class tests items against it with
// PyObject_TypeCheck, so instances of Python subclasses pass as well as exact instances.
extern PyTypeObject wrpPy_tyds_BA38C377_FontFamily;
int wrpPy_conv_py_to_clr_BA38C377_FontFamily(PyObject* obj, void** handle);
PyObject* wrpPy_conv_clr_to_py_BA38C377_FontFamily(void* handle);
extern PyTypeObject wrpPy_tyds_6CF01A8A_ImageCodecInfo;
int wrpPy_conv_py_to_clr_6CF01A8A_ImageCodecInfo(PyObject* obj, void** handle);
PyObject* wrpPy_conv_clr_to_py_6CF01A8A_ImageCodecInfo(void* handle);
extern PyTypeObject wrpPy_tyds_F1FA2B91_PropertyItem;
int wrpPy_conv_py_to_clr_F1FA2B91_PropertyItem(PyObject* obj, void** handle);
PyObject* wrpPy_conv_clr_to_py_F1FA2B91_PropertyItem(void* handle);
extern PyTypeObject wrpPy_tyds_E74D7825_Region;
int wrpPy_conv_py_to_clr_E74D7825_Region(PyObject* obj, void** handle);
PyObject* wrpPy_conv_clr_to_py_E74D7825_Region(void* handle);
extern PyTypeObject wrpPy_tyds_874ABD2D_PreviewPageInfo;
int wrpPy_conv_py_to_clr_874ABD2D_PreviewPageInfo(PyObject* obj, void** handle);
PyObject* wrpPy_conv_clr_to_py_874ABD2D_PreviewPageInfo(void* handle);
extern PyTypeObject wrpPy_tyds_9AB10FD3_ColorMap;
// For this class and the ones declared after it only the Python to .NET direction is needed. Their
// arrays have the input shape, so no element of theirs is turned into a Python object here.
int wrpPy_conv_py_to_clr_9AB10FD3_ColorMap(PyObject* obj, void** handle);
extern PyTypeObject wrpPy_tyds_DBB49A2C_PaperSource;
int wrpPy_conv_py_to_clr_DBB49A2C_PaperSource(PyObject* obj, void** handle);
extern PyTypeObject wrpPy_tyds_438DD23F_PaperSize;
int wrpPy_conv_py_to_clr_438DD23F_PaperSize(PyObject* obj, void** handle);
extern PyTypeObject wrpPy_tyds_70E6879A_PrinterResolution;
int wrpPy_conv_py_to_clr_70E6879A_PrinterResolution(PyObject* obj, void** handle);
extern PyTypeObject wrpPy_tyds_E17EBA82_CharacterRange;
// Unlike the class converters above, this one fills a VariantArg and not a bare handle.
// converter_target deduces the record type from this parameter, so Item::check builds a VariantArg
// as its scratch target, and the two readers of tag C678D6A4 must declare the same type for their
// out parameter.
int wrpPy_conv_py_to_clr_E17EBA82_CharacterRange(PyObject* obj, VariantArg* record);

namespace {

// System.Single[]
struct pygn_tag_FCB07591 {
    using element = pygn::SingleElement;
    // The shape decides which exports a tag has below. A full tag such as this one has wrapper
    // types, an array converter, a prefilter and two element readers. A result tag stops after the
    // wrapper types and their functions, and an input tag has the converter, prefilter and readers
    // but no Python types. A change of shape therefore goes together with a change of the tag's
    // section, the type table and the callback table.
    static constexpr pygn::Shape shape = pygn::Shape::full;
    // The suffix after the last underscore repeats the tag. The compiler sees only a string here,
    // so a wrong suffix would still build; keep the three shim names and the tag in step by hand.
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_FCB07591";
    // The enumerable has a shim name but no Python type beside it, because only the array and the
    // iterator are exposed as wrapper types. That is why the iterable functions further down take
    // the tag itself and not a type template.
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_FCB07591";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_FCB07591";
    // This is only the address of a global defined later in this file, so it is a valid constant
    // before the type object has been filled in. The object must stay a named global and must not
    // be moved or copied, since the tag and the namespace table both refer to it by address.
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_FCB07591;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_FCB07591;
};
using PyHost_gn_Array_FCB07591 = pygn::ArrayHost<pygn_tag_FCB07591>;
using PyHost_gn_Iterable_FCB07591 = pygn::IterableHost<pygn_tag_FCB07591>;
using PyHost_gn_Iter_FCB07591 = pygn::IterHost<pygn_tag_FCB07591>;

// System.Int32[]
struct pygn_tag_A4A29720 {
    using element = pygn::Int32Element;
    // Int32 items are tested with fits_integer, whose range for this width also includes the
    // unsigned upper half. By that rule 4294967295 fits an Int32 item, while 4294967296 does not,
    // and True is refused although Python counts bool as an int.
    static constexpr pygn::Shape shape = pygn::Shape::full;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_A4A29720";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_A4A29720";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_A4A29720";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_A4A29720;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_A4A29720;
};
using PyHost_gn_Array_A4A29720 = pygn::ArrayHost<pygn_tag_A4A29720>;
using PyHost_gn_Iterable_A4A29720 = pygn::IterableHost<pygn_tag_A4A29720>;
using PyHost_gn_Iter_A4A29720 = pygn::IterHost<pygn_tag_A4A29720>;

// System.Drawing.Color[]
struct pygn_tag_ADFCB9C9 {
    using element = pygn::InlineElement<ShlColorObject, fn_conv_py_color_to_clr_color_v1, fn_conv_clr_color_to_py_color, &wrpPye_tyds_FFFFFFFF_Color>;
    // Color elements cross as a record passed by address, not as a handle, so there is nothing for
    // discard to release. fits_value compares the type for identity: an instance of a Python
    // subclass of the colour type does not fit, and neither does None.
    static constexpr pygn::Shape shape = pygn::Shape::full;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_ADFCB9C9";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_ADFCB9C9";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_ADFCB9C9";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_ADFCB9C9;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_ADFCB9C9;
};
using PyHost_gn_Array_ADFCB9C9 = pygn::ArrayHost<pygn_tag_ADFCB9C9>;
using PyHost_gn_Iterable_ADFCB9C9 = pygn::IterableHost<pygn_tag_ADFCB9C9>;
using PyHost_gn_Iter_ADFCB9C9 = pygn::IterHost<pygn_tag_ADFCB9C9>;

// System.Drawing.PointF[]
struct pygn_tag_2A1D6ECF {
    using element = pygn::InlineElement<ShlPointFObject, fn_conv_py_point_f_to_clr_point_f_v1, fn_conv_clr_point_f_to_py_point_f, &wrpPye_tyds_FFFFFFFF_PointF>;
    // The back-converter takes the PointF record by const reference, so RecordElement::make
    // compiles its branch that passes the value and not its address. Both kinds of signature are
    // accepted there, but exactly one branch is built per element kind.
    static constexpr pygn::Shape shape = pygn::Shape::full;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_2A1D6ECF";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_2A1D6ECF";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_2A1D6ECF";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_2A1D6ECF;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_2A1D6ECF;
};
using PyHost_gn_Array_2A1D6ECF = pygn::ArrayHost<pygn_tag_2A1D6ECF>;
using PyHost_gn_Iterable_2A1D6ECF = pygn::IterableHost<pygn_tag_2A1D6ECF>;
using PyHost_gn_Iter_2A1D6ECF = pygn::IterHost<pygn_tag_2A1D6ECF>;

// System.Drawing.RectangleF[]
struct pygn_tag_37056592 {
    using element = pygn::InlineElement<ShlRectangleFObject, fn_conv_py_rectangle_f_to_clr_rectangle_f_v1, fn_conv_clr_rectangle_f_to_py_rectangle_f, &wrpPye_tyds_FFFFFFFF_RectangleF>;
    // When one element is read, the RectangleF record starts zeroed, .NET fills it by address, and
    // the pending error is checked before the record is converted. Without that order a failed
    // call would come back as an ordinary looking rectangle of zeros.
    static constexpr pygn::Shape shape = pygn::Shape::full;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_37056592";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_37056592";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_37056592";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_37056592;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_37056592;
};
using PyHost_gn_Array_37056592 = pygn::ArrayHost<pygn_tag_37056592>;
using PyHost_gn_Iterable_37056592 = pygn::IterableHost<pygn_tag_37056592>;
using PyHost_gn_Iter_37056592 = pygn::IterHost<pygn_tag_37056592>;

// System.Drawing.Imaging.EncoderParameter[]
struct pygn_tag_91E140D8 {
    using element = pygn::ClassElement<wrpPy_conv_py_to_clr_C6B2A7B1_EncoderParameter, wrpPy_conv_clr_to_py_C6B2A7B1_EncoderParameter, &wrpPy_tyds_C6B2A7B1_EncoderParameter>;
    // EncoderParameter is the one class element with the full shape. Its handles therefore travel
    // both ways under different rules: towards .NET they are borrowed from the item's wrapper,
    // while those coming back are new handles that a wrapper has to take over or discard has to
    // release.
    static constexpr pygn::Shape shape = pygn::Shape::full;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_91E140D8";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_91E140D8";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_91E140D8";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_91E140D8;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_91E140D8;
};
using PyHost_gn_Array_91E140D8 = pygn::ArrayHost<pygn_tag_91E140D8>;
using PyHost_gn_Iterable_91E140D8 = pygn::IterableHost<pygn_tag_91E140D8>;
using PyHost_gn_Iter_91E140D8 = pygn::IterHost<pygn_tag_91E140D8>;

// System.Byte[][]
struct pygn_tag_8A028265 {
    using element = pygn::BytesElement;
    // Byte arrays use two routes towards .NET. A single element passed to a delegate goes through
    // BytesElement and its builder, which keeps the buffer for the length of the call. Items read
    // out of a list or sequence go through read_bytes_item, which fills a view and an info record
    // supplied by .NET. A change in how bytes are accepted has to be considered for both.
    static constexpr pygn::Shape shape = pygn::Shape::full;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_8A028265";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_8A028265";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_8A028265";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_8A028265;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_8A028265;
};
using PyHost_gn_Array_8A028265 = pygn::ArrayHost<pygn_tag_8A028265>;
using PyHost_gn_Iterable_8A028265 = pygn::IterableHost<pygn_tag_8A028265>;
using PyHost_gn_Iter_8A028265 = pygn::IterHost<pygn_tag_8A028265>;

// System.Drawing.FontFamily[]
struct pygn_tag_3D48B6B2 {
    using element = pygn::ClassElement<wrpPy_conv_py_to_clr_BA38C377_FontFamily, wrpPy_conv_clr_to_py_BA38C377_FontFamily, &wrpPy_tyds_BA38C377_FontFamily>;
    // FontFamily arrays only come back from .NET. The element kind still names a converter in each
    // direction because ClassElement requires both as template arguments, but there is no array
    // converter and no reader for this tag below.
    static constexpr pygn::Shape shape = pygn::Shape::result;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_3D48B6B2";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_3D48B6B2";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_3D48B6B2";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_3D48B6B2;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_3D48B6B2;
};
using PyHost_gn_Array_3D48B6B2 = pygn::ArrayHost<pygn_tag_3D48B6B2>;
using PyHost_gn_Iterable_3D48B6B2 = pygn::IterableHost<pygn_tag_3D48B6B2>;
using PyHost_gn_Iter_3D48B6B2 = pygn::IterHost<pygn_tag_3D48B6B2>;

// System.Drawing.Imaging.ImageCodecInfo[]
struct pygn_tag_0B12C88A {
    using element = pygn::ClassElement<wrpPy_conv_py_to_clr_6CF01A8A_ImageCodecInfo, wrpPy_conv_clr_to_py_6CF01A8A_ImageCodecInfo, &wrpPy_tyds_6CF01A8A_ImageCodecInfo>;
    // If .NET reports an error while one ImageCodecInfo is read, ClassElement::read releases
    // whatever handle came back and returns null with that error still pending. The wrapper is
    // built only after this check, so the Python code does not see a half-valid element.
    static constexpr pygn::Shape shape = pygn::Shape::result;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_0B12C88A";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_0B12C88A";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_0B12C88A";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_0B12C88A;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_0B12C88A;
};
using PyHost_gn_Array_0B12C88A = pygn::ArrayHost<pygn_tag_0B12C88A>;
using PyHost_gn_Iterable_0B12C88A = pygn::IterableHost<pygn_tag_0B12C88A>;
using PyHost_gn_Iter_0B12C88A = pygn::IterHost<pygn_tag_0B12C88A>;

// System.Guid[]
struct pygn_tag_59F49626 {
    using element = pygn::GuidElement;
    // The result shape agrees with the element kind: GuidElement uses fits_nothing, which answers
    // 0 for every object without setting an error. Giving this tag an input converter would also
    // require a real item test, or every non-empty list would be refused by its items.
    static constexpr pygn::Shape shape = pygn::Shape::result;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_59F49626";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_59F49626";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_59F49626";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_59F49626;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_59F49626;
};
using PyHost_gn_Array_59F49626 = pygn::ArrayHost<pygn_tag_59F49626>;
using PyHost_gn_Iterable_59F49626 = pygn::IterableHost<pygn_tag_59F49626>;
using PyHost_gn_Iter_59F49626 = pygn::IterHost<pygn_tag_59F49626>;

// System.Drawing.Imaging.PropertyItem[]
struct pygn_tag_8606C0B8 {
    using element = pygn::ClassElement<wrpPy_conv_py_to_clr_F1FA2B91_PropertyItem, wrpPy_conv_clr_to_py_F1FA2B91_PropertyItem, &wrpPy_tyds_F1FA2B91_PropertyItem>;
    // PropertyItem elements are held by handle. An element .NET has written but that does not
    // become a Python object must go through ClassElement::discard, which releases the handle and
    // nulls the slot, so that a second discard has no handle left to release twice.
    static constexpr pygn::Shape shape = pygn::Shape::result;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_8606C0B8";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_8606C0B8";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_8606C0B8";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_8606C0B8;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_8606C0B8;
};
using PyHost_gn_Array_8606C0B8 = pygn::ArrayHost<pygn_tag_8606C0B8>;
using PyHost_gn_Iterable_8606C0B8 = pygn::IterableHost<pygn_tag_8606C0B8>;
using PyHost_gn_Iter_8606C0B8 = pygn::IterHost<pygn_tag_8606C0B8>;

// System.Drawing.Region[]
struct pygn_tag_90ED2467 {
    using element = pygn::ClassElement<wrpPy_conv_py_to_clr_E74D7825_Region, wrpPy_conv_clr_to_py_E74D7825_Region, &wrpPy_tyds_E74D7825_Region>;
    // A Region element that reaches Python owns its .NET handle through its own wrapper and does
    // not borrow from the array wrapper. The element can therefore outlive the array it was read
    // from.
    static constexpr pygn::Shape shape = pygn::Shape::result;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_90ED2467";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_90ED2467";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_90ED2467";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_90ED2467;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_90ED2467;
};
using PyHost_gn_Array_90ED2467 = pygn::ArrayHost<pygn_tag_90ED2467>;
using PyHost_gn_Iterable_90ED2467 = pygn::IterableHost<pygn_tag_90ED2467>;
using PyHost_gn_Iter_90ED2467 = pygn::IterHost<pygn_tag_90ED2467>;

// System.Drawing.Printing.PreviewPageInfo[]
struct pygn_tag_B0C6ACAA {
    using element = pygn::ClassElement<wrpPy_conv_py_to_clr_874ABD2D_PreviewPageInfo, wrpPy_conv_clr_to_py_874ABD2D_PreviewPageInfo, &wrpPy_tyds_874ABD2D_PreviewPageInfo>;
    // PreviewPageInfo is the last of the six result tags. Together with the seven full tags they
    // account for the thirteen rows of kGenericTypes; the input tags that follow have no row
    // there.
    static constexpr pygn::Shape shape = pygn::Shape::result;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_B0C6ACAA";
    static constexpr const char* iterable_shim = "Velmora.Tessfold.Generic.SiApiEnumerable_B0C6ACAA";
    static constexpr const char* iter_shim = "Velmora.Tessfold.Generic.SiApiEnumerator_B0C6ACAA";
    static constexpr PyTypeObject* array_type = &wrpPygn_tyds_ArrayWrapper_B0C6ACAA;
    static constexpr PyTypeObject* iter_type = &wrpPygn_tyds_IterWrapper_B0C6ACAA;
};
using PyHost_gn_Array_B0C6ACAA = pygn::ArrayHost<pygn_tag_B0C6ACAA>;
using PyHost_gn_Iterable_B0C6ACAA = pygn::IterableHost<pygn_tag_B0C6ACAA>;
using PyHost_gn_Iter_B0C6ACAA = pygn::IterHost<pygn_tag_B0C6ACAA>;

// System.Single[][]
struct pygn_tag_F25B175D {
    using element = pygn::ArrayItem<pygn_tag_FCB07591>;
    // The element kind of this jagged array is built on the Single[] tag, so pygn_tag_FCB07591 has
    // to be defined earlier in the file. Input tags name neither enumerable nor iterator shims and
    // no wrapper types, because no Python object is created for such an array.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_F25B175D";
};
using PyHost_gn_Array_F25B175D = pygn::ArrayHost<pygn_tag_F25B175D>;

// System.Int16[]
struct pygn_tag_A2718E40 {
    using element = pygn::IntegerItem<int16_t, fn_conv_py_long_to_clr_int16>;
    // The item test is tied to the 16-bit range: 32767 fits and 32768 does not, as the extra upper
    // half is granted to Int32 alone. An integral float such as 3.0 fits and 3.5 does not. The
    // width in fits_integer and the width of the converter must match; the IntegerItem template
    // enforces this, since both use the same T.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_A2718E40";
};
using PyHost_gn_Array_A2718E40 = pygn::ArrayHost<pygn_tag_A2718E40>;

// System.Int64[]
struct pygn_tag_E7C32114 {
    using element = pygn::IntegerItem<int64_t, fn_conv_py_long_to_clr_int64>;
    // For the 64-bit width the largest int that fits is 9223372036854775807, and one more is
    // refused. The converter writes an int64_t, so the readers of this tag must hand out an
    // int64_t pointer too.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_E7C32114";
};
using PyHost_gn_Array_E7C32114 = pygn::ArrayHost<pygn_tag_E7C32114>;

// System.Drawing.Imaging.ColorMap[]
struct pygn_tag_8D7E2A03 {
    using element = pygn::ClassItem<&wrpPy_tyds_9AB10FD3_ColorMap, wrpPy_conv_py_to_clr_9AB10FD3_ColorMap>;
    // ClassItem lets None through as well as ColorMap instances and host-marked wrappers. Passing
    // the test only means that an item may be tried: whether .NET accepts a host-marked wrapper of
    // some other class comes out when the converter runs on it.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_8D7E2A03";
};
using PyHost_gn_Array_8D7E2A03 = pygn::ArrayHost<pygn_tag_8D7E2A03>;

// System.Drawing.Printing.PaperSource[]
struct pygn_tag_AC7C9D35 {
    using element = pygn::ClassItem<&wrpPy_tyds_DBB49A2C_PaperSource, wrpPy_conv_py_to_clr_DBB49A2C_PaperSource>;
    // The type object and the converter are two separate template arguments, and the compiler
    // cannot tell whether they belong to the same class, as the class converters here share one
    // signature. The hexadecimal part of both names has to agree, here DBB49A2C.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_AC7C9D35";
};
using PyHost_gn_Array_AC7C9D35 = pygn::ArrayHost<pygn_tag_AC7C9D35>;

// System.Drawing.Printing.PaperSize[]
struct pygn_tag_64F1E5C1 {
    using element = pygn::ClassItem<&wrpPy_tyds_438DD23F_PaperSize, wrpPy_conv_py_to_clr_438DD23F_PaperSize>;
    // Item::check is what gives a misfitting item its error message: it runs the PaperSize
    // converter into a local handle and drops the result. Nothing has to be released afterwards,
    // because the handle is borrowed from the item.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_64F1E5C1";
};
using PyHost_gn_Array_64F1E5C1 = pygn::ArrayHost<pygn_tag_64F1E5C1>;

// System.Drawing.Printing.PrinterResolution[]
struct pygn_tag_7758351C {
    using element = pygn::ClassItem<&wrpPy_tyds_70E6879A_PrinterResolution, wrpPy_conv_py_to_clr_70E6879A_PrinterResolution>;
    // The element tag 70E6879A names the class and the array tag 7758351C names the array of it.
    // They are different identifiers, and mixing them up in a new entry would point the array at
    // another type.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_7758351C";
};
using PyHost_gn_Array_7758351C = pygn::ArrayHost<pygn_tag_7758351C>;

// System.String[]
struct pygn_tag_CBE911FC {
    using element = pygn::StringItem;
    // An item has to be a str or None; bytes are not taken for text. The converted PyStringArg
    // points at the characters inside the str object, so no copy is made and the str has to stay
    // alive while .NET reads it.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_CBE911FC";
};
using PyHost_gn_Array_CBE911FC = pygn::ArrayHost<pygn_tag_CBE911FC>;

// System.Drawing.CharacterRange[]
struct pygn_tag_C678D6A4 {
    using element = pygn::StructItem<&wrpPy_tyds_E17EBA82_CharacterRange, wrpPy_conv_py_to_clr_E17EBA82_CharacterRange>;
    // CharacterRange is a struct that is held by handle, so StructItem is used in place of
    // ClassItem. The difference shows for two inputs: None has no branch of its own in
    // fits_struct, and a Python subclass instance is not accepted by its type alone, since the
    // type is compared for identity.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_C678D6A4";
};
using PyHost_gn_Array_C678D6A4 = pygn::ArrayHost<pygn_tag_C678D6A4>;

// System.Drawing.Rectangle[]
struct pygn_tag_D94E3781 {
    using element = pygn::ValueItem<&wrpPye_tyds_FFFFFFFF_Rectangle, fn_conv_py_rectangle_to_clr_rectangle_v1>;
    // Rectangle with integer coordinates appears only as input here, whereas RectangleF has the
    // full shape. The two use different type objects and records, and because the test is for the
    // exact type a RectangleF in the list does not fit.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_D94E3781";
};
using PyHost_gn_Array_D94E3781 = pygn::ArrayHost<pygn_tag_D94E3781>;

// System.Drawing.Point[]
struct pygn_tag_DC6A195F {
    using element = pygn::ValueItem<&wrpPye_tyds_FFFFFFFF_Point, fn_conv_py_point_to_clr_point_v1>;
    // Point follows the same pattern as Rectangle: exact type, and a record filled by the copying
    // converter. This is the last input tag; the eleven input tags and the seven full ones make up
    // the eighteen element types that have readers.
    static constexpr pygn::Shape shape = pygn::Shape::input;
    static constexpr const char* array_shim = "Velmora.Tessfold.Generic.SiApiArray_DC6A195F";
};
using PyHost_gn_Array_DC6A195F = pygn::ArrayHost<pygn_tag_DC6A195F>;

}  // namespace

// ---------------------------------------------------------------- FCB07591 System.Single[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_FCB07591 =
    pygn::ArrayType<pygn_tag_FCB07591>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_FCB07591");
// The last part of this qualified name equals the attribute name given in kGenericTypes, and the
// part before it equals the module name in the module definition. Python derives the type's
// __name__ and __module__ from this string, so all three places have to change together.
PyTypeObject wrpPygn_tyds_IterWrapper_FCB07591 =
    pygn::IterType<pygn_tag_FCB07591>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_FCB07591");
// Makes the Python object for an array .NET returned by pairing the handle with this tag's type
// object. The type has to be readied before an instance of it can be created, so the generic
// namespace must be built before the first array is converted.
PyObject* wrpPygn_conv_clr_to_py_array_FCB07591(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_FCB07591);
}
// Array, enumerable and iterator each have a check of their own because each is bound to a
// separate .NET shim; one of them passing says nothing about the other two. The error text and the
// result are handed through unchanged.
bool wrpPygn_is_not_valid_array_FCB07591(std::string& error) { return pygn::ArrayType<pygn_tag_FCB07591>::is_not_valid(error); }
// Asks the host directly, while the array and iterator checks go through ArrayType and IterType.
// There is no Python type for the enumerable, so no type template exists to forward the question.
bool wrpPygn_is_not_valid_iterable_FCB07591(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_FCB07591>(error);
}
bool wrpPygn_is_not_valid_iter_FCB07591(std::string& error) { return pygn::IterType<pygn_tag_FCB07591>::is_not_valid(error); }
// The signature is that of a tp_iter slot. It is keyed by the tag and exported as a plain
// function, since the enumerable has no wrapper type in this namespace that could carry the slot
// itself.
PyObject* wrpPygn_bltp_iterable_FCB07591_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_FCB07591>(self); }
// Python expects an iterator to support iter() as well as next(), so that it can be used directly
// in a for loop. This is the tp_iter half for the iterator wrapper.
PyObject* wrpPygn_bltp_iter_FCB07591_iter(PyObject* self) { return pygn::IterType<pygn_tag_FCB07591>::iter(self); }
// By the rule for tp_iternext, a null result without a pending error ends the loop, while a null
// result with an error raises it. Both outcomes are passed on as they are, so nothing may clear or
// set an error around this call.
PyObject* wrpPygn_bltp_iter_FCB07591_iternext(PyObject* self) { return pygn::IterType<pygn_tag_FCB07591>::iternext(self); }

// Has the form of an "O&" converter, and it also serves as the element converter of the jagged
// Single[][] readers below. Those accept exactly 1 as success, so returning some other non-zero
// value for success would make every inner array fail.
int wrpPygn_conv_py_to_clr_array_FCB07591(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_FCB07591>(obj, out);
}
// Takes no out record, so a positive answer leaves nothing converted and nothing to release. The
// caller still has to run the array converter, and has to be ready for that to fail.
bool wrpPygn_maybe_array_FCB07591(PyObject* obj) { return pygn::array_prefilter<pygn_tag_FCB07591>(obj); }
// The explicit <float> picks one function out of the converter template, which a template argument
// needs. For the list [1.5, "a"], index 0 writes 1.5 and returns 0, index 1 returns -1 with the
// converter's error pending, and index 2 returns -2 because the list lookup raised IndexError.
// Being noexcept matters since the caller is .NET: a C++ exception must not cross that boundary,
// and convert_item turns it into a Python error first.
int32_t fn_clbk_pylist_FCB07591_get_item(PyObject* list, int32_t index, float* out) noexcept {
    return pygn::list_item<fn_conv_py_float_to_clr_float<float>>(list, index, out);
}
// On success *element receives a reference that .NET must release, even though the float has been
// copied out and no longer depends on the item. On failure the item is released here and *element
// is left untouched, so .NET may look at it only after a return of 0.
int32_t fn_clbk_pyseq_FCB07591_get_item(PyObject* sequence, int32_t index, PyObject** element, float* out) noexcept {
    return pygn::sequence_item<fn_conv_py_float_to_clr_float<float>>(sequence, index, element, out);
}

// ---------------------------------------------------------------- A4A29720 System.Int32[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_A4A29720 =
    pygn::ArrayType<pygn_tag_A4A29720>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_A4A29720");
// Array and iterator types are built from the same tag, which is what keeps the element kind of
// both the same. Passing another tag here would compile, yet the iterator would then convert its
// elements as a different type.
PyTypeObject wrpPygn_tyds_IterWrapper_A4A29720 =
    pygn::IterType<pygn_tag_A4A29720>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_A4A29720");
// The type object named here has to carry the same tag as the function. The handle is untyped, so
// an Int32[] handle paired with another array type would only show up later, when elements are
// read through the wrong shim.
PyObject* wrpPygn_conv_clr_to_py_array_A4A29720(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_A4A29720);
}
bool wrpPygn_is_not_valid_array_A4A29720(std::string& error) { return pygn::ArrayType<pygn_tag_A4A29720>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_A4A29720(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_A4A29720>(error);
}
bool wrpPygn_is_not_valid_iter_A4A29720(std::string& error) { return pygn::IterType<pygn_tag_A4A29720>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_A4A29720_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_A4A29720>(self); }
PyObject* wrpPygn_bltp_iter_A4A29720_iter(PyObject* self) { return pygn::IterType<pygn_tag_A4A29720>::iter(self); }
PyObject* wrpPygn_bltp_iter_A4A29720_iternext(PyObject* self) { return pygn::IterType<pygn_tag_A4A29720>::iternext(self); }

// Produces a VariantArg that describes the argument and not a copied array. For a list or sequence
// the integers are fetched afterwards, one per call, through the two readers below, so the Python
// object has to stay alive and unchanged until the .NET call returns.
int wrpPygn_conv_py_to_clr_array_A4A29720(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_A4A29720>(obj, out);
}
bool wrpPygn_maybe_array_A4A29720(PyObject* obj) { return pygn::array_prefilter<pygn_tag_A4A29720>(obj); }
// The list itself is indexed with no negative positions: for [7, 8], index 1 gives 8 and index -1
// gives -2 with IndexError pending. If the list shrinks while .NET is reading, the next index past
// its end is reported the same way and does not read stale memory.
int32_t fn_clbk_pylist_A4A29720_get_item(PyObject* list, int32_t index, int32_t* out) noexcept {
    return pygn::list_item<fn_conv_py_long_to_clr_int32>(list, index, out);
}
// Uses PySequence_GetItem, so a user-defined __getitem__ runs here and may raise anything. An
// IndexError from it becomes -2 and every other exception becomes -1, in both cases with the
// original error left pending.
int32_t fn_clbk_pyseq_A4A29720_get_item(PyObject* sequence, int32_t index, PyObject** element, int32_t* out) noexcept {
    return pygn::sequence_item<fn_conv_py_long_to_clr_int32>(sequence, index, element, out);
}

// ---------------------------------------------------------------- ADFCB9C9 System.Drawing.Color[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_ADFCB9C9 =
    pygn::ArrayType<pygn_tag_ADFCB9C9>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_ADFCB9C9");
// Declared in the header and defined once here, because other code refers to the type by its
// address. It remains incomplete until build_generic_namespace has handled its row of
// kGenericTypes.
PyTypeObject wrpPygn_tyds_IterWrapper_ADFCB9C9 =
    pygn::IterType<pygn_tag_ADFCB9C9>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_ADFCB9C9");
PyObject* wrpPygn_conv_clr_to_py_array_ADFCB9C9(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_ADFCB9C9);
}
bool wrpPygn_is_not_valid_array_ADFCB9C9(std::string& error) { return pygn::ArrayType<pygn_tag_ADFCB9C9>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_ADFCB9C9(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_ADFCB9C9>(error);
}
bool wrpPygn_is_not_valid_iter_ADFCB9C9(std::string& error) { return pygn::IterType<pygn_tag_ADFCB9C9>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_ADFCB9C9_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_ADFCB9C9>(self); }
PyObject* wrpPygn_bltp_iter_ADFCB9C9_iter(PyObject* self) { return pygn::IterType<pygn_tag_ADFCB9C9>::iter(self); }
PyObject* wrpPygn_bltp_iter_ADFCB9C9_iternext(PyObject* self) { return pygn::IterType<pygn_tag_ADFCB9C9>::iternext(self); }

// Items are judged by the exact colour type, so a list that mixes a Color with None or with a
// tuple contains items that do not fit. An empty list has no item that could be refused.
int wrpPygn_conv_py_to_clr_array_ADFCB9C9(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_ADFCB9C9>(obj, out);
}
bool wrpPygn_maybe_array_ADFCB9C9(PyObject* obj) { return pygn::array_prefilter<pygn_tag_ADFCB9C9>(obj); }
// The converter copies the colour into the record .NET passed in. After a return of 0 the record
// is complete by itself and holds no pointer into the list, unlike the string and byte readers,
// whose records refer to Python memory.
int32_t fn_clbk_pylist_ADFCB9C9_get_item(PyObject* list, int32_t index, ShlColorObject* out) noexcept {
    return pygn::list_item<fn_conv_py_color_to_clr_color_v1>(list, index, out);
}
// Although the record is a copy, the item's reference is still given to .NET as for every other
// sequence reader. This uniform rule lets .NET release the element the same way for all types;
// dropping it here would lead to one release too many.
int32_t fn_clbk_pyseq_ADFCB9C9_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlColorObject* out) noexcept {
    return pygn::sequence_item<fn_conv_py_color_to_clr_color_v1>(sequence, index, element, out);
}

// ---------------------------------------------------------------- 2A1D6ECF System.Drawing.PointF[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_2A1D6ECF =
    pygn::ArrayType<pygn_tag_2A1D6ECF>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_2A1D6ECF");
PyTypeObject wrpPygn_tyds_IterWrapper_2A1D6ECF =
    pygn::IterType<pygn_tag_2A1D6ECF>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_2A1D6ECF");
PyObject* wrpPygn_conv_clr_to_py_array_2A1D6ECF(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_2A1D6ECF);
}
bool wrpPygn_is_not_valid_array_2A1D6ECF(std::string& error) { return pygn::ArrayType<pygn_tag_2A1D6ECF>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_2A1D6ECF(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_2A1D6ECF>(error);
}
bool wrpPygn_is_not_valid_iter_2A1D6ECF(std::string& error) { return pygn::IterType<pygn_tag_2A1D6ECF>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_2A1D6ECF_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_2A1D6ECF>(self); }
PyObject* wrpPygn_bltp_iter_2A1D6ECF_iter(PyObject* self) { return pygn::IterType<pygn_tag_2A1D6ECF>::iter(self); }
PyObject* wrpPygn_bltp_iter_2A1D6ECF_iternext(PyObject* self) { return pygn::IterType<pygn_tag_2A1D6ECF>::iternext(self); }

// The same conversion serves every exported method that takes a PointF array, so its acceptance
// rules are decided by the tag's element kind and not at the call site. To change what a PointF
// list may contain, change the element, and keep the readers' converter in line with it.
int wrpPygn_conv_py_to_clr_array_2A1D6ECF(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_2A1D6ECF>(obj, out);
}
bool wrpPygn_maybe_array_2A1D6ECF(PyObject* obj) { return pygn::array_prefilter<pygn_tag_2A1D6ECF>(obj); }
// The converter named here has to be the one used in the tag's InlineElement. The element kind
// decides whether an item fits, while this reader does the actual conversion; with two different
// converters a list could pass the first and fail in the middle of the .NET call.
int32_t fn_clbk_pylist_2A1D6ECF_get_item(PyObject* list, int32_t index, ShlPointFObject* out) noexcept {
    return pygn::list_item<fn_conv_py_point_f_to_clr_point_f_v1>(list, index, out);
}
int32_t fn_clbk_pyseq_2A1D6ECF_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlPointFObject* out) noexcept {
    return pygn::sequence_item<fn_conv_py_point_f_to_clr_point_f_v1>(sequence, index, element, out);
}

// ---------------------------------------------------------------- 37056592 System.Drawing.RectangleF[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_37056592 =
    pygn::ArrayType<pygn_tag_37056592>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_37056592");
PyTypeObject wrpPygn_tyds_IterWrapper_37056592 =
    pygn::IterType<pygn_tag_37056592>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_37056592");
PyObject* wrpPygn_conv_clr_to_py_array_37056592(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_37056592);
}
bool wrpPygn_is_not_valid_array_37056592(std::string& error) { return pygn::ArrayType<pygn_tag_37056592>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_37056592(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_37056592>(error);
}
bool wrpPygn_is_not_valid_iter_37056592(std::string& error) { return pygn::IterType<pygn_tag_37056592>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_37056592_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_37056592>(self); }
PyObject* wrpPygn_bltp_iter_37056592_iter(PyObject* self) { return pygn::IterType<pygn_tag_37056592>::iter(self); }
PyObject* wrpPygn_bltp_iter_37056592_iternext(PyObject* self) { return pygn::IterType<pygn_tag_37056592>::iternext(self); }

// Wrapper objects, lists and other sequences all enter through this one function, and the
// VariantArg tells .NET which of them it got. Only kinds 2 and 3 lead back to the readers below.
int wrpPygn_conv_py_to_clr_array_37056592(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_37056592>(obj, out);
}
bool wrpPygn_maybe_array_37056592(PyObject* obj) { return pygn::array_prefilter<pygn_tag_37056592>(obj); }
// The out pointer is forwarded unchanged to the converter, so its type must be exactly the record
// type that converter expects. A mismatch is caught here at compile time, which is the last such
// check before the callback table erases all signatures.
int32_t fn_clbk_pylist_37056592_get_item(PyObject* list, int32_t index, ShlRectangleFObject* out) noexcept {
    return pygn::list_item<fn_conv_py_rectangle_f_to_clr_rectangle_f_v1>(list, index, out);
}
int32_t fn_clbk_pyseq_37056592_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlRectangleFObject* out) noexcept {
    return pygn::sequence_item<fn_conv_py_rectangle_f_to_clr_rectangle_f_v1>(sequence, index, element, out);
}

// ---------------------------------------------------------------- 91E140D8 System.Drawing.Imaging.EncoderParameter[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_91E140D8 =
    pygn::ArrayType<pygn_tag_91E140D8>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_91E140D8");
PyTypeObject wrpPygn_tyds_IterWrapper_91E140D8 =
    pygn::IterType<pygn_tag_91E140D8>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_91E140D8");
// EncoderParameter arrays get a wrapper of their own even when .NET returned them empty; the
// elements are not touched here. Each element becomes a Python object only when it is indexed or
// iterated.
PyObject* wrpPygn_conv_clr_to_py_array_91E140D8(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_91E140D8);
}
bool wrpPygn_is_not_valid_array_91E140D8(std::string& error) { return pygn::ArrayType<pygn_tag_91E140D8>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_91E140D8(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_91E140D8>(error);
}
bool wrpPygn_is_not_valid_iter_91E140D8(std::string& error) { return pygn::IterType<pygn_tag_91E140D8>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_91E140D8_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_91E140D8>(self); }
PyObject* wrpPygn_bltp_iter_91E140D8_iter(PyObject* self) { return pygn::IterType<pygn_tag_91E140D8>::iter(self); }
PyObject* wrpPygn_bltp_iter_91E140D8_iternext(PyObject* self) { return pygn::IterType<pygn_tag_91E140D8>::iternext(self); }

int wrpPygn_conv_py_to_clr_array_91E140D8(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_91E140D8>(obj, out);
}
bool wrpPygn_maybe_array_91E140D8(PyObject* obj) { return pygn::array_prefilter<pygn_tag_91E140D8>(obj); }
// The handle written to *out is borrowed twice over: from the wrapper, which in turn is kept alive
// only by the list. .NET must not release it, and must be done with it before the list could drop
// the item.
int32_t fn_clbk_pylist_91E140D8_get_item(PyObject* list, int32_t index, void** out) noexcept {
    return pygn::list_item<wrpPy_conv_py_to_clr_C6B2A7B1_EncoderParameter>(list, index, out);
}
// Here the reference in *element does real work. A sequence may build its wrapper on the fly in
// __getitem__, with no other reference to it. Releasing it inside this function would let the
// wrapper go and with it the handle just written, so .NET keeps the reference until it has used
// the handle.
int32_t fn_clbk_pyseq_91E140D8_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept {
    return pygn::sequence_item<wrpPy_conv_py_to_clr_C6B2A7B1_EncoderParameter>(sequence, index, element, out);
}

// ---------------------------------------------------------------- 8A028265 System.Byte[][]

PyTypeObject wrpPygn_tyds_ArrayWrapper_8A028265 =
    pygn::ArrayType<pygn_tag_8A028265>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_8A028265");
// Iterating a byte[][] yields finished Python objects made on the .NET side. ReadyObjects takes
// their reference over unchanged and turns a null element into None, but only if no error is
// pending; otherwise null is passed on as the failure.
PyTypeObject wrpPygn_tyds_IterWrapper_8A028265 =
    pygn::IterType<pygn_tag_8A028265>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_8A028265");
PyObject* wrpPygn_conv_clr_to_py_array_8A028265(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_8A028265);
}
bool wrpPygn_is_not_valid_array_8A028265(std::string& error) { return pygn::ArrayType<pygn_tag_8A028265>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_8A028265(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_8A028265>(error);
}
bool wrpPygn_is_not_valid_iter_8A028265(std::string& error) { return pygn::IterType<pygn_tag_8A028265>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_8A028265_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_8A028265>(self); }
PyObject* wrpPygn_bltp_iter_8A028265_iter(PyObject* self) { return pygn::IterType<pygn_tag_8A028265>::iter(self); }
PyObject* wrpPygn_bltp_iter_8A028265_iternext(PyObject* self) { return pygn::IterType<pygn_tag_8A028265>::iternext(self); }

// An item fits if it is None or supports the buffer protocol, so [b"ab", None, bytearray(3)] has
// three fitting items. A plain bytes object offered as the whole array does not have fitting
// items: its items are ints, which export no buffer.
int wrpPygn_conv_py_to_clr_array_8A028265(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_8A028265>(obj, out);
}
bool wrpPygn_maybe_array_8A028265(PyObject* obj) { return pygn::array_prefilter<pygn_tag_8A028265>(obj); }
// Needs two out records, the Py_buffer and the info that describes it, which is why its signature
// differs from the other list readers. read_bytes_item is used and not the plain converter,
// because on failure .NET will not release the buffer: it has to be given back here, with the
// length reset to -1 and the data pointer to null.
int32_t fn_clbk_pylist_8A028265_get_item(PyObject* list, int32_t index, Py_buffer* out0, PyBytesArg* out1) noexcept {
    return pygn::list_item<pygn::read_bytes_item>(list, index, out0, out1);
}
// After a return of 0 .NET owes two separate releases, one for the acquired buffer and one for the
// reference in *element. After a failure it owes neither: read_bytes_item has already given the
// buffer back, and sequence_item drops the item afterwards, in that order.
int32_t fn_clbk_pyseq_8A028265_get_item(PyObject* sequence, int32_t index, PyObject** element, Py_buffer* out0, PyBytesArg* out1) noexcept {
    return pygn::sequence_item<pygn::read_bytes_item>(sequence, index, element, out0, out1);
}

// ---------------------------------------------------------------- 3D48B6B2 System.Drawing.FontFamily[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_3D48B6B2 =
    pygn::ArrayType<pygn_tag_3D48B6B2>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_3D48B6B2");
PyTypeObject wrpPygn_tyds_IterWrapper_3D48B6B2 =
    pygn::IterType<pygn_tag_3D48B6B2>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_3D48B6B2");
// This is the only direction for FontFamily arrays. No converter, prefilter or reader follows in
// this section, and the callback table has no slot for tag 3D48B6B2, so a Python list cannot stand
// for such an array here.
PyObject* wrpPygn_conv_clr_to_py_array_3D48B6B2(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_3D48B6B2);
}
bool wrpPygn_is_not_valid_array_3D48B6B2(std::string& error) { return pygn::ArrayType<pygn_tag_3D48B6B2>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_3D48B6B2(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_3D48B6B2>(error);
}
bool wrpPygn_is_not_valid_iter_3D48B6B2(std::string& error) { return pygn::IterType<pygn_tag_3D48B6B2>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_3D48B6B2_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_3D48B6B2>(self); }
PyObject* wrpPygn_bltp_iter_3D48B6B2_iter(PyObject* self) { return pygn::IterType<pygn_tag_3D48B6B2>::iter(self); }
// Each step gets a new FontFamily handle from .NET, and the wrapper made from it becomes its
// owner. If the wrapper is not made, the handle has to be released by the element kind, or it
// would keep the .NET object alive.
PyObject* wrpPygn_bltp_iter_3D48B6B2_iternext(PyObject* self) { return pygn::IterType<pygn_tag_3D48B6B2>::iternext(self); }

// ---------------------------------------------------------------- 0B12C88A System.Drawing.Imaging.ImageCodecInfo[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_0B12C88A =
    pygn::ArrayType<pygn_tag_0B12C88A>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_0B12C88A");
PyTypeObject wrpPygn_tyds_IterWrapper_0B12C88A =
    pygn::IterType<pygn_tag_0B12C88A>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_0B12C88A");
// The sections of the result tags are meant to stay alike apart from the tag. When one is copied
// for a new type, every occurrence of 0B12C88A has to be replaced, as a forgotten one still
// compiles and silently refers to this codec array.
PyObject* wrpPygn_conv_clr_to_py_array_0B12C88A(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_0B12C88A);
}
bool wrpPygn_is_not_valid_array_0B12C88A(std::string& error) { return pygn::ArrayType<pygn_tag_0B12C88A>::is_not_valid(error); }
// An enumerable of ImageCodecInfo can be unavailable while the array works, since the two are
// resolved under different shim names. The caller therefore has to ask for the interface it is
// going to use.
bool wrpPygn_is_not_valid_iterable_0B12C88A(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_0B12C88A>(error);
}
bool wrpPygn_is_not_valid_iter_0B12C88A(std::string& error) { return pygn::IterType<pygn_tag_0B12C88A>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_0B12C88A_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_0B12C88A>(self); }
PyObject* wrpPygn_bltp_iter_0B12C88A_iter(PyObject* self) { return pygn::IterType<pygn_tag_0B12C88A>::iter(self); }
PyObject* wrpPygn_bltp_iter_0B12C88A_iternext(PyObject* self) { return pygn::IterType<pygn_tag_0B12C88A>::iternext(self); }

// ---------------------------------------------------------------- 59F49626 System.Guid[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_59F49626 =
    pygn::ArrayType<pygn_tag_59F49626>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_59F49626");
PyTypeObject wrpPygn_tyds_IterWrapper_59F49626 =
    pygn::IterType<pygn_tag_59F49626>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_59F49626");
// A GUID array keeps its elements on the .NET side; the wrapper holds just the array's handle.
// Each element read copies 16 bytes into a local record and builds a new Python UUID from it.
PyObject* wrpPygn_conv_clr_to_py_array_59F49626(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_59F49626);
}
bool wrpPygn_is_not_valid_array_59F49626(std::string& error) { return pygn::ArrayType<pygn_tag_59F49626>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_59F49626(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_59F49626>(error);
}
bool wrpPygn_is_not_valid_iter_59F49626(std::string& error) { return pygn::IterType<pygn_tag_59F49626>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_59F49626_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_59F49626>(self); }
PyObject* wrpPygn_bltp_iter_59F49626_iter(PyObject* self) { return pygn::IterType<pygn_tag_59F49626>::iter(self); }
// GUID elements are plain records, so an iteration that stops early leaves no element handle
// behind. Only the iterator wrapper itself holds something on the .NET side.
PyObject* wrpPygn_bltp_iter_59F49626_iternext(PyObject* self) { return pygn::IterType<pygn_tag_59F49626>::iternext(self); }

// ---------------------------------------------------------------- 8606C0B8 System.Drawing.Imaging.PropertyItem[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_8606C0B8 =
    pygn::ArrayType<pygn_tag_8606C0B8>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_8606C0B8");
PyTypeObject wrpPygn_tyds_IterWrapper_8606C0B8 =
    pygn::IterType<pygn_tag_8606C0B8>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_8606C0B8");
// The result is a new Python reference, or null with an error pending, as with any function that
// returns a new object through the C API. A null must be passed on and not be stored as an element
// or an attribute.
PyObject* wrpPygn_conv_clr_to_py_array_8606C0B8(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_8606C0B8);
}
bool wrpPygn_is_not_valid_array_8606C0B8(std::string& error) { return pygn::ArrayType<pygn_tag_8606C0B8>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_8606C0B8(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_8606C0B8>(error);
}
bool wrpPygn_is_not_valid_iter_8606C0B8(std::string& error) { return pygn::IterType<pygn_tag_8606C0B8>::is_not_valid(error); }
// Every call starts a separate pass over the PropertyItem elements with an iterator object of its
// own. Position is kept in that iterator and not in the enumerable passed as self.
PyObject* wrpPygn_bltp_iterable_8606C0B8_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_8606C0B8>(self); }
PyObject* wrpPygn_bltp_iter_8606C0B8_iter(PyObject* self) { return pygn::IterType<pygn_tag_8606C0B8>::iter(self); }
PyObject* wrpPygn_bltp_iter_8606C0B8_iternext(PyObject* self) { return pygn::IterType<pygn_tag_8606C0B8>::iternext(self); }

// ---------------------------------------------------------------- 90ED2467 System.Drawing.Region[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_90ED2467 =
    pygn::ArrayType<pygn_tag_90ED2467>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_90ED2467");
PyTypeObject wrpPygn_tyds_IterWrapper_90ED2467 =
    pygn::IterType<pygn_tag_90ED2467>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_90ED2467");
// The array's handle and the handles of its Region elements are independent. Wrapping the array
// does not create any element handle, and dropping the array wrapper does not release those that
// element wrappers already own.
PyObject* wrpPygn_conv_clr_to_py_array_90ED2467(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_90ED2467);
}
bool wrpPygn_is_not_valid_array_90ED2467(std::string& error) { return pygn::ArrayType<pygn_tag_90ED2467>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_90ED2467(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_90ED2467>(error);
}
// The iterator is checked apart from the enumerable that creates it: a working enumerable is of
// little use if the iterator's own shim cannot be bound, since the first next() would then fail.
bool wrpPygn_is_not_valid_iter_90ED2467(std::string& error) { return pygn::IterType<pygn_tag_90ED2467>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_90ED2467_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_90ED2467>(self); }
PyObject* wrpPygn_bltp_iter_90ED2467_iter(PyObject* self) { return pygn::IterType<pygn_tag_90ED2467>::iter(self); }
PyObject* wrpPygn_bltp_iter_90ED2467_iternext(PyObject* self) { return pygn::IterType<pygn_tag_90ED2467>::iternext(self); }

// ---------------------------------------------------------------- B0C6ACAA System.Drawing.Printing.PreviewPageInfo[]

PyTypeObject wrpPygn_tyds_ArrayWrapper_B0C6ACAA =
    pygn::ArrayType<pygn_tag_B0C6ACAA>::make_type("velmora.mirotal._tessfold._generic._ArrayWrapper_B0C6ACAA");
PyTypeObject wrpPygn_tyds_IterWrapper_B0C6ACAA =
    pygn::IterType<pygn_tag_B0C6ACAA>::make_type("velmora.mirotal._tessfold._generic._IterWrapper_B0C6ACAA");
// This is the last section with Python types. The sections after it belong to input tags and start
// directly with the array converter, as they have no type object, no validity check and no
// iteration functions to export.
PyObject* wrpPygn_conv_clr_to_py_array_B0C6ACAA(void* handle) {
    return fn_conv_clr_clsobj_to_py_clsobj(handle, &wrpPygn_tyds_ArrayWrapper_B0C6ACAA);
}
bool wrpPygn_is_not_valid_array_B0C6ACAA(std::string& error) { return pygn::ArrayType<pygn_tag_B0C6ACAA>::is_not_valid(error); }
bool wrpPygn_is_not_valid_iterable_B0C6ACAA(std::string& error) {
    return fn_host_is_not_valid<PyHost_gn_Iterable_B0C6ACAA>(error);
}
bool wrpPygn_is_not_valid_iter_B0C6ACAA(std::string& error) { return pygn::IterType<pygn_tag_B0C6ACAA>::is_not_valid(error); }
PyObject* wrpPygn_bltp_iterable_B0C6ACAA_iter(PyObject* self) { return pygn::iterable_iter<pygn_tag_B0C6ACAA>(self); }
PyObject* wrpPygn_bltp_iter_B0C6ACAA_iter(PyObject* self) { return pygn::IterType<pygn_tag_B0C6ACAA>::iter(self); }
PyObject* wrpPygn_bltp_iter_B0C6ACAA_iternext(PyObject* self) { return pygn::IterType<pygn_tag_B0C6ACAA>::iternext(self); }

// ---------------------------------------------------------------- F25B175D System.Single[][]

int wrpPygn_conv_py_to_clr_array_F25B175D(PyObject* obj, VariantArg* out) {
    // A list such as [[1.0, 2.0], [3.0]] is resolved in two stages. The outer argument becomes one
    // VariantArg, and each inner list becomes another when .NET asks for it. The numbers are read
    // last, through the Single[] readers, so no level is flattened or copied beforehand.
    return pygn::array_converter<pygn_tag_F25B175D>(obj, out);
}
bool wrpPygn_maybe_array_F25B175D(PyObject* obj) { return pygn::array_prefilter<pygn_tag_F25B175D>(obj); }
// The element converter is the Single[] array converter itself, so the out record is a VariantArg
// and not a float pointer. In the example above, index 1 describes the inner list [3.0]; .NET then
// reads that list with the reader in slot 15 of the callback table.
int32_t fn_clbk_pylist_F25B175D_get_item(PyObject* list, int32_t index, VariantArg* out) noexcept {
    return pygn::list_item<wrpPygn_conv_py_to_clr_array_FCB07591>(list, index, out);
}
// The VariantArg refers to the inner object without owning it. If the outer sequence creates its
// inner lists on demand, the reference in *element is the only thing that keeps such a list alive,
// so .NET must hold it until all inner numbers have been read.
int32_t fn_clbk_pyseq_F25B175D_get_item(PyObject* sequence, int32_t index, PyObject** element, VariantArg* out) noexcept {
    return pygn::sequence_item<wrpPygn_conv_py_to_clr_array_FCB07591>(sequence, index, element, out);
}

// ---------------------------------------------------------------- A2718E40 System.Int16[]

int wrpPygn_conv_py_to_clr_array_A2718E40(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_A2718E40>(obj, out);
}
bool wrpPygn_maybe_array_A2718E40(PyObject* obj) { return pygn::array_prefilter<pygn_tag_A2718E40>(obj); }
// Writes two bytes and no more, so the .NET side has to pass a 16-bit location. The slot in the
// callback table carries no type, which makes this width part of the agreement between both sides.
int32_t fn_clbk_pylist_A2718E40_get_item(PyObject* list, int32_t index, int16_t* out) noexcept {
    return pygn::list_item<fn_conv_py_long_to_clr_int16>(list, index, out);
}
// A conversion failure in the middle of a sequence affects that one call only. Elements already
// read are owned by .NET, which still has to release their references although the array as a
// whole is abandoned.
int32_t fn_clbk_pyseq_A2718E40_get_item(PyObject* sequence, int32_t index, PyObject** element, int16_t* out) noexcept {
    return pygn::sequence_item<fn_conv_py_long_to_clr_int16>(sequence, index, element, out);
}

// ---------------------------------------------------------------- E7C32114 System.Int64[]

int wrpPygn_conv_py_to_clr_array_E7C32114(PyObject* obj, VariantArg* out) {
    // Shares the integer rules with Int16 and Int32 but goes through a tag of its own, because the
    // item range depends on the width. The list [40000] is acceptable for Int64[] and not for
    // Int16[].
    return pygn::array_converter<pygn_tag_E7C32114>(obj, out);
}
bool wrpPygn_maybe_array_E7C32114(PyObject* obj) { return pygn::array_prefilter<pygn_tag_E7C32114>(obj); }
// The index stays a 32-bit value even though the elements are 64 bits wide; it counts positions in
// the list and has no relation to the element size.
int32_t fn_clbk_pylist_E7C32114_get_item(PyObject* list, int32_t index, int64_t* out) noexcept {
    return pygn::list_item<fn_conv_py_long_to_clr_int64>(list, index, out);
}
int32_t fn_clbk_pyseq_E7C32114_get_item(PyObject* sequence, int32_t index, PyObject** element, int64_t* out) noexcept {
    return pygn::sequence_item<fn_conv_py_long_to_clr_int64>(sequence, index, element, out);
}

// ---------------------------------------------------------------- 8D7E2A03 System.Drawing.Imaging.ColorMap[]

int wrpPygn_conv_py_to_clr_array_8D7E2A03(PyObject* obj, VariantArg* out) {
    // A ColorMap list is accepted on the strength of its items' types, but their handles are not
    // collected at this point. They are read later, one by one, so an item replaced in between
    // would be the one that is actually converted.
    return pygn::array_converter<pygn_tag_8D7E2A03>(obj, out);
}
bool wrpPygn_maybe_array_8D7E2A03(PyObject* obj) { return pygn::array_prefilter<pygn_tag_8D7E2A03>(obj); }
// The converter is given the wrapper class tag 9AB10FD3 while the function carries the array tag
// 8D7E2A03. The class converters share one signature, so the compiler would accept the converter
// of another class here without complaint.
int32_t fn_clbk_pylist_8D7E2A03_get_item(PyObject* list, int32_t index, void** out) noexcept {
    return pygn::list_item<wrpPy_conv_py_to_clr_9AB10FD3_ColorMap>(list, index, out);
}
int32_t fn_clbk_pyseq_8D7E2A03_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept {
    return pygn::sequence_item<wrpPy_conv_py_to_clr_9AB10FD3_ColorMap>(sequence, index, element, out);
}

// ---------------------------------------------------------------- AC7C9D35 System.Drawing.Printing.PaperSource[]

int wrpPygn_conv_py_to_clr_array_AC7C9D35(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_AC7C9D35>(obj, out);
}
bool wrpPygn_maybe_array_AC7C9D35(PyObject* obj) { return pygn::array_prefilter<pygn_tag_AC7C9D35>(obj); }
int32_t fn_clbk_pylist_AC7C9D35_get_item(PyObject* list, int32_t index, void** out) noexcept {
    return pygn::list_item<wrpPy_conv_py_to_clr_DBB49A2C_PaperSource>(list, index, out);
}
// When the converter refuses an item, its own error stays pending. reader_failed sets a
// SystemError only if the converter returned failure without an error, so that .NET always finds a
// reason behind a -1.
int32_t fn_clbk_pyseq_AC7C9D35_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept {
    return pygn::sequence_item<wrpPy_conv_py_to_clr_DBB49A2C_PaperSource>(sequence, index, element, out);
}

// ---------------------------------------------------------------- 64F1E5C1 System.Drawing.Printing.PaperSize[]

int wrpPygn_conv_py_to_clr_array_64F1E5C1(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_64F1E5C1>(obj, out);
}
bool wrpPygn_maybe_array_64F1E5C1(PyObject* obj) { return pygn::array_prefilter<pygn_tag_64F1E5C1>(obj); }
// The list lends its item: no reference is taken, so .NET gets no element to release and this
// signature has no element parameter. Calling the object API's release for an item read this way
// would drop a reference the list still counts on.
int32_t fn_clbk_pylist_64F1E5C1_get_item(PyObject* list, int32_t index, void** out) noexcept {
    return pygn::list_item<wrpPy_conv_py_to_clr_438DD23F_PaperSize>(list, index, out);
}
int32_t fn_clbk_pyseq_64F1E5C1_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept {
    return pygn::sequence_item<wrpPy_conv_py_to_clr_438DD23F_PaperSize>(sequence, index, element, out);
}

// ---------------------------------------------------------------- 7758351C System.Drawing.Printing.PrinterResolution[]

int wrpPygn_conv_py_to_clr_array_7758351C(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_7758351C>(obj, out);
}
// The prefilter and the converter must be instantiated with the same tag. If they differed, a list
// of PrinterResolution could be ruled out before the converter that accepts it had a chance to
// run.
bool wrpPygn_maybe_array_7758351C(PyObject* obj) { return pygn::array_prefilter<pygn_tag_7758351C>(obj); }
int32_t fn_clbk_pylist_7758351C_get_item(PyObject* list, int32_t index, void** out) noexcept {
    return pygn::list_item<wrpPy_conv_py_to_clr_70E6879A_PrinterResolution>(list, index, out);
}
int32_t fn_clbk_pyseq_7758351C_get_item(PyObject* sequence, int32_t index, PyObject** element, void** out) noexcept {
    return pygn::sequence_item<wrpPy_conv_py_to_clr_70E6879A_PrinterResolution>(sequence, index, element, out);
}

// ---------------------------------------------------------------- CBE911FC System.String[]

int wrpPygn_conv_py_to_clr_array_CBE911FC(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_CBE911FC>(obj, out);
}
bool wrpPygn_maybe_array_CBE911FC(PyObject* obj) { return pygn::array_prefilter<pygn_tag_CBE911FC>(obj); }
// The PyStringArg written here points into the str held by the list and is not a copy. .NET has to
// read the characters before anything can remove that item from the list, which in practice means
// within the same call.
int32_t fn_clbk_pylist_CBE911FC_get_item(PyObject* list, int32_t index, PyStringArg* out) noexcept {
    return pygn::list_item<fn_conv_py_string_to_clr_string>(list, index, out);
}
// Strings show why the element reference exists at all. For a sequence that computes its strings,
// say by formatting them in __getitem__, the str would be freed as soon as its last reference
// went, and the pointer in the record would dangle. The reference in *element prevents that until
// .NET has taken the text.
int32_t fn_clbk_pyseq_CBE911FC_get_item(PyObject* sequence, int32_t index, PyObject** element, PyStringArg* out) noexcept {
    return pygn::sequence_item<fn_conv_py_string_to_clr_string>(sequence, index, element, out);
}

// ---------------------------------------------------------------- C678D6A4 System.Drawing.CharacterRange[]

int wrpPygn_conv_py_to_clr_array_C678D6A4(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_C678D6A4>(obj, out);
}
bool wrpPygn_maybe_array_C678D6A4(PyObject* obj) { return pygn::array_prefilter<pygn_tag_C678D6A4>(obj); }
// The out record has the same type as that of the jagged Single[][] reader but a different
// meaning: it stands for one CharacterRange struct and not for a nested array. Only the table
// position tells .NET which of the two readings applies.
int32_t fn_clbk_pylist_C678D6A4_get_item(PyObject* list, int32_t index, VariantArg* out) noexcept {
    return pygn::list_item<wrpPy_conv_py_to_clr_E17EBA82_CharacterRange>(list, index, out);
}
int32_t fn_clbk_pyseq_C678D6A4_get_item(PyObject* sequence, int32_t index, PyObject** element, VariantArg* out) noexcept {
    return pygn::sequence_item<wrpPy_conv_py_to_clr_E17EBA82_CharacterRange>(sequence, index, element, out);
}

// ---------------------------------------------------------------- D94E3781 System.Drawing.Rectangle[]

int wrpPygn_conv_py_to_clr_array_D94E3781(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_D94E3781>(obj, out);
}
bool wrpPygn_maybe_array_D94E3781(PyObject* obj) { return pygn::array_prefilter<pygn_tag_D94E3781>(obj); }
int32_t fn_clbk_pylist_D94E3781_get_item(PyObject* list, int32_t index, ShlRectangleObject* out) noexcept {
    return pygn::list_item<fn_conv_py_rectangle_to_clr_rectangle_v1>(list, index, out);
}
int32_t fn_clbk_pyseq_D94E3781_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlRectangleObject* out) noexcept {
    return pygn::sequence_item<fn_conv_py_rectangle_to_clr_rectangle_v1>(sequence, index, element, out);
}

// ---------------------------------------------------------------- DC6A195F System.Drawing.Point[]

int wrpPygn_conv_py_to_clr_array_DC6A195F(PyObject* obj, VariantArg* out) {
    return pygn::array_converter<pygn_tag_DC6A195F>(obj, out);
}
bool wrpPygn_maybe_array_DC6A195F(PyObject* obj) { return pygn::array_prefilter<pygn_tag_DC6A195F>(obj); }
// Copies the point into the caller's record. A failed conversion returns -1, and the content of
// the record is then not to be used, since nothing here restores what the converter may have
// written before it failed.
int32_t fn_clbk_pylist_DC6A195F_get_item(PyObject* list, int32_t index, ShlPointObject* out) noexcept {
    return pygn::list_item<fn_conv_py_point_to_clr_point_v1>(list, index, out);
}
int32_t fn_clbk_pyseq_DC6A195F_get_item(PyObject* sequence, int32_t index, PyObject** element, ShlPointObject* out) noexcept {
    return pygn::sequence_item<fn_conv_py_point_to_clr_point_v1>(sequence, index, element, out);
}

// ---------------------------------------------------------------- namespace

namespace {

// Holds just the terminating entry, which the C API needs to find the end of the table. The
// namespace offers types and no module-level functions.
PyMethodDef wrpPygn_mlmd_FFFFFF_generic_wrappers[] = {{nullptr, nullptr, 0, nullptr}};

// A module state size of -1 tells Python that the module keeps its state in globals, which is true
// here: the type objects are static and shared. Such a module cannot be set up separately for each
// sub-interpreter.
PyModuleDef wrpPygn_mlds_FFFFFF_generic_wrappers = {
    PyModuleDef_HEAD_INIT, "velmora.mirotal._tessfold._generic", nullptr, -1, wrpPygn_mlmd_FFFFFF_generic_wrappers,
};

// The order in which the types are readied, marked and added.
const pygn::NamespaceTypes kGenericTypes[] = {
    {&wrpPygn_tyds_ArrayWrapper_3D48B6B2, "_ArrayWrapper_3D48B6B2", &wrpPygn_tyds_IterWrapper_3D48B6B2, "_IterWrapper_3D48B6B2"},
    {&wrpPygn_tyds_ArrayWrapper_FCB07591, "_ArrayWrapper_FCB07591", &wrpPygn_tyds_IterWrapper_FCB07591, "_IterWrapper_FCB07591"},
    {&wrpPygn_tyds_ArrayWrapper_ADFCB9C9, "_ArrayWrapper_ADFCB9C9", &wrpPygn_tyds_IterWrapper_ADFCB9C9, "_IterWrapper_ADFCB9C9"},
    {&wrpPygn_tyds_ArrayWrapper_2A1D6ECF, "_ArrayWrapper_2A1D6ECF", &wrpPygn_tyds_IterWrapper_2A1D6ECF, "_IterWrapper_2A1D6ECF"},
    {&wrpPygn_tyds_ArrayWrapper_A4A29720, "_ArrayWrapper_A4A29720", &wrpPygn_tyds_IterWrapper_A4A29720, "_IterWrapper_A4A29720"},
    {&wrpPygn_tyds_ArrayWrapper_91E140D8, "_ArrayWrapper_91E140D8", &wrpPygn_tyds_IterWrapper_91E140D8, "_IterWrapper_91E140D8"},
    {&wrpPygn_tyds_ArrayWrapper_0B12C88A, "_ArrayWrapper_0B12C88A", &wrpPygn_tyds_IterWrapper_0B12C88A, "_IterWrapper_0B12C88A"},
    {&wrpPygn_tyds_ArrayWrapper_8A028265, "_ArrayWrapper_8A028265", &wrpPygn_tyds_IterWrapper_8A028265, "_IterWrapper_8A028265"},
    {&wrpPygn_tyds_ArrayWrapper_59F49626, "_ArrayWrapper_59F49626", &wrpPygn_tyds_IterWrapper_59F49626, "_IterWrapper_59F49626"},
    {&wrpPygn_tyds_ArrayWrapper_8606C0B8, "_ArrayWrapper_8606C0B8", &wrpPygn_tyds_IterWrapper_8606C0B8, "_IterWrapper_8606C0B8"},
    {&wrpPygn_tyds_ArrayWrapper_37056592, "_ArrayWrapper_37056592", &wrpPygn_tyds_IterWrapper_37056592, "_IterWrapper_37056592"},
    {&wrpPygn_tyds_ArrayWrapper_90ED2467, "_ArrayWrapper_90ED2467", &wrpPygn_tyds_IterWrapper_90ED2467, "_IterWrapper_90ED2467"},
    {&wrpPygn_tyds_ArrayWrapper_B0C6ACAA, "_ArrayWrapper_B0C6ACAA", &wrpPygn_tyds_IterWrapper_B0C6ACAA, "_IterWrapper_B0C6ACAA"},
};

}  // namespace

// Has to run before the first wrapper is created, since it is here that the types are readied. The
// row count is computed from the table, so a new row is picked up without a further edit: thirteen
// rows now, each with an array and an iterator type, which makes twenty-six types. A null result
// means that the set-up failed and has to be passed on to the import.
PyObject* wrpPygn_mlit_FFFFFFFF_generic_wrappers() {
    return pygn::build_generic_namespace(&wrpPygn_mlds_FFFFFF_generic_wrappers, kGenericTypes,
                                         sizeof(kGenericTypes) / sizeof(kGenericTypes[0]));
}

// ---------------------------------------------------------------- generic callback table

namespace {

// The template accepts a function of any signature, so that readers with one out record and those
// with two can stand in the same kind of table.
template <typename F>
constexpr void* entry(F* function) {
    // Storing a function address in a void pointer is not guaranteed by the C++ standard, but the
    // platforms CPython runs on support it. The cast also removes the signature: from here on
    // nothing verifies that .NET calls the reader with the right parameters.
    return reinterpret_cast<void*>(function);
}

// Each element type has a small table of its own, here with a single reader, and the main table
// points at these. A reader is thus reached in two steps: position 0 of the main table and then
// entry 0 give the byte-array list reader.
void* m_pygn_pylist_8A028265_callbacks[] = {entry(fn_clbk_pylist_8A028265_get_item)};
void* m_pygn_pylist_C678D6A4_callbacks[] = {entry(fn_clbk_pylist_C678D6A4_get_item)};
void* m_pygn_pylist_ADFCB9C9_callbacks[] = {entry(fn_clbk_pylist_ADFCB9C9_get_item)};
void* m_pygn_pylist_8D7E2A03_callbacks[] = {entry(fn_clbk_pylist_8D7E2A03_get_item)};
void* m_pygn_pylist_91E140D8_callbacks[] = {entry(fn_clbk_pylist_91E140D8_get_item)};
void* m_pygn_pylist_DC6A195F_callbacks[] = {entry(fn_clbk_pylist_DC6A195F_get_item)};
void* m_pygn_pylist_2A1D6ECF_callbacks[] = {entry(fn_clbk_pylist_2A1D6ECF_get_item)};
void* m_pygn_pylist_64F1E5C1_callbacks[] = {entry(fn_clbk_pylist_64F1E5C1_get_item)};
void* m_pygn_pylist_AC7C9D35_callbacks[] = {entry(fn_clbk_pylist_AC7C9D35_get_item)};
void* m_pygn_pylist_7758351C_callbacks[] = {entry(fn_clbk_pylist_7758351C_get_item)};
void* m_pygn_pylist_D94E3781_callbacks[] = {entry(fn_clbk_pylist_D94E3781_get_item)};
void* m_pygn_pylist_37056592_callbacks[] = {entry(fn_clbk_pylist_37056592_get_item)};
void* m_pygn_pylist_A2718E40_callbacks[] = {entry(fn_clbk_pylist_A2718E40_get_item)};
void* m_pygn_pylist_A4A29720_callbacks[] = {entry(fn_clbk_pylist_A4A29720_get_item)};
void* m_pygn_pylist_E7C32114_callbacks[] = {entry(fn_clbk_pylist_E7C32114_get_item)};
// The definition order of these small tables has no effect; only their place in the main table
// counts. This one ends up in slot 15, and its sequence counterpart in slot 33.
void* m_pygn_pylist_FCB07591_callbacks[] = {entry(fn_clbk_pylist_FCB07591_get_item)};
void* m_pygn_pylist_F25B175D_callbacks[] = {entry(fn_clbk_pylist_F25B175D_get_item)};
void* m_pygn_pylist_CBE911FC_callbacks[] = {entry(fn_clbk_pylist_CBE911FC_get_item)};

// The sequence readers have an extra element parameter, so a list table and a sequence table must
// not be exchanged. In the main table the sequence reader of a type is always 18 places after its
// list reader: byte arrays are at 0 and 18, strings at 17 and 35.
void* m_pygn_pyseq_8A028265_callbacks[] = {entry(fn_clbk_pyseq_8A028265_get_item)};
void* m_pygn_pyseq_C678D6A4_callbacks[] = {entry(fn_clbk_pyseq_C678D6A4_get_item)};
void* m_pygn_pyseq_ADFCB9C9_callbacks[] = {entry(fn_clbk_pyseq_ADFCB9C9_get_item)};
void* m_pygn_pyseq_8D7E2A03_callbacks[] = {entry(fn_clbk_pyseq_8D7E2A03_get_item)};
void* m_pygn_pyseq_91E140D8_callbacks[] = {entry(fn_clbk_pyseq_91E140D8_get_item)};
void* m_pygn_pyseq_DC6A195F_callbacks[] = {entry(fn_clbk_pyseq_DC6A195F_get_item)};
void* m_pygn_pyseq_2A1D6ECF_callbacks[] = {entry(fn_clbk_pyseq_2A1D6ECF_get_item)};
void* m_pygn_pyseq_64F1E5C1_callbacks[] = {entry(fn_clbk_pyseq_64F1E5C1_get_item)};
void* m_pygn_pyseq_AC7C9D35_callbacks[] = {entry(fn_clbk_pyseq_AC7C9D35_get_item)};
void* m_pygn_pyseq_7758351C_callbacks[] = {entry(fn_clbk_pyseq_7758351C_get_item)};
void* m_pygn_pyseq_D94E3781_callbacks[] = {entry(fn_clbk_pyseq_D94E3781_get_item)};
void* m_pygn_pyseq_37056592_callbacks[] = {entry(fn_clbk_pyseq_37056592_get_item)};
void* m_pygn_pyseq_A2718E40_callbacks[] = {entry(fn_clbk_pyseq_A2718E40_get_item)};
void* m_pygn_pyseq_A4A29720_callbacks[] = {entry(fn_clbk_pyseq_A4A29720_get_item)};
void* m_pygn_pyseq_E7C32114_callbacks[] = {entry(fn_clbk_pyseq_E7C32114_get_item)};
void* m_pygn_pyseq_FCB07591_callbacks[] = {entry(fn_clbk_pyseq_FCB07591_get_item)};
void* m_pygn_pyseq_F25B175D_callbacks[] = {entry(fn_clbk_pyseq_F25B175D_get_item)};
void* m_pygn_pyseq_CBE911FC_callbacks[] = {entry(fn_clbk_pyseq_CBE911FC_get_item)};

// The positions are the contract with the .NET side: list readers 0-17, then
// sequence readers 18-35, both in this element order.
void** m_all_py_generic_callbacks[] = {
    m_pygn_pylist_8A028265_callbacks,
    m_pygn_pylist_C678D6A4_callbacks,
    m_pygn_pylist_ADFCB9C9_callbacks,
    m_pygn_pylist_8D7E2A03_callbacks,
    m_pygn_pylist_91E140D8_callbacks,
    m_pygn_pylist_DC6A195F_callbacks,
    m_pygn_pylist_2A1D6ECF_callbacks,
    m_pygn_pylist_64F1E5C1_callbacks,
    m_pygn_pylist_AC7C9D35_callbacks,
    m_pygn_pylist_7758351C_callbacks,
    m_pygn_pylist_D94E3781_callbacks,
    m_pygn_pylist_37056592_callbacks,
    m_pygn_pylist_A2718E40_callbacks,
    m_pygn_pylist_A4A29720_callbacks,
    m_pygn_pylist_E7C32114_callbacks,
    m_pygn_pylist_FCB07591_callbacks,
    m_pygn_pylist_F25B175D_callbacks,
    m_pygn_pylist_CBE911FC_callbacks,
    m_pygn_pyseq_8A028265_callbacks,
    m_pygn_pyseq_C678D6A4_callbacks,
    m_pygn_pyseq_ADFCB9C9_callbacks,
    m_pygn_pyseq_8D7E2A03_callbacks,
    m_pygn_pyseq_91E140D8_callbacks,
    m_pygn_pyseq_DC6A195F_callbacks,
    m_pygn_pyseq_2A1D6ECF_callbacks,
    m_pygn_pyseq_64F1E5C1_callbacks,
    m_pygn_pyseq_AC7C9D35_callbacks,
    m_pygn_pyseq_7758351C_callbacks,
    m_pygn_pyseq_D94E3781_callbacks,
    m_pygn_pyseq_37056592_callbacks,
    m_pygn_pyseq_A2718E40_callbacks,
    m_pygn_pyseq_A4A29720_callbacks,
    m_pygn_pyseq_E7C32114_callbacks,
    m_pygn_pyseq_FCB07591_callbacks,
    m_pygn_pyseq_F25B175D_callbacks,
    m_pygn_pyseq_CBE911FC_callbacks,
};
// Eighteen element types with two readers each give 36. The check notices a missing or an extra
// line but not two lines in the wrong order; that would still build and make .NET call a reader of
// another type. A new element type also shifts the sequence half, so the .NET side has to be
// changed together with this table.
static_assert(sizeof(m_all_py_generic_callbacks) / sizeof(m_all_py_generic_callbacks[0]) == 36,
              "the generic table has one list and one sequence reader per element type");

}  // namespace

// Returns the address of a static table that lives as long as the module's library is loaded, so
// the caller keeps the pointer without freeing it. The length is not returned with it: .NET has to
// know the 36 positions beforehand.
void*** get_all_pygn_generic_callbacks() { return m_all_py_generic_callbacks; }
