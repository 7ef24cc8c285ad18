// Font data, font substitution and fall-back rules and their collections as
// the presentation library keeps them: a font data object names a font (and
// resolves a theme font reference); a substitution rule holds its two fonts
// and its condition; a fall-back rule a range of characters and the names of
// its fonts, which it lists, searches and hands out as a string[]; the rule
// collections hold their rules in the order added.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>

#include "runtime/generic.h"
#include "presentation/fonts/presentation_fonts.h"
#include "presentation/calls/call_rows.h"
#include "presentation/calls/calls.h"
#include "presentation/model/access.h"
#include "gen_text_fonts_delegates.h"
#include "gen_model_keys.h"
#include "presentation/model/fields.h"

namespace prop = velmora::standin::prop;
namespace field = velmora::standin::field;

namespace velmora::standin::fonts {

namespace gs = gen;

// The name is kept as a model field and not as a C++ member, so font_name_of can read it from a
// plain GenObject as well.
FontDataObject::FontDataObject(std::u16string name) : gen::GenObject(kFontDataType) { model::set(*this, field::FontName, std::move(name)); }

std::u16string FontDataObject::name() const {
    return model::get(*this, field::FontName);
}

// The comparison is exact, so "Arial" and "arial" are different fonts here, unlike in same_name.
// An object of another class gives a null cast and so is unequal.
bool FontDataObject::equals(const Object& other) const {
    auto* font = dynamic_cast<const FontDataObject*>(&other);
    return font && font->name() == name();
}

// FNV-1a taken over UTF-16 units instead of bytes. It uses the same name as equals, so equal fonts
// have equal hashes; if equals ever ignored case, this would have to do so too. The arithmetic is
// unsigned because it is meant to wrap. An empty name skips the loop and gives 2166136261, which
// is -2128831035 as an int32_t.
int32_t FontDataObject::hash_code() const {
    uint32_t hash = 2166136261u;
    for (char16_t c : name()) hash = (hash ^ c) * 16777619u;
    return static_cast<int32_t>(hash);
}

// Copies as FontDataObject, so the clone keeps equality and hashing by name, which a plain
// GenObject copy would lose.
ObjectPtr FontDataObject::clone() const { return std::make_shared<FontDataObject>(*this); }

Gen new_font_data(std::u16string name) { return std::make_shared<FontDataObject>(std::move(name)); }

namespace {
// Font data read back from a document compares by name as well.
const bool font_data_registered =
    gen::register_object_maker(kFontDataType, [] { return new_font_data(std::u16string()); });
}  // namespace

// No value means that the pointer is null or the object is not a GenObject. This differs from an
// empty name, which is a value.
std::optional<std::u16string> font_name_of(const Object* font) {
    auto* object = dynamic_cast<const gen::GenObject*>(font);
    if (!object) return std::nullopt;
    return model::get(*object, field::FontName);
}

// A null collection, a missing Latin font and an object without a name all end in an empty string,
// so callers need only one test for "no font given".
std::u16string latin_font_name(const Gen& fonts) {
    Gen latin = fonts ? model::get(*fonts, field::LatinFont) : nullptr;
    auto name = latin ? font_name_of(latin.get()) : std::nullopt;
    return name ? *name : std::u16string();
}

// Relies on null_argument not returning, since object is dereferenced right after it. The optional
// needs no test of its own: it is empty only for null or for something that is not a GenObject,
// and both are ruled out by then.
std::u16string required_font_name(const gen::VariantArg* font, const char* parameter) {
    Gen object = slides::argument(font);
    if (!object) slides::null_argument(parameter);
    return *font_name_of(object.get());
}

// A negative length counts as null, just like a null pointer. An empty text has length 0 and
// passes, so callers that need a non-empty name have to check that themselves.
std::u16string text_of_required(const gen::StringArg* text, const char* parameter) {
    if (!text || text->length < 0) slides::null_argument(parameter);
    return gen::text_of(text);
}

// Gives the distinct family names in a font file held in memory, in face order. Data that FreeType
// cannot open gives an empty list and not an exception; required_families turns that into an error
// for callers that need a font.
std::vector<std::u16string> families_in_bytes(const uint8_t* data, std::size_t length) {
    std::vector<std::u16string> families;
    static std::mutex mutex;  // one FreeType library, used by one call at a time
    static FT_Library library = nullptr;
    // Taken before library is looked at, so two first calls cannot both initialise it, and held
    // until the last face is closed.
    std::lock_guard<std::mutex> lock(mutex);
    if (!library && FT_Init_FreeType(&library) != 0) return families;
    if (!data || length == 0) return families;
    // The real count is known only once a face is open, so the loop starts with one and corrects
    // itself. For a collection of three faces, index 0 sets faces to 3 and the loop goes on with 1
    // and 2.
    FT_Long faces = 1;
    for (FT_Long index = 0; index < faces; ++index) {
        FT_Face face = nullptr;
        // FreeType reads from data without copying it, so the buffer has to outlive the face; each
        // face is closed within its own pass. The first face that fails ends the loop, and the
        // names already found are kept.
        if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(length), index, &face) != 0) break;
        faces = face->num_faces;
        if (face->family_name) {
            std::u16string family = utf8_to_utf16(face->family_name);
            if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
        }
        FT_Done_Face(face);
    }
    return families;
}

// Separates two failures: a null or negative-length argument is reported as a null argument, while
// bytes without a readable family, including an array of length 0, raise ArgumentException.
std::vector<std::u16string> required_families(const gen::BytesArg* data, const char* parameter) {
    if (!data || data->length < 0) slides::null_argument(parameter);
    auto families = families_in_bytes(static_cast<const uint8_t*>(data->data), static_cast<std::size_t>(data->length));
    if (families.empty())
        throw DotNetException{"System.ArgumentException",
                              std::string("The data is not a font file. (Parameter '") + parameter + "')"};
    return families;
}

// Folds only A to Z, by adding 32, so the result does not depend on the locale. "ARIAL" equals
// "arial", but "É" and "é" stay different. The sizes are compared first because std::equal reads
// as many units from b as a has.
bool same_name(const std::u16string& a, const std::u16string& b) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char16_t x, char16_t y) { return lower(x) == lower(y); });
}

// Items that are not texts are left out. Positions in the result match positions in the object
// only while it holds nothing but texts, which is what set_texts writes.
std::vector<std::u16string> texts_of(const gen::GenObject& object) {
    std::vector<std::u16string> texts;
    for (const gen::Value& item : object.items())
        if (auto* text = std::get_if<std::u16string>(&item)) texts.push_back(*text);
    return texts;
}

// Replaces the whole item list and does not append. The callers below read with texts_of, change
// the copy and write it back here, so an exception in between leaves the rule unchanged.
void set_texts(gen::GenObject& object, const std::vector<std::u16string>& texts) {
    object.set_items(std::vector<gen::Value>(texts.begin(), texts.end()));
}

// The element type is looked up for the calling assembly, so the array has the string[] type that
// this caller knows. It starts with length 0 and receives its contents through assign_texts.
void* string_array(const Call& call, const std::vector<std::u16string>& texts) {
    auto array = std::dynamic_pointer_cast<generic::ArrayBase>(
        generic::element_type_for(call.assembly, kStringArrayTag).new_array(0));
    array->assign_texts(std::vector<generic::Text>(texts.begin(), texts.end()));
    return make_handle(array);
}

// Null entries are dropped, so the result can be shorter than the array: "a", null, "b" gives two
// names. A null argument and a value that does not read as an array are both reported as a null
// argument.
std::vector<std::u16string> read_strings(const Call& call, const gen::VariantArg* array, const char* parameter) {
    // The cast treats the two VariantArg types as the same memory, so their layouts must stay
    // identical.
    ObjectPtr read = array ? generic::read_array(call.assembly, kStringArrayTag, *reinterpret_cast<const interop::VariantArg*>(array)) : nullptr;
    auto strings = std::dynamic_pointer_cast<generic::ArrayBase>(read);
    if (!strings) slides::null_argument(parameter);
    std::vector<generic::Text> texts;
    strings->texts(texts);
    std::vector<std::u16string> out;
    for (const generic::Text& text : texts)
        if (text) out.push_back(*text);
    return out;
}

}  // namespace velmora::standin::fonts

namespace {

namespace gs = velmora::standin::gen;
namespace fonts = velmora::standin::fonts;
namespace model = velmora::standin::model;
using velmora::standin::Call;
using velmora::standin::DotNetException;
using velmora::standin::ObjectPtr;
using velmora::standin::PyObject;
using velmora::standin::slides::guarded;
using velmora::standin::slides::Out;

// ---------------------------------------------------------------- font data

// Theme font references and what the default theme's font scheme gives them.
constexpr std::pair<const char16_t*, const char16_t*> kThemeFonts[] = {
    {u"+mj-lt", u"Calibri Light"}, {u"+mn-lt", u"Calibri"}, {u"+mj-ea", u""},
    {u"+mn-ea", u""},              {u"+mj-cs", u""},        {u"+mn-cs", u""}};

// A theme font reference as effective theme data (IThemeEffectiveData)
// gives it; empty for any other name or a font the data does not name.
std::u16string font_of_effective(const gs::GenObject& effective, const std::u16string& name) {
    // Only the two Latin references are looked up in the theme. The others come back empty, and
    // font_name then resolves them from kThemeFonts.
    if (name != u"+mj-lt" && name != u"+mn-lt") return std::u16string();
    namespace model = velmora::standin::model;
    fonts::Gen scheme = model::get(effective, field::FontScheme);
    // "+mj-lt" reads the major fonts and "+mn-lt" the minor ones. A theme without a font scheme
    // gives an empty name, which sends the caller to the defaults.
    return scheme ? fonts::latin_font_name(model::get(*scheme, name == u"+mj-lt" ? field::Major : field::Minor))
                  : std::u16string();
}

struct FontDataShims {
    // Resolves a name in three steps: the given theme, then the default table, then the name
    // itself. Without a theme "+mn-lt" gives "Calibri", while "Arial" matches no reference and
    // comes back as it is.
    static PyObject* font_name(Call& call, void* handle, const gs::VariantArg* theme = nullptr) {
        return guarded<PyObject*>(call, nullptr, [&] {
            std::u16string name = *fonts::font_name_of(gs::self(handle).get());
            if (auto data = theme ? velmora::standin::slides::argument(theme) : nullptr) {
                std::u16string given = font_of_effective(*data, name);
                // An empty answer means that the theme does not name this font, so it must not be
                // returned; the default table gets its turn instead.
                if (!given.empty()) return gs::make_str(call, given);
            }
            // A match returns even when its font is empty, so "+mj-ea" without a theme font gives
            // an empty string and not the reference itself.
            for (const auto& [reference, font] : kThemeFonts)
                if (name == reference) return gs::make_str(call, font);
            return gs::make_str(call, name);
        });
    }
    static void create(Call& call, const gs::StringArg* name, Out* out) {
        guarded(call, [&] { velmora::standin::slides::set_result(out, fonts::new_font_data(fonts::text_of_required(name, "fontName"))); });
    }
};

// ---------------------------------------------------------------- fall-back rules

std::vector<std::u16string> split_names(const std::u16string& names) {
    // Splits at commas and trims spaces, but not tabs or other white space. Parts that are empty
    // after trimming are dropped: "Arial, ,Calibri " gives "Arial" and "Calibri", and an empty
    // text gives no names.
    std::vector<std::u16string> out;
    std::size_t start = 0;
    // The bound includes names.size() because substr accepts that position and the last part may
    // be empty. For "A,B" start goes 0, 2, 4; 4 is past the size of 3 and ends the loop. The last
    // part gets there because a missing comma is taken to be at the end of the text.
    while (start <= names.size()) {
        std::size_t comma = names.find(u',', start);
        if (comma == std::u16string::npos) comma = names.size();
        std::u16string name = names.substr(start, comma - start);
        const auto first = name.find_first_not_of(u' ');
        const auto last = name.find_last_not_of(u' ');
        // The test comes before the substr, since for a part made only of spaces both positions
        // are npos and their difference would mean nothing.
        if (first != std::u16string::npos) out.push_back(name.substr(first, last - first + 1));
        start = comma + 1;
    }
    return out;
}

struct FallBackShims {
    // Shared by both constructors once their names are in a vector. It runs inside their guarded
    // call, so it can throw freely.
    static void* make(Call& call, uint32_t start, uint32_t end, const std::vector<std::u16string>& names) {
        auto rule = std::make_shared<gs::GenObject>("Velmora.Dudeze.FontFallBackRule");
        // Both ends are stored as given, widened to uint64_t; they are neither compared nor
        // swapped.
        model::set(*rule, field::RangeStartIndex, uint64_t{start});
        model::set(*rule, field::RangeEndIndex, uint64_t{end});
        // The names go through add and not straight into set_texts, so a list such as
        // "Arial,Arial" leaves one entry from the start.
        add(*rule, names);
        return velmora::standin::make_handle(rule);
    }
    static void* from_text(Call& call, uint32_t start, uint32_t end, const gs::StringArg* names) {
        return guarded<void*>(call, nullptr,
                              [&] { return make(call, start, end, split_names(fonts::text_of_required(names, "fontNames"))); });
    }
    static void* from_array(Call& call, uint32_t start, uint32_t end, const gs::VariantArg* names) {
        return guarded<void*>(call, nullptr,
                              [&] { return make(call, start, end, fonts::read_strings(call, names, "fontNames")); });
    }
    // Appends the names the rule does not hold yet.
    static void add(gs::GenObject& rule, const std::vector<std::u16string>& names) {
        // New names are appended to the same vector that is searched, so duplicates within the
        // argument are caught as well as those already in the rule. The comparison is exact:
        // "Arial" and "arial" are both kept.
        std::vector<std::u16string> held = fonts::texts_of(rule);
        for (const auto& name : names)
            if (std::find(held.begin(), held.end(), name) == held.end()) held.push_back(name);
        fonts::set_texts(rule, held);
    }
    // One text may bring several names, since it is split at commas like the constructor's list;
    // "Arial,Calibri" adds two fonts.
    static void add_text(Call& call, void* handle, const gs::StringArg* name) {
        guarded(call, [&] { add(*gs::self(handle), split_names(fonts::text_of_required(name, "fontName"))); });
    }
    static void add_array(Call& call, void* handle, const gs::VariantArg* names) {
        guarded(call, [&] { add(*gs::self(handle), fonts::read_strings(call, names, "fontNames")); });
    }
    // Serves both overloads. With range false the whole list is returned and start and count are
    // ignored, so they need not be valid.
    static void* to_array(Call& call, void* handle, int32_t start, int32_t count, bool range) {
        return guarded<void*>(call, nullptr, [&] {
            std::vector<std::u16string> names = fonts::texts_of(*gs::self(handle));
            if (!range) return fonts::string_array(call, names);
            // The negative tests come first because the casts would turn a negative into a huge
            // number. Adding as size_t avoids an int32_t overflow. With three names, start 3 and
            // count 0 is allowed and gives an empty array, while start 2 and count 2 throws.
            if (start < 0 || count < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > names.size())
                throw DotNetException{"System.ArgumentException",
                                      "Offset and length were out of bounds for the array or count is greater than "
                                      "the number of elements from index to the end of the source collection."};
            return fonts::string_array(call, {names.begin() + start, names.begin() + start + count});
        });
    }
    // Removes the names only; the rule's range fields are not touched.
    static void clear(Call& call, void* handle) {
        guarded(call, [&] { gs::self(handle)->set_items({}); });
    }
    // Matches the name exactly as stored and does not split it at commas. A name that the rule
    // does not hold leaves the list as it was and raises no error, but a null name is reported as
    // a null argument.
    static void remove(Call& call, void* handle, const gs::StringArg* name) {
        guarded(call, [&] {
            auto rule = gs::self(handle);
            std::vector<std::u16string> names = fonts::texts_of(*rule);
            const std::u16string target = fonts::text_of_required(name, "fontName");
            names.erase(std::remove(names.begin(), names.end(), target), names.end());
            fonts::set_texts(*rule, names);
        });
    }
    static void remove_at(Call& call, void* handle, int32_t index) {
        guarded(call, [&] {
            auto rule = gs::self(handle);
            std::vector<std::u16string> names = fonts::texts_of(*rule);
            // Has to come before the erase, which has undefined behaviour for a position outside
            // the vector.
            velmora::standin::slides::check_index(index, names.size(), false);
            names.erase(names.begin() + index);
            fonts::set_texts(*rule, names);
        });
    }
    // A null name is searched for as an empty text instead of being rejected, unlike in remove.
    // The result -1 stands for "not found" and is also the value given when the call fails.
    static int32_t index_of(Call& call, void* handle, const gs::StringArg* name) {
        return guarded<int32_t>(call, -1, [&] {
            std::vector<std::u16string> names = fonts::texts_of(*gs::self(handle));
            const std::u16string target = name && name->length >= 0 ? gs::text_of(name) : std::u16string();
            auto found = std::find(names.begin(), names.end(), target);
            return found == names.end() ? -1 : static_cast<int32_t>(found - names.begin());
        });
    }
    // Counts the items directly, without building the list of texts as the other methods do; the
    // two agree because add writes texts only.
    static int32_t count(Call& call, void* handle) {
        return guarded<int32_t>(call, 0, [&] { return static_cast<int32_t>(gs::self(handle)->item_count()); });
    }
    // Reports through its return value: 0 with the string in out, 2 for an index outside the list,
    // 1 for any other failure. Negative indices are not counted from the end here but give 2, and
    // out is not written in that case.
    static int32_t item(Call& call, void* handle, int32_t index, PyObject** out) {
        return guarded<int32_t>(call, 1, [&] {
            std::vector<std::u16string> names = fonts::texts_of(*gs::self(handle));
            if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return 2;
            *out = gs::make_str(call, names[index]);
            // Making the string can itself fail, and a null result must not be reported as
            // success.
            return *out ? 0 : 1;
        });
    }
};

// ---------------------------------------------------------------- substitution rules

void* substitution_rule(Call& call, const gs::VariantArg* source, const gs::VariantArg* dest, int64_t condition) {
    return guarded<void*>(call, nullptr, [&] {
        auto from = velmora::standin::slides::required(source, "sourceFont");
        auto to = velmora::standin::slides::required(dest, "destFont");
        auto rule = std::make_shared<gs::GenObject>("Velmora.Dudeze.FontSubstRule");
        model::set(*rule, field::SourceFont, ObjectPtr(from));
        model::set(*rule, field::DestFont, ObjectPtr(to));
        model::set(*rule, field::ReplaceFontCondition, condition);
        return velmora::standin::make_handle(rule);
    });
}

// The names passed to text_of_required are the ones the error message shows, and they differ from
// the parameter names here. If either text is null, the unfinished object is released and no
// handle is made.
void* substitution_info(Call& call, const gs::StringArg* original, const gs::StringArg* substituted) {
    return guarded<void*>(call, nullptr, [&] {
        auto info = std::make_shared<gs::GenObject>("Velmora.Dudeze.FontSubstitutionInfo");
        model::set(*info, field::OriginalFontName, fonts::text_of_required(original, "originFontName"));
        model::set(*info, field::SubstitutedFontName, fonts::text_of_required(substituted, "substFontName"));
        return velmora::standin::make_handle(info);
    });
}

// ---------------------------------------------------------------- rule collections

void add_rule(Call& call, void* handle, const gs::VariantArg* rule, const char* parameter) {
    guarded(call, [&] { gs::self(handle)->add_item(ObjectPtr(velmora::standin::slides::required(rule, parameter))); });
}

// Hands drop the address of the rule object and not its field values. A null rule is rejected
// before the collection is touched.
void remove_rule(Call& call, void* handle, const gs::VariantArg* rule, const char* parameter) {
    guarded(call, [&] {
        auto target = velmora::standin::slides::required(rule, parameter);
        velmora::standin::model::drop(*gs::self(handle), target.get());
    });
}

}  // namespace

// Expanded inside the delegates namespace of the class. That namespace tells apart functions of
// the same name, such as the several call_000_Remove in this file.
#define VELMORA_FONT_DATA_SHIMS \
    PyObject* call_000_GetFontName(Call& c, void* h, const gs::VariantArg* t) { return FontDataShims::font_name(c, h, t); }
namespace velmora::standin::delegates::Velmora::Dudeze::FontData {
// Creates the object through new_font_data, as the factory does, so fonts from either route
// compare equal when their names match. A null name is an error, an empty one is not.
void* ctor_000_FontData(Call& c, const gs::StringArg* name) {
    return guarded<void*>(c, nullptr, [&] {
        return velmora::standin::make_handle(fonts::new_font_data(fonts::text_of_required(name, "fontName")));
    });
}
VELMORA_FONT_DATA_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontData

// The factory object itself is not used, hence the unnamed handle; the new font goes to the caller
// through the out parameter and not as a return value.
#define VELMORA_FONT_FACTORY_SHIMS \
    void call_000_CreateFontData(Call& c, void*, const gs::StringArg* n, Out* r) { FontDataShims::create(c, n, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::FontDataFactory {
VELMORA_FONT_FACTORY_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontDataFactory

// The numbers tell the overloads apart: 000 of AddFallBackFonts takes a text that is split at
// commas, 001 an array whose entries are taken whole. ToArray without a range passes two zeros,
// which to_array ignores because of the false flag.
#define VELMORA_FALL_BACK_RULE_SHIMS                                                                                \
    void call_000_AddFallBackFonts(Call& c, void* h, const gs::StringArg* n) { FallBackShims::add_text(c, h, n); }  \
    void call_001_AddFallBackFonts(Call& c, void* h, const gs::VariantArg* n) { FallBackShims::add_array(c, h, n); } \
    void* call_000_ToArray(Call& c, void* h) { return FallBackShims::to_array(c, h, 0, 0, false); }                \
    void* call_001_ToArray(Call& c, void* h, int32_t s, int32_t n) { return FallBackShims::to_array(c, h, s, n, true); } \
    void call_000_Clear(Call& c, void* h) { FallBackShims::clear(c, h); }                                          \
    void call_000_Remove(Call& c, void* h, const gs::StringArg* n) { FallBackShims::remove(c, h, n); }             \
    void call_000_RemoveAt(Call& c, void* h, int32_t i) { FallBackShims::remove_at(c, h, i); }                     \
    int32_t call_000_IndexOf(Call& c, void* h, const gs::StringArg* n) { return FallBackShims::index_of(c, h, n); } \
    int32_t get_Count(Call& c, void* h) { return FallBackShims::count(c, h); }                                     \
    int32_t btp_SqGetItem(Call& c, void* h, int32_t i, PyObject** r) { return FallBackShims::item(c, h, i, r); }
namespace velmora::standin::delegates::Velmora::Dudeze::FontFallBackRule {
VELMORA_FALL_BACK_RULE_SHIMS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontFallBackRule

namespace velmora::standin::delegates::Velmora::Dudeze::FontFallBackRule {
// Takes the names as one comma-separated text.
void* ctor_000_FontFallBackRule(Call& c, uint32_t s, uint32_t e, const gs::StringArg* n) {
    return FallBackShims::from_text(c, s, e, n);
}
// Takes the names as an array, so a name may contain a comma, which the text form would split.
void* ctor_001_FontFallBackRule(Call& c, uint32_t s, uint32_t e, const gs::VariantArg* n) {
    return FallBackShims::from_array(c, s, e, n);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontFallBackRule

namespace velmora::standin::delegates::Velmora::Dudeze::FontSubstRule {
// Without a condition the rule gets kWhenInaccessible; the other constructor stores the caller's
// number unchecked.
void* ctor_000_FontSubstRule(Call& c, const gs::VariantArg* s, const gs::VariantArg* d) {
    return substitution_rule(c, s, d, fonts::kWhenInaccessible);
}
void* ctor_001_FontSubstRule(Call& c, const gs::VariantArg* s, const gs::VariantArg* d, int32_t condition) {
    return substitution_rule(c, s, d, condition);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontSubstRule

namespace velmora::standin::delegates::Velmora::Dudeze::FontSubstitutionInfo {
void* ctor_000_FontSubstitutionInfo(Call& c, const gs::StringArg* o, const gs::StringArg* s) {
    return substitution_info(c, o, s);
}
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontSubstitutionInfo

// The two parameter names differ, sourceRule for adding and targetRule for removing, and appear in
// the error for a null rule.
#define VELMORA_FALL_BACK_COLLECTION_SHIMS                                                                      \
    void call_000_Add(Call& c, void* h, const gs::VariantArg* r) { add_rule(c, h, r, "sourceRule"); }            \
    void call_000_Remove(Call& c, void* h, const gs::VariantArg* r) { remove_rule(c, h, r, "targetRule"); }
namespace velmora::standin::delegates::Velmora::Dudeze::FontFallBackRulesCollection {
VELMORA_FALL_BACK_COLLECTION_SHIMS VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontFallBackRulesCollection
namespace velmora::standin::delegates::Velmora::Dudeze::IFontFallBackRulesCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IFontFallBackRulesCollection

// Does the same work as the fall-back collection's functions, but both errors call the parameter
// value. The helpers do not check the rule's class, so the two collections differ only in these
// names.
#define VELMORA_SUBST_COLLECTION_SHIMS                                                                      \
    void call_000_Add(Call& c, void* h, const gs::VariantArg* r) { add_rule(c, h, r, "value"); }             \
    void call_000_Remove(Call& c, void* h, const gs::VariantArg* r) { remove_rule(c, h, r, "value"); }
namespace velmora::standin::delegates::Velmora::Dudeze::FontSubstRuleCollection {
VELMORA_SUBST_COLLECTION_SHIMS VELMORA_SLIDES_ITEM_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::FontSubstRuleCollection
namespace velmora::standin::delegates::Velmora::Dudeze::IFontSubstRuleCollection {
VELMORA_SLIDES_VIEW_ROWS
}  // namespace velmora::standin::delegates::Velmora::Dudeze::IFontSubstRuleCollection
