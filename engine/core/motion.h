// Motion helpers that several kinds share: moving toward a point, distances, the two wraps and
// the potential-field step.
#pragma once

#include "engine/core/types.h"

namespace engine {

class Instance;
class World;

// Sets the direction toward the target and the given speed.
void moveTowards(Instance& self, Point target, double speed);
// Distance from the instance's bounding box to a point; 0 when the point lies inside the box.
double distanceToPoint(const Instance& self, Point p);

// Motion wrap: leaving the room moving left (x < 0), x grows by room width + sprite width; moving
// right with x at or past the width, it shrinks by the same; likewise vertically with the heights.
// An axis whose speed is 0 is left alone; the horizontal axis is tested first.
void wrapByMotion(Instance& self, double roomWidth, double roomHeight, bool horizontal = true,
                  bool vertical = true);
// Edge wrap: both axes, margin 0, whatever the direction of motion.
void wrapAtEdges(Instance& self, double roomWidth, double roomHeight);

// Potential-field step: moves at most `step` toward the goal, turning aside from obstacles (every
// other active instance). Defaults: it looks ahead 3 steps, tries turns in 10-degree increments up
// to 90 degrees either side, and turns on the spot when every way is blocked. Returns true when the
// goal is reached.
bool potentialStep(World& world, Instance& self, Point goal, double step);

}  // namespace engine
