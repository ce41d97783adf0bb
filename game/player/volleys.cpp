#include "game/player/volleys.h"

#include <array>

#include "engine/core/world.h"
#include "game/common/globals.h"

namespace game {

namespace {

// Ships one and five: a fan from the ship's position.
constexpr VolleyShot kFan1[] = {{0, 0, 0, false}};
constexpr VolleyShot kFan2[] = {{0, 0, 15, true}};
constexpr VolleyShot kFan3[] = {{0, 0, 15, true}, {0, 0, 30, true}};
constexpr VolleyShot kFan4[] = {{0, 0, 15, true}, {0, 0, 30, true}, {0, 0, 45, true}};
constexpr VolleyShot kFan5[] = {{0, 0, 15, true}, {0, 0, 30, true}, {0, 0, 45, true}, {0, 0, 60, true}};
constexpr VolleyShot kFan6[] = {{0, 0, 15, true}, {0, 0, 30, true}, {0, 0, 45, true}, {0, 0, 60, true},
                                {0, 0, 70, true}};
constexpr VolleyShot kFan7[] = {{0, 0, 7.5, true}, {0, 0, 15, true}, {0, 0, 30, true}, {0, 0, 45, true},
                                {0, 0, 60, true},  {0, 0, 70, true}};

// Ship two: parallel rows, all flying straight ahead.
constexpr VolleyShot kRows1[] = {{0, 0, 0, false}};
constexpr VolleyShot kRows2[] = {{0, 16, 0, true}};
constexpr VolleyShot kRows3[] = {{0, 16, 0, true}, {0, 32, 0, true}};
constexpr VolleyShot kRows4[] = {{0, 16, 0, true}, {0, 32, 0, true}, {0, 48, 0, true}};
constexpr VolleyShot kRows5[] = {{0, 16, 0, true}, {0, 32, 0, true}, {0, 48, 0, true}, {0, 64, 0, true}};
constexpr VolleyShot kRows6[] = {{0, 16, 0, true}, {0, 32, 0, true}, {0, 48, 0, true}, {0, 64, 0, true},
                                 {0, 80, 0, true}};
constexpr VolleyShot kRows7[] = {{0, 16, 0, true}, {0, 32, 0, true}, {0, 48, 0, true}, {0, 64, 0, true},
                                 {0, 80, 0, true}, {0, 96, 0, true}};

// Ship three: two outer bullets level with the ship and a column 24 px behind it; from level 5
// on the column has a bullet at +8 and none at -8.
constexpr VolleyShot kBlock1[] = {{0, 0, 0, false}};
constexpr VolleyShot kBlock2[] = {{0, 64, 0, true}};
constexpr VolleyShot kBlock3[] = {{0, 64, 0, true}, {-24, 0, 0, false}};
constexpr VolleyShot kBlock4[] = {{0, 64, 0, true}, {-24, 8, 0, true}};
constexpr VolleyShot kBlock5[] = {{0, 64, 0, true}, {-24, 8, 0, false}, {-24, 16, 0, true}};
constexpr VolleyShot kBlock6[] = {{0, 64, 0, true}, {-24, 8, 0, false}, {-24, 16, 0, true}, {-24, 24, 0, true}};
constexpr VolleyShot kBlock7[] = {{0, 64, 0, true},  {-24, 8, 0, false}, {-24, 16, 0, true},
                                  {-24, 24, 0, true}, {-24, 32, 0, true}};

// Ship four: one bullet at its gun line, at every level.
constexpr VolleyShot kSingle[] = {{0, 10, 0, false}};

using Row = std::span<const VolleyShot>;
constexpr std::array<Row, 7> kFan{kFan1, kFan2, kFan3, kFan4, kFan5, kFan6, kFan7};
constexpr std::array<Row, 7> kRows{kRows1, kRows2, kRows3, kRows4, kRows5, kRows6, kRows7};
constexpr std::array<Row, 7> kBlock{kBlock1, kBlock2, kBlock3, kBlock4, kBlock5, kBlock6, kBlock7};

// Levels 1 to 6 have their own row, 7 and above share the last; anything below 1 counts as 1.
std::size_t rowOf(double weaponLevel) {
    if (weaponLevel >= 7) return 7;
    if (weaponLevel >= 1) return static_cast<std::size_t>(weaponLevel);
    return 1;
}

}  // namespace

std::span<const VolleyShot> volleyRow(VolleyShape shape, double weaponLevel) {
    const auto row = rowOf(weaponLevel) - 1;
    switch (shape) {
        case VolleyShape::Fan: return kFan[row];
        case VolleyShape::Rows: return kRows[row];
        case VolleyShape::Block: return kBlock[row];
        case VolleyShape::Single: return kSingle;
    }
    return {};
}

void fireVolley(engine::Instance& ship, const ShipTraits& traits, engine::KindId bulletKind) {
    auto& world = ship.world();
    const double level = global(world, Global::playerLevel);
    // Ship three's second level also asks for an upgrade level of 1 or more.
    if (traits.volley == VolleyShape::Block && rowOf(level) == 2 && global(world, Global::playerLvl) < 1)
        return;
    auto shoot = [&](double dx, double dy, double d) {
        auto& bullet = world.create(bulletKind, ship.x + dx, ship.y + dy);
        bullet.setDirection(traits.turnsBullets ? bullet.direction() + d : d);
    };
    for (const auto& shot : volleyRow(traits.volley, level)) {
        shoot(shot.dx, shot.dy, shot.d);
        if (shot.mirrored) shoot(shot.dx, -shot.dy, -shot.d);
    }
}

}  // namespace game
