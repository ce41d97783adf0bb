/*
 * Packs pictures onto shelves, tallest first and left to right, opening a new shelf below when a
 * row is full. Only indices are sorted, so results stay in the caller's order, and a picture that
 * cannot be placed keeps its initial entry.
 */
#include "engine/sdl/atlas_layout.h"

#include <algorithm>
#include <numeric>

namespace engine::sdl {

AtlasLayout layOutAtlas(const std::vector<PictureSize>& pictures, int width, int mostHeight) {
    constexpr int kBorder = 1;
    AtlasLayout layout;
    layout.width = width;
    layout.at.resize(pictures.size());
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return pictures[a].height != pictures[b].height ? pictures[a].height > pictures[b].height
                                                        : pictures[a].width > pictures[b].width;
    });
    int shelfTop = 0, shelfHeight = 0, x = 0;
    for (std::size_t p : order) {
        // The border goes on both sides: two pictures 10 wide start at x 1 and 13.
        const int w = pictures[p].width + 2 * kBorder, h = pictures[p].height + 2 * kBorder;
        if (pictures[p].width <= 0 || pictures[p].height <= 0 || w > width) continue;
        if (x + w > width) {
            shelfTop += shelfHeight;
            shelfHeight = 0;
            x = 0;
        }
        // Goes on instead of stopping, since a later, lower picture may still fit.
        if (shelfTop + h > mostHeight) continue;
        layout.at[p] = AtlasSpot{x + kBorder, shelfTop + kBorder};
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        layout.height = std::max(layout.height, shelfTop + shelfHeight);
    }
    return layout;
}

}  // namespace engine::sdl
