// Fonts as the stand-in's System.Drawing has them: families and their styles
// found through fontconfig (the installed fonts, or the files of a private
// collection), design metrics read with FreeType, and cairo faces to draw
// and measure text with.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin.h"

namespace velmora::standin::drawing {

// System.Drawing.FontStyle bits and System.Drawing.GraphicsUnit values.
enum : int32_t { kFontBold = 1, kFontItalic = 2, kFontUnderline = 4, kFontStrikeout = 8 };
enum : int32_t {
    kUnitWorld = 0,
    kUnitDisplay = 1,
    kUnitPixel = 2,
    kUnitPoint = 3,
    kUnitInch = 4,
    kUnitDocument = 5,
    kUnitMillimeter = 6
};
// System.Drawing.Text.GenericFontFamilies.
enum : int32_t { kGenericSerif = 0, kGenericSansSerif = 1, kGenericMonospace = 2 };

constexpr double kScreenDpi = 96.0;

// System.Drawing.FontFamily: a family name, and the font files it comes
// from when it belongs to a private collection (none: the installed fonts).
class FontFamilyObject : public Object {
public:
    FontFamilyObject(std::string name, std::vector<std::string> files);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& files() const { return files_; }

    std::u16string to_string() const override;
    int32_t hash_code() const override;
    bool equals(const Object& other) const override;
    ObjectPtr clone() const override;

private:
    std::string name_;
    std::vector<std::string> files_;
};

using FamilyPtr = std::shared_ptr<FontFamilyObject>;

// System.Drawing.Font.
class FontObject : public Object {
public:
    FontObject();

    FamilyPtr family;
    float size = 0;
    int32_t style = 0;
    int32_t unit = kUnitPoint;
    uint8_t gdi_char_set = 1;
    bool gdi_vertical_font = false;
    std::optional<std::u16string> original_name;  // the name a program asked for
    std::u16string system_name;                   // a SystemFonts member's name, else empty

    std::u16string to_string() const override;
    int32_t hash_code() const override;
    bool equals(const Object& other) const override;
    ObjectPtr clone() const override;
};

using FontPtr = std::shared_ptr<FontObject>;

// System.Drawing.Text.FontCollection: the installed fonts, or the font
// files added to a private collection.
class FontCollectionObject : public Object {
public:
    FontCollectionObject(std::string type_name, bool installed);

    bool installed() const { return installed_; }
    // Adds a font file (System.IO.FileNotFoundException when it is missing,
    // System.ArgumentException when it holds no font).
    void add_file(const std::string& path);
    // Its families, sorted by name.
    std::vector<FamilyPtr> families() const;
    // The family of that name (case-insensitive), null when it has none.
    FamilyPtr find(std::u16string_view name) const;

private:
    // Its family names, sorted, each once.
    const std::vector<std::string>& names() const;

    bool installed_;
    std::vector<std::string> files_;
    std::vector<std::string> names_;  // of the files added
};

// The installed families, sorted by name, each once.
const std::vector<std::string>& installed_family_names();
// The installed family of that name (case-insensitive), if there is one.
std::optional<std::string> installed_family(std::u16string_view name);
// What fontconfig gives for serif, sans-serif and monospace; a name that is
// not installed falls back to the sans-serif one.
std::string generic_family_name(int32_t generic);
// The installed family fontconfig puts in place of a family that is not
// installed, as its rules match it: a metric-compatible family, else one of
// its generic kind (a serif for Times New Roman, a monospace for Courier
// New), else the sans-serif one.
std::string substitute_family(std::u16string_view name);
FamilyPtr new_family(std::string name, std::vector<std::string> files = {});

// The families in one font file (a face index at a time), as fontconfig
// reads them; empty when the file holds no font.
std::vector<std::string> families_in_file(const std::string& path);

bool style_available(const FontFamilyObject& family, int32_t style);

// Design units of a style's face: .NET's GetEmHeight, GetCellAscent,
// GetCellDescent and GetLineSpacing.
struct DesignMetrics {
    int32_t em_height;
    int32_t ascent;
    int32_t descent;
    int32_t line_spacing;
};
DesignMetrics design_metrics(const FontFamilyObject& family, int32_t style);

// A cairo face of a family's style (a new reference): the closest face
// there is, made bold or slanted by cairo when the family lacks the style.
cairo_font_face_t* font_face(const FontFamilyObject& family, int32_t style);
// The file of that face and the face's index in it.
std::pair<std::string, int> font_file(const FontFamilyObject& family, int32_t style);

// Pixels a GraphicsUnit holds at a resolution (World and Display count as
// pixels).
double pixels_per_unit(int32_t unit, double dpi);
// The em size of a font in pixels at a resolution, its size in points, and
// .NET's GetHeight: the line spacing in pixels.
double em_pixels(const FontObject& font, double dpi);
double size_in_points(const FontObject& font);
double line_height(const FontObject& font, double dpi);
// The cell ascent in pixels (where the base line of a line lies).
double ascent_pixels(const FontObject& font, double dpi);

}  // namespace velmora::standin::drawing
