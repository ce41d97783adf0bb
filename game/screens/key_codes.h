// The key codes that the screens' controls use.
#pragma once

#include "engine/core/types.h"

namespace game::key {

// The values are the Windows virtual-key codes, so they must not be renumbered to close gaps such
// as the one from 40 to 45.
inline constexpr engine::KeyCode backspace = 8;
inline constexpr engine::KeyCode enter = 13;
inline constexpr engine::KeyCode shift = 16;
inline constexpr engine::KeyCode ctrl = 17;
inline constexpr engine::KeyCode alt = 18;
inline constexpr engine::KeyCode escape = 27;
inline constexpr engine::KeyCode space = 32;
inline constexpr engine::KeyCode pageUp = 33;
inline constexpr engine::KeyCode pageDown = 34;
inline constexpr engine::KeyCode end = 35;
inline constexpr engine::KeyCode home = 36;
inline constexpr engine::KeyCode left = 37;
inline constexpr engine::KeyCode up = 38;
inline constexpr engine::KeyCode right = 39;
inline constexpr engine::KeyCode down = 40;
inline constexpr engine::KeyCode insert = 45;
// Named `del` because `delete` is a C++ keyword.
inline constexpr engine::KeyCode del = 46;
// Digits and letters use their character codes, letters in upper case: '1' is 49, 'S' is 83 and
// 'W' is 87.
inline constexpr engine::KeyCode one = 49;
inline constexpr engine::KeyCode s = 83;
inline constexpr engine::KeyCode w = 87;
// f1 to f12 run without a gap, so key n is f1 + n - 1: f5 is 112 + 4 = 116.
inline constexpr engine::KeyCode f1 = 112;
inline constexpr engine::KeyCode f2 = 113;
inline constexpr engine::KeyCode f3 = 114;
inline constexpr engine::KeyCode f4 = 115;
inline constexpr engine::KeyCode f5 = 116;
inline constexpr engine::KeyCode f6 = 117;
inline constexpr engine::KeyCode f7 = 118;
inline constexpr engine::KeyCode f8 = 119;
inline constexpr engine::KeyCode f9 = 120;
inline constexpr engine::KeyCode f10 = 121;
inline constexpr engine::KeyCode f11 = 122;
inline constexpr engine::KeyCode f12 = 123;

}  // namespace game::key
