#include "game/player/carrier_table.h"

#include <vector>

namespace game {

namespace {

constexpr HitCell cell(double damage, Respawn respawn, GameOverPoint gameOver) { return {damage, respawn, gameOver}; }

constexpr auto Own = Respawn::OwnPlace;
constexpr auto Third = Respawn::ThirdPoint;
using enum GameOverPoint;

struct CarrierGroup {
    std::vector<std::string_view> kinds;
    CarrierRow row;
};

// Columns: ship one to ship five.
const std::vector<CarrierGroup> kCarriers{
    {{"enemy4_special", "astroid", "astroid1", "astroid1_2", "astroid1_21", "astroid1_211", "astroid1_3",
      "astroid1_31", "astroid1_32", "astroid5", "enemy", "enemy1", "enemy2", "enemy6", "enemy6stable", "enemy7_right",
      "enemy7_rightslow", "enemy7_left", "enemy7_leftslow"},
     {cell(100, Own, A), cell(100, Own, A), cell(100, Own, A), cell(100, Own, A), cell(100, Own, A)}},
    {{"enemy21"}, {cell(5, Own, A), cell(5, Own, A), cell(5, Own, A), cell(5, Own, A), cell(5, Own, A)}},
    {{"enemy211"}, {cell(100, Own, A), cell(5, Own, A), cell(5, Own, A), cell(100, Own, A), cell(100, Own, A)}},
    {{"enemy3", "enemy31", "enemy3_2", "enemy3_21", "enemy4_2", "enemy4_21"},
     {cell(100, Own, A), cell(100, Third, C), cell(100, Third, C), cell(100, Third, C), cell(100, Third, C)}},
    {{"turret", "turret1", "turret2", "turret21"},
     {cell(100, Own, A), cell(100, Own, C), cell(100, Own, C), cell(100, Own, C), cell(100, Own, A)}},
    {{"boss1_bullet1"},
     {cell(100, Own, B), cell(100, Own, C), cell(100, Own, C), cell(100, Own, C), cell(100, Own, A)}},
    {{"boss2_gun1_bullet1", "boss2_gun2_bullet1"},
     {cell(100, Third, C), cell(100, Own, B), cell(100, Third, C), cell(100, Third, C), cell(100, Own, B)}},
    // The second gun's bullet has the row of its twin, for when the bosses give it the routine.
    {{"boss3_gun1_bullet1", "boss3_gun2_bullet1"},
     {cell(100, Third, C), cell(100, Third, C), cell(100, Own, B), cell(100, Third, C), cell(100, Own, B)}},
    {{"boss1_4", "boss2_cinematic", "boss3_cinematic", "boss4_cinematic", "boss5_cinematic", "boss3_gun1",
      "boss3_gun2"},
     {cell(100, Third, C), cell(100, Third, C), cell(100, Third, C), cell(100, Third, C), cell(100, Third, C)}},
    {{"boss2_gun1", "boss2_gun2"},
     {cell(1, Third, C), cell(1, Third, C), cell(1, Third, C), cell(1, Third, C), cell(1, Third, C)}},
    {{"boss1_gun1"},
     {cell(100, Third, C), cell(1, Third, C), cell(1, Third, C), cell(1, Third, C), cell(1, Third, C)}},
};

}  // namespace

std::optional<CarrierRow> carrierRow(std::string_view kind) {
    for (const auto& group : kCarriers)
        for (const auto name : group.kinds)
            if (name == kind) return group.row;
    return std::nullopt;
}

}  // namespace game
