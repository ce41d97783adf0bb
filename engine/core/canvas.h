// The size of the canvas the game draws on, in canvas pixels: a landscape phone screen. The window
// scales it to fit; rooms, the GUI layer and the stand-in displays take it as their default size.
#pragma once

namespace engine {

struct CanvasSize {
    int width;
    int height;
};

inline constexpr CanvasSize kCanvas{1024, 768};

}  // namespace engine
