// The five ship kinds: what they share is the Ship behaviour, what differs is this table and their
// numbers in ships.txt.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/world.h"
#include "game/player/ship_hit.h"

namespace game {

// How a ship's volley is laid out at each weapon level (volleys.h).
enum class VolleyShape { Fan, Rows, Block, Single };

// How a volley's direction meets the bullet's own.
enum class BulletDirection {
    Set,     // the volley direction replaces it
    Turned,  // the volley direction is added to it
};

// The life at which the ship goes to the game-over room.
enum class GameOverAt { ExactlyZero, ZeroOrBelow };

struct ShipTraits {
    std::string_view kind;
    std::string_view normalSprite;  // shown once the respawn grace is over
    int graceAlarm = 0;             // the alarm that ends the respawn grace
    std::string_view bullet;
    VolleyShape volley = VolleyShape::Fan;
    BulletDirection bulletDirection = BulletDirection::Set;
    GameOverAt gameOverAt = GameOverAt::ExactlyZero;
    bool togglesOnF1Release = false;  // has the ship toggle's F1-release handler
    bool drawsBeams = false;          // draws the laser beams around its sprite
};

// clang-format off
inline constexpr std::array<ShipTraits, 5> kShips{{
    {.kind = "playerspaceship", .normalSprite = "sp_spaceship", .graceAlarm = 0, .bullet = "bullet_deneme_4",
     .volley = VolleyShape::Fan, .bulletDirection = BulletDirection::Turned, .gameOverAt = GameOverAt::ZeroOrBelow,
     .togglesOnF1Release = true},
    {.kind = "spaceshiptwo", .normalSprite = "sp_spaceship2", .graceAlarm = 1, .bullet = "bullet3",
     .volley = VolleyShape::Rows},
    {.kind = "spaceshipthree", .normalSprite = "sp_spaceship3", .graceAlarm = 2, .bullet = "bullet_deneme_3",
     .volley = VolleyShape::Block},
    {.kind = "spaceshipfour", .normalSprite = "sp_spaceship4", .graceAlarm = 3, .bullet = "bullet_deneme_6",
     .volley = VolleyShape::Single, .drawsBeams = true},
    {.kind = "spaceshipfive", .normalSprite = "sp_spaceship5", .graceAlarm = 4, .bullet = "bullet_deneme_1",
     .volley = VolleyShape::Fan, .bulletDirection = BulletDirection::Turned},
}};
// clang-format on

static_assert([] {
    for (std::size_t i = 0; i < kShips.size(); ++i)
        if (kShips[i].kind != kShipKinds[i]) return false;
    return true;
}());

// 0 to 4 for the five ship kinds in the order of kShips, -1 for any other kind.
int shipIndex(const engine::World& world, engine::KindId kind);

// A ship kind's numbers, from ships.txt.
struct ShipNumbers {
    double animation;  // sprite frames per step
    int fireWait;      // where the fire timer starts again
    double speed;
    int graceSteps;
};

// The kind ids of the five ship kinds, in the order of kShips.
std::array<engine::KindId, 5> shipKindIds(const engine::World& world);

}  // namespace game
