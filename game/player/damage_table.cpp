/*
 * Constant data for the player bullets' hit pass: one table of what a hit takes, and three orders
 * in which to walk it. The orders hold entry numbers counted from 1, so entry n is at index n - 1,
 * and moving a table entry means renumbering all three. Each order names every entry once,
 * including both "boss2_cinematic" entries. An entry spells out only what differs from the
 * defaults, as "boss1_4" does with its field "hp1".
 */
#include "game/player/damage_table.h"

namespace game {

// Chargers and diagonal fliers take 1.5, every other kind 1. The three turned entries follow each
// other in every order, so they are tested at the direction plus one, two and three turn steps.
const std::array<DamageEntry, 30> kDamageTable{{
    {.kind = "enemy6stable", .damage = 1.5},      // 1
    {.kind = "enemy7_rightslow", .damage = 1.5},  // 2
    {.kind = "enemy7_leftslow", .damage = 1.5},   // 3
    {.kind = "enemy6", .damage = 1.5},            // 4
    {.kind = "enemy7_right", .damage = 1.5},      // 5
    {.kind = "enemy7_left", .damage = 1.5},       // 6
    {.kind = "enemy1"},                           // 7
    {.kind = "enemy31"},                          // 8
    {.kind = "enemy3_21"},                        // 9
    {.kind = "enemy4_21"},                        // 10
    {.kind = "turret1"},                          // 11
    {.kind = "turret21"},                         // 12
    {.kind = "boss1_4", .field = "hp1"},          // 13
    {.kind = "boss1_gun1"},                       // 14
    {.kind = "enemy", .turned = true},            // 15
    {.kind = "enemy2", .turned = true},           // 16
    {.kind = "enemy3", .turned = true},           // 17
    {.kind = "boss3_gun1"},                       // 18
    {.kind = "boss5_cinematic"},                  // 19
    {.kind = "boss3_cinematic"},                  // 20
    {.kind = "boss2_gun2"},                       // 21
    {.kind = "boss3_gun2"},                       // 22
    {.kind = "boss2_cinematic"},                  // 23
    {.kind = "boss2_cinematic"},                  // 24
    {.kind = "turret"},                           // 25
    {.kind = "boss2_gun1"},                       // 26
    {.kind = "turret2"},                          // 27
    {.kind = "enemy4_2"},                         // 28
    {.kind = "enemy3_2"},                         // 29
    {.kind = "boss4_cinematic"},                  // 30
}};

// The compiler rejects more than 30 numbers but fills a shorter list with zeros, and 0 is not an
// entry number. Keep each order complete when editing it.
const std::array<int, 30> kTableOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                      16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
// The leading 2 means index 1, "enemy7_rightslow". The two "boss2_cinematic" entries, 23 and 24,
// stand seven places apart here, while the other two orders test them back to back.
const std::array<int, 30> kBulletOrder{2,  3,  1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 15, 16, 17,
                                       23, 25, 19, 18, 20, 22, 26, 24, 21, 27, 13, 14, 28, 29, 30};
// Entry 30, "boss4_cinematic", moves up to thirteenth place, and the pair 13 and 14 goes to the
// end in reverse. Entries 15, 16 and 17 stay together, as the turned entries must.
const std::array<int, 30> kDeneme2Order{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 30, 15, 16,
                                        17, 23, 24, 19, 20, 18, 22, 21, 25, 26, 27, 28, 29, 14, 13};

}  // namespace game
