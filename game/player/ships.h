// The five ship kinds: what they share is the Ship behaviour, what differs is this table.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/world.h"
#include "game/player/ship_hit.h"

namespace game {

// How a ship's volley is laid out at each weapon level (volleys.h).
enum class VolleyShape { Fan, Rows, Block, Single };

struct ShipTraits {
    std::string_view kind;
    std::string_view normalSprite;  // shown once the respawn grace is over
    double animation;               // sprite frames per step
    double time;                    // fire period minus one
    int graceAlarm;                 // the alarm that ends the respawn grace
    std::string_view bullet;
    VolleyShape volley;
    bool turnsBullets;          // adds the volley direction to the bullet's own rather than setting it
    bool gameOverAtOrBelowZero;  // goes to the game-over room at life <= 0, not only at exactly 0
    bool toggleOnF1Release;     // has the ship toggle's F1-release handler
    bool drawsBeams;            // draws the laser beams around its sprite
};

inline constexpr std::array<ShipTraits, 5> kShips{{
    {"playerspaceship", "sp_spaceship", 1.0 / 3, 22, 0, "bullet_deneme_4", VolleyShape::Fan, true, true, true, false},
    {"spaceshiptwo", "sp_spaceship2", 1.0 / 3, 22, 1, "bullet3", VolleyShape::Rows, false, false, false, false},
    {"spaceshipthree", "sp_spaceship3", 1.0 / 6, 22, 2, "bullet_deneme_3", VolleyShape::Block, false, false, false,
     false},
    {"spaceshipfour", "sp_spaceship4", 1.0 / 3, 5, 3, "bullet_deneme_6", VolleyShape::Single, false, false, false,
     true},
    {"spaceshipfive", "sp_spaceship5", 1.0 / 3, 15, 4, "bullet_deneme_1", VolleyShape::Fan, true, false, false, false},
}};

static_assert([] {
    for (std::size_t i = 0; i < kShips.size(); ++i)
        if (kShips[i].kind != kShipKinds[i]) return false;
    return true;
}());

// 0 to 4 for the five ship kinds in the order of kShips, -1 for any other kind.
int shipIndex(const engine::World& world, engine::KindId kind);

// The kind ids of the five ship kinds, in the order of kShips.
std::array<engine::KindId, 5> shipKindIds(const engine::World& world);

}  // namespace game
