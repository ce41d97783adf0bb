/*
 * Turns an SDL key symbol into the game's key code without keeping state: the function keys by
 * arithmetic, the rest through a switch.
 */
#include "engine/sdl/keymap.h"

#include "engine/core/key_codes.h"

namespace engine::sdl {

std::optional<KeyCode> gameKeyCode(SDL_Keycode key) {
    // Both ranges run consecutively, so the distance from F1 carries over: SDLK_F3 is 2 past
    // SDLK_F1 and gives key::f1 + 2.
    if (key >= SDLK_F1 && key <= SDLK_F12) return key::f1 + static_cast<KeyCode>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return key::backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::control;
    case SDLK_LALT:
    case SDLK_RALT: return key::alt;
    case SDLK_ESCAPE: return key::escape;
    case SDLK_SPACE: return key::space;
    case SDLK_PAGEUP: return key::pageUp;
    case SDLK_PAGEDOWN: return key::pageDown;
    case SDLK_END: return key::end;
    case SDLK_HOME: return key::home;
    case SDLK_LEFT: return key::left;
    case SDLK_UP: return key::up;
    case SDLK_RIGHT: return key::right;
    case SDLK_DOWN: return key::down;
    case SDLK_INSERT: return key::insert;
    case SDLK_DELETE: return key::del;
    case SDLK_1:
    case SDLK_KP_1: return key::character('1');
    // SDL's symbol for a letter key is the lowercase one even with Shift held, while the game's
    // code takes the capital.
    case SDLK_a: return key::character('A');
    case SDLK_d: return key::character('D');
    case SDLK_r: return key::character('R');
    case SDLK_s: return key::character('S');
    case SDLK_w: return key::character('W');
    default: return std::nullopt;
    }
}

}  // namespace engine::sdl
