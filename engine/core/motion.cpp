#include "engine/core/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace engine {

namespace {
constexpr double kTurnIncrement = 10;
constexpr double kMaxTurn = 90;

// One axis of the motion wrap: `span` is the room size plus the sprite size.
double wrapAlongMotion(double position, double speed, double roomSize, double span) {
    if (speed < 0 && position < 0) return position + span;
    if (speed > 0 && position >= roomSize) return position - span;
    return position;
}

double wrapAtEdge(double position, double roomSize) {
    if (position < 0) return position + roomSize;
    if (position >= roomSize) return position - roomSize;
    return position;
}
}  // namespace

void moveTowards(Instance& self, Point target, double speed) {
    const Point here{self.x, self.y};
    if (here != target) self.setDirection(pointDirection(here, target));
    self.setSpeed(speed);
}

double distanceToPoint(const Instance& self, Point p) {
    const Box b = self.bounds();
    const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
    const double dy = std::max({b.top - p.y, 0.0, p.y - b.bottom});
    return std::hypot(dx, dy);
}

void wrapByMotion(Instance& self, double roomWidth, double roomHeight, bool horizontal, bool vertical) {
    if (horizontal) self.x = wrapAlongMotion(self.x, self.hspeed(), roomWidth, roomWidth + self.spriteWidth());
    if (vertical) self.y = wrapAlongMotion(self.y, self.vspeed(), roomHeight, roomHeight + self.spriteHeight());
}

void wrapAtEdges(Instance& self, double roomWidth, double roomHeight) {
    self.x = wrapAtEdge(self.x, roomWidth);
    self.y = wrapAtEdge(self.y, roomHeight);
}

bool potentialStep(World& world, Instance& self, Point goal, double step) {
    const Point here{self.x, self.y};
    const double distance = pointDistance(here, goal);
    if (distance == 0) return true;
    const double length = std::min(step, distance);
    const double straight = pointDirection(here, goal);
    for (double turn = 0; turn <= kMaxTurn; turn += kTurnIncrement) {
        for (const double side : {1.0, -1.0}) {
            if (turn == 0 && side < 0) continue;
            const bool arrives = turn == 0 && length == distance;
            const Point offset = lengthDir(length, straight + side * turn);
            const Point to = arrives ? goal : Point{here.x + offset.x, here.y + offset.y};
            if (!world.placeFree(self, to)) continue;
            self.x = to.x;
            self.y = to.y;
            return arrives;
        }
    }
    return false;
}

}  // namespace engine
