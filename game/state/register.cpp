/*
 * Binds the state subsystem's kind names to their behaviours and to the constants those are built
 * with. registerState reads the level and unlock tables while the kinds are still being set up;
 * checkState reads them again later, when there are rooms to compare with them.
 */
#include <memory>
#include <optional>

#include "game/state/game_over.h"
#include "game/state/level_unlock.h"
#include "game/state/loaders.h"
#include "game/state/powers.h"
#include "game/state/progress.h"
#include "game/state/room_saver.h"
#include "game/state/round_watcher.h"
#include "game/state/score.h"
#include "game/state/setup_checks.h"
#include "game/state/state.h"
#include "game/state/tables.h"
#include "game/state/warp.h"

namespace game {

namespace {
const char* const kShipKinds[] = {"playerspaceship", "spaceshiptwo", "spaceshipthree", "spaceshipfour",
                                  "spaceshipfive"};
}

void registerState(Behaviours& b, const std::filesystem::path& gameDir) {
    b.add<Score>("score");
    b.add<StatsReset>("statsreset");
    b.add<Score2>("score2");

    for (const RoundRow& r : loadLevelTable(levelTablePath(gameDir)).rounds) {
        std::optional<double> finish;
        // The last round of level 3 adds kPowersOfTen[2], which is 100; at throws for a level
        // outside 1 to 25.
        if (r.last) finish = kPowersOfTen.at(static_cast<std::size_t>(r.level - 1));
        b.add<RoundWatcher>(r.watcher, r.threshold, r.next, finish);
    }

    b.add<Warp>("warp");
    for (const char* ship : kShipKinds) b.collide("warp", ship);

    b.add<GameOver>("gameover");
    b.add<GameState>("gamestate");
    // The arguments are the timer index and its start steps; with 0 steps onCreate starts no
    // timer.
    b.add<Loader>("loaddeneme11", 0, 10);
    b.add<Loader>("object581", 2, 10);
    b.add<Loader>("object580", 1, 0);

    // Both kinds are given the same table, and each LevelUnlock keeps a share of it, so its rows
    // outlive this function.
    auto unlock = std::make_shared<const std::vector<UnlockRow>>(loadUnlockTable(unlockTablePath(gameDir)));
    b.add<LevelUnlock>("allowance", unlock, LevelUnlock::Variant::creates);
    b.add<LevelUnlock>("allowance1", unlock, LevelUnlock::Variant::activates);

    b.add<RoomSaver>("savegame_room");
    b.add<RoomLoader>("loadgame_room");
}

void checkState(const engine::GameDefinition& game, const std::filesystem::path& gameDir) {
    checkStateSetups(game, loadLevelTable(levelTablePath(gameDir)), loadUnlockTable(unlockTablePath(gameDir)));
}

}  // namespace game
