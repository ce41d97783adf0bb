// What the window's drawing reports of itself to a benchmark that asks (DesktopOptions::figures).
#pragma once

#include <chrono>
#include <optional>

namespace engine::sdl {

struct DrawFigures {
    std::optional<std::chrono::steady_clock::time_point> firstFrameShown;  // set as it is presented
    double drawThreadSeconds = 0;                                          // CPU time, set as the thread ends
};

}  // namespace engine::sdl
