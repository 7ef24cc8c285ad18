// What every picture of a slide asks first: the slide's page, and the
// journal line it leaves.
#pragma once

#include "gen/shim_support.h"

namespace velmora::standin::slides {

// The slide's size in points; InvalidOperationException once the slide is
// no longer in its presentation.
struct SlidePage {
    double width, height;
};
SlidePage slide_page(void* handle);

// Each picture is journaled: "slide_output|<delegate>|<options>|<width>x<height>".
void note_output(const Call& call, const gen::VariantArg* options, double width, double height);

}  // namespace velmora::standin::slides
