// Where a connector glued to shapes runs, laid anew between its ends as
// LibreOffice lays it when it opens a deck: a straight connector from one end
// to the other; a bent one along its standard route (out of each shape the
// way its end faces, round the shapes, its turns midway between them); a
// curved one along that route, kept 5 mm off the shapes, as Bezier curves.
#pragma once

#include <optional>

#include "presentation/shapes/shape_geometry.h"

namespace velmora::standin::render {

// An end of a connector on the slide: its point and the bounds of the shape
// it is glued to (grown by half that shape's outline); a free end has none.
struct ConnectorEnd {
    shapes::Point at;
    std::optional<shapes::Rect> shape;
};

enum class Routing { straight, standard, curved };

// The open outline a connector of `routing` draws from `from` to `to`.
shapes::Outline routed_outline(Routing routing, const ConnectorEnd& from, const ConnectorEnd& to);

}  // namespace velmora::standin::render
