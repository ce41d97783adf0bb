#include "game/player/volleys.h"

#include <array>

#include "engine/core/world.h"
#include "game/common/globals.h"

namespace game {

namespace {

// Ships one and five: a fan from the ship's position. An empty shot is one bullet straight ahead.
// clang-format off
constexpr VolleyShot kFan1[] = {{}};
constexpr VolleyShot kFan2[] = {{.direction = 15, .mirrored = true}};
constexpr VolleyShot kFan3[] = {{.direction = 15, .mirrored = true}, {.direction = 30, .mirrored = true}};
constexpr VolleyShot kFan4[] = {{.direction = 15, .mirrored = true}, {.direction = 30, .mirrored = true},
                                {.direction = 45, .mirrored = true}};
constexpr VolleyShot kFan5[] = {{.direction = 15, .mirrored = true}, {.direction = 30, .mirrored = true},
                                {.direction = 45, .mirrored = true}, {.direction = 60, .mirrored = true}};
constexpr VolleyShot kFan6[] = {{.direction = 15, .mirrored = true}, {.direction = 30, .mirrored = true},
                                {.direction = 45, .mirrored = true}, {.direction = 60, .mirrored = true},
                                {.direction = 70, .mirrored = true}};
constexpr VolleyShot kFan7[] = {{.direction = 7.5, .mirrored = true}, {.direction = 15, .mirrored = true},
                                {.direction = 30, .mirrored = true}, {.direction = 45, .mirrored = true},
                                {.direction = 60, .mirrored = true}, {.direction = 70, .mirrored = true}};

// Ship two: parallel rows, all flying straight ahead.
constexpr VolleyShot kRows1[] = {{}};
constexpr VolleyShot kRows2[] = {{.dy = 16, .mirrored = true}};
constexpr VolleyShot kRows3[] = {{.dy = 16, .mirrored = true}, {.dy = 32, .mirrored = true}};
constexpr VolleyShot kRows4[] = {{.dy = 16, .mirrored = true}, {.dy = 32, .mirrored = true},
                                 {.dy = 48, .mirrored = true}};
constexpr VolleyShot kRows5[] = {{.dy = 16, .mirrored = true}, {.dy = 32, .mirrored = true},
                                 {.dy = 48, .mirrored = true}, {.dy = 64, .mirrored = true}};
constexpr VolleyShot kRows6[] = {{.dy = 16, .mirrored = true}, {.dy = 32, .mirrored = true},
                                 {.dy = 48, .mirrored = true}, {.dy = 64, .mirrored = true},
                                 {.dy = 80, .mirrored = true}};
constexpr VolleyShot kRows7[] = {{.dy = 16, .mirrored = true}, {.dy = 32, .mirrored = true},
                                 {.dy = 48, .mirrored = true}, {.dy = 64, .mirrored = true},
                                 {.dy = 80, .mirrored = true}, {.dy = 96, .mirrored = true}};

// Ship three: two outer bullets level with the ship and a column 24 px behind it; from level 5
// on the column has a bullet at +8 and none at -8.
constexpr VolleyShot kBlock1[] = {{}};
constexpr VolleyShot kBlock2[] = {{.dy = 64, .mirrored = true}};
constexpr VolleyShot kBlock3[] = {{.dy = 64, .mirrored = true}, {.dx = -24}};
constexpr VolleyShot kBlock4[] = {{.dy = 64, .mirrored = true}, {.dx = -24, .dy = 8, .mirrored = true}};
constexpr VolleyShot kBlock5[] = {{.dy = 64, .mirrored = true}, {.dx = -24, .dy = 8},
                                  {.dx = -24, .dy = 16, .mirrored = true}};
constexpr VolleyShot kBlock6[] = {{.dy = 64, .mirrored = true}, {.dx = -24, .dy = 8},
                                  {.dx = -24, .dy = 16, .mirrored = true}, {.dx = -24, .dy = 24, .mirrored = true}};
constexpr VolleyShot kBlock7[] = {{.dy = 64, .mirrored = true}, {.dx = -24, .dy = 8},
                                  {.dx = -24, .dy = 16, .mirrored = true}, {.dx = -24, .dy = 24, .mirrored = true},
                                  {.dx = -24, .dy = 32, .mirrored = true}};

// Ship four: one bullet at its gun line, at every level.
constexpr VolleyShot kSingle[] = {{.dy = 10}};
// clang-format on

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
    const double level = global(world, Global::weaponLevel);
    // Ship three's second level also asks for an upgrade level of 1 or more.
    if (traits.volley == VolleyShape::Block && rowOf(level) == 2 && global(world, Global::upgradeLevel) < 1) return;
    auto shoot = [&](double dx, double dy, double d) {
        auto& bullet = world.create(bulletKind, ship.x + dx, ship.y + dy);
        bullet.setDirection(traits.bulletDirection == BulletDirection::Turned ? bullet.direction() + d : d);
    };
    for (const auto& shot : volleyRow(traits.volley, level)) {
        shoot(shot.dx, shot.dy, shot.direction);
        if (shot.mirrored) shoot(shot.dx, -shot.dy, -shot.direction);
    }
}

}  // namespace game
