#pragma once

// _ColBaseWrapper (a .NET CollectionBase, a list through the IList shims) and
// _RoColBaseWrapper (a .NET ReadOnlyCollectionBase, a collection through the
// ICollection shims). Their own host classes serve the parameter converters
// and the validity chain only.

#include <Python.h>

#include <string>

#include "gen_interop_hosts.h"  // the host classes (idl/common/interop.vidl)
#include "interop_args.h"

extern PyTypeObject wrpPye_tyds_ColBaseWrapper;
extern PyTypeObject wrpPye_tyds_RoColBaseWrapper;

// The cached aggregate validity: own host class, then (CollectionBase) ilist,
// icollection, iterable, or (ReadOnlyCollectionBase) icollection, iterable.
bool wrpPye_is_not_valid_colbase(std::string& error);
bool wrpPye_is_not_valid_rocolbase(std::string& error);

// "O&" converters of the class shape.
int wrpPye_conv_py_to_clr_colbase(PyObject* value, VariantArg* out);
int wrpPye_conv_py_to_clr_rocolbase(PyObject* value, VariantArg* out);
