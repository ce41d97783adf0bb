// The progress map and its file. One `gamestate` instance, made once per run by the run block,
// holds the map `state` with the one key "lvlpoints" (a 64-bit real; finishing level n adds
// 10^(n-1)). It loads "state.dat" at game start and on A, and saves it at every room end (paused or not)
// and on D.
//
// The file is never the loser: a load takes a file only when it is a good protected map with a
// finite "lvlpoints" of 0 or more. A file with bad content is set aside as "state.dat.unreadable",
// the copies set aside before it numbered .1 to .4 (the first room end then writes a fresh file); a file that cannot be read at all is left alone
// and no save is made for the rest of the run, since its real value is unknown. A save never
// writes a value below the highest one read or written in the run. Every failure goes to the
// debug log once per run, with its cause; nothing is shown to the player.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/storage.h"
#include "engine/core/world.h"

namespace game {

inline constexpr std::string_view kProgressFile = "state.dat";
inline constexpr std::string_view kProgressKey = "lvlpoints";

class GameState final : public engine::Instance {
public:
    engine::ValueMap state;

    double lvlpoints() const;
    void setLvlpoints(double value);

    // Takes the map from "state.dat" when the file exists and is good.
    void load();
    // Writes the map to "state.dat" (atomically, through the engine's files).
    void save();

    void onCreate() override;
    void onGameStart() override { load(); }
    // Saved at every room change, also while the pause has deactivated the holder.
    void onRoomLeft() override { save(); }
    void onKeyPress(engine::KeyCode code) override;

private:
    void setAside(const std::string& why);

    double highest_ = 0;         // the highest "lvlpoints" read from or written to the file
    bool savesBlocked_ = false;  // the file could not be read: its value is unknown
};

// The run's progress holder, active or not; null only in a run without one.
GameState* findGameState(engine::World& world);

}  // namespace game
