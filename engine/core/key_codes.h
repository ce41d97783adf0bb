// The game's key codes, by name. Letters and digits are the codes of their capital ASCII
// characters; the function keys F1 to F12 are 112 to 123. Scripts write the numbers
// (docs/headless.md), the code writes these names.
#pragma once

#include "engine/core/types.h"

namespace engine::key {

inline constexpr KeyCode backspace = 8;
inline constexpr KeyCode enter = 13;
inline constexpr KeyCode shift = 16;
inline constexpr KeyCode control = 17;
inline constexpr KeyCode alt = 18;
inline constexpr KeyCode escape = 27;
inline constexpr KeyCode space = 32;
inline constexpr KeyCode pageUp = 33;
inline constexpr KeyCode pageDown = 34;
inline constexpr KeyCode end = 35;
inline constexpr KeyCode home = 36;
inline constexpr KeyCode left = 37;
inline constexpr KeyCode up = 38;
inline constexpr KeyCode right = 39;
inline constexpr KeyCode down = 40;
inline constexpr KeyCode insert = 45;
inline constexpr KeyCode del = 46;

// The code of a digit or capital letter key: '1' is 49, 'A' is 65.
constexpr KeyCode character(char c) { return static_cast<KeyCode>(c); }

inline constexpr KeyCode f1 = 112;
inline constexpr KeyCode f12 = 123;

}  // namespace engine::key
