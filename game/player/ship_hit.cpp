#include "game/player/ship_hit.h"

#include <cmath>
#include <stdexcept>

#include "game/common/globals.h"
#include "game/player/carrier_table.h"
#include "game/player/ships.h"
#include "game/state/state.h"

namespace game {

namespace {

// Where the game-over display goes. AtShipScore puts it at 73 / x so that it draws the score at the
// ship's x; a ship at x 0 would make that infinite, so the display then stands at 0 and finds the
// ship's x in its `score_x` field, which the routine fills in every form.
engine::Point gameOverPoint(GameOverPoint form, double shipX) {
    switch (form) {
    case GameOverPoint::AtShipScore: {
        const double x = 73 / shipX;
        return {std::isfinite(x) ? x : 0, 384};
    }
    case GameOverPoint::Centre: return {512, 384};
    case GameOverPoint::Origin: return {0, 0};
    }
    return {0, 0};
}

}  // namespace

bool isShipKind(const engine::World& world, engine::KindId kind) { return shipIndex(world, kind) >= 0; }

void shipHit(engine::Instance& carrier, engine::Instance& ship) {
    auto& world = ship.world();
    const int index = shipIndex(world, ship.kind());
    if (index < 0) return;
    const auto row = carrierRow(world.kinds().name(carrier.kind()));
    if (!row)
        throw std::logic_error("kind " + std::string(world.kinds().name(carrier.kind())) +
                               " runs the ship-hit routine but has no row in the carrier table");
    const auto& traits = kShips.at(static_cast<std::size_t>(index));
    // A ship in its respawn grace shows another sprite and cannot be hurt.
    if (ship.sprite_index != world.assets().sprite(traits.normalSprite)) return;
    const HitCell& cell = row->at(static_cast<std::size_t>(index));

    world.playSound(world.assets().sound("snd_spaceship_explode"), 10, false);
    double& life = global(world, Global::life);
    if (life > 0) life -= cell.damage;
    const engine::Point respawn = cell.respawn == Respawn::OwnPlace
                                      ? engine::Point{ship.x, ship.y}
                                      : engine::Point{world.roomWidth() / 3, world.roomHeight() / 3};
    world.create(ship.kind(), respawn.x, respawn.y);
    // Only a hit that leaves exactly 0 ends the game; a life below 0 never does (ships two to five
    // are not sent to the game-over room then either).
    if (life == 0) {
        world.deactivate(ship.kind());
        const auto at = gameOverPoint(cell.gameOver, ship.x);
        showGameOver(world, at, ship.x);
    }
    world.destroy(ship);
}

void carryShipHit(Behaviours& b, const std::string& carrier) {
    if (!carrierRow(carrier)) throw std::invalid_argument("kind " + carrier + " has no row in the carrier table");
    for (const auto ship : kShipKinds) b.collide(carrier, std::string(ship));
}

}  // namespace game
