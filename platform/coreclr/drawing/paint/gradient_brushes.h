// The settings of the stand-in's hatch and gradient brushes, as a renderer
// paints them: plain records beside the geometry model.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/values/drawing_values.h"
#include "drawing/geometry/geometry.h"

namespace velmora::standin::geometry {

using drawing::ColorRec;

// Blend factors (0: the start colour, 1: the end colour) at positions
// from 0 to 1 along the gradient.
struct BlendRec {
    std::vector<float> factors{1.0f};
    std::vector<float> positions{0.0f};
};

// Colours at positions from 0 to 1; empty: the brush's own colours.
struct ColorBlendRec {
    std::vector<ColorRec> colors;
    std::vector<float> positions;
};

constexpr int32_t kWrapTile = 0;
constexpr int32_t kWrapClamp = 4;

struct GradientRec {
    BlendRec blend;
    ColorBlendRec interpolation;
    int32_t wrap_mode = kWrapTile;
    MatrixRec transform;
    bool gamma_correction = false;
};

// From colors[0] at the rectangle's start edge to colors[1] at its end, the
// gradient line at `angle` degrees (clockwise from the x axis).
struct LinearGradientRec : GradientRec {
    RectangleFRec rect{};
    ColorRec colors[2]{};
    double angle = 0;
    bool angle_scalable = false;
};

// From center_color at `center` to the surround colours on the boundary.
struct PathGradientRec : GradientRec {
    Path boundary;
    RectangleFRec rect{};
    ColorRec center_color{255, 255, 255, 255, 0};
    std::vector<ColorRec> surround{ColorRec{255, 255, 255, 255, 0}};
    PointFRec center{};
    PointFRec focus_scales{};
};

struct HatchRec {
    int32_t style = 0;  // a HatchStyle value, 0 to 52
    ColorRec fore{}, back{255, 0, 0, 0, 0};
};

constexpr int32_t kHatchStyleMax = 52;

// The shapes .NET's SetBlendTriangularShape and SetSigmaBellShape give a
// blend: the end colour's share peaks at `focus` with `scale`; false when
// focus or scale is outside 0 to 1.
bool triangular_blend(BlendRec& blend, double focus, double scale);
bool sigma_bell_blend(BlendRec& blend, double focus, double scale);

}  // namespace velmora::standin::geometry
