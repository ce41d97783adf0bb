/*
 * Loads the ad identifiers once and shares that single read-only copy among the three ad parts;
 * themes and mute need none.
 */
#include "game/ads/ads.h"

#include "game/ads/registry.h"

namespace game {

void registerAds(Behaviours& b, const std::filesystem::path& gameDir) {
    const auto ids = std::make_shared<const AdIdentifiers>(loadAdIdentifiers(adIdentifiersPath(gameDir)));
    registerAdCallers(b, ids);
    registerAdController(b, ids);
    registerAdPanel(b, ids);
    registerThemes(b);
    registerMute(b);
}

}  // namespace game
