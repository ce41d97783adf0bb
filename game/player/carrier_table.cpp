/*
 * Holds what a touch from each hostile kind does to each of the five ships, and looks it up by
 * kind name. Kinds that behave alike share one group, so editing a row changes every kind in that
 * group; to change one kind alone, move it to a group of its own. The cells are matched to ships
 * by position only, so their order must follow `kShipKinds`. For example, "enemy211" takes 5 from
 * ships two and three but 100 from the others.
 */
#include "game/player/carrier_table.h"

#include <vector>

namespace game {

namespace {

// A ship's damage, where the next ship appears and where the game-over display goes.
constexpr HitCell hit(double damage, Respawn respawn, GameOverPoint gameOver) { return {damage, respawn, gameOver}; }
// The same cell for all five ships.
constexpr CarrierRow allShips(HitCell cell) { return {cell, cell, cell, cell, cell}; }

using enum Respawn;
using enum GameOverPoint;

// The groups hold from one to nineteen kinds, hence a vector. That also means the table is built
// at program start and not at compile time, so `carrierRow` must not be called from the
// initialiser of a global in another source file.
struct CarrierGroup {
    std::vector<std::string_view> kinds;
    CarrierRow row;
};

// Rows: ship one to ship five.
const std::vector<CarrierGroup> kCarriers{
    {.kinds = {"enemy4_special", "astroid", "astroid1", "astroid1_2", "astroid1_21", "astroid1_211", "astroid1_3",
               "astroid1_31", "astroid1_32", "astroid5", "enemy", "enemy1", "enemy2", "enemy6", "enemy6stable",
               "enemy7_right", "enemy7_rightslow", "enemy7_left", "enemy7_leftslow"},
     .row = allShips(hit(100, OwnPlace, AtShipScore))},
    {.kinds = {"enemy21"}, .row = allShips(hit(5, OwnPlace, AtShipScore))},
    {.kinds = {"enemy211"},
     .row = {hit(100, OwnPlace, AtShipScore), hit(5, OwnPlace, AtShipScore), hit(5, OwnPlace, AtShipScore),
             hit(100, OwnPlace, AtShipScore), hit(100, OwnPlace, AtShipScore)}},
    {.kinds = {"enemy3", "enemy31", "enemy3_2", "enemy3_21", "enemy4_2", "enemy4_21"},
     .row = {hit(100, OwnPlace, AtShipScore), hit(100, ThirdPoint, Origin), hit(100, ThirdPoint, Origin),
             hit(100, ThirdPoint, Origin), hit(100, ThirdPoint, Origin)}},
    {.kinds = {"turret", "turret1", "turret2", "turret21"},
     .row = {hit(100, OwnPlace, AtShipScore), hit(100, OwnPlace, Origin), hit(100, OwnPlace, Origin),
             hit(100, OwnPlace, Origin), hit(100, OwnPlace, AtShipScore)}},
    {.kinds = {"boss1_bullet1"},
     .row = {hit(100, OwnPlace, Centre), hit(100, OwnPlace, Origin), hit(100, OwnPlace, Origin),
             hit(100, OwnPlace, Origin), hit(100, OwnPlace, AtShipScore)}},
    {.kinds = {"boss2_gun1_bullet1", "boss2_gun2_bullet1"},
     .row = {hit(100, ThirdPoint, Origin), hit(100, OwnPlace, Centre), hit(100, ThirdPoint, Origin),
             hit(100, ThirdPoint, Origin), hit(100, OwnPlace, Centre)}},
    // The second gun's bullet has the row of its twin, for when the bosses give it the routine.
    {.kinds = {"boss3_gun1_bullet1", "boss3_gun2_bullet1"},
     .row = {hit(100, ThirdPoint, Origin), hit(100, ThirdPoint, Origin), hit(100, OwnPlace, Centre),
             hit(100, ThirdPoint, Origin), hit(100, OwnPlace, Centre)}},
    {.kinds = {"boss1_4", "boss2_cinematic", "boss3_cinematic", "boss4_cinematic", "boss5_cinematic", "boss3_gun1",
               "boss3_gun2"},
     .row = allShips(hit(100, ThirdPoint, Origin))},
    {.kinds = {"boss2_gun1", "boss2_gun2"}, .row = allShips(hit(1, ThirdPoint, Origin))},
    {.kinds = {"boss1_gun1"},
     .row = {hit(100, ThirdPoint, Origin), hit(1, ThirdPoint, Origin), hit(1, ThirdPoint, Origin),
             hit(1, ThirdPoint, Origin), hit(1, ThirdPoint, Origin)}},
};

}  // namespace

// Names are compared whole, so "boss1" does not find "boss1_4". The first match wins, and nothing
// reports a kind listed in two groups, so keep each kind in one. The row is returned by value and
// stays valid for the caller. An unlisted kind such as "astroid2" gives none, which differs from a
// row with little damage: the caller has to test for it before reading a cell.
std::optional<CarrierRow> carrierRow(std::string_view kind) {
    for (const auto& group : kCarriers)
        for (const auto name : group.kinds)
            if (name == kind) return group.row;
    return std::nullopt;
}

}  // namespace game
