// The game's key codes for the keys of a desktop keyboard: Backspace 8, Enter 13, Shift 16,
// Ctrl 17, Alt 18, Escape 27, Space 32, PageUp 33, PageDown 34, End 35, Home 36, the arrows 37 to
// 40, Insert 45, Delete 46, '1' 49, A 65, D 68, R 82, S 83, W 87, F1 to F12 112 to 123. Letters
// follow the keyboard's layout, so R, A and D are the keys marked so.
#pragma once

#include <optional>

#include <SDL_keycode.h>

#include "engine/core/types.h"

namespace engine::sdl {

std::optional<KeyCode> gameKeyCode(SDL_Keycode key);

}  // namespace engine::sdl
