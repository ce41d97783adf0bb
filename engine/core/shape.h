// Geometric collision shapes. A sprite declares a rectangle or an ellipse in its own pixel space
// (relative to its top-left corner); an instance places it by its position, the sprite origin,
// its scale and its image angle. Tests are exact; there are no per-pixel masks.
#pragma once

#include "engine/core/types.h"

namespace engine {

enum class MaskKind { None, Rectangle, Ellipse };

struct Mask {
    MaskKind kind = MaskKind::Rectangle;
    // Edges in sprite pixels, measured from the sprite's top-left corner.
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Where a mask stands in the room.
struct Placement2D {
    double x = 0;
    double y = 0;
    double originX = 0;
    double originY = 0;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;  // degrees counter-clockwise
};

// An oriented shape in room space, ready for tests.
struct Shape {
    MaskKind kind = MaskKind::None;
    Point centre;
    double halfW = 0;  // half extents along the shape's own axes
    double halfH = 0;
    double cosA = 1;   // the shape's x axis in room space is (cosA, -sinA)
    double sinA = 0;
    Box bounds;
};

Shape placeMask(const Mask& mask, const Placement2D& where);
bool shapesOverlap(const Shape& a, const Shape& b);
bool shapeContains(const Shape& s, Point p);

}  // namespace engine
