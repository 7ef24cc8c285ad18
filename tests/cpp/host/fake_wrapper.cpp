// A CoreCLR wrapper library that lacks coreclr_wrap_shutdown.
#define FAKE_API extern "C" __attribute__((visibility("default")))

FAKE_API int coreclr_wrap_load(const char*) { return 1; }
FAKE_API int coreclr_wrap_initialize(const char*, const char*, int, const char**, const char**) { return 0; }
FAKE_API int coreclr_wrap_create_delegate(const char*, const char*, const char*, void**) { return 1; }
FAKE_API int coreclr_wrap_is_domain_initialized() { return 0; }
