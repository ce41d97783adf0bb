// Where window points fall on the game's canvas (room coordinates); the window implements it
// through its letterbox, tests with a plain mapping.
#pragma once

#include "engine/core/types.h"

namespace engine::sdl {

// Where window points fall on the canvas; the window implements it.
class CanvasMapping {
public:
    virtual ~CanvasMapping() = default;
    virtual Point windowToCanvas(double x, double y) const = 0;            // mouse events
    virtual Point windowFractionToCanvas(double fx, double fy) const = 0;  // touch events
};

}  // namespace engine::sdl
