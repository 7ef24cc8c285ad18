// What the presentation's font shims share: font data objects (a font name,
// equal by name), the names a font file holds (FreeType), and whether a font
// is available: installed (fontconfig), loaded by FontsLoader, or embedded
// in the document asking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "presentation/calls/calls.h"

namespace velmora::standin::fonts {

using slides::Gen;

constexpr const char* kFontDataType = "Velmora.Dudeze.FontData";
constexpr const char* kFontDataArrayTag = "C0C7FC3A";
constexpr const char* kStringArrayTag = "CBE911FC";
// FontSubstCondition values.
constexpr int64_t kWhenInaccessible = 101;
constexpr int64_t kAlways = 8020;

// Velmora.Dudeze.FontData: equal to another font data of the same name.
class FontDataObject : public gen::GenObject {
public:
    explicit FontDataObject(std::u16string name);
    FontDataObject(const FontDataObject& other) = default;
    std::u16string name() const;
    bool equals(const Object& other) const override;
    int32_t hash_code() const override;
    ObjectPtr clone() const override;
};

Gen new_font_data(std::u16string name);
// The type of a fonts manager's list of embedded fonts (each a FontData that
// keeps its EmbedFontRule and, embedded from bytes, its FontFile).
inline constexpr const char* kEmbeddedFontList = "System.Collections.Generic.List`1[Velmora.Dudeze.IFontData]";
// The name of a font data object (any IFontData), null for a null object.
std::optional<std::u16string> font_name_of(const Object* font);
// The name of the Latin font of a set of fonts (a theme's major or minor
// fonts; empty: none).
std::u16string latin_font_name(const Gen& fonts);
// The font name a font data argument gives: ArgumentNullException when it is None.
std::u16string required_font_name(const gen::VariantArg* font, const char* parameter);
std::u16string text_of_required(const gen::StringArg* text, const char* parameter);

// The family names in a font file given as bytes, read with FreeType (one
// per face); empty when the bytes hold no font.
std::vector<std::u16string> families_in_bytes(const uint8_t* data, std::size_t length);
// The same for bytes that must hold a font: ArgumentException otherwise.
std::vector<std::u16string> required_families(const gen::BytesArg* data, const char* parameter);

// FontsLoader's process-wide fonts: the families of the external folders
// and of the font files loaded from memory.
bool loaded_externally(const std::u16string& family);
// A font a document can use: installed, loaded externally, or among its
// embedded fonts (`embedded`, may be null).
bool available(const std::u16string& family, const gen::GenObject* manager);
// The family that is drawn for a font that is not available.
std::u16string fallback_family(const std::u16string& name);

bool same_name(const std::u16string& a, const std::u16string& b);  // case-insensitive, as font names compare
std::vector<std::u16string> texts_of(const gen::GenObject& object);  // a GenObject's string items
void set_texts(gen::GenObject& object, const std::vector<std::u16string>& texts);
void* string_array(const Call& call, const std::vector<std::u16string>& texts);
// The strings .NET reads from a string[] argument (null items are skipped);
// ArgumentNullException for a null array.
std::vector<std::u16string> read_strings(const Call& call, const gen::VariantArg* array, const char* parameter);

}  // namespace velmora::standin::fonts
