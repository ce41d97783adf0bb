// Where the game's canvas stands in the window: scaled to fit, centred, with bars on the sides
// that are left over. Also maps window points back to canvas (room) coordinates; points in the bars
// map outside the canvas, which matters for the touch keys that reach past the screen.
#pragma once

#include "engine/core/types.h"

namespace engine::sdl {

struct Letterbox {
    double scale = 1;
    double left = 0;  // canvas position in output pixels
    double top = 0;
    double width = 0;  // canvas size in output pixels
    double height = 0;

    static Letterbox fit(double canvasW, double canvasH, double outputW, double outputH) {
        Letterbox box;
        if (canvasW <= 0 || canvasH <= 0 || outputW <= 0 || outputH <= 0) return box;
        box.scale = outputW / canvasW < outputH / canvasH ? outputW / canvasW : outputH / canvasH;
        box.width = canvasW * box.scale;
        box.height = canvasH * box.scale;
        box.left = (outputW - box.width) / 2;
        box.top = (outputH - box.height) / 2;
        return box;
    }

    Point toCanvas(Point output) const { return {(output.x - left) / scale, (output.y - top) / scale}; }
};

}  // namespace engine::sdl
