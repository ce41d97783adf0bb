#include "game/player/damage_table.h"

namespace game {

// Chargers and diagonal fliers take 1.5, every other kind 1. The three turned entries follow each
// other in every order, so they are tested at the direction plus one, two and three turn steps.
const std::array<DamageEntry, 30> kDamageTable{{
    {"enemy6stable", "hp", 1.5, false},      // 1
    {"enemy7_rightslow", "hp", 1.5, false},  // 2
    {"enemy7_leftslow", "hp", 1.5, false},   // 3
    {"enemy6", "hp", 1.5, false},            // 4
    {"enemy7_right", "hp", 1.5, false},      // 5
    {"enemy7_left", "hp", 1.5, false},       // 6
    {"enemy1", "hp", 1, false},              // 7
    {"enemy31", "hp", 1, false},             // 8
    {"enemy3_21", "hp", 1, false},           // 9
    {"enemy4_21", "hp", 1, false},           // 10
    {"turret1", "hp", 1, false},             // 11
    {"turret21", "hp", 1, false},            // 12
    {"boss1_4", "hp1", 1, false},            // 13
    {"boss1_gun1", "hp", 1, false},          // 14
    {"enemy", "hp", 1, true},                // 15
    {"enemy2", "hp", 1, true},               // 16
    {"enemy3", "hp", 1, true},               // 17
    {"boss3_gun1", "hp", 1, false},          // 18
    {"boss5_cinematic", "hp", 1, false},     // 19
    {"boss3_cinematic", "hp", 1, false},     // 20
    {"boss2_gun2", "hp", 1, false},          // 21
    {"boss3_gun2", "hp", 1, false},          // 22
    {"boss2_cinematic", "hp", 1, false},     // 23
    {"boss2_cinematic", "hp", 1, false},     // 24
    {"turret", "hp", 1, false},              // 25
    {"boss2_gun1", "hp", 1, false},          // 26
    {"turret2", "hp", 1, false},             // 27
    {"enemy4_2", "hp", 1, false},            // 28
    {"enemy3_2", "hp", 1, false},            // 29
    {"boss4_cinematic", "hp", 1, false},     // 30
}};

const std::array<int, 30> kTableOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
const std::array<int, 30> kBulletOrder{2,  3,  1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 17,
                                       23, 25, 19, 18, 20, 22, 26, 24, 21, 27, 13, 14, 28, 29, 30};
const std::array<int, 30> kDeneme2Order{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 30, 15, 16,
                                        17, 23, 24, 19, 20, 18, 22, 21, 25, 26, 27, 28, 29, 14, 13};

}  // namespace game
