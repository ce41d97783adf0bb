// How far the game's fighters reach: a ship fires while a `score` instance is nearer than this, an
// enemy fires while the nearest `score` is, and a charger rushes at a ship this near.
#pragma once

namespace game {

inline constexpr double kFireRange = 1024;

}  // namespace game
