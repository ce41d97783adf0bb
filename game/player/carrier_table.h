// What each hostile kind does to the ship it touches: the damage, where the new ship appears and
// where the game-over display goes, per ship kind.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Respawn {
    OwnPlace,    // where the hit ship stood
    ThirdPoint,  // (room width / 3, room height / 3)
};

enum class GameOverPoint {
    AtShipScore,  // (73 / ship x, 384): the display shows the score at the hit ship's x
    Centre,       // (512, 384)
    Origin,       // (0, 0)
};

struct HitCell {
    double damage;
    Respawn respawn;
    GameOverPoint gameOver;
};

// One cell per ship kind, in the order of kShipKinds.
using CarrierRow = std::array<HitCell, 5>;

// The row of a carrier kind, or none for a kind that carries no ship-hit routine.
std::optional<CarrierRow> carrierRow(std::string_view kind);

}  // namespace game
