/*
 * Checks the arithmetic behind the desktop window loop: mapping window pixels to canvas
 * coordinates, turning uneven display time into fixed steps, and translating SDL keys to the
 * game's codes. The three tests share no state. Inside the clock test a single StepClock runs
 * through all phases, so time left over from one phase carries into the next.
 */
#include <gtest/gtest.h>

#include "engine/sdl/keymap.h"
#include "engine/sdl/letterbox.h"
#include "engine/sdl/step_clock.h"

namespace {

using engine::Point;
using engine::sdl::Letterbox;
using engine::sdl::StepClock;

TEST(LetterboxTest, FitsTheCanvasAndMapsBarsOutsideIt) {
    const Letterbox wide = Letterbox::fit(1024, 768, 1920, 1080);  // bars left and right
    EXPECT_DOUBLE_EQ(wide.scale, 1080.0 / 768);
    EXPECT_DOUBLE_EQ(wide.top, 0);
    // The smaller of 1920/1024 and 1080/768 wins, 1.40625, so the canvas is 1440 pixels wide and
    // each side bar takes (1920 - 1440) / 2 = 240.
    EXPECT_DOUBLE_EQ(wide.left, (1920 - 1024 * wide.scale) / 2);
    const Point centre = wide.toCanvas({960, 540});
    EXPECT_DOUBLE_EQ(centre.x, 512);
    EXPECT_DOUBLE_EQ(centre.y, 384);
    // Points are not clamped to the canvas: (10 - 240) / 1.40625 is about -164.
    EXPECT_LT(wide.toCanvas({10, 540}).x, 0);       // in the left bar
    EXPECT_GT(wide.toCanvas({1910, 540}).x, 1024);  // in the right bar, where strips reach

    const Letterbox tall = Letterbox::fit(1024, 768, 800, 1000);  // bars above and below
    EXPECT_DOUBLE_EQ(tall.left, 0);
    EXPECT_DOUBLE_EQ(tall.scale, 800.0 / 1024);
    EXPECT_DOUBLE_EQ(tall.toCanvas({0, tall.top}).y, 0);
}

TEST(StepClockTest, RunsSixtyStepsASecondAndDropsALongStall) {
    StepClock clock(1.0 / 60, 4);
    int steps = 0;
    for (int i = 0; i < 144; ++i) steps += clock.advance(1.0 / 144);  // a fast display
    EXPECT_NEAR(steps, 60, 1);
    steps = 0;
    // Frames alternate between 0.97 and 1.03 of a step, yet the total must be exactly 60, so short
    // frames may not lose a step.
    for (int i = 0; i < 60; ++i) steps += clock.advance(1.0 / 60 * (i % 2 ? 1.03 : 0.97));  // jitter
    EXPECT_EQ(steps, 60);
    // Two seconds are worth 120 steps, but the limit given to the constructor is 4. The next call
    // returning 0 proves that the other 116 are not owed later.
    EXPECT_EQ(clock.advance(2.0), 4);  // a stall: a few steps, then the time is dropped
    EXPECT_EQ(clock.advance(0.001), 0);
}

TEST(KeyMapTest, KeyboardKeysGiveTheGameSKeyCodes) {
    const std::vector<std::pair<SDL_Keycode, int>> keys = {
        {SDLK_BACKSPACE, 8}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16},
        {SDLK_LCTRL, 17},    {SDLK_RALT, 18},   {SDLK_ESCAPE, 27},   {SDLK_SPACE, 32},  {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34}, {SDLK_END, 35},    {SDLK_HOME, 36},     {SDLK_LEFT, 37},   {SDLK_UP, 38},
        {SDLK_RIGHT, 39},    {SDLK_DOWN, 40},   {SDLK_INSERT, 45},   {SDLK_DELETE, 46}, {SDLK_1, 49},
        {SDLK_a, 65},        {SDLK_d, 68},      {SDLK_r, 82},        {SDLK_s, 83},      {SDLK_w, 87},
        {SDLK_F1, 112},      {SDLK_F4, 115},    {SDLK_F12, 123},
    };
    for (const auto& [key, code] : keys) EXPECT_EQ(engine::sdl::gameKeyCode(key), code) << "SDL key " << key;
    // A key without a game code gives an empty result, not a code of 0.
    EXPECT_FALSE(engine::sdl::gameKeyCode(SDLK_q));
    EXPECT_FALSE(engine::sdl::gameKeyCode(SDLK_2));
}

}  // namespace
