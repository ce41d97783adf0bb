/*
 * Feeds hand-made SDL events to SdlInput and checks the engine events that poll gives back. The
 * helpers fill in the event fields the tests vary, and HalfScale supplies round numbers for the
 * mapping, so an expected point can be worked out by hand. Each test feeds a whole sequence before
 * polling once, so the number of events also proves which inputs were ignored.
 */
#include "engine/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace {

using engine::InputEvent;
using engine::Point;
using Type = engine::InputEvent::Type;

// Window points are canvas points at half scale; touch fractions span the canvas.
class HalfScale final : public engine::sdl::CanvasMapping {
public:
    // Window (100, 50) becomes canvas (200, 100). The two mappings differ, so using the wrong one
    // gives a visibly wrong point.
    Point windowToCanvas(double x, double y) const override { return {x * 2, y * 2}; }
    Point windowFractionToCanvas(double fx, double fy) const override { return {fx * 1024, fy * 768}; }
};

// `which` names the source: the default 0 stands for an ordinary mouse, SDL_TOUCH_MOUSEID for a
// mouse event SDL made from a touch.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// fx and fy are fractions of the window, not pixels. Device 1 stands for a touch screen;
// SDL_MOUSE_TOUCHID marks a touch made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    return e;
}

// A non-zero repeat marks a key-down sent because the key is being held.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // Declared before input, which is constructed from it.
    HalfScale mapping;
    engine::sdl::SdlInput input{mapping};

    void feed(const std::vector<SDL_Event>& events) {
        for (const auto& e : events) input.handle(e);
    }
};

// Six events go in and three come out: motion counts only between the left button's press and its
// release, and the right button gives nothing. The mouse is always touch 0.
TEST_F(SdlInputTest, TheLeftButtonIsTheFingerInCanvasCoordinates) {
    feed({mouseMotion(5, 5),  // not pressed: nothing
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1),
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), mouseMotion(110, 60),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 70), mouseMotion(130, 80)});
    const auto events = input.poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::TouchDown);
    EXPECT_EQ(events[0].touch, 0);
    EXPECT_EQ(events[0].at, (Point{200, 100}));
    EXPECT_EQ(events[1].type, Type::TouchMove);
    EXPECT_EQ(events[1].at, (Point{220, 120}));
    EXPECT_EQ(events[2].type, Type::TouchUp);
    EXPECT_EQ(events[2].at, (Point{240, 140}));
    // The first poll emptied the queue.
    EXPECT_TRUE(input.poll().empty());
}

// Fingers get touch numbers in order of landing, 7 as 1 and 9 as 2, leaving 0 to the mouse. The
// synthetic mouse press maps to (512, 384), the very point of finger 7, so passing it on would
// report one tap twice.
TEST_F(SdlInputTest, FingersAreTouchesOfTheirOwnAndSyntheticEventsCountOnce) {
    feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 9, 0.25f, 0.25f),
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 256, 192, SDL_TOUCH_MOUSEID),  // mouse made from a touch
          finger(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),                        // touch made from the mouse
          finger(SDL_FINGERMOTION, 9, 0.75f, 0.25f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
          finger(SDL_FINGERMOTION, 7, 0.1f, 0.1f)});  // already lifted
    const auto events = input.poll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, Type::TouchDown);
    EXPECT_EQ(events[0].touch, 1);
    EXPECT_EQ(events[0].at, (Point{512, 384}));
    EXPECT_EQ(events[1].touch, 2);
    EXPECT_EQ(events[2].type, Type::TouchMove);
    EXPECT_EQ(events[2].touch, 2);
    // 0.75 of 1024 and 0.25 of 768.
    EXPECT_EQ(events[2].at, (Point{768, 192}));
    EXPECT_EQ(events[3].type, Type::TouchUp);
    // The lift carries the number given at landing, and the later motion of finger 7 adds no fifth
    // event.
    EXPECT_EQ(events[3].touch, 1);
}

// Of seven events, the repeat, the Q key and the final button release give nothing. Losing focus
// yields one DropAll and forgets the pressed button, which is why that release has no touch left
// to end.
TEST_F(SdlInputTest, KeysGiveCodesWithoutRepeatsAndFocusLossDropsEverything) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    feed({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYDOWN, SDLK_SPACE, 1), key(SDL_KEYDOWN, SDLK_q),
          key(SDL_KEYUP, SDLK_SPACE), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1), focus,
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1)});  // the lift after the drop is no tap
    const auto events = input.poll();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, Type::KeyDown);
    // The code of the space key, equal to its character code.
    EXPECT_EQ(events[0].code, 32);
    EXPECT_EQ(events[1].type, Type::KeyUp);
    EXPECT_EQ(events[2].type, Type::TouchDown);
    EXPECT_EQ(events[3].type, Type::DropAll);
}

}  // namespace
