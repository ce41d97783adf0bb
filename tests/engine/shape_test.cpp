/*
 * Checks how collision masks are placed in a room and how placed shapes are tested against points
 * and each other. Small helpers build rectangles and ellipses from a size, origin, position, angle
 * and scale. Tables of hand-computed cases cover placement, overlap and containment. A last test
 * compares the exact overlap result with a search over sampled rim points for random pairs. Angles
 * turn counter-clockwise with y growing downwards.
 */
#include "engine/core/shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr MaskKind R = MaskKind::Rectangle;
constexpr MaskKind E = MaskKind::Ellipse;

// A mask of w by h pixels with its origin at the given point of the frame.
Shape place(MaskKind kind, double w, double h, double ox, double oy, double x, double y, double angle = 0,
            double xscale = 1, double yscale = 1) {
    // Mask edges are inclusive pixel numbers, so a width of 32 is given as 0 to 31 and placed as
    // 32 wide.
    return placeMask({kind, 0, 0, w - 1, h - 1}, {x, y, ox, oy, xscale, yscale, angle});
}

// A centred mask.
Shape centred(MaskKind kind, double w, double h, double x, double y, double angle = 0) {
    // With the origin in the middle, (x, y) is also the shape's centre, and turning the shape does
    // not move it.
    return place(kind, w, h, w / 2, h / 2, x, y, angle);
}

// The half sizes are measured along the shape's own axes, so turning leaves them alone, while the
// bounds are upright and change with the angle. In the quarter turn about the origin the centre
// offset (16, 8) becomes (8, -16), which puts the centre at (108, 34).
TEST(Shape, PlacedCentreExtentsAndBounds) {
    struct Case {
        std::string name;
        Shape shape;
        Point centre;
        double halfW, halfH;
        Box bounds;
    };
    // Half the diagonal of a 20 by 20 square, about 14.14: how far its corners reach once it is
    // turned by 45 degrees.
    const double d45 = 10 * std::sqrt(2.0);
    // The reach of the turned ellipse itself, sqrt(250) or about 15.81. Bounds taken from the
    // corners of its turned frame would reach (20 + 10) / sqrt(2), about 21.2, which is too wide.
    const double e45 = std::sqrt((20.0 * 20 + 10.0 * 10) / 2);
    // clang-format off
    const std::vector<Case> cases = {
        {"origin mid-frame", place(R, 32, 16, 16, 8, 100, 50), {100, 50}, 16, 8, {84, 42, 116, 58}},
        {"origin at top-left", place(R, 32, 16, 0, 0, 100, 50), {116, 58}, 16, 8, {100, 50, 132, 66}},
        // Turned a quarter counter-clockwise about the origin: the frame's right side points up.
        {"quarter turn about the origin", place(R, 32, 16, 0, 0, 100, 50, 90), {108, 34}, 16, 8, {100, 18, 116, 50}},
        {"half turn", place(R, 32, 16, 0, 0, 100, 50, 180), {84, 42}, 16, 8, {68, 34, 100, 50}},
        {"turned 45", centred(R, 20, 20, 0, 0, 45), {0, 0}, 10, 10, {-d45, -d45, d45, d45}},
        {"ellipse quarter turn", centred(E, 40, 20, 0, 0, 90), {0, 0}, 20, 10, {-10, -20, 10, 20}},
        {"ellipse turned 45: tight bounds", centred(E, 40, 20, 0, 0, 45), {0, 0}, 20, 10, {-e45, -e45, e45, e45}},
        {"scaled twice", place(R, 32, 16, 0, 0, 0, 0, 0, 2, 0.5), {32, 4}, 32, 4, {0, 0, 64, 8}},
        {"mirrored about the origin", place(R, 32, 16, 0, 0, 0, 0, 0, -1), {-16, 8}, 16, 8, {-32, 0, 0, 16}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.shape.centre.x, c.centre.x, 1e-9);
        EXPECT_NEAR(c.shape.centre.y, c.centre.y, 1e-9);
        // Half sizes come from size and scale without trigonometry, so they are compared more
        // strictly than the turned values. They stay positive for a mirrored shape: a scale of -1
        // still gives 16.
        EXPECT_DOUBLE_EQ(c.shape.halfW, c.halfW);
        EXPECT_DOUBLE_EQ(c.shape.halfH, c.halfH);
        EXPECT_NEAR(c.shape.bounds.left, c.bounds.left, 1e-9);
        EXPECT_NEAR(c.shape.bounds.top, c.bounds.top, 1e-9);
        EXPECT_NEAR(c.shape.bounds.right, c.bounds.right, 1e-9);
        EXPECT_NEAR(c.shape.bounds.bottom, c.bounds.bottom, 1e-9);
    }
}

TEST(Shape, MaskEdgesWithinTheFrame) {
    // A mask over pixels 4..11 by 2..5 of the frame, origin at the frame's top-left.
    const Shape s = placeMask({R, 4, 2, 11, 5}, {10, 20, 0, 0, 1, 1, 0});
    // The far edge includes the whole last pixel: pixels 4 to 11 span 4 to 12, so with the
    // instance at x 10 the mask runs from 14 to 22.
    EXPECT_DOUBLE_EQ(s.bounds.left, 14);
    EXPECT_DOUBLE_EQ(s.bounds.right, 22);
    EXPECT_DOUBLE_EQ(s.bounds.top, 22);
    EXPECT_DOUBLE_EQ(s.bounds.bottom, 26);
}

// Touching is not overlapping: a shared edge, corner or rim point gives false, while half a pixel
// of depth gives true. Several cases have overlapping bounds but separate shapes, so a comparison
// of bounds alone would fail them.
TEST(Shape, Overlaps) {
    struct Case {
        std::string name;
        Shape a, b;
        bool overlap;
    };
    // A thin bar 64 px long pointing along its angle from (0, 0), and a 10 px box centred at (40, -40).
    auto bar = [](MaskKind kind, double angle) { return place(kind, 64, 4, 0, 2, 0, 0, angle); };
    // Covers x 35 to 45 and y -45 to -35. Its centre is about 56.6 from (0, 0), within the bar's
    // length of 64, so it is hit when the bar points at 45 degrees.
    const Shape box = centred(R, 10, 10, 40, -40);
    // A corner at (12, 12) is about 16.97 away and missed, while one at (11, 11) is about 15.56
    // away and reached.
    const Shape circle = centred(E, 32, 32, 0, 0);  // radius 16
    // clang-format off
    const std::vector<Case> cases = {
        {"bar pointing right misses the box", bar(R, 0), box, false},
        {"bar turned 30 misses it", bar(R, 30), box, false},
        {"bar turned 45 hits it", bar(R, 45), box, true},
        {"bar turned 60 misses it", bar(R, 60), box, false},
        {"bar turned 90 misses it", bar(R, 90), box, false},
        {"bar turned 45 misses a box inside its bounds", bar(R, 45), centred(R, 10, 10, 10, -35), false},
        {"elliptic bar turned 45 hits it", bar(E, 45), box, true},
        {"rectangles sharing an edge", place(R, 32, 32, 0, 0, 0, 0), place(R, 32, 32, 0, 0, 32, 0), false},
        {"rectangles half a pixel deep", place(R, 32, 32, 0, 0, 0, 0), place(R, 32, 32, 0, 0, 31.5, 0), true},
        {"rectangles sharing a corner", place(R, 32, 32, 0, 0, 0, 0), place(R, 32, 32, 0, 0, 32, 32), false},
        {"turned rectangles sharing an edge", centred(R, 20, 10, 0, 0, 90), centred(R, 20, 10, 10, 0, 90), false},
        {"square turned 45 reaches a corner's gap", centred(R, 20, 20, 0, 0, 45), place(R, 10, 10, 0, 0, 10.5, 0), true},
        {"circle misses the rectangle's near corner", circle, place(R, 20, 20, 0, 0, 12, 12), false},
        {"circle reaches the corner", circle, place(R, 20, 20, 0, 0, 11, 11), true},
        {"circle reaches the rectangle's side", circle, place(R, 20, 20, 0, 0, 15.5, -10), true},
        {"circle touches the side", circle, place(R, 20, 20, 0, 0, 16, -10), false},
        {"circle inside a large rectangle", circle, centred(R, 200, 200, 0, 0), true},
        {"rectangle inside a large circle", centred(E, 200, 200, 0, 0), centred(R, 10, 10, 5, 5), true},
        {"flat ellipse lying below a box", centred(E, 64, 16, 0, 0), centred(R, 4, 4, 0, -20), false},
        {"flat ellipse turned up into the box", centred(E, 64, 16, 0, 0, 90), centred(R, 4, 4, 0, -20), true},
        {"circles 19.5 apart", centred(E, 20, 20, 0, 0), centred(E, 20, 20, 19.5, 0), true},
        {"circles touching", centred(E, 20, 20, 0, 0), centred(E, 20, 20, 20, 0), false},
        // Ellipses 80 by 40 side by side on a diagonal: the rims meet at (28.28, 14.14) from the first.
        {"ellipses on the diagonal, apart", centred(E, 80, 40, 0, 0), centred(E, 80, 40, 57, 28.5), false},
        {"ellipses on the diagonal, overlapping", centred(E, 80, 40, 0, 0), centred(E, 80, 40, 56, 28), true},
        {"crossed ellipses", centred(E, 80, 8, 0, 0, 45), centred(E, 80, 8, 0, 0, 135), true},
        {"ellipse inside an ellipse", centred(E, 100, 100, 0, 0), centred(E, 20, 4, 10, 10, 30), true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shapesOverlap(c.a, c.b), c.overlap);
        // The answer must not depend on the argument order, which matters most for pairs of
        // different kinds.
        EXPECT_EQ(shapesOverlap(c.b, c.a), c.overlap);
    }
}

// A mask of kind None and one scaled to zero width never collide and contain no points, even where
// a normal rectangle of that size would.
TEST(Shape, NothingToTestWithoutAShape) {
    const Shape none = placeMask({MaskKind::None, 0, 0, 31, 31}, {0, 0, 0, 0, 1, 1, 0});
    // An x scale of 0 squeezes the rectangle onto the line x = 0. The point (0, 16) tested below
    // lies on that line and still does not count.
    const Shape flat = place(R, 32, 32, 0, 0, 0, 0, 0, 0, 1);
    const Shape solid = place(R, 32, 32, 0, 0, 0, 0);
    EXPECT_FALSE(shapesOverlap(none, solid));
    EXPECT_FALSE(shapesOverlap(solid, flat));
    EXPECT_FALSE(shapeContains(none, {16, 16}));
    EXPECT_FALSE(shapeContains(flat, {0, 16}));
}

// A rectangle includes its left and top edges and excludes the right and bottom ones, so of two
// boxes side by side just one contains a point on their common edge. For a circle the whole rim is
// outside.
TEST(Shape, PointTests) {
    struct Case {
        std::string name;
        Shape shape;
        Point p;
        bool inside;
    };
    const Shape square = place(R, 32, 32, 0, 0, 0, 0);      // covers [0, 32) x [0, 32)
    const Shape turned = place(R, 32, 16, 0, 0, 0, 0, 90);  // covers x 0..16, y -32..0
    const Shape circle = centred(E, 32, 32, 0, 0);
    // clang-format off
    const std::vector<Case> cases = {
        {"top-left corner", square, {0, 0}, true},
        {"left edge", square, {0, 20}, true},
        {"last pixel", square, {31.999, 31.999}, true},
        {"right edge", square, {32, 5}, false},
        {"bottom edge", square, {5, 32}, false},
        {"left of the left edge", square, {-0.001, 5}, false},
        {"turned: inside", turned, {8, -20}, true},
        {"turned: where it lay before turning", turned, {20, 8}, false},
        {"circle centre", circle, {0, 0}, true},
        {"circle just inside the rim", circle, {15.99, 0}, true},
        {"circle rim", circle, {16, 0}, false},
        {"circle's bounding-box corner", circle, {-15, -15}, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shapeContains(c.shape, c.p), c.inside);
    }
}

// How deep a point lies in a shape: below 0 inside, above 0 outside, 0 on the rim.
double depthIn(const Shape& s, Point p) {
    const double dx = p.x - s.centre.x;
    const double dy = p.y - s.centre.y;
    // Turns the offset back into the shape's own axes and divides by the half size, so the rim
    // lies at 1 whatever the size. Both half sizes must be above 0. For a 32 by 16 rectangle
    // turned by 90 degrees, the point 16 above the centre gives u = 16 / 16 = 1, its right end.
    const double u = (dx * s.cosA - dy * s.sinA) / s.halfW;
    const double v = (dx * s.sinA + dy * s.cosA) / s.halfH;
    // The result is a fraction of the half size and not a pixel distance: 24 from the centre of a
    // circle of radius 16 gives 24 / 16 - 1 = 0.5.
    return s.kind == E ? std::hypot(u, v) - 1 : std::max(std::abs(u), std::abs(v)) - 1;
}

// Points along the rim of a shape, corners included.
std::vector<Point> rim(const Shape& s) {
    std::vector<Point> points;
    // A multiple of 4 gives each side of a rectangle 200 points and makes each side start exactly
    // on a corner.
    constexpr int kSteps = 800;
    for (int i = 0; i < kSteps; ++i) {
        double u = 0;
        double v = 0;
        if (s.kind == E) {
            const double t = 2 * 3.141592653589793 * i / kSteps;
            u = std::cos(t);
            v = std::sin(t);
        } else {
            const double t = 8.0 * i / kSteps - 1;  // four sides, each from -1 to 1
            const int side = i * 4 / kSteps;
            // Shifts t back into the range from -1 up to 1 for the current side. At i = 300, t is
            // 2 and side is 1, so along is 0 and the point is (1, 0), the middle of the right
            // side.
            const double along = t - 2 * side;
            const double pts[4][2] = {{along, -1}, {1, along}, {-along, 1}, {-1, -along}};
            u = pts[side][0];
            v = pts[side][1];
        }
        const double lx = u * s.halfW;
        const double ly = v * s.halfH;
        // The reverse of the turn in depthIn; the signs of the sine terms in the two must stay
        // matched.
        points.push_back({s.centre.x + lx * s.cosA + ly * s.sinA, s.centre.y - lx * s.sinA + ly * s.cosA});
    }
    return points;
}

// The exact tests agree with a sampled search of the two rims wherever the shapes are clearly
// apart or clearly overlapping.
TEST(Shape, OverlapAgreesWithSampledRims) {
    // The fixed seed repeats the same pairs on each run, so a reported case number can be looked
    // at again.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> size(2, 80);
    std::uniform_real_distribution<double> pos(-60, 60);
    std::uniform_real_distribution<double> angle(0, 360);
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        const MaskKind ka = i % 2 ? E : R;
        // Together with the line above this goes through all four pairings: i = 0 gives rectangle
        // and ellipse, 1 two ellipses, 2 two rectangles, 3 ellipse and rectangle.
        const MaskKind kb = i % 4 < 2 ? E : R;
        const Shape a = centred(ka, size(gen), size(gen), 0, 0, angle(gen));
        const Shape b = centred(kb, size(gen), size(gen), pos(gen), pos(gen), angle(gen));
        // Looks for the deepest point of either shape inside the other, beginning with the
        // centres. Both directions are needed: when a small shape lies wholly inside a large one,
        // the large rim never enters the small shape.
        double depth = std::min(depthIn(b, a.centre), depthIn(a, b.centre));
        for (const Point p : rim(a)) depth = std::min(depth, depthIn(b, p));
        for (const Point p : rim(b)) depth = std::min(depth, depthIn(a, p));
        // Close to touching, the samples can step over a thin overlap, so their answer is not
        // reliable enough to judge the exact test.
        if (std::abs(depth) < 0.02) continue;
        ++checked;
        ASSERT_EQ(shapesOverlap(a, b), depth < 0) << "case " << i;
    }
    // Guards against the skip above hiding the comparison: fewer than 500 of the 3000 pairs may be
    // left out.
    EXPECT_GT(checked, 2500);
}

}  // namespace
}  // namespace engine
