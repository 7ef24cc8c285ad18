/*
 * Finds the faces behind a .NET font family and style through fontconfig, reads their design
 * metrics with FreeType and turns them into cairo faces. A family is a name with a list of files;
 * an empty list stands for the installed fonts. Metrics, cairo faces and font files all take their
 * face from choose_face, so measuring and drawing agree on it. The caches filled on demand are
 * static maps behind one non-recursive mutex: code that holds it must not call another function
 * that locks it. The size functions at the end scale the design metrics to pixels.
 */
#include "drawing/text/font_model.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include <unistd.h>

namespace velmora::standin::drawing {

namespace {

// Guards the on-demand caches and the fontconfig queries made while filling them. The lists of
// installed names do without it, since C++ initialises a local static once even with several
// threads.
std::mutex& model_mutex() {
    static std::mutex m;
    return m;
}

FcConfig* config() {
    static FcConfig* c = [] {
        FcInit();
        // Takes a reference to the current configuration and keeps it for the life of the process,
        // so every query sees the same set of fonts.
        return FcConfigReference(nullptr);
    }();
    return c;
}

// Lets a Pattern own one reference to an FcPattern, released on every path including exceptions.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// A face's family as GDI names it: the last of its family names (fontconfig
// puts the typographic family first: "DejaVu Sans" before "DejaVu Sans
// Condensed").
std::string face_family(FcPattern* face) {
    std::string name;
    FcChar8* value = nullptr;
    // Each round overwrites the name, so the last one remains; a face without a family gives an
    // empty string. The value belongs to the pattern, hence the copy.
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &value) == FcResultMatch; ++i)
        name = reinterpret_cast<const char*>(value);
    return name;
}

bool bold_face(FcPattern* face) {
    // A face that states no weight keeps this default and counts as regular. The threshold makes
    // demibold bold, while medium is not.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
    return weight >= FC_WEIGHT_DEMIBOLD;
}

bool italic_face(FcPattern* face) {
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(face, FC_SLANT, 0, &slant);
    // Oblique faces count as italic too.
    return slant != FC_SLANT_ROMAN;
}

// Only the bold and italic bits are compared; other style bits do not affect the choice of face.
bool face_has_style(FcPattern* face, int32_t style) {
    return bold_face(face) == ((style & kFontBold) != 0) && italic_face(face) == ((style & kFontItalic) != 0);
}

// The faces of a family: each face of its files, or the installed faces
// whose family it is.
std::vector<Pattern> family_faces(const FontFamilyObject& family) {
    std::vector<Pattern> faces;
    if (!family.files().empty()) {
        for (const std::string& path : family.files()) {
            // One is enough to start the loop; the query then writes the real number of faces into
            // count. For a font collection file with three faces, the query at index 0 raises it
            // to 3 and the loop goes on to 1 and 2.
            int count = 1;
            for (int index = 0; index < count; ++index) {
                FcPattern* face =
                    FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), index, nullptr, &count);
                // A file that cannot be read ends its own loop only; the remaining files are still
                // searched.
                if (!face) break;
                if (face_family(face) == family.name())
                    faces.emplace_back(face);
                else
                    FcPatternDestroy(face);
            }
        }
        return faces;
    }
    Pattern query(FcPatternCreate());
    FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.name().c_str()));
    // The listed patterns hold just these properties. The file and index are needed later by the
    // sort and by face_file, weight and slant by the style tests.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(config(), query.get(), objects);
    FcObjectSetDestroy(objects);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            // fontconfig matches any of a face's family names, so a query for "DejaVu Sans" can
            // also list the Condensed faces; comparing the last name drops them. The duplicate is
            // needed because the set, with its own patterns, is destroyed below.
            if (face_family(set->fonts[i]) == family.name()) faces.emplace_back(FcPatternDuplicate(set->fonts[i]));
        }
        FcFontSetDestroy(set);
    }
    // Files in a stable order, so that one face is always chosen.
    std::sort(faces.begin(), faces.end(), [](const Pattern& a, const Pattern& b) {
        FcChar8* fa = nullptr;
        FcChar8* fb = nullptr;
        FcPatternGetString(a.get(), FC_FILE, 0, &fa);
        FcPatternGetString(b.get(), FC_FILE, 0, &fb);
        return std::string(fa ? reinterpret_cast<char*>(fa) : "") < std::string(fb ? reinterpret_cast<char*>(fb) : "");
    });
    return faces;
}

// The face that serves a style: the exact one, else one of the same
// weight, else any (cairo then synthesises what is missing).
Pattern choose_face(const FontFamilyObject& family, int32_t style) {
    std::vector<Pattern> faces = family_faces(family);
    // Moves the first fitting face out of the list. A failed search moves nothing, so the next,
    // looser one still sees every face.
    auto pick = [&](auto&& fits) -> Pattern {
        for (Pattern& face : faces)
            if (fits(face.get())) return std::move(face);
        return nullptr;
    };
    if (Pattern p = pick([&](FcPattern* f) { return face_has_style(f, style); })) return p;
    if (Pattern p = pick([&](FcPattern* f) { return bold_face(f) == ((style & kFontBold) != 0); })) return p;
    // Before settling for any face, a plain regular one is preferred. A bold italic request to a
    // family with Regular and Bold has already taken Bold above, and font_face then adds the
    // slant.
    if (Pattern p = pick([](FcPattern* f) { return !bold_face(f) && !italic_face(f); })) return p;
    if (!faces.empty()) return std::move(faces.front());
    throw DotNetException{"System.ArgumentException", "Font '" + family.name() + "' cannot be found."};
}

std::string face_file(FcPattern* face, int* index) {
    FcChar8* file = nullptr;
    *index = 0;
    // The string belongs to the pattern, so it is copied on return and stays valid after the
    // pattern is destroyed. A face without an index keeps 0.
    FcPatternGetString(face, FC_FILE, 0, &file);
    FcPatternGetInteger(face, FC_INDEX, 0, index);
    return file ? reinterpret_cast<const char*>(file) : "";
}

using StyleKey = std::tuple<std::string, std::vector<std::string>, int32_t>;

// Leaves out the style bits that do not change the face, so such styles share one cache entry. The
// files are part of the key because two private collections can hold different fonts under one
// name.
StyleKey style_key(const FontFamilyObject& family, int32_t style) {
    return {family.name(), family.files(), style & (kFontBold | kFontItalic)};
}

std::string lower(std::string_view text) {
    std::string out(text);
    // Works byte by byte on UTF-8, so in the "C" locale only ASCII letters are folded. The
    // unsigned char parameter matters: tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string format_single(float value) {
    char buffer[32];
    // Gives the shortest text that reads back as the same float, with a point in any locale: 8.25
    // becomes "8.25" and 12 becomes "12".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// ---------------------------------------------------------------- objects

FontFamilyObject::FontFamilyObject(std::string name, std::vector<std::string> files)
    : Object("System.Drawing.FontFamily"), name_(std::move(name)), files_(std::move(files)) {}

std::u16string FontFamilyObject::to_string() const { return utf8_to_utf16("[FontFamily: Name=" + name_ + "]"); }

// Hashes the name alone. Families that differ only in their files collide, which is allowed, since
// equal families still hash alike.
int32_t FontFamilyObject::hash_code() const { return static_cast<int32_t>(std::hash<std::string>{}(name_)); }

bool FontFamilyObject::equals(const Object& other) const {
    auto* family = dynamic_cast<const FontFamilyObject*>(&other);
    return family && family->name_ == name_ && family->files_ == files_;
}

ObjectPtr FontFamilyObject::clone() const { return std::make_shared<FontFamilyObject>(*this); }

FamilyPtr new_family(std::string name, std::vector<std::string> files) {
    return std::make_shared<FontFamilyObject>(std::move(name), std::move(files));
}

FontObject::FontObject() : Object("System.Drawing.Font") {}

std::u16string FontObject::to_string() const {
    return utf8_to_utf16("[Font: Name=" + (family ? family->name() : std::string()) + ", Size=" + format_single(size) +
                         ", Units=" + std::to_string(unit) + ", GdiCharSet=" + std::to_string(gdi_char_set) +
                         ", GdiVerticalFont=" + (gdi_vertical_font ? "True" : "False") + "]");
}

int32_t FontObject::hash_code() const {
    // The character set and the vertical flag are left out although equals compares them; equal
    // fonts still get equal hashes.
    return (family ? family->hash_code() : 0) ^ static_cast<int32_t>(std::hash<float>{}(size)) ^ (style << 4) ^
           (unit << 8);
}

bool FontObject::equals(const Object& other) const {
    auto* font = dynamic_cast<const FontObject*>(&other);
    // Families match by identity or by value, so two fonts with separately made but equal families
    // are equal, as are two without a family.
    return font && (font->family == family || (font->family && family && font->family->equals(*family))) &&
           font->size == size && font->style == style && font->unit == unit && font->gdi_char_set == gdi_char_set &&
           font->gdi_vertical_font == gdi_vertical_font;
}

ObjectPtr FontObject::clone() const { return std::make_shared<FontObject>(*this); }

// ---------------------------------------------------------------- families

const std::vector<std::string>& installed_family_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        Pattern query(FcPatternCreate());
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* set = FcFontList(config(), query.get(), objects);
        FcObjectSetDestroy(objects);
        if (set) {
            for (int i = 0; i < set->nfont; ++i) {
                std::string name = face_family(set->fonts[i]);
                if (!name.empty()) out.push_back(std::move(name));
            }
            FcFontSetDestroy(set);
        }
        // std::unique removes only adjacent duplicates, so the sort must come first. The order
        // also decides the last-resort family in generic_family_name and which spelling
        // installed_family keeps.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return names;
}

std::optional<std::string> installed_family(std::u16string_view name) {
    // Installed names by their lower-case form, made once (the first name
    // in sorted order wins when two differ only in case).
    static const std::map<std::string, std::string> by_lower = [] {
        std::map<std::string, std::string> out;
        for (const std::string& family : installed_family_names()) out.emplace(lower(family), family);
        return out;
    }();
    // The search ignores case but returns the installed spelling, not the caller's.
    auto it = by_lower.find(lower(utf16_to_utf8(name)));
    if (it == by_lower.end()) return std::nullopt;
    return it->second;
}

std::string generic_family_name(int32_t generic) {
    // Any value other than serif or monospace counts as sans-serif.
    const char* alias = generic == kGenericSerif ? "serif" : generic == kGenericMonospace ? "monospace" : "sans-serif";
    std::lock_guard lock(model_mutex());
    static std::map<std::string, std::string> resolved;
    auto it = resolved.find(alias);
    if (it != resolved.end()) return it->second;
    Pattern query(FcNameParse(reinterpret_cast<const FcChar8*>(alias)));
    // FcFontMatch expects both substitutions first: this one applies the configured aliases, the
    // next fills in default properties.
    FcConfigSubstitute(config(), query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config(), query.get(), &result));
    std::string name = match ? face_family(match.get()) : std::string();
    // A match counts only if its name is among the installed families; otherwise the first
    // installed name in sorted order is used. installed_family takes no lock, so calling it with
    // the mutex held does not deadlock.
    if (name.empty() || !installed_family(utf8_to_utf16(name))) {
        if (installed_family_names().empty())
            throw DotNetException{"System.ArgumentException", "No font is installed on this machine."};
        name = installed_family_names().front();
    }
    // The fallback is cached as well, so an alias keeps its answer for the rest of the process.
    return resolved.emplace(alias, name).first->second;
}

std::string substitute_family(std::u16string_view name) {
    const std::string wanted = utf16_to_utf8(name);
    {
        std::lock_guard lock(model_mutex());
        static std::map<std::string, std::string> resolved;
        auto it = resolved.find(wanted);
        if (it != resolved.end()) return it->second;
        Pattern query(FcPatternCreate());
        FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
        FcConfigSubstitute(config(), query.get(), FcMatchPattern);
        FcDefaultSubstitute(query.get());
        FcResult result = FcResultNoMatch;
        Pattern match(FcFontMatch(config(), query.get(), &result));
        std::optional<std::string> family = match ? installed_family(utf8_to_utf16(face_family(match.get()))) : std::nullopt;
        if (family) return resolved.emplace(wanted, *family).first->second;
    }
    // Reached only after the block above has released the mutex, which generic_family_name locks
    // itself. This outcome is not cached under the wanted name, so the next call searches again.
    return generic_family_name(kGenericSansSerif);
}

// Lists each family once, in face order. The result is empty when the file cannot be read as a
// font, which add_file relies on to reject it.
std::vector<std::string> families_in_file(const std::string& path) {
    std::vector<std::string> names;
    int count = 1;
    for (int index = 0; index < count; ++index) {
        FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), index, nullptr, &count);
        if (!face) break;
        std::string name = face_family(face);
        FcPatternDestroy(face);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

namespace {

// The styles a family has faces of, one bit per bold/italic combination.
uint8_t style_bit(bool bold, bool italic) { return static_cast<uint8_t>(1u << ((bold ? 1 : 0) | (italic ? 2 : 0))); }

// A family as the face cache knows it: its name and its files (none: the
// installed family). Looked up without copying either.
using FamilyKey = std::pair<std::string, std::vector<std::string>>;
// Holds references only, so it must not outlive the family it was made from; it serves a single
// lookup and is never stored.
struct FamilyKeyView {
    const std::string& name;
    const std::vector<std::string>& files;
};
struct FamilyKeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
        // Both key forms are compared through the same two parts, name first and then files. The
        // map's find needs this common order to locate stored keys by a view.
        return std::tie(name_of(a), files_of(a)) < std::tie(name_of(b), files_of(b));
    }
    static const std::string& name_of(const FamilyKey& k) { return k.first; }
    static const std::string& name_of(const FamilyKeyView& k) { return k.name; }
    static const std::vector<std::string>& files_of(const FamilyKey& k) { return k.second; }
    static const std::vector<std::string>& files_of(const FamilyKeyView& k) { return k.files; }
};

}  // namespace

// Reports real faces only, not styles that font_face could synthesise.
bool style_available(const FontFamilyObject& family, int32_t style) {
    std::lock_guard lock(model_mutex());
    // The faces are listed once per family: the installed fonts do not change
    // under a running process, and a collection's family with another file
    // is another key.
    static std::map<FamilyKey, uint8_t, FamilyKeyLess> styles;
    auto it = styles.find(FamilyKeyView{family.name(), family.files()});
    if (it == styles.end()) {
        // A family with Regular and Bold Italic sets bits 0 and 3, so the value is 9; asking for
        // Bold tests bit 1 (value 2) and gives false. A family without faces is stored as 0 and
        // not searched again.
        uint8_t bits = 0;
        for (const Pattern& face : family_faces(family))
            bits |= style_bit(bold_face(face.get()), italic_face(face.get()));
        it = styles.emplace(FamilyKey{family.name(), family.files()}, bits).first;
    }
    return (it->second & style_bit((style & kFontBold) != 0, (style & kFontItalic) != 0)) != 0;
}

DesignMetrics design_metrics(const FontFamilyObject& family, int32_t style) {
    std::lock_guard lock(model_mutex());
    static std::map<StyleKey, DesignMetrics> cache;
    StyleKey key = style_key(family, style);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // Throws when the family has no face. Nothing has been cached by then, so a later call tries
    // again.
    Pattern face = choose_face(family, style);
    int index = 0;
    std::string file = face_file(face.get(), &index);
    FT_Library library = nullptr;
    FT_Face ft = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw DotNetException{"System.OutOfMemoryException", "Out of memory."};
    if (FT_New_Face(library, file.c_str(), index, &ft) != 0) {
        // The library has to be released here because the cleanup at the end is not reached once
        // this throws.
        FT_Done_FreeType(library);
        throw DotNetException{"System.IO.FileNotFoundException", "Could not read the font file '" + file + "'."};
    }
    // FreeType gives the descender as a negative number below the baseline; it is negated so that
    // the descent is a positive distance.
    DesignMetrics m{ft->units_per_EM, ft->ascender, -ft->descender, ft->height};
    // FreeType marks a missing OS/2 table with version 0xFFFF; the ascender and descender from the
    // face then stay in use.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2)); os2 && os2->version != 0xFFFF) {
        m.ascent = os2->usWinAscent;
        m.descent = os2->usWinDescent;
    }
    // Keeps lines from overlapping: an ascent of 1900 and a descent of 500 raise a height of 2300
    // to 2400.
    m.line_spacing = std::max<int32_t>(m.line_spacing, m.ascent + m.descent);
    // The OS/2 table belongs to the face, so its values must be copied before this call. The face
    // in turn goes before its library.
    FT_Done_Face(ft);
    FT_Done_FreeType(library);
    return cache.emplace(key, m).first->second;
}

cairo_font_face_t* font_face(const FontFamilyObject& family, int32_t style) {
    std::lock_guard lock(model_mutex());
    static std::map<StyleKey, cairo_font_face_t*> cache;  // kept for the process
    StyleKey key = style_key(family, style);
    auto it = cache.find(key);
    if (it == cache.end()) {
        Pattern face = choose_face(family, style);
        cairo_font_face_t* made = cairo_ft_font_face_create_for_pattern(face.get());
        unsigned synthesize = 0;
        // Only what the chosen face lacks is synthesised. A real bold face is not thickened again.
        if ((style & kFontBold) && !bold_face(face.get())) synthesize |= CAIRO_FT_SYNTHESIZE_BOLD;
        if ((style & kFontItalic) && !italic_face(face.get())) synthesize |= CAIRO_FT_SYNTHESIZE_OBLIQUE;
        if (synthesize) cairo_ft_font_face_set_synthesize(made, synthesize);
        it = cache.emplace(key, made).first;
    }
    // The cache keeps its own reference and the caller gets another, to be released with
    // cairo_font_face_destroy.
    return cairo_font_face_reference(it->second);
}

std::pair<std::string, int> font_file(const FontFamilyObject& family, int32_t style) {
    std::lock_guard lock(model_mutex());
    int index = 0;
    // The temporary Pattern lives to the end of this statement, long enough for face_file to copy
    // the path out of it.
    std::string file = face_file(choose_face(family, style).get(), &index);
    return {std::move(file), index};
}

// ---------------------------------------------------------------- collections

FontCollectionObject::FontCollectionObject(std::string type_name, bool installed)
    : Object(std::move(type_name)), installed_(installed) {}

void FontCollectionObject::add_file(const std::string& path) {
    if (access(path.c_str(), R_OK) != 0)
        throw DotNetException{"System.IO.FileNotFoundException", "Could not find file '" + path + "'."};
    std::vector<std::string> found = families_in_file(path);
    if (found.empty()) throw DotNetException{"System.ArgumentException", "The file '" + path + "' holds no font."};
    // Adding a path twice changes nothing, though the file must still be readable and hold a font.
    // Paths are compared as text, so two spellings of one path count as two files.
    if (std::find(files_.begin(), files_.end(), path) != files_.end()) return;
    files_.push_back(path);
    // The family names are read from the files once, as each is added.
    for (std::string& name : found) names_.push_back(std::move(name));
    std::sort(names_.begin(), names_.end());
    names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
}

const std::vector<std::string>& FontCollectionObject::names() const {
    return installed_ ? installed_family_names() : names_;
}

std::vector<FamilyPtr> FontCollectionObject::families() const {
    std::vector<FamilyPtr> out;
    // Each private family carries all files of the collection, and family_faces later filters them
    // by name. A family handed out earlier keeps its shorter list after another file is added, so
    // it no longer equals a new one of the same name.
    for (const std::string& name : names())
        out.push_back(new_family(name, installed_ ? std::vector<std::string>{} : files_));
    return out;
}

// Ignores case and returns null for an unknown name; it neither substitutes nor throws. The family
// gets the stored spelling of its name.
FamilyPtr FontCollectionObject::find(std::u16string_view name) const {
    if (installed_) {
        std::optional<std::string> found = installed_family(name);
        return found ? new_family(*found) : nullptr;
    }
    std::string wanted = lower(utf16_to_utf8(name));
    for (const std::string& held : names())
        if (lower(held) == wanted) return new_family(held, files_);
    return nullptr;
}

// ---------------------------------------------------------------- sizes

double pixels_per_unit(int32_t unit, double dpi) {
    // At 96 dpi, 12 points become 16 pixels and 300 document units become 96. Units not listed are
    // taken as pixels already.
    switch (unit) {
        case kUnitPoint: return dpi / 72.0;
        case kUnitInch: return dpi;
        case kUnitDocument: return dpi / 300.0;
        case kUnitMillimeter: return dpi / 25.4;
        default: return 1.0;
    }
}

double em_pixels(const FontObject& font, double dpi) { return font.size * pixels_per_unit(font.unit, dpi); }

double size_in_points(const FontObject& font) {
    // For physical units the resolution cancels out: one inch is always 72 points. For pixel sizes
    // it matters: 16 pixels are 12 points at 96 dpi.
    return font.size * pixels_per_unit(font.unit, kScreenDpi) * 72.0 / kScreenDpi;
}

double line_height(const FontObject& font, double dpi) {
    DesignMetrics m = design_metrics(*font.family, font.style);
    // The font must have a family, which is dereferenced here without a test. The product is
    // formed in double before the division, so no fraction is lost: 16 pixels with a spacing of
    // 2400 and an em of 2048 give 18.75.
    return em_pixels(font, dpi) * m.line_spacing / m.em_height;
}

double ascent_pixels(const FontObject& font, double dpi) {
    DesignMetrics m = design_metrics(*font.family, font.style);
    // Gives the distance from the top of the line to the baseline, from the same cached metrics as
    // line_height, so the two stay in proportion.
    return em_pixels(font, dpi) * m.ascent / m.em_height;
}

}  // namespace velmora::standin::drawing
