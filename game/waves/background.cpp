// The background chooser: at every room start, a new layer at depth 100 showing one of the seven
// backdrops, picked with a fresh seed; the globals keep the handles of the layer and the element.
#include <array>
#include <span>
#include <string_view>

#include "engine/core/world.h"
#include "game/common/globals.h"
#include "game/waves/kind_groups.h"

namespace game {

namespace {

constexpr double kLayerDepth = 100;
constexpr std::array<std::string_view, 7> kBackdrops{"bg_space1", "bg_space2", "bg_space3", "bg_space4",
                                                     "bg_space5", "bg_space6", "bg_space7"};

class BackgroundChooser final : public engine::Instance {
public:
    void onRoomStart() override {
        auto& w = world();
        const engine::LayerId layer = w.createLayer(kLayerDepth);
        global(w, Global::back_layer1) = layer;
        w.random().reseed();
        const auto image = w.random().pick(std::span<const std::string_view>(kBackdrops));
        global(w, Global::back_background1) = w.addBackground(layer, w.assets().sprite(image));
    }
};

}  // namespace

void registerBackground(Behaviours& b) { b.add<BackgroundChooser>("Background"); }

}  // namespace game
