// The stand-in's printing: one installed printer, the page settings and
// printer settings that describe a job for it, and the print documents and
// controllers that run a job. Settings are generated objects (gen/
// shim_support.h) whose properties keep what was set; what .NET computes
// from them (page bounds, margin bounds, printable area) is computed here.
// Lengths are in hundredths of an inch, as .NET's printing types keep them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gen/shim_support.h"
#include "drawing/values/drawing_values.h"

namespace velmora::standin::printing {

namespace gs = velmora::standin::gen;

// The one printer of this machine (PrinterSettings.InstalledPrinters).
constexpr const char* kPrinterName = "Velmora Stand-in Printer";
// Its hard margins, the unprintable edge of every sheet.
constexpr float kHardMarginX = 25, kHardMarginY = 25;

inline constexpr char kPrinterSettingsType[] = "System.Drawing.Printing.PrinterSettings";
inline constexpr char kPageSettingsType[] = "System.Drawing.Printing.PageSettings";
inline constexpr char kMarginsType[] = "System.Drawing.Printing.Margins";
inline constexpr char kPaperSizeType[] = "System.Drawing.Printing.PaperSize";
inline constexpr char kPaperSourceType[] = "System.Drawing.Printing.PaperSource";
inline constexpr char kResolutionType[] = "System.Drawing.Printing.PrinterResolution";
inline constexpr char kControllerType[] = "System.Drawing.Printing.PrintController";
inline constexpr char kGraphicsType[] = "System.Drawing.Graphics";

// PrintAction values (the stand-in's enumeration values).
enum PrintAction : int32_t { kPrintToFile = 0, kPrintToPreview = 1, kPrintToPrinter = 2 };

// What a settings object holds (defaults when never set).
ObjectPtr object_of(const gs::GenObject& object, const char* property);
int64_t int_of(const gs::GenObject& object, const char* property);
bool bool_of(const gs::GenObject& object, const char* property);
// The settings object a property holds; NullReferenceException when null.
std::shared_ptr<gs::GenObject> part_of(const gs::GenObject& object, const char* property);

// New settings with the printer's defaults (a null `printer` gives the
// page settings new printer settings of their own).
std::shared_ptr<gs::GenObject> new_printer_settings();
std::shared_ptr<gs::GenObject> new_page_settings(const ObjectPtr& printer);
// A paper size or source as a printer reports it (a printer's sizes are
// not custom: they do not change).
std::shared_ptr<gs::GenObject> new_paper_size(int32_t raw_kind, std::u16string name, int32_t width, int32_t height);
std::shared_ptr<gs::GenObject> new_paper_source(int32_t raw_kind, std::u16string name);
// PageSettings.Clone: a copy with copies of its margins.
ObjectPtr clone_page_settings(const gs::GenObject& page);
// Whether printer settings name the installed printer; check_printer
// raises InvalidPrinterException when they do not.
bool printer_is_valid(const gs::GenObject& printer);
std::u16string printer_name(const gs::GenObject& printer);
void check_printer(const gs::GenObject& printer);

// PageSettings.Bounds: the sheet, turned for landscape.
drawing::RectangleRec page_bounds(const gs::GenObject& page);
// PrintPageEventArgs.MarginBounds: the bounds less the margins.
drawing::RectangleRec margin_bounds(const gs::GenObject& page);

// A page-sized image and a Graphics that draws on it (one pixel per
// hundredth of an inch).
ObjectPtr new_page_image(int32_t width, int32_t height);
ObjectPtr graphics_on(const ObjectPtr& image);

// A class-typed property kept as set (a never-set one holds a fresh object
// of its type).
template <const char* Property, const char* Type>
struct HandleProperty {
    static void* get(Call&, void* h) { return gs::get_handle(h, Property, Type); }
    static void set(Call&, void* h, void* v) { gs::set_handle(h, Property, v); }
};

}  // namespace velmora::standin::printing
