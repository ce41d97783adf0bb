// Background layers made while a room runs. A layer has a depth and holds background elements: each
// shows one picture stretched over the whole room. Layers belong to the room and end with it.
// Layers and elements are reached by handles, whole numbers from 1 on that are never given twice in
// a world's life, so a handle kept from an earlier room finds nothing.
#pragma once

#include <vector>

#include "engine/core/types.h"

namespace engine {

class Assets;
class Draw;

using LayerId = int;
using BackgroundId = int;
inline constexpr LayerId kNoLayer = 0;
inline constexpr BackgroundId kNoBackground = 0;

struct BackgroundElement {
    BackgroundId id = kNoBackground;
    SpriteId sprite = kNoSprite;
};

struct Layer {
    LayerId id = kNoLayer;
    double depth = 0;
    std::vector<BackgroundElement> backgrounds;  // drawn in the order added
};

class RoomLayers {
public:
    LayerId create(double depth);
    // Adds an element showing `sprite` to the layer; none when the layer is not in this room or the
    // sprite is not one of the assets.
    BackgroundId addBackground(LayerId layer, SpriteId sprite, const Assets& assets);
    const std::vector<Layer>& all() const { return layers_; }  // in the order made
    const Layer* find(LayerId layer) const;
    void clear() { layers_.clear(); }  // the room ends; handles go on counting

private:
    std::vector<Layer> layers_;
    LayerId nextLayer_ = 1;
    BackgroundId nextBackground_ = 1;
};

// Draws the layer's elements, each picture scaled so that it covers the room from (0, 0).
void drawLayer(Draw& draw, const Layer& layer, const Assets& assets, double roomWidth, double roomHeight);

}  // namespace engine
