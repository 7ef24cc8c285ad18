/* Test control of the objects behind generated shim classes (tools/gen).
 * Reached like velmora_standin.h; never used by the product. */
#ifndef VELMORA_STANDIN_GEN_H
#define VELMORA_STANDIN_GEN_H

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_STANDIN_GEN_API __attribute__((visibility("default")))

/* A fresh handle to a new object of a generated shim class's .NET type
 * (it has properties and items). */
VELMORA_STANDIN_GEN_API void* velmora_standin_gen_new_object(const char* dotnet_type_name);
/* Appends an item to such an object: the object behind `item` (NULL: a null
 * item), or a string. 0, or -1 when `collection` is not such an object. */
VELMORA_STANDIN_GEN_API int velmora_standin_gen_add_item(void* collection, void* item);
VELMORA_STANDIN_GEN_API int velmora_standin_gen_add_text_item(void* collection, const char* utf8);
/* A fresh handle to the object at `index` of such an object's items (as .NET
 * code of the library reads its collections); NULL when there is none. */
VELMORA_STANDIN_GEN_API void* velmora_standin_gen_item(void* collection, int index);
/* Fault injection: the object's GetHashCode answers `hash` from now on.
 * 0, or -1 when `object` is not such an object. */
VELMORA_STANDIN_GEN_API int velmora_standin_gen_set_hash(void* object, int hash);
/* A fresh handle to the object the named property of such an object holds;
 * NULL when it holds none. */
VELMORA_STANDIN_GEN_API void* velmora_standin_gen_property_object(void* object, const char* property);
/* Fault injection: the named property of such an object now holds a new
 * object of the given .NET type (an unregistered type, or a subclass of the
 * declared one); a handle to it, or NULL when `object` is not such an object. */
VELMORA_STANDIN_GEN_API void* velmora_standin_gen_set_property_object(void* object, const char* property,
                                                                      const char* dotnet_type_name);
/* The bytes the named property of such an object holds: their count, with
 * up to `size` of them copied to `buffer`; -1 when it holds no bytes. */
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_property_bytes(void* object, const char* property,
                                                                     unsigned char* buffer, long long size);
/* The named property of such an object now holds these bytes (as .NET code
 * of the library sets a byte[] it keeps); 0, or -1 when `object` is not such
 * an object. */
VELMORA_STANDIN_GEN_API int velmora_standin_gen_set_property_bytes(void* object, const char* property,
                                                                   const unsigned char* data, int length);
/* The values such an object keeps itself (not those its class answers for
 * what it never set, nor objects it makes when first read); -1 when `object`
 * is not such an object. */
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_stored_properties(void* object);
/* The .NET objects made on the calling thread so far. */
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_objects_made(void);
/* The presentation model objects alive in the process (presentations, pages,
 * shapes, their lists and parts), however they were made. */
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_live_model_objects(void);
/* How many PPTX saves walked their document for the values a package does
 * not hold, and how many such values live objects hold now. */
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_unheld_walks(void);
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_unheld_values(void);
/* How many PPTX saves walked their document for the fonts it uses. */
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_font_walks(void);
/* How many times a package part held deflated as read was inflated whole
 * (its bytes asked for, or its stream checked as a save writes it). */
VELMORA_STANDIN_GEN_API long long velmora_standin_gen_packed_inflations(void);

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_STANDIN_GEN_H */
