/*
 * Places masks in the room as oriented shapes, then tests those shapes against each other or
 * against a point. placeMask works out the turned axes, half extents and bounds once, and the
 * tests need nothing but the resulting Shape. shapesOverlap first drops empty shapes and pairs
 * whose bounds lie apart, then picks the exact test by kind. That order matters, because the
 * ellipse helpers divide by half extents and rely on them being above zero.
 */
#include "engine/core/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/geometry.h"

namespace engine {

namespace {

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double length(Point a) { return std::hypot(a.x, a.y); }

// Both axes have length 1, so a dot product with one gives a distance in room pixels. With y down,
// an angle of 90 turns the x axis to (0, -1), up the screen.
Point axisX(const Shape& s) { return {s.cosA, -s.sinA}; }
Point axisY(const Shape& s) { return {s.sinA, s.cosA}; }

// Written as !(x > 0) so that a half extent that is not a number also counts as empty.
bool isEmpty(const Shape& s) { return s.kind == MaskKind::None || !(s.halfW > 0) || !(s.halfH > 0); }

// A room-space offset expressed along the shape's own axes.
Point alongAxes(const Shape& s, Point offset) { return {dot(offset, axisX(s)), dot(offset, axisY(s))}; }

// The ellipse's unit-circle space: its centre at the origin, its semi-axes of length 1.
Point toUnitOffset(const Shape& e, Point offset) {
    // Turn first, then divide: the half extents are measured along the ellipse's own axes, not the
    // room's.
    const Point local = alongAxes(e, offset);
    return {local.x / e.halfW, local.y / e.halfH};
}
Point toUnit(const Shape& e, Point p) { return toUnitOffset(e, p - e.centre); }

bool rectanglesOverlap(const Shape& a, const Shape& b) {
    const Point d = b.centre - a.centre;
    const Point axes[4] = {axisX(a), axisY(a), axisX(b), axisY(b)};
    for (const Point n : axes) {
        // ra and rb are how far each rectangle reaches from its centre along n. Two unturned 32 px
        // squares with centres 32 apart give 16 + 16 = 32, and the >= below makes that touching
        // pair separate.
        const double ra = a.halfW * std::abs(dot(n, axisX(a))) + a.halfH * std::abs(dot(n, axisY(a)));
        const double rb = b.halfW * std::abs(dot(n, axisX(b))) + b.halfH * std::abs(dot(n, axisY(b)));
        if (std::abs(dot(d, n)) >= ra + rb) return false;
    }
    return true;
}

double distanceToSegment(Point a, Point b) {
    const Point ab = b - a;
    const double len2 = dot(ab, ab);
    // The position along a-b nearest the origin, held to the segment's ends; a segment of no
    // length uses a. From (1, -1) to (1, 3), t is 4 / 16 = 0.25, the nearest point is (1, 0) and
    // the distance 1.
    const double t = len2 > 0 ? std::clamp(-dot(a, ab) / len2, 0.0, 1.0) : 0.0;
    return length(a + t * ab);
}

bool ellipseOverlapsRectangle(const Shape& e, const Shape& r) {
    // Needed for a small ellipse deep inside a large rectangle, where every edge is 1 or more away
    // in unit space and the edge loop would find nothing.
    const Point inRect = alongAxes(r, e.centre - r.centre);
    if (std::abs(inRect.x) < r.halfW && std::abs(inRect.y) < r.halfH) return true;
    const Point u = r.halfW * axisX(r);
    const Point v = r.halfH * axisY(r);
    // The corners go round in order, so each one and the next, wrapping at the end, bound an edge.
    const Point corners[4] = {toUnit(e, r.centre - u - v), toUnit(e, r.centre + u - v), toUnit(e, r.centre + u + v),
                              toUnit(e, r.centre - u + v)};
    for (int i = 0; i < 4; ++i)
        if (distanceToSegment(corners[i], corners[(i + 1) % 4]) < 1) return true;
    return false;
}

// Distance from (y0, y1), both >= 0 and outside the ellipse, to the rim of the ellipse with
// semi-axes e0 >= e1 > 0 along x and y. The closest point is found by bisection on the root of
// the Lagrange condition, which converges to the last bit.
double distanceToRim(double e0, double e1, double y0, double y1) {
    if (y1 > 0) {
        if (y0 > 0) {
            const double z0 = y0 / e0;
            const double z1 = y1 / e1;
            const double r0 = (e0 / e1) * (e0 / e1);
            const double n0 = r0 * z0;
            // The root lies between s0 and s1: g is not negative at s0, not positive at s1, and
            // falls as s grows. For a unit circle and the point (3, 4) the bracket is 3 to 4, the
            // root is 4, the rim point (0.6, 0.8) and the distance 4.
            double s0 = z1 - 1;
            double s1 = std::hypot(n0, z1) - 1;
            double s = 0;
            constexpr int kMaxIterations =
                std::numeric_limits<double>::digits - std::numeric_limits<double>::min_exponent;
            for (int i = 0; i < kMaxIterations; ++i) {
                s = (s0 + s1) / 2;
                // A midpoint equal to either end means no double is left between them, so further
                // halving would change nothing.
                if (s == s0 || s == s1) break;
                const double ratio0 = n0 / (s + r0);
                const double ratio1 = z1 / (s + 1);
                const double g = ratio0 * ratio0 + ratio1 * ratio1 - 1;
                if (g > 0) s0 = s;
                else if (g < 0) s1 = s;
                else break;
            }
            const double x0 = r0 * y0 / (s + r0);
            const double x1 = y1 / (s + 1);
            return std::hypot(x0 - y0, x1 - y1);
        }
        // Straight above the centre on the shorter axis, the nearest rim point is that axis's end.
        return std::abs(y1 - e1);
    }
    const double numer0 = e0 * y0;
    const double denom0 = e0 * e0 - e1 * e1;
    if (numer0 < denom0) {
        const double xde0 = numer0 / denom0;
        const double x0 = e0 * xde0;
        const double x1 = e1 * std::sqrt(1 - xde0 * xde0);
        return std::hypot(x0 - y0, x1);
    }
    return std::abs(y0 - e0);
}

bool ellipsesOverlap(const Shape& a, const Shape& b) {
    // b in a's unit-circle space: centre c, and the images m1, m2 of its two semi-axes.
    const Point c = toUnit(a, b.centre);
    // The semi-axes are directions, not positions, so they go through toUnitOffset, which leaves
    // the centre out.
    const Point m1 = toUnitOffset(a, b.halfW * axisX(b));
    const Point m2 = toUnitOffset(a, b.halfH * axisY(b));
    // The image is an ellipse whose axes are the eigenvectors of M Mᵀ, with M = [m1 m2].
    const double p = m1.x * m1.x + m2.x * m2.x;
    const double q = m1.x * m1.y + m2.x * m2.y;
    const double r = m1.y * m1.y + m2.y * m2.y;
    // The larger eigenvalue is the square of the image's longer semi-axis. If a is a circle of
    // radius 10 and b is unturned with half extents 20 and 10, then p = 4, q = 0, r = 1, lambda1 =
    // 4, and the semi-axes are 2 and 1.
    const double lambda1 = (p + r) / 2 + std::hypot((p - r) / 2, q);
    const double sigma1 = std::sqrt(lambda1);
    const double sigma2 = std::abs(m1.x * m2.y - m2.x * m1.y) / sigma1;  // det M / sigma1
    // A flattened image would make the division by sigma2 below meaningless; the negated test also
    // stops values that are not numbers.
    if (!(sigma2 > 0)) return false;
    const double theta = std::atan2(2 * q, p - r) / 2;
    const Point u1{std::cos(theta), std::sin(theta)};
    const Point u2{-u1.y, u1.x};
    // The unit circle's centre (the origin) in the image ellipse's own axes.
    const double y0 = std::abs(dot(c, u1));
    const double y1 = std::abs(dot(c, u2));
    const double k0 = y0 / sigma1;
    const double k1 = y1 / sigma2;
    // Handles a centre inside the image, which also leaves distanceToRim only points outside, as
    // it requires. Taking absolute values above is allowed because an ellipse is symmetric about
    // both axes.
    if (k0 * k0 + k1 * k1 < 1) return true;
    return distanceToRim(sigma1, sigma2, y0, y1) < 1;
}

}  // namespace

Shape placeMask(const Mask& mask, const Placement2D& where) {
    Shape s;
    s.kind = mask.kind;
    // The + 1 turns inclusive pixel edges into a width; edges that are crossed over give 0 instead
    // of a negative size.
    const double width = std::max(0.0, mask.right + 1 - mask.left);
    const double height = std::max(0.0, mask.bottom + 1 - mask.top);
    s.halfW = width * std::abs(where.xscale) / 2;
    s.halfH = height * std::abs(where.yscale) / 2;
    s.cosA = dcos(where.angle);
    s.sinA = dsin(where.angle);
    // The scale keeps its sign here, unlike in the half extents, so mirroring moves the centre to
    // the other side of the origin. Edges 0 to 31 with origin 0 and xscale -1 put it at -16,
    // covering -32 to 0.
    const double localX = ((mask.left + mask.right + 1) / 2 - where.originX) * where.xscale;
    const double localY = ((mask.top + mask.bottom + 1) / 2 - where.originY) * where.yscale;
    s.centre = Point{where.x, where.y} + localX * axisX(s) + localY * axisY(s);

    const double ac = std::abs(s.cosA);
    const double as = std::abs(s.sinA);
    double ex = ac * s.halfW + as * s.halfH;
    double ey = as * s.halfW + ac * s.halfH;
    if (s.kind == MaskKind::Ellipse) {
        // The rectangle's extent would be too wide for an ellipse: a circle of radius 10 turned by
        // 45 degrees still reaches 10, not about 14.1.
        ex = std::hypot(s.halfW * s.cosA, s.halfH * s.sinA);
        ey = std::hypot(s.halfW * s.sinA, s.halfH * s.cosA);
    }
    s.bounds = {s.centre.x - ex, s.centre.y - ey, s.centre.x + ex, s.centre.y + ey};
    return s;
}

bool shapesOverlap(const Shape& a, const Shape& b) {
    if (isEmpty(a) || isEmpty(b) || !a.bounds.intersects(b.bounds)) return false;
    const bool ellipseA = a.kind == MaskKind::Ellipse;
    const bool ellipseB = b.kind == MaskKind::Ellipse;
    if (ellipseA && ellipseB) return ellipsesOverlap(a, b);
    if (ellipseA) return ellipseOverlapsRectangle(a, b);
    if (ellipseB) return ellipseOverlapsRectangle(b, a);
    return rectanglesOverlap(a, b);
}

bool shapeContains(const Shape& s, Point p) {
    if (isEmpty(s)) return false;
    const Point local = alongAxes(s, p - s.centre);
    if (s.kind == MaskKind::Ellipse) {
        const double u = local.x / s.halfW;
        const double v = local.y / s.halfH;
        return u * u + v * v < 1;
    }
    // For a 32 px width, -16 is inside and 16 is not. Mirroring does not swap these edges, since
    // half extents carry no sign.
    return local.x >= -s.halfW && local.x < s.halfW && local.y >= -s.halfH && local.y < s.halfH;
}

}  // namespace engine
