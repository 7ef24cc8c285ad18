#pragma once

#include <cstdint>
#include <string>

// Symbols of the host library stay inside the module that links it.
#define VELMORA_HOST_LOCAL __attribute__((visibility("hidden")))

// "While initializing the host for the '<type> (Assembly=<assembly>)' type, an error occurred -
// Method '<method>' not found (error=<status>)".
std::string missing_method_error_message(const char* assembly_name, const char* type_full_name,
                                         const char* method_name, int32_t status);
