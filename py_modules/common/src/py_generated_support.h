// The runtime side of the generated wrapper types (tools/gen): the one header
// generated code includes. Generated code names its tables and calls these
// helpers, so that each member stays a few lines; each concern has its own
// file.
#pragma once

#include "py_generated_args.h"         // argument tables and the overload driver
#include "py_generated_collections.h"  // sequence and mapping slots
#include "py_generated_converters.h"   // class, interface and struct converters
#include "py_generated_enums.h"        // enumeration builder
#include "py_generated_namespace.h"    // namespace builder
#include "py_generated_results.h"      // results of delegate calls
#include "py_generated_statics.h"      // static-member installer
#include "py_generated_types.h"        // type-object factory
#include "py_generated_validity.h"     // validity of static members
