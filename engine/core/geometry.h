// Degree trigonometry and point helpers. Angles are degrees counter-clockwise with 0 pointing
// right and y growing downward, so a direction of 90 moves up the screen.
#pragma once

#include "engine/core/types.h"

namespace engine {

// Exact at every multiple of 90 degrees, so straight motion never picks up a stray component.
double dsin(double degrees);
double dcos(double degrees);

// Normalises to [0, 360).
double normaliseAngle(double degrees);

double pointDistance(Point a, Point b);
// Direction from a to b in degrees, [0, 360); 0 when the points coincide.
double pointDirection(Point a, Point b);
// Offset of a step of the given length along a direction (y down).
Point lengthDir(double length, double degrees);

}  // namespace engine
