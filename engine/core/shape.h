// Geometric collision shapes. A sprite declares a rectangle or an ellipse in its own pixel space
// (relative to its top-left corner); an instance places it by its position, the sprite origin,
// its scale and its image angle. Tests are exact; there are no per-pixel masks.
//
// Conventions:
// - Mask edges are inclusive pixels: a mask from left 0 to right 31 is 32 px wide. A placed
//   rectangle covers its left and top edges but not its right and bottom ones (in the shape's own
//   axes), so two masks that only touch along an edge do not overlap, and a point on a right or
//   bottom edge lies outside. An ellipse is the one inscribed in its rectangle; its rim counts as
//   outside.
// - Placing: the sprite origin stands at (x, y); the mask is scaled by xscale and yscale about the
//   origin (a negative scale mirrors it), then turned by the angle, counter-clockwise with y down,
//   about (x, y).
// - Tests: rectangle with rectangle is the separating-axis test on the four edge normals.
//   Anything with an ellipse is done in that ellipse's unit-circle space, where the ellipse is the
//   unit circle: a rectangle becomes a parallelogram (the circle overlaps it when the centre lies
//   inside or an edge comes closer than 1), and another ellipse stays an ellipse (the circle
//   overlaps it when the centre lies inside or the closest point of its rim is nearer than 1; the
//   closest point is found by a bisection that is accurate to the last bit). Every test is exact
//   up to rounding.
// - A shape of kind None, or one scaled to nothing, never overlaps and contains nothing. It still
//   gets its placed centre and bounds.
#pragma once

#include "engine/core/types.h"

namespace engine {

enum class MaskKind { None, Rectangle, Ellipse };

struct Mask {
    MaskKind kind = MaskKind::Rectangle;
    // Edges in sprite pixels, measured from the sprite's top-left corner (right and bottom
    // inclusive).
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
    double cosA = 1;  // the shape's x axis in room space is (cosA, -sinA), its y axis (sinA, cosA)
    double sinA = 0;
    // The closed axis-aligned extent of the turned shape: a 32 px wide mask whose left edge
    // stands at x 0 spans left 0 to right 32. Shapes that overlap always have intersecting bounds.
    Box bounds;
};

Shape placeMask(const Mask& mask, const Placement2D& where);
bool shapesOverlap(const Shape& a, const Shape& b);
bool shapeContains(const Shape& s, Point p);

}  // namespace engine
