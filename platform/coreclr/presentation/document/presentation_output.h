// What a presentation gives out of itself: the formats it saves in, the
// slides chosen by number, thumbnails of its slides and print jobs; and how
// a slide looks, for every picture made of one.
#pragma once

#include <cstdint>
#include <vector>

#include "presentation/document/presentation_model.h"

namespace velmora::standin::presentation {

// The XAML export, which has a save form of its own.
constexpr int32_t kSaveFormatXaml = -1;

// System.NotSupportedException for an export format that has no writer
// (presentation/document/export_writers.h); InvalidEnumArgumentException for
// a value that is no SaveFormat.
void check_save_format(int32_t format);

// The pixels `points` make at `scale`: ArgumentException "Parameter is not
// valid." outside 1 to 32767.
int32_t slide_pixels(double points, double scale);
// A slide of `page_width` x `page_height` points as a drawing Bitmap of
// `width` x `height` pixels; ArgumentException "Parameter is not valid."
// above 4096 x 4096 pixels.
ObjectPtr slide_thumbnail(const gen::GenObject& slide, double page_width, double page_height, int32_t width,
                          int32_t height);

// The slide numbers of an Int32[] argument, each checked against the
// document's slides (from 1): ArgumentNullException for a null array,
// ArgumentOutOfRangeException for a number with no slide.
std::vector<int32_t> slide_numbers(const Call& call, const gen::GenObject& presentation, const gen::VariantArg* slides);
// Makes the document hold only the slides numbered, in that order.
void keep_slides(gen::GenObject& presentation, const std::vector<int32_t>& numbers);

}  // namespace velmora::standin::presentation
