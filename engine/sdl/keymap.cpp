#include "engine/sdl/keymap.h"

namespace engine::sdl {

std::optional<KeyCode> gameKeyCode(SDL_Keycode key) {
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<KeyCode>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_1:
    case SDLK_KP_1: return 49;
    case SDLK_a: return 65;
    case SDLK_d: return 68;
    case SDLK_r: return 82;
    case SDLK_s: return 83;
    case SDLK_w: return 87;
    default: return std::nullopt;
    }
}

}  // namespace engine::sdl
