// The ship-hit routine that every hostile carries: what happens when a hostile touches the flown
// ship. The damage, the respawn point and the game-over point are the carrier's parameters, held
// in the carrier table of the player subsystem.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "game/common/behaviours.h"

namespace game {

inline constexpr std::array<std::string_view, 5> kShipKinds{"playerspaceship", "spaceshiptwo", "spaceshipthree",
                                                            "spaceshipfour", "spaceshipfive"};

bool isShipKind(const engine::World& world, engine::KindId kind);

// Runs the routine for `carrier` touching `ship` (an instance of one of the five ship kinds).
void shipHit(engine::Instance& carrier, engine::Instance& ship);

// Declares that `carrier` handles collisions with the five ship kinds. Its onCollision must call
// shipHit(*this, other) when isShipKind(world(), other.kind()).
void carryShipHit(Behaviours& b, const std::string& carrier);

}  // namespace game
