/*
 * Draws a ship together with its laser beams, finding the end of each beam anew on every draw. A
 * beam steps from the ship's origin until a probe meets a stopping kind or leaves the room, then
 * its strokes are drawn to that point. `resolve` must run before the first `draw`, since it looks
 * up the stopping kinds and the two sprites that `draw` compares against. The beams share the
 * target and check fields as working space, so after a draw these hold the values of the last
 * beam.
 */
#include "game/player/laser.h"

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace game {

namespace {

// Enemies and turrets, chargers, diagonal fliers, the homing chaser, boss bodies, asteroids and
// their fragments. Boss guns, hazards, shots and pickups let a beam through.
constexpr std::array<std::string_view, 42> kStopKinds{
    "enemy",       "enemy1",       "enemy3",          "enemy31",         "enemy3_2",        "enemy3_21",
    "enemy4_2",    "enemy4_21",    "turret",          "turret1",         "turret2",         "turret21",
    "enemy6",      "enemy6stable", "enemy7_left",     "enemy7_leftslow", "enemy7_right",    "enemy7_rightslow",
    "enemy2",      "boss1_4",      "boss2_cinematic", "boss3_cinematic", "boss4_cinematic", "boss5_cinematic",
    "astroid",     "astroid1",     "astroid1_2",      "astroid1_21",     "astroid1_211",    "astroid1_3",
    "astroid1_31", "astroid1_32",  "astroid2",        "astroid2_2",      "astroid2_21",     "astroid2_22",
    "astroid2_3",  "astroid2_31",  "astroid2_32",     "astroid21",       "astroid22",       "astroid5",
};

struct Stroke {
    engine::Colour colour;
    double alpha;
};

// The start offset is added to the ship's position as it stands and does not turn with `Facing`.
// Only the first `strokeCount` strokes are used; the second is an empty filler where the count is
// 1.
struct Beam {
    double jitter;  // degrees either side of Facing
    double startDx;
    double startDy;
    double width;
    std::array<Stroke, 2> strokes;
    int strokeCount;
};

// clang-format off
constexpr std::array<Beam, 4> kBeams{{
    {.jitter = 0.1, .startDx = 85, .startDy = 11, .width = 8, .strokes = {{{engine::kRed, 1}, {engine::kYellow, 0.5}}},
     .strokeCount = 2},
    {.jitter = 0.5, .startDx = 85, .startDy = 10, .width = 2, .strokes = {{{engine::kRed, 1}, {engine::kYellow, 0.5}}},
     .strokeCount = 2},
    {.jitter = 2, .startDx = 85, .startDy = 10, .width = 2, .strokes = {{{engine::kRed, 1}, {}}}, .strokeCount = 1},
    {.jitter = 1, .startDx = 85, .startDy = 10, .width = 2, .strokes = {{{engine::kYellow, 1}, {}}}, .strokeCount = 1},
}};
// clang-format on

constexpr double kProbeStep = 48;
// How far past the room's edge a probe may go before the beam ends.
constexpr double kMargin = 10;

}  // namespace

void Laser::resolve(const engine::World& world) {
    // The loop is bounded by `stops_`, so its size must match `kStopKinds`: a larger one would
    // read past the names, a smaller one would leave out the last kinds.
    for (std::size_t i = 0; i < stops_.size(); ++i) stops_[i] = world.kinds().require(kStopKinds[i]);
    normal_ = world.assets().sprite("sp_spaceship4");
    grace_ = world.assets().sprite("spr_spaceshipfour");
}

void Laser::declare(engine::FieldList& f) {
    f.add("Facing", Facing);
    f.add("CheckDir", CheckDir);
    f.add("CheckDist", CheckDist);
    f.add("TargetX", TargetX);
    f.add("TargetY", TargetY);
    f.add("LaserDraw", LaserDraw);
}

void Laser::draw(engine::Instance& ship, engine::Draw& draw) {
    // With any other sprite the ship is drawn without beams.
    const bool beams = ship.sprite_index == normal_ || ship.sprite_index == grace_;
    // Beams 1 to 3 are drawn before the ship and so lie under it; beam 4 comes after and lies on
    // top.
    if (beams)
        for (int n = 1; n <= 3; ++n) beam(ship, draw, n);
    ship.drawSelf(draw);
    if (beams) beam(ship, draw, 4);
}

void Laser::beam(engine::Instance& ship, engine::Draw& draw, int number) {
    // Beams are numbered from 1, the table from 0.
    const Beam& b = kBeams.at(static_cast<std::size_t>(number - 1));
    auto& world = ship.world();
    TargetX = ship.x;
    TargetY = ship.y;
    // A new random angle for each beam makes it flicker from draw to draw. With `Facing` at 90,
    // beam 3 points between 88 and 92 degrees. Drawing thus takes four numbers from the world's
    // random source, so skipping a draw changes what later users of that source get.
    CheckDir = Facing + world.random().between(-b.jitter, b.jitter);
    CheckDist = kProbeStep;
    LaserDraw = 0;
    const double w = world.roomWidth();
    const double h = world.roomHeight();
    // The step length and direction stay fixed, so the probes lie 48, 96, 144 and so on from the
    // ship's origin and the beam ends on one of them. The margin test ends the loop when nothing
    // is hit, because a probe that keeps moving in a straight line must leave the room.
    while (LaserDraw == 0) {
        const auto step = engine::lengthDir(CheckDist, CheckDir);
        TargetX += step.x;
        TargetY += step.y;
        const engine::Point probe{TargetX, TargetY};
        const bool outside = TargetX < -kMargin || TargetX > w + kMargin || TargetY < -kMargin || TargetY > h + kMargin;
        if (outside || world.atPoint(stops_, probe)) LaserDraw = 1;
    }
    // The line starts at the offset point although the probes started at the origin, so the drawn
    // angle differs a little from `CheckDir`.
    const engine::Point start{ship.x + b.startDx, ship.y + b.startDy};
    // Later strokes cover earlier ones along the same line, so a half-transparent yellow second
    // stroke tints the red one. Alpha and colour are not reset afterwards.
    for (int s = 0; s < b.strokeCount; ++s) {
        const Stroke& stroke = b.strokes.at(static_cast<std::size_t>(s));
        draw.setAlpha(stroke.alpha);
        draw.setColour(stroke.colour);
        draw.line(start, {TargetX, TargetY}, b.width);
    }
}

}  // namespace game
