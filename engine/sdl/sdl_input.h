// Input from the window: the left mouse button is the finger (touch 0: pressing starts a touch,
// moving while pressed moves it, releasing lifts it); every finger on a touchscreen is a touch of
// its own; the keyboard gives the game's key codes (keymap.h), key repeat aside. Points are mapped
// to canvas coordinates through the letterbox. SDL's mouse-from-touch and touch-from-mouse events
// are ignored, so nothing counts twice. Losing the focus drops every held key and touch.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include <SDL_events.h>

#include "engine/core/input.h"
#include "engine/sdl/canvas_mapping.h"

namespace engine::sdl {

class SdlInput final : public InputSource {
public:
    explicit SdlInput(const CanvasMapping& mapping) : mapping_(mapping) {}

    // Takes one window event; false when it is not input.
    bool handle(const SDL_Event& event);
    // Releases nothing: held keys and touches are forgotten (focus lost, an ad card closed).
    void dropAll();

    // Adds events from elsewhere (a script) after those the window gave.
    void queue(const std::vector<InputEvent>& events) { events_.insert(events_.end(), events.begin(), events.end()); }

    std::vector<InputEvent> poll() override { return std::exchange(events_, {}); }

private:
    void touch(InputEvent::Type type, int finger, Point at);

    const CanvasMapping& mapping_;
    std::vector<InputEvent> events_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch number (1 on; 0 is the mouse)
};

}  // namespace engine::sdl
