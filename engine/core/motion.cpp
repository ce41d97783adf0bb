/*
 * Moves or turns a single instance: aiming it at a point, measuring from its bounding box,
 * carrying it over room edges, or stepping it round obstacles. The wraps rest on two one-axis
 * helpers, one of which also looks at the speed. The potential step asks the world whether a
 * landing place is free and keeps no record between calls except the instance's own direction, so
 * changing that direction elsewhere affects which side it turns to next.
 */
#include "engine/core/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace engine {

namespace {
constexpr int kTurnIncrement = 10;
constexpr int kMaxTurn = 180;

// One axis of the motion wrap: `span` is the room size plus the sprite size.
double wrapAlongMotion(double position, double speed, double roomSize, double span) {
    // The sign of the speed stops a wrapped instance from being sent straight back. With a room of
    // 640 and a sprite of 32, x = -3 moving left becomes 669; that is past 640, but the second
    // test needs a positive speed.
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
    // Picks the gap on whichever side the point lies, or 0 between the edges. For a box from 10 to
    // 20 and a point at 26, the candidates are -16, 0 and 6.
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
    // Off course by half a turn or more, it is going round something: it keeps to that side.
    double offCourse = normaliseAngle(self.direction() - straight);
    // Folds the angle into a signed one, so its sign tells the side: direction 350 against a
    // straight line of 10 gives 340, then -20.
    if (offCourse > 180) offCourse -= 360;
    const bool goingRound = std::abs(offCourse) >= kTurnIncrement / 2.0;
    const int side = offCourse < 0 ? -1 : 1;

    auto tryTurn = [&](int turn) {
        const double direction = straight + turn;
        const Point offset = lengthDir(length, direction);
        const bool arrives = turn == 0 && length == distance;
        // Landing on the goal itself, not on a computed offset, keeps rounding from leaving it a
        // hair away, where the exact distance test above would miss it.
        const Point to = arrives ? goal : Point{here.x + offset.x, here.y + offset.y};
        if (!world.placeFree(self, to)) return false;
        self.x = to.x;
        self.y = to.y;
        self.setDirection(direction);
        return true;
    };
    if (tryTurn(0)) return length == distance;
    if (goingRound) {
        for (int turn = kTurnIncrement; turn <= kMaxTurn; turn += kTurnIncrement)
            if (tryTurn(side * turn)) return false;
        // Stops short of 180, which the first loop has already tried and which is the same way
        // from either side.
        for (int turn = kTurnIncrement; turn < kMaxTurn; turn += kTurnIncrement)
            if (tryTurn(-side * turn)) return false;
    } else {
        for (int turn = kTurnIncrement; turn <= kMaxTurn; turn += kTurnIncrement)
            if (tryTurn(turn) || (turn < kMaxTurn && tryTurn(-turn))) return false;
    }
    return false;
}

}  // namespace engine
