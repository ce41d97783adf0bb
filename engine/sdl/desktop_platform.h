// The device as the game sees it on the desktop: not iOS, the window's drawable size as the
// display, the debug log on standard error.
#pragma once

#include <iostream>

#include "engine/core/platform.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(const Window& window) : window_(window) {}
    bool isIos() const override { return false; }
    double displayWidth() const override { return window_.outputWidth(); }
    double displayHeight() const override { return window_.outputHeight(); }
    void debugLog(std::string_view line) override { std::cerr << "[log] " << line << '\n'; }

private:
    const Window& window_;
};

}  // namespace engine::sdl
