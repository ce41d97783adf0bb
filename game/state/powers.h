// The powers of ten that level finishes add to "lvlpoints" and that the level unlock compares it
// with. They are literals, so each is the correctly rounded 64-bit real (10^23 and 10^24 are not
// exact); a power function is not guaranteed to round them so.
#pragma once

#include <array>

namespace game {

inline constexpr std::array<double, 25> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                                        1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17,
                                                        1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24};

}  // namespace game
