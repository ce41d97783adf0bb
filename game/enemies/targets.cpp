/*
 * Answers the enemies' questions about the room from the instances that exist at the moment of the
 * call. Nothing is cached, so a ship or marker that appears or goes counts from the next call.
 * `drift` alone changes anything: it moves the instance and lowers the caller's countdown.
 */
#include "game/enemies/targets.h"

#include <array>
#include <string_view>

#include "engine/core/geometry.h"
#include "game/common/fire_range.h"
#include "game/player/ship_hit.h"

namespace game {

namespace {

// A marker's step is in room units per call, before the sign is applied. With "forward" and
// "right" both present, an enemy moves by (5.125, 2.25), or by (-5.125, -2.25) with sign -1;
// "right" and "left" together cancel out.
struct Marker {
    std::string_view kind;
    double dx;
    double dy;
};

// In the order the enemies test them; the steps of several markers add up.
constexpr std::array<Marker, 6> kMarkers{{
    {.kind = "forward", .dx = 5.125, .dy = 0},
    {.kind = "backward", .dx = -5.125, .dy = 0},
    {.kind = "right", .dx = 0, .dy = 2.25},
    {.kind = "left", .dx = 0, .dy = -2.25},
    {.kind = "forwardnbackward", .dx = 0, .dy = 0},
    {.kind = "rightnleft", .dx = 0, .dy = -4},
}};

}  // namespace

bool anyShip(const engine::World& world) {
    for (const auto name : kShipKinds)
        if (world.exists(world.kinds().require(name))) return true;
    return false;
}

std::optional<engine::KindId> soleShipKind(const engine::World& world) {
    std::optional<engine::KindId> found;
    for (const auto name : kShipKinds) {
        const auto kind = world.kinds().require(name);
        if (!world.exists(kind)) continue;
        // A second kind makes the answer ambiguous, so the search ends with none. Several
        // instances of one kind still count as one.
        if (found) return std::nullopt;
        found = kind;
    }
    return found;
}

bool inFireRange(const engine::Instance& self) {
    const auto& world = self.world();
    const engine::Instance* score = world.nearest(world.kinds().require("score"), {self.x, self.y});
    // The pointer test comes first because a room without a `score` instance gives none. A
    // distance of exactly `kFireRange` is out of range.
    return score && engine::pointDistance({self.x, self.y}, {score->x, score->y}) < kFireRange;
}

void drift(engine::Instance& self, double& countdown, double sign) {
    if (countdown <= 0) return;
    // The countdown falls even when no marker exists, so it measures calls and not distance moved.
    // A fractional countdown gets one more step: 0.5 still moves and ends at -0.5.
    countdown -= 1;
    const auto& world = self.world();
    for (const auto& m : kMarkers) {
        if (!world.exists(world.kinds().require(m.kind))) continue;
        self.x += sign * m.dx;
        self.y += sign * m.dy;
    }
}

}  // namespace game
