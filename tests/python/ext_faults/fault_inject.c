/* Makes one call of the interpreter's C API fail, chosen by
 * VELMORA_FAULT_INJECT="<call>:<name>[:<n>]" (or velmora_fault_arm() later):
 * the n-th call (default: the first) of <call> whose name argument is <name>
 * returns its failure with RuntimeError "injected failure of <call> <name>".
 *
 *   create        PyModule_Create2, by the definition's module name
 *   add           PyModule_AddObjectRef / PyModule_AddObject, by attribute name
 *   ready         PyType_Ready, by tp_name
 *   setitem       PyDict_SetItem with a str key, by key
 *   setitemstring PyDict_SetItemString, by key
 *   capsule       PyCapsule_New, by capsule name
 *   unicode       PyUnicode_FromString, by the string it is given
 *   readymem      PyType_Ready, by tp_name: the call itself runs, and its n-th
 *                 allocation (counted from the start of the call, nested
 *                 readying of bases included) fails with MemoryError
 *
 * A "+" after <call> lets it strike calls the interpreter makes inside
 * another hooked call too (a dictionary store inside PyType_Ready).
 *
 * Preloaded ahead of libpython, so that the extension modules' calls reach
 * these definitions; every other call is passed on unchanged. */
#define PY_SSIZE_T_CLEAN
#include <Python.h> /* first: it defines _GNU_SOURCE, which RTLD_NEXT needs */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char armed_call[32];
static char armed_name[256];
static int armed_left;  /* matching calls until the one that fails; 0: disarmed */
static int armed_nested;
static int depth;       /* the GIL is held: nested calls of the hooks themselves */

__attribute__((visibility("default"))) void velmora_fault_arm(const char* spec) {
    armed_left = 0;
    if (!spec || !*spec) return;
    const char* colon = strchr(spec, ':');
    if (!colon || (size_t)(colon - spec) >= sizeof armed_call) return;
    memcpy(armed_call, spec, (size_t)(colon - spec));
    armed_call[colon - spec] = '\0';
    size_t call_length = strlen(armed_call);
    armed_nested = call_length > 0 && armed_call[call_length - 1] == '+';
    if (armed_nested) armed_call[call_length - 1] = '\0';
    const char* name = colon + 1;
    const char* count = strchr(name, ':');
    size_t length = count ? (size_t)(count - name) : strlen(name);
    if (length >= sizeof armed_name) return;
    memcpy(armed_name, name, length);
    armed_name[length] = '\0';
    armed_left = count ? atoi(count + 1) : 1;
}

__attribute__((constructor)) static void read_environment(void) {
    velmora_fault_arm(getenv("VELMORA_FAULT_INJECT"));
}

/* True when this call is the one to fail; the error is then set. */
static int strike(const char* call, const char* name) {
    if (armed_left <= 0 || (depth > 0 && !armed_nested) || !name || strcmp(call, armed_call) != 0 ||
        strcmp(name, armed_name) != 0)
        return 0;
    if (--armed_left > 0) return 0;
    PyErr_Format(PyExc_RuntimeError, "injected failure of %s %s", call, name);
    return 1;
}

#define REAL(symbol) \
    static __typeof__(&symbol) real_##symbol; \
    if (!real_##symbol) real_##symbol = (__typeof__(&symbol))dlsym(RTLD_NEXT, #symbol)

PyObject* PyModule_Create2(PyModuleDef* def, int api) {
    REAL(PyModule_Create2);
    if (strike("create", def ? def->m_name : NULL)) return NULL;
    ++depth;
    PyObject* module = real_PyModule_Create2(def, api);
    --depth;
    return module;
}

int PyModule_AddObject(PyObject* module, const char* name, PyObject* value) {
    REAL(PyModule_AddObject);
    if (strike("add", name)) return -1;
    ++depth;
    int result = real_PyModule_AddObject(module, name, value);
    --depth;
    return result;
}

#if PY_VERSION_HEX >= 0x030A0000
int PyModule_AddObjectRef(PyObject* module, const char* name, PyObject* value) {
    REAL(PyModule_AddObjectRef);
    if (strike("add", name)) return -1;
    ++depth;
    int result = real_PyModule_AddObjectRef(module, name, value);
    --depth;
    return result;
}
#endif

/* The allocators of the MEM and OBJ domains, wrapped while a "readymem"
 * strike runs: the countdown's last allocation fails. */
static PyMemAllocatorEx saved_mem, saved_obj;
static long allocations_left;

static int allocation_fails(void) { return allocations_left > 0 && --allocations_left == 0; }

static void* failing_malloc(void* ctx, size_t size) {
    PyMemAllocatorEx* real = (PyMemAllocatorEx*)ctx;
    return allocation_fails() ? NULL : real->malloc(real->ctx, size);
}

static void* failing_calloc(void* ctx, size_t count, size_t size) {
    PyMemAllocatorEx* real = (PyMemAllocatorEx*)ctx;
    return allocation_fails() ? NULL : real->calloc(real->ctx, count, size);
}

static void* failing_realloc(void* ctx, void* block, size_t size) {
    PyMemAllocatorEx* real = (PyMemAllocatorEx*)ctx;
    return allocation_fails() ? NULL : real->realloc(real->ctx, block, size);
}

static void passing_free(void* ctx, void* block) {
    PyMemAllocatorEx* real = (PyMemAllocatorEx*)ctx;
    real->free(real->ctx, block);
}

static int ready_with_failing_allocation(PyTypeObject* type, long n, int (*real)(PyTypeObject*)) {
    PyMemAllocatorEx mem = {&saved_mem, failing_malloc, failing_calloc, failing_realloc, passing_free};
    PyMemAllocatorEx obj = {&saved_obj, failing_malloc, failing_calloc, failing_realloc, passing_free};
    PyMem_GetAllocator(PYMEM_DOMAIN_MEM, &saved_mem);
    PyMem_GetAllocator(PYMEM_DOMAIN_OBJ, &saved_obj);
    PyMem_SetAllocator(PYMEM_DOMAIN_MEM, &mem);
    PyMem_SetAllocator(PYMEM_DOMAIN_OBJ, &obj);
    allocations_left = n;
    int result = real(type);
    allocations_left = 0;
    PyMem_SetAllocator(PYMEM_DOMAIN_MEM, &saved_mem);
    PyMem_SetAllocator(PYMEM_DOMAIN_OBJ, &saved_obj);
    return result;
}

int PyType_Ready(PyTypeObject* type) {
    REAL(PyType_Ready);
    if (armed_left > 0 && depth == 0 && strcmp(armed_call, "readymem") == 0 && type && type->tp_name &&
        strcmp(type->tp_name, armed_name) == 0) {
        long n = armed_left;
        armed_left = 0;
        ++depth;
        int result = ready_with_failing_allocation(type, n, real_PyType_Ready);
        --depth;
        return result;
    }
    if (strike("ready", type ? type->tp_name : NULL)) return -1;
    ++depth;
    int result = real_PyType_Ready(type);
    --depth;
    return result;
}

int PyDict_SetItem(PyObject* dict, PyObject* key, PyObject* value) {
    REAL(PyDict_SetItem);
    if (armed_left > 0 && (depth == 0 || armed_nested) && strcmp(armed_call, "setitem") == 0 && key &&
        PyUnicode_CheckExact(key) && PyUnicode_IS_ASCII(key) &&
        strike("setitem", (const char*)PyUnicode_DATA(key)))
        return -1;
    ++depth;
    int result = real_PyDict_SetItem(dict, key, value);
    --depth;
    return result;
}

int PyDict_SetItemString(PyObject* dict, const char* key, PyObject* value) {
    REAL(PyDict_SetItemString);
    if (strike("setitemstring", key)) return -1;
    ++depth;
    int result = real_PyDict_SetItemString(dict, key, value);
    --depth;
    return result;
}

PyObject* PyCapsule_New(void* pointer, const char* name, PyCapsule_Destructor destructor) {
    REAL(PyCapsule_New);
    if (strike("capsule", name)) return NULL;
    ++depth;
    PyObject* capsule = real_PyCapsule_New(pointer, name, destructor);
    --depth;
    return capsule;
}

PyObject* PyUnicode_FromString(const char* text) {
    REAL(PyUnicode_FromString);
    if (strike("unicode", text)) return NULL;
    ++depth;
    PyObject* string = real_PyUnicode_FromString(text);
    --depth;
    return string;
}
