// Where pictures go in one shared texture, so that sprites of different pictures drawn one after
// another can go to the renderer as one piece of geometry. Pictures are laid shelf by shelf,
// tallest first; each keeps a border of one pixel around it for its repeated edge, so that
// smooth scaling reads at a picture's rim what it would read from a texture of its own.
#pragma once

#include <optional>
#include <vector>

namespace engine::sdl {

struct PictureSize {
    int width = 0;
    int height = 0;
};

struct AtlasSpot {
    int x = 0;  // the picture's top-left pixel, inside its border
    int y = 0;
};

struct AtlasLayout {
    int width = 0;
    int height = 0;                           // down to the bottom of the last shelf used
    std::vector<std::optional<AtlasSpot>> at;  // one a picture; none for an empty one or one that does not fit
};

AtlasLayout layOutAtlas(const std::vector<PictureSize>& pictures, int width, int mostHeight);

}  // namespace engine::sdl
