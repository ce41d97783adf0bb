/*
 * Provides trigonometry in degrees for a screen whose y grows downward. Sine and cosine first try
 * a table of exact quarter turns and fall back on the radian functions; lengthDir builds on them,
 * and pointDirection goes the other way.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;

// Returns the quarter-turn count when degrees is an exact multiple of 90.
bool quarterTurns(double degrees, long long& quarters) {
    const double q = degrees / 90.0;
    // Infinity equals its own floor, so it needs the separate finite test; NaN already fails the
    // comparison.
    if (q != std::floor(q) || !std::isfinite(q)) return false;
    // Reducing before the cast keeps huge angles within range. For -90, q is -1, which becomes 3
    // below, and kSin[3] is -1.
    quarters = static_cast<long long>(std::fmod(q, 4.0));
    if (quarters < 0) quarters += 4;
    return true;
}
}  // namespace

double dsin(double degrees) {
    long long q = 0;
    if (quarterTurns(degrees, q)) {
        static constexpr double kSin[4] = {0.0, 1.0, 0.0, -1.0};
        return kSin[q];
    }
    return std::sin(degrees * kDegToRad);
}

double dcos(double degrees) {
    long long q = 0;
    if (quarterTurns(degrees, q)) {
        static constexpr double kCos[4] = {1.0, 0.0, -1.0, 0.0};
        return kCos[q];
    }
    return std::cos(degrees * kDegToRad);
}

double normaliseAngle(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360, which lies outside the range.
    if (d >= 360.0) d = 0;
    return d;
}

double pointDistance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

double pointDirection(Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (dx == 0 && dy == 0) return 0;
    if (dy == 0) return dx > 0 ? 0.0 : 180.0;
    if (dx == 0) return dy < 0 ? 90.0 : 270.0;
    // Negating dy makes up the positive direction: dx 1 and dy -1 give 45.
    return normaliseAngle(std::atan2(-dy, dx) / kDegToRad);
}

Point lengthDir(double length, double degrees) { return {length * dcos(degrees), -length * dsin(degrees)}; }

}  // namespace engine
