/*
 * Creates a room's background layers, finds them by handle and draws their pictures stretched over
 * the room.
 */
#include "engine/core/layers.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/draw.h"

namespace engine {

LayerId RoomLayers::create(double depth) {
    layers_.push_back({nextLayer_, depth, {}});
    return nextLayer_++;
}

// The pointer is good only until the next create() or clear(), which may move or destroy the
// layers.
const Layer* RoomLayers::find(LayerId layer) const {
    auto it = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.id == layer; });
    return it == layers_.end() ? nullptr : &*it;
}

BackgroundId RoomLayers::addBackground(LayerId layer, SpriteId sprite, const Assets& assets) {
    auto target = std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.id == layer; });
    const bool known = sprite >= 0 && static_cast<std::size_t>(sprite) < assets.sprites().size();
    // A refused element uses up no handle.
    if (target == layers_.end() || !known) return kNoBackground;
    target->backgrounds.push_back({nextBackground_, sprite});
    return nextBackground_++;
}

void drawLayer(Draw& draw, const Layer& layer, const Assets& assets, double roomWidth, double roomHeight) {
    for (const BackgroundElement& e : layer.backgrounds) {
        const SpriteInfo& info = assets.spriteInfo(e.sprite);
        if (info.width <= 0 || info.height <= 0) continue;
        const double sx = roomWidth / info.width;
        const double sy = roomHeight / info.height;
        // The sprite is placed by its origin, so the scaled origin is added to bring its corner to
        // (0, 0). In a room 800 wide, a picture 200 wide with originX 100 has sx 4 and is placed
        // at x 400; its left edge is 400 - 100 * 4 = 0.
        draw.spriteExt(e.sprite, 0, {info.originX * sx, info.originY * sy}, sx, sy, 0, kWhite, 1);
    }
}

}  // namespace engine
