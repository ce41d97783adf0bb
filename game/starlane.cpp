#include "game/starlane.h"

#include "engine/core/manifest.h"
#include "engine/core/room_file.h"
#include "game/common/catalogue.h"
#include "game/common/globals.h"
#include "game/ads/ads.h"
#include "game/bosses/bosses.h"
#include "game/enemies/enemies.h"
#include "game/player/player.h"
#include "game/screens/screens.h"
#include "game/state/map_key.h"
#include "game/state/state.h"
#include "game/waves/waves.h"

#ifndef STARLANE_SOURCE_DIR
#define STARLANE_SOURCE_DIR "."
#endif

namespace game {

Paths defaultPaths() {
    const std::filesystem::path root = STARLANE_SOURCE_DIR;
    return {root / "assets", root / "game"};
}

engine::GameDefinition makeDefinition(const Paths& paths, bool checkAssetFiles) {
    engine::GameDefinition def;
    def.assets = engine::loadManifest(paths.assets / "manifest", paths.assets, checkAssetFiles);

    Behaviours behaviours;
    registerState(behaviours, paths.game);
    registerPlayer(behaviours, paths.game);
    registerEnemies(behaviours, paths.game);
    registerWaves(behaviours);
    registerBosses(behaviours);
    registerScreens(behaviours);
    registerAds(behaviours);

    std::vector<std::filesystem::path> catalogue;
    for (const char* sub : {"state", "player", "enemies", "waves", "bosses", "screens", "ads"})
        catalogue.push_back(paths.game / sub / "kinds.txt");
    def.kinds = loadCatalogue(catalogue, def.assets, behaviours);

    addEnemyTimelines(def.timelines, paths.game);
    addBossTimelines(def.timelines, paths.game);
    addStateTimelines(def.timelines);

    def.rooms = engine::loadRoomSetups(paths.game / "rooms", def.kinds);
    checkState(def, paths.game);
    def.globals = globalDefinitions();
    def.mapKey = progressMapKey();
    return def;
}

}  // namespace game
