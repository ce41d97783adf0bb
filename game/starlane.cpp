/*
 * Locates the data folders and assembles the engine's GameDefinition from them. findData gives the
 * Paths that makeDefinition reads. There the steps feed one another: the assets and the registered
 * behaviours go into the catalogue, its kinds into the wave check and the room set-ups, and the
 * loaded rooms into the state check, so the order matters.
 */
#include "game/starlane.h"

#include <stdexcept>
#include <string>

#include "engine/core/manifest.h"
#include "engine/core/room_file.h"
#include "game/ads/ads.h"
#include "game/bosses/bosses.h"
#include "game/common/catalogue.h"
#include "game/common/globals.h"
#include "game/enemies/enemies.h"
#include "game/player/player.h"
#include "game/screens/screens.h"
#include "game/state/map_key.h"
#include "game/state/state.h"
#include "game/waves/waves.h"

#ifndef STARLANE_DATA_FROM_BIN
#define STARLANE_DATA_FROM_BIN "../share/starlane"
#endif
#ifndef STARLANE_INSTALL_DATA
#define STARLANE_INSTALL_DATA "/usr/local/share/starlane"
#endif

namespace game {

Paths dataUnder(const std::filesystem::path& root) { return {root / "assets", root / "game"}; }

Paths findData(const std::filesystem::path& executable) {
    const auto folder = executable.parent_path();
    // With an executable at /usr/local/bin/starlane the second candidate is
    // /usr/local/bin/../share/starlane, which lexically_normal shortens to
    // /usr/local/share/starlane as text, without touching the disk.
    const std::filesystem::path candidates[] = {folder, (folder / STARLANE_DATA_FROM_BIN).lexically_normal(),
                                                STARLANE_INSTALL_DATA};
    std::string tried;
    for (const auto& root : candidates) {
        // The error_code overloads make a folder that cannot be examined count as absent, so the
        // search moves on instead of throwing.
        std::error_code error;
        const auto paths = dataUnder(root);
        if (std::filesystem::is_directory(paths.assets / "manifest", error) &&
            std::filesystem::is_directory(paths.game, error))
            return paths;
        tried += (tried.empty() ? "" : ", ") + root.string();
    }
    throw std::runtime_error("no game data (assets/ and game/) in " + tried);
}

engine::GameDefinition makeDefinition(const Paths& paths, bool checkAssetFiles) {
    engine::GameDefinition def;
    def.assets = engine::loadManifest(paths.assets / "manifest", paths.assets, checkAssetFiles);

    Behaviours behaviours;
    registerState(behaviours, paths.game);
    registerPlayer(behaviours, paths.game);
    registerEnemies(behaviours, paths.game);
    registerWaves(behaviours, paths.game);
    registerBosses(behaviours, paths.game);
    registerScreens(behaviours);
    registerAds(behaviours, paths.game);

    std::vector<std::filesystem::path> catalogue;
    for (const char* sub : {"state", "player", "enemies", "waves", "bosses", "screens", "ads"})
        catalogue.push_back(paths.game / sub / "kinds.txt");
    def.kinds = loadCatalogue(catalogue, def.assets, behaviours);

    addEnemyTimelines(def.timelines, paths.game);
    addBossTimelines(def.timelines, paths.game);
    addStateTimelines(def.timelines);

    checkWaves(def.kinds, paths.game);

    def.rooms = engine::loadRoomSetups(paths.game / "rooms", def.kinds);
    // Runs after the rooms are loaded, since it looks through their placements and the run block
    // for watchers, warps and the progress holder.
    checkState(def, paths.game);
    def.globals = globalDefinitions();
    def.mapKey = progressMapKey();
    return def;
}

}  // namespace game
