// The preset geometries as tables (generated from the preset shape
// definitions by tools/preset_tables.py): per preset its adjustments, guide
// formulas, connection sites, text rectangle and paths. Every operand is a
// literal or a slot of the preset's values: the built-in guides first (in
// kBuiltins' order), then the adjustments, then the guides, in order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "presentation/shapes/geometry_paths.h"
#include "presentation/shapes/shape_geometry.h"

namespace velmora::standin::shapes::presets {

// The built-in guides, in slot order.
enum Builtin : int16_t {
    w, h, l, t, r, b, hc, vc, ss, ls,
    wd2, wd3, wd4, wd5, wd6, wd8, wd10, wd12, wd32,
    hd2, hd3, hd4, hd5, hd6, hd8, hd10, hd12, hd32,
    ssd2, ssd4, ssd6, ssd8, ssd16, ssd32,
    cd2, cd4, cd8, three_cd4, three_cd8, five_cd8, seven_cd8,
    builtin_count
};

// The formula operators, in the converter's order.
enum class Op : uint8_t {
    val, mul_div, add_sub, add_div, if_else, abs, at2, cat2, cos, max, min, mod, pin, sat2, sin, sqrt, tan
};

struct Operand {
    int16_t slot;   // -1: the literal
    int32_t value;
};

struct Adjustment {
    const char* name;
    int32_t value;  // its default
};

struct Guide {
    Op op;
    uint32_t first_operand;  // as many as the operator takes
};

struct Site {
    Operand x, y;
};

// A path command: its operands (points as x, y; an arc's wR, hR, stAng, swAng).
struct Command {
    uint8_t kind;  // a geometry_paths::command
    uint32_t first_operand;
    uint8_t operand_count;
};

struct PathDefinition {
    int64_t w, h;  // the path's own coordinate space (0: the shape's)
    uint8_t fill;  // a fill_mode
    bool stroke, extrusion_ok;
    uint32_t first_command, command_count;
};

struct Definition {
    const char* name;
    uint32_t first_adjustment, adjustment_count;
    uint32_t first_guide, guide_count;
    uint32_t first_site, site_count;
    uint32_t first_path, path_count;
    bool has_text_rect;
    Operand text_rect[4];  // l, t, r, b
};

struct Tables {
    const Operand* operands;
    const Adjustment* adjustments;
    const Guide* guides;
    const Site* sites;
    const Command* commands;
    const PathDefinition* paths;
    const Definition* definitions;  // by name, in byte order
    std::size_t definition_count;
};

const Tables& tables();

}  // namespace velmora::standin::shapes::presets
