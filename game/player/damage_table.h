// What a player bullet takes from each hostile kind it hits, and the orders in which the bullet
// kinds test them.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct DamageEntry {
    std::string_view kind;
    std::string_view field = "hp";  // the hit-point field the hit lowers
    double damage = 1;              // of every bullet kind but ship four's, which takes 2 from every kind
    bool turned = false;            // tested with the bullet's shape turned a further step
};

// Entries 1 to 30 at indices 0 to 29. `boss2_cinematic` stands in it twice.
extern const std::array<DamageEntry, 30> kDamageTable;

// The orders of the hit pass, as entry numbers.
extern const std::array<int, 30> kTableOrder;    // bullet_deneme_3, bullet_deneme_6, the burst bullet
extern const std::array<int, 30> kBulletOrder;   // bullet
extern const std::array<int, 30> kDeneme2Order;  // bullet_deneme_2

}  // namespace game
