// Motion helpers that several kinds share: moving toward a point, distances, the two wraps and
// the potential-field step.
#pragma once

#include "engine/core/types.h"

namespace engine {

class Instance;
class World;

// Sets the direction toward the target and the given speed. On the target itself the direction
// is kept, since no direction points there.
void moveTowards(Instance& self, Point target, double speed);
// Distance from the instance's bounding box to a point; 0 when the point lies inside the box or
// on its edge.
double distanceToPoint(const Instance& self, Point p);

// Motion wrap: leaving the room moving left (x < 0), x grows by room width + sprite width; moving
// right with x at or past the width, it shrinks by the same; likewise vertically with the heights.
// An axis whose speed is 0 is left alone; the horizontal axis is tested first.
void wrapByMotion(Instance& self, double roomWidth, double roomHeight, bool horizontal = true, bool vertical = true);
// Edge wrap: both axes, margin 0, whatever the direction of motion.
void wrapAtEdges(Instance& self, double roomWidth, double roomHeight);

// Potential-field step: moves at most `step` toward the goal, turning aside from obstacles (every
// other active instance with a mask). It tries the straight line first, then turns of 10, 20 and
// so on up to 180 degrees, and takes the first direction whose step lands on a free place; its
// direction turns to the way it went (its speed is left alone, so it suits instances that do not
// move by speed). The turns alternate sides, counter-clockwise first, while the instance is on
// course; once it is going round something (its direction 5 degrees or more off the straight
// line), it tries every turn to that side before the other, so it follows the obstacle's edge
// instead of swinging back and forth in front of it. When every way is blocked it stays where it
// is. It looks one step ahead only: a chased instance is an obstacle too, and a longer look-ahead
// would keep the chaser that far from it. Returns true when the instance stands on the goal.
bool potentialStep(World& world, Instance& self, Point goal, double step);

}  // namespace engine
