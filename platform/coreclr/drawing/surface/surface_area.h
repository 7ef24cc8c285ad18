// Areas of the drawing plane as regions and clips hold them: a set of pixel
// rectangles (a cairo region), combined with .NET's CombineMode operations.
// Rectangles are taken by the pixels whose centres they cover, and paths
// are filled into a scratch mask by cairo; the infinite area is GDI+'s
// square of side 2^23 around the origin.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "standin.h"
#include "drawing/values/drawing_values.h"

namespace velmora::standin::drawing {

// CombineMode values.
enum class Combine : int32_t { replace = 0, intersect = 1, unite = 2, exclusive = 3, exclude = 4, complement = 5 };

// A closed polygon of a flattened path, in the area's coordinates.
using Polygon = std::vector<PointFRec>;

class Area {
public:
    Area();  // empty
    Area(const Area& other);
    Area(Area&& other) noexcept;
    Area& operator=(Area other) noexcept;
    ~Area();

    static Area infinite();
    static Area of_rect(const RectangleFRec& r);
    // The winding (fill_mode 1) or alternate (0) fill of the polygons.
    static Area of_polygons(const std::vector<Polygon>& polygons, int32_t fill_mode);

    // ArgumentException for a mode that is not a CombineMode.
    void combine(const Area& other, int32_t mode);
    // The area moved or mapped by the affine `m` (an infinite area stays so).
    Area transformed(const cairo_matrix_t& m) const;
    void translate(double dx, double dy);

    bool empty() const;
    bool is_infinite() const;
    bool contains(double x, double y) const;
    bool overlaps(const RectangleFRec& r) const;
    bool same(const Area& other) const;
    // The smallest rectangle holding the area (an empty one at 0, 0 when empty).
    RectangleFRec bounds() const;
    std::vector<RectangleRec> rectangles() const;
    // Adds the area's rectangles to the current path of `cr` (for clipping).
    void add_to(cairo_t* cr) const;

private:
    explicit Area(cairo_region_t* region) : region_(region) {}
    cairo_region_t* region_;
};

// The rectangle of GDI+'s infinite region.
RectangleFRec infinite_rect();
bool is_identity(const cairo_matrix_t& m);

}  // namespace velmora::standin::drawing
