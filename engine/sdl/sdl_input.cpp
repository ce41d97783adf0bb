/*
 * Turns SDL events into a queue of game input that poll hands over and empties. mouseDown_ and
 * fingers_ remember which touches are open, so moves and releases without a known press produce
 * nothing. handle also returns true for keys and touches it ignores; false leaves the event to the
 * caller.
 */
#include "engine/sdl/sdl_input.h"

#include "engine/sdl/keymap.h"

namespace engine::sdl {

void SdlInput::touch(InputEvent::Type type, int finger, Point at) {
    InputEvent e;
    e.type = type;
    e.touch = finger;
    e.at = at;
    events_.push_back(e);
}

// The event joins the end of the queue, so input queued earlier still arrives before it. A button
// or finger still held is then ignored until pressed again.
void SdlInput::dropAll() {
    mouseDown_ = false;
    fingers_.clear();
    InputEvent e;
    e.type = InputEvent::Type::DropAll;
    events_.push_back(e);
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (event.key.repeat) return true;
        const auto code = gameKeyCode(event.key.keysym.sym);
        if (!code) return true;
        InputEvent e;
        e.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.code = *code;
        events_.push_back(e);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
        if (!mouseDown_) {
            mouseDown_ = true;
            touch(InputEvent::Type::TouchDown, 0, mapping_.windowToCanvas(event.button.x, event.button.y));
        }
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
        touch(InputEvent::Type::TouchMove, 0, mapping_.windowToCanvas(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
            return true;
        mouseDown_ = false;
        touch(InputEvent::Type::TouchUp, 0, mapping_.windowToCanvas(event.button.x, event.button.y));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const Point at = mapping_.windowFractionToCanvas(event.tfinger.x, event.tfinger.y);
        if (event.type == SDL_FINGERDOWN) {
            // One above the highest number in use, so 0 stays the mouse's: with 1 and 2 down and 1
            // lifted, the next finger is 3; once all are lifted, it is 1.
            int number = 1;
            for (const auto& [id, n] : fingers_)
                if (n >= number) number = n + 1;
            fingers_[event.tfinger.fingerId] = number;
            touch(InputEvent::Type::TouchDown, number, at);
            return true;
        }
        const auto it = fingers_.find(event.tfinger.fingerId);
        if (it == fingers_.end()) return true;
        touch(event.type == SDL_FINGERUP ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove, it->second, at);
        // Erased only after the touch-up is queued, which needs the number.
        if (event.type == SDL_FINGERUP) fingers_.erase(it);
        return true;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) dropAll();
        // False even after dropAll, so the caller can handle the focus change too.
        return false;
    default: return false;
    }
}

}  // namespace engine::sdl
