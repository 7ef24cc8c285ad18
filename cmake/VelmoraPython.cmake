# Finds every CPython the build targets and records, per version, its
# interpreter, include directory and extension suffix.
#
#   VELMORA_PYTHONS       cache list of versions to build (default: all found)
#   VELMORA_PY_VERSIONS   the versions actually found, in order
#   VELMORA_PY_<tag>_EXE / _INCLUDE / _SUFFIX   per version (tag: 37, 38, ...)

set(_velmora_known_pythons 3.7 3.8 3.9 3.10)
set(VELMORA_PYTHONS "${_velmora_known_pythons}" CACHE STRING
    "CPython versions to build for (subset of: ${_velmora_known_pythons})")

set(VELMORA_PY_VERSIONS "")
foreach(ver IN LISTS VELMORA_PYTHONS)
  string(REPLACE "." "" tag "${ver}")
  file(GLOB _candidates "/root/.pyenv/versions/${ver}.*/bin/python${ver}")
  list(SORT _candidates)
  list(REVERSE _candidates)
  find_program(VELMORA_PY_${tag}_EXE NAMES python${ver}
               HINTS ${_candidates} PATHS /usr/bin /usr/local/bin NO_CACHE)
  if(_candidates)
    list(GET _candidates 0 VELMORA_PY_${tag}_EXE)
  endif()
  if(NOT VELMORA_PY_${tag}_EXE)
    message(STATUS "velmora: CPython ${ver} not found, skipped")
    continue()
  endif()
  execute_process(
    COMMAND "${VELMORA_PY_${tag}_EXE}" -c
      "import sysconfig,sys;print(sysconfig.get_paths()['include']);print(sysconfig.get_config_var('EXT_SUFFIX'));print('%d.%d'%sys.version_info[:2])"
    OUTPUT_VARIABLE _out RESULT_VARIABLE _rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _rc EQUAL 0)
    message(STATUS "velmora: ${VELMORA_PY_${tag}_EXE} does not run, skipped")
    continue()
  endif()
  string(REPLACE "\n" ";" _out "${_out}")
  list(GET _out 0 VELMORA_PY_${tag}_INCLUDE)
  list(GET _out 1 VELMORA_PY_${tag}_SUFFIX)
  list(GET _out 2 _real)
  if(NOT _real STREQUAL ver OR NOT EXISTS "${VELMORA_PY_${tag}_INCLUDE}/Python.h")
    message(STATUS "velmora: CPython ${ver} has no usable headers, skipped")
    continue()
  endif()
  list(APPEND VELMORA_PY_VERSIONS ${ver})
  message(STATUS "velmora: CPython ${ver}: ${VELMORA_PY_${tag}_EXE}")
endforeach()
if(NOT VELMORA_PY_VERSIONS)
  message(FATAL_ERROR "velmora: no CPython of ${VELMORA_PYTHONS} found")
endif()

# velmora_python_module(<name> <ver> SOURCES ... LIBS ... [PACKAGE_DIR dir])
# Builds the extension <name> for CPython <ver> into
# <build>/py<ver>/velmora/<name><suffix>; the target is <name>_py<tag>.
function(velmora_python_module name ver)
  cmake_parse_arguments(A "" "OUTPUT_DIR" "SOURCES;LIBS;INCLUDES;DEFINES" ${ARGN})
  string(REPLACE "." "" tag "${ver}")
  set(target ${name}_py${tag})
  if(NOT A_OUTPUT_DIR)
    set(A_OUTPUT_DIR "${CMAKE_BINARY_DIR}/py${ver}/velmora")
  endif()
  add_library(${target} MODULE ${A_SOURCES})
  target_include_directories(${target} PRIVATE ${VELMORA_PY_${tag}_INCLUDE} ${A_INCLUDES})
  target_compile_definitions(${target} PRIVATE ${A_DEFINES})
  target_link_libraries(${target} PRIVATE ${A_LIBS})
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME "${name}" SUFFIX "${VELMORA_PY_${tag}_SUFFIX}"
    LIBRARY_OUTPUT_DIRECTORY "${A_OUTPUT_DIR}"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
endfunction()

# Precompiled headers (VELMORA_PCH, on by default): each CPython's runtime
# library precompiles Python.h, the standard headers and the runtime headers
# that nearly every module source includes, parsed once per CPython instead
# of once per source; the libraries built over it reuse that header. Every
# source still includes what it uses: a tree configured with
# -DVELMORA_PCH=OFF builds the same.
option(VELMORA_PCH "Precompile the headers that nearly every source includes" ON)
set(VELMORA_PY_PCH_HEADERS
  <Python.h> <cstddef> <cstdint> <memory> <mutex> <new> <string> <unordered_map> <vector>
  [["interop_args.h"]] [["host_class.h"]] [["py_clr_object.h"]] [["py_types_map.h"]]
  [["py_variant_convert.h"]] [["py_int_convert.h"]] [["py_bool_convert.h"]] [["py_str_convert.h"]]
  [["py_generated_support.h"]])

# velmora_python_pch(<target> <tag>): <target> gets the precompiled header of
# CPython <tag> (made by its runtime library).
function(velmora_python_pch target tag)
  if(NOT VELMORA_PCH)
    return()
  endif()
  if(target STREQUAL "velmora_runtime_py${tag}")
    target_precompile_headers(${target} PRIVATE ${VELMORA_PY_PCH_HEADERS})
  else()
    target_precompile_headers(${target} REUSE_FROM velmora_runtime_py${tag})
  endif()
endfunction()
