// The game's key codes (engine/core/key_codes.h) for the keys of a desktop keyboard: Backspace,
// Enter, Shift, Ctrl, Alt, Escape, Space, PageUp, PageDown, End, Home, the arrows, Insert, Delete,
// '1', A, D, R, S, W and F1 to F12. Letters follow the keyboard's layout, so R, A and D are the keys
// marked so.
#pragma once

#include <optional>

#include <SDL_keycode.h>

#include "engine/core/types.h"

namespace engine::sdl {

std::optional<KeyCode> gameKeyCode(SDL_Keycode key);

}  // namespace engine::sdl
